// The settings controls in the top-right corner of a screen: a round gear button that slides a
// panel down from above the screen and back, and in the panel the music, sound, vibration and
// ghost switches (round buttons with a note, a speaker, a buzzing phone and a ghost, struck
// through while off), the language switch (the language's short name), and last the "more"
// button to the settings screen (volumes, hold key, credits, progress reset). Escape folds an open
// panel away.
// They lie above the screen's own tap area, so a press on them changes a setting and nothing
// else.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/UI/Buttons/ButtonClickSound.h"
#include "Runtime/UI/Buttons/ButtonScaleAnimation.h"
#include "Runtime/UI/Buttons/ButtonVibration.h"
#include "Runtime/UI/Buttons/LanguageButton.h"
#include "Runtime/UI/Buttons/SettingsAudioButtons.h"
#include "Runtime/UI/Buttons/SettingsButton.h"
#include "Runtime/UI/Buttons/SettingsPanel.h"
#include "Runtime/UI/Buttons/VibrationButton.h"
#include "Runtime/UI/Drawing/SettingsIcons.h"
#include "Runtime/UI/Screens/SettingsScreen.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiKit.h"

#include <exception>
#include <memory>

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;
using namespace Tarvio::UI::Buttons;

namespace {

constexpr float ToggleSize = 68.f;
constexpr float Margin = 16.f;
constexpr float Gap = 12.f;
constexpr int SwitchCount = 6;
constexpr float PanelWidth = ToggleSize + 2.f * Gap;
constexpr float PanelHeight = SwitchCount * ToggleSize + (SwitchCount + 1) * Gap;

// The click, or none (with a warning) when the sound cannot be read: the switches still work.
const Engine::AudioClip* ClickClip() {
    try {
        return Engine::AudioClips::Load("click");
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Settings switches play no click: ") + e.what());
        return nullptr;
    }
}

// A round button at `y` below the top of `parent`, with an icon image inside it.
Button* RoundButton(RectTransform* parent, const char* name, float y, Engine::UI::Image*& icon) {
    RectTransform* rect = Place(parent, name, {0.5f, 1.f}, {ToggleSize, ToggleSize}, {0.f, y});
    Engine::GameObject* go = rect->GetGameObject();
    Engine::UI::Image* disc = go->AddComponent<Engine::UI::Image>();
    disc->SetSprite(Engine::UI::Sprites::Circle(static_cast<int>(ToggleSize * 2.f)));
    disc->SetColor(Palette::Panel);
    auto* button = go->AddComponent<Button>();
    go->AddComponent<ButtonScaleAnimation>()->wiring.button = button;

    RectTransform* iconRect = RectTransform::Create("Icon", rect);
    iconRect->StretchToParent();
    iconRect->SetOffsetMin({13.f, 13.f});
    iconRect->SetOffsetMax({-13.f, -13.f});
    icon = iconRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    icon->SetRaycastTarget(false);
    return button;
}

// After the switch itself, so turning the sounds off is silent and turning them on clicks.
void AddClick(Button* button) {
    auto* sound = button->GetGameObject()->AddComponent<ButtonClickSound>();
    sound->wiring = {.button = button, .clip = ClickClip()};
}

float SlotY(int index) {
    return -(Gap + static_cast<float>(index) * (ToggleSize + Gap));
}

template <class Switch>
void AddAudioSwitch(RectTransform* panel, const char* name, int index,
                    std::shared_ptr<const Engine::UI::Sprite> (*icon)(bool, int)) {
    Engine::UI::Image* image = nullptr;
    Button* button = RoundButton(panel, name, SlotY(index), image);
    DualStateButton* toggle = button->GetGameObject()->AddComponent<Switch>();
    toggle->wiring = {.button = button,
                      .buttonImage = image,
                      .statesSprites = {{true, icon(true, 128)}, {false, icon(false, 128)}}};
    AddClick(button);
}

void AddVibrationSwitch(RectTransform* panel, int index) {
    Engine::UI::Image* onIcon = nullptr;
    Button* button = RoundButton(panel, "Vibration Toggle", SlotY(index), onIcon);
    onIcon->SetSprite(Tarvio::UI::Drawing::VibrationIcon(true));
    RectTransform* offRect = RectTransform::Create("Icon Off", button->GetComponent<RectTransform>());
    offRect->StretchToParent();
    offRect->SetOffsetMin({13.f, 13.f});
    offRect->SetOffsetMax({-13.f, -13.f});
    auto* offIcon = offRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    offIcon->SetRaycastTarget(false);
    offIcon->SetSprite(Tarvio::UI::Drawing::VibrationIcon(false));
    auto* toggle = button->GetGameObject()->AddComponent<VibrationButton>();
    toggle->wiring = {.button = button,
                      .onStateVisuals = onIcon->GetGameObject(),
                      .offStateVisuals = offRect->GetGameObject()};
    AddClick(button);
}

void AddLanguageSwitch(RectTransform* panel, int index) {
    Engine::UI::Image* icon = nullptr;
    Button* button = RoundButton(panel, "Language Toggle", SlotY(index), icon);
    // Its face is the language's short name rather than a picture.
    icon->SetColor(Engine::Color::Clear());
    Label(Stretch(button->GetComponent<RectTransform>(), "Caption"), Key{"settings.language"}, 26.f,
          Engine::Color::White());
    button->GetGameObject()->AddComponent<LanguageButton>()->wiring.button = button;
    AddClick(button);
}

} // namespace

void BuildSettingsControls(RectTransform* parent, Tarvio::UI::SettingsScreen* screen) {
    // The panel hangs below the gear; hidden, it waits above the top of the screen.
    const float panelTop = -(Margin + ToggleSize + Gap);
    RectTransform* slot =
        Place(parent, "Settings Panel Slot", {1.f, 1.f}, {PanelWidth, 0.f}, {-Margin + Gap, panelTop});
    RectTransform* panelRect = Place(slot, "Settings Panel", {0.5f, 1.f}, {PanelWidth, PanelHeight});
    RoundedBox(panelRect, Palette::PanelLight, 36);
    AddAudioSwitch<SettingsMusicButton>(panelRect, "Music Toggle", 0, &Tarvio::UI::Drawing::MusicIcon);
    AddAudioSwitch<SettingsSoundsButton>(panelRect, "Sounds Toggle", 1, &Tarvio::UI::Drawing::SoundsIcon);
    AddVibrationSwitch(panelRect, 2);
    AddAudioSwitch<SettingsGhostButton>(panelRect, "Ghost Toggle", 3, &Tarvio::UI::Drawing::GhostIcon);
    AddLanguageSwitch(panelRect, 4);
    Engine::UI::Image* moreIcon = nullptr;
    Button* more = RoundButton(panelRect, "More Settings", SlotY(5), moreIcon);
    moreIcon->GetGameObject()->SetActive(false);
    Label(Stretch(more->GetComponent<RectTransform>(), "Dots"), "\u2022\u2022\u2022", 26.f,
          Engine::Color::White());
    AddClick(more);
    const float hidden = -panelTop + PanelHeight + Margin;
    panelRect->SetAnchoredPosition({0.f, hidden});
    auto* panel = panelRect->GetGameObject()->AddComponent<SettingsPanel>();
    panel->wiring = {.startPosition = hidden, .rectTransform = panelRect};

    // Last, so the gear draws over the panel sliding behind it.
    Engine::UI::Image* gear = nullptr;
    RectTransform* corner =
        Place(parent, "Settings Corner", {1.f, 1.f}, {PanelWidth, ToggleSize + Margin}, {-Margin + Gap, 0.f});
    Button* button = RoundButton(corner, "Settings Button", -Margin, gear);
    gear->SetSprite(Tarvio::UI::Drawing::GearIcon());
    auto* settings = button->GetGameObject()->AddComponent<SettingsButton>();
    settings->wiring = {
        .button = button, .iconRectTransform = gear->GetComponent<RectTransform>(), .settingsPanel = panel};
    auto* haptic = button->GetGameObject()->AddComponent<ButtonVibration>();
    haptic->wiring.button = button;
    AddClick(button);
    more->GetGameObject()->AddComponent<Tarvio::UI::SettingsScreenOpener>()->wiring = {
        .button = more, .screen = screen, .settings = settings};
}

} // namespace Scenes
