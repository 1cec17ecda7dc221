/*
 * Crossfades a list of pictures, one step per metronome cycle. Init shows the first picture and
 * subscribes NextBg to the cycle event; each call moves the index and starts one fade out and one
 * fade in. OnDestroy ends the subscription.
 */
#include "freeplay/background_fade.hpp"

#include "music/metronome.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

void BackgroundFade::Init(Metronome* metronome) {
    _currentBgIndex = 0;
    for (std::size_t i = 0; i < bgs.size(); ++i)
        if (bgs[i]) {
            // A fade still running would overwrite the alpha set next.
            platform::TweenManager::KillByTarget(bgs[i].get());
            bgs[i]->alpha = i == 0 ? 1.0f : 0.0f;
        }
    if (_metronome && _metronome.get() != metronome)
        _metronome->onStartNewCycle.RemoveListener(this, &BackgroundFade::NextBg);
    _metronome = metronome;
    if (metronome) metronome->onStartNewCycle.AddListener(this, &BackgroundFade::NextBg);
}

void BackgroundFade::NextBg() {
    if (bgs.empty()) return;
    const int count = static_cast<int>(bgs.size());
    const int current = _currentBgIndex;
    // Three pictures run 0, 1, 2, 0.
    const int next = current + 1 < count ? current + 1 : 0;
    if (next == current) return;  // a single picture just stays
    _currentBgIndex = next;
    platform::CanvasGroup* from = bgs[static_cast<std::size_t>(current)].get();
    platform::CanvasGroup* to = bgs[static_cast<std::size_t>(next)].get();
    // Stops earlier fades on both pictures, so that two tweens never pull one alpha in different
    // directions.
    if (from) platform::TweenManager::KillByTarget(from);
    if (to) platform::TweenManager::KillByTarget(to);
    if (from) UiTween::Fade(from, 0, Duration);
    if (to) UiTween::Fade(to, 1, Duration);
}

void BackgroundFade::OnDestroy() {
    // The metronome may already be gone, or may outlive this component.
    if (_metronome) _metronome->onStartNewCycle.RemoveListener(this, &BackgroundFade::NextBg);
}

}  // namespace lt
