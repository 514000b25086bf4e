// Small things a person sees in the window: a force typed as "-0", the print
// options' scale field, the unit under V_j,Rd on the notched beam's page, the
// annex editor's field behind its refusal box, the plan tool's wait box and
// the End button's tooltip. Needs a display (ctest runs this program under
// scripts/xdisplay.sh); without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/toolbar.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/oliprdlg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

#include <sys/stat.h>

namespace details_window_test { namespace {

using winsteps::Session;
using typsession::find_in_areas;
using typsession::item_screen;

void gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

// Types over a number field of any open area (a click, Ctrl+A, the text, Enter).
void type_into(const double *value, const char *text)
{
    int area = -1;
    const ViewAreaItem *it =
        find_in_areas([&](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == value; }, &area);
    ASSERT_NE(it, nullptr);
    int x = 0, y = 0;
    item_screen(area, it, &x, &y);
    winsteps::move(x + 4, y - 4);
    winsteps::click(x + 4, y - 4);
    wintest::Push_Key(SDLK_a, KMOD_LCTRL);
    wintest::Push_Text(text);
    wintest::Push_Key(SDLK_RETURN);
}

// The text a number field shows now.
std::string shown_text(const double *value)
{
    int area = -1;
    const ViewAreaItem *it =
        find_in_areas([&](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == value; }, &area);
    if (!it)
        return "(no field)";
    char buf[512];
    (void)View_Area_Number_Text(it, buf);
    return buf;
}

// "-0" typed into a force field is zero: the field shows 0.00, and the
// saved value has no sign.
TEST_F(Session, AMinusZeroForceIsShownAsZero)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([] {
        const GelenklastenListRow *r = typsession::load_row(0);
        ASSERT_NE(r, nullptr);
        type_into(&r->V1z, "-0");
    });
    winsteps::steps.push_back([] {
        const GelenklastenListRow *r = typsession::load_row(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->V1z, 0.0);
        EXPECT_FALSE(std::signbit(r->V1z)) << "no negative zero";
        EXPECT_EQ(shown_text(&r->V1z).find('-'), std::string::npos) << shown_text(&r->V1z);
        gallery("minus_zero_force.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The print options' scale field takes 0 (each sketch its own) and 1:1 to
// 1:50; a scale the sketches cannot use is refused with a box (titled
// "Eingabe nicht übernommen", as every field's refusal) and the value shown
// before stays; a text that is no number is refused as none.
TEST_F(Session, TheScaleFieldRefusesAScaleTheSketchesCannotUse)
{
    Write_Input({{"LK 1", 40.0}});
    static const char *const unusable = "für die Skizzen nicht verwendbar";
    const struct {
        const char *typed;
        double kept;       // the value afterwards; -1: the one before
        const char *told;  // a part of the box's text
    } cases[] = {{"123456", -1, unusable}, {"99999999", -1, unusable}, {"0.5", -1, unusable}, {"-3", -1, unusable},
                 {"abc", -1, "Die Eingabe «abc» ist keine gültige Zahl."},
                 {"12.5", 12.5, nullptr}, {"50", 50.0, nullptr}, {"0", 0.0, nullptr}};
    static double before = 0.0;
    winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); });
    for (const auto &c : cases) {
        const std::string typed = c.typed;
        const double kept = c.kept;
        const char *told = c.told;
        winsteps::steps.push_back([this, typed, kept] {
            before = Get_Typverb_Record()->props.sketch_scale;
            Host_Clear_Messages();
            type_into(&Get_Typverb_Record()->props.sketch_scale, typed.c_str());
            // The box waits for its OK (the person's Enter once it is up).
            if (kept < 0)
                Act({{1500, [] { wintest::Push_Key(SDLK_RETURN); }}});
        });
        winsteps::steps.push_back([typed, kept, told] {
            if (kept < 0) {
                ASSERT_GE(Host_Message_Count(), 1) << typed;
                const std::string text = Host_Get_Message(Host_Message_Count() - 1)->text;
                EXPECT_NE(text.find(told), std::string::npos) << text;
                EXPECT_STREQ(Host_Get_Message(Host_Message_Count() - 1)->title, "Eingabe nicht übernommen") << typed;
            } else {
                EXPECT_EQ(Host_Message_Count(), 0) << typed;
            }
            const double now = Get_Typverb_Record()->props.sketch_scale;
            EXPECT_EQ(now, kept < 0 ? before : kept) << typed;
            EXPECT_EQ(shown_text(&Get_Typverb_Record()->props.sketch_scale).find('*'), std::string::npos);
            if (typed == "99999999")
                gallery("scale_refused_kept.png");
            winsteps::move(NPIXEL_X / 2, NPIXEL_Y / 2 - 251);
        });
    }
    winsteps::steps.push_back([] {
        const int x1 = NPIXEL_X / 2 - 185, y2 = NPIXEL_Y / 2 + 292;
        winsteps::click(x1 + 14 + 5, y2 - 29 + 5); // cancel
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The notched beam's results name the unit under V_j,Rd as under V_1,Ed.
TEST_F(Session, TheNotchedBeamsPageNamesTheUnitOfItsResistance)
{
    Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, 1, 302); // online: the page shows its results
    winsteps::steps.push_back([] {
        // The head of the results: V_j,Rd at x + 134, its unit below it.
        const ViewAreaItem *v = typsession::find_item([](const ViewAreaItem *i) {
            return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "j,Rd");
        });
        ASSERT_NE(v, nullptr) << "the page shows V_j,Rd";
        const ViewAreaItem *unit = typsession::find_item([&](const ViewAreaItem *i) {
            return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "kN") && i->y1 > v->y1 &&
                   i->y1 < v->y1 + 30 && std::abs(i->x1 - (v->x1 - 8)) < 20;
        });
        EXPECT_NE(unit, nullptr) << "kN under V_j,Rd";
        gallery("ik_vjrd_unit.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// While the plan tool runs, its wait box keeps its text 10 pixels or more
// from the frame (the text is longer than the box was).
TEST_F(Session, ThePlanToolsWaitBoxTextKeepsOffItsFrame)
{
    const std::string tool = exec.File("Torvane.exe");
    typsession::Write_Folder_File(exec, "Torvane.exe", "#!/bin/sh\nsleep 1.5\n");
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    Write_Input({{"LK 1", 40.0}});
    static int left_gap = -1, right_gap = -1;
    winsteps::steps.push_back([this] {
        winsteps::toolbar_click(TYPSHEET_PLOT);
        Act({{800, [] {
                  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
                  auto dark = [](int x, int y) {
                      int r = 255, g = 255, b = 255;
                      return Host_Get_Pixel(x, y, &r, &g, &b) && r < 90 && g < 90 && b < 90;
                  };
                  // The frame's sides, from the centre outwards on a row of
                  // the box below the text and the squares (white inside).
                  int frame_l = -1, frame_r = -1;
                  for (int x = cx; x >= cx - 400 && frame_l < 0; x--)
                      if (dark(x, cy + 22))
                          frame_l = x;
                  for (int x = cx; x <= cx + 400 && frame_r < 0; x++)
                      if (dark(x, cy + 22))
                          frame_r = x;
                  int text_l = -1, text_r = -1;
                  for (int y = cy - 26; y <= cy - 3; y++)
                      for (int x = frame_l + 1; x < frame_r; x++)
                          if (dark(x, y)) {
                              text_l = text_l < 0 ? x : std::min(text_l, x);
                              text_r = std::max(text_r, x);
                          }
                  {
                      // For a reviewer (the program only reads the screen meanwhile).
                      const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
                      std::filesystem::create_directories(dir);
                      (void)Host_Save_PNG((dir + "/plan_tool_wait_box.png").c_str());
                  }
                  if (frame_l >= 0 && frame_r >= 0 && text_l >= 0) {
                      left_gap = text_l - frame_l;
                      right_gap = frame_r - text_r;
                  }
                  wintest::Push_Move(300, 900);
              }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_GE(left_gap, 10) << "the text's left end from the frame";
        EXPECT_GE(right_gap, 10) << "the text's right end from the frame";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A refused value in the annex editor: while its box is up, the field shows
// the value it keeps, as after the box, never the refused one (nor stars).
TEST_F(Session, TheAnnexEditorsFieldShowsItsValueBehindTheRefusal)
{
    Write_Input({{"LK 1", 40.0}});
    const int dx = NPIXEL_X / 2 - 145, dy = NPIXEL_Y / 2 - 145;
    static int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
    static std::vector<int> during, after;
    auto field_pixels = [] {
        std::vector<int> v;
        for (int y = fy1; y <= fy2; y++)
            for (int x = fx1; x <= fx2; x++) {
                int r = 0, g = 0, b = 0;
                (void)Host_Get_Pixel(x, y, &r, &g, &b);
                v.push_back(r << 16 | g << 8 | b);
            }
        return v;
    };
    winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_NAD); });
    winsteps::steps.push_back([dx, dy] { winsteps::click(dx + 290 + 5, dy + 90 + 5); }); // "Bearbeiten..."
    winsteps::steps.push_back([] { winsteps::click(495, 160 + 30 * 2 + 8); });             // EN 1993
    winsteps::steps.push_back([this, field_pixels] {
        // The page's third number field: gamma M2.
        int area = -1, n = 0;
        const ViewAreaItem *it = nullptr;
        for (int a = 0; a < 64 && !it; a++)
            if (View_Area_Valid(a) && View_Area_Slot(a)->x1 == 20 && View_Area_Slot(a)->y1 == 60) // the editor's page
                for (const ViewAreaItem *i = View_Area_Slot(a)->head; i && !it; i = i->next)
                    if (i->kind == VA_NUMBER_FIELD && ++n == 3) {
                        it = i;
                        area = a;
                    }
        ASSERT_NE(it, nullptr);
        int x = 0, y = 0;
        item_screen(area, it, &x, &y);
        fx1 = x - 4, fy1 = y - 12, fx2 = x + 60, fy2 = y + 3;
        winsteps::move(x + 4, y - 4);
        winsteps::click(x + 4, y - 4);
        wintest::Push_Key(SDLK_a, KMOD_LCTRL);
        wintest::Push_Text("100");
        wintest::Push_Key(SDLK_RETURN);
        Act({{1500, [field_pixels] {
                  during = field_pixels();
                  wintest::Push_Key(SDLK_RETURN);
              }}});
    });
    winsteps::steps.push_back([field_pixels] {
        after = field_pixels();
        EXPECT_TRUE(typsession::Session::Message_Holds("EN 1993-1-1: └M2 (ständige und vorübergehende Situation"));
        EXPECT_TRUE(during == after) << "the field behind the box showed another value";
        gallery("annex_editor_after_refusal.png");
        wintest::Push_Key(SDLK_ESCAPE); // the editor: nothing changed
    });
    winsteps::steps.push_back([dx, dy] { winsteps::click(dx + 16 + 5, dy + 261 + 5); }); // the dialog's cancel
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The End button's tooltip says "Ende" whole and in view, in a window as
// large as the screen and in a smaller one, whose toolbar is moved to its top
// right (the tooltip with it; else it stood at its own place, under the
// window's scroll bar or out of view).
TEST_F(Session, TheEndButtonsTooltipIsShownWhole)
{
    Write_Input({{"LK 1", 40.0}});
    static int x1 = 0, y1 = 0, x2 = 0, y2 = 0, count = 0, in_view = 0;
    auto check = [](int width) {
        EXPECT_GT(count, 0) << width;
        EXPECT_TRUE(in_view) << "the tooltip " << x1 << "," << y1 << " - " << x2 << "," << y2 << " in view at "
                             << width;
    };
    const int widths[] = {0, 900};
    for (int k = 0; k < 2; k++) {
        const int width = widths[k], before = k > 0 ? widths[k - 1] : -1;
        winsteps::steps.push_back([this, width, before, check] {
            if (before >= 0)
                check(before);
            count = in_view = 0;
            if (width) {
                ASSERT_EQ(Host_Window_Set_Size(width, 700), 1);
            }
            int x = 0, y = 0;
            typsession::Toolbar_Button_Centre(TYPSHEET_END, &x, &y);
            winsteps::move(x, y);
            Act({{1200, [width] {
                      count = Get_Toolbar_Tooltip_Count(&x1, &y1, &x2, &y2);
                      int a = 0, b = 0, c = 0, d = 0;
                      in_view = Host_Window_From_Screen(x1, y1, &a, &b) && Host_Window_From_Screen(x2, y2, &c, &d);
                      const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
                      std::filesystem::create_directories(dir);
                      (void)Host_Save_PNG((dir + (width ? "/end_tooltip_small.png" : "/end_tooltip.png")).c_str());
                      wintest::Push_Move(300, 600);
                  }}});
        });
    }
    winsteps::steps.push_back([check] {
        check(900);
        gallery("end_tooltip_small_window.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// "?" of each page, and F1 anywhere on it, shows the program's own help for
// that page, from the help file it ships, never the box saying that no help
// can be shown.
TEST_F(Session, TheHelpButtonAndF1ShowTheProgramsOwnHelpOfThePage)
{
    Write_Input({{"LK 1", 40.0}});
    const struct {
        int page;
        const char *topic, *heading;
    } pages[] = {{TYPSHEET_PAGE_TYPVERB, "mv415_register1", "Seite \"Typisierter Anschluss\""},
                 {TYPSHEET_PAGE_LOADS, "mv415_register2", "Seite \"Schnittgrößen im Gelenk\""}};
    const struct {
        const char *what;
        void (*ask)(void);
    } ways[] = {{"the toolbar's \"Hilfe\"", [] { winsteps::toolbar_click(TYPSHEET_HELP); }},
                {"F1 over the page", [] {
                     winsteps::move(300, 600);
                     wintest::Push_Key(SDLK_F1);
                 }},
                {"F1 over the tabs", [] {
                     winsteps::move(200, 30);
                     wintest::Push_Key(SDLK_F1);
                 }}};
    // The pages in turn for each way: each help asked for is the other
    // page's than the one asked for before it.
    static int shown[2][3];
    for (int w = 0; w < 3; w++)
        for (int i = 0; i < 2; i++) {
            const auto &c = pages[i];
            const auto &way = ways[w];
            winsteps::steps.push_back([c] { typsession::Register_Click(c.page); });
            winsteps::steps.push_back([this, c, i, w, way] {
                Act({{0, way.ask},
                     {1000, [c, i, w] {
                          int area = -1;
                          shown[i][w] = find_in_areas(
                                            [&](const ViewAreaItem *it) {
                                                return it->kind == VA_TEXT && !std::strcmp(it->text, c.heading);
                                            },
                                            &area) != nullptr;
                          if (i == 0 && w == 0) {
                              const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
                              std::filesystem::create_directories(dir);
                              EXPECT_EQ(Host_Save_PNG((dir + "/help_typ_page.png").c_str()), 1);
                          }
                          wintest::Push_Key(SDLK_ESCAPE);
                      }}});
            });
            winsteps::steps.push_back([c, i, w, way] {
                EXPECT_STREQ(Host_Get_Help_Topic(), c.topic) << way.what;
                EXPECT_EQ(shown[i][w], 1) << c.topic << ", " << way.what << ": the help's heading was shown";
                winsteps::move(300, 900); // the sheet gets an event after the box
            });
        }
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(Message_Holds("kann nicht angezeigt werden"));
}

// The typed page's help (the longest) in a window lower than it: the box
// is no higher than the window shows, its text scrolls, and its ✗ is
// within reach: clicked, it closes the box.
TEST_F(Session, TheHelpBoxFitsALowWindowAndItsCancelIsWithinReach)
{
    Write_Input({{"LK 1", 40.0}});
    static const char *const heading = "Seite \"Typisierter Anschluss\"";
    static int reached = 0;
    winsteps::steps.push_back([this] {
        ASSERT_EQ(Host_Window_Set_Size(900, 600), 1);
        winsteps::toolbar_click(TYPSHEET_HELP);
        Act({{1000, [] {
                  int area = -1;
                  if (!find_in_areas(
                          [](const ViewAreaItem *it) { return it->kind == VA_TEXT && !std::strcmp(it->text, heading); },
                          &area)) {
                      ADD_FAILURE() << "the help is shown";
                      return;
                  }
                  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                  View_Area_Screen_Rect(area, &x1, &y1, &x2, &y2);
                  // The box: its title band 40 pixels above the text, its ✗ 30
                  // pixels into it from the left, 28 above its bottom, which lies
                  // 44 below the text (the slider beside the text when it scrolls).
                  int wx = 0, wy = 0;
                  const int cancel_x = x1 - 10 + 30 + 10, cancel_y = y2 + 44 - 28 + 10;
                  reached = Host_Window_From_Screen(x1 + 5, y1 - 30, &wx, &wy) &&
                            Host_Window_From_Screen(cancel_x, cancel_y, &wx, &wy);
                  std::filesystem::create_directories(std::string(STAHL_BINARY_DIR) + "/gallery");
                  EXPECT_EQ(Host_Save_PNG((std::string(STAHL_BINARY_DIR) + "/gallery/help_low_window.png").c_str()), 1);
                  if (reached) {
                      winsteps::move(cancel_x, cancel_y);
                      winsteps::click(cancel_x, cancel_y);
                  } else {
                      wintest::Push_Key(SDLK_ESCAPE);
                  }
              }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(reached, 1) << "the box's title and its cancel button are in the window";
        winsteps::gallery("help_low_window_after.png");
        int area = -1;
        EXPECT_EQ(
            find_in_areas([](const ViewAreaItem *it) { return it->kind == VA_TEXT && !std::strcmp(it->text, heading); },
                          &area),
            nullptr)
            << "the click on cancel closed the box";
        ASSERT_EQ(Host_Window_Set_Size(NPIXEL_X, NPIXEL_Y), 1); // the end dialog's buttons in view
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}
} } // namespace details_window_test
