#pragma once
// A scroll view: `content` moves inside `viewport` (clip it with a RectMask2D) when dragged or
// scrolled with the wheel, horizontally and/or vertically. Elastic movement lets it overshoot
// and spring back; Clamped keeps it inside; inertia lets a flick coast to a stop.
// normalizedPosition is 0..1 per axis (0 = left / bottom).
#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;  // canvas units per wheel step
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool dragging() const { return _dragging; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // The view's rectangle in its own space and the content's bounds in the same space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    static float RubberDelta(float overStretching, float viewSize);
    Vec2 _pointerStartLocal;
    Vec2 _contentStartPosition;
    Vec2 _velocity;
    Vec2 _prevPosition;
    bool _dragging = false;
    bool _hasPrev = false;
};

}  // namespace lt::platform
