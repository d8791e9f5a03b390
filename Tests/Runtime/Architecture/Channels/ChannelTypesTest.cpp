// Every channel class of the game can be named by a channel file, and loads as that class.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/Channels/VectorChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Runs once per class name. The parameter is the text a channel file would carry in its "type"
// field.
class ChannelTypesTest : public Testing::EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChannelTypesTest, IsRegisteredAsAnAssetType) {
    // Looks the type up by name alone, so a class can be checked without including its header. A
    // channel class that is added needs its name in the list below to be covered.
    EXPECT_TRUE(Engine::AssetDatabase::IsTypeRegistered(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(AllChannels, ChannelTypesTest,
                         ::testing::Values("VoidChannelSO", "BoolChannel", "FloatChannelSO", "IntChannelSO",
                                           "VectorChannelSO", "ChangeFollowSettingsSO", "ItemChannelSO",
                                           "BreakCheckTraceChannelSO", "SendDriftPointsChannelSo",
                                           "SendDriftProviderChannelSo", "CarChannelSO",
                                           "SendCarMoveInformationChannel", "EnteredPreGameStateChannel",
                                           "LeaveGameplayChannelSo", "SendLevelEndTimeDataChannelSo",
                                           "SendTimeInformationChannelSo", "OpenCarCustomizationChannelSo",
                                           "SwitchAudioVolumeChannelSo"));

// Points the asset database at a temporary directory, so each test can write the channel files it
// loads.
class ChannelFileTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The root is static and outlives the test, so the old one is kept here and put back in
        // TearDown.
        previousRoot_ = Engine::AssetDatabase::Root();
        // The process id keeps test processes running at the same time out of each other's files.
        // Tests within one process share the path and rely on TearDown to empty it.
        root_ = std::filesystem::temp_directory_path() / ("tarvio-channels-" + std::to_string(::getpid()));
        // Writing a file does not create its directory, and the tests write names such as
        // "Channels/Int".
        std::filesystem::create_directories(root_ / "Channels");
        Engine::AssetDatabase::SetRoot(root_);
    }
    void TearDown() override {
        // The old root is restored before the directory is deleted, so the database is not left
        // pointing at a path that is gone.
        Engine::AssetDatabase::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        EngineFixture::TearDown();
    }
    // Takes the name without ".json", the same text that is later given to Load. The stream is a
    // temporary, so the file is closed by the end of the statement and can be read at once.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root_ / (name + ".json")) << json;
    }

    std::filesystem::path root_, previousRoot_;
};

TEST_F(ChannelFileTest, AuthoredDebugAndLastValuesAreRead) {
    using Tarvio::GameFlow::LeaveGameplayStatus;
    using Tarvio::GameFlow::Channels::LeaveGameplayChannelSo;
    Write("Channels/Leave", R"({"type": "LeaveGameplayChannelSo", "debugValue": 1, "lastValue": 0})");
    auto* channel = Engine::AssetDatabase::Load<LeaveGameplayChannelSo>("Channels/Leave");
    // The stored 0 is read as Win. The debug value is 1, so mixing up the two fields would give
    // Lose here.
    EXPECT_EQ(channel->LastValue(), LeaveGameplayStatus::Win);
    // The follower car's parameterless raise sends the authored value.
    static_cast<SOArchitecture::BaseChannelSO*>(channel)->Raise();
    // The raise sent the authored 1, which arrives as Lose and replaces the 0 from the file as the
    // last value.
    EXPECT_EQ(channel->LastValue(), LeaveGameplayStatus::Lose);
    // A second Load returns the same object and does not read a fresh one, so a value raised
    // through one pointer is seen through the other.
    EXPECT_EQ(Engine::AssetDatabase::Load<LeaveGameplayChannelSo>("Channels/Leave"), channel)
        << "one shared asset";
}

TEST_F(ChannelFileTest, EachPayloadWithAFileFormReadsItsValues) {
    using namespace SOArchitecture::Channels;
    // The two numbers differ in sign and size, so reading one field in place of the other cannot
    // pass.
    Write("Channels/Float", R"({"type": "FloatChannelSO", "debugValue": 2.5, "lastValue": -1.25})");
    // This file and the next leave debugValue out, which must not make the load fail.
    Write("Channels/Bool", R"({"type": "BoolChannel", "lastValue": true})");
    Write("Channels/Int", R"({"type": "IntChannelSO", "lastValue": 7})");
    EXPECT_FLOAT_EQ(Engine::AssetDatabase::Load<FloatChannelSO>("Channels/Float")->LastValue(), -1.25f);
    EXPECT_TRUE(Engine::AssetDatabase::Load<BoolChannel>("Channels/Bool")->LastValue());
    EXPECT_EQ(Engine::AssetDatabase::Load<IntChannelSO>("Channels/Int")->LastValue(), 7);
    auto* floats = Engine::AssetDatabase::Load<FloatChannelSO>("Channels/Float");
    static_cast<SOArchitecture::BaseChannelSO*>(floats)->Raise();
    // Before the raise this channel held -1.25. The parameterless raise sends debugValue, and 2.5
    // becomes the last value.
    EXPECT_FLOAT_EQ(floats->LastValue(), 2.5f);
}

// A 4-component vector has no file form: its channel keeps the zero vector.
TEST_F(ChannelFileTest, APayloadWithoutAFileFormIgnoresTheFields) {
    // No component in the file is zero, so a channel that did read the array would show 1 in x and
    // 4 in w. The load itself must still succeed.
    Write("Channels/Vector", R"({"type": "VectorChannelSO", "lastValue": [1, 2, 3, 4]})");
    auto* channel = Engine::AssetDatabase::Load<SOArchitecture::Channels::VectorChannelSO>("Channels/Vector");
    EXPECT_EQ(channel->LastValue().x, 0.f);
    EXPECT_EQ(channel->LastValue().w, 0.f);
}

TEST_F(ChannelFileTest, AValueOfTheWrongKindNamesTheFileAndField) {
    Write("Channels/Points", R"({"type": "IntChannelSO", "debugValue": "many"})");
    // A plain try block, because the test needs the text of the exception and not just its type.
    try {
        Engine::AssetDatabase::Load<SOArchitecture::Channels::IntChannelSO>("Channels/Points");
        // Reached only if Load returned, which would mean the text had been accepted as a number.
        FAIL() << "loaded a channel with a text debug value";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Points.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("debugValue"), std::string::npos) << e.what();
    }
}

} // namespace
