/*
 * Reads settings and reports values outside their limits through the reader's Fail. The screen
 * zone read builds on the single-number read, checking each edge alone before comparing opposite
 * edges.
 */
#include "Runtime/Cars/Camera/SettingsRanges.h"

#include <cmath>
#include <string>

namespace Tarvio::Cars {

void ReadInRange(const Engine::AssetReader& reader, const char* field, float& out, float low, float high) {
    reader.Read(field, out);
    // NaN compares false with both bounds, so it needs the isfinite test. The bounds themselves
    // are accepted.
    if (!std::isfinite(out) || out < low || out > high)
        reader.Fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
}

void ReadScreenZone(const Engine::AssetReader& reader, const char* field, Engine::ScreenZone& out) {
    if (!reader.Has(field)) return;
    const Engine::AssetReader zone = reader.Child(field);
    Engine::ScreenZone read;
    ReadInRange(zone, "left", read.left, 0.f, 1.f);
    ReadInRange(zone, "bottom", read.bottom, 0.f, 1.f);
    ReadInRange(zone, "right", read.right, 0.f, 1.f);
    ReadInRange(zone, "top", read.top, 0.f, 1.f);
    // Equal edges fail too: left 0.5 with right 0.5 would leave no width.
    if (read.left >= read.right || read.bottom >= read.top)
        zone.Fail("left", "and bottom must lie below right and top");
    // Copied only after all four edges are read, so out is never filled edge by edge.
    out = read;
}

} // namespace Tarvio::Cars
