/*
 * Loads the gameplay scene's layout and reports sizes out of range under their field name. The
 * ground comes first, then the label from its own nested block.
 */
#include "Runtime/Race/GameplayLayoutSo.h"

#include "Engine/Core/AssetReader.h"
#include "Runtime/Cars/Camera/SettingsRanges.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(GameplayLayoutSo);

namespace {

// Sizes on screen or in the world: above zero, up to `most`, on every axis.
void RequireSizes(const Engine::AssetReader& reader, const char* field, std::initializer_list<float> axes,
                  int most) {
    for (float d : axes)
        if (!std::isfinite(d) || d <= 0.f || d > static_cast<float>(most))
            reader.Fail(field, "must be above 0 and at most " + std::to_string(most) + " on each axis");
}

} // namespace

void GameplayLayoutSo::Load(const Engine::AssetReader& reader) {
    Engine::Vector3& ground = shadowGroundSize;
    reader.Read("shadowGroundSize", ground);
    RequireSizes(reader, "shadowGroundSize", {ground.x, ground.y, ground.z}, 100000);
    reader.Read("shadowGroundCenter", shadowGroundCenter);
    // The label block is optional, and without it the defaults from the header stand. A new
    // top-level field has to be read above this line, or assets without a label would skip it.
    if (!reader.Has("driftPointsLabel")) return;
    const Engine::AssetReader label = reader.Child("driftPointsLabel");
    DriftPointsLabel& l = driftPointsLabel;
    label.ReadCount("canvasSortingOrder", l.canvasSortingOrder, -1000, 1000);
    label.Read("backingSize", l.backingSize);
    // Sizes are checked after they are read, so defaults that were left in place go through the
    // same check.
    RequireSizes(label, "backingSize", {l.backingSize.x, l.backingSize.y}, 4096);
    label.Read("backingColor", l.backingColor);
    label.ReadCount("backingCornerRadius", l.backingCornerRadius, 0, 512);
    Cars::ReadScreenZone(label, "screenZone", l.screenZone);
    label.Read("textSize", l.textSize);
    RequireSizes(label, "textSize", {l.textSize.x, l.textSize.y}, 4096);
    Cars::ReadInRange(label, "fontSize", l.fontSize, 1.f, 512.f);
    label.Read("textColor", l.textColor);
}

} // namespace Tarvio::Race
