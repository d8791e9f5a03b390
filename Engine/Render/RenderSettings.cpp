/*
 * Holds the one shared settings object, built with its defaults on first use.
 */
#include "Engine/Render/RenderSettings.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

} // namespace Engine
