// A tile's announcement of the off-road checks that apply while the car is on it.
#pragma once

#include "Runtime/Cars/SplineFollower/BreakCheckType.h"

namespace Tarvio::Levels {
class Tile;
}

namespace Tarvio::Cars {

class BreakCheckTraceElement {
public:
    BreakCheckTraceElement() = default;
    BreakCheckTraceElement(Cars::BreakCheckType breakCheckType, Levels::Tile* raisedTile)
        : breakCheckType_(breakCheckType), raisedTile_(raisedTile) {}

    Cars::BreakCheckType BreakCheckType() const { return breakCheckType_; }
    Levels::Tile* RaisedTile() const { return raisedTile_; }

private:
    Cars::BreakCheckType breakCheckType_ = Cars::BreakCheckType::All;
    Levels::Tile* raisedTile_ = nullptr;
};

} // namespace Tarvio::Cars
