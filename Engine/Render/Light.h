// The sun: one directional light shining along its transform's forward direction. The renderer
// uses the first enabled one; without any, RenderSettings' default sun lights the scene.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Light : public Component {
public:
    Color color{0.92f, 0.88f, 0.8f, 1.f};
    float intensity = 1.f;

    // The direction the light travels (the transform's forward).
    Vector3 Direction() const;
    // The first enabled light, or null.
    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
};

} // namespace Engine
