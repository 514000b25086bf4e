// Concrete and reinforcing-steel grades: tables, derived values checked by
// hand against EN 1992-1-1 Table 3.1 and DIN 1045-1, and the stored records.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/hostmsg.h"
#include "itools/ubro/ubrobeton.h"
#include "itools/ubro/ubrodata.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrobeton_test { namespace {

using testutil::Capture;
using testutil::Stream_Of;

namespace {

// The characteristic strength in the name of a class: "C25/30" gives 25 MPa.
double Strength_In_Name(const char *name)
{
    int fck = 0, cube = 0;
    // The L of a lightweight class is stepped over, so "LC20/22" is read as "C20/22" and gives 20.
    const char *p = name[0] == 'L' ? name + 1 : name;
    // Both numbers must convert. An empty name gives −1, which no strength in the tables equals,
    // so a missing name cannot pass as a grade.
    return std::sscanf(p, "C%d/%d", &fck, &cube) == 2 ? fck : -1.0;
}

// Every byte starts as 0x55, so a field that an initializer or reader leaves alone keeps a
// recognizable value, and whole records can be compared with memcmp.
ConcreteGrade Filled_Concrete(void)
{
    ConcreteGrade g;
    std::memset(&g, 0x55, sizeof g);
    // The pattern holds no null byte, so without this terminated text a name that nobody sets
    // would be read past the end of its array.
    std::snprintf(g.name, sizeof g.name, "alt");
    return g;
}

} // namespace

// f_ck agrees with the class names, and the mean tensile strength (in N/mm²
// to one decimal) with EN 1992-1-1 Table 3.1, for every class.
TEST(ConcreteGradeTest, StrengthsAgreeWithTable31)
{
    // One value per grade index, in N/mm², while the functions work in kN/m²; hence the factor
    // 1000 in the comparisons. An index added without a value here would be compared with 0.
    const double fctm_table[CONCRETE_GRADE_COUNT] = {1.6, 1.9, 2.2, 2.6, 2.9, 3.2, 3.5, 3.8,
                                                     4.1, 4.2, 4.4, 4.6, 4.8, 5.0, 5.2};
    // This column is rounded on its own, so it can lie up to 60 kN/m² from 0.7 f_ctm: for C55/67
    // it is 3000 against 0.7 · 4200 = 2940.
    const double fctk_table[CONCRETE_GRADE_COUNT] = {1.1, 1.3, 1.5, 1.8, 2.0, 2.2, 2.5, 2.7,
                                                     2.9, 3.0, 3.1, 3.2, 3.4, 3.5, 3.7};
    for (int i = 0; i < CONCRETE_GRADE_COUNT; ++i) {
        // A fresh pattern in each pass keeps a value left from the previous grade from satisfying
        // the checks.
        ConcreteGrade g = Filled_Concrete();
        Init_Concrete_Grade(&g, i, 0, 0.0);
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.f_ck, Strength_In_Name(g.name) * 1000.0);
        EXPECT_NEAR(Calc_Concrete_Fctm(g.f_ck, 2200.0), fctm_table[i] * 1000.0, 1e-6);
        // 0.7 f_ctm of the rounded mean value: within the table's rounding.
        EXPECT_NEAR(Calc_Concrete_Fctk005(g.f_ck, 2200.0), fctk_table[i] * 1000.0, 60.0);
        EXPECT_EQ(g.alpha, 0.85);
        // The density passed in was 0.0: for normal-weight concrete the argument is ignored and
        // 2200 is set.
        EXPECT_EQ(g.density, 2200.0);
        EXPECT_EQ(g.auto_E, 1);
        EXPECT_EQ(g.lightweight, 0);
        // The lightweight classes share the index and the cylinder strength of the first rows:
        // index 2 is C20/25 or LC20/22. The names are therefore compared by their first number,
        // not by the cube strength.
        if (i < LIGHTWEIGHT_GRADE_COUNT) {
            ConcreteGrade lc = Filled_Concrete();
            Init_Concrete_Grade(&lc, i, 1, 1800.0);
            EXPECT_EQ(std::string(lc.name).substr(0, 2), "LC");
            EXPECT_EQ(Strength_In_Name(lc.name), Strength_In_Name(g.name));
            EXPECT_EQ(lc.alpha, 0.80);
        }
    }
    // The fractile comes from the mean value already rounded to 2.6 N/mm²: 0.7 · 2600 = 1820. The
    // unrounded 2.565 would give about 1795.
    EXPECT_NEAR(Calc_Concrete_Fctk005(25000.0, 2200.0), 1820.0, 1e-9);
    // η1 of lightweight concrete: 0.4 + 0.6 ρ / 2200.
    EXPECT_NEAR(Calc_Concrete_Fctm(25000.0, 1650.0), 2600.0 * 0.85, 1e-6);
    // At 54999.6 the strength rounds to 55000: the logarithmic rule (4.2, not 4.3).
    EXPECT_NEAR(Calc_Concrete_Fctm(54999.6, 2200.0), 4200.0, 1e-6);
}

// E_cm = 22 (f_cm / 10)^0.3 GPa, f_cm = f_ck + 8 MPa (EN 1992-1-1 Table 3.1):
// the closed form to the last digit, and within half a GPa of the table's
// rounded values for every EN grade.
TEST(ConcreteGradeTest, ModulusAndPeakStrains)
{
    struct Case {
        int index;
        double E_cm, table_GPa;
    } cases[] = {{0, 27085177.09, 27},  {1, 28607904.89, 29},  {2, 29961951.05, 30},  {3, 31475806.21, 31},
                 {4, 32836568.03, 33},  {5, 34077146.20, 34},  {6, 35220462.29, 35},  {7, 36283188.22, 36},
                 {8, 37277869.09, 37},  {9, 38214206.46, 38},  {10, 39099873.71, 39}, {11, 40742817.78, 41},
                 {12, 42244238.17, 42}, {13, 43630531.50, 44}, {14, 44921040.53, 45}};
    for (const Case &c : cases) {
        ConcreteGrade g = Filled_Concrete();
        Init_Concrete_Grade(&g, c.index, 0, 0.0);
        EXPECT_NEAR(g.E_cm, c.E_cm, 0.01) << g.name;
        // The stored field and the free function must give the same modulus, since a record
        // without a stored E_cm gets it by calculation.
        EXPECT_NEAR(Calc_Concrete_Ecm(g.f_ck), c.E_cm, 0.01) << g.name;
        EXPECT_NEAR(g.E_cm / 1e6, c.table_GPa, 0.5) << g.name;
    }
    // This modulus follows a cube root, not the power 0.3 of E_cm: 9500 · 33^(1/3) = 30471.6 MPa
    // for f_cm = 33 MPa.
    EXPECT_NEAR(Calc_Concrete_Ec0m(25000.0), 30471576.13, 0.01);

    // LC20/22 of 1800 kg/m³ (Table 11.3.1): ε_lc1 = −1.2 f_cm / E_c0m,
    // E_lcm = E_cm (1800/2200)², ε_lcu2 = ε_lcu3 = η_1 3.5 ‰ with
    // η_1 = 0.4 + 0.6 · 1800/2200, f_lck,cube of the name.
    ConcreteGrade lc = Filled_Concrete();
    Init_Concrete_Grade(&lc, 2, 1, 1800.0);
    EXPECT_STREQ(lc.name, "LC20/22");
    // With f_cm = 28 MPa, E_c0m is 9500 · 28^(1/3) = 28847.6 MPa without a reduction for density,
    // and 1.2 · 28 / 28847.6 = 1.16474 ‰.
    EXPECT_NEAR(lc.eps_c1, -0.0011647418, 1e-10);
    // The curve of lightweight concrete ends at its peak, so both strains are the same number.
    EXPECT_EQ(lc.eps_c1u, lc.eps_c1);
    // 29961951 · (1800 / 2200)² = 29961951 · 0.66942: the modulus of C20/25, reduced for density.
    EXPECT_NEAR(lc.E_cm, 20057173.85, 0.01);
    EXPECT_EQ(lc.density, 1800.0);
    EXPECT_EQ(lc.f_ck_cube, 22000.0);
    const double eta_1 = 0.4 + 0.6 * 1800.0 / 2200.0;
    EXPECT_NEAR(lc.eps_c2u, -0.0035 * eta_1, 1e-15);
    EXPECT_NEAR(lc.eps_cu3, -0.0035 * eta_1, 1e-15);
    // The strains at which the two design laws reach full stress are not scaled by η_1; the
    // ultimate strains are.
    EXPECT_EQ(lc.eps_c2, -0.002);
    EXPECT_EQ(lc.eps_c3, -0.00175);
    // A light one: η_1 ε_cu2 would fall below ε_c2, which bounds it.
    Init_Concrete_Grade(&lc, 10, 1, 800.0); // LC60/66: η_1 = 0.618, ε_c2 = 2.3 ‰
    // η_1 · 2.9 ‰ = 1.79 ‰ lies below both 2.3 ‰ and 1.9 ‰. Each ultimate strain is held at the
    // strain where its own law reaches full stress, as otherwise the law would end before its
    // plateau begins.
    EXPECT_EQ(lc.eps_c2u, -0.0023);
    EXPECT_EQ(lc.eps_cu3, -0.0019);

    // Rows without a lightweight class: an empty name.
    Init_Concrete_Grade(&lc, 12, 1, 1800.0);
    EXPECT_STREQ(lc.name, "");
    // The rest of the row is filled in all the same, so the empty name is what tells that the
    // class does not exist.
    EXPECT_EQ(lc.f_ck, 80000.0);

    // Beyond the table only the flag and the density change.
    ConcreteGrade before = Filled_Concrete(), after = before;
    // The table has 15 rows, so 15 is the first index outside it.
    Init_Concrete_Grade(&after, 15, 1, 1500.0);
    EXPECT_EQ(after.lightweight, 1);
    EXPECT_EQ(after.density, 1500.0);
    // The two fields that may change are set back, so that one memcmp covers all the others, the
    // name included.
    after.lightweight = before.lightweight;
    after.density = before.density;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    // The density rule for normal-weight concrete holds outside the table too: the 1500 passed in
    // gives way to 2200.
    Init_Concrete_Grade(&after, 15, 0, 1500.0);
    EXPECT_EQ(after.density, 2200.0);

    // A modulus of zero answers a strain of 0 instead of dividing by it.
    EXPECT_EQ(Calc_Peak_Strain(1.2, 28000.0, 0.0), 0.0);
}

// EN 1992-1-1 Table 3.1 for every EN grade: cube strength, the strains of the
// three laws and n as the table gives them (‰), and the table's closed forms
// for f_ck ≥ 50 MPa within its rounding. C100/115 (DIN 1045-1 only) keeps
// its parabola, and its bilinear law ends there.
TEST(ConcreteGradeTest, StrainsOfTable31)
{
    // Strains are positive and in ‰ as printed in the standard, the cube strength in MPa. The
    // records hold compression as negative plain numbers, so −x / 1000 is expected for a table
    // value x.
    struct Row {
        double cube, eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
    } const table[CONCRETE_GRADE_COUNT] = {
        {15, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},  {20, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {25, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},  {30, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {37, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},  {45, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {50, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},  {55, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {60, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5}, {67, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
        {75, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},   {85, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
        {95, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},   {105, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
        {115, 3.0, 3.0, 2.2, 2.2, 1.55, 2.2, 2.2},
    };
    for (int i = 0; i < CONCRETE_GRADE_COUNT; ++i) {
        ConcreteGrade g = Filled_Concrete();
        Init_Concrete_Grade(&g, i, 0, 0.0);
        SCOPED_TRACE(g.name);
        const Row &t = table[i];
        int fck = 0, cube = 0;
        // The test must stop here if the name does not parse: fck would stay 0, and the closed
        // forms below would be skipped without notice.
        ASSERT_EQ(std::sscanf(g.name, "C%d/%d", &fck, &cube), 2);
        EXPECT_EQ(cube, t.cube);
        EXPECT_EQ(g.f_ck_cube, t.cube * 1000.0);
        // The order must match the expected array below, as the two are compared by position and a
        // failure reports just the index.
        const double values[7] = {g.eps_c1, g.eps_c1u, g.eps_c2, g.eps_c2u, g.eps_c3, g.eps_cu3, g.n};
        const double expected[7] = {-t.eps_c1 / 1000,
                                    -t.eps_cu1 / 1000,
                                    -t.eps_c2 / 1000,
                                    -t.eps_cu2 / 1000,
                                    -t.eps_c3 / 1000,
                                    -t.eps_cu3 / 1000,
                                    t.n};
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(values[k], expected[k], 1e-15) << k;
        // The closed forms hold from 50 to 90 MPa. Below 50, f − 50 is negative and its power 0.53
        // is not a number; above 90 the fourth power would let the strains rise again.
        if (fck < 50 || fck > 90)
            continue;
        // C50/60 gives q = 0.4⁴ = 0.0256, so the ultimate strain is 2.6 + 35 · 0.0256 = 3.496 ‰,
        // printed as 3.5, and n is 1.999, printed as 2.0. At C90/105 q is 0, leaving 2.6 ‰ and
        // 1.4.
        const double f = fck, f_cm = f + 8.0, q = std::pow((90.0 - f) / 100.0, 4);
        EXPECT_NEAR(-g.eps_c2 * 1000, 2.0 + 0.085 * std::pow(f - 50.0, 0.53), 0.05);
        EXPECT_NEAR(-g.eps_c2u * 1000, 2.6 + 35.0 * q, 0.05);
        EXPECT_NEAR(g.n, 1.4 + 23.4 * q, 0.05);
        EXPECT_NEAR(-g.eps_c3 * 1000, 1.75 + 0.55 * (f - 50.0) / 40.0, 0.05);
        EXPECT_EQ(g.eps_cu3, g.eps_c2u);
        // The cap of 2.8 ‰ takes hold from C80/95 on, where the power gives 2.805; C60/75 is still
        // below it with 2.59.
        EXPECT_NEAR(-g.eps_c1 * 1000, std::fmin(0.7 * std::pow(f_cm, 0.31), 2.8), 0.05);
        // 98 − f_cm equals 90 − f_ck, so this is the same fourth power as q: C60/75 gives 2.8 + 27
        // · 0.0081 = 3.02 ‰.
        EXPECT_NEAR(-g.eps_c1u * 1000, 2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4), 0.05);
    }
}

// Between two grades the strains run linearly, and outside the table the first or last row holds.
// 57500 lies halfway from C55/67 to C60/75: (2.5 + 2.6) / 2 = 2.55 ‰ and (3.2 + 3.0) / 2 = 3.1 ‰.
// 5000 gets the values of C12/15, and 100000.5 those of C100/115.
TEST(ConcreteGradeTest, InterpolatedPeakStrains)
{
    struct Case {
        double f_ck, eps_c1, eps_c1u;
    } cases[] = {
        {5000.0, -0.0018, -0.0035},  {12000.0, -0.0018, -0.0035},  {19531.25, -0.00198828125, -0.0035},
        {25000.0, -0.0021, -0.0035}, {57500.0, -0.00255, -0.0031}, {100000.0, -0.003, -0.003},
        {100000.5, -0.003, -0.003},
    };
    for (const Case &c : cases) {
        double e1 = 0.0, e1u = 0.0;
        Interpolate_Concrete_Peak_Strains(&e1, &e1u, c.f_ck);
        EXPECT_NEAR(e1, c.eps_c1, 1e-15) << c.f_ck;
        EXPECT_NEAR(e1u, c.eps_c1u, 1e-15) << c.f_ck;
    }
}

TEST(ConcreteGradeTest, AgeAndPartialFactors)
{
    // Ages of one day and less answer 1.0, the same as 28 days; the exponential is not applied to
    // them.
    EXPECT_EQ(Calc_Concrete_Age_Factor(1.0, 1), 1.0);
    EXPECT_EQ(Calc_Concrete_Age_Factor(0.5, 1), 1.0);
    EXPECT_EQ(Calc_Concrete_Age_Factor(28.0, 2), 1.0);
    // EN 1992-1-1 3.2: β_cc(7) = exp(s (1 − √4)) = exp(−s).
    EXPECT_NEAR(Calc_Concrete_Age_Factor(7.0, 1), std::exp(-0.38), 1e-15);
    // This is exp(−0.25), so s is 0.38, 0.25 and 0.20 for the cement classes 1 to 3. The number 9
    // falls back to a value of its own, 0.21.
    EXPECT_NEAR(Calc_Concrete_Age_Factor(7.0, 2), 0.7788007831, 1e-10);
    EXPECT_NEAR(Calc_Concrete_Age_Factor(7.0, 3), std::exp(-0.20), 1e-15);
    EXPECT_NEAR(Calc_Concrete_Age_Factor(7.0, 9), std::exp(-0.21), 1e-15);

    // γc raised by 1 / (1.1 − f_ck / 500) above C50/60.
    EXPECT_EQ(Calc_Concrete_Gamma_C(50000.0, 0), 1.5);
    EXPECT_NEAR(Calc_Concrete_Gamma_C(55000.0, 0), 1.5 / 0.99, 1e-12);
    // 1.1 − 60 / 500 = 0.98 and 1.5 / 0.98 = 1.5306; for 100 MPa the divisor is 0.9.
    EXPECT_NEAR(Calc_Concrete_Gamma_C(60000.0, 0), 1.5306122449, 1e-10);
    EXPECT_NEAR(Calc_Concrete_Gamma_C(100000.0, 0), 1.6666666667, 1e-10);
    // The second argument chooses the basic value. The same number need not mean a reduction for
    // both materials: 4 gives 1.0 for concrete but 1.15 for steel.
    EXPECT_EQ(Calc_Concrete_Gamma_C(30000.0, 1), 1.3);
    EXPECT_EQ(Calc_Concrete_Gamma_C(30000.0, 4), 1.0);
    EXPECT_EQ(Calc_Rebar_Gamma_S(1), 1.0);
    EXPECT_EQ(Calc_Rebar_Gamma_S(0), 1.15);
    EXPECT_EQ(Calc_Rebar_Gamma_S(4), 1.15);
}

TEST(ConcreteGradeTest, OldGrades)
{
    Din1045Concrete b;
    Init_Din1045_Concrete(&b, 7);
    EXPECT_STREQ(b.name, "B55");
    EXPECT_EQ(b.beta_R, 30000.0);
    EXPECT_EQ(b.E_b, 39000000.0);
    Din1045Rebar s;
    Init_Din1045_Rebar(&s, 5);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(s.factor, 1.4);

    // The refusals go to standard output, not to the host's messages, so the capture has to
    // enclose both calls.
    testing::internal::CaptureStdout();
    // A free definition is refused with 1, and the record is overwritten with the default grade: b
    // was B55 and is B25 afterwards.
    EXPECT_EQ(Define_Free_Din1045_Concrete(&b), 1);
    EXPECT_EQ(Define_Free_Din1045_Rebar(&s), 1);
    // The texts follow each other in call order, and neither ends with a line break, so the second
    // starts directly after "B25.".
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25."
              "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_STREQ(b.name, "B25");
    EXPECT_EQ(b.tau02, 1800.0);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(Edit_Din1045_Concrete(&b), 1);
    EXPECT_EQ(Edit_Din1045_Rebar(&s), 1);

    ConcreteGrade g = Filled_Concrete();
    Init_Legacy_Concrete_Grade(&g, 1);
    EXPECT_STREQ(g.name, "B25 (nicht mehr genormt!)");
    // The characteristic strength is the nominal one divided by 1.28: 25000 / 1.28 = 19531.25. The
    // cube strength below stays at the nominal 25000.
    EXPECT_EQ(g.f_ck, 19531.25);
    EXPECT_NEAR(g.eps_c1, -0.00198828125, 1e-15); // between C16/20 and C20/25 of Table 3.1
    EXPECT_EQ(g.eps_c1u, -0.0035);
    // The modulus is a value of its own, 30 GPa; the closed form would give about 29.8 GPa for
    // this strength.
    EXPECT_EQ(g.E_cm, 30000000.0);
    EXPECT_EQ(g.f_ck_cube, 25000.0);
    EXPECT_EQ(g.eps_c3, -0.00175);
    EXPECT_EQ(g.eps_cu3, -0.0035);
    EXPECT_EQ(g.density, 2200.0);
    Init_Legacy_Concrete_Grade(&g, 4);
    // The same divisor again: 55000 / 1.28 = 42968.75.
    EXPECT_EQ(g.f_ck, 42968.75);
}

TEST(RebarGradeTest, Grades)
{
    RebarGrade r;
    // The padding bytes are set as well, because the record is later compared as a whole with
    // memcmp.
    std::memset(&r, 0, sizeof r);
    // EN 1992-1-1 Annex C: k = f_t / f_y ≥ 1.05 and ε_uk ≥ 2.5 % for ductility
    // class A, 1.08 and 5.0 % for class B.
    struct {
        int index;
        const char *name, *b500;
        double k, eps_uk;
    } const classes[] = {{0, "BSt 500 (A)", "B500A", 1.05, 0.025}, {1, "BSt 500 (B)", "B500B", 1.08, 0.05}};
    // Both naming styles share an index and must differ in the name alone, so one row checks the
    // two initializers.
    for (const auto &c : classes) {
        Init_Rebar_Grade(&r, c.index);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_EQ(r.f_yk, 500000.0);
        EXPECT_NEAR(r.f_tk / r.f_yk, c.k, 1e-15) << c.name;
        EXPECT_EQ(r.eps_uk, c.eps_uk) << c.name;
        EXPECT_EQ(r.E_s, 200000000.0); // EN 1992-1-1 3.2.7(4): 200 kN/mm²
        Init_Rebar_Grade_B500(&r, c.index);
        EXPECT_STREQ(r.name, c.b500);
        EXPECT_NEAR(r.f_tk / r.f_yk, c.k, 1e-15) << c.b500;
        EXPECT_EQ(r.eps_uk, c.eps_uk) << c.b500;
    }
    Init_Rebar_Grade_B500(&r, 0);
    EXPECT_STREQ(r.name, "B500A");
    RebarGrade before = r;
    // Index 2 is the first one outside both tables. Neither call may touch the record, which still
    // holds B500A from above.
    Init_Rebar_Grade(&r, 2);
    Init_Rebar_Grade_B500(&r, 2);
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);

    // The two S grades have no strength beyond yield, f_tk = f_yk. All three share the ultimate
    // strain 0.005 and a modulus of 210 kN/mm², where the current grades have 200.
    struct Case {
        const char *name;
        double f_yk, f_tk;
    } old[] = {{"BSt 220/340 (nicht mehr genormt!)", 220000, 340000},
               {"BSt 420 S (nicht mehr genormt!)", 420000, 420000},
               {"BSt 500 S (nicht mehr genormt!)", 500000, 500000}};
    for (int i = 0; i < 3; ++i) {
        Init_Legacy_Rebar_Grade(&r, i);
        EXPECT_STREQ(r.name, old[i].name);
        EXPECT_EQ(r.f_yk, old[i].f_yk);
        EXPECT_EQ(r.f_tk, old[i].f_tk);
        EXPECT_EQ(r.eps_uk, 0.005);
        EXPECT_EQ(r.E_s, 210000000.0);
    }
}

TEST(ConcreteGradeTest, CopyCutsTheName)
{
    ConcreteGrade a = Filled_Concrete(), b = Filled_Concrete();
    Init_Concrete_Grade(&a, 4, 0, 0.0);
    // The source name fills its field up to the last character, so the copy has to end its name
    // itself: the target's old bytes are 0x55 and would not do it.
    std::memset(a.name, 'n', sizeof a.name - 1);
    a.name[sizeof a.name - 1] = '\0';
    Copy_Concrete_Grade(&b, &a);
    EXPECT_EQ(std::string(b.name), std::string(49, 'n'));
    EXPECT_EQ(b.E_cm, a.E_cm);
    EXPECT_EQ(b.eps_c1, a.eps_c1);
}

// --- stored records ---

namespace {

// Returns what write puts out, headed by the data version line. The text is taken while the
// capture is still open, before it goes out of scope.
std::string Written_Grades(const std::function<void()> &write)
{
    Capture c;
    // This has to come first: the record writers take no stream argument and depend on the one
    // handed over here.
    EXPECT_EQ(Begin_Data_Write(c.f, 1.0), IO_OK);
    write();
    return c.text();
}

// Reads one record of the text with read; the file is closed afterwards.
template <typename G>
IoResult Read_Grade(const std::string &text, G *g, IoResult (*read)(G *))
{
    FILE *f = Stream_Of(text);
    if (!f)
        return IO_FAILED;
    // Failure is the starting value, so a refused data version is reported as such although read
    // is not called.
    IoResult r = IO_FAILED;
    // This takes in the data version line and makes f the current stream; read has no stream
    // argument and continues at the record.
    if (Begin_Data_Read(f, 1.0) == DATA_VERSION_OK)
        r = read(g);
    std::fclose(f);
    return r;
}

} // namespace

TEST(GradeFileTest, ConcreteRecordRoundTrips)
{
    ConcreteGrade g = Filled_Concrete();
    Init_Concrete_Grade(&g, 3, 0, 0.0);
    std::string text = Written_Grades([&] { EXPECT_EQ(Write_Concrete_Grade(&g), IO_OK); });
    // The record's structure version stands on a line of its own before the values. A reader
    // depends on the order: name, f_ck, alpha, the two strains of the parabola law, n, the
    // lightweight flag, density, one further number, auto_E and E_cm.
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n"
                    " 1.200000 # Strukturversionsnummer\n"
                    " C25/30  2.500000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0 "
                    " 2.200000e+03  0.000000e+00  1  3.147581e+07 \n"); // E_cm = 22 (33/10)^0.3 GPa

    ConcreteGrade lc = Filled_Concrete();
    Init_Concrete_Grade(&lc, 5, 1, 1650.0);
    // With auto_E off, E_cm is the user's own value and must come back as stored, not calculated
    // from the strength.
    lc.auto_E = 0;
    lc.E_cm = 12345670.0;
    // A blank inside the name is the hard case, since blanks separate the values of a record.
    std::snprintf(lc.name, sizeof lc.name, "Leichtbeton %s", "LC35/38");
    // Two records under one data version line show that the first read stops exactly where the
    // second record begins.
    text = Written_Grades([&] {
        EXPECT_EQ(Write_Concrete_Grade(&g), IO_OK);
        EXPECT_EQ(Write_Concrete_Grade(&lc), IO_OK);
    });
    FILE *f = Stream_Of(text);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), DATA_VERSION_OK);
    ConcreteGrade a = Filled_Concrete(), b = Filled_Concrete();
    // These four are not part of the record, so the reader must leave the 0x55 pattern in them;
    // code that needs them has to fill them by other means.
    const double keep_c1 = a.eps_c1, keep_c3 = a.eps_c3, keep_cu3 = a.eps_cu3, keep_cube = a.f_ck_cube;
    EXPECT_EQ(Read_Concrete_Grade(&a), IO_OK);
    EXPECT_EQ(Read_Concrete_Grade(&b), IO_OK);
    std::fclose(f);
    // Each record brings a structure version, which has to be off the stack again after a
    // successful read.
    EXPECT_EQ(Get_Data_Version_Depth(), 0);
    EXPECT_STREQ(a.name, "C25/30");
    EXPECT_EQ(a.f_ck, 25000.0);
    EXPECT_EQ(a.n, 2.0);
    EXPECT_NEAR(a.E_cm, g.E_cm, g.E_cm * 1e-6); // 7 significant digits
    EXPECT_EQ(a.eps_c1, keep_c1);               // not stored
    EXPECT_EQ(a.eps_c3, keep_c3);               // nor these
    EXPECT_EQ(a.eps_cu3, keep_cu3);
    EXPECT_EQ(a.f_ck_cube, keep_cube);
    EXPECT_STREQ(b.name, "Leichtbeton LC35/38");
    EXPECT_EQ(b.lightweight, 1);
    EXPECT_EQ(b.density, 1650.0);
    EXPECT_EQ(b.auto_E, 0);
    // Exact equality is possible here because 1.234567e+07 holds all the digits of the value.
    EXPECT_EQ(b.E_cm, 12345670.0);
    EXPECT_EQ(b.alpha, 0.8);
}

// Records of older programs: without a structure version line (version 0),
// and of version 1.1 (without auto_E).
TEST(GradeFileTest, OlderConcreteRecords)
{
    ConcreteGrade g = Filled_Concrete();
    // The first token is no number, so the reader must take it as the name and the record as
    // version 0. Such a record ends before auto_E and E_cm: the flag becomes 1 and the modulus is
    // calculated.
    ASSERT_EQ(Read_Grade(" 1.0\n C30/37 3.0e+04 0.85 -0.002 -0.0035 2 0 1500 0\n", &g, Read_Concrete_Grade), IO_OK);
    EXPECT_STREQ(g.name, "C30/37");
    EXPECT_EQ(g.density, 2200.0); // normal-weight: whatever was stored
    EXPECT_EQ(g.auto_E, 1);
    EXPECT_NEAR(g.E_cm, 32836568.03, 0.01); // 22 (38/10)^0.3 GPa

    // For lightweight concrete the stored density counts, and it also enters the calculated
    // modulus.
    ASSERT_EQ(Read_Grade(" 1.0\n LC20/22 2.0e+04 0.8 -0.002 -0.0035 2 1 1800 0\n", &g, Read_Concrete_Grade), IO_OK);
    EXPECT_EQ(g.density, 1800.0);
    EXPECT_NEAR(g.E_cm, 20057173.85, 0.01); // 22 (28/10)^0.3 GPa · (1800/2200)²

    ASSERT_EQ(Read_Grade(" 1.0\n 1.1 # Strukturversionsnummer\n C20/25 2.0e+04 0.85 -0.002 -0.0035 2 0 2200 0 "
                         "3.0e+07\n",
                         &g, Read_Concrete_Grade),
              IO_OK);
    EXPECT_EQ(g.auto_E, 1);
    // Version 1.1 stores the modulus without the flag. The stored value is kept even though auto_E
    // is set to 1; the calculation would give 29.96e6.
    EXPECT_EQ(g.E_cm, 3.0e7);
}

// A record that cannot be read leaves the record and the version stack as
// they were.
TEST(GradeFileTest, BadRecordsAreRefused)
{
    // This record is valid in itself, so in the first case nothing but the version number 1.3 can
    // be the reason for the refusal.
    const std::string good = " C20/25 2.0e+04 0.85 -0.002 -0.0035 2 0 2200 0 1 3.0e+07\n";
    const std::string cases[] = {
        " 1.0\n 1.3 # Strukturversionsnummer\n" + good,                                                 // newer
        " 1.0\n 1.2\n C20/25 2.0e+04 0.85 -0.002",                                                      // cut short
        " 1.0\n 1.2\n C20/25 nan 0.85 -0.002 -0.0035 2 0 2200 0 1 3.0e+07\n",                           // not a number
        " 1.0\n 1.2\n " + std::string(60, 'N') + " 2.0e+04 0.85 -0.002 -0.0035 2 0 2200 0 1 3.0e+07\n", // name
        " 1.0\n",                                                                                       // nothing
    };
    for (const std::string &text : cases) {
        ConcreteGrade g = Filled_Concrete(), before = g;
        EXPECT_EQ(Read_Grade(text, &g, Read_Concrete_Grade), IO_FAILED) << text;
        // Values read before the failure must not reach the caller: the record cut short already
        // holds a name, f_ck, alpha and one strain.
        EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0) << text;
        // The version must also be taken off the stack when the failure comes after its line was
        // read.
        EXPECT_EQ(Get_Data_Version_Depth(), 0) << text;
    }
    // The test has to stop if there is no message, because the next line dereferences the first
    // one. That one comes from the first case, the newer version.
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Alte Programmversion -> kann Daten nicht lesen!");

    ConcreteGrade g = Filled_Concrete();
    // The writer refuses a value that is not a number, as the reader would refuse the record
    // later.
    g.E_cm = std::nan("");
    std::string text = Written_Grades([&] { EXPECT_EQ(Write_Concrete_Grade(&g), IO_FAILED); });
}

TEST(GradeFileTest, RebarRecordRoundTrips)
{
    RebarGrade r, back;
    Init_Legacy_Rebar_Grade(&r, 0);
    std::memset(&back, 0, sizeof back);
    std::string text = Written_Grades([&] { EXPECT_EQ(Write_Rebar_Grade(&r), IO_OK); });
    // The byte 0x8C takes the place of each blank in the name, which keeps the name one token. The
    // literal is split after the first one because a hexadecimal escape would run on into the
    // digits 220.
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n"
                    " 1.000000 # Strukturversionsnummer\n"
                    " BSt\x8C"
                    "220/340\x8C(nicht\x8Cmehr\x8Cgenormt!)  2.200000e+05  3.400000e+05  5.000000e-03 "
                    " 2.100000e+08  0.000000e+00 \n");
    ASSERT_EQ(Read_Grade(text, &back, Read_Rebar_Grade), IO_OK);
    EXPECT_STREQ(back.name, r.name);
    EXPECT_EQ(back.f_yk, r.f_yk);
    EXPECT_EQ(back.f_tk, r.f_tk);
    EXPECT_EQ(back.eps_uk, r.eps_uk);
    EXPECT_EQ(back.E_s, r.E_s);

    // A steel record without a structure version line is accepted too, with the same six values.
    ASSERT_EQ(Read_Grade(" 1.0\n B500B 5e5 5.25e5 0.025 2e8 0\n", &back, Read_Rebar_Grade), IO_OK);
    EXPECT_STREQ(back.name, "B500B");
    EXPECT_EQ(back.f_tk, 525000.0);

    RebarGrade before = back;
    // Steel records are written as version 1.0, so 2.0 is newer and refused, and the record read
    // just before stays in place.
    EXPECT_EQ(Read_Grade(" 1.0\n 2.0\n B500B 5e5 5.25e5 0.025 2e8 0\n", &back, Read_Rebar_Grade), IO_FAILED);
    EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0);
}

} } // namespace ubrobeton_test
