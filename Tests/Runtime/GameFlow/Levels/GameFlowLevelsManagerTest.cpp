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

// Drives the levels manager by raising the pre-game channel and watching the requests it sends on
// the scene channel. No scene loader is present: requests are written down as text in requests_,
// and the latest load is kept in lastLoad_. A test that wants the location to count as loaded
// calls LoadLastRequested, which creates the scene in the engine. Whether that call was made
// decides if the next entry starts with an unload.
class LevelsManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list_ = Engine::AssetDatabase::Create<GameFlowLevelsContainerSo>("Test/Levels");
        for (int i = 1; i <= 2; ++i) {
            auto* location = Engine::AssetDatabase::Create<LevelSO>("Test/Location" + std::to_string(i));
            location->sceneName = "Location_0" + std::to_string(i);
            auto* level =
                Engine::AssetDatabase::Create<GameFlowLoopLevelSo>("Test/Level" + std::to_string(i));
            level->raceLocation = location;
            // The loop count equals the level number, so a FinishCrossesCount of 2 later
            // identifies the second level.
            level->loopsCount = i;
            list_->levels.push_back(level);
        }
        entered_ = Engine::AssetDatabase::Create<Channels::EnteredPreGameStateChannel>("Test/Entered");
        loadChannel_ = Engine::AssetDatabase::Create<SceneLoadChannelSO>("Test/Load");
        loadChannel_->OnLoad.Add(SceneLoadChannelSO::RequestHandler::Bind(this, [this](SceneLoadRequest r) {
            requests_.push_back("load " + r->Scene->SceneName());
            lastLoad_ = r;
        }));
        loadChannel_->OnUnload.Add(SceneLoadChannelSO::RequestHandler::Bind(this, [this](SceneLoadRequest r) {
            requests_.push_back("unload " + r->Scene->SceneName());
            // The comparison works because the unload is sent first: lastLoad_ still holds the
            // previous load until the new one overwrites it.
            EXPECT_EQ(r, lastLoad_) << "the unload sends the last load request again";
        }));

        // Stays open to the end of SetUp, so the three wiring fields are filled before the manager
        // wakes.
        Engine::ConstructionScope scope;
        manager_ = Engine::GameObject::Create("Levels")->AddComponent<GameFlowLevelsManager>();
        manager_->wiring.levelsContainer = list_;
        manager_->wiring.enteredPreGameStateChannel = entered_;
        manager_->wiring.loadChannel = loadChannel_;
    }

    // What the scene loader would do with the last request.
    void LoadLastRequested() { Engine::SceneManager::CreateScene(lastLoad_->Scene->SceneName()); }

    GameFlowLevelsContainerSo* list_ = nullptr;
    Channels::EnteredPreGameStateChannel* entered_ = nullptr;
    SceneLoadChannelSO* loadChannel_ = nullptr;
    GameFlowLevelsManager* manager_ = nullptr;
    std::vector<std::string> requests_;
    SceneLoadRequest lastLoad_;
};

using Requests = std::vector<std::string>;

TEST_F(LevelsManagerTest, EachPreGameEntryUnloadsThePreviousLocationThenLoadsTheCurrentOne) {
    // Before the first pre-game entry no level has been chosen, so the query answers null.
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), nullptr);
    entered_->Raise();
    EXPECT_EQ(requests_, (Requests{"load Location_01"}));
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), list_->levels[0]);
    EXPECT_EQ(GameDataManager::CurrentRaceLevelIndex(), 0);
    LoadLastRequested();

    // A game over: the same level again, reloaded.
    entered_->Raise();
    // The repeated level is not skipped: its location is unloaded and requested again, which gives
    // a fresh scene for the retry.
    EXPECT_EQ(requests_, (Requests{"load Location_01", "unload Location_01", "load Location_01"}));

    // A win advanced the level.
    GameDataManager::SetCurrentLevel(2);
    entered_->Raise();
    EXPECT_EQ(requests_.back(), "load Location_02");
    // Unloads are recorded here but not carried out, so Location_01 still counts as loaded at this
    // third entry and is unloaded once more.
    EXPECT_EQ(requests_[requests_.size() - 2], "unload Location_01");
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation()->FinishCrossesCount(), 2);
    // Level numbers start at 1 and list indexes at 0, so level 2 is index 1.
    EXPECT_EQ(GameDataManager::CurrentRaceLevelIndex(), 1);
}

TEST_F(LevelsManagerTest, APreviousLocationThatIsNoLongerLoadedIsNotUnloaded) {
    entered_->Raise();
    entered_->Raise(); // the first request was never carried out
    // LoadLastRequested was not called, so the engine has no Location_01 and the second entry goes
    // straight to its load.
    EXPECT_EQ(requests_, (Requests{"load Location_01", "load Location_01"}));
}

TEST_F(LevelsManagerTest, TheQueryIsEmptyOnceTheManagerIsGone) {
    entered_->Raise();
    Engine::Object::DestroyImmediate(manager_->GetGameObject());
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation(), nullptr);
    // The channel outlives the manager; a handler left on it would add a second request here.
    entered_->Raise();
    EXPECT_EQ(requests_.size(), 1u) << "unregistered when destroyed";
}

} // namespace
