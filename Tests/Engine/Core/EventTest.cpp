// Delegates compare by target and method; events survive handlers that change them mid-raise.
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests when two delegates count as equal, and events whose handlers edit them during a raise.
// Listener appends its name and the raised value to a shared log, so the entries show which
// handlers ran and in what order. Only RemoveSelf uses the event pointer, to take itself off
// through a freshly built delegate equal to the one added.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Engine::Event<int>* event = nullptr;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int) { log->push_back(name + "other"); }
    void RemoveSelf(int v) {
        log->push_back(name + std::to_string(v));
        event->Remove({this, &Listener::RemoveSelf});
    }
};

TEST(DelegateTest, SameTargetAndMethodAreOneHandler) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Engine::Delegate<void(int)> d1(&a, &Listener::On), d2(&a, &Listener::On);
    EXPECT_TRUE(d1 == d2);
    EXPECT_FALSE(d1 == Engine::Delegate<void(int)>(&b, &Listener::On));
    EXPECT_FALSE(d1 == Engine::Delegate<void(int)>(&a, &Listener::Other));
    int key = 0;
    auto l1 = Engine::Delegate<void(int)>::Bind(&key, [](int) {});
    auto l2 = Engine::Delegate<void(int)>::Bind(&key, [](int) {});
    EXPECT_FALSE(l1 == l2) << "two lambdas are two handlers even with one key";
    EXPECT_TRUE(l1 == l1);
}

TEST(EventTest, AddingTwiceHoldsOnceAndRemoveRebuildsFromTheMethod) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Engine::Event<int> e;
    e.Add({&a, &Listener::On});
    e.Add({&a, &Listener::On});
    e.Invoke(1);
    e.Remove({&a, &Listener::On});
    e.Invoke(2);
    // A single a1 shows both that the second Add was ignored and that the removal worked before
    // the second raise.
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST(EventTest, HandlersChangingTheEventDuringARaiseSkipNobody) {
    std::vector<std::string> log;
    Engine::Event<int> e;
    Listener a{&log, "a", &e}, b{&log, "b", &e}, c{&log, "c", &e};
    e.Add({&a, &Listener::RemoveSelf});
    e.Add({&b, &Listener::On});
    e.Add(Engine::Delegate<void(int)>::Bind(&c, [&](int) {
        log.push_back("c-adds");
        e.Add({&c, &Listener::On});
    }));
    e.Invoke(1);
    e.Invoke(2);
    // a removed itself without skipping b; c's addition joins from the next raise.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c-adds", "b2", "c-adds", "c2"}));
    // The second raise adds c's On again, but an equal handler is already held. What remains is
    // b's On, the lambda and c's On.
    EXPECT_EQ(e.Count(), 3u);
}

} // namespace
