// The screen fader's completion rules: a fade's completion runs when it ends or, interrupted, as
// the next request arrives; a shown screen's cover switches off; without a fader nothing runs.
#include "Runtime/GameFlow/Fading/ScreenFader.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio::GameFlow;
using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;

namespace {

// The fixture joins a fade channel, a fader and a cover, and the tests then talk only to the
// channel and let frames pass. A request on the channel reaches the fader, which changes the
// cover's alpha over the following frames and calls the completion at the end. The length of a
// fade is checked from both sides: not finished after 0.35 seconds, finished after 0.45.
class ScreenFaderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        channel_ = Engine::AssetDatabase::Create<ScreenFadeChannelSO>("Test/Fade");
        Engine::ConstructionScope scope;
        auto* fader = Engine::GameObject::Create("Fader")->AddComponent<ScreenFader>();
        fader->wiring.fadeChannel = channel_;
        auto* coverObject = Engine::GameObject::Create("Cover", fader->GetTransform());
        cover_ = coverObject->AddComponent<ScreenCover>();
        // The starting point is an uncovered screen: the cover is transparent and its object is
        // switched off.
        cover_->SetAlpha(0.f);
        coverObject->SetActive(false);
        fader->wiring.fadeImage = cover_;
    }

    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.35 gives 21 frames and
    // 0.1 gives 6. Without the added half, a product just under a whole number would lose a frame.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    bool CoverActive() const { return cover_->GetGameObject()->ActiveSelf(); }

    ScreenFadeChannelSO* channel_ = nullptr;
    ScreenCover* cover_ = nullptr;
};

TEST_F(ScreenFaderTest, AHideCompletesAfterTheChannelsDurationWithTheCoverOpaque) {
    int completed = 0;
    channel_->HideScreen([&] { ++completed; });
    EXPECT_TRUE(CoverActive());
    RunSeconds(0.35f);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(cover_->Alpha(), 1.f);
    // After a hide the cover stays active, since it is what keeps the screen covered; only a
    // finished show switches it off.
    EXPECT_TRUE(CoverActive());
    EXPECT_EQ(ScreenCover::Visible(), std::vector<ScreenCover*>{cover_});
    EXPECT_FLOAT_EQ(Engine::Renderer::FadeColor().a, 1.f) << "the renderer draws the cover";
}

TEST_F(ScreenFaderTest, AShowRightAfterAHideCompletesTheHideFirst) {
    // -1 is no possible alpha, so it marks a completion that has not run.
    float alphaWhenHidden = -1.f;
    channel_->HideScreen([&] { alphaWhenHidden = cover_->Alpha(); });
    // No frame runs between the two requests, so the hide's completion is called inside
    // ShowScreen. It sees an alpha of 1, which means the interrupted fade is taken to its end
    // before the completion runs.
    channel_->ShowScreen();
    EXPECT_FLOAT_EQ(alphaWhenHidden, 1.f);
    EXPECT_TRUE(CoverActive());
    RunSeconds(0.45f);
    EXPECT_FLOAT_EQ(cover_->Alpha(), 0.f);
    EXPECT_FALSE(CoverActive());
    EXPECT_TRUE(ScreenCover::Visible().empty());
    EXPECT_FLOAT_EQ(Engine::Renderer::FadeColor().a, 0.f);
}

TEST_F(ScreenFaderTest, AShowOfAnUncoveredScreenStillTakesTheWholeFade) {
    bool shown = false;
    // The alpha is already 0, yet the request is not cut short: the completion waits for the same
    // time as a real fade.
    channel_->ShowScreen([&] { shown = true; });
    RunSeconds(0.35f);
    EXPECT_FALSE(shown);
    RunSeconds(0.1f);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(CoverActive());
}

TEST_F(ScreenFaderTest, WithoutAFaderARequestsCompletionNeverRuns) {
    // A second channel that no fader is wired to. One second is more than twice the time a fade
    // needs, so the completion is not merely late, and a caller must not depend on it.
    auto* lonely = Engine::AssetDatabase::Create<ScreenFadeChannelSO>("Test/LonelyFade");
    bool completed = false;
    lonely->HideScreen([&] { completed = true; });
    RunSeconds(1.f);
    EXPECT_FALSE(completed);
}

} // namespace
