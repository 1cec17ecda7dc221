#pragma once
// The one gate through which the game plays a haptic: it plays only while the player's
// vibration setting is on.
namespace lt {

enum class ZoHapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class ZOVibrate {
public:
    // Plays a haptic of `type` (no plain-vibration fallback, controller rumble allowed) while the
    // saved `haptic` setting is on; nothing otherwise, nor for None or before the saved game
    // exists.
    static void Haptic(ZoHapticTypes type);
};

}  // namespace lt
