// A view area shown in the window: clicks and keys sent through SDL's event
// queue toggle a check box and fill a number field, and the window shows the
// area as drawn. Skips without a display, like the window's own tests.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "tests/window/wintest.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vawindow_test { namespace {

namespace {

struct ViewAreaWindow : ::testing::Test {
    void SetUp() override
    {
        const char *headless = getenv("STAHL_EC3_HEADLESS");
        if (headless && *headless)
            GTEST_SKIP() << "STAHL_EC3_HEADLESS is set";
        Host_Set_Message_Echo(0);
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
    }

    static void send(Uint32 type, int x, int y) { wintest::Push_Button(type, x, y); }
    static void click(int x, int y) { wintest::Push_Click(x, y); }
    static void key(SDL_Keycode k) { wintest::Push_Key(k); }
    static void text(const char *utf8) { wintest::Push_Text(utf8); }
};

TEST_F(ViewAreaWindow, ToggleAndNumberFieldThroughTheWindow)
{
    Init_Prop_Sheets();
    ASSERT_EQ(Define_Prop_Sheet(20, 20, 700, 500, 1, 0, "Seite", 1, 1), 0);
    Add_Escape_Area_to_PS(40, 60, 440, 360, 1, 100);
    int a = Add_View_Area_to_PS(40, 60, 440, 360, 0, 1);
    ASSERT_GE(a, 0);
    int on = 0;
    double value = 1.0;
    Add_Toggle_to_View_Area(a, 50, 30, "Schrauben", 0x1000, BLACK_CI, &on, nullptr);
    Add_Float_to_View_Area(a, 50, 80, &value, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Activate_Prop_Sheet();
    Update_View_Area(a);
    // The check box at screen (40 + 50 - 20, 60 + 30 - 10), 13 pixels square.
    click(40 + 50 - 14, 60 + 30 - 4);
    ASSERT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(on, 1);
    Host_Window_Present();
    std::vector<unsigned char> shown((size_t)NPIXEL_X * NPIXEL_Y * 3);
    ASSERT_EQ(Host_Window_Read_Pixels(shown.data(), NPIXEL_X, NPIXEL_Y), 1) << SDL_GetError();
    // The tick's pixel (row 3, column 9 of the mark) is black in the window.
    const unsigned char *p = &shown[((size_t)(60 + 30 - 10 + 3) * NPIXEL_X + (40 + 50 - 20 + 9)) * 3];
    EXPECT_EQ(p[0] + p[1] + p[2], 0);
    click(40 + 55, 60 + 80 - 4);
    wintest::Push_Key(SDLK_a, KMOD_LCTRL); // the whole value selected: typing replaces it
    text("42,5");
    key(SDLK_RETURN);
    ASSERT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(value, 42.5);
    Exit_Prop_Sheets();
}

} // namespace

} } // namespace vawindow_test
