// Partial safety factor record: refresh from the national-annex set in force,
// file block, print lines and the guard against factors that cannot divide.
#include "material/gammam.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gammam_test { namespace {

namespace {

struct Gammas : ::testing::Test {
    testutil::Capture out;
    PartialFactorRecord p;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Partial_Factors(&p);
    }
    static void Fill(PartialFactorRecord *r, double base)
    {
        double *f[] = {&r->gamma_M0, &r->gamma_M1, &r->gamma_M2, &r->gamma_M3, &r->gamma_M4, &r->gamma_M5,
                       &r->gamma_M6_ser, &r->gamma_M7, &r->gamma_M3_ser, &r->gamma_M_ser, &r->gamma_M_fi};
        for (int i = 0; i < 11; ++i)
            *f[i] = base + 0.1 * i;
    }
};

TEST_F(Gammas, RefreshFromTheSetInForce)
{
    // German annex: gamma_M1 = 1.10; the joint factors of EN 1993-1-8 are
    // the recommended ones.
    p.from_annex = 1;
    Refresh_Partial_Factors(&p);
    const double de[] = {1.00, 1.10, 1.25, 1.25, 1.00, 1.00, 1.00, 1.10, 1.10};
    double a[PSF_JOINT_FACTORS];
    EXPECT_NE(Get_NAD_Partial_Factors(PSF_SET_STEEL, a), nullptr);
    for (int i = 0; i < PSF_JOINT_FACTORS; ++i)
        EXPECT_DOUBLE_EQ(a[i], de[i]) << i;
    EXPECT_DOUBLE_EQ(p.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(p.gamma_M7, 1.10);
    EXPECT_DOUBLE_EQ(p.gamma_M3_ser, 1.10);
    EXPECT_DOUBLE_EQ(p.gamma_M_ser, 1.00);
    EXPECT_DOUBLE_EQ(p.gamma_M_fi, 1.00);

    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    Refresh_Partial_Factors(&p);
    EXPECT_DOUBLE_EQ(p.gamma_M1, 1.00);

    // The aluminium set: gamma_M0 and gamma_M1 of EN 1999-1-1 (1.10), the
    // other joint factors unchanged, gamma_M,ser and gamma_M,fi of the steel set.
    PartialFactorRecord al;
    Init_Partial_Factors(&al);
    Fill(&al, 2.0);
    al.from_annex = 1;
    al.set_kind = PSF_SET_ALUMINIUM;
    Refresh_Partial_Factors(&al);
    EXPECT_DOUBLE_EQ(al.gamma_M0, 1.10);
    EXPECT_DOUBLE_EQ(al.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(al.gamma_M2, 2.2);
    EXPECT_DOUBLE_EQ(al.gamma_M3_ser, 2.8);
    EXPECT_DOUBLE_EQ(al.gamma_M_ser, 1.00);
    EXPECT_DOUBLE_EQ(al.gamma_M_fi, 1.00);
    double b[PSF_JOINT_FACTORS] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_NE(Get_NAD_Partial_Factors(PSF_SET_ALUMINIUM, b), nullptr);
    EXPECT_DOUBLE_EQ(b[1], 1.10);
    EXPECT_DOUBLE_EQ(b[2], 9.0);
    EXPECT_EQ(Get_NAD_Partial_Factors(1, b), nullptr);
    EXPECT_EQ(b[8], 0.0);

    // Any other set kind: the nine joint factors become 0.
    p.set_kind = 1;
    Refresh_Partial_Factors(&p);
    EXPECT_EQ(p.gamma_M2, 0.0);
    EXPECT_EQ(p.gamma_M3_ser, 0.0);
    EXPECT_DOUBLE_EQ(p.gamma_M_ser, 1.00);

    // User values are never touched.
    PartialFactorRecord u;
    Init_Partial_Factors(&u);
    Fill(&u, 1.5);
    PartialFactorRecord before;
    std::memcpy(&before, &u, sizeof u);
    Refresh_Partial_Factors(&u);
    EXPECT_EQ(std::memcmp(&u, &before, sizeof u), 0);
    Refresh_Partial_Factors(nullptr);
}

TEST_F(Gammas, CompareCopyAndFileBlock)
{
    Fill(&p, 1.0);
    p.from_annex = 1;
    p.set_kind = 2;
    PartialFactorRecord q;
    Copy_Partial_Factors(&p, &q);
    q.set_kind = 0;
    EXPECT_EQ(Compare_Partial_Factors(&p, &q), 1);   // the set kind does not count
    q.gamma_M_fi += 0.02;
    EXPECT_EQ(Compare_Partial_Factors(&p, &q), 0);
    EXPECT_EQ(Compare_Partial_Factors(&p, nullptr), 0);

    testutil::Capture file;
    ASSERT_EQ(Write_Partial_Factors(file.f, &p), 0);
    // 1.0 + 7 * 0.1 is not 1.7: its digits are written whole, so that it reads back.
    EXPECT_EQ(file.text(), " 2\n 1\n 1.000000 1.100000 1.200000 1.300000 1.400000 1.500000 1.600000"
                           " 1.7000000000000002 1.800000 1.900000 2.000000\n");
    rewind(file.f);
    PartialFactorRecord r;
    Init_Partial_Factors(&r);
    r.set_kind = 2;
    ASSERT_EQ(Read_Partial_Factors(file.f, &r), 0);
    EXPECT_EQ(Compare_Partial_Factors(&r, &p), 1);
    EXPECT_EQ(r.gamma_M_fi, 2.0);
    EXPECT_EQ(r.gamma_M7, p.gamma_M7);
    EXPECT_EQ(r.set_kind, 2);   // kept from before the read

    // Version 0: the flag and nine factors; gamma_M,ser and gamma_M,fi stay.
    testutil::Capture v0;
    fputs(" 0\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1\n", v0.f);
    rewind(v0.f);
    ASSERT_EQ(Read_Partial_Factors(v0.f, &r), 0);
    EXPECT_EQ(r.from_annex, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_M_ser, 1.9);
    EXPECT_DOUBLE_EQ(r.gamma_M_fi, 2.0);

    // A newer block and a block cut short are refused and change nothing.
    for (const char *text : {" 3\n 0\n 1 1 1 1 1 1 1 1 1 1 1\n", " 2\n 0\n 1 1 1 1 1"}) {
        testutil::Capture in;
        fputs(text, in.f);
        rewind(in.f);
        PartialFactorRecord s;
        std::memcpy(&s, &r, sizeof s);
        EXPECT_EQ(Read_Partial_Factors(in.f, &s), 1) << text;
        EXPECT_EQ(std::memcmp(&s, &r, sizeof s), 0) << text;
    }
    EXPECT_EQ(Write_Partial_Factors(nullptr, &p), 1);
    EXPECT_EQ(Write_Partial_Factors(file.f, nullptr), 1);
}

TEST_F(Gammas, PrintLines)
{
    Fill(&p, 1.0);
    p.from_annex = 1;
    Print_Partial_Factors(&p, out.f, 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 10u);   // all but gamma_M5
    EXPECT_EQ(l[0], "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00");
    EXPECT_EQ(l[4], "Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = 1.80");
    EXPECT_EQ(l[9], "Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = 2.00");

    p.from_annex = 0;
    Print_Partial_Factors(&p, out.f, 0x1000);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes");
    EXPECT_EQ(l[1], "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.50");

    struct { int flags; size_t lines; const char *first; } cases[] = {
        {0x001, 1, "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.20"},
        {0x040, 3, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00"},   // gamma_M0, M2, M6,ser
        {0x100, 2, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00"},   // gamma_M0, M3
        {0x200, 1, "Vorspannung hochfester Schrauben └╬\\M7╬r = 1.70"},
    };
    p.from_annex = 1;
    for (auto &c : cases) {
        Print_Partial_Factors(&p, out.f, c.flags);
        l = Para_Lines(out);
        ASSERT_EQ(l.size(), c.lines) << c.flags;
        EXPECT_EQ(l[0], c.first) << c.flags;
    }
    Print_Partial_Factors(&p, nullptr, 0);
    Print_Partial_Factors(nullptr, out.f, 0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

// A factor with a third decimal prints it: the number printed is the one the
// checks use.
TEST_F(Gammas, PrintLinesKeepAThirdDecimal)
{
    Fill(&p, 1.0);
    p.from_annex = 1;
    const struct {
        double gamma_M0;
        const char *line;
    } cases[] = {
        {1.125, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.125"},
        {1.1, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.10"},
        {1.05, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.05"},
        {1.0004, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00"},
    };
    for (const auto &c : cases) {
        p.gamma_M0 = c.gamma_M0;
        Print_Partial_Factors(&p, out.f, 0);
        const auto l = Para_Lines(out);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], c.line);
    }
}

TEST_F(Gammas, FactorsThatCannotDivideFailTheCheck)
{
    EXPECT_EQ(Check_Partial_Factor(out.f, "M2", 1.25), 0);
    EXPECT_TRUE(Para_Lines(out).empty());
    for (double g : {0.001, 0.0, -1.0}) {
        EXPECT_EQ(Check_Partial_Factor(out.f, "M2", g), 1) << g;
        auto l = Para_Lines(out);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NE(l[0].find("└╬\\M2╬r"), std::string::npos);
        EXPECT_NE(l[0].find("Nachweis nicht möglich !!"), std::string::npos);
    }
    EXPECT_EQ(Check_Partial_Factor(nullptr, nullptr, 0.0), 1);
}
} // namespace

} } // namespace gammam_test
