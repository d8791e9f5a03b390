// Laying tiles from a description and reading them back.
#include "Runtime/Levels/Authoring/LevelAuthoring.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Building/TileFactory.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationHelper.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/Tile.h"
#include "Runtime/Levels/TileConstants.h"
#include "Runtime/Levels/TileHelper.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tarvio::Levels {

namespace {

using Engine::Vector3;

struct LocalPoint {
    Vector3 position;
    Vector3 heading;
};

// A piece's centre line in its own frame: from the origin, heading +z.
std::vector<LocalPoint> PieceShape(const PieceDescription& piece) {
    if (piece.kind == PieceDescription::Kind::Straight)
        return {{{0, 0, 0}, {0, 0, 1}}, {{0, 0, piece.length}, {0, 0, 1}}};
    const float side = piece.kind == PieceDescription::Kind::Right ? 1.f : -1.f;
    // At most a quarter turn per segment: 0.4-of-span handles then trace a near-true arc.
    const int segments = static_cast<int>(std::ceil(piece.angle / 90.f - 1e-4f));
    std::vector<LocalPoint> points;
    for (int k = 0; k <= segments; ++k) {
        const float phi =
            piece.angle * Engine::Mathf::Deg2Rad * static_cast<float>(k) / static_cast<float>(segments);
        points.push_back({{side * piece.radius * (1.f - std::cos(phi)), 0.f, piece.radius * std::sin(phi)},
                          {side * std::sin(phi), 0.f, std::cos(phi)}});
    }
    return points;
}

float Turn(const PieceDescription& piece) {
    if (piece.kind == PieceDescription::Kind::Right) return piece.angle;
    if (piece.kind == PieceDescription::Kind::Left) return -piece.angle;
    return 0.f;
}

// A local (x, z) turned by heading psi (radians) about the up axis.
Vector3 Turned(Vector3 v, float psi) {
    return {v.x * std::cos(psi) + v.z * std::sin(psi), v.y, v.z * std::cos(psi) - v.x * std::sin(psi)};
}

// Lengthens the two stretch straights so that the loop's end meets its start. `pieces` holds the
// start tile first, so description piece k is at k + 1.
void CloseLoop(std::vector<PieceDescription>& pieces, AuthoredLevel& out, const std::string& source) {
    float psi = 0.f;
    Vector3 end{};
    std::vector<size_t> stretch;
    std::vector<float> headings;
    for (size_t i = 0; i < pieces.size(); ++i) {
        headings.push_back(psi);
        const auto shape = PieceShape(pieces[i]);
        end += Turned(shape.back().position, psi);
        psi += Turn(pieces[i]) * Engine::Mathf::Deg2Rad;
        if (pieces[i].stretch) stretch.push_back(i);
    }
    const float turned = psi / Engine::Mathf::Deg2Rad;
    if (std::fabs(std::fabs(turned) - 360.f) > 0.5f)
        throw LevelDescriptionError(source + ": pieces: they turn by " + std::to_string(turned) +
                                    " degrees in all; a closed loop turns by 360");
    const Vector3 gap = Vector3::Zero() - end;
    if (gap.SqrMagnitude() < 1e-6f) return;
    if (stretch.size() != 2)
        throw LevelDescriptionError(source + ": pieces: the loop misses its start by " +
                                    std::to_string(gap.Magnitude()) +
                                    " m; mark exactly two non-parallel straights with \"stretch\"");
    const Vector3 hi = Turned({0, 0, 1}, headings[stretch[0]]);
    const Vector3 hj = Turned({0, 0, 1}, headings[stretch[1]]);
    const float det = hi.x * hj.z - hi.z * hj.x;
    if (std::fabs(det) < 0.1f)
        throw LevelDescriptionError(
            source + ": piece " + std::to_string(stretch[1] - 1) +
            ": the two stretch straights are nearly parallel and cannot close the loop");
    const float a = (gap.x * hj.z - gap.z * hj.x) / det;
    const float b = (hi.x * gap.z - hi.z * gap.x) / det;
    for (auto [index, extra] : {std::pair{stretch[0], a}, std::pair{stretch[1], b}}) {
        pieces[index].length += extra;
        if (pieces[index].length < 5.f)
            throw LevelDescriptionError(source + ": piece " + std::to_string(index - 1) +
                                        ": closing the loop would leave this straight " +
                                        std::to_string(pieces[index].length) + " m long; lengthen it");
    }
    out.stretchedBy[0] = a;
    out.stretchedBy[1] = b;
}

float RoadWidth() {
    auto mesh = SplineMeshGenerationHelper::GetTileMesh(TileType::Road);
    auto settings = SplineMeshGenerationHelper::GetSimpleGenerationSettings(TileType::Road);
    return mesh && settings ? mesh->xSizeMultiple * settings->xScale : 10.f;
}

// Copies the shape into the tile's spline, in the tile's frame. Handles point along the road;
// the first point's back handle already has the length the previous tile's smoothing gives its
// last point, so the join leaves both sides of it alike.
void SetShape(Tile* tile, const std::vector<LocalPoint>& shape, float previousSpan) {
    std::vector<Engine::TrackPoint> points;
    for (size_t k = 0; k < shape.size(); ++k) {
        Engine::TrackPoint p = Engine::TrackPoint::At(shape[k].position);
        const float back = k == 0 ? TileConstants::TANGENT_PERCENT * previousSpan : 1.f;
        p.backHandle = p.position - shape[k].heading * back;
        p.forwardHandle = p.position + shape[k].heading;
        points.push_back(p);
    }
    tile->Spline()->SetPoints(points, Engine::SplineSpace::Local);
    tile->Spline()->RebuildImmediate();
}

float LastSpan(const std::vector<LocalPoint>& shape) {
    return Vector3::Distance(shape[shape.size() - 2].position, shape.back().position);
}

// The described pieces between the start and finish straights, in driving order.
std::vector<PieceDescription> PiecesWithEnds(const LevelDescription& description) {
    std::vector<PieceDescription> pieces;
    PieceDescription start;
    start.length = description.start;
    PieceDescription finish;
    finish.length = description.finish;
    pieces.push_back(start);
    for (const auto& p : description.pieces)
        pieces.push_back(p);
    pieces.push_back(finish);
    return pieces;
}

// One tile a piece under `pathObject`, each linked to the one before it; notes the bends' radii.
std::vector<Tile*> LayTiles(const std::vector<PieceDescription>& pieces, Engine::GameObject* pathObject,
                            std::vector<float>& radii) {
    std::vector<std::vector<LocalPoint>> shapes;
    for (const auto& p : pieces)
        shapes.push_back(PieceShape(p));
    std::vector<Tile*> tiles;
    int roadNumber = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool isStart = i == 0, isFinish = i + 1 == pieces.size();
        const TileType type = isStart ? TileType::Start : isFinish ? TileType::Finish : pieces[i].type;
        const std::string name = isStart    ? "Start"
                                 : isFinish ? "Finish"
                                            : "Road " + std::to_string(++roadNumber);
        Tile* tile = TileFactory::CreateTile(pathObject->GetTransform(), type, name,
                                             {.roadMesh = false, .gameplay = false});
        const float previousSpan = LastSpan(shapes[i == 0 ? shapes.size() - 1 : i - 1]);
        if (!tiles.empty()) {
            tile->ConnectPrevious(tiles.back());
            tiles.back()->ConnectNext(tile);
        }
        SetShape(tile, shapes[i], previousSpan);
        TileFactory::LinkEndNode(tile);
        tile->UpdateEndNode();
        tiles.push_back(tile);
        if (pieces[i].kind != PieceDescription::Kind::Straight) radii.push_back(pieces[i].radius);
    }
    return tiles;
}

// Laps continue past the finish: the chain closes on the start tile, then every tile's handles
// and joins are brought up to date.
void CloseChain(const std::vector<Tile*>& tiles) {
    tiles.back()->ConnectNext(tiles.front());
    tiles.front()->ConnectPrevious(tiles.back());
    tiles.front()->Spline()->RebuildImmediate();
    for (Tile* tile : tiles)
        TileHelper::UpdateTileTangents(tile->Spline());
    for (Tile* tile : tiles) {
        tile->OnSplineRebuilt();
        tile->UpdateJoins();
    }
}

// The race line runs along the road's centre: the tiles' own points, each join once.
Engine::TrackSpline* AddRaceLine(Level& level, const std::vector<Tile*>& tiles) {
    Engine::GameObject* raceObject = Engine::GameObject::Create("Race Line", level.GetTransform());
    auto* raceSpline = raceObject->AddComponent<Engine::TrackSpline>();
    std::vector<Engine::TrackPoint> racePoints;
    for (Tile* tile : tiles) {
        auto points = tile->Spline()->GetPoints(Engine::SplineSpace::World);
        racePoints.insert(racePoints.end(), points.begin(), points.end() - 1);
    }
    raceSpline->SetPoints(racePoints, Engine::SplineSpace::World);
    raceSpline->SetClosed(true);
    auto* racePath = raceObject->AddComponent<RaceLinePath>();
    racePath->SetSpline(raceSpline);
    level.SetRacePath(racePath);
    return raceSpline;
}

// Cars are placed StartPercent of the lap past the start line, and their road test begins on the
// start tile: the car must stand on it.
void CheckStartHoldsTheCar(const Tile& start, const Engine::TrackSpline& raceLine,
                           const std::string& source) {
    const float placed = RaceLinePath::StartPercent * raceLine.CalculateLength() + 5.f;
    if (start.GetLength() < placed)
        throw LevelDescriptionError(source + ": start: the start tile must be at least " +
                                    std::to_string(static_cast<int>(std::ceil(placed))) +
                                    " m long, so that the car is placed on it");
}

// Props on both sides of the road tiles, kept off the inside of bends tighter than the gap; the
// count range is per 50 m of road, so long tiles are as leafy as short ones.
std::vector<LevelFileProps> PlaceProps(const LevelDescription& description,
                                       const std::vector<PieceDescription>& pieces,
                                       const std::vector<Tile*>& tiles) {
    std::vector<LevelFileProps> placed;
    const float side = std::max(description.props.side, RoadWidth() * 0.5f + 2.f);
    if (description.props.prefabs.empty() || description.props.countMax <= 0) return placed;
    size_t next = 0;
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        for (float s : {-1.f, 1.f}) {
            const bool inside = (pieces[i].kind == PieceDescription::Kind::Right && s > 0) ||
                                (pieces[i].kind == PieceDescription::Kind::Left && s < 0);
            if (inside && pieces[i].radius < side * 2.f) continue;
            LevelFileProps props;
            props.tile = static_cast<int>(i);
            props.prefab = description.props.prefabs[next++ % description.props.prefabs.size()];
            const float per50 = tiles[i]->GetLength() / 50.f;
            props.countMin = std::max(1, static_cast<int>(std::lround(description.props.countMin * per50)));
            props.countMax = std::max(props.countMin + 1,
                                      static_cast<int>(std::lround(description.props.countMax * per50)));
            props.sideOffset = s * side;
            placed.push_back(props);
        }
    }
    return placed;
}

} // namespace

AuthoredLevel LevelAuthoring::Build(const LevelDescription& description, Engine::Scene& scene,
                                    const std::string& sourceName) {
    AuthoredLevel out;
    std::vector<PieceDescription> pieces = PiecesWithEnds(description);
    CloseLoop(pieces, out, sourceName);

    Engine::GameObject* levelObject = Engine::GameObject::Create("Level", &scene);
    Level* level = levelObject->AddComponent<Level>();
    Engine::GameObject* pathObject = Engine::GameObject::Create("Path", levelObject->GetTransform());
    Path* path = pathObject->AddComponent<Path>();
    const std::vector<Tile*> tiles = LayTiles(pieces, pathObject, out.radii);
    CloseChain(tiles);
    path->RefreshTiles();
    level->RefreshPaths();
    const Engine::TrackSpline* raceLine = AddRaceLine(*level, tiles);

    out.file = Extract(*level, description.name);
    out.file.theme = description.theme;
    out.totalLength = path->Length();
    CheckStartHoldsTheCar(*tiles.front(), *raceLine, sourceName);
    out.file.props = PlaceProps(description, pieces, tiles);
    return out;
}

LevelFile LevelAuthoring::Extract(const Level& level, const std::string& name) {
    LevelFile file;
    file.name = name;
    std::map<const Tile*, int> ids;
    for (Path* path : level.Paths()) {
        Engine::GameObject* pathObject = path->GetGameObject();
        for (int i = 0; i < pathObject->ChildCount(); ++i)
            if (auto* tile = pathObject->ChildAt(i)->GetComponent<Tile>())
                ids.emplace(tile, static_cast<int>(ids.size()));
    }
    auto idOf = [&](const Tile* tile) {
        auto it = ids.find(tile);
        return it == ids.end() ? -1 : it->second;
    };
    for (Path* path : level.Paths()) {
        LevelFilePath stored;
        stored.name = path->GetGameObject()->Name();
        Engine::GameObject* pathObject = path->GetGameObject();
        for (int i = 0; i < pathObject->ChildCount(); ++i) {
            auto* tile = pathObject->ChildAt(i)->GetComponent<Tile>();
            if (!tile) continue;
            LevelFileTile t;
            t.id = idOf(tile);
            t.name = tile->GetGameObject()->Name();
            t.type = tile->Type();
            t.position = tile->GetTransform()->Position();
            t.rotation = tile->GetTransform()->Rotation();
            t.points = tile->Spline()->GetPoints(Engine::SplineSpace::World);
            t.next = idOf(tile->NextTile());
            t.previous = idOf(tile->PreviousTile());
            stored.tiles.push_back(t.id);
            file.tiles.push_back(std::move(t));
        }
        file.paths.push_back(std::move(stored));
    }
    // The joins already made each tile end on its next tile's first point; storing that point
    // once more keeps the file exact where reading each tile through its own frame rounds.
    for (auto& tile : file.tiles)
        for (const auto& next : file.tiles)
            if (next.id == tile.next) tile.points.back() = next.points.front();
    if (RaceLinePath* race = level.RacePath(); race && race->GetSpline()) {
        file.raceLine = race->GetSpline()->GetPoints(Engine::SplineSpace::World);
        file.raceLineClosed = race->GetSpline()->IsClosed();
    }
    // The finish line stands where the finish tile hands over to the start tile.
    if (!level.Paths().empty() && level.Paths().front()->Finish()) {
        const Tile* finish = level.Paths().front()->Finish();
        const auto end =
            finish->Spline()->GetPoint(finish->Spline()->PointCount() - 1, Engine::SplineSpace::World);
        file.finishLine.tile = idOf(finish);
        file.finishLine.position = end.position;
        file.finishLine.forward = finish->Spline()->Evaluate(1.0).forward;
    }
    return file;
}

} // namespace Tarvio::Levels
