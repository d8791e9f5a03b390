// The operator object follows the active scene, waiting for the next unload when asked to, and
// ignores changes away from the blocking scene.
#include "Runtime/GameFlow/Scenes/SwitchActiveSceneOperatorListener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Tests/Support/EngineFixture.h"

using Tarvio::GameFlow::SwitchActiveSceneOperatorListener;

namespace {

// Watches one target object being switched on and off as the active scene changes. Each test makes
// a listener bound to the scene name Gameplay, then loads scenes and makes them active by hand.
// Loading and activating are separate steps, so the tests can tell a reaction to the active scene
// from a reaction to a mere load. The listener must exist before the scene changes it is meant to
// notice.
class SwitchActiveSceneTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scenes have empty builders, since just their names and their loading and unloading
        // matter here.
        for (const char* name : {"Gameplay", "Garage", "Loading"})
            Engine::SceneManager::Register(name, [](Engine::Scene&) {});
        target_ = Engine::GameObject::Create("Hud");
    }

    SwitchActiveSceneOperatorListener* MakeListener(bool waitForUnload, std::string blockScene = "") {
        Engine::ConstructionScope scope; // fields are set before Awake
        auto* listener =
            Engine::GameObject::Create("Listener")->AddComponent<SwitchActiveSceneOperatorListener>();
        listener->wiring.operatorObject = target_;
        listener->wiring.activeScene = "Gameplay";
        listener->wiring.blockScene = std::move(blockScene);
        listener->wiring.waitForUnload = waitForUnload;
        return listener;
    }

    // The load is asynchronous, so one frame has to pass before the scene can be found by name. It
    // does not make the scene active.
    Engine::Scene* Load(const char* name) {
        Engine::SceneManager::LoadSceneAsync(name);
        RunFrames(1);
        return Engine::SceneManager::GetSceneByName(name);
    }

    Engine::GameObject* target_ = nullptr;
};

TEST_F(SwitchActiveSceneTest, StartsAtItsDefaultAndFollowsTheActiveScene) {
    MakeListener(false);
    EXPECT_FALSE(target_->ActiveSelf());
    Engine::SceneManager::SetActiveScene(Load("Gameplay"));
    EXPECT_TRUE(target_->ActiveSelf());
    Engine::SceneManager::SetActiveScene(Load("Garage"));
    EXPECT_FALSE(target_->ActiveSelf());
}

TEST_F(SwitchActiveSceneTest, WaitingForUnloadSwitchesOnOnlyAtTheNextUnload) {
    auto* listener = MakeListener(true);
    // Loaded first so that there is a scene other than Gameplay to unload afterwards.
    Engine::Scene* loading = Load("Loading");
    Engine::SceneManager::SetActiveScene(Load("Gameplay"));
    EXPECT_FALSE(target_->ActiveSelf());
    // The change to Gameplay was noticed but is held back, and the flag tells this apart from a
    // change that was missed.
    EXPECT_TRUE(listener->WaitingForUnloadScene());
    Engine::SceneManager::UnloadSceneAsync(loading->Name());
    RunFrames(1);
    // The unloaded scene is Loading, not the one named in the wiring: the unload of a different
    // scene is enough to end the wait.
    EXPECT_TRUE(target_->ActiveSelf());
    EXPECT_FALSE(listener->WaitingForUnloadScene());
}

TEST_F(SwitchActiveSceneTest, AChangeAwayFromTheBlockingSceneIsIgnored) {
    MakeListener(false, "Gameplay");
    // Blocking works on leaving Gameplay, not on entering it, so this change still switches the
    // object on.
    Engine::SceneManager::SetActiveScene(Load("Gameplay"));
    ASSERT_TRUE(target_->ActiveSelf());
    Engine::SceneManager::SetActiveScene(Load("Garage"));
    // Without the block this same change switches the object off, as the first test shows.
    EXPECT_TRUE(target_->ActiveSelf());
}

} // namespace
