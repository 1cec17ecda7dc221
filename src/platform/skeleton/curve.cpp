#include "platform/skeleton/curve.hpp"

#include <algorithm>

namespace lt::platform::skeleton {

namespace {

// One coordinate of the bezier at parameter s, with end points 0 and 1.
double Bezier1D(double s, double c1, double c2) {
    const double u = 1 - s;
    return 3 * u * u * s * c1 + 3 * u * s * s * c2 + s * s * s;
}

}  // namespace

float Curve::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier: {
            // x(s) is monotonic for control points in 0..1: find s with x(s) = t by bisection,
            // which is exact enough after 30 halvings and cannot diverge.
            double lo = 0, hi = 1;
            for (int i = 0; i < 30; ++i) {
                const double mid = (lo + hi) / 2;
                (Bezier1D(mid, bezier[0], bezier[2]) < t ? lo : hi) = mid;
            }
            return static_cast<float>(Bezier1D((lo + hi) / 2, bezier[1], bezier[3]));
        }
    }
    return t;
}

}  // namespace lt::platform::skeleton
