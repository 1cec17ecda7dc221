#pragma once
// Runs one album in free play: the player puts tracks on performers at will and the music goes
// on while at least one performer holds a track. Owns the stage of the free-play scene (the
// beat clock, the performers in stage order and the two background components), passes every
// beat to the performers, starts the clock with the first track and stops it with the last,
// keeps solo consistent across performers, shows the three free-play hints, and offers a
// full-screen ad at game breaks.
//
// One per free-play scene: the game manager calls Init once the scene has loaded, then shows
// the play screen.
#include <string>
#include <vector>

#include "foundation/event_relay.hpp"
#include "foundation/zo_behaviour.hpp"
#include "music/character_state.hpp"
#include "music/solo_controller.hpp"
#include "platform/coroutine.hpp"
#include "platform/object.hpp"

namespace lt {

class BackgroundFade;
class Metronome;
class PlayableCharacter;
class SpecialBackgroundController;
struct AlbumConfig;
struct TrackConfig;

class GameplayController : public ZOSingletonDestroy<GameplayController>, public SoloController {
public:
    platform::Ref<lt::Metronome> metronome;
    platform::Ref<BackgroundFade> backgroundFade;
    platform::Ref<SpecialBackgroundController> specialBackground;
    // Stage order: where a tapped track goes, and the order in which performers get each beat.
    std::vector<platform::Ref<PlayableCharacter>> characters;

    static constexpr const char* kTut1Text = "Drag and drop";
    static constexpr const char* kTut2Text = "Drag down to clear";
    static constexpr const char* kCampaignTut0Text = "Click here to challenge";
    static constexpr const char* kGameBreakPlacement = "GameBreak";
    static constexpr int kTut1Attempts = 3;

    // Sets the stage up for the album; once per free-play scene.
    void Init(const AlbumConfig& albumCfg);

    const AlbumConfig* Album() const { return _album; }
    lt::Metronome* Metronome() const { return metronome.get(); }
    const std::vector<platform::Ref<PlayableCharacter>>& Characters() const { return characters; }
    bool IsShowingTut() const { return _isShowingTut; }

    // Listener of the clock's onTick.
    void OnMetronomeTick(int beat);
    void TryStartMetronome(const TrackConfig& track);
    void TryStopMetronome();
    // Listener of every performer's onSetState.
    void OnSetCharacterState(CharacterState oldState, CharacterState newState);

    void SetSoloCharacter(PlayableCharacter* character) override;
    void UnmuteAllCharacter() override;

    // Shows the special background of the first performer (in stage order) whose track has one.
    void UpdateHorrorBackground();

    // The hints: drag a track onto a performer, swipe a performer down, try the campaign.
    void TryExecuteTut1();
    void HideTut1();
    void TryExecuteTut2();
    void HideTut2();
    void TryExecuteCampaignTut0();

private:
    void OnCharacterSetTrack(const TrackConfig& track);
    void OnCharacterClearTrack();
    int CharactersWithTrack() const;
    // Offers the drag hint a few times early in the first free-play scene, then marks it done.
    platform::Coroutine TryExecuteTut1Routine();
    // Polls the ad facade for a game-break interstitial once a second (game time).
    platform::Coroutine ShowInterWhenAvailable();

    const AlbumConfig* _album = nullptr;
    EventRelay<> _onSetTrack;    // after any performer got a track
    EventRelay<> _onClearTrack;  // after any performer lost its track
    bool _isShowingTut = false;
};

}  // namespace lt
