// The whole game driven without a pointer: a keyboard alone and a pad alone (SDL's virtual
// joystick) go from the pre-game screen through a race, its result, the garage (buying a paint),
// back, and the settings screen to the hold key. A held key or pad button holds the screen for
// the race but never presses what lies under the mouse.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/HoldKey.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/UI/Buttons/SettingsPanel.h"
#include "Runtime/UI/Screens/SettingsScreen.h"
#include "Tests/Game/MenuDriver.h"
#include "Tests/Support/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using Engine::Input;

constexpr int Seconds = 60; // frames

class MenuDrivingTest : public Testing::MenuDriver {
protected:
    // The ways of one device: its moves, press, back and hold.
    struct Device {
        std::function<void(Engine::MenuMove)> move;
        std::function<void()> press;
        std::function<void()> back;
        std::function<void(bool)> hold;
    };

    Device Keyboard() {
        return {.move =
                    [this](Engine::MenuMove m) {
                        Key(m == Engine::MenuMove::Up      ? SDLK_UP
                            : m == Engine::MenuMove::Down  ? SDLK_DOWN
                            : m == Engine::MenuMove::Left  ? SDLK_LEFT
                            : m == Engine::MenuMove::Right ? SDLK_RIGHT
                                                           : SDLK_TAB,
                            m == Engine::MenuMove::Previous ? KMOD_LSHIFT : KMOD_NONE);
                    },
                .press = [this] { Key(SDLK_RETURN); },
                .back = [this] { Key(SDLK_ESCAPE); },
                .hold = [this](bool down) { Frame([down] { KeyEvent(SDLK_UP, down); }); }};
    }

    Device Pad() {
        return {.move =
                    [this](Engine::MenuMove m) {
                        Button(m == Engine::MenuMove::Up     ? SDL_CONTROLLER_BUTTON_DPAD_UP
                               : m == Engine::MenuMove::Down ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                               : m == Engine::MenuMove::Left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                                             : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                    },
                .press = [this] { Button(SDL_CONTROLLER_BUTTON_A); },
                .back = [this] { Button(SDL_CONTROLLER_BUTTON_B); },
                .hold =
                    [this](bool down) {
                        SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
                        Frame();
                    }};
    }

    // Moves `move` until `name` has the focus; false after `most` moves.
    bool MoveTo(const Device& device, Engine::MenuMove move, const std::string& name, int most = 8) {
        for (int i = 0; i < most && Focused() != name; ++i)
            device.move(move);
        return Focused() == name;
    }

    // Pre-game, a race lost by holding all the way, its result, the garage with a paint bought,
    // back, and the settings screen up to the hold key's button, waiting for a key.
    void PlayThrough(const Device& device) {
        Testing::BootGame();
        ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));
        auto* coin = Engine::AssetDatabase::Load<InventorySystem::ItemSO>("Collection/Items/Coin");
        auto* inventory =
            Engine::AssetDatabase::Load<InventorySystem::InventorySO>("Collection/PlayerInventory");
        ASSERT_TRUE(coin && inventory);
        inventory->Add(coin, 100000);
        ASSERT_TRUE(UntilReachable("Start Control"));
        // A press with nothing focused presses the screen's first choice: the start.
        device.press();
        ASSERT_TRUE(UntilState("Gameplay", Seconds));
        device.hold(true);
        ASSERT_TRUE(UntilState("GameOver", 120 * Seconds)) << "held all the way, the car leaves the road";
        device.hold(false);

        ASSERT_TRUE(UntilReachable("Retry Control", 10 * Seconds));
        EXPECT_EQ(Focused(), "Retry Control");
        device.press();
        ASSERT_TRUE(UntilState("PreGame", 20 * Seconds, device.press))
            << "an advertisement closes by the press";

        ASSERT_TRUE(UntilReachable("Garage"));
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Down, "Garage"));
        device.press();
        ASSERT_TRUE(UntilState("Garage", 10 * Seconds));
        ASSERT_TRUE(UntilReachable("Next Paint"));
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Right, "Next Paint"));
        device.press(); // a paint not owned yet
        ASSERT_TRUE(UntilReachable("Buy"));
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Down, "Buy"));
        const int64_t coins = inventory->GetAmount(coin);
        device.press();
        Frame();
        EXPECT_LT(inventory->GetAmount(coin), coins) << "bought";
        Engine::GameObject* owned = Testing::FindObject("Owned");
        ASSERT_TRUE(owned);
        EXPECT_TRUE(owned->ActiveInHierarchy());
        device.back();
        ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));

        ASSERT_TRUE(UntilReachable("Start Control"));
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Up, "Settings Button"));
        device.press();
        ASSERT_TRUE(UntilReachable("More Settings"));
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Down, "More Settings"));
        device.press();
        ASSERT_TRUE(UntilReachable("Music Volume"));
        EXPECT_EQ(Focused(), "Music Volume") << "the screen starts on its first control";
        // The volume steps down with left, by a tenth, and is saved.
        device.move(Engine::MenuMove::Left);
        EXPECT_FLOAT_EQ(Engine::SaveStore::Main().GetFloat("MusicVolume", -1.f), 0.9f);
        ASSERT_TRUE(MoveTo(device, Engine::MenuMove::Down, "Hold Key"));
        device.press();
        EXPECT_EQ(HoldKeyText(), "PRESS A KEY");
    }

    static std::string HoldKeyText() {
        Engine::GameObject* button = Testing::FindObject("Hold Key");
        auto* text = button ? button->GetComponentInChildren<Engine::UI::Text>() : nullptr;
        return text ? text->GetText() : std::string("no hold key button");
    }
};

TEST_F(MenuDrivingTest, AKeyboardAloneGoesFromTheStartToANewHoldKey) {
    PlayThrough(Keyboard());
    if (HasFatalFailure()) return;
    Key(SDLK_j);
    EXPECT_EQ(HoldKeyText(), "J");
    EXPECT_EQ(Engine::SaveStore::Main().GetString("HoldKey", ""), "J");
    // J holds now, and Up no longer does (it still moves through menus).
    Frame([] { KeyEvent(SDLK_j, true); });
    EXPECT_TRUE(Input::PointerHeld());
    Frame([] { KeyEvent(SDLK_j, false); });
    Frame([] { KeyEvent(SDLK_UP, true); });
    EXPECT_FALSE(Input::PointerHeld());
    Frame([] { KeyEvent(SDLK_UP, false); });
    // Escape leaves the settings screen.
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Testing::FindObject("Settings Screen")->ActiveInHierarchy());
}

TEST_F(MenuDrivingTest, APadAloneGoesFromTheStartToTheHoldKey) {
    PlugPad();
    PlayThrough(Pad());
    if (HasFatalFailure()) return;
    // A pad has no key to give: B leaves the choice as it was, and again the screen.
    Button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(HoldKeyText(), "UP / W");
    Button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Testing::FindObject("Settings Screen")->ActiveInHierarchy());
}

TEST_F(MenuDrivingTest, AHeldUpWithThePointerOnTheGearDrivesAndOpensNothing) {
    Testing::BootGame();
    ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));
    ASSERT_TRUE(UntilReachable("Start Control"));
    Engine::GameObject* gear = Testing::FindObject("Settings Button");
    auto* panel = Testing::FindInScenes<Tarvio::UI::Buttons::SettingsPanel>();
    ASSERT_TRUE(gear && panel);
    Input::SetPointerPosition(gear->GetComponent<Engine::UI::RectTransform>()->ScreenBounds().Center());
    Frame([] { KeyEvent(SDLK_UP, true); });
    for (int i = 0; i < Seconds; ++i)
        Frame();
    Frame([] { KeyEvent(SDLK_UP, false); });
    EXPECT_FALSE(panel->IsOpened()) << "the key held nothing under the pointer";
    EXPECT_EQ(Testing::CurrentStateName(), "PreGame");

    // The first key showed the focus where the screen starts; up, it goes to the gear, and
    // Space presses the gear, in a menu.
    EXPECT_EQ(Focused(), "Start Control");
    Key(SDLK_UP);
    EXPECT_EQ(Focused(), "Settings Button");
    Key(SDLK_SPACE);
    EXPECT_TRUE(panel->IsOpened());
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(panel->IsOpened());
    ASSERT_TRUE(MoveTo(Keyboard(), Engine::MenuMove::Down, "Start Control"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilState("Gameplay", Seconds));
    auto* car = Testing::FindInScenes<Tarvio::Cars::Car>();
    ASSERT_TRUE(car);
    for (int i = 0; i < Seconds / 2; ++i)
        Frame();
    const float before = car->GetMovementSpeed();
    Frame([] { KeyEvent(SDLK_UP, true); });
    for (int i = 0; i < Seconds; ++i)
        Frame();
    EXPECT_GT(car->GetMovementSpeed(), before + 1.f) << "held, the car sped up";
    Frame([] { KeyEvent(SDLK_UP, false); });
    EXPECT_EQ(Testing::CurrentStateName(), "Gameplay");
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(MenuDrivingTest, SpaceRespawnsInTheRaceAndOnlyResumesItsPause) {
    Testing::BootGame();
    ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));
    ASSERT_TRUE(UntilReachable("Start Control"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilState("Gameplay", Seconds));
    auto* car = Testing::FindInScenes<Tarvio::Cars::Car>();
    ASSERT_TRUE(car);
    Frame([] { KeyEvent(SDLK_UP, true); });
    for (int i = 0; i < 2 * Seconds; ++i)
        Frame();
    Frame([] { KeyEvent(SDLK_UP, false); });
    // The distance a frame can carry the car, and how far a respawn puts it back.
    const auto far = [](Engine::Vector3 a, Engine::Vector3 b) { return (a - b).Magnitude() > 3.f; };
    Key(SDLK_ESCAPE);
    const Engine::Vector3 paused = car->GetTransform()->Position();
    Key(SDLK_SPACE);
    EXPECT_FALSE(Testing::FindObject("Pause Overlay")->ActiveInHierarchy()) << "resumed";
    EXPECT_FALSE(far(car->GetTransform()->Position(), paused)) << "and not put back";
    const Engine::Vector3 running = car->GetTransform()->Position();
    Key(SDLK_SPACE);
    EXPECT_TRUE(far(car->GetTransform()->Position(), running)) << "in the running race Space respawns";
}

TEST_F(MenuDrivingTest, GettingTheFocusBackLeavesThePausedRaceStill) {
    Testing::BootGame();
    ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));
    ASSERT_TRUE(UntilReachable("Start Control"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilState("Gameplay", Seconds));
    for (int i = 0; i < Seconds; ++i)
        Frame();
    auto* car = Testing::FindInScenes<Tarvio::Cars::Car>();
    ASSERT_TRUE(car);
    Engine::Application::FocusChanged.Invoke(false);
    Frame();
    const Engine::Vector3 paused = car->GetTransform()->Position();
    Engine::Application::FocusChanged.Invoke(true);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        const Engine::Vector3 now = car->GetTransform()->Position();
        EXPECT_EQ(now.x, paused.x) << "frame " << frame << " after the focus came back";
        EXPECT_EQ(now.z, paused.z) << "frame " << frame << " after the focus came back";
    }
    EXPECT_TRUE(Testing::FindObject("Pause Overlay")->ActiveInHierarchy());
    Key(SDLK_RETURN); // the resume button has the focus
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NE(car->GetTransform()->Position().z, paused.z) << "resumed, the race runs";
}

} // namespace
