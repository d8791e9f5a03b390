// The vibration service and the controls that use it: the saved switch, patterns played only
// while it is on, the wake-up pulse at start, the vibration switch tapped twice, and a button's
// click pulse.
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/UI/Buttons/ButtonVibration.h"
#include "Runtime/UI/Buttons/VibrationButton.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>

using Corvex::Scripts::Systems::VibrationManager;
using Engine::Services::HapticPattern;
using Engine::Services::RecordingHaptics;
using namespace Tarvio::UI::Buttons;

namespace {

// Checks vibration by swapping a RecordingHaptics backend under the static VibrationManager, so a
// test can read what reached the motor. Direct calls and button presses both end up as entries in
// the recorder's played list, in the order they were made. The on/off switch is shared through the
// main SaveStore, which tests write to set up a start and read to confirm a change. Each test
// starts with a new recorder, installed after the base fixture's set-up and replaced before its
// tear-down.
class VibrationManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = std::make_unique<RecordingHaptics>();
        // The raw pointer is taken before the move below, which leaves backend empty.
        haptics_ = backend.get();
        Engine::Services::Haptics::SetBackend(std::move(backend));
    }
    void TearDown() override {
        // The recorder was handed over in SetUp, so haptics_ must not be read once the backend has
        // been replaced here.
        Engine::Services::Haptics::SetBackend(nullptr);
        EngineFixture::TearDown();
    }

    // Borrowed from the backend that Haptics was given; the fixture never deletes it.
    RecordingHaptics* haptics_ = nullptr;
};

TEST_F(VibrationManagerTest, StartsFromTheSavedSwitchAndWakesTheMotorOnlyWhenOn) {
    struct Case {
        const char* name;
        int saved; // -1: nothing saved
        bool canVibrate;
        size_t pulses;
    };
    for (const Case& c :
         {Case{"nothing saved", -1, true, 1}, Case{"saved on", 1, true, 1}, Case{"saved off", 0, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the save and the record are emptied by hand. Without the
        // clear, the "saved off" row would still hold the pulse of the row before it and fail its
        // count of 0.
        Testing::ForgetSaves();
        haptics_->played.clear();
        // For -1 nothing is written, so the first row tests the default for a missing key, which
        // must be on. Otherwise 1 stores true and 0 stores false.
        if (c.saved >= 0) Engine::SaveStore::Main().SetBool(VibrationManager::CanVibrateKey, c.saved == 1);
        VibrationManager::Initialize();
        EXPECT_EQ(VibrationManager::CanVibrate(), c.canVibrate);
        // An assert, because played[0] is read next and would be out of bounds on an empty list.
        // It ends the whole test, so later rows do not run after a failure here.
        ASSERT_EQ(haptics_->played.size(), c.pulses);
        if (c.pulses) {
            EXPECT_EQ(haptics_->played[0].pulseMilliseconds, 1);
            EXPECT_FLOAT_EQ(haptics_->played[0].amplitude, 1.f);
        }
    }
}

TEST_F(VibrationManagerTest, PatternsPlayOnlyWhileVibrationIsOnAndTheSwitchIsSaved) {
    // Nothing in this test switches vibration on first: the pattern must play from the state the
    // fixture leaves.
    VibrationManager::Vibrate(HapticPattern::HeavyImpact);
    VibrationManager::SetCanVibrate(false);
    // The default passed is the opposite of the expected value, so a key that was never written
    // returns true and fails. The check at the switch back on does the same with false.
    EXPECT_FALSE(Engine::SaveStore::Main().GetBool(VibrationManager::CanVibrateKey, true));
    VibrationManager::Vibrate(HapticPattern::Success);
    VibrationManager::SetCanVibrate(true);
    EXPECT_TRUE(Engine::SaveStore::Main().GetBool(VibrationManager::CanVibrateKey, false));
    VibrationManager::Vibrate(HapticPattern::Selection);
    // Three patterns are asked for and the middle one falls while the switch is off, so two
    // remain. It is dropped and not queued: Selection, not Success, comes second.
    ASSERT_EQ(haptics_->played.size(), 2u);
    EXPECT_EQ(haptics_->played[0].pattern, HapticPattern::HeavyImpact);
    EXPECT_EQ(haptics_->played[1].pattern, HapticPattern::Selection);
}

TEST_F(VibrationManagerTest, EveryPatternButNoneRumbles) {
    // The loop relies on None being the last value and on the values running from 0 without gaps.
    // A pattern added after None would not be checked.
    for (int i = 0; i <= static_cast<int>(HapticPattern::None); ++i) {
        const auto pattern = static_cast<HapticPattern>(i);
        const auto rumble = Engine::Services::RumbleOf(pattern);
        SCOPED_TRACE(i);
        if (pattern == HapticPattern::None) {
            EXPECT_EQ(rumble.milliseconds, 0u);
        } else {
            EXPECT_GT(rumble.milliseconds, 0u);
            EXPECT_GT(rumble.strength, 0.f);
            EXPECT_LE(rumble.strength, 1.f);
        }
    }
}

TEST_F(VibrationManagerTest, TheSwitchTappedTwiceTurnsOffSilentlyThenOnWithALightPulse) {
    Engine::GameObject* go = Engine::GameObject::Create("Vibration");
    Engine::GameObject* on = Engine::GameObject::Create("On", go->GetTransform());
    Engine::GameObject* off = Engine::GameObject::Create("Off", go->GetTransform());
    VibrationButton* toggle = nullptr;
    Button* button = nullptr;
    {
        Engine::ConstructionScope scope;
        button = go->AddComponent<Button>();
        toggle = go->AddComponent<VibrationButton>();
        toggle->wiring = {.button = button, .onStateVisuals = on, .offStateVisuals = off};
    }
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // Showing the starting state must not write the switch; the key appears in the save only
    // through a change.
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(VibrationManager::CanVibrateKey));

    button->Press();
    EXPECT_FALSE(VibrationManager::CanVibrate());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // Turning off leaves no trace in the record, not even a last pulse.
    EXPECT_TRUE(haptics_->played.empty());

    button->Press();
    EXPECT_TRUE(VibrationManager::CanVibrate());
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    ASSERT_EQ(haptics_->played.size(), 1u);
    // The pulse has to be asked for after the switch is back on, since a pattern requested while
    // it is off is dropped.
    EXPECT_EQ(haptics_->played[0].pattern, HapticPattern::LightImpact);
    EXPECT_TRUE(Engine::SaveStore::Main().GetBool(VibrationManager::CanVibrateKey, false));
}

TEST_F(VibrationManagerTest, AClickPlaysTheButtonsPatternUntilTheComponentGoes) {
    Engine::GameObject* go = Engine::GameObject::Create("Shop Button");
    Button* button = nullptr;
    ButtonVibration* vibration = nullptr;
    {
        Engine::ConstructionScope scope;
        button = go->AddComponent<Button>();
        vibration = go->AddComponent<ButtonVibration>();
        vibration->wiring = {.button = button, .vibrationType = HapticPattern::MediumImpact};
    }
    button->Press();
    ASSERT_EQ(haptics_->played.size(), 1u);
    EXPECT_EQ(haptics_->played[0].pattern, HapticPattern::MediumImpact);
    Engine::Object::Destroy(vibration);
    // The frame lets the destruction take effect before the next press. The button itself stays,
    // so a count still at 1 shows that the click no longer reaches the removed component.
    RunFrames(1);
    button->Press();
    EXPECT_EQ(haptics_->played.size(), 1u);
}

} // namespace
