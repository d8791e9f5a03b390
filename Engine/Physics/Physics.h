// The physics world: every enabled body and collider, the fixed step that moves bodies and
// reports trigger entries, the drawn placement of interpolating bodies between steps, and ray
// casts with a layer mask. The frame loop calls RestorePlacements before the fixed updates,
// Step after them and Interpolate before drawing.
#pragma once

#include "Engine/Physics/Geometry.h"

#include <cstdint>
#include <span>

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.f;
    Collider* collider = nullptr;
};

// One ray of a cast and the nearest hit found for it so far. `reach` starts as the ray's length
// and shrinks to the distance of each nearer hit.
struct RayCast {
    Ray ray;
    float reach = 0.f;
    bool found = false;
    RaycastHit hit{};

    // Keeps the hit when it is the first or nearer than the nearest so far.
    void Offer(float distance, Vector3 normal, Collider* collider) {
        if (found && distance >= reach) return;
        found = true;
        reach = distance;
        hit = {ray.GetPoint(distance), normal, distance, collider};
    }
};

class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = 1e30f;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Nearest non-trigger collider on a layer in `layerMask` (bit n for layer n).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers);
    // Every ray of `casts` (unit directions) at once, each with the answer Raycast would give it:
    // a collider works out where it stands once for the whole batch instead of once a ray.
    static void RaycastBatch(std::span<RayCast> casts, uint32_t layerMask = AllLayers);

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
