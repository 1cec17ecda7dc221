/*
 * Builds the setup pose from the landmarks in the header: a bone tree whose positions are relative
 * to the parent bone, and the list of slots that hang pictures on those bones. Slots refer to
 * bones by name, so a renamed bone must be changed in both lists.
 */
#include "rig.hpp"

namespace contentgen::art::rig {

std::vector<Bone> Bones() {
    // 210 - 92 = 118 units, which also places the head at the torso's far end.
    const double torsoLength = kNeckY - kHipY;
    // Arm rotations are relative to the torso, which points up (world 90 degrees).
    const double shoulderAlong = kShoulderY - kHipY;
    // Parents stand before their children. The torso is turned by 90 degrees, so a child's x runs
    // up and its y to the left, which is why the left shoulder has the positive offset. The left
    // arm gets -105 - 90 + 360 = 165, mirroring the right arm's -165. Feet turn back by 90 to lie
    // level under legs that point down.
    return {
        {"root", "", 0, 0, 0, 1, 1, 0},
        {"hip", "root", 0, kHipY, 0, 1, 1, 20},
        {"torso", "hip", 0, 0, 90, 1, 1, torsoLength},
        {"head", "torso", torsoLength, 0, 0, 1, 1, 190},
        {"eyes", "head", kEyesY - kNeckY, 0, 0, 1, 1, 0},
        {"brows", "head", kBrowsY - kNeckY, 0, 0, 1, 1, 0},
        {"mouth", "head", kMouthY - kNeckY, 0, 0, 1, 1, 0},
        {"arm_upper_l", "torso", shoulderAlong, kShoulderX, kArmAngleLeft - 90 + 360, 1, 1,
         kUpperArm},
        {"arm_lower_l", "arm_upper_l", kUpperArm, 0, 0, 1, 1, kLowerArm},
        {"hand_l", "arm_lower_l", kLowerArm, 0, 0, 1, 1, 20},
        {"arm_upper_r", "torso", shoulderAlong, -kShoulderX, kArmAngleRight - 90, 1, 1, kUpperArm},
        {"arm_lower_r", "arm_upper_r", kUpperArm, 0, 0, 1, 1, kLowerArm},
        {"hand_r", "arm_lower_r", kLowerArm, 0, 0, 1, 1, 20},
        {"leg_l", "hip", -kLegX, kLegTopY - kHipY, -90, 1, 1, kLeg},
        {"foot_l", "leg_l", kLeg, 0, 90, 1, 1, 30},
        {"leg_r", "hip", kLegX, kLegTopY - kHipY, -90, 1, 1, kLeg},
        {"foot_r", "leg_r", kLeg, 0, 90, 1, 1, 30},
    };
}

std::vector<Slot> Slots() {
    // A null attachment would make a slot that starts out empty. The colour of four ones means
    // untinted and fully opaque.
    auto slot = [](const char* name, const char* bone, const char* attachment) {
        return Slot{name,
                    bone,
                    attachment ? std::optional<std::string>(attachment) : std::nullopt,
                    {1, 1, 1, 1}};
    };
    // The order is the drawing order, back to front. Arms come before the torso and so pass behind
    // it, while each prop comes just before its hand, so that the hand covers the grip.
    return {
        slot("shadow", "root", "shadow"),
        slot("glow", "hip", "glow"),
        slot("hair_back", "head", "hair_back"),
        slot("arm_upper_l", "arm_upper_l", "arm_upper_l"),
        slot("arm_lower_l", "arm_lower_l", "arm_lower_l"),
        slot("arm_upper_r", "arm_upper_r", "arm_upper_r"),
        slot("arm_lower_r", "arm_lower_r", "arm_lower_r"),
        slot("leg_l", "leg_l", "leg_l"),
        slot("leg_r", "leg_r", "leg_r"),
        slot("foot_l", "foot_l", "foot_l"),
        slot("foot_r", "foot_r", "foot_r"),
        slot("torso", "torso", "torso"),
        slot("prop_body", "torso", "prop_body"),
        slot("head", "head", "head"),
        slot("eyes", "eyes", "eyes_open"),
        slot("brows", "brows", "brows"),
        slot("mouth", "mouth", "mouth_smile"),
        slot("hair", "head", "hair"),
        slot("headwear", "head", "headwear"),
        slot("prop_l", "hand_l", "prop_l"),
        slot("hand_l", "hand_l", "hand_l"),
        slot("prop_r", "hand_r", "prop_r"),
        slot("hand_r", "hand_r", "hand_r"),
    };
}

}  // namespace contentgen::art::rig
