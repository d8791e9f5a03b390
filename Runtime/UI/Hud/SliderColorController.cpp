/*
 * Samples the gradient at value over maximum; a zero maximum keeps the last colour.
 */
#include "Runtime/UI/Hud/SliderColorController.h"

namespace Tarvio::UI {

void SliderColorController::Update() {
    if (wiring.slider->MaxValue() == 0.f) return;
    wiring.fillImage->SetColor(wiring.gradient.Evaluate(wiring.slider->Value() / wiring.slider->MaxValue()));
}

} // namespace Tarvio::UI
