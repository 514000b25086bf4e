// Load increase of the partial-internal-forces method: the common load
// factor at which the section reaches its plastic limit.
#include "kvixextr/seccheck/tsvload.h"

#include <cmath>
#include <cstdio>

#include "kvixextr/rootfind.h"

namespace {

constexpr double TARGET = 0.9975; // middle of the accepted band
constexpr double BAND_LO = 0.995;
constexpr double BAND_HI = 1.0;
// Caps each loop on its own, so a search that passes through several phases can run the direct
// check a few hundred times.
constexpr int MAX_ROUNDS = 100;

// A point of the search: factor and governing ratio; -1 for both when unset.
struct Point {
    // set() looks at lambda alone, so a point whose lambda was stored without a ratio counts as
    // set while its u is still -1.
    double lambda = -1.0, u = -1.0;
    bool set() const
    {
        return lambda != -1.0;
    }
};

struct Search {
    const TsvSearchContext *ctx;
    Point lo, hi;
    double factor = 0.0; // the factor found, 0 for none
    bool accepted = false;
};

// How a phase ended.
enum Next { NEXT_FINISH, NEXT_RAISE, NEXT_BRACKET, NEXT_INTERPOLATE };

} // namespace

static bool in_band(double u)
{
    return u >= BAND_LO && u <= BAND_HI;
}

// The direct check of lambda * F into the context's result: its governing
// ratio, and whether it is complete.
static double evaluate(const TsvSearchContext *ctx, double lambda, bool *complete)
{
    // Works on a copy, because the unscaled forces are needed again for each further factor and
    // for the final direct check.
    TsvForces f = *ctx->forces;
    (void)Scale_Section_Forces(&f, lambda);
    (void)Calc_TSV_Core(&f, ctx->strength, ctx->input, ctx->result, nullptr);
    *complete = Is_TSV_Result_Complete(ctx->result) != 0;
    // The ratio is returned for an incomplete check as well; it then is the largest ratio reached
    // before the check stopped. It can steer the next step, but callers test complete before they
    // use it as an upper point.
    return Get_TSV_Governing_Ratio(ctx->result);
}

// Overwrites the context's result on each call. With the target 0.9975 a ratio of 1.2 gives
// 0.2025, and a ratio inside the accepted band gives a value between -0.0025 and 0.0025.
double Calc_TSV_Residual(const TsvSearchContext *context, int *fail, double lambda)
{
    if (fail)
        *fail = 0;
    if (!context || !context->result || !context->forces) {
        if (fail)
            *fail = 1;
        return 10.0;
    }
    bool complete = false;
    const double u = evaluate(context, lambda, &complete);
    if (!complete) {
        if (fail)
            *fail = 1;
        return 10.0;
    }
    const double value = context->result->u < 0.0 ? u : context->result->u;
    return value - context->target;
}

static void accept(Search *s, double lambda)
{
    s->factor = lambda;
    s->accepted = true;
}

static void end_with_lower(Search *s)
{
    // Without an acceptance the factor is informative only: the caller demands accepted before it
    // uses the factor.
    s->factor = s->lo.lambda > 0.0 ? s->lo.lambda : 0.0;
    s->accepted = false;
}

// Lowers the factor from 1 until the ratio is at most 1. For u0 = 1.25 the first test finds 1 >
// 0.8 and tries 0.9 / 1.25 = 0.72. Should that still give 1.1, 0.72 is not above 1 / 1.1, so the
// factor is halved to 0.36.
static Next reduce_phase(Search *s, double u0, bool complete0)
{
    if (complete0)
        s->hi = {1.0, u0};
    double lambda = 1.0, u = u0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        if (u > 0.0 && lambda > 1.0 / u)
            lambda = 0.9 / u;
        else
            lambda /= 2.0;
        bool complete = false;
        const double up = evaluate(s->ctx, lambda, &complete);
        if (up <= 1.0) {
            if (up >= BAND_LO) {
                accept(s, lambda);
                return NEXT_FINISH;
            }
            s->lo = {lambda, up};
            // With an upper point the limit is enclosed and the zero finder can start; otherwise
            // raise_phase has to find an upper point first.
            return s->hi.set() ? NEXT_BRACKET : NEXT_RAISE;
        }
        // An unset upper point has u = -1 and up is above 1 here, so this only tightens a point
        // that already exists.
        if (complete && up < s->hi.u)
            s->hi = {lambda, up};
        u = up;
    }
    return NEXT_FINISH; // no factor
}

// Raises the factor from a lower point until a complete check exceeds 1. From {1, 0.5} the next
// factor is 1.1 / 0.5 = 2.2, deliberately a little past the estimate so that the limit becomes
// enclosed.
static Next raise_phase(Search *s)
{
    double lambda = s->lo.lambda, u = s->lo.u;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        double next;
        if (s->hi.set())
            next = (s->lo.lambda + s->hi.lambda) / 2.0;
        else if (u > 0.0 && 1.0 / u > lambda)
            next = 1.1 / u;
        else
            next = 2.0 * lambda;
        bool complete = false;
        const double up = evaluate(s->ctx, next, &complete);
        if (up > 1.0) {
            // An incomplete check bounds the factor but gives no ratio to interpolate with. Only
            // lambda is kept, and later rounds halve the interval until a complete check above 1
            // turns up.
            s->hi.lambda = next;
            if (complete) {
                s->hi.u = up;
                return NEXT_BRACKET;
            }
        } else if (up > s->lo.u) {
            if (up >= BAND_LO) {
                accept(s, next);
                return NEXT_FINISH;
            }
            s->lo = {next, up};
        }
        lambda = next;
        u = up;
    }
    end_with_lower(s);
    return NEXT_FINISH;
}

// The zero finder (inverse quadratic interpolation with secant and bisection
// steps) on the residual between the lower and the upper point.
static Next bracket_phase(Search *s)
{
    // The zero finder needs a change of sign, so both ratios may not lie on the same side of the
    // target.
    if ((s->lo.u > TARGET) == (s->hi.u > TARGET))
        return NEXT_INTERPOLATE;
    const TsvSearchContext *ctx = s->ctx;
    RootBracket br;
    // The ordinates are shifted by TARGET so that the zero lies at the middle of the band; adding
    // TARGET to br.fb gives the ratio back.
    Begin_Root_Bracket(&br, s->lo.lambda, s->lo.u - TARGET, s->hi.lambda, s->hi.u - TARGET);
    for (int iter = 0; iter < MAX_ROUNDS; ++iter) {
        const double xm = Arrange_Root_Bracket(&br);
        const double tol1 = 2.0e-12 * std::fabs(br.b) + 5.0e-13;
        // 0.0025 is half the width of the band around 0.9975. The test with in_band then decides
        // at the edges, where rounding may fall either way.
        if (std::fabs(br.fb) <= 0.0025) {
            if (in_band(br.fb + TARGET)) {
                accept(s, br.b);
                return NEXT_FINISH;
            }
            return NEXT_INTERPOLATE;
        }
        if (std::fabs(xm) <= tol1)
            return NEXT_INTERPOLATE;
        const double b = Step_Root_Bracket(&br, xm, tol1);
        int fail = 0;
        // A failed residual is the marker value 10 and no point of the curve, so the finder stops
        // on the flag and leaves the work to interpolate_phase.
        br.fb = Calc_TSV_Residual(ctx, &fail, b);
        if (fail)
            return NEXT_INTERPOLATE;
    }
    return NEXT_INTERPOLATE;
}

// Linear interpolation towards the ratio 1, starting from the two points in s, which bracket_phase
// does not alter. With lo {1, 0.9} and hi {2, 1.4}, q = 0.1 / 0.5 = 0.2 and the next factor is
// 1.2. Limiting q to 0.02 and 0.98 keeps each step away from the ends.
static void interpolate_phase(Search *s)
{
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        double q = (1.0 - s->lo.u) / (s->hi.u - s->lo.u);
        q = q < 0.02 ? 0.02 : (q > 0.98 ? 0.98 : q);
        double lambda = s->lo.lambda + q * (s->hi.lambda - s->lo.lambda);
        // Written as a negation so that a NaN also falls back to the midpoint.
        if (!(lambda > s->lo.lambda && lambda < s->hi.lambda))
            lambda = (s->lo.lambda + s->hi.lambda) / 2.0;
        bool complete = false;
        const double up = evaluate(s->ctx, lambda, &complete);
        // A new ratio must lie strictly between its neighbours; otherwise the curve does not rise
        // steadily here and interpolation has no basis.
        if (!complete || up <= s->lo.u || up >= s->hi.u)
            break;
        if (up <= 1.0)
            s->lo = {lambda, up};
        else
            s->hi = {lambda, up};
        if (in_band(s->lo.u)) {
            accept(s, s->lo.lambda);
            return;
        }
    }
    end_with_lower(s);
}

// Expects the result to hold the direct check of the unscaled forces already, since the start
// ratio and its completeness are read from there before the record is reused as working storage.
int Calc_TSV_Load_Increase(const TsvForces *forces, const TsvStrength *strength, const TsvSectionInput *input,
                           TsvResult *result)
{
    if (!forces || !strength || !input || !result)
        return 1;
    const double u0 = Get_TSV_Governing_Ratio(result);
    if (input->code == TSV_CODE_RECT || u0 <= 0.005 || in_band(u0))
        return 1;
    const bool complete0 = Is_TSV_Result_Complete(result) != 0;
    const TsvSearchContext ctx{forces, strength, input, result, TARGET};
    Search s{&ctx, {}, {}, 0.0, false};
    Next next;
    if (u0 > 1.0) {
        next = reduce_phase(&s, u0, complete0);
    } else {
        s.lo = {1.0, u0};
        next = NEXT_RAISE;
    }
    if (next == NEXT_RAISE)
        next = raise_phase(&s);
    if (next == NEXT_BRACKET)
        next = bracket_phase(&s);
    if (next == NEXT_INTERPOLATE)
        interpolate_phase(&s);

    // The result holds the direct check of the actual load again.
    (void)Calc_TSV_Core(forces, strength, input, result, nullptr);
    const bool valid = (result->state & TSV_STATE_VALID) != 0;
    int found = 0;
    if (s.accepted && s.factor > 0.0) {
        // The utilisation is the inverse of the limit factor: 0.8 gives 1.25. Without a valid
        // direct check it counts only above 1. A valid one at or below 1 takes the larger of both
        // values, and one above 1 is replaced only by a value that is also above 1.
        const double u_pl = 1.0 / s.factor;
        found = 1;
        if (!valid) {
            if (u_pl > 1.0) {
                result->u = u_pl;
                result->state |= TSV_STATE_VALID;
            } else {
                found = 0;
            }
        } else if (result->u <= 1.0) {
            result->u = std::fmax(result->u, u_pl);
        } else if (u_pl > 1.0) {
            result->u = u_pl;
        }
    }
    if (result->u > 0.99e6)
        std::puts("tsv: result->U > 0.99e6");
    if (!found) {
        // No limit state was reached: the utilisation is not known.
        result->state &= ~TSV_STATE_VALID;
        return 0;
    }
    return 1;
}
