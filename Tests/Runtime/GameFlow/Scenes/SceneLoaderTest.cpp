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

class SceneLoaderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        channel = Engine::AssetDatabase::Create<SceneLoadChannelSO>("Test/SceneLoad");
        for (const char* name : {"GameplayA", "GameplayB", "Location1", "Menu"}) {
            Engine::SceneManager::Register(
                name, [this, name](Engine::Scene&) { events.push_back(std::string("load ") + name); });
        }
        Engine::SceneManager::SceneUnloaded.Add(onUnloaded);
        gameplayA = MakeScene("GameplayA", SceneType::Gameplay);
        gameplayB = MakeScene("GameplayB", SceneType::Gameplay);
        location = MakeScene("Location1", SceneType::Location);
        menu = MakeScene("Menu", SceneType::UI);
        Engine::ConstructionScope scope; // the channel is set before the loader is enabled
        loader = Engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        loader->wiring.loadScene = channel;
    }

    void TearDown() override {
        Engine::SceneManager::SceneUnloaded.Remove(onUnloaded);
        EngineFixture::TearDown();
    }

    SceneSO* MakeScene(const std::string& name, SceneType type) {
        auto* scene = Engine::AssetDatabase::Create<SceneSO>("Test/Scenes/" + name);
        scene->sceneName = name;
        scene->type = type;
        return scene;
    }

    std::vector<std::string> events;
    Engine::Delegate<void(Engine::Scene*)> onUnloaded = Engine::Delegate<void(Engine::Scene*)>::Bind(
        this, [this](Engine::Scene* scene) { events.push_back("unload " + scene->Name()); });
    SceneLoadChannelSO* channel = nullptr;
    SceneLoader* loader = nullptr;
    SceneSO *gameplayA = nullptr, *gameplayB = nullptr, *location = nullptr, *menu = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(SceneLoaderTest, RequestsOfOneFrameRunInSendingOrderEachAfterThePrevious) {
    channel->Load(SceneLoadData::For(location));
    channel->Load(SceneLoadData::For(gameplayA, true));
    channel->Load(SceneLoadData::For(menu));
    RunFrames(1);
    // The first load has been handed to the engine; nothing else has started.
    EXPECT_EQ(Engine::SceneManager::PendingRequests(), 1u);
    EXPECT_EQ(loader->QueuedCommands(), 2u);
    RunFrames(6);
    EXPECT_EQ(events, (Events{"load Location1", "load GameplayA", "load Menu"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "GameplayA");
    EXPECT_EQ(loader->LoadedSceneOf(SceneType::Location), location);
}

TEST_F(SceneLoaderTest, LoadingTheRecordedSceneOfItsTypeReloadsIt) {
    int completions = 0;
    channel->Load(SceneLoadData::For(gameplayA));
    RunFrames(4);
    channel->Load(SceneLoadData::For(gameplayA, false, [&] { ++completions; }));
    RunFrames(6);
    EXPECT_EQ(events, (Events{"load GameplayA", "unload GameplayA", "load GameplayA"}));
    EXPECT_TRUE(gameplayA->IsLoaded());
    EXPECT_EQ(loader->LoadedSceneOf(SceneType::Gameplay), gameplayA);
    // The request's handler hears both its unload step and its load.
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneLoaderTest, ASecondSceneOfATypeLoadsBesideTheFirstAndTakesItsSlot) {
    channel->Load(SceneLoadData::For(gameplayA));
    channel->Load(SceneLoadData::For(gameplayB));
    RunFrames(6);
    EXPECT_TRUE(gameplayA->IsLoaded());
    EXPECT_TRUE(gameplayB->IsLoaded());
    EXPECT_EQ(loader->LoadedSceneOf(SceneType::Gameplay), gameplayB);

    // The first is no longer the recorded one: unloading it is ignored.
    bool completed = false;
    channel->Unload(SceneLoadData::For(gameplayA, false, [&] { completed = true; }));
    RunFrames(4);
    EXPECT_TRUE(gameplayA->IsLoaded());
    EXPECT_FALSE(completed);
}

TEST_F(SceneLoaderTest, UnloadingASceneThatIsNotLoadedDoesNothing) {
    bool completed = false;
    channel->Unload(SceneLoadData::For(location, false, [&] { completed = true; }));
    RunFrames(4);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(completed);
}

TEST_F(SceneLoaderTest, UnloadOfTheRecordedSceneUnloadsItAndFreesItsSlot) {
    bool completed = false;
    channel->Load(SceneLoadData::For(location));
    channel->Unload(SceneLoadData::For(location, false, [&] { completed = true; }));
    RunFrames(6);
    EXPECT_EQ(events, (Events{"load Location1", "unload Location1"}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(loader->LoadedSceneOf(SceneType::Location), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownSceneNameIsReportedAndTheQueueGoesOn) {
    CaptureLog();
    SceneSO* missing = MakeScene("NoSuchScene", SceneType::Location);
    channel->Load(SceneLoadData::For(missing));
    channel->Load(SceneLoadData::For(menu));
    RunFrames(4);
    EXPECT_TRUE(LogContains("no scene named 'NoSuchScene'"));
    EXPECT_EQ(events, (Events{"load Menu"}));
    EXPECT_EQ(loader->LoadedSceneOf(SceneType::Location), nullptr);
}

TEST_F(SceneLoaderTest, ADisabledLoaderKeepsItsQueueAndRunsItWhenEnabledAgain) {
    loader->SetEnabled(false);
    channel->Load(SceneLoadData::For(menu)); // not subscribed: lost
    loader->Load(SceneLoadData::For(location));
    RunFrames(4);
    EXPECT_TRUE(events.empty());
    loader->SetEnabled(true);
    RunFrames(4);
    EXPECT_EQ(events, (Events{"load Location1"}));
}

} // namespace
