// The services in whole headless games: five races write one start and one finish each and the
// advertising events of each Next to analytics/events.jsonl; a game left mid-race (focus out and
// in, then closed) has its quit sent first at the next start; the attribution key never reaches
// the log, the save file or the events file.
#include "Engine/Platform/Application.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/AnalyticsSdk.h"
#include "Engine/Services/AttributionSdk.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Tests/Game/AnalyticsEvents.h"
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Style = Tarvio::Race::RaceAutopilot::Style;

using Event = Testing::AnalyticsEvent;

std::vector<Event> ReadEvents(const fs::path& dir_) {
    return Testing::ReadAnalyticsEvents(dir_);
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, not an error,
// so callers check for content before they rely on a search finding nothing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Matches the end of the state's name, since the name may carry a path before its last slash.
// False while no state is current.
bool InState(const char* name) {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    return state && state->Name().ends_with(name);
}

// Each test gets its own fresh folder, and all the games within a test share it, so the save and
// the events carry over from one game to the next.
class ServicesRunTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = Testing::FreshDataFolder("tarvio-services-"); }
    // The environment belongs to the whole process. Clearing the key here also covers a test that
    // a failed ASSERT ends early.
    void TearDown() override {
        ::unsetenv(Engine::Services::AttributionKeySource::EnvironmentVariable);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ServicesRunTest, FiveRacesThenARaceLeftMidWayWhoseQuitIsSentFirstAtTheNextStart) {
    {
        // The inner block destroys the game before its files are read and before the next game
        // opens the same folder.
        Testing::HeadlessGame game(1, Style::Play, {.dataDir = dir_, .logSink = nullptr});
        // At 60 frames a second this allows ten minutes. A stuck game runs out of frames and fails
        // the assertion below instead of hanging.
        for (int i = 0; i < 60 * 60 * 10 && game.races < 5; ++i)
            game.Frame();
        ASSERT_EQ(game.races, 5);
        // On to the next level's start screen, past the fifth Next and its advertisement.
        for (int i = 0; i < 60 * 60 && !InState("PreGame"); ++i)
            game.Frame();
        ASSERT_TRUE(InState("PreGame"));
        // An advertisement still open at the quit could leave a start without its watch event and
        // upset the counts below.
        ASSERT_FALSE(Engine::Services::AdsMediation::OpenAd());
        game.Quit();
    }
    const auto first = ReadEvents(dir_);
    std::vector<int> started, finished;
    int adsAvailable = 0, adsStarted = 0, adsWatched = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        const Event& e = first[i];
        if (e.name == "level_start") started.push_back(e.Param("level_number"));
        if (e.name == "level_finish") {
            finished.push_back(e.Param("level_number"));
            EXPECT_EQ(e.Param("result"), "win");
            // The count includes the finish just added, so the third finish must carry 3.
            EXPECT_EQ(e.Param("level_count"), static_cast<int>(finished.size()));
        }
        adsAvailable += e.name == "video_ads_available";
        if (e.name == "video_ads_started") {
            ++adsStarted;
            // Level-end interstitials, and the rewarded one the autopilot watches for a full unlock bar.
            EXPECT_TRUE(e.Param("placement") == "level_end_interstitial" ||
                        e.Param("placement") == "skin_unlock_rewarded")
                << e.Param("placement").dump();
            // Guards the read of the next event, which must exist even when the start is near the
            // end of the file.
            ASSERT_LT(i + 1, first.size());
            EXPECT_EQ(first[i + 1].name, "video_ads_watch") << "closed before anything else happens";
            EXPECT_EQ(first[i + 1].Param("result"), "watched");
        }
        adsWatched += e.name == "video_ads_watch";
    }
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 5})) << "one start per race";
    EXPECT_EQ(finished, (std::vector<int>{1, 2, 3, 4, 5}));
    // The first Next comes before the first-launch delay; later ones past the cooldown show one.
    EXPECT_GE(adsStarted, 1);
    EXPECT_EQ(adsAvailable, adsStarted);
    // With the neighbour check above, equal totals also rule out a watch event that no start
    // precedes.
    EXPECT_EQ(adsWatched, adsStarted);
    RecordProperty("first_run_events", static_cast<int>(first.size()));
    RecordProperty("interstitials_shown", adsStarted);

    {
        Testing::HeadlessGame game(6, Style::Play, {.dataDir = dir_, .logSink = nullptr});
        for (int i = 0; i < 60 * 60 && !InState("Gameplay"); ++i)
            game.Frame();
        ASSERT_TRUE(InState("Gameplay"));
        // 480 frames of racing, then 60 without focus and 60 with it again, make 600 frames, or
        // ten seconds.
        for (int i = 0; i < 60 * 8; ++i)
            game.Frame();
        Engine::Application::FocusChanged.Invoke(false);
        for (int i = 0; i < 60; ++i)
            game.Frame();
        Engine::Application::FocusChanged.Invoke(true);
        for (int i = 0; i < 60; ++i)
            game.Frame();
        EXPECT_EQ(game.races, 0) << "left before the race ended";
        game.Quit();
    }
    const std::string save = ReadFile(dir_ / "save.json");
    const auto saved = nlohmann::json::parse(save)["values"];
    ASSERT_TRUE(saved["AGQ"]["value"].get<bool>());
    // Taken from the save before the third game runs, to be compared with the time in the event
    // that game sends.
    const int quitTime = saved["ALTOQ"]["value"];
    // The range accepts the time with or without the unfocused second.
    EXPECT_GE(quitTime, 8);
    EXPECT_LE(quitTime, 11);

    {
        Testing::HeadlessGame game(6, Style::Play, {.dataDir = dir_, .logSink = nullptr});
        for (int i = 0; i < 60 * 60 && !InState("Gameplay"); ++i)
            game.Frame();
        game.Quit();
    }
    const auto all = ReadEvents(dir_);
    ASSERT_GT(all.size(), first.size() + 1);
    const std::string lastSession = all.back().session;
    // The last event names the newest session. The first event bearing that session is what the
    // third game sent first.
    auto it = std::find_if(all.begin(), all.end(), [&](const Event& e) { return e.session == lastSession; });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->name, "level_finish");
    EXPECT_EQ(it->Param("result"), "quit");
    EXPECT_EQ(it->Param("time"), quitTime);
    EXPECT_EQ(it->Param("level_number"), 6);
    ASSERT_NE(it + 1, all.end());
    EXPECT_EQ((it + 1)->name, "level_start");
    // Five finished races and the one left make six, so this start is the seventh, though the
    // level is still 6.
    EXPECT_EQ((it + 1)->Param("level_count"), 7);
}

TEST_F(ServicesRunTest, TheAttributionKeyNeverReachesTheLogTheSaveOrTheEvents) {
    const std::string key = "Zq8Lw2Nc5Rt7Yh1Kp4Xm6B";
    ::setenv(Engine::Services::AttributionKeySource::EnvironmentVariable, key.c_str(), 1);
    // Declared outside the block because the sink holds a reference to it and must not outlive it.
    std::string log;
    {
        Testing::HeadlessGame game(1, Style::Play,
                                   {.dataDir = dir_, .logSink = [&](Engine::LogLevel, std::string_view line) {
                                        log.append(line).append("\n");
                                    }});
        // Without a key in use, its absence from the files would prove nothing.
        EXPECT_TRUE(Engine::Services::AttributionSdk::Tracking()) << "started with the key";
        while (game.races < 1)
            game.Frame();
        game.Quit();
    }
    ASSERT_FALSE(log.empty());
    const std::string save = ReadFile(dir_ / "save.json");
    const std::string events = ReadFile(dir_ / "analytics" / "events.jsonl");
    ASSERT_FALSE(save.empty());
    // A missing or empty events file would pass the searches below, so a finished race must be in
    // it.
    ASSERT_NE(events.find("level_finish"), std::string::npos);
    // The key has 22 characters. Searching for each half of 11 also catches a shortened copy that
    // keeps one half whole.
    for (const std::string& part : {key, key.substr(0, 11), key.substr(11)}) {
        EXPECT_EQ(log.find(part), std::string::npos) << part;
        EXPECT_EQ(save.find(part), std::string::npos) << part;
        EXPECT_EQ(events.find(part), std::string::npos) << part;
    }
}

} // namespace
