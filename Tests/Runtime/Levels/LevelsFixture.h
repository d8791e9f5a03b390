// Shared set-up for the level tests: a clean engine, a scratch scene and tiles with straight
// splines of known length.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Building/TileFactory.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/Tile.h"
#include "Tests/Support/EngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// The authored level files, in name order.
inline std::vector<std::filesystem::path> AuthoredLevelFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TARVIO_ASSET_DIR) / "Levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class LevelsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = Engine::SceneManager::CreateScene("Levels test");
    }

    Engine::GameObject* MakeObject(const std::string& name, Engine::Transform* parent = nullptr) {
        return parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name, scene_);
    }

    // A tile whose spline runs straight from `from` along `direction` for `length` metres.
    Tarvio::Levels::Tile* MakeTile(Engine::Transform* parent, Tarvio::Levels::TileType type, float length,
                                   Engine::Vector3 from = {}, Engine::Vector3 direction = {0, 0, 1}) {
        auto* tile = Tarvio::Levels::TileFactory::CreateTile(parent, type, "Tile",
                                                             {.roadMesh = false, .gameplay = false});
        const Engine::Vector3 to = from + direction * length;
        auto a = Engine::TrackPoint::At(from), b = Engine::TrackPoint::At(to);
        a.forwardHandle = from + direction * (length / 3.f);
        b.backHandle = to - direction * (length / 3.f);
        tile->Spline()->SetPoints({a, b});
        tile->Spline()->RebuildImmediate();
        Tarvio::Levels::TileFactory::LinkEndNode(tile);
        return tile;
    }

    // A path object with one tile per type, each `length` long, laid end to end and linked.
    std::pair<Tarvio::Levels::Path*, std::vector<Tarvio::Levels::Tile*>>
    MakePath(const std::vector<Tarvio::Levels::TileType>& types, float length,
             Engine::Transform* parent = nullptr) {
        auto* object = MakeObject("Path", parent);
        std::vector<Tarvio::Levels::Tile*> tiles;
        for (size_t i = 0; i < types.size(); ++i) {
            tiles.push_back(MakeTile(object->GetTransform(), types[i], length, {0, 0, length * float(i)}));
            if (i > 0) {
                tiles[i - 1]->ConnectNext(tiles[i]);
                tiles[i]->RestoreLinks(tiles[i - 1], nullptr);
            }
        }
        auto* path = object->AddComponent<Tarvio::Levels::Path>();
        return {path, tiles};
    }

    Engine::Scene* scene_ = nullptr;
};

} // namespace Testing
