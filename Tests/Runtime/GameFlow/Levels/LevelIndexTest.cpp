// Level numbers to level descriptions: the authored list in order, then the seeded pick that gives
// the same description for the same number on every run.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/GameFlow/Levels/SubtractiveRandom.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio::GameFlow;

namespace {

// Checks how a level number is turned into an index of the level list, and the random generator
// behind the numbers past its end. The list tests build a list of blank levels, since only its
// length and the identity of its entries matter to them. The generator tests need no engine and
// use plain TEST. Exact values are expected throughout the index and sample tables, so a change to
// the seeding or the generator shows up as a different level for the same number.
class LevelIndexTest : public Testing::EngineFixture {
protected:
    GameFlowLevelsContainerSo* MakeList(int count) {
        auto* list = Engine::AssetDatabase::Create<GameFlowLevelsContainerSo>("Test/Levels");
        for (int i = 0; i < count; ++i)
            list->levels.push_back(
                Engine::AssetDatabase::Create<GameFlowLoopLevelSo>("Test/Level" + std::to_string(i)));
        return list;
    }
};

// Level numbers count from 1, the expected indexes from 0.
struct IndexCase {
    int levelNumber;
    int index;
};

TEST_F(LevelIndexTest, NumbersWithinTheListTakeTheirEntryAndLaterOnesTheSeededPick) {
    const GameFlowLevelsContainerSo* list = MakeList(5);
    // With five entries, level 5 is the last direct one. Level 6 is seeded with 5, whose first
    // sample in the table further down is 327313629; that is about 0.15 of 2147483647, and five
    // times 0.15 is below 1, which agrees with index 0.
    const IndexCase cases[] = {
        {1, 0},   {2, 1}, {5, 4},           // the authored list
        {6, 0},   {9, 2}, {10, 4}, {21, 4}, // seeded with the number minus one
        {101, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list->GetLevelInformationIndex(c.levelNumber), c.index) << "level " << c.levelNumber;
        // Asking twice shows that the pick depends on the number alone and not on earlier calls.
        EXPECT_EQ(list->GetLevelInformationIndex(c.levelNumber), c.index) << "again, level " << c.levelNumber;
    }
}

TEST_F(LevelIndexTest, ANumberBelowOneWarnsAndHasNoDescription) {
    CaptureLog();
    const GameFlowLevelsContainerSo* list = MakeList(5);
    EXPECT_EQ(list->GetLevelInformationIndex(0), -1);
    EXPECT_TRUE(LogContains("<color=yellow>Invalid level index!</color>"));
    // The -1 given for an invalid number can be passed on here and yields null. Index 5 is one
    // past the end and does the same.
    EXPECT_EQ(list->GetLevelInformationByIndex(-1), nullptr);
    EXPECT_EQ(list->GetLevelInformationByIndex(5), nullptr);
    EXPECT_EQ(list->GetLevelInformationByIndex(4), list->levels[4]);
}

TEST_F(LevelIndexTest, OnlyNumbersPastTheListAreRandom) {
    const GameFlowLevelsContainerSo* list = MakeList(5);
    EXPECT_FALSE(list->IsLevelRandom(5));
    EXPECT_TRUE(list->IsLevelRandom(6));
}

// A seed and the first two samples drawn from it, in order.
struct SampleCase {
    int seed;
    int32_t first;
    int32_t second;
};

TEST(SubtractiveRandomTest, SamplesMatchThePublishedGenerator) {
    // From a separate reference implementation of the published generator (modulus
    // 2147483647, seed constant 161803398, indexes 0 and 31 after seeding).
    const SampleCase cases[] = {
        {0, 1976681210, 551155468},      {1, 787814235, 446536433},  {5, 327313629, 28060293},
        {12345, 1317118433, 1814323887}, {-7, 97063326, 1966305870},
    };
    for (const auto& c : cases) {
        SubtractiveRandom random(c.seed);
        EXPECT_EQ(random.NextSample(), c.first) << "seed " << c.seed;
        // Drawn from the same object, so this also checks that the generator's state advances
        // correctly.
        EXPECT_EQ(random.NextSample(), c.second) << "seed " << c.seed;
    }
}

TEST(SubtractiveRandomTest, DrawsStayInsideTheRange) {
    for (int seed = 0; seed < 200; ++seed) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 20; ++i) {
            // The upper bound is exclusive: 8 itself must not appear in any of the 4000 draws.
            const int value = random.Next(8);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, 8);
        }
    }
}

} // namespace
