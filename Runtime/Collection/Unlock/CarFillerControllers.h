// What drives the unlock bar on a result screen: the tester loads the car being earned and fills
// the bar from the stored progress to the progress with this level's points, 0.2 s of real time
// after the screen shows; the toggler swaps the screen's elements when the bar reaches 100 %.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/BaseValueChannel.h"

#include <memory>
#include <optional>

namespace Tarvio::Collection {

class CarCustomizationCell;
class CarFiller;
class TweensPlayer;

class CarFillerTemporaryTester : public Engine::Component {
public:
    struct Wiring {
        CarFiller* carFiller = nullptr;
        // Shows the car's name, when set.
        Engine::Optional<Engine::UI::Text*> carNameText = nullptr;
        // Asked for the points of the level just played: the race's drift points request, which
        // replies at once.
        SOArchitecture::BaseValueChannel<Engine::Delegate<void(int)>>* levelPointsChannel = nullptr;
    };
    Wiring wiring;

    void OnEnable() override;
    // The car being earned now as it stands, without a fill: after the bar was resolved, the car
    // that follows at its own progress.
    void ShowOpeningCar();
    const CarCustomizationCell* OpeningCar() const { return openingCarCustomizationInfo_; }

private:
    // Loads the car being earned and shows its stored progress; the stored share, or none.
    std::optional<float> Load();
    void OnLevelPoints(int points) { levelPoints_ = points; }

    const CarCustomizationCell* openingCarCustomizationInfo_ = nullptr;
    int levelPoints_ = 0;
    std::shared_ptr<const Engine::UI::Sprite> backFillImage_;
    std::shared_ptr<const Engine::UI::Sprite> fillImage_;
};

class CarFillerElementsToggler : public Engine::Component {
public:
    struct Wiring {
        CarFiller* carFiller = nullptr;
        TweensPlayer* tweensPlayer = nullptr;
        bool changeOnStartFill = false;
        bool changeOnEndFill = true;
        bool hideElements = true;
    };
    Wiring wiring;

    void Awake() override;

private:
    void OnStartFill();
    void OnEndFill();
    void Change();
};

} // namespace Tarvio::Collection
