#include "Runtime/UI/Hud/DriftPointsDisplay.h"

#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::UI {

void DriftPointsDisplay::Awake() {
    if (driftPointsChannel) driftPointsChannel->Register(this, &DriftPointsDisplay::OnDriftPoints);
}

void DriftPointsDisplay::OnEnable() {
    if (driftPointsText) driftPointsText->SetText("0");
}

void DriftPointsDisplay::OnDestroy() {
    if (driftPointsChannel) driftPointsChannel->Unregister(this, &DriftPointsDisplay::OnDriftPoints);
}

void DriftPointsDisplay::OnDriftPoints(int total) {
    if (driftPointsText)
        driftPointsText->SetText(
            Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(total)));
}

} // namespace Tarvio::UI
