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

class UnlockBarFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto haptics = std::make_unique<Engine::Services::RecordingHaptics>();
        played = haptics.get();
        Engine::Services::Haptics::SetBackend(std::move(haptics));
        container = Engine::AssetDatabase::Create<Tarvio::Collection::CarCustomizationContainer>("cars");
        for (int id : {1, 2, 3}) {
            auto* cell = Engine::AssetDatabase::Create<Tarvio::Collection::CarCustomizationCell>(
                "car " + std::to_string(id));
            cell->carID = id;
            cell->driftPointsCost = 1000;
            container->cells.push_back(cell);
        }
        channel = Engine::AssetDatabase::Create<Tarvio::Collection::Channels::OpenCarCustomizationChannelSo>(
            "open car");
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
        Corvex::Scripts::Systems::SaveManager::Save<int>(
            Tarvio::Collection::SaveKeys::OpeningCarCustomizationPoints, stored);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Cars")
            ->AddComponent<Tarvio::Collection::PlayerCarCustomizationController>()
            ->wiring = {.carCustomizationContainer = container, .openCarCustomizationChannel = channel};
        screen = Engine::GameObject::Create("Screen");
        fill = Engine::GameObject::Create("Fill", screen->GetTransform())->AddComponent<Engine::UI::Image>();
        text =
            Engine::GameObject::Create("Percent", screen->GetTransform())->AddComponent<Engine::UI::Text>();
        rays = Engine::GameObject::Create("Rays", screen->GetTransform())->AddComponent<Engine::UI::Image>();
        filler = screen->AddComponent<Tarvio::Collection::CarFiller>();
        filler->wiring = {.fillImage = fill, .percentageText = text, .completeRaysImage = rays};
        filler->onStartFillTo100.Add(Engine::Delegate<void()>::Bind(&starts, [this] { ++starts; }));
        filler->onEndFillTo100.Add(Engine::Delegate<void()>::Bind(&ends, [this] { ++ends; }));
        tester = screen->AddComponent<Tarvio::Collection::CarFillerTemporaryTester>();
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
        auto* ordinaryGroup = screen->AddComponent<Tarvio::Collection::TweensPlayer>();
        ordinaryGroup->AddElement(ordinary);
        auto* choices = screen->AddComponent<Tarvio::Collection::TweensPlayer>();
        choices->wiring.shownOnEnable = false;
        choices->AddElement(get->GetGameObject());
        choices->AddElement(lose->GetGameObject());
        for (auto [group, hide] : {std::pair{ordinaryGroup, true}, std::pair{choices, false}}) {
            auto* toggler = screen->AddComponent<Tarvio::Collection::CarFillerElementsToggler>();
            toggler->wiring.carFiller = filler;
            toggler->wiring.tweensPlayer = group;
            toggler->wiring.hideElements = hide;
        }
        checker = screen->AddComponent<Tarvio::Collection::SendAddCarCustomizationChecker>();
        loseCaption =
            Engine::GameObject::Create("Caption", lose->GetTransform())->AddComponent<Engine::UI::Text>();
        notice =
            Engine::GameObject::Create("Notice", screen->GetTransform())->AddComponent<Engine::UI::Text>();
        get->GetGameObject()->AddComponent<Tarvio::Collection::GetButton>()->wiring = {
            .getButton = get,
            .looseItButton = lose,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker,
            .openCarCustomizationChannel = channel,
            .exitWinChannel = winScreen ? exitWin : nullptr,
            .exitGameOverChannel = winScreen ? nullptr : exitGameOver,
            .failureNotice = texts ? notice : nullptr};
        lose->GetGameObject()->AddComponent<Tarvio::Collection::LooseItButton>()->wiring = {
            .looseItButton = lose,
            .getButton = get,
            .tweenPlayersToHide = {choices},
            .tweenPlayersToShow = {ordinaryGroup},
            .sendAddCarCustomizationChecker = checker,
            .openCarCustomizationChannel = channel,
            .caption = texts ? loseCaption : nullptr,
            .carFillerTester = texts ? tester : nullptr};
    }
    static Tarvio::Collection::CarCustomizationInformation Info() {
        return Tarvio::Collection::PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    }

    Tarvio::Collection::CarCustomizationContainer* container = nullptr;
    Tarvio::Collection::Channels::OpenCarCustomizationChannelSo* channel = nullptr;
    Tarvio::Race::Channels::SendDriftPointsChannelSo* points = nullptr;
    int levelPoints = 0;
    SOArchitecture::Channels::VoidChannelSO* exitWin = nullptr;
    SOArchitecture::Channels::VoidChannelSO* exitGameOver = nullptr;
    Engine::Services::RecordingHaptics* played = nullptr;
    Engine::GameObject* screen = nullptr;
    Engine::UI::Image* fill = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::UI::Image* rays = nullptr;
    Tarvio::Collection::CarFiller* filler = nullptr;
    Tarvio::Collection::CarFillerTemporaryTester* tester = nullptr;
    Engine::UI::Text* loseCaption = nullptr;
    Engine::UI::Text* notice = nullptr;
    Engine::GameObject* ordinary = nullptr;
    Tarvio::UI::Buttons::Button* get = nullptr;
    Tarvio::UI::Buttons::Button* lose = nullptr;
    Tarvio::Collection::SendAddCarCustomizationChecker* checker = nullptr;
    int starts = 0, ends = 0, exits = 0;
};

} // namespace Testing
