/*
 * Records the callbacks that components receive and compares them, in order, with what creating,
 * enabling, stepping and destroying objects should cause. Awake and OnEnable come during the call
 * that makes a component active, while Start and the updates come with a step. Destroy only marks
 * an object, and the end of the frame removes it. The last tests cover scene loading, both
 * immediate and in the background.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "platform/scene_manager.hpp"
#include "support/world_fixture.hpp"

namespace lt::platform {
namespace {

// Shared by all recorders, so calls of different objects stand in one sequence and the order
// between them can be checked. It outlives each test and has to be cleared in SetUp.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Can only be set after AddComponent has returned. On an active object Awake and OnEnable are
    // by then logged as "r", so tests with other tags clear the log before they compare.
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifeCycleTest : public lt::testing::WorldFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, so that any calls it causes are cleared as well.
        WorldFixture::SetUp();
        g_calls.clear();
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifeCycleTest, ActiveObjectRunsTheFullCycleInOrder) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
    Step();
    EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    // OnDisable and OnEnable are logged by the SetActive calls themselves. The step between them
    // adds nothing, because the object is inactive.
    go->SetActive(false);
    Step();
    go->SetActive(true);
    Step();
    EXPECT_EQ(g_calls, (Calls{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}))
        << "Start runs once, and nothing runs while inactive";
    g_calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(g_calls, (Calls{"r.OnDisable", "r.OnDestroy"}))
        << "a component asked to die gets no more updates";
}

TEST_F(LifeCycleTest, InactiveObjectDefersAwakeUntilActivatedAndSkipsOnDestroyIfNeverAwake) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    // Added while the object is inactive, so Awake is put off until SetActive(true) below.
    go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));

    auto* never = GameObject::Create("B");
    never->SetActive(false);
    never->AddComponent<Recorder>()->tag = "b";
    g_calls.clear();
    GameObject::Destroy(never);
    Step();
    // rfind with position 0 matches only at the start of the text. The first object is still
    // active and logs its own "r." calls during the step, so the log is searched for "b." and not
    // expected to be empty.
    for (auto& call : g_calls) EXPECT_EQ(call.rfind("b.", 0), std::string::npos) << call;
}

TEST_F(LifeCycleTest, ParentDeactivationDisablesChildrenAndChildrenActivateAfterParent) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    parent->AddComponent<Recorder>()->tag = "p";
    child->AddComponent<Recorder>()->tag = "c";
    parent->SetActive(false);
    // Drops the calls from setting up and from the deactivation, leaving just those of the
    // activation under test.
    g_calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"p.OnEnable", "c.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own active flag while its parent is off, and this is what lets it come
    // back together with the parent.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifeCycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Comes before the first step, so Start is still owed. It is paid in the first frame after the
    // component is enabled again, ahead of Update.
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    g_calls.clear();
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(g_calls, (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, HandlesReadEmptyOnceTheObjectIsDestroyed) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    auto* comp = child->AddComponent<Recorder>();
    // Handles are taken before Destroy, because the raw pointers must not be used once the step
    // has freed the objects.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> compRef(comp);
    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(parent->IsDestroyRequested());
    // The request on the parent already hides the child's component from lookup, although the
    // handles still read as full until the frame ends.
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr) << "a destroyed component is not found";
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(compRef);
    EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifeCycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    GameObject::Destroy(r);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Reading the name through go is valid because destroying a component leaves its object in
    // place.
    EXPECT_EQ(go->name(), "A");
}

TEST_F(LifeCycleTest, SceneLoadDestroysSceneObjectsButKeepsPersistentOnes) {
    auto* kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept);
    auto* gone = GameObject::Create("Gone");
    Ref<GameObject> keptRef(kept), goneRef(gone);
    SceneManager::LoadScene(1);
    // No step is needed in between: LoadScene has replaced the scene's objects by the time it
    // returns.
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Scene1");
}

TEST_F(LifeCycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    // Atomic because preload jobs may run on other threads. The jobs hold it by reference, so it
    // has to outlive the load.
    std::atomic<int> jobsRun{0};
    SceneDefinition def;
    def.buildIndex = 3;
    def.name = "Heavy";
    // Called to get the list of jobs; the load reaches 0.9 only by way of these, and build makes
    // the scene's objects.
    def.preload = [&] {
        return std::vector<std::function<void()>>{[&] { ++jobsRun; }, [&] { ++jobsRun; }};
    };
    def.build = [](Scene&) { GameObject::Create("Built"); };
    SceneManager::Register(def);
    auto op = SceneManager::LoadSceneAsync(3);
    // Set before the first step, so the load has no frame in which it could activate by itself.
    op->allowSceneActivation = false;
    // The jobs take real time, which stepping alone does not give them, hence the short sleep. The
    // limit of 200 frames keeps a stuck load from hanging the test; the checks below then fail.
    for (int i = 0; i < 200 && op->progress() < 0.9f; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Further frames show that the load holds at 0.9 and does not just pass through it.
    Step(3);
    EXPECT_EQ(jobsRun.load(), 2);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Scene0");
    op->allowSceneActivation = true;
    // With the jobs done, a single step is enough to build the new scene and make it active.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Heavy");
    EXPECT_NE(SceneManager::GetActiveScene()->rootObjects().size(), 0u);
}

}  // namespace
}  // namespace lt::platform
