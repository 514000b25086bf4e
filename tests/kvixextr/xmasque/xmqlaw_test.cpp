// Stress-strain laws of the general cross-section: built-in laws, segment
// tables, residual slopes, parameter checks, the bilinear steel law, copies
// and references.
#include "kvixextr/xmasque/xmqlaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "kvixextr/xmasque/xmasque.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqlaw_test { namespace {

namespace {

// Checks how a stress-strain law goes from a parameter record to a table of segments: parameters
// are checked, a law is created or copied from a built-in one, its table is built, and stresses
// read from the table are compared with hand-calculated values. The order matters, because
// built-in laws carry no table and refuse to build one, so tests work on copies. Strains are in
// per mille with compression negative. Further tests cover the table flag of the section, which is
// cleared when accepted changes make tables stale, and the use counts that references between laws
// keep.
const double F = XMASQUE_FLT_MAX;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// One expected table row, in the order the brace lists below use. upper is the strain at which the
// segment ends, and slope_jump is the slope after that strain minus the slope before it: steel
// going from elastic to plastic gives -E.
struct Seg {
    double upper;
    int kind;
    double x0, offset, a, b, n, slope_jump;
};

// Compares a whole table row by row. The value jump of a segment is not compared here, so a test
// that depends on it has to check it separately.
void expect_table(const XmasqueLawBlock &block, const std::vector<Seg> &want)
{
    // A wrong count ends this helper before the loop could index past either table. It does not
    // end the calling test.
    ASSERT_EQ(block.segment_count, (int)want.size());
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        const XmasqueLawSegment &s = block.segments[i];
        EXPECT_DOUBLE_EQ(s.upper, want[i].upper);
        EXPECT_EQ(s.kind, want[i].kind);
        EXPECT_DOUBLE_EQ(s.x0, want[i].x0);
        EXPECT_DOUBLE_EQ(s.offset, want[i].offset);
        EXPECT_DOUBLE_EQ(s.a, want[i].a);
        EXPECT_DOUBLE_EQ(s.b, want[i].b);
        EXPECT_DOUBLE_EQ(s.n, want[i].n);
        // The tolerance grows with the expected jump, about 0.21 for 210000, because a slope
        // difference carries the rounding of both slopes. The added 1 leaves 1e-6 where the
        // expected jump is zero.
        EXPECT_NEAR(s.slope_jump, want[i].slope_jump, 1e-6 * (1 + std::fabs(want[i].slope_jump)));
    }
}

// Arguments follow the order strengths, strains, limit strain, exponent, slope. The record starts
// zeroed, so the pre-strain entries stay 0 unless a test sets them afterwards.
XmasqueLawParams params(double fc, double ft, double ec, double et, double eu, double n, double k = 0)
{
    XmasqueLawParams p = {};
    p.v[XMASQUE_P_BETA_D] = fc;
    p.v[XMASQUE_P_BETA_Z] = ft;
    p.v[XMASQUE_P_EPS_D] = ec;
    p.v[XMASQUE_P_EPS_Z] = et;
    p.v[XMASQUE_P_EPS_U] = eu;
    p.v[XMASQUE_P_EXPONENT] = n;
    p.v[XMASQUE_P_STEIGUNG] = k;
    return p;
}

// Packs the two choices that select a curve into one flag word: the type in the low bits, the
// family shifted above it. A bare 1 or 2 as flags therefore means family 0.
unsigned fkt(unsigned typ, unsigned family)
{
    return typ | (family << XMASQUE_LAW_FKT_SHIFT);
}

// A law of its own built with the options.
XmasqueLaw *built(unsigned flags, const XmasqueLawParams &p, const XmasqueLawOptions *opt = nullptr)
{
    XmasqueLaw *law = Create_Xmasque_Law(1, flags, "test", &p);
    EXPECT_NE(law, nullptr);
    if (law) {
        EXPECT_EQ(Update_Xmasque_Law_Segments(law, opt), 1);
    }
    return law;
}

// A built-in law refuses to build a table, so the table is built on a copy. The caller owns the
// copy and must free it.
XmasqueLaw *built_copy(const char *name, const XmasqueLawOptions *opt = nullptr)
{
    XmasqueLaw *law = Copy_Xmasque_Law(Find_Xmasque_Builtin_Law(name));
    EXPECT_EQ(Update_Xmasque_Law_Segments(law, opt), 1);
    return law;
}

// ---------------------------------------------------------------- built-in laws

TEST(XmqLaw, BuiltinLawsAreTheTwentyFiveOfTheTable)
{
    ASSERT_EQ(Get_Xmasque_Builtin_Law_Count(), 25);
    struct Row {
        const char *name;
        int number;
        unsigned typ;
        double fc, ec, et, eu, n;
    };
    // One strength column is enough because the built-in laws hold the same value for compression
    // and tension, concrete included. For concrete the zero in the et column goes with a table
    // that gives no tensile stress.
    const Row rows[] = {
        {"B15", -15, 1, 10500, -2, 0, -3.5, 2},
        {"BSt 220/340", -220, 2, 220000, -1.048, 1.048, 5, 1},
        {"BSt 500 S", -500, 2, 500000, -2.381, 2.381, 5, 1},
        {"C16/20", -1620, 1, 10500, -2, 0, -3.5, 2},
        {"C55/67", -5567, 1, 27000, -2.03, 0, -3.1, 2},
        {"C60/75", -6075, 1, 30000, -2.06, 0, -2.7, 1.9},
        {"C100/115", -100115, 1, 30000, -2.2, 0, -2.2, 1.55},
        {"BSt 500 SB", -5002, 2, 500000, -2.5, 2.5, 25, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const XmasqueLaw *law = Find_Xmasque_Builtin_Law(r.name);
        ASSERT_NE(law, nullptr);
        EXPECT_EQ(law->header.number, r.number);
        EXPECT_EQ(law->header.use_count, 1);
        EXPECT_EQ(law->header.internal_number, 0);
        // Compared for equality and not by mask, so a family bit set by mistake in a built-in law
        // would fail here too.
        EXPECT_EQ(law->flags, r.typ | XMASQUE_LAW_BUILTIN);
        EXPECT_EQ(law->params.v[XMASQUE_P_BETA_D], r.fc);
        EXPECT_EQ(law->params.v[XMASQUE_P_BETA_Z], r.fc);
        EXPECT_EQ(law->params.v[XMASQUE_P_EPS_D], r.ec);
        EXPECT_EQ(law->params.v[XMASQUE_P_EPS_Z], r.et);
        EXPECT_EQ(law->params.v[XMASQUE_P_EPS_U], r.eu);
        EXPECT_EQ(law->params.v[XMASQUE_P_EXPONENT], r.n);
        EXPECT_EQ(law->params.v[XMASQUE_P_STEIGUNG], 0.0);
        // Built-in laws hold parameters without a table, which is why they have to be copied
        // before stresses can be read.
        EXPECT_EQ(law->block.segment_count, 0);
        EXPECT_EQ(Check_Xmasque_Law_Params(law->flags, &law->params), XMASQUE_LAW_OK);
    }
    // Exact and case-sensitive.
    EXPECT_EQ(Find_Xmasque_Builtin_Law("b25"), nullptr);
    EXPECT_EQ(Find_Xmasque_Builtin_Law("B25 "), nullptr);
    EXPECT_EQ(Get_Xmasque_Builtin_Law("C30/37"), Find_Xmasque_Builtin_Law("C30/37"));
    // The rows above are a selection. This loop goes through the whole table by index, so a new
    // entry with parameters that the check refuses is found as well.
    for (int i = 0; i < 25; i++)
        EXPECT_EQ(Check_Xmasque_Law_Params(Get_Xmasque_Builtin_Law_At(i)->flags,
                                           &Get_Xmasque_Builtin_Law_At(i)->params),
                  XMASQUE_LAW_OK);
}

TEST(XmqLaw, BuiltinLawsNeverChange)
{
    XmasqueLaw *b25 = Find_Xmasque_Builtin_Law("B25");
    // A snapshot by value, taken before the calls that try to change the law. It includes the
    // header, so a changed use count or internal number shows up in the final comparison.
    const XmasqueLaw before = *b25;
    XmasqueLawParams p = b25->params;
    // The strength has to differ from the held one, otherwise a wrongly accepted write would leave
    // the bytes equal and go unnoticed.
    p.v[XMASQUE_P_BETA_D] = 1;
    EXPECT_EQ(Set_Xmasque_Law_Params(nullptr, b25, &p), 0);
    EXPECT_EQ(Update_Xmasque_Law_Segments(b25, nullptr), 0);
    EXPECT_EQ(Copy_Xmasque_Law_Data(b25, Find_Xmasque_Builtin_Law("B35")), 0);
    EXPECT_EQ(Inc_Xmasque_Element_Use(&b25->header), 0);
    EXPECT_EQ(Set_Xmasque_Element_Internal_Number(&b25->header, 5), 0);
    Free_Xmasque_Law(b25); // does nothing
    EXPECT_EQ(std::memcmp(&before, b25, sizeof before), 0);
    // The byte comparison covers just the pointer to the name, so the text behind it is checked on
    // its own. It would be gone if the free above had released it.
    EXPECT_STREQ(b25->name, "B25");
}

// ---------------------------------------------------------------- tables

TEST(XmqLaw, TablesOfTheBuiltinConcreteAndSteelLaws)
{
    XmasqueLaw *b25 = built_copy("B25");
    // Three segments: constant -17500 up to -2, the parabola up to 0, then no stress in tension.
    // The parabola meets the plateau with slope 0, so the jump there is 0. At strain 0 its slope
    // is 17500 * 2 * 0.5 = 17500 and falls to 0, which gives the jump of -17500.
    expect_table(b25->block,
                 {{-2, 0, -2, -17500, 0, 1, 0, 0}, {0, 2, 0, 0, -17500, -0.5, 2, -17500}, {F, -1, 0, 0, 0, 1, 0, 0}});
    XmasqueLaw *bst = built_copy("BSt 500 S");
    const double E = 500000 / 2.381;
    // The slope jumps are +E where the negative plateau ends and -E where the positive one begins.
    // The limit strain 5 makes no segment of its own, since the stress is the same on both sides
    // of it.
    expect_table(bst->block, {{-2.381, 0, -2.381, -500000, 0, 1, 0, E},
                              {2.381, 1, 0, 0, 500000, 1 / 2.381, 1, -E},
                              {F, 0, 5, 500000, 0, 1, 0, 0}});
    // High-strength concrete: a power curve with its own exponent.
    XmasqueLaw *c60 = built_copy("C60/75");
    ASSERT_EQ(c60->block.segment_count, 3);
    // An exponent of exactly 2, as in B25, gives kind 2. The 1.9 of this law needs the general
    // power, kind 3.
    EXPECT_EQ(c60->block.segments[1].kind, 3);
    EXPECT_EQ(c60->block.segments[1].n, 1.9);
    // Hand values: parabola-rectangle -fc (1 - (1 - e/ec)^n), Hooke below yield.
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(b25->block, -1.0), -13125.0);
    // Past -2 the stress stays at the strength, and past the limit strain -3.5 it still does: the
    // table describes stresses and does not cut off at the limit.
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(b25->block, -3.0), -17500.0);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(b25->block, -5.0), -17500.0); // no lower bound
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(b25->block, 1.0), 0.0);
    // -1.03 is half of the -2.06 at which the plateau begins, so the bracket is 1 - 0.5^1.9, about
    // 0.732, and the stress about -21962.
    EXPECT_NEAR(xmqfix::table_stress(c60->block, -1.03), -30000 * (1 - std::pow(0.5, 1.9)), 1e-9);
    EXPECT_NEAR(xmqfix::table_stress(bst->block, 1.0), E, 1e-9);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(bst->block, -3.0), -500000.0);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(bst->block, 6.0), 500000.0);
    for (XmasqueLaw *l : {b25, bst, c60})
        Free_Xmasque_Law(l);
}

TEST(XmqLaw, ResidualSlopeBeyondTheLimitStrains)
{
    // r = 0.001 (|ft| + |fc|) / (|et| + |ec|) = 0.001 * 1e6 / 5 = 200.
    const XmasqueLawOptions on = {XMASQUE_LO_RESIDUAL, 0.001};
    XmasqueLaw *steel = built_copy("BSt 500 SA", &on);
    const XmasqueLawBlock &t = steel->block;
    // Each plateau now ends at a limit strain and a sloped segment follows, so the order is slope,
    // plateau, elastic, plateau, slope. Without the residual slope the same law has three
    // segments.
    ASSERT_EQ(t.segment_count, 5);
    const XmasqueLawSegment &last = t.segments[4];
    EXPECT_EQ(last.kind, 1);
    EXPECT_DOUBLE_EQ(last.a, 200.0);
    EXPECT_DOUBLE_EQ(last.x0, 25.0);
    // Strain 30 lies 5 beyond the limit of 25, so the stress is 500000 + 200 * 5 = 501000. The
    // compression side mirrors this.
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(t, 30.0), 501000.0);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(t, -30.0), -501000.0);

    // Steel excluded: the constant stays.
    const XmasqueLawOptions no_steel = {XMASQUE_LO_RESIDUAL | XMASQUE_LO_NOT_STEEL, 0.001};
    XmasqueLaw *plain = built_copy("BSt 500 SA", &no_steel);
    ASSERT_EQ(plain->block.segment_count, 3);
    EXPECT_EQ(plain->block.segments[2].kind, 0);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(plain->block, 30.0), 500000.0);

    // Concrete: only the compression side has a limit (r = 0.001 * 35000 / 2).
    XmasqueLaw *concrete = built_copy("B25", &on);
    // The strain -4.5 lies 1 beyond the limit of -3.5, so exactly one r = 17.5 is added to the
    // strength.
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(concrete->block, -4.5), -17500.0 - 17.5);
    const XmasqueLawOptions no_concrete = {XMASQUE_LO_RESIDUAL | XMASQUE_LO_NOT_CONCRETE, 0.001};
    XmasqueLaw *concrete2 = built_copy("B25", &no_concrete);
    EXPECT_DOUBLE_EQ(xmqfix::table_stress(concrete2->block, -4.5), -17500.0);
    for (XmasqueLaw *l : {steel, plain, concrete, concrete2})
        Free_Xmasque_Law(l);
}

TEST(XmqLaw, RigidPlasticLawHasTwoSegmentsWhateverTheLimitStrains)
{
    // The exponent 10000 selects the rigid-plastic form, in which the stress depends on the sign
    // of the strain alone. The limit strains, even one of the opposite sign, must leave no trace
    // in the table.
    for (double eu : {-1.0, 3.5, 100.0}) {
        SCOPED_TRACE(eu);
        XmasqueLaw *law = built(2, params(1000, 2000, -2, 2, eu, 10000));
        expect_table(law->block, {{0, 0, 0, -1000, 0, 1, 0, 0}, {F, 0, 0, 2000, 0, 1, 0, 0}});
        // The stress leaps from -1000 to 2000 at strain 0, hence 3000. Both segments are flat, so
        // the slope jump in the table above is 0 and this value alone describes the step.
        EXPECT_DOUBLE_EQ(law->block.segments[0].value_jump, 3000.0);
        Free_Xmasque_Law(law);
    }
}

TEST(XmqLaw, CurveFamilies)
{
    struct Case {
        const char *what;
        unsigned flags;
        XmasqueLawParams p;
        double strain, stress;
    };
    // The yield strain of the symmetric laws, strength over modulus, about 1.119.
    const double Q = 235000.0 / 210000.0;
    // The strains are picked so that the results can be worked out by hand. For example -2.75 is
    // midway between -2 and -3.5, so half of 17500 is left, and 22.5 is midway between 20 and 25,
    // which halves 235000. The elastic case is 0.5 * 210000 = 105000.
    const Case cases[] = {
        // Family 1: x (n - x) / (1 + (n - 2) x) at x = 0.5, n = 3.
        {"rational", fkt(1, 1), params(17500, 0, -2, 0, -3.5, 3), -1.0, -17500 * 1.25 / 1.5},
        // Family 4: 3x / (2 + x^3) up to the strength, then falling to zero at -|epsu|.
        {"falling 1", fkt(1, 4), params(17500, 0, -2, 0, -3.5, 2), -1.0, -17500 * 1.5 / 2.125},
        {"falling 2", fkt(1, 4), params(17500, 0, -2, 0, -3.5, 2), -2.75, -8750},
        {"falling 3", fkt(1, 4), params(17500, 0, -2, 0, -3.5, 2), -3.5, 0},
        // Family 5: elastic-plastic, symmetric.
        {"elastic", fkt(2, 5), params(235000, 235000, 0, 20, 25, 0, 210000), 0.5, 105000},
        {"plastic", fkt(2, 5), params(235000, 235000, 0, 20, 25, 0, 210000), -30, -235000},
        {"yield", fkt(2, 5), params(235000, 235000, 0, 20, 25, 0, 210000), Q, 235000},
        // Family 6: softening to zero between epsZ and epsu.
        {"softening +", fkt(2, 6), params(235000, 235000, 0, 20, 25, 0, 210000), 22.5, 117500},
        {"softening -", fkt(2, 6), params(235000, 235000, 0, 20, 25, 0, 210000), -22.5, -117500},
        {"broken", fkt(2, 6), params(235000, 235000, 0, 20, 25, 0, 210000), 30, 0},
        {"plateau", fkt(2, 6), params(235000, 235000, 0, 20, 25, 0, 210000), 10, 235000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XmasqueLaw *law = built(c.flags, c.p);
        EXPECT_NEAR(xmqfix::table_stress(law->block, c.strain), c.stress, 1e-6);
        // The upper ends must rise strictly. An equal or smaller end would mean a segment of no
        // width, or one hidden behind its predecessor.
        for (int i = 1; i < law->block.segment_count; i++)
            EXPECT_GT(law->block.segments[i].upper, law->block.segments[i - 1].upper);
        Free_Xmasque_Law(law);
    }
    // The elastic-plastic law merges into three segments.
    XmasqueLaw *ep = built(fkt(2, 5), params(235000, 235000, 0, 20, 25, 0, 210000));
    // The elastic slope sits in a with b = 1, whereas the built-in steel law has the strength in a
    // and 1 / yield strain in b. The product, which is the slope, is what counts, so a table must
    // not be judged by a alone.
    expect_table(ep->block, {{-Q, 0, -Q, -235000, 0, 1, 0, 210000},
                             {Q, 1, 0, 0, 210000, 1, 1, -210000},
                             {F, 0, 25, 235000, 0, 1, 0, 0}});
    Free_Xmasque_Law(ep);
}

TEST(XmqLaw, PreStrainPlaneOfTheTable)
{
    XmasqueLawParams p = params(17500, 0, -2, 0, -3.5, 2);
    p.v[XMASQUE_P_EPS_V] = 0.5;
    p.v[XMASQUE_P_PRE_KAPPA] = 0.01;
    p.v[XMASQUE_P_PRE_ANGLE] = 1.2;
    XmasqueLaw *law = built(1, p);
    EXPECT_EQ(law->block.prestrain.v[XMASQUE_POLAR_ANGLE], 1.2);
    EXPECT_EQ(law->block.prestrain.v[XMASQUE_POLAR_EPS0], 0.5);
    EXPECT_EQ(law->block.prestrain.v[XMASQUE_POLAR_KAPPA], 0.01);
    // The law keeps its pre-strain parameters. The option takes effect while the table is built,
    // so the table has to be built again, and the second build must overwrite the plane left by
    // the first, angle included.
    const XmasqueLawOptions ignore = {XMASQUE_LO_NO_PRESTRAIN, 0.0};
    ASSERT_EQ(Update_Xmasque_Law_Segments(law, &ignore), 1);
    for (double v : law->block.prestrain.v)
        EXPECT_EQ(v, 0.0);
    Free_Xmasque_Law(law);
}

// ---------------------------------------------------------------- refused parameters

TEST(XmqLaw, ParametersThatWouldDivideByZeroAreRefused)
{
    // Takes the record by value, so the shared base records stay untouched, and calls can be
    // nested to change several entries.
    auto with = [](XmasqueLawParams p, int i, double v) {
        p.v[i] = v;
        return p;
    };
    const XmasqueLawParams concrete = params(17500, 0, -2, 0, -3.5, 2);
    const XmasqueLawParams sym = params(235000, 235000, 0, 20, 25, 0, 210000);
    struct Case {
        const char *what;
        unsigned flags;
        XmasqueLawParams p;
        XmasqueLawCheck want;
    };
    // Each row departs from a valid record in as few entries as possible, so the code returned
    // points to one cause. With exponent 0.5 the rational denominator 1 + (n - 2) x becomes 1 -
    // 1.5 x and reaches zero at x = 2/3, inside the curve. A positive epsD is refused for the
    // parabola but accepted for the rigid law, which has no use for it. The limit strain is
    // checked in both.
    const Case cases[] = {
        {"valid", 1, concrete, XMASQUE_LAW_OK},
        {"NaN slope", 1, with(concrete, XMASQUE_P_STEIGUNG, NaN), XMASQUE_LAW_NOT_FINITE},
        {"infinite strength", 1, with(concrete, XMASQUE_P_BETA_D, HUGE_VAL), XMASQUE_LAW_NOT_FINITE},
        {"NaN pre-strain angle", 1, with(concrete, XMASQUE_P_PRE_ANGLE, NaN), XMASQUE_LAW_NOT_FINITE},
        {"zero limit strain", 1, with(concrete, XMASQUE_P_EPS_U, 0), XMASQUE_LAW_LIMIT_STRAIN},
        {"rigid, zero limit", 1, with(with(concrete, XMASQUE_P_EXPONENT, 1e4), XMASQUE_P_EPS_U, 0),
         XMASQUE_LAW_LIMIT_STRAIN},
        {"rigid, odd strains", 1, with(with(concrete, XMASQUE_P_EXPONENT, 1e4), XMASQUE_P_EPS_D, 5), XMASQUE_LAW_OK},
        {"positive epsD", 1, with(concrete, XMASQUE_P_EPS_D, 0.5), XMASQUE_LAW_STRAIN_ORDER},
        {"negative epsZ", 2, with(concrete, XMASQUE_P_EPS_Z, -1), XMASQUE_LAW_STRAIN_ORDER},
        {"negative exponent", 1, with(concrete, XMASQUE_P_EXPONENT, -1), XMASQUE_LAW_EXPONENT},
        {"rational, exponent 0.5", fkt(1, 1), with(concrete, XMASQUE_P_EXPONENT, 0.5), XMASQUE_LAW_EXPONENT},
        {"family 3, epsD 0", fkt(1, 3), with(concrete, XMASQUE_P_EPS_D, 0), XMASQUE_LAW_DIVISION},
        {"symmetric valid", fkt(2, 5), sym, XMASQUE_LAW_OK},
        {"symmetric, zero modulus", fkt(2, 5), with(sym, XMASQUE_P_STEIGUNG, 0), XMASQUE_LAW_MODULUS},
        {"symmetric, negative limit", fkt(2, 6), with(sym, XMASQUE_P_EPS_U, -25), XMASQUE_LAW_LIMIT_STRAIN},
        // The plateau would start at 0 and hide the elastic branch.
        {"symmetric, epsZ 0", fkt(2, 5), with(sym, XMASQUE_P_EPS_Z, 0), XMASQUE_LAW_STRAIN_ORDER},
        // Negative plateau with zero yield stress: p / Q = 0 / 0.
        {"symmetric, 0/0", fkt(2, 5),
         with(with(with(sym, XMASQUE_P_BETA_Z, 0), XMASQUE_P_EXPONENT, -1000), XMASQUE_P_EPS_D, 5),
         XMASQUE_LAW_DIVISION},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check_Xmasque_Law_Params(c.flags, &c.p), c.want);
        XmasqueLaw *law = Create_Xmasque_Law(7, c.flags, "x", &c.p);
        // Creation must agree with the check: a law exists exactly when the check returns OK. The
        // free that follows is therefore also called with null in the refused cases.
        EXPECT_EQ(law != nullptr, c.want == XMASQUE_LAW_OK);
        Free_Xmasque_Law(law);
    }
    EXPECT_EQ(Check_Xmasque_Law_Params(1, nullptr), XMASQUE_LAW_MISSING);
}

TEST(XmqLaw, RefusedParametersLeaveLawAndSectionAsTheyWere)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    // The flag marks the section's tables as up to date. It is set by hand so that the test can
    // see which calls clear it.
    s->flags |= XMASQUE_SF_LAWS;
    XmasqueLawParams bad = law->params;
    bad.v[XMASQUE_P_EPS_U] = 0;
    // A refused change must leave the flag alone too, since the tables still fit the parameters
    // held.
    EXPECT_EQ(Set_Xmasque_Law_Params(s, law, &bad), 0);
    EXPECT_EQ(law->params.v[XMASQUE_P_EPS_U], -3.5);
    EXPECT_TRUE(s->flags & XMASQUE_SF_LAWS);

    XmasqueLawParams good = law->params;
    good.v[XMASQUE_P_BETA_D] = 20000;
    EXPECT_EQ(Set_Xmasque_Law_Params(s, law, &good), 1);
    EXPECT_EQ(law->params.v[XMASQUE_P_BETA_D], 20000);
    // The accepted change makes the existing tables stale, so the flag has to go. If it stayed, a
    // later update could keep the tables for the old strength.
    EXPECT_FALSE(s->flags & XMASQUE_SF_LAWS);

    // A table builder that meets broken parameters (written past the checks)
    // leaves no table behind.
    law->params.v[XMASQUE_P_EPS_U] = NaN;
    EXPECT_EQ(Update_Xmasque_Law_Segments(law, nullptr), 0);
    EXPECT_EQ(law->block.segment_count, 0);
    // The valid limit strain is put back first, so that the next refusal can come from the NaN in
    // the options alone.
    law->params.v[XMASQUE_P_EPS_U] = -3.5;
    const XmasqueLawOptions nan_options = {XMASQUE_LO_RESIDUAL, NaN};
    EXPECT_EQ(Update_Xmasque_Law_Segments(law, &nan_options), 0);
    // The law belongs to the section and is released with it, so it is not freed separately.
    Free_Xmasque_Section(s);
}

// ---------------------------------------------------------------- bilinear law

TEST(XmqLaw, BilinearSteelLaw)
{
    XmasqueLawParams p;
    // No hardening, eu <= 0 means 150: yield strain 235 / 210000 in per mille.
    ASSERT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, 0, 0, &p), 1);
    EXPECT_NEAR(p.v[XMASQUE_P_EPS_Z], 1.1190476, 1e-7);
    // Modulus and strength go in with the same unit and strains come out in per mille, so the
    // yield strain is 1000 * 235 / 210000. The strengths are stored times 1000 to match.
    EXPECT_DOUBLE_EQ(p.v[XMASQUE_P_EPS_Z], 235.0 / 210.0);
    EXPECT_DOUBLE_EQ(p.v[XMASQUE_P_EPS_D], -235.0 / 210.0);
    EXPECT_DOUBLE_EQ(p.v[XMASQUE_P_BETA_D], 235000.0);
    EXPECT_DOUBLE_EQ(p.v[XMASQUE_P_BETA_Z], 235000.0);
    EXPECT_EQ(p.v[XMASQUE_P_EPS_U], 150.0);
    EXPECT_EQ(p.v[XMASQUE_P_EXPONENT], 1.0);
    EXPECT_EQ(p.v[XMASQUE_P_STEIGUNG], 0.0);

    // With hardening m the second branch reaches f at eu:
    // E ey + m (eu - ey) = 1000 f.
    ASSERT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, 25, 1000, &p), 1);
    const double ey = p.v[XMASQUE_P_EPS_Z];
    EXPECT_NEAR(210000 * ey + 1000 * (25 - ey), 235000.0, 1e-6);
    // Solving the equation above for ey gives (1000 f - m eu) / (E - m) = (235000 - 25000) /
    // 209000, about 1.0048. Hardening thus lowers the yield strain compared with 1.119.
    EXPECT_DOUBLE_EQ(ey, 210000.0 / 209000.0);
    // A modulus too small to reach f before eu is raised to f / eu.
    ASSERT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, 1, 0, &p), 1);
    // With the given modulus the stress at strain 1 would be 210000, short of 235000. Raised to
    // 235000, the modulus puts the yield strain exactly on the limit strain.
    EXPECT_DOUBLE_EQ(p.v[XMASQUE_P_EPS_Z], 1.0);
    // The law it describes is accepted.
    XmasqueLaw *law = Create_Xmasque_Law(1, 2, "DWQB", &p);
    ASSERT_NE(law, nullptr);
    Free_Xmasque_Law(law);

    // Refused: no modulus, no strength, non-finite input, hardening so steep
    // that no positive yield strain exists. out stays as it was.
    XmasqueLawParams keep = p;
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(0, 235, 0, 0, &p), 0);
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 0, 0, 0, &p), 0);
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(NaN, 235, 0, 0, &p), 0);
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, HUGE_VAL, 0, &p), 0);
    // Here m equals E, so the divisor E - m is zero, while 1000 f - m eu is far below zero.
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, 150, 210000, &p), 0);
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 235, 0, 0, nullptr), 0);
    // One comparison at the end covers the refusals above, because a write by any of them would
    // still show.
    EXPECT_EQ(std::memcmp(&keep, &p, sizeof p), 0);
}

// ---------------------------------------------------------------- options, limits

TEST(XmqLaw, LawOptionsClearTheTableFlagOnlyWhenTheyChange)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    const XmasqueLawOptions o = {XMASQUE_LO_RESIDUAL, 0.001};
    s->flags |= XMASQUE_SF_LAWS;
    EXPECT_EQ(Set_Xmasque_Law_Options(s, nullptr), 1); // {0, 0.0} as held
    EXPECT_TRUE(s->flags & XMASQUE_SF_LAWS);
    EXPECT_EQ(Set_Xmasque_Law_Options(s, &o), 1);
    EXPECT_FALSE(s->flags & XMASQUE_SF_LAWS);
    s->flags |= XMASQUE_SF_LAWS;
    // Setting equal options again must keep the flag, otherwise each repeated call would force the
    // tables to be rebuilt for nothing.
    EXPECT_EQ(Set_Xmasque_Law_Options(s, &o), 1);
    EXPECT_TRUE(s->flags & XMASQUE_SF_LAWS);
    const XmasqueLawOptions bad = {XMASQUE_LO_RESIDUAL, NaN};
    EXPECT_EQ(Set_Xmasque_Law_Options(s, &bad), 0);
    XmasqueLawOptions out;
    // Reading back after the refused call shows that the earlier options are still held, both
    // flags and value.
    ASSERT_EQ(Get_Xmasque_Law_Options(s, &out), 1);
    EXPECT_EQ(out.flags, o.flags);
    EXPECT_EQ(out.value, o.value);
    Free_Xmasque_Section(s);
}

TEST(XmqLaw, LimitsAndClassOfALaw)
{
    double lo = 0, hi = 0;
    EXPECT_EQ(Get_Xmasque_Law_Limits(Find_Xmasque_Builtin_Law("B25"), &lo, &hi), XMASQUE_LAW_CONCRETE);
    EXPECT_EQ(lo, -3.5);
    // Concrete has a limit strain in compression alone. The largest number stands for no limit in
    // tension, whereas steel gets the same limit on both sides.
    EXPECT_EQ(hi, F);
    EXPECT_EQ(Get_Xmasque_Law_Limits(Find_Xmasque_Builtin_Law("BSt 500 S"), &lo, &hi), XMASQUE_LAW_STEEL);
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 5);
    // typ 0 by the sign of epsu.
    const XmasqueLawParams pn = params(10, 0, -2, 0, -3, 2), pp = params(10, 10, -2, 2, 3, 1);
    // Type 0 leaves the class open, so it follows from the limit strain: -3 gives concrete, 3
    // gives steel. The null name is accepted.
    XmasqueLaw *neg = Create_Xmasque_Law(1, 0, nullptr, &pn);
    XmasqueLaw *pos = Create_Xmasque_Law(2, 0, nullptr, &pp);
    EXPECT_EQ(Get_Xmasque_Law_Class(neg), XMASQUE_LAW_CONCRETE);
    EXPECT_EQ(Get_Xmasque_Law_Class(pos), XMASQUE_LAW_STEEL);
    Free_Xmasque_Law(neg);
    Free_Xmasque_Law(pos);
    EXPECT_EQ(Get_Xmasque_Law_Limits(nullptr, &lo, &hi), 0);
}

// ---------------------------------------------------------------- copies and references

TEST(XmqLaw, CopiesAndReferencesKeepTheUseCounts)
{
    XmasqueLaw *a = built_copy("B25");
    XmasqueLaw *b = built_copy("B35");
    // Both counts start from zero, so the numbers expected below are exactly the references made
    // in this test.
    a->header.use_count = 0;
    b->header.use_count = 0;
    XmasqueLaw *c = Create_Xmasque_Law(3, 1, "mine", &a->params);
    ASSERT_EQ(Set_Xmasque_Law_Reference(c, a, 0.5), 1);
    EXPECT_EQ(a->header.use_count, 1);
    EXPECT_EQ(c->reference_value, 0.5);

    XmasqueLaw *copy = Copy_Xmasque_Law(c);
    ASSERT_NE(copy, nullptr);
    // The copy needs its own text. With a shared pointer, freeing one law would leave the other
    // with a dangling name.
    EXPECT_NE(copy->name, c->name);
    EXPECT_STREQ(copy->name, "mine");
    EXPECT_EQ(copy->referenced, a);
    // A copy refers to the same law as its source, so it must count as a further user: c and copy
    // make 2.
    EXPECT_EQ(a->header.use_count, 2);
    EXPECT_EQ(copy->header.number, 3);

    // The copy's data move to b's reference: a -1, b +1.
    XmasqueLaw *d = Create_Xmasque_Law(4, 1, nullptr, &a->params);
    ASSERT_EQ(Set_Xmasque_Law_Reference(d, b, 1.0), 1);
    // Replacing the data releases the old reference and takes over the new one. Afterwards c alone
    // refers to a, while d and copy refer to b. The name goes as well, since d has none.
    ASSERT_EQ(Copy_Xmasque_Law_Data(copy, d), 1);
    EXPECT_EQ(copy->referenced, b);
    EXPECT_EQ(copy->name, nullptr);
    EXPECT_EQ(a->header.use_count, 1);
    EXPECT_EQ(b->header.use_count, 2);

    // Clearing a reference releases it; built-in laws and NaN are refused.
    ASSERT_EQ(Set_Xmasque_Law_Reference(copy, nullptr, -1.0), 1);
    EXPECT_EQ(b->header.use_count, 1);
    EXPECT_EQ(Set_Xmasque_Law_Reference(copy, Find_Xmasque_Builtin_Law("B25"), 1.0), 0);
    EXPECT_EQ(Set_Xmasque_Law_Reference(copy, a, NaN), 0);

    // Laws that hold references go before the laws they refer to, because freeing a law lowers the
    // count in its referenced law. Freed first, a would be touched again when c is released.
    Free_Xmasque_Law(copy);
    Free_Xmasque_Law(d);
    EXPECT_EQ(b->header.use_count, 0);
    Free_Xmasque_Law(c);
    EXPECT_EQ(a->header.use_count, 0);
    Free_Xmasque_Law(a);
    Free_Xmasque_Law(b);
}

} // namespace

} } // namespace xmqlaw_test
