/*
 * Lights join a shared list when enabled and leave it when disabled or destroyed; Main returns the
 * front of that list, or null if empty.
 */
#include "Engine/Render/Light.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {

Vector3 Light::Direction() const {
    return GetTransform()->Forward();
}

Light* Light::Main() {
    const auto& all = RenderList<Light>::All();
    return all.empty() ? nullptr : all.front();
}

void Light::OnEnable() {
    RenderList<Light>::Add(this);
}
void Light::OnDisable() {
    RenderList<Light>::Remove(this);
}
Light::~Light() {
    RenderList<Light>::Remove(this);
}

} // namespace Engine
