#pragma once
#include <vector>
// One performer on the stage. It holds at most one track; on every beat the stage's controller
// passes it, it starts the sound of its track that starts on that beat (scheduled on the beat's
// due time so that every layer lands on the same sample), plays the sound's animation, and keeps
// its latest sound audible, silent, paused or stopped as its state says.
#include <functional>

#include "content/content_enums.hpp"
#include "foundation/event_relay.hpp"
#include "foundation/zo_behaviour.hpp"
#include "music/character_state.hpp"
#include "music/vector2_int.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class Animator;
class GameObject;
class SkeletonAnimation;
class SortingGroup;
class SpriteRenderer;
}  // namespace platform
class CharacterAnim;
class CharacterControlPanel;
class Metronome;
class TrackScheduler;
struct AlbumConfig;
struct TrackConfig;
struct TrackSound;

class PlayableCharacter : public ZOBehaviour {
public:
    using SetTrackCallback = std::function<void(const TrackConfig&)>;
    using ClearTrackCallback = std::function<void()>;
    using SetStateCallback = std::function<void(CharacterState, CharacterState)>;

    platform::Ref<platform::Animator> animator;           // triggers "Active" and "Deactive"
    platform::Ref<platform::SkeletonAnimation> skeleton;  // its colour shows state and highlight
    platform::Ref<CharacterAnim> characterAnim;
    platform::Ref<platform::GameObject> highlight;
    platform::Ref<platform::SpriteRenderer> shadow;
    platform::Ref<platform::SortingGroup> sortingGroup;
    platform::Ref<TrackScheduler> scheduler;
    platform::Ref<CharacterControlPanel> controlPanel;

    EventRelay<const TrackConfig&> onSetTrack;
    EventRelay<> onClearTrack;
    EventRelay<CharacterState, CharacterState> onSetState;  // (old, new), also when equal

    // Stage wiring: the stage's clock (sounds start on its tick's due time; without one they
    // start at once) and this performer's place in stage order (trace and sound tags).
    platform::Ref<Metronome> beatClock;
    int stageIndex = -1;

    // Idle, a performer wears one of the album's own looks (the tracks' outfits, by its place
    // on the stage), so the row reads as this album's troupe rather than seven copies of one
    // figure.
    void DressIdle(const AlbumConfig& album);
    // Called by the owning controller before Init: the performer starts its sounds on `clock`'s
    // beats, tagged with its place `index` on the stage, and is dressed for `album`.
    void JoinStage(const platform::Ref<Metronome>& clock, int index, const AlbumConfig& album);

    // Called once by the owning controller; empty callbacks are not added.

    void Init(SetTrackCallback onSetTrackCallback = {},
              ClearTrackCallback onClearTrackCallback = {},
              SetStateCallback onSetStateCallback = {});
    void SetTrack(const TrackConfig& trackCfg);
    void ClearTrack(bool animate);
    void OnMetronomeTick(int beat);

    void SetState(CharacterState state);
    CharacterState GetState() const { return _state; }
    const TrackConfig* Track() const { return _myTrack; }
    BackgroundType SpecialBackground() const;
    platform::SortingGroup* SortingGroup() const { return sortingGroup.get(); }

    void SetHighlight(bool isHighlighted);
    void SetColor();
    void TogglePause(bool isPause);

    // Targets of the performer's swipe area: a downward swipe clears the track, a tap opens the
    // control panel of a performer that plays.
    void OnSwipe(Vector2Int swipeDirection);
    void TryShowControlPanel();

    // The sound instance started last (empty before the first).
    const platform::EventInstance& SoundEvent() const { return _soundEvent; }

    static constexpr platform::Color kStateGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr platform::Color kShadowHighlighted{1, 1, 1, 0.5f};
    static constexpr platform::Color kShadowNormal{0, 0, 0, 0.5f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int TrackIndex(const TrackConfig& track) const;
    void StartSound(const TrackSound& sound);
    // Every instance still sounding: the newest and the tails of the ones before it.
    std::vector<platform::EventInstance>& LiveSounds();

    CharacterState _state = CharacterState::Idle;
    const TrackConfig* _myTrack = nullptr;
    platform::EventInstance _soundEvent;
    // Older instances play out on their own, but a pause or a mute must reach them too.
    std::vector<platform::EventInstance> _sounds;
    bool _isPaused = false;
};

}  // namespace lt
