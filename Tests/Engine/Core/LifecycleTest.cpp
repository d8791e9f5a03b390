// The order in which the frame loop calls components, including components added and objects
// destroyed in the middle of a frame.
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "R") : tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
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
    OneStepFrame();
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
        EXPECT_FALSE(r->Awoken());
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_TRUE(r->Awoken());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    auto* go = Engine::GameObject::Create("A");
    auto* first = go->AddComponent<Recorder>("A");
    first->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        self.GetGameObject()->AddComponent<Recorder>("B");
    };
    RunFrames(1, 0.01f); // no physics step this frame
    RunFrames(1, 0.01f); // one step now (0.02 accumulated)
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
    Engine::Weak<Engine::GameObject> weakB(b);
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
    parent->SetActive(false);
    auto* r = child->AddComponent<Recorder>("C");
    EXPECT_FALSE(r->Awoken());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    RunFrames(1, 0.01f);
    parent->SetActive(false);
    std::vector<std::string> expected = {"C.Awake",  "C.OnEnable",   "C.Start",
                                         "C.Update", "C.LateUpdate", "C.OnDisable"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedButStaysAwake) {
    auto* r = Engine::GameObject::Create("A")->AddComponent<Recorder>();
    r->SetEnabled(false);
    RunFrames(1, 0.02f);
    r->SetEnabled(true);
    std::vector<std::string> expected = {"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* r = Engine::GameObject::Create("A")->AddComponent<Recorder>();
    (void)r;
    Engine::Time::SetTimeScale(0.f);
    RunFrames(10, 0.02f);
    auto steps = [] { return std::count(g_calls.begin(), g_calls.end(), "R.FixedUpdate"); };
    EXPECT_EQ(steps(), 0);
    Engine::Time::SetTimeScale(1.f);
    RunFrames(5, 0.04f); // two steps a frame
    EXPECT_EQ(steps(), 10);
}

} // namespace
