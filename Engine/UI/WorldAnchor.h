// Keeps an interface element over a point of the 3D world (a label beside the car): at layout,
// once the camera has moved for the frame, its pivot goes to where the main camera sees the
// target plus a world offset. Behind the camera, or without a target or camera, it is moved
// off the screen.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

class WorldAnchor : public Component {
public:
    void SetTarget(Transform* target) { target_ = target; }
    Transform* Target() const { return target_.Get(); }
    Vector3 offset{};

    // Where the element goes this frame, in screen pixels; false when the point is not in front.
    bool ScreenPoint(Vector2& out) const;
    // Layout side: moves the element for this frame.
    void Place();

private:
    Weak<Transform> target_;
};

} // namespace Engine::UI
