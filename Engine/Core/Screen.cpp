/*
 * Puts the drawing size back to 1280 by 720 on a Platform scope reset.
 */
#include "Engine/Core/Screen.h"

#include "Engine/Core/StateRegistry.h"

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Platform, 800, "Engine::Screen",
                                           [] { Engine::Screen::SetSize(1280, 720); }};
} // namespace
