// Level scene objects from a level file.
#include "Runtime/Levels/Building/LevelSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Spline/ObjectScatterer.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Building/TileFactory.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Meshes/TileMeshProps.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/Tile.h"

#include <map>

namespace Tarvio::Levels {

namespace {

// Builds a Level's object tree from a LevelFile in two passes over the tiles. The first creates
// them path by path with their splines and end nodes and records them by id; the second restores
// links and joins neighbours, which needs both tiles of a join to exist. Props, the race line and
// the finish line follow, the props finding their tile through the same id map. Build relies on
// the checks of the file reader, such as tiles having control points.
void AddProps(Tile* tile, const LevelFileProps& props) {
    Engine::GameObject* object = Engine::GameObject::Create("Props", tile->GetTransform());
    auto* scatterer = object->AddComponent<Engine::ObjectScatterer>();
    scatterer->objects = {Engine::ObjectTemplate{props.prefab}};
    scatterer->offset = {props.sideOffset, 0.f, 0.f};
    object->AddComponent<TileMeshProps>()->Setup(scatterer, {props.countMin, props.countMax});
}

} // namespace

Level* LevelSceneBuilder::Build(Engine::Scene& scene, const LevelFile& file, const std::string& sourceName) {
    // Everything wakes together once its fields are set, so tiles find their splines and meshes.
    Engine::ConstructionScope scope;
    Engine::GameObject* levelObject = Engine::GameObject::Create("Level", &scene);
    Level* level = levelObject->AddComponent<Level>();

    // Keyed by file id, as links and props name tiles by id. Only tiles listed in a path get an
    // entry.
    std::map<int, Tile*> tiles;
    for (const auto& path : file.paths) {
        Engine::GameObject* pathObject =
            Engine::GameObject::Create(path.name.empty() ? "Path" : path.name, levelObject->GetTransform());
        pathObject->AddComponent<Path>();
        for (int id : path.tiles) {
            const LevelFileTile* data = file.FindTile(id);
            if (!data) continue; // refused by the reader already
            // Invisible tiles keep their road-mesh component too: it draws nothing but gives the width.
            Tile* tile =
                TileFactory::CreateTile(pathObject->GetTransform(), data->type,
                                        data->name.empty() ? "Tile " + std::to_string(id) : data->name,
                                        {.roadMesh = true, .gameplay = true});
            // The tile is placed before its spline, which hangs under it, receives its points in
            // world space.
            tile->GetTransform()->SetPositionAndRotation(data->position, data->rotation);
            tile->Spline()->SetPoints(data->points, Engine::SplineSpace::World);
            // Must follow SetPoints: with no points on the spline, LinkEndNode returns without
            // linking.
            TileFactory::LinkEndNode(tile);
            tiles[id] = tile;
        }
    }
    for (const auto& data : file.tiles) {
        auto it = tiles.find(data.id);
        if (it == tiles.end()) continue;
        // Gives null for an id that was not built, and so for -1, which stands for no link.
        auto find = [&](int id) -> Tile* {
            auto t = tiles.find(id);
            return t == tiles.end() ? nullptr : t->second;
        };
        Tile* tile = it->second;
        // Links go in first because NextTile is asked for right after. Each join is connected
        // once, from the tile before it: with 0 -> 1 -> 2 -> 0, tile 2 connects to tile 0.
        tile->RestoreLinks(find(data.previous), find(data.next));
        if (Tile* next = tile->NextTile()) tile->ConnectNext(next);
        tile->Spline()->RebuildImmediate();
        // The end node goes to the file's last control point; back() needs a non-empty list, and
        // the reader demands at least two points.
        tile->UpdateEndNodeTransform(data.points.back().position);
    }
    for (const auto& props : file.props) {
        auto it = tiles.find(props.tile);
        if (it == tiles.end()) continue;
        // A missing template costs only these props; the rest of the level is still built.
        if (!Engine::Templates::Exists(props.prefab)) {
            Engine::Log::Warning(sourceName + ": props along tile " + std::to_string(props.tile) +
                                 ": no template \"" + props.prefab + "\"; skipped");
            continue;
        }
        AddProps(it->second, props);
    }

    Engine::GameObject* raceObject = Engine::GameObject::Create("Race Line", levelObject->GetTransform());
    auto* raceSpline = raceObject->AddComponent<Engine::TrackSpline>();
    raceSpline->SetPoints(file.raceLine, Engine::SplineSpace::World);
    raceSpline->SetClosed(file.raceLineClosed);
    auto* racePath = raceObject->AddComponent<RaceLinePath>();
    racePath->SetSpline(raceSpline);
    level->SetRacePath(racePath);

    if (Engine::Templates::Exists(FinishLineTemplate)) {
        // A direction of length 1e-5 or less (1e-10 squared) cannot give a rotation, so the
        // world's forward axis replaces it.
        const Engine::Vector3 forward = file.finishLine.forward.SqrMagnitude() > 1e-10f
                                            ? file.finishLine.forward
                                            : Engine::Vector3::Forward();
        Engine::Templates::Instantiate(FinishLineTemplate, file.finishLine.position,
                                       Engine::Quaternion::LookRotation(forward),
                                       levelObject->GetTransform());
    }
    return level;
}

} // namespace Tarvio::Levels
