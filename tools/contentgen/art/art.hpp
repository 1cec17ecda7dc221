#pragma once
// The content generator's art: everything drawn with Cairo. The music side of the generator calls
// these functions; every function is deterministic (same arguments -> same bytes) and writes
// below `out` (the generated content root), returning the paths it wrote, relative to `out`.
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::art {

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1
};

// An album's look: its main colours, used by covers, skins, backgrounds and icons.
struct AlbumStyle {
    std::string albumId;  // "album_lofi" ...
    std::string title;    // shown on the cover
    Rgb primary, secondary, accent;
    std::string genre;  // "lofi", "disco", "trap", ... (drives background motifs)
};

enum class TrackKind { Beat, Effect, Melody, Voice };

// Which body part a note drives: kicks and snares bob the head, melody notes move the hands,
// vocal notes open the mouth, effects sway the torso.
enum class NoteRole { Kick, Snare, HiHat, Bass, Melody, Chord, Vocal, Effect };

struct NoteEvent {
    double start = 0;     // seconds from the sound's start
    double duration = 0;  // seconds
    int pitch = 60;       // MIDI note number
    float velocity = 1;   // 0..1
    NoteRole role = NoteRole::Melody;
};

// The performer's skeleton (bones, slots, attachments) and its default skin, the idle pose and at
// least three idle fidgets. Writes characters/performer.json (+ the parts atlas it references).
std::vector<std::string> WritePerformer(const std::filesystem::path& out);

// One skin per track: recognisable by kind, coloured by the album, with an accessory.
// Returns the skin name to put in the track record (skins live in characters/performer.json's
// skin list, so call this before FinishPerformer).
std::string AddTrackSkin(const std::string& trackId, TrackKind kind, const AlbumStyle& style,
                         int variant);

// The looping idle of a dressed performer of this kind, for the track record's idle animation:
// "idle_beat", "idle_effect", "idle_melody" or "idle_voice" (always in the skeleton file).
std::string TrackIdleAnimation(TrackKind kind);

// The animation of one sound, derived from its own notes; `length` is the sound's length in
// seconds. Returns the animation name (stored in the skeleton file).
std::string AddSoundAnimation(const std::string& soundName, TrackKind kind,
                              const std::vector<NoteEvent>& notes, double length, double bpm);

// Writes the skeleton file with every skin and animation added so far.
std::vector<std::string> FinishPerformer(const std::filesystem::path& out);

// Track icon pair (on / off). Returns {onPath, offPath}.
std::vector<std::string> WriteTrackIcons(const std::filesystem::path& out,
                                         const std::string& trackId, TrackKind kind,
                                         const AlbumStyle& style, int variant);

std::string WriteAlbumCover(const std::filesystem::path& out, const AlbumStyle& style);
std::string WriteArtistPicture(const std::filesystem::path& out, const AlbumStyle& style);
// At least two cycling stage pictures per album.
std::vector<std::string> WriteStageBackgrounds(const std::filesystem::path& out,
                                               const AlbumStyle& style, int count);
// The five special stage backgrounds: "Horror", "Disco", "Christmas", "TrapStem", "NewYear".
std::string WriteSpecialBackground(const std::filesystem::path& out, const std::string& kind);

// The UI atlas: panels, buttons, stars, coins, keys, gift, chest, wheel, arrows, hands, ...
// Writes ui/ui_atlas.png and ui/ui_atlas.json.
std::vector<std::string> WriteUiAtlas(const std::filesystem::path& out);

// A house-ad creative for the simulated ad networks (full-screen and banner sizes).
std::vector<std::string> WriteAdCreatives(const std::filesystem::path& out);

}  // namespace contentgen::art
