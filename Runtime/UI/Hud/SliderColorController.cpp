#include "Runtime/UI/Hud/SliderColorController.h"

namespace Tarvio::UI {

void SliderColorController::Update() {
    if (!slider || !fillImage || slider->MaxValue() == 0.f) return;
    fillImage->SetColor(gradient.Evaluate(slider->Value() / slider->MaxValue()));
}

} // namespace Tarvio::UI
