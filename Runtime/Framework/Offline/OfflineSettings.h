// "Offline System/Settings": how long away counts as a real absence, and the cap of the counted
// absence (seconds).
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"

namespace Corvex::Scripts::Systems::Offline {

class OfflineSettings : public Engine::Asset {
public:
    static constexpr const char* ResourceName = "Offline System/Settings";
    void Load(const Engine::AssetReader& reader) override {
        reader.Read("minDeltaSeconds", minDeltaSeconds);
        reader.Read("maxDeltaSeconds", maxDeltaSeconds);
        if (minDeltaSeconds < 0) reader.Fail("minDeltaSeconds", "must not be negative");
        if (maxDeltaSeconds < 0) reader.Fail("maxDeltaSeconds", "must not be negative");
    }

    int minDeltaSeconds = 60;
    int maxDeltaSeconds = 3600;
};

} // namespace Corvex::Scripts::Systems::Offline
