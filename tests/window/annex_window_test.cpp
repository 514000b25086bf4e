// The national-annex sets through the window, as an engineer works with
// them: a user set made from the German one in the program's own editor,
// used for the calculation (the window's print list and the batch refresh of
// the saved project agree), then deleted; the warning of a set that is gone.
// Needs a display (ctest runs this program on a display of its own, scripts/xdisplay.sh); without one
// every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/pdf/hostpdf.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "nad/nadwarn.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/winsteps.h"
#include "tests/window/wintest.h"

#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace annex_window_test { namespace {

namespace {

void click(int x, int y)
{
    wintest::Push_Move(x, y);
    wintest::Push_Click(x, y);
}
void move(int x, int y)
{
    wintest::Push_Move(x, y);
}
void text(const char *t)
{
    wintest::Push_Text(t);
}
void key(int k)
{
    if (k == 1) // Ctrl+A
        wintest::Push_Key(SDLK_a, KMOD_LCTRL);
    else
        wintest::Push_Key(k == HOST_KEY_ENTER ? SDLK_RETURN : k == HOST_KEY_ESC ? SDLK_ESCAPE : k);
}
int pending(void)
{
    SDL_PumpEvents();
    return Host_Script_Pending() + wintest::Unread_Window_Events();
}

void gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

// The screen as drawn, a box on it included (also from the person's thread).
void screen_gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

// The selection dialog at the screen centre: its top left, and its parts.
int dlg_x()
{
    return NPIXEL_X / 2 - 145;
}
int dlg_y()
{
    return NPIXEL_Y / 2 - 145;
}
void dialog_ok()
{
    click(dlg_x() + 250 + 5, dlg_y() + 261 + 5);
}
void dialog_new()
{
    click(dlg_x() + 290 + 5, dlg_y() + 60 + 5);
}
void dialog_delete()
{
    click(dlg_x() + 290 + 5, dlg_y() + 120 + 5);
}

// The editor sheet at (10, 10): its name field, its page area at (20, 60),
// its buttons.
void editor_name(const char *name)
{
    click(30, 38);
    key(1);
    text(name);
    key(HOST_KEY_ENTER);
}
void editor_save()
{
    click(495, 68);
}
void editor_page(int i)
{
    click(495, 160 + 30 * i + 8);
}

// The first number field of the editor's page (on the EN 1993 page the
// field of gamma M0): typed over.
void editor_first_field(const char *typed)
{
    for (int a = 0; a < 20; a++) {
        const ScrollableViewArea *s = View_Area_Slot(a);
        if (!View_Area_Valid(a) || s->x1 != 20 || s->y1 != 60)
            continue;
        for (const ViewAreaItem *it = s->head; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD) {
                int ox = 0, oy = 0;
                Get_View_Area_Origin(a, &ox, &oy);
                click(20 + it->x1 + 5 - ox, 60 + it->y1 - oy - 4);
                key(1);
                text(typed);
                key(HOST_KEY_ENTER);
                return;
            }
    }
    ADD_FAILURE() << "no number field on the editor's page";
}

struct AnnexWindow : typsession::Session {
    testutil::EnvGuard no_headless{"STAHL_EC3_HEADLESS", nullptr};
    testutil::EnvGuard epoch{"SOURCE_DATE_EPOCH", "1700000000"};
    wintest::Person person; // answers that must wait for their question

    void SetUp() override
    {
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
        typsession::User() = {click, move, text, key, pending};
        typsession::steps.clear();
        typsession::next_step = 0;
    }
    void TearDown() override
    {
        if (person.thread.joinable())
            person.thread.join();
        typsession::User() = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
        Set_CallSometimesFunc_to_PS(nullptr);
    }
    // The next step runs when the sheet waits, the person's answers are
    // given and nothing is left unread.
    static void drive(void)
    {
        if (acting && !acting->Done())
            return;
        typsession::drive();
    }
    // The person's next actions, sent from its thread (after the last ones).
    void Act(std::vector<std::pair<int, std::function<void()>>> actions)
    {
        if (person.thread.joinable())
            person.thread.join();
        person.actions = std::move(actions);
        person.Start();
    }
    std::string Project_Using_Werk_Nord() { return winsteps::Project_Using_Werk_Nord(*this); }
    // The PDF beside the print list, as a preview of the list leaves it.
    void Render_List_PDF()
    {
        ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), project.File("B001_01.pdf").c_str(),
                                      nullptr),
                  WRITE_OK);
    }
    // After ending: the print list's PDF is the one the list gives (rendered
    // again to compare), none when there is no PDF.
    void Expect_PDF_Follows_List(const std::string &old_pdf)
    {
        if (old_pdf.empty()) {
            EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.pdf")))
                << "the preview's PDF went with the session: no PDF of another list is left";
            return;
        }
        const std::string pdf = File("B001_01.pdf");
        EXPECT_FALSE(pdf == old_pdf) << "the PDF of the list before the set changed";
        ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), temp.File("list.pdf").c_str(), nullptr),
                  WRITE_OK);
        EXPECT_TRUE(pdf == testutil::File_Text(temp.File("list.pdf"))) << "the PDF shows the list beside it";
    }
    int Run()
    {
        acting = &person;
        // No answer is queued ahead: the questions of these sessions are
        // answered in the window.
        Host_Clear_Answers();
        Set_CallSometimesFunc_to_PS(drive);
        const int rc = Run_Interactive();
        Set_CallSometimesFunc_to_PS(nullptr);
        acting = nullptr;
        EXPECT_EQ(typsession::next_step, typsession::steps.size()) << "every step was taken";
        EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
        return rc;
    }
    static inline wintest::Person *acting = nullptr;
};

// The same under a window manager (openbox), as a desktop frames the window.
using ManagedAnnex = wintest::With_Window_Manager<AnnexWindow>;

} // namespace

// A user set made from "Deutschland" in the window (its name and gamma M0
// 1.125 typed in the editor, the EN 1990 page looked at), saved and used:
// the print list of the window and that of the batch refresh of the saved
// project are the same, and both print 1.125.
TEST_F(AnnexWindow, UserSetMadeAndUsedInTheWindow)
{
    using namespace typsession;
    Write_Input({{"LK 1", 40.0}});
    steps.push_back([] { Toolbar_Click(TYPSHEET_NAD); });
    steps.push_back([] {
        gallery("annex_dialog.png");
        dialog_new();
    });
    steps.push_back([] {
        editor_name("Werk Nord");
        editor_first_field("1.125");
    });
    steps.push_back([] {
        gallery("annex_editor_ec3.png");
        editor_page(0);
    });
    steps.push_back([] {
        gallery("annex_editor_ec0.png");
        editor_save();
    });
    steps.push_back([] {
        gallery("annex_dialog_new_set.png");
        EXPECT_STREQ(Get_NAD_Name(), "Werk Nord");
        dialog_ok();
    });
    steps.push_back([] {
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok(); // "speichern und beenden"
    });
    ASSERT_EQ(Run(), STAHL_EXIT_OK) << err;
    const std::string set_file = testutil::File_Text(temp.File("NADS/1.NAD"));
    EXPECT_NE(set_file.find(" 18 «Werk Nord» 1\n"), std::string::npos);
    EXPECT_NE(File("B001_01.INP").find("ACTIV_NADNAME\n«Werk Nord»"), std::string::npos);
    const std::string window_list = File("B001_01.OLI");
    EXPECT_NE(window_list.find("└╬\\M0╬r = 1.125"), std::string::npos);
    EXPECT_NE(window_list.find("Werk Nord (benutzerdefiniert)"), std::string::npos);

    // The batch refresh of the saved project computes the same.
    Reset_All_State();
    Host_Set_Message_Echo(0);
    ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), 1) << err;
    EXPECT_EQ(File("B001_01.OLI"), window_list);
}

// A user set deleted in the window: a question, then "Deutschland" is in
// force; a project that still names the set gets the warning, which Esc
// closes. The saved list's PDF, there from before, is made anew with it.
TEST_F(ManagedAnnex, UserSetDeletedInTheWindow)
{
    using namespace typsession;
    const std::string list_before = Project_Using_Werk_Nord();
    Render_List_PDF(); // a preview of the saved list, made before this session
    const std::string pdf_before = File("B001_01.pdf");
    steps.push_back([] { Toolbar_Click(TYPSHEET_NAD); });
    steps.push_back([this] {
        EXPECT_STREQ(Get_NAD_Name(), "Werk Nord");
        dialog_delete();
        // The answer once the question is shown: a key typed before it
        // never answers it.
        person.Then(500, [] { wintest::Push_Text("j"); }); // "Den Parametersatz «Werk Nord» löschen?"
        person.Start();
    });
    steps.push_back([this] {
        ASSERT_EQ(person.Done(), 1);
        gallery("annex_dialog_deleted.png");
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
        dialog_ok();
    });
    steps.push_back([this] {
        Host_Clear_Answers();
        End_Without_Saving();
        // The box saying that the saved print list was made anew.
        Act({{1500, [] {
            screen_gallery("annex_list_refreshed_box.png");
            key(HOST_KEY_ENTER);
        }}});
    });
    EXPECT_EQ(Run(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_TRUE(Message_Holds("Das geöffnete Projekt verwendet diesen Parametersatz")) << "the question said so";
    EXPECT_TRUE(Message_Holds("Die Ausgabeliste wurde aus der gespeicherten Eingabe neu berechnet."));
    EXPECT_TRUE(Message_Holds("Ihr PDF wurde aus ihr neu erstellt."));
    Expect_PDF_Follows_List(pdf_before);
    EXPECT_FALSE(std::filesystem::exists(temp.File("NADS/1.NAD")));
    EXPECT_NE(File("B001_01.INP").find("«Werk Nord»"), std::string::npos) << "ending without saving kept the file";
    // The print list beside it is the one its batch refresh writes now: the
    // German set, with the warning of the missing one.
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list, list_before);
    Reset_All_State();
    Host_Set_Message_Echo(0);
    ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), 1) << err;
    EXPECT_TRUE(File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
}

// The set the project uses, edited and saved over in the window: the
// question says that the open project uses it, and Enter takes its default,
// "Ja", the action of the button that asked; ending without saving, the
// saved print list is made anew with the set as it is now, as its batch
// refresh makes it; the PDF of the session's preview goes with the session.
TEST_F(ManagedAnnex, ASetInUseSavedOverIsSaidAndTheSavedListFollowsIt)
{
    using namespace typsession;
    const std::string list_before = Project_Using_Werk_Nord();
    steps.push_back([] { Toolbar_Click(TYPSHEET_NAD); });
    steps.push_back([] { click(dlg_x() + 290 + 5, dlg_y() + 90 + 5); }); // "Bearbeiten..."
    steps.push_back([] { editor_first_field("1.25"); }); // gamma M0 of the EN 1993 page
    steps.push_back([this] {
        editor_save();
        Act({{1000, [] {
            screen_gallery("annex_save_in_use_question.png");
            key(HOST_KEY_ENTER); // "Ja", the default after "Speichern"
        }}});
    });
    steps.push_back([this] {
        ASSERT_EQ(person.Done(), 1);
        dialog_ok();
    });
    // A preview with the set as saved over: the list and a PDF of it, which
    // the project did not have before.
    steps.push_back([] {
        Toolbar_Click(TYPSHEET_PREVIEW);
        key(HOST_KEY_ENTER); // the box saying where the PDF is
    });
    steps.push_back([this] {
        EXPECT_TRUE(std::filesystem::exists(project.File("B001_01.pdf")));
        Host_Clear_Answers();
        End_Without_Saving();
        Act({{1500, [] { key(HOST_KEY_ENTER); }}}); // the box: the print list made anew
    });
    EXPECT_EQ(Run(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_TRUE(Message_Holds("Das geöffnete Projekt verwendet diesen Parametersatz")) << "the question said so";
    EXPECT_TRUE(Message_Holds("Die Ausgabeliste wurde aus der gespeicherten Eingabe neu berechnet."));
    EXPECT_FALSE(Message_Holds("Ihr PDF")) << "no PDF to follow the list";
    Expect_PDF_Follows_List("");
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list, list_before) << "made with gamma M0 1.25";
    EXPECT_NE(list.find("└╬\\M0╬r = 1.25"), std::string::npos);
    Reset_All_State();
    Host_Set_Message_Echo(0);
    ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), 1) << err;
    EXPECT_TRUE(File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
}

// The editor's pages open at their top (EN 1990 scrolled to its end, then
// EN 1993), its fields name their own limit when they refuse a text, and
// Esc's question "Aktuelle Bearbeitung abbrechen?" keeps the edits on Enter.
TEST_F(AnnexWindow, EditorPagesOpenAtTheirTopAndFieldsNameTheirLimit)
{
    using namespace typsession;
    Write_Input({{"LK 1", 40.0}});
    static int editor_area = -1;
    auto find_editor_area = [] {
        editor_area = -1;
        for (int a = 0; a < 20; a++)
            if (View_Area_Valid(a) && View_Area_Slot(a)->x1 == 20 && View_Area_Slot(a)->y1 == 60)
                editor_area = a;
        return editor_area;
    };
    auto origin_y = [] {
        int ox = 0, oy = 0;
        Get_View_Area_Origin(editor_area, &ox, &oy);
        return oy;
    };
    steps.push_back([] { Toolbar_Click(TYPSHEET_NAD); });
    steps.push_back([] { dialog_new(); });
    steps.push_back([] { editor_page(0); });
    steps.push_back([=] {
        ASSERT_GE(find_editor_area(), 0);
        move(200, 500);
        for (int i = 0; i < 8; i++) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = -3;
            wintest::Push_Event(e);
        }
    });
    steps.push_back([=] {
        EXPECT_GT(origin_y(), 0) << "the wheel scrolled EN 1990";
        gallery("annex_editor_ec0_scrolled.png");
        editor_page(2);
    });
    steps.push_back([this, origin_y] {
        EXPECT_EQ(origin_y(), 0) << "EN 1993 opens at its top";
        gallery("annex_editor_ec3_top.png");
        editor_first_field("1e16");
        Act({{1000, [] {
            screen_gallery("annex_limit_named.png");
            key(HOST_KEY_ENTER);
        }}});
    });
    steps.push_back([this] {
        ASSERT_EQ(person.Done(), 1);
        EXPECT_TRUE(Message_Holds("Die Eingabe «1e16» liegt außerhalb des Bereichs: EN 1993-1-1: └M0 (ständige und "
                                  "vorübergehende "
                                  "Situation, Querschnittsversagen):\nein Teilsicherheitsbeiwert muss größer als "
                                  "0.001 und höchstens 10 sein."));
        editor_first_field("1.2"); // an edit to keep
    });
    steps.push_back([this] {
        key(HOST_KEY_ESC);
        Act({{1000, [] {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            EXPECT_TRUE(Host_Message_Button_Rect(1, &x1, &y1, &x2, &y2));
            screen_gallery("annex_drop_edits_question.png");
            key(HOST_KEY_ENTER); // "Nein", its default
        }}});
    });
    steps.push_back([this, find_editor_area] {
        EXPECT_TRUE(Message_Holds("Aktuelle Bearbeitung abbrechen?"));
        const int before = editor_area;
        EXPECT_EQ(find_editor_area(), before) << "Enter kept the editor open";
        EXPECT_GE(editor_area, 0);
        key(HOST_KEY_ESC);
        Act({{1000, [] { wintest::Push_Text("j"); }}});
    });
    steps.push_back([] {
        key(HOST_KEY_ESC); // the selection dialog
    });
    steps.push_back([] {
        Host_Clear_Answers();
        End_Without_Saving();
    });
    EXPECT_EQ(Run(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(std::filesystem::exists(temp.File("NADS/1.NAD"))) << "nothing saved";
}

// The warning of a set the project names that is not there: its buttons
// below the text; Esc keeps "Deutschland" in force.
TEST_F(AnnexWindow, WarningOfAMissingSetClosesWithEsc)
{
    using namespace typsession;
    Write_Input({{"LK 1", 40.0}});
    std::string input = File("B001_01.INP");
    input.replace(input.find("«Deutschland»"), std::string("«Deutschland»").size(), "«Werk Nord»");
    Write_File("B001_01.INP", input);
    steps.push_back([] {
        gallery("annex_warning.png");
        key(HOST_KEY_ESC);
    });
    steps.push_back([] {
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
        End_Without_Saving();
    });
    EXPECT_EQ(Run(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(next_step, steps.size());
}

// The same window running an outside tool.
using ToolWindow = AnnexWindow;

int dialog_calls = 0;
int counting_dialog(void)
{
    dialog_calls++;
    return 0;
}

// While the plan tool runs, the window keeps showing the screen with its
// wait box; a click into the window meanwhile (here on the annex button) is
// dropped, not acted on once the tool has ended.
TEST_F(ToolWindow, ClicksWhileThePlanToolRunsAreDropped)
{
    using namespace typsession;
    const std::string tool = exec.File("Torvane.exe");
    Write_Folder_File(exec, "Torvane.exe", "#!/bin/sh\nsleep 1.5\n");
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    Write_Input({{"LK 1", 40.0}});
    dialog_calls = 0;
    static long presents_before = 0;
    steps.push_back([this] {
        Set_NAD_Selection_Dialog(counting_dialog);
        presents_before = Host_Window_Present_Count();
        Toolbar_Click(TYPSHEET_PLOT);
        person.Then(700, [] {
            int x = 0, y = 0;
            Toolbar_Button_Centre(TYPSHEET_NAD, &x, &y);
            click(x, y);
        });
        person.Start();
    });
    steps.push_back([] {
        EXPECT_EQ(dialog_calls, 0) << "a click made while the tool ran was acted on";
        EXPECT_GT(Host_Window_Present_Count(), presents_before + 5) << "the window showed the wait";
        End_Without_Saving();
    });
    EXPECT_EQ(Run(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(dialog_calls, 0);
}

} } // namespace annex_window_test
