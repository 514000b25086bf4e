// The shared test helpers themselves: a golden file that differs or is
// missing fails the test, and the stdio tap gives the host its old table back.
#include "tests/testutil.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/hostoli.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace testutil_test { namespace {

namespace {

TEST(TestHelpers, GoldenFilesCatchADifferenceAndAMissingFile)
{
    testutil::EnvGuard no_update("STAHL_UPDATE_GOLDEN", nullptr);
    ASSERT_FALSE(testutil::Fixture_Text("oli/newpage.oli").empty());
    EXPECT_GOLDEN("oli/newpage.oli", testutil::Fixture_Text("oli/newpage.oli"));
    EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("oli/newpage.oli", testutil::Fixture_Text("oli/newpage.oli") + "\n"),
                            "golden file tests/fixtures/oli/newpage.oli");
    EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("oli/no-such-file.oli", ""), "missing fixture");
}

TEST(TestHelpers, StdioTapCountsCollectsAndRestores)
{
    const StdioFctTable *before = Get_Stdio_Table();
    VYRSetStdioFctPtr(before);
    std::string written;
    {
        testutil::StdioTap tap;
        EXPECT_NE(VYR_STDIO_FCT, before);
        written = testutil::Written([](FILE *f) { OLI_setFlags(f, 0x80); });
        EXPECT_EQ(tap.calls, 1);
        EXPECT_EQ(tap.text, written);
    }
    EXPECT_EQ(VYR_STDIO_FCT, before);
    EXPECT_EQ(written, "#OLI_FLAGS 0x80\n");
}

TEST(TestHelpers, StreamTextLeavesThePositionAlone)
{
    FILE *f = testutil::Stream_Of("eins\nzwei\n");
    ASSERT_NE(f, nullptr);
    char line[8];
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(testutil::Stream_Text(f), "eins\nzwei\n");
    EXPECT_EQ(testutil::Rest_Of(f), "zwei\n");
    fclose(f);
}

// An outside command keeps its quotes and its exit code, and one that does not
// end is stopped at the limit instead of holding the test.
TEST(TestHelpers, OutsideCommandsEndWithinTheirLimit)
{
    const struct {
        const char *command;
        int seconds, code;
    } cases[] = {
        {"exit 3", 10, 3},
        {"test \"it's\" = \"it's\"", 10, 0}, // quotes within the line reach the shell as typed
        {"test \"it's\" = \"its\"", 10, 1},
        {"sleep 30", 1, 124},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testutil::Run_Limited(c.command, c.seconds), c.code) << c.command;
}

// Run only by the test below, in a program of its own: it never ends.
TEST(HangWatch, DISABLED_NeverEnds)
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// A test that does not end within the limit ends its program with code 125,
// naming the test, instead of holding the shard until the run's time limit.
TEST(HangWatch, AHungTestEndsItsProgramAndIsNamed)
{
    testutil::TempDir dir("hang");
    ASSERT_FALSE(dir.path.empty());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string out = dir.File("out");
    // The child runs its one test whatever shard this run is: the shard
    // variables of a sharded run (ctest's, run-tests.sh's) are not passed on.
    const int code = testutil::Run_Limited("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_SHARD_STATUS_FILE"
                                           " STAHL_TEST_HANG_SECONDS=2 STAHL_TEST_HANG_STACKS=0 '" + self +
                                               "' --gtest_also_run_disabled_tests"
                                               " --gtest_filter=HangWatch.DISABLED_NeverEnds >'" +
                                               out + "' 2>&1",
                                           60);
    EXPECT_EQ(code, 125);
    EXPECT_NE(testutil::File_Text(out).find("[  HUNG    ] HangWatch.DISABLED_NeverEnds did not end within 2 s"),
              std::string::npos)
        << testutil::File_Text(out);
}

// The test command's runner fails a shard whose program ends between two of
// its tests, even with exit code 0 (a window test's program whose display
// went away): tests of that shard never ran. A shard that ends with
// GoogleTest's last line passes.
TEST(TestRunner, AShardThatEndsBeforeItsLastTestFails)
{
    testutil::TempDir dir{"runner"};
    ASSERT_FALSE(dir.path.empty());
    auto program = [&](const char *name, const char *tests, const char *log) {
        const std::string path = dir.File(name);
        std::ofstream out(path);
        out << "#!/bin/bash\nif [ \"$1\" = --gtest_list_tests ]; then printf '" << tests << "'; exit 0; fi\nprintf '"
            << log << "'\n";
        out.close();
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    };
    program("test_good", "A.\\n  one\\n",
            "[ RUN      ] A.one\\n[       OK ] A.one (1 ms)\\n[==========] 1 test from 1 test suite ran. (1 ms "
            "total)\\n");
    const std::string run = "JOBS=1 bash '" STAHL_SOURCE_DIR "/scripts/run-tests.sh' '" + dir.path + "' >'" +
                            dir.File("out") + "' 2>&1";
    EXPECT_EQ(testutil::Run_Limited(run, 60), 0) << testutil::File_Text(dir.File("out"));
    EXPECT_NE(testutil::File_Text(dir.File("out")).find("1 passed, 0 failed"), std::string::npos);
    program("test_ended", "B.\\n  one\\n  two\\n",
            "[ RUN      ] B.one\\n[       OK ] B.one (1 ms)\\nX connection to :1 broken\\n");
    EXPECT_EQ(testutil::Run_Limited(run, 60), 1) << testutil::File_Text(dir.File("out"));
    const std::string out = testutil::File_Text(dir.File("out"));
    EXPECT_NE(out.find("FAILED: test_ended shard 0 of 1 (exit code 0, before its last test)"), std::string::npos)
        << out;
    EXPECT_NE(out.find("2 passed, 1 failed"), std::string::npos) << out;
}

} // namespace

} } // namespace testutil_test
