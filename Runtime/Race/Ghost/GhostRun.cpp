/*
 * Thins the offered placements to a steady rate and rebuilds the placement at any time between
 * them.
 */
#include "Runtime/Race/Ghost/GhostRun.h"

#include <algorithm>

namespace Tarvio::Race::Ghost {

bool GhostRun::Offer(const GhostSample& sample) {
    // A little slack, so frames of 1/60 s give a sample every third frame and not every fourth.
    constexpr float slack = 1e-4f;
    // After a sample at 0 the next is due at 0.05, and the slack accepts it from 0.0499.
    if (!samples_.empty() && sample.time < samples_.back().time + SampleInterval - slack) return false;
    samples_.push_back(sample);
    return true;
}

GhostSample GhostRun::At(float time) const {
    if (samples_.empty()) return {};
    if (time <= samples_.front().time) return samples_.front();
    if (time >= samples_.back().time) return samples_.back();
    // Finds the first sample later than `time`; the early returns above guarantee that it and its
    // predecessor exist. Between samples at 1.00 and 1.05, a time of 1.02 gives t = 0.4.
    const auto after = std::upper_bound(samples_.begin(), samples_.end(), time,
                                        [](float t, const GhostSample& s) { return t < s.time; });
    const GhostSample& b = *after;
    const GhostSample& a = *(after - 1);
    const float span = b.time - a.time;
    const float t = span > 0.f ? (time - a.time) / span : 1.f;
    GhostSample out;
    out.time = time;
    out.position = Engine::Vector3::Lerp(a.position, b.position, t);
    out.rotation = Engine::Quaternion::Slerp(a.rotation, b.rotation, t);
    out.steer = a.steer + (b.steer - a.steer) * t;
    return out;
}

} // namespace Tarvio::Race::Ghost
