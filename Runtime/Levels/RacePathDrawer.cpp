// Race line drawing: one line point per cached sample.
#include "Runtime/Levels/RacePathDrawer.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Spline/TrackSpline.h"

#include <vector>

namespace Tarvio::Levels {

void RacePathDrawer::Setup(Engine::TrackSpline* spline, Engine::LineRenderer* line, Engine::Color color) {
    splineToDraw_ = spline;
    lineRenderer_ = line;
    drawColor_ = color;
}

// Setup has to come first: with either reference unset or gone, nothing is drawn. The positions
// are read once here, so this class does not follow a later rebuild of the spline.
void RacePathDrawer::Start() {
    auto* spline = splineToDraw_.Get();
    auto* line = lineRenderer_.Get();
    if (!spline || !line) return;
    line->GetMaterial().color = drawColor_;
    const auto& samples = spline->Samples();
    std::vector<Engine::Vector3> points;
    // One point per sample, so the final size is known up front.
    points.reserve(samples.size());
    for (const auto& sample : samples)
        points.push_back(sample.position);
    line->SetPositions(points);
}

} // namespace Tarvio::Levels
