// The interface walk after the interface changed under it: groups and graphics added, changed,
// disabled, destroyed or moved since the last walk show in the next one, and the placement the
// walk works out is the one the element reports itself.
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiFrame.h"
#include "Tests/Engine/UI/UiFixture.h"

#include <functional>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Builds a small interface, walks it once with UiFrame::Collect, changes it, and walks it again to
// see that the second walk shows the change. ChangeCase pairs one change with what the next walk
// should give, and WalkAfterChange runs each case on a freshly built Interface. The first walk has
// to come before the change, since otherwise nothing from an earlier walk could be left over to go
// stale. WalkPlacement does the same for positions, comparing several walks in a row with
// LocalToScreen. The pointers in Interface do not own their objects, and a change may destroy what
// they point to.
struct Interface {
    RectTransform* panel;  // holds a half-alpha group
    RectTransform* other;  // no group
    RectTransform* button; // under `other`, with an image
    CanvasGroup* group;
    Image* image;
};

struct ChangeCase {
    const char* name;
    std::function<void(Interface&)> change;
    size_t elements;
    // Compared only when something is drawn, so the cases that expect no elements give 0.f just to
    // fill the field.
    float lastAlpha; // of the last element drawn
};

class WalkAfterChange : public Testing::UiFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WalkAfterChange, ShowsInTheNextWalk) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    Interface ui{};
    ui.panel = Element(root, "Panel", {0.f, 0.f}, {200.f, 200.f});
    ui.group = ui.panel->GetGameObject()->AddComponent<CanvasGroup>();
    ui.group->SetAlpha(0.5f);
    ui.other = Element(root, "Other", {0.5f, 0.5f}, {200.f, 200.f});
    ui.button = Element(ui.other, "Button", {0.f, 0.f}, {50.f, 50.f});
    ui.image = AddImage(ui.button);
    // Only the button has a graphic, so one element is drawn. It stands outside the panel's group
    // and starts at alpha 1.
    ASSERT_EQ(UiFrame::Collect().size(), 1u);

    GetParam().change(ui);
    const auto elements = UiFrame::Collect();
    ASSERT_EQ(elements.size(), GetParam().elements);
    if (!elements.empty()) {
        // back() needs a non-empty list, hence the check around it for the cases that expect
        // nothing drawn.
        EXPECT_FLOAT_EQ(elements.back().group.alpha, GetParam().lastAlpha);
    }
}

// The last argument names each test after its case, so case names must be unique and keep to
// characters googletest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    UiFrame, WalkAfterChange,
    ::testing::Values(
        ChangeCase{"Unchanged", [](Interface&) {}, 1, 1.f},
        ChangeCase{
            "GroupAdded",
            [](Interface& ui) { ui.button->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.25f); },
            1, 0.25f},
        ChangeCase{"SecondGroupOnTheSameObject",
                   [](Interface& ui) {
                       // Both groups count, although they share an object: 0.5 * 0.5 gives the
                       // 0.25 expected at the button below them.
                       ui.other->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
                       ui.other->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
                   },
                   1, 0.25f},
        ChangeCase{
            "MovedUnderTheGroup",
            [](Interface& ui) { ui.button->GetTransform()->SetParent(ui.panel->GetTransform(), false); }, 1,
            0.5f},
        ChangeCase{"GroupAlphaChanged",
                   [](Interface& ui) {
                       // The move gets a walk of its own, so the button has already been drawn at
                       // the group's 0.5 when the group's alpha changes. Without that walk the
                       // case would test the move and the new alpha as one change.
                       ui.button->GetTransform()->SetParent(ui.panel->GetTransform(), false);
                       UiFrame::Collect();
                       ui.group->SetAlpha(0.2f);
                   },
                   1, 0.2f},
        ChangeCase{"GroupDisabled",
                   [](Interface& ui) {
                       ui.button->GetTransform()->SetParent(ui.panel->GetTransform(), false);
                       UiFrame::Collect();
                       // With its only group disabled the button goes back from 0.5 to full alpha.
                       ui.group->SetEnabled(false);
                   },
                   1, 1.f},
        ChangeCase{"GroupMarkedForDestroy",
                   [](Interface& ui) {
                       ui.button->GetTransform()->SetParent(ui.panel->GetTransform(), false);
                       UiFrame::Collect();
                       // Destroy without FlushDestroyed leaves the group marked but not yet freed,
                       // and the walk must already leave it out.
                       Object::Destroy(ui.group);
                   },
                   1, 1.f},
        ChangeCase{"SecondGraphicAdded",
                   [](Interface& ui) { ui.other->GetGameObject()->AddComponent<Image>(); }, 2, 1.f},
        ChangeCase{"GraphicDisabled", [](Interface& ui) { ui.image->SetEnabled(false); }, 0, 0.f},
        ChangeCase{"GraphicMarkedForDestroy", [](Interface& ui) { Object::Destroy(ui.image); }, 0, 0.f},
        ChangeCase{"GraphicFreed",
                   [](Interface& ui) {
                       // Here the image is really freed between the walks, and ui.image must not
                       // be used afterwards. The Image added to the panel is then the only one,
                       // and its alpha of 0.5 comes from the panel's group, which tells it apart
                       // from the button's old one.
                       Object::Destroy(ui.image);
                       Object::FlushDestroyed();
                       ui.panel->GetGameObject()->AddComponent<Image>();
                   },
                   1, 0.5f},
        // Drawn once, by its own canvas, not also as part of the canvas above.
        ChangeCase{"BranchBecomesACanvas",
                   [](Interface& ui) { ui.other->GetGameObject()->AddComponent<Canvas>(); }, 1, 1.f},
        ChangeCase{"BranchDeactivated", [](Interface& ui) { ui.other->GetGameObject()->SetActive(false); }, 0,
                   0.f}),
    [](const auto& test) { return std::string(test.param.name); });

using WalkPlacement = Testing::UiFixture;

// Rotated, scaled, off-centre elements moved through their Transform between walks (as a tween
// does): each walk puts every element exactly (to the bit) where LocalToScreen says it is.
TEST_F(WalkPlacement, MatchesLocalToScreenAfterOutsideMoves) {
    RectTransform* root = MakeCanvas()->GetRectTransform();
    RectTransform* panel = Element(root, "Panel", {0.25f, 0.75f}, {300.f, 120.f}, {13.3f, -7.1f});
    // Element set the pivot equal to the anchor; moving it away makes the panel turn about a point
    // that is not its anchor.
    panel->SetPivot({0.3f, 0.6f});
    panel->GetTransform()->SetLocalEulerAngles({0.f, 0.f, 17.f});
    RectTransform* icon = Element(panel, "Icon", {1.f, 0.f}, {40.f, 40.f}, {-3.7f, 5.9f});
    // Unequal scales together with a rotation give the matrix terms different values, so a swapped
    // or dropped term would show.
    icon->GetTransform()->SetLocalScale({1.5f, 0.75f, 1.f});
    icon->GetTransform()->SetLocalEulerAngles({0.f, 0.f, -41.f});
    AddImage(panel);
    AddImage(icon);
    // The first walk sees the interface as built, and the next three each see the moves made at
    // the end of the round before.
    for (int frame = 0; frame < 4; ++frame) {
        const auto elements = UiFrame::Collect();
        ASSERT_EQ(elements.size(), 2u);
        for (const DrawnElement& e : elements) {
            const auto* rt = e.graphic->GetComponent<RectTransform>();
            const Affine2 expected = rt->LocalToScreen();
            // EXPECT_EQ, not EXPECT_FLOAT_EQ, because the two results must be equal with no
            // rounding tolerance.
            EXPECT_EQ(e.toScreen.a, expected.a);
            EXPECT_EQ(e.toScreen.b, expected.b);
            EXPECT_EQ(e.toScreen.c, expected.c);
            EXPECT_EQ(e.toScreen.d, expected.d);
            EXPECT_EQ(e.toScreen.tx, expected.tx) << rt->GetGameObject()->Name() << " frame " << frame;
            EXPECT_EQ(e.toScreen.ty, expected.ty) << rt->GetGameObject()->Name() << " frame " << frame;
        }
        for (RectTransform* rt : {panel, icon}) {
            Transform* t = rt->GetTransform();
            // Goes through the Transform, not SetAnchoredPosition. The x step grows with the frame
            // (0, 2.35, 4.7) while y drops 1.1 each time, and as the panel moves too, the icon's
            // place depends on both moves.
            t->SetLocalPosition(t->LocalPosition() + Vector3{2.35f * frame, -1.1f, 0.f});
        }
    }
}

} // namespace
