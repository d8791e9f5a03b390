// The settings screen over everything: the music and effects volumes (sliders), the keyboard's
// hold key (press the button, then the key), the credits and licences, and resetting the
// player's progress after a confirmation. Escape (the pad's B) goes back a page, then closes.
// Opened from the settings panel's "more" button.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/Buttons/Button.h"
#include "Runtime/UI/Buttons/SettingsButton.h"

#include <functional>

namespace Tarvio::UI {

class SettingsScreen : public Engine::Component {
public:
    enum class Page { Closed, Main, ConfirmReset, Credits };

    struct Wiring {
        Engine::GameObject* mainPage = nullptr;
        Engine::GameObject* confirmPage = nullptr;
        Engine::GameObject* creditsPage = nullptr;
        Engine::UI::Slider* music = nullptr;
        Engine::UI::Slider* effects = nullptr;
        Buttons::Button* holdKey = nullptr;
        Engine::UI::Text* holdKeyText = nullptr;
        Buttons::Button* credits = nullptr;
        Buttons::Button* reset = nullptr;
        Buttons::Button* close = nullptr;
        Buttons::Button* confirmReset = nullptr;
        Buttons::Button* keepProgress = nullptr;
        Buttons::Button* creditsBack = nullptr;
        // Wipes the progress and starts the game again (the settings stay).
        std::function<void()> resetProgress;
    };
    Wiring wiring;

    void Open();
    void Close();
    Page CurrentPage() const { return page_; }
    bool ChoosingHoldKey() const { return choosing_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(Page page);
    void Back();
    void ChooseHoldKey();
    void StopChoosing();
    void RefreshHoldKey(const std::string& note = {});
    void OnClose() { Close(); }
    void OnCredits() { Show(Page::Credits); }
    void OnReset() { Show(Page::ConfirmReset); }
    void OnConfirmReset();
    void OnBackToMain();
    void OnMusic(float value);
    void OnEffects(float value);

    Page page_ = Page::Closed;
    bool choosing_ = false;
};

// The settings panel's "more" button: folds the panel away and opens the settings screen.
class SettingsScreenOpener : public Engine::Component {
public:
    struct Wiring {
        Buttons::Button* button = nullptr;
        SettingsScreen* screen = nullptr;
        // The gear whose panel folds away.
        Buttons::SettingsButton* settings = nullptr;
    };
    Wiring wiring;

    void Awake() override;

private:
    void OnClick();
};

} // namespace Tarvio::UI
