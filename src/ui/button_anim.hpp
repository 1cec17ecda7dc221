#pragma once
// Fades or scales a button in and out, shrinks it while it is pressed and plays its click sound
// on release. Attach it with AttachTo so that it is the only thing animating the button.
#include <functional>

#include "foundation/zo_behaviour.hpp"
#include "platform/animation_curve.hpp"
#include "platform/audio/sound_event_id.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "ui/easing_type.hpp"

namespace lt::platform {
class CanvasGroup;
}

namespace lt {

class ZOButton;

enum class ShowAnimType { None = 0, FadeIn = 1, FromScale = 2 };
enum class HideAnimType { None = 0, FadeOut = 1, ToScale = 2 };
enum class PressAnimType { None = 0, Scale = 1 };

class ButtonAnim : public ZOBehaviour,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
public:
    platform::SoundEventId btnSound;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0;
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    platform::AnimationCurve showAnimCurve = DefaultEasingCurve();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve showAnimXAxisCurve = DefaultEasingCurve();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve showAnimYAxisCurve = DefaultEasingCurve();

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    platform::Vec2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    platform::AnimationCurve pressAnimCurve = DefaultEasingCurve();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    platform::AnimationCurve releaseAnimCurve = DefaultEasingCurve();

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    platform::AnimationCurve hideAnimCurve = DefaultEasingCurve();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve hideAnimXAxisCurve = DefaultEasingCurve();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    platform::AnimationCurve hideAnimYAxisCurve = DefaultEasingCurve();

    // Adds the component to a button's object, links it as the button's buttonAnim and turns
    // the button's own visual transition off.
    static ButtonAnim* AttachTo(ZOButton* button);

    void ShowAnim(std::function<void()> onComplete);
    void HideAnim(std::function<void()> onComplete);

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool Interactable() const;
    platform::Tween Timed(const platform::Tween& tween) const;
    void FindParts();

    platform::Ref<ZOButton> _zoBtn;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _partsFound = false;
};

}  // namespace lt
