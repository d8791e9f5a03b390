// The player's drift provider and the floating label's own rules.
#include "Engine/Core/GameObject.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvio::Race;

// Covers the two ends of the drift feedback chain without the scoring between them: the provider
// that passes angle reports to its observers, and the label that shows points and fades. The
// provider tests need no engine and record calls in a shared log, whose order is part of the
// check. The label tests step the engine by 0.02 s a frame and watch the alpha and the completion
// callback.
struct Observer {
    std::vector<std::string>* log;
    std::string name;
    void Hear(DriftInformation info) {
        log->push_back(name + ":" + std::to_string(int(info.DriftDeltaAngle())));
    }
};

TEST(PlayerCarDriftProvider, CallsObserversInOrderAndRemovesTheLastRegistration) {
    std::vector<std::string> log;
    Observer a{&log, "a"}, b{&log, "b"};
    PlayerCarDriftProvider provider(nullptr);
    provider.RaiseDriftAngleInformationSending(DriftInformation(1, {}, {})); // nobody: nothing
    provider.RegisterCarDriftObserver({&a, &Observer::Hear});
    provider.RegisterCarDriftObserver({&b, &Observer::Hear});
    // The same observer twice, giving a, b, a. Removing the last registration leaves a, b;
    // removing the first would log b before a.
    provider.RegisterCarDriftObserver({&a, &Observer::Hear});
    // A newly built delegate matches the registered one because it names the same object and
    // method.
    provider.UnregisterCarDriftObserver({&a, &Observer::Hear});
    provider.RaiseDriftAngleInformationSending(DriftInformation(30, {}, {}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:30", "b:30"}));
}

TEST(DriftPointsLabel, PointsStringTruncates) {
    // Rounding would give 13.
    EXPECT_EQ(DriftPointsAnimationController::GetPointsString(12.9f), "+ 12");
    EXPECT_EQ(DriftPointsAnimationController::GetPointsString(12345.f), "+ 12345");
}

class DriftLabelTest : public Testing::EngineFixture {};

TEST_F(DriftLabelTest, FadesOnChangesOnlyAndCallsBackWhenDone) {
    DriftPointsSettingsSo settings;
    settings.bonusLossTime = 1.f;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<DriftPointsAnimationController>();
    label->InitializeController(&settings);
    EXPECT_FLOAT_EQ(label->TextColor().a, 0.f);

    int done = 0;
    // The callback must not run either: had it done so, the count would already be 1 at the check
    // made during the later fade out.
    label->HandleChangedActivationState(false, [&] { ++done; }); // already hidden: nothing
    label->HandleChangedActivationState(true, nullptr);
    RunFrames(50, 0.02f); // 1 s > 0.75 s fade in
    EXPECT_FLOAT_EQ(label->TextColor().a, 1.f);

    label->HandleChangedActivationState(false, [&] { ++done; });
    // 45 frames are 0.9 s, just short of the 1 s set in bonusLossTime; the next ten pass it at 1.1
    // s.
    RunFrames(45, 0.02f);
    EXPECT_EQ(done, 0);
    RunFrames(10, 0.02f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(label->TextColor().a, 0.f);
}

TEST_F(DriftLabelTest, AFadeInInterruptsAFadeOutWithoutItsCallback) {
    DriftPointsSettingsSo settings;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<DriftPointsAnimationController>();
    label->InitializeController(&settings);
    int done = 0;
    label->HandleChangedActivationState(true, nullptr);
    RunFrames(50, 0.02f);
    label->HandleChangedActivationState(false, [&] { ++done; });
    // Half a second in, so the fade out is still under way when the label is shown again.
    RunFrames(25, 0.02f);
    label->HandleChangedActivationState(true, nullptr);
    // Two seconds are enough for the old fade out to have ended had it kept running, so a count of
    // zero means its callback was dropped and not just delayed.
    RunFrames(100, 0.02f);
    EXPECT_EQ(done, 0);
}

TEST_F(DriftLabelTest, ResetJumpsToThePositionAndValue) {
    DriftPointsSettingsSo settings;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<DriftPointsAnimationController>();
    label->InitializeController(&settings);
    // No frame runs before the checks, so text and position must change within the call itself.
    label->ResetDriftPoints({1, 2, 3}, 0.f);
    EXPECT_EQ(label->Text(), "+ 0");
    EXPECT_FLOAT_EQ(label->GetTransform()->Position().z, 3.f);
}

} // namespace
