// The host's screen in a real window: events sent to the window through SDL's
// event queue come back from the sheet editor and the message boxes, and the
// window shows exactly the headless screen. Needs a display: ctest runs this
// program under xvfb-run when it is installed; without a display every test
// skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "tests/window/wintest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace window_test { namespace {

namespace {

class Window : public ::testing::Test {
  protected:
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

    // A click at screen pixel (x, y), sent where the window shows it.
    static void push_click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { wintest::Push_Click(x, y, button); }
    static void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) { wintest::Push_Key(key, mod); }
    static void push_text(const char *utf8) { wintest::Push_Text(utf8); }

    static void push_close()
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    static void centre(int handle, int *x, int *y)
    {
        int x1, y1, x2, y2;
        ASSERT_TRUE(Host_Element_Rect(handle, &x1, &y1, &x2, &y2));
        *x = (x1 + x2) / 2;
        *y = (y1 + y2) / 2;
    }
};

// A sheet with a register of two members, two buttons and an escape area.
struct TestSheet {
    int reg, member1, member2, button1, button2, escape;
    TestSheet()
    {
        Init_Prop_Sheets();
        Define_Prop_Sheet(20, 20, 700, 500, 1, 0, "Fenster", 1, 1);
        reg = Add_Register_to_PS(30, 50, 690, 490, 30);
        member1 = Add_Member_to_Register(reg, 30, 120, 1, 10001);
        member2 = Add_Member_to_Register(reg, 121, 210, 1, 10004);
        button1 = Add_Single_Button_to_PS(60, 120, 0, 7, "Ende", nullptr, 0);
        button2 = Add_Single_Button_to_PS(160, 120, 0, 9, "Online", nullptr, 0);
        escape = Add_Escape_Area_to_PS(300, 300, 400, 400, 1, 100);
        Set_Windows_OK_Button(3);
        Set_Windows_Break_Button(4);
        Activate_Prop_Sheet();
    }
};

// Pixels of the screen rectangle (edges included) that the window shows
// otherwise than the screen holds them; -1 when it does not show all of it.
long pixels_not_shown(int x1, int y1, int x2, int y2)
{
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    std::vector<unsigned char> shown((size_t)w * h * 3);
    if (!Host_Window_Read_Screen_Rect(x1, y1, x2, y2, shown.data()))
        return -1;
    long differ = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int r, g, b;
            Host_Get_Pixel(x, y, &r, &g, &b);
            const unsigned char *p = &shown[((size_t)(y - y1) * w + (x - x1)) * 3];
            if (p[0] != r || p[1] != g || p[2] != b)
                differ++;
        }
    return differ;
}

} // namespace

TEST_F(Window, EventsOfTheWindowReachTheSheetEditor)
{
    TestSheet s;
    const struct {
        int handle, code;
    } targets[] = {{s.member2, 10004}, {s.member1, 10001}, {s.button1, 7}, {s.button2, 9}, {s.escape, 100}};
    for (const auto &t : targets) {
        int x, y;
        centre(t.handle, &x, &y);
        push_click(x, y);
        EXPECT_EQ(Edit_Prop_Sheet(), t.code) << "element " << t.handle;
        EXPECT_FALSE(Host_Window_Wait_Expired());
        Host_Window_Pump(0); // the release
        Host_Clear_Script();
    }
    EXPECT_EQ(Host_Selected_Register_Member(s.reg), 10001);
    // Enter and Esc give the sheet's OK and break codes.
    push_key(SDLK_RETURN);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    push_key(SDLK_ESCAPE);
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    // A right click on the escape area returns its code too.
    int x, y;
    centre(s.escape, &x, &y);
    push_click(x, y, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
}

TEST_F(Window, TheWindowShowsTheHeadlessScreen)
{
    TestSheet s;
    pxFgc(12);
    pxLine(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0x1000);
    pxFgc(BLACK_CI);
    pxText(400, 200, "Tragf\x84higkeit", -1);
    Push_RFont();
    pxFlsh();
    std::vector<unsigned char> shown((size_t)NPIXEL_X * NPIXEL_Y * 3);
    ASSERT_EQ(Host_Window_Read_Pixels(shown.data(), NPIXEL_X, NPIXEL_Y), 1) << SDL_GetError();
    long differ = 0;
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++) {
            int r, g, b;
            Host_Get_Pixel(x, y, &r, &g, &b);
            const unsigned char *p = &shown[((size_t)y * NPIXEL_X + x) * 3];
            if (p[0] != r || p[1] != g || p[2] != b)
                differ++;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(Host_Window_Present_Count(), 0);
}

// A field drawn as the sheet draws a number field: white, sunken, a value.
void draw_field(int x, int y, const char *value)
{
    pxFgc(WHITE_CI);
    pxRect(x, y, x + 88, y + 19);
    Draw_Funny_Area_to_PS(2, x, y, x + 88, y + 19, 0);
    pxFgc(BLACK_CI);
    Pop_RFont(0);
    pxText(x + 3, y + 15, value, -1);
    Push_RFont();
}

TEST_F(Window, SmallChangesAndScrolledViewsShowTheScreen)
{
    // The window copies only what was drawn since it was last shown: every
    // kind of drawing, each shown on its own, leaves it showing the screen.
    TestSheet s;
    pxFlsh();
    const std::vector<std::function<void()>> changes = {
        [] { draw_field(400, 300, "  12.50"); },
        [] { draw_field(400, 300, "1234.75"); },
        [] { draw_field(20, 700, "-3.00"); },
        [] {
            pxFgc(12);
            pxLine(900, 50, 1100, 400);
        },
        [] {
            pxFgc(BLACK_CI);
            pxBTxt(1000, 600, 1000, 600, "senkrecht", -1, 256);
        },
        [] {
            int old = pxSBop(3);
            pxFgc(9);
            pxRect(390, 290, 500, 330); // across the field
            pxSBop(old);
        },
        [] {
            pxFgc(10);
            pxCrcl(640, 512, 100);
        },
    };
    for (size_t i = 0; i < changes.size(); i++) {
        changes[i]();
        pxFlsh();
        EXPECT_EQ(pixels_not_shown(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0) << "change " << i;
    }
    // A smaller window shows a part; a change out of view comes with the
    // view scrolled to it, and the part shown before stays right.
    ASSERT_EQ(Host_Window_Set_Size(600, 400), 1);
    draw_field(1100, 950, "   7.00");
    pxFlsh();
    EXPECT_EQ(pixels_not_shown(0, 0, 500, 300), 0);
    // Scrolled so that the field's bottom right corner is the last pixel shown.
    ASSERT_EQ(Host_Window_Show_Rect(1100, 950, 1188, 969), 1);
    EXPECT_EQ(pixels_not_shown(1000, 900, 1188, 969), 0);
    draw_field(1000, 900, "   8.00");
    pxFlsh();
    EXPECT_EQ(pixels_not_shown(1000, 900, 1188, 969), 0);
    ASSERT_EQ(Host_Window_Show_Rect(0, 0, 0, 0), 1);
    EXPECT_EQ(pixels_not_shown(0, 0, 500, 300), 0);
    ASSERT_EQ(Host_Window_Set_Size(NPIXEL_X, NPIXEL_Y), 1);
    EXPECT_EQ(pixels_not_shown(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

TEST_F(Window, TypedUmlautsReachATextFieldInCodePage850)
{
    Init_Prop_Sheets();
    Define_Prop_Sheet(20, 20, 700, 500, 1, 0, "", 1, 1);
    char name[40] = "alt";
    int field = Add_Text_to_PS(50, 50, name, (int)sizeof name, 20, 55);
    Activate_Prop_Sheet();
    int x, y;
    centre(field, &x, &y);
    push_click(x, y);
    wintest::Push_Key(SDLK_a, KMOD_LCTRL); // the whole text selected: typing replaces it
    push_text("Gr\xC3\xB6\xC3\x9F" "e");
    push_key(SDLK_BACKSPACE);
    push_text("e \xE2\x82\xAC\xC3\x84"); // the euro sign is not in CP850
    push_key(SDLK_RETURN);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    EXPECT_STREQ(name, "Gr\x94\xE1" "e \x8E");
}

TEST_F(Window, ClosingTheWindowAsksTheCloseHandler)
{
    static int asked = 0;
    asked = 0;
    VYRSetCloseFct([]() -> int {
        asked++;
        return 0; // the user keeps working
    });
    TestSheet s;
    push_close();
    int x, y;
    centre(s.button2, &x, &y);
    push_click(x, y);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(asked, 1);
}

TEST_F(Window, MessageBoxesWaitForTheAnswerInTheWindow)
{
    TestSheet s;
    // Answered by a key: Esc says no.
    push_key(SDLK_ESCAPE);
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    // Answered by a click on "Ja" of the same box.
    int x1, y1, x2, y2;
    ASSERT_TRUE(Host_Message_Button_Rect(0, &x1, &y1, &x2, &y2));
    push_click((x1 + x2) / 2, (y1 + y2) / 2);
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_FALSE(Host_Window_Wait_Expired());
}

// Tab, Shift+Tab and the left and right arrows move the frame between "Ja"
// and "Nein"; Enter takes the framed button, which is drawn framed.
TEST_F(Window, TabAndArrowsMoveTheMarkOfAQuestion)
{
    TestSheet s;
    const struct {
        std::vector<SDL_Keycode> keys; // before Enter
        int default_answer, answer;
    } cases[] = {
        {{SDLK_TAB}, 0, 1},  {{SDLK_LEFT}, 0, 1},           {{SDLK_RIGHT}, 1, 0},
        {{SDLK_TAB, SDLK_TAB}, 0, 0}, {{}, 0, 0},             {{SDLK_RIGHT, SDLK_LEFT}, 1, 1},
    };
    for (const auto &c : cases) {
        for (SDL_Keycode k : c.keys)
            push_key(k);
        push_key(SDLK_RETURN);
        Init_Message();
        Fill_Message("Daten speichern?");
        EXPECT_EQ(Answer_is_Yes(c.default_answer), c.answer) << c.keys.size() << " keys, default " << c.default_answer;
    }
    // Shift+Tab as well, and the box shows the frame where it stands.
    wintest::Push_Key(SDLK_TAB, KMOD_LSHIFT);
    Init_Message();
    Fill_Message("Daten speichern?");
    std::thread look([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        int x1, y1, x2, y2;
        if (Host_Message_Button_Rect(0, &x1, &y1, &x2, &y2)) {
            int r = -1, g = -1, b = -1;
            EXPECT_TRUE(Host_Get_Pixel((x1 + x2) / 2, y1 - 2, &r, &g, &b) && !r && !g && !b) << "Ja framed";
        }
        wintest::Push_Key(SDLK_RETURN);
    });
    EXPECT_EQ(Answer_is_Yes(0), 1);
    look.join();
    EXPECT_FALSE(Host_Window_Wait_Expired());
}

TEST_F(Window, WaitsOfTheToolbarAndDragLoops)
{
    // A wait with a time-out returns it when the user does nothing, and the
    // user's move when there is one.
    VYRMessage rec;
    InitVYRMessage(&rec);
    rec.wait = 50;
    long t0 = Host_Clock_Ms();
    EXPECT_EQ(GetVYRMessage(0x40000022, &rec), VYR_EV_TIMEOUT);
    EXPECT_GE(Host_Clock_Ms() - t0, 40);
    int wx, wy;
    ASSERT_TRUE(Host_Window_From_Screen(300, 200, &wx, &wy));
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = wx;
    m.motion.y = wy;
    ASSERT_EQ(SDL_PushEvent(&m), 1);
    EXPECT_EQ(GetVYRMessage(0x40000022, &rec), VYR_EV_MOVE);
    EXPECT_EQ(rec.x, 300);
    EXPECT_EQ(rec.y, 200);
    // With the host timer on, the time-out is a tick of it.
    VYRSetTimer(1);
    EXPECT_EQ(GetVYRMessage(VYR_EV_TIMER | VYR_EV_KEY, &rec), VYR_EV_TIMER);
    VYRSetTimer(0);

    // A drag: the button stays down until the user lets go, and a key typed
    // meanwhile waits for getkey.
    SDL_Event d{};
    d.type = SDL_MOUSEBUTTONDOWN;
    d.button.button = SDL_BUTTON_LEFT;
    d.button.x = wx;
    d.button.y = wy;
    ASSERT_EQ(SDL_PushEvent(&d), 1);
    push_key(SDLK_DELETE);
    SDL_Event u = d;
    u.type = SDL_MOUSEBUTTONUP;
    u.button.x = wx + 10;
    ASSERT_EQ(SDL_PushEvent(&u), 1);
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 1);
    int loops = 0;
    while (M_LEFT && loops++ < 1000)
        Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, 310);
    EXPECT_EQ(getkey(), HOST_KEY_DEL);
}

} } // namespace window_test
