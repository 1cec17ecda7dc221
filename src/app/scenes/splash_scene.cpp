#include "app/scenes/splash_scene.hpp"

#include "ads/ad_manager.hpp"
#include "ads/ads_setup.hpp"
#include "app/application_quit.hpp"
#include "app/audio_wiring.hpp"
#include "app/scenes/scene_camera.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/audio_assistant.hpp"
#include "platform/game_object.hpp"
#include "platform/paths.hpp"
#include "player/game_manager.hpp"

namespace lt::app {

std::vector<std::function<void()>> PreloadSplashScene() {
    return {LoadSoundsJob(CommonSoundPrefixes())};
}

void BuildSplashScene(platform::Scene&) {
    InstallLoadedSounds();
    CreateSceneCamera(platform::Color::Black());
    // Services that others find on demand are created here first, in the order they depend on
    // each other; the game manager comes last, since its creation step uses them.
    EventGlobalManager::Instance();
    auto* config = ConfigManager::Instance();
    if (!config->IsLoaded() || !config->Errors().empty()) {
        std::string message = "the content in " + platform::Paths::ContentDir().string() +
                              " fails its checks; the game cannot start:";
        for (const auto& e : config->Errors()) message += "\n  " + e.ToString();
        FailApplication(message);
        return;
    }
    auto* audio = platform::GameObject::Create("AudioAssistant");
    platform::GameObject::DontDestroyOnLoad(audio);
    audio->AddComponent<AudioAssistant>();
    AdsSetup::CreateServices();
    // Quiet under a full-screen ad, as the app is under an ad on a phone.
    if (AdManager* ads = AdManager::Instance())
        ads->onFullscreenAdOnScreen.AddListener(&AudioAssistant::SetAdSilence);
    auto* gm = platform::GameObject::Create("GameManager");
    platform::GameObject::DontDestroyOnLoad(gm);
    gm->AddComponent<GameManager>();
}

}  // namespace lt::app
