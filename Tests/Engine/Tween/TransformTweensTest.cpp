/*
 * Runs the transform shortcuts on real scene objects and reads the result back from the transform
 * after each step. A test starts tweens on the object made in the set-up, advances the runner,
 * then compares position, scale or rotation with the expected pose. Rotations are compared by the
 * angle between two quaternions, with a small tolerance. The last tests cover what ties a tween to
 * its transform: killing by target, and ending when the object is destroyed.
 */
#include "Engine/Tween/TransformTweens.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"

#include "TweenFixture.h"

using namespace Engine;

namespace {

class TransformTweensTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        transform_ = GameObject::Create("Tweened")->GetTransform();
    }

    // Borrowed from the GameObject created in SetUp, so it must not be used once that object is
    // destroyed.
    Transform* transform_ = nullptr;
};

TEST_F(TransformTweensTest, MoveScaleAndRotateReachTheirEnds) {
    DOLocalMove(*transform_, {1.0f, 2.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
    // A single number scales all three axes, from 1 to 2 here, which gives 1.5 at half time.
    DOScale(*transform_, 2.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalRotate(*transform_, Vector3{0.0f, 90.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(transform_->LocalPosition(), (Vector3{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(transform_->LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(Quaternion::Angle(transform_->LocalRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f,
                0.1f);
    Step(0.5f);
    EXPECT_EQ(transform_->LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(transform_->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, WorldMoveAndRotateFollowTheParent) {
    Transform* child = GameObject::Create("Child", transform_)->GetTransform();
    transform_->SetPosition({10.0f, 0.0f, 0.0f});
    // The target is in world space. With the parent at x = 10, reaching world x = 12 leaves the
    // child at local x = 2.
    DOMove(*child, {12.0f, 0.0f, 0.0f}, 1.0f);
    DORotate(*child, Quaternion::Euler(0.0f, 30.0f, 0.0f), 1.0f);
    Step(1.0f);
    EXPECT_EQ(child->Position(), (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(child->LocalPosition(), (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(Quaternion::Angle(child->Rotation(), Quaternion::Euler(0.0f, 30.0f, 0.0f)), 0.0f, 0.1f);
}

// A full turn adds to the current rotation, passing through the half turn.
TEST_F(TransformTweensTest, LocalAxisAddTurnsAFullCircle) {
    transform_->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 10.0f));
    DOLocalRotate(*transform_, Vector3{0.0f, 0.0f, -360.0f}, 0.4f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear);
    // Half of -360 added to 10 gives -170. The start and end orientations are the same, so a plain
    // blend between them would show no turn at all; this check catches that.
    Step(0.2f);
    EXPECT_NEAR(Quaternion::Angle(transform_->LocalRotation(), Quaternion::Euler(0.0f, 0.0f, -170.0f)), 0.0f,
                0.1f);
    Step(0.2f);
    EXPECT_NEAR(Quaternion::Angle(transform_->LocalRotation(), Quaternion::Euler(0.0f, 0.0f, 10.0f)), 0.0f,
                0.1f);
}

TEST_F(TransformTweensTest, FastBeyond360InterpolatesTheAngles) {
    DOLocalRotate(*transform_, Vector3{0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // The angle itself runs from 0 to 360, so half time is 180, although both ends are the same
    // orientation.
    Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform_->LocalRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f,
                0.1f);
}

TEST_F(TransformTweensTest, PunchScaleReturnsExactlyToTheStartScale) {
    transform_->SetLocalScale({1.0f, 1.0f, 1.0f});
    DOPunchScale(*transform_, {0.0f, 0.15f, 0.15f}, 0.5f, 1, 1.0f);
    Step(0.1f);
    EXPECT_GT(transform_->LocalScale().y, 1.0f);
    // Runs to 0.6 s, past the 0.5 s punch. The comparisons that follow are exact, so repeated
    // punches cannot let the scale drift.
    Step(0.1f, 5);
    EXPECT_EQ(transform_->LocalScale().x, 1.0f);
    EXPECT_EQ(transform_->LocalScale().y, 1.0f);
    EXPECT_EQ(transform_->LocalScale().z, 1.0f);
}

TEST_F(TransformTweensTest, TweensTargetTheirTransform) {
    DOScale(*transform_, 3.0f, 1.0f);
    DOLocalMove(*transform_, {1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(TweenRunner::IsTweening(transform_));
    // Returns how many tweens it ended. They are killed without completing and before any tick, so
    // the scale is still 1 afterwards.
    EXPECT_EQ(TweenRunner::KillAll(transform_), 2);
    Step(1.0f);
    EXPECT_EQ(transform_->LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TransformTweensTest, DestroyedTransformEndsItsTweens) {
    int completed = 0;
    Tween tween = DOScale(*transform_, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Step(0.25f);
    // From here the tween has nothing to write to. It must end by the next tick without reporting
    // completion, and transform_ is not read again.
    Object::DestroyImmediate(transform_->GetGameObject());
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

} // namespace
