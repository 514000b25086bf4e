// What the input file says stands on the pages as the batch refresh takes
// it, and a file opened and saved untouched stays byte for byte: every steel
// grade the reader takes, every load mode (forces at the reference point
// shown and edited as such), rows the page does not show; and the verdict
// of the pages is the print list's. The sheet is driven through the script
// queue as a person drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/material.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typpage.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

namespace typsheet_file_test { namespace {

using namespace typsession;

std::string sample_text()
{
    return testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP");
}

// The lines of a text, each with its line end.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

struct Force {
    double n, vz, vy;              // side 1, kN
    double n2 = 0.0, vz2 = 0.0;    // side 2 (left), kN: the one-sided typed connection has none
};

// The sample (entry 123, IS, HE300A, M24 4.6) with its steel grade, its load
// mode and its rows at the reference point (a) and at the hinge (b), both
// as many; the names as the sample's rows have them ("~" for none).
std::string sample_with(int grade, int mode, const std::vector<Force> &a, const std::vector<Force> &b)
{
    const std::vector<std::string> lines = lines_of(sample_text());
    EXPECT_EQ(lines[1], " 0 0 0 1\n");
    EXPECT_EQ(lines[8], " 1 3 0\n");
    EXPECT_EQ(a.size(), b.size());
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += i == 1 ? " 0 0 " + std::to_string(grade) + " 1\n" : lines[i];
    char line[256];
    std::snprintf(line, sizeof line, " %d %zu 0\n", mode, b.size());
    text += line;
    for (const std::vector<Force> *rows : {&a, &b})
        for (const Force &f : *rows) {
            text += " " + std::string(40, '~') + "\n";
            std::snprintf(line, sizeof line, " %f %f %f %f %f %f\n", f.n * 1000, f.vz * 1000, f.n2 * 1000,
                          f.vz2 * 1000, f.vy * 1000, 0.0);
            text += line;
        }
    for (size_t i = 21; i < lines.size(); ++i)
        text += lines[i];
    return text;
}

const std::vector<Force> sample_rows = {{0, 40, 0}, {0, 80, 0}, {0, 120, 0}};
const std::vector<Force> no_rows = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

struct FileSession : Session {
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1700000000"}; // the print lists' date the same in every run

    void TearDown() override { Set_CallSometimesFunc_to_PS(nullptr); }

    // The batch refresh of the input: its exit code; its print list in *list
    // and its governing utilisation in *governing.
    int Refresh(const std::string &input, std::string *list, double *governing)
    {
        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        const int rc = Run_Program({"B001", "1", "1", "1", "-refresh"}, &err);
        *list = File("B001_01.OLI");
        *governing = Get_Typverb_Record()->governing;
        return rc;
    }
    // The input opened in the window, the steps taken, the last of which
    // ends the session: its exit code.
    int Open(const std::string &input, std::vector<std::function<void()>> run_steps)
    {
        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        steps = std::move(run_steps);
        next_step = 0;
        return Run_Steps(*this);
    }
    // The saved input refreshed in batch gives the print list saved with it.
    void Expect_Saved_List_Is_The_Batch_List()
    {
        const std::string input = File("B001_01.INP"), saved = File("B001_01.OLI");
        std::string list;
        double governing = 0;
        ASSERT_EQ(Refresh(input, &list, &governing), STAHL_EXIT_OK) << err;
        EXPECT_FALSE(saved.empty());
        EXPECT_TRUE(saved == list) << "the saved print list is its batch refresh";
    }
};

void end_saving()
{
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
}

// A text of the page (its first item that reads so), or none.
const ViewAreaItem *page_text(const std::string &text)
{
    return find_item([&](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && text == i->text; });
}

// The display-only number fields of the page that show a value near v.
std::vector<const ViewAreaItem *> shown_numbers(double v, double within)
{
    std::vector<const ViewAreaItem *> found;
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
        if (it->kind == VA_NUMBER_FIELD && it->number && it->enable && *it->enable == 0 &&
            std::fabs(*it->number - v) <= within)
            found.push_back(it);
    return found;
}

// The steel list's shown entry.
std::string shown_steel(void)
{
    const ViewAreaItem *it = find_item([](const ViewAreaItem *i) {
        return i->kind == VA_CHOICE_LIST && i->value == &Get_Typverb_Page_State()->steel_choice;
    });
    if (!it || !it->entries || *it->value < 0 || *it->value >= it->aux)
        return "";
    return it->entries[*it->value].text;
}

// Every grade of the grade table, which the reader takes, is shown by its
// name, calculated with and saved as it was: the input byte for byte, the
// print list the batch refresh's. S 275 is an entry of the list; a steel of
// S 275 carries 275/235 of S 235's resistance where the yield strength
// governs, as on the sample.
TEST_F(FileSession, EveryGradeOfTheFileIsShownCalculatedAndSavedUnchanged)
{
    double u235 = 0;
    for (int grade = 0; grade < 26; ++grade) {
        SCOPED_TRACE(grade);
        const std::string input = sample_with(grade, 1, no_rows, sample_rows);
        std::string batch;
        double governing = 0;
        ASSERT_EQ(Refresh(input, &batch, &governing), STAHL_EXIT_OK) << err;
        if (grade == 0)
            u235 = governing;
        if (grade == 1) {
            EXPECT_NEAR(governing, u235 * 235.0 / 275.0, 0.0005) << "S275: f_y 275 in place of 235";
        }
        std::string name = Get_Steel_Grade_Name(0, grade);
        name = "S " + name.substr(1);
        std::string shown;
        double window = -1;
        const int rc = Open(input, {[&] {
                                        shown = shown_steel();
                                        window = Get_Typverb_Record()->governing;
                                        if (grade == 1 || grade == 4)
                                            Save_Gallery_Screen(("file_grade_" + std::to_string(grade) + ".png").c_str());
                                        end_saving();
                                    }});
        ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
        EXPECT_EQ(shown, name);
        EXPECT_NEAR(window, governing, 1e-12) << "the window calculates with the file's grade";
        EXPECT_TRUE(File("B001_01.INP") == input) << "saved unchanged: byte for byte";
        EXPECT_TRUE(File("B001_01.OLI") == batch) << "the saved print list is the batch refresh's";
    }
}

// S 275 chosen in the list with the pointer is calculated and saved.
TEST_F(FileSession, SteelChosenInTheListIsCalculatedAndSaved)
{
    const std::string input = sample_with(0, 1, no_rows, sample_rows);
    double before = 0, after = 0;
    const int rc = Open(input, {[] {
                                    if (!Get_Typverb_Record()->online)
                                        Toolbar_Click(TYPSHEET_ONLINE);
                                    else
                                        User().move(400, 600);
                                },
                                [&] {
                                    before = Get_Typverb_Record()->governing;
                                    choose("S 235", 1);
                                },
                                [&] {
                                    after = Get_Typverb_Record()->governing;
                                    EXPECT_EQ(shown_steel(), "S 275");
                                    end_saving();
                                }});
    ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
    EXPECT_GT(before, 0.1);
    EXPECT_NEAR(after, before * 235.0 / 275.0, 0.0005);
    EXPECT_EQ(lines_of(File("B001_01.INP"))[1], " 0 0 1 1\n");
    Expect_Saved_List_Is_The_Batch_List();
}

// Every load mode, opened, both pages looked at and saved untouched, keeps
// its file byte for byte and its print list is the batch refresh's: forces
// at the reference point are those the window calculates and shows; the
// rows of the array the page does not edit stay as the file has them.
TEST_F(FileSession, EveryLoadModeIsShownAsCalculatedAndSavedUnchanged)
{
    const std::vector<Force> reference = {{0, 80, 0}, {0, 160, 0}, {0, 240, 0}};
    struct Case {
        const char *what;
        int mode;
        std::vector<Force> a, b;
        double shown_v; // the largest V_1,Ed the window shows, kN; 0 none
    };
    const std::vector<Case> cases = {
        {"reference point", GELENKLASTEN_MODE_REFERENCE, reference, sample_rows, 240},
        {"hinge, rows at the reference point kept", GELENKLASTEN_MODE_HINGE, reference, sample_rows, 120},
        {"capacities only, rows kept", GELENKLASTEN_MODE_NO_LOADS, reference, sample_rows, 0},
        // a file of no combination (the program shows one empty row) stays so
        {"capacities only, no combination", GELENKLASTEN_MODE_NO_LOADS, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = sample_with(0, c.mode, c.a, c.b);
        std::string batch;
        double governing = 0;
        const int batch_rc = Refresh(input, &batch, &governing);
        ASSERT_NE(batch_rc, STAHL_EXIT_INPUT_UNREADABLE) << err;
        double window = -1;
        bool option = false;
        std::vector<double> rows;
        const int rc = Open(input, {[] {
                                        if (!Get_Typverb_Record()->online)
                                            Toolbar_Click(TYPSHEET_ONLINE);
                                        else
                                            User().move(400, 600);
                                    },
                                    [&] {
                                        window = Get_Typverb_Record()->governing;
                                        if (c.shown_v > 0) {
                                            EXPECT_FALSE(shown_numbers(c.shown_v, 0.05).empty())
                                                << "V_1,Ed " << c.shown_v << " on the page";
                                        }
                                        if (c.mode == GELENKLASTEN_MODE_REFERENCE)
                                            Save_Gallery_Screen("file_reference_typ.png");
                                        Register_Click(TYPSHEET_PAGE_LOADS);
                                    },
                                    [&] {
                                        option = page_text(TYPPAGE_REFERENCE_OPTION_TEXT) != nullptr ||
                                                 find_item([](const ViewAreaItem *i) {
                                                     return i->kind == VA_OPTION && i->text &&
                                                            !std::strcmp(i->text, TYPPAGE_REFERENCE_OPTION_TEXT);
                                                 }) != nullptr;
                                        if (c.mode != GELENKLASTEN_MODE_NO_LOADS)
                                            for (int i = 0; i < 3; ++i)
                                                if (GelenklastenListRow *r = load_row(i))
                                                    rows.push_back(r->V1z);
                                        if (c.mode == GELENKLASTEN_MODE_REFERENCE)
                                            Save_Gallery_Screen("file_reference_loads.png");
                                        Register_Click(TYPSHEET_PAGE_TYPVERB);
                                    },
                                    end_saving});
        ASSERT_EQ(rc, batch_rc) << err;
        EXPECT_NEAR(window, governing, 1e-12) << "the window calculates what the batch does";
        EXPECT_EQ(option, c.mode == GELENKLASTEN_MODE_REFERENCE) << "the file's mode is offered";
        if (c.mode != GELENKLASTEN_MODE_NO_LOADS) {
            const std::vector<Force> &shown = c.mode == GELENKLASTEN_MODE_REFERENCE ? c.a : c.b;
            ASSERT_EQ(rows.size(), shown.size());
            for (size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(rows[i], shown[i].vz) << "the rows the calculation takes, row " << i + 1;
        }
        EXPECT_TRUE(File("B001_01.INP") == input) << "saved unchanged: byte for byte";
        EXPECT_TRUE(File("B001_01.OLI") == batch) << "the saved print list is the batch refresh's";
    }
}

// At the reference point, row 3's force typed anew is calculated and saved
// there; the mode and the rows at the hinge stay.
TEST_F(FileSession, AForceAtTheReferencePointIsEditedThere)
{
    const std::string input =
        sample_with(0, GELENKLASTEN_MODE_REFERENCE, {{0, 80, 0}, {0, 160, 0}, {0, 240, 0}}, sample_rows);
    const int rc = Open(input, {[] { Register_Click(TYPSHEET_PAGE_LOADS); },
                                [] {
                                    if (GelenklastenListRow *r = load_row(2))
                                        type_number(&r->V1z, "100");
                                },
                                end_saving});
    ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
    const std::string expected =
        sample_with(0, GELENKLASTEN_MODE_REFERENCE, {{0, 80, 0}, {0, 160, 0}, {0, 100, 0}}, sample_rows);
    EXPECT_EQ(File("B001_01.INP"), expected);
    Expect_Saved_List_Is_The_Batch_List();
}

// The pages' verdict is the print list's: when a check fails the head is
// "Tragfähigkeit nicht gewährleistet" (red), open checks or not; every
// failing U of the load page is red; a refused combination's reason stands
// under the result table as the list has it.
TEST_F(FileSession, ThePagesSayTheVerdictOfThePrintList)
{
    struct Case {
        const char *what;
        std::vector<Force> rows;
        const char *head;               // on both pages, or none
        std::vector<double> red_u;      // the load page's U drawn red (3 decimals)
        const char *line;               // a line under the result table, or none
        const char *screenshot;
    };
    const std::vector<Case> cases = {
        {"two rows fail", {{0, 40, 0}, {0, 250, 0}, {0, 300, 0}}, TYPVERB_FAILED_TEXT, {1.204, 1.445}, nullptr,
         "file_failing_rows"},
        {"a transverse force leaves a check open and fails",
         {{0, 40, 0}, {0, 80, 0}, {0, 300, 20}},
         TYPVERB_FAILED_TEXT,
         {},
         nullptr,
         "file_failing_open"},
        {"compression is refused",
         {{-50, 40, 0}, {0, 80, 0}, {0, 120, 0}},
         TYPVERB_FAILED_TEXT,
         {},
         "Lk 1: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird nicht nachgewiesen !!",
         "file_refused"},
        {"a pass", sample_rows, nullptr, {}, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = sample_with(0, GELENKLASTEN_MODE_HINGE, no_rows, c.rows);
        std::string batch;
        double governing = 0;
        (void)Refresh(input, &batch, &governing);
        const bool list_fails = batch.find("Tragfähigkeit nicht gewährleistet") != std::string::npos;
        EXPECT_EQ(list_fails, c.head != nullptr) << "the print list's verdict";
        const std::string head = c.head ? std::string(c.head) : "";
        const int rc = Open(
            input,
            {[] {
                 if (!Get_Typverb_Record()->online)
                     Toolbar_Click(TYPSHEET_ONLINE);
                 else
                     User().move(400, 600);
             },
             [&] {
                 const int red = Screen_Palette.red;
                 const ViewAreaItem *h = page_text(head + ":");
                 if (c.head) {
                     ASSERT_NE(h, nullptr) << "the head on the Typ page";
                     EXPECT_EQ(h->colour, red);
                 }
                 EXPECT_EQ(page_text(TYPVERB_FAILED_TEXT ":") != nullptr, c.head != nullptr);
                 if (c.line) {
                     // The line wrapped within the room left of the picture:
                     // its pieces one after the other.
                     std::string joined;
                     const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
                     for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
                         if (it->kind == VA_TEXT && it->text && (!joined.empty() || !std::strncmp(it->text, "Lk 1:", 5)) &&
                             joined.size() < std::strlen(c.line)) {
                             joined += (joined.empty() ? "" : " ") + std::string(it->text);
                             EXPECT_EQ(it->colour, red) << it->text;
                         }
                     EXPECT_EQ(joined, c.line);
                 }
                 if (c.screenshot)
                     Save_Gallery_Screen((std::string(c.screenshot) + "_typ.png").c_str());
                 Register_Click(TYPSHEET_PAGE_LOADS);
             },
             [&] {
                 const int red = Screen_Palette.red;
                 if (c.head) {
                     const ViewAreaItem *h = page_text(head + " (s. Seite Typ)");
                     ASSERT_NE(h, nullptr) << "the head on the load page";
                     EXPECT_EQ(h->colour, red);
                 }
                 for (double u : c.red_u) {
                     const std::vector<const ViewAreaItem *> found = shown_numbers(u, 0.0005);
                     ASSERT_EQ(found.size(), 1u) << u;
                     EXPECT_EQ(found[0]->colour, red) << u << " fails: red";
                 }
                 if (c.screenshot)
                     Save_Gallery_Screen((std::string(c.screenshot) + "_loads.png").c_str());
                 End_Without_Saving();
             }});
        ASSERT_EQ(rc, STAHL_EXIT_NOT_SAVED) << err;
        if (c.line) {
            const std::string words(c.line, std::strlen(c.line) - 3); // without the page's " !!"
            EXPECT_NE(batch.find(words), std::string::npos) << "the list's own words";
        }
    }
}

// Forces of side 2 (the beam on the left), which a file may hold but the
// one-sided typed connection does not have, are never dropped without a
// word: the combination and the final result name them and the verdict is
// not complete, the batch ends as with any verdict in the list; the pages
// say it with and without a calculation; the numbers of side 1 are those of
// the file without them; opened and saved untouched, the file stays byte
// for byte. A force within the no-load limit is none.
TEST_F(FileSession, ForcesOfTheMissingSideAreSaidNeverHidden)
{
    const std::string plain = sample_with(0, GELENKLASTEN_MODE_HINGE, no_rows, sample_rows);
    std::string plain_list;
    double plain_u = 0;
    ASSERT_EQ(Refresh(plain, &plain_list, &plain_u), STAHL_EXIT_OK) << err;
    ASSERT_NE(plain_list.find("Nachweis erbracht"), std::string::npos);
    struct Case {
        const char *what;
        std::vector<Force> rows;
        const char *combinations; // "Lk 1, 3" or none: no note
    };
    const std::vector<Case> cases = {
        {"N 10 / V 500 kN beside side 1's row", {{0, 40, 0, 10, 500}, {0, 80, 0}, {0, 120, 0}}, "Lk 1"},
        // a compression of side 2 refuses nothing: nothing of side 2 is checked
        {"side 2 alone, and a compression of side 2", {{0, 0, 0, 0, 20}, {0, 80, 0}, {0, 120, 0, -5, 0}}, "Lk 1, 3"},
        {"within the no-load limit", {{0, 40, 0, 0.000005, 0}, {0, 80, 0}, {0, 120, 0}}, nullptr},
    };
    const std::string note = Gelenkanschl_Absent_Side_Note(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = sample_with(0, GELENKLASTEN_MODE_HINGE, no_rows, c.rows);
        std::string batch;
        double governing = 0;
        ASSERT_EQ(Refresh(input, &batch, &governing), STAHL_EXIT_OK) << err;
        const std::string line = c.combinations ? std::string(c.combinations) + ": " + note : "";
        if (c.combinations) {
            EXPECT_NE(batch.find(line), std::string::npos) << "the final result names them";
            EXPECT_NE(batch.find("Einseitiger Anschluss (Seite 1, rechts): die Schnittgrößen der Seite 2 werden "
                                 "ignoriert"),
                      std::string::npos)
                << "the combination names them";
            EXPECT_NE(batch.find("Nachweis nicht vollständig erbracht"), std::string::npos);
            EXPECT_NE(batch.find("(Schnittgrößen der Seite 2 ignoriert)"), std::string::npos);
            EXPECT_EQ(batch.find("Nachweis erbracht"), std::string::npos) << "no plain pass";
        } else {
            EXPECT_EQ(batch.find("Seite 2"), std::string::npos);
            EXPECT_NE(batch.find("Nachweis erbracht"), std::string::npos);
        }
        EXPECT_NEAR(governing, plain_u, 1e-12) << "side 1 is checked as without them";
        // online as the file has it, then offline on both pages, and online
        // again before saving
        std::string offline;
        bool typ_online = false, loads_online = false, loads_offline = false, typ_offline = false;
        const std::string shown = c.combinations ? std::string(c.combinations) + ": Die" : "";
        // the line's first piece (it is wrapped within the room it has)
        auto says_it = [&] {
            return c.combinations && find_item([&](const ViewAreaItem *i) {
                                         return i->kind == VA_TEXT && i->text && !std::strncmp(i->text, shown.c_str(),
                                                                                              shown.size());
                                     }) != nullptr;
        };
        const int rc = Open(input, {[] {
                                        if (!Get_Typverb_Record()->online)
                                            Toolbar_Click(TYPSHEET_ONLINE);
                                        else
                                            User().move(400, 600);
                                    },
                                    [&] {
                                        typ_online = page_text(TYPVERB_INCOMPLETE_TEXT ":") != nullptr;
                                        Register_Click(TYPSHEET_PAGE_LOADS);
                                    },
                                    [&] {
                                        loads_online = page_text(TYPVERB_INCOMPLETE_TEXT " (s. Seite Typ)") != nullptr &&
                                                       says_it();
                                        if (c.combinations)
                                            Save_Gallery_Screen("file_side2_loads.png");
                                        Toolbar_Click(TYPSHEET_ONLINE);
                                    },
                                    [&] {
                                        loads_offline = says_it();
                                        Register_Click(TYPSHEET_PAGE_TYPVERB);
                                    },
                                    [&] {
                                        // read from the table, without a calculation
                                        typ_offline = says_it();
                                        offline = Typverb_Ignored_Side_Line(Get_Typverb_Record());
                                        if (c.combinations)
                                            Save_Gallery_Screen("file_side2_typ.png");
                                        Toolbar_Click(TYPSHEET_ONLINE);
                                    },
                                    end_saving});
        ASSERT_EQ(rc, STAHL_EXIT_OK) << err;
        EXPECT_EQ(offline, line);
        const bool named = c.combinations != nullptr;
        EXPECT_EQ(typ_online, named) << "the Typ page's verdict is not complete";
        EXPECT_EQ(loads_online, named) << "the load page's verdict, and the forces named";
        EXPECT_EQ(loads_offline, named) << "the load page names them without a calculation";
        EXPECT_EQ(typ_offline, named) << "the Typ page names them without a calculation";
        EXPECT_TRUE(File("B001_01.INP") == input) << "saved untouched: byte for byte";
        EXPECT_TRUE(File("B001_01.OLI") == batch) << "the saved print list is the batch refresh's";
    }
}

// The notched beam (IK) is checked in its section alone: the Typ page says
// what its pass leaves unchecked, as the print list does, and the pass stays
// a pass (no "not complete" head).
TEST_F(FileSession, TheNotchedBeamsPageSaysWhatItsCheckLeavesOut)
{
    const std::string input = testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/entries/IK-302.INP");
    std::string batch;
    double governing = 0;
    ASSERT_EQ(Refresh(input, &batch, &governing), STAHL_EXIT_OK) << err;
    EXPECT_NE(batch.find("Nachweis erbracht\xCE{C 768}\xCEr  (ohne Nachweis der Verbindungsmittel und des "
                         "Hauptträgers)"),
              std::string::npos);
    const std::string line = "Die Verbindungsmittel und der Hauptträger sind nicht nachgewiesen (nachzuweisen)";
    EXPECT_NE(batch.find(line), std::string::npos);
    TypverbNotes notes{};
    bool shown = false;
    const int rc = Open(input, {[] {
                                    if (!Get_Typverb_Record()->online)
                                        Toolbar_Click(TYPSHEET_ONLINE);
                                    else
                                        User().move(400, 600);
                                },
                                [&] {
                                    notes = Get_Typverb_Notes(Get_Typverb_Record());
                                    shown = find_item([&](const ViewAreaItem *i) {
                                                return i->kind == VA_TEXT && i->text &&
                                                       !std::strncmp(i->text, "Die Verbindungsmittel und", 25);
                                            }) != nullptr;
                                    Save_Gallery_Screen("file_ik_typ.png");
                                    End_Without_Saving();
                                }});
    ASSERT_EQ(rc, STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_TRUE(shown) << "on the Typ page";
    EXPECT_EQ(Typverb_Notes_Head(notes), nullptr) << "a pass, not an incomplete verdict";
    EXPECT_NE(std::find(notes.lines.begin(), notes.lines.end(), line + "  !!"), notes.lines.end());
}

} } // namespace typsheet_file_test
