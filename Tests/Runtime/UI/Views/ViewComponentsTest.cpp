// The views' building blocks: the scale cascade's timing and its stop, a hide of no duration
// and the drop to 0 on deactivation, the touch blocker that takes touches only while the view
// animates, and the animation made of tweens kept on the view's objects.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Buttons/Button.h"
#include "Runtime/UI/Views/ComponentsViewAnimationTween.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewAnimationCascade.h"
#include "Runtime/UI/Views/ViewBlocker.h"
#include "Tests/Support/EngineFixture.h"

#include <optional>

using namespace ViewManagement;
using namespace ViewManagement::Components;
using Engine::UI::RectTransform;

namespace {

// Runs view animations and the touch blocker frame by frame on a real canvas and checks when their
// completion callbacks fire. The tests build a small view, wire its components, start a show or
// hide with a callback that sets a flag, and then step frames until the flag is set. Times are
// compared as frame counts at 60 frames a second. Elements start at scale 0, so a scale above 0
// shows that an animation has reached them.
class ViewComponentsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas_ = Engine::UI::Canvas::Create("Canvas");
    }

    // The element starts at scale 0, the hidden end of a scale animation, so a show has the full
    // way to 1 to cover.
    RectTransform* Element(RectTransform* parent, const char* name) {
        RectTransform* rect = RectTransform::Create(name, parent);
        rect->SetSizeDelta({100.f, 100.f});
        rect->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
        return rect;
    }
    static float Scale(RectTransform* rect) { return rect->GetTransform()->LocalScale().x; }

    // Frames (of 1/60 s) until `done` holds, at most `limit`.
    int FramesUntil(const bool& done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            // The flag is read through a reference, so a callback that sets it during RunFrames is
            // seen on the next pass. It is tested before the frame runs: a flag that is already
            // set gives 0, while one first set by the very last frame still gives -1.
            if (done) return i;
            RunFrames(1);
        }
        return -1;
    }

    Engine::UI::Canvas* canvas_ = nullptr;
};

TEST_F(ViewComponentsTest, ACascadeOfThreeEndsAboutThreeTenthsOfASecondAfterItsDelay) {
    RectTransform* view = RectTransform::Create("View", canvas_->GetRectTransform());
    RectTransform* a = Element(view, "A");
    RectTransform* b = Element(view, "B");
    RectTransform* c = Element(view, "C");
    auto* cascade = view->GetGameObject()->AddComponent<ViewAnimationCascade>();
    // The order of this list is the order of the cascade: with three targets the last starts 0.1 s
    // after the first.
    cascade->wiring.targets = {a->GetTransform(), b->GetTransform(), c->GetTransform()};
    cascade->wiring.show.delay = 0.25f;
    bool done = false;
    cascade->Show([&] { done = true; });
    RunFrames(12); // inside the delay
    EXPECT_FLOAT_EQ(Scale(a), 0.f);
    // The 12 frames already spent inside the delay are added back. If the cascade never finished,
    // -1 + 12 gives 11, which also fails the check against 33.
    const int frames = FramesUntil(done) + 12;
    // 0.25 s delay, the last target starts 0.1 s later and runs 0.2 s: 33 frames, give or take one.
    EXPECT_NEAR(frames, 33, 1);
    for (RectTransform* e : {a, b, c})
        EXPECT_FLOAT_EQ(Scale(e), 1.f);
}

TEST_F(ViewComponentsTest, AStoppedCascadeNeverCompletesAndLeavesItsElementsWhereTheyWere) {
    RectTransform* view = RectTransform::Create("View", canvas_->GetRectTransform());
    RectTransform* a = Element(view, "A");
    RectTransform* b = Element(view, "B");
    auto* cascade = view->GetGameObject()->AddComponent<ViewAnimationCascade>();
    cascade->wiring.targets = {a->GetTransform(), b->GetTransform()};
    bool shown = false;
    cascade->Show([&] { shown = true; });
    // Six frames are 0.1 s, meant to land in the middle of A's growth. The two assertions below
    // stop the test if it did not, since a scale of 0 or 1 could not show where the animation was
    // halted.
    RunFrames(6);
    const float reached = Scale(a);
    ASSERT_GT(reached, 0.f);
    ASSERT_LT(reached, 1.f);
    bool hidden = false;
    // A duration of 0 makes the hide complete within the call, without moving the elements. That
    // separates halting the show from the drop to 0, which comes only when the object is
    // deactivated.
    cascade->wiring.hide.duration = 0.f;
    cascade->Hide([&] { hidden = true; }); // stops the show, completes at once
    EXPECT_TRUE(hidden);
    // A full second is ample time for a show that was still running to finish, so the unchanged
    // scale and the unset flag prove that it was stopped.
    RunFrames(60);
    EXPECT_FALSE(shown);
    EXPECT_FLOAT_EQ(Scale(a), reached);
    view->GetGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Scale(a), 0.f);
    EXPECT_FLOAT_EQ(Scale(b), 0.f);
}

TEST_F(ViewComponentsTest, ACascadeWithoutTargetsCompletesAtOnce) {
    RectTransform* view = RectTransform::Create("View", canvas_->GetRectTransform());
    auto* cascade = view->GetGameObject()->AddComponent<ViewAnimationCascade>();
    bool done = false;
    cascade->Show([&] { done = true; });
    // No frame is run before this check: the callback has to come from inside Show, otherwise a
    // view with an empty list would keep its caller waiting.
    EXPECT_TRUE(done);
}

TEST_F(ViewComponentsTest, TheBlockerTakesTouchesOnlyWhileTheViewAnimates) {
    View* view = nullptr;
    Tarvio::UI::Buttons::Button* button = nullptr;
    ViewBlocker* blocker = nullptr;
    {
        // The scope holds back the components' waking until the block closes, so the cascade and
        // the blocker wake with the hierarchy and the wiring complete.
        Engine::ConstructionScope scope;
        RectTransform* rect = RectTransform::Create("Shop View", canvas_->GetRectTransform());
        rect->StretchToParent();
        view = rect->GetGameObject()->AddComponent<View>();
        RectTransform* buttonRect = RectTransform::Create("Buy", rect);
        // The button is stretched over the whole view, so a tap at the chosen point lands on it
        // unless something above takes the touch.
        buttonRect->StretchToParent();
        buttonRect->GetGameObject()->AddComponent<Engine::UI::Image>();
        button = buttonRect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::Button>();
        auto* cascade = rect->GetGameObject()->AddComponent<ViewAnimationCascade>();
        cascade->wiring.targets = {Element(rect, "Title")->GetTransform()};
        cascade->wiring.hide.duration = 0.2f;
        blocker = rect->GetGameObject()->AddComponent<ViewBlocker>();
    }
    int clicks = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&clicks};
    // The handler keeps a pointer to the local counter, which must outlive the taps below.
    button->OnClick().Add({&counter, &Counter::On});
    view->Initialize();
    ASSERT_NE(blocker->RaycastBlockerRect(), nullptr);
    EXPECT_EQ(blocker->RaycastBlockerRect()->GetGameObject()->Name(), "[Raycast Blocker] Shop View");
    // A click needs two events at the same point, first the press and then the release.
    auto tap = [] {
        Engine::UI::EventSystem::ProcessPointer({640.f, 360.f}, true, false);
        Engine::UI::EventSystem::ProcessPointer({640.f, 360.f}, false, true);
    };
    // The view is hidden at once first, so that the Show after it has an animated change to make
    // and the tap falls inside it.
    view->Hide(true);
    view->Show();
    ASSERT_EQ(view->State(), ViewState::IsShowing);
    tap();
    EXPECT_EQ(clicks, 0);
    // Half a second is enough for the show to end. The state is asserted before the tap, so the
    // counted click is known to belong to a shown view.
    RunFrames(30);
    ASSERT_EQ(view->State(), ViewState::IsShown);
    tap();
    EXPECT_EQ(clicks, 1);
    // The hide lasts 0.2 s and no frame runs before the tap, so the touch arrives while the view
    // is still animating and the count stays at 1.
    view->Hide();
    ASSERT_EQ(view->State(), ViewState::IsHiding);
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewComponentsTest, ComponentTweensCompleteAfterTheLongestCappedByTheMaximum) {
    struct Case {
        float longestDelay;
        float maxShow;
        float expectedSeconds;
    };
    // The first case ends with the slow tween: 0.2 + 0.3 = 0.5 s, below the cap of 3 s. In the
    // second it would take 2 + 0.3 = 2.3 s, so the cap of 1 s decides.
    for (const Case& c : {Case{0.2f, 3.f, 0.5f}, Case{2.f, 1.f, 1.f}}) {
        SCOPED_TRACE(c.longestDelay);
        RectTransform* view = RectTransform::Create("View", canvas_->GetRectTransform());
        Samples::SampleAnimations::ComponentsViewAnimationTween* animation = nullptr;
        Engine::TweenAnimation* slow = nullptr;
        {
            Engine::ConstructionScope scope;
            auto* fast = Element(view, "Fast")->GetGameObject()->AddComponent<Engine::TweenAnimation>();
            fast->duration = 0.1f;
            slow = Element(view, "Slow")->GetGameObject()->AddComponent<Engine::TweenAnimation>();
            slow->delay = c.longestDelay;
            slow->duration = 0.3f;
            slow->ease = Engine::Ease::Linear;
            animation = view->GetGameObject()
                            ->AddComponent<Samples::SampleAnimations::ComponentsViewAnimationTween>();
            animation->wiring.maxShowDuration = c.maxShow;
            animation->wiring.tweens = {fast, slow};
        }
        bool done = false;
        animation->Show([&] { done = true; });
        const int frames = FramesUntil(done);
        // Two frames of tolerance cover rounding to whole frames. A show that never completed
        // gives -1 frame and fails here too.
        EXPECT_NEAR(frames / 60.f, c.expectedSeconds, 2.f / 60.f);
        // Full progress is expected only where the cap did not cut in. In the second case 1 is
        // less than 2.3, and the slow tween is still in its delay when the show completes.
        if (c.expectedSeconds >= c.longestDelay + 0.3f) {
            EXPECT_FLOAT_EQ(slow->Progress(), 1.f);
        }
        bool hidden = false;
        animation->Hide([&] { hidden = true; });
        // The frame count is ignored because only completion matters for the hide; a timeout shows
        // as hidden still being false.
        FramesUntil(hidden);
        EXPECT_TRUE(hidden);
    }
}

} // namespace
