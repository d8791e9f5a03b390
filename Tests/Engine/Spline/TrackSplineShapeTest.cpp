// Lengths, evaluation and projection on shapes with known answers.
#include "Tests/Engine/Spline/SplineFixture.h"

using namespace Engine;

namespace {

class TrackSplineShapeTest : public Testing::SplineFixture {};

TEST_F(TrackSplineShapeTest, StraightSplineLengthEqualsItsSpan) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 30}, 4);
    EXPECT_NEAR(spline->CalculateLength(), 30.0f, 1e-3f);
}

} // namespace
