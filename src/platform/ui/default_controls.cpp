/*
 * Assembles widgets as small object trees, then wires the parts into the controlling component.
 * CreateRect is the base step: images and texts are made on its rectangles, and the larger widgets
 * combine those. Positions come from anchors and offsets relative to the parent, so a widget's
 * parts follow when its root is resized. Callers get back the main component and reach the object
 * through it.
 */
#include "platform/ui/default_controls.hpp"

#include "platform/game_object.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace lt::platform {

namespace {
void SetLayerUI(GameObject* go) {
    go->layer = LayerMask::kUI;
}
}  // namespace

// Render mode, reference resolution and scale mode keep their component defaults; only the sorting
// order and the width-height match are set here.
Canvas* DefaultControls::CreateCanvas(const std::string& name, int sortingOrder, float match) {
    GameObject* go = GameObject::Create(name, true);
    SetLayerUI(go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    return canvas;
}

// Anchors go in before position and size because both of those are measured relative to them. With
// equal anchors the size delta is the size itself; with anchors {0, 0} and {1, 1} a delta of zero
// fills the parent.
RectTransform* DefaultControls::CreateRect(const std::string& name, Transform* parent,
                                           Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                                           Vec2 size) {
    GameObject* go = GameObject::Create(name, parent, true);
    SetLayerUI(go);
    auto* rt = go->transform() ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// The rectangle starts at CreateRect's defaults, centred and 100x100, and callers resize or
// stretch it afterwards.
Image* DefaultControls::CreateImage(const std::string& name, Transform* parent, SpritePtr sprite,
                                    Color color, bool sliced) {
    RectTransform* rt = CreateRect(name, parent);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Slicing needs a sprite with a border, so a null or borderless sprite falls back to Simple
    // even when sliced is requested. The test reads image->sprite because the parameter has
    // already been moved from.
    image->type = sliced && image->sprite && !image->sprite->border.empty() ? Image::Type::Sliced
                                                                            : Image::Type::Simple;
    return image;
}

Text* DefaultControls::CreateText(const std::string& name, Transform* parent,
                                  const std::string& text, int size, Color color,
                                  TextAnchor alignment, const std::string& font) {
    RectTransform* rt = CreateRect(name, parent);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    // An empty name leaves the font that the Text component starts with.
    if (!font.empty()) t->font = font;
    return t;
}

// Image and Button sit on the same object, and the label is a child, so it moves with the face.
Button* DefaultControls::CreateButton(const std::string& name, Transform* parent,
                                      const std::string& label, const Resources& res, Color face,
                                      Color labelColor) {
    Image* image = CreateImage(name, parent, res.button, face);
    image->rectTransform()->SetSizeDelta({320, 110});
    auto* button = image->gameObject()->AddComponent<Button>();
    // The button's transition tint goes to this image; the label keeps its own colour.
    button->targetGraphic = image;
    if (!label.empty()) {
        Text* text = CreateText("Label", image->transform(), label, 44, labelColor,
                                TextAnchor::MiddleCenter, res.font);
        text->rectTransform()->StretchToParent();
        // Insets from the stretched edges: on the 320x110 face the label gets 320 - 16 - 16 = 288
        // by 110 - 8 - 4 = 98 units.
        text->rectTransform()->SetOffsetMin({16, 8});
        text->rectTransform()->SetOffsetMax({-16, -4});
        text->wrap = false;
        text->shadowOffset = {0, -3};
    }
    return button;
}

Toggle* DefaultControls::CreateToggle(const std::string& name, Transform* parent,
                                      const std::string& label, const Resources& res,
                                      Color labelColor) {
    RectTransform* root = CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 72});
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    Image* bg = CreateImage("Background", root, res.checkBackground);
    // Anchor and pivot both sit at the middle of the left edge, so the box covers x 0 to 132 and
    // stays there if the root grows wider.
    bg->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    bg->rectTransform()->SetPivot({0, 0.5f});
    bg->rectTransform()->SetSizeDelta({132, 68});
    Image* check = CreateImage("Checkmark", bg->transform(), res.checkmark);
    check->rectTransform()->StretchToParent();
    // The checkmark covers the whole box; letting the pointer through leaves the background to
    // catch the tap.
    check->raycastTarget = false;
    toggle->targetGraphic = bg;
    // This is the image that shows the on state, whereas targetGraphic above takes the transition
    // tint.
    toggle->graphic = check;
    if (!label.empty()) {
        Text* text =
            CreateText("Label", root, label, 40, labelColor, TextAnchor::MiddleLeft, res.font);
        text->rectTransform()->StretchToParent();
        // The box ends at 132, so starting the text at 156 leaves a gap of 24.
        text->rectTransform()->SetOffsetMin({156, 0});
        text->wrap = false;
        text->raycastTarget = true;  // tapping the label flips the toggle too
    }
    return toggle;
}

Slider* DefaultControls::CreateSlider(const std::string& name, Transform* parent,
                                      const Resources& res, Color fillColor) {
    RectTransform* root = CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 56});
    auto* slider = root->gameObject()->AddComponent<Slider>();
    Image* bg = CreateImage("Background", root, res.sliderTrack);
    // The track takes the middle half of the height: 28 of the root's 56 units, while the handle
    // area below spans all of it.
    bg->rectTransform()->SetAnchors({0, 0.25f}, {1, 0.75f});
    bg->rectTransform()->SetSizeDelta({0, 0});
    // Same band as the track, so the fill lies exactly over it. The fill gets its own parent so
    // that its anchors can be read as fractions of this area.
    RectTransform* fillArea = CreateRect("Fill Area", root, {0, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0});
    Image* fill = CreateImage("Fill", fillArea, res.sliderFill, fillColor);
    // Zero delta removes the default 100x100, so the size comes from the anchors alone. The handle
    // keeps a fixed width of 64 but likewise adds no height.
    fill->rectTransform()->SetSizeDelta({0, 0});
    fill->raycastTarget = false;
    RectTransform* handleArea =
        CreateRect("Handle Slide Area", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* handle = CreateImage("Handle", handleArea, res.knob);
    handle->rectTransform()->SetSizeDelta({64, 0});
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    // Must come after both rectangles are assigned, so that the parts match the slider's starting
    // value before the first change.
    slider->UpdateVisuals();
    return slider;
}

// The root holds the ScrollRect, the viewport clips, and the content moves inside it. Layout group
// and fitter share the content object: the group reports the height its rows need and the fitter
// applies it.
ScrollRect* DefaultControls::CreateVerticalList(const std::string& name, Transform* parent,
                                                float spacing, float padding) {
    RectTransform* root = CreateRect(name, parent);
    auto* scroll = root->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The viewport catches drags between rows.
    auto* catcher = viewport->gameObject()->AddComponent<Image>();
    // Fully transparent, so it adds no visible background while still being a raycast target.
    catcher->color = Color::Clear();
    // Anchored along the viewport's top edge: the width follows the viewport and the height is
    // free. With the pivot at the top as well, added rows extend the content downwards and the
    // first row stays in place.
    RectTransform* content = CreateRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content->SetPivot({0.5f, 1});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {padding, padding, padding, padding};
    // Rows are not stretched to share spare height, so a short list stays packed at the top.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    // The horizontal fit stays Unconstrained, because the anchors already set the width.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    return scroll;
}

}  // namespace lt::platform
