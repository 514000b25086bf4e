// Message output by mode and the message collector.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "itools/ioli/iolitxt.h"
#include "itools/ubro/ubromsg.h"
#include "tests/testutil.h"
#include "host/hostmsg.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubromsg_test { namespace {

using testutil::Written;

namespace {

struct UbroMsg : ::testing::Test {};

std::string g_window_text;
void Window_Line(const char *text) { g_window_text += text; }

} // namespace

TEST_F(UbroMsg, ConsoleModeDropsCodePairsAndDropModeShowsNothing)
{
    Set_Message_Mode(MSG_MODE_CONSOLE);
    ::testing::internal::CaptureStdout();
    Output_Message("^b^2Wert %d zu gross", 7);
    Set_Message_Mode(MSG_MODE_DROP);
    Output_Message("dropped");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Wert 7 zu gross\n");
}

TEST_F(UbroMsg, CollectorDropsRepetitionsOfLongerTexts)
{
    ASSERT_EQ(Open_Message_Slot(), 0);
    Set_Message_Mode(MSG_MODE_COLLECT);
    Output_Message("Wert zu gross");
    Output_Message("Wert zu gross");
    Output_Message("Wert"); // begins a stored line: a repetition
    EXPECT_EQ(Get_Message_Slot_Count(0), 1);
    EXPECT_STREQ(Get_Message_Slot_Line(0, 0), "Wert zu gross\n");
    Output_Message("ab");
    Output_Message("ab"); // two characters are stored every time
    EXPECT_EQ(Get_Message_Slot_Count(0), 3);
    // A per-cent sign of a collected text is not read a second time.
    Output_Message("%s", "100%d sicher");
    EXPECT_STREQ(Get_Message_Slot_Line(0, 3), "100%d sicher\n");
}

TEST_F(UbroMsg, SlotLineBlockGrowsByTen)
{
    Open_Message_Slot();
    Set_Message_Mode(MSG_MODE_COLLECT);
    for (int i = 0; i < 12; ++i)
        Output_Message("Zeile Nummer %d", i);
    const MessageSlot &s = Get_Message_Collector()->slot[0];
    EXPECT_EQ(s.line_count, 12);
    EXPECT_EQ(s.capacity, 20);
    // The block holds 20 lines of 500 bytes: the sanitizer checks the last byte.
    EXPECT_EQ(s.lines[20 * 500 - 1], s.lines[20 * 500 - 1]);
    // A message longer than a line is cut so that newline and end fit.
    std::string longer(600, 'x');
    Output_Message("%s", longer.c_str());
    EXPECT_EQ(std::string(Get_Message_Slot_Line(0, 12)), std::string(498, 'x') + "\n");
}

TEST_F(UbroMsg, SlotsOpenSelectAndClose)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Open_Message_Slot(), i);
    EXPECT_EQ(Open_Message_Slot(), -1);
    EXPECT_EQ(Get_Current_Message_Slot(), 9);
    Close_Message_Slot(3);
    EXPECT_EQ(Open_Message_Slot(), 3);
    Close_Message_Slot(5);
    EXPECT_EQ(Select_Message_Slot(10), 2);
    EXPECT_EQ(Select_Message_Slot(5), 1);
    EXPECT_EQ(Select_Message_Slot(4), 0);
    EXPECT_EQ(Get_Current_Message_Slot(), 4);
    EXPECT_EQ(Set_Message_Slot_Title(5, "x"), 1);
    EXPECT_EQ(Set_Message_Slot_Title(4, std::string(300, 't').c_str()), 0);
    EXPECT_EQ(std::string(Get_Message_Collector()->slot[4].title), std::string(199, 't'));
}

TEST_F(UbroMsg, ShowSlotInConsoleModeKeepsStoredNewlines)
{
    Open_Message_Slot();
    Collect_Message("eins");
    Collect_Message("^bzwei %s", "%d");
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_HOST); // Collect_Message restores the mode
    ::testing::internal::CaptureStdout();
    Show_Message_Slot_In_Mode(0, MSG_MODE_CONSOLE);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "eins\n\nzwei %d\n\n");
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_CONSOLE);
}

TEST_F(UbroMsg, ConsoleFallbackTurnsWindowModeIntoConsole)
{
    Set_Message_Window_Functions(Window_Line, nullptr);
    g_window_text.clear();
    Set_Message_Mode(MSG_MODE_WINDOW);
    Output_Message("^bim Fenster");
    EXPECT_EQ(g_window_text, "^bim Fenster");
    Set_Message_Console_Fallback(reinterpret_cast<const void *>(1));
    ::testing::internal::CaptureStdout();
    Output_Message("auf der Konsole");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "auf der Konsole\n");
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_CONSOLE);
}

TEST_F(UbroMsg, PrefixWrappersAndSwitchOff)
{
    Open_Message_Slot();
    Set_Message_Mode(MSG_MODE_COLLECT);
    Show_Error_Message("Blech %d zu dünn", 3);
    Show_Warning_Message("Schraube");
    Show_Hint_Message("Hinweis");
    ::testing::internal::CaptureStdout();
    Show_Hint_Message_In_Mode(MSG_MODE_CONSOLE, "auf %s", "Konsole");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "HINWEIS: auf Konsole.\n");
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_COLLECT);
    EXPECT_STREQ(Get_Message_Slot_Line(0, 0), "^bFEHLER: Blech 3 zu dünn!\n");
    EXPECT_STREQ(Get_Message_Slot_Line(0, 1), "^bWARNUNG: Schraube!\n");
    EXPECT_STREQ(Get_Message_Slot_Line(0, 2), "^bHINWEIS: Hinweis.\n");
    Disable_Messages();
    Output_Message("nichts");
    EXPECT_EQ(Output_Message_In_Mode(MSG_MODE_COLLECT, "nichts"), 0);
    EXPECT_EQ(Show_Current_Message_Slot(MSG_MODE_CONSOLE), 0);
    EXPECT_EQ(Get_Message_Slot_Count(0), 3);
}


TEST_F(UbroMsg, HostModeHandsTextWithoutCodesToMessageLine)
{
    Host_Clear_Messages();
    Output_Message("^bWert %d%% zu gross", 110);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_PRINT);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Wert 110% zu gross");
    // Any value outside 1 to 4 is the host's message line too.
    Set_Message_Mode(7);
    Output_Message("sieben");
    EXPECT_EQ(Host_Message_Count(), 2);
    Host_Clear_Messages();
}

TEST_F(UbroMsg, SlotInMessageBoxAndAsQuestion)
{
    Host_Clear_Messages();
    Host_Clear_Answers();
    Open_Message_Slot();
    Collect_Message("^bFehler %d", 1);
    Collect_Message("zweite Zeile");
    Set_Message_Slot_Symbol(0, 3);
    Show_Message_Slot(0, MSG_MODE_HOST);
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *box = Host_Get_Message(0);
    EXPECT_EQ(box->kind, HOST_MSG_DRAW);
    EXPECT_STREQ(box->text, "Fehler 1\nzweite Zeile");
    EXPECT_EQ(box->symbol, 3);

    Host_Script_Answer(0);
    EXPECT_EQ(Ask_Message_Slot(), 0);
    Host_Script_Answer(1);
    EXPECT_EQ(Ask_Message_Slot_Default_No(), 1);
    ASSERT_EQ(Host_Message_Count(), 3);
    EXPECT_EQ(Host_Get_Message(2)->kind, HOST_MSG_QUESTION);
    EXPECT_STREQ(Host_Get_Message(2)->text, "^bFehler 1\nzweite Zeile");
    // No question in console mode or for a closed slot.
    Set_Message_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Ask_Message_Slot(), 0);
    Set_Message_Mode(MSG_MODE_HOST);
    Close_Message_Slot(0);
    EXPECT_EQ(Ask_Message_Slot(), 0);
    EXPECT_EQ(Host_Message_Count(), 3);
    Host_Clear_Messages();
}

// The current slot in the print list: a framed block of bold lines without
// their newlines and screen codes; a per-cent sign in a line stays as it is.
TEST_F(UbroMsg, SlotInPrintList)
{
    ASSERT_EQ(Open_Message_Slot(), 0);
    ASSERT_EQ(Open_Message_Slot(), 1);
    Select_Message_Slot(1);
    Set_Message_Mode(MSG_MODE_COLLECT);
    Output_Message("Wert zu gross");
    Output_Message("^bFEHLER: %s!", "Abstand 50% zu klein");
    std::string got = Written([](FILE *f) { Print_Message_Slot(f); });
    std::string expected = Written([](FILE *f) {
        Open_OLI_Text_Block(4);
        Add_OLI_Text_Block_Line(4, "%s", "\xCE" "bWert zu gross");
        Add_OLI_Text_Block_Line(4, "%s", "\xCE" "bFEHLER: Abstand 50% zu klein!");
        Write_OLI_Framed_Block(f, 4, -1);
    });
    EXPECT_EQ(got, expected);
    EXPECT_NE(got.find("\xCE" "bFEHLER: Abstand 50% zu klein!\n"), std::string::npos);
    EXPECT_EQ(got.find("^b"), std::string::npos);
    EXPECT_FALSE(Is_OLI_Text_Block_Open(4));

    // The current slot closed (slot 0 stays open): nothing is written.
    Close_Message_Slot(1);
    EXPECT_EQ(Written([](FILE *f) { Print_Message_Slot(f); }), "");
    Print_Message_Slot(nullptr);
}

} } // namespace ubromsg_test
