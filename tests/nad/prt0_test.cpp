// EN 1990 print tables of the national-annex set: which parts are printed,
// and the exact text of the building and bridge tables.
#include <cstring>

#include "host/hostoli.h"
#include "nad/nadapp.h"
#include "nad/nadprt0.h"
#include "nad/nadset.h"
#include "nadtest.h"

namespace {

class NadEC0PrintTest : public NadWorldTest {
protected:
    // Distinct values in every field, so that a value printed in the wrong
    // row or column shows: gamma_F s.ak (situation s, action a, k 0 sup,
    // 1 inf), psi r.rj for row r and column j (in hundredths), a 1.11, 2.22,
    // 3.33.
    void Mark_Values()
    {
        NadEC0Params *p = Get_NAD_EC0_Params();
        for (int s = 0; s < 4; s++) {
            for (int a = 0; a < 7; a++)
                for (int k = 0; k < 2; k++)
                    p->build_gamma_F[s][a][k] = Gamma(s, a, k);
            for (int a = 0; a < 15; a++)
                for (int k = 0; k < 2; k++)
                    p->bridge_gamma_F[s][a][k] = Gamma(s, a, k);
        }
        for (int r = 0; r < 31; r++)
            for (int j = 0; j < 4; j++) {
                if (r < 12)
                    p->build_psi[r][j] = Psi(r, j);
                if (j < 3 && r < 14)
                    p->road_psi[r][j] = Psi(r, j);
                if (j < 3 && r < 7)
                    p->foot_psi[r][j] = Psi(r, j);
                if (j < 3)
                    p->rail_psi[r][j] = Psi(r, j);
            }
        p->rail_a[0] = 1.11;
        p->rail_a[1] = 2.22;
        p->rail_a[2] = 3.33;
    }
    static double Gamma(int s, int a, int k) { return s + 0.1 * (a % 10) + 0.01 * k + (a >= 10 ? 5.0 : 0.0); }
    static double Psi(int r, int j) { return r * 0.1 + j * 0.01; }
};

std::string Num(double v, const char *format = "%5.2f")
{
    char b[32];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

const char *const Situation_Titles[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n",
};

const char *const Build_Actions[7] = {"ständige Lasten",   "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
                                      "Zwang",             "Vorspannung",          "außergewöhnliche Einwirkungen",
                                      "Erdbeben"};

const char *const Bridge_Actions[13] = {"ständige Lasten",
                                        "Vorspannung linear",
                                        "Vorspannung nichtlinear",
                                        "Vorspannung lokal",
                                        "Setzung linear",
                                        "Setzung nichtlinear",
                                        "Straßenverkehr",
                                        "Fußgängerverkehr",
                                        "Schienenverkehr Lastgruppe 11 bis 31",
                                        "Schienenverkehr Lastgr. 16, 17, SW/2",
                                        "veränderliche Lasten",
                                        "",
                                        "Temperatur"};

// One situation table: the listed actions with their labels in width places.
std::string Situation(int s, const std::vector<int> &actions, const char *const *labels, int width,
                      const std::string &tabs, double (*gamma)(int, int, int))
{
    std::string t = "#SHOWTABLE\n0 1 1\n" + std::string(Situation_Titles[s]) + "1 0 -1 -1 2\n" + tabs + " " +
                    Pad("Einwirkungsart", width) + "  └╬\\Fsup╬r └╬\\Finf╬r\n";
    for (int a : actions)
        t += " " + Pad(labels[a], width) + " " + Num(gamma(s, a, 0)) + " " + Num(gamma(s, a, 1)) + "\n";
    return t + "#END_OF_TEXT\n";
}

// The four situations in their places; the right ones at the margin.
std::string Four_Situations(const std::vector<int> rows[4], const char *const *labels, int width,
                            const std::string &tabs, float margin, double (*gamma)(int, int, int))
{
    std::string t = Situation(0, rows[0], labels, width, tabs, gamma);
    t += Oli([&](FILE *f) {
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 0x10001, margin, 0.0f);
    });
    t += Situation(1, rows[1], labels, width, tabs, gamma);
    t += Oli([](FILE *f) {
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_reserveSpaceCM(f, 5.0f);
        OLI_storeYPosition(f, 4);
    });
    t += Situation(2, rows[2], labels, width, tabs, gamma);
    t += Oli([&](FILE *f) {
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 0x10001, margin, 0.0f);
    });
    return t + Situation(3, rows[3], labels, width, tabs, gamma);
}

std::string Heading(const std::string &title, bool general)
{
    std::string t = Oli([](FILE *f) {
        OLI_setFlags(f, 896);
        OLI_reserveSpaceCM(f, 6.0f);
    });
    if (general)
        t += "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n";
    return t + "#SHOWTABLE\n1 1 0\n " + title + "\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n" + Oli([](FILE *f) {
               OLI_setYPositionCM(f, 1, -0.5f);
               OLI_storeYPosition(f, 4);
               OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
           });
}

std::string Building_Part()
{
    const std::vector<int> rows[4] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
    static const char *const categories[12][2] = {
        {"Wohn-, Büroräume", "A, B"},      {"Versammlungs-, Verkaufsräume", "C, D"},
        {"Lagerräume", "  E "},            {"Fahrzeuge bis 30 kN", "  F "},
        {"Fahrzeuge bis 160 kN", "  G "},  {"Dächer", "  H "},
        {"Schnee/Eis bis 1000 m ü.NN", ""}, {"Schnee/Eis über 1000 m ü.NN", ""},
        {"Wind", ""},                      {"Temperatur", ""},
        {"Baugrundsetzungen", ""},         {"sonstige Einwirkungen", ""},
    };
    std::string t = Heading("Lastfaktoren (Hochbau) des nationalen Anhangs", false) +
                    Four_Situations(rows, Build_Actions, 33, " 34 40\n", 9.5f, [](int s, int a, int k) {
                        return s + 0.1 * (a % 10) + 0.01 * k + (a >= 10 ? 5.0 : 0.0);
                    });
    t += Oli([](FILE *f) {
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_reserveSpaceCM(f, 8.0f);
    });
    t += "#SHOWTABLE\n0 1 1\n ╬HKombinationsbeiwerte\n"
         " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"
         "1 0 -1 -1 4\n 30 41 47 53\n"
         " Einwirkung                     Kategorie   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n";
    for (int c = 0; c < 12; c++) {
        t += " " + Pad(categories[c][0], 30) + "   " + Pad(categories[c][1], 5) + "   ";
        for (int j = 0; j < 4; j++)
            t += (j ? " " : "") + Num(c * 0.1 + j * 0.01);
        t += "\n";
    }
    t += "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
         " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
         "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n";
    return t + Oli([](FILE *f) { OLI_resetMaxMargin(f); });
}

std::string Psi_Row(const std::string &label, size_t width, int r)
{
    return " " + Pad(label, width) + " " + Num(r * 0.1) + " " + Num(r * 0.1 + 0.01) + " " + Num(r * 0.1 + 0.02) + "\n";
}

std::string Bridge_Part(bool general)
{
    std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    const std::vector<int> rows[4] = {all, all, all, all};
    std::string t = Heading("Lastfaktoren (Brückenbau) des nationalen Anhangs", general) +
                    Four_Situations(rows, Bridge_Actions, 37, " 38 44\n", 9.0f, [](int s, int a, int k) {
                        return s + 0.1 * (a % 10) + 0.01 * k + (a >= 10 ? 5.0 : 0.0);
                    });
    t += Oli([](FILE *f) {
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_storeYPosition(f, 4);
        OLI_reserveSpaceCM(f, 11.0f);
    });
    const std::string psi_head = "   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n";
    t += "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Straßenbrücken\n1 0 -1 -1 3\n 34 40 46\n " +
         Pad("Einwirkung", 33) + psi_head;
    const char *road[14] = {"gr1a Doppelachse",
                            "gr1a Gleichmäßig verteilte Last",
                            "gr1a Geh- und Radwegbelastung",
                            "gr1b (Einzelachse)",
                            "gr2 (Horizontalkräfte",
                            "gr3 (Gehwegbelastung)",
                            "gr4 (LM4 - Menschengedränge)",
                            "gr5 (LM5 - Spezialfahrzeuge)",
                            "Wind ständige Bemessungssituation",
                            "Temperatur",
                            "Baugrundsetzungen",
                            "Temperaturlasten",
                            "Schneelasten (Bauzeit)",
                            "Lasten aus Bauausführung"};
    for (int r = 0; r < 14; r++)
        t += Psi_Row(road[r], 33, r);
    t += "#END_OF_TEXT\n#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Fußgängerbrücken\n1 0 -1 -1 3\n 34 40 46\n " +
         Pad("Einwirkung", 33) + psi_head;
    const char *foot[7] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"};
    for (int r = 0; r < 7; r++)
        t += Psi_Row(foot[r], 37, r);
    t += "#END_OF_TEXT\n";
    t += Oli([](FILE *f) {
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 0x10001, 9.0f, 0.0f);
        OLI_reserveSpaceCM(f, 12.0f);
    });
    t += "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Eisenbahnbrücken\n1 0 -1 -1 3\n 35 41 47\n " +
         Pad("Einwirkung", 34) + psi_head;
    const char *rail[26] = {"LM 71",
                            "SW/0",
                            "SW/2",
                            "Unbeladener Zug",
                            "HSLM",
                            "Seitenstoä",
                            "Lasten auf Dienstwege",
                            "Betriebslastenzug",
                            "Horizontaler Erddruck infolge",
                            "Aerodynamische Einwirkungen",
                            "gr11 (LM 71 + SW/0)",
                            "gr12 (LM 71 + SW/0)",
                            "gr13 (Bremsen/Anfahren)",
                            "gr14 (Zentrifugalkraft/Seitenstoß)",
                            "gr15 (unbeladener Zug)",
                            "gr16 (SW/2)",
                            "gr17 (SW/2)",
                            "gr21 (LM 71 +SW/0)",
                            "gr22 (LM 71 +SW/0)",
                            "gr23 (Bremsen/Anfahren)",
                            "gr24 (Zentrifugalkraft/Seitenstoß)",
                            "gr26 (SW/2)",
                            "gr27 (SW/2)",
                            "gr31 (LM 71 +SW/0)",
                            "Aerodynamische Einwirkungen",
                            "Allgemeine Lasten aus"};
    for (int r = 0; r < 26; r++) {
        if (r == 0 || r == 1 || r == 8)
            t += " " + Pad(rail[r], 34) + " " + Num(r * 0.1) + "   a   " + Num(r * 0.1 + 0.02) + "\n";
        else
            t += Psi_Row(rail[r], 34, r);
        if (r == 8)
            t += " Überschreitung der Verkehrslasten \n";
        if (r == 25)
            t += " Instandhaltung für Dienstgehwege  \n";
    }
    t += Psi_Row("F╬\\wk╬r   ", 38, 26) + Psi_Row("F╬\\W╬/**   ╬r", 40, 27) + Psi_Row("T╬\\k╬r   ", 38, 28) +
         Psi_Row("Q╬\\Sn,k╬r (Bauausführung)   ", 38, 29) + Psi_Row("Q╬\\c╬r   ", 38, 30) + "#END_OF_TEXT\n";
    t += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬Ha ╬r 1.11 wenn nur 1 Gleis belastet wird\n"
         "    2.22 wenn 2 Gleise gleichzeitg belastet werden\n"
         "    3.33 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n#END_OF_TEXT\n";
    return t + Oli([](FILE *f) {
               OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
               OLI_resetMaxMargin(f);
           });
}

std::string Print() { return Written([](FILE *f) { Print_NAD_EC0_Table(f); }); }

} // namespace

// Without a registry entry both parts, without the general heading.
TEST_F(NadEC0PrintTest, BothPartsWithoutRegistry)
{
    Mark_Values();
    int result = -1;
    std::string t = Written([&](FILE *f) { result = Print_NAD_EC0_Table(f); });
    EXPECT_EQ(result, 1);
    std::string building = Building_Part();
    ASSERT_EQ(t.substr(0, building.size()), building);
    EXPECT_EQ(t.substr(building.size()), Bridge_Part(false));
}

// The German load factors as they stand in the shipped set.
TEST_F(NadEC0PrintTest, GermanValues)
{
    std::string t = Print();
    EXPECT_NE(t.find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"), std::string::npos);
    EXPECT_NE(t.find(" ständige Lasten                    1.35  1.00\n veränderliche Lasten               1.50  0.00\n"),
              std::string::npos);
    EXPECT_NE(t.find(" " + Pad("Wohn-, Büroräume", 30) + "   A, B     0.70  0.50  0.30 "), std::string::npos);
}

// Rule words of part 0 choose the parts; the bridge part alone carries the
// general heading.
TEST_F(NadEC0PrintTest, PartsByRuleWords)
{
    struct {
        const char *word;
        bool building, bridge;
    } cases[] = {{"01", false, true}, {"1", true, false}, {"10", true, false}, {"00", false, false}, {"11", true, true},
                 {"0", true, true}}; // a single "0" is no rule word: every rule
    for (const auto &c : cases) {
        Registry(150, std::string("-1\n") + c.word + " 0 0 0 0 0 0 0 0 0");
        Mark_Values();
        std::string expected = (c.building ? Building_Part() : "") + (c.bridge ? Bridge_Part(true) : "");
        int result = -1;
        EXPECT_EQ(Written([&](FILE *f) { result = Print_NAD_EC0_Table(f); }), expected) << c.word;
        EXPECT_EQ(result, c.building || c.bridge ? 1 : 0) << c.word;
    }
    EXPECT_EQ(Print_NAD_EC0_Table(nullptr), 0);
}
