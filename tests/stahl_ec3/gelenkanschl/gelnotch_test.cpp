// Check of a notched secondary beam: the sections (web strip, tee, full
// section) against closed-form section values, the stress of the web strip
// by hand with and without the bolt holes, the print, and what cannot be
// checked.
#include "stahl_ec3/gelenkanschl/gelnotch.h"
#include "tests/stahl_ec3/gelenkanschl/gelwork.h"

#include "stahl_ec3/profile/profelast.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelnotch_test { namespace {

namespace {

// A welded I 300 x 150 x 7.1 x 10.7 without flange welds: plain rectangles.
void Welded_I(SteelProfile *p)
{
    Reset_Profile(p);
    p->type = PROFILE_I;
    p->h = 300;
    p->b_fo = p->b_fu = 150;
    p->t_w = 7.1;
    p->t_fo = p->t_fu = 10.7;
    Init_Material_Defaults(&p->material);
    ASSERT_EQ(Calc_Profile_Values(p, nullptr, 0, ""), CHECK_PASSED);
}

// Section values of rectangles (width b, height h, top at z) about their
// common centroid: A, z_s from the top, I_y.
struct Rects {
    double A = 0, S = 0, I0 = 0;
    std::vector<std::pair<double, double>> parts; // (area, centroid)
    void Add(double b, double h, double z)
    {
        A += b * h;
        S += b * h * (z + h / 2);
        I0 += b * h * h * h / 12;
        parts.push_back({b * h, z + h / 2});
    }
    double Z_s() const { return S / A; }
    double I_y() const
    {
        double I = I0;
        for (auto &p : parts)
            I += p.first * (p.second - Z_s()) * (p.second - Z_s());
        return I;
    }
};

struct Notch : GelenkWorkFixture {
    void SetUp() override
    {
        GelenkWorkFixture::SetUp();
        Welded_I(&S().nt_profile);
        S().s = 10; // Δx = l + 10 + 8.6/2
    }
    void Top(double e, double a)
    {
        S().notch_top = S().notch_top_print = 1;
        S().e_o = e;
        S().a_o = a;
    }
    void Bottom(double e, double a)
    {
        S().notch_bottom = S().notch_bottom_print = 1;
        S().e_u = e;
        S().a_u = a;
    }
};

} // namespace

TEST_F(Notch, TeeBesideTopNotchByHand)
{
    // Top notch 40 deep: a tee 260 high whose flange is the bottom one,
    // turned upside down; its centroid lies dz below the beam's.
    Top(40, 120);
    NotchSection sec;
    int valid = 0;
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_ONE, 0, &sec, &valid), 1);
    EXPECT_EQ(valid, 1);
    Rects t;
    t.Add(150, 10.7, 0);
    t.Add(7.1, 260 - 10.7, 10.7);
    const SteelProfile &p = sec.profile;
    EXPECT_EQ(p.type, PROFILE_T);
    EXPECT_NEAR(p.A, t.A, 1e-6 * t.A);
    EXPECT_NEAR(t.A, 3375.03, 0.01);
    EXPECT_NEAR(p.z_s, t.Z_s(), 1e-6);
    EXPECT_NEAR(p.I_y, t.I_y(), 1e-6 * t.I_y());
    // W_y at the tip of the web, the far fibre.
    EXPECT_NEAR(p.I_y / (p.h - p.z_s), t.I_y() / (260 - t.Z_s()), 1e-3);
    EXPECT_EQ(sec.mirrored, 1);
    EXPECT_EQ(sec.l, 120);
    EXPECT_NEAR(sec.dz, (300 - t.Z_s()) - 150, 1e-6);

    // The bottom notch alone: the tee stands as it is, its centroid above the beam's.
    S().notch_top = S().notch_top_print = 0;
    Bottom(40, 120);
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_ONE, 0, &sec, &valid), 1);
    EXPECT_EQ(sec.mirrored, 0);
    EXPECT_NEAR(sec.dz, t.Z_s() - 150, 1e-6);
}

// The limits within which a notch needs no stability check of its own, by
// hand: depth h/2 (one notch) or h/5 (two), length h up to h/t_w = 54.3
// (f_y 275 and below) or 48.0 (f_y 355), beyond it 160000 h/(h/t_w)^3 or
// 110000 h/(h/t_w)^3; above f_y 355 no rule, and values that cannot be
// judged, lie outside. A notch with a corner bore is compared as cut, r_b
// deeper and longer than its e and a.
TEST_F(Notch, StabilityLimitsOfTheNotchByHand)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        double h, t_w, f_y;
        double e_o, a_o, e_u, a_u; // 0 length: no notch
        int inside, grade;
        double depth_limit, length_limit;
        double r_b = 0.0;          // corner bore, 0 without
    };
    const Case cases[] = {
        {"IPE160 as IK-302", 160, 5.0, 235, 25, 100, 0, 0, 1, 275, 80.0, 160.0},
        {"IPE80, a = 150 > h", 80, 3.8, 235, 20, 150, 0, 0, 0, 275, 40.0, 80.0},
        {"deeper than h/2", 160, 5.0, 235, 81, 100, 0, 0, 0, 275, 80.0, 160.0},
        {"two notches deeper than h/5", 160, 5.0, 235, 25, 100, 33, 100, 0, 275, 32.0, 160.0},
        {"two notches within h/5", 160, 5.0, 235, 30, 100, 30, 80, 1, 275, 32.0, 160.0},
        {"slender web S235: 160000 h/75^3", 600, 8.0, 235, 50, 227, 0, 0, 1, 275, 300.0,
         160000.0 * 600 / (75.0 * 75 * 75)},
        {"slender web S235, a beyond", 600, 8.0, 235, 50, 230, 0, 0, 0, 275, 300.0,
         160000.0 * 600 / (75.0 * 75 * 75)},
        {"S355 up to h/t_w = 48", 480, 10.0, 355, 50, 480, 0, 0, 1, 355, 240.0, 480.0},
        {"slender web S355: 110000 h/60^3", 600, 10.0, 355, 50, 300, 0, 0, 1, 355, 300.0,
         110000.0 * 600 / (60.0 * 60 * 60)},
        {"S460: no rule", 160, 5.0, 460, 25, 100, 0, 0, 0, 0, 80.0, 0.0},
        {"bottom notch alone", 160, 5.0, 235, 0, 0, 25, 170, 0, 275, 80.0, 160.0},
        {"a not a number", 160, 5.0, 235, 25, nan, 0, 0, 0, 0, 0.0, 0.0},
        {"HE100B a = 100 cut to 108.5 > h", 100, 6.0, 235, 30, 100, 0, 0, 0, 275, 50.0, 100.0, 8.5},
        {"a = 91.5 cut to h exactly", 100, 6.0, 235, 30, 91.5, 0, 0, 1, 275, 50.0, 100.0, 8.5},
        {"e = 75 cut to 83.5 > h/2", 160, 5.0, 235, 75, 100, 0, 0, 0, 275, 80.0, 160.0, 8.5},
        {"two notches, e = 25 cut to 33.5 > h/5", 160, 5.0, 235, 25, 100, 20, 100, 0, 275, 32.0, 160.0, 8.5},
        {"a bore of no finite radius", 160, 5.0, 235, 25, 100, 0, 0, 0, 0, 0.0, 0.0, nan},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SteelProfile &p = S().nt_profile;
        p.h = c.h;
        p.t_w = c.t_w;
        p.material.fy = c.f_y;
        S().notch_top = S().notch_top_print = 0;
        S().notch_bottom = S().notch_bottom_print = 0;
        if (c.a_o != 0.0)
            Top(c.e_o, c.a_o);
        if (c.a_u != 0.0)
            Bottom(c.e_u, c.a_u);
        S().notch_bore = c.r_b != 0.0;
        S().r_notch = c.r_b;
        const NotchStabilityLimits l = Calc_Notch_Stability_Limits(&M(), 0);
        EXPECT_EQ(l.inside, c.inside);
        if (std::isfinite(c.a_o) && std::isfinite(c.r_b)) {
            EXPECT_NEAR(l.length, std::max(c.a_o, c.a_u) + c.r_b, 1e-9);
        }
        EXPECT_EQ(l.grade, c.grade);
        EXPECT_NEAR(l.depth_limit, c.depth_limit, 1e-9);
        EXPECT_NEAR(l.length_limit, c.length_limit, 1e-9);
    }
    // A side without notches is inside.
    S().notch_top = S().notch_top_print = 0;
    S().notch_bottom = S().notch_bottom_print = 0;
    EXPECT_EQ(Calc_Notch_Stability_Limits(&M(), 0).inside, 1);
    EXPECT_EQ(Calc_Notch_Stability_Limits(nullptr, 0).inside, 0);
}

TEST_F(Notch, SectionsByNotchLengths)
{
    // a_o = 120 > a_u = 80: the web strip at 80, the upside-down tee at 120,
    // the full section at 120.
    Top(40, 120);
    Bottom(30, 80);
    NotchSection sec;
    int valid = 0;
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_BOTH, 0, &sec, &valid), 1);
    EXPECT_EQ(sec.profile.type, PROFILE_FLAT);
    EXPECT_EQ(sec.profile.h, 230);
    EXPECT_EQ(sec.l, 80);
    EXPECT_NEAR(sec.dz, 115 + 40 - 150, 1e-9);
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_ONE, 0, &sec, &valid), 1);
    EXPECT_EQ(sec.mirrored, 1);
    EXPECT_EQ(sec.l, 120);
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_FULL, 0, &sec, &valid), 1);
    EXPECT_EQ(sec.l, 120);
    EXPECT_EQ(sec.dz, 0);
    EXPECT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_FULL, 1, &sec, &valid), 0);

    // Equal lengths: no tee section. Bores r = 8.5 at both ends of the strip,
    // both in the section: h = 300 - 70 - 2·8.5, still centred 5 mm below.
    S().a_o = 80;
    S().notch_bore = 1;
    S().r_notch = 8.5;
    EXPECT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_ONE, 0, &sec, &valid), 0);
    ASSERT_EQ(Build_Notch_Section(&M(), 0, NOTCH_SECTION_BOTH, 0, &sec, &valid), 1);
    EXPECT_NEAR(sec.profile.h, 213, 1e-9);
    EXPECT_NEAR(sec.dz, 5, 1e-9);
}

// The web strip 230 x 7.1 between a top notch 40 deep and a bottom notch 30
// deep, both 80 long: Δx = 80 + 10 + 4.3 = 94.3 mm, dz = 5 mm. Under
// N_Ed = 20 kN and V_z,Ed = 50 kN: M = 94.3·50 - 20·5 kNmm, and the stress
// at the edge σ = N/A + M/W governs: U = σ/f_y with γM0 = 1.0.
TEST_F(Notch, WebStripStressByHand)
{
    Top(40, 80);
    Bottom(30, 80);
    rec.nt_section_notch_only = 1;
    Load(0, 20000, 50000);
    const double A = 230 * 7.1, W = 7.1 * 230 * 230 / 6.0, M_y = 94.3 * 50000 - 20000 * 5.0;
    const double u = (20000 / A + M_y / W) / 235.0;
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 2, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_section[0], u, 0.0005);
    EXPECT_EQ(r.u_ct[0], 0.0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Nachweis bei \xA3x = 94.3 mm (bez. auf die HT-Achse) mit 2 Ausklinkungen")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "M\xCE\\Ed\xCEr = M\xCE\\1,Ed\xCEr + V\xCE\\1,Ed\xCEr" + std::string(OLI_Mult_Dot) +
                               "\xA3\xCE\\x\xCEr - N\xCE\\1,Ed\xCEr" + OLI_Mult_Dot +
                               "\xA3\xCE\\z\xCEr = 4.62 kNm,  \xA3x = 94.3 mm,  \xA3z = 5.0 mm"))
        << Joined(lines);

    // The plastic check has no method for the web strip (a flat bar): the
    // section counts as not checked.
    rec.nt_section_plastic = 1;
    r = GelenkanschlResult{};
    Load(0, 20000, 50000);
    out.clear();
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 1, 0), CHECK_FAILED);
    EXPECT_EQ(r.u_section[0], -1.0);
    EXPECT_TRUE(Has(Lines(), "Der Nachweis kann nicht geführt werden")) << Joined(Lines());
}

TEST_F(Notch, FinPlateInTensionUsesNetWeb)
{
    // Two holes d_0 = 22 mm in the strip: t_w' = 7.1·(230 - 2·22)/230.
    M().kind = GELENKANSCHL_FIN_PLATE;
    S().nt_fastener.d = 20;
    S().nt_fastener.dd = 2;
    S().nt_n_z = 2;
    Top(40, 80);
    Bottom(30, 80);
    rec.nt_section_notch_only = 1;
    Load(0, 20000, 50000);
    const double t = 7.1 * (230 - 44) / 230.0;
    const double A = 230 * t, W = t * 230 * 230 / 6.0, M_y = 94.3 * 50000 - 20000 * 5.0;
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 2, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_section[0], (20000 / A + M_y / W) / 235.0, 0.0005);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "mit 2 Ausklinkungen, Lochabzug (t\xCE\\w\xCEr' = A\xCE\\w,net\xCEr/A\xCE\\w\xCEr" +
                               std::string(OLI_Mult_Dot) + "t\xCE\\w\xCEr = 5.74 mm)"))
        << Joined(lines);
}

TEST_F(Notch, MirroredTeeIsSaid)
{
    Top(40, 120);
    rec.nt_section_notch_only = 1;
    Load(0, 0, 50000);
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 2, 0), CHECK_PASSED);
    EXPECT_GT(r.u_section[0], 0.0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Nachweis bei \xA3x = 134.3 mm (bez. auf die HT-Achse) mit Ausklinkung")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Profilquerschnitt an der y-Achse gespiegelt  \x88")) << Joined(lines);
}

// The page of a notch names its rule, judges the notch against its limits
// and prints the values of the cut section the stress check rests on. IK-302:
// a rolled IPE 160 (h 160, b 82, t_f 7.4, t_w 5, r 9) notched e = 25 at the
// top with a bore r_b = 8.5 leaves a tee of h = 160 - 25 - 8.5 = 126.5 whose
// values, without the root fillets (as the stress check takes it), are by
// hand: A = 82·7.4 + 5·119.1 = 1202.3 mm², z_s = (606.8·3.7 + 595.5·66.95) /
// 1202.3 = 35.03 mm, I_y = 82·7.4³/12 + 606.8·31.33² + 5·119.1³/12 +
// 595.5·31.92² = 1,909,050 mm⁴, W = I_y/91.47 = 20,870 mm³ at the stem's tip
// and I_y/35.03 = 54,500 mm³ at the flange. Two notches 25 deep leave a web
// strip of 160 - 2·(25 + 8.5) = 93: I_y = 5·93³/12 = 335,149 mm⁴, W = 7,207 mm³.
TEST_F(Notch, PageNamesTheRuleTheLimitsVerdictAndTheCutSectionsValues)
{
    SteelProfile &p = S().nt_profile;
    Reset_Profile(&p);
    p.type = PROFILE_I;
    p.h = 160, p.b_fo = p.b_fu = 82, p.t_w = 5, p.t_fo = p.t_fu = 7.4, p.rolled = 1, p.r = 9;
    Init_Material_Defaults(&p.material);
    p.material.fy = 235;
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, ""), CHECK_PASSED);
    S().notch_bore = 1;
    S().r_notch = 8.5;
    Top(25, 100);
    rec.nt_section_notch_only = 1;
    Load(0, 0, 10000);
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 2, 0), CHECK_PASSED);
    std::vector<std::string> lines = Lines();
    const std::string dot = OLI_Mult_Dot;
    for (const std::string &text :
         {"Nachweis elastisch nach EN 1993-1-1, 6.2.1(5), in jedem Punkt des Querschnitts: \xCC\xCE\\v\xCEr = "
          "(\xCC\xCE\\x\xCEr\xFD + 3" + dot + "\xD6\xFD)\xCE/1/2\xCEr \xF3 f\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr",
          std::string("(h/t\xCE\\w\xCEr = 32.0 < 54.3): e + r\xCE\\b\xCEr = 33.5 mm < 80.0 mm, a + r\xCE\\b\xCEr = "
                      "108.5 mm < 160.0 mm: eingehalten"),
          std::string("Grenzen f\x81r S275 verwendet, f\x81r f\xCE\\y\xCEr = 235.0 N/mm\xFD < 275 N/mm\xFD auf der "
                      "sicheren Seite"),
          std::string("T-Querschnitt ohne Ausrundungen: h = 126.5 mm,  A = 12.02 cm\xFD,  z\xCE\\s\xCEr = 35.0 mm (von "
                      "der Außenkante des Flanschs),  I\xCE\\y\xCEr = 190.91 cm\xCE/4\xCEr"),
          std::string("= 20.87 cm\xFC (Stegende),  W\xCE\\y,Flansch\xCEr = I\xCE\\y\xCEr/z\xCE\\s\xCEr = 54.50 cm\xFC "
                      "(Flansch)")})
        EXPECT_TRUE(Has(lines, text)) << text << "\n" << Joined(lines);

    // Both notches: the web strip's values; 33.5 deep against h/5 = 32 the
    // notch lies outside its limits, and S355 takes its own.
    Bottom(25, 100);
    p.material.fy = 355;
    r = GelenkanschlResult{};
    Load(0, 0, 10000);
    out.clear();
    (void)Check_Notched_Beam(&r, out.f, 2, 0);
    lines = Lines();
    for (const std::string &text :
         {std::string("e + r\xCE\\b\xCEr = 33.5 mm > 32.0 mm, a + r\xCE\\b\xCEr = 108.5 mm < 160.0 mm: nicht "
                      "eingehalten"),
          std::string("Stegstreifen: h = 93.0 mm,  t\xCE\\w\xCEr = 5.00 mm,  A = 4.65 cm\xFD,  I\xCE\\y\xCEr = 33.51 "
                      "cm\xCE/4\xCEr,  W\xCE\\y\xCEr = I\xCE\\y\xCEr/(h/2) = 7.21 cm\xFC")})
        EXPECT_TRUE(Has(lines, text)) << text << "\n" << Joined(lines);
    EXPECT_FALSE(Has(lines, "Grenzen f\x81r S")) << Joined(lines);
}

TEST_F(Notch, NothingToCheck)
{
    // No notch and the check limited to notches: nothing at all.
    rec.nt_section_notch_only = 1;
    Load(0, 0, 50000);
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 2, 1), CHECK_PASSED);
    EXPECT_EQ(out.text(), "");
    // Without the limit the full section is checked at Δx = 14.3 mm, with
    // its c/t utilisation.
    rec.nt_section_notch_only = 0;
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 1, 0), CHECK_PASSED);
    EXPECT_GT(r.u_section[0], 0.0);
    EXPECT_GT(r.u_ct[0], 0.0);
    EXPECT_TRUE(Has(Lines(), "Nachweis bei \xA3x = 14.3 mm (bez. auf die HT-Achse)"));
}

TEST_F(Notch, SectionsThatCannotBeChecked)
{
    // The notches leave no web: that section cannot be checked. The full
    // section behind it is still checked and printed, but the failure mark
    // stays for the combination, and the call fails.
    Top(150, 80);
    Bottom(150, 80);
    Load(0, 0, 50000);
    EXPECT_EQ(Check_Notched_Beam(&r, out.f, 1, 0), CHECK_FAILED);
    EXPECT_EQ(r.u_section[0], -1.0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Der Nachweis kann nicht geführt werden")) << Joined(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Nachweis bei \xA3x = 94.3 mm (bez. auf die HT-Achse)"),
              lines.end())
        << Joined(lines);

    // Forces that are not numbers are never passed.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        r = GelenkanschlResult{};
        Load(0, bad, 50000);
        EXPECT_EQ(Check_Notched_Beam(&r, nullptr, 1, 0), CHECK_FAILED);
        EXPECT_EQ(r.u_section[0], -1.0);
    }
}

namespace {

// The default connection (an IPE 300 notched at the top, on an IPE 400) as
// each kind on one side, with three combinations at the hinge: V_z = 30, 60
// and 15 kN.
struct InCalculation : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    GelenkanschlRecord r{};
    testutil::Capture out;
    void SetUp() override { Init_Gelenkanschl(&r); }
    void TearDown() override { Free_Gelenkanschl(&r); }
    void Make(int kind)
    {
        ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED);
        r.model.kind = kind;
        GelenkanschlSide &s = r.model.side[0];
        if (kind == GELENKANSCHL_FIN_PLATE) {
            s.fin_plate.t = 10;
            s.fin_plate.b = 150;
            s.fin_plate.l = 130;
            s.nt_n_x = 2;
            s.nt_e_x0 = 30;
            s.nt_p_x[0] = 60;
            s.a_w = 5; // the model safety asks for 4.62 mm
        }
        r.check_welds = 1;
        r.check_nt_section = 1;
        (void)Copy_Common_Material_And_Bolts(&r.model);
        Alloc_Gelenklasten(&r.loads, 3, GELENKLASTEN_MODE_HINGE);
        const double v[3] = {30000, 60000, 15000};
        for (int i = 0; i < 3; ++i)
            r.loads.rows_b[i].V1z = v[i];
        r.print_options.results_mode = OLI_RESULTS_STANDARD;
        r.print_options.graphics = 0;
    }
};

} // namespace

TEST_F(InCalculation, WeldsAndNotchOfEveryKind)
{
    for (int kind = GELENKANSCHL_CLEATS_WELDED; kind <= GELENKANSCHL_FIN_PLATE; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Free_Gelenkanschl(&r);
        Init_Gelenkanschl(&r);
        Make(kind);
        out.clear();
        Calc_Gelenkanschl(&r, out.f);
        End_OLI_Para(out.f);
        const std::string text = out.text();
        EXPECT_EQ(r.input_error, 0) << text;
        EXPECT_EQ(r.governing_lc, 2);
        const bool welded = kind != GELENKANSCHL_CLEATS_BOLTED;
        EXPECT_EQ(text.find("Schweißnahtnachweis") != std::string::npos, welded);
        EXPECT_NE(text.find("Querschnittsnachweis des Nebenträgers"), std::string::npos);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GT(r.results[i].u_section[0], 0.0) << i;
            EXPECT_EQ(r.results[i].u_weld[0] > 0.0, welded) << i;
        }
        // Twice the load, twice the utilisations of the welds.
        if (welded) {
            EXPECT_NEAR(r.results[1].u_weld[0], 2 * r.results[0].u_weld[0], 0.002);
        }
    }
}

} } // namespace gelnotch_test
