#pragma once
// The performer's skeleton file in memory: bones, slots, skins of region attachments, and
// animations; written and read as characters/performer.json (docs/formats/skeleton.md).
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "animation.hpp"

namespace contentgen::art {

struct Bone {
    std::string name;
    std::string parent;  // empty for the root
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct Slot {
    std::string name;
    std::string bone;
    std::optional<std::string> attachment;  // shown in the setup pose
    std::array<double, 4> color{1, 1, 1, 1};
};

// A picture from the skin's atlas page, placed on its slot's bone.
struct RegionAttachment {
    int x = 0, y = 0, w = 0, h = 0;   // region in the atlas page, pixels, y down
    double pivotX = 0, pivotY = 0;    // point of the region (pixels from its top left) ...
    double offsetX = 0, offsetY = 0;  // ... that sits here in the bone's space
    double rotation = 0;              // degrees, counter-clockwise, in the bone's space
};

struct Skin {
    std::string atlas;  // page file, relative to the skeleton file's folder
    int atlasWidth = 0, atlasHeight = 0;
    std::map<std::string, std::map<std::string, RegionAttachment>>
        attachments;  // slot -> name -> region
};

struct SkeletonData {
    std::vector<Bone> bones;  // parents before children
    std::vector<Slot> slots;  // draw order, back to front
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
};

// World transform of every bone in the setup pose or under an animation at a time, as a 2x3
// matrix {a, b, c, d, tx, ty}: world = (a*x + c*y + tx, b*x + d*y + ty), y up.
using Affine = std::array<double, 6>;
std::map<std::string, Affine> PoseBones(const SkeletonData& data, const Animation* animation,
                                        double time);
Affine Multiply(const Affine& parent, const Affine& local);

nlohmann::ordered_json ToJson(const SkeletonData& data);
// Throws std::runtime_error naming the offending member.
SkeletonData SkeletonFromJson(const nlohmann::json& json);

}  // namespace contentgen::art
