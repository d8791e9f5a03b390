/*
 * Writes zero first, then raises the channel with ShowPoints as the reply callback, so an earlier
 * total is gone before the answer comes.
 */
#include "Runtime/UI/Screens/PointsTextController.h"

#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::UI {

void PointsTextController::OnEnable() {
    ShowPoints(0);
    wiring.sendDriftPointsChannel->Raise({this, &PointsTextController::ShowPoints});
}

void PointsTextController::ShowPoints(int points) {
    wiring.pointsText->SetText(
        Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(points)));
}

} // namespace Tarvio::UI
