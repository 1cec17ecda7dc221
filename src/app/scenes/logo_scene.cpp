/*
 * Builds the opening screen as one canvas of layered pictures and text, then hands its overlay and
 * its sound to a controller component that runs the scene. The pieces are created from back to
 * front: backdrop, glow, stars, title, tagline and last the full-screen overlay. The sound is
 * fetched at the end of the build by a small loader that picks one event out of the content bank.
 */
#include "app/scenes/logo_scene.hpp"

#include "app/scenes/scene_camera.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/log.hpp"
#include "platform/paths.hpp"
#include "platform/render/assets.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/logo_scene_controller.hpp"

namespace lt::app {

using namespace lt::platform;

namespace {
// The logo comes before the interface sounds are loaded: its one sound is read on its own.
SoundEventId LoadLogoSound() {
    constexpr std::string_view kName = "ui/logo";
    std::string error;
    // The filter accepts a single name, so the rest of the bank is left out of this load.
    auto bank = audio::SoundBank::Load((Paths::ContentDir() / "bank.json").string(), &error,
                                       [kName](std::string_view name) { return name == kName; });
    // A failed load costs the scene its sound and nothing else: the default id goes back and the
    // screen is still built.
    if (!bank) {
        Log::Warning("The logo sound cannot be loaded: " + error);
        return {};
    }
    for (const auto& event : bank->Events())
        if (event->name == kName) {
            // The engine gets the bank before the id is handed out, so the id refers to an event
            // the engine has been given.
            AudioEngine::Get().AddBank(*bank);
            return event->id;
        }
    // The bank was read but holds no event of this name; the caller gets the default id here too,
    // without a log line.
    return {};
}
}  // namespace

void BuildLogoScene(Scene&) {
    CreateSceneCamera(Color::FromRgb(0x2b1d4a));
    Canvas* canvas = DefaultControls::CreateCanvas("LogoCanvas", 0);
    Transform* root = canvas->transform();

    auto* backdrop =
        DefaultControls::CreateImage("Backdrop", root, nullptr, Color::FromRgb(0x3a2466), false);
    backdrop->rectTransform()->StretchToParent();
    auto* glow = DefaultControls::CreateImage("Glow", root, Assets::LoadSprite("ui/ui_atlas#glow"),
                                              Color::FromRgb(0xff7ab8, 0.55f), false);
    glow->rectTransform()->SetSizeDelta({760, 760});
    // Three stars over the title, the middle one raised.
    for (int i = -1; i <= 1; ++i) {
        auto* star = DefaultControls::CreateImage(
            "Star", root, Assets::LoadSprite("ui/ui_atlas#star_full"), Color::White(), false);
        // For i = -1, 0, 1 the stars stand at x = -170, 0, 170 with sizes 110, 150, 110 and
        // heights 270, 300, 270.
        float size = i == 0 ? 150.0f : 110.0f;
        star->rectTransform()->SetSizeDelta({size, size});
        star->rectTransform()->SetAnchoredPosition({i * 170.0f, i == 0 ? 300.0f : 270.0f});
    }

    Text* title =
        DefaultControls::CreateText("Title", root, "Loop Troupe", 190, Color::FromRgb(0xfff4d6));
    title->rectTransform()->SetSizeDelta({1600, 260});
    title->rectTransform()->SetAnchoredPosition({0, 60});
    title->outlineWidth = 6;
    title->outlineColor = Color::FromRgb(0x24123f);
    title->shadowOffset = {0, -10};

    Text* tagline = DefaultControls::CreateText("Tagline", root, "mix the band, keep the beat", 56,
                                                Color::FromRgb(0xffd166));
    tagline->rectTransform()->SetSizeDelta({1400, 90});
    tagline->rectTransform()->SetAnchoredPosition({0, -110});

    // Starts with alpha 0, so it hides nothing until its colour is changed. It has to stay the
    // last child of the canvas to cover the title and the stars.
    auto* fade = DefaultControls::CreateImage("Fade", root, nullptr, Color(0, 0, 0, 0), false);
    fade->rectTransform()->StretchToParent();
    fade->raycastTarget = false;

    auto* controllerObject = GameObject::Create("LogoSceneController");
    auto* controller = controllerObject->AddComponent<LogoSceneController>();
    controller->fade = fade;
    controller->logoSound = LoadLogoSound();
}

}  // namespace lt::app
