// Which way a volume fade plays: forward towards the quieter end-of-game level, backward back
// to full volume.
#pragma once

#include <cstdint>

namespace Tarvio::Runtime::Systems::Audio {

enum class AnimationPlayDirection : int32_t { Forward = 0, Backward = 1 };

} // namespace Tarvio::Runtime::Systems::Audio
