// c/t classes of plate parts against EN 1993-1-1 Table 5.2, the stress
// distributions of a profile's parts, the section class of rolled and welded
// profiles, and the plate and shear buckling checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "nad/nadset.h"
#include "stahl_ec3/profile/profclass.h"
#include "stahl_ec3/profile/profct.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profct_test { namespace {

namespace {

double eps_of(double fy, double E = 210000.0)
{
    return std::sqrt(235.0 / fy * E / 210000.0);
}

// The class of a part whose c/t is the given multiple of epsilon.
int class_at(int kind, double limit_eps, double factor, double fy, double E, double alpha)
{
    const double e = eps_of(fy, E);
    const double ct = limit_eps * factor * (kind == CT_PART_TUBE ? e * e : e);
    return Calc_Part_Ct_Class(kind, 0, nullptr, ct, fy, E, alpha, 0.0, 0.0);
}

TEST(PartCtClass, LimitsOfTable52)
{
    // Class k holds up to its limit and gives way to k + 1 just above it.
    struct Row {
        const char *what;
        int kind;
        double alpha;
        double L[3];  // in units of epsilon (epsilon² for tubes), EN 1993-1-1 Table 5.2
    } rows[] = {
        {"internal, compression", CT_PART_INTERNAL, 1000.0, {33, 38, 42}},
        {"internal, bending (psi = -1)", CT_PART_INTERNAL, 0.5, {72, 83, 124}},
        // alpha = 0.4, psi = -1.5: 36/alpha, 41.5/alpha, 62(1 - psi)sqrt(-psi)
        {"internal, alpha 0.4", CT_PART_INTERNAL, 0.4, {90, 103.75, 62 * 2.5 * std::sqrt(1.5)}},
        // alpha = 0.75, psi = -1/3: 396/(13 alpha - 1), 456/(13 alpha - 1), the system's 126/(psi + 2)
        {"internal, alpha 0.75", CT_PART_INTERNAL, 0.75, {396 / 8.75, 456 / 8.75, 126 / (2 - 1.0 / 3)}},
        {"outstand, compression", CT_PART_OUTSTAND, 1000.0, {9, 10, 14}},
        // tip in compression, alpha 0.8 (psi = -0.25): 9/alpha, 10/alpha, 21 sqrt(k_sigma) with
        // k_sigma = 0.57 - 0.21 psi + 0.07 psi²
        {"outstand, tip compressed", CT_PART_OUTSTAND, 0.8, {11.25, 12.5, 21 * std::sqrt(0.57 + 0.0525 + 0.004375)}},
        // tip in tension, alpha 0.5 (psi = -1): 9/(alpha sqrt alpha), k_sigma = 23.8
        {"outstand, tip in tension", CT_PART_OUTSTAND, -0.5, {9 / std::pow(0.5, 1.5), 10 / std::pow(0.5, 1.5),
                                                               21 * std::sqrt(23.8)}},
        // both ends compressed, root more (psi = 0.5): k_sigma = 0.578/(psi + 0.34)
        {"outstand, root more compressed", CT_PART_OUTSTAND, -2.0, {9, 10, 21 * std::sqrt(0.578 / 0.84)}},
        {"tube", CT_PART_TUBE, 1000.0, {50, 70, 90}},
        {"angle, h/t", CT_PART_ANGLE_H, 1000.0, {9, 10, 15}},
        {"angle, (b + h)/2t", CT_PART_ANGLE_BH, 1000.0, {9, 10, 11.5}},
    };
    struct Material {
        double fy, E;
    } materials[] = {{235, 210000}, {355, 210000}, {250, 70000} /* aluminium f_o and E */};
    for (const Row &r : rows)
        for (const Material &m : materials) {
            SCOPED_TRACE(std::string(r.what) + ", fy " + std::to_string(m.fy));
            for (int k = 0; k < 3; k++) {
                EXPECT_EQ(class_at(r.kind, r.L[k], 1 - 1e-9, m.fy, m.E, r.alpha), k + 1);
                EXPECT_EQ(class_at(r.kind, r.L[k], 1 + 1e-7, m.fy, m.E, r.alpha), k + 2);
            }
        }
}

TEST(PartCtClass, UtilisationRaiseAndParts)
{
    const double e = eps_of(355);
    double u = -1;
    // IPE-like web in bending, c/t = 41.5 eps: U = 41.5/124 with respect to class 3.
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, 41.5 * e, 355, 0, 0.5, 0, 0), 1);
    EXPECT_NEAR(u, 41.5 / 124, 1e-12);
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 1, &u, 41.5 * e, 355, 0, 0.5, 0, 0), 1);
    EXPECT_NEAR(u, 41.5 / 72, 1e-12);
    // At the class-3 limit 42 eps U is 1; 0.08 % beyond it U stays 1.0008.
    Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, 42 * e, 355, 0, 1000, 0, 0);
    EXPECT_NEAR(u, 1.0, 1e-12);
    Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, 42 * 1.0008 * e, 355, 0, 1000, 0, 0);
    EXPECT_NEAR(u, 1.0008, 1e-12);
    // sigma_com = f_y/(4 gamma): the class-3 limit doubles for a plate, quadruples for a tube.
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 0, nullptr, 80 * e, 355, 0, 1000, 355 / 4.4, 1.1), 3);
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 0, nullptr, 85 * e, 355, 0, 1000, 355 / 4.4, 1.1), 4);
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_TUBE, 0, nullptr, 350 * e * e, 355, 0, 1000, 355 / 4.4, 1.1), 3);
    // sigma_com = f_y/gamma: no raise.
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 0, nullptr, 43 * e, 355, 0, 1000, 355 / 1.1, 1.1), 4);
    // Not checked: tiny c/t, no compression.
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, 0.0005, 355, 0, 1, 0, 0), 0);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_OUTSTAND, 3, &u, 20, 355, 0, 0.005, 0, 0), 0);
    // An outstand with alpha -0.4 takes the tip-in-tension limits of alpha 0.4.
    const double L1 = 9 / (0.4 * std::sqrt(0.4));
    EXPECT_EQ(class_at(CT_PART_OUTSTAND, L1, 1 - 1e-9, 235, 210000, -0.4), 1);
    EXPECT_EQ(class_at(CT_PART_OUTSTAND, L1, 1 + 1e-7, 235, 210000, -0.4), 2);
    // Both ends compressed (psi 0.9): the limits stay those of the whole width in compression.
    EXPECT_EQ(class_at(CT_PART_INTERNAL, 33, 1 - 1e-9, 235, 210000, 10.0), 1);
    // Input that cannot be judged.
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, NAN, 355, 0, 1000, 0, 0), 4);
    EXPECT_EQ(u, UTILISATION_UNJUDGED);
}

TEST(PartCtClass, PrintOfAPartWithRaisedLimit)
{
    testutil::Capture out;
    double u = 0;
    CtClassCheck check;
    Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, &u, 40, 235, 0, 1000, 235 / 4.0, 1.0, &check);
    Print_Part_Ct_Class(out.f, 2, "Steg", check);
    const auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Steg");
    EXPECT_EQ(l[1], "  Q-Klasse 3 für c/t = 40.00 (beidseitig gestützt) < 84.00╬/.╬r¥ = 84.00");
    EXPECT_EQ(l[2], "  ╠╬\\com,Ed╬r = 58.75 N/mm²:  max c/t = 2.00╬/.╬r42.00╬/.╬r¥ = 84.00╬/.╬r¥ = 84.00");
    EXPECT_EQ(l[3], "  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.476");
}

// The record a part's class line is printed from, against hand values of
// EN 1993-1-1 Table 5.2: the limit of the class found as a c/t, the raised
// class-3 limit and the largest c/t the utilisation stands for.
TEST(PartCtClass, RecordHoldsWhatItsLineShows)
{
    const double e2 = 235.0 / 355.0; // epsilon² of S355
    const struct {
        int kind;
        double ct, fy, alpha, sigma, gamma;
        int cls;
        double u, limit_ct, max_ct, raised_ct;
    } cases[] = {
        // 33 < 35 <= 38: class 2; U against 42
        {CT_PART_INTERNAL, 35, 235, 1000, 0, 0, 2, 35.0 / 42, 38, 42, 0},
        // d/t 40 over 0.662 = 60.4: 50 < 60.4 <= 70 (70·0.662 = 46.34), U against 90·0.662 = 59.58
        {CT_PART_TUBE, 40, 355, 1000, 0, 0, 2, 40 / (90 * e2), 70 * e2, 90 * e2, 0},
        // sigma_com f_y/4: the class-3 limit 14·2 = 28; 10 < 12 <= 28
        {CT_PART_OUTSTAND, 12, 235, 1000, 235.0 / 4, 1.0, 3, 12.0 / 28, 28, 28, 28},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        CtClassCheck k;
        double u = 0;
        EXPECT_EQ(Calc_Part_Ct_Class(c.kind, 3, &u, c.ct, c.fy, 0, c.alpha, c.sigma, c.gamma, &k), c.cls);
        EXPECT_EQ(k.cls, c.cls);
        EXPECT_NEAR(k.u, c.u, 1e-9);
        EXPECT_EQ(u, k.u);
        EXPECT_NEAR(k.shown_limit_ct, c.limit_ct, 1e-9);
        EXPECT_NEAR(k.max_ct, c.max_ct, 1e-9);
        EXPECT_EQ(k.raised, c.raised_ct > 0);
        if (k.raised) {
            EXPECT_NEAR(k.limit_raised_ct, c.raised_ct, 1e-9);
        }
    }
    // A part that is not checked prints nothing.
    CtClassCheck none;
    EXPECT_EQ(Calc_Part_Ct_Class(CT_PART_INTERNAL, 3, nullptr, 0.0005, 355, 0, 1, 0, 0, &none), 0);
    testutil::Capture out;
    Print_Part_Ct_Class(out.f, 2, "Steg", none);
    EXPECT_TRUE(Para_Lines(out).empty());
}

SteelProfile rolled_i(double h, double b, double tw, double tf, double r)
{
    return Rolled_I(PROFILE_I, h, b, tw, tf, r);
}

TEST(PartStresses, DistributionsOfAnIAndATee)
{
    SteelProfile p = rolled_i(300, 150, 7.1, 10.7, 15);
    double at, ab, aw, st, sb, sw;
    // Sagging moment (compression at the top in the class convention: M_y turned).
    bool elastic = false;
    Calc_Profile_Part_Stresses(&p, &at, &ab, 0, -1e8, 0, &aw, &st, &sb, &sw, &elastic);
    EXPECT_TRUE(elastic); // the web in bending: alpha 0.5 is determined elastically
    EXPECT_EQ(at, 1000.0);
    EXPECT_EQ(ab, 0.0);
    EXPECT_NEAR(aw, 0.5, 1e-9);
    EXPECT_NEAR(st, 1e8 * (p.z_s - p.t_fo / 2) / p.I_y, 1e-9);
    // Compression only: every part uniform with N/A.
    Calc_Profile_Part_Stresses(&p, &at, &ab, 1e5, 0, 0, &aw, &st, &sb, &sw, &elastic);
    EXPECT_FALSE(elastic);
    EXPECT_EQ(aw, 1000.0);
    EXPECT_NEAR(sw, 1e5 / p.A, 1e-9);
    // Tension only: nothing compressed.
    Calc_Profile_Part_Stresses(&p, &at, &ab, -1e5, 0, 0, &aw, &st, &sb, &sw, nullptr);
    EXPECT_EQ(at + ab + aw, 0.0);

    // A tee with its flange in tension: the web root is the more compressed end? No:
    // hogging compresses the web tip; sagging the flange, the web root more than its tip.
    SteelProfile t;
    Reset_Profile(&t);
    Init_Material_Defaults(&t.material);
    t.type = PROFILE_T;
    t.rolled = 1;
    t.h = 100;
    t.b_fo = 100;
    t.t_w = 11;
    t.t_fo = 11;
    t.r = 6;
    ASSERT_EQ(Calc_Profile_Values(&t, nullptr, 0, nullptr), CHECK_PASSED);
    Calc_Profile_Part_Stresses(&t, &at, nullptr, 2e4, -1e6, 0, &aw, nullptr, nullptr, &sw, nullptr);
    EXPECT_LT(aw, 0.0);  // root more compressed: tip-in-tension limits
    Calc_Profile_Part_Stresses(&t, &at, nullptr, 0, 1e6, 0, &aw, nullptr, nullptr, &sw, nullptr);
    EXPECT_GT(aw, 0.0);  // tip compressed
    EXPECT_EQ(at, 0.0);  // flange in tension
}

TEST(SectionClass, RolledIUnderCompressionAndBending)
{
    // IPE 300: web c/t = 248.6/7.1 = 35.0, flange c/t = 56.45/10.7 = 5.28.
    SteelProfile p = rolled_i(300, 150, 7.1, 10.7, 15);
    ASSERT_NEAR(p.d_w / p.t_w, 35.01, 0.01);
    int c1 = -1, c2 = -1, c3 = -1;
    double u = -1;
    EXPECT_EQ(Calc_Section_Class(&p, 1e5, 0, 0, 1.0, 1, 0, &c1, &c2, &c3, 3, &u), 2);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(c3, 2);
    EXPECT_NEAR(u, p.d_w / p.t_w / 42.0, 1e-9);
    EXPECT_EQ(Calc_Section_Class(&p, 0, 1e8, 0, 1.0, 1, 0, &c1, &c2, &c3, 0, &u), 1);
    EXPECT_EQ(u, 0.0);
    // Tension (N negative in this convention): nothing compressed.
    EXPECT_EQ(Calc_Section_Class(&p, -5000, 0, 0, 1.0, 1, 0, &c1, &c2, &c3, 3, &u), 0);
    // S355: the web in compression exceeds 42 eps = 34.2 -> class 4.
    p.material.fy = 355;
    EXPECT_EQ(Calc_Section_Class(&p, 1e5, 0, 0, 1.0, 1, 0, nullptr, nullptr, &c3, 0, nullptr), 4);
    // ... and the raise of the class-3 limit for a small stress brings it back.
    EXPECT_EQ(Calc_Section_Class(&p, 1e5, 0, 0, 1.0, 0, 0, nullptr, nullptr, &c3, 0, nullptr), 3);
}

TEST(SectionClass, SpecialTypesAndPrint)
{
    SteelProfile r = Parametric_Profile(PROFILE_ROUND, 30);
    ASSERT_TRUE(Profile_Computed(&r));
    int c3 = 0;
    double u = -1;
    EXPECT_EQ(Calc_Section_Class(&r, 1e4, 1e6, 0, 1.0, 0, 0, nullptr, nullptr, &c3, 3, &u), 1);
    EXPECT_EQ(c3, 1);
    EXPECT_EQ(u, 0.0);
    // Its heading names no class and ends without a line end.
    {
        testutil::Capture round_out;
        const SectionClassRecord rec = Calc_Section_Class_Record(&r, 1e4, 1e6, 0, 1.0, 0, 0, 3, "");
        EXPECT_EQ(rec.cls, 1);
        Print_Section_Class(round_out.f, 2, rec);
        Print_OLI_Text(round_out.f, "|");
        auto l = Para_Lines(round_out);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: |");
    }

    SteelProfile t;
    Reset_Profile(&t);
    t.type = 0;
    EXPECT_EQ(Calc_Section_Class(&t, 1e4, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr), -1);

    // A welded box whose top flange is in tension has no overhang line.
    SteelProfile b;
    Reset_Profile(&b);
    Init_Material_Defaults(&b.material);
    b.type = PROFILE_BOX;
    b.h = 400;
    b.t_w = 8;
    b.b_fo = b.b_fu = 300;
    b.t_fo = b.t_fu = 12;
    b.b_uo = b.b_uu = 40;
    b.a_o = b.a_u = 4;
    ASSERT_EQ(Calc_Profile_Values(&b, nullptr, 0, nullptr), CHECK_PASSED);
    testutil::Capture out;
    Print_Section_Class(out.f, 2, Calc_Section_Class_Record(&b, 0, 1e8, 0, 1.0, 0, 0, 3, ""));
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Überstand unten"));
    EXPECT_FALSE(Has_Text(l, "Überstand oben"));
    EXPECT_TRUE(Has_Text(l, "Gesamt: Q-Klasse 1,  c/t-Ausnutzung U╬\\c/t╬r = "));
    EXPECT_EQ(l[0], "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: ");
}

TEST(Buckling, PlateBucklingByMethod)
{
    // IPE 300 in S355 under compression: class 4 with, 3 without the raise... class 4 here.
    SteelProfile p = rolled_i(300, 150, 7.1, 10.7, 15);
    EXPECT_EQ(Check_Profile_Plate_Buckling(&p, SECTION_METHOD_NONE, 1e5, 0, 0, 1.0, nullptr, 0), 0);
    // S235 compression: class 2, allowed under both methods.
    EXPECT_EQ(Check_Profile_Plate_Buckling(&p, SECTION_METHOD_PLASTIC, 1e5, 0, 0, 1.0, nullptr, 0), 0);
    p.material.fy = 300;  // web 35.0/0.885 = 39.6 eps: class 3
    testutil::Capture out;
    EXPECT_EQ(Check_Profile_Plate_Buckling(&p, SECTION_METHOD_PLASTIC, 1e5, 0, 0, 1.0, out.f, 2), 1);
    EXPECT_EQ(Check_Profile_Plate_Buckling(&p, SECTION_METHOD_ELASTIC, 1e5, 0, 0, 1.0, out.f, 0), 0);
    EXPECT_EQ(Check_Web_Plate_Buckling(&p, SECTION_METHOD_PLASTIC, 1e5, 0, 0, 1.0, nullptr, 0), 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2");
    EXPECT_EQ(l[1], std::string("Plattenbeulen: Q-Klasse des Profils 3 ") + Get_OLI_Red() + "╬H>╬r" +
                        Get_OLI_Color_Reset() + " 2  ê  genauer Nachweis erforderlich " + Get_OLI_Alert());
    EXPECT_EQ(l[2], std::string("Plattenbeulen: Q-Klasse des Profils 3 ¾ 3  ") + Get_OLI_Ok());
}

TEST(Buckling, ShearBucklingLimit)
{
    NadEC3Params *nad = Get_NAD_EC3_Params();
    nad->ec3_8.eta = 1.2;
    const double limit = 72 * eps_of(355) / 1.2;
    EXPECT_NEAR(limit, 48.82, 0.005);
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.0005) * 10, 10, 355, 210000, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.002) * 10, 10, 355, 210000, nullptr, 0), 1);
    EXPECT_EQ(Check_Shear_Buckling(500, 0, 355, 210000, nullptr, 0), 1);   // no thickness: not judged
    EXPECT_EQ(Check_Shear_Buckling(500, NAN, 355, 210000, nullptr, 0), 1);
    testutil::Capture out;
    Check_Shear_Buckling(400, 10, 355, 210000, out.f, 2);
    Check_Shear_Buckling(480, 10, 355, 210000, out.f, 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 40.00 ¾ 72╬/.╬r¥/┴ = 48.82,  h╬\\p╬r = 400.0 mm,  "
                                "t╬\\p╬r = 10.0 mm  ") + Get_OLI_Ok());
    EXPECT_EQ(l[1], "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 48.00 ¾ 72╬/.╬r¥/┴ = 48.82  " + std::string(Get_OLI_Ok()));
    // Without a usable eta the factor is 1.0.
    nad->ec3_8.eta = 0;
    EXPECT_EQ(Check_Shear_Buckling(72 * 0.99 * 10 * eps_of(355), 10, 355, 210000, nullptr, 0), 0);
}

} // namespace

} } // namespace profct_test
