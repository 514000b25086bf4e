// The shared test helpers themselves: a golden file that differs or is
// missing fails the test, and the stdio tap gives the host its old table back.
#include "tests/testutil.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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

} // namespace

} } // namespace testutil_test
