/*
 * Keeps the scene definitions, the active and persistent scenes, the queued loads and the list of
 * live objects in one State. A load runs the definition's preload jobs and then Activate, which
 * tears down the old scene, builds the new one and calls the listeners. LoadScene does both at
 * once; LoadSceneAsync queues an operation whose jobs run on a thread or in slices of a frame, and
 * ProcessLoads activates it later. The jobs' progress comes back through the operation's atomic
 * fields.
 */
#include "platform/scene_manager.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

// A page without threads (a browser tab that is not cross-origin isolated) runs the loading
// jobs on the frame loop instead, a slice of each frame, so that the loading screen still moves.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define LT_LOAD_ON_FRAMES 1
#else
#define LT_LOAD_ON_FRAMES 0
#endif

struct AsyncOperation::Worker {
    std::thread thread;
    std::vector<std::function<void()>> jobs;  // still to run, when loading on the frames
    std::size_t next = 0;
    std::function<void(std::vector<std::function<void()>>&, std::size_t&,
                       std::chrono::steady_clock::time_point)>
        run;
    // Waits for the remaining jobs, because destroying a thread that is still joinable ends the
    // program.
    ~Worker() {
        if (thread.joinable()) thread.join();
    }
};

namespace {

struct SceneState {
    std::map<int, SceneDefinition> definitions;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners;
    int nextListener = 1;
    std::vector<GameObject*> objects;
    bool objectsDirty = false;
};

SceneState& State() {
    static SceneState state;
    // Guarantees an active scene from the first access on, so GetActiveScene does not return null
    // even before a load.
    if (!state.active) {
        state.active = std::make_unique<Scene>(-1, "Untitled");
        state.active->SetLoaded(true);
    }
    return state;
}

void DestroyRootsNow(Scene& scene) {
    // A copy, so that roots leaving the scene's own list during destruction do not disturb the
    // loop.
    auto roots = scene.rootObjects();
    for (GameObject* go : roots) GameObject::Destroy(go);
    Engine::FlushDestroyQueue();
}

}  // namespace

void Scene::AddRoot(GameObject* go) {
    if (std::find(_roots.begin(), _roots.end(), go) == _roots.end()) _roots.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    std::erase(_roots, go);
}

void Scene::MoveRoot(GameObject* go, int index) {
    std::erase(_roots, go);
    // Clamped after the erase, so the size no longer counts go: moving a in [a, b, c] to 9 clamps
    // to 2 and gives [b, c, a].
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, go);
}

void SceneManager::Register(SceneDefinition definition) {
    int index = definition.buildIndex;
    State().definitions[index] = std::move(definition);
}

const SceneDefinition* SceneManager::Definition(int buildIndex) {
    auto& defs = State().definitions;
    auto it = defs.find(buildIndex);
    return it == defs.end() ? nullptr : &it->second;
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(State().definitions.size());
}

Scene* SceneManager::GetActiveScene() {
    return State().active.get();
}

Scene* SceneManager::PersistentScene() {
    return State().persistent.get();
}

void SceneManager::Activate(int buildIndex) {
    auto& state = State();
    const SceneDefinition* def = Definition(buildIndex);
    if (!def) {
        Log::Error("No scene is registered with build index " + std::to_string(buildIndex));
        return;
    }
    if (state.active) {
        state.active->SetLoaded(false);
        DestroyRootsNow(*state.active);
    }
    // Made active before build runs, so a builder that asks for the active scene gets the new one;
    // it counts as loaded only once build returns.
    state.active = std::make_unique<Scene>(buildIndex, def->name);
    if (def->build) def->build(*state.active);
    state.active->SetLoaded(true);
    Trace::Emit("scene_loaded", {{"scene", def->name}, {"index", buildIndex}});
    // A copy, so a listener may add or remove listeners while being called. One removed during
    // this round is still called in it.
    auto listeners = state.loadedListeners;
    for (auto& [id, listener] : listeners) listener(*state.active);
}

void SceneManager::LoadScene(int buildIndex) {
    const SceneDefinition* def = Definition(buildIndex);
    if (!def) {
        Log::Error("No scene is registered with build index " + std::to_string(buildIndex));
        return;
    }
    Trace::Emit("scene_load_start", {{"scene", def->name}, {"index", buildIndex}});
    if (def->preload) {
        // Jobs run on the calling thread. An exception from one leaves before Activate, so the old
        // scene stays, whereas LoadSceneAsync logs it and carries on.
        for (auto& job : def->preload()) job();
    }
    Activate(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->_buildIndex = buildIndex;
    const SceneDefinition* def = Definition(buildIndex);
    if (!def) {
        // An unknown index returns an operation that is already done, so a caller waiting on it
        // does not hang.
        Log::Error("No scene is registered with build index " + std::to_string(buildIndex));
        op->_done = true;
        op->_progress = 1;
        return op;
    }
    Trace::Emit("scene_load_start", {{"scene", def->name}, {"index", buildIndex}});
    std::vector<std::function<void()>> jobs;
    if (def->preload) jobs = def->preload();
    op->_jobCount = static_cast<int>(jobs.size());
    op->_worker = std::make_shared<AsyncOperation::Worker>();
    // A raw pointer, since a shared one stored in the worker would make the operation own itself.
    // It stays valid because _worker is the operation's last member: it is destroyed first and
    // joins the thread while the counters still exist.
    AsyncOperation* raw = op.get();
    auto runJobs = [raw](std::vector<std::function<void()>>& jobs, std::size_t& next,
                         std::chrono::steady_clock::time_point until) {
        while (next < jobs.size()) {
            try {
                jobs[next++]();
            } catch (const std::exception& e) {
                Log::Error(std::string("Loading a scene asset failed: ") + e.what());
            }
            // A failed job counts as done too, so the load can still finish. One of four jobs done
            // gives 0.225; with no jobs the loop is skipped and nothing is divided by zero.
            int done = ++raw->_jobsDone;
            raw->_progress = 0.9f * static_cast<float>(done) / static_cast<float>(raw->_jobCount);
            // Checked after each job, so a slice always runs at least one. If the last job
            // overruns its slice, the next call finds none left and marks the preload finished.
            if (std::chrono::steady_clock::now() >= until) return;
        }
        raw->_progress = 0.9f;
        raw->_preloaded = true;
    };
    if (LT_LOAD_ON_FRAMES) {
        op->_worker->jobs = std::move(jobs);
        op->_worker->run = runJobs;
    } else {
        op->_worker->thread = std::thread([runJobs, jobs = std::move(jobs)]() mutable {
            std::size_t next = 0;
            runJobs(jobs, next, std::chrono::steady_clock::time_point::max());
        });
    }
    State().pending.push_back(op);
    return op;
}

bool SceneManager::IsLoadingInBackground() {
    for (auto& op : State().pending)
        if (!op->_preloaded) return true;
    return false;
}

void SceneManager::ProcessLoads() {
    auto& pending = State().pending;
    if (pending.empty()) return;
    // Only the front is looked at, so loads activate in the order requested, at most one per call,
    // and one held back by allowSceneActivation holds up those behind it. The copied pointer keeps
    // the operation alive after the erase.
    auto op = pending.front();
    if (!op->_preloaded && op->_worker && op->_worker->run) {
        // At least one job a frame, and no more than a slice of it.
        auto& w = *op->_worker;
        w.run(w.jobs, w.next, std::chrono::steady_clock::now() + std::chrono::milliseconds(12));
        if (!op->_preloaded) return;
    }
    if (!op->_preloaded || !op->allowSceneActivation) return;
    // Removed before Activate, whose builder and listeners may queue further loads.
    pending.erase(pending.begin());
    if (op->_worker && op->_worker->thread.joinable()) op->_worker->thread.join();
    Activate(op->_buildIndex);
    // Set after Activate, so whoever sees isDone finds the scene already built and its listeners
    // called.
    op->_progress = 1;
    op->_done = true;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    auto& state = State();
    int id = state.nextListener++;
    state.loadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(State().loadedListeners, [id](const auto& e) { return e.first == id; });
}

void SceneManager::UnloadAll() {
    auto& state = State();
    // Every loader thread must end before the operations are dropped and the objects destroyed;
    // this waits for all their jobs, even for scenes that will not be activated.
    for (auto& op : state.pending)
        if (op->_worker && op->_worker->thread.joinable()) op->_worker->thread.join();
    state.pending.clear();
    if (state.active) DestroyRootsNow(*state.active);
    DestroyRootsNow(*state.persistent);
    // Objects created without a scene (should not happen) go too.
    auto leftovers = AllObjects();
    for (GameObject* go : leftovers)
        if (!go->transform()->parent()) GameObject::Destroy(go);
    Engine::FlushDestroyQueue();
    state.active = std::make_unique<Scene>(-1, "Untitled");
    state.active->SetLoaded(true);
}

const std::vector<GameObject*>& SceneManager::AllObjects() {
    auto& state = State();
    // Closes the gaps left by ForgetObject and renumbers the slots: [A, null, C] becomes [A, C]
    // and C moves from slot 2 to 1. Callers get the live list, so copy it before destroying
    // objects, as UnloadAll does.
    if (state.objectsDirty) {
        std::erase(state.objects, nullptr);
        for (std::size_t i = 0; i < state.objects.size(); ++i) state.objects[i]->_slot = i;
        state.objectsDirty = false;
    }
    return state.objects;
}

void SceneManager::TrackObject(GameObject* go) {
    go->_slot = State().objects.size();
    State().objects.push_back(go);
}

void SceneManager::ForgetObject(GameObject* go) {
    auto& objects = State().objects;
    // Clears the slot instead of erasing, which keeps the other slots valid and costs no search.
    // The slot must still hold this very object, so a repeated call changes nothing.
    if (go->_slot < objects.size() && objects[go->_slot] == go) {
        objects[go->_slot] = nullptr;
        State().objectsDirty = true;
    }
}

}  // namespace lt::platform
