/*
 * Turns input events into pointer callbacks on scene objects, with one shared pointer record
 * carrying the gesture from event to event. Process picks the step, and each step casts at the
 * pointer position to find the front object. Down stores who was pressed and who could drag, Move
 * decides from the distance travelled whether a drag begins, and Up settles click, drop and drag
 * end before clearing the press. Overlay hits come first; other interface hits and world colliders
 * are sorted together by render order.
 */
#include "platform/input/event_system.hpp"

#include <algorithm>

#include "platform/input/collider_2d.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/input/execute_events.hpp"
#include "platform/input/interface_raycaster.hpp"
#include "platform/input/physics_2d.hpp"
#include "platform/input/world_hit_order.hpp"
#include "platform/render/camera.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"

namespace lt::platform {
struct EventSystem::Candidate {
    RenderOrder order;
    int depth;
    RaycastResult result;
};

namespace {

// Sorts front to back: the higher render order wins, and depth decides only between equal orders.
bool Above(const EventSystem::Candidate& a, const EventSystem::Candidate& b) {
    if (b.order < a.order) return true;
    if (a.order < b.order) return false;
    return a.depth > b.depth;
}

}  // namespace

EventSystem* EventSystem::current() {
    static EventSystem system;
    return &system;
}

void EventSystem::InvalidateLayout() {
    // Makes the stored frame differ from the current one, so the next query rebuilds even within
    // the same frame.
    _layoutFrame = -1;
}

void EventSystem::EnsureFreshLayout() {
    if (_layoutFrame == Time::frameCount()) return;
    // Stored before Rebuild, so a query made during the rebuild does not start another one.
    _layoutFrame = Time::frameCount();
    if (auto* ui = InterfaceRaycaster::Installed()) ui->Rebuild();
}

void EventSystem::CollectInterface(Vec2 p, std::vector<RaycastResult>& overlays,
                                   std::vector<Candidate>& camera) {
    EnsureFreshLayout();
    auto* ui = InterfaceRaycaster::Installed();
    if (!ui) return;
    std::vector<InterfaceHit> hits;
    ui->Collect(p, overlays, hits);
    for (auto& h : hits) camera.push_back({h.order, h.depth, std::move(h.result)});
}

void EventSystem::RaycastInterface(Vec2 p, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Candidate> camera;
    CollectInterface(p, results, camera);
    // A stable sort keeps hits that tie in the order the raycaster reported them.
    std::stable_sort(camera.begin(), camera.end(), Above);
    for (auto& c : camera) results.push_back(c.result);
}

void EventSystem::RaycastAll(Vec2 p, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Candidate> mixed;
    CollectInterface(p, results, mixed);
    if (Camera* cam = Camera::main()) {
        Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
        for (Collider2D* c : Physics2D::OverlapPointAll(world.xy())) {
            // The camera's mask has one bit per layer: layer 3 is tested with the value 8.
            // Colliders the camera does not draw cannot be hit.
            if (!(cam->cullingMask & (1u << c->gameObject()->layer))) continue;
            RaycastResult r;
            r.gameObject = c->gameObject();
            r.source = RaycastResult::Source::World;
            r.screenPosition = p;
            r.worldPosition = {world.x, world.y, c->transform()->position().z};
            RenderOrder o = WorldHitOrder::Of(c);
            r.sortingLayer = o.layer;
            r.sortingOrder = o.order;
            r.camera = cam;
            // World hits have depth 0, so at equal render order an interface hit with a positive
            // depth lies in front.
            mixed.push_back({o, 0, r});
        }
    }
    std::stable_sort(mixed.begin(), mixed.end(), Above);
    for (auto& c : mixed) results.push_back(c.result);
}

bool EventSystem::IsPointerOverGameObject() {
    // Only interface hits count here; a pointer over a world collider alone gives false. The
    // shared scratch list is overwritten.
    RaycastInterface(_pointer.position, _scratch);
    return !_scratch.empty();
}

RaycastResult EventSystem::CastAt(Vec2 position) {
    RaycastAll(position, _scratch);
    return _scratch.empty() ? RaycastResult{} : _scratch.front();
}

// Only the part of the hierarchy that differs is told. Going from C in A/B/C to D in A/D, C and B
// get exit and D gets enter, while the common parent A hears nothing. A null target exits the
// whole old chain.
void EventSystem::HandleEnter(GameObject* target) {
    GameObject* old = _pointer.pointerEnter.get();
    if (old == target) return;
    auto chain = [](GameObject* go) {
        std::vector<GameObject*> out;
        for (GameObject* o = go; o; o = o->ParentObject()) out.push_back(o);
        return out;
    };
    auto oldChain = chain(old), newChain = chain(target);
    auto inChain = [](const std::vector<GameObject*>& c, GameObject* o) {
        return std::find(c.begin(), c.end(), o) != c.end();
    };
    for (GameObject* o : oldChain) {
        if (inChain(newChain, o)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(
            o, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    // Changed between the two loops, so exit handlers still see the old target and enter handlers
    // see the new one.
    _pointer.pointerEnter = target;
    for (GameObject* o : newChain) {
        if (inChain(oldChain, o)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
}

void EventSystem::Process(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            Down(e);
            break;
        case InputEvent::Type::PointerMove:
            Move(e.position);
            break;
        case InputEvent::Type::PointerUp:
            Up(e);
            break;
        case InputEvent::Type::Scroll:
            Scroll(e);
            break;
        default:
            break;
    }
}

void EventSystem::Down(const InputEvent& e) {
    if (_pointer.pressed) {  // a second button while one is held: finish the first press
        InputEvent up = e;
        up.button = static_cast<int>(_pointer.button);
        Up(up);
    }
    PointerEventData& d = _pointer;
    d.Reset();
    // Needs the previous position, so it comes before the assignment below.
    d.delta = e.position - d.position;
    d.position = e.position;
    d.pressPosition = e.position;
    d.button = static_cast<PointerEventData::InputButton>(std::clamp(e.button, 0, 2));
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    d.dragging = false;
    d.pressed = true;
    d.pointerCurrentRaycast = CastAt(e.position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    HandleEnter(hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the nearest click handler becomes the pressed object, so objects that
    // only handle clicks still work.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Looked up apart from the press target, so a button inside a draggable parent can be pressed
    // while the parent stays ready to drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Vec2 position) {
    PointerEventData& d = _pointer;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = CastAt(position);
    HandleEnter(d.pointerCurrentRaycast.gameObject.get());
    if (!d.pressed) return;
    // Measured from the press point, so slow movement adds up. With a threshold of 10, a press at
    // (0, 0) moved to (6, 8) has travelled exactly 10 and counts.
    bool pastThreshold =
        !d.useDragThreshold || Vec2::Distance(d.pressPosition, position) >= pixelDragThreshold;
    // A press that travelled is a drag gesture, not a click, whether or not anything drags.
    if (pastThreshold) d.eligibleForClick = false;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging && pastThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still sees dragging as false; it also limits the call
        // to once per press.
        d.dragging = true;
    }
    if (!d.dragging) return;
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
        // The drag took the gesture over from what was pressed.
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // With the press cleared, Up sends neither a second OnPointerUp nor a click.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Read again because the handlers above may have destroyed the dragged object.
    if ((drag = d.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(const InputEvent& e) {
    PointerEventData& d = _pointer;
    if (!d.pressed) return;
    // A release at a new position is first played as a move; otherwise a long jump would skip the
    // threshold test and pass as a click.
    if (e.position != d.position) Move(e.position);
    d.delta = {};
    d.pointerCurrentRaycast = CastAt(e.position);
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();

    GameObject* press = d.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    press = d.pointerPress.get();  // the up handler may have destroyed it
    // The release must resolve to the object that was pressed, so sliding from one button to
    // another clicks neither.
    if (press && press == clickHandler && d.eligibleForClick && !d.dragging) {
        double now = Time::unscaledTime();
        // With clickTime 1.0 and clickCount 1, a click at 1.2 gives 2, while one at 1.4 starts
        // again at 1.
        d.clickCount = now - d.clickTime < 0.3 ? d.clickCount + 1 : 1;
        d.clickTime = now;
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging) {
        // The drop target is told before the drag ends, while pointerDrag still names the dragged
        // object.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        if ((drag = d.pointerDrag.get()))
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared last, since the handlers above read these fields.
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
}

void EventSystem::Scroll(const InputEvent& e) {
    PointerEventData& d = _pointer;
    d.scrollDelta = e.scroll;
    // Uses the last known pointer position, not the one in the scroll event.
    GameObject* hit = CastAt(d.position).gameObject.get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
    // Zeroed so that later pointer events do not carry an old scroll amount.
    d.scrollDelta = {};
}

void EventSystem::Reset() {
    // Drops a held press or drag without sending up, exit or end-drag calls.
    _pointer = PointerEventData{};
    _layoutFrame = -1;
    _scratch.clear();
}

}  // namespace lt::platform
