// The campaign on a small stage built here: the controller's four passes, the start tap, waits
// and grades, the streak, the second hint once per scene, pause and resume, a late Miss after
// the last beat, and the revive popup's countdown, its hold under the ad and a reward that
// comes too late. Taps go through the real input queue and event system.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_manager.hpp"
#include "app/templates/campaign_templates.hpp"
#include "app/templates/home_templates.hpp"
#include "campaign/campaign_game_controller.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "campaign/campaign_script.hpp"
#include "campaign/campaign_track_button.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "campaign/popup_campaign_revive.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "content/content_database.hpp"
#include "foundation/event_global_manager.hpp"
#include "home/popup_setting.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/settings.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::GameObject;

// Shared stage for the campaign tests. A test marks the hints it wants skipped, calls MakeAlbum,
// then Play, and only then uses Screen, Button or Holder, which read objects those calls create.
// Taps and steps then drive the run, and the outcome is read from the controller, the screen, the
// popups and the traced events.
class CampaignStage : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        app::RegisterHomeTemplates();
        app::RegisterCampaignTemplates();
        // The manager is kept across scene loads because the Campaign scene is loaded right after
        // it is made. The tests reach into its data through gm, so it has to outlive that load.
        GameObject* holder = GameObject::Create("GameManager");
        GameObject::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GameManager>();
        gm->SetEnabled(false);
        platform::SceneManager::LoadScene(static_cast<int>(SceneIndex::Campaign));
        Step();
    }
    // Ad simulation, mediation, the ad manager and the remote config are reached through statics.
    // Without these resets a test that turns ads off or sets ad latencies would change the tests
    // that run after it.
    void TearDown() override {
        UiWorld::TearDown();
        platform::MediationSdk::ResetForTests();
        platform::AdSimSettings::Reset();
        AdManager::ResetForTests();
        RemoteConfigManager::ResetForTests();
    }

    // 120 beats a minute (a beat is 0.5 s) over a 16-beat loop; track i sounds on beat 1.
    void MakeAlbum(std::vector<std::tuple<int, int, int>> entries, int totalBeat = 40,
                   int tracks = 4) {
        // Replaces any former album, so it has to run before Play, which hands *album to the
        // controller. Holder compares track addresses inside this object, so it must not be
        // swapped while a stage is running.
        album = std::make_unique<AlbumConfig>();
        album->albumId = "album_test";
        album->tempo = 120;
        album->totalBeats = 16;
        album->tracks.reserve(static_cast<std::size_t>(tracks));
        for (int i = 0; i < tracks; ++i) {
            TrackConfig& t = album->tracks.emplace_back();
            t.trackId = "track_" + std::to_string(i);
            TrackSound s;
            s.startPoints = {1};
            t.trackSounds.push_back(s);
        }
        // The length of the campaign in total beats, not the loop length set above as totalBeats.
        // With the default 40 the run ends in the third loop, on its beat 8, since 40 - 2 * 16 =
        // 8.
        album->campaignConfig.totalBeat = totalBeat;
        album->campaignConfig.min1StarScore = 1;
        album->campaignConfig.min2StarScore = 200;
        album->campaignConfig.min3StarScore = 300;
        // Each tuple is a track index, a start beat and an end beat. The entries point straight
        // into album->tracks, so no track may be added after this loop: the vector could move its
        // elements and leave the pointers dangling.
        for (auto [track, start, end] : entries)
            album->campaignConfig.trackDatas.push_back(
                {&album->tracks[static_cast<std::size_t>(track)], start, end});
    }

    // Builds the running stage. The metronome and the performers are assigned before Init, and the
    // screen is shown after it, so the controller is complete when the track buttons appear. A
    // smaller performer count lets a test run out of idle performers.
    void Play(int performers = 7) {
        GameObject* stage = GameObject::Create("Stage");
        metronome = stage->AddComponent<Metronome>();
        controller =
            GameObject::Create("CampaignGameController")->AddComponent<CampaignGameController>();
        controller->metronome = metronome;
        // The script test calls Play once per case, and the performers of the case before went
        // with their world, so their pointers are dropped here.
        cast.clear();
        for (int i = 0; i < performers; ++i) {
            GameObject* go = GameObject::Create("Performer", stage->transform());
            // Performers stand 2.4 apart with number 3 at x = 0, so seven of them run from -7.2 to
            // 7.2. No two share an x, which lets a test recognise a performer by position alone.
            go->transform()->SetLocalPosition({(i - 3) * 2.4f, -1, 0});
            auto* p = go->AddComponent<PlayableCharacter>();
            cast.push_back(p);
            controller->characters.emplace_back(p);
        }
        controller->Init(*album);
        CampaignPlayScreen::Show();
        Step();
    }

    CampaignPlayScreen* Screen() { return CampaignPlayScreen::Instance(); }
    CampaignTrackButton* Button(int i) {
        return Screen()->TrackButtons()[static_cast<std::size_t>(i)].get();
    }
    // Finds the first performer whose track is the album's own object, compared by address, and
    // gives its index in cast. Gives -1 when no performer holds the track.
    int Holder(int track) {
        for (std::size_t i = 0; i < cast.size(); ++i)
            if (cast[i]->Track() == &album->tracks[static_cast<std::size_t>(track)])
                return static_cast<int>(i);
        return -1;
    }
    // A tap on button i, pressed now.
    void TapButton(int i) {
        Tap("**/CampaignPlayScreen/**/CampaignTrackButton[" + std::to_string(i) + "]");
    }
    // Steps until the clock has counted `beat` and then `frac` of a beat more of game time, or
    // until the game stops (a Miss, a hint).
    void RunToBeat(int beat, double frac = 0) {
        // A Miss or a hint sets the time scale to 0 and the beat would then never arrive. Checking
        // it in both loops returns control to the test at that moment, and the step limit ends a
        // run whose clock was never started.
        auto running = [] { return platform::Time::timeScale() > 0; };
        for (int i = 0; i < 20000 && running() && metronome->CurrentBeatTotal() < beat; ++i) Step();
        // The fraction is counted from the last tick, and 0.5 is the beat length in seconds at
        // tempo 120. RunToBeat(10, 0.6) therefore stops about 0.3 s after beat 10, on the first
        // frame at or past that time.
        const double end = metronome->LastTickTime() + frac * 0.5;
        for (int i = 0; i < 20000 && running() && platform::Time::time() < end; ++i) Step();
    }
    std::vector<std::string> Grades() {
        std::vector<std::string> out;
        for (const auto& g : Traced("grade")) out.push_back(g.value("grade", ""));
        return out;
    }
    // Marks both hints as already done. Otherwise a hint could hold the game on a beat, and
    // RunToBeat would return there instead of at the beat the test asked for. Call it after SetUp,
    // which creates a new GameManager.
    void SkipHints() {
        gm->data.user.ExecuteTut(TutId::CampaignTut1);
        gm->data.user.ExecuteTut(TutId::CampaignTut2);
    }

    GameManager* gm = nullptr;
    std::unique_ptr<AlbumConfig> album;
    Metronome* metronome = nullptr;
    CampaignGameController* controller = nullptr;
    // Not owned: the performers belong to their game objects. The order is the one given to the
    // controller, so an index here is also the performer's place when the controller looks for an
    // idle one.
    std::vector<PlayableCharacter*> cast;
};

// Runs each script up to one beat and compares who holds which track. The start tap sets the clock
// to the script's smallest start beat, so the first entry is already placed when the run begins.
TEST_F(CampaignStage, TheScriptsPassesSetClearAndSkipAsTheRulesSay) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> entries;
        int performers;
        int atBeat;
        std::vector<int> holders;  // per track, -1: on no performer
    };
    // In the third case track 0 ends on beat 6, the beat on which track 1 starts, and track 1 is
    // expected on performer 1. The performer being freed is thus not yet idle for an entry of the
    // same beat. The last two cases look at one script on beats 19 and 20 to show that the entry
    // comes exactly on 20.
    for (const Case& c : {
             Case{"two entries on one beat go to the first and second idle performers",
                  {{0, 2, 40}, {1, 4, 40}, {2, 4, 40}},
                  7,
                  4,
                  {0, 1, 2, -1}},
             Case{"an entry whose end equals its start is set and never cleared",
                  {{0, 2, 40}, {1, 5, 5}},
                  7,
                  8,
                  {0, 1, -1, -1}},
             Case{"a track entering as another leaves goes to another performer",
                  {{0, 2, 6}, {1, 6, 40}},
                  7,
                  6,
                  {-1, 1, -1, -1}},
             Case{"more entries than idle performers: the extra one is skipped",
                  {{0, 2, 40}, {1, 3, 40}, {2, 3, 40}},
                  2,
                  3,
                  {0, 1, -1, -1}},
             Case{"entries count total beats across cycles",
                  {{0, 2, 40}, {1, 20, 40}},
                  7,
                  19,
                  {0, -1, -1, -1}},
             Case{"entries count total beats across cycles",
                  {{0, 2, 40}, {1, 20, 40}},
                  7,
                  20,
                  {0, 1, -1, -1}},
         }) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once, so each case first takes that world down
        // and builds a new one. SkipHints follows because the new GameManager starts with its own
        // data.
        TearDown();
        SetUp();
        SkipHints();
        MakeAlbum(c.entries);
        Play(c.performers);
        Button(0)->OnClick();  // the start
        // A tenth of a beat, 0.05 s, past the tick, so that the changes belonging to this beat
        // have been made when the holders are read.
        RunToBeat(c.atBeat, 0.1);
        for (std::size_t t = 0; t < c.holders.size(); ++t)
            EXPECT_EQ(Holder(static_cast<int>(t)), c.holders[t]) << "track " << t;
        // Total beat 20 lies in the second loop of 16, so the beat within the loop is 20 - 16 = 4.
        if (c.atBeat >= 20) {
            EXPECT_EQ(metronome->CurrentBeat(), 4);
        }
    }
}

// The clock starts on beat 3, the smallest start in the script, and a wait begins seven beats
// before its due beat. Beat 10 just fits, as 10 - 7 = 3, while beat 9 would need a wait from beat
// 2 and gets none.
TEST_F(CampaignStage, TheStartTapStartsTheClockUngradedAndEarlyEntriesAreNeverWaitedFor) {
    SkipHints();
    MakeAlbum({{0, 3, 40}, {1, 9, 40}, {2, 10, 40}});
    Play();
    EXPECT_EQ(Button(0)->IndicatorText(), "Start");
    TapButton(0);
    Step();
    EXPECT_TRUE(metronome->IsTicking());
    EXPECT_EQ(metronome->CurrentBeatTotal(), 3);
    EXPECT_EQ(Holder(0), 0) << "set in the same tap";
    EXPECT_TRUE(Traced("grade").empty()) << "the start tap is not graded";
    // Beat 9 is six beats after the start: its wait would have begun before the clock.
    EXPECT_FALSE(Button(1)->IsWaiting());
    EXPECT_TRUE(Button(2)->IsWaiting()) << "beat 10 is seven after the start";
    EXPECT_EQ(Button(2)->IndicatorText(), "Wait");
    // Beat 8.6 is 1.4 beats, or 0.7 s, before the due beat 10, and the label has already changed
    // from Wait to Tap.
    RunToBeat(8, 0.6);
    EXPECT_EQ(Button(2)->IndicatorText(), "Tap");
    RunToBeat(11, 0.6);  // no tap: Miss 1.5 beats after the due beat
    EXPECT_EQ(Grades(), std::vector<std::string>{"Miss"});
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_TRUE(Screen()->IsBlocked());
}

// Both entries belong to track 1, so the waits for beats 10 and 11 start on beats 3 and 4 and
// share one button. A tap on beat 11 is a full beat late for the first wait but exact for the
// second, so the Perfect shows which one was graded.
TEST_F(CampaignStage, OverlappingWaitsOnOneButtonAreEndedByOneTapGradedAgainstTheLaterWait) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 10, 40}, {1, 11, 40}});
    Play();
    Button(0)->OnClick();
    RunToBeat(4);  // both waits running, the later one due on beat 11
    EXPECT_TRUE(Button(1)->IsWaiting());
    RunToBeat(11);
    TapButton(1);
    Step(2);
    const auto grades = Traced("grade");
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_EQ(grades[0].value("grade", ""), "Perfect");
    EXPECT_NEAR(grades[0].value("distance", 9.0), 0.0, 0.1);
    EXPECT_FALSE(Button(1)->IsWaiting());
    // Past beats 11.5 and 12.5, where the two waits would have run out. A wait left alive by the
    // tap would have produced a Miss and paused the game by now.
    RunToBeat(14);
    EXPECT_EQ(Traced("grade").size(), 1u) << "no second grade from the earlier wait";
    EXPECT_FALSE(controller->IsPaused());
}

// The entries are eight beats apart and a wait lasts seven before its due beat, so no two waits
// overlap and each tap has one entry to be graded against.
TEST_F(CampaignStage, PerfectsBuildAStreakBonusAndPausingTwiceSendsOnePauseEvent) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}, {2, 17, 40}, {3, 25, 40}, {1, 33, 40}});
    Play();
    int pauses = 0;
    // Listening starts before the run, so the final count of 2 also shows that playing and grading
    // raised no pause event of their own.
    EventGlobalManager::Instance()->OnGamePause.AddListener(this, 9, [&](bool) { ++pauses; });
    Button(0)->OnClick();
    for (auto [track, beat, frac] : {std::tuple{1, 9, 0.0}, {2, 17, 0.1}, {3, 25, -0.2}}) {
        // RunToBeat cannot aim before a tick, so an early tap is reached from the beat before it.
        // For beat 25 and -0.2 it runs to beat 24 plus 0.8, which is 0.1 s early and still
        // Perfect.
        RunToBeat(beat - (frac < 0 ? 1 : 0), frac < 0 ? 1 + frac : frac);
        TapButton(track);
        Step(2);
    }
    RunToBeat(33, 0.8);  // Good
    TapButton(1);
    Step(2);
    std::vector<int> points, streaks;
    for (const auto& g : Traced("grade")) {
        // The default of -1 is no value the run can give, so a trace line without the member shows
        // up as a mismatch.
        points.push_back(g.value("points", -1));
        streaks.push_back(g.value("streak", -1));
    }
    // The point values come from the loaded content instead of being written here, so the
    // expectations follow the score table when it is retuned.
    const AlbumConfigGroup& group = ConfigManager::Instance()->Database()->Albums();
    const int perfect = *group.scoreMap.Find(ScoreType::Perfect);
    const int bonus = group.bonusPerfectStreakScore;
    const int good = *group.scoreMap.Find(ScoreType::Good);
    EXPECT_EQ(points, (std::vector<int>{perfect, perfect + bonus, perfect + 2 * bonus, good}));
    EXPECT_EQ(streaks, (std::vector<int>{1, 2, 3, 0}));
    // The three Perfects earn 0, 1 and 2 bonuses, which makes the 3 * bonus of the total. The Good
    // that ends the streak adds only its own points.
    EXPECT_EQ(Screen()->Score(), 3 * perfect + 3 * bonus + good);

    controller->Pause();
    controller->Pause();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    controller->Unpause();
    controller->Unpause();
    EXPECT_EQ(pauses, 2) << "one per change";
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The listener holds a reference to the local pauses, so it has to go before the test returns.
    // The pair of this and 9 is the one it was added with.
    EventGlobalManager::Instance()->OnGamePause.RemoveListener(this, 9);
}

// Only the first hint is marked as done, which leaves the second free to appear on beat 9, the
// first beat the player is waited for.
TEST_F(CampaignStage, TheSecondHintStopsOnTheDueBeatOncePerSceneAndItsTapGradesPerfect) {
    gm->data.user.ExecuteTut(TutId::CampaignTut1);
    MakeAlbum({{0, 1, 40}, {1, 9, 40}, {2, 17, 40}, {1, 25, 40}});
    Play();
    Button(0)->OnClick();
    RunToBeat(9, 0.05);
    EXPECT_TRUE(controller->IsPaused()) << "the hint holds the game on the beat";
    EXPECT_TRUE(controller->ShownTut2());
    // One second would be two beats, more than the 1.5 beats after which a wait runs out. The hint
    // has stopped game time, so the tap is still graded as if made on the beat.
    RunFor(1.0);  // the player takes their time
    TapButton(1);
    Step(2);
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_EQ(Grades(), std::vector<std::string>{"Perfect"});
    // A Miss and a revive; the hint does not come back in this scene.
    RunToBeat(18, 0.6);
    EXPECT_EQ(Grades().back(), "Miss");
    // The revive popup opens a moment after the Miss and not in the same frame, so the test runs
    // past that delay before looking for it.
    RunFor(1.1);
    ASSERT_TRUE(PopupCampaignRevive::Instance);
    // With rewarded ads switched off the continue is granted at once.
    RemoteConfigManager::Instance()->shouldShowAds = false;
    PopupCampaignRevive::Instance->Continue();
    Step();
    EXPECT_FALSE(controller->IsPaused());
    RunToBeat(25, 0.05);
    EXPECT_FALSE(controller->IsPaused()) << "once per scene";
    EXPECT_FALSE(gm->data.user.IsTutExecuted(TutId::CampaignTut2)) << "only a win marks it";
}

// The run is won on beat 11 while the wait for beat 12 is still open. That wait runs out on beat
// 13.5, after the result is settled, and its Miss may be recorded but must neither offer a revive
// nor report a second result.
TEST_F(CampaignStage, AMissAfterTheLastBeatIsScoredButOpensNoReviveNorASecondResult) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 12, 40}}, 11);  // the wait for beat 12 outlives the last beat
    Play();
    Button(0)->OnClick();
    RunToBeat(11);
    EXPECT_TRUE(Screen()->IsComplete());
    // Three seconds are six beats, well past beat 13.5, so the late Miss has certainly had its
    // chance to happen.
    RunFor(3.0);
    EXPECT_EQ(Grades(), std::vector<std::string>{"Miss"});
    EXPECT_FALSE(PopupCampaignRevive::Instance);
    EXPECT_EQ(Traced("campaign_result").size(), 1u);
    // The only grade of the run is a Miss, yet the result is a win: reaching the last beat decided
    // it before the Miss came.
    EXPECT_TRUE(Traced("campaign_result")[0].value("won", false));
    ASSERT_TRUE(PopupCampaignComplete::Instance);
    PopupCampaignComplete::Instance->Home();  // and the time scale is 1 again
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(CampaignStage, TheReviveCountdownRunsOnRealTimeAndALateRewardRevivesNothing) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}, {2, 30, 40}});
    Play();
    Button(0)->OnClick();
    RunToBeat(10, 0.6);  // Miss by time out
    RunFor(1.05);
    ASSERT_TRUE(PopupCampaignRevive::Instance);
    // Taken as a plain pointer because Instance becomes empty when the popup closes, and the late
    // reward below is delivered to this same popup.
    PopupCampaignRevive* revive = PopupCampaignRevive::Instance.get();
    std::vector<std::string> shown;
    // The Miss has stopped game time, so a countdown that moves here runs on real time. Only
    // changes of the text are noted, which gives one entry per number shown. The popup closes
    // without ever showing 0, and the frame limit ends the loop if it never closes.
    for (int i = 0; i < 400 && PopupCampaignRevive::Instance; ++i) {
        const std::string text =
            Find("**/PopupCampaignRevive/**/CountdownText")->GetComponent<platform::Text>()->text;
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    ASSERT_TRUE(PopupCampaignComplete::Instance) << "the lost result";
    EXPECT_FALSE(Traced("campaign_result")[0].value("won", true));
    // A reward arriving now (the ad closed late) must not bring the lost run back.
    revive->Continue();
    Step();
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_TRUE(Screen()->IsBlocked());
}

// Opening the settings pauses the game and closing them resumes it. Both Close calls come in one
// frame, before the first has had time to finish, and the trace must still hold a single close.
TEST_F(CampaignStage, ASecondTapOnAClosingPopupsCloseButtonClosesItOnce) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}});
    Play();
    Screen()->ShowSetting();
    Step();
    ASSERT_TRUE(controller->IsPaused());
    UIPanel* setting = Gui()->GetPanel(UiPanelType::PopupSetting);
    ASSERT_NE(setting, nullptr);
    setting->Close();
    setting->Close();
    int closes = 0;
    for (const auto& line : Traced("panel_close"))
        closes += line.value("panel", "") == "PopupSetting";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(controller->IsPaused());
}

TEST_F(CampaignStage, TheSettingsTimingOffsetIsClampedSavedAndMovesTheDueMomentLater) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}});
    Play();
    Screen()->ShowSetting();
    Step();
    auto* setting = dynamic_cast<PopupSetting*>(Gui()->GetPanel(UiPanelType::PopupSetting));
    ASSERT_NE(setting, nullptr);
    // Forty steps up would pass the limit, so the value stops at 300. Twenty steps down then give
    // 100, which makes a step 10 ms. Had the steps beyond the limit been remembered, 400 - 200
    // would leave 200 instead.
    for (int i = 0; i < 40; ++i) setting->ChangeTimingOffset(PopupSetting::kTimingOffsetStepMs);
    EXPECT_EQ(gm->data.setting.timingOffsetMs, 300);
    for (int i = 0; i < 20; ++i) setting->ChangeTimingOffset(-PopupSetting::kTimingOffsetStepMs);
    EXPECT_EQ(gm->data.setting.timingOffsetMs, 100);
    EXPECT_EQ(setting->timingOffsetText->text, "+100 ms");
    // The open settings hold the game paused, so they are closed before the start tap.
    setting->Close();
    Step();
    Button(0)->OnClick();
    RunToBeat(9);  // pressed on the beat's grid moment: 100 ms (0.2 beat) early for this player
    TapButton(1);
    Step(2);
    const auto grades = Traced("grade");
    ASSERT_EQ(grades.size(), 1u);
    // The distance is in beats: the offset puts the due moment 0.1 s after the tick, and a tap on
    // the tick is 0.1 / 0.5 = 0.2 beat too early. That is still within Perfect.
    EXPECT_NEAR(grades[0].value("distance", 9.0), -0.2, 0.04);
    EXPECT_EQ(grades[0].value("grade", ""), "Perfect");
}

// The rewarded ad's show holds the countdown; closed without its reward the countdown goes on
// from where it stood and the run ends as lost.
TEST_F(CampaignStage, TheReviveCountdownHoldsWhileTheAdIsOnScreenAndGoesOnWhenItClosesUnpaid) {
    platform::Settings::Merge({{"ads", {{"max", {{"sdkKey", "test-sdk-key"}}}}}});
    gm->gameSetting.interId = "test-interstitial";
    gm->gameSetting.rewardId = "test-rewarded";
    gm->gameSetting.bannerId = "test-banner";
    std::string error;
    // A reward after 30 s with no automatic close keeps the ad up, unpaid, until the test closes
    // it, and no close delay stands in the way. The other ad kinds get no fill, so only the
    // rewarded ad can come up.
    ASSERT_TRUE(platform::AdSimSettings::Apply({{"latencyMs", 0},
                                                {"initLatencyMs", 0},
                                                {"rewardSeconds", 30},
                                                {"closeDelay", 0},
                                                {"autoClose", false},
                                                {"interstitial", {{"fill", 0}}},
                                                {"appOpen", {{"fill", 0}}},
                                                {"networkAppOpen", {{"fill", 0}}}},
                                               &error))
        << error;
    // The ids and simulation settings above have to be in place before Init. The loop then waits
    // for the ad to load, for at most 120 frames.
    AdManager::Instance()->Init();
    for (int i = 0; i < 120 && !AdManager::Instance()->IsRewardAdReady(); ++i) Step();
    ASSERT_TRUE(AdManager::Instance()->IsRewardAdReady());

    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}, {2, 30, 40}});
    Play();
    Button(0)->OnClick();
    RunToBeat(10, 0.6);  // Miss by time out
    RunFor(1.05);
    ASSERT_TRUE(PopupCampaignRevive::Instance);
    PopupCampaignRevive* revive = PopupCampaignRevive::Instance.get();
    // Lets part of the countdown pass first, so that going on from where it stood can be told
    // apart from starting again at the full time.
    RunFor(1.0);
    const double before = revive->Remaining();
    Tap("**/PopupCampaignRevive/**/ContinueButton");
    ASSERT_TRUE(revive->IsHeld()) << "the ad is on screen";
    RunFor(8.0);  // longer than the whole countdown
    ASSERT_TRUE(PopupCampaignRevive::Instance) << "held";
    EXPECT_NEAR(revive->Remaining(), before, 0.1);
    ASSERT_NE(platform::HouseAdView::Current(), nullptr);
    platform::HouseAdView::Current()->PressClose();  // gives up before the reward
    Step(2);
    EXPECT_FALSE(revive->IsHeld());
    // Enough for what was left but, with a second already used up, not for a whole new countdown.
    // A popup that had restarted would still be open here.
    RunFor(before + 0.3);
    EXPECT_FALSE(PopupCampaignRevive::Instance);
    ASSERT_EQ(Traced("campaign_result").size(), 1u);
    EXPECT_FALSE(Traced("campaign_result")[0].value("won", true));
    EXPECT_TRUE(controller->IsPaused()) << "no revive came";
}

// The way-on hook runs on the first way-on tap of a won result, with the leaderboard points;
// the popup goes on only when the hook lets it, and asks once.
TEST_F(CampaignStage, AWonResultAsksTheWayOnHookOnceWithItsLeaderboardPoints) {
    SkipHints();
    MakeAlbum({{0, 1, 40}, {1, 9, 40}}, 12);
    Play();
    // Until the hook is called points stays at -1, which is how the test sees below that opening
    // the result alone does not ask it.
    int asked = 0, points = -1;
    std::function<void()> goOn;
    std::vector<platform::Vec3> keys;
    EventGlobalManager::Instance()->OnCollectKey.AddListener(
        this, 11, [&](platform::Vec3 at) { keys.push_back(at); });
    // The hook is static and refers to locals of this test, so it is cleared at the end. It keeps
    // the continuation instead of calling it, which stands for a leaderboard that is still open.
    PopupCampaignComplete::SetWayOnHook([&](int p, std::function<void()> next) {
        ++asked;
        points = p;
        goOn = std::move(next);
    });
    Button(0)->OnClick();
    RunToBeat(9);
    TapButton(1);
    Step(2);
    RunToBeat(12);
    RunFor(1.2);
    ASSERT_TRUE(PopupCampaignComplete::Instance);
    PopupCampaignComplete* result = PopupCampaignComplete::Instance.get();
    EXPECT_TRUE(result->IsWon());
    // The key of the win flies from the performer of the script's last entry (track 1).
    ASSERT_EQ(keys.size(), 1u);
    ASSERT_GE(Holder(1), 0);
    // Performers differ in x, so this one coordinate identifies the sender. Track 1 ends on beat
    // 40, after the run's last beat 12, and is therefore still held when the result is up.
    EXPECT_FLOAT_EQ(keys[0].x,
                    cast[static_cast<std::size_t>(Holder(1))]->transform()->position().x);
    EventGlobalManager::Instance()->OnCollectKey.RemoveListener(this, 11);
    const AlbumConfigGroup& group = ConfigManager::Instance()->Database()->Albums();
    EXPECT_EQ(points, -1);
    // Home asks the hook and leaves the popup waiting for the answer. Replay comes before that
    // answer and must not ask again, so asked stays at 1.
    result->Home();
    result->Replay();  // a second tap while the board is up
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(points, CampaignLeaderboardPoints(
                          result->StarCount(), result->RunScore(),
                          CampaignScript::PerfectScore(album->campaignConfig, group)));
    EXPECT_GT(points, 0);
    EXPECT_TRUE(Gui()->IsOpen(UiPanelType::PopupCampaignComplete)) << "waits for the board";
    ASSERT_TRUE(goOn);
    // Only now does the way on chosen by the first tap continue, and the popup closes.
    goOn();
    Step();
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupCampaignComplete));
    PopupCampaignComplete::SetWayOnHook({});
}

}  // namespace
}  // namespace lt::testing
