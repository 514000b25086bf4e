// Powell hybrid solvers: classic test systems, agreement with cminpack's own
// hybrj/hybrd when the extras are idle, iteration limit, stop flags and the
// step hook.
#include "kvixextr/powell.h"
#include "host/consts.h"

#include <gtest/gtest.h>
#include <cminpack.h>

#include <cmath>
#include <utility>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace powell_test { namespace {

namespace {

// ---------------------------------------------------------------- problems

void rosenbrock_f(const double *x, double *f)
{
    f[0] = 1.0 - x[0];
    f[1] = 10.0 * (x[1] - x[0] * x[0]);
}
// Entries are stored by column: row r, column c is at j[r + c * ld]. So j[1] is the derivative of
// f[1] by x[0], and j[0 + ld] that of f[0] by x[1]. ld may exceed the number of rows, so the
// stride must come from it and not from n.
void rosenbrock_j(const double *x, double *j, int ld)
{
    j[0] = -1.0;
    j[1] = -20.0 * x[0];
    j[0 + ld] = 0.0;
    j[1 + ld] = 10.0;
}

// The last two residuals are squares, so their Jacobian rows vanish at the root 0 and the matrix
// is singular there. At the start (3, -1, 0, 1) the values are -7, -2.236, 1 and 12.649.
void powell_singular_f(const double *x, double *f)
{
    f[0] = x[0] + 10.0 * x[1];
    f[1] = std::sqrt(5.0) * (x[2] - x[3]);
    double a = x[1] - 2.0 * x[2];
    f[2] = a * a;
    double b = x[0] - x[3];
    f[3] = std::sqrt(10.0) * b * b;
}
void powell_singular_j(const double *x, double *j, int ld)
{
    // The assignments below set only 8 of the 16 entries, so the rest must be cleared first; the
    // array may still hold values of an earlier evaluation.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            j[r + c * ld] = 0.0;
    j[0 + 0 * ld] = 1.0;
    j[0 + 1 * ld] = 10.0;
    j[1 + 2 * ld] = std::sqrt(5.0);
    j[1 + 3 * ld] = -std::sqrt(5.0);
    double a = x[1] - 2.0 * x[2];
    j[2 + 1 * ld] = 2.0 * a;
    j[2 + 2 * ld] = -4.0 * a;
    double b = x[0] - x[3];
    j[3 + 0 * ld] = 2.0 * std::sqrt(10.0) * b;
    j[3 + 3 * ld] = -2.0 * std::sqrt(10.0) * b;
}

// theta is the angle of (x[0], x[1]) in turns. The start (-1, 0, 0) gives atan(0) + 0.5 = half a
// turn, hence f = (-50, 0, 0). x[0] and x[1] must not both be 0, since the quotient has no value
// there.
void helical_f(const double *x, double *f)
{
    double theta = std::atan(x[1] / x[0]) / TWO_PI;
    // atan covers only the right half plane. Half a turn more for negative x[0] keeps theta
    // continuous across the negative x[0] axis, where it is 0.5 from both sides.
    if (x[0] < 0.0)
        theta += 0.5;
    f[0] = 10.0 * (x[2] - 10.0 * theta);
    f[1] = 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0);
    f[2] = x[2];
}
// The half turn that helical_f may add is a constant, so it drops out of the derivatives and no
// case on the sign of x[0] is needed. r must not be 0.
void helical_j(const double *x, double *j, int ld)
{
    double r2 = x[0] * x[0] + x[1] * x[1];
    double r = std::sqrt(r2);
    j[0 + 0 * ld] = 100.0 * x[1] / (TWO_PI * r2);
    j[0 + 1 * ld] = -100.0 * x[0] / (TWO_PI * r2);
    j[0 + 2 * ld] = 10.0;
    j[1 + 0 * ld] = 10.0 * x[0] / r;
    j[1 + 1 * ld] = 10.0 * x[1] / r;
    j[1 + 2 * ld] = 0.0;
    j[2 + 0 * ld] = 0.0;
    j[2 + 1 * ld] = 0.0;
    j[2 + 2 * ld] = 1.0;
}

// Linear system f = A x - b with the solution (1, 2).
void linear_f(const double *x, double *f)
{
    f[0] = 3.0 * x[0] + x[1] - 5.0;
    f[1] = x[0] + 2.0 * x[1] - 5.0;
}
void linear_j(const double *, double *j, int ld)
{
    j[0] = 3.0;
    j[1] = 1.0;
    j[0 + ld] = 1.0;
    j[1 + ld] = 2.0;
}

// No root: f = x^2 + 1.
void noroot_f(const double *x, double *f) { f[0] = x[0] * x[0] + 1.0; }
// The derivative is 0 at x = 0, which is also where |f| has its minimum of 1, so a solve is drawn
// to a point where the Jacobian is singular.
void noroot_j(const double *x, double *j, int) { j[0] = 2.0 * x[0]; }

// One test system with what a solve of it must give. x0 has n entries, and so has root, except for
// a system without a root, where it is empty; a test that reads root must leave such a system out.
// f and j have to agree, because the Jacobian solver relies on j alone.
struct Problem
{
    const char *name;
    int n;
    void (*f)(const double *, double *);
    void (*j)(const double *, double *, int);
    std::vector<double> x0;
    std::vector<double> root;
    double xtol_abs;  // accepted distance from the root
    int info;         // expected end: 1, or 4 where the root is singular and at 0
};

const Problem ROSENBROCK = {"Rosenbrock", 2, rosenbrock_f, rosenbrock_j, {-1.2, 1.0}, {1.0, 1.0}, 1e-8, 1};
// The step test of the hybrid method is relative to the size of x, which shrinks to 0 along with
// the error here. The solve therefore ends for lack of progress (4) although x comes within 1e-10
// of the root.
const Problem POWELL_SINGULAR = {"PowellSingular", 4, powell_singular_f, powell_singular_j,
                                 {3.0, -1.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 0.0}, 1e-10, 4};
const Problem HELICAL = {"HelicalValley", 3, helical_f, helical_j, {-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 1e-8, 1};
const Problem LINEAR = {"Linear", 2, linear_f, linear_j, {0.0, 0.0}, {1.0, 2.0}, 1e-12, 1};
const Problem NOROOT = {"NoRoot", 1, noroot_f, noroot_j, {1.0}, {}, 0.0, 4};

// ---------------------------------------------------------------- recording

struct Call
{
    // The flag as the solver passed it, recorded before the test function may overwrite it.
    int iflag;
    std::vector<double> x;
    // The points are compared exactly, without a tolerance: two runs count as equal only if every
    // evaluation point has the same double values.
    bool operator==(const Call &o) const { return iflag == o.iflag && x == o.x; }
};

// State of the test functions (the solvers take plain function pointers).
const Problem *g_prob = nullptr;
// The function and Jacobian evaluations in the order they were made. Calls of the step hook are
// not entered.
std::vector<Call> g_calls;
double g_hook_scale = 1.0;     // the hook multiplies d by this
int g_hook_stop = 0;           // flag the hook returns (0: none)
int g_jac_stop = 0;            // flag set at the Jacobian evaluation (0: none)
// A norm is never negative, so -1 switches this stop off.
double g_stop_below = -1.0;    // set iflag -1 when |f| falls below this
int g_start_stop = 0;          // flag set at the first evaluation
int g_perturbed_stop = 0;      // flag set during the difference Jacobian (hybrd)

// Must run before each solve, as the stop flags and the recorded calls would otherwise carry over
// from the last one. g_diff_calls is not cleared here; a test that uses g_perturbed_stop sets it
// to 0 itself.
void reset(const Problem &p)
{
    g_prob = &p;
    g_calls.clear();
    g_hook_scale = 1.0;
    g_hook_stop = 0;
    g_jac_stop = 0;
    g_stop_below = -1.0;
    g_start_stop = 0;
    g_perturbed_stop = 0;
}

double norm(int n, const double *v)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += v[i] * v[i];
    return std::sqrt(s);
}

// One callback serves three purposes, chosen by *iflag on entry: 1 asks for f in fvec, 2 for the
// Jacobian in fjac, and 3 is the step hook, where fvec carries the step d to be changed in place.
// A negative value written to *iflag asks the solver to stop.
void jac_fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (*iflag == 3) {
        for (int i = 0; i < *n; ++i)
            fvec[i] *= g_hook_scale;
        if (g_hook_stop)
            *iflag = g_hook_stop;
        // The hook returns before the recording below. cminpack's callback has no such call, so
        // recording it would make the two call lists differ.
        return;
    }
    g_calls.push_back({*iflag, std::vector<double>(x, x + *n)});
    if (*iflag == 1) {
        g_prob->f(x, fvec);
        // The call has already been entered above, so a size of 1 means that this is the first
        // evaluation.
        if (g_start_stop && g_calls.size() == 1)
            *iflag = g_start_stop;
        else if (norm(*n, fvec) < g_stop_below)
            *iflag = -1;
    } else if (*iflag == 2) {
        g_prob->j(x, fjac, *ldfjac);
        if (g_jac_stop)
            *iflag = g_jac_stop;
    }
}

// Records and evaluates as jac_fcn does, but without stops or hook, so that a run of cminpack
// gives the reference list of calls.
int cminpack_jac_fcn(void *, int n, const double *x, double *fvec, double *fjac, int ldfjac, int iflag)
{
    g_calls.push_back({iflag, std::vector<double>(x, x + n)});
    if (iflag == 1)
        g_prob->f(x, fvec);
    else if (iflag == 2)
        g_prob->j(x, fjac, ldfjac);
    // cminpack takes a negative return value as a request to stop; 0 lets it go on.
    return 0;
}

// The difference solver's function; evaluations at perturbed points come with
// iflag 2 (or with whatever flag the function left there).
int g_diff_calls = 0;
void diff_fcn(int *n, double *x, double *fvec, int *iflag)
{
    g_calls.push_back({*iflag, std::vector<double>(x, x + *n)});
    g_prob->f(x, fvec);
    // Flag 2 marks a perturbed point, and -1 is what an earlier column may have left there.
    // Evaluations with flag 1, at the start and at trial points, are not counted. Only the first
    // perturbed evaluation sets the stop flag, so later columns show what the solver does with it.
    if (*iflag == 2 || *iflag == -1) {
        ++g_diff_calls;
        if (g_perturbed_stop && g_diff_calls == 1)
            *iflag = g_perturbed_stop;
    }
}

int cminpack_diff_fcn(void *, int n, const double *x, double *fvec, int iflag)
{
    g_calls.push_back({iflag, std::vector<double>(x, x + n)});
    g_prob->f(x, fvec);
    return 0;
}

struct SimpleRun
{
    std::vector<double> x, fvec;
    // -99 is no result of a solve, so a value that was not written back shows up in the checks.
    int info = -99, iter = -99, maxfev = 0;
};

// Runs the simple Jacobian driver on a fresh copy of the start point. The limit is passed by
// pointer and kept in the result, so a test can see a default that the driver wrote back. The
// default tolerance is 2^-26, the square root of the double precision epsilon.
SimpleRun run_simple(const Problem &p, int maxfev, double tol = 1.4901161193847656e-08)
{
    SimpleRun r;
    r.x = p.x0;
    r.fvec.assign(p.n, 0.0);
    std::vector<double> fjac(p.n * p.n);
    // The smallest work array the driver accepts: 15 doubles for n = 2, 24 for n = 3 and 34 for n
    // = 4.
    int lwa = p.n * (p.n + 13) / 2;
    std::vector<double> wa(lwa);
    int n = p.n, ld = p.n;
    r.maxfev = maxfev;
    Solve_Hybrid_Powell_Jacobian_Simple(jac_fcn, &n, r.x.data(), r.fvec.data(), fjac.data(), &ld,
                                        &tol, &r.maxfev, &r.info, wa.data(), &lwa, &r.iter);
    return r;
}

// ---------------------------------------------------------------- tests

TEST(PowellJacobianSimple, SolvesClassicSystems)
{
    for (const Problem *p : {&ROSENBROCK, &POWELL_SINGULAR, &HELICAL, &LINEAR}) {
        SCOPED_TRACE(p->name);
        reset(*p);
        SimpleRun r = run_simple(*p, 0);
        EXPECT_EQ(r.info, p->info);
        // A limit of 0 is replaced by 200, the same for the systems with 2, 3 and 4 unknowns.
        EXPECT_EQ(r.maxfev, 200);
        // The start point counts as 1, so a larger value means that at least one step was
        // accepted.
        EXPECT_GT(r.iter, 1);
        std::vector<double> f(p->n);
        p->f(r.x.data(), f.data());
        for (int i = 0; i < p->n; ++i) {
            EXPECT_NEAR(r.x[i], p->root[i], p->xtol_abs) << "x" << i << " = " << r.x[i];
            EXPECT_EQ(r.fvec[i], f[i]) << "fvec is f at the returned x";
        }
    }
}

// With a hook that leaves d alone, no stop flags and a limit that is never
// reached, every evaluation, the counts and the results equal cminpack's hybrj.
TEST(PowellJacobian, TakesTheSameStepsAsCminpackHybrj)
{
    struct Case
    {
        const Problem *p;
        int mode;
        double factor;
        double xtol;
    };
    // The cases vary the scaling and the first step bound. In mode 2 the solver uses the given
    // diag, here all 1; in mode 1 it derives the scale from the Jacobian's columns. An xtol of 0
    // leaves hardly any way to end by the step test, so that run has to end in another way.
    const Case cases[] = {
        {&ROSENBROCK, 2, 100.0, 1.49e-8}, {&ROSENBROCK, 1, 1.0, 1e-10},
        {&POWELL_SINGULAR, 2, 100.0, 1.49e-8}, {&POWELL_SINGULAR, 1, 100.0, 0.0},
        {&HELICAL, 2, 100.0, 1.49e-8}, {&HELICAL, 1, 0.1, 1e-12},
        {&NOROOT, 2, 100.0, 1e-10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.p->name) + " mode " + std::to_string(c.mode));
        const int n0 = c.p->n;
        // r holds the upper triangle of the QR factor, packed: 3 values for n = 2, 10 for n = 4.
        const int lr0 = n0 * (n0 + 1) / 2;
        struct Out
        {
            std::vector<double> x, fvec, fjac, diag, r, qtf;
            int info = 0, nfev = 0, njev = 0;
            std::vector<Call> calls;
        } ours, theirs;
        // Both runs start from identical arrays, because every output array is compared
        // afterwards, not just the solution.
        for (Out *o : {&ours, &theirs}) {
            o->x = c.p->x0;
            o->fvec.assign(n0, 0.0);
            o->fjac.assign(n0 * n0, 0.0);
            o->diag.assign(n0, 1.0);
            o->r.assign(lr0, 0.0);
            o->qtf.assign(n0, 0.0);
        }
        // These are scratch arrays, so the two runs can share them; nothing is read from them
        // after a solve.
        std::vector<double> w1(n0), w2(n0), w3(n0), w4(n0);

        reset(*c.p);
        // The limit is far above what these systems need. It counts accepted steps here but
        // evaluations in cminpack, so the runs could only be compared if neither reaches it.
        int n = n0, ld = n0, maxfev = 100000, mode = c.mode, nprint = 0, lr = lr0, iter = 0;
        double xtol = c.xtol, factor = c.factor;
        Solve_Hybrid_Powell_Jacobian(jac_fcn, &n, ours.x.data(), ours.fvec.data(), ours.fjac.data(),
                                     &ld, &xtol, &maxfev, ours.diag.data(), &mode, &factor, &nprint,
                                     &ours.info, &ours.nfev, &ours.njev, ours.r.data(), &lr,
                                     ours.qtf.data(), w1.data(), w2.data(), w3.data(), w4.data(),
                                     &iter);
        ours.calls = g_calls;

        reset(*c.p);
        theirs.info = hybrj(cminpack_jac_fcn, nullptr, n0, theirs.x.data(), theirs.fvec.data(),
                            theirs.fjac.data(), n0, c.xtol, 100000, theirs.diag.data(), c.mode,
                            c.factor, 0, &theirs.nfev, &theirs.njev, theirs.r.data(), lr0,
                            theirs.qtf.data(), w1.data(), w2.data(), w3.data(), w4.data());
        theirs.calls = g_calls;

        EXPECT_GT(ours.info, 0);
        EXPECT_EQ(ours.info, theirs.info);
        EXPECT_EQ(ours.nfev, theirs.nfev);
        EXPECT_EQ(ours.njev, theirs.njev);
        ASSERT_EQ(ours.calls.size(), theirs.calls.size());
        for (size_t k = 0; k < ours.calls.size(); ++k)
            EXPECT_EQ(ours.calls[k], theirs.calls[k]) << "evaluation " << k;
        // Exact equality is meant: both solvers must do the same arithmetic in the same order. The
        // hook multiplies d by 1.0, which leaves each value unchanged.
        EXPECT_EQ(ours.x, theirs.x);
        EXPECT_EQ(ours.fvec, theirs.fvec);
        EXPECT_EQ(ours.fjac, theirs.fjac);
        EXPECT_EQ(ours.diag, theirs.diag);
        EXPECT_EQ(ours.r, theirs.r);
        EXPECT_EQ(ours.qtf, theirs.qtf);
        // iter is one more than the accepted steps: never above the trial evaluations + 1.
        EXPECT_GE(iter, 1);
        EXPECT_LE(iter, ours.nfev);
    }
}

TEST(PowellSimple, TakesTheSameStepsAsCminpackHybrd1)
{
    for (const Problem *p : {&ROSENBROCK, &POWELL_SINGULAR, &HELICAL}) {
        SCOPED_TRACE(p->name);
        const int n0 = p->n;
        // The difference driver needs more room than the Jacobian one: 19 doubles for n = 2, 33
        // for n = 3 and 50 for n = 4.
        int lwa = n0 * (3 * n0 + 13) / 2;
        std::vector<double> wa(lwa);

        reset(*p);
        std::vector<double> x = p->x0, fvec(n0);
        int n = n0, maxfev = 100000, info = 0, iter = 0;
        double tol = 1.49e-8, epsfcn = 0.0;
        Solve_Hybrid_Powell_Simple(diff_fcn, &n, x.data(), fvec.data(), &tol, &maxfev, &epsfcn,
                                   &info, wa.data(), &lwa, &iter);
        std::vector<Call> ours = g_calls;

        reset(*p);
        std::vector<double> xc = p->x0, fc(n0);
        int infoc = hybrd1(cminpack_diff_fcn, nullptr, n0, xc.data(), fc.data(), tol, wa.data(), lwa);

        EXPECT_EQ(info, p->info);
        EXPECT_EQ(info, infoc);
        ASSERT_EQ(ours.size(), g_calls.size());
        for (size_t k = 0; k < ours.size(); ++k)
            EXPECT_EQ(ours[k], g_calls[k]) << "evaluation " << k;
        EXPECT_EQ(x, xc);
        EXPECT_EQ(fvec, fc);
        for (int i = 0; i < n0; ++i)
            EXPECT_NEAR(x[i], p->root[i], p->xtol_abs);
    }
}

TEST(PowellSimpleDrivers, RefuseImproperInputUntouched)
{
    struct Case
    {
        const char *what;
        int n, ld;
        double tol;
        int lwa_less;  // how many doubles short of the minimum
    };
    // Each case breaks one condition and keeps the others valid, so the refusal can be traced to
    // that condition.
    const Case cases[] = {
        {"n = 0", 0, 2, 1e-8, 0}, {"n < 0", -1, 2, 1e-8, 0}, {"ldfjac < n", 2, 1, 1e-8, 0},
        {"tol < 0", 2, 2, -1e-8, 0}, {"work array short", 2, 2, 1e-8, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset(ROSENBROCK);
        // The 7s are marks: fvec still holding them shows that the driver wrote nothing there.
        double x[2] = {-1.2, 1.0}, fvec[2] = {7.0, 7.0}, fjac[4] = {};
        double wa[64] = {};
        int n = c.n, ld = c.ld, maxfev = 0, info = 99, iter = 99;
        // For n = 2 the minimum is 15, and the last case passes 14. With n of 0 or below the
        // formula gives no useful size, so the size for n = 2 is passed and only n is wrong.
        int lwa = (c.n > 0 ? c.n * (c.n + 13) / 2 : 15) - c.lwa_less;
        double tol = c.tol;
        Solve_Hybrid_Powell_Jacobian_Simple(jac_fcn, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info,
                                            wa, &lwa, &iter);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(iter, 0);
        EXPECT_EQ(maxfev, 0) << "not defaulted when refused";
        EXPECT_EQ(x[0], -1.2);
        EXPECT_EQ(x[1], 1.0);
        EXPECT_EQ(fvec[0], 7.0);
        EXPECT_TRUE(g_calls.empty());

        // The difference driver has no ldfjac; its work array is n(3n+13)/2.
        if (c.ld >= c.n || c.n <= 0) {
            g_calls.clear();
            // The case of a short ldfjac does not get here, since for this driver its input would
            // be valid. The minimum for n = 2 is 19.
            int lwad = (c.n > 0 ? c.n * (3 * c.n + 13) / 2 : 19) - c.lwa_less;
            double epsfcn = -1.0;
            maxfev = 0;
            Solve_Hybrid_Powell_Simple(diff_fcn, &n, x, fvec, &tol, &maxfev, &epsfcn, &info, wa,
                                       &lwad, &iter);
            EXPECT_EQ(info, 0);
            EXPECT_EQ(iter, 0);
            EXPECT_EQ(maxfev, 0);
            // A negative epsfcn is replaced by 0 only once the input has been accepted; a refused
            // call leaves it as given.
            EXPECT_EQ(epsfcn, -1.0);
            EXPECT_EQ(x[0], -1.2);
            EXPECT_TRUE(g_calls.empty());
        }
    }
}

TEST(PowellSimpleDrivers, MissingArgumentsAreImproperInput)
{
    reset(ROSENBROCK);
    // wa has 19 doubles, enough for both drivers at n = 2, so a missing pointer is the only thing
    // wrong in each call.
    double x[2] = {-1.2, 1.0}, fvec[2], fjac[4], wa[19];
    int n = 2, ld = 2, maxfev = 0, info = 9, iter = 9, lwa = 19;
    double tol = 1e-8, epsfcn = 0.0;
    Solve_Hybrid_Powell_Jacobian_Simple(jac_fcn, &n, x, fvec, nullptr, &ld, &tol, &maxfev, &info,
                                        wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iter, 0);
    Solve_Hybrid_Powell_Jacobian_Simple(nullptr, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa,
                                        &lwa, &iter);
    EXPECT_EQ(info, 0);
    // A value other than 0 is put back so that the 0 checked below must come from the next call.
    info = 9;
    Solve_Hybrid_Powell_Simple(diff_fcn, &n, x, fvec, &tol, &maxfev, &epsfcn, &info, nullptr, &lwa,
                               &iter);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(maxfev, 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(x[0], -1.2);
}

TEST(PowellSimpleDrivers, DefaultTheLimitAndEpsfcnAndWriteThemBack)
{
    for (int given : {0, -7}) {
        reset(ROSENBROCK);
        SimpleRun r = run_simple(ROSENBROCK, given);
        EXPECT_EQ(r.maxfev, 200);
        EXPECT_EQ(r.info, 1);

        reset(ROSENBROCK);
        std::vector<double> x = ROSENBROCK.x0, fvec(2), wa(19);
        int n = 2, maxfev = given, info = 0, iter = 0, lwa = 19;
        // Both negative and zero limits stand for the default, and a negative epsfcn is raised to
        // 0; the driver writes both back through the pointers.
        double tol = 1e-8, epsfcn = -0.5;
        Solve_Hybrid_Powell_Simple(diff_fcn, &n, x.data(), fvec.data(), &tol, &maxfev, &epsfcn,
                                   &info, wa.data(), &lwa, &iter);
        EXPECT_EQ(maxfev, 200);
        EXPECT_EQ(epsfcn, 0.0);
        EXPECT_EQ(info, 1);
    }
    reset(ROSENBROCK);
    EXPECT_EQ(run_simple(ROSENBROCK, 37).maxfev, 37) << "a given limit is kept";
}

// The limit counts accepted iterations (1 for the start point), not function
// evaluations: with maxfev = m the solve stops with iter = m after m - 1
// accepted steps, on the same path as an unlimited solve.
TEST(PowellJacobianSimple, IterationLimitCountsAcceptedSteps)
{
    reset(ROSENBROCK);
    SimpleRun full = run_simple(ROSENBROCK, 1000);
    std::vector<Call> full_calls = g_calls;
    ASSERT_EQ(full.info, 1);
    // The limits 1 to 6 tried below must all cut in before the solve converges on its own,
    // otherwise info would not be 2.
    ASSERT_GT(full.iter, 6);
    int full_trials = 0;
    for (const Call &c : full_calls)
        full_trials += c.iflag == 1;
    // Without rejected steps the evaluations of f would equal iter, since both count the start
    // point once and each accepted step once. A full Newton step from (-1.2, 1), for example,
    // leads to (1, -3.84) and raises |f| from 4.92 to 48.4, so it cannot be accepted.
    ASSERT_GT(full_trials, full.iter) << "Rosenbrock has rejected steps";

    bool nfev_passed_limit = false;
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        reset(ROSENBROCK);
        SimpleRun r = run_simple(ROSENBROCK, m);
        EXPECT_EQ(r.info, 2);
        EXPECT_EQ(r.iter, std::max(m, 1));
        // The calls of a limited run must be the first part of those of the long run: the limit
        // may cut the path short but not change it.
        ASSERT_LE(g_calls.size(), full_calls.size());
        for (size_t k = 0; k < g_calls.size(); ++k)
            EXPECT_EQ(g_calls[k], full_calls[k]) << "evaluation " << k;
        int trials = -1;  // minus the start point
        for (const Call &c : g_calls)
            trials += c.iflag == 1;
        // More trial points than the limit allows is possible only if rejected ones are not
        // counted. One such m is enough for the check after the loop.
        if (trials > m)
            nfev_passed_limit = true;
        if (m == 1) {
            EXPECT_EQ(trials, 1) << "maxfev 1 stops after the first step";
        }
    }
    EXPECT_TRUE(nfev_passed_limit) << "evaluations are not what the limit counts";
}

TEST(PowellJacobianSimple, StopFlags)
{
    // -1 at the start point: nothing accepted, x is the start.
    reset(ROSENBROCK);
    g_start_stop = -1;
    SimpleRun r = run_simple(ROSENBROCK, 0);
    EXPECT_EQ(r.info, -1);
    // A stop at the very first evaluation comes before the start point is counted, unlike the
    // stops further down, which give 1.
    EXPECT_EQ(r.iter, 0);
    EXPECT_EQ(r.x, ROSENBROCK.x0);

    // -1 at a trial point: x and fvec are that trial point, not counted.
    // On a linear system the first full step hits the root.
    reset(LINEAR);
    // At the start (0, 0) f is (-5, -5) with a norm of 7.07, so the stop can only come at a trial
    // point next to the root.
    g_stop_below = 1e-9;
    r = run_simple(LINEAR, 0);
    EXPECT_EQ(r.info, -1);
    EXPECT_EQ(r.iter, 1);
    ASSERT_EQ(g_calls.size(), 3u);  // start, Jacobian, trial
    EXPECT_EQ(r.x, g_calls[2].x);
    EXPECT_NEAR(r.x[0], 1.0, 1e-12);
    EXPECT_NEAR(r.x[1], 2.0, 1e-12);
    EXPECT_LT(norm(2, r.fvec.data()), 1e-9);

    // A stop in the Jacobian evaluation or in the step hook keeps the last
    // accepted point and reports the flag.
    for (int where : {2, 3}) {
        SCOPED_TRACE(where);
        reset(ROSENBROCK);
        (where == 2 ? g_jac_stop : g_hook_stop) = -4;
        r = run_simple(ROSENBROCK, 0);
        EXPECT_EQ(r.info, -4);
        EXPECT_EQ(r.iter, 1);
        EXPECT_EQ(r.x, ROSENBROCK.x0);
        double f0[2];
        rosenbrock_f(ROSENBROCK.x0.data(), f0);
        EXPECT_EQ(r.fvec[0], f0[0]);
        EXPECT_EQ(r.fvec[1], f0[1]);
    }
}

// A hook that halves every dogleg vector: on a linear system each accepted
// step then halves the distance to the root, x_k = root + (x0 - root) / 2^k.
TEST(PowellJacobianSimple, StepHookShortensTheStep)
{
    reset(LINEAR);
    g_hook_scale = 0.5;
    // The limit of 6 includes the start point, so 5 steps are taken and the distance left is 1/32
    // of the first: x[0] ends at 0.96875.
    SimpleRun r = run_simple(LINEAR, 6);
    EXPECT_EQ(r.info, 2);
    EXPECT_EQ(r.iter, 6);
    std::vector<std::vector<double>> trials;
    for (const Call &c : g_calls)
        if (c.iflag == 1)
            trials.push_back(c.x);
    ASSERT_EQ(trials.size(), 6u) << "every halved step is accepted";
    double scale = 1.0;
    for (size_t k = 1; k < trials.size(); ++k) {
        // Trial 1 is (0.5, 1), trial 2 (0.75, 1.5), and so on. The root is (1, 2) and the start 0,
        // so the second component is always twice the first.
        scale *= 0.5;
        EXPECT_NEAR(trials[k][0], 1.0 - scale, 1e-12) << k;
        EXPECT_NEAR(trials[k][1], 2.0 - 2.0 * scale, 1e-12) << k;
    }
    EXPECT_NEAR(r.x[0], 1.0 - 1.0 / 32, 1e-12);
}

// No root: progress stalls; the driver reports 4 where the solver says 5.
TEST(PowellJacobianSimple, NoProgressIsInfo4)
{
    reset(NOROOT);
    SimpleRun r = run_simple(NOROOT, 0);
    EXPECT_EQ(r.info, 4);

    reset(NOROOT);
    // With n = 1 each array is a single double, so plain variables serve. The packed factor has
    // length 1, and w is cut into the four work arrays.
    double x = 1.0, fvec = 0, fjac = 0, diag = 1.0, rr = 0, qtf = 0, w[4];
    int n = 1, ld = 1, maxfev = 200, mode = 2, nprint = 0, info = 0, nfev = 0, njev = 0, lr = 1,
        iter = 0;
    double xtol = 1.49e-8, factor = 100.0;
    Solve_Hybrid_Powell_Jacobian(jac_fcn, &n, &x, &fvec, &fjac, &ld, &xtol, &maxfev, &diag, &mode,
                                 &factor, &nprint, &info, &nfev, &njev, &rr, &lr, &qtf, w, w + 1,
                                 w + 2, w + 3, &iter);
    EXPECT_TRUE(info == 4 || info == 5) << info;
    EXPECT_NEAR(x, 0.0, 1e-3) << "stalls at the minimum of |f|";
}

TEST(PowellJacobian, RefusesImproperInput)
{
    struct Case
    {
        const char *what;
        int n, ld, maxfev, lr, mode;
        double xtol, factor, diag1;
    };
    // All cases start from a valid call with n = 2, where lr must be at least 3, and change one
    // argument. Unlike the simple drivers, this solver does not replace a maxfev of 0 by a default
    // but refuses it.
    const Case cases[] = {
        {"n = 0", 0, 2, 10, 3, 2, 0.0, 100.0, 1.0},
        {"ldfjac < n", 2, 1, 10, 3, 2, 0.0, 100.0, 1.0},
        {"xtol < 0", 2, 2, 10, 3, 2, -1.0, 100.0, 1.0},
        {"maxfev 0", 2, 2, 0, 3, 2, 0.0, 100.0, 1.0},
        {"factor 0", 2, 2, 10, 3, 2, 0.0, 0.0, 1.0},
        {"lr short", 2, 2, 10, 2, 2, 0.0, 100.0, 1.0},
        {"diag 0 in mode 2", 2, 2, 10, 3, 2, 0.0, 100.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset(ROSENBROCK);
        // w holds the four work arrays of two doubles each, passed as w, w + 2, w + 4 and w + 6.
        double x[2] = {-1.2, 1.0}, fvec[2], fjac[4], diag[2] = {1.0, c.diag1}, r[3], qtf[2], w[8];
        int n = c.n, ld = c.ld, maxfev = c.maxfev, mode = c.mode, nprint = 0, info = 99, nfev = 9,
            njev = 9, lr = c.lr, iter = 9;
        double xtol = c.xtol, factor = c.factor;
        Solve_Hybrid_Powell_Jacobian(jac_fcn, &n, x, fvec, fjac, &ld, &xtol, &maxfev, diag, &mode,
                                     &factor, &nprint, &info, &nfev, &njev, r, &lr, qtf, w, w + 2,
                                     w + 4, w + 6, &iter);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(iter, 0);
        EXPECT_EQ(nfev, 0);
        EXPECT_EQ(njev, 0);
        EXPECT_TRUE(g_calls.empty());
        EXPECT_EQ(x[0], -1.2);
    }
    // Mode 1 ignores diag on entry.
    reset(ROSENBROCK);
    // Neither 0 nor a negative scale would be accepted in mode 2; in mode 1 the solver fills diag
    // itself.
    double x[2] = {-1.2, 1.0}, fvec[2], fjac[4], diag[2] = {0.0, -1.0}, r[3], qtf[2], w[8];
    int n = 2, ld = 2, maxfev = 100, mode = 1, nprint = 0, info = 0, nfev = 0, njev = 0, lr = 3,
        iter = 0;
    double xtol = 1e-10, factor = 100.0;
    Solve_Hybrid_Powell_Jacobian(jac_fcn, &n, x, fvec, fjac, &ld, &xtol, &maxfev, diag, &mode,
                                 &factor, &nprint, &info, &nfev, &njev, r, &lr, qtf, w, w + 2,
                                 w + 4, w + 6, &iter);
    EXPECT_EQ(info, 1);
}

// Difference solver: -1 at a perturbed point goes on (same path as without
// it); -2 there ends the solve with info -2 and x at the start point.
TEST(PowellSimple, FlagsDuringTheDifferenceJacobian)
{
    // Solves Rosenbrock with the given flag set at the first perturbed point and returns info. The
    // recorded calls stay in g_calls until the next run, so the plain run's list has to be copied
    // before that.
    auto run = [](int perturbed_stop, std::vector<double> &x, int &iter) {
        reset(ROSENBROCK);
        g_diff_calls = 0;
        g_perturbed_stop = perturbed_stop;
        x = ROSENBROCK.x0;
        std::vector<double> fvec(2), wa(19);
        int n = 2, maxfev = 0, info = 0, lwa = 19;
        double tol = 1e-10, epsfcn = 0.0;
        Solve_Hybrid_Powell_Simple(diff_fcn, &n, x.data(), fvec.data(), &tol, &maxfev, &epsfcn,
                                   &info, wa.data(), &lwa, &iter);
        return info;
    };
    std::vector<double> x_plain, x_minus1, x_minus2;
    int it_plain = 0, it_minus1 = 0, it_minus2 = 0;
    EXPECT_EQ(run(0, x_plain, it_plain), 1);
    std::vector<Call> plain_calls = g_calls;

    EXPECT_EQ(run(-1, x_minus1, it_minus1), 1);
    EXPECT_EQ(x_minus1, x_plain);
    EXPECT_EQ(it_minus1, it_plain);
    ASSERT_EQ(g_calls.size(), plain_calls.size());
    ASSERT_GE(g_calls.size(), 3u);
    // Call 0 is the start point and calls 1 and 2 are the two columns of the first Jacobian. Call
    // 1 was entered with flag 2 before the function changed it, so the -1 first appears in call 2.
    EXPECT_EQ(g_calls[2].iflag, -1) << "the next column sees the flag as it was left";
    // Only the points are compared, because the flags of the two runs differ by design.
    for (size_t k = 0; k < g_calls.size(); ++k)
        EXPECT_EQ(g_calls[k].x, plain_calls[k].x) << k;

    EXPECT_EQ(run(-2, x_minus2, it_minus2), -2);
    EXPECT_EQ(it_minus2, 1);
    EXPECT_EQ(x_minus2, ROSENBROCK.x0) << "perturbed x restored";
}

// The banded difference Jacobian of a tridiagonal system agrees with the
// analytic one and needs only ml + mu + 1 evaluations.
int g_tri_evals = 0;
// Each f[i] depends only on x[i] and its direct neighbours, which gives a Jacobian with one
// diagonal on either side of the main one. Neighbours beyond the ends count as 0.
void tridiagonal_fcn(int *n, double *x, double *f, int *)
{
    ++g_tri_evals;
    for (int i = 0; i < *n; ++i) {
        double left = i > 0 ? x[i - 1] : 0.0;
        double right = i + 1 < *n ? x[i + 1] : 0.0;
        f[i] = (3.0 - 2.0 * x[i]) * x[i] - left - 2.0 * right + 1.0;
    }
}

TEST(PowellDifferenceJacobian, BandedAndDenseMatchTheAnalyticJacobian)
{
    const int n = 6;
    double x[n] = {-1.0, -0.5, 0.25, 2.0, 3.0, -4.0}, f[n], wa1[n], wa2[n];
    int nn = n, flag = 1;
    tridiagonal_fcn(&nn, x, f, &flag);
    // With a band of 1, columns three apart share no row and can be perturbed together: 0 with 3,
    // 1 with 4, 2 with 5, hence 3 evaluations. A band of n - 1 covers the whole matrix and takes
    // one evaluation per column.
    for (int band : {1, n - 1}) {
        SCOPED_TRACE(band);
        // Left unfilled on purpose of the check below: it reads all 36 entries, so the routine
        // must also write the zeros outside the band.
        double fjac[n * n];
        // Cleared after f at the base point was computed, so only the evaluations at perturbed
        // points are counted.
        g_tri_evals = 0;
        flag = 2;
        Calc_Hybrid_Powell_Difference_Jacobian(tridiagonal_fcn, n, x, f, fjac, n, &flag, band,
                                               band, 0.0, wa1, wa2);
        EXPECT_EQ(g_tri_evals, band == 1 ? 3 : n);
        EXPECT_EQ(x[3], 2.0) << "x restored";
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                double exact = i == j ? 3.0 - 4.0 * x[i] : j == i - 1 ? -1.0 : j == i + 1 ? -2.0 : 0.0;
                // A forward difference of this quadratic is off by twice the step, so the bound
                // holds only while the steps stay well below 5e-7.
                EXPECT_NEAR(fjac[i + j * n], exact, 1e-6) << i << "," << j;
            }
    }
}

}  // namespace

} } // namespace powell_test
