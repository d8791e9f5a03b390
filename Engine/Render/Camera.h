// The camera the scene is seen through: field of view, clip planes and what fills the screen
// behind the scene (the sky gradient, or a solid clear colour). The main camera is the enabled
// one the game tags "MainCamera"; the camera brain moves its transform.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

enum class CameraClearFlags { Sky, SolidColor };

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    Color backgroundColor{0.53f, 0.78f, 0.95f, 1.f};

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    // World to view (left-handed, looking along +z), from the transform's position and rotation.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;
    // Pixels from the bottom-left of a width x height target; z is the distance in front of the
    // camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world, int width, int height) const;
    // Unit direction from the camera through a pixel.
    Vector3 ScreenPointToDirection(float x, float y, int width, int height) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

} // namespace Engine
