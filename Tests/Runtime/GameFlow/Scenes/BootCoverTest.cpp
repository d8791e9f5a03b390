// The boot cover: every frame from the first one is drawn black until the interface's own cover is
// up, and the cover then goes, so no bare frame (the sky before any camera or screen) flashes
// between black ones at start-up.
#include "Runtime/GameFlow/Scenes/BootCover.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"
#include "Engine/Render/Renderer.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"

#include <string>

namespace {

using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;
using Tarvio::GameFlow::BootCover;

bool DrawnBlack() {
    const Engine::Color fade = Engine::Renderer::FadeColor();
    return fade.a >= 1.f && fade.r == 0.f && fade.g == 0.f && fade.b == 0.f;
}

using BootCoverTest = Testing::EngineFixture;

TEST_F(BootCoverTest, CoversUntilAnotherWholeScreenCoverIsUpAndThenGoes) {
    Engine::GameObject* object = Engine::GameObject::Create("Boot Cover");
    BootCover::AddTo(*object);
    RunFrames(3);
    EXPECT_TRUE(DrawnBlack());

    // A sized cover (a panel's shade) is not the interface's cover.
    auto* panel = Engine::GameObject::Create("Panel Shade")->AddComponent<ScreenCover>();
    panel->wiring.size = {100.f, 100.f};
    RunFrames(2);
    EXPECT_TRUE(DrawnBlack());
    Engine::Weak<Engine::GameObject> boot(object);
    EXPECT_TRUE(boot);

    auto* screen = Engine::GameObject::Create("Fade Cover")->AddComponent<ScreenCover>();
    screen->wiring.color = Engine::Color{0.2f, 0.f, 0.f, 1.f};
    screen->SetAlpha(0.5f);
    RunFrames(1);
    EXPECT_FALSE(boot);
    EXPECT_FLOAT_EQ(Engine::Renderer::FadeColor().a, 0.5f); // the other cover's, from now on
}

TEST_F(BootCoverTest, EveryFrameOfTheStartIsBlackUntilTheStartScreenAndItsRaceScenesAreIn) {
    Testing::BootGame();
    int frame = 0;
    for (; frame < 120 && !Engine::SceneManager::IsSceneLoaded("Gameplay"); ++frame) {
        RunFrames(1);
        EXPECT_TRUE(DrawnBlack()) << "frame " << frame << " is drawn uncovered";
    }
    ASSERT_LT(frame, 120) << "the race scenes never loaded";
    // The interface's cover alone is left, to be faded by the start screen.
    EXPECT_EQ(ScreenCover::Visible().size(), 1u);
}

} // namespace
