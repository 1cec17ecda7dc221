/*
 * Plays an album's script: on each beat the entries' start and end beats are compared with the
 * clock's running total, tracks are handed to or taken from performers, and the beat is then
 * passed on to them. Pausing freezes the global time scale and tells listeners through the event
 * hub. The hints and the ad routine share a single pause flag, not a count, so one Unpause resumes
 * the game whoever paused it. Init must run before the clock starts, since without an album a tick
 * does nothing.
 */
#include "campaign/campaign_game_controller.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "campaign/campaign_track_button.hpp"
#include "content/album_config.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/track_scheduler.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt {

namespace {
// Lifts a hint's arrow one world unit above the button it points at.
const platform::Vec3 kUp{0, 1, 0};

TutorialController* Overlay() {
    GUIManager* gui = GUIManager::Exists() ? GUIManager::Instance() : nullptr;
    return gui ? gui->TutController() : nullptr;
}

// Null when the play screen is gone or has no button for the track; the performers then carry on
// and only the button's look is left alone.
CampaignTrackButton* ButtonOf(const TrackConfig& track) {
    CampaignPlayScreen* screen = CampaignPlayScreen::Instance();
    return screen ? screen->FindButton(track) : nullptr;
}
}  // namespace

// Keeps a pointer to the album, not a copy, so the configuration must outlive its use here.
void CampaignGameController::Init(const AlbumConfig& albumCfg) {
    _album = &albumCfg;
    if (metronome) {
        metronome->Init(&albumCfg);
        // Added before the play screen adds its own: on every beat the script runs first.
        metronome->onTick.AddListener(this, &CampaignGameController::OnMetronomeTick);
    }
    if (initBackground) initBackground(metronome.get());
    _isShowingTut = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // An empty slot is skipped but still counts in the index, so the performers after it keep
        // their stage positions.
        PlayableCharacter* character = characters[i].get();
        if (!character) continue;
        character->JoinStage(metronome, static_cast<int>(i), albumCfg);
        // The campaign does not listen to its performers: the script alone moves the tracks.
        character->Init();
    }
    StartCoroutine(ShowInterWhenAvailable());
}

void CampaignGameController::OnDestroy() {
    // The hint's delayed call runs in real time, so it could still come due while the scene is
    // being left.
    platform::TweenManager::KillById(platform::TweenId(kTut1CallId));
    // Leaving the scene paused (a lost result, the settings' home button) must not leave the
    // next scene frozen.
    if (_isPaused) platform::Time::SetTimeScale(1);
}

void CampaignGameController::OnMetronomeTick(int beat) {
    if (!_album || !metronome) return;
    // The script is matched against the running total; `beat` itself is only handed on to the
    // performers.
    const int total = metronome->CurrentBeatTotal();
    const auto& entries = _album->campaignConfig.trackDatas;

    // 1. Performers whose track leaves now; cleared only after the entering tracks are set, so
    // a performer leaving on this beat is not taken as idle.
    std::vector<PlayableCharacter*> leaving;
    // Example: A ends and B starts on beat 32. With a free performer, B goes there and A is
    // cleared afterwards. With a full stage B is skipped, because A's performer is not idle until
    // pass 3.
    for (const CampaignTrackData& entry : entries) {
        if (entry.endBeat != total) continue;
        for (const auto& c : characters)
            if (c && c->Track() == entry.track) {
                leaving.push_back(c.get());
                break;
            }
    }
    // 2. Entering tracks go to the first idle performer each.
    for (const CampaignTrackData& entry : entries) {
        if (entry.startBeat != total || !entry.track) continue;
        PlayableCharacter* idle = nullptr;
        for (const auto& c : characters)
            if (c && c->GetState() == CharacterState::Idle) {
                idle = c.get();
                break;
            }
        if (!idle) continue;  // a full stage skips the entry
        OnSetTrack(*entry.track);
        idle->SetTrack(*entry.track);
        // A performer collected in pass 1 that has just received a new track must not have it
        // cleared in pass 3.
        std::erase(leaving, idle);
    }
    // 3. Then the leaving ones, with their leave animation.
    for (PlayableCharacter* c : leaving) {
        // The track is read before ClearTrack, because the button is looked up by it.
        if (const TrackConfig* track = c->Track()) OnClearTrack(*track);
        c->ClearTrack(true);
    }
    // 4. The beat, so a track set in pass 2 already sounds if this beat is one of its starts.
    for (const auto& c : characters)
        if (c) c->OnMetronomeTick(beat);
}

void CampaignGameController::OnSetTrack(const TrackConfig& track) {
    if (CampaignTrackButton* button = ButtonOf(track)) button->SetAssigned(true);
}

void CampaignGameController::OnClearTrack(const TrackConfig& track) {
    if (CampaignTrackButton* button = ButtonOf(track)) button->SetAssigned(false);
}

void CampaignGameController::StartMetronome(int startBeat) {
    // A second start while the clock ticks is ignored, so it cannot throw the script back to its
    // first beat.
    if (metronome && !metronome->IsTicking()) metronome->StartTicking(startBeat);
}

// With the time scale at 0, a timer that must still fire during a pause has to run in real time.
void CampaignGameController::Pause() {
    if (_isPaused) return;
    _isPaused = true;
    platform::Time::SetTimeScale(0);
    platform::Trace::Emit("pause", {{"paused", true}});
    if (auto* hub = Evm()) hub->OnGamePause.Dispatch(true);
}

void CampaignGameController::Unpause() {
    if (!_isPaused) return;
    _isPaused = false;
    platform::Time::SetTimeScale(1);
    platform::Trace::Emit("pause", {{"paused", false}});
    if (auto* hub = Evm()) hub->OnGamePause.Dispatch(false);
}

// Arms the first hint unless the player has already had it. The showing flag goes up at once, not
// when the overlay appears, so the ad routine also stays quiet during the two seconds of delay.
void CampaignGameController::TryExecuteTut1(CampaignTrackButton* startButton) {
    GameManager* gm = Gm();
    if (!startButton || !gm || gm->data.user.IsTutExecuted(TutId::CampaignTut1)) return;
    _isShowingTut = true;
    platform::Ref<CampaignTrackButton> button(startButton);
    platform::TweenManager::DelayedCall(
        kTut1Delay,
        [button] {
            // The button or the whole scene may have gone during the delay; the reference then
            // tests as null.
            if (!HasInstance() || !button) return;
            TutorialController* overlay = Overlay();
            if (!overlay) return;
            const std::vector<platform::Vec3> arrows{button->transform()->position() + kUp};
            const std::vector<platform::Canvas*> canvases{button->Canvas()};
            overlay->ShowTutorial(arrows, kTut1Text, nullptr, &canvases);
        },
        true)
        .SetId(platform::TweenId(kTut1CallId))
        .SetLink(LifeToken());
    platform::Ref<CampaignGameController> self(this);
    // A tap within the delay cancels the pending call, so the hint cannot pop up after the
    // campaign has started. A later tap hides the overlay instead.
    startButton->onClick.AddListenerOnce(this, 1, [self] {
        platform::TweenManager::KillById(platform::TweenId(kTut1CallId));
        if (TutorialController* overlay = Overlay()) overlay->HideTutorial();
        if (self) self->_isShowingTut = false;
    });
}

// Besides the saved flag, _shownTut2 limits this hint to once per controller, so later calls
// return before they pause the game. The pause lasts until the button is tapped, even when there
// is no overlay to draw the hint.
void CampaignGameController::TryExecuteTut2(CampaignTrackButton* trackButton) {
    GameManager* gm = Gm();
    if (!trackButton || !gm || gm->data.user.IsTutExecuted(TutId::CampaignTut2) || _shownTut2)
        return;
    _isShowingTut = true;
    _shownTut2 = true;
    if (TutorialController* overlay = Overlay()) {
        const std::vector<platform::Vec3> arrows{trackButton->transform()->position() + kUp};
        const std::vector<platform::Canvas*> canvases{trackButton->Canvas()};
        overlay->ShowTutorial(arrows, kTut2Text, nullptr, &canvases);
    }
    // Stopped on the due moment: a tap while paused is measured on it.
    trackButton->HoldOnDue();
    Pause();
    platform::Ref<CampaignGameController> self(this);
    // The listener removes itself after one tap, so later taps on the button do not resume a game
    // paused for another reason.
    trackButton->onClick.AddListenerOnce(this, 2, [self] {
        if (!self) return;
        self->Unpause();
        if (TutorialController* overlay = Overlay()) overlay->HideTutorial();
        self->_isShowingTut = false;
    });
}

// Waits out the ad cooldown once, then tries about every second until the controller's coroutines
// are stopped, which the play screen does on a win.
platform::Coroutine CampaignGameController::ShowInterWhenAvailable() {
    AdManager* ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
    co_await platform::WaitForSeconds(ads ? ads->interCooldown : 0.0f);
    while (true) {
        // Looked up again in each round, as the ad manager can appear or vanish between two waits.
        ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
        // No ad is tried during a hint: its callback would lift the shared pause while the hint
        // still waits for a tap.
        if (!_isShowingTut && ads) {
            platform::Ref<CampaignGameController> self(this);
            const bool shown = ads->TryShowInterstitialAd(kGameBreakPlacement, true,
                                                          [self] {
                                                              if (self) self->Unpause();
                                                          },
                                                          {});
            // Paused while the notice counts down; the ad's start resumes.
            if (shown) Pause();
        }
        co_await platform::WaitForSeconds(1);
    }
}

}  // namespace lt
