// Control points, settings and the sample cache of TrackSpline (queries live in
// TrackSplineQueries.cpp).
#include "Engine/Spline/TrackSpline.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackNode.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Keeps control points in local space and turns them into a world-space cache of cubic segments,
// samples, arc-length percents, search tables and bounding spheres. Edits to the points, the
// closed flag or the sample rate compare first and then only raise dirty_. Update goes through
// RebuildIfChanged, which also notices a moved transform chain, and RebuildImmediate runs Build
// before raising onRebuild. Build fills its tables in dependency order: lengths first, then
// percents, then what is derived from them. Triggers and node links are kept apart from this cache
// and never dirty it.
TrackPoint TransformPoint(const TrackPoint& p, const Matrix4x4& m) {
    TrackPoint out = p;
    out.position = m.MultiplyPoint3x4(p.position);
    out.backHandle = m.MultiplyPoint3x4(p.backHandle);
    out.forwardHandle = m.MultiplyPoint3x4(p.forwardHandle);
    out.normal = m.MultiplyVector(p.normal).Normalized();
    return out;
}

// Compares exactly, without a tolerance, so even the smallest edit to any field counts as a change
// and leads to a rebuild.
bool SamePoint(const TrackPoint& a, const TrackPoint& b) {
    return a.position == b.position && a.normal == b.normal && a.size == b.size && a.color == b.color &&
           a.backHandle == b.backHandle && a.forwardHandle == b.forwardHandle;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double GaussNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                  0.9061798459386640};
constexpr double GaussWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};

} // namespace

Matrix4x4 TrackSpline::CurrentMatrix() const {
    return GetTransform() ? GetTransform()->LocalToWorldMatrix() : Matrix4x4::Identity();
}

std::vector<TrackPoint> TrackSpline::GetPoints(SplineSpace space) const {
    if (space == SplineSpace::Local) return points_;
    const Matrix4x4 m = CurrentMatrix();
    std::vector<TrackPoint> out;
    out.reserve(points_.size());
    for (const auto& p : points_)
        out.push_back(TransformPoint(p, m));
    return out;
}

// A bad index is logged and yields a default TrackPoint at the origin, so callers can't tell the
// failure from the result alone.
TrackPoint TrackSpline::GetPoint(int index, SplineSpace space) const {
    if (index < 0 || index >= PointCount()) {
        Log::Error("TrackSpline '" + Name() + "': no control point " + std::to_string(index) +
                       " to read (it has " + std::to_string(PointCount()) + ")",
                   this);
        return {};
    }
    const TrackPoint& p = points_[static_cast<size_t>(index)];
    return space == SplineSpace::Local ? p : TransformPoint(p, CurrentMatrix());
}

void TrackSpline::SetPoints(const std::vector<TrackPoint>& points, SplineSpace space) {
    std::vector<TrackPoint> local;
    if (space == SplineSpace::Local) {
        local = points;
    } else {
        // Points are stored in local space, so world input goes through the inverse of the current
        // matrix, not the one of the last build.
        const Matrix4x4 inverse = CurrentMatrix().Inverse();
        local.reserve(points.size());
        for (const auto& p : points)
            local.push_back(TransformPoint(p, inverse));
    }
    // Writing back what is already there changes nothing: code that rewrites points whenever the
    // spline rebuilds must not keep it rebuilding.
    if (std::equal(local.begin(), local.end(), points_.begin(), points_.end(), SamePoint)) return;
    points_ = std::move(local);
    dirty_ = true;
}

void TrackSpline::SetPoint(int index, const TrackPoint& point, SplineSpace space) {
    if (index < 0 || index >= PointCount()) {
        Log::Error("TrackSpline '" + Name() + "': no control point " + std::to_string(index) +
                       " to set (it has " + std::to_string(PointCount()) + ")",
                   this);
        return;
    }
    const TrackPoint local =
        space == SplineSpace::Local ? point : TransformPoint(point, CurrentMatrix().Inverse());
    if (SamePoint(local, points_[static_cast<size_t>(index)])) return;
    points_[static_cast<size_t>(index)] = local;
    dirty_ = true;
}

void TrackSpline::SetClosed(bool closed) {
    if (closed_ == closed) return;
    closed_ = closed;
    dirty_ = true;
}

void TrackSpline::SetSampleRate(int samplesPerSegment) {
    // Clamped before the comparison, so asking again for a rate below the minimum does not dirty
    // the spline each time.
    const int rate = std::max(samplesPerSegment, MinSampleRate);
    if (rate == sampleRate_) return;
    sampleRate_ = rate;
    dirty_ = true;
}

void TrackSpline::RebuildImmediate() {
    Build();
    // Cleared before the event: a handler that edits the spline raises dirty_ again, and that must
    // survive for the next update.
    dirty_ = false;
    onRebuild.Invoke();
}

// Walks from this transform up to the root, comparing each step with the recorded transform and
// stamp. Recorded pointers are only compared, never followed, so a destroyed parent does no harm
// here.
bool TrackSpline::PlacementUnchanged() const {
    size_t i = 0;
    for (const Transform* t = GetTransform(); t; t = t->Parent(), ++i) {
        if (i == builtPlacement_.size()) return false;
        const Placement& built = builtPlacement_[i];
        if (built.transform != t || built.stamp != t->PlacementStamp()) return false;
    }
    // A chain that got shorter matches at every step but ends early: with three entries recorded
    // and two transforms left, i is 2 and the placement counts as changed.
    return i == builtPlacement_.size();
}

void TrackSpline::RecordPlacement() {
    builtPlacement_.clear();
    for (const Transform* t = GetTransform(); t; t = t->Parent())
        builtPlacement_.push_back({t, t->PlacementStamp()});
}

void TrackSpline::RebuildIfChanged() {
    // The stamps are the cheap test; the matrix is computed and compared only when they differ.
    // Recording the new stamps for an equal matrix lets later calls pass on the cheap test again.
    if (!dirty_ && !PlacementUnchanged()) {
        if (SameMatrix(builtMatrix_, CurrentMatrix()))
            RecordPlacement(); // moved and back, or moved without changing the matrix
        else
            dirty_ = true;
    }
    if (dirty_) RebuildImmediate();
}

void TrackSpline::Update() {
    RebuildIfChanged();
}

void TrackSpline::Build() {
    ++builds_;
    lastProjection_.valid = false;
    // The matrix and the placement stamps are taken together, since RebuildIfChanged treats
    // matching stamps as proof that builtMatrix_ still holds.
    builtMatrix_ = CurrentMatrix();
    RecordPlacement();
    worldPoints_.clear();
    for (const auto& p : points_)
        worldPoints_.push_back(TransformPoint(p, builtMatrix_));
    const int n = PointCount();

    segments_.clear();
    // Four points give three segments when open and four when closed, the last one joining point 3
    // back to point 0 through the modulo below. Fewer than two points give none.
    const int segmentCount = n < 2 ? 0 : (closed_ ? n : n - 1);
    for (int s = 0; s < segmentCount; ++s) {
        const TrackPoint& from = worldPoints_[static_cast<size_t>(s)];
        const TrackPoint& to = worldPoints_[static_cast<size_t>((s + 1) % n)];
        const Vector3 p0 = from.position, p1 = from.forwardHandle, p2 = to.backHandle, p3 = to.position;
        // Power-form coefficients of the Bezier, so position is ((a t + b) t + c) t + d and the
        // speed below is the length of its derivative.
        segments_.push_back(
            {(p3 - p0) + (p1 - p2) * 3.0f, (p0 - p1 * 2.0f + p2) * 3.0f, (p1 - p0) * 3.0f, p0});
    }

    // Neighbouring segments share their boundary sample: three segments at a rate of 10 give 31
    // samples, not 33. A single point still gets one sample, with no interval.
    const int count = n == 0 ? 0 : segmentCount * sampleRate_ + 1;
    const double du = 1.0 / sampleRate_;
    sampleU_.resize(static_cast<size_t>(count));
    samplePercent_.resize(static_cast<size_t>(count));
    samples_.resize(static_cast<size_t>(count));
    samplePositions_.resize(static_cast<size_t>(count));

    // Arc length of every sample interval, measured on the curve, and the curve's speed at both
    // ends of it, which shape the distance-to-parameter mapping inside the interval.
    intervals_.resize(count > 0 ? static_cast<size_t>(count - 1) : 0);
    length_ = 0.0;
    maxBulge_ = 0.0;
    for (int j = 0; j < count; ++j) {
        sampleU_[static_cast<size_t>(j)] = j * du;
        // Holds the distance from the start for now; the loop after this one divides it by the
        // total length.
        samplePercent_[static_cast<size_t>(j)] = length_;
        if (j + 1 == count) break;
        const Segment& seg = segments_[static_cast<size_t>(j / sampleRate_)];
        // With a rate of 10, sample 23 lies in segment 2 at t0 = 0.3.
        const double t0 = (j % sampleRate_) * du, half = du * 0.5;
        const auto speed = [&seg](double t) {
            const float ft = static_cast<float>(t);
            return static_cast<double>(((seg.a * (3.0f * ft) + seg.b * 2.0f) * ft + seg.c).Magnitude());
        };
        double interval = 0.0;
        for (int g = 0; g < 5; ++g)
            interval += GaussWeights[g] * speed(t0 + half + half * GaussNodes[g]);
        // The weights sum to 2 and half is du / 2, so a constant speed v gives v * du, as it
        // should.
        interval *= half;
        // Speeds beyond three times the mean would let the mapping run backwards; clamp them.
        intervals_[static_cast<size_t>(j)] = {interval, std::min(speed(t0) * du, 3.0 * interval),
                                              std::min(speed(t0 + du) * du, 3.0 * interval), 0.0};
        // |B(t) - chord(t)| <= du^2 / 8 x max |B''| per axis; B'' is linear in t, so its largest
        // size on the interval is at one of the ends.
        const Vector3 bend0 = seg.a * (6.0f * static_cast<float>(t0)) + seg.b * 2.0f;
        const Vector3 bend1 = seg.a * (6.0f * static_cast<float>(t0 + du)) + seg.b * 2.0f;
        const Vector3 bend = Vector3::Max(Vector3::Max(bend0, -bend0), Vector3::Max(bend1, -bend1));
        maxBulge_ = std::max(maxBulge_, du * du / 8.0 * static_cast<double>(bend.Magnitude()));
        length_ += interval;
    }
    for (int j = 0; j < count; ++j) {
        double& p = samplePercent_[static_cast<size_t>(j)];
        // When all points coincide there is no length to divide by, so percents are spread evenly
        // by index: five samples get 0, 0.25, 0.5, 0.75 and 1. This keeps them ascending.
        p = length_ > 1e-9 ? p / length_ : (count > 1 ? static_cast<double>(j) / (count - 1) : 0.0);
    }
    if (count > 1) samplePercent_.back() = 1.0;
    if (length_ <= 1e-9) length_ = 0.0;
    // Reciprocal percent spans, so queries multiply instead of divide.
    for (size_t j = 0; j + 1 < samplePercent_.size(); ++j) {
        const double span = samplePercent_[j + 1] - samplePercent_[j];
        // An interval without extent gets scale 0 rather than a division by zero.
        intervals_[j].percentScale = span > 0.0 ? 1.0 / span : 0.0;
    }
    // Where the interval search starts in each of as many even buckets of percent as there are
    // intervals: the interval holding the bucket's lower edge. Intervals can differ much in length
    // (short segments next to long ones), so a guess in proportion to the percent alone can be
    // many intervals off.
    const int intervalCount = std::max(count - 1, 0);
    intervalStart_.assign(static_cast<size_t>(intervalCount), 0);
    // Bucket edges only rise, so i carries over and the whole table takes one pass. With sample
    // percents 0, 0.1, 0.2 and 1 the edges are 0, 1/3 and 2/3, and the starts become 0, 2 and 2.
    for (int b = 0, i = 0; b < intervalCount; ++b) {
        const double edge = static_cast<double>(b) / intervalCount;
        while (i + 1 < intervalCount && samplePercent_[static_cast<size_t>(i) + 1] <= edge)
            ++i;
        intervalStart_[static_cast<size_t>(b)] = i;
    }
    segmentPercentScale_.resize(segments_.size());
    for (size_t s = 0; s < segments_.size(); ++s) {
        // Segment s runs from sample s * sampleRate_ to the sample sampleRate_ further on, which
        // is also the first of the next segment.
        const size_t first = s * static_cast<size_t>(sampleRate_);
        const double span = samplePercent_[first + static_cast<size_t>(sampleRate_)] - samplePercent_[first];
        segmentPercentScale_[s] = span > 0.0 ? 1.0 / span : 0.0;
    }
    // Both ends are resolved once per build, after the percent tables and scales above are filled.
    startEnd_.u = SearchPercentToU(0.0, startEnd_.interval);
    finishEnd_.u = SearchPercentToU(1.0, finishEnd_.interval);

    for (int j = 0; j < count; ++j) {
        SampleAt(sampleU_[static_cast<size_t>(j)], samplePercent_[static_cast<size_t>(j)],
                 samples_[static_cast<size_t>(j)]);
        samplePositions_[static_cast<size_t>(j)] = samples_[static_cast<size_t>(j)].position;
    }

    maxSampleMagnitude_ = 0.0;
    for (const Vector3& position : samplePositions_)
        maxSampleMagnitude_ = std::max(maxSampleMagnitude_, static_cast<double>(position.Magnitude()));

    chunks_.clear();
    // Runs overlap by one sample so that no interval falls between two chunks. If ChunkIntervals
    // were 8, 21 samples would give runs 0 to 8, 8 to 16 and 16 to 20.
    for (int first = 0; first + 1 < count; first += ChunkIntervals) {
        const int last = std::min(first + ChunkIntervals, count - 1); // last sample of the run
        Vector3 lo = samplePositions_[static_cast<size_t>(first)], hi = lo;
        for (int j = first; j <= last; ++j) {
            lo = Vector3::Min(lo, samplePositions_[static_cast<size_t>(j)]);
            hi = Vector3::Max(hi, samplePositions_[static_cast<size_t>(j)]);
        }
        const Vector3 center = (lo + hi) * 0.5f;
        float radius = 0.0f;
        for (int j = first; j <= last; ++j)
            radius = std::max(radius, Vector3::Distance(center, samplePositions_[static_cast<size_t>(j)]));
        // The radius is padded a little so that float rounding can't leave a sample just outside
        // its sphere. It covers the samples; maxBulge_ bounds how far the curve strays between
        // them.
        chunks_.push_back({center, radius * 1.0001f + 1e-4f});
    }
}

double TrackSpline::GetPointPercent(int index) const {
    EnsureBuilt();
    if (index <= 0 || samplePercent_.empty()) return 0.0;
    // Control points fall on every sampleRate_-th sample. On a closed spline the index one past
    // the last point lands on the closing sample, percent 1; anything beyond also reads as 1.
    const size_t sample = static_cast<size_t>(index) * static_cast<size_t>(sampleRate_);
    return sample < samplePercent_.size() ? samplePercent_[sample] : 1.0;
}

// The reference is to the live cache, whose contents the next build overwrites.
const std::vector<TrackSample>& TrackSpline::Samples() const {
    EnsureBuilt();
    return samples_;
}

// Each trigger has its own allocation, so the returned reference stays valid while others are
// added or removed.
TrackTrigger& TrackSpline::AddTrigger(double position, TrackTrigger::Type type, std::string name) {
    auto trigger = std::make_unique<TrackTrigger>();
    trigger->name = std::move(name);
    trigger->position = position;
    trigger->type = type;
    triggers_.push_back(std::move(trigger));
    return *triggers_.back();
}

// Matches by address, not by name or position, so a copy of a trigger removes nothing. The
// reference passed in dangles after a match.
void TrackSpline::RemoveTrigger(const TrackTrigger& trigger) {
    std::erase_if(triggers_, [&](const auto& t) { return t.get() == &trigger; });
}

// When several nodes are linked to one point, the earliest link whose node is still alive wins.
TrackNode* TrackSpline::GetNode(int index) const {
    for (const auto& link : nodeLinks_)
        if (link.pointIndex == index && link.node) return link.node.Get();
    return nullptr;
}

// Records only this spline's side of the link; a repeated pair is kept once.
void TrackSpline::LinkNode(int pointIndex, TrackNode* node) {
    for (const auto& link : nodeLinks_)
        if (link.pointIndex == pointIndex && link.node == node) return;
    nodeLinks_.push_back({pointIndex, Weak<TrackNode>(node)});
}

void TrackSpline::UnlinkNode(int pointIndex, const TrackNode* node) {
    std::erase_if(nodeLinks_, [&](const NodeLink& l) {
        // Links to destroyed nodes are swept out here too, whatever point they belong to.
        return !l.node || (l.pointIndex == pointIndex && l.node.Get() == node);
    });
}

} // namespace Engine
