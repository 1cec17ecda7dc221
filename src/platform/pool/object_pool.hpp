#pragma once
// Named pools of reusable objects. A pool builds its objects from a template (the code that
// builds one), hands them out with Spawn and takes them back with Despawn; a despawned object
// is deactivated and kept, and the next Spawn gives it out again instead of building a new one.
// Components of a pooled object that implement IPoolable hear when it is spawned and despawned.
//
//   ObjectPool* pool = PoolRegistry::Register("ScoreNotif", buildNotice);
//   Transform* t = pool->Spawn(position, 0, container);
//   ...
//   PoolRegistry::Find("ScoreNotif")->Despawn(t);
//
// Instances keep their template's name, so automation finds them by it. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class GameObject;
class Transform;

// Implemented by components that must reset themselves when their object is handed out again.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

// What a pool builds its objects from.
struct PoolTemplate {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class ObjectPool {
public:
    explicit ObjectPool(PoolTemplate prefab);

    const std::string& name() const { return _template.name; }

    // An active instance under `parent` (a scene root when null) at the world `position` with
    // the rotation in degrees about z: a despawned one when there is one, else a new one.
    // nullptr when the template builds nothing.
    Transform* Spawn(Vec3 position, float rotation = 0, Transform* parent = nullptr);
    // Deactivates the instance and keeps it for the next Spawn. An object this pool did not
    // give out, or one already despawned, is left alone (false).
    bool Despawn(Transform* instance);
    bool IsSpawned(const Transform* instance) const;

    // Objects out now / kept for reuse / built over the pool's life.
    std::size_t SpawnedCount() const;
    std::size_t DespawnedCount() const;
    std::size_t CreatedCount() const { return _created; }

private:
    void Prune() const;

    PoolTemplate _template;
    mutable std::vector<Ref<Transform>> _spawned;
    mutable std::vector<Ref<Transform>> _despawned;
    std::size_t _created = 0;
};

class PoolRegistry {
public:
    // The pool of that name; made from the template when there is none yet (an existing pool
    // keeps its own template).
    static ObjectPool* Register(const std::string& name, PoolTemplate prefab);
    // The pool registered under `name`, or nullptr.
    static ObjectPool* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    // Forgets every pool (tests; objects already built stay where they are).
    static void Clear();

private:
    static std::map<std::string, std::unique_ptr<ObjectPool>>& Pools();
};

}  // namespace lt::platform
