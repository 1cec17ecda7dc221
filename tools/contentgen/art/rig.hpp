#pragma once
// The performer's fixed rig: bone hierarchy and slots (draw order) of the setup pose, shared by
// every skin. Units are atlas pixels, y up, the origin on the ground between the feet.
#include <vector>

#include "skeleton_data.hpp"

namespace contentgen::art::rig {

// Landmarks of the setup pose in world units (y up), used by the parts painter so that every
// picture lines up with its bone.
inline constexpr double kHipY = 92;
inline constexpr double kNeckY = 210;
inline constexpr double kHeadCenterY = 300;
inline constexpr double kEyesY = 302;
inline constexpr double kBrowsY = 334;
inline constexpr double kMouthY = 262;
inline constexpr double kShoulderX = 50, kShoulderY = 188;
inline constexpr double kUpperArm = 50, kLowerArm = 44;
inline constexpr double kArmAngleLeft = -105, kArmAngleRight = -75;  // world degrees
inline constexpr double kLegX = 24, kLegTopY = 84, kLeg = 56;
inline constexpr double kHeight = 430;  // ground to the top of a tall hat

std::vector<Bone> Bones();
std::vector<Slot> Slots();

}  // namespace contentgen::art::rig
