// A car body's engine and skid sounds: both loop all the time; only their volumes follow the
// car's speed and drift angle. Pitch is never changed.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class AudioSource;
}
namespace Tarvio::Cars {
class CarStatsSO;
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

    void Initialize(const Tarvio::Cars::CarStatsSO* stats);
    void OnCarMoved(float movementSpeed);
    void OnCarRotated(float deltaAngle);
    void ChangeSoundsState(bool isActive);
    void InitializeAllAudioSources();
    void InitializeAudioSource(Engine::AudioSource* source);

private:
    const Tarvio::Cars::CarStatsSO* carStats_ = nullptr;
    float lastMovementSpeed_ = 0.f;
};

} // namespace Tarvio::Runtime::Systems::Audio
