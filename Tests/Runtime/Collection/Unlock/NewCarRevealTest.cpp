// The start screen reveals a claimed car once: not the starting car on a first launch, not the
// same car twice, and the car that changed since the last start screen with its name.
#include "Runtime/Collection/Unlock/NewCarReveal.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/Text.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using namespace Tarvio::Collection;
using Corvex::Scripts::Systems::SaveManager;

class NewCarRevealTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container = Engine::AssetDatabase::Create<CarCustomizationContainer>("cars");
        for (auto [id, name] : {std::pair{1, "Red Coupe"}, std::pair{2, "Blue Muscle"}}) {
            auto* cell = Engine::AssetDatabase::Create<CarCustomizationCell>(name);
            cell->carID = id;
            cell->analyticsCarName = name;
            container->cells.push_back(cell);
        }
        channel = Engine::AssetDatabase::Create<Channels::OpenCarCustomizationChannelSo>("open car");
    }
    // A start screen showing while the player drives car `current`.
    NewCarReveal* Show(int current) {
        SaveManager::Save<int>("CarCustomizationCellId", current);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Cars")->AddComponent<PlayerCarCustomizationController>()->wiring = {
            .carCustomizationContainer = container, .openCarCustomizationChannel = channel};
        auto* screen = Engine::GameObject::Create("Start Screen");
        banner = Engine::GameObject::Create("Banner", screen->GetTransform());
        text = banner->AddComponent<Engine::UI::Text>();
        auto* reveal = screen->AddComponent<NewCarReveal>();
        reveal->wiring = {.banner = banner, .text = text};
        return reveal;
    }

    CarCustomizationContainer* container = nullptr;
    Channels::OpenCarCustomizationChannelSo* channel = nullptr;
    Engine::GameObject* banner = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(NewCarRevealTest, AClaimedCarIsRevealedOnceAndTheStartingCarNever) {
    EXPECT_FALSE(Show(1)->Revealing()); // first launch
    EXPECT_EQ(SaveManager::Load<int>(NewCarReveal::SaveKey, 0), 1);
    EXPECT_FALSE(Show(1)->Revealing());

    NewCarReveal* reveal = Show(2);
    EXPECT_TRUE(reveal->Revealing());
    EXPECT_EQ(text->GetText(), "NEW CAR: Blue Muscle");
    RunFrames(30);
    EXPECT_FLOAT_EQ(banner->GetTransform()->LocalScale().x, 1.f);
    EXPECT_FALSE(Show(2)->Revealing()); // the next start screen
}

} // namespace
