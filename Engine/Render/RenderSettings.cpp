/*
 * Holds the one shared settings object, made with the header's defaults on first use, and
 * registers Reset to restore them.
 */
#include "Engine/Render/RenderSettings.h"

#include "Engine/Core/StateRegistry.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 235, "Engine::RenderSettings",
                                           &Engine::RenderSettings::Reset};
} // namespace
