// The physics world: every enabled body and collider, the fixed step that moves bodies and
// reports trigger entries, the drawn placement of interpolating bodies between steps, and ray
// casts with a layer mask. The frame loop calls RestorePlacements before the fixed updates,
// Step after them and Interpolate before drawing.
#pragma once

#include "Engine/Physics/Geometry.h"

#include <cstdint>

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.f;
    Collider* collider = nullptr;
};

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = 1e30f;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Nearest non-trigger collider on a layer in `layerMask` (bit n for layer n).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers);

    // Moves every body by `dt`, then reports each collider that has entered a trigger since the
    // last step, once until it leaves again.
    static void Step(float dt);
    // Puts interpolating bodies back at their physics placement (the next step starts from it).
    static void RestorePlacements();
    // Draws interpolating bodies `alpha` (0..1) of the way from their previous step to the last.
    static void Interpolate(float alpha);

    // Registration, from the components.
    static void RegisterBody(Rigidbody* body);
    static void UnregisterBody(Rigidbody* body);
    static void RegisterCollider(Collider* collider);
    static void UnregisterCollider(Collider* collider);

    static void Reset();
};

} // namespace Engine
