// Vector conventions (equality tolerance, normalising tiny vectors, left-handed cross product)
// and the geometric helpers with hand-computed answers.
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Tests/Engine/Math/MathPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Checks the 2, 3 and 4 component vectors against answers worked out by hand, mostly as tables of
// inputs and expected results. Vector comparisons go through the vectors' own ==, whose tolerance
// the first test pins down, so the later tests rest on it. Angles and lengths that come out as
// plain floats get a tolerance of their own. No state passes between the tests, so they can run in
// any order.
TEST(VectorTest, EqualityUsesSquaredDistanceBelow1e10) {
    struct Case {
        float offset;
        bool equal;
    };
    // The limit falls at a distance of 1e-5: 9e-6 squared is 8.1e-11 and counts as equal, 1.1e-5
    // squared is 1.21e-10 and does not. Adding the offset to 3 or 4 rounds it by less than 3e-7,
    // too little to carry either row across.
    for (const Case& c :
         {Case{0.0f, true}, Case{1e-6f, true}, Case{9e-6f, true}, Case{1.1e-5f, false}, Case{1e-4f, false}}) {
        const Vector3 a{1.0f, 2.0f, 3.0f};
        const Vector3 b = a + Vector3{0.0f, 0.0f, c.offset};
        EXPECT_EQ(a == b, c.equal) << c.offset;
        EXPECT_EQ(a != b, !c.equal) << c.offset;
        EXPECT_EQ((Vector2{1.0f, 2.0f} == Vector2{1.0f, 2.0f + c.offset}), c.equal) << c.offset;
        EXPECT_EQ((Vector4{1.0f, 2.0f, 3.0f, 4.0f} == Vector4{1.0f, 2.0f, 3.0f, 4.0f + c.offset}), c.equal)
            << c.offset;
    }
}

TEST(VectorTest, NormalizingTinyVectorsGivesZero) {
    struct Case {
        Vector3 input, expected;
    };
    // The rows at 9e-6 and 2e-5 lie on either side of the length below which a vector counts as
    // having no direction. The first gives zero, the second a full unit vector.
    for (const Case& c :
         {Case{{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}}, Case{{0.0f, 0.0f, 0.0f}, Vector3::Zero()},
          Case{{9e-6f, 0.0f, 0.0f}, Vector3::Zero()}, Case{{2e-5f, 0.0f, 0.0f}, Vector3::Right()},
          Case{{0.0f, -7.0f, 0.0f}, Vector3::Down()}}) {
        EXPECT_EQ(c.input.Normalized(), c.expected);
        // Normalize changes the vector it is called on, so it works on a copy of the const row and
        // must agree with Normalized.
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_EQ(inPlace, c.expected);
    }
    EXPECT_EQ((Vector2{9e-6f, 0.0f}.Normalized()), Vector2::Zero());
    EXPECT_EQ((Vector4{0.0f, 0.0f, 0.0f, 9e-6f}.Normalized()), Vector4::Zero());
    EXPECT_EQ((Vector4{0.0f, 0.0f, 0.0f, 2.0f}.Normalized()), (Vector4{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(VectorTest, CrossIsLeftHanded) {
    struct Case {
        Vector3 a, b, expected;
    };
    // Right x up gives forward, and swapping the operands flips the sign. The last row follows the
    // component formula: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    for (const Case& c : {Case{Vector3::Right(), Vector3::Up(), Vector3::Forward()},
                          Case{Vector3::Up(), Vector3::Forward(), Vector3::Right()},
                          Case{Vector3::Forward(), Vector3::Right(), Vector3::Up()},
                          Case{Vector3::Up(), Vector3::Right(), Vector3::Back()},
                          Case{{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, {-3.0f, 6.0f, -3.0f}}}) {
        EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
    }
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle, signedAroundUp;
    };
    // The sign follows the cross product's side of the axis: forward x right is up, so a turn to
    // the right is positive. For opposite vectors the cross product is zero and gives no side, and
    // the result is +180. A zero vector gives 0.
    for (const Case& c : {Case{Vector3::Forward(), Vector3::Right(), 90.0f, 90.0f},
                          Case{Vector3::Forward(), Vector3::Left(), 90.0f, -90.0f},
                          Case{Vector3::Forward(), Vector3::Back(), 180.0f, 180.0f},
                          Case{Vector3::Forward(), {1.0f, 0.0f, 1.0f}, 45.0f, 45.0f},
                          Case{Vector3::Forward(), Vector3::Forward() * 5.0f, 0.0f, 0.0f},
                          Case{Vector3::Forward(), Vector3::Zero(), 0.0f, 0.0f}}) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAroundUp, 1e-3f);
    }
    // In 2D the positive direction runs from right to up, which is counterclockwise with y
    // pointing up.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
}

TEST(VectorTest, ProjectionReflectionAndClamping) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    // Neither the projection target nor the plane normal needs unit length. Projecting on (0, 2,
    // 0) scales it by 4/4, and the normal (0, 3, 0) removes 6/9 of itself, which is the 2 in y.
    // With a zero vector, Project gives zero and ProjectOnPlane returns v unchanged.
    EXPECT_EQ(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), (Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up() * 3.0f), (Vector3{1.0f, 0.0f, 3.0f}));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), (Vector3{1.0f, 1.0f, 0.0f}));
    // Length 5 is scaled down to 1, while length 0.5 is under the limit and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 1.0f), (Vector3{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.4f, 0.0f}, 1.0f), (Vector3{0.3f, 0.4f, 0.0f}));
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::Up()), (Vector2{1.0f, 1.0f}));
}

TEST(VectorTest, MoveTowardsAndLerp) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 3.0f), (Vector3{3.0f, 0.0f, 0.0f}));
    // Only 1 unit is left and the step is 3, so the move ends on the target and does not
    // overshoot.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1.0f, 0.0f, 0.0f}, 3.0f), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), {0.0f, 4.0f}, 1.0f), (Vector2{0.0f, 1.0f}));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One() * 2.0f);
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 4.0f}), (Vector3{2.0f, 6.0f, 12.0f}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {4.0f, 5.0f, 1.0f}), 5.0f);
}

TEST(VectorTest, SlerpKeepsArcAndBlendsLength) {
    // Halfway from forward to right is 45 degrees, so both components are sqrt(0.5), and the
    // length is the mean of 1 and 2.
    const float h = std::sqrt(0.5f);
    EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 2.0f, 0.5f),
              (Vector3{h, 0.0f, h} * 1.5f));
    // Between opposite vectors there is no single arc, so only what holds for each of them is
    // checked: unit length and a right angle to the start.
    const Vector3 halfTurn = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    EXPECT_NEAR(halfTurn.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfTurn, Vector3::Forward()), 0.0f, 1e-5f);
}

TEST(VectorTest, IndexingAndConversions) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    // Writing through the index changes y itself, and the conversions below expect this 5.
    v[1] = 5.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_EQ(ToVector3(Vector2{1.0f, 2.0f}), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(ToVector2(v), (Vector2{1.0f, 5.0f}));
    EXPECT_EQ(ToVector4(v, 1.0f), (Vector4{1.0f, 5.0f, 3.0f, 1.0f}));
    EXPECT_EQ(2.0f * v, v * 2.0f);
}

} // namespace
} // namespace Engine
