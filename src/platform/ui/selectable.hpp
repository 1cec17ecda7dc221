#pragma once
// Base of the widgets the player operates (buttons, toggles, sliders): an interactable flag
// (also switched off by a canvas group above), and a visual transition of the target graphic
// between normal, highlighted (pointer over it), pressed and disabled: a colour tint that fades
// over fadeDuration, or a sprite swap.
#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above it allow use.
    bool IsInteractable() const;
    State currentState() const;
    bool isPointerDown() const { return _pointerDown; }
    bool isPointerInside() const { return _pointerInside; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyTransition(bool instant);
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasNormalSprite = false;
    SpritePtr _normalSprite;
    Color _shownTint = Color::White();
};

}  // namespace lt::platform
