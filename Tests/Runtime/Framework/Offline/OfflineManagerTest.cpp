// Time away from the game: departures store their time, returns measure the absence against
// the threshold and the cap, and the notifications come in order.
#include "Runtime/Framework/Offline/OfflineManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/LocalClock.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/EngineReset.h"

namespace {

using namespace Corvex::Scripts::Systems;
using Offline::OfflineManager;
using Offline::OfflineSettings;

// Moves a fixed clock by hand and raises the application's focus, pause and quit notifications to
// play departures and returns. A departure writes times to the save store, and a return or a
// launch compares them with the clock to get the time away, the rate and the threshold flag.
// raised_ keeps the manager's own notifications in order. SetUp gives a threshold of 60 seconds
// and a cap of 3600, and Start_ must run before any departure is played.
constexpr double Start = 63900000000.0; // a day in the year 2025

class OfflineManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        settings_ = Engine::AssetDatabase::Create<OfflineSettings>(OfflineSettings::ResourceName);
        settings_->minDeltaSeconds = 60;
        settings_->maxDeltaSeconds = 3600;
        At(Start);
    }
    void At(double seconds) { Engine::LocalClock::SetFixed(seconds); }
    void Start_() {
        // Initializing already does the launch check, so the handlers added after it hear only
        // later departures and returns.
        OfflineManager::Initialize();
        OfflineManager::onGoToOffline.Add(
            Engine::Event<>::Handler::Bind(this, [this] { raised_.push_back("offline"); }));
        OfflineManager::onReturnToOnline.Add(
            Engine::Event<>::Handler::Bind(&raised_, [this] { raised_.push_back("online"); }));
        OfflineManager::onOfflineThresholdPassed.Add(
            Engine::Event<>::Handler::Bind(settings_, [this] { raised_.push_back("threshold"); }));
    }
    // The default of -1 matches no time used here, so a missing key cannot pass for a stored one.
    // The values need a double: near 6.39e10 a float moves in steps of 4096, and an offset of 10
    // seconds would be lost.
    static double Stored(const char* key) { return Engine::SaveStore::Main().GetDouble(key, -1.0); }

    OfflineSettings* settings_ = nullptr;
    std::vector<std::string> raised_;
};

TEST_F(OfflineManagerTest, LeavingStoresBothTimesWhileNoLongAbsenceIsPending) {
    Start_();
    At(Start + 10);
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_EQ(Stored(OfflineManager::LastTimeOnlineKey), Start + 10);
    EXPECT_EQ(Stored(OfflineManager::LastTimeOnlineEarningsKey), Start + 10);
    At(Start + 20);
    Engine::Application::PauseChanged.Invoke(true); // the same departure reported twice
    EXPECT_EQ(raised_, (std::vector<std::string>{"offline", "offline"}));
    Engine::Application::Quitting.Invoke();
    EXPECT_EQ(raised_.size(), 3u) << "closing the window is a departure too";
}

TEST_F(OfflineManagerTest, ReturnsAreMeasuredAgainstTheThresholdAndTheCap) {
    struct Case {
        const char* name;
        double away;
        int maxDelta;
        bool passed;
        float rate;
        std::vector<std::string> raised;
    };
    // The rate is the time away divided by the cap: 30 / 3600 in the first case, and 7200 / 3600 =
    // 2 held at 1 in the second. A cap of 0 gives a rate of 0 and no threshold notification,
    // though the flag is still set.
    const Case cases[] = {
        {"30 s under a 60 s threshold", 30, 3600, false, 30.f / 3600.f, {"offline", "online"}},
        {"2 hours, rate capped at 1", 7200, 3600, true, 1.f, {"offline", "online", "threshold"}},
        {"no cap: never the threshold notification", 7200, 0, true, 0.f, {"offline", "online"}},
        {"a clock set backwards counts as 0", -500, 3600, false, 0.f, {"offline", "online"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A passed threshold stays set until it is reset, so the second case would otherwise leak
        // into the ones after it.
        Testing::ResetGameFlow(); // a first launch for each case
        raised_.clear();
        settings_->maxDeltaSeconds = c.maxDelta;
        At(Start);
        Start_();
        raised_.clear();
        Engine::Application::FocusChanged.Invoke(false);
        At(Start + c.away);
        Engine::Application::FocusChanged.Invoke(true);
        EXPECT_FLOAT_EQ(OfflineManager::OfflineTime(), static_cast<float>(std::max(0.0, c.away)));
        EXPECT_EQ(OfflineManager::IsOfflineThresholdPassed(), c.passed);
        EXPECT_FLOAT_EQ(OfflineManager::OfflineTimeRate(), c.rate);
        EXPECT_EQ(raised_, c.raised);
    }
}

TEST_F(OfflineManagerTest, ALongAbsenceKeepsCountingFromItsFirstDepartureUntilReset) {
    Start_();
    Engine::Application::FocusChanged.Invoke(false);
    // 120 seconds is over the 60 second threshold, which makes this absence pending.
    At(Start + 120);
    Engine::Application::FocusChanged.Invoke(true);
    ASSERT_TRUE(OfflineManager::IsOfflineThresholdPassed());
    At(Start + 200);
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_EQ(Stored(OfflineManager::LastTimeOnlineEarningsKey), Start) << "not moved while pending";
    At(Start + 210);
    Engine::Application::FocusChanged.Invoke(true);
    // The two results start from different times. The time away counts from the latest departure,
    // 210 - 200 = 10, while the rate counts from the earnings time still held at the first
    // departure, 210 - 0.
    EXPECT_FLOAT_EQ(OfflineManager::OfflineTime(), 10.f);
    EXPECT_FLOAT_EQ(OfflineManager::OfflineTimeRate(), 210.f / 3600.f);
    EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed()) << "only a reset clears it";

    // The reset clears the flag and removes the earnings time, so the departure at 300 stores a
    // new one.
    OfflineManager::ResetLastTimeOnline();
    EXPECT_FALSE(OfflineManager::IsOfflineThresholdPassed());
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(OfflineManager::LastTimeOnlineEarningsKey));
    At(Start + 300);
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_EQ(Stored(OfflineManager::LastTimeOnlineEarningsKey), Start + 300);
}

TEST_F(OfflineManagerTest, LaunchMeasuresTheTimeSinceTheGameWasLastLeft) {
    Start_();
    EXPECT_EQ(OfflineManager::OfflineTime(), 0.f) << "first launch: no stored time";
    EXPECT_EQ(raised_, std::vector<std::string>{}) << "subscribed after the launch check";
    // The clock still stands at Start, so that is the departure time saved for the next launch.
    Engine::Application::Quitting.Invoke();
    // The next launch, 2 hours later.
    Testing::Relaunch();
    At(Start + 7200);
    // No focus notification is raised this time: the launch check alone finds the saved time and
    // measures 7200 seconds.
    OfflineManager::Initialize();
    EXPECT_FLOAT_EQ(OfflineManager::OfflineTime(), 7200.f);
    EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed());
}

TEST(LocalClockTest, CountsSecondsFromTheStartOfYearOne) {
    // Reads the running clock, with no fixed time set in this test. Both bounds add
    // UnixEpochSeconds, so a count starting in 1970 would fall far below the lower one. Years are
    // taken as 365 days, which puts the bounds slightly early.
    const double now = Engine::LocalClock::NowSeconds();
    // Between 2020 and 2200, in whatever time zone.
    EXPECT_GT(now, Engine::LocalClock::UnixEpochSeconds + 50.0 * 365 * 86400);
    EXPECT_LT(now, Engine::LocalClock::UnixEpochSeconds + 230.0 * 365 * 86400);
}

} // namespace
