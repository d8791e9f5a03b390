// Settings for a whole branch of the interface: an alpha multiplied into everything below it,
// whether its elements may be interacted with, and whether they catch the pointer at all. A
// group that ignores parent groups stops the groups above it from applying.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {

// What the groups above an element allow, combined.
struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    // The groups that apply to `object`, walking up from it.
    static GroupState Resolve(const GameObject& object);
    // Applies this object's own enabled groups on top of what its parent gets.
    static GroupState Apply(const GameObject& object, GroupState fromParent);

    void OnEnable() override { NotifyChanged(); }
    void OnDisable() override { NotifyChanged(); }

private:
    // Tells every ICanvasGroupChangedHandler on this object and below.
    void NotifyChanged();

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine::UI
