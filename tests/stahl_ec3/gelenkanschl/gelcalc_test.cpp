// The calculation of a hinged connection over its load combinations: every
// kind of connection on one and two sides, the governing combination, the
// verdicts of an overload, the refusal of DIN 18800, the design forces at the
// reference point, the summary rules and the edge cases of the input.
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelforce.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/stahl_ec3/gelenkanschl/gelcalcfix.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelcalc_test { namespace {

namespace {

using Record = Test_Gelenkanschl_Record;

// A connection of the kind on one or two sides with three load combinations
// at the hinge: shear forces of 20, 40 and 10 kN on each present side (the
// second governs) and a tension of 5 kN on the left side of the third.
void make_connection(GelenkanschlRecord &r, int kind, bool two_sides)
{
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED);
    GelenkanschlModel &m = r.model;
    Set_Test_Connection(&m, kind, two_sides);
    r.design_code = GELENKANSCHL_DESIGN_EC3;
    r.check_welds = 0;      // the weld and notch checks have tests of their own
    r.check_nt_section = 0;
    (void)Copy_Common_Material_And_Bolts(&m);
    Alloc_Gelenklasten(&r.loads, 3, GELENKLASTEN_MODE_HINGE);
    const double v[3] = {20000.0, 40000.0, 10000.0};
    for (int i = 0; i < 3; ++i) {
        GelenklastenRow &row = r.loads.rows_b[i];
        std::snprintf(row.name, sizeof row.name, " LK %d ", i + 1);
        row.V1z = v[i];
        row.V2z = two_sides ? v[i] : 0.0;
    }
    if (two_sides)
        r.loads.rows_b[2].N2 = 5000.0;
    r.print_options.results_mode = OLI_RESULTS_STANDARD;
    r.print_options.design_values = 1;
    r.print_options.graphics = 0;
}

struct GelCalc : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    Record a;
    GelenkanschlRecord &r = a.r;
    testutil::Capture out;

    void SetUp() override { Host_Set_Message_Echo(0); }

    std::string Print()
    {
        Calc_Gelenkanschl(&r, out.f);
        End_OLI_Para(out.f);
        return out.text();
    }

    static int Count(const std::string &text, const std::string &part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    // The larger side value of a combination, formed as the summary forms it.
    double Combination_Value(int i) const
    {
        const GelenkanschlResult &x = r.results[i];
        return std::fmax(std::fmax(x.u_side[0], x.u_side[1]), std::fmax(x.u_section[0], x.u_section[1]));
    }
};

TEST_F(GelCalc, EveryKindRunsItsCombinationsAndFindsTheGoverningOne)
{
    for (int kind = GELENKANSCHL_CLEATS_WELDED; kind <= GELENKANSCHL_FIN_PLATE; ++kind)
        for (bool two : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (two ? ", two sides" : ", one side"));
            Record b;
            make_connection(b.r, kind, two);
            if (HasFatalFailure())
                return;
            Calc_Gelenkanschl(&b.r, nullptr);
            ASSERT_EQ(b.r.input_error, 0);
            EXPECT_EQ(b.r.loaded_count, 3);
            EXPECT_EQ(b.r.loads_verified, 1);
            // The governing combination is the one with the largest utilisation.
            const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
            int best = 0;
            for (int i = 0; i < 3; ++i) {
                const GelenkanschlResult &x = b.r.results[i];
                const double u = std::fmax(x.u_side[0], x.u_side[1]);
                EXPECT_GT(u, 0.0);
                if (u > std::fmax(b.r.results[best].u_side[0], b.r.results[best].u_side[1]))
                    best = i;
                // U_V = V_Ed / min V_Rd of each loaded side.
                for (int s = 0; s < (two ? 2 : 1); ++s)
                    EXPECT_NEAR(x.u_shear[s], std::fabs(w->results[i].vz_ed[s]) / w->results[i].min_v_rd[s], 1e-12);
            }
            EXPECT_EQ(best, 1);
            EXPECT_EQ(b.r.governing_lc, 2);
            EXPECT_DOUBLE_EQ(b.r.max_util, std::fmax(b.r.results[1].u_side[0], b.r.results[1].u_side[1]));
            EXPECT_DOUBLE_EQ(b.r.model.side[0].side_max_util, b.r.results[1].u_side[0]);
        }
}

// Resistances, sections and weld lines that do not depend on the loads are
// kept for one calculation: every combination gets the results it gets
// alone, with and without print, also after the connection changed (the
// plate and the welds).
TEST_F(GelCalc, KeptValuesGiveEveryCombinationItsOwnResults)
{
    auto results_alone = [](const GelenkanschlRecord &all, int i, FILE *file) {
        Record one;
        Copy_Gelenkanschl(&all, &one.r);
        Alloc_Gelenklasten(&one.r.loads, 1, GELENKLASTEN_MODE_HINGE);
        one.r.loads.rows_b[0] = all.loads.rows_b[i];
        Calc_Gelenkanschl(&one.r, file);
        return one.r.results[0];
    };
    for (int kind : {GELENKANSCHL_CLEATS_BOLTED, GELENKANSCHL_CLEATS_WELDED, GELENKANSCHL_END_PLATE,
                     GELENKANSCHL_FIN_PLATE})
        for (double t : {10.0, 8.0}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", t = " << t);
            Record b;
            make_connection(b.r, kind, true);
            if (HasFatalFailure())
                return;
            b.r.check_welds = 1;
            b.r.check_nt_section = 1;
            GelenkanschlSide &s = b.r.model.side[0];
            s.notch_top = 1, s.e_o = 40.0, s.a_o = 120.0;
            s.fin_plate.t = t;
            s.a_w = t / 2.0;
            // A normal force (the web reduced by the holes) and a transverse force vary.
            b.r.loads.rows_b[0].N1 = 8000.0;
            b.r.loads.rows_b[1].V1y = 3000.0;
            Calc_Gelenkanschl(&b.r, nullptr);
            ASSERT_EQ(b.r.input_error, 0);
            for (int i = 0; i < 3; ++i) {
                for (FILE *file : {(FILE *)nullptr, out.f}) {
                    const GelenkanschlResult x = results_alone(b.r, i, file);
                    const GelenkanschlResult &y = b.r.results[i];
                    for (int side = 0; side < 2; ++side) {
                        EXPECT_EQ(x.u_side[side], y.u_side[side]) << i << " " << side;
                        EXPECT_EQ(x.u_section[side], y.u_section[side]) << i << " " << side;
                        EXPECT_EQ(x.u_ct[side], y.u_ct[side]) << i << " " << side;
                        EXPECT_EQ(x.u_weld[side], y.u_weld[side]) << i << " " << side;
                        EXPECT_EQ(x.min_v_rd[side], y.min_v_rd[side]) << i << " " << side;
                    }
                }
            }
            EXPECT_GT(b.r.results[0].u_section[0], 0.0);
            EXPECT_GT(b.r.results[0].u_side[0], 0.0);
            if (kind != GELENKANSCHL_CLEATS_BOLTED) { // the welds were checked
                EXPECT_GT(b.r.results[0].u_weld[0], 0.0);
            }
        }
}

TEST_F(GelCalc, TheTwoSidedBearingOfACombinationTakesNothingFromTheOneBefore)
{
    // Bolted cleats on both sides; the second combination (40 kN) loads the
    // right side only, after a first one that loads both: the main beam's web
    // then carries the right side's bolts alone, as in a table of that one
    // combination, not the left side's bolts of the combination before.
    Record both;
    make_connection(both.r, GELENKANSCHL_CLEATS_BOLTED, true);
    if (HasFatalFailure())
        return;
    both.r.loads.rows_b[1].V2z = 0.0;
    Calc_Gelenkanschl(&both.r, nullptr);
    ASSERT_EQ(both.r.input_error, 0);
    const double u_second = Get_Gelenkanschl_Work()->results[1].u_ht_extra;
    const double u_first = Get_Gelenkanschl_Work()->results[0].u_ht_extra;

    Record alone;
    make_connection(alone.r, GELENKANSCHL_CLEATS_BOLTED, true);
    if (HasFatalFailure())
        return;
    Alloc_Gelenklasten(&alone.r.loads, 1, GELENKLASTEN_MODE_HINGE);
    alone.r.loads.rows_b[0].V1z = 40000.0;
    Calc_Gelenkanschl(&alone.r, nullptr);
    ASSERT_EQ(alone.r.input_error, 0);
    const double u_alone = Get_Gelenkanschl_Work()->results[0].u_ht_extra;

    EXPECT_GT(u_alone, 0.0);
    EXPECT_DOUBLE_EQ(u_second, u_alone);
    // The first combination (20 kN a side) loads the web from both sides.
    EXPECT_GT(u_first, 0.0);
}

TEST_F(GelCalc, ThePrintListHoldsEveryCombinationWithItsChecks)
{
    make_connection(r, GELENKANSCHL_END_PLATE, true);
    const std::string text = Print();
    EXPECT_EQ(r.input_error, 0) << text;
    EXPECT_NE(text.find("Lk 1: "), std::string::npos) << text;
    EXPECT_NE(text.find("LK 1"), std::string::npos) << text; // the name trimmed, in grey
    EXPECT_EQ(text.find(" LK 1 "), std::string::npos) << text;
    EXPECT_EQ(Count(text, "╬tBemessungsgrößen"), 3) << text;
    EXPECT_EQ(Count(text, "╬tTragfähigkeit der Verbindung"), 3) << text;
    EXPECT_EQ(Count(text, "╬tNachweis der Verbindung"), 3) << text;
    // Both sides: the left block first, each with its header.
    const size_t left = text.find("╬_Anschluss links:");
    const size_t right = text.find("╬_Anschluss rechts:");
    ASSERT_NE(left, std::string::npos) << text;
    ASSERT_NE(right, std::string::npos) << text;
    EXPECT_LT(left, right);
    EXPECT_NE(text.find("V╬\\Ed╬r / min V╬\\Rd╬r = "), std::string::npos) << text;
    EXPECT_NE(text.find("N╬\\Ed╬r / min N╬\\Rd╬r = "), std::string::npos) << text; // the left tension of Lk 3
    EXPECT_EQ(text.find("nicht ok"), std::string::npos) << text;
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1);
}

TEST_F(GelCalc, AnOverloadReadsNotOkAndGoverns)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    r.loads.rows_b[2].V1z = 5e6; // far beyond the resistance
    const std::string text = Print();
    EXPECT_EQ(r.input_error, 0) << text;
    EXPECT_EQ(r.governing_lc, 3);
    EXPECT_GT(r.max_util, 1.0);
    EXPECT_GT(r.results[2].u_shear[0], 1.0);
    EXPECT_NE(text.find("nicht ok !!"), std::string::npos) << text;
}

TEST_F(GelCalc, DinIsRefusedForEveryCombination)
{
    make_connection(r, GELENKANSCHL_CLEATS_BOLTED, true);
    r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    const std::string text = Print();
    EXPECT_EQ(Count(text, "Die Tragfähigkeit des Anschlusses wird nach DIN 18800 nicht nachgewiesen"), 3) << text;
    EXPECT_EQ(r.input_error, 1);
    EXPECT_LT(r.max_util, 0.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.results[i].u_side[0], -1.0);
    // One side only, with the message box outside refresh mode.
    EXPECT_EQ(Get_Gelenkanschl_Work()->model.side[1].present, 0);
    bool box = false;
    for (int i = 0; i < Host_Message_Count(); ++i)
        box = box || std::string(Host_Get_Message(i)->text).find("nur einseitige") != std::string::npos;
    EXPECT_TRUE(box);
}

TEST_F(GelCalc, RefreshModeShowsNoBoxes)
{
    make_connection(r, GELENKANSCHL_CLEATS_BOLTED, true);
    r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    Host_Set_Refresh_Mode(1);
    Calc_Gelenkanschl(&r, nullptr);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(Get_Gelenkanschl_Work()->model.side[1].present, 0); // the correction is made all the same
}

TEST_F(GelCalc, NothingVerifiedNeverReadsAsPassed)
{
    struct Case {
        const char *what;
        void (*change)(GelenkanschlRecord &);
    } cases[] = {
        {"checks off", [](GelenkanschlRecord &x) { x.check_loads = 0; }},
        {"no loads",
         [](GelenkanschlRecord &x) {
             for (int i = 0; i < 3; ++i)
                 x.loads.rows_b[i].V1z = 0.0;
         }},
        {"seated beam without a check", [](GelenkanschlRecord &x) { x.model.kind = GELENKANSCHL_SEATED; }},
        {"bad input", [](GelenkanschlRecord &x) { x.model.side[0].fin_plate.t = -10.0; }},
        {"force not a number", [](GelenkanschlRecord &x) { x.loads.rows_b[1].V1z = NAN; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record b;
        make_connection(b.r, GELENKANSCHL_FIN_PLATE, false);
        c.change(b.r);
        Calc_Gelenkanschl(&b.r, nullptr);
        EXPECT_EQ(b.r.input_error, 1);
        EXPECT_EQ(b.r.governing_lc, -1);
        EXPECT_LT(b.r.max_util, 0.0);
    }
}

TEST_F(GelCalc, AnEmptyTableSaysThatNothingIsVerified)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    for (int i = 0; i < 3; ++i)
        r.loads.rows_b[i].V1z = 0.0;
    const std::string text = Print();
    EXPECT_EQ(r.loads.count, 3); // every row keeps its place and its number
    EXPECT_EQ(r.loaded_count, 0);
    EXPECT_NE(text.find("keine Belastung vorhanden  ê  Nachweise werden nicht geführt "), std::string::npos) << text;
    EXPECT_EQ(text.find("Lk 1"), std::string::npos) << text;
}

TEST_F(GelCalc, BadInputPrintsTheErrorAndRunsNothing)
{
    make_connection(r, GELENKANSCHL_END_PLATE, false);
    r.loads.rows_b[1].V1z = INFINITY;
    const std::string text = Print();
    EXPECT_NE(text.find("Lastkombination 2: ungültiger Zahlenwert"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehler in den Eingabedaten !!"), std::string::npos) << text;
    EXPECT_EQ(text.find("╬tLk 1"), std::string::npos) << text; // no combination heading
    EXPECT_EQ(r.input_error, 1);
    EXPECT_EQ(r.loads.count, 3); // nothing lost to the compaction
}

TEST_F(GelCalc, TabularAndGoverningModesPrintOneCombinationInDetail)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    r.print_options.results_mode = OLI_RESULTS_TABULAR;
    r.print_options.tabular_detail = 0;
    std::string text = Print();
    EXPECT_EQ(text.find("╬tLk "), std::string::npos) << text; // no combination heading
    EXPECT_EQ(r.governing_lc, 2);

    out.clear();
    r.print_options.results_mode = OLI_RESULTS_GOVERNING;
    text = Print();
    EXPECT_EQ(Count(text, "╬tLk "), 1) << text;
    EXPECT_NE(text.find("Lk 2 (maßgebend)"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "╬tNachweis der Verbindung"), 1) << text;
    EXPECT_EQ(r.governing_lc, 2);

    out.clear();
    r.print_options.results_mode = OLI_RESULTS_TABULAR;
    r.print_options.tabular_detail = -3;
    text = Print();
    EXPECT_EQ(Count(text, "╬tLk "), 1) << text;
    EXPECT_NE(text.find("Lk 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("(maßgebend)"), std::string::npos) << text;
}

TEST_F(GelCalc, TransverseForcesCountOnlyAtAFinPlateWithShear)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    Set_Gelenklasten_Hide_Vy(0);
    r.loads.rows_b[0].V1y = 3000.0;
    r.loads.rows_b[1].V1y = 3000.0;
    r.loads.rows_b[1].V1z = 9.0; // below 10 N
    Calc_Gelenkanschl(&r, nullptr);
    const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    EXPECT_EQ(w->loads.rows_b[0].V1y, 3000.0);
    EXPECT_EQ(w->loads.rows_b[1].V1y, 0.0);
    EXPECT_EQ(r.loads.rows_b[0].V1y, 3000.0); // the caller's table keeps its values

    EXPECT_EQ(r.open_checks, 0);

    // Under the ECCS rules V_y is not verified: the design forces drop it,
    // and the combination and the run say so (the second row's 3 kN as well:
    // the 10 N rule is the fin plate's).
    r.model.eccs_design = 1;
    Calc_Gelenkanschl(&r, nullptr);
    EXPECT_EQ(w->results[0].vy_ed[0], 0.0);
    EXPECT_EQ(w->results[0].mz_ed[0], 0.0);
    EXPECT_EQ(r.results[0].result_flags & GELENKANSCHL_RESULT_VY_IGNORED, GELENKANSCHL_RESULT_VY_IGNORED);
    EXPECT_EQ(r.results[1].result_flags & GELENKANSCHL_RESULT_VY_IGNORED, GELENKANSCHL_RESULT_VY_IGNORED);
    EXPECT_EQ(r.open_checks & GELENKANSCHL_RESULT_VY_IGNORED, GELENKANSCHL_RESULT_VY_IGNORED);

    // The page's switch that hides the V_y columns (on after every block
    // read) does not reach the calculation: the stored V_y is verified.
    r.model.eccs_design = 0;
    Set_Gelenklasten_Hide_Vy(1);
    Calc_Gelenkanschl(&r, nullptr);
    EXPECT_EQ(w->loads.rows_b[0].V1y, 3000.0);
    EXPECT_EQ(w->results[0].vy_ed[0], 3000.0);
    EXPECT_EQ(r.open_checks, 0);
}

TEST_F(GelCalc, TheLimitOfCombinationsIsKept)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    Alloc_Gelenklasten(&r.loads, GELENKANSCHL_MAX_COMBINATIONS, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < r.loads.count; ++i)
        r.loads.rows_b[i].V1z = 1000.0 + i;
    Calc_Gelenkanschl(&r, nullptr);
    EXPECT_EQ(r.input_error, 0);
    EXPECT_EQ(r.governing_lc, GELENKANSCHL_MAX_COMBINATIONS);

    Alloc_Gelenklasten(&r.loads, GELENKANSCHL_MAX_COMBINATIONS + 1, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < r.loads.count; ++i)
        r.loads.rows_b[i].V1z = 1000.0;
    const std::string text = Print();
    EXPECT_EQ(r.input_error, 1);
    EXPECT_NE(text.find("10001 Lastkombinationen: höchstens 10000 können berechnet werden"), std::string::npos);
}

TEST_F(GelCalc, AFailedModelSafetyIsPrintedEvenWhenTheCombinationsAreNot)
{
    make_connection(r, GELENKANSCHL_FIN_PLATE, false);
    r.model.side[0].a_w = 4.0; // below the throat the fin plate needs
    r.print_options.results_mode = OLI_RESULTS_GOVERNING;
    const std::string text = Print();
    EXPECT_EQ(Count(text, "Sicherheit der Modellbildung (NT)"), 1) << text;
    EXPECT_NE(text.find("Fehler bei der Berechnung der Anschlusstragfähigkeit"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "╬tLk "), 0) << text;
    EXPECT_EQ(r.input_error, 1);
    EXPECT_EQ(r.governing_lc, -1);
}

TEST_F(GelCalc, NotchesAreNormalisedBeforeTheCalculation)
{
    const struct {
        int design_code, kind;
        double e_o, a_o, e_u, a_u;  // given
        double xe_o, xa_o, xe_u, xa_u; // in the working record
        const char *box;
    } cases[] = {
        {0, 1, 40, 90, 30, 0, 40, 90, 0, 0, nullptr},            // an incomplete bottom notch is dropped
        {0, 1, 40, 0, 30, 60, 0, 0, 30, 60, nullptr},            // a bottom notch alone stays under EN
        {1, 1, 40, 0, 30, 60, 0, 0, 0, 0, "Eine untere Ausklinkung"},
        {1, 1, 40, 90, 30, 60, 40, 90, 40, 90, "müssen gleich sein"},
        {1, 3, 40, 90, 0, 0, 0, 0, 0, 0, "Ausklinkungen können nicht"},
        {0, 1, 0.005, 90, 0, 0, 0, 0, 0, 0, nullptr},            // below 0.01 mm a value is absent
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.design_code << ", e_o " << c.e_o << ", a_u " << c.a_u);
        Record b;
        make_connection(b.r, c.kind, false);
        b.r.design_code = c.design_code;
        GelenkanschlSide &s = b.r.model.side[0];
        s.e_o = c.e_o;
        s.a_o = c.a_o;
        s.e_u = c.e_u;
        s.a_u = c.a_u;
        Host_Clear_Messages();
        Calc_Gelenkanschl(&b.r, nullptr);
        const GelenkanschlSide &w = Get_Gelenkanschl_Work()->model.side[0];
        EXPECT_EQ(w.e_o, c.xe_o);
        EXPECT_EQ(w.a_o, c.xa_o);
        EXPECT_EQ(w.e_u, c.xe_u);
        EXPECT_EQ(w.a_u, c.xa_u);
        bool box = false;
        for (int i = 0; i < Host_Message_Count(); ++i) {
            const std::string text = Host_Get_Message(i)->text;
            box = box || (c.box && text.find(c.box) != std::string::npos &&
                          text.find("DIN 18800: ") == 0); // one side: no side's label
        }
        EXPECT_EQ(box, c.box != nullptr);
        EXPECT_EQ(s.e_o, c.e_o); // the caller's record keeps its input
    }
}

// ---- design forces and connection resistance on the working record ----

struct GelForce : GelCalc {
    GelenkanschlRecord *w = nullptr;
    GelenkanschlResult res{};

    void Work(int kind, bool two_sides, int mode)
    {
        make_connection(r, kind, two_sides);
        r.loads.mode = mode;
        w = Get_Gelenkanschl_Work();
        Copy_Gelenkanschl(&r, w);
        w->loads_verified = 1;
    }

    // The design forces of the working record's first combination with
    // their print into out (the paragraph closed).
    CheckResult Forces()
    {
        const CheckResult r = Calc_Design_Forces(&res, 0, out.f, 1);
        End_OLI_Para(out.f);
        return r;
    }
};

TEST_F(GelForce, ForcesAtTheHingeAreMovedToTheReferencePoint)
{
    Work(GELENKANSCHL_CLEATS_BOLTED, true, GELENKLASTEN_MODE_HINGE);
    w->loads.rows_b[0].V2z = 10000.0;
    w->model.side[1].ecc[0] = -50.0;
    ASSERT_EQ(Forces(), CHECK_PASSED);
    const std::string text = out.text();
    EXPECT_EQ(res.vz_ed[1], -10000.0);
    EXPECT_EQ(res.my_ed[1], -500000.0);
    EXPECT_NE(text.find("V╬\\2,Ed╬r ╬t= -10.00 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("M╬\\2,Ed╬r ╬t= V╬\\2,Ed╬r╬/.╬re╬\\2x╬r = -0.50 kNm,  e╬\\2x╬r = 50.0 mm"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Die Schnittgrößen wirken im Gelenk im Anschnitt von Winkelschenkel und Hauptträger"),
              std::string::npos)
        << text;
    EXPECT_LT(text.find("╬_Anschluss links:"), text.find("╬_Anschluss rechts:")) << text;
}

TEST_F(GelForce, ForcesAtTheReferencePointCarryNoMoment)
{
    Work(GELENKANSCHL_FIN_PLATE, false, GELENKLASTEN_MODE_REFERENCE);
    w->loads.rows_a[0].V1z = 10000.0;
    w->model.side[0].ecc[0] = -80.0;
    ASSERT_EQ(Forces(), CHECK_PASSED);
    const std::string text = out.text();
    EXPECT_EQ(res.vz_ed[0], 10000.0);
    EXPECT_EQ(res.my_ed[0], 0.0);
    EXPECT_NE(text.find("Bemessungsgrößen"), std::string::npos) << text;
    EXPECT_EQ(text.find("Transformation"), std::string::npos) << text;
}

TEST_F(GelForce, EccsRefusesCompressionAndIgnoresTransverseForces)
{
    Work(GELENKANSCHL_FIN_PLATE, true, GELENKLASTEN_MODE_HINGE);
    w->model.eccs_design = 1;
    GelenklastenRow &row = w->loads.rows_b[0];
    row.N2 = -5000.0;
    EXPECT_EQ(Forces(), CHECK_FAILED);
    EXPECT_EQ(res.result_flags, GELENKANSCHL_RESULT_COMPRESSION_SIDE1);
    EXPECT_NE(out.text().find("Der Lastfall wird nicht nachgewiesen"), std::string::npos) << out.text();

    out.clear();
    res = GelenkanschlResult{};
    // Beyond the no-load limit (0.01 N) a compression is refused with its
    // reason; within it, it is no force.
    row.N2 = -0.05;
    EXPECT_EQ(Forces(), CHECK_FAILED);
    EXPECT_EQ(res.result_flags, GELENKANSCHL_RESULT_COMPRESSION_SIDE1);
    EXPECT_NE(out.text().find("Der Lastfall wird nicht nachgewiesen"), std::string::npos) << out.text();

    out.clear();
    res = GelenkanschlResult{};
    row.N2 = -0.01;
    EXPECT_EQ(Forces(), CHECK_PASSED);
    EXPECT_EQ(res.result_flags, 0);
    EXPECT_EQ(out.text().find("ECCS"), std::string::npos) << out.text();

    out.clear();
    res = GelenkanschlResult{};
    row.N2 = 0.0;
    row.V1y = 0.01;
    w->model.side[0].ecc[0] = -1.0; // V_y within the no-load limit: no force, no M_z
    EXPECT_EQ(Forces(), CHECK_PASSED);
    EXPECT_EQ(res.vy_ed[0], 0.0);
    EXPECT_EQ(res.mz_ed[0], 0.0);
    EXPECT_EQ(out.text().find("ignoriert"), std::string::npos) << out.text();
}

TEST_F(GelForce, UtilisationsAboveTheBandOfOneFail)
{
    // An ECCS end plate takes its resistances from the side capacities.
    Work(GELENKANSCHL_END_PLATE, false, GELENKLASTEN_MODE_REFERENCE);
    w->model.eccs_design = 1;
    w->model.side[0].v_rd_ht = 100000.0;
    w->model.side[0].n_rd_ht = 0.0; // no resistance: "nicht ermittelbar"
    const struct {
        double v, n, stored;
        const char *printed;
        bool ok;
        const char *numbers; // the ratio's two numbers, in the digits that show their relation
                             // (the resistance with at least the two of its own line)
    } cases[] = {
        // 1 passes; beyond the arithmetic's noise an overload fails as
        // computed, with the digits that show it above 1.
        {100000.0, 0.0, 1.0, "= 1.000  ¾  1", true, "= 100.0/100.00 "},
        {100050.0, 0.0, 1.0005, "= 1.0005  >  1", false, "= 100.05/100.00 "},
        {100200.0, 0.0, 1.002, "= 1.002  >  1", false, "= 100.2/100.00 "},
        {100500.0, 0.0, 1.005, "= 1.005  >  1", false, "= 100.5/100.00 "},
        {101000.0, 0.0, 1.01, "= 1.010  >  1", false, "= 101.0/100.00 "},
        {50000.0, 1000.0, 0.5, "= 0.500", true, "= 50.0/100.00 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        out.clear();
        res = GelenkanschlResult{};
        res.vz_ed[0] = c.v;
        res.n_ed[0] = c.n;
        EXPECT_EQ(Check_Connection_Resistance(&res, out.f, 1), CHECK_PASSED);
        End_OLI_Para(out.f);
        const std::string text = out.text();
        EXPECT_NEAR(res.u_shear[0], c.stored, 1e-12);
        // The ratio with its two numbers: V_Ed against the side's 100 kN.
        const size_t at = text.find("V╬\\Ed╬r / min V╬\\Rd╬r = ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find(c.numbers), std::string::npos) << line;
        EXPECT_NE(line.find(c.printed), std::string::npos) << line;
        EXPECT_EQ(line.find("nicht ok !!") != std::string::npos, !c.ok) << line;
        if (c.n > 0.0) {
            EXPECT_EQ(res.u_normal[0], -1.0);
            EXPECT_EQ(res.u_side[0], -1.0); // the failure mark governs the side
        }
    }
}

TEST_F(GelForce, ASeatedBeamHasNoConnectionCheck)
{
    Work(GELENKANSCHL_SEATED, false, GELENKLASTEN_MODE_REFERENCE);
    res.vz_ed[0] = 50000.0;
    EXPECT_EQ(Check_Connection_Resistance(&res, out.f, 2), CHECK_PASSED);
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text().find("Nachweis"), std::string::npos) << out.text();
    EXPECT_EQ(res.u_side[0], 0.0);
}

TEST(GelUtilisation, FailureMarksAreKept)
{
    const struct {
        double stored, next, expected;
    } cases[] = {
        {0.5, 0.8, 0.8}, {0.8, 0.5, 0.8}, {-1.0, 0.8, -1.0}, {0.8, -1.0, -1.0}, {-1.0, -0.5, -0.5}, {-0.05, 0.3, 0.3},
    };
    for (const auto &c : cases) {
        double s = c.stored;
        Update_Gelenkanschl_Utilisation(&s, c.next);
        EXPECT_EQ(s, c.expected) << c.stored << " with " << c.next;
    }
}

// ---- the summary ----

struct GelSummary : ::testing::Test {
    Record a;
    GelenkanschlRecord &r = a.r;

    // Combinations with the side values given as (left u_side, right u_side).
    void Results(std::initializer_list<std::pair<double, double>> values)
    {
        Alloc_Gelenklasten(&r.loads, (int)values.size(), GELENKLASTEN_MODE_HINGE);
        Reset_Gelenkanschl_Results(&r);
        int i = 0;
        for (const auto &v : values) {
            r.results[i].u_side[1] = v.first;
            r.results[i].u_side[0] = v.second;
            ++i;
        }
    }
};

TEST_F(GelSummary, TheLargestDeterminedValueGoverns)
{
    const struct {
        std::initializer_list<std::pair<double, double>> values;
        double max;
        int lc;
    } cases[] = {
        {{{-1.0, 0.0}, {0.5, 0.0}}, 0.5, 2},
        {{{0.9, 0.0}, {-1.0, 0.0}, {0.5, 0.0}}, 0.9, 1}, // a later failure does not hide 0.9
        {{{0.4, 0.7}, {0.7, 0.0}}, 0.7, 1},              // on a tie the earlier one stays
        {{{0.2, 0.3}, {0.1, 0.6}}, 0.6, 2},
        {{{-1.0, 0.0}, {-1.0, 0.0}}, -1.0, 2},
    };
    for (const auto &c : cases) {
        Results(c.values);
        Calc_Gelenkanschl_Summary(&r);
        EXPECT_EQ(r.max_util, c.max);
        EXPECT_EQ(r.governing_lc, c.lc);
    }
}

TEST_F(GelSummary, SectionAndTwoSidedValuesCount)
{
    Results({{0.3, 0.2}, {0.3, 0.2}});
    r.results[0].u_section[0] = 0.95;
    r.results[1].u_ht_extra = 1.2;
    r.results[1].u_section[1] = -0.0005; // counts as 0
    Calc_Gelenkanschl_Summary(&r);
    EXPECT_EQ(r.max_util, 1.2);
    EXPECT_EQ(r.governing_lc, 2);
    EXPECT_EQ(r.model.side[0].side_max_util, 1.2);
    EXPECT_EQ(r.model.side[1].side_max_util, 1.2);

    r.results[0].u_section[1] = -1.0; // the first failure mark of a side wins over its larger values
    r.results[0].u_side[1] = 2.0;
    Calc_Gelenkanschl_Summary(&r);
    EXPECT_EQ(r.model.side[1].side_max_util, 1.2);
    EXPECT_EQ(r.max_util, 1.2);
}

TEST_F(GelSummary, AFlaggedCombinationStopsTheScan)
{
    Results({{0.3, 0.2}, {0.9, 0.2}, {1.5, 0.0}});
    r.results[1].result_flags = GELENKANSCHL_RESULT_WELD_OVER_PLATE;
    Calc_Gelenkanschl_Summary(&r);
    EXPECT_EQ(r.max_util, 0.0);
    EXPECT_EQ(r.governing_lc, 2);
    EXPECT_EQ(r.input_error, 1);
}

// A combination without forces is passed over, whatever its results hold; a
// loaded one in which a check was made governs with U = 0 when nothing gave
// more (forces below the checks' zero limits pass), but never hides a failure
// and never stands for a combination in which nothing was checked.
TEST_F(GelSummary, UnloadedRowsAreSkippedAndACheckedZeroGoverns)
{
    const int checked = GELENKANSCHL_RESULT_CHECKED, unloaded = GELENKANSCHL_RESULT_UNLOADED;
    struct Row {
        double u;    // the right side's value
        double v_kn; // V_z at the hinge
        int flags;
    };
    const struct {
        const char *what;
        std::vector<Row> rows;
        double max;
        int lc;
        std::vector<bool> failed;
    } cases[] = {
        {"a stale value of an unloaded row", {{0.9, 0, unloaded}, {0.5, 100, checked}}, 0.5, 2, {false, false}},
        {"tiny loads: the first checked one", {{0, 0.002, checked}, {0, 0.001, checked}}, 0.0, 1, {false, false}},
        {"after an unloaded row", {{0, 0, unloaded}, {0, 0.002, checked}}, 0.0, 2, {false, false}},
        {"nothing checked", {{0, 0.002, 0}}, 0.0, -1, {false}},
        {"a failure stands", {{-1.0, 50, checked}, {0, 0.002, checked}}, -1.0, 1, {true, false}},
        {"not a number", {{NAN, 50, checked}, {0.3, 50, checked}}, 0.3, 2, {true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Alloc_Gelenklasten(&r.loads, (int)c.rows.size(), GELENKLASTEN_MODE_HINGE);
        Reset_Gelenkanschl_Results(&r);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            r.loads.rows_b[i].V1z = c.rows[i].v_kn * 1000.0;
            r.results[i].u_side[0] = c.rows[i].u;
            r.results[i].result_flags = c.rows[i].flags;
        }
        Calc_Gelenkanschl_Summary(&r);
        EXPECT_EQ(r.max_util, c.max);
        EXPECT_EQ(r.governing_lc, c.lc);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ((r.results[i].result_flags & GELENKANSCHL_RESULT_FAILED) != 0, c.failed[i]) << i;
    }
}

TEST_F(GelSummary, TheFirstFailedCtValueStays)
{
    Results({{0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}});
    r.results[0].u_ct[0] = 0.4;
    r.results[1].u_ct[1] = -1.0;
    r.results[2].u_ct[0] = 0.9;
    Calc_Gelenkanschl_Summary(&r);
    EXPECT_EQ(r.max_ct_util, -1.0);
}

} // namespace

} } // namespace gelcalc_test
