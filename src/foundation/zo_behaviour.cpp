/*
 * Looks up the transform and the event manager on first use and keeps them; an empty stored
 * reference is looked up again.
 */
#include "foundation/zo_behaviour.hpp"

#include "foundation/event_global_manager.hpp"

namespace lt {

platform::Transform* ZOBehaviour::Transform() {
    if (!_privateTransform) _privateTransform = transform();
    return _privateTransform;
}

EventGlobalManager* ZOBehaviour::Evm() {
    if (!_eventGlobalManager) _eventGlobalManager = EventGlobalManager::Instance();
    return _eventGlobalManager.get();
}

}  // namespace lt
