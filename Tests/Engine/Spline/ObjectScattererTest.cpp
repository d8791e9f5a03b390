// Copies of authored objects spread along a spline.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Spline/ObjectScatterer.h"

using namespace Engine;

namespace {

// Spreads copies of registered templates along splines of known length and checks where they land,
// which template each one uses and when they are kept or destroyed. SetUp registers two templates
// that only set a tag, so a copy's tag tells which template built it; TearDown clears the
// registry, which is shared by the whole process. MakeScatterer sets objects, spline and count and
// then rebuilds at once, so a test has its copies without running a frame. Later changes need
// another RebuildImmediate or a frame to show.
class ObjectScattererTest : public Testing::SplineFixture {
protected:
    void SetUp() override {
        SplineFixture::SetUp();
        Templates::Register("Cone", [](GameObject& root) { root.SetTag("Cone"); });
        Templates::Register("Tree", [](GameObject& root) { root.SetTag("Tree"); });
    }
    void TearDown() override {
        Templates::Clear();
        SplineFixture::TearDown();
    }
    ObjectScatterer* MakeScatterer(TrackSpline* spline, int count) {
        auto* scatterer = GameObject::Create("Props")->AddComponent<ObjectScatterer>();
        scatterer->objects = {{"Cone"}, {"Tree"}};
        scatterer->SetSpline(spline);
        scatterer->SetSpawnCount(count);
        scatterer->RebuildImmediate();
        return scatterer;
    }
};

TEST_F(ObjectScattererTest, CopiesAreSpreadEvenlyAndUseTheTemplatesInTurn) {
    auto* scatterer = MakeScatterer(MakeStraight({0, 0, 0}, {0, 0, 40}), 4);
    scatterer->offset = {3.0f, 0.0f, 0.0f};
    scatterer->RebuildImmediate();
    const auto copies = scatterer->Spawned();
    ASSERT_EQ(copies.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i) {
        const Transform* t = copies[i]->GetTransform();
        EXPECT_EQ(t->Parent(), scatterer->GetTransform());
        // Each copy sits in the middle of an equal share of the length: 40 m over 4 copies gives
        // shares of 10 m and positions 5, 15, 25 and 35, all moved 3 m across.
        EXPECT_NEAR(Vector3::Distance(t->Position(), {3.0f, 0.0f, 5.0f + 10.0f * i}), 0.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(t->Forward(), Vector3::Forward()), 0.0f, 1e-4f);
        EXPECT_EQ(copies[i]->Tag(), i % 2 == 0 ? "Cone" : "Tree");
    }
}

TEST_F(ObjectScattererTest, ChangingTheCountKeepsOrRemovesCopiesAndFollowsTheSpline) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 40});
    auto* scatterer = MakeScatterer(spline, 3);
    GameObject* first = scatterer->Spawned()[0];
    scatterer->SetSpawnCount(2);
    scatterer->RebuildImmediate();
    ASSERT_EQ(scatterer->Spawned().size(), 2u);
    EXPECT_EQ(scatterer->Spawned()[0], first) << "kept, only moved";
    // Two copies share 40 m, so the first stands at the middle of its 20 m.
    EXPECT_NEAR(first->GetTransform()->Position().z, 10.0f, 1e-3f);

    spline->SetPoint(1, TrackPoint::At({0, 0, 80}));
    RunFrames(1);
    // At 80 m the shares are 40 m and the same copy moves to 20, with no rebuild asked for by the
    // test.
    EXPECT_NEAR(first->GetTransform()->Position().z, 20.0f, 1e-3f);

    // A negative count is stored as zero.
    scatterer->SetSpawnCount(-4);
    EXPECT_EQ(scatterer->SpawnCount(), 0);
    // The frame lets both the rebuild and the destruction of the copies happen before the children
    // are counted.
    RunFrames(1);
    EXPECT_TRUE(scatterer->Spawned().empty());
    EXPECT_EQ(scatterer->GetTransform()->ChildCount(), 0) << "the copies are destroyed";
}

TEST_F(ObjectScattererTest, UnknownTemplateSpawnsNothingAndLogs) {
    CaptureLog();
    auto* scatterer = GameObject::Create("Props")->AddComponent<ObjectScatterer>();
    scatterer->objects = {{"NoSuchProp"}};
    scatterer->SetSpline(MakeStraight({0, 0, 0}, {0, 0, 10}));
    scatterer->SetSpawnCount(2);
    scatterer->RebuildImmediate();
    EXPECT_TRUE(scatterer->Spawned().empty());
    EXPECT_TRUE(LogContains("NoSuchProp"));
}

} // namespace
