#pragma once
// The design system's building blocks. Every panel template is made of these, so the game has
// one look and one feel (press feedback, click sound) everywhere.
//
//   NewRect(parent, name)                     an empty RectTransform object, centred, 100x100
//   Place(rt, anchor, position, size, pivot)  anchored at one point of the parent
//   Fill(rt, left, bottom, right, top)        stretched over the parent, with insets
//   NewImage(parent, name, sprite, color)     a picture (sliced when the sprite has a border)
//   NewPicture(parent, name, sprite, color)   the same, for decoration: it takes no taps
//   NewText(parent, name, text, style, align) a text in one of the TextStyle looks
//   NewButton(parent, name, style, label)     a pill button (primary/secondary/danger/warning)
//   NewIconButton(parent, name, icon, style)  a square button with an atlas icon
//   NewCloseButton(parent)                    the round red close button, named "CloseButton"
//   SetButtonStyle(button, style)             recolours a button (Disabled shows it inert)
//   AddPressFeedback(object)                  shrink on press, click sound on release
//   NewCoinCounter(parent)                    a pill with a coin and the animated balance
//   NewToggle(parent, name, on)               the on/off switch
//   NewSlider(parent, name, width, handle)    a track with a gold fill and a knob, 0..1
//   NewBadge(parent, badge)                   NEW / FREE / AD labels and the red dot
//   NewBackdrop(parent)                       the dim layer under a popup (blocks the pointer)
//
// Names given are object names: automation finds controls by them, so use stable PascalCase
// names that say what the control is ("PlayButton", "VolumeSlider").
#include <string>

#include "app/templates/kit_style.hpp"
#include "platform/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/text_anchor.hpp"

namespace lt::platform {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace lt::platform

namespace lt {
class ButtonAnim;
class MoneyTween;
class ZOButton;
}  // namespace lt

namespace lt::kit {

enum class ButtonStyle { Primary, Secondary, Danger, Warning, Disabled };
enum class Badge { New, Free, Ad, Dot };

platform::RectTransform* NewRect(platform::Transform* parent, const std::string& name);
void Place(platform::RectTransform* rt, platform::Vec2 anchor, platform::Vec2 position,
           platform::Vec2 size, platform::Vec2 pivot = {0.5f, 0.5f});
void Fill(platform::RectTransform* rt, float left = 0, float bottom = 0, float right = 0,
          float top = 0);

platform::Image* NewImage(platform::Transform* parent, const std::string& name,
                          platform::SpritePtr sprite,
                          platform::Color color = platform::Color::White());
platform::Image* NewPicture(platform::Transform* parent, const std::string& name,
                            platform::SpritePtr sprite,
                            platform::Color color = platform::Color::White());
platform::Text* NewText(platform::Transform* parent, const std::string& name,
                        const std::string& text, TextStyle style,
                        platform::TextAnchor align = platform::TextAnchor::MiddleCenter);

ZOButton* NewButton(platform::Transform* parent, const std::string& name, ButtonStyle style,
                    const std::string& label, platform::Vec2 size = {360, 124});
ZOButton* NewIconButton(platform::Transform* parent, const std::string& name,
                        platform::SpritePtr icon, ButtonStyle style,
                        platform::Vec2 size = {124, 124});
ZOButton* NewCloseButton(platform::Transform* parent);
void SetButtonStyle(ZOButton* button, ButtonStyle style);
ButtonAnim* AddPressFeedback(platform::GameObject* object);

MoneyTween* NewCoinCounter(platform::Transform* parent, const std::string& name = "CoinCounter");
platform::Toggle* NewToggle(platform::Transform* parent, const std::string& name, bool on);
// Without a handle it is a progress bar (not interactable).
platform::Slider* NewSlider(platform::Transform* parent, const std::string& name, float width = 560,
                            bool withHandle = true);
platform::Image* NewBadge(platform::Transform* parent, Badge badge);
platform::Image* NewBackdrop(platform::Transform* parent);

}  // namespace lt::kit
