// Level files: what the builder writes reads back the same, and malformed files are refused
// with a message naming the file and the tile.
#include "Runtime/Levels/Authoring/LevelAuthoring.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Tarvio::Levels;
using nlohmann::json;

namespace {

// The bends sum to 90 + 90 + 90 - 45 + 135 = 360 degrees, so the road can close. The nine pieces
// become tiles 1 to 9, between the start tile 0 and the finish tile 10. The tests below address
// tiles by these numbers, so adding or moving a piece shifts the indices and names they expect.
constexpr const char* Description = R"({
  "name": "square", "start": 20, "finish": 12,
  "pieces": [{"straight": 30, "stretch": true}, {"right": 90, "radius": 25},
             {"straight": 40, "stretch": true}, {"right": 90, "radius": 25},
             {"straight": 50}, {"right": 90, "radius": 25}, {"straight": 50},
             {"left": 45, "radius": 30}, {"right": 135, "radius": 20}]
})";

class LevelFileTest : public Testing::LevelsFixture {
protected:
    // The level is built anew on each call, so a test may damage the returned JSON without
    // affecting another.
    json ValidLevel() {
        auto description = LevelDescriptionReader::Parse(Description, "square.description");
        auto built = LevelAuthoring::Build(description, *scene_, "square.description");
        return LevelFileWriter::ToJson(built.file);
    }
};

TEST_F(LevelFileTest, WrittenLevelReadsBackTheSame) {
    const json written = ValidLevel();
    LevelFile read = LevelFileReader::FromJson(written, "square.json");
    // The comparison is exact, with no tolerance: each float must survive being written as a JSON
    // number and read back.
    EXPECT_EQ(LevelFileWriter::ToJson(read), written);
    // Nine pieces plus the start and finish tiles make eleven.
    EXPECT_EQ(read.tiles.size(), 11u);
    EXPECT_EQ(read.tiles.front().type, TileType::Start);
    EXPECT_EQ(read.tiles.back().type, TileType::Finish);
    EXPECT_EQ(read.tiles.back().next, read.tiles.front().id);
}

// The description's theme is carried into the level file and read back; without one the file
// names none (the location then takes the default look).
TEST_F(LevelFileTest, TheThemeGoesFromTheDescriptionIntoTheFile) {
    for (const char* theme : {"", "snow"}) {
        json description = json::parse(Description);
        // The key is set only for a theme that is not empty. Otherwise the description has no
        // theme key at all, and the written file must not have one either.
        if (*theme) description["theme"] = theme;
        auto parsed = LevelDescriptionReader::Parse(description.dump(), "square.description");
        const json written =
            LevelFileWriter::ToJson(LevelAuthoring::Build(parsed, *scene_, "square.description").file);
        EXPECT_EQ(written.contains("theme"), *theme != '\0');
        EXPECT_EQ(LevelFileReader::FromJson(written, "square.json").theme, theme);
    }
}

TEST_F(LevelFileTest, PointColoursAndNearDefaultNormalsSurviveWritingAndReadingBack) {
    json written = ValidLevel();
    // These fractions are exact in binary, so the colour can be compared for equality after the
    // trip through JSON.
    written["tiles"][3]["points"][1]["color"] = {0.25, 0.5, 0.75, 1.0};
    // This normal is almost straight up. A writer that treated it as the default within some
    // tolerance and left it out would lose the 1e-6.
    written["tiles"][3]["points"][1]["normal"] = {0.0, 1.0, 1e-6};
    const LevelFile read = LevelFileReader::FromJson(written, "square.json");
    // The first read only takes in the edited JSON. Writing that result and reading it again is
    // what puts the writer to the test.
    const LevelFile again = LevelFileReader::FromJson(LevelFileWriter::ToJson(read), "square.json");
    EXPECT_EQ(again.tiles[3].points[1].color, (Engine::Color{0.25f, 0.5f, 0.75f, 1.f}));
    // The neighbouring point was given no colour here and must come back white, so a colour does
    // not spread to other points of the tile.
    EXPECT_EQ(again.tiles[3].points[0].color, Engine::Color::White());
    EXPECT_EQ(again.tiles[3].points[1].normal.z, 1e-6f);
}

TEST_F(LevelFileTest, BuiltTilesMeetTheirNextTileInEveryFieldAndTheRaceLineFollowsThem) {
    auto description = LevelDescriptionReader::Parse(Description, "square.description");
    auto built = LevelAuthoring::Build(description, *scene_, "square.description");
    const auto& tiles = built.file.tiles;
    // This index runs on across all tiles, because the race line is one list of points while the
    // tiles each have their own.
    size_t racePoint = 0;
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.name);
        const auto& last = tile.points.back();
        // Following next also takes the last tile back to the first, so the seam of the loop is
        // checked like any other join.
        const auto& first = built.file.FindTile(tile.next)->points.front();
        // Neighbouring floats around 1 are already about 1e-7 apart, so this bound leaves
        // practically no room for rounding. Joined tiles have to share the same point, not merely
        // a close one.
        EXPECT_LT(Engine::Vector3::Distance(last.position, first.position), 1e-9f);
        EXPECT_LT(Engine::Vector3::Distance(last.backHandle, first.backHandle), 1e-9f);
        EXPECT_LT(Engine::Vector3::Distance(last.forwardHandle, first.forwardHandle), 1e-9f);
        EXPECT_EQ(last.normal, first.normal);
        EXPECT_EQ(last.size, first.size);
        // Smooth through the join: both handles on one line through the point.
        const auto in = (last.position - last.backHandle).Normalized();
        // Handles are stored as positions, so a direction needs the point subtracted. A dot
        // product above 0.9999 allows a kink of roughly 0.8 degrees.
        const auto out = (last.forwardHandle - last.position).Normalized();
        EXPECT_GT(Engine::Vector3::Dot(in, out), 0.9999f);
        // The last point of each tile is skipped because it is the first point of the next one,
        // and the race line holds it once. Two tiles of three points each thus supply two points
        // apiece.
        for (size_t k = 0; k + 1 < tile.points.size(); ++k)
            EXPECT_EQ(built.file.raceLine[racePoint++].position, tile.points[k].position);
    }
    // No race line point may be left over. The line closes without repeating its first point at
    // the end.
    EXPECT_EQ(racePoint, built.file.raceLine.size());
    // One radius per bend, in the order of the pieces. Straights add no entry.
    EXPECT_EQ(built.radii, (std::vector<float>{25, 25, 25, 30, 20}));
}

TEST_F(LevelFileTest, MalformedFilesAreRefusedNamingFileAndTile) {
    // breakIt damages a valid level in place, and message is a part of the text the reader must
    // then give.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* message;
    };
    // Each case should break one rule and leave the others intact, since the reader reports a
    // single error and another fault could be met first. Tile positions in the array equal tile
    // ids here, so tiles[3] is the tile with id 3.
    const std::vector<Case> cases{
        {"broken next link", [](json& j) { j["tiles"][3]["next"] = 99; },
         "tile 3 (\"Road 3\"): broken link: next tile 99 does not exist"},
        {"one-sided link", [](json& j) { j["tiles"][4]["previous"] = 2; },
         "tile 3 (\"Road 3\"): broken link"},
        {"unknown tile type", [](json& j) { j["tiles"][2]["type"] = "Bridge"; },
         "tile 2 (\"Road 2\"): unknown tile type \"Bridge\""},
        {"tile of type None", [](json& j) { j["tiles"][2]["type"] = "None"; }, "unknown tile type \"None\""},
        {"path without start", [](json& j) { j["tiles"][0]["type"] = "Road"; },
         "path 0 (\"Path\"): has no start tile"},
        {"path without finish", [](json& j) { j["tiles"][10]["type"] = "Road"; }, "has no finish tile"},
        {"two finish tiles", [](json& j) { j["tiles"][9]["type"] = "Finish"; },
         "has more than one finish tile"},
        {"road not closed into a loop",
         [](json& j) {
             // Both sides of the link from finish to start are cleared. Clearing one alone would
             // leave a one-sided link, which is a different error.
             j["tiles"][10]["next"] = nullptr;
             j["tiles"][0]["previous"] = nullptr;
         },
         "tile 10 (\"Finish\"): has no next tile: the road does not close into a loop"},
        {"loop that skips tiles",
         [](json& j) {
             // Tiles 0 to 4 become a closed loop of their own, while 5 to 10 stay chained with
             // open ends set to null, so that no link is one-sided.
             j["tiles"][4]["next"] = 0;
             j["tiles"][0]["previous"] = 4;
             j["tiles"][5]["previous"] = nullptr;
             j["tiles"][10]["next"] = nullptr;
             // The last point of tile 4 is moved onto the first point of tile 0, so the shortcut
             // does not count as two tiles that fail to meet.
             j["tiles"][4]["points"].back()["position"] = j["tiles"][0]["points"][0]["position"];
         },
         "leaves out some of its tiles"},
        {"race line not closed", [](json& j) { j["raceLine"]["closed"] = false; },
         "race line: is not closed"},
        {"race line closed flag missing", [](json& j) { j["raceLine"].erase("closed"); },
         "race line: is not closed"},
        {"tile outside every path", [](json& j) { j["paths"][0]["tiles"].erase(5); },
         "tile 4 (\"Road 4\"): links to tile 5, which is not in its path"},
        {"tiles that do not meet",
         [](json& j) {
             // The point moved belongs to tile 6, but the error names tile 5, because the join is
             // checked from a tile towards its next one.
             j["tiles"][6]["points"][0]["position"] = {500, 0, 500};
         },
         "tile 5 (\"Road 5\"): does not meet its next tile 6"},
        {"point without position", [](json& j) { j["tiles"][1]["points"][1].erase("position"); },
         "tile 1 (\"Road 1\"), point 1: \"position\" is missing"},
        {"wrong kind of value", [](json& j) { j["tiles"][1]["next"] = "two"; },
         "tile 1 (\"Road 1\"): \"next\" has the wrong kind"},
        {"no tiles", [](json& j) { j["tiles"] = json::array(); }, "level: has no tiles"},
        {"duplicate id", [](json& j) { j["tiles"][2]["id"] = 1; }, "a second tile has this id"},
        {"negative id", [](json& j) { j["tiles"][2]["id"] = -1; }, "a tile id must be 0 or more"},
        {"negative link", [](json& j) { j["tiles"][2]["previous"] = -5; },
         "tile 2 (\"Road 2\"): \"previous\" must be a tile id (0 or more) or null"},
        {"props on a missing tile",
         [](json& j) {
             // The ids run from 0 to 10, so tile 42 does not exist. The nested braces make an
             // array holding one object.
             j["props"] = json::array({{{"tile", 42}, {"prefab", "Tree"}}});
         },
         "props 0: scatter along tile 42"},
        {"theme not a name", [](json& j) { j["theme"] = 3; }, "level: \"theme\" has the wrong kind"},
        {"coordinate past the float range",
         [](json& j) {
             // 1e39 fits the double that JSON parsing yields but not a float, whose limit is about
             // 3.4e38. The reader has to refuse it when narrowing the value.
             j["tiles"][1]["points"][0]["position"] = {1e39, 0, 0};
         },
         "tile 1 (\"Road 1\"), point 0: \"position\" holds 1e+39"},
        {"size past the float range", [](json& j) { j["raceLine"]["points"][1]["size"] = -1e39; },
         "race line, point 1: \"size\" is -1e+39, which does not fit a float"},
        {"link past the int range", [](json& j) { j["tiles"][1]["next"] = 3000000000u; },
         "tile 1 (\"Road 1\"): \"next\" is 3000000000, outside the range"},
        {"props count past its bound",
         [](json& j) {
             // The count is a pair of lowest and highest number, and the highest is what must stay
             // within 1000. Tile 1 exists, so the count is the only thing wrong.
             j["props"] = json::array({{{"tile", 1}, {"prefab", "Tree"}, {"count", {1, 2000000000}}}});
         },
         "props 0: \"count\" asks for up to 2000000000 props, more than the 1000 allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json broken = ValidLevel();
        c.breakIt(broken);
        // Reaching ADD_FAILURE means the broken level was accepted. It does not end the loop, so
        // the remaining cases still run. An exception of another type is not caught here and fails
        // the test.
        try {
            LevelFileReader::FromJson(broken, "Levels/broken.json");
            ADD_FAILURE() << "accepted";
        } catch (const LevelFileError& e) {
            EXPECT_NE(std::string(e.what()).find("Levels/broken.json: "), std::string::npos) << e.what();
            // The file prefix and the detail are searched for separately, because some expected
            // messages leave out the tile name that stands between them.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(LevelFileTest, NumberTooLargeForAnyTypeIsRefusedNamingTheField) {
    // The JSON parser itself cannot hold 1e400; the error still says where it stands.
    json level = ValidLevel();
    // The two odd values are markers to find in the dumped text. Both are exact in binary, so they
    // are printed with just these digits.
    level["tiles"][2]["points"][1]["size"] = 12345.5;
    level["raceLine"]["points"][0]["size"] = 23456.5;
    const struct {
        const char* marker;
        const char* field;
    } cases[] = {{"12345.5", "tiles[2].points[1].size"}, {"23456.5", "raceLine.points[0].size"}};
    for (const auto& c : cases) {
        // Each case dumps the intact level again, so only one number is too large and the field
        // named in the error is unambiguous.
        std::string text = level.dump();
        // The swap is done in the text because a JSON value in memory cannot carry 1e400. If the
        // marker were not found, replace would throw std::out_of_range.
        text.replace(text.find(c.marker), std::string(c.marker).size(), "1e400");
        try {
            LevelFileReader::Parse(text, "Levels/huge.json");
            ADD_FAILURE() << "accepted " << c.field;
        } catch (const LevelFileError& e) {
            EXPECT_THAT(e.what(),
                        testing::HasSubstr(std::string("Levels/huge.json: field \"") + c.field + "\""));
        }
    }
}

TEST_F(LevelFileTest, NotJsonOrMissingFileIsRefusedNamingTheFile) {
    // The text stops inside an array, so the parser's own error has to arrive as a LevelFileError.
    EXPECT_THROW(LevelFileReader::Parse("{\"tiles\": [", "Levels/cut.json"), LevelFileError);
    try {
        LevelFileReader::ReadFile("/no/such/level.json");
        ADD_FAILURE();
    } catch (const LevelFileError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/level.json"), std::string::npos);
    }
}

TEST_F(LevelFileTest, UnbuildableDescriptionsAreRefusedNamingTheFileAndPiece) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In the third case the 180 degree bend leaves both stretch straights on parallel headings.
    // Changing their lengths moves the end of the road along one direction only, while bends of
    // radius 30 and 40 leave it 2 * 40 - 2 * 30 = 20 m off sideways.
    for (Case c :
         {Case{R"({"name": "a", "pieces": [{"right": 180, "radius": 30}]})", "turn by 180"},
          Case{R"({"name": "a", "pieces": [{"right": 90, "radius": 30}, {"straight": 20},
                         {"right": 90, "radius": 30}, {"straight": 20}, {"right": 180, "radius": 40}]})",
               "mark exactly two"},
          Case{R"({"name": "a", "pieces": [{"straight": 20, "stretch": true}, {"right": 180, "radius": 30},
                         {"straight": 20, "stretch": true}, {"right": 180, "radius": 40}]})",
               "piece 2: the two stretch straights are nearly parallel"},
          Case{R"({"name": "a", "start": 4,
                   "pieces": [{"straight": 30, "stretch": true}, {"right": 90, "radius": 25},
                              {"straight": 40, "stretch": true}, {"right": 90, "radius": 25},
                              {"straight": 50}, {"right": 90, "radius": 25}, {"straight": 50},
                              {"right": 90, "radius": 25}]})",
               "start: the start tile must be at least 9 m long"},
          Case{R"({"name": "a", "pieces": [{"up": 3}]})", "piece 0: must be a"},
          Case{R"({"name": "a", "pieces": [{"left": 90}]})", "piece 0: a bend needs"}}) {
        SCOPED_TRACE(c.text);
        // Parsing and building share one try block, because a description may be refused at either
        // stage and both must throw the same error type with the file name in front.
        try {
            auto d = LevelDescriptionReader::Parse(c.text, "Descriptions/a.json");
            LevelAuthoring::Build(d, *scene_, "Descriptions/a.json");
            ADD_FAILURE() << "accepted";
        } catch (const LevelDescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find("Descriptions/a.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
