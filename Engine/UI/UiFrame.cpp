#include "Engine/UI/UiFrame.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/WorldAnchor.h"

namespace Engine::UI {

namespace {
// `nested` objects that hold a canvas are skipped: a canvas draws on its own.
void Visit(GameObject& object, const Affine2& parentToScreen, const Rect& parentRect, GroupState group,
           std::vector<DrawnElement>& out, bool nested) {
    if (!object.ActiveInHierarchy()) return;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return; // not part of the interface
    // Valid until the object's components change, which nothing below does.
    const RectTransform::Siblings& parts = rt->SiblingParts();
    if (nested && parts.canvas) return;
    if (parts.worldAnchor && parts.worldAnchor->Enabled()) parts.worldAnchor->Place();
    Rect rect;
    const Affine2 toScreen = parentToScreen * rt->ApplyLayout(parentRect, rect);
    if (parts.groups) group = CanvasGroup::Apply(object, group);
    if (parts.graphics)
        object.ForEachComponent<Graphic>([&](Graphic* g) {
            if (g->Enabled()) out.push_back({g, toScreen, rect, group});
        });
    for (int i = 0; i < object.ChildCount(); ++i)
        Visit(*object.ChildAt(i), toScreen, rect, group, out, true);
}
} // namespace

std::vector<DrawnElement> UiFrame::Collect() {
    // The interface changes little from frame to frame: room for as many as last time.
    static size_t lastCount = 0;
    std::vector<DrawnElement> out;
    out.reserve(lastCount);
    const Rect screen{0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        GameObject& root = *canvas->GetGameObject();
        // A canvas placed under other objects still answers to the groups above it.
        const GameObject* parent = root.ParentObject();
        Visit(root, Affine2{}, screen, parent ? CanvasGroup::Resolve(*parent) : GroupState{}, out, false);
    }
    lastCount = out.size();
    return out;
}

void UiFrame::BuildMesh(const std::vector<DrawnElement>& elements, UiMesh& mesh) {
    for (const DrawnElement& e : elements)
        if (e.group.alpha > 0.f) e.graphic->Populate(mesh, e.rect, e.toScreen, e.group.alpha);
}

Graphic* UiFrame::Raycast(const std::vector<DrawnElement>& elements, Vector2 screenPoint) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->RaycastTarget() || !it->group.blocksRaycasts) continue;
        if (it->toScreen.Determinant() == 0.f) continue;
        if (it->rect.Contains(it->toScreen.Inverse().Apply(screenPoint))) return it->graphic;
    }
    return nullptr;
}

} // namespace Engine::UI
