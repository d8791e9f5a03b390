// The kinds of effect the game spawns from templates: gate and finish confetti, tyre smoke.
#pragma once

#include <cstdint>

namespace Tarvio::VFX {

enum class CustomVFXType : int32_t { FinishMiniConfetti = 0, FinishConfetti = 1, CarSmokeParticle = 2 };

} // namespace Tarvio::VFX
