// Scene-wide look: the sky gradient behind everything, the soft two-tone ambient light, distance
// fog that fades far geometry into the sky, and the sun used when the scene has no Light.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

struct RenderSettings {
    Color skyTop{0.30f, 0.56f, 0.92f, 1.f};
    Color skyHorizon{0.80f, 0.90f, 0.98f, 1.f};
    Color skyBelow{0.72f, 0.84f, 0.90f, 1.f};
    Color ambientSky{0.46f, 0.5f, 0.6f, 1.f};
    Color ambientGround{0.3f, 0.29f, 0.27f, 1.f};
    bool fog = true;
    float fogStart = 60.f;
    float fogEnd = 260.f;
    Vector3 defaultSunDirection{-0.35f, -0.8f, 0.5f};
    Color defaultSunColor{0.92f, 0.88f, 0.8f, 1.f};

    // The settings in use; scenes change fields on it directly.
    static RenderSettings& Current();
    static void Reset() { Current() = RenderSettings{}; }
};

} // namespace Engine
