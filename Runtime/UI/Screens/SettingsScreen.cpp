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
        if (button) button->OnClick().Add({this, handler});
    };
    on(wiring.holdKey, &SettingsScreen::ChooseHoldKey);
    on(wiring.credits, &SettingsScreen::OnCredits);
    on(wiring.reset, &SettingsScreen::OnReset);
    on(wiring.close, &SettingsScreen::OnClose);
    on(wiring.confirmReset, &SettingsScreen::OnConfirmReset);
    on(wiring.keepProgress, &SettingsScreen::OnBackToMain);
    on(wiring.creditsBack, &SettingsScreen::OnBackToMain);
    if (wiring.music) wiring.music->OnValueChanged.Add({this, &SettingsScreen::OnMusic});
    if (wiring.effects) wiring.effects->OnValueChanged.Add({this, &SettingsScreen::OnEffects});
    Show(Page::Closed);
}

void SettingsScreen::OnDestroy() {
    StopChoosing();
}

void SettingsScreen::Open() {
    if (wiring.music) wiring.music->SetValueWithoutNotify(PlayerSettings::MusicVolume());
    if (wiring.effects) wiring.effects->SetValueWithoutNotify(PlayerSettings::EffectsVolume());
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
    if (wiring.mainPage) wiring.mainPage->SetActive(page == Page::Main);
    if (wiring.confirmPage) wiring.confirmPage->SetActive(page == Page::ConfirmReset);
    if (wiring.creditsPage) wiring.creditsPage->SetActive(page == Page::Credits);
}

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
    Show(Page::Main);
    if (opener) Engine::UI::EventSystem::SetSelected(opener->GetGameObject());
}

void SettingsScreen::Update() {
    // Escape reaches here only when no key is being chosen (the chooser takes it); the pad's B
    // arrives as Escape either way.
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) Back();
}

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
        RefreshHoldKey(
            Engine::Localization::Format("settings.key_taken", {{"key", SDL_GetKeyName(keyCode)}}));
    });
}

void SettingsScreen::StopChoosing() {
    if (choosing_) Engine::Keyboard::CaptureNextKey(nullptr);
    choosing_ = false;
}

void SettingsScreen::RefreshHoldKey(const std::string& note) {
    if (wiring.holdKeyText) wiring.holdKeyText->SetText(note.empty() ? Engine::HoldKey::DisplayName() : note);
}

void SettingsScreen::OnConfirmReset() {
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
    if (wiring.button) wiring.button->OnClick().Add({this, &SettingsScreenOpener::OnClick});
}

void SettingsScreenOpener::OnDestroy() {
    if (wiring.button) wiring.button->OnClick().Remove({this, &SettingsScreenOpener::OnClick});
}

void SettingsScreenOpener::OnClick() {
    if (wiring.settings && wiring.settings->wiring.settingsPanel &&
        wiring.settings->wiring.settingsPanel->IsOpened())
        wiring.settings->OnButtonClick();
    if (wiring.screen) wiring.screen->Open();
}

} // namespace Tarvio::UI
