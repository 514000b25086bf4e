// What a person sees of the sheet, headless: the register tabs keep their
// captions and show the chosen one plainly; the captions of the buttons of a
// message box and of a dialog lie in their boxes; a number too long for its
// field shows that it does not fit. The pictures go to build/gallery.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <string>

#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/toolbar.h"
#include "kvixextr/widgets/vadraw.h"
#include "nad/nadset.h"
#include "stahl_ec3/typverb/typsel.h"
#include "tests/stahl_ec3/fullsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_look_test { namespace {

namespace {

using namespace typsession;

struct SheetLook : Session {
    testutil::TempDir shots{"sheetlook"};
    testutil::EnvGuard screenshots{"STAHL_EC3_SCREENSHOTS", shots.path.c_str()};
    void TearDown() override { Set_CallSometimesFunc_to_PS(nullptr); }

    // The screenshot the host saved at the n-th wait, kept in the gallery.
    void keep(int n, const char *name)
    {
        char shot[32];
        std::snprintf(shot, sizeof shot, "screen-%04d.png", n);
        const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(shots.File(shot), dir + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

int pixels_of(int x1, int y1, int x2, int y2, int rr, int gg, int bb)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int r, g, b;
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r == rr && g == gg && b == bb)
                n++;
        }
    return n;
}

// The tabs: 10001 over x 4 to 74, 10004 over 75 to 145, y 6 to 55; the
// captions "Typ" and "Lasten" below the tab pictures.
void expect_tabs(int chosen)
{
    for (int tab = 0; tab < 2; tab++) {
        const int x1 = tab ? 75 : 4, x2 = tab ? 145 : 74;
        EXPECT_GT(dark_pixels(x1 + 3, 40, x2 - 3, 53), 20) << "the caption of tab " << tab + 1 << " is there";
        const int band = pixels_of(x1 + 2, 8, x2 - 2, 10, 255, 160, 0);
        if (tab == chosen)
            EXPECT_EQ(band, 3 * (x2 - x1 - 3)) << "the chosen tab has its band";
        else
            EXPECT_EQ(band, 0) << "tab " << tab + 1 << " is not the chosen one";
    }
}

TEST_F(SheetLook, TabsButtonCaptionsAndNumbersThatDoNotFit)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 9.9e6}, {"LK 3", 60.125}});
    Host_Set_Message_Wait(1);
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        expect_tabs(0);
        Register_Click(TYPSHEET_PAGE_LOADS);
    });
    steps.push_back([] {
        expect_tabs(1);
        // A load of 9.9e6 kN (the reader takes up to 1e7 kN) is wider than
        // the field's "%8.2f": shown whole to the kN, never cut into another
        // number, nor as stars.
        const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
        int fields = 0, stars = 0, third = 0;
        for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->number) {
                char shown[512];
                (void)View_Area_Number_Text(it, shown);
                fields++;
                if (*it->number == 9.9e6 * 1000.0 || *it->number == 9.9e6) {
                    EXPECT_EQ(std::string(shown), "  9900000");
                    stars++;
                } else if (*it->number == 40.0) {
                    EXPECT_NE(std::string(shown).find("40.00"), std::string::npos);
                } else if (*it->number == 60.125) {
                    // a force with a third decimal shows it, as the list
                    // prints it (never 60.12)
                    EXPECT_EQ(std::string(shown), "  60.125");
                    third++;
                }
            }
        EXPECT_GE(fields, 2);
        EXPECT_EQ(stars, 1) << "the one load of 9.9e6 kN";
        EXPECT_EQ(third, 1) << "the one load of 60.125 kN";
        Toolbar_Click(TYPSHEET_END);
    });
    steps.push_back([] {
        // The end dialog: "Speichern"-like choices, cancel and OK; cancel.
        End_Dialog_Cancel();
    });
    steps.push_back([] {
        // The window's close: the question box, answered no by its key.
        Host_Script_Close();
        User().key('n');
    });
    steps.push_back([] { End_Without_Saving(); });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
    keep(1, "register_tab_typ.png");
    keep(2, "register_tab_lasten.png");
    keep(3, "dialog_end.png");
    keep(5, "message_box_question.png");
}

// The page's note that the choices match no catalogue entry: its second
// line (what the catalogue holds), or null when there is no note.
const char *no_entry_note(void)
{
    const ViewAreaItem *it = find_item([](const ViewAreaItem *i) {
        return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "Kein Katalogeintrag für diese Auswahl.");
    });
    return it && it->next && it->next->kind == VA_TEXT ? it->next->text : nullptr;
}

// A page without candidates says so, one with candidates does not.
void expect_candidates_or_note(const char *where)
{
    const int count = Get_Typverb_Select_State()->count;
    const char *note = no_entry_note();
    if (count > 0) {
        EXPECT_EQ(note, nullptr) << where;
    } else {
        ASSERT_NE(note, nullptr) << where << ": no entry and no word about it";
        EXPECT_EQ(std::string(note).rfind("Im Katalog für ", 0), 0u) << where << ": " << note;
    }
}

// A new component starts on an entry of the catalogue in use; a choice the
// catalogue has no entry for says so on the page and names what it has.
TEST_F(SheetLook, ANewComponentStartsOnACatalogueEntryAndNoEntryIsSaid)
{
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        const TypverbRecord *rec = Get_Typverb_Record();
        EXPECT_EQ(rec->bolt_class, 0) << "the default entry's grade 4.6, not 8.8";
        EXPECT_STREQ(rec->entry.bolt_grade, "4.6");
        EXPECT_GE(Get_Typverb_Select_State()->count, 1) << "the start is a catalogue entry";
        expect_candidates_or_note("start");
        choose("IS", 1); // Code IW
    });
    steps.push_back([] {
        expect_candidates_or_note("IW");
        choose("IS", 0); // back to IS
    });
    steps.push_back([] {
        expect_candidates_or_note("IS again");
        EXPECT_GE(Get_Typverb_Select_State()->count, 1);
        choose("4.6 ", 1); // bolts 10.9
    });
    steps.push_back([] {
        expect_candidates_or_note("IS with 10.9");
        // A series and height without any IS entry: the note names the
        // profiles that have one.
        choose(" 100", 0);
    });
    steps.push_back([] {
        expect_candidates_or_note("IS at height 100");
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
}

// The text of the first logged box that holds the words, empty when none.
std::string box_with(const char *words)
{
    for (int i = 0; i < Host_Message_Count(); ++i)
        if (std::strstr(Host_Get_Message(i)->text, words))
            return Host_Get_Message(i)->text;
    return std::string();
}

// Tools that are not there say so in a box, with where the program looked;
// the help is there; the print says where its PDF went.
TEST_F(SheetLook, MissingToolsAndThePrintSayWhatAndWhere)
{
    Write_Input({{"LK 1", 40.0}});
    Toolbar_Click(TYPSHEET_PLOT);
    Toolbar_Click(TYPSHEET_HELP);
    Toolbar_Click(TYPSHEET_PRINT);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED) << err;
    const std::string plot = box_with("- Torvane -");
    EXPECT_NE(plot.find("ist nicht installiert!"), std::string::npos) << plot;
    EXPECT_NE(plot.find("Gesucht als: " + exec.path + "/Torvane.exe"), std::string::npos)
        << "the path with '/' as the system writes it: " << plot;
    // The help is the program's own, from the help file it ships.
    const std::string help = box_with("Seite \"Typisierter Anschluss\"");
    EXPECT_NE(help.find("Online-Berechnung an/aus"), std::string::npos) << help;
    EXPECT_EQ(box_with("kann nicht angezeigt werden"), "");
    const std::string print = box_with("Der Ausdruck ist als PDF geschrieben:");
    EXPECT_NE(print.find(project.File("B001_01.pdf")), std::string::npos) << print;
}

// The question before printing more than 10 load combinations shows all its
// lines inside its box.
TEST_F(SheetLook, TheQuestionAboutManyCombinationsShowsAllItsLines)
{
    Loads loads;
    for (int i = 1; i <= 11; ++i)
        loads.push_back({"LK " + std::to_string(i), 10.0 * i});
    Write_Input(loads, OLI_RESULTS_STANDARD);
    Host_Set_Message_Wait(1);
    steps.clear();
    next_step = 0;
    steps.push_back([] { Toolbar_Click(TYPSHEET_PREVIEW); });
    steps.push_back([] {
        // The question's own sheet: every text of its page lies in its area.
        const ScrollableViewArea *s = nullptr;
        for (int a = 0; a < 20; ++a) {
            const ScrollableViewArea *t = View_Area_Slot(a);
            if (t && t->handle >= 0 && t->head && t->head->kind == VA_TEXT && t->head->text &&
                std::strstr(t->head->text, "mehr als 10 Lastkollektive"))
                s = t;
        }
        ASSERT_NE(s, nullptr) << "the question is shown";
        int texts = 0;
        for (const ViewAreaItem *it = s->head; it; it = it->next)
            if (it->kind == VA_TEXT && it->text) {
                texts++;
                int w = View_Area_Text_Width_In_Font(it->text, it->font);
                EXPECT_LE(it->y1 + 4, s->y2 - s->y1) << it->text << ": its line ends inside the box";
                EXPECT_LE(it->x1 + w, s->x2 - s->x1) << it->text << ": not cut at the right";
            }
        EXPECT_EQ(texts, 5);
        Question_Answer(0);
    });
    steps.push_back([] { End_Without_Saving(); });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
    keep(2, "dialog_question_many_combinations.png");
}

// The annex button shows the flag of the set in force.
TEST_F(SheetLook, TheAnnexButtonFollowsTheSetInForce)
{
    Write_Input({{"LK 1", 40.0}});
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        const ToolbarButton &b = Get_Typverb_Toolbar()->buttons[1];
        EXPECT_EQ(b.action, TYPSHEET_NAD);
        const int german = !strcasecmp(Get_NAD_Name(), "Deutschland");
        EXPECT_EQ(b.normal_x, german ? TYPSHEET_ANNEX_GERMAN_X : TYPSHEET_ANNEX_OTHER_X) << Get_NAD_Name();
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
    const struct {
        const char *set;
        int column;
    } cases[] = {{"Deutschland", TYPSHEET_ANNEX_GERMAN_X},
                 {"deutschland", TYPSHEET_ANNEX_GERMAN_X},
                 {"Standard", TYPSHEET_ANNEX_OTHER_X},
                 {"Meine Werte", TYPSHEET_ANNEX_OTHER_X}};
    for (const auto &c : cases) {
        Set_Annex_Button(c.set);
        const ToolbarButton &b = Get_Typverb_Toolbar()->buttons[1];
        EXPECT_EQ(b.normal_x, c.column) << c.set;
        EXPECT_EQ(b.hover_x, c.column) << c.set;
        EXPECT_EQ(b.pressed_x, c.column) << c.set;
    }
}

// A user set made from the German set keeps its German flag on the annex
// button; one made from the recommended values shows the other flag.
TEST_F(SheetLook, TheAnnexButtonShowsTheFlagOfTheSetsOrigin)
{
    std::filesystem::create_directories(temp.File("NADS"));
    const struct {
        const char *source, *name;
        int column;
    } cases[] = {{"Deutschland", "Werk Nord", TYPSHEET_ANNEX_GERMAN_X},
                 {"Standard", "Werk Süd", TYPSHEET_ANNEX_OTHER_X}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = testutil::File_Text(std::string(STAHL_BINARY_DIR) + "/data/NAD/" + c.source + ".NAD");
        const std::string from = c.source == std::string("Standard") ? "EC-Standardparameter" : c.source;
        text.replace(text.find(from), from.size(), c.name);
        Write_Folder_File(temp, "NADS/1.NAD", text);
        Unload_NAD_Set();
        ASSERT_EQ(Set_NAD_By_Name(c.name), 0);
        Write_Input({{"LK 1", 40.0}});
        steps.clear();
        next_step = 0;
        const int column = c.column;
        steps.push_back([column] {
            EXPECT_NE(Get_NAD_Display_Name(), std::string("Deutschland"));
            EXPECT_EQ(Get_Typverb_Toolbar()->buttons[1].normal_x, column) << Get_NAD_Name();
            End_Without_Saving();
        });
        EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
        Reset_All_For_Next_Run();
        std::filesystem::create_directories(temp.File("NADS"));
    }
}

// One click on "Tabelle löschen" asks at once, not at the next event in the
// page, and the yes clears the load table.
TEST_F(SheetLook, OneClickClearsTheLoadTable)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}, {"LK 3", 120.0}});
    Host_Script_Answer(1); // "Alle Lastkombinationen löschen?"
    steps.clear();
    next_step = 0;
    steps.push_back([] { Register_Click(TYPSHEET_PAGE_LOADS); });
    steps.push_back([] {
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 3);
        const ViewAreaItem *it = find_item(
            [](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "Tabelle löschen"); });
        ASSERT_NE(it, nullptr);
        int x, y;
        item_screen(it, &x, &y);
        User().click(x + 5, y - 4);
    });
    steps.push_back([] {
        // Cleared by the one click: at most the blank row of an empty table.
        const int rows = Get_Table_Row_Count(Get_Gelenklasten_Active_List());
        EXPECT_LE(rows, 1) << "cleared by the one click";
        if (rows == 1) {
            const GelenklastenListRow *r = load_row(0);
            EXPECT_TRUE(r && r->V1z == 0.0) << "the blank row";
        }
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
}

} // namespace

} } // namespace typsheet_look_test
