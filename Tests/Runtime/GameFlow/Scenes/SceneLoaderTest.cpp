// The scene loader: one request at a time in sending order, the reload rule of the type table,
// unloads that the table does not allow, and requests for scenes the engine does not know.
#include "Runtime/GameFlow/Scenes/SceneLoader.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/GameFlow/Scenes/SceneSO.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace Tarvio::GameFlow;

namespace {

// Sends load and unload requests over the channel and compares the scene events that follow with
// an expected list. Registered scenes write a load line when they are built, and the engine's
// unload event writes the unload lines, so events_ shows what really happened and not what was
// asked for. The loader works across frames, which is why a test sends its requests, runs several
// frames and only then looks at the result. Beside the events, the tests check LoadedSceneOf, the
// one scene the loader records for a type.
class SceneLoaderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        channel_ = Engine::AssetDatabase::Create<SceneLoadChannelSO>("Test/SceneLoad");
        for (const char* name : {"GameplayA", "GameplayB", "Location1", "Menu"}) {
            // The name is captured by value, since the callback runs long after the loop variable
            // is gone.
            Engine::SceneManager::Register(
                name, [this, name](Engine::Scene&) { events_.push_back(std::string("load ") + name); });
        }
        Engine::SceneManager::SceneUnloaded.Add(onUnloaded_);
        gameplayA_ = MakeScene("GameplayA", SceneType::Gameplay);
        gameplayB_ = MakeScene("GameplayB", SceneType::Gameplay);
        location_ = MakeScene("Location1", SceneType::Location);
        menu_ = MakeScene("Menu", SceneType::UI);
        Engine::ConstructionScope scope; // the channel is set before the loader is enabled
        loader_ = Engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        loader_->wiring.loadScene = channel_;
    }

    void TearDown() override {
        // The event is static and the delegate captures this fixture, so it must be taken off
        // before the fixture is destroyed.
        Engine::SceneManager::SceneUnloaded.Remove(onUnloaded_);
        EngineFixture::TearDown();
    }

    // Creates just the asset that describes a scene. The engine can build the scene only if its
    // name was also registered in SetUp.
    SceneSO* MakeScene(const std::string& name, SceneType type) {
        auto* scene = Engine::AssetDatabase::Create<SceneSO>("Test/Scenes/" + name);
        scene->sceneName = name;
        scene->type = type;
        return scene;
    }

    std::vector<std::string> events_;
    // Kept as a member so that TearDown can remove the same delegate that SetUp added.
    Engine::Delegate<void(Engine::Scene*)> onUnloaded_ = Engine::Delegate<void(Engine::Scene*)>::Bind(
        this, [this](Engine::Scene* scene) { events_.push_back("unload " + scene->Name()); });
    SceneLoadChannelSO* channel_ = nullptr;
    SceneLoader* loader_ = nullptr;
    SceneSO *gameplayA_ = nullptr, *gameplayB_ = nullptr, *location_ = nullptr, *menu_ = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(SceneLoaderTest, RequestsOfOneFrameRunInSendingOrderEachAfterThePrevious) {
    channel_->Load(SceneLoadData::For(location_));
    channel_->Load(SceneLoadData::For(gameplayA_, true));
    channel_->Load(SceneLoadData::For(menu_));
    RunFrames(1);
    // The first load has been handed to the engine; nothing else has started.
    EXPECT_EQ(Engine::SceneManager::PendingRequests(), 1u);
    // Three requests were sent: one is with the engine, and two still wait in the loader's own
    // queue.
    EXPECT_EQ(loader_->QueuedCommands(), 2u);
    RunFrames(6);
    EXPECT_EQ(events_, (Events{"load Location1", "load GameplayA", "load Menu"}));
    // Menu was loaded later, but only the GameplayA request asked to become the active scene.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "GameplayA");
    EXPECT_EQ(loader_->LoadedSceneOf(SceneType::Location), location_);
}

TEST_F(SceneLoaderTest, LoadingTheRecordedSceneOfItsTypeReloadsIt) {
    int completions = 0;
    channel_->Load(SceneLoadData::For(gameplayA_));
    RunFrames(4);
    // The first load had no handler, so both completions counted below belong to this request.
    channel_->Load(SceneLoadData::For(gameplayA_, false, [&] { ++completions; }));
    RunFrames(6);
    // The old copy goes before the new one is built, so two copies of the scene do not exist side
    // by side.
    EXPECT_EQ(events_, (Events{"load GameplayA", "unload GameplayA", "load GameplayA"}));
    EXPECT_TRUE(gameplayA_->IsLoaded());
    EXPECT_EQ(loader_->LoadedSceneOf(SceneType::Gameplay), gameplayA_);
    // The request's handler hears both its unload step and its load.
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneLoaderTest, ASecondSceneOfATypeLoadsBesideTheFirstAndTakesItsSlot) {
    channel_->Load(SceneLoadData::For(gameplayA_));
    channel_->Load(SceneLoadData::For(gameplayB_));
    RunFrames(6);
    EXPECT_TRUE(gameplayA_->IsLoaded());
    EXPECT_TRUE(gameplayB_->IsLoaded());
    // A type has one slot and the latest load takes it. GameplayA stays in the engine, but the
    // loader no longer records it.
    EXPECT_EQ(loader_->LoadedSceneOf(SceneType::Gameplay), gameplayB_);

    // The first is no longer the recorded one: unloading it is ignored.
    bool completed = false;
    channel_->Unload(SceneLoadData::For(gameplayA_, false, [&] { completed = true; }));
    RunFrames(4);
    EXPECT_TRUE(gameplayA_->IsLoaded());
    // An ignored unload does not call its handler, so a caller must not wait for the completion.
    EXPECT_FALSE(completed);
}

TEST_F(SceneLoaderTest, UnloadingASceneThatIsNotLoadedDoesNothing) {
    bool completed = false;
    channel_->Unload(SceneLoadData::For(location_, false, [&] { completed = true; }));
    RunFrames(4);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(completed);
}

TEST_F(SceneLoaderTest, UnloadOfTheRecordedSceneUnloadsItAndFreesItsSlot) {
    bool completed = false;
    channel_->Load(SceneLoadData::For(location_));
    // Sent while the location is not loaded yet. It still succeeds, because the request is judged
    // when its turn comes and by then the load before it has finished.
    channel_->Unload(SceneLoadData::For(location_, false, [&] { completed = true; }));
    RunFrames(6);
    EXPECT_EQ(events_, (Events{"load Location1", "unload Location1"}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(loader_->LoadedSceneOf(SceneType::Location), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownSceneNameIsReportedAndTheQueueGoesOn) {
    CaptureLog();
    // This name is not registered with the engine; the asset alone does not make it loadable.
    SceneSO* missing = MakeScene("NoSuchScene", SceneType::Location);
    channel_->Load(SceneLoadData::For(missing));
    channel_->Load(SceneLoadData::For(menu_));
    RunFrames(4);
    EXPECT_TRUE(LogContains("no scene named 'NoSuchScene'"));
    EXPECT_EQ(events_, (Events{"load Menu"}));
    // A failed load leaves the slot of its type empty, so a later request is not taken for a
    // reload.
    EXPECT_EQ(loader_->LoadedSceneOf(SceneType::Location), nullptr);
}

TEST_F(SceneLoaderTest, ADisabledLoaderKeepsItsQueueAndRunsItWhenEnabledAgain) {
    loader_->SetEnabled(false);
    channel_->Load(SceneLoadData::For(menu_)); // not subscribed: lost
    // A direct call bypasses the channel, so it reaches the queue even while the loader is
    // disabled. That is why Location1 is loaded later and Menu is not.
    loader_->Load(SceneLoadData::For(location_));
    RunFrames(4);
    EXPECT_TRUE(events_.empty());
    loader_->SetEnabled(true);
    RunFrames(4);
    EXPECT_EQ(events_, (Events{"load Location1"}));
}

} // namespace
