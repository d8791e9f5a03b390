/*
 * Registers the fixed scenes, the location scenes and the object templates by name, and keeps the
 * start-up options for builders to read through Options(). RegisterAll must run before a scene is
 * loaded by name.
 */
#include "Scenes/SceneList.h"

#include "Engine/Core/SceneManager.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneNames.h"

namespace Scenes {

namespace {
SceneOptions options;
} // namespace

void RegisterAll(const SceneOptions& sceneOptions) {
    // Stored first, so code reached from the registrations below already reads the caller's
    // options.
    options = sceneOptions;
    Engine::SceneManager::Register(Names::Boot, BuildBootScene);
    Engine::SceneManager::Register(Names::Managers, BuildManagersScene);
    Engine::SceneManager::Register(Names::UI, BuildUIScene);
    Engine::SceneManager::Register(Names::GameFlow, BuildGameFlowScene);
    Engine::SceneManager::Register(Names::Gameplay, BuildGameplayScene);
    Engine::SceneManager::Register(Names::Garage, BuildGarageScene);
    RegisterLocationScenes();
    RegisterFadeTemplates();
    RegisterTimerTemplate();
    RegisterCarTemplates();
    RegisterRaceTemplates();
}

const char* FirstScene() {
    return Names::Boot;
}

const SceneOptions& Options() {
    return options;
}

} // namespace Scenes
