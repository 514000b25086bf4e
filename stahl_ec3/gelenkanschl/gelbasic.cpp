// Plate and bolt-group basics of the hinged-connection checks.
#include "stahl_ec3/gelenkanschl/gelbasic.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "itools/ubro/ubrosort.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Works out what plates and bolt groups of hinged connections resist and writes the results as
// formula lines with numbers. A calculation fills a record and marks it resolved, and the matching
// print reads that record and skips it when the mark is missing. The bolt-group functions share
// Bolt_Group_Y and Bolt_Group_Z, which the caller fills beforehand and keeps unchanged until the
// last bolt force has been worked out. The later functions choose the decimals of printed values,
// so that a reader who repeats the division or sum from the printed numbers gets the printed
// result.
int Gelenkanschl_Heading_Level = 1;
double Bolt_Group_Y[BOLT_GROUP_SIZE];
double Bolt_Group_Z[BOLT_GROUP_SIZE];

// Puts the shared globals back to their start values, so that coordinates left by one connection
// do not enter the bolt forces of the next.
void Reset_Gelenkanschl_Basic_State(void)
{
    std::memset(Bolt_Group_Y, 0, sizeof Bolt_Group_Y);
    std::memset(Bolt_Group_Z, 0, sizeof Bolt_Group_Z);
    Gelenkanschl_Heading_Level = 1;
}

// Guards the calculations against NaN and infinity. A comparison with NaN is false, so a test such
// as gamma_M0 < 0.001 alone would let it through into the result.
static bool all_finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The root term of the von Mises formula as far as its parts are present:
// "(b'/W_el)² + 3·(1/A' + h'/W_t)²".
static void print_root_terms(FILE *file, bool bend, bool shear, bool tors)
{
    const char *dot = OLI_Mult_Dot;
    if (bend)
        Print_OLI_Text(file, "(b'/W╬\\el╬r)²");
    if (bend && (shear || tors))
        Print_OLI_Text(file, " + ");
    // The stresses of shear and torsion act in the same direction, so they are added inside the
    // bracket before squaring, while the bending stress is squared on its own.
    if (shear || tors) {
        Print_OLI_Text(file, "3%s(", dot);
        if (shear)
            Print_OLI_Text(file, "1/A'");
        if (shear && tors)
            Print_OLI_Text(file, " + ");
        if (tors)
            Print_OLI_Text(file, "h'/W╬\\t╬r");
        Print_OLI_Text(file, ")²");
    }
}

// Finds the force at which the von Mises stress reaches fy/gamma_M0. g is the squared equivalent
// stress for a force of 1 N, so the resistance follows in one step without iteration. Example:
// w_el 60000 mm³, b_arm 50 mm and a_v 2000 mm² without torsion give v = 8.33e-4, s = 5e-4 and g =
// 1.444e-6; with fy 235 and gamma_M0 1.0, v_rd is about 195500 N.
EccentricShearCheck Calc_Eccentric_Shear_Resistance(double w_el, double b_arm, double a_v, double w_t, double h_arm,
                                                    double fy, double gamma_M0)
{
    EccentricShearCheck r;
    if (!all_finite({w_el, b_arm, a_v, w_t, h_arm, fy, gamma_M0}) || !(fy > 0.0))
        return r;
    if (gamma_M0 < 0.001)
        return r;
    if (w_el < 0.001 && a_v < 0.001 && w_t < 0.001)
        return r;
    // A section value that is not above 0.001 means that this part does not take part: it adds no
    // stress and is not divided by. The three flags go into the record, so the print shows the
    // same terms that were calculated.
    bool bend = w_el > 0.001, shear = a_v > 0.001, tors = w_t > 0.001;
    double v = bend ? b_arm / w_el : 0.0;
    double s = (shear ? 1.0 / a_v : 0.0) + (tors ? h_arm / w_t : 0.0);
    double g = v * v + 3.0 * s * s;
    // Without any stress from the force, for example bending alone with a lever arm of 0, there is
    // no finite resistance. The record then stays unresolved and the division by the root is not
    // reached.
    if (!(g > 1e-16))
        return r;
    r.v_rd = fy / (gamma_M0 * std::sqrt(g));
    r.resolved = true;
    r.bend = bend;
    r.shear = shear;
    r.tors = tors;
    r.w_el = w_el;
    r.b_arm = b_arm;
    r.a_v = a_v;
    r.w_t = w_t;
    r.h_arm = h_arm;
    return r;
}

// level sets the depth: 0 gives the result alone, 1 adds the formula, 2 adds the section values
// and lever arms. explain is independent of it and appends the derivation. Values are stored in N
// and mm and converted to kN, cm² and cm³ only in the output.
void Print_Eccentric_Shear(FILE *file, int level, int explain, const EccentricShearCheck &r, const char *subscript)
{
    if (!file || !r.resolved)
        return;
    const bool bend = r.bend, shear = r.shear, tors = r.tors;
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const char *sub = subscript ? subscript : "";
    // The detail lines and the explanation both move the indent by 0.3, one on top of the other
    // when both are printed. The value kept here is restored at the end, so the caller's layout is
    // unchanged.
    double indent = Get_OLI_Indent();
    Print_OLI_Text(file, "%sQuerkrafttragfähigkeit V╬\\Rd%s╬r", p, sub);
    if (level > 0) {
        Print_OLI_Text(file, " = f╬\\y╬r/└╬\\M0╬r / (");
        print_root_terms(file, bend, shear, tors);
        Print_OLI_Text(file, ")╬/1/2╬r");
    }
    Print_OLI_Text(file, " = %.2lf kN\n", r.v_rd * 0.001);
    if (level > 1) {
        Set_OLI_Indent(indent + 0.3);
        Print_OLI_Text(file, "%smit  ", p);
        // Empty until a part has been printed, so the list starts without a comma whichever part
        // comes first.
        const char *sep = "";
        if (bend) {
            Print_OLI_Text(file, "W╬\\el╬r = %.2lf cm·,  b' = %.1lf mm", r.w_el * 0.001, r.b_arm);
            sep = ",  ";
        }
        if (shear) {
            Print_OLI_Text(file, "%sA' = %.2lf cm²", sep, r.a_v * 0.01);
            sep = ",  ";
        }
        if (tors)
            Print_OLI_Text(file, "%sW╬\\t╬r = %.2lf cm·,  h' = %.1lf mm", sep, r.w_t * 0.001, r.h_arm);
        Print_OLI_Text(file, "\n");
    }
    if (explain) {
        Print_OLI_Text(file, "%sErläuterung:  ╠╬\\v╬r = (", p);
        if (bend)
            Print_OLI_Text(file, "╠╬\\x╬r²");
        if (bend && (shear || tors))
            Print_OLI_Text(file, " + ");
        if (shear || tors)
            Print_OLI_Text(file, "3%sÍ²", dot);
        Print_OLI_Text(file, ")╬/1/2╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r");
        if (bend)
            Print_OLI_Text(file, ",  ╠╬\\x╬r = M╬\\y╬r/W╬\\el╬r");
        if (shear || tors) {
            Print_OLI_Text(file, ",  Í = ");
            if (shear)
                Print_OLI_Text(file, "V╬\\z╬r/A'");
            if (shear && tors)
                Print_OLI_Text(file, " + ");
            if (tors)
                Print_OLI_Text(file, "M╬\\x╬r/W╬\\t╬r");
        }
        Print_OLI_Text(file, "\n");
        // The second line of the explanation is indented further; it puts the internal forces,
        // written as multiples of V_Rd, into the stress formula to show where the root term comes
        // from.
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        Print_OLI_Text(file, "%s", p);
        const char *sep = "";
        if (bend) {
            Print_OLI_Text(file, "M╬\\y╬r = V╬\\Rd╬r%sb'", dot);
            sep = ",  ";
        }
        if (shear || tors) {
            Print_OLI_Text(file, "%sV╬\\z╬r = V╬\\Rd╬r", sep);
            sep = ",  ";
        }
        if (tors)
            Print_OLI_Text(file, "%sM╬\\x╬r = V╬\\Rd╬r%sh'", sep, dot);
        Print_OLI_Text(file, "  ê  f╬\\y╬r/└╬\\M0╬r = V╬\\Rd╬r%s(", dot);
        print_root_terms(file, bend, shear, tors);
        Print_OLI_Text(file, ")╬/1/2╬r  ê  V╬\\Rd╬r\n");
    }
    Set_OLI_Indent(indent);
}

// Elastic bending resistance divided by the lever arm of the shear force. Example: w_el 60000 mm³,
// fy 235 and gamma_M0 1.0 give m_rd = 14.1e6 Nmm, and with b_arm 50 mm v_rd = 282000 N. The lever
// arm and gamma_M0 must be above 0.001 because both are divisors; a w_el of 0 is accepted and
// gives a resistance of 0.
PlateBendingCheck Calc_Plate_Bending_Resistance(double w_el, double b_arm, double fy, double gamma_M0)
{
    PlateBendingCheck r;
    if (!all_finite({w_el, b_arm, fy, gamma_M0}) || !(b_arm > 0.001) || !(gamma_M0 > 0.001))
        return r;
    r.resolved = true;
    r.w_el = w_el;
    r.b_arm = b_arm;
    r.m_rd = w_el * fy / gamma_M0;
    r.v_rd = r.m_rd / b_arm;
    return r;
}

// Level 0 prints the shear resistance alone, level 1 adds the moment resistance and the lever arm,
// level 2 also W_el. arm_rule is an optional formula put before the arm's value; with null just
// the value follows b'.
void Print_Plate_Bending(FILE *file, int level, const PlateBendingCheck &r, const char *arm_rule)
{
    if (!file || !r.resolved)
        return;
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    if (level > 0) {
        Print_OLI_Text(file, "%sBiegetragfähigkeit M╬\\el,Rd╬r = (W╬\\el╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm", p, dot,
                       r.m_rd * 1e-6);
        if (level > 1)
            Print_OLI_Text(file, ",  W╬\\el╬r = %.2lf cm·", r.w_el * 0.001);
        Print_OLI_Text(file, "\n");
    }
    Print_OLI_Text(file, "%sQuerkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = %.2lf kN", p, r.v_rd * 0.001);
    if (level > 0)
        Print_OLI_Text(file, ",  b' = %s%s%.1lf mm", arm_rule ? arm_rule : "", arm_rule ? " = " : "", r.b_arm);
    Print_OLI_Text(file, "\n");
}

// The group values as the bolt forces use them: every coordinate is taken
// from the contact point (y0, z0), so that I_p' and each T_y,i, T_z,i can be
// worked out again from the printed numbers.
static void print_contact_group_head(FILE *file, const ContactBoltGroup &g)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    Print_OLI_Text(file,
                   "%sKontaktpunkt  y╬\\0╬r = %.2lf mm, z╬\\0╬r = %.2lf mm,  Koordinaten bzgl. Kontaktpunkt  "
                   "y╬\\i╬r' = y╬\\i╬r - y╬\\0╬r,  z╬\\i╬r' = z╬\\i╬r - z╬\\0╬r\n",
                   p, g.y0, g.z0);
    Print_OLI_Text(file,
                   "%sQuerschnittsfläche bzgl. Kontaktpunkt  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                   "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                   p, dot, g.a, g.ip * 0.01);
    Print_OLI_Text(file, "%sSchwerpunktskoordinaten bzgl. Kontaktpunkt  y╬\\s╬r' = %.2lf mm, z╬\\s╬r' = %.2lf mm\n", p,
                   g.ys - g.y0, g.zs - g.z0);
    // the forces as they are (to whole newtons): the moment's line prints them so
    Print_OLI_Text(file, "%sSchnittgrößen bzgl. Kontaktpunkt  V╬\\y╬r' = %.*lf kN, V╬\\z╬r' = %.*lf kN, ", p,
                   Get_OLI_Value_Decimals(g.vy * 0.001, 2, 3), g.vy * 0.001, Get_OLI_Value_Decimals(g.vz * 0.001, 2, 3),
                   g.vz * 0.001);
    Print_Lever_Moment(file, 0.0, g.vy, g.vz, g.yf, g.zf, g.y0, g.z0, "y╬\\0╬r", "z╬\\0╬r", 3);
    Print_OLI_Text(file, "\n");
    Print_OLI_Text(file,
                   "%sBeanspruchung  T╬\\y,i╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r = V╬\\z╬r'/A' + "
                   "M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   p, dot, dot);
}

namespace {

// The group's response to the forces (no print digits): false when the
// forces give no bolt force (not finite, both below 0.001 N, no bolt); n
// limited to BOLT_GROUP_SIZE.
bool contact_group(int n, double vy, double vz, double yf, double zf, double y0, double z0, ContactBoltGroup *g)
{
    // The refusals come before the first write to g, so a false return leaves the caller's record
    // as it was.
    if (!all_finite({vy, vz, yf, zf, y0, z0}))
        return false;
    if (fabs(vy) < 0.001 && fabs(vz) < 0.001)
        return false;
    if (n <= 0)
        return false;
    // The coordinates come from arrays of this fixed size, so a larger count is cut here, and g->n
    // holds the cut count for the later loops over the bolts.
    if (n > BOLT_GROUP_SIZE)
        n = BOLT_GROUP_SIZE;
    g->resolved = true;
    g->n = n;
    g->y0 = y0;
    g->z0 = z0;
    g->vy = vy;
    g->vz = vz;
    g->yf = yf;
    g->zf = zf;
    // The polar moment ip is taken about the contact point (y0, z0), not about the centroid; ys
    // and zs come back as well and are used by the print. The moment below must refer to the same
    // point, or the forces would not balance it.
    Calc_Point_Group_Inertia(n, Bolt_Group_Y, Bolt_Group_Z, nullptr, &g->ys, &g->zs, &g->a, nullptr, nullptr, &g->ip,
                             POINT_GROUP_GIVEN, y0, z0);
    // Moment of both forces about the contact point. Example: vz 50000 N at yf 60 mm with y0 0 and
    // vy 0 gives 3e6 Nmm.
    g->m = vz * (yf - y0) - vy * (zf - z0);
    g->uy = g->a > 0.001 ? vy / g->a : 0.0;
    g->uz = g->a > 0.001 ? vz / g->a : 0.0;
    // With ip near 0 all bolts sit in the contact point and have no lever arm, so they can take a
    // moment only if it is practically 0. Otherwise the moment is handed on in rest, with its sign
    // reversed, for the caller and the note in the print.
    g->carried = g->ip > 0.001 || fabs(g->m) <= 0.001;
    g->rest = g->carried ? 0.0 : -g->m;
    return true;
}

// The force components of bolt i; returns its resultant.
double contact_bolt(const ContactBoltGroup &g, int i, double *cy_out, double *cz_out)
{
    // Starts from the even share of the forces and adds the moment's part at right angles to the
    // bolt's lever arm, growing with the distance from the contact point. Example: a = 2, bolts at
    // z ±35 mm from that point, ip = 2450 mm², vz 50000 N and m 3e6 Nmm: cz = 25000 N, cy = ∓42857
    // N, resultant about 49600 N.
    double cy = g.uy, cz = g.uz;
    // Without a polar moment the moment part is left out, which avoids a division by 0; the moment
    // is then reported through rest.
    if (g.ip > 0.001) {
        // The opposite signs make the pair turn in the sense of m: dy·cz - dz·cy summed over the
        // bolts gives m/ip times ip, thus m again.
        cy -= g.m / g.ip * (Bolt_Group_Z[i] - g.z0);
        cz += g.m / g.ip * (Bolt_Group_Y[i] - g.y0);
    }
    *cy_out = cy;
    *cz_out = cz;
    return std::sqrt(cy * cy + cz * cz);
}

} // namespace

// Fills t with the resultants and ty with the y parts; both arrays must have room for n entries,
// up to BOLT_GROUP_SIZE. m_rest may be null.
void Calc_Contact_Bolt_Forces(int n, double vy, double vz, double yf, double zf, double y0, double z0, double *t,
                              double *ty, double *m_rest)
{
    const int count = n < 0 ? 0 : n > BOLT_GROUP_SIZE ? BOLT_GROUP_SIZE : n;
    // The outputs are cleared before the group is tried, so a load that gives no bolt force leaves
    // zeros and not the values of an earlier call.
    for (int i = 0; i < count; ++i)
        t[i] = ty[i] = 0.0;
    if (m_rest)
        *m_rest = 0.0;
    ContactBoltGroup g;
    if (!contact_group(n, vy, vz, yf, zf, y0, z0, &g))
        return;
    for (int i = 0; i < g.n; ++i) {
        double cz = 0.0;
        t[i] = contact_bolt(g, i, &ty[i], &cz);
    }
    if (m_rest)
        *m_rest = g.rest;
}

// The returned record holds no bolt coordinates. Calc_Contact_Group_Bolt reads Bolt_Group_Y and
// Bolt_Group_Z again, so the arrays must not be refilled between the two calls.
ContactBoltGroup Calc_Contact_Bolt_Group(int n, double vy, double vz, double yf, double zf, double y0, double z0)
{
    ContactBoltGroup g;
    if (!contact_group(n, vy, vz, yf, zf, y0, z0, &g))
        return ContactBoltGroup{};
    return g;
}

// A bolt index from 0 to n - 1 gives that bolt's lever arms and force components. Any other index
// asks for the largest resultant in the group, which comes back with the index of its bolt in
// largest.
GroupBoltForce Calc_Contact_Group_Bolt(const ContactBoltGroup &g, int bolt)
{
    GroupBoltForce b;
    if (!g.resolved)
        return b;
    if (bolt >= 0 && bolt < g.n) {
        b.bolt = bolt;
        b.dy = Bolt_Group_Y[bolt] - g.y0;
        b.dz = Bolt_Group_Z[bolt] - g.z0;
        b.t = contact_bolt(g, bolt, &b.ty, &b.tz);
        return b;
    }
    for (int i = 0; i < g.n; ++i) {
        double cy = 0.0, cz = 0.0;
        const double ti = contact_bolt(g, i, &cy, &cz);
        // The strict comparison keeps the first of several equally loaded bolts, so symmetric
        // groups name the one with the lowest index.
        if (ti > b.t) {
            b.t = ti;
            b.largest = i;
        }
    }
    return b;
}

void Print_Contact_Bolt_Force(FILE *file, int level, const ContactBoltGroup &g, const GroupBoltForce &b)
{
    if (!file || !g.resolved)
        return;
    const char *p = OLI_Line_Prefix;
    if (level > 0)
        print_contact_group_head(file, g);
    // A negative bolt marks the record of the group's maximum; otherwise the lever arms and force
    // parts of the one bolt are shown, numbered from 1.
    if (b.bolt < 0) {
        Print_OLI_Text(file, "%sMaximale Beanspruchung  T╬\\max╬r = %.2lf kN\n", p, b.t * 0.001);
    } else {
        const int k = b.bolt + 1;
        Print_OLI_Text(file, "%sSchraube %d: ╬ty╬\\%d╬r' = %.2lf mm ╬tz╬\\%d╬r' = %.2lf mm ╬t", p, k, k, b.dy, k, b.dz);
        // When one force and the moment are both practically 0, the bolt has a single component
        // and the resultant equals it, so one value is printed in place of three.
        if (fabs(g.vy) < 0.001 && fabs(g.m) < 0.001)
            Print_OLI_Text(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, b.t * 0.001);
        else if (fabs(g.vz) < 0.001 && fabs(g.m) < 0.001)
            Print_OLI_Text(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, b.t * 0.001);
        else
            Print_OLI_Text(file, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k,
                           b.ty * 0.001, k, b.tz * 0.001, k, b.t * 0.001);
    }
    if (!g.carried)
        Print_Unresisted_Moment_Note(file, g.rest);
}

// Builds the symbol with its markup: "V" with index "1" becomes V_Rd,1, or (V_Ed/U)_1 when the
// value is a load divided by its utilisation. A null or empty index is left out.
const char *Gelenkanschl_Force_Symbol(const char *force, bool quotient, const char *index)
{
    // Four buffers in rotation let one print call use up to four symbols at once. The fifth call
    // overwrites the first text, so a symbol needed for longer must be copied.
    static char text[4][64];
    static int next = 0;
    char *t = text[next];
    next = (next + 1) % 4;
    if (index && *index)
        std::snprintf(t, sizeof text[0], quotient ? "(%s╬\\Ed╬r/U)╬\\%s╬r" : "%s╬\\Rd,%s╬r", force, index);
    else
        std::snprintf(t, sizeof text[0], quotient ? "(%s╬\\Ed╬r/U)" : "%s╬\\Rd╬r", force);
    return t;
}

const char *Gelenkanschl_V_Symbol(bool quotient, const char *index)
{
    return Gelenkanschl_Force_Symbol("V", quotient, index);
}

const char *Gelenkanschl_V_Symbol(bool quotient, int k)
{
    char index[16];
    std::snprintf(index, sizeof index, "%d", k);
    // The local index text may go out of scope afterwards, because the symbol is written into the
    // static buffer before the return.
    return Gelenkanschl_V_Symbol(quotient, index);
}

int Gelenkanschl_V_Quotient_Flag(int side)
{
    return side == 0 ? GELENKANSCHL_RESULT_V_QUOTIENT_SIDE0 : GELENKANSCHL_RESULT_V_QUOTIENT_SIDE1;
}

// Sets the side's flag or clears it, leaving the other bits alone, so a result that is calculated
// again keeps no flag from its previous run.
void Set_Gelenkanschl_V_Quotient(GelenkanschlResult *result, int side, bool quotient)
{
    if (!result)
        return;
    if (quotient)
        result->result_flags |= Gelenkanschl_V_Quotient_Flag(side);
    else
        result->result_flags &= ~Gelenkanschl_V_Quotient_Flag(side);
}

// The end mark of a subscript also ends bold type, so bold is switched on again behind each one.
// Without this the rest of a bold line would turn plain after the first index.
std::string Gelenkanschl_Bold_Symbol(const char *symbol)
{
    std::string s = symbol ? symbol : "";
    const std::string end = "╬r", bold = "╬B";
    // The search goes on behind the inserted mark, so each end mark is handled once and the loop
    // ends.
    for (size_t at = s.find(end); at != std::string::npos; at = s.find(end, at + end.size() + bold.size()))
        s.insert(at + end.size(), bold);
    return s;
}

const char *Gelenkanschl_V_Total_Label(bool quotient)
{
    return quotient ? "Querkraft durch Ausnutzung bei dieser Last" : "Querkrafttragfähigkeit gesamt";
}

void Print_Gelenkanschl_Quotient_Governing(FILE *file, const char *part, bool check_quotient, int k, double v,
                                           double v_ed, double share, double least)
{
    Add_OLI_Space_Before(0.3);
    // A quotient gets the decimals that its ratio line needs, a true resistance one decimal. The
    // value is then rounded down, so that the print does not claim more than was calculated.
    const int d = check_quotient ? Gelenkanschl_Quotient_Decimals(v_ed, v, share, least) : 1;
    Print_OLI_Text(file, "%s╬B%s: min %s = %s = %.*lf kN╬r\n", OLI_Line_Prefix, Gelenkanschl_V_Total_Label(true),
                   Gelenkanschl_Bold_Symbol(Gelenkanschl_V_Symbol(true, part)).c_str(),
                   Gelenkanschl_Bold_Symbol(Gelenkanschl_V_Symbol(check_quotient, k)).c_str(), d,
                   Round_Down_To_Decimals(v * 0.001, d));
}

// Tests whether a printed requirement can be repeated from printed numbers: m_kn rounded down to
// dm decimals, divided by s_kn with 2 to 6 decimals and rounded up to dc. Example: 76.97 with dm 1
// becomes 76.9; divided by 10.00 it gives 7.69, rounded up 7.7, which matches a shown 7.7. The
// first fitting number of decimals goes to ds, which may be null and is left untouched on failure.
bool Gelenkanschl_Requirement_Holds(double m_kn, int dm, double s_kn, int dc, double shown, int *ds)
{
    const double mp = Round_Down_To_Decimals(m_kn, dm);
    for (int n = 2; n <= 6; ++n) {
        const double sp = Round_To_Decimals(s_kn, n);
        // The test for a positive divisor comes first, because a small s_kn can round to 0 with
        // few decimals.
        if (sp > 0.0 && Get_OLI_Printed_Relation(Round_Up_To_Decimals(mp / sp, dc), dc, shown, dc) == '=') {
            if (ds)
                *ds = n;
            return true;
        }
    }
    return false;
}

// Finds how many decimals a quotient v_ed/U needs in print. Two demands can raise the number: the
// ratio line must give the printed utilisation, and with a share the requirement worked out from
// the quotient must agree too. A quotient that is not finite or not above 0.001 N gets one
// decimal.
int Gelenkanschl_Quotient_Decimals(double v_ed, double q, double share, double least)
{
    const double e = std::fabs(v_ed) * 0.001, r = q * 0.001;
    if (!(q > 0.001) || !std::isfinite(q) || !std::isfinite(e))
        return 1;
    if (least > 0.001 && std::isfinite(least) && q > least) {
        // no ratio line divides by it: not below the least as printed
        const int dl = Gelenkanschl_Quotient_Decimals(v_ed, least, share);
        const double shown = Round_Down_To_Decimals(least * 0.001, dl);
        int d = 1;
        // A value above the least must not look smaller once rounded down. Example: with the least
        // printed as 76.979, a quotient of 76.985 would read 76.9 with one decimal, so it gets two
        // and reads 76.98. With dl decimals both are rounded down alike and the order holds, so
        // the search can stop there.
        while (d < dl && Get_OLI_Printed_Relation(Round_Down_To_Decimals(r, d), d, shown, dl) == '<')
            ++d;
        return d;
    }
    // as the ratio line takes them: U rounded as the check rounds it, the
    // force with the decimals it has
    const double u = Round_Utilisation(std::fabs(v_ed) / q);
    const int ud = Get_OLI_Utilisation_Decimals(u);
    const OliRatioDigits d = Get_OLI_Load_Ratio_Digits(e, Gelenkanschl_Load_Decimals(e, 1), r, u, ud, 1, 6, true);
    if (!(share > 0.0) || !std::isfinite(share))
        return d.b_decimals;
    // the requirement worked out from it, rounded up as its line prints it,
    // and the ratio line beside it: both from the same printed quotient
    int dc = 1;
    const double s = share * 0.001, shown = Get_OLI_Requirement(r / s, 1, 2, &dc);
    const double pe = Round_To_Decimals(e, d.a_decimals);
    // The search starts from the decimals that satisfy the ratio line, so that first try needs no
    // new ratio test. Further digits are tested again, because the printed quotient changes with
    // them. If up to 6 decimals do not meet both demands, the ratio line alone decides.
    for (int dm = d.b_decimals; dm <= 6; ++dm) {
        const double pm = Round_Down_To_Decimals(r, dm);
        const bool ratio = dm == d.b_decimals || (pm > 0.0 && Get_OLI_Printed_Relation(pe / pm, ud, u, ud) == '=');
        if (ratio && Gelenkanschl_Requirement_Holds(r, dm, s, dc, shown, nullptr))
            return dm;
    }
    return d.b_decimals;
}

int Gelenkanschl_Quotient_Decimals(const GelenkanschlResult *r, int side, double q)
{
    if (!r || side < 0 || side > 1)
        return 1;
    return Gelenkanschl_Quotient_Decimals(r->vz_ed[side], q, r->t_req_share[side], r->v_quotient_min[side]);
}

// Tells by value whether v is the side's governing quotient: within a relative 1e-9 of the stored
// minimum it gets that quotient's decimals, otherwise one. The minimum must therefore already be
// stored in the result when this is called for a print.
int Gelenkanschl_Resistance_Decimals(const GelenkanschlResult *r, int side, double v)
{
    if (!r || side < 0 || side > 1)
        return 1;
    const double least = r->v_quotient_min[side];
    // the quiet pass worked the same number out the same way
    if (!(least > 0.001) || !std::isfinite(least) || !std::isfinite(v) || std::fabs(v - least) > 1e-9 * least)
        return 1;
    return Gelenkanschl_Quotient_Decimals(r, side, v);
}

// Gives the quotient as the number that is printed, in kN, so that a comparison made with it
// agrees with the one a reader makes.
double Gelenkanschl_Quotient_kN(double v_ed, double q, double share, double least)
{
    return Round_Down_To_Decimals(q * 0.001, Gelenkanschl_Quotient_Decimals(v_ed, q, share, least));
}

// Rounded down to one decimal: 123480 N becomes 123.4 kN.
double Gelenkanschl_Capacity_kN(double n)
{
    return Round_Down_To_Decimals(n * 0.001, 1);
}

namespace {

// " = a / b = u" or " = a / (n·b) = u" of a bolt's utilisation, a and b in
// kN with the digits that give the printed u (at u_dec decimals) in its last
// digit.
void print_bolt_ratio(FILE *file, double a, double factor, double b, double u, int u_dec = 3)
{
    const OliRatioDigits d = Get_OLI_Ratio_Digits(a, factor * b, u, u_dec, 2, 5, false);
    // A factor of 1 drops the product: 30.00 / 60.00 = 0.500, but with a factor of 2 the line
    // reads 30.00 / (2·60.00) = 0.250.
    if (factor > 1.0)
        Print_OLI_Text(file, " = %.*lf / (%.0lf%s%.*lf) = %.*lf", d.a_decimals, a, factor, OLI_Value_Dot,
                       d.b_decimals, b, u_dec, u);
    else
        Print_OLI_Text(file, " = %.*lf / %.*lf = %.*lf", d.a_decimals, a, d.b_decimals, b, u_dec, u);
}

// v as it prints with d decimals.
double printed(double v, int d)
{
    // Rounds the number itself, so two values can be compared with == once both have passed
    // through here with the same d.
    return std::round(v * std::pow(10.0, d)) / std::pow(10.0, d);
}

// The decimals (least to most) of two terms with which their printed values
// give u, printed with u_dec decimals, by rule.
int term_decimals(double x, double y, double u, int u_dec, int most, double (*rule)(double x, double y), int least = 3)
{
    // Takes the fewest decimals that work. Example: two parts of 0.7004 under the root rule give
    // 0.9905, printed 0.991; with three decimals 0.700 and 0.700 give 0.990, so four are used. The
    // upper limit is returned without a test when nothing below it fits.
    for (int d = least; d < most; ++d)
        if (printed(rule(printed(x, d), printed(y, d)), u_dec) == printed(u, u_dec))
            return d;
    return most;
}

// The decimals (3 to 6) of U_z and U_y with which their printed values give
// the printed U (u_dec decimals) by its rule.
int bearing_parts_decimals(const GelenkanschlBoltTrace &t, int u_dec)
{
    // The rule must be the one that formed t.u, the root of the squares or the larger part, or the
    // search would aim at a number that the line does not show.
    if (t.root)
        return term_decimals(t.uz, t.uy, t.u, u_dec, 6, [](double z, double y) { return std::sqrt(z * z + y * y); });
    return term_decimals(t.uz, t.uy, t.u, u_dec, 6, [](double z, double y) { return std::fmax(z, y); });
}

// "T_i / (n·F_x)" of bolt i, or "T_i / F_x" for one leg.
void print_bolt_rule(FILE *file, const char *force, const char *resistance, double factor)
{
    if (factor > 1.0)
        Print_OLI_Text(file, "%s / (%.0lf%s%s)", force, factor, OLI_Mult_Dot, resistance);
    else
        Print_OLI_Text(file, "%s / %s", force, resistance);
}

// One direction of a bolt in bearing: "U_z,i = T_z,i / F_b,z,i = ...".
void print_bearing_part(FILE *file, char axis, int i, double factor, double t, double fb, double u, int u_dec)
{
    char force[32], resistance[32];
    std::snprintf(force, sizeof force, "T╬\\%c,%d╬r", axis, i);
    std::snprintf(resistance, sizeof resistance, "F╬\\b,%c,%d╬r", axis, i);
    Print_OLI_Text(file, "U╬\\%c,%d╬r = ", axis, i);
    print_bolt_rule(file, force, resistance, factor);
    // The force components carry a sign while the utilisation does not, so the magnitude is
    // printed; both forces change from N to kN.
    print_bolt_ratio(file, std::fabs(t) * 0.001, factor, fb * 0.001, u, u_dec);
}

// The bolts' mean of an ECCS check: each bolt's U with its force and F_v,Rd,
// then the mean with k_b, whose sum is printed with the digits that give the
// printed mean.
void print_bolt_mean(FILE *file, const char *name, const GelenkanschlBoltTrace &t)
{
    const char *P = OLI_Line_Prefix;
    // The trace stores a limited number of bolts while t.n counts those of the mean, so reading
    // the arrays must stop at the smaller number.
    const int kept = std::min(t.n, (int)GELENKANSCHL_TRACE_BOLTS);
    Print_OLI_Text(file,
                   "%s%s: Mittelwert über %d Schrauben:  U╬\\i╬r = T╬\\i╬r / F╬\\v,Rd╬r,  F╬\\v,Rd╬r = %.2lf kN\n", P,
                   name, t.n, t.f_v * 0.001);
    double sum = 0.0;
    for (int j = 0; j < t.n && j < kept; ++j) {
        const int i = t.bolts[j] + 1;
        char force[32];
        std::snprintf(force, sizeof force, "T╬\\%d╬r", i);
        Print_OLI_Text(file, "%sSchraube %d:  U╬\\%d╬r = ", P, i, i);
        print_bolt_rule(file, force, "F╬\\v,Rd╬r", 1.0);
        print_bolt_ratio(file, t.forces[j] * 0.001, 1.0, t.f_v * 0.001, t.utils[j],
                         Get_OLI_Utilisation_Decimals(t.utils[j]));
        Print_OLI_Text(file, "\n");
        sum += t.utils[j];
    }
    if (t.n > kept) {
        Print_OLI_Text(file, "%s...\n", P);
        return; // the sum of the bolts not listed is not shown
    }
    const double div = t.k_b * t.n;
    const int ud = Get_OLI_Utilisation_Decimals(t.u);
    int d = 3;
    // Adds decimals to the sum until the printed division gives the printed mean. Example: a sum
    // of 0.8006 over a divisor of 1.6 is 0.500, but 0.801 / 1.6 would read 0.501, so the sum is
    // printed with four decimals.
    while (d < 6 && printed(printed(sum, d) / div, ud) != printed(t.u, ud))
        ++d;
    Print_OLI_Text(file, "%smid U╬\\i╬r = ▓U╬\\i╬r / (k╬\\b╬r%sn) = %.*lf / (%.1lf%s%d) = %.*lf\n", P, OLI_Mult_Dot,
                   d, sum, t.k_b, OLI_Value_Dot, t.n, ud, t.u);
}

} // namespace

// Shows how the governing utilisation of resistance k comes about, in one of three forms: the mean
// over the bolts, one bolt in shear, or one bolt in bearing with its z and y parts. Nothing is
// printed for a trace marked as shown, without a positive utilisation, or, outside the mean,
// without a governing bolt.
void Print_Gelenkanschl_Bolt_Trace(FILE *file, const char *symbol, int k, const GelenkanschlBoltTrace &t)
{
    if (!file || t.shown || !(t.u > 0.0))
        return;
    char name[64];
    // The quotient notation applies to the symbol "V" alone; another force keeps its Rd symbol
    // even when the trace is marked as a quotient.
    if (t.quotient && std::strcmp(symbol, "V") == 0)
        std::snprintf(name, sizeof name, "%s", Gelenkanschl_V_Symbol(true, k));
    else
        std::snprintf(name, sizeof name, "%s╬\\Rd,%d╬r", symbol, k);
    if (t.mean) {
        print_bolt_mean(file, name, t);
        return;
    }
    if (t.bolt < 0)
        return;
    const int i = t.bolt + 1;
    Print_OLI_Text(file, "%s%s: maßgebende Schraube %d:  ", OLI_Line_Prefix, name, i);
    if (t.shear) {
        char force[32];
        std::snprintf(force, sizeof force, "T╬\\%d╬r", i);
        Print_OLI_Text(file, "U╬\\%d╬r = ", i);
        print_bolt_rule(file, force, "F╬\\v,Rd╬r", t.factor);
        print_bolt_ratio(file, t.t * 0.001, t.factor, t.f_v * 0.001, t.u, Get_OLI_Utilisation_Decimals(t.u));
        Print_OLI_Text(file, "\n");
        return;
    }
    // the bolt's U with the digits of every other line that prints it
    // (1.0099 beside a tolerance of 1 %, never 1.010)
    const bool z = t.uz > 0.0, y = t.uy > 0.0;
    // With both directions the parts need enough digits to reproduce the combined U. With one
    // direction the part is itself the bolt's U and takes the same decimals.
    const int ud = Get_OLI_Utilisation_Decimals(t.u), d = z && y ? bearing_parts_decimals(t, ud) : ud;
    if (z)
        print_bearing_part(file, 'z', i, t.factor, t.tz, t.fb_z, t.uz, d);
    if (z && y)
        Print_OLI_Text(file, ",  ");
    if (y)
        print_bearing_part(file, 'y', i, t.factor, t.ty, t.fb_y, t.uy, d);
    // The combination is printed for two loaded directions; with one, the line before already ends
    // with the bolt's utilisation.
    if (z && y) {
        if (t.root)
            Print_OLI_Text(file, ",  U╬\\%d╬r = (U╬\\z,%d╬r² + U╬\\y,%d╬r²)╬/1/2╬r = %.*lf", i, i, i, ud, t.u);
        else
            Print_OLI_Text(file, ",  U╬\\%d╬r = max(U╬\\z,%d╬r, U╬\\y,%d╬r) = %.*lf", i, i, i, ud, t.u);
    }
    Print_OLI_Text(file, "\n");
}

// For terms that combine to a utilisation: the search runs from 3 to 6 decimals and compares with
// as many decimals as that utilisation is printed with.
int Get_Gelenkanschl_Term_Decimals(double x, double y, double u, double (*rule)(double x, double y))
{
    return term_decimals(x, y, u, Get_OLI_Utilisation_Decimals(u), 6, rule);
}

int Get_Gelenkanschl_Value_Term_Decimals(double x, double y, double v, int v_decimals, int least, int most,
                                         double (*rule)(double x, double y))
{
    return term_decimals(x, y, v, v_decimals, most, rule, least);
}

// Rounds the terms one by one before adding, as a reader adds the printed numbers. Example: three
// terms of 33.3333 with a total printed as 100.0 give 99.9 with one decimal but 99.99, thus 100.0,
// with two. most is returned when no smaller number fits.
int Get_Gelenkanschl_Sum_Decimals(const double *terms, int n, double total, int total_decimals, int least, int most)
{
    for (int d = least; d < most; ++d) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += printed(terms[i], d);
        if (printed(sum, total_decimals) == printed(total, total_decimals))
            return d;
    }
    return most;
}

void Print_Gelenkanschl_Quotient(FILE *file, double load, double u, int decimals)
{
    if (!file) // the digit search is for the print only
        return;
    const char *text = Format_Gelenkanschl_Quotient(load, u, decimals);
    if (*text)
        Print_OLI_Text(file, " = %s", text);
}

// Writes the division "load / u" with digits that lead to the printed quotient. The text sits in
// one static buffer, so the next call overwrites it; a utilisation that is not positive, or input
// that is not finite, gives an empty text, and Print_Gelenkanschl_Quotient then prints nothing.
const char *Format_Gelenkanschl_Quotient(double load, double u, int decimals)
{
    static char text[64];
    text[0] = 0;
    if (!(u > 0.0) || !std::isfinite(load) || !std::isfinite(u))
        return text;
    const double a = std::fabs(load) * 0.001, shown = Round_Down_To_Decimals(std::fabs(load) / u * 0.001, decimals);
    const int da0 = Gelenkanschl_Load_Decimals(a, 2); // the force at least as it is
    // Repeats the reader's calculation: both numbers rounded as printed, divided, and rounded down
    // like the shown quotient. A utilisation that rounds to 0 counts as not fitting, which also
    // avoids the division by 0.
    auto gives = [&](int da, int du) {
        const double pa = std::round(a * std::pow(10.0, da)) / std::pow(10.0, da);
        const double pu = std::round(u * std::pow(10.0, du)) / std::pow(10.0, du);
        return pu > 0.0 && Round_Down_To_Decimals(pa / pu, decimals) == shown;
    };
    int da = da0, du = 4;
    if (decimals > 1) {
        // a quotient with more digits: the force as it is while the
        // utilisation's digits can give it (60.00 / 0.77943 = 76.979)
        while (du < 9 && !gives(da, du))
            ++du;
        // Reached without a fit when nine decimals of the utilisation do not suffice. The force
        // then gets more decimals too, and the utilisation starts again from five, so that both
        // grow together.
        if (!gives(da, du))
            for (da = da0 + 1, du = 4 + 1; da < da0 + 6 && !gives(da, du); ++da, ++du) {
            }
    } else {
        // A quotient with at most one decimal is usually met by the starting digits: 60.00 /
        // 0.8000 gives 75.0 at once. Otherwise both numbers gain a decimal per step, at most six
        // times, and the last pair is printed even if it does not fit.
        for (int step = 0; step < 6 && !gives(da, du); ++step) {
            ++da;
            ++du;
        }
    }
    std::snprintf(text, sizeof text, "%.*lf / %.*lf", da, a, du, u);
    return text;
}
