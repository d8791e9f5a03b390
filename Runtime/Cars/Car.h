// What a car is to the rest of the game: the base of every movement model. Controllers drive it
// only through these operations; the camera, the prediction, the drift points and the finish
// line read its speed and listen to its alive state.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Runtime/Cars/IMovementParticipant.h"

namespace Tarvio::Levels {
class Path;
class IRacePath;
} // namespace Tarvio::Levels

namespace Tarvio::Race {
class ITrajectoryPrediction;
class IVehicleDriftProvider;
} // namespace Tarvio::Race

namespace Tarvio::Cars {

class CarParts;
class CarStatsSO;

class Car : public Engine::Component, public IMovementParticipant {
public:
    using AliveStateHandler = Engine::Delegate<void(bool)>;

    // Takes the stats, the parts, the road path and the line to follow, then puts the car at its
    // start (every model ends with its own Respawn).
    virtual void Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                            Levels::IRacePath* racePath) = 0;
    // From now on, change speed toward the top speed.
    virtual void Accelerate() = 0;
    // From now on, change speed toward the braking target.
    virtual void Brake() = 0;
    // Stand still where it is (on the start grid before the race) until told to drive.
    virtual void Hold() = 0;
    // Back on the road, at rest, alive.
    virtual void Respawn() = 0;
    float GetMovementSpeedPercent() override = 0;
    virtual float GetMovementSpeed() = 0;
    virtual void SetTrajectoryPrediction(Race::ITrajectoryPrediction*) {}
    virtual void ConnectDriftProvider(Race::IVehicleDriftProvider*) {}

    // True: alive and on the road; false: it has left the road.
    void AddAliveStateHandler(const AliveStateHandler& handler) { onChangedIsAliveStateEvent_.Add(handler); }
    void RemoveAliveStateHandler(const AliveStateHandler& handler) {
        onChangedIsAliveStateEvent_.Remove(handler);
    }

protected:
    void OnChangedAliveState(bool isAlive) { onChangedIsAliveStateEvent_.Invoke(isAlive); }

    Engine::Event<bool> onChangedIsAliveStateEvent_;
};

} // namespace Tarvio::Cars
