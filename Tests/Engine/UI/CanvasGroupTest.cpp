// Canvas groups: alphas multiply down the hierarchy into what is drawn, interactability is
// inherited unless a nearer group ignores its parents, and changes reach the elements below.
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/UiMesh.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Counts the notifications that reach the object it is attached to.
class GroupListener : public Component, public ICanvasGroupChangedHandler {
public:
    void OnCanvasGroupChanged() override { ++calls; }
    int calls = 0;
};

class CanvasGroupTest : public Testing::UiFixture {
protected:
    // Builds a chain of canvas, outer, inner and leaf, with the only image on the leaf. Groups on
    // outer and inner therefore both act on what the leaf draws.
    void SetUp() override {
        UiFixture::SetUp();
        root_ = MakeCanvas()->GetRectTransform();
        outer = Element(root_, "Outer", {0.f, 0.f}, {100.f, 100.f});
        inner = Element(outer, "Inner", {0.f, 0.f}, {100.f, 100.f});
        leaf = Element(inner, "Leaf", {0.f, 0.f}, {100.f, 100.f});
        image_ = AddImage(leaf);
    }
    // Adds a new component on each call, so call it once per element and keep the pointer.
    CanvasGroup* Group(RectTransform* rt) { return rt->GetGameObject()->AddComponent<CanvasGroup>(); }

    RectTransform *root_ = nullptr, *outer = nullptr, *inner = nullptr, *leaf = nullptr;
    Image* image_ = nullptr;
};

// Settings for a group on outer and one on inner, with the state the leaf should end up with.
struct GroupCase {
    const char* name;
    float outerAlpha, innerAlpha;
    bool outerInteractable, innerInteractable, innerIgnoresParents;
    float expectAlpha;
    bool expectInteractable;
};

class GroupInheritance : public CanvasGroupTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupInheritance, CombinesDownTheHierarchy) {
    const GroupCase c = GetParam();
    CanvasGroup* o = Group(outer);
    o->SetAlpha(c.outerAlpha);
    o->SetInteractable(c.outerInteractable);
    CanvasGroup* i = Group(inner);
    i->SetAlpha(c.innerAlpha);
    i->SetInteractable(c.innerInteractable);
    i->SetIgnoreParentGroups(c.innerIgnoresParents);

    // Asks for the leaf's state directly; the later checks take the same state from the per-frame
    // walk, so the two paths cannot drift apart.
    const GroupState state = CanvasGroup::Resolve(*leaf->GetGameObject());
    EXPECT_NEAR(state.alpha, c.expectAlpha, 1e-5f);
    EXPECT_EQ(state.interactable, c.expectInteractable);

    // The frame walk agrees, and the drawn vertices carry the alpha.
    image_->SetColor({1.f, 1.f, 1.f, 0.5f});
    const auto elements = UiFrame::Collect();
    // The leaf is collected even at zero alpha; it is the mesh that stays empty. The assert also
    // protects the indexing that follows.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_NEAR(elements[0].group.alpha, c.expectAlpha, 1e-5f);
    EXPECT_EQ(elements[0].group.interactable, c.expectInteractable);
    UiMesh mesh;
    UiFrame::BuildMesh(elements, mesh);
    // The image's own alpha of 0.5 multiplies the group's, and vertices store 0 to 255. Anything
    // below half a step would round to 0, so no vertices are expected.
    if (c.expectAlpha * 0.5f * 255.f < 0.5f) {
        EXPECT_TRUE(mesh.Vertices().empty());
    } else {
        ASSERT_FALSE(mesh.Vertices().empty());
        // For AlphasMultiply this is 0.25 * 0.5 * 255 = 31.875; the tolerance of 1 allows for
        // rounding to a whole step.
        EXPECT_NEAR(mesh.Vertices()[0].a, c.expectAlpha * 0.5f * 255.f, 1.f);
    }
}

// Interactability needs every group that applies to allow it. Ignoring the parents drops the outer
// alpha as well as its ban, giving 0.8 rather than 0.4, but the inner group's own ban still holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupInheritance,
    ::testing::Values(GroupCase{"Defaults", 1.f, 1.f, true, true, false, 1.f, true},
                      GroupCase{"AlphasMultiply", 0.5f, 0.5f, true, true, false, 0.25f, true},
                      GroupCase{"OuterForbids", 1.f, 1.f, false, true, false, 1.f, false},
                      GroupCase{"InnerForbids", 1.f, 1.f, true, false, false, 1.f, false},
                      GroupCase{"IgnoringParentsDropsTheirRule", 0.5f, 0.8f, false, true, true, 0.8f, true},
                      GroupCase{"IgnoringParentsKeepsItsOwnRule", 1.f, 1.f, true, false, true, 1.f, false},
                      GroupCase{"InvisibleDrawsNothing", 0.f, 1.f, true, true, false, 0.f, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CanvasGroupTest, ADisabledGroupDoesNotApply) {
    CanvasGroup* g = Group(outer);
    g->SetInteractable(false);
    g->SetAlpha(0.2f);
    // Disabling comes after the settings, so the result must fall back to the defaults even though
    // the component still holds its values.
    g->SetEnabled(false);
    const GroupState state = CanvasGroup::Resolve(*leaf->GetGameObject());
    EXPECT_TRUE(state.interactable);
    EXPECT_FLOAT_EQ(state.alpha, 1.f);
}

TEST_F(CanvasGroupTest, ChangesNotifyElementsBelowOnlyWhenSomethingChanged) {
    CanvasGroup* g = Group(outer);
    auto* listener = leaf->GetGameObject()->AddComponent<GroupListener>();
    auto* outside = root_->GetGameObject()->AddComponent<GroupListener>();
    // Taken after the set-up, so notifications caused by adding components are not counted.
    const int base = listener->calls;
    g->SetInteractable(false);
    g->SetInteractable(false); // same value: no news
    g->SetIgnoreParentGroups(true);
    // Three calls but two real changes. The listener on the canvas root sits above the group and
    // hears nothing.
    EXPECT_EQ(listener->calls - base, 2);
    EXPECT_EQ(outside->calls, 0);
}

TEST_F(CanvasGroupTest, AnAlphaIsClamped) {
    CanvasGroup* g = Group(outer);
    // Clamping happens when the value is set, so the getter already returns a number within 0..1.
    g->SetAlpha(3.f);
    EXPECT_FLOAT_EQ(g->Alpha(), 1.f);
    g->SetAlpha(-1.f);
    EXPECT_FLOAT_EQ(g->Alpha(), 0.f);
}

} // namespace
