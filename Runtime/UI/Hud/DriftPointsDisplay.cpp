/*
 * Shows drift totals as they arrive over a channel, formatted as currency amounts.
 */
#include "Runtime/UI/Hud/DriftPointsDisplay.h"

#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::UI {

void DriftPointsDisplay::Awake() {
    // Tied to the object's life, not to its being enabled.
    ListenWhileAlive(wiring.driftPointsChannel, &DriftPointsDisplay::OnDriftPoints);
}

void DriftPointsDisplay::OnEnable() {
    wiring.driftPointsText->SetText("0");
}

void DriftPointsDisplay::OnDriftPoints(int total) {
    wiring.driftPointsText->SetText(
        Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(total)));
}

} // namespace Tarvio::UI
