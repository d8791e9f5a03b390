// The debugging settings asset ("Debugging System/Settings"): whether the game writes logs.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"

namespace Corvex::Scripts::Systems {

class DebuggingSettings : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override { reader.Read("logsEnabled", logsEnabled); }

    bool logsEnabled = true;
};

} // namespace Corvex::Scripts::Systems
