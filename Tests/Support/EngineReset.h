// Puts the engine's global state back to a clean start: no scenes, components, routines,
// assets, input or log capture. Tests and benchmarks call it between runs.
#pragma once

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/EngineSystems.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/UiSystem.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationHelper.h"

namespace Testing {

inline void ResetEngine() {
    Engine::SceneManager::Reset();
    Engine::SceneManager::ClearRegistrations();
    Engine::RoutineRunner::Reset();
    Engine::Lifecycle::Reset();
    Engine::FrameLoop::Reset();
    Engine::Time::Reset();
    Engine::AssetDatabase::Reset();
    Engine::Input::Reset();
    Engine::Log::Reset();
    Engine::TweenRunner::Reset();
    Engine::AudioSystem::Reset();
    Engine::UI::UiSystem::Reset();
    Engine::Physics::Reset();
    Engine::CameraBrain::ResetAll();
    Tarvio::Levels::SplineMeshGenerationHelper::Reset();
    Tarvio::Collection::PlayerCarCustomizationController::ResetProviders();
    Tarvio::Collection::RewardedAds::Reset();
    InventorySystem::InventoryUtility::RemoveDatabase();
    Engine::InstallSystems();
}

} // namespace Testing
