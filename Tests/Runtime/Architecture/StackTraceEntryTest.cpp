// Debug records of raises: their text, identity by id, and that only debug mode keeps them.
#include "Runtime/Architecture/StackTraceEntry.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/SOArchitectureUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace SOArchitecture;

// Checks trace records built by hand, then those an IntChannelSO keeps of its own raises. The
// first test sets the time itself, so the expected text does not depend on a clock. Debug mode is
// a switch shared by the whole process, so the last test turns it off again before its first
// ASSERT, which could otherwise end the test with the mode still on.
TEST(StackTraceEntryTest, TextShowsTimeValueAndStack) {
    StackTraceEntry plain("at Raise");
    plain.time = 3725.9f; // 1 h 2 min 5 s
    // 3725.9 is 3600 + 2 * 60 + 5.9, and the fraction is cut off rather than rounded up to 06.
    EXPECT_EQ(plain.ToString(), "[01:02:05] at Raise");
    StackTraceEntry withValue("at Raise", DebugValue::Of(42));
    withValue.time = 0.f;
    EXPECT_EQ(static_cast<std::string>(withValue), "[00:00:00] [42] at Raise");
    StackTraceEntry withNull("at Raise", DebugValue::Of(static_cast<const char*>(nullptr)));
    withNull.time = 0.f;
    EXPECT_EQ(withNull.ToString(), "[00:00:00] [null] at Raise");
    EXPECT_TRUE(withValue.constructedWithValue);
    EXPECT_FALSE(plain.constructedWithValue);
}

TEST(StackTraceEntryTest, EntriesAreTheSameRecordExactlyWhenTheirIdsMatch) {
    StackTraceEntry a("x"), b("x");
    // Picks an id that differs from a's whatever that is. The texts are equal, so only the id can
    // tell the two apart.
    b.id = a.id == 0 ? 1 : 0;
    EXPECT_FALSE(a == b);
    StackTraceEntry copy = a;
    copy.stackTrace = "other";
    EXPECT_TRUE(a == copy);
    EXPECT_EQ(std::hash<StackTraceEntry>()(a), std::hash<StackTraceEntry>()(copy));
    EXPECT_FALSE(StackTraceEntry::Create().stackTrace.empty()) << "the call stack is captured";
}

TEST(StackTraceEntryTest, OnlyDebugModeKeepsRecordsAndOnlyTheNewest) {
    Channels::IntChannelSO channel;
    channel.Raise(1);
    EXPECT_TRUE(channel.StackTraces().empty()) << "the game build keeps none";
    SOArchitectureUtility::SetDebugMode(true);
    // Raises 0 to MaxStackTraces + 4, five more than are kept, so 0 to 4 drop out and the oldest
    // record left is 5.
    for (int i = 0; i < static_cast<int>(SOArchitectureUtility::MaxStackTraces) + 5; ++i)
        channel.Raise(i);
    SOArchitectureUtility::SetDebugMode(false);
    ASSERT_EQ(channel.StackTraces().size(), SOArchitectureUtility::MaxStackTraces);
    EXPECT_EQ(channel.StackTraces().back().value.text,
              std::to_string(SOArchitectureUtility::MaxStackTraces + 4));
    EXPECT_EQ(channel.StackTraces().front().value.text, "5");
}

} // namespace
