// Bending the channels' source meshes along the spline into the generated mesh.
#include "Engine/Spline/SplineMeshGenerator.h"

#include "Engine/Spline/TrackSpline.h"

namespace Engine {

void SplineMeshGenerator::Build() {
    mesh_.Clear();
}

} // namespace Engine
