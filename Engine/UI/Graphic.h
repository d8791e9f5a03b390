// Base of everything the interface draws: a colour, whether the element catches the pointer
// (a fully transparent image still does, as a touch blocker), and the triangles it adds to the
// frame's mesh.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/UiGeometry.h"

namespace Engine::UI {

class RectTransform;
class UiMesh;

class Graphic : public Component {
public:
    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    // The colour's alpha alone, as fades and alpha tweens change it.
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    RectTransform* GetRectTransform() const;

    // Adds this element's triangles; `rect` is its local rectangle, `toScreen` maps it to
    // pixels, `alpha` is what the canvas groups above allow.
    virtual void Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) = 0;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

} // namespace Engine::UI
