// The game's depth as content and as a 30-level autopilot session: ten cars with bodies of their
// own, house advertisements that promote cars and levels which exist, and a session in which every
// level is won with time to spare, a full unlock bar comes every two or three levels and an
// interstitial follows fewer than one race end in three.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Render/Models.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/AdsMediationSettings.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace {

using Tarvio::Collection::CarCustomizationContainer;
using Tarvio::GameFlow::GameFlowLevelsContainerSo;
using Tarvio::GameFlow::LeaveGameplayStatus;
using Tarvio::Race::RaceAutopilot;
using Tarvio::Race::RaceRecord;

// Checks the content as loaded from the asset database, then plays a long session on it. The
// content tests hold the car list against the models, and the advertisement titles against the car
// list and the level files, comparing text through Squeezed so that case and punctuation do not
// matter. The session test steps a HeadlessGame frame by frame, counting interstitials as they
// open, and afterwards judges the race records as a whole.
class DepthContent : public ::testing::Test {
protected:
};

// Keeps letters and digits only, in lower case: "Old Town-2" becomes "oldtown2". The lambdas take
// unsigned char because isalnum and tolower are undefined for negative char values.
std::string Squeezed(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c); }),
               text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST_F(DepthContent, TenCarsEachWithABodyAndAModelOfItsOwn) {
    const auto& cells = Engine::AssetDatabase::Load<CarCustomizationContainer>("Collection/Cars/Cars")
                            ->carCustomizationCells();
    ASSERT_EQ(cells.size(), 10u);
    std::set<int> ids;
    std::set<std::string> bodies, models, names;
    for (const auto* cell : cells) {
        SCOPED_TRACE(cell->AnalyticsCarName());
        ids.insert(cell->CarID());
        bodies.insert(cell->CarPartsPrefab().name);
        models.insert(cell->model);
        names.insert(cell->AnalyticsCarName());
        const Engine::Model* model = Engine::Models::Get(cell->model);
        ASSERT_NE(model, nullptr);
        for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
            EXPECT_TRUE(model->Anchor(wheel).has_value()) << wheel;
        EXPECT_GT(cell->DriftPointsCost(), 0);
    }
    // A set drops duplicates, so two cars sharing a body would leave 9 bodies against 10 cars.
    for (size_t count : {ids.size(), bodies.size(), models.size(), names.size()})
        EXPECT_EQ(count, cells.size());
}

// "NEW CAR: <name>" names a car of the list; "LEVEL <n>: <place>" an authored level in that place.
TEST_F(DepthContent, HouseAdvertisementsPromoteCarsAndLevelsThatExist) {
    const auto& ads =
        Engine::AssetDatabase::Load<Engine::Services::AdsMediationSettings>("Ads Mediation/Settings")
            ->config.houseAds;
    ASSERT_FALSE(ads.empty());
    std::set<std::string> cars;
    for (const auto* cell : Engine::AssetDatabase::Load<CarCustomizationContainer>("Collection/Cars/Cars")
                                ->carCustomizationCells())
        cars.insert(Squeezed(cell->AnalyticsCarName()));
    auto* levels = Engine::AssetDatabase::Load<GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    for (const auto& ad : ads) {
        SCOPED_TRACE(ad.title);
        const std::string title = ad.title;
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // prefix is 9 characters long, so substr(9) is the car's name.
        if (title.rfind("NEW CAR: ", 0) == 0) {
            EXPECT_TRUE(cars.count(Squeezed(title.substr(9))));
        }
        // Titles with neither prefix promise no car or level and are not checked further.
        if (title.rfind("LEVEL ", 0) != 0) continue;
        const auto colon = title.find(':');
        ASSERT_NE(colon, std::string::npos);
        // For "LEVEL 12: ..." the colon is at 8, so substr(6, 2) gives "12". Titles count levels
        // from 1 and the container from 0, hence number - 1 below.
        const int number = std::stoi(title.substr(6, colon - 6));
        const auto* level = levels->GetLevelInformationByIndex(number - 1);
        ASSERT_NE(level, nullptr);
        // The level file's path is taken from the folder that holds the asset root, not from the
        // root itself.
        const auto file = Engine::AssetDatabase::Root().parent_path() / level->raceLocation->LevelFile();
        // The space after the colon stays in the substring, and Squeezed removes it.
        EXPECT_EQ(Squeezed(Tarvio::Levels::LevelFileReader::ReadFile(file.string()).theme),
                  Squeezed(title.substr(colon + 1)));
    }
}

TEST(DepthSession, ThirtyLevelsWonWithTimeToSpareACarEveryTwoOrThreeLevelsAndFewInterstitials) {
    constexpr int levelCount = 30;
    Testing::HeadlessGame game(1, RaceAutopilot::Style::Play);
    int interstitials = 0;
    bool open = false;
    // A ceiling of 360000 frames, 200 seconds a level at 60 frames a second, so that a session
    // that gets stuck still ends.
    for (int frame = 0; frame < static_cast<int>(levelCount * 200.f * 60.f); ++frame) {
        game.Frame();
        const auto& ad = Engine::Services::AdsMediation::OpenAd();
        const bool interstitial = ad && ad->format == Engine::Services::AdFormat::Interstitial;
        // Adds one only on the frame an interstitial appears; one that stays open for 300 frames
        // still counts once.
        interstitials += interstitial && !open;
        open = interstitial;
        const auto& r = game.records;
        // Only a win on the last level ends the session; a loss there lets it play on.
        if (!r.empty() && r.back().level == levelCount && r.back().result == LeaveGameplayStatus::Win) break;
    }
    ASSERT_FALSE(game.records.empty());
    ASSERT_EQ(game.records.back().level, levelCount) << game.records.back().Describe();

    auto* list = Engine::AssetDatabase::Load<GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    std::vector<int> fullBars;
    int expectedLevel = 1;
    for (const RaceRecord& r : game.records) {
        // A level played twice would put this and every later record out of step with the count.
        SCOPED_TRACE(r.Describe());
        // Every level is won at the first go.
        EXPECT_EQ(r.level, expectedLevel++);
        EXPECT_EQ(r.result, LeaveGameplayStatus::Win);
        if (r.level <= static_cast<int>(list->levels.size())) {
            // Leaves at least 8 % of the limit unused: with a limit of 50 s the race may take 46
            // s. Levels beyond the authored list have no entry to compare with and skip this
            // check.
            EXPECT_LE(r.raceTime,
                      0.92f * list->levels[static_cast<size_t>(r.level - 1)]->maximumTimeToCompleteLevel);
        }
        if (r.unlockPoints >= r.unlockCost) fullBars.push_back(r.level);
    }
    ASSERT_FALSE(fullBars.empty());
    EXPECT_LE(fullBars.front(), 3);
    for (size_t i = 1; i < fullBars.size(); ++i) {
        // Full bars at levels 3, 5 and 8 pass with gaps of 2 and 3; bars at 3 and 4 would fail.
        EXPECT_GE(fullBars[i] - fullBars[i - 1], 2) << "a full bar at level " << fullBars[i];
        EXPECT_LE(fullBars[i] - fullBars[i - 1], 3) << "a full bar at level " << fullBars[i];
    }
    // Closes the gap at the end, which the loop does not see: the last full bar must come at level
    // 27 or later.
    EXPECT_LE(levelCount - fullBars.back(), 3);
    EXPECT_GT(interstitials, 0);
    // Multiplying avoids a rounded division. With 30 races, 9 interstitials pass (27 < 30) and 10
    // do not.
    EXPECT_LT(3 * interstitials, static_cast<int>(game.records.size())) << interstitials << " interstitials";
}

} // namespace
