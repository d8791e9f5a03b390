// Draws a spline (the race line) as a line through its cached samples, in one colour.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Color.h"

namespace Engine {
class LineRenderer;
class TrackSpline;
} // namespace Engine

namespace Tarvio::Levels {

class RacePathDrawer : public Engine::Component {
public:
    void Setup(Engine::TrackSpline* spline, Engine::LineRenderer* line, Engine::Color color);

    void Start() override;

private:
    Engine::Weak<Engine::TrackSpline> splineToDraw_;
    Engine::Weak<Engine::LineRenderer> lineRenderer_;
    Engine::Color drawColor_ = Engine::Color::White();
};

} // namespace Tarvio::Levels
