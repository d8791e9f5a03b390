// How the gameplay scene lays out its own objects: the ground under the whole level that the
// car's blob shadow falls on, and the floating drift points label (its canvas, the dark pill
// behind it, its text and the part of the screen it may float in, clear of the HUD).
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/FramingTransposer.h"

namespace Tarvio::Race {

class GameplayLayoutSo : public Engine::Asset {
public:
    struct DriftPointsLabel {
        // Over the race, under the screens.
        int canvasSortingOrder = -10;
        Engine::Vector2 backingSize{240.f, 64.f};
        Engine::Color backingColor{0.07f, 0.09f, 0.16f, 0.93f};
        int backingCornerRadius = 32;
        Engine::ScreenZone screenZone{0.14f, 0.08f, 0.86f, 0.74f};
        Engine::Vector2 textSize{360.f, 80.f};
        float fontSize = 46.f;
        Engine::Color textColor{1.f, 0.84f, 0.16f, 1.f};
    };

    Engine::Vector3 shadowGroundSize{6000.f, 1.f, 6000.f};
    Engine::Vector3 shadowGroundCenter{0.f, -0.5f, 0.f};
    DriftPointsLabel driftPointsLabel;

    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Race
