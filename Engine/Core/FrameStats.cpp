/*
 * Keeps interval and busy times in two parallel rings sharing one write index, and sorts a copy of
 * the held part to read off percentiles. Once the rings are full, each new frame overwrites the
 * oldest.
 */
#include "Engine/Core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

// At least one slot, because Add takes the index modulo the size. busy_ can use interval_'s size
// since interval_ is declared first.
FrameStats::FrameStats(size_t capacity) : interval_(std::max<size_t>(capacity, 1)), busy_(interval_.size()) {}

void FrameStats::Add(float intervalMs, float busyMs) {
    interval_[next_] = intervalMs;
    busy_[next_] = std::min(busyMs, intervalMs);
    next_ = (next_ + 1) % interval_.size();
    count_ = std::min(count_ + 1, interval_.size());
    ++seen_;
}

std::vector<float> FrameStats::Held(const std::vector<float>& ring) const {
    // Until the ring has wrapped, only its first `count_` slots are filled.
    return {ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(count_)};
}

FrameStats::Summary FrameStats::Summarize(std::vector<float> times) {
    Summary s;
    if (times.empty()) return s;
    std::sort(times.begin(), times.end());
    const auto rank = [&](double q) {
        // With four times, the median has k = 2 and reads index 1, the lower of the middle pair;
        // p99 has k = ceil(3.96) = 4 and reads index 3.
        const auto k = static_cast<size_t>(std::ceil(q * static_cast<double>(times.size())));
        return times[std::clamp<size_t>(k, 1, times.size()) - 1];
    };
    s.median = rank(0.5);
    s.p90 = rank(0.9);
    s.p99 = rank(0.99);
    s.max = times.back();
    return s;
}

FrameStats::Summary FrameStats::Interval() const {
    return Summarize(Held(interval_));
}

FrameStats::Summary FrameStats::Busy() const {
    return Summarize(Held(busy_));
}

std::string FrameStats::Report() const {
    char text[320];
    const Summary i = Interval(), b = Busy();
    std::snprintf(text, sizeof text,
                  "frame stats over %zu frames\n"
                  "  frame interval: median %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n"
                  "  busy time:      median %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                  count_, i.median, i.p90, i.p99, i.max, b.median, b.p90, b.p99, b.max);
    return text;
}

} // namespace Engine
