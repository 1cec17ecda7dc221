// The panel manager's overlays: the tutorial overlay (dimming, hands, arrows, instruction) and
// the loading overlay (background, title, progress bar and counter).
#include "app/templates/kit_widgets.hpp"
#include "app/templates/ui_templates.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "ui/gui_manager.hpp"
#include "ui/moving_hand_tutorial.hpp"
#include "ui/tutorial_controller.hpp"
#include "ui/ui_loading.hpp"
#include "ui/ui_tween.hpp"

namespace lt::app {

using platform::Canvas;
using platform::Image;
using platform::RectTransform;
using platform::Transform;

namespace {

// Stored by BuildTutorialOverlay as the controller's movingHandTemplate, so hands are built by
// calling this rather than copied from a prepared object. The hand component sits on the outer
// rect and gets that rect's CanvasGroup as its root; the picture is a child with its own fixed
// offset, so moving the outer rect moves the fingertip.
MovingHandTutorial* BuildHand(Transform* parent) {
    RectTransform* rt = kit::NewRect(parent, "Hand");
    auto* group = rt->gameObject()->AddComponent<platform::CanvasGroup>();
    // With the picture's raycastTarget also off, a tap or drag goes through the hand to the
    // control it points at.
    group->blocksRaycasts = false;
    Image* picture = kit::NewImage(rt, "Picture", kit::Sprite("hand_point"));
    // The fingertip (0.44, 0.04 of the picture from its top left) is at the hand's position.
    kit::Place(picture->rectTransform(), {0.5f, 0.5f}, {0, 0}, {141, 176}, {0.44f, 0.96f});
    picture->raycastTarget = false;
    auto* hand = rt->gameObject()->AddComponent<MovingHandTutorial>();
    hand->root = group;
    return hand;
}

// Returns the outer rect, not the picture. The endless bob runs on the picture child alone, so a
// caller can place or move the returned arrow without the tween overwriting its position.
Transform* BuildArrow(Transform* parent) {
    RectTransform* rt = kit::NewRect(parent, "Arrow");
    // Zero size makes the arrow a single point, so the picture's offset below is measured from
    // exactly that point. The bottom pivot at y 12 and the 26-unit bob keep the tip between 12 and
    // 38 units above it.
    rt->SetSizeDelta({0, 0});
    Image* picture = kit::NewImage(rt, "Picture", kit::Sprite("arrow_down"));
    // The tip points at the arrow's position.
    kit::Place(picture->rectTransform(), {0.5f, 0.5f}, {0, 12}, {150, 150}, {0.5f, 0});
    picture->raycastTarget = false;
    // A gentle bob that plays while the game is paused.
    UiTween::LocalMoveBy(picture->transform(), {0, 26, 0}, 0.45f)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetUpdate(true);
    return rt;
}

// The same arrow below its position, pointing up at it.
void PointArrowUp(Transform* arrow) {
    // Works on an arrow made by BuildArrow, changing its picture in place; the arrow's own
    // position stays as it is. Children without an Image are skipped.
    for (int i = 0; i < arrow->childCount(); ++i) {
        Image* picture = arrow->GetChild(i)->gameObject()->GetComponent<Image>();
        if (!picture) continue;
        // The downward bob loops forever, so it has to end before the new one starts, or two
        // tweens would drive the same position.
        platform::TweenManager::KillByTarget(picture->transform());
        picture->sprite = kit::Sprite("arrow_up");
        // Resetting the place before the new tween matters because the bob is relative: it starts
        // from exactly -12 wherever the old one stopped, and repeated calls don't drift. The top
        // pivot then keeps the tip between 12 and 38 units below the arrow's position.
        kit::Place(picture->rectTransform(), {0.5f, 0.5f}, {0, -12}, {150, 150}, {0.5f, 1});
        UiTween::LocalMoveBy(picture->transform(), {0, -26, 0}, 0.45f)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

// Needs a non-null gui.root, which BuildGuiOverlays checks. The controller goes on the outer
// object and only the "Root" child is switched off at the end, so the controller's own object
// stays active while the overlay is hidden.
void BuildTutorialOverlay(GUIManager& gui) {
    RectTransform* overlay = kit::NewRect(gui.root->transform(), "TutorialOverlay");
    kit::Fill(overlay);
    auto* canvas = overlay->gameObject()->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("Tutorial");
    canvas->sortingOrder = TutorialController::kDimOrder;

    RectTransform* root = kit::NewRect(overlay, "Root");
    kit::Fill(root);
    auto* group = root->gameObject()->AddComponent<platform::CanvasGroup>();
    Image* dim = kit::NewImage(root, "Dim", nullptr, platform::Color::FromRgb(0x0d0820, 0.72f));
    kit::Fill(dim->rectTransform());
    // The dimming only shades: the gesture the hint asks for (a tap, a drag, a swipe on a lifted
    // performer) and the way out (settings, home) must still reach what lies under it.
    dim->raycastTarget = false;
    dim->gameObject()->layer = platform::LayerMask::NameToLayer("Ignore Raycast");

    RectTransform* guides = kit::NewRect(root, "Guides");
    kit::Fill(guides);
    // A nested canvas with its own sorting order, so hands, arrows and text sort separately from
    // the dimming although both hang under the same root.
    auto* guideCanvas = guides->gameObject()->AddComponent<Canvas>();
    guideCanvas->overrideSorting = true;
    guideCanvas->SetSortingLayerName("Tutorial");
    guideCanvas->sortingOrder = TutorialController::kGuideOrder;
    RectTransform* hands = kit::NewRect(guides, "Hands");
    kit::Fill(hands);
    RectTransform* arrows = kit::NewRect(guides, "Arrows");
    kit::Fill(arrows);
    // The two slots are zero-size points: one 170 units below the top edge, the other 60 above the
    // centre. The single text starts in the hand slot, and the controller gets both slots.
    RectTransform* handSlot = kit::NewRect(guides, "HandTextSlot");
    kit::Place(handSlot, {0.5f, 1}, {0, -170}, {0, 0});
    RectTransform* arrowSlot = kit::NewRect(guides, "ArrowTextSlot");
    kit::Place(arrowSlot, {0.5f, 0.5f}, {0, 60}, {0, 0});
    platform::Text* text = kit::NewText(handSlot, "TutorialText", "", kit::TextStyle::Overlay);
    // The text needs a size of its own, as its parent slot has none.
    text->rectTransform()->SetSizeDelta({1500, 150});

    auto* controller = overlay->gameObject()->AddComponent<TutorialController>();
    controller->rootCanvas = canvas;
    controller->root = group;
    controller->tutorialText = text;
    controller->handContainer = hands;
    controller->arrowContainer = arrows;
    controller->handTutTextContainer = handSlot;
    controller->arrowTutTextContainer = arrowSlot;
    // Functions, not objects: no hand or arrow exists when this builder returns.
    controller->movingHandTemplate = BuildHand;
    controller->arrowTemplate = BuildArrow;
    controller->pointArrowUp = PointArrowUp;
    root->gameObject()->SetActive(false);
    gui.tutController = controller;
}

// Laid out like the tutorial overlay: UILoading sits on the holder, which stays active, and only
// "Root" is hidden.
void BuildLoadingOverlay(GUIManager& gui) {
    RectTransform* holder = kit::NewRect(gui.layerLoading->transform(), "LoadingOverlay");
    kit::Fill(holder);
    auto* loading = holder->gameObject()->AddComponent<UILoading>();
    RectTransform* root = kit::NewRect(holder, "Root");
    kit::Fill(root);

    Image* bg = kit::NewImage(root, "Background",
                              platform::Assets::LoadSprite("backgrounds/album_lofi_1.png"));
    kit::Fill(bg->rectTransform());  // also catches every tap while a scene loads
    Image* shade = kit::NewImage(root, "Shade", nullptr, platform::Color::FromRgb(0x120c24, 0.55f));
    kit::Fill(shade->rectTransform());
    // Lets taps fall to the background beneath, which is the one meant to catch them.
    shade->raycastTarget = false;

    platform::Text* title = kit::NewText(root, "Title", "Loop Troupe", kit::TextStyle::Display);
    kit::Place(title->rectTransform(), {0.5f, 0.5f}, {0, 150}, {1400, 170});
    title->fontSize = 132;
    title->color = kit::Palette::gold;
    title->outlineWidth = 6;
    platform::Text* tagline =
        kit::NewText(root, "Tagline", "Drop the layers. Feel the loop.", kit::TextStyle::Title);
    kit::Place(tagline->rectTransform(), {0.5f, 0.5f}, {0, 30}, {1400, 80});
    tagline->fontSize = 40;

    // Bar, icon and counter form one line. The bar, centred at -40 and 900 wide, ends at 410; the
    // icon, centred at 470 and 72 wide, covers 434 to 506; the counter starts at 510. Changing one
    // width means moving the others.
    platform::Slider* bar = kit::NewSlider(root, "ProgressBar", 900, false);
    kit::Place(bar->rectTransform(), {0.5f, 0}, {-40, 230}, {900, 64});
    Image* note = kit::NewImage(root, "CounterIcon", kit::Sprite("icon_music"));
    kit::Place(note->rectTransform(), {0.5f, 0}, {470, 230}, {72, 72});
    note->raycastTarget = false;
    platform::Text* count = kit::NewText(root, "ViewCount", "0", kit::TextStyle::Counter,
                                         platform::TextAnchor::MiddleLeft);
    // The left pivot and left alignment fix the number's start beside the icon, so more digits
    // extend to the right.
    kit::Place(count->rectTransform(), {0.5f, 0}, {510, 230}, {220, 80}, {0, 0.5f});
    count->wrap = false;
    platform::Text* caption = kit::NewText(root, "Caption", "Loading...", kit::TextStyle::Caption);
    kit::Place(caption->rectTransform(), {0.5f, 0}, {-40, 160}, {600, 50});
    caption->color = platform::Color{1, 1, 1, 0.8f};

    loading->root = root->gameObject();
    loading->loadingBg = bg;
    loading->progressBar = bar;
    loading->viewCount = count;
    // Must follow the assignments above: any earlier, progressBar and viewCount would still be
    // unset.
    loading->SetProgressImmediate(0);
    root->gameObject()->SetActive(false);
    gui.loadingUi = loading;
}

}  // namespace

// Builds both overlays or neither: if either parent is null it returns quietly, leaving
// tutController and loadingUi as they were. Call it once per manager, since a second call would
// add another pair of overlays and repoint both fields to them.
void BuildGuiOverlays(GUIManager& gui) {
    if (!gui.root || !gui.layerLoading) return;
    BuildTutorialOverlay(gui);
    BuildLoadingOverlay(gui);
}

}  // namespace lt::app
