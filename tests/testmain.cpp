// The main of every test program: each test starts from the state of a fresh
// run, whatever ran before it in the same process (a shuffled order included).
#include <gtest/gtest.h>

#include "stahl_ec3/reset.h"

namespace {

struct FreshStateForEachTest : ::testing::EmptyTestEventListener {
    // Called before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo &) override { Reset_All_State(); }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEachTest);
    return RUN_ALL_TESTS();
}
