// The unlock bar on a result screen: the fill from the stored progress to the progress with the
// level's points, the completion with its events, rays and pulse, the element swap, and the
// Get and Lose it choices with a failing and a watched advertisement.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Collection/Unlock/CarFillerControllers.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/UI/Unlock/UnlockButtons.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio::Collection;
using Corvex::Scripts::Systems::SaveManager;

namespace {

class UnlockBarTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto haptics = std::make_unique<Engine::Services::RecordingHaptics>();
        played = haptics.get();
        Engine::Services::Haptics::SetBackend(std::move(haptics));
        container = Engine::AssetDatabase::Create<CarCustomizationContainer>("cars");
        for (int id : {1, 2, 3}) {
            auto* cell = Engine::AssetDatabase::Create<CarCustomizationCell>("car " + std::to_string(id));
            cell->carID = id;
            cell->driftPointsCost = 1000;
            container->cells.push_back(cell);
        }
        channel = Engine::AssetDatabase::Create<Channels::OpenCarCustomizationChannelSo>("open car");
        exitWin = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("exit win");
        exitGameOver =
            Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("exit game over");
        exitWin->Register(SOArchitecture::BaseChannelSO::Handler::Bind(this, [this] { ++exits; }));
        exitGameOver->Register(SOArchitecture::BaseChannelSO::Handler::Bind(&exits, [this] { ++exits; }));
        // Stands in for the race's drift points, which answer the request at once.
        points = Engine::AssetDatabase::Create<Tarvio::Race::Channels::SendDriftPointsChannelSo>("points");
        points->Register(Engine::Delegate<void(Engine::Delegate<void(int)>)>::Bind(
            &levelPoints, [this](Engine::Delegate<void(int)> reply) { reply(levelPoints); }));
    }
    void TearDown() override {
        Engine::Services::Haptics::SetBackend(nullptr);
        EngineFixture::TearDown();
    }

    // The progression with `stored` points towards car 2, and a screen whose bar adds `level`.
    void Show(int stored, int level) {
        SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationPoints, stored);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Cars")->AddComponent<PlayerCarCustomizationController>()->wiring = {
            .carCustomizationContainer = container, .openCarCustomizationChannel = channel};
        screen = Engine::GameObject::Create("Screen");
        fill = Engine::GameObject::Create("Fill", screen->GetTransform())->AddComponent<Engine::UI::Image>();
        text =
            Engine::GameObject::Create("Percent", screen->GetTransform())->AddComponent<Engine::UI::Text>();
        rays = Engine::GameObject::Create("Rays", screen->GetTransform())->AddComponent<Engine::UI::Image>();
        filler = screen->AddComponent<CarFiller>();
        filler->wiring = {.fillImage = fill, .percentageText = text, .completeRaysImage = rays};
        filler->onStartFillTo100.Add(Engine::Delegate<void()>::Bind(&starts, [this] { ++starts; }));
        filler->onEndFillTo100.Add(Engine::Delegate<void()>::Bind(&ends, [this] { ++ends; }));
        tester = screen->AddComponent<CarFillerTemporaryTester>();
        tester->wiring.carFiller = filler;
        levelPoints = level;
        tester->wiring.levelPointsChannel = points;
    }
    // The ordinary button and the two choices, swapped when the bar completes; with `texts`, Lose
    // it's caption (which asks for confirmation), the card's refresh and the failure notice too.
    void AddChoices(bool winScreen, bool texts = false) {
        Engine::ConstructionScope scope;
        ordinary = Engine::GameObject::Create("Next", screen->GetTransform());
        get = Engine::GameObject::Create("Get", screen->GetTransform())
                  ->AddComponent<Tarvio::UI::Buttons::Button>();
        lose = Engine::GameObject::Create("Lose It", screen->GetTransform())
                   ->AddComponent<Tarvio::UI::Buttons::Button>();
        auto* ordinaryGroup = screen->AddComponent<TweensPlayer>();
        ordinaryGroup->AddElement(ordinary);
        auto* choices = screen->AddComponent<TweensPlayer>();
        choices->wiring.shownOnEnable = false;
        choices->AddElement(get->GetGameObject());
        choices->AddElement(lose->GetGameObject());
        for (auto [group, hide] : {std::pair{ordinaryGroup, true}, std::pair{choices, false}}) {
            auto* toggler = screen->AddComponent<CarFillerElementsToggler>();
            toggler->wiring.carFiller = filler;
            toggler->wiring.tweensPlayer = group;
            toggler->wiring.hideElements = hide;
        }
        checker = screen->AddComponent<SendAddCarCustomizationChecker>();
        loseCaption =
            Engine::GameObject::Create("Caption", lose->GetTransform())->AddComponent<Engine::UI::Text>();
        notice =
            Engine::GameObject::Create("Notice", screen->GetTransform())->AddComponent<Engine::UI::Text>();
        get->GetGameObject()->AddComponent<GetButton>()->wiring = {
            .getButton = get,
            .looseItButton = lose,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker,
            .openCarCustomizationChannel = channel,
            .exitWinChannel = winScreen ? exitWin : nullptr,
            .exitGameOverChannel = winScreen ? nullptr : exitGameOver,
            .failureNotice = texts ? notice : nullptr};
        lose->GetGameObject()->AddComponent<LooseItButton>()->wiring = {
            .looseItButton = lose,
            .getButton = get,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker,
            .openCarCustomizationChannel = channel,
            .caption = texts ? loseCaption : nullptr,
            .carFillerTester = texts ? tester : nullptr};
    }
    static CarCustomizationInformation Info() {
        return PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    }

    CarCustomizationContainer* container = nullptr;
    Channels::OpenCarCustomizationChannelSo* channel = nullptr;
    Tarvio::Race::Channels::SendDriftPointsChannelSo* points = nullptr;
    int levelPoints = 0;
    SOArchitecture::Channels::VoidChannelSO* exitWin = nullptr;
    SOArchitecture::Channels::VoidChannelSO* exitGameOver = nullptr;
    Engine::Services::RecordingHaptics* played = nullptr;
    Engine::GameObject* screen = nullptr;
    Engine::UI::Image* fill = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::UI::Image* rays = nullptr;
    CarFiller* filler = nullptr;
    CarFillerTemporaryTester* tester = nullptr;
    Engine::UI::Text* loseCaption = nullptr;
    Engine::UI::Text* notice = nullptr;
    Engine::GameObject* ordinary = nullptr;
    Tarvio::UI::Buttons::Button* get = nullptr;
    Tarvio::UI::Buttons::Button* lose = nullptr;
    SendAddCarCustomizationChecker* checker = nullptr;
    int starts = 0, ends = 0, exits = 0;
};

TEST_F(UnlockBarTest, SixtyPercentFillsToNinetyWithoutCompleting) {
    Show(600, 300);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    EXPECT_EQ(text->GetText(), "60%");
    RunFrames(6); // 0.1 s: the fill waits 0.2 s of real time
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    RunFrames(90);
    EXPECT_NEAR(fill->FillAmount(), 0.9f, 1e-5f);
    EXPECT_EQ(text->GetText(), "90%");
    EXPECT_EQ(starts + ends, 0);
    EXPECT_FALSE(rays->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(played->played.empty());
}

TEST_F(UnlockBarTest, EightyPercentPlusFiftyCompletesWithBothEventsTheRaysAndThePulse) {
    Show(800, 500);
    AddChoices(true);
    EXPECT_FALSE(get->GetGameObject()->ActiveSelf());
    RunFrames(13);
    EXPECT_EQ(starts, 1); // as the fill towards 100 % starts
    EXPECT_EQ(ends, 0);
    RunFrames(90);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
    EXPECT_EQ(text->GetText(), "100%");
    EXPECT_TRUE(rays->GetGameObject()->ActiveSelf());
    ASSERT_EQ(played->played.size(), 1u);
    EXPECT_EQ(played->played[0].pattern, Engine::Services::HapticPattern::Success);
    RunFrames(30); // the swap animations
    EXPECT_FALSE(ordinary->ActiveSelf());
    EXPECT_TRUE(get->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lose->GetGameObject()->ActiveSelf());
}

TEST_F(UnlockBarTest, NoPulseWhileVibrationIsSwitchedOff) {
    Corvex::Scripts::Systems::VibrationManager::SetCanVibrate(false);
    Show(800, 500);
    RunFrames(100);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(played->played.empty());
}

TEST_F(UnlockBarTest, StoredPointsAboveTheCostShowTheUncappedPercentThenCountTo100) {
    Show(1300, 0);
    EXPECT_EQ(text->GetText(), "130%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
    RunFrames(100);
    EXPECT_EQ(text->GetText(), "100%");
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

TEST_F(UnlockBarTest, AFailedAdvertisementLetsThePlayerChooseAgainAndChangesNothing) {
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

TEST_F(UnlockBarTest, AFailedAdvertisementSaysSoUntilThePlayerTriesAgain) {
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

TEST_F(UnlockBarTest, LoseItAsksOnceThenShowsTheCarThatFollows) {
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

TEST_F(UnlockBarTest, GetOnTheGameOverScreenKeepsTheLevel) {
    RewardedAds::Install([](const std::string&, std::function<void(bool)> onResult) { onResult(true); });
    Show(900, 400);
    AddChoices(false);
    RunFrames(130);
    get->Press();
    EXPECT_EQ(Info().CurrentCarId(), 2);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(UnlockBarTest, WithoutAnAdvertisingServiceGetNeverClaims) {
    Show(900, 400);
    AddChoices(true);
    RunFrames(130);
    get->Press();
    EXPECT_EQ(Info().CurrentCarId(), 1);
    EXPECT_TRUE(get->Interactable());
}

TEST_F(UnlockBarTest, LoseItGivesTheCarUpBringsTheButtonBackAndTheScreenReportsNoMore) {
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
