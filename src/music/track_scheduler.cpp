/*
 * Fills a slider from 0 to 1 over the time the metronome reports until a track plays, then hides
 * it. The tween carries the slider as its target, and that is how a later schedule or a cancel
 * finds the running one and kills it.
 */
#include "music/track_scheduler.hpp"

#include "music/metronome.hpp"
#include "platform/scene_manager.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/slider.hpp"
#include "player/game_manager.hpp"

namespace lt {

void TrackScheduler::ShowSlider(bool show) {
    if (slider) slider->gameObject()->SetActive(show);
}

void TrackScheduler::SetSchedule(const TrackConfig& track) {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    if (!scene || scene->buildIndex() != static_cast<int>(SceneIndex::Gameplay)) return;
    if (!slider || !metronome) return;
    const float duration = metronome->GetTimeToPlayTrack(track);
    if (duration < kMinimumWait) return;  // also a clock that is not ticking yet
    // An older countdown has to go first: it would keep writing its own value to the same slider,
    // and its completion would hide the slider midway through the new one.
    platform::TweenManager::KillByTarget(slider.get());
    ShowSlider(true);
    slider->SetValue(0);
    platform::Ref<platform::Slider> target = slider;
    platform::TweenManager::To([target] { return target ? target->value() : 1.0f; },
                               [target](float v) {
                                   if (target) target->SetValue(v);
                               },
                               1.0f, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(slider.get(), slider->LifeToken())
        .OnComplete([self = platform::Ref<TrackScheduler>(this)] {
            if (self) self->ShowSlider(false);
        });
}

void TrackScheduler::CancelSchedule() {
    if (slider) platform::TweenManager::KillByTarget(slider.get());
    ShowSlider(false);
}

}  // namespace lt
