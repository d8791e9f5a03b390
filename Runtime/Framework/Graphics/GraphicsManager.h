// The graphics start-up: the screen never sleeps while the game runs and vertical sync is off;
// a phone build applies the quality tier of "Graphics System" that fits the device's memory,
// any other build paces to 60 frames a second.
#pragma once

#include "Runtime/Framework/Graphics/GraphicsQualitySettings.h"

#include <vector>

namespace Corvex::Scripts::Systems {

class GraphicsManager {
public:
    static constexpr const char* SettingsFolder = "Graphics System";

    static void Initialize();

    // The last tier whose memory threshold is below `memoryMegabytes`, searched from the end of
    // the list; null when none is.
    static const GraphicsQualitySettings* PickQuality(const std::vector<GraphicsQualitySettings*>& tiers,
                                                      int memoryMegabytes);
    // The quality level the tier applied last (0 until one is).
    static int QualityLevel() { return qualityLevel_; }
    static void Reset() { qualityLevel_ = 0; }

private:
    static void Apply(const GraphicsQualitySettings& tier);

    static inline int qualityLevel_ = 0;
};

} // namespace Corvex::Scripts::Systems
