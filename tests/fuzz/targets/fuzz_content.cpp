// The content records, cut by "\n%%\n" in this order: game config, album group, extra
// features, sound config, UI config, game setting, stage config, characters, one album
// ("records/albums/a0.json").
#include <cstddef>
#include <cstdint>

#include "content/content_database.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* kFiles[] = {"records/game_config.json",
                                   "records/album_config_group.json",
                                   "records/extra_feature_config.json",
                                   "records/sound_config.json",
                                   "records/ui_config.json",
                                   "records/game_setting.json",
                                   "records/stage_config.json",
                                   "records/characters.json",
                                   "records/albums/a0.json"};
    auto parts = lt::fuzz::Parts(data, size);
    auto dir = lt::fuzz::Scratch() / "content";
    std::filesystem::remove_all(dir);
    for (std::size_t i = 0; i < parts.size() && i < std::size(kFiles); ++i)
        lt::fuzz::WriteFile(dir / kFiles[i], parts[i]);
    (void)lt::ContentDatabase::Parse(dir);
    return 0;
}
