// A session in a real window driven in steps: each step runs when the sheet
// waits, the person's actions of the step before are over and the window
// holds nothing unread. A step may hand actions to the person, who sends
// them from a thread of its own while the program runs.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "nad/nadset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/hangwatch.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/wintest.h"

namespace winsteps {

inline std::vector<std::function<void()>> steps;
inline size_t next = 0;
inline wintest::Person *person = nullptr;

inline void drive(void)
{
    if ((person && !person->Done()) || next >= steps.size())
        return;
    SDL_PumpEvents();
    const int unread = Host_Script_Pending() + wintest::Unread_Window_Events();
    if (unread == 0)
        steps[next++]();
}

inline void click(int x, int y) { wintest::Push_Click(x, y); }
inline void move(int x, int y) { wintest::Push_Move(x, y); }
inline void text(const char *t) { wintest::Push_Text(t); }
inline void key(int k)
{
    if (k == 1) // Ctrl+A
        wintest::Push_Key(SDLK_a, KMOD_LCTRL);
    else
        wintest::Push_Key(k == HOST_KEY_ENTER ? SDLK_RETURN : SDLK_ESCAPE);
}
inline int pending(void)
{
    SDL_PumpEvents();
    return Host_Script_Pending() + wintest::Unread_Window_Events();
}

inline void toolbar_click(int action)
{
    int x = 0, y = 0;
    typsession::Toolbar_Button_Centre(action, &x, &y);
    move(x, y);
    click(x, y);
}

// The end dialog: "beenden ohne zu speichern" and OK, or its cancel.
inline void end_without_saving()
{
    toolbar_click(TYPSHEET_END);
    const int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 77;
    click(x1 + 10 + 40 - 15, y1 + 40 + 56 - 4);
    const int x2 = NPIXEL_X / 2 - 130 + 259, y2 = NPIXEL_Y / 2 - 77 + 154;
    click(x2 - 50 + 5, y2 - 28 + 5);
}
inline void end_saving()
{
    toolbar_click(TYPSHEET_END);
    const int x2 = NPIXEL_X / 2 - 130 + 259, y2 = NPIXEL_Y / 2 - 77 + 154;
    click(x2 - 50 + 5, y2 - 28 + 5);
}

// A user set "Werk Nord" (the German values) in force, a project of the
// session using it and that project's print list as its batch refresh writes
// it; the window opened again for the session. Returns the print list.
inline std::string Project_Using_Werk_Nord(typsession::Session &s)
{
    std::filesystem::create_directories(s.temp.File("NADS"));
    std::string set = testutil::File_Text(std::string(STAHL_BINARY_DIR) + "/data/NAD/Deutschland.NAD");
    set.replace(set.find("Deutschland"), 11, "Werk Nord");
    typsession::Write_Folder_File(s.temp, "NADS/1.NAD", set);
    EXPECT_EQ(Set_NAD_By_Name("Werk Nord"), 0);
    s.Write_Input({{"LK 1", 40.0}});
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &s.err), 1) << s.err;
    const std::string list = s.File("B001_01.OLI");
    Reset_All_State();
    Host_Set_Message_Echo(0);
    EXPECT_EQ(wintest::Open_Test_Window(), "");
    return list;
}

// A session of the program in the window with steps.
struct Session : typsession::Session {
    testutil::EnvGuard no_headless{"STAHL_EC3_HEADLESS", nullptr};
    wintest::Person p;

    void SetUp() override
    {
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
        steps.clear();
        next = 0;
        person = &p;
        testutil::Set_Hang_Report([this] {
            return "step " + std::to_string(next) + " of " + std::to_string(steps.size()) +
                   " taken; the person's actions: " + std::to_string(p.Taken()) + " of " +
                   std::to_string(p.actions.size()) + " taken; the window's wait ran out: " +
                   (Host_Window_Wait_Expired() ? "yes" : "no");
        });
        typsession::User() = {click, move, text, key, pending};
    }
    void TearDown() override
    {
        if (p.thread.joinable())
            p.thread.join();
        testutil::Set_Hang_Report(nullptr);
        person = nullptr;
        typsession::User() = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
        Set_CallSometimesFunc_to_PS(nullptr);
    }
    // The person's actions of a step, sent from its thread.
    void Act(std::vector<std::pair<int, std::function<void()>>> actions)
    {
        if (p.thread.joinable())
            p.thread.join();
        p.actions = std::move(actions);
        p.Start();
    }
    // Runs the program with the steps; its exit code.
    int Run_Steps()
    {
        Set_CallSometimesFunc_to_PS(drive);
        const int rc = Run_Interactive();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(next, steps.size()) << "every step was taken";
        EXPECT_FALSE(Host_Window_Wait_Expired()) << "nothing waited for an event that was lost";
        return rc;
    }
};

// The window as it is shown, for a reviewer: build/gallery/<name>.
inline void gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

// The input file of a sample entry (scripts/sample/entries/<name>).
inline std::string sample_entry(const char *name)
{
    return testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + name);
}

} // namespace winsteps
