/*
 * Hands out instances from named pools and takes them back. Spawn reuses the instance despawned
 * last and asks the template for a new one only when none is kept; Despawn moves an instance back
 * to the kept list. Both lists hold references that turn null when an object is destroyed
 * elsewhere, so the lists are pruned before they are read. The pools themselves live in one static
 * map.
 */
#include "platform/pool/object_pool.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/transform.hpp"

namespace lt::platform {

namespace {

// Walks depth first, so an object's own components come before those of its children. The out list
// is only appended to.
void Collect(GameObject* go, std::vector<IPoolable*>& out) {
    for (const auto& c : go->components())
        if (auto* p = dynamic_cast<IPoolable*>(c.get())) out.push_back(p);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

// Every component of the object and its children, collected first: a listener may add or
// remove components.
void Notify(GameObject* go, bool spawned) {
    std::vector<IPoolable*> listeners;
    Collect(go, listeners);
    for (IPoolable* p : listeners) spawned ? p->OnSpawned() : p->OnDespawned();
}

}  // namespace

ObjectPool::ObjectPool(PoolTemplate prefab) : _template(std::move(prefab)) {}

// Const because the counting and lookup methods are const too; the two lists are mutable for this.
void ObjectPool::Prune() const {
    // Objects destroyed with their scene or parent are gone from the pool too.
    auto dead = [](const Ref<Transform>& r) { return !r; };
    std::erase_if(_spawned, dead);
    std::erase_if(_despawned, dead);
}

std::size_t ObjectPool::SpawnedCount() const {
    Prune();
    return _spawned.size();
}

std::size_t ObjectPool::DespawnedCount() const {
    Prune();
    return _despawned.size();
}

bool ObjectPool::IsSpawned(const Transform* instance) const {
    Prune();
    return instance && std::any_of(_spawned.begin(), _spawned.end(),
                                   [instance](const auto& r) { return r.get() == instance; });
}

// Both branches end in the same steps. The parent is set before the position, because a later
// parent change could move the object. The instance is listed as spawned before listeners run, so
// IsSpawned is already true inside OnSpawned.
Transform* ObjectPool::Spawn(Vec3 position, float rotation, Transform* parent) {
    Prune();
    Transform* t = nullptr;
    if (!_despawned.empty()) {
        // Cannot be null here: Prune has just dropped the dead references.
        t = _despawned.back().get();
        _despawned.pop_back();
        t->SetParent(parent, false);
    } else {
        if (!_template) {
            Log::Error("Pool " + _template.name + ": no template to build an object from");
            return nullptr;
        }
        GameObject* go = _template.build(parent);
        if (!go) {
            Log::Error("Pool " + _template.name + ": the template built nothing");
            return nullptr;
        }
        go->SetName(_template.name);
        t = go->transform();
        // A template may ignore the parent it was given, so the result is checked.
        if (t->parent() != parent) t->SetParent(parent, false);
        ++_created;
    }
    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetAsLastSibling();
    _spawned.emplace_back(t);
    t->gameObject()->SetActive(true);
    Notify(t->gameObject(), true);
    return t;
}

// The instance leaves the spawned list before listeners run and joins the kept list after them. A
// listener that calls Despawn again gets false, and one that calls Spawn cannot be given this same
// object.
bool ObjectPool::Despawn(Transform* instance) {
    Prune();
    auto it = std::find_if(_spawned.begin(), _spawned.end(),
                           [instance](const auto& r) { return r.get() == instance; });
    if (!instance || it == _spawned.end()) return false;
    _spawned.erase(it);
    Notify(instance->gameObject(), false);
    instance->gameObject()->SetActive(false);
    _despawned.emplace_back(instance);
    return true;
}

std::map<std::string, std::unique_ptr<ObjectPool>>& PoolRegistry::Pools() {
    static std::map<std::string, std::unique_ptr<ObjectPool>> pools;
    return pools;
}

ObjectPool* PoolRegistry::Register(const std::string& name, PoolTemplate prefab) {
    auto& pools = Pools();
    auto it = pools.find(name);
    if (it != pools.end()) return it->second.get();
    // The registered name replaces the template's own, so log messages and built objects carry the
    // key.
    prefab.name = name;
    return pools.emplace(name, std::make_unique<ObjectPool>(std::move(prefab))).first->second.get();
}

ObjectPool* PoolRegistry::Find(const std::string& name) {
    auto& pools = Pools();
    auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

// Destroys the pools, so pointers obtained from Register or Find must not be used afterwards.
void PoolRegistry::Clear() {
    Pools().clear();
}

}  // namespace lt::platform
