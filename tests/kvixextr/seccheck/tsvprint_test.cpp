// Print text of a partial-internal-forces result: what is printed follows
// the stages the check reached.
#include "kvixextr/seccheck/tsvprint.h"

#include "kvixextr/seccheck/tsvplas.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tsvprint_test { namespace {

namespace {

// Calculates partial-internal-forces results for small hand-sized sections, prints them and
// compares the text line by line. A test fills a section and forces, gets a TsvResult from the
// calculation, and passes it to Printed, which captures the output and splits it into lines.
// Expected figures are either worked out by hand from the plate sizes or formatted from the result
// itself. The line count is asserted before lines are indexed, since a result that stopped early
// prints fewer of them.
constexpr double FY = 23.5;
// Stresses are in kN/cm² and lengths in cm: a 20 x 1.5 flange gives 30 * 23.5 = 705 kN.
const TsvStrength STRENGTH{FY, FY};

// The upper flange lies at negative z. Without the bottom flange its fields stay zero from the
// initialiser, and the code must name the one-flange shape to match.
TsvSectionInput Plates(bool bottom)
{
    TsvSectionInput in{};
    in.code = bottom ? TSV_CODE_TWO_FLANGES : TSV_CODE_ONE_FLANGE;
    in.z_o = -15, in.b_o = 20, in.t_o = 1.5;
    if (bottom)
        in.z_u = 15, in.b_u = 20, in.t_u = 1.5;
    in.h_w = 30, in.t_w = 1;
    return in;
}

// Moments go in as kN cm and are printed as kNm, so 10000 appears as 100.00. The calculation runs
// inside the expectation, which also requires it to succeed; inputs that may fail call the
// calculation directly.
TsvResult Check(const TsvSectionInput &in, double N, double V_z, double M_y)
{
    TsvForces f{};
    f.n = N, f.v_z = V_z, f.m_y = M_y;
    TsvResult r;
    EXPECT_EQ(Calc_TSV_Result(&f, &STRENGTH, &in, &r), 1);
    return r;
}

std::vector<std::string> Printed(const TsvResult &r, const char *indent = "   ")
{
    return testutil::Lines_Of(testutil::Written([&](FILE *f) { EXPECT_EQ(Print_TSV_Result(f, 0, indent, &r), 1); }));
}

} // namespace

TEST(TsvPrint, CompleteTwoFlangeResult)
{
    const TsvResult r = Check(Plates(true), 500, 0, 10000);
    const std::vector<std::string> lines = Printed(r);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0],
              "   Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  M╬\\Sa,o╬r = 0.00 kNm");
    EXPECT_EQ(lines[3], "   Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 500.00 kN,  M╬\\y,s╬r = 100.00 kNm");
    EXPECT_EQ(
        lines[4],
        "   Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,u╬r = 0.000,  U╬\\Í,s╬r = 0.000  ê  U╬\\Í╬r = 0.000");
    EXPECT_EQ(
        lines[5],
        "   Reduktionsfaktoren der Streckgrenzen:   ┴╬\\y,Í,o╬r = 1.000,  ┴╬\\y,Í,u╬r = 1.000,  ┴╬\\y,Í,s╬r = 1.000");
    EXPECT_EQ(lines[6],
              "   Ausnutzung aus Gurtbiegung M╬\\Sa╬r:   U╬\\MS,o╬r = 0.000,  U╬\\MS,u╬r = 0.000  ê  U╬\\MS╬r = 0.000");
    EXPECT_EQ(lines[7], "   Grenznormalkräfte Gurt oben:  -705.00 kN ¾ N╬\\o╬r ¾ 705.00 kN");
    EXPECT_EQ(lines[9], "   Grenznormalkräfte Steg:  -705.00 kN ¾ N╬\\s╬r ¾ 705.00 kN");
    // Two flanges and the web at 705 kN each make 2115 kN, and 500 / 2115 = 0.236.
    EXPECT_EQ(lines[10], "   Ausnutzung Normalkraft:  -2115.00 kN ¾ N ¾ 2115.00 kN  ê  U╬\\N╬r = 0.236");
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // figures open.
    EXPECT_EQ(lines[11].rfind("   Ausnutzung y-Moment (Schwerpunkt):  ", 0), 0u);
    char last[120];
    std::snprintf(last, sizeof last, "   Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = %.3f", r.u);
    EXPECT_EQ(lines[12], last);
}

TEST(TsvPrint, StagesFollowTheStateWord)
{
    // Stopped at the shear check: the partial internal forces, the main
    // bending and the shear line only.
    TsvSectionInput in = Plates(true);
    TsvForces f{};
    // The 30 x 1 web carries 30 * 23.5 / √3 = 407 kN in shear; twice that overloads it.
    f.v_z = 2 * 30 * FY / 1.7320508075688772;
    TsvResult r;
    (void)Calc_TSV_Core(&f, &STRENGTH, &in, &r, nullptr);
    std::vector<std::string> lines = Printed(r);
    // Three lines of partial forces, one of main bending and one of shear.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].rfind("   Ausnutzung aus Schub:", 0), 0u);

    // One flange and the web: two shear terms, the second after a comma.
    r = Check(Plates(false), 0, 0, 0);
    lines = Printed(r, nullptr);
    ASSERT_GE(lines.size(), 4u);
    // With one flange fewer the shear line moves up from index 4 to 3. The null indent prints like
    // an empty one.
    EXPECT_EQ(lines[3], "Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,s╬r = 0.000  ê  U╬\\Í╬r = 0.000");

    // Bit 24 without a distribution: only the load-increase line.
    TsvResult bare{};
    bare.state = TSV_STATE_VALID;
    bare.u = 1.25;
    lines = Printed(bare, "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 1.250");

    EXPECT_EQ(Print_TSV_Result(nullptr, 0, "", &bare), 0);
    EXPECT_EQ(testutil::Written([](FILE *file) { EXPECT_EQ(Print_TSV_Result(file, 0, "", nullptr), 0); }), "");
}

TEST(TsvPrint, TubeAndRectangle)
{
    TsvSectionInput tube{};
    tube.code = TSV_CODE_TUBE;
    tube.h_w = 20, tube.t_w = 1;
    TsvResult r = Check(tube, 100, 50, 20000);
    std::vector<std::string> lines = Printed(r, "");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("Ausnutzung aus Schub:  V = 50.00 kN,  M╬\\xp╬r = 0.00 kNm  ê  U╬\\Í╬r = ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Reduktionsfaktor der Streckgrenze:  ┴╬\\y,Í╬r = ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Ausnutzung Moment:  ", 0), 0u);
    EXPECT_NE(lines[3].find("M = 200.00 kNm"), std::string::npos);
    char u[16];
    // Both closing lines of the tube must show this same utilisation.
    std::snprintf(u, sizeof u, "%.3f", r.u);
    EXPECT_EQ(lines[4], std::string("Ausnutzung aus Teilschnittgrößenverfahren:  U╬\\╠╬r = ") + u);
    EXPECT_EQ(lines[5], std::string("Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = ") + u);

    TsvSectionInput rect{};
    rect.code = TSV_CODE_RECT;
    rect.h_w = 10, rect.t_w = 2;
    TsvForces f{};
    // The plastic moment about z is 10 * 2² / 4 * 23.5 = 235 kN cm, so 300 exceeds it; the return
    // value is therefore left unchecked.
    f.m_y = 1000, f.m_z = 300, f.n = 100;
    (void)Calc_TSV_Result(&f, &STRENGTH, &rect, &r);
    lines = Printed(r, "");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].rfind("Ausnutzung aus y-Biegung:  N = 100.00 kN,  M╬\\y╬r = 10.00 kNm  ê  U╬\\My╬r = ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Ausnutzung aus y/z-Biegung:  M╬\\z╬r = 3.00 kNm,  U╬\\My╬r = ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Ausnutzung aus Schub und Biegung:  U╬\\╠╬r = ", 0), 0u);
}

} } // namespace tsvprint_test
