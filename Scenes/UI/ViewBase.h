// The common frame of a screen: a view covering the canvas, shown by the channel `showChannel`,
// that takes no touches while it shows or hides, with an optional pop-in of its main elements.
#pragma once

#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Views/View.h"

#include <initializer_list>
#include <string>

namespace Scenes {

ViewManagement::View* MakeView(Engine::UI::RectTransform* root, const std::string& name,
                               const char* showChannel);
// Elements that pop in one after another when the view is shown.
void AddPopIn(ViewManagement::View* view, std::initializer_list<Engine::UI::RectTransform*> targets);

} // namespace Scenes
