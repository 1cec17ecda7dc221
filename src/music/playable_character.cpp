/*
 * Runs one performer's track, state and sounds. SetTrack and ClearTrack change the track and go
 * through SetState, which adjusts the live sounds, recolours the skeleton and dispatches the old
 * and new state. OnMetronomeTick reads the same track and state, and may hand one of the track's
 * sounds to StartSound. `_soundEvent` is the newest instance, while `_sounds` also holds the
 * earlier ones that still play, so volume and pause changes go over that list. JoinStage must come
 * before Init, and Init before the first track.
 */
#include "music/playable_character.hpp"

#include <algorithm>

#include "content/album_config.hpp"
#include "content/animator_param.hpp"
#include "content/track_config.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/audio_assistant.hpp"
#include "music/character_anim.hpp"
#include "music/character_control_panel.hpp"
#include "music/metronome.hpp"
#include "music/track_scheduler.hpp"
#include "platform/game_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"

namespace lt {

namespace {
// Keys of the controller's callbacks among this performer's listeners.
enum ListenerKey : std::uintptr_t { kSetTrack = 1, kClearTrack, kSetState };
}  // namespace

void PlayableCharacter::Init(SetTrackCallback onSetTrackCallback,
                             ClearTrackCallback onClearTrackCallback,
                             SetStateCallback onSetStateCallback) {
    SetState(CharacterState::Idle);  // before the controller listens: it sees no event from it
    if (onSetTrackCallback) onSetTrack.AddListener(this, kSetTrack, std::move(onSetTrackCallback));
    if (onClearTrackCallback)
        onClearTrack.AddListener(this, kClearTrack, std::move(onClearTrackCallback));
    if (onSetStateCallback) onSetState.AddListener(this, kSetState, std::move(onSetStateCallback));
    // Besides hiding the highlight object, this sets the shadow to its normal colour and the
    // skeleton to the grey of the idle state.
    SetHighlight(false);
    if (scheduler) scheduler->CancelSchedule();
    if (controlPanel) controlPanel->Init(this);
}

void PlayableCharacter::OnEnable() {
    Evm()->OnGamePause.AddListener(this, &PlayableCharacter::TogglePause);
}

void PlayableCharacter::OnDisable() {
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnGamePause.RemoveListener(this,
                                                                   &PlayableCharacter::TogglePause);
}

// The position of a track in the album the clock plays, used for trace records; -1 when there is
// no clock or no album.
int PlayableCharacter::TrackIndex(const TrackConfig& track) const {
    const AlbumConfig* album = beatClock ? beatClock->Album() : nullptr;
    return album ? album->IndexOf(track) : -1;
}

void PlayableCharacter::SetTrack(const TrackConfig& trackCfg) {
    // A replaced track is cleared without passing through Idle, so state listeners see one change
    // and no trigger for leaving fires. `_myTrack` is null before the dispatch, so a clear
    // listener that asks for Track() gets nothing.
    if (_myTrack) {
        const TrackConfig* old = _myTrack;
        _myTrack = nullptr;
        _soundEvent.Stop(true);
        if (scheduler) scheduler->CancelSchedule();
        platform::Trace::Emit("clear_track",
                              {{"performer", stageIndex}, {"track", TrackIndex(*old)}});
        onClearTrack.Dispatch();
    }
    // Only the address is kept: the config must outlive its time on this performer.
    _myTrack = &trackCfg;
    if (characterAnim) characterAnim->SetTrack(trackCfg);
    SetState(CharacterState::Playing);
    if (scheduler) scheduler->SetSchedule(trackCfg);
    if (animator) animator->SetTrigger(AnimatorParam::Active);
    platform::Trace::Emit("set_track", {{"performer", stageIndex},
                                        {"track", TrackIndex(trackCfg)},
                                        {"trackId", trackCfg.trackId}});
    onSetTrack.Dispatch(trackCfg);
}

// Also runs in full when no track is held: the trace then carries a null track and onClearTrack is
// still dispatched. The track is dropped before SetState, so state listeners already see the
// performer empty.
void PlayableCharacter::ClearTrack(bool animate) {
    const TrackConfig* old = _myTrack;
    _myTrack = nullptr;
    SetState(CharacterState::Idle);
    if (scheduler) scheduler->CancelSchedule();
    if (animate && animator) animator->SetTrigger(AnimatorParam::Deactive);
    platform::Trace::Emit("clear_track", {{"performer", stageIndex},
                                          {"track", old ? nlohmann::json(TrackIndex(*old))
                                                        : nlohmann::json(nullptr)}});
    onClearTrack.Dispatch();
}

// There is no early return for an unchanged state, so a repeated call applies volume, colour and
// events again. Muting only sets the volume to 0: the sounds run on and are heard from their
// current position after an unmute.
void PlayableCharacter::SetState(CharacterState state) {
    const CharacterState old = _state;
    _state = state;
    switch (state) {
        case CharacterState::Playing:
        case CharacterState::PlayingSolo:
            for (auto& sound : LiveSounds()) sound.SetVolume(1);
            break;
        case CharacterState::Muted:
            for (auto& sound : LiveSounds()) sound.SetVolume(0);
            break;
        case CharacterState::Idle:
            _soundEvent.Stop(true);
            if (characterAnim) characterAnim->Idle();
            break;
    }
    SetColor();
    platform::Trace::Emit(
        "performer_state",
        {{"performer", stageIndex}, {"old", ToString(old)}, {"new", ToString(state)}});
    onSetState.Dispatch(old, state);
}

// The first match in the order of `trackSounds` wins: if two sounds both list beat 8, only the
// earlier one starts. A muted performer still starts its sounds, at volume 0, so that it is in
// step when unmuted.
void PlayableCharacter::OnMetronomeTick(int beat) {
    if (!_myTrack || _state == CharacterState::Idle) return;
    for (const TrackSound& sound : _myTrack->trackSounds)
        for (int point : sound.startPoints)
            if (point == beat) {
                StartSound(sound);
                return;  // at most one sound per performer and beat
            }
}

void PlayableCharacter::StartSound(const TrackSound& sound) {
    // The previous instance is left to play out; only the newest one is controlled.
    AudioAssistant* audio = AudioAssistant::Instance();
    // A beat due at 12.000 but handled at 12.012 still asks for 12.000, which keeps frame delay
    // out of the timing.
    const double due =
        beatClock && beatClock->IsTicking() ? beatClock->LastTickTime() : platform::Time::time();
    _soundEvent =
        audio ? audio->PlaySfxAt(sound.sound, due, stageIndex) : platform::EventInstance{};
    // TogglePause reached only the instances listed when it was called, so one started during a
    // pause has to be paused here.
    if (_isPaused) _soundEvent.SetPaused(true);
    _soundEvent.SetVolume(_state == CharacterState::Muted ? 0.0f : 1.0f);
    // Called for its side effect: finished instances are dropped before the new one is added,
    // which keeps the list from growing with every beat.
    LiveSounds();
    if (_soundEvent.IsValid()) _sounds.push_back(_soundEvent);
    if (characterAnim) characterAnim->PlayTrackAnim(sound.anim);
}

BackgroundType PlayableCharacter::SpecialBackground() const {
    return _myTrack ? _myTrack->specialBackground : BackgroundType::None;
}

void PlayableCharacter::SetColor() {
    if (!skeleton) return;
    const bool dimmed = _state == CharacterState::Idle || _state == CharacterState::Muted;
    skeleton->SetColor(dimmed ? kStateGrey : platform::Color::White());
}

// The highlight overrides the state's colour with white; switching it off goes back through
// SetColor, so a muted performer turns grey again.
void PlayableCharacter::SetHighlight(bool isHighlighted) {
    if (isHighlighted) {
        if (skeleton) skeleton->SetColor(platform::Color::White());
    } else {
        SetColor();
    }
    if (highlight) highlight->SetActive(isHighlighted);
    if (shadow) shadow->color = isHighlighted ? kShadowHighlighted : kShadowNormal;
}

void PlayableCharacter::TogglePause(bool isPause) {
    _isPaused = isPause;
    for (auto& sound : LiveSounds()) sound.SetPaused(isPause);
}

// Prunes on each access and returns the member itself, so nothing may add to `_sounds` while a
// caller loops over the result.
std::vector<platform::EventInstance>& PlayableCharacter::LiveSounds() {
    std::erase_if(_sounds, [](const platform::EventInstance& s) { return !s.IsValid(); });
    return _sounds;
}

void PlayableCharacter::OnSwipe(Vector2Int swipeDirection) {
    if (swipeDirection == Vector2Int::down()) ClearTrack(true);
}

void PlayableCharacter::TryShowControlPanel() {
    if (controlPanel && !controlPanel->IsEnable() && _state != CharacterState::Idle)
        controlPanel->SetActive(true);
}

// Places wrap around the album: with 5 tracks, place 6 wears the skin of track 1. A place of -1
// counts as 0, and a track without a skin leaves the default look as it was.
void PlayableCharacter::DressIdle(const AlbumConfig& album) {
    CharacterAnim* anim = characterAnim.get();
    if (!anim || album.tracks.empty()) return;
    const std::size_t place = static_cast<std::size_t>(std::max(0, stageIndex));
    const std::string& skin = album.tracks[place % album.tracks.size()].skin;
    if (!skin.empty()) anim->defaultSkin = anim->defaultSkin.WithSkin(skin);
}

void PlayableCharacter::JoinStage(const platform::Ref<Metronome>& clock, int index,
                                  const AlbumConfig& album) {
    // The index has to be stored before DressIdle, which picks the outfit by it.
    beatClock = clock;
    stageIndex = index;
    if (scheduler) scheduler->metronome = clock;
    DressIdle(album);
}

}  // namespace lt
