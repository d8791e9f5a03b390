// The game's analytics: race starts counted across launches, finishes with whole seconds, a
// race left for the background stored as a quit and sent first at the next launch, and car
// unlocks by their analytics name.
#include "Runtime/Services/Analytics/AnalyticsSender.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Runtime/Services/Offline/OfflineManager.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/ServicesReset.h"

namespace {

using namespace Corvex::Scripts::Systems;
using Analytics::AnalyticsManager;
using Analytics::IAnalyticsSdkEvent;
using Tarvio::GameFlow::LeaveGameplayStatus;
using Tarvio::Services::Analytics::AnalyticsSender;

class AnalyticsSenderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleaning comes before the level is set further down, since Clean also resets the game
        // data that holds it.
        Clean();
        // The saves are reset here and not in Clean or Launch: each test starts with none, but a
        // second launch within a test still finds what the first one stored.
        Engine::SaveStore::ResetMain();
        startRace = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("StartRace");
        carUnlocked = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("CarUnlocked");
        leave = Engine::AssetDatabase::Create<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>("Leave");
        endTime =
            Engine::AssetDatabase::Create<Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo>("EndTime");
        // The race timer: answers the end-time request at once.
        timerAnswer = TimerAnswer();
        // The same delegate is needed again to unregister the timer, hence the member.
        endTime->Register(timerAnswer);
        Tarvio::GameFlow::GameDataManager::SetCurrentLevel(4);
        Offline::OfflineManager::Initialize();
    }
    // Builds the timer's side of the exchange: a request hands over a reply delegate, which is
    // called at once with the raceTime of that moment. A test therefore changes raceTime before
    // the event that asks for it.
    Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)> TimerAnswer() {
        return Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)>::Bind(
            this, [this](Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)> reply) {
                reply(Tarvio::Race::LevelEndTimeDataUnit(raceTime, -10.f));
            });
    }
    void TearDown() override {
        // Runs before the base fixture is torn down, so no service state is carried into the next
        // test.
        Clean();
        EngineFixture::TearDown();
    }
    static void Clean() {
        Testing::ResetServices();
        CorvexCore::Reset();
        Tarvio::GameFlow::GameDataManager::Reset();
    }
    // A launch of the game: the sender made with the managers, events recorded from before it.
    AnalyticsSender* Launch() {
        // Removes the recorder of the previous launch. With two of them subscribed, each event
        // would appear twice in sent.
        AnalyticsManager::Reset();
        AnalyticsManager::Subscribe<IAnalyticsSdkEvent>([this](const IAnalyticsSdkEvent& e) {
            // The text is the event name and then " key=value" for each parameter in the event's
            // own order, so a changed order fails the comparison just as a changed value does.
            std::string text = e.GetEventName();
            for (const auto& [key, value] : e.GetEventParameters())
                text += " " + key + "=" + Analytics::FormatAnalyticsValue(value);
            sent.push_back(text);
        });
        // Null at the first launch. Later the old sender must be gone before the new one listens,
        // or one raised channel would be handled by both.
        if (object) Engine::Object::DestroyImmediate(object);
        // Lives to the end of the function, which puts off the sender's waking until all of its
        // wiring is set.
        Engine::ConstructionScope building; // wired before it wakes
        object = Engine::GameObject::Create("Analytics");
        auto* sender = object->AddComponent<AnalyticsSender>();
        sender->wiring = {.gameFlowLevelsContainer = nullptr,
                          .levelEndTimeDataChannel = endTime,
                          .startRaceChannel = startRace,
                          .leaveGameplayChannel = leave,
                          .newCarUnlockedChannel = carUnlocked,
                          .currentCarAnalyticsName = [this] { return carName; }};
        return sender;
    }

    SOArchitecture::Channels::VoidChannelSO* startRace = nullptr;
    SOArchitecture::Channels::VoidChannelSO* carUnlocked = nullptr;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leave = nullptr;
    Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo* endTime = nullptr;
    Engine::GameObject* object = nullptr;
    Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)> timerAnswer;
    float raceTime = 0.f;
    std::string carName;
    // Filled in sending order and kept across launches until a test clears it.
    std::vector<std::string> sent;
};

TEST_F(AnalyticsSenderTest, RacesAreCountedFromTheFirstLaunchAndFinishesCarryWholeSeconds) {
    Launch();
    startRace->Raise();
    // Chosen to show that the seconds are cut and not rounded: 41.9 is sent as 41.
    raceTime = 41.9f;
    leave->Raise(LeaveGameplayStatus::Win);
    startRace->Raise(); // a retry counts too
    raceTime = 3.2f;
    leave->Raise(LeaveGameplayStatus::Lose);
    startRace->Raise();
    // The race was already counted when it started, so leaving to the menu adds no event but the
    // saved count still ends at 3.
    leave->Raise(LeaveGameplayStatus::LeaveToMenu); // no finish event
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "level_start level_number=4 level_count=1 level_random=False",
                        "level_finish level_number=4 level_count=1 level_random=False result=win time=41",
                        "level_start level_number=4 level_count=2 level_random=False",
                        "level_finish level_number=4 level_count=2 level_random=False result=lose time=3",
                        "level_start level_number=4 level_count=3 level_random=False",
                    }));
    EXPECT_EQ(Engine::SaveStore::Main().GetInt(AnalyticsSender::LevelCountKey, 0), 3);
}

TEST_F(AnalyticsSenderTest, ARaceLeftForTheBackgroundIsSentAsAQuitFirstAtTheNextLaunch) {
    Launch();
    startRace->Raise();
    raceTime = 12.7f;
    // The quit is only stored at this point: the time as 12, cut from 12.7, and the flag as true.
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_EQ(Engine::SaveStore::Main().GetInt(AnalyticsSender::LevelTimeOnQuitKey, 0), 12);
    EXPECT_TRUE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, false));
    // The player came back and finished that race: its result is sent as well.
    Engine::Application::FocusChanged.Invoke(true);
    raceTime = 30.f;
    leave->Raise(LeaveGameplayStatus::Win);
    // An assertion that ends the test, because the next line reads index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "level_finish level_number=4 level_count=1 level_random=False result=win time=30");
    Engine::Application::FocusChanged.Invoke(false); // no race running: nothing stored
    // raceTime is 30 by now, so a second store would have replaced the 12.
    EXPECT_EQ(Engine::SaveStore::Main().GetInt(AnalyticsSender::LevelTimeOnQuitKey, 0), 12);

    sent.clear();
    Launch();
    startRace->Raise();
    ASSERT_EQ(sent.size(), 2u);
    // Sent from the saves: the time is the stored 12 and the count is still 1, that of the race
    // during which the focus was lost. It must come ahead of the new start, which already counts
    // 2.
    EXPECT_EQ(sent[0], "level_finish level_number=4 level_count=1 level_random=False result=quit time=12");
    EXPECT_EQ(sent[1], "level_start level_number=4 level_count=2 level_random=False");
    // Asked with true as the default, so only a flag stored as false passes.
    EXPECT_FALSE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, true));
    sent.clear();
    Launch();
    EXPECT_TRUE(sent.empty()) << "a quit is sent once";
}

TEST_F(AnalyticsSenderTest, AnUnlockedCarIsReportedByItsLowerCasedNameWithUnderscores) {
    Launch();
    // Set after the launch, which works because the sender gets the name through a callback.
    // Letters are lowered and the three spaces become underscores.
    carName = "Red Comet GT 2";
    carUnlocked->Raise();
    EXPECT_EQ(sent, std::vector<std::string>{
                        "skin_unlock skin_type=car skin_name=red_comet_gt_2 unlock_type=specific_ads"});
}

TEST_F(AnalyticsSenderTest, WithoutATimerNoFinishIsSentAndNoQuitRecorded) {
    Launch();
    // With no one to answer the end-time request, there is no time for a finish or a quit to
    // carry.
    endTime->Unregister(timerAnswer);
    startRace->Raise();
    leave->Raise(LeaveGameplayStatus::Win);
    startRace->Raise();
    Engine::Application::FocusChanged.Invoke(false);
    // Just the two starts; the win between them sends nothing.
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(AnalyticsSender::GameQuitedKey));
}

} // namespace
