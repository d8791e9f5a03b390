// A player without a pointer, for whole-game tests: key presses through the keyboard backend
// (SDL key events), or a pad through SDL's virtual joystick and the pad backend, one frame at a
// time; what has the focus, and waiting for a state or an object.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Gamepads.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/UI/FocusNavigator.h"
#include "Tests/Game/RaceWatch.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"
#include "Tests/Support/VirtualPad.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace Testing {

class MenuDriver : public EngineFixture {
protected:
    void TearDown() override {
        pads_.CloseAll();
        if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
        SDL_Quit();
        EngineFixture::TearDown();
    }

    void PlugPad() { Testing::PlugVirtualPad(padIndex_, pad_); }

    // One frame, with `feed` handing over this frame's events first.
    void Frame(const std::function<void()>& feed = {}) {
        Engine::Input::BeginFrame();
        if (feed) feed();
        if (pad_) {
            SDL_JoystickUpdate();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                pads_.Handle(event);
        }
        RunFrames(1);
    }

    static void KeyEvent(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_KeyboardEvent e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.keysym.sym = key;
        e.keysym.mod = mod;
        Engine::Keyboard::Handle(e);
    }
    // Pressed for a frame, released the next.
    void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        Frame([&] { KeyEvent(key, true, mod); });
        Frame([&] { KeyEvent(key, false, mod); });
    }
    void Button(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad_, button, 1);
        Frame();
        SDL_JoystickSetVirtualButton(pad_, button, 0);
        Frame();
    }

    // Frames until `done`, at most `maxFrames`; false when it never came. An advertisement that
    // opens meanwhile is closed as the player would, once its close button shows.
    bool Until(const std::function<bool()>& done, int maxFrames, const std::function<void()>& closeAd = {}) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            const auto& open = Engine::Services::AdsMediation::OpenAd();
            if (closeAd && open && open->closeVisible)
                closeAd();
            else
                Frame();
        }
        return done();
    }
    bool UntilState(const std::string& state, int maxFrames, const std::function<void()>& closeAd = {}) {
        return Until([&] { return CurrentStateName() == state; }, maxFrames, closeAd);
    }
    // Frames until `name` can take the focus (a screen's show animation lets presses through only
    // once it is done).
    bool UntilReachable(const std::string& name, int maxFrames = 240) {
        return Until([&] { return Reachable(name); }, maxFrames);
    }

    static std::string Focused() {
        Engine::GameObject* focused = Engine::UI::FocusNavigator::Focused();
        return focused ? focused->Name() : std::string("nothing");
    }
    static std::vector<std::string> ReachableNames() {
        std::vector<std::string> names;
        for (Engine::GameObject* o : Engine::UI::FocusNavigator::Reachable())
            names.push_back(o->Name());
        return names;
    }
    static bool Reachable(const std::string& name) {
        for (const std::string& n : ReachableNames())
            if (n == name) return true;
        return false;
    }

    Engine::Gamepads pads_;
    int padIndex_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

} // namespace Testing
