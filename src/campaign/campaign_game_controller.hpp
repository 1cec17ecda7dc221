#pragma once
// Runs an album's campaign on its stage: the script sets tracks on the first idle performers and
// clears them on their beats by itself, whatever the player does; the play screen grades the
// player's taps. Owns the stage (the beat clock, the performers in stage order, the background
// cycler), pauses and resumes the game for everybody in the campaign, shows the two campaign
// hints and offers a full-screen ad at game breaks.
//
// One per campaign scene: the game manager calls Init once the scene has loaded, then shows the
// campaign play screen.
#include <functional>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/coroutine.hpp"
#include "platform/object.hpp"

namespace lt {

class BackgroundFade;
class CampaignTrackButton;
class Metronome;
class PlayableCharacter;
struct AlbumConfig;
struct TrackConfig;

class CampaignGameController : public ZOSingletonDestroy<CampaignGameController> {
public:
    platform::Ref<lt::Metronome> metronome;
    // The stage's background cycler; a plain component with Init(Metronome*), given by the scene.
    std::function<void(lt::Metronome*)> initBackground;
    // Stage order: which idle performer gets an entering track, and who gets each beat first.
    std::vector<platform::Ref<PlayableCharacter>> characters;

    static constexpr const char* kTut1Text = "Tap to start";
    static constexpr const char* kTut2Text = "Tap";
    static constexpr const char* kTut1CallId = "ShowCampaignTut1";
    static constexpr const char* kGameBreakPlacement = "GameBreak";
    static constexpr float kTut1Delay = 2.0f;  // real time

    // Sets the stage up for the album; once per campaign scene.
    void Init(const AlbumConfig& albumCfg);

    const AlbumConfig* Album() const { return _album; }
    void SetAlbum(const AlbumConfig* album) { _album = album; }
    lt::Metronome* Metronome() const { return metronome.get(); }
    const std::vector<platform::Ref<PlayableCharacter>>& Characters() const { return characters; }
    bool IsPaused() const { return _isPaused; }
    bool IsShowingTut() const { return _isShowingTut; }
    bool ShownTut2() const { return _shownTut2; }

    // Listener of the clock's onTick: the script's four passes for the current total beat.
    void OnMetronomeTick(int beat);
    void OnSetTrack(const TrackConfig& track);
    void OnClearTrack(const TrackConfig& track);
    // The start button: starts the clock on `startBeat` unless it ticks already.
    void StartMetronome(int startBeat);

    // One OnGamePause per change: a second Pause while paused (or Unpause while running) does
    // nothing.
    void Pause();
    void Unpause();

    void TryExecuteTut1(CampaignTrackButton* startButton);
    void TryExecuteTut2(CampaignTrackButton* trackButton);

    // The game-break routine (started by Init).
    platform::Coroutine ShowInterWhenAvailable();

protected:
    void OnDestroy() override;

private:
    const AlbumConfig* _album = nullptr;
    bool _isPaused = false;
    bool _isShowingTut = false;
    bool _shownTut2 = false;
};

}  // namespace lt
