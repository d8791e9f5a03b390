// The gameplay scene's layout settings and the camera's far clip and start pose: bad values are
// refused naming the file and the field.
#include "Engine/Core/AssetReader.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Race/GameplayLayoutSo.h"

#include <gtest/gtest.h>

namespace {

// Feeds settings objects small pieces of JSON held in memory and checks that a bad value raises an
// asset error whose text names the file, the field and the problem. Tables pair each bad value
// with the expected message, and one template runs them for any settings type. The last test
// covers the opposite case, a valid file that sets a single field.
struct BadValue {
    nlohmann::json json;
    const char* message;
};

// The message is searched for as a fragment, so a case may stop before the bounds, as in "must lie
// between". The file name given to the reader must come back at the front of it.
template <class Settings> void ExpectRefused(const BadValue& c, const char* file) {
    SCOPED_TRACE(c.json.dump());
    Settings settings;
    try {
        settings.Load(Engine::AssetReader(c.json, file));
        // Reached only if Load accepted the value; without it a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(file) + ": field " + c.message), std::string::npos)
            << e.what();
    }
}

TEST(GameplayLayout, BadValuesNameTheFileAndTheField) {
    // The value 1e39 is beyond the largest float, about 3.4e38, so it is reported as not fitting
    // its field and not as above 100000. A fraction such as 20.5 for the corner radius is refused
    // as the wrong kind, not rounded. Nested fields are named by their dotted path.
    const BadValue cases[] = {
        {{{"shadowGroundSize", {0.0, 1.0, 6000.0}}},
         "\"shadowGroundSize\" must be above 0 and at most 100000 on each axis"},
        {{{"shadowGroundSize", {6000.0, 1.0, 1e6}}},
         "\"shadowGroundSize\" must be above 0 and at most 100000 on each axis"},
        {{{"shadowGroundSize", {1e39, 1.0, 1.0}}},
         "\"shadowGroundSize\" holds 1e+39, a number that does not fit its field"},
        {{{"shadowGroundCenter", "below"}}, "\"shadowGroundCenter\" has the wrong kind of value"},
        {{{"driftPointsLabel", {{"canvasSortingOrder", 5000}}}},
         "\"driftPointsLabel.canvasSortingOrder\" is 5000, outside the allowed -1000 to 1000"},
        {{{"driftPointsLabel", {{"backingSize", {240.0, -64.0}}}}},
         "\"driftPointsLabel.backingSize\" must be above 0 and at most 4096 on each axis"},
        {{{"driftPointsLabel", {{"backingCornerRadius", 20.5}}}},
         "\"driftPointsLabel.backingCornerRadius\" has the wrong kind of value"},
        {{{"driftPointsLabel", {{"screenZone", {{"left", 0.9}, {"right", 0.1}}}}}},
         "\"driftPointsLabel.screenZone.left\" and bottom must lie below right and top"},
        {{{"driftPointsLabel", {{"screenZone", {{"top", 1.5}}}}}},
         "\"driftPointsLabel.screenZone.top\" must lie between"},
        {{{"driftPointsLabel", {{"fontSize", 0.0}}}}, "\"driftPointsLabel.fontSize\" must lie between"},
        {{{"driftPointsLabel", {{"textColor", "yellow"}}}},
         "\"driftPointsLabel.textColor\" has the wrong kind"},
    };
    for (const BadValue& c : cases)
        ExpectRefused<Tarvio::Race::GameplayLayoutSo>(c, "Race/GameplayLayout.json");
}

TEST(GameplayLayout, CameraFarClipAndStartPoseAreChecked) {
    // One wrong element, here the text in the middle of startPosition, refuses the whole vector.
    const BadValue cases[] = {
        {{{"farClipPlane", 1.0}}, "\"farClipPlane\" must lie between"},
        {{{"farClipPlane", 1e39}}, "\"farClipPlane\" is 1e+39, which does not fit a float"},
        {{{"startPosition", {0.0, "high", -26.0}}}, "\"startPosition\" has the wrong kind of value"},
    };
    for (const BadValue& c : cases)
        ExpectRefused<Tarvio::Cars::CameraFramingSettingsSO>(c, "Cars/CameraFraming.json");
}

TEST(GameplayLayout, AFileNamesOnlyWhatItChanges) {
    Tarvio::Race::GameplayLayoutSo layout;
    layout.Load(Engine::AssetReader(nlohmann::json{{"driftPointsLabel", {{"fontSize", 30.0}}}}, "x.json"));
    EXPECT_FLOAT_EQ(layout.driftPointsLabel.fontSize, 30.f);
    // Fields the JSON leaves out keep their defaults, even inside the same nested object as the
    // one that was changed.
    EXPECT_EQ(layout.driftPointsLabel.canvasSortingOrder, -10);
    EXPECT_FLOAT_EQ(layout.shadowGroundSize.x, 6000.f);
}

} // namespace
