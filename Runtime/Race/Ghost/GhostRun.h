// A recorded run of the player's car: its drawn placement (position, rotation and the front
// wheels' steer) sampled about 20 times a second of race time, and the placement at any race
// time in between, interpolated. The ghost car drives it; the ghost file stores it.
#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

#include <vector>

namespace Tarvio::Race::Ghost {

struct GhostSample {
    float time = 0.f; // seconds of race time
    Engine::Vector3 position{};
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    float steer = 0.f; // degrees the front wheels are turned from the body, right positive
};

class GhostRun {
public:
    static constexpr float SampleInterval = 1.f / 20.f;

    // Keeps the sample when it is at least one interval after the last one (or the first).
    // Returns whether it was kept.
    bool Offer(const GhostSample& sample);
    // Appends unconditionally; the file reader checks the order itself.
    void Append(const GhostSample& sample) { samples_.push_back(sample); }
    void Clear() { samples_.clear(); }

    bool Empty() const { return samples_.empty(); }
    const std::vector<GhostSample>& Samples() const { return samples_; }
    float Duration() const { return samples_.empty() ? 0.f : samples_.back().time; }

    // The placement at `time`: between two samples, the position and steer are interpolated
    // linearly and the rotation spherically; before the first and after the last the nearest
    // sample holds. An empty run gives the default sample.
    GhostSample At(float time) const;

private:
    std::vector<GhostSample> samples_;
};

} // namespace Tarvio::Race::Ghost
