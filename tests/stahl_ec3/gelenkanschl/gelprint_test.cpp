// Geometry and result print sections of a hinged connection: the geometry of
// a side, the load combinations, the governing utilisation with its verdict,
// and the result and utilisation tables.
#include "stahl_ec3/gelenkanschl/gelprint.h"

#include "itools/ioli/verdict.h"
#include "tests/stahl_ec3/gelenkanschl/gelprintfix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelprint_test { namespace {

namespace {

std::string Side_Geometry(PrintRecord &p, int side = 0, int level = 1)
{
    const GelenkanschlModel &m = p.m();
    return Printed([&](FILE *f) {
        Print_Side_Geometry(&m.side[side], m.kind, m.common_fastener_flag, m.common_material_flag,
                            m.required_thickness_mode, m.connection_plate, f, level, 0);
    });
}

TEST(GelPrint, SideGeometryOfBoltedCleats)
{
    PrintRecord p;
    p.derive();
    EXPECT_GOLDEN("gel/side_cleats.oli", Side_Geometry(p));
}

TEST(GelPrint, SideGeometryOfAnEndPlateWithBothNotchesAndItsOwnBolts)
{
    PrintRecord p;
    GelenkanschlModel &m = p.m();
    m.kind = GELENKANSCHL_END_PLATE;
    m.common_fastener_flag = 0;
    GelenkanschlSide &s = m.side[0];
    Copy_Fastener(&m.common_fastener, &s.ht_fastener);
    s.ht_bolt_option = 1;
    s.notch_bottom = 1;
    s.notch_bore = 0;
    s.r_notch = 12;
    s.ht_n_z = 3;
    s.ht_p_z[1] = 60;
    p.derive();
    ASSERT_TRUE(s.notch_top_print && s.notch_bottom_print);
    const std::string oli = Side_Geometry(p);
    EXPECT_GOLDEN("gel/side_end_plate.oli", oli);
    const auto lines = Para_Lines(oli);
    // Both notches: the plural and both pairs on one line; the rounded form.
    EXPECT_TRUE(Has_Line(lines, "Ausklinkungen: a\xCE\\o\xCEr = 90.0 mm, e\xCE\\o\xCEr = 40.0 mm,  a\xCE\\u\xCEr = 40.0 mm, "
                                "e\xCE\\u\xCEr = 40.0 mm"));
    EXPECT_TRUE(Has_Line(lines, "Ausgerundete Ausklinkungen (Ausrundungsradius r\xCE\\a\xCEr = 12.0 mm)"));
    // An end plate has no gap s and no bolts at the secondary beam.
    EXPECT_FALSE(Has_Line(lines, ", s = "));
    EXPECT_FALSE(Has_Line(lines, "am Nebenträger"));
}

TEST(GelPrint, NotchLineFollowsTheEffectiveNotches)
{
    struct Case {
        int top, bottom, bore;
        const char *first;  // the notch line, or none
        const char *second; // the radius line
    } cases[] = {
        {0, 0, 1, nullptr, nullptr},
        {1, 0, 1, "Ausklinkung: a\xCE\\o\xCEr = 90.0 mm, e\xCE\\o\xCEr = 40.0 mm",
         "Ausführung der Ausklinkung mit Bohrung (Bohrradius r\xCE\\b\xCEr = 8.5 mm)"},
        {0, 1, 0, "Ausklinkung: a\xCE\\u\xCEr = 40.0 mm, e\xCE\\u\xCEr = 40.0 mm",
         "Ausgerundete Ausklinkung (Ausrundungsradius r\xCE\\a\xCEr = 8.5 mm)"},
    };
    for (const Case &c : cases) {
        PrintRecord p;
        GelenkanschlSide &s = p.m().side[0];
        s.notch_top_print = c.top;
        s.notch_bottom_print = c.bottom;
        s.notch_bore = c.bore;
        const auto lines = Para_Lines(Side_Geometry(p));
        if (!c.first) {
            EXPECT_FALSE(Has_Line(lines, "Ausklinkung")) << c.top << c.bottom;
            continue;
        }
        EXPECT_TRUE(Has_Line(lines, c.first)) << c.first;
        EXPECT_TRUE(Has_Line(lines, c.second)) << c.second;
    }
}

TEST(GelPrint, LongBoltLinesWrapBeforeTheFourthItemAndEveryFifthAfter)
{
    PrintRecord p;
    GelenkanschlModel &m = p.m();
    m.kind = GELENKANSCHL_END_PLATE;
    GelenkanschlSide &s = m.side[0];
    s.ht_n_z = 6;
    for (int i = 0; i < 5; ++i)
        s.ht_p_z[i] = 50 + 10 * i;
    s.ht_n_x = 4;
    s.ht_p_x = 70;
    const double indent = Get_OLI_Indent();
    const auto lines = Para_Lines(Side_Geometry(p));
    EXPECT_EQ(Get_OLI_Indent(), indent); // the continuation's indent is taken back
    EXPECT_TRUE(Has_Line(lines, "Schrauben: n\xCE\\z\xCEr = 6, e\xCE\\z,0\xCEr = 40.0 mm, p\xCE\\z,1-2\xCEr = 50.0 mm, "
                                "p\xCE\\z,2-3\xCEr = 60.0 mm, p\xCE\\z,3-4\xCEr = 70.0 mm"));
    EXPECT_TRUE(Has_Line(lines, "p\xCE\\z,4-5\xCEr = 80.0 mm, p\xCE\\z,5-6\xCEr = 90.0 mm, n\xCE\\x\xCEr = 4, "
                                "e\xCE\\x,0\xCEr = 40.0 mm, p\xCE\\x\xCEr = 70.0 mm"));
    // the continuation is a line break with the indent raised: the line
    // goes on right in the raised paragraph, after no empty line
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(lines[i].empty() && lines[i + 1].rfind("p\xCE\\z,4-5", 0) == 0) << "an empty line before it";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 0);
}

// A bolt line that names its beam (cleats bolted at both beams) is longer
// by the name: it breaks before the third item and every fourth after, one
// break for four rows, at one raised indent.
TEST(GelPrint, BoltLinesThatNameTheirBeamWrapBeforeTheThirdItemAndEveryFourthAfter)
{
    PrintRecord p;
    GelenkanschlModel &m = p.m();
    m.kind = GELENKANSCHL_CLEATS_BOLTED;
    GelenkanschlSide &s = m.side[0];
    s.ht_n_z = 4;
    s.nt_n_z = 7;
    for (int i = 0; i < 6; ++i)
        s.ht_p_z[i] = s.nt_p_z[i] = 50 + 10 * i;
    s.nt_n_x = 1;
    const auto lines = Para_Lines(Side_Geometry(p));
    for (const char *line :
         {"Schrauben am Hauptträger (HT): n\xCE\\z\xCEr = 4, e\xCE\\z,0\xCEr = 40.0 mm, p\xCE\\z,1-2\xCEr = 50.0 mm, "
          "p\xCE\\z,2-3\xCEr = 60.0 mm",
          "p\xCE\\z,3-4\xCEr = 70.0 mm, e\xCE\\x,0\xCEr = 40.0 mm",
          "Schrauben am Nebenträger (NT): n\xCE\\z\xCEr = 7, e\xCE\\z,0\xCEr = 40.0 mm, p\xCE\\z,1-2\xCEr = 50.0 mm, "
          "p\xCE\\z,2-3\xCEr = 60.0 mm",
          "p\xCE\\z,3-4\xCEr = 70.0 mm, p\xCE\\z,4-5\xCEr = 80.0 mm, p\xCE\\z,5-6\xCEr = 90.0 mm, "
          "p\xCE\\z,6-7\xCEr = 100.0 mm",
          "n\xCE\\x\xCEr = 1, e\xCE\\x,0\xCEr = 40.0 mm"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(line)), lines.end()) << line;
}

TEST(GelPrint, SideGeometryPrintsNothingForAnAbsentSideOrWithoutAFile)
{
    PrintRecord p;
    EXPECT_EQ(Side_Geometry(p, 1), "");
    const GelenkanschlModel &m = p.m();
    Print_Side_Geometry(&m.side[0], m.kind, 1, 1, 0, 0, nullptr, 1, 0); // no file: nothing to write into
}

// --- load combinations -------------------------------------------------------

void Set_Row(GelenklastenTable *t, int i, const char *name, double n1, double v1z, double v1y = 0)
{
    GelenklastenRow &r = t->rows_b[i];
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.N1 = n1;
    r.V1z = v1z;
    r.V1y = v1y;
}

TEST(GelPrint, FourLoadCombinationsAreListed)
{
    PrintRecord p;
    GelenklastenTable *t = &p.r.loads;
    Alloc_Gelenklasten(t, 4, GELENKLASTEN_MODE_HINGE);
    Set_Row(t, 0, "  Eigengewicht  ", 0, 80000);
    Set_Row(t, 1, "", -12000, 95500);
    Set_Row(t, 2, "leer", 0, 0); // no load: its line says so
    Set_Row(t, 3, "Nur links", 0, 0);
    t->rows_b[3].V2z = 50000; // on the absent side: no load of the side, and the ignored force is said
    const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); }));
    const std::vector<std::string> expected = {
        "\xCEHSchnittgrößen im Gelenk\xCEr (in der Achse des Nebenträgers)",
        std::string("Lk 1: \xCEt") + Format_OLI_Grey("Eigengewicht"),
        " \xCEtV\xCE\\1,Ed\xCEr = 80.00 kN",
        // V before N, as page 1 lists them
        "Lk 2: \xCEtV\xCE\\1,Ed\xCEr = 95.50 kN,  N\xCE\\1,Ed\xCEr = -12.00 kN",
        std::string("Lk 3: \xCEt") + Format_OLI_Grey("leer"),
        " \xCEtkeine Schnittgrößen",
        std::string("Lk 4: \xCEt") + Format_OLI_Grey("Nur links"),
        " \xCEtkeine Schnittgrößen  (Seite 2 ignoriert)",
        // the input's name of the force the checks call V_1,Ed
        "V\xCE\\1,Ed\xCEr = V\xCE\\Ed\xCEr: Querkraft im Gelenk, Anschluss rechts (Seite 1)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(GelPrint, FiveLoadCombinationsFormATableOfTheLoadedColumns)
{
    PrintRecord p;
    GelenklastenTable *t = &p.r.loads;
    Alloc_Gelenklasten(t, 5, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < 5; ++i)
        Set_Row(t, i, i == 2 ? " LK 3 " : " ", 0, 10000.0 * (i + 1));
    t->rows_b[1].N1 = -5000;
    t->rows_b[3].V1z = 0; // no load: its row says so
    const std::string oli = Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); });
    // as page 1 prints its table: V before N, "---" where a row has no
    // force, a head over the names
    const std::vector<std::string> expected = {
        "0 0 0",
        "1 1 -1 -1 2",
        "4.5 23.500000", // two columns of side 0: in the blank after " 50.00" (characters 5 to 22)
        " Lk      V\xCE\\1,Ed\xCEr    N\xCE\\1,Ed\xCEr  Bezeichnung",
        "         kN       kN   ",
        " 1       10.00      ---",
        " 2       20.00    -5.00",
        " 3       30.00      ---  LK 3",
        " 4         ---      ---  keine Schnittgrößen",
        " 5       50.00      ---",
    };
    EXPECT_EQ(Table_Lines(oli), expected);
    EXPECT_NE(oli.find("#END_OF_TEXT\n#OLI_YPOS 1 -0.500"), std::string::npos);
}

// A row that gives forces to side 2, which the one-sided connection does
// not have, is marked in the table as in the list: in the built row, in the
// one too long to build (a force of 1e15 kN and more) and where side 1 has
// nothing; a force within the no-load limit is none.
TEST(GelPrint, TableRowsMarkTheForcesOfTheAbsentSide)
{
    PrintRecord p;
    GelenklastenTable *t = &p.r.loads;
    Alloc_Gelenklasten(t, 5, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < 5; ++i)
        Set_Row(t, i, i == 1 ? "Schnee" : " ", 0, 10000.0 * (i + 1));
    t->rows_b[0].N2 = 10000;       // beside a side-1 force
    t->rows_b[1].V2y = -3000;      // named row
    t->rows_b[2].V1z = 2e21;       // too long to build
    t->rows_b[2].V2z = 500000;
    t->rows_b[3].V1z = 0;          // side 2 alone
    t->rows_b[3].V2z = 20000;
    t->rows_b[4].N2 = 0.005;       // within the no-load limit
    const std::vector<std::string> rows = Table_Lines(Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); }));
    ASSERT_EQ(rows.size(), 10u);
    const std::string mark = "  (Seite 2 ignoriert)";
    for (int i = 0; i < 5; ++i) {
        const std::string &row = rows[5 + i];
        const bool marked = row.size() >= mark.size() && row.compare(row.size() - mark.size(), mark.size(), mark) == 0;
        EXPECT_EQ(marked, i < 4) << row;
    }
    EXPECT_EQ(rows[6], " 2       20.00  Schnee" + mark);
}

TEST(GelPrint, TableRowsOfAwkwardValuesAsTheCLibraryWritesThem)
{
    // Each row as " %-4d %8.2lf %8.2lf" (V, then N) and "  %s" of its name
    // writes it: ties, a force within the no-load limit ("---"), a value
    // wider than its column, one too long for a built line, one that is not
    // a number, and a name.
    const struct {
        const char *name;
        double n1, v1z;
    } rows[] = {
        {"", -0.0001, 12345.0},         {"Wind", 2e21, 1000.0},    {"", NAN, 5000.0},
        {" Schnee ", -1e13, 1.0},       {"", 5.0, 0.5e3},          {"", 125.0, -0.005},
        {"Name mit vierzig Zeichen 1234567890123", 2675.0, 1005.0},
    };
    const int n = (int)(sizeof rows / sizeof rows[0]);
    PrintRecord p;
    GelenklastenTable *t = &p.r.loads;
    Alloc_Gelenklasten(t, n, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < n; ++i)
        Set_Row(t, i, rows[i].name, rows[i].n1, rows[i].v1z);
    const auto table = Table_Lines(Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); }));
    ASSERT_EQ(table.size(), 5u + n);
    for (int i = 0; i < n; ++i) {
        std::string name = rows[i].name;
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        char expected[512];
        // A force beyond the no-load limit as it is, to whole newtons: 1 N
        // reads 0.001 kN, 5 N 0.005 kN, 12345 N 12.345 kN, not 0.00, 0.01 or
        // 12.35 (three decimals for a force that is no multiple of 10 N).
        const double n1 = rows[i].n1 * 0.001, v1z = rows[i].v1z * 0.001;
        const int dn = std::fmod(std::fabs(rows[i].n1), 10.0) != 0.0 ? 3 : 2;
        const int dv = std::fmod(std::fabs(rows[i].v1z), 10.0) != 0.0 ? 3 : 2;
        char cells[2][64];
        const double kn[2] = {v1z, n1}, force[2] = {rows[i].v1z, rows[i].n1};
        const int d[2] = {dv, dn};
        for (int c = 0; c < 2; ++c) {
            if (std::fabs(force[c]) < 0.01)
                std::snprintf(cells[c], sizeof cells[c], "%8s", "---");
            else
                std::snprintf(cells[c], sizeof cells[c], "%8.*lf", d[c], kn[c]);
        }
        std::snprintf(expected, sizeof expected, " %-4d %s %s%s%s", i + 1, cells[0], cells[1],
                      name.empty() ? "" : "  ", name.c_str());
        EXPECT_EQ(table[5 + i], expected) << i;
    }
}

TEST(GelPrint, TransverseLoadsOfAFinPlateGetTheirColumnsAndTheirSketch)
{
    PrintRecord p;
    p.m().kind = GELENKANSCHL_FIN_PLATE;
    p.r.print_options.explanatory_sketches = 1;
    GelenklastenTable *t = &p.r.loads;
    Alloc_Gelenklasten(t, 5, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < 5; ++i)
        Set_Row(t, i, "", 0, 10000, i == 4 ? 2000 : 0);
    const std::string oli = Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); });
    EXPECT_NE(oli.find("gelenkanschl_f1x.ocm"), std::string::npos);
    const auto table = Table_Lines(oli);
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table[3], " Lk     V\xCE\\1z,Ed\xCEr   V\xCE\\1y,Ed\xCEr");
    EXPECT_EQ(table.back(), " 5       10.00     2.00");
}

TEST(GelPrint, LoadSketchNameByKindSidesAndTransverseLoads)
{
    struct Case {
        int kind, eccs, right, left;
        const char *name;
    } cases[] = {
        {GELENKANSCHL_FIN_PLATE, 0, 1, 1, "gelenkanschl_f.ocm"},
        {GELENKANSCHL_FIN_PLATE, 1, 1, 0, "gelenkanschl_s1.ocm"},
        {GELENKANSCHL_END_PLATE, 0, 0, 1, "gelenkanschl_s2.ocm"},
    };
    for (const Case &c : cases) {
        PrintRecord p;
        p.m().kind = c.kind;
        p.m().eccs_design = c.eccs;
        Copy_Gelenkanschl_Side(&p.m().side[0], &p.m().side[1]);
        p.m().side[0].present = c.right;
        p.m().side[1].present = c.left;
        p.r.print_options.explanatory_sketches = 1;
        p.r.loads.rows_a[0].V1z = p.r.loads.rows_a[0].V2z = 10000;
        const std::string oli = Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); });
        EXPECT_NE(oli.find(c.name), std::string::npos) << c.name << "\n" << oli;
    }
}

TEST(GelPrint, AnUnloadedSingleRowPrintsNoLoadSection)
{
    PrintRecord p;
    EXPECT_EQ(Printed([&](FILE *f) { Print_Gelenklasten(&p.r, f, 1); }), "");
}

// --- governing utilisation ---------------------------------------------------

TEST(GelPrint, MaxUtilisationVerdicts)
{
    const std::string done = std::string("\xCE") + "B" + Get_OLI_Proof_Done();
    const std::string failed = std::string("\xCE") + "B" + Get_OLI_Capacity_Failed();
    struct Case {
        double u, tolerance;
        int input_error, flags;
        const char *first; // the first line, or "" for none
        std::string verdict;
        const char *remark; // a further part of the verdict line
    } cases[] = {
        {0.8, 0, 0, 0, "Tragfähigkeit  \xCEtmax U = 0.800  <  1  ", done, nullptr},
        {1.0, 0, 0, 0, "max U = 1.000  \xF3  1  ", done, nullptr},
        {1.02, 3, 0, 0, "max U = 1.020  <  1.03  ", done, "\xCEr  (3% Toleranz)"},
        {1.05, 3, 0, 0, "max U = 1.050  >  1.03  ", failed, nullptr},
        // At the tolerance's edge the digits show the side of 1 + tolerance,
        // and the tolerance is named as declared.
        {1.00994, 1, 0, 0, "max U = 1.0099  <  1.01  ", done, "\xCEr  (1% Toleranz)"},
        {1.01003, 1, 0, 0, "max U = 1.01003  >  1.01  ", failed, nullptr},
        {1.004, 0.5, 0, 0, "max U = 1.004  <  1.005  ", done, "\xCEr  (0.5% Toleranz)"},
        {0.5, 0, 1, 0, "max U = 0.500  <  1  ", failed, nullptr},
        // A refused combination stops the summary with 0: never passed.
        {0.0, 0, 0, GELENKANSCHL_RESULT_WELD_OVER_PLATE, "", failed, "Lk 2: Die Tragfähigkeit der Schweißnaht"},
        {-1.0, 0, 1, 0, "", failed, "Fehler bei der Berechnung der maximalen Ausnutzung"},
        {NAN, 0, 0, 0, "", failed, "Fehler bei der Berechnung der maximalen Ausnutzung"},
    };
    for (const Case &c : cases) {
        Reset_Verdict_State();
        GelenkanschlRecord *w = Work_Record(2);
        w->max_util = c.u;
        w->governing_lc = 2;
        w->input_error = c.input_error;
        w->print_options.tolerance = c.tolerance;
        w->results[1].result_flags = c.flags;
        const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Max_Utilisation(f, 1); }));
        ASSERT_FALSE(lines.empty()) << c.u;
        if (*c.first) {
            EXPECT_EQ(lines[0].rfind("\xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEt", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find(c.first), std::string::npos) << lines[0];
            // within a declared tolerance the line's own verdict passes
            const std::string &verdict = c.u <= 1.0 || c.verdict == done ? Get_OLI_Ok() : Get_OLI_Not_Ok();
            EXPECT_NE(lines[0].find(verdict), std::string::npos) << lines[0];
        } else {
            EXPECT_FALSE(Has_Line(lines, "Maximale Ausnutzung [")) << c.u;
        }
        EXPECT_TRUE(Has_Line(lines, c.verdict)) << c.u;
        if (c.remark) {
            EXPECT_TRUE(Has_Line(lines, c.remark)) << c.u;
        }
        if (c.verdict == failed) {
            EXPECT_FALSE(Has_Line(lines, done)) << c.u;
        }
    }
}

// A force the calculation ignored or a check it could not make is named in
// the final result, whatever the utilisation, and the verdict is never the
// plain "Nachweis erbracht" while one is open.
TEST(GelPrint, MaxUtilisationNamesTheOpenChecks)
{
    const std::string done = std::string("╬B") + Get_OLI_Proof_Done();
    const std::string failed = std::string("╬B") + Get_OLI_Capacity_Failed();
    const std::string incomplete = std::string("╬B") + Get_OLI_Violet() + "Nachweis nicht vollständig erbracht";
    const std::string vy_note =
        "Lk 2: Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert (ECCS): der Anschluss ist "
        "nur für V╬\\z╬r und N nachgewiesen !";
    const std::string buckling_note = "Lk 2: Das Beulen des Winkelschenkels (z╬\\F╬r > t╬\\F╬r/0.15) ist nicht "
                                      "nachgewiesen !";
    const std::string side_note = "Lk 2: Die Schnittgrößen der Seite 2 (links) werden ignoriert: der einseitige "
                                  "Anschluss ist nur für die Seite 1 (rechts) nachgewiesen !";
    const int vy = GELENKANSCHL_RESULT_VY_IGNORED, buckling = GELENKANSCHL_RESULT_BUCKLING_OPEN,
              side = GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED;
    struct Case {
        double u, tolerance;
        int open;
        std::string verdict; // the whole verdict line
    } cases[] = {
        {0.8, 0, side, incomplete + Get_OLI_Color_Reset() + "╬r  (Schnittgrößen der Seite 2 ignoriert)"},
        {0.8, 0, vy | side,
         incomplete + Get_OLI_Color_Reset() + "╬r  (V╬\\y╬r und M╬\\z╬r ignoriert, Schnittgrößen der Seite 2 ignoriert)"},
        {1.2, 0, side, failed},
        {0.8, 0, vy, incomplete + Get_OLI_Color_Reset() + "╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)"},
        {1.02, 3, vy, incomplete + Get_OLI_Color_Reset() + "╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)  (3% Toleranz)"},
        {0.8, 0, buckling, incomplete + Get_OLI_Color_Reset() + "╬r"},
        {0.8, 0, vy | buckling, incomplete + Get_OLI_Color_Reset() + "╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)"},
        {1.02, 3, buckling, incomplete + Get_OLI_Color_Reset() + "╬r  (3% Toleranz)"},
        {1.2, 0, vy | buckling, failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " open " << c.open);
        Reset_Verdict_State();
        GelenkanschlRecord *w = Work_Record(3);
        w->max_util = c.u;
        w->governing_lc = 2;
        w->print_options.tolerance = c.tolerance;
        w->results[1].result_flags = c.open;
        w->open_checks = c.open;
        w->model.side[0].present = 1; // one-sided, as a typed connection
        w->model.side[1].present = 0;
        const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Max_Utilisation(f, 1); }));
        EXPECT_EQ(Has_Line(lines, side_note), (c.open & side) != 0);
        EXPECT_EQ(Has_Line(lines, vy_note), (c.open & vy) != 0);
        EXPECT_EQ(Has_Line(lines, buckling_note), (c.open & buckling) != 0);
        bool verdict = false;
        for (const std::string &l : lines) {
            verdict = verdict || l == c.verdict;
            EXPECT_NE(l, done) << "a plain verdict while a check is open";
        }
        EXPECT_TRUE(verdict) << c.verdict;
    }
}

// A connection whose calculation checks no fastener (the typed notched
// beam: its section at the notches alone) says so among the demands, and a
// passing verdict names its scope; the verdict itself is the utilisation's.
TEST(GelPrint, MaxUtilisationNamesWhatANotchedBeamLeavesUnchecked)
{
    const std::string done = std::string("╬B") + Get_OLI_Proof_Done();
    const std::string scope = "  (ohne Nachweis der Verbindungsmittel und des Hauptträgers)";
    const std::string demand = std::string("Die Verbindungsmittel und der Hauptträger sind nicht nachgewiesen "
                                           "(nachzuweisen)  ") +
                               Get_OLI_Alert_Violet();
    const std::string incomplete = std::string("╬B") + Get_OLI_Violet() + "Nachweis nicht vollständig erbracht" +
                                   Get_OLI_Color_Reset() + "╬r";
    struct Case {
        int check_connection;
        double u, tolerance;
        int open;
        std::string verdict; // the whole verdict line
    } cases[] = {
        {0, 0.8, 0, 0, done + "╬r" + scope},
        {0, 1.02, 3, 0, done + "╬r  (3% Toleranz)" + scope},
        {0, 0.8, 0, GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN, incomplete + scope},
        {0, 1.2, 0, 0, std::string("╬B") + Get_OLI_Capacity_Failed()},
        {1, 0.8, 0, 0, done}, // a connection that is checked: no scope, no demand
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.check_connection << " U " << c.u);
        Reset_Verdict_State();
        GelenkanschlRecord *w = Work_Record(1);
        w->check_connection = c.check_connection;
        w->max_util = c.u;
        w->governing_lc = 1;
        w->print_options.tolerance = c.tolerance;
        w->results[0].result_flags = c.open;
        w->open_checks = c.open;
        const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Max_Utilisation(f, 1); }));
        EXPECT_EQ(Has_Line(lines, demand), c.check_connection == 0);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.verdict), lines.end()) << c.verdict;
    }
}

TEST(GelPrint, MaxUtilisationAddsTheWidthToThicknessRatio)
{
    GelenkanschlRecord *w = Work_Record(1);
    w->max_util = 0.7;
    w->max_ct_util = 1.3;
    w->governing_lc = 1;
    const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Max_Utilisation(f, 0); }));
    ASSERT_GE(lines.size(), 2u);
    // One combination: no number; level 0: no emphasis, and the overall
    // verdict as at every print level (it follows max U).
    EXPECT_EQ(lines[0].rfind("Maximale Ausnutzung:\xCEr ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], std::string("\xCEtc/t-Verhältnis \xCEtmax U = 1.300  >  1  ") + Get_OLI_Not_Ok());
    EXPECT_TRUE(Has_Line(lines, "Nachweis erbracht"));
}

// --- tables ------------------------------------------------------------------

TEST(GelPrint, ResultTableGivesTheResistanceOfEveryCombination)
{
    GelenkanschlRecord *w = Work_Record(3);
    w->model.required_thickness_mode = 1;
    const double v[] = {100000, 150000, 60000};
    const double u[] = {0.8, 1.2, 0.4};
    for (int i = 0; i < 3; ++i) {
        w->loads.rows_b[i].V1z = -v[i];
        w->results[i].u_section[0] = u[i];
        w->results[i].t_req[0] = 6.5;
    }
    const std::string oli = Printed([](FILE *f) { Print_Result_Table(f); });
    const auto table = Table_Lines(oli);
    const std::string red = Get_OLI_Red(), blue = Get_OLI_Blue(), reset = Get_OLI_Color_Reset();
    const std::vector<std::string> expected = {
        "0 0 0",
        "1 1 -1 -1 7",
        // Each column as wide as its widest text, a blank on either side of
        // it and its rule in the middle of the character after that blank
        // (the renderer leaves a line's first blank out and draws a bound b
        // in the middle of character b - 1): a double rule after Lk, V_Ed
        // and V_Rd 5 wide, t and a 3, none after U_j. Each head ends where
        // its values end: a table counts a raised or lowered character as a
        // whole one.
        "4.9 5.1 13.0 21.0 27.0 33.0",
        "  Lk   V\xCE\\j,Ed\xCEr   V\xCE\\j,Rd\xCEr    t\xCE\\u\xCEr     a         U\xCE\\j\xCEr ",
        "  --      kN      kN    mm    mm        --- ",
        // V_Rd = V_Ed / U: 100 / 0.8 = 125, 150 / 1.2 = 125, 60 / 0.4 = 150.
        "  1    100.0   125.0   6.5   4.0     0.800 " + reset + " ",
        "  2    150.0   125.0   6.5   4.0   " + red + "  1.200\xCEH*\xCEr" + reset + " ",
        "  3     60.0   150.0   6.5   4.0     0.400 " + reset + " ",
    };
    EXPECT_EQ(table, expected);
    EXPECT_NE(oli.find("Ergebnistabelle"), std::string::npos);
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "V\xCE\\j,Ed\xCEr: einwirkende Querkraft,  V\xCE\\j,Rd\xCEr: aufnehmbare Querkraft;  "
                                "t\xCE\\u\xCEr: minimale Stegdicke des Hauptträgers;  a: minimale Schweißnahtdicke"));
    EXPECT_TRUE(Has_Line(lines, "U\xCE\\j\xCEr: Ausnutzung"));
    EXPECT_TRUE(Has_Line(lines, "\xCEH*\xCEr) maximale Ausnutzung"));
    // one legend, under the table; no "!" in the table, so none explained
    EXPECT_EQ(oli.find(" einwirkende Querkraft, V"), std::string::npos);
    EXPECT_EQ(oli.find("\xCEH!\xCEr)"), std::string::npos);
    (void)blue;
}

// The t_u column prints its values with one number of decimals, the most
// that one of them needs (4.21 keeps its second decimal, so 4.2 reads 4.20
// beside it), never one rounded down; a column of values of one decimal
// keeps one.
TEST(GelPrint, ResultTableRequirementsShareTheirColumnsDecimals)
{
    const struct {
        double t[3];
        const char *cells[3];
    } cases[] = {
        {{4.2, 4.21, 3.0}, {"4.20", "4.21", "3.00"}},
        {{4.2, 6.5, 3.0}, {"4.2", "6.5", "3.0"}},
        {{3.917, 4.2, 0.0}, {"3.92", "4.20", "--"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t[1]);
        GelenkanschlRecord *w = Work_Record(3);
        w->model.required_thickness_mode = 1;
        w->model.side[0].a_w = 0; // no a column
        for (int i = 0; i < 3; ++i) {
            w->loads.rows_b[i].V1z = 50000;
            w->results[i].u_section[0] = 0.5;
            w->results[i].t_req[0] = c.t[i];
        }
        const auto table = Table_Lines(Printed([](FILE *f) { Print_Result_Table(f); }));
        ASSERT_EQ(table.size(), 8u);
        for (int i = 0; i < 3; ++i) { // the fourth cell: Lk, V_Ed, V_Rd, t_u
            const std::string &row = table[5 + (size_t)i];
            size_t at = 0;
            for (int cell = 0; cell < 3; ++cell)
                at = row.find(' ', row.find_first_not_of(' ', at));
            at = row.find_first_not_of(' ', at);
            EXPECT_EQ(row.substr(at, row.find(' ', at) - at), c.cells[i]) << row;
        }
    }
}

// The star goes to the highest utilisation only: 0.9996 prints below the
// 1.0005 beside it and is no governing value, though within 0.001 of it.
// V_j,Rd = V_j,Ed / U rounded down: 100 / 0.9996 = 100.04, 100 / 1.0005 = 99.95.
TEST(GelPrint, ResultTableStarsTheHighestUtilisationOnly)
{
    GelenkanschlRecord *w = Work_Record(2);
    const double u[] = {0.9996, 1.0005};
    for (int i = 0; i < 2; ++i) {
        w->loads.rows_b[i].V1z = 100000;
        w->results[i].u_section[0] = u[i];
    }
    const auto table = Table_Lines(Printed([](FILE *f) { Print_Result_Table(f); }));
    const std::string red = Get_OLI_Red(), reset = Get_OLI_Color_Reset();
    ASSERT_GE(table.size(), 2u);
    // V_j,Rd with the digits that give U_j: 100.0/100.04 = 0.9996, 100.0/99.95 = 1.0005
    EXPECT_EQ(table[table.size() - 2], "  1    100.0   100.04   4.0    0.9996 " + reset + " ");
    EXPECT_EQ(table[table.size() - 1], "  2    100.0    99.95   4.0   " + red + " 1.0005\xCEH*\xCEr" + reset + " ");
}

TEST(GelPrint, ResultTableTakesTheSideResistanceWithoutCrossSectionValues)
{
    GelenkanschlRecord *w = Work_Record(2);
    w->model.side[0].a_w = 0; // no a column
    w->loads.rows_b[0].V1z = 50000;
    w->results[0].u_side[0] = 0.25;
    w->results[0].min_v_rd[0] = 200000;
    w->results[1].u_side[0] = -1; // a check that could not be made
    const std::string oli = Printed([](FILE *f) { Print_Result_Table(f); });
    const auto table = Table_Lines(oli);
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[2], "4.9 5.1 13.0 21.0"); // Lk | V_Ed | V_Rd | U_j
    // the failing mark of the cell is explained under the table
    EXPECT_TRUE(Has_Line(Para_Lines(oli), "\xCEH!\xCEr) Ausnutzung größer als 1 oder nicht ermittelbar"));
    EXPECT_EQ(table[5], std::string("  1     50.0   200.0   ") + Get_OLI_Blue() + "  0.250\xCEH*\xCEr" +
                            Get_OLI_Color_Reset() + " ");
    EXPECT_EQ(table[6], std::string("  2      ---     ---   ") + Get_OLI_Red() + " Fehler\xCEH!\xCEr" +
                            Get_OLI_Color_Reset() + " ");
}

TEST(GelPrint, TablesOfMoreThanTwentyRowsCarryTheLongTableLayout)
{
    for (int n : {20, 21}) {
        GelenkanschlRecord *w = Work_Record(n);
        for (int i = 0; i < n; ++i)
            w->results[i].u_side[0] = 0.5;
        for (auto print : {Print_Result_Table, Print_Utilisation_Table}) {
            const auto table = Table_Lines(Printed([&](FILE *f) { print(f); }));
            ASSERT_GE(table.size(), 2u);
            EXPECT_EQ(table[1], n > 20 ? "1 1 -1 -1 7 0 0 0 0 0 0 0 2" : "1 1 -1 -1 7") << n;
        }
    }
}

TEST(GelPrint, UtilisationTableMarksTheGoverningAndTheFailedCombination)
{
    GelenkanschlRecord *w = Work_Record(3);
    Copy_Gelenkanschl_Side(&w->model.side[0], &w->model.side[1]);
    w->model.side[1].present = 1;
    const double shear[3] = {0.5, 1.2, 0.9};
    for (int i = 0; i < 3; ++i) {
        GelenkanschlResult &r = w->results[i];
        r.u_shear[0] = r.u_side[0] = shear[i];
        r.u_section[1] = 0.3 + 0.1 * i;
        r.u_weld[1] = 0.2;
        r.u_side[1] = 0.2;
    }
    const std::string oli = Printed([](FILE *f) { Print_Utilisation_Table(f); });
    EXPECT_GOLDEN("gel/utilisation_table.oli", oli);
    const auto table = Table_Lines(oli);
    ASSERT_EQ(table.size(), 8u);
    // σ,2 | v,1 | w,2 | a,1 | a,2 | U_1 | U_2: one σ column (s = 1), three
    // of σ, v, t, vt, w (d = 3), five without the totals (n = 5).
    EXPECT_EQ(table[1], "1 1 -1 -1 7");
    EXPECT_EQ(table[2], "4.4 4.6 12.4 12.6 28.5 44.4 44.6");
    EXPECT_EQ(table[3], " Lk    U\xCE\\\xCC,2\xCEr    U\xCE\\v,1\xCEr    U\xCE\\w,2\xCEr    U\xCE\\a,1\xCEr    "
                        "U\xCE\\a,2\xCEr     U\xCE\\1\xCEr      U\xCE\\2\xCEr   ");
    const std::string red = Get_OLI_Red(), blue = Get_OLI_Blue(), reset = Get_OLI_Color_Reset();
    // Combination 2 exceeds the resistance: red and governing on side 1;
    // U_2 = max(U_σ,2, U_a,2) = 0.4.
    EXPECT_NE(table[6].find(red + "  1.200\xCEH*\xCEr" + reset), std::string::npos) << table[6];
    EXPECT_NE(table[7].find(blue + "  0.500\xCEH*\xCEr" + reset), std::string::npos) << table[7];
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "\xCESS1 = Anschluss rechts, 2 = Anschluss links") ||
                Has_Line(lines, "\xCES" "1 = Anschluss rechts, 2 = Anschluss links"));
    EXPECT_TRUE(Has_Line(lines, "U: Gesamtausnutzung"));
}

TEST(GelPrint, UtilisationCellOfATotalShowsAFailedSideAsFailed)
{
    GelenkanschlRecord *w = Work_Record(2);
    w->model.connection_plate = 1;
    w->results[0].u_section[0] = 0.9;
    w->results[0].u_side[0] = -1; // the connection could not be verified
    w->results[1].u_section[0] = 0.6;
    w->results[1].u_side[0] = 0.7;
    const std::string oli = Printed([](FILE *f) { Print_Utilisation_Table(f); });
    const auto table = Table_Lines(oli);
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[3], " Lk      U\xCE\\\xCC\xCEr      U\xCE\\a\xCEr      U   ");
    EXPECT_NE(table[5].find(std::string(Get_OLI_Red()) + " Fehler\xCEH!\xCEr"), std::string::npos) << table[5];
    EXPECT_FALSE(Has_Line(Para_Lines(oli), "Anschluss links")); // one side: no side legend
}

} // namespace

} } // namespace gelprint_test
