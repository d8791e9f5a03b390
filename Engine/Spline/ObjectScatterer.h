// Spreads copies of authored objects evenly along a track spline, as children of this object:
// copy i of n sits at percent (i + 0.5) / n, facing along the spline with the sample's up, moved
// by `offset` in the spline's frame (x across, y up, z along). The templates are used in turn.
// The scatterer follows its spline: a spline rebuild re-places the copies in the same frame's
// late update; RebuildImmediate does it now.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"

#include <vector>

namespace Engine {

class GameObject;
class TrackSpline;

class ObjectScatterer : public Component {
public:
    ~ObjectScatterer() override;

    TrackSpline* Spline() const { return spline_.Get(); }
    void SetSpline(TrackSpline* spline);

    int SpawnCount() const { return spawnCount_; }
    // Negative counts are taken as 0.
    void SetSpawnCount(int count);

    // Authored: the objects to copy, used in turn, and where copies sit relative to the spline.
    std::vector<ObjectTemplate> objects;
    Vector3 offset{};

    void RebuildImmediate();
    // The live copies, in order along the spline.
    std::vector<GameObject*> Spawned() const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnSplineRebuilt() { dirty_ = true; }
    void Unsubscribe();

    struct Copy {
        Weak<GameObject> object;
        size_t templateIndex;
    };

    Weak<TrackSpline> spline_;
    int spawnCount_ = 0;
    std::vector<Copy> copies_;
    bool dirty_ = false;
};

} // namespace Engine
