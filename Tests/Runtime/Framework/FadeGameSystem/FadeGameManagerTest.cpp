// The framework fade system: one fade at a time, the done notifications, and the timing of the
// three fade animations.
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Scenes/SceneBuilders.h"
#include "Tests/Support/EngineFixture.h"

#include <vector>

using namespace Corvex::Scripts::Systems;
using namespace Corvex::Scripts::Systems::FadeGameSystem;

namespace {

// Runs the registered fade templates frame by frame and checks when the fade system is free again,
// what it leaves behind and which notifications it sends. SetUp registers the templates first,
// initializes the system and then subscribes, so heard_ collects the type of a fade each time one
// reports completion. The tests that start a fade step frames through SecondsUntilDone and then
// look at heard_ and the behaviour's object.
class FadeGameManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scenes::RegisterFadeTemplates();
        FadeGameManager::Initialize();
        FadeGameManager::onFadeComplete.Add(
            Engine::Delegate<void(FadeType)>::Bind(this, [this](FadeType type) { heard_.push_back(type); }));
    }
    void TearDown() override {
        Engine::Templates::Clear();
        EngineFixture::TearDown();
    }

    // Frames until the fade system can start a fade again.
    float SecondsUntilDone(float limit = 5.f) {
        // Simulated time, not wall time: each frame adds a sixtieth of a second, so the result is
        // only as fine as one frame. A fade that never finishes ends the loop at the limit, and
        // the caller sees about 5 seconds instead of a hang.
        float seconds = 0.f;
        while (!FadeGameManager::CanStartFade() && seconds < limit) {
            RunFrames(1);
            seconds += 1.f / 60.f;
        }
        return seconds;
    }

    std::vector<FadeType> heard_;
};

TEST_F(FadeGameManagerTest, StartsHiddenUnderTheManagersHolder) {
    FadeGameManagerBehaviour* behaviour = FadeGameManager::Behaviour();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->GetGameObject()->Name(), "Fade Game Manager Behaviour");
    EXPECT_EQ(behaviour->GetGameObject()->ParentObject()->Name(), CorvexCore::ManagersBehavioursParentName);
    EXPECT_FALSE(behaviour->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(FadeGameManager::CanStartFade());
}

TEST_F(FadeGameManagerTest, AFadeRequestedWhileAnotherRunsIsDropped) {
    FadeGameManager::StartGameFade(FadeType::FadeIn, {"Game Fade System/Alpha Fade"});
    Engine::GameObject* first = FadeGameManager::Behaviour()->FadeObject();
    ASSERT_NE(first, nullptr);
    // Type and preset both differ from the running fade, so a replacement would show in the fade
    // object and in the type heard.
    FadeGameManager::StartGameFade(FadeType::FadeOut, {"Game Fade System/Circle Fade"});
    EXPECT_EQ(FadeGameManager::Behaviour()->FadeObject(), first);
    SecondsUntilDone();
    EXPECT_EQ(heard_, std::vector<FadeType>{FadeType::FadeIn});
    EXPECT_TRUE(FadeGameManager::Behaviour()->GetGameObject()->ActiveSelf()) << "covered after a fade in";
}

TEST_F(FadeGameManagerTest, AFadeOutUncoversAndPutsTheSystemAway) {
    FadeGameManager::StartGameFade(FadeType::FadeOut, {"Game Fade System/Alpha Fade"});
    SecondsUntilDone();
    RunFrames(1); // the fade object goes at the end of the frame
    EXPECT_EQ(heard_, std::vector<FadeType>{FadeType::FadeOut});
    EXPECT_FALSE(FadeGameManager::Behaviour()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(FadeGameManager::Behaviour()->FadeObject(), nullptr);
}

struct PresetCase {
    const char* preset;
    FadeType type;
    float seconds; // from the authored durations of the templates
};

TEST_F(FadeGameManagerTest, EachPresetReportsDoneWhenItsLastStepEnds) {
    const PresetCase cases[] = {
        {"Game Fade System/Alpha Fade", FadeType::FadeIn, 0.5f},
        {"Game Fade System/Alpha Fade", FadeType::FadeOut, 0.5f},
        {"Game Fade System/Circle Fade", FadeType::FadeIn, 1.4f},    // background, then the circle
        {"Game Fade System/Circle Fade", FadeType::FadeOut, 1.4f},   // the circle, then background
        {"Game Fade System/Diagonal Fade", FadeType::FadeIn, 0.6f},  // the second image's fade
        {"Game Fade System/Diagonal Fade", FadeType::FadeOut, 0.9f}, // half a fade late
    };
    // The cases share one fade system without a reset. Each start is accepted only because the
    // previous SecondsUntilDone waited until a fade could start again.
    for (const auto& c : cases) {
        FadeGameManager::StartGameFade(c.type, {c.preset});
        // The tolerance is three frames, narrow enough to tell the diagonal's 0.6 s fade in from
        // its 0.9 s fade out.
        EXPECT_NEAR(SecondsUntilDone(), c.seconds, 0.05f) << c.preset;
    }
    // One notification per case: a dropped fade or one reported twice changes the count.
    EXPECT_EQ(heard_.size(), std::size(cases));
}

} // namespace
