// The predicted line's colour by how far ahead the path leaves the road: a gradient over
// 0..1 sampled at the clamped distance divided by the longest distance.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Gradient.h"

namespace Tarvio::Race {

class TrajectoryPredictionOutOfTrackSettingsSo : public Engine::Asset {
public:
    Engine::Color GetColorByDistance(float distance) const;
    const Engine::Gradient& ColourGradient() const { return colourGradient; }
    float ColorLerpSpeed() const { return colorLerpSpeed; }

    // "colourGradient": {"colors": [{"color": "#RRGGBB", "time": 0}], "alphas": [{"alpha": 1, "time": 0}]}
    void Load(const Engine::AssetReader& reader) override;

    // The warning by time rather than distance: the seconds the car, at its speed, needs to reach
    // where the line leaves the road. Orange from `orangeLeadTime`, red from `redLeadTime`; a
    // warning eases off only once the time is `warningHysteresis` past its threshold and it has
    // shown for `warningMinHoldTime`. Without an orange lead time the gradient by distance colours
    // the line as before.
    bool WarnsByTime() const { return orangeLeadTime > 0.f; }
    // The gradient's colour of each warning: none, orange, red.
    Engine::Color WarningColour(int level) const;

    Engine::Gradient colourGradient;
    float minOutOfTrackPrediction = 50.f;
    float maxOutOfTrackPrediction = 250.f;
    float colorLerpSpeed = 1.f;
    float orangeLeadTime = 0.f;
    float redLeadTime = 0.f;
    float warningHysteresis = 0.f;
    float warningMinHoldTime = 0.f;
    // Where on the gradient (0..1) the orange warning's colour is taken.
    float orangeGradientTime = 0.56f;
};

} // namespace Tarvio::Race
