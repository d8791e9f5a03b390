// "Analytics System/Settings": whether every event is also written to the log.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"

namespace Corvex::Scripts::Systems::Analytics {

class AnalyticsSettings : public Engine::Asset {
public:
    static constexpr const char* ResourceName = "Analytics System/Settings";
    void Load(const Engine::AssetReader& reader) override { reader.Read("debugMode", debugMode); }

    bool debugMode = false;
};

} // namespace Corvex::Scripts::Systems::Analytics
