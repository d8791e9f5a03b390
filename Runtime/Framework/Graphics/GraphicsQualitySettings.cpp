/*
 * Fills a quality tier from its asset and checks the numbers after all the reads, so a default
 * left in a field is checked too.
 */
#include "Runtime/Framework/Graphics/GraphicsQualitySettings.h"

namespace Corvex::Scripts::Systems {

void GraphicsQualitySettings::Load(const Engine::AssetReader& reader) {
    reader.Read("memoryTreshold", memoryTreshold);
    reader.Read("targetFrameRate", targetFrameRate);
    reader.Read("resolutionScale", resolutionScale);
    reader.Read("qualityLevel", qualityLevel);
    reader.Ref("additionalSettings", additionalSettings);
    if (memoryTreshold < 0) reader.Fail("memoryTreshold", "must not be negative");
    if (targetFrameRate < 1 || targetFrameRate > 1000) reader.Fail("targetFrameRate", "must be 1 to 1000");
    // The limit of 100 lets a tier lower the render resolution but not raise it; 0 would ask for a
    // screen without size.
    if (resolutionScale < 1 || resolutionScale > 100) reader.Fail("resolutionScale", "must be 1 to 100");
    if (qualityLevel < 0) reader.Fail("qualityLevel", "must not be negative");
}

TARVIO_REGISTER_ASSET(GraphicsQualitySettings);

} // namespace Corvex::Scripts::Systems
