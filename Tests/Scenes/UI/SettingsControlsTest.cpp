// The settings controls on the pre-game screen of the running game, headless: the gear slides
// the panel in and out; a tap on a switch in the open panel flips its setting and leaves the game
// in pre-game; a tap elsewhere still starts the race. The language switch re-labels the screens
// at once and its choice wins over the system's language at the next start.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/UI/Buttons/DualStateButton.h"
#include "Runtime/UI/Buttons/LanguageButton.h"
#include "Runtime/UI/Buttons/SettingsPanel.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"

#include <functional>
#include <string>

using SOArchitecture::StateMachine::StateMachineRunner;
using Tarvio::GameFlow::GameDataManager;

namespace {

// Boots the whole game before each test and drives it as a player would, through pointer taps on
// objects looked up by name in the UI scene. Results are read back from several sides: the state
// machine's current state, the static settings getters, the objects' active flags and texts, and
// the save store. TapOn turns a name into a screen point and TapAt plays the tap and lets the
// screens settle, so each check after a tap sees the finished change. The saved-language test
// resets and boots again itself, because it needs a start with chosen conditions.
class SettingsControlsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Testing::BootGame();
        // BootGame only requests the first scene; these frames carry the game from there to
        // pre-game. 60 frames are one second at the default step, about twice what the boot needs.
        RunFrames(60);
    }

    // Searches depth first, root by root, and returns the first object with the name, so a name
    // used twice yields the earlier one. Active flags are not looked at, so hidden objects are
    // found too. The result is null when nothing matches, and the helpers below need a name that
    // exists.
    static Engine::GameObject* Find(const std::string& name) {
        // A std::function rather than a plain lambda, since the search has to call itself.
        std::function<Engine::GameObject*(Engine::GameObject*)> search = [&](Engine::GameObject* o) {
            if (o->Name() == name) return o;
            for (int i = 0; i < o->ChildCount(); ++i)
                if (auto* found = search(o->ChildAt(i))) return found;
            // The cast keeps the lambda's deduced return type the same as in the returns above; a
            // bare nullptr would have a different type.
            return static_cast<Engine::GameObject*>(nullptr);
        };
        for (auto* root : Engine::SceneManager::GetSceneByName("UI")->GetRootGameObjects())
            if (auto* found = search(root)) return found;
        return nullptr;
    }
    static std::string State() { return StateMachineRunner::GetCurrentState()->Name(); }

    // Hides the fixture's two-argument TapAt, hence the qualified call. One pressed frame and 30
    // settling frames make about half a second, which the panel's slide has to fit into.
    void TapAt(Engine::Vector2 at) { EngineFixture::TapAt(at, 30); }
    void TapOn(const std::string& name) {
        // The bounds are read at the moment of the tap, so a control in the panel can be hit only
        // once the panel has been opened.
        TapAt(Find(name)->GetComponent<Engine::UI::RectTransform>()->ScreenBounds().Center());
    }
    static Tarvio::UI::Buttons::SettingsPanel* Panel() {
        return Find("Settings Panel")->GetComponent<Tarvio::UI::Buttons::SettingsPanel>();
    }
    // Whether the panel lies within the screen.
    static bool PanelOnScreen() {
        const Engine::UI::Rect bounds =
            Find("Settings Panel")->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
        // Only the vertical extent is compared, and a panel that is partly past the top or bottom
        // edge counts as off the screen.
        return bounds.y >= 0.f && bounds.y + bounds.height <= static_cast<float>(Engine::Screen::Height());
    }
};

TEST_F(SettingsControlsTest, TheGearSlidesThePanelInAndOut) {
    EXPECT_FALSE(Panel()->IsOpened());
    EXPECT_FALSE(PanelOnScreen());
    TapOn("Settings Button");
    EXPECT_TRUE(Panel()->IsOpened());
    EXPECT_TRUE(PanelOnScreen());
    // A tap on the gear must not also count as the tap that starts the race.
    EXPECT_EQ(State(), "GameFlow/States/PreGame");
    TapOn("Settings Button");
    EXPECT_FALSE(Panel()->IsOpened());
    EXPECT_FALSE(PanelOnScreen());
    EXPECT_EQ(State(), "GameFlow/States/PreGame");
}

TEST_F(SettingsControlsTest, ATapOnASwitchFlipsItsSettingAndStaysInPreGame) {
    struct Case {
        const char* name;
        // A pointer to the static getter, so one loop can check each switch against its own
        // setting.
        bool (*setting)();
    };
    TapOn("Settings Button");
    for (const Case& c : {Case{"Music Toggle", &GameDataManager::IsActiveMusic},
                          Case{"Sounds Toggle", &GameDataManager::IsActiveSounds},
                          Case{"Ghost Toggle", &GameDataManager::IsActiveGhost}}) {
        SCOPED_TRACE(c.name);
        auto* toggle = Find(c.name)->GetComponent<Tarvio::UI::Buttons::DualStateButton>();
        ASSERT_TRUE(toggle);
        // The boot starts from cleared saves, and the settings are expected to be on by default.
        EXPECT_TRUE(toggle->ActivationState());
        TapOn(c.name);
        EXPECT_FALSE(c.setting());
        EXPECT_FALSE(toggle->ActivationState());
        EXPECT_EQ(State(), "GameFlow/States/PreGame");
        // The second tap proves that the switch works both ways and leaves the setting on again.
        TapOn(c.name);
        EXPECT_TRUE(c.setting());
        EXPECT_EQ(State(), "GameFlow/States/PreGame");
    }
}

TEST_F(SettingsControlsTest, ATapOnTheVibrationSwitchFlipsItAndItsIcon) {
    using Corvex::Scripts::Systems::VibrationManager;
    TapOn("Settings Button");
    ASSERT_TRUE(VibrationManager::CanVibrate());
    TapOn("Vibration Toggle");
    EXPECT_FALSE(VibrationManager::CanVibrate());
    // The switch has two icons: its first child shows while vibration is on, and Icon Off shows
    // while it is off.
    EXPECT_FALSE(Find("Vibration Toggle")->ChildAt(0)->ActiveSelf());
    EXPECT_TRUE(Find("Icon Off")->ActiveSelf());
    EXPECT_EQ(State(), "GameFlow/States/PreGame");
    TapOn("Vibration Toggle");
    EXPECT_TRUE(VibrationManager::CanVibrate());
    EXPECT_FALSE(Find("Icon Off")->ActiveSelf());
}

TEST_F(SettingsControlsTest, TheLanguageSwitchRelabelsTheScreensAtOnceAndIsSaved) {
    using Engine::Localization;
    const auto shown = [](const char* name) {
        // Takes the first text at or under the named object, which also works for a label inside a
        // button.
        return Find(name)->GetComponentInChildren<Engine::UI::Text>(true)->GetText();
    };
    TapOn("Settings Button");
    EXPECT_EQ(shown("Level"), "LEVEL 1");
    EXPECT_EQ(shown("Language Toggle"), "EN");
    TapOn("Language Toggle");
    EXPECT_EQ(Localization::Language(), "es");
    // Read from the save store itself, which shows that the choice was stored and not just applied
    // to the running game.
    EXPECT_EQ(Engine::SaveStore::Main().GetString(Tarvio::UI::Buttons::LanguageButton::SaveKey, ""), "es");
    EXPECT_EQ(shown("Level"), "NIVEL 1");
    EXPECT_EQ(shown("Tap To Start"), "TOCA PARA EMPEZAR");
    EXPECT_EQ(shown("Garage"), "GARAJE");
    EXPECT_EQ(shown("Language Toggle"), "ES");
    // The screens not shown yet read their words when they show.
    EXPECT_EQ(shown("Game Over View"), "FIN DE LA PARTIDA");
    EXPECT_EQ(State(), "GameFlow/States/PreGame");
    // With two languages the switch goes back and forth, so a second tap returns to English.
    TapOn("Language Toggle");
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(shown("Level"), "LEVEL 1");
}

TEST_F(SettingsControlsTest, ASavedLanguageWinsOverTheSystemsAndNoneLeavesTheSystems) {
    using Engine::Localization;
    // The reset also clears the save store, so no saved choice can hide the system's language in
    // this first half.
    Testing::ResetRun(); // a new start on a machine in Spanish
    Localization::SetSystemLanguage("es");
    Testing::BootGame();
    RunFrames(60);
    EXPECT_EQ(Localization::Language(), "es");

    // Booted as BootGame does, with a choice saved before the start.
    Testing::ResetRun();
    Localization::SetSystemLanguage("es");
    // BootGame cannot be used after this line: it resets the save store first and would drop the
    // choice. The steps below repeat the rest of it without that reset.
    Engine::SaveStore::Main().SetString(Tarvio::UI::Buttons::LanguageButton::SaveKey, "en");
    Scenes::RegisterAll({});
    Corvex::Scripts::Systems::CorvexCore::Initialize({});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
    RunFrames(60);
    // The system's language is still Spanish, so the English below can only come from the saved
    // choice.
    EXPECT_EQ(Localization::SystemLanguage(), "es");
    EXPECT_EQ(Localization::Language(), "en");
}

TEST_F(SettingsControlsTest, ATapBesideTheSwitchesStillStartsTheRace) {
    TapOn("Settings Button");
    const Engine::UI::Rect bounds =
        Find("Ghost Toggle")->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
    // 40 pixels left of the switch at its middle height: beside the switch, while the panel is
    // still open.
    TapAt({bounds.x - 40.f, bounds.Center().y});
    EXPECT_EQ(State(), "GameFlow/States/Gameplay");
    // The settings are still on, so the tap started the race without flipping these switches on
    // the way.
    EXPECT_TRUE(GameDataManager::IsActiveMusic());
    EXPECT_TRUE(GameDataManager::IsActiveGhost());
}

} // namespace
