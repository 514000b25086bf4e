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
#include "host/hostpx.h"
#include "host/hostwin.h"

namespace wintest {

// Opens the screen in a window and waits until the events of the opening
// (exposure, focus, the size the display gives the window) are gone.
// Returns an empty text when the window is open, else why the test cannot
// run (the caller skips with it); a failing graphics start is a failure.
inline std::string Open_Test_Window()
{
    const char *display = getenv("DISPLAY");
    if (!display || !*display)
        return "no display (DISPLAY is not set): run under xvfb-run (Debian package xvfb) to test the window";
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

inline void Push_Key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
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
        thread = std::thread([this] {
            for (size_t i = 0; i < actions.size(); i++) {
                std::this_thread::sleep_for(std::chrono::milliseconds(actions[i].first));
                // The action's events and the end of the last action are one
                // step for Done: the program can take the last event the
                // moment it is sent, before this thread runs on.
                std::lock_guard<std::mutex> acting(lock);
                actions[i].second();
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

  private:
    std::mutex lock;
    int done = 1; // nothing to do before Start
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

} // namespace wintest
