// A drift car on a test road, built the way the car template builds it: body, race-line
// projector and car on one object, the road follower with its own projector on a child.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"
#include "Tests/Runtime/Cars/TestRoad.h"

namespace Testing {

struct DriftCarWorld {
    Tarvio::Cars::CarStatsSO* stats = nullptr;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leave = nullptr;
    Tarvio::Cars::Channels::SendCarMoveInformationChannel* moves = nullptr;
    SOArchitecture::Channels::FloatChannelSO* progress = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::TrackProjector* projector = nullptr;
    Tarvio::Cars::CarRoadFollower* roadFollower = nullptr;
    Tarvio::Cars::SplineDriftCar* car = nullptr;

    // Channels and stats as named assets; the car is not yet initialised.
    void Build() {
        using namespace Tarvio;
        stats = Engine::AssetDatabase::Create<Cars::CarStatsSO>("test stats");
        // Scaled by the frame time x 100 each frame: about 17 units per second squared at 60 Hz.
        stats->acceleration = 10.f;
        stats->brake = 10.f;
        stats->machineHandling = 2.f;
        leave = Engine::AssetDatabase::Create<GameFlow::Channels::LeaveGameplayChannelSo>("test leave");
        moves = Engine::AssetDatabase::Create<Cars::Channels::SendCarMoveInformationChannel>("test moves");
        progress = Engine::AssetDatabase::Create<SOArchitecture::Channels::FloatChannelSO>("test progress");
        Engine::ConstructionScope scope;
        auto* go = Engine::GameObject::Create("Drift Car");
        body = go->AddComponent<Engine::Rigidbody>();
        body->interpolation = Engine::RigidbodyInterpolation::Interpolate;
        projector = go->AddComponent<Engine::TrackProjector>();
        projector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
        car = go->AddComponent<Cars::SplineDriftCar>();
        auto* followerObject = Engine::GameObject::Create("Road Follower", go->GetTransform());
        auto* roadProjector = followerObject->AddComponent<Engine::TrackProjector>();
        roadProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
        roadProjector->SetProjectTarget(go->GetTransform());
        roadFollower = followerObject->AddComponent<Cars::CarRoadFollower>();
        roadFollower->wiring.roadSplineProjector = roadProjector;
        car->wiring = {.carRoadFollower = roadFollower,
                       .leaveGameplayChannel = leave,
                       .sendSpeedChannel = moves,
                       .sendProgressChannel = progress,
                       .trajectoryPrediction = Race::DriftCarTrajectoryPredictionService::Factory()};
    }

    void Initialize(TestRoad& road) { car->Initialize(stats, nullptr, road.path, road.raceLine); }
};

} // namespace Testing
