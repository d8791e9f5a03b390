// The location scene's road content: the level file read and checked, then turned into the
// Level, its paths, tiles, road meshes, props and race line, in its theme with a ground under
// it. A file that cannot be used is reported (naming the file and the tile) and leaves the
// location empty.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Levels/Building/LevelSceneBuilder.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Scenes/Locations/LocationScene.h"

namespace Scenes {

namespace {

// Props scattered along the tiles; the scatterer places and turns them.
void RegisterPropTemplates() {
    for (const char* model :
         {"tree_pine", "tree_round", "tree_palm", "rock", "bush", "city_block", "street_lamp"}) {
        const std::string name = std::string("Props/") + model;
        if (Engine::Templates::Exists(name)) continue;
        Engine::Templates::Register(name, [mesh = std::string(model)](Engine::GameObject& root) {
            root.AddComponent<Engine::MeshRenderer>(
                LocationPropMesh(mesh),
                Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Scenery"));
        });
    }
}

} // namespace

void BuildLocationContent(Engine::Scene& scene, const std::string& levelFile) {
    Tarvio::Levels::LevelFile file;
    try {
        file = Tarvio::Levels::LevelFileReader::ReadFile(levelFile);
    } catch (const Tarvio::Levels::LevelFileError& e) {
        Engine::Log::Error(std::string("Level not built: ") + e.what());
        return;
    }
    RegisterPropTemplates();
    Tarvio::Levels::Level* level = Tarvio::Levels::LevelSceneBuilder::Build(scene, file, levelFile);
    if (level) ApplyLocationTheme(scene, *level, file.theme, levelFile);
}

} // namespace Scenes
