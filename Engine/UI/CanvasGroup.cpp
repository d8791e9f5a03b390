/*
 * Combines the groups on an object and its ancestors into one GroupState, and tells handlers below
 * when a group's flags or enabled state change. Resolve walks the whole chain, while Apply does
 * one step for callers that already have the parent's state. Changing alpha sends no notification.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/PointerEvents.h"

#include <vector>

namespace Engine::UI {

void CanvasGroup::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (blocksRaycasts_ == v) return;
    blocksRaycasts_ = v;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (ignoreParentGroups_ == v) return;
    ignoreParentGroups_ = v;
    NotifyChanged();
}

GroupState CanvasGroup::Apply(const GameObject& object, GroupState state) {
    bool reset = false;
    // Looks for a reset before applying anything, so the order of several groups on one object
    // does not matter. A parent alpha of 0.5 and an own alpha of 0.8 give 0.4, or 0.8 if the group
    // ignores its parents.
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
        if (g->IsActiveAndEnabled() && g->ignoreParentGroups_) reset = true;
    });
    if (reset) state = {};
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
        if (!g->IsActiveAndEnabled()) return;
        state.alpha *= g->alpha_;
        state.interactable = state.interactable && g->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts_;
    });
    return state;
}

GroupState CanvasGroup::Resolve(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->ParentObject())
        chain.push_back(o);
    // Applied from the root down, so a group that ignores its parents clears what came before.
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        state = Apply(**it, state);
    return state;
}

void CanvasGroup::NotifyChanged() {
    GameObject* go = GetGameObject();
    if (!go) return;
    for (auto* handler : go->GetComponentsInChildren<ICanvasGroupChangedHandler>()) {
        // The handler interface is not itself a Component, so a cross-cast is needed to ask
        // whether its owner is active and enabled.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled()) handler->OnCanvasGroupChanged();
    }
}

} // namespace Engine::UI
