/*
 * Overlays deployment settings on the identity and ad fields, handing each field's present value
 * to the lookup as its default. The game name, icon, version numbers and analytics prefix are left
 * alone, so VersionText gives the same result before and after.
 */
#include "content/zo_game_setting.hpp"

#include "platform/settings.hpp"

namespace lt {

void ZOGameSetting::ReadDeploymentSettings() {
    using platform::Settings;
    packageName = Settings::GetString("game.packageName", packageName);
    appstoreId = Settings::GetString("attribution.appstoreId", appstoreId);
    admobAndroidId = Settings::GetString("ads.admob.appId", admobAndroidId);
    admobBannerId = Settings::GetString("ads.admob.bannerId", admobBannerId);
    admobImmersiveId = Settings::GetString("ads.admob.immersiveId", admobImmersiveId);
    interId = Settings::GetString("ads.max.interId", interId);
    rewardId = Settings::GetString("ads.max.rewardId", rewardId);
    bannerId = Settings::GetString("ads.max.bannerId", bannerId);
    aoaId = Settings::GetString("ads.max.aoaId", aoaId);
    mrecId = Settings::GetString("ads.max.mrecId", mrecId);
}

}  // namespace lt
