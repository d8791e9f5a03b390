#include "Runtime/Cars/CarParts.h"

#include "Runtime/Audio/CarSoundsController.h"
#include "Runtime/VFX/CarSmokeController.h"
#include "Runtime/VFX/CarWheelsTrailController.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Runtime/VFX/WheelsController.h"

namespace Tarvio::Cars {

void CarParts::Initialize(CarStatsSO* carStats) {
    if (wheelsController) wheelsController->Initialize(driftVisualSettings);
    if (wheelsTrailController) wheelsTrailController->Initialize(wheelsController);
    if (carSmokeController && driftVisualSettings)
        carSmokeController->Initialize(driftVisualSettings->MaxAvailableSmokeSpeed(),
                                       driftVisualSettings->MinDriftSmokeSpeed(),
                                       driftVisualSettings->MinDriftSmokeAngle());
    if (carSoundsController) carSoundsController->Initialize(carStats);
}

void CarParts::UpdatePartsOnCarMoved(Engine::Vector3 moveDirection, float movementSpeed) {
    if (wheelsController) wheelsController->UpdateOnCarMoved(moveDirection);
    if (carSmokeController) carSmokeController->OnCarMoved(movementSpeed);
    if (carSoundsController) carSoundsController->OnCarMoved(movementSpeed);
}

void CarParts::UpdatePartsOnCarRotated(float relativePathRotationAngle) {
    if (wheelsTrailController && driftVisualSettings)
        wheelsTrailController->ChangeTrailsState(relativePathRotationAngle >=
                                                 driftVisualSettings->MinDriftDeltaAngle());
    if (carSoundsController) carSoundsController->OnCarRotated(relativePathRotationAngle);
    if (carSmokeController) carSmokeController->OnCarRotated(relativePathRotationAngle);
}

void CarParts::ChangeCarPartsOnAliveStateChanged(bool isAliveNow) {
    if (isAliveNow) {
        if (wheelsController) wheelsController->RotateWheelsImmediateOnSpawn();
        if (carSoundsController) carSoundsController->InitializeAllAudioSources();
        if (wheelsTrailController) wheelsTrailController->ClearAllTrails();
    } else {
        if (carSoundsController) carSoundsController->ChangeSoundsState(false);
        if (wheelsTrailController) wheelsTrailController->ChangeTrailsState(false);
    }
}

} // namespace Tarvio::Cars
