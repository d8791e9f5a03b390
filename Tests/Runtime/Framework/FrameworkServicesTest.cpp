// The framework's start-up services: the quality tier picked for a phone's memory and the
// desktop's pacing, the event bus's order, pools and their templates, the stopwatch overlay and
// the key-and-touch input service.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Graphics/GraphicsManager.h"
#include "Runtime/Framework/Input/InputManager.h"
#include "Runtime/Framework/Pooling/PoolingManager.h"
#include "Runtime/Framework/PubSub/LevelSetEvent.h"
#include "Runtime/Framework/PubSub/PubSubManager.h"
#include "Runtime/Framework/Timer/TimerManager.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace Corvex::Scripts::Systems;

namespace {

// Exercises several start-up services against the engine: quality selection, the event bus, pools,
// the stopwatch and key and touch input. Each test initializes the service it needs, drives it
// through its static interface and reads the result from engine state or from a recorder whose
// list keeps the order of calls. Device, pacing and template settings are global, so TearDown puts
// them back before the fixture's own teardown.
class FrameworkServicesTest : public Testing::EngineFixture {
protected:
    void TearDown() override {
        Engine::Device::Override(std::nullopt);
        Engine::Application::SetTargetFrameRate(60);
        Engine::Application::SetVSyncCount(-1);
        Engine::Application::SetScreenCanSleep(true);
        Engine::Templates::Clear();
        EngineFixture::TearDown();
    }
};

// The threshold is part of the asset name, so tiers with different thresholds get different names.
GraphicsQualitySettings* Tier(int memory, int frameRate, int quality) {
    auto* tier = Engine::AssetDatabase::Create<GraphicsQualitySettings>("Graphics System/Tier " +
                                                                        std::to_string(memory));
    tier->memoryTreshold = memory;
    tier->targetFrameRate = frameRate;
    tier->qualityLevel = quality;
    return tier;
}

TEST_F(FrameworkServicesTest, TheQualityTierIsSearchedFromTheEndOfTheList) {
    const std::vector<GraphicsQualitySettings*> tiers = {Tier(1000, 30, 0), Tier(2000, 45, 1),
                                                         Tier(4000, 60, 2)};
    struct Case {
        int memory;
        int expected; // index, -1 for none
    };
    // The comparison is strict. For 3000 MB the search passes 4000 and stops at 2000, index 1;
    // 4000 MB is not above the 4000 threshold and also gets index 1, while 4001 reaches index 2.
    // At 1000 MB or less no tier fits and the result is null.
    for (const Case& c :
         {Case{3000, 1}, Case{4001, 2}, Case{4000, 1}, Case{1001, 0}, Case{1000, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.memory);
        const GraphicsQualitySettings* picked = GraphicsManager::PickQuality(tiers, c.memory);
        EXPECT_EQ(picked, c.expected < 0 ? nullptr : tiers[static_cast<size_t>(c.expected)]);
    }
    // Listed out of order, the last fitting entry still wins: the list is not sorted first.
    EXPECT_EQ(GraphicsManager::PickQuality({tiers[2], tiers[0], tiers[1]}, 5000), tiers[1]);
}

TEST_F(FrameworkServicesTest, APhoneAppliesItsTierAndTheDesktopPacesToSixty) {
    Engine::Device::Override(Engine::DeviceInfo{.android = true, .systemMemoryMegabytes = 3000});
    GraphicsManager::Initialize();
    // The shipped tiers: 0, 2000 and 4000 MB.
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    // 3000 MB lies above the 2000 threshold but not above 4000, which gives the middle tier.
    EXPECT_EQ(GraphicsManager::QualityLevel(), 1);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    EXPECT_FALSE(Engine::Application::ScreenCanSleep());

    // A rate other than the expected 60, so the desktop check below passes only if the second
    // start sets the rate itself.
    Engine::Application::SetTargetFrameRate(20);
    Testing::Relaunch(); // the next start, on a desktop
    Engine::Device::Override(Engine::DeviceInfo{.android = false, .systemMemoryMegabytes = 16000});
    GraphicsManager::Initialize();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    // 16000 MB is above all the phone thresholds, yet the level is 0: memory does not choose a
    // tier on the desktop.
    EXPECT_EQ(GraphicsManager::QualityLevel(), 0);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
}

// All the handlers write to one list, so the order between typed and parameterless ones can be
// compared directly.
struct Recorder {
    std::vector<std::string> heard;
    void Typed(const LevelSetEvent& e) { heard.push_back("typed " + std::to_string(e.Level)); }
    void TypedAgain(const LevelSetEvent& e) { heard.push_back("typed again " + std::to_string(e.Level)); }
    void Bare() { heard.push_back("bare"); }
};
struct OtherEvent {};

TEST_F(FrameworkServicesTest, TheBusCallsTypedHandlersBeforeParameterlessOnesOfTheSameTypeOnly) {
    PubSubManager::Initialize();
    Recorder r;
    // Registered parameterless first: the order between the two kinds is by kind, not by time.
    PubSubManager::RegisterListener<LevelSetEvent>(Engine::Delegate<void()>(&r, &Recorder::Bare));
    PubSubManager::RegisterListener<LevelSetEvent>(
        Engine::Delegate<void(const LevelSetEvent&)>(&r, &Recorder::Typed));
    PubSubManager::RegisterListener<LevelSetEvent>(
        Engine::Delegate<void(const LevelSetEvent&)>(&r, &Recorder::TypedAgain));
    // The same object and method a second time: the repeat is ignored, and the four registrations
    // give three calls per event.
    PubSubManager::RegisterListener<LevelSetEvent>(
        Engine::Delegate<void(const LevelSetEvent&)>(&r, &Recorder::Typed));
    // Nobody listens for this type. The parameterless handler must stay silent too, since it was
    // registered for LevelSetEvent and not for events in general.
    PubSubManager::Publish(OtherEvent{});
    PubSubManager::Publish(LevelSetEvent{4});
    EXPECT_EQ(r.heard, (std::vector<std::string>{"typed 4", "typed again 4", "bare"}));

    r.heard.clear();
    // The delegate is built anew, so the bus has to match it by object and method. One removal is
    // enough although Typed was registered twice.
    PubSubManager::UnregisterListener<LevelSetEvent>(
        Engine::Delegate<void(const LevelSetEvent&)>(&r, &Recorder::Typed));
    PubSubManager::UnregisterListener<LevelSetEvent>(Engine::Delegate<void()>(&r, &Recorder::Bare));
    PubSubManager::Publish(LevelSetEvent{5});
    EXPECT_EQ(r.heard, (std::vector<std::string>{"typed again 5"}));
}

// The least a template needs to be accepted by AddPool: a component that is also IPoolable. It
// keeps the template it is given, which lets the test check that each copy knows its origin.
class PooledThing : public Engine::Component, public IPoolable {
public:
    const Engine::ObjectTemplate& OriginalPrefab() const override { return original_; }
    void SetOriginalPrefab(const Engine::ObjectTemplate& original) override { original_ = original; }

private:
    Engine::ObjectTemplate original_;
};

TEST_F(FrameworkServicesTest, PoolsHoldInactiveCopiesUnderPoolsAndRefuseTemplatesThatAreNotPoolable) {
    Engine::Templates::Register("Spark", [](Engine::GameObject& root) { root.AddComponent<PooledThing>(); });
    Engine::Templates::Register("Rock", [](Engine::GameObject&) {});
    PoolingManager::Initialize();
    Engine::GameObject* pools = PoolingManager::PoolsParent();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->Name(), "Pools");

    const Engine::ObjectTemplate spark{"Spark"}, rock{"Rock"};
    EXPECT_TRUE(PoolingManager::AddPool(spark, 3));
    EXPECT_EQ(PoolingManager::GetPoolSize(spark), 3);
    // Pools are children of the common parent in the order they were added, each named after its
    // template.
    Engine::GameObject* sparkPool = pools->ChildAt(0);
    EXPECT_EQ(sparkPool->Name(), "Spark");
    ASSERT_EQ(sparkPool->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sparkPool->ChildAt(i)->ActiveSelf());
        EXPECT_EQ(sparkPool->ChildAt(i)->GetComponent<PooledThing>()->OriginalPrefab(), spark);
    }

    Engine::GameObject* taken = PoolingManager::GetObject(spark);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->ActiveSelf());
    // The size counts the copies waiting in the pool, not those handed out: 3 falls to 2 here and
    // is 3 again after the return.
    EXPECT_EQ(PoolingManager::GetPoolSize(spark), 2);
    // Only the object is passed, without its template; it still has to end up inactive under the
    // pool it came from.
    PoolingManager::ReturnObject(taken);
    EXPECT_FALSE(taken->ActiveSelf());
    EXPECT_EQ(taken->GetTransform()->Parent(), sparkPool->GetTransform());
    EXPECT_EQ(PoolingManager::GetPoolSize(spark), 3);

    CaptureLog();
    EXPECT_FALSE(PoolingManager::AddPool(rock, 2));
    EXPECT_TRUE(LogContains("\"Rock\" makes copies that are not poolable"));
    EXPECT_EQ(PoolingManager::GetPoolSize(rock), 0);
    // The rejected copies are gone only after a frame. The holder made for the refused pool
    // remains at index 1, but empty.
    RunFrames(1);
    EXPECT_EQ(pools->ChildAt(1)->ChildCount(), 0);
}

TEST_F(FrameworkServicesTest, TheStopwatchLabelIsMadeOnceAndShowsHoursMinutesSeconds) {
    struct FormatCase {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 59.99 stays at 59 seconds. 3723.5 is 3600 + 2 * 60 + 3.5,
    // and 90061 is 86400 + 3600 + 60 + 1, which adds a day before the hours. Negative times show
    // as zero.
    for (const FormatCase& c :
         {FormatCase{0.0, "00:00:00"}, FormatCase{59.99, "00:00:59"}, FormatCase{3723.5, "01:02:03"},
          FormatCase{90061.0, "1.01:01:01"}, FormatCase{-3.0, "00:00:00"}})
        EXPECT_EQ(TimerSystem::TimerManager::FormatElapsed(c.seconds), c.text) << c.seconds;

    Engine::Templates::Register("Timer System/Timer",
                                [](Engine::GameObject& root) { root.AddComponent<TimerSystem::Timer>(); });
    TimerSystem::TimerManager::Initialize();
    // Initializing makes no label; the first Start does.
    EXPECT_EQ(TimerSystem::TimerManager::TimerObject(), nullptr);
    TimerSystem::TimerManager::Start();
    Engine::GameObject* label = TimerSystem::TimerManager::TimerObject();
    ASSERT_NE(label, nullptr);
    // 120 frames of a sixtieth of a second are the 2 seconds expected below.
    RunFrames(120);
    TimerSystem::TimerManager::Stop();
    const double stopped = TimerSystem::TimerManager::GetStopwatch().ElapsedSeconds();
    EXPECT_NEAR(stopped, 2.0, 0.05);
    // Another second of frames after Stop, which must not be counted.
    RunFrames(60);
    EXPECT_DOUBLE_EQ(TimerSystem::TimerManager::GetStopwatch().ElapsedSeconds(), stopped);
    TimerSystem::TimerManager::ToggleVisibility(false);
    EXPECT_FALSE(label->ActiveSelf());
    // Restarting keeps the existing label, even a hidden one, and no frame has run since, so the
    // elapsed time is still zero.
    TimerSystem::TimerManager::Restart();
    EXPECT_EQ(TimerSystem::TimerManager::TimerObject(), label);
    EXPECT_NEAR(TimerSystem::TimerManager::GetStopwatch().ElapsedSeconds(), 0.0, 1e-9);
}

struct KeyRecorder {
    std::vector<std::string> heard;
    void Down() { heard.push_back("down"); }
    void Up() { heard.push_back("up"); }
    void Hold() { heard.push_back("hold"); }
};

TEST_F(FrameworkServicesTest, TheInputServiceReportsKeyEdgesAndForgetsTheTouchWhenAScenUnloads) {
    Engine::SceneManager::Register("Level", [](Engine::Scene&) {});
    InputManager::Initialize();
    KeyRecorder r;
    InputManager::RegisterKeyListener(KeyEventType::Down, Engine::Key::Space, {&r, &KeyRecorder::Down});
    InputManager::RegisterKeyListener(KeyEventType::Up, Engine::Key::Space, {&r, &KeyRecorder::Up});
    InputManager::RegisterKeyListener(KeyEventType::Hold, Engine::Key::Space, {&r, &KeyRecorder::Hold});
    // One frame of input. BeginFrame clears the edges of the previous frame, so it must come
    // before the new input; called after it, it would wipe the press before the service's update
    // could see it.
    auto frame = [&](auto&& input) {
        Engine::Input::BeginFrame();
        input();
        RunFrames(1);
    };
    // The press frame reports down and then hold, the idle frame hold again, the release frame
    // only up, and the last frame nothing.
    frame([] { Engine::Input::SetKey(Engine::Key::Space, true); });
    frame([] {});
    frame([] { Engine::Input::SetKey(Engine::Key::Space, false); });
    frame([] {});
    EXPECT_EQ(r.heard, (std::vector<std::string>{"down", "hold", "hold", "up"}));

    // The scene has to be loaded first, or the unload below would have nothing to report. Both
    // operations are asynchronous and get two frames to finish.
    Engine::SceneManager::LoadSceneAsync("Level");
    RunFrames(2);
    frame([] {
        Engine::Input::SetPointerPosition({100.f, 100.f});
        Engine::Input::SetPointerDown(true);
    });
    // The axes are measured from the point of the press: 172 - 100 is a drag of 72 px.
    frame([] { Engine::Input::SetPointerPosition({172.f, 100.f}); });
    EXPECT_TRUE(InputManager::IsTouching());
    EXPECT_FLOAT_EQ(InputManager::Axes().x, 0.1f); // 72 of the 720 px short side
    // The pointer is still down here, so only the unload can end the touch.
    Engine::SceneManager::UnloadSceneAsync("Level");
    RunFrames(2);
    EXPECT_FALSE(InputManager::IsTouching());
    EXPECT_FLOAT_EQ(InputManager::Axes().x, 0.f);
}

} // namespace
