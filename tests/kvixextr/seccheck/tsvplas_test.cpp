// Plastic resistance by partial internal forces on plate models, checked
// against hand calculations and a fibre integration of the same plates,
// and the load increase that finds the limit load factor.
#include "kvixextr/seccheck/tsvplas.h"

#include "host/consts.h"
#include "kvixextr/seccheck/tsvload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tsvplas_test { namespace {

namespace {

constexpr double FY = 23.5; // kN/cm²
const TsvStrength STRENGTH{FY, FY};

const int COMPLETE = TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE |
                     TSV_STATE_DISTRIBUTED | TSV_STATE_VALID;

// Flanges b_o x t_o and b_u x t_u centred at z = -h_w/2 and +h_w/2, the web
// h_w x t_w at the reference point (0, 0); centroid and shear centre of the
// plates.
TsvSectionInput I_Model(double b_o, double t_o, double b_u, double t_u, double h_w, double t_w)
{
    TsvSectionInput in{};
    in.code = TSV_CODE_TWO_FLANGES;
    in.z_o = -h_w / 2, in.b_o = b_o, in.t_o = t_o;
    in.z_u = h_w / 2, in.b_u = b_u, in.t_u = t_u;
    in.h_w = h_w, in.t_w = t_w;
    const double A_o = b_o * t_o, A_u = b_u * t_u, A = A_o + A_u + h_w * t_w;
    in.z_s = (A_u - A_o) * h_w / 2 / A;
    // Shear centre of two flanges on a thin web.
    const double I_o = t_o * b_o * b_o * b_o, I_u = t_u * b_u * b_u * b_u;
    in.z_m = -h_w / 2 + h_w * I_u / (I_o + I_u);
    return in;
}

// The symmetric I of most tests: flanges 20 x 1.5, web 30 x 1.
const TsvSectionInput I_SYM = I_Model(20, 1.5, 20, 1.5, 30, 1);
const double A_SYM = 2 * 20 * 1.5 + 30 * 1;
const double N_PL = A_SYM * FY;
const double M_PL = FY * (20 * 1.5 * 30 + 1 * 30 * 30 / 4.0);
const double V_PL = 30 * 1 * FY / SQRT3;

TsvForces Forces(double N, double V_y, double V_z, double T_t, double M_y, double M_z, double T_w, double B)
{
    TsvForces f{};
    f.n = N, f.v_y = V_y, f.v_z = V_z, f.t_t = T_t, f.m_y = M_y, f.m_z = M_z, f.t_w = T_w, f.b = B;
    return f;
}

TsvResult Check(const TsvForces &f, const TsvSectionInput &in, const TsvStrength &s = STRENGTH)
{
    TsvResult r;
    EXPECT_EQ(Calc_TSV_Result(&f, &s, &in, &r), 1);
    return r;
}

TsvResult Core(const TsvForces &f, const TsvSectionInput &in, const TsvStrength &s = STRENGTH)
{
    TsvResult r;
    EXPECT_EQ(Calc_TSV_Core(&f, &s, &in, &r, nullptr), 1);
    return r;
}

// The load increase accepts a factor whose ratio lies in [0.995, 1]: the
// utilisation it reports lies between the exact one and 1/0.995 of it.
void Expect_Utilisation(double u, double exact)
{
    EXPECT_GE(u, exact * (1 - 1e-9));
    EXPECT_LE(u, exact / 0.995 * (1 + 1e-9));
}

// A fibre model of the plates: rectangles cut into thin strips across z.
struct Fibre {
    double z, A;
};

std::vector<Fibre> Fibres(const TsvSectionInput &in)
{
    std::vector<Fibre> f;
    auto add = [&](double zc, double height, double width) {
        const int n = 400;
        for (int i = 0; i < n; ++i)
            f.push_back({zc - height / 2 + (i + 0.5) * height / n, width * height / n});
    };
    add(in.z_o, in.t_o, in.b_o);
    add(in.z_u, in.t_u, in.b_u);
    add(in.z_w, in.h_w, in.t_w);
    return f;
}

// Fully plastic stress blocks: for a positive moment the fibres below the
// neutral axis z0 in tension, for a negative one those above it.
double Fibre_N(const std::vector<Fibre> &f, double z0, int sign)
{
    double N = 0;
    for (const Fibre &x : f)
        N += sign * (x.z > z0 ? FY : -FY) * x.A;
    return N;
}

// The plastic moment of the sign about z_c under the normal force N.
double Fibre_M_Pl(const std::vector<Fibre> &f, double N, double z_c, int sign = 1)
{
    double lo = -100, hi = 100;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        // N falls as z0 rises for a positive moment, and rises for a negative one.
        ((Fibre_N(f, mid, sign) - N) * sign > 0 ? lo : hi) = mid;
    }
    const double z0 = (lo + hi) / 2;
    double M = 0;
    for (const Fibre &x : f)
        M += sign * (x.z > z0 ? FY : -FY) * x.A * (x.z - z_c);
    return M;
}

// Limit load factor of the proportional load (N, M) by the fibre model.
double Fibre_Load_Factor(const std::vector<Fibre> &f, double N, double M, double z_c)
{
    double lo = 0, hi = 100;
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        const double Nl = mid * N;
        const double N_max = Fibre_N(f, -1e9, 1), N_min = -N_max;
        const bool inside = Nl < N_max && Nl > N_min && mid * M <= Fibre_M_Pl(f, Nl, z_c);
        (inside ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

TEST(TsvPlateModel, PureForcesGiveThePlasticResistancesByHand)
{
    // Normal force: the limits are +-A f_y.
    TsvResult r = Check(Forces(0.6 * N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_EQ(r.state & COMPLETE, COMPLETE);
    EXPECT_NEAR(r.n_max, N_PL, 1e-9);
    EXPECT_NEAR(r.n_min, -N_PL, 1e-9);
    EXPECT_NEAR(r.u_n, 0.6, 1e-12);
    Expect_Utilisation(r.u, 0.6);

    // Bending about the first axis: the plastic moment of the plates.
    r = Check(Forces(0, 0, 0, 0, -0.5 * M_PL, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.m_max, M_PL, 1e-9);
    EXPECT_NEAR(r.m_min, -M_PL, 1e-9);
    EXPECT_NEAR(r.u_my, 0.5, 1e-12);
    Expect_Utilisation(r.u, 0.5);

    // Shear: the web carries V_z up to A_w f_y / sqrt 3.
    r = Check(Forces(0, 0, 0.8 * V_PL, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.v_s, 0.8 * V_PL, 1e-9);
    EXPECT_NEAR(r.u_tau_s, 0.8, 1e-12);
    EXPECT_NEAR(r.eta_s, 0.6, 1e-12);
    EXPECT_NEAR(r.u_tau_o, 0.0, 1e-12);
    Expect_Utilisation(r.u, 0.8);
    // The web reduced by eta carries less normal force.
    EXPECT_NEAR(r.n_s_max, 30 * FY * 0.6, 1e-9);

    // Bending about the second axis: each flange takes half of M_z, whose
    // plastic moment is b² t f_y / 4 per flange.
    const double M_z_pl = 2 * 20 * 20 * 1.5 * FY / 4;
    r = Check(Forces(0, 0, 0, 0, 0, 0.5 * M_z_pl, 0, 0), I_SYM);
    EXPECT_NEAR(r.m_sa_o, 0.25 * M_z_pl, 1e-9);
    EXPECT_NEAR(r.m_sa_u, 0.25 * M_z_pl, 1e-9);
    EXPECT_NEAR(r.u_ms, 0.5, 1e-12);
    // A bimoment bends the flanges in opposite senses.
    r = Core(Forces(0, 0, 0, 0, 0, 0, 0, 300), I_SYM);
    EXPECT_NEAR(r.m_sa_o, -10, 1e-12);
    EXPECT_NEAR(r.m_sa_u, 10, 1e-12);
    // St Venant torsion goes to the plates by their stiffness b t³/3.
    r = Core(Forces(0, 0, 0, 100, 0, 0, 0, 0), I_SYM);
    const double it_f = 20 * 1.5 * 1.5 * 1.5 / 3, it_w = 30 * 1.0 / 3;
    EXPECT_NEAR(r.m_xp_o, 100 * it_f / (2 * it_f + it_w), 1e-9);
    EXPECT_NEAR(r.m_xp_s, 100 * it_w / (2 * it_f + it_w), 1e-9);
}

TEST(TsvPlateModel, NormalForceWithMomentAgreesWithAFibreIntegration)
{
    // A rolled I of IPE proportions and an I with unequal flanges.
    const TsvSectionInput models[] = {I_Model(15, 1.07, 15, 1.07, 28.93, 0.71), I_Model(20, 1.2, 12, 1.0, 40, 0.8)};
    for (const TsvSectionInput &in : models) {
        const std::vector<Fibre> fibres = Fibres(in);
        const double A = in.b_o * in.t_o + in.b_u * in.t_u + in.h_w * in.t_w;
        for (double n : {-0.6, -0.4, -0.2, 0.0, 0.2, 0.4, 0.6}) {
            SCOPED_TRACE(testing::Message() << "b_o " << in.b_o << ", N/N_pl " << n);
            const double N = n * A * FY;
            const double M_pl_N = Fibre_M_Pl(fibres, N, in.z_s);
            const double M_pl_N_neg = Fibre_M_Pl(fibres, N, in.z_s, -1);
            const TsvResult r = Core(Forces(N, 0, 0, 0, 0.5 * M_pl_N, 0, 0, 0), in);
            ASSERT_EQ(r.state & COMPLETE, COMPLETE);
            // The flanges carry their normal force at their centre lines and
            // lose the small moment of their own thickness: never above the
            // fibres (but for the strips' own step), and within 1 % while the
            // neutral axis stays near the web (beyond, where it runs inside a
            // flange, within 1.5 %).
            const double tol = std::fabs(n) <= 0.4 ? 0.01 : 0.015;
            EXPECT_LE(r.m_max, M_pl_N * 1.003);
            EXPECT_GE(r.m_min, M_pl_N_neg * 1.003);
            EXPECT_NEAR(r.m_max, M_pl_N, tol * std::fabs(M_pl_N));
            EXPECT_NEAR(r.m_min, M_pl_N_neg, tol * std::fabs(M_pl_N_neg));
            // The limit load factor of a proportional load.
            const double M = 0.8 * M_pl_N;
            const TsvResult u = Check(Forces(N, 0, 0, 0, M, 0, 0, 0), in);
            EXPECT_NEAR(u.u, 1 / Fibre_Load_Factor(fibres, N, M, in.z_s), 0.01 * u.u);
        }
    }
}

TEST(TsvPlateModel, ZeroForcesGiveACompleteCheckWithZeroUtilisation)
{
    const TsvResult r = Check(Forces(0, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_EQ(r.state, COMPLETE | TSV_STATE_TOP | TSV_STATE_BOTTOM | TSV_STATE_WEB);
    EXPECT_EQ(r.u_n, 0.0);
    EXPECT_EQ(r.u_my, 0.0);
    EXPECT_EQ(r.u, 0.0);
    EXPECT_EQ(Get_TSV_Governing_Ratio(&r), 0.0);
}

TEST(TsvPlateModel, NormalForceAtItsLimitGoesOnAndAboveItStops)
{
    TsvResult r = Core(Forces(N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.u_n, 1.0, 1e-12);
    EXPECT_EQ(r.state & COMPLETE, COMPLETE);
    EXPECT_NEAR(r.m_max, 0.0, 1e-6); // nothing left for bending

    r = Core(Forces(1.01 * N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.u_n, 1.01, 1e-12);
    EXPECT_EQ(r.state & (TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_VALID), 0);
    EXPECT_EQ(r.state & (TSV_STATE_SHEAR | TSV_STATE_FLANGES), TSV_STATE_SHEAR | TSV_STATE_FLANGES);
    EXPECT_EQ(r.u, 0.0);
    EXPECT_EQ(r.u_my, -1.0); // not computed
    EXPECT_NEAR(Get_TSV_Governing_Ratio(&r), 1.01, 1e-12);

    // Shear beyond the web's capacity stops before the flanges.
    r = Core(Forces(0, 0, 1.2 * V_PL, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_EQ(r.state & (TSV_STATE_SHEAR | TSV_STATE_DISTRIBUTED), TSV_STATE_DISTRIBUTED);
    EXPECT_EQ(r.u_ms, -1.0);
}

TEST(TsvPlateModel, OneFlangeModelsAndMissingPlates)
{
    // A flange at the web's mid-height adds limit moments from the web's
    // own bending: the tee of one flange at the reference point.
    TsvSectionInput tee{};
    tee.code = TSV_CODE_ONE_FLANGE;
    tee.b_o = 10, tee.t_o = 1, tee.h_w = 20, tee.t_w = 1;
    // Web alone bends with h_w² t_w f_y / 4; the flange adds no lever.
    TsvResult r = Core(Forces(0, 0, 0, 0, 0, 0, 0, 0), tee);
    EXPECT_NEAR(r.m_max, 20 * 20 * 1 * FY / 4, 1e-9);
    EXPECT_NEAR(r.m_min, -20 * 20 * 1 * FY / 4, 1e-9);

    // No web, or no flange: no model.
    TsvSectionInput no_web = I_SYM;
    no_web.t_w = 0;
    r = Core(Forces(100, 0, 0, 0, 0, 0, 0, 0), no_web);
    EXPECT_EQ(r.state, TSV_STATE_TOP | TSV_STATE_BOTTOM);
    TsvSectionInput web_only = I_SYM;
    web_only.b_o = web_only.b_u = -1;
    r = Check(Forces(100, 0, 0, 0, 0, 0, 0, 0), web_only);
    EXPECT_EQ(r.state, TSV_STATE_WEB);
    EXPECT_EQ(r.u, 0.0);
    // An unknown code gives no result.
    TsvSectionInput odd = I_SYM;
    odd.code = 4;
    r = Check(Forces(100, 0, 0, 0, 0, 0, 0, 0), odd);
    EXPECT_EQ(r.state, 0);
}

TEST(TsvPlateModel, InputThatCannotBeJudgedNeverReadsOk)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Without a yield strength the normal-force range is empty: no
    // utilisation can be formed, and no load factor is found.
    const TsvStrength zero{0, 0};
    TsvResult r = Core(Forces(0, 0, 0, 0, 0, 0, 0, 0), I_SYM, zero);
    EXPECT_EQ(r.u_n, 1000.0);
    EXPECT_EQ(r.u_tau_max, 0.0);
    EXPECT_EQ(r.eta_s, 1.0);
    TsvForces f = Forces(0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Calc_TSV_Result(&f, &zero, &I_SYM, &r), 0);
    EXPECT_EQ(r.state & TSV_STATE_VALID, 0);

    const TsvStrength bad[] = {{nan, nan}, {inf, inf}, {-23.5, -23.5}};
    for (const TsvStrength &s : bad) {
        EXPECT_EQ(Calc_TSV_Result(&f, &s, &I_SYM, &r), 1);
        EXPECT_EQ(r.state, 0);
    }
    f = Forces(nan, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Calc_TSV_Result(&f, &STRENGTH, &I_SYM, &r), 1);
    EXPECT_EQ(r.state, 0);
    TsvSectionInput in = I_SYM;
    in.b_o = inf;
    f = Forces(10, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Calc_TSV_Result(&f, &STRENGTH, &in, &r), 1);
    EXPECT_EQ(r.state, 0);
    // Missing records.
    EXPECT_EQ(Calc_TSV_Result(&f, nullptr, &I_SYM, &r), 1);
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.u_my, -1.0);
    EXPECT_EQ(Calc_TSV_Result(&f, &STRENGTH, &I_SYM, nullptr), 0);
    EXPECT_EQ(Calc_TSV_Core(&f, &STRENGTH, &I_SYM, nullptr, nullptr), 0);
}

TEST(TsvTube, PlasticResistancesOfTheTube)
{
    TsvSectionInput tube{};
    tube.code = TSV_CODE_TUBE;
    tube.h_w = 20, tube.t_w = 1; // D, t
    const double ra = 10, ri = 9;
    const double M_pl = 4.0 / 3 * (ra * ra * ra - ri * ri * ri) * FY;
    const double N_pl = PI * (ra * ra - ri * ri) * FY;
    // Moments about both axes add up to the resultant.
    TsvResult r = Check(Forces(0, 0, 0, 0, 0.3 * M_pl, 0.4 * M_pl, 0, 0), tube);
    EXPECT_EQ(r.state & COMPLETE, COMPLETE);
    EXPECT_EQ(r.state & (TSV_STATE_TUBE | TSV_STATE_WEB), TSV_STATE_TUBE | TSV_STATE_WEB);
    EXPECT_NEAR(r.m_max, M_pl, 1e-9);
    EXPECT_NEAR(r.m_y_r, 0.5 * M_pl, 1e-9);
    Expect_Utilisation(r.u, 0.5);
    // Twice the plastic moment: a utilisation of about 2.
    r = Check(Forces(0, 0, 0, 0, 2 * M_pl, 0, 0, 0), tube);
    EXPECT_NEAR(r.u, 2.0, 0.011);
    EXPECT_GE(r.u, 2.0);
    // N and M: M_pl,N = M_pl sin((1 - N/N_pl) pi/2).
    r = Core(Forces(0.5 * N_pl, 0, 0, 0, 0, 0, 0, 0), tube);
    EXPECT_NEAR(r.m_max, M_pl * std::sin(0.5 * HALF_PI), 1e-9);
    // Beyond N_pl the check stops before any moment limit.
    r = Core(Forces(1.1 * N_pl, 0, 0, 0, 0, 0, 0, 0), tube);
    EXPECT_NEAR(r.u_n, 1.1, 1e-12);
    EXPECT_EQ(r.state & TSV_STATE_NORMAL, 0);
    EXPECT_EQ(r.m_max, 0.0);
    EXPECT_EQ(r.m_min_r, 0.0);
    // A wall thicker than the radius allows is no tube.
    tube.t_w = 25;
    r = Core(Forces(10, 0, 0, 0, 0, 0, 0, 0), tube);
    EXPECT_EQ(r.state, 0);
}

TEST(TsvRectangle, StagesFollowTheLongerSideAndNoLoadIncrease)
{
    TsvSectionInput rect{};
    rect.code = TSV_CODE_RECT;
    rect.h_w = 10, rect.t_w = 2;
    const double N_pl = 20 * FY;
    const double M_y_pl = N_pl * 10 / 4, M_z_pl = N_pl * 2 / 4;
    // Pure M_y: the first stage gives M / M_pl.
    TsvResult r = Check(Forces(0, 0, 0, 0, 0.5 * M_y_pl, 0, 0, 0), rect);
    EXPECT_EQ(r.state, COMPLETE | TSV_STATE_RECT | TSV_STATE_WEB);
    EXPECT_NEAR(r.u_my, 0.5, 1e-12);
    EXPECT_NEAR(r.u, 0.5, 1e-12); // exactly: no search
    // N with M_y: the plastic interaction (N/N_pl)² + M/M_pl = 1 at U = 1.
    r = Check(Forces(0.6 * N_pl, 0, 0, 0, 0.64 * M_y_pl, 0, 0, 0), rect);
    EXPECT_NEAR(r.u, 1.0, 1e-12);
    // A rectangle lying flat (t > h) takes M_z first: U_My after both stages.
    TsvSectionInput flat = rect;
    flat.h_w = 2, flat.t_w = 10;
    r = Check(Forces(0, 0, 0, 0, 0.5 * M_z_pl, 0.5 * M_y_pl, 0, 0), flat);
    EXPECT_NEAR(r.u_ms, 0.5, 1e-12);
    EXPECT_NEAR(r.u_my, std::sqrt(0.25 + 0.0625) + 0.25, 1e-12);
    // 1.5 stays 1.5.
    r = Check(Forces(0, 0, 0, 0, 1.5 * M_y_pl, 0, 0, 0), rect);
    EXPECT_NEAR(r.u, 1.5, 1e-12);
    // Without a yield strength the rectangle has no utilisation.
    const TsvStrength zero{0, 0};
    r = Check(Forces(0, 0, 0, 0, 0, 0, 0, 0), rect, zero);
    EXPECT_EQ(r.state & TSV_STATE_VALID, 0);
    EXPECT_EQ(r.u_n, 1000.0);
}

TEST(TsvLoadIncrease, FindsTheLimitLoadFactor)
{
    // Proportional ratios from U_0 = 2: the reduced factor 0.45 gives 0.9,
    // the first secant step lands on 0.49875, where the ratio is 0.9975.
    TsvResult r = Check(Forces(0, 0, 0, 0, 2 * M_PL, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.u, 1 / 0.49875, 1e-9);
    EXPECT_NEAR(r.u_my, 2.0, 1e-12); // the direct check of the actual load
    EXPECT_EQ(r.state & COMPLETE, COMPLETE);

    // No search inside the band and below 0.005.
    r = Check(Forces(0.997 * N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.u, 0.997, 1e-12);
    r = Check(Forces(0.004 * N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NEAR(r.u, 0.004, 1e-12);

    // A direct check that stops at N > N_pl gets its utilisation from the
    // reduced load.
    r = Check(Forces(2 * N_PL, 0, 0, 0, 0, 0, 0, 0), I_SYM);
    EXPECT_NE(r.state & TSV_STATE_VALID, 0);
    EXPECT_EQ(r.state & TSV_STATE_COMPLETE, 0);
    Expect_Utilisation(r.u, 2.0);
    // Shear twice the resistance, with bending.
    r = Check(Forces(0, 0, 2 * V_PL, 0, 0.3 * M_PL, 0, 0, 0), I_SYM);
    EXPECT_NE(r.state & TSV_STATE_VALID, 0);
    EXPECT_GE(r.u, 2.0);
    EXPECT_LE(r.u, 2.0 / 0.995 + 1e-9);
}

TEST(TsvLoadIncrease, ResidualAndTraceLine)
{
    TsvForces f = Forces(0, 0, 0, 0, 0.5 * M_PL, 0, 0, 0);
    TsvResult r;
    TsvSearchContext ctx{&f, &STRENGTH, &I_SYM, &r, 0.9975};
    int fail = 7;
    EXPECT_NEAR(Calc_TSV_Residual(&ctx, &fail, 1.0), 0.5 - 0.9975, 1e-12);
    EXPECT_EQ(fail, 0);
    f = Forces(N_PL, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Calc_TSV_Residual(&ctx, &fail, 1.5), 10.0); // stops at N > N_pl
    EXPECT_EQ(fail, 1);
    ctx.result = nullptr;
    EXPECT_EQ(Calc_TSV_Residual(&ctx, &fail, 1.0), 10.0);
    EXPECT_EQ(fail, 1);

    // A load factor below about 1e-6 is traced on standard output.
    testing::internal::CaptureStdout();
    r = Check(Forces(0, 0, 0, 0, 2e6 * M_PL, 0, 0, 0), I_SYM);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_GT(r.u, 0.99e6);
    EXPECT_EQ(out, "tsv: result->U > 0.99e6\n");
}

} } // namespace tsvplas_test
