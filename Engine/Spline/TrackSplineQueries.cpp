// Queries on TrackSpline's sample cache: evaluation, projection, travel and length. Percents map
// to distance through the cached cumulative lengths; positions come from the curve itself at the
// interpolated curve parameter, so they are exact points of the spline between samples.
#include "Engine/Spline/TrackSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

TrackSpline::CurvePoint TrackSpline::CurveAt(double u) const {
    const int last = SegmentCount() - 1;
    const int s = std::clamp(static_cast<int>(std::floor(u)), 0, last);
    const float t = static_cast<float>(std::clamp(u - s, 0.0, 1.0));
    const Segment& g = segments_[static_cast<size_t>(s)];
    return {((g.a * t + g.b) * t + g.c) * t + g.d, (g.a * (3.0f * t) + g.b * 2.0f) * t + g.c,
            g.a * (6.0f * t) + g.b * 2.0f, s, t};
}

void TrackSpline::SampleAt(double u, double percent, TrackSample& out) const {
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
    const CurvePoint c = CurveAt(u);
    Vector3 forward = c.d1;
    if (forward.SqrMagnitude() < 1e-10f) {
        // Handles sitting on their points give a zero derivative at the segment ends; the curve
        // still has a direction, read from its neighbourhood.
        const double maxU = SegmentCount();
        forward = CurveAt(std::min(u + 1e-3, maxU)).position - CurveAt(std::max(u - 1e-3, 0.0)).position;
        if (forward.SqrMagnitude() < 1e-12f) {
            const Segment& g = segments_[static_cast<size_t>(c.segment)];
            forward = g.a + g.b + g.c; // p3 - p0
        }
    }
    forward = forward.Normalized();
    if (forward == Vector3::Zero()) forward = Vector3::Forward();

    const int n = PointCount();
    const TrackPoint& from = worldPoints_[static_cast<size_t>(c.segment)];
    const TrackPoint& to = worldPoints_[static_cast<size_t>((c.segment + 1) % n)];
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
    out.size = from.size + (to.size - from.size) * c.t;
    out.color = Color::LerpUnclamped(from.color, to.color, c.t);
}

double TrackSpline::PercentToU(double percent, int& interval) const {
    const int count = static_cast<int>(samplePercent_.size());
    if (count < 2) {
        interval = 0;
        return 0.0;
    }
    const auto it = std::upper_bound(samplePercent_.begin(), samplePercent_.end(), percent);
    const int i = std::clamp(static_cast<int>(it - samplePercent_.begin()) - 1, 0, count - 2);
    interval = i;
    const double p0 = samplePercent_[static_cast<size_t>(i)], p1 = samplePercent_[static_cast<size_t>(i) + 1];
    const double f = p1 > p0 ? std::clamp((percent - p0) / (p1 - p0), 0.0, 1.0) : 0.0;
    return sampleU_[static_cast<size_t>(i)] + f / sampleRate_;
}

double TrackSpline::UToPercent(double u) const {
    const int count = static_cast<int>(samplePercent_.size());
    if (count < 2 || u <= 0.0) return 0.0;
    if (u >= sampleU_.back()) return 1.0;
    const int k = std::clamp(static_cast<int>(u * sampleRate_), 0, count - 2);
    const double f = std::clamp((u - sampleU_[static_cast<size_t>(k)]) * sampleRate_, 0.0, 1.0);
    const double p0 = samplePercent_[static_cast<size_t>(k)], p1 = samplePercent_[static_cast<size_t>(k) + 1];
    return f >= 1.0 ? p1 : p0 + (p1 - p0) * f;
}

void TrackSpline::Evaluate(double percent, TrackSample& result) const {
    EnsureBuilt();
    if (samples_.empty()) return;
    percent = std::clamp(percent, 0.0, 1.0);
    int interval = 0;
    const double u = PercentToU(percent, interval);
    SampleAt(u, percent, result);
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
    return CurveAt(PercentToU(std::clamp(percent, 0.0, 1.0), interval)).position;
}

void TrackSpline::Project(Vector3 point, TrackSample& result, double from, double to) const {
    EnsureBuilt();
    if (samples_.empty()) return;
    if (samples_.size() == 1) {
        result = samples_.front();
        return;
    }
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (from > to) std::swap(from, to);
    int first = 0, last = 0;
    const double uFrom = PercentToU(from, first);
    const double uTo = PercentToU(to, last);
    const double du = 1.0 / sampleRate_;

    // Nearest point of the sample polyline within the range.
    float best = std::numeric_limits<float>::max();
    double bestU = uFrom;
    for (int k = first; k <= last; ++k) {
        const Vector3 a = samplePositions_[static_cast<size_t>(k)];
        const Vector3 ab = samplePositions_[static_cast<size_t>(k) + 1] - a;
        const double uk = sampleU_[static_cast<size_t>(k)];
        const float tMin = k == first ? static_cast<float>((uFrom - uk) * sampleRate_) : 0.0f;
        const float tMax = k == last ? static_cast<float>((uTo - uk) * sampleRate_) : 1.0f;
        const float len2 = ab.SqrMagnitude();
        float t = len2 > 0.0f ? Vector3::Dot(point - a, ab) / len2 : 0.0f;
        t = std::clamp(t, tMin, tMax);
        const float d = (a + ab * t - point).SqrMagnitude();
        if (d < best) {
            best = d;
            bestU = uk + t * du;
        }
    }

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
            const CurvePoint cc = CurveAt(candidate);
            const float cd = (cc.position - point).SqrMagnitude();
            if (cd <= dist) {
                improved = true;
                step = candidate - u;
                u = candidate;
                c = cc;
                dist = cd;
            }
        }
        if (!improved || std::abs(step) < 1e-9) break;
    }
    const double percent = u >= uTo && to >= 1.0 ? 1.0 : (u <= uFrom ? from : UToPercent(u));
    SampleAt(u, std::clamp(percent, from, to), result);
}

TrackSample TrackSpline::Project(Vector3 point, double from, double to) const {
    TrackSample s;
    Project(point, s, from, to);
    return s;
}

double TrackSpline::Travel(double start, float distance, TrackDirection direction) const {
    EnsureBuilt();
    start = std::clamp(start, 0.0, 1.0);
    if (length_ <= 0.0) return start;
    double p = start + static_cast<double>(distance) / length_ * static_cast<int>(direction);
    if (p >= 0.0 && p <= 1.0) return p;
    if (closed_) return p - std::floor(p);
    return std::clamp(p, 0.0, 1.0);
}

float TrackSpline::CalculateLength(double from, double to) const {
    EnsureBuilt();
    return static_cast<float>(std::abs(std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0)) * length_);
}

} // namespace Engine
