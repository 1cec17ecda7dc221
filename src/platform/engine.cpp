/*
 * Runs the frame loop over a flat list of components, together with their start queue, the destroy
 * queue and the phase hooks, all kept in one shared state. Step fixes the order: time, early hooks
 * and main-thread work, pending Starts, Update, routines, LateUpdate, scene loads, destruction,
 * then rendering. Destroying takes two stages: QueueDestroy marks an object at once, and
 * FlushDestroyQueue later delivers the last callbacks and frees it. Removed components leave null
 * holes in the list until CompactComponents closes them, so that loops over it keep their place.
 */
#include "platform/engine.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/main_thread.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

// The frame loop's access to the scene graph's internals.
struct EngineDetail {
    static void CompactComponents();
    static void RunStarts();
    static void DestroyComponentNow(Component* c);
    static void DestroyGameObjectNow(GameObject* go);
    static void MarkSubtree(GameObject* go);
    static void Update(Component* c);
    static void Tick(Component* c);
    static void LateUpdate(Component* c);
};

namespace {

struct Hook {
    int id;
    Engine::Phase phase;
    std::function<void()> fn;
};

struct EngineState {
    std::vector<Component*> components;  // creation order, holes until compaction
    bool componentsDirty = false;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Hook> hooks;
    int nextHook = 1;
    bool quitting = false;
    bool quitRequested = false;
};

EngineState& State() {
    static EngineState state;
    return state;
}

void RunHooks(Engine::Phase phase) {
    auto& hooks = State().hooks;
    // Goes by index and rereads the size, because a hook may add hooks: the list can reallocate,
    // and a new hook for the same phase still runs in this pass.
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto fn = hooks[i].fn;  // a hook may remove hooks
            fn();
        }
}

}  // namespace

void EngineDetail::CompactComponents() {
    auto& state = State();
    if (!state.componentsDirty) return;
    // Closing holes moves components, so their slots are renumbered; UnregisterComponent finds
    // them by slot. Step does this after its last component pass, since shifting entries would
    // upset a running loop.
    std::erase(state.components, nullptr);
    for (std::size_t i = 0; i < state.components.size(); ++i)
        state.components[i]->_engineSlot = static_cast<int>(i);
    state.componentsDirty = false;
}

void EngineDetail::RunStarts() {
    auto& queue = State().startQueue;
    if (queue.empty()) return;
    // The batch is taken out first, because Start may queue more components. Those get their turn
    // in the next Step.
    std::vector<Ref<Component>> batch;
    batch.swap(queue);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->IsDestroyRequested()) continue;
        if (!c->isActiveAndEnabled()) {
            queue.push_back(ref);  // Start waits until it is enabled again
            continue;
        }
        c->_started = true;
        c->_inStartQueue = false;
        c->Start();
    }
}

namespace {

template <typename Fn>
void ForEachLiveComponent(Fn&& fn) {
    auto& comps = State().components;
    // The count is fixed at the start, so a component added during Update is first visited by the
    // next pass. Access goes by index because adding may reallocate the list.
    std::size_t count = comps.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = comps[i];
        if (c) fn(c);
    }
}

// Collects a subtree's objects, parents first.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

// --- destruction -------------------------------------------------------------------------------

void EngineDetail::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (c->_enabledState) {
        c->_enabledState = false;
        c->StopAllCoroutines();
        c->OnDisable();
    }
    // Needed again: OnDisable may have started routines, and a component that was not enabled
    // skipped the block above.
    c->StopAllCoroutines();
    if (c->_awoken) c->OnDestroy();
    c->ExpireLife();
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);  // deletes the component
}

void EngineDetail::DestroyGameObjectNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Repeated for children attached since the destroy was requested.
    MarkSubtree(go);
    for (GameObject* o : subtree)
        for (auto& c : o->_components)
            if (c->_enabledState) {
                c->_enabledState = false;
                c->StopAllCoroutines();
                c->OnDisable();
            }
    // A second pass, so the OnDisable calls of the whole subtree come before the first OnDestroy.
    // The subtree's objects are freed only after both passes, so callbacks can still reach one
    // another's objects.
    for (GameObject* o : subtree)
        for (auto& c : o->_components) {
            c->StopAllCoroutines();
            if (c->_awoken) c->OnDestroy();
        }
    // Detach the subtree from the hierarchy, then free it.
    if (Transform* parent = go->transform()->parent())
        std::erase(parent->_children, go->transform());
    else if (go->scene())
        go->scene()->RemoveRoot(go);
    for (GameObject* o : subtree) {
        for (auto& c : o->_components) c->ExpireLife();
        o->ExpireLife();
        SceneManager::ForgetObject(o);
    }
    // The list has parents first, so going backwards frees each child before its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) delete *it;
}

void EngineDetail::MarkSubtree(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* o : subtree) {
        o->MarkDestroyRequested();
        for (auto& c : o->_components) c->MarkDestroyRequested();
    }
}

void EngineDetail::Update(Component* c) {
    // The base Update clears _hasUpdate, so a component without an override costs one empty call
    // and is skipped from then on. An override that calls the base switches its own updates off.
    // LateUpdate works the same way.
    if (c->_started && c->_hasUpdate && c->isActiveAndEnabled()) c->Update();
}

void EngineDetail::Tick(Component* c) {
    // Does not ask for _started, so routines begun in Awake or OnEnable can run even before Start.
    if (!c->_routines.empty() && c->isActiveAndEnabled()) c->TickCoroutines();
}

void EngineDetail::LateUpdate(Component* c) {
    if (c->_started && c->_hasLateUpdate && c->isActiveAndEnabled()) c->LateUpdate();
}

void Engine::QueueDestroy(Object* object) {
    if (!object || object->IsDestroyRequested()) return;
    object->MarkDestroyRequested();
    // Descendants are marked too, so a later request for one of them returns early and only the
    // top object is queued.
    if (auto* go = dynamic_cast<GameObject*>(object)) EngineDetail::MarkSubtree(go);
    State().destroyQueue.emplace_back(object);
}

void Engine::FlushDestroyQueue() {
    auto& queue = State().destroyQueue;
    // Repeats until a round adds nothing, so requests made in OnDestroy are met in the same flush.
    while (!queue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(queue);  // OnDestroy may destroy more
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;  // already gone with its parent
            if (auto* go = dynamic_cast<GameObject*>(o))
                EngineDetail::DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                EngineDetail::DestroyComponentNow(c);
        }
    }
}

// --- registry ----------------------------------------------------------------------------------

void Engine::RegisterComponent(Component* c) {
    auto& state = State();
    c->_engineSlot = static_cast<int>(state.components.size());
    state.components.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    auto& state = State();
    // The range and identity checks make this harmless for a component that is not in the list.
    if (c->_engineSlot >= 0 && c->_engineSlot < static_cast<int>(state.components.size()) &&
        state.components[static_cast<std::size_t>(c->_engineSlot)] == c) {
        state.components[static_cast<std::size_t>(c->_engineSlot)] = nullptr;
        state.componentsDirty = true;
    }
    c->_engineSlot = -1;
}

void Engine::QueueStart(Component* c) {
    State().startQueue.emplace_back(c);
}

int Engine::LiveComponentCount() {
    EngineDetail::CompactComponents();
    return static_cast<int>(State().components.size());
}

// --- frame -------------------------------------------------------------------------------------

void Engine::Step(double unscaledDelta) {
    Time::AdvanceFrame(unscaledDelta);
    RunHooks(Phase::FrameStart);
    MainThread::Drain();
    RunHooks(Phase::Input);
    EngineDetail::RunStarts();
    ForEachLiveComponent(EngineDetail::Update);
    ForEachLiveComponent(EngineDetail::Tick);
    RunHooks(Phase::AfterUpdate);
    ForEachLiveComponent(EngineDetail::LateUpdate);
    // Loads come before the flush, so destroy requests made during them are met before the Render
    // hooks run.
    SceneManager::ProcessLoads();
    FlushDestroyQueue();
    EngineDetail::CompactComponents();
    RunHooks(Phase::Render);
    RunHooks(Phase::FrameEnd);
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
    auto& state = State();
    // Ids start at 1 and are not reused, so RemoveHook with 0 or an old id does nothing.
    int id = state.nextHook++;
    state.hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    });
}

void Engine::SendApplicationQuit() {
    auto& state = State();
    if (state.quitting) return;
    ForEachLiveComponent([](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
    // Set after the callbacks, so IsQuitting is still false inside OnApplicationQuit.
    state.quitting = true;
}

bool Engine::IsQuitting() {
    return State().quitting;
}

void Engine::RequestQuit() {
    State().quitRequested = true;
}

bool Engine::QuitRequested() {
    return State().quitRequested;
}

void Engine::Reset() {
    SceneManager::UnloadAll();
    auto& state = State();
    // Cleared after UnloadAll, so requests queued while unloading go too. Hooks and their ids
    // stay.
    state.startQueue.clear();
    state.destroyQueue.clear();
    EngineDetail::CompactComponents();
    state.quitting = false;
    state.quitRequested = false;
}

}  // namespace lt::platform
