// The levels manager swaps the location on every pre-game entry: the previous one is unloaded
// (when it is loaded) before the current level's one is requested.
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace Tarvio::GameFlow;

namespace {

class LevelsManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SaveStore::ResetMain();
        GameDataManager::Reset();
        list = Engine::AssetDatabase::Create<GameFlowLevelsContainerSo>("Test/Levels");
        for (int i = 1; i <= 2; ++i) {
            auto* location = Engine::AssetDatabase::Create<LevelSO>("Test/Location" + std::to_string(i));
            location->sceneName = "Location_0" + std::to_string(i);
            auto* level =
                Engine::AssetDatabase::Create<GameFlowLoopLevelSo>("Test/Level" + std::to_string(i));
            level->raceLocation = location;
            level->loopsCount = i;
            list->levels.push_back(level);
        }
        entered = Engine::AssetDatabase::Create<Channels::EnteredPreGameStateChannel>("Test/Entered");
        loadChannel = Engine::AssetDatabase::Create<SceneLoadChannelSO>("Test/Load");
        loadChannel->OnLoad.Add(SceneLoadChannelSO::RequestHandler::Bind(this, [this](SceneLoadRequest r) {
            requests.push_back("load " + r->Scene->SceneName());
            lastLoad = r;
        }));
        loadChannel->OnUnload.Add(SceneLoadChannelSO::RequestHandler::Bind(this, [this](SceneLoadRequest r) {
            requests.push_back("unload " + r->Scene->SceneName());
            EXPECT_EQ(r, lastLoad) << "the unload sends the last load request again";
        }));

        Engine::ConstructionScope scope;
        manager = Engine::GameObject::Create("Levels")->AddComponent<GameFlowLevelsManager>();
        manager->wiring.levelsContainer = list;
        manager->wiring.enteredPreGameStateChannel = entered;
        manager->wiring.loadChannel = loadChannel;
    }
    void TearDown() override {
        GameDataManager::Reset();
        EngineFixture::TearDown();
    }

    // What the scene loader would do with the last request.
    void LoadLastRequested() { Engine::SceneManager::CreateScene(lastLoad->Scene->SceneName()); }

    GameFlowLevelsContainerSo* list = nullptr;
    Channels::EnteredPreGameStateChannel* entered = nullptr;
    SceneLoadChannelSO* loadChannel = nullptr;
    GameFlowLevelsManager* manager = nullptr;
    std::vector<std::string> requests;
    SceneLoadRequest lastLoad;
};

using Requests = std::vector<std::string>;

TEST_F(LevelsManagerTest, EachPreGameEntryUnloadsThePreviousLocationThenLoadsTheCurrentOne) {
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), nullptr);
    entered->Raise();
    EXPECT_EQ(requests, (Requests{"load Location_01"}));
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), list->levels[0]);
    EXPECT_EQ(GameDataManager::CurrentRaceLevelIndex(), 0);
    LoadLastRequested();

    // A game over: the same level again, reloaded.
    entered->Raise();
    EXPECT_EQ(requests, (Requests{"load Location_01", "unload Location_01", "load Location_01"}));

    // A win advanced the level.
    GameDataManager::SetCurrentLevel(2);
    entered->Raise();
    EXPECT_EQ(requests.back(), "load Location_02");
    EXPECT_EQ(requests[requests.size() - 2], "unload Location_01");
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation()->FinishCrossesCount(), 2);
    EXPECT_EQ(GameDataManager::CurrentRaceLevelIndex(), 1);
}

TEST_F(LevelsManagerTest, APreviousLocationThatIsNoLongerLoadedIsNotUnloaded) {
    entered->Raise();
    entered->Raise(); // the first request was never carried out
    EXPECT_EQ(requests, (Requests{"load Location_01", "load Location_01"}));
}

TEST_F(LevelsManagerTest, TheQueryIsEmptyOnceTheManagerIsGone) {
    entered->Raise();
    Engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), nullptr);
    entered->Raise();
    EXPECT_EQ(requests.size(), 1u) << "unregistered when destroyed";
}

} // namespace
