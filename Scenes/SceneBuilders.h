// The builders of the game's scenes and templates, one file each, registered by SceneList.
#pragma once

#include "Engine/Core/Scene.h"

namespace Scenes {

void BuildBootScene(Engine::Scene& scene);
void BuildManagersScene(Engine::Scene& scene);
void BuildUIScene(Engine::Scene& scene);
void BuildGameFlowScene(Engine::Scene& scene);
void BuildGameplayScene(Engine::Scene& scene);
void BuildGarageScene(Engine::Scene& scene);
// The garage scene's screen: a title and the back button at the top, the unlock progress towards
// the next car, and the paint shop (paging arrows and dots, the paint's name and price, buy, the
// coins held and the button that earns coins with an advertisement).
void BuildGarageView(Engine::Scene& scene);
// One location scene per level of the level list, named after the level's location.
void RegisterLocationScenes();
// The framework fade system's object and its three fade animations.
void RegisterFadeTemplates();
// The framework stopwatch overlay's label.
void RegisterTimerTemplate();

} // namespace Scenes
