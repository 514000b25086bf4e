// Multi-page dialogs: the register, walking the pages with requests, page
// kinds, refused page changes and the records' initial values.
#include "itools/dlg/dlgpage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgfield.h"
#include "itools/dlg/dlgrun.h"
#include "itools/dlg/dlgtext.h"
#include "tests/itools/dlg/dlgrecport.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgpage_test { namespace {

namespace {

std::vector<int> g_built;
std::vector<std::pair<int, int>> g_changes;
int g_refuse_change = 0;

void fill_page(int area, int)
{
    int page = Get_Dialog_Page();
    g_built.push_back(page);
    Add_Text_Item(10, 20, ("Seite " + std::to_string(page)).c_str(), nullptr);
    (void)area;
}

int page_change(int old_page, int new_page)
{
    g_changes.emplace_back(old_page, new_page);
    return g_refuse_change;
}

struct PagesTest : ::testing::Test {
    dlgtest::PortGuard port;
    DialogFrame frame;
    DialogPage pages[4];
    std::vector<std::function<void()>> steps;
    size_t step = 0;

    void SetUp() override
    {
        Init_Prop_Sheets();
        g_built.clear();
        g_changes.clear();
        g_refuse_change = 0;
        Init_Dialog_Frame(&frame);
        Init_Dialog_Pages(4, pages);
        const char *names[] = {"Geometrie", "Material", "Lasten", "Ausgabe"};
        for (int i = 0; i < 4; ++i) {
            std::snprintf(pages[i].name, sizeof pages[i].name, "%s", names[i]);
            pages[i].fill = fill_page;
        }
        std::snprintf(frame.title, sizeof frame.title, "Eingabe");
        frame.content_height = 200;
        frame.content_width = 400;
        frame.page_change = page_change;
        port.rec.on_edit = [this](int) {
            if (step < steps.size())
                steps[step++]();
            return 0;
        };
    }
    // One click into the page area per step.
    int Run(int n)
    {
        for (size_t i = 0; i < steps.size(); ++i)
            Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
        return Run_Dialog_Pages(&frame, n, pages);
    }
};

TEST(DialogRecords, InitialValues)
{
    DialogFrame f;
    f.type = 5;
    f.code = 1;
    f.status = [](char *) {};
    f.title[0] = 'x';
    EXPECT_EQ(Init_Dialog_Frame(&f), &f);
    EXPECT_EQ(f.type, 0);
    EXPECT_EQ(f.code, 40);
    EXPECT_STREQ(f.title, "");
    EXPECT_EQ(f.content_height, 150);
    EXPECT_EQ(f.content_width, 200);
    EXPECT_EQ(f.left_margin, 8);
    EXPECT_EQ(f.status, nullptr);
    EXPECT_EQ(f.last_page, -1);
    EXPECT_EQ(f.preset_code, -1);

    DialogPage p[2];
    p[1].kind = 7;
    p[1].vslider = 1;
    Init_Dialog_Pages(2, p);
    EXPECT_EQ(p[1].kind, 1);
    EXPECT_EQ(p[1].vslider, 0);
    EXPECT_EQ(p[1].caption_colour[0], -9);
    EXPECT_EQ(p[1].caption_colour[1], -6);
    EXPECT_EQ(p[1].row_table_x, 30);
    EXPECT_EQ(p[1].row_table_y, 10);
    Init_Dialog_Pages(0, p);
    Init_Dialog_Pages(-1, nullptr);
    EXPECT_EQ(Run_Dialog_Pages(&f, 0, p), 0);
    EXPECT_EQ(Run_Simple_Dialog_Pages(100, 100, "x", 0, p, nullptr, ""), 0);
}

TEST_F(PagesTest, WalksForwardAndBackWithRequests)
{
    steps = {
        [] { Select_Dialog_Page(1); },
        [] { Select_Dialog_Page(2); },
        [] { Select_Dialog_Page(1); },
        [] { Select_Dialog_Page(0); },
        [] { Request_Dialog_Confirm(); },
    };
    EXPECT_EQ(Run(3), 1);
    EXPECT_EQ(g_built, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(g_changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 1}, {1, 0}}));
    EXPECT_EQ(frame.last_page, 0);
    // One area per page, a register between the title and the pages.
    EXPECT_EQ(port.rec.areas.size(), 3u);
}

TEST_F(PagesTest, RefusedChangeKeepsThePageAndLeaveEndsWithZero)
{
    g_refuse_change = 1;
    steps = {
        [] { Select_Dialog_Page(2); },
        [] { EXPECT_EQ(Get_Dialog_Page(), 0); Request_Dialog_Leave(); },
    };
    EXPECT_EQ(Run(3), 0);
    EXPECT_EQ(g_built, (std::vector<int>{0, 0}));
    EXPECT_EQ(frame.last_page, 0);
}

TEST_F(PagesTest, AbsentAndGreyedPagesAreNeverCurrent)
{
    pages[1].kind = DIALOG_PAGE_ABSENT;
    pages[2].kind = DIALOG_PAGE_GREYED;
    frame.last_page = 1; // names the absent page: the nearest one opens
    steps = {
        [] { EXPECT_EQ(Get_Dialog_Page_Kind(2), 0); Select_Dialog_Page(2); },
        [] { Set_Dialog_Page_Kind(2, 1); Select_Dialog_Page(2); },
        [] { Request_Dialog_Leave(); },
    };
    EXPECT_EQ(Run(4), 0);
    // The greyed page gives way at once; once made normal it is shown.
    ASSERT_GE(g_built.size(), 2u);
    EXPECT_EQ(g_built.front(), 0);
    EXPECT_EQ(g_built.back(), 2);
    EXPECT_EQ(std::count(g_built.begin(), g_built.end(), 1), 0);
    EXPECT_EQ(port.rec.areas.size(), 3u); // no area for the absent page
}

TEST_F(PagesTest, OnePageHasNoRegisterAndSitsLikeASimpleDialog)
{
    steps = {
        [] { EXPECT_EQ(Get_Dialog_Register(), -1); Request_Dialog_Leave(); },
    };
    EXPECT_EQ(Run(1), 0);
    // The same page through the one-page runner lands on the same place.
    step = 0;
    Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
    EXPECT_EQ(Run_Dialog(&frame, pages), 0);
    ASSERT_EQ(port.rec.areas.size(), 2u);
    const auto &a = port.rec.areas[0], &b = port.rec.areas[1];
    EXPECT_EQ(std::make_tuple(a.x1, a.y1, a.x2, a.y2), std::make_tuple(b.x1, b.y1, b.x2, b.y2));
    steps = {
        [] { EXPECT_GT(Get_Dialog_Register(), 0); Request_Dialog_Leave(); },
    };
    step = 0;
    EXPECT_EQ(Run(2), 0);
}

// A page with a text field and a check box bound to these.
char g_text[9];
int g_flag = 0;

void fill_edit_page(int, int)
{
    Add_Fixed_Text_Field_Item(10, 20, g_text, 8, &Get_Dialog_Kit_State()->always_enabled);
    Add_Check_Box_Item(10, 50, "mit Steife", &g_flag, &Get_Dialog_Kit_State()->always_enabled);
}

// A dialog without a cancel button (types 1 to 4, 6 and 8) has nothing to
// cancel: left (by "Weiter", Enter or Esc, the leave code) its edits stand,
// in the one-page runner as in the multi-page one with one page; a dialog
// with a cancel (types 0, 5 and 7) puts them back in both.
TEST_F(PagesTest, LeavingADialogWithoutCancelKeepsItsEditsInBothRunners)
{
    for (int type = 0; type <= 8; type++)
        for (const bool pages_runner : {false, true}) {
            SCOPED_TRACE(std::string(pages_runner ? "Run_Dialog_Pages" : "Run_Dialog") + ", type " +
                         std::to_string(type));
            std::snprintf(g_text, sizeof g_text, "Platte");
            g_flag = 0;
            pages[0].fill = fill_edit_page;
            frame.type = type;
            steps = {[] {
                std::snprintf(g_text, sizeof g_text, "Steg"); // typed into the field
                g_flag = 1;                                    // the box ticked
                Request_Dialog_Leave();
            }};
            step = 0;
            Host_Clear_Script();
            Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
            EXPECT_EQ(pages_runner ? Run_Dialog_Pages(&frame, 1, pages) : Run_Dialog(&frame, pages), 0);
            EXPECT_EQ(step, 1u) << "the page was edited";
            const bool keeps = type != 0 && type != 5 && type != 7;
            EXPECT_STREQ(g_text, keeps ? "Steg" : "Platte");
            EXPECT_EQ(g_flag, keeps ? 1 : 0);
        }
}

TEST_F(PagesTest, SimpleRunnerWalksItsPages)
{
    steps = {
        [] { Select_Dialog_Page(1); },
        [] { Request_Dialog_Confirm(); },
    };
    for (size_t i = 0; i < steps.size(); ++i)
        Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
    EXPECT_EQ(Run_Simple_Dialog_Pages(200, 400, "Einstellungen", 2, pages, nullptr, "hilfe"), 1);
    EXPECT_EQ(g_built, (std::vector<int>{0, 1}));
}

} // namespace

} } // namespace dlgpage_test
