// The print lists of two batch refreshes, byte for byte against the lists
// kept under tests/fixtures/typed: the sample project (an end plate with three
// load combinations, sketches and input echo) and a notched beam with three
// combinations. Work on the speed of the calculation or of the writing must
// leave every byte as it was; a change of the print list on purpose renews
// the file (and says so).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace golden_test { namespace {

namespace {

// The print list that a refresh of the input files (copied into a fresh
// project folder as TYP1_01.*) writes; empty when the run failed. The run's
// date in the head is fixed to 16.12.2026.
std::string refreshed_list(const std::vector<std::pair<std::string, std::string>> &inputs)
{
    testutil::TempDir project{"golden"};
    if (project.path.empty())
        return "";
    for (const auto &[from, to] : inputs)
        std::filesystem::copy_file(from, project.File(to));
    const std::string build = STAHL_BINARY_DIR;
    const std::string command = "cd '" + project.path + "' && EXEC='" + build + "' DATA='" + build + "/data' DRAM='" +
                                project.path + "' TEMP='" + project.path +
                                "' STAHL_EC3_PRIVATE= SOURCE_DATE_EPOCH=1797379200 '" + build +
                                "/stahl_ec3' TYP1 1 1 1 -refresh >/dev/null 2>&1";
    if (testutil::Run_Limited(command, 300) != 1) // 1: refreshed
        return "";
    return testutil::File_Text(project.File("TYP1_01.OLI"));
}

// The first line where two texts differ (1-based) with both lines, for the
// message of a failed comparison.
std::string first_difference(const std::string &a, const std::string &b)
{
    size_t line = 1, start = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            auto end_of = [i](const std::string &s) { return s.substr(0, s.find('\n', i)); };
            return "line " + std::to_string(line) + ":\n  " + end_of(a).substr(start) + "\n  " +
                   end_of(b).substr(start);
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "one is a prefix of the other (" + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           " bytes)";
}

TEST(GoldenList, TheSampleProjectsListIsUnchanged)
{
    const std::string sample = STAHL_SOURCE_DIR "/scripts/sample/";
    const std::string list =
        refreshed_list({{sample + "TYP1_01.INP", "TYP1_01.INP"}, {sample + "TYP1_01.TXT", "TYP1_01.TXT"}});
    ASSERT_FALSE(list.empty()) << "the refresh failed";
    const std::string golden = testutil::File_Text(STAHL_FIXTURES "/typed/sample.OLI");
    ASSERT_FALSE(golden.empty());
    EXPECT_TRUE(list == golden) << first_difference(list, golden);
}

TEST(GoldenList, TheNotchedBeamsListIsUnchanged)
{
    const std::string list = refreshed_list({{STAHL_FIXTURES "/typed/notched.INP", "TYP1_01.INP"}});
    ASSERT_FALSE(list.empty()) << "the refresh failed";
    const std::string golden = testutil::File_Text(STAHL_FIXTURES "/typed/notched.OLI");
    ASSERT_FALSE(golden.empty());
    EXPECT_TRUE(list == golden) << first_difference(list, golden);
    // The list is the notched beam's with its three combinations.
    EXPECT_NE(list.find("Typisierter IK-Anschluss"), std::string::npos);
    EXPECT_NE(list.find("Lk 3"), std::string::npos);
}

} // namespace

} } // namespace golden_test
