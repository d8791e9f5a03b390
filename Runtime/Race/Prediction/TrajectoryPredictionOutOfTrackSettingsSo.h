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

    Engine::Gradient colourGradient;
    float minOutOfTrackPrediction = 50.f;
    float maxOutOfTrackPrediction = 250.f;
    float colorLerpSpeed = 1.f;
};

} // namespace Tarvio::Race
