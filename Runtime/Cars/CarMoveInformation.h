// The car's speed and its place on the line it follows, sent once per physics step.
#pragma once

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Cars {

class CarMoveInformation {
public:
    CarMoveInformation() = default;
    CarMoveInformation(float movementSpeed, Levels::IRacePath* movePath, float percent)
        : movementSpeed_(movementSpeed), movePath_(movePath), percent_(percent) {}

    float MovementSpeed() const { return movementSpeed_; }
    Levels::IRacePath* MovePath() const { return movePath_; }
    // Position on the line's spline, 0 to 1.
    float Percent() const { return percent_; }

private:
    float movementSpeed_ = 0.f;
    Levels::IRacePath* movePath_ = nullptr;
    float percent_ = 0.f;
};

} // namespace Tarvio::Cars
