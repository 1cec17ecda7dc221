/*
 * Hands out and takes back pooled objects by pool name, and retires objects whose time is up. The
 * shorter Spawn overloads fill in defaults for the last one, which registers the pool and spawns
 * from it. Despawn works the name out again from the instance's own name to find that pool.
 * AutoDestroy measures time from its last enabling or spawning and may end an object through
 * Despawn.
 */
#include "foundation/pool_helper.hpp"

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"

namespace lt {

const char* PoolName(Pool pool) {
    switch (pool) {
        case Pool::None:
            return "None";
    }
    return "None";
}

std::string PoolHelper::SpawnPoolName(const std::string& templateName, Pool pool) {
    return pool != Pool::None ? PoolName(pool) : templateName;
}

// Must stay the counterpart of SpawnPoolName: an object spawned with an explicit pool has to be
// despawned with the same one, or it is sought under its own name.
std::string PoolHelper::DespawnPoolName(const std::string& instanceName, Pool pool) {
    if (pool != Pool::None) return PoolName(pool);
    // "Notice(3)" goes to "Notice"; a name that starts with "(" or has none is used whole.
    const std::size_t cut = instanceName.find('(');
    return cut != std::string::npos && cut > 0 ? instanceName.substr(0, cut) : instanceName;
}

platform::Transform* PoolHelper::Spawn(const platform::PoolTemplate& prefab, Pool pool) {
    return Spawn(prefab, platform::Vec3{}, 0, nullptr, pool);
}

platform::Transform* PoolHelper::Spawn(const platform::PoolTemplate& prefab,
                                       platform::Transform* parent, Pool pool) {
    return Spawn(prefab, platform::Vec3{}, 0, parent, pool);
}

platform::Transform* PoolHelper::Spawn(const platform::PoolTemplate& prefab,
                                       platform::Vec3 position, float rotation, Pool pool) {
    return Spawn(prefab, position, rotation, nullptr, pool);
}

platform::Transform* PoolHelper::Spawn(const platform::PoolTemplate& prefab,
                                       platform::Vec3 position, float rotation,
                                       platform::Transform* parent, Pool pool) {
    const std::string name = SpawnPoolName(prefab.name, pool);
    // Registering at each spawn means callers need not set a pool up beforehand.
    platform::ObjectPool* target = platform::PoolRegistry::Register(name, prefab);
    return target->Spawn(position, rotation, parent);
}

// False means the object was not taken back: the instance was null, no pool has its name, or the
// pool itself returned false. The caller must then deal with the object, as AutoDestroy does.
bool PoolHelper::Despawn(platform::Transform* instance, Pool pool) {
    if (!instance) return false;
    const std::string name = DespawnPoolName(instance->gameObject()->name(), pool);
    platform::ObjectPool* target = platform::PoolRegistry::Find(name);
    if (!target) {
        platform::Log::Warning("PoolHelper: no pool named " + name + " to despawn into");
        return false;
    }
    return target->Despawn(instance);
}

void AutoDestroy::OnEnable() {
    _timeStart = platform::Time::time();
}

// Restarts the clock for a reused object, which would otherwise be judged by its earlier start
// time.
void AutoDestroy::OnSpawned() {
    _timeStart = platform::Time::time();
}

void AutoDestroy::Update() {
    // The limit itself still counts as alive: started at 10 with timeOut 2, the object survives an
    // Update at 12 and ends at the first one later.
    if (platform::Time::time() - _timeStart <= timeOut) return;
    switch (typeDestroy) {
        case TypeDestroy::Disable:
            gameObject()->SetActive(false);
            break;
        case TypeDestroy::Despawn:
            // An object no pool gave out ends as a disabled one rather than living on.
            if (!PoolHelper::Despawn(transform(), pool)) gameObject()->SetActive(false);
            break;
        case TypeDestroy::Destroy:
            platform::GameObject::Destroy(gameObject());
            break;
    }
}

}  // namespace lt
