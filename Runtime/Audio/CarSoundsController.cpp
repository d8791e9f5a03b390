/*
 * Sets the volumes of two sources that start silent, from the speed and drift angle passed in.
 * Initialize supplies the speed range and starts both sources; after that OnCarMoved drives the
 * engine and OnCarRotated the skid. The skid also depends on the speed last given to OnCarMoved,
 * so that call should come first.
 */
#include "Runtime/Audio/CarSoundsController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Mathf.h"
#include "Runtime/Audio/CarSoundsSettingsSo.h"

namespace Tarvio::Runtime::Systems::Audio {

namespace {
// Where value sits between from and to, clamped to 0..1; 0 when the two ends meet.
float Fraction(float value, float from, float to) {
    // Avoids dividing by zero; while both sound angles keep their default of 0, the skid stays
    // silent.
    if (to == from) return 0.f;
    return Engine::Mathf::Clamp01((value - from) / (to - from));
}
} // namespace

void CarSoundsController::Initialize(float minSpeed, float maxSpeed) {
    speedRange_ = SpeedRange{minSpeed, maxSpeed};
    InitializeAllAudioSources();
}

void CarSoundsController::InitializeAllAudioSources() {
    InitializeAudioSource(wiring.engineAudioSource);
    InitializeAudioSource(wiring.skidmarksAudioSource);
}

void CarSoundsController::InitializeAudioSource(Engine::AudioSource* source) {
    if (!source) return;
    source->SetVolume(0.f);
    source->Play();
}

void CarSoundsController::OnCarMoved(float movementSpeed) {
    // Stored ahead of the checks, because the skid needs the speed even when there is no engine
    // source.
    lastMovementSpeed_ = movementSpeed;
    if (!wiring.engineAudioSource || !speedRange_ || !wiring.carSoundsSettings) return;
    // The engine is faintly audible already at the car's minimum speed.
    const float from = speedRange_->min - 5.f;
    // For a range of 10 to 30, from is 5, so speed 15 gives 10 / 25 = 0.4, times a coefficient of
    // 0.75 is 0.3.
    wiring.engineAudioSource->SetVolume(Fraction(movementSpeed, from, speedRange_->max) *
                                        wiring.carSoundsSettings->EngineSoundCoefficient());
}

void CarSoundsController::OnCarRotated(float deltaAngle) {
    if (!wiring.skidmarksAudioSource || !wiring.carSoundsSettings) return;
    const auto& s = *wiring.carSoundsSettings;
    // A switch, not a ramp: at exactly the minimum speed the skid already has its full share.
    const float fastEnough = lastMovementSpeed_ < s.MinSoundsSpeed() ? 0.f : 1.f;
    wiring.skidmarksAudioSource->SetVolume(Fraction(deltaAngle, s.MinSoundAngle(), s.MaxSoundAngle()) *
                                           fastEnough * s.SkidmarksSoundCoefficient());
}

void CarSoundsController::ChangeSoundsState(bool isActive) {
    if (isActive) {
        // Both restart at volume 0 and stay silent until the next move or rotation sets a level.
        InitializeAllAudioSources();
        return;
    }
    if (wiring.engineAudioSource) wiring.engineAudioSource->Stop();
    if (wiring.skidmarksAudioSource) wiring.skidmarksAudioSource->Stop();
}

} // namespace Tarvio::Runtime::Systems::Audio
