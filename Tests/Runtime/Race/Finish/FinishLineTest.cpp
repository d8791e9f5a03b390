// The finish line: crossings count once a fifth of the race is done, the lap counter, the
// confetti after the last lap, the gates on the last laps, and the trigger's tag check.
#include "Engine/Physics/BoxCollider.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Cars/Control/IVehicleInteractable.h"
#include "Runtime/Race/Finish/FinishLineController.h"
#include "Runtime/Race/Finish/FinishVisualController.h"
#include "Runtime/Race/Finish/MiniFinishAnimationController.h"
#include "Runtime/VFX/VFXContainerSo.h"
#include "Tests/Runtime/Race/RaceTestSupport.h"

namespace {

using namespace Tarvio::Race;

// Sends a counting vehicle over a finish line and watches what each accepted crossing causes: the
// vehicle is notified, the lap counter moves on, and confetti appears after the last lap. The
// vehicle is both a component and an interaction target, so it can be passed to the controller
// directly or be found from a collider by the trigger. Race progress arrives on a channel and
// decides whether a crossing counts, so it has to be published first. Every test builds the scene
// for its own lap count and runs one frame before using it.
class CountingVehicle : public Engine::Component, public Tarvio::Cars::IVehicleInteractable {
public:
    void GotInteractionWith(IFinishInteractable*) override { ++crossings; }
    int crossings = 0;
};

class FinishLineTest : public RaceTest::RaceFixture {
protected:
    void Build(int laps) {
        UseLevel(60.f, laps);
        // Empty templates are enough: each effect becomes a plain child object, and the tests
        // count the children of the confetti and gate points.
        Engine::Templates::Register("Test/Confetti", [](Engine::GameObject&) {});
        Engine::Templates::Register("Test/MiniConfetti", [](Engine::GameObject&) {});
        vfx_.Set(Tarvio::VFX::CustomVFXType::FinishConfetti, {"Test/Confetti"});
        vfx_.Set(Tarvio::VFX::CustomVFXType::FinishMiniConfetti, {"Test/MiniConfetti"});
        Engine::ConstructionScope scope;
        auto* root = Engine::GameObject::Create("Finish");
        confettiPoint_ = Engine::GameObject::Create("ConfettiPoint", root->GetTransform())->GetTransform();
        gatePoint_ = Engine::GameObject::Create("GatePoint", root->GetTransform())->GetTransform();
        visual_ = root->AddComponent<FinishVisualController>();
        visual_->wiring.vfxContainer = &vfx_;
        visual_->wiring.finishConfettiPoints = {confettiPoint_};
        visual_->wiring.finishGfxTransform = root->GetTransform();
        gate_ = Engine::GameObject::Create("Gate", root->GetTransform())
                    ->AddComponent<MiniFinishAnimationController>();
        gate_->wiring.animationPoints = {gatePoint_};
        // Lets the gate celebrate one lap before the last as well as on the last.
        gate_->wiring.deltaLoops = 1;
        visual_->wiring.miniFinishAnimationControllers = {gate_};
        finish_ = root->AddComponent<FinishLineController>();
        finish_->wiring.finishVisualController = visual_;
        finish_->wiring.sendProgressChannel = &progress_;
        vehicle_ = Engine::GameObject::Create("Car")->AddComponent<CountingVehicle>();
    }
    // Progress goes first because the controller judges the crossing by the latest value it has
    // received.
    void Cross(float atProgress) {
        progress_.Raise(atProgress);
        finish_->OnNewCarCrossedFinishLine(vehicle_);
    }

    Tarvio::VFX::VFXContainerSo vfx_;
    SOArchitecture::Channels::FloatChannelSO progress_;
    Engine::Transform* confettiPoint_ = nullptr;
    Engine::Transform* gatePoint_ = nullptr;
    FinishVisualController* visual_ = nullptr;
    MiniFinishAnimationController* gate_ = nullptr;
    FinishLineController* finish_ = nullptr;
    CountingVehicle* vehicle_ = nullptr;
};

TEST_F(FinishLineTest, CrossingsCountFromAFifthOfTheRace) {
    Build(3);
    RunFrames(1);
    // Just under a fifth: the vehicle hears nothing and the lap stays at 1. The limit itself, 0.2,
    // counts.
    Cross(0.19f);
    EXPECT_EQ(vehicle_->crossings, 0);
    EXPECT_EQ(finish_->CurrentLoopNumber(), 1);
    Cross(0.2f);
    EXPECT_EQ(vehicle_->crossings, 1);
    EXPECT_EQ(finish_->CurrentLoopNumber(), 2);
}

TEST_F(FinishLineTest, ThreeLapsShowTheCounterThenConfetti) {
    Build(3);
    RunFrames(1);
    EXPECT_EQ(visual_->LoopsText(), "1/3");
    Cross(0.3f);
    EXPECT_EQ(visual_->LoopsText(), "2/3");
    Cross(0.6f);
    EXPECT_EQ(visual_->LoopsText(), "3/3");
    // The second crossing only starts the last lap, so there is nothing to celebrate yet.
    EXPECT_EQ(confettiPoint_->ChildCount(), 0);
    Cross(0.99f);
    // The counter stops at the lap total and never shows 4/3, although the third crossing is still
    // passed to the vehicle.
    EXPECT_EQ(visual_->LoopsText(), "3/3");
    EXPECT_EQ(confettiPoint_->ChildCount(), 1);
    EXPECT_EQ(vehicle_->crossings, 3);
}

TEST_F(FinishLineTest, AGateOneLapAheadCelebratesOnTheLastTwoLaps) {
    Build(3);
    RunFrames(1);
    struct Pass {
        float progress;
        bool crossBefore;
        // Child counts add up across the rows. The second row is past a fifth of the race but
        // still on lap 1 of 3, so progress alone sets nothing off; crossing into lap 2 and then
        // lap 3 adds one effect each.
        int expectedChildren;
    } passes[] = {{0.1f, false, 0}, {0.3f, false, 0}, {0.4f, true, 1}, {0.7f, true, 2}};
    for (auto& p : passes) {
        if (p.crossBefore) Cross(p.progress);
        // Rows without a crossing publish their progress only here.
        progress_.Raise(p.progress);
        gate_->HandleInteractionDetected();
        EXPECT_EQ(gatePoint_->ChildCount(), p.expectedChildren) << p.progress;
    }
}

TEST_F(FinishLineTest, OnlyTaggedCollidersWithAnInteractionCount) {
    Build(1);
    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<FinishLinePhysicsInteraction>();
    trigger->wiring.finishLineController = finish_;
    RunFrames(1);
    // Well past a fifth, so a crossing refused below is refused by the trigger and not for lack of
    // progress.
    progress_.Raise(0.5f);
    auto* untagged = vehicle_->GetGameObject()->AddComponent<Engine::BoxCollider>();
    // The trigger method is called directly, so no physics contact or simulation step is involved.
    trigger->OnTriggerEnter(*untagged);
    EXPECT_EQ(vehicle_->crossings, 0);
    auto* bare = Engine::GameObject::Create("Bare");
    // Right tag, but no vehicle component on the object: the tag alone must not count or fail.
    bare->SetTag("Vehicle Collider");
    trigger->OnTriggerEnter(*bare->AddComponent<Engine::BoxCollider>());
    EXPECT_EQ(vehicle_->crossings, 0);
    // The collider refused earlier now passes, so the tag is read at each contact and not
    // remembered.
    vehicle_->GetGameObject()->SetTag("Vehicle Collider");
    trigger->OnTriggerEnter(*untagged);
    EXPECT_EQ(vehicle_->crossings, 1);
}

} // namespace
