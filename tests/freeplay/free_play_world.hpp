#pragma once
// The game's interface world in the free-play scene: the design system's, home and free-play
// templates, a game manager with a fresh saved game (kept from starting the scene flow), and a
// small stage built here (a camera, the beat clock, performers with their drop areas, the
// normal background, two cycling pictures and a template for every special background). An
// album made in code is opened as the game manager does: the controller's Init, then the play
// screen. The pointer acts through the real input queue and event system.
#include <memory>
#include <string>
#include <vector>

#include "content/album_config.hpp"
#include "platform/math.hpp"
#include "player/game_manager.hpp"
#include "support/ui_world.hpp"

namespace lt {
class BackgroundFade;
class GameplayController;
class Metronome;
class PlayableCharacter;
class PlayScreen;
class SpecialBackgroundController;
class TrackButton;
class TutorialController;
namespace platform {
class Camera;
class CanvasGroup;
}  // namespace platform
}  // namespace lt

namespace lt::testing {

class FreePlayWorld : public UiWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // An album of `tracks` tracks at 120 beats a minute over a 16-beat loop; track i starts on
    // beats {i + 1, i + 9} (so its first start point is i + 1).
    static std::unique_ptr<AlbumConfig> MakeAlbum(int tracks = 9);
    // Builds the stage and opens the album in free play.
    void Play(const AlbumConfig& album, int performers = 7);
    // Marks the free-play hints done, so that they stay out of the way.
    void SkipHints();

    PlayableCharacter* Performer(int i) const { return performers.at(static_cast<std::size_t>(i)); }
    TrackButton* Button(int i) const;
    PlayScreen* Screen() const;
    TutorialController* Overlay();
    UserData& User() { return gm->data.user; }

    // Screen point of a world point.
    platform::Vec2 ToScreen(platform::Vec3 world) const;
    // Where the pointer must be for the dragged icon of `button` to be over performer `i`.
    platform::Vec2 PointerOverPerformer(int button, int performer) const;
    platform::Vec2 IconCentre(int button);
    // A press on the track's icon moved in a few steps to `to` and released there.
    void DragTrack(int button, platform::Vec2 to);
    void DragTrackTo(int button, int performer) {
        DragTrack(button, PointerOverPerformer(button, performer));
    }
    // A press released after `hold` seconds, without moving.
    void PressTrack(int button, double hold = 0.05);
    void PointerMove(platform::Vec2 screen);
    // A downward swipe over the middle of performer `i`.
    void SwipeDown(int performer);

    // Steps frames of `dt` until `seconds` of game time have passed.
    void RunGameTime(double seconds, double dt = 1.0 / 60.0);
    // The trace's `ad` lines of a step for a placement.
    std::vector<nlohmann::json> AdLines(const std::string& placement,
                                        const std::string& step = "requested") const;
    // Lets the ad backend start and load every kind of ad, with rewarded ads that reward and
    // close at once.
    void LoadAds();

    GameManager* gm = nullptr;
    platform::Camera* camera = nullptr;
    Metronome* metronome = nullptr;
    GameplayController* controller = nullptr;
    BackgroundFade* backgroundFade = nullptr;
    SpecialBackgroundController* specialBackground = nullptr;
    platform::CanvasGroup* normalBackground = nullptr;
    std::vector<PlayableCharacter*> performers;
    std::vector<int> beats;  // onTick of the clock, in order
};

}  // namespace lt::testing
