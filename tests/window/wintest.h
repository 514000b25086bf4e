// Helpers of the window tests: opening the window for a test and sending
// mouse, key and text events through SDL's event queue to where the window
// shows a screen pixel.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"
#include "tests/testutil.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace wintest {

// Opens the screen in a window and waits until the events of the opening
// (exposure, focus, the size the display gives the window) are gone.
// Returns an empty text when the window is open, else why the test cannot
// run (the caller skips with it); a failing graphics start is a failure.
inline std::string Open_Test_Window()
{
    const char *display = getenv("DISPLAY");
    if (!display || !*display)
        return "no display (DISPLAY is not set): run under scripts/xdisplay.sh (Debian package xvfb) to test the window";
    Host_Window_Enable(1);
    // A lost event ends the wait instead of hanging the test.
    Host_Window_Set_Wait_Limit(5000);
    EXPECT_EQ(Init_Grafik_Mode(), 1);
    if (!Host_Window_Is_Open())
        return std::string("no window could be opened: ") + Host_Window_Headless_Reason();
    for (int i = 0; i < 50 && Host_Window_Pump(100) > 0; i++) {
    }
    Host_Clear_Script();
    return std::string();
}

inline void Push_Event(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// A button going down or up at screen pixel (x, y).
inline void Push_Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    ASSERT_TRUE(Host_Window_From_Screen(x, y, &x, &y));
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push_Event(e);
}

inline void Push_Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    Push_Button(SDL_MOUSEBUTTONDOWN, x, y, button);
    Push_Button(SDL_MOUSEBUTTONUP, x, y, button);
}

inline void Push_Move(int x, int y)
{
    ASSERT_TRUE(Host_Window_From_Screen(x, y, &x, &y));
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push_Event(e);
}

// The events in the window's queue that the program will read as an event
// of its own. A key's release gives none (it only says that the shift keys
// are let go): a step that waited for it would wait for the program, while
// the program waits on, never woken, for the person's next event.
inline int Unread_Window_Events(void)
{
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN) +
           SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYUP + 1, SDL_LASTEVENT);
}

// A key pressed with the shift keys mod and let go with them, as a person
// types it: the release says that no shift key is held any more.
inline void Push_Key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push_Event(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.mod = KMOD_NONE;
    Push_Event(e);
}

// Typed text in UTF-8, as the window's text input reports it.
inline void Push_Text(const char *utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    Push_Event(e);
}

// A person at the window: actions given one after another, each after the
// pause before it, from a thread of its own while the program runs (SDL's
// event queue takes events from any thread), so that the program meets them
// wherever it is waiting, as a person's keys and clicks meet it.
struct Person {
    std::vector<std::pair<int, std::function<void()>>> actions; // pause in ms, action
    std::thread thread;

    void Then(int pause_ms, std::function<void()> action) { actions.emplace_back(pause_ms, std::move(action)); }
    void Start()
    {
        done = 0;
        taken = 0;
        thread = std::thread([this] {
            for (size_t i = 0; i < actions.size(); i++) {
                std::this_thread::sleep_for(std::chrono::milliseconds(actions[i].first));
                // The action's events and the end of the last action are one
                // step for Done: the program can take the last event the
                // moment it is sent, before this thread runs on.
                std::lock_guard<std::mutex> acting(lock);
                actions[i].second();
                taken = (int)i + 1;
                if (i + 1 == actions.size())
                    done = 1;
            }
            if (actions.empty()) {
                std::lock_guard<std::mutex> acting(lock);
                done = 1;
            }
        });
    }
    // 1 when every action was taken, also when the program has already seen
    // the events of the last one (it waits for an action being taken).
    int Done()
    {
        std::lock_guard<std::mutex> acting(lock);
        return done;
    }
    ~Person()
    {
        if (thread.joinable())
            thread.join();
    }

    // How many actions were taken so far (read without waiting for the one
    // being taken: for the report of a test that hangs).
    int Taken() const { return taken.load(); }

  private:
    std::mutex lock;
    int done = 1; // nothing to do before Start
    std::atomic<int> taken{0};
};

// The window's close button (or the window manager's close).
inline void Push_Close()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    Push_Event(e);
}

// Where the real pointer is, in the window's pixels.
inline void Pointer_On_Screen(int *x, int *y)
{
    SDL_PumpEvents();
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    int ox = 0, oy = 0;
    Host_Window_From_Screen(0, 0, &ox, &oy);
    *x = wx - ox;
    *y = wy - oy;
}

// A command line of the test's own (the outside tools below); its exit code,
// 124 when it did not end within 30 s (a tool waiting for the display).
inline int Run_Tool(const std::string &command) { return testutil::Run_Limited(command + " >/dev/null 2>&1", 30); }

// A window manager (openbox, Debian's package, which scripts/setup.sh
// installs) on the display while the object lives: started before the window
// opens, so that it frames and manages it as a desktop does, and ended (its
// own process, by its id) at the end. why is empty when it runs, else the
// reason the test cannot run. The pointer and keys of a person, which go
// through the display to whichever window the manager gives them, come from
// xdotool (installed with it). A panel of that many pixels at the display's
// bottom (a desktop's task bar: openbox's bottom margin, its own settings
// otherwise) makes the room a window is maximised in that much lower.
int Clear_Work_Area();
int Work_Area_Height();
int Manager_Running();
int Manager_Maps_Windows();

struct WindowManager {
    pid_t pid = -1;
    std::string why;
    testutil::TempDir config{"openbox"};

    explicit WindowManager(int panel = 0)
    {
        const char *display = getenv("DISPLAY");
        if (!display || !*display) {
            why = "no display (DISPLAY is not set): run under scripts/xdisplay.sh to test the window";
            return;
        }
        if (Run_Tool("command -v openbox") != 0 || Run_Tool("command -v xdotool") != 0) {
            why = "openbox or xdotool is missing (scripts/setup.sh installs both)";
            return;
        }
        // A manager already there (a desktop) is left alone and used.
        if (Manager_Running()) {
            if (panel > 0)
                why = "a window manager already runs on the display: no panel can be set for it";
            return;
        }
        std::string rc;
        if (panel > 0 && (rc = Config_With_Panel(panel)).empty()) {
            why = "openbox's settings (/etc/xdg/openbox/rc.xml) could not be read for a panel";
            return;
        }
        char arg0[] = "openbox", arg1[] = "--sm-disable", arg2[] = "--config-file";
        char *argv[] = {arg0, arg1, rc.empty() ? nullptr : arg2, rc.empty() ? nullptr : rc.data(), nullptr};
        if (posix_spawnp(&pid, "openbox", nullptr, nullptr, argv, environ) != 0) {
            pid = -1;
            why = "openbox could not be started";
            return;
        }
        // Running once it names its check window and the desktops of the
        // screen (within 30 s: a loaded machine starts it slowly) and maps
        // a window. One that
        // ended at once (it found no display) is started again, twice at most.
        int starts = 1;
        for (int i = 0; i < 600 && !(Manager_Running() && Run_Tool("xdotool get_num_desktops") == 0); i++) {
            int status = 0;
            if (starts < 3 && waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                if (posix_spawnp(&pid, "openbox", nullptr, nullptr, argv, environ) != 0) {
                    pid = -1;
                    why = "openbox could not be started";
                    return;
                }
                starts++;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!Manager_Running() || Run_Tool("xdotool get_num_desktops") != 0)
            why = "openbox did not start on the display";
        // Named, it may still be starting: it is trusted once it shows a
        // window mapped on the display, as it will show the program's.
        else if (!Manager_Maps_Windows())
            why = "openbox did not show a window mapped on the display within 30 s";
    }
    // Openbox's own settings with a bottom margin of panel pixels, written
    // into the config folder; its path, empty when they could not be read.
    std::string Config_With_Panel(int panel)
    {
        std::string rc = testutil::File_Text("/etc/xdg/openbox/rc.xml");
        const size_t from = rc.find("<margins>"), to = rc.find("</margins>");
        if (config.path.empty() || from == std::string::npos || to == std::string::npos || to < from)
            return std::string();
        rc.replace(from, to - from,
                   "<margins><top>0</top><bottom>" + std::to_string(panel) + "</bottom><left>0</left><right>0</right>");
        const std::string path = config.File("rc.xml");
        FILE *f = fopen(path.c_str(), "w");
        if (!f)
            return std::string();
        const bool written = fwrite(rc.data(), 1, rc.size(), f) == rc.size();
        return fclose(f) == 0 && written ? path : std::string();
    }
    // Asked to end (TERM), and killed when it has not ended within 20 s. The
    // work area it announced stays on the root window after it: cleared, so
    // that the next test's window is not sized to this one's panel.
    ~WindowManager()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        int status = 0;
        int i = 0;
        for (; i < 400 && waitpid(pid, &status, WNOHANG) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (i == 400) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        Clear_Work_Area();
    }
};

// A test fixture Base under a window manager (with a panel of Panel pixels
// at the display's bottom): skipped, saying why, when none can run.
template <class Base, int Panel = 0>
struct With_Window_Manager : Base {
    WindowManager wm{Panel};

    void SetUp() override
    {
        if (!wm.why.empty())
            GTEST_SKIP() << wm.why;
        Base::SetUp();
    }
};

// The screen pixel (x, y) on the display (root window pixels): where the
// window shows it. 0 when the window does not show it.
inline int Display_Point(int x, int y, int *rx, int *ry)
{
    int wx = 0, wy = 0, fx = 0, fy = 0, fw = 0, fh = 0;
    if (!Host_Window_From_Screen(x, y, &wx, &wy) || !Host_Window_Frame(&fx, &fy, &fw, &fh))
        return 0;
    *rx = fx + wx;
    *ry = fy + wy;
    return 1;
}

// The person's pointer moved onto screen pixel (x, y) through the display
// and clicked there (xdotool): the window manager sees it as it sees a
// person's click. Call it from the window's thread (a step), or from the
// person's with the point already on the display (Display_Point).
inline void X_Click_At(int rx, int ry)
{
    EXPECT_EQ(Run_Tool("xdotool mousemove --sync " + std::to_string(rx) + " " + std::to_string(ry) + " click 1"), 0);
}
// Keys through the display (xdotool's names: "Return", "ctrl+a").
inline void X_Keys(const std::string &keys) { EXPECT_EQ(Run_Tool("xdotool key --delay 30 " + keys), 0); }
inline void X_Type(const std::string &text) { EXPECT_EQ(Run_Tool("xdotool type --delay 30 '" + text + "'"), 0); }

} // namespace wintest
