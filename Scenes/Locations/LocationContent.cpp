// The location scene's road content: the level file read and checked, then turned into the
// Level, its paths, tiles, road meshes, props and race line, with a ground under it. A file that
// cannot be used is reported (naming the file and the tile) and leaves the location empty.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Levels/Building/LevelSceneBuilder.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/Tile.h"
#include "Scenes/Locations/LocationScene.h"

namespace Scenes {

namespace {

// Props scattered along the tiles; the scatterer places and turns them.
void RegisterPropTemplates() {
    for (const char* model : {"tree_pine", "tree_round", "rock", "bush"}) {
        const std::string name = std::string("Props/") + model;
        if (Engine::Templates::Exists(name)) continue;
        Engine::Templates::Register(name, [mesh = std::string(model)](Engine::GameObject& root) {
            root.AddComponent<Engine::MeshRenderer>(
                Engine::Models::GetMesh(mesh),
                Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Scenery"));
        });
    }
}

// A wide checkered field just under the road, so speed reads against the ground.
const Engine::Mesh& GroundMesh() {
    static const Engine::Mesh mesh = [] {
        Engine::Mesh m("Ground");
        constexpr int cells = 40;
        constexpr float cell = 60.f, y = -0.3f;
        const float origin = -cell * cells / 2.f;
        for (int i = 0; i < cells; ++i)
            for (int j = 0; j < cells; ++j) {
                const float x0 = origin + cell * i, z0 = origin + cell * j;
                const Engine::Color c =
                    (i + j) % 2 ? Engine::Color::FromHex(0x7cc46a) : Engine::Color::FromHex(0x72ba61);
                const auto base = static_cast<uint32_t>(m.vertices.size());
                m.vertices.insert(
                    m.vertices.end(),
                    {{x0, y, z0}, {x0, y, z0 + cell}, {x0 + cell, y, z0 + cell}, {x0 + cell, y, z0}});
                m.colors.insert(m.colors.end(), {c, c, c, c});
                m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        m.RecalculateNormals();
        m.RecalculateBounds();
        return m;
    }();
    return mesh;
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
    if (auto* road = Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Road"))
        for (Tarvio::Levels::Path* path : level->Paths())
            for (Tarvio::Levels::Tile* tile :
                 path->GetGameObject()->GetComponentsInChildren<Tarvio::Levels::Tile>())
                tile->SetMaterial(road);
    Engine::GameObject* ground = Engine::GameObject::Create("Ground", &scene);
    auto* renderer = ground->AddComponent<Engine::MeshRenderer>(
        &GroundMesh(), Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Ground"));
    renderer->SetStatic(true);
}

} // namespace Scenes
