// Pointer events go to the topmost element under the pointer (later siblings and higher canvas
// orders on top), bubble up to the nearest handler, and follow the press: a click needs the
// release over the element that took the press.
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Engine/UI/UiFixture.h"

#include <functional>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Records every event it gets, as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // The log is borrowed and shared by the recorders of a test, so entries from different
    // elements stay in the order the events arrived. It has to outlive each recorder that writes
    // to it.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }

private:
    void Note(const char* what) { log_->push_back(GetGameObject()->Name() + ":" + what); }
    std::vector<std::string>* log_;
};

class PointerDispatchTest : public Testing::UiFixture {
protected:
    std::vector<std::string> log_;

    // With the anchor at the bottom left, position is the button's lower-left corner: {100, 100}
    // with size {200, 200} covers 100 to 300 both ways. The image is what the pointer hits and the
    // Recorder is what handles the event, so an element needs both to show up in the log.
    RectTransform* Button(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size) {
        RectTransform* rt = Element(parent, name, {0.f, 0.f}, size, position);
        AddImage(rt);
        rt->GetGameObject()->AddComponent<Recorder>(&log_);
        return rt;
    }
    // The two flags mark the moment of the press and of the release, not whether the button is
    // held, so a tap takes two calls and a drag in between passes false for both.
    void Tap(Vector2 at) {
        EventSystem::ProcessPointer(at, true, false);
        EventSystem::ProcessPointer(at, false, true);
    }
};

TEST_F(PointerDispatchTest, TheLaterSiblingIsOnTop) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Button(root, "Back", {100.f, 100.f}, {200.f, 200.f});
    Button(root, "Front", {150.f, 150.f}, {200.f, 200.f});
    Tap({175.f, 175.f}); // inside both
    Tap({120.f, 120.f}); // only inside Back
    // The order within a tap matters too: enter comes before select, select before down, and up
    // before click. Front stays selected after its release, so it is deselected only when the
    // second tap presses Back, after the exit and enter caused by the pointer's move.
    EXPECT_EQ(log_, (std::vector<std::string>{"Front:enter", "Front:select", "Front:down", "Front:up",
                                              "Front:click", "Front:exit", "Back:enter", "Front:deselect",
                                              "Back:select", "Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerDispatchTest, ReorderingSiblingsChangesWhatIsOnTop) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    RectTransform* back = Button(root, "Back", {100.f, 100.f}, {200.f, 200.f});
    Button(root, "Front", {150.f, 150.f}, {200.f, 200.f});
    // Without this call Front would take the tap, as the later sibling.
    back->GetTransform()->SetAsLastSibling();
    Tap({175.f, 175.f});
    EXPECT_EQ(log_.back(), "Back:click");
}

TEST_F(PointerDispatchTest, AHigherCanvasOrderIsOnTopWhateverTheCreationOrder) {
    // Overlay is made first, so creation order alone would put Hud on top. Both buttons cover the
    // same square, which leaves the sorting order of 10 to decide.
    Canvas* overlay = MakeCanvas("Overlay");
    overlay->SetSortingOrder(10);
    Canvas* hud = MakeCanvas("Hud");
    Button(overlay->GetRectTransform(), "Popup", {0.f, 0.f}, {400.f, 400.f});
    Button(hud->GetRectTransform(), "HudButton", {0.f, 0.f}, {400.f, 400.f});
    Tap({50.f, 50.f});
    EXPECT_EQ(log_.back(), "Popup:click");
}

// The canvas order is kept between frames: each change after a tap has to show in the next one.
TEST_F(PointerDispatchTest, CanvasChangesAfterATapDecideTheNextTap) {
    struct Case {
        const char* change;
        std::function<void(Canvas* low, Canvas* high)> apply;
        const char* onTop;
    };
    // Each change starts from low at its default order of 0 and high at 10, with High on top:
    // raising low to 20 passes 10, and lowering high to -1 drops it below 0.
    const std::vector<Case> cases = {
        {"the lower one raised", [](Canvas* low, Canvas*) { low->SetSortingOrder(20); }, "Low"},
        {"the higher one lowered", [](Canvas*, Canvas* high) { high->SetSortingOrder(-1); }, "Low"},
        {"the higher one disabled", [](Canvas*, Canvas* high) { high->SetEnabled(false); }, "Low"},
        {"both equal, the lower one re-enabled so it is last",
         [](Canvas* low, Canvas* high) {
             // At equal orders the canvas enabled last is on top. Low was created before high and
             // would lose the tie, so it is switched off and on again to move it behind high in
             // that sequence.
             high->SetSortingOrder(0);
             low->SetEnabled(false);
             low->SetEnabled(true);
         },
         "Low"},
        {"a new canvas above both", // last: it stays
         [this](Canvas*, Canvas*) {
             // The clean-up after a case disables only low and high, so this canvas at order 30
             // would cover the High button of a following case at order 10.
             Canvas* added = MakeCanvas("AddedCanvas");
             added->SetSortingOrder(30);
             Button(added->GetRectTransform(), "Added", {0.f, 0.f}, {400.f, 400.f});
         },
         "Added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Canvas* low = MakeCanvas("LowCanvas");
        Canvas* high = MakeCanvas("HighCanvas");
        high->SetSortingOrder(10);
        Button(low->GetRectTransform(), "Low", {0.f, 0.f}, {400.f, 400.f});
        Button(high->GetRectTransform(), "High", {0.f, 0.f}, {400.f, 400.f});
        Tap({50.f, 50.f});
        // The first tap does more than check the starting state: it makes the event system settle
        // on a canvas order before the change, so an order kept too long would show in the second
        // tap. If High is not on top here, the rest of the case proves nothing, hence the assert.
        ASSERT_EQ(log_.back(), "High:click");
        c.apply(low, high);
        Tap({50.f, 50.f});
        EXPECT_EQ(log_.back(), std::string(c.onTop) + ":click");
        // Left enabled, the low canvas raised to 20 in the first case would beat the next case's
        // high canvas at 10 and fail its first tap.
        for (Canvas* canvas : {low, high})
            canvas->SetEnabled(false); // out of the next case's way
    }
}

TEST_F(PointerDispatchTest, EventsBubbleToTheNearestHandler) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    RectTransform* button = Button(root, "Button", {0.f, 0.f}, {300.f, 100.f});
    // An icon image inside the button has no handler of its own.
    AddImage(Element(button, "Icon", {0.f, 0.f}, {50.f, 50.f}, {10.f, 10.f}));
    // The icon covers 10 to 60 both ways, so this point hits the icon and not the button's own
    // image. The event climbs to the parent, and the selection goes to the object that handled it,
    // not to the one that was hit.
    Tap({20.f, 20.f});
    EXPECT_EQ(log_.back(), "Button:click");
    EXPECT_EQ(EventSystem::Selected(), button->GetGameObject());
}

TEST_F(PointerDispatchTest, ReleasingElsewhereIsNoClick) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Button(root, "A", {0.f, 0.f}, {100.f, 100.f});
    Button(root, "B", {200.f, 0.f}, {100.f, 100.f});
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EventSystem::ProcessPointer({250.f, 50.f}, false, false); // slides onto B while held
    EventSystem::ProcessPointer({250.f, 50.f}, false, true);
    // The release goes to A, which took the press, even though the pointer is over B by then. B is
    // entered but gets neither down nor up, and no one gets a click.
    EXPECT_EQ(log_, (std::vector<std::string>{"A:enter", "A:select", "A:down", "A:exit", "B:enter", "A:up"}));
}

// Three elements lie over Under, each kept from catching the pointer in a different way: an image
// that is no raycast target, a canvas group that does not block raycasts, and an inactive object.
// If one of them caught the tap, the last entry would not be Under's click.
TEST_F(PointerDispatchTest, WhatDoesNotCatchThePointerLetsItThrough) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Button(root, "Under", {0.f, 0.f}, {200.f, 200.f});
    RectTransform* label = Element(root, "Label", {0.f, 0.f}, {200.f, 200.f});
    AddImage(label)->SetRaycastTarget(false);
    RectTransform* ghost = Button(root, "Ghost", {0.f, 0.f}, {200.f, 200.f});
    ghost->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    RectTransform* hidden = Button(root, "Hidden", {0.f, 0.f}, {200.f, 200.f});
    hidden->GetGameObject()->SetActive(false);
    Tap({100.f, 100.f});
    EXPECT_EQ(log_.back(), "Under:click");
    EXPECT_TRUE(EventSystem::IsPointerOverElement());
}

TEST_F(PointerDispatchTest, PressingNothingClearsTheSelection) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Button(root, "A", {0.f, 0.f}, {100.f, 100.f});
    Tap({50.f, 50.f});
    // This point is well outside A, which ends at 100. The press finds no handler, so A loses the
    // selection, and its deselect comes after the exit.
    Tap({900.f, 600.f});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverElement());
    EXPECT_EQ(log_.back(), "A:deselect");
}

TEST_F(PointerDispatchTest, AnElementDestroyedWhilePressedGetsNoMoreEvents) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    RectTransform* a = Button(root, "A", {0.f, 0.f}, {100.f, 100.f});
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    Object::Destroy(a->GetGameObject());
    RunFrames(1);
    // Cleared after the frame that follows the Destroy, so events sent up to then do not count and
    // only the release is judged.
    log_.clear();
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_TRUE(log_.empty());
}

// Here ProcessPointer is not called by the test: the frame loop has to turn the pointer's state
// into events. Press and release each get their own BeginFrame and frame, so they arrive as two
// separate steps.
TEST_F(PointerDispatchTest, TheFrameLoopDispatchesInput) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Button(root, "A", {0.f, 0.f}, {100.f, 100.f});
    Input::SetPointerPosition({50.f, 50.f});
    Input::BeginFrame();
    Input::SetPointerDown(true);
    RunFrames(1);
    Input::BeginFrame();
    Input::SetPointerDown(false);
    RunFrames(1);
    EXPECT_EQ(log_.back(), "A:click");
}

// Headless frames walk the interface only when the pointer acts, has moved, or something is
// hovered or held; an element appearing under a still pointer is found at the next press.
TEST_F(PointerDispatchTest, HeadlessFramesWalkOnlyWhenThePointerMayMeetSomething) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Input::SetPointerPosition({300.f, 300.f});
    // This frame uses up the pointer's move while nothing is there yet. Otherwise the frames after
    // B is created could still follow that move and find it.
    RunFrames(1);
    RectTransform* b = Button(root, "B", {250.f, 250.f}, {100.f, 100.f});
    RunFrames(2);
    EXPECT_TRUE(log_.empty()); // still pointer, nothing hovered: no walk

    Input::BeginFrame();
    Input::SetPointerDown(true);
    RunFrames(1);
    // B covers 250 to 350, so the pointer at 300 was inside it all along. The press forces the
    // walk, which is why the overdue enter arrives together with select and down.
    EXPECT_EQ(log_, (std::vector<std::string>{"B:enter", "B:select", "B:down"}));
    Input::BeginFrame();
    Input::SetPointerDown(false);
    RunFrames(1);
    EXPECT_EQ(log_.back(), "B:click");

    // Hovered, so a still pointer keeps walking: the element leaving it is noticed.
    b->SetAnchoredPosition({500.f, 500.f});
    // B now covers 500 to 600 while the pointer is still at 300. After this exit nothing is
    // hovered, so the enter below can only come from the pointer's move to 510.
    RunFrames(1);
    EXPECT_EQ(log_.back(), "B:exit");
    // A moved pointer is followed.
    Input::SetPointerPosition({510.f, 510.f});
    RunFrames(1);
    EXPECT_EQ(log_.back(), "B:enter");
}

} // namespace
