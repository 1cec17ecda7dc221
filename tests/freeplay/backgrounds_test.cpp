// Stage backgrounds: the special background of the first performer (in stage order) whose track
// carries one replaces the normal background; the cycling pictures change with every loop.
#include <gtest/gtest.h>

#include "free_play_world.hpp"
#include "freeplay/background_fade.hpp"
#include "freeplay/special_background_controller.hpp"
#include "music/playable_character.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas_group.hpp"

namespace lt::testing {
namespace {

// Specials are written into the album before Play, because the backgrounds already exist when Play
// returns.
class BackgroundsTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        SkipHints();
        album = MakeAlbum();
    }
    // Tells two hidden states apart: 0 is a background that was built but is faded out, -1 is a
    // type that was never built.
    float Alpha(BackgroundType type) const {
        platform::CanvasGroup* group = specialBackground->Background(type);
        return group ? group->alpha : -1;
    }
    // Has to outlive the running stage, since tracks are held by address.
    std::unique_ptr<AlbumConfig> album;
};

TEST_F(BackgroundsTest, AnAlbumWithoutSpecialBackgroundsBuildsNoneAndKeepsTheNormalOne) {
    Play(*album);
    Performer(0)->SetTrack(album->tracks[0]);
    RunGameTime(1);
    EXPECT_EQ(specialBackground->BackgroundCount(), 0u);
    EXPECT_EQ(specialBackground->transform()->childCount(), 0);
    EXPECT_EQ(normalBackground->alpha, 1.0f);
}

TEST_F(BackgroundsTest, OneBackgroundIsBuiltPerTypeAnAlbumUses) {
    album->tracks[1].specialBackground = BackgroundType::Disco;
    album->tracks[3].specialBackground = BackgroundType::Disco;
    album->tracks[5].specialBackground = BackgroundType::Horror;
    Play(*album);
    // Three special tracks give two backgrounds, because the two Disco tracks share one.
    EXPECT_EQ(specialBackground->BackgroundCount(), 2u);
    EXPECT_EQ(Alpha(BackgroundType::Disco), 0.0f);
    EXPECT_EQ(Alpha(BackgroundType::Horror), 0.0f);
    EXPECT_EQ(Alpha(BackgroundType::Christmas), -1.0f);
}

TEST_F(BackgroundsTest,
       ASpecialTrackFadesItsBackgroundInWithinHalfASecondAndClearingBringsTheNormalOneBack) {
    album->tracks[1].specialBackground = BackgroundType::Disco;
    Play(*album);
    Performer(0)->SetTrack(album->tracks[1]);
    // Halfway through the half-second fade, so the alpha must lie strictly between its ends.
    RunGameTime(0.25);
    EXPECT_GT(Alpha(BackgroundType::Disco), 0.0f);
    EXPECT_LT(Alpha(BackgroundType::Disco), 1.0f);
    // 0.55 s in total: the 0.05 s beyond the fade leaves room for whole frames.
    RunGameTime(0.3);
    EXPECT_EQ(Alpha(BackgroundType::Disco), 1.0f);
    EXPECT_EQ(normalBackground->alpha, 0.0f);

    Performer(0)->ClearTrack(true);
    RunGameTime(0.55);
    EXPECT_EQ(Alpha(BackgroundType::Disco), 0.0f);
    EXPECT_EQ(normalBackground->alpha, 1.0f);
}

TEST_F(BackgroundsTest, TheEarlierPerformerWinsAndClearingItSwitchesToTheOthersType) {
    album->tracks[1].specialBackground = BackgroundType::Disco;
    album->tracks[2].specialBackground = BackgroundType::Horror;
    Play(*album);
    // The later performer gets its track first, so Disco can only win by stage order and not by
    // order of assignment.
    Performer(4)->SetTrack(album->tracks[2]);
    Performer(1)->SetTrack(album->tracks[1]);
    RunGameTime(0.6);
    EXPECT_EQ(Alpha(BackgroundType::Disco), 1.0f);
    EXPECT_EQ(Alpha(BackgroundType::Horror), 0.0f);

    Performer(1)->ClearTrack(true);
    RunGameTime(0.6);
    EXPECT_EQ(Alpha(BackgroundType::Disco), 0.0f);
    EXPECT_EQ(Alpha(BackgroundType::Horror), 1.0f);
    // The normal background stays hidden, as one special hands over directly to another.
    EXPECT_EQ(normalBackground->alpha, 0.0f);
}

TEST_F(BackgroundsTest, FadesStandStillWhilePaused) {
    album->tracks[1].specialBackground = BackgroundType::Disco;
    Play(*album);
    Performer(0)->SetTrack(album->tracks[1]);
    RunGameTime(0.2);
    // From here the test steps with RunFor: RunGameTime waits for the game clock, which a time
    // scale of 0 stops, so it would not return.
    platform::Time::SetTimeScale(0);
    const float alpha = Alpha(BackgroundType::Disco);
    RunFor(1);
    EXPECT_EQ(Alpha(BackgroundType::Disco), alpha);
}

TEST_F(BackgroundsTest, TheCyclingPictureChangesAtTheStartOfEveryLoopAndWrapsAround) {
    Play(*album);
    // An ASSERT, because the lines below index both pictures.
    ASSERT_EQ(backgroundFade->bgs.size(), 2u);
    EXPECT_EQ(backgroundFade->bgs[0]->alpha, 1.0f);
    EXPECT_EQ(backgroundFade->bgs[1]->alpha, 0.0f);
    Performer(0)->SetTrack(album->tracks[0]);  // beat 1 of a 16-beat loop at 0.5 s a beat
    // A loop lasts 16 x 0.5 = 8 s, so 7.9 s is still inside the first one.
    RunGameTime(7.9);
    EXPECT_EQ(backgroundFade->CurrentBgIndex(), 0);
    // 8.6 s in total: the second loop began at 8 s, which leaves 0.6 s for the fade to finish.
    RunGameTime(0.7);  // beat 1 of cycle 2, then the fade
    EXPECT_EQ(backgroundFade->CurrentBgIndex(), 1);
    EXPECT_EQ(backgroundFade->bgs[0]->alpha, 0.0f);
    EXPECT_EQ(backgroundFade->bgs[1]->alpha, 1.0f);
    // 16.6 s in total, in the third loop: with two pictures the index goes 0, 1 and back to 0.
    RunGameTime(8);
    EXPECT_EQ(backgroundFade->CurrentBgIndex(), 0);
    EXPECT_EQ(backgroundFade->bgs[0]->alpha, 1.0f);
}

}  // namespace
}  // namespace lt::testing
