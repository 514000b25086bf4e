// Shear resistances at the main beam after the bolts in shear: bearing of
// the connecting part and of the main beam, plate shear, block tearing,
// bending with shear, the secondary beam's web beside the weld, the
// governing V_Rd, and the required plate thickness from bearing.
#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "itools/ubro/ubrosort.h"
#include "material/bolt/boltres.h"
#include "material/bolt/fasttab.h"
#include "material/plate.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "stahl_ec3/gelenkanschl/gelhtctx.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *support_name(int ht_support)
{
    return ht_support == GELENKANSCHL_HT_FLANGE ? "Stützenflansch"
           : ht_support == GELENKANSCHL_HT_PLATE ? "Blech"
                                                 : "Trägersteg";
}

// e_1 of a single row or of the whole group: the smaller end distance when
// both are given, else the larger.
double end_distance(const HtCheck *c)
{
    const double a = c->sd->ht_e_z0, b = c->e_zu;
    return a > 0.01 && b > 0.01 ? std::fmin(a, b) : std::fmax(a, b);
}

// The pitch of row r in the direction of V_z: the first pitch for the first
// row, the smaller neighbour for a middle row, the one before for the last.
double row_pitch(const HtCheck *c, int r)
{
    const double *p = c->sd->ht_p_z;
    if (c->n_z < 2)
        return 0.0;
    if (r == 0)
        return p[0];
    if (r == c->n_z - 1)
        return p[r - 1];
    return std::fmin(p[r - 1], p[r]);
}

// The lines of one direction's bearing derivation at most.
constexpr double BEARING_LINES = 9.0;

// The distances of one bolt in bearing: {e_1, p_1, e_2, p_2} vertically.
struct Distances {
    double e1, p1, e2, p2;
};

// The head of one bolt's bearing in one direction of its force, with the
// distances it is computed with (in the direction of that force: e_1, p_1;
// across it: e_2, p_2); a distance the bolt does not have is left out.
void print_bearing_direction(FILE *file, const char *direction, char axis, int bolt, double e1, double p1, double e2,
                             double p2)
{
    if (!file)
        return;
    // the derivation (up to 9 lines: this head, alpha_d of the edge and the
    // inner bolt, alpha_b, k_1 twice, k_1, and F_b,Rd, which breaks in
    // two) stands on one page with its resistance
    Reserve_OLI_Lines(file, BEARING_LINES);
    Print_OLI_Text(file, "%s╬_%s╬r (T╬\\%c,%d╬r)", OLI_Line_Prefix, direction, axis, bolt);
    const struct {
        const char *name;
        double value;
    } distances[] = {{"e╬\\1╬r", e1}, {"p╬\\1╬r", p1}, {"e╬\\2╬r", e2}, {"p╬\\2╬r", p2}};
    const char *separator = ":  ";
    for (const auto &d : distances)
        if (d.value > 0.1) {
            Print_OLI_Text(file, "%s%s = %.1lf mm", separator, d.name, d.value);
            separator = ",  ";
        }
    Print_OLI_Text(file, "\n");
}

// One bolt's line of the bearing check: at level 1 its resistances, U and
// V_Ed/U; above it U_z and U_y (under the ECCS rules with the digits whose
// root gives the bolt's U as the total line prints it).
void print_bolt_bearing_line(const HtCheck *c, int i, double f_z, double f_y, double u_z, double u_y, double u)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    if (c->level == 1) {
        if (f_z > 0.0)
            Print_OLI_Text(out, "F╬\\b,z,Rd╬r = %.1lf kN,  ╬t", f_z * 0.001);
        if (f_y > 0.0)
            Print_OLI_Text(out, "F╬\\b,y,Rd╬r = %.1lf kN,  ╬t", f_y * 0.001);
        Print_OLI_Text(out, "U╬\\%d╬r = %.*lf", i + 1, Get_OLI_Utilisation_Decimals(u), u);
        if (u > 0.0) {
            // each bolt's number rounded down, as the total below it
            const bool q = Is_HT_Quotient(c);
            const double v_ed = c->result ? c->result->vz_ed[c->side] : c->V_Ed;
            const int d = q ? (c->result ? Gelenkanschl_Quotient_Decimals(c->result, c->side, c->V_Ed / u)
                                         : Gelenkanschl_Quotient_Decimals(v_ed, c->V_Ed / u))
                            : 1;
            Print_OLI_Text(out, ",  ╬t%s = %.*lf kN", Gelenkanschl_V_Symbol(q, i + 1), d,
                           Round_Down_To_Decimals(c->V_Ed / u * 0.001, d));
        }
        Print_OLI_Text(out, "\n");
    } else {
        // under the ECCS rules with the digits whose root, printed,
        // gives this bolt's U as the total line prints it
        const int ud = Get_OLI_Utilisation_Decimals(Round_HT_Utilisation(u));
        const int d = c->eccs && u >= 0.0 ? Get_Gelenkanschl_Value_Term_Decimals(
                                    u_z, u_y, Round_HT_Utilisation(u), ud, ud, 6,
                                    [](double x, double y) { return std::sqrt(x * x + y * y); })
                              : ud;
        Print_OLI_Text(out, "%svertikal:  ╬tU╬\\z,%d╬r = T╬\\z,%d╬r / F╬\\b,Rd╬r = %.*lf\n", P, i + 1, i + 1, d,
                       u_z);
        Print_OLI_Text(out, "%shorizontal:  ╬tU╬\\y,%d╬r = T╬\\y,%d╬r / F╬\\b,Rd╬r = %.*lf\n", P, i + 1, i + 1,
                       d, u_y);
    }
}

// One bolt of a bolt-by-bolt bearing check: its forces, the distances it is
// worked out with, its bearing in the two directions (worked out where the
// bolt has a force in that direction, with the digits of the derivation's
// level), its resistances and its utilisations (a direction's U -1, and the
// bolt's, where its resistance could not be determined).
struct BearingBolt {
    int number = 0; // from 0
    double ty = 0.0, tz = 0.0;
    Distances v{};
    GelenkanschlBoltBearing bearing_z, bearing_y;
    double f_z = 0.0, f_y = 0.0, u_z = 0.0, u_y = 0.0, u = 0.0;
};

// What the bolt-by-bolt bearing on one plate under V_z and V_y came to: the
// bolts that carry a force, max U (-1 when a bolt's bearing could not be
// determined), the governing bolt, and the total V_Rd,k = V_Ed / max U.
struct BoltByBoltBearing {
    int n = 0;
    std::vector<BearingBolt> bolts; // n of them (their records are large, the group's limit wide)
    double max_u = 0.0;
    GelenkanschlBoltTrace governing; // the bolt of the largest U
    // the total
    double v = 0.0;
    int k = 0;
    bool quotient = false;
    HtVerdict verdict;
};

// The bolt-by-bolt bearing on a plate under V_z and V_y into r (max U -1
// when a bolt's bearing could not be determined). With store the main
// beam's per-bolt utilisations go into the side (c->sd).
void work_out_bearing_bolts(HtCheck *c, const PlateRecord *plate, bool main_beam, bool store, BoltByBoltBearing *r)
{
    // the derivations print above level 1 only
    const int bolt_level = c->level > 1 && c->file ? c->level : 0;
    const double ht_e2 = [&] {
        if (!main_beam || c->model->ht_support != GELENKANSCHL_HT_FLANGE)
            return 0.0;
        const SteelProfile &ht = c->model->ht_profile;
        const double b_f = c->side == 0 ? ht.b_fu : ht.b_fo;
        return b_f / 2.0 - c->w;
    }();
    const double two_w = 2.0 * c->w_i;
    if (store)
        for (int i = 0; i < GELENKANSCHL_BEARING_BOLTS; ++i)
            c->sd->bolt_bearing_y[i] = c->sd->bolt_bearing_z[i] = 0.0;
    double max_u = 0.0;
    bool undetermined = false;
    r->n = 0;
    r->bolts.clear();
    r->bolts.reserve((size_t)std::clamp(c->n, 0, (int)BOLT_GROUP_SIZE));
    for (int i = 0; i < c->n && r->n < BOLT_GROUP_SIZE; ++i) {
        const int row = i / c->per_row, j = i % c->per_row;
        r->bolts.emplace_back();
        BearingBolt &b = r->bolts.back();
        b.number = i;
        double t = Calc_HT_Bolt_Force(c, i, c->V_y, c->V_z, &b.ty, &b.tz);
        if (t < 0.001) {
            r->bolts.pop_back();
            continue;
        }
        ++r->n;
        Distances &v = b.v;
        if (main_beam) {
            v.e1 = 0.0;
            v.p1 = row_pitch(c, row);
            v.e2 = j == 0 ? ht_e2 : 0.0;
            if (c->per_row == 1)
                v.p2 = two_w;
            else
                v.p2 = j == 0 ? c->sd->ht_p_x : std::fmin(two_w, c->sd->ht_p_x);
        } else {
            if (c->n_z == 1) {
                v.e1 = end_distance(c);
                v.p1 = 0.0;
            } else {
                v.e1 = row == 0 ? c->sd->ht_e_z0 : row == c->n_z - 1 ? c->e_zu : 0.0;
                v.p1 = row_pitch(c, row);
            }
            v.e2 = j == 0 ? c->sd->ht_e_x0 : 0.0;
            v.p2 = c->part == HT_PART_TSTUB && c->four ? c->sd->ht_p_x : 0.0;
        }
        bool bad = false;
        if (fabs(b.tz) > 0.001) {
            Calc_HT_Bolt_Bearing(c, plate, v.e1, v.p1, v.e2, v.p2, bolt_level, 0.0, &b.bearing_z);
            b.f_z = b.bearing_z.fb;
            if (b.bearing_z.result != CHECK_PASSED || b.f_z < 0.001)
                bad = true;
            else
                b.u_z = Round_HT_Utilisation(fabs(b.tz) / b.f_z);
        }
        if (fabs(b.ty) > 0.001) {
            // across the rows: the distances of the bolt swap their roles
            Calc_HT_Bolt_Bearing(c, plate, v.e2, v.p2, v.e1, v.p1, bolt_level, 0.0, &b.bearing_y);
            b.f_y = b.bearing_y.fb;
            if (b.bearing_y.result != CHECK_PASSED || b.f_y < 0.001)
                bad = true;
            else
                b.u_y = Round_HT_Utilisation(fabs(b.ty) / b.f_y);
        }
        b.u = c->eccs ? std::sqrt(b.u_z * b.u_z + b.u_y * b.u_y) : std::fmax(b.u_z, b.u_y);
        if (bad) {
            c->failed = 1;
            undetermined = true;
            b.u = -1.0;
            if (fabs(b.tz) > 0.001 && b.f_z < 0.001)
                b.u_z = -1.0;
            if (fabs(b.ty) > 0.001 && b.f_y < 0.001)
                b.u_y = -1.0;
        }
        if (store && i < GELENKANSCHL_BEARING_BOLTS) {
            c->sd->bolt_bearing_z[i] = b.u_z;
            c->sd->bolt_bearing_y[i] = b.u_y;
        }
        if (b.u > max_u) {
            max_u = b.u;
            GelenkanschlBoltTrace &p = r->governing;
            p = GelenkanschlBoltTrace{};
            p.bolt = i;
            p.root = c->eccs != 0;
            p.shown = c->inter != 0;
            p.ty = b.ty;
            p.tz = b.tz;
            p.fb_y = b.f_y;
            p.fb_z = b.f_z;
            p.u = Round_HT_Utilisation(b.u);
            p.uy = b.u_y;
            p.uz = b.u_z;
            p.quotient = Is_HT_Quotient(c);
        }
    }
    r->max_u = undetermined ? -1.0 : Round_HT_Utilisation(max_u);
}

// The bolts' lines of a bolt-by-bolt bearing check: each bolt with the
// derivations of its resistances above level 1, its line with the
// intermediate results, and the total U.
void print_bearing_bolts(const HtCheck *c, const BoltByBoltBearing &r)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    const int bolt_level = c->level > 1 ? c->level : 0;
    FILE *bolt_file = c->level > 1 ? c->file : nullptr;
    for (int n = 0; n < r.n; ++n) {
        const BearingBolt &b = r.bolts[n];
        const int i = b.number;
        const Distances &v = b.v;
        if (out && (c->inter || c->level > 1)) {
            // the bolt's line goes with its first derivation
            if (c->level > 1)
                Reserve_OLI_Lines(out, BEARING_LINES + 1.0);
            Print_OLI_Text(out, "%sSchraube %d: ╬t", P, i + 1);
            if (c->level > 1)
                Print_OLI_Text(out, "\n");
        }
        if (fabs(b.tz) > 0.001) {
            print_bearing_direction(bolt_file, "vertikal", 'z', i + 1, v.e1, v.p1, v.e2, v.p2);
            Print_HT_Bolt_Bearing(bolt_file, bolt_level, b.bearing_z);
        }
        if (fabs(b.ty) > 0.001) {
            print_bearing_direction(bolt_file, "horizontal", 'y', i + 1, v.e2, v.p2, v.e1, v.p1);
            Print_HT_Bolt_Bearing(bolt_file, bolt_level, b.bearing_y);
        }
        if (out && c->inter)
            print_bolt_bearing_line(c, i, b.f_z, b.f_y, b.u_z, b.u_y, b.u);
    }
    if (r.max_u < 0.0)
        return;
    if (out && c->level > 1 && c->inter) {
        const int ud = Get_OLI_Utilisation_Decimals(r.max_u);
        if (c->eccs)
            Print_OLI_Text(out, "%sGesamt: ╬tmax U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.*lf\n", P, ud,
                           r.max_u);
        else
            Print_OLI_Text(out, "%sGesamt: ╬tmax U╬\\i╬r = %.*lf\n", P, ud, r.max_u);
    }
}

void print_bearing_explanation(const HtCheck *c)
{
    if (!(c->out && c->level == 1 && c->inter))
        return;
    Print_OLI_Text(c->out, "%sU╬\\z,i╬r = T╬\\z,i╬r / F╬\\b,z,Rd╬r,  U╬\\y,i╬r = T╬\\y,i╬r / F╬\\b,y,Rd╬r,  ",
                   OLI_Line_Prefix);
    if (c->eccs)
        Print_OLI_Text(c->out, "U╬\\i╬r = (U╬\\z,i╬r² + U╬\\y,i╬r²)╬/1/2╬r");
    else
        Print_OLI_Text(c->out, "U╬\\i╬r = max(U╬\\z,i╬r, U╬\\y,i╬r)");
    const bool q = Is_HT_Quotient(c);
    const char *each = Gelenkanschl_V_Symbol(q, "i");
    Print_OLI_Text(c->out, ",  %s = V╬\\%d,Ed╬r / U╬\\i╬r,  V╬\\%d,Ed╬r = %.*lf kN,  %s = min %s", each, c->digit,
                   c->digit, Gelenkanschl_Load_Decimals(c->V_Ed * 0.001, 1), c->V_Ed * 0.001,
                   Gelenkanschl_V_Symbol(q, ""), each);
    Print_OLI_Text(c->out, "\n");
}

// The total of a bolt-by-bolt check, V_Ed / max U (0 for max U 0), into r.
void total_bearing_bolts(HtCheck *c, BoltByBoltBearing *r)
{
    const double max_u = r->max_u;
    r->v = 0.0;
    if (max_u > 0.0) {
        r->v = c->V_Ed / max_u;
        Update_HT_Utilisation(&c->result->u_shear[c->side], max_u);
    } else if (max_u < 0.0) {
        Update_HT_Utilisation(&c->result->u_shear[c->side], -1.0);
    }
    r->k = Add_HT_Shear_Resistance(c, r->v, c->V_Ed > 0.01, &r->verdict);
    r->quotient = Is_HT_Quotient(c);
    if (r->k >= 1 && r->k <= HT_MAX_RESISTANCES) {
        if (c->tr)
            c->tr->traces[r->k] = r->governing;
        c->V_quotient[r->k - 1] = r->quotient;
    }
}

// The total line of a bolt-by-bolt check.
void print_bearing_total(const HtCheck *c, const BoltByBoltBearing &r)
{
    Print_HT_Verdict(c, r.verdict);
    const bool q = r.quotient;
    const double v = r.v, max_u = r.max_u;
    Print_OLI_Text(c->out, "%s%s:  %s", OLI_Line_Prefix, Gelenkanschl_V_Total_Label(q), Gelenkanschl_V_Symbol(q, r.k));
    if (!(c->V_Ed > 0.01) && !(v > 0.0)) {
        Print_OLI_Text(c->out, "%s", HT_NO_SHEAR_RESISTANCE_TEXT);
        return;
    }
    // The rule with its two numbers at every level.
    Print_OLI_Text(c->out, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c->digit);
    const int d = q ? (c->result ? Gelenkanschl_Quotient_Decimals(c->result, c->side, v)
                                 : Gelenkanschl_Quotient_Decimals(c->V_Ed, v))
                    : 1;
    const double shown = Round_Down_To_Decimals(v * 0.001, d);
    // the force with the decimals it has, max U_i with those that give the total
    const double a = std::fabs(c->V_Ed) * 0.001;
    const std::string terms = Format_OLI_Quotient_Terms(a, Gelenkanschl_Load_Decimals(a, 2), max_u, shown, d);
    if (!terms.empty())
        Print_OLI_Text(c->out, " = %s", terms.c_str());
    Print_OLI_Text(c->out, " = %.*lf kN\n", d, shown);
}

// What the bearing of all bolts with the distances of one came to: that
// bolt's bearing (with the digits of the lines at the check's level, F_b,Rd
// as the total uses it), V_Rd,k = n·F_b,Rd and, at an end plate under a
// transverse V_y, the horizontal resistance n·F_b,y,Rd and the combined U_b.
struct AllBoltsBearing {
    Distances v{};
    GelenkanschlBoltBearing bearing;
    double fb = 0.0;
    int bolts = 0;                   // n
    double v_rd = 0.0;
    int k = 0;
    HtVerdict verdict;
    bool transverse = false;
    double v_y = 0.0, u = -1.0;      // n·F_b,y,Rd and U_b
};

// The bolts of an end plate in bearing under V_z and a transverse V_y: the
// horizontal resistance n·F_b,y,Rd with the distances exchanged, and
// U_b = (U_z² + U_y²)^1/2 under the ECCS rules, else max(U_z, U_y), which
// raises u_shear.
void bearing_with_transverse(HtCheck *c, const PlateRecord *plate, AllBoltsBearing *r)
{
    const Distances &d = r->v;
    // its derivation is not printed
    GelenkanschlBoltBearing across;
    Calc_HT_Bolt_Bearing(c, plate, d.e2, d.p2, d.e1, d.p1, 0, 0.0, &across);
    const double fb = across.fb;
    if (across.result != CHECK_PASSED)
        c->failed = 1;
    r->transverse = true;
    r->v_y = c->n_z * c->n_x * fb;
    const double vz = fabs(c->result->vz_ed[c->side]), vy = fabs(c->result->vy_ed[c->side]);
    r->u = -1.0;
    if (r->v_rd > 0.001 && r->v_y > 0.001) {
        const double u_z = vz / r->v_rd, u_y = vy / r->v_y;
        r->u = Round_HT_Utilisation(c->eccs ? std::hypot(u_z, u_y) : std::fmax(u_z, u_y));
    } else {
        c->failed = 1;
    }
    Update_HT_Utilisation(&c->result->u_shear[c->side], r->u);
}

void print_bearing_with_transverse(const HtCheck *c, const AllBoltsBearing &r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double u = r.u;
    const int k = r.k;
    Print_OLI_Text(c->out, "%smit V╬\\y,Ed╬r:  n%sF╬\\b,y,Rd╬r = %.1lf kN,  U╬\\b╬r = ", P, D, r.v_y * 0.001);
    if (c->eccs)
        Print_OLI_Text(c->out, "((V╬\\z,Ed╬r/V╬\\Rd,%d╬r)² + (V╬\\y,Ed╬r/(n%sF╬\\b,y,Rd╬r))²)╬/1/2╬r", k, D);
    else
        Print_OLI_Text(c->out, "max(V╬\\z,Ed╬r/V╬\\Rd,%d╬r, V╬\\y,Ed╬r/(n%sF╬\\b,y,Rd╬r))", k, D);
    Print_OLI_Text(c->out, " = %s\n", Get_OLI_Utilisation_Verdict(u, u < -0.1).c_str());
}

// n·F_b,Rd of one bolt with the given distances for all bolts into r.
void work_out_all_bolts_bearing(HtCheck *c, const PlateRecord *plate, const Distances &d, AllBoltsBearing *r)
{
    r->v = d;
    r->bolts = c->n_z * c->n_x;
    // its lines print F_b,Rd as the total n·F_b,Rd uses it
    Calc_HT_Bolt_Bearing(c, plate, d.e1, d.p1, d.e2, d.p2, c->out ? c->level : 0, r->bolts, &r->bearing);
    r->fb = r->bearing.fb;
    if (r->bearing.result != CHECK_PASSED)
        c->failed = 1;
    r->v_rd = r->bolts * r->fb;
    r->k = Add_HT_Shear_Resistance(c, r->v_rd, true, &r->verdict);
    if (c->part == HT_PART_END_PLATE && Has_HT_Transverse_Force(c))
        bearing_with_transverse(c, plate, r);
}

void print_all_bolts_bearing(const HtCheck *c, const AllBoltsBearing &r)
{
    Print_HT_Bolt_Bearing(c->out, c->level, r.bearing);
    Print_HT_Verdict(c, r.verdict);
    Print_OLI_Text(c->out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = n%sF╬\\b,Rd╬r", OLI_Line_Prefix, r.k,
                   OLI_Mult_Dot);
    const double shown = Gelenkanschl_Capacity_kN(r.v_rd);
    if (r.v_rd > 0.001) {
        // its inputs: the number of bolts and F_b,Rd of one as its own line
        // prints it, rounded down with the digits whose product, rounded
        // down, is the printed total (8·145.185 = 1161.4)
        const int dfb = Get_Total_Factor_Decimals(r.bolts, r.fb * 0.001);
        Print_OLI_Text(c->out, " = %d%s%.*lf", r.bolts, OLI_Value_Dot, dfb, Round_Down_To_Decimals(r.fb * 0.001, dfb));
    }
    Print_OLI_Text(c->out, " = %.1lf kN\n", shown);
    if (r.transverse)
        print_bearing_with_transverse(c, r);
}

bool bolt_by_bolt(const HtCheck *c)
{
    return c->result && c->part != HT_PART_END_PLATE;
}

void connecting_part_plate(const HtCheck *c, PlateRecord *plate)
{
    Init_Plate(plate);
    if (c->part == HT_PART_END_PLATE)
        Copy_Material(&c->sd->end_plate.mat, &plate->mat);
    else
        Copy_Material(&c->sd->cleat_profile.material, &plate->mat);
    plate->t = c->t;
}

// The main beam's part in bearing; its thickness in *t.
void main_beam_plate(const HtCheck *c, PlateRecord *plate)
{
    const SteelProfile &ht = c->model->ht_profile;
    Init_Plate(plate);
    Copy_Material(&ht.material, &plate->mat);
    if (c->model->ht_support == GELENKANSCHL_HT_FLANGE)
        plate->t = c->side == 0 ? ht.t_fu : ht.t_fo;
    else
        plate->t = ht.t_w;
}

// What the bearing of one plate came to: bolt by bolt (a tee or angle legs
// under load) or all bolts with the distances of one.
struct PlateBearing {
    bool by_bolts = false;
    BoltByBoltBearing bolts;
    AllBoltsBearing all;
};

// V_Rd,2: bearing of the connecting part.
void work_out_bearing_of_part(HtCheck *c, PlateBearing *r)
{
    PlateRecord plate;
    connecting_part_plate(c, &plate);
    r->by_bolts = bolt_by_bolt(c);
    if (r->by_bolts) {
        work_out_bearing_bolts(c, &plate, false, false, &r->bolts);
        total_bearing_bolts(c, &r->bolts);
        return;
    }
    work_out_all_bolts_bearing(
        c, &plate, Distances{end_distance(c), Get_HT_Min_Pitch(c->sd), c->sd->ht_e_x0, 2.0 * c->w_i}, &r->all);
}

// V_Rd,3: bearing of the main beam's web, column flange or plate.
void work_out_bearing_of_main_beam(HtCheck *c, PlateBearing *r)
{
    PlateRecord plate;
    main_beam_plate(c, &plate);
    r->by_bolts = bolt_by_bolt(c);
    if (r->by_bolts) {
        work_out_bearing_bolts(c, &plate, true, true, &r->bolts);
        total_bearing_bolts(c, &r->bolts);
        return;
    }
    double e2 = 0.0;
    if (c->model->ht_support == GELENKANSCHL_HT_FLANGE) {
        const SteelProfile &ht = c->model->ht_profile;
        e2 = (c->side == 0 ? ht.b_fu : ht.b_fo) / 2.0 - c->w;
    }
    work_out_all_bolts_bearing(c, &plate, Distances{0.0, Get_HT_Min_Pitch(c->sd), e2, 2.0 * c->w_i}, &r->all);
    c->sd->side_extra_results[3] = r->all.v_rd;
    c->sd->ht_bearing_number = r->all.k;
}

// The lines of a plate's bearing under its heading.
void print_plate_bearing(const HtCheck *c, const PlateBearing &r)
{
    if (r.by_bolts) {
        print_bearing_explanation(c);
        print_bearing_bolts(c, r.bolts);
        print_bearing_total(c, r.bolts);
    } else {
        print_all_bolts_bearing(c, r.all);
    }
}

// What the shear of the connecting part came to: gross, 2·V_pl,Rd/k_V, and
// under the ECCS rules net, 2·V_u,Rd over the length less the holes.
struct PartShear {
    ShearResistanceCheck gross;      // V_pl,Rd over l_p
    double v = 0.0;
    int k = 0;
    HtVerdict verdict;
    bool net = false;
    double l_net = 0.0;              // l_p - n_z·d_0
    ShearResistanceCheck net_shear;  // V_u,Rd over l_net
    double v_net = 0.0;
    int k_net = 0;
    HtVerdict verdict_net;
};

void work_out_shear_of_part(HtCheck *c, PartShear *r)
{
    r->gross = Calc_Plate_Shear_Resistance(c->fy, c->fu, c->t, c->l_p, 0.0, c->gM0, 0.0);
    r->v = 2.0 * r->gross.v_rd / c->k_V;
    r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
    if (!c->eccs)
        return;
    r->net = true;
    r->l_net = c->l_p - c->n_z * Calc_Fastener_Hole_Diameter(&c->sd->ht_fastener);
    r->net_shear = Calc_Plate_Shear_Resistance(c->fy, c->fu, c->t, 0.0, r->l_net, 0.0, c->gM2);
    r->v_net = 2.0 * r->net_shear.v_rd;
    r->k_net = Add_HT_Shear_Resistance(c, r->v_net, true, &r->verdict_net);
}

void print_shear_of_part(const HtCheck *c, const PartShear &r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "%s mit Schub%s", c->name, c->eccs ? " (Brutto)" : "");
    Print_Plate_Shear(out, c->level, r.gross, nullptr);
    Print_HT_Verdict(c, r.verdict);
    Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\Rd╬r", P, r.k, D);
    if (fabs(c->k_V - 1.0) > 0.001)
        Print_OLI_Text(out, "/%.2lf", c->k_V);
    Print_OLI_Text(out, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(r.v));
    if (fabs(c->k_V - 1.0) > 0.001)
        Print_OLI_Text(out, "%s╬s%.2lf: Abminderung der Schubtragfähigkeit des Bruttoquerschnitts nach ECCS╬r\n", P,
                       c->k_V);
    if (!r.net)
        return;
    Write_OLI_Heading(out, 0, "%s mit Schub (Netto)", c->name);
    Print_Plate_Shear(out, c->level, r.net_shear, nullptr);
    Print_HT_Verdict(c, r.verdict_net);
    Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\Rd╬r = %.1lf kN\n", P, r.k_net, D,
                   Gelenkanschl_Capacity_kN(r.v_net));
}

// The ECCS condition on l_p against 1.36·p_22 (p_22 = 2w + (n_x/2 - 1)·p_x):
// true when l_p < 1.36·p_22.
bool eccs_condition_holds(const HtCheck *c, double p22)
{
    return c->l_p < 1.36 * p22 - 0.001;
}

// Its line ("und n_z ..." only for block tearing).
void print_eccs_condition(const HtCheck *c, double p22, bool with_rows)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double lim = 1.36 * p22 - 0.001;
    if (c->out) {
        Print_OLI_Text(c->out, "%sl╬\\p╬r = %.1lf mm %s 1.36%sp╬\\22╬r = %.1lf mm", P, c->l_p,
                       Get_Sign_Ge_Plain((float)c->l_p, (float)lim), D, 1.36 * p22);
        if (c->level > 1)
            Print_OLI_Text(c->out, ",  p╬\\22╬r = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = %.1lf mm", D, D, p22);
        if (with_rows)
            Print_OLI_Text(c->out, "  und  n╬\\z╬r = %d %s 1", c->n_z, Get_Sign_Le_Plain((float)c->n_z, 1.0f));
        Print_OLI_Text(c->out, ":\n");
    }
}

// What block tearing of an end plate came to: one block on each side of the
// web, each with its own tension area t_p·b_net and shear area t_p·h_net,
// centric unless the ECCS condition makes it eccentric.
struct BlockTearing {
    double b_net = 0.0, h_net = 0.0, a_nt = 0.0, a_nv = 0.0;
    double p22 = 0.0;                // under the ECCS rules
    bool centric = true;
    bool formed = false;             // both net lengths above 0
    BlockTearingResistanceCheck block;   // V_eff,Rd of one block (formed only)
    double v = 0.0;                  // 2·V_eff,Rd
    int k = 0;
    HtVerdict verdict;
};

void work_out_block_tearing(HtCheck *c, BlockTearing *r)
{
    const GelenkanschlSide *sd = c->sd;
    const double d0 = Calc_Fastener_Hole_Diameter(&sd->ht_fastener);
    const int m = c->n_x / 2 - 1;
    r->b_net = sd->ht_e_x0 - d0 / 2.0 + m * (sd->ht_p_x - d0);
    r->h_net = c->l_p - sd->ht_e_z0 - (c->n_z - 0.5) * d0;
    r->a_nt = c->t * r->b_net;
    r->a_nv = c->t * r->h_net;
    if (c->eccs) {
        r->p22 = 2.0 * c->w_i + m * sd->ht_p_x;
        r->centric = !(eccs_condition_holds(c, r->p22) && c->n_z != 1);
    }
    double v_eff = 0.0;
    r->formed = r->b_net > 0.0 && r->h_net > 0.0;
    if (r->formed) {
        r->block = Calc_Block_Tearing_Resistance(r->centric, 1.0, r->a_nt, r->a_nv, c->fy, c->fu, c->gM0, c->gM2);
        v_eff = r->block.V_eff;
    }
    r->v = 2.0 * v_eff;
    r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
}

void print_block_tearing(const HtCheck *c, const BlockTearing &r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "%s mit Zug und Schub (Blockversagen)", c->name);
    if (out && c->level > 1) {
        Print_OLI_Text(out, "%sZug: A╬\\nt╬r = t╬\\p╬r%sb╬\\net╬r = %.2lf cm²,  ", P, D, r.a_nt * 0.01);
        if (c->four)
            Print_OLI_Text(out, "b╬\\net╬r = e╬\\x,0╬r + p╬\\x╬r - 3%sd╬\\0╬r/2 = %.1lf mm\n", D, r.b_net);
        else
            Print_OLI_Text(out, "b╬\\net╬r = e╬\\x,0╬r - d╬\\0╬r/2 = %.1lf mm\n", r.b_net);
        Print_OLI_Text(out,
                       "%sSchub: A╬\\nv╬r = t╬\\p╬r%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = l╬\\p╬r - e╬\\z,0╬r - (n╬\\z╬r - "
                       "0.5)%sd╬\\0╬r = %.1lf mm,  e╬\\z,0╬r = %.1lf mm\n",
                       P, D, r.a_nv * 0.01, D, r.h_net, c->sd->ht_e_z0);
    }
    if (c->eccs)
        print_eccs_condition(c, r.p22, true);
    if (r.formed)
        Print_Block_Tearing(out, c->level, r.block);
    Print_HT_Verdict(c, r.verdict);
    Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%sV╬\\eff,Rd╬r = %.1lf kN\n", P, r.k, D,
                   Gelenkanschl_Capacity_kN(r.v));
}

// What bending of the connecting part with shear came to: under the ECCS
// rules 2·V_Rd from the elastic bending at the arm b' where the condition on
// l_p holds (unlimited where it does not), else 2·min(V_Rd,σ, V_Rd,τ).
struct BendingWithShear {
    double p22 = 0.0, b_arm = 0.0, w_el = 0.0, a_v = 0.0;
    bool unlimited = false;          // ECCS: l_p ≥ 1.36·p_22
    PlateBendingCheck bending;       // ECCS: V_Rd of one side
    double vb = 0.0;
    EccentricShearCheck sigma, tau;  // else: of bending and of shear
    double v_s = 0.0, v_t = 0.0;
    double v = 0.0;
    int k = 0;
    HtVerdict verdict;
};

void work_out_bending_with_shear(HtCheck *c, BendingWithShear *r)
{
    const GelenkanschlSide *sd = c->sd;
    r->p22 = 2.0 * c->w_i + (c->n_x / 2 - 1) * sd->ht_p_x;
    r->b_arm = (r->p22 - sd->nt_profile.t_w) / 2.0;
    r->w_el = c->t * c->l_p * c->l_p / 6.0;
    if (c->eccs) {
        if (!eccs_condition_holds(c, r->p22)) {
            r->unlimited = true;
            r->v = HT_UNLIMITED;
            r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
            return;
        }
        // unresolved (V_Rd 0, no lines) without a lever arm or γ_M0
        r->bending = Calc_Plate_Bending_Resistance(r->w_el, r->b_arm, c->fy, c->gM0);
        r->vb = r->bending.v_rd;
        r->v = 2.0 * r->vb;
        r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
        return;
    }
    r->a_v = 2.0 / 3.0 * c->l_p * c->t;
    r->sigma = Calc_Eccentric_Shear_Resistance(r->w_el, r->b_arm, 0.0, 0.0, 0.0, c->fy, c->gM0);
    r->tau = Calc_Eccentric_Shear_Resistance(0.0, 0.0, r->a_v, 0.0, 0.0, c->fy, c->gM0);
    r->v_s = r->sigma.v_rd;
    r->v_t = r->tau.v_rd;
    const bool tau = r->v_t > 0.001 && r->v_t < r->v_s;
    r->v = 2.0 * (tau ? r->v_t : r->v_s);
    r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
}

void print_bending_with_shear(const HtCheck *c, const BendingWithShear &r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "%s mit Biegung und Schub", c->name);
    if (c->eccs) {
        print_eccs_condition(c, r.p22, false);
        if (r.unlimited) {
            Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = ý\n", P, r.k);
            return;
        }
        if (out && r.bending.resolved)
            Print_Plate_Bending(out, c->level, r.bending,
                                Format_Static_Text("(p╬\\2╬r - t╬\\w╬r)/2 = (%.1lf - %.1lf)/2", r.p22,
                                                   c->sd->nt_profile.t_w));
        Print_HT_Verdict(c, r.verdict);
        // The factor with the digits that make the printed product agree.
        Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%s%.*lf = %.1lf kN\n", P, r.k, D,
                       Get_OLI_Factor_Decimals(2.0, r.vb * 0.001, 1), r.vb * 0.001, Gelenkanschl_Capacity_kN(r.v));
        return;
    }
    Print_Eccentric_Shear(out, c->level, 0, r.sigma, ",╠");
    Print_Eccentric_Shear(out, c->level, 0, r.tau, ",Í");
    if (out && c->level > 1)
        Print_OLI_Text(out,
                       "%sb' = (w'-t╬\\w╬r)/2 = %.1lf mm,  w' = 2%se╬\\x,n╬r + (n╬\\x╬r/2-1)%sp╬\\x╬r = %.1lf mm,  A = "
                       "l╬\\p╬r%st╬\\p╬r%s2/3 = %.2lf cm²\n",
                       P, r.b_arm, D, D, r.p22, D, D, r.a_v * 0.01);
    Print_HT_Verdict(c, r.verdict);
    Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = 2%s", P, r.k, D);
    if (r.v_t > 0.001)
        Print_OLI_Text(out, "min(V╬\\Rd,╠╬r,V╬\\Rd,Í╬r) = 2%smin(%.2lf,%.2lf)", D, r.v_s * 0.001, r.v_t * 0.001);
    else
        Print_OLI_Text(out, "V╬\\Rd,╠╬r = 2%s%.2lf", D, r.v_s * 0.001);
    Print_OLI_Text(out, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(r.v));
}

// What the secondary beam's web beside the weld of an end plate came to:
// its shear resistance over the height h (under the EN rules less the
// flanges' parts beyond the plate).
struct WebBesideWeld {
    double h = 0.0, v = 0.0;
    ShearResistanceCheck shear;
    int k = 0;
    HtVerdict verdict;
};

void work_out_web_beside_weld(HtCheck *c, WebBesideWeld *r)
{
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &nt = sd->nt_profile;
    r->h = c->l_p;
    if (!c->eccs) {
        if (nt.t_fo - sd->ue_o > 0.0)
            r->h -= nt.t_fo - sd->ue_o;
        if (nt.t_fu - sd->ue_u > 0.0)
            r->h -= nt.t_fu - sd->ue_u;
    }
    r->shear = Calc_Plate_Shear_Resistance(nt.material.fy, nt.material.fu, nt.t_w, r->h, 0.0, c->gM0, 0.0);
    r->v = r->shear.v_rd;
    r->k = Add_HT_Shear_Resistance(c, r->v, true, &r->verdict);
}

void print_web_beside_weld(const HtCheck *c, const WebBesideWeld &r)
{
    Write_OLI_Heading(c->out, 0, "Trägersteg (NT) mit Schub (neben der Schweißnaht)");
    Print_Plate_Shear(c->out, c->level, r.shear, nullptr);
    Print_HT_Verdict(c, r.verdict);
    Print_OLI_Text(c->out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %.1lf kN\n", OLI_Line_Prefix, r.k,
                   Gelenkanschl_Capacity_kN(r.v));
}

// The governing V_Rd: the least of the part's resistances (number best,
// 0 for none), and whether one of the minimum's members is V_Ed/U at this
// load only.
struct ShearGoverning {
    int best = 0;
    bool quotient = false;
    double v_rd = 0.0;
};

ShearGoverning work_out_shear_governing(const HtCheck *c)
{
    ShearGoverning g;
    for (int i = 0; i < c->n_V; ++i) {
        const double v = c->V_Rd[i];
        if (!(v > 0.001) || !(v < HT_UNLIMITED))
            continue;
        g.quotient = g.quotient || c->V_quotient[i];
        if (g.best == 0 || v < c->V_Rd[g.best - 1])
            g.best = i + 1;
    }
    g.v_rd = g.best ? c->V_Rd[g.best - 1] : HT_UNLIMITED;
    return g;
}

void print_shear_governing(const HtCheck *c, const ShearGoverning &g)
{
    if (!g.best || !c->out)
        return;
    if (g.quotient)
        // the least V_Ed/U of the part at this load: no resistance where one
        // of them grows faster than V
        Print_Gelenkanschl_Quotient_Governing(c->out, c->sub, c->V_quotient[g.best - 1], g.best, g.v_rd,
                                              c->result ? c->result->vz_ed[c->side] : c->V_Ed,
                                              c->result ? c->result->t_req_share[c->side] : 0.0,
                                              c->result ? c->result->v_quotient_min[c->side] : 0.0);
    else
        Print_HT_Governing(c, "Querkrafttragfähigkeit", "V", g.best, g.v_rd);
    if (g.best <= HT_MAX_RESISTANCES)
        Print_Gelenkanschl_Bolt_Trace(c->out, "V", g.best, c->tr->traces[g.best]);
}

} // namespace

namespace {

// What the shear resistances after the bolts in shear came to, in the order
// of their numbers V_Rd,k, and the governing V_Rd.
struct ShearResistances {
    PlateBearing part;               // V_Rd,2
    bool main_beam = false;
    PlateBearing main;               // V_Rd,3
    bool shear = false, block = false, bending = false, web = false;
    PartShear part_shear;
    BlockTearing tearing;
    BendingWithShear bending_with;
    WebBesideWeld web_shear;
    bool governed = false;           // formed: no failure before
    ShearGoverning governing;
};

void work_out_shear_resistances(HtCheck *c, ShearResistances *r)
{
    const bool end_plate = c->part == HT_PART_END_PLATE;
    work_out_bearing_of_part(c, &r->part);
    r->main_beam = !c->model->required_thickness_mode;
    if (r->main_beam)
        work_out_bearing_of_main_beam(c, &r->main);
    r->shear = (!end_plate && !c->torsion) || c->eccs;
    if (r->shear)
        work_out_shear_of_part(c, &r->part_shear);
    r->block = end_plate && c->n_z >= 1;
    if (r->block)
        work_out_block_tearing(c, &r->tearing);
    r->bending = end_plate || c->torsion;
    if (r->bending)
        work_out_bending_with_shear(c, &r->bending_with);
    r->web = end_plate;
    if (r->web)
        work_out_web_beside_weld(c, &r->web_shear);
    r->governed = !c->failed; // else v_rd_ht stays 0
    if (r->governed)
        r->governing = work_out_shear_governing(c);
}

void print_shear_resistances(const HtCheck *c, const ShearResistances &r)
{
    Write_OLI_Heading(c->out, 0, "%s mit Lochleibung", c->name);
    print_plate_bearing(c, r.part);
    if (r.main_beam) {
        Write_OLI_Heading(c->out, 0, "%s (HT) mit Lochleibung", support_name(c->model->ht_support));
        print_plate_bearing(c, r.main);
    }
    if (r.shear)
        print_shear_of_part(c, r.part_shear);
    if (r.block)
        print_block_tearing(c, r.tearing);
    if (r.bending)
        print_bending_with_shear(c, r.bending_with);
    if (r.web)
        print_web_beside_weld(c, r.web_shear);
    if (r.governed)
        print_shear_governing(c, r.governing);
}

} // namespace

void Calc_HT_Shear_Resistances(HtCheck *c)
{
    auto r = std::make_unique<ShearResistances>();
    work_out_shear_resistances(c, r.get());
    if (r->governed) {
        c->sd->v_rd_ht = r->governing.v_rd;
        c->sd->v_rd_ht_quotient = r->governing.quotient;
    }
    print_shear_resistances(c, *r);
}

// The digits of "erf t_u = min / (V/t) = m kN / q kN/mm = t mm": the least
// rounded down, its share per mm to the nearest, the fewest whose quotient,
// rounded up at dc, gives the printed requirement shown. A least quotient
// V_Ed/U keeps the digits of every other line that prints it (dm_fixed above
// 0: 76.979 kN beside 60.0/76.979), its share taking more.
struct RequirementDigits {
    int dm = 3, dq = 4;
    double printed(double x) const { return Round_To_Decimals(x, dq); }
};

static RequirementDigits requirement_digits(double min_kn, double per_mm, int dc, double shown, int dm_fixed)
{
    RequirementDigits k;
    if (dm_fixed > 0)
        k.dm = dm_fixed;
    if (!(per_mm > 0.0))
        return k;
    for (int m = dm_fixed > 0 ? dm_fixed : 1; m <= (dm_fixed > 0 ? dm_fixed : 3); ++m)
        for (int n = 2; n <= (dm_fixed > 0 ? 6 : 4); ++n) {
            const double mp = Round_Down_To_Decimals(min_kn, m);
            const double qp = std::round(per_mm * std::pow(10.0, n)) / std::pow(10.0, n);
            if (qp > 0.0 && Get_OLI_Printed_Relation(Round_Up_To_Decimals(mp / qp, dc), dc, shown, dc) == '=')
                return RequirementDigits{m, n};
        }
    return k;
}

namespace {

// What the required thickness of the main beam's web (column flange,
// plate) came to: the bolts' bearing at the web's thickness t, its
// V_Rd,b = V_Ed / max U, the least resistance of the connection it is to
// carry, and the requirement t_req = min V_Rd·t / V_Rd,b (3 mm at least), or
// the requirement of the connection's capacity beside a typed connection.
struct RequiredThickness {
    BoltByBoltBearing bearing;
    double t = 0.0;                  // the web's thickness in F_b,Rd
    double min_v = 0.0;              // min V_Rd of the connection
    bool min_q = false;              // that minimum is V_Ed/U at this load
    double v_b = 0.0;                // V_Ed / max U, 0 without a U
    double t_calc = 0.0;
    double t_req = 0.0;              // the side's requirement
    // beside the connection's capacity: V_j,Rd at N = 0 and its t_req
    bool by_capacity = false;
    double capacity_v0 = 0.0, capacity_t_req = 0.0;
    // What the lines show, with their digits.
    bool quotient = false;           // the bearing is V_Ed/U at this load
    int dt = 1;                      // t
    int db = 1;                      // the bearing V_Rd,b in kN, rounded down
    double v_b_kn = 0.0;
    bool per_mm_shown = false;       // "= min kN / q kN/mm" shown
    int dm = 3, dq = 4;              // min V_Rd rounded down, its share per mm
    double min_kn = 0.0, per_mm = 0.0;
    int dc = 1;                      // the requirement rounded up
    double t_calc_shown = 0.0;
    bool below_minimum = false;      // "< 3.0 mm  ê  erf t_u = 3.0 mm"
    int d_cap = 1;                   // beside the capacity: V_j,Rd and t_req
    double capacity_kn = 0.0, capacity_t_shown = 0.0;
    int d_req = 1;                   // the side's requirement rounded up
    double t_req_shown = 0.0;
    bool web_thinner = false;        // a web given thinner than t_req
};

// The lines' values and digits. The web's bearing at the thickness t its
// bolts' F_b,Rd took, at every level; the requirement from its share per mm
// of thickness, so that it does not read as t from itself where that bearing
// is the minimum.
void work_out_required_lines(const HtCheck *c, RequiredThickness *r)
{
    const double v_b = r->v_b, t = r->t;
    r->dt = Get_OLI_Value_Decimals(t, 1, 3);
    r->quotient = Is_HT_Quotient(c);
    // The requirement rounded up at the digits every line that states it
    // prints, and the two numbers of the quotient with the digits whose
    // quotient, rounded up at them, gives it.
    r->t_calc_shown = Get_OLI_Requirement(r->t_calc, 1, 2, &r->dc);
    r->per_mm_shown = v_b > 0.0 && t > 0.001;
    const double per_mm = r->per_mm_shown ? v_b * 0.001 / t : 0.0, min_kn = r->min_v * 0.001;
    const RequirementDigits k =
        requirement_digits(min_kn, r->per_mm_shown ? per_mm : 0.0, r->dc, r->t_calc_shown,
                           r->min_q ? Gelenkanschl_Quotient_Decimals(c->result, c->side, r->min_v) : 0);
    r->dm = k.dm;
    r->dq = k.dq;
    r->min_kn = Round_Down_To_Decimals(min_kn, k.dm);
    r->per_mm = k.printed(per_mm);
    // The bearing rounded down, with the digits whose share per mm of the
    // printed t is the share printed below it (118.33 kN at t = 3.0 mm for
    // 39.44 kN/mm, where 118.3 gives 39.43).
    int db = 1;
    if (r->per_mm_shown) {
        const double tp = Round_To_Decimals(t, r->dt), qp = k.printed(per_mm);
        while (db < 3 && k.printed(Round_Down_To_Decimals(v_b * 0.001, db) / tp) != qp)
            ++db;
    }
    r->db = db;
    r->v_b_kn = Round_Down_To_Decimals(v_b * 0.001, db);
    if (r->by_capacity) {
        r->capacity_t_shown = Get_OLI_Requirement(r->capacity_t_req, 1, 2, &r->d_cap);
        r->capacity_kn = Gelenkanschl_Capacity_kN(r->capacity_v0);
    }
    // The minimum is named only where the printed value lies below it.
    r->below_minimum = r->t_calc > 0.001 && Get_OLI_Printed_Relation(r->t_calc_shown, r->dc, 3.0, 1) == '<';
    r->t_req_shown = Get_OLI_Requirement(r->t_req, 1, 2, &r->d_req);
    r->web_thinner = Get_OLI_Printed_Relation(t, r->d_req, r->t_req, r->d_req) == '<';
}

// False when a bolt's bearing could not be determined (t_req stays).
bool work_out_required_thickness(HtCheck *c, RequiredThickness *r)
{
    PlateRecord plate;
    main_beam_plate(c, &plate);
    work_out_bearing_bolts(c, &plate, true, true, &r->bearing);
    const double max_u = r->bearing.max_u;
    if (max_u < 0.0)
        return false;
    r->t = plate.t;
    r->min_v = c->result->min_v_rd[c->side];
    r->min_q = (c->result->result_flags & Gelenkanschl_V_Quotient_Flag(c->side)) != 0;
    // t_req = min V_Rd · t / V_Rd,b with V_Rd,b = V_Ed / max U.
    r->v_b = max_u > 0.0 ? c->V_Ed / max_u : 0.0;
    r->t_calc = r->v_b > 0.0 ? r->min_v * plate.t / r->v_b : 0.0;
    c->result->t_req[c->side] = r->t_calc < 3.0 ? 3.0 : r->t_calc;
    c->result->t_req_share[c->side] = r->v_b > 0.0 && plate.t > 0.001 ? r->v_b / plate.t : 0.0;
    // Beside the connection's capacity (a typed connection) the web is the
    // one that capacity needs, the same for every combination: the quotient
    // of this load would give a web that falls as the load rises.
    const GelenkanschlModel &m = *c->model;
    r->by_capacity = c->side == 0 && m.capacity_searched && m.capacity_v0 > 0.001 && m.capacity_t_req > 0.0;
    r->capacity_v0 = m.capacity_v0;
    r->capacity_t_req = m.capacity_t_req;
    r->t_req = r->by_capacity ? std::max(m.capacity_t_req, 3.0) : c->result->t_req[c->side];
    work_out_required_lines(c, r);
    return true;
}

void print_required_thickness(const HtCheck *c, const RequiredThickness &r)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    print_bearing_bolts(c, r.bearing);
    if (r.bearing.max_u < 0.0 || !out)
        return;
    if (r.quotient)
        Print_OLI_Text(out, "%sLochleibung, Querkraft durch Ausnutzung bei dieser Last:  (V╬\\Ed╬r/U)", P);
    else
        Print_OLI_Text(out, "%sLochleibungstragfähigkeit:  V╬\\Rd╬r", P);
    if (c->level > 1)
        Print_OLI_Text(out, " = V╬\\%d,Ed╬r / max U╬\\i╬r", c->digit);
    Print_OLI_Text(out, " = %.*lf kN  bei t = %.*lf mm (Stegdicke in F╬\\b,Rd╬r)\n", r.db, r.v_b_kn, r.dt, r.t);
    // Beside the connection's capacity (a typed connection) the web is the
    // one that capacity needs, the same for every combination: the quotient
    // of this load would give a web that falls as the load rises.
    if (r.by_capacity) {
        Print_OLI_Text(out, "%serf t╬\\u╬r für V╬\\j,Rd╬r = %.1lf kN (Querkrafttragfähigkeit bei N = 0) = %.*lf mm\n",
                       P, r.capacity_kn, r.d_cap, r.capacity_t_shown);
    } else {
        Print_OLI_Text(out, "%serf t╬\\u╬r = min %s / (%s/t)", P, Gelenkanschl_V_Symbol(r.min_q, ""),
                       Gelenkanschl_V_Symbol(r.quotient, ""));
        if (r.per_mm_shown)
            Print_OLI_Text(out, " = %.*lf kN / %.*lf kN/mm", r.dm, r.min_kn, r.dq, r.per_mm);
        Print_OLI_Text(out, " = %.*lf mm", r.dc, r.t_calc_shown);
        if (r.below_minimum)
            Print_OLI_Text(out, "  < 3.0 mm  ê  erf t╬\\u╬r = 3.0 mm");
        Print_OLI_Text(out, "\n");
    }
    // The main beam's profile is not given: its web is what its bearing
    // needs, a requirement the engineer has to show, not a check of the web
    // against itself. Only a web given thinner than that is compared.
    if (r.web_thinner)
        Print_OLI_Text(out, "%sSteg des Hauptträgers: t╬\\w,HT╬r = %.*lf mm < erf t╬\\u╬r = %.*lf mm  %s\n", P,
                       r.d_req, r.t, r.d_req, r.t_req_shown, Get_OLI_Alert());
    else
        Print_OLI_Text(out, "%s%s\n", P, Format_Required_Web_Thickness(r.t_req).c_str());
    Add_OLI_Space_Before(0.3);
}

} // namespace

void Calc_HT_Required_Thickness(HtCheck *c)
{
    auto r = std::make_unique<RequiredThickness>();
    (void)work_out_required_thickness(c, r.get());
    print_required_thickness(c, *r);
}
