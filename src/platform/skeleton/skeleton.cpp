/*
 * Holds the current pose of one skeleton and turns local bone values into skeleton-space
 * transforms. Bones and slots run parallel to the arrays in the shared data, so an index found
 * there is valid here too. After any change to local bone values, UpdateWorldTransform must run
 * before the world transforms are read.
 */
#include "platform/skeleton/skeleton.hpp"

namespace lt::platform::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, std::string_view skin)
    : _data(std::move(data)) {
    _bones.resize(_data->bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // Raw pointers into the shared data, which _data keeps alive as long as this skeleton.
        _bones[i].data = &_data->bones[i];
        _bones[i].parent = _data->bones[i].parent;
    }
    _slots.resize(_data->slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].data = &_data->slots[i];
        _slots[i].bone = _data->slots[i].bone;
    }
    // No slot has an attachment name yet, so this only picks the skin; the setup pose below fills
    // the names and looks them up in it.
    if (skin.empty() || !SetSkin(skin)) SetSkin(_data->defaultSkin);
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = _data->FindSkin(name);
    if (!skin) return false;
    _skin = skin;
    // Slots keep their attachment names, but the pointers lead into the old skin and must be
    // looked up again.
    for (std::size_t i = 0; i < _slots.size(); ++i)
        SetAttachment(static_cast<int>(i), _slots[i].attachmentName);
    return true;
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = _data->FindBone(name);
    return i < 0 ? nullptr : &_bones[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = _data->FindSlot(name);
    return i < 0 ? nullptr : &_slots[static_cast<std::size_t>(i)];
}

void Skeleton::SetAttachment(int slotIndex, const std::optional<std::string>& name) {
    Slot& slot = _slots[static_cast<std::size_t>(slotIndex)];
    // SetSkin passes the slot's own name, which needs no copy, only a new lookup.
    if (&slot.attachmentName != &name) slot.attachmentName = name;
    slot.attachment = (name && _skin) ? _skin->Find(slotIndex, *name) : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.color = slot.data->color;
        // An unchanged name already has its pointer resolved, so the lookup is skipped.
        if (slot.attachmentName != slot.data->attachment)
            SetAttachment(static_cast<int>(i), slot.data->attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : _bones) {
        const Affine2D local =
            Affine2D::TRS({bone.x, bone.y, 0}, bone.rotation, {bone.scaleX, bone.scaleY, 1});
        // One pass is enough because a parent stands before its children and its world transform
        // is already fresh.
        bone.world =
            bone.parent < 0 ? local : _bones[static_cast<std::size_t>(bone.parent)].world * local;
    }
}

}  // namespace lt::platform::skeleton
