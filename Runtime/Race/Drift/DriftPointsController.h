// Drift scoring: while the player holds the screen and the car slides at enough angle and speed,
// points flow into the current combo and the race total at a rate that grows with the combo's
// length. A combo survives a short fade after the drift ends; the floating label shows it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Cars/Drift/DriftInformation.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

#include <functional>

namespace SOArchitecture::Channels {
class BoolChannel;
class IntChannelSO;
} // namespace SOArchitecture::Channels
namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}
namespace Tarvio::VFX {
class DriftVisualSettingsSo;
}

namespace Tarvio::Race::Channels {
class SendDriftPointsChannelSo;
class SendDriftProviderChannelSo;
} // namespace Tarvio::Race::Channels

namespace Tarvio::Race {

class DriftPointsAnimationController;
class DriftPointsSettingsSo;
class IVehicleDriftProvider;

class DriftPointsController : public Engine::Component {
public:
    static constexpr float DriftPointsPosOffset = 5.f;
    static constexpr float VerticalPointsPosOffset = 0.5f;

    // The race total of the controller created last (0 when there is none).
    static int GetCollectedDriftPoints();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ConnectDriftProvider(IVehicleDriftProvider* provider);

    int CollectedDriftPoints() const { return collectedDriftPoints_; }
    int CurrentDriftPoints() const { return currentDriftPoints_; }
    float CurrentDriftPointsMultiplier() const { return currentDriftPointsMultiplier_; }
    bool CollectingDriftPoints() const { return collectingDriftPoints_; }

    struct Wiring {
        DriftPointsAnimationController* animationController = nullptr;
        VFX::DriftVisualSettingsSo* driftVisualSettings = nullptr;
        DriftPointsSettingsSo* driftPointsSettings = nullptr;
        Channels::SendDriftProviderChannelSo* sendDriftProviderChannel = nullptr;
        Channels::SendDriftPointsChannelSo* sendDriftPointsChannel = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
        SOArchitecture::Channels::BoolChannel* playerTouchAccelerationChannel = nullptr;
        SOArchitecture::Channels::IntChannelSO* displayUserDriftPointsChannel = nullptr;
    };
    Wiring wiring;

private:
    void DisconnectDriftProvider();
    void HandleSendProviderDriftInformation(DriftInformation info);
    void OnSendPlayerAccelerationState(bool accelerate);
    void HandleCollectingPointsCheck(bool must);
    void OnFullyDeactivatedDrift();
    std::function<void()> FullyDeactivatedCallback();
    void HandleChangedAliveState(bool alive);
    void OnLeaveGameplayChannel(GameFlow::LeaveGameplayStatus status);
    void OnDriftPointsRequested(Engine::Delegate<void(int)> callback);
    void ResetLabelAtCar();

    IVehicleDriftProvider* vehicleDriftProvider_ = nullptr;
    bool gameplayStateIsActive_ = true;
    bool isAliveCarTarget_ = true;
    int collectedDriftPoints_ = 0;
    int currentDriftPoints_ = 0;
    float currentDriftPointsMultiplier_ = 1.f;
    bool collectingDriftPoints_ = false;
    bool playerAccelerationState_ = false;
    Engine::Vector3 targetPosition_{};

    // A destroyed controller leaves its last total behind instead of a dangling reader.
    static inline Engine::Weak<DriftPointsController> lastCreated_;
    static inline int lastCollectedDriftPoints_ = 0;
};

} // namespace Tarvio::Race
