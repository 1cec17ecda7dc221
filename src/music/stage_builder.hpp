#pragma once
// Builds the stage the free-play and campaign scenes play on: the beat clock, a camera that fits
// the screen, the stage background, and a row of performers ("Performer" objects in stage order),
// each with its shadow, highlight, skeleton, countdown slider ("Countdown") and control panel
// ("MuteButton", "SoloButton", "ClearButton"), already wired to each other and to the clock.
//
//   Stage stage = StageBuilder::Build(StageSettings::FromContent(*db), &album);
//   controller->metronome = stage.metronome;         // then the controller's Init
//   controller->characters = stage.characters;
//
// The owning controller still calls each performer's Init (with or without callbacks) and
// passes every beat of stage.metronome to the performers.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.hpp"

namespace lt {

namespace platform {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace platform
class Metronome;
class PlayableCharacter;
class ContentDatabase;
struct AlbumConfig;

struct StageSettings {
    int performerCount = 7;
    std::filesystem::path performerSkeleton;  // the skeleton file
    std::string defaultSkin;                  // worn without a track
    std::string staticIdleAnim;
    std::vector<std::string> idleAnims;
    std::string background;  // content-relative picture; empty: the album's first stage background
    bool createCamera = true;  // false: the scene brings its own main camera

    static StageSettings FromContent(const ContentDatabase& content);
};

struct Stage {
    platform::GameObject* root = nullptr;
    Metronome* metronome = nullptr;
    platform::Camera* camera = nullptr;  // null when the scene brings its own
    platform::SpriteRenderer* background = nullptr;
    std::vector<PlayableCharacter*> characters;  // stage order
};

class StageBuilder {
public:
    // World layout of the row (the camera shows 19.2 x 10.8 units at the reference resolution).
    static constexpr float kPerformerSpacing = 2.55f;
    static constexpr float kFloorY = -2.3f;
    static constexpr float kSkeletonPixelsPerUnit = 125.0f;

    // Without a loadable skeleton the performers are built without one (and an error is logged).
    static Stage Build(const StageSettings& settings, const AlbumConfig* album);
    // The background work before Build (parsing the skeleton file), safe on a loader thread.
    static std::function<void()> PreloadJob(const StageSettings& settings);
};

}  // namespace lt
