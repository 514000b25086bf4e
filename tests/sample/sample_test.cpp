// The sample run of scripts/run-sample.sh: the program refreshes a copy of
// the sample project in batch mode as the script does, and the print list
// (and, where pdftotext is installed, its PDF) holds the typed connection's
// headings and verdicts in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "tests/testutil.h"

namespace {

// Runs a shell command line with a time limit; its exit code, -1 when it
// did not end normally.
int run(const std::string &command)
{
    int status = std::system(("timeout 300 " + command).c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The positions of the texts in order; fails at the first one missing.
void expect_in_order(const std::string &text, const std::vector<std::string> &parts)
{
    size_t at = 0;
    for (const std::string &p : parts) {
        size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "\"" << p << "\" missing after position " << at << " in:\n" << text;
        at = found + p.size();
    }
}

TEST(SampleRun, RefreshWritesTheVerdictsOfTheSampleProject)
{
    testutil::TempDir project{"sample"};
    ASSERT_FALSE(project.path.empty());
    for (const char *name : {"TYP1_01.INP", "TYP1_01.TXT"})
        std::filesystem::copy_file(std::string(STAHL_SOURCE_DIR "/scripts/sample/") + name, project.File(name));
    const std::string build = STAHL_BINARY_DIR;
    const std::string env = "EXEC='" + build + "' DATA='" + build + "/data' DRAM='" + project.path + "' TEMP='" +
                            project.path + "' STAHL_EC3_PRIVATE= ";
    ASSERT_EQ(run("sh -c \"cd '" + project.path + "' && " + env + "'" + build +
                  "/stahl_ec3' TYP1 1 1 1 -refresh\""),
              1);
    const std::string list = testutil::File_Text(project.File("TYP1_01.OLI"));
    // Head, preface with the catalogue entry and the loads, then each load
    // combination's checks with its verdict.
    expect_in_order(list, {"#CONTENTS", " POS. 1:", "Typisierter Stirnplattenanschluss", "Typisierter IS-Anschluss",
                           "123: ", "HE300A", "Lk 1", "Lk 2", "Lk 3", "Datencheck", "Lk 1", "╬Hok", "Lk 2", "╬Hok",
                           "Lk 3", "╬Hok"});
    EXPECT_EQ(list.find("nicht ok"), std::string::npos);
    EXPECT_EQ(list.find("nicht gew"), std::string::npos);
    EXPECT_EQ(list.find("Fehler"), std::string::npos);

    if (run("sh -c 'command -v pdftotext >/dev/null'") != 0)
        return; // without poppler's pdftotext the PDF is not read back
    const std::string pdf = project.File("TYP1_01.pdf");
    ASSERT_EQ(run("'" + build + "/olipdf' '" + project.File("TYP1_01.OLI") + "' '" + pdf + "' >/dev/null"), 0);
    const std::string text_file = project.File("TYP1_01.txt");
    ASSERT_EQ(run("pdftotext -layout '" + pdf + "' '" + text_file + "'"), 0);
    expect_in_order(testutil::File_Text(text_file),
                    {"Typisierter IS-Anschluss", "HE300A", "Datencheck", "Lk 1", "ok", "Lk 2", "ok", "Lk 3", "ok"});
}

} // namespace
