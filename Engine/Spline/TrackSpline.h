// A track spline: a chain of cubic Bezier segments through control points, open or closed, kept
// as a cache of world-space samples that every query reads.
//
// Percents run from 0 to 1 evenly by distance: percent p is the point p x CalculateLength()
// metres from the start, so CalculateLength(a, b) == |b - a| x CalculateLength() and
// Travel(p, d) == p + d / CalculateLength(). Lengths are measured on the curve (Gauss-Legendre
// quadrature per sample interval, and a cubic fitted to the curve's speed inside each interval),
// so they hold at low sample rates too. On a closed spline percent 0 and 1 are the same place
// (the seam); Travel wraps across it.
//
// Samples: SampleRate() samples per segment (never below 2); sample 0 is at the first point and
// the last sample at the end (for a closed spline the first point again). Changes to points, the
// closed flag or the sample rate mark the cache dirty; it is rebuilt by the next query, by the
// next frame, or at once by RebuildImmediate(). Moving the spline's transform is picked up by the
// next frame or RebuildImmediate(). Each rebuild raises onRebuild.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Spline/TrackPoint.h"
#include "Engine/Spline/TrackSample.h"
#include "Engine/Spline/TrackTrigger.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class TrackNode;
class Transform;

class TrackSpline : public Component {
public:
    static constexpr int MinSampleRate = 2;
    static constexpr int DefaultSampleRate = 10;

    // Control points.
    int PointCount() const { return static_cast<int>(points_.size()); }
    std::vector<TrackPoint> GetPoints(SplineSpace space = SplineSpace::World) const;
    // A bad index is logged and reads as a default point.
    TrackPoint GetPoint(int index, SplineSpace space = SplineSpace::World) const;
    // Replaces every point in one call. Setting points to what they already are (to within the
    // vector equality tolerance) leaves the cache alone.
    void SetPoints(const std::vector<TrackPoint>& points, SplineSpace space = SplineSpace::World);
    // A bad index is logged and ignored.
    void SetPoint(int index, const TrackPoint& point, SplineSpace space = SplineSpace::World);

    bool IsClosed() const { return closed_; }
    void SetClosed(bool closed);
    int SampleRate() const { return sampleRate_; }
    // Values below MinSampleRate are raised to it.
    void SetSampleRate(int samplesPerSegment);

    // Marks the cache for rebuilding (next query or frame); RebuildImmediate rebuilds now.
    void Rebuild() { dirty_ = true; }
    void RebuildImmediate();
    // Rebuilds now only when the points, settings or transform changed since the last build. An
    // up-to-date cache is left alone and raises nothing, so listeners (road meshes) are spared
    // regenerating what would come out the same.
    void RebuildIfChanged();
    Event<> onRebuild;

    // Queries. Percents outside [0, 1] are clamped.
    TrackSample Evaluate(double percent) const;
    void Evaluate(double percent, TrackSample& result) const;
    Vector3 EvaluatePosition(double percent) const;
    // Only the position and forward of Evaluate's sample, the same values, for walks along the
    // spline that read no more. False (both left alone) for an empty spline.
    bool EvaluateAlong(double percent, Vector3& position, Vector3& forward) const;
    // EvaluateAlong at two percents, each answer the same as alone, worked out side by side: a
    // walk that knows its next two questions gets both for little more than the time of one.
    bool EvaluateAlong(double percentA, Vector3& positionA, Vector3& forwardA, double percentB,
                       Vector3& positionB, Vector3& forwardB) const;
    // The nearest point of the spline to `point` between percents `from` and `to` (not just the
    // nearest sample). An empty spline leaves `result` unchanged.
    void Project(Vector3 point, TrackSample& result, double from = 0.0, double to = 1.0) const;
    TrackSample Project(Vector3 point, double from = 0.0, double to = 1.0) const;
    // Whether the point Project finds lies less than sqrt(`sqrDistance`) from `point`, exactly
    // as measuring (point - Project(point, from, to).position).SqrMagnitude() would say, but
    // settled early when the sample polyline puts the answer beyond doubt. False for an empty
    // spline. A run of nearby points can pass a `run` (start it default): the place along the
    // spline where a point was last found within is tried first, and a point so near the last
    // one found clearly within that the same verdict follows from the distance between them is
    // answered at once. The answers are the same with or without it.
    struct NearRun {
        int interval = 0;
        // The last point settled within by the sample polyline, and the square of how much
        // nearer than the limit it lay; valid for that limit and range on the build it was
        // found on.
        Vector3 anchor{};
        float sqrClearance = 0.0f;
        float sqrDistance = 0.0f;
        double from = 0.0, to = 0.0;
        std::uint64_t build = 0;
        // Worked out once for the run: the range's ends, the limit, and the squared polyline
        // distance below which a point is settled within.
        int first = 0, last = 0;
        double uFrom = 0.0, uTo = 0.0;
        double limit = 0.0, slack = 0.0, sqrReach = 0.0;
    };
    bool ProjectsWithin(Vector3 point, float sqrDistance, double from = 0.0, double to = 1.0,
                        NearRun* run = nullptr) const;
    // The quick half of ProjectsWithin with a run: true when the run alone settles that the
    // point lies within (ProjectsWithin says so too); false decides nothing. A test over several
    // splines can ask each this way first and search only when none settles it.
    bool RunSettlesWithin(Vector3 point, float sqrDistance, NearRun& run, double from = 0.0,
                          double to = 1.0) const;
    // The percent `distance` metres from `start` in `direction`; a negative distance goes the other
    // way. Open splines stop at 0 and 1, closed ones wrap across the seam.
    // Inline, as the walks ahead ask it for every step.
    double Travel(double start, float distance, TrackDirection direction = TrackDirection::Forward) const {
        EnsureBuilt();
        start = ClampPercent(start);
        if (length_ <= 0.0) return start;
        const double p = start + static_cast<double>(distance) / length_ * static_cast<int>(direction);
        if (p >= 0.0 && p <= 1.0) return p;
        if (!std::isfinite(p)) return start;
        if (closed_) return p - std::floor(p);
        return ClampPercent(p);
    }
    // Metres between two percents, in either order (never across the seam).
    float CalculateLength(double from = 0.0, double to = 1.0) const {
        EnsureBuilt();
        return static_cast<float>(std::abs(ClampPercent(to) - ClampPercent(from)) * length_);
    }

    // The cached samples, in order.
    const std::vector<TrackSample>& Samples() const;
    int SampleCount() const { return static_cast<int>(Samples().size()); }
    // The percent at control point `index` (the seam's 0 for the first point of a closed spline).
    double GetPointPercent(int index) const;

    // Triggers, kept in the order added; references stay valid until removed.
    TrackTrigger& AddTrigger(double position, TrackTrigger::Type type = TrackTrigger::Type::Double,
                             std::string name = {});
    void RemoveTrigger(const TrackTrigger& trigger);
    const std::vector<std::unique_ptr<TrackTrigger>>& Triggers() const { return triggers_; }

    // The junction node linked to control point `index`, if any (TrackNode keeps this up to date).
    TrackNode* GetNode(int index) const;
    struct NodeLink {
        int pointIndex;
        Weak<TrackNode> node;
    };
    const std::vector<NodeLink>& NodeLinks() const { return nodeLinks_; }

    void Update() override;

private:
    friend class TrackNode;
    void LinkNode(int pointIndex, TrackNode* node);
    void UnlinkNode(int pointIndex, const TrackNode* node);

    // Cubic a t^3 + b t^2 + c t + d of one segment, world space.
    struct Segment {
        Vector3 a, b, c, d;
    };
    // Position and derivatives at global curve parameter u in [0, segment count].
    struct CurvePoint {
        Vector3 position, d1, d2;
        int segment;
        float t;
    };
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    CurvePoint CurveAt(double u) const;
    // CurveAt without the second derivative (left zero), which only the projection needs;
    // AddCurvature fills it in.
    CurvePoint PointAt(double u) const;
    void AddCurvature(CurvePoint& c) const;
    // The unit direction of the curve at `u` (`c` is PointAt(u)), where it has one.
    Vector3 ForwardAt(double u, const CurvePoint& c) const;
    void SampleAt(double u, double percent, TrackSample& out) const;
    // `c` is CurveAt(u), when the caller has it already.
    void SampleAt(double u, const CurvePoint& c, double percent, TrackSample& out) const;
    // The nearest point of the curve between two clamped, ordered percents: its parameter, the
    // range's parameters and the curve there. Given a `within` distance (squared, above 0), the
    // search may stop early once the answer to ProjectsWithin is certain; `verdict` says so.
    // `run` is ProjectsWithin's.
    enum class Verdict { Open, Within, Beyond };
    struct Nearest {
        double u, uFrom, uTo;
        CurvePoint curve;
        Verdict verdict = Verdict::Open;
    };
    Nearest FindNearest(Vector3 point, double from, double to, float within = 0.0f,
                        NearRun* run = nullptr) const;
    // Marks `run` as settled within at `point`, the polyline `distance` from it.
    void Settle(NearRun& run, Vector3 point, double distance, double limit, double slack) const;
    // RunSettlesWithin on clamped, ordered percents of a built spline with samples.
    bool WithinByRun(Vector3 point, float sqrDistance, double from, double to, NearRun& run) const;
    // A range of percents as curve parameters and the sample intervals at its ends.
    struct Span {
        int first = 0, last = 0;
        double uFrom = 0.0, uTo = 0.0;
    };
    Span SpanOf(double from, double to) const;
    // The squared distance from `point` to the sample polyline within interval `k`, kept inside
    // the span, and the fraction `t` along the interval there.
    float PolylineSqrDistance(Vector3 point, int k, const Span& span, float& t) const;
    // How far a polyline distance must clear a limit to settle the projection's side of it.
    double Slack(Vector3 point) const;
    // The starting state of a run for this build, limit and range.
    void StartRun(NearRun& run, float sqrDistance, double from, double to) const;
    double PercentToU(double percent, int& interval) const;
    double SearchPercentToU(double percent, int& interval) const;
    // The interval holding `percent` and the distance into it; false without intervals.
    bool Locate(double percent, int& interval, double& distance) const;
    struct PercentQuery;
    // PercentToU in halves, so that two can run side by side: where the percent lies (with or
    // without the shortcut at 0 and 1), then the inversion of the arc length there. A single
    // query keeps to PercentToU, which compiles to less.
    PercentQuery BeginPercentToU(double percent) const;
    PercentQuery BeginSearchPercentToU(double percent) const;
    double FinishPercentToU(const PercentQuery& query) const;
    double UToPercent(double u) const;
    int IntervalAt(double percent) const;
    // The cache is logically part of the spline's value, so const queries may refresh it.
    void EnsureBuilt() const {
        if (dirty_) const_cast<TrackSpline*>(this)->RebuildImmediate();
    }
    void Build();
    Matrix4x4 CurrentMatrix() const;
    // The world matrix is a function of the local placements from this object up to the root, so
    // while none of them has changed since the last build the matrix is the same: checking their
    // stamps each frame is far cheaper than working the matrix out.
    struct Placement {
        const Transform* transform; // compared, never followed
        std::uint64_t stamp;
    };
    bool PlacementUnchanged() const;
    void RecordPlacement();

    std::vector<TrackPoint> points_; // local space
    bool closed_ = false;
    int sampleRate_ = DefaultSampleRate;
    bool dirty_ = true;
    // Counts builds, so that what was found on one build is not taken for the next.
    std::uint64_t builds_ = 0;

    // Cache, world space.
    Matrix4x4 builtMatrix_ = Matrix4x4::Identity();
    std::vector<Placement> builtPlacement_;
    std::vector<TrackPoint> worldPoints_;
    std::vector<Segment> segments_;
    std::vector<TrackSample> samples_;
    std::vector<Vector3> samplePositions_; // compact copy for the projection scan
    std::vector<double> sampleU_;
    std::vector<double> samplePercent_;
    // Per sample interval: its length and the curve's speed (metres per interval) at its ends.
    // Distance inside an interval is taken as the cubic with these end values and slopes.
    struct Interval {
        double length, startSpeed, endSpeed;
        double percentScale; // 1 / (percent span), 0 for an empty interval
        double DistanceAt(double tau) const;
        double ParameterAt(double distance) const;
        // ParameterAt one Newton step at a time.
        struct Inversion {
            double distance, lo = 0.0, hi = 1.0, tau = 0.0;
            int steps = 0;
            bool settled = false;
        };
        Inversion BeginInversion(double distance) const;
        void Step(Inversion& inversion) const;
    };
    struct PercentQuery {
        int interval = 0;
        double u = 0.0;                  // the answer where no inversion is needed
        const Interval* shape = nullptr; // where one is
        Interval::Inversion inversion{0.0, 0.0, 0.0, 0.0, 0, true};
        bool Settled() const { return inversion.settled; }
    };
    std::vector<Interval> intervals_;
    std::vector<double> segmentPercentScale_; // 1 / (percent span) of each segment
    std::vector<int> intervalStart_;          // per even bucket of percent, where IntervalAt starts
    // Bounding spheres of runs of ChunkIntervals sample intervals, to prune the projection scan.
    static constexpr int ChunkIntervals = 8;
    struct Chunk {
        Vector3 center;
        float radius;
    };
    std::vector<Chunk> chunks_;
    // PercentToU at percents 0 and 1, worked out by Build.
    struct RangeEnd {
        double u = 0.0;
        int interval = 0;
    };
    RangeEnd startEnd_, finishEnd_;
    double length_ = 0.0;
    // The most the curve strays from the chord between two neighbouring samples (the linear
    // interpolation error bound, from the curve's second derivative).
    double maxBulge_ = 0.0;
    // The largest distance of a sample from the origin, which bounds the rounding slack of any
    // point within reach of the spline.
    double maxSampleMagnitude_ = 0.0;

    // The last projection asked and its answer, until the next build: a car's projector asks
    // for the very point its progress was measured at in the step before.
    struct ProjectionMemo {
        bool valid = false;
        Vector3 point{};
        double from = 0.0, to = 0.0;
        TrackSample result{};
    };
    mutable ProjectionMemo lastProjection_;

    std::vector<std::unique_ptr<TrackTrigger>> triggers_;
    std::vector<NodeLink> nodeLinks_;
};

} // namespace Engine
