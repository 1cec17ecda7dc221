#pragma once
// Scenes by build index, built by code (scene builders), loaded synchronously or in the
// background with a progress value and activation held back until allowed.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lt::platform {

struct EngineDetail;

class GameObject;
class Component;

class Scene {
public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    void SetLoaded(bool loaded) { _loaded = loaded; }
    const std::vector<GameObject*>& rootObjects() const { return _roots; }

private:
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;
    friend struct EngineDetail;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void MoveRoot(GameObject* go, int index);
    int _buildIndex;
    std::string _name;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

// What it takes to make a scene: background work (assets) and the builder that creates its
// objects on the main thread.
struct SceneDefinition {
    int buildIndex = -1;
    std::string name;
    // Returns the background jobs to run before the scene can be built (texture, skeleton and
    // sound bank loads). Called on the main thread; the jobs run on the loader thread.
    std::function<std::vector<std::function<void()>>()> preload;
    // Creates the scene's objects. Runs on the main thread during activation.
    std::function<void(Scene&)> build;
};

class AsyncOperation {
public:
    float progress() const { return _progress.load(); }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    int buildIndex() const { return _buildIndex; }

private:
    friend class SceneManager;
    std::atomic<float> _progress{0};
    std::atomic<int> _jobsDone{0};
    std::atomic<bool> _preloaded{false};
    int _jobCount = 0;
    bool _done = false;
    int _buildIndex = -1;
    struct Worker;
    std::shared_ptr<Worker> _worker;
};

class SceneManager {
public:
    static void Register(SceneDefinition definition);
    static const SceneDefinition* Definition(int buildIndex);
    static int SceneCountInBuildSettings();

    static Scene* GetActiveScene();
    // The scene that holds objects kept across loads.
    static Scene* PersistentScene();

    // Replaces the active scene now (outside the frame loop: tests and start-up).
    static void LoadScene(int buildIndex);
    // Loads in the background; the scene is activated in a frame after its jobs finished and
    // allowSceneActivation is true. Progress stops at 0.9 until then, as the engines do.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Listeners of finished loads (scene, build index).
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Whether a background load is still running its jobs (headless runs pace themselves to
    // real time while one is, so that virtual time does not race ahead of the loader thread).
    static bool IsLoadingInBackground();
    // Frame loop only: advances background loads and activates finished ones.
    static void ProcessLoads();
    // Unloads everything, persistent objects included (application end, tests).
    static void UnloadAll();

    // Every live object, in creation order (find-by-type walks this).
    static const std::vector<GameObject*>& AllObjects();
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class GameObject;
    friend struct EngineDetail;
    static void Activate(int buildIndex);
    static void TrackObject(GameObject* go);
    static void ForgetObject(GameObject* go);
};

}  // namespace lt::platform

#include "platform/game_object.hpp"

namespace lt::platform {

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : AllObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace lt::platform
