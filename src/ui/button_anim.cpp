/*
 * Animates a button's scale and, if it has a canvas group, its alpha. ShowAnim and HideAnim play
 * whole transitions and report their end through a callback, while the pointer handlers shrink and
 * restore the scale. These paths share one transform, so each kills the transform's running tweens
 * before starting its own. Tweens pass through Timed for the clock choice. The parts are looked up
 * by AttachTo, by Awake, or at the latest by the first ShowAnim or HideAnim.
 */
#include "ui/button_anim.hpp"

#include "music/audio_assistant.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/ui_tween.hpp"
#include "ui/zo_button.hpp"

namespace lt {

using platform::TweenManager;
using platform::Vec3;

// A null button gives nullptr. FindParts runs here as well, so the result is usable without
// waiting for Awake.
ButtonAnim* ButtonAnim::AttachTo(ZOButton* button) {
    if (!button) return nullptr;
    auto* anim = button->gameObject()->AddComponent<ButtonAnim>();
    button->buttonAnim = anim;
    button->transition = platform::Selectable::Transition::None;
    anim->FindParts();
    return anim;
}

void ButtonAnim::Awake() {
    FindParts();
}

// Looks up only what is still empty, so repeated calls are harmless. Both parts are optional;
// _partsFound is set even when one is missing, which stops ShowAnim and HideAnim from searching
// again.
void ButtonAnim::FindParts() {
    if (!_zoBtn) _zoBtn = GetComponent<ZOButton>();
    if (!_canvasGroup) _canvasGroup = GetComponent<platform::CanvasGroup>();
    _partsFound = true;
}

// Without a ZOButton the object counts as interactable.
bool ButtonAnim::Interactable() const {
    return !_zoBtn || _zoBtn->IsInteractable();
}

platform::Tween ButtonAnim::Timed(const platform::Tween& tween) const {
    return tween.SetUpdate(unscaleTime);
}

void ButtonAnim::ShowAnim(std::function<void()> onComplete) {
    if (!_partsFound) FindParts();
    platform::Transform* t = transform();
    if (_canvasGroup) {
        TweenManager::KillByTarget(_canvasGroup.get());
        _canvasGroup->alpha = 1;
    }
    // The kill must come before the reset, or a running tween would overwrite the scale. Full
    // scale and alpha undo an earlier HideAnim, which is all that type None needs.
    TweenManager::KillByTarget(t);
    t->SetLocalScale(Vec3::One());
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    switch (showAnimType) {
        case ShowAnimType::None:
            done();
            break;
        case ShowAnimType::FromScale:
            if (_canvasGroup) {
                _canvasGroup->alpha = 0;
                // The fade takes three quarters of the time: with the default 0.35 s it ends at
                // about 0.26 s, before the scaling does.
                Timed(UiTween::Fade(_canvasGroup.get(), 1, 0.75f * showAnimTime));
            }
            t->SetLocalScale({initScale, initScale, initScale});
            if (separateAxisShowAnim) {
                // Both axes run equally long; the callback hangs on the X tween alone so that it
                // runs once.
                Timed(ApplyEasing(UiTween::ScaleX(t, 1, showAnimTime), showAnimXAxisEasingType,
                                  showAnimXAxisCurve))
                    .OnComplete(done);
                Timed(ApplyEasing(UiTween::ScaleY(t, 1, showAnimTime), showAnimYAxisEasingType,
                                  showAnimYAxisCurve));
            } else {
                Timed(ApplyEasing(UiTween::Scale(t, Vec3::One(), showAnimTime), showAnimEasingType,
                                  showAnimCurve))
                    .OnComplete(done);
            }
            break;
        case ShowAnimType::FadeIn:
            // Without a group alpha nothing fades and onComplete never runs.
            if (!_canvasGroup) break;
            _canvasGroup->alpha = 0;
            Timed(ApplyEasing(UiTween::Fade(_canvasGroup.get(), 1, showAnimTime),
                              showAnimEasingType, showAnimCurve))
                .OnComplete(done);
            break;
    }
}

void ButtonAnim::HideAnim(std::function<void()> onComplete) {
    if (!_partsFound) FindParts();
    platform::Transform* t = transform();
    if (_canvasGroup) TweenManager::KillByTarget(_canvasGroup.get());
    // Unlike ShowAnim, the scale is not reset, so hiding starts from the present size, such as a
    // pressed 0.95.
    TweenManager::KillByTarget(t);
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    switch (hideAnimType) {
        // Reports completion at once and leaves the button visible; hiding the object is up to the
        // caller.
        case HideAnimType::None:
            done();
            break;
        case HideAnimType::ToScale:
            if (_canvasGroup) {
                _canvasGroup->alpha = 1;
                Timed(UiTween::Fade(_canvasGroup.get(), 0, 0.75f * hideAnimTime));
            }
            if (separateAxisHideAnim) {
                Timed(ApplyEasing(UiTween::ScaleX(t, targetScale, hideAnimTime),
                                  hideAnimXAxisEasingType, hideAnimXAxisCurve))
                    .OnComplete(done);
                Timed(ApplyEasing(UiTween::ScaleY(t, targetScale, hideAnimTime),
                                  hideAnimYAxisEasingType, hideAnimYAxisCurve));
            } else {
                Timed(ApplyEasing(UiTween::Scale(t, Vec3{targetScale, targetScale, targetScale},
                                                 hideAnimTime),
                                  hideAnimEasingType, hideAnimCurve))
                    .OnComplete(done);
            }
            break;
        case HideAnimType::FadeOut:
            if (!_canvasGroup) break;
            _canvasGroup->alpha = 1;
            Timed(ApplyEasing(UiTween::Fade(_canvasGroup.get(), 0, hideAnimTime),
                              hideAnimEasingType, hideAnimCurve))
                .OnComplete(done);
            break;
    }
}

void ButtonAnim::OnPointerDown(platform::PointerEventData&) {
    if (!Interactable() || pressAnimType == PressAnimType::None) return;
    platform::Transform* t = transform();
    TweenManager::KillByTarget(t);
    if (pressAnimType == PressAnimType::Scale)
        Timed(ApplyEasing(
            UiTween::Scale(t, Vec3{pressedTargetScale.x, pressedTargetScale.y, 1}, pressAnimTime),
            pressAnimEasingType, pressAnimCurve));
}

// The scale is restored without asking Interactable, so a button disabled while held down does not
// stay shrunk.
void ButtonAnim::OnPointerUp(platform::PointerEventData&) {
    if (pressAnimType != PressAnimType::None) {
        platform::Transform* t = transform();
        TweenManager::KillByTarget(t);
        if (pressAnimType == PressAnimType::Scale)
            Timed(ApplyEasing(UiTween::Scale(t, Vec3::One(), releaseAnimTime),
                              releaseAnimEasingType, releaseAnimCurve));
    }
    // Separate from the animation: the click also sounds when pressAnimType is None.
    if (Interactable())
        if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(btnSound);
}

}  // namespace lt
