#pragma once
// Every content and tuning record of one content folder, loaded once and immutable: callers
// hold `const` references (a TrackConfig is identified by its address). The files and their
// members are described in docs/formats/content.md.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/character_config.hpp"
#include "content/content_error.hpp"
#include "content/game_config.hpp"
#include "content/sound_config.hpp"
#include "content/stage_config.hpp"
#include "content/ui_config.hpp"
#include "content/zo_game_setting.hpp"

namespace lt {

class ContentDatabase {
public:
    struct LoadResult {
        std::unique_ptr<const ContentDatabase> database;  // null when there is any error
        std::vector<ContentError> errors;
    };

    // Reads every record file of `dir` and checks every rule the game relies on (the same
    // checks as ValidateContent). The deployment fields of the game setting are taken from
    // lt::platform::Settings, so merge the settings files first.
    static LoadResult Load(const std::filesystem::path& dir);
    // Reads the records without the rule checks (the validator's first step).
    static LoadResult Parse(const std::filesystem::path& dir);

    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }
    // A content-relative path as a file path; an atlas region suffix ("#name") is dropped.
    std::filesystem::path Resolve(const std::string& relative) const;

    const SoundConfig& AudioCfg() const { return _audio; }
    const GameConfig& GameCfg() const { return _game; }
    const UiConfig& UiCfg() const { return _ui; }
    const ZOGameSetting& GameSetting() const { return _setting; }
    const StageConfig& Stage() const { return _stage; }
    const std::vector<CharacterConfig>& Characters() const { return _characters; }

    const AlbumConfigGroup& Albums() const { return _game.albumConfigGroup; }
    // The record file an album came from, for messages.
    std::string AlbumFile(const AlbumConfig& album) const;

private:
    ContentDatabase() = default;
    friend class ContentDatabaseReader;

    std::filesystem::path _dir;
    SoundConfig _audio;
    GameConfig _game;
    UiConfig _ui;
    ZOGameSetting _setting;
    StageConfig _stage;
    std::vector<CharacterConfig> _characters;
    std::vector<std::string> _albumFiles;  // parallel to the album list
};

}  // namespace lt
