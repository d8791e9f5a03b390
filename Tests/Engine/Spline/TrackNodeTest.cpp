// Junction nodes: links added and removed, seen from the node and from the spline.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Spline/TrackNode.h"

using namespace Engine;

namespace {

// Builds splines and junction nodes, changes the links through the node, then checks both ends:
// the node's link list and the spline's own GetNode answer.
class TrackNodeTest : public Testing::SplineFixture {};

TEST_F(TrackNodeTest, LinksAreAddedOnceRemovedAndMirroredOnTheSpline) {
    auto* a = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* b = MakeStraight({0, 0, 10}, {0, 0, 20});
    auto* node = GameObject::Create("Node")->AddComponent<TrackNode>();
    node->AddLink(a, 1);
    node->AddLink(b, 0);
    node->AddLink(a, 1);
    // Neither the repeated link nor the null spline adds an entry, so the count stays at two: (a,
    // 1) and (b, 0).
    node->AddLink(nullptr, 0);
    ASSERT_EQ(node->LinkCount(), 2);
    EXPECT_EQ(node->Links()[0].spline.Get(), a);
    EXPECT_EQ(node->Links()[0].pointIndex, 1);
    EXPECT_EQ(a->GetNode(1), node);
    EXPECT_EQ(a->GetNode(0), nullptr);

    node->RemoveLink(a, 1);
    EXPECT_EQ(node->LinkCount(), 1);
    EXPECT_EQ(a->GetNode(1), nullptr);
    EXPECT_TRUE(node->HasLink(b, 0));
    node->ClearLinks();
    EXPECT_EQ(node->LinkCount(), 0);
    EXPECT_EQ(b->GetNode(0), nullptr);
}

TEST_F(TrackNodeTest, DestroyedEndsOfALinkReadAsAbsent) {
    auto* a = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* b = MakeStraight({0, 0, 10}, {0, 0, 20});
    auto* node = GameObject::Create("Node")->AddComponent<TrackNode>();
    node->AddLink(a, 1);
    node->AddLink(b, 0);
    // The node outlives b here: its count must drop from two to one although RemoveLink was not
    // called.
    Object::DestroyImmediate(b->GetGameObject());
    EXPECT_EQ(node->LinkCount(), 1);
    // Now the spline outlives the node, and its point must read as free again.
    Object::DestroyImmediate(node->GetGameObject());
    EXPECT_EQ(a->GetNode(1), nullptr);
}

} // namespace
