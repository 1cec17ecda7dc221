// The saved-game text as the preference store hands it back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "player/game_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    lt::GameData game;
    std::string error;
    std::vector<std::string> problems;
    if (lt::DeserializeGameData(text, game, &error, &problems)) {
        // What was read is written and read again unchanged.
        std::string again = lt::SerializeGameData(game);
        lt::GameData back;
        std::vector<std::string> none;
        if (!lt::DeserializeGameData(again, back, &error, &none) || !none.empty() ||
            lt::SerializeGameData(back) != again)
            __builtin_trap();
    }
    return 0;
}
