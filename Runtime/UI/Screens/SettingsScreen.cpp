/*
 * Keeps one page state and derives what is visible from it: page changes all go through Show,
 * which switches the page objects on or off. Slider changes go straight to PlayerSettings, and
 * Open reads the volumes back into the sliders. Choosing the hold key is a mode of its own:
 * choosing_ is true while a key capture is pending, and any page change cancels it.
 */
#include "Runtime/UI/Screens/SettingsScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Input/HoldKey.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/UI/EventSystem.h"
#include "Runtime/Framework/Settings/PlayerSettings.h"

#include <SDL.h>

namespace Tarvio::UI {

using Corvex::Scripts::Systems::PlayerSettings;

void SettingsScreen::Awake() {
    const auto on = [this](Buttons::Button* button, void (SettingsScreen::*handler)()) {
        ListenWhileAlive(&button->OnClick(), handler);
    };
    on(wiring.holdKey, &SettingsScreen::ChooseHoldKey);
    on(wiring.credits, &SettingsScreen::OnCredits);
    on(wiring.reset, &SettingsScreen::OnReset);
    on(wiring.close, &SettingsScreen::OnClose);
    on(wiring.confirmReset, &SettingsScreen::OnConfirmReset);
    on(wiring.keepProgress, &SettingsScreen::OnBackToMain);
    on(wiring.creditsBack, &SettingsScreen::OnBackToMain);
    ListenWhileAlive(&wiring.music->OnValueChanged, &SettingsScreen::OnMusic);
    ListenWhileAlive(&wiring.effects->OnValueChanged, &SettingsScreen::OnEffects);
    Show(Page::Closed);
}

void SettingsScreen::OnDestroy() {
    StopChoosing();
}

void SettingsScreen::Open() {
    // Set without notifying, so that filling in the sliders does not run OnMusic and OnEffects and
    // write the settings back.
    wiring.music->SetValueWithoutNotify(PlayerSettings::MusicVolume());
    wiring.effects->SetValueWithoutNotify(PlayerSettings::EffectsVolume());
    RefreshHoldKey();
    Show(Page::Main);
}

void SettingsScreen::Close() {
    Show(Page::Closed);
}

void SettingsScreen::Show(Page page) {
    StopChoosing();
    page_ = page;
    GetGameObject()->SetActive(page != Page::Closed);
    wiring.mainPage->SetActive(page == Page::Main);
    wiring.confirmPage->SetActive(page == Page::ConfirmReset);
    wiring.creditsPage->SetActive(page == Page::Credits);
}

// Undoes one step at a time: a pending key choice is dropped first with the page kept, then
// Credits or ConfirmReset returns to Main, and Main closes. From Credits it takes two presses to
// close.
void SettingsScreen::Back() {
    if (choosing_) {
        StopChoosing();
        RefreshHoldKey();
    } else if (page_ == Page::Main) {
        Close();
    } else {
        OnBackToMain();
    }
}

void SettingsScreen::OnBackToMain() {
    // Keys and pads come back to the button that opened the page.
    Buttons::Button* opener = page_ == Page::Credits ? wiring.credits : wiring.reset;
    // Show overwrites page_, so the opener has to be picked before this call.
    Show(Page::Main);
    Engine::UI::EventSystem::SetSelected(opener->GetGameObject());
}

void SettingsScreen::Update() {
    // Escape reaches here only when no key is being chosen (the chooser takes it); the pad's B
    // arrives as Escape either way.
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) Back();
}

// Arms a one-key capture. Escape keeps the old key, an accepted key is shown at once, and a
// refused key arms the capture again, so the player stays in this mode until one of the first two
// happens.
void SettingsScreen::ChooseHoldKey() {
    choosing_ = true;
    RefreshHoldKey(Engine::Localization::Text("settings.press_a_key"));
    Engine::Keyboard::CaptureNextKey([this](int keyCode) {
        choosing_ = false;
        if (keyCode == SDLK_ESCAPE) {
            RefreshHoldKey();
            return;
        }
        if (PlayerSettings::ChooseHoldKey(keyCode)) {
            RefreshHoldKey();
            return;
        }
        // A key with a meaning of its own: say so and wait for another.
        ChooseHoldKey();
        // Has to follow ChooseHoldKey, which puts the "press a key" prompt in the same label and
        // would overwrite this note.
        RefreshHoldKey(
            Engine::Localization::Format("settings.key_taken", {{"key", SDL_GetKeyName(keyCode)}}));
    });
}

void SettingsScreen::StopChoosing() {
    // The pending capture holds a bare pointer to this screen, so it is withdrawn before the
    // screen goes away. The check on choosing_ leaves the keyboard's capture alone when this
    // screen has none pending.
    if (choosing_) Engine::Keyboard::CaptureNextKey(nullptr);
    choosing_ = false;
}

void SettingsScreen::RefreshHoldKey(const std::string& note) {
    wiring.holdKeyText->SetText(note.empty() ? Engine::HoldKey::DisplayName() : note);
}

void SettingsScreen::OnConfirmReset() {
    // The screen closes before the callback runs, because the callback starts the game again.
    Close();
    if (wiring.resetProgress) wiring.resetProgress();
}

void SettingsScreen::OnMusic(float value) {
    PlayerSettings::SetMusicVolume(value);
}

void SettingsScreen::OnEffects(float value) {
    PlayerSettings::SetEffectsVolume(value);
}

void SettingsScreenOpener::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &SettingsScreenOpener::OnClick);
}

void SettingsScreenOpener::OnClick() {
    // The gear is clicked only while its panel is open, so that the click folds the panel away.
    if (wiring.settings->wiring.settingsPanel->IsOpened()) wiring.settings->OnButtonClick();
    wiring.screen->Open();
}

} // namespace Tarvio::UI
