/*
 * Keeps frame timings in three parallel rings that share one write position, so a slot index means
 * the same frame in each. Add overwrites the oldest frame once the rings are full. The queries
 * copy the held values, of one kind or of all frames, and the summaries sort that copy, so slot
 * order does not matter; Report turns the results into text.
 */
#include "Engine/Core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

// At least one slot, as Add takes a remainder by the size. The other rings take their size from
// interval_, which must stay declared before them.
FrameStats::FrameStats(size_t capacity)
    : interval_(std::max<size_t>(capacity, 1)), busy_(interval_.size()), kind_(interval_.size()) {}

void FrameStats::Add(float intervalMs, float busyMs, FrameKind kind) {
    interval_[next_] = intervalMs;
    // Busy time is part of the interval, so it is never recorded as longer.
    busy_[next_] = std::min(busyMs, intervalMs);
    kind_[next_] = kind;
    next_ = (next_ + 1) % interval_.size();
    count_ = std::min(count_ + 1, interval_.size());
    ++seen_;
}

size_t FrameStats::Count(FrameKind kind) const {
    // Slots past `count_` still hold the zero value, Menu, and would be counted as menu frames.
    return static_cast<size_t>(
        std::count(kind_.begin(), kind_.begin() + static_cast<std::ptrdiff_t>(count_), kind));
}

std::vector<float> FrameStats::Held(const std::vector<float>& ring, std::optional<FrameKind> kind) const {
    // Until the ring has wrapped, only its first `count_` slots are filled.
    std::vector<float> held;
    held.reserve(count_);
    for (size_t i = 0; i < count_; ++i)
        if (!kind || kind_[i] == *kind) held.push_back(ring[i]);
    return held;
}

FrameStats::Summary FrameStats::Summarize(std::vector<float> times) {
    Summary s;
    if (times.empty()) return s;
    std::sort(times.begin(), times.end());
    const auto rank = [&](double q) {
        // The rank counts from 1: of 4 times, 0.5 gives rank 2, index 1, the lower of the middle
        // two; 0.9 gives 3.6, rounded up to rank 4, the largest. The clamp keeps the index in
        // range.
        const auto k = static_cast<size_t>(std::ceil(q * static_cast<double>(times.size())));
        return times[std::clamp<size_t>(k, 1, times.size()) - 1];
    };
    s.median = rank(0.5);
    s.p90 = rank(0.9);
    s.p99 = rank(0.99);
    s.max = times.back();
    return s;
}

FrameStats::Summary FrameStats::Interval(std::optional<FrameKind> kind) const {
    return Summarize(Held(interval_, kind));
}

FrameStats::Summary FrameStats::Busy(std::optional<FrameKind> kind) const {
    return Summarize(Held(busy_, kind));
}

double FrameStats::ShareOver(float ms, std::optional<FrameKind> kind) const {
    const std::vector<float> held = Held(interval_, kind);
    if (held.empty()) return 0.0;
    // Strictly over: a frame of exactly `ms` is not late.
    const auto late = std::count_if(held.begin(), held.end(), [ms](float t) { return t > ms; });
    return static_cast<double>(late) / static_cast<double>(held.size());
}

std::string FrameStats::Lines(const char* indent, std::optional<FrameKind> kind) const {
    char text[400];
    const Summary i = Interval(kind), b = Busy(kind);
    std::snprintf(text, sizeof text,
                  "%sframe interval: median %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms; over %.0f ms: "
                  "%.1f %%\n"
                  "%sbusy time:      median %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                  indent, i.median, i.p90, i.p99, i.max, LateMs, 100.0 * ShareOver(LateMs, kind), indent,
                  b.median, b.p90, b.p99, b.max);
    return text;
}

std::string FrameStats::Report(bool paced) const {
    char head[200];
    std::snprintf(head, sizeof head, "frame stats over %zu frames (%zu racing, %zu loading, %zu in menus)\n",
                  count_, Count(FrameKind::Race), Count(FrameKind::Loading), Count(FrameKind::Menu));
    std::string report = head;
    report += Lines("  ", std::nullopt);
    static constexpr struct {
        FrameKind kind;
        const char* name;
    } kKinds[] = {
        {FrameKind::Race, "racing"}, {FrameKind::Menu, "menus and results"}, {FrameKind::Loading, "loading"}};
    for (const auto& k : kKinds) {
        const size_t n = Count(k.kind);
        // A kind that covers every held frame would only repeat the totals above.
        if (n == 0 || n == count_) continue;
        report += "  " + std::string(k.name) + " (" + std::to_string(n) + " frames):\n";
        report += Lines("    ", k.kind);
    }
    report += paced ? "  busy time is the interval without the pacing sleep: the frame's work and the wait "
                      "for its drawing to finish\n"
                    : "  busy time is the interval without the pacing sleep (unpaced: no sleep)\n";
    return report;
}

} // namespace Engine
