/*
 * Plays a panel's show and close animations as tweens on either the popup frame or the panel's
 * root. Setup must run first, because it records the panel and the rest position that ResetFrame
 * restores. StartAnimIn and StartAnimOut put an active popup frame back at rest, then take one
 * branch by kind, with an optional shorter fade beside it. Within a branch a single tween carries
 * the completion callback, which raises the event and, on the way out, hides the panel.
 */
#include "ui/panel_anim.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/ui_panel.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

using platform::TweenManager;
using platform::Vec2;
using platform::Vec3;

namespace {

// Takes an int so that one test serves both enums, which number their kinds alike; renumbering
// either one breaks it.
bool IsSlideOrScale(int kind) {
    return kind != 0 && kind != 5;
}  // neither None nor FadeAlpha

// Relies on the four slide kinds being contiguous in the enum, 1 to 4.
bool IsSlideIn(AnimInType t) {
    return t >= AnimInType::FromTop && t <= AnimInType::FromBot;
}

}  // namespace

bool PanelAnim::UsesPopupFrame() const {
    return IsSlideOrScale(static_cast<int>(animIn)) || IsSlideOrScale(static_cast<int>(animOut));
}

// Must run while the frame is at rest, since the position read here is what every later reset
// returns to.
void PanelAnim::Setup(UIPanel* target) {
    _target = target;
    // The same condition as ActivePopup, so the stored position belongs to the frame ResetFrame
    // moves, provided popup and the two kinds do not change after Setup.
    if (popup && UsesPopupFrame())
        _initLocalPosition = popup->localPosition();
    else
        _initLocalPosition = transform()->localPosition();
}

platform::Transform* PanelAnim::RootTransform() const {
    if (!_target || !_target->root) return nullptr;
    return _target->root->transform();
}

platform::RectTransform* PanelAnim::ActivePopup() const {
    return UsesPopupFrame() ? popup.get() : nullptr;
}

// Null only when there is neither an active popup nor a root. Both callers have already returned
// on a null root, so they use the result unchecked.
platform::Transform* PanelAnim::MovedFrame() const {
    if (auto* frame = ActivePopup()) return frame;
    return RootTransform();
}

void PanelAnim::ResetFrame() {
    auto* frame = ActivePopup();
    if (!frame) return;
    // Without the kill, a running tween would go on writing over the rest position and scale set
    // below.
    TweenManager::KillByTarget(static_cast<platform::Transform*>(frame));
    frame->SetLocalPosition(_initLocalPosition);
    frame->SetLocalScale(Vec3::One());
}

// Divides pixels by the canvas scale: 1080 x 1920 pixels at a factor of 2 give 540 x 960 units. A
// missing root, or a factor of zero or less, counts as 1, which also avoids a division by zero.
Vec2 PanelAnim::ScreenSizeInRootUnits() const {
    float factor = 1;
    if (_target && _target->root) factor = _target->root->scaleFactor();
    if (factor <= 0) factor = 1;
    return {static_cast<float>(platform::Screen::width()) / factor,
            static_cast<float>(platform::Screen::height()) / factor};
}

// Yields a zero offset when there is no active popup or the root is not a RectTransform. The frame
// must be at rest when this is called, because the distance is measured from where it stands.
Vec3 PanelAnim::OffscreenOffset(Vec2 direction) const {
    platform::Transform* rootT = RootTransform();
    auto* rootRt = dynamic_cast<platform::RectTransform*>(rootT);
    platform::RectTransform* frame = ActivePopup();
    if (!rootRt || !frame) return {};
    // Everything is measured in the root's local space, whatever the canvas scale.
    platform::Rect r = rootRt->rect();
    float H = r.height, W = r.width;
    Vec3 corners[4];
    frame->GetWorldCorners(corners);
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    // Takes the bounding box of all four corners in root space, so a scaled or rotated frame is
    // still measured by its full extent.
    for (const Vec3& c : corners) {
        Vec3 p = rootRt->InverseTransformPoint(c);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    float w = x1 - x0, h = y1 - y0;
    // Centre of the popup relative to the centre of the root rectangle.
    float x = (x0 + x1) / 2 - r.center().x, y = (y0 + y1) / 2 - r.center().y;
    Vec2 rootOffset;
    // Half the popup plus the distance from its centre to the root's edge. With H = 1000, h = 400
    // and y = 100, moving up takes 200 + 400 = 600: the centre lands at 700 and the popup's lower
    // edge at 500, exactly the root's top.
    if (direction.y > 0)
        rootOffset = {0, h / 2 + (H / 2 - y)};
    else if (direction.y < 0)
        rootOffset = {0, -(h / 2 + (H / 2 + y))};
    else if (direction.x < 0)
        rootOffset = {-(w / 2 + (W / 2 + x)), 0};
    else
        rootOffset = {w / 2 + (W / 2 - x), 0};
    // Into the space the frame's local position lives in.
    platform::Transform* parent = frame->parent();
    // Converts two points and subtracts them, so the root's own position cancels out and only the
    // displacement remains.
    Vec3 from = rootRt->TransformPoint(Vec3{0, 0, 0});
    Vec3 to = rootRt->TransformPoint(Vec3{rootOffset.x, rootOffset.y, 0});
    if (!parent) return to - from;
    Vec3 a = parent->InverseTransformPoint(from), b = parent->InverseTransformPoint(to);
    return {b.x - a.x, b.y - a.y, 0};
}

// Adds easing, delay and time base to a show tween. Pass withCallback for one tween per animation
// only, or the completed event is raised more than once.
platform::Tween PanelAnim::InTween(const platform::Tween& tween, EasingType type,
                                   const platform::AnimationCurve& curve, bool withCallback) {
    platform::Tween t =
        ApplyEasing(tween, type, curve).SetDelay(delayAnimIn).SetUpdate(unscaleTime);
    if (withCallback) {
        platform::Ref<PanelAnim> self(this);
        // The reference is tested when the tween ends, so a callback that finds it empty does
        // nothing.
        t.OnComplete([self] {
            if (self) self->OnAnimInComplete();
        });
    }
    return t;
}

// The closing counterpart of InTween. It sets no delay, as delayAnimIn applies to showing alone.
platform::Tween PanelAnim::OutTween(const platform::Tween& tween, EasingType type,
                                    const platform::AnimationCurve& curve, bool withCallback) {
    platform::Tween t = ApplyEasing(tween, type, curve).SetUpdate(unscaleTime);
    if (withCallback) {
        platform::Ref<PanelAnim> self(this);
        t.OnComplete([self] {
            if (self) self->OnAnimOutComplete();
        });
    }
    return t;
}

void PanelAnim::StartAnimIn() {
    platform::Transform* rootT = RootTransform();
    if (!rootT) return;
    // Reset. Stopping never runs on-complete callbacks, so a running out-animation (and the
    // hide at its end) is cancelled here.
    if (rootGraphic) {
        // An interrupted fade may have left the alpha below 1, and the None kind returns without
        // touching it again.
        rootGraphic->alpha = 1;
        TweenManager::KillByTarget(rootGraphic.get());
    }
    ResetFrame();
    rootT->SetLocalScale(Vec3::One());
    TweenManager::KillByTarget(rootT);
    TweenManager::CompleteByTarget(_target->root.get());

    // No tween starts for this kind, so the completed event is not raised from here.
    if (animIn == AnimInType::None) return;

    // The fade kind fades the whole way itself; a second fade would start it part-way.
    if (rootGraphic && animInFade && animIn != AnimInType::FadeAlpha) {
        // At the default 0.35 s the fade lasts about 0.26 s, so the panel is opaque before the
        // movement ends. It shares the movement's delay so that both start together.
        rootGraphic->alpha = 0;
        UiTween::Fade(rootGraphic.get(), 1, 0.75f * animInTime)
            .SetDelay(delayAnimIn)
            .SetUpdate(unscaleTime);
    }

    if (IsSlideIn(animIn)) {
        if (platform::RectTransform* frame = ActivePopup()) {
            Vec2 dir = animIn == AnimInType::FromTop    ? Vec2{0, 1}
                       : animIn == AnimInType::FromBot  ? Vec2{0, -1}
                       : animIn == AnimInType::FromLeft ? Vec2{-1, 0}
                                                        : Vec2{1, 0};
            // Measured after ResetFrame, so the jump out and the opposite move cancel exactly. A
            // frame resting at y = 20 with an offset of 700 starts at 720 and moves by -700 back
            // to 20.
            Vec3 c = OffscreenOffset(dir);
            frame->SetLocalPosition(frame->localPosition() + c);
            InTween(UiTween::LocalMoveBy(frame, Vec3{} - c, animInTime), animInEasingType,
                    animInCurve, true);
        } else {
            // Without a popup the whole root starts a full screen away and slides to local 0. The
            // other axis is set to 0 at once.
            Vec2 screen = ScreenSizeInRootUnits();
            switch (animIn) {
                case AnimInType::FromTop:
                    rootT->SetLocalPosition({0, screen.y, 0});
                    InTween(UiTween::LocalMoveY(rootT, 0, animInTime), animInEasingType,
                            animInCurve, true);
                    break;
                case AnimInType::FromBot:
                    rootT->SetLocalPosition({0, -screen.y, 0});
                    InTween(UiTween::LocalMoveY(rootT, 0, animInTime), animInEasingType,
                            animInCurve, true);
                    break;
                case AnimInType::FromLeft:
                    rootT->SetLocalPosition({-screen.x, 0, 0});
                    InTween(UiTween::LocalMoveX(rootT, 0, animInTime), animInEasingType,
                            animInCurve, true);
                    break;
                default:
                    rootT->SetLocalPosition({screen.x, 0, 0});
                    InTween(UiTween::LocalMoveX(rootT, 0, animInTime), animInEasingType,
                            animInCurve, true);
                    break;
            }
        }
        return;
    }

    if (animIn == AnimInType::FadeAlpha) {
        // Without a root graphic nothing moves and the completion is never raised.
        if (!rootGraphic) return;
        // Here the fade is the animation itself: it runs for the full animInTime with the chosen
        // easing and carries the completion.
        rootGraphic->alpha = 0;
        InTween(UiTween::Fade(rootGraphic.get(), 1, animInTime), animInEasingType, animInCurve,
                true);
        return;
    }

    // FromScale
    platform::Transform* frame = MovedFrame();
    // The z scale stays 1 because the per-axis tweens below drive only x and y.
    frame->SetLocalScale({initScale, initScale, 1});
    if (separateAxisAnimIn) {
        // Both axes share one duration and delay, so the completion of the X tween stands for the
        // pair.
        InTween(UiTween::ScaleX(frame, 1, animInTime), animInXAxisEasingType, animInXAxisCurve,
                true);
        InTween(UiTween::ScaleY(frame, 1, animInTime), animInYAxisEasingType, animInYAxisCurve,
                false);
    } else {
        InTween(UiTween::Scale(frame, Vec3::One(), animInTime), animInEasingType, animInCurve,
                true);
    }
}

void PanelAnim::StartAnimOut() {
    platform::Transform* rootT = RootTransform();
    if (!rootT) return;
    // Stops a show animation still running on the popup frame and snaps it to rest, which the
    // offset measurement below depends on.
    ResetFrame();
    TweenManager::CompleteByTarget(_target->root.get());

    if (animOut == AnimOutType::None) return;  // the panel's Close hides it itself

    if (rootGraphic && animOutFade && animOut != AnimOutType::FadeAlpha) {
        // Starts from full opacity even if a fade-in was cut short. Hiding hangs on the movement
        // tween and not on this fade, which ends at three quarters of the time.
        rootGraphic->alpha = 1;
        UiTween::Fade(rootGraphic.get(), 0, 0.75f * animOutTime).SetUpdate(unscaleTime);
    }

    if (animOut >= AnimOutType::ToTop && animOut <= AnimOutType::ToBot) {
        if (platform::RectTransform* frame = ActivePopup()) {
            Vec2 dir = animOut == AnimOutType::ToTop    ? Vec2{0, 1}
                       : animOut == AnimOutType::ToBot  ? Vec2{0, -1}
                       : animOut == AnimOutType::ToLeft ? Vec2{-1, 0}
                                                        : Vec2{1, 0};
            // The frame already stands at rest, so the offset alone carries it past the root's
            // edge. The next ResetFrame brings it back.
            OutTween(UiTween::LocalMoveBy(frame, OffscreenOffset(dir), animOutTime),
                     animOutEasingType, animOutCurve, true);
        } else {
            // The root travels only a quarter of the screen: 480 units when the screen is 1920
            // units high.
            Vec2 screen = ScreenSizeInRootUnits();
            switch (animOut) {
                case AnimOutType::ToTop:
                    OutTween(UiTween::LocalMoveY(rootT, 0.25f * screen.y, animOutTime),
                             animOutEasingType, animOutCurve, true);
                    break;
                case AnimOutType::ToBot:
                    OutTween(UiTween::LocalMoveY(rootT, -0.25f * screen.y, animOutTime),
                             animOutEasingType, animOutCurve, true);
                    break;
                case AnimOutType::ToLeft:
                    OutTween(UiTween::LocalMoveX(rootT, -0.25f * screen.x, animOutTime),
                             animOutEasingType, animOutCurve, true);
                    break;
                default:
                    OutTween(UiTween::LocalMoveX(rootT, 0.25f * screen.x, animOutTime),
                             animOutEasingType, animOutCurve, true);
                    break;
            }
        }
        return;
    }

    if (animOut == AnimOutType::FadeAlpha) {
        // No root graphic: nothing fades and nothing hides the panel (templates give such
        // panels a root graphic).
        if (!rootGraphic) return;
        rootGraphic->alpha = 1;
        // Built without OutTween, so the easing type and curve of the out-animation do not apply
        // to this kind.
        platform::Ref<PanelAnim> self(this);
        UiTween::Fade(rootGraphic.get(), 0, animOutTime).SetUpdate(unscaleTime).OnComplete([self] {
            if (self) self->OnAnimOutComplete();
        });
        return;
    }

    // ToScale
    platform::Transform* frame = MovedFrame();
    // The shrink starts from full size, whatever scale an interrupted show animation had reached.
    frame->SetLocalScale(Vec3::One());
    if (separateAxisAnimOut) {
        OutTween(UiTween::ScaleX(frame, targetScale, animOutTime), animOutXAxisEasingType,
                 animOutXAxisCurve, true);
        OutTween(UiTween::ScaleY(frame, targetScale, animOutTime), animOutYAxisEasingType,
                 animOutYAxisCurve, false);
    } else {
        // The uniform form scales z as well, while the per-axis form leaves it at 1.
        OutTween(UiTween::Scale(frame, Vec3{targetScale, targetScale, targetScale}, animOutTime),
                 animOutEasingType, animOutCurve, true);
    }
}

void PanelAnim::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

// Listeners run before the panel is hidden. The target is tested only afterwards, so a reference
// emptied by a listener is not used.
void PanelAnim::OnAnimOutComplete() {
    animOutCompletedEvent.Invoke();
    if (_target) _target->Hide();
}

}  // namespace lt
