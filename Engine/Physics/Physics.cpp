/*
 * Keeps one world of registered bodies and colliders, casts rays through it and advances it in
 * steps. A step moves the bodies first, then compares the box of each trigger with those of the
 * other colliders and tells the listeners on both objects about pairs that did not overlap at the
 * previous step. The lists hold plain pointers that are not owned, so bodies and colliders have to
 * be unregistered before they are destroyed. Ray casts share the collider list but skip triggers.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

namespace Engine {

namespace {
// A collider during one trigger check: its box and body are asked for at most once, not once
// for every trigger it is tested against.
class Shape {
public:
    explicit Shape(Collider* collider) : collider_(collider) {}
    Collider* Get() const { return collider_; }
    // The pointer leads into this Shape, so it lasts only while the list of shapes is not resized.
    // ReportTriggers fills the list completely before asking for a box.
    const OrientedBox* Box() {
        if (!boxAsked_) placed_ = collider_->WorldBox(box_);
        boxAsked_ = true;
        return placed_ ? &box_ : nullptr;
    }
    Rigidbody* Body() {
        if (!bodyAsked_) body_ = collider_->AttachedRigidbody();
        bodyAsked_ = true;
        return body_;
    }

private:
    Collider* collider_;
    OrientedBox box_;
    Rigidbody* body_ = nullptr;
    // Separate flags are needed because "no box" and "no body" are valid answers that must be
    // remembered as well.
    bool boxAsked_ = false, placed_ = false, bodyAsked_ = false;
};

struct World {
    Vector3 gravity{0.f, -9.81f, 0.f};
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    // Trigger and collider ids that overlapped at the last step.
    std::set<std::pair<uint64_t, uint64_t>> touching;
    // The trigger check's scratch list, kept between steps.
    std::vector<Shape> shapes;
};
World& W() {
    static World w;
    return w;
}

template <class T> void Remove(std::vector<T*>& list, T* item) {
    // An item that is not in the list leaves it unchanged, so unregistering twice does no harm.
    std::erase(list, item);
}

void Notify(Collider& at, Collider& other) {
    // Copy: a listener may add or remove components.
    std::vector<TriggerListener*> listeners;
    for (const auto& c : at.GetGameObject()->Components())
        if (auto* l = dynamic_cast<TriggerListener*>(c.get()); l && c->IsActiveAndEnabled())
            listeners.push_back(l);
    // Holding the token keeps its flag readable even after a listener has destroyed the other
    // collider; a false flag ends the round.
    const auto otherToken = other.LifeToken();
    for (auto* l : listeners) {
        if (!*otherToken) return;
        // An exception from one listener is logged so that the remaining listeners still hear of
        // the entry.
        try {
            l->OnTriggerEnter(other);
        } catch (const std::exception& e) {
            Log::Error(std::string("OnTriggerEnter failed: ") + e.what(), &at);
        }
    }
}

// Works in two phases: all overlaps are gathered first and listeners are called afterwards, since
// a listener may change the collider list. A pair overlapping in steps 5 to 7 is reported at step
// 5 only; if it parts at step 8 and meets at step 9, it is reported again.
void ReportTriggers() {
    auto& w = W();
    // Nothing below calls out of the engine until the listeners are told, so the list stays.
    std::vector<Shape>& shapes = w.shapes;
    shapes.clear();
    for (Collider* c : w.colliders)
        shapes.emplace_back(c);
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<std::weak_ptr<bool>, std::weak_ptr<bool>>> tokens;
    std::vector<std::pair<Collider*, Collider*>> entered;
    for (Shape& trigger : shapes) {
        if (!trigger.Get()->isTrigger) continue;
        const OrientedBox* triggerBox = trigger.Box();
        if (!triggerBox) continue;
        Rigidbody* triggerBody = trigger.Body();
        for (Shape& other : shapes) {
            if (&other == &trigger || other.Get()->isTrigger) continue;
            if (!triggerBody && !other.Body()) continue; // two static shapes never meet
            const OrientedBox* otherBox = other.Box();
            if (!otherBox || !Geometry::BoxesOverlap(*triggerBox, *otherBox)) continue;
            const auto key = std::make_pair(trigger.Get()->InstanceId(), other.Get()->InstanceId());
            now.insert(key);
            if (!w.touching.contains(key)) entered.emplace_back(trigger.Get(), other.Get());
        }
    }
    // Stored before any listener runs, so that a collider unregistered by a listener has its pairs
    // erased from the new set. Assigning later would bring them back.
    w.touching = std::move(now);
    // All tokens are taken before the first notification, because a listener for one pair may
    // destroy the colliders of a later one.
    for (auto& [trigger, other] : entered)
        tokens.emplace_back(trigger->LifeToken(), other->LifeToken());
    for (size_t i = 0; i < entered.size(); ++i) {
        auto a = tokens[i].first.lock();
        auto b = tokens[i].second.lock();
        if (!a || !*a || !b || !*b) continue;
        Notify(*entered[i].first, *entered[i].second);
        // The trigger's listeners have just run and may have destroyed either collider, so both
        // are checked again before the other side is told.
        a = tokens[i].first.lock();
        b = tokens[i].second.lock();
        if (!a || !*a || !b || !*b) continue;
        Notify(*entered[i].second, *entered[i].first);
    }
}
} // namespace

Vector3 Physics::Gravity() {
    return W().gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    W().gravity = gravity;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    const Vector3 dir = direction.Normalized();
    // Rejects a zero direction, which has no line to follow. On every false return hit is left as
    // the caller passed it.
    if (dir == Vector3::Zero() || maxDistance < 0.f) return false;
    RayCast cast{{origin, dir}, maxDistance};
    RaycastBatch({&cast, 1}, layerMask);
    if (cast.found) hit = cast.hit;
    return cast.found;
}

void Physics::RaycastBatch(std::span<RayCast> casts, uint32_t layerMask) {
    if (casts.empty()) return;
    // Colliders in the same order for every ray, so each ray keeps the hit a cast of its own keeps.
    for (Collider* c : W().colliders) {
        if (c->isTrigger) continue;
        const int layer = c->GetGameObject()->Layer();
        // The range check comes first because shifting by a negative count or by 32 and more is
        // undefined. Layer 3 tests mask bit 8; a collider on a layer outside 0 to 31 is never hit.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        c->CastRays(casts);
    }
}

void Physics::Step(float dt) {
    const Vector3 g = W().gravity;
    // Walks a copy, so a body registered or unregistered during a step cannot invalidate the loop.
    // Gravity is read once beforehand, giving every body the same value.
    for (Rigidbody* body : std::vector<Rigidbody*>(W().bodies))
        body->Step(dt, g);
    // Runs after all bodies have moved, so overlaps are judged on final positions and not on a
    // half-updated world.
    ReportTriggers();
}

void Physics::RestorePlacements() {
    // Unlike Step, this walks the live list, so RestorePlacement must not register or unregister
    // bodies.
    for (Rigidbody* body : W().bodies)
        body->RestorePlacement();
}

void Physics::Interpolate(float alpha) {
    for (Rigidbody* body : W().bodies)
        body->ApplyInterpolation(alpha);
}

void Physics::RegisterBody(Rigidbody* body) {
    auto& list = W().bodies;
    // A body listed twice would be stepped twice, so a repeated registration is ignored.
    if (std::find(list.begin(), list.end(), body) == list.end()) list.push_back(body);
}

void Physics::UnregisterBody(Rigidbody* body) {
    Remove(W().bodies, body);
}

void Physics::RegisterCollider(Collider* collider) {
    auto& list = W().colliders;
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void Physics::UnregisterCollider(Collider* collider) {
    Remove(W().colliders, collider);
    // Leaving by being switched off counts as leaving: a later entry reports again.
    const uint64_t id = collider->InstanceId();
    std::erase_if(W().touching, [id](const auto& key) { return key.first == id || key.second == id; });
}

void Physics::Reset() {
    // Empties the lists without destroying what they point to. The scratch shapes can stay, as
    // ReportTriggers clears them before use.
    auto& w = W();
    w.bodies.clear();
    w.colliders.clear();
    w.touching.clear();
    w.gravity = {0.f, -9.81f, 0.f};
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 210, "Engine::Physics",
                                           &Engine::Physics::Reset};
} // namespace
