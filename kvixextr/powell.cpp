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

// The common iteration. njev may be null (difference solver).
void hybrid_core(const HybridProblem &p, int *n_, double *x, double *fvec, double *fjac,
                 int *ldfjac_, double xtol, int maxfev, double *diag, int mode, double factor,
                 int nprint, int *info, int *nfev, int *njev, double *r, int lr, double *qtf,
                 double *wa1, double *wa2, double *wa3, double *wa4, int *iter_out)
{
    const int n = *n_;
    const int ldfjac = *ldfjac_;
    const double epsmch = dpmpar(1);
    int iflag = 0;
    int iwa[1];
    int njev_local = 0;
    if (!njev)
        njev = &njev_local;

    *info = 0;
    *nfev = 0;
    *njev = 0;
    *iter_out = 0;

    if (n <= 0 || ldfjac < n || xtol < 0.0 || maxfev <= 0 || factor <= 0.0 ||
        lr < (long long)n * (n + 1LL) / 2 || (!p.jfcn && (p.ml < 0 || p.mu < 0)))
        return;
    if (mode == 2) {
        for (int j = 0; j < n; ++j)
            if (diag[j] <= 0.0)
                return;
    }

    // Function at the start point.
    iflag = 1;
    call_fcn(p, n_, x, fvec, fjac, ldfjac_, &iflag);
    *nfev = 1;
    if (iflag < 0)
        goto done;
    {
        double fnorm = enorm(n, fvec);
        double xnorm = 0.0, delta = 0.0;
        int iter = 1;
        int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
        *iter_out = iter;

        for (;;) {  // outer loop: new Jacobian
            bool jeval = true;
            if (!eval_jacobian(p, n_, x, fvec, fjac, ldfjac_, &iflag, nfev, njev, wa1, wa2))
                goto done;

            qrfac(n, n, fjac, ldfjac, 0, iwa, 1, wa1, wa2, wa3);

            if (iter == 1) {
                if (mode != 2) {
                    for (int j = 0; j < n; ++j)
                        diag[j] = wa2[j] == 0.0 ? 1.0 : wa2[j];
                }
                for (int j = 0; j < n; ++j)
                    wa3[j] = diag[j] * x[j];
                xnorm = enorm(n, wa3);
                delta = factor * xnorm;
                if (delta == 0.0)
                    delta = factor;
            }

            // qtf = Q^T fvec.
            for (int i = 0; i < n; ++i)
                qtf[i] = fvec[i];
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
                    r[l] = fjac[i + j * ldfjac];
                    l += n - i - 1;
                }
                r[l] = wa1[j];
            }

            qform(n, n, fjac, ldfjac, wa1);

            if (mode != 2) {
                for (int j = 0; j < n; ++j)
                    if (wa2[j] > diag[j])
                        diag[j] = wa2[j];
            }

            for (;;) {  // inner loop: steps with updated Jacobian
                if (nprint > 0) {
                    iflag = 0;
                    if ((iter - 1) % nprint == 0)
                        call_fcn(p, n_, x, fvec, fjac, ldfjac_, &iflag);
                    if (iflag < 0)
                        goto done;
                }

                dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);

                if (p.jfcn) {
                    // The caller may shorten the dogleg vector.
                    iflag = 3;
                    p.jfcn(n_, x, wa1, fjac, ldfjac_, &iflag);
                    if (iflag < 0)
                        goto done;
                }

                for (int j = 0; j < n; ++j) {
                    wa1[j] = -wa1[j];
                    wa2[j] = x[j] + wa1[j];
                    wa3[j] = diag[j] * wa1[j];
                }
                double pnorm = enorm(n, wa3);
                if (iter == 1 && pnorm < delta)
                    delta = pnorm;

                // Function at the trial point.
                iflag = 1;
                call_fcn(p, n_, wa2, wa4, fjac, ldfjac_, &iflag);
                ++*nfev;
                if (iflag < 0) {
                    for (int j = 0; j < n; ++j) {
                        x[j] = wa2[j];
                        fvec[j] = wa4[j];
                    }
                    goto done;
                }
                double fnorm1 = enorm(n, wa4);

                double actred = -1.0;
                if (fnorm1 < fnorm) {
                    double d = fnorm1 / fnorm;
                    actred = 1.0 - d * d;
                }

                int l = 0;
                for (int i = 0; i < n; ++i) {
                    double sum = 0.0;
                    for (int j = i; j < n; ++j) {
                        sum += r[l] * wa1[j];
                        ++l;
                    }
                    wa3[i] = qtf[i] + sum;
                }
                double temp = enorm(n, wa3);
                double prered = 0.0;
                if (temp < fnorm) {
                    double d = temp / fnorm;
                    prered = 1.0 - d * d;
                }

                double ratio = 0.0;
                if (prered > 0.0)
                    ratio = actred / prered;

                if (ratio < P1) {
                    ncsuc = 0;
                    ++ncfail;
                    delta = P5 * delta;
                } else {
                    ncfail = 0;
                    ++ncsuc;
                    if (ratio >= P5 || ncsuc > 1) {
                        double d = pnorm / P5;
                        if (d > delta)
                            delta = d;
                    }
                    if (std::fabs(ratio - 1.0) <= P1)
                        delta = pnorm / P5;
                }

                if (ratio >= P0001) {
                    for (int j = 0; j < n; ++j) {
                        x[j] = wa2[j];
                        wa2[j] = diag[j] * x[j];
                        fvec[j] = wa4[j];
                    }
                    xnorm = enorm(n, wa2);
                    fnorm = fnorm1;
                    ++iter;
                    *iter_out = iter;
                }

                ++nslow1;
                if (actred >= P001)
                    nslow1 = 0;
                if (jeval)
                    ++nslow2;
                if (actred >= P1)
                    nslow2 = 0;

                if (delta <= xtol * xnorm || fnorm == 0.0)
                    *info = 1;
                if (*info != 0)
                    goto done;

                if (iter >= maxfev)
                    *info = 2;
                double big = P1 * delta > pnorm ? P1 * delta : pnorm;
                if (P1 * big <= epsmch * xnorm)
                    *info = 3;
                if (nslow2 == 5)
                    *info = 4;
                if (nslow1 == 10)
                    *info = 5;
                if (*info != 0)
                    goto done;

                if (ncfail == 2)
                    break;  // new Jacobian

                // Rank-one update of the Jacobian and of qtf.
                for (int j = 0; j < n; ++j) {
                    double sum = 0.0;
                    for (int i = 0; i < n; ++i)
                        sum += fjac[i + j * ldfjac] * wa4[i];
                    wa2[j] = (sum - wa3[j]) / pnorm;
                    wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
                    if (ratio >= P0001)
                        qtf[j] = sum;
                }
                int sing = 0;
                r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
                r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
                r1mpyq(1, n, qtf, 1, wa2, wa3);
                jeval = false;
            }
        }
    }

done:
    if (iflag < 0)
        *info = iflag;
    if (nprint > 0) {
        iflag = 0;
        call_fcn(p, n_, x, fvec, fjac, ldfjac_, &iflag);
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
