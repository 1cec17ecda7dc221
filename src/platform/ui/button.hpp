#pragma once
// A press target: onClick runs when the player presses and releases on it without dragging,
// while it is interactable.
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code (and keyboard activation); does nothing while not interactable.
    void Press();
};

}  // namespace lt::platform
