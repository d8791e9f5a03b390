// A trail left behind by a moving object: while emitting, a point is dropped whenever the object
// has moved minVertexDistance from the last one; every point lives `time` seconds (scaled game
// time) and then ages out. Drawn as a flat strip facing `normal` that narrows and fades with
// age (startWidth/colour at the newest point, endWidth/colour at the oldest).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Render/MaterialSlot.h"
#include "Engine/Render/Ribbon.h"

#include <vector>

namespace Engine {

class TrailRenderer : public Component {
public:
    float time = 1.f; // seconds each point lives
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;
    float endWidth = 0.3f;
    float widthMultiplier = 1.f;
    Gradient colorGradient; // over 0 (newest) .. 1 (oldest); no keys: white
    bool emitting = true;
    // A jump longer than this between two samples is a teleport, not travel: the trail breaks
    // there (its points are dropped) instead of drawing a streak across. 0: no limit.
    float teleportDistance = 0.f;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector3 normal = Vector3::Up();

    // Forgets every point.
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;
    float GetAge(int index) const;

    Material* SharedMaterial() const { return material_.Shared(); }
    void SetSharedMaterial(Material* material) { material_.SetShared(material); }
    Material& GetMaterial() { return material_.Instance(); }
    const Material* DrawnMaterial() const { return material_.Drawn(); }

    // Ages the points by `deltaTime`, drops the expired ones and samples the object's position.
    void Advance(float deltaTime);
    // The strip in world space, ending at the object itself while emitting.
    void BuildMesh(Mesh& out) const;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~TrailRenderer() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
    MaterialSlot material_;
};

} // namespace Engine
