/*
 * Picks the predicted line's colour from one gradient, either by distance or by warning level, and
 * reads the values for both from an asset. Load() checks the time settings as it reads them and
 * replaces the gradient last, and only when the asset has one.
 */
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

#include "Engine/Core/AssetReader.h"
#include "Engine/Math/Mathf.h"

#include <cmath>
#include <utility>

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(TrajectoryPredictionOutOfTrackSettingsSo);

// With the default range of 50 to 250, a distance of 100 samples the gradient at 0.4, while 20 is
// raised to 50 and samples 0.2. A longest distance of zero or less cannot be divided by, so the
// gradient's end is used.
Engine::Color TrajectoryPredictionOutOfTrackSettingsSo::GetColorByDistance(float distance) const {
    const float clamped = Engine::Mathf::Clamp(distance, minOutOfTrackPrediction, maxOutOfTrackPrediction);
    return colourGradient.Evaluate(maxOutOfTrackPrediction > 0.f ? clamped / maxOutOfTrackPrediction : 1.f);
}

// Red sits at the start of the gradient and no warning at its end; levels above 2 count as red,
// those below 1 as none.
Engine::Color TrajectoryPredictionOutOfTrackSettingsSo::WarningColour(int level) const {
    if (level >= 2) return colourGradient.Evaluate(0.f);
    return colourGradient.Evaluate(level == 1 ? orangeGradientTime : 1.f);
}

void TrajectoryPredictionOutOfTrackSettingsSo::Load(const Engine::AssetReader& reader) {
    reader.Read("minOutOfTrackPrediction", minOutOfTrackPrediction);
    reader.Read("maxOutOfTrackPrediction", maxOutOfTrackPrediction);
    reader.Read("colorLerpSpeed", colorLerpSpeed);
    for (const auto& [key, field] :
         {std::pair{"orangeLeadTime", &orangeLeadTime}, std::pair{"redLeadTime", &redLeadTime},
          std::pair{"warningHysteresis", &warningHysteresis},
          std::pair{"warningMinHoldTime", &warningMinHoldTime}}) {
        reader.Read(key, *field);
        if (!std::isfinite(*field) || *field < 0.f || *field > 10.f)
            reader.Fail(key, "must be 0 to 10 seconds");
    }
    reader.Read("orangeGradientTime", orangeGradientTime);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(orangeGradientTime >= 0.f && orangeGradientTime <= 1.f))
        reader.Fail("orangeGradientTime", "must be 0 to 1");
    // Equal times pass; a red lead time with orange left at 0 is refused.
    if (redLeadTime > orangeLeadTime) reader.Fail("redLeadTime", "must not be longer than orangeLeadTime");
    if (!reader.Has("colourGradient")) return;
    Engine::AssetReader gradient = reader.Child("colourGradient");
    std::vector<Engine::GradientColorKey> colors;
    std::vector<Engine::GradientAlphaKey> alphas;
    for (size_t i = 0; i < gradient.Count("colors"); ++i) {
        Engine::AssetReader key = gradient.Element("colors", i);
        Engine::GradientColorKey k;
        key.ReadRequired("color", k.color);
        key.Read("time", k.time);
        colors.push_back(k);
    }
    for (size_t i = 0; i < gradient.Count("alphas"); ++i) {
        Engine::AssetReader key = gradient.Element("alphas", i);
        Engine::GradientAlphaKey k;
        key.ReadRequired("alpha", k.alpha);
        key.Read("time", k.time);
        alphas.push_back(k);
    }
    colourGradient.SetKeys(std::move(colors), std::move(alphas));
}

} // namespace Tarvio::Race
