// Cars to earn, end to end and headless: twelve levels in which the autopilot resolves full bars
// with Get and Lose it in turn (advertisements from the local mediation stand-in), the claimed
// car is the body spawned from the next race on, and a restart keeps the car driven, the car
// being earned, its points, the coins and the bought paint.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/MeshRenderer.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/CarSpawner.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Shop/CarPaint.h"
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using namespace Tarvio::Collection;
using Tarvio::Race::RaceAutopilot;
using Tarvio::Race::RaceRecord;

template <class T> T* FindInScenes() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        if (Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i))
            for (auto* root : scene->GetRootGameObjects())
                if (auto* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

class CarCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("tarvio-car-collection-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(CarCollectionTest, TwelveLevelsEarnCarsByGetAndLoseItAndARestartKeepsEverything) {
    std::map<std::string, std::string> bodyOf; // analytics name -> parts template
    CarCustomizationInformation before(0, 0, 0);
    PaintJobItemSO* paint = nullptr;
    {
        Testing::HeadlessGame game(1, RaceAutopilot::Style::Play, {.dataDir = dir_, .logSink = {}});
        ASSERT_TRUE(game.PlayRaces(12, 12 * 200.f)) << game.records.size() << " races";
        for (auto* cell : Engine::AssetDatabase::Load<CarCustomizationContainer>("Collection/Cars/Cars")
                              ->carCustomizationCells())
            bodyOf[cell->AnalyticsCarName()] = cell->CarPartsPrefab().name;

        int claimed = 0, givenUp = 0;
        for (size_t i = 0; i < game.records.size(); ++i) {
            const RaceRecord& r = game.records[i];
            SCOPED_TRACE(r.Describe());
            EXPECT_EQ(r.carBody, bodyOf[r.car]); // the body raced is the car driven
            if (i + 1 == game.records.size() || r.unlockPoints < r.unlockCost) continue;
            const RaceRecord& next = game.records[i + 1];
            if (next.car != r.car)
                ++claimed;
            else
                ++givenUp;
            EXPECT_NE(next.unlockCost, r.unlockCost); // the bar moved on to another car
        }
        EXPECT_GE(claimed, 1);
        EXPECT_GE(givenUp, 1);
        EXPECT_GE(claimed + givenUp, 2);
        EXPECT_NE(game.records.back().car, game.records.front().car);

        // Coins and a bought paint job, worn from the shop's selection.
        auto* inventory =
            Engine::AssetDatabase::Load<InventorySystem::InventorySO>("Collection/PlayerInventory");
        paint = Engine::AssetDatabase::Load<PaintJobItemSO>("Collection/Items/Paint_OceanBlue");
        inventory->Add(Engine::AssetDatabase::Load<InventorySystem::ItemSO>("Collection/Items/Coin"), 700);
        inventory->Add(paint, 1);
        Engine::AssetDatabase::Load<Channels::ItemChannelSO>("Collection/Channels/ItemSelected")
            ->Raise(paint);
        before = PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    }

    Testing::HeadlessGame restarted(0, RaceAutopilot::Style::Play, {.dataDir = dir_, .logSink = {}});
    ASSERT_TRUE(restarted.PlayOneRace(300.f));
    const CarCustomizationInformation after =
        PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    EXPECT_EQ(after.CurrentCarId(), before.CurrentCarId());
    EXPECT_EQ(after.OpeningCarId(), before.OpeningCarId());
    // The race just played is reported only when its screen is left.
    EXPECT_EQ(after.OpeningCarDriftPoints(), before.OpeningCarDriftPoints());
    auto* inventory = Engine::AssetDatabase::Load<InventorySystem::InventorySO>("Collection/PlayerInventory");
    EXPECT_EQ(
        inventory->GetAmount(Engine::AssetDatabase::Load<InventorySystem::ItemSO>("Collection/Items/Coin")),
        700);
    paint = Engine::AssetDatabase::Load<PaintJobItemSO>("Collection/Items/Paint_OceanBlue");
    EXPECT_TRUE(inventory->Contains(paint, 1));
    ASSERT_TRUE(CarPaint::Worn(inventory).has_value());
    EXPECT_EQ(*CarPaint::Worn(inventory), paint->color);
    EXPECT_EQ(restarted.record->carBody, bodyOf[restarted.record->car]);

    // The raced body wears the paint.
    auto* spawner = FindInScenes<Tarvio::Cars::CarSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->SpawnedPlayerCar(), nullptr);
    const auto* cell = PlayerCarCustomizationController::GetCustomizationCellById(after.CurrentCarId());
    bool painted = false;
    for (auto* renderer :
         spawner->SpawnedPlayerCar()->GetGameObject()->GetComponentsInChildren<Engine::MeshRenderer>())
        painted |= renderer->GetMesh() == CarPaint::PaintedModel(cell->model, paint->color);
    EXPECT_TRUE(painted);
}

} // namespace
