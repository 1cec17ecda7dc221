// Track buttons: a drag puts the track on the performer under the dragged icon (replacing what it
// played), a short press gives it to the first idle performer, and locked tracks cost an ad.
#include "freeplay/track_button.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "free_play_world.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/play_screen.hpp"
#include "music/playable_character.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/image.hpp"

namespace lt::testing {
namespace {

class TrackButtonTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        SkipHints();
        album = MakeAlbum();
    }
    const TrackConfig* Held(int performer) const { return Performer(performer)->Track(); }
    const TrackConfig* Track(int i) const { return &album->tracks[static_cast<std::size_t>(i)]; }
    bool Shown(platform::Component* c) const { return c && c->gameObject()->activeSelf(); }
    std::unique_ptr<AlbumConfig> album;
};

TEST_F(TrackButtonTest, ThePlayScreenHasOneFreeButtonPerTrackInTrackOrder) {
    Play(*album);
    ASSERT_EQ(Screen()->TrackButtons().size(), album->tracks.size());
    for (std::size_t i = 0; i < album->tracks.size(); ++i) {
        TrackButton* b = Button(static_cast<int>(i));
        EXPECT_EQ(b->Track(), Track(static_cast<int>(i)));
        EXPECT_FALSE(b->IsAssigned());
        EXPECT_TRUE(Shown(b->iconOn.get()));
        EXPECT_FALSE(Shown(b->iconOff.get()));
        EXPECT_FALSE(b->lockIcon->activeSelf());
        EXPECT_EQ(b->gameObject()->name(), "TrackButton");
    }
}

TEST_F(TrackButtonTest, DroppingOnAPerformerSetsTheTrackThere) {
    Play(*album);
    DragTrackTo(3, 5);
    EXPECT_EQ(Held(5), Track(3));
    for (int i = 0; i < 7; ++i) {
        if (i != 5) {
            EXPECT_FALSE(Held(i)) << i;
        }
    }
    TrackButton* b = Button(3);
    EXPECT_TRUE(b->IsAssigned());
    EXPECT_FALSE(b->dragItem->canDrag);
    EXPECT_FALSE(Shown(b->iconOn.get()));
    EXPECT_TRUE(Shown(b->iconOff.get()));
    // The icon is back in its button, and the drop target is no longer lit.
    EXPECT_EQ(b->dragItem->transform()->parent(), b->transform());
    EXPECT_EQ(b->dragItem->transform()->localPosition(), (platform::Vec3{0, 0, 0}));
    EXPECT_FALSE(Performer(5)->highlight->activeSelf());
}

TEST_F(TrackButtonTest, ThePerformerUnderTheDraggedIconIsLitAndGoesDarkWhenLeft) {
    Play(*album);
    platform::Vec2 from = IconCentre(0);
    PointerDown(from);
    PointerMove(from + platform::Vec2{0, 40});
    PointerMove(PointerOverPerformer(0, 2));
    EXPECT_TRUE(Performer(2)->highlight->activeSelf());
    EXPECT_EQ(Button(0)->CurrentCharacter(), Performer(2));
    // The icon is drawn over the whole screen while in the air.
    EXPECT_NE(Button(0)->dragItem->transform()->parent(), Button(0)->transform());

    PointerMove(PointerOverPerformer(0, 3));
    EXPECT_FALSE(Performer(2)->highlight->activeSelf());
    EXPECT_TRUE(Performer(3)->highlight->activeSelf());
    PointerUp(PointerOverPerformer(0, 3));
    EXPECT_EQ(Held(3), Track(0));
    EXPECT_FALSE(Held(2));
}

TEST_F(TrackButtonTest, ReleasingOutsideEveryPerformerPutsTheIconBackWithNothingSet) {
    Play(*album);
    platform::Vec3 home = Button(1)->dragItem->transform()->position();
    DragTrack(1, IconCentre(1) + platform::Vec2{300, 120});
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Held(i));
    EXPECT_FALSE(Button(1)->IsAssigned());
    EXPECT_EQ(Button(1)->dragItem->transform()->position(), home);
}

TEST_F(TrackButtonTest, DroppingOnAPlayingPerformerReplacesItsTrackAndFreesTheOtherButton) {
    Play(*album);
    DragTrackTo(0, 4);
    DragTrackTo(1, 4);
    EXPECT_EQ(Held(4), Track(1));
    EXPECT_FALSE(Button(0)->IsAssigned());
    EXPECT_TRUE(Button(0)->dragItem->canDrag);
    EXPECT_TRUE(Button(1)->IsAssigned());
    // The freed track can go elsewhere, and clearing its new performer frees it once more.
    DragTrackTo(0, 6);
    EXPECT_EQ(Held(6), Track(0));
    Performer(6)->ClearTrack(true);
    EXPECT_FALSE(Button(0)->IsAssigned());
    EXPECT_TRUE(Button(1)->IsAssigned());
}

TEST_F(TrackButtonTest, AShortPressIsATapThatGoesToTheFirstIdlePerformer) {
    Play(*album);
    Performer(0)->SetTrack(*Track(8));
    PressTrack(2, 0.1);
    EXPECT_EQ(Held(1), Track(2));
    EXPECT_TRUE(Button(2)->IsAssigned());
    // A tap on an assigned track does nothing.
    PressTrack(2, 0.1);
    EXPECT_FALSE(Held(2));
}

TEST_F(TrackButtonTest, APressOfAtLeastTheThresholdIsNeitherATapNorADrop) {
    Play(*album);
    PressTrack(2, DragableItem::ClickThreshold + 0.05);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Held(i));
    EXPECT_FALSE(Button(2)->IsAssigned());
}

TEST_F(TrackButtonTest, ATapWithNoIdlePerformerPlacesNothingButShakesTheIconAndSoundsFull) {
    EnableSounds();
    Play(*album, 3);
    for (int i = 0; i < 3; ++i) PressTrack(i);
    ASSERT_EQ(Held(2), Track(2));
    const std::size_t soundsBefore = SoundsStarted().size();
    PressTrack(5);
    EXPECT_FALSE(Button(5)->IsAssigned());
    EXPECT_EQ(Held(0), Track(0));
    EXPECT_EQ(Held(1), Track(1));
    EXPECT_EQ(Held(2), Track(2));
    // Heard: the soft "full" sound, once.
    const std::vector<std::string> sounds = SoundsStarted();
    ASSERT_GT(sounds.size(), soundsBefore);
    EXPECT_EQ(std::count(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end(),
                         TrackButton::kFullSound),
              1);
    // Seen: the icon moves side to side and comes back to its place.
    platform::Transform* icon = Button(5)->dragItem->transform();
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        widest = std::max(widest, std::abs(icon->localPosition().x));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_FLOAT_EQ(icon->localPosition().x, 0.0f);
}

TEST_F(TrackButtonTest, ALockedTrackTappedAndWatchedIsUnlockedButNotPlaced) {
    album->tracks[4].isLocked = true;
    Play(*album);
    LoadAds();
    TrackButton* b = Button(4);
    ASSERT_TRUE(b->IsLocked());
    EXPECT_TRUE(b->lockIcon->activeSelf());
    PressTrack(4);
    EXPECT_EQ(AdLines("UnlockTrack").size(), 1u);
    RunFor(1);  // the ad plays, rewards and closes
    ASSERT_EQ(AdLines("UnlockTrack", "rewarded").size(), 1u);
    EXPECT_FALSE(b->IsLocked());
    EXPECT_FALSE(b->lockIcon->activeSelf());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Held(i));
    // Unlocked, a tap places it.
    PressTrack(4);
    EXPECT_EQ(Held(0), Track(4));
}

TEST_F(TrackButtonTest, ALockedTrackDroppedAndWatchedIsUnlockedAndPlaced) {
    album->tracks[4].isLocked = true;
    Play(*album);
    LoadAds();
    DragTrackTo(4, 2);
    EXPECT_EQ(AdLines("UnlockTrack").size(), 1u);
    EXPECT_FALSE(Held(2));
    EXPECT_TRUE(Performer(2)->highlight->activeSelf());  // lit while the ad runs
    RunFor(1);
    EXPECT_EQ(Held(2), Track(4));
    EXPECT_FALSE(Button(4)->IsLocked());
    EXPECT_TRUE(Button(4)->IsAssigned());
    EXPECT_FALSE(Performer(2)->highlight->activeSelf());
}

TEST_F(TrackButtonTest, ALockedTrackDroppedAndClosedBeforeItsRewardLeavesThePerformerDark) {
    album->tracks[4].isLocked = true;
    Play(*album);
    LoadAds();
    std::string error;
    // An ad that rewards only after a long watch.
    ASSERT_TRUE(
        platform::AdSimSettings::Apply({{"rewardSeconds", 30}, {"autoClose", false}}, &error))
        << error;
    DragTrackTo(4, 2);
    ASSERT_EQ(AdLines("UnlockTrack").size(), 1u);
    RunFor(0.3);
    ASSERT_TRUE(Performer(2)->highlight->activeSelf());  // lit while the ad runs
    ASSERT_TRUE(platform::HouseAdView::Current());
    platform::HouseAdView::Current()->Close();  // the player leaves it early
    RunFor(0.5);
    EXPECT_EQ(AdLines("UnlockTrack", "closed").size(), 1u);
    EXPECT_FALSE(Performer(2)->highlight->activeSelf());
    EXPECT_FALSE(Held(2));
    EXPECT_TRUE(Button(4)->IsLocked());
}

TEST_F(TrackButtonTest,
       ALockedTrackWithoutAnAdStaysLockedLeavesNoPerformerLitAndALaterPressDropsNothing) {
    album->tracks[4].isLocked = true;
    Play(*album);  // the ad backend never started: no rewarded ad
    DragTrackTo(4, 2);
    EXPECT_EQ(AdLines("UnlockTrack", "refused").size(), 1u);
    EXPECT_TRUE(Button(4)->IsLocked());
    EXPECT_FALSE(Held(2));
    EXPECT_FALSE(Performer(2)->highlight->activeSelf());

    // Once an ad could be had, a long press that never moves is still no drop on that performer.
    LoadAds();
    PressTrack(4, DragableItem::ClickThreshold + 0.1);
    RunFor(1);
    EXPECT_EQ(AdLines("UnlockTrack").size(), 1u);
    EXPECT_FALSE(Held(2));
    EXPECT_TRUE(Button(4)->IsLocked());
}

}  // namespace
}  // namespace lt::testing
