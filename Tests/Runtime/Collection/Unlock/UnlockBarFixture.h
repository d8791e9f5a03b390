// A result screen's unlock bar, and its Get and Lose it choices: car 2 is being earned at a cost
// of 1000 points, the stored progress and the level's points are given, and the race's drift
// points request is answered by the fixture.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Collection/Unlock/CarFillerControllers.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/UI/Unlock/UnlockButtons.h"
#include "Tests/Support/EngineFixture.h"

namespace Testing {

// Assembles a result screen from real components and feeds it chosen points. SetUp makes the cars,
// channels and a recording haptics backend; Show saves the stored points and builds the
// progression, the bar and the tester that asks for the level's points; AddChoices hangs the
// buttons on that screen, so it must follow Show. Points reach the filler from the save and from
// the channel, and its start and end events raise counters, while the togglers tied to the same
// filler swap the button groups. Tests read the outcome from the widgets, the counters and the
// recorded pulses.
class UnlockBarFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto haptics = std::make_unique<Engine::Services::RecordingHaptics>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The haptics service owns the object from then on.
        played_ = haptics.get();
        Engine::Services::Haptics::SetBackend(std::move(haptics));
        container_ = Engine::AssetDatabase::Create<Tarvio::Collection::CarCustomizationContainer>("cars");
        for (int id : {1, 2, 3}) {
            auto* cell = Engine::AssetDatabase::Create<Tarvio::Collection::CarCustomizationCell>(
                "car " + std::to_string(id));
            cell->carID = id;
            // With a cost of 1000, ten points are one percent: 600 stored points show as 60%, and
            // 1300 as 130%.
            cell->driftPointsCost = 1000;
            container_->cells.push_back(cell);
        }
        channel_ = Engine::AssetDatabase::Create<Tarvio::Collection::Channels::OpenCarCustomizationChannelSo>(
            "open car");
        exitWin_ = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("exit win");
        exitGameOver_ =
            Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("exit game over");
        // Both exit channels raise the same counter, so exits tells that the screen was left but
        // not through which channel.
        exitWin_->Register(SOArchitecture::BaseChannelSO::Handler::Bind(this, [this] { ++exits; }));
        exitGameOver_->Register(SOArchitecture::BaseChannelSO::Handler::Bind(&exits, [this] { ++exits; }));
        // Stands in for the race's drift points, which answer the request at once.
        points_ = Engine::AssetDatabase::Create<Tarvio::Race::Channels::SendDriftPointsChannelSo>("points");
        // The request carries a reply delegate, which is called before the request returns.
        // levelPoints_ is read through the captured this at that moment, so the value Show sets
        // later is the one sent, not the 0 it holds here.
        points_->Register(Engine::Delegate<void(Engine::Delegate<void(int)>)>::Bind(
            &levelPoints_, [this](Engine::Delegate<void(int)> reply) { reply(levelPoints_); }));
    }
    void TearDown() override {
        // Takes the recording backend out before the base fixture shuts down. played_ must not be
        // read after this point.
        Engine::Services::Haptics::SetBackend(nullptr);
        EngineFixture::TearDown();
    }

    // The progression with `stored` points towards car 2, and a screen whose bar adds `level`.
    void Show(int stored, int level) {
        // Saved before the controller is created, so the progression starts from these points and
        // not from those of an earlier call.
        Corvex::Scripts::Systems::SaveManager::Save<int>(
            Tarvio::Collection::SaveKeys::OpeningCarCustomizationPoints, stored);
        // The scope stays open until the method returns, so the wiring, the listeners and the
        // level's points are all set before it closes. Something set after it could miss the start
        // of the bar.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Cars")
            ->AddComponent<Tarvio::Collection::PlayerCarCustomizationController>()
            ->wiring = {.carCustomizationContainer = container_, .openCarCustomizationChannel = channel_};
        screen_ = Engine::GameObject::Create("Screen");
        fill_ =
            Engine::GameObject::Create("Fill", screen_->GetTransform())->AddComponent<Engine::UI::Image>();
        text_ =
            Engine::GameObject::Create("Percent", screen_->GetTransform())->AddComponent<Engine::UI::Text>();
        rays_ =
            Engine::GameObject::Create("Rays", screen_->GetTransform())->AddComponent<Engine::UI::Image>();
        filler_ = screen_->AddComponent<Tarvio::Collection::CarFiller>();
        filler_->wiring = {.fillImage = fill_, .percentageText = text_, .completeRaysImage = rays_};
        // The two events are counted apart so a test can see their order: with 800 stored and 500
        // more, starts_ is 1 while ends is still 0. With 600 and 300 the bar stops at 90% and both
        // stay 0.
        filler_->onStartFillTo100.Add(Engine::Delegate<void()>::Bind(&starts_, [this] { ++starts_; }));
        filler_->onEndFillTo100.Add(Engine::Delegate<void()>::Bind(&ends, [this] { ++ends; }));
        tester_ = screen_->AddComponent<Tarvio::Collection::CarFillerTemporaryTester>();
        tester_->wiring.carFiller = filler_;
        levelPoints_ = level;
        tester_->wiring.levelPointsChannel = points_;
    }
    // The ordinary button and the two choices, swapped when the bar completes; with `texts`, Lose
    // it's caption (which asks for confirmation), the card's refresh and the failure notice too.
    void AddChoices(bool winScreen, bool texts = false) {
        Engine::ConstructionScope scope;
        ordinary_ = Engine::GameObject::Create("Next", screen_->GetTransform());
        get_ = Engine::GameObject::Create("Get", screen_->GetTransform())
                   ->AddComponent<Tarvio::UI::Buttons::Button>();
        lose_ = Engine::GameObject::Create("Lose It", screen_->GetTransform())
                    ->AddComponent<Tarvio::UI::Buttons::Button>();
        auto* ordinaryGroup = screen_->AddComponent<Tarvio::Collection::TweensPlayer>();
        ordinaryGroup->AddElement(ordinary_);
        auto* choices = screen_->AddComponent<Tarvio::Collection::TweensPlayer>();
        // The choices begin hidden, unlike the ordinary group, which keeps the default. Get is
        // therefore inactive until the bar completes.
        choices->wiring.shownOnEnable = false;
        choices->AddElement(get_->GetGameObject());
        choices->AddElement(lose_->GetGameObject());
        // One toggler for each group, both listening to the same filler. The flag becomes
        // hideElements, so a single completion hides the ordinary button and shows the two
        // choices.
        for (auto [group, hide] : {std::pair{ordinaryGroup, true}, std::pair{choices, false}}) {
            auto* toggler = screen_->AddComponent<Tarvio::Collection::CarFillerElementsToggler>();
            toggler->wiring.carFiller = filler_;
            toggler->wiring.tweensPlayer = group;
            toggler->wiring.hideElements = hide;
        }
        // Get and Lose it receive this same checker, so what one button records there is visible
        // to the other.
        checker_ = screen_->AddComponent<Tarvio::Collection::SendAddCarCustomizationChecker>();
        loseCaption_ =
            Engine::GameObject::Create("Caption", lose_->GetTransform())->AddComponent<Engine::UI::Text>();
        notice_ =
            Engine::GameObject::Create("Notice", screen_->GetTransform())->AddComponent<Engine::UI::Text>();
        // The groups are wired the opposite way to the togglers: taking a choice hides the choices
        // and brings the ordinary button back. One exit channel is set and the other is null; with
        // winScreen true, Get has the win channel and no game-over channel.
        get_->GetGameObject()->AddComponent<Tarvio::Collection::GetButton>()->wiring = {
            .getButton = get_,
            .looseItButton = lose_,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker_,
            .openCarCustomizationChannel = channel_,
            .exitWinChannel = winScreen ? exitWin_ : nullptr,
            .exitGameOverChannel = winScreen ? nullptr : exitGameOver_,
            .failureNotice = texts ? notice_ : nullptr};
        // Has the same groups and checker as Get but no exit channel. Without texts, both caption
        // and tester stay null, which gives the plain variant of the button with no confirmation
        // caption and no card to refresh.
        lose_->GetGameObject()->AddComponent<Tarvio::Collection::LooseItButton>()->wiring = {
            .looseItButton = lose_,
            .getButton = get_,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker_,
            .openCarCustomizationChannel = channel_,
            .caption = texts ? loseCaption_ : nullptr,
            .carFillerTester = texts ? tester_ : nullptr};
    }
    // Asks the controller through its static method, not through a fixture member, so Show must
    // have run for the answer to describe these cars.
    static Tarvio::Collection::CarCustomizationInformation Info() {
        return Tarvio::Collection::PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    }

    Tarvio::Collection::CarCustomizationContainer* container_ = nullptr;
    Tarvio::Collection::Channels::OpenCarCustomizationChannelSo* channel_ = nullptr;
    Tarvio::Race::Channels::SendDriftPointsChannelSo* points_ = nullptr;
    // Read anew at each request; changing it affects the next reply, not one already given.
    int levelPoints_ = 0;
    SOArchitecture::Channels::VoidChannelSO* exitWin_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* exitGameOver_ = nullptr;
    // Borrowed from the haptics service, which owns it; valid from SetUp until TearDown replaces
    // the backend.
    Engine::Services::RecordingHaptics* played_ = nullptr;
    Engine::GameObject* screen_ = nullptr;
    Engine::UI::Image* fill_ = nullptr;
    Engine::UI::Text* text_ = nullptr;
    Engine::UI::Image* rays_ = nullptr;
    Tarvio::Collection::CarFiller* filler_ = nullptr;
    Tarvio::Collection::CarFillerTemporaryTester* tester_ = nullptr;
    Engine::UI::Text* loseCaption_ = nullptr;
    Engine::UI::Text* notice_ = nullptr;
    Engine::GameObject* ordinary_ = nullptr;
    Tarvio::UI::Buttons::Button* get_ = nullptr;
    Tarvio::UI::Buttons::Button* lose_ = nullptr;
    Tarvio::Collection::SendAddCarCustomizationChecker* checker_ = nullptr;
    // The addresses of these counters also serve as the first argument of Bind for some of the
    // handlers above.
    int starts_ = 0, ends = 0, exits = 0;
};

} // namespace Testing
