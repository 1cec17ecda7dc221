/*
 * Builds the object trees for popups and screens and returns their pieces in a parts struct. A
 * shell starts as a stretched root with a canvas and a canvas group, then gets its visuals, then a
 * PanelAnim set up for the chosen motion. The panel component goes on that same root afterwards,
 * and the attach step copies the canvas, the animator and the sounds into it. BuildPopup and
 * BuildScreen keep this order: shell, component, attach.
 */
#include "app/templates/kit_panels.hpp"

#include <algorithm>
#include <memory>

#include "app/templates/kit_widgets.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/panel_anim.hpp"
#include "ui/ui_panel.hpp"
#include "ui/zo_button.hpp"

namespace lt::kit {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

// Made on the first call and kept, so popups share one shadow sprite instead of drawing their own.
platform::SpritePtr Shadow() {
    static platform::SpritePtr shadow = platform::ProceduralSprites::SoftShadow(48, 28);
    return shadow;
}

struct Root {
    GameObject* object;
    platform::Canvas* canvas;
    platform::CanvasGroup* group;
};

Root MakeRoot(Transform* parent, const char* name) {
    RectTransform* rt = NewRect(parent, name);
    Fill(rt);
    GameObject* go = rt->gameObject();
    auto* canvas = go->AddComponent<platform::Canvas>();
    auto* group = go->AddComponent<platform::CanvasGroup>();
    return {go, canvas, group};
}

}  // namespace

// Expects a fresh PanelAnim: each case writes just the fields its motion needs, so a second call
// with another motion leaves earlier values such as initScale in place.
void ApplyMotion(PanelAnim* anim, Motion motion) {
    if (!anim) return;
    anim->unscaleTime = true;
    anim->animInFade = true;
    anim->animOutFade = true;
    switch (motion) {
        case Motion::Pop:
            anim->animIn = AnimInType::FromScale;
            // The frame starts at 72% of its size and OutBack carries it a little past 100% before
            // it settles. It leaves towards 86% in 0.18 s, quicker than the 0.32 s it took to
            // arrive.
            anim->initScale = 0.72f;
            anim->animInTime = 0.32f;
            anim->animInEasingType = EasingType::OutBack;
            anim->animOut = AnimOutType::ToScale;
            anim->targetScale = 0.86f;
            anim->animOutTime = 0.18f;
            anim->animOutEasingType = EasingType::InQuad;
            break;
        case Motion::SlideUp:
            anim->animIn = AnimInType::FromBot;
            anim->animInTime = 0.36f;
            anim->animInEasingType = EasingType::OutCubic;
            anim->animOut = AnimOutType::ToBot;
            anim->animOutTime = 0.26f;
            anim->animOutEasingType = EasingType::InCubic;
            break;
        case Motion::SlideDown:
            anim->animIn = AnimInType::FromTop;
            anim->animInTime = 0.4f;
            anim->animInEasingType = EasingType::OutBack;
            anim->animOut = AnimOutType::ToTop;
            anim->animOutTime = 0.25f;
            anim->animOutEasingType = EasingType::InQuad;
            break;
        // No exit easing is chosen here, so the one already in the PanelAnim stays.
        case Motion::Fade:
            anim->animIn = AnimInType::FadeAlpha;
            anim->animInTime = 0.25f;
            anim->animInEasingType = EasingType::OutQuad;
            anim->animOut = AnimOutType::FadeAlpha;
            anim->animOutTime = 0.2f;
            break;
        case Motion::None:
            anim->animIn = AnimInType::None;
            anim->animOut = AnimOutType::None;
            break;
    }
}

PopupParts MakePopupShell(Transform* parent, const PopupLook& look) {
    PopupParts parts;
    Root root = MakeRoot(parent, "Popup");
    parts.object = root.object;
    parts.canvas = root.canvas;
    parts.group = root.group;
    parts.group->blocksRaycasts = look.blocksInput;
    Transform* t = root.object->transform();

    // Made before the frame, so as the earlier sibling it is drawn beneath it. parts.backdrop
    // stays null when the look has none.
    if (look.backdrop) parts.backdrop = NewBackdrop(t);

    // The frame is what moves; its shadow and surface ride inside it, the shadow first.
    parts.frame = NewRect(t, "Frame");
    Place(parts.frame, {0.5f, 0.5f}, look.position, look.size);
    Image* shadow =
        NewImage(parts.frame, "Shadow", Shadow(), platform::Color{0.05f, 0.02f, 0.12f, 0.45f});
    shadow->raycastTarget = false;
    // Negative insets push the shadow out past the frame: 30 on each side, 44 below and 18 above.
    // A 980x660 frame gets a 1040x722 shadow that hangs lower than it rises.
    Fill(shadow->rectTransform(), -30, -44, -30, -18);
    Image* surface = NewImage(parts.frame, "Surface", Sprite(look.dark ? "panel_dark" : "panel"));
    Fill(surface->rectTransform());

    parts.body = NewRect(parts.frame, "Body");
    // With a title the body starts lower. The bar is centred 6 above the frame's top edge and is
    // 118 tall, so it reaches 118 / 2 - 6 = 53 into the frame, and 96 leaves 43 clear under it.
    float top = look.title.empty() ? 44.0f : 96.0f;
    Fill(parts.body, 52, 48, 52, top);

    if (!look.title.empty()) {
        Image* bar = NewImage(parts.frame, "TitleBar", Sprite("title_bar"));
        // 62% of the frame, but at least 420 and never wider than the frame less 40. The upper
        // limit is applied last and so wins on narrow frames: 980 gives 607.6, 600 gives 420, 400
        // gives 360.
        float width = std::min(std::max(look.size.x * 0.62f, 420.0f), look.size.x - 40);
        Place(bar->rectTransform(), {0.5f, 1}, {0, 6}, {width, 118});
        bar->raycastTarget = false;
        parts.title = NewText(bar->transform(), "Title", look.title, TextStyle::Title);
        Fill(parts.title->rectTransform(), 40, 18, 40, 10);
        // A long title shrinks on its single line, down to 24. The style's own size is the
        // ceiling, so a short one is not blown up to fill the bar.
        parts.title->resizeTextForBestFit = true;
        parts.title->resizeTextMinSize = 24;
        parts.title->resizeTextMaxSize = LookOf(TextStyle::Title).size;
        parts.title->wrap = false;
    }
    if (look.closeButton) {
        parts.closeButton = NewCloseButton(parts.frame);
        // The button's centre lies 10 in from the corner, so half of its 104 less 10 leaves 42
        // hanging outside the frame.
        Place(parts.closeButton->rectTransform(), {1, 1}, {-10, -10}, {104, 104});
    }
    parts.anim = root.object->AddComponent<PanelAnim>();
    ApplyMotion(parts.anim, look.motion);
    // Two targets: the scale or slide acts on the frame, the fade on the whole group, so the
    // backdrop fades without moving.
    parts.anim->popup = parts.frame;
    parts.anim->rootGraphic = parts.group;
    return parts;
}

ScreenParts MakeScreenShell(Transform* parent, const ScreenLook& look) {
    ScreenParts parts;
    Root root = MakeRoot(parent, "Screen");
    parts.object = root.object;
    parts.canvas = root.canvas;
    parts.group = root.group;
    Transform* t = root.object->transform();
    // Without a picture the image is a flat night-coloured area; with one, the white tint leaves
    // its colours as they are.
    parts.background = NewImage(t, "Background", look.background,
                                look.background ? Palette::white : Palette::night);
    Fill(parts.background->rectTransform());
    parts.background->raycastTarget = false;
    parts.topBar = NewRect(t, "TopBar");
    parts.topBar->SetAnchors({0, 1}, {1, 1});
    parts.topBar->SetPivot({0.5f, 1});
    // The anchors span the parent's width, so a size delta of 0 means full width, while the height
    // is absolute because both vertical anchors are at the top.
    parts.topBar->SetSizeDelta({0, look.topBarHeight});
    parts.topBar->SetAnchoredPosition({0, 0});
    parts.body = NewRect(t, "Body");
    Fill(parts.body, 0, 0, 0, look.topBarHeight);
    parts.anim = root.object->AddComponent<PanelAnim>();
    ApplyMotion(parts.anim, look.motion);
    parts.anim->rootGraphic = parts.group;
    return parts;
}

namespace {

// The panel must already be on its object. GetId() supplies the final object name, which replaces
// the shell's "Popup" or "Screen".
void Wire(UIPanel* panel, platform::Canvas* canvas, PanelAnim* anim) {
    panel->root = canvas;
    panel->panelAnimator = anim;
    panel->openSound = Sound("panel_open");
    panel->closeSound = Sound("panel_close");
    panel->gameObject()->SetName(std::string(UiPanelTypeName(panel->GetId())));
}

}  // namespace

void AttachPopup(UIPanel* panel, const PopupParts& parts) {
    if (!panel) return;
    Wire(panel, parts.canvas, parts.anim);
    if (parts.closeButton) {
        // The listener holds a Ref instead of the raw pointer and calls Close() only while that
        // Ref tests true.
        platform::Ref<UIPanel> ref(panel);
        parts.closeButton->onClick.AddListener([ref] {
            if (ref) ref->Close();
        });
    }
}

void AttachScreen(UIPanel* panel, const ScreenParts& parts) {
    if (!panel) return;
    // Has to run before the sounds are emptied, because Wire() sets both of them.
    Wire(panel, parts.canvas, parts.anim);
    // Screens come and go behind the loading overlay or under popups: no sounds of their own.
    panel->openSound = {};
    panel->closeSound = {};
}

}  // namespace lt::kit
