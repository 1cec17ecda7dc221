/*
 * Keeps the beat clock, the performers' states and the stage background in step with the tracks
 * the player places. Init connects both directions: clock ticks go out to the performers, and
 * their callbacks report a track set, a track cleared or a state change. Both track callbacks
 * first decide about the clock from the number of performers holding a track, then dispatch an
 * event the hints can listen to, then choose the background again. Two coroutines run beside this,
 * one offering the first hint and one polling for ads.
 */
#include "freeplay/gameplay_controller.hpp"

#include <algorithm>
#include <climits>

#include "ads/ad_manager.hpp"
#include "content/album_config.hpp"
#include "freeplay/background_fade.hpp"
#include "freeplay/pause_button.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/special_background_controller.hpp"
#include "music/character_anim.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/track_scheduler.hpp"
#include "platform/log.hpp"
#include "platform/tween/tween_manager.hpp"

namespace lt {

namespace {
// Real-time follow-ups of a game-break interstitial: the game is paused shortly before the ad
// takes the screen (the ad's start resumes it), and the campaign hint may follow the ad.
constexpr float kPauseAfterGameBreak = 2.5f;
constexpr float kCampaignHintAfterGameBreak = 4.0f;

// The smallest start point over all sounds of the track, or INT_MAX for a track without any.
int FirstStartPoint(const TrackConfig& track) {
    // INT_MAX is the neutral start for std::min: sounds with points {8, 16} and {4} give 4, and a
    // track without points leaves it unchanged for the caller to detect.
    int first = INT_MAX;
    for (const TrackSound& sound : track.trackSounds)
        for (int point : sound.startPoints) first = std::min(first, point);
    return first;
}
}  // namespace

void GameplayController::Init(const AlbumConfig& albumCfg) {
    _album = &albumCfg;
    _isShowingTut = false;
    if (metronome) {
        metronome->Init(&albumCfg);
        metronome->onTick.AddListener(this, &GameplayController::OnMetronomeTick);
    }

    if (specialBackground) specialBackground->Init(SpecialBackgroundController::TypesOf(albumCfg));
    if (backgroundFade) backgroundFade->Init(metronome.get());

    platform::Ref<GameplayController> self(this);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        PlayableCharacter* character = characters[i].get();
        // An empty slot is skipped but keeps its number: with slot 1 empty, its neighbours join as
        // 0 and 2.
        if (!character) continue;
        character->JoinStage(metronome, static_cast<int>(i), albumCfg);
        character->Init(
            [self](const TrackConfig& track) {
                if (self) self->OnCharacterSetTrack(track);
            },
            [self] {
                if (self) self->OnCharacterClearTrack();
            },
            [self](CharacterState oldState, CharacterState newState) {
                if (self) self->OnSetCharacterState(oldState, newState);
            });
    }

    StartCoroutine(TryExecuteTut1Routine());
    StartCoroutine(ShowInterWhenAvailable());
}

void GameplayController::OnMetronomeTick(int beat) {
    for (const auto& character : characters)
        if (character) character->OnMetronomeTick(beat);
}

int GameplayController::CharactersWithTrack() const {
    return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                          [](const auto& c) { return c && c->Track(); }));
}

void GameplayController::OnCharacterSetTrack(const TrackConfig& track) {
    TryStartMetronome(track);
    if (!characters.empty() && CharactersWithTrack() == static_cast<int>(characters.size()))
        TryExecuteTut2();
    _onSetTrack.Dispatch();
    UpdateHorrorBackground();
}

void GameplayController::OnCharacterClearTrack() {
    TryStopMetronome();
    _onClearTrack.Dispatch();
    UpdateHorrorBackground();
}

void GameplayController::TryStartMetronome(const TrackConfig& track) {
    // The new track must already be on its performer here, since a count of one is what marks it
    // as the first. Later tracks join the clock that is already running.
    if (!metronome || CharactersWithTrack() != 1) return;
    const int startBeat = FirstStartPoint(track);
    if (startBeat == INT_MAX) {
        platform::Log::Warning("GameplayController: track " + track.trackId +
                               " has no start point");
        return;
    }
    metronome->StartTicking(startBeat);
}

void GameplayController::TryStopMetronome() {
    // The performer must have let go of its track before it reports, or the count would still be 1
    // and the clock would run on.
    if (metronome && CharactersWithTrack() == 0) metronome->StopTicking();
}

// A former solo performer that still has a track becomes Muted like the rest, and performers
// without a track keep their state. A null argument matches nobody, so all performers with a track
// are muted. Neither new state set here matches a branch of OnSetCharacterState, so the solo does
// not undo itself.
void GameplayController::SetSoloCharacter(PlayableCharacter* character) {
    for (const auto& c : characters) {
        if (!c) continue;
        if (c.get() == character)
            c->SetState(CharacterState::PlayingSolo);
        else if (c->Track())
            c->SetState(CharacterState::Muted);
    }
}

void GameplayController::UnmuteAllCharacter() {
    for (const auto& c : characters)
        if (c && (c->GetState() == CharacterState::PlayingSolo ||
                  c->GetState() == CharacterState::Muted))
            c->SetState(CharacterState::Playing);
}

void GameplayController::OnSetCharacterState(CharacterState oldState, CharacterState newState) {
    // With A solo and B and C muted, clearing A sends it to Idle and both others play again. If B
    // is set back to Playing instead, the second branch returns A to Playing and leaves C muted.
    if (oldState == CharacterState::PlayingSolo && newState == CharacterState::Idle) {
        UnmuteAllCharacter();
    } else if (oldState == CharacterState::Muted && newState == CharacterState::Playing) {
        for (const auto& c : characters)
            if (c && c->GetState() == CharacterState::PlayingSolo)
                c->SetState(CharacterState::Playing);
    }
}

void GameplayController::UpdateHorrorBackground() {
    if (!specialBackground) return;
    // Worked out afresh from the whole stage after each set or clear: with Horror on performer 0
    // and Disco on performer 2, Horror shows, and clearing performer 0 brings up Disco.
    for (const auto& c : characters)
        if (c && c->SpecialBackground() != BackgroundType::None) {
            specialBackground->SetBackground(c->SpecialBackground());
            return;
        }
    specialBackground->SetBackground(BackgroundType::None);
}

platform::Coroutine GameplayController::ShowInterWhenAvailable() {
    AdManager* ads = AdManager::Instance();
    co_await platform::WaitForSeconds(ads ? ads->interCooldown : 0.0f);
    while (true) {
        // The manager is looked up again each round, so no pointer to it is kept across a wait.
        if (!_isShowingTut && (ads = AdManager::Instance())) {
            const bool shown = ads->TryShowInterstitialAd(
                kGameBreakPlacement, true,
                [] {
                    if (PlayScreen* screen = PlayScreen::Instance())
                        if (lt::PauseButton* pause = screen->PauseButton()) pause->Unpause();
                },
                {});
            if (shown) {
                // Real time: these must run while the game is paused around the ad.
                platform::TweenManager::DelayedCall(
                    kPauseAfterGameBreak,
                    [] {
                        if (PlayScreen* screen = PlayScreen::Instance())
                            if (lt::PauseButton* pause = screen->PauseButton()) pause->Pause();
                    },
                    true)
                    .SetLink(LifeToken());
                platform::Ref<GameplayController> self(this);
                // Counted from the same moment as the pause, so it comes 1.5 seconds after it. The
                // link to the life token ties the call to this controller.
                platform::TweenManager::DelayedCall(
                    kCampaignHintAfterGameBreak,
                    [self] {
                        if (self) self->TryExecuteCampaignTut0();
                    },
                    true)
                    .SetLink(LifeToken());
            }
        }
        // Game time, so the polling stands still while the time scale is 0.
        co_await platform::WaitForSeconds(1);
    }
}

}  // namespace lt
