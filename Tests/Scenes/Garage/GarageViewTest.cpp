// The garage in the running game, headless: its two panels never overlap, side by side on a wide
// screen and stacked on a square or tall one; the car shows as the player drives it, with its
// name, and a paint paged to but not owned is tagged as a preview.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/UI/Garage/GarageComponents.h"
#include "Scenes/SceneList.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using SOArchitecture::StateMachine::StateMachineRunner;

// Boots the whole game, taps its way from the start screen into the garage, then checks what that
// scene really lays out and shows. Open does the walk and has to come first in a test, since the
// lookups by name search the loaded garage scene. Find gives the objects, and Bounds and Centre
// turn them into screen rectangles and tap points. Screen size and loaded scenes are reached
// through static calls, so Open starts afresh for each shape and TearDown puts the size back.
class GarageViewTest : public Testing::EngineFixture {
protected:
    void Open(int width, int height) {
        Testing::ResetRun(); // a new game at each shape
        Engine::Screen::SetSize(width, height);
        Scenes::RegisterAll({});
        Corvex::Scripts::Systems::CorvexCore::Initialize({});
        Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
        // The load is asynchronous, so frames have to run before the button looked up next exists.
        RunFrames(60);
        Engine::GameObject* button = Find("Garage", "UI");
        ASSERT_NE(button, nullptr);
        TapAt(Centre(button), 90);
        // Checks that the tap really opened the garage, as the lookups that follow depend on its
        // scene.
        ASSERT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/Garage");
    }
    void TearDown() override {
        Engine::Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }
    // The first object named `name` in scene `sceneName`.
    static Engine::GameObject* Find(const std::string& name, const std::string& sceneName = "Garage") {
        // Depth first, a parent before its children, with no test for being active, so hidden
        // objects such as the preview tag are found too.
        std::function<Engine::GameObject*(Engine::GameObject*)> search = [&](Engine::GameObject* o) {
            if (o->Name() == name) return o;
            for (int i = 0; i < o->ChildCount(); ++i)
                if (auto* found = search(o->ChildAt(i))) return found;
            // The cast keeps the lambda's deduced return type the same in every return; a bare
            // nullptr would deduce another type and not compile.
            return static_cast<Engine::GameObject*>(nullptr);
        };
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(sceneName);
        if (!scene) return nullptr;
        for (auto* root : scene->GetRootGameObjects())
            if (auto* found = search(root)) return found;
        return nullptr;
    }
    static Engine::UI::Rect Bounds(const std::string& name) {
        return Find(name)->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
    }
    static Engine::Vector2 Centre(Engine::GameObject* object) {
        const Engine::UI::Rect r = object->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    static bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
        // The comparisons are strict, so panels that only touch do not overlap: with one ending at
        // x 100 and the other starting there, 100 < 100 is false.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(GarageViewTest, ThePaintShopAndTheNextCarPanelNeverOverlap) {
    struct Case {
        int width, height;
        bool sideBySide;
    };
    for (Case c : {Case{1280, 720, true}, Case{720, 720, false}, Case{540, 960, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Open(c.width, c.height);
        const auto shop = Bounds("Paint Shop"), progress = Bounds("Unlock Progress");
        EXPECT_FALSE(Overlap(shop, progress));
        // Side by side means the two height ranges meet: y 100 to 500 and 300 to 600 give 500 >
        // 300 and 600 > 100, so true. Stacked panels share no height.
        EXPECT_EQ(c.sideBySide, shop.y + shop.height > progress.y && progress.y + progress.height > shop.y);
        for (const auto& r : {shop, progress}) {
            EXPECT_GE(r.x, 0.f);
            EXPECT_LE(r.x + r.width, static_cast<float>(c.width));
        }
    }
}

TEST_F(GarageViewTest, TheCarShowsAsDrivenWithItsNameAndATriedOnPaintIsAPreview) {
    Open(1280, 720);
    auto* preview = Find("Car")->GetComponent<Tarvio::Collection::GaragePreview>();
    ASSERT_NE(preview, nullptr);
    // A new player's car in its own colours, although the shop opens on a paint not bought.
    EXPECT_EQ(preview->Body()->GetMesh(), Engine::Models::GetMesh(preview->Model()));
    EXPECT_EQ(Find("Car Name")->GetComponent<Engine::UI::Text>()->GetText(), "Red Coupe");
    EXPECT_FALSE(Find("Preview Tag")->ActiveSelf());

    TapAt(Centre(Find("Next Paint")), 10);
    // The tried paint shows another mesh than the model's own, while the name stays that of the
    // car.
    EXPECT_NE(preview->Body()->GetMesh(), Engine::Models::GetMesh(preview->Model()));
    EXPECT_TRUE(Find("Preview Tag")->ActiveSelf());
    EXPECT_EQ(Find("Car Name")->GetComponent<Engine::UI::Text>()->GetText(), "Red Coupe");
}

} // namespace
