// A record of frame timings of fixed size: for each frame the interval from one buffer swap to
// the next, and its busy part (the interval without the pacing sleep). It keeps the most recent
// frames up to its capacity, so a long run never grows it; summaries are taken over what it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class FrameStats {
public:
    // Ten minutes at 60 frames a second.
    static constexpr size_t kDefaultCapacity = 36000;

    explicit FrameStats(size_t capacity = kDefaultCapacity);

    void Add(float intervalMs, float busyMs);
    // Frames held (at most the capacity) and frames seen in all.
    size_t Count() const { return count_; }
    uint64_t Seen() const { return seen_; }
    size_t Capacity() const { return interval_.size(); }

    struct Summary {
        float median = 0.f;
        float p90 = 0.f;
        float p99 = 0.f;
        float max = 0.f;
    };
    // Nearest-rank percentiles of the frames held; all zero when there are none.
    Summary Interval() const;
    Summary Busy() const;

    // Two lines: "frame interval: median … ms, p90 …, p99 …, max …" and the same for busy time.
    std::string Report() const;

    // The summary of any set of times (ms); used by the offscreen benchmark too.
    static Summary Summarize(std::vector<float> times);

private:
    std::vector<float> Held(const std::vector<float>& ring) const;

    std::vector<float> interval_;
    std::vector<float> busy_;
    size_t next_ = 0;
    size_t count_ = 0;
    uint64_t seen_ = 0;
};

} // namespace Engine
