// The order in which the frame loop calls components, including components added and objects
// destroyed in the middle of a frame.
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Components write each lifecycle call they receive into this one log as "tag.Method", and the
// tests compare the log with the exact sequence they expect. Some changes are made between frames
// and others from inside an Update, through the recorder's hook. The log outlives each test, so
// the fixture empties it at the start, and tests clear it again to look at a single stretch. Frame
// lengths are chosen to decide whether a physics step, and so a FixedUpdate, falls into a frame.
std::vector<std::string> g_calls;

// The tag tells several recorders apart in the log. A test places its mid-frame change in onUpdate
// instead of writing a new component class for it.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "R") : tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        // Logged before the hook runs, so whatever the hook causes appears after this component's
        // own Update.
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    std::function<void(Recorder&)> onUpdate;

private:
    void Log(const char* what) { g_calls.push_back(tag_ + "." + what); }
    std::string tag_;
};

class LifecycleTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, so nothing it might cause to be logged is left in the log
        // when the test begins.
        EngineFixture::SetUp();
        g_calls.clear();
    }
    // A frame of exactly one physics step.
    void OneStepFrame() { RunFrames(1, 0.02f); }
};

TEST_F(LifecycleTest, FirstFrameRunsEveryPhaseInOrder) {
    auto* go = Engine::GameObject::Create("A");
    go->AddComponent<Recorder>();
    OneStepFrame();
    // The second frame shows that Awake, OnEnable and Start do not come again.
    OneStepFrame();
    // The object is marked before the third frame, which therefore adds only OnDisable and
    // OnDestroy, with no further update.
    Engine::Object::Destroy(go);
    OneStepFrame();
    std::vector<std::string> expected = {"R.Awake",      "R.OnEnable",   "R.Start",       "R.FixedUpdate",
                                         "R.Update",     "R.LateUpdate", "R.FixedUpdate", "R.Update",
                                         "R.LateUpdate", "R.OnDisable",  "R.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, ConstructionScopeHoldsAwakeUntilTheObjectIsBuilt) {
    Recorder* r = nullptr;
    {
        Engine::ConstructionScope scope;
        r = Engine::GameObject::Create("A")->AddComponent<Recorder>();
        // The component already exists and can be used through its pointer; only its Awake is held
        // back until the scope closes.
        EXPECT_FALSE(r->Awoken());
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_TRUE(r->Awoken());
    // No frame has run, so leaving the scope is what made both calls. Start is missing because it
    // waits for a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    auto* go = Engine::GameObject::Create("A");
    auto* first = go->AddComponent<Recorder>("A");
    first->onUpdate = [](Recorder& self) {
        // The hook must run just once, or the second frame would add another B. It can be cleared
        // first here because the lambda captures nothing and self is a parameter.
        self.onUpdate = nullptr;
        self.GetGameObject()->AddComponent<Recorder>("B");
    };
    RunFrames(1, 0.01f); // no physics step this frame
    RunFrames(1, 0.01f); // one step now (0.02 accumulated)
    // B wakes within A's Update but gets no LateUpdate in that frame, as it has not started yet.
    // In the next frame its Start comes before the physics step, so even its first FixedUpdate
    // finds it started.
    std::vector<std::string> expected = {
        "A.Awake", "A.OnEnable",    "A.Start",       "A.Update", "B.Awake",  "B.OnEnable",   "A.LateUpdate",
        "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, ObjectDestroyedDuringAFrameLivesUntilTheFrameEnds) {
    auto* a = Engine::GameObject::Create("A");
    auto* b = Engine::GameObject::Create("B");
    a->AddComponent<Recorder>("A")->onUpdate = [b](Recorder&) { Engine::Object::Destroy(b); };
    b->AddComponent<Recorder>("B");
    // Goes empty when the object is destroyed, which lets the test check for that without touching
    // the raw pointer.
    Engine::Weak<Engine::GameObject> weakB(b);
    // At 0.01 the frame is too short for a physics step, which keeps FixedUpdate out of the
    // expected list.
    RunFrames(1, 0.01f);
    EXPECT_FALSE(weakB);
    // B's LateUpdate did not run once it was marked, and it was torn down at the end of the frame.
    std::vector<std::string> expected = {"A.Awake",     "A.OnEnable", "B.Awake",  "B.OnEnable",
                                         "A.Start",     "B.Start",    "A.Update", "A.LateUpdate",
                                         "B.OnDisable", "B.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndDefersAwakeOfInactiveObjects) {
    auto* parent = Engine::GameObject::Create("P");
    auto* child = Engine::GameObject::Create("C", parent->GetTransform());
    // Done before the component is added, so that its Awake has to wait.
    parent->SetActive(false);
    auto* r = child->AddComponent<Recorder>("C");
    EXPECT_FALSE(r->Awoken());
    // The child's own flag stays on; it is inactive only through its parent.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    RunFrames(1, 0.01f);
    // No frame follows, so the OnDisable at the end of the list comes straight from switching off
    // the parent.
    parent->SetActive(false);
    std::vector<std::string> expected = {"C.Awake",  "C.OnEnable",   "C.Start",
                                         "C.Update", "C.LateUpdate", "C.OnDisable"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedButStaysAwake) {
    auto* r = Engine::GameObject::Create("A")->AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable. The
    // frame is long enough for a physics step, yet it calls nothing, not even Start.
    r->SetEnabled(false);
    RunFrames(1, 0.02f);
    r->SetEnabled(true);
    // Enabling again repeats OnEnable but not Awake.
    std::vector<std::string> expected = {"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* r = Engine::GameObject::Create("A")->AddComponent<Recorder>();
    (void)r;
    // At scale zero, ten frames of 0.02 add nothing to the physics time, so no step becomes due.
    Engine::Time::SetTimeScale(0.f);
    RunFrames(10, 0.02f);
    auto steps = [] { return std::count(g_calls.begin(), g_calls.end(), "R.FixedUpdate"); };
    EXPECT_EQ(steps(), 0);
    Engine::Time::SetTimeScale(1.f);
    RunFrames(5, 0.04f); // two steps a frame
    // Five frames of 0.04 make 0.2 seconds, or ten steps of 0.02. The paused frames left nothing
    // over that could add an eleventh.
    EXPECT_EQ(steps(), 10);
}

// The calls made (to components tagged `tag`, when given), physics steps left out.
std::vector<std::string> CallsOf(const std::string& tag = "") {
    // Keeps the order of the log. Leaving out the physics steps lets a test compare a frame
    // without working out whether a step fell into it.
    std::vector<std::string> out;
    for (const auto& call : g_calls)
        if (call.starts_with(tag) && !call.ends_with(".FixedUpdate")) out.push_back(call);
    return out;
}

// A component that could not start, through quiet frames, until something lets it: it starts
// in the next frame, before its first update, however it came to be startable.
struct StartableCase {
    const char* name;
    // Builds the component T held back; returns what lets it start.
    std::function<std::function<void()>(Engine::GameObject* active)> build;
    // Covers the calls to T from the moment it is let go to the end of the next frame, in order.
    std::vector<std::string> expected;
};

class BecomesStartable : public LifecycleTest, public ::testing::WithParamInterface<StartableCase> {};

TEST_P(BecomesStartable, AfterQuietFrames) {
    auto* active = Engine::GameObject::Create("Active");
    // Gives the loop something to call while T is held back. Two of the cases also need this
    // active object, one as a new parent and one as the owner of T.
    active->AddComponent<Recorder>("A");
    const auto let = GetParam().build(active);
    RunFrames(3);
    // Makes sure T really was held back through all three frames; otherwise its Start could have
    // been logged before the clear below.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "T.Start"), 0);
    g_calls.clear();
    let();
    RunFrames(1);
    EXPECT_EQ(CallsOf("T."), GetParam().expected);
}

// For the cases where Awake was held back as well. Where T had already woken before it was held,
// the expected list begins with OnEnable instead.
const std::vector<std::string> WokenAndStarted = {"T.Awake", "T.OnEnable", "T.Start", "T.Update",
                                                  "T.LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, BecomesStartable,
    ::testing::Values(StartableCase{"Enabled",
                                    [](Engine::GameObject*) -> std::function<void()> {
                                        auto* r =
                                            Engine::GameObject::Create("O")->AddComponent<Recorder>("T");
                                        // T woke when it was added to the active object and is
                                        // disabled before any frame can start it, so only its
                                        // Start is still outstanding.
                                        r->SetEnabled(false);
                                        g_calls.clear();
                                        return [r] { r->SetEnabled(true); };
                                    },
                                    {"T.OnEnable", "T.Start", "T.Update", "T.LateUpdate"}},
                      StartableCase{"ObjectActivated",
                                    [](Engine::GameObject*) -> std::function<void()> {
                                        auto* go = Engine::GameObject::Create("O");
                                        // Switched off before T is added, so T has not even woken
                                        // when the quiet frames pass.
                                        go->SetActive(false);
                                        go->AddComponent<Recorder>("T");
                                        return [go] { go->SetActive(true); };
                                    },
                                    WokenAndStarted},
                      StartableCase{"ReactivatedBeforeItsFirstStart",
                                    [](Engine::GameObject*) -> std::function<void()> {
                                        auto* go = Engine::GameObject::Create("O");
                                        go->AddComponent<Recorder>("T");
                                        // In contrast to the case above, the object goes inactive
                                        // after T was added and woke, so activating it must not
                                        // bring a second Awake.
                                        go->SetActive(false);
                                        g_calls.clear();
                                        return [go] { go->SetActive(true); };
                                    },
                                    {"T.OnEnable", "T.Start", "T.Update", "T.LateUpdate"}},
                      StartableCase{"ParentActivated",
                                    [](Engine::GameObject*) -> std::function<void()> {
                                        auto* parent = Engine::GameObject::Create("P");
                                        // The child is never switched off itself; only its parent
                                        // keeps T from waking.
                                        parent->SetActive(false);
                                        Engine::GameObject::Create("C", parent->GetTransform())
                                            ->AddComponent<Recorder>("T");
                                        return [parent] { parent->SetActive(true); };
                                    },
                                    WokenAndStarted},
                      StartableCase{"MovedUnderAnActiveParent",
                                    [](Engine::GameObject* active) -> std::function<void()> {
                                        auto* parent = Engine::GameObject::Create("P");
                                        parent->SetActive(false);
                                        auto* child = Engine::GameObject::Create("C", parent->GetTransform());
                                        child->AddComponent<Recorder>("T");
                                        return [child, active] {
                                            // Nothing calls SetActive here: moving out from under
                                            // the inactive parent is enough to make the child
                                            // active and wake T.
                                            child->GetTransform()->SetParent(active->GetTransform());
                                        };
                                    },
                                    WokenAndStarted},
                      StartableCase{"AddedToAnActiveObject",
                                    [](Engine::GameObject* active) -> std::function<void()> {
                                        // T does not exist during the quiet frames, so this case
                                        // shows that a loop with nothing waiting to start still
                                        // notices a newcomer.
                                        return [active] { active->AddComponent<Recorder>("T"); };
                                    },
                                    WokenAndStarted}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LifecycleTest, EnabledDuringAnUpdateStartsInTheNextFrame) {
    auto* go = Engine::GameObject::Create("A");
    auto* first = go->AddComponent<Recorder>("A");
    auto* late = go->AddComponent<Recorder>("T");
    // Disabled before the first frame, so T gets through the three frames below without a Start.
    late->SetEnabled(false);
    RunFrames(3, 0.01f);
    first->onUpdate = [late](Recorder& self) {
        late->SetEnabled(true);
        self.onUpdate = nullptr; // last: this ends the lambda and its captures
    };
    g_calls.clear();
    RunFrames(1, 0.01f);
    // T comes after A in creation order, yet being enabled during A's Update does not get it an
    // Update in this frame, because it still has to start.
    EXPECT_EQ(CallsOf("T."), (std::vector<std::string>{"T.OnEnable"}));
    RunFrames(1, 0.01f);
    // The log was not cleared in between, so the OnEnable of the previous frame leads the list.
    EXPECT_EQ(CallsOf("T."), (std::vector<std::string>{"T.OnEnable", "T.Start", "T.Update", "T.LateUpdate"}));
}

// No per-frame phases of its own; the frame loop learns that from the first one it calls.
class Quiet : public Engine::Component {};
// The same class with an update: learning about Quiet must not silence it.
class LoudQuiet : public Quiet {
public:
    // The only call this class logs, so its Start and LateUpdate leave no trace in the expected
    // lists.
    void Update() override { g_calls.push_back("L.Update"); }
};

TEST_F(LifecycleTest, AClassWithoutAPhaseDoesNotSilenceItsSubclasses) {
    auto* go = Engine::GameObject::Create("A");
    go->AddComponent<Quiet>();
    // Quiet runs alone for two frames, so the loop has found out that it has no phases before the
    // subclass appears.
    RunFrames(2);
    // Another Quiet goes ahead of the subclass, so the loop meets the class it already knows first
    // and must still call LoudQuiet after it.
    go->AddComponent<Quiet>();
    go->AddComponent<LoudQuiet>();
    go->AddComponent<Recorder>("R");
    g_calls.clear();
    RunFrames(1);
    // Starts come before any update, and L precedes R because it was created first.
    EXPECT_EQ(CallsOf(), (std::vector<std::string>{"R.Start", "L.Update", "R.Update", "R.LateUpdate"}));
}

// One update changes the components after it: what is disabled or destroyed is skipped at
// once, what is enabled is called in its place, what is added waits for the next frame, and
// the order stays the order of creation.
TEST_F(LifecycleTest, ChangesDuringAWalkKeepCreationOrder) {
    auto* go = Engine::GameObject::Create("A");
    auto* a = go->AddComponent<Recorder>("A");
    auto* b = go->AddComponent<Recorder>("B");
    auto* c = go->AddComponent<Recorder>("C");
    // On an object of its own, so that destroying that object takes only D away.
    auto* d = Engine::GameObject::Create("D")->AddComponent<Recorder>("D");
    go->AddComponent<Quiet>();
    // Everything starts here, C included. That matters because a started component can rejoin the
    // walk when it is enabled, while one that still needs its Start waits for the next frame.
    RunFrames(2, 0.01f);
    c->SetEnabled(false);
    // The changes run in the order in which they show in the log. Destroying D's object logs
    // nothing yet, since its teardown waits for the end of the frame.
    a->onUpdate = [b, c, d](Recorder& self) {
        b->SetEnabled(false);
        c->SetEnabled(true);
        Engine::Object::Destroy(d->GetGameObject());
        self.GetGameObject()->AddComponent<Recorder>("E");
        self.onUpdate = nullptr; // last: this ends the lambda and its captures
    };
    g_calls.clear();
    // The two earlier frames of 0.01 used up one physics step, so this frame brings the total to
    // half a step and the next one completes it.
    RunFrames(1, 0.01f); // no physics step
    RunFrames(1, 0.01f); // one step
    // In the first frame C, enabled by A, is still ahead in the walk and gets its Update, while B
    // and D are skipped. D is torn down after the last LateUpdate. E starts in the second frame
    // and follows C in each phase, as it was created later.
    const std::vector<std::string> expected = {
        "A.Update", "B.OnDisable",   "C.OnEnable",    "E.Awake",       "E.OnEnable",
        "C.Update", "A.LateUpdate",  "C.LateUpdate",  "D.OnDisable",   "D.OnDestroy",
        "E.Start",  "A.FixedUpdate", "C.FixedUpdate", "E.FixedUpdate", "A.Update",
        "C.Update", "E.Update",      "A.LateUpdate",  "C.LateUpdate",  "E.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

// Created first but started last: from its start on it is called in its place, before the
// components created after it.
TEST_F(LifecycleTest, ALateStarterIsCalledInCreationOrder) {
    auto* held = Engine::GameObject::Create("Held");
    // T is created before B but cannot wake, so B starts and runs two frames without it.
    held->SetActive(false);
    held->AddComponent<Recorder>("T");
    Engine::GameObject::Create("B")->AddComponent<Recorder>("B");
    RunFrames(2, 0.01f);
    held->SetActive(true);
    // Activation woke T at once, so clearing afterwards leaves only the calls made by the frame
    // itself.
    g_calls.clear();
    RunFrames(1, 0.01f);
    // T comes before B in both Update and LateUpdate, though B started two frames earlier: the
    // place in the walk depends on creation and not on the start.
    EXPECT_EQ(CallsOf(),
              (std::vector<std::string>{"T.Start", "T.Update", "B.Update", "T.LateUpdate", "B.LateUpdate"}));
}

} // namespace
