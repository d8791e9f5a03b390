// Car pictures drawn from the car's own model when its cell loads, so they always match the car
// raced: the front picture in the car's colours, lit from above the front; the background
// picture the same silhouette in a soft shadow colour, shown behind the unlock bar's fill.
// Drawn on the CPU when first read (uploaded to be drawn), so they exist in headless runs too and
// cost nothing until shown. Null when the model cannot be had.
#pragma once

#include "Engine/UI/Sprite.h"

#include <memory>
#include <string>

namespace Tarvio::Collection::CarIcons {

inline constexpr int Width = 256;
inline constexpr int Height = 160;

std::shared_ptr<const Engine::UI::Sprite> Front(const std::string& model);
std::shared_ptr<const Engine::UI::Sprite> Background(const std::string& model);

} // namespace Tarvio::Collection::CarIcons
