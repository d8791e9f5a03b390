// The unlock bar on a result screen: the fill from the stored progress to the progress with the
// level's points, the completion with its events, rays and pulse, and the element swap.
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Tests/Runtime/Collection/Unlock/UnlockBarFixture.h"

using namespace Tarvio::Collection;

namespace {

class UnlockBarTest : public Testing::UnlockBarFixture {};

TEST_F(UnlockBarTest, SixtyPercentFillsToNinetyWithoutCompleting) {
    Show(600, 300);
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 0.6f);
    EXPECT_EQ(text_->GetText(), "60%");
    RunFrames(6); // 0.1 s: the fill waits 0.2 s of real time
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 0.6f);
    RunFrames(90);
    EXPECT_NEAR(fill_->FillAmount(), 0.9f, 1e-5f);
    EXPECT_EQ(text_->GetText(), "90%");
    EXPECT_EQ(starts_ + ends, 0);
    EXPECT_FALSE(rays_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(played_->played.empty());
}

TEST_F(UnlockBarTest, EightyPercentPlusFiftyCompletesWithBothEventsTheRaysAndThePulse) {
    Show(800, 500);
    AddChoices(true);
    EXPECT_FALSE(get_->GetGameObject()->ActiveSelf());
    RunFrames(13);
    EXPECT_EQ(starts_, 1); // as the fill towards 100 % starts
    EXPECT_EQ(ends, 0);
    RunFrames(90);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 1.f);
    EXPECT_EQ(text_->GetText(), "100%");
    EXPECT_TRUE(rays_->GetGameObject()->ActiveSelf());
    ASSERT_EQ(played_->played.size(), 1u);
    EXPECT_EQ(played_->played[0].pattern, Engine::Services::HapticPattern::Success);
    RunFrames(30); // the swap animations
    EXPECT_FALSE(ordinary_->ActiveSelf());
    EXPECT_TRUE(get_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lose_->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockBarTest, NoPulseWhileVibrationIsSwitchedOff) {
    Corvex::Scripts::Systems::VibrationManager::SetCanVibrate(false);
    Show(800, 500);
    RunFrames(100);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(played_->played.empty());
}

TEST_F(UnlockBarTest, StoredPointsAboveTheCostShowTheUncappedPercentThenCountTo100) {
    Show(1300, 0);
    EXPECT_EQ(text_->GetText(), "130%");
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 1.f);
    RunFrames(100);
    EXPECT_EQ(text_->GetText(), "100%");
    EXPECT_EQ(ends, 1);
}

TEST(CarFillerRoundingTest, PercentHalvesGoToTheEvenNeighbour) {
    const struct {
        float fill;
        int percent;
    } cases[] = {{0.625f, 62}, {0.375f, 38}, {0.125f, 12}, {0.995f, 100}, {0.f, 0}, {1.f, 100}, {1.3f, 130}};
    for (const auto& c : cases)
        EXPECT_EQ(CarFiller::RoundPercent(c.fill), c.percent) << c.fill;
}

} // namespace
