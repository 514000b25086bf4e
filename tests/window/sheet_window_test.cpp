// The sheet in a real window as a person meets it: clicks after keys, the
// boxes' default buttons, the desktop clipboard, the window on the screen and
// what the fields show. Needs a display (ctest runs this program under
// scripts/xdisplay.sh); without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/hostevent.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostsdlapi.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/vadraw.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsel.h"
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

std::string sample_entry(const char *name)
{
    return testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + name);
}

// The window as it is shown, for a reviewer: build/gallery/<name>.
void save_gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

bool framed_as_default(int x1, int y1, int x2, int y2);

// 1 when a message box with two buttons is drawn, its button marked (0 Ja,
// 1 Nein) framed. The person's action that asks waits before it (outside the
// action: the program waits for the action to be over), long enough for the
// box to be there.
bool question_box_shown(int marked)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (Host_Message_Button_Rect(1, nullptr, nullptr, nullptr, nullptr) &&
        Host_Message_Button_Rect(marked, &x1, &y1, &x2, &y2) && framed_as_default(x1, y1, x2, y2))
        return true;
    ADD_FAILURE() << "no box with button " << marked << " marked";
    return false;
}

// A click on a button (0 Ja, 1 Nein) of the message box drawn last.
void click_box_button(int index)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(Host_Message_Button_Rect(index, &x1, &y1, &x2, &y2));
    winsteps::move((x1 + x2) / 2, (y1 + y2) / 2);
    winsteps::click((x1 + x2) / 2, (y1 + y2) / 2);
}

void save_screen_gallery(const char *name);

// What the box says of the page's value.
const char *ik_or_is_told(const char *sample)
{
    return sample[1] == 'K' ? "sie rechnet mit dem nächsten, a = 100 mm," : "sie rechnet mit dem nächsten, w = 150 mm,";
}

// A chosen dimension of the input file the page does not offer, and how the
// box about it is answered.
struct OffListDimension {
    const char *what, *sample, *line, *file_line;
    int answer;              // 1: "Ja" clicked, 0: Enter (the marked "Nein")
    double page_value;       // the page's choice: the nearest offered
    const char *saved_line;  // in the saved input
};

// Whatever the answer in the box, the print list saved beside an input is
// the one its batch refresh writes; the page takes the nearest offered
// dimension and says what it does in its own words.
TEST_F(Session, AnOffListDimensionKeepsInputAndPrintListAPair)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const std::vector<OffListDimension> cases = {
        {"IK a 95, Enter", "IK-302.INP", " 302 1 0 100.000000", " 302 1 0 95.000000", 0, 100.0, " 302 1 0 95.000000"},
        {"IK a 95, Ja", "IK-302.INP", " 302 1 0 100.000000", " 302 1 0 95.000000", 1, 100.0, " 302 1 0 100.000000"},
        {"IS w 137, Enter", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 137.000000", 0, 150.0,
         " 123 1 4 137.000000"},
        {"IS w 137, Ja", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 137.000000", 1, 150.0,
         " 123 1 4 150.000000"},
    };
    for (const OffListDimension &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run(); // closes the window
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        std::string input = sample_entry(c.sample);
        const size_t at = input.find(c.line);
        ASSERT_NE(at, std::string::npos);
        input.replace(at, std::strlen(c.line), c.file_line);
        Write_File("B001_01.INP", input);
        winsteps::steps.clear();
        winsteps::next = 0;
        // The box comes before the sheet waits, over the page drawn: the
        // person answers it when it is there.
        Act({{2000, [&c] {
                  if (!question_box_shown(1))
                      return;
                  EXPECT_NE(typsession::find_item([](const ViewAreaItem *i) {
                                return i->kind == VA_TEXT && !std::strcmp(i->text, "Profilreihe");
                            }),
                            nullptr)
                      << "the box stands over the page, not over an empty sheet";
                  if (c.answer && c.sample[1] == 'S')
                      save_screen_gallery("dimension_box_over_page.png");
                  if (c.answer)
                      click_box_button(0);
                  else
                      wintest::Push_Key(SDLK_RETURN);
              }}});
        winsteps::steps.push_back([&c] {
            const bool ik = c.sample[1] == 'K';
            const TypverbSelectState *st = Get_Typverb_Select_State();
            EXPECT_EQ(ik ? Get_Typverb_Notch_Length_Value(st->notch_length) : Get_Typverb_Gauge_Value(st->width),
                      c.page_value)
                << "the nearest offered";
            EXPECT_STREQ(Get_Typverb_Change_Note(), "") << "no catalogue entry was missing";
            const std::string note = Get_Typverb_Dimension_Note();
            if (c.answer)
                EXPECT_EQ(note, "");
            else
                EXPECT_NE(note.find(std::string(ik ? "a = " : "w = ") + (ik ? "95" : "137") + " mm der Eingabedatei"),
                          std::string::npos)
                    << note;
            if (!c.answer && !ik) {
                Update_View_Area(Get_Typverb_Sheet_Area());
                Host_Window_Show_Rect(0, 0, 0, 0);
                save_gallery("dimension_kept_IS.png");
            }
            winsteps::end_saving();
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        EXPECT_TRUE(Message_Holds(ik_or_is_told(c.sample)));
        const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
        EXPECT_NE(saved.find(c.saved_line), std::string::npos) << saved;
        ASSERT_FALSE(list.empty());

        // The batch refresh of the saved input writes the same print list.
        Reset_All_State();
        Host_Set_Message_Echo(0);
        ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
        EXPECT_TRUE(File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
        EXPECT_EQ(File("B001_01.INP"), saved);
    }
}

// 1 when the screen shows the black frame of a default button around the
// rectangle (two pixels outside it, on each side's middle).
bool framed_as_default(int x1, int y1, int x2, int y2)
{
    const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const int points[4][2] = {{x1 - 2, ym}, {x2 + 2, ym}, {xm, y1 - 2}, {xm, y2 + 2}};
    for (const auto &pt : points) {
        int r = -1, g = -1, b = -1;
        if (!Host_Get_Pixel(pt[0], pt[1], &r, &g, &b) || r || g || b)
            return false;
    }
    return true;
}

// The screen as drawn, for a reviewer: build/gallery/<name>.
void save_screen_gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

// A box's button marked as the default, and not the other.
void expect_marked(int marked, const char *what)
{
    for (int i = 0; i < 2; i++) {
        int x1, y1, x2, y2;
        ASSERT_TRUE(Host_Message_Button_Rect(i, &x1, &y1, &x2, &y2)) << what;
        EXPECT_EQ(framed_as_default(x1, y1, x2, y2), i == marked) << what << ": button " << i;
    }
}

const ViewAreaItem *load_field(int value);

// The close question ("Programm ohne Speichern beenden?", the title bar's ✕)
// marks "Nein", the answer that loses nothing: Esc and then Enter keep the
// work and the force typed before.
TEST_F(Session, TheCloseQuestionKeepsTheWorkOnEscAndEnter)
{
    const std::string input = Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        const ViewAreaItem *f = load_field(1);
        ASSERT_NE(f, nullptr);
        int x, y;
        typsession::item_screen(f, &x, &y);
        Act({{0, [=] {
                  winsteps::click(x + 8, y - 4);
                  wintest::Push_Key(SDLK_a, KMOD_LCTRL);
                  wintest::Push_Text("55");
                  wintest::Push_Key(SDLK_RETURN);
                  winsteps::move(300, 900);
              }}});
    });
    for (const SDL_Keycode answer : {SDLK_ESCAPE, SDLK_RETURN})
        winsteps::steps.push_back([this, answer] {
            EXPECT_EQ(typsession::load_row(0)->V1z, 55.0);
            Act({{0, [] { wintest::Push_Close(); }},
                 {1000, [answer] {
                      if (!question_box_shown(1))
                          return;
                      expect_marked(1, "Programm ohne Speichern beenden?");
                      if (answer == SDLK_RETURN)
                          save_screen_gallery("box_close_default_nein.png");
                      wintest::Push_Key(answer);
                      winsteps::move(310, 900); // the sheet gets an event after the box
                  }}});
        });
    winsteps::steps.push_back([this] {
        EXPECT_TRUE(Message_Holds("Programm ohne Speichern beenden?"));
        EXPECT_EQ(typsession::load_row(0)->V1z, 55.0) << "Esc and Enter kept the work";
        winsteps::end_without_saving(); // ("Ja" ends the process, as the close handler's yes does)
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(File("B001_01.INP"), input);
}

// 12 rows of which 8 have no force: 4 combinations are calculated, and the
// preview asks no question about more than 10.
TEST_F(Session, OnlyCombinationsWithForcesCountForTheManyCombinationsQuestion)
{
    typsession::Loads loads;
    for (int i = 1; i <= 12; ++i)
        loads.push_back({"Kombi " + std::to_string(i), i <= 4 ? 10.0 * i : 0.0});
    Write_Input(loads, OLI_RESULTS_STANDARD);
    winsteps::steps.push_back([] {
        winsteps::toolbar_click(TYPSHEET_PREVIEW);
        wintest::Push_Key(SDLK_RETURN); // the box saying where the PDF is
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Many_Combinations_Flag(), 1) << "not asked, so still to be asked";
        EXPECT_FALSE(Message_Holds("Die Vorschau wurde abgebrochen"));
        EXPECT_EQ(Host_View_Count(), 1) << "shown without a question";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A click on "Tabelle löschen" of the load page: its picture left of its label.
void click_clear_table()
{
    const ViewAreaItem *clear = typsession::find_item(
        [](const ViewAreaItem *i) { return i->kind == VA_TEXT && !std::strcmp(i->text, "Tabelle löschen"); });
    ASSERT_NE(clear, nullptr);
    int x, y;
    typsession::item_screen(clear, &x, &y);
    winsteps::move(x - 13, y - 2);
    winsteps::click(x - 13, y - 2);
}

// The question "Alle Lastkombinationen löschen?" marks "Nein", and Enter
// takes it.
TEST_F(Session, EnterTakesTheMarkedNoOfClearingTheTable)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Act({{0, click_clear_table},
             {1000, [] {
                  if (!question_box_shown(1))
                      return;
                  expect_marked(1, "Alle Lastkombinationen löschen?");
                  save_screen_gallery("box_default_nein.png");
                  wintest::Push_Key(SDLK_RETURN);
              }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Row_Table(Get_Gelenklasten_Active_List())->count, 2) << "Enter said no: the table stays";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

std::string trimmed(const char *t);

// A click on the small delete button of load row n (1-based).
void click_row_delete(int n)
{
    const RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    ASSERT_NE(t, nullptr);
    const ViewAreaItem *zone = typsession::find_item([&](const ViewAreaItem *i) {
        return i->kind == VA_HOT_ZONE && i->data_target == &t->row_to_delete && i->data_value == n;
    });
    ASSERT_NE(zone, nullptr);
    int x, y;
    typsession::item_screen(zone, &x, &y);
    winsteps::move(x + 6, y + 7);
    winsteps::click(x + 6, y + 7);
}

// One click on a row's small delete button does not lose the row: the
// question names it and marks "Nein", which Enter takes; "Ja" deletes it.
TEST_F(Session, ALoadRowGoesOnlyAfterItsQuestion)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Act({{0, [] { click_row_delete(2); }},
             {1000, [] {
                  if (!question_box_shown(1))
                      return;
                  save_screen_gallery("box_delete_load_row.png");
                  wintest::Push_Key(SDLK_RETURN);
              }}});
    });
    winsteps::steps.push_back([this] {
        EXPECT_TRUE(Message_Holds("Lastkombination 2 «LK 2» löschen?"));
        EXPECT_EQ(Get_Row_Table(Get_Gelenklasten_Active_List())->count, 2) << "Enter said no: the row stays";
        Act({{0, [] { click_row_delete(2); }},
             {1000, [] {
                  if (question_box_shown(1))
                      click_box_button(0); // "Ja"
              }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Row_Table(Get_Gelenklasten_Active_List())->count, 1);
        EXPECT_EQ(trimmed(typsession::load_row(0)->name), "LK 1");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The delete buttons of the load rows the page shows.
int row_delete_buttons()
{
    const RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    int n = 0;
    const ScrollableViewArea *a = View_Area_Slot(Get_Typverb_Sheet_Area());
    for (const ViewAreaItem *i = a && t ? a->head : nullptr; i; i = i->next)
        n += i->kind == VA_HOT_ZONE && i->data_target == &t->row_to_delete;
    return n;
}

// The table holds one row at least: "Tabelle löschen" leaves one blank
// row, and that row has no delete button (it could only bring the same row
// back); a click where the button stood asks nothing and changes nothing. A
// named row alone keeps its button.
TEST_F(Session, TheOneBlankRowOfALoadTableHasNoDeleteButton)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}});
    static int x = 0, y = 0; // where the first row's delete button stands
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(row_delete_buttons(), 2);
        const RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
        const ViewAreaItem *zone = typsession::find_item([&](const ViewAreaItem *i) {
            return i->kind == VA_HOT_ZONE && i->data_target == &t->row_to_delete && i->data_value == 1;
        });
        ASSERT_NE(zone, nullptr);
        typsession::item_screen(zone, &x, &y);
        Act({{0, [] { click_row_delete(2); }},
             {1000, [] {
                  if (question_box_shown(1))
                      click_box_button(0); // "Ja"
              }}});
    });
    winsteps::steps.push_back([this] {
        ASSERT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 1);
        EXPECT_EQ(row_delete_buttons(), 1) << "LK 1 alone keeps its button";
        Act({{0, click_clear_table},
             {1000, [] {
                  if (question_box_shown(1))
                      click_box_button(0); // "Ja"
              }}});
    });
    winsteps::steps.push_back([] {
        ASSERT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 1) << "the cleared table's one row";
        EXPECT_EQ(trimmed(typsession::load_row(0)->name), "");
        EXPECT_EQ(row_delete_buttons(), 0);
        Host_Clear_Messages();
        winsteps::move(x + 6, y + 7);
        winsteps::click(x + 6, y + 7);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Host_Message_Count(), 0) << "no question";
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 1);
        EXPECT_EQ(row_delete_buttons(), 0);
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A load table cleared in the window ("Tabelle löschen") is no verification:
// the Typ page says so, saving says so and ends with 3, and the batch refresh
// of the saved file ends with 3 and writes the same print list, which says
// so in its final result.
TEST_F(Session, AClearedLoadTableIsNoVerificationInTheWindowAsInTheBatch)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Act({{0, click_clear_table},
             {1000, [] {
                  if (question_box_shown(1))
                      click_box_button(0); // "Ja"
              }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_LE(Get_Row_Table(Get_Gelenklasten_Active_List())->count, 1) << "the table is cleared";
        EXPECT_EQ(Typverb_Has_No_Loads(Get_Typverb_Record()), 1);
        typsession::Register_Click(TYPSHEET_PAGE_TYPVERB);
    });
    winsteps::steps.push_back([this] {
        EXPECT_NE(typsession::find_item([](const ViewAreaItem *i) {
                      return i->kind == VA_TEXT &&
                             !std::strcmp(i->text, "Keine Belastung vorhanden: es wird kein Nachweis geführt.");
                  }),
                  nullptr)
            << "the Typ page says it";
        Host_Window_Show_Rect(0, 0, 0, 0);
        save_gallery("typ_page_no_loads.png");
        Act({{0, [] { winsteps::end_saving(); }},
             {1500, [] {
                  save_screen_gallery("saved_no_loads_box.png");
                  wintest::Push_Key(SDLK_RETURN); // the box after saving
              }}});
    });
    ASSERT_EQ(Run_Steps(), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Message_Holds("Die Eingabe ist gespeichert.\nKeine Belastung vorhanden: es wird kein Nachweis geführt"));
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("Kein Nachweis geführt: keine Belastung vorhanden"), std::string::npos) << list;

    Reset_All_State();
    Host_Set_Message_Echo(0);
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_NE(err.find("Keine Belastung vorhanden: es wird kein Nachweis gef"), std::string::npos) << err;
    EXPECT_TRUE(File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
}

// The question before printing many combinations marks cancel, its
// default: Enter cancels the preview and a box says so. Left with Esc, the
// question is asked again at the next preview; answered, never again.
TEST_F(Session, ACancelledPreviewSaysSoAndAnUnansweredQuestionComesAgain)
{
    typsession::Loads loads;
    for (int i = 1; i <= 11; ++i)
        loads.push_back({"Kombi " + std::to_string(i), 10.0 * i});
    Write_Input(loads, OLI_RESULTS_STANDARD);
    // The question box puts the pointer on its default button, 10 pixels
    // into it (a button of a symbol is 32 x 22 pixels): that is cancel, the
    // left one, and it is marked.
    auto asked_and = [=](SDL_Keycode key) {
        return [=] {
            int x, y;
            wintest::Pointer_On_Screen(&x, &y);
            EXPECT_TRUE(framed_as_default(x - 10, y - 10, x - 10 + 31, y - 10 + 21)) << "the default marked";
            EXPECT_LT(x, NPIXEL_X / 2) << "the default is cancel";
            EXPECT_EQ(Get_Many_Combinations_Flag(), 1);
            wintest::Push_Key(key);
        };
    };
    static int cancelled_told = 0;
    auto told = [] {
        int n = 0;
        for (int i = 0; i < Host_Message_Count(); ++i)
            n += std::strstr(Host_Get_Message(i)->text, "Die Vorschau wurde abgebrochen") != nullptr;
        return n;
    };
    winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_PREVIEW); });
    winsteps::steps.push_back([=] {
        save_screen_gallery("many_combinations_question.png");
        asked_and(SDLK_ESCAPE)();
    });
    winsteps::steps.push_back([] { wintest::Push_Key(SDLK_RETURN); }); // the box saying so
    winsteps::steps.push_back([=] {
        cancelled_told = told();
        EXPECT_EQ(cancelled_told, 1);
        EXPECT_EQ(Get_Many_Combinations_Flag(), 1) << "left with Esc: asked again";
        winsteps::toolbar_click(TYPSHEET_PREVIEW);
    });
    winsteps::steps.push_back(asked_and(SDLK_RETURN));
    winsteps::steps.push_back([] { wintest::Push_Key(SDLK_RETURN); });
    winsteps::steps.push_back([=] {
        EXPECT_EQ(told(), 2) << "Enter cancelled, and the box said so";
        EXPECT_EQ(Get_Many_Combinations_Flag(), 0) << "answered: never again";
        EXPECT_EQ(Host_View_Count(), 0);
        winsteps::toolbar_click(TYPSHEET_PREVIEW);
        wintest::Push_Key(SDLK_RETURN); // the box saying where the PDF is
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Host_View_Count(), 1) << "shown without a question";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The first load row's name or V_z field on the load page.
const ViewAreaItem *load_field(int value)
{
    GelenklastenListRow *r = typsession::load_row(0);
    if (!r)
        return nullptr;
    return typsession::find_item([&](const ViewAreaItem *it) {
        return value ? it->kind == VA_NUMBER_FIELD && it->number == &r->V1z
                     : it->kind == VA_TEXT_FIELD && it->text == r->name;
    });
}

std::string trimmed(const char *t)
{
    std::string s(t);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The person's action on the first load name: a click into it, Ctrl+A, Ctrl
// with the key (C copies, V pastes), then Esc when asked (and the pointer
// moved, so that the sheet gets an event after the field).
std::function<void()> name_field_keys(SDL_Keycode key, bool esc)
{
    const ViewAreaItem *f = load_field(0);
    EXPECT_NE(f, nullptr);
    int x = 0, y = 0;
    if (f)
        typsession::item_screen(f, &x, &y);
    return [=] {
        winsteps::click(x + 4, y - 4);
        wintest::Push_Key(SDLK_a, KMOD_LCTRL);
        wintest::Push_Key(key, KMOD_LCTRL);
        if (esc) {
            wintest::Push_Key(SDLK_ESCAPE);
            winsteps::move(x + 6, y - 4);
        }
    };
}

// A paste through the desktop's clipboard into the first load name.
struct Paste {
    const char *what;
    std::string clipboard;  // what another program put there
    std::string name;       // the name after Ctrl+A, Ctrl+V and Enter
    const char *told;       // a message that says so (null: none)
};

// Copy and paste go through the desktop's clipboard: another program's text
// is pasted, an empty clipboard changes nothing, a text longer than the
// field is cut and the user told (in a box titled as every refusal of a
// field); a copy in the field reaches the desktop.
TEST_F(Session, PasteAndCopyGoThroughTheDesktopsClipboard)
{
    const std::string old_name = "Eigengewicht";
    const std::vector<Paste> cases = {
        {"another program's text", "Wind aus Westen", "Wind aus Westen", nullptr},
        {"an empty clipboard", "", old_name, nullptr},
        {"200 characters into a 40-character name", std::string(200, 'x'), std::string(40, 'x'),
         "160 Zeichen am Ende wurden abgeschnitten."},
        {"the first line of several", "Schnee\nzweite Zeile", "Schnee",
         "Die Zwischenablage hält mehrere Werte (2 Zeilen): das Feld nahm nur den ersten, «Schnee».\n"
         "Ein weiterer Wert wurde nicht übernommen; ein Feld nimmt einen Wert."},
        {"a spreadsheet's block", "Eigengewicht\t45,5\t0\r\nSchnee\t\t60\r\n", "Eigengewicht",
         "(2 Zeilen): das Feld nahm nur den ersten, «Eigengewicht».\n4 weitere Werte wurden nicht übernommen"},
        {"one cell with its line end", "Wind\n", "Wind", nullptr},
    };
    Write_Input({{old_name, 40.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    for (size_t i = 0; i <= cases.size(); i++)
        winsteps::steps.push_back([this, &cases, &old_name, i] {
            GelenklastenListRow *r = typsession::load_row(0);
            ASSERT_NE(r, nullptr);
            if (i > 0) {
                const Paste &c = cases[i - 1];
                EXPECT_EQ(trimmed(r->name), c.name) << c.what;
                if (c.told) {
                    EXPECT_TRUE(Message_Holds(c.told)) << c.what;
                    // every box of input not taken under one title
                    EXPECT_EQ(Message_Title(c.told), "Eingabe nicht übernommen") << c.what;
                }
            }
            if (i == cases.size()) {
                // Copied in the field: the desktop has it.
                Act({{0, name_field_keys(SDLK_c, true)}});
                winsteps::steps.push_back([] {
                    char *desk = SDL_GetClipboardText();
                    EXPECT_STREQ(desk, "Wind") << "the copy is on the desktop's clipboard";
                    SDL_free(desk);
                    winsteps::end_without_saving();
                });
                return;
            }
            Pad_Gelenklasten_Name(r->name, old_name.c_str());
            Update_View_Area(Get_Typverb_Sheet_Area());
            ASSERT_EQ(SDL_SetClipboardText(cases[i].clipboard.c_str()), 0) << SDL_GetError();
            const ViewAreaItem *f = load_field(0);
            ASSERT_NE(f, nullptr);
            int x, y;
            typsession::item_screen(f, &x, &y);
            Act({{0, [=] {
                      winsteps::click(x + 4, y - 4);
                      wintest::Push_Key(SDLK_a, KMOD_LCTRL);
                      wintest::Push_Key(SDLK_v, KMOD_LCTRL);
                      wintest::Push_Key(SDLK_RETURN);
                  }},
                 {500, [&cases, i, x, y] {
                      if (cases[i].told)
                          wintest::Push_Key(SDLK_RETURN); // the box saying so
                      winsteps::move(x + 6, y - 4); // the last action gives the sheet an event
                  }}});
        });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

int messages_holding(const char *text)
{
    int n = 0;
    for (int i = 0; i < Host_Message_Count(); ++i)
        n += std::strstr(Host_Get_Message(i)->text, text) != nullptr;
    return n;
}

// A paste too long for the field is said when it happens, while the field is
// open: once, and never again when Esc then throws the paste away; a paste
// thrown away at once is not said at all.
TEST_F(Session, APasteSaysWhatItLeftOutWhenItHappens)
{
    static const char *const told = "160 Zeichen am Ende wurden abgeschnitten.";
    Write_Input({{"Eigengewicht", 40.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        ASSERT_EQ(SDL_SetClipboardText(std::string(200, 'x').c_str()), 0) << SDL_GetError();
        int x = 0, y = 0;
        const ViewAreaItem *f = load_field(0);
        ASSERT_NE(f, nullptr);
        typsession::item_screen(f, &x, &y);
        Act({{0, name_field_keys(SDLK_v, false)},
             {800, [] {
                  save_screen_gallery("paste_told_in_field.png");
                  wintest::Push_Key(SDLK_RETURN); // the box
              }},
             {300, [=] {
                  // The box was there and answered, and the field is open yet.
                  EXPECT_EQ(messages_holding(told), 1) << "said while the field is open";
                  wintest::Push_Key(SDLK_ESCAPE); // the paste thrown away
                  winsteps::move(x + 6, y - 4);
              }}});
    });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(trimmed(typsession::load_row(0)->name), "Eigengewicht") << "Esc threw the paste away";
        EXPECT_EQ(messages_holding(told), 1) << "not said again when the field closed";
        Act({{0, name_field_keys(SDLK_v, true)}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(messages_holding(told), 1) << "a paste thrown away at once is not said";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A value typed into a field, and what the window then shows and says.
struct Typed {
    const char *what;
    int value;              // 1: V_z, 0: the name
    const char *text;       // typed in UTF-8 after Ctrl+A
    const char *told;       // the message (null: none)
    const char *shown;      // the V_z field's text as shown (null: not checked)
};

// Messages give numbers as typed and the count of characters left out,
// each under the title of a refusal; a force as large as the file holds is
// shown whole (to the kN), never as stars.
TEST_F(Session, FieldsShowWhatTheyHoldAndMessagesSayItPlainly)
{
    const std::vector<Typed> cases = {
        {"beyond the file's limit", 1, "10000001",
         "Zeile 1: Die Schnittgröße 10000001 kN liegt außerhalb von ±10000000 kN.", "   40.00"},
        {"a number field's own limit", 1, "1e16",
         "Die Eingabe «1e16» liegt außerhalb des Bereichs: eine Schnittgröße liegt innerhalb von ±10000000 kN.",
         "   40.00"},
        // Spellings beyond a double's range: a range text for one too large,
        // its own for one too close to 0, neither "no number".
        {"beyond a double's range", 1, "1e309",
         "Die Eingabe «1e309» liegt außerhalb des Bereichs: eine Schnittgröße liegt innerhalb von ±10000000 kN.",
         "   40.00"},
        {"nearer to 0 than a double holds", 1, "1e-400",
         "Die Eingabe «1e-400» liegt zu nahe an 0, um als Zahl gelesen zu werden.\nFür 0 bitte 0 eingeben.",
         "   40.00"},
        {"the file's limit, shown whole", 1, "-10000000", nullptr, "-10000000"},
        // A text that is no number is said to be none, not beyond the range.
        {"digit groups", 1, "1.234,5",
         "Die Eingabe «1.234,5» ist keine gültige Zahl.\nDas Feld nimmt Ziffern mit höchstens einem "
         "Dezimalkomma oder -punkt (1234,5),\nwahlweise mit Exponent (1,2e3), ohne Tausendertrennzeichen.",
         "   40.00"},
        {"hexadecimal", 1, "0x10", "Die Eingabe «0x10» ist keine gültige Zahl.", "   40.00"},
        {"a force with its unit", 1, "52,75 kN",
         "Das Feld nimmt nur eine Zahl, ohne Einheit: «52,75 kN» wird nicht übernommen.\n"
         "Bitte nur die Zahl eingeben (52,75). Der bisherige Wert bleibt.",
         "   40.00"},
        {"three characters left out", 0, "A \xE2\x82\xAC \xE2\x82\xAC \xE2\x82\xAC",
         "3 eingegebene Zeichen (Euro-Zeichen, U+20AC) können in der Druckliste nicht dargestellt werden", nullptr},
        {"typed past the name's 40 characters", 0, "Eigengewicht und Ausbaulast Feld 1 bis 3 West",
         "Das Feld fasst höchstens 40 Zeichen:\n5 weitere getippte Zeichen wurden nicht übernommen.", nullptr},
    };
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    for (size_t i = 0; i <= cases.size(); i++)
        winsteps::steps.push_back([this, &cases, i] {
            GelenklastenListRow *r = typsession::load_row(0);
            ASSERT_NE(r, nullptr);
            if (i > 0) {
                const Typed &c = cases[i - 1];
                if (c.told) {
                    EXPECT_TRUE(Message_Holds(c.told)) << c.what;
                    EXPECT_EQ(Message_Title(c.told), "Eingabe nicht übernommen") << c.what;
                }
                if (c.shown) {
                    const ViewAreaItem *f = load_field(1);
                    ASSERT_NE(f, nullptr);
                    char shown[512];
                    (void)View_Area_Number_Text(f, shown);
                    EXPECT_STREQ(shown, c.shown) << c.what;
                    if (!c.told) {
                        Host_Window_Show_Rect(0, 0, 0, 0);
                        save_gallery("load_force_in_full.png");
                    }
                }
            }
            if (i == cases.size()) {
                winsteps::end_without_saving();
                return;
            }
            r->V1z = 40.0;
            Update_View_Area(Get_Typverb_Sheet_Area());
            const Typed &c = cases[i];
            const ViewAreaItem *f = load_field(c.value);
            ASSERT_NE(f, nullptr);
            int x, y;
            typsession::item_screen(f, &x, &y);
            Act({{0, [=] {
                      winsteps::click(x + 8, y - 4);
                      wintest::Push_Key(SDLK_a, KMOD_LCTRL);
                      // as the window's text input reports it: in pieces
                      const std::string text = c.text;
                      for (size_t at = 0; at < text.size(); at += 20)
                          wintest::Push_Text(text.substr(at, 20).c_str());
                      wintest::Push_Key(SDLK_RETURN);
                  }},
                 {600, [c, x, y] {
                      // The boxes of a spelling beyond a double's range, as shown.
                      const std::string gallery = std::string(STAHL_BINARY_DIR) + "/gallery/refused_";
                      if (c.told && (!std::strcmp(c.text, "1e309") || !std::strcmp(c.text, "1e-400"))) {
                          EXPECT_EQ(Host_Save_PNG((gallery + c.text + ".png").c_str()), 1);
                      }
                      if (c.told)
                          wintest::Push_Key(SDLK_RETURN); // the box
                      winsteps::move(x + 10, y - 4); // the last action gives the sheet an event
                  }}});
        });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A character the code page lacks ("€") typed where a person types: the
// steps to where it is typed, the person's click that opens the field (the
// pointer only moved there: the page, no field open), the texts typed (the
// "€" alone, after the first), and whether the field refuses it and says so
// at once, while it is open (the rest of the typing then goes on in it), and
// the click that keeps the text. Clicks and keys go through the display; the
// texts come as the window's text input reports them (xdotool's typing of a
// character outside the keyboard's map races with its remapping of a key).
struct Lacking {
    const char *what;
    std::vector<std::function<void()>> to;
    int open_x, open_y; // screen pixel of the click (for the load name: found in the step)
    bool click;
    std::vector<std::string> typed;
    int told;
    int keep_x, keep_y; // the click that keeps the text (0: Enter)
};

// Under a window manager, the person's pointer and keys going through the
// display.
using ManagedSheet = wintest::With_Window_Manager<Session>;

// The person's pointer through the display onto screen pixel (x, y), with a
// click or without (the point is found in a step, the action runs in the
// person's thread).
std::function<void()> x_pointer(int x, int y, bool click)
{
    int rx = 0, ry = 0;
    EXPECT_TRUE(wintest::Display_Point(x, y, &rx, &ry));
    if (click)
        return [rx, ry] { wintest::X_Click_At(rx, ry); };
    return [rx, ry] {
        EXPECT_EQ(wintest::Run_Tool("xdotool mousemove --sync " + std::to_string(rx) + " " + std::to_string(ry)), 0);
    };
}

TEST_F(ManagedSheet, ACharacterTheCodePageLacksIsRefusedAndSaidWhereItIsTyped)
{
    static const char *const told =
        "Ein eingegebenes Zeichen (Euro-Zeichen, U+20AC) kann in der Druckliste nicht dargestellt werden";
    // The print options and the preface's sheet at the screen's centre.
    const int dx1 = NPIXEL_X / 2 - 185, dy1 = NPIXEL_Y / 2 - 292;
    const int cx1 = NPIXEL_X / 2 - 300, cy1 = NPIXEL_Y / 2 - 200, aw = 599 - 10;
    const int ok_x = cx1 + 5 + aw - 120 + 80 + 18, ok_y = cy1 + 34 + 15 + 18;
    const std::vector<Lacking> cases = {
        {"on the page, no field open", {}, 300, 900, false, {"\xE2\x82\xAC"}, 0, 0, 0},
        {"the preface's text area",
         {[] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); },
          [=] { winsteps::click(dx1 + 10 + 40, dy1 + 42 + 43); }}, // "Vorbemerkungen"
         cx1 + 5 + 100, cy1 + 34 + 120, true,
         {"Ma\xC3\x9F" "e in mm", "\xE2\x82\xAC", " \xE2\x80\x93 Kr\xC3\xA4" "fte in kN"}, 1,
         ok_x, ok_y}, // the preface's confirm
        {"a load name", {[] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); }}, 0, 0, true,
         {"Wind", "\xE2\x82\xAC", " S\xC3\xBC" "d"}, 1, 0, 0},
    };
    Write_Input({{"LK 1", 40.0}});
    int said = 0; // the messages expected so far
    for (const Lacking &c : cases) {
        for (const auto &step : c.to)
            winsteps::steps.push_back(step);
        winsteps::steps.push_back([this, &c, &said] {
            said += c.told;
            int x = c.open_x, y = c.open_y;
            if (!x) { // the first load name
                const ViewAreaItem *f = load_field(0);
                ASSERT_NE(f, nullptr);
                typsession::item_screen(f, &x, &y);
                x += 4;
                y -= 4;
            }
            std::vector<std::pair<int, std::function<void()>>> acts;
            acts.push_back({0, x_pointer(x, y, c.click)});
            if (c.click)
                acts.push_back({200, [] { wintest::X_Keys("ctrl+a"); }});
            acts.push_back({300, [&c] { wintest::Push_Text(c.typed[0].c_str()); }});
            acts.push_back({200, [&c] { wintest::Push_Text(c.typed[1 % c.typed.size()].c_str()); }});
            acts.push_back({800, [&c] {
                                // The box is up now, over the open field: Enter answers it.
                                if (c.told) {
                                    save_screen_gallery(c.to.size() > 1 ? "lacking_told_preface.png"
                                                                        : "lacking_told_name.png");
                                    wintest::X_Keys("Return");
                                }
                            }});
            acts.push_back({300, [&c, &said] {
                                // Said (a box is logged once answered), or nothing.
                                EXPECT_EQ(messages_holding(told), said) << c.what << ": said at once";
                            }});
            for (size_t i = 2; i < c.typed.size(); i++)
                acts.push_back({200, [&c, i] { wintest::Push_Text(c.typed[i].c_str()); }});
            if (c.keep_x) {
                acts.push_back({300, x_pointer(c.keep_x, c.keep_y, true)});
                acts.push_back({500, [] { wintest::X_Keys("Return"); }}); // the print options' ✓
            } else if (c.click) {
                acts.push_back({300, [] { wintest::X_Keys("Return"); }});
            }
            acts.push_back({300, [] { winsteps::move(300, 900); }}); // the sheet gets an event after the field
            Act(std::move(acts));
        });
    }
    winsteps::steps.push_back([&said] {
        EXPECT_EQ(messages_holding(told), said) << "nothing said later, by another field";
        EXPECT_EQ(messages_holding("eingegebene Zeichen"), 0) << "the page's character was never counted";
        winsteps::end_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
    // What the fields show is what was saved.
    const TypverbRecord *rec = Get_Typverb_Record();
    ASSERT_NE(rec->props.preface, nullptr);
    EXPECT_STREQ(rec->props.preface, "Maße in mm - Kräfte in kN\n"); // the sheet ends its text with a line end
    EXPECT_EQ(trimmed(rec->loads.rows_b[0].name), "Wind Süd");
    const std::string input = File("B001_01.INP");
    EXPECT_NE(input.find(" 26 Maße~in~mm~-~Kräfte~in~kN\n\n"), std::string::npos) << input;
    EXPECT_NE(input.find(" Wind~Süd~"), std::string::npos) << input;
}

// The preface editor ("Vorbemerkungen") has a way out by the keys: Esc asks
// before typed text is dropped ("Nein" marked, Enter goes on editing),
// Ctrl+Enter confirms; its ✗ asks as well, and "Ja" drops the typed text. A
// preface confirmed there stays when the print options are left with Esc.
TEST_F(Session, ThePrefaceEditorIsLeftByKeysAndAsksBeforeDroppingText)
{
    const int dx1 = NPIXEL_X / 2 - 185, dy1 = NPIXEL_Y / 2 - 292;
    const int cx1 = NPIXEL_X / 2 - 300, cy1 = NPIXEL_Y / 2 - 200, aw = 599 - 10;
    const int text_x = cx1 + 5 + 100, text_y = cy1 + 34 + 120;
    const int cancel_x = cx1 + 5 + aw - 120 + 18, cancel_y = cy1 + 34 + 15 + 18;
    const auto open_preface = [=] {
        winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); });
        winsteps::steps.push_back([=] { winsteps::click(dx1 + 10 + 40, dy1 + 42 + 43); }); // "Vorbemerkungen"
    };
    Write_Input({{"LK 1", 40.0}});
    open_preface();
    winsteps::steps.push_back([=, this] {
        Act({{0, [=] { winsteps::click(text_x, text_y); }},
             {300, [] {
                  wintest::Push_Text("Zeile 1");
                  wintest::Push_Key(SDLK_RETURN);
                  wintest::Push_Text("Zeile 2");
              }},
             {300, [] { wintest::Push_Key(SDLK_ESCAPE); }},
             {1000, [] {
                  if (!question_box_shown(1))
                      return;
                  save_screen_gallery("preface_esc_question.png");
                  wintest::Push_Key(SDLK_RETURN); // "Nein": the editing goes on
              }},
             {500, [] { wintest::Push_Key(SDLK_RETURN, KMOD_LCTRL); }}}); // confirms
    });
    winsteps::steps.push_back([] {
        wintest::Push_Key(SDLK_ESCAPE); // the print options left without their ✓
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] {
        winsteps::move(310, 900); // the sheet gets an event for the next step
        const char *preface = Get_Typverb_Record()->props.preface;
        ASSERT_NE(preface, nullptr) << "the confirmed preface outlives the print options' Esc";
        EXPECT_NE(std::string(preface).find("Zeile 1\nZeile 2"), std::string::npos) << preface;
    });
    open_preface();
    winsteps::steps.push_back([=, this] {
        Act({{0, [=] { winsteps::click(text_x, text_y); }},
             {300, [] { wintest::Push_Text(" weg"); }},
             {300, [=] {
                  winsteps::move(cancel_x, cancel_y);
                  winsteps::click(cancel_x, cancel_y); // ✗
              }},
             {1000, [] {
                  if (question_box_shown(1))
                      click_box_button(0); // "Ja": the typed text goes
              }},
             {500, [] { wintest::Push_Key(SDLK_ESCAPE); }}}); // and the print options
    });
    winsteps::steps.push_back([] {
        const std::string preface = Get_Typverb_Record()->props.preface;
        EXPECT_NE(preface.find("Zeile 2"), std::string::npos) << preface;
        EXPECT_EQ(preface.find("weg"), std::string::npos) << preface;
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(messages_holding("Aktuelle Bearbeitung abbrechen?"), 2);
}

// --- the window on a screen of 1600 x 1000 whose window manager puts a
// title bar of 25 pixels round the window once it is shown ---

int frame_calls = 0;
int usable_1600x1000(int, SDL_Rect *r)
{
    *r = SDL_Rect{0, 0, 1600, 1000};
    return 0;
}
int borders_once_shown(SDL_Window *, int *top, int *left, int *bottom, int *right)
{
    // Unknown (none yet) when the window is made, the title bar after.
    const int known = frame_calls++ > 0;
    *top = known ? 25 : 0;
    *left = *right = *bottom = known ? 2 : 0;
    return 0;
}

// The window's frame, its title bar included, fits the screen: known only
// after the window opened, it makes the window smaller and brings it down.
TEST(WindowFrame, TheFrameWithItsTitleBarFitsTheScreen)
{
    const char *display = getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display (DISPLAY is not set): run under scripts/xdisplay.sh";
    HostSdlApi *api = const_cast<HostSdlApi *>(Host_Sdl_Api(nullptr, 0));
    if (!api)
        GTEST_SKIP() << "SDL2 cannot be loaded";
    const HostSdlApi kept = *api;
    api->GetDisplayUsableBounds = usable_1600x1000;
    api->GetWindowBordersSize = borders_once_shown;
    frame_calls = 0;
    const std::string why = wintest::Open_Test_Window();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED; // the window manager has framed it
    wintest::Push_Event(e);
    for (int i = 0; i < 10 && Host_Window_Pump(50) >= 0; i++) {
    }
    int x = -1, y = -1, w = 0, h = 0;
    const int known = Host_Window_Frame(&x, &y, &w, &h);
    Host_Window_Close();
    *api = kept;
    ASSERT_EQ(why, "");
    ASSERT_EQ(known, 1);
    EXPECT_GE(frame_calls, 2) << "the frame was asked for again once known";
    EXPECT_LE(h + 25 + 2, 1000) << "the frame fits the screen's height";
    EXPECT_GE(y - 25, 0) << "the title bar is on the screen";
    EXPECT_LE(y + h + 2, 1000);
    EXPECT_LE(w + 4, 1600);
}

} } // namespace sheet_window_test
