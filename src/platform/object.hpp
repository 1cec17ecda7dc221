#pragma once
// Base of everything that lives in a scene. An object carries a liveness token: handles (Ref)
// and tweens watch it, so an object that was destroyed reads as empty everywhere.
#include <cstdint>
#include <memory>
#include <string>

namespace lt::platform {

struct EngineDetail;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::int64_t GetInstanceID() const { return _instanceId; }

    // Expires when the object is destroyed (end of the frame of Destroy, or scene unload).
    std::weak_ptr<void> LifeToken() const { return _life; }
    // False from the moment Destroy was asked for (the engines' "== null" after Destroy).
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    friend class Engine;
    friend struct EngineDetail;
    friend class GameObject;
    void MarkDestroyRequested() { _destroyRequested = true; }
    void ExpireLife() { _life.reset(); }

private:
    std::string _name;
    std::int64_t _instanceId;
    std::shared_ptr<int> _life;
    bool _destroyRequested = false;
};

// A non-owning handle that reads as empty once its object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _life = object->LifeToken();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace lt::platform
