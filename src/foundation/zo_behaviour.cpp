#include "foundation/zo_behaviour.hpp"

#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "player/game_manager.hpp"

namespace lt {

platform::Transform* ZOBehaviour::Transform() {
    if (!_privateTransform) _privateTransform = transform();
    return _privateTransform;
}

GameManager* ZOBehaviour::Gm() {
    if (!_gameManager) _gameManager = GameManager::Instance();
    return _gameManager.get();
}

EventGlobalManager* ZOBehaviour::Evm() {
    if (!_eventGlobalManager) _eventGlobalManager = EventGlobalManager::Instance();
    return _eventGlobalManager.get();
}

ConfigManager* ZOBehaviour::Cfg() {
    if (!_cfg) _cfg = ConfigManager::Instance();
    return _cfg.get();
}

}  // namespace lt
