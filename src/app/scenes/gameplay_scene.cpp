/*
 * Prepares and builds the stage of an album, which free play and the campaign share.
 * PreloadGameplayScene returns jobs that load sounds and pictures ahead of time. BuildAlbumStage
 * then installs the sounds, builds the performers and puts a layered backdrop in place of the
 * stage's single picture, and BuildGameplayScene connects the result to the free-play controller.
 * Both the content database and the album may be null, and each step has a reduced form for that.
 */
#include "app/scenes/gameplay_scene.hpp"

#include <set>
#include <string>

#include "app/audio_wiring.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "freeplay/background_fade.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/special_background_controller.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/stage_builder.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"

namespace lt::app {

using platform::CanvasGroup;
using platform::GameObject;
using platform::Transform;

namespace {

// The pictures are painted for the reference screen; the scaler's Shrink mode keeps the canvas
// inside that size, so a picture of exactly that size covers any screen shape.
constexpr platform::Vec2 kPictureSize{1920, 1080};

// Null when there is no config manager, so callers test the result before they use it.
const ContentDatabase* Content() {
    ConfigManager* config = ConfigManager::Instance();
    return config ? config->Database() : nullptr;
}

// The closing slash keeps ids apart when one begins with another: "a1/" is not a prefix of
// "a10/kick", while "a1" would be.
std::string SoundPrefix(const AlbumConfig& album) {
    return album.albumId + "/";
}

GameObject* NewRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->transform()->rectTransform()->StretchToParent();
    return go;
}

// One full-screen picture with its own alpha.
CanvasGroup* Picture(Transform* parent, const std::string& name, const std::string& path) {
    GameObject* go = GameObject::Create(name, parent, true);
    auto* rt = go->transform()->rectTransform();
    // A fixed size instead of stretching to the parent, so the picture keeps its proportions on
    // any screen shape.
    rt->SetSizeDelta(kPictureSize);
    auto* image = go->AddComponent<platform::Image>();
    // A picture covers the whole screen, so as a raycast target it could catch pointer input meant
    // for other things.
    image->raycastTarget = false;
    image->sprite = platform::Assets::LoadSprite(path);
    // Without a sprite, from an empty path or a failed load, the image becomes a plain dark area
    // that can still be faded like a picture.
    if (!image->sprite) image->color = platform::Color::FromRgb(0x1d1a2f);
    return go->AddComponent<CanvasGroup>();
}

// Carries the two components made by BuildBackdrop back to the stage builder; both live on objects
// under the "StageBackdrop" root.
struct Backdrop {
    BackgroundFade* fade = nullptr;
    SpecialBackgroundController* special = nullptr;
};

// Behind the performers: the normal background (the album's cycling pictures) and, above it,
// the special backgrounds, each faded by its alpha.
Backdrop BuildBackdrop(platform::Camera* camera, const AlbumConfig* album,
                       const ContentDatabase* content) {
    GameObject* root = GameObject::Create("StageBackdrop", true);
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 20;
    canvas->SetSortingLayerName("Background");
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->referenceResolution = kPictureSize;
    scaler->screenMatchMode = platform::CanvasScaler::ScreenMatchMode::Shrink;

    GameObject* normal = NewRect("NormalBackground", root->transform());
    // This group covers the normal background as a whole, while each picture below has a group of
    // its own. The special background controller can therefore fade the whole layer without
    // touching the alphas BackgroundFade works with.
    auto* normalGroup = normal->AddComponent<CanvasGroup>();
    Backdrop backdrop;
    backdrop.fade = normal->AddComponent<BackgroundFade>();
    std::vector<std::string> pictures;
    if (album) pictures = album->stageBackgrounds;
    if (pictures.empty()) pictures.emplace_back();  // at least one: the night colour
    for (std::size_t i = 0; i < pictures.size(); ++i)
        backdrop.fade->bgs.emplace_back(
            Picture(normal->transform(), "Picture" + std::to_string(i), pictures[i]));

    // Created after NormalBackground under the same root, which places it above the normal
    // pictures.
    GameObject* specials = NewRect("SpecialBackgrounds", root->transform());
    backdrop.special = specials->AddComponent<SpecialBackgroundController>();
    backdrop.special->normalBgCanvasGroup = normalGroup;
    // Stores one factory for each type instead of a picture, so a special background is created
    // only when its factory is called with a parent. Type and path are copied into the lambda,
    // which then does not depend on the content map staying alive.
    if (content)
        for (const auto& [type, path] : content->Stage().specialBackgroundTemplateMap)
            backdrop.special->specialBackgroundTemplateMap[type] =
                [type = type, path = path](Transform* parent) {
                    return Picture(parent, std::string("Special") + ToString(type), path);
                };
    return backdrop;
}

}  // namespace

// The result grows with what is known: no content leaves out the stage job and the special
// pictures, and no album leaves at most the stage job. The lambdas made here own copies of their
// paths, because they run after this function has returned.
std::vector<std::function<void()>> PreloadGameplayScene(const AlbumConfig* album) {
    std::vector<std::function<void()>> jobs;
    const ContentDatabase* content = Content();
    if (content) jobs.push_back(StageBuilder::PreloadJob(StageSettings::FromContent(*content)));
    if (!album) return jobs;
    jobs.push_back(LoadSoundsJob({SoundPrefix(*album)}));
    // The track icons share pages, so the whole row of buttons draws in one batch.
    std::vector<std::string> icons;
    // Empty icon paths are left out, so a track with only an "on" icon adds one entry, not two.
    for (const TrackConfig& track : album->tracks)
        for (const std::string* icon : {&track.iconOn, &track.iconOff})
            if (!icon->empty()) icons.push_back(*icon);
    // A missing icon shows empty; LoadSprite reports it on the main thread.
    jobs.emplace_back([icons] { platform::Assets::PreloadSheet(icons); });
    std::vector<std::string> pictures = album->stageBackgrounds;
    const std::vector<BackgroundType> used = SpecialBackgroundController::TypesOf(*album);
    // The set removes repeats: types A, B, A lead to two lookups, and each picture found is queued
    // once for its type. A type without a picture in the content is skipped.
    if (content)
        for (BackgroundType type : std::set<BackgroundType>(used.begin(), used.end()))
            if (const std::string* path = content->Stage().specialBackgroundTemplateMap.Find(type))
                pictures.push_back(*path);
    // One job for each picture, so one that fails does not hold back the others.
    for (const std::string& path : pictures)
        jobs.emplace_back([path] {
            std::string error;
            // A picture that fails shows as plain colour; LoadSprite reports it on the main thread.
            platform::Assets::Preload(path, &error);
        });
    return jobs;
}

// Installs the preloaded sounds before anything is built, so that they are in place when the
// performers are created. It also works without an album, in which case the backdrop shows a
// single plain colour.
AlbumStage BuildAlbumStage(const AlbumConfig* album) {
    InstallLoadedSounds();
    const ContentDatabase* content = Content();
    if (!content) platform::Log::Error("Album stage: no content; the stage has no performers");
    StageSettings settings = content ? StageSettings::FromContent(*content) : StageSettings{};
    // The default settings may ask for performers, but without content there is nothing to make
    // them from, so the count is forced to zero.
    if (!content) settings.performerCount = 0;
    Stage stage = StageBuilder::Build(settings, album);
    // The backdrop below replaces the stage's single picture.
    if (stage.background) stage.background->gameObject()->SetActive(false);

    // Uses the camera the stage brought along, or the main camera when it has none.
    Backdrop backdrop =
        BuildBackdrop(stage.camera ? stage.camera : platform::Camera::main(), album, content);
    // Filled by position, so the order here must follow the fields of AlbumStage.
    return {stage.metronome, backdrop.fade, backdrop.special, stage.characters};
}

// The free-play controller receives the fade and the special backgrounds directly, whereas the
// campaign scene passes the fade as a callback and leaves the special backgrounds unconnected.
void BuildGameplayScene(platform::Scene&, const AlbumConfig* album) {
    AlbumStage stage = BuildAlbumStage(album);
    auto* controller = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
    controller->metronome = stage.metronome;
    controller->backgroundFade = stage.fade;
    controller->specialBackground = stage.special;
    for (PlayableCharacter* performer : stage.characters)
        controller->characters.emplace_back(performer);
}

}  // namespace lt::app
