// The sheet in a real window as a person meets it: clicks after keys, the
// boxes' default buttons, the desktop clipboard, the window on the screen and
// what the fields show. Needs a display (ctest runs this program under
// xvfb-run); without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostwin.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

namespace sheet_window_test { namespace {

using winsteps::Session;

void print_options_cancel()
{
    const int dx1 = NPIXEL_X / 2 - 185, dy2 = NPIXEL_Y / 2 + 292;
    winsteps::click(dx1 + 14 + 5, dy2 - 29 + 5);
}

void end_dialog_cancel()
{
    const int x1 = NPIXEL_X / 2 - 130, y2 = NPIXEL_Y / 2 - 77 + 154;
    winsteps::click(x1 + 30 + 5, y2 - 28 + 5);
}

// A key as a keyboard gives it: down, the text of a letter, up.
void press_key(SDL_Keycode key)
{
    wintest::Push_Key(key);
    if (key >= SDLK_a && key <= SDLK_z) {
        const char t[2] = {(char)key, 0};
        wintest::Push_Text(t);
    }
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = key;
    wintest::Push_Event(e);
}

// One click after a closed dialog and a key pressed with no field open.
struct ClickAfterKey {
    const char *what;
    int dialog;       // the toolbar action whose dialog is opened and cancelled
    SDL_Keycode key;  // pressed with the pointer on the page
    int page;         // the page it starts on (1 or 4)
    int target;       // a page: the register's tab, else a toolbar action
};

// Every click counts: the first click after a dialog was closed and a key
// was pressed with no field open (the pointer resting where the dialog's
// button was, over the page) does what it is on.
TEST_F(Session, TheFirstClickAfterAKeyCounts)
{
    const std::vector<ClickAfterKey> cases = {
        {"print options, Esc, the load tab", TYPSHEET_PRINT_OPTIONS, SDLK_ESCAPE, 1, TYPSHEET_PAGE_LOADS},
        {"end dialog, Enter, online", TYPSHEET_END, SDLK_RETURN, 1, TYPSHEET_ONLINE},
        {"end dialog, Tab, the load tab", TYPSHEET_END, SDLK_TAB, 1, TYPSHEET_PAGE_LOADS},
        {"print options, a letter, online", TYPSHEET_PRINT_OPTIONS, SDLK_x, 1, TYPSHEET_ONLINE},
        {"load page: print options, Esc, the Typ tab", TYPSHEET_PRINT_OPTIONS, SDLK_ESCAPE, 4, TYPSHEET_PAGE_TYPVERB},
        {"load page: end dialog, Enter, the Typ tab", TYPSHEET_END, SDLK_RETURN, 4, TYPSHEET_PAGE_TYPVERB},
        {"load page: end dialog, Tab, online", TYPSHEET_END, SDLK_TAB, 4, TYPSHEET_ONLINE},
        {"load page: print options, a letter, online", TYPSHEET_PRINT_OPTIONS, SDLK_x, 4, TYPSHEET_ONLINE},
    };
    Write_Input({{"LK 1", 40.0}});
    for (size_t i = 0; i <= cases.size(); i++) {
        winsteps::steps.push_back([&cases, i] {
            TypverbRecord *rec = Get_Typverb_Record();
            if (i > 0) {
                const ClickAfterKey &c = cases[i - 1];
                if (c.target >= TYPSHEET_PAGE_TYPVERB)
                    EXPECT_EQ(Get_Typverb_Sheet_Page(), c.target - TYPSHEET_PAGE_TYPVERB + 1)
                        << c.what << ": the one click changed the page";
                else
                    EXPECT_EQ(rec->online, 1) << c.what << ": the one click switched online on";
            }
            if (i == cases.size()) {
                winsteps::end_without_saving();
                return;
            }
            // Back to the start (its page, online off), then the dialog.
            if (rec->online)
                winsteps::toolbar_click(TYPSHEET_ONLINE);
            typsession::Register_Click(cases[i].page == 4 ? TYPSHEET_PAGE_LOADS : TYPSHEET_PAGE_TYPVERB);
            winsteps::toolbar_click(cases[i].dialog);
        });
        if (i == cases.size())
            break;
        winsteps::steps.push_back([this, c = cases[i]] {
            Act({{0, [c] { c.dialog == TYPSHEET_END ? end_dialog_cancel() : print_options_cancel(); }},
                 {300, [c] { press_key(c.key); }},
                 {400, [c] {
                      int x = c.target == TYPSHEET_PAGE_LOADS ? 110 : 40, y = 30;
                      if (c.target < TYPSHEET_PAGE_TYPVERB)
                          typsession::Toolbar_Button_Centre(c.target, &x, &y);
                      winsteps::move(x, y);
                  }},
                 {400, [c] {
                      int x = c.target == TYPSHEET_PAGE_LOADS ? 110 : 40, y = 30;
                      if (c.target < TYPSHEET_PAGE_TYPVERB)
                          typsession::Toolbar_Button_Centre(c.target, &x, &y);
                      winsteps::click(x, y);
                  }}});
        });
    }
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

} } // namespace sheet_window_test
