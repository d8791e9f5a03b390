#include "Runtime/UI/Screens/PointsTextController.h"

#include "Runtime/UI/DisplayString.h"

namespace Tarvio::UI {

void PointsTextController::OnEnable() {
    ShowPoints(0);
    if (sendDriftPointsChannel) sendDriftPointsChannel->Raise({this, &PointsTextController::ShowPoints});
}

void PointsTextController::ShowPoints(int points) {
    if (pointsText) pointsText->SetText(PointsDisplayString(points));
}

} // namespace Tarvio::UI
