// Each screen's focus for keys and pads: what the focus can reach, in the order Tab walks it,
// and where the screen starts. Covered screens are out of reach (the settings screen over the
// pre-game screen, the pause over the race, an advertisement over everything).
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/UI/Text.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Tests/Game/MenuDriver.h"
#include "Tests/Support/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
// Plays the menus by key presses alone and checks, after each step, which elements can be reached
// and which one has the focus. SetUp leaves each test on the pre-game screen with the focus
// showing, and the tests go on from there to the settings, the garage or the race. Screens take
// time to open, so a test waits for an element to be reachable before it walks to it. Those waits
// are counted in frames, 60 to the second.
constexpr int Seconds = 60;

class FocusOrderTest : public Testing::MenuDriver {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests can rely on the start
    // screen being ready.
    void SetUp() override {
        MenuDriver::SetUp();
        Testing::BootGame();
        ASSERT_TRUE(UntilState("PreGame", 10 * Seconds));
        ASSERT_TRUE(UntilReachable("Start Control"));
        Key(SDLK_TAB); // the keyboard in use: the focus shows
    }

    // Tab walks the reachable elements in their order, round the end, and Shift+Tab back.
    void ExpectTabWalks(const Names& order) {
        // Checks the sequence as well as the names. A failed ASSERT returns only from this helper,
        // and the calling test carries on.
        ASSERT_EQ(ReachableNames(), order);
        const std::string start = Focused();
        // As many presses as there are elements make one full round, so the focus must end where
        // it started.
        for (size_t i = 0; i < order.size(); ++i) {
            Key(SDLK_TAB);
            ASSERT_NE(std::find(order.begin(), order.end(), Focused()), order.end()) << Focused();
        }
        EXPECT_EQ(Focused(), start) << "Tab comes round to where it began";
        Key(SDLK_TAB, KMOD_LSHIFT);
        const auto at = std::find(order.begin(), order.end(), start) - order.begin();
        // The element before the start, wrapping round: from the first of three, (0 + 3 - 1) % 3
        // is 2, the last. Adding the size first keeps the index from going below zero.
        EXPECT_EQ(Focused(), order[static_cast<size_t>((at + order.size() - 1) % order.size())]);
        // Undoes the Shift+Tab, so the focus is back at its start and the caller can go on from
        // there.
        Key(SDLK_TAB);
    }

    void OpenSettingsScreen() {
        // Stopping at "nothing" as well keeps the loop from turning for ever when no element has
        // the focus.
        while (Focused() != "Settings Button" && Focused() != "nothing")
            Key(SDLK_TAB);
        Key(SDLK_RETURN);
        ASSERT_TRUE(UntilReachable("More Settings"));
        // This loop ends only at its target, which is why the wait above must first have found it
        // reachable.
        while (Focused() != "More Settings")
            Key(SDLK_TAB);
        Key(SDLK_RETURN);
        // The volume is on the settings screen, while the panel has only a music toggle, so this
        // shows that the screen itself is open.
        ASSERT_TRUE(UntilReachable("Music Volume"));
    }
};

TEST_F(FocusOrderTest, ThePreGameScreenStartsOnItsStartAndOpensItsSettingsPanel) {
    EXPECT_EQ(Focused(), "Start Control");
    ExpectTabWalks({"Settings Button", "Start Control", "Garage"});
    while (Focused() != "Settings Button")
        Key(SDLK_TAB);
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilReachable("Music Toggle")); // the panel has slid all the way down
    Frame();                                     // and settled
    // The panel's elements come into the walk between the button that opens it and the start
    // control.
    ExpectTabWalks({"Settings Button", "Music Toggle", "Sounds Toggle", "Vibration Toggle", "Ghost Toggle",
                    "Language Toggle", "More Settings", "Start Control", "Garage"});
    Key(SDLK_ESCAPE); // folds the panel
    // Folding takes some frames, so the toggle is given up to a second to go out of reach.
    ASSERT_TRUE(Until([&] { return !Reachable("Music Toggle"); }, Seconds));
}

TEST_F(FocusOrderTest, TheSettingsScreenCoversThePreGameScreenPageByPage) {
    OpenSettingsScreen();
    EXPECT_EQ(Focused(), "Music Volume");
    ExpectTabWalks({"Music Volume", "Effects Volume", "Hold Key", "Credits", "Reset Progress", "Back"});
    while (Focused() != "Credits")
        Key(SDLK_TAB);
    Key(SDLK_RETURN);
    Frame();
    EXPECT_EQ(ReachableNames(), Names{"Back"});
    // Escape goes back one page here and does not leave the settings screen.
    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_EQ(Focused(), "Credits") << "back where the page was opened";
    while (Focused() != "Reset Progress")
        Key(SDLK_TAB);
    Key(SDLK_RETURN);
    Frame();
    EXPECT_EQ(Focused(), "Keep") << "the safe choice first";
    ExpectTabWalks({"Keep", "Reset"});
    // Escape at the question returns to the entry that asked it; the next one leaves the settings
    // screen.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Focused(), "Reset Progress");
    Key(SDLK_ESCAPE);
    Frame();
    // "More Settings" is not in the list, so the panel that led to the settings screen is folded
    // as well.
    EXPECT_EQ(ReachableNames(), (Names{"Settings Button", "Start Control", "Garage"}));
}

TEST_F(FocusOrderTest, TheGarageWalksItsShopAndItsAdvertisementClosesByThePress) {
    auto* coin = Engine::AssetDatabase::Load<InventorySystem::ItemSO>("Collection/Items/Coin");
    auto* inventory = Engine::AssetDatabase::Load<InventorySystem::InventorySO>("Collection/PlayerInventory");
    inventory->Add(coin, 100000);
    while (Focused() != "Garage")
        Key(SDLK_TAB);
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilState("Garage", 10 * Seconds));
    ASSERT_TRUE(UntilReachable("Next Paint"));
    EXPECT_EQ(Focused(), "Back");
    ExpectTabWalks({"Back", "Next Paint", "Buy", "Watch For Coins"});
    while (Focused() != "Next Paint")
        Key(SDLK_TAB);
    Key(SDLK_RETURN);
    Frame();
    // "Previous" is in the walk only now, after one step forward through the paints.
    ExpectTabWalks({"Back", "Previous", "Next Paint", "Buy", "Watch For Coins"});

    // The rewarded advertisement takes every key; the press closes it by its close button.
    while (Focused() != "Watch For Coins")
        Key(SDLK_TAB);
    // The stand-in takes a few seconds to load its advertisement.
    for (int i = 0; i < 8 * Seconds; ++i)
        Frame();
    // Read just before the advertisement opens, so the coins added above do not count as the
    // reward.
    const int64_t coins = inventory->GetAmount(coin);
    Key(SDLK_RETURN);
    ASSERT_TRUE(Until([] { return Engine::Services::AdsMediation::OpenAd().has_value(); }, 5 * Seconds));
    EXPECT_TRUE(ReachableNames().empty()) << "the garage is out of reach under the advertisement";
    // Tab would move the focus in the garage; here it must neither do that nor close the
    // advertisement.
    Key(SDLK_TAB);
    EXPECT_TRUE(Engine::Services::AdsMediation::OpenAd().has_value()) << "the advertisement takes the keys";
    ASSERT_TRUE(Until([] { return Engine::Services::AdsMediation::OpenAd()->rewardGranted; }, 60 * Seconds));
    // The next press closes the advertisement by its close button, so the button has to be showing
    // first.
    ASSERT_TRUE(Engine::Services::AdsMediation::OpenAd()->closeVisible);
    Key(SDLK_RETURN);
    EXPECT_FALSE(Engine::Services::AdsMediation::OpenAd().has_value());
    EXPECT_GT(inventory->GetAmount(coin), coins) << "watched to the end, the reward came";
    EXPECT_EQ(Focused(), "Watch For Coins") << "the focus is where it was";
}

TEST_F(FocusOrderTest, TheRaceHasNoFocusAndItsPauseAndResultHaveOne) {
    // The focus is already on the start control. This Tab moves it away, so the loop walks a full
    // round before the race is started.
    Key(SDLK_TAB);
    while (Focused() != "Start Control")
        Key(SDLK_TAB);
    Key(SDLK_SPACE);
    ASSERT_TRUE(UntilState("Gameplay", Seconds));
    Frame();
    EXPECT_EQ(ReachableNames(), Names{}) << "Space respawns in the race; nothing to press";
    Key(SDLK_ESCAPE);
    // Resume has the focus at once, though it is the second of the three in Tab order.
    EXPECT_EQ(Focused(), "Resume");
    ExpectTabWalks({"Restart", "Resume", "Start Screen"});
    // The arrows reach the two either side of it.
    Key(SDLK_LEFT);
    // From Resume in the middle, one Left reaches Restart, two Rights pass Resume to reach Start
    // Screen, and one more Left returns.
    EXPECT_EQ(Focused(), "Restart");
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "Start Screen");
    Key(SDLK_LEFT);
    EXPECT_EQ(Focused(), "Resume");
    // The hint names the keyboard's way back.
    Engine::GameObject* overlay = Testing::FindObject("Pause Overlay");
    ASSERT_TRUE(overlay);
    // Gathers every text under the overlay, so the hint is found wherever it sits.
    std::vector<std::string> words;
    for (auto* text : overlay->GetComponentsInChildren<Engine::UI::Text>())
        words.push_back(text->GetText());
    EXPECT_NE(std::find(words.begin(), words.end(), "PRESS ENTER TO RESUME"), words.end());
    // Works as Resume only because the arrows above left the focus there.
    Key(SDLK_RETURN);
    EXPECT_EQ(ReachableNames(), Names{}) << "resumed";
    // Up goes down in this frame and is released only after the race is over, so it is held all
    // the way through.
    Frame([] { KeyEvent(SDLK_UP, true); });
    ASSERT_TRUE(UntilState("GameOver", 120 * Seconds));
    Frame([] { KeyEvent(SDLK_UP, false); });
    ASSERT_TRUE(UntilReachable("Retry Control", 10 * Seconds));
    EXPECT_EQ(ReachableNames(), Names{"Retry Control"});
    // The result screen gives its only control the focus without a Tab.
    EXPECT_EQ(Focused(), "Retry Control");
}

} // namespace
