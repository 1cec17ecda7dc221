#pragma once
// The content sources as written by hand in content/: album scripts with their patterns, the
// campaign scripts and the tuning. Parsing checks what the generator relies on and throws
// SourceError naming the file and the field.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "music_theory.hpp"

namespace contentgen {

class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, const std::string& field, const std::string& message)
        : std::runtime_error(file + ": " + field + ": " + message) {}
};

// One instrument playing one step pattern inside a sound.
struct LayerSource {
    std::string instrument;  // "gm:33", "gmdrum:70", "kick", "snare", "808", "vox", "fx:riser", ...
    std::string style;       // pitched layers: roots, chords, melody, arp, chop
    std::string pattern;  // 16 steps per bar, repeated over the sound; see docs/formats/content.md
    std::string role;     // art note role override ("vocal" for a GM choir ...)
    std::vector<std::string> vowels;  // vocal chops: "ah", "oh", "oo", "ee"
    int octave = 4;
    double gate = 0.9;  // fraction of the written length that a note sounds
    double gainDb = 0;
    double pan = 0;
    double reverb = 0.15;  // send amount
    double lowpass = 0;    // Hz, 0 = none
    int seed = 0;
};

struct SoundSource {
    std::string id;      // unique within the track
    int bars = 1;        // musical length; the file adds a release tail
    int everyBars = 0;   // start point spacing (0 = bars)
    int offsetBars = 0;  // first start, in bars from the loop start
    std::vector<LayerSource> layers;
};

enum class Kind { Beat, Effect, Melody, Voice };
const char* KindName(Kind kind);

struct TrackSource {
    std::string id;
    std::string name;
    Kind kind = Kind::Beat;
    bool isLocked = false;
    std::string specialBackground = "None";
    int variant = 0;
    std::vector<SoundSource> sounds;
};

// One section of a campaign's arrangement: which layers leave on it and which join, and how
// closely. Beats are counted from the section's first beat.
struct CampaignSectionSource {
    std::string name;  // "intro", "build", "breakdown", "drop" ... (shown in the charts)
    int bars = 4;
    std::vector<std::vector<std::string>> enter;  // groups, in order; a group joins on one beat
    int at = 0;                                   // the first group's beat
    int gap = 16;  // beats from one group to the next, before moving on to a start point
    std::vector<std::string> leave;  // layers on stage before the section that leave in it
    int leaveAt = 0;
    int leaveGap = 0;  // 0: all leave on one beat
};

struct CampaignEntrySource {
    std::string track;
    int startBeat = 0, endBeat = 0;
    std::size_t section = 0;  // where the arrangement placed it, for error messages
};

struct CampaignSource {
    std::string file;
    std::vector<double> stars;  // fractions of a perfect run per star; empty: the game's default
    std::vector<CampaignSectionSource> sections;
    // Planned from the sections (PlanCampaign): entries by start beat, the run's last beat.
    int totalBeat = 0;
    std::vector<CampaignEntrySource> entries;
};

struct AlbumSource {
    std::string file;
    std::string albumId, albumName, artistName, genre;
    int tempo = 120;
    int totalBeats = 32;
    std::string keyName, mode;
    Scale scale;
    double swing = 0;  // delay of odd 16ths, fraction of a 16th
    bool unlockWithAds = false;
    std::string primary, secondary, accent;  // "#rrggbb"
    int stageBackgrounds = 2;
    std::vector<Chord> chords;  // one per bar of the loop
    std::vector<std::string> previewTracks;
    int previewBars = 4;
    std::vector<TrackSource> tracks;
    CampaignSource campaign;

    int LoopBars() const { return totalBeats / 4; }
    const TrackSource* FindTrack(const std::string& id) const;
};

struct Sources {
    std::filesystem::path root;
    std::vector<AlbumSource> albums;       // display order
    nlohmann::ordered_json game;           // tuning/game.json
    nlohmann::ordered_json extraFeatures;  // tuning/extra_features.json
    nlohmann::ordered_json names;          // tuning/names.json
    nlohmann::ordered_json sound;          // tuning/sound.json
    nlohmann::ordered_json ui;             // tuning/ui.json
    nlohmann::ordered_json gameSetting;    // tuning/game_setting.json
    nlohmann::ordered_json characters;     // tuning/characters.json
    nlohmann::ordered_json deployment;     // settings/deployment.json

    static Sources Load(const std::filesystem::path& root);
};

// Start points (1-based beats of the loop) of a sound within its album.
std::vector<int> StartPoints(const SoundSource& sound, const AlbumSource& album);

}  // namespace contentgen
