// Lengths, evaluation, projection and travel on shapes with known answers.
#include "Tests/Engine/Spline/SplineFixture.h"

#include <limits>

using namespace Engine;

namespace {

// Each test compares a spline with an answer worked out apart from it: a span, a circle's geometry
// or a dense scan. Tolerances grow with the shape where its size varies.
class TrackSplineShapeTest : public Testing::SplineFixture {};

TEST_F(TrackSplineShapeTest, StraightSplineLengthEqualsItsSpan) {
    struct Case {
        Vector3 a, b;
        int points, sampleRate;
    };
    // The point count and the rate change how the line is cut up but must not change its length.
    // The last case runs askew to all axes, with a span of sqrt(144 + 25 + 64), about 15.26.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 30}, 2, 10}, Case{{0, 0, 0}, {0, 0, 30}, 4, 2},
                          Case{{-5, 2, 1}, {7, -3, 9}, 3, 7}}) {
        auto* spline = MakeStraight(c.a, c.b, c.points, c.sampleRate);
        const float span = Vector3::Distance(c.a, c.b);
        EXPECT_NEAR(spline->CalculateLength(), span, 1e-3f * span);
        EXPECT_NEAR(spline->CalculateLength(0.25, 0.75), span * 0.5f, 1e-3f * span);
    }
}

TEST_F(TrackSplineShapeTest, FourPointCircleLengthIsNearTwoPiR) {
    for (float radius : {1.0f, 10.0f, 250.0f}) {
        for (int rate : {2, 10}) {
            auto* spline = MakeCircle(radius, rate);
            const float circumference = 2.0f * std::numbers::pi_v<float> * radius;
            // Rate 2 cuts the circle into 4 * 2 = 8 intervals. Eight straight chords would add up
            // to about 6.12 r against 6.28 r, 2.5% short, so a bound of 0.5% requires the length
            // to follow the curve inside an interval.
            EXPECT_NEAR(spline->CalculateLength(), circumference, 0.005f * circumference)
                << "radius " << radius << " rate " << rate;
        }
    }
}

TEST_F(TrackSplineShapeTest, EvaluateGivesPositionFrameSizeAndColourAlongAStraight) {
    TrackPoint a = TrackPoint::At({0, 0, 0}), b = TrackPoint::At({0, 0, 20});
    a.size = 1.0f;
    b.size = 3.0f;
    a.color = Color::Black();
    b.color = Color::White();
    auto* spline = MakeSpline({a, b});
    // A quarter of the way: z is 20 / 4 = 5, the size 1 + 0.25 * (3 - 1) = 1.5 and the red channel
    // 0.25.
    const TrackSample s = spline->Evaluate(0.25);
    EXPECT_NEAR(s.position.z, 5.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(s.forward, Vector3::Forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(s.up, Vector3::Up()), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(s.right, Vector3::Right()), 0.0f, 1e-5f);
    EXPECT_NEAR(s.size, 1.5f, 1e-3f);
    EXPECT_NEAR(s.color.r, 0.25f, 1e-3f);
    EXPECT_DOUBLE_EQ(s.percent, 0.25);
    // The position alone can be asked for more cheaply in form, but it must agree with the full
    // sample.
    EXPECT_NEAR(Vector3::Distance(spline->EvaluatePosition(0.25), s.position), 0.0f, 1e-6f);
    // Out-of-range percents are clamped to the ends.
    EXPECT_NEAR(spline->Evaluate(1.5).position.z, 20.0f, 1e-4f);
    EXPECT_NEAR(spline->Evaluate(-1.0).position.z, 0.0f, 1e-4f);
}

TEST_F(TrackSplineShapeTest, PercentIsUniformInDistanceOnACurve) {
    auto* spline = MakeCircle(10.0f, 3);
    const float length = spline->CalculateLength();
    // Equal percent steps cover equal arcs: on a circle equal arcs give equal chords.
    const float chord = Vector3::Distance(spline->Evaluate(0.0).position, spline->Evaluate(0.1).position);
    // Stops early enough that p + 0.1 stays below 1.0. Steps of 0.1 do not line up with the 4 * 3
    // = 12 intervals, so most chords start or end between samples.
    for (double p = 0.1; p < 0.85; p += 0.1)
        EXPECT_NEAR(Vector3::Distance(spline->Evaluate(p).position, spline->Evaluate(p + 0.1).position),
                    chord, 0.002f * length);
    for (double p = 0.0; p <= 1.0; p += 0.05) {
        const TrackSample s = spline->Evaluate(p);
        EXPECT_NEAR(s.position.Magnitude(), 10.0f, 0.05f);
        // The circle is centred on the origin, so a position is also its radius direction, and a
        // tangent stands square to it.
        EXPECT_NEAR(Vector3::Dot(s.forward, s.position.Normalized()), 0.0f, 0.02f) << "tangent at " << p;
    }
}

// Segments of very different lengths (a few centimetres beside a hundred metres) give sample
// intervals far from even in percent: every percent must still land at its distance.
TEST_F(TrackSplineShapeTest, PercentIsItsDistanceAcrossVeryUnevenSegments) {
    // The segments are 0.05, 99.95, 0.1, 0.1 and 59.8 units long and get 4 intervals each. The
    // first four intervals thus share about 0.0003 of the percent range, so an interval cannot be
    // found by simply scaling the percent.
    auto* spline = MakeSpline({TrackPoint::At({0, 0, 0}), TrackPoint::At({0, 0, 0.05f}),
                               TrackPoint::At({0, 0, 100}), TrackPoint::At({0, 0, 100.1f}),
                               TrackPoint::At({0, 0, 100.2f}), TrackPoint::At({0, 0, 160})},
                              false, 4);
    const double length = spline->CalculateLength();
    ASSERT_NEAR(length, 160.0, 1e-3);
    std::vector<double> percents;
    for (int i = 0; i <= 997; ++i)
        percents.push_back(i / 997.0);
    for (const TrackSample& sample : spline->Samples())
        percents.push_back(sample.percent); // exactly at the interval edges
    for (double p : percents) {
        // All points lie on the z axis, so z is the distance travelled and p * length is the exact
        // answer.
        EXPECT_NEAR(spline->Evaluate(p).position.z, p * length, 2e-3) << p;
        EXPECT_NEAR(spline->EvaluatePosition(p).z, p * length, 2e-3) << p;
    }
}

TEST_F(TrackSplineShapeTest, ProjectionFindsTheNearestPointNotTheNearestSample) {
    // One segment at rate 2 has just three samples, so an answer such as 0.4 has to be found
    // between them.
    auto* straight = MakeStraight({0, 0, 0}, {0, 0, 30}, 2, 2);
    struct Case {
        Vector3 point;
        double percent;
    };
    // 12 / 30 is 0.4 and 4.5 / 30 is 0.15; z -8 and z 44 lie beyond the line and give its ends.
    for (const Case& c :
         {Case{{3, 0, 12}, 0.4}, Case{{-2, 5, 4.5f}, 0.15}, Case{{1, 0, -8}, 0.0}, Case{{1, 0, 44}, 1.0}}) {
        const TrackSample s = straight->Project(c.point);
        EXPECT_NEAR(s.percent, c.percent, 1e-4) << c.point.z;
        EXPECT_NEAR(s.position.z, float(c.percent) * 30.0f, 1e-3f);
    }

    // On a coarse circle, points inside and outside project to the truly nearest point: no point
    // of a dense scan is nearer, and the offset stands square to the spline there.
    auto* circle = MakeCircle(10.0f, 2);
    for (float angle : {0.3f, 1.1f, 2.0f, 4.4f, 5.9f}) {
        // 4 is inside the radius of 10 and 25 outside it.
        for (float distance : {4.0f, 25.0f}) {
            const Vector3 point{distance * std::cos(angle), 1.0f, distance * std::sin(angle)};
            const TrackSample s = circle->Project(point);
            float nearest = 1e9f;
            // 20000 steps round some 63 units are about 0.003 apart, fine enough for the scan to
            // come very close to the true minimum.
            for (int i = 0; i <= 20000; ++i)
                nearest = std::min(nearest, Vector3::Distance(circle->Evaluate(i / 20000.0).position, point));
            EXPECT_LE(Vector3::Distance(s.position, point), nearest + 1e-4f);
            // This holds everywhere only because the circle is closed; at an open end the offset
            // may lean.
            EXPECT_NEAR(Vector3::Dot((point - s.position).Normalized(), s.forward), 0.0f, 1e-3f);
        }
    }
}

// The early answers of ProjectsWithin must be the ones measuring the projection gives, also for
// distances just either side of it.
TEST_F(TrackSplineShapeTest, ProjectsWithinAgreesWithMeasuringTheProjection) {
    auto* circle = MakeCircle(10.0f, 2);
    struct Range {
        double from, to;
    };
    // Both outcomes are counted so that the checks at the end can prove neither was left almost
    // untested.
    int within = 0, beyond = 0;
    // Lives across all points and ranges, so it often describes a question quite unlike the next
    // one.
    TrackSpline::NearRun carried;
    // The whole spline, a part of it, a range whose start is above its end, and one of no width.
    for (const Range r : {Range{0.0, 1.0}, Range{0.2, 0.7}, Range{0.9, 0.1}, Range{0.5, 0.5}}) {
        for (float angle = 0.0f; angle < 6.3f; angle += 0.37f) {
            // The points spiral outward from 3 units to beyond 20, so they pass from inside the
            // circle to outside.
            const float distance = 3.0f + angle * 3.0f;
            const Vector3 point{distance * std::cos(angle), 0.5f, distance * std::sin(angle)};
            const float sqr = (point - circle->Project(point, r.from, r.to).position).SqrMagnitude();
            for (float limit :
                 {0.25f * sqr, 0.999f * sqr, sqr, 1.001f * sqr, 4.0f * sqr, 1.0f, 30.0f, 0.0f}) {
                // The limit is exclusive: a point exactly at it, and any point at limit 0, is not
                // within.
                const bool expected = sqr < limit;
                within += expected;
                beyond += !expected;
                EXPECT_EQ(circle->ProjectsWithin(point, limit, r.from, r.to), expected)
                    << angle << " " << r.from << " " << limit;
                // A run only speeds the answer up: any run, carried on, out of the range or
                // off the spline altogether, gives the same one.
                for (int interval : {carried.interval, 0, 3, -7, std::numeric_limits<int>::max()}) {
                    // Each trial gets its own copy, so a made-up interval cannot leak into the
                    // carried run.
                    TrackSpline::NearRun run = carried;
                    run.interval = interval;
                    EXPECT_EQ(circle->ProjectsWithin(point, limit, r.from, r.to, &run), expected)
                        << angle << " " << r.from << " " << limit << " hint " << interval;
                }
                // Moves the carried run on with a real question, ready for the next limit or
                // point.
                circle->ProjectsWithin(point, limit, r.from, r.to, &carried);
            }
        }
    }
    EXPECT_GT(within, 20);
    EXPECT_GT(beyond, 20);
    EXPECT_FALSE(MakeSpline({})->ProjectsWithin({5, 0, 5}, 1e6f)) << "an empty spline is near nothing";
}

TEST_F(TrackSplineShapeTest, ProjectionStaysInsideTheGivenRange) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 30}, 3);
    // The point lies at 0.1, before the range, so the answer is the range's start; the next one
    // lies at 0.9 and gives the range's end, 0.6.
    EXPECT_NEAR(spline->Project({0, 0, 3}, 0.5, 1.0).percent, 0.5, 1e-6);
    EXPECT_NEAR(spline->Project({0, 0, 27}, 0.2, 0.6).percent, 0.6, 1e-6);
    EXPECT_NEAR(spline->Project({0, 0, 12}, 0.2, 0.6).percent, 0.4, 1e-4);
}

TEST_F(TrackSplineShapeTest, TravellingADistanceAndMeasuringItBackAgree) {
    auto* spline = MakeSpline({TrackPoint::At({0, 0, 0}),
                               [] {
                                   // The handles reach 10 units to either side along z, so the
                                   // spline bends through this point and distance cannot be read
                                   // off an axis.
                                   TrackPoint p = TrackPoint::At({20, 0, 20});
                                   p.backHandle = {20, 0, 10};
                                   p.forwardHandle = {20, 0, 30};
                                   return p;
                               }(),
                               TrackPoint::At({0, 3, 45})},
                              false, 4);
    for (double start : {0.0, 0.13, 0.5}) {
        // The round trip holds only while no end is reached. The legs are at least 28.3 and 32.2
        // units long, so more than 30 remain from 0.5, enough for the longest hop of 20.
        for (float distance : {0.5f, 7.0f, 20.0f}) {
            const double end = spline->Travel(start, distance);
            EXPECT_NEAR(spline->CalculateLength(start, end), distance, 1e-3f);
            EXPECT_NEAR(spline->Travel(end, distance, TrackDirection::Backward), start, 1e-6);
        }
    }
    // A short hop covers its distance in space as well.
    const double end = spline->Travel(0.3, 0.25f);
    EXPECT_NEAR(Vector3::Distance(spline->Evaluate(0.3).position, spline->Evaluate(end).position), 0.25f,
                2e-3f);
    // Open splines stop at their ends; a negative distance goes the other way.
    EXPECT_DOUBLE_EQ(spline->Travel(0.9, 1000.0f), 1.0);
    EXPECT_DOUBLE_EQ(spline->Travel(0.1, 1000.0f, TrackDirection::Backward), 0.0);
    // The sign and the direction argument must lead to the same place.
    EXPECT_NEAR(spline->Travel(0.5, -5.0f), spline->Travel(0.5, 5.0f, TrackDirection::Backward), 1e-9);
}

TEST_F(TrackSplineShapeTest, ClosedSplineWrapsAcrossItsSeam) {
    auto* spline = MakeCircle(10.0f);
    const float length = spline->CalculateLength();
    EXPECT_NEAR(Vector3::Distance(spline->Evaluate(0.0).position, spline->Evaluate(1.0).position), 0.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::Distance(spline->Evaluate(0.0).forward, spline->Evaluate(1.0).forward), 0.0f, 1e-3f);
    // 0.95 + 0.1 = 1.05 wraps to 0.05. Backward, 0.02 - 0.05 = -0.03 wraps to 0.97.
    EXPECT_NEAR(spline->Travel(0.95, 0.1f * length), 0.05, 1e-6);
    EXPECT_NEAR(spline->Travel(0.02, 0.05f * length, TrackDirection::Backward), 0.97, 1e-6);
    // Whole laps drop out: 0.5 + 2.25 = 2.75, which leaves 0.75.
    EXPECT_NEAR(spline->Travel(0.5, 2.25f * length), 0.75, 1e-5);
    // The seam's neighbourhood projects to either side of it.
    EXPECT_NEAR(spline->Project(spline->Evaluate(0.995).position).percent, 0.995, 1e-4);
    EXPECT_NEAR(spline->Project(spline->Evaluate(0.004).position).percent, 0.004, 1e-4);
}

} // namespace
