// Asynchronous scene loading and unloading with their notifications.
#include "Engine/Core/Scene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Records what scene loads and unloads do as one ordered list of text events. Set-up registers
// three scenes, each with a function that builds a root object carrying a Probe. Probe adds the
// awake and destroy lines, and the fixture's handlers add those for loaded, unloaded and newly
// active scenes. All of them write to the fixture's vector, which Probe reaches through a static
// pointer set before any scene is built. Tests make a request, run frames to let it complete, then
// compare the list or ask SceneManager what is loaded.
class Probe : public Engine::Component {
public:
    static inline std::vector<std::string>* events_ = nullptr;
    void Awake() override { events_->push_back("awake " + GetGameObject()->GetScene()->Name()); }
    void OnDestroy() override { events_->push_back("destroy " + GetGameObject()->Name()); }
};

class SceneTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Probe::events_ = &events_;
        for (const char* name : {"Boot", "Managers", "Gameplay"}) {
            // The name is captured by value; it points to a string literal, so it stays valid when
            // the function runs frames later.
            Engine::SceneManager::Register(name, [name](Engine::Scene& scene) {
                Engine::GameObject::Create(std::string(name) + "Root", &scene)->AddComponent<Probe>();
            });
        }
        Engine::SceneManager::SceneLoaded.Add(
            Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)>(this, &SceneTest::OnLoaded));
        Engine::SceneManager::SceneUnloaded.Add(
            Engine::Delegate<void(Engine::Scene*)>(this, &SceneTest::OnUnloaded));
        Engine::SceneManager::ActiveSceneChanged.Add(
            Engine::Delegate<void(Engine::Scene*, Engine::Scene*)>(this, &SceneTest::OnActive));
    }
    // The delegates hold a pointer to this fixture, so they are removed before the base teardown;
    // no later scene event can then reach a test that has ended.
    void TearDown() override {
        Engine::SceneManager::SceneLoaded.Clear();
        Engine::SceneManager::SceneUnloaded.Clear();
        Engine::SceneManager::ActiveSceneChanged.Clear();
        EngineFixture::TearDown();
    }
    void OnLoaded(Engine::Scene* s, Engine::LoadSceneMode) { events_.push_back("loaded " + s->Name()); }
    void OnUnloaded(Engine::Scene* s) { events_.push_back("unloaded " + s->Name()); }
    void OnActive(Engine::Scene*, Engine::Scene* next) {
        // There may be no next scene; the list then shows "active -".
        events_.push_back("active " + (next ? next->Name() : "-"));
    }

    std::vector<std::string> events_;
};

TEST_F(SceneTest, BuildIndexFollowsRegistrationOrder) {
    EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 3);
    EXPECT_EQ(Engine::SceneManager::SceneNameByBuildIndex(0), "Boot");
    EXPECT_EQ(Engine::SceneManager::SceneNameByBuildIndex(2), "Gameplay");
}

TEST_F(SceneTest, LoadCompletesOnALaterFrameNeverInsideTheCall) {
    auto op = Engine::SceneManager::LoadSceneAsync("Managers");
    ASSERT_NE(op, nullptr);
    bool completed = false;
    // Attaching the callback after the request is early enough, because the load cannot finish
    // inside the call.
    op->OnCompleted([&](Engine::AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Managers"));
    EXPECT_TRUE(events_.empty());

    RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Managers"));
    // Awake sees its own scene; the first loaded scene becomes active.
    EXPECT_EQ(events_, (std::vector<std::string>{"awake Managers", "active Managers", "loaded Managers"}));
}

TEST_F(SceneTest, RequestsCompleteInOrderAndUnloadDestroysTheSceneObjects) {
    Engine::SceneManager::LoadSceneAsync("Boot");
    Engine::SceneManager::LoadSceneAsync("Gameplay");
    // One frame completes both queued requests, in the order they were made.
    RunFrames(1);
    // A weak reference can be tested after the object is destroyed, where a raw pointer would
    // dangle.
    Engine::Weak<Engine::GameObject> bootRoot(
        Engine::SceneManager::GetSceneByName("Boot")->GetRootGameObjects()[0]);
    events_.clear();

    auto op = Engine::SceneManager::UnloadSceneAsync("Boot");
    ASSERT_NE(op, nullptr);
    // The unload is only queued so far, so the object must still be alive.
    EXPECT_TRUE(bootRoot);
    RunFrames(1);
    EXPECT_FALSE(bootRoot);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Boot"));
    // Boot loaded first and so was the active scene. Its objects go first, then Gameplay takes
    // over as active, and the unloaded notice comes last.
    EXPECT_EQ(events_, (std::vector<std::string>{"destroy BootRoot", "active Gameplay", "unloaded Boot"}));
}

TEST_F(SceneTest, RequestMadeWhileCompletingWaitsForTheNextFrame) {
    auto op = Engine::SceneManager::LoadSceneAsync("Boot");
    // This request is made while the frame is still completing Boot. It must not join that same
    // pass, so Managers appears only after the second frame.
    op->OnCompleted([](Engine::AsyncOperation&) { Engine::SceneManager::LoadSceneAsync("Managers"); });
    RunFrames(1);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Managers"));
    RunFrames(1);
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Managers"));
}

TEST_F(SceneTest, UnknownNamesFailWithAClearError) {
    CaptureLog();
    EXPECT_EQ(Engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Gameplay is registered but not loaded, so this fails for another reason than an unknown name
    // and has its own message.
    EXPECT_EQ(Engine::SceneManager::UnloadSceneAsync("Gameplay"), nullptr);
    EXPECT_TRUE(LogContains("Scene 'Nowhere' cannot be loaded: no scene of that name is registered"));
    EXPECT_TRUE(LogContains("Scene 'Gameplay' cannot be unloaded: it is not loaded"));
}

TEST_F(SceneTest, KeptObjectsSurviveASingleLoad) {
    Engine::SceneManager::LoadSceneAsync("Boot");
    RunFrames(1);
    auto* holder = Engine::GameObject::Create("Holder");
    // Must come before the Single load, which unloads Boot and would take objects not kept this
    // way with it.
    Engine::SceneManager::DontDestroyOnLoad(holder);
    Engine::Weak<Engine::GameObject> weakHolder(holder);
    Engine::SceneManager::LoadSceneAsync("Gameplay", Engine::LoadSceneMode::Single);
    RunFrames(1);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Boot"));
    EXPECT_TRUE(weakHolder);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Gameplay");
}

} // namespace
