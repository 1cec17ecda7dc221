#pragma once
// An object of the scene graph: a name, an active flag, a layer, a transform and components.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.hpp"

namespace lt::platform {

class Component;
class Transform;
class Scene;

// Whether a component was asked to be destroyed (defined with the components; lets the lookups
// below compile where Component is not yet complete).
bool ComponentDestroyRequested(const Component* component);

class GameObject : public Object {
public:
    // Creates an object in the active scene (or `scene`), as a root. `rect` gives it a
    // RectTransform (UI elements).
    static GameObject* Create(std::string name, bool rect = false, Scene* scene = nullptr);
    // Creates an object under `parent` (same scene), keeping local coordinates at zero.
    static GameObject* Create(std::string name, Transform* parent, bool rect = false);
    // Destroys an object (with its children) or a component at the end of this frame.
    static void Destroy(Object* object);
    // Destroys at once (scene unload, tests). Life-cycle calls still happen.
    static void DestroyImmediate(Object* object);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyRequested(c.get()))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyRequested(c.get()))
                out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Transform;
    friend class Engine;
    friend struct EngineDetail;
    GameObject(std::string name, bool rect, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    // Delivers Awake/OnEnable or OnDisable to this subtree after an activity change.
    void PropagateActivation(bool nowActive, bool isRoot = true);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void SetSceneRecursive(Scene* scene);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    std::size_t _slot = 0;  // place in SceneManager's object list
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace lt::platform

namespace lt::platform {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : ChildObjects())
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : ChildObjects()) {
        auto sub = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace lt::platform

#include "platform/transform.hpp"
