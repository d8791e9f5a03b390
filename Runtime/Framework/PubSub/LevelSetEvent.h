// Published on the event bus when the debug console sets the level to play.
#pragma once

namespace Corvex::Scripts::Systems {

struct LevelSetEvent {
    int Level = 1;
};

} // namespace Corvex::Scripts::Systems
