#include "services/game_setting_source.hpp"

#include "player/game_manager.hpp"

namespace lt {
namespace {

GameSettingSource::Provider& CurrentProvider() {
    static GameSettingSource::Provider provider;
    return provider;
}

}  // namespace

ZOGameSetting GameSettingSource::Current() {
    if (const auto& provider = CurrentProvider()) return provider();
    // Never creates the game manager: logging during start-up or shutdown must not.
    if (GameManager::Exists() && !GameManager::applicationIsQuitting)
        if (auto* gm = GameManager::Instance()) return gm->gameSetting;
    return ZOGameSetting{};
}

void GameSettingSource::SetProvider(Provider provider) {
    CurrentProvider() = std::move(provider);
}

}  // namespace lt
