/*
 * Exercises EventRelay by registering listeners, dispatching, and comparing a recorded log or
 * counter with the expected calls. Listeners are identified either by an object with a member
 * function or by an owner pointer with an integer id. The cases pin down call order, identity, and
 * what happens when the listener set changes while a dispatch is running.
 */
#include "foundation/event_relay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

// Registration order is a, c (once), b, d (once). The first dispatch runs the lasting listeners
// backwards (b, a), then the one-time ones backwards (d, c); the second finds only b and a left.
TEST(EventRelayTest, DispatchesNewestFirstThenOneTimeListenersNewestFirst) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    EventRelay<int> relay;
    relay.AddListener(&a, &Listener::OnEvent);
    relay.AddListenerOnce(&c, &Listener::OnEvent);
    relay.AddListener(&b, &Listener::OnEvent);
    relay.AddListenerOnce(&d, &Listener::OnEvent);
    relay.Dispatch(1);
    relay.Dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "d1", "c1", "b2", "a2"}));
}

TEST(EventRelayTest, IdentityIsObjectAndOperation) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EventRelay<int> relay;
    relay.AddListener(&a, &Listener::OnEvent);
    relay.AddListener(&a, &Listener::OnEvent);  // identical: nothing added
    relay.AddListener(&a, &Listener::Other);    // same object, other operation
    relay.AddListener(&b, &Listener::OnEvent);  // same operation, other object
    EXPECT_EQ(relay.ListenerCount(), 3);
    relay.RemoveListener(&a, &Listener::OnEvent);
    relay.RemoveListener(&b, &Listener::Other);  // never added: nothing happens
    relay.Dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b7", "a-other7"}));
}

TEST(EventRelayTest, OneTimeListenerIsRemovedBeforeItRunsSoItCanReAddItself) {
    EventRelay<> relay;
    int calls = 0;
    // Declared before it is assigned because the lambda captures it by reference in order to
    // register itself again.
    std::function<void()> again;
    again = [&] {
        ++calls;
        if (calls < 3) relay.AddListenerOnce(&calls, 1, again);
    };
    // A lambda cannot be compared with another, so the address of calls and the id 1 serve as its
    // identity.
    relay.AddListenerOnce(&calls, 1, again);
    relay.Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(relay.ListenerCount(), 1) << "re-added from inside its own call";
    relay.Dispatch();
    relay.Dispatch();
    relay.Dispatch();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(relay.ListenerCount(), 0);
}

TEST(EventRelayTest, RemovingDuringDispatchIsSafeAndTheRemovedOneIsNotCalled) {
    EventRelay<> relay;
    std::vector<int> order;
    int owner = 0;
    relay.AddListener(&owner, 1, [&] { order.push_back(1); });
    // Listener 2 is newer, so it runs first and removes listener 1 while that one is still waiting
    // in the same dispatch. It also removes itself, so the second dispatch adds nothing to order.
    relay.AddListener(&owner, 2, [&] {
        order.push_back(2);
        relay.RemoveListener(&owner, 1);
        relay.RemoveListener(&owner, 2);
    });
    relay.Dispatch();
    relay.Dispatch();
    EXPECT_EQ(order, (std::vector<int>{2}));
}

}  // namespace
}  // namespace lt
