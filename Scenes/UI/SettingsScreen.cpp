// The settings screen: a panel over everything with three pages. The main page has the music and
// effects volume sliders, the hold key, the credits and the progress reset; the confirmation
// page asks before the reset; the credits page names the fonts, libraries and the game's own
// work with their licences. Hidden until the settings panel's "more" button opens it.
#include "Runtime/UI/Screens/SettingsScreen.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Runtime/UI/Screens/ProgressReset.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiKit.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Tarvio::UI::Buttons::Button;

namespace {

// Panel size in canvas units, and the insets of its two columns: labels start 44 in from the left
// edge, controls end 44 in from the right. In a 680-wide panel a 220-wide label ends at 264 and a
// 360-wide control begins at 276, so widening either by more than 12 makes them overlap.
constexpr Engine::Vector2 PanelSize{680.f, 660.f};
constexpr float LabelX = 44.f;
constexpr float ControlRight = -44.f;

// Each page covers the whole panel, so the three lie on top of each other and are told apart only
// by which object is active. Nothing here switches them; the page objects go into the screen's
// wiring for that.
RectTransform* Page(RectTransform* panel, const char* name, const Key& title) {
    RectTransform* page = Stretch(panel, name);
    Label(Place(page, "Title", {0.5f, 1.f}, {620.f, 70.f}, {0.f, -22.f}), title, 48.f, Palette::Sun);
    return page;
}

// `y` is the label's top edge measured down from the page's top, since anchor and pivot are both
// the top left corner. A label and a slider given the same `y` line up because both are 60 high.
RectTransform* RowLabel(RectTransform* page, const char* name, const Key& text, float y) {
    RectTransform* rect = Place(page, name, {0.f, 1.f}, {220.f, 60.f}, {LabelX, y});
    Label(rect, text, 30.f, Engine::Color::White(), TextAnchor::MiddleLeft);
    return rect;
}

// A volume slider: a rounded track, a yellow fill from the left and a round handle at its end.
Engine::UI::Slider* VolumeSlider(RectTransform* page, const char* name, float y) {
    RectTransform* rect = Place(page, name, {1.f, 1.f}, {360.f, 60.f}, {ControlRight, y});
    // The whole row height catches the pointer; the track is drawn thinner inside it.
    FlatBox(rect, Engine::Color::Clear());
    RectTransform* track = Place(rect, "Track", {0.5f, 0.5f}, {340.f, 16.f});
    track->SetPivot({0.5f, 0.5f});
    // Track, fill and handle all give up the pointer, leaving the clear box behind them as the
    // slider's one target.
    RoundedBox(track, Palette::PanelLight, 8)->SetRaycastTarget(false);
    RectTransform* fillArea = Stretch(track, "Fill Area");
    RectTransform* fill = Stretch(fillArea, "Fill");
    RoundedBox(fill, Palette::Sun, 8)->SetRaycastTarget(false);
    RectTransform* handleArea = Stretch(track, "Handle Area");
    RectTransform* handle = Place(handleArea, "Handle", {0.f, 0.5f}, {40.f, 40.f});
    // Placed with its pivot on the left edge, the handle would begin at the end of the track; the
    // centred pivot puts its middle there instead.
    handle->SetPivot({0.5f, 0.5f});
    Engine::UI::Image* knob = handle->GetGameObject()->AddComponent<Engine::UI::Image>();
    knob->SetSprite(Engine::UI::Sprites::Circle(80));
    knob->SetColor(Engine::Color::White());
    knob->SetRaycastTarget(false);
    auto* slider = rect->GetGameObject()->AddComponent<Engine::UI::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Starts full without raising the change event, so building the slider does not announce a
    // volume.
    slider->SetValueWithoutNotify(1.f);
    return slider;
}

// `w` is a reference, so each assignment lands in the screen component itself. Rows are laid out
// from the top and the Back button from the bottom: the last row ends 462 down and Back begins at
// 660 - 120 = 540.
void BuildMainPage(RectTransform* panel, Tarvio::UI::SettingsScreen* screen) {
    RectTransform* page = Page(panel, "Main Page", Key{"settings.title"});
    auto& w = screen->wiring;
    w.mainPage = page->GetGameObject();
    RowLabel(page, "Music Label", Key{"settings.music"}, -112.f);
    w.music = VolumeSlider(page, "Music Volume", -112.f);
    RowLabel(page, "Effects Label", Key{"settings.effects"}, -192.f);
    w.effects = VolumeSlider(page, "Effects Volume", -192.f);
    // The label is 60 high and its button 70, so their tops differ to bring the middles together:
    // -280 - 30 = -310 against -276 - 35 = -311.
    RowLabel(page, "Hold Key Label", Key{"settings.hold_key"}, -280.f);
    // Its caption is the key's name, written by the screen.
    w.holdKey = PillButton(page, "Hold Key", {1.f, 1.f}, {360.f, 70.f}, {ControlRight, -276.f}, std::string(),
                           Palette::PanelLight);
    // The caption is a child of the button, so it can be looked up only once the button is built.
    // Its default size would be half the button's height, 35.
    w.holdKeyText = w.holdKey->GetGameObject()->GetComponentInChildren<Engine::UI::Text>();
    w.holdKeyText->SetFontSize(28.f);
    // Credits spans 44 to 324 and Reset 336 to 636, a gap of 12 between them.
    w.credits = PillButton(page, "Credits", {0.f, 1.f}, {280.f, 72.f}, {LabelX, -390.f},
                           Key{"settings.credits"}, Palette::PanelLight);
    w.reset = PillButton(page, "Reset Progress", {1.f, 1.f}, {300.f, 72.f}, {ControlRight, -390.f},
                         Key{"settings.reset"}, Palette::Danger);
    w.reset->GetGameObject()->GetComponentInChildren<Engine::UI::Text>()->SetFontSize(28.f);
    w.close = PillButton(page, "Back", {0.5f, 0.f}, {260.f, 80.f}, {0.f, 40.f}, Key{"settings.back"},
                         Palette::Warm);
}

void BuildConfirmPage(RectTransform* panel, Tarvio::UI::SettingsScreen* screen) {
    RectTransform* page = Page(panel, "Confirm Page", Key{"reset.title"});
    auto& w = screen->wiring;
    w.confirmPage = page->GetGameObject();
    RectTransform* body = Place(page, "Body", {0.5f, 1.f}, {580.f, 240.f}, {0.f, -130.f});
    // Bold is switched off for the long text, and wrapping is turned on through the returned
    // label.
    Label(body, Key{"reset.body"}, 32.f, Engine::Color::White(), TextAnchor::UpperCenter, false)
        ->SetWrap(true);
    w.keepProgress =
        PillButton(page, "Keep", {0.f, 0.f}, {270.f, 84.f}, {LabelX, 60.f}, Key{"reset.keep"}, Palette::Go);
    // Focus starts on keeping the progress, so a confirm press made without moving first does not
    // choose the reset.
    w.keepProgress->wiring.defaultFocus = true;
    w.confirmReset = PillButton(page, "Reset", {1.f, 0.f}, {270.f, 84.f}, {ControlRight, 60.f},
                                Key{"reset.confirm"}, Palette::Danger);
}

void BuildCreditsPage(RectTransform* panel, Tarvio::UI::SettingsScreen* screen) {
    RectTransform* page = Page(panel, "Credits Page", Key{"credits.title"});
    auto& w = screen->wiring;
    w.creditsPage = page->GetGameObject();
    // Each row holds the element's name in the scene, then the string-table keys of the work's
    // name and of its licence.
    const struct {
        const char* object;
        const char* name;
        const char* licence;
    } lines[] = {
        {"Game", "credits.game", "credits.game_licence"},
        {"Fonts", "credits.fonts", "credits.fonts_licence"},
        {"SDL2", "credits.sdl", "credits.sdl_licence"},
        {"libepoxy", "credits.epoxy", "credits.epoxy_licence"},
        {"nlohmann-json", "credits.json", "credits.json_licence"},
        {"stb", "credits.stb", "credits.stb_licence"},
        {"Dear ImGui", "credits.imgui", "credits.imgui_licence"},
    };
    // Rows step down by 62. The seventh starts at -100 - 6 * 62 = -472 and its licence ends at
    // -528, while Back begins 556 down; an eighth row would run into the button unless the step or
    // the sizes shrink.
    float y = -100.f;
    for (const auto& line : lines) {
        Label(Place(page, line.object, {0.5f, 1.f}, {620.f, 30.f}, {0.f, y}), Key{line.name}, 24.f,
              Palette::Sun);
        Label(Place(page, std::string(line.object) + " Licence", {0.5f, 1.f}, {620.f, 28.f}, {0.f, y - 28.f}),
              Key{line.licence}, 21.f, Engine::Color::White(), TextAnchor::MiddleCenter, false);
        y -= 62.f;
    }
    w.creditsBack = PillButton(page, "Back", {0.5f, 0.f}, {260.f, 76.f}, {0.f, 28.f}, Key{"settings.back"},
                               Palette::Warm);
    w.creditsBack->wiring.defaultFocus = true;
}

} // namespace

// The component is added before the pages are built, because each page builder writes its controls
// into the component's wiring. It sits on the overlay, the parent of the panel and all pages.
Tarvio::UI::SettingsScreen* BuildSettingsScreen(RectTransform* root) {
    RectTransform* overlay = Stretch(root, "Settings Screen");
    // The dimmer keeps presses from reaching the screen under it.
    FlatBox(overlay, {0.02f, 0.04f, 0.10f, 0.62f});
    RectTransform* panel = Place(overlay, "Panel", {0.5f, 0.5f}, PanelSize);
    panel->SetPivot({0.5f, 0.5f});
    RoundedBox(panel, Palette::Panel, 36);
    auto* screen = overlay->GetGameObject()->AddComponent<Tarvio::UI::SettingsScreen>();
    BuildMainPage(panel, screen);
    BuildConfirmPage(panel, screen);
    BuildCreditsPage(panel, screen);
    // Only the function's address is stored here; nothing is cleared while building.
    screen->wiring.resetProgress = &Tarvio::UI::ProgressReset::ClearAndRestart;
    return screen;
}

} // namespace Scenes
