// The haptics library: plays a haptic pattern of a named kind, or a plain pulse of a length and
// strength, through the installed backend. The default backend plays nothing (a desktop without
// a rumble device, a headless run); the SDL backend rumbles the open pads or a rumble device; the recording
// backend keeps what was asked for, for tests. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Services {

// The kinds of haptic pattern, in the library's numbering.
enum class HapticPattern : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    virtual void PlayPattern(HapticPattern pattern) = 0;
    // A single pulse of `milliseconds` at `amplitude` (0..1).
    virtual void Pulse(int milliseconds, float amplitude) = 0;
};

class Haptics {
public:
    static void PlayPattern(HapticPattern pattern) { Backend().PlayPattern(pattern); }
    static void Pulse(int milliseconds, float amplitude) { Backend().Pulse(milliseconds, amplitude); }

    // Replaces the backend; null installs the silent one.
    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    static IHapticsBackend& Backend();
};

// Remembers every request in order.
class RecordingHaptics : public IHapticsBackend {
public:
    struct Played {
        HapticPattern pattern = HapticPattern::None;
        // A plain pulse (not a pattern) when above 0.
        int pulseMilliseconds = 0;
        float amplitude = 0.f;
    };

    void PlayPattern(HapticPattern pattern) override { played.push_back({pattern, 0, 0.f}); }
    void Pulse(int milliseconds, float amplitude) override {
        played.push_back({HapticPattern::None, milliseconds, amplitude});
    }

    std::vector<Played> played;
};

// The rumble each pattern plays: one short pulse of a strength and length.
struct HapticRumble {
    float strength = 0.f;
    uint32_t milliseconds = 0;
};
HapticRumble RumbleOf(HapticPattern pattern);

// Installs the SDL rumble backend: every game pad open at the time of a pulse rumbles (a pad
// plugged in after start too); without a pad, a haptic device with rumble found now does. True
// when such a device was found.
bool InstallSdlHaptics();

} // namespace Engine::Services
