// A game pad plays the running game, headless, through SDL's virtual joystick: A taps to start
// and, held, drives the car exactly as the held pointer does, frame for frame; the pre-game
// words name the pad's button once the pad is in use.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Gamepads.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "Runtime/Cars/Car.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"
#include "Tests/Support/VirtualPad.h"

#include <SDL.h>

#include <functional>

namespace {

using Engine::Input;

// The object named `name` in every scene, or under `within` only.
Engine::GameObject* FindObject(const std::string& name, Engine::GameObject* within = nullptr) {
    std::function<Engine::GameObject*(Engine::GameObject*)> search = [&](Engine::GameObject* o) {
        if (o->Name() == name) return o;
        for (int i = 0; i < o->ChildCount(); ++i)
            if (auto* found = search(o->ChildAt(i))) return found;
        return static_cast<Engine::GameObject*>(nullptr);
    };
    if (within) return search(within);
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        for (auto* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto* found = search(root)) return found;
    return nullptr;
}

Tarvio::Cars::Car* FindCar() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        for (auto* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto* car = root->GetComponentInChildren<Tarvio::Cars::Car>()) return car;
    return nullptr;
}

class GamepadPlayTest : public Testing::EngineFixture {
protected:
    void TearDown() override {
        pads_.CloseAll();
        if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_Quit();
        EngineFixture::TearDown();
    }

    void PlugPad() { Testing::PlugVirtualPad(deviceIndex_, joystick_); }

    // One frame with the held state given by the pad's A or by the mouse.
    void Frame(bool usePad, bool held) {
        Input::BeginFrame();
        if (usePad) {
            SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, held ? 1 : 0);
            SDL_JoystickUpdate();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                pads_.Handle(event);
        } else if (held != Input::PointerHeld()) {
            Input::SetPointerPosition({Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f});
            Input::SetPointerDown(held);
        }
        RunFrames(1);
    }

    // Taps to start, then holds and releases; the car's speed each frame of the race.
    std::vector<float> Play(bool usePad) {
        Testing::BootGame();
        for (int i = 0; i < 60; ++i)
            Frame(usePad, false);
        Frame(usePad, true);
        Frame(usePad, false);
        std::vector<float> speeds;
        const struct {
            int frames;
            bool held;
        } phases[] = {{30, false}, {90, true}, {60, false}, {45, true}};
        for (const auto& phase : phases) {
            for (int i = 0; i < phase.frames; ++i) {
                Frame(usePad, phase.held);
                Tarvio::Cars::Car* car = FindCar();
                speeds.push_back(car ? car->GetMovementSpeed() : -1.f);
            }
        }
        return speeds;
    }

    Engine::Gamepads pads_;
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadPlayTest, AHeldDrivesLikeTheHeldPointer) {
    const std::vector<float> byPointer = Play(false);
    Testing::ResetRun(); // a new game
    PlugPad();
    const std::vector<float> byPad = Play(true);
    ASSERT_EQ(byPad.size(), byPointer.size());
    for (size_t i = 0; i < byPad.size(); ++i)
        ASSERT_FLOAT_EQ(byPad[i], byPointer[i]) << "frame " << i << " of the race";
    // Holding made a difference at all: the car ran faster at the end of the hold than before it.
    ASSERT_GE(byPad[0], 0.f) << "no car";
    EXPECT_GT(byPad[119], byPad[29] + 1.f);
}

TEST_F(GamepadPlayTest, ThePreGameWordsNameThePadsButtonOnceItIsUsed) {
    Testing::BootGame();
    PlugPad();
    for (int i = 0; i < 60; ++i)
        Frame(true, false); // the pad arrives, unused
    // The words of the pre-game view (the pause overlay has a hint of its own).
    Engine::GameObject* view = FindObject("Pre-Game View");
    ASSERT_TRUE(view);
    auto text = [view](const char* name) {
        Engine::GameObject* found = FindObject(name, view);
        auto* label = found ? found->GetComponentInChildren<Engine::UI::Text>() : nullptr;
        return label ? label->GetText() : std::string("no ") + name;
    };
    EXPECT_EQ(text("Hint"), "HOLD TO SPEED UP AND DRIFT, RELEASE TO GRIP");
    EXPECT_EQ(text("Tap To Start"), "TAP TO START");
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, 1); // any pad button counts
    Frame(true, false);
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, 0);
    Frame(true, false);
    EXPECT_EQ(text("Hint"), "HOLD A TO SPEED UP AND DRIFT, RELEASE TO GRIP");
    EXPECT_EQ(text("Tap To Start"), "PRESS A TO START");
    Input::SetLastDevice(Engine::InputDevice::Pointer); // the mouse again
    Frame(false, false);
    EXPECT_EQ(text("Tap To Start"), "TAP TO START");
}

} // namespace
