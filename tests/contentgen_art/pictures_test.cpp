// The flat pictures: icons, covers, portraits, backgrounds and ads have the sizes the game lays
// out, the "off" icon is the greyed "on" icon, and the album's stage pictures differ from each
// other so that the cycle shows.
#include <cmath>

#include "art_test_support.hpp"

namespace art_test {
namespace {

// Averages the gap between the largest and smallest colour channel over the opaque pixels, on a
// scale of 0 to 255. A grey (120, 120, 120) adds 0, while the pink (255, 126, 182) adds 255 - 126
// = 129.
double MeanSaturation(const Png& png) {
    double sum = 0;
    int n = 0;
    for (std::uint32_t p : png.pixels) {
        const double a = p >> 24;
        // Colours are premultiplied, so a translucent edge pixel has smaller channels and a
        // smaller gap than its real colour; such pixels would pull the mean down.
        if (a < 250) continue;
        const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        sum += std::max({r, g, b}) - std::min({r, g, b});
        ++n;
    }
    // A picture without opaque pixels yields 0 instead of a division by zero.
    return n ? sum / n : 0;
}

// The id contains a slash and a space on purpose: both must become underscores, so that the id
// cannot open a subfolder. The returned order is fixed too, first the "on" file, then the "off"
// file.
TEST(TrackIcons, OffIsTheOnTileGreyedWithTheSameShape) {
    ScratchDir dir("icons");
    const auto files =
        WriteTrackIcons(dir.Path(), "album_lofi/beat 1", TrackKind::Beat, LofiStyle(), 0);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "icons/tracks/album_lofi_beat_1_on.png");
    EXPECT_EQ(files[1], "icons/tracks/album_lofi_beat_1_off.png");
    const Png on = ReadPng(dir.Path() / files[0]), off = ReadPng(dir.Path() / files[1]);
    ASSERT_EQ(on.width, 256);
    ASSERT_EQ(on.height, 256);
    // The loop below uses one index for both pictures, so their sizes must agree first.
    ASSERT_EQ(off.pixels.size(), on.pixels.size());
    for (size_t i = 0; i < on.pixels.size(); ++i)
        ASSERT_EQ(on.pixels[i] >> 24, off.pixels[i] >> 24) << "alpha differs at " << i;
    // The comparison is strict, so an "on" icon that is itself entirely grey fails as well: 0 is
    // not greater than 4 * 0.
    EXPECT_GT(MeanSaturation(on), 4 * MeanSaturation(off));
    // The corners are transparent: a rounded tile, not a square.
    EXPECT_EQ(on.At(0, 0) >> 24, 0u);
}

// Four kinds times two variants give eight icons in the same album colours. Each gets its own id,
// t0 to t7, so no file replaces another, and the set refuses an icon whose bytes were already
// seen.
TEST(TrackIcons, KindsAndVariantsLookDifferent) {
    ScratchDir dir("icon_kinds");
    std::set<std::string> seen;
    int v = 0;
    for (TrackKind kind : {TrackKind::Beat, TrackKind::Effect, TrackKind::Melody, TrackKind::Voice})
        for (int variant : {0, 1}) {
            const auto files =
                WriteTrackIcons(dir.Path(), "t" + std::to_string(v++), kind, LofiStyle(), variant);
            EXPECT_TRUE(seen.insert(ReadBytes(dir.Path() / files[0])).second);
        }
}

TEST(Backgrounds, StagePicturesAreFullHdAndDifferWithinAnAlbum) {
    ScratchDir dir("stage");
    const auto files = WriteStageBackgrounds(dir.Path(), DiscoStyle(), 3);
    ASSERT_EQ(files.size(), 3u);
    for (const std::string& f : files) {
        const Png png = ReadPng(dir.Path() / f);
        EXPECT_EQ(png.width, 1920);
        EXPECT_EQ(png.height, 1080);
        // The limit is 2 MiB, or 2,097,152 bytes, for each picture.
        EXPECT_LT(fs::file_size(dir.Path() / f), 2u * 1024 * 1024)
            << f << " is too big for a phone";
    }
    EXPECT_NE(ReadBytes(dir.Path() / files[0]), ReadBytes(dir.Path() / files[1]));
    // An album must have at least one stage picture, so a count of 0 is refused with an exception
    // rather than answered with an empty list.
    EXPECT_THROW(WriteStageBackgrounds(dir.Path(), DiscoStyle(), 0), std::invalid_argument);
}

TEST(Backgrounds, EverySpecialKindHasItsOwnPictureAndUnknownKindsAreRefused) {
    ScratchDir dir("special");
    std::set<std::string> seen;
    for (const char* kind : {"Horror", "Disco", "Christmas", "TrapStem", "NewYear"}) {
        const std::string file = WriteSpecialBackground(dir.Path(), kind);
        const Png png = ReadPng(dir.Path() / file);
        EXPECT_EQ(png.width, 1920) << kind;
        EXPECT_EQ(png.height, 1080) << kind;
        // The set holds the returned paths: a repeated one would mean that one kind overwrote the
        // picture of another.
        EXPECT_TRUE(seen.insert(file).second) << kind;
    }
    EXPECT_THROW(WriteSpecialBackground(dir.Path(), "Halloween"), std::invalid_argument);
}

// Both albums write into the same folder, so the album id in the file name is what keeps their
// covers apart.
TEST(AlbumPictures, CoverAndPortraitHaveTheirSizesAndAlbumsDiffer) {
    ScratchDir dir("album");
    const std::string lofi = WriteAlbumCover(dir.Path(), LofiStyle());
    const std::string disco = WriteAlbumCover(dir.Path(), DiscoStyle());
    EXPECT_EQ(lofi, "covers/album_lofi.png");
    EXPECT_EQ(ReadPng(dir.Path() / lofi).width, 512);
    EXPECT_NE(ReadBytes(dir.Path() / lofi), ReadBytes(dir.Path() / disco));
    const std::string artist = WriteArtistPicture(dir.Path(), LofiStyle());
    const Png portrait = ReadPng(dir.Path() / artist);
    EXPECT_EQ(portrait.width, 256);
    EXPECT_EQ(portrait.At(0, 0) >> 24, 0u);        // round picture
    EXPECT_EQ(portrait.At(128, 128) >> 24, 255u);  // with a face in the middle
}

TEST(AdCreatives, FullScreenBannerAndMediumRectangleSizes) {
    ScratchDir dir("ads");
    std::map<std::string, std::pair<int, int>> sizes;
    for (const std::string& f : WriteAdCreatives(dir.Path())) {
        const Png png = ReadPng(dir.Path() / f);
        sizes[f] = {png.width, png.height};
    }
    // Looking up a path that was not written creates the entry {0, 0}, so a missing creative shows
    // up here as a wrong size.
    EXPECT_EQ(sizes["ads/house_fullscreen.png"], std::make_pair(1920, 1080));
    EXPECT_EQ(sizes["ads/house_fullscreen_portrait.png"], std::make_pair(1080, 1920));
    EXPECT_EQ(sizes["ads/house_banner.png"], std::make_pair(640, 100));
    EXPECT_EQ(sizes["ads/house_mrec.png"], std::make_pair(600, 500));
}

}  // namespace
}  // namespace art_test
