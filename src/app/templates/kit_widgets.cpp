/*
 * Makes the controls and pictures that panels are assembled from. Each one starts as a rect object
 * under the given parent, gets its image or text, and is then sized; a sprite's own size comes
 * first, so a builder that wants another size sets it afterwards. The push buttons end in one
 * shared step that adds the button component and then its press animation and click sound. Toggles
 * get the same feedback without a ZOButton.
 */
#include "app/templates/kit_widgets.hpp"

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui/button_anim.hpp"
#include "ui/money_tween.hpp"
#include "ui/zo_button.hpp"

namespace lt::kit {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

const char* ButtonSprite(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary:
            return "button_primary";
        case ButtonStyle::Secondary:
            return "button_secondary";
        case ButtonStyle::Danger:
            return "button_danger";
        case ButtonStyle::Warning:
            return "button_warning";
        case ButtonStyle::Disabled:
            return "button_disabled";
    }
    return "button_primary";
}

// The ZOButton must be added before the feedback, because AddPressFeedback() looks for one on the
// object to decide how to attach the animation.
ZOButton* ButtonOn(GameObject* go, Image* face) {
    auto* button = go->AddComponent<ZOButton>();
    button->targetGraphic = face;
    AddPressFeedback(go);
    return button;
}

}  // namespace

RectTransform* NewRect(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent, true);
    return go->transform()->rectTransform();
}

// Both anchors are the same point, so the size delta is the actual size and does not follow the
// parent's. The position is that of the pivot, not necessarily of the centre.
void Place(RectTransform* rt, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
}

// Positive insets shrink the rect and negative ones grow it past the parent. The maximum offset is
// measured from the parent's top right corner, hence the minus signs. Insets of 100, 6, 28 and 4
// in a 300x92 parent leave 172x82.
void Fill(RectTransform* rt, float left, float bottom, float right, float top) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
}

Image* NewImage(Transform* parent, const std::string& name, platform::SpritePtr sprite,
                Color color) {
    RectTransform* rt = NewRect(parent, name);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    if (sprite) {
        // A sprite with a border is sliced so that its corners keep their shape at other sizes.
        // The rect takes the sprite's size here; without a sprite it keeps NewRect's size and
        // shows the plain colour.
        image->type = sprite->border.empty() ? Image::Type::Simple : Image::Type::Sliced;
        rt->SetSizeDelta(sprite->size());
    }
    // Moved last, since the border and size are read from the sprite above.
    image->sprite = std::move(sprite);
    return image;
}

Image* NewPicture(Transform* parent, const std::string& name, platform::SpritePtr sprite,
                  Color color) {
    Image* image = NewImage(parent, name, std::move(sprite), color);
    image->raycastTarget = false;
    return image;
}

platform::Text* NewText(Transform* parent, const std::string& name, const std::string& text,
                        TextStyle style, platform::TextAnchor align) {
    RectTransform* rt = NewRect(parent, name);
    auto* t = rt->gameObject()->AddComponent<platform::Text>();
    TextLook look = LookOf(style);
    t->text = text;
    t->font = look.font;
    t->fontSize = look.size;
    t->color = look.color;
    t->outlineWidth = look.outline;
    t->outlineColor = Palette::outline;
    t->shadowOffset = look.shadow;
    t->alignment = align;
    return t;
}

// An object with a ZOButton gets its animation through AttachTo(); one without, such as a toggle,
// gets a plain ButtonAnim. The settings below are the same for both.
ButtonAnim* AddPressFeedback(GameObject* go) {
    ButtonAnim* anim = nullptr;
    if (auto* button = go->GetComponent<ZOButton>())
        anim = ButtonAnim::AttachTo(button);
    else
        anim = go->AddComponent<ButtonAnim>();
    anim->pressAnimType = PressAnimType::Scale;
    // A quick dip to 92% in 0.08 s, then a slower return of 0.22 s with a slight overshoot. A
    // 360-wide button is 331.2 wide while pressed.
    anim->pressedTargetScale = {0.92f, 0.92f};
    anim->pressAnimTime = 0.08f;
    anim->releaseAnimTime = 0.22f;
    anim->releaseAnimEasingType = EasingType::OutBack;
    anim->showAnimType = ShowAnimType::FromScale;
    anim->initScale = 0.6f;
    anim->showAnimTime = 0.3f;
    anim->showAnimEasingType = EasingType::OutBack;
    anim->hideAnimType = HideAnimType::ToScale;
    anim->targetScale = 0.6f;
    anim->hideAnimTime = 0.18f;
    anim->hideAnimEasingType = EasingType::InQuad;
    // Buttons are used while the game is paused (settings, revive).
    anim->unscaleTime = true;
    // Looked up once, when the control is built, and stored in the animation.
    anim->btnSound = Sound("click");
    return anim;
}

ZOButton* NewButton(Transform* parent, const std::string& name, ButtonStyle style,
                    const std::string& label, Vec2 size) {
    Image* face = NewImage(parent, name, Sprite(ButtonSprite(style)));
    face->rectTransform()->SetSizeDelta(size);
    platform::Text* text = NewText(face->transform(), "Label", label, TextStyle::Button);
    Fill(text->rectTransform(), 24, 10, 24, 6);  // the pill's bottom lip is thicker
    // A long label shrinks from 40 down to 20 on one line. In the default 360x124 button the
    // insets leave it 312x108.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 20;
    text->resizeTextMaxSize = LookOf(TextStyle::Button).size;
    text->wrap = false;
    return ButtonOn(face->gameObject(), face);
}

ZOButton* NewIconButton(Transform* parent, const std::string& name, platform::SpritePtr icon,
                        ButtonStyle style, Vec2 size) {
    Image* face = NewImage(parent, name, Sprite(ButtonSprite(style)));
    face->rectTransform()->SetSizeDelta(size);
    Image* glyph = NewImage(face->transform(), "Icon", std::move(icon));
    glyph->preserveAspect = true;
    glyph->raycastTarget = false;
    // The insets scale with the button, and the larger one at the bottom lifts the icon a little.
    // At 124x124 the icon area is 74.4x76.88, centred 3.72 above the middle.
    Fill(glyph->rectTransform(), size.x * 0.2f, size.y * 0.22f, size.x * 0.2f, size.y * 0.16f);
    return ButtonOn(face->gameObject(), face);
}

ZOButton* NewCloseButton(Transform* parent) {
    Image* face = NewImage(parent, "CloseButton", Sprite("button_close"));
    face->rectTransform()->SetSizeDelta({104, 104});
    return ButtonOn(face->gameObject(), face);
}

// Swaps only the picture, so the label and the size stay as they were. Interactability follows the
// style: Disabled turns the button off, and any other style turns it back on, even if something
// else had switched it off.
void SetButtonStyle(ZOButton* button, ButtonStyle style) {
    if (!button) return;
    if (auto* face = button->GetComponent<Image>()) face->sprite = Sprite(ButtonSprite(style));
    button->interactable = style != ButtonStyle::Disabled;
}

MoneyTween* NewCoinCounter(Transform* parent, const std::string& name) {
    Image* pill = NewImage(parent, name, Sprite("panel_dark"), Color{1, 1, 1, 0.92f});
    pill->rectTransform()->SetSizeDelta({300, 92});
    pill->pixelsPerUnitMultiplier = 1.25f;  // a slimmer rim than a full panel
    Image* coin = NewImage(pill->transform(), "Coin", Sprite("coin"));
    // Pinned by its left middle, the coin starts 6 outside the pill and ends at 98, just before
    // the amount's inset of 100. Being 104 tall on a 92 pill and raised by 2, it sticks out 8
    // above and 4 below.
    Place(coin->rectTransform(), {0, 0.5f}, {-6, 2}, {104, 104}, {0, 0.5f});
    coin->raycastTarget = false;
    platform::Text* amount = NewText(pill->transform(), "Amount", "0", TextStyle::Counter,
                                     platform::TextAnchor::MiddleRight);
    Fill(amount->rectTransform(), 100, 6, 28, 4);
    amount->wrap = false;
    // The counter sits on the "Amount" text, so the returned object is a child of the pill; move
    // or hide the pill through its parent.
    auto* counter = amount->gameObject()->AddComponent<MoneyTween>();
    counter->moneyText = amount;
    return counter;
}

platform::Toggle* NewToggle(Transform* parent, const std::string& name, bool on) {
    Image* off = NewImage(parent, name, Sprite("toggle_off"));
    off->rectTransform()->SetSizeDelta({158, 82});
    // The on picture covers the off picture exactly and takes no taps, so the off picture
    // underneath, which carries the toggle, is what gets hit.
    Image* onImage = NewImage(off->transform(), "On", Sprite("toggle_on"));
    Fill(onImage->rectTransform());
    onImage->raycastTarget = false;
    auto* toggle = off->gameObject()->AddComponent<platform::Toggle>();
    toggle->targetGraphic = off;
    toggle->transition = platform::Selectable::Transition::None;
    toggle->graphic = onImage;
    // Set without notifying, so giving the switch its starting state does not count as a change by
    // the player.
    toggle->SetIsOnWithoutNotify(on);
    AddPressFeedback(off->gameObject());
    return toggle;
}

platform::Slider* NewSlider(Transform* parent, const std::string& name, float width,
                            bool withHandle) {
    RectTransform* rt = NewRect(parent, name);
    rt->SetSizeDelta({width, 64});
    Image* track = NewImage(rt, "Track", Sprite("slider_track"));
    // 12 off the top and bottom of the 64-tall slider leaves a bar 40 tall. The fill area uses the
    // same insets so that the gold lines up with the track.
    Fill(track->rectTransform(), 0, 12, 0, 12);
    RectTransform* fillArea = NewRect(rt, "FillArea");
    Fill(fillArea, 0, 12, 0, 12);
    Image* fill = NewImage(fillArea, "Fill", Sprite("bar_fill_gold"));
    fill->raycastTarget = false;
    Fill(fill->rectTransform());
    auto* slider = rt->gameObject()->AddComponent<platform::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->transition = platform::Selectable::Transition::None;
    if (withHandle) {
        RectTransform* handleArea = NewRect(rt, "HandleArea");
        // The insets keep the knob's centre between 30 and 530 on a 560-wide slider. Half the
        // 76-wide knob is 38, so it overhangs the track by 8 at either end.
        Fill(handleArea, 30, 0, 30, 0);
        Image* knob = NewImage(handleArea, "Handle", Sprite("slider_knob"));
        knob->rectTransform()->SetSizeDelta(
            {76, 12});  // 76 tall: the handle spans the area's height
        slider->handleRect = knob->rectTransform();
        slider->targetGraphic = knob;
    } else {
        // A progress bar only displays its value: it ignores input, and its track lets taps
        // through.
        slider->interactable = false;
        track->raycastTarget = false;
    }
    slider->minValue = 0;
    slider->maxValue = 1;
    return slider;
}

// Both chains must be kept in step. Their last branch takes Dot and also any value without a test
// of its own, so a new badge needs an entry in each.
Image* NewBadge(Transform* parent, Badge badge) {
    const char* sprite = badge == Badge::New    ? "badge_new"
                         : badge == Badge::Free ? "badge_free"
                         : badge == Badge::Ad   ? "badge_ad"
                                                : "badge_dot";
    const char* name = badge == Badge::New    ? "NewBadge"
                       : badge == Badge::Free ? "FreeBadge"
                       : badge == Badge::Ad   ? "AdBadge"
                                              : "Dot";
    Image* image = NewImage(parent, name, Sprite(sprite));
    image->raycastTarget = false;
    return image;
}

Image* NewBackdrop(Transform* parent) {
    // With no sprite this is a flat colour at 62% opacity, and Fill() is what stretches it from
    // NewRect's small default over the whole parent.
    Image* dim = NewImage(parent, "Backdrop", nullptr, Palette::backdrop);
    Fill(dim->rectTransform());
    return dim;  // raycast target: taps on it do not reach what lies under the popup
}

}  // namespace lt::kit
