// The player's car progression: which car is driven, which is being earned and the drift points
// put towards it, kept in the save store and handed to the game through two static providers.
// The result screens report each level on the channel; a resolved bar moves the opening car on,
// and a claimed one also becomes the car driven. Cars are earned in the list's order, round and
// round. A stored id the list no longer has falls back (with one warning) to the first car for
// the car driven, and to the car after the driven one for the car being earned.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Collection/Customization/CarCustomizationInformation.h"
#include "Runtime/Collection/Customization/OpenCarCustomizationDataUnit.h"

#include <functional>

namespace SOArchitecture::Channels {
class VoidChannelSO;
}

namespace Tarvio::Collection {

namespace Channels {
class OpenCarCustomizationChannelSo;
}

class CarCustomizationCell;
class CarCustomizationContainer;

namespace SaveKeys {
inline constexpr const char* CarCustomizationId = "CarCustomizationCellId";
inline constexpr const char* OpeningCarCustomizationId = "OpeningCarCustomizationCellId";
inline constexpr const char* OpeningCarCustomizationPoints = "OpeningCarCustomizationPoints";
} // namespace SaveKeys

class PlayerCarCustomizationController : public Engine::Component {
public:
    struct Wiring {
        CarCustomizationContainer* carCustomizationContainer = nullptr;
        Channels::OpenCarCustomizationChannelSo* openCarCustomizationChannel = nullptr;
        // Raised once a claimed car has become the car driven (analytics names it).
        Engine::Optional<SOArchitecture::Channels::VoidChannelSO*> carCollectedChannel = nullptr;
    } wiring;

    // Set when a controller is created; they stay pointed at it.
    static std::function<CarCustomizationInformation()> GetCurrentCarCustomizationInformation;
    static std::function<CarCustomizationCell*(int id)> GetCustomizationCellById;
    // Points the providers nowhere (tests).
    static void ResetProviders();

    void Awake() override;
    void OnReport(OpenCarCustomizationDataUnit unit);

    CarCustomizationInformation Information() const {
        return {currentCarId_, openingCarId_, openingCarDriftPoints_};
    }

private:
    void LoadState();

    int currentCarId_ = 0;
    int openingCarId_ = 0;
    int openingCarDriftPoints_ = 0;
};

// On a result screen: each showing reports its level once, whichever button goes first.
class SendAddCarCustomizationChecker : public Engine::Component {
public:
    void OnEnable() override { dataWasSent_ = false; }
    bool CheckCanSendData() {
        if (dataWasSent_) return false;
        dataWasSent_ = true;
        return true;
    }

private:
    bool dataWasSent_ = false;
};

} // namespace Tarvio::Collection
