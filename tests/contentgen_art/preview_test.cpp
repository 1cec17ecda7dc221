// The performer drawn from its skeleton file, the way the game will compose it: the setup pose of
// three skins side by side shows a whole character in each place (head, body and feet where the
// rig puts them). With LT_ART_PREVIEW_DIR set, the run also writes the documentation previews.
#include <cstdlib>

#include "art/canvas.hpp"
#include "art/performer_animations.hpp"
#include "art/performer_preview.hpp"
#include "art_test_support.hpp"

namespace art_test {
namespace {

// Draws three skins from the finished file and probes three heights in each cell, so a skin whose
// feet, body or head is missing or misplaced fails with its index and height. The names come from
// AddTrackSkin, because the stored skin name differs from the id passed in.
TEST(PerformerPreview, SetupPoseComposesAWholeCharacterPerSkin) {
    ScratchDir dir("preview");
    WritePerformer(dir.Path());
    const std::string beat = AddTrackSkin("lofi_beat", TrackKind::Beat, LofiStyle(), 0);
    const std::string voice = AddTrackSkin("disco_vox", TrackKind::Voice, DiscoStyle(), 0);
    // The lineup is composed from the file on disk, so the skeleton has to be written before
    // WritePerformerLineup is called.
    FinishPerformer(dir.Path());
    const fs::path png = dir.Path() / "lineup.png";
    const int cell = 300, height = 380;
    WritePerformerLineup(dir.Path() / "characters/performer.json", {{"default"}, {beat}, {voice}},
                         png, cell, height);
    const Png lineup = ReadPng(png);
    ASSERT_EQ(lineup.width, 3 * cell);
    // The floor and sky behind are plain gradients: a performer's pixels differ from the pixel
    // at the same height at the cell's edge.
    const double scale = height * 0.78 / 460.0, groundY = height * 0.9;
    // With a height of 380 the scale is 380 * 0.78 / 460, about 0.644 pixels per unit, and the
    // ground lies at y = 342. The heights 20, 150 and 300 then fall on rows 329, 245 and 148. For
    // skin 1 the probe is at x = 450 and its reference at x = 302. These factors have to follow
    // the layout used by WritePerformerLineup.
    for (int i = 0; i < 3; ++i) {
        const int cx = cell * i + cell / 2;
        for (double worldY : {20.0, 150.0, 300.0}) {  // feet, body, face
            // World heights grow upwards but picture rows grow downwards, hence the subtraction
            // from the ground line.
            const int y = static_cast<int>(groundY - worldY * scale);
            // Both pixels are on the same row, so a background that only changes with height
            // cannot make them differ.
            EXPECT_NE(lineup.At(cx, y), lineup.At(cell * i + 2, y))
                << "skin " << i << " has nothing at height " << worldY;
        }
    }
    // A skin name that the file lacks must raise an error instead of leaving an empty cell.
    EXPECT_THROW(
        WritePerformerLineup(dir.Path() / "characters/performer.json", {{"no_such_skin"}}, png),
        std::runtime_error);
}

// Runs only on request, because it writes outside the scratch folder. The full-size originals go
// to the scratch folder and vanish with it; only the lineups and the scaled copies land in the
// target folder.
TEST(PerformerPreview, WritesTheDocumentationPreviewsWhenAsked) {
    const char* target = std::getenv("LT_ART_PREVIEW_DIR");
    if (!target) GTEST_SKIP() << "set LT_ART_PREVIEW_DIR to write the previews";
    const fs::path docs = target;
    ScratchDir dir("docs");
    WritePerformer(dir.Path());
    const std::string beat = AddTrackSkin("lofi_beat", TrackKind::Beat, LofiStyle(), 0);
    const std::string melody = AddTrackSkin("disco_guitar", TrackKind::Melody, DiscoStyle(), 0);
    const std::string voice = AddTrackSkin("lofi_vox", TrackKind::Voice, LofiStyle(), 0);
    const std::string fx = AddTrackSkin("disco_fx", TrackKind::Effect, DiscoStyle(), 1);
    // All four skins must be added before this call, since both lineups below read the same
    // finished file.
    FinishPerformer(dir.Path());
    const fs::path skeleton = dir.Path() / "characters/performer.json";
    WritePerformerLineup(skeleton, {{beat}, {melody}, {voice}}, docs / "performer_skins.png", 260,
                         340);
    // Here an animation is named along with the skin, so the figures are drawn in a pose.
    // TrackIdleAnimation supplies the name for the kind the skin was made for, which keeps the
    // movement and the accessories matched.
    WritePerformerLineup(skeleton,
                         {{"default", "fidget_wave", 0.7},
                          {beat, TrackIdleAnimation(TrackKind::Beat), 0.5},
                          {melody, TrackIdleAnimation(TrackKind::Melody), 0},
                          {voice, TrackIdleAnimation(TrackKind::Voice), 0},
                          {fx, TrackIdleAnimation(TrackKind::Effect), 1.0}},
                         docs / "performer_poses.png", 200, 280);
    WriteUiAtlas(dir.Path());
    WriteScaledPng(dir.Path() / "ui/ui_atlas.png", docs / "ui_atlas.png", 1024);
    // The writer returns a path relative to the folder it was given, so it is joined to that
    // folder again before the copy is made.
    WriteScaledPng(dir.Path() / WriteAlbumCover(dir.Path(), LofiStyle()), docs / "cover.png", 256);
    WriteScaledPng(dir.Path() / WriteStageBackgrounds(dir.Path(), LofiStyle(), 1)[0],
                   docs / "background.png", 960);
    WriteScaledPng(dir.Path() / WriteSpecialBackground(dir.Path(), "Horror"),
                   docs / "background_horror.png", 640);
    const auto icons = WriteTrackIcons(dir.Path(), "lofi_beat", TrackKind::Beat, LofiStyle(), 0);
    // WriteTrackIcons returns the "on" icon first and the "off" icon second.
    WriteScaledPng(dir.Path() / icons[0], docs / "track_icon_on.png", 128);
    WriteScaledPng(dir.Path() / icons[1], docs / "track_icon_off.png", 128);
    WriteScaledPng(dir.Path() / WriteArtistPicture(dir.Path(), DiscoStyle()), docs / "artist.png",
                   128);
    // Only the first creative in the returned list is used for the documentation.
    WriteScaledPng(dir.Path() / WriteAdCreatives(dir.Path())[0], docs / "house_ad.png", 640);
    for (const char* file : {"performer_skins.png", "performer_poses.png", "ui_atlas.png",
                             "cover.png", "background.png"})
        EXPECT_TRUE(fs::exists(docs / file)) << file;
}

}  // namespace
}  // namespace art_test
