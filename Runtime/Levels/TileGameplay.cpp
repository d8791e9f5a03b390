// Gameplay resolution of a tile.
#include "Runtime/Levels/TileGameplay.h"

#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Tile.h"
#include "Runtime/Levels/TileConstants.h"

namespace Tarvio::Levels {

void TileGameplay::OnEnable() {
    Tile* tile = attachedTile_.Get();
    Engine::TrackSpline* spline = tile ? tile->Spline() : nullptr;
    if (!spline) return;
    // The cast below drops the fraction: a rate of 20 asks for 22, while 9 gives 9.9 and asks for
    // 9 again. Without a tile or spline nothing changes.
    const float wanted =
        static_cast<float>(spline->SampleRate()) * TileConstants::GAMEPLAY_SPLINE_RESOLUTION_MULTIPLE;
    spline->SetSampleRate(static_cast<int>(wanted));
}

} // namespace Tarvio::Levels
