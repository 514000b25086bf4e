// The interactive sheet driven through the script queue: the toolbar's
// actions, the question before printing many load combinations, saving
// through a temporary file, ending without saving, the close handler and
// the frame title.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typpage.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_session_test { namespace {

namespace {

using namespace typsession;

// A notched beam (IK IPE550, whose only notch depth is 50): a depth of 20
// chosen in its list makes the page take 50 and say so in red; the line
// stands while nothing is chosen, and another steel grade chosen in its
// list ends it, online or not.
TEST_F(Session, TheNotchedBeamsChangeNoteEndsWithAnotherSteelGrade)
{
    const char *note = "Kein Katalogeintrag für diese Auswahl, daher geändert: Höhe 50 statt 20";
    for (const int online : {0, 1}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Reset_All_For_Next_Run();
        Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, online, 314);
        steps.clear();
        next_step = 0;
        steps.push_back([] {
            ASSERT_EQ(Get_Typverb_Record()->type, TYPVERB_IK);
            EXPECT_STREQ(Get_Typverb_Change_Note(), "");
            choose("20 ", 0); // the notch depth 20
        });
        steps.push_back([note] {
            EXPECT_STREQ(Get_Typverb_Change_Note(), note);
            EXPECT_NE(find_item([note](const ViewAreaItem *it) {
                          return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, note);
                      }),
                      nullptr);
            EXPECT_EQ(Get_Typverb_Record()->entry.dim1, 50.0);
            choose("S 235", 2); // S 355
        });
        steps.push_back([note] {
            EXPECT_EQ(Get_Typverb_Record()->steel_grade, 2);
            EXPECT_STREQ(Get_Typverb_Change_Note(), "") << "another grade: the line ends";
            EXPECT_EQ(find_item([note](const ViewAreaItem *it) {
                          return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, note);
                      }),
                      nullptr);
            EXPECT_EQ(Get_Typverb_Record()->entry.dim1, 50.0) << "the depth the catalogue has stays";
            End_Without_Saving();
        });
        EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
    }
}

// Ctrl+PgDn and Ctrl+PgUp typed while a load field is open: the value is
// taken as a click elsewhere takes it (online: computed) and the page turns
// to the Typ page; the saved input holds the values typed.
TEST_F(Session, APageKeyInAnOpenFieldTakesTheValueAndTurnsThePage)
{
    Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, 1);
    steps.clear();
    next_step = 0;
    static double u_40 = 0.0;
    const struct {
        int key;
        const char *typed;
        double v; // kN
    } keys[] = {{HOST_KEY_CTRL_PGDN, "55", 55.0}, {HOST_KEY_CTRL_PGUP, "66", 66.0}};
    steps.push_back([] {
        u_40 = Get_Typverb_Record()->governing;
        Register_Click(TYPSHEET_PAGE_LOADS);
    });
    for (const auto &k : keys) {
        steps.push_back([k] {
            ASSERT_EQ(Get_Typverb_Sheet_Page(), 4);
            GelenklastenListRow *r = load_row(0);
            ASSERT_NE(r, nullptr);
            const ViewAreaItem *it =
                find_item([r](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == &r->V1z; });
            ASSERT_NE(it, nullptr);
            int x, y;
            item_screen(it, &x, &y);
            User().click(x + 4, y - 4);
            User().key(1); // Ctrl+A
            User().text(k.typed);
            User().key(k.key);
        });
        steps.push_back([k] {
            EXPECT_EQ(Get_Typverb_Sheet_Page(), 1) << "the page turned";
            const TypverbRecord *rec = Get_Typverb_Record();
            ASSERT_EQ(rec->loads.count, 1);
            EXPECT_EQ(rec->loads.rows_b[0].V1z, k.v * 1000.0) << "the value typed was taken";
            EXPECT_NEAR(rec->governing, u_40 * k.v / 40.0, 1e-4) << "and computed";
            if (k.key == HOST_KEY_CTRL_PGDN)
                Register_Click(TYPSHEET_PAGE_LOADS);
            else {
                Toolbar_Click(TYPSHEET_END);
                End_Dialog_Ok(); // "speichern und beenden"
                Refuse_Close();
            }
        });
    }
    EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    EXPECT_NE(File("B001_01.INP").find(" 66000"), std::string::npos) << File("B001_01.INP");
}

// A bolt size in lower case ("m24" for the entry's M24) is read as the
// catalogue's by the batch and the window alike: the batch calculates it
// (exit 1, the list naming M24), the window opens it without a box, and
// the file opened and saved untouched keeps its bytes, its print list the
// batch's.
TEST_F(Session, ABoltSizeInLowerCaseIsReadAsTheCataloguesAndSavedAsItStands)
{
    std::string input = Write_Input({{"LK 1", 40.0}});
    const size_t at = input.find(" M24~");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, 5, " m24~");
    Write_File("B001_01.INP", input);
    ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("Schraubengröße M24"), std::string::npos);
    EXPECT_EQ(list.find("Datencheck"), std::string::npos);

    Reset_All_State();
    Host_Set_Message_Echo(0);
    std::remove(project.File("B001_01.OLI").c_str());
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok(); // "speichern und beenden"
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Message_Holds("Katalogeintrag")) << "no box of a disagreement";
    EXPECT_STREQ(Get_Typverb_Record()->entry.bolt_size, "M24") << "the page's entry is the catalogue's";
    EXPECT_EQ(File("B001_01.INP"), input) << "saved untouched: the bytes as they were";
    EXPECT_EQ(File("B001_01.OLI"), list) << "the saved list is the batch refresh's";
}

// Every reader of the bolt text takes a lower-case size as the catalogue's,
// whatever the kind, size and grade: the batch refresh of "m20" writes the
// list of "M20" (the layout, the end plate's thickness and the cleat follow
// the size), and the window opens the file without a box, calculates it as
// the batch does and saves it untouched as it stands.
TEST_F(Session, ALowerCaseBoltSizeGivesTheUpperCaseListInEveryKindAndGrade)
{
    const struct {
        int entry;
        const char *size; // the catalogue's text
        double chosen;    // the gauge w of an end plate, as the page writes it
    } cases[] = {
        {4, "M24", 100},  // IS 4.6, t_p 10
        {3, "M16", 100},  // IS 10.9
        {6, "M20", 100},  // IS 10.9
        {16, "M24", 100}, // IS 10.9, t_p 12
        {75, "M16", 0},   // IW Typ 2, cleat L150X75X9
        {76, "M20", 0},   // IW Typ 2, L180X90X10
        {81, "M24", 0},   // IW Typ 2, L200X100X12
        {93, "M20", 0},   // IW Typ 1, L100X10
        {242, "M20", 0},  // IG
        {245, "M24", 0},  // IG
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " " + c.size);
        Reset_All_For_Next_Run();
        const std::string upper =
            Write_Input({{"LK 1", 20.0}, {"LK 2", 60.0}}, OLI_RESULTS_GOVERNING, 0, c.entry, c.chosen);
        const std::string word = std::string(" ") + c.size + "~";
        const size_t at = upper.find(word);
        ASSERT_NE(at, std::string::npos) << upper;
        const int upper_code = Run_Program({"B001", "1", "1", "1", "-refresh"}, &err);
        const std::string upper_list = File("B001_01.OLI");
        ASSERT_EQ(upper_code, STAHL_EXIT_OK) << upper_list;
        ASSERT_NE(upper_list.find(std::string("Schraubengröße ") + c.size), std::string::npos);

        std::string lower = upper;
        lower[at + 1] = 'm';
        Reset_All_State();
        Host_Set_Message_Echo(0);
        Write_File("B001_01.INP", lower);
        std::remove(project.File("B001_01.OLI").c_str());
        EXPECT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), upper_code);
        EXPECT_EQ(File("B001_01.OLI"), upper_list) << "the batch reads m as M";

        Reset_All_State();
        Host_Set_Message_Echo(0);
        std::remove(project.File("B001_01.OLI").c_str());
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok(); // "speichern und beenden"
        Refuse_Close();
        EXPECT_EQ(Run_Interactive(), upper_code) << err;
        EXPECT_FALSE(Message_Holds("Katalogeintrag")) << "no box of a disagreement";
        EXPECT_EQ(Get_Typverb_Record()->entry.number, c.entry);
        EXPECT_EQ(File("B001_01.INP"), lower) << "saved untouched: the bytes as they were";
        EXPECT_EQ(File("B001_01.OLI"), upper_list) << "the window's list is the batch's";
    }
}

TEST_F(Session, SavingWritesTheInputWholeAndEndsWithOne)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}});
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok(); // the dialog's choice starts at "speichern und beenden"
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK);
    // The file holds the whole record as the program ended: the block and
    // then the national-annex key.
    EXPECT_EQ(File("B001_01.INP"), Record_Text());
    EXPECT_NE(File("B001_01.INP").find("ACTIV_NADNAME"), std::string::npos);
    EXPECT_EQ(Get_Typverb_Record()->loads.count, 2);
    EXPECT_NE(File("B001_01.OLI").find("Typisierter IS-Anschluss"), std::string::npos);
    EXPECT_FALSE(Temporary_File_Left());
    EXPECT_EQ(Host_View_Count(), 0);
}

TEST_F(Session, AnInputThatCannotBeWrittenIsNeverReportedAsSaved)
{
    // The input file's name is taken by a folder: the temporary file cannot
    // be renamed over it.
    ASSERT_EQ(mkdir(project.File("B001_01.INP").c_str(), 0755), 0);
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    // The loop goes on after the failure: the user ends without saving.
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Choose(56);
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_TRUE(std::filesystem::is_directory(project.File("B001_01.INP")));
    EXPECT_TRUE(Message_Holds("Die Eingabedaten können nicht gespeichert werden:"));
    EXPECT_FALSE(Temporary_File_Left());
}

// "speichern und beenden" on a full disk (the file-size limit stands in for
// it): the print list and the plot files go through temporary files like the
// input, so the old ones stay whole and nothing is left beside them; the
// input cannot be saved either, a box says so, and the user ends without
// saving.
TEST_F(Session, AFullDiskNeverReplacesThePrintListOrThePlotFilesByCutOnes)
{
    const std::string input = Write_Input({{"LK 1", 40.0}});
    const char *const old_files[] = {"B001_01.OLI", "B0010001.SPF", "B001001a.SPF", "B001001b.SPF"};
    for (const char *name : old_files)
        Write_File(name, std::string("ALT ") + name + "\n");
    const std::vector<std::string> before = Project_Files();
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    End_Without_Saving();
    int exit_code;
    {
        testutil::FileSizeLimit full(200);
        ASSERT_TRUE(full.set);
        exit_code = Run_Interactive();
    }
    EXPECT_EQ(exit_code, STAHL_EXIT_NOT_SAVED);
    EXPECT_TRUE(Message_Holds("Die Ausgabeliste kann nicht geschrieben werden:"));
    EXPECT_TRUE(Message_Holds("Die Eingabedaten können nicht gespeichert werden:"));
    for (const char *name : old_files)
        EXPECT_EQ(File(name), std::string("ALT ") + name + "\n") << name;
    EXPECT_EQ(File("B001_01.INP"), input);
    EXPECT_EQ(Project_Files(), before) << "no temporary file left beside them";
}

// The same save with room on the disk replaces the old print list whole.
TEST_F(Session, SavingReplacesTheOldPrintListWhole)
{
    Write_Input({{"LK 1", 40.0}});
    Write_File("B001_01.OLI", "ALT\n");
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK);
    EXPECT_NE(File("B001_01.OLI").find("Typisierter IS-Anschluss"), std::string::npos);
    for (const std::string &name : Project_Files())
        EXPECT_EQ(name.find(".OLI."), std::string::npos) << name;
}

TEST_F(Session, EndingWithoutSavingOrCancellingLeavesTheInputAlone)
{
    const std::string input = Write_Input({{"LK 1", 40.0}});
    struct stat before {};
    ASSERT_EQ(stat(project.File("B001_01.INP").c_str(), &before), 0);
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Cancel();
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Choose(56); // "beenden ohne zu speichern"
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(File("B001_01.INP"), input);
    EXPECT_EQ(Project_Files(), std::vector<std::string>{"B001_01.INP"}) << "no print list written";
    EXPECT_EQ(Get_Typverb_Sheet_Area(), -1) << "the view area was freed";
}

TEST_F(Session, PreviewPrintAndPlotHandOnTheNewPrintList)
{
    Write_Input({{"LK 1", 40.0}});
    Plan_Tool();
    Toolbar_Click(TYPSHEET_PREVIEW);
    Toolbar_Click(TYPSHEET_PRINT);
    Toolbar_Click(TYPSHEET_PLOT);
    // Saved: the files of the preview stay (ending without saving would put
    // the old ones back).
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK);
    ASSERT_EQ(Host_View_Count(), 2);
    const std::string list = "B001_01.OLI"; // through the prefix, in the project folder
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    EXPECT_EQ(Host_Get_View(1)->kind, HOST_VIEW_PRINT);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(Host_Get_View(i)->code, "B001");
        EXPECT_EQ(Host_Get_View(i)->file, list);
    }
    EXPECT_TRUE(std::filesystem::exists(project.File("B001_01.pdf")));
    EXPECT_EQ(testutil::File_Text(temp.File("args.txt")), "B001\n") << "the plan tool got the component code";
    EXPECT_NE(File("B001_01.OLI").find("Typisierter IS-Anschluss"), std::string::npos);
}

TEST_F(Session, APrintListThatCannotBeWrittenIsReportedAndNotShown)
{
    Write_Input({{"LK 1", 40.0}});
    Plan_Tool();
    ASSERT_EQ(mkdir(project.File("B001_01.OLI").c_str(), 0755), 0);
    Toolbar_Click(TYPSHEET_PREVIEW);
    Toolbar_Click(TYPSHEET_PRINT);
    Toolbar_Click(TYPSHEET_PLOT);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(Host_View_Count(), 0) << "neither viewer nor printer on an old list";
    EXPECT_FALSE(std::filesystem::exists(temp.File("args.txt"))) << "no plan tool";
    int reports = 0;
    for (int i = 0; i < Host_Message_Count(); ++i)
        reports += std::string(Host_Get_Message(i)->text).find("Die Ausgabeliste kann nicht geschrieben werden:") == 0;
    EXPECT_EQ(reports, 3);
}

TEST_F(Session, SavingWithAPrintListThatCannotBeWrittenStillSavesTheInput)
{
    const std::string input = Write_Input({{"LK 1", 40.0}});
    ASSERT_EQ(mkdir(project.File("B001_01.OLI").c_str(), 0755), 0);
    std::filesystem::remove(project.File("B001_01.INP")); // saved anew from the record
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK);
    EXPECT_TRUE(Message_Holds("Die Ausgabeliste kann nicht geschrieben werden:"));
    EXPECT_TRUE(std::filesystem::exists(project.File("B001_01.INP")));
}

// Eleven load combinations in the standard results mode: the question
// before the first preview or print, then never again in the run.
TEST_F(Session, ManyLoadCombinationsAreAskedAboutOnce)
{
    std::vector<std::pair<std::string, double>> loads;
    for (int i = 1; i <= 11; ++i)
        loads.push_back({"Kombi " + std::to_string(i), 10.0 * i});
    struct Case {
        const char *what;
        int results_mode;
        int load_mode;
        int rows;
        int ok; // 1 OK, 0 cancel in the question, -1 not asked
    };
    const Case cases[] = {
        {"standard mode, OK", OLI_RESULTS_STANDARD, GELENKLASTEN_MODE_HINGE, 11, 1},
        {"standard mode, cancel", OLI_RESULTS_STANDARD, GELENKLASTEN_MODE_HINGE, 11, 0},
        {"tabular", OLI_RESULTS_TABULAR, GELENKLASTEN_MODE_HINGE, 11, -1},
        {"governing only", OLI_RESULTS_GOVERNING, GELENKLASTEN_MODE_HINGE, 11, -1},
        {"ten combinations", OLI_RESULTS_STANDARD, GELENKLASTEN_MODE_HINGE, 10, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        Write_Input({loads.begin(), loads.begin() + c.rows}, c.results_mode);
        Toolbar_Click(TYPSHEET_PREVIEW);
        if (c.ok >= 0)
            Question_Answer(c.ok);
        Toolbar_Click(TYPSHEET_PREVIEW); // never asked a second time
        Toolbar_Click(TYPSHEET_PRINT);
        // The print list as the print left it (ending without saving removes it).
        std::string printed;
        steps.clear();
        next_step = 0;
        steps.push_back([&] {
            printed = File("B001_01.OLI");
            End_Without_Saving();
        });
        EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED);
        EXPECT_EQ(Get_Many_Combinations_Flag(), c.ok < 0 ? 1 : 0) << "the flag stays set while nothing was asked";
        EXPECT_EQ(Host_View_Count(), c.ok == 0 ? 2 : 3) << "a cancelled question shows nothing";
        if (c.ok == 1) {
            EXPECT_NE(printed.find("Kombi 11"), std::string::npos) << "all combinations printed";
        }
    }
}

TEST_F(Session, PlottingNeverAsksAboutManyCombinations)
{
    std::vector<std::pair<std::string, double>> loads;
    for (int i = 1; i <= 11; ++i)
        loads.push_back({"Kombi " + std::to_string(i), 10.0 * i});
    Write_Input(loads, OLI_RESULTS_STANDARD);
    Plan_Tool();
    Toolbar_Click(TYPSHEET_PLOT);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(Get_Many_Combinations_Flag(), 1);
    EXPECT_TRUE(std::filesystem::exists(temp.File("args.txt")));
}

TEST_F(Session, OnlineSwitchRecomputesOnlyWhenSwitchedOn)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 150.0}}, OLI_RESULTS_GOVERNING, /*online*/ 0);
    Toolbar_Click(TYPSHEET_ONLINE);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    TypverbRecord *rec = Get_Typverb_Record();
    EXPECT_EQ(rec->online, 1);
    EXPECT_EQ(Get_Typverb_Toolbar()->buttons[0].normal_x, TYPSHEET_ONLINE_ON_X);
    ASSERT_EQ(rec->error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
    EXPECT_EQ(rec->governing_index, 2) << "the larger shear force governs (counted from 1)";
    EXPECT_GT(rec->results[1].util, rec->results[0].util);

    // Switched off again: no computation, the old results stay.
    Reset_All_For_Next_Run();
    Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, /*online*/ 1);
    Toolbar_Click(TYPSHEET_ONLINE);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    rec = Get_Typverb_Record();
    EXPECT_EQ(rec->online, 0);
    EXPECT_EQ(Get_Typverb_Toolbar()->buttons[0].normal_x, TYPSHEET_ONLINE_OFF_X);
    EXPECT_EQ(Get_Typverb_Toolbar()->buttons[0].pressed_x, TYPSHEET_ONLINE_OFF_X) << "all four sprites";
    EXPECT_GT(rec->results[0].util, 0.0) << "computed at start-up from the stored online flag";
}

TEST_F(Session, HelpTopicFollowsThePageAndNothingElseHappens)
{
    Write_Input({{"LK 1", 40.0}});
    Register_Click(TYPSHEET_PAGE_LOADS);
    Toolbar_Click(TYPSHEET_HELP);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_STREQ(Host_Get_Help_Topic(), "mv415_register2");
    EXPECT_EQ(Get_Typverb_Sheet_Page(), 4);
    EXPECT_EQ(std::string(Host_Get_Help_File()), std::string(STAHL_BINARY_DIR "/data/KRVA_406.HLP"));
    EXPECT_TRUE(Message_Holds("Seite \"Schnittgrößen im Gelenk\"")) << "the program's own help of the page";
    EXPECT_FALSE(Message_Holds("kann nicht angezeigt werden"));

    Reset_All_For_Next_Run();
    Write_Input({{"LK 1", 40.0}});
    Register_Click(TYPSHEET_PAGE_LOADS);
    Register_Click(TYPSHEET_PAGE_TYPVERB);
    Toolbar_Click(TYPSHEET_HELP);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_STREQ(Host_Get_Help_Topic(), "mv415_register1");
    EXPECT_EQ(Project_Files(), std::vector<std::string>{"B001_01.INP"});
}

// F1 on the sheet shows the page's help as the toolbar's "Hilfe" does,
// wherever the mouse is (over the page, the tabs or nothing of the sheet).
TEST_F(Session, F1ShowsTheHelpOfThePage)
{
    const struct {
        int page, x, y;
        const char *topic, *heading;
    } cases[] = {
        {TYPSHEET_PAGE_LOADS, 300, 600, "mv415_register2", "Seite \"Schnittgrößen im Gelenk\""},
        {TYPSHEET_PAGE_TYPVERB, 200, 30, "mv415_register1", "Seite \"Typisierter Anschluss\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.topic);
        Reset_All_For_Next_Run();
        Write_Input({{"LK 1", 40.0}});
        Register_Click(c.page);
        User().move(c.x, c.y);
        User().key(HOST_KEY_F1);
        End_Without_Saving();
        EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
        EXPECT_STREQ(Host_Get_Help_Topic(), c.topic);
        EXPECT_TRUE(Message_Holds(c.heading)) << "the program's own help of the page";
    }
}

TEST_F(Session, FrameTitleWithAndWithoutPositionFile)
{
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_STREQ(Host_Get_Frame_Title(), "Position : ");

    Reset_All_For_Next_Run();
    Write_File("B001_01.TXT", "kopf\n12\nDeckenträger\n");
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_STREQ(Host_Get_Frame_Title(), "Position 12: Deckenträger");
}

// A position the host named after its connection ("Typisierter
// Stirnplattenanschluss") takes the name of the type the user chose, in the
// frame title and in the print list's head; a title of the user's own stays.
TEST_F(Session, PositionTitleFollowsTheConnectionType)
{
    const struct {
        const char *what;
        const char *position_file;
        int entry; // the input's catalogue entry
        const char *title; // the frame title after the start
    } cases[] = {
        {"end plate", "1: Typisierter Stirnplattenanschluss\n", TYPVERB_DEFAULT_ENTRY,
         "Position 1:  Typisierter Stirnplattenanschluss"},
        {"changed to cleats in an earlier run", "1: Typisierter Stirnplattenanschluss\n", 155,
         "Position 1:  Typisierter Winkelanschluss"},
        {"changed to a notched beam", "1: Typisierter Winkelanschluss\n", 302,
         "Position 1:  Typisierter Anschluss mit Ausklinkung"},
        {"the user's own title", "kopf\n7\nDeckenträger\n", 155, "Position 7: Deckenträger"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        Write_File("B001_01.TXT", c.position_file);
        Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, 0, c.entry);
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
        Refuse_Close();
        EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
        EXPECT_STREQ(Host_Get_Frame_Title(), c.title);
        const std::string list = File("B001_01.OLI");
        const std::string head = std::string(" POS. ") + (c.title + std::strlen("Position ")) + "\n";
        EXPECT_NE(list.find(head), std::string::npos) << list.substr(0, 200);
    }

    // Switched on the Typ page: the frame title follows at once, the head
    // of the print list with the next calculation; back again, so does the title.
    Reset_All_For_Next_Run();
    Write_File("B001_01.TXT", "1: Typisierter Stirnplattenanschluss\n");
    Write_Input({{"LK 1", 40.0}});
    std::string title_iw, title_is, list_iw;
    steps.clear();
    next_step = 0;
    steps.push_back([&] {
        Get_Typverb_Page_State()->type_choice = TYPVERB_IW;
        Copy_Sheet_To_Typverb(Get_Typverb_Record());
        title_iw = Host_Get_Frame_Title();
        EXPECT_EQ(Write_Print_List(), 0);
        list_iw = File("B001_01.OLI");
        Get_Typverb_Page_State()->type_choice = TYPVERB_IS;
        Copy_Sheet_To_Typverb(Get_Typverb_Record());
        title_is = Host_Get_Frame_Title();
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
    ASSERT_EQ(next_step, steps.size());
    EXPECT_EQ(title_iw, "Position 1:  Typisierter Winkelanschluss");
    EXPECT_NE(list_iw.find(" POS. 1:  Typisierter Winkelanschluss\n"), std::string::npos) << list_iw.substr(0, 200);
    EXPECT_EQ(list_iw.find("Stirnplattenanschluss"), std::string::npos);
    EXPECT_EQ(title_is, "Position 1:  Typisierter Stirnplattenanschluss");
}

// The window's close request asks "Programm ohne Speichern beenden?": no
// goes on with the work, and a user who is gone afterwards ends the run
// without saving.
TEST_F(Session, CloseRequestAsksAndNobodyLeftEndsWithoutSaving)
{
    const std::string input = Write_Input({{"LK 1", 40.0}});
    Host_Script_Close();
    Host_Script_Answer(0);
    Toolbar_Click(TYPSHEET_PREVIEW);
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED);
    EXPECT_EQ(Host_View_Count(), 1) << "the work went on after the refusal";
    EXPECT_TRUE(Message_Holds("Programm ohne Speichern beenden?"));
    EXPECT_EQ(Message_Title("Programm ohne Speichern beenden?"), "Programm beenden");
    EXPECT_EQ(File("B001_01.INP"), input);
    // The handler itself: yes closes (0x8000), no keeps editing (0).
    Host_Script_Answer(1);
    EXPECT_EQ(Confirm_Close_Sheet(), 0x8000);
    Host_Script_Answer(0);
    EXPECT_EQ(Confirm_Close_Sheet(), 0);
}

TEST_F(Session, HintBeforePrintingManyCombinations)
{
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Init_Screen_Palette();
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 799, 599, 1, 0, "", 10, 1), 0);
    const int area = Add_View_Area_to_PS(10, 10, 700, 500, 0, 0);
    ASSERT_GE(area, 0);
    int y = 20;
    Draw_Many_Combinations_Hint(area, 30, &y, nullptr);
    EXPECT_EQ(y, 20 + 22 + 22 + 18 + 22) << "the running y ends at the top of the last line";
    const ScreenPalette &p = Screen_Palette;
    struct Line {
        const char *text;
        int y, bold, font, colour;
    };
    const Line expected[] = {
        {"Es sind mehr als 10 Lastkollektive zu berechnen.", 20, 0, p.font_normal, p.brown},
        {"Sollen wirklich alle Lastkollektive ausgedruckt werden ?", 42, 1, p.font_normal, p.brown},
        {"Wenn nicht, brechen Sie hier bitte ab und wählen in der", 64, 0, p.font_normal, p.brown},
        {"'Ausdrucksteuerung' 'minimal' oder 'maßgebende Lastkombination'.", 82, 0, p.font_normal, p.brown},
        {"Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", 104, 0, p.font_small, p.dark_grey},
    };
    int i = 0;
    for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next, ++i) {
        ASSERT_LT(i, 5);
        EXPECT_EQ(it->kind, VA_TEXT);
        EXPECT_STREQ(it->text, expected[i].text);
        EXPECT_EQ(it->x1, 30);
        EXPECT_EQ(it->y1, expected[i].y);
        EXPECT_EQ(it->x2, expected[i].bold ? VA_STYLE_BOLD : VA_STYLE_PLAIN) << i;
        EXPECT_EQ(it->font, expected[i].font) << i;
        EXPECT_EQ(it->colour, expected[i].colour) << i;
        EXPECT_LE(20 + View_Area_Text_Width_In_Font(it->text, it->font), TYPSHEET_MANY_BOX_W)
            << "the box holds the line from x 20: " << it->text;
    }
    EXPECT_EQ(i, 5);
    Exit_Prop_Sheets();
}

} // namespace

} } // namespace typsheet_session_test
