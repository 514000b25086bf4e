// c/t limits of plate parts against EN 1993-1-1 Table 5.2, the DIN 18800-1
// tables and EN 1999-1-1 Table 6.2, per part and over the lines of a
// section-values buffer.
#include "kvixextr/seccheck/secctlim.h"

#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secvals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secctlim_test { namespace {

namespace {

constexpr int EN = 1, DIN = 0, ALU = 2;

CtPartResult en_part(int kind, double f_y, double s1, double s2, int flags = 0, double gamma = 0.0)
{
    CtPartRequest rq{EN, flags, kind, f_y, gamma, s1, s2, 0.0, 1.0};
    CtPartResult r{};
    EXPECT_EQ(Calc_Part_Ct_Limits(&rq, &r), 1);
    return r;
}

void expect_limits(const double *limit, double l1, double l2, double l3, const char *what)
{
    EXPECT_NEAR(limit[0], l1, 1e-9 * l1) << what;
    EXPECT_NEAR(limit[1], l2, 1e-9 * l2) << what;
    EXPECT_NEAR(limit[2], l3, 1e-9 * l3) << what;
}

// EN 1993-1-1 Table 5.2 with eps = sqrt(235/f_y).
TEST(CtLimits, En1993Table52)
{
    for (double f_y : {235.0, 355.0}) {
        const double e = std::sqrt(235.0 / f_y);
        // Internal part in compression: 33, 38, 42 eps.
        CtPartResult r = en_part(CT_LINE_INTERNAL, f_y, -100, -100);
        expect_limits(r.limit, 33 * e, 38 * e, 42 * e, "internal, compression");
        EXPECT_DOUBLE_EQ(r.alpha, 1.0);
        EXPECT_DOUBLE_EQ(r.psi, 1.0);
        EXPECT_DOUBLE_EQ(r.k_sigma, 4.0);
        // Internal part in bending: 72, 83 eps, class 3 42 eps / (0.67 - 0.33).
        r = en_part(CT_LINE_INTERNAL, f_y, -200, 200);
        expect_limits(r.limit, 72 * e, 83 * e, 42 * e / 0.34, "internal, bending");
        EXPECT_DOUBLE_EQ(r.alpha, 0.5);
        EXPECT_DOUBLE_EQ(r.k_sigma, 7.81 + 6.29 + 9.78);
        // Internal part, alpha = 0.75 (psi = -1/3): 396 eps / (13 alpha - 1).
        r = en_part(CT_LINE_INTERNAL, f_y, -150, 50);
        EXPECT_NEAR(r.alpha, 0.75, 1e-12);
        expect_limits(r.limit, 396 * e / 8.75, 456 * e / 8.75, 42 * e / (0.67 - 0.11), "internal, alpha 0.75");
        // Outstand in compression: 9, 10 eps, class 3 21 eps sqrt(0.43) (= 14 eps).
        r = en_part(CT_LINE_OUTSTAND_A, f_y, -100, -100);
        expect_limits(r.limit, 9 * e, 10 * e, 21 * e * std::sqrt(0.43), "outstand, compression");
        // Outstand whose free edge is in tension, alpha = 0.6: 9 eps / (alpha sqrt(alpha)).
        r = en_part(CT_LINE_OUTSTAND_A, f_y, 100, -150);
        const double psi = -100.0 / 150.0, s = 0.6 * std::sqrt(0.6);
        EXPECT_NEAR(r.alpha, 0.6, 1e-12);
        EXPECT_NEAR(r.k_sigma, 1.7 - 5 * psi + 17.1 * psi * psi, 1e-12);
        expect_limits(r.limit, 9 * e / s, 10 * e / s, 21 * e * std::sqrt(r.k_sigma), "outstand, tip in tension");
        // Outstand whose free edge is the more compressed: 9 eps / alpha.
        r = en_part(CT_LINE_OUTSTAND_B, f_y, 100, -150);
        EXPECT_NEAR(r.limit[0], 9 * e / 0.6, 1e-9);
        EXPECT_NEAR(r.k_sigma, 0.57 - 0.21 * psi + 0.07 * psi * psi, 1e-12);
        // Tube: 50, 70, 90 eps².
        r = en_part(CT_LINE_TUBE, f_y, -100, -100);
        expect_limits(r.limit, 50 * e * e, 70 * e * e, 90 * e * e, "tube");
    }
}

TEST(CtLimits, EdgeCasesOfOnePart)
{
    // psi below -1 counts as -1.
    CtPartResult r = en_part(CT_LINE_INTERNAL, 235, -100, 200);
    EXPECT_DOUBLE_EQ(r.psi, -1.0);
    EXPECT_DOUBLE_EQ(r.alpha, 0.5);
    EXPECT_DOUBLE_EQ(en_part(CT_LINE_INTERNAL, 235, -100, 200, CT_FLAG_ALPHA_1).alpha, 1.0);
    // Tension only: no limits.
    r = en_part(CT_LINE_INTERNAL, 235, 10, 50);
    EXPECT_DOUBLE_EQ(r.psi, -1000.0);
    EXPECT_DOUBLE_EQ(r.alpha, 0.0);
    EXPECT_DOUBLE_EQ(r.limit[0] + r.limit[1] + r.limit[2], 0.0);
    EXPECT_DOUBLE_EQ(r.eps, 1.0);
    // Stress-dependent eps of class 3: at P = f_d no raise, at f_d/2 sqrt 2.
    r = en_part(CT_LINE_INTERNAL, 235, -235, -235, CT_FLAG_STRESS_EPS, 1.0);
    EXPECT_DOUBLE_EQ(r.limit[2], 42.0);
    r = en_part(CT_LINE_INTERNAL, 235, -117.5, -117.5, CT_FLAG_STRESS_EPS, 1.0);
    EXPECT_NEAR(r.limit[2], 42.0 * std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(r.limit[0], 33.0) << "classes 1 and 2 keep eps";
    r = en_part(CT_LINE_INTERNAL, 235, -117.5, -117.5, 0, 1.0);
    EXPECT_DOUBLE_EQ(r.limit[2], 42.0) << "EN raises only with flag bit 0";
    // Part kind -2: only the initial values.
    CtPartRequest none{EN, 0, CT_LINE_NONE, 235, 1, -100, -100, 0, 1};
    CtPartResult init{};
    EXPECT_EQ(Calc_Part_Ct_Limits(&none, &init), 1);
    EXPECT_DOUBLE_EQ(init.eps, 1.0);
    EXPECT_DOUBLE_EQ(init.k_sigma, 0.0);
    EXPECT_DOUBLE_EQ(init.limit[0], 0.0);
    EXPECT_EQ(Calc_Part_Ct_Limits(nullptr, &init), 0);
    // The fire factor multiplies eps.
    CtPartRequest fire{EN, CT_FLAG_EPS_FACTOR, CT_LINE_INTERNAL, 235, 0, -100, -100, 0, 0.85};
    ASSERT_EQ(Calc_Part_Ct_Limits(&fire, &init), 1);
    EXPECT_NEAR(init.limit[0], 33 * 0.85, 1e-9);
}

// DIN 18800-1: eps = sqrt(240/f_y); internal part in compression b/t 37.8,
// outstand 12.9 for the elastic-elastic method.
TEST(CtLimits, Din18800)
{
    CtPartRequest rq{DIN, 0, CT_LINE_INTERNAL, 240, 0, -240, -240, 0, 1};
    CtPartResult r{};
    ASSERT_EQ(Calc_Part_Ct_Limits(&rq, &r), 1);
    expect_limits(r.limit, 32, 37, 27.1367 * 2.0 * (1 - 0.278 - 0.025), "DIN internal");
    EXPECT_NEAR(r.limit[2], 37.8, 0.05);
    rq.kind = CT_LINE_OUTSTAND_A;
    ASSERT_EQ(Calc_Part_Ct_Limits(&rq, &r), 1);
    expect_limits(r.limit, 9, 11, 19.6876 * std::sqrt(0.43), "DIN outstand");
    EXPECT_NEAR(r.limit[2], 12.9, 0.05);
    rq.kind = CT_LINE_TUBE;
    rq.sigma_1 = 0; // psi = 0: 90 - 10
    ASSERT_EQ(Calc_Part_Ct_Limits(&rq, &r), 1);
    EXPECT_NEAR(r.limit[2], 80.0, 1e-9);
}

SectionPartCtResult part(int code, int flags, int kind, double f_y, double s_a, double s_b, double E = 0.0)
{
    SectionPartCtRequest rq{code, flags, kind, f_y, E, 0.0, s_a, s_b, 0.0, 1.0};
    SectionPartCtResult r{};
    EXPECT_EQ(Calc_Section_Part_Ct_Limits(&rq, &r), 1);
    return r;
}

// EN 1999-1-1 Table 6.2 with eps = sqrt(250/f_o).
TEST(CtLimits, En1999Table62)
{
    const int A_WELDED = CT_FLAG_ALU_WELDED, B = CT_FLAG_ALU_CLASS_B;
    SectionPartCtResult r = part(ALU, A_WELDED, CT_LINE_INTERNAL, 250, -100, -100);
    expect_limits(r.limit, 9, 13, 18, "class A welded internal");
    const double e = std::sqrt(250.0 / 160.0);
    r = part(ALU, 0, CT_LINE_INTERNAL, 160, -100, -100, 70000);
    expect_limits(r.limit, 11 * e, 16 * e, 22 * e, "class A internal, f_o 160");
    // Stress gradient: eta = 0.7 + 0.3 psi = 0.4 in bending.
    r = part(ALU, 0, CT_LINE_INTERNAL, 160, -100, 100);
    expect_limits(r.limit, 11 * e / 0.4, 16 * e / 0.4, 22 * e / 0.4, "class A internal, bending");
    r = part(ALU, B, CT_LINE_TUBE, 160, -100, -100);
    expect_limits(r.limit, std::pow(13 * e / 3, 2), std::pow(16.5 * e / 3, 2), std::pow(18 * e / 3, 2),
                  "class B tube");
    r = part(ALU, B, CT_LINE_OUTSTAND_A, 160, -100, -100);
    expect_limits(r.limit, 3.5 * e, 4.5 * e, 5 * e, "class B outstand");
    r = part(ALU, B | A_WELDED, CT_LINE_OUTSTAND_A, 160, -100, -100);
    expect_limits(r.limit, 3 * e, 3.5 * e, 4 * e, "class B welded outstand");
    r = part(ALU, A_WELDED, CT_LINE_OUTSTAND_A, 160, -100, -100);
    expect_limits(r.limit, 2.5 * e, 4 * e, 5 * e, "class A welded outstand");
    // Peak compression at the root of an outstand: beta / eta.
    r = part(ALU, 0, CT_LINE_OUTSTAND_A, 160, 0, -100);
    expect_limits(r.limit, 3 * e / 0.7, 4.5 * e / 0.7, 6 * e / 0.7, "class A outstand, root compressed");
    EXPECT_DOUBLE_EQ(r.eps_sigma, r.eps) << "aluminium keeps eps for class 3";
}

TEST(CtLimits, SectionPartEdgeCases)
{
    // The classification's code set follows the options word: 0 and 3 are DIN.
    SectionPartCtResult din0 = part(0, 0, CT_LINE_INTERNAL, 240, -240, -240);
    SectionPartCtResult din3 = part(3, 0, CT_LINE_INTERNAL, 240, -240, -240);
    EXPECT_DOUBLE_EQ(din0.limit[0], 32.0);
    EXPECT_DOUBLE_EQ(din3.limit[0], 32.0);
    EXPECT_DOUBLE_EQ(part(1, 0, CT_LINE_INTERNAL, 235, -235, -235).limit[0], 33.0);
    // f_y = 0: eps = 1 and the part is classified.
    SectionPartCtResult r = part(1, 0, CT_LINE_INTERNAL, 0, -10, -10);
    EXPECT_DOUBLE_EQ(r.eps, 1.0);
    EXPECT_DOUBLE_EQ(r.limit[0], 33.0);
    // E scales eps for steel by sqrt(E/210000).
    r = part(1, 0, CT_LINE_INTERNAL, 235, -10, -10, 210000 * 0.81);
    EXPECT_NEAR(r.eps, 0.9, 1e-12);
    // No part, tension only.
    r = part(1, 0, CT_LINE_NONE, 235, -10, -10);
    EXPECT_DOUBLE_EQ(r.k_sigma, 1.0);
    EXPECT_DOUBLE_EQ(r.limit[0], 0.0);
    r = part(1, 0, CT_LINE_INTERNAL, 235, 10, 10);
    EXPECT_DOUBLE_EQ(r.psi, -1000.0);
    EXPECT_DOUBLE_EQ(r.alpha, 0.0);
    EXPECT_EQ(Calc_Section_Part_Ct_Limits(nullptr, &r), 0);
}

// A buffer with a web (internal, c/t 30), a flange outstand (c/t 8), a line
// in tension (c/t 100) and a line that is not classified.
struct LineBuffer {
    std::unique_ptr<SectionValuesBuffer> b = std::make_unique<SectionValuesBuffer>();
    void add(int cls, double ct, double sigma_a, double sigma_b) // sigma in N/mm²
    {
        int row = b->row_count++;
        b->part_class[row] = cls;
        b->ct[row] = ct;
        b->end_points[row][0] = 2 * row;
        b->end_points[row][1] = 2 * row + 1;
        b->sigma[2 * row] = sigma_a / 10.0; // the buffer holds kN/cm²
        b->sigma[2 * row + 1] = sigma_b / 10.0;
        b->point_count = 2 * b->row_count;
    }
};

LineBuffer i_section()
{
    LineBuffer lb;
    lb.add(CT_LINE_INTERNAL, 30, -200, -200);
    lb.add(CT_LINE_OUTSTAND_A, 8, -200, -200);
    lb.add(CT_LINE_INTERNAL, 100, 50, 80);
    lb.add(CT_LINE_NONE, 500, -200, -200);
    return lb;
}

TEST(CtLimits, LinesOfASectionEn)
{
    LineBuffer lb = i_section();
    const double e = std::sqrt(235.0 / 355.0);
    CtLimitsContext rq{1, 0, 355, 1.0, 1.0, lb.b.get()};
    CtLimitsResult r{};
    ASSERT_EQ(Calc_Line_Ct_Limits(&rq, &r), 1);
    expect_limits(r.internal, 30 / (33 * e), 30 / (38 * e), 30 / (42 * e), "web");
    expect_limits(r.outstand, 8 / (9 * e), 8 / (10 * e), 8 / (21 * e * std::sqrt(0.43)), "flange");
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(r.all[i], std::fmax(r.internal[i], r.outstand[i]));

    SectionClassRequest cq{1, 0, 355, 0, 0, 1.0, lb.b.get()};
    SectionClassResult c{};
    ASSERT_EQ(Classify_Section_Lines(&cq, &c), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(c.internal[i], r.internal[i]);
        EXPECT_DOUBLE_EQ(c.outstand[i], r.outstand[i]);
        EXPECT_DOUBLE_EQ(c.all[i], r.all[i]);
        EXPECT_NEAR(c.eps[i], e, 1e-12);
        EXPECT_NEAR(c.eps_plain[i], e, 1e-12);
    }
}

TEST(CtLimits, LinesOfASectionStressDependentAndMissingRecords)
{
    LineBuffer lb = i_section();
    lb.add(CT_LINE_OUTSTAND_A, 17, -200, -200); // passes class 3 only with the raised eps
    // Compression 200 below f_y / gamma = 235: class 3 raised by sqrt(235/200).
    SectionClassRequest cq{1, CT_FLAG_STRESS_EPS, 235, 0, 235, 1.0, lb.b.get()};
    SectionClassResult c{};
    ASSERT_EQ(Classify_Section_Lines(&cq, &c), 1);
    const double raise = std::sqrt(235.0 / 200.0);
    EXPECT_NEAR(c.internal[2], 30 / (42 * raise), 1e-12);
    EXPECT_NEAR(c.eps[2], raise, 1e-12);
    EXPECT_NEAR(c.eps_plain[2], 1.0, 1e-12); // the raise alone: eps[2] / eps_plain[2]
    EXPECT_NEAR(c.class3_squared, std::pow(17 / (21 * raise * std::sqrt(0.43)), 2), 1e-12);

    CtLimitsResult r{};
    r.all[0] = 5;
    EXPECT_EQ(Calc_Line_Ct_Limits(nullptr, &r), 0);
    EXPECT_DOUBLE_EQ(r.all[0], 0.0);
    EXPECT_EQ(Calc_Line_Ct_Limits(nullptr, nullptr), 0);
    EXPECT_EQ(Classify_Section_Lines(&cq, nullptr), 0);
    c.all[0] = 5;
    EXPECT_EQ(Classify_Section_Lines(nullptr, &c), 0);
    EXPECT_DOUBLE_EQ(c.all[0], 0.0);

    // An empty buffer classifies nothing; so does the current one after a reset.
    LineBuffer empty;
    cq.buffer = empty.b.get();
    EXPECT_EQ(Classify_Section_Lines(&cq, &c), 1);
    EXPECT_DOUBLE_EQ(c.all[2], 0.0);
    cq.buffer = nullptr;
    EXPECT_EQ(Classify_Section_Lines(&cq, &c), 1);
}

// A strength that is no number, or negative, cannot be judged: every ratio
// is infinite, never 0.
TEST(CtLimits, InputThatCannotBeJudgedNeverPasses)
{
    LineBuffer lb = i_section();
    CtLimitsContext rq{1, 0, NAN, 1.0, 1.0, lb.b.get()};
    CtLimitsResult r{};
    EXPECT_EQ(Calc_Line_Ct_Limits(&rq, &r), 0);
    EXPECT_TRUE(std::isinf(r.all[0]));
    SectionClassRequest cq{1, 0, -235, 0, 0, 1.0, lb.b.get()};
    SectionClassResult c{};
    EXPECT_EQ(Classify_Section_Lines(&cq, &c), 0);
    EXPECT_TRUE(std::isinf(c.internal[2]));
    // A line whose stresses are no numbers fails its classes.
    LineBuffer bad;
    bad.add(CT_LINE_INTERNAL, 10, NAN, -100);
    cq = SectionClassRequest{1, 0, 235, 0, 0, 1.0, bad.b.get()};
    EXPECT_EQ(Classify_Section_Lines(&cq, &c), 1);
    EXPECT_TRUE(std::isinf(c.all[0]) || c.all[0] > 1.0);
}

// The lines of a real section model: IPE 300 in uniform compression, S235.
// The web is the internal part (33 eps), the four flange halves outstands (9 eps).
TEST(CtLimits, Ipe300InCompression)
{
    SectionDefinition d;
    Init_Section_Definition(&d);
    SectionShapeValues ipe{30, 15, 0.71, 1.07, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Set_Section_Definition_User(&d, 5, 100, 0, 0, &ipe, &ipe), 1);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 4), 1);
    ASSERT_EQ(Calc_Section_Stresses(-500, 0, 0, 0, 0, 0, 0, 0), 0);
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    double web = 0, flange = 0;
    for (int row = 0; row < b->row_count; ++row) {
        if (b->part_class[row] == CT_LINE_INTERNAL)
            web = std::fmax(web, b->ct[row]);
        else if (b->part_class[row] == CT_LINE_OUTSTAND_A || b->part_class[row] == CT_LINE_OUTSTAND_B)
            flange = std::fmax(flange, b->ct[row]);
    }
    ASSERT_GT(web, 30.0);
    ASSERT_GT(flange, 5.0);
    SectionClassRequest rq{1, 0, 235, 0, 0, 1.0, nullptr};
    SectionClassResult r{};
    ASSERT_EQ(Classify_Section_Lines(&rq, &r), 1);
    EXPECT_NEAR(r.internal[0], web / 33.0, 1e-9);
    EXPECT_NEAR(r.internal[2], web / 42.0, 1e-9);
    EXPECT_NEAR(r.outstand[0], flange / 9.0, 1e-9);
    EXPECT_NEAR(r.outstand[2], flange / (21.0 * std::sqrt(0.43)), 1e-9);
}

} // namespace

} } // namespace secctlim_test
