/*
 * Builds one invisible image under the view's rect, then works by sibling order alone: the last
 * sibling lies in front and takes the touches, the first lies behind the contents.
 */
#include "Runtime/UI/Views/ViewBlocker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace ViewManagement::Components {

void ViewBlocker::OnInitialize() {
    // A repeated call keeps the first blocker. Without a RectTransform none is built, and Block
    // and Unblock then do nothing.
    if (raycastBlockerRect_) return;
    auto* viewRect = GetComponent<Engine::UI::RectTransform>();
    if (!viewRect) return;
    raycastBlockerRect_ = Engine::UI::RectTransform::Create(NamePrefix + GetGameObject()->Name(), viewRect);
    raycastBlockerRect_->StretchToParent();
    raycastBlockerRect_->GetTransform()->SetLocalScale(Engine::Vector3::One());
    raycastBlockerImage_ = raycastBlockerRect_->GetGameObject()->AddComponent<Engine::UI::Image>();
    raycastBlockerImage_->SetColor(Engine::Color::Clear());
    raycastBlockerImage_->SetRaycastTarget(true);
}

void ViewBlocker::Block() {
    if (raycastBlockerRect_) raycastBlockerRect_->GetTransform()->SetAsLastSibling();
}

void ViewBlocker::Unblock() {
    if (raycastBlockerRect_) raycastBlockerRect_->GetTransform()->SetAsFirstSibling();
}

} // namespace ViewManagement::Components
