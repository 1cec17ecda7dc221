/*
 * Keeps the player's progress as one text in the preference store and reads it back. Saving
 * serializes the whole tree and flushes at once. Loading tells apart a missing key, a value that
 * cannot be used and a text that is readable at least in part; whenever something would be lost,
 * the stored value is copied aside first, because the game manager saves again right after
 * loading.
 */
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

namespace {

// Keeps the stored value, whatever its type, under a key of its own before anything replaces it.
std::string KeepAside() {
    // The time in the name keeps this copy apart from one made at another moment.
    std::string aside =
        std::string(Database::kKey) + ".unreadable." + platform::DateTime::Now().ToIso8601();
    platform::PlayerPrefs::CopyValue(Database::kKey, aside);
    platform::PlayerPrefs::Save();
    return aside;
}

}  // namespace

std::optional<GameData> Database::LoadData() {
    if (!platform::PlayerPrefs::HasKey(kKey)) return std::nullopt;
    if (!platform::PlayerPrefs::HoldsString(kKey)) {
        std::string aside = KeepAside();
        platform::Log::Warning("The saved game is not a text; it was kept as '" + aside +
                               "' and the game starts from new data");
        return std::nullopt;
    }
    std::string text = platform::PlayerPrefs::GetString(kKey);
    GameData data;
    std::string error;
    std::vector<std::string> problems;
    // Success with a non-empty problems list is a partial load: the good fields are used, and the
    // whole original text is kept for the sake of the others.
    if (DeserializeGameData(text, data, &error, &problems)) {
        if (!problems.empty()) {
            std::string fields;
            for (const auto& p : problems) fields += (fields.empty() ? "" : "; ") + p;
            std::string aside = KeepAside();
            platform::Log::Warning("The saved game has fields that cannot be read (" + fields +
                                   "); it was kept as '" + aside +
                                   "' and those fields start from their defaults");
        }
        return data;
    }
    std::string aside = KeepAside();
    platform::Log::Warning("The saved game cannot be read (" + error + "); it was kept as '" +
                           aside + "' and the game starts from new data");
    return std::nullopt;
}

}  // namespace lt
