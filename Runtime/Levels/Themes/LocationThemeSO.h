// The look of a location: the ground's two tones, the road's tint, the colours trees and rocks
// take, and the sky, ambient light, sun and fog. Level files name their theme; seeded levels past
// the authored list take one by their number.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvio::Levels {

class LocationThemeSO : public Engine::Asset {
public:
    // The resource folder of the themes, and the themes seeded levels go through in turn.
    static constexpr const char* Folder = "Themes/";
    static const std::vector<std::string>& SeededOrder();

    Engine::Color groundLight{0.49f, 0.77f, 0.42f, 1.f};
    Engine::Color groundDark{0.45f, 0.73f, 0.38f, 1.f};
    Engine::Color roadTint = Engine::Color::White();
    // Leaves and needles take this colour (at their own brightness); none keeps the models' own.
    std::optional<Engine::Color> foliage;
    // Multiplies the grey of rocks.
    Engine::Color rockTint = Engine::Color::White();
    Engine::Color skyTop{0.30f, 0.56f, 0.92f, 1.f};
    Engine::Color skyHorizon{0.80f, 0.90f, 0.98f, 1.f};
    Engine::Color skyBelow{0.72f, 0.84f, 0.90f, 1.f};
    Engine::Color ambientSky{0.46f, 0.5f, 0.6f, 1.f};
    Engine::Color ambientGround{0.3f, 0.29f, 0.27f, 1.f};
    Engine::Color sunColor{0.92f, 0.88f, 0.8f, 1.f};
    float fogStart = 60.f;
    float fogEnd = 260.f;

    // Whether props look different in this theme at all.
    bool PaintsProps() const { return foliage || rockTint != Engine::Color::White(); }
    // A vertex colour of a prop model as a theme with these colours paints it.
    static Engine::Color PaintProp(Engine::Color original, const std::optional<Engine::Color>& foliage,
                                   Engine::Color rockTint);

    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Levels
