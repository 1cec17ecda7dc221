/*
 * Converts animations to and from JSON and evaluates their timelines at a given time. Each Sample
 * overload looks up the key in force with KeyBefore; the numeric ones then blend towards the next
 * key by the fraction from Progress, which shapes it with the earlier key's curve.
 * AnimationFromJson reads every timeline through KeysFromJson, which rejects unsorted keys because
 * the binary search in KeyBefore depends on their order. ToJson neither sorts nor checks, so
 * timelines built in code must already be in time order.
 */
#include "animation.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace contentgen::art {

namespace {

// One coordinate of a cubic Bezier whose end points are fixed at 0 and 1, so only the two inner
// control values are passed. The term for the start point is zero and drops out; s = 0 gives 0 and
// s = 1 gives 1.
double Bezier1D(double s, double c1, double c2) {
    const double u = 1 - s;
    return 3 * u * u * s * c1 + 3 * u * s * s * c2 + s * s * s;
}

// Index of the last key at or before `time`, or -1.
template <typename Key>
int KeyBefore(const std::vector<Key>& keys, double time) {
    // Finds the first key strictly later than `time` and steps back one. Among keys with equal
    // times the last wins: times 0, 1, 1, 2 at time 1 give index 2. An empty list gives -1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Interpolation progress between key i and key i+1 at `time`.
template <typename Key>
double Progress(const std::vector<Key>& keys, int i, double time) {
    // Needs i + 1 to be a valid index; the Sample overloads return early for the last key to
    // ensure it.
    const double span = keys[i + 1].time - keys[i].time;
    // A zero span would divide by zero, so it counts as finished. Keys at 1 and 3 sampled at 1.5
    // give t = 0.25.
    const double t = span > 0 ? std::clamp((time - keys[i].time) / span, 0.0, 1.0) : 1.0;
    return keys[i].curve.Apply(t);
}

// Keeps four decimals, so 0.123456 is written as 0.1235.
double Round(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// Rounding must not push a key past the end: with duration 1.23458, a key at 1.23457 rounds to
// 1.2346 and is capped to 1.23458. Keys may become equal in time but never swap places, so the
// result still passes the order check in KeysFromJson.
double KeyTime(double t, double duration) {
    return t >= duration ? duration : std::min(Round(t), duration);
}

nlohmann::ordered_json CurveJson(const Curve& c) {
    if (c.kind == Curve::Kind::Stepped) return "stepped";
    if (c.kind == Curve::Kind::Bezier)
        return nlohmann::ordered_json::array(
            {Round(c.bezier[0]), Round(c.bezier[1]), Round(c.bezier[2]), Round(c.bezier[3])});
    return "linear";
}

template <typename Key>
void PutCurve(nlohmann::ordered_json& j, const Key& k) {
    // A missing "curve" is read back as linear by CurveFromJson, so the default can be left out
    // without loss.
    if (k.curve.kind != Curve::Kind::Linear) j["curve"] = CurveJson(k.curve);
}

// Being [[noreturn]] lets functions such as CurveFromJson end in a call to it without a return
// value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// `fallback` covers only an absent optional member; a member of the wrong type fails even when it
// is optional.
double Number(const nlohmann::json& j, const char* member, const std::string& where,
              double fallback, bool required = false) {
    auto it = j.find(member);
    if (it == j.end()) {
        if (required) Fail(where, std::string("missing \"") + member + "\"");
        return fallback;
    }
    if (!it->is_number()) Fail(where, std::string("\"") + member + "\" is not a number");
    return it->get<double>();
}

Curve CurveFromJson(const nlohmann::json& j, const std::string& where) {
    auto it = j.find("curve");
    if (it == j.end() || (it->is_string() && *it == "linear")) return Curve::Linear();
    if (it->is_string() && *it == "stepped") return Curve::Stepped();
    if (it->is_array() && it->size() == 4) {
        Curve c = Curve::Linear();
        c.kind = Curve::Kind::Bezier;
        for (int i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number()) Fail(where, "bezier curve values must be numbers");
            c.bezier[i] = (*it)[i].get<double>();
        }
        return c;
    }
    // Unknown names, arrays of another length and values of other types all end up here.
    Fail(where, "\"curve\" must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// `read` supplies everything except the time, which is the same for each key type and is filled in
// here. `where` grows into a path such as "bones.arm.rotate[2]" for error messages.
template <typename Key, typename Read>
std::vector<Key> KeysFromJson(const nlohmann::json& j, const std::string& where, Read read) {
    if (!j.is_array()) Fail(where, "a timeline must be an array of keys");
    std::vector<Key> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) Fail(at, "a key must be an object");
        Key k = read(j[i], at);
        k.time = Number(j[i], "time", at, 0, true);
        // Equal times are allowed and make an instant jump: 0, 1, 1 passes, while 0, 1, 0.5 fails
        // at index 2.
        if (!keys.empty() && k.time < keys.back().time) Fail(at, "keys are not sorted by time");
        keys.push_back(k);
    }
    return keys;
}

}  // namespace

double Curve::Apply(double t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            // Holds the earlier key's value for the whole stretch and switches only at its end.
            return t >= 1 ? 1 : 0;
        case Kind::Bezier: {
            // The curve gives x and y in terms of s, so s must first be found for x = t. Bisection
            // works because x never falls as s grows while cx1 and cx2 are in 0..1; 40 halvings
            // narrow s to about 1e-12.
            double lo = 0, hi = 1;
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                (Bezier1D(mid, bezier[0], bezier[2]) < t ? lo : hi) = mid;
            }
            // The y at that s is the progress. For EaseOut, t = 0.35 leads to s = 0.5 and a
            // progress of about 0.76.
            return Bezier1D((lo + hi) / 2, bezier[1], bezier[3]);
        }
    }
    return t;
}

// Values blend as plain numbers: 10 at time 0 and 30 at time 2 give 15 at 0.5 on a linear curve.
// Angles get no wrap-around, so 350 to 10 degrees turns back through 180.
double Sample(const std::vector<ScalarKey>& keys, double time, double fallback) {
    if (keys.empty()) return fallback;
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const double p = Progress(keys, i, time);
    return keys[i].value + (keys[i + 1].value - keys[i].value) * p;
}

std::array<double, 2> Sample(const std::vector<VectorKey>& keys, double time,
                             std::array<double, 2> fallback) {
    if (keys.empty()) return fallback;
    const int i = KeyBefore(keys, time);
    if (i < 0) return {keys.front().x, keys.front().y};
    if (i + 1 >= static_cast<int>(keys.size())) return {keys.back().x, keys.back().y};
    // Both axes share one progress value, so a curve changes the speed along the straight line
    // between two keys, not the path.
    const double p = Progress(keys, i, time);
    return {keys[i].x + (keys[i + 1].x - keys[i].x) * p,
            keys[i].y + (keys[i + 1].y - keys[i].y) * p};
}

std::array<double, 4> Sample(const std::vector<ColorKey>& keys, double time,
                             std::array<double, 4> fallback) {
    if (keys.empty()) return fallback;
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().rgba;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().rgba;
    const double p = Progress(keys, i, time);
    std::array<double, 4> out;
    for (int c = 0; c < 4; ++c)
        out[c] = keys[i].rgba[c] + (keys[i + 1].rgba[c] - keys[i].rgba[c]) * p;
    return out;
}

// Names cannot be blended, so a key holds until the next one. Unlike the numeric overloads, a time
// before the first key gives `fallback`, not the first key's value. A key without a name returns
// an empty optional, which does not fall back.
std::optional<std::string> Sample(const std::vector<AttachmentKey>& keys, double time,
                                  const std::optional<std::string>& fallback) {
    const int i = KeyBefore(keys, time);
    return i < 0 ? fallback : keys[i].name;
}

nlohmann::ordered_json ToJson(const Animation& a) {
    using J = nlohmann::ordered_json;
    J out;
    // Written unrounded, since KeyTime gives keys at the end exactly this value.
    out["duration"] = a.duration;
    out["loop"] = a.loop;
    // Starts as an object so that an animation without bones writes {} and not null.
    J bones = J::object();
    for (const auto& [name, tl] : a.bones) {
        J b = J::object();
        // Empty timelines are left out, but the bone itself is still written, as {} if it has
        // none.
        if (!tl.rotate.empty()) {
            J keys = J::array();
            for (const ScalarKey& k : tl.rotate) {
                J key{{"time", KeyTime(k.time, a.duration)}, {"value", Round(k.value)}};
                PutCurve(key, k);
                keys.push_back(key);
            }
            b["rotate"] = keys;
        }
        auto vectors = [&](const std::vector<VectorKey>& list) {
            J keys = J::array();
            for (const VectorKey& k : list) {
                J key{{"time", KeyTime(k.time, a.duration)}, {"x", Round(k.x)}, {"y", Round(k.y)}};
                PutCurve(key, k);
                keys.push_back(key);
            }
            return keys;
        };
        if (!tl.translate.empty()) b["translate"] = vectors(tl.translate);
        if (!tl.scale.empty()) b["scale"] = vectors(tl.scale);
        bones[name] = b;
    }
    out["bones"] = bones;
    J slots = J::object();
    for (const auto& [name, tl] : a.slots) {
        J s = J::object();
        if (!tl.attachment.empty()) {
            J keys = J::array();
            // A hidden slot is written as an explicit null because the reader rejects a key with
            // no "name" member.
            for (const AttachmentKey& k : tl.attachment)
                keys.push_back(J{{"time", KeyTime(k.time, a.duration)},
                                 {"name", k.name ? J(*k.name) : J(nullptr)}});
            s["attachment"] = keys;
        }
        if (!tl.color.empty()) {
            J keys = J::array();
            for (const ColorKey& k : tl.color) {
                J key{{"time", KeyTime(k.time, a.duration)},
                      {"color", J::array({Round(k.rgba[0]), Round(k.rgba[1]), Round(k.rgba[2]),
                                          Round(k.rgba[3])})}};
                PutCurve(key, k);
                keys.push_back(key);
            }
            s["color"] = keys;
        }
        slots[name] = s;
    }
    out["slots"] = slots;
    return out;
}

Animation AnimationFromJson(const nlohmann::json& j) {
    if (!j.is_object()) Fail("animation", "must be an object");
    Animation a;
    a.duration = Number(j, "duration", "animation", 0, true);
    // The negated test also rejects NaN, which `duration <= 0` would let through.
    if (!(a.duration > 0)) Fail("animation", "\"duration\" must be positive");
    a.loop = j.value("loop", false);
    if (auto it = j.find("bones"); it != j.end()) {
        for (const auto& [bone, tl] : it->items()) {
            const std::string where = "bones." + bone;
            // Creates the entry even if no timeline follows, so a bone written as {} survives a
            // round trip.
            BoneTimelines& out = a.bones[bone];
            if (tl.contains("rotate"))
                out.rotate = KeysFromJson<ScalarKey>(
                    tl["rotate"], where + ".rotate",
                    [](const nlohmann::json& k, const std::string& at) {
                        // The 0 is a placeholder for the time, which KeysFromJson sets afterwards.
                        return ScalarKey{0, Number(k, "value", at, 0, true), CurveFromJson(k, at)};
                    });
            auto vec = [](const nlohmann::json& k, const std::string& at) {
                return VectorKey{0, Number(k, "x", at, 0, true), Number(k, "y", at, 0, true),
                                 CurveFromJson(k, at)};
            };
            if (tl.contains("translate"))
                out.translate = KeysFromJson<VectorKey>(tl["translate"], where + ".translate", vec);
            if (tl.contains("scale"))
                out.scale = KeysFromJson<VectorKey>(tl["scale"], where + ".scale", vec);
        }
    }
    if (auto it = j.find("slots"); it != j.end()) {
        for (const auto& [slot, tl] : it->items()) {
            const std::string where = "slots." + slot;
            SlotTimelines& out = a.slots[slot];
            if (tl.contains("attachment"))
                out.attachment = KeysFromJson<AttachmentKey>(
                    tl["attachment"], where + ".attachment",
                    [](const nlohmann::json& k, const std::string& at) {
                        AttachmentKey key;
                        auto name = k.find("name");
                        // Absent and null differ: null hides the slot, while a missing name is an
                        // error.
                        if (name == k.end()) Fail(at, "missing \"name\"");
                        if (name->is_string())
                            key.name = name->get<std::string>();
                        else if (!name->is_null())
                            Fail(at, "\"name\" must be a string or null");
                        return key;
                    });
            if (tl.contains("color"))
                out.color =
                    KeysFromJson<ColorKey>(tl["color"], where + ".color",
                                           [](const nlohmann::json& k, const std::string& at) {
                                               ColorKey key;
                                               auto c = k.find("color");
                                               if (c == k.end() || !c->is_array() || c->size() != 4)
                                                   Fail(at, "\"color\" must be [r, g, b, a]");
                                               for (int i = 0; i < 4; ++i)
                                                   key.rgba[i] = (*c)[i].get<double>();
                                               key.curve = CurveFromJson(k, at);
                                               return key;
                                           });
        }
    }
    return a;
}

}  // namespace contentgen::art
