// The car progression: fresh defaults, points adding up, Get and Lose it moving the cars on,
// wrapping round the list, one report per showing of a result screen, and stored ids that name
// no car; car pictures painted when first read.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/CarIcons.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Screens/ResultExitController.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio::Collection;
using Corvex::Scripts::Systems::SaveManager;

namespace {

// Three cars and the channels around them. The controller is not made in SetUp, so that a test can
// store saves or register listeners before it starts.
class CarCustomizationTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container_ = Engine::AssetDatabase::Create<CarCustomizationContainer>("cars");
        // The ids are out of numeric order and differ from their positions, so a mix-up of id and
        // index, or a sorted list, would show: car 7 is at index 0, 3 at 1 and 9 at 2.
        for (int id : {7, 3, 9}) {
            auto* cell = Engine::AssetDatabase::Create<CarCustomizationCell>("car " + std::to_string(id));
            cell->carID = id;
            cell->driftPointsCost = 1200;
            cell->carPartsPrefab = {"Body " + std::to_string(id)};
            container_->cells.push_back(cell);
        }
        channel_ = Engine::AssetDatabase::Create<Channels::OpenCarCustomizationChannelSo>("open car");
        collected_ = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("collected");
    }
    // Makes a new controller on its own object, which reads whatever is saved by then. Tests that
    // start a second one destroy the first beforehand.
    PlayerCarCustomizationController* Start() {
        Engine::ConstructionScope scope;
        auto* controller =
            Engine::GameObject::Create("Cars")->AddComponent<PlayerCarCustomizationController>();
        // Set before the construction scope ends at the return, so the controller has its
        // container and channels when it comes to life.
        controller->wiring = {.carCustomizationContainer = container_,
                              .openCarCustomizationChannel = channel_,
                              .carCollectedChannel = collected_};
        return controller;
    }
    // The controller's state is read through a static call, so tests need no pointer to the
    // controller to check it.
    static CarCustomizationInformation Info() {
        return PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
    }
    // Stands in for a result screen: the points earned, whether the next car's bar was resolved,
    // and whether the player took the car.
    void Report(int points, bool unlocked, bool collectedCar) {
        channel_->Raise({points, unlocked, collectedCar});
    }

    CarCustomizationContainer* container_ = nullptr;
    Channels::OpenCarCustomizationChannelSo* channel_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* collected_ = nullptr;
};

// An unknown id gives index -1 and a null cell. Going to the next one starts from that index,
// which is why -1 leads to the first car and index 2 of three leads to 0.
TEST_F(CarCustomizationTest, TheListLooksCarsUpAndWrapsRound) {
    EXPECT_EQ(container_->GetCarIndexById(9), 2);
    EXPECT_EQ(container_->GetCarIndexById(4), -1);
    EXPECT_EQ(container_->GetCarCellById(4), nullptr);
    EXPECT_EQ(container_->GetCarCellById(3)->CarID(), 3);
    EXPECT_EQ(container_->GetNextCarId(7), 3);
    EXPECT_EQ(container_->GetNextCarId(9), 7);  // the last wraps to the first
    EXPECT_EQ(container_->GetNextCarId(-1), 7); // an id not in the list gives the first
    EXPECT_EQ(container_->GetNextCellIndex(2), 0);
}

// With nothing stored, the car driven is the first of the list and the one being earned is the
// second. These defaults live in memory alone; starting must not create save entries.
TEST_F(CarCustomizationTest, AFreshStartDrivesTheFirstCarEarnsTheSecondAndWritesNothing) {
    Start();
    EXPECT_EQ(Info().CurrentCarId(), 7);
    EXPECT_EQ(Info().OpeningCarId(), 3);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_EQ(PlayerCarCustomizationController::GetCustomizationCellById(9), container_->cells[2]);
    for (const char* key : {SaveKeys::CarCustomizationId, SaveKeys::OpeningCarCustomizationId,
                            SaveKeys::OpeningCarCustomizationPoints})
        EXPECT_FALSE(SaveManager::Exists(key)) << key;
}

TEST_F(CarCustomizationTest, PointsAddUpPastTheCostUntilTheBarIsResolved) {
    // Has to be stored before Start, since the controller takes up saved points when it starts.
    SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationPoints, 1000);
    Start();
    Report(350, false, false);
    // 1000 + 350 = 1350, above the cost of 1200. The sum is not capped, and passing the cost does
    // not move the cars on; that takes a report with the unlocked flag.
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 1350);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::OpeningCarCustomizationPoints, 0), 1350);
    // A report that only adds points leaves the id unsaved.
    EXPECT_FALSE(SaveManager::Exists(SaveKeys::OpeningCarCustomizationId));
}

TEST_F(CarCustomizationTest, GetClaimsTheCarAndLoseItGivesItUp) {
    int collections = 0;
    collected_->Register(
        SOArchitecture::BaseChannelSO::Handler::Bind(this, [&collections] { ++collections; }));
    Start();
    // Car 3 becomes the one driven and car 9 the next to earn. The points go to 0, so the 300
    // above the cost are not carried over to car 9.
    Report(1500, true, true); // Get
    EXPECT_EQ(Info().CurrentCarId(), 3);
    EXPECT_EQ(Info().OpeningCarId(), 9);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CarCustomizationId, -1), 3);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::OpeningCarCustomizationId, -1), 9);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::OpeningCarCustomizationPoints, -1), 0);
    EXPECT_EQ(collections, 1);

    // Unlocked but not collected: the next car still moves on, from 9 round to 7, and the points
    // are cleared, but the collected channel stays silent and its count remains 1.
    Report(1300, true, false); // Lose it: the car driven stays
    EXPECT_EQ(Info().CurrentCarId(), 3);
    EXPECT_EQ(Info().OpeningCarId(), 7); // round to the first car again
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 0);
    EXPECT_EQ(collections, 1);
}

TEST_F(CarCustomizationTest, ClaimingTheSecondAndThirdOfThreeCarsMakesTheFirstTheNextOneAgain) {
    Start();
    // No points are reported here, so the flags decide the claim and not the cost. The first
    // report leads to car 3 driven and 9 next, the second to 9 driven and 7 next.
    Report(0, true, true);
    Report(0, true, true);
    EXPECT_EQ(Info().CurrentCarId(), 9);
    EXPECT_EQ(Info().OpeningCarId(), 7);
}

TEST_F(CarCustomizationTest, ARestartKeepsTheProgress) {
    PlayerCarCustomizationController* first = Start();
    // Claiming sets the points to 0, so the 420 of the next report are the whole sum that the
    // restart has to find.
    Report(100, true, true);
    Report(420, false, false);
    // The old controller goes before the new one starts; otherwise both would exist on the same
    // channel, and the values could come from the old one.
    Engine::Object::DestroyImmediate(first->GetGameObject());
    Start();
    EXPECT_EQ(Info().CurrentCarId(), 3);
    EXPECT_EQ(Info().OpeningCarId(), 9);
    EXPECT_EQ(Info().OpeningCarDriftPoints(), 420);
}

TEST_F(CarCustomizationTest, StoredIdsThatNameNoCarFallBackWithOneWarningEach) {
    // A bad driven id falls back to the first car, 7. A bad next id falls back to the car after
    // the driven one: after 9 that wraps to 7, and with both bad it is 3, following the fallback
    // 7.
    const struct {
        int current, opening, wantCurrent, wantOpening;
    } cases[] = {{42, 3, 7, 3}, {9, 42, 9, 7}, {42, 43, 7, 3}};
    for (const auto& c : cases) {
        // Each case starts from empty saves and an empty log, so neither ids nor warnings of the
        // case before are counted.
        Testing::ForgetSaves();
        SaveManager::Save<int>(SaveKeys::CarCustomizationId, c.current);
        SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationId, c.opening);
        SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationPoints, 600);
        logLines_.clear();
        CaptureLog();
        PlayerCarCustomizationController* controller = Start();
        EXPECT_EQ(Info().CurrentCarId(), c.wantCurrent) << c.current << "/" << c.opening;
        EXPECT_EQ(Info().OpeningCarId(), c.wantOpening) << c.current << "/" << c.opening;
        EXPECT_EQ(Info().OpeningCarDriftPoints(), 600); // the points are kept
        size_t warnings = 0;
        for (const auto& line : logLines_)
            warnings += line.level == Engine::LogLevel::Warning &&
                        line.text.find("names no car") != std::string::npos;
        // Only the unknown ids are 42 or above, so the cases expect 1, 1 and 2 warnings.
        EXPECT_EQ(warnings, (c.current == 42 ? 1u : 0u) + (c.opening >= 42 ? 1u : 0u));
        // Leaves no controller behind to live alongside the one of the next case.
        Engine::Object::DestroyImmediate(controller->GetGameObject());
    }
}

// Two exit buttons of one screen share a checker, and the checker lets a single report through for
// each showing, whichever button is pressed first.
TEST_F(CarCustomizationTest, NextThenRetryOnOneShowingReportsTheLevelOnce) {
    Start();
    std::vector<OpenCarCustomizationDataUnit> reports;
    // A second listener beside the controller, recording each report as it was raised.
    channel_->Register(Engine::Delegate<void(OpenCarCustomizationDataUnit)>::Bind(
        this, [&reports](OpenCarCustomizationDataUnit u) { reports.push_back(u); }));
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    auto* fade = Engine::AssetDatabase::Create<Tarvio::GameFlow::ScreenFadeChannelSO>("Fade");
    auto* leave = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("Leave");
    auto* volume =
        Engine::AssetDatabase::Create<Tarvio::Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo>(
            "Volume");
    SendAddCarCustomizationChecker* checker = nullptr;
    std::vector<Tarvio::UI::Buttons::Button*> buttons;
    {
        // Checker, buttons and exits are built and wired within one scope, so none of them goes
        // live half wired.
        Engine::ConstructionScope scope;
        checker = screen->AddComponent<SendAddCarCustomizationChecker>();
        for (int i = 0; i < 2; ++i) {
            auto* object = Engine::GameObject::Create("Exit", screen->GetTransform());
            auto* button = object->AddComponent<Tarvio::UI::Buttons::Button>();
            // The two branches give different class types; casting one to the shared base gives
            // the conditional expression a common type.
            Tarvio::UI::ResultExitController* exit =
                i == 0 ? static_cast<Tarvio::UI::ResultExitController*>(
                             object->AddComponent<Tarvio::UI::NextButtonController>())
                       : object->AddComponent<Tarvio::UI::RetryButtonController>();
            exit->wiring.button = button;
            exit->wiring.sendAddCarCustomizationChecker = checker;
            exit->wiring.openCarCustomizationChannel = channel_;
            // Leaving the screen is not looked at here: channels nobody listens to.
            exit->wiring.screenFadeChannelSO = fade;
            exit->wiring.exitChannel = leave;
            exit->wiring.switchTrackChannel = leave;
            exit->wiring.switchAudioVolumeChannel = volume;
            buttons.push_back(button);
        }
    }
    // The first press uses up the showing's report, so the second finds the checker spent.
    buttons[0]->Press();
    buttons[1]->Press();
    ASSERT_EQ(reports.size(), 1u);
    // Leaving by Next or Retry resolves no bar, so both flags are false.
    EXPECT_FALSE(reports[0].IsCarUnlocked());
    EXPECT_FALSE(reports[0].IsCarCollected());
    screen->SetActive(false); // the next showing may report again
    screen->SetActive(true);
    // Asking is also taking: the call that returns true uses up the permission, and the next one
    // returns false until the screen is shown again.
    EXPECT_TRUE(checker->CheckCanSendData());
    EXPECT_FALSE(checker->CheckCanSendData());
}

} // namespace

namespace {

// A car's pictures are painted when first read, and the sprite made before says what the painted
// pixels say.
TEST(CarIconsTest, APictureIsPaintedWhenFirstReadAndItsSpriteMatchesThePixels) {
    const auto front = CarIcons::Front("car_sport"), background = CarIcons::Background("car_sport");
    ASSERT_TRUE(front && background);
    // An unknown model gives null and not a blank picture.
    EXPECT_EQ(CarIcons::Front("no such model"), nullptr);
    for (const auto& sprite : {front, background}) {
        // This first read is what runs the painter; the sprite itself was made before any pixel
        // existed.
        const auto& pixels = sprite->texture->Pixels();
        const auto alpha = [&](int x, int y) {
            // Pixels are stored row by row with four bytes each, alpha last: the alpha of (0, 0)
            // is byte 3, that of (1, 0) byte 7.
            return pixels[static_cast<size_t>(y * CarIcons::Width + x) * 4 + 3];
        };
        EXPECT_GT(alpha(CarIcons::Width / 2, CarIcons::Height / 2), 0); // the car
        EXPECT_EQ(alpha(0, 0), 0);                                      // the clear margin
        // A sprite made now measures the painted pixels. The earlier sprite had its size and white
        // centre given without them, so the two must agree.
        const auto made = Engine::UI::Sprite::FromTexture(sprite->texture);
        EXPECT_EQ(sprite->size, made->size);
        EXPECT_EQ(sprite->whiteCentre, made->whiteCentre);
    }
    EXPECT_NE(front->texture->Pixels(), background->texture->Pixels());
}

TEST(UiTextureTest, APainterRunsOnceWhenThePixelsAreFirstUsed) {
    // Alpha8 holds one byte per pixel, so 2 by 1 makes a buffer of two bytes.
    Engine::UI::UiTexture texture(2, 1, Engine::UI::TextureFormat::Alpha8);
    int painted = 0;
    texture.PaintOnFirstUse([&painted](std::vector<uint8_t>& pixels) {
        ++painted;
        // Clear pixels of the texture's size, made only now.
        ASSERT_EQ(pixels, std::vector<uint8_t>(2, 0));
        pixels[1] = 200;
    });
    // Handing over the painter must not run it.
    EXPECT_EQ(painted, 0);
    // Reading through a const reference has to trigger the painting too, and must see later writes
    // to the same pixels.
    const Engine::UI::UiTexture& view = texture;
    EXPECT_EQ(view.Pixels()[1], 200);
    // Writing after the painting must not run the painter again, which would put 200 back over the
    // 7.
    texture.Pixels()[1] = 7;
    EXPECT_EQ(view.Pixels()[1], 7);
    EXPECT_EQ(painted, 1);
}

} // namespace
