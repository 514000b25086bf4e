// EN 1990 print tables of the national-annex set: which parts are printed,
// and the exact text of the building and bridge tables.
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/hostoli.h"
#include "nad/nadapp.h"
#include "nad/nadprt0.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace prt0_test { namespace {

namespace {

// The marks of the factors: see NadEC0PrintTest::Mark_Values.
double Gamma(int s, int a, int k) { return s + 0.1 * (a % 10) + 0.01 * k + (a >= 10 ? 5.0 : 0.0); }
// Row r and column j read straight off the printed number: row 2, column 3 gives 0.23, and row 12,
// column 1 gives 1.21. With at most four columns the hundredths never run into the next row.
double Psi(int r, int j) { return r * 0.1 + j * 0.01; }

// Tests that compare whole tables call Mark_Values first; a test that wants the values of the set
// as loaded leaves it out.
class NadEC0PrintTest : public NadWorldTest {
protected:
    // Distinct values in every field, so that a value printed in the wrong
    // row or column shows: gamma_F s.ak (situation s, action a, k 0 sup,
    // 1 inf), psi r.rj for row r and column j (in hundredths), a 1.11, 2.22,
    // 3.33.
    void Mark_Values()
    {
        // Print_NAD_EC0_Table gets only the file, so the marks have to go into the shared record
        // that this call returns.
        NadEC0Params *p = Get_NAD_EC0_Params();
        for (int s = 0; s < 4; s++) {
            // Seven building actions: 0 to 4 stand in all four tables, 5 and 6 are printed for one
            // situation each.
            for (int a = 0; a < 7; a++)
                for (int k = 0; k < 2; k++)
                    p->build_gamma_F[s][a][k] = Gamma(s, a, k);
            // Actions from 10 on get 5.0 added so that they stay apart from actions 0 to 4.
            // Situation 1, action 12, inf is 1 + 0.2 + 0.01 + 5 = 6.21, where action 2 has 1.21.
            for (int a = 0; a < 15; a++)
                for (int k = 0; k < 2; k++)
                    p->bridge_gamma_F[s][a][k] = Gamma(s, a, k);
        }
        // One pair of loops fills four tables of different size. The bounds 31 and 4 are the
        // largest row and column counts, and the conditions inside keep each write within its own
        // table.
        for (int r = 0; r < 31; r++)
            for (int j = 0; j < 4; j++) {
                // Only the building table has a fourth column, the one printed under 2E; the
                // bridge tables stop at j = 2.
                if (r < 12)
                    p->build_psi[r][j] = Psi(r, j);
                if (j < 3 && r < 14)
                    p->road_psi[r][j] = Psi(r, j);
                if (j < 3 && r < 7)
                    p->foot_psi[r][j] = Psi(r, j);
                // No row check is needed here, since the loop bound of 31 is the row count of the
                // railway table.
                if (j < 3)
                    p->rail_psi[r][j] = Psi(r, j);
            }
        // These three appear in the note below the railway table. Rows 0, 1 and 8 print the letter
        // a in their second column, so the marks 0.01, 0.11 and 0.81 are not expected there.
        p->rail_a[0] = 1.11;
        p->rail_a[1] = 2.22;
        p->rail_a[2] = 3.33;
    }
};

// The layout commands are produced by calling the same OLI functions through Written. The
// comparison thus checks their order and arguments, while the table text around them is spelled
// out here.
std::string Heading(const std::string &title, bool general)
{
    std::string t = Written([](FILE *f) {
        OLI_setFlags(f, 896);
        OLI_reserveSpaceCM(f, 6.0f);
    });
    // The general heading comes after the flags and the reserved space but before the part's own
    // title. Building_Part never asks for it; Bridge_Part passes on its caller's choice.
    if (general)
        t += "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n";
    // Position 4 is stored after the title, because Situation_Tables goes back to it to put the
    // second table beside the first.
    return t + "#SHOWTABLE\n1 1 0\n " + title + "\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n" + Written([](FILE *f) {
               OLI_setYPositionCM(f, 1, -0.5f);
               OLI_storeYPosition(f, 4);
               OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
           });
}

// A row of a situation table: its label and the action whose marked
// factors (Gamma) it shows.
struct ActionRow {
    // Null in building_extra means that the situation has no extra row.
    const char *label;
    // The index into the gamma_F arrays, not the place in the list: the twelfth bridge row shows
    // action 12.
    int action;
};
using ActionRows = std::vector<ActionRow>;

// Indexed by the situation s, in the same order as the first index of the gamma_F arrays.
const char *const situation_titles[4] = {
    "der ständigen und vorübergehenden Bemessungssituation", "der außergewöhnlichen Bemessungssituation",
    "der Erdbebenbemessungssituation", "der Gebrauchstauglichkeits- und Ermüdungsnachweise"};

// The building tables list five actions, the accidental and the earthquake
// situation one more each.
const ActionRows building_actions = {{"ständige Lasten", 0},
                                     {"veränderliche Lasten", 1},
                                     {"Flüssigkeitsdruck/Maschinenlasten", 2},
                                     {"Zwang", 3},
                                     {"Vorspannung", 4}};
// Also indexed by situation: entry 1 adds action 5, entry 2 adds action 6, and the null labels at
// 0 and 3 add nothing.
const ActionRow building_extra[4] = {{nullptr, 0}, {"außergewöhnliche Einwirkungen", 5}, {"Erdbeben", 6}, {nullptr, 0}};

// Every bridge table lists the same twelve actions; 11, 13 and 14 are never printed.
const ActionRows bridge_actions = {{"ständige Lasten", 0},
                                   {"Vorspannung linear", 1},
                                   {"Vorspannung nichtlinear", 2},
                                   {"Vorspannung lokal", 3},
                                   {"Setzung linear", 4},
                                   {"Setzung nichtlinear", 5},
                                   {"Straßenverkehr", 6},
                                   {"Fußgängerverkehr", 7},
                                   {"Schienenverkehr Lastgruppe 11 bis 31", 8},
                                   {"Schienenverkehr Lastgr. 16, 17, SW/2", 9},
                                   {"veränderliche Lasten", 10},
                                   {"Temperatur", 12}};

// The table of situation s: its title, the column stops, the head and a row
// of the marked sup and inf factors per action, labels in label_width places.
std::string Situation_Table(int s, const char *stops, size_t label_width, const ActionRows &rows)
{
    // The stops and the label width belong together and must be changed together. The first stop
    // is one less than the width (34 for 35, 38 for 39), and the second lies 6 further on: four
    // places for a factor and two blanks.
    std::string t = "#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n  " +
                    std::string(situation_titles[s]) + "\n1 0 -1 -1 2\n" + stops + "\n " +
                    Pad("Einwirkungsart", label_width) + "└╬\\Fsup╬r └╬\\Finf╬r\n";
    for (const ActionRow &row : rows) {
        // Two factors of four characters, two blanks and the end mark take 11 bytes, as no marked
        // factor reaches 10.
        char values[16];
        // For situation 1 and action 12 this gives "6.20  6.21", sup before inf.
        std::snprintf(values, sizeof values, "%.2f  %.2f", Gamma(s, row.action, 0),
                      Gamma(s, row.action, 1));
        t.append(" ").append(Pad(row.label, label_width)).append(values).append("\n");
    }
    return t + "#END_OF_TEXT\n";
}

// The four situation tables: the first two side by side (the second at
// right_margin), then the next two likewise below them; what follows the
// fourth is the caller's.
std::string Situation_Tables(const char *stops, size_t label_width, const ActionRows (&rows)[4], float right_margin)
{
    std::string t;
    for (int s = 0; s < 4; s++) {
        t += Situation_Table(s, stops, label_width, rows[s]);
        // After tables 0 and 2 the output returns to the stored position and moves to the right
        // margin, so that tables 1 and 3 stand beside them.
        if (s % 2 == 0)
            t += Written([&](FILE *f) {
                OLI_restoreYPosition(f, 4);
                OLI_setMarginsCM(f, 0x10001, right_margin, 0.0f);
            });
        else if (s == 1)
            t += Written([](FILE *f) {
                // After the first pair the margin goes back to the left and position 4 is stored
                // anew. Without the new mark, table 3 would go back to the height of the first
                // pair instead of standing beside table 2.
                OLI_setYPositionCM(f, 4, 0.0f);
                OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
                OLI_reserveSpaceCM(f, 5.0f);
                OLI_storeYPosition(f, 4);
            });
    }
    return t;
}

// The building part as printed with the marked values: the four situation
// tables in pairs side by side, then the combination factors.
std::string Building_Part()
{
    ActionRows rows[4];
    for (int s = 0; s < 4; s++) {
        // Each situation gets its own copy of the common list, so the extra row stays out of the
        // others: situations 0 and 3 have five rows, 1 and 2 have six.
        rows[s] = building_actions;
        if (building_extra[s].label)
            rows[s].push_back(building_extra[s]);
    }
    std::string t = Heading("Lastfaktoren (Hochbau) des nationalen Anhangs", false);
    t += Situation_Tables(" 34 40", 35, rows, 9.5f);
    // Position 4 is not stored again here, unlike in the bridge part, since nothing in the rest of
    // this part returns to it.
    t += Written([](FILE *f) {
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_reserveSpaceCM(f, 8.0f);
    });
    // The lines follow the rows of build_psi from 0 to 11, with the marks of Psi: Wind is row 8
    // and shows 0.80 to 0.83. A new or moved row shifts the expected numbers of those after it.
    t +=
        "#SHOWTABLE\n"
        "0 1 1\n"
        " ╬HKombinationsbeiwerte\n"
        " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"
        "1 0 -1 -1 4\n"
        " 30 41 47 53\n"
        " Einwirkung                     Kategorie   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"
        " Wohn-, Büroräume                 A, B     0.00  0.01  0.02  0.03\n"
        " Versammlungs-, Verkaufsräume     C, D     0.10  0.11  0.12  0.13\n"
        " Lagerräume                         E      0.20  0.21  0.22  0.23\n"
        " Fahrzeuge bis 30 kN                F      0.30  0.31  0.32  0.33\n"
        " Fahrzeuge bis 160 kN               G      0.40  0.41  0.42  0.43\n"
        " Dächer                             H      0.50  0.51  0.52  0.53\n"
        " Schnee/Eis bis 1000 m ü.NN                0.60  0.61  0.62  0.63\n"
        " Schnee/Eis über 1000 m ü.NN               0.70  0.71  0.72  0.73\n"
        " Wind                                      0.80  0.81  0.82  0.83\n"
        " Temperatur                                0.90  0.91  0.92  0.93\n"
        " Baugrundsetzungen                         1.00  1.01  1.02  1.03\n"
        " sonstige Einwirkungen                     1.10  1.11  1.12  1.13\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "0 0 -1 -1\n"
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
        "            sind nicht Teil der EN 1990 (Eurocode).\n"
        "#END_OF_TEXT\n";
    t += Written([](FILE *f) {
        OLI_resetMaxMargin(f);
    });
    return t;
}

// The bridge part as printed with the marked values: the four situation
// tables, then the combination factors of road, footbridge and railway bridges.
std::string Bridge_Part(bool general)
{
    std::string t = Heading("Lastfaktoren (Brückenbau) des nationalen Anhangs", general);
    // All four situations share one list, so only the marked factors and the titles differ between
    // these tables.
    t += Situation_Tables(" 38 44", 39, {bridge_actions, bridge_actions, bridge_actions, bridge_actions}, 9.0f);
    // Position 4 is stored once more because the railway table returns to it to stand to the right
    // of the road and footbridge tables.
    t += Written([](FILE *f) {
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_storeYPosition(f, 4);
        OLI_reserveSpaceCM(f, 11.0f);
    });
    // Each table counts its rows from 0 again, so the same marks occur in both: 0.20 is row 2 of
    // road_psi here and row 2 of foot_psi in the next table.
    t +=
        "#SHOWTABLE\n"
        "0 1 0\n"
        " ╬HKombinationsbeiwerte Straßenbrücken\n"
        "1 0 -1 -1 3\n"
        " 34 40 46\n"
        " Einwirkung                          ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"
        " gr1a Doppelachse                   0.00  0.01  0.02\n"
        " gr1a Gleichmäßig verteilte Last    0.10  0.11  0.12\n"
        " gr1a Geh- und Radwegbelastung      0.20  0.21  0.22\n"
        " gr1b (Einzelachse)                 0.30  0.31  0.32\n"
        " gr2 (Horizontalkräfte              0.40  0.41  0.42\n"
        " gr3 (Gehwegbelastung)              0.50  0.51  0.52\n"
        " gr4 (LM4 - Menschengedränge)       0.60  0.61  0.62\n"
        " gr5 (LM5 - Spezialfahrzeuge)       0.70  0.71  0.72\n"
        " Wind ständige Bemessungssituation  0.80  0.81  0.82\n"
        " Temperatur                         0.90  0.91  0.92\n"
        " Baugrundsetzungen                  1.00  1.01  1.02\n"
        " Temperaturlasten                   1.10  1.11  1.12\n"
        " Schneelasten (Bauzeit)             1.20  1.21  1.22\n"
        " Lasten aus Bauausführung           1.30  1.31  1.32\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        "0 1 0\n"
        " ╬HKombinationsbeiwerte Fußgängerbrücken\n"
        "1 0 -1 -1 3\n"
        " 34 40 46\n"
        " Einwirkung                          ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"
        " gr1╬\\ ╬r                               0.00  0.01  0.02\n"
        " Q╬\\fwk╬r                               0.10  0.11  0.12\n"
        " gr2╬\\ ╬r                               0.20  0.21  0.22\n"
        " F╬\\wk╬r                                0.30  0.31  0.32\n"
        " T╬\\k╬r                                 0.40  0.41  0.42\n"
        " Q╬\\Sn,k╬r                              0.50  0.51  0.52\n"
        " Q╬\\c╬r                                 0.60  0.61  0.62\n"
        "#END_OF_TEXT\n";
    t += Written([](FILE *f) {
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 0x10001, 9.0f, 0.0f);
        OLI_reserveSpaceCM(f, 12.0f);
    });
    // The 31 rows of rail_psi take 33 lines, because the labels of rows 8 and 25 run on into a
    // second line without values. Count the rows by the numbers, not by the lines.
    t +=
        "#SHOWTABLE\n"
        "0 1 0\n"
        " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"
        "1 0 -1 -1 3\n"
        " 35 41 47\n"
        " Einwirkung                           ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"
        " LM 71                               0.00   a    0.02\n"
        " SW/0                                0.10   a    0.12\n"
        " SW/2                                0.20  0.21  0.22\n"
        " Unbeladener Zug                     0.30  0.31  0.32\n"
        " HSLM                                0.40  0.41  0.42\n"
        " Seitenstoä                          0.50  0.51  0.52\n"
        " Lasten auf Dienstwege               0.60  0.61  0.62\n"
        " Betriebslastenzug                   0.70  0.71  0.72\n"
        " Horizontaler Erddruck infolge       0.80   a    0.82\n"
        " Überschreitung der Verkehrslasten \n"
        " Aerodynamische Einwirkungen         0.90  0.91  0.92\n"
        " gr11 (LM 71 + SW/0)                 1.00  1.01  1.02\n"
        " gr12 (LM 71 + SW/0)                 1.10  1.11  1.12\n"
        " gr13 (Bremsen/Anfahren)             1.20  1.21  1.22\n"
        " gr14 (Zentrifugalkraft/Seitenstoß)  1.30  1.31  1.32\n"
        " gr15 (unbeladener Zug)              1.40  1.41  1.42\n"
        " gr16 (SW/2)                         1.50  1.51  1.52\n"
        " gr17 (SW/2)                         1.60  1.61  1.62\n"
        " gr21 (LM 71 +SW/0)                  1.70  1.71  1.72\n"
        " gr22 (LM 71 +SW/0)                  1.80  1.81  1.82\n"
        " gr23 (Bremsen/Anfahren)             1.90  1.91  1.92\n"
        " gr24 (Zentrifugalkraft/Seitenstoß)  2.00  2.01  2.02\n"
        " gr26 (SW/2)                         2.10  2.11  2.12\n"
        " gr27 (SW/2)                         2.20  2.21  2.22\n"
        " gr31 (LM 71 +SW/0)                  2.30  2.31  2.32\n"
        " Aerodynamische Einwirkungen         2.40  2.41  2.42\n"
        " Allgemeine Lasten aus               2.50  2.51  2.52\n"
        " Instandhaltung für Dienstgehwege  \n"
        " F╬\\wk╬r                                 2.60  2.61  2.62\n"
        " F╬\\W╬/**   ╬r                             2.70  2.71  2.72\n"
        " T╬\\k╬r                                  2.80  2.81  2.82\n"
        " Q╬\\Sn,k╬r (Bauausführung)               2.90  2.91  2.92\n"
        " Q╬\\c╬r                                  3.00  3.01  3.02\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "0 0 -1 -1\n"
        " ╬Ha ╬r 1.11 wenn nur 1 Gleis belastet wird\n"
        "    2.22 wenn 2 Gleise gleichzeitg belastet werden\n"
        "    3.33 wenn 3 oder mehrere Gleise gleichzeitig\n"
        "    belastet werden\n"
        "#END_OF_TEXT\n";
    // The railway table was set at the 9.0 margin, so the margin goes back to 0 before the reset.
    // The building part ends at margin 0 and needs only the reset.
    t += Written([](FILE *f) {
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_resetMaxMargin(f);
    });
    return t;
}

// Drops the return value; tests that check it call Print_NAD_EC0_Table themselves.
std::string Print() { return Written([](FILE *f) { Print_NAD_EC0_Table(f); }); }

} // namespace

// Without a registry entry both parts, without the general heading.
TEST_F(NadEC0PrintTest, BothPartsWithoutRegistry)
{
    Mark_Values();
    // Starts at a value that neither outcome returns, so a result that was not set cannot pass for
    // 0 or 1.
    int result = -1;
    std::string t = Written([&](FILE *f) { result = Print_NAD_EC0_Table(f); });
    EXPECT_EQ(result, 1);
    std::string building = Building_Part();
    // An assertion rather than an expectation: if the text were shorter than the building part,
    // the substr from that offset below would throw.
    ASSERT_EQ(t.substr(0, building.size()), building);
    // Compares everything up to the end of the output, so extra text after the bridge part fails
    // too.
    EXPECT_EQ(t.substr(building.size()), Bridge_Part(false));
}

// The German load factors as they stand in the shipped set.
TEST_F(NadEC0PrintTest, GermanValues)
{
    // Mark_Values is left out on purpose, as the marks would overwrite the values looked for here.
    std::string t = Print();
    EXPECT_NE(t.find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"), std::string::npos);
    // The two rows are searched as one string, so they must follow each other directly; the search
    // does not tie them to a certain situation.
    EXPECT_NE(t.find(" ständige Lasten                    1.35  1.00\n veränderliche Lasten               1.50  0.00\n"),
              std::string::npos);
    // The string ends before the fourth column, whose value is therefore not checked.
    EXPECT_NE(t.find(" " + Pad("Wohn-, Büroräume", 30) + "   A, B     0.70  0.50  0.30 "), std::string::npos);
}

// Rule words of part 0 choose the parts; the bridge part alone carries the
// general heading.
TEST_F(NadEC0PrintTest, PartsByRuleWords)
{
    // The first digit switches the building part and the second the bridge part; in "1" the
    // missing second digit counts as off.
    struct {
        const char *word;
        bool building, bridge;
    } cases[] = {{"01", false, true}, {"1", true, false}, {"10", true, false}, {"00", false, false}, {"11", true, true},
                 {"0", true, true}}; // a single "0" is no rule word: every rule
    for (const auto &c : cases) {
        // The word under test is the first of ten, the one for part 0; the other nine stay "0".
        Registry(150, std::string("-1\n") + c.word + " 0 0 0 0 0 0 0 0 0");
        // The marks are written again after each registry entry, so the expected text does not
        // depend on what setting the entry does to the record.
        Mark_Values();
        // With an entry present the bridge part has the general heading even when the building
        // part precedes it, as for "11". For "00" the expected text is empty: not even layout
        // commands may be written.
        std::string expected = (c.building ? Building_Part() : "") + (c.bridge ? Bridge_Part(true) : "");
        int result = -1;
        EXPECT_EQ(Written([&](FILE *f) { result = Print_NAD_EC0_Table(f); }), expected) << c.word;
        // The result is 1 as soon as one part is printed, and 0 only when both are switched off.
        EXPECT_EQ(result, c.building || c.bridge ? 1 : 0) << c.word;
    }
    // The last case left every rule on and returned 1, so the 0 here comes from the null file and
    // not from the rule words.
    EXPECT_EQ(Print_NAD_EC0_Table(nullptr), 0);
}

} } // namespace prt0_test
