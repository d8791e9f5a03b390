// The predicted-path display the player's controller creates for its car: the line ahead, and
// a short trail behind.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/TrailRenderer.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Scenes/Gameplay/RaceTemplates.h"

namespace Scenes {

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;

void BuildPredictionDisplay(GameObject& root) {
    auto* lineObject = GameObject::Create("Predicted Line", root.GetTransform());
    auto* line = lineObject->AddComponent<Engine::LineRenderer>();
    line->startWidth = 2.0f;
    line->endWidth = 1.1f;
    line->textureMode = Engine::LineTextureMode::Tile;
    line->colorGradient.SetKeys({{Engine::Color::White(), 0.f}, {Engine::Color::White(), 1.f}},
                                {{1.f, 0.f}, {0.55f, 1.f}});
    line->SetSharedMaterial(AssetDatabase::TryLoad<Engine::Material>("Materials/PredictedPath"));
    auto* trailObject = GameObject::Create("Past Trail", root.GetTransform());
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    trail->startWidth = 0.9f;
    trail->endWidth = 0.1f;
    trail->teleportDistance = 8.f; // a respawn breaks it
    // Pale and faint like the line it continues, so it reads as the way come, not a dark streak
    // from the car's middle (the tyres leave the dark marks).
    trail->SetSharedMaterial(AssetDatabase::TryLoad<Engine::Material>("Materials/PastTrail"));
    // A bar across the road where the predicted path leaves it.
    auto* markObject = GameObject::Create("Exit Mark", root.GetTransform());
    auto* mark = markObject->AddComponent<Engine::LineRenderer>();
    mark->startWidth = 0.9f;
    mark->endWidth = 0.9f;
    mark->SetSharedMaterial(AssetDatabase::TryLoad<Engine::Material>("Materials/PredictedPath"));
    markObject->SetActive(false);
    auto* display = root.AddComponent<Tarvio::Race::TrajectoryPredictionController>();
    display->trajectoryLine = line;
    display->trailRenderer = trail;
    display->exitMark = mark;
}

// The first builder registered under a name wins. The builder is taken by value and moved on,
// which avoids a second copy; when the name is taken it is simply dropped.
void RegisterOnce(const char* name, Engine::Templates::Builder builder) {
    if (!Engine::Templates::Exists(name)) Engine::Templates::Register(name, std::move(builder));
}

} // namespace

void RegisterPredictionTemplates() {
    RegisterOnce(CarTemplateNames::TrajectoryPrediction, BuildPredictionDisplay);
}

} // namespace Scenes
