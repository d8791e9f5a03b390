// The main of every test program: each test starts from a clean program, whatever the test
// before it left behind, so no test resets a system by hand and none depends on the order.
#include "Tests/Support/EngineReset.h"

#include <gtest/gtest.h>

namespace {

class CleanStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Testing::ResetProgram(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { Testing::ResetProgram(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
    return RUN_ALL_TESTS();
}
