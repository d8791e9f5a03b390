// The simpler car model: a TrackFollower carries it along one road tile after another and the
// car only sets the follow speed. It breaks off the road when it turns too sharply or is too slow
// where the current tile asks for those checks; it then flies off as a free physics body.
#pragma once

#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/SplineFollower/BreakCheckTraceElement.h"

namespace Engine {
class Rigidbody;
class TrackFollower;
} // namespace Engine

namespace SOArchitecture {
class BaseChannelSO;
}

namespace Tarvio::Levels {
class Tile;
}

namespace Tarvio::Cars::Channels {
class BreakCheckTraceChannelSO;
}

namespace Tarvio::Cars {

using Channels::BreakCheckTraceChannelSO;

class SplineFollowerCar : public Car {
public:
    static constexpr float CriticalTurnPerSec = 600.f;
    static constexpr float CriticalLowVerticalSpeed = 30.f;

    struct Wiring {
        BreakCheckTraceChannelSO* traceBreakCheckLimiterChannel = nullptr;
        SOArchitecture::BaseChannelSO* leaveGameplayChannel = nullptr;
    };
    Wiring wiring;

    void Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                    Levels::IRacePath* racePath) override;
    void Accelerate() override;
    void Brake() override;
    void Hold() override;
    void Respawn() override;
    float GetMovementSpeedPercent() override { return 0.f; }
    float GetMovementSpeed() override;

    void CheckBreakFollow();
    bool CorrespondsHorizontal() const;
    bool CorrespondsVertical() const;
    void HandleGoingOffTheTrack(BreakCheckType offReason);
    void OnSendNewTraceBreakCheckLimiter(BreakCheckTraceElement element);
    void OnSplineEndReached(double percent);

    BreakCheckType CurrentBreakCheckType() const { return breakCheckType_; }
    bool IsBreakOutOffTrack() const { return isBreakOutOffTrack_; }
    Levels::Tile* CurrentTile() const { return currentTile_.Get(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    float acceleration_ = 0.f;
    float wantedSpeed_ = 0.f;
    CarStatsSO* stats_ = nullptr;
    CarParts* parts_ = nullptr;
    Engine::Weak<Levels::Path> path_;
    Engine::Rigidbody* rigidbody_ = nullptr;
    Engine::TrackFollower* splineFollower_ = nullptr;
    Engine::Weak<Levels::Tile> currentTile_;
    BreakCheckType breakCheckType_ = BreakCheckType::Horizontal;
    Engine::Vector3 cachedPrevForwardDirection_{};
    bool isBreakOutOffTrack_ = false;
};

// On or under a tile: announces which break checks apply on it, from the level's authored events.
class BreakCheckTraceRaiseHelper : public Engine::Component {
public:
    struct Wiring {
        BreakCheckTraceChannelSO* breakCheckTraceChannel = nullptr;
        // Found on this object or an ancestor when not authored.
        Engine::Weak<Levels::Tile> attachedTile;
    };
    Wiring wiring;

    void RaiseCheckHorizontalOnly() { Raise(BreakCheckType::Horizontal); }
    void RaiseCheckVerticalOnly() { Raise(BreakCheckType::Vertical); }
    void RaiseCheckAllTypes() { Raise(BreakCheckType::All); }
    void RaiseCheckNoneTypes() { Raise(BreakCheckType::None); }
    void Raise(BreakCheckType checkType);

    void Awake() override;
};

} // namespace Tarvio::Cars
