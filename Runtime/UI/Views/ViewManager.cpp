/*
 * Registers the listed views, hides them, and ties each show channel to a request that may wait
 * before it reaches ShowView. ShowView keeps the stack strictly rising in depth from bottom to
 * top, and OnBack unwinds it one view at a time. A view hidden by a Swap stays on the stack, so
 * being on it does not mean being visible.
 */
#include "Runtime/UI/Views/ViewManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Weak.h"
#include "Engine/Input/Input.h"
#include "Runtime/UI/Views/View.h"

#include <algorithm>
#include <set>

namespace ViewManagement {

void ViewManager::Awake() {
    if (wiring.initializationMode == InitializationMode::Awake) Initialize();
}

void ViewManager::Start() {
    if (wiring.initializationMode == InitializationMode::Start) Initialize();
}

void ViewManager::OnEnable() {
    ListenWhileEnabled(wiring.backEventChannel, &ViewManager::OnBack);
}

void ViewManager::OnDestroy() {
    pendingShow_.Kill();
    actionByView_.clear();
}

void ViewManager::RequestShow(View* view) {
    // Cancelled even when the new request shows at once, so an older delayed view cannot appear
    // over it later.
    pendingShow_.Kill();
    if (!view || view->wiring.showDelay <= 0.f) {
        ShowView(view);
        return;
    }
    Engine::Weak<ViewManager> self(this);
    Engine::Weak<View> shown(view);
    pendingShow_ = Engine::Tweens::DelayedCall(view->wiring.showDelay, [self, shown] {
                       if (self && shown) self->ShowView(shown.Get());
                   }).SetLink([self] { return bool(self); });
}

void ViewManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) OnBack();
}

void ViewManager::Initialize() {
    // Seeded with the back channel so that a view sharing it is reported too; the warning alone
    // does not stop registration.
    std::set<const SOArchitecture::BaseChannelSO*> seen{wiring.backEventChannel};
    for (View* view : wiring.views) {
        if (!view) continue;
        if (view->ShowEvent() && !seen.insert(view->ShowEvent()).second)
            Engine::Log::Warning("The channel [" + view->ShowEvent()->Name() +
                                     "] is registered for more than one view!",
                                 view->ShowEvent());
        if (actionByView_.contains(view)) {
            Engine::Log::Warning(
                "View [" + view->GetGameObject()->Name() + "] is initialized for the secondTime!", view);
            continue;
        }
        view->Initialize();
        view->Hide(true);
        // The delegate keeps the action's raw address, which stays valid when the pointer moves
        // into the map.
        auto action = std::make_unique<ShowAction>(ShowAction{this, view, {}});
        if (view->ShowEvent())
            action->subscription = Engine::Subscription::Bind(
                *view->ShowEvent(), Engine::Delegate<void()>(action.get(), &ShowAction::Run));
        actionByView_.emplace(view, std::move(action));
    }
    if (wiring.startView) ShowView(wiring.startView);
}

void ViewManager::BringToFrontAndShow(View* view) {
    view->GetTransform()->SetAsLastSibling();
    view->Show();
}

void ViewManager::ShowView(View* view) {
    if (!view) return;
    bool alreadyOnTop = false;
    while (!activeViewsStack_.empty()) {
        View* top = activeViewsStack_.back();
        if (top == view) {
            alreadyOnTop = true;
            break;
        }
        // Equal depth is replaced too: with depths 0, 10, 20 stacked, a new view of depth 10 hides
        // and pops 20 and 10, then stops at 0.
        if (top->Depth() >= view->Depth()) {
            top->Hide();
            activeViewsStack_.pop_back();
            continue;
        }
        if (view->Mode() == ViewMode::Overlay)
            BringToFrontAndShow(top);
        else
            top->Hide();
        break;
    }
    if (!alreadyOnTop) {
        if (view->Mode() == ViewMode::Swap)
            for (View* v : activeViewsStack_)
                v->Hide();
        activeViewsStack_.push_back(view);
    }
    BringToFrontAndShow(view);
}

void ViewManager::OnBack() {
    if (activeViewsStack_.empty()) return;
    // The last view is told to exit but stays on the stack.
    if (activeViewsStack_.size() == 1) {
        activeViewsStack_.back()->Exit();
        return;
    }
    View* top = activeViewsStack_.back();
    activeViewsStack_.pop_back();
    top->Hide();
    // The new top is already in place, so ShowView only shows it; the loop then shows views
    // directly beneath an Overlay without reordering siblings.
    ShowView(activeViewsStack_.back());
    for (int i = static_cast<int>(activeViewsStack_.size()) - 2; i >= 0; --i)
        if (activeViewsStack_[static_cast<size_t>(i) + 1]->Mode() == ViewMode::Overlay)
            activeViewsStack_[static_cast<size_t>(i)]->Show();
}

} // namespace ViewManagement
