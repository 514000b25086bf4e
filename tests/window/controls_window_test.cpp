// Controls in a real window that do what they show: the click that brings
// the window back under a window manager, Enter in the print options, the
// dimension list after "Nein", a gauge outside the page's range, an angle
// cleat's dimension of the file saved as it was, the annex
// dialog's editor button, keys in a list of the typed page, Tab below the
// window's edge and a maximised window. Needs a display (ctest runs this
// program on a display of its own, scripts/xdisplay.sh); the tests with a window manager need openbox and
// xdotool (scripts/setup.sh installs them); without them they skip and say
// why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostsdl.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

namespace controls_window_test { namespace {

using winsteps::Session;
using typsession::find_in_areas;
using typsession::item_screen;

// The window as it is shown, for a reviewer: build/gallery/<name>.
void gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

std::string sample_entry(const char *name)
{
    return testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + name);
}

// A sample's input with one line replaced.
std::string sample_with(const char *sample, const char *line, const char *replaced)
{
    std::string input = sample_entry(sample);
    const size_t at = input.find(line);
    EXPECT_NE(at, std::string::npos) << sample << ": " << line;
    if (at != std::string::npos)
        input.replace(at, std::strlen(line), replaced);
    return input;
}

// The person waits a moment for the box at the start, then answers it with
// Enter (its marked "Nein").
void answer_box_with_enter(Session &s)
{
    s.Act({{2000, [] { wintest::Push_Key(SDLK_RETURN); }}});
}

// The print list the batch refresh of the saved input writes, and its exit
// code, beside what the window saved.
void expect_batch_agrees(Session &s, int window_rc, const std::string &list, const std::string &saved)
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    std::string err;
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), window_rc) << err;
    EXPECT_TRUE(s.File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
    EXPECT_EQ(s.File("B001_01.INP"), saved);
}

// --- with a window manager -----------------------------------------------------

// The program's window (not another window of the test).
SDL_Window *program_window(SDL_Window *other = nullptr)
{
    int fx = 0, fy = 0, fw = 0, fh = 0;
    if (!Host_Window_Frame(&fx, &fy, &fw, &fh))
        return nullptr;
    for (Uint32 id = 1; id < 4096; id++) {
        SDL_Window *w = SDL_GetWindowFromID(id);
        if (w && w != other)
            return w;
    }
    return nullptr;
}

unsigned long x11_id(SDL_Window *w)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11 ? (unsigned long)info.info.x11.window : 0;
}

// A session under openbox, the person's pointer and keys going through the
// display.
struct Managed : wintest::With_Window_Manager<Session> {
    SDL_Window *other = nullptr; // another program's window, which takes the focus
    unsigned long other_id = 0;

    void TearDown() override
    {
        Session::TearDown();
        if (other)
            SDL_DestroyWindow(other);
    }
    // The other window opens beside the sheet's content (a step).
    void Open_Other_Window()
    {
        other = SDL_CreateWindow("andere Anwendung", 1380, 1020, 200, 150, SDL_WINDOW_SHOWN);
        ASSERT_NE(other, nullptr) << SDL_GetError();
        other_id = x11_id(other);
        ASSERT_NE(other_id, 0u);
    }
    // The person works in the other window, then comes back with one click
    // on screen pixel (x, y) and, after it, the keys (a step: the pixel is
    // found on the display now).
    void Click_Back(int x, int y, std::function<void()> keys = nullptr)
    {
        int rx = 0, ry = 0;
        ASSERT_TRUE(wintest::Display_Point(x, y, &rx, &ry));
        const unsigned long id = other_id;
        std::vector<std::pair<int, std::function<void()>>> acts = {
            {0, [id] { EXPECT_EQ(wintest::Run_Tool("xdotool windowactivate --sync " + std::to_string(id)), 0); }},
            {300, [rx, ry] { wintest::X_Click_At(rx, ry); }}};
        if (keys)
            acts.push_back({500, keys});
        // The window's own event after the display's: the sheet looks at the
        // next step only when something came.
        acts.push_back({300, [x, y] { wintest::Push_Move(x, y); }});
        Act(std::move(acts));
    }
};

// The click that brings the window back from another program acts as every
// other click: on the load tab, on a force field (the keys typed after it go
// into the field) and on End (its dialog opens).
TEST_F(Managed, TheClickThatBringsTheWindowBackActs)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([this] {
        Open_Other_Window();
        Click_Back(110, 30); // the tab "Schnittgrößen"
    });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(Get_Typverb_Sheet_Page(), 4) << "the first click chose the page";
        const GelenklastenListRow *row = typsession::load_row(0);
        ASSERT_NE(row, nullptr);
        const ViewAreaItem *it = typsession::find_item(
            [&](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == &row->V1z; });
        ASSERT_NE(it, nullptr);
        int x = 0, y = 0;
        typsession::item_screen(it, &x, &y);
        Click_Back(x + 4, y - 4, [] {
            wintest::X_Keys("ctrl+a");
            wintest::X_Type("55");
            wintest::X_Keys("Return");
        });
    });
    winsteps::steps.push_back([this] {
        const GelenklastenListRow *row = typsession::load_row(0);
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->V1z, 55.0) << "the field opened with the first click and took the keys (kN)";
        int x = 0, y = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_END, &x, &y);
        Click_Back(x, y);
    });
    // The end dialog is open: "beenden ohne zu speichern" and OK (a lost
    // click on End would leave these on the page, and the run would not end).
    winsteps::steps.push_back([] {
        const int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 77;
        winsteps::click(x1 + 10 + 40 - 15, y1 + 40 + 56 - 4);
        winsteps::click(x1 + 259 - 50 + 5, y1 + 154 - 28 + 5);
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// How many of the window's pixels in a rectangle of window pixels match.
int count_window_pixels(SDL_Window *w, int wx1, int wy1, int wx2, int wy2,
                        const std::function<bool(int x, int y, Uint8 r, Uint8 g, Uint8 b)> &match)
{
    SDL_Surface *surface = SDL_GetWindowSurface(w);
    if (!surface || SDL_LockSurface(surface) != 0)
        return -1;
    int count = 0;
    for (int y = std::max(wy1, 0); y <= wy2 && y < surface->h; y++)
        for (int x = std::max(wx1, 0); x <= wx2 && x < surface->w; x++) {
            Uint32 px = 0;
            std::memcpy(&px,
                        (const Uint8 *)surface->pixels + (size_t)y * surface->pitch +
                            (size_t)x * surface->format->BytesPerPixel,
                        surface->format->BytesPerPixel);
            Uint8 r, g, b;
            SDL_GetRGB(px, surface->format, &r, &g, &b);
            count += match(x, y, r, g, b);
        }
    SDL_UnlockSurface(surface);
    return count;
}

// A pixel other than the window's grey around the screen.
bool not_grey(int, int, Uint8 r, Uint8 g, Uint8 b)
{
    return r != 96 || g != 96 || b != 96;
}

// Maximised by the window manager, the window is larger than the screen: the
// toolbar stands once, at its own place, and its buttons work there.
TEST_F(Managed, AMaximisedWindowShowsOneToolbar)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([this] {
        SDL_Window *w = program_window();
        ASSERT_NE(w, nullptr);
        SDL_MaximizeWindow(w);
        Act({{1500, [] { wintest::Push_Move(300, 900); }}});
    });
    winsteps::steps.push_back([] {
        SDL_Window *w = program_window();
        ASSERT_NE(w, nullptr);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        ASSERT_GT(ww, NPIXEL_X) << "maximised on a display wider than the screen";
        Host_Window_Present();
        gallery("maximised_one_toolbar.png");
        // Each button is shown at the screen's place, centred in the window.
        int sx = 0, sy = 0, wx = 0, wy = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_ONLINE, &sx, &sy);
        ASSERT_TRUE(Host_Window_From_Screen(sx, sy, &wx, &wy));
        int ox = 0, oy = 0;
        ASSERT_TRUE(Host_Window_From_Screen(0, 0, &ox, &oy));
        EXPECT_EQ(wx - sx, ox) << "the online button at its own place";
        // Right of the screen the window shows only its grey: no second toolbar.
        EXPECT_EQ(count_window_pixels(w, ox + NPIXEL_X, 0, ww - 1, 49, not_grey), 0)
            << "pixels of a toolbar copy beside the screen";
        winsteps::toolbar_click(TYPSHEET_ONLINE);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->online, 1) << "the button at its own place works";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// On a desktop whose panel takes the lowest 300 of the display's 1200 rows,
// a maximised window is wider than the screen but less tall.
struct ScrolledMaximised : wintest::With_Window_Manager<Session, 300> {};

// The work area a panel leaves on the display goes with its window manager,
// so that the next test's window is sized to the whole display again.
TEST(WindowManagerEnd, APanelsWorkAreaGoesWithItsManager)
{
    // A connection held open as the program's is, so that the display server
    // does not reset itself (and forget the root window's properties) when
    // the manager ends.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Quit {
        ~Quit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } quit;
    {
        wintest::WindowManager wm{300};
        if (!wm.why.empty())
            GTEST_SKIP() << wm.why;
        int h = 0;
        for (int i = 0; i < 60 && (h = wintest::Work_Area_Height()) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_GT(h, 0) << "the manager announced the work area above its panel";
    }
    EXPECT_EQ(wintest::Work_Area_Height(), 0) << "no work area of the ended manager is left";
}

// Scrolled down with its scroll bar, then maximised with a double click on
// its title bar, the window shows the toolbar once, at its top in the
// toolbar's own column over the scrolled sheet (nothing of it at the
// window's right edge); a click where a copy of the annex button stood there
// opens no annex dialog, and the online button works where it is shown.
TEST_F(ScrolledMaximised, TheToolbarStandsOnceInItsColumnOverTheScrolledSheet)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([this] {
        int fx = 0, fy = 0, fw = 0, fh = 0;
        ASSERT_TRUE(Host_Window_Frame(&fx, &fy, &fw, &fh));
        ASSERT_LT(fh, NPIXEL_Y) << "the window opens less tall than the screen";
        // Low on the vertical bar's track, below its thumb; the title bar
        // above the window's pixels.
        const int bar_x = fx + fw - HOST_SDL_BAR / 2, bar_y = fy + fh - HOST_SDL_BAR - 8;
        const int title_x = fx + fw / 2, title_y = fy - 8;
        Act({{0, [=] { wintest::X_Click_At(bar_x, bar_y); }},
             {300,
              [=] {
                  EXPECT_EQ(wintest::Run_Tool("xdotool mousemove --sync " + std::to_string(title_x) + " " +
                                              std::to_string(title_y) + " click --repeat 2 --delay 80 1"),
                            0);
              }},
             {1500, [] { wintest::Push_Move(300, 700); }}});
    });
    static int old_annex_x = 0, old_annex_y = 0; // on the display
    winsteps::steps.push_back([this] {
        SDL_Window *w = program_window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_MAXIMIZED) << "the double click maximised the window";
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        ASSERT_GT(ww, NPIXEL_X);
        ASSERT_LT(wh, NPIXEL_Y) << "maximised above the panel, less tall than the screen";
        // The screen's bottom left: its column 0 and how far it is scrolled.
        int ox = 0, bottom = 0;
        ASSERT_TRUE(Host_Window_From_Screen(0, NPIXEL_Y - 1, &ox, &bottom));
        const int oy = bottom - (NPIXEL_Y - 1);
        ASSERT_LT(oy, 0) << "still scrolled down";
        Host_Window_Present();
        gallery("maximised_scrolled_toolbar.png");
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
        ASSERT_TRUE(Host_Window_Pinned_Rect(&x1, &y1, &x2, &y2));
        const auto unlike_toolbar = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
            int sr = -1, sg = -1, sb = -1;
            Host_Get_Pixel(x - ox, y, &sr, &sg, &sb);
            return r != sr || g != sg || b != sb;
        };
        EXPECT_EQ(count_window_pixels(w, ox + x1, y1, ox + x2, y2, unlike_toolbar), 0)
            << "the toolbar at the window's top in its own column";
        const int shown_w = ww - HOST_SDL_BAR;
        EXPECT_EQ(count_window_pixels(w, ox + NPIXEL_X, 0, shown_w - 1, y2, not_grey), 0)
            << "beside the screen only the window's grey, no copy of the toolbar";
        int sx = 0, sy = 0, fx = 0, fy = 0, fw = 0, fh = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_NAD, &sx, &sy);
        ASSERT_TRUE(Host_Window_Frame(&fx, &fy, &fw, &fh));
        old_annex_x = fx + shown_w - (x2 - x1 + 1) + sx - x1;
        old_annex_y = fy + sy - y1;
        const int at_x = old_annex_x, at_y = old_annex_y;
        Act({{0, [at_x, at_y] { wintest::X_Click_At(at_x, at_y); }}, {500, [] { wintest::Push_Move(300, 700); }}});
    });
    static int online_before = -1;
    winsteps::steps.push_back([this] {
        int area = -1;
        const ViewAreaItem *annex = find_in_areas(
            [](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "Auswahl:"); },
            &area);
        EXPECT_EQ(annex, nullptr) << "the click at " << old_annex_x << "," << old_annex_y << " opened the annex dialog";
        if (annex) {
            wintest::Push_Key(SDLK_ESCAPE);
            return;
        }
        online_before = Get_Typverb_Record()->online;
        int sx = 0, sy = 0, rx = 0, ry = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_ONLINE, &sx, &sy);
        ASSERT_TRUE(wintest::Display_Point(sx, sy, &rx, &ry));
        Act({{0, [rx, ry] { wintest::X_Click_At(rx, ry); }}, {500, [] { wintest::Push_Move(300, 700); }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->online, online_before == 0 ? 1 : 0) << "the online button works at its place";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// --- without a window manager --------------------------------------------------

// The print options frame OK as their default: Enter takes the changes, and
// Esc after it has nothing left to throw away.
TEST_F(Session, EnterTakesThePrintOptions)
{
    Write_Input({{"LK 1", 40.0}});
    static int before = -1;
    winsteps::steps.push_back([] {
        before = Get_Typverb_Record()->props.intermediate_results;
        winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS);
    });
    winsteps::steps.push_back([] {
        // The dialog at the screen's centre, OK at its bottom right.
        const int x2 = NPIXEL_X / 2 + 184, y2 = NPIXEL_Y / 2 + 292;
        const int bx = x2 - 40, by = y2 - 29;
        const int bw = SYMBOLIC_OK_RASTER->width + 8, bh = SYMBOLIC_OK_RASTER->height + 6;
        for (const auto &pt : {std::pair<int, int>{bx - 2, by + bh / 2}, {bx + bw + 1, by + bh / 2},
                               {bx + bw / 2, by - 2}, {bx + bw / 2, by + bh + 1}}) {
            int r = -1, g = -1, b = -1;
            ASSERT_TRUE(Host_Get_Pixel(pt.first, pt.second, &r, &g, &b));
            EXPECT_EQ(r + g + b, 0) << "OK framed in black at " << pt.first << "," << pt.second;
        }
        int area = -1;
        const ViewAreaItem *it = find_in_areas(
            [](const ViewAreaItem *i) {
                return i->kind == VA_TOGGLE && i->text && !std::strcmp(i->text, "Zwischenergebnisse");
            },
            &area);
        ASSERT_NE(it, nullptr);
        int x = 0, y = 0;
        item_screen(area, it, &x, &y);
        gallery("print_options_ok_framed.png");
        winsteps::move(x + 5, y - 4);
        winsteps::click(x + 5, y - 4);
        wintest::Push_Key(SDLK_RETURN);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->props.intermediate_results, before == 0 ? 1 : 0) << "Enter took the change";
        wintest::Push_Key(SDLK_ESCAPE); // on the page: nothing to throw away
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->props.intermediate_results, before == 0 ? 1 : 0);
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// After "Nein" for a dimension the page does not offer, the value the list
// shows can be chosen: it is then calculated and saved, and the batch refresh
// of the saved input writes the same print list.
TEST_F(Session, TheValueShownAfterNeinCanBeChosen)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const struct {
        const char *what, *sample, *line, *file_line, *saved_line;
        int list;
    } cases[] = {
        {"IK a 95, then 100 chosen", "IK-302.INP", " 302 1 0 100.000000", " 302 1 0 95.000000", " 302 1 0 100.000000",
         TYPSEL_LIST_NOTCH_A},
        {"IS w 137, then 150 chosen", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 137.000000",
         " 123 1 4 150.000000", TYPSEL_LIST_GAUGE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        Write_File("B001_01.INP", sample_with(c.sample, c.line, c.file_line));
        winsteps::steps.clear();
        winsteps::next = 0;
        answer_box_with_enter(*this);
        const int list = c.list;
        winsteps::steps.push_back([list] {
            EXPECT_STRNE(Get_Typverb_Dimension_Note(), "") << "the file's value is in force";
            int count = 0;
            const ChoiceListEntry *entries = Get_Typverb_Choice_List(list, &count);
            ASSERT_NE(entries, nullptr);
            const TypverbSelectState *st = Get_Typverb_Select_State();
            const int shown = list == TYPSEL_LIST_GAUGE ? st->width : st->notch_length;
            typsession::choose(entries[0].text, shown); // the value it shows
        });
        winsteps::steps.push_back([] {
            EXPECT_STREQ(Get_Typverb_Dimension_Note(), "") << "the chosen value is in force";
            winsteps::end_saving();
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        const std::string saved = File("B001_01.INP"), list_text = File("B001_01.OLI");
        EXPECT_NE(saved.find(c.saved_line), std::string::npos) << saved;
        expect_batch_agrees(*this, STAHL_EXIT_OK, list_text, saved);
    }
}

// A gauge outside the page's range: the box says the file's value cannot be
// calculated; kept with "Nein", the window saves it, saying again that it
// cannot be calculated, and ends as the batch refresh of the saved file does
// (3), with the same print list.
TEST_F(Session, AGaugeOutsideThePagesRangeEndsAsTheBatchDoes)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const std::string input = sample_with("IS-123.INP", " 123 1 4 100.000000", " 123 1 4 250.000000");
    Write_File("B001_01.INP", input);
    answer_box_with_enter(*this);
    winsteps::steps.push_back([this] {
        EXPECT_NE(std::string(Get_Typverb_Dimension_Note()).find("mit dem nicht gerechnet werden kann"),
                  std::string::npos)
            << Get_Typverb_Dimension_Note();
        Update_View_Area(Get_Typverb_Sheet_Area());
        gallery("gauge_outside_kept.png");
        Act({{0, [] { winsteps::end_saving(); }},
             {3000, [] { wintest::Push_Key(SDLK_RETURN); }}}); // the box after saving
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Message_Holds("Das Maß w = 250 mm der Eingabedatei liegt außerhalb von 60 bis 200 mm:\n"
                              "mit ihm kann nicht gerechnet werden."));
    EXPECT_TRUE(Message_Holds("Die Eingabe ist gespeichert.\nDer Anschluss kann nicht berechnet werden:\n"))
        << "saving says so, as it does for a cleared load table";
    const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
    EXPECT_EQ(saved, input) << "the file's value kept, byte for byte";
    EXPECT_NE(list.find("außerhalb des Bereichs"), std::string::npos);
    expect_batch_agrees(*this, STAHL_EXIT_NOT_CALCULATED, list, saved);
}

// An angle cleat (IW, IG) has no dimension chosen on the page: the one its
// input file gives (75 mm where the catalogue has 0, a hand-edited file)
// stays while the entry stays, so that the file opened and saved untouched
// is the file it was, byte for byte; and the batch writes the print list the
// window saved beside it.
TEST_F(Session, AnAngleCleatsDimensionOfTheFileIsSavedAsItWas)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const struct {
        const char *sample, *line, *file_line;
    } cases[] = {
        {"IW-155.INP", " 155 1 2 0.000000", " 155 1 2 75.000000"},
        {"IG-242.INP", " 242 1 2 0.000000", " 242 1 2 75.000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sample);
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        const std::string input = sample_with(c.sample, c.line, c.file_line);
        Write_File("B001_01.INP", input);
        winsteps::steps.clear();
        winsteps::next = 0;
        winsteps::steps.push_back([] { winsteps::end_saving(); });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        const std::string saved = File("B001_01.INP");
        EXPECT_EQ(saved, input) << "saved untouched, the file stays byte for byte";
        expect_batch_agrees(*this, STAHL_EXIT_OK, File("B001_01.OLI"), saved);
    }
}

// The annex dialog's small button beside "Auswahl:" opens the program's own
// editor on the marked set when the outside editor is not installed (EXEC
// holds no such program here).
TEST_F(Session, TheAnnexButtonOpensTheOwnEditorWithoutTheOutsideOne)
{
    Write_Input({{"LK 1", 40.0}});
    static int editor_seen = 0;
    editor_seen = 0;
    const int x1 = NPIXEL_X / 2 - 145, y1 = NPIXEL_Y / 2 - 145;
    winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_NAD); });
    winsteps::steps.push_back([x1, y1] {
        // The header's view area at (x1 + 12, y1 + 35), the button at (251, 7), 9 x 7.
        winsteps::move(x1 + 12 + 255, y1 + 35 + 10);
        winsteps::click(x1 + 12 + 255, y1 + 35 + 10);
    });
    winsteps::steps.push_back([] {
        // The editor's page area stands at (20, 60).
        for (int a = 0; a < 64; a++)
            if (View_Area_Valid(a) && View_Area_Slot(a)->x1 == 20 && View_Area_Slot(a)->y1 == 60)
                editor_seen = 1;
        EXPECT_EQ(editor_seen, 1) << "the program's own editor is open";
        gallery("annex_button_own_editor.png");
        wintest::Push_Key(SDLK_ESCAPE); // nothing changed: it closes
    });
    winsteps::steps.push_back([x1, y1] {
        winsteps::click(x1 + 16 + 5, y1 + 261 + 5); // the dialog's cancel
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(Message_Holds("ist nicht installiert!"));
}

// Down, Down, Enter in the list of nominal heights: the choice is taken, the
// list closes, no other list opens, and the page is computed for the new
// entry at once (online).
TEST_F(Session, EnterInAListChoosesClosesAndRecomputes)
{
    Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, 1);
    static int height_before = -1, entry_before = -1;
    static double u_before = 0.0;
    winsteps::steps.push_back([this] {
        const TypverbRecord *rec = Get_Typverb_Record();
        ASSERT_GT(rec->result_count, 0);
        height_before = Get_Typverb_Select_State()->height;
        entry_before = rec->entry.number;
        u_before = rec->results[0].util;
        const ViewAreaItem *it = typsession::choice_list(" 100");
        ASSERT_NE(it, nullptr);
        int x = 0, y = 0;
        typsession::item_screen(it, &x, &y);
        winsteps::move(x + 2, y - 4);
        winsteps::click(x + 2, y - 4);
        Act({{500, [] { wintest::Push_Key(SDLK_DOWN); }},
             {200, [] { wintest::Push_Key(SDLK_DOWN); }},
             {200, [] { wintest::Push_Key(SDLK_RETURN); }}});
    });
    winsteps::steps.push_back([] {
        const TypverbRecord *rec = Get_Typverb_Record();
        // Down moves the mark from the entry the pointer rests on (the list
        // opens with it there): a later height is chosen.
        EXPECT_GT(Get_Typverb_Select_State()->height, height_before);
        EXPECT_NE(rec->entry.number, entry_before) << "the new entry in force";
        ASSERT_GT(rec->result_count, 0);
        EXPECT_NE(rec->results[0].util, u_before) << "computed for it";
        gallery("list_enter_recomputed.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// In a window lower than the sheet, Tab from the last force field in view
// opens the next row's below the window's edge: the window scrolls to it, and
// what is typed goes there in view; Ctrl+Home then scrolls the window back
// to the sheet's top, where the register's tabs are.
TEST_F(Session, TabScrollsTheWindowToTheFieldItOpens)
{
    typsession::Loads loads;
    for (int i = 1; i <= 45; i++)
        loads.push_back({"LK " + std::to_string(i), 10.0 + i});
    Write_Input(loads);
    static int row = -1;
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        ASSERT_EQ(Host_Window_Set_Size(1000, 640), 1);
        // The last row whose force field the window shows.
        const int area = Get_Typverb_Sheet_Area();
        std::vector<const ViewAreaItem *> fields;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if ((it->kind == VA_NUMBER_FIELD || it->kind == VA_TEXT_FIELD || it->kind == VA_CHOICE_LIST) &&
                View_Area_Item_Enabled(it))
                fields.push_back(it);
        row = -1;
        size_t from = 0, to = 0;
        for (int r = 0; r + 1 < 45; r++) {
            const GelenklastenListRow *a = typsession::load_row(r), *b = typsession::load_row(r + 1);
            ASSERT_TRUE(a && b);
            size_t ia = fields.size(), ib = fields.size();
            for (size_t k = 0; k < fields.size(); k++) {
                if (fields[k]->number == &a->V1z)
                    ia = k;
                if (fields[k]->number == &b->V1z)
                    ib = k;
            }
            ASSERT_LT(ia, fields.size());
            ASSERT_LT(ib, fields.size());
            int x = 0, y = 0, wx = 0, wy = 0;
            typsession::item_screen(fields[ib], &x, &y);
            int fx = 0, fy = 0, fw = 0, fh = 0;
            ASSERT_TRUE(Host_Window_Frame(&fx, &fy, &fw, &fh));
            if (!Host_Window_From_Screen(x, y + 5, &wx, &wy) || wy >= fh - 20) {
                row = r + 1;
                from = ia;
                to = ib;
                break;
            }
        }
        ASSERT_GT(row, 0) << "a force field below the window's edge";
        int x = 0, y = 0;
        typsession::item_screen(fields[from], &x, &y);
        winsteps::move(x + 4, y - 4);
        winsteps::click(x + 4, y - 4);
        const int tabs = (int)(to - from);
        Act({{500,
              [tabs] {
                  for (int k = 0; k < tabs; k++)
                      wintest::Push_Key(SDLK_TAB);
              }},
             {500, [] {
                  wintest::Push_Text("77");
                  wintest::Push_Key(SDLK_RETURN);
              }}});
    });
    winsteps::steps.push_back([] {
        const GelenklastenListRow *r = typsession::load_row(row);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->V1z, 77.0) << "typed into row " << row + 1;
        const ViewAreaItem *it = typsession::find_item(
            [&](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == &r->V1z; });
        ASSERT_NE(it, nullptr);
        int x = 0, y = 0, wx = 0, wy = 0, fx = 0, fy = 0, fw = 0, fh = 0;
        typsession::item_screen(it, &x, &y);
        ASSERT_TRUE(Host_Window_Frame(&fx, &fy, &fw, &fh));
        EXPECT_TRUE(Host_Window_From_Screen(x, y + 5, &wx, &wy) && wy < fh) << "the field in view";
        gallery("tab_scrolled_to_field.png");
        EXPECT_FALSE(Host_Window_From_Screen(40, 7, &wx, &wy)) << "the register's tabs (from y 6) were cut";
        winsteps::move(x + 4, y - 4);
        wintest::Push_Key(SDLK_HOME, KMOD_LCTRL);
    });
    winsteps::steps.push_back([] {
        int wx = 0, wy = 0;
        EXPECT_TRUE(Host_Window_From_Screen(40, 7, &wx, &wy) && wy == 7) << "Ctrl+Home brought the tabs back";
        gallery("ctrl_home_tabs_back.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

} } // namespace controls_window_test
