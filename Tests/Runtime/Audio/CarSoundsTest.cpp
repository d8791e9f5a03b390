// Engine and skid volumes follow the car's speed and drift angle between the authored limits.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Audio/CarSoundsController.h"
#include "Runtime/Audio/CarSoundsSettingsSo.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Tests/Runtime/Audio/AudioRuntimeFixture.h"

namespace Audio = Tarvio::Runtime::Systems::Audio;

namespace {

// Builds one body with an engine source, a skid source and the controller that sets their volumes.
// SetUp only wires them: a test first calls Initialize with the speed limits, then feeds in speeds
// and angles and reads the result from the sources.
class CarSoundsTest : public Testing::AudioRuntimeFixture {
protected:
    void SetUp() override {
        AudioRuntimeFixture::SetUp();
        clip_ = ShortClip(0.5f);
        settings_ = Engine::AssetDatabase::Create<Audio::CarSoundsSettingsSo>("Test/CarSounds");
        settings_->minSoundAngle = 5.f;
        settings_->maxSoundAngle = 25.f;
        stats_ = Engine::AssetDatabase::Create<Tarvio::Cars::CarStatsSO>("Test/Stats"); // 20 to 200
        auto* body = Engine::GameObject::Create("Body");
        engine_ = body->AddComponent<Engine::AudioSource>();
        skid_ = body->AddComponent<Engine::AudioSource>();
        for (auto* s : {engine_, skid_}) {
            s->SetClip(clip_.get());
            s->SetLoop(true);
            // Full volume to begin with, so a volume of 0 after Initialize has to come from the
            // controller.
            s->SetVolume(1.f);
        }
        sounds_ = body->AddComponent<Audio::CarSoundsController>();
        sounds_->wiring.carSoundsSettings = settings_;
        sounds_->wiring.engineAudioSource = engine_;
        sounds_->wiring.skidmarksAudioSource = skid_;
    }

    // The sources get a raw pointer to this clip. It outlives the engine teardown, since TearDown
    // runs before the fixture's members are destroyed.
    std::unique_ptr<Engine::AudioClip> clip_;
    Audio::CarSoundsSettingsSo* settings_ = nullptr;
    Tarvio::Cars::CarStatsSO* stats_ = nullptr;
    Engine::AudioSource* engine_ = nullptr;
    Engine::AudioSource* skid_ = nullptr;
    Audio::CarSoundsController* sounds_ = nullptr;
};

TEST_F(CarSoundsTest, InitialiseStartsBothSourcesSilent) {
    sounds_->Initialize(stats_->MinSpeed(), stats_->MaxSpeed());
    for (auto* s : {engine_, skid_}) {
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->Volume(), 0.f);
    }
}

TEST_F(CarSoundsTest, EngineVolumeFollowsSpeed) {
    sounds_->Initialize(stats_->MinSpeed(), stats_->MaxSpeed());
    // The engine range starts 5 below the minimum speed, so it runs from 15 to 200 and is 185
    // wide. Speed 20 lies 5 into it and gives 0.75 * 5 / 185, 107.5 is the middle and gives half
    // of 0.75, and speeds outside are held at the ends.
    const struct {
        float speed, volume;
    } cases[] = {{10.f, 0.f},      {15.f, 0.f},    {20.f, 0.75f * 5.f / 185.f},
                 {107.5f, 0.375f}, {200.f, 0.75f}, {260.f, 0.75f}};
    for (auto c : cases) {
        sounds_->OnCarMoved(c.speed);
        EXPECT_NEAR(engine_->Volume(), c.volume, 1e-5f) << "speed " << c.speed;
    }
}

TEST_F(CarSoundsTest, SkidVolumeNeedsAngleAndSpeed) {
    sounds_->Initialize(stats_->MinSpeed(), stats_->MaxSpeed());
    // Angle 15 is halfway from 5 to 25 and gives half of 0.9; 60 is held at 0.9. Speed is a gate
    // and not a factor: at full angle 24.9 is silent and 25 already gives the full volume.
    const struct {
        float speed, angle, volume;
    } cases[] = {
        {24.9f, 25.f, 0.f}, {25.f, 25.f, 0.9f}, {100.f, 5.f, 0.f}, {100.f, 15.f, 0.45f}, {100.f, 60.f, 0.9f}};
    for (auto c : cases) {
        // The speed goes in first, so the angle is judged at this row's speed.
        sounds_->OnCarMoved(c.speed);
        sounds_->OnCarRotated(c.angle);
        EXPECT_NEAR(skid_->Volume(), c.volume, 1e-5f) << "speed " << c.speed << " angle " << c.angle;
    }
}

TEST_F(CarSoundsTest, EqualLimitsGiveSilenceNotNaN) {
    settings_->minSoundAngle = settings_->maxSoundAngle = 10.f;
    // 205 less 5 equals the maximum of 200, so the range has no width and a plain division at
    // speed 200 would be 0 / 0. A NaN would fail the comparison below.
    stats_->minSpeed = 205.f; // engine range from 200 to 200
    sounds_->Initialize(stats_->MinSpeed(), stats_->MaxSpeed());
    sounds_->OnCarMoved(200.f);
    sounds_->OnCarRotated(30.f);
    EXPECT_FLOAT_EQ(engine_->Volume(), 0.f);
    EXPECT_FLOAT_EQ(skid_->Volume(), 0.f);
}

TEST_F(CarSoundsTest, SwitchingOffStopsAndOnRestartsSilent) {
    sounds_->Initialize(stats_->MinSpeed(), stats_->MaxSpeed());
    // Brings the engine to 0.75, so the 0 after switching back on shows that the old volume is not
    // restored.
    sounds_->OnCarMoved(200.f);
    sounds_->ChangeSoundsState(false);
    EXPECT_FALSE(engine_->IsPlaying());
    EXPECT_FALSE(skid_->IsPlaying());
    sounds_->ChangeSoundsState(true);
    EXPECT_TRUE(engine_->IsPlaying());
    EXPECT_FLOAT_EQ(engine_->Volume(), 0.f);
}

} // namespace
