#pragma once
// Delivers an event to the handlers of one object, or to the nearest object up the hierarchy
// that has a handler for it.
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"

namespace lt::platform {

class ExecuteEvents {
public:
    template <typename Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->IsDestroyRequested() || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() &&
                !c->IsDestroyRequested())
                return true;
        return false;
    }

    // The nearest object at or above `go` with a handler, or nullptr.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* o = go; o; o = o->ParentObject())
            if (CanHandle<Handler>(o)) return o;
        return nullptr;
    }

    // Calls `fn(handler)` on every enabled handler of `go`; returns whether there was one.
    template <typename Handler, typename Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (!CanHandle<Handler>(go)) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled())
                targets.emplace_back(c.get());
        for (auto& ref : targets)  // a handler may destroy or disable the others
            if (Component* c = ref.get(); c && c->isActiveAndEnabled())
                fn(*dynamic_cast<Handler*>(c));
        return true;
    }

    template <typename Handler, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<Handler>(go);
        if (target) Execute<Handler>(target, fn);
        return target;
    }
};

}  // namespace lt::platform
