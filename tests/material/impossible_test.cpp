// Impossible input never passes: NaN, the infinities and negative values of
// quantities that cannot be negative, fed into every check of the library.
// Each check first passes on the sound input of its fixture, then fails on
// each bad value, and its print list never says the proof was made.
#include "host/consts.h"
#include "host/hostnum.h"
#include "material/bolt/boltres.h"
#include "material/bolt/fastener.h"
#include "material/bolt/fasttab.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/bolt/preload.h"
#include "material/comp/tstubten.h"
#include "material/weld/weldchk.h"
#include "tests/material/bolt/boltex.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"
#include "tests/material/weld/weldfix.h"

#include "itools/ioli/verdict.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace impossible_test { namespace {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// What a field can hold: any finite value (a load), no negative one (a
// thickness, a strength), or only a positive one (a partial factor).
enum FieldRange { ANY_FINITE = 0, NON_NEGATIVE = 1, POSITIVE = 2 };

// A bad value and the fields it is bad for: NaN and the infinities for every
// field, -5 for those that cannot be negative, 0 for those that must be
// positive.
struct BadValue {
    const char *name;
    double value;
    int bad_from;   // the least FieldRange for which the value is impossible
};
const BadValue BAD_VALUES[] = {{"nan", NaN, ANY_FINITE},
                               {"+inf", INF, ANY_FINITE},
                               {"-inf", -INF, ANY_FINITE},
                               {"-5", -5.0, NON_NEGATIVE},
                               {"0", 0.0, POSITIVE}};

// A field of the checked record: its name, where the value goes, and its
// FieldRange (true: NON_NEGATIVE, false: ANY_FINITE).
template <class Record>
struct Field {
    const char *name;
    std::function<void(Record &, double)> set;
    int range;
};

std::string Text_Of(testutil::Capture &out)
{
    std::string s;
    for (auto &l : Para_Lines(out))
        s += l + "\n";
    return s;
}

// Runs the check on the fixture's record with each bad value in each field:
// it must fail, and its print list must not call the proof made.
template <class Record>
void Expect_None_Passes(const std::function<void(Record &)> &init, const std::vector<Field<Record>> &fields,
                        const std::function<bool(Record &, FILE *)> &passes, testutil::Capture &out)
{
    Record r;
    init(r);
    ASSERT_TRUE(passes(r, out.f)) << "the sound input of the fixture must pass";
    Para_Lines(out);
    for (const auto &f : fields)
        for (const auto &b : BAD_VALUES) {
            if (f.range < b.bad_from)
                continue;
            SCOPED_TRACE(std::string(f.name) + " = " + b.name);
            init(r);
            f.set(r, b.value);
            EXPECT_FALSE(passes(r, out.f));
            EXPECT_EQ(Text_Of(out).find(Get_OLI_Proof_Done()), std::string::npos);
        }
}

struct ImpossibleInput : ::testing::Test {
    testutil::Capture out;
    PartialFactorRecord psf;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Basic_Partial_Factors(&psf);
        psf.gamma_M3 = 1.25;
    }
    void TearDown() override { Reset_Material_World(); }
};

} // namespace

TEST(UtilisationGuard, NonFiniteIsAFailureAndTheToleranceHolds)
{
    const struct {
        double u, counted;
    } cases[] = {
        {NaN, UTILISATION_UNJUDGED}, {INF, UTILISATION_UNJUDGED}, {-INF, UTILISATION_UNJUDGED},
        {0.5, 0.5},                  {1.0 + 5e-10, 1.0},          {1.0 + 2e-9, 1.0 + 2e-9},
        {1.0005, 1.0005},            {1.001, 1.001},              {2.0, 2.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Round_Utilisation(c.u), c.counted) << c.u;
        EXPECT_EQ(Round_Utilisation(c.u) <= 1.0, c.counted <= 1.0) << c.u;
    }
    {
        // A search suspends the band (nested too): every value as computed,
        // a value that cannot be judged still a failure.
        Utilisation_Band_Suspension outer;
        {
            Utilisation_Band_Suspension inner;
            EXPECT_EQ(Round_Utilisation(1.0 + 5e-10), 1.0 + 5e-10);
        }
        EXPECT_EQ(Round_Utilisation(1.0 + 5e-10), 1.0 + 5e-10);
        EXPECT_EQ(Band_Utilisation(1.005, 1.01), 1.005);
        EXPECT_EQ(Round_Utilisation(NaN), UTILISATION_UNJUDGED);
    }
    EXPECT_EQ(Round_Utilisation(1.0 + 5e-10), 1.0);
    EXPECT_EQ(Band_Utilisation(1.005, 1.01), 1.0);
    EXPECT_EQ(Band_Utilisation(1.01, 1.01), 1.01);
    EXPECT_FALSE(Is_Judgeable(NaN, -INF));
    EXPECT_FALSE(Is_Judgeable(INF, 0.0));
    EXPECT_FALSE(Is_Judgeable(-0.5, 0.0));
    EXPECT_TRUE(Is_Judgeable(0.0, 0.0));
}

// The weld joint: fillet welds of a = 4 mm under N = 100 kN (U = 0.49), by
// both methods.
TEST_F(ImpossibleInput, WeldJointCheck)
{
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        SCOPED_TRACE(options);
        auto init = [&](WeldJointRecord &j) {
            Init_Test_Joint(&j, &psf);
            j.check_loads = 1;
            j.print_summary = 1;
            j.options = options;
            j.N_Ed = 100000;
        };
        std::vector<Field<WeldJointRecord>> fields = {
            {"N_Ed", [](WeldJointRecord &j, double v) { j.N_Ed = v; }, false},
            {"M_par_Ed", [](WeldJointRecord &j, double v) { j.M_par_Ed = v; }, false},
            {"V_par_Ed", [](WeldJointRecord &j, double v) { j.V_par_Ed = v; }, false},
            {"a", [](WeldJointRecord &j, double v) { j.weld.a = v; }, true},
            {"l_w", [](WeldJointRecord &j, double v) { j.weld.l_w = v; }, true},
            {"t2", [](WeldJointRecord &j, double v) { j.plate2.t = v; }, true},
            {"fu1", [](WeldJointRecord &j, double v) { j.plate1.mat.fu = v; }, true},
            {"gamma_M2", [](WeldJointRecord &j, double v) { j.psf->gamma_M2 = v; }, true},
        };
        Expect_None_Passes<WeldJointRecord>(
            init, fields,
            [](WeldJointRecord &j, FILE *f) {
                return Check_Weld_Joint(&j, f, 2, 0, "") == WELD_CHECK_OK && j.U_max >= 0.0 && j.U_max <= 1.0;
            },
            out);
    }
}

// The T-stub in tension: a column flange of 20 mm with given lengths under
// 2 x 50 kN.
TEST_F(ImpossibleInput, TStubTensionCheck)
{
    auto init = [&](TStub &t) {
        Init_TStub(&t);
        t.bolts_per_row = 2;
        t.leff_given = 1;
        t.sum_leff_1 = t.sum_leff_2 = 200.0;
        t.m = t.m_calc = 40.0;
        t.e = t.e_min = 50.0;
        t.flange.t = 20.0;
        t.bolt.kind = FASTENER_BOLT;
        Set_Bolt_Size(&t.bolt, BoltSize::M20);
        Set_Bolt_Class(&t.bolt, BoltClass::Bc_10_9);
        t.partial_factors = &psf;
        t.rows = 1;
        t.F_t_Ed[0] = 50000.0;
        t.loads_given = 1;
        t.print_utilisation = 1;
        psf.gamma_M0 = 1.0;
        psf.gamma_M2 = 1.25;
    };
    std::vector<Field<TStub>> fields = {
        {"F_t_Ed", [](TStub &t, double v) { t.F_t_Ed[0] = v; }, false},
        {"t_f", [](TStub &t, double v) { t.flange.t = v; }, true},
        {"m", [](TStub &t, double v) { t.m_calc = v; }, true},
        {"e_min", [](TStub &t, double v) { t.e_min = v; }, true},
        {"l_eff,1", [](TStub &t, double v) { t.sum_leff_1 = v; }, true},
        {"t_bp", [](TStub &t, double v) { t.backing_plate = 1; t.t_bp = v; }, true},
        {"f_y", [](TStub &t, double v) {
             t.flange.mat.user_values = 1;
             t.flange.mat.fy1 = t.flange.mat.fy2 = t.flange.mat.fy3 = v;
             t.flange.mat.fu1 = t.flange.mat.fu2 = t.flange.mat.fu3 = 360.0;
         }, true},
        {"gamma_M0", [this](TStub &, double v) { psf.gamma_M0 = v; }, true},
    };
    Expect_None_Passes<TStub>(
        init, fields,
        [](TStub &t, FILE *f) {
            return Calc_TStub_Tension(&t, f, 1, 0) == 0 && std::isfinite(t.F_T_Rd) && t.U_max >= 0.0 &&
                   t.U_max <= 1.0;
        },
        out);
}

// The bolt resistances of an M20 10.9 bolt between two plates of 10 mm: a
// resistance is used only when it is a finite, non-negative number.
TEST_F(ImpossibleInput, BoltResistances)
{
    auto init = [&](BoltedJointRecord &j) {
        Init_Bolted_Joint(&j);
        j.partial_factors = &psf;
        psf.gamma_M2 = 1.25;
        psf.gamma_M3 = 1.25;
        psf.gamma_M7 = 1.1;
        Set_Bolt_Size(&j.fastener, BoltSize::M20);
        Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
        j.fastener.large_width = 1;
        j.fastener.slip_resistant = 1;
        ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
        j.plate1.t = j.plate2.t = 10;
        ASSERT_EQ(Check_Plate(&j.plate1, nullptr, 0, 65, ""), 0);
        ASSERT_EQ(Check_Plate(&j.plate2, nullptr, 0, 65, ""), 0);
        j.shear_category = JOINT_SHEAR_C;
        j.tension_category = JOINT_TENSION_E;
        j.loads_given = 1;
        j.Ft_Ed = 50000;
    };
    // A resistance passes only as a finite positive number: a refused input
    // gives none (0).
    auto finite = [](double v) { return std::isfinite(v) && v > 0.0; };
    using J = BoltedJointRecord;
    // Fields that shear and bearing read alike.
    const Field<J> packing = {"t_p (packing)",
                              [](J &j, double v) {
                                  j.packing = 1;
                                  j.t_packing = v;
                              },
                              NON_NEGATIVE};
    const Field<J> gamma_M2 = {"gamma_M2", [this](J &, double v) { psf.gamma_M2 = v; }, POSITIVE};
    struct Run {
        const char *name;
        std::function<bool(BoltedJointRecord &, FILE *)> passes;
        std::vector<Field<BoltedJointRecord>> fields;
    } runs[] = {
        {"shear",
         [&](BoltedJointRecord &j, FILE *f) {
             return Calc_Joint_Shear_Resistance(&j, f, 1) == 0 && finite(j.results.Fv_Rd);
         },
         {{"A_s (thread in the plane)",
           [](BoltedJointRecord &j, double v) {
               j.options |= JOINT_OPT_THREAD_IN_SHEAR;
               j.fastener.As = v;
           },
           true},
          {"A", [](BoltedJointRecord &j, double v) { j.fastener.A = v; }, true},
          {"f_ub", [](BoltedJointRecord &j, double v) { j.fastener.fub = v; }, true},
          {"L_j", [](J &j, double v) { j.L_j = v; }, NON_NEGATIVE},
          packing, gamma_M2}},
        {"bearing",
         [&](BoltedJointRecord &j, FILE *f) {
             return Calc_Joint_Bearing_Resistance(&j, f, 1, 1) == 0 && finite(j.results.Fb_Rd1);
         },
         {{"t1", [](BoltedJointRecord &j, double v) { j.plate1.t = v; }, true},
          {"d", [](BoltedJointRecord &j, double v) { j.fastener.d = v; }, true},
          {"e_1", [](J &j, double v) { j.e1 = v; }, NON_NEGATIVE},
          {"p_1", [](J &j, double v) { j.p1 = v; }, NON_NEGATIVE},
          {"e_2", [](J &j, double v) { j.e2 = v; }, NON_NEGATIVE},
          {"p_2", [](J &j, double v) { j.p2 = v; }, NON_NEGATIVE},
          {"f_u1", [](J &j, double v) { j.plate1.mat.fu = v; }, NON_NEGATIVE},
          {"f_ub", [](J &j, double v) { j.fastener.fub = v; }, NON_NEGATIVE},
          packing, gamma_M2}},
        {"tension",
         [&](BoltedJointRecord &j, FILE *f) {
             return Calc_Joint_Tension_Resistance(&j, f, 1) == 0 && finite(j.results.Ft_Rd);
         },
         {{"A_s", [](BoltedJointRecord &j, double v) { j.fastener.As = v; }, true},
          {"gamma_M2", [this](BoltedJointRecord &, double v) { psf.gamma_M2 = v; }, POSITIVE},
          {"f_ub", [](J &j, double v) { j.fastener.fub = v; }, NON_NEGATIVE},
          {"gamma_M7 (preloaded)",
           [this](J &j, double v) {
               j.fastener.preloaded = 1;
               psf.gamma_M7 = v;
           },
           POSITIVE},
          {"F_p,C (preloaded)",
           [](J &j, double v) {
               j.fastener.preloaded = 1;
               j.fastener.given_preload = v;
           },
           NON_NEGATIVE}}},
        {"punching",
         [&](BoltedJointRecord &j, FILE *f) {
             return Calc_Joint_Punching_Resistance(&j, f, 1) == 0 && finite(j.results.Bp_Rd);
         },
         {{"t1", [](J &j, double v) { j.plate1.t = v; }, NON_NEGATIVE},
          {"t2", [](J &j, double v) { j.plate2.t = v; }, NON_NEGATIVE},
          {"f_u2", [](J &j, double v) { j.plate2.mat.fu = v; }, NON_NEGATIVE},
          {"s", [](J &j, double v) { j.fastener.s = v; }, NON_NEGATIVE},
          {"e", [](J &j, double v) { j.fastener.e = v; }, NON_NEGATIVE},
          {"gamma_M2", [this](J &, double v) { psf.gamma_M2 = v; }, POSITIVE}}},
        {"slip",
         [&](BoltedJointRecord &j, FILE *f) {
             return Calc_Joint_Slip_Resistance(&j, f, 1) == 0 && finite(j.results.Fs_Rd);
         },
         {{"F_t,Ed", [](BoltedJointRecord &j, double v) { j.Ft_Ed = v; }, false},
          {"A_s", [](BoltedJointRecord &j, double v) { j.fastener.As = v; }, true},
          {"f_ub", [](J &j, double v) { j.fastener.fub = v; }, NON_NEGATIVE},
          {"F_p,C", [](J &j, double v) { j.fastener.given_preload = v; }, NON_NEGATIVE},
          {"gamma_M3", [this](BoltedJointRecord &, double v) { psf.gamma_M3 = v; }, POSITIVE}}},
    };
    for (auto &r : runs) {
        SCOPED_TRACE(r.name);
        Expect_None_Passes<BoltedJointRecord>(init, r.fields, r.passes, out);
    }
}

// The slip resistance under a NaN tension was raised: the reduction by the
// tension was skipped. Now it is refused.
TEST_F(ImpossibleInput, NaNTensionNeverRaisesTheSlipResistance)
{
    BoltedJointRecord j;
    Init_Bolted_Joint(&j);
    j.partial_factors = &psf;
    Set_Bolt_Size(&j.fastener, BoltSize::M20);
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
    j.fastener.large_width = 1;
    j.fastener.slip_resistant = 1;
    ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
    j.tension_category = JOINT_TENSION_E;
    j.loads_given = 1;
    j.Ft_Ed = NaN;
    EXPECT_EQ(Calc_Joint_Slip_Resistance(&j, out.f, 1), 1);
    EXPECT_EQ(j.results.Fs_Rd, 0.0);
    EXPECT_NE(Text_Of(out).find("F╬\\t,Ed╬r = nan: kein endlicher Zahlenwert"), std::string::npos);
}

// Material, plate and fastener checks: user values, dimensions, diameters
// and strengths.
TEST_F(ImpossibleInput, MaterialPlateAndFastenerChecks)
{
    auto user_material = [](MaterialRecord &m) {
        Init_Material_Defaults(&m);
        m.user_values = 1;
        m.fy1 = m.fy2 = m.fy3 = 235;
        m.fu1 = m.fu2 = m.fu3 = 360;
    };
    Expect_None_Passes<MaterialRecord>(
        user_material,
        {{"f_y", [](MaterialRecord &m, double v) { m.fy1 = v; }, true},
         {"f_u", [](MaterialRecord &m, double v) { m.fu1 = v; }, true},
         {"E", [](MaterialRecord &m, double v) { m.E = v; }, true},
         {"beta_w", [](MaterialRecord &m, double v) { m.beta_w = v; }, true}},
        [](MaterialRecord &m, FILE *f) { return Check_Material(&m, 10, f, 0, "") == 0; }, out);

    Expect_None_Passes<PlateRecord>(
        [](PlateRecord &p) {
            Init_Plate(&p);
            Init_Material_Defaults(&p.mat);
            p.t = 10;
            p.b = 100;
            p.l = 200;
        },
        {{"t", [](PlateRecord &p, double v) { p.t = v; }, true},
         {"b", [](PlateRecord &p, double v) { p.b = v; }, true},
         {"l", [](PlateRecord &p, double v) { p.l = v; }, true}},
        [](PlateRecord &p, FILE *f) {
            return Check_Plate(&p, f, 0, PLATE_SEL_T | PLATE_SEL_B | PLATE_SEL_L | MATERIAL_SEL_MATERIAL, "") == 0;
        },
        out);

    Expect_None_Passes<FastenerRecord>(
        [](FastenerRecord &b) {
            Init_Fastener(&b);
            b.kind = FASTENER_BOLT;
            Set_Bolt_Size(&b, BoltSize::M20);
            Set_Bolt_Class(&b, BoltClass::Bc_8_8);
        },
        {{"d (own size)", [](FastenerRecord &b, double v) { b.non_standard = 1; b.d = v; }, true},
         {"f_ub (own strengths)", [](FastenerRecord &b, double v) { b.user_strengths = 1; b.fyb = 640; b.fub = v; }, true},
         {"f_yb (own strengths)", [](FastenerRecord &b, double v) { b.user_strengths = 1; b.fub = 800; b.fyb = v; }, true},
         {"F_p,C", [](FastenerRecord &b, double v) { b.given_preload = v; }, true}},
        [](FastenerRecord &b, FILE *f) { return Check_Fastener(&b, f, 0) == 0; }, out);
}

namespace {

// One input of a resistance formula: its name, sound value and FieldRange.
struct FormulaInput {
    const char *name;
    double sound;
    int range;
};

// Puts each bad value into each input of the formula (the others sound): the
// formula must give no resistance (0), never a number formed from it. The
// sound inputs must give a finite positive one.
void Expect_No_Resistance_From_Bad_Input(const std::vector<FormulaInput> &inputs,
                                         const std::function<double(const std::vector<double> &)> &formula)
{
    std::vector<double> x;
    for (const auto &in : inputs)
        x.push_back(in.sound);
    const double sound = formula(x);
    ASSERT_TRUE(std::isfinite(sound) && sound > 0.0) << sound;
    for (size_t i = 0; i < inputs.size(); ++i)
        for (const auto &b : BAD_VALUES) {
            if (inputs[i].range < b.bad_from)
                continue;
            SCOPED_TRACE(std::string(inputs[i].name) + " = " + b.name);
            std::vector<double> y = x;
            y[i] = b.value;
            EXPECT_EQ(formula(y), 0.0);
        }
}

} // namespace

// V_eff,Rd of a bolt group: t = 10 mm, A_nt = 10 x 100, A_nv = 10 x 200, S235.
TEST_F(ImpossibleInput, BlockTearingResistance)
{
    for (int centric : {0, 1}) {
        SCOPED_TRACE(centric);
        Expect_No_Resistance_From_Bad_Input({{"t", 10, NON_NEGATIVE},
                                             {"a_nt", 100, NON_NEGATIVE},
                                             {"a_nv", 200, NON_NEGATIVE},
                                             {"f_y", 235, NON_NEGATIVE},
                                             {"f_u", 360, NON_NEGATIVE},
                                             {"gamma_M0", 1.0, POSITIVE},
                                             {"gamma_M2", 1.25, POSITIVE}},
                                            [&](const std::vector<double> &x) {
                                                const BlockTearingResistanceCheck r =
                                                    Calc_Block_Tearing_Resistance(centric != 0, x[0], x[1], x[2], x[3],
                                                                                  x[4], x[5], x[6]);
                                                Print_Block_Tearing(out.f, 1, r);
                                                return r.V_eff;
                                            });
    }
    // The refused value is named in the print list.
    (void)Para_Lines(out);
    const BlockTearingResistanceCheck r = Calc_Block_Tearing_Resistance(true, 10, -100, 200, 235, 360, 1.0, 1.25);
    Print_Block_Tearing(out.f, 1, r);
    EXPECT_EQ(r.V_eff, 0.0);
    EXPECT_NE(Text_Of(out).find("A╬\\nt╬r = -100.0 < 0.0: unzulässiger Wert"), std::string::npos);
}

TEST_F(ImpossibleInput, DesignStrengths)
{
    const std::vector<FormulaInput> inputs = {{"f", 355, NON_NEGATIVE}, {"gamma", 1.1, POSITIVE}};
    Expect_No_Resistance_From_Bad_Input(inputs,
                                        [](const std::vector<double> &x) { return Calc_Design_Strength(x[0], x[1]); });
    Expect_No_Resistance_From_Bad_Input(
        inputs, [](const std::vector<double> &x) { return Calc_Shear_Design_Strength(x[0], x[1]); });
}

// F_p,Cd = 0.7 f_ub A_s / gamma_M7 of an M20 10.9 bolt, with no gamma_M7
// that cannot divide (zero included); F_p,C = 0.7 f_ub A_s without it.
TEST_F(ImpossibleInput, PreloadDesign)
{
    Expect_No_Resistance_From_Bad_Input(
        {{"f_ub", 1000, NON_NEGATIVE}, {"A_s", 245, NON_NEGATIVE}, {"gamma_M7", 1.1, POSITIVE}},
        [&](const std::vector<double> &x) { return Calc_Bolt_Preload_Design(x[0], x[1], x[2], out.f, 2); });
    Expect_No_Resistance_From_Bad_Input(
        {{"f_ub", 1000, NON_NEGATIVE}, {"A_s", 245, NON_NEGATIVE}},
        [](const std::vector<double> &x) { return Calc_Bolt_Preload(x[0], x[1], nullptr, 0); });
    EXPECT_DOUBLE_EQ(Calc_Bolt_Preload(1000, 245, nullptr, 0), 171500.0);
    EXPECT_EQ(Calc_Bolt_Preload_Design(1000, 245, 0.0005, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Bolt_Preload_Design(1000, 245, -1.1, nullptr, 0), 0.0);
    Expect_No_Resistance_From_Bad_Input({{"f_yb", 900, NON_NEGATIVE}, {"A_s", 245, NON_NEGATIVE}},
                                        [](const std::vector<double> &x) {
                                            return Calc_Bolt_Preload_Yield(x[0], x[1], nullptr, 0) +
                                                   Calc_Bolt_Preload_Loosening(x[0], x[1], nullptr, 0);
                                        });
}

// F_t,Rd of a preloaded slip-resistant M20 10.9 bolt: 0.9 x 1000 x 245 / 1.25
// = 176.4 kN capped by F_p,Cd = 0.7 x 1000 x 245 / 1.1 = 155.9 kN. A gamma_M7
// that cannot divide gave the uncapped value; now it gives none.
TEST_F(ImpossibleInput, FastenerTensionOfAPreloadedBolt)
{
    FastenerRecord b;
    Init_Fastener(&b);
    b.kind = FASTENER_BOLT;
    Set_Bolt_Size(&b, BoltSize::M20);
    Set_Bolt_Class(&b, BoltClass::Bc_10_9);
    ASSERT_EQ(Check_Fastener(&b, nullptr, 0), 0);
    b.slip_resistant = 1;
    b.preloaded = 1;
    EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&b, 0, 1.25, 1.1, nullptr, 0), 0.7 * 1000 * 245 / 1.1, 1e-6);
    Expect_No_Resistance_From_Bad_Input(
        {{"f_ub", 1000, NON_NEGATIVE},
         {"A_s", 245, NON_NEGATIVE},
         {"gamma_M2", 1.25, POSITIVE},
         {"gamma_M7", 1.1, POSITIVE}},
        [&](const std::vector<double> &x) {
            FastenerRecord c = b;
            c.fub = x[0];
            c.As = x[1];
            return Calc_Fastener_Tension_Resistance(&c, 0, x[2], x[3], out.f, 1);
        });
}

} } // namespace impossible_test
