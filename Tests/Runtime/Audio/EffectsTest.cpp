// The effects volume follows the sounds setting and the game state, the later event deciding;
// one-shot effects stay silent while muted or without a clip.
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Runtime/Audio/RaceEndSounds.h"
#include "Runtime/Audio/SoundsManager.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Tests/Runtime/Audio/AudioRuntimeFixture.h"

namespace Audio = Tarvio::Runtime::Systems::Audio;
using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

namespace {

// A state that does nothing. The tests need only its identity, to pass as the state left or
// entered.
class PlainState : public StateSO {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<PlainState>(*this); }
};

// Holds a mixer with one exposed volume and two states, of which only gameplay_ is listed as one
// with sounds. The manager is not made in SetUp, so a test can change the saved setting before the
// manager first reads it. Results are read back from the mixer in decibels: -2 when playing, -80
// when silent.
class EffectsVolumeTest : public Testing::AudioRuntimeFixture {
protected:
    void SetUp() override {
        AudioRuntimeFixture::SetUp();
        mixer_ = Engine::AssetDatabase::Create<Engine::AudioMixer>("Test/Mixer");
        mixer_->AddGroup("Sounds", nullptr, "SoundsVolume");
        gameplay_ = Engine::AssetDatabase::Create<PlainState>("Gameplay");
        garage_ = Engine::AssetDatabase::Create<PlainState>("Garage");
    }

    void NewManager() {
        // Holds back Awake until the scope closes at the end of the function, when the wiring
        // below is complete.
        Engine::ConstructionScope building;
        auto* manager = Engine::GameObject::Create("Sounds")->AddComponent<Audio::SoundsManager>();
        manager->wiring.soundsMixer = mixer_;
        manager->wiring.availableSoundStates = {gameplay_};
        // Differs from 0 dB, so a match shows that the wired value was used.
        manager->wiring.playDbVolume = -2.f;
    }

    float SoundsDb() const {
        // Starts at a value that no test expects, so a failed read cannot pass for -80 or -2.
        float db = 1.f;
        EXPECT_TRUE(mixer_->GetFloat("SoundsVolume", db));
        return db;
    }

public:
    // Public because the step lambdas reach these through an EffectsVolumeTest reference. A test
    // body is a class derived from the fixture, and protected access through a reference to the
    // base would not compile.
    Engine::AudioMixer* mixer_ = nullptr;
    PlainState* gameplay_ = nullptr;
    PlainState* garage_ = nullptr;
};

// Effects play while the setting is on and the state is listed: switched off, they stay off
// whatever state comes next.
TEST_F(EffectsVolumeTest, EffectsPlayOnlyWhileTheSettingIsOnInAListedState) {
    struct Step {
        const char* what;
        std::function<void(EffectsVolumeTest&)> act;
        float expectedDb;
    };
    // The steps build on each other, so their order matters: each starts from the setting and
    // state the one before left. StateChanged takes the state left, then the state entered.
    // Turning sounds on in the garage still gives -80, and only entering gameplay after that gives
    // -2.
    const std::vector<Step> steps = {
        {"sounds off", [](auto&) { SetSounds(false); }, -80.f},
        {"enter a listed state with sounds off",
         [](auto& t) { StateMachineRunner::StateChanged.Invoke(t.garage_, t.gameplay_); }, -80.f},
        {"enter an unlisted state",
         [](auto& t) { StateMachineRunner::StateChanged.Invoke(t.gameplay_, t.garage_); }, -80.f},
        {"sounds on in an unlisted state", [](auto&) { SetSounds(true); }, -80.f},
        {"enter a listed state with sounds on",
         [](auto& t) { StateMachineRunner::StateChanged.Invoke(t.garage_, t.gameplay_); }, -2.f},
        {"sounds on again", [](auto&) { SetSounds(true); }, -2.f},
        {"sounds off in a listed state", [](auto&) { SetSounds(false); }, -80.f},
    };
    NewManager();
    // No state change has been sent yet, so the start volume depends on the setting alone.
    EXPECT_FLOAT_EQ(SoundsDb(), -2.f) << "saved sounds setting defaults to on";
    for (const auto& step : steps) {
        step.act(*this);
        EXPECT_FLOAT_EQ(SoundsDb(), step.expectedDb) << step.what;
    }
}

TEST_F(EffectsVolumeTest, StartsMutedWhenTheSavedSettingIsOff) {
    // Must come before NewManager: the test is about the value found at start-up, not about a
    // change heard later.
    SetSounds(false);
    NewManager();
    EXPECT_FLOAT_EQ(SoundsDb(), -80.f);
}

TEST_F(EffectsVolumeTest, OneShotsPlayUnlessMutedOrWithoutAClip) {
    using Corvex::Scripts::Systems::AudioManager;
    auto clip = ShortClip(0.1f);
    AudioManager::PlaySfx(clip.get()); // before start-up: nothing to play on, no crash
    AudioManager::Initialize();
    Engine::AudioSource* source = AudioManager::EffectsSource();
    ASSERT_NE(source, nullptr);
    RunFrames(1);

    AudioManager::PlaySfx(nullptr);
    EXPECT_TRUE(source->OneShots().empty());
    AudioManager::SetMuted(true);
    AudioManager::PlaySfx(clip.get());
    EXPECT_TRUE(source->OneShots().empty());
    AudioManager::SetMuted(false);
    // The source has had no one-shot so far, so a count of exactly 1 also shows that the muted
    // request was dropped and not kept for later.
    AudioManager::PlaySfx(clip.get(), 0.5f);
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->OneShots()[0].volume, 0.5f);
}

TEST_F(EffectsVolumeTest, TheMutedFlagIsSaved) {
    using Corvex::Scripts::Systems::AudioManager;
    AudioManager::Initialize();
    AudioManager::SetMuted(true);
    // The second Initialize has to find the flag in the saved data, as after a real restart.
    Testing::Relaunch();
    AudioManager::Initialize();
    EXPECT_TRUE(AudioManager::IsMuted());
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(Engine::SaveStore::Main().GetBool(AudioManager::MutedKey, false));
}

} // namespace

namespace {

TEST_F(EffectsVolumeTest, ARaceEndsWithItsStingOnlyWhenWonOrLost) {
    using Corvex::Scripts::Systems::AudioManager;
    using Tarvio::GameFlow::LeaveGameplayStatus;
    AudioManager::Initialize();
    auto win = ShortClip(0.2f), lose = ShortClip(0.2f);
    auto* channel = Engine::AssetDatabase::Create<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>(
        "Test/LeaveGameplay");
    {
        // The inner block ends the scope before the first Raise, so the component is awake with
        // its channel and clips wired by then.
        Engine::ConstructionScope building;
        auto* stings = Engine::GameObject::Create("Stings")->AddComponent<Audio::RaceEndSounds>();
        stings->wiring.leaveGameplayChannel = channel;
        stings->wiring.winClip = win.get();
        stings->wiring.loseClip = lose.get();
    }
    // The two clips are equally long and silent, so only the pointer tells them apart. Quit and
    // LeaveToMenu expect no sting at all.
    const struct {
        LeaveGameplayStatus status;
        const Engine::AudioClip* expected;
    } cases[] = {{LeaveGameplayStatus::Win, win.get()},
                 {LeaveGameplayStatus::Lose, lose.get()},
                 {LeaveGameplayStatus::Quit, nullptr},
                 {LeaveGameplayStatus::LeaveToMenu, nullptr}};
    for (const auto& c : cases) {
        auto& shots = AudioManager::EffectsSource()->OneShots();
        // Drops the sting of the row before, so the count covers this row alone.
        shots.clear();
        channel->Raise(c.status);
        if (c.expected) {
            // Stops the test on a wrong count, since reading shots[0] from an empty list would be
            // invalid.
            ASSERT_EQ(shots.size(), 1u) << static_cast<int>(c.status);
            EXPECT_EQ(shots[0].clip, c.expected);
        } else {
            EXPECT_TRUE(shots.empty()) << static_cast<int>(c.status);
        }
    }
}

} // namespace
