// The framework's service for advertising material (screenshots on a key). Nothing in the game
// uses it; its start-up does nothing.
#pragma once

namespace Corvex::Scripts::Systems {

class CreativeManager {
public:
    static void Initialize() {}
};

} // namespace Corvex::Scripts::Systems
