// Rotation conventions (Euler order z-x-y, positive angles turn forward toward right) and the
// construction and interpolation helpers, checked by what they do to vectors.
#include "Engine/Math/Quaternion.h"
#include "Tests/Engine/Math/MathPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Vector equality with a tolerance suited to float rotations.
void ExpectNear(Vector3 actual, Vector3 expected) {
    // The check bounds the length of the difference, so the three component errors share one limit
    // of 1e-4. A NaN anywhere in the result makes the comparison false and so fails the test too.
    EXPECT_LT((actual - expected).Magnitude(), 1e-4f)
        << ::testing::PrintToString(actual) << " vs " << ::testing::PrintToString(expected);
}

TEST(QuaternionTest, DefaultIsIdentity) {
    const Quaternion q;
    EXPECT_EQ(q.w, 1.0f);
    ExpectNear(q * Vector3{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f});
}

// Each row turns one vector by one angle in degrees and checks where it lands. Forward turned 90
// about up lands on right, which fixes the sign of the angle for yaw, and the rows for the other
// two axes fix it for pitch and roll.
TEST(QuaternionTest, AngleAxisTurnsPositiveTowardRight) {
    struct Case {
        float angle;
        Vector3 axis, input, expected;
    };
    // Two rows hold the axis rules. Up * 3 must act like a unit axis, since an unscaled length
    // would spoil the rotation, and a zero axis must give no rotation at all, leaving forward as
    // it was.
    for (const Case& c : {Case{90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
                          Case{90.0f, Vector3::Right(), Vector3::Forward(), Vector3::Down()},
                          Case{90.0f, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
                          Case{-90.0f, Vector3::Up() * 3.0f, Vector3::Forward(), Vector3::Left()},
                          Case{180.0f, Vector3::Up(), Vector3::Right(), Vector3::Left()},
                          Case{90.0f, Vector3::Zero(), Vector3::Forward(), Vector3::Forward()}}) {
        ExpectNear(Quaternion::AngleAxis(c.angle, c.axis) * c.input, c.expected);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The last two rows tell the orders apart. With y before x, forward would yaw to right and the
    // pitch about right would leave it there instead of down. With y before z, the yaw would leave
    // up alone and the roll would end at left instead of forward.
    for (const Case& c : {Case{{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
                          Case{{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
                          Case{{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
                          // x before y: pitch down first, then the yaw leaves it pointing down.
                          Case{{90.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
                          // z before y: roll up to left, then yaw turns left to forward.
                          Case{{0.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()}}) {
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
        // A product applies its right operand first, so z stands last here to act first. Comparing
        // with this product checks the whole rotation, where the vector above checks just one
        // direction.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::Forward());
        EXPECT_EQ(Quaternion::Euler(c.euler), composed);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripInto0To360) {
    // The x angles stay within 90 degrees of zero (300 counts as -60). Beyond that the numbers are
    // not unique: (100, y, z) is the same rotation as (80, y + 180, z + 180), so a correct result
    // could differ from the input.
    for (const Vector3 euler :
         {Vector3{10.0f, 20.0f, 30.0f}, Vector3{45.0f, 0.0f, 0.0f}, Vector3{0.0f, 90.0f, 0.0f},
          Vector3{300.0f, 200.0f, 100.0f}, Vector3{80.0f, 350.0f, 5.0f}, Vector3{-30.0f, -45.0f, -60.0f},
          Vector3{0.0f, 0.0f, 0.0f}}) {
        const Vector3 back = Quaternion::Euler(euler).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper bound is strict because a tiny negative angle plus 360 can round to
            // exactly 360 in float, which has to come back as 0.
            EXPECT_LT(back[i], 360.0f);
            // DeltaAngle compares around the circle, so an input of -30 that comes back as 330
            // counts as no difference.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], euler[i]), 0.0f, 1e-2f)
                << "axis " << i << " of " << ::testing::PrintToString(euler);
        }
    }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // With x at 90, y and z turn about the same line and only y - z matters: (90, 30, 10) is the
    // same rotation as (90, 20, 0). The angles themselves may therefore change, and the test
    // compares the rebuilt rotations instead.
    for (const Vector3 euler : {Vector3{90.0f, 30.0f, 10.0f}, Vector3{-90.0f, 120.0f, 0.0f}}) {
        const Quaternion q = Quaternion::Euler(euler);
        EXPECT_EQ(Quaternion::Euler(q.EulerAngles()), q) << ::testing::PrintToString(euler);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpClose) {
    // No direction here is parallel to world up, since the projection below would then be zero and
    // give no up to expect. For (1, 1, 1) the expected up is (-1/3, 2/3, -1/3) brought to unit
    // length. The last row shows that forward need not be a unit vector.
    for (const Vector3 forward : {Vector3::Right(), Vector3::Back(), Vector3{1.0f, 1.0f, 1.0f},
                                  Vector3{0.3f, -0.8f, 0.2f}, Vector3{0.0f, 0.0f, 5.0f}}) {
        const Quaternion q = Quaternion::LookRotation(forward);
        const Vector3 f = forward.Normalized();
        ExpectNear(q * Vector3::Forward(), f);
        // The best possible up is world up with its forward part removed.
        ExpectNear(q * Vector3::Up(), Vector3::ProjectOnPlane(Vector3::Up(), f).Normalized());
    }
    // This up is already at a right angle to forward, so it can be met exactly and nothing has to
    // be projected away.
    const Vector3 tilted = Vector3{1.0f, 1.0f, 0.0f}.Normalized();
    ExpectNear(Quaternion::LookRotation(Vector3::Forward(), tilted) * Vector3::Up(), tilted);
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    // A zero forward names no direction, so the result falls back to identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: still faces forward.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    // With up along forward the roll is undetermined, so only the facing is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Down(), Vector3::Down()) * Vector3::Forward(),
               Vector3::Down());
}

TEST(QuaternionTest, FromToRotationMapsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors leave the turning axis open, as any perpendicular one will do. The check
    // looks only at where the vector lands, so it accepts whichever axis is picked.
    for (const Case& c :
         {Case{Vector3::Forward(), Vector3::Right()}, Case{Vector3::Up(), Vector3::Down()},
          Case{Vector3::Right(), Vector3::Left()}, Case{{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}},
          Case{Vector3::Forward(), Vector3::Forward() * 2.0f}}) {
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized());
    }
}

TEST(QuaternionTest, SlerpAndLerpHalfwayTakeTheShortArc) {
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::Up());
    const Quaternion eighth = Quaternion::AngleAxis(45.0f, Vector3::Up());
    // Negating all four components gives the same rotation, but its dot product with identity is
    // negative. Blending without flipping the sign would end 135 degrees the other way instead of
    // at 45.
    const Quaternion quarterNegated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    for (const Quaternion target : {quarter, quarterNegated}) {
        EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), target, 0.5f), eighth);
        // Lerp and Slerp agree here because 0.5 is the midpoint, where symmetry puts a normalised
        // straight blend on the same rotation as the arc.
        EXPECT_EQ(Quaternion::Lerp(Quaternion::Identity(), target, 0.5f), eighth);
    }
    // Slerp clamps 3 to 1 and stops at the target, while the unclamped form below carries on to
    // 1.5 * 90 = 135 degrees.
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), quarter, 3.0f), quarter);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(),
                                  Quaternion::SlerpUnclamped(Quaternion::Identity(), quarter, 1.5f)),
                135.0f, 1e-2f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30.0f, -50.0f, 70.0f);
    const Vector3 v{1.0f, -2.0f, 3.0f};
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectNear((q * Quaternion::Inverse(q)) * v, v);
}

TEST(QuaternionTest, ProductAppliesRightOperandFirst) {
    // The two rotations have different axes and do not commute, so a product taken in the wrong
    // order would send v elsewhere.
    const Quaternion a = Quaternion::Euler(10.0f, 80.0f, -20.0f);
    const Quaternion b = Quaternion::AngleAxis(35.0f, {1.0f, 1.0f, 0.0f});
    const Vector3 v{0.5f, 2.0f, -1.0f};
    ExpectNear((a * b) * v, a * (b * v));
}

TEST(QuaternionTest, AngleBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float angle;
    };
    // The result is the shorter way round: 270 about up is the same as -90, hence 90. In the equal
    // pair rounding matters, as an arc cosine taken just one float step below 1 would already give
    // about 0.04 degrees, more than the tolerance.
    for (const Case& c :
         {Case{Quaternion::Identity(), Quaternion::AngleAxis(90.0f, Vector3::Up()), 90.0f},
          Case{Quaternion::AngleAxis(30.0f, Vector3::Right()),
               Quaternion::AngleAxis(-30.0f, Vector3::Right()), 60.0f},
          Case{Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up()), 90.0f},
          Case{Quaternion::Euler(1.0f, 2.0f, 3.0f), Quaternion::Euler(1.0f, 2.0f, 3.0f), 0.0f}}) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-2f);
    }
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion target = Quaternion::AngleAxis(90.0f, Vector3::Up());
    // The target is 90 degrees away, so a limit of 30 covers a third of the arc about the same
    // axis. A limit of 200 passes the target and must stop on it.
    const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), target, 30.0f);
    EXPECT_EQ(step, Quaternion::AngleAxis(30.0f, Vector3::Up()));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 200.0f), target);
}

TEST(QuaternionTest, ToAngleAxisRecoversTheInputs) {
    float angle = 0.0f;
    Vector3 axis;
    // The axis goes in with length 1.41 and comes back with length 1, as a rotation does not keep
    // the length of its axis.
    Quaternion::AngleAxis(70.0f, {1.0f, 1.0f, 0.0f}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3{1.0f, 1.0f, 0.0f}.Normalized());
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
    // A zero quaternion has no direction to keep, and dividing by its length would give NaN, so it
    // becomes identity.
    EXPECT_EQ((Quaternion{0.0f, 0.0f, 0.0f, 0.0f}.Normalized()), Quaternion::Identity());
    const Quaternion scaled{0.0f, 2.0f, 0.0f, 2.0f};
    EXPECT_NEAR(Quaternion::Dot(scaled.Normalized(), scaled.Normalized()), 1.0f, 1e-6f);
}

} // namespace
} // namespace Engine
