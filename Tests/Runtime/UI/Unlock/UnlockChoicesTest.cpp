// The Get and Lose it choices of a full unlock bar, with a failing and a watched advertisement:
// Get claims the car only for a video watched to the end, Lose it asks once and gives the car up.
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/UI/Unlock/UnlockButtons.h"
#include "Tests/Runtime/Collection/Unlock/UnlockBarFixture.h"

using namespace Tarvio::Collection;

namespace {

class UnlockChoicesTest : public Testing::UnlockBarFixture {};

TEST_F(UnlockChoicesTest, AFailedAdvertisementLetsThePlayerChooseAgainAndChangesNothing) {
    int asked = 0;
    bool watched = false;
    // The lambda captures by reference, so setting watched later changes the answer of the service
    // already installed. Both counters must therefore live as long as presses can reach it.
    RewardedAds::Install([&](const std::string& placement, std::function<void(bool)> onResult) {
        EXPECT_EQ(placement, "skin_unlock_rewarded");
        ++asked;
        onResult(watched);
    });
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    get_->Press();
    EXPECT_EQ(asked, 1);
    // Both buttons have to stay usable after a failure, or the player could neither retry nor give
    // the car up.
    EXPECT_TRUE(get_->Interactable());
    EXPECT_TRUE(lose_->Interactable());
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 900);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(exits, 0);

    watched = true;
    get_->Press(); // a second press tries again
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Info().CurrentCarId(), 2);
    // Claiming car 2 also moves the bar's target on: car 3 is now the one being opened, and it
    // starts from 0 points instead of inheriting the 900.
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 2); // the win screen moves on
    EXPECT_EQ(exits, 1);
}

TEST_F(UnlockChoicesTest, AFailedAdvertisementSaysSoUntilThePlayerTriesAgain) {
    bool watched = false;
    RewardedAds::Install([&](const std::string&, std::function<void(bool)> onResult) { onResult(watched); });
    Show(900, 400);
    // The second argument is passed by the tests that go on to read the notice or the Lose it
    // caption.
    AddChoices(true, true);
    RunFrames(130);
    EXPECT_FALSE(notice_->GetGameObject()->ActiveSelf());
    get_->Press();
    EXPECT_TRUE(notice_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(notice_->GetText(), "No video right now \u2014 try again");
    watched = true;
    get_->Press();
    EXPECT_FALSE(notice_->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockChoicesTest, LoseItAsksOnceThenShowsTheCarThatFollows) {
    Show(900, 400);
    AddChoices(true, true);
    RunFrames(130);
    EXPECT_EQ(loseCaption_->GetText(), "LOSE IT");
    lose_->Press();
    // Only asked: nothing is given up yet.
    EXPECT_EQ(loseCaption_->GetText(), "SURE? TAP AGAIN");
    EXPECT_EQ(Info().OpeningCarId(), 2);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 900);
    EXPECT_TRUE(lose_->Interactable());
    EXPECT_TRUE(get_->GetGameObject()->ActiveSelf());

    lose_->Press();
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(tester_->OpeningCar()->CarID(), 3);
    EXPECT_EQ(text_->GetText(), "0%");
    EXPECT_FLOAT_EQ(fill_->FillAmount(), 0.f);
    EXPECT_FALSE(rays_->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockChoicesTest, GetOnTheGameOverScreenKeepsTheLevel) {
    RewardedAds::Install([](const std::string&, std::function<void(bool)> onResult) { onResult(true); });
    Show(900, 400);
    // With false in place of true the same claim leaves the level at 1, where the first test sees
    // it go to 2.
    AddChoices(false);
    RunFrames(130);
    get_->Press();
    EXPECT_EQ(Info().CurrentCarId(), 2);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(exits, 1);
}

// No service is installed here, so the press must end without a claim and leave the button ready
// for another try.
TEST_F(UnlockChoicesTest, WithoutAnAdvertisingServiceGetNeverClaims) {
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    get_->Press();
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_TRUE(get_->Interactable());
}

TEST_F(UnlockChoicesTest, LoseItGivesTheCarUpBringsTheButtonBackAndTheScreenReportsNoMore) {
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    // Without the second AddChoices argument a single press gives the car up; there is no question
    // first.
    lose_->Press();
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_FALSE(get_->Interactable());
    EXPECT_FALSE(lose_->Interactable());
    RunFrames(30);
    EXPECT_TRUE(ordinary_->ActiveSelf());
    EXPECT_FALSE(get_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(checker_->CheckCanSendData()); // Next's own report is refused
    EXPECT_EQ(exits, 0);

    // The next showing offers both choices again.
    screen_->SetActive(false);
    screen_->SetActive(true);
    // The buttons' objects are activated by hand, so what is checked is that the new showing made
    // them interactable again.
    get_->GetGameObject()->SetActive(true);
    lose_->GetGameObject()->SetActive(true);
    EXPECT_TRUE(get_->Interactable());
    EXPECT_TRUE(lose_->Interactable());
}

} // namespace
