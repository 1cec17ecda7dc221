/*
 * Drives the loading bar and its counter together: both Progress and SetProgressImmediate end the
 * running tween and then write through ShowValue, so bar and text come from the same value.
 */
#include "ui/ui_loading.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/utils.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace lt {

std::string UILoading::CounterText(float value) {
    // The counter follows the bar: its value times 666,666, truncated.
    double count = std::clamp(static_cast<double>(value), 0.0, 1.0) * kCounterAtFull;
    return Utils::ToViewCount(static_cast<int>(std::floor(count)));
}

float UILoading::progress() const {
    return progressBar ? progressBar->value() : 0.0f;
}

void UILoading::ShowValue(float value) {
    if (progressBar) progressBar->SetValue(value);
    if (viewCount) viewCount->text = CounterText(value);
}

void UILoading::Progress(float p, float speed) {
    _barTween.Kill();
    float from = progress();
    if (speed <= 0) {
        ShowValue(p);
        return;
    }
    // The tween may outlast the overlay, so the callback goes through a handle and does nothing
    // once the object is gone. Being speed based, a move from 0.25 to 1 at speed 0.5 takes 1.5
    // seconds.
    platform::Ref<UILoading> self(this);
    _barTween = platform::TweenManager::Virtual(from, p, speed,
                                                [self](float v) {
                                                    if (self) self->ShowValue(v);
                                                })
                    .SetSpeedBased(true)
                    .SetEase(platform::Ease::Linear)
                    .SetUpdate(true)  // a load may start from a paused game
                    .SetTarget(this, LifeToken());
}

void UILoading::SetProgressImmediate(float p) {
    _barTween.Kill();
    ShowValue(p);
}

void UILoading::ChangeLoadingBackground(platform::SpritePtr sprite) {
    if (loadingBg) loadingBg->sprite = std::move(sprite);
}

}  // namespace lt
