/*
 * Clicks from the pointer and from code share one guarded path, so onClick stays silent on a
 * disabled or non-interactable button.
 */
#include "platform/ui/button.hpp"

#include "platform/input/pointer_event_data.hpp"

namespace lt::platform {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace lt::platform
