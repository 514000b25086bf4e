// A session of the program in a real window: the user's clicks go through
// SDL's event queue into the sheet, the toolbar and the dialogs, exactly as
// a person's would. Needs a display (ctest runs this program under xvfb-run);
// without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostpx.h"
#include "host/hostwin.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/wintest.h"

namespace {

struct WindowSession : typsession::Session {
    testutil::EnvGuard no_headless{"STAHL_EC3_HEADLESS", nullptr};

    void SetUp() override
    {
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
    }

    // Events at screen pixels, sent where the window shows them.
    static void push_move(int x, int y) { wintest::Push_Move(x, y); }
    static void push_click(int x, int y) { wintest::Push_Click(x, y); }
    static void toolbar_click(int action)
    {
        int x = 0, y = 0;
        typsession::Toolbar_Button_Centre(action, &x, &y);
        push_move(x, y);
        push_click(x, y);
    }
    static void push_text(const char *text) { wintest::Push_Text(text); }
    static void push_key(int key) { wintest::Push_Key(key == HOST_KEY_ENTER ? SDLK_RETURN : SDLK_ESCAPE); }
    // Events not yet taken: in the host's queue and still in the window's.
    static int pending(void)
    {
        SDL_PumpEvents();
        return Host_Script_Pending() + SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        typsession::User() = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
        Set_CallSometimesFunc_to_PS(nullptr);
    }

    // The end dialog's OK, with the choice it starts with: save and end.
    static void end_dialog_ok()
    {
        const int x2 = NPIXEL_X / 2 - 130 + 259, y2 = NPIXEL_Y / 2 - 77 + 154;
        push_click(x2 - 50 + 5, y2 - 28 + 5);
    }
};

// Online on, a preview and "speichern und beenden", all through the window.
TEST_F(WindowSession, OnlinePreviewAndSaveThroughTheWindow)
{
    const std::string input = Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}, {"LK 3", 120.0}});
    toolbar_click(TYPSHEET_ONLINE);
    toolbar_click(TYPSHEET_PREVIEW);
    toolbar_click(TYPSHEET_END);
    end_dialog_ok();
    typsession::Refuse_Close(); // a lost event ends the run, not the test program
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every click arrived";
    TypverbRecord *rec = Get_Typverb_Record();
    EXPECT_EQ(rec->online, 1);
    EXPECT_EQ(rec->governing_index, 3) << Get_Typverb_Calc_Error(); // counted from 1
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    EXPECT_TRUE(std::filesystem::exists(project.File("B001_01.pdf")));
    EXPECT_EQ(File("B001_01.INP"), Record_Text());
    EXPECT_NE(File("B001_01.INP"), input) << "saved with the online flag on";
    EXPECT_GT(Host_Window_Present_Count(), 0);
}

// The whole session of an engineer, every click and key through the
// window: the selection, the loads, online, a preview and saving.
TEST_F(WindowSession, WholeSessionThroughTheWindow)
{
    typsession::User() = {push_click, push_move, push_text, push_key, pending};
    typsession::Add_Full_Session_Steps();
    EXPECT_EQ(typsession::Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
    typsession::Check_Full_Session(*this);
}

} // namespace
