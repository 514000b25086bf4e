// General cross-section: strain state with restarts and the DIN 1045 safety factor.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/xmasque/xmqstst.h"

#include <cmath>

#include "kvixextr/xmasque/xmqint.h"

namespace {

const double RESTART_FACTORS[4] = {8.0, 4.0, 2.0, 1.0};
// 7/60 per per mille of steel strain.
const double DIN_SLOPE = 0.11666666666666665;

// Runs one solve with the laws' pre-strains scaled and puts the factor back.
struct PrestrainScale {
    double saved;
    explicit PrestrainScale(double h) : saved(Set_Xmasque_Prestrain_Factor(h)) {}
    PrestrainScale(const PrestrainScale &) = delete;
    PrestrainScale &operator=(const PrestrainScale &) = delete;
    ~PrestrainScale()
    {
        (void)Set_Xmasque_Prestrain_Factor(saved);
    }
};

// Whether a group of a steel-like law takes part (the extreme strains of a
// section without one give the concrete's strains in the steel fields).
bool has_steel(const XmasqueSection *section)
{
    const int n = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, i);
        if (g && Get_Xmasque_Law_Type(g->law) == XMASQUE_LAW_STEEL)
            return true;
    }
    return false;
}

} // namespace

double Calc_Xmasque_DIN1045_Gamma(double steel_strain)
{
    const double b = DIN_SLOPE * steel_strain;
    if (b > 0.3500000000000001)
        return 1.75;
    if (b < 0.0)
        return 2.1;
    return 2.1 - b;
}

int Calc_Xmasque_DIN1045_Safety_Factor(XmasqueSection *section, const XmasqueStrainPlane *plane, double given,
                                       double *out, XmasqueExtremeStrains *extremes)
{
    if (!section || !plane) {
        if (out)
            *out = given;
        return 0;
    }
    if (given > 0.0) {
        int r = 1;
        if (extremes)
            r = Calc_Xmasque_Extreme_Strains(section, plane, extremes);
        if (out)
            *out = given;
        return r;
    }
    XmasqueExtremeStrains local;
    XmasqueExtremeStrains *rec = extremes ? extremes : &local;
    const int r = Calc_Xmasque_Extreme_Strains(section, plane, rec);
    const double gamma = r && has_steel(section) ? Calc_Xmasque_DIN1045_Gamma(rec->steel_max) : 2.1;
    if (out)
        *out = gamma;
    return r;
}

int Calc_Xmasque_Strain_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                              const XmasqueIterCtl *ctl, XmasqueStrainSolution *solution, int flags)
{
    if (!solution)
        return 0;
    solution->status = XMASQUE_SOLVE_IMPROPER;
    if (!section || !forces)
        return 0;
    if (Solve_Xmasque_Equilibrium_Plane(section, forces, ctl, factor, solution, flags & XMASQUE_STATE_START_PLANE))
        return 1;
    if (flags & XMASQUE_STATE_NO_RESTARTS)
        return 0;
    int total = solution->iterations;
    XmasqueStrainResult ult = {};
    const int found = Calc_Xmasque_Ultimate_State_Weighted(section, forces, factor, ctl, &ult, 0, 1.0);
    total += ult.iterations;
    const double lambda = ult.load_factor;
    if (!found || !(lambda > 0.0)) {
        solution->iterations = total;
        return 0;
    }
    for (double k : RESTART_FACTORS) {
        const double h = 1.0 / (lambda * k);
        solution->status = XMASQUE_SOLVE_IMPROPER;
        solution->plane = ult.plane;
        solution->plane.v[XMASQUE_POLAR_EPS0] *= h;
        solution->plane.v[XMASQUE_POLAR_KAPPA] *= h;
        solution->plane.v[XMASQUE_PLANE_W] *= h;
        int ok;
        {
            PrestrainScale scale(h);
            ok = Solve_Xmasque_Equilibrium_Plane(section, forces, ctl, factor, solution, 1);
        }
        total += solution->iterations;
        // The restart ran with the pre-strains scaled by h: the plane found
        // is taken to equilibrium with the laws' own pre-strains.
        if (ok && h != 1.0) {
            ok = Solve_Xmasque_Equilibrium_Plane(section, forces, ctl, factor, solution, 1);
            total += solution->iterations;
        }
        if (ok) {
            solution->iterations = total;
            return 1;
        }
    }
    solution->iterations = total;
    return 0;
}
