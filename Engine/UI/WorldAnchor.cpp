/*
 * Turns a world target into a screen position for the RectTransform beside it. Place asks
 * ScreenPoint afresh on each call, so an element sent off the screen returns by itself once its
 * point can be seen.
 */
#include "Engine/UI/WorldAnchor.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
// Far outside any window: the element is simply not seen.
constexpr Vector2 OffScreen{-100000.f, -100000.f};
} // namespace

bool WorldAnchor::ScreenPoint(Vector2& out) const {
    const Transform* target = target_.Get();
    const Camera* camera = Camera::Main();
    if (!target || !camera) return false;
    const Vector3 p =
        camera->WorldToScreenPoint(target->Position() + offset, Screen::Width(), Screen::Height());
    // A false return leaves out unwritten, so Place must not use it then.
    if (p.z <= 0.f) return false;
    out = {p.x, p.y};
    return true;
}

void WorldAnchor::Place() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 point;
    rt->SetScreenPosition(ScreenPoint(point) ? point : OffScreen);
}

} // namespace Engine::UI
