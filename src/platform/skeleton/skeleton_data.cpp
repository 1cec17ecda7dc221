/*
 * Reads a skeleton JSON file into data that skeletons share, checking it while reading. Load
 * parses the text, FromJson turns thrown faults into a null result with a message, and Read builds
 * the parts in a fixed order: bones, slots, skins, animations. Later parts name earlier ones and
 * are stored by index, so that order matters. LoadShared adds a mutex-guarded cache by path on
 * top, so repeated loads return the same object.
 */
#include "platform/skeleton/skeleton_data.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace lt::platform::skeleton {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormat = "loop-troupe-skeleton";
constexpr int kVersion = 1;

// A fault in the file: `where` is the member path ("animations.wave.bones.head.rotate[2]").
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so callers can use a value straight after the check, and a function with a result
// may end in it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw FormatError(where + ": " + what);
}

// The reference points into `j`, so it is good only while the document lives.
const Json& Member(const Json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) Fail(where, std::string("missing \"") + name + "\"");
    return *it;
}

// The fallback covers only a missing member. One that is present with the wrong type still fails,
// so a typing mistake is not hidden behind a default.
float Number(const Json& j, const char* name, const std::string& where,
             std::optional<float> fallback = {}) {
    auto it = j.find(name);
    if (it == j.end()) {
        if (!fallback) Fail(where, std::string("missing \"") + name + "\"");
        return *fallback;
    }
    if (!it->is_number()) Fail(where, std::string("\"") + name + "\" is not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v)) Fail(where, std::string("\"") + name + "\" is not finite");
    return static_cast<float>(v);
}

int Integer(const Json& j, const char* name, const std::string& where) {
    const Json& v = Member(j, name, where);
    // A number written as 1.0 is parsed as floating point and is refused here.
    if (!v.is_number_integer()) Fail(where, std::string("\"") + name + "\" is not an integer");
    return v.get<int>();
}

std::string String(const Json& j, const char* name, const std::string& where) {
    const Json& v = Member(j, name, where);
    if (!v.is_string()) Fail(where, std::string("\"") + name + "\" is not a string");
    return v.get<std::string>();
}

// A missing member and an explicit null both give none. Callers that must tell them apart check
// for the member first.
std::optional<std::string> OptionalName(const Json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) Fail(where, std::string("\"") + name + "\" must be a string or null");
    return it->get<std::string>();
}

Vec2 Pair(const Json& j, const char* name, const std::string& where) {
    const Json& v = Member(j, name, where);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, std::string("\"") + name + "\" must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorOf(const Json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 4) Fail(where, "a colour must be [r, g, b, a]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!v[i].is_number()) Fail(where, "colour components must be numbers");
        c[i] = v[i].get<float>();
    }
    // Components are taken as written, with no clamping to 0..1.
    return {c[0], c[1], c[2], c[3]};
}

Curve CurveOf(const Json& key, const std::string& where) {
    auto it = key.find("curve");
    // A key without a curve moves in a straight line to the next.
    if (it == key.end() || (it->is_string() && *it == "linear")) return Curve::Linear();
    if (it->is_string() && *it == "stepped") return Curve::Stepped();
    if (it->is_array() && it->size() == 4) {
        float c[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number()) Fail(where, "bezier curve values must be numbers");
            c[i] = (*it)[i].get<float>();
        }
        // Curve::Apply finds its parameter by bisection on the time coordinate, which needs that
        // coordinate to rise steadily; controls within 0..1 ensure it. The value controls cy1 and
        // cy2 are left free, so a curve may overshoot, for example with cy2 at 1.5.
        if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1)
            Fail(where, "the bezier's time controls (cx1, cx2) must lie in 0..1");
        return Curve::Bezier(c[0], c[1], c[2], c[3]);
    }
    Fail(where, "\"curve\" must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// Checks a timeline and builds its keys. `read` fills in what is particular to the key type and
// leaves time at 0; the time is set here, so its rules are the same for all timelines. An empty
// array is accepted and gives no keys.
template <typename Key, typename Read>
std::vector<Key> Keys(const Json& j, const std::string& where, float duration, Read read) {
    if (!j.is_array()) Fail(where, "a timeline must be an array of keys");
    std::vector<Key> keys;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) Fail(at, "a key must be an object");
        Key k = read(j[i], at);
        k.time = Number(j[i], "time", at);
        if (k.time < 0) Fail(at, "\"time\" is negative");
        // The small slack absorbs rounding in the written times: for a duration of 1, a key at
        // 1.00005 passes and one at 1.001 fails.
        if (k.time > duration + 1e-4f) Fail(at, "\"time\" is after the animation's duration");
        // Equal times pass, so two keys may share a moment to make a jump.
        if (!keys.empty() && k.time < keys.back().time) Fail(at, "keys are not sorted by time");
        keys.push_back(std::move(k));
    }
    return keys;
}

// Bones and slots must already be in `data`, in their final order, because the timelines store the
// indices found here rather than names.
Animation ReadAnimation(const std::string& name, const Json& j, const SkeletonData& data) {
    const std::string where = "animations." + name;
    if (!j.is_object()) Fail(where, "must be an object");
    Animation a;
    a.name = name;
    a.duration = Number(j, "duration", where);
    // Looping playback wraps the time by the duration, so zero is refused along with negative
    // values.
    if (!(a.duration > 0)) Fail(where, "\"duration\" must be positive");
    if (auto loop = j.find("loop"); loop != j.end()) {
        if (!loop->is_boolean()) Fail(where, "\"loop\" must be true or false");
        a.loop = loop->get<bool>();
    }
    if (auto bones = j.find("bones"); bones != j.end()) {
        if (!bones->is_object()) Fail(where + ".bones", "must be an object");
        for (const auto& [bone, tl] : bones->items()) {
            const std::string at = where + ".bones." + bone;
            BoneTimelines out;
            out.bone = data.FindBone(bone);
            if (out.bone < 0) Fail(at, "no such bone");
            if (!tl.is_object()) Fail(at, "must be an object");
            auto vector = [](const Json& k, const std::string& w) {
                // The leading 0 is the time, which Keys overwrites.
                return VectorKey{0, Number(k, "x", w), Number(k, "y", w), CurveOf(k, w)};
            };
            if (tl.contains("rotate"))
                out.rotate =
                    Keys<ScalarKey>(tl["rotate"], at + ".rotate", a.duration,
                                    [](const Json& k, const std::string& w) {
                                        return ScalarKey{0, Number(k, "value", w), CurveOf(k, w)};
                                    });
            if (tl.contains("translate"))
                out.translate =
                    Keys<VectorKey>(tl["translate"], at + ".translate", a.duration, vector);
            if (tl.contains("scale"))
                out.scale = Keys<VectorKey>(tl["scale"], at + ".scale", a.duration, vector);
            a.bones.push_back(std::move(out));
        }
    }
    if (auto slots = j.find("slots"); slots != j.end()) {
        if (!slots->is_object()) Fail(where + ".slots", "must be an object");
        for (const auto& [slot, tl] : slots->items()) {
            const std::string at = where + ".slots." + slot;
            SlotTimelines out;
            out.slot = data.FindSlot(slot);
            if (out.slot < 0) Fail(at, "no such slot");
            if (!tl.is_object()) Fail(at, "must be an object");
            if (tl.contains("attachment"))
                out.attachment =
                    Keys<AttachmentKey>(tl["attachment"], at + ".attachment", a.duration,
                                        [](const Json& k, const std::string& w) {
                                            // OptionalName would read a missing name as none and
                                            // silently hide the slot. Hiding has to be written out
                                            // as null, so absence is reported as a mistake.
                                            if (!k.contains("name")) Fail(w, "missing \"name\"");
                                            return AttachmentKey{0, OptionalName(k, "name", w)};
                                        });
            if (tl.contains("color"))
                out.color = Keys<ColorKey>(
                    tl["color"], at + ".color", a.duration,
                    [](const Json& k, const std::string& w) {
                        return ColorKey{0, ColorOf(Member(k, "color", w), w), CurveOf(k, w)};
                    });
            a.slots.push_back(std::move(out));
        }
    }
    return a;
}

// Builds the whole data or throws; a half-filled result never reaches the caller. The path is left
// for FromJson to set.
std::shared_ptr<SkeletonData> Read(const Json& j, const std::filesystem::path& folder) {
    if (!j.is_object()) Fail("file", "must be a JSON object");
    auto data = std::make_shared<SkeletonData>();
    const Json& header = Member(j, "skeleton", "file");
    if (!header.is_object()) Fail("skeleton", "must be an object");
    // The format is checked before the version, so a foreign JSON file is reported as such and not
    // as a version problem.
    if (String(header, "format", "skeleton") != kFormat)
        Fail("skeleton.format", std::string("is not \"") + kFormat + "\"");
    const int version = Integer(header, "version", "skeleton");
    // Together with the check for less than 1 below, this lets only version 1 through while
    // kVersion is 1.
    if (version > kVersion)
        Fail("skeleton.version", std::to_string(version) + " is newer than this game reads (" +
                                     std::to_string(kVersion) + ")");
    if (version < 1) Fail("skeleton.version", "must be 1 or more");
    // A missing member counts as y-up; if present it must be exactly true.
    if (auto yUp = header.find("yUp");
        yUp != header.end() && !(yUp->is_boolean() && yUp->get<bool>()))
        Fail("skeleton.yUp", "only y-up skeletons are supported");

    const Json& bones = Member(j, "bones", "file");
    if (!bones.is_array() || bones.empty()) Fail("bones", "must be a non-empty array");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string where = "bones[" + std::to_string(i) + "]";
        const Json& b = bones[i];
        if (!b.is_object()) Fail(where, "must be an object");
        BoneData bone;
        bone.name = String(b, "name", where);
        // The bone itself is not in the list yet, so a hit means an earlier bone has the same
        // name. Names must be unique because lookups by name return the first match.
        if (data->FindBone(bone.name) >= 0)
            Fail(where, "a second bone named \"" + bone.name + "\"");
        if (b.contains("parent")) {
            const std::string parent = String(b, "parent", where);
            // Searches only the bones read so far. A bone therefore cannot be its own parent or
            // form a cycle, and parents end up before children, which
            // Skeleton::UpdateWorldTransform relies on for its single pass.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0)
                Fail(where, "parent \"" + parent + "\" is not a bone listed before it");
        }
        bone.x = Number(b, "x", where, 0.0f);
        bone.y = Number(b, "y", where, 0.0f);
        bone.rotation = Number(b, "rotation", where, 0.0f);
        bone.scaleX = Number(b, "scaleX", where, 1.0f);
        bone.scaleY = Number(b, "scaleY", where, 1.0f);
        bone.length = Number(b, "length", where, 0.0f);
        data->bones.push_back(std::move(bone));
    }

    const Json& slots = Member(j, "slots", "file");
    if (!slots.is_array()) Fail("slots", "must be an array");
    // Slots wait here with their sort key, since their final indices are known only after sorting.
    std::vector<std::pair<float, SlotData>> ordered;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string where = "slots[" + std::to_string(i) + "]";
        const Json& s = slots[i];
        if (!s.is_object()) Fail(where, "must be an object");
        SlotData slot;
        slot.name = String(s, "name", where);
        for (const auto& [order, other] : ordered)
            if (other.name == slot.name) Fail(where, "a second slot named \"" + slot.name + "\"");
        const std::string bone = String(s, "bone", where);
        slot.bone = data->FindBone(bone);
        if (slot.bone < 0) Fail(where, "no such bone \"" + bone + "\"");
        slot.attachment = OptionalName(s, "attachment", where);
        if (auto c = s.find("color"); c != s.end()) slot.color = ColorOf(*c, where + ".color");
        // Without an order a slot uses its place in the file. Three slots with no order, -1 and no
        // order get 0, -1 and 2, so the second one moves to the front.
        const float order = Number(s, "order", where, static_cast<float>(i));
        ordered.emplace_back(order, std::move(slot));
    }
    // The sort is stable, so slots with equal order keep their sequence from the file.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](auto& x, auto& y) { return x.first < y.first; });
    // Slot indices are final from here on; the skins and animations below store them, so slots
    // must not be reordered later.
    for (auto& [order, slot] : ordered) data->slots.push_back(std::move(slot));

    const Json& skins = Member(j, "skins", "file");
    if (!skins.is_object() || skins.empty())
        Fail("skins", "must be an object with at least one skin");
    for (const auto& [name, s] : skins.items()) {
        const std::string where = "skins." + name;
        if (!s.is_object()) Fail(where, "must be an object");
        SkinData skin;
        skin.name = name;
        // The atlas path is relative to the skeleton file's folder. The image is not opened here;
        // the size comes from the JSON and is what the regions are checked against.
        skin.atlas = folder / String(s, "atlas", where);
        skin.atlasWidth = Integer(s, "atlasWidth", where);
        skin.atlasHeight = Integer(s, "atlasHeight", where);
        if (skin.atlasWidth <= 0 || skin.atlasHeight <= 0)
            Fail(where, "the atlas size must be positive");
        // One list per slot, in slot order, so a slot index picks its list directly. Slots the
        // skin does not mention keep an empty list.
        skin.attachments.resize(data->slots.size());
        const Json& attachments = Member(s, "attachments", where);
        if (!attachments.is_object()) Fail(where + ".attachments", "must be an object");
        for (const auto& [slotName, list] : attachments.items()) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0) Fail(where + ".attachments." + slotName, "no such slot");
            if (!list.is_object()) Fail(where + ".attachments." + slotName, "must be an object");
            for (const auto& [attName, r] : list.items()) {
                const std::string at = where + ".attachments." + slotName + "." + attName;
                if (!r.is_object()) Fail(at, "must be an object");
                RegionAttachment region;
                region.name = attName;
                region.x = Integer(r, "x", at);
                region.y = Integer(r, "y", at);
                region.width = Integer(r, "w", at);
                region.height = Integer(r, "h", at);
                // A region may touch the edge: on a page 512 wide, x 500 with width 12 fits and
                // width 13 fails. A width or height of 0 is allowed.
                if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
                    region.x + region.width > skin.atlasWidth ||
                    region.y + region.height > skin.atlasHeight)
                    Fail(at, "the region lies outside its atlas page");
                const Vec2 pivot = Pair(r, "pivot", at);
                const Vec2 offset = Pair(r, "offset", at);
                region.pivotX = pivot.x;
                region.pivotY = pivot.y;
                region.offsetX = offset.x;
                region.offsetY = offset.y;
                region.rotation = Number(r, "rotation", at, 0.0f);
                skin.attachments[static_cast<std::size_t>(slot)].emplace(attName,
                                                                         std::move(region));
            }
        }
        data->skins.emplace(name, std::move(skin));
    }
    // The skins were checked to be non-empty, so begin() is valid when the header names no
    // default.
    data->defaultSkin = header.contains("defaultSkin") ? String(header, "defaultSkin", "skeleton")
                                                       : data->skins.begin()->first;
    // Skeleton's constructor falls back to this skin when the one asked for is unknown, so it has
    // to exist.
    if (!data->FindSkin(data->defaultSkin))
        Fail("skeleton.defaultSkin", "no skin \"" + data->defaultSkin + "\"");

    // Animations are optional, unlike bones, slots and skins. They come last because they look up
    // bones and slots by name.
    if (auto animations = j.find("animations"); animations != j.end()) {
        if (!animations->is_object()) Fail("animations", "must be an object");
        for (const auto& [name, a] : animations->items())
            data->animations.emplace(name, ReadAnimation(name, a, *data));
    }
    return data;
}

// The map holds owning pointers, so an entry stays loaded with no skeleton using it until
// ClearSharedCache. Hold the mutex for any access to byPath.
struct SharedCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

SharedCache& Cache() {
    // Created on first use, which the language makes safe even when several threads arrive
    // together.
    static SharedCache cache;
    return cache;
}

}  // namespace

// An index out of range and an unknown name both give null. The result points into this skin and
// lives as long as it does.
const RegionAttachment* SkinData::Find(int slot, std::string_view name) const {
    if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
    const auto& list = attachments[static_cast<std::size_t>(slot)];
    auto it = list.find(name);
    return it == list.end() ? nullptr : &it->second;
}

// A linear search over the names. Read also calls it while the list is still growing, and then it
// sees only the bones added so far.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    auto it = skins.find(name);
    return it == skins.end() ? nullptr : &it->second;
}

// The pointer leads into this data, so whoever keeps it must keep the data alive too.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& json,
                                                           const std::filesystem::path& folder,
                                                           const std::string& sourceName,
                                                           std::string* error) {
    // Catches std::exception rather than only FormatError, so errors thrown by the JSON library
    // also end as null and a message. A fault reads like: skeleton hero.json: bones[2]: missing
    // "name".
    try {
        std::shared_ptr<SkeletonData> data = Read(json, folder);
        data->path = sourceName;
        return data;
    } catch (const std::exception& e) {
        if (error) *error = "skeleton " + sourceName + ": " + e.what();
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file,
                                                       std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "skeleton " + file.string() + ": cannot open the file";
        return nullptr;
    }
    Json json;
    try {
        // Parsed in its own try block, so broken JSON syntax gets a different message from a
        // well-formed file with wrong content.
        json = Json::parse(in);
    } catch (const std::exception& e) {
        if (error) *error = "skeleton " + file.string() + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
    // The file's folder goes along as the base for the atlas paths.
    return FromJson(json, file.parent_path(), file.string(), error);
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadShared(const std::filesystem::path& file,
                                                             std::string* error) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // Different spellings of a path share one entry: a/../b.json and b.json give the same key.
    // Only the text is normalised, so symbolic links are not followed. If no absolute path can be
    // made, the path as given is used.
    const std::string key = (ec ? file : absolute).lexically_normal().string();
    SharedCache& cache = Cache();
    {
        // The lock is released before loading, so a slow file does not hold up threads asking for
        // others. Two threads may then load the same file at once, which the emplace below
        // settles.
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.byPath.find(key); it != cache.byPath.end()) return it->second;
    }
    std::shared_ptr<const SkeletonData> data = Load(key, error);
    // A failure is not cached, so the next call tries the file again.
    if (!data) return nullptr;
    std::lock_guard lock(cache.mutex);
    return cache.byPath.emplace(key, std::move(data))
        .first->second;  // the first loader wins a race
}

// Drops only the cache's own references. Skeletons still holding the data keep it, while the next
// LoadShared reads the file afresh and gives a separate object.
void SkeletonData::ClearSharedCache() {
    std::lock_guard lock(Cache().mutex);
    Cache().byPath.clear();
}

}  // namespace lt::platform::skeleton
