// The parts dispatch: trails from the drift angle threshold, and the sounds and trails on a
// death and a respawn.
#include "Runtime/Cars/CarParts.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Audio/CarSoundsController.h"
#include "Runtime/Audio/CarSoundsSettingsSo.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/VFX/CarWheelsTrailController.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Runtime/VFX/WheelsController.h"
#include "Tests/Support/EngineFixture.h"

using namespace Engine;
using namespace Tarvio;

namespace {

class CarPartsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        visuals = AssetDatabase::Create<VFX::DriftVisualSettingsSo>("visuals");
        visuals->minDriftDeltaAngle = 10.f;
        soundSettings = AssetDatabase::Create<Runtime::Systems::Audio::CarSoundsSettingsSo>("sounds");
        ConstructionScope scope;
        auto* body = GameObject::Create("Body");
        parts = body->AddComponent<Cars::CarParts>();
        parts->wiring.wheelsController = body->AddComponent<VFX::WheelsController>();
        parts->wiring.wheelsTrailController = body->AddComponent<VFX::CarWheelsTrailController>();
        parts->wiring.carSoundsController =
            body->AddComponent<Runtime::Systems::Audio::CarSoundsController>();
        parts->wiring.carSoundsController->wiring.carSoundsSettings = soundSettings;
        engine = GameObject::Create("Engine", body->GetTransform())->AddComponent<AudioSource>();
        skid = GameObject::Create("Skid", body->GetTransform())->AddComponent<AudioSource>();
        for (AudioSource* source : {engine, skid}) {
            source->SetClip(&loop);
            source->SetLoop(true);
        }
        parts->wiring.carSoundsController->wiring.engineAudioSource = engine;
        parts->wiring.carSoundsController->wiring.skidmarksAudioSource = skid;
        parts->wiring.driftVisualSettings = visuals;
    }
    VFX::DriftVisualSettingsSo* visuals = nullptr;
    Runtime::Systems::Audio::CarSoundsSettingsSo* soundSettings = nullptr;
    Cars::CarParts* parts = nullptr;
    AudioSource* engine = nullptr;
    AudioSource* skid = nullptr;
    Cars::CarStatsSO stats;
    AudioClip loop{"loop", 8000, 1, std::vector<float>(800, 0.f)};
};

TEST_F(CarPartsTest, TrailsFollowTheDriftAngleThreshold) {
    parts->Initialize(&stats);
    for (auto [angle, trails] : {std::pair{9.9f, false}, {10.f, true}, {25.f, true}, {3.f, false}}) {
        parts->UpdatePartsOnCarRotated(angle);
        EXPECT_EQ(parts->wiring.wheelsTrailController->IsActiveTrails(), trails) << angle;
    }
}

TEST_F(CarPartsTest, DeathSilencesAndDetachesAndRespawnRestartsSilent) {
    parts->Initialize(&stats);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_EQ(engine->Volume(), 0.f);
    parts->UpdatePartsOnCarRotated(30.f);
    parts->ChangeCarPartsOnAliveStateChanged(false);
    EXPECT_FALSE(engine->IsPlaying());
    EXPECT_FALSE(skid->IsPlaying());
    EXPECT_FALSE(parts->wiring.wheelsTrailController->IsActiveTrails());

    engine->SetVolume(0.7f);
    parts->ChangeCarPartsOnAliveStateChanged(true);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_TRUE(skid->IsPlaying());
    EXPECT_EQ(engine->Volume(), 0.f);
    EXPECT_EQ(parts->wiring.wheelsTrailController->TrailsOnTheRoadCount(), 0u);
}

// A body may lack any part: a bare one takes every call, and one without wheels or drift settings
// still runs its sounds while its trails, with no threshold to pass, stay off.
TEST_F(CarPartsTest, ABodyWithoutPartsIsHarmless) {
    auto* bare = GameObject::Create("Bare")->AddComponent<Cars::CarParts>();
    bare->Initialize(&stats);
    bare->UpdatePartsOnCarMoved(Vector3::Forward(), 10.f);
    bare->UpdatePartsOnCarRotated(20.f);
    bare->ChangeCarPartsOnAliveStateChanged(false);
    bare->ChangeCarPartsOnAliveStateChanged(true);
    EXPECT_FALSE(engine->IsPlaying()) << "a bare body reaches no other car's parts";

    parts->wiring.wheelsController = nullptr;
    parts->wiring.driftVisualSettings = nullptr;
    parts->Initialize(&stats);
    parts->UpdatePartsOnCarMoved(Vector3::Forward(), 10.f);
    parts->UpdatePartsOnCarRotated(20.f);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_FALSE(parts->wiring.wheelsTrailController->IsActiveTrails());
    EXPECT_EQ(parts->wiring.wheelsTrailController->TrailsOnTheRoadCount(), 0u);
    parts->ChangeCarPartsOnAliveStateChanged(false);
    EXPECT_FALSE(engine->IsPlaying());
    parts->ChangeCarPartsOnAliveStateChanged(true);
    EXPECT_TRUE(engine->IsPlaying());
}

} // namespace
