// Message boxes, the refresh flag and the current object.
#include "host/host.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace msg_test { namespace {

namespace {

struct MsgTest : ::testing::Test {
    void SetUp() override { Host_Set_Message_Echo(0); }
};

TEST_F(MsgTest, BoxesAreLoggedWithTitleLinesAndSymbol)
{
    Set_Message_Title("Installationsfehler");
    Init_Message();
    Fill_Message("Das EXEC-Verzeichnis");
    Fill_Message("ist nicht ermittelbar!");
    Set_Message_Symbol(4, 1, 10, 10);
    EXPECT_EQ(Draw_Message(), 1);
    PrintMessage("Die Datei: %s kann nicht ge\x94" "ffnet werden.", "a b.dat");
    ASSERT_EQ(Host_Message_Count(), 2);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_EQ(m->kind, HOST_MSG_DRAW);
    EXPECT_STREQ(m->title, "Installationsfehler");
    EXPECT_STREQ(m->text, "Das EXEC-Verzeichnis\nist nicht ermittelbar!");
    EXPECT_EQ(m->symbol, 4);
    m = Host_Get_Message(1);
    EXPECT_EQ(m->kind, HOST_MSG_PRINT);
    EXPECT_STREQ(m->title, ""); // the title went with the first box
    EXPECT_STREQ(m->text, "Die Datei: a b.dat kann nicht ge\x94" "ffnet werden.");
    EXPECT_EQ(m->symbol, -1);
    EXPECT_EQ(Host_Get_Message(2), nullptr);
    Host_Clear_Messages();
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(MsgTest, QuestionsTakeScriptedAnswersElseTheDefault)
{
    Host_Script_Answer(0);
    Host_Script_Answer(1);
    struct Case {
        int def, expected;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const Case &c : cases) {
        Init_Message();
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        EXPECT_EQ(Answer_is_Yes(c.def), c.expected);
    }
    ASSERT_EQ(Host_Message_Count(), 4);
    EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_QUESTION);
    EXPECT_EQ(Host_Get_Message(0)->answer, 0);
    EXPECT_STREQ(Host_Get_Message(3)->text, "Aktuelle Bearbeitung abbrechen?");
}

// Keys that a wait for the mouse took from the queue and nobody read (keys
// pressed while the pointer rested on a page) do not answer the next box:
// its first own key does.
TEST_F(MsgTest, KeysNobodyReadDoNotAnswerALaterBox)
{
    Host_Set_Message_Wait(1);
    Init_Prop_Sheets();
    Host_Script_Key(HOST_KEY_ESC);
    Host_Script_Key(HOST_KEY_ESC);
    Host_Script_Move(10, 10);
    EXPECT_EQ(GetVYRMessage(VYR_EV_MOVE, nullptr), VYR_EV_MOVE);
    EXPECT_EQ(hitkey(), HOST_KEY_ESC) << "taken from the queue, not read";
    Host_Script_Key('j');
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Answer_is_Yes(0), 1) << "the j, not the Esc pressed before the box";
    EXPECT_EQ(hitkey(), -1) << "the Esc keys are gone";
    // The same for a key that reached a sheet over an escape area and that
    // its handler did not read: the next wait of the sheet drops it.
    Define_Prop_Sheet(0, 0, 400, 300, 0, 0, "", 1, 1);
    const int area = Add_Escape_Area_to_PS(10, 10, 100, 100, 0, 100);
    ASSERT_GT(area, 0);
    Set_Windows_Break_Button(2);
    Host_Script_Move(50, 50);
    Host_Script_Key('x');
    EXPECT_EQ(Edit_Prop_Sheet(), 100) << "the key went to the area under the pointer";
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(hitkey(), -1) << "the x nobody read is gone";
    Exit_Prop_Sheets();
}

// A loop that follows the mouse leaves a key it does not take, and a close of
// the window, in the queue for the sheet editor and ends.
TEST_F(MsgTest, MouseLoopsLeaveKeysAndClosesToTheSheet)
{
    const int hover = VYR_EV_MOVE | VYR_EV_LEFT_DOWN | VYR_EV_SHEET_INPUT;
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(GetVYRMessage(hover, nullptr), VYR_EV_SHEET_INPUT);
    EXPECT_EQ(Host_Script_Pending(), 1) << "the Esc waits for the sheet";
    EXPECT_EQ(GetVYRMessage(hover | VYR_EV_KEY, nullptr), VYR_EV_KEY) << "a loop that takes keys gets it";
    EXPECT_EQ(getkey(), HOST_KEY_ESC);
    Host_Script_Close();
    EXPECT_EQ(GetVYRMessage(hover | VYR_EV_KEY, nullptr), VYR_EV_SHEET_INPUT);
    EXPECT_TRUE(Host_Sheet_Input_Waiting());
    Host_Script_Move(5, 5);
    EXPECT_EQ(GetVYRMessage(VYR_EV_MOVE, nullptr), VYR_EV_MOVE) << "without the bit the close waits";
    EXPECT_EQ(Host_Take_Close_Request(), 1);
    EXPECT_FALSE(Host_Sheet_Input_Waiting());
}

TEST_F(MsgTest, RefreshModeAnswersAtOnceAndLogs)
{
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Host_Get_Refresh_Mode(), 1);
    Host_Script_Answer(0);
    Init_Message();
    Fill_Message("Frage");
    // The scripted answer is not taken: nobody is there to give it.
    EXPECT_EQ(Answer_is_Yes(1), 1);
    PrintMessage("%s", "Hinweis");
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_EQ(Host_Get_Message(0)->refresh, 1);
    EXPECT_EQ(Host_Get_Message(1)->refresh, 1);
    Host_Set_Refresh_Mode(0);
    Init_Message();
    EXPECT_EQ(Answer_is_Yes(1), 0); // the answer is still there
}

TEST_F(MsgTest, EchoGoesToStderrInUtf8)
{
    Host_Set_Message_Echo(1);
    testing::internal::CaptureStderr();
    PrintMessage("Gr\x94\xe1" "e");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Gr\xc3\xb6\xc3\x9f" "e"), std::string::npos) << err;
}

TEST_F(MsgTest, PrintMessageLeavesABoxBeingFilledAlone)
{
    Init_Message();
    Fill_Message("Seite 1");
    PrintMessage("dazwischen");
    Fill_Message("Fehler");
    Show_Message();
    Quit_Message();
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_EQ(Host_Get_Message(1)->kind, HOST_MSG_SHOW);
    EXPECT_STREQ(Host_Get_Message(1)->text, "Seite 1\nFehler");
}

TEST_F(MsgTest, LongTextsAreCutNotOverrun)
{
    std::string longline(5000, 'x');
    Init_Message();
    for (int i = 0; i < 100; i++)
        Fill_Message(longline.c_str());
    Draw_Message();
    PrintMessage("%s", longline.c_str());
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_EQ(strlen(Host_Get_Message(0)->text), (size_t)HOST_MSG_TEXT_SIZE - 1);
    EXPECT_EQ(strlen(Host_Get_Message(1)->text), (size_t)HOST_MSG_TEXT_SIZE - 1);
}

// A box stands whole over what it interrupts: a field or a text being
// edited clips the drawing to itself, yet the box (as the screen shows it
// while it waits) reaches beyond that clip on both sides, and the clip is
// the field's again after it.
TEST_F(MsgTest, ABoxIsNotClippedToTheFieldItInterrupts)
{
    testutil::TempDir shots{"boxshots"};
    testutil::EnvGuard saved{"STAHL_EC3_SCREENSHOTS", shots.path.c_str()};
    const int cx = NPIXEL_X / 2;
    pxView(cx - 40, 0, cx + 40, NPIXEL_Y - 1); // a narrow field being edited
    Host_Set_Message_Wait(1);
    PrintMessage("%s", std::string(60, 'W').c_str()); // far wider than the field
    Host_Set_Message_Wait(0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, cx - 40) << "the field's clip is back";
    EXPECT_EQ(x2, cx + 40);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    std::string png;
    for (const auto &e : std::filesystem::directory_iterator(shots.path))
        png = e.path().string();
    ASSERT_FALSE(png.empty()) << "the screen was saved while the box waited";
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The title bar (host colour 1) of a box of one line, 110 pixels high at
    // the screen's centre, 10 pixels into it, 100 pixels either side of the
    // centre: beyond the field's clip.
    int r = 0, g = 0, b = 0;
    pxQCR(1, &r, &g, &b);
    const int row = (NPIXEL_Y - 110) / 2 + 10;
    for (const int x : {cx - 100, cx, cx + 100}) {
        const uint32_t px = *reinterpret_cast<const uint32_t *>(data + (size_t)row * stride + (size_t)x * 4);
        EXPECT_EQ((int)((px >> 16) & 0xff), r) << x;
        EXPECT_EQ((int)((px >> 8) & 0xff), g) << x;
        EXPECT_EQ((int)(px & 0xff), b) << x;
    }
    cairo_surface_destroy(s);
}

TEST(CurrentObject, ApplicationNumberAndPrivatePath)
{
    EXPECT_EQ(CurOb_Application_Number(), 150);
    Host_Set_Application_Number(0);
    EXPECT_EQ(CurOb_Application_Number(), 0);
    Host_Set_Application_Number(150);

    EXPECT_EQ(CurOb_Basicname(), nullptr);
    Host_Set_CurOb_Text(HOST_CUROB_BASICNAME, "Stab 3");
    EXPECT_STREQ(CurOb_Basicname(), "Stab 3");
    Host_Set_CurOb_Text(HOST_CUROB_BASICNAME, nullptr);
    EXPECT_EQ(CurOb_Basicname(), nullptr);

    setenv("EXEC", "/opt/vyr/exec/", 1);
    unsetenv("STAHL_EC3_PRIVATE");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/vyr/exec/data");
    setenv("STAHL_EC3_PRIVATE", "/srv/ec3", 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/ec3");
    unsetenv("STAHL_EC3_PRIVATE");
    setenv("EXEC", "", 1);
    EXPECT_EQ(VYRGetEnv("EXEC"), nullptr);
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    unsetenv("EXEC");
}

TEST(HostServices, ClipboardAndUserSettings)
{
    VYRSetClipboardText("12,5\t7");
    char small[4];
    EXPECT_EQ(VYRGetClipboardText(small, (int)sizeof small), 3);
    EXPECT_STREQ(small, "12,");
    char buf[32];
    EXPECT_EQ(VYRGetClipboardText(buf, (int)sizeof buf), 6);

    EXPECT_EQ(VYRGetUserString("UseSheetOkShortKey", buf, 21), 0);
    EXPECT_STREQ(buf, "");
    Host_Set_User_String("UseSheetOkShortKey", "1");
    EXPECT_EQ(VYRGetUserString("UseSheetOkShortKey", buf, 21), 1);
    EXPECT_STREQ(buf, "1");
    Host_Set_User_String("UseSheetOkShortKey", nullptr);
}

TEST(HostServices, TimerRunsOnlyWhileOn)
{
    EXPECT_EQ(VYRSetTimer(1), 0);
    EXPECT_EQ(VYRSetTimer(0), 1);
    EXPECT_EQ(Host_Timer_Ms(), 0);
}

} // namespace

} } // namespace msg_test
