// Matrix layout, transforms, inversion and the camera matrices (left-handed view, OpenGL clip).
#include "Engine/Math/Matrix4x4.h"
#include "Tests/Engine/Math/MathPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// The tolerance bounds the length of the difference vector, so small errors on several axes add up
// against one limit.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT((actual - expected).Magnitude(), tolerance)
        << ::testing::PrintToString(actual) << " vs " << ::testing::PrintToString(expected);
}

void ExpectIdentity(const Matrix4x4& m) {
    const Matrix4x4 id = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], id.m[i], 1e-4f) << "element " << i;
}

// One placement to build a matrix from; the scale applies first, then the rotation, then the
// position.
struct TrsCase {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The cases go from doing nothing, through a turn with uneven scale, to a mirrored z axis, whose
// determinant is negative.
const TrsCase TrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, Quaternion::Identity(), {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, Quaternion::Euler(30.0f, 45.0f, 60.0f), {2.0f, 0.5f, 3.0f}},
    {{-10.0f, 0.5f, 7.0f}, Quaternion::AngleAxis(170.0f, {1.0f, -1.0f, 2.0f}), {1.0f, 1.0f, -1.0f}},
};

// Element (row, column) sits at index column * 4 + row. The y translation is (1, 3), so it is at 3
// * 4 + 1 = 13, and transposing moves it to (3, 1).
TEST(Matrix4x4Test, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(t.Data()[12], 1.0f);
    EXPECT_EQ(t.Data()[13], 2.0f);
    EXPECT_EQ(t.Data()[14], 3.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t.Transpose()(3, 1), 2.0f);
}

// The product is checked in both orders, so the inverse has to undo the matrix from either side.
TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const TrsCase& c : TrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        ExpectIdentity(m * m.Inverse());
        ExpectIdentity(m.Inverse() * m);
    }
}

// The expected point is worked out with vector and quaternion arithmetic alone, so a mistake in
// the matrix code can't hide in both sides of the comparison.
TEST(Matrix4x4Test, TrsMatchesScaleRotateTranslateByHand) {
    const Vector3 p{0.5f, -1.0f, 2.0f};
    for (const TrsCase& c : TrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        const Vector3 expected = c.position + c.rotation * Vector3::Scale(c.scale, p);
        ExpectNear(m.MultiplyPoint(p), expected);
        ExpectNear(m.MultiplyPoint3x4(p), expected);
        // A direction takes the scale and rotation but not the position.
        ExpectNear(m.MultiplyVector(p), c.rotation * Vector3::Scale(c.scale, p));
        ExpectNear(ToVector3(m * ToVector4(p, 1.0f)), expected);
        // Matrices apply from right to left, so the scale stands last in order to act first.
        // Swapping the factors would scale or turn the translation too.
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
        ExpectNear(composed.MultiplyPoint(p), expected);
    }
}

// Scaling y by 0 flattens space and gives a determinant of 0, so no inverse exists. The rule here
// is an all-zero matrix, not infinities or NaN.
TEST(Matrix4x4Test, SingularInverseIsZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    for (float v : flat.Inverse().m)
        EXPECT_EQ(v, 0.0f);
}

TEST(Matrix4x4Test, PerspectiveKeepsPointsInFrontInsideClipSpace) {
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.1f, 100.0f);
    for (const Vector3 p :
         {Vector3{0.0f, 0.0f, 5.0f}, Vector3{1.0f, -1.0f, 10.0f}, Vector3{0.0f, 0.0f, 99.0f}}) {
        // Before the divide by w, a point is inside the view when x, y and z all lie between -w
        // and w. The view looks along +z, so w is positive in front and negative behind.
        const Vector4 clip = proj * ToVector4(p, 1.0f);
        EXPECT_GT(clip.w, 0.0f);
        EXPECT_LE(std::abs(clip.x), clip.w);
        EXPECT_LE(std::abs(clip.y), clip.w);
        EXPECT_LE(std::abs(clip.z), clip.w);
    }
    EXPECT_LT((proj * Vector4{0.0f, 0.0f, -5.0f, 1.0f}).w, 0.0f) << "a point behind must not be in front";
    // Near and far planes land on -1 and 1; the top edge of the view on y = 1.
    EXPECT_NEAR(proj.MultiplyPoint({0.0f, 0.0f, 0.1f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0.0f, 0.0f, 100.0f}).z, 1.0f, 1e-4f);
    // Half of the 60 degree view angle gives the top edge at depth 10: 10 * tan(30) is about 5.77.
    // Multiplied by the 16:9 aspect, the right edge is at about 10.26.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(proj.MultiplyPoint({0.0f, top, 10.0f}).y, 1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({top * 16.0f / 9.0f, 0.0f, 10.0f}).x, 1.0f, 1e-4f);
}

// Opposite corners of the box pin down all three axes, with near depth 0.1 going to -1 and far
// depth 10 to 1.
TEST(Matrix4x4Test, OrthographicMapsBoxCornersToClipCorners) {
    const Matrix4x4 ortho = Matrix4x4::Orthographic(-2.0f, 2.0f, -1.0f, 1.0f, 0.1f, 10.0f);
    ExpectNear(ortho.MultiplyPoint({2.0f, 1.0f, 10.0f}), {1.0f, 1.0f, 1.0f});
    ExpectNear(ortho.MultiplyPoint({-2.0f, -1.0f, 0.1f}), {-1.0f, -1.0f, -1.0f});
}

// View space has x to the right, y up and z ahead. In the last case the point is 4 ahead of the
// eye and 1 above it, which gives (0, 1, 4).
TEST(Matrix4x4Test, LookAtGivesWorldToView) {
    struct Case {
        Vector3 eye, target, worldPoint, viewPoint;
    };
    for (const Case& c :
         {Case{{0.0f, 0.0f, -10.0f}, Vector3::Zero(), Vector3::Zero(), {0.0f, 0.0f, 10.0f}},
          // Looking along -x, world +z is on the camera's right.
          Case{{5.0f, 0.0f, 0.0f}, Vector3::Zero(), {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 5.0f}},
          Case{{0.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 4.0f}, {0.0f, 4.0f, 4.0f}, {0.0f, 1.0f, 4.0f}}}) {
        const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.target, Vector3::Up());
        ExpectNear(view.MultiplyPoint(c.worldPoint), c.viewPoint);
    }
}

// The camera's transform takes view space to world space and LookAt goes the other way, so their
// product must cancel. The scale is one because a view matrix carries none.
TEST(Matrix4x4Test, LookAtIsInverseOfCameraTransform) {
    const Vector3 eye{3.0f, 4.0f, -6.0f};
    const Vector3 target{-1.0f, 0.5f, 2.0f};
    const Matrix4x4 camera = Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::One());
    ExpectIdentity(Matrix4x4::LookAt(eye, target, Vector3::Up()) * camera);
}

} // namespace
} // namespace Engine
