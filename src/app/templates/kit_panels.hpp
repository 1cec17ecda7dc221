#pragma once
// Panel shells of the design system: the frame, backdrop, title bar, close button and motion
// every popup shares, and the full-screen base of every screen. A panel template builds its
// shell, adds its panel class and fills `body`:
//
//   UIPanel* BuildMyPopup(platform::Transform* parent) {
//       kit::PopupParts parts;
//       auto* panel = kit::BuildPopup<PopupMine>(parent, {.title = "Daily Reward"}, &parts);
//       panel->claimButton = kit::NewButton(parts.body, "ClaimButton", kit::ButtonStyle::Primary,
//       "Claim"); return panel;
//   }
//
// BuildPopup / BuildScreen wire the panel: its root canvas, its PanelAnim (rootGraphic and
// popup frame set), open and close sounds, and the close button bound to Close().
#include <string>

#include "app/templates/kit_style.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {
class PanelAnim;
class UIPanel;
class ZOButton;
}  // namespace lt

namespace lt::kit {

// How a panel comes and goes.
enum class Motion {
    Pop,        // scales up with a little overshoot over a fading backdrop (popups)
    SlideUp,    // rises from the bottom edge (sheets)
    SlideDown,  // drops from the top edge (toasts, banners)
    Fade,       // fades (screens)
    None,
};

struct PopupLook {
    std::string title;  // empty: no title bar
    platform::Vec2 size{980, 660};
    platform::Vec2 position{0, -12};  // of the frame's centre from the screen's centre
    Motion motion = Motion::Pop;
    bool closeButton = true;
    bool backdrop = true;
    bool dark = false;        // the plum frame instead of the paper one
    bool blocksInput = true;  // false: taps pass through the whole panel (toasts)
};

struct PopupParts {
    platform::GameObject* object = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::CanvasGroup* group = nullptr;
    platform::Image* backdrop = nullptr;
    platform::RectTransform* frame = nullptr;
    platform::Text* title = nullptr;
    platform::RectTransform* body = nullptr;  // the frame's inside, below the title bar
    ZOButton* closeButton = nullptr;
    PanelAnim* anim = nullptr;
};

struct ScreenLook {
    platform::SpritePtr background;  // full-screen picture; none: the night colour
    Motion motion = Motion::Fade;
    float topBarHeight = 150;
};

struct ScreenParts {
    platform::GameObject* object = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::CanvasGroup* group = nullptr;
    platform::Image* background = nullptr;
    platform::RectTransform* topBar = nullptr;  // across the top edge (counters, settings)
    platform::RectTransform* body = nullptr;    // the rest of the screen
    PanelAnim* anim = nullptr;
};

// Motion settings of a PanelAnim (all on unscaled time, so they play while the game is paused).
void ApplyMotion(PanelAnim* anim, Motion motion);

PopupParts MakePopupShell(platform::Transform* parent, const PopupLook& look);
ScreenParts MakeScreenShell(platform::Transform* parent, const ScreenLook& look);
// Wires a panel added to a shell's object (see the header comment).
void AttachPopup(UIPanel* panel, const PopupParts& parts);
void AttachScreen(UIPanel* panel, const ScreenParts& parts);

template <typename T>
T* BuildPopup(platform::Transform* parent, const PopupLook& look, PopupParts* out = nullptr) {
    PopupParts parts = MakePopupShell(parent, look);
    T* panel = parts.object->AddComponent<T>();
    AttachPopup(panel, parts);
    if (out) *out = parts;
    return panel;
}

template <typename T>
T* BuildScreen(platform::Transform* parent, const ScreenLook& look, ScreenParts* out = nullptr) {
    ScreenParts parts = MakeScreenShell(parent, look);
    T* panel = parts.object->AddComponent<T>();
    AttachScreen(panel, parts);
    if (out) *out = parts;
    return panel;
}

}  // namespace lt::kit
