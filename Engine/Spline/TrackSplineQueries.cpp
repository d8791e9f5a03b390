// Queries on TrackSpline's sample cache: evaluation, projection, travel and length. Percents map
// to distance through the cached cumulative lengths; positions come from the curve itself at the
// interpolated curve parameter, so they are exact points of the spline between samples.
#include "Engine/Spline/TrackSpline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {

double TrackSpline::Interval::DistanceAt(double tau) const {
    const double t2 = tau * tau, t3 = t2 * tau;
    return (t3 - 2.0 * t2 + tau) * startSpeed + (3.0 * t2 - 2.0 * t3) * length + (t3 - t2) * endSpeed;
}

double TrackSpline::Interval::ParameterAt(double distance) const {
    Inversion inversion = BeginInversion(distance);
    while (!inversion.settled)
        Step(inversion);
    return inversion.tau;
}

TrackSpline::Interval::Inversion TrackSpline::Interval::BeginInversion(double distance) const {
    if (length <= 0.0) return {distance, 0.0, 1.0, 0.0, 0, true};
    return {distance, 0.0, 1.0, distance / length, 0, false};
}

void TrackSpline::Interval::Step(Inversion& n) const {
    // Newton on the monotonic cubic, kept inside a shrinking bracket, at most six steps.
    const double error = DistanceAt(n.tau) - n.distance;
    if (std::abs(error) < 1e-6 * length) {
        n.settled = true;
        return;
    }
    (error > 0.0 ? n.hi : n.lo) = n.tau;
    const double tau = n.tau, t2 = tau * tau;
    const double slope = (3.0 * t2 - 4.0 * tau + 1.0) * startSpeed + (6.0 * tau - 6.0 * t2) * length +
                         (3.0 * t2 - 2.0 * tau) * endSpeed;
    const double next = slope > 1e-12 ? tau - error / slope : -1.0;
    n.tau = next > n.lo && next < n.hi ? next : 0.5 * (n.lo + n.hi);
    n.settled = ++n.steps == 6;
}

TrackSpline::CurvePoint TrackSpline::PointAt(double u) const {
    const int last = SegmentCount() - 1;
    // Truncation is the floor for every u the clamp keeps (below 0 both end at segment 0).
    const int s = std::clamp(static_cast<int>(u), 0, last);
    const float t = static_cast<float>(std::clamp(u - s, 0.0, 1.0));
    const Segment& g = segments_[static_cast<size_t>(s)];
    return {((g.a * t + g.b) * t + g.c) * t + g.d, (g.a * (3.0f * t) + g.b * 2.0f) * t + g.c, {}, s, t};
}

void TrackSpline::AddCurvature(CurvePoint& c) const {
    const Segment& g = segments_[static_cast<size_t>(c.segment)];
    c.d2 = g.a * (6.0f * c.t) + g.b * 2.0f;
}

TrackSpline::CurvePoint TrackSpline::CurveAt(double u) const {
    CurvePoint c = PointAt(u);
    AddCurvature(c);
    return c;
}

void TrackSpline::SampleAt(double u, double percent, TrackSample& out) const {
    SampleAt(u, segments_.empty() ? CurvePoint{} : PointAt(u), percent, out);
}

Vector3 TrackSpline::ForwardAt(double u, const CurvePoint& c) const {
    Vector3 forward = c.d1;
    if (forward.SqrMagnitude() < 1e-10f) {
        // Handles sitting on their points give a zero derivative at the segment ends; the curve
        // still has a direction, read from its neighbourhood.
        const double maxU = SegmentCount();
        forward = PointAt(std::min(u + 1e-3, maxU)).position - PointAt(std::max(u - 1e-3, 0.0)).position;
        if (forward.SqrMagnitude() < 1e-12f) {
            const Segment& g = segments_[static_cast<size_t>(c.segment)];
            forward = g.a + g.b + g.c; // p3 - p0
        }
    }
    forward = forward.Normalized();
    return forward == Vector3::Zero() ? Vector3::Forward() : forward;
}

void TrackSpline::SampleAt(double u, const CurvePoint& c, double percent, TrackSample& out) const {
    out.percent = percent;
    if (segments_.empty()) {
        const TrackPoint& p = worldPoints_.front();
        out.position = p.position;
        out.forward = Vector3::Forward();
        out.up = p.normal;
        out.right = Vector3::Cross(out.up, out.forward).Normalized();
        out.size = p.size;
        out.color = p.color;
        return;
    }
    const Vector3 forward = ForwardAt(u, c);
    const int n = PointCount();
    const TrackPoint& from = worldPoints_[static_cast<size_t>(c.segment)];
    const TrackPoint& to = worldPoints_[c.segment + 1 < n ? static_cast<size_t>(c.segment) + 1 : 0];
    Vector3 up = Vector3::LerpUnclamped(from.normal, to.normal, c.t);
    up = up - forward * Vector3::Dot(up, forward);
    if (up.SqrMagnitude() < 1e-10f) {
        up = Vector3::Up() - forward * Vector3::Dot(Vector3::Up(), forward);
        if (up.SqrMagnitude() < 1e-10f) up = Vector3::Cross(forward, Vector3::Right());
    }
    out.position = c.position;
    out.forward = forward;
    out.up = up.Normalized();
    out.right = Vector3::Cross(out.up, forward);
    // Size and colour change evenly with distance between the two control points.
    const size_t first = static_cast<size_t>(c.segment) * static_cast<size_t>(sampleRate_);
    const double scale = segmentPercentScale_[static_cast<size_t>(c.segment)];
    const float f = scale > 0.0
                        ? static_cast<float>(std::clamp((percent - samplePercent_[first]) * scale, 0.0, 1.0))
                        : c.t;
    out.size = from.size + (to.size - from.size) * f;
    out.color = Color::LerpUnclamped(from.color, to.color, f);
}

double TrackSpline::PercentToU(double percent, int& interval) const {
    // The two ends are asked for on every whole-spline projection; Build worked them out once.
    if (percent == 0.0 || percent == 1.0) {
        const RangeEnd& end = percent == 0.0 ? startEnd_ : finishEnd_;
        interval = end.interval;
        return end.u;
    }
    return SearchPercentToU(percent, interval);
}

double TrackSpline::SearchPercentToU(double percent, int& interval) const {
    double distance = 0.0;
    if (!Locate(percent, interval, distance)) return 0.0;
    return sampleU_[static_cast<size_t>(interval)] +
           intervals_[static_cast<size_t>(interval)].ParameterAt(distance) / sampleRate_;
}

inline bool TrackSpline::Locate(double percent, int& interval, double& distance) const {
    if (samplePercent_.size() < 2) {
        interval = 0;
        return false;
    }
    const int i = IntervalAt(percent);
    interval = i;
    const Interval& shape = intervals_[static_cast<size_t>(i)];
    const double f =
        std::clamp((percent - samplePercent_[static_cast<size_t>(i)]) * shape.percentScale, 0.0, 1.0);
    distance = f * shape.length;
    return true;
}

TrackSpline::PercentQuery TrackSpline::BeginPercentToU(double percent) const {
    // The two ends are asked for on every whole-spline projection; Build worked them out once.
    if (percent == 0.0 || percent == 1.0) {
        const RangeEnd& end = percent == 0.0 ? startEnd_ : finishEnd_;
        PercentQuery query;
        query.interval = end.interval;
        query.u = end.u;
        return query;
    }
    return BeginSearchPercentToU(percent);
}

TrackSpline::PercentQuery TrackSpline::BeginSearchPercentToU(double percent) const {
    PercentQuery query;
    double distance = 0.0;
    if (!Locate(percent, query.interval, distance)) return query;
    query.shape = &intervals_[static_cast<size_t>(query.interval)];
    query.inversion = query.shape->BeginInversion(distance);
    return query;
}

double TrackSpline::FinishPercentToU(const PercentQuery& query) const {
    if (!query.shape) return query.u;
    return sampleU_[static_cast<size_t>(query.interval)] + query.inversion.tau / sampleRate_;
}

int TrackSpline::IntervalAt(double percent) const {
    // The last interval starting at or before the percent (the first one if none does). The
    // search starts where Build found the percent's bucket to begin, at or next to the answer.
    const int last = static_cast<int>(samplePercent_.size()) - 2;
    int i = intervalStart_[static_cast<size_t>(std::clamp(static_cast<int>(percent * (last + 1)), 0, last))];
    const double* p = samplePercent_.data();
    while (i > 0 && p[i] > percent)
        --i;
    while (i < last && p[i + 1] <= percent)
        ++i;
    return i;
}

double TrackSpline::UToPercent(double u) const {
    const int count = static_cast<int>(samplePercent_.size());
    if (count < 2 || u <= 0.0) return 0.0;
    if (u >= sampleU_.back()) return 1.0;
    const int k = std::clamp(static_cast<int>(u * sampleRate_), 0, count - 2);
    const double f = std::clamp((u - sampleU_[static_cast<size_t>(k)]) * sampleRate_, 0.0, 1.0);
    const double p0 = samplePercent_[static_cast<size_t>(k)], p1 = samplePercent_[static_cast<size_t>(k) + 1];
    const Interval& shape = intervals_[static_cast<size_t>(k)];
    if (f >= 1.0 || shape.length <= 0.0) return f >= 1.0 ? p1 : p0;
    return p0 + (p1 - p0) * std::clamp(shape.DistanceAt(f) / shape.length, 0.0, 1.0);
}

void TrackSpline::Evaluate(double percent, TrackSample& result) const {
    EnsureBuilt();
    if (samples_.empty()) return;
    percent = ClampPercent(percent);
    int interval = 0;
    const double u = PercentToU(percent, interval);
    SampleAt(u, percent, result);
}

// The walks ahead of the race (the path prediction, the look-ahead) ask this many times a
// step: its helpers are inlined into it.
[[gnu::flatten]] bool TrackSpline::EvaluateAlong(double percent, Vector3& position, Vector3& forward) const {
    EnsureBuilt();
    if (samples_.empty()) return false;
    if (segments_.empty()) {
        position = worldPoints_.front().position;
        forward = Vector3::Forward();
        return true;
    }
    int interval = 0;
    const double u = PercentToU(ClampPercent(percent), interval);
    const CurvePoint c = PointAt(u);
    position = c.position;
    forward = ForwardAt(u, c);
    return true;
}

[[gnu::flatten]] bool TrackSpline::EvaluateAlong(double percentA, Vector3& positionA, Vector3& forwardA,
                                                 double percentB, Vector3& positionB,
                                                 Vector3& forwardB) const {
    EnsureBuilt();
    if (samples_.empty()) return false;
    if (segments_.empty())
        return EvaluateAlong(percentA, positionA, forwardA) && EvaluateAlong(percentB, positionB, forwardB);
    // The same steps as two calls, interleaved: neither inversion waits on the other's divisions.
    PercentQuery a = BeginPercentToU(ClampPercent(percentA)), b = BeginPercentToU(ClampPercent(percentB));
    while (!a.Settled() || !b.Settled()) {
        if (!a.Settled()) a.shape->Step(a.inversion);
        if (!b.Settled()) b.shape->Step(b.inversion);
    }
    const double uA = FinishPercentToU(a), uB = FinishPercentToU(b);
    const CurvePoint cA = PointAt(uA), cB = PointAt(uB);
    positionA = cA.position;
    positionB = cB.position;
    forwardA = ForwardAt(uA, cA);
    forwardB = ForwardAt(uB, cB);
    return true;
}

TrackSample TrackSpline::Evaluate(double percent) const {
    TrackSample s;
    Evaluate(percent, s);
    return s;
}

Vector3 TrackSpline::EvaluatePosition(double percent) const {
    EnsureBuilt();
    if (samples_.empty()) return GetTransform() ? GetTransform()->Position() : Vector3::Zero();
    if (segments_.empty()) return samples_.front().position;
    int interval = 0;
    return PointAt(PercentToU(ClampPercent(percent), interval)).position;
}

inline TrackSpline::Span TrackSpline::SpanOf(double from, double to) const {
    Span span;
    span.uFrom = PercentToU(from, span.first);
    span.uTo = PercentToU(to, span.last);
    return span;
}

inline float TrackSpline::PolylineSqrDistance(Vector3 point, int k, const Span& span, float& t) const {
    const Vector3 a = samplePositions_[static_cast<size_t>(k)];
    const Vector3 ab = samplePositions_[static_cast<size_t>(k) + 1] - a;
    const double uk = sampleU_[static_cast<size_t>(k)];
    const float tMin = k == span.first ? static_cast<float>((span.uFrom - uk) * sampleRate_) : 0.0f;
    const float tMax = k == span.last ? static_cast<float>((span.uTo - uk) * sampleRate_) : 1.0f;
    const float len2 = ab.SqrMagnitude();
    t = len2 > 0.0f ? Vector3::Dot(point - a, ab) / len2 : 0.0f;
    t = std::clamp(t, tMin, tMax);
    return (a + ab * t - point).SqrMagnitude();
}

// The curve lies within maxBulge_ of the polyline, and the refinement of FindNearest only ever
// moves nearer than the curve point it starts from: a polyline distance clear of the limit by
// more than this (the bulge and a little for rounding) settles whether the projection lies
// within it.
inline double TrackSpline::Slack(Vector3 point) const {
    return maxBulge_ + 1e-3 + 1e-6 * static_cast<double>(point.Magnitude());
}

// Every projection and road test runs this; its helpers are inlined into it.
[[gnu::flatten]] TrackSpline::Nearest TrackSpline::FindNearest(Vector3 point, double from, double to,
                                                               float within, NearRun* run) const {
    const Span span = SpanOf(from, to);
    const int first = span.first, last = span.last;
    const double uFrom = span.uFrom, uTo = span.uTo;
    const double du = 1.0 / sampleRate_;

    // Nearest point of the sample polyline within the range. Runs of samples are bounded by
    // spheres; runs are visited nearest bound first and the scan stops once no run can hold a
    // nearer point.
    float best = std::numeric_limits<float>::max();
    double bestU = uFrom;
    int bestInterval = first;
    const auto scan = [&](int k) {
        float t;
        const float d = PolylineSqrDistance(point, k, span, t);
        if (d < best) {
            best = d;
            bestU = sampleU_[static_cast<size_t>(k)] + t * du;
            bestInterval = k;
        }
    };
    const bool asked = within > 0.0f;
    const double limit = asked ? std::sqrt(static_cast<double>(within)) : 0.0;
    const double slack = Slack(point);
    const int firstChunk = first / ChunkIntervals, lastChunk = last / ChunkIntervals;
    const int chunkCount = lastChunk - firstChunk + 1;
    float boundsStack[64];
    std::vector<float> boundsHeap;
    float* bounds = boundsStack;
    if (chunkCount > 64) {
        boundsHeap.resize(static_cast<size_t>(chunkCount));
        bounds = boundsHeap.data();
    }
    for (int c = 0; c < chunkCount; ++c) {
        const Chunk& chunk = chunks_[static_cast<size_t>(firstChunk + c)];
        const float gap = std::max(Vector3::Distance(point, chunk.center) - chunk.radius, 0.0f);
        bounds[c] = gap * gap;
    }
    for (;;) {
        int nearest = -1;
        for (int c = 0; c < chunkCount; ++c)
            if (bounds[c] < best && (nearest < 0 || bounds[c] < bounds[nearest])) nearest = c;
        if (nearest < 0) break;
        bounds[nearest] = std::numeric_limits<float>::infinity();
        const int chunk = firstChunk + nearest;
        const int begin = std::max(first, chunk * ChunkIntervals);
        const int end = std::min(last, chunk * ChunkIntervals + ChunkIntervals - 1);
        for (int k = begin; k <= end; ++k)
            scan(k);
        if (asked && std::sqrt(static_cast<double>(best)) + slack < limit) {
            if (run) {
                run->interval = bestInterval;
                Settle(*run, point, std::sqrt(static_cast<double>(best)), limit, slack);
            }
            return {bestU, uFrom, uTo, {}, Verdict::Within};
        }
    }
    if (asked && std::sqrt(static_cast<double>(best)) - slack >= limit)
        return {bestU, uFrom, uTo, {}, Verdict::Beyond};

    // Refine on the curve: damped Newton on (B(u) - point) . B'(u) = 0 near the polyline's answer.
    const double lo = std::max(uFrom, bestU - du), hi = std::min(uTo, bestU + du);
    double u = bestU;
    CurvePoint c = CurveAt(u);
    float dist = (c.position - point).SqrMagnitude();
    for (int iteration = 0; iteration < 6; ++iteration) {
        const Vector3 diff = c.position - point;
        const double g = Vector3::Dot(diff, c.d1);
        const double slope = Vector3::Dot(c.d1, c.d1) + Vector3::Dot(diff, c.d2);
        if (slope <= 1e-12) break;
        double step = -g / slope;
        bool improved = false;
        for (int halving = 0; halving < 4 && !improved; ++halving, step *= 0.5) {
            const double candidate = std::clamp(u + step, lo, hi);
            const CurvePoint cc = PointAt(candidate);
            const float cd = (cc.position - point).SqrMagnitude();
            if (cd <= dist) {
                improved = true;
                step = candidate - u;
                u = candidate;
                c = cc;
                AddCurvature(c);
                dist = cd;
            }
        }
        if (!improved || std::abs(step) < 1e-9) break;
    }
    return {u, uFrom, uTo, c};
}

void TrackSpline::Project(Vector3 point, TrackSample& result, double from, double to) const {
    EnsureBuilt();
    if (samples_.empty()) return;
    if (samples_.size() == 1) {
        result = samples_.front();
        return;
    }
    from = ClampPercent(from);
    to = ClampPercent(to);
    if (from > to) std::swap(from, to);
    ProjectionMemo& memo = lastProjection_;
    if (memo.valid && std::memcmp(&memo.point, &point, sizeof point) == 0 && memo.from == from &&
        memo.to == to) {
        result = memo.result;
        return;
    }
    const Nearest n = FindNearest(point, from, to);
    const double percent = n.u >= n.uTo && to >= 1.0 ? 1.0 : (n.u <= n.uFrom ? from : UToPercent(n.u));
    SampleAt(n.u, n.curve, std::clamp(percent, from, to), result);
    memo = {true, point, from, to, result};
}

void TrackSpline::Settle(NearRun& run, Vector3 point, double distance, double limit, double slack) const {
    // A point nearer to the anchor than this lies within the limit less the slack of some
    // polyline point too (the triangle inequality), so the scan would settle it within as well;
    // a millimetre more covers the rounding of the distances measured.
    const double clearance = limit - distance - slack - 1e-3;
    run.anchor = point;
    run.sqrClearance = clearance > 0.0 ? static_cast<float>(clearance * clearance) : 0.0f;
    run.build = builds_;
}

void TrackSpline::StartRun(NearRun& run, float sqrDistance, double from, double to) const {
    const Span span = SpanOf(from, to);
    const double limit = std::sqrt(static_cast<double>(sqrDistance));
    // The slack of a point within reach of the spline is never more than this, as such a point
    // lies at most the limit from a sample; a larger slack only ever settles fewer points.
    const double slack = maxBulge_ + 1e-3 + 1e-6 * (maxSampleMagnitude_ + limit + 1.0);
    const double reach = std::max(limit - slack, 0.0);
    run = {run.interval, {},        0.0f,       sqrDistance, from,  to,    builds_,
           span.first,   span.last, span.uFrom, span.uTo,    limit, slack, reach * reach};
}

bool TrackSpline::WithinByRun(Vector3 point, float sqrDistance, double from, double to, NearRun& run) const {
    const bool sameRun =
        run.build == builds_ && run.sqrDistance == sqrDistance && run.from == from && run.to == to;
    if (!sameRun) StartRun(run, sqrDistance, from, to);
    if ((point - run.anchor).SqrMagnitude() < run.sqrClearance) return true;
    // Any polyline point clear inside the limit settles Within, and the scan would reach that
    // verdict too; the intervals around the last one found (the previous point of the run)
    // usually hold one. The hint first, then on along the run, then one back.
    const Span span{run.first, run.last, run.uFrom, run.uTo};
    const int h = std::clamp(run.interval, span.first, span.last);
    for (const int k : {h, h + 1, h + 2, h - 1}) {
        if (k < span.first || k > span.last) continue;
        float t;
        const double sqr = static_cast<double>(PolylineSqrDistance(point, k, span, t));
        if (sqr < run.sqrReach) {
            run.interval = k;
            Settle(run, point, std::sqrt(sqr), run.limit, run.slack);
            return true;
        }
    }
    return false;
}

bool TrackSpline::RunSettlesWithin(Vector3 point, float sqrDistance, NearRun& run, double from,
                                   double to) const {
    EnsureBuilt();
    if (samples_.size() < 2 || sqrDistance <= 0.0f) return false;
    from = ClampPercent(from);
    to = ClampPercent(to);
    if (from > to) std::swap(from, to);
    return WithinByRun(point, sqrDistance, from, to, run);
}

bool TrackSpline::ProjectsWithin(Vector3 point, float sqrDistance, double from, double to,
                                 NearRun* run) const {
    EnsureBuilt();
    if (samples_.empty()) return false;
    if (samples_.size() == 1) return (point - samples_.front().position).SqrMagnitude() < sqrDistance;
    if (sqrDistance <= 0.0f) return false; // no squared distance is below it
    from = ClampPercent(from);
    to = ClampPercent(to);
    if (from > to) std::swap(from, to);
    if (run && WithinByRun(point, sqrDistance, from, to, *run)) return true;
    const Nearest n = FindNearest(point, from, to, sqrDistance, run);
    if (n.verdict != Verdict::Open) return n.verdict == Verdict::Within;
    return (point - n.curve.position).SqrMagnitude() < sqrDistance;
}

TrackSample TrackSpline::Project(Vector3 point, double from, double to) const {
    TrackSample s;
    Project(point, s, from, to);
    return s;
}

} // namespace Engine
