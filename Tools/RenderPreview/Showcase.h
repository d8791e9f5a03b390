// A small race scene made of the game's models, for looking at the renderer and timing it: a road
// with a right-hand bend, the start arch and a gate, scenery on both sides, and a car drifting
// through the bend with its blob shadow, wheel trails, tyre smoke and predicted path line.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"

#include <string>

namespace RenderPreview {

class Showcase {
public:
    // Builds the scene in the active scene with `car` (a car model's name); `props` scenery
    // objects are scattered.
    Showcase(int props, const std::string& car);
    // Moves the car `t` seconds along its run and places the camera behind it.
    void Place(float t);
    int ObjectCount() const { return objects_; }

private:
    void AddRoad();
    void AddScenery(int props);
    void AddCar(const std::string& car);
    void AddPathAndCamera();

    Engine::GameObject* car_ = nullptr;
    Engine::Camera* camera_ = nullptr;
    Engine::LineRenderer* path_ = nullptr;
    int objects_ = 0;
};

} // namespace RenderPreview
