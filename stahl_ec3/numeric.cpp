// Numeric helpers, bolt-group eccentricity and epsilon.
#include "stahl_ec3/numeric.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Spreads an eccentric shear load over the points of a bolt group and prints the calculation with
// its terms. Calc_Bolt_Group_Forces takes the centroid and second moments from
// Calc_Point_Group_Inertia, moves the load to that centroid and keeps the result in a
// BoltGroupForces. Calc_Group_Bolt_Force then derives from it one bolt's force or the largest one,
// and Print_Bolt_Group_Force prints both structs. The struct holds no coordinates or factors, so
// the later call needs the same arrays as the first. The lever moment is printed with just enough
// digits that a reader can recompute the shown sum.
void Calc_Point_Group_Inertia(int n, const double y[], const double z[], const double w[], double *yc, double *zc,
                              double *area, double *sy, double *sz, double *ip, int mode, double y0, double z0)
{
    double a = 0.0, cy = 0.0, cz = 0.0, s_y = 0.0, s_z = 0.0;
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            a += wi;
            cy += wi * y[i];
            cz += wi * z[i];
        }
        // Guards the division: with weights that are all zero the first moments are zero as well,
        // and the centroid stays at (0, 0).
        if (a > 0.001) {
            cy /= a;
            cz /= a;
        }
        double yr = y0, zr = z0;
        if (mode == POINT_GROUP_CENTROID) {
            yr = cy;
            zr = cz;
        } else if (mode == POINT_GROUP_ORIGIN) {
            yr = 0.0;
            zr = 0.0;
        }
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            // The names are crossed on purpose: s_z gathers the y distances and s_y the z
            // distances. Four points of weight 1 at (±30, ±50) about their centroid give s_z =
            // 4·900 = 3600 and s_y = 4·2500 = 10000, so ip = 13600.
            s_z += wi * (y[i] - yr) * (y[i] - yr);
            s_y += wi * (z[i] - zr) * (z[i] - zr);
        }
    }
    // Reached for n < 1 too, so each requested result is then set to zero instead of being left
    // unset.
    if (yc)
        *yc = cy;
    if (zc)
        *zc = cz;
    if (area)
        *area = a;
    if (sy)
        *sy = s_y;
    if (sz)
        *sz = s_z;
    if (ip)
        *ip = s_y + s_z;
}

namespace {

// The moment m (Nmm) in kNm as it is printed with the decimals: a value
// just below a tie of the decimals (13.70249999 for the exact 13.7025 of its
// terms) is the tie, rounded away from zero as a reader rounds it.
double shown_moment(double m, int decimals)
{
    // The 1e-7 is counted in units of the last shown digit and only lifts values that
    // floating-point error left just short of a tie. With 3 decimals 13.7025 scales to 13702.5 and
    // gives 13.703; working on the magnitude and restoring the sign makes -13.7025 give -13.703. A
    // tiny negative moment therefore comes out as -0.
    const double scale = pow(10.0, (double)decimals), v = m * 1e-6;
    return copysign(floor(fabs(v) * scale + 0.5 + 1e-7) / scale, v);
}

// The digits of the terms of a lever moment: M_Ed in kNm, the forces in kN,
// the levers' coordinates in mm.
struct LeverDigits {
    int m, f, l;
};

// The moment (kNm) that the terms printed with the digits d give.
double printed_lever_moment(const LeverDigits &d, double mx, double vy, double vz, double yl, double zl, double yr,
                            double zr, bool with_m, bool with_z, bool with_y)
{
    // the number as its text reads ("%.4lf" of -0.05805 is -0.0580, where
    // rounding half away from zero would give -0.0581)
    auto at = [](double v, int digits) {
        char text[64];
        snprintf(text, sizeof text, "%.*lf", digits, v);
        return atof(text);
    };
    // Every number goes through its printed text before it is used, and each coordinate is rounded
    // on its own before the subtraction, because that is how a reader recalculates the line. kN
    // times mm needs the factor 0.001 to become kNm.
    double m = with_m ? at(mx * 1e-6, d.m) : 0.0;
    if (with_z)
        m += at(vz * 0.001, d.f) * (at(yl, d.l) - at(yr, d.l)) * 0.001;
    if (with_y)
        m -= at(vy * 0.001, d.f) * (at(zl, d.l) - at(zr, d.l)) * 0.001;
    return m;
}

// The fewest digits (two at least, the levers' last; the forces at least
// with the decimals they have, up to whole newtons, as their own line prints
// them) whose printed terms give the moment m (Nmm) as it is printed with
// the given decimals.
LeverDigits lever_digits(double m, int decimals, double mx, double vy, double vz, double yl, double zl, double yr,
                         double zr, bool with_m, bool with_z, bool with_y)
{
    char shown[64], got[64];
    snprintf(shown, sizeof shown, "%.*lf", decimals, shown_moment(m, decimals));
    // A force whose term is not printed counts with two decimals, so it cannot lengthen the other
    // one; both forces share the larger number.
    const int forces = std::max(with_z ? Get_OLI_Value_Decimals(vz * 0.001, 2, 3) : 2,
                                with_y ? Get_OLI_Value_Decimals(vy * 0.001, 2, 3) : 2);
    // Tries the combinations by the total of added decimals, so the first hit is the shortest.
    // Within one total the moment gets them first, then the forces, then the levers: for extra = 1
    // the order is one more decimal for M_Ed, then for the forces, then for the coordinates.
    for (int extra = 0; extra <= 8; ++extra)
        for (int l = 0; l <= extra && l <= 4; ++l)
            for (int f = 0; f <= extra - l && f <= 4; ++f) {
                const LeverDigits d = {2 + extra - l - f, forces + f, 2 + l};
                if (d.m > 6)
                    continue;
                // the terms' moment as a reader rounds it, a tie away from
                // zero (13.7025 reads 13.703)
                const double v = printed_lever_moment(d, mx, vy, vz, yl, zl, yr, zr, with_m, with_z, with_y);
                snprintf(got, sizeof got, "%.*lf", decimals, shown_moment(v * 1e6, decimals));
                // The texts are compared, as the reader sees them; the second test accepts
                // "-0.000" against "0.000", which differ only in the sign of a zero.
                if (strcmp(got, shown) == 0 || (atof(got) == 0.0 && atof(shown) == 0.0))
                    return d;
            }
    // No combination reproduced the shown sum, so the terms are printed with fixed, generous
    // digits and may differ from it in the last place.
    return {decimals, std::max(forces, 4), 4};
}

} // namespace

void Print_Lever_Moment(FILE *file, double mx, double vy, double vz, double yl, double zl, double yr, double zr,
                        const char *y_ref, const char *z_ref, int decimals)
{
    if (!file)
        return;
    const char *dot = OLI_Mult_Dot;
    // A term is printed only if both its force and its lever count (limits 0.001 N, mm and Nmm).
    // The same three flags go to lever_digits, so the digits are chosen for exactly the terms that
    // appear.
    const bool with_m = fabs(mx) > 0.001, with_z = fabs(vz) > 0.001 && fabs(yl - yr) > 0.001,
               with_y = fabs(vy) > 0.001 && fabs(zl - zr) > 0.001;
    // Uses all terms, even those too small to print. With mx = 0, Vz = 50000 N at a y lever of 80
    // mm and Vy = 10000 N at a z lever of 20 mm, m = 4000000 - 200000 Nmm, shown as 3.800 kNm.
    const double m = mx + vz * (yl - yr) - vy * (zl - zr);
    const LeverDigits d = lever_digits(m, decimals, mx, vy, vz, yl, zl, yr, zr, with_m, with_z, with_y);
    // A force after the first term stands in parentheses when it is negative.
    auto force = [&d](double v, bool first) {
        return Format_Static_Text(first || v >= 0.0 ? "%.*lf kN" : "(%.*lf kN)", d.f, v * 0.001);
    };
    Print_OLI_Text(file, "M╬\\x╬r' = ");
    if (with_m || with_z || with_y) {
        const char *sep = "";
        if (with_m) {
            Print_OLI_Text(file, "M╬\\Ed╬r");
            sep = " + ";
        }
        if (with_z) {
            Print_OLI_Text(file, "%sV╬\\z╬r'%s(y╬\\F╬r - %s)", sep, dot, y_ref);
            sep = " + ";
        }
        // The minus belongs to the formula and not to the sign of Vy, so this term brings its own
        // operator instead of using sep.
        if (with_y)
            Print_OLI_Text(file, "%sV╬\\y╬r'%s(z╬\\F╬r - %s)", with_m || with_z ? " - " : "-", dot, z_ref);
        Print_OLI_Text(file, " = ");
        sep = "";
        if (with_m) {
            Print_OLI_Text(file, "%.*lf kNm", d.m, mx * 1e-6);
            sep = " + ";
        }
        if (with_z) {
            Print_OLI_Text(file, "%s%s%s(%.*lf - %.*lf) mm", sep, force(vz, !with_m), dot, d.l, yl, d.l, yr);
            sep = " + ";
        }
        // Vy always follows a minus sign, even as the only term, so it is passed as not first and
        // a negative force reads "-(-10.00 kN)".
        if (with_y)
            Print_OLI_Text(file, "%s%s%s(%.*lf - %.*lf) mm", with_m || with_z ? " - " : "-", force(vy, false), dot,
                           d.l, zl, d.l, zr);
        Print_OLI_Text(file, " = ");
    }
    Print_OLI_Text(file, "%.*lf kNm", decimals, shown_moment(m, decimals));
    if (with_z || with_y)
        Print_OLI_Text(file, "  (F: Lastangriffspunkt)");
}

static void print_group_head(FILE *file, bool factors, double yc, double zc, double a, double ip, double vy,
                             double vz, double mx, double yl, double zl)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    Print_OLI_Text(file, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", p, yc, zc);
    // The weights have no unit, so I_p' is a sum in mm²; the factor 0.01 turns 13600 mm² into
    // 136.00 cm².
    Print_OLI_Text(file,
                   "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
                   "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                   p, dot, a, ip * 0.01);
    // The moment on a line of its own: with its lever it is too long to
    // follow the forces.
    // the forces as they are (to whole newtons), as the load table gives them
    Print_OLI_Text(file, "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.*lf kN,  V╬\\z╬r' = %.*lf kN,\n%s", p,
                   Get_OLI_Value_Decimals(vy * 0.001, 1, 3), vy * 0.001, Get_OLI_Value_Decimals(vz * 0.001, 1, 3),
                   vz * 0.001, p);
    // Continues the line begun by the prefix at the end of the previous text; Print_Lever_Moment
    // writes no line end, hence the newline after it.
    Print_Lever_Moment(file, mx, vy, vz, yl, zl, yc, zc, "y╬\\s╬r'", "z╬\\s╬r'", 3);
    Print_OLI_Text(file, "\n");
    if (factors)
        Print_OLI_Text(file,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                       "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                       "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                       p, dot, dot, dot, dot);
    else
        Print_OLI_Text(file,
                       "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                       "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                       "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                       p, dot, dot);
}

static void print_bolt_line(FILE *file, int k, double dy, double dz, double vy, double vz, double m, double ty,
                            double tz, double t)
{
    Print_OLI_Text(file, "%s%s %d: ╬t", OLI_Line_Prefix, "Punkt", k);
    Print_OLI_Text(file, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k, dy, k, dz);
    // Without a moment and with a single force direction the resultant is the magnitude of the one
    // component, so one value is enough.
    if (fabs(m) < 0.001 && fabs(vy) < 0.001)
        Print_OLI_Text(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, t * 0.001);
    else if (fabs(m) < 0.001 && fabs(vz) < 0.001)
        Print_OLI_Text(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, t * 0.001);
    else
        Print_OLI_Text(file, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k, ty * 0.001, k,
                       tz * 0.001, k, t * 0.001);
}

void Print_Unresisted_Moment_Note(FILE *file, double m)
{
    if (!file)
        return;
    char note[300];
    snprintf(note, sizeof note,
             "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
             "(n╬\\x╬r%sn╬\\z╬r < 2)",
             m * 1e-6, OLI_Mult_Dot);
    Print_OLI_Violet_Note(file, note);
}

BoltGroupForces Calc_Bolt_Group_Forces(int n, const double y[], const double z[], const double f[], double vy,
                                       double vz, double mx, double yl, double zl, int mode)
{
    BoltGroupForces g;
    // The defaults have resolved false, which the bolt and print functions test before they use
    // anything else.
    if ((fabs(vy) < 0.001 && fabs(vz) < 0.001 && fabs(mx) < 0.001) || n < 1 || !y || !z)
        return g;
    g.resolved = true;
    g.factors = f != nullptr;
    g.n = n;
    g.mode = mode;
    g.vy = vy;
    g.vz = vz;
    g.mx = mx;
    g.yl = yl;
    g.zl = zl;
    double sy, sz;
    Calc_Point_Group_Inertia(n, y, z, f, &g.yc, &g.zc, &g.a, &sy, &sz, &g.ip, POINT_GROUP_CENTROID, 0.0, 0.0);
    // With BOLT_GROUP_Y_ONLY the moment is carried by z forces on the y levers alone, so the
    // divisor is the sum of y²; BOLT_GROUP_Z_ONLY is the mirror case. It must match the components
    // that group_bolt fills in.
    g.ipg = mode == BOLT_GROUP_Y_ONLY ? sz : mode == BOLT_GROUP_Z_ONLY ? sy : g.ip;
    // The same moment as in Print_Lever_Moment, with the sign of the Vy term moved into its lever.
    g.m = mx + (yl - g.yc) * vz + (g.zc - zl) * vy;
    // A single bolt has no lever arms: the moment goes to rest for the note, and group_bolt leaves
    // it out of the bolt force.
    g.not_taken = !(g.ipg > 0.001) && fabs(g.m) > 0.001;
    g.rest = g.not_taken ? g.m : 0.0;
    return g;
}

// The force components of bolt i; returns its resultant.
static double group_bolt(const BoltGroupForces &g, const double y[], const double z[], const double f[], int i,
                         double *cy_out, double *cz_out)
{
    const double fi = f ? f[i] : 1.0;
    double cy = 0.0, cz = 0.0;
    if (g.a > 0.001) {
        cy = fi * g.vy / g.a;
        cz = fi * g.vz / g.a;
    }
    // Adds the moment's share, perpendicular to the lever, to the direct share. For bolts at (±30,
    // ±50) with Vz = 50000 N and m = 4000000 Nmm, the bolt at (30, 50) gets cz = 12500 + 8824 N
    // and cy = -14706 N, a resultant of about 25.9 kN.
    if (g.ipg > 0.001) {
        if (g.mode != BOLT_GROUP_Y_ONLY)
            cy -= fi * g.m * (z[i] - g.zc) / g.ipg;
        if (g.mode != BOLT_GROUP_Z_ONLY)
            cz += fi * g.m * (y[i] - g.yc) / g.ipg;
    }
    *cy_out = cy;
    *cz_out = cz;
    return sqrt(cy * cy + cz * cz);
}

GroupBoltForce Calc_Group_Bolt_Force(const BoltGroupForces &g, const double y[], const double z[], const double f[],
                                     int index)
{
    GroupBoltForce b;
    if (!g.resolved)
        return b;
    if (index >= 0 && index < g.n) {
        b.bolt = b.largest = index;
        b.dy = y[index] - g.yc;
        b.dz = z[index] - g.zc;
        b.t = group_bolt(g, y, z, f, index, &b.ty, &b.tz);
        return b;
    }
    for (int i = 0; i < g.n; ++i) {
        double cy = 0.0, cz = 0.0;
        const double ti = group_bolt(g, y, z, f, i, &cy, &cz);
        // The strict comparison keeps the first of several equally loaded bolts; bolt stays -1,
        // which marks the result as the group's maximum.
        if (ti > b.t) {
            b.t = ti;
            b.largest = i;
        }
    }
    return b;
}

void Print_Bolt_Group_Force(FILE *file, int level, const BoltGroupForces &g, const GroupBoltForce &b)
{
    if (!file || !g.resolved)
        return;
    // The head shows the polar formulas, so it is left out for the two one-direction modes, whose
    // divisor is not I_p'.
    if (g.mode == BOLT_GROUP_POLAR && level > 0)
        print_group_head(file, g.factors, g.yc, g.zc, g.a, g.ip, g.vy, g.vz, g.mx, g.yl, g.zl);
    if (b.bolt < 0) {
        if (b.t > 0.001)
            Print_OLI_Text(file, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                           OLI_Line_Prefix, b.largest + 1, b.t * 0.001, g.n);
        else
            Print_OLI_Text(file, "%sMaximale Beanspruchung nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Alert());
    } else {
        // Bolts are counted from 0 in the structs and from 1 in the print list.
        print_bolt_line(file, b.bolt + 1, b.dy, b.dz, g.vy, g.vz, g.m, b.ty, b.tz, b.t);
    }
    if (g.not_taken)
        Print_Unresisted_Moment_Note(file, g.rest);
}
