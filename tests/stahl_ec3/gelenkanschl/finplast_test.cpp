// Plastic redistribution of fin plates: the governing mode, the ductile
// alternatives and the bolts against the bearing, with their tolerances.
#include "stahl_ec3/gelenkanschl/finplast.h"

#include "itools/ioli/ioliwrt.h"

#include "tests/stahl_ec3/gelenkanschl/checkout.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace finplast_test { namespace {

namespace {

// A fin plate with one bolt column whose plate bearing governs: V_Rd,2 =
// 100 kN below the bolts (200 kN) and the web (150 kN); bending and buckling
// do not limit.
FinPlateResistances one_column()
{
    FinPlateResistances r{};
    r.v_min = 100e3;
    r.governing = 2;
    r.v1 = 200e3;
    r.v1h = 150e3;
    r.v2 = 100e3;
    r.v2h = 120e3;
    r.v6 = 1e20;
    r.v7 = 1e20;
    r.v8 = 150e3;
    r.v8h = 170e3;
    return r;
}

CheckOutcome run(const FinPlateResistances &r, int details)
{
    CheckOutcome out{CHECK_PASSED, ""};
    out.text = testutil::Written([&](FILE *f) {
        const FinPlateRedistributionCheck x = Calc_Fin_Plate_Redistribution(&r);
        out.result = x.result;
        Print_Fin_Plate_Redistribution(f, 1, details, "F", x);
        End_OLI_Para(f);
    });
    return out;
}

} // namespace

TEST(FinPlateRedistribution, DuctileBearingPassesAndPrintsOnlyWithDetails)
{
    FinPlateResistances r = one_column();
    CheckOutcome quiet = run(r, 0);
    EXPECT_EQ(quiet.result, CHECK_PASSED);
    EXPECT_FALSE(Contains(quiet.text, "ok")) << "lines of conditions that hold need the details";
    CheckOutcome loud = run(r, 1);
    EXPECT_EQ(loud.result, CHECK_PASSED);
    EXPECT_TRUE(Contains(loud.text, "Sicherstellung der plastischen Umlagerungsfähigkeit"));
    // One column: the horizontal form of the bearing alternative.
    EXPECT_TRUE(Contains(loud.text, "V╬\\Rd,2,h╬r = 120.0 kN"));
    EXPECT_TRUE(Contains(loud.text, "min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r) = 150.0 kN"));
    EXPECT_FALSE(Contains(loud.text, "1/V╬\\Rd,2,h╬r²"));
}

TEST(FinPlateRedistribution, FailuresAtTheLimits)
{
    struct Case {
        const char *name;
        void (*change)(FinPlateResistances &);
        const char *line;
    };
    const Case cases[] = {
        {"bolts govern",
         [](FinPlateResistances &r) {
             r.governing = 1;
             r.v_min = r.v1 = 90e3;
         },
         "V╬\\Rd,F╬r = V╬\\Rd,1╬r = 90.0 kN"},
        {"buckling governs",
         [](FinPlateResistances &r) {
             r.governing = 7;
             r.v_min = r.v7 = 80e3;
         },
         "V╬\\Rd,F╬r = V╬\\Rd,7╬r = 80.0 kN"},
        // 0.05 N below the bolts is within the 0.1 N kept on the safe side.
        {"minimum too close to the bolts", [](FinPlateResistances &r) { r.v_min = r.v1 - 0.05; }, "V╬\\Rd,F╬r = "},
        {"no ductile alternative",
         [](FinPlateResistances &r) {
             r.governing = 3;
             r.v2 = r.v8 = 0.0;
             r.v1 = 300e3;
         },
         "keine Bedingung erfüllt"},
        {"plate bearing stronger than the bolts horizontally",
         [](FinPlateResistances &r) {
             r.v2h = 150.2e3;
             r.v8h = 150.2e3;
         },
         "keine Bedingung erfüllt"},
        // The bolts must be 0.1 N stronger than the weaker bearing.
        {"bolts not stronger than the bearing",
         [](FinPlateResistances &r) {
             r.governing = 3;
             r.v_min = 90e3;
             r.v1 = 150e3;
             r.v2 = 150e3 - 0.05;
             r.v2h = 100e3;
         },
         "V╬\\Rd,1╬r = 150.0 kN"},
        // A bearing that cannot be determined shows nothing about the bolts.
        {"bearing not determinable",
         [](FinPlateResistances &r) {
             r.governing = 4;
             r.v_min = 90e3;
             r.v2 = -1.0;
             r.v6 = 50e3;
         },
         "min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = nicht ermittelbar"},
    };
    for (const Case &c : cases) {
        FinPlateResistances r = one_column();
        c.change(r);
        CheckOutcome out = run(r, 0);
        EXPECT_EQ(out.result, CHECK_FAILED) << c.name;
        EXPECT_TRUE(Contains(out.text, c.line)) << c.name << ":\n" << out.text;
        EXPECT_TRUE(Contains(out.text, "Plastische Umlagerungsfähigkeit nicht gewährleistet !!")) << c.name;
    }
}

TEST(FinPlateRedistribution, TwoColumnsCompareInverseSquares)
{
    // 1/V_2h² + 1/V_2v² = (1/80² + 1/150²)·10^-10/kN² = 2.007·10^-10 against
    // max(1/100² + 1/200², 0) = 1.250·10^-10: the plate bearing is the weaker.
    FinPlateResistances r = one_column();
    r.v1h = 100e3;
    r.v1v = 200e3;
    r.v2h = 80e3;
    r.v2v = 150e3;
    r.v8 = 0.0;
    CheckOutcome ok = run(r, 1);
    EXPECT_EQ(ok.result, CHECK_PASSED) << ok.text;
    EXPECT_TRUE(Contains(ok.text, "= 2.007")) << ok.text;
    EXPECT_TRUE(Contains(ok.text, "1/V╬\\Rd,7╬r²) = 1.250")) << ok.text;

    // A plate bearing stronger than the bolts in both directions is not ductile.
    r.v2h = 300e3;
    r.v2v = 300e3;
    CheckOutcome bad = run(r, 0);
    EXPECT_EQ(bad.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(bad.text, "keine Bedingung erfüllt"));
}

TEST(FinPlateRedistribution, BendingAlternative)
{
    // V_Rd,6 = 120 kN against 2/3·min(200 kN, ∞) = 133.3 kN: bending is ductile.
    FinPlateResistances r = one_column();
    r.governing = 6;
    r.v_min = r.v6 = 120e3;
    r.v2 = r.v8 = 0.0;
    r.v2h = 0.0;
    EXPECT_EQ(run(r, 0).result, CHECK_FAILED) << "the bolts must still be stronger than some bearing";
    r.v8 = 140e3;
    r.v8h = 250e3; // the web bearing alternative itself is not met
    CheckOutcome out = run(r, 1);
    EXPECT_EQ(out.result, CHECK_PASSED) << out.text;
    EXPECT_TRUE(Contains(out.text, "2/3")) << out.text;
    r.v6 = 133.4e3 + 0.2;
    r.v_min = 133.4e3;
    EXPECT_EQ(run(r, 0).result, CHECK_FAILED);
}

TEST(FinPlateRedistribution, RecordHoldsEachCondition)
{
    // Plate bearing governs (k 2): 100 kN <= min(200 kN, ∞) - 0.1 N; the
    // plate's bearing 120 kN <= min(150 kN, ∞) holds, the web's 170 kN does not.
    FinPlateResistances r = one_column();
    FinPlateRedistributionCheck x = Calc_Fin_Plate_Redistribution(&r);
    EXPECT_EQ(x.result, CHECK_PASSED);
    EXPECT_TRUE(x.not_brittle.checked && x.not_brittle.met);
    EXPECT_DOUBLE_EQ(x.not_brittle.limit, 200e3);
    EXPECT_DOUBLE_EQ(x.not_brittle.bound, 200e3 - 0.1);
    EXPECT_EQ(x.bearing[0].k, 2);
    EXPECT_TRUE(x.bearing[0].term.met);
    EXPECT_DOUBLE_EQ(x.bearing[0].term.limit, 150e3);
    EXPECT_EQ(x.bearing[1].k, 8);
    EXPECT_FALSE(x.bearing[1].term.met);
    EXPECT_FALSE(x.bending.checked) << "an unlimited bending is no alternative";
    EXPECT_FALSE(x.bolts_stronger.checked) << "bearing governs: no bolt condition";

    // Buckling governs (k 7, 80 kN): brittle, and with buckling at 80 kN no
    // bearing alternative holds (120 and 170 kN above min(150, 80) kN). The
    // alternatives are worked out all the same; their lines need the details.
    r.governing = 7;
    r.v_min = r.v7 = 80e3;
    x = Calc_Fin_Plate_Redistribution(&r);
    EXPECT_EQ(x.result, CHECK_FAILED);
    EXPECT_TRUE(x.brittle);
    EXPECT_FALSE(x.any_alternative);
    EXPECT_DOUBLE_EQ(x.bearing[0].term.limit, 80e3);
    CheckOutcome quiet = run(r, 0);
    EXPECT_TRUE(Contains(quiet.text, "V╬\\Rd,F╬r = V╬\\Rd,7╬r = 80.0 kN")) << quiet.text;
    EXPECT_FALSE(Contains(quiet.text, "keine Bedingung erfüllt")) << quiet.text;
    CheckOutcome loud = run(r, 1);
    EXPECT_TRUE(Contains(loud.text, "V╬\\Rd,2,h╬r = 120.0 kN")) << loud.text;
    EXPECT_TRUE(Contains(loud.text, "keine Bedingung erfüllt")) << loud.text;
}

TEST(FinPlateRedistribution, NoRecordFails)
{
    const FinPlateRedistributionCheck x = Calc_Fin_Plate_Redistribution(nullptr);
    EXPECT_EQ(x.result, CHECK_FAILED);
    const std::string text = testutil::Written([&](FILE *f) { Print_Fin_Plate_Redistribution(f, 1, 1, "F", x); });
    EXPECT_EQ(text, "") << "no resistances, no lines";
}

} } // namespace finplast_test
