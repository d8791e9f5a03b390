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

class CarSoundsTest : public Testing::AudioRuntimeFixture {
protected:
    void SetUp() override {
        AudioRuntimeFixture::SetUp();
        clip = ShortClip(0.5f);
        settings = Engine::AssetDatabase::Create<Audio::CarSoundsSettingsSo>("Test/CarSounds");
        settings->minSoundAngle = 5.f;
        settings->maxSoundAngle = 25.f;
        stats = Engine::AssetDatabase::Create<Tarvio::Cars::CarStatsSO>("Test/Stats"); // 20 to 200
        auto* body = Engine::GameObject::Create("Body");
        engine = body->AddComponent<Engine::AudioSource>();
        skid = body->AddComponent<Engine::AudioSource>();
        for (auto* s : {engine, skid}) {
            s->SetClip(clip.get());
            s->SetLoop(true);
            s->SetVolume(1.f);
        }
        sounds = body->AddComponent<Audio::CarSoundsController>();
        sounds->wiring.carSoundsSettings = settings;
        sounds->wiring.engineAudioSource = engine;
        sounds->wiring.skidmarksAudioSource = skid;
    }

    std::unique_ptr<Engine::AudioClip> clip;
    Audio::CarSoundsSettingsSo* settings = nullptr;
    Tarvio::Cars::CarStatsSO* stats = nullptr;
    Engine::AudioSource* engine = nullptr;
    Engine::AudioSource* skid = nullptr;
    Audio::CarSoundsController* sounds = nullptr;
};

TEST_F(CarSoundsTest, InitialiseStartsBothSourcesSilent) {
    sounds->Initialize(stats->MinSpeed(), stats->MaxSpeed());
    for (auto* s : {engine, skid}) {
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->Volume(), 0.f);
    }
}

TEST_F(CarSoundsTest, EngineVolumeFollowsSpeed) {
    sounds->Initialize(stats->MinSpeed(), stats->MaxSpeed());
    const struct {
        float speed, volume;
    } cases[] = {{10.f, 0.f},      {15.f, 0.f},    {20.f, 0.75f * 5.f / 185.f},
                 {107.5f, 0.375f}, {200.f, 0.75f}, {260.f, 0.75f}};
    for (auto c : cases) {
        sounds->OnCarMoved(c.speed);
        EXPECT_NEAR(engine->Volume(), c.volume, 1e-5f) << "speed " << c.speed;
    }
}

TEST_F(CarSoundsTest, SkidVolumeNeedsAngleAndSpeed) {
    sounds->Initialize(stats->MinSpeed(), stats->MaxSpeed());
    const struct {
        float speed, angle, volume;
    } cases[] = {
        {24.9f, 25.f, 0.f}, {25.f, 25.f, 0.9f}, {100.f, 5.f, 0.f}, {100.f, 15.f, 0.45f}, {100.f, 60.f, 0.9f}};
    for (auto c : cases) {
        sounds->OnCarMoved(c.speed);
        sounds->OnCarRotated(c.angle);
        EXPECT_NEAR(skid->Volume(), c.volume, 1e-5f) << "speed " << c.speed << " angle " << c.angle;
    }
}

TEST_F(CarSoundsTest, EqualLimitsGiveSilenceNotNaN) {
    settings->minSoundAngle = settings->maxSoundAngle = 10.f;
    stats->minSpeed = 205.f; // engine range from 200 to 200
    sounds->Initialize(stats->MinSpeed(), stats->MaxSpeed());
    sounds->OnCarMoved(200.f);
    sounds->OnCarRotated(30.f);
    EXPECT_FLOAT_EQ(engine->Volume(), 0.f);
    EXPECT_FLOAT_EQ(skid->Volume(), 0.f);
}

TEST_F(CarSoundsTest, SwitchingOffStopsAndOnRestartsSilent) {
    sounds->Initialize(stats->MinSpeed(), stats->MaxSpeed());
    sounds->OnCarMoved(200.f);
    sounds->ChangeSoundsState(false);
    EXPECT_FALSE(engine->IsPlaying());
    EXPECT_FALSE(skid->IsPlaying());
    sounds->ChangeSoundsState(true);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_FLOAT_EQ(engine->Volume(), 0.f);
}

} // namespace
