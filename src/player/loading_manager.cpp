#include "player/loading_manager.hpp"

#include "foundation/event_global_manager.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "player/game_flow.hpp"

namespace lt {

void LoadingManager::SetSceneAction(SceneIndex scene, SceneAction action) {
    _sceneLoadedSpecialAction[scene] = std::move(action);
}

bool LoadingManager::LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction) {
    // One load at a time: a second one (two fast taps on two cards) would run beside the first
    // and leave whichever ends last on screen with the other's action.
    if (_loading) {
        platform::Log::Warning("A scene is already loading; the load of scene " +
                               std::to_string(static_cast<int>(type)) + " is refused");
        platform::Trace::Emit("scene_load_refused", {{"scene", static_cast<int>(type)}});
        return false;
    }
    _loading = true;
    if (action || overrideNullAction) SetSceneAction(type, std::move(action));
    if (auto& reset = GameFlow::Installed().loadingReset) reset();
    if (auto* hub = EventGlobalManager::Instance()) hub->OnStartLoadScene.Dispatch();
    StartCoroutine(LoadRoutine(type));
    return true;
}

platform::Coroutine LoadingManager::LoadRoutine(SceneIndex type) {
    _loading = true;
    // A load runs on real time: it may start from a game that stands still (a run paused by a
    // Miss left through its Free Play button), and the scene it leaves restores the time scale
    // only once it is gone.
    co_await platform::WaitForSecondsRealtime(0.1);
    auto op = platform::SceneManager::LoadSceneAsync(static_cast<int>(type));
    op->allowSceneActivation = false;
    float aoaWait = 0;
    const GameFlow& flow = GameFlow::Installed();
    std::function<void(float, float)> loading;
    if (flow.loadingProgress) loading = flow.loadingProgress();
    auto firstAdShownOrOff = [] {
        auto& shown = GameFlow::Installed().firstOpenAdShown;
        return !GameManager::EnableAds() || !shown || shown();
    };
    while (true) {
        if (op->isDone() && firstAdShownOrOff()) break;
        if (loading) loading(op->progress(), 0.3f);
        aoaWait = firstAdShownOrOff() ? 999 : aoaWait + platform::Time::unscaledDeltaTime();
        if (op->progress() >= 0.9f && aoaWait > 6) {
            if (loading) loading(1, 5);
            co_await platform::WaitForSecondsRealtime(0.2);
            op->allowSceneActivation = true;
            if (auto& giveUp = GameFlow::Installed().giveUpFirstOpenAd) giveUp();
            while (!op->isDone()) co_await platform::NextFrame();
            break;
        }
        co_await platform::NextFrame();
    }
    // Whatever the previous scene held alone (textures, text) is released with it.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Dispatch();
    if (auto it = _sceneLoadedSpecialAction.find(type);
        it != _sceneLoadedSpecialAction.end() && it->second)
        it->second();
    if (auto& finish = GameFlow::Installed().loadingFinish) finish();
    _currentScene = type;
    _loading = false;
}

}  // namespace lt
