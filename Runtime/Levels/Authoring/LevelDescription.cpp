// Reading level descriptions.
#include "Runtime/Levels/Authoring/LevelDescription.h"

#include "Engine/Core/CheckedJson.h"
#include "Runtime/Levels/Data/LevelFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Tarvio::Levels {

namespace {

using nlohmann::json;

// Being noreturn, this lets callers use a failed check as a plain guard and carry on below it with
// the value known to be good.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& problem) {
    throw LevelDescriptionError(source + ": " + where + ": " + problem);
}

// `o` is const, so its operator[] cannot add a missing key: callers must check contains(field)
// first.
float Number(const json& o, const char* field, const std::string& source, const std::string& where) {
    float value = 0.f;
    std::string problem;
    if (!Engine::CheckedJson::ReadNumber(o[field], value, &problem))
        Fail(source, where, std::string("\"") + field + "\" " + problem);
    return value;
}

PieceDescription ReadPiece(const json& o, const std::string& source, const std::string& where) {
    if (!o.is_object()) Fail(source, where, "must be an object");
    PieceDescription piece;
    // The keys are tried in this order, so an object holding several is read as a straight before
    // a bend, and as a left before a right.
    if (o.contains("straight")) {
        piece.length = Number(o, "straight", source, where);
        if (piece.length < 1.f) Fail(source, where, "a straight must be at least 1 m long");
    } else if (o.contains("left") || o.contains("right")) {
        const bool left = o.contains("left");
        piece.kind = left ? PieceDescription::Kind::Left : PieceDescription::Kind::Right;
        piece.angle = Number(o, left ? "left" : "right", source, where);
        if (!o.contains("radius")) Fail(source, where, "a bend needs a \"radius\"");
        piece.radius = Number(o, "radius", source, where);
        // The direction lives in `kind`, so the angle stays positive. PieceShape cuts a bend into
        // quarter turns: 270 gives three segments, while 0 would give none and make it divide by
        // zero.
        if (piece.angle <= 0.f || piece.angle > 270.f)
            Fail(source, where, "a bend turns by more than 0 and at most 270 degrees");
        if (piece.radius < 5.f) Fail(source, where, "a bend radius must be at least 5 m");
    } else {
        Fail(source, where, "must be a \"straight\", a \"left\" or a \"right\" bend");
    }
    if (o.contains("stretch")) {
        if (!o["stretch"].is_boolean()) Fail(source, where, "\"stretch\" must be true or false");
        piece.stretch = o["stretch"].get<bool>();
        // CloseLoop closes the gap by changing `length`, which a bend's shape does not use.
        if (piece.stretch && piece.kind != PieceDescription::Kind::Straight)
            Fail(source, where, "only straights can stretch");
    }
    // Only a JSON true counts here; another value, such as the string "true", leaves the piece a
    // Road without an error.
    if (o.contains("invisible") && o["invisible"] == true) piece.type = TileType::InVisible;
    return piece;
}

} // namespace

LevelDescription LevelDescriptionReader::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw LevelDescriptionError(path.generic_string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.generic_string());
}

// Checks run from the top and the first failure throws, so no partly filled description is
// returned. Optional fields that are absent keep the defaults of their structs, such as 30 for
// start and 16 for finish.
LevelDescription LevelDescriptionReader::Parse(const std::string& text, const std::string& source) {
    json j;
    try {
        j = Engine::CheckedJson::Parse(text);
    } catch (const Engine::CheckedJson::Error& e) {
        // Rethrown as the reader's own type, so bad JSON and bad content reach the caller as the
        // same exception, with the source in front.
        throw LevelDescriptionError(source + ": " + e.what());
    }
    if (!j.is_object()) Fail(source, "level", "must be a JSON object");
    LevelDescription d;
    if (!j.contains("name") || !j["name"].is_string()) Fail(source, "level", "\"name\" is missing");
    d.name = j["name"].get<std::string>();
    if (j.contains("start")) d.start = Number(j, "start", source, "level");
    if (j.contains("finish")) d.finish = Number(j, "finish", source, "level");
    if (d.start < 1.f || d.finish < 1.f)
        Fail(source, "level", "start and finish tiles must be at least 1 m long");
    if (!j.contains("pieces") || !j["pieces"].is_array() || j["pieces"].empty())
        Fail(source, "level", "\"pieces\" must be a list of road pieces");
    // Pieces are numbered from 0 in list order. CloseLoop reports the same numbers by subtracting
    // one for the start tile it has in front.
    for (size_t i = 0; i < j["pieces"].size(); ++i)
        d.pieces.push_back(ReadPiece(j["pieces"][i], source, "piece " + std::to_string(i)));
    if (j.contains("theme")) {
        if (!j["theme"].is_string()) Fail(source, "level", "\"theme\" must name a theme");
        d.theme = j["theme"].get<std::string>();
    }
    // Props need both prefabs and a count above zero: with either left out, PlaceProps places
    // nothing.
    if (j.contains("props")) {
        const json& p = j["props"];
        if (!p.is_object()) Fail(source, "props", "must be an object");
        if (p.contains("prefabs")) {
            if (!p["prefabs"].is_array())
                Fail(source, "props", "\"prefabs\" must be a list of template names");
            for (const auto& name : p["prefabs"]) {
                if (!name.is_string()) Fail(source, "props", "\"prefabs\" must be a list of template names");
                d.props.prefabs.push_back(name.get<std::string>());
            }
        }
        if (p.contains("count")) {
            std::string problem;
            const int most = LevelFileProps::MaxCount;
            if (!p["count"].is_array() || p["count"].size() != 2)
                Fail(source, "props", "\"count\" must be [min, max]");
            // The second number is read only if the first passed, so `problem` describes the one
            // that failed.
            if (!Engine::CheckedJson::ReadCount(p["count"][0], d.props.countMin, 0, most, &problem) ||
                !Engine::CheckedJson::ReadCount(p["count"][1], d.props.countMax, 0, most, &problem))
                Fail(source, "props", "\"count\" " + problem);
            // Each number has been checked alone; this compares the pair, so [5, 2] fails and [3,
            // 3] passes.
            if (d.props.countMin < 0 || d.props.countMax < d.props.countMin)
                Fail(source, "props", "\"count\" must have 0 <= min <= max");
        }
        // No lower limit is needed here, since PlaceProps raises the distance to at least half the
        // road width plus 2 m: on a 10 m road, 3 becomes 7.
        if (p.contains("side")) d.props.side = Number(p, "side", source, "props");
    }
    return d;
}

} // namespace Tarvio::Levels
