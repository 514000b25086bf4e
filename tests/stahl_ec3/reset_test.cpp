// Reset_All_State brings every module back to the state of a fresh run: a
// setting left behind by one caller (or one test) never reaches the next.
#include "stahl_ec3/reset.h"

#include "host/consts.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "itools/ioli/iolipic.h"
#include "itools/ioli/iolitab.h"
#include "itools/ioli/ioliwrap.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ioli/ioliwrtver.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrobak.h"
#include "itools/ubro/ubrobar.h"
#include "itools/ubro/ubrodata.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrotext.h"
#include "itools/ubro/ubrotimer.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/xmasque/xmqelem.h"
#include "kvixextr/xmasque/xmqequi.h"
#include "kvixextr/xmasque/xmqplane.h"
#include "material/keysheet.h"
#include "nad/nadapp.h"
#include "nad/nadec2fac.h"
#include "nad/nadnorm.h"
#include "nad/nadprt5.h"
#include "nad/nadsect.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gelscreen.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "tests/testutil.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtext.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace reset_test { namespace {

namespace {

// Answers 0 to whatever it is asked. The "part uses" row relies on this: while it is installed
// Count_NAD_Part_Use(1) must not give 1, and it must give 1 again once the reset has dropped it.
int Denying_Part_Use(int) { return 0; }
// An empty body is enough, because the "sheet callbacks" row looks only at the depth and capacity
// of the callback stack.
void Idle_Callback(void) {}

// Runs a table of module settings through one cycle: change, confirm the change is visible, reset
// everything, confirm the start value is back. A setting added to Reset_All_State is covered only
// if it has a row here.
TEST(ResetAllState, EveryModuleIsBackAtItsStart)
{
    // One row of the table. The lambdas capture nothing, so a row works purely on state held by
    // the modules. at_start runs twice per row, before and after the reset, so it has to be false
    // for the changed state and true for the fresh one.
    struct Case {
        const char *what;
        std::function<void()> change;
        std::function<bool()> at_start;
    };
    // Start values appear here as literals where no constant is used, so a changed default in a
    // module needs its row changed too. The value set must differ from the default, as with wrap
    // width 10 against 600. The last row works through behaviour instead: 1.0 + 5e-10 has to round
    // to exactly 1.0 again after the reset.
    const Case cases[] = {
        {"refresh mode", [] { Host_Set_Refresh_Mode(1); }, [] { return Host_Get_Refresh_Mode() == 0; }},
        {"messages",
         [] {
             // The row checks the message count alone, so the message printed next makes the
             // difference; it has to be counted even with the echo off.
             Host_Set_Message_Echo(0);
             PrintMessage("x");
         },
         [] { return Host_Message_Count() == 0; }},
        {"application number", [] { Host_Set_Application_Number(42); },
         [] { return CurOb_Application_Number() == HOST_DEFAULT_APPLICATION_NUMBER; }},
        {"user strings", [] { Host_Set_User_String("Schluessel", "Wert"); },
         [] {
             // The buffer is only there to satisfy the call. Its text is not read; a return of 0
             // is taken to mean that no such string is stored.
             char buf[16];
             return VYRGetUserString("Schluessel", buf, (int)sizeof buf) == 0;
         }},
        {"clipboard", [] { VYRSetClipboardText("Text"); },
         [] {
             char buf[16];
             return VYRGetClipboardText(buf, (int)sizeof buf) == 0;
         }},
        {"stdio table", [] { VYRSetStdioFctPtr(Get_Stdio_Table()); }, [] { return VYR_STDIO_FCT == nullptr; }},
        {"script queue", [] { Host_Script_Key('a'); }, [] { return Host_Script_Pending() == 0; }},
        {"mouse cursor", [] { setMouseCursor(3); }, [] { return currentMouseCursor() == 0; }},
        {"spawn log",
         [] {
             // The path names a program that is not expected to exist, so the row needs a failed
             // start to be counted as well. The argument list ends with a null pointer, as the
             // exec family expects.
             const char *argv[] = {"fehlt", nullptr};
             VYRSpawnv(VYR_SPAWN_WAIT, "/nonexistent/fehlt", argv);
         },
         [] { return Host_Spawn_Count() == 0; }},
        {"tool wait limits", [] { Host_Set_Wait_Limits(5, 5); },
         [] {
             // Both limits were set to 5, so one that stays behind is enough to fail the row after
             // the reset.
             return Host_Get_Tool_Wait_Limit() == HOST_TOOL_WAIT_MS &&
                    Host_Get_Person_Wait_Limit() == HOST_PERSON_WAIT_MS;
         }},
        {"screen size", [] { Host_Set_Screen_Size(320, 200); }, [] { return NPIXEL_X == 1280 && NPIXEL_Y == 1024; }},
        {"file prefix", [] { Set_File_Prefix("/tmp/ABC1"); }, [] { return std::string(Get_File_Prefix()).empty(); }},
        {"wrap width", [] { Set_Wrap_Width(10); }, [] { return Get_Wrap_Width() == 600; }},
        {"hit tolerance", [] { Set_Hit_Tolerance(9); }, [] { return Get_Hit_Tolerance() == 3; }},
        {"print-list version", [] { Set_OLI_Format_Version(334); },
         [] { return Get_OLI_Format_Version() == OLI_FORMAT_VERSION; }},
        {"long tables", [] { Set_OLI_Table_Long_Rows(5); }, [] { return Get_OLI_Table_Long_Rows() == 100; }},
        {"list style", [] { Set_OLI_List_Style(3); }, [] { return Get_OLI_List_Style() == 7; }},
        {"number tidying", [] { Set_OLI_Number_Tidying(1); }, [] { return Get_OLI_Number_Tidying() == 0; }},
        {"text width", [] { Set_OLI_Text_Width(10.0); }, [] { return Get_OLI_Layout_State()->text_width == 17.0; }},
        {"heading counters", [] { Set_OLI_Heading_Counter(1, 4); }, [] { return Get_OLI_Heading_Counter(1) == 0; }},
        {"picture folder", [] { Set_OLI_Picture_Folder("/tmp"); },
         [] { return std::string(Get_OLI_Picture_Folder()).empty(); }},
        {"message mode",
         [] {
             Set_Message_Mode(MSG_MODE_COLLECT);
             Disable_Messages();
         },
         [] { return Get_Message_Mode() == MSG_MODE_HOST && Get_Messages_Enabled() == 1; }},
        {"message slots", [] { Open_Message_Slot(); }, [] { return Get_Message_Collector()->slot[0].free_flag == 1; }},
        {"sheet callbacks", [] { Push_Sheet_Callback(Idle_Callback); },
         [] { return Get_Sheet_Callback_Depth() == 0 && Get_Sheet_Callback_Capacity() == 0; }},
        {"solver modes", [] { DWQB_Force_Outline = 1; }, [] { return DWQB_Force_Outline == 0; }},
        {"section check axes named",
         [] {
             // a check in space with an account names its axes
             SectionRequest request{};
             request.kind = -1;
             SectionCheckData data{};
             std::string account;
             // The string need only outlive the call below: the result is discarded, and at_start
             // reads just the flag that the check leaves behind.
             data.account = &account;
             const int options[2] = {1, 0};
             (void)Check_Section_No_Context(options, 0.0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, &request, "", &data, 1.1,
                                            nullptr, 0, 1, nullptr, nullptr);
         },
         [] { return Get_Section_Check_Axes_Named() == 0; }},
        {"cross-section mode", [] { Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS); },
         [] { return Get_Xmasque_Mode() == 0; }},
        {"cross-section factors",
         [] {
             // Two separate settings are changed. at_start passes a null pointer when asking for
             // the component factors, since it only wants to know whether any are set, and
             // compares the prestrain factor with 1.0.
             const XmasqueForces f = {{1, 1, 1, 0}};
             (void)Set_Xmasque_Component_Factors(&f);
             (void)Set_Xmasque_Prestrain_Factor(0.5);
         },
         [] { return !Get_Xmasque_Component_Factors(nullptr) && Get_Xmasque_Prestrain_Factor() == 1.0; }},
        {"strain iteration",
         [] {
             (void)Set_Xmasque_Eval_Counting(1);
             // No iteration is run here, so a count is written straight into the shared state to
             // give the reset something to clear.
             Get_Xmasque_Iter_State()->force_evaluations = 3;
         },
         [] {
             // Starting from -1 keeps a getter that writes nothing from looking like two zero
             // counts. The counts are fetched before the setter is called, because that call may
             // itself change the state.
             int f = -1, j = -1;
             Get_Xmasque_Eval_Counts(&f, &j);
             return Set_Xmasque_Eval_Counting(0) == 0 && f == 0 && j == 0;
         }},
        {"norm names", [] { Set_Norm_Name_Variant(2); }, [] { return Get_Norm_Name_Variant() == 1; }},
        {"literature", [] { Set_Literature_Variant(1); }, [] { return Get_Literature_Variant() == 0; }},
        {"EN 1995 rules", [] { NadEC5RuleFlags[0] = 0; }, [] { return NadEC5RuleFlags[0] == 1; }},
        {"part uses", [] { Set_NAD_Part_Use_Answer(Denying_Part_Use); }, [] { return Count_NAD_Part_Use(1) == 1; }},
        {"keyword file", [] { Set_Keyword_File_Path("/tmp/kraefte.txt"); },
         [] { return std::string(Get_Keyword_File_Path()).empty(); }},
        {"condition note", [] { EC3_Condition_Flag = 1; }, [] { return EC3_Condition_Flag == 0; }},
        {"verdicts", [] { Set_OLI_Verdicts_Off(1); }, [] { return std::string(Get_OLI_Ok()) != ""; }},
        {"plot colours",
         [] {
             // With grey at 5 the check before the reset already stops at the first comparison.
             // Colour 25 is looked at only after the reset, when grey is 2 again.
             Plot_Colour_Table.grey = 5;
             Plot_Colour_Table.rgb[25][0] = 1;
             Plot_Colour_Table.rgb[25][1] = 1;
             Plot_Colour_Table.rgb[25][2] = 1;
         },
         [] {
             return Plot_Colour_Table.grey == 2 &&
                    Get_Plot_Colour(25, nullptr, nullptr, nullptr) == PLOT_COLOUR_UNDEFINED;
         }},
        {"profile sketch size", [] { Set_Profile_Sketch_Size(9); }, [] { return Get_Profile_Sketch_Size() == 5; }},
        {"connection view scale",
         [] {
             GelenkanschlModel m{};
             // Must come before the assignments below, which would otherwise be at risk of being
             // overwritten. One present side, 300 high, with a reference height of 400 is the
             // whole model the drawing gets.
             Init_Gelenkanschl_Model(&m);
             m.side[0].present = 1;
             m.side[0].nt_profile.h = 300;
             m.reference_height = 400;
             (void)Draw_Gelenkanschl_View(0, 0, 300, 200, &m);
         },
         [] {
             // Comparing the scale exactly with 0.0 is fine here, as the start value is assigned
             // and not calculated.
             const GelenkanschlViewState *s = Get_Gelenkanschl_View_State();
             return s->scale == 0.0 && s->width == 0 && s->height == 0;
         }},
        {"backups",
         [] {
             Disable_Backups();
             (void)Init_Backup(nullptr, nullptr, "/tmp/", "X", nullptr, nullptr);
         },
         [] {
             // No names, and switched on again: a file equals itself.
             return std::string(Get_Backup_File_Name(BACKUP_FILE)).empty() &&
                    Files_Differ("/bin/sh", "/bin/sh") == DIFF_NONE;
         }},
        {"data version stack", [] { (void)Push_Known_Data_Version(3.0); },
         [] { return Get_Data_Version_Depth() == 0 && Get_Data_Read_File() == nullptr; }},
        {"rebar area sheet", [] { Get_Rebar_Area_Counts()[2] = 4.0; },
         [] { return Get_Rebar_Area_Counts()[2] == 0.0; }},
        {"EC2 factor cache",
         [] {
             // Changing the parameter is not enough, since at_start reads the cached factor; the
             // refresh carries 1.7 into the cache. The check is for "not 1.7", so it does not
             // depend on the default.
             Get_NAD_EC2_Params()->gamma_c[0] = 1.7;
             (void)Refresh_EC2_Factors();
         },
         [] { return Get_EC2_Gamma_C(0) != 1.7; }},
        {"utilisation band", [] { ++utilisation_band_suspended; },
         [] { return Round_Utilisation(1.0 + 5e-10) == 1.0; }},
    };
    for (const Case &c : cases) {
        c.change();
        // Guards against an empty pass: a setter without effect would otherwise satisfy the check
        // after the reset. EXPECT lets a failing row carry on to its reset, so the following rows
        // still start fresh.
        EXPECT_FALSE(c.at_start()) << c.what << ": the change did not take";
        Reset_All_State();
        EXPECT_TRUE(c.at_start()) << c.what;
    }
}

// The VANO check is kept for a run; a fresh run asks again.
TEST(ResetAllState, CachedAnswersAreAskedAgain)
{
    // Declared before the guard that uses its path. C++ destroys locals in reverse order, so the
    // guard goes first and the folder after it.
    testutil::TempDir exec("resetexec");
    testutil::EnvGuard env("EXEC", exec.path.c_str());
    // Has to run while the folder is still empty, so that 0 is the answer being kept.
    EXPECT_EQ(Check_VANO_Installed(), 0);
    // Needed first, because an ofstream does not create missing folders.
    std::filesystem::create_directories(exec.File("7K-VANO"));
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next check.
    std::ofstream(exec.File("7K-VANO/V.exe")) << "x";
    EXPECT_EQ(Check_VANO_Installed(), 0); // kept for the run
    Reset_All_State();
    // The answers run 0, 0, 1. EXEC and the file are the same as for the second call, so only the
    // reset can account for the change.
    EXPECT_EQ(Check_VANO_Installed(), 1);
}

} // namespace

} } // namespace reset_test
