#pragma once
// Singleton bases. Application-wide services are persistent singletons: found or created on
// first use, kept across scene loads, never created again once the application quits. The mode
// controllers are scene singletons: one per scene, gone with it.
//
//   class GameManager : public Singleton<GameManager> { ... };
//   GameManager::Instance()->AddMoney(10);
//
// A derived class that has its own creation step runs the base's Awake first.
#include <mutex>
#include <string>

#include "foundation/type_name.hpp"
#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"

namespace lt {

class ZOBehaviour;

// Shared by Singleton and ZOSingleton: `Base` is the engine component or ZOBehaviour.
template <typename T, typename Base>
class PersistentSingletonBase : public Base {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            platform::Log::Warning("[Singleton] Instance '" + TypeName<T>() +
                                   "' already destroyed on application quit. Won't create "
                                   "again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (!_instance) {
            T* found = platform::SceneManager::FindObjectOfType<T>();
            _instance = found;
            if (found) platform::GameObject::DontDestroyOnLoad(found->gameObject());
            if (platform::SceneManager::FindObjectsOfType<T>().size() > 1) {
                platform::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than "
                    "1 singleton! Reopening the scene might fix it.");
                return _instance.get();
            }
            if (!_instance && !applicationIsQuitting) {
                platform::GameObject* go =
                    platform::GameObject::Create("(singleton) " + TypeName<T>());
                T* created = go->AddComponent<T>();
                _instance = created;
                platform::GameObject::DontDestroyOnLoad(go);
            }
        }
        return _instance.get();
    }

    // Whether an instance exists that Instance() hands out, without finding or creating one
    // (e.g. before removing listeners from the hub: after quit it is no longer handed out).
    static bool Exists() { return static_cast<bool>(_instance) && !applicationIsQuitting; }

    // Set when the application quits; late callers then get none. Tests reset it.
    static inline bool applicationIsQuitting = false;
    static void ResetForTests() {
        applicationIsQuitting = false;
        _instance.reset();
    }

protected:
    void Awake() override {
        _instance = static_cast<T*>(this);
        platform::GameObject::DontDestroyOnLoad(this->gameObject());
    }
    void OnApplicationQuit() override { applicationIsQuitting = true; }

private:
    static inline platform::Ref<T> _instance;
    // Recursive: the component a lookup creates may ask for its own instance while it wakes.
    static inline std::recursive_mutex _lock;
};

// Shared by the scene singletons. `KeepCreated`: an object the lookup creates survives loads.
template <typename T, typename Base, bool KeepCreated>
class SceneSingletonBase : public Base {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = platform::SceneManager::FindObjectOfType<T>();
            if (!_instance) {
                platform::GameObject* go = platform::GameObject::Create("");
                _instance = go->AddComponent<T>();
                if constexpr (KeepCreated) platform::GameObject::DontDestroyOnLoad(go);
            }
        }
        return _instance.get();
    }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    void Awake() override { _instance = static_cast<T*>(this); }

    static inline platform::Ref<T> _instance;
};

template <typename T>
using Singleton = PersistentSingletonBase<T, platform::Component>;

template <typename T>
using SingletonDestroy = SceneSingletonBase<T, platform::Component, false>;

template <typename T>
using SingletonDontDestroy = SceneSingletonBase<T, platform::Component, true>;

}  // namespace lt
