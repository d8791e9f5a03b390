// Leaving the window, or the pad's Start button, freezes game time and sound; coming back (or
// Start again) restores the time scale the game had.
#include "Runtime/Framework/Focus/FocusPause.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using FocusPauseTest = Testing::EngineFixture;
using Corvex::Scripts::Systems::FocusPause;

TEST_F(FocusPauseTest, LosingFocusFreezesTimeAndSoundUntilItReturns) {
    auto* pause = Engine::GameObject::Create("Focus")->AddComponent<FocusPause>();
    Engine::Time::SetTimeScale(0.5f);
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(Engine::AudioSystem::IsMuted());
    Engine::Application::PauseChanged.Invoke(true); // both notifications may come
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(Engine::AudioSystem::IsMuted());
}

TEST_F(FocusPauseTest, ATimeScaleSetWhileAwayIsKept) {
    Engine::GameObject::Create("Focus")->AddComponent<FocusPause>();
    Engine::Application::FocusChanged.Invoke(false);
    Engine::Time::SetTimeScale(0.25f);
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);
}

TEST_F(FocusPauseTest, DestroyedWhilePausedGivesTheGameBack) {
    auto* go = Engine::GameObject::Create("Focus");
    go->AddComponent<FocusPause>();
    Engine::Application::FocusChanged.Invoke(false);
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(Engine::AudioSystem::IsMuted());
    Engine::Application::FocusChanged.Invoke(false); // no dangling handler
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

TEST_F(FocusPauseTest, StartPausesUntilPressedAgainWhateverTheFocusDoes) {
    auto* pause = Engine::GameObject::Create("Focus")->AddComponent<FocusPause>();
    auto pressStart = [this] {
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(Engine::Key::Pause, true);
        RunFrames(1);
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(Engine::Key::Pause, false);
        RunFrames(1);
    };
    RunFrames(1);
    pressStart();
    EXPECT_TRUE(pause->IsPausedByPlayer());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    // Away and back: still the player's pause.
    Engine::Application::FocusChanged.Invoke(false);
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    pressStart();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(Engine::AudioSystem::IsMuted());
    // Start while away resumes nothing until the window is back.
    Engine::Application::FocusChanged.Invoke(false);
    pressStart();
    pressStart();
    EXPECT_TRUE(pause->IsPaused());
    Engine::Application::FocusChanged.Invoke(true);
    EXPECT_FALSE(pause->IsPaused());
    Engine::Input::Reset();
}

} // namespace
