/*
 * Turns pointer events into one swipe or one tap per press. `_isSwiped` doubles as the idle mark:
 * only an accepted press clears it, so the drag and release of an ignored press report nothing.
 */
#include "music/swipeable.hpp"

#include <cmath>

#include "foundation/utils.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/render/screen.hpp"

namespace lt {

// Measured once: a height of 1080 gives 54 pixels, and a later resize does not change it.
void Swipeable::Awake() {
    _minDelta = minDeltaScreenHeightPercentage * static_cast<float>(platform::Screen::height());
}

// Up spans 90 degrees, down 140: a drag at -30 degrees counts as down, one at 30 as right.
Vector2Int Swipeable::DirectionOf(platform::Vec2 d) {
    const float a = std::atan2(d.y, d.x) * 180.0f / 3.1415927f;
    if (a > 45 && a <= 135) return Vector2Int::up();
    if (a > 135 || a <= -160) return Vector2Int::left();
    if (a > -160 && a <= -20) return Vector2Int::down();
    return Vector2Int::right();
}

void Swipeable::OnPointerDown(platform::PointerEventData& eventData) {
    if (Utils::HasElementAtMousePos()) return;
    _firstTouch = eventData.position;
    _isSwiped = false;
}

void Swipeable::OnInitializePotentialDrag(platform::PointerEventData& eventData) {
    // Our own threshold decides what a swipe is.
    eventData.useDragThreshold = false;
}

void Swipeable::OnDrag(platform::PointerEventData& eventData) {
    if (_isSwiped) return;
    const platform::Vec2 d = eventData.position - _firstTouch.xy();
    if (d.Length() <= _minDelta) return;
    _isSwiped = true;
    onSwipe.Dispatch(DirectionOf(d));
}

void Swipeable::OnPointerUp(platform::PointerEventData& eventData) {
    if (!_isSwiped) onTap.Dispatch();
    _isSwiped = true;
}

}  // namespace lt
