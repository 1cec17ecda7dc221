/*
 * Turns drags, wheel steps and leftover speed into changes of the content's anchored position.
 * Input handlers and LateUpdate propose a position, CalculateOffset measures how far it would
 * leave the view uncovered, and SetContentAnchoredPosition applies the move and notifies
 * listeners. OnBeginDrag records the pair of start points that OnDrag measures from, and
 * LateUpdate samples speed during the drag so that it can coast or spring once _dragging is
 * cleared.
 */
#include "platform/ui/scroll_rect.hpp"

#include <cmath>

#include "platform/input/pointer_event_data.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"

namespace lt::platform {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->rect() : Rect{};
}

// Takes the extremes of the four corners in view space, so a rotated or scaled content still gives
// an upright box. Without a view or content the result is an empty rectangle.
Rect ScrollRect::ContentBounds() const {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Affine2D toView = v->WorldToLocal();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vec2 p = toView.Apply(w.xy());
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect view = v->rect();
    // Content smaller than the view behaves as if it were as large (pinned to its pivot side).
    Vec2 size{x1 - x0, y1 - y0};
    // The missing size is shared out by the pivot: content 60 wide in a view of 100 with pivot.x 0
    // grows by 40 on the right only, so its left edge is the one held in place.
    Vec2 pivot = c->pivot();
    if (size.x < view.width) {
        float extra = view.width - size.x;
        x0 -= extra * pivot.x;
        x1 += extra * (1 - pivot.x);
    }
    if (size.y < view.height) {
        float extra = view.height - size.y;
        y0 -= extra * pivot.y;
        y1 += extra * (1 - pivot.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Returns the correction to add to a move of delta so that the content covers the view again; zero
// when it already does. With a view of 0..100 and content of 0..300, a delta of 20 leaves a gap on
// the left and gives -20. ContentBounds is at least as large as the view, so two opposite edges
// can't both be uncovered.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    Vec2 cmin{c.xMin() + delta.x, c.yMin() + delta.y}, cmax{c.xMax() + delta.x, c.yMax() + delta.y};
    if (horizontal) {
        if (cmin.x > view.xMin())
            offset.x = view.xMin() - cmin.x;
        else if (cmax.x < view.xMax())
            offset.x = view.xMax() - cmax.x;
    }
    if (vertical) {
        if (cmax.y < view.yMax())
            offset.y = view.yMax() - cmax.y;
        else if (cmin.y > view.yMin())
            offset.y = view.yMin() - cmin.y;
    }
    return offset;
}

// Maps the overshoot to a shorter distance that grows ever more slowly and stays below viewSize.
// Pulling 100 past the edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43, with the sign
// of the pull.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// An axis that is switched off keeps its current coordinate. Listeners run only after a real
// change and get the normalized position measured after the move.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        onValueChanged.Invoke(normalizedPosition());
    }
}

// A press alone stops a coasting content, before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    // From where the finger went down, so the content stays under it (no lag of the threshold).
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), e.pressPosition,
                                                                  _pointerStartLocal))
        return;
    // Set together with _pointerStartLocal, and _dragging only after both: OnDrag relies on the
    // pair belonging to the same moment.
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != PointerEventData::InputButton::Left || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), e.position, local))
        return;
    // Measured from the start of the drag and not from the last event, so rounding and the rubber
    // band's shortening don't add up over many events.
    Vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    // ContentBounds describes the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has already put the content on the edge; subtracting the rubber distance lets it
    // out again by the shortened amount. An offset of -100 in a view of 200 ends about 43 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

// _velocity is left alone here: it is what LateUpdate coasts on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected at once; in Elastic mode the overshoot is left for LateUpdate to
    // spring back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps scrolling going while the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // Spring back: critically damped toward the edge.
                float target = p + o;
                float smooth = std::max(elasticity, 1e-4f);
                // An exponential approach, so the speed of return doesn't depend on the frame
                // rate. After elasticity seconds exp(-4.6), about 1%, of the gap is left; with
                // elasticity 0.1 a frame of 1/60 s closes about 54% of it.
                float k = 1 - std::exp(-dt * 4.6f / smooth);
                float next = p + (target - p) * k;
                v = dt > 0 ? (next - p) / dt : 0;
                p = next;
                // The approach by itself never arrives, so the last bit is jumped and the speed
                // cleared.
                if (std::fabs(target - p) < 0.05f) {
                    p = target;
                    v = 0;
                }
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second: at 0.135, a speed
                // of 1000 falls to 135 in a second at any frame rate. Below 1 it is cut to zero so
                // that the motion ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0 && _hasPrev) {
        // Blends toward the measured speed, by about 1/6 per frame at 60 frames per second, so one
        // uneven frame doesn't decide the flick.
        Vec2 newVelocity = (c->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vec2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Recorded every frame, dragging or not, so the first frame of a drag has a recent position to
    // compare with.
    _prevPosition = c->anchoredPosition();
    _hasPrev = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view = ViewBounds(), c = ContentBounds();
    Vec2 n;
    // The share of the hidden length lying before the view's edge: view 0..100 and content
    // -50..250 give 50 / 200 = 0.25. When nothing is hidden the division is avoided and the answer
    // is 0 or 1. Overshoot gives values outside 0..1.
    n.x = c.width > view.width + 1e-3f ? (view.xMin() - c.xMin()) / (c.width - view.width)
                                       : (view.xMin() > c.xMin() ? 1.0f : 0.0f);
    n.y = c.height > view.height + 1e-3f ? (view.yMin() - c.yMin()) / (c.height - view.height)
                                         : (view.yMin() > c.yMin() ? 1.0f : 0.0f);
    return n;
}

// Each axis is applied separately, so listeners can be called twice, the first time with only x
// moved.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = ViewBounds(), b = ContentBounds();
    float hidden = b.width - view.width;
    // The inverse of normalizedPosition: with the view at 0, 200 hidden and v 0.25 the content's
    // left edge must lie at -50. v isn't clamped here.
    float wantedMin = view.xMin() - v * hidden;
    Vec2 pos = c->anchoredPosition();
    pos.x += wantedMin - b.xMin();
    bool h = horizontal;
    // SetContentAnchoredPosition drops changes on a disabled axis, so the axis is enabled for this
    // call and then restored: code can place content that the player can't scroll.
    horizontal = true;
    SetContentAnchoredPosition(pos);
    horizontal = h;
    // Otherwise leftover speed would carry the content off the position just set.
    _velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = ViewBounds(), b = ContentBounds();
    float hidden = b.height - view.height;
    float wantedMin = view.yMin() - v * hidden;
    Vec2 pos = c->anchoredPosition();
    pos.y += wantedMin - b.yMin();
    bool vv = vertical;
    vertical = true;
    SetContentAnchoredPosition(pos);
    vertical = vv;
    _velocity.y = 0;
}

}  // namespace lt::platform
