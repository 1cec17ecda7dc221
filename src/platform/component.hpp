#pragma once
// A behaviour attached to a GameObject. The engine calls the life-cycle methods in the usual
// order: Awake and OnEnable when the object first becomes active, Start before the first
// Update, Update and LateUpdate every frame while active and enabled, OnDisable when it stops
// being so, OnDestroy when it is destroyed (at the end of the frame of the request).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/coroutine.hpp"
#include "platform/object.hpp"

namespace lt::platform {

struct EngineDetail;

class GameObject;
class Transform;
class RectTransform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Life cycle (override what you need).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Routines run until they end, are stopped, or this component is disabled or destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();
    int RunningCoroutineCount() const;

private:
    friend class GameObject;
    friend class Engine;
    friend struct EngineDetail;
    void TickCoroutines();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledState = false;  // OnEnable delivered and OnDisable not yet
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _inStartQueue = false;
    int _engineSlot = -1;
    std::vector<std::unique_ptr<RoutineRunner>> _routines;
};

}  // namespace lt::platform

#include "platform/game_object.hpp"

namespace lt::platform {

template <typename T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject ? _gameObject->GetComponentInParent<T>() : nullptr;
}

}  // namespace lt::platform
