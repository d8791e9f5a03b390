// The icons of the settings controls, drawn in code as white shapes on a clear square (tinted
// by the image): a pair of beamed notes for music, a speaker with sound waves for effects, a
// phone between zigzags for vibration, a little ghost for the ghost of the best run, and a gear
// for the settings button. The off versions are dimmed and struck through.
#pragma once

#include "Engine/UI/Sprite.h"

#include <memory>

namespace Tarvio::UI::Drawing {

std::shared_ptr<const Engine::UI::Sprite> MusicIcon(bool on, int size = 128);
std::shared_ptr<const Engine::UI::Sprite> SoundsIcon(bool on, int size = 128);
std::shared_ptr<const Engine::UI::Sprite> GhostIcon(bool on, int size = 128);
std::shared_ptr<const Engine::UI::Sprite> VibrationIcon(bool on, int size = 128);
std::shared_ptr<const Engine::UI::Sprite> GearIcon(int size = 128);

} // namespace Tarvio::UI::Drawing
