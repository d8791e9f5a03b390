// The pooling settings asset ("Pooling System/Settings"): the pools made at start, each a
// template and how many copies of it to keep ready.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/ObjectTemplate.h"

#include <vector>

namespace Corvex::Scripts::Systems {

struct PoolSettings {
    Engine::ObjectTemplate original;
    int amount = 0;
};

class PoolingSettings : public Engine::Asset {
public:
    // Refuses a pool without a template, or a count below 0 or past 10000, naming the entry.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<PoolSettings> poolsSettings;
};

} // namespace Corvex::Scripts::Systems
