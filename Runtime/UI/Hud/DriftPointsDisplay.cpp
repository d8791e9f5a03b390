/*
 * Shows the drift total as formatted by the currency manager. It listens from Awake to OnDestroy,
 * so disabling the component does not end the registration.
 */
#include "Runtime/UI/Hud/DriftPointsDisplay.h"

#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::UI {

void DriftPointsDisplay::Awake() {
    if (wiring.driftPointsChannel)
        wiring.driftPointsChannel->Register(this, &DriftPointsDisplay::OnDriftPoints);
}

void DriftPointsDisplay::OnEnable() {
    // Every enable puts the label back to zero until the next total is raised.
    if (wiring.driftPointsText) wiring.driftPointsText->SetText("0");
}

void DriftPointsDisplay::OnDestroy() {
    if (wiring.driftPointsChannel)
        wiring.driftPointsChannel->Unregister(this, &DriftPointsDisplay::OnDriftPoints);
}

void DriftPointsDisplay::OnDriftPoints(int total) {
    if (wiring.driftPointsText)
        wiring.driftPointsText->SetText(
            Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(total)));
}

} // namespace Tarvio::UI
