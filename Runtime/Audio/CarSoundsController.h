// A car body's engine and skid sounds: both loop all the time; only their volumes follow the
// car's speed and drift angle. Pitch is never changed.
#pragma once

#include "Engine/Core/Component.h"

#include <optional>

namespace Engine {
class AudioSource;
}

namespace Tarvio::Runtime::Systems::Audio {

class CarSoundsSettingsSo;

class CarSoundsController : public Engine::Component {
public:
    struct Wiring {
        CarSoundsSettingsSo* carSoundsSettings = nullptr;
        Engine::AudioSource* engineAudioSource = nullptr;
        Engine::AudioSource* skidmarksAudioSource = nullptr;
    };
    Wiring wiring;

    // The car's speed range, which the engine's volume follows.
    void Initialize(float minSpeed, float maxSpeed);
    void OnCarMoved(float movementSpeed);
    void OnCarRotated(float deltaAngle);
    void ChangeSoundsState(bool isActive);
    void InitializeAllAudioSources();
    void InitializeAudioSource(Engine::AudioSource* source);

private:
    struct SpeedRange {
        float min = 0.f;
        float max = 0.f;
    };
    // None until initialised: the engine stays silent.
    std::optional<SpeedRange> speedRange_;
    float lastMovementSpeed_ = 0.f;
};

} // namespace Tarvio::Runtime::Systems::Audio
