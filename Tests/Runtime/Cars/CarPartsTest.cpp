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

// Builds one body with wheels, trails, sounds and drift settings, all reached through the CarParts
// component. Tests call only CarParts and look at the parts behind it, so they check that a call
// is passed on and with what effect. Each test calls Initialize first, after any change to the
// wiring.
class CarPartsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        visuals_ = AssetDatabase::Create<VFX::DriftVisualSettingsSo>("visuals");
        // The angle at which trails start; the tests choose their angles around it.
        visuals_->minDriftDeltaAngle = 10.f;
        soundSettings_ = AssetDatabase::Create<Runtime::Systems::Audio::CarSoundsSettingsSo>("sounds");
        // Covers the rest of SetUp, so no component wakes before its wiring is complete.
        ConstructionScope scope;
        auto* body = GameObject::Create("Body");
        parts_ = body->AddComponent<Cars::CarParts>();
        parts_->wiring.wheelsController = body->AddComponent<VFX::WheelsController>();
        parts_->wiring.wheelsTrailController = body->AddComponent<VFX::CarWheelsTrailController>();
        parts_->wiring.carSoundsController =
            body->AddComponent<Runtime::Systems::Audio::CarSoundsController>();
        parts_->wiring.carSoundsController->wiring.carSoundsSettings = soundSettings_;
        // The sources sit on child objects, so the controller reaches them only through its
        // wiring.
        engine_ = GameObject::Create("Engine", body->GetTransform())->AddComponent<AudioSource>();
        skid_ = GameObject::Create("Skid", body->GetTransform())->AddComponent<AudioSource>();
        for (AudioSource* source : {engine_, skid_}) {
            source->SetClip(&loop_);
            // Looping keeps a started source playing until something stops it, so IsPlaying shows
            // what the controller did and not that the clip ran out.
            source->SetLoop(true);
        }
        parts_->wiring.carSoundsController->wiring.engineAudioSource = engine_;
        parts_->wiring.carSoundsController->wiring.skidmarksAudioSource = skid_;
        parts_->wiring.driftVisualSettings = visuals_;
    }
    VFX::DriftVisualSettingsSo* visuals_ = nullptr;
    Runtime::Systems::Audio::CarSoundsSettingsSo* soundSettings_ = nullptr;
    Cars::CarParts* parts_ = nullptr;
    AudioSource* engine_ = nullptr;
    AudioSource* skid_ = nullptr;
    Cars::CarStatsSO stats_;
    // 800 samples at 8000 per second in one channel, 0.1 s of silence. The sources hold its
    // address, so it has to be a member and not a local of SetUp.
    AudioClip loop_{"loop", 8000, 1, std::vector<float>(800, 0.f)};
};

TEST_F(CarPartsTest, TrailsFollowTheDriftAngleThreshold) {
    parts_->Initialize(&stats_);
    // The limit belongs to the trails: 9.9 gives none and exactly 10 does. The last row goes back
    // to 3 to show that trails also switch off again.
    for (auto [angle, trails] : {std::pair{9.9f, false}, {10.f, true}, {25.f, true}, {3.f, false}}) {
        parts_->UpdatePartsOnCarRotated(angle);
        EXPECT_EQ(parts_->wiring.wheelsTrailController->IsActiveTrails(), trails) << angle;
    }
}

TEST_F(CarPartsTest, DeathSilencesAndDetachesAndRespawnRestartsSilent) {
    parts_->Initialize(&stats_);
    EXPECT_TRUE(engine_->IsPlaying());
    EXPECT_EQ(engine_->Volume(), 0.f);
    // 30 is past the threshold of 10, so the trails are on before the death and their absence
    // afterwards is a change.
    parts_->UpdatePartsOnCarRotated(30.f);
    parts_->ChangeCarPartsOnAliveStateChanged(false);
    EXPECT_FALSE(engine_->IsPlaying());
    EXPECT_FALSE(skid_->IsPlaying());
    EXPECT_FALSE(parts_->wiring.wheelsTrailController->IsActiveTrails());

    // Stands for a volume left over from before the death. The 0 below then has to come from the
    // restart.
    engine_->SetVolume(0.7f);
    parts_->ChangeCarPartsOnAliveStateChanged(true);
    EXPECT_TRUE(engine_->IsPlaying());
    EXPECT_TRUE(skid_->IsPlaying());
    EXPECT_EQ(engine_->Volume(), 0.f);
    EXPECT_EQ(parts_->wiring.wheelsTrailController->TrailsOnTheRoadCount(), 0u);
}

// A body may lack any part: a bare one takes every call, and one without wheels or drift settings
// still runs its sounds while its trails, with no threshold to pass, stay off.
TEST_F(CarPartsTest, ABodyWithoutPartsIsHarmless) {
    // Nothing is wired here, so every call below meets null parts.
    auto* bare = GameObject::Create("Bare")->AddComponent<Cars::CarParts>();
    bare->Initialize(&stats_);
    bare->UpdatePartsOnCarMoved(Vector3::Forward(), 10.f);
    bare->UpdatePartsOnCarRotated(20.f);
    bare->ChangeCarPartsOnAliveStateChanged(false);
    bare->ChangeCarPartsOnAliveStateChanged(true);
    // The wired body has not been initialized yet, so its engine could sound only if a call on the
    // bare one had reached it.
    EXPECT_FALSE(engine_->IsPlaying()) << "a bare body reaches no other car's parts";

    // Taken away before Initialize, while the sounds and the trail controller stay wired, so that
    // a missing part is seen not to hold back the others.
    parts_->wiring.wheelsController = nullptr;
    parts_->wiring.driftVisualSettings = nullptr;
    parts_->Initialize(&stats_);
    parts_->UpdatePartsOnCarMoved(Vector3::Forward(), 10.f);
    // This angle would pass the threshold of 10 if the drift settings were still wired.
    parts_->UpdatePartsOnCarRotated(20.f);
    EXPECT_TRUE(engine_->IsPlaying());
    EXPECT_FALSE(parts_->wiring.wheelsTrailController->IsActiveTrails());
    EXPECT_EQ(parts_->wiring.wheelsTrailController->TrailsOnTheRoadCount(), 0u);
    // Death and respawn still have to stop and restart the engine with the wheels missing.
    parts_->ChangeCarPartsOnAliveStateChanged(false);
    EXPECT_FALSE(engine_->IsPlaying());
    parts_->ChangeCarPartsOnAliveStateChanged(true);
    EXPECT_TRUE(engine_->IsPlaying());
}

} // namespace
