/*
 * Maps the game's haptic kinds onto the platform's and plays one only once the saved setting has
 * allowed it.
 */
#include "home/zo_vibrate.hpp"

#include "platform/input/haptics.hpp"
#include "player/game_manager.hpp"

namespace lt {

namespace {

// The switch names each kind and has no default, so a compiler that warns about unhandled enum
// values will point here when a kind is added.
platform::HapticType ToPlatform(ZoHapticTypes type) {
    switch (type) {
        case ZoHapticTypes::Selection:
            return platform::HapticType::Selection;
        case ZoHapticTypes::Success:
            return platform::HapticType::Success;
        case ZoHapticTypes::Warning:
            return platform::HapticType::Warning;
        case ZoHapticTypes::Failure:
            return platform::HapticType::Failure;
        case ZoHapticTypes::LightImpact:
            return platform::HapticType::LightImpact;
        case ZoHapticTypes::MediumImpact:
            return platform::HapticType::MediumImpact;
        case ZoHapticTypes::HeavyImpact:
            return platform::HapticType::HeavyImpact;
        case ZoHapticTypes::RigidImpact:
            return platform::HapticType::RigidImpact;
        case ZoHapticTypes::SoftImpact:
        case ZoHapticTypes::None:
            break;
    }
    // SoftImpact breaks out to this line, and so would a number cast from outside the enum.
    return platform::HapticType::SoftImpact;
}

}  // namespace

void ZOVibrate::Haptic(ZoHapticTypes type) {
    // Must come before the conversion, which would turn None into a soft impact.
    if (type == ZoHapticTypes::None) return;
    // Without the saved game there is no setting to honour; asking for the manager here would
    // create it as a side effect.
    if (!GameManager::Exists() || !GameManager::Instance()->data.setting.haptic) return;
    platform::HapticRequest request;
    request.fallbackToVibration = false;
    request.allowControllerRumble = true;
    platform::Haptics::Play(ToPlatform(type), request);
}

}  // namespace lt
