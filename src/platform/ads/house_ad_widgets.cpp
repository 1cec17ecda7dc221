/*
 * Builds the UI pieces that the ads and the consent form share. Each helper starts from a
 * DefaultControls widget and adjusts it; creatives and labels fill their parent, the badge is
 * placed in a given corner, and buttons are left for the caller to position.
 */
#include "platform/ads/house_ad_widgets.hpp"

#include "platform/ads/ad_sim_settings.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace lt::platform {

namespace {
constexpr Color kBadgeColor = Color::FromRgb(0xffc933);
constexpr Color kInk = Color::FromRgb(0x1b1230);
}  // namespace

Canvas* HouseAdWidgets::CreateCanvas(const std::string& name, int order, bool densityUnits) {
    Canvas* canvas = DefaultControls::CreateCanvas(name, order, 0.5f);
    canvas->SetSortingLayerName("Overlay");
    // In density units the canvas scales by a fixed factor instead of by screen size: at density
    // 2, a strip 320 units wide covers 640 pixels. This relies on CreateCanvas having added a
    // CanvasScaler.
    if (densityUnits) {
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = AdSimSettings::Density();
    }
    // The canvas survives scene changes, so whoever opens it has to destroy it.
    GameObject::DontDestroyOnLoad(canvas->gameObject());
    return canvas;
}

RectTransform* HouseAdWidgets::CreateBadge(Transform* parent, Vec2 anchor, Vec2 offset,
                                           float height) {
    Image* badge = DefaultControls::CreateImage("AdBadge", parent, nullptr, kBadgeColor);
    RectTransform* rt = badge->rectTransform();
    rt->SetAnchors(anchor, anchor);
    // Using the anchor as pivot makes the offset run from corner to matching corner: anchor {0, 1}
    // with offset {24, -24} puts the badge's top-left corner 24 right of and 24 below the
    // parent's.
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(offset);
    // Everything scales with the height: 44 gives a badge 66 wide and, with the fraction cut off,
    // a font size of 30.
    rt->SetSizeDelta({height * 1.5f, height});
    badge->raycastTarget = false;
    Text* text = CreateLabel("Label", rt, "Ad", static_cast<int>(height * 0.7f));
    text->color = kInk;
    return rt;
}

Image* HouseAdWidgets::CreateCreative(Transform* parent, SpritePtr sprite) {
    Image* image =
        DefaultControls::CreateImage("Creative", parent, std::move(sprite), Color::White(), false);
    // Without a picture the ad still reads as an ad.
    if (!image->sprite) image->color = Color::FromRgb(0x3aa7ff);
    // The picture is fitted inside the parent without distortion, so a differing shape leaves
    // uncovered margins.
    image->preserveAspect = true;
    image->rectTransform()->StretchToParent();
    return image;
}

Button* HouseAdWidgets::CreateButton(const std::string& name, Transform* parent,
                                     const std::string& label, Vec2 size, Color face,
                                     int fontSize) {
    DefaultControls::Resources none;
    Button* button = DefaultControls::CreateButton(name, parent, label, none, face, Color::White());
    button->rectTransform()->SetSizeDelta(size);
    if (Text* text = button->GetComponentInChildren<Text>()) {
        text->fontSize = fontSize;
        // Insets the label by 4 at the sides and 2 above and below, so an 88 by 88 button leaves
        // 80 by 84 for its text.
        text->rectTransform()->SetOffsetMin({4, 2});
        text->rectTransform()->SetOffsetMax({-4, -2});
        text->shadowOffset = {0, 0};
    }
    return button;
}

Text* HouseAdWidgets::CreateLabel(const std::string& name, Transform* parent,
                                  const std::string& text, int fontSize) {
    Text* label = DefaultControls::CreateText(name, parent, text, fontSize, Color::White(),
                                              TextAnchor::MiddleCenter);
    // Stretching ties the label to its parent's size, so the countdown stays centred when its pill
    // changes width.
    label->rectTransform()->StretchToParent();
    label->wrap = false;
    return label;
}

}  // namespace lt::platform
