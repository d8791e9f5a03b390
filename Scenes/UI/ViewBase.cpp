/*
 * Creates a screen's view object stretched over its parent, and can add a pop-in that takes its
 * elements in the caller's order.
 */
#include "Scenes/UI/ViewBase.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/UI/Views/CascadeViewAnimationTween.h"
#include "Runtime/UI/Views/ViewBlocker.h"
#include "Scenes/Wire.h"

namespace Scenes {

ViewManagement::View* MakeView(Engine::UI::RectTransform* root, const std::string& name,
                               const char* showChannel) {
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Create(name, root);
    rect->StretchToParent();
    auto* view = rect->GetGameObject()->AddComponent<ViewManagement::View>();
    // Throws if the channel asset is missing; by then the object is already under `root`.
    WireRequired(view->wiring.showEvent, showChannel);
    // No tap lands on a screen while it comes or goes.
    rect->GetGameObject()->AddComponent<ViewManagement::Components::ViewBlocker>();
    return view;
}

void AddPopIn(ViewManagement::View* view, std::initializer_list<Engine::UI::RectTransform*> targets) {
    using ViewManagement::Samples::SampleAnimations::CascadeViewAnimationTween;
    auto* cascade = view->GetGameObject()->AddComponent<CascadeViewAnimationTween>();
    cascade->wiring.interval = 0.08f;
    // The order of the list becomes the order of `targets`, and a null entry would be dereferenced
    // here.
    for (Engine::UI::RectTransform* t : targets)
        cascade->wiring.targets.push_back(t->GetTransform());
}

} // namespace Scenes
