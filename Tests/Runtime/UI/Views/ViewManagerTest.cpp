// The view stack: depth and mode decide what a shown view hides, back returns to what was
// under it, and a view's own show and hide keep their states and completion rules.
#include "Runtime/UI/Views/ViewManager.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewAnimation.h"
#include "Tests/Support/EngineFixture.h"

using namespace ViewManagement;
using SOArchitecture::Channels::VoidChannelSO;

namespace {

// An animation that finishes only when told to.
class ManualAnimation : public ViewAnimation {
public:
    // The callback is kept instead of called, which leaves the view in its animating state until
    // the test decides otherwise. Show and hide share the one slot, so a newer request replaces
    // the older callback.
    void OnShow(std::function<void()> onComplete) override { pending = std::move(onComplete); }
    void OnHide(std::function<void()> onComplete) override { pending = std::move(onComplete); }
    // Dropping the callback means that a Finish after a stop does nothing.
    void OnStop() override { pending = nullptr; }
    void Finish() {
        // The slot is emptied before the call, so a callback that starts another animation can
        // store its own completion without having it wiped afterwards. A second Finish finds
        // nothing to run.
        if (auto f = std::exchange(pending, nullptr)) f();
    }
    // Public so that a test can copy a callback and call it after the animation has been stopped.
    std::function<void()> pending;
};

class ExitCounter : public ViewCallbacks {
public:
    void OnExit() override { ++exits; }
    int exits = 0;
};

// Notes each OnHidden in a shared log, with whether the view's object was still active.
class HiddenRecorder : public ViewCallbacks {
public:
    // The log is borrowed, not owned, and has to be alive whenever OnHidden runs.
    explicit HiddenRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnHidden() override {
        log_->push_back(GetGameObject()->ActiveSelf() ? "OnHidden (active)" : "OnHidden (inactive)");
    }

private:
    std::vector<std::string>* log_;
};

// Holds a manager on a root object and builds the views under it. Tests of the stack add their
// views, initialise the manager and raise the views' channels; tests of a single view's states
// call Initialize, Show and Hide on the view directly.
class ViewManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = Engine::GameObject::Create("Canvas");
        manager_ = root_->AddComponent<ViewManager>();
        // Manual mode leaves the moment of initialisation to the test, which first has to add its
        // views to the wiring.
        manager_->wiring.initializationMode = InitializationMode::Manual;
    }

    // Each view gets its own channel unless one is passed in, so raising a view's show event
    // normally concerns that view alone. Call this before the manager's Initialize, which works
    // from the list filled here.
    View* AddView(const std::string& name, int depth, ViewMode mode, VoidChannelSO* channel = nullptr) {
        auto* go = Engine::GameObject::Create(name, root_->GetTransform());
        auto* view = go->AddComponent<View>();
        view->wiring.depth = depth;
        view->wiring.mode = mode;
        view->wiring.showEvent =
            channel ? channel : Engine::AssetDatabase::Create<VoidChannelSO>("Show " + name);
        manager_->wiring.views.push_back(view);
        return view;
    }
    static bool Visible(View* v) {
        // Both conditions are needed: a view that is still animating is active but not yet shown.
        // Views without an animation or a delay reach this state within the raise, so the tests
        // can check it without running a frame.
        return v->GetGameObject()->ActiveSelf() && v->State() == ViewState::IsShown;
    }
    std::vector<View*> Stack() const { return manager_->ActiveViewsStack(); }

    Engine::GameObject* root_ = nullptr;
    ViewManager* manager_ = nullptr;
};

TEST_F(ViewManagerTest, AViewOfTheSameDepthReplacesTheTop) {
    View* a = AddView("A", 0, ViewMode::Swap);
    View* b = AddView("B", 0, ViewMode::Swap);
    manager_->Initialize();
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf()); // hidden at initialisation
    a->ShowEvent()->Raise();
    b->ShowEvent()->Raise();
    EXPECT_FALSE(Visible(a));
    EXPECT_TRUE(Visible(b));
    // A is dropped from the stack, not merely hidden, which is why the back action below has
    // nowhere to go.
    EXPECT_EQ(Stack(), std::vector<View*>{b});
    manager_->OnBack(); // nothing to return to: b stays
    EXPECT_TRUE(Visible(b));
}

// A view with a show delay appears only once it has passed, the view before staying meanwhile;
// a request made while it waits replaces it.
TEST_F(ViewManagerTest, ADelayedViewWaitsAndALaterRequestReplacesIt) {
    View* hud = AddView("HUD", 0, ViewMode::Swap);
    View* result = AddView("Result", 0, ViewMode::Swap);
    View* other = AddView("Other", 0, ViewMode::Swap);
    result->wiring.showDelay = 1.f;
    manager_->Initialize();
    hud->ShowEvent()->Raise();
    result->ShowEvent()->Raise();
    // 30 frames are 0.5 s, half of the delay. The 40 that follow bring the total to 70, about 1.17
    // s, which is past it.
    RunFrames(30);
    EXPECT_TRUE(Visible(hud));
    EXPECT_FALSE(result->GetGameObject()->ActiveSelf());
    RunFrames(40);
    EXPECT_TRUE(Visible(result));
    EXPECT_EQ(Stack(), std::vector<View*>{result});

    hud->ShowEvent()->Raise();
    result->ShowEvent()->Raise();
    RunFrames(30);
    other->ShowEvent()->Raise(); // no delay: at once, and the waiting result is dropped
    // Together with the 30 frames before, 1.5 s have passed since the result was requested. Had
    // its 1 s delay still been running, it would have replaced the other view by now.
    RunFrames(60);
    EXPECT_TRUE(Visible(other));
    EXPECT_FALSE(result->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Stack(), std::vector<View*>{other});
}

TEST_F(ViewManagerTest, ADeeperOverlayKeepsThePreviousViewUnderIt) {
    View* hud = AddView("Hud", 0, ViewMode::Swap);
    View* popup = AddView("Popup", 1, ViewMode::Overlay);
    manager_->Initialize();
    hud->ShowEvent()->Raise();
    popup->ShowEvent()->Raise();
    // Depth 1 is greater than depth 0 and the mode is Overlay, so the HUD stays visible as well as
    // staying in the stack.
    EXPECT_TRUE(Visible(hud));
    EXPECT_TRUE(Visible(popup));
    EXPECT_EQ(popup->GetTransform()->GetSiblingIndex(), 1); // drawn on top
    manager_->OnBack();
    EXPECT_FALSE(Visible(popup));
    EXPECT_TRUE(Visible(hud));
    EXPECT_EQ(Stack(), std::vector<View*>{hud});
}

TEST_F(ViewManagerTest, ADeeperSwapHidesTheStackButBackRestoresIt) {
    View* base = AddView("Base", 0, ViewMode::Swap);
    View* overlay = AddView("Overlay", 1, ViewMode::Overlay);
    View* full = AddView("Full", 2, ViewMode::Swap);
    manager_->Initialize();
    base->ShowEvent()->Raise();
    overlay->ShowEvent()->Raise();
    full->ShowEvent()->Raise();
    EXPECT_FALSE(Visible(base));
    EXPECT_FALSE(Visible(overlay));
    // The swap hides the two views below but keeps their entries, and those are what the back
    // action restores from.
    EXPECT_EQ(Stack().size(), 3u);
    manager_->OnBack();
    // The new top comes back, and so does the view lying directly under an overlay.
    EXPECT_TRUE(Visible(overlay));
    EXPECT_TRUE(Visible(base));
}

TEST_F(ViewManagerTest, ShowingTheTopAgainDoesNotPushItTwice) {
    View* a = AddView("A", 0, ViewMode::Swap);
    manager_->Initialize();
    a->ShowEvent()->Raise();
    a->ShowEvent()->Raise();
    // The second raise finds A already on top. A duplicate entry would make a later back action
    // return to the same view.
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(ViewManagerTest, BackWithOneViewCallsItsExitCallbacks) {
    View* a = AddView("A", 0, ViewMode::Swap);
    auto* counter = a->GetGameObject()->AddComponent<ExitCounter>();
    manager_->Initialize();
    a->ShowEvent()->Raise();
    // With a single entry there is nothing to return to, so back notifies the view's callbacks and
    // leaves it on screen.
    manager_->OnBack();
    EXPECT_EQ(counter->exits, 1);
    EXPECT_TRUE(Visible(a));
}

TEST_F(ViewManagerTest, TwoViewsOnOneChannelWarnAndBothShow) {
    // The capture starts before Initialize because the warning is written while the views are
    // being registered.
    CaptureLog();
    auto* shared = Engine::AssetDatabase::Create<VoidChannelSO>("Shared");
    View* a = AddView("A", 0, ViewMode::Overlay, shared);
    // Depth 1 in Overlay mode lets B lie over A, so one raise of the shared channel can leave both
    // visible.
    View* b = AddView("B", 1, ViewMode::Overlay, shared);
    manager_->Initialize();
    EXPECT_TRUE(LogContains("is registered for more than one view!"));
    shared->Raise();
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(Visible(b));
}

TEST_F(ViewManagerTest, InitialisingTwiceWarnsAndKeepsOneHandler) {
    CaptureLog();
    View* a = AddView("A", 0, ViewMode::Swap);
    manager_->Initialize();
    manager_->Initialize();
    EXPECT_TRUE(LogContains("is initialized for the secondTime!"));
    // One raise after two initialisations must still give one entry in the stack.
    a->ShowEvent()->Raise();
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(ViewManagerTest, EscapeIsTheBackAction) {
    View* hud = AddView("Hud", 0, ViewMode::Swap);
    View* popup = AddView("Popup", 1, ViewMode::Overlay);
    manager_->Initialize();
    hud->ShowEvent()->Raise();
    popup->ShowEvent()->Raise();
    Engine::Input::SetKey(Engine::Key::Escape, true);
    // The key is set as input state instead of calling OnBack, so a frame has to run for it to be
    // noticed.
    RunFrames(1);
    EXPECT_FALSE(Visible(popup));
}

TEST_F(ViewManagerTest, AnimatedShowCompletesWhenEveryAnimationHasFinished) {
    View* a = AddView("A", 0, ViewMode::Swap);
    auto* first = a->GetGameObject()->AddComponent<ManualAnimation>();
    auto* second = a->GetGameObject()->AddComponent<ManualAnimation>();
    a->Initialize();
    int completions = 0;
    // Initialize leaves the view shown, so it is hidden at once first; otherwise the Show below
    // would have nothing to animate.
    a->Hide(true);
    a->Show(false, [&] { ++completions; });
    EXPECT_EQ(a->State(), ViewState::IsShowing);
    // Adding 100 instead of 1 makes a wrongly called second callback recognisable in the final
    // count, which has to be exactly 1.
    a->Show(false, [&] { completions += 100; }); // already showing: ignored, never called
    first->Finish();
    // One of the two animations has finished, and the view must go on waiting for the other.
    EXPECT_EQ(a->State(), ViewState::IsShowing);
    second->Finish();
    EXPECT_EQ(a->State(), ViewState::IsShown);
    EXPECT_EQ(completions, 1);
}

TEST_F(ViewManagerTest, AHideInterruptingAShowStopsItsAnimations) {
    View* a = AddView("A", 0, ViewMode::Swap);
    auto* animation = a->GetGameObject()->AddComponent<ManualAnimation>();
    a->Initialize();
    a->Hide(true);
    bool shown = false;
    a->Show(false, [&] { shown = true; });
    // This is a copy, so it survives both the stop, which clears the slot, and the hide, which
    // stores its own callback there.
    auto staleShow = animation->pending;
    bool hidden = false;
    a->Hide(false, [&] { hidden = true; });
    staleShow(); // a late completion of the interrupted show changes nothing
    EXPECT_EQ(a->State(), ViewState::IsHiding);
    // By now the slot holds the hide's callback, so this ends the hide. The show's completion was
    // abandoned with the interruption and stays uncalled.
    animation->Finish();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
}

// The hide's completion runs while the view is still active (it may start a tween or read the
// view), then the view goes inactive and OnHidden follows: at once and after an animation.
TEST_F(ViewManagerTest, AHideCompletesWhileTheViewIsActiveAndBeforeOnHidden) {
    for (bool immediate : {true, false}) {
        View* a = AddView(immediate ? "Immediate" : "Animated", 0, ViewMode::Swap);
        auto* animation = immediate ? nullptr : a->GetGameObject()->AddComponent<ManualAnimation>();
        std::vector<std::string> log;
        a->GetGameObject()->AddComponent<HiddenRecorder>(&log);
        a->Initialize();
        ASSERT_EQ(a->State(), ViewState::IsShown);
        a->Hide(immediate, [&] {
            log.push_back(a->GetGameObject()->ActiveSelf() ? "complete (active)" : "complete (inactive)");
        });
        // An immediate hide has already completed inside the call; the animated one is still
        // waiting for its animation to be finished by hand.
        if (animation) animation->Finish();
        // The whole log is compared, so the order, the active state at both moments and the
        // absence of repeated calls are checked together.
        EXPECT_EQ(log, (std::vector<std::string>{"complete (active)", "OnHidden (inactive)"}))
            << (immediate ? "immediate" : "animated");
        EXPECT_EQ(a->State(), ViewState::IsHidden);
    }
}

} // namespace
