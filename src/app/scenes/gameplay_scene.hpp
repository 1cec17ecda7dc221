#pragma once
// The free-play scene of an album: the stage (camera, beat clock, seven performers), the stage
// background with the album's cycling pictures and the special backgrounds its tracks use, and
// the free-play controller wired to all of it. The play screen is a panel, shown by the scene's
// loaded-action after the controller's Init.
#include <functional>
#include <vector>

#include "platform/scene_manager.hpp"

namespace lt {
class BackgroundFade;
class Metronome;
class PlayableCharacter;
class SpecialBackgroundController;
struct AlbumConfig;
}  // namespace lt

namespace lt::app {

// The album's stage, shared by the free-play and the campaign scene: the clock, the performers
// in stage order and the backdrop with its background cycler and special backgrounds.
struct AlbumStage {
    Metronome* metronome = nullptr;
    BackgroundFade* fade = nullptr;
    SpecialBackgroundController* special = nullptr;
    std::vector<PlayableCharacter*> characters;
};
AlbumStage BuildAlbumStage(const AlbumConfig* album);

// Builds the scene's objects; without an album the stage is built with the night colour behind.
void BuildGameplayScene(platform::Scene& scene, const AlbumConfig* album);
// Background work before it, on the loader thread: the album's sounds, its pictures and the
// special backgrounds it uses, and the performer skeleton.
std::vector<std::function<void()>> PreloadGameplayScene(const AlbumConfig* album);

}  // namespace lt::app
