#pragma once
// The base of most game components: cached access to the three central services. The game
// manager and the configuration live in higher folders, so their lookups are templates that
// resolve in the component that calls them (which includes their headers); foundation itself
// names them only by declaration.
#include "foundation/singleton.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/pool/object_pool.hpp"

namespace lt {

class GameManager;
class EventGlobalManager;
class ConfigManager;

// Pooled components hear OnSpawned / OnDespawned (platform::IPoolable) when the object pool hands
// their object out or takes it back.
class ZOBehaviour : public platform::Component, public platform::IPoolable {
public:
    platform::Transform* Transform();
    template <typename Manager = GameManager>
    Manager* Gm() {
        if (!_gameManager) _gameManager = Manager::Instance();
        return _gameManager.get();
    }
    EventGlobalManager* Evm();
    template <typename Config = ConfigManager>
    Config* Cfg() {
        if (!_cfg) _cfg = Config::Instance();
        return _cfg.get();
    }

private:
    platform::Ref<ConfigManager> _cfg;
    platform::Ref<GameManager> _gameManager;
    platform::Ref<EventGlobalManager> _eventGlobalManager;
    platform::Transform* _privateTransform = nullptr;
};

template <typename T>
using ZOSingleton = PersistentSingletonBase<T, ZOBehaviour>;

// A scene singleton with HasInstance (an instance exists, without creating one).
template <typename T>
class ZOSingletonDestroy : public SceneSingletonBase<T, ZOBehaviour, false> {
public:
    static bool HasInstance() {
        return static_cast<bool>(SceneSingletonBase<T, ZOBehaviour, false>::_instance);
    }
};

}  // namespace lt
