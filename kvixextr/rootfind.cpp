// The bracketing zero finder of the section checks' searches.
#include "kvixextr/rootfind.h"

#include <cmath>

// Starts with c on a, so the first Arrange_Root_Bracket call already finds an end across the zero.
// Setting d and e to the full width b − a lets the first step try interpolation.
void Begin_Root_Bracket(RootBracket *r, double a, double fa, double b, double fb)
{
    r->a = a;
    r->b = b;
    r->c = a;
    r->fa = fa;
    r->fb = fb;
    r->fc = fa;
    r->d = b - a;
    r->e = r->d;
}

double Arrange_Root_Bracket(RootBracket *r)
{
    // When b and c share a sign, the zero lies between a and b, so c returns to a and the step
    // history restarts with that width.
    if ((r->fb > 0.0 && r->fc > 0.0) || (r->fb < 0.0 && r->fc < 0.0)) {
        r->c = r->a;
        r->fc = r->fa;
        r->e = r->d = r->b - r->a;
    }
    if (std::fabs(r->fc) < std::fabs(r->fb)) {
        r->a = r->b;
        r->b = r->c;
        r->c = r->a;
        r->fa = r->fb;
        r->fb = r->fc;
        r->fc = r->fa;
    }
    return 0.5 * (r->c - r->b);
}

double Step_Root_Bracket(RootBracket *r, double xm, double tol1)
{
    if (std::fabs(r->e) >= tol1 && std::fabs(r->fa) > std::fabs(r->fb)) {
        const double s = r->fb / r->fa;
        double p, q;
        if (r->a == r->c) {
            p = 2.0 * xm * s;
            q = 1.0 - s;
        } else {
            const double qa = r->fa / r->fc, t = r->fb / r->fc;
            p = s * (2.0 * xm * qa * (qa - t) - (r->b - r->a) * (t - 1.0));
            q = (qa - 1.0) * (t - 1.0) * (s - 1.0);
        }
        // With p positive, q carries the direction: a step pointing away from xm makes min1
        // negative, the test below fails and bisection takes over.
        if (p > 0.0)
            q = -q;
        p = std::fabs(p);
        const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
        const double min2 = std::fabs(r->e * q);
        if (2.0 * p < (min1 < min2 ? min1 : min2)) {
            r->e = r->d;
            r->d = p / q;
        } else {
            r->d = xm;
            r->e = r->d;
        }
    } else {
        r->d = xm;
        r->e = r->d;
    }
    r->a = r->b;
    r->fa = r->fb;
    r->b += std::fabs(r->d) > tol1 ? r->d : (xm >= 0.0 ? tol1 : -tol1);
    return r->b;
}
