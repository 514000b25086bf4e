// Equivalent T-stub in compression (EN 1993-1-8 6.2.5) against hand
// calculations, its limits of the projections, the load check and its
// verdict, the refusals of its input and its file block.
#include "material/comp/tstubcomp.h"
#include "tests/material/paralines.h"
#include "tests/material/comp/tstubhand.h"
#include "tests/material/matworld.h"
#include "tests/testutil.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadec2.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tstubcomp_test { namespace {

namespace {

// A base plate of 300 x 400 x 20 mm in S235 under a column plate of 200 x 20
// mm with c_1 = 50 mm, on C20/25 (beta_j = 2/3, A_c1/A_c0 = 1), gamma_M0 = 1.
struct TStubCompressionTest : ::testing::Test {
    testutil::Capture out;
    TStubCompressionOwner owner;
    TStubCompression *t = &owner.tstub;
    void SetUp() override
    {
        Reset_Material_World();
        EC3_Condition_Flag = 0;
        Set_Concrete(0.85, 1.5);
        Init_Partial_Factors(&owner.partial_factors);
        owner.partial_factors.gamma_M0 = 1.0;
        owner.owner_setting = 7;
        owner.check = 1;
        Init_Base_Plate_Example(t);
        Link_TStub_Compression(&owner);
    }
    // The concrete factors of the EC2 part of the set in force.
    static void Set_Concrete(double alpha_cc, double gamma_c)
    {
        NadEC2Params *ec2 = Get_NAD_EC2_Params();
        ec2->alpha_cc = alpha_cc;
        ec2->gamma_c[0] = gamma_c;
    }
    void TearDown() override
    {
        Set_NAD_By_Name(NAD_NAME_GERMAN);
        Host_Set_Refresh_Mode(0);
    }
};

// EN 1993-1-8 6.2.5 with EN 1992-1-1 3.1.6 and 6.7, factors of the EC2 set
// in force (alpha_cc = 0.85, gamma_c = 1.5 as in the German annex):
//   f_cd = 0.85 * 20 / 1.5 = 11.3333, f_jd = 2/3 * 1 * f_cd = 7.5556 N/mm²
//   c = t sqrt(f_y / (3 f_jd gamma_M0)) = 20 sqrt(235 / 22.6667) = 64.398 mm
//   c_2 = 400 - 20 - 50 = 330 > c, c_3 = (300 - 200) / 2 = 50 < c
//   l_eff = 200 + 2 * 50 = 300,  b_eff = 50 + 20 + 64.398 = 134.398
//   F_C,Rd = f_jd b_eff l_eff = 304,634.7 N
TEST_F(TStubCompressionTest, BearingStrengthAndWidthByHand)
{
    struct {
        double alpha_cc, gamma_c;
    } cases[] = {{0.85, 1.5}, {1.0, 1.5}, {1.0, 1.2}};
    for (auto &k : cases) {
        Set_Concrete(k.alpha_cc, k.gamma_c);
        const double f_jd = 2.0 / 3.0 * k.alpha_cc * 20.0 / k.gamma_c;
        const double c = 20.0 * std::sqrt(235.0 / (3.0 * f_jd * 1.0));
        EXPECT_EQ(Calc_TStub_Compression(t, nullptr, 0), 0) << k.alpha_cc << " " << k.gamma_c;
        EXPECT_NEAR(t->c, c, 1e-9) << k.alpha_cc << " " << k.gamma_c;
        EXPECT_NEAR(t->l_eff, 300.0, 1e-9);
        EXPECT_NEAR(t->b_eff, 50.0 + 20.0 + c, 1e-9);
        EXPECT_NEAR(t->F_C_Rd, f_jd * (70.0 + c) * 300.0, 1e-6);
    }
    Set_Concrete(0.85, 1.5);
    ASSERT_EQ(Calc_TStub_Compression(t, nullptr, 0), 0);
    EXPECT_NEAR(t->c, 64.398, 0.0005);
    EXPECT_NEAR(t->F_C_Rd, 304635, 1.0);
    // A set without gamma_c refuses the calculation.
    Set_Concrete(0.85, 0.0);
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 0), TSTUB_COMPRESSION_FAILED);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Teilsicherheitsbeiwert └╬\\c╬r = 0.000"));
}

// The German set in force as it is read, without factors set by the test:
// alpha_cc = 0.85 and gamma_c = 1.5 of DIN EN 1992-1-1/NA, so the hand value
// above, F_C,Rd = 304,634.7 N (with the recommended alpha_cc = 1.0: f_jd =
// 8.8889 N/mm², c = 20 sqrt(235/26.6667) = 59.372 mm, F_C,Rd = 8.8889 ·
// 129.372 · 300 = 344,991.2 N).
TEST_F(TStubCompressionTest, GermanSetGivesAlphaCc085)
{
    Set_NAD_By_Name(NAD_NAME_GERMAN);
    double gamma_c = 0.0, alpha_cc = 0.0;
    Get_TStub_Concrete_Factors(&gamma_c, &alpha_cc);
    EXPECT_DOUBLE_EQ(alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(gamma_c, 1.5);
    ASSERT_EQ(Calc_TStub_Compression(t, nullptr, 0), 0);
    EXPECT_NEAR(t->F_C_Rd, 304634.7, 0.1);
}

TEST_F(TStubCompressionTest, PrintListOfTheBasePlate)
{
    t->F_C_Ed = 250000.0;   // U = 250 / 304.635 = 0.821
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 2), 0);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{
                  "╬HGrenzdruckkraft des T-Stummelflanschs",
                  "Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = ║╬\\c╬r╬/.╬rf╬\\ck╬r/└╬\\c╬r = 11.33 N/mm²,  "
                  "║╬\\c╬r = 0.85,  └╬\\c╬r = 1.5",
                  "Bemessungswert der Grenzpressung des Betons f╬\\jd╬r = ╗╬\\j╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
                  "= 0.76 kN/cm²,  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 1.000 < 3",
                  "zul. Ausbreitungsmaß c╬\\max╬r = t╬\\p╬r╬/.╬r(f╬\\y╬r/(3╬/.╬rf╬\\jd╬r╬/.╬r└╬\\M0╬r)╬/1/2╬r = 64.4 mm,  "
                  "f╬\\y╬r = 235.0 N/mm²",
                  "c╬\\1╬r = 50.0 mm  <  c╬\\max╬r  " + std::string(Get_OLI_Ok()),
                  "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 330.0 mm  >  c╬\\max╬r  ê  c╬\\2╬r = 64.4 mm",
                  "c╬\\3╬r = 0.5 ╬/.╬r (b╬\\p╬r - b╬\\s╬r) = 50.0 mm  <  c╬\\max╬r  " + std::string(Get_OLI_Ok()),
                  "wirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = b╬\\s╬r+2╬/.╬rc╬\\3╬r = 300.0 mm,  b╬\\eff╬r = "
                  "c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = 134.4 mm",
                  "Zur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = "
                  "456.95 kN  mit  A╬\\c0╬r = l╬\\eff╬r╬/.╬rb╬\\eff╬r = 403.2 cm²",
                  "Drucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r = 304.63 kN",
                  "╬HNachweis",
                  "F╬\\C,Ed╬r = 250.0 kN  <  F╬\\C,Rd╬r = 304.63 kN  ê  Ausnutzung U = 0.821  <  1  " +
                      std::string(Get_OLI_Ok()),
                  "╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.821  <  1  " + std::string(Get_OLI_Ok()),
                  "╬B" + std::string(Get_OLI_Proof_Done()),
              }));
}

TEST_F(TStubCompressionTest, ProjectionsAndAreaRatio)
{
    // A_c1/A_c0 = 16: the root 4 is cut to 3.
    t->A_ratio = 16.0;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 2), 0);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 4.000 > 3  ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = 3"));
    const double f_jd3 = 2.0 / 3.0 * 3.0 * 0.85 * 20.0 / 1.5;
    EXPECT_NEAR(t->c, 20.0 * std::sqrt(235.0 / (3.0 * f_jd3)), 1e-9);

    // c_1 beyond c_max is limited, with the arrow line; the base plate's c_2
    // follows from the input c_1.
    t->A_ratio = 1.0;
    t->c_1 = 100.0;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), 0);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "c╬\\1╬r = 100.0 mm  >  c╬\\max╬r  ê  c╬\\1╬r = 64.4 mm"));
    EXPECT_TRUE(Has_Text(l, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 280.0 mm"));
    EXPECT_NEAR(t->b_eff, 2.0 * t->c + 20.0, 1e-9);

    // A column plate as wide as the base plate: no c_3, l_eff = b_s.
    t->c_1 = 50.0;
    t->b_s = 300.0;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 2), 0);
    l = Para_Lines(out);
    EXPECT_FALSE(Has_Text(l, "c╬\\3╬r"));
    EXPECT_TRUE(Has_Text(l, "l╬\\eff╬r = 300.0 mm"));
    EXPECT_NEAR(t->l_eff, 300.0, 1e-12);

    // Flange configuration: c_2 as given, no label.
    t->c_2 = 30.0;
    t->b_s = 10.0;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), 0);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "c╬\\2╬r = 30.0 mm  <  c╬\\max╬r"));
    EXPECT_NEAR(t->b_eff, 50.0 + 20.0 + 30.0, 1e-9);
    EXPECT_NEAR(t->l_eff, 10.0 + 2.0 * t->c, 1e-9);   // c_3 = 145 limited to c
}

TEST_F(TStubCompressionTest, LoadCheckAndVerdict)
{
    ASSERT_EQ(Calc_TStub_Compression(t, nullptr, 0), 0);
    const double F_Rd = t->F_C_Rd;
    struct {
        double F_Ed;
        int failed;
        double U;
        const char *what;
    } cases[] = {
        {0.5 * F_Rd, 0, 0.5, "half"},
        {1.0 * F_Rd, 0, 1.0, "just at the limit: passes"},
        {1.0005 * F_Rd, TSTUB_COMPRESSION_FAILED, 1.0005, "above 1 beyond the noise: fails"},
        {1.002 * F_Rd, TSTUB_COMPRESSION_FAILED, 1.002, "overloaded"},
        {0.0, 0, 0.0, "no load: no check"},
    };
    for (auto &k : cases) {
        t->F_C_Ed = k.F_Ed;
        EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), k.failed) << k.what;
        EXPECT_NEAR(t->U, k.U, 1e-9) << k.what;
        auto l = Para_Lines(out);
        EXPECT_EQ(Has_Text(l, Get_OLI_Capacity_Failed()), k.failed != 0) << k.what;
    }
    // Without the check flag the load is not looked at.
    t->check = 0;
    t->F_C_Ed = 2.0 * F_Rd;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), 0);
    EXPECT_FALSE(Has_Text(Para_Lines(out), "Nachweis"));
}

TEST_F(TStubCompressionTest, NoResistanceUnderLoadFails)
{
    // A joint coefficient near 0 leaves F_C,Rd below 0.001 N: a load on it
    // is not carried, and the line says so with the red mark.
    t->beta_j = 1e-15;
    t->F_C_Ed = 1000.0;
    EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), TSTUB_COMPRESSION_FAILED);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, std::string("F╬\\C,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich ") + Get_OLI_Alert()));
    EXPECT_FALSE(Has_Text(l, "Nachweis wird nicht geführt"));
    EXPECT_TRUE(Has_Text(l, Get_OLI_Capacity_Failed()));
    EXPECT_FALSE(Has_Text(l, Get_OLI_Proof_Done()));
}

TEST_F(TStubCompressionTest, RefusedInput)
{
    struct {
        void (*spoil)(TStubCompression *, PartialFactorRecord *);
        const char *line;
        const char *box;
    } cases[] = {
        {[](TStubCompression *t, PartialFactorRecord *) { t->b_s = 310.0; },
         "Breite des Stützenblechs > Breite der Fußplatte", "Fehler in den Geometriedaten"},
        {[](TStubCompression *t, PartialFactorRecord *) { t->t_s = 0.5; }, "Fehler in den Geometriedaten",
         "Fehler in den Geometriedaten"},
        {[](TStubCompression *t, PartialFactorRecord *) { t->f_ck = 4.0; }, "Betonfestigkeit f╬\\ck╬r < 5 N/mm²",
         "Betonfestigkeit fck < 5 N/mm²"},
        {[](TStubCompression *, PartialFactorRecord *p) { p->gamma_M0 = 0.0; }, "Teilsicherheitsbeiwert └╬\\M0╬r",
         "Teilsicherheitsbeiwert gamma_M0 fehlt oder ist <= 0.001"},
        {[](TStubCompression *t, PartialFactorRecord *) { t->c_1 = NAN; }, nullptr, nullptr},
        {[](TStubCompression *t, PartialFactorRecord *) { t->A_ratio = 0.0; }, nullptr, nullptr},
    };
    for (auto &k : cases) {
        SetUp();
        k.spoil(t, &owner.partial_factors);
        Host_Clear_Messages();
        EXPECT_EQ(Calc_TStub_Compression(t, out.f, 1), TSTUB_COMPRESSION_FAILED) << (k.line ? k.line : "number");
        EXPECT_EQ(t->U, -1.0);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"));
        EXPECT_TRUE(Has_Text(l, Get_OLI_Capacity_Failed()));
        if (k.line) {
            EXPECT_TRUE(Has_Text(l, k.line)) << k.line;
        }
        if (k.box) {
            ASSERT_GE(Host_Message_Count(), 1) << k.box;
            EXPECT_STREQ(Host_Get_Message(Host_Message_Count() - 1)->text, k.box);
        }
        // The record check shows no box without its interactive flag.
        Host_Clear_Messages();
        EXPECT_EQ(Check_TStub_Compression(t, nullptr, 0, 1), 1);
        EXPECT_EQ(Host_Message_Count(), 0);
    }
    // In refresh mode the calculation shows no box at all.
    SetUp();
    t->f_ck = 4.0;
    Host_Set_Refresh_Mode(1);
    Host_Clear_Messages();
    EXPECT_EQ(Calc_TStub_Compression(t, nullptr, 1), TSTUB_COMPRESSION_FAILED);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(TStubCompressionTest, FileBlockAndLink)
{
    t->F_C_Ed = 123456.0;
    t->A_ratio = 2.5;
    t->c_2 = 35.0;
    int written = -1;
    std::string block = testutil::Written([&](FILE *f) { written = Write_TStub_Compression(f, t); });
    EXPECT_EQ(written, 0);
    TStubCompression r;
    Init_TStub_Compression(&r);
    FILE *g = testutil::Stream_Of(block);
    ASSERT_TRUE(g);
    EXPECT_EQ(Read_TStub_Compression(g, &r), 0);
    std::fclose(g);
    EXPECT_DOUBLE_EQ(r.F_C_Ed, 123456.0);
    EXPECT_DOUBLE_EQ(r.A_ratio, 2.5);
    EXPECT_DOUBLE_EQ(r.c_2, 35.0);
    EXPECT_DOUBLE_EQ(r.b_s, 200.0);
    EXPECT_DOUBLE_EQ(r.plate.l, 400.0);
    EXPECT_NEAR(r.beta_j, 2.0 / 3.0, 1e-6);
    EXPECT_EQ(testutil::Written([&](FILE *f) { (void)Write_TStub_Compression(f, &r); }), block);

    // Version 0 holds no b_s: the plate's width, and the length from the
    // projections. The block of version 1 without its version and last value.
    ASSERT_EQ(block.rfind(" 1\n", 0), 0u);
    std::string old = " 0\n" + block.substr(3);
    old.erase(old.rfind(' '));
    g = testutil::Stream_Of(old);
    ASSERT_TRUE(g);
    Init_TStub_Compression(&r);
    EXPECT_EQ(Read_TStub_Compression(g, &r), 0);
    std::fclose(g);
    EXPECT_DOUBLE_EQ(r.b_s, 300.0);
    EXPECT_DOUBLE_EQ(r.plate.l, 20.0 + 50.0 + 35.0);

    // A newer version is refused and changes nothing.
    g = testutil::Stream_Of(" 2\n");
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Read_TStub_Compression(g, &r), 1);
    std::fclose(g);
    EXPECT_DOUBLE_EQ(r.b_s, 300.0);

    // The link takes the owner's settings; a flange gets its first l_eff and b_eff.
    owner.owner_setting = 3;
    owner.check = 0;
    Link_TStub_Compression(&owner);
    EXPECT_EQ(t->owner_setting, 3);
    EXPECT_EQ(t->check, 0);
    EXPECT_EQ(t->summary, 1);
    EXPECT_EQ(t->partial_factors, &owner.partial_factors);
    EXPECT_DOUBLE_EQ(t->l_eff, 300.0);
    EXPECT_DOUBLE_EQ(t->b_eff, 50.0 + 20.0 + 35.0);

    // The copy takes the input, never the flags, the pointer or the results.
    TStubCompression cp;
    Copy_TStub_Compression(t, &cp);
    EXPECT_DOUBLE_EQ(cp.c_2, 35.0);
    EXPECT_EQ(cp.partial_factors, nullptr);
    EXPECT_EQ(cp.check, 0);
    EXPECT_EQ(cp.summary, 0);
}

TEST_F(TStubCompressionTest, InputPrint)
{
    t->F_C_Ed = 100000.0;
    Print_TStub_Compression_Input(t, out.f, 0);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{
                                   "╬HFußplatte╬r mit Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 300.0 mm,  Länge "
                                   "l╬\\p╬r = 400.0 mm,  Stahlgüte S235",
                                   "╬HBelastung",
                                   "Bemessungswert der Druckkraft F╬\\C,Ed╬r = 100.0 kN",
                                   "╬HNachweisparameter",
                                   "Anschlussbeiwert ╗╬\\j╬r = 0.6667",
                                   "Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 1.00",
                                   "Beton-/Mörteldruckfestigkeit f╬\\ck╬r = 20.0 N/mm²",
                                   "Ausbreitungsmaß c╬\\1╬r = 50.0 mm,  Dicke, Breite des Stützenblechs t╬\\s╬r = "
                                   "20.0 mm,  b╬\\s╬r = 200.0 mm",
                               }));
}

} // namespace

} } // namespace tstubcomp_test
