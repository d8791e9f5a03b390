// Channels and spline subscription of the spline mesh generator (the bending is in
// SplineMeshBuild.cpp).
#include "Engine/Spline/SplineMeshGenerator.h"

#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/TrackSpline.h"

namespace Engine {

SplineMeshGenerator::~SplineMeshGenerator() {
    Unsubscribe();
}

// Removal names the same object and method pair that SetSpline added. A destroyed spline reads as
// null here, so there is nothing to leave.
void SplineMeshGenerator::Unsubscribe() {
    if (TrackSpline* spline = spline_.Get())
        spline->onRebuild.Remove({this, &SplineMeshGenerator::OnSplineRebuilt});
}

void SplineMeshGenerator::SetSpline(TrackSpline* spline) {
    // Setting the current spline again must not subscribe a second time.
    if (spline_.Get() == spline) return;
    Unsubscribe();
    spline_ = Weak<TrackSpline>(spline);
    if (spline) spline->onRebuild.Add({this, &SplineMeshGenerator::OnSplineRebuilt});
    // Set for a null spline too: the next build then empties the mesh.
    dirty_ = true;
}

SplineMeshChannel& SplineMeshGenerator::AddChannel(const Mesh* mesh, std::string name) {
    // Each channel has its own allocation, so references handed out survive growth of the vector.
    channels_.push_back(std::make_unique<SplineMeshChannel>(std::move(name)));
    if (mesh) channels_.back()->AddMesh(mesh);
    dirty_ = true;
    return *channels_.back();
}

SplineMeshChannel& SplineMeshGenerator::GetChannel(int index) {
    return *channels_.at(static_cast<size_t>(index));
}

void SplineMeshGenerator::RemoveChannel(int index) {
    if (index < 0 || index >= ChannelCount()) return;
    channels_.erase(channels_.begin() + index);
    dirty_ = true;
}

void SplineMeshGenerator::Awake() {
    // Only fills an empty slot; RebuildImmediate later replaces whatever other mesh the renderer
    // holds.
    if (auto* renderer = GetComponent<MeshRenderer>(); renderer && !renderer->GetMesh())
        renderer->SetMesh(&mesh_);
}

void SplineMeshGenerator::LateUpdate() {
    if (dirty_ && DrawnFrames::On()) RebuildImmediate();
}

void SplineMeshGenerator::OnDestroy() {
    Unsubscribe();
    // With the reference reset, the destructor's own Unsubscribe finds no spline and does nothing.
    spline_.Reset();
}

void SplineMeshGenerator::RebuildWhenDrawn() {
    if (DrawnFrames::On())
        RebuildImmediate();
    else
        dirty_ = true;
}

void SplineMeshGenerator::RebuildImmediate() {
    // Bring the spline up to date first, so its rebuild notice does not ask for another pass.
    if (const TrackSpline* spline = Spline()) spline->SampleCount();
    // Cleared after the spline is up to date, because OnSplineRebuilt sets the flag during that
    // step.
    dirty_ = false;
    Build();
    mesh_.MarkChanged();
    if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->GetMesh() != &mesh_)
        renderer->SetMesh(&mesh_);
}

} // namespace Engine
