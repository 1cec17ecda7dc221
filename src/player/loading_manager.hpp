#pragma once
// Loads scenes behind the loading overlay and runs each scene's action once it is ready.
#include <functional>
#include <map>

#include "foundation/singleton.hpp"
#include "player/game_manager.hpp"

namespace lt {

class LoadingManager : public Singleton<LoadingManager> {
public:
    using SceneAction = std::function<void()>;

    // Registers `action` for the scene (when given, or when overrideNullAction), then loads it.
    // Refused (false, with a warning) while another load is running.
    bool LoadScene(SceneIndex type, SceneAction action, bool overrideNullAction);
    void SetSceneAction(SceneIndex scene, SceneAction action);
    // The last scene whose loading finished.
    SceneIndex CurrentScene() const { return _currentScene; }
    bool IsLoading() const { return _loading; }

private:
    platform::Coroutine LoadRoutine(SceneIndex type);

    SceneIndex _currentScene = SceneIndex::Logo;
    std::map<SceneIndex, SceneAction> _sceneLoadedSpecialAction;
    bool _loading = false;
};

}  // namespace lt
