// Keys and the window's size as a person meets them: a value left by Tab,
// an arrow or a click is computed before the next field opens, Ctrl+PgDn and
// Ctrl+PgUp switch the pages, Ctrl+Home brings a scrolled page back to its
// top, the window keeps every tab and button within reach, and the window's
// close inside a dialog says that it ends the program. Needs a display
// (ctest runs this program under xvfb-run); without one every test skips and
// says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace keys_window_test { namespace {

using winsteps::Session;

// The shear resistance of the default entry by hand: the HE 300 A's web
// (t_w = 8.5 mm, S235) over the plate's 180 mm, 180 * 8.5 * 235 / sqrt(3) N.
const double V_RD = 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001;

// Row i's V field on the load page.
const ViewAreaItem *v_field(int i)
{
    GelenklastenListRow *r = typsession::load_row(i);
    if (!r)
        return nullptr;
    return typsession::find_item(
        [&](const ViewAreaItem *it) { return it->kind == VA_NUMBER_FIELD && it->number == &r->V1z; });
}

// The U the load page shows beside row i's force as it prints it ("1.445"),
// "" when none.
std::string shown_u(int i)
{
    const ViewAreaItem *head = typsession::find_item(
        [](const ViewAreaItem *it) { return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, "U"); });
    const ViewAreaItem *v = v_field(i);
    if (!head || !v)
        return "";
    const int ux = head->x1 - 509 + 479; // the U cells' left end in the area
    const ViewAreaItem *u = typsession::find_item(
        [&](const ViewAreaItem *it) { return it->kind == VA_NUMBER_FIELD && it->x1 == ux && it->y1 == v->y1; });
    if (!u)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *u->number);
    return text;
}

std::string hand_u(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v / V_RD);
    return text;
}

// The screen as drawn, for a reviewer: build/gallery/<name> (from the
// person's thread too).
void gallery_copy(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

// How a typed force is left, and where the next typing goes.
struct Leave {
    const char *what;
    const char *typed;                   // into row 1's V
    std::function<void(int, int)> leave; // given row 2's V field on the screen
    int next_row;                        // the row whose V the next typing reaches; -1: row 1's name
    const char *shot;
};

// A force left by Tab, by the down arrow or by a click on another field is
// taken and computed as one left by Enter, before the field it went to is
// typed into: the row shows the new U beside it at once (300 kN: U = 300 /
// V_Rd = 1.445, the hand value), and the next typing lands where the key or
// the click went.
TEST_F(Session, AForceLeftByTabOrAnArrowIsComputedAtOnce)
{
    const std::vector<Leave> cases = {
        {"Tab", "300", [](int, int) { wintest::Push_Key(SDLK_TAB); }, -1, "tab_computed_at_once.png"},
        {"the down arrow", "250", [](int, int) { wintest::Push_Key(SDLK_DOWN); }, 1, nullptr},
        {"a click on the next row's force", "120",
         [](int x, int y) {
             winsteps::move(x + 8, y - 4);
             winsteps::click(x + 8, y - 4);
         },
         1, nullptr},
    };
    Write_Input({{"LK 1", 100.0}, {"LK 2", 150.0}}, OLI_RESULTS_GOVERNING, 1);
    static std::string seen;
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    for (size_t i = 0; i <= cases.size(); i++)
        winsteps::steps.push_back([this, &cases, i] {
            if (i > 0) {
                const Leave &c = cases[i - 1];
                EXPECT_EQ(seen, hand_u(std::atof(c.typed))) << c.what << ": U beside the force before Enter";
                if (c.next_row < 0) {
                    char name[GELENKLASTEN_NAME_SIZE];
                    std::snprintf(name, sizeof name, "%.2s", typsession::load_row(0)->name);
                    EXPECT_STREQ(name, "55") << c.what << ": the name took the next typing";
                } else {
                    EXPECT_EQ(typsession::load_row(c.next_row)->V1z, 55.0) << c.what;
                    EXPECT_EQ(shown_u(c.next_row), hand_u(55.0)) << c.what;
                }
            }
            if (i == cases.size()) {
                winsteps::end_without_saving();
                return;
            }
            // Back to the start: row 1 100 kN named "LK 1", row 2 150 kN.
            Pad_Gelenklasten_Name(typsession::load_row(0)->name, "LK 1");
            typsession::load_row(0)->V1z = 100.0;
            typsession::load_row(1)->V1z = 150.0;
            Update_View_Area(Get_Typverb_Sheet_Area());
            const ViewAreaItem *f1 = v_field(0), *f2 = v_field(1);
            ASSERT_TRUE(f1 && f2);
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            typsession::item_screen(f1, &x1, &y1);
            typsession::item_screen(f2, &x2, &y2);
            const Leave c = cases[i];
            Act({{0,
                  [=] {
                      winsteps::move(x1 + 8, y1 - 4);
                      winsteps::click(x1 + 8, y1 - 4);
                      wintest::Push_Key(SDLK_a, KMOD_LCTRL);
                      wintest::Push_Text(c.typed);
                      c.leave(x2, y2);
                  }},
                 // The next field is open: what the page shows beside row 1 now.
                 {1200,
                  [c] {
                      seen = shown_u(0);
                      if (c.shot)
                          gallery_copy(c.shot);
                      wintest::Push_Key(SDLK_a, KMOD_LCTRL);
                      wintest::Push_Text("55");
                      wintest::Push_Key(SDLK_RETURN);
                  }},
                 {600, [x1, y1] { winsteps::move(x1 + 300, y1 + 200); }}});
        });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A session under openbox, the person's pointer and keys going through the
// display (xdotool): Shift is a key the person holds and lets go of, as at
// a desk.
using ManagedKeys = wintest::With_Window_Manager<Session>;

// A field of row i: 'N', 'V' or the name 'T'.
const ViewAreaItem *row_field(int i, char which)
{
    GelenklastenListRow *r = typsession::load_row(i);
    if (!r)
        return nullptr;
    return typsession::find_item([&](const ViewAreaItem *it) {
        return which == 'T' ? it->kind == VA_TEXT_FIELD && it->text == r->name
                            : it->kind == VA_NUMBER_FIELD && it->number == (which == 'N' ? &r->N1 : &r->V1z);
    });
}

// The display point of a field of row i (a step: found on the display now).
void display_point(int i, char which, int *rx, int *ry)
{
    const ViewAreaItem *f = row_field(i, which);
    ASSERT_NE(f, nullptr);
    int x = 0, y = 0;
    typsession::item_screen(f, &x, &y);
    ASSERT_TRUE(wintest::Display_Point(x + 8, y - 4, rx, ry));
}

// A typed force left by a key or a click, the person's next typing, then a
// click on a field of another row and a value typed there.
struct LeaveAndGoOn {
    const char *what;
    int from_row;
    const char *leave; // xdotool's keys; "shift+Tab" is typed with Shift held on past the next field's opening
    int next_row;      // the field the next typing reaches (-1: none)
    char next;
    int click_row;     // then a click on this row's field
    char click;
};

// Every leaving key takes the value (computed online), opens the field it
// names and the next typing lands there, even with Shift still held while
// that field opens; the click on another row afterwards opens that row's
// field at once and takes its value, and no key typed before it turns up
// there.
TEST_F(ManagedKeys, TheNextTypingAndTheNextClickLandWhereThePersonPutThem)
{
    const LeaveAndGoOn cases[] = {
        {"Shift+Tab, Shift held on", 0, "shift+Tab", 0, 'N', 1, 'V'},
        {"Tab", 0, "Tab", 0, 'T', 1, 'V'},
        {"Down", 0, "Down", 1, 'V', 0, 'N'},
        {"Up", 1, "Up", 0, 'V', 1, 'N'},
        {"a click on row 2's V", 0, nullptr, 1, 'V', 0, 'N'},
    };
    Write_Input({{"LK 1", 100.0}, {"LK 2", 150.0}}, OLI_RESULTS_GOVERNING, 1);
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    for (size_t i = 0; i <= std::size(cases); i++)
        winsteps::steps.push_back([this, &cases, i] {
            if (i > 0) {
                const LeaveAndGoOn &c = cases[i - 1];
                double v[2] = {100.0, 150.0}, n[2] = {0.0, 0.0};
                std::string name[2] = {"LK 1", "LK 2"};
                v[c.from_row] = 200.0;
                if (c.next == 'N')
                    n[c.next_row] = 7.0;
                else if (c.next == 'V')
                    v[c.next_row] = 7.0;
                else
                    name[c.next_row] = "7";
                (c.click == 'N' ? n : v)[c.click_row] = 77.0;
                for (int r = 0; r < 2; r++) {
                    const GelenklastenListRow *row = typsession::load_row(r);
                    ASSERT_NE(row, nullptr);
                    std::string shown(row->name);
                    shown.erase(shown.find_last_not_of(' ') + 1);
                    EXPECT_EQ(row->N1, n[r]) << c.what << ", row " << r + 1;
                    EXPECT_EQ(row->V1z, v[r]) << c.what << ", row " << r + 1;
                    EXPECT_EQ(shown, name[r]) << c.what << ", row " << r + 1;
                }
                EXPECT_EQ(Host_Message_Count(), 0) << c.what;
                if (i == 1)
                    winsteps::gallery("shift_tab_then_click.png");
            }
            if (i == std::size(cases)) {
                // The end dialog chosen by keys: Down chooses "beenden ohne
                // zu speichern", Tab moves the frame back to "speichern und
                // beenden" without choosing it, Enter ends without saving.
                winsteps::toolbar_click(TYPSHEET_END);
                return;
            }
            for (int r = 0; r < 2; r++) {
                GelenklastenListRow *row = typsession::load_row(r);
                ASSERT_NE(row, nullptr);
                row->N1 = 0.0;
                row->V1z = r == 0 ? 100.0 : 150.0;
                Pad_Gelenklasten_Name(row->name, r == 0 ? "LK 1" : "LK 2");
            }
            Update_View_Area(Get_Typverb_Sheet_Area());
            const LeaveAndGoOn c = cases[i];
            int fx = 0, fy = 0, kx = 0, ky = 0, cx = 0, cy = 0;
            display_point(c.from_row, 'V', &fx, &fy);
            display_point(c.click_row, c.click, &cx, &cy);
            display_point(1, 'V', &kx, &ky); // the click that leaves, on row 2's V
            std::vector<std::pair<int, std::function<void()>>> acts = {
                {0, [fx, fy] {
                     wintest::X_Click_At(fx, fy);
                     wintest::X_Keys("ctrl+a");
                     wintest::X_Type("200");
                 }}};
            if (!c.leave)
                acts.push_back({0, [kx, ky] { wintest::X_Click_At(kx, ky); }});
            else if (std::string(c.leave) == "shift+Tab")
                acts.push_back({0, [] { EXPECT_EQ(wintest::Run_Tool("xdotool keydown shift key Tab"), 0); }});
            else
                acts.push_back({0, [c] { wintest::X_Keys(c.leave); }});
            // Shift let go only after the next field has opened (the value
            // computed first); the next typing at once.
            acts.push_back({800, [] {
                                EXPECT_EQ(wintest::Run_Tool("xdotool keyup shift"), 0);
                                wintest::X_Keys("ctrl+a");
                                wintest::X_Type("7");
                                wintest::X_Keys("Return");
                            }});
            acts.push_back({0, [cx, cy] {
                                wintest::X_Click_At(cx, cy);
                                wintest::X_Keys("ctrl+a");
                                wintest::X_Type("77");
                                wintest::X_Keys("Return");
                            }});
            // The window's own event after the display's: the sheet looks at
            // the next step only when something came.
            acts.push_back({600, [] { wintest::Push_Move(300, 900); }});
            Act(std::move(acts));
        });
    winsteps::steps.push_back([this] {
        Act({{300, [] { wintest::X_Keys("Down"); }},
             {600,
              [] {
                  gallery_copy("end_dialog_down.png");
                  wintest::X_Keys("Tab");
              }},
             {600,
              [] {
                  gallery_copy("end_dialog_tab_frame.png");
                  wintest::X_Keys("Return");
              }}});
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err << ": Down chose ending without saving, Tab only the frame";
}

// Saved with a refused combination (IG-242, row 2 N = -50 kN, a compression
// the connection does not take), the box says what happened: the others
// were calculated, the refused one is named with its reason; the saved
// print list is the batch refresh's.
TEST_F(Session, SavingWithARefusedCombinationSaysWhatWasCalculated)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    std::string input = winsteps::sample_entry("IG-242.INP");
    const size_t at = input.find(" 0.000000 10000.000000");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, 22, " -50000.000000 10000.000000");
    Write_File("B001_01.INP", input);
    winsteps::steps.push_back([this] {
        Act({{0, [] { winsteps::end_saving(); }},
             {3000,
              [] {
                  gallery_copy("saved_with_refused_combination.png");
                  wintest::Push_Key(SDLK_RETURN);
              }}});
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Message_Holds("Tragfähigkeit nicht gewährleistet, eine Lastkombination wird nicht nachgewiesen:\n"
                              "Lk 2: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird "
                              "nicht nachgewiesen\nDie übrigen 2 Lastkombinationen sind berechnet (s. Druckliste)."));
    const std::string list = File("B001_01.OLI");
    Reset_All_State();
    Host_Set_Message_Echo(0);
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_EQ(File("B001_01.OLI"), list) << "the saved list is the batch refresh's";
}

// The register's tab whose page is shown, by the page's number.
int page_now() { return Get_Typverb_Sheet_Page(); }

// Ctrl+PgDn and Ctrl+PgUp go from page to page with the pointer anywhere,
// over the page's content too; Ctrl+Home brings a load page scrolled down by
// the wheel back to its top in a window lower than the sheet (the toolbar
// pinned at its top).
TEST_F(Session, CtrlKeysSwitchPagesAndBringThePageBackToItsTop)
{
    typsession::Loads loads;
    for (int i = 1; i <= 60; i++)
        loads.push_back({"LK " + std::to_string(i), 10.0 + i});
    Write_Input(loads);
    const struct {
        SDL_Keycode key;
        int page;
    } keys[] = {{SDLK_PAGEDOWN, 4}, {SDLK_PAGEDOWN, 1}, {SDLK_PAGEUP, 4}};
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        const auto k = keys[i];
        winsteps::steps.push_back([k] {
            winsteps::move(300, 400); // over the page's content
            wintest::Push_Key(k.key, KMOD_LCTRL);
        });
        winsteps::steps.push_back([k] {
            EXPECT_EQ(page_now(), k.page);
            winsteps::move(310, 400);
        });
    }
    static int oy_scrolled = 0;
    winsteps::steps.push_back([this] {
        ASSERT_EQ(page_now(), 4);
        ASSERT_EQ(Host_Window_Set_Size(1000, 640), 1);
        const ViewAreaItem *f = v_field(2);
        ASSERT_NE(f, nullptr);
        int x = 0, y = 0;
        typsession::item_screen(f, &x, &y);
        Act({{0, [x, y] {
                  winsteps::move(x + 200, y);
                  for (int n = 0; n < 8; n++) { // the wheel down over the table
                      SDL_Event e{};
                      e.type = SDL_MOUSEWHEEL;
                      e.wheel.y = -1;
                      wintest::Push_Event(e);
                  }
              }},
             {600, [x, y] { winsteps::move(x + 210, y); }}});
    });
    winsteps::steps.push_back([this] {
        int ox = 0, oy = 0;
        Get_View_Area_Origin(Get_Typverb_Sheet_Area(), &ox, &oy);
        oy_scrolled = oy;
        ASSERT_GT(oy, 0) << "the page scrolled down";
        winsteps::gallery("load_page_scrolled_pinned.png");
        Act({{0, [] { wintest::Push_Key(SDLK_HOME, KMOD_LCTRL); }}, {500, [] { winsteps::move(320, 300); }}});
    });
    winsteps::steps.push_back([] {
        int ox = 0, oy = 0;
        Get_View_Area_Origin(Get_Typverb_Sheet_Area(), &ox, &oy);
        EXPECT_EQ(oy, 0) << "Ctrl+Home: the page at its top (it was at " << oy_scrolled << ")";
        int wx = 0, wy = 0;
        EXPECT_TRUE(Host_Window_From_Screen(110, 30, &wx, &wy)) << "the tabs in view";
        winsteps::gallery("ctrl_home_page_top.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A window made as small as it goes keeps the register's tabs left of the
// pinned toolbar and every toolbar button in view: each is clicked there.
TEST_F(Session, TheSmallestWindowKeepsEveryTabAndButtonWithinReach)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] {
        ASSERT_EQ(Host_Window_Set_Size(320, 200), 1);
        int min_w = 0, min_h = 0, fx = 0, fy = 0, fw = 0, fh = 0;
        Host_Window_Minimum_Size(&min_w, &min_h);
        ASSERT_TRUE(Host_Window_Frame(&fx, &fy, &fw, &fh));
        EXPECT_GE(fw, min_w);
        EXPECT_GE(fh, min_h);
        EXPECT_LE(min_w, 640) << "no larger than it needs";
        // Each tab's middle and each button's middle are shown, at a window
        // pixel of their own.
        int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
        ASSERT_TRUE(Host_Window_Pinned_Rect(&px1, &py1, &px2, &py2));
        int pwx = 0, pwy = 0;
        ASSERT_TRUE(Host_Window_From_Screen(px1, py1, &pwx, &pwy));
        for (const int tab_x : {40, 110}) {
            int wx = 0, wy = 0;
            ASSERT_TRUE(Host_Window_From_Screen(tab_x, 30, &wx, &wy)) << tab_x;
            EXPECT_LT(wx, pwx) << "the tab at x " << tab_x << " lies left of the pinned toolbar";
            EXPECT_LT(wx, fw);
        }
        for (const int action : {TYPSHEET_ONLINE, TYPSHEET_NAD, TYPSHEET_PRINT_OPTIONS, TYPSHEET_PREVIEW,
                                 TYPSHEET_PRINT, TYPSHEET_PLOT, TYPSHEET_HELP, TYPSHEET_END}) {
            int x = 0, y = 0, wx = 0, wy = 0;
            typsession::Toolbar_Button_Centre(action, &x, &y);
            ASSERT_TRUE(Host_Window_From_Screen(x, y, &wx, &wy)) << action;
            EXPECT_TRUE(wx >= 0 && wx < fw && wy >= 0 && wy < fh) << action;
        }
        winsteps::gallery("smallest_window.png"); // the window as shown
        winsteps::move(110, 30);
        winsteps::click(110, 30);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(page_now(), 4) << "the load tab was clicked in the smallest window";
        winsteps::move(40, 30);
        winsteps::click(40, 30);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(page_now(), 1);
        winsteps::toolbar_click(TYPSHEET_ONLINE);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->online, 1) << "the online button was clicked";
        ASSERT_EQ(Host_Window_Set_Size(NPIXEL_X, NPIXEL_Y), 1); // the end dialog's buttons in view
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The print options by keys alone: Tab and Shift+Tab move the frame over
// the button, the boxes, the options and the scale field (which opens with
// its text selected), Space turns the framed box or chooses the framed
// option, the arrows choose within the options; a digit typed once the
// field is left goes nowhere; Enter takes the changes, and Enter with the
// frame on ✗ puts them back.
TEST_F(Session, ThePrintOptionsWorkByKeys)
{
    Write_Input({{"LK 1", 40.0}});
    static OliProps was{};
    const auto p = [] { return &Get_Typverb_Record()->props; };
    // Space comes as typed text, as the window reports a person's Space.
    const auto keys = [](std::initializer_list<SDL_Keycode> ks, Uint16 mod = KMOD_NONE) {
        for (SDL_Keycode k : ks)
            if (k == SDLK_SPACE)
                wintest::Push_Text(" ");
            else
                wintest::Push_Key(k, mod);
    };
    winsteps::steps.push_back([p] {
        was = *p();
        ASSERT_EQ(was.graphics, 1) << "the scale field is shown";
        ASSERT_NE(was.sketch_scale, 12.0);
        winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS);
    });
    // "Vorbemerkungen", then "Grafik": Space turns it off.
    winsteps::steps.push_back([keys] { keys({SDLK_TAB, SDLK_TAB, SDLK_SPACE}); });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->graphics, 0);
        // On again; Tab opens the scale field: "12" replaces its text, Tab
        // takes it and frames "Eingabeparameter", where "7" goes nowhere.
        keys({SDLK_SPACE, SDLK_TAB});
        wintest::Push_Text("12");
        keys({SDLK_TAB});
        wintest::Push_Text("7");
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->graphics, 1);
        EXPECT_EQ(p()->sketch_scale, 12.0);
        EXPECT_EQ(p()->input_data, was.input_data) << "a digit on a box changes nothing";
        winsteps::gallery("print_options_keys.png");
        keys({SDLK_SPACE}); // "Eingabeparameter" turned
        // Shift+Tab back into the scale field: "3", and Shift+Tab on to "Grafik".
        keys({SDLK_TAB}, KMOD_LSHIFT);
        wintest::Push_Text("3");
        keys({SDLK_TAB}, KMOD_LSHIFT);
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->input_data, !was.input_data);
        EXPECT_EQ(p()->sketch_scale, 3.0);
        EXPECT_EQ(p()->graphics, 1);
        // From "Grafik" over the field and five boxes to "standard".
        keys({SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_SPACE});
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->results_mode, OLI_RESULTS_STANDARD);
        keys({SDLK_DOWN});
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->results_mode, OLI_RESULTS_MINIMAL);
        keys({SDLK_UP, SDLK_UP}); // over "standard" to "ausführlich"
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->results_mode, OLI_RESULTS_DETAILED);
        keys({SDLK_RETURN}); // takes the changes
    });
    winsteps::steps.push_back([p] {
        EXPECT_EQ(p()->results_mode, OLI_RESULTS_DETAILED) << "kept";
        EXPECT_EQ(p()->sketch_scale, 3.0);
        EXPECT_EQ(p()->input_data, !was.input_data);
        winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS);
    });
    // Again: "Grafik" turned off, then Shift+Tab over the button and round
    // to OK and ✗, whose Enter puts it back.
    winsteps::steps.push_back([keys] {
        keys({SDLK_TAB, SDLK_TAB, SDLK_SPACE});
        keys({SDLK_TAB, SDLK_TAB, SDLK_TAB}, KMOD_LSHIFT);
    });
    winsteps::steps.push_back([p, keys] {
        EXPECT_EQ(p()->graphics, 0);
        winsteps::gallery("print_options_cancel_framed.png");
        keys({SDLK_RETURN});
    });
    winsteps::steps.push_back([p] {
        EXPECT_EQ(p()->graphics, 1) << "Enter on the framed cancel button cancelled";
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The annex sets by keys: the arrows move the list's mark, Enter takes the
// marked set; Tab frames the buttons in turn from OK (Neu..., Bearbeiten...,
// Löschen, ✗), and Enter on the framed ✗ cancels.
TEST_F(Session, TheAnnexSetListWorksByKeys)
{
    Write_Input({{"LK 1", 40.0}});
    static std::string before, below;
    static SDL_Keycode arrow = SDLK_DOWN;
    winsteps::steps.push_back([] {
        before = Get_NAD_Name();
        winsteps::toolbar_click(TYPSHEET_NAD);
    });
    winsteps::steps.push_back([] {
        // The list as the dialog shows it: the set below the chosen one.
        int at = -1;
        for (int i = 0; i < Get_NAD_Set_Count(); i++)
            if (before == Get_NAD_Set_Name(i))
                at = i;
        ASSERT_GE(at, 0);
        const int to = at + 1 < Get_NAD_Set_Count() ? at + 1 : at - 1;
        below = Get_NAD_Set_Name(to);
        arrow = to > at ? SDLK_DOWN : SDLK_UP;
        wintest::Push_Key(arrow);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(below, Get_NAD_Name()) << "the mark moved";
        for (int i = 0; i < 4; i++)
            wintest::Push_Key(SDLK_TAB);
    });
    winsteps::steps.push_back([] {
        winsteps::gallery("annex_list_cancel_framed.png");
        wintest::Push_Key(SDLK_RETURN); // the framed cancel button
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(before, Get_NAD_Name()) << "cancelled: the set of before";
        winsteps::toolbar_click(TYPSHEET_NAD);
    });
    winsteps::steps.push_back([] {
        wintest::Push_Key(arrow);
        wintest::Push_Key(SDLK_RETURN);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(below, Get_NAD_Name()) << "Enter took the marked set";
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The window's close (✕) inside the print options, the annex editor's list
// and the preface editor (its caret in the text) asks the program's question,
// which says that it ends the program unsaved; "Nein" (Esc) goes on there.
struct CloseInside {
    const char *what;
    std::vector<std::function<void()>> open; // one step each
    std::function<void()> inside;            // the person's action there first (none: nothing)
    const char *shot;
};

// The steps of one dialog: opened, the window's close, "Nein" (Esc), then
// out of the dialog by Esc.
void close_inside(Session &s, const CloseInside &c)
{
    static int asked = 0;
    static const CloseInside *now = nullptr;
    now = &c;
    s.Write_Input({{"LK 1", 40.0}});
    for (const auto &step : c.open)
        winsteps::steps.push_back(step);
    winsteps::steps.push_back([&s] {
        Host_Clear_Messages();
        asked = 0;
        const char *shot = now->shot;
        const std::function<void()> inside = now->inside ? now->inside : std::function<void()>([] {});
        std::vector<std::pair<int, std::function<void()>>> acts = {
            {0, inside},
            {500, [] { wintest::Push_Close(); }},
            {1200, [shot] {
                 if (shot)
                     gallery_copy(shot); // the question over the dialog
                 wintest::Push_Key(SDLK_ESCAPE); // "Nein"
             }}};
        // Still there: the preface editor is left by Ctrl+Enter (its text
        // untouched), each dialog by Esc.
        if (now->inside)
            acts.push_back({700, [] { wintest::Push_Key(SDLK_RETURN, KMOD_LCTRL); }});
        for (size_t k = now->inside ? 1 : 0; k < now->open.size(); k++)
            acts.push_back({700, [] { wintest::Push_Key(SDLK_ESCAPE); }});
        acts.push_back({700, [] { winsteps::move(300, 905); }});
        s.Act(acts);
    });
    winsteps::steps.push_back([] {
        // Each box is logged once it is answered.
        for (int i = 0; i < Host_Message_Count(); i++)
            asked += std::strcmp(Host_Get_Message(i)->text, "Programm ohne Speichern beenden?") == 0;
        EXPECT_EQ(asked, 1) << now->what << ": the close asked once, saying it ends the program";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(s.Run_Steps(), STAHL_EXIT_NOT_SAVED) << s.err;
}

TEST_F(Session, TheWindowsCloseInThePrintOptionsSaysItEndsTheProgram)
{
    static const CloseInside c = {
        "the print options", {[] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); }}, nullptr,
        "close_in_print_options.png"};
    close_inside(*this, c);
}

TEST_F(Session, TheWindowsCloseInTheAnnexSelectionSaysItEndsTheProgram)
{
    static const CloseInside c = {
        "the annex selection", {[] { winsteps::toolbar_click(TYPSHEET_NAD); }}, nullptr, nullptr};
    close_inside(*this, c);
}

// Typing in the preface editor has a wait of its own: the close reaches it.
TEST_F(Session, TheWindowsCloseInThePrefaceEditorSaysItEndsTheProgram)
{
    static const int dx1 = NPIXEL_X / 2 - 185, dy1 = NPIXEL_Y / 2 - 292;
    static const int cx1 = NPIXEL_X / 2 - 300, cy1 = NPIXEL_Y / 2 - 200;
    static const CloseInside c = {
        "the preface editor",
        {[] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); },
         [] { winsteps::click(dx1 + 10 + 40, dy1 + 42 + 43); }}, // "Vorbemerkungen"
        [] { winsteps::click(cx1 + 5 + 100, cy1 + 34 + 120); }, // the caret in the text
        "close_in_preface_editor.png"};
    close_inside(*this, c);
}

} } // namespace keys_window_test
