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

// Plays successive start screens against one save. Show stores the id of the driven car, builds a
// fresh customization controller over a two-car container, then a screen whose reveal component
// decides whether a banner is due. The reveal keeps the last car it saw under its own save key, so
// the result of a Show call depends on the calls before it in the same test. banner_ and text_
// point into the latest screen.
class NewCarRevealTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container_ = Engine::AssetDatabase::Create<CarCustomizationContainer>("cars");
        for (auto [id, name] : {std::pair{1, "Red Coupe"}, std::pair{2, "Blue Muscle"}}) {
            auto* cell = Engine::AssetDatabase::Create<CarCustomizationCell>(name);
            cell->carID = id;
            cell->analyticsCarName = name;
            container_->cells.push_back(cell);
        }
        channel_ = Engine::AssetDatabase::Create<Channels::OpenCarCustomizationChannelSo>("open car");
    }
    // A start screen showing while the player drives car `current`.
    NewCarReveal* Show(int current) {
        // Stored before the objects are built, so the car is already current when they start.
        SaveManager::Save<int>("CarCustomizationCellId", current);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Cars")->AddComponent<PlayerCarCustomizationController>()->wiring = {
            .carCustomizationContainer = container_, .openCarCustomizationChannel = channel_};
        auto* screen = Engine::GameObject::Create("Start Screen");
        banner_ = Engine::GameObject::Create("Banner", screen->GetTransform());
        text_ = banner_->AddComponent<Engine::UI::Text>();
        auto* reveal = screen->AddComponent<NewCarReveal>();
        reveal->wiring = {.banner = banner_, .text = text_};
        return reveal;
    }

    CarCustomizationContainer* container_ = nullptr;
    Channels::OpenCarCustomizationChannelSo* channel_ = nullptr;
    Engine::GameObject* banner_ = nullptr;
    Engine::UI::Text* text_ = nullptr;
};

TEST_F(NewCarRevealTest, AClaimedCarIsRevealedOnceAndTheStartingCarNever) {
    EXPECT_FALSE(Show(1)->Revealing()); // first launch
    // The first launch reveals nothing but still records car 1 (the fallback of 0 would mean
    // nothing was stored). Without that record the later change from 1 to 2 could not be told from
    // a first launch.
    EXPECT_EQ(SaveManager::Load<int>(NewCarReveal::SaveKey, 0), 1);
    EXPECT_FALSE(Show(1)->Revealing());

    NewCarReveal* reveal = Show(2);
    EXPECT_TRUE(reveal->Revealing());
    EXPECT_EQ(text_->GetText(), "NEW CAR: Blue Muscle");
    // Gives the banner's animation time to finish, so the scale below is its resting value.
    RunFrames(30);
    EXPECT_FLOAT_EQ(banner_->GetTransform()->LocalScale().x, 1.f);
    EXPECT_FALSE(Show(2)->Revealing()); // the next start screen
}

} // namespace
