// Checked reads the race's layout settings share: a number within its bounds, and a rectangle of
// the screen (fractions, left below right and bottom below top). Bad values fail naming the
// file and the field.
#pragma once

#include "Engine/Core/AssetReader.h"
#include "Engine/Render/FramingTransposer.h"

namespace Tarvio::Cars {

void ReadInRange(const Engine::AssetReader& reader, const char* field, float& out, float low, float high);
// Reads `field` (an object of left, bottom, right and top) into `out` when it is there.
void ReadScreenZone(const Engine::AssetReader& reader, const char* field, Engine::ScreenZone& out);

} // namespace Tarvio::Cars
