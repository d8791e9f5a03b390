// Forward or backward: which way a volume switch (or an animation) plays.
#pragma once

namespace Tarvio::Runtime::Systems::Audio {

enum class AnimationPlayDirection { Forward = 0, Backward = 1 };

} // namespace Tarvio::Runtime::Systems::Audio
