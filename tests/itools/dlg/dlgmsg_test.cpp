// Message window: the mode-4 lines with their codes and mark-up, the
// window's size, its check boxes, and the tools library's message mode 4.
#include "itools/dlg/dlgmsg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgpage.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgtext.h"
#include "itools/ubro/ubromsg.h"
#include "tests/itools/dlg/dlgrecport.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgmsg_test { namespace {

namespace {

// Every test starts with slot 0 open and titled. The slot number is asserted because the tests go
// on to address it as 0.
struct MessageWindowTest : ::testing::Test {
    dlgtest::PortGuard port;
    void SetUp() override
    {
        Init_Prop_Sheets();
        Host_Set_Message_Echo(0);
        ASSERT_EQ(Open_Message_Slot(), 0);
        Set_Message_Slot_Title(0, "Hinweise zur Berechnung");
    }
    // The user clicks into the window's page; the test acts there.
    void ClickThen(std::function<int(int)> act)
    {
        // The hook and the click must be in place before the window is shown, because the call
        // that shows it comes back only after the window has been left.
        port.rec.on_edit = std::move(act);
        Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
    }
    // Valid only once a window has been shown: back() on an empty list is undefined.
    const dlgtest::Area &LastArea() const { return port.rec.areas.back(); }
};

// Lines are collected in the slot first and then shown together. Showing them also leaves the
// message mode at MSG_MODE_WINDOW, which is checked further down.
TEST_F(MessageWindowTest, ModeFourShowsTheSlotWithCodesAndMarkup)
{
    Set_Message_Mode(MSG_MODE_COLLECT);
    Output_Message("^b^2Fett");
    Output_Message("zweite");
    // The literal is split because a hex escape swallows every hex digit after it: written in one
    // piece, the C and the 12 would become part of the code.
    Output_Message("eine \xCE" "C12 rot\xCE" "xe Zeile");
    ClickThen([](int) {
        Request_Dialog_Leave();
        return 0;
    });
    EXPECT_EQ(Show_Current_Message_Slot(MSG_MODE_WINDOW), 0);
    EXPECT_EQ(port.rec.edits, 1);

    const dlgtest::Item *bold = port.rec.FindText("Fett");
    ASSERT_NE(bold, nullptr);
    // Bold is the extra 0x10000 on top of the plain font 0x1000 that the second line shows.
    EXPECT_EQ(bold->font, 0x11000);
    EXPECT_EQ(bold->x1, 15);
    EXPECT_EQ(bold->y1, 20);
    const dlgtest::Item *second = port.rec.FindText("zweite");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->y1, 28); // half line step after ^2
    EXPECT_EQ(second->font, 0x1000);
    const dlgtest::Item *red = port.rec.FindText("rot");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, 12);
    // The first line starts at 20, the half step adds 8 to make 28, and a full step of 16 leads to
    // 44.
    EXPECT_EQ(red->y1, 44);
    const dlgtest::Item *rest = port.rec.FindText("e Zeile"); // the x behind the run is skipped
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->colour, BLACK_CI);
    EXPECT_GT(rest->x1, red->x1);
    EXPECT_EQ(port.rec.FindText("xe Zeile"), nullptr);

    // Three lines without a check box: 16 * 3 + 50 pixels of content.
    EXPECT_EQ(LastArea().y2 - LastArea().y1 + 1, 98);
    EXPECT_EQ(LastArea().vslider, 1);
    EXPECT_EQ(LastArea().hslider, 0);
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_WINDOW);

    Host_Reset_Screen();
    dlgtest::Render(port.rec, (int)port.rec.areas.size() - 1, Nearest_RGB_Color(255, 245, 220));
    EXPECT_EQ(Host_Save_PNG(dlgtest::Gallery_Path("message_window").c_str()), 1);
}

TEST_F(MessageWindowTest, HintBoxGrowsTheWindowAndReportsTheTick)
{
    for (const char *line : {"eins", "zwei", "drei"})
        Collect_Message("%s", line);
    // Ticks the box by writing to the variable bound to it. The item is picked by its text, so
    // check boxes of other windows in the recording are left alone.
    ClickThen([this](int) {
        for (const auto &i : port.rec.items)
            if (i.kind == 'g' && i.text == "Diesen Hinweis nicht nochmal anzeigen")
                *static_cast<int *>(i.ptr) = 1;
        Request_Dialog_Leave();
        return 0;
    });
    // Here 0 means that the hint is not to be shown again; a box left empty returns 1.
    EXPECT_EQ(Show_Message_Slot_Hint(), 0);
    // The check box adds 20 pixels to the 98 that three lines take without one.
    EXPECT_EQ(LastArea().y2 - LastArea().y1 + 1, 118);
    const dlgtest::Item *box = nullptr;
    for (const auto &i : port.rec.items)
        if (i.kind == 'g')
            box = &i;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->y1, 20 + 3 * 16 + 25);

    // Not ticked: 1; and the caller's own check box.
    ClickThen([](int) {
        Request_Dialog_Leave();
        return 0;
    });
    EXPECT_EQ(Show_Message_Slot_Hint(), 1);
    ClickThen([this](int) {
        for (const auto &i : port.rec.items)
            if (i.kind == 'g' && i.text == "Werte übernehmen")
                *static_cast<int *>(i.ptr) = 1;
        Request_Dialog_Leave();
        return 0;
    });
    // The other way round from the hint: a ticked box returns 1.
    EXPECT_EQ(Ask_Message_Slot_Check("Werte übernehmen"), 1);
}

// The width stops at 800 and a horizontal slider takes over. The height for one line is 16 + 50 =
// 66.
TEST_F(MessageWindowTest, WideLinesAreCappedWithASlider)
{
    Collect_Message("%s", std::string(300, 'W').c_str());
    int height = 0, width = 0;
    Get_Message_Window_Size(0, &height, &width);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 66);
    ClickThen([](int) {
        Request_Dialog_Leave();
        return 0;
    });
    Show_Current_Message_Slot(MSG_MODE_WINDOW);
    EXPECT_EQ(LastArea().hslider, 1);
    // Closing and opening again empties the slot, and an empty one still has a width of 40.
    Close_Message_Slot(0);
    Open_Message_Slot();
    Get_Message_Window_Size(0, &height, &width);
    EXPECT_EQ(width, 40);
}

// With no window the results are those of a box left empty: the hint returns 1, so it stays
// wanted, and the question returns 0.
TEST_F(MessageWindowTest, ClosedSlotOrOutputOffShowsNothing)
{
    Close_Message_Slot(0);
    EXPECT_EQ(Show_Message_Slot_Hint(), 1);
    EXPECT_EQ(Ask_Message_Slot_Check("x"), 0);
    Open_Message_Slot();
    Disable_Messages();
    EXPECT_EQ(Show_Message_Slot_Hint(), 1);
    EXPECT_EQ(Ask_Message_Slot_Check("x"), 0);
    EXPECT_TRUE(port.rec.areas.empty());
}

// No window opens and no click is scripted. The collected text goes to standard output without its
// ^b, and the result is 1, as for a box not ticked.
TEST_F(MessageWindowTest, RefreshRunPrintsTheSlotInstead)
{
    Collect_Message("^bWARNUNG: Blech!");
    Host_Set_Refresh_Mode(1);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Show_Message_Slot_Hint(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "WARNUNG: Blech!\n");
    EXPECT_TRUE(port.rec.areas.empty());
}

TEST_F(MessageWindowTest, LineOutsideAnOpenWindowGoesToTheConsole)
{
    // The mode alone opens nothing: a line put out while no window is being shown is printed, with
    // its mark-up removed.
    Set_Message_Mode(MSG_MODE_WINDOW);
    ::testing::internal::CaptureStdout();
    Output_Message("^bkein Fenster");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "kein Fenster\n");
}

TEST_F(MessageWindowTest, MarkupNeverReadsPastTheText)
{
    // The text is drawn into the current area, so one has to be begun although no window is open.
    int area = Dlg_Add_View_Area(0, 0, 300, 200, 0, 0);
    Begin_Dialog_Area(area);
    // The pieces are listed in drawing order. The byte after a closing one is skipped, which is
    // the risk in the first case: there the next byte is already the terminator.
    struct Case {
        const char *text;
        std::vector<std::string> drawn;
    } cases[] = {
        {"ab\xCE" "Bfett\xCE", {"ab", "fett"}},      // closing byte is the last one
        {"ab\xCE" "Bfett", {"ab", "fett"}},          // no closing byte
        {"\xCE", {}},                                // a lone opening byte
        {"\xCE" "C7\xCE" "x", {}},                   // colour without a text
        {"\xCE" "Qegal\xCE" "xrest", {"rest"}},      // an unknown code draws nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        port.rec.items.clear();
        // An exact heap copy: a read past its end is caught.
        size_t n = std::strlen(c.text) + 1;
        // Exactly the text and its terminator, two bytes for the lone opening byte, so there is no
        // slack behind it to hide a read too far.
        std::unique_ptr<char[]> copy(new char[n]);
        std::memcpy(copy.get(), c.text, n);
        Draw_Message_Window_Text(15, 20, copy.get());
        std::vector<std::string> drawn;
        for (const auto *t : port.rec.Texts())
            drawn.push_back(t->text);
        // Compares the whole list, so a piece too many fails just as a missing one does.
        EXPECT_EQ(drawn, c.drawn);
    }
}

} // namespace

} } // namespace dlgmsg_test
