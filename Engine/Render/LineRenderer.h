// A line through a list of points, drawn as a flat strip facing `normal` (up: the predicted
// path lying on the road). Width tapers from startWidth to endWidth, colour follows
// colorGradient along the line, and the material's colour and texture offset (the game drives
// both) tint and scroll it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Render/MaterialSlot.h"
#include "Engine/Render/Ribbon.h"

#include <vector>

namespace Engine {

class LineRenderer : public Component {
public:
    float startWidth = 0.5f;
    float endWidth = 0.5f;
    float widthMultiplier = 1.f;
    Gradient colorGradient;    // over 0 (first point) .. 1 (last point); no keys: white
    bool useWorldSpace = true; // false: positions are in the object's local space
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector3 normal = Vector3::Up();

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& Positions() const { return positions_; }

    Material* SharedMaterial() const { return material_.Shared(); }
    void SetSharedMaterial(Material* material) { material_.SetShared(material); }
    Material& GetMaterial() { return material_.Instance(); }
    const Material* DrawnMaterial() const { return material_.Drawn(); }

    // The strip in world space.
    void BuildMesh(Mesh& out) const;

    void OnEnable() override;
    void OnDisable() override;
    ~LineRenderer() override;

private:
    std::vector<Vector3> positions_;
    MaterialSlot material_;
};

} // namespace Engine
