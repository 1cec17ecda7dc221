#pragma once
// Spawning and despawning in the object pools by a Pool identifier or, for Pool::None, by the
// object's own name (a template's name for a spawn; an instance's name, cut before a
// parenthesised suffix, for a despawn). AutoDestroy ends a short-lived object a fixed time
// after it was enabled or spawned.
#include <string>

#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/pool/object_pool.hpp"

namespace lt::platform {
class Transform;
}

namespace lt {

// Named pools; None is the pool named like the object.
enum class Pool { None = 0 };
const char* PoolName(Pool pool);

class PoolHelper {
public:
    static platform::Transform* Spawn(const platform::PoolTemplate& prefab, Pool pool);
    static platform::Transform* Spawn(const platform::PoolTemplate& prefab,
                                      platform::Transform* parent, Pool pool);
    static platform::Transform* Spawn(const platform::PoolTemplate& prefab, platform::Vec3 position,
                                      float rotation, Pool pool);
    static platform::Transform* Spawn(const platform::PoolTemplate& prefab, platform::Vec3 position,
                                      float rotation, platform::Transform* parent, Pool pool);
    // Back into its pool; false when there is no such pool or the pool did not give it out.
    static bool Despawn(platform::Transform* instance, Pool pool);

    // The pool a spawn of `templateName` / a despawn of `instanceName` goes to.
    static std::string SpawnPoolName(const std::string& templateName, Pool pool);
    static std::string DespawnPoolName(const std::string& instanceName, Pool pool);
};

enum class TypeDestroy { Disable = 0, Despawn = 1, Destroy = 2 };

class AutoDestroy : public ZOBehaviour {
public:
    Pool pool = Pool::None;
    float timeOut = 0.5f;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void OnSpawned() override;
    double TimeStart() const { return _timeStart; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    double _timeStart = 0;  // game time: the lifetime stands still while the game is paused
};

}  // namespace lt
