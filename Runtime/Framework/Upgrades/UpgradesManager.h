// The framework's upgrade service (levels saved under "CX_UP_" and "CX_UPLS_" followed by an
// upgrade's key). The game defines no upgrades, so its start-up has nothing to read.
#pragma once

namespace Corvex::Scripts::Systems {

class UpgradesManager {
public:
    static constexpr const char* UpgradeLevelKeyPrefix = "CX_UP_";
    static constexpr const char* UpgradeLevelStateKeyPrefix = "CX_UPLS_";

    static void Initialize() {}
};

} // namespace Corvex::Scripts::Systems
