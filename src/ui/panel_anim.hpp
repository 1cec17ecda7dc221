#pragma once
// Slides, fades or scales a panel in when it is shown and out when it is closed, and hides the
// panel when the out-animation completes. Slides and scales move the `popup` frame when one is
// set (the frame leaves the panel's canvas entirely), else the panel's whole root (which slides
// a quarter of the screen on the way out and relies on the fade to vanish).
//
// Showing again while the out-animation runs stops every out tween, so the panel stays.
#include "foundation/zo_behaviour.hpp"
#include "platform/animation_curve.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui/ui_event.hpp"
#include "ui/easing_type.hpp"

namespace lt::platform {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace lt::platform

namespace lt {

class UIPanel;

enum class AnimInType {
    None = 0,
    FromTop = 1,
    FromLeft = 2,
    FromRight = 3,
    FromBot = 4,
    FadeAlpha = 5,
    FromScale = 6
};
enum class AnimOutType {
    None = 0,
    ToTop = 1,
    ToLeft = 2,
    ToRight = 3,
    ToBot = 4,
    FadeAlpha = 5,
    ToScale = 6
};

class PanelAnim : public ZOBehaviour {
public:
    AnimInType animIn = AnimInType::None;
    bool animInFade = true;
    platform::UiEvent<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0;
    float initScale = 0;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    platform::AnimationCurve animInCurve = DefaultEasingCurve();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve animInXAxisCurve = DefaultEasingCurve();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve animInYAxisCurve = DefaultEasingCurve();

    AnimOutType animOut = AnimOutType::None;
    bool animOutFade = true;
    platform::UiEvent<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    platform::AnimationCurve animOutCurve = DefaultEasingCurve();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve animOutXAxisCurve = DefaultEasingCurve();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve animOutYAxisCurve = DefaultEasingCurve();

    bool unscaleTime = false;
    // The popup's frame; slides and scales move it instead of the whole root.
    platform::Ref<platform::RectTransform> popup;
    // The alpha that fades fade.
    platform::Ref<platform::CanvasGroup> rootGraphic;

    // Run by the panel when it is created: remembers the panel and the frame's rest position.
    void Setup(UIPanel* target);
    void StartAnimIn();
    void StartAnimOut();

    virtual void OnAnimInComplete();
    virtual void OnAnimOutComplete();

    // Whether `popup` takes part (either animation slides or scales).
    bool UsesPopupFrame() const;

private:
    platform::Transform* RootTransform() const;
    // `popup` when it takes part, else nullptr.
    platform::RectTransform* ActivePopup() const;
    // The frame the slides and scales move (popup, or the root without one).
    platform::Transform* MovedFrame() const;
    void ResetFrame();
    // Offset, in the frame's parent space, that moves the popup frame fully outside the root
    // canvas in a direction (+1/-1 on one axis).
    platform::Vec3 OffscreenOffset(platform::Vec2 direction) const;
    // Screen size in the root's parent units (the canvas may be scaled).
    platform::Vec2 ScreenSizeInRootUnits() const;
    platform::Tween InTween(const platform::Tween& tween, EasingType type,
                            const platform::AnimationCurve& curve, bool withCallback);
    platform::Tween OutTween(const platform::Tween& tween, EasingType type,
                             const platform::AnimationCurve& curve, bool withCallback);

    platform::Ref<UIPanel> _target;
    platform::Vec3 _initLocalPosition;
};

}  // namespace lt
