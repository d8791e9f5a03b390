#include "Runtime/UI/Hud/DriftPointsDisplay.h"

#include "Runtime/UI/DisplayString.h"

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
    if (driftPointsText) driftPointsText->SetText(PointsDisplayString(total));
}

} // namespace Tarvio::UI
