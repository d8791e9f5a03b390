// Analytics dispatch by provider marker, the debug text, and the bridge to the analytics SDK
// (unbuffered events send the buffer).
#include "Runtime/Services/Analytics/AnalyticsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/AnalyticsSdk.h"
#include "Runtime/Services/Analytics/AnalyticsSdkManager.h"
#include "Runtime/Services/Analytics/GameAnalyticsEvents.h"
#include "Runtime/Services/Analytics/VideoAdsEvents.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/EngineReset.h"

namespace {

using namespace Corvex::Scripts::Systems::Analytics;
using Tarvio::Services::Analytics::LevelFinishEvent;
using Tarvio::Services::Analytics::LevelStartEvent;
using Tarvio::Services::Analytics::SkinUnlockEvent;

// An event for both bridges, and one for none.
class BothEvent : public IAnalyticsSdkEvent, public IAttributionEvent {
public:
    std::string GetEventName() const override { return "both"; }
    // A single whole number, enough to show how the debug text prints a parameter.
    AnalyticsParameters GetEventParameters() const override { return {{"n", 3}}; }
    bool GetCanSendEventsBuffer() const override { return true; }
};
// Derives from the base interface alone, so no subscription by marker can match it.
class NoMarkerEvent : public IAnalyticsEvent {
public:
    std::string GetEventName() const override { return "none"; }
    AnalyticsParameters GetEventParameters() const override { return {}; }
};

class AnalyticsManagerTest : public Testing::EngineFixture {
protected:
    void TearDown() override { EngineFixture::TearDown(); }
};

// Subscribes two listeners to one marker and one to the other, then sends events that carry one
// marker, both and none.
TEST_F(AnalyticsManagerTest, EventsGoToTheBridgesOfTheMarkersTheyCarry) {
    std::vector<std::string> sdk, attribution;
    AnalyticsManager::Subscribe<IAnalyticsSdkEvent>(
        [&](const IAnalyticsSdkEvent& e) { sdk.push_back(e.GetEventName()); });
    AnalyticsManager::Subscribe<IAttributionEvent>(
        [&](const IAttributionEvent& e) { attribution.push_back(e.GetEventName()); });
    AnalyticsManager::Subscribe<IAnalyticsSdkEvent>(
        [&](const IAnalyticsSdkEvent&) { sdk.push_back("second"); });
    AnalyticsManager::SendEvent(LevelStartEvent{});
    AnalyticsManager::SendEvent(BothEvent{});
    AnalyticsManager::SendEvent(NoMarkerEvent{}); // dropped silently
    // Listeners of a marker run in the order they subscribed, and one event reaches both before
    // the next is sent. So "second" follows each name, and the event without a marker leaves no
    // trace in either list.
    EXPECT_EQ(sdk, (std::vector<std::string>{"level_start", "second", "both", "second"}));
    EXPECT_EQ(attribution, std::vector<std::string>{"both"});
}

TEST_F(AnalyticsManagerTest, TheDebugTextNamesTheMarkersAndListsTheParametersInOrder) {
    LevelStartEvent start;
    // The expected text lists the parameters in the event's own order, with a bool written as
    // False rather than 0 or false.
    start.LevelNumber = 3;
    start.LevelCount = 7;
    start.LevelRandom = false;
    EXPECT_EQ(AnalyticsManager::DebugText(start), "Analytics Event Name: level_start\n"
                                                  "Type(s): AnalyticsSdk\n"
                                                  "Parameters:\n"
                                                  "[level_number]: 3\n"
                                                  "[level_count]: 7\n"
                                                  "[level_random]: False\n");
    // Several markers are joined with a comma on the type line.
    EXPECT_EQ(AnalyticsManager::DebugText(BothEvent{}),
              "Analytics Event Name: both\nType(s): AnalyticsSdk, Attribution\nParameters:\n[n]: 3\n");
    // Without a marker the type line ends after "Type(s)", with no colon, and the parameter
    // heading still appears.
    EXPECT_EQ(AnalyticsManager::DebugText(NoMarkerEvent{}),
              "Analytics Event Name: none\nType(s)\nParameters:\n");
}

TEST_F(AnalyticsManagerTest, DebugModeLogsEveryEventOnlyWhileLoggingIsOn) {
    AnalyticsSettings settings;
    settings.debugMode = true;
    // The manager works with this object rather than a copy, so changing the flag further down
    // affects the next event sent.
    AnalyticsManager::SetSettings(&settings);
    CaptureLog();
    AnalyticsManager::SendEvent(SkinUnlockEvent{});
    EXPECT_TRUE(LogContains("Analytics Event Name: skin_unlock"));
    // Cleared after the first event, so the final check covers only the two silent sends: one with
    // logging off, one with debug mode off.
    logLines_.clear();
    Engine::Log::SetEnabled(false);
    AnalyticsManager::SendEvent(SkinUnlockEvent{});
    // Logging is back on before the third send, so its silence can only come from the debug flag.
    Engine::Log::SetEnabled(true);
    settings.debugMode = false;
    AnalyticsManager::SendEvent(SkinUnlockEvent{});
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(AnalyticsManagerTest, AdvertisingEventsSendTheBufferAndLevelEventsWait) {
    AnalyticsSdkManager::Initialize(); // an in-memory save store: lines kept in memory
    using Engine::Services::AnalyticsSdk;
    AnalyticsManager::SendEvent(LevelStartEvent{});
    AnalyticsManager::SendEvent(LevelFinishEvent{});
    // Level events only collect in the buffer; nothing has been written after two of them.
    EXPECT_EQ(AnalyticsSdk::BufferedCount(), 2u);
    EXPECT_TRUE(AnalyticsSdk::WrittenLines().empty());
    // This event does not allow buffering, so sending it writes out the two waiting events as well
    // as itself: 2 + 1 = 3 lines and an empty buffer.
    AnalyticsManager::SendEvent(
        VideoAdsWatchEvent("interstitial", "level_end_interstitial", "watched", true));
    EXPECT_EQ(AnalyticsSdk::BufferedCount(), 0u);
    ASSERT_EQ(AnalyticsSdk::WrittenLines().size(), 3u);
    // Lines keep the order of sending, so the advertising event is the last of the three, at index
    // 2.
    const auto line = nlohmann::json::parse(AnalyticsSdk::WrittenLines()[2]);
    EXPECT_EQ(line["event"], "video_ads_watch");
    // Parameters are written as an array of name, type and value, which keeps their order. Index 3
    // is the connection flag, true from the last constructor argument.
    EXPECT_EQ(line["params"][3], (nlohmann::json{{"name", "connection"}, {"type", "bool"}, {"value", true}}));
    EXPECT_EQ(line["session"], AnalyticsSdk::SessionId());
}

} // namespace
