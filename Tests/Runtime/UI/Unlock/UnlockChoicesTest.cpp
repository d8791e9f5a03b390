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
    RewardedAds::Install([&](const std::string& placement, std::function<void(bool)> onResult) {
        EXPECT_EQ(placement, "skin_unlock_rewarded");
        ++asked;
        onResult(watched);
    });
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    get->Press();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(get->Interactable());
    EXPECT_TRUE(lose->Interactable());
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 900);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(exits, 0);

    watched = true;
    get->Press(); // a second press tries again
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Info().CurrentCarId(), 2);
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 2); // the win screen moves on
    EXPECT_EQ(exits, 1);
}

TEST_F(UnlockChoicesTest, AFailedAdvertisementSaysSoUntilThePlayerTriesAgain) {
    bool watched = false;
    RewardedAds::Install([&](const std::string&, std::function<void(bool)> onResult) { onResult(watched); });
    Show(900, 400);
    AddChoices(true, true);
    RunFrames(130);
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
    get->Press();
    EXPECT_TRUE(notice->GetGameObject()->ActiveSelf());
    EXPECT_EQ(notice->GetText(), "No video right now \u2014 try again");
    watched = true;
    get->Press();
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockChoicesTest, LoseItAsksOnceThenShowsTheCarThatFollows) {
    Show(900, 400);
    AddChoices(true, true);
    RunFrames(130);
    EXPECT_EQ(loseCaption->GetText(), "LOSE IT");
    lose->Press();
    // Only asked: nothing is given up yet.
    EXPECT_EQ(loseCaption->GetText(), "SURE? TAP AGAIN");
    EXPECT_EQ(Info().OpeningCarId(), 2);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 900);
    EXPECT_TRUE(lose->Interactable());
    EXPECT_TRUE(get->GetGameObject()->ActiveSelf());

    lose->Press();
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(tester->OpeningCar()->CarID(), 3);
    EXPECT_EQ(text->GetText(), "0%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.f);
    EXPECT_FALSE(rays->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockChoicesTest, GetOnTheGameOverScreenKeepsTheLevel) {
    RewardedAds::Install([](const std::string&, std::function<void(bool)> onResult) { onResult(true); });
    Show(900, 400);
    AddChoices(false);
    RunFrames(130);
    get->Press();
    EXPECT_EQ(Info().CurrentCarId(), 2);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(UnlockChoicesTest, WithoutAnAdvertisingServiceGetNeverClaims) {
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    get->Press();
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_TRUE(get->Interactable());
}

TEST_F(UnlockChoicesTest, LoseItGivesTheCarUpBringsTheButtonBackAndTheScreenReportsNoMore) {
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    lose->Press();
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_FALSE(get->Interactable());
    EXPECT_FALSE(lose->Interactable());
    RunFrames(30);
    EXPECT_TRUE(ordinary->ActiveSelf());
    EXPECT_FALSE(get->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(checker->CheckCanSendData()); // Next's own report is refused
    EXPECT_EQ(exits, 0);

    // The next showing offers both choices again.
    screen->SetActive(false);
    screen->SetActive(true);
    get->GetGameObject()->SetActive(true);
    lose->GetGameObject()->SetActive(true);
    EXPECT_TRUE(get->Interactable());
    EXPECT_TRUE(lose->Interactable());
}

} // namespace
