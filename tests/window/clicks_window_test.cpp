// Clicks and keys of a person in the window where the sheet answered them
// other than a person expects: a double click on "+" or on the preview, Esc
// on a list or on an untouched preface, a character the print list cannot
// hold typed into the preface, and the picture of a choice the catalogue
// holds no entry for. Needs a display (ctest runs this program under
// xvfb-run); without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "host/px/hostpxlog.h"
#include "host/hostwin.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace clicks_window_test { namespace {

using winsteps::Session;

int load_rows() { return Get_Row_Table(Get_Gelenklasten_Active_List())->count; }

// The screen point on the "+" of the load list, 5 pixels into it from its
// left: where the row it appends will have its delete button.
void plus_point(int *x, int *y)
{
    RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    ASSERT_NE(t, nullptr);
    const ViewAreaItem *plus = typsession::find_item(
        [&](const ViewAreaItem *i) { return i->kind == VA_HOT_ZONE && i->data_target == &t->append_request; });
    ASSERT_NE(plus, nullptr);
    typsession::item_screen(plus, x, y);
    *x += 5;
    *y += (plus->y2 - plus->y1) / 2;
}

int messages_holding(const char *text)
{
    int n = 0;
    for (int i = 0; i < Host_Message_Count(); ++i)
        n += std::strstr(Host_Get_Message(i)->text, text) != nullptr;
    return n;
}

// A double click on "+" is two clicks: two rows. Its second click lands
// where the first one's row now has its delete button; a click there later
// than a double click is that button's.
TEST_F(Session, ADoubleClickOnPlusAppendsTwoRows)
{
    Write_Input({{"LK 1", 40.0}});
    static int x = 0, y = 0;
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([] {
        ASSERT_EQ(load_rows(), 1);
        plus_point(&x, &y);
        winsteps::move(x, y);
        winsteps::click(x, y); // the two clicks of a double click, at once
        winsteps::click(x, y);
    });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(load_rows(), 3) << "a double click on + appends two rows";
        // Seconds later, a click on the same spot: the delete button of the
        // empty third row, which goes without a question.
        Act({{800, [] { winsteps::click(x, y); }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(load_rows(), 2) << "a single click later is the delete button's";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A double click on the preview shows the print list once: its second click
// does not start the viewer again. A click later is a preview of its own.
TEST_F(Session, ADoubleClickOnThePreviewStartsTheViewerOnce)
{
    testutil::EnvGuard viewer_program{"STAHL_EC3_PDF_VIEWER", "true"};
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] {
        winsteps::toolbar_click(TYPSHEET_PREVIEW);
        winsteps::toolbar_click(TYPSHEET_PREVIEW);
    });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(Host_View_Count(), 1) << "the viewer started once";
        Act({{800, [] { winsteps::toolbar_click(TYPSHEET_PREVIEW); }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Host_View_Count(), 2) << "a click later previews again";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The print options (at the screen's centre, 370 x 585) with their
// "Vorbemerkungen" button, the preface editor (600 x 400 round the centre)
// and a point in its text.
int editor_x1() { return NPIXEL_X / 2 - 300; }
void click_in_preface() { winsteps::click(editor_x1() + 5 + 100, NPIXEL_Y / 2 - 200 + 34 + 120); }

void open_preface()
{
    winsteps::steps.push_back([] { winsteps::toolbar_click(TYPSHEET_PRINT_OPTIONS); });
    winsteps::steps.push_back(
        [] { winsteps::click(NPIXEL_X / 2 - 185 + 10 + 40, NPIXEL_Y / 2 - 292 + 42 + 43); }); // "Vorbemerkungen"
}

// The screen as the program drew it, for a reviewer: build/gallery/<name>
// (from the person's thread, while a box waits).
void keep_screen(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

// The preface editor opened without a preface is left with Esc at once,
// nothing having been typed: in the text or not, nothing is asked.
TEST_F(Session, AnUntouchedEmptyPrefaceIsLeftWithEscWithoutAQuestion)
{
    Write_Input({{"LK 1", 40.0}});
    ASSERT_EQ(Get_Typverb_Record()->props.preface, nullptr);
    for (const bool in_text : {false, true}) {
        open_preface();
        winsteps::steps.push_back([this, in_text] {
            if (in_text)
                Act({{0, [] { click_in_preface(); }}, {400, [] { wintest::Push_Key(SDLK_ESCAPE); }}});
            else
                wintest::Push_Key(SDLK_ESCAPE);
        });
        // Back in the print options, which Esc leaves too.
        winsteps::steps.push_back([in_text] {
            EXPECT_EQ(messages_holding("Aktuelle Bearbeitung abbrechen?"), 0) << (in_text ? "in the text" : "");
            wintest::Push_Key(SDLK_ESCAPE);
            winsteps::move(300, 900);
        });
    }
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->props.preface, nullptr);
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A euro sign typed into the preface: the box saying that it was left out stands
// whole over the editor (wider than it), not cut at the editor's edges.
TEST_F(Session, TheBoxAboutALeftOutCharacterStandsWholeOverThePrefaceEditor)
{
    Write_Input({{"LK 1", 40.0}});
    static int bar_left = -1, bar_right = -1;
    open_preface();
    winsteps::steps.push_back([this] {
        Act({{0, [] { click_in_preface(); }},
             {400, [] { wintest::Push_Text("\xE2\x82\xAC"); }}, // the euro sign, in UTF-8
             {1200, [] {
                  // The box's title bar, in the row 10 pixels into it: from
                  // the first to the last pixel of its colour on the row (its
                  // title's letters stand within it).
                  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                  if (!Host_Message_Button_Rect(0, &x1, &y1, &x2, &y2)) {
                      ADD_FAILURE() << "no box";
                      return;
                  }
                  keep_screen("preface_left_out_box.png");
                  const int bottom = y2 + 16, lines = 2;
                  const int top = bottom - (22 + 16 + lines * 16 + 16 + 24 + 16) + 1;
                  int tr = 0, tg = 0, tb = 0;
                  pxQCR(1, &tr, &tg, &tb);
                  const auto title = [&](int x) {
                      int r = 0, g = 0, b = 0;
                      Host_Get_Pixel(x, top + 10, &r, &g, &b);
                      return r == tr && g == tg && b == tb;
                  };
                  int x = 0;
                  while (x < NPIXEL_X / 2 && !title(x))
                      x++;
                  bar_left = x;
                  x = NPIXEL_X - 1;
                  while (x > NPIXEL_X / 2 && !title(x))
                      x--;
                  bar_right = x;
                  wintest::Push_Key(SDLK_RETURN);
              }},
             {600, [] { wintest::Push_Key(SDLK_ESCAPE); }}}); // the editor: nothing was taken
    });
    winsteps::steps.push_back([] {
        EXPECT_LT(bar_left, editor_x1()) << "the box's title reaches beyond the editor's left edge";
        EXPECT_GT(bar_right, editor_x1() + 599) << "and beyond its right edge";
        // Centred, whole (its title bar 3 pixels in from either edge; an odd
        // width puts the centre half a pixel off).
        EXPECT_LE(std::abs((NPIXEL_X / 2 - bar_left) - (bar_right - NPIXEL_X / 2)), 2) << bar_left << " " << bar_right;
        EXPECT_EQ(messages_holding("Euro-Zeichen, U+20AC"), 1);
        wintest::Push_Key(SDLK_ESCAPE); // the print options
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] { winsteps::end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Keys in the preface editor land where they were typed: ones typed after a
// click beside the text (it closes) go nowhere, not into the text opened by
// the next click; after Esc in the text and "Nein" to the question, the text
// is open again and takes what is typed next.
TEST_F(Session, KeysTypedBesideThePrefaceGoNowhereAndNeinKeepsTheTextOpen)
{
    Write_Input({{"LK 1", 40.0}});
    const int head_x = editor_x1() + 5 + 150, head_y = NPIXEL_Y / 2 - 200 + 34 + 15; // its "Geben Sie ..."
    open_preface();
    winsteps::steps.push_back([this, head_x, head_y] {
        Act({{0, [] { click_in_preface(); }},
             {300, [] { wintest::Push_Text("abc"); }},
             {300, [=] { winsteps::click(head_x, head_y); }}, // the text closes
             {300, [] { wintest::Push_Text("QZ"); }},         // typed with no text open
             {300, [] { click_in_preface(); }},
             {300, [] { wintest::Push_Text("d"); }},
             {300, [] { wintest::Push_Key(SDLK_ESCAPE); }},
             {1000, [] { wintest::Push_Key(SDLK_RETURN); }}, // "Nein", the default: go on
             {500, [] { wintest::Push_Text("e"); }},
             {300, [] { wintest::Push_Key(SDLK_RETURN, KMOD_LCTRL); }}}); // confirms
    });
    winsteps::steps.push_back([] {
        wintest::Push_Key(SDLK_ESCAPE); // the print options; the confirmed preface stays
        winsteps::move(300, 900);
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(messages_holding("Aktuelle Bearbeitung abbrechen?"), 1);
        const char *preface = Get_Typverb_Record()->props.preface;
        ASSERT_NE(preface, nullptr);
        std::string text = preface;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        EXPECT_EQ(text, "abcde");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

bool page_shows(const char *text)
{
    return typsession::find_item([&](const ViewAreaItem *it) {
               return it->kind == VA_TEXT && it->text && std::strstr(it->text, text);
           }) != nullptr;
}

// A bolt the entry's profile has no entry for: the page takes the entry's
// own and says so; the bolt list opened and left with Esc changes nothing,
// and the line stays.
TEST_F(Session, TheBoltChangeNoteStaysWhenTheBoltListIsLeftWithEsc)
{
    Write_Input({{"LK 1", 40.0}}); // HE300A, IS, 4.6 M24: no M16 of that grade
    const char *note = "Kein Katalogeintrag für diese Auswahl, daher geändert: Schraube M24 statt M16";
    winsteps::steps.push_back([] { typsession::choose("M 12", 1); });
    winsteps::steps.push_back([this, note] {
        EXPECT_STREQ(Get_Typverb_Change_Note(), note);
        EXPECT_TRUE(page_shows("Schraube M24 statt M16"));
        const ViewAreaItem *bolts = typsession::choice_list("M 12");
        ASSERT_NE(bolts, nullptr);
        int sx = 0, sy = 0;
        typsession::item_screen(bolts, &sx, &sy);
        Act({{0, [=] { winsteps::click(sx + 2, sy - 4); }}, {600, [] { wintest::Push_Key(SDLK_ESCAPE); }}});
    });
    winsteps::steps.push_back([note] {
        EXPECT_STREQ(Get_Typverb_Change_Note(), note) << "the list left with Esc changed nothing";
        EXPECT_TRUE(page_shows("Schraube M24 statt M16"));
        winsteps::gallery("bolt_note_after_esc.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A series the catalogue holds no entry of for the choices: the page says
// so, and so does the picture, which names no missing profile.
TEST_F(Session, ThePictureOfAChoiceWithoutEntrySaysSo)
{
    Write_Input({{"LK 1", 40.0}});
    winsteps::steps.push_back([] {
        Host_Px_Log_Start();
        typsession::choose("IPE", TYPSEL_HEM); // HEM 300: none for IS
    });
    winsteps::steps.push_back([] {
        Host_Px_Log_Stop();
        EXPECT_TRUE(page_shows("Kein Katalogeintrag für diese Auswahl."));
        int entry = 0, profile = 0;
        for (const PxLogCall &c : Host_Px_Log()) {
            entry += c.text == "Kein Katalogeintrag für diese Auswahl";
            profile += c.text.find("Profil nicht verfügbar") != std::string::npos;
        }
        EXPECT_GT(entry, 0) << "the picture says that there is no catalogue entry";
        EXPECT_EQ(profile, 0) << "no profile is missing";
        winsteps::gallery("picture_without_entry.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The bolt list's marks after the grade moved the page to an entry of
// another subtype: IW on HE300A (no entry in 4.6), then 10.9 lands on Typ 2
// M24 (158), whose list has M16, M20 and M24 black; M20 chosen lands on 157.
TEST_F(Session, TheBoltListMarksTheSizesOfTheEntryTheGradeMovedTo)
{
    Write_Input({{"LK 1", 40.0}}); // HE300A, IS, 4.6 M24
    auto marks = [] {
        const ViewAreaItem *bolts = typsession::choice_list("M 12");
        std::string out;
        for (int i = 0; bolts && i < bolts->aux; ++i)
            out += bolts->entries[i].colour == Screen_Palette.red ? 'r' : 'k';
        return out;
    };
    winsteps::steps.push_back([] { typsession::choose("IS", 1); });
    winsteps::steps.push_back([] { typsession::choose("4.6 ", 1); });
    winsteps::steps.push_back([&] {
        EXPECT_EQ(Get_Typverb_Record()->entry.number, 158);
        EXPECT_EQ(marks(), "rkkrkrr");
        winsteps::gallery("bolt_list_iw_he300a_10.9.png");
        typsession::choose("M 12", 2);
    });
    winsteps::steps.push_back([&] {
        EXPECT_EQ(Get_Typverb_Record()->entry.number, 157);
        EXPECT_EQ(marks(), "rkkrkrr");
        winsteps::gallery("bolt_list_iw_he300a_m20.png");
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

} } // namespace clicks_window_test
