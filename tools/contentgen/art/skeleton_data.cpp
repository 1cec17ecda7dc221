/*
 * Converts a skeleton to and from JSON and works out where its bones stand at a given time.
 * Reading goes through small helpers that check that a member exists and has the right type, and
 * throw with its place in the file. PoseBones walks the bone list once and joins each local matrix
 * to its parent's world matrix through Multiply, so a parent must stand before its children; that
 * order is checked there, not while reading.
 */
#include "skeleton_data.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace contentgen::art {

namespace {

using J = nlohmann::ordered_json;

// Keeps four decimals, so 12.345678 is written as 12.3457 and a value read back can differ by up
// to 0.00005.
double Round(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// Being noreturn lets callers go on to use an iterator or value right after their check without a
// branch for the failed case.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("skeleton " + where + ": " + what);
}

// Returns a reference into j, so j must outlive the result. On a value that is not an object, find
// gives end(), so that case is reported as a missing member too.
const nlohmann::json& Member(const nlohmann::json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) Fail(where, std::string("missing \"") + name + "\"");
    return *it;
}

// The fallback covers only an absent member. One that is present but not a number, null included,
// still fails; without a fallback the member is required.
double Num(const nlohmann::json& j, const char* name, const std::string& where,
           std::optional<double> fallback = {}) {
    auto it = j.find(name);
    if (it == j.end()) {
        if (!fallback) Fail(where, std::string("missing \"") + name + "\"");
        return *fallback;
    }
    if (!it->is_number()) Fail(where, std::string("\"") + name + "\" is not a number");
    return it->get<double>();
}

std::string Str(const nlohmann::json& j, const char* name, const std::string& where) {
    const nlohmann::json& v = Member(j, name, where);
    if (!v.is_string()) Fail(where, std::string("\"") + name + "\" is not a string");
    return v.get<std::string>();
}

std::array<double, 2> Pair(const nlohmann::json& j, const char* name, const std::string& where) {
    const nlohmann::json& v = Member(j, name, where);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, std::string("\"") + name + "\" must be [x, y]");
    return {v[0].get<double>(), v[1].get<double>()};
}

}  // namespace

// Applies l first and p second, so the arguments cannot be swapped. Elements 0 to 3 are the two
// axis columns and 4 and 5 the translation: a parent {2, 0, 0, 2, 10, 0} places a child at (3, 4)
// at (16, 8).
Affine Multiply(const Affine& p, const Affine& l) {
    return {p[0] * l[0] + p[2] * l[1],        p[1] * l[0] + p[3] * l[1],
            p[0] * l[2] + p[2] * l[3],        p[1] * l[2] + p[3] * l[3],
            p[0] * l[4] + p[2] * l[5] + p[4], p[1] * l[4] + p[3] * l[5] + p[5]};
}

std::map<std::string, Affine> PoseBones(const SkeletonData& data, const Animation* animation,
                                        double time) {
    std::map<std::string, Affine> world;
    for (const Bone& bone : data.bones) {
        double x = bone.x, y = bone.y, rotation = bone.rotation, sx = bone.scaleX, sy = bone.scaleY;
        // A null animation, or a bone the animation does not mention, leaves the setup values as
        // they are.
        if (animation) {
            if (auto it = animation->bones.find(bone.name); it != animation->bones.end()) {
                // Keys are relative to the setup pose: rotation and translation are added, scale
                // is multiplied. The last arguments 0, {0, 0} and {1, 1} are the values that
                // change nothing.
                rotation += Sample(it->second.rotate, time, 0.0);
                const auto t = Sample(it->second.translate, time, {0, 0});
                x += t[0];
                y += t[1];
                const auto s = Sample(it->second.scale, time, {1, 1});
                sx *= s[0];
                sy *= s[1];
            }
        }
        const double r = rotation * std::numbers::pi / 180.0;
        // Scales first, then rotates, then translates. A rotation of 90 degrees with scales 2 and
        // 1 gives {0, 2, -1, 0, x, y}: the bone's x axis points up at double length.
        const Affine local{
            std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, x, y};
        if (bone.parent.empty()) {
            world[bone.name] = local;
        } else {
            // Only bones already handled are in the map, so a parent name that does not exist
            // raises the same error as one that comes too late.
            auto parent = world.find(bone.parent);
            if (parent == world.end())
                throw std::runtime_error("bone " + bone.name + " comes before its parent");
            // Inserting into a std::map leaves the parent iterator valid. A repeated bone name
            // replaces the earlier transform.
            world[bone.name] = Multiply(parent->second, local);
        }
    }
    return world;
}

nlohmann::ordered_json ToJson(const SkeletonData& d) {
    // ordered_json writes members in the order they are added here.
    J out;
    out["skeleton"] = J{{"format", "loop-troupe-skeleton"},
                        {"version", 1},
                        {"units", "pixels"},
                        {"yUp", true},
                        {"defaultSkin", "default"}};
    J bones = J::array();
    for (const Bone& b : d.bones) {
        J j{{"name", b.name}};
        // A root has no "parent" member at all, which SkeletonFromJson turns back into an empty
        // string.
        if (!b.parent.empty()) j["parent"] = b.parent;
        j["x"] = Round(b.x);
        j["y"] = Round(b.y);
        j["rotation"] = Round(b.rotation);
        j["scaleX"] = Round(b.scaleX);
        j["scaleY"] = Round(b.scaleY);
        j["length"] = Round(b.length);
        bones.push_back(j);
    }
    out["bones"] = bones;
    J slots = J::array();
    // The index is written as "order" for other readers of the file; SkeletonFromJson takes the
    // order from the array itself.
    for (size_t i = 0; i < d.slots.size(); ++i) {
        const Slot& s = d.slots[i];
        slots.push_back(J{{"name", s.name},
                          {"bone", s.bone},
                          {"attachment", s.attachment ? J(*s.attachment) : J(nullptr)},
                          {"color", J::array({s.color[0], s.color[1], s.color[2], s.color[3]})},
                          {"order", i}});
    }
    out["slots"] = slots;
    J skins = J::object();
    // These maps iterate sorted by name, so equal data gives equal output whatever order it was
    // filled in.
    for (const auto& [name, skin] : d.skins) {
        J attachments = J::object();
        for (const auto& [slot, list] : skin.attachments) {
            J perSlot = J::object();
            for (const auto& [att, r] : list)
                perSlot[att] = J{{"x", r.x},
                                 {"y", r.y},
                                 {"w", r.w},
                                 {"h", r.h},
                                 {"pivot", J::array({Round(r.pivotX), Round(r.pivotY)})},
                                 {"offset", J::array({Round(r.offsetX), Round(r.offsetY)})},
                                 {"rotation", Round(r.rotation)}};
            attachments[slot] = perSlot;
        }
        skins[name] = J{{"atlas", skin.atlas},
                        {"atlasWidth", skin.atlasWidth},
                        {"atlasHeight", skin.atlasHeight},
                        {"attachments", attachments}};
    }
    out["skins"] = skins;
    J animations = J::object();
    for (const auto& [name, a] : d.animations) animations[name] = ToJson(a);
    out["animations"] = animations;
    return out;
}

SkeletonData SkeletonFromJson(const nlohmann::json& j) {
    if (!j.is_object()) Fail("file", "must be a JSON object");
    SkeletonData d;
    const nlohmann::json& bones = Member(j, "bones", "file");
    if (!bones.is_array()) Fail("bones", "must be an array");
    for (size_t i = 0; i < bones.size(); ++i) {
        // Goes into error texts, so a fault in the fourth bone is reported at bones[3].
        const std::string where = "bones[" + std::to_string(i) + "]";
        const nlohmann::json& b = bones[i];
        Bone bone;
        bone.name = Str(b, "name", where);
        // Only absence marks a root; a null parent fails because it is not a string.
        if (b.contains("parent")) bone.parent = Str(b, "parent", where);
        // Absent numbers take the same defaults as Bone's own members, with scales at 1 so that
        // the bone does not collapse.
        bone.x = Num(b, "x", where, 0.0);
        bone.y = Num(b, "y", where, 0.0);
        bone.rotation = Num(b, "rotation", where, 0.0);
        bone.scaleX = Num(b, "scaleX", where, 1.0);
        bone.scaleY = Num(b, "scaleY", where, 1.0);
        bone.length = Num(b, "length", where, 0.0);
        d.bones.push_back(bone);
    }
    const nlohmann::json& slots = Member(j, "slots", "file");
    if (!slots.is_array()) Fail("slots", "must be an array");
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string where = "slots[" + std::to_string(i) + "]";
        const nlohmann::json& s = slots[i];
        Slot slot;
        slot.name = Str(s, "name", where);
        slot.bone = Str(s, "bone", where);
        // Absent and null both mean that the setup pose shows nothing in this slot.
        if (auto a = s.find("attachment"); a != s.end() && !a->is_null()) {
            if (!a->is_string()) Fail(where, "\"attachment\" must be a string or null");
            slot.attachment = a->get<std::string>();
        }
        // Without this member the slot keeps its default of four ones.
        if (auto c = s.find("color"); c != s.end()) {
            if (!c->is_array() || c->size() != 4) Fail(where, "\"color\" must be [r, g, b, a]");
            for (int k = 0; k < 4; ++k) slot.color[k] = (*c)[k].get<double>();
        }
        d.slots.push_back(slot);
    }
    const nlohmann::json& skins = Member(j, "skins", "file");
    if (!skins.is_object()) Fail("skins", "must be an object");
    for (const auto& [name, s] : skins.items()) {
        const std::string where = "skins." + name;
        Skin skin;
        skin.atlas = Str(s, "atlas", where);
        // The cast drops any fraction, so 512.9 becomes 512.
        skin.atlasWidth = static_cast<int>(Num(s, "atlasWidth", where));
        skin.atlasHeight = static_cast<int>(Num(s, "atlasHeight", where));
        const nlohmann::json& atts = Member(s, "attachments", where);
        for (const auto& [slot, list] : atts.items()) {
            for (const auto& [att, r] : list.items()) {
                const std::string at = where + ".attachments." + slot + "." + att;
                RegionAttachment region;
                region.x = static_cast<int>(Num(r, "x", at));
                region.y = static_cast<int>(Num(r, "y", at));
                region.w = static_cast<int>(Num(r, "w", at));
                region.h = static_cast<int>(Num(r, "h", at));
                const auto pivot = Pair(r, "pivot", at);
                const auto offset = Pair(r, "offset", at);
                region.pivotX = pivot[0];
                region.pivotY = pivot[1];
                region.offsetX = offset[0];
                region.offsetY = offset[1];
                region.rotation = Num(r, "rotation", at, 0.0);
                // The slot's inner map is created by its first attachment, so a slot listed with
                // none leaves no entry.
                skin.attachments[slot][att] = region;
            }
        }
        d.skins[name] = skin;
    }
    // Unlike bones, slots and skins, animations may be absent, which leaves the map empty.
    if (auto animations = j.find("animations"); animations != j.end()) {
        for (const auto& [name, a] : animations->items()) {
            try {
                d.animations[name] = AnimationFromJson(a);
            } catch (const std::exception& e) {
                // Rethrows with the animation's name in front, since the inner error cannot know
                // which animation was being read.
                Fail("animations." + name, e.what());
            }
        }
    }
    return d;
}

}  // namespace contentgen::art
