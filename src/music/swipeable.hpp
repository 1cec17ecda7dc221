#pragma once
// A swipe area on a collider: a press that travels further than a share of the screen height is
// one swipe (reported once per gesture, in one of four directions); a press released without a
// swipe is a tap. Presses that start on an interface element are ignored.
#include "foundation/event_relay.hpp"
#include "music/vector2_int.hpp"
#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"

namespace lt {

class Swipeable : public platform::Component,
                  public platform::IPointerDownHandler,
                  public platform::IInitializePotentialDragHandler,
                  public platform::IDragHandler,
                  public platform::IPointerUpHandler {
public:
    float minDeltaScreenHeightPercentage = 0.05f;
    EventRelay<Vector2Int> onSwipe;
    EventRelay<> onTap;

    // The direction of a drag of `delta` pixels; the sectors are uneven on purpose (down is
    // the wide one, the gesture that clears a performer).
    static Vector2Int DirectionOf(platform::Vec2 delta);

    float MinDelta() const { return _minDelta; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    float _minDelta = 0;
    platform::Vec3 _firstTouch;
    bool _isSwiped = true;
};

}  // namespace lt
