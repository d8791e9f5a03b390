// The game's analytics: race starts counted across launches, finishes with whole seconds, a
// race left for the background stored as a quit and sent first at the next launch, and car
// unlocks by their analytics name.
#include "Runtime/Services/Analytics/AnalyticsSender.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Offline/OfflineManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/EngineReset.h"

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
        startRace_ = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("StartRace");
        carUnlocked_ = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("CarUnlocked");
        leave_ = Engine::AssetDatabase::Create<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>("Leave");
        endTime_ =
            Engine::AssetDatabase::Create<Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo>("EndTime");
        // The race timer: answers the end-time request at once.
        timerAnswer_ = TimerAnswer();
        // The delegate is kept in a member because the test without a timer has to pass the same
        // one to Unregister.
        endTime_->Register(timerAnswer_);
        Tarvio::GameFlow::GameDataManager::SetCurrentLevel(4);
        Offline::OfflineManager::Initialize();
    }
    // The request carries its own reply delegate, and the answer is given inside the call, so no
    // frame has to run between a request and its result. The lambda captures the fixture, not a
    // value: raceTime_ is read when the request comes, and a test must set it before raising the
    // channel.
    Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)> TimerAnswer() {
        return Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)>::Bind(
            this, [this](Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)> reply) {
                reply(Tarvio::Race::LevelEndTimeDataUnit(raceTime_, -10.f));
            });
    }
    // A launch of the game: the sender made with the managers, events recorded from before it.
    AnalyticsSender* Launch() {
        Testing::ResetServices();
        // Done again here because the services were reset one line above, after SetUp had
        // initialised this one.
        Offline::OfflineManager::Initialize();
        // Subscribed after the reset and before the sender exists, so that anything the sender
        // reports while it wakes is recorded too.
        AnalyticsManager::Subscribe<IAnalyticsSdkEvent>([this](const IAnalyticsSdkEvent& e) {
            std::string text = e.GetEventName();
            // Flattens an event to its name followed by " key=value" for each parameter, in the
            // order the event lists them. The expected strings therefore pin the order and the
            // formatting as well as the values.
            for (const auto& [key, value] : e.GetEventParameters())
                text += " " + key + "=" + Analytics::FormatAnalyticsValue(value);
            sent_.push_back(text);
        });
        // The old sender goes before the new one is made. Two of them listening to the same
        // channels would each react to one StartRace, and the race would be counted twice.
        if (object_) Engine::Object::DestroyImmediate(object_);
        // The scope lasts until Launch returns, so the wiring is complete by the time the sender
        // wakes.
        Engine::ConstructionScope building; // wired before it wakes
        object_ = Engine::GameObject::Create("Analytics");
        auto* sender = object_->AddComponent<AnalyticsSender>();
        // The car name is wired as a callback, so a test may change carName_ after the launch and
        // the next unlock uses the new value.
        sender->wiring = {.gameFlowLevelsContainer = nullptr,
                          .levelEndTimeDataChannel = endTime_,
                          .startRaceChannel = startRace_,
                          .leaveGameplayChannel = leave_,
                          .newCarUnlockedChannel = carUnlocked_,
                          .currentCarAnalyticsName = [this] { return carName_; }};
        return sender;
    }

    SOArchitecture::Channels::VoidChannelSO* startRace_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* carUnlocked_ = nullptr;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leave_ = nullptr;
    Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo* endTime_ = nullptr;
    Engine::GameObject* object_ = nullptr;
    Engine::Delegate<void(Engine::Delegate<void(Tarvio::Race::LevelEndTimeDataUnit)>)> timerAnswer_;
    float raceTime_ = 0.f;
    std::string carName_;
    // One line per event in sending order. Launch does not empty it; a test that wants only the
    // events of the next launch clears it first.
    std::vector<std::string> sent_;
};

TEST_F(AnalyticsSenderTest, RacesAreCountedFromTheFirstLaunchAndFinishesCarryWholeSeconds) {
    Launch();
    startRace_->Raise();
    // A fraction above one half tells cutting from rounding: 41.9 must be sent as 41, where
    // rounding would give 42.
    raceTime_ = 41.9f;
    leave_->Raise(LeaveGameplayStatus::Win);
    startRace_->Raise(); // a retry counts too
    raceTime_ = 3.2f;
    leave_->Raise(LeaveGameplayStatus::Lose);
    startRace_->Raise();
    leave_->Raise(LeaveGameplayStatus::LeaveToMenu); // no finish event
    EXPECT_EQ(sent_, (std::vector<std::string>{
                         "level_start level_number=4 level_count=1 level_random=False",
                         "level_finish level_number=4 level_count=1 level_random=False result=win time=41",
                         "level_start level_number=4 level_count=2 level_random=False",
                         "level_finish level_number=4 level_count=2 level_random=False result=lose time=3",
                         "level_start level_number=4 level_count=3 level_random=False",
                     }));
    // The count rises at the start of a race, so the third one is saved although it was left to
    // the menu without a finish event.
    EXPECT_EQ(Engine::SaveStore::Main().GetInt(AnalyticsSender::LevelCountKey, 0), 3);
}

TEST_F(AnalyticsSenderTest, ARaceLeftForTheBackgroundIsSentAsAQuitFirstAtTheNextLaunch) {
    Launch();
    startRace_->Raise();
    raceTime_ = 12.7f;
    // Losing focus during a race stores the quit in the saves and sends nothing yet. 12.7 s is
    // stored as 12.
    Engine::Application::FocusChanged.Invoke(false);
    EXPECT_EQ(Engine::SaveStore::Main().GetInt(AnalyticsSender::LevelTimeOnQuitKey, 0), 12);
    EXPECT_TRUE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, false));
    // The game was closed in the background: the race never finished.
    sent_.clear();
    Launch();
    startRace_->Raise();
    ASSERT_EQ(sent_.size(), 2u);
    // The quit keeps the number of the race it belongs to, 1, while the race started after it gets
    // 2.
    EXPECT_EQ(sent_[0], "level_finish level_number=4 level_count=1 level_random=False result=quit time=12");
    EXPECT_EQ(sent_[1], "level_start level_number=4 level_count=2 level_random=False");
    // The default is true on purpose: a missing key would fail here, so the flag must really have
    // been written as false.
    EXPECT_FALSE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, true));
    sent_.clear();
    Launch();
    EXPECT_TRUE(sent_.empty()) << "a quit is sent once";
}

// One race, one result: a race the player left for a moment and then finished is reported by its
// finish alone, never again as a quit at the next launch.
TEST_F(AnalyticsSenderTest, ARaceFinishedAfterComingBackIsNotReportedAsAQuitToo) {
    for (const LeaveGameplayStatus result : {LeaveGameplayStatus::Win, LeaveGameplayStatus::Lose}) {
        // Without this the second pass would carry on the count of the first, and its finish would
        // say level_count=2.
        Testing::ForgetSaves();
        sent_.clear();
        Launch();
        startRace_->Raise();
        raceTime_ = 12.7f;
        Engine::Application::FocusChanged.Invoke(false);
        Engine::Application::FocusChanged.Invoke(true);
        raceTime_ = 30.f;
        // The finish asks the timer anew, so it carries 30 and not the 12 stored when the focus
        // was lost. It also has to clear the stored quit, which the checks below and the next
        // launch confirm.
        leave_->Raise(result);
        ASSERT_EQ(sent_.size(), 2u);
        EXPECT_EQ(sent_[1],
                  std::string("level_finish level_number=4 level_count=1 level_random=False result=") +
                      (result == LeaveGameplayStatus::Win ? "win" : "lose") + " time=30");
        EXPECT_FALSE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, true));
        Engine::Application::FocusChanged.Invoke(false); // no race running: nothing stored
        EXPECT_FALSE(Engine::SaveStore::Main().GetBool(AnalyticsSender::GameQuitedKey, true));

        sent_.clear();
        Launch();
        EXPECT_TRUE(sent_.empty()) << "no quit for a race that was finished";
    }
}

TEST_F(AnalyticsSenderTest, AnUnlockedCarIsReportedByItsLowerCasedNameWithUnderscores) {
    Launch();
    // Each space becomes an underscore, letters are lowered and the digit stays: "Red Comet GT 2"
    // gives red_comet_gt_2.
    carName_ = "Red Comet GT 2";
    carUnlocked_->Raise();
    EXPECT_EQ(sent_, std::vector<std::string>{
                         "skin_unlock skin_type=car skin_name=red_comet_gt_2 unlock_type=specific_ads"});
}

TEST_F(AnalyticsSenderTest, WithoutATimerNoFinishIsSentAndNoQuitRecorded) {
    Launch();
    // From here a request for the end time gets no reply, and both the finish and the quit depend
    // on that reply.
    endTime_->Unregister(timerAnswer_);
    startRace_->Raise();
    leave_->Raise(LeaveGameplayStatus::Win);
    startRace_->Raise();
    Engine::Application::FocusChanged.Invoke(false);
    // The two events are the two starts, which need no time.
    EXPECT_EQ(sent_.size(), 2u);
    // Stronger than reading false: the key must never have been written.
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(AnalyticsSender::GameQuitedKey));
}

} // namespace
