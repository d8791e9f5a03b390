// Bends source meshes along a track spline into one generated mesh: each channel's meshes are laid
// end to end along the spline (x across, y up, z along), the pattern repeated a whole number of
// times and stretched slightly to cover the spline exactly, with UVs continuing along it. Widths
// follow the samples' size. The mesh is built in this object's local space and handed to a
// MeshRenderer on the same object, if there is one.
//
// The generator follows its spline: a spline rebuild regenerates the mesh in the same frame's late
// update; RebuildImmediate regenerates now. Only drawing reads the mesh, so while frames are not
// drawn (Engine::DrawnFrames) the late update leaves it for the first drawn frame.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Core/Weak.h"
#include "Engine/Spline/SplineMeshChannel.h"

#include <memory>
#include <vector>

namespace Engine {

class TrackSpline;

class SplineMeshGenerator : public Component {
public:
    ~SplineMeshGenerator() override;

    TrackSpline* Spline() const { return spline_.Get(); }
    void SetSpline(TrackSpline* spline);

    // Channels, in order; references stay valid until the channel is removed.
    SplineMeshChannel& AddChannel(const Mesh* mesh, std::string name);
    // Throws std::out_of_range for a bad index.
    SplineMeshChannel& GetChannel(int index);
    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    void RemoveChannel(int index);

    void RebuildImmediate();
    // Regenerates now when frames are drawn, else at the late update of the first drawn frame.
    void RebuildWhenDrawn();
    // A change is waiting for the next (drawn) late update.
    bool IsDirty() const { return dirty_; }
    const Mesh& GeneratedMesh() const { return mesh_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnSplineRebuilt() { dirty_ = true; }
    void Unsubscribe();
    void Build();

    Weak<TrackSpline> spline_;
    std::vector<std::unique_ptr<SplineMeshChannel>> channels_;
    Mesh mesh_{"Generated spline mesh"};
    bool dirty_ = false;
};

} // namespace Engine
