#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle (both anchored
// to the value inside their parents) and set by pressing or dragging along the slider.
#include "platform/input/event_handlers.hpp"
#include "platform/object.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Places the fill and handle for the current value.
    void UpdateVisuals();

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateDrag(const PointerEventData& e);
    bool Vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float _value = 0;
};

}  // namespace lt::platform
