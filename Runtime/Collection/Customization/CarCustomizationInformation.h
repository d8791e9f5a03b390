// The player's car progress at one moment: the car driven, the car being earned and the drift
// points put towards it.
#pragma once

namespace Tarvio::Collection {

class CarCustomizationInformation {
public:
    CarCustomizationInformation(int currentCarId, int openingCarId, int openingCarDriftPoints)
        : currentCarId_(currentCarId), openingCarId_(openingCarId),
          openingCarDriftPoints_(openingCarDriftPoints) {}

    int CurrentCarId() const { return currentCarId_; }
    int OpeningCarId() const { return openingCarId_; }
    int OpeningCarDriftPoints() const { return openingCarDriftPoints_; }

private:
    int currentCarId_;
    int openingCarId_;
    int openingCarDriftPoints_;
};

} // namespace Tarvio::Collection
