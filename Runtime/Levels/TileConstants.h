// Numbers shared by the tile tools and the game: handle length, authoring resolution and the
// finer resolution used while racing.
#pragma once

namespace Tarvio::Levels {

struct TileConstants {
    // Handle length as a fraction of the distance to the neighbouring control point.
    static constexpr float TANGENT_PERCENT = 0.4f;
    // Metres of tile length per unit of sample rate.
    static constexpr float SPLINE_RESOLUTION = 80.0f;
    // Applied to a tile's sample rate when it is raced on.
    static constexpr float GAMEPLAY_SPLINE_RESOLUTION_MULTIPLE = 1.1f;
};

} // namespace Tarvio::Levels
