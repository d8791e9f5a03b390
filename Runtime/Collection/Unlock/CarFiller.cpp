/*
 * Drives a partly filled picture and its percentage label. UpdateData sets both to a starting
 * share without motion; DoFill then moves them to a new share with two tweens of equal length. A
 * target of 1 or more also raises the start event before the tweens begin and, once the picture's
 * tween completes, the rays, the pulse and the end event.
 */
#include "Runtime/Collection/Unlock/CarFiller.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"

#include <cmath>
#include <string>

namespace Tarvio::Collection {

int CarFiller::RoundPercent(float fill) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(fill) * 100.0));
}

void CarFiller::ShowPercent(int percent) {
    wiring.percentageText->SetText(std::to_string(percent) + "%");
}

void CarFiller::UpdateData(std::shared_ptr<const Engine::UI::Sprite> background,
                           std::shared_ptr<const Engine::UI::Sprite> fill, float currentFill) {
    if (wiring.backgroundImage) wiring.backgroundImage->SetSprite(std::move(background));
    wiring.fillImage->SetSprite(std::move(fill));
    wiring.fillImage->SetFillAmount(currentFill);
    if (wiring.completeRaysImage) wiring.completeRaysImage->GetGameObject()->SetActive(false);
    // Rounded down, so a share of 0.996 reads 99% here, not 100%.
    ShowPercent(static_cast<int>(std::floor(currentFill * 100.f)));
}

void CarFiller::DoFill(float fillAmount) {
    const bool toFull = fillAmount >= 1.f;
    if (toFull) onStartFillTo100.Invoke();
    // Both old tweens stop before the fill is read, so a repeated call starts from what is shown
    // and no two tweens write the same image.
    fillTween_.Kill();
    textTween_.Kill();
    Engine::Weak<CarFiller> self(this);
    Engine::UI::Image* fill = wiring.fillImage;
    const float from = fill->FillAmount();
    fillTween_ = Engine::Tweens::To([fill] { return fill->FillAmount(); },
                                    [fill](float v) { fill->SetFillAmount(v); }, fillAmount, wiring.duration);
    // The rays are switched on before the event, so its listeners find them showing.
    fillTween_.OnComplete([self, toFull] {
        if (!self || !toFull) return;
        if (self->wiring.completeRaysImage) self->wiring.completeRaysImage->GetGameObject()->SetActive(true);
        Corvex::Scripts::Systems::VibrationManager::Vibrate(self->wiring.vibrationType);
        self->onEndFillTo100.Invoke();
    });
    // Counts in whole percents: 0.25 to 0.5 runs from 25 to 50 and arrives together with the
    // picture.
    const int start = RoundPercent(from), end = RoundPercent(fillAmount);
    textTween_ = Engine::Tweens::To([start] { return start; },
                                    [self](int percent) {
                                        if (self) self->ShowPercent(percent);
                                    },
                                    end, wiring.duration);
}

void CarFiller::OnDestroy() {
    fillTween_.Kill();
    textTween_.Kill();
}

} // namespace Tarvio::Collection
