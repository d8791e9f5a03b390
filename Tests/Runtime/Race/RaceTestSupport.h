// Small stand-ins for the race tests: a car whose speed the test sets, a plain game state, and
// a current level with a time limit and a lap count.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>

namespace RaceTest {

// Gives race tests a car, a game state and a current level without running the real game flow. The
// car and the state do nothing by themselves; a test sets their values or raises the events it
// needs. The fixture clears the shared save, game data and state machine around each test, and a
// test then calls UseLevel and EnterState to set the scene.
class TestCar : public Tarvio::Cars::Car {
public:
    void Initialize(Tarvio::Cars::CarStatsSO*, Tarvio::Cars::CarParts*, Tarvio::Levels::Path*,
                    Tarvio::Levels::IRacePath*) override {}
    void Accelerate() override {}
    void Brake() override {}
    void Hold() override {}
    void Respawn() override {}
    float GetMovementSpeedPercent() override { return speedPercent; }
    float GetMovementSpeed() override { return speed; }
    void SetAlive(bool alive) { OnChangedAliveState(alive); }

    float speed = 30.f;
    // Set apart from speed; neither value is worked out from the other.
    float speedPercent = 0.5f;
};

class TestState : public SOArchitecture::StateMachine::StateSO {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<TestState>(); }
};

class RaceFixture : public Testing::EngineFixture {
protected:
    void TearDown() override { EngineFixture::TearDown(); }

    // Makes a level with this limit and lap count the current one.
    void UseLevel(float timeLimit, int laps) {
        level_.maximumTimeToCompleteLevel = timeLimit;
        level_.loopsCount = laps;
        container_.levels = {&level_};
        {
            Engine::ConstructionScope scope;
            auto* manager =
                Engine::GameObject::Create("Levels")->AddComponent<Tarvio::GameFlow::GameFlowLevelsManager>();
            manager->wiring.levelsContainer = &container_;
            manager->wiring.enteredPreGameStateChannel = &preGame_;
            manager->wiring.loadChannel = &sceneLoads_; // nobody loads: the race tests build their own scene
        }
        preGame_.Raise();
    }

    void EnterState(SOArchitecture::StateMachine::StateSO* state) {
        // Only announces the change to listeners; the state's own OnEnter is not called here.
        SOArchitecture::StateMachine::StateMachineRunner::StateChanged.Invoke(nullptr, state);
    }

    Tarvio::GameFlow::GameFlowLoopLevelSo level_;
    Tarvio::GameFlow::GameFlowLevelsContainerSo container_;
    Tarvio::GameFlow::Channels::EnteredPreGameStateChannel preGame_;
    Tarvio::GameFlow::SceneLoadChannelSO sceneLoads_;
};

} // namespace RaceTest
