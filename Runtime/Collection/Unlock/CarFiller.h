// The unlock bar on the result screens: the car being earned, its picture filled up from the
// progress before the level to the progress with it, with a counting percentage. Reaching 100 %
// shows the completion rays, plays the success pulse and tells the screen to offer the car.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Services/Haptics.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <memory>

namespace Tarvio::Collection {

class CarFiller : public Engine::Component {
public:
    struct Wiring {
        Engine::UI::Image* fillImage = nullptr;
        Engine::UI::Text* percentageText = nullptr;
        Engine::Optional<Engine::UI::Image*> completeRaysImage = nullptr;
        Engine::Optional<Engine::UI::Image*> backgroundImage = nullptr;
        float duration = 1.f;
        Engine::Services::HapticPattern vibrationType = Engine::Services::HapticPattern::Success;
    } wiring;

    Engine::Event<> onStartFillTo100;
    Engine::Event<> onEndFillTo100;

    void UpdateData(std::shared_ptr<const Engine::UI::Sprite> background,
                    std::shared_ptr<const Engine::UI::Sprite> fill, float currentFill);
    void DoFill(float fillAmount);
    void OnDestroy() override;

    // Whole percent, halves to the even neighbour (0.625 -> 62, 0.375 -> 38).
    static int RoundPercent(float fill);

private:
    void ShowPercent(int percent);

    Engine::Tween fillTween_;
    Engine::Tween textTween_;
};

} // namespace Tarvio::Collection
