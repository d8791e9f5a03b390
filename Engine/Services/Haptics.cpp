#include "Engine/Services/Haptics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Services {

namespace {
class SilentHaptics : public IHapticsBackend {
public:
    void PlayPattern(HapticPattern) override {}
    void Pulse(int, float) override {}
};

// Rumbles every game pad open at the time of the pulse, so a pad plugged in after start rumbles
// too; without a pad, the first haptic device found at start that can rumble. Closes the device
// (and the subsystem) when replaced.
class SdlHaptics : public IHapticsBackend {
public:
    explicit SdlHaptics(SDL_Haptic* device) : device_(device) {}
    ~SdlHaptics() override {
        if (device_) SDL_HapticClose(device_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    void PlayPattern(HapticPattern pattern) override {
        const HapticRumble rumble = RumbleOf(pattern);
        if (rumble.milliseconds > 0) Rumble(rumble.strength, rumble.milliseconds);
    }
    void Pulse(int milliseconds, float amplitude) override {
        if (milliseconds > 0) Rumble(std::clamp(amplitude, 0.f, 1.f), static_cast<uint32_t>(milliseconds));
    }

private:
    void Rumble(float strength, uint32_t milliseconds) {
        if (RumblePads(strength, milliseconds) == 0 && device_)
            SDL_HapticRumblePlay(device_, strength, milliseconds);
    }
    // The pads the game has open (it opens them as they are plugged in); how many there were.
    static int RumblePads(float strength, uint32_t milliseconds) {
        const auto motor = static_cast<Uint16>(std::lround(strength * 65535.f));
        int pads = 0;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (!pad) continue;
            ++pads;
            SDL_GameControllerRumble(pad, motor, motor, milliseconds);
        }
        return pads;
    }

    SDL_Haptic* device_;
};

std::unique_ptr<IHapticsBackend>& Installed() {
    static std::unique_ptr<IHapticsBackend> backend = std::make_unique<SilentHaptics>();
    return backend;
}
} // namespace

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<SilentHaptics>();
}

IHapticsBackend& Haptics::Backend() {
    return *Installed();
}

HapticRumble RumbleOf(HapticPattern pattern) {
    // Light taps for selection and impacts, longer and stronger for results; none is silent.
    switch (pattern) {
    case HapticPattern::Selection:
        return {0.25f, 12};
    case HapticPattern::Success:
        return {0.6f, 60};
    case HapticPattern::Warning:
        return {0.75f, 80};
    case HapticPattern::Failure:
        return {1.f, 120};
    case HapticPattern::LightImpact:
        return {0.35f, 20};
    case HapticPattern::MediumImpact:
        return {0.6f, 30};
    case HapticPattern::HeavyImpact:
        return {0.9f, 40};
    case HapticPattern::RigidImpact:
        return {1.f, 15};
    case HapticPattern::SoftImpact:
        return {0.45f, 45};
    case HapticPattern::None:
        break;
    }
    // Zero milliseconds makes SdlHaptics::PlayPattern skip the SDL call.
    return {};
}

bool InstallSdlHaptics() {
    SDL_Haptic* found = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int i = 0; i < SDL_NumHaptics() && !found; ++i) {
            SDL_Haptic* device = SDL_HapticOpen(i);
            if (!device) continue;
            if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
                Log::Info(std::string("Haptics through ") +
                          (SDL_HapticName(i) ? SDL_HapticName(i) : "a rumble device"));
                found = device;
            } else {
                SDL_HapticClose(device);
            }
        }
    }
    // Installed even without a device: a pad plugged in later rumbles through it.
    Haptics::SetBackend(std::make_unique<SdlHaptics>(found));
    return found != nullptr;
}

} // namespace Engine::Services

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 670, "Engine::Services::Haptics",
                                           [] { Engine::Services::Haptics::SetBackend(nullptr); }};
} // namespace
