#pragma once
// One posable instance of skeleton data: bones with their current local values and world
// transforms, slots with their current attachment and colour, the skin worn and an overall
// colour that tints everything.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace lt::platform::skeleton {

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local, current pose
    Affine2D world;  // skeleton space, after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    std::optional<std::string> attachmentName;
    const RegionAttachment* attachment = nullptr;  // in the worn skin; null when hidden or missing
    Color color;
};

class Skeleton {
public:
    // Wears `skin` (the data's default skin when empty or unknown) in the setup pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, std::string_view skin = {});

    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return _data; }
    const SkinData* skin() const { return _skin; }
    // False (and the skin kept) when the data has no such skin.
    bool SetSkin(std::string_view name);

    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Shows an attachment of the worn skin on a slot (none hides it).
    void SetAttachment(int slot, const std::optional<std::string>& name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Recomputes every bone's world transform from its parent's (parents come first).
    void UpdateWorldTransform();

    Color color = Color::White();

private:
    std::shared_ptr<const SkeletonData> _data;
    const SkinData* _skin = nullptr;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

}  // namespace lt::platform::skeleton
