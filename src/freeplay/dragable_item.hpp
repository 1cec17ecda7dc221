#pragma once
// The part of a track button that follows the finger. A press raises onBeginDrag (when dragging
// is allowed); every move of the pressed pointer past the drag threshold moves the item so that
// its pivot sits under the pointer and raises onDrag; the release raises onClick for a short
// press that did not move, otherwise onEndDrag.
//
// While dragged the item is drawn under `dragLayer` (when set), so that the scroll view it
// lives in does not clip it on its way to the stage; it goes back to its own parent, at the
// same world position, when released.
#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {
class Camera;
class Transform;
}  // namespace lt::platform

namespace lt {

class DragableItem : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IDragHandler,
                     public platform::IPointerUpHandler {
public:
    // Longest press, in seconds of game time, that still counts as a tap.
    static constexpr float ClickThreshold = 0.3f;

    platform::Ref<platform::Transform> pivot;  // the item's tip when dropping
    platform::UiEvent<platform::PointerEventData&> onBeginDrag;
    platform::UiEvent<platform::PointerEventData&> onDrag;
    platform::UiEvent<platform::PointerEventData&> onEndDrag;
    platform::UiEvent<> onClick;
    bool canDrag = true;
    platform::Ref<platform::Transform> dragLayer;

    // World position of the pivot minus the item's world position.
    platform::Vec3 PivotOffset() const;
    bool IsDragged() const { return _isDragged; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Lift();
    void PutBack();

    platform::Ref<platform::Camera> _mainCam;
    bool _isDragged = false;
    double _timePointerDown = 0;
    // Where the item lives when it is not being dragged.
    platform::Ref<platform::Transform> _homeParent;
    int _homeSiblingIndex = 0;
    bool _lifted = false;
};

}  // namespace lt
