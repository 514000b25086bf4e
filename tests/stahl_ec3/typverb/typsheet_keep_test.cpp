// What the engineer typed or chose stays as it was: the sample entries of the
// four kinds saved unchanged, the limits of typed forces, ending without
// saving, clearing the load table, failed combinations and the colours of
// the choice lists. The sheet is driven through the script queue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/pdf/hostpdf.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_keep_test { namespace {

using namespace typsession;

std::string sample_entry(const char *name)
{
    return testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + name);
}

// Clicks "maßgeb. Lk anzeigen" in the window.
void click_show_governing()
{
    const ViewAreaItem *it = find_item([](const ViewAreaItem *i) {
        return i->text && !std::strcmp(i->text, "maßgeb. Lk anzeigen");
    });
    ASSERT_NE(it, nullptr);
    int x, y;
    item_screen(it, &x, &y);
    User().click(x + 5, y - 4);
}

// Each kind of connection saved without a change keeps its file byte for
// byte, and the window's governing utilisation is the batch refresh's.
TEST_F(Session, SavingAnUnchangedSampleKeepsItsFileAndTheBatchResult)
{
    for (const char *name : {"IS-123.INP", "IW-155.INP", "IG-242.INP", "IK-302.INP"}) {
        SCOPED_TRACE(name);
        const std::string input = sample_entry(name);
        ASSERT_FALSE(input.empty());
        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
        const double batch = Get_Typverb_Record()->governing;
        EXPECT_GT(batch, 0.1);

        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
        Refuse_Close();
        ASSERT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
        const TypverbRecord *rec = Get_Typverb_Record();
        EXPECT_EQ(rec->error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_NEAR(rec->governing, batch, 1e-9);
        EXPECT_EQ(File("B001_01.INP"), input) << "saved unchanged: byte for byte";

        Reset_All_State();
        Host_Set_Message_Echo(0);
        EXPECT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    }
}

// A session driven step by step (the steps look at the page as drawn).
struct Steps : Session {
    void TearDown() override
    {
        Set_CallSometimesFunc_to_PS(nullptr);
    }
    int Run(std::vector<std::function<void()>> run_steps)
    {
        steps = std::move(run_steps);
        next_step = 0;
        return Run_Steps(*this);
    }
    // The input file with its line of the chosen dimension changed.
    std::string With_Chosen(std::string input, const char *from, const char *to)
    {
        const size_t at = input.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            input.replace(at, std::strlen(from), to);
        return input;
    }
};

// One limit for the window and the file: a typed force beyond ±1e7 kN is
// refused with its message and the old value stays; what is kept is saved
// and the saved file is refreshed.
TEST_F(Steps, ATypedForceBeyondTheFileLimitIsRefused)
{
    struct Case {
        const char *typed;
        bool kept;
        double saved_kN;
    };
    const Case cases[] = {
        {"10000000", true, 1e7},   // on the limit
        {"-10000000", true, -1e7}, // on the negative limit
        {"10000001", false, 40.0}, // beyond it: the old value stays
        {"50000000", false, 40.0}, // the engineer's day
        {"-50000000", false, 40.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Reset_All_For_Next_Run();
        Write_Input({{"LK 1", 40.0}});
        const int rc =
            Run({[] { Register_Click(TYPSHEET_PAGE_LOADS); }, [&] { type_number(&load_row(0)->V1z, c.typed); },
                 [] {
                     Toolbar_Click(TYPSHEET_END);
                     End_Dialog_Ok();
                     Refuse_Close();
                 }});
        ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
        EXPECT_EQ(Message_Holds("liegt außerhalb von ±10000000 kN"), !c.kept);
        EXPECT_DOUBLE_EQ(Get_Typverb_Record()->loads.rows_b[0].V1z, c.saved_kN * 1000.0);
        // The saved file is read by the refresh.
        Reset_All_State();
        Host_Set_Message_Echo(0);
        EXPECT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
        EXPECT_DOUBLE_EQ(Get_Typverb_Record()->loads.rows_b[0].V1z, c.saved_kN * 1000.0);
    }
}

// A file that cannot be read at the start is never replaced unseen: the box
// says that it stays until the user saves; saving keeps it as a backup,
// ending without saving leaves it alone.
TEST_F(Session, AnUnreadableInputIsKeptUntilSavedAndThenBackedUp)
{
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "not saved");
        Reset_All_For_Next_Run();
        std::string input = Write_Input({{"LK 1", 40.0}});
        const size_t at = input.find(" 40000.000000");
        ASSERT_NE(at, std::string::npos);
        input.replace(at, 13, " 50000000000.000000"); // 5e7 kN: beyond the reader's limit
        Write_File("B001_01.INP", input);
        Toolbar_Click(TYPSHEET_END);
        if (save)
            End_Dialog_Ok();
        else
            End_Dialog_Choose(56);
        Refuse_Close();
        EXPECT_EQ(Run_Interactive(), save ? STAHL_EXIT_OK : STAHL_EXIT_NOT_SAVED) << err;
        EXPECT_TRUE(Message_Holds("Die Eingabedaten können nicht gelesen werden!"));
        EXPECT_TRUE(Message_Holds("Die Eingabedatei bleibt unverändert, bis Sie speichern;"));
        EXPECT_TRUE(Message_Holds("dann wird sie als B001_01.INP.BAK aufbewahrt."));
        if (save) {
            EXPECT_EQ(File("B001_01.INP.BAK"), input) << "the old file kept";
            EXPECT_EQ(File("B001_01.INP"), Record_Text());
        } else {
            EXPECT_EQ(File("B001_01.INP"), input);
            EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.INP.BAK")));
        }
    }
}

// Ending without saving, by the end dialog or with nobody left, after a
// preview, a print, a plot and the quick view of the governing combination,
// leaves every file of the project as it was: the old print list and plot
// files back, the new PDFs and lists gone.
TEST_F(Steps, EndingWithoutSavingLeavesEveryFileAsItWas)
{
    // (The close answered yes ends the process itself: not in a test.)
    enum { END_DIALOG, USER_GONE };
    for (const int how : {END_DIALOG, USER_GONE}) {
        SCOPED_TRACE(how);
        Reset_All_For_Next_Run();
        Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}}, OLI_RESULTS_GOVERNING, /*online*/ 1);
        Plan_Tool();
        Write_File("B001_01.OLI", "ALT\n");
        Write_File("B0010001.SPF", "ALT SPF\n");
        std::map<std::string, std::string> before;
        for (const std::string &name : Project_Files())
            before[name] = File(name.c_str());
        const int rc = Run({[] {
                                Toolbar_Click(TYPSHEET_PREVIEW);
                                Toolbar_Click(TYPSHEET_PRINT);
                                Toolbar_Click(TYPSHEET_PLOT);
                            },
                            click_show_governing,
                            [&] {
                                if (how == END_DIALOG)
                                    End_Without_Saving();
                                else
                                    Refuse_Close(); // the script runs dry, the close is refused: nobody is there
                            }});
        EXPECT_EQ(rc, STAHL_EXIT_NOT_SAVED) << err;
        ASSERT_GE(Host_View_Count(), 3) << "preview, print and quick view were shown";
        std::vector<std::string> names_before;
        for (const auto &f : before)
            names_before.push_back(f.first);
        EXPECT_EQ(Project_Files(), names_before);
        for (const auto &f : before)
            EXPECT_TRUE(File(f.first.c_str()) == f.second) << f.first << " as it was";
    }
}

// A combination that cannot be calculated shows "Fehler" in red on the load
// page, as on the page of the connection, never a utilisation.
TEST_F(Steps, AFailedCombinationShowsFehlerOnTheLoadPage)
{
    std::string input = Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}}, OLI_RESULTS_GOVERNING, /*online*/ 1);
    // A profile of which the catalogue holds no end plate: no entry, nothing
    // can be calculated.
    const size_t at = input.find("HE300A~");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, 7, "HE300M~");
    Write_File("B001_01.INP", input);
    int errors = 0, numbers = 0;
    const int rc = Run({[] { Register_Click(TYPSHEET_PAGE_LOADS); },
                        [&] {
                            const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
                            for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next) {
                                if (it->kind == VA_TEXT && it->text && std::strstr(it->text, "Fehler")) {
                                    ++errors;
                                    EXPECT_EQ(it->colour, Screen_Palette.red);
                                }
                                // the utilisations are the page's display-only numbers
                                if (it->kind == VA_NUMBER_FIELD && it->enable && *it->enable == 0)
                                    ++numbers;
                            }
                            Save_Gallery_Screen("keep_load_page_failed.png");
                            End_Without_Saving();
                        }});
    EXPECT_EQ(rc, STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_NE(Get_Typverb_Record()->error, TYPVERB_CALC_OK);
    EXPECT_EQ(errors, 2) << "one per combination";
    EXPECT_EQ(numbers, 0) << "no utilisation shown";
}

// A load row's fields as the page holds them: N, V_z and the name.
struct RowState {
    double n, v;
    std::string name;
    bool operator==(const RowState &o) const { return n == o.n && v == o.v && name == o.name; }
};

std::ostream &operator<<(std::ostream &os, const RowState &r)
{
    return os << "N " << r.n << ", V " << r.v << ", \"" << r.name << "\"";
}

std::vector<RowState> load_rows(int count)
{
    std::vector<RowState> rows;
    for (int i = 0; i < count; i++) {
        const GelenklastenListRow *r = load_row(i);
        if (!r)
            return rows;
        std::string name(r->name);
        name.erase(name.find_last_not_of(' ') + 1);
        rows.push_back({r->N1, r->V1z, name});
    }
    return rows;
}

// The field of row i on the load page: 'N', 'V' or the name ('T').
const ViewAreaItem *load_field(int i, char which)
{
    GelenklastenListRow *r = load_row(i);
    if (!r)
        return nullptr;
    return find_item([&](const ViewAreaItem *it) {
        return which == 'T' ? it->kind == VA_TEXT_FIELD && it->text == r->name
                            : it->kind == VA_NUMBER_FIELD && it->number == (which == 'N' ? &r->N1 : &r->V1z);
    });
}

void click_field(int i, char which)
{
    const ViewAreaItem *f = load_field(i, which);
    ASSERT_NE(f, nullptr) << "row " << i + 1 << " field " << which;
    int x = 0, y = 0;
    item_screen(f, &x, &y);
    User().click(x + 8, y - 4);
}

// How a typed value is left: by a key (with the shift keys held with it) or
// by a click on another field; and which field the next typing then reaches
// (row -1: none).
struct LeaveCase {
    const char *what;
    char from;     // the field typed into in row 2: 'V' or the name 'T'
    int key, mask; // the leaving key (0: a click on row 3's V)
    int online;
    int next_row;  // 0-based; -1: no field opens
    char next;     // 'N', 'V' or 'T'
};

// Every way of leaving a field of the load table takes its value, opens
// the field the key or the click named, and the next typing lands there,
// online and not; a click on another row afterwards opens that row's field
// at once, and no key typed before it is carried out there.
TEST_F(Steps, ATypedValueLandsInTheFieldTheKeyOrTheClickWentTo)
{
    const int shift = 1;
    const LeaveCase cases[] = {
        {"Tab", 'V', HOST_KEY_TAB, 0, 1, 1, 'T'},
        {"Shift+Tab", 'V', HOST_KEY_SHIFT_TAB, shift, 1, 1, 'N'},
        {"Shift+Tab offline", 'V', HOST_KEY_SHIFT_TAB, shift, 0, 1, 'N'},
        {"Shift+Tab from the name", 'T', HOST_KEY_SHIFT_TAB, shift, 1, 1, 'V'},
        {"Up", 'V', HOST_KEY_UP, 0, 1, 0, 'V'},
        {"Down", 'V', HOST_KEY_DOWN, 0, 1, 2, 'V'},
        {"Down offline", 'V', HOST_KEY_DOWN, 0, 0, 2, 'V'},
        {"Enter", 'V', HOST_KEY_ENTER, 0, 1, -1, 'V'},
        {"a click on row 3's V", 'V', 0, 0, 1, 2, 'V'},
    };
    Write_Input({{"LK 1", 100.0}, {"LK 2", 150.0}, {"LK 3", 200.0}}, OLI_RESULTS_GOVERNING, 1);
    const std::vector<RowState> start = {{0, 100, "LK 1"}, {0, 150, "LK 2"}, {0, 200, "LK 3"}};
    std::vector<std::function<void()>> run = {[] { Register_Click(TYPSHEET_PAGE_LOADS); }};
    for (size_t i = 0; i <= std::size(cases); i++) {
        run.push_back([&, i] {
            if (i > 0) {
                const LeaveCase &c = cases[i - 1];
                std::vector<RowState> want = start;
                if (c.from == 'V')
                    want[1].v = 90;
                else
                    want[1].name = "X";
                RowState *next = c.next_row >= 0 ? &want[(size_t)c.next_row] : nullptr;
                if (next && c.next == 'N')
                    next->n = 7;
                else if (next && c.next == 'V')
                    next->v = 7;
                else if (next)
                    next->name = "7";
                want[0].n = 5; // the click afterwards on row 1's N
                EXPECT_EQ(load_rows(3), want) << c.what;
                EXPECT_EQ(Host_Message_Count(), 0) << c.what;
            }
            if (i == std::size(cases)) {
                End_Without_Saving();
                return;
            }
            const LeaveCase &c = cases[i];
            for (int r = 0; r < 3; r++) {
                GelenklastenListRow *row = load_row(r);
                ASSERT_NE(row, nullptr);
                row->N1 = start[(size_t)r].n;
                row->V1z = start[(size_t)r].v;
                Pad_Gelenklasten_Name(row->name, start[(size_t)r].name.c_str());
            }
            Get_Typverb_Record()->online = c.online;
            Update_View_Area(Get_Typverb_Sheet_Area());
            click_field(1, c.from);
            User().key(1); // Ctrl+A: the typed text replaces the old one
            User().text(c.from == 'V' ? "90" : "X");
            if (c.key)
                Host_Script_Key_With_Mask(c.key, c.mask);
            else
                click_field(2, 'V');
            User().key(1);
            User().text("7");
            User().key(HOST_KEY_ENTER);
            // Then a click on another row: its field opens at once.
            click_field(0, 'N');
            User().key(1);
            User().text("5");
            User().key(HOST_KEY_ENTER);
        });
    }
    EXPECT_EQ(Run(run), STAHL_EXIT_NOT_SAVED) << err;
}

// Saved with a refused combination (a compression on a connection that
// takes tension only), the box says what happened: the connection was
// calculated, which combination was not verified and why, as the page and
// the print list say it; the saved list is the batch refresh's.
TEST_F(Session, SavingWithARefusedCombinationNamesItAndSaysTheOthersWereCalculated)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    std::string input = sample_entry("IG-242.INP");
    const size_t at = input.find(" 0.000000 10000.000000");
    ASSERT_NE(at, std::string::npos);
    input.replace(at, 22, " -50000.000000 10000.000000"); // row 2: N = -50 kN
    Write_File("B001_01.INP", input);
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Message_Holds("Die Eingabe ist gespeichert.\n"
                              "Tragfähigkeit nicht gewährleistet, eine Lastkombination wird nicht nachgewiesen:\n"
                              "Lk 2: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird "
                              "nicht nachgewiesen\n"
                              "Die übrigen 2 Lastkombinationen sind berechnet (s. Druckliste)."))
        << (Host_Message_Count() ? Host_Get_Message(Host_Message_Count() - 1)->text : "no box");
    EXPECT_EQ(Message_Title("Die Eingabe ist gespeichert."), "Eingabe gespeichert");
    EXPECT_FALSE(Message_Holds("Fehler bei der Berechnung der Anschlusstragfähigkeit"));
    const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
    EXPECT_EQ(saved, input) << "nothing changed but saved";
    Reset_All_State();
    Host_Set_Message_Echo(0);
    EXPECT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_EQ(File("B001_01.OLI"), list) << "the saved list is the batch refresh's";
}

// On the page, chosen with the pointer: a subtype the profile lacks keeps the
// bolt and says what changed; a profile the catalogue lacks keeps the
// choices and shows the hint, no other profile is taken.
TEST_F(Steps, AChoiceWithoutEntryIsKeptOrTheChangeIsSaid)
{
    auto text_starting = [](const char *start) {
        return find_item([&](const ViewAreaItem *i) {
            return i->kind == VA_TEXT && i->text && std::strncmp(i->text, start, std::strlen(start)) == 0;
        });
    };
    Write_Input({}, OLI_RESULTS_GOVERNING, /*online*/ 0, /*entry IW IPE240 M20 Typ 2*/ 86);
    const int rc = Run(
        {[] { choose("1 ", 0); }, // Typ 1
         [&] {
             const TypverbEntry &e = Get_Typverb_Record()->entry;
             EXPECT_EQ(e.number, 86);
             EXPECT_STREQ(e.bolt_size, "M20") << "the bolt stays";
             EXPECT_NE(text_starting("Kein Katalogeintrag für diese Auswahl, daher geändert: Typ 2 statt 1"), nullptr);
             Save_Gallery_Screen("keep_change_said.png");
             choose("IPE", TYPSEL_HEB);
         },
         [] { choose(" 100", 25); }, // 1000
         [&] {
             const TypverbEntry &e = Get_Typverb_Record()->entry;
             EXPECT_EQ(e.number, 0) << "no other profile taken";
             EXPECT_EQ(Get_Typverb_Select_State()->series, TYPSEL_HEB);
             EXPECT_EQ(Get_Typverb_Height_Value(Get_Typverb_Select_State()->height), 1000);
             EXPECT_NE(text_starting("Kein Katalogeintrag für diese Auswahl."), nullptr);
             Save_Gallery_Screen("keep_no_entry.png");
             Toolbar_Click(TYPSHEET_END);
             End_Dialog_Ok();
             Refuse_Close();
         }});
    // Saved without a catalogue entry: the connection cannot be calculated,
    // saving says so and why, and the run ends as the batch refresh of the
    // saved file does, whose print list names the missing entry.
    EXPECT_EQ(rc, STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Message_Holds("Die Eingabe ist gespeichert.\nDer Anschluss kann nicht berechnet werden:\n"
                              "Kein Katalogeintrag für diese Auswahl: "))
        << err;
    EXPECT_EQ(Message_Title("Die Eingabe ist gespeichert."), "Eingabe gespeichert");
    const std::string list = File("B001_01.OLI");
    EXPECT_NE(list.find("Kein Katalogeintrag für diese Auswahl: "), std::string::npos) << list;
    EXPECT_EQ(list.find("Profil nicht verfügbar"), std::string::npos);
    // Saved so, the choices come back at the next start, with the hint.
    Reset_All_State();
    Host_Set_Message_Echo(0);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_FALSE(Message_Holds("Lesefehler")) << err;
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(Get_Typverb_Select_State()->series, TYPSEL_HEB);
    EXPECT_EQ(Get_Typverb_Height_Value(Get_Typverb_Select_State()->height), 1000);
    EXPECT_EQ(Get_Typverb_Record()->entry.number, 0);
}

// Without a PDF viewer the preview and the quick view say where the PDF was
// written, as the print does.
TEST_F(Steps, WithoutAViewerThePreviewSaysWhereThePdfIs)
{
    Write_Input({{"LK 1", 40.0}}, OLI_RESULTS_GOVERNING, /*online*/ 1);
    const int rc = Run({[] { Toolbar_Click(TYPSHEET_PREVIEW); },
                        click_show_governing,
                        [] { End_Without_Saving(); }});
    EXPECT_EQ(rc, STAHL_EXIT_NOT_SAVED) << err;
    std::vector<std::string> told;
    for (int i = 0; i < Host_Message_Count(); ++i)
        if (std::strstr(Host_Get_Message(i)->text, "Kein PDF-Betrachter eingestellt"))
            told.push_back(Host_Get_Message(i)->text);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find(project.File("B001_01.pdf")), std::string::npos) << told[0];
    EXPECT_NE(told[1].find(project.File("B001_01_MLK.pdf")), std::string::npos) << told[1];
}

// A chosen dimension of the file outside the page's range: the box says what
// the page took and why (outside the range: that the file's value cannot be
// calculated); only the user's yes, or a dimension the user chose, is saved.
// Kept outside the range, the saved file ends the run with 3, as its batch
// refresh does.
TEST_F(Session, AChosenDimensionOutsideThePageIsSaidAndNotSavedUnasked)
{
    struct Case {
        const char *what, *sample, *line, *file_value;
        int answer; // 1 yes, 0 no, -1 no box expected
        const char *saved_value;
        const char *told;
        int rc;
    };
    const Case cases[] = {
        {"IS w 40, no", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 40.000000", 0, " 123 1 4 40.000000",
         "Das Maß w = 40 mm der Eingabedatei liegt außerhalb von 60 bis 200 mm:", STAHL_EXIT_NOT_CALCULATED},
        {"IS w 40, yes", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 40.000000", 1, " 123 1 4 100.000000",
         "Das Maß w = 40 mm der Eingabedatei liegt außerhalb von 60 bis 200 mm:", STAHL_EXIT_OK},
        {"IS w 250, no", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 250.000000", 0, " 123 1 4 250.000000",
         "Das Maß w = 250 mm der Eingabedatei liegt außerhalb von 60 bis 200 mm:", STAHL_EXIT_NOT_CALCULATED},
        {"IS w 90, no", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 90.000000", 0, " 123 1 4 90.000000",
         "Das Maß w = 90 mm der Eingabedatei ist keines der Maße,", STAHL_EXIT_OK},
        {"IK a 30, no", "IK-302.INP", " 302 1 0 100.000000", " 302 1 0 30.000000", 0, " 302 1 0 30.000000",
         "Das Maß a = 30 mm der Eingabedatei liegt außerhalb von 40 bis 150 mm:", STAHL_EXIT_NOT_CALCULATED},
        {"IS w 100", "IS-123.INP", " 123 1 4 100.000000", " 123 1 4 100.000000", -1, " 123 1 4 100.000000", nullptr,
         STAHL_EXIT_OK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        std::string input = sample_entry(c.sample);
        const size_t at = input.find(c.line);
        ASSERT_NE(at, std::string::npos);
        input.replace(at, std::strlen(c.line), c.file_value);
        Write_File("B001_01.INP", input);
        if (c.answer >= 0)
            Host_Script_Answer(c.answer);
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
        Refuse_Close();
        ASSERT_EQ(Run_Interactive(), c.rc) << err;
        if (c.told) {
            EXPECT_TRUE(Message_Holds(c.told));
            const bool outside = std::string(c.told).find("außerhalb") != std::string::npos;
            EXPECT_TRUE(Message_Holds(outside ? "mit ihm kann nicht gerechnet werden." : "sie rechnet mit"));
        } else {
            EXPECT_FALSE(Message_Holds("Maß geändert"));
            EXPECT_EQ(Host_Message_Count(), 0);
        }
        EXPECT_NE(File("B001_01.INP").find(c.saved_value), std::string::npos) << File("B001_01.INP");
    }
}

// Answered no, the file's gauge stays only until the user chooses one on the
// page: then the choice is saved.
TEST_F(Steps, AGaugeChosenAfterTheReplacementIsSaved)
{
    std::string input = With_Chosen(sample_entry("IS-123.INP"), " 123 1 4 100.000000", " 123 1 4 40.000000");
    Write_File("B001_01.INP", input);
    Host_Script_Answer(0);
    const int rc = Run({[] { choose("60 ", 3); }, // 120
                        [] {
                            Toolbar_Click(TYPSHEET_END);
                            End_Dialog_Ok();
                            Refuse_Close();
                        }});
    ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
    EXPECT_NE(File("B001_01.INP").find(" 123 1 4 120.000000"), std::string::npos) << File("B001_01.INP");
}

// A load name keeps its leading blank through saving and the next start.
TEST_F(Session, ALeadingBlankOfALoadNameIsKept)
{
    const std::string input = Write_Input({{" Eigengewicht", 40.0}});
    ASSERT_NE(input.find(" ~Eigengewicht~"), std::string::npos);
    for (int run = 0; run < 2; ++run) {
        Reset_All_State();
        Host_Set_Message_Echo(0);
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
        Refuse_Close();
        ASSERT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
        EXPECT_STREQ(Get_Typverb_Record()->loads.rows_b[0].name, " Eigengewicht");
        EXPECT_EQ(File("B001_01.INP"), input);
    }
}

// A batch refresh rewrites the print list: a PDF beside it (the preview of
// an earlier list) is made anew from the new list.
TEST_F(Session, ARefreshMakesThePdfBesideItsListAnew)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    Write_Input({{"LK 1", 40.0}});
    ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), project.File("B001_01.pdf").c_str(), nullptr),
              WRITE_OK);
    const std::string old_pdf = File("B001_01.pdf");
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Write_Input({{"LK 1", 300.0}});
    ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    const std::string pdf = File("B001_01.pdf");
    EXPECT_FALSE(pdf == old_pdf);
    ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), temp.File("list.pdf").c_str(), nullptr),
              WRITE_OK);
    EXPECT_TRUE(pdf == testutil::File_Text(temp.File("list.pdf"))) << "the PDF shows the list beside it";

    // One that cannot be written anew (an empty folder in its place) is
    // removed, and standard error says so.
    std::filesystem::remove(project.File("B001_01.pdf"));
    std::filesystem::create_directory(project.File("B001_01.pdf"));
    Reset_All_State();
    Host_Set_Message_Echo(0);
    ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(std::filesystem::exists(project.File("B001_01.pdf")));
    // (standard error is UTF-8: the words without umlauts)
    EXPECT_NE(err.find("Die Ausgabeliste B001_01.OLI wurde neu geschrieben.\nIhr PDF"), std::string::npos) << err;
    EXPECT_NE(err.find("sich nicht neu erstellen"), std::string::npos) << err;
}

} } // namespace typsheet_keep_test
