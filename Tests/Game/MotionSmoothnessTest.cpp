// The car and the camera are drawn from the physics interpolation: at 60 frames a second over a
// 50 Hz physics step, every frame moves them a similar distance. Drawn from the last step alone,
// one frame in six would not move at all and the next would jump: judder.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Cars/Car.h"
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

Tarvio::Cars::Car* FindCar() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto* car = root->GetComponentInChildren<Tarvio::Cars::Car>()) return car;
    return nullptr;
}

bool InRace() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    return state && state->Name() == "GameFlow/States/Gameplay";
}

// The largest step divided by the smallest over consecutive frames.
float StepSpread(const std::vector<Engine::Vector3>& path) {
    float smallest = 1e9f, largest = 0.f;
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = (path[i] - path[i - 1]).Magnitude();
        smallest = std::min(smallest, step);
        largest = std::max(largest, step);
    }
    return smallest > 0.f ? largest / smallest : 1e9f;
}

TEST(MotionSmoothness, CarAndCameraMoveEvenlyEveryFrame) {
    Testing::HeadlessGame game(1, Tarvio::Race::RaceAutopilot::Style::Play);
    for (int i = 0; i < 3600 && !InRace(); ++i)
        game.Frame();
    ASSERT_TRUE(InRace());
    for (int i = 0; i < 180; ++i) // past the start and the camera's fly-in
        game.Frame();

    Tarvio::Cars::Car* car = FindCar();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    std::vector<Engine::Vector3> carPath, cameraPath;
    for (int i = 0; i < 60; ++i) {
        game.Frame();
        carPath.push_back(car->GetTransform()->Position());
        cameraPath.push_back(Engine::Camera::Main()->GetTransform()->Position());
    }
    // Speed changes over a second of racing stay well inside this; a skipped or doubled step does not.
    EXPECT_LT(StepSpread(carPath), 1.6f);
    EXPECT_LT(StepSpread(cameraPath), 1.6f);
}

} // namespace
