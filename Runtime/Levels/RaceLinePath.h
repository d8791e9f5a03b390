// The level's race line: one closed spline along the road that the drifting car is pulled along
// lap after lap. Past its end the car continues from its start, so it continues into itself.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Levels/IRacePath.h"

namespace Tarvio::Levels {

class RaceLinePath : public Engine::Component, public IRacePath {
public:
    static constexpr int PlayTimeSampleRate = 10;
    // Cars start this share of the lap past the start of the line, and a respawn never puts
    // them back further than that.
    static constexpr float StartPercent = 0.01f;

    void SetSpline(Engine::TrackSpline* spline);

    IRacePath* SplineEndReached() override { return this; }
    Engine::TrackSpline* GetSpline() override { return spline_.Get(); }

    // Races at PlayTimeSampleRate, rebuilt at once.
    void Awake() override;

private:
    Engine::Weak<Engine::TrackSpline> spline_;
};

} // namespace Tarvio::Levels
