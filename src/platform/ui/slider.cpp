/*
 * Holds a value in a range and ties it to the fill, the handle and the pointer. Changes made by
 * code or by dragging go through Set, which limits the value, moves the visuals and then notifies.
 * UpdateDrag goes the other way, turning a pointer position into a share of the track and handing
 * it to SetNormalizedValue.
 */
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/input/pointer_event_data.hpp"
#include "platform/transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"

namespace lt::platform {

float Slider::Clamped(float v) const {
    // std::clamp needs ordered limits, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float c = Clamped(v);
    bool changed = c != _value;
    _value = c;
    // Done even for an unchanged value, since the range or direction may have changed, and before
    // notifying, so listeners find the visuals in place.
    UpdateVisuals();
    // Compared after limiting: at a maximum of 1, setting 5 again notifies nobody.
    if (changed && notify) onValueChanged.Invoke(_value);
}

// Also works for a range that runs down: 7 between 10 and 0 gives -3 / -10 = 0.3. An empty range
// gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into the configured range without notifying listeners.
    _value = Clamped(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        // The fill spans from the starting end to the value: at 0.3 its anchors are 0..0.3, or
        // 0.7..1 when reversed.
        Vec2 amin{0, 0}, amax{1, 1};
        if (axis == 0) {
            if (Reversed())
                amin.x = 1 - n;
            else
                amax.x = n;
        } else {
            if (Reversed())
                amin.y = 1 - n;
            else
                amax.y = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 amin = handle->anchorMin(), amax = handle->anchorMax();
        // Both anchors of the handle meet at the value along the slider and stretch over the full
        // width across it.
        float pos = Reversed() ? 1 - n : n;
        if (axis == 0)
            amin.x = amax.x = pos;
        else
            amin.y = amax.y = pos;
        if (axis == 0) {
            amin.y = 0;
            amax.y = 1;
        } else {
            amin.x = 0;
            amax.x = 1;
        }
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value runs over: the handle's or the fill's parent, else the slider.
    RectTransform* area = rectTransform();
    if (RectTransform* h = handleRect.get(); h && dynamic_cast<RectTransform*>(h->parent()))
        area = static_cast<RectTransform*>(h->parent());
    else if (RectTransform* f = fillRect.get(); f && dynamic_cast<RectTransform*>(f->parent()))
        area = static_cast<RectTransform*>(f->parent());
    Vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local))
        return;
    Rect r = area->rect();
    // A track of no size gives 0. With r.x -100, width 200 and local.x -40 the share is 0.3, or
    // 0.7 of the range once reversed.
    float t = Vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // A press alone moves the value; no drag is needed.
    if (e.button == PointerEventData::InputButton::Left && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Without a threshold the handle follows even the smallest movement.
    e.useDragThreshold = false;
}

}  // namespace lt::platform
