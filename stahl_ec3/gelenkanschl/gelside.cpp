// Verification of one side of a hinged connection and its capacity.
#include "stahl_ec3/gelenkanschl/gelside.h"

#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "itools/ubro/ubrosort.h"
#include "material/comp/compbear.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "stahl_ec3/gelenkanschl/ntbolt/ntbolted.h"

#include <cmath>
#include <type_traits>

namespace {

bool both_sides(const GelenkanschlModel *m)
{
    return m->side[0].present && m->side[1].present;
}

// "Anschluss rechts"/"Anschluss links" as a bookmark group when both sides
// are present; the heading level raised.
bool open_side(const GelenkanschlModel *m, int side, FILE *file)
{
    if (!file || !both_sides(m))
        return false;
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading_Bookmark(file, Gelenkanschl_Heading_Level, OLI_BOOKMARK_OPEN, "Anschluss %s",
                               side == 0 ? "rechts" : "links");
    ++Gelenkanschl_Heading_Level;
    Add_OLI_Space_Before(0.3);
    return true;
}

void close_side(FILE *file, bool opened)
{
    if (!opened)
        return;
    End_OLI_Para(file);
    OLI_setBookmark(file, OLI_BOOKMARK_CLOSE, nullptr);
    --Gelenkanschl_Heading_Level;
}

bool unloaded(const GelenkanschlResult *r, int s)
{
    const double f[] = {r->n_ed[s], r->my_ed[s], r->vz_ed[s], r->mz_ed[s], r->vy_ed[s]};
    for (double v : f)
        if (!(fabs(v) <= 0.001))
            return false;
    return true;
}

// The partial factor of the parts' resistance to a tension alone (at V = 0):
// under the ECCS rules that of a tying force, γ_Mu = 1.1, as the parts take
// it; else γ_M2.
constexpr double ECCS_TYING_GAMMA = 1.1;

// The smallest resistances of a side at a combination. Where its caller
// searched the connection's capacity (the typed connection), min V_Rd is
// said to be that of the combination's shear force, since a resistance
// worked out as V_Ed/U_i at one load is no capacity where U_i grows faster
// than V (the contact block of cleats grows with the force), and the
// capacity stands before it on a line of its own; so does it in the
// capacity run of a typed connection (required_thickness_mode without a
// capacity searched beside loads), whose force is its capacity: min V_Rd at
// it, rounded down as its final result states it. Beside a shear force min
// N_Rd is the one at V = 0, for N alone, with its partial factor: n_v0
// beside a tension ("min N_Rd = 144.8 kN (bei V = 0) für N allein mit γ_Mu =
// 1.10", the factors of a tension alone), n without one (no factors of N
// with V applied), or, where n_v0 could not be worked out (< 0), n with the
// partial factor it was worked out with.
void print_minimum(FILE *file, const GelenkanschlModel *m, const GelenkanschlResult *r, int side, double v, double n,
                   double n_v0, bool quotient)
{
    const char *P = OLI_Line_Prefix;
    End_OLI_Para(file);
    Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Minimale Tragfähigkeit");
    ++Gelenkanschl_Heading_Level;
    Add_OLI_Space_Before(0.3);
    // the connection's capacity first, before the numbers of this load
    const bool capacity_run =
        m->required_thickness_mode && !m->capacity_searched && v > 0.001 && std::fabs(r->n_ed[side]) <= 0.01;
    if ((m->capacity_searched && m->capacity_v0 > 0.001) || capacity_run)
        Print_OLI_Text(file, "%sQuerkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = %.1lf kN\n", P,
                       Gelenkanschl_Capacity_kN(capacity_run ? v : m->capacity_v0));
    else if (m->capacity_searched)
        Print_OLI_Text(file, "%sQuerkrafttragfähigkeit des Anschlusses bei N = 0: nicht ermittelt\n", P);
    Print_OLI_Text(file, "%s", P);
    if (v > 0.001) {
        if (quotient) // no resistance: named as what it is
            Print_OLI_Text(file, "%s: ", Gelenkanschl_V_Total_Label(true));
        // the quotient with the digits of the ratio line below it
        const int d = quotient ? Gelenkanschl_Quotient_Decimals(r, side, v) : 1;
        Print_OLI_Text(file, "min %s = %.*lf kN", Gelenkanschl_V_Symbol(quotient, ""), d,
                       Round_Down_To_Decimals(v * 0.001, d));
        const double v_ed = std::fabs(r->vz_ed[side]) * 0.001;
        if (m->capacity_searched || capacity_run)
            Print_OLI_Text(file, " (bei V╬\\%d,Ed╬r = %.*lf kN)", side + 1, Gelenkanschl_Load_Decimals(v_ed, 1), v_ed);
    }
    if (v > 0.001 && n > 0.001)
        Print_OLI_Text(file, ",  ");
    // N_Rd is the parts' resistance to N alone: beside a shear force the
    // one at V = 0 (with V the bolts check both together)
    const bool with_v = std::fabs(r->vz_ed[side]) > 0.01, tension = r->n_ed[side] > 0.01;
    if (n > 0.001 && with_v && (n_v0 >= 0.0 || !tension)) {
        const bool tying = m->eccs_design != 0;
        Print_OLI_Text(file, "min N╬\\Rd╬r = %.1lf kN (bei V = 0) für N allein mit └╬\\%s╬r = %.2lf",
                       Gelenkanschl_Capacity_kN(n_v0 >= 0.0 ? n_v0 : n), tying ? "Mu" : "M2",
                       tying ? ECCS_TYING_GAMMA : m->partial_factors.gamma_M2);
    } else if (n > 0.001 && with_v)
        Print_OLI_Text(file, "min N╬\\Rd╬r = %.1lf kN (mit V, └╬\\M2╬r = %.2lf)", Gelenkanschl_Capacity_kN(n),
                       m->partial_factors.gamma_M2);
    else if (n > 0.001)
        Print_OLI_Text(file, "min N╬\\Rd╬r = %.1lf kN", Gelenkanschl_Capacity_kN(n));
    Print_OLI_Text(file, "\n");
    Add_OLI_Space_Before(0.3);
    --Gelenkanschl_Heading_Level;
}

// min N_Rd of the side's parts (bolted cleats) at V = 0 under the
// combination's N: their checks made again without a print list on copies of
// the model and the result whose shear forces, and the moments these bring,
// are taken away, so that the factors of a tension alone apply (a tying
// force); -1 when a check fails or gives no N_Rd.
double min_n_rd_at_v0(const GelenkanschlModel *m, const GelenkanschlResult *r, int side, int intermediate, int info)
{
    static_assert(std::is_trivially_copyable<GelenkanschlModel>::value, "the model is copied as it stands");
    static_assert(std::is_trivially_copyable<GelenkanschlResult>::value, "the result is copied as it stands");
    static GelenkanschlModel copy; // large: kept off the stack
    copy = *m;
    GelenkanschlResult at_v0 = *r;
    at_v0.vz_ed[side] = at_v0.vy_ed[side] = at_v0.my_ed[side] = at_v0.mz_ed[side] = 0.0;
    if (Calc_HT_Bolted_Resistance(&copy, &at_v0, 0, side, nullptr, 0, intermediate, 0) != CHECK_PASSED ||
        Calc_NT_Bolted_Resistance(&copy, &at_v0, side, nullptr, 0, intermediate, info) != CHECK_PASSED)
        return -1.0;
    const double n = std::fmin(copy.side[side].n_rd_ht, copy.side[side].n_rd_nt);
    return n > 0.001 && std::isfinite(n) ? n : -1.0;
}

// The digits of the terms of erf t = V·t/(n·F_b) (kN, mm): V rounded down
// as a resistance, t to the nearest, F_b to the nearest or, where no digits of
// the nearest give it, rounded down (a resistance, on the requirement's safe
// side); the fewest whose quotient, rounded up at the requirement's decimals
// d, is the printed requirement (a quotient a hair above 4.34 reads 4.35,
// which its terms must give, not 4.3400).
struct RequirementTerms {
    int dv = 1, dt = 1, df = 2;
    bool fb_down = false;
    double fb(double fb_kn) const
    {
        return fb_down ? Round_Down_To_Decimals(fb_kn, df) : Round_To_Decimals(fb_kn, df);
    }
};

RequirementTerms requirement_terms(double v_kn, double t, int n, double fb_kn, double shown, int d)
{
    RequirementTerms k;
    k.dt = Get_OLI_Value_Decimals(t, 1, 3);
    const double tp = Round_To_Decimals(t, k.dt);
    // F_b to the nearest at up to 4 and then 6 decimals, then rounded down
    const struct {
        bool down;
        int most;
    } tries[] = {{false, 4}, {false, 6}, {true, 6}};
    for (const auto &w : tries)
        for (int dv = 1; dv <= w.most - 1; ++dv)
            for (int df = 2; df <= w.most; ++df) {
                k.dv = dv;
                k.df = df;
                k.fb_down = w.down;
                const double q = Round_Down_To_Decimals(v_kn, dv) * tp / (n * k.fb(fb_kn));
                if (std::isfinite(q) && Get_OLI_Printed_Relation(Round_Up_To_Decimals(q, d), d, shown, d) == '=')
                    return k;
            }
    k.dv = 6;
    k.df = 6;
    k.fb_down = false;
    return k;
}

void prepare_quotient(const GelenkanschlModel *m, GelenkanschlResult *r, int side, int intermediate, int info)
{
    static GelenkanschlModel copy; // large: kept off the stack
    copy = *m;
    GelenkanschlResult ahead = *r;
    if (Check_Gelenkanschl_Side(&copy, &ahead, side, nullptr, 0, intermediate, info) != CHECK_PASSED)
        return;
    r->t_req_share[side] = ahead.t_req_share[side];
    if (ahead.result_flags & Gelenkanschl_V_Quotient_Flag(side))
        r->v_quotient_min[side] = ahead.min_v_rd[side];
}

} // namespace

void Calc_Required_Bearing_Thickness(GelenkanschlModel *model, int side, double v, FILE *file, int level)
{
    if (!model || side < 0 || side > 1)
        return;
    GelenkanschlSide *sd = &model->side[side];
    const SteelProfile &ht = model->ht_profile;
    FILE *out = level > 0 ? file : nullptr;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const bool flange = model->ht_support == GELENKANSCHL_HT_FLANGE;
    // a web or a plate: the name the final result and the result table give
    // the required thickness (t_u)
    const char *sub = !flange ? "u" : side == 0 ? "fu" : "fo";
    const bool four = sd->ht_n_x > 2;
    const double y = Get_Connector_Half_Width_Y(GELENKANSCHL_END_PLATE, sd);
    const double w = y - sd->ht_e_x0 - (four ? sd->ht_p_x : 0.0);

    PlateRecord plate;
    Init_Plate(&plate);
    Copy_Material(&ht.material, &plate.mat);
    plate.t = !flange ? ht.t_w : side == 0 ? ht.t_fu : ht.t_fo;
    const int planes = (model->side[0].present ? 1 : 0) + (model->side[1].present ? 1 : 0);
    const double e_2 = flange ? (side == 0 ? ht.b_fu : ht.b_fo) / 2.0 - w - (four ? sd->ht_p_x : 0.0) : 0.0;
    const double p_2 = four ? std::fmin(2.0 * w, sd->ht_p_x) : 2.0 * w;

    if (out) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(out, "%s╬_Erforderliche Blechdicke╬r aus %s (HT) mit Lochleibung:\n", P,
                       flange ? "Stützenflansch"
                       : model->ht_support == GELENKANSCHL_HT_PLATE ? "Blech"
                                                                    : "Trägersteg");
    }
    GelenkanschlBoltBearing bearing;
    Calc_Gelenkanschl_Bolt_Bearing(&sd->ht_fastener, &plate, model->partial_factors.gamma_M2, planes, 0.0,
                                   Get_HT_Min_Pitch(sd), e_2, p_2, out ? level : 0, 0.0, &bearing);
    Print_Gelenkanschl_Bolt_Bearing(file, out, level, bearing);
    if (bearing.refused)
        return;
    const CheckResult calc = bearing.result;
    const double fb = bearing.fb;
    const int n = sd->ht_n_z * (four ? 4 : 2);
    if (calc || !(fb >= 0.001) || n < 1 || !std::isfinite(v)) {
        // No bearing resistance: the quotient has no meaning, t_req stays.
        if (out)
            Print_OLI_Calc_Error(out, "der erforderlichen Blechdicke");
        return;
    }
    const double t_calc = v * plate.t / (n * fb);
    sd->t_req = t_calc < 3.0 ? 3.0 : t_calc;
    if (!out)
        return;
    // Rounded up at the decimals every line that states the requirement
    // prints, its terms with the digits that give it.
    int d = 1;
    const double shown = Get_OLI_Requirement(t_calc, 1, 2, &d);
    const RequirementTerms k = requirement_terms(v * 0.001, plate.t, n, fb * 0.001, shown, d);
    Print_OLI_Text(out, "%serf t╬\\%s╬r = min V╬\\Rd,p╬r%st/(%d%sF╬\\b,Rd╬r) = %.*lf%s%.*lf/(%d%s%.*lf) = %.*lf mm", P,
                   sub, D, n, D, k.dv, Round_Down_To_Decimals(v * 0.001, k.dv), D, k.dt, plate.t, n, D, k.df,
                   k.fb(fb * 0.001), d, shown);
    if (t_calc > 0.001 && Get_OLI_Printed_Relation(shown, d, 3.0, 1) == '<')
        Print_OLI_Text(out, "  < 3.0 mm  ê  erf t╬\\%s╬r = 3.0 mm", sub);
    Print_OLI_Text(out, "\n");
    Add_OLI_Space_Before(0.3);
}

CheckResult Check_Gelenkanschl_Side(GelenkanschlModel *model, GelenkanschlResult *result, int side, FILE *file,
                                    int level, int intermediate, int info)
{
    if (!model || !result || side < 0 || side > 1 || !model->side[side].present)
        return CHECK_PASSED;
    if (unloaded(result, side))
        return CHECK_PASSED;
    GelenkanschlSide *sd = &model->side[side];
    const int kind = model->kind;
    // The side worked out first without a print, on copies: its least
    // V_Ed/U and the main beam's bearing per mm of its web that the
    // requirement divides it by, so that every line prints the quotient a
    // later line divides by with the digits that line needs.
    result->t_req_share[side] = result->v_quotient_min[side] = 0.0;
    if (file && level > 0)
        prepare_quotient(model, result, side, intermediate, info);
    const bool opened = open_side(model, side, file);
    bool failed = false;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
        failed = Calc_HT_Bolted_Resistance(model, result, 0, side, file, level, intermediate, 0) != CHECK_PASSED;
        if (!failed) {
            if (Is_Side_Hollow_Section(sd)) {
                failed = Calc_NT_Bolted_Resistance(model, result, side, file, level, intermediate, info) !=
                         CHECK_PASSED;
            } else if (file && level >= 1) {
                End_OLI_Para(file);
                Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Winkelschenkel am Nebenträger");
                Add_OLI_Space_Before(0.3);
                Print_OLI_Text(file, "%ss. Schweißnahtnachweis für den Anschluss des Nebenträgers an die Winkelschenkel\n",
                               OLI_Line_Prefix);
            }
        }
        break;
    case GELENKANSCHL_CLEATS_BOLTED:
        failed = Calc_HT_Bolted_Resistance(model, result, 0, side, file, level, intermediate, 0) != CHECK_PASSED ||
                 Calc_NT_Bolted_Resistance(model, result, side, file, level, intermediate, info) != CHECK_PASSED;
        break;
    case GELENKANSCHL_END_PLATE:
        failed = Calc_HT_Bolted_Resistance(model, result, 0, side, file, level, intermediate, 0) != CHECK_PASSED;
        break;
    case GELENKANSCHL_FIN_PLATE:
        failed = Calc_NT_Bolted_Resistance(model, result, side, file, level, intermediate, info) != CHECK_PASSED;
        break;
    default:
        break;
    }
    if (failed) {
        close_side(file, opened);
        return CHECK_FAILED;
    }

    double v, n;
    bool quotient; // v is the least V_Ed/U at this load, no resistance
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_END_PLATE) {
        v = sd->v_rd_ht;
        n = sd->n_rd_ht;
        quotient = sd->v_rd_ht_quotient != 0;
    } else if (kind == GELENKANSCHL_FIN_PLATE) {
        v = sd->v_rd_nt;
        n = sd->n_rd_nt;
        quotient = sd->v_rd_nt_quotient != 0;
    } else {
        v = std::fmin(sd->v_rd_ht, sd->v_rd_nt);
        n = std::fmin(sd->n_rd_ht, sd->n_rd_nt);
        quotient = sd->v_rd_ht_quotient || sd->v_rd_nt_quotient;
        if (file && level > 0 && (v > 0.001 || n > 0.001)) {
            // a tension beside a shear force: its N_Rd at V = 0 is worked
            // out again (without N the parts' N_Rd has no factors of N with V)
            const bool n_with_v = n > 0.001 && result->n_ed[side] > 0.01 && std::fabs(result->vz_ed[side]) > 0.01;
            const double n_v0 = n_with_v ? min_n_rd_at_v0(model, result, side, intermediate, info) : -1.0;
            print_minimum(file, model, result, side, v, n, n_v0, quotient);
        }
    }
    Set_Gelenkanschl_V_Quotient(result, side, quotient);
    result->min_v_rd[side] = v;
    result->min_n_rd[side] = n;

    if (model->required_thickness_mode) {
        if (kind == GELENKANSCHL_END_PLATE)
            Calc_Required_Bearing_Thickness(model, side, sd->v_rd_ht, file, level);
        else
            (void)Calc_HT_Bolted_Resistance(model, result, 0, side, file, level, intermediate, 1); // only t_req
    }
    close_side(file, opened);
    return CHECK_PASSED;
}

CheckResult Calc_Gelenkanschl_Side_Capacity(GelenkanschlModel *model, int side, int no_loads, int n_with_v, FILE *file,
                                            int level, int intermediate)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return CHECK_PASSED;
    const bool opened = open_side(model, side, file);
    CheckResult r = Calc_HT_Bolted_Resistance(model, nullptr, no_loads, side, file, level, intermediate, 0);
    model->side[side].ht_tension[1] = GelenkanschlTension{};
    if (r == CHECK_PASSED && n_with_v && Calc_HT_Steady_Tension(model, side, file, level, intermediate) != CHECK_PASSED)
        r = CHECK_FAILED;
    if (model->required_thickness_mode && model->kind == GELENKANSCHL_END_PLATE)
        Calc_Required_Bearing_Thickness(model, side, model->side[side].v_rd_ht, file, level);
    close_side(file, opened);
    return r;
}
