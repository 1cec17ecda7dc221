// TEMPORARY: weak stand-ins until the art side lands; deleted before committing the final version.
#include "art/art.hpp"

namespace contentgen::art {
// A weak definition gives way at link time to a normal one with the same signature, so these
// bodies run only when no other is linked. The parameter types must match exactly, otherwise the
// two become separate overloads and the weak one stays in use.
#define WEAK __attribute__((weak))
WEAK std::vector<std::string> WritePerformer(const std::filesystem::path&) { return {}; }
WEAK std::string AddTrackSkin(const std::string& id, TrackKind, const AlbumStyle&, int) { return "skin_" + id; }
WEAK std::string AddSoundAnimation(const std::string& n, TrackKind, const std::vector<NoteEvent>&, double, double) { return n; }
WEAK std::vector<std::string> FinishPerformer(const std::filesystem::path&) { return {}; }
// The directory argument is ignored and no image is written. Only the relative names are returned,
// one for each of the two icon states.
WEAK std::vector<std::string> WriteTrackIcons(const std::filesystem::path&, const std::string& id, TrackKind, const AlbumStyle&, int) { return {"images/" + id + "_on.png", "images/" + id + "_off.png"}; }
WEAK std::string WriteAlbumCover(const std::filesystem::path&, const AlbumStyle& s) { return "images/" + s.albumId + "_cover.png"; }
WEAK std::string WriteArtistPicture(const std::filesystem::path&, const AlbumStyle& s) { return "images/" + s.albumId + "_artist.png"; }
WEAK std::vector<std::string> WriteStageBackgrounds(const std::filesystem::path&, const AlbumStyle& s, int count) {
    std::vector<std::string> v;
    // Numbering starts at 0, so a count of 3 gives bg0 to bg2, and a count of zero gives an empty
    // list.
    for (int i = 0; i < count; ++i) v.push_back("images/" + s.albumId + "_bg" + std::to_string(i) + ".png");
    return v;
}
WEAK std::string WriteSpecialBackground(const std::filesystem::path&, const std::string& k) { return "images/special_" + k + ".png"; }
WEAK std::vector<std::string> WriteUiAtlas(const std::filesystem::path&) { return {"ui/ui_atlas.png", "ui/ui_atlas.json"}; }
WEAK std::vector<std::string> WriteAdCreatives(const std::filesystem::path&) { return {}; }
}  // namespace contentgen::art
