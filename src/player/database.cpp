#include "player/database.hpp"

#include "platform/log.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/trace.hpp"
#include "player/game_manager.hpp"

namespace lt {

void Database::SaveData() {
    if (auto* gm = GameManager::Instance()) SaveData(gm->data);
}

void Database::SaveData(const GameData& data) {
    platform::PlayerPrefs::SetString(kKey, SerializeGameData(data));
    bool ok = platform::PlayerPrefs::Save();
    if (!ok) platform::Log::Error("The saved game could not be written to disk");
    platform::Trace::Emit("save", {{"ok", ok}, {"money", data.user.money}});
}

std::optional<GameData> Database::LoadData() {
    if (!platform::PlayerPrefs::HasKey(kKey)) return std::nullopt;
    std::string text = platform::PlayerPrefs::GetString(kKey);
    GameData data;
    std::string error;
    if (DeserializeGameData(text, data, &error)) return data;
    std::string aside = std::string(kKey) + ".unreadable." + platform::DateTime::Now().ToIso8601();
    platform::PlayerPrefs::SetString(aside, text);
    platform::PlayerPrefs::Save();
    platform::Log::Warning("The saved game cannot be read (" + error + "); it was kept as '" +
                           aside + "' and the game starts from new data");
    return std::nullopt;
}

}  // namespace lt
