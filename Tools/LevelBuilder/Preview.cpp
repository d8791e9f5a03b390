// Offscreen pictures of a built level.
#include "Tools/LevelBuilder/Preview.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/RacePathDrawer.h"
#include "Scenes/Locations/LocationScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace LevelBuilder {

// Builds the level into a scene of its own, adds a sun, a camera and the visible race line, steps
// the game briefly and saves one 1280 by 720 picture. The scene and the renderer are global state
// that this call sets up and tears down.
bool WritePreview(const std::filesystem::path& levelFile, const std::filesystem::path& png,
                  PreviewView view) {
    constexpr int width = 1280, height = 720;
    std::string error;
    auto context = Engine::OffscreenContext::Create(error);
    Engine::RenderTarget target;
    // The order counts: the chain stops at the first failure, so the renderer is not started
    // without a context, nor the target created without the renderer.
    if (!context || !Engine::Renderer::Initialize() || !target.Create(width, height, error)) {
        std::fprintf(stderr, "level-builder: no offscreen drawing: %s\n", error.c_str());
        return false;
    }
    Engine::Scene* scene = Engine::SceneManager::CreateScene("Preview");
    Engine::SceneManager::SetActiveScene(scene);
    Scenes::BuildLocationContent(*scene, levelFile.string());
    // The level is looked up through a static accessor, so the content has to be built first.
    auto* level = Tarvio::Levels::Level::Data().Level();
    if (!level || !level->RacePath()) return false;

    auto* sun = Engine::GameObject::Create("Sun", scene);
    sun->GetTransform()->SetRotation(Engine::Quaternion::Euler(50.f, -30.f, 0.f));
    sun->AddComponent<Engine::Light>();
    auto* cameraObject = Engine::GameObject::Create("Main Camera", scene);
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 55.f;

    // The race line drawn over the road, to check that it keeps to the centre.
    Engine::TrackSpline* race = level->RacePath()->GetSpline();
    auto* line = race->GetGameObject()->AddComponent<Engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.6f;
    race->GetGameObject()->AddComponent<Tarvio::Levels::RacePathDrawer>()->Setup(
        race, line, Engine::Color::FromHex(0x30a0ff));
    // Starting both corners at the spline's first point means the box needs no sentinel values.
    Engine::Vector3 min = race->EvaluatePosition(0.0), max = min;
    for (const auto& s : race->Samples()) {
        min = Engine::Vector3::Min(min, s.position);
        max = Engine::Vector3::Max(max, s.position);
    }
    Engine::Transform* eye = cameraObject->GetTransform();
    if (view == PreviewView::Overview) {
        const Engine::Vector3 centre = (min + max) * 0.5f;
        // Height is left out of the span. With a span of 200 the eye sits 210 above the centre and
        // 70 behind it, about 221 away, well within the far plane at 800.
        const float span = std::max(max.x - min.x, max.z - min.z);
        camera->farClipPlane = span * 4.f;
        Engine::RenderSettings::Current().fog = false; // the whole loop, near and far
        eye->SetPosition(centre + Engine::Vector3{0.f, span * 1.05f, -span * 0.35f});
        eye->LookAt(centre);
    } else {
        const auto start = race->Evaluate(0.0);
        // On level ground the eye is 14 behind the start and 6 up, aimed 12 past it, so it looks
        // down by about 13 degrees.
        eye->SetPosition(start.position - start.forward * 14.f + Engine::Vector3{0.f, 6.f, 0.f});
        eye->LookAt(start.position + start.forward * 12.f);
    }
    double realtime = 0.0;
    for (int frame = 0; frame < 3; ++frame) {
        // The clock advances with each step's delta, reaching 0.05 seconds after the third.
        realtime += 1.0 / 60.0;
        Engine::FrameLoop::Step(1.f / 60.f, realtime);
    }
    target.Bind();
    Engine::Renderer::RenderFrame(width, height);
    Engine::Renderer::RenderFrame(width, height);
    // The result is kept rather than returned at once, so the teardown below also runs when saving
    // fails.
    const bool saved = target.SavePng(png.string());
    if (!saved) std::fprintf(stderr, "level-builder: cannot write %s\n", png.string().c_str());
    Engine::SceneManager::Reset();
    Engine::Renderer::Shutdown();
    return saved;
}

} // namespace LevelBuilder
