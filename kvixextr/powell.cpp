// Powell hybrid solvers (dogleg trust region on a QR factorisation of the
// Jacobian, Broyden rank-one updates between Jacobian evaluations).

#include "kvixextr/powell.h"

#include <cmath>
#include <cminpack.h>
#include <initializer_list>

namespace {

const double P1 = 0.1;
const double P5 = 0.5;
const double P001 = 0.001;
const double P0001 = 0.0001;

// Every argument is needed; a missing one makes the call improper input.
bool any_null(std::initializer_list<const void *> args)
{
    for (const void *a : args)
        if (!a)
            return true;
    return false;
}

// What differs between the Jacobian solver and the difference solver.
struct HybridProblem
{
    HybridPowellJacFcn jfcn;  // analytic Jacobian (hook with iflag 3)
    HybridPowellFcn dfcn;     // forward differences
    int ml, mu;
    double epsfcn;
};

void call_fcn(const HybridProblem &p, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
              int *iflag)
{
    if (p.jfcn)
        p.jfcn(n, x, fvec, fjac, ldfjac, iflag);
    else
        p.dfcn(n, x, fvec, iflag);
}

// Evaluates the Jacobian into fjac. Returns 0 when the function ended the
// solve (iflag then holds the stop flag).
int eval_jacobian(const HybridProblem &p, int *n, double *x, double *fvec, double *fjac,
                  int *ldfjac, int *iflag, int *nfev, int *njev, double *wa1, double *wa2)
{
    *iflag = 2;
    if (p.jfcn) {
        p.jfcn(n, x, fvec, fjac, ldfjac, iflag);
        ++*njev;
        return *iflag >= 0;
    }
    Calc_Hybrid_Powell_Difference_Jacobian(p.dfcn, *n, x, fvec, fjac, *ldfjac, iflag, p.ml, p.mu,
                                           p.epsfcn, wa1, wa2);
    int msum = p.ml + p.mu + 1;
    *nfev += msum < *n ? msum : *n;
    return *iflag >= -1;
}

// The arguments and the running values of one solve.
struct HybridRun
{
    const HybridProblem &p;
    int *n_;
    int n;
    double *x, *fvec, *fjac;
    int *ldfjac_;
    int ldfjac;
    double xtol;
    int maxfev;
    double *diag;
    int mode;
    double factor;
    int nprint;
    int *info, *nfev, *njev;
    double *r;
    int lr;
    double *qtf, *wa1, *wa2, *wa3, *wa4;
    int *iter_out;
    double epsmch;
    int iflag;
    double fnorm, xnorm, delta;
    int iter, ncsuc, ncfail, nslow1, nslow2;
    bool jeval;  // the Jacobian was evaluated for this step
};

// Improper input: nothing is evaluated, info stays 0.
bool improper_input(const HybridRun &h)
{
    const int n = h.n;
    if (n <= 0 || h.ldfjac < n || h.xtol < 0.0 || h.maxfev <= 0 || h.factor <= 0.0 ||
        h.lr < (long long)n * (n + 1LL) / 2 || (!h.p.jfcn && (h.p.ml < 0 || h.p.mu < 0)))
        return true;
    if (h.mode == 2) {
        for (int j = 0; j < n; ++j)
            if (h.diag[j] <= 0.0)
                return true;
    }
    return false;
}

// QR factorisation of the new Jacobian: R into r, Q^T fvec into qtf, Q into
// fjac; the scaling and the step bound on the first iteration.
void factor_jacobian(HybridRun &h)
{
    const int n = h.n, ldfjac = h.ldfjac;
    double *fjac = h.fjac, *diag = h.diag, *wa1 = h.wa1, *wa2 = h.wa2, *wa3 = h.wa3;
    int iwa[1];
    qrfac(n, n, fjac, ldfjac, 0, iwa, 1, wa1, wa2, wa3);

    if (h.iter == 1) {
        if (h.mode != 2) {
            for (int j = 0; j < n; ++j)
                diag[j] = wa2[j] == 0.0 ? 1.0 : wa2[j];
        }
        for (int j = 0; j < n; ++j)
            wa3[j] = diag[j] * h.x[j];
        h.xnorm = enorm(n, wa3);
        h.delta = h.factor * h.xnorm;
        if (h.delta == 0.0)
            h.delta = h.factor;
    }

    // qtf = Q^T fvec.
    double *qtf = h.qtf;
    for (int i = 0; i < n; ++i)
        qtf[i] = h.fvec[i];
    for (int j = 0; j < n; ++j) {
        double fjj = fjac[j + j * ldfjac];
        if (fjj != 0.0) {
            double sum = 0.0;
            for (int i = j; i < n; ++i)
                sum += fjac[i + j * ldfjac] * qtf[i];
            double temp = -sum / fjj;
            for (int i = j; i < n; ++i)
                qtf[i] += fjac[i + j * ldfjac] * temp;
        }
    }

    // Upper triangle of R by rows into r.
    for (int j = 0; j < n; ++j) {
        int l = j;
        for (int i = 0; i < j; ++i) {
            h.r[l] = fjac[i + j * ldfjac];
            l += n - i - 1;
        }
        h.r[l] = wa1[j];
    }

    qform(n, n, fjac, ldfjac, wa1);

    if (h.mode != 2) {
        for (int j = 0; j < n; ++j)
            if (wa2[j] > diag[j])
                diag[j] = wa2[j];
    }
}

// The dogleg step (which the Jacobian function may shorten) and the function
// at the trial point x + step (in wa2, its values in wa4); *pnorm the scaled
// step length. false when the function ended the solve.
bool trial_step(HybridRun &h, double *pnorm)
{
    const int n = h.n;
    double *wa1 = h.wa1, *wa2 = h.wa2, *wa3 = h.wa3;
    if (h.nprint > 0) {
        h.iflag = 0;
        if ((h.iter - 1) % h.nprint == 0)
            call_fcn(h.p, h.n_, h.x, h.fvec, h.fjac, h.ldfjac_, &h.iflag);
        if (h.iflag < 0)
            return false;
    }

    dogleg(n, h.r, h.lr, h.diag, h.qtf, h.delta, wa1, wa2, wa3);

    if (h.p.jfcn) {
        // The caller may shorten the dogleg vector.
        h.iflag = 3;
        h.p.jfcn(h.n_, h.x, wa1, h.fjac, h.ldfjac_, &h.iflag);
        if (h.iflag < 0)
            return false;
    }

    for (int j = 0; j < n; ++j) {
        wa1[j] = -wa1[j];
        wa2[j] = h.x[j] + wa1[j];
        wa3[j] = h.diag[j] * wa1[j];
    }
    *pnorm = enorm(n, wa3);
    if (h.iter == 1 && *pnorm < h.delta)
        h.delta = *pnorm;

    // Function at the trial point.
    h.iflag = 1;
    call_fcn(h.p, h.n_, wa2, h.wa4, h.fjac, h.ldfjac_, &h.iflag);
    ++*h.nfev;
    if (h.iflag < 0) {
        for (int j = 0; j < n; ++j) {
            h.x[j] = wa2[j];
            h.fvec[j] = h.wa4[j];
        }
        return false;
    }
    return true;
}

// The reduction the linear model predicts for the step (wa3 = qtf + R step).
double predicted_reduction(HybridRun &h)
{
    const int n = h.n;
    int l = 0;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) {
            sum += h.r[l] * h.wa1[j];
            ++l;
        }
        h.wa3[i] = h.qtf[i] + sum;
    }
    double temp = enorm(n, h.wa3);
    double prered = 0.0;
    if (temp < h.fnorm) {
        double d = temp / h.fnorm;
        prered = 1.0 - d * d;
    }
    return prered;
}

// The step bound after a step of the given ratio of actual to predicted
// reduction.
void update_step_bound(HybridRun &h, double ratio, double pnorm)
{
    if (ratio < P1) {
        h.ncsuc = 0;
        ++h.ncfail;
        h.delta = P5 * h.delta;
    } else {
        h.ncfail = 0;
        ++h.ncsuc;
        if (ratio >= P5 || h.ncsuc > 1) {
            double d = pnorm / P5;
            if (d > h.delta)
                h.delta = d;
        }
        if (std::fabs(ratio - 1.0) <= P1)
            h.delta = pnorm / P5;
    }
}

// The trial point becomes the new iterate.
void accept_step(HybridRun &h, double fnorm1)
{
    const int n = h.n;
    for (int j = 0; j < n; ++j) {
        h.x[j] = h.wa2[j];
        h.wa2[j] = h.diag[j] * h.x[j];
        h.fvec[j] = h.wa4[j];
    }
    h.xnorm = enorm(n, h.wa2);
    h.fnorm = fnorm1;
    ++h.iter;
    *h.iter_out = h.iter;
}

// The tests of convergence, of the evaluation limit, of a too small step
// bound and of slow progress: true (with info) when the solve ends.
bool solve_ends(HybridRun &h, double actred, double pnorm)
{
    ++h.nslow1;
    if (actred >= P001)
        h.nslow1 = 0;
    if (h.jeval)
        ++h.nslow2;
    if (actred >= P1)
        h.nslow2 = 0;

    if (h.delta <= h.xtol * h.xnorm || h.fnorm == 0.0)
        *h.info = 1;
    if (*h.info != 0)
        return true;

    if (h.iter >= h.maxfev)
        *h.info = 2;
    double big = P1 * h.delta > pnorm ? P1 * h.delta : pnorm;
    if (P1 * big <= h.epsmch * h.xnorm)
        *h.info = 3;
    if (h.nslow2 == 5)
        *h.info = 4;
    if (h.nslow1 == 10)
        *h.info = 5;
    return *h.info != 0;
}

// Broyden's rank-one update of the Jacobian's factors and of qtf.
void broyden_update(HybridRun &h, double ratio, double pnorm)
{
    const int n = h.n, ldfjac = h.ldfjac;
    double *wa1 = h.wa1, *wa2 = h.wa2, *wa3 = h.wa3, *diag = h.diag;
    for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += h.fjac[i + j * ldfjac] * h.wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
        if (ratio >= P0001)
            h.qtf[j] = sum;
    }
    int sing = 0;
    r1updt(n, n, h.r, h.lr, wa1, wa2, wa3, &sing);
    r1mpyq(n, n, h.fjac, ldfjac, wa2, wa3);
    r1mpyq(1, n, h.qtf, 1, wa2, wa3);
}

// The iteration from the evaluated start point until the solve ends.
void iterate(HybridRun &h)
{
    h.fnorm = enorm(h.n, h.fvec);
    h.iter = 1;
    *h.iter_out = h.iter;

    for (;;) {  // outer loop: new Jacobian
        h.jeval = true;
        if (!eval_jacobian(h.p, h.n_, h.x, h.fvec, h.fjac, h.ldfjac_, &h.iflag, h.nfev, h.njev, h.wa1, h.wa2))
            return;
        factor_jacobian(h);

        for (;;) {  // inner loop: steps with updated Jacobian
            double pnorm;
            if (!trial_step(h, &pnorm))
                return;
            double fnorm1 = enorm(h.n, h.wa4);
            double actred = -1.0;
            if (fnorm1 < h.fnorm) {
                double d = fnorm1 / h.fnorm;
                actred = 1.0 - d * d;
            }
            double prered = predicted_reduction(h);
            double ratio = 0.0;
            if (prered > 0.0)
                ratio = actred / prered;
            update_step_bound(h, ratio, pnorm);
            if (ratio >= P0001)
                accept_step(h, fnorm1);
            if (solve_ends(h, actred, pnorm))
                return;
            if (h.ncfail == 2)
                break;  // new Jacobian
            broyden_update(h, ratio, pnorm);
            h.jeval = false;
        }
    }
}

// The common iteration. njev may be null (difference solver).
void hybrid_core(const HybridProblem &p, int *n_, double *x, double *fvec, double *fjac,
                 int *ldfjac_, double xtol, int maxfev, double *diag, int mode, double factor,
                 int nprint, int *info, int *nfev, int *njev, double *r, int lr, double *qtf,
                 double *wa1, double *wa2, double *wa3, double *wa4, int *iter_out)
{
    int njev_local = 0;
    if (!njev)
        njev = &njev_local;
    HybridRun h = {p, n_, *n_, x, fvec, fjac, ldfjac_, *ldfjac_, xtol, maxfev, diag, mode, factor, nprint,
                   info, nfev, njev, r, lr, qtf, wa1, wa2, wa3, wa4, iter_out, dpmpar(1), 0,
                   0.0, 0.0, 0.0, 0, 0, 0, 0, 0, false};

    *info = 0;
    *nfev = 0;
    *njev = 0;
    *iter_out = 0;
    if (improper_input(h))
        return;

    // Function at the start point.
    h.iflag = 1;
    call_fcn(p, n_, x, fvec, fjac, ldfjac_, &h.iflag);
    *nfev = 1;
    if (h.iflag >= 0)
        iterate(h);

    if (h.iflag < 0)
        *info = h.iflag;
    if (nprint > 0) {
        h.iflag = 0;
        call_fcn(p, n_, x, fvec, fjac, ldfjac_, &h.iflag);
    }
}

// The fixed settings of the easy-call drivers: diag (the first n doubles of
// the work array) all 1, mode 2, factor 100, no printing.
struct DriverSettings
{
    double xtol;
    int mode, nprint, nfev, njev, lr;
    double factor;
};

DriverSettings driver_settings(int n, double tol, double *wa)
{
    for (int j = 0; j < n; ++j)
        wa[j] = 1.0;
    return {tol, 2, 0, 0, 0, n * (n + 1) / 2, 100.0};
}

}  // namespace

void Calc_Hybrid_Powell_Difference_Jacobian(HybridPowellFcn fcn, int n, double *x,
                                            const double *fvec, double *fjac, int ldfjac,
                                            int *iflag, int ml, int mu, double epsfcn, double *wa1,
                                            double *wa2)
{
    const double epsmch = dpmpar(1);
    const double eps = std::sqrt(epsfcn > epsmch ? epsfcn : epsmch);
    const int msum = ml + mu + 1;
    int nn = n;

    if (msum >= n) {
        // Dense: one column per evaluation.
        for (int j = 0; j < n; ++j) {
            double temp = x[j];
            double h = eps * std::fabs(temp);
            if (h == 0.0)
                h = eps;
            x[j] = temp + h;
            fcn(&nn, x, wa1, iflag);
            x[j] = temp;
            if (*iflag < -1)
                return;
            for (int i = 0; i < n; ++i)
                fjac[i + j * ldfjac] = (wa1[i] - fvec[i]) / h;
        }
        return;
    }

    // Banded: columns k, k+msum, ... share one evaluation.
    for (int k = 0; k < msum; ++k) {
        for (int j = k; j < n; j += msum) {
            wa2[j] = x[j];
            double h = eps * std::fabs(wa2[j]);
            if (h == 0.0)
                h = eps;
            x[j] = wa2[j] + h;
        }
        fcn(&nn, x, wa1, iflag);
        for (int j = k; j < n; j += msum)
            x[j] = wa2[j];
        if (*iflag < -1)
            return;
        for (int j = k; j < n; j += msum) {
            double h = eps * std::fabs(wa2[j]);
            if (h == 0.0)
                h = eps;
            for (int i = 0; i < n; ++i) {
                fjac[i + j * ldfjac] = 0.0;
                if (i >= j - mu && i <= j + ml)
                    fjac[i + j * ldfjac] = (wa1[i] - fvec[i]) / h;
            }
        }
    }
}

void Solve_Hybrid_Powell_Jacobian(HybridPowellJacFcn fcn, int *n, double *x, double *fvec,
                                  double *fjac, int *ldfjac, double *xtol, int *maxfev,
                                  double *diag, int *mode, double *factor, int *nprint, int *info,
                                  int *nfev, int *njev, double *r, int *lr, double *qtf,
                                  double *wa1, double *wa2, double *wa3, double *wa4, int *iter)
{
    if (any_null({(const void *)fcn, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, mode, factor,
                  nprint, info, nfev, njev, r, lr, qtf, wa1, wa2, wa3, wa4, iter})) {
        if (info)
            *info = 0;
        if (iter)
            *iter = 0;
        return;
    }
    HybridProblem p = {fcn, nullptr, 0, 0, 0.0};
    hybrid_core(p, n, x, fvec, fjac, ldfjac, *xtol, *maxfev, diag, *mode, *factor, *nprint, info,
                nfev, njev, r, *lr, qtf, wa1, wa2, wa3, wa4, iter);
}

void Solve_Hybrid_Powell(HybridPowellFcn fcn, int *n, double *x, double *fvec, double *xtol,
                         int *maxfev, int *ml, int *mu, double *epsfcn, double *diag, int *mode,
                         double *factor, int *nprint, int *info, int *nfev, double *fjac,
                         int *ldfjac, double *r, int *lr, double *qtf, double *wa1, double *wa2,
                         double *wa3, double *wa4, int *iter)
{
    if (any_null({(const void *)fcn, n, x, fvec, xtol, maxfev, ml, mu, epsfcn, diag, mode, factor,
                  nprint, info, nfev, fjac, ldfjac, r, lr, qtf, wa1, wa2, wa3, wa4, iter})) {
        if (info)
            *info = 0;
        if (iter)
            *iter = 0;
        return;
    }
    HybridProblem p = {nullptr, fcn, *ml, *mu, *epsfcn};
    hybrid_core(p, n, x, fvec, fjac, ldfjac, *xtol, *maxfev, diag, *mode, *factor, *nprint, info,
                nfev, nullptr, r, *lr, qtf, wa1, wa2, wa3, wa4, iter);
}

void Solve_Hybrid_Powell_Jacobian_Simple(HybridPowellJacFcn fcn, int *n, double *x, double *fvec,
                                         double *fjac, int *ldfjac, double *tol, int *maxfev,
                                         int *info, double *wa, int *lwa, int *iter)
{
    if (!info || !iter)
        return;
    *info = 0;
    *iter = 0;
    if (any_null({(const void *)fcn, n, x, fvec, fjac, ldfjac, tol, maxfev, wa, lwa}))
        return;
    int nn = *n;
    if (nn <= 0 || *ldfjac < nn || *tol < 0.0 || *lwa < (long long)nn * (nn + 13LL) / 2)
        return;
    if (*maxfev < 1)
        *maxfev = HYBRID_POWELL_DEFAULT_MAXFEV;

    DriverSettings d = driver_settings(nn, *tol, wa);
    Solve_Hybrid_Powell_Jacobian(fcn, n, x, fvec, fjac, ldfjac, &d.xtol, maxfev, wa, &d.mode,
                                 &d.factor, &d.nprint, info, &d.nfev, &d.njev, wa + 6 * nn, &d.lr,
                                 wa + nn, wa + 2 * nn, wa + 3 * nn, wa + 4 * nn, wa + 5 * nn, iter);
    if (*info == 5)
        *info = 4;
}

void Solve_Hybrid_Powell_Simple(HybridPowellFcn fcn, int *n, double *x, double *fvec, double *tol,
                                int *maxfev, double *epsfcn, int *info, double *wa, int *lwa,
                                int *iter)
{
    if (!info || !iter)
        return;
    *info = 0;
    *iter = 0;
    if (any_null({(const void *)fcn, n, x, fvec, tol, maxfev, epsfcn, wa, lwa}))
        return;
    int nn = *n;
    if (nn <= 0 || *tol < 0.0 || *lwa < (long long)nn * (3LL * nn + 13) / 2)
        return;
    if (*maxfev <= 0)
        *maxfev = HYBRID_POWELL_DEFAULT_MAXFEV;
    if (*epsfcn < 0.0)
        *epsfcn = 0.0;

    DriverSettings d = driver_settings(nn, *tol, wa);
    int ml = nn - 1, mu = nn - 1;  // dense Jacobian
    int ldfjac = nn;
    Solve_Hybrid_Powell(fcn, n, x, fvec, &d.xtol, maxfev, &ml, &mu, epsfcn, wa, &d.mode, &d.factor,
                        &d.nprint, info, &d.nfev, wa + 6 * nn + d.lr, &ldfjac, wa + 6 * nn, &d.lr,
                        wa + nn, wa + 2 * nn, wa + 3 * nn, wa + 4 * nn, wa + 5 * nn, iter);
    if (*info == 5)
        *info = 4;
}
