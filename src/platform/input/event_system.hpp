#pragma once
// Turns pointer events into handler calls. Each pointer event is cast against the interface
// (topmost canvas and element first; elements in a transparent or non-blocking canvas group, or
// on the "Ignore Raycast" layer, are passed through) and then against the world's 2D colliders
// through the main camera; camera-space canvases and world objects are ordered together by
// sorting layer and order. The first hit receives the event:
//
//   down   -> IPointerDownHandler (and the drag handler is picked)
//   move   -> past pixelDragThreshold: IBeginDragHandler, then IDragHandler on every move
//   up     -> IPointerUpHandler; IPointerClickHandler when released over the pressed object
//             without a drag; IDropHandler and IEndDragHandler when dragging
//
// The mouse and touch are one pointer.
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/input/raycast_result.hpp"

namespace lt::platform {

class EventSystem {
public:
    static EventSystem* current();

    float pixelDragThreshold = 10;

    // Handles one pointer or scroll event (others are ignored).
    void Process(const InputEvent& event);

    // Everything under a screen point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);
    // Interface elements only, topmost first.
    void RaycastInterface(Vec2 screenPoint, std::vector<RaycastResult>& results);
    // Whether an interface element is under the pointer now.
    bool IsPointerOverGameObject();

    const PointerEventData& pointer() const { return _pointer; }
    // The next cast lays the interface out again even within the same frame (tests that move
    // things between events).
    void InvalidateLayout();
    struct Candidate;
    // Forgets the pointer's state (tests; focus lost).
    void Reset();

private:
    void EnsureFreshLayout();
    void CollectInterface(Vec2 p, std::vector<RaycastResult>& overlays,
                          std::vector<Candidate>& camera);
    void Down(const InputEvent& e);
    void Move(Vec2 position);
    void Up(const InputEvent& e);
    void Scroll(const InputEvent& e);
    RaycastResult CastAt(Vec2 position);
    void HandleEnter(GameObject* target);

    PointerEventData _pointer;
    long long _layoutFrame = -1;
    std::vector<RaycastResult> _scratch;
};

}  // namespace lt::platform
