// A record of frame timings of fixed size: for each frame the interval from one buffer swap to
// the next, its busy part (the interval without the pacing sleep) and what kind of frame it was
// (racing, loading, or menus and results). It keeps the most recent frames up to its capacity, so
// a long run never grows it; summaries are taken over what it holds, all frames or one kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class FrameKind : uint8_t { Menu, Race, Loading };

class FrameStats {
public:
    // Ten minutes at 60 frames a second.
    static constexpr size_t DefaultCapacity = 36000;
    // A frame later than this missed its display period: one period at 60 a second and the
    // timer's jitter (a perfectly paced run has a third of its frames just over 16.7 ms).
    static constexpr float LateMs = 18.f;

    explicit FrameStats(size_t capacity = DefaultCapacity);

    void Add(float intervalMs, float busyMs, FrameKind kind = FrameKind::Menu);
    // Frames held (at most the capacity) and frames seen in all.
    size_t Count() const { return count_; }
    size_t Count(FrameKind kind) const;
    uint64_t Seen() const { return seen_; }
    size_t Capacity() const { return interval_.size(); }

    struct Summary {
        float median = 0.f;
        float p90 = 0.f;
        float p99 = 0.f;
        float max = 0.f;
    };
    // Nearest-rank percentiles of the frames held (of one kind); all zero when there are none.
    Summary Interval(std::optional<FrameKind> kind = std::nullopt) const;
    Summary Busy(std::optional<FrameKind> kind = std::nullopt) const;
    // The share (0 to 1) of the frames held (of one kind) whose interval is over `ms`.
    double ShareOver(float ms, std::optional<FrameKind> kind = std::nullopt) const;

    // "frame interval: median … ms, p90 …, p99 …, max …" and the same for busy time, over all
    // frames and then for each kind held. `paced` says that the busy time includes the wait for
    // the drawing to finish (a paced frame waits for it before it sleeps).
    std::string Report(bool paced = false) const;

    // The summary of any set of times (ms); used by the offscreen benchmark too.
    static Summary Summarize(std::vector<float> times);

private:
    std::vector<float> Held(const std::vector<float>& ring, std::optional<FrameKind> kind) const;
    std::string Lines(const char* indent, std::optional<FrameKind> kind) const;

    std::vector<float> interval_;
    std::vector<float> busy_;
    std::vector<FrameKind> kind_;
    size_t next_ = 0;
    size_t count_ = 0;
    uint64_t seen_ = 0;
};

} // namespace Engine
