// A quality tier of the "Graphics System" folder: the device memory above which it applies and
// the frame rate, render resolution and quality level it sets, with optional extra settings.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"

namespace Corvex::Scripts::Systems {

// Extra settings a tier applies after its own.
class GraphicsSettingsBase : public Engine::Asset {
public:
    virtual void Apply() = 0;
};

class GraphicsQualitySettings : public Engine::Asset {
public:
    // Refuses numbers outside their sense (a negative memory threshold, a resolution scale
    // outside 1..100 percent), naming the field.
    void Load(const Engine::AssetReader& reader) override;

    int memoryTreshold = 0;
    int targetFrameRate = 60;
    int resolutionScale = 100;
    int qualityLevel = 0;
    GraphicsSettingsBase* additionalSettings = nullptr;
};

} // namespace Corvex::Scripts::Systems
