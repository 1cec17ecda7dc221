#pragma once
// The game's identity and ad settings. Identity comes from the content; the package id, the
// store id and every ad-unit id are deployment settings (lt::platform::Settings), never code.
#include <cstdint>
#include <string>

namespace lt {

struct ZOGameSetting {
    std::string gameName = "Prototype";
    std::string packageName;
    std::string gameIcon;  // image; may be empty
    std::string gameVersion = "1.0";
    std::int32_t bundleVersion = 1;
    std::int32_t buildVersion = 0;
    std::string appstoreId;
    std::string admobAndroidId;
    std::string admobBannerId;
    std::string admobImmersiveId;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string aoaId;
    std::string mrecId;
    std::string analyticsEventPrefix = "zoPrototype";

    // Fills the deployment fields from the merged settings; call after the settings files are
    // merged. Keys: game.packageName, attribution.appstoreId, ads.admob.{appId,bannerId,
    // immersiveId}, ads.max.{interId,rewardId,bannerId,aoaId,mrecId}.
    void ReadDeploymentSettings();

    // The one version text of the game ("1.0.1.0"): gameVersion, bundleVersion and
    // buildVersion. The build's own version (--version) is checked against it by the tests.
    std::string VersionText() const {
        return gameVersion + "." + std::to_string(bundleVersion) + "." +
               std::to_string(buildVersion);
    }
};

}  // namespace lt
