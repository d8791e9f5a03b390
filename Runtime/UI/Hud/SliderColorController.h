// Colours a slider's fill from a gradient by how full it is, every frame.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Gradient.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"

namespace Tarvio::UI {

class SliderColorController : public Engine::Component {
public:
    void Update() override;

    struct Wiring {
        Engine::Gradient gradient;
        Engine::UI::Slider* slider = nullptr;
        Engine::UI::Image* fillImage = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
