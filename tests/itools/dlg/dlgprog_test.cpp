// Progress window and wait box: placement, bars, counters and the switches.
#include "itools/dlg/dlgprog.h"

#include <gtest/gtest.h>

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/ubro/ubromsg.h"
#include "tests/itools/dlg/dlgrecport.h"
#include "vyrlib/vyrbusy.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgprog_test { namespace {

namespace {

// Exercises the progress window and the wait box by recording what they draw and send. The fixture
// puts a recorder in place of the view-area port and fills three records for two bars, so that bar
// n takes its label from record n + 1. The window tests drive the bars through the progress calls
// and then search the recorded items by text or corner. TearDown closes the window while port and
// records still exist, because the members are destroyed only after it.
struct ProgressTest : ::testing::Test {
    dlgtest::PortGuard port;
    ProgressRecord rec[3];
    void SetUp() override
    {
        Init_Prop_Sheets();
        Init_Progress_Record(rec, 2);
        std::snprintf(rec[0].text, sizeof rec[0].text, "Berechnung");
        std::snprintf(rec[1].text, sizeof rec[1].text, "Lastfälle");
        std::snprintf(rec[2].text, sizeof rec[2].text, "Nachweise");
    }
    void TearDown() override { Close_Progress_Window(); }
    // Coordinates are relative to the view area, as recorded. The first match in drawing order is
    // returned, and the pointer holds only until items are added or cleared, so a test reads it
    // before the next progress call.
    const dlgtest::Item *Rect(int x1, int y1) const
    {
        for (const auto &i : port.rec.items)
            if (i.kind == 'r' && i.x1 == x1 && i.y1 == y1)
                return &i;
        return nullptr;
    }
};

TEST_F(ProgressTest, WindowOfTwoBarsIsPlacedAroundTheCentre)
{
    Open_Progress_Window(rec);
    ASSERT_EQ(Is_Progress_Window_Open(), 1);
    ASSERT_EQ(port.rec.areas.size(), 1u);
    const auto &a = port.rec.areas[0];
    // The view area stands 14 pixels in from the sheet's sides and bottom and
    // 42 below its top: the sheet is 200 + 14 wide and 48 * 2 + 31 + 42 high.
    int sx1 = a.x1 - 14, sy1 = a.y1 - 42, sx2 = a.x2 + 14, sy2 = a.y2 + 14;
    EXPECT_EQ(sx2 - sx1 + 1, 214);
    EXPECT_EQ(sy2 - sy1 + 1, 169);
    // Half sizes are cut by integer division: 214 / 2 is 107 and 169 / 2 is 84.
    EXPECT_EQ(sx1, NPIXEL_X / 2 - 107);
    EXPECT_EQ(sy1, NPIXEL_Y / 2 - 84);
    EXPECT_EQ(a.hslider, 0);
    EXPECT_EQ(a.vslider, 0);
}

TEST_F(ProgressTest, CounterAndFilledPartFollowTheSteps)
{
    Open_Progress_Window(rec);
    Set_Progress_Max(0, 4);
    Step_Progress(0);
    Step_Progress(0);
    const dlgtest::Item *counter = port.rec.FindText("2 von 4");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->font & 0xFFFF, 0);
    // Half of the inner width 200 - 64 = 136 past the bar's start at 22.
    const dlgtest::Item *fill = Rect(22, 30 + 9);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->x2, 22 + 68);
    EXPECT_EQ(fill->y2, 30 + 20);
    EXPECT_EQ(fill->colour, Nearest_RGB_Color(0, 88, 176));
    // The second bar has no maximum: grey label, empty grey bar, no steps.
    const dlgtest::Item *label = port.rec.FindText("Nachweise");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, Nearest_RGB_Color(120, 120, 120));
    const dlgtest::Item *idle = Rect(22, 77 + 9);
    ASSERT_NE(idle, nullptr);
    // 158 is 22 + 136, so the idle bar spans the whole inner width.
    EXPECT_EQ(idle->x2, 200 - 42);
    EXPECT_EQ(idle->colour, Nearest_RGB_Color(225, 225, 225));
    Step_Progress(1);
    Set_Progress_Position(1, 3);
    int counters = 0;
    // A total of 1 also requires that the redraws of the first bar removed its older counters.
    for (const auto *t : port.rec.Texts())
        counters += t->text.find(" von ") != std::string::npos;
    EXPECT_EQ(counters, 1); // the idle bar shows none

    // Set after the opening and still expected in the counter, so the window must read the
    // caller's record and not a copy made when it opened.
    rec[2].count = 1;
    Set_Progress_Max(1, 10);
    Set_Progress_Text(1, "Schraube 3");
    Set_Progress_Position(1, 3);
    EXPECT_NE(port.rec.FindText("3 von maximal 10"), nullptr);
    EXPECT_NE(port.rec.FindText("Schraube 3"), nullptr);

    // Gallery picture of the window.
    Host_Reset_Screen();
    dlgtest::Render(port.rec, Get_Progress_Window_Area(), Nearest_RGB_Color(233, 240, 245));
    EXPECT_EQ(Host_Save_PNG(dlgtest::Gallery_Path("progress_window").c_str()), 1);
}

TEST_F(ProgressTest, BarNumbersOutsideTheRangeAreIgnored)
{
    Open_Progress_Window(rec);
    // With two bars 0 and 1 are valid; 5 and 7 lie above the range, -1 and -2 below.
    Set_Progress_Max(5, 3);
    Set_Progress_Max(-1, 3);
    Set_Progress_Text(7, "nie");
    Step_Progress_Text(-2, "nie");
    EXPECT_EQ(port.rec.FindText("nie"), nullptr);
    EXPECT_EQ(port.rec.FindText("0 von 3"), nullptr);
}

TEST_F(ProgressTest, SwitchedOffOrRefreshDrawsNothing)
{
    Disable_Progress_Window();
    Open_Progress_Window(rec);
    Set_Progress_Max(0, 4);
    Step_Progress(0);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    EXPECT_TRUE(port.rec.areas.empty());
    EXPECT_TRUE(port.rec.items.empty());

    // Switched on again first, so that refresh mode alone can cause the second refusal.
    Enable_Progress_Window();
    Host_Set_Refresh_Mode(1);
    Open_Progress_Window(rec);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    EXPECT_EQ(Show_Wait_Box("Lastfall %d", 1), 0);
    EXPECT_EQ(Is_Wait_Box_Open(), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_FALSE(Busy_Animation_Running());
}

TEST(WaitBox, SecondShowOnlyReplacesTheTextLine)
{
    Host_Set_Message_Echo(0);
    EXPECT_EQ(Update_Wait_Box("zu früh"), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    ASSERT_EQ(Show_Wait_Box("Lastfall %d von %d", 1, 3), 1);
    EXPECT_EQ(Is_Wait_Box_Open(), 1);
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_EQ(m->kind, HOST_MSG_SHOW);
    EXPECT_NE(std::string(m->text).find("................... Bitte etwas Geduld ..................."),
              std::string::npos);
    // The message count stays at 1 because the update changes the open box instead of sending a
    // new message.
    EXPECT_EQ(Update_Wait_Box("Lastfall %d von %d", 2, 3), 1);
    EXPECT_EQ(Host_Message_Count(), 1);
    Close_Wait_Box();
    EXPECT_EQ(Is_Wait_Box_Open(), 0);
    EXPECT_FALSE(Busy_Animation_Running());

    Disable_Messages();
    EXPECT_EQ(Show_Wait_Box("still"), 0);
    EXPECT_EQ(Is_Wait_Box_Open(), 0);
}

} // namespace

} } // namespace dlgprog_test
