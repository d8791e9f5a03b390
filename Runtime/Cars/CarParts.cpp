/*
 * Passes the car model's setup, moves, turns and life changes on to the effects this body has.
 * Initialize has to come first, since it hands the effects their thresholds and speed range. The
 * later calls check each pointer, so a missing effect is skipped and the rest still run.
 */
#include "Runtime/Cars/CarParts.h"

#include "Runtime/Audio/CarSoundsController.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/VFX/CarSmokeController.h"
#include "Runtime/VFX/CarWheelsTrailController.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Runtime/VFX/WheelsController.h"

namespace Tarvio::Cars {

void CarParts::Initialize(CarStatsSO* carStats) {
    if (wiring.wheelsController) wiring.wheelsController->Initialize(wiring.driftVisualSettings);
    // Runs even when the body has no wheels controller, so the pointer given to the trails may be
    // null.
    if (wiring.wheelsTrailController) wiring.wheelsTrailController->Initialize(wiring.wheelsController);
    if (wiring.carSmokeController && wiring.driftVisualSettings)
        wiring.carSmokeController->Initialize(wiring.driftVisualSettings->MaxAvailableSmokeSpeed(),
                                              wiring.driftVisualSettings->MinDriftSmokeSpeed(),
                                              wiring.driftVisualSettings->MinDriftSmokeAngle());
    if (wiring.carSoundsController && carStats)
        wiring.carSoundsController->Initialize(carStats->MinSpeed(), carStats->MaxSpeed());
}

void CarParts::UpdatePartsOnCarMoved(Engine::Vector3 moveDirection, float movementSpeed) {
    if (wiring.wheelsController) wiring.wheelsController->UpdateOnCarMoved(moveDirection);
    if (wiring.carSmokeController) wiring.carSmokeController->OnCarMoved(movementSpeed);
    if (wiring.carSoundsController) wiring.carSoundsController->OnCarMoved(movementSpeed);
}

// The threshold itself counts as drifting: with a minimum of 15, an angle of 15 turns the trails
// on and 14.9 turns them off.
void CarParts::UpdatePartsOnCarRotated(float relativePathRotationAngle) {
    if (wiring.wheelsTrailController && wiring.driftVisualSettings)
        wiring.wheelsTrailController->ChangeTrailsState(relativePathRotationAngle >=
                                                        wiring.driftVisualSettings->MinDriftDeltaAngle());
    if (wiring.carSoundsController) wiring.carSoundsController->OnCarRotated(relativePathRotationAngle);
    if (wiring.carSmokeController) wiring.carSmokeController->OnCarRotated(relativePathRotationAngle);
}

// Going off stops sounds and trails but leaves wheels and smoke as they are. Coming back clears
// the old trails; the next UpdatePartsOnCarRotated decides whether new ones are drawn.
void CarParts::ChangeCarPartsOnAliveStateChanged(bool isAliveNow) {
    if (isAliveNow) {
        if (wiring.wheelsController) wiring.wheelsController->RotateWheelsImmediateOnSpawn();
        if (wiring.carSoundsController) wiring.carSoundsController->InitializeAllAudioSources();
        if (wiring.wheelsTrailController) wiring.wheelsTrailController->ClearAllTrails();
    } else {
        if (wiring.carSoundsController) wiring.carSoundsController->ChangeSoundsState(false);
        if (wiring.wheelsTrailController) wiring.wheelsTrailController->ChangeTrailsState(false);
    }
}

} // namespace Tarvio::Cars
