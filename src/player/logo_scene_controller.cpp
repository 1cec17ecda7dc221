/*
 * Runs the opening scene as one tween sequence built in Start: the fade image is made transparent,
 * a wait passes, the image turns opaque, and the splash scene is then loaded asynchronously.
 * Without an image the fade step is left out, and the load comes after 3 seconds instead of 3.3.
 */
#include "player/logo_scene_controller.hpp"

#include "platform/application_settings.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/tween/tween_manager.hpp"
#include "player/game_manager.hpp"

namespace lt {

void LogoSceneController::Start() {
    if (auto* image = fade.get()) image->color = platform::Color(0, 0, 0, 0);
    platform::ApplicationSettings::targetFrameRate = 60;
    if (!logoSound.IsNull()) {
        platform::EventInstance sting = platform::AudioEngine::Get().CreateInstance(logoSound);
        sting.Start();
        sting.Release();
    }
    auto life = LifeToken();
    platform::Ref<platform::Image> image = fade;
    auto sequence = platform::TweenManager::NewSequence();
    sequence.AppendInterval(3.0f);
    if (image) {
        sequence.Append(
            platform::TweenManager::To([image] { return image ? image->color.a : 1.0f; },
                                       [image](float a) {
                                           if (image) image->color.a = a;
                                       },
                                       1.0f, 0.3f));
    }
    sequence.AppendCallback(
        [] { platform::SceneManager::LoadSceneAsync(static_cast<int>(SceneIndex::Splash)); });
    // Ties the sequence to this component and its life token, since it outlasts Start.
    sequence.SetTarget(this, life);
}

}  // namespace lt
