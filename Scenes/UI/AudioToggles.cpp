// The music, sound and ghost switches in the top-right corner of a screen: round buttons with a
// note, a speaker and a ghost, struck through while off, small enough to stay clear of the title on a
// portrait screen. They lie above the screen's own tap area, so a press on them switches the
// setting and nothing else.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/UI/Buttons/ButtonClickSound.h"
#include "Runtime/UI/Buttons/ButtonScaleAnimation.h"
#include "Runtime/UI/Buttons/SettingsAudioButtons.h"
#include "Runtime/UI/Drawing/SettingsIcons.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiKit.h"

#include <exception>
#include <memory>

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;
using Tarvio::UI::Buttons::DualStateButton;

namespace {

constexpr float ToggleSize = 68.f;
constexpr float Margin = 16.f;

// The click, or none (with a warning) when the sound cannot be read: the switches still work.
const Engine::AudioClip* ClickClip() {
    try {
        return Engine::AudioClips::Load("click");
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Settings switches play no click: ") + e.what());
        return nullptr;
    }
}

template <class Switch>
void AddToggle(RectTransform* parent, const char* name, float x,
               std::shared_ptr<const Engine::UI::Sprite> (*icon)(bool, int)) {
    RectTransform* rect = Place(parent, name, {1.f, 1.f}, {ToggleSize, ToggleSize}, {x, -Margin});
    Engine::GameObject* go = rect->GetGameObject();
    Engine::UI::Image* disc = go->AddComponent<Engine::UI::Image>();
    disc->SetSprite(Engine::UI::Sprites::Circle(static_cast<int>(ToggleSize * 2.f)));
    disc->SetColor(Palette::Panel);
    auto* button = go->AddComponent<Tarvio::UI::Buttons::Button>();
    go->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>()->button = button;

    RectTransform* iconRect = RectTransform::Create("Icon", rect);
    iconRect->StretchToParent();
    iconRect->SetOffsetMin({13.f, 13.f});
    iconRect->SetOffsetMax({-13.f, -13.f});
    auto* image = iconRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);

    DualStateButton* toggle = go->AddComponent<Switch>();
    toggle->button = button;
    toggle->buttonImage = image;
    toggle->statesSprites = {{true, icon(true, 128)}, {false, icon(false, 128)}};
    // After the switch, so turning the sounds off is silent and turning them on clicks.
    auto* sound = go->AddComponent<Tarvio::UI::Buttons::ButtonClickSound>();
    sound->button = button;
    sound->clip = ClickClip();
}

} // namespace

void BuildAudioToggles(RectTransform* parent) {
    AddToggle<Tarvio::UI::Buttons::SettingsSoundsButton>(parent, "Sounds Toggle", -Margin,
                                                         &Tarvio::UI::Drawing::SoundsIcon);
    AddToggle<Tarvio::UI::Buttons::SettingsMusicButton>(parent, "Music Toggle", -Margin * 2.f - ToggleSize,
                                                        &Tarvio::UI::Drawing::MusicIcon);
    AddToggle<Tarvio::UI::Buttons::SettingsGhostButton>(
        parent, "Ghost Toggle", -Margin * 3.f - ToggleSize * 2.f, &Tarvio::UI::Drawing::GhostIcon);
}

} // namespace Scenes
