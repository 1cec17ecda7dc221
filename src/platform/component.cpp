/*
 * Ties a component to its game object and runs its coroutines. Starting and ticking routines both
 * depend on isActiveAndEnabled. StartCoroutine appends a runner, TickCoroutines advances the list,
 * and stopping only marks runners, whose removal waits for the end of a tick.
 */
#include "platform/component.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"

namespace lt::platform {
namespace {
std::uint64_t g_nextRoutineId = 1;
}

bool ComponentDestroyRequested(const Component* component) {
    return component->IsDestroyRequested();
}

Component::Component() = default;

Component::~Component() {
    Engine::UnregisterComponent(this);
}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

RectTransform* Component::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && !IsDestroyRequested();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // The flag is set before the game object is told, so code run from there sees the new state.
    // On an inactive object only the flag changes.
    _enabled = enabled;
    if (!_gameObject || !_gameObject->activeInHierarchy()) return;
    if (enabled)
        _gameObject->ActivateComponent(this);
    else
        _gameObject->DeactivateComponent(this);
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) return {};  // an inactive component cannot run routines
    std::uint64_t id = g_nextRoutineId++;
    _routines.push_back(std::make_unique<RoutineRunner>(id, routine.release()));
    // This pointer stays good if the list grows, because growth moves the unique_ptr and not the
    // runner.
    RoutineRunner* runner = _routines.back().get();
    runner->Begin();
    return {id};
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (!handle) return;
    // Nothing is erased here: a routine may call this from within its own Tick, and erasing would
    // destroy the runner in use and shift the indexes of the tick loop.
    for (auto& r : _routines)
        if (r->id() == handle.id) r->Stop();  // dropped from the list after the next tick
}

void Component::StopAllCoroutines() {
    for (auto& r : _routines) r->Stop();
}

void Component::TickCoroutines() {
    // Routines may start others while we run them (appended, ticked from the next frame).
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
        // Asked again before each routine, because the one before may have disabled the component
        // or its object.
        if (!isActiveAndEnabled()) break;
        _routines[i]->Tick();
    }
    std::erase_if(_routines, [](const auto& r) { return r->finished(); });
}

}  // namespace lt::platform

namespace lt::platform {
// Finished routines stay in the list until a tick clears them, so its size could be too high.
int Component::RunningCoroutineCount() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(),
                                          [](const auto& r) { return !r->finished(); }));
}
}  // namespace lt::platform
