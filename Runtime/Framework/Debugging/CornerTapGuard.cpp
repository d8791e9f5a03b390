/*
 * Keeps a rect as a square in one corner of its parent, refitted every LateUpdate so that it
 * follows changes in the parent's size.
 */
#include "Runtime/Framework/Debugging/CornerTapGuard.h"

#include "Engine/UI/RectTransform.h"
#include "Runtime/Framework/Debugging/DebuggingManagerBehaviour.h"

namespace Corvex::Scripts::Systems {

void CornerTapGuard::Fit() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const float side = parent->GetRect().width * DebuggingManagerBehaviour::Offset;
    // With anchors and pivot on the same corner, a zero position puts the square flush inside the
    // parent.
    rect->SetAnchors(wiring.corner, wiring.corner);
    rect->SetPivot(wiring.corner);
    rect->SetAnchoredPosition({0.f, 0.f});
    rect->SetSizeDelta({side, side});
}

} // namespace Corvex::Scripts::Systems
