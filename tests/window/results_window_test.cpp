// The utilisations on the window's pages, in a real window driven by the
// pointer and the keys: each U stands beside its own force (the results keep
// the user's combination numbers), a row without forces shows no U and never
// governs, a tiny load shows its small U and never "Fehler", and the four
// sample entries save byte for byte when nothing was changed. Needs a
// display (ctest runs this program on a display of its own, scripts/xdisplay.sh); without one every test
// skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostwin.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/wintest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace results_window_test { namespace {

void push_move(int x, int y)
{
    wintest::Push_Move(x, y);
}
void push_click(int x, int y)
{
    wintest::Push_Move(x, y);
    wintest::Push_Click(x, y);
}
void push_text(const char *text)
{
    wintest::Push_Text(text);
}
void push_key(int key)
{
    if (key == 1) // Ctrl+A
        wintest::Push_Key(SDLK_a, KMOD_LCTRL);
    else
        wintest::Push_Key(key == HOST_KEY_ENTER ? SDLK_RETURN : SDLK_ESCAPE);
}
int pending(void)
{
    SDL_PumpEvents();
    return Host_Script_Pending() + wintest::Unread_Window_Events();
}

struct WindowResults : typsession::Session {
    testutil::EnvGuard no_headless{"STAHL_EC3_HEADLESS", nullptr};

    void SetUp() override
    {
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
        typsession::User() = {push_click, push_move, push_text, push_key, pending};
    }
    void TearDown() override
    {
        typsession::User() = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
        Set_CallSometimesFunc_to_PS(nullptr);
    }
};

// The shear resistance of entry 123 by hand: the HE 300 A's web (t_w =
// 8.5 mm, S235) over the plate's 180 mm, 180 * 8.5 * 235 / sqrt(3) N.
const double V_RD = 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001;

// What the load page shows right of a row's forces.
enum Shown { NO_U, U_BLACK, U_GOVERNING, FEHLER };

struct RowExpect {
    Shown shown;
    double u; // for a U shown: the hand value, compared at the printed 3 decimals
};

// The load page's heading "U" (its items are placed against it).
const ViewAreaItem *u_heading()
{
    return typsession::find_item(
        [](const ViewAreaItem *it) { return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, "U"); });
}

// The window's pixels of a rectangle of the screen: how many are green
// (the governing mark), red and dark (text).
struct Inks {
    int green = 0, red = 0, dark = 0, blue = 0;
};
Inks inks(int x1, int y1, int x2, int y2)
{
    Inks k;
    std::vector<unsigned char> rgb((size_t)(x2 - x1 + 1) * (y2 - y1 + 1) * 3);
    EXPECT_EQ(Host_Window_Read_Screen_Rect(x1, y1, x2, y2, rgb.data()), 1);
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const int r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
        k.green += g > r + 60 && g > b + 40;
        k.red += r > g + 80 && r > b + 80;
        k.blue += b > r + 80 && b > g + 40;
        k.dark += r < 170 && g < 170 && b < 170; // the display-only fields' grey text included
    }
    return k;
}

// Checks every row of the load list against its expectation: the item the
// page puts beside the row's V field (at the field's height), and the
// window's pixels there.
void check_load_rows(const std::vector<RowExpect> &rows, const char *step)
{
    SCOPED_TRACE(step);
    const ViewAreaItem *head = u_heading();
    ASSERT_NE(head, nullptr) << "online: the U column is shown";
    const int ux = head->x1 - 509 + 479; // the U cells' left end in the area
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        GelenklastenListRow *r = typsession::load_row((int)i);
        ASSERT_NE(r, nullptr);
        const ViewAreaItem *v = typsession::find_item(
            [&](const ViewAreaItem *it) { return it->kind == VA_NUMBER_FIELD && it->number == &r->V1z; });
        ASSERT_NE(v, nullptr);
        const ViewAreaItem *u = typsession::find_item([&](const ViewAreaItem *it) {
            return it->x1 == ux && it->y1 == v->y1 && (it->kind == VA_NUMBER_FIELD || it->kind == VA_TEXT);
        });
        int sx = 0, sy = 0;
        typsession::item_screen(v, &sx, &sy);
        const int cx = sx - v->x1 + ux; // the cell's left end on the screen
        const Inks k = inks(cx, sy - 13, cx + 70, sy + 4);
        switch (rows[i].shown) {
        case NO_U:
            EXPECT_EQ(u, nullptr) << "a row without forces shows no U";
            EXPECT_EQ(k.dark + k.green + k.red, 0);
            break;
        case FEHLER:
            ASSERT_NE(u, nullptr);
            EXPECT_STREQ(u->text, "  Fehler");
            EXPECT_GT(k.red, 0);
            break;
        case U_BLACK:
        case U_GOVERNING: {
            ASSERT_NE(u, nullptr);
            ASSERT_EQ(u->kind, VA_NUMBER_FIELD) << (u->text ? u->text : "");
            char shown[32], hand[32];
            std::snprintf(shown, sizeof shown, "%.3f", *u->number);
            std::snprintf(hand, sizeof hand, "%.3f", rows[i].u);
            EXPECT_STREQ(shown, hand);
            const bool governing = rows[i].shown == U_GOVERNING;
            EXPECT_EQ(u->colour, governing ? Screen_Palette.green : Screen_Palette.black);
            EXPECT_EQ(k.green > 0, governing) << "green pixels only where the row governs";
            EXPECT_EQ(k.red, 0);
            EXPECT_GT(k.dark + k.green, 0);
            break;
        }
        }
    }
    EXPECT_EQ(typsession::find_item([](const ViewAreaItem *it) {
                  return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, "  Fehler");
              }),
              nullptr)
        << "no row reads as a failure";
}

void save_gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

// Types a force in kN into row i's V field, as a person does.
void type_force(int i, const char *text)
{
    GelenklastenListRow *r = typsession::load_row(i);
    if (r)
        typsession::type_number(&r->V1z, text);
}

// 100 / 0 / 150 kN of entry 123, online, on the load page; then tiny loads
// typed into the rows and a row added with "+". Each step's action, then the
// rows as the page must show them (U by hand: V / V_Rd).
TEST_F(WindowResults, EachUBesideItsOwnForceAndNoFailureForATinyLoad)
{
    Write_Input({{"LK 1", 100.0}, {"LK 2", 0.0}, {"LK 3", 150.0}}, OLI_RESULTS_GOVERNING, 1);
    struct Step {
        const char *what;
        std::function<void()> act;
        std::vector<RowExpect> rows;
        const char *screenshot; // build/gallery/<name>, or none
    };
    const std::vector<Step> table = {
        {"the load page",
         [] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); },
         {{U_BLACK, 100 / V_RD}, {NO_U, 0}, {U_GOVERNING, 150 / V_RD}},
         "results-load-page-100-0-150.png"},
        {"0.1 kN into row 2",
         [] { type_force(1, "0,1"); },
         {{U_BLACK, 100 / V_RD}, {U_BLACK, 0.1 / V_RD}, {U_GOVERNING, 150 / V_RD}},
         nullptr},
        {"a row added with +",
         [] { typsession::append_load_row(); },
         {{U_BLACK, 100 / V_RD}, {U_BLACK, 0.1 / V_RD}, {U_GOVERNING, 150 / V_RD}, {NO_U, 0}},
         nullptr},
        {"0.2 kN into row 3",
         [] { type_force(2, "0,2"); },
         {{U_GOVERNING, 100 / V_RD}, {U_BLACK, 0.1 / V_RD}, {U_BLACK, 0.2 / V_RD}, {NO_U, 0}},
         "results-load-page-tiny-loads.png"},
    };
    using typsession::steps;
    steps.clear();
    typsession::next_step = 0;
    for (size_t i = 0; i <= table.size(); ++i)
        steps.push_back([&table, i] {
            if (i > 0) {
                check_load_rows(table[i - 1].rows, table[i - 1].what);
                if (table[i - 1].screenshot)
                    save_gallery(table[i - 1].screenshot);
            }
            if (i < table.size())
                table[i].act();
            else
                typsession::Register_Click(TYPSHEET_PAGE_TYPVERB);
        });
    // The Typ page lists the same results by the user's numbers: Lk 1 to 3
    // with their own forces and U, the row without forces not at all.
    steps.push_back([] {
        save_gallery("results-typ-page-tiny-loads.png");
        const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
        std::vector<const ViewAreaItem *> us; // the U column, top down
        for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->text && !std::strcmp(it->text, "%6.3f"))
                us.push_back(it);
        std::sort(us.begin(), us.end(), [](auto a, auto b) { return a->y1 < b->y1; });
        const double u[] = {100 / V_RD, 0.1 / V_RD, 0.2 / V_RD};
        const double v[] = {100.0, 0.1, 0.2};
        EXPECT_EQ(us.size(), 3u) << "Lk 1 to 3, each with its U; the row without forces is not listed";
        for (size_t k = 0; k < us.size() && k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "Lk " << k + 1);
            // The combination's number and its force in the U's own row.
            const ViewAreaItem *number = typsession::find_item([&](const ViewAreaItem *it) {
                return it->kind == VA_NUMBER_FIELD && it->y1 == us[k]->y1 && it->text &&
                       !std::strcmp(it->text, "%3.0f");
            });
            const ViewAreaItem *force = typsession::find_item([&](const ViewAreaItem *it) {
                return it->kind == VA_NUMBER_FIELD && it->y1 == us[k]->y1 && it->text &&
                       !std::strcmp(it->text, "%6.1f") && it->x1 < us[k]->x1 - 200;
            });
            ASSERT_NE(number, nullptr);
            ASSERT_NE(force, nullptr);
            EXPECT_EQ(*number->number, (double)(k + 1));
            EXPECT_NEAR(*force->number, v[k], 1e-9);
            EXPECT_NEAR(*us[k]->number, u[k], 0.0005);
            EXPECT_EQ(us[k]->colour, Screen_Palette.black);
        }
        EXPECT_EQ(typsession::find_item([](const ViewAreaItem *it) {
                      return it->text && !std::strcmp(it->text, "---  Fehler, s. Druckliste ---");
                  }),
                  nullptr);
        typsession::End_Without_Saving();
    });
    EXPECT_EQ(typsession::Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
}

// A U within the declared tolerance beside a refused combination (a
// compression): the print list judges that combination "ok (1% Toleranz)"
// in its own line, while its verdict fails for the refused one. The window
// paints that U as the line judges it, in the within-tolerance blue on both
// pages (read back from the display), never in the red of a failing U, and
// heads the load page with the list's failed verdict. Entry 123 by hand:
// U = 208.5 / V_RD = 1.0044.
TEST_F(WindowResults, AUWithinTheToleranceBesideARefusedCombinationIsBlue)
{
    TypverbRecord rec{};
    Init_Entry_Record(&rec);
    rec.online = 1;
    rec.props.results_mode = OLI_RESULTS_STANDARD; // every combination's line
    rec.props.tolerance = 1.0;
    Alloc_Gelenklasten(&rec.loads, 2, GELENKLASTEN_MODE_HINGE);
    std::snprintf(rec.loads.rows_b[0].name, sizeof rec.loads.rows_b[0].name, "LK 1");
    rec.loads.rows_b[0].V1z = 208.5e3;
    std::snprintf(rec.loads.rows_b[1].name, sizeof rec.loads.rows_b[1].name, "LK 2");
    rec.loads.rows_b[1].N1 = -10e3;
    rec.loads.rows_b[1].V1z = 50e3;
    Write_Record(&rec);
    ASSERT_NEAR(208.5 / V_RD, 1.0044, 0.00005);

    // The list's own words: the combination within the tolerance, the verdict.
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_NOT_CALCULATED) << err;
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("= 1.004  <  1.01  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r  (1% Toleranz)"),
              std::string::npos);
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    Reset_All_State();
    Host_Set_Message_Echo(0);
    ASSERT_EQ(wintest::Open_Test_Window(), "");

    // The U of LK 1 on the page shown: its colour and its pixels.
    static const auto check_u = [](const char *page) {
        SCOPED_TRACE(page);
        const ViewAreaItem *u = typsession::find_item([](const ViewAreaItem *it) {
            return it->kind == VA_NUMBER_FIELD && it->number && std::fabs(*it->number - 208.5 / V_RD) < 0.0005;
        });
        ASSERT_NE(u, nullptr) << "the U of LK 1 is shown";
        EXPECT_EQ(u->colour, Screen_Palette.blue);
        int sx = 0, sy = 0;
        typsession::item_screen(u, &sx, &sy);
        const Inks k = inks(sx, sy - 13, sx + 60, sy + 4);
        EXPECT_GT(k.blue, 0);
        EXPECT_EQ(k.red, 0) << "not the red of a failing U";
    };
    using typsession::steps;
    steps.clear();
    typsession::next_step = 0;
    steps.push_back([] {
        check_u("the Typ page");
        typsession::Register_Click(TYPSHEET_PAGE_LOADS);
    });
    steps.push_back([] {
        check_u("the load page");
        const ViewAreaItem *head = typsession::find_item([](const ViewAreaItem *it) {
            return it->kind == VA_TEXT && it->text &&
                   !std::strcmp(it->text, "Tragfähigkeit nicht gewährleistet (s. Seite Typ)");
        });
        ASSERT_NE(head, nullptr) << "the list's verdict heads the load page";
        EXPECT_EQ(head->colour, Screen_Palette.red);
        save_gallery("results-load-page-tolerance-beside-refused.png");
        typsession::End_Without_Saving();
    });
    EXPECT_EQ(typsession::Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
}

// Each kind of connection, opened in the window and saved without a
// change, keeps its file byte for byte.
struct WindowSamples : WindowResults, ::testing::WithParamInterface<const char *> {};

TEST_P(WindowSamples, SaveByteForByteWhenUnchanged)
{
    const std::string input =
        testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + GetParam());
    ASSERT_FALSE(input.empty());
    Write_File("B001_01.INP", input);
    typsession::steps = {[] {
        typsession::Toolbar_Click(TYPSHEET_END);
        typsession::End_Dialog_Ok();
    }};
    typsession::next_step = 0;
    EXPECT_EQ(typsession::Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
    EXPECT_EQ(File("B001_01.INP"), input) << "saved unchanged: byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Entries, WindowSamples,
                         ::testing::Values("IS-123.INP", "IW-155.INP", "IG-242.INP", "IK-302.INP"));

} } // namespace results_window_test
