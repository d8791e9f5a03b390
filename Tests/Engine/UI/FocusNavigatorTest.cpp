// Driving an interface without a pointer: the arrows go to the nearest element that way, Tab and
// Shift+Tab walk the reading order round the end, a press presses the focused element (or the
// screen's default when nothing has the focus), an element may take a move itself (a slider),
// and only what a pointer could reach now takes the focus: not an element covered by another,
// off the screen, or switched off.
#include "Engine/UI/FocusNavigator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Focus.h"
#include "Engine/UI/Slider.h"
#include "Tests/Engine/UI/UiFixture.h"

#include <algorithm>
#include <map>

using namespace Engine;
using namespace Engine::UI;

namespace {

class Pressable : public Component, public IFocusable {
public:
    bool CanFocus() const override { return enabled && IsActiveAndEnabled(); }
    void OnFocusPress() override { ++presses; }
    bool DefaultFocus() const override { return isDefault; }
    bool enabled = true;
    bool isDefault = false;
    int presses = 0;
};

class FocusNavigatorTest : public Testing::UiFixture {
protected:
    // A grid of two rows on a 1280x720 screen:
    //   A (200,600)   B (640,600)   C (1080,600)
    //   D (200,200)                 E (1080,260)
    void SetUp() override {
        UiFixture::SetUp();
        root_ = MakeCanvas()->GetRectTransform();
        const std::map<std::string, Vector2> at = {{"A", {200.f, 600.f}},
                                                   {"B", {640.f, 600.f}},
                                                   {"C", {1080.f, 600.f}},
                                                   {"D", {200.f, 200.f}},
                                                   {"E", {1080.f, 260.f}}};
        for (const auto& [name, centre] : at)
            items_[name] = Make(name, centre);
        Input::SetLastDevice(InputDevice::Keyboard);
    }

    Pressable* Make(const std::string& name, Vector2 centre, Vector2 size = {160.f, 80.f}) {
        RectTransform* rt = Element(root_, name, {0.f, 0.f}, size, centre - size * 0.5f);
        AddImage(rt);
        return rt->GetGameObject()->AddComponent<Pressable>();
    }

    // One frame's moves, then the navigator's turn.
    void Move(std::initializer_list<MenuMove> moves) {
        Input::BeginFrame();
        for (MenuMove m : moves)
            Input::AddMenuMove(m);
        FocusNavigator::Process();
    }
    static std::string Focused() {
        GameObject* focused = FocusNavigator::Focused();
        return focused ? focused->Name() : "nothing";
    }
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (GameObject* o : FocusNavigator::Reachable())
            names.push_back(o->Name());
        return names;
    }

    RectTransform* root_ = nullptr;
    std::map<std::string, Pressable*> items_;
};

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestElementThatWay) {
    const struct {
        const char* from;
        MenuMove move;
        const char* to;
    } steps[] = {
        {"A", MenuMove::Right, "B"}, {"B", MenuMove::Right, "C"}, {"C", MenuMove::Right, "C"}, // the edge
        {"C", MenuMove::Down, "E"},  {"E", MenuMove::Left, "D"},  {"D", MenuMove::Up, "A"},
        {"B", MenuMove::Down, "E"}, // nearer along the way, though D is as near across
        {"E", MenuMove::Up, "C"},    {"A", MenuMove::Left, "A"},
    };
    for (const auto& step : steps) {
        EventSystem::SetSelected(items_[step.from]->GetGameObject());
        Move({step.move});
        EXPECT_EQ(Focused(), step.to) << "from " << step.from << " moving " << static_cast<int>(step.move);
    }
}

TEST_F(FocusNavigatorTest, TabWalksTheReadingOrderRoundTheEnd) {
    EXPECT_EQ(Reachable(), (std::vector<std::string>{"A", "B", "C", "E", "D"}));
    Move({}); // the keyboard in use: the first in reading order takes the focus
    EXPECT_EQ(Focused(), "A");
    std::vector<std::string> walked;
    for (int i = 0; i < 5; ++i) {
        Move({MenuMove::Next});
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"B", "C", "E", "D", "A"}));
    Move({MenuMove::Previous});
    EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusNavigatorTest, APressPressesTheFocusedOrWithNothingFocusedTheDefault) {
    items_["E"]->isDefault = true;
    Input::SetLastDevice(InputDevice::Pointer); // nothing focused yet: the mouse was in use
    Move({MenuMove::Press});
    EXPECT_EQ(items_["E"]->presses, 1) << "the default, not the first";
    EXPECT_EQ(Focused(), "E");
    Move({MenuMove::Up});
    Move({MenuMove::Press});
    EXPECT_EQ(items_["C"]->presses, 1);
    EXPECT_EQ(items_["E"]->presses, 1);
    // A move and a press in one frame move only.
    Move({MenuMove::Left, MenuMove::Press});
    EXPECT_EQ(Focused(), "B");
    EXPECT_EQ(items_["B"]->presses, 0);
}

TEST_F(FocusNavigatorTest, OnlyWhatAPointerCouldReachTakesTheFocus) {
    // A covered by a panel on top, B off, C moved off the screen, D inactive.
    RectTransform* cover = Element(root_, "Cover", {0.f, 0.f}, {300.f, 200.f}, {50.f, 500.f});
    AddImage(cover);
    items_["B"]->enabled = false;
    items_["C"]->GetComponent<RectTransform>()->SetAnchoredPosition({1400.f, 560.f});
    items_["D"]->GetGameObject()->SetActive(false);
    EXPECT_EQ(Reachable(), (std::vector<std::string>{"E"}));
    // The focus on an element that went out of reach moves to what is in reach.
    EventSystem::SetSelected(items_["A"]->GetGameObject());
    Move({MenuMove::Down});
    EXPECT_EQ(Focused(), "E");
    // Nothing in reach at all (an overlay over everything): the focus stays for when it goes.
    RectTransform* overlay = Element(root_, "Overlay", {0.f, 0.f}, {1280.f, 720.f});
    AddImage(overlay);
    Move({MenuMove::Up});
    EXPECT_EQ(Focused(), "E");
    EXPECT_FALSE(FocusNavigator::ShowsFocus());
    overlay->GetGameObject()->SetActive(false);
    Move({});
    EXPECT_TRUE(FocusNavigator::ShowsFocus());
}

TEST_F(FocusNavigatorTest, WithThePointerInHandTheFocusShowsOnlyOnceAKeyIsUsed) {
    Input::SetLastDevice(InputDevice::Pointer);
    Move({});
    EXPECT_EQ(Focused(), "nothing");
    EXPECT_FALSE(FocusNavigator::ShowsFocus());
    Input::SetLastDevice(InputDevice::Keyboard);
    Move({MenuMove::Down});
    EXPECT_EQ(Focused(), "A") << "the first key shows the focus where the screen starts";
    EXPECT_TRUE(FocusNavigator::ShowsFocus());
}

TEST_F(FocusNavigatorTest, AFocusedSliderStepsWithLeftAndRightAndLetsUpAndDownMove) {
    RectTransform* rt = Element(root_, "Volume", {0.f, 0.f}, {400.f, 40.f}, {440.f, 380.f});
    AddImage(rt);
    auto* slider = rt->GetGameObject()->AddComponent<Slider>();
    slider->SetValueWithoutNotify(0.5f);
    EventSystem::SetSelected(rt->GetGameObject());
    const struct {
        MenuMove move;
        float value;
        const char* focused;
    } steps[] = {{MenuMove::Right, 0.6f, "Volume"},
                 {MenuMove::Left, 0.5f, "Volume"},
                 {MenuMove::Left, 0.4f, "Volume"},
                 {MenuMove::Up, 0.4f, "B"}};
    for (const auto& step : steps) {
        Move({step.move});
        EXPECT_NEAR(slider->Value(), step.value, 1e-5f) << static_cast<int>(step.move);
        EXPECT_EQ(Focused(), step.focused);
    }
    slider->SetInteractable(false);
    const std::vector<std::string> reachable = Reachable();
    EXPECT_EQ(std::count(reachable.begin(), reachable.end(), "Volume"), 0);
}

} // namespace
