// The generic displays (ordinals, texts from channels, the progress bar), the loading bar and the
// framework's screen switcher.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Displays/UIDisplays.h"
#include "Runtime/UI/Screens/GenerationProgress.h"
#include "Runtime/UI/Screens/UIManagerBase.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio::UI;
using Corvex::Scripts::Systems::GameStateSystem::GameState;
using Corvex::Scripts::Systems::GameStateSystem::GameStateManager;

namespace {

// Drives display components the way the game does, by raising channels or changing the game state,
// and then reads back the text, the width or the active flag. Channels are created as assets and
// handed to the components inside a construction scope, so that they are in place when the
// components wake at the end of the block. The place display is the exception: it wakes unwired
// and is refreshed by hand. The screen switcher listens to no channel here and follows the state
// manager instead.
class DisplaysTest : public Testing::EngineFixture {
protected:
    Engine::UI::Text* NewText() {
        return Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
    }
};

TEST(UIDisplayPlaceTest, TheOrdinalFollowsTheLastDigitsAsEnglishReadsThem) {
    // A final 1, 2 or 3 gives st, nd or rd unless the last two digits are 11, 12 or 13. So 1021
    // gives "st", while 1012 gives "th". An empty text must give "th" too.
    const struct {
        const char* place;
        const char* suffix;
    } cases[] = {{"1", "st"},   {"2", "nd"},   {"3", "rd"},   {"4", "th"},    {"11", "th"},   {"12", "th"},
                 {"13", "th"},  {"20", "th"},  {"21", "st"},  {"22", "nd"},   {"23", "rd"},   {"101", "st"},
                 {"111", "th"}, {"112", "th"}, {"113", "th"}, {"1012", "th"}, {"1021", "st"}, {"", "th"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIDisplayPlace::GetSuffix(c.place), c.suffix) << c.place;
}

TEST_F(DisplaysTest, APlaceShowsTheNumberASmallerOrdinalAndTheSuffix) {
    auto* place = Engine::GameObject::Create("Place")->AddComponent<UIDisplayPlace>();
    place->output.text = NewText();
    place->Refresh(1);
    // The size tag shrinks the ordinal alone. The word after it is back at full size and follows
    // without a space.
    EXPECT_EQ(place->output.text->GetText(), "1<size=60%>st</size>position");
    place->Refresh(13);
    EXPECT_EQ(place->output.text->GetText(), "13<size=60%>th</size>position");
}

TEST_F(DisplaysTest, ADisplayFollowsItsChannelWhileEnabledAndShowsTheLastValueWhenAsked) {
    auto* channel = Engine::AssetDatabase::Create<SOArchitecture::Channels::IntChannelSO>("points");
    // Raised before the display exists, so the 40 can reach it only as the channel's remembered
    // last value.
    channel->Raise(40);
    UIDisplayInt* display = nullptr;
    {
        Engine::ConstructionScope scope;
        display = Engine::GameObject::Create("Int")->AddComponent<UIDisplayInt>();
        display->output.text = NewText();
        display->output.prefix = "x";
        display->output.suffix = " pts";
        display->wiring.refreshChannel = channel;
        // Makes the display fetch the channel's last value on waking at the end of this block; the
        // first check sees 40 without a new raise.
        display->wiring.refreshOnEnable = true;
    }
    EXPECT_EQ(display->output.text->GetText(), "x40 pts");
    channel->Raise(7);
    EXPECT_EQ(display->output.text->GetText(), "x7 pts");
    display->GetGameObject()->SetActive(false);
    channel->Raise(9);
    // The 9 was raised while the object was inactive, so the text still shows the 7.
    EXPECT_EQ(display->output.text->GetText(), "x7 pts");
}

TEST_F(DisplaysTest, TheLoadingBarShowsOnAGameplayRequestFillsAndHidesOnAMenuRequest) {
    auto* canvas = Engine::UI::Canvas::Create("Canvas");
    auto* parent = Engine::UI::RectTransform::Create("Track", canvas->GetRectTransform());
    // The track's width is what a full bar measures: progress 0.25 gives 0.25 * 400 = 100.
    parent->SetSizeDelta({400.f, 20.f});
    auto* fill = Engine::UI::RectTransform::Create("Fill", parent);
    auto* gameplay = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("gameplay");
    auto* menu = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("menu");
    auto* progress = Engine::AssetDatabase::Create<SOArchitecture::Channels::FloatChannelSO>("progress");
    UIDisplayProgressPercent* bar = nullptr;
    {
        Engine::ConstructionScope scope;
        bar = fill->GetGameObject()->AddComponent<UIDisplayProgressPercent>();
        bar->output.fill = fill;
        // On an object of its own, apart from the bar's, so hiding the bar does not switch off the
        // component that listens for the next request.
        auto* loading = Engine::GameObject::Create("Loading")->AddComponent<GenerationProgress>();
        loading->wiring.requestGameplay = gameplay;
        loading->wiring.requestMenu = menu;
        loading->wiring.loadingProgress = progress;
        loading->wiring.progressBar = bar;
    }
    gameplay->Raise();
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 0.f);
    progress->Raise(0.25f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 100.f);
    menu->Raise();
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(DisplaysTest, TheScreenSwitcherShowsOnlyTheCurrentStatesScreen) {
    Engine::GameObject* manager = Engine::GameObject::Create("Screens");
    std::map<GameState, UIScreen*> screens;
    {
        Engine::ConstructionScope scope;
        for (GameState state : {GameState::Menu, GameState::Game, GameState::LevelComplete}) {
            // The screens are children of the manager's object, and the manager is handed no list
            // of them.
            auto* screen =
                Engine::GameObject::Create("Screen", manager->GetTransform())->AddComponent<UIScreen>();
            screen->wiring.state = state;
            screens[state] = screen;
        }
        screens[GameState::LevelComplete]->GetGameObject()->SetActive(false); // inactive ones count too
        // Added last, when the screens already have their states. It wakes at the end of the block
        // and must then show the screen of the current state.
        manager->AddComponent<UIManagerBase>();
    }
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu);
    EXPECT_TRUE(screens[GameState::Menu]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screens[GameState::Game]->GetGameObject()->ActiveSelf());
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    // This screen was inactive when the manager woke, yet it must have been found to be shown now.
    EXPECT_TRUE(screens[GameState::LevelComplete]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screens[GameState::Menu]->GetGameObject()->ActiveSelf());
    GameStateManager::SetCurrentState(GameState::PreGame); // no screen: nothing changes
    EXPECT_TRUE(screens[GameState::LevelComplete]->GetGameObject()->ActiveSelf());
}

} // namespace
