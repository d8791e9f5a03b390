/*
 * Holds one process-wide flag, true from the start, that Set changes and On reads; the
 * registration below hands Reset over to restore it.
 */
#include "Engine/Render/DrawnFrames.h"

#include "Engine/Core/StateRegistry.h"

namespace Engine {

namespace {
bool g_drawn = true;
} // namespace

bool DrawnFrames::On() {
    return g_drawn;
}

void DrawnFrames::Set(bool drawn) {
    g_drawn = drawn;
}

void DrawnFrames::Reset() {
    g_drawn = true;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 230, "Engine::DrawnFrames",
                                           &Engine::DrawnFrames::Reset};
} // namespace
