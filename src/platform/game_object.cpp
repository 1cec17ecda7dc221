/*
 * Builds scene objects, delivers life-cycle calls to their components and hands destruction to the
 * engine. Create makes the object together with its transform, tracks it and roots it in a scene
 * before the transform is woken; later components come in through Attach. Whether a component runs
 * depends on the flags of the whole parent chain, so SetActive compares that state before and
 * after, and walks the subtree only when it changed. Flags on each component keep Awake to one
 * call and pair OnEnable with OnDisable.
 */
#include "platform/game_object.hpp"

#include <algorithm>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

GameObject::GameObject(std::string name, bool rect, Scene* scene) : _scene(scene) {
    SetName(std::move(name));
    std::unique_ptr<Transform> t;
    if (rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // The transform enters the list here and not through Attach, so it is not registered with the
    // engine, and Create has to activate it.
    _transform = t.get();
    t->_gameObject = this;
    _components.push_back(std::move(t));
}

// Defined where Component is a complete type, which the vector of unique_ptr needs to delete its
// elements.
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, bool rect, Scene* scene) {
    if (!scene) scene = SceneManager::GetActiveScene();
    auto* go = new GameObject(std::move(name), rect, scene);
    SceneManager::TrackObject(go);
    if (scene) scene->AddRoot(go);
    go->ActivateComponent(go->_transform);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    GameObject* go =
        Create(std::move(name), rect, parent ? parent->gameObject()->scene() : nullptr);
    // The object starts as a root of the parent's scene and is moved under the parent only after
    // its transform was activated.
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_transform->children().size());
    for (Transform* child : _transform->children()) out.push_back(child->gameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = _transform->parent();
    return p ? p->gameObject() : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->parent())
        if (!t->gameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent both readings are false, so only the flag is stored and no handler
    // runs.
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    Engine::RegisterComponent(c);
    // On an inactive object the component stays unawoken until PropagateActivation reaches it.
    if (activeInHierarchy() && !IsDestroyRequested()) ActivateComponent(c);
}

void GameObject::ActivateComponent(Component* c) {
    if (!c->_awoken) {
        // Set before the call, so an activation triggered from inside Awake cannot run it twice.
        c->_awoken = true;
        c->Awake();
        // Awake may have deactivated the object or disabled the component.
        if (!activeInHierarchy() || c->IsDestroyRequested()) return;
    }
    if (c->_enabled && !c->_enabledState) {
        c->_enabledState = true;
        c->OnEnable();
        // Switching a component off and on again before its Start must not queue it twice.
        if (!c->_started && !c->_inStartQueue) {
            c->_inStartQueue = true;
            Engine::QueueStart(c);
        }
    }
}

void GameObject::DeactivateComponent(Component* c) {
    // Runs even for a component that is disabled, whose coroutines would otherwise outlive the
    // deactivation.
    c->StopAllCoroutines();
    if (c->_enabledState) {
        c->_enabledState = false;
        c->OnDisable();
    }
}

void GameObject::PropagateActivation(bool nowActive, bool isRoot) {
    // Parents before children, components in order; a child that is inactive by itself is
    // not touched.
    if (!isRoot && !_activeSelf) return;
    // Snapshot: handlers may add components or children.
    std::vector<Component*> comps;
    for (auto& c : _components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->IsDestroyRequested()) continue;
        if (nowActive) {
            // A handler may have switched the object off again; the remaining components are then
            // skipped, and the children stop at this same test.
            if (!activeInHierarchy()) break;
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
        }
    }
    std::vector<Transform*> kids = _transform->children();
    for (Transform* child : kids) child->gameObject()->PropagateActivation(nowActive, false);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* child : _transform->children()) child->gameObject()->SetSceneRecursive(scene);
}

void GameObject::Destroy(Object* object) {
    if (!object || object->IsDestroyRequested()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a transform is not allowed; destroy its GameObject instead");
        return;
    }
    Engine::QueueDestroy(object);
}

void GameObject::DestroyImmediate(Object* object) {
    if (!object) return;
    Engine::QueueDestroy(object);
    Engine::FlushDestroyQueue();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scene membership belongs to whole trees, so passing a nested object moves everything under
    // its root.
    Transform* root = object->transform()->root();
    GameObject* go = root->gameObject();
    Scene* persistent = SceneManager::PersistentScene();
    // Returning here keeps a second call from listing the root twice.
    if (go->_scene == persistent) return;
    if (go->_scene) go->_scene->RemoveRoot(go);
    go->SetSceneRecursive(persistent);
    persistent->AddRoot(go);
}

}  // namespace lt::platform
