// Which off-road checks apply to the spline follower car on the current tile.
#pragma once

namespace Tarvio::Cars {

enum class BreakCheckType { All = 0, None = 1, Horizontal = 2, Vertical = 3 };

} // namespace Tarvio::Cars
