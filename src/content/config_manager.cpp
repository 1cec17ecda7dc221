/*
 * Loads the content database and hands out references to its records. Awake loads the default
 * folder unless a database is already there, and the accessors fall back to constant default
 * records while there is none, so callers get a valid reference either way. References into a
 * database end with it, so a later successful Load invalidates those handed out before.
 */
#include "content/config_manager.hpp"

#include "foundation/utils.hpp"
#include "platform/log.hpp"
#include "platform/paths.hpp"

namespace lt {
namespace {
// What the accessors hand out while nothing is loaded: the records' defaults.
const SoundConfig kNoSound{};
const GameConfig kNoGame{};
const UiConfig kNoUi{};
const ZOGameSetting kNoSetting{};
}  // namespace

void ConfigManager::Awake() {
    Singleton<ConfigManager>::Awake();
    if (!_database) Load(platform::Paths::ContentDir());
}

bool ConfigManager::Load(const std::filesystem::path& dir) {
    auto result = ContentDatabase::Load(dir);
    // Replaced on every call, also by an empty list; _database, in contrast, is left as it was
    // when loading fails.
    _errors = std::move(result.errors);
    for (const auto& e : _errors) platform::Log::Error("Content: " + e.ToString());
    if (!result.database) {
        platform::Log::Error("The content in " + dir.string() + " cannot be used");
        return false;
    }
    _database = std::move(result.database);
    // The leaderboard names come from the extra-feature configuration's names asset.
    Utils::SetConfiguredNamesSource([]() -> std::optional<std::string> {
        // Looked up on each call instead of captured, so the source does not depend on the object
        // that registered it.
        auto* cfg = ConfigManager::Instance();
        if (!cfg || !cfg->IsLoaded()) return std::nullopt;
        const auto& asset = cfg->gameCfg().extraFeatureConfig.nameList;
        if (asset.empty()) return std::nullopt;
        return asset.text;
    });
    return true;
}

const SoundConfig& ConfigManager::audioCfg() const {
    return _database ? _database->AudioCfg() : kNoSound;
}
const GameConfig& ConfigManager::gameCfg() const {
    return _database ? _database->GameCfg() : kNoGame;
}
const UiConfig& ConfigManager::uiConfig() const {
    return _database ? _database->UiCfg() : kNoUi;
}
const ZOGameSetting& ConfigManager::gameSetting() const {
    return _database ? _database->GameSetting() : kNoSetting;
}

}  // namespace lt
