// The spawner: the car built from the three templates on a path of the level, announced with
// that path, rebuilt on a car change, and the warnings without a level or paths.
#include "Runtime/Cars/CarSpawner.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/CarParts.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Control/CarController.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

#include <set>

using namespace Engine;
using namespace Tarvio;

namespace {

// Runs the spawner through real frames and channels, then judges it by what it announces. SetUp
// registers small templates, MakeSpawner wires them into a component, and the next frame builds a
// car on a path of the level held in Level::Data(), so a road has to be in place before that
// frame. Each announcement is appended to announced_, which makes index 0 the first build and
// back() the latest. Templates are shared between tests and are therefore cleared on both sides of
// each one.
class CarSpawnerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clear has to come before the registrations below, or it would remove them again.
        Templates::Clear();
        Scenes::RegisterCarTemplates();
        Templates::Register("Test/Parts", [](GameObject& root) { root.AddComponent<Cars::CarParts>(); });
        Templates::Register("Test/Controller",
                            [](GameObject& root) { root.AddComponent<Cars::EmptyCarController>(); });
        spawnedChannel_ = AssetDatabase::Create<Cars::Channels::CarChannelSO>("spawned");
        carChanged_ = AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("car changed");
        // Each announcement is kept as a copy, so a rebuild adds an entry and leaves the earlier
        // ones in the list.
        spawnedChannel_->Register(Delegate<void(Cars::CarSpawnInformation)>::Bind(
            this, [this](Cars::CarSpawnInformation info) { announced_.push_back(info); }));
    }
    void TearDown() override {
        Templates::Clear();
        EngineFixture::TearDown();
    }
    Cars::CarSpawner* MakeSpawner() {
        // The wiring can only be set once AddComponent has returned the component, so all of it is
        // assigned while this scope is still open.
        ConstructionScope scope;
        auto* spawner = GameObject::Create("Spawner")->AddComponent<Cars::CarSpawner>();
        spawner->wiring.stats = AssetDatabase::Load<Cars::CarStatsSO>(Scenes::CarAssetNames::Stats);
        spawner->wiring.car = {Scenes::CarTemplateNames::DriftCar};
        spawner->wiring.controller = {"Test/Controller"};
        spawner->wiring.defaultCarParts = {"Test/Parts"};
        spawner->wiring.playerCarIdChanged = carChanged_;
        spawner->wiring.playerSpawned = spawnedChannel_;
        return spawner;
    }
    // A second path beside the first one, under the same level.
    Levels::Path* AddPath(Testing::TestRoad& road) {
        Testing::TestRoad other = Testing::BuildStraightRoad(2, 30.f);
        // The path moves under the first level before RefreshPaths runs, so the refresh finds it
        // there; in the other order the level would be left with its old paths.
        other.path->GetTransform()->SetParent(road.level->GetTransform());
        road.level->RefreshPaths();
        Levels::Level::Data().SetLevel(road.level); // the other road's level registered last
        return other.path;
    }
    Cars::Channels::CarChannelSO* spawnedChannel_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* carChanged_ = nullptr;
    std::vector<Cars::CarSpawnInformation> announced_;
};

TEST_F(CarSpawnerTest, BuildsTheConnectedCarOnThePathBeforeTheFirstFrame) {
    Testing::TestRoad road = Testing::BuildStraightRoad(3, 40.f);
    Cars::CarSpawner* spawner = MakeSpawner();
    RunFrames(1);
    // This stops the test on failure, because the lines below index the list.
    ASSERT_EQ(announced_.size(), 1u);
    Cars::Car* car = announced_[0].GetCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car, spawner->SpawnedPlayerCar());
    EXPECT_EQ(announced_[0].CarPath(), road.path); // the road path, not the race line
    // The car hangs directly under the spawner, which is what lets the car change test count cars
    // by counting children.
    EXPECT_EQ(car->GetTransform()->Parent(), spawner->GetTransform());
    EXPECT_NE(car->GetGameObject()->GetComponentInChildren<Cars::CarParts>(), nullptr);
    EXPECT_NE(car->GetGameObject()->GetComponentInChildren<Cars::CarController>(), nullptr);
    // The announcement hands out the base Car, so the cast shows which kind the template built
    // before its follow path is read.
    auto* drift = dynamic_cast<Cars::SplineDriftCar*>(car);
    ASSERT_NE(drift, nullptr);
    EXPECT_TRUE(drift->IsAlive());
    EXPECT_EQ(drift->SplineFollowPath(), road.raceLine);
}

TEST_F(CarSpawnerTest, EachSpawnDrawsAPathAgain) {
    Testing::TestRoad road = Testing::BuildStraightRoad(3, 40.f);
    Levels::Path* second = AddPath(road);
    // The fixed seed makes the draws repeat on each run. If both paths are equally likely, twelve
    // draws miss one of them with a chance of 2 x (1/2)^12, about 1 in 2048.
    Random::InitState(7);
    Cars::CarSpawner* spawner = MakeSpawner();
    RunFrames(1);
    std::set<Levels::Path*> seen;
    for (int i = 0; i < 12; ++i) {
        spawner->SpawnCars();
        // SpawnCars announces before it returns, so back() belongs to this call. The car built in
        // the frame above is not counted.
        seen.insert(announced_.back().CarPath());
    }
    EXPECT_EQ(seen, (std::set<Levels::Path*>{road.path, second}));
}

TEST_F(CarSpawnerTest, ACarChangeLeavesOnlyTheLastCar) {
    Testing::TestRoad road = Testing::BuildStraightRoad(3, 40.f);
    Cars::CarSpawner* spawner = MakeSpawner();
    RunFrames(1);
    // Two changes with no frame between them still give two rebuilds, so the list grows from one
    // entry to three.
    carChanged_->Raise();
    carChanged_->Raise();
    RunFrames(1);
    ASSERT_EQ(announced_.size(), 3u);
    // The first two entries stay in the list but read null, because the rebuilds destroyed their
    // cars.
    EXPECT_EQ(announced_[0].GetCar(), nullptr);
    EXPECT_EQ(announced_[1].GetCar(), nullptr);
    EXPECT_EQ(announced_[2].GetCar(), spawner->SpawnedPlayerCar());
    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 1);
}

TEST_F(CarSpawnerTest, WithoutALevelOrPathsNothingIsSpawned) {
    CaptureLog();
    // Setting null here makes the first case independent of any level registered earlier.
    Tarvio::Levels::Level::Data().SetLevel(nullptr);
    MakeSpawner();
    RunFrames(1);
    EXPECT_TRUE(LogContains("Level not initialized!"));
    // This level has no path under it, which takes the spawner past the first check and on to the
    // second.
    GameObject::Create("Empty Level")->AddComponent<Levels::Level>();
    Cars::CarSpawner* spawner = MakeSpawner();
    RunFrames(1);
    EXPECT_TRUE(LogContains("Not paths in the current level!"));
    EXPECT_TRUE(announced_.empty());
    EXPECT_EQ(spawner->SpawnedPlayerCar(), nullptr);
    spawner->RemovePlayerCar(); // nothing to remove
}

} // namespace

namespace {

TEST_F(CarSpawnerTest, BuildsTheCurrentCarOfTheCarCollection) {
    // It holds the same component as Test/Parts. The built object carries its template's name, and
    // that name is how partsName tells the two cars apart.
    Templates::Register("Test/Other Parts", [](GameObject& root) { root.AddComponent<Cars::CarParts>(); });
    auto* cars = AssetDatabase::Create<Tarvio::Collection::CarCustomizationContainer>("cars");
    for (auto [id, parts] : {std::pair{1, "Test/Parts"}, std::pair{2, "Test/Other Parts"}}) {
        auto* cell =
            AssetDatabase::Create<Tarvio::Collection::CarCustomizationCell>("car " + std::to_string(id));
        cell->carID = id;
        cell->carPartsPrefab = {parts};
        cars->cells.push_back(cell);
    }
    auto* reports =
        AssetDatabase::Create<Tarvio::Collection::Channels::OpenCarCustomizationChannelSo>("reports");
    {
        // The braces close this scope before the road and the spawner are made, so the collection
        // is wired by the time the first car is built.
        ConstructionScope scope;
        GameObject::Create("Cars")
            ->AddComponent<Tarvio::Collection::PlayerCarCustomizationController>()
            ->wiring = {.carCustomizationContainer = cars, .openCarCustomizationChannel = reports};
    }
    Testing::TestRoad road = Testing::BuildStraightRoad(3, 40.f);
    MakeSpawner();
    RunFrames(1);
    ASSERT_EQ(announced_.size(), 1u);
    auto partsName = [](Cars::Car* car) {
        return car->GetGameObject()->GetComponentInChildren<Cars::CarParts>()->GetGameObject()->Name();
    };
    EXPECT_EQ(partsName(announced_[0].GetCar()), "Test/Parts");
    // The 0 is not a position in cells: after this report the build uses the cell with carID 2.
    reports->Raise({0, true, true}); // the second car claimed
    // The claim alone rebuilds nothing; the spawner waits for this signal and builds inside Raise,
    // since no frame runs before the checks.
    carChanged_->Raise();
    ASSERT_EQ(announced_.size(), 2u);
    EXPECT_EQ(partsName(announced_[1].GetCar()), "Test/Other Parts");
}

} // namespace
