/*
 * Starts an endless coroutine that dispatches the tick before each one-second wait, not after it.
 */
#include "foundation/event_global_manager.hpp"

namespace lt {

void EventGlobalManager::Start() {
    StartCoroutine(EverySecondTick());
}

platform::Coroutine EventGlobalManager::EverySecondTick() {
    while (true) {
        OnEverySecondTick.Dispatch();
        co_await platform::WaitForSeconds(1);
    }
}

}  // namespace lt
