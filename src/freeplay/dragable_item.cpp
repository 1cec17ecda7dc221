/*
 * Turns pointer events into either a click or a drag of the item. OnPointerDown starts the timing,
 * OnDrag lifts the item into the drag layer once and moves it, and OnPointerUp puts it back before
 * raising its event.
 */
#include "freeplay/dragable_item.hpp"

#include "platform/game_object.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/render/camera.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"

namespace lt {

using platform::Vec3;

void DragableItem::Awake() {
    _mainCam = platform::Camera::main();
}

Vec3 DragableItem::PivotOffset() const {
    if (!pivot) return {};
    return pivot->position() - transform()->position();
}

void DragableItem::OnPointerDown(platform::PointerEventData& eventData) {
    _isDragged = false;
    _timePointerDown = platform::Time::time();
    if (canDrag) onBeginDrag.Invoke(eventData);
}

void DragableItem::OnDrag(platform::PointerEventData& eventData) {
    // Set even when dragging is off, so a press that moved never counts as a click.
    _isDragged = true;
    if (!canDrag) return;
    // The scene's camera goes with its scene; a later scene brings a new one.
    if (!_mainCam) _mainCam = platform::Camera::main();
    if (_mainCam) {
        // With the pivot 2 above the item and the pointer at y 5, the item goes to y 3.
        const Vec3 offset = PivotOffset();
        Vec3 world =
            _mainCam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0}) - offset;
        // Puts the pivot itself at world z 0.
        world.z = -offset.z;
        Lift();
        transform()->SetPosition(world);
    }
    onDrag.Invoke(eventData);
}

void DragableItem::OnPointerUp(platform::PointerEventData& eventData) {
    PutBack();
    if (!_isDragged && platform::Time::time() - _timePointerDown < ClickThreshold) {
        onClick.Invoke();
        return;
    }
    // A long press without movement also ends here.
    if (canDrag) onEndDrag.Invoke(eventData);
}

void DragableItem::Lift() {
    // Later moves must not record the drag layer as the home parent.
    if (_lifted || !dragLayer) return;
    platform::Transform* t = transform();
    _homeParent = t->parent();
    _homeSiblingIndex = t->GetSiblingIndex();
    t->SetParent(dragLayer.get(), true);
    t->SetAsLastSibling();
    _lifted = true;
}

void DragableItem::PutBack() {
    if (!_lifted) return;
    _lifted = false;
    platform::Transform* t = transform();
    if (!_homeParent) {  // the button went while its item was in the air
        platform::GameObject::Destroy(gameObject());
        return;
    }
    t->SetParent(_homeParent.get(), true);
    t->SetSiblingIndex(_homeSiblingIndex);
}

}  // namespace lt
