// Capacity search of the typed connection, on utilisation curves of known
// shape, and the typed calculation on the hinged calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "stahl_ec3/typverb/typcalc.h"
#include <string>
#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "stahl_ec3/typverb/typconv.h"
#include "tests/stahl_ec3/typverb/typtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typcalc_test { namespace {

namespace {

// A curve U(F) and the trials it was asked for.
struct Curve {
    double (*u)(double force);
    double fail_above; // forces above it fail the calculation; 0 none
    std::vector<double> forces;
};

int trial(double force, void *user, double *util)
{
    Curve &c = *(Curve *)user;
    c.forces.push_back(force);
    if (c.fail_above > 0.0 && force > c.fail_above)
        return 1;
    *util = c.u(force);
    return 0;
}

// The search as the stepping rule states it, every trial in turn: 10 kN steps
// and, after an overshoot, 1 kN, 0.1 kN and 0.01 kN from the last force below
// 0.9999; the end at a trial within 0.9999 to 1 (its force is the result)
// below 1000 kN, where that band spans less than 0.1 kN (from 1000 kN on a
// trial at 1 or below is accepted), at an overshoot of a 10 N step, at a
// failure, at -0.1 or less, or at 10 000 kN.
TypverbSearch stepping_rule(Curve &c)
{
    TypverbSearch s{0.0, 0, TYPVERB_SEARCH_CALC_ERROR};
    const double steps[] = {10000.0, 1000.0, 100.0, 10.0};
    for (double step : steps) {
        for (;;) {
            const double t = s.force + step;
            if (t > 1.0e7) {
                s.outcome = TYPVERB_SEARCH_FORCE_LIMIT;
                return s;
            }
            double u = 0.0;
            ++s.trials;
            if (trial(t, &c, &u) != 0 || !std::isfinite(u)) {
                s.outcome = TYPVERB_SEARCH_CALC_ERROR;
                return s;
            }
            if (u <= -0.1) {
                s.outcome = TYPVERB_SEARCH_NO_RESULT;
                return s;
            }
            if (u >= 0.9999 && u <= 1.0 && t < 1.0e6) {
                s.force = t;
                s.outcome = TYPVERB_SEARCH_IN_BAND;
                return s;
            }
            if (u > 1.0)
                break;
            s.force = t;
        }
    }
    s.outcome = TYPVERB_SEARCH_STEP_LIMIT;
    return s;
}

TEST(CapacitySearch, FindsTheForceOfTheSteppingRuleWithFewTrials)
{
    // For each curve: the outcome and force of the stepping rule, the force
    // of its last trial (the caller keeps that trial's working state), and
    // the trials the search may make at most.
    struct Case {
        const char *what;
        Curve curve;
        int max_trials;
    } cases[] = {
        {"proportional, 1 at 234.567 kN", {[](double f) { return f / 234567.0; }, 0.0, {}}, 6},
        {"proportional, 1 at 3.21 kN (below the first step)", {[](double f) { return f / 3210.0; }, 0.0, {}}, 6},
        // closes in on 1 beyond the band (about 1 kN wide there) in 0.1 kN
        // and 0.01 kN steps
        {"proportional, 1 at 9 876.54 kN", {[](double f) { return f / 9876540.0; }, 0.0, {}}, 28},
        {"with an offset", {[](double f) { return 0.35 + f / 412345.0; }, 0.0, {}}, 8},
        {"quadratic", {[](double f) { return f * f / (155555.0 * 155555.0); }, 0.0, {}}, 9},
        {"square root", {[](double f) { return std::sqrt(f / 876543.0); }, 0.0, {}}, 16},
        {"a kink: a second check governs from 120 kN",
         {[](double f) { return std::max(f / 400000.0, 0.3 + (f - 120000.0) / 50000.0); }, 0.0, {}}, 16},
        {"in steps of 0.05", {[](double f) { return std::floor(f / 20000.0) * 0.05; }, 0.0, {}}, 20},
        {"lands in the band on a 10 kN step", {[](double f) { return f / 200000.0; }, 0.0, {}}, 10},
        {"lands in the band at once", {[](double) { return 0.99995; }, 0.0, {}}, 1},
        {"a little above 1 is an overshoot", {[](double) { return 1.00005; }, 0.0, {}}, 7},
        {"nothing below 0.9999 down to 10 N", {[](double) { return 5.0; }, 0.0, {}}, 5},
        {"nothing could be checked", {[](double) { return -1.0; }, 0.0, {}}, 1},
        {"not a number above 25 kN",
         {[](double f) { return f > 25000.0 ? NAN : f / 234567.0; }, 0.0, {}}, 6},
        {"the calculation fails above 25 kN", {[](double f) { return f / 234567.0; }, 25000.0, {}}, 6},
        {"cubic, and the calculation fails above 600 kN, beyond the capacity",
         {[](double f) { return std::pow(f / 234567.0, 3.0); }, 600000.0, {}}, 60},
        {"the utilisation never reaches 1", {[](double) { return 0.0; }, 0.0, {}}, 6},
        {"slowly, not up to 10 000 kN", {[](double f) { return f / 2.0e7; }, 0.0, {}}, 6},
        {"falls behind a peak after the first trial",
         {[](double f) { return f < 15000.0 ? f / 20000.0 : f / 600000.0; }, 0.0, {}}, 70},
        {"falls behind a peak at 95 kN",
         {[](double f) { return f < 95000.0 ? f / 100000.0 : f / 600000.0; }, 0.0, {}}, 120},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        Curve rule = c.curve;
        const TypverbSearch want = stepping_rule(rule);
        const TypverbSearch s = Search_Typverb_Capacity(trial, &c.curve);
        EXPECT_EQ(s.outcome, want.outcome);
        EXPECT_EQ(s.force, want.force);
        EXPECT_EQ(s.last, c.curve.forces.back());
        ASSERT_FALSE(c.curve.forces.empty());
        EXPECT_EQ(c.curve.forces.back(), rule.forces.back());
        EXPECT_EQ(s.trials, (int)c.curve.forces.size());
        EXPECT_LE(s.trials, c.max_trials);
        for (double f : c.curve.forces)
            EXPECT_LE(f, TYPVERB_SEARCH_MAX_FORCE);
    }
    EXPECT_EQ(Search_Typverb_Capacity(nullptr, nullptr).outcome, TYPVERB_SEARCH_CALC_ERROR);
    // A fall that no trial shows (a peak at 95 kN and a spike at 300 kN,
    // between the forces the prediction tries) the search cannot know: it
    // ends at a force that the curve uses within the band, as a search on a
    // rising curve does.
    Curve spike{[](double f) {
                    return f < 95000.0 ? f / 100000.0 : f < 300000.0 ? f / 600000.0 : f < 305000.0 ? 1.5 : f / 500000.0;
                },
                0.0, {}};
    const TypverbSearch s = Search_Typverb_Capacity(trial, &spike);
    if (s.outcome == TYPVERB_SEARCH_IN_BAND) {
        EXPECT_GE(spike.u(s.force), 0.9999);
        EXPECT_LE(spike.u(s.force), 1.0);
    } else {
        EXPECT_EQ(s.outcome, TYPVERB_SEARCH_STEP_LIMIT);
        EXPECT_LT(spike.u(s.force), 0.9999);
        EXPECT_GT(spike.u(s.force + 10.0), 1.0);
    }
    EXPECT_LE(s.trials, 200);
}

TEST(CapacitySearch, HandWorkedEnds)
{
    // U = F / 234.567 kN: 10 kN steps to 230 kN, 1 kN to 234 kN, 0.1 kN to
    // 234.5 kN, 0.01 kN to 234.54 kN; 234.55 kN gives 0.99993, in the band:
    // it is the capacity.
    Curve c{[](double f) { return f / 234567.0; }, 0.0, {}};
    TypverbSearch s = Search_Typverb_Capacity(trial, &c);
    EXPECT_EQ(s.outcome, TYPVERB_SEARCH_IN_BAND);
    EXPECT_EQ(s.force, 234550.0);
    EXPECT_EQ(s.last, 234550.0);
    EXPECT_EQ(c.forces.back(), 234550.0);
    // 1 at 20.448 kN: 20.44 kN gives 0.99961, below the band, 20.45 kN
    // 1.0001, above 1: an overshoot of the last step, however little it is
    // above 1. The capacity is the force below it.
    Curve close{[](double f) { return f / 20448.0; }, 0.0, {}};
    s = Search_Typverb_Capacity(trial, &close);
    EXPECT_EQ(s.outcome, TYPVERB_SEARCH_STEP_LIMIT);
    EXPECT_EQ(s.force, 20440.0);
    EXPECT_EQ(s.last, 20450.0);
    EXPECT_EQ(close.forces.back(), 20450.0);
    // 1 at 2 345.678 kN, where the band spans 0.23 kN: 2 345.5 kN lands in
    // it (0.99992) but does not end the search; 2 345.6 kN (0.99997) is
    // accepted, 2 345.7 kN overshoots, and so does 2 345.68 kN after
    // 2 345.61 ... 2 345.67 kN: the capacity is 2 345.67 kN, 10 N below the
    // force where 1 is crossed, not 0.18 kN.
    Curve large{[](double f) { return f / 2345678.0; }, 0.0, {}};
    s = Search_Typverb_Capacity(trial, &large);
    EXPECT_EQ(s.outcome, TYPVERB_SEARCH_STEP_LIMIT);
    EXPECT_EQ(s.force, 2345670.0);
    EXPECT_EQ(s.last, 2345680.0);
    EXPECT_EQ(large.forces.back(), 2345680.0);
    // Nothing reaches 1 up to 10 000 kN: the last trial is at 10 000 kN.
    Curve never{[](double) { return 0.0; }, 0.0, {}};
    s = Search_Typverb_Capacity(trial, &never);
    EXPECT_EQ(s.outcome, TYPVERB_SEARCH_FORCE_LIMIT);
    EXPECT_EQ(s.force, 1.0e7);
    EXPECT_EQ(never.forces.back(), 1.0e7);
}

} // namespace



namespace {

class TypedCalc : public typtest::TypedFixture {
protected:
    TypedCalc() { Host_Set_Refresh_Mode(1); }
    // The load combinations, shear forces V1z in kN, at the hinge (mode 1).
    void Loads(std::initializer_list<double> kn)
    {
        std::vector<std::pair<double, double>> nv;
        for (double v : kn)
            nv.emplace_back(0.0, v);
        Hinge_Loads(nv, true);
    }
    std::string Print() { return Calc_Text(); }
};

TEST_F(TypedCalc, PrefaceOfAMirroredEntryWithItsNumber)
{
    Sample_Catalog();
    Use(17, 100.0);
    rec.mirrored = 1;
    const std::string text = Print();
    size_t at = text.find("Typisierter IS-Anschluss");
    ASSERT_NE(at, std::string::npos) << text;
    at = text.find("Hierzu sind die laufende Nr. sowie die zugehörigen Parameter protokolliert.", at);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("Der Anschluss ist gegenüber der Literaturvorlage gespiegelt.", at), std::string::npos);
    EXPECT_NE(text.find("Die Schrauben sind nicht vorgespannt."), std::string::npos);
}

TEST_F(TypedCalc, SectionForcesAsListOrTable)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Loads({10, 20, 30, 40});
    std::string text = Print();
    // The short list names the shear force V_Ed, the table below V_j,Ed.
    EXPECT_NE(text.find("Lk 4: ╬t"), std::string::npos) << text;
    EXPECT_NE(text.find(" ╬tV╬\\Ed╬r = 40.00 kN\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("V╬\\j,Ed╬r"), std::string::npos) << text;
    EXPECT_EQ(text.find("typverb_is.ocm"), std::string::npos);

    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Loads({10, 20, 30, 40, 0});
    text = Print();
    EXPECT_NE(text.find("typverb_is.ocm"), std::string::npos) << text;
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n Lk      V╬\\j,Ed╬r   Bezeichnung\n --       kN   \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 4       40.00   Kombination 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 5        ---    Kombination 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("V╬\\j,Ed╬r: Schnittgrößen im Gelenk"), std::string::npos);
}

TEST_F(TypedCalc, MissingProfileLeavesThePrefaceAndTheReason)
{
    Catalog(" 1\n 1 IPE999 1 M20 4.6 4 0.0 200.0 IS 0 0\n");
    Use(1, 100.0);
    Loads({10});
    const std::string text = Print();
    EXPECT_NE(text.find("Typisierter IS-Anschluss"), std::string::npos);
    EXPECT_NE(text.find("Profil nicht verfügbar: IPE999"), std::string::npos) << text;
    EXPECT_EQ(rec.error, TYPVERB_CALC_NO_PROFILE);
    EXPECT_EQ(rec.governing_index, -1);
    EXPECT_EQ(rec.result_count, 1);
    EXPECT_STREQ(Get_Typverb_Calc_Error(), "Profil nicht verfügbar: IPE999");
}

// A transverse force is not verified under the ECCS rules: the combination
// that carries it and the final result say so, and the final result reads
// "Nachweis nicht vollständig erbracht", naming the ignored forces. The utilisations are those of
// the same loads without V_y.
TEST_F(TypedCalc, TransverseForceIsNamedInItsCombinationAndTheFinalResult)
{
    Sample_Catalog();
    const std::string combination_note = "ECCS: Nur einachsige Beanspruchung. " + std::string(Get_OLI_Violet()) +
                                         "Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert !";
    const std::string final_note = "Lk 1: Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert (ECCS): der "
                                   "Anschluss ist nur für V╬\\z╬r und N nachgewiesen !";
    for (int design_values : {1, 0}) {
        SCOPED_TRACE(design_values);
        Use(TYPVERB_DEFAULT_ENTRY, 100.0);
        Loads({40, 80, 120});
        rec.props.results_mode = OLI_RESULTS_STANDARD; // the combinations printed one by one
        rec.props.design_values = design_values;
        (void)Print();
        const double without = rec.governing;

        Use(TYPVERB_DEFAULT_ENTRY, 100.0);
        Loads({40, 80, 120});
        rec.props.results_mode = OLI_RESULTS_STANDARD;
        rec.props.design_values = design_values;
        rec.loads.rows_b[0].V1y = 100000.0; // 100 kN
        const std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_EQ(rec.governing, without);
        const size_t lk1 = text.find("Lk 1: ╬{"), lk2 = text.find("Lk 2: ╬{"), end = text.find("Endergebnis");
        ASSERT_NE(lk1, std::string::npos) << text;
        ASSERT_NE(lk2, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        const size_t note = text.find(combination_note);
        EXPECT_TRUE(note > lk1 && note < lk2) << text;
        EXPECT_EQ(text.find(combination_note, lk2), std::string::npos) << "only the combination with V_y";
        const std::string result = text.substr(end);
        EXPECT_NE(result.find(final_note), std::string::npos) << result;
        EXPECT_NE(result.find(std::string(Get_OLI_Violet()) + "Nachweis nicht vollständig erbracht" +
                              Get_OLI_Color_Reset() + "╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)"),
                  std::string::npos)
            << result;
        EXPECT_EQ(result.find(Get_OLI_Proof_Done()), std::string::npos) << result;
    }
}

// The leg of an IG cleat on the secondary beam reaches far beyond
// t_F / 0.15, where the plate's bending resistance no longer governs its
// buckling; that check is not made, and every IG entry's final result and
// capacity say so. Entry 242 (L200x100x12, e_x = 50 mm): z_F = 200 - 50 =
// 150 mm > 12 / 0.15 = 80 mm.
TEST_F(TypedCalc, EveryLargeGapCleatSaysItsBucklingIsNotVerified)
{
    Sample_Catalog();
    const std::string note = std::string(Get_OLI_Violet()) +
                             "Das Beulen des Winkelschenkels (z╬\\F╬r > t╬\\F╬r/0.15) ist nicht nachgewiesen !";
    int entries = 0;
    for (int n = 1; n <= Get_Typverb_Catalog_Count(); ++n) {
        Use(n, 100.0);
        if (rec.type != TYPVERB_IG)
            continue;
        SCOPED_TRACE(n);
        ++entries;
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        Loads({5});
        std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        if (n == 242) {
            EXPECT_NE(text.find("z╬\\F╬r = 150.0 mm > t╬\\F╬r/0.15 = 80.0 mm:"), std::string::npos) << text;
        }
        size_t end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        std::string result = text.substr(end);
        EXPECT_NE(result.find("Lk 1: Das Beulen des Winkelschenkels"), std::string::npos) << result;
        EXPECT_NE(result.find("Nachweis nicht vollständig erbracht"), std::string::npos) << result;
        EXPECT_EQ(result.find("Nachweis erbracht"), std::string::npos) << result;

        // The capacity says it beside V_j,Rd.
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
        text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        result = text.substr(end);
        const size_t capacity = result.find("V╬\\j,Rd╬r");
        ASSERT_NE(capacity, std::string::npos) << result;
        EXPECT_NE(result.find(note, capacity), std::string::npos) << result;
    }
    EXPECT_GT(entries, 0);
}

// The utilisation the hinged calculation gives the converted connection for
// one shear force (N) at the hinge.
double utilisation_at(TypverbRecord &rec, double force)
{
    GelenkanschlRecord h{};
    if (Convert_Typverb_To_Gelenkanschl(&rec, &h) != TYPVERB_CONVERT_OK)
        return -1.0;
    Alloc_Gelenklasten(&h.loads, 1, GELENKLASTEN_MODE_HINGE);
    h.loads.rows_b[0].V1z = force;
    Utilisation_Band_Suspension unbanded; // as computed, not with 1.0005 counted as 1
    Calc_Gelenkanschl(&h, nullptr);
    if (rec.type != TYPVERB_IK) { // the web as thick as required, as the typed calculation makes it
        double t = h.results ? h.results[0].t_req[0] : 0.0;
        if (t > h.model.ht_profile.t_w) {
            h.model.ht_profile.t_w = t;
            Calc_Gelenkanschl(&h, nullptr);
        }
    }
    double u = h.input_error ? -1.0 : h.max_util;
    Free_Gelenkanschl(&h);
    return u;
}

// The preface names the rows of the entry, one in the singular.
TEST_F(TypedCalc, PrefaceNamesOneRowInTheSingular)
{
    Sample_Catalog();
    const struct {
        int entry, bolt_class;
        const char *rows;
    } cases[] = {
        {75, 6, "IPE160,  Anschlusstyp 2,  Schraubengröße M16,  1 Schraubenreihe\n"},  // IW, two columns
        {155, 6, "HE300A,  Anschlusstyp 1,  Schraubengröße M16,  2 Schraubenreihen\n"}, // IW
        {123, 0, "HE300A,  Schraubengröße M24,  2 Schraubenreihen\n"},                  // IS
        {359, 0, "HE160B,  Schraubengröße M24,  1 Schraubenreihe\n"},                   // IS
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        Use(c.entry, 100.0, c.bolt_class);
        Loads({10});
        const std::string text = Print();
        EXPECT_NE(text.find(std::to_string(c.entry) + ": ╬tTrägerprofil " + c.rows), std::string::npos) << text;
    }
}

// A grade whose name holds a blank reads as the grade table spells it in
// the head line and in the sketch's legend alike ("S460 N/NL", never
// "S460N/NL"), for each kind of entry.
TEST_F(TypedCalc, TheSteelGradeIsSpelledAsTheGradeTableSpellsIt)
{
    Sample_Catalog();
    for (int entry : {227, 17, 302}) { // IW, IS, IK
        SCOPED_TRACE(entry);
        Use(entry, 100.0);
        rec.steel_grade = 7; // S460 N/NL
        Loads({10});
        const std::string text = Print();
        EXPECT_NE(text.find(",  Stahlgüte S460 N/NL"), std::string::npos) << text.substr(0, 2000);
        if (entry != 227) { // the angle cleats' list draws no sketch here
            EXPECT_NE(text.find("\xAEStahlgüte S460 N/NL\xAF"), std::string::npos) << "the sketch's legend";
        }
        EXPECT_EQ(text.find("S460N/NL"), std::string::npos);
    }
}

// The detailed report echoes the bolt layout: one row has edge distances
// only, no pitch p_z, in the preface as in the hinged connection's echo;
// two rows keep their pitch.
TEST_F(TypedCalc, DetailedReportGivesOneRowNoPitch)
{
    Sample_Catalog();
    const struct {
        int entry, bolt_class;
        const char *layout; // the preface's line of the layout
        bool pitch;
    } cases[] = {
        {75, 6, // IW 2, IPE160, 1 row of M16 10.9
         " ╬te╬\\z,HT╬r = 50 mm,  e╬\\x,HT╬r = 25 mm,  e╬\\z,NT╬r = 50 mm,  e╬\\x,NT╬r = 40 mm,  p╬\\x,NT╬r = 60 mm\n",
         false},
        {359, 0, // IS, HE160B, 1 row of 2 M24 4.6
         "w = 100 mm,  e╬\\z╬r = 50 mm,  e╬\\x╬r = 50 mm\n", false},
        {155, 6, // IW 1, HE300A, 2 rows of M16 10.9
         " ╬te╬\\z,HT╬r = 50 mm,  p╬\\z,HT╬r = 100 mm,  e╬\\x,HT╬r = 40 mm,  e╬\\z,NT╬r = 50 mm,  p╬\\z,NT╬r = 100 mm,  "
         "e╬\\x,NT╬r = 40 mm\n",
         true},
        {123, 0, // IS, HE300A, 2 rows of 2 M24 4.6
         "w = 100 mm,  e╬\\z╬r = 50 mm,  p╬\\z╬r = 80 mm,  e╬\\x╬r = 50 mm\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        Use(c.entry, 100.0, c.bolt_class);
        Loads({10});
        rec.props.results_mode = OLI_RESULTS_DETAILED;
        const std::string text = Print();
        EXPECT_NE(text.find(c.layout), std::string::npos) << text.substr(0, 3000);
        // The hinged connection's echo of the main beam's bolts.
        const size_t echo = text.find("Schrauben am Hauptträger (HT): n╬\\z╬r = ");
        const size_t plain = text.find("Schrauben: n╬\\z╬r = ");
        const size_t at = echo != std::string::npos ? echo : plain;
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find(c.pitch ? "n╬\\z╬r = 2, " : "n╬\\z╬r = 1, "), std::string::npos) << line;
        EXPECT_EQ(line.find("p╬\\z,1-2╬r") != std::string::npos, c.pitch) << line;
        // No pitch of rows anywhere in a one-row report.
        if (!c.pitch) {
            EXPECT_EQ(text.find("p╬\\z"), std::string::npos) << text.substr(text.find("p╬\\z"), 200);
            EXPECT_EQ(text.find("Schraubenreihen"), std::string::npos);
        }
    }
}

// A typed end plate's gauge is its input w: the hinged data check names it
// so, and its least value with its unit (a gauge below the page's range,
// which the typed calculation refuses before, as the converted connection
// meets it). HE500B with M16: t_w + washer diameter = 14.5 + 30 = 44.5 mm.
TEST_F(TypedCalc, DataCheckNamesTheEndPlatesGaugeW)
{
    Sample_Catalog();
    Use(72, 0.0, 6);
    GelenkanschlRecord h{};
    EXPECT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_DATA_ERROR);
    testutil::Capture c;
    EXPECT_EQ(Check_Gelenkanschl_Data(h.design_code, &h.model, c.f, 1, 0), CHECK_FAILED);
    const std::string text = c.text();
    Free_Gelenkanschl(&h);
    EXPECT_NE(text.find("Fehler Schraubenabstand am Hauptträger: w = 0.0 mm ¾ 44.5 mm"), std::string::npos) << text;
    EXPECT_EQ(text.find("p╬\\x,HT"), std::string::npos) << text;
}

TEST_F(TypedCalc, CapacityOfTheDefaultEntryIsItsResistance)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0); // HE300A, 2 x 2 M24 4.6, end plate 10 mm
    Calc_Typverb(&rec, nullptr);
    ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
    // The beam's web in shear along the end plate governs (EN 1993-1-1,
    // 6.2.6 with the German annex's gamma_M0 = 1.0): A_v = h_p t_w =
    // 180 x 8.5 mm, V_Rd = A_v f_y / sqrt(3) = 207.59 kN; the bolts (4 M24
    // 4.6) and the 10 mm plate carry more.
    EXPECT_NEAR(rec.capacity, 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001, 0.05);
    // At the capacity the connection is just fully used (the search's band
    // and its last 10 N step).
    const double u = utilisation_at(rec, rec.capacity * 1000.0);
    EXPECT_NEAR(u, 1.0, 0.0001 + 10.0 / (rec.capacity * 1000.0)) << rec.capacity;
    EXPECT_EQ(rec.governing_index, -1); // a capacity run leaves the result rows cleared
    EXPECT_GT(rec.web_t, 0.0);
}

// The capacity as the final result prints it ("V_j,Rd = 207.5 kN"), -1
// when it prints none.
double printed_capacity(const std::string &text)
{
    static const std::regex capacity("V╬\\\\j,Rd╬r ╬t= ([0-9]+\\.[0-9]+) kN");
    std::smatch m;
    return std::regex_search(text, m, capacity) ? std::stod(m[1]) : -1.0;
}

// A printed capacity is rounded down at its digits, so that the printed
// value, run back as a load, is carried; the search's own value stays the
// record's. Hand values: IS-123 A_v f_y / sqrt(3) = 180 x 8.5 x 235 /
// sqrt(3) = 207.59 kN prints 207.5 (207.6 would use it 1.0001); in S355 the
// web carries 313.59 kN and the bolts govern, 0.8 n F_v,Rd = 0.8 x 4 x 0.6 x
// 400 x (pi 24^2 / 4) / 1.25 = 277.95 kN, printed 277.9. One entry of each
// type in both grades, with entries whose capacity read above itself.
TEST_F(TypedCalc, PrintedCapacityCarriesAsALoad)
{
    Sample_Catalog();
    const struct {
        int entry, steel;
        double chosen;
        const char *hand; // the printed capacity from a hand calculation, or none
    } cases[] = {
        {123, 0, 100.0, "207.5"}, {123, 2, 100.0, "277.9"}, {29, 0, 100.0, nullptr},  {29, 2, 100.0, nullptr},
        {155, 0, 100.0, nullptr}, {155, 2, 100.0, nullptr}, {181, 0, 100.0, nullptr}, {181, 2, 100.0, nullptr},
        {242, 0, 100.0, nullptr}, {242, 2, 100.0, nullptr}, {302, 0, 100.0, nullptr}, {302, 2, 100.0, nullptr},
    };
    for (const auto &c : cases) {
        Use(c.entry, c.chosen, 0, c.steel);
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        const std::string text = Print();
        SCOPED_TRACE(testing::Message() << c.entry << " " << rec.entry.type_code << " steel " << c.steel);
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        const double found = rec.capacity, printed = printed_capacity(text);
        ASSERT_GT(printed, 0.0) << text;
        EXPECT_LE(printed, found);
        EXPECT_GT(printed, found - 0.1);
        if (c.hand) {
            char hand[32];
            std::snprintf(hand, sizeof hand, "%.1f", printed);
            EXPECT_STREQ(hand, c.hand);
        }
        Loads({printed});
        const std::string run = Print();
        EXPECT_LT(rec.governing, UTILISATION_LIMIT) << printed;
        EXPECT_EQ(run.find("Tragfähigkeit nicht gewährleistet"), std::string::npos) << printed;
    }
}

// The capacity list's body states its governing resistance as the final
// result does: IS-123's web beside the end plate, 180 x 8.5 x 235 / sqrt(3)
// = 207.59 kN, reads 207.5 in its total line, in the bold minimum and in
// "V_j,Rd" (207.6 in the body would promise more than the result).
TEST_F(TypedCalc, CapacityListBodyAgreesWithItsFinalResult)
{
    Sample_Catalog();
    Use(123, 100.0);
    const std::string text = Print();
    ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
    static const std::regex governing("min V╬\\\\Rd,[^╬]+╬r╬B = V╬\\\\Rd,([0-9]+)╬r╬B = ([0-9]+\\.[0-9]) kN");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, governing)) << text;
    const std::string k = m[1], minimum = m[2];
    EXPECT_EQ(minimum, "207.5");
    const std::regex total("Querkrafttragfähigkeit gesamt:  V╬\\\\Rd," + k + "╬r[^\\n]* = ([0-9]+\\.[0-9]) kN");
    ASSERT_TRUE(std::regex_search(text, m, total)) << text;
    EXPECT_EQ(m[1].str(), "207.5");
    EXPECT_DOUBLE_EQ(printed_capacity(text), 207.5);
}

// The utilisations a print list states ("= 0.987  <  1  ok"), in order.
// The relations "U  <sign>  1" of a list whose sign contradicts the printed
// number ("1.000  <  1"), each as it stands.
std::vector<std::string> contradicting_relations(const std::string &text)
{
    static const std::regex relation("= ([0-9]+\\.[0-9]+)  (<|>|¾)  1  ");
    std::vector<std::string> wrong;
    for (std::sregex_iterator i(text.begin(), text.end(), relation), end; i != end; ++i) {
        const double v = std::stod((*i)[1]);
        const std::string sign = (*i)[2];
        if (sign != (v < 1.0 ? "<" : v > 1.0 ? ">" : "¾"))
            wrong.push_back((*i)[0]);
    }
    return wrong;
}

std::vector<double> printed_utilisations(const std::string &text)
{
    static const std::regex verdict("= ([0-9]+\\.[0-9]{3,6})  [^ ]+  1  ");
    std::vector<double> u;
    for (std::sregex_iterator i(text.begin(), text.end(), verdict), end; i != end; ++i)
        u.push_back(std::stod((*i)[1]));
    return u;
}

// A capacity search ends where the connection is just fully used, judged
// on the utilisation as computed: a value a little above 1, which the
// printed verdict counts as 1, is beyond the capacity. The capacity report
// verifies the connection at the capacity it prints (rounded down to
// 0.1 kN): "Lk 1" is that force and its checks print their utilisations,
// none above 1, the governing one just below it.
// Hand values (S235, gamma_M0 = 1.0):
// - IS IPEA270 with 2 x 2 M16 10.9, end plate 200 mm long: the beam's web
//   beside the weld in shear governs, 200 x 5.5 x 235 / sqrt(3) = 149.245 kN,
//   verified at 149.2 kN: 149.2/149.24 = 0.9997.
// - IK IPE120, notch e = 20 mm deep and a = 80 mm long with a hole of
//   r = 8.5 mm: the T-section through the hole (h = 120 - 20 - 8.5 = 91.5 mm,
//   flange 64 x 6.3, web 4.4 thick, without the root radii) at its top fibre,
//   M_Rd = f_y I / z_top, with the lever arm a + s = 80 + 10 mm from the main
//   beam's web face: 24.99 kN (24.9 kN uses it 0.996, 25.1 kN 1.004).
// - IS of the default entry (HE300A, 2 x 2 M24 4.6): A_v f_y / sqrt(3) =
//   180 x 8.5 x 235 / sqrt(3) = 207.586 kN, verified at 207.5 kN:
//   207.5/207.58 = 0.9996.
double notch_capacity_kn(double a)
{
    const double h = 120.0 - 20.0 - 8.5, b = 64.0, t_f = 6.3, t_w = 4.4;
    const double a_f = b * t_f, a_w = (h - t_f) * t_w;
    const double z_c = (a_f * t_f / 2.0 + a_w * (t_f + (h - t_f) / 2.0)) / (a_f + a_w);
    const double i = b * t_f * t_f * t_f / 12.0 + a_f * std::pow(z_c - t_f / 2.0, 2.0) +
                     t_w * std::pow(h - t_f, 3.0) / 12.0 + a_w * std::pow(t_f + (h - t_f) / 2.0 - z_c, 2.0);
    return 235.0 * i / (h - z_c) / (a + 10.0) * 0.001;
}

TEST_F(TypedCalc, CapacityIsVerifiedAtItsOwnForce)
{
    EXPECT_NEAR(notch_capacity_kn(80.0), 24.99, 0.005);
    EXPECT_NEAR(24.9 / notch_capacity_kn(80.0), 0.996, 0.0005);
    EXPECT_NEAR(25.1 / notch_capacity_kn(80.0), 1.004, 0.0005);
    const struct Case {
        const char *what;
        const char *catalogue; // empty: the sample's default entry
        double chosen;
        int bolt_class;
        double capacity, tolerance; // kN
        const char *governing;      // the governing check's line
        const char *verdict;
    } cases[] = {
        {"IS IPEA270 M16 10.9", " 1\n 1 IPEA270  1 M16 10.9  4    0.0  200.0 IS 0 0\n", 100.0, 6,
         200.0 * 5.5 * 235.0 / std::sqrt(3.0) * 0.001, 0.05, "V╬\\Ed╬r / min V╬\\Rd╬r = 149.2/149.24 = 0.9997",
         "Nachweis erbracht"},
        // At its capacity the tee's stem is beyond class 3, but the notch lies
        // within its limits (cut 28.5 x 88.5 mm, h = 120 mm): a plain pass.
        {"IK IPE120 a = 80 mm", " 1\n 1 IPE120   1 -   -     0   20.0  100.0 IK 0 0\n", 80.0, 0,
         notch_capacity_kn(80.0), 0.015, "U╬\\╠╬r = 0.996", "Nachweis erbracht"},
        {"IS HE300A M24 4.6 (default)", "", 100.0, 0, 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001, 0.05,
         "V╬\\Ed╬r / min V╬\\Rd╬r = 207.5/207.58 = 0.9996", "Nachweis erbracht"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.catalogue[0]) {
            Catalog(c.catalogue);
            Use(1, c.chosen, c.bolt_class);
        } else {
            Sample_Catalog();
            Use(TYPVERB_DEFAULT_ENTRY, c.chosen, c.bolt_class);
        }
        const std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_NEAR(rec.capacity, c.capacity, c.tolerance);
        // Lk 1 is the capacity as printed: the force found (the largest of
        // 10 N steps that the connection carries) rounded down to 0.1 kN.
        const std::string lk = "Lk 1: ╬tV╬\\1,Ed╬r = ";
        const size_t at = text.find(lk);
        ASSERT_NE(at, std::string::npos) << text;
        const double force = std::stod(text.substr(at + lk.size()));
        EXPECT_DOUBLE_EQ(force, printed_capacity(text));
        EXPECT_NEAR(force, c.capacity - 0.05, 0.05 + c.tolerance);
        EXPECT_LE(utilisation_at(rec, force * 1000.0), 1.0);
        EXPECT_GT(utilisation_at(rec, force * 1000.0 + 110.0), 0.9999);
        // Its checks print their utilisations: none above 1, the governing one
        // just below it (printed with the digits that show its relation).
        const std::vector<double> u = printed_utilisations(text);
        // Every printed relation to 1 is true of the numbers as printed.
        for (const std::string &r : contradicting_relations(text))
            ADD_FAILURE() << "\"" << r << "\"";
        ASSERT_FALSE(u.empty()) << text;
        EXPECT_LE(*std::max_element(u.begin(), u.end()), 1.0);
        EXPECT_NE(text.find(c.governing), std::string::npos) << text;
        EXPECT_NE(text.find(c.verdict), std::string::npos);
    }
}

// The notched beam as the rules for simple joints check it: within the
// notch's limits (one notch: the cut e + r_b at most h/2, a + r_b at most h
// while h/t_w <= 54.3 in S235) the elastic check of the gross tee decides, and
// the tee's stem prints its c/t as information only. Hand values of that c/t
// (its free edge, the cut, in compression; EN 1993-1-1 Table 5.2 with the
// class-3 epsilon raised by (f_y/sigma_com,Ed)^1/2, 5.5.2(9)): IK-302 at
// 40 kN 1.277 (tee 126.5 mm deep, sigma_com,Ed = 4.40 kNm x 91.5 mm /
// 190.9 cm^4 = 210.8 N/mm^2 at its tip, epsilon 1.056), IK-311 at 150 kN
// 1.133, IK-302 at 10 kN 0.638. Each run names the precondition of the
// limits, once in the check and among the final result's notes. IK 1015
// (IPE80) is cut 150 + 8.5 mm long, beyond h = 80 mm: its stability stays
// open. HE100B (1057) at a = 100 and HE160A (1036) at a = 150 lie within
// h when a is compared, outside when the cut a + 8.5 mm is.
TEST_F(TypedCalc, NotchedBeamWithinItsLimitsIsDecidedByTheGrossTee)
{
    testutil::TempDir gen("typgen");
    const std::string full = gen.File("EC3_TypVIS.dat");
    const std::string cmd = std::string(STAHL_BINARY_DIR) + "/typgen " STAHL_BINARY_DIR "/data " + full + " --full";
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    const std::string open_note =
        std::string(Get_OLI_Violet()) + "Die Stabilität des ausgeklinkten Trägers ist nicht nachgewiesen !";
    const std::string restraint = "Voraussetzung: Nebenträger gegen Biegedrillknicken gehalten";
    struct Case {
        bool full_size;
        int entry;
        double a, v;        // notch length (mm), shear force (kN); 0: the capacity
        const char *ct;     // the stem's c/t line from its value on, or none
        const char *limits; // the limits line from its cut on
        bool open;
    };
    const Case cases[] = {
        {false, 302, 100, 40,
         "U╬\\c/t╬r = 1.277  >  1 mit ¥ = 1.000 erhöht auf ¥╬/.╬r(f╬\\y╬r/(└╬\\M0╬r╬/.╬r╠╬\\com,Ed╬r))╬/1/2╬r = 1.056 "
         "(╠╬\\com,Ed╬r = 210.8 N/mm², EN 1993-1-1, 5.5.2(9)), örtliche Stabilität durch die Begrenzung der "
         "Ausklinkung abgedeckt\n",
         "(h/t╬\\w╬r = 32.0 < 54.3): e + r╬\\b╬r = 33.5 mm < 80.0 mm, a + r╬\\b╬r = 108.5 mm < 160.0 mm: "
         "eingehalten\n",
         false},
        {false, 311, 100, 150, "U╬\\c/t╬r = 1.133  >  1 mit", "e + r╬\\b╬r = 48.5 mm < 200.0 mm, a + r╬\\b╬r = 108.5 mm < 400.0 mm: eingehalten",
         false},
        {false, 302, 100, 10, "U╬\\c/t╬r = 0.638  <  1 mit", "a + r╬\\b╬r = 108.5 mm < 160.0 mm", false},
        {true, 1015, 150, 2, nullptr,
         "nur bis e = 40.0 mm, a = 80.0 mm (h/t╬\\w╬r = 21.1 < 54.3): e + r╬\\b╬r = 28.5 mm < 40.0 mm, "
         "a + r╬\\b╬r = 158.5 mm > 80.0 mm: nicht eingehalten",
         true},
        {true, 1057, 100, 0, nullptr, "nur bis e = 50.0 mm, a = 100.0 mm (h/t╬\\w╬r = 16.7 < 54.3): e + r╬\\b╬r = "
         "38.5 mm < 50.0 mm, a + r╬\\b╬r = 108.5 mm > 100.0 mm: nicht eingehalten", true},
        {true, 1036, 150, 0, nullptr, "a = 152.0 mm (h/t╬\\w╬r = 25.3 < 54.3): e + r╬\\b╬r = 38.5 mm < 76.0 mm, "
         "a + r╬\\b╬r = 158.5 mm > 152.0 mm: nicht eingehalten", true},
        {true, 1036, 140, 0, nullptr, "a + r╬\\b╬r = 148.5 mm < 152.0 mm: eingehalten", false},
        {false, 302, 100, 0, nullptr, "a + r╬\\b╬r = 108.5 mm < 160.0 mm", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " a = " << c.a << " V = " << c.v);
        if (c.full_size)
            ASSERT_EQ(Read_Typverb_Catalog_File(full.c_str()), 0) << Get_Typverb_Catalog_Error();
        else
            Sample_Catalog();
        Use(c.entry, c.a);
        if (c.v > 0.0)
            Loads({c.v});
        else
            Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
        rec.props.results_mode = OLI_RESULTS_STANDARD;
        const std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        const size_t end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos) << text;
        const std::string check = text.substr(0, end), result = text.substr(end);
        if (c.ct) {
            EXPECT_NE(check.find(std::string("Steg am Ende der Ausklinkung (zur Information): ") + c.ct),
                      std::string::npos)
                << check;
        }
        // The limits and their precondition, once for the one notched side.
        const size_t limits = check.find("Ausklinkung ohne Stabilitätsnachweis nur bis ");
        ASSERT_NE(limits, std::string::npos) << check;
        EXPECT_NE(check.find(c.limits, limits), std::string::npos) << check;
        EXPECT_EQ(check.find("Ausklinkung ohne Stabilitätsnachweis", limits + 1), std::string::npos) << check;
        const size_t said = check.find(restraint);
        EXPECT_NE(said, std::string::npos) << check;
        EXPECT_EQ(check.find(restraint, said + 1), std::string::npos) << check;
        EXPECT_NE(result.find(restraint), std::string::npos) << result;
        // Nothing calls the gross tee's check insufficient, and no relation
        // printed contradicts its numbers.
        EXPECT_EQ(text.find("genügt nicht"), std::string::npos) << text;
        for (const std::string &r : contradicting_relations(text))
            ADD_FAILURE() << "\"" << r << "\"";
        // An epsilon said to be raised prints larger than before.
        static const std::regex raised("mit ¥ = ([0-9]\\.[0-9]{3}) erhöht auf [^\\n]*?= ([0-9]\\.[0-9]{3}) \\(");
        for (std::sregex_iterator i(text.begin(), text.end(), raised), e; i != e; ++i)
            EXPECT_LT(std::stod((*i)[1]), std::stod((*i)[2])) << (*i)[0];
        if (c.open) {
            EXPECT_NE(check.find(open_note), std::string::npos) << check;
            EXPECT_NE(result.find("Die Stabilität des ausgeklinkten Trägers ist nicht nachgewiesen !"),
                      std::string::npos)
                << result;
            if (c.v > 0.0) {
                EXPECT_NE(result.find("Nachweis nicht vollständig erbracht"), std::string::npos) << result;
                EXPECT_EQ(result.find(Get_OLI_Proof_Done()), std::string::npos) << result;
            }
        } else {
            EXPECT_EQ(text.find("Stabilität des ausgeklinkten"), std::string::npos) << text;
            EXPECT_EQ(text.find("nicht vollständig"), std::string::npos) << text;
            EXPECT_NE(result.find(Get_OLI_Proof_Done()), std::string::npos) << result;
        }
    }
}

// The capacity of every notched beam of the sample at a = 100 mm (all within
// the notch's limits; 27 of them with a stem beyond class 3 at their
// capacity) is a plain pass that names the precondition of the limits.
TEST_F(TypedCalc, EveryNotchedBeamOfTheSampleCarriesItsCapacityAsAPlainPass)
{
    Sample_Catalog();
    int entries = 0;
    for (int n = 1; n <= Get_Typverb_Catalog_Count(); ++n) {
        Use(n, 100.0);
        if (rec.type != TYPVERB_IK)
            continue;
        SCOPED_TRACE(testing::Message() << n << " " << rec.entry.profile);
        ++entries;
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
        const std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_GT(rec.capacity, 1.0);
        const size_t end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos) << text;
        const std::string result = text.substr(end);
        EXPECT_EQ(text.find("Stabilität des ausgeklinkten"), std::string::npos) << text;
        EXPECT_EQ(text.find("genügt nicht"), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht vollständig"), std::string::npos) << text;
        // a demand left to the engineer: the warning colour, as the other open items
        EXPECT_NE(result.find(std::string("Voraussetzung: Nebenträger gegen Biegedrillknicken gehalten  ") +
                              Get_OLI_Alert_Violet()),
                  std::string::npos)
            << result;
    }
    EXPECT_EQ(entries, 42);
}

// The library file changed between two entries that a person chooses is
// read anew: the default entry's web made 9.0 mm thick (from 8.5 mm) gives
// the capacity h_p t_w f_y / sqrt(3) = 180 x 9.0 x 235 / sqrt(3) N =
// 219.80 kN in place of 207.59 kN.
TEST_F(TypedCalc, TheNextEntryReadsAChangedProfileLibrary)
{
    namespace fs = std::filesystem;
    const fs::path data = dir.File("data");
    fs::create_directory(data);
    for (const fs::directory_entry &f : fs::directory_iterator(STAHL_BINARY_DIR "/data"))
        if (f.path().filename() != "PROFIL")
            fs::create_symlink(f.path(), data / f.path().filename());
    testutil::EnvGuard moved{"DATA", data.c_str()};
    Sample_Catalog();
    const double webs[] = {8.5, 9.0, 8.5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(webs[i]);
        typtest::Write_Library_With_Web(data.string(), "HE300A", (float)(0.1 * webs[i]), i % 2);
        Use(TYPVERB_DEFAULT_ENTRY, 100.0);
        Calc_Typverb(&rec, nullptr);
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_NEAR(rec.capacity, 180.0 * webs[i] * 235.0 / std::sqrt(3.0) * 0.001, 0.05);
    }
}

// Every entry of the shipped catalogue carries a load: the capacity search
// ends with a positive, finite capacity, which no connection can raise above
// the plastic shear resistance of the beam's whole web (h t_w f_y / sqrt(3),
// S235, gamma_M0 = 1.0). A search without a print list (as the selection page
// runs it) finds what the printed one finds, to the bit: every seventh entry
// is printed as well.
TEST_F(TypedCalc, EveryEntryOfTheSampleHasACapacity)
{
    Sample_Catalog();
    const int count = Get_Typverb_Catalog_Count();
    ASSERT_GE(count, (int)TYPVERB_DEFAULT_ENTRY);
    int types[4] = {0, 0, 0, 0};
    for (int n = 1; n <= count; ++n) {
        Use(n, 100.0);
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade); // the grade the page sets
        Calc_Typverb(&rec, nullptr);
        const TypverbEntry &e = rec.entry;
        SCOPED_TRACE(testing::Message() << n << " " << e.type_code << " " << e.profile << " " << e.bolt_size << " "
                                        << e.bolt_grade << " rows " << e.bolt_rows);
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        ASSERT_TRUE(std::isfinite(rec.capacity));
        EXPECT_GT(rec.capacity, 1.0);
        SteelProfile beam;
        ASSERT_TRUE(typtest::Library_Profile(e.profile, &beam));
        EXPECT_LT(rec.capacity, beam.h * beam.t_w * 235.0 / std::sqrt(3.0) * 0.001);
        ++types[rec.type];
        if (n % 7 == 0) {
            const double capacity = rec.capacity, web_t = rec.web_t, weld_a = rec.weld_a;
            (void)Print();
            EXPECT_EQ(rec.error, TYPVERB_CALC_OK);
            EXPECT_EQ(rec.capacity, capacity);
            EXPECT_EQ(rec.web_t, web_t);
            EXPECT_EQ(rec.weld_a, weld_a);
        }
    }
    for (int t = 0; t < 4; ++t)
        EXPECT_GT(types[t], 0) << t;
}

// Normal and shear force in one combination load the secondary beam's web
// beside the end plate's weld together. Entry 123 (HE 300 A, t_w = 8.5 mm,
// S235, end plate 180 mm long) with N = V = 200 kN: σ = τ = 200000 / (180 ·
// 8.5) = 130.7 N/mm², (σ² + 3·τ²)^1/2 = 261.4 N/mm², U = 261.4 / 235 = 1.112.
// The web check's line carries that value; the governing utilisation is at
// least as large (the end plate in tension alone, a T-stub of 127.8 kN, gives
// 200 / 127.8 = 1.565).
TEST_F(TypedCalc, NormalAndShearForceTogetherLoadTheWebBesideTheWeld)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Loads({200});
    rec.loads.rows_b[0].N1 = 200000.0;
    rec.props.results_mode = 2;
    const std::string text = Print();
    const double sigma = 200000.0 / (180 * 8.5), u = 2.0 * sigma / 235.0;
    EXPECT_NEAR(u, 261.4 / 235.0, 0.001);
    EXPECT_GE(rec.governing, u - 0.0005) << text;
    EXPECT_NEAR(rec.governing, 200.0 / 127.8, 0.002) << text;
    EXPECT_NE(text.find("╠ = N╬\\Ed╬r/(l╬\\p╬r"), std::string::npos) << text;
    // σ = τ = 130.719 N/mm² with the digits whose root gives the printed 261.44
    // (130.7 would give 261.40)
    EXPECT_NE(text.find("= 130.72 N/mm²,  Í = V╬\\Ed╬r/(l╬\\p╬r"), std::string::npos) << text;
    const size_t at = text.find("(╠² + 3");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("= 261.44 / 235.0 = 1.113"), std::string::npos) << line;
    EXPECT_NE(line.find(Get_OLI_Not_Ok()), std::string::npos) << line;
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);

    // Shear alone: the check does not apply.
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Loads({200});
    EXPECT_EQ(Print().find("(╠² + 3"), std::string::npos);
}

// The catalogue prints the gauge of the bolts in the main beam that the
// checks use: entry 75 (IPE 160, t_w = 5 mm, L 150 x 75 x 9 with its 75 mm
// leg on the main beam, e_x,HT = 25 mm): w_t = 2·75 + 5 - 2·25 = 105 mm.
TEST_F(TypedCalc, AngleCleatsPrintTheGaugeTheChecksUse)
{
    Sample_Catalog();
    Use(75, 0.0, 6);
    ASSERT_STREQ(rec.entry.cleat, "L150X75X9");
    Loads({10});
    const std::string text = Print();
    EXPECT_NE(text.find("Winkelprofil:  L150X75X9,  h╬\\wi╬r = 100 mm,  w╬\\t╬r = 105 mm"), std::string::npos) << text;
    GelenkanschlRecord h{};
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
    const GelenkanschlSide &s = h.model.side[0];
    EXPECT_NEAR(2.0 * (Get_Connector_Half_Width_Y(h.model.kind, &s) - s.ht_e_x0), 105.0, 1e-9);
    EXPECT_EQ(text.find("(gerundet aus"), std::string::npos) << text; // the gauge is whole
    Free_Gelenkanschl(&h);
}

// Entry 525 of the full-size catalogue, its capacity run: the least V_Ed/U,
// 32.6 kN / 0.99771 = 32.6749 kN, is divided by the web's bearing per mm,
// 47.58 kN / 3.0 mm = 15.86 kN/mm, to 2.0602 mm, 2.07 rounded up; printed as
// 32.67 it would give 2.0599, 2.06. Every line that prints it takes 32.674
// (32.674 / 15.86 = 2.0601, 2.07; 32.6 / 32.674 = 0.9977, 0.998).
TEST_F(TypedCalc, RequiredWebFollowsFromItsPrintedQuotient)
{
    testutil::TempDir gen("typgen");
    const std::string full = gen.File("EC3_TypVIS.dat");
    const std::string cmd = std::string(STAHL_BINARY_DIR) + "/typgen " STAHL_BINARY_DIR "/data " + full + " --full";
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    ASSERT_EQ(Read_Typverb_Catalog_File(full.c_str()), 0) << Get_Typverb_Catalog_Error();
    Use(525, 0.0);
    rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade); // the entry's own (10.9)
    Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
    rec.props.results_mode = OLI_RESULTS_DETAILED;
    rec.props.intermediate_results = 1;
    const std::string text = Print();
    for (const char *line : {"min (V╬\\Ed╬r/U) = 32.674 kN (bei V╬\\1,Ed╬r = 32.6 kN)\n",
                             "erf t╬\\u╬r = min (V╬\\Ed╬r/U) / ((V╬\\Ed╬r/U)/t) = 32.674 kN / 15.86 kN/mm = 2.07 mm",
                             "V╬\\Ed╬r / min (V╬\\Ed╬r/U) = 32.6/32.674 = 0.998  <  1"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("32.67 kN"), std::string::npos) << text;
}

// Entry 670 of the full-size catalogue, its capacity run: the cleats' doubled
// bending resistance is the side's least, printed as min (V_Ed/U) = 192.27 kN;
// its own lines print it so too, the one leg's number with the digits whose
// double gives it (2 * 96.13 = 192.26 would not).
TEST_F(TypedCalc, LeastBendingResistancePrintsAsTheLeast)
{
    testutil::TempDir gen("typgen");
    const std::string full = gen.File("EC3_TypVIS.dat");
    const std::string cmd = std::string(STAHL_BINARY_DIR) + "/typgen " STAHL_BINARY_DIR "/data " + full + " --full";
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    ASSERT_EQ(Read_Typverb_Catalog_File(full.c_str()), 0) << Get_Typverb_Catalog_Error();
    Use(670, 0.0);
    rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
    Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
    const std::string text = Print();
    ASSERT_NE(text.find("min (V╬\\Ed╬r/U) = 192.27 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("min V╬\\Rd,a1╬r╬B = V╬\\Rd,6╬r╬B = 192.27 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("V╬\\Rd,7╬r = V╬\\Rd,6╬r = 192.27 kN"), std::string::npos) << text;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(" ([0-9]+\\.[0-9]+) kN = 192\\.27 kN\n"))) << text;
    EXPECT_EQ(std::floor(2.0 * std::stod(m[1]) * 100.0 + 1e-6), 19227.0) << m[1];
}

// A list whose every row is refused (compressions) works out no web for the
// main beam: neither the input echo nor the final result states one, and the
// echo says that none was worked out.
TEST_F(TypedCalc, EveryRowRefusedStatesNoRequiredWeb)
{
    Sample_Catalog();
    Use(75, 0.0, 6);
    Hinge_Loads({{-10.0, 20.0}, {-5.0, 0.0}}, true);
    const std::string text = Print();
    EXPECT_NE(text.find("╬_Hauptträger╬r\n Profil nicht vorgegeben: Anschluss an den Steg, erforderliche Stegdicke "
                        "des Hauptträgers nicht ermittelt (kein Lastfall berechnet)\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("erf t╬\\w,HT"), std::string::npos) << text;
}

// Entry 155 (HE 300 A, t_w = 8.5 mm, L 90 x 9, e_x,HT = 40 mm): the gauge is
// 2·90 + 8.5 - 2·40 = 108.5 mm, which the catalogue rounds to w_t = 109 mm;
// the echo says so, and the sketches and checks take 108.5 mm.
TEST_F(TypedCalc, AngleCleatsSayThatTheCataloguesGaugeIsRounded)
{
    Sample_Catalog();
    Use(155, 0.0, 6);
    ASSERT_STREQ(rec.entry.cleat, "L90X9");
    Loads({10});
    const std::string text = Print();
    EXPECT_NE(text.find("Winkelprofil:  L90X9,  h╬\\wi╬r = 200 mm,  w╬\\t╬r = 109 mm (gerundet aus 108.5 mm)"),
              std::string::npos)
        << text;
    GelenkanschlRecord h{};
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
    const GelenkanschlSide &s = h.model.side[0];
    EXPECT_NEAR(2.0 * (Get_Connector_Half_Width_Y(h.model.kind, &s) - s.ht_e_x0), 108.5, 1e-9);
    Free_Gelenkanschl(&h);
}

// The typed angle cleats name no main beam profile: the web the checks read
// is what its bearing needs, stated as a requirement for the engineer to
// show, never checked against itself with an "ok". A web given thinner than
// the 3 mm minimum of t_u (t_u does not depend on the web it is worked out
// at: both resistances grow with it) reads "<" and is marked.
TEST_F(TypedCalc, AngleCleatsCompareTheRequiredWebWithTheMainBeams)
{
    Sample_Catalog();
    Use(75, 0.0, 6);
    Loads({10});
    const std::string text = Print();
    EXPECT_NE(text.find("╬_Hauptträger╬r\n Profil nicht vorgegeben: Anschluss an den Steg, erforderliche Stegdicke "
                        "des Hauptträgers erf t╬\\w,HT╬r = 3.0 mm (nachzuweisen)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" erforderliche Stegdicke des Hauptträgers erf t╬\\w,HT╬r = 3.0 mm (nachzuweisen)\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Steg des Hauptträgers: t╬\\w,HT╬r"), std::string::npos) << text;

    GelenkanschlRecord h{};
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
    Copy_Gelenklasten(&rec.loads, &h.loads);
    h.check_loads = 1;
    h.model.ht_profile.t_w = 2.0;
    testutil::Capture c;
    Calc_Gelenkanschl(&h, c.f);
    End_OLI_Para(c.f);
    EXPECT_NE(c.text().find(std::string("Steg des Hauptträgers: t╬\\w,HT╬r = 2.0 mm < erf t╬\\u╬r = 3.0 mm  ") +
                            Get_OLI_Alert()),
              std::string::npos)
        << c.text();
    Free_Gelenkanschl(&h);
}

// Angle cleats in tension: the T-stub is the cleat's leg, not an end plate,
// and a rolled leg meets its web in the root radius, which is no weld to
// check in tension.
TEST_F(TypedCalc, CleatsInTensionNameTheirLegAndCheckNoWeld)
{
    Sample_Catalog();
    Use(75, 0.0, 6);
    Loads({10});
    GelenkanschlRecord h{};
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
    Copy_Gelenklasten(&rec.loads, &h.loads);
    h.loads.rows_b[0].N1 = 20000.0;
    h.check_loads = 1;
    h.print_options.results_mode = OLI_RESULTS_DETAILED;
    testutil::Capture c;
    Calc_Gelenkanschl(&h, c.f);
    End_OLI_Para(c.f);
    const std::string text = c.text();
    EXPECT_NE(text.find("irksame Länge des T-Stummelflanschs (Winkelschenkel"), std::string::npos) << text;
    EXPECT_EQ(text.find("(Stirnblech)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Zugtragfähigkeit der Schweißnähte"), std::string::npos) << text;
    Free_Gelenkanschl(&h);
}

// A cleat with one bolt in the secondary beam's leg cannot take the moment of
// the shear force about the main beam's bolt line: the print list says so
// also without details, and the connection never reads as carried.
TEST_F(TypedCalc, OneBoltInTheBeamLegNamesTheMomentItCannotTake)
{
    Catalog(" 1\n 1 IPE160 1 M16 10.9 1 105.0 100.0 IW 0 0\n");
    Use(1, 0.0, 6);
    Loads({10});
    const std::string text = Print();
    EXPECT_NE(text.find("Das Exzentrizitätsmoment M' = "), std::string::npos) << text;
    EXPECT_NE(text.find("kann nicht aufgenommen werden"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);

    // Without loads: no capacity, and the first trial's own reason in the
    // print list and in the error, not "no load".
    Use(1, 0.0, 6);
    const std::string search = Print();
    EXPECT_NE(rec.error, TYPVERB_CALC_OK);
    EXPECT_EQ(rec.capacity, 0.0);
    EXPECT_NE(search.find("Das Exzentrizitätsmoment M' = "), std::string::npos) << search;
    EXPECT_EQ(search.find("keine Belastung vorhanden"), std::string::npos) << search;
    EXPECT_STREQ(Get_Typverb_Calc_Error(), "Fehler bei der Berechnung der Querkrafttragfähigkeit (V = 10.00 kN): "
                                           "I_p' = 0, das Exzentrizitätsmoment kann nicht aufgenommen werden "
                                           "(n_x·n_z < 2)");
    EXPECT_NE(search.find(Get_Typverb_Calc_Error()), std::string::npos);
    Use(1, 0.0, 6);
    Calc_Typverb(&rec, nullptr); // without a print list the same
    EXPECT_EQ(rec.error, TYPVERB_CALC_FAILED);
    EXPECT_EQ(rec.capacity, 0.0);
    EXPECT_STREQ(Get_Typverb_Calc_Error(), "Fehler bei der Berechnung der Querkrafttragfähigkeit (V = 10.00 kN): "
                                           "I_p' = 0, das Exzentrizitätsmoment kann nicht aufgenommen werden "
                                           "(n_x·n_z < 2)");
}


// The main-beam side's bolt resistances kept during a search follow their
// inputs: after a change of the plate or of the bolts the kept calculation
// gives what a calculation without keeping gives, and not what it gave before.
TEST_F(TypedCalc, KeptBoltResistancesFollowAChangedInput)
{
    struct Result {
        double v_rd, util;
    };
    const auto calc = [](GelenkanschlRecord &h) {
        Calc_Gelenkanschl(&h, nullptr);
        EXPECT_FALSE(h.input_error);
        return Result{h.model.side[0].v_rd_ht, h.max_util};
    };
    const struct Case {
        const char *what;
        void (*change)(GelenkanschlModel &m);
    } cases[] = {
        {"end plate 4 mm thick", [](GelenkanschlModel &m) { m.side[0].end_plate.t = 4.0; }},
        {"bolts M12", [](GelenkanschlModel &m) { m.common_fastener.size = m.side[0].ht_fastener.size = 4; }},
    };
    Sample_Catalog();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Use(TYPVERB_DEFAULT_ENTRY, 100.0); // an end plate with 2 x 2 M24 4.6
        GelenkanschlRecord h{};
        ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
        Alloc_Gelenklasten(&h.loads, 1, GELENKLASTEN_MODE_HINGE);
        h.loads.rows_b[0].V1z = 10000.0;
        Keep_HT_Bolt_Resistances(1);
        const Result before = calc(h);
        c.change(h.model);
        const Result kept = calc(h);
        Keep_HT_Bolt_Resistances(0);
        const Result fresh = calc(h);
        EXPECT_EQ(kept.v_rd, fresh.v_rd);
        EXPECT_EQ(kept.util, fresh.util);
        EXPECT_NE(fresh.v_rd, before.v_rd);
        EXPECT_NE(fresh.util, before.util);
        Free_Gelenkanschl(&h);
    }
}

// A bolt shear resistance kept during a search prints as a fresh one: the
// lines of F_v,Rd of a calculation under loads while keeping is on (after a
// quiet capacity run that filled what is kept) are those without keeping,
// for an end plate and for cleats.
TEST_F(TypedCalc, KeptBoltShearPrintsAsAFreshOne)
{
    // the lines of F_v,Rd (the chapter numbers go on from one list to the next)
    const auto listed = [](GelenkanschlRecord &h) {
        testutil::Capture c;
        Calc_Gelenkanschl(&h, c.f);
        End_OLI_Para(c.f);
        EXPECT_FALSE(h.input_error);
        std::istringstream text(c.text());
        std::string lines, line;
        while (std::getline(text, line))
            if (line.find("F╬\\v,Rd╬r") != std::string::npos)
                lines += line + "\n";
        return lines;
    };
    const struct Case {
        const char *what;
        int entry;
        double chosen;
        int bolt_class;
    } cases[] = {
        {"end plate", TYPVERB_DEFAULT_ENTRY, 100.0, 0},
        {"cleats", 75, 0.0, 6},
    };
    Sample_Catalog();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Use(k.entry, k.chosen, k.bolt_class);
        GelenkanschlRecord h{};
        ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
        Alloc_Gelenklasten(&h.loads, 1, GELENKLASTEN_MODE_HINGE);
        h.loads.rows_b[0].V1z = 50000.0;
        h.check_loads = 1;
        h.print_options.results_mode = OLI_RESULTS_DETAILED;
        Keep_HT_Bolt_Resistances(1);
        h.check_loads = 0; // the capacity run first
        Calc_Gelenkanschl(&h, nullptr);
        h.check_loads = 1;
        const std::string kept = listed(h);
        Keep_HT_Bolt_Resistances(0);
        const std::string fresh = listed(h);
        EXPECT_NE(fresh.find("Abschertragfähigkeit je Scherfuge"), std::string::npos) << fresh;
        EXPECT_EQ(kept, fresh);
        Free_Gelenkanschl(&h);
    }
}

// A trial of the search checks only the working copy: its results follow a
// changed web thickness and force as a calculation outside the trial mode
// gives them, the working copy's face distance is half the web it was given,
// and the caller's record keeps the face distance of its last full check.
TEST_F(TypedCalc, TrialCalculationChecksOnlyItsWorkingCopy)
{
    struct Result {
        double util, t_req, face;
    };
    const auto calc = [](GelenkanschlRecord &h) {
        Calc_Gelenkanschl(&h, nullptr);
        EXPECT_FALSE(h.input_error);
        return Result{h.max_util, h.results[0].t_req[0], Get_Gelenkanschl_Work()->model.face_distance};
    };
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    GelenkanschlRecord h{};
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &h), TYPVERB_CONVERT_OK);
    Alloc_Gelenklasten(&h.loads, 1, GELENKLASTEN_MODE_HINGE);
    const double tw0 = h.model.ht_profile.t_w;
    ASSERT_GT(tw0, 0.0);
    h.loads.rows_b[0].V1z = 100000.0;
    (void)calc(h); // the full check of the caller's record
    ASSERT_NEAR(h.model.face_distance, tw0 / 2.0, 1e-6);
    const struct Case {
        double force, extra_t_w; // N, mm over the profile's web
    } cases[] = {{100000.0, 0.0}, {300000.0, 0.0}, {300000.0, 5.5}, {100000.0, 12.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.force);
        SCOPED_TRACE(c.extra_t_w);
        const double t_w = tw0 + c.extra_t_w;
        h.loads.rows_b[0].V1z = c.force;
        h.model.ht_profile.t_w = t_w;
        Set_Gelenkanschl_Data_Trial_Mode(1);
        const Result trial = calc(h);
        Set_Gelenkanschl_Data_Trial_Mode(0);
        EXPECT_NEAR(trial.face, t_w / 2.0, 1e-6);
        EXPECT_NEAR(h.model.face_distance, tw0 / 2.0, 1e-6); // not checked again
        GelenkanschlRecord full{};
        Copy_Gelenkanschl(&h, &full);
        const Result outside = calc(full);
        EXPECT_NEAR(full.model.face_distance, t_w / 2.0, 1e-6);
        EXPECT_EQ(trial.util, outside.util);
        EXPECT_EQ(trial.t_req, outside.t_req);
        Free_Gelenkanschl(&full);
    }
    Free_Gelenkanschl(&h);
}

// An end plate that is not ductile itself leaves the web of the main beam,
// which the typed connection does not know, bounded from above: by hand
// d/(2.8 (f_y/f_ub)^1/2) = 24/(2.8 (355/400)^1/2) = 9.098 mm for entry 123
// (HE300A, t_p = 10, M24 4.6) and 16/(2.8 (355/1000)^1/2) = 9.591 mm for entry
// 72 (HE500B, M16 10.9), printed rounded down; in S235 the plate holds
// (24/10 = 2.400 >= 2.8 (235/400)^1/2 = 2.146) and nothing bounds the web.
TEST_F(TypedCalc, PlateThatIsNotDuctileBoundsTheMainBeamsWeb)
{
    Sample_Catalog();
    const struct Case {
        int entry, bolt_class, steel;
        double n, v;       // kN
        const char *bound; // as printed, none without a bound
    } cases[] = {
        {123, 0, 2, 30.0, 250.0, "9.0 mm (nachzuweisen)"},
        {72, 6, 2, 0.0, 200.0, "9.5 mm (nachzuweisen)"},
        {123, 0, 0, 30.0, 250.0, nullptr},
    };
    const std::string demand = "zulässige Stegdicke des Hauptträgers (Duktilität) max t╬\\w,HT╬r = ";
    for (const Case &c : cases) {
        for (int mode : {OLI_RESULTS_MINIMAL, OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_GOVERNING}) {
            SCOPED_TRACE(testing::Message() << c.entry << " steel " << c.steel << " mode " << mode);
            Use(c.entry, 100.0, c.bolt_class, c.steel); // the gauge w of the sample
            Hinge_Loads({{c.n, c.v}}, true);
            rec.props.results_mode = mode;
            const std::string text = Print();
            ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
            const size_t end = text.find("Endergebnis");
            ASSERT_NE(end, std::string::npos) << text;
            const std::string check = text.substr(0, end), result = text.substr(end);
            if (!c.bound) {
                EXPECT_EQ(text.find("max t╬\\w,HT"), std::string::npos) << text;
                continue;
            }
            // Beside the plate's failed condition, and among the open demands
            // in the warning colour of what is left to the engineer.
            const std::string beside = std::string(Get_OLI_Alert_Blue()) + "╬r  ê  max t╬\\w,HT╬r = d/(2.8" +
                                       OLI_Mult_Dot + "(f╬\\y,w╬r/f╬\\ub╬r)╬/1/2╬r) = " + c.bound + "  " +
                                       Get_OLI_Alert_Violet();
            EXPECT_NE(check.find(beside), std::string::npos) << check;
            EXPECT_NE(result.find(demand + c.bound + "  " + Get_OLI_Alert_Violet()), std::string::npos) << result;
            EXPECT_EQ(text.find("keine Bedingung erfüllt"), std::string::npos) << text;
        }
    }
}

// The lever of N at the end of a single notch is the distance of the checked
// tee's centroid from the beam's: IK-302 (IPE160) at a = 100 mm leaves a tee
// of h = 126.5 mm (IPE160: b = 82, t_f = 7.4, t_w = 5.0) with z_s = (606.8 x
// 3.7 + 595.5 x 66.95)/1202.3 = 35.03 mm below its flange, so Δz = 160 - 80 -
// 35.03 = 44.97 mm and N = 100 kN alone gives M = -100 x 0.04497 = -4.50 kNm;
// with I_y = 190.9 cm⁴ the stem's tip takes 100000/1202.3 + 4.497e6 x 91.47 /
// 1.909e6 = 298.6 N/mm², U = 298.6/235 = 1.271.
TEST_F(TypedCalc, NotchedTeeTakesTheLeverOfNFromItsOwnCentroid)
{
    Sample_Catalog();
    Use(302, 100.0);
    Hinge_Loads({{100.0, 0.0}}, true);
    rec.props.results_mode = OLI_RESULTS_DETAILED;
    const std::string text = Print();
    ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
    EXPECT_NE(text.find(" = -4.50 kNm,  úx = 112.5 mm,  úz = 45.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("╬t╠╬\\v╬r = 298.6"), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\╠╬r = 1.271  >  1"), std::string::npos) << text;
}

// A number as printed and its count of decimals.
struct Printed {
    double value;
    int decimals;
};
Printed printed(const std::string &text)
{
    const size_t dot = text.find('.');
    return {std::stod(text), dot == std::string::npos ? 0 : (int)(text.size() - dot - 1)};
}
// x rounded to n decimals, as "%.*f" prints it.
double rounded(double x, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, x);
    return std::stod(buf);
}

// x rounded up at n decimals, as a requirement is printed.
double rounded_up(double x, int n)
{
    const double k = std::pow(10.0, n);
    return rounded(std::ceil(x * k - 1e-9) / k, n);
}

// Every symbol the checks' lines use is defined where it first stands, with
// the digits that give its products and quotients as printed, at every level
// that prints the line, in capacity runs of the cleats (IW-99: the web's
// bearing is the minimum; IW-75: one bolt in the beam leg; IG-260: six rows):
// the required web t_u from min V_Rd and the bearing per mm of the t its
// F_b,Rd took, the hinge's e_1x = -t_w,HT/2 with V_1,Ed·e_1x = M_1,Ed, the
// ECCS bending limit 2.73·z with z, the load point y_F = L_x + t_w,HT/2 of
// the secondary beam's bolt group with its origin, and the mean of one bolt.
TEST_F(TypedCalc, SymbolsAreDefinedWithTheDigitsTheirProductsNeed)
{
    Sample_Catalog();
    // Where the cleat's leg turns about its contact block (IW), the web's
    // bearing and the minimum are V_Ed/U at this load and named so; without
    // contact (IG-260) resistances.
    static const std::regex erf(
        "(?:Lochleibungstragfähigkeit:  V╬\\\\Rd╬r|Lochleibung, Querkraft durch Ausnutzung bei "
        "dieser Last:  \\(V╬\\\\Ed╬r/U\\))[^\\n]{0,60} = ([0-9.]+) kN  bei t = ([0-9.]+) mm "
        "\\(Stegdicke in F╬\\\\b,Rd╬r\\)\\n ?"
        "erf t╬\\\\u╬r = min (?:V╬\\\\Rd╬r|\\(V╬\\\\Ed╬r/U\\)) / \\((?:V╬\\\\Rd╬r|\\(V╬\\\\Ed╬r/U\\))/t\\) = "
        "([0-9.]+) kN / ([0-9.]+) kN/mm = ([0-9.]+) mm");
    static const std::regex moment("V╬\\\\1,Ed╬r ╬t= ([0-9.]+) kN\\n ?M╬\\\\1,Ed╬r ╬t= V╬\\\\1,Ed╬r[^=\\n]{0,12}e╬\\\\1x╬r = "
                                   "(-[0-9.]+) kNm,  e╬\\\\1x╬r = -t╬\\\\w,HT╬r/2 = (-[0-9.]+) mm\\n");
    static const std::regex bending("2\\.73[^z\\n]{0,12}z = ([0-9.]+) mm,  z = ([0-9.]+) mm \\(Abstand des "
                                    "Schraubenschwerpunkts vom Hauptträger\\):");
    static const std::regex load_point("y╬\\\\F╬r = L╬\\\\x╬r \\+ t╬\\\\w,HT╬r/2 = ([0-9.]+) \\+ ([0-9.]+) = "
                                       "([0-9.]+) mm");
    static const std::regex lever("V╬\\\\z╬r'[^(\\n]{0,12}\\(y╬\\\\F╬r - y╬\\\\s╬r'\\) = [^\\n]{0,80}\\(([0-9.]+) - ");
    static const std::regex one_bolt("Schraube 1: ╬tU╬\\\\1╬r = T╬\\\\1╬r / F╬\\\\v,Rd╬r = ([0-9.]+)\\n ?"
                                     "Gesamt \\(eine Schraube\\): ╬tU = U╬\\\\1╬r / k╬\\\\b╬r = ([0-9.]+),  k╬\\\\b╬r = 0.8\\n");
    for (int entry : {99, 75, 260}) {
        for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_GOVERNING}) {
            SCOPED_TRACE(testing::Message() << "entry " << entry << " mode " << mode);
            Use(entry, 100.0);
            rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
            rec.props.results_mode = mode;
            rec.props.intermediate_results = 1;
            const std::string text = Print();
            ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
            std::smatch m;

            ASSERT_TRUE(std::regex_search(text, m, erf)) << text;
            const Printed v_rd = printed(m[1]), t = printed(m[2]), min_v = printed(m[3]), per_mm = printed(m[4]),
                          t_u = printed(m[5]);
            // a requirement: rounded up at its digits
            EXPECT_EQ(rounded_up(min_v.value / per_mm.value, t_u.decimals), t_u.value) << m[0];
            EXPECT_NEAR(v_rd.value / t.value, per_mm.value, 0.05 / t.value + 0.5 * std::pow(10.0, -per_mm.decimals));
            // the bearing printed with the digits whose share per mm is the one printed
            EXPECT_EQ(rounded(v_rd.value / t.value, per_mm.decimals), per_mm.value) << m[0];
            if (entry == 99) { // the bearing is the minimum: the requirement is the web it was worked at
                EXPECT_EQ(rounded_up(t.value, t_u.decimals), t_u.value) << m[0];
            }

            ASSERT_TRUE(std::regex_search(text, m, moment)) << text;
            const Printed v = printed(m[1]), mk = printed(m[2]), e = printed(m[3]);
            EXPECT_EQ(rounded(v.value * e.value * 0.001, mk.decimals), mk.value) << m[0];
            EXPECT_EQ(rounded(-t.value / 2.0, e.decimals), e.value) << m[0]; // -t_w,HT/2

            ASSERT_TRUE(std::regex_search(text, m, bending)) << text;
            const Printed limit = printed(m[1]), z = printed(m[2]);
            EXPECT_EQ(rounded(2.73 * z.value, limit.decimals), limit.value) << m[0];

            if (std::regex_search(text, m, load_point)) {
                const Printed lx = printed(m[1]), half = printed(m[2]), y_f = printed(m[3]);
                EXPECT_EQ(rounded(lx.value + half.value, y_f.decimals), y_f.value) << m[0];
                EXPECT_EQ(rounded(t.value / 2.0, half.decimals), half.value) << m[0];
                const std::string rest = m.suffix();
                ASSERT_TRUE(std::regex_search(rest, m, lever)) << rest;
                EXPECT_EQ(printed(m[1]).value, y_f.value) << m[0]; // the lever's y_F is the one defined
            } else {
                EXPECT_EQ(mode, OLI_RESULTS_GOVERNING) << "the bolt group's head without its load point";
            }

            if (entry == 75 && mode == OLI_RESULTS_DETAILED) {
                ASSERT_TRUE(std::regex_search(text, m, one_bolt)) << text;
                EXPECT_EQ(rounded(printed(m[1]).value / 0.8, 3), printed(m[2]).value) << m[0];
            }
            if (entry == 75) { // one bolt in the beam leg: no mean over n
                EXPECT_EQ(text.find("▓U╬\\i╬r / (k╬\\b╬r"), std::string::npos) << text;
            }
        }
    }
}

// The two cleat legs' bending total V_Rd,6 = 2·V_Rd (IG-242): where the one
// leg's V_Rd prints no line of its own (below the detailed levels), the
// total gives its number, rounded down, whose double is the printed total.
TEST_F(TypedCalc, TheLegsBendingTotalGivesTheOneLegsNumber)
{
    Sample_Catalog();
    static const std::regex total("V╬\\\\Rd,6╬r = 2╬/\\.╬rV╬\\\\Rd╬r( = 2 ╬/\\.╬r ([0-9.]+) kN)? = ([0-9.]+) kN\\n");
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED}) {
        SCOPED_TRACE(mode);
        Use(242, 100.0);
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        rec.props.results_mode = mode;
        const std::string text = Print();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, total)) << text;
        if (mode == OLI_RESULTS_STANDARD) {
            ASSERT_TRUE(m[1].matched) << m[0];
            const double one = std::stod(m[2]), all = std::stod(m[3]);
            EXPECT_EQ(std::floor(2.0 * one * 10.0 + 1e-9) / 10.0, all) << m[0];
        } else {
            EXPECT_FALSE(m[1].matched) << m[0]; // the leg's V_Rd stands on its own line above
        }
    }
}

// The texts of a drawing block of a print list that `is_wanted` takes: each
// record " 9 x y x2 y2 align «text»" as its box in cm (set in the height of
// 0.25 cm, 0.2 cm a character, by its alignment: 200 + 1 left, 2 centred, 4
// right, + 0 above, 8 about, 24 below its point; y runs down), its vertical
// code and its text.
struct DrawnText {
    double x1, y1, x2, y2;
    int vertical;
    std::string text;
};
std::vector<DrawnText> drawn_texts(const std::string &block, bool (*is_wanted)(const std::string &))
{
    std::vector<DrawnText> out;
    std::istringstream in(block);
    std::string rec;
    while (std::getline(in, rec)) {
        double x = 0, y = 0, x2 = 0, y2 = 0;
        int align = 0;
        const size_t a = rec.find('\xAE'), e = rec.rfind('\xAF');
        if (a == std::string::npos || e == std::string::npos || e < a ||
            sscanf(rec.c_str(), " 9 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &align) != 5)
            continue;
        const std::string text = rec.substr(a + 1, e - a - 1);
        if (!is_wanted(text))
            continue;
        const int h = (align - 200) & 7, v = (align - 200) & ~7;
        const double w = 0.2 * (double)text.size();
        const double left = h == 1 ? x : h == 2 ? x - w / 2 : x - w, top = v == 0 ? y - 0.25 : v == 8 ? y - 0.125 : y;
        out.push_back({left, top, left + w, top + 0.25, v, text});
    }
    return out;
}

// IG-260, six rows of bolts in its cleats: in section B-B every bolt's
// number stands at its bolt's height (never halfway to the next row), and
// none under a row label "R<n>" of the bolts at the secondary beam, at every
// level that draws the section; the sketch's legend says where its hinge
// lies when the mark had to leave the beam's axis.
TEST_F(TypedCalc, LargeGapCleatsNumberTheirBoltsBesideThemAndNameTheirHinge)
{
    Sample_Catalog();
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_GOVERNING}) {
        SCOPED_TRACE(mode);
        Use(260, 100.0);
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        rec.props.results_mode = mode;
        const std::string text = Print();
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        const size_t bb = text.find("Schnitt B-B:");
        ASSERT_NE(bb, std::string::npos);
        const std::string block = text.substr(bb, text.find("\n -1\n", bb) - bb);
        const auto numbers = drawn_texts(block, [](const std::string &t) {
            return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        });
        const auto labels = drawn_texts(block, [](const std::string &t) {
            return t.size() >= 2 && t[0] == 'R' && t.find_first_not_of("0123456789", 1) == std::string::npos;
        });
        ASSERT_EQ(labels.size(), 6u);
        int bolts = 0;
        for (const DrawnText &n : numbers) {
            if (std::stoi(n.text) < 1 || std::stoi(n.text) > 12)
                continue; // a dimension
            ++bolts;
            EXPECT_EQ(n.vertical, 8) << "bolt " << n.text << " not at its bolt's height";
            for (const DrawnText &l : labels)
                EXPECT_FALSE(n.x1 < l.x2 && l.x1 < n.x2 && n.y1 < l.y2 && l.y1 < n.y2)
                    << "bolt " << n.text << " under " << l.text;
        }
        EXPECT_GE(bolts, 12);
        EXPECT_NE(text.find("Gelenk in der Achse des NT,"), std::string::npos);
    }
}

} // namespace

} } // namespace typcalc_test
