// The music and sound switches: a newly created one shows the saved value and saves nothing; a
// press flips the setting, saves and announces it, and changes the icon; the value survives a
// new start. The off icons are struck through.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/UI/Buttons/SettingsAudioButtons.h"
#include "Runtime/UI/Drawing/SettingsIcons.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"

#include <functional>

using namespace Engine::UI;
using namespace Tarvio::UI::Buttons;
using Tarvio::GameFlow::GameDataManager;
using Constants = Tarvio::GameFlow::GameDataConstants;

namespace {

// Runs four tests over three switches, music, sounds and ghost, each described by one row of the
// table below. The fixture makes a canvas, MakeSwitch puts a wired switch on it, and Tap sends a
// press and a release through the event system to the place where it lies. The tests then compare
// the switch, its sprite, the manager's value, the saved key and the announcements. Two further
// tests need no fixture: they draw the settings icons and read the alpha of chosen pixels.
struct SwitchCase {
    const char* name;
    // A std::function, because the lambdas return the concrete button type. It converts that
    // pointer to the base, which a plain function pointer with this signature could not.
    std::function<DualStateButton*(Engine::GameObject*)> add;
    bool (*saved)();
    void (*set)(bool);
    // A reference, so that a test listens to the manager's own event and not to a copy of it.
    Engine::Event<bool>& announced;
    const char* key;
};

const SwitchCase Switches[] = {
    {"Music", [](Engine::GameObject* go) { return go->AddComponent<SettingsMusicButton>(); },
     &GameDataManager::IsActiveMusic, &GameDataManager::SetIsActiveMusic,
     GameDataManager::musicAvailableStatusChanged, Constants::IsActiveMusicKey},
    {"Sounds", [](Engine::GameObject* go) { return go->AddComponent<SettingsSoundsButton>(); },
     &GameDataManager::IsActiveSounds, &GameDataManager::SetIsActiveSounds,
     GameDataManager::soundsAvailableStatusChanged, Constants::IsActiveSoundsKey},
    {"Ghost", [](Engine::GameObject* go) { return go->AddComponent<SettingsGhostButton>(); },
     &GameDataManager::IsActiveGhost, &GameDataManager::SetIsActiveGhost,
     GameDataManager::ghostAvailableStatusChanged, Constants::IsActiveGhostKey},
};

class SettingsButtonsTest : public Testing::EngineFixture, public ::testing::WithParamInterface<SwitchCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas_ = Canvas::Create("Canvas");
    }

    // A 100x100 switch at the bottom-left corner, its fields set before it wakes as in a scene.
    DualStateButton* MakeSwitch() {
        // Lives until the function returns, so the switch wakes with its wiring complete and the
        // caller gets one that already shows its state.
        Engine::ConstructionScope scope;
        RectTransform* rect = RectTransform::Create("Switch", canvas_->GetRectTransform());
        // Anchors and pivot at the corner make the rect span 0 to 100 on both axes, which puts
        // Tap's point, (50, 50), in its middle.
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta({100.f, 100.f});
        rect->GetGameObject()->AddComponent<Image>();
        auto* button = rect->GetGameObject()->AddComponent<Button>();
        DualStateButton* toggle = GetParam().add(rect->GetGameObject());
        toggle->wiring.button = button;
        toggle->wiring.buttonImage = rect->GetGameObject()->GetComponent<Image>();
        // The two sprites are separate objects, and the tests compare the shared pointers, so
        // identity tells on from off.
        toggle->wiring.statesSprites = {{true, onSprite_}, {false, offSprite_}};
        return toggle;
    }
    // A click takes two calls at the same point, first the press and then the release. It names no
    // switch: whatever lies under the point receives it.
    static void Tap() {
        EventSystem::ProcessPointer({50.f, 50.f}, true, false);
        EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    }
    void Listen() { GetParam().announced.Add({this, &SettingsButtonsTest::Announced}); }
    void Announced(bool value) { announcements_.push_back(value); }
    const std::shared_ptr<const Sprite>& Shown(DualStateButton* toggle) const {
        return toggle->wiring.buttonImage->GetSprite();
    }

    Canvas* canvas_ = nullptr;
    std::shared_ptr<const Sprite> onSprite_ = Sprites::Circle(8);
    std::shared_ptr<const Sprite> offSprite_ = Sprites::Circle(6);
    std::vector<bool> announcements_;
};

TEST_P(SettingsButtonsTest, ANewSwitchShowsTheSavedValueAndSavesNothing) {
    for (bool saved : {false, true}) {
        GetParam().set(saved);
        // Forgets what the setter above stored, otherwise the HasKey check below could find a key
        // that the new switch did not write.
        Testing::ForgetSaves();
        // Comes after the setter, so that its own announcement is not counted against the switch.
        Listen();
        DualStateButton* toggle = MakeSwitch();
        EXPECT_EQ(toggle->ActivationState(), saved);
        EXPECT_EQ(Shown(toggle), saved ? onSprite_ : offSprite_);
        EXPECT_TRUE(announcements_.empty());
        EXPECT_FALSE(Engine::SaveStore::Main().HasKey(GetParam().key));
        // The second round calls the setter again; a listener left from the first would record
        // that and spoil the check for no announcements.
        GetParam().announced.Clear();
    }
}

TEST_P(SettingsButtonsTest, EachTapFlipsSavesAndAnnouncesTheSettingAndItsIcon) {
    DualStateButton* toggle = MakeSwitch();
    Listen();
    Tap();
    // The setting starts on, so the first tap must turn it off.
    EXPECT_FALSE(GetParam().saved());
    EXPECT_FALSE(toggle->ActivationState());
    EXPECT_EQ(Shown(toggle), offSprite_);
    // The fallback is the opposite of the expected value, here and after the second tap, so a key
    // that was never written fails the check.
    EXPECT_FALSE(GameDataManager::LoadParameter(GetParam().key, true));
    Tap();
    EXPECT_TRUE(GetParam().saved());
    EXPECT_EQ(Shown(toggle), onSprite_);
    EXPECT_TRUE(GameDataManager::LoadParameter(GetParam().key, false));
    EXPECT_EQ(announcements_, (std::vector<bool>{false, true}));
}

TEST_P(SettingsButtonsTest, TheChoiceSurvivesANewStart) {
    MakeSwitch();
    Tap();
    Testing::Relaunch(); // a new start: values back to their defaults, then read
    GameDataManager::LoadData();
    EXPECT_FALSE(GetParam().saved());
    EXPECT_EQ(Shown(MakeSwitch()), offSprite_);
}

TEST_P(SettingsButtonsTest, AnUninteractableSwitchIgnoresTaps) {
    DualStateButton* toggle = MakeSwitch();
    toggle->wiring.button->SetInteractable(false);
    Tap();
    // Both values start on; a tap that got through would turn them off.
    EXPECT_TRUE(GetParam().saved());
    EXPECT_TRUE(toggle->ActivationState());
}

// The row's name becomes the suffix of the test name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Switches, SettingsButtonsTest, ::testing::ValuesIn(Switches),
                         [](const auto& test) { return std::string(test.param.name); });

// Alpha at a point of the icon, in icon units (y up).
int AlphaAt(const Sprite& sprite, float x, float y) {
    // Both coordinates must be at least 0 and below 1: at x = 1 the index would run into the next
    // row.
    const UiTexture& t = *sprite.texture;
    const int px = static_cast<int>(x * static_cast<float>(t.Width()));
    const int py = static_cast<int>(y * static_cast<float>(t.Height()));
    // Four bytes to a pixel with alpha last. In a 64-pixel icon, (0.40, 0.58) becomes column 25,
    // row 37, so the byte read is (37 * 64 + 25) * 4 + 3 = 9575.
    return t.Pixels()[(static_cast<size_t>(py) * t.Width() + px) * 4 + 3];
}

TEST(SettingsIconsTest, TheGhostHasItsEyesCutOut) {
    const auto ghost = Tarvio::UI::Drawing::GhostIcon(true, 64);
    EXPECT_EQ(AlphaAt(*ghost, 0.40f, 0.58f), 0);
    EXPECT_EQ(AlphaAt(*ghost, 0.60f, 0.58f), 0);
    EXPECT_EQ(AlphaAt(*ghost, 0.50f, 0.70f), 255); // the brow between and above them
}

TEST(SettingsIconsTest, OffIconsAreStruckThroughAndDimmed) {
    using namespace Tarvio::UI::Drawing;
    struct Case {
        std::shared_ptr<const Sprite> (*icon)(bool, int);
        float bodyX, bodyY; // a point well inside the shape, away from the stroke
    };
    for (const Case& c :
         {Case{&MusicIcon, 0.30f, 0.27f}, Case{&SoundsIcon, 0.18f, 0.50f}, Case{&GhostIcon, 0.30f, 0.40f}}) {
        auto on = c.icon(true, 64), off = c.icon(false, 64);
        // The stroke runs from top left to bottom right, where the on icon is clear.
        EXPECT_EQ(AlphaAt(*on, 0.2f, 0.8f), 0);
        EXPECT_EQ(AlphaAt(*off, 0.2f, 0.8f), 255);
        EXPECT_EQ(AlphaAt(*on, c.bodyX, c.bodyY), 255);
        // Wide bounds on purpose: a body that vanished (0) or was not dimmed (255) fails, while
        // the exact shade stays free to change.
        EXPECT_GT(AlphaAt(*off, c.bodyX, c.bodyY), 60);
        EXPECT_LT(AlphaAt(*off, c.bodyX, c.bodyY), 200);
    }
}

} // namespace
