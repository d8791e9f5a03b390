// The root of an interface: a rectangle covering the window, in units of a reference
// resolution, so a HUD authored for one size keeps its proportions at any window size. Canvases
// draw in ascending sorting order (a fade canvas sorts above the HUD); later siblings draw on top.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Engine::UI {

class RectTransform;

class Canvas : public Component {
public:
    // A new root object holding a RectTransform and a Canvas.
    static Canvas* Create(std::string name, Scene* scene = nullptr);
    ~Canvas() override;

    // The window size the interface is laid out for: a canvas unit is one of its pixels.
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    // 0 follows the window width, 1 its height, between them a logarithmic blend.
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit for the current window.
    float ScaleFactor() const;
    // The canvas size in its own units.
    Vector2 Size() const { return SizeAtScale(ScaleFactor()); }
    // The same for a ScaleFactor already at hand.
    Vector2 SizeAtScale(float scaleFactor) const;
    RectTransform* GetRectTransform() const;

    // Enabled canvases in drawing order (ascending sorting order, then enabling order); valid
    // until a canvas is enabled, disabled, destroyed or given another sorting order.
    static const std::vector<Canvas*>& ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 referenceResolution_{1280.f, 720.f};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
};

} // namespace Engine::UI
