// The trail the predicted line leaves behind the car is pale and faint like the line itself: on
// the dark road it must not read as a dark streak from the car's middle (the tyres leave the
// dark marks, and only while drifting).
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/TrailRenderer.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using PastTrailTest = Testing::EngineFixture;

TEST_F(PastTrailTest, ThePredictedLinesTrailIsPaleAndFaint) {
    Scenes::RegisterPredictionTemplates();
    Engine::GameObject* display =
        Engine::Templates::Instantiate(Scenes::CarTemplateNames::TrajectoryPrediction);
    ASSERT_NE(display, nullptr);
    auto* trail = display->GetComponentInChildren<Engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(trail->SharedMaterial(), nullptr);
    const Engine::Color c = trail->SharedMaterial()->color;
    EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.8f); // lighter than the road
    EXPECT_LT(c.a, 0.5f);
}

} // namespace
