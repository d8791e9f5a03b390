// Leaving the window freezes game time and sound; coming back restores the time scale the game had.
#include "Runtime/Framework/Focus/FocusPause.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using FocusPauseTest = Testing::EngineFixture;
using Corvex::Scripts::Systems::FocusPause;

// Raises the application's focus and pause notifications by hand and reads the global time scale
// and mute flag back. No frames run between the steps, so the component has to react inside the
// notification itself. A departure remembers the time scale and sets it to 0; a return or the
// component's destruction undoes that.
TEST_F(FocusPauseTest, LosingFocusFreezesTimeAndSoundUntilItReturns) {
    auto* pause = Engine::GameObject::Create("Focus")->AddComponent<FocusPause>();
    Engine::Time::SetTimeScale(0.5f);
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(Engine::AudioSystem::IsMuted());
    // The scale is already 0 here. Remembering it again would replace the saved 0.5 with 0, and
    // the game would stay frozen after the return.
    Engine::Application::PauseChanged.Invoke(true); // both notifications may come
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(Engine::AudioSystem::IsMuted());
}

TEST_F(FocusPauseTest, ATimeScaleSetWhileAwayIsKept) {
    Engine::GameObject::Create("Focus")->AddComponent<FocusPause>();
    Engine::Application::FocusChanged.Invoke(false);
    // Restoring the scale remembered at the departure would overwrite this newer 0.25.
    Engine::Time::SetTimeScale(0.25f);
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);
}

TEST_F(FocusPauseTest, DestroyedWhilePausedGivesTheGameBack) {
    auto* go = Engine::GameObject::Create("Focus");
    go->AddComponent<FocusPause>();
    Engine::Application::FocusChanged.Invoke(false);
    // Immediate destruction lets the next checks run without a frame in between.
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(Engine::AudioSystem::IsMuted());
    Engine::Application::FocusChanged.Invoke(false); // no dangling handler
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

} // namespace
