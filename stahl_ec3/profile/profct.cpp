// c/t classes of plate parts and the stress distributions of a profile's parts.
#include "stahl_ec3/profile/profct.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"
#include "material/epsilon.h"
#include "material/stprof/stprofgeo.h"

namespace {

// Uniform compression as a stress distribution.
constexpr double ALPHA_UNIFORM = 1000.0;
// 21·sqrt(0.43): class-3 limit of an outstand with k_sigma 0.43.
constexpr double OUTSTAND_L3_MIN = 13.770620901034201;

struct CtLimits {
    // The upper limits of classes 1, 2 and 3 in multiples of epsilon, or of epsilon squared for a
    // tube; a ratio above L[2] is class 4.
    double L[3];
    const char *side;   // "einseitig", "beidseitig" or none
    // Copied whole into CtClassCheck::load with the size of that buffer, so it must not become the
    // smaller of the two.
    char load[80];
};

// k_sigma of an outstand whose root is the more compressed end.
double outstand_k_root(double psi, double *L3)
{
    // Both ends are compressed, the root more. The formula meets the other one at psi 0, where
    // 0.578 / 0.34 and the constant below both give 1.7.
    if (psi > 0.0 && psi < 1.0)
        return 0.578 / (psi + 0.34);
    // For a tip in tension k grows quickly: psi -1 gives 17.1 + 5.0, and with the 1.7 added on
    // return 23.8.
    double k = 17.1 * psi * psi - 5.0 * psi;
    if (k < -1.27) {
        *L3 = OUTSTAND_L3_MIN;
        return 0.43;
    }
    return k + 1.7;
}

void outstand_limits(CtLimits *lim, double alpha, double psi, int tip_in_tension)
{
    lim->side = "einseitig";
    // Uniform compression has fixed limits and ignores psi. That matters because a caller passing
    // alpha 1.0 instead of the uniform marker arrives here with psi 0.
    if (std::fabs(alpha - 1.0) < 0.01) {
        lim->L[0] = 9.0;
        lim->L[1] = 10.0;
        lim->L[2] = 14.0;
        std::snprintf(lim->load, sizeof lim->load, "Druck");
        return;
    }
    // Both ends in compression: the whole width is compressed.
    const double a = std::min(alpha, 1.0);
    double k, L3 = -1.0;
    // Despite its name the flag means that the root is the more compressed end, taken from a
    // negative alpha; the tip may be compressed as well.
    if (tip_in_tension) {
        k = outstand_k_root(psi, &L3);
        // The factor a·sqrt(a) is more generous than a alone because the free edge carries less
        // compression: half the width compressed gives 9 / 0.354 = 25.5 here, against 18 when the
        // tip is the compressed end.
        lim->L[0] = 9.0 / (a * std::sqrt(a));
        lim->L[1] = 10.0 / (a * std::sqrt(a));
    } else {
        double q = 0.07 * psi * psi - 0.21 * psi;
        if (q < -0.14) {
            k = 0.43;
            L3 = OUTSTAND_L3_MIN;
        } else {
            // The tip is the more compressed end, so k stays small: psi 0 gives 0.57 and psi -1
            // gives 0.07 + 0.21 + 0.57 = 0.85, from which the class-3 limit becomes 21·sqrt(0.85)
            // = 19.4.
            k = q + 0.57;
        }
        lim->L[0] = 9.0 / a;
        lim->L[1] = 10.0 / a;
    }
    // L3 is negative unless a branch above has set the class-3 limit directly; otherwise it
    // follows from k, for example 21·sqrt(1.7) = 27.4.
    lim->L[2] = L3 > 0.0 ? L3 : 21.0 * std::sqrt(k);
    std::snprintf(lim->load, sizeof lim->load, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)", psi, k);
}

void internal_limits(CtLimits *lim, double alpha, double psi)
{
    lim->side = "beidseitig";
    if (std::fabs(alpha - 1.0) < 0.01) {
        lim->L[0] = 33.0;
        lim->L[1] = 38.0;
        lim->L[2] = 42.0;
        std::snprintf(lim->load, sizeof lim->load, "Druck");
        return;
    }
    // The general formulas would give the same 72, 83 and 124 at alpha 0.5 and psi -1. The branch
    // absorbs small deviations and gives the load its short name.
    if (std::fabs(alpha - 0.5) < 0.01) {
        lim->L[0] = 72.0;
        lim->L[1] = 83.0;
        lim->L[2] = 124.0;
        std::snprintf(lim->load, sizeof lim->load, "Biegung");
        return;
    }
    // The limit grows with the part in tension: psi 0 gives 126 / 2 = 63, and psi -2 gives
    // 62·3·sqrt(2) = 263. The first formula needs a negative psi for its root, which its condition
    // ensures.
    lim->L[2] = psi <= -1.0 ? 62.0 * (1.0 - psi) * std::sqrt(-psi) : 126.0 / (psi + 2.0);
    // With both ends compressed alpha exceeds 1, but no more than the whole width can be
    // compressed: alpha 2 is used as 1 and gives 396 / 12 = 33, the limit of uniform compression.
    const double a = std::min(alpha, 1.0);
    if (a <= 0.5) {
        lim->L[0] = 36.0 / a;
        lim->L[1] = 41.5 / a;
    } else {
        lim->L[0] = 396.0 / (13.0 * a - 1.0);
        lim->L[1] = 456.0 / (13.0 * a - 1.0);
    }
    std::snprintf(lim->load, sizeof lim->load, "Druck+Biegung (Ê = %.2lf)", psi);
}

// Infinity and NaN are both refused, since either would slip through the comparisons that choose
// the class.
bool finite_all(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

} // namespace

// The ratio c/t is divided by epsilon and compared with three limits chosen by kind and stress
// distribution. An outstand with c/t 12, epsilon 1 and uniform compression has the limits 9, 10
// and 14: class 3, and a utilisation of 12 / 14 = 0.857 for wanted class 3. The answer 0 means no
// class, because nothing is compressed or the ratio is practically zero.
int Calc_Part_Ct_Class(int kind, int wanted_class, double *u_ct, double ct, double fy, double E, double alpha,
                       double sigma_com, double gamma_M0, CtClassCheck *check)
{
    CtClassCheck local;
    // Without a record from the caller a local one is filled, so the code below needs no null
    // tests. The reset that follows keeps values of an earlier call out of the early returns.
    CtClassCheck &k = check ? *check : local;
    k = CtClassCheck{};
    k.kind = kind;
    k.wanted_class = wanted_class;
    k.ct = ct;
    if (u_ct)
        *u_ct = 0.0;
    // A NaN ratio would fail every comparison below and end as class 1. Such input is therefore
    // answered with class 4 and, where a class is wanted, a utilisation that marks it as unjudged.
    if (!finite_all(ct, fy, alpha, sigma_com) || !std::isfinite(E) || !std::isfinite(gamma_M0)) {
        if (u_ct && wanted_class > 0)
            *u_ct = UTILISATION_UNJUDGED;
        k.judged = false;
        k.cls = 4;
        return 4;
    }
    const double eps = Calc_Epsilon(fy, E, nullptr);
    double r = eps > 0.0 ? ct / eps : 0.0;
    if (r < 0.001)
        return 0;

    int tip_in_tension = 0;
    // The sign of alpha carries which end of an outstand is the more compressed one; it is moved
    // into the flag so that the limits can work with a positive alpha. The range test relies on
    // the outstand and angle kinds being consecutive values. For other kinds a negative alpha
    // stays and ends in the return below.
    if (kind >= CT_PART_OUTSTAND && kind <= CT_PART_ANGLE_BH && alpha < 0.0) {
        alpha = -alpha;
        tip_in_tension = 1;
    }
    if (alpha < 0.01)
        return 0;
    double psi;
    // The uniform marker stands for a compressed zone without end; the limits need the real values
    // alpha 1 and psi 1 instead.
    if (alpha >= ALPHA_UNIFORM) {
        alpha = 1.0;
        psi = 1.0;
    } else {
        // The stress ratio follows from alpha = s1 / (s1 - s2): alpha 0.5 gives psi -1, alpha 2
        // gives psi 0.5. Below alpha 0.25 psi is held at -3, which bounds the class-3 limit.
        psi = std::max(1.0 - 1.0 / alpha, -3.0);
    }

    CtLimits lim{};
    // The factor that turns a limit back into a plain c/t for the print; the tube case replaces it
    // by the square.
    double eps_power = eps;
    switch (kind) {
    case CT_PART_TUBE:
        lim.L[0] = 50.0;
        lim.L[1] = 70.0;
        lim.L[2] = 90.0;
        // Tube limits go with epsilon squared, so the ratio is divided by epsilon a second time; r
        // and the limits must stay in the same unit for the comparison below.
        r /= eps;
        eps_power = eps * eps;
        break;
    case CT_PART_OUTSTAND: case CT_PART_ANGLE_H: case CT_PART_ANGLE_BH:
        // An angle condition takes over the class-1 and class-2 limits of an ordinary outstand;
        // just its class-3 limit is replaced, by 15 or 11.5.
        outstand_limits(&lim, alpha, psi, tip_in_tension);
        if (kind == CT_PART_ANGLE_H)
            lim.L[2] = 15.0;
        else if (kind == CT_PART_ANGLE_BH)
            lim.L[2] = 11.5;
        break;
    default:
        internal_limits(&lim, alpha, psi);
        break;
    }

    // Raise of the class-3 limit for a compressive stress below the design strength.
    if (sigma_com > 0.1 && gamma_M0 > 0.001) {
        // For fy 235, gamma_M0 1.0 and a stress of 150 N/mm² the quotient is 1.567 and its root
        // 1.252, which lifts a limit of 14 to 17.5. A tube takes the quotient without the root,
        // because its limits go with epsilon squared.
        double q = fy / (gamma_M0 * sigma_com);
        if (kind != CT_PART_TUBE)
            q = std::sqrt(q);
        // A stress at or above the design strength gives a factor up to 1, and the limit is then
        // left alone rather than lowered.
        if (q > 1.0) {
            k.raised = true;
            k.sigma_com = sigma_com;
            k.raise = q;
            k.limit_before = lim.L[2];
            lim.L[2] *= q;
            k.limit_raised = lim.L[2];
            k.limit_raised_ct = lim.L[2] * eps_power;
        }
    }

    // A ratio equal to a limit still belongs to the better class. The comparison comes after the
    // raise, so a part can move from class 4 to class 3 but not further.
    const int cls = r > lim.L[2] ? 4 : r > lim.L[1] ? 3 : r > lim.L[0] ? 2 : 1;
    double u = 0.0;
    // Class 4 has no limit of its own, so a wanted class above 3 is measured against the class-3
    // limit, including its raise.
    if (wanted_class > 0)
        u = Round_Utilisation(r / lim.L[std::min(wanted_class, 3) - 1]);

    k.cls = cls;
    k.r = r;
    k.alpha = alpha;
    k.u = u;
    k.side = lim.side;
    std::memcpy(k.load, lim.load, sizeof k.load);
    k.eps_power = eps_power;
    // The limit printed beside the ratio is the one that was met, or for class 4 the class-3 limit
    // that was exceeded.
    k.shown_limit = lim.L[std::min(cls, 3) - 1];
    k.shown_limit_ct = k.shown_limit * eps_power;
    // The largest admissible c/t is worked back from the utilisation: 12 / 0.857 is about 14. The
    // threshold keeps the division away from zero.
    if (u > 0.001) {
        k.max_ct_eps = ct / (eps_power * u);
        k.max_ct = ct / u;
    }
    if (u_ct)
        *u_ct = u;
    return cls;
}

namespace {

// The utilisation line of a part's class at level above 1.
void print_ct_utilisation(FILE *file, const CtClassCheck &k, bool with_note)
{
    Print_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
    Print_OLI_Text(file, "Ausnutzung ");
    Print_OLI_Text(file, "U╬\\c/t╬r");
    Print_OLI_Text(file, " = (c/t) / (max c/t)");
    Print_OLI_Text(file, " = %.3lf", k.u);
    // When the raised limit was printed, its line has already stated the largest c/t, so it is not
    // repeated.
    if (!with_note) {
        Print_OLI_Text(file, k.kind == CT_PART_TUBE ? ",  max c/t = %.2lf%s¥²" : ",  max c/t = %.2lf%s¥",
                       k.max_ct_eps, OLI_Raised_Dot);
        Print_OLI_Text(file, " = %.2lf", k.max_ct);
    }
}

// The class line above level 1: the part, its c/t against the limit of its
// class, the raised limit and the utilisation.
void print_ct_derivation(FILE *file, const CtClassCheck &k)
{
    Print_OLI_Text(file, " für");
    if (k.kind == CT_PART_ANGLE_H) {
        Print_OLI_Text(file, " c/t = %.2lf", k.ct);
        Print_OLI_Text(file, " (knickstabähnl. Verhalten)");
    } else if (k.kind == CT_PART_TUBE) {
        Print_OLI_Text(file, " c/t = %.2lf", k.ct);
        Print_OLI_Text(file, " (runder Hohlquerschnitt)");
    } else {
        if (std::fabs(k.alpha - 1.0) > 0.01)
            Print_OLI_Text(file, " ║ = %.3lf, ", k.alpha);
        Print_OLI_Text(file, " c/t = %.2lf", k.ct);
        Print_OLI_Text(file, " (%s gestützt", k.side);
        // "Druck" has five characters, so plain compression is left out and the longer
        // descriptions are added.
        if (std::strlen(k.load) > 5)
            Print_OLI_Text(file, ", %s", k.load);
        Print_OLI_Text(file, ")");
    }
    const char *exponent = k.kind == CT_PART_TUBE ? "²" : "";
    Print_OLI_Text(file, " %s %.2lf%s¥", Get_Sign_Le_Plain((float)k.r, (float)k.shown_limit), k.shown_limit,
                   OLI_Raised_Dot);
    Print_OLI_Text(file, "%s", exponent);
    Print_OLI_Text(file, " = %.2lf", k.shown_limit_ct);
    // The raise touches the class-3 limit alone, so it is explained where the utilisation is
    // measured against that limit.
    const bool with_note = k.wanted_class > 2 && k.raised;
    if (with_note)
        Print_OLI_Text(file, "\n%s  ╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
                       OLI_Line_Prefix, k.sigma_com, k.raise, OLI_Raised_Dot, k.limit_before, OLI_Raised_Dot,
                       exponent, k.limit_raised, OLI_Raised_Dot, exponent, k.limit_raised_ct);
    if (k.u > 0.001)
        print_ct_utilisation(file, k, with_note);
}

} // namespace

void Print_Part_Ct_Class(FILE *file, int level, const char *label, const CtClassCheck &k)
{
    // Class 0 means that the part was not classified, so there is no class to print.
    if (!file || level <= 0 || k.cls == 0)
        return;
    const bool named = label && *label;
    // The remaining fields were not worked out for an unjudged part, so the line stops at class 4
    // with the alert.
    if (!k.judged) {
        Print_OLI_Text(file, "%s%s%sQ-Klasse 4  (c/t nicht bestimmbar) %s", OLI_Line_Prefix, named ? label : "",
                       named ? ": " : "", Get_OLI_Alert());
        return;
    }
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (!named) {
        Print_OLI_Text(file, "Q-Klasse %d", k.cls);
    } else {
        Print_OLI_Text(file, "%s", label);
        if (level == 1)
            Print_OLI_Text(file, ": ");
        else
            Print_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
        Print_OLI_Text(file, "Q-Klasse %d", k.cls);
    }
    if (level != 1) {
        print_ct_derivation(file, k);
    } else if (k.u > 0.001) {
        Print_OLI_Text(file, ",  ");
        Print_OLI_Text(file, "Ausnutzung ");
        Print_OLI_Text(file, "U╬\\c/t╬r");
        Print_OLI_Text(file, " = %.3lf", k.u);
    }
}

namespace {

// A plate part between two ends, in centroidal co-ordinates (z downwards).
struct PartEnds {
    double ya, za, yb, zb;
};

struct StressField {
    // The stress at the centroid and its slopes along y and z, with compression negative, the
    // opposite of the sign the callers receive.
    double s_n, k_y, k_z;
    double na[4];  // two points of the neutral axis
    double at(double y, double z) const { return s_n + k_y * y + k_z * z; }
    // 1 when the neutral axis runs parallel to the part.
    int parallel(const PartEnds &e) const
    {
        // A nonzero answer is taken as no intersection; the point itself is not used. The stress
        // is then constant along the part and one end is enough.
        double x = 0.0, y = 0.0;
        return Intersect_Lines(na[0], na[1], na[2], na[3], e.ya, e.za, e.yb, e.zb, &x, &y);
    }
};

struct PartResult {
    // Here sigma is still negative in compression; Calc_Profile_Part_Stresses turns it when it
    // writes the outputs.
    double alpha, sigma;
};

// An internal part: its more compressed end and the compressed fraction.
PartResult internal_part(double s_a, double s_b)
{
    // Compression is negative, so the smaller value is the more compressed end. Stresses of -200
    // and +100 give alpha -200 / -300 = 0.667; -200 and -100 give 2, which the limits cap at 1.
    const double lo = std::min(s_a, s_b), hi = std::max(s_a, s_b);
    PartResult r{0.0, lo};
    if (lo >= 0.0)
        r.alpha = 0.0;
    else if (lo == hi)
        r.alpha = ALPHA_UNIFORM;
    else
        r.alpha = lo / (lo - hi);
    return r;
}

// An outstand with its tip and root stresses; uniform marks the alpha of
// equal compressive ends (negative for a root-first part).
PartResult outstand_part(double s_tip, double s_root, double uniform)
{
    PartResult r{0.0, 0.0};
    if (std::min(s_tip, s_root) >= 0.0)
        return r;  // no compression at either end
    // The tip is the more compressed end, and alpha comes out positive.
    if (s_tip < s_root) {
        r.alpha = s_tip / (s_tip - s_root);
        r.sigma = s_tip;
    } else if (s_root < s_tip) {
        // The root is the more compressed end, and the minus sign passes that on to
        // Calc_Part_Ct_Class: a tip at +50 and a root at -150 give 150 / -200 = -0.75.
        r.alpha = -s_root / (s_root - s_tip);
        r.sigma = s_root;
    } else {
        r.alpha = uniform;
        r.sigma = s_tip;
    }
    // A compressed strip of at most one hundredth of the width counts as no compression, in line
    // with the threshold in Calc_Part_Ct_Class.
    if (std::fabs(r.alpha) <= 0.01)
        r.alpha = 0.0;
    return r;
}

PartResult parallel_part(double s_a)
{
    return PartResult{s_a < 0.0 ? ALPHA_UNIFORM : 0.0, s_a};
}

// A flange of two outstands at height z with tips at y_left, y_right and the
// roots at -root, +root.
PartResult two_outstand_flange(const StressField &f, double y_left, double y_right, double z, double root)
{
    // The flange is tested for a constant stress over its full width; after that just the half
    // with the more compressed tip is evaluated, from its tip to its root beside the web.
    const PartEnds e{y_left, z, y_right, z};
    const double s_a = f.at(y_left, z), s_b = f.at(y_right, z);
    if (f.parallel(e))
        return parallel_part(s_a);
    if (s_a < s_b)
        return outstand_part(s_a, f.at(-root, z), ALPHA_UNIFORM);
    if (s_b < s_a)
        return outstand_part(s_b, f.at(root, z), ALPHA_UNIFORM);
    return PartResult{0.0, 0.0};
}

PartResult internal_ends(const StressField &f, const PartEnds &e)
{
    const double s_a = f.at(e.ya, e.za);
    if (f.parallel(e))
        return parallel_part(s_a);
    return internal_part(s_a, f.at(e.yb, e.zb));
}

// The two webs of a hollow section or box: the right web replaces the left
// one where it is more compressed.
PartResult two_webs(const StressField &f, const PartEnds &left, const PartEnds &right)
{
    const double l_a = f.at(left.ya, left.za), r_a = f.at(right.ya, right.za);
    // With a constant stress along the web there is no gradient to compare, so the more compressed
    // of the two webs is used.
    if (f.parallel(left))
        return parallel_part(std::min(l_a, r_a));
    PartResult r = internal_part(l_a, f.at(left.yb, left.zb));
    const double r_b = f.at(right.yb, right.zb);
    // Either end of the right web may be the decisive one, so both are compared with the most
    // compressed end of the left web; on a tie the left web stays.
    if (r_a < r.sigma || r_b < r.sigma)
        r = internal_part(r_a, r_b);
    return r;
}

PartResult outstand_ends(const StressField &f, const PartEnds &e, int a_is_tip, double uniform)
{
    const double s_a = f.at(e.ya, e.za);
    if (f.parallel(e))
        return parallel_part(s_a);
    const double s_b = f.at(e.yb, e.zb);
    // The ends are given in geometric order; the flag puts the tip first, on which the sign of
    // alpha depends.
    return a_is_tip ? outstand_part(s_a, s_b, uniform) : outstand_part(s_b, s_a, uniform);
}

void set_out(double *p, double v)
{
    if (p)
        *p = v;
}

} // namespace

void Calc_Profile_Part_Stresses(const SteelProfile *profile, double *alpha_top, double *alpha_bottom, double N,
                                double M_y, double M_z, double *alpha_web, double *sigma_top,
                                double *sigma_bottom, double *sigma_web, bool *elastic_note)
{
    // The outputs are cleared before any return, so a missing profile or negligible forces leave
    // zeros and no stale values. A null output is skipped by set_out.
    double *outs[6] = {alpha_top, alpha_bottom, alpha_web, sigma_top, sigma_bottom, sigma_web};
    for (double *o : outs)
        set_out(o, 0.0);
    if (elastic_note)
        *elastic_note = false;
    if (!profile)
        return;
    const SteelProfile &p = *profile;
    // N is positive in compression while the stresses here are negative in compression, hence the
    // sign; an area of 0 gives no axial stress.
    const double s_n = p.A != 0.0 ? -N / p.A : 0.0;
    const bool no_moments = std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1;
    // Results in the compression-negative sense; the signs turn at the end.
    PartResult top{0, 0}, bottom{0, 0}, web{0, 0};
    bool note = false;

    if (no_moments && std::fabs(N) < 0.1)
        return;
    if (no_moments) {
        // Without moments every part has the same stress and the uniform marker. Tension leaves
        // the three results at zero, that is, without compression.
        if (N > 0.001)
            top = bottom = web = PartResult{ALPHA_UNIFORM, s_n};
    } else if (p.type == PROFILE_ROUND || p.type == PROFILE_TUBE) {
        if (p.I_y == 0.0) {
            web = PartResult{s_n < 0.0 ? ALPHA_UNIFORM : 0.0, s_n};
        } else {
            // A circular section has the same stiffness about every axis, so the moments combine
            // to their resultant: 3 and 4 kNm act like 5 kNm. The extreme stresses lie at half the
            // diameter on either side of the axial stress.
            const double s_m = p.h / 2.0 * std::sqrt(M_y * M_y + M_z * M_z) / p.I_y;
            const double lo = s_n - s_m, hi = s_n + s_m;
            web.sigma = lo;
            if (lo >= 0.0)
                web.alpha = 0.0;  // no compression anywhere
            else
                web.alpha = lo == hi ? ALPHA_UNIFORM : lo / (lo - hi);
        }
    } else {
        double r_top = 0.0, r_bot = 0.0, r_2 = 0.0;
        Get_Profile_Fillets(&p, &r_top, &r_bot, &r_2);
        // The determinant of the inertia tensor, for bending about axes that need not be principal
        // ones, as in an angle.
        const double D = p.I_y * p.I_z - p.I_yz * p.I_yz;
        StressField f{s_n, 0.0, 0.0, {0, 0, 0, 0}};
        if (D != 0.0) {
            // Without a product of inertia these reduce to M_z / I_z and -M_y / I_y. As z points
            // downwards, a positive M_y compresses the lower fibres.
            f.k_y = (p.I_y * M_z + p.I_yz * M_y) / D;
            f.k_z = -(p.I_z * M_y + p.I_yz * M_z) / D;
        }
        if (D == 0.0 || (f.k_y == 0.0 && f.k_z == 0.0)) {
            // No gradient could be worked out, so each part takes the axial stress with alpha 1,
            // which gives the limits of uniform compression.
            const double a = s_n < 0.0 ? 1.0 : 0.0;
            top = bottom = web = PartResult{a, s_n};
        } else {
            if (f.k_y == 0.0) {
                // The stress does not vary along y, so the neutral axis is horizontal at the
                // height where s_n + k_z·z becomes zero. The width just has to separate the two
                // points that define the line.
                const double w = p.b_fo > 0.001 ? p.b_fo : p.t_w, z = -s_n / f.k_z;
                f.na[0] = -w / 2.0;
                f.na[1] = z;
                f.na[2] = w / 2.0;
                f.na[3] = z;
            } else {
                // The neutral axis is taken at the heights -z_s and +z_s by solving s_n + k_y·y +
                // k_z·z = 0 for y.
                f.na[0] = -s_n / f.k_y + p.z_s * f.k_z / f.k_y;
                f.na[1] = -p.z_s;
                f.na[2] = -s_n / f.k_y - p.z_s * f.k_z / f.k_y;
                f.na[3] = p.z_s;
            }
            // The mid-planes of the two flanges measured from the centroid, with z_s counted from
            // the top edge.
            const double zt = p.t_fo / 2.0 - p.z_s, zb = p.h - p.z_s - p.t_fu / 2.0;
            bool has_top = true, has_bottom = true, has_web = true;
            switch (p.type) {
            case PROFILE_ANGLE:
                // The leg of width b_fo lies at the bottom edge, so its height is counted from h
                // and not taken from zt. The tip is the first end; the root ends at the fillet
                // beside the other leg.
                top = outstand_ends(f, {-p.y_s - p.b_fo, p.h - p.z_s - p.t_fo / 2.0, -p.y_s - p.t_w - r_top,
                                        p.h - p.z_s - p.t_fo / 2.0},
                                    1, ALPHA_UNIFORM);
                web = outstand_ends(f, {-(p.t_w / 2.0 + p.y_s), -p.z_s, -(p.t_w / 2.0 + p.y_s),
                                        p.h - p.z_s - p.t_fo - r_top},
                                    1, ALPHA_UNIFORM);
                has_bottom = false;
                break;
            case PROFILE_RHS: case PROFILE_BOX:
                // The flange of a hollow section counts between the webs and without the corner
                // radii, matching an internal part held at both ends.
                top = internal_ends(f, {-p.b_fo / 2.0 + r_2 + p.t_w, zt, p.b_fo / 2.0 - r_2 - p.t_w, zt});
                bottom = internal_ends(f, {-p.b_fu / 2.0 + r_2 + p.t_w, zb, p.b_fu / 2.0 - r_2 - p.t_w, zb});
                web = two_webs(f,
                               {-p.b_fo / 2.0 + p.t_w / 2.0, p.t_fo + r_2 - p.z_s, -p.b_fu / 2.0 + p.t_w / 2.0,
                                p.h - p.z_s - p.t_fu - r_2},
                               {(p.b_fo - p.t_w) / 2.0, p.t_fo + r_2 - p.z_s, (p.b_fu - p.t_w) / 2.0,
                                p.h - p.z_s - p.t_fu - r_2});
                break;
            case PROFILE_FLAT:
                has_top = has_bottom = false;
                web = internal_ends(f, {0.0, p.t_fo + r_top - p.z_s, 0.0, p.h - p.z_s - p.t_fu - r_bot});
                break;
            case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            case PROFILE_C: case PROFILE_U: case PROFILE_T: case PROFILE_HALF_I: {
                top = two_outstand_flange(f, -p.b_fo / 2.0, p.b_fo / 2.0, zt, p.t_w / 2.0 + r_top);
                // Channels and T-sections have no bottom result of their own; for a channel the
                // top flange stands for both, as in its single flange entry in the classification.
                if (Is_Profile_I_Like(p.type))
                    bottom = two_outstand_flange(f, -p.b_fu / 2.0, p.b_fu / 2.0, zb, p.t_w / 2.0 + r_bot);
                else
                    has_bottom = false;
                const PartEnds e{0.0, p.t_fo + r_top - p.z_s, 0.0, p.h - p.z_s - p.t_fu - r_bot};
                // The stem's first end is its root at the flange, so the tip flag is 0. Equal
                // compressive ends are then marked by -1000, which Calc_Part_Ct_Class reads as
                // uniform compression after turning the sign.
                if (Is_Profile_Type_Family(11, p.type))
                    web = outstand_ends(f, e, 0, -ALPHA_UNIFORM);
                else
                    web = internal_ends(f, e);
                break;
            }
            default:  // types without parts
                has_top = has_bottom = has_web = false;
                break;
            }
            // The note can arise just on this path with a stress gradient; pure axial force and
            // circular sections leave it false.
            note = (has_top && std::fabs(top.alpha - 1.0) > 0.01) ||
                   (has_bottom && std::fabs(bottom.alpha - 1.0) > 0.01) ||
                   (has_web && std::fabs(web.alpha - 1.0) > 0.01);
        }
    }
    set_out(alpha_top, top.alpha);
    set_out(alpha_bottom, bottom.alpha);
    set_out(alpha_web, web.alpha);
    // The stresses leave with compression positive, as Calc_Part_Ct_Class expects for the raise of
    // the class-3 limit.
    set_out(sigma_top, -top.sigma);
    set_out(sigma_bottom, -bottom.sigma);
    set_out(sigma_web, -web.sigma);
    if (elastic_note)
        *elastic_note = note;
}

void Print_Profile_Part_Stress_Note(FILE *file, bool note)
{
    if (file && note)
        Print_OLI_Text(file, "%sDer Beiwert ║ wird elastisch ermittelt.\n", OLI_Line_Prefix);
}

int Calc_Part_Ct_Class_Uniform(int kind, double c, double t, double fy, double force, double gamma_M0,
                               CtClassCheck *check)
{
    if (check)
        *check = CtClassCheck{};
    // Written as negated comparisons so that a NaN dimension is refused as well, before it is used
    // as a divisor.
    if (!(c >= 0.001) || !(t >= 0.001))
        return 0;
    // The force spread over c·t is the compressive stress for the raise, so a lightly loaded plate
    // can reach class 3 with a larger c/t. No class is wanted, hence no utilisation.
    return Calc_Part_Ct_Class(kind, 0, nullptr, c / t, fy, 0.0, ALPHA_UNIFORM, force / (c * t), gamma_M0, check);
}

int Check_Stiffener_Ct_Class(double c, double t, double fy, double unused_1, double unused_2, double force,
                             double gamma_M0, StiffenerCheck *check)
{
    (void)unused_1;
    (void)unused_2;
    StiffenerCheck local;
    StiffenerCheck &k = check ? *check : local;
    k = StiffenerCheck{};
    // Dimensions near zero would divide by zero below. The check answers 0 and the flag makes the
    // print show class 0.
    if (t < 0.001 || c < 0.001) {
        k.thin = true;
        return 0;
    }
    // A stiffener of 150 by 10 mm with fy 235 has c/t 15, above the limit 14, and is class 4. A
    // force of 150000 N means 100 N/mm², which at gamma_M0 1.0 lifts the limit to 14·1.533 = 21.5
    // and makes it class 3.
    const int r = Calc_Part_Ct_Class(CT_PART_OUTSTAND, 0, nullptr, c / t, fy, 0.0, 1.0, force / (c * t), gamma_M0,
                                     &k.part);
    // Class 4 alone fails, since the limit for stiffeners is class 3.
    return r > 3;
}

void Print_Stiffener_Ct_Class(FILE *file, int level, const StiffenerCheck &k)
{
    if (!file)
        return;
    if (level > 0) {
        Print_OLI_Text(file, "%sVoraussetzung: Steifen nicht beulgefährdet:", OLI_Line_Prefix);
        if (level == 1)
            Print_OLI_Text(file, "  ");
        else
            Print_OLI_Text(file, "\n%s", OLI_Line_Prefix);
    }
    // A check that stopped early has no class; it is printed as 0 and takes the passing branch,
    // matching the answer of Check_Stiffener_Ct_Class.
    const int r = k.thin ? 0 : k.part.cls;
    if (!k.thin)
        Print_Part_Ct_Class(file, level, nullptr, k.part);
    // Print_Part_Ct_Class is silent at level 0, so the class is stated here before the comparison
    // with 3 is appended.
    if (level == 0)
        Print_OLI_Text(file, "%sQ-Klasse der Steifen %d", OLI_Line_Prefix, r);
    if (r > 3) {
        Print_OLI_Text(file, " %s╬H>╬r%s ", Get_OLI_Red(), Get_OLI_Color_Reset());
        Print_OLI_Text(file, "%d", 3);
        Print_OLI_Text(file, "  %s", Get_OLI_Not_Ok());
        Print_OLI_Text(file, "\n");
        return;
    }
    Print_OLI_Text(file, " ¾ %d", 3);
    Print_OLI_Text(file, "  %s", Get_OLI_Ok());
    Print_OLI_Text(file, "\n");
}
