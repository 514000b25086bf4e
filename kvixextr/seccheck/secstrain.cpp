// Plastic limit state of the current thin-walled section by the strain
// iteration of the general cross-section analysis.
#include "kvixextr/seccheck/secstrain.h"
#include "kvixextr/seccheck/sectext.h"

#include <cmath>
#include <cstdio>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbtri.h"
#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/dwqb/dwqbxmq.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/rootfind.h"
#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/xmasque/xmasque.h"
#include "kvixextr/xmasque/xmqforce.h"
#include "kvixextr/xmasque/xmqlaw.h"
#include "kvixextr/xmasque/xmqult.h"
#include "vyrlib/vyrmem.h"

namespace {

// Finds the factor by which the given forces can grow until the section is fully plastic, with
// shear and normal stresses competing for the same strength. Calc_DWQB_PLO_Result distributes the
// forces over the parts, then seeks the shear factor x that equals the load factor LF(x) of the
// normal stresses. For each trial x the part strengths are lowered and the strain solver runs
// again. Law options, mode and component factors are shared settings, saved before and restored
// after. The node and text functions read the laws left by the final x, so they belong after the
// calculation and before the section changes.
const XmasqueIterCtl SOLVER_CTL = {0.0001, 100};
// Reported as load factor when no normal-stress forces act. At the tolerance 0.001 it lies above
// the cut-off 100 / tol = 1e5 in iterate_shear_factor.
const double NO_FORCE_FACTOR = 1e6;
// With the length 100 the product with length² is 0.0041667, so warping is left out once I_w is at
// most I_T / 240.
const double WARPING_TEST = 4.1666666666666667e-7;

// SOLVE_BITS covers the bits of both outcomes, so clearing it before setting one of them removes
// the other and keeps the remaining status bits.
enum { SOLVE_DONE = 0x1000001, SOLVE_NO_FORCES = 0x1001001, SOLVE_BITS = 0x1001001 };

// The weight is not part of this record; it goes to the solver as a separate argument.
DwqbPloMaterial plo_material(const PloMaterial *m)
{
    return DwqbPloMaterial{m->f_y, m->E, m->eps_u, m->hardening, m->law_option};
}

// The module state that a computation changes and puts back.
struct SavedState {
    XmasqueSection *section;
    XmasqueLawOptions options;
    int mode;
    XmasqueForces factors;
    // Tells stored factors from none at all, since restoring "none" means passing a null pointer
    // and not a set of zeros.
    int had_factors;
};

// Has to run before choose_warping, which changes all three settings.
void save_state(XmasqueSection *s, SavedState *out)
{
    out->section = s;
    out->options = XmasqueLawOptions{};
    (void)Get_Xmasque_Law_Options(s, &out->options); // the section exists
    out->mode = Get_Xmasque_Mode();
    out->had_factors = Get_Xmasque_Component_Factors(&out->factors) != nullptr;
}

void restore_state(const SavedState *st)
{
    (void)Set_Xmasque_Law_Options(st->section, &st->options); // finite: they were the section's
    Set_Xmasque_Mode(st->mode);
    (void)Set_Xmasque_Component_Factors(st->had_factors ? &st->factors : nullptr); // finite: stored before
}

// Reads, changes and writes back the whole record, so the option value and the other flags
// survive.
void set_law_option_flag(XmasqueSection *s, int flag, bool on)
{
    XmasqueLawOptions o = {};
    (void)Get_Xmasque_Law_Options(s, &o); // the section exists
    o.flags = on ? (o.flags | flag) : (o.flags & ~flag);
    (void)Set_Xmasque_Law_Options(s, &o); // finite: taken from the section
}

// One solved state of the iteration: the shear factor x, its limit state and
// the status of the solve.
struct State {
    double x;
    XmasqueStrainResult r;
    int status;
};

// The shared inputs of the solves.
struct Solve {
    const PloForces *forces; // in the section's axes, moments about the origin
    const PloMaterial *material;
    int warping;
    TsgLeafList *leaves;
    int solver_flags;
};

// Solves for one shear factor, first from a given start plane if there is one, then once more
// without it. A poor start plane therefore costs time but does not fail the iteration.
int solve_at(const Solve *s, double x, State *out, const XmasqueStrainPlane *start)
{
    out->x = x;
    out->r = XmasqueStrainResult{};
    out->status = 0;
    int flags = s->solver_flags;
    if (start) {
        out->r.plane = *start;
        flags |= XMASQUE_ULT_START_PLANE;
        if (Calc_DWQB_PLO_Limit_State(s->forces, s->material, &SOLVER_CTL, x, s->warping, s->leaves,
                                      s->material->weight, &out->r, flags, &out->status))
            return 1;
        // The failed attempt may have written into the result and the status; both start afresh,
        // and the start-plane flag goes because the plane is now empty.
        out->r = XmasqueStrainResult{};
        out->status = 0;
        flags &= ~XMASQUE_ULT_START_PLANE;
    }
    return Calc_DWQB_PLO_Limit_State(s->forces, s->material, &SOLVER_CTL, x, s->warping, s->leaves,
                                     s->material->weight, &out->r, flags, &out->status);
}

bool has_normal_stresses(const State *st)
{
    return (st->status & PLO_NO_NORMAL) == 0;
}

// x with g(x) = x − LF(x) = 0 between the states lo (g ≤ 0) and hi (g > 0)
// by Brent's method; 1 with *found when it converged on one of the ends, 0
// when a solve failed (the bracket stays as far as it came).
int brent(const Solve *s, State *lo, State *hi, double tol, double tol_s, State *found)
{
    RootBracket br;
    // The function values at both ends come from states already solved, so setting up the bracket
    // costs no solve.
    Begin_Root_Bracket(&br, lo->x, lo->x - lo->r.load_factor, hi->x, hi->x - hi->r.load_factor);
    // After 30 passes the function gives up with 0, and the caller goes on halving the narrowed
    // bracket.
    for (int it = 0; it < 30; it++) {
        const double xm = Arrange_Root_Bracket(&br);
        const double tol1 = 2e-12 * std::fabs(br.b) + 0.5 * tol_s;
        if (std::fabs(xm) <= tol1 || std::fabs(br.fb) <= tol) {
            // The result must be a solved state and not just a number, so the root counts only if
            // it coincides with the x of one of the two states held.
            if (std::fabs(br.b - lo->x) <= tol_s) {
                *found = *lo;
                return 1;
            }
            if (std::fabs(br.b - hi->x) <= tol_s) {
                *found = *hi;
                return 1;
            }
            return 0;
        }
        const double b = Step_Root_Bracket(&br, xm, tol1);
        const double span = hi->x - lo->x;
        // The position of b in the bracket as a share: lo 0.4, hi 0.8 and b = 0.5 give 0.25, so
        // the start plane is taken a quarter of the way from lo to hi.
        const double w = span > 0.0 ? (b - lo->x) / span : 0.5;
        const XmasqueStrainPlane start = Interpolate_Xmasque_Strain_Planes(&lo->r.plane, &hi->r.plane, w);
        State st;
        if (!solve_at(s, b, &st, &start)) return 0;
        // The bracket has to receive the new function value here, because the next pass tests it.
        br.fb = b - st.r.load_factor;
        // A step outside the bracket does not replace an end; inside, the sign of g picks the end,
        // which keeps g ≤ 0 at lo and g > 0 at hi.
        if (b > lo->x && b < hi->x) {
            if (br.fb <= 0.0)
                *lo = st;
            else
                *hi = st;
        }
    }
    return 0;
}

// Rotates a pair of vector components by the angle.
void rotate(double *y, double *z, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    // Both old components are kept, since the second formula still needs y after it was
    // overwritten. An angle of 90° takes (1, 0) to (0, 1).
    const double y0 = *y, z0 = *z;
    *y = y0 * c - z0 * s;
    *z = z0 * c + y0 * s;
}

// Flags 0, the principal axes, N at the centroid, the shear centre, the
// tolerance 0.001 and the length 100 of the current section.
PloOptions default_options(void)
{
    PloOptions o = {};
    o.angle = DWQB_Values.v[SV_ALPHA];
    o.y_ref = DWQB_Values.v[SV_YS];
    o.z_ref = DWQB_Values.v[SV_ZS];
    o.y_2 = DWQB_Values.v[SV_YM];
    o.z_2 = DWQB_Values.v[SV_ZM];
    o.tolerance = 0.001;
    // Enters the test in choose_warping that weighs I_w against I_T.
    o.length = 100.0;
    return o;
}

void clear_result(PloResult *r)
{
    *r = PloResult{};
    // A successful run gives a positive utilisation, so -1 marks a result that was not computed.
    r->u_pl = -1.0;
}

// The part list of the caller, filled from the parts and the leaf records;
// 0 when it cannot grow (it is then freed).
int fill_part_list(PloPartList **list, const TsgPartList *parts, const TsgLeafList *leaves)
{
    PloPartList *l = *list;
    if (!l) {
        l = static_cast<PloPartList *>(Alloc_Block(__FILE__, __LINE__, "plo", sizeof(PloPartList)));
        if (!l) return 0;
        *l = PloPartList{};
        *list = l;
    }
    // Parts and leaves are paired by index, so both lists must be in the same order; surplus
    // entries of the longer one are dropped.
    const int n = parts->count < leaves->count ? parts->count : leaves->count;
    // The list only grows, so a caller can pass the same one again and its memory is reused.
    if (l->capacity < n) {
        // The new address goes into p first; a failed call leaves the old block valid, and it can
        // still be freed through the list.
        void *p = Realloc_Block(__FILE__, __LINE__, "plo", l->items, static_cast<size_t>(n) * sizeof(PloPartResult));
        if (!p) {
            Free_PLO_Part_List(l);
            *list = nullptr;
            return 0;
        }
        l->items = static_cast<PloPartResult *>(p);
        l->capacity = n;
    }
    for (int i = 0; i < n; i++) {
        PloPartResult *e = &l->items[i];
        e->id = parts->items[i].id;
        e->kind = parts->items[i].type;
        // The leaf record is copied because Calc_DWQB_PLO_Result frees the leaf list before it
        // returns.
        e->leaf = leaves->items[i];
        e->value = parts->items[i].unused;
    }
    l->count = n;
    return 1;
}

} // namespace

// Builds the section and gives each part named in the leaves a bilinear law whose strength is
// lowered by the shear it carries at the factor x. Without leaves the laws stay as built. Null
// means no usable section.
XmasqueSection *Get_DWQB_PLO_TSG_Querschnitt(const PloMaterial *material, const TsgLeafList *leaves, double x)
{
    if (!material) return nullptr;
    const DwqbPloMaterial m = plo_material(material);
    XmasqueSection *s = Make_DWQB_PLO_Section(&m);
    if (!s) return nullptr;
    // A limit strain that is not positive is replaced by 150, which also keeps the slope below
    // from dividing by 0.
    const double eps_u = material->eps_u > 0.0 ? material->eps_u : 150.0;
    // The laws take strengths ten times the input unit: f_y = 24 becomes 240, and E is scaled
    // alike.
    const double f = material->f_y * 10.0;
    for (int i = 0; leaves && i < leaves->count; i++) {
        const TsgLeafForces *r = &leaves->items[i];
        XmasqueLaw *law = Find_Xmasque_Law(s, r->id);
        if (!law) {
            // An unknown line is reported and skipped; the other parts still get their laws.
            std::printf("*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", r->id);
            continue;
        }
        // Shear stress as a share of the shear strength at factor x. For x = 1.2 and a utilisation
        // of 0.5, t = 0.6 and eta = 0.8, so a strength of 240 drops to 192.
        double t = x * r->utilisation;
        // Written as a negated comparison so that a NaN becomes 0 too.
        if (!(t > 0.0)) t = 0.0;
        // The cap leaves eta at about 0.001, so a part used up by shear keeps a tiny positive
        // strength and not 0 or the root of a negative number.
        if (t > 0.9999995) t = 0.9999995;
        // The hardening of the full strength, or, where that leaves no
        // elastic branch below the reduced strength (t near 1), the same
        // share of the reduced one. A part whose law cannot be set would
        // keep a strength it does not have: no section then.
        const double eta = std::sqrt(1.0 - t * t), slope = material->hardening * (f * 1000.0 / eps_u);
        XmasqueLawParams p = {};
        if (!Calc_Xmasque_Bilinear_Law_Params(material->E * 10.0, eta * f, eps_u, slope, &p) &&
            !Calc_Xmasque_Bilinear_Law_Params(material->E * 10.0, eta * f, eps_u, eta * slope, &p))
            return nullptr;
        if (!Set_Xmasque_Law_Params(s, law, &p)) return nullptr;
    }
    XmasqueLawOptions o = {};
    (void)Get_Xmasque_Law_Options(s, &o); // the section exists
    // The option value is set again at each call, and its flag is switched on or off with it, so
    // nothing remains from an earlier material.
    o.value = material->law_option;
    if (material->law_option > 0.0)
        o.flags |= XMASQUE_LO_RESIDUAL;
    else
        o.flags &= ~XMASQUE_LO_RESIDUAL;
    (void)Set_Xmasque_Law_Options(s, &o); // finite: the section was built with it
    return s;
}

// Solves the limit state for one shear factor x. Returns 1 for a usable load factor, also when no
// forces act; leaves and status may be null.
int Calc_DWQB_PLO_Limit_State(const PloForces *forces, const PloMaterial *material, const XmasqueIterCtl *ctl,
                              double x, int warping, const TsgLeafList *leaves, double weight,
                              XmasqueStrainResult *result, int solver_flags, int *status)
{
    if (!forces || !material || !ctl || !result) return 0;
    XmasqueSection *s = Get_DWQB_PLO_TSG_Querschnitt(material, leaves, x);
    if (!s) return 0;
    // Moments are divided by 100 and the bimoment by 10000, from cm to m: 500 becomes 5.
    // take_plane_forces multiplies by the same numbers on the way back. Without warping the
    // bimoment is not passed on.
    const XmasqueForces f = {{forces->n, forces->m_y / 100.0, forces->m_z / 100.0, warping ? forces->b / 10000.0 : 0.0}};
    const double len2 = f.v[0] * f.v[0] + f.v[1] * f.v[1] + f.v[2] * f.v[2] + f.v[3] * f.v[3];
    // One test on the sum of squares catches a NaN or an infinity in any of the four components,
    // and squares that overflow.
    if (!std::isfinite(len2)) return 0;
    // Forces with a norm below 1e-6 have no direction to scale, so the solver is bypassed and a
    // very large load factor stands for "no limit".
    if (len2 < 1e-12) {
        *result = XmasqueStrainResult{};
        result->forces = f;
        result->load_factor = NO_FORCE_FACTOR;
        result->utilisation = 1.0;
        result->status = 0;
        // Only the bits owned by this function change; others that the caller had in *status stay.
        if (status) *status = (*status & ~SOLVE_BITS) | SOLVE_NO_FORCES;
        return 1;
    }
    if (status) *status = (*status & ~SOLVE_BITS) | SOLVE_DONE;
    if (!Calc_Xmasque_Ultimate_State_Weighted(s, &f, 1.0, ctl, result, solver_flags, weight)) return 0;
    // Only a converged state with a finite, positive load factor counts.
    return result->status == XMASQUE_SOLVE_CONVERGED && std::isfinite(result->load_factor) &&
           result->load_factor > 0.0;
}

namespace {

// Clears the result and frees the caller's part list; 0.
int fail_plo_result(PloResult *result, PloPartList **part_list)
{
    // A list that the caller brought along from an earlier run is freed as well, and its pointer
    // set to null, so no old parts stand beside a cleared result.
    if (part_list && *part_list) {
        Free_PLO_Part_List(*part_list);
        *part_list = nullptr;
    }
    clear_result(result);
    return 0;
}

// Whether the forces are finite and the material has a positive strength,
// stiffness and weight.
bool plo_input_valid(const PloForces *forces, const PloMaterial *material)
{
    const double fv[8] = {forces->n,   forces->v_y, forces->v_z, forces->t_t,
                          forces->m_y, forces->m_z, forces->t_w, forces->b};
    for (double v : fv)
        if (!std::isfinite(v)) return false;
    // A NaN strength or stiffness fails its comparison with 0; for the weight an infinity is
    // excluded as well.
    return material->f_y > 0.0 && material->E > 0.0 && std::isfinite(material->weight) && material->weight > 0.0;
}

// Whether the warping is left out (asked for, or the warping constant is
// small against the torsion constant over the length); the law options,
// the component factors and the mode set to match, the solver flags
// returned in *solver_flags.
int choose_warping(XmasqueSection *section, const SavedState &saved, const PloOptions &opt, int *solver_flags)
{
    // The option flags come before the size test: the request to leave warping out wins over the
    // request for it, and the constants decide only when neither is set.
    const double I_T = DWQB_Values.v[SV_IT], I_w = DWQB_Values.v[SV_IW];
    const int no_warping =
        (opt.flags & PLO_OPT_NO_WARPING) ||
        (!(opt.flags & PLO_OPT_WARPING) && I_w <= opt.length * opt.length * I_T * WARPING_TEST);
    *solver_flags = 0;
    if (no_warping) {
        set_law_option_flag(section, XMASQUE_LO_INITIAL_STRAINS, false);
        // The fourth factor belongs to the bimoment; 0 takes it out of the equilibrium while N and
        // both moments count fully.
        const XmasqueForces c = {{1.0, 1.0, 1.0, 0.0}};
        (void)Set_Xmasque_Component_Factors(&c); // finite
        // Derived from the saved mode and not from the current one, so the result does not depend
        // on earlier changes.
        Set_Xmasque_Mode(saved.mode & ~XMASQUE_MODE_INITIAL_STRAINS);
    } else {
        set_law_option_flag(section, XMASQUE_LO_INITIAL_STRAINS, true);
        (void)Set_Xmasque_Component_Factors(nullptr);
        Set_Xmasque_Mode(saved.mode | XMASQUE_MODE_INITIAL_STRAINS);
        *solver_flags = XMASQUE_ULT_NO_LIMIT;
    }
    return no_warping;
}

// The forces in the section's axes, the moments about its origin.
PloForces forces_in_section_axes(const PloForces &forces, const PloOptions &opt)
{
    // Works on a copy: the caller's forces keep their axes, and fill_plo_result needs them
    // unchanged.
    PloForces f = forces;
    const double a = opt.angle;
    if (a != 0.0) {
        rotate(&f.v_y, &f.v_z, a);
        rotate(&f.m_y, &f.m_z, a);
    }
    // The rotation must come first, because the offsets are measured in the section's axes. N =
    // 100 with z_ref = 5 adds 500 to m_y.
    f.m_y += opt.z_ref * f.n;
    f.m_z -= opt.y_ref * f.n;
    return f;
}

// Where the iteration of the shear utilisation ended: the state kept, the
// shear factor, the final x, whether shear and normal stresses were
// combined, and the flags it set.
struct ShearIteration {
    State kept;
    double f_tau, x_final;
    int combined;
    unsigned flags;
};

// One solve at a fixed shear factor, without iteration; the state counts
// (combined) when it carries the forces.
void solve_without_shear_iteration(const Solve *solve, double u, double tol, double tol_s, ShearIteration &it)
{
    State st;
    if (u >= tol_s) {
        // 1 / u is the factor at which shear alone exhausts the most loaded part; the test on u
        // above keeps the division away from 0.
        double x0 = 1.0 / u;
        // Above 1 only part of the reserve is used: 1 / u = 9 gives 1 + (3 - 1) / 2 = 2, which
        // leaves strength for the normal stresses.
        if (x0 > 1.0) x0 = 1.0 + (std::sqrt(x0) - 1.0) / 2.0;
        // A load factor below 1 means the given forces are not carried at this shear factor.
        // combined then stays 0, and solve_plo falls back on the full iteration.
        if (solve_at(solve, x0, &st, nullptr) && st.r.load_factor >= 1.0) {
            it.kept = st;
            // Without normal stresses nothing competes with the shear, so its full factor 1 / u is
            // reported and not the lowered x0.
            it.f_tau = has_normal_stresses(&st) ? x0 : 1.0 / u;
            it.x_final = x0;
            it.combined = 1;
        }
    } else if (solve_at(solve, 0.0, &st, nullptr)) {
        it.kept = st;
        // Stands for a practically unlimited shear factor, 1e5 at the tolerance 0.001.
        it.f_tau = 100.0 / tol;
        it.flags |= PLO_NO_SHEAR;
        it.combined = 1;
    }
}

// Halves the bracket lo..hi until it is narrower than tol or a state meets
// x = LF(x); the lower end into *kept. 0 when a solve failed.
int bisect_shear_factor(const Solve *solve, State lo, State hi, double tol, State *kept)
{
    State cur;
    // Each pass halves the width, so a bracket of width 1 needs ten solves at a tolerance of
    // 0.001.
    while (hi.x - lo.x > tol) {
        const double mid = 0.5 * (lo.x + hi.x);
        if (!solve_at(solve, mid, &cur, nullptr)) return 0;
        const double g = mid - cur.r.load_factor;
        if (std::fabs(g) <= tol) {
            lo = cur;
            break;
        }
        // g ≤ 0 means the normal stresses still allow at least x. Returning the lower end
        // therefore keeps a shear factor that its own load factor covers, up to the tolerance.
        if (g <= 0.0)
            lo = cur;
        else
            hi = cur;
    }
    *kept = lo;
    return 1;
}

// The shear factor x with x = LF(x) between 0 (the state s0) and 1/u: steps
// towards 1/u until the root is bracketed, then Brent's method, then
// halving; the state of the root into *kept. 0 when a solve failed.
int find_shear_factor(const Solve *solve, const State &s0, double u, double tol, double tol_s, State *kept)
{
    const double lf0 = s0.r.load_factor;
    State lo = s0, hi = {}, cur;
    // This end has an x but no solved state until a trial replaces it. Halving needs no more than
    // hi.x, while brent also reads its load factor and so runs only once bracketed is set.
    hi.x = 1.0 / u;
    bool bracketed = false;
    // If shear cost no strength, lf0 itself would be the root, which makes it a good first guess;
    // the cap at 0.9 / u stays clear of the point where shear uses up a part.
    double x = lf0 < 0.9 / u ? lf0 : 0.9 / u;
    // Above 1 the tolerance becomes relative to x: a start at 20 with 0.001 accepts a difference
    // of 0.02. tol_s is left as it was.
    if (x > 1.0) tol *= x;
    for (int step = 0; step < 30 && !bracketed; step++) {
        if (!solve_at(solve, x, &cur, nullptr)) return 0;
        const double g = x - cur.r.load_factor;
        if (std::fabs(g) <= tol) {
            *kept = cur;
            return 1;
        }
        // LF has dropped below x, so the root lies between lo and this state.
        if (g > 0.0) {
            hi = cur;
            bracketed = true;
        } else {
            lo = cur;
            const double d = 1.0 / u - x;
            // Still no crossing this close to 1 / u: shear governs, and the last state solved is
            // taken as the end.
            if (d <= tol) {
                *kept = cur;
                return 1;
            }
            // Covers nine tenths of the remaining way, so 1 / u is approached but not reached:
            // with 1 / u = 2 the trials run 1.8, 1.98, 1.998.
            x += 0.9 * d;
        }
    }
    if (bracketed && brent(solve, &lo, &hi, tol, tol_s, &cur)) {
        *kept = cur;
        return 1;
    }
    // Reached when no crossing was found in 30 steps or brent gave up; lo and hi keep what was
    // gained so far.
    return bisect_shear_factor(solve, lo, hi, tol, kept);
}

// The iteration of the shear utilisation from the state without shear: the
// root x = LF(x), or the shear or the normal stresses alone where the other
// does not take part. 0 when a solve failed.
int iterate_shear_factor(const Solve *solve, double u, double tol, double tol_s, ShearIteration &it)
{
    State s0;
    // At x = 0 no part is weakened, so this load factor is that of the normal stresses alone.
    if (!solve_at(solve, 0.0, &s0, nullptr)) return 0;
    const double lf0 = s0.r.load_factor;
    it.kept = s0;
    // A load factor above 100 / tol counts as no normal stresses at all, since they would not
    // affect the result.
    if (has_normal_stresses(&s0) && lf0 <= 100.0 / tol) {
        // The shear is negligible below a hundredth of the tolerance, 1e-5 at 0.001; searching up
        // to 1 / u would then be pointless.
        if (u < tol_s) {
            it.flags |= PLO_NO_SHEAR;
            it.f_tau = 100.0 / tol;
            it.x_final = 0.0;
        } else {
            if (!find_shear_factor(solve, s0, u, tol, tol_s, &it.kept)) return 0;
            it.x_final = it.kept.x;
            it.f_tau = it.x_final;
        }
    } else if (u >= tol_s) {
        // Shear alone decides. kept remains the state at x = 0, while x_final = 1 / u makes the
        // final laws show the parts at their shear limit.
        it.f_tau = 1.0 / u;
        it.flags |= PLO_NO_NORMAL;
        it.x_final = 1.0 / u;
    } else {
        it.flags |= PLO_NO_NORMAL | PLO_NO_SHEAR;
        it.f_tau = 100.0 / tol;
        it.x_final = 0.0;
    }
    return 1;
}

// The strain plane of the kept state, its neutral axis and the section
// forces it gives (initial strains on), back in the given axes; 0 when the
// forces cannot be taken.
int take_plane_forces(XmasqueSection *section, const SavedState &saved, int no_warping, const PloOptions &opt,
                      const State &kept, PloResult *result)
{
    for (int k = 0; k < 4; k++) result->plane[k] = kept.r.plane.v[k];
    XmasqueNeutralAxis na = {};
    // Finding no neutral axis is not a failure: the angle and the two coordinates keep the 0 from
    // clear_result.
    if (Calc_Xmasque_Neutral_Axis(section, &kept.r.plane, &na)) {
        result->axis_angle = na.direction;
        result->y0 = na.y * 100.0;
        result->z0 = na.z * 100.0;
    }
    XmasqueForces pf = {};
    // Reverses the settings of choose_warping, so that the plane's forces include the bimoment it
    // would cause; the text output reports that as the imbalance. restore_state later puts the
    // caller's settings back.
    if (no_warping) {
        set_law_option_flag(section, XMASQUE_LO_INITIAL_STRAINS, true);
        Set_Xmasque_Mode(saved.mode | XMASQUE_MODE_INITIAL_STRAINS);
        (void)Set_Xmasque_Component_Factors(nullptr);
    }
    if (!Calc_Xmasque_Section_Forces(section, &kept.r.plane, 1.0, &pf)) return 0;
    result->n = pf.v[XMASQUE_F_N];
    // The exact reverse of forces_in_section_axes: the offset is taken off first, then the
    // rotation is undone with the negative angle. Swapping the two would mix the axes.
    double My = 100.0 * pf.v[XMASQUE_F_MY] - opt.z_ref * result->n;
    double Mz = 100.0 * pf.v[XMASQUE_F_MZ] + opt.y_ref * result->n;
    if (opt.angle != 0.0) rotate(&My, &Mz, -opt.angle);
    result->m_y = My;
    result->m_z = Mz;
    result->b = 10000.0 * pf.v[XMASQUE_F_B];
    return 1;
}

// The result of the iteration's end: the factors and the utilisation, the
// plane forces, the shear forces carried and the combined utilisation; 0
// when the plane forces cannot be taken.
int fill_plo_result(XmasqueSection *section, const SavedState &saved, int no_warping, const PloOptions &opt,
                    const PloForces *forces, const ShearIteration &it, PloResult *result)
{
    const double f_tau = it.f_tau;
    // Joins the flags of the iteration with the status bits of the solve whose state was kept; the
    // tests below depend on both.
    result->flags = it.flags | static_cast<unsigned>(it.kept.status);
    result->f_tau_pl = f_tau;
    result->f_sigma_pl = it.kept.r.load_factor;
    result->f_min = f_tau < result->f_sigma_pl ? f_tau : result->f_sigma_pl;
    // The smaller factor governs: 1.25 gives a utilisation of 0.8. A factor that is not positive
    // becomes 1e6, which avoids dividing by 0.
    result->u_pl = result->f_min > 0.0 ? 1.0 / result->f_min : 1e6;
    if (!(result->flags & PLO_NO_NORMAL) && !take_plane_forces(section, saved, no_warping, opt, it.kept, result))
        return 0;
    if (!(result->flags & PLO_NO_SHEAR)) {
        // Taken from the original forces, so the carried shear is in the axes the caller gave.
        result->v_y = forces->v_y * f_tau;
        result->v_z = forces->v_z * f_tau;
        result->t_t = forces->t_t * f_tau;
        result->t_w = forces->t_w * f_tau;
    }
    if (it.combined) {
        // Without the iteration the two factors need not agree, so they are combined: u1 = 0.6 and
        // u2 = 0.5 give the root of 0.36 + 0.25 * 0.64, which is 0.721. Once one of them reaches
        // 1, the larger one is taken as it is.
        const double u1 = f_tau > 0.0 ? 1.0 / f_tau : 1e6;
        double u2 = result->f_sigma_pl > 0.0 ? 1.0 / result->f_sigma_pl : 1e6;
        if (u1 < 1.0 && u2 < 1.0) u2 = std::sqrt(u1 * u1 + u2 * u2 * (1.0 - u1 * u1));
        result->u_pl = u1 > u2 ? u1 : u2;
        result->flags |= PLO_COMBINED;
    }
    return 1;
}

// The parts' forces distributed, the shear iteration, the section of the
// final x (so that point stresses read its laws), the result and the part
// list; 0 on any failure.
int solve_plo(const PloForces *forces, const PloMaterial *material, XmasqueSection *section, const SavedState &saved,
              const PloOptions &opt, TsgPartList *parts, TsgLeafList **leaves, PloResult *result,
              PloPartList **part_list)
{
    int solver_flags = 0;
    // Must come before the first solve, because it sets the mode and the factors that the solver
    // works under.
    const int no_warping = choose_warping(section, saved, opt, &solver_flags);
    ShearIteration it = {};
    it.flags = PLO_RESULT_PRESENT;
    if (no_warping) it.flags |= PLO_NO_WARPING;
    PloForces f = forces_in_section_axes(*forces, opt);
    // The list is handed out through leaves, so the caller can free it whether or not this
    // function succeeds.
    if (!Distribute_TSG_Forces(&f, parts, material->f_y, leaves, 0, 0)) return 0;
    // Holds pointers to the local f and to the leaves, so it is valid only within this function.
    const Solve solve = {&f, material, !no_warping, *leaves, solver_flags};
    // The most loaded part sets the scale: its shear strength is used up at x = 1 / u.
    const double u = (*leaves)->max_utilisation;
    // The floor of 1e-6 also catches 0, negative and NaN tolerances, all of which fail the
    // comparison.
    const double tol = opt.tolerance > 1e-6 ? opt.tolerance : 1e-6;
    const double tol_s = 0.01 * tol;
    if (opt.flags & PLO_OPT_NO_SHEAR_ITERATION) solve_without_shear_iteration(&solve, u, tol, tol_s, it);
    // Runs as the normal way, and also when the single solve was asked for but did not carry the
    // forces.
    if (!it.combined && !iterate_shear_factor(&solve, u, tol, tol_s, it)) return 0;
    // The last trial need not be the x that was kept, so the laws are set once more. The plane
    // forces below and later node results would otherwise use the wrong strengths.
    if (!Get_DWQB_PLO_TSG_Querschnitt(material, *leaves, it.x_final)) return 0;
    if (!fill_plo_result(section, saved, no_warping, opt, forces, it, result)) return 0;
    if (result->u_pl > 990000.0) std::puts("  pl: U > 0.99e6");
    return !part_list || fill_part_list(part_list, parts, *leaves);
}

} // namespace

// Entry point: checks the input, prepares section and parts, runs solve_plo and cleans up. It
// returns 1 with a filled result, or 0 with a cleared one and the caller's part list freed.
int Calc_DWQB_PLO_Result(const PloForces *forces, const PloMaterial *material, const PloOptions *options,
                         PloResult *result, PloPartList **part_list)
{
    // Without a result record nothing is touched, not even the part list.
    if (!result) return 0;
    clear_result(result);
    if (!forces || !material || !plo_input_valid(forces, material)) return fail_plo_result(result, part_list);
    const DwqbPloMaterial m = plo_material(material);
    XmasqueSection *section = Make_DWQB_PLO_Section(&m);
    if (!section) return fail_plo_result(result, part_list);
    TsgPartList *parts = nullptr;
    if (!Build_DWQB_TSG_Parts(&parts, 0)) {
        // A failed build may leave a partial list, which has to be released here as well.
        Free_DWQB_TSG_Parts(parts);
        return fail_plo_result(result, part_list);
    }
    (void)Sort_DWQB_TSG_Parts(parts); // the list exists
    SavedState saved;
    // From here on the shared settings may change, so each way out has to pass restore_state.
    save_state(section, &saved);
    TsgLeafList *leaves = nullptr;
    const PloOptions opt = options ? *options : default_options();
    const int ok = solve_plo(forces, material, section, saved, opt, parts, &leaves, result, part_list);
    // Restoring and freeing happen before ok is looked at, so a failed run leaves the shared
    // settings as a good one does.
    restore_state(&saved);
    Free_DWQB_TSG_Parts(parts);
    Free_TSG_Leaf_List(leaves);
    if (!ok) return fail_plo_result(result, part_list);
    return 1;
}

int Calc_DWQB_PLO_Result_For_Check(const PloForces *forces, const PloMaterial *material, const SectionRequest *request,
                                   SectionCheckData *data, int, PloResult *result, PloPartList **parts)
{
    PloOptions opt = default_options();
    // The stored code replaces the default flags; angle, reference points and length stay those of
    // the current section.
    opt.flags = Get_PLO_Part_Code(request, data);
    const float *block = Get_PLO_Part_Block(request, data);
    // Entry 2 is where Set_DWQB_PLO_Check_Data puts the tolerance. Without a block the default
    // 0.001 holds.
    if (block) opt.tolerance = block[2];
    return Calc_DWQB_PLO_Result(forces, material, &opt, result, parts);
}

// The profile class of a section name with its four leading characters.
static int class_of_name(const char *name)
{
    const char *p = name;
    // Stops at the end of a name shorter than four characters and so does not read past it.
    for (int i = 0; i < 4 && *p; i++) p++;
    return Get_Profil_Class(p);
}

int Check_DWQB_PLO_Applicable(const SectionRequest *request, int flag, const char *profile_name)
{
    if (!Is_DWQB_Outline_Mode() || !request || !flag || !profile_name) return 0;
    // Accepted before any look at the class, so the record number and the name do not matter for
    // this kind.
    if (request->kind == 99) return 1;
    if (request->kind < 0) return 0; // no section model
    // With a record number the class comes from the profile's name, otherwise the kind itself is
    // taken as the class. Classes 11 and 12 are turned down.
    const int cls = request->record_number > 0 ? class_of_name(profile_name) : request->kind;
    return cls != 11 && cls != 12;
}

// Stores the options in the block and the code that Calc_DWQB_PLO_Result_For_Check reads later. It
// returns 4 when they were stored and 2 when the check does not apply.
int Set_DWQB_PLO_Check_Data(const PloCheckOptions *options, const SectionRequest *request, SectionCheckData *data,
                            const char *profile_name)
{
    if (!Is_DWQB_Outline_Mode() || !request || !data || !profile_name) return 2;
    float *block = Get_PLO_Part_Block(request, data);
    // Cleared before the test for applicability, so a section that is turned down keeps no values
    // from an earlier choice.
    for (int i = 0; i < 6; i++) block[i] = 0.0f;
    if (!Check_DWQB_PLO_Applicable(request, 1, profile_name)) return 2;
    static const PloCheckOptions defaults = {0, 0.001, 150.0, 0.001, 1.0};
    const PloCheckOptions *o = options ? options : &defaults;
    block[0] = 1.0f;
    block[1] = 1.0f;
    block[2] = static_cast<float>(o->tolerance);
    block[3] = static_cast<float>(o->eps_u);
    block[4] = static_cast<float>(o->hardening);
    block[5] = static_cast<float>(o->weight);
    // Only the lower 20 bits of the flags are stored; the added bit marks the code as given, even
    // when all flags are 0.
    Set_PLO_Part_Code(request, data, (o->flags & 0xFFFFF) | PART_CODE_GIVEN);
    return 4;
}

// Returns the first entry with the id, or null. The pointer goes into the list itself, so it ends
// with the list or when its items are moved.
PloPartResult *Find_PLO_Part_Result(PloPartList *parts, int id)
{
    if (!parts || !parts->items) return nullptr;
    for (int i = 0; i < parts->count; i++)
        if (parts->items[i].id == id) return &parts->items[i];
    return nullptr;
}

// A match function for a generic search: the context points to the int wanted, and a missing
// pointer counts as no match.
int Match_PLO_Part_Kind(const void *record, const void *context)
{
    if (!record || !context) return 0;
    return static_cast<const PloPartResult *>(record)->kind == *static_cast<const int *>(context);
}

int Match_PLO_Part_Leaf_Id(const void *record, const void *context)
{
    if (!record || !context) return 0;
    return static_cast<const PloPartResult *>(record)->leaf.id == *static_cast<const int *>(context);
}

void Prepare_PLO_Module(void) {}

void Release_PLO_Module(void) {}

// Frees the items before the list that refers to them. The caller's own pointer is not changed and
// has to be cleared there.
void Free_PLO_Part_List(PloPartList *parts)
{
    if (!parts) return;
    if (parts->items) Free_Block(__FILE__, __LINE__, "plo", parts->items);
    Free_Block(__FILE__, __LINE__, "plo", parts);
}

// Strain and stresses of one node at the limit state. parts, strain and stresses may be null;
// stresses needs room for three values: normal, shear and equivalent stress.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_At_Line(const DwqbTriangulationNode *node,
                                                            XmasqueSection *section, XmasqueGroup *group,
                                                            const PloResult *result, const PloPartList *parts,
                                                            double *strain, double *stresses)
{
    if (!node || !section || !group || !result) return 0;
    XmasqueStrainPlane plane = {{result->plane[0], result->plane[1], result->plane[2], result->plane[3]}};
    // The solve left the warping part out of equilibrium, so its strain must not show up in the
    // point values.
    if (result->flags & PLO_NO_WARPING) plane.v[3] = 0.0;
    double eps = 0.0, sig = 0.0;
    // Node coordinates change from cm to m here.
    if (!Calc_Xmasque_Point_Stress(group, &plane, node->y * 0.01, node->z * 0.01, &eps, &sig)) return 0;
    // The factor takes the stress from per m² to per cm²: 240000 becomes 24.
    const double sigma = sig * 0.0001;
    double tau = 0.0;
    const PloPartResult *p = Find_PLO_Part_Result(const_cast<PloPartList *>(parts), node->line_id);
    // The leaf holds the shear stress under the given forces, and the factor raises it to the
    // limit state. A line without a part entry keeps 0.
    if (p) tau = result->f_tau_pl * p->leaf.tau;
    if (strain) *strain = eps;
    if (stresses) {
        stresses[0] = sigma;
        stresses[1] = tau;
        // For a normal stress of 20 and a shear stress of 5 this is the root of 400 + 75, about
        // 21.8.
        stresses[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    }
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriangulationNode *node, const PloResult *result,
                                                    const PloPartList *parts, double *strain, double *stresses)
{
    if (!node) return 0;
    // Uses the section as it stands now, so its laws must still be those that the calculation of
    // this result left behind.
    XmasqueSection *s = Get_DWQB_PLO_Section();
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_At_Line(node, s, Find_DWQB_PLO_Section_Line(s, node->line_id),
                                                                   result, parts, strain, stresses);
}

// Extremes over the nodes that the filter takes (all when it is none).
static int node_minmax(const DwqbTriangulation *tri, const PloResult *result, const PloPartList *parts,
                       double *minmax, int (*take)(const DwqbTriangulationNode *, int), int key)
{
    if (!minmax) return 0;
    // Eight values in pairs of minimum and maximum: strain, normal, shear and equivalent stress.
    // They stay 0 when the filter takes no node, and the function still returns 1.
    for (int i = 0; i < 8; i++) minmax[i] = 0.0;
    if (!tri || !result || (tri->n_nodes > 0 && !tri->nodes)) return 0;
    int ok = 1, first = 1;
    for (int i = 0; i < tri->n_nodes; i++) {
        const DwqbTriangulationNode *node = &tri->nodes[i];
        if (take && !take(node, key)) continue;
        double v[4] = {};
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, result, parts, &v[0], &v[1])) {
            // A node that fails is reported and skipped. The extremes of the others are completed,
            // but the return value becomes 0.
            std::puts("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result");
            ok = 0;
            continue;
        }
        for (int k = 0; k < 4; k++) {
            // The first node taken replaces the zeros; otherwise a section wholly in tension would
            // show a minimum of 0.
            if (first || v[k] < minmax[2 * k]) minmax[2 * k] = v[k];
            if (first || v[k] > minmax[2 * k + 1]) minmax[2 * k + 1] = v[k];
        }
        first = 0;
    }
    return ok;
}

static int node_of_line(const DwqbTriangulationNode *node, int line_id)
{
    return node->line_id == line_id;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation *tri, const PloResult *result,
                                                           const PloPartList *parts, double *minmax)
{
    return node_minmax(tri, result, parts, minmax, nullptr, 0);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DwqbTriangulation *tri, int index,
                                                                 const PloResult *result, const PloPartList *parts,
                                                                 double *minmax)
{
    // The index is handed to the filter as its key, so nodes are chosen by row here and by line id
    // in the function below.
    return node_minmax(tri, result, parts, minmax, Is_Triangulation_Node_At_Row, index);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation *tri, int line_id,
                                                              const PloResult *result, const PloPartList *parts,
                                                              double *minmax)
{
    return node_minmax(tri, result, parts, minmax, node_of_line, line_id);
}

// Print-font symbols.
static const char SYM_SIGMA[] = "\xCC", SYM_TAU[] = "\xD6", SYM_EPS[] = "\xBE", SYM_PERMILLE[] = "\x89",
                  SYM_ANGLE[] = "\xBA", SYM_TWIST[] = "\xCA", SYM_DELTA[] = "\xA3";

void Append_DWQB_PLO_Result(std::string *text, const char *indent, const PloForces *forces, const PloResult *result,
                            const PloPartList *parts)
{
    if (!text || !result)
        return;
    const char *in = indent ? indent : "";
    const unsigned fl = result->flags;
    if (fl & PLO_RESULT_PRESENT) {
        if (!(fl & PLO_NO_NORMAL)) {
            Append_Check_Text(text, "%sNulllinie der Grenzdehnungen (plast.):", in);
            // The angle is stored in radians and printed in degrees.
            Append_Check_Text(text, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", result->y0, result->z0,
                              SYM_ANGLE, result->axis_angle * 57.29577951308232);
        }
        if (!(fl & PLO_NO_WARPING)) {
            Append_Check_Text(text, "%sVerdrillungsableitung des Grenzzustands (plast.):", in);
            // The fourth plane component is per m²; 0.0001 makes it per cm².
            Append_Check_Text(text, "  %s = %.3f %s/cm╬/2╬r\n", SYM_TWIST, result->plane[3] * 0.0001, SYM_PERMILLE);
        }
    }
    if (parts) {
        // Built just for this text and freed at the end of the block; it provides the nodes at
        // which the extremes are taken.
        DwqbTriangulation *tri = Build_DWQB_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, nullptr);
        double mm[8];
        // node_minmax rejects a null mesh, so a triangulation that could not be built also ends in
        // this error line.
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, result, parts, mm)) {
            Append_Check_Text(text, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", in);
        } else {
            if (!(fl & PLO_NO_NORMAL)) {
                Append_Check_Text(text, "%sGrenzdehnungen des Querschnitts (plast.):", in);
                Append_Check_Text(text, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", SYM_EPS, mm[0], SYM_PERMILLE,
                                  SYM_EPS, mm[1], SYM_PERMILLE);
                Append_Check_Text(text, "%sGrenznormalspannungen des Querschnitts (plast.):", in);
                // The factor 10 converts kN/cm² to N/mm²: 24 is printed as 240.
                Append_Check_Text(text, "  %s╬\\min╬r = %.2f N/mm², %s╬\\max╬r = %.2f N/mm²\n", SYM_SIGMA, 10.0 * mm[2],
                                  SYM_SIGMA, 10.0 * mm[3]);
            }
            if (!(fl & PLO_NO_SHEAR)) {
                Append_Check_Text(text, "%sGrenzschubspannungen des Querschnitts (plast.):", in);
                Append_Check_Text(text, "  %s╬\\min╬r = %.2f N/mm², %s╬\\max╬r = %.2f N/mm²\n", SYM_TAU, 10.0 * mm[4],
                                  SYM_TAU, 10.0 * mm[5]);
            }
            Append_Check_Text(text, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", in);
            Append_Check_Text(text, "  %s╬\\V,min╬r = %.2f N/mm², %s╬\\V,max╬r = %.2f N/mm²\n", SYM_SIGMA, 10.0 * mm[6],
                              SYM_SIGMA, 10.0 * mm[7]);
        }
        Append_Check_Text(text, "%sGrenzspannungen der Linien des Querschnitts (plast.) in N/mm²:\n", in);
        for (int i = 0; i < parts->count; i++) {
            const PloPartResult *p = &parts->items[i];
            // Kind 1 is printed as a weld with its shear stress alone and skips the search over
            // the nodes.
            if (p->kind == 1) {
                Append_Check_Text(text, "%s%3d:  ", in, p->id);
                Append_Check_Text(text, "Schweissnaht:  %s = %.2f\n", SYM_TAU, 10.0 * result->f_tau_pl * p->leaf.tau);
                continue;
            }
            // A line that fails gets its own message, and the loop goes on with the next one.
            if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, p->id, result, parts, mm)) {
                Append_Check_Text(text,
                                  "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                                  in, p->id);
                continue;
            }
            // Takes the extreme with the larger magnitude and keeps its sign: -8 and 5 print as
            // -8.
            const double tau = std::fabs(mm[4]) > std::fabs(mm[5]) ? mm[4] : mm[5];
            Append_Check_Text(text, "%s%3d:  ", in, p->id);
            Append_Check_Text(text, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", SYM_SIGMA, 10.0 * mm[2], SYM_SIGMA,
                              10.0 * mm[3]);
            Append_Check_Text(text, ",  %s = %.2f", SYM_TAU, 10.0 * tau);
            Append_Check_Text(text, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", SYM_SIGMA, 10.0 * mm[6],
                              SYM_SIGMA, 10.0 * mm[7]);
        }
        Free_DWQB_Triangulation(tri);
    }
    if (fl & PLO_LIMIT_FOUND) {
        const bool no_normal = fl & PLO_NO_NORMAL;
        if (!(fl & PLO_NO_SHEAR)) {
            // Without normal stresses the shear factor is itself the maximum and is labelled so;
            // with both present, shear and normal factors are printed one after the other.
            if (no_normal) {
                Append_Check_Text(text, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", in,
                                  SYM_TAU, result->f_tau_pl);
                Append_Check_Text(text, "%sKeine Normalspannungen vorhanden.\n", in);
            } else {
                Append_Check_Text(text, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", in, SYM_TAU,
                                  result->f_tau_pl);
                Append_Check_Text(text, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", in,
                                  SYM_SIGMA, result->f_sigma_pl);
            }
        } else {
            Append_Check_Text(text, "%sKeine Schubspannungen vorhanden.\n", in);
            if (no_normal)
                Append_Check_Text(text, "%sKeine Normalspannungen vorhanden.\n", in);
            else
                Append_Check_Text(text, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", in,
                                  SYM_SIGMA, result->f_sigma_pl);
        }
    }
    if (!(fl & PLO_NO_WARPING)) {
        Append_Check_Text(text, "%sAusnutzung", in);
        if (fl & PLO_COMBINED)
            Append_Check_Text(text, " (%s)", "ohne Iteration der Schubausnutzung");
    } else {
        // Without the forces the given bimoment counts as 0, so the line shows only what the
        // strain plane produces.
        const double b = forces ? forces->b : 0.0;
        // The imbalance is the given bimoment raised to the limit load less the one from the
        // strain plane; 0.0001 turns cm² into m².
        Append_Check_Text(text, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", in, SYM_DELTA,
                          (b * result->f_sigma_pl - result->b) * 0.0001);
        Append_Check_Text(text, "%sAusnutzung (%s", in, "ohne Verwölbungsgleichgewicht");
        if (fl & PLO_COMBINED)
            Append_Check_Text(text, ", %s", "ohne Iteration der Schubausnutzung");
        Append_Check_Text(text, ")");
    }
    // Completes the line that either branch above has left open.
    Append_Check_Text(text, ":  U╬\\%s,pl╬r = %.3f\n", SYM_SIGMA, result->u_pl);
}

int Print_DWQB_PLO_Result(FILE *file, int, const char *indent, const PloForces *forces, const PloResult *result,
                          const PloPartList *parts)
{
    if (!file || !result)
        return 0;
    std::string text;
    // The whole text is put together first and written in one go; the return value is that of the
    // write.
    Append_DWQB_PLO_Result(&text, indent, forces, result, parts);
    return Write_Check_Text(file, text);
}
