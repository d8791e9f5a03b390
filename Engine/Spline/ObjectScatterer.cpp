// Copies of authored objects placed evenly along a spline.
#include "Engine/Spline/ObjectScatterer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Spline/TrackSpline.h"

#include <algorithm>

namespace Engine {

ObjectScatterer::~ObjectScatterer() {
    Unsubscribe();
}

void ObjectScatterer::Unsubscribe() {
    if (TrackSpline* spline = spline_.Get())
        spline->onRebuild.Remove({this, &ObjectScatterer::OnSplineRebuilt});
}

void ObjectScatterer::SetSpline(TrackSpline* spline) {
    if (spline_.Get() == spline) return;
    Unsubscribe();
    spline_ = Weak<TrackSpline>(spline);
    if (spline) spline->onRebuild.Add({this, &ObjectScatterer::OnSplineRebuilt});
    dirty_ = true;
}

void ObjectScatterer::SetSpawnCount(int count) {
    count = std::max(count, 0);
    if (count == spawnCount_) return;
    spawnCount_ = count;
    dirty_ = true;
}

std::vector<GameObject*> ObjectScatterer::Spawned() const {
    std::vector<GameObject*> out;
    for (const Copy& c : copies_)
        if (GameObject* o = c.object.Get()) out.push_back(o);
    return out;
}

void ObjectScatterer::LateUpdate() {
    if (dirty_) RebuildImmediate();
}

void ObjectScatterer::OnDestroy() {
    Unsubscribe();
    spline_.Reset();
}

void ObjectScatterer::RebuildImmediate() {
    dirty_ = false;
}

} // namespace Engine
