// Level file reading and the structural checks that keep a broken file out of the game.
#include "Runtime/Levels/Data/LevelFileReader.h"

#include "Engine/Core/AssetReader.h"
#include "Engine/Core/CheckedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Tarvio::Levels {

namespace {

using nlohmann::json;

// Each refusal of level content goes through here, so messages share one shape: file, place,
// problem, as in "x.json: tile 4: needs at least two control points". It throws and never returns,
// which is why callers use the checked value right afterwards without an else or a return.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& problem) {
    throw LevelFileError(source + ": " + where + ": " + problem);
}

// Works out a label before the tile has been checked, so it tolerates any JSON value. The list
// index stands in until an integer "id" is found: the third entry is "tile 2", or "tile 17" if it
// carries id 17. The is_object and contains tests come first because a const json must not be
// indexed by a key it lacks.
std::string TileWhere(const json& tile, size_t index) {
    std::string where = "tile " + std::to_string(index);
    if (tile.is_object() && tile.contains("id") && tile["id"].is_number_integer())
        where = "tile " + std::to_string(tile["id"].get<int>());
    if (tile.is_object() && tile.contains("name") && tile["name"].is_string())
        where += " (\"" + tile["name"].get<std::string>() + "\")";
    return where;
}

// Reads an optional field with the engine's value rules; a wrong kind of value is an error.
template <class T>
void ReadField(const json& object, const char* field, T& out, const std::string& source,
               const std::string& where) {
    // An absent field leaves the caller's value untouched, so whatever out held before the call is
    // the default.
    if (!object.contains(field)) return;
    const json& value = object[field];
    // Numbers take the checked reader, which can say what is wrong with the value. Bool counts as
    // arithmetic in C++, so it is excluded by hand and goes through JsonValue like strings,
    // vectors and lists.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        std::string problem;
        if (!Engine::CheckedJson::ReadNumber(value, out, &problem))
            Fail(source, where, std::string("\"") + field + "\" " + problem);
    } else if (!Engine::JsonValue<T>::Read(value, out)) {
        Fail(source, where, std::string("\"") + field + "\" " + Engine::CheckedJson::RefusalReason(value));
    }
}

// Adds only the presence test; the type of the value is still judged by ReadField.
template <class T>
void ReadRequired(const json& object, const char* field, T& out, const std::string& source,
                  const std::string& where) {
    if (!object.contains(field)) Fail(source, where, std::string("\"") + field + "\" is missing");
    ReadField(object, field, out, source, where);
}

// Shared by tiles and the race line. An empty list passes here, since the minimum differs:
// Validate asks for two points on a tile and three on the race line.
std::vector<Engine::TrackPoint> ReadPoints(const json& owner, const std::string& source,
                                           const std::string& where) {
    if (!owner.contains("points") || !owner["points"].is_array())
        Fail(source, where, "\"points\" must be a list of control points");
    std::vector<Engine::TrackPoint> points;
    const json& list = owner["points"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + ", point " + std::to_string(i);
        if (!list[i].is_object()) Fail(source, at, "must be an object");
        Engine::TrackPoint p;
        ReadRequired(list[i], "position", p.position, source, at);
        // The handles default to the point itself, so this has to come after the position is read
        // and before the optional handles are. A point at (5, 0, 2) without handles gets both of
        // them at (5, 0, 2), not at the origin.
        p.backHandle = p.position;
        p.forwardHandle = p.position;
        ReadField(list[i], "backHandle", p.backHandle, source, at);
        ReadField(list[i], "forwardHandle", p.forwardHandle, source, at);
        ReadField(list[i], "normal", p.normal, source, at);
        ReadField(list[i], "size", p.size, source, at);
        ReadField(list[i], "color", p.color, source, at);
        points.push_back(p);
    }
    return points;
}

LevelFileTile ReadTile(const json& j, size_t index, const std::string& source) {
    const std::string where = TileWhere(j, index);
    if (!j.is_object()) Fail(source, where, "must be an object");
    LevelFileTile tile;
    ReadRequired(j, "id", tile.id, source, where);
    ReadField(j, "name", tile.name, source, where);
    std::string typeName;
    ReadRequired(j, "type", typeName, source, where);
    auto type = ParseTileType(typeName);
    // Two separate refusals: a name that does not parse, and one that parses to a value
    // IsValidTileType rejects. The empty optional is tested first so that it is never
    // dereferenced.
    if (!type || !IsValidTileType(*type)) Fail(source, where, "unknown tile type \"" + typeName + "\"");
    tile.type = *type;
    ReadField(j, "position", tile.position, source, where);
    if (j.contains("rotation")) {
        // Read as a plain list so that the length can be checked before the four elements are
        // indexed. The order x, y, z, w matches what ToJson writes.
        std::vector<float> q;
        ReadField(j, "rotation", q, source, where);
        if (q.size() != 4) Fail(source, where, "\"rotation\" must be [x, y, z, w]");
        tile.rotation = Engine::Quaternion{q[0], q[1], q[2], q[3]};
    }
    // No link is null; a negative id would be written back as null, so it is refused.
    for (auto [field, link] : {std::pair{"next", &tile.next}, std::pair{"previous", &tile.previous}}) {
        // Absent and null both mean no link and keep the -1 the tile was made with. The null test
        // must stay ahead of ReadField, which treats a value of the wrong kind as an error.
        if (!j.contains(field) || j[field].is_null()) continue;
        ReadField(j, field, *link, source, where);
        if (*link < 0)
            Fail(source, where, std::string("\"") + field + "\" must be a tile id (0 or more) or null");
    }
    tile.points = ReadPoints(j, source, where);
    return tile;
}

// The counterpart of ReadPoints. Position and both handles are written for every point; normal,
// size and color only when they differ from up, 1 and white. A field left out comes back as
// TrackPoint's own default, so these comparisons must agree with those defaults or a point would
// change on its way through a file.
json PointsToJson(const std::vector<Engine::TrackPoint>& points) {
    auto v3 = [](Engine::Vector3 v) { return json::array({v.x, v.y, v.z}); };
    // Exact comparisons: a value near the default must still be written as it is.
    const Engine::Vector3 up = Engine::Vector3::Up();
    const Engine::Color white = Engine::Color::White();
    json list = json::array();
    for (const auto& p : points) {
        json o = {{"position", v3(p.position)},
                  {"backHandle", v3(p.backHandle)},
                  {"forwardHandle", v3(p.forwardHandle)}};
        if (p.normal.x != up.x || p.normal.y != up.y || p.normal.z != up.z) o["normal"] = v3(p.normal);
        if (p.size != 1.f) o["size"] = p.size;
        if (p.color.r != white.r || p.color.g != white.g || p.color.b != white.b || p.color.a != white.a)
            o["color"] = json::array({p.color.r, p.color.g, p.color.b, p.color.a});
        list.push_back(o);
    }
    return list;
}

using TilesById = std::map<int, const LevelFileTile*>;

std::string TileAt(const LevelFileTile& t) {
    return "tile " + std::to_string(t.id) + (t.name.empty() ? "" : " (\"" + t.name + "\")");
}

// Every tile once, with an id and a shape; returns them by id.
TilesById ValidateTiles(const LevelFile& level, const std::string& source) {
    // The map points into level.tiles, so it holds only while that vector is neither changed nor
    // destroyed. Validate keeps it within a single call on a const level.
    TilesById byId;
    for (const auto& t : level.tiles) {
        if (t.id < 0) Fail(source, TileAt(t), "a tile id must be 0 or more");
        // emplace does not overwrite, so with a repeated id the earlier tile stays in the map and
        // the later one is named in the error.
        if (!byId.emplace(t.id, &t).second) Fail(source, TileAt(t), "a second tile has this id");
        // Also what lets ValidateLinks take the first and last point of any tile without testing
        // for an empty list.
        if (t.points.size() < 2) Fail(source, TileAt(t), "needs at least two control points");
    }
    if (byId.empty()) Fail(source, "level", "has no tiles");
    return byId;
}

// Each link has its way back, and a tile meets its next one.
void ValidateLinks(const LevelFile& level, const TilesById& byId, const std::string& source) {
    for (const auto& t : level.tiles) {
        if (t.next >= 0) {
            auto it = byId.find(t.next);
            if (it == byId.end())
                Fail(source, TileAt(t),
                     "broken link: next tile " + std::to_string(t.next) + " does not exist");
            // Asking for the link back also rules out two tiles sharing one next tile, because the
            // shared tile can name only one of them as its previous.
            if (it->second->previous != t.id)
                Fail(source, TileAt(t),
                     "broken link: next tile " + std::to_string(t.next) +
                         " does not name it as its previous tile");
            // The joins make a tile end exactly where its next tile starts.
            const auto gap = t.points.back().position - it->second->points.front().position;
            // The distance is squared, so the limit of 1e-4 is a gap of 0.01. A gap of 0.005 gives
            // 0.000025 and passes; 0.02 gives 0.0004 and is refused.
            if (gap.SqrMagnitude() > 1e-4f)
                Fail(source, TileAt(t), "does not meet its next tile " + std::to_string(t.next));
        }
        // The other direction catches a tile that claims a previous tile which leads elsewhere.
        // The gap is not measured again: once the links agree, the previous tile's own turn in
        // this loop covers that join.
        if (t.previous >= 0) {
            auto it = byId.find(t.previous);
            if (it == byId.end())
                Fail(source, TileAt(t),
                     "broken link: previous tile " + std::to_string(t.previous) + " does not exist");
            if (it->second->next != t.id)
                Fail(source, TileAt(t),
                     "broken link: previous tile " + std::to_string(t.previous) +
                         " does not name it as its next tile");
        }
    }
}

// Laps continue past the finish: from the start, the next links pass every tile of the path once
// and come back to the start.
void ValidateLoop(const LevelFilePath& path, const TilesById& byId, const std::string& source,
                  const std::string& at) {
    // Never null after the search, because ValidatePaths calls this only once it has counted
    // exactly one start tile in the path.
    const LevelFileTile* start = nullptr;
    for (int id : path.tiles)
        if (byId.at(id)->type == TileType::Start) start = byId.at(id);
    const LevelFileTile* tile = start;
    // Takes as many steps as the path has tiles, which bounds the walk even if the links circle
    // without meeting the start. The lookup by next cannot throw, since ValidateLinks has already
    // found each link's target.
    for (size_t steps = 0; steps < path.tiles.size(); ++steps) {
        if (tile->next < 0)
            Fail(source, TileAt(*tile), "has no next tile: the road does not close into a loop");
        const LevelFileTile* next = byId.at(tile->next);
        if (std::find(path.tiles.begin(), path.tiles.end(), next->id) == path.tiles.end())
            Fail(source, TileAt(*tile),
                 "links to tile " + std::to_string(next->id) + ", which is not in its path");
        tile = next;
        // Being back at the start is right only on the last step. With three tiles, start, bend,
        // finish, start arrives at step 2, where 2 + 1 is not below 3. If the start links straight
        // to the finish and back, the start is reached at step 1, and 2 below 3 means a tile was
        // left out.
        if (tile == start && steps + 1 < path.tiles.size())
            Fail(source, at, "its loop from the start tile leaves out some of its tiles");
    }
    if (tile != start) Fail(source, at, "its tiles do not lead back to the start tile");
}

// One start and one finish a path, its loop closed, and every tile in exactly one path.
void ValidatePaths(const LevelFile& level, const TilesById& byId, const std::string& source) {
    if (level.paths.empty()) Fail(source, "level", "has no paths");
    // Shared by all the paths rather than reset for each, so a tile id can be listed once in the
    // whole level. A repeat within a single path is refused as well, which keeps the step count in
    // ValidateLoop equal to the number of distinct tiles.
    std::set<int> placed;
    for (size_t i = 0; i < level.paths.size(); ++i) {
        const auto& path = level.paths[i];
        const std::string at =
            "path " + std::to_string(i) + (path.name.empty() ? "" : " (\"" + path.name + "\")");
        int starts = 0, finishes = 0;
        for (int id : path.tiles) {
            auto it = byId.find(id);
            if (it == byId.end())
                Fail(source, at, "lists tile " + std::to_string(id) + ", which does not exist");
            if (!placed.insert(id).second)
                Fail(source, TileAt(*it->second), "is listed in more than one path");
            // The comparison adds 1 when true and 0 when false.
            starts += it->second->type == TileType::Start;
            finishes += it->second->type == TileType::Finish;
        }
        // Has to precede ValidateLoop, which dereferences the start tile.
        if (starts != 1) Fail(source, at, starts == 0 ? "has no start tile" : "has more than one start tile");
        if (finishes != 1)
            Fail(source, at, finishes == 0 ? "has no finish tile" : "has more than one finish tile");
        ValidateLoop(path, byId, source, at);
    }
    for (const auto& t : level.tiles)
        if (!placed.count(t.id)) Fail(source, TileAt(t), "belongs to no path");
}

} // namespace

// A linear search that also works on a level not yet validated; with repeated ids the first in
// file order is returned. The pointer refers into tiles, so adding or removing tiles can leave it
// dangling.
const LevelFileTile* LevelFile::FindTile(int id) const {
    for (const auto& t : tiles)
        if (t.id == id) return &t;
    return nullptr;
}

LevelFile LevelFileReader::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw LevelFileError(path.generic_string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.generic_string());
}

// A JSON error is rethrown as a LevelFileError carrying the source name, so callers handle bad
// syntax and bad structure through the same type.
LevelFile LevelFileReader::Parse(const std::string& text, const std::string& sourceName) {
    json j;
    try {
        j = Engine::CheckedJson::Parse(text);
    } catch (const Engine::CheckedJson::Error& e) {
        throw LevelFileError(sourceName + ": " + e.what());
    }
    return FromJson(j, sourceName);
}

// Reads each section in turn and checks its shape, leaving checks between sections to Validate at
// the end, once all the tiles are known. This lets a tile link to one that comes later in the
// list.
LevelFile LevelFileReader::FromJson(const json& j, const std::string& source) {
    if (!j.is_object()) Fail(source, "level", "must be a JSON object");
    LevelFile level;
    ReadField(j, "name", level.name, source, "level");
    ReadField(j, "theme", level.theme, source, "level");
    if (!j.contains("tiles") || !j["tiles"].is_array()) Fail(source, "level", "\"tiles\" must be a list");
    for (size_t i = 0; i < j["tiles"].size(); ++i)
        level.tiles.push_back(ReadTile(j["tiles"][i], i, source));

    if (!j.contains("paths") || !j["paths"].is_array()) Fail(source, "level", "\"paths\" must be a list");
    for (size_t i = 0; i < j["paths"].size(); ++i) {
        const json& p = j["paths"][i];
        const std::string where = "path " + std::to_string(i);
        if (!p.is_object()) Fail(source, where, "must be an object");
        LevelFilePath path;
        ReadField(p, "name", path.name, source, where);
        ReadRequired(p, "tiles", path.tiles, source, where);
        level.paths.push_back(std::move(path));
    }

    if (!j.contains("raceLine") || !j["raceLine"].is_object())
        Fail(source, "race line", "\"raceLine\" is missing");
    const json& race = j["raceLine"];
    // The struct starts out as closed, but a file has to say so itself. Clearing the flag first
    // means a race line without "closed" is refused by Validate.
    level.raceLineClosed = false;
    ReadField(race, "closed", level.raceLineClosed, source, "race line");
    level.raceLine = ReadPoints(race, source, "race line");

    if (!j.contains("finishLine") || !j["finishLine"].is_object())
        Fail(source, "finish line", "\"finishLine\" is missing");
    const json& finish = j["finishLine"];
    ReadRequired(finish, "tile", level.finishLine.tile, source, "finish line");
    ReadRequired(finish, "position", level.finishLine.position, source, "finish line");
    ReadField(finish, "forward", level.finishLine.forward, source, "finish line");

    if (j.contains("props")) {
        if (!j["props"].is_array()) Fail(source, "level", "\"props\" must be a list");
        for (size_t i = 0; i < j["props"].size(); ++i) {
            const json& p = j["props"][i];
            const std::string where = "props " + std::to_string(i);
            if (!p.is_object()) Fail(source, where, "must be an object");
            LevelFileProps props;
            ReadRequired(p, "tile", props.tile, source, where);
            ReadRequired(p, "prefab", props.prefab, source, where);
            // Without "count" a single prop is asked for. The size is tested first below, so a
            // list of the wrong length is refused before its elements are read.
            std::vector<int> count{1, 1};
            ReadField(p, "count", count, source, where);
            if (count.size() != 2 || count[0] < 0 || count[1] < count[0])
                Fail(source, where, "\"count\" must be [min, max] with 0 <= min <= max");
            // Checking the maximum is enough, as the minimum is known by now not to exceed it: [0,
            // 1000] passes and [0, 1001] is refused.
            if (count[1] > LevelFileProps::MaxCount)
                Fail(source, where,
                     "\"count\" asks for up to " + std::to_string(count[1]) + " props, more than the " +
                         std::to_string(LevelFileProps::MaxCount) + " allowed");
            props.countMin = count[0];
            props.countMax = count[1];
            ReadField(p, "sideOffset", props.sideOffset, source, where);
            level.props.push_back(std::move(props));
        }
    }
    Validate(level, source);
    return level;
}

// The order matters. ValidateTiles builds the index and guarantees the points, ValidateLinks
// proves that links resolve and agree, and ValidatePaths walks those links without testing them
// again. The first problem found throws, so one call reports one error.
void LevelFileReader::Validate(const LevelFile& level, const std::string& source) {
    const TilesById byId = ValidateTiles(level, source);
    ValidateLinks(level, byId, source);
    ValidatePaths(level, byId, source);

    if (!level.raceLineClosed) Fail(source, "race line", "is not closed");
    if (level.raceLine.size() < 3) Fail(source, "race line", "needs at least three control points");

    if (!byId.count(level.finishLine.tile))
        Fail(source, "finish line",
             "stands on tile " + std::to_string(level.finishLine.tile) + ", which does not exist");
    for (size_t i = 0; i < level.props.size(); ++i)
        if (!byId.count(level.props[i].tile))
            Fail(source, "props " + std::to_string(i),
                 "scatter along tile " + std::to_string(level.props[i].tile) + ", which does not exist");
}

// Writes the layout FromJson reads, without validating the level. Links below 0 become null, the
// only form of no link besides absence that the reader accepts, and "closed" is written out
// because the reader takes its absence as false.
json LevelFileWriter::ToJson(const LevelFile& level) {
    auto v3 = [](Engine::Vector3 v) { return json::array({v.x, v.y, v.z}); };
    json tiles = json::array();
    for (const auto& t : level.tiles) {
        json o = {{"id", t.id},
                  {"name", t.name},
                  {"type", std::string(TileTypeName(t.type))},
                  {"position", v3(t.position)},
                  {"rotation", json::array({t.rotation.x, t.rotation.y, t.rotation.z, t.rotation.w})},
                  {"next", t.next >= 0 ? json(t.next) : json(nullptr)},
                  {"previous", t.previous >= 0 ? json(t.previous) : json(nullptr)},
                  {"points", PointsToJson(t.points)}};
        tiles.push_back(o);
    }
    json paths = json::array();
    // nlohmann turns a braced list of pairs that each begin with a string into an object, so each
    // path becomes an object with "name" and "tiles".
    for (const auto& p : level.paths)
        paths.push_back({{"name", p.name}, {"tiles", p.tiles}});
    json props = json::array();
    for (const auto& p : level.props)
        props.push_back({{"tile", p.tile},
                         {"prefab", p.prefab},
                         {"count", json::array({p.countMin, p.countMax})},
                         {"sideOffset", p.sideOffset}});
    json out = {{"name", level.name},
                {"tiles", tiles},
                {"paths", paths},
                {"raceLine", {{"closed", level.raceLineClosed}, {"points", PointsToJson(level.raceLine)}}},
                {"finishLine",
                 {{"tile", level.finishLine.tile},
                  {"position", v3(level.finishLine.position)},
                  {"forward", v3(level.finishLine.forward)}}},
                {"props", props}};
    // Left out when empty, which reads back as the same empty string.
    if (!level.theme.empty()) out["theme"] = level.theme;
    return out;
}

// Opening the stream empties an existing file, and it creates no directories, so the parent folder
// must already be there.
void LevelFileWriter::WriteFile(const LevelFile& level, const std::filesystem::path& path) {
    std::ofstream out(path);
    if (!out) throw LevelFileError(path.generic_string() + ": cannot be written");
    out << ToJson(level).dump(1) << "\n";
    // A failed insertion only sets the stream's error state, so it has to be asked for and turned
    // into an exception.
    if (!out) throw LevelFileError(path.generic_string() + ": cannot be written");
}

} // namespace Tarvio::Levels
