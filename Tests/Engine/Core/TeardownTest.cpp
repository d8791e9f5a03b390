// Teardown: whichever way objects go (a scene unload, the end of a frame, at once, the exit),
// every component is disabled, then every one destroyed, and only then is anything freed, so
// OnDisable and OnDestroy may still use the other objects leaving with them.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The tests here let components write their own history and then judge a teardown by reading it.
// Partnered components append a line to the shared g_events when enabled, disabled, destroyed and
// freed, and the disable and destroy lines also quote a value read from a partner. Each test
// builds its objects, clears the log, triggers a teardown, and checks the order and text of what
// was logged. The clear has to come after the building, or set-up events would be counted with the
// teardown.
std::vector<std::string> g_events;

// Logs its lifecycle and, in OnDisable and OnDestroy, reads its partner, which may be leaving in
// the same teardown: with the partner freed first, that read is a use after free.
class Partnered : public Engine::Component {
public:
    std::string label;
    Partnered* partner = nullptr;
    // Read through the partner pointer, so an intact partner shows up in the log as "sees 7".
    int value = 7;
    std::function<void(Partnered&)> onDisable;

    // The label is still valid here because members are destroyed after the destructor body. The
    // partner is not read, since it may already have been freed.
    ~Partnered() override { g_events.push_back("free " + label); }
    void OnEnable() override { g_events.push_back("enable " + label); }
    void OnDisable() override {
        // Logged before the hook runs, so a hook that throws still leaves its disable line to be
        // counted.
        g_events.push_back("disable " + label + Read());
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { g_events.push_back("destroy " + label + Read()); }

private:
    // Without a partner nothing is appended, and the event is just "disable b1".
    std::string Read() const { return partner ? " sees " + std::to_string(partner->value) : ""; }
};

Partnered* Add(Engine::GameObject* go, const std::string& label) {
    auto* p = go->AddComponent<Partnered>();
    // Set once AddComponent has returned, so an enable logged inside that call carries no label.
    p->label = label;
    return p;
}

// Index of the first event starting with `prefix`, or of the last when `last`.
long Position(const std::string& prefix, bool last) {
    // -1 means no match. It is below every real index, so an order check alone would accept a
    // missing first event; ExpectThreePasses therefore compares the counts as well.
    long found = -1;
    for (size_t i = 0; i < g_events.size(); ++i)
        if (g_events[i].rfind(prefix, 0) == 0) {
            found = static_cast<long>(i);
            if (!last) break;
        }
    return found;
}

// Counts the whole log, then compares the edges of the passes. With "disable a1, disable b1,
// destroy a1", the last disable is at 1 and the first destroy at 2, so these passes do not
// overlap. The order inside a pass is left free.
void ExpectThreePasses(size_t components) {
    size_t disables = 0, destroys = 0, frees = 0;
    for (const auto& e : g_events) {
        disables += e.rfind("disable ", 0) == 0;
        destroys += e.rfind("destroy ", 0) == 0;
        frees += e.rfind("free ", 0) == 0;
    }
    EXPECT_EQ(disables, components);
    EXPECT_EQ(destroys, components);
    EXPECT_EQ(frees, components);
    EXPECT_LT(Position("disable ", true), Position("destroy ", false))
        << "every OnDisable before any OnDestroy";
    EXPECT_LT(Position("destroy ", true), Position("free ", false))
        << "every OnDestroy before anything is freed";
}

class TeardownTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is a global that outlives each test, so leftovers from the previous one are
        // dropped here.
        g_events.clear();
    }
};

} // namespace

TEST_F(TeardownTest, EveryWayOfGoingDisablesAllThenDestroysAllThenFrees) {
    struct Way {
        const char* name;
        // Builds two objects whose components point at each other and makes them go.
        std::function<void(Engine::GameObject* a, Engine::GameObject* b)> go;
        // Needed by the ways that destroy only `a`: as its child, `b` goes too, and the count
        // still reaches three.
        bool bUnderA;
    };
    const Way ways[] = {
        {"scene unload",
         [](Engine::GameObject* a, Engine::GameObject*) {
             Engine::SceneManager::UnloadSceneAsync(a->GetScene()->Name());
             Engine::SceneManager::ProcessRequests();
         },
         false},
        {"both destroyed in one frame",
         [](Engine::GameObject* a, Engine::GameObject* b) {
             // Both are marked before the single flush. Flushing in between would free a1 while b1
             // still points at it.
             Engine::Object::Destroy(a);
             Engine::Object::Destroy(b);
             Engine::Object::FlushDestroyed();
         },
         false},
        {"a parent destroyed with its child",
         [](Engine::GameObject* a, Engine::GameObject*) {
             Engine::Object::Destroy(a);
             Engine::Object::FlushDestroyed();
         },
         true},
        {"a parent destroyed at once",
         [](Engine::GameObject* a, Engine::GameObject*) { Engine::Object::DestroyImmediate(a); }, true},
        {"the exit", [](Engine::GameObject*, Engine::GameObject*) { Engine::SceneManager::Reset(); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        g_events.clear();
        Engine::Scene* scene = Engine::SceneManager::CreateScene(std::string("Race ") + way.name);
        auto* a = Engine::GameObject::Create("A", scene);
        auto* b = way.bUnderA ? Engine::GameObject::Create("B", a->GetTransform())
                              : Engine::GameObject::Create("B", scene);
        Partnered* first = Add(a, "a1");
        Partnered* second = Add(a, "a2");
        Partnered* third = Add(b, "b1");
        // The links cross between the objects in both directions, so freeing either object early
        // would spoil a read made by the other.
        first->partner = third;
        third->partner = first;
        second->partner = third;
        // Enable lines carry no "sees 7" and would fail the loop below.
        g_events.clear();
        way.go(a, b);
        ExpectThreePasses(3);
        for (const auto& e : g_events)
            if (e.rfind("free", 0) != 0) {
                EXPECT_NE(e.find("sees 7"), std::string::npos) << e;
            }
    }
}

TEST_F(TeardownTest, ObjectsLeavingLaterDoNotGoEarlyAndThoseStayingAreUntouched) {
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Race");
    Engine::Scene* other = Engine::SceneManager::CreateScene("Interface");
    auto* stays = Add(Engine::GameObject::Create("Stays", other), "stays");
    auto* leaves = Add(Engine::GameObject::Create("Leaves", scene), "leaves");
    // `leaves` dangles once the unload is processed, so afterwards only this weak reference may be
    // tested.
    Engine::Weak<Partnered> weakLeaves(leaves);
    leaves->partner = stays;
    g_events.clear();
    Engine::SceneManager::UnloadSceneAsync("Race");
    Engine::SceneManager::ProcessRequests();
    // The exact match also proves that the staying component logged nothing.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"disable leaves sees 7", "destroy leaves sees 7", "free leaves"}));
    EXPECT_FALSE(weakLeaves);
    EXPECT_TRUE(stays->IsActiveAndEnabled());
}

TEST_F(TeardownTest, CallbacksThatAddOrReviveDuringTeardownCannotLeaveAnythingBehind) {
    // A baseline rather than zero: the test asks only that the count returns to where it was.
    const size_t before = Engine::Lifecycle::LiveCount();
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Race");
    auto* a = Engine::GameObject::Create("A", scene);
    auto* b = Engine::GameObject::Create("B", scene);
    Add(b, "b1");
    Partnered* adder = Add(a, "a1");
    // OnDisable adds a component to its leaving object, builds a child under it, and tries to
    // wake the other leaving object again.
    adder->onDisable = [b](Partnered& self) {
        Add(self.GetGameObject(), "late");
        Add(Engine::GameObject::Create("Child", self.GetTransform()), "child");
        // Switching off first makes the following call a real change from inactive to active. `b`
        // is still valid because nothing is freed during the disable pass.
        b->SetActive(false);
        b->SetActive(true);
    };
    g_events.clear();
    Engine::SceneManager::UnloadSceneAsync("Race");
    Engine::SceneManager::ProcessRequests();
    EXPECT_EQ(Engine::Lifecycle::LiveCount(), before);
    EXPECT_EQ(Position("enable b1", false), -1) << "a leaving component is never enabled again";
    EXPECT_NE(Position("free late", false), -1);
    EXPECT_NE(Position("free child", false), -1);
    EXPECT_LT(Position("destroy ", true), Position("free ", false));
}

TEST_F(TeardownTest, AFailingCallbackDoesNotStopTheRest) {
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Race");
    Partnered* failing = Add(Engine::GameObject::Create("A", scene), "a1");
    Add(Engine::GameObject::Create("B", scene), "b1");
    failing->onDisable = [](Partnered&) { throw std::runtime_error("broken"); };
    // Started before the unload, so the message logged during it is caught.
    CaptureLog();
    g_events.clear();
    Engine::SceneManager::UnloadSceneAsync("Race");
    Engine::SceneManager::ProcessRequests();
    // The component that threw is counted too: it must still be destroyed and freed.
    ExpectThreePasses(2);
    EXPECT_TRUE(LogContains("OnDisable failed: broken"));
}

TEST_F(TeardownTest, ALoneComponentGoesAndItsObjectStays) {
    auto* go = Engine::GameObject::Create("A");
    Partnered* leaves = Add(go, "leaves");
    Partnered* stays = Add(go, "stays");
    leaves->partner = stays;
    g_events.clear();
    Engine::Object::Destroy(leaves);
    Engine::Object::FlushDestroyed();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"disable leaves sees 7", "destroy leaves sees 7", "free leaves"}));
    // `leaves` was added first, so getting `stays` back shows that the object no longer lists the
    // removed one.
    EXPECT_EQ(go->GetComponent<Partnered>(), stays);
    EXPECT_NE(go->GetTransform(), nullptr);
}
