// Start-up: the command line and its refusals, the names of the project
// files, the environment, and the batch refresh with its exit codes and the
// print list it leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "host/hostmsg.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace startup_test { namespace {

namespace {

// Runs the program's start-up in a fresh project folder.
class Startup : public typsession::Project_Run {
protected:
    Startup() : Project_Run("startup") {}

    int Run(std::vector<std::string> args) { return typsession::Run_Program(std::move(args), &err); }
    std::string File(const char *name) { return testutil::File_Text(project.File(name)); }
    void Write(const char *name, const std::string &text) { typsession::Write_Folder_File(project, name, text); }
};

TEST_F(Startup, UsageWithFewerThanFourArguments)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"B001", "1", "1"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: stahl_ec3 Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST_F(Startup, FileNamesFromTheCommandLine)
{
    testutil::EnvGuard no_exec{"EXEC", nullptr}; // the start-up ends after the names
    EXPECT_EQ(Run({"B001", "1", "7", "5"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_NE(err.find("EXEC"), std::string::npos);
    EXPECT_STREQ(Get_File_Suffix(0), "_07.INP");
    EXPECT_STREQ(Get_File_Suffix(1), "_07.OLI");
    EXPECT_STREQ(Get_File_Suffix(2), "_07.TXT");
    EXPECT_STREQ(Get_Plot_File_Name(0), "B0010005.SPF");
    EXPECT_STREQ(Get_Plot_File_Name(1), "B001005a.SPF");
    EXPECT_STREQ(Get_Plot_File_Name(2), "B001005b.SPF");
    EXPECT_STREQ(Get_Plot_File_Name(3), "B001005c.SPF");
    EXPECT_STREQ(Get_Plot_File_Name(4), "");
    EXPECT_EQ(Run({"B001", "1", "123", "5"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_STREQ(Get_File_Suffix(0), "_123.INP");
    // The longest code still fits the plot-file names.
    const std::string longest(STAHL_CODE_MAX, 'K');
    EXPECT_EQ(Run({longest, "1", "1", "99999"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(std::string(Get_Plot_File_Name(3)), longest + "99999c.SPF");
}

TEST_F(Startup, RefreshOnlyWithTheExactFifthArgument)
{
    testutil::EnvGuard no_exec{"EXEC", nullptr};
    struct {
        std::vector<std::string> args;
        int refresh;
    } cases[] = {
        {{"B001", "1", "1", "1"}, 0},
        {{"B001", "1", "1", "1", "-refresh"}, 1},
        {{"B001", "1", "1", "1", "-Refresh"}, 0},
        {{"B001", "1", "1", "1", "-x", "-refresh"}, 0},
        {{"B001", "1", "1", "1", "-refresh", "-x"}, 1},
    };
    for (auto &c : cases) {
        (void)Run(c.args);
        EXPECT_EQ(Get_Refresh_Flag(), c.refresh) << c.args.size();
    }
}

TEST_F(Startup, UnusableCommandLinesAreRefused)
{
    const std::vector<std::vector<std::string>> cases = {
        {std::string(STAHL_CODE_MAX + 1, 'K'), "1", "1", "1", "-refresh"},
        {"", "1", "1", "1", "-refresh"},
        {"B001", "1", "x", "1", "-refresh"},
        {"B001", "1", "1", "-5", "-refresh"},
        {"B001", "1", "100000", "1", "-refresh"},
        {"B001", "1", "1", "%s%n", "-refresh"},
    };
    for (const auto &args : cases) {
        EXPECT_EQ(Run(args), STAHL_EXIT_BAD_COMMAND_LINE) << args[0] << " " << args[2] << " " << args[3];
        EXPECT_FALSE(err.empty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(project.path)); // no file touched
}

TEST_F(Startup, MissingPrivateDataPathEndsAtOnce)
{
    testutil::EnvGuard no_exec{"EXEC", nullptr};
    EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.OLI")));
}

TEST_F(Startup, RefreshWithoutInputFileNamesTheFileItLookedFor)
{
    EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_INPUT_UNREADABLE);
    EXPECT_NE(err.find("Die Eingabedatei B001_01.INP fehlt im Projektordner"), std::string::npos) << err;
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("#CONTENTS"), std::string::npos);
    EXPECT_NE(list.find("Die Eingabedatei B001_01.INP fehlt"), std::string::npos);
    EXPECT_EQ(list.find("Kein typisierter Anschluss"), std::string::npos);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(Startup, RefreshOfAnUnreadableInputFile)
{
    struct {
        const char *what;
        const char *text;
    } cases[] = {
        {"empty", ""},
        {"newer version", " 3\n"},
        {"cut short", " 2\n 0 5 0 1\n 123\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        Write("B001_01.INP", c.text);
        Write("B001_01.OLI", "an old print list\n");
        EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_INPUT_UNREADABLE);
        EXPECT_NE(err.find("nicht gelesen"), std::string::npos) << err;
        const std::string list = File("B001_01.OLI");
        EXPECT_EQ(list.find("an old print list"), std::string::npos);
        EXPECT_NE(list.find("nicht gelesen werden"), std::string::npos);
        EXPECT_EQ(File("B001_01.INP"), c.text); // the input is left as it was
        EXPECT_EQ(Host_Message_Count(), 0);     // no box in refresh mode
    }
}

TEST_F(Startup, UnknownProfileIsNotASuccess)
{
    testutil::EnvGuard priv_here{"STAHL_EC3_PRIVATE", project.path.c_str()};
    Write("EC3_TypVIS.dat", " 1\n 1 IPE999 1 M20 4.6 4 0.0 200.0 IS 0 0\n");
    Write("B001_01.INP", " -1\n"); // the default connection: entry 123, which this catalogue lacks
    EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_NOT_CALCULATED);
    Write("B001_01.INP", " 2\n 0 0 0 1\n 1\n IS~~ IPE999 M20~ 4.6~\n 1 1 4 100.0\n"
                         " 0 200 0 0 0\n 0 0 0 0\n 1\n 3 1 0\n ~\n 0 0 0 0 0 0\n ~\n 0 0 0 0 0 0\n"
                         " 7\n 0 0 0 0 4 7.0 0 0 0 0 0 0 0 0 0.0 0\n 1 0\n");
    EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_NOT_CALCULATED);
    EXPECT_NE(err.find("IPE999"), std::string::npos) << err;
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("Typisierter IS-Anschluss"), std::string::npos);
    EXPECT_NE(list.find("Profil nicht verf"), std::string::npos);
}

TEST_F(Startup, InteractiveStartEndsWithoutSaving)
{
    testutil::EnvGuard headless{"STAHL_EC3_HEADLESS", "1"};
    Host_Script_Answer(0); // nobody at the screen: the close is refused, and the sheet ends unsaved
    EXPECT_EQ(Run({"B001", "1", "1", "1"}), STAHL_EXIT_NOT_SAVED);
    EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.INP")));
}


// The connection of a catalogue entry with one load combination of the
// shear force (kN), written as the input file; detailed prints the
// intermediate results in the detailed results mode.
void write_input(const std::string &path, int number, double kn, double chosen = 100.0, double tolerance = 0.0,
                 bool detailed = false)
{
    TypverbRecord rec{};
    Init_Typverb(&rec);
    rec.entry.number = number;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    rec.type = Get_Typverb_Type_Code(&rec.entry);
    rec.entry.chosen = chosen;
    rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade); // the entry's grade
    rec.props.tolerance = tolerance;
    if (detailed) {
        rec.props.results_mode = OLI_RESULTS_DETAILED;
        rec.props.intermediate_results = 1;
    }
    if (kn > 0.0) {
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_HINGE);
        std::snprintf(rec.loads.rows_b[0].name, sizeof rec.loads.rows_b[0].name, "Volllast");
        rec.loads.rows_b[0].V1z = kn * 1000.0;
    }
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Typverb(f, &rec), IO_OK);
    std::fclose(f);
    Free_Typverb(&rec);
}

TEST_F(Startup, EveryTypeRefreshedBelowAndAboveItsResistance)
{
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    for (int number : {(int)TYPVERB_DEFAULT_ENTRY, 107, 260, 313}) { // IS, IW, IG, IK
        SCOPED_TRACE(number);
        // The capacity first: a refresh without loads.
        write_input(project.File("B001_01.INP"), number, 0.0);
        ASSERT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_OK) << err;
        const double capacity = Get_Typverb_Record()->capacity;
        ASSERT_GT(capacity, 1.0);
        std::string list = File("B001_01.OLI");
        const std::string code = Get_Typverb_Record()->entry.type_code;
        EXPECT_NE(list.find("Typisierter " + code + "-Anschluss"), std::string::npos);
        EXPECT_NE(list.find("Endergebnis"), std::string::npos);
        for (double factor : {0.5, 1.5}) {
            SCOPED_TRACE(factor);
            write_input(project.File("B001_01.INP"), number, factor * capacity);
            ASSERT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_OK) << err;
            list = File("B001_01.OLI");
            EXPECT_NE(list.find("Typisierter " + code + "-Anschluss"), std::string::npos);
            EXPECT_NE(list.find("Volllast"), std::string::npos);
            // The utilisation grows with the force, not always in proportion;
            // the verdicts follow it.
            const bool failed = list.find("nicht ok !!") != std::string::npos ||
                                list.find("Tragfähigkeit nicht gewährleistet !!") != std::string::npos;
            if (factor < 1.0) {
                EXPECT_LT(Get_Typverb_Record()->governing, 1.0);
                EXPECT_FALSE(failed);
            } else {
                EXPECT_GT(Get_Typverb_Record()->governing, 1.0);
                EXPECT_TRUE(failed);
            }
        }
    }
}

// A dimension chosen outside the selection page's range is refused by the
// data check of a batch refresh, which names the dimension and its range.
TEST_F(Startup, ChosenDimensionOutsideItsRangeIsNotCalculated)
{
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    const struct {
        int number;
        const char *reason;
    } cases[] = {
        {(int)TYPVERB_DEFAULT_ENTRY,
         "Datencheck: Schraubenabstand w = 400.0 mm außerhalb des Bereichs von 60 bis 200 mm"},
        {302, "Datencheck: Ausklinkungslänge a = 400.0 mm außerhalb des Bereichs von 40 bis 150 mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        write_input(project.File("B001_01.INP"), c.number, 50.0, 400.0);
        EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_NOT_CALCULATED);
        EXPECT_STREQ(Get_Typverb_Calc_Error(), c.reason);
        const std::string list = File("B001_01.OLI");
        EXPECT_NE(list.find(c.reason), std::string::npos) << list;
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
    }
}

// The tolerance of the final result is read within the dialog's 0 to 10 %.
// Entry 123 (HE 300 A, end plate 180 mm): the web in shear governs, V_Rd =
// 180 x 8.5 x 235 / sqrt(3) N = 207.59 kN, so 250 kN gives U = 1.204, which
// 30 % in the file would have passed.
TEST_F(Startup, ToleranceOfTheFileIsTakenWithinTheDialogsRange)
{
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    write_input(project.File("B001_01.INP"), TYPVERB_DEFAULT_ENTRY, 250.0, 100.0, 30.0);
    ASSERT_NE(File("B001_01.INP").find(" 30.000000"), std::string::npos);
    ASSERT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_OK) << err;
    EXPECT_EQ(Get_Typverb_Record()->props.tolerance, 10.0);
    EXPECT_NEAR(Get_Typverb_Record()->governing, 250.0 / (180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001), 0.001);
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("max U = 1.204"), std::string::npos);
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    EXPECT_EQ(list.find("Toleranz)"), std::string::npos);
}

// The set an old input file holds behind the old key "ACTIV_NAD_EC2": the
// blocks of EN 1992, EN 1993 (after its title and national code) and EN 1995.
std::string old_set_blocks(const NadEC3Params &ec3)
{
    NadEC2Params ec2;
    NadEC5Params ec5;
    Init_NAD_EC2(&ec2);
    Init_NAD_EC5(&ec5);
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &ec2), WRITE_OK); }) + " EC3 Parameter\n " +
           std::to_string(ec3.national_code) + "\n" +
           testutil::Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC3(f, &ec3), WRITE_OK); }) + " EC5 Parameter\n" +
           testutil::Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &ec5), WRITE_OK); });
}

// An old input file calculates with the annex values it holds: entry 123
// (M24 4.6, shank in the shear plane) with the file's own γM0 = 1.05 and
// γM2 = 1.35 has F_v,Rd = 0.6 x 400 x π 24²/4 / 1.35 N = 108573 / 1.35 N =
// 80.42 kN (86.86 kN with the German 1.25; 80.43 with A rounded to
// 452.4 mm²). A set of the old list stands in only with equal values; one
// that merely shares the German annex does not; a set that cannot be read
// whole refuses the file.
TEST_F(Startup, OldInputFileCalculatesWithItsOwnAnnexValues)
{
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    NadEC3Params own;
    Init_NAD_EC3_DE(&own);
    own.ec3_1.gamma_M0 = 1.05;
    own.ec3_1.gamma_M2 = 1.35;
    NadEC3Params other_german;
    Init_NAD_EC3_DE(&other_german);
    const std::string own_blocks = old_set_blocks(own);
    auto old_list = [&](const char *name, const NadEC3Params &ec3) {
        return "#NAD\n 5 \xAE" + std::string(name) + "\xAF\n" + old_set_blocks(ec3);
    };
    const struct Case {
        const char *what;
        std::string list; // the old list NADs-EC2.DEF, empty for none
        std::string tail; // behind the old key
        const char *annex; // the set as the heading names it; none: refused
    } cases[] = {
        {"no old list", "", own_blocks, "NA: lokale Definitionen (Werte der Eingabedatei)"},
        {"a German set of other values", old_list("Deutsch alt", other_german), own_blocks,
         "NA: lokale Definitionen (Werte der Eingabedatei)"},
        {"a set of equal values", old_list("Deutsch alt", other_german) + old_list("Gleich", own), own_blocks,
         "NA: Gleich (benutzerdefiniert)"},
        {"cut short", "", own_blocks.substr(0, own_blocks.size() / 2), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_State();
        ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
        std::filesystem::remove_all(project.File("NADS"));
        std::filesystem::remove(project.File("NADs-EC2.DEF"));
        if (!c.list.empty())
            Write("NADs-EC2.DEF", c.list);
        write_input(project.File("B001_01.INP"), TYPVERB_DEFAULT_ENTRY, 150.0, 100.0, 0.0, true);
        const std::string input = File("B001_01.INP") + "\nACTIV_NAD_EC2\n" + c.tail;
        Write("B001_01.INP", input);
        if (!c.annex) {
            EXPECT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_INPUT_UNREADABLE);
            EXPECT_NE(err.find("nationalen Anhangs der Datei (ACTIV_NAD_EC2) sind unvollst"), std::string::npos)
                << err;
            EXPECT_EQ(File("B001_01.OLI").find("Nachweis erbracht"), std::string::npos);
            EXPECT_EQ(File("B001_01.INP"), input);
            continue;
        }
        ASSERT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_OK) << err;
        const std::string list = File("B001_01.OLI");
        EXPECT_NE(list.find(c.annex), std::string::npos) << list;
        EXPECT_NE(list.find("└╬\\M2╬r = 1.35"), std::string::npos) << list;
        EXPECT_NE(list.find("/ └╬\\M2╬r = 80.42 kN"), std::string::npos) << list;
        EXPECT_EQ(list.find("86.86"), std::string::npos) << list;
        // The window's annex button names the file's own set.
        const std::string tip = Get_Annex_Button_Tooltip();
        EXPECT_EQ(tip.find("lokale Definitionen (Werte der Eingabedatei)") != std::string::npos,
                  std::string(c.annex).find("lokale") != std::string::npos)
            << tip;
    }
}

// A refresh that runs out of memory: exit code 4 (the print list cannot be
// written), the reason on standard error, and neither the print list of an
// earlier run nor its PDF nor a temporary file left standing in the place of
// the list it did not write. After the list was written whole, the list
// stays, the run keeps its own code and only the PDF, which could not follow
// it, goes.
using RefreshNoMemoryDeathTest = Startup;

TEST_F(RefreshNoMemoryDeathTest, LeavesNoOlderListInPlaceOfTheNewOne)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child's files are the test's
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    write_input(project.File("B001_01.INP"), TYPVERB_DEFAULT_ENTRY, 150.0, 100.0, 0.0, true);
    ASSERT_EQ(Run({"B001", "1", "1", "1", "-refresh"}), STAHL_EXIT_OK) << err;
    const std::string input = File("B001_01.INP");
    const std::string old_list = File("B001_01.OLI");
    ASSERT_NE(old_list.find("Endergebnis"), std::string::npos);
    auto refresh = [] {
        char *argv[] = {(char *)"stahl_ec3", (char *)"B001", (char *)"1", (char *)"1", (char *)"1",
                        (char *)"-refresh", nullptr};
        std::exit(100 + Run_Stahl_Ec3(6, argv)); // a run that ends is no stop
    };
    // The first allocation of the library's memory layer, and one while the
    // input is read. (The allocations of the calculation, which are the run
    // time's, are failed by the out-of-memory harness of tests/host.)
    for (int after : {0, 3}) {
        SCOPED_TRACE(after);
        Write("B001_01.OLI", old_list);
        Write("B001_01.pdf", "%PDF-1.4 of the older list\n");
        EXPECT_EXIT(
            {
                Vyr_Set_Alloc_Failure(after);
                refresh();
            },
            ::testing::ExitedWithCode(STAHL_EXIT_PRINT_LIST_FAILED),
            "Die Ausgabeliste B001_01.OLI kann nicht geschrieben werden: der Speicher reicht nicht aus");
        // the input and the plot files of the run before (and the folder of
        // the user's annex sets) stay; no list, no PDF, no temporary file
        for (const auto &f : std::filesystem::directory_iterator(project.path)) {
            const std::string name = f.path().filename().string();
            EXPECT_TRUE(name == "B001_01.INP" || name == "NADS" || f.path().extension() == ".SPF") << name;
        }
        EXPECT_EQ(File("B001_01.INP"), input);
    }

    // Written whole: a failing allocation of the run time (the renderer's)
    // after the list keeps the list and removes the PDF.
    Write("B001_01.pdf", "%PDF-1.4 of the older list\n");
    auto refresh_then_fail = [] {
        char *argv[] = {(char *)"stahl_ec3", (char *)"B001", (char *)"1", (char *)"1", (char *)"1",
                        (char *)"-refresh", nullptr};
        if (Run_Stahl_Ec3(6, argv) != STAHL_EXIT_OK)
            std::exit(99);
        // what operator new does when no memory is left: it calls the
        // new-handler (asked for directly, as the sanitizers end a too large
        // request themselves)
        const std::new_handler handler = std::get_new_handler();
        if (handler)
            handler();
        std::exit(97);
    };
    EXPECT_EXIT(refresh_then_fail(), ::testing::ExitedWithCode(STAHL_EXIT_OK),
                "Die Ausgabeliste B001_01.OLI wurde neu geschrieben. Ihr PDF lie.+ sich nicht neu erstellen");
    EXPECT_NE(File("B001_01.OLI").find("Endergebnis"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.pdf")));
}

} // namespace

} } // namespace startup_test
