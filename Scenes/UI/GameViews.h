// The game's screens on one canvas under a view manager: the pre-game screen, the race HUD and
// the win and game-over screens, each shown when its game state raises the view's channel.
#pragma once

#include "Engine/Core/Scene.h"
#include "Engine/UI/RectTransform.h"

namespace ViewManagement {
class View;
}
namespace Tarvio::UI {
class SettingsScreen;
}

namespace Scenes {

void BuildGameViews(Engine::Scene& scene);

// The screens, each a full-canvas view under `root`.
ViewManagement::View* BuildPreGameView(Engine::UI::RectTransform* root, Tarvio::UI::SettingsScreen* settings);
ViewManagement::View* BuildHudView(Engine::UI::RectTransform* root);
ViewManagement::View* BuildWinView(Engine::UI::RectTransform* root);
ViewManagement::View* BuildGameOverView(Engine::UI::RectTransform* root);
// The settings button and its panel of music, sound and vibration switches in the top-right
// corner of `parent`, above what is there; its last button opens `screen`.
void BuildSettingsControls(Engine::UI::RectTransform* parent, Tarvio::UI::SettingsScreen* screen);
// The settings screen (volumes, hold key, credits, progress reset) over everything under `root`,
// hidden until opened.
Tarvio::UI::SettingsScreen* BuildSettingsScreen(Engine::UI::RectTransform* root);
// The notices (screenshots, a save that cannot be written) at the top, over everything.
void BuildToast(Engine::UI::RectTransform* root);
// The "PAUSED" overlay over everything under `root`, with the race pause that shows it.
void BuildPauseOverlay(Engine::UI::RectTransform* root);

} // namespace Scenes
