#pragma once
// Builds the usual widgets from code, ready to use: a root canvas with the 1920x1080 scaler,
// rectangles, images, texts, buttons with a label, toggles, sliders and a vertical scroll list.
// The sprites come from `Resources` (an atlas, or pictures made in code); a missing sprite
// draws as plain colour.
#include <string>

#include "platform/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/text_anchor.hpp"

namespace lt::platform {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

class DefaultControls {
public:
    struct Resources {
        SpritePtr panel;        // nine-sliced background
        SpritePtr button;       // nine-sliced button face
        SpritePtr sliderTrack;  // nine-sliced
        SpritePtr sliderFill;   // nine-sliced
        SpritePtr knob;
        SpritePtr checkBackground;
        SpritePtr checkmark;
        std::string font;  // empty: the default font
    };

    // A root canvas covering the screen, scaled from 1920x1080 (matching `match`).
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float match = 0.5f);
    // A rectangle under `parent` with the given anchors; `position` is the anchored position
    // and `size` the size delta.
    static RectTransform* CreateRect(const std::string& name, Transform* parent,
                                     Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f},
                                     Vec2 position = {0, 0}, Vec2 size = {100, 100});
    static Image* CreateImage(const std::string& name, Transform* parent, SpritePtr sprite,
                              Color color = Color::White(), bool sliced = true);
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                            int size, Color color = Color::White(),
                            TextAnchor alignment = TextAnchor::MiddleCenter,
                            const std::string& font = {});
    // A button with a centred label child called "Label".
    static Button* CreateButton(const std::string& name, Transform* parent,
                                const std::string& label, const Resources& res,
                                Color face = Color::White(), Color labelColor = Color::White());
    // Background + "Checkmark" child; "Label" text to the right when label is not empty.
    static Toggle* CreateToggle(const std::string& name, Transform* parent,
                                const std::string& label, const Resources& res,
                                Color labelColor = Color::White());
    // "Background", "Fill Area/Fill" and "Handle Slide Area/Handle", left to right.
    static Slider* CreateSlider(const std::string& name, Transform* parent, const Resources& res,
                                Color fillColor = Color::White());
    // "Viewport" (clipped) with a "Content" that stacks its children vertically and grows with
    // them; add rows under scroll->content.
    static ScrollRect* CreateVerticalList(const std::string& name, Transform* parent, float spacing,
                                          float padding);
};

}  // namespace lt::platform
