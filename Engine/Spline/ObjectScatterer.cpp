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
    // Bring the spline up to date first, so its rebuild notice does not ask for another pass.
    if (const TrackSpline* spline = Spline()) spline->SampleCount();
    dirty_ = false;
    const TrackSpline* spline = Spline();
    const size_t wanted = spline && !objects.empty() ? static_cast<size_t>(spawnCount_) : 0;

    // Keep the copies that are still of the right template for their place; replace the rest.
    std::vector<Copy> kept;
    for (const Copy& copy : copies_) {
        GameObject* object = copy.object.Get();
        if (!object) continue;
        if (kept.size() < wanted && copy.templateIndex == kept.size() % objects.size())
            kept.push_back(copy);
        else
            Object::Destroy(object);
    }
    copies_ = std::move(kept);
    while (copies_.size() < wanted) {
        const size_t index = copies_.size() % objects.size();
        GameObject* object = objects[index].Instantiate(GetTransform());
        if (!object) break; // unknown template: Templates has logged it
        copies_.push_back({Weak<GameObject>(object), index});
    }

    for (size_t i = 0; i < copies_.size(); ++i) {
        const TrackSample s = spline->Evaluate((static_cast<double>(i) + 0.5) / static_cast<double>(wanted));
        const Vector3 position = s.position + s.right * offset.x + s.up * offset.y + s.forward * offset.z;
        copies_[i].object->GetTransform()->SetPositionAndRotation(position, s.Rotation());
    }
}

} // namespace Engine
