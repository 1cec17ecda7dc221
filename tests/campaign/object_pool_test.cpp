// Object pools: reuse instead of rebuilding, spawn and despawn notices, PoolHelper's pool names
// and AutoDestroy's lifetime on game time.
#include "platform/pool/object_pool.hpp"

#include <gtest/gtest.h>

#include "foundation/pool_helper.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

using platform::GameObject;
using platform::PoolRegistry;
using platform::Transform;

// Counts the notices its object gets from the pool, so a test can see that each spawn and each
// despawn is announced exactly once.
struct Counter : platform::Component, platform::IPoolable {
    int spawned = 0, despawned = 0;
    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
};

// The pool registry is static, so it is emptied on both sides of a test. In TearDown this comes
// before the world is taken down, while the pooled objects still exist.
class PoolTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PoolRegistry::Clear();
    }
    void TearDown() override {
        PoolRegistry::Clear();
        WorldFixture::TearDown();
    }
    // Makes a template whose builder counts its calls in *built, which must stay alive as long as
    // the pool may build. The object is first called Built, so finding it under the name Notice
    // proves the pool renamed it. The counter sits on a child, so the notices have to reach below
    // the root.
    static platform::PoolTemplate Notice(int* built) {
        return {"Notice", [built](Transform* parent) {
                    ++*built;
                    GameObject* go = GameObject::Create("Built", parent);
                    GameObject::Create("Child", go->transform())->AddComponent<Counter>();
                    return go;
                }};
    }
    // Frames of 1/64 s add up exactly: 32 of them land on 0.5 s.
    void Frame() { Step(1, 1.0 / 64); }
};

TEST_F(PoolTest, ADespawnedObjectIsHandedOutAgainWithItsNoticesInsteadOfBeingRebuilt) {
    int built = 0;
    platform::ObjectPool* pool = PoolRegistry::Register("Notice", Notice(&built));
    GameObject* parent = GameObject::Create("Parent");
    Transform* a = pool->Spawn({1, 2, 0}, 0, parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Notice") << "instances keep the template's name";
    EXPECT_EQ(a->parent(), parent->transform());
    EXPECT_FLOAT_EQ(a->position().x, 1);
    auto* counter = a->gameObject()->GetComponentInChildren<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->spawned, 1);

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(counter->despawned, 1);
    // The object is inactive and back in the pool, so a second despawn is refused. Accepting it
    // could list one object twice and hand it to two users.
    EXPECT_FALSE(pool->Despawn(a)) << "already back";

    Transform* b = pool->Spawn({5, 0, 0}, 0, nullptr);
    EXPECT_EQ(b, a) << "reused";
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->position().x, 5);
    EXPECT_EQ(counter->spawned, 2);
    // The only object is out again, so the pool has to build another. That makes two builds for
    // three spawns.
    Transform* c = pool->Spawn({}, 0, nullptr);
    EXPECT_NE(c, a);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->SpawnedCount(), 2u);
    EXPECT_EQ(pool->DespawnedCount(), 0u);

    // It has the right name but was not built by the pool, so the refusal shows that membership
    // decides and not the name.
    GameObject* stranger = GameObject::Create("Notice");
    EXPECT_FALSE(pool->Despawn(stranger->transform())) << "not one of the pool's";
}

TEST_F(PoolTest, PoolHelperNamesThePoolAfterTheTemplateOrTheInstanceCutBeforeItsSuffix) {
    struct Case {
        const char* instance;
        const char* pool;
    };
    // The name is cut at the opening bracket and nothing else is trimmed, so the space in "Notice
    // (Clone)" stays. A bracket in first place would leave no name at all, so "(odd)" is kept
    // whole.
    for (const Case& c : {Case{"Notice(3)", "Notice"},
                          {"Notice (Clone)", "Notice "},
                          {"Notice", "Notice"},
                          {"(odd)", "(odd)"},
                          {"", ""}})
        EXPECT_EQ(PoolHelper::DespawnPoolName(c.instance, Pool::None), c.pool) << c.instance;
    // Spawning does not cut the name: the template's name is taken as it stands, suffix included.
    EXPECT_EQ(PoolHelper::SpawnPoolName("Notice(3)", Pool::None), "Notice(3)");

    int built = 0;
    // No pool has been registered since SetUp cleared the registry, so spawning from a template
    // must create the pool under the template's name.
    Transform* t = PoolHelper::Spawn(Notice(&built), {0, 1, 0}, 0, Pool::None);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(PoolRegistry::Find("Notice"), nullptr);
    // With the suffix the object can only find its way back if Despawn cuts "Notice(7)" to
    // "Notice". The stranger below is cut to "Nobody", for which there is no pool, and is refused.
    t->gameObject()->SetName("Notice(7)");
    EXPECT_TRUE(PoolHelper::Despawn(t, Pool::None));
    EXPECT_EQ(PoolRegistry::Find("Notice")->DespawnedCount(), 1u);
    EXPECT_FALSE(PoolHelper::Despawn(GameObject::Create("Nobody(1)")->transform(), Pool::None));
}

TEST_F(PoolTest, AutoDestroyEndsItsObjectInTheFirstFrameAfterItsTimeOutAndStandsStillWhilePaused) {
    for (TypeDestroy type : {TypeDestroy::Disable, TypeDestroy::Despawn, TypeDestroy::Destroy}) {
        SCOPED_TRACE(static_cast<int>(type));
        // All three rounds use the pool name Notice. Without clearing, a round could be served by
        // the pool of the round before, whose objects end in another way.
        PoolRegistry::Clear();
        int built = 0;
        platform::PoolTemplate prefab = Notice(&built);
        // The builder is copied before it is replaced. The new one calls this copy; calling
        // prefab.build from inside itself would never end.
        auto inner = prefab.build;
        prefab.build = [inner, type](Transform* parent) {
            GameObject* go = inner(parent);
            go->AddComponent<AutoDestroy>()->typeDestroy = type;
            return go;
        };
        Transform* t = PoolHelper::Spawn(prefab, Pool::None);
        // This reference turns false once the object is destroyed, which is how the Destroy case
        // is recognised without touching a dead object.
        platform::Ref<GameObject> go(t->gameObject());
        const double start = platform::Time::time();
        for (int i = 0; i < 32; ++i) Frame();
        EXPECT_EQ(platform::Time::time() - start, 0.5) << "still alive at exactly its time out";
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->activeSelf());
        platform::Time::SetTimeScale(0);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_TRUE(go && go->activeSelf()) << "game time stood still";
        platform::Time::SetTimeScale(1);
        // The first of these frames brings the object's age to 33/64 s, just over the 0.5 s limit.
        Frame();
        Frame();
        if (type == TypeDestroy::Destroy) {
            EXPECT_FALSE(go);
        } else {
            ASSERT_TRUE(go);
            EXPECT_FALSE(go->activeSelf());
        }
        if (type == TypeDestroy::Despawn) {
            EXPECT_EQ(PoolRegistry::Find("Notice")->DespawnedCount(), 1u);
            // Spawned again, its lifetime starts anew.
            Transform* again = PoolRegistry::Find("Notice")->Spawn({}, 0, nullptr);
            // The same object comes back with more than 0.5 s of game time behind it. It survives
            // the next frame only because spawning restarts its lifetime.
            EXPECT_EQ(again, t);
            Frame();
            EXPECT_TRUE(again->gameObject()->activeSelf());
        }
    }
}

}  // namespace
}  // namespace lt
