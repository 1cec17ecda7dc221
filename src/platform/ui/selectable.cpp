/*
 * Keeps two flags from pointer events, pressed and inside, and derives the visual state from them
 * and from interactability each time it is asked for. The event handlers and Update all end in
 * ApplyTransition, which moves the target graphic toward that state. Polling in Update both
 * advances the fade and picks up changes of the interactable flag or a canvas group.
 */
#include "platform/ui/selectable.hpp"

#include "platform/game_object.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/time.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"

namespace lt::platform {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority: disabled hides a press, and a press hides hovering. A pressed
// widget stays pressed when the pointer slides off, until the button is released.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Instant, so the widget appears in its state's look and doesn't fade from an old tint.
void Selectable::OnEnable() {
    ApplyTransition(true);
}

// Both flags are cleared so that a press or hover isn't carried over to the next enable.
void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    ApplyTransition(true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) _pointerDown = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Cleared even when not interactable, so a widget disabled during a press doesn't stay
    // pressed.
    _pointerDown = false;
    ApplyTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTransition(false);
}

void Selectable::Update() {
    ApplyTransition(false);
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    State state = currentState();
    if (transition == Transition::ColorTint) {
        Color target = colors.normalColor;
        switch (state) {
            case State::Highlighted:
                target = colors.highlightedColor;
                break;
            case State::Pressed:
                target = colors.pressedColor;
                break;
            case State::Disabled:
                target = colors.disabledColor;
                break;
            default:
                break;
        }
        // Applied to alpha as well and capped at 1: with a multiplier of 1.2, 0.78 becomes 0.936
        // and 0.96 becomes 1.
        float m = colors.colorMultiplier;
        target = {std::min(1.0f, target.r * m), std::min(1.0f, target.g * m),
                  std::min(1.0f, target.b * m), std::min(1.0f, target.a * m)};
        if (instant || colors.fadeDuration <= 0) {
            _shownTint = target;
        } else {
            // A share of the remaining distance, so the fade slows toward its end; the small
            // threshold below finishes it.
            float t = Clamp01(Time::unscaledDeltaTime() / colors.fadeDuration);
            _shownTint = Color::Lerp(_shownTint, target, t);
            if (std::fabs(_shownTint.r - target.r) + std::fabs(_shownTint.g - target.g) +
                    std::fabs(_shownTint.b - target.b) + std::fabs(_shownTint.a - target.a) <
                0.004f)
                _shownTint = target;
        }
        g->SetTint(_shownTint);
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // The normal sprite is taken once, the first time a swap runs. Later runs write the
        // image's sprite from this copy or from spriteState, replacing a sprite set from outside.
        if (!_hasNormalSprite) {
            _normalSprite = image->sprite;
            _hasNormalSprite = true;
        }
        // A state without its own sprite shows the normal one.
        SpritePtr wanted = _normalSprite;
        if (state == State::Highlighted && spriteState.highlightedSprite)
            wanted = spriteState.highlightedSprite;
        if (state == State::Pressed && spriteState.pressedSprite)
            wanted = spriteState.pressedSprite;
        if (state == State::Disabled && spriteState.disabledSprite)
            wanted = spriteState.disabledSprite;
        image->sprite = wanted;
    }
}

}  // namespace lt::platform
