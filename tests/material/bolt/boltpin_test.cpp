// Pins and eye bars in the complete bolted-joint check, against hand
// calculations to EN 1993-1-8 Tables 3.9 (eye-bar geometry) and 3.10 (pins).
#include "material/bolt/boltchk.h"
#include "tests/material/bolt/boltfix.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace boltpin_test { namespace {

namespace {

// The test pin: d = 29, d0 = 30, f_yp = 340, f_up = 420; t1 = 20, t2 = 10, S235.
struct PinTest : LapJointFixture {
    void SetUp() override
    {
        LapJointFixture::SetUp();
        Pin();
    }
    static double W_el()
    {
        return PI * 29 * 29 * 29 / 32;
    } // 2394.5 mm³
};

// Option A with F_Ed = 100 kN, t1 = 20, f_y = 235, gamma_M0 = 1.0, d0 = 30:
// c_min = 100000 / (2 * 20 * 235) + 10 = 20.64 mm, a_min = 30.64 mm. With
// e1 = 46 (a = 31) and e2 = 35 (c = 20) the side distance fails; eye bar 2
// (F_Ed/2 on 10 mm) has the same minima.
TEST_F(PinTest, OptionAGeometry)
{
    j.eye_bar_geometry = 1;
    j.e1 = 46;
    j.e2 = 35;
    j.F_Ed = 100000;
    j.summary = 1;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 2), 1);
    EXPECT_EQ(j.result_flags & (JOINT_FAILED | JOINT_FAIL_GEOMETRY), JOINT_FAILED | JOINT_FAIL_GEOMETRY);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "╬HGeometrische Anforderungen")) << Joined(l);
    EXPECT_TRUE(Has(l, "Möglichkeit A:  Vorgabe von t = t╬\\1╬r = 20.0 mm, d╬\\0╬r = 30.0 mm, F╬\\Ed╬r = 100.00 kN"));
    EXPECT_TRUE(Has(l, "Möglichkeit A:  Vorgabe von t = t╬\\2╬r = 10.0 mm, d╬\\0╬r = 30.0 mm, F╬\\Ed╬r/2 = 50.0 kN"));
    EXPECT_TRUE(Has(l, "+ 2/3╬/.╬rd╬\\0╬r = 30.6 mm"));
    EXPECT_TRUE(Has(l, "+ d╬\\0╬r/3 = 20.6 mm"));
    EXPECT_TRUE(Has(l, "a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = 31.0 mm  >  a╬\\min╬r = 30.6 mm  " + Ok()));
    EXPECT_TRUE(Has(l, "c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 20.0 mm  <  c╬\\min╬r = 20.6 mm  " + Not_Ok()));
    EXPECT_TRUE(Has(l, "Voraussetzungen nicht erfüllt (Geometrie)"));
    // e2 = 36 (c = 21) meets both eye bars.
    j.e2 = 36;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 2), 0);
}

// Option B with F_Ed = 100 kN and eye bars 2 of 12 mm: t_min = 0.7 sqrt(100000 / 235)
// = 14.4 mm (eye bar 2: 10.2 mm), d0,max = 2.5 t (eye bar 2: 30 mm, just met),
// min e1 = 1.6 d0 = 48, min c = 0.75 d0 = 22.5,
// min (e1 - e2) = 0.3 d0 = 9, min e2 = 1.25 d0 = 37.5 mm. e2 = 37.5 lies at
// its minimum: it prints as the minimum and fails. Eye bar 2 refers to eye
// bar 1 for the distances, or checks them when eye bar 1 goes unchecked.
TEST_F(PinTest, OptionBGeometry)
{
    struct Case {
        double e2;
        int options;
        int result;
        bool refers;
    } cases[] = {
        {40, 0, 0, true},
        {37.5, 0, 1, true},
        {37.5, JOINT_OPT_PLATE1_NO_CHECK, 1, false},
    };
    for (const Case &c : cases) {
        Pin();
        j.plate2.t = 12;
        j.eye_bar_geometry = 2;
        j.options = c.options;
        j.e1 = 60;
        j.e2 = c.e2;
        j.F_Ed = 100000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.e2;
        EXPECT_EQ((j.result_flags & JOINT_FAIL_GEOMETRY) != 0, c.result == 1);
        auto l = Lines();
        EXPECT_EQ(Has(l, "Kontrolle der Abstände s. Augenstab 1"), c.refers) << Joined(l);
        if (c.options == 0) {
            EXPECT_TRUE(Has(l, "t = 20.0 mm  >  t╬\\min╬r = 14.4 mm  " + Ok()));
        }
        EXPECT_TRUE(Has(l, "d╬\\0╬r = 30.0 mm  ¾  d╬\\0,max╬r = 30.0 mm  " + Ok()));
        if (c.result) {
            EXPECT_TRUE(Has(l, "e╬\\2╬r = 37.5 mm  ‗  min e╬\\2╬r = 37.5 mm  " + Not_Ok())) << Joined(l);
        }
    }
}

// The geometry is checked also without loads, under F = 0: option A then
// asks a >= 2/3 d0 and c >= d0/3 = 10 mm; e2 = 24 (c = 9) fails.
TEST_F(PinTest, GeometryWithoutLoads)
{
    j.loads_given = 0;
    j.eye_bar_geometry = 1;
    j.e1 = 46;
    j.e2 = 24;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1);
    EXPECT_EQ(j.result_flags, JOINT_FAILED | JOINT_FAIL_GEOMETRY);
    EXPECT_TRUE(Has(Lines(), "c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = 9.0 mm  <  c╬\\min╬r = 10.0 mm  " + Not_Ok()));
    j.e2 = 26;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 0);
}

// Shear of the pin per shear plane: F_v,Rd = 0.6 * pi/4 * 29² * 420 / 1.25 =
// 133160 N against F_Ed/2; a bolt used as a pin takes the whole F_Ed.
TEST_F(PinTest, PinShear)
{
    struct Case {
        int options;
        const char *line;
    } cases[] = {
        {0, "F╬\\v,Ed╬r = F╬\\Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r = 133.16 kN  ê  U = 0.375"},
        {JOINT_OPT_PIN_IS_BOLT, "F╬\\v,Ed╬r = F╬\\Ed╬r = 100.0 kN  <  F╬\\v,Rd╬r = 133.16 kN  ê  U = 0.751"},
    };
    for (const Case &c : cases) {
        Pin();
        j.options = c.options;
        j.F_Ed = 100000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
        EXPECT_NEAR(j.results.Fv_Rd, 0.6 * PI / 4 * 29 * 29 * 420 / 1.25, 1e-6);
        auto l = Lines();
        EXPECT_TRUE(Has(l, "╬HAbscheren"));
        EXPECT_TRUE(Has(l, c.line)) << Joined(l);
    }
}

// Bending: M_Ed = F_Ed (t1 + 4 gap + 2 t2) / 8 = 100 * 40 / 8 = 500 kN mm
// (0.50 kNm); M_Rd of a pin 1.5 f_yp W_el / gamma_M0, of a bolt of 10.9
// 0.9 f_yp W_el, of a bolt of 8.8 0.9 f_yp W_pl with W_pl = 16/(3 pi) W_el.
// A bolt used as a pin carries the whole F_Ed per shear plane: with 10.9
// shear and bending together reach (100/133.16)² + (0.5/0.733)² = 1.03.
TEST_F(PinTest, PinBending)
{
    struct Case {
        int options, cls;
        double factor;
        const char *formula;
        int result;
    } cases[] = {
        {0, 5, 1.5, "M╬\\Rd╬r = (1.5╬/.╬rf╬\\yp╬r╬/.╬rW╬\\el╬r) / └╬\\M0╬r", 0},
        {JOINT_OPT_PIN_IS_BOLT, 6, 0.9, "M╬\\Rd╬r = (0.9╬/.╬rf╬\\yp╬r╬/.╬rW╬\\el╬r) / └╬\\M0╬r", 1},
        {JOINT_OPT_PIN_IS_BOLT, 5, 0.9 * 16 / (3 * PI), "M╬\\Rd╬r = (0.9╬/.╬rf╬\\yp╬r╬/.╬rW╬\\pl╬r) / └╬\\M0╬r", 0},
    };
    for (const Case &c : cases) {
        Pin();
        j.options = c.options;
        j.fastener.bolt_class = c.cls;
        j.F_Ed = 100000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 2), c.result) << c.cls;
        EXPECT_EQ(j.result_flags, c.result ? JOINT_FAILED : 0); // the interaction, not the bending
        EXPECT_NEAR(j.M_Ed, 500.0, 1e-9);
        EXPECT_NEAR(j.results.M_Rd, c.factor * 340 * W_el() * 0.001, 1e-6);
        auto l = Lines();
        EXPECT_TRUE(Has(l, "M╬\\Ed╬r = F╬\\Ed╬r ╬/.╬r (t╬\\1╬r+4╬/.╬rút+2╬/.╬rt╬\\2╬r)/8 = 0.50 kNm")) << Joined(l);
        EXPECT_TRUE(Has(l, c.formula)) << Joined(l);
        EXPECT_EQ(Has(l, "mit dem elastischen Widerstandsmoment berechnet"), c.cls == 6 && c.options != 0);
    }
    // The gap enters four times: gap 5 -> 100 * 60 / 8 = 750 kN mm.
    j.gap = 5;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 0);
    EXPECT_NEAR(j.M_Ed, 750.0, 1e-9);
}

// A replaceable pin at the serviceability limit state with F_Ed,ser = 60 kN:
// F_b,Rd,ser = 0.6 * 235 * 29 * 20 / 1.0 = 81780 N; sigma_h,Ed =
// 0.591 sqrt(210000 * 60000 * (30 - 29) / (29² * 20)) = 511.5 N/mm² against
// f_h,Rd = 2.5 * 235 / 1.0 = 587.5 N/mm²; M_Rd,ser = 0.8 * 340 * W_el.
TEST_F(PinTest, ReplaceablePinAtServiceability)
{
    j.fastener.pin_replaceable = 1;
    j.F_Ed = 100000;
    j.F_Ed_ser = 60000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    const double sigma = 0.591 * std::sqrt(210000.0 * 60000 / (29.0 * 29 * 20));
    EXPECT_NEAR(j.results.Fb_Rd_ser1, 0.6 * 235 * 29 * 20, 1e-6);
    EXPECT_NEAR(j.results.Fb_Rd_ser2, 0.6 * 235 * 29 * 10, 1e-6);
    EXPECT_NEAR(j.results.sigma_h_Ed1, sigma, 1e-9);
    EXPECT_NEAR(j.results.sigma_h_Ed2, sigma, 1e-9); // F/2 on t/2
    EXPECT_NEAR(j.results.fh_Rd1, 587.5, 1e-9);
    EXPECT_NEAR(j.results.M_Rd_ser, 0.8 * 340 * W_el() * 0.001, 1e-6);
    EXPECT_NEAR(j.M_Ed_ser, 60000 * 5.0 * 0.001, 1e-9);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "╠╬\\h,Ed╬r = 511.5 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  ê  U = 0.871  <  1  " + Ok()))
        << Joined(l);
    EXPECT_TRUE(Has(l, "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2 = 30.0 kN  <  F╬\\b,Rd,ser╬r = 40.89 kN"));
}

// Tension of the pin only above 0.1 N; shear with tension passes up to
// U = 1, as every other check (0.04 % above it fails, its digit shown).
TEST_F(PinTest, PinTensionAndInteraction)
{
    j.options = JOINT_OPT_PIN_NO_BENDING; // M_Ed stays 0
    j.fastener.fub = 800;
    j.fastener.As = 561;
    j.Ft_Ed = 0.1;
    j.F_Ed = 100000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    EXPECT_DOUBLE_EQ(j.results.Ft_Rd, 0.0);
    EXPECT_FALSE(Has(Lines(), "Zug"));
    const double Fv = 0.6 * PI / 4 * 29 * 29 * 420 / 1.25, Ft = 0.9 * 800 * 561 / 1.25;
    struct Case {
        double U;
        int result;
        const char *line;
    } cases[] = {
        {1.0, 0, " = 1.000  ¾  1  "},
        {1.0004, 1, " = 1.0004  >  1  "},
        {1.0016, 1, " = 1.002  >  1  "},
    };
    for (const Case &c : cases) {
        j.F_Ed = Fv; // shear term 0.5 with F_Ed/2 per plane
        j.Ft_Ed = (c.U - 0.5) * 1.4 * Ft;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.U;
        EXPECT_NEAR(j.results.Ft_Rd, Ft, 1e-6);
        auto l = Lines();
        EXPECT_TRUE(Has(l, "╬HKombination von Abscheren und Zug"));
        EXPECT_TRUE(Has(l, std::string("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r)") + c.line +
                               (c.result ? Not_Ok() : Ok())))
            << Joined(l);
        EXPECT_EQ(j.result_flags, c.result ? JOINT_FAILED : 0);
    }
}

// Shear with bending: (F_v,Ed/F_v,Rd)² + (M_Ed/M_Rd)².
TEST_F(PinTest, ShearAndBending)
{
    j.F_Ed = 100000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    const double v = 50000 / (0.6 * PI / 4 * 29 * 29 * 420 / 1.25), m = 500.0 / (1.5 * 340 * W_el() * 0.001);
    EXPECT_NEAR(j.results.U_vm, v * v + m * m, 1e-12);
    EXPECT_TRUE(Has(Lines(), "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.309  <  1  " + Ok()));
}

// Without loads: no geometry without an option, no moment, no interaction;
// level 0 prints the resistances.
TEST_F(PinTest, CapacitiesOnly)
{
    j.loads_given = 0;
    j.F_Ed = 100000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_DOUBLE_EQ(j.M_Ed, 0.0);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "F╬\\v,Rd╬r = 133.16 kN")) << Joined(l);
    EXPECT_TRUE(Has(l, "F╬\\b,Rd╬r = 204.45 kN")); // 1.5 * 20 * 235 * 29
    EXPECT_TRUE(Has(l, "M╬\\Rd╬r = 1.221 kNm"));
    EXPECT_FALSE(Has(l, "Kombination"));
    EXPECT_FALSE(Has(l, "Biegemoment"));
}

} // namespace

} } // namespace boltpin_test
