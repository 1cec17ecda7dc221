/*
 * Draws shapes with cairo in two stages: path builders add closed outlines to the context's
 * current path, then a fill or stroke paints that path and leaves it empty. Builders called in a
 * row therefore share one fill, and a shape needed twice must be copied before its first paint.
 * Star hands its corners to Polygon, as does SmoothClosed when it has too few points for a curve.
 * Colours and line widths may stay set on the context afterwards, so callers set their own before
 * painting.
 */
#include "paint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas.hpp"

namespace contentgen::art {

namespace {
constexpr double kPi = std::numbers::pi;
double Rad(double deg) {
    return deg * kPi / 180.0;
}
}  // namespace

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Half the shorter side is the limit, or the corner arcs would overlap: a 60 by 12 box asked
    // for radius 20 gets 6 and becomes a pill.
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    // Without a new sub-path, cairo would join the first arc to wherever the previous shape ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle is stretched as it is added, and the matrix is restored before anyone
    // strokes, so outlines keep an even width. Both radii must be non-zero, as a zero scale cannot
    // be inverted.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the two radii at steps of 180 / points degrees: five points
        // give ten corners 36 degrees apart. At -90 degrees the first tip points up.
        const double a = Rad(rotationDeg) + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    Polygon(cr, pts);
}

void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double d = std::hypot(dx, dy);
    // Centres this close give no usable direction and would make the division by d blow up.
    if (d < 1e-6) {
        Circle(cr, x0, y0, std::max(r0, r1));
        return;
    }
    const double a = std::atan2(dy, dx);
    // The tangent angle offset for circles of different radii.
    const double off = std::acos(std::clamp((r0 - r1) / d, -1.0, 1.0));
    cairo_new_sub_path(cr);
    // Each arc covers its circle's outer side, and cairo adds the straight sides between them.
    // Equal radii give an offset of 90 degrees, so two half circles. If the first circle swallows
    // the second, the clamp gives 0: this arc vanishes and the next is a full circle.
    cairo_arc(cr, x1, y1, r1, a - off, a + off);
    cairo_arc(cr, x0, y0, r0, a + off, a - off + 2 * kPi);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
}

void SmoothClosed(cairo_t* cr, const std::vector<Point>& p, double tension) {
    const size_t n = p.size();
    if (n < 3) {
        Polygon(cr, p);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    for (size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero; with four points, i =
        // 0 looks back to point 3.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        // Each handle is the gap between a point's two neighbours times this factor: neighbours 60
        // apart give a handle of 10 at tension 1. Tension 0 gives straight sides.
        const double k = tension / 6.0;
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) * k,
                       p1.second + (p2.second - p0.second) * k,
                       p2.first - (p3.first - p1.first) * k,
                       p2.second - (p3.second - p1.second) * k, p2.first, p2.second);
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 0.75, cy - s * 0.95, cx,
                   cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.75, cy - s * 0.95, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ToonFill(cairo_t* cr, Rgb base, const Toon& toon) {
    // Clipping consumes the path, yet the lit copy and the outline still need it.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double side = std::max(1.0, std::min(x1 - x0, y1 - y0));
    {
        // The clip must end with this block, since the outline straddles the edge and would lose
        // its outer half.
        SavedState s(cr);
        cairo_clip(cr);
        // The shaded rim: the whole shape dark, then the shape shifted towards the light in the
        // lit colour, leaving a crescent of shade at the bottom right.
        SetColor(cr, Darken(base, toon.shade));
        cairo_paint(cr);
        // A 100 by 60 shape at the default 0.14 shifts by 8.4 up and 4.62 left.
        const double off = side * toon.shadeOffset;
        cairo_save(cr);
        cairo_translate(cr, -off * 0.55, -off);
        cairo_append_path(cr, path);
        cairo_restore(cr);
        cairo_pattern_t* lit = cairo_pattern_create_linear(0, y0, 0, y1);
        const Rgb top = Lighten(base, 0.16);
        cairo_pattern_add_color_stop_rgb(lit, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(lit, 1, base.r, base.g, base.b);
        cairo_set_source(cr, lit);
        cairo_fill(cr);
        cairo_pattern_destroy(lit);
        if (toon.highlight > 0) {
            // Glossy sheen near the top left.
            const double hx = x0 + (x1 - x0) * 0.32, hy = y0 + (y1 - y0) * 0.24;
            Ellipse(cr, hx, hy, (x1 - x0) * 0.2, (y1 - y0) * 0.11);
            SetColor(cr, palette::White, toon.highlight);
            cairo_fill(cr);
        }
    }
    if (toon.outline > 0) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        SetColor(cr, toon.inkFromBase ? InkOf(base) : toon.ink);
        cairo_set_line_width(cr, toon.outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_path_destroy(path);
}

void GradientFill(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void SoftGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // A straight fade would still have 0.55 of the alpha here; 0.45 makes the light drop faster
    // near the centre.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace contentgen::art
