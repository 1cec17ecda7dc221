#pragma once
// Reads and writes the saved game: one JSON text under "GameData" in the preference store.
#include <optional>
#include <string>

#include "player/game_data.hpp"

namespace lt {

class Database {
public:
    static constexpr const char* kKey = "GameData";

    // Writes the game manager's data and flushes the store to disk.
    static void SaveData();
    static void SaveData(const GameData& data);
    // The stored data, or none on a first start. A text that cannot be read is kept under
    // "GameData.unreadable.<time>" (with a warning) before none is returned, so the player's
    // progress is never overwritten silently.
    static std::optional<GameData> LoadData();
};

}  // namespace lt
