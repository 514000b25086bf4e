// Weld checks of the hinged connection: the welds of one side as a weld line
// section of a flat bar under the design forces moved to the weld group.
#include "stahl_ec3/gelenkanschl/gelweld.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelforce.h"
#include "stahl_ec3/profile/weldline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The forces of a weld group (N, Nmm) in the axes of its flat bar.
struct GroupForces {
    double N, My, Mz, Vy, Vz, Mx;
};

void print_weld_heading(FILE *file)
{
    if (!file)
        return;
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Schweißnahtnachweis");
    Add_OLI_Space_Before(0.3);
}

// A side with a load: N_Ed, M_y,Ed and V_z,Ed (all five forces with
// all_five) above 0.001 in magnitude, or no result at all. A force that is
// not a number counts as a load, so that the weld check refuses it.
bool side_loaded(const GelenkanschlResult *r, int s, bool all_five)
{
    if (!r)
        return true;
    const double f[5] = {r->n_ed[s], r->my_ed[s], r->vz_ed[s], r->mz_ed[s], r->vy_ed[s]};
    for (int i = 0; i < (all_five ? 5 : 3); ++i)
        if (!(std::fabs(f[i]) <= 0.001))
            return true;
    return false;
}

// The side's header when both sides are present.
void print_side_header(FILE *file, const GelenkanschlModel &m, int s, int level)
{
    if (m.side[0].present && m.side[1].present)
        Print_Gelenkanschl_Side_Header(file, s, level >= 2);
}

// A throat from 0 to below 0.1 mm: no weld, reported and passed. A negative
// or not finite throat goes on to the weld check, which refuses it.
bool no_weld(FILE *file, double a, int level)
{
    if (!(a >= 0.0 && a < 0.1))
        return false;
    if (file) {
        (void)Print_OLI_Violet_Note(file, "keine Schweißnaht vorhanden  ê  Nachweis wird nicht geführt");
        if (level > 0)
            Add_OLI_Space_Before(0.3);
    }
    return true;
}

// The section reset and filled with what every weld group shares; the
// welded part a flat bar h x t of the material, welded to a plate of the
// material and thickness t_plate. False when the flat bar or the plate is
// not valid (such a group cannot be judged).
bool fill_section(WeldLineSection *w, const GelenkanschlRecord &rec, double h, double t, const MaterialRecord *mat,
                  const MaterialRecord *plate_mat, double t_plate)
{
    (void)Reset_Weld_Line_Section(w);
    w->gamma_M2 = rec.model.partial_factors.gamma_M2;
    w->mode = rec.loads_verified;
    w->directional = rec.model.weld_method;
    w->weld_angle = 90.0;
    w->skip_thickness_check = 1;
    SteelProfile &p = w->profile;
    Reset_Profile(&p);
    p.source = PROFILE_SOURCE_PARAMETRIC;
    p.type = PROFILE_FLAT;
    p.h = h;
    p.t_w = t;
    Copy_Material(mat, &p.material);
    const bool profile_ok = Calc_Profile_Values(&p, nullptr, 0, nullptr) == CHECK_PASSED;
    Copy_Material(plate_mat, &w->plate.mat);
    w->plate.t = t_plate;
    const bool plate_ok = Check_Plate(&w->plate, nullptr, 0, PLATE_SEL_T_MATERIAL, nullptr) == CHECK_PASSED;
    return profile_ok && plate_ok;
}

// The weld groups of a side.
enum { GROUP_ANGLE = 0, GROUP_ANGLE_HOLLOW = 1, GROUP_END_PLATE = 2, GROUP_FIN_PLATE = 3, GROUPS = 4 };

// What fill_section reads.
struct SectionInputs {
    double h, t, t_plate, gamma_M2;
    int mode, directional;
    MaterialRecord mat, plate_mat;
};

// A group's section in the running calculation: as fill_section left it,
// with the inputs it was filled from, and the copy a combination works on.
struct KeptSection {
    unsigned calc = 0;
    SectionInputs inputs;
    bool valid = false;
    WeldLineSection filled;
    WeldLineSection section;
};

KeptSection kept_sections[GROUPS][2];
WeldLineStore kept_lines; // the lines of the running calculation's groups
unsigned kept_lines_calc = 0;

// The section a weld group of a combination works on, filled as
// fill_section fills it, and the store of its lines. Within a calculation
// the filled section and its lines are kept while the inputs stay the same,
// so that the flat bar's values, the plate's grade and the lines are found
// once; outside one the section is filled each time and nothing is kept.
struct GroupSection {
    WeldLineSection *w = nullptr;
    WeldLineStore *store = nullptr;
    bool valid = false;
    std::unique_ptr<WeldLineSection> owned;
};

void group_section(GroupSection &g, int group, int s, const GelenkanschlRecord &rec, double h, double t,
                   const MaterialRecord *mat, const MaterialRecord *plate_mat, double t_plate)
{
    const unsigned calc = Get_Gelenkanschl_Calc_Number();
    if (calc == 0) {
        g.owned = std::make_unique<WeldLineSection>();
        g.w = g.owned.get();
        g.valid = fill_section(g.w, rec, h, t, mat, plate_mat, t_plate);
        return;
    }
    if (kept_lines_calc != calc) {
        kept_lines.Clear();
        kept_lines_calc = calc;
    }
    SectionInputs in;
    std::memset(static_cast<void *>(&in), 0, sizeof in);
    in.h = h, in.t = t, in.t_plate = t_plate;
    in.gamma_M2 = rec.model.partial_factors.gamma_M2;
    in.mode = rec.loads_verified;
    in.directional = rec.model.weld_method;
    std::memcpy(static_cast<void *>(&in.mat), mat, sizeof in.mat);
    std::memcpy(static_cast<void *>(&in.plate_mat), plate_mat, sizeof in.plate_mat);
    KeptSection &k = kept_sections[group][s];
    if (k.calc != calc || std::memcmp(&k.inputs, &in, sizeof in) != 0) {
        k.calc = 0;
        k.valid = fill_section(&k.filled, rec, h, t, mat, plate_mat, t_plate);
        std::memcpy(static_cast<void *>(&k.inputs), &in, sizeof in);
        k.calc = calc;
    }
    k.section = k.filled;
    g.w = &k.section;
    g.store = &kept_lines;
    g.valid = k.valid;
}

void set_forces(WeldLineSection *w, const GroupForces &f)
{
    w->N_Ed = f.N;
    w->My_Ed = f.My;
    w->Mz_Ed = f.Mz;
    w->Vy_Ed = f.Vy;
    w->Vz_Ed = f.Vz;
    w->Mx_Ed = f.Mx;
}

const char *verdict_of(double u)
{
    return u < -TOL_PRESENT || u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

// Runs the weld line section (with the file from print level 1 on, else a
// result line at print level 0) and gives U_w as it counts. True when the
// group failed: the weld line check failed, the group could not be built, or
// U_w lies outside -0.001 .. 1.001. quiet_zero: no result line for U_w up to
// 0.001.
bool run_section(const GroupSection &g, const GelenkanschlRecord &rec, FILE *file, int level, int calc_section,
                 int details, bool quiet_zero, double *u_w)
{
    WeldLineSection *w = g.w;
    const bool valid = g.valid;
    const int limits = rec.print_options.extra_info;
    CheckResult r;
    if (level < 1) {
        r = Check_Weld_Line_Section(w, nullptr, 0, limits, calc_section, details, g.store);
    } else {
        r = Check_Weld_Line_Section(w, file, level - 1, limits, calc_section, details, g.store);
    }
    double u = Round_Utilisation(w->U_w);
    if (!valid && u >= 0.0)
        u = -1.0;
    if (file && level == 0 && (!quiet_zero || u > TOL_PRESENT || u < -TOL_PRESENT)) {
        Print_OLI_Text(file, "%sU╬\\w╬r = %s  %s\n", OLI_Line_Prefix, Get_OLI_Relation_To_One(u).c_str(),
                       verdict_of(u));
        Add_OLI_Space_Before(0.3);
    }
    *u_w = u;
    return r != CHECK_PASSED || !valid || u < -TOL_PRESENT || u > UTILISATION_LIMIT;
}

// The printed terms of a moment: a force (its symbol) times a lever arm
// (printed in metres after the raised dot), or a moment alone.
struct MomentTerm {
    const char *symbol;
    double force;
    double arm;
    bool with_arm;
};

void print_moment_line(FILE *file, const char *name, const MomentTerm *terms, int n, double total)
{
    if (!(std::fabs(total) > 0.1))
        return;
    Print_OLI_Text(file, "%s%s", OLI_Line_Prefix, name);
    bool first = true;
    for (int i = 0; i < n; ++i) {
        const MomentTerm &t = terms[i];
        const double value = t.with_arm ? t.force * t.arm : t.force;
        if (!(std::fabs(value) > 0.1))
            continue;
        Print_OLI_Text(file, "%s %s", first ? " =" : " +", t.symbol);
        if (t.with_arm)
            Print_OLI_Text(file, "%s%.3lf", OLI_Mult_Dot, t.arm * 0.001);
        first = false;
    }
    Print_OLI_Text(file, " = %.2lf kNm\n", total * 1e-6);
}

// The forces of the angle cleats in the plane of the leg, before they are
// shared by the two angles.
void print_angle_forces(FILE *file, const GroupForces &f, double n_ed, double vy_ed, double vz_ed, double my_ed,
                        double mz_ed, double e, double e_z)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s╬HSchnittrößen:\n", P);
    if (std::fabs(f.N) > 0.1)
        Print_OLI_Text(file, "%sNormalkraft N╬\\Ed╬r' = V╬\\y,Ed╬r = %.*lf kN\n", P,
                       Gelenkanschl_Load_Decimals(f.N * 0.001, 2), f.N * 0.001);
    if (std::fabs(f.Vy) > 0.1)
        Print_OLI_Text(file, "%sQuerkraft V╬\\y,Ed╬r' = -N╬\\Ed╬r = %.*lf kN\n", P,
                       Gelenkanschl_Load_Decimals(f.Vy * 0.001, 2), f.Vy * 0.001);
    if (std::fabs(f.Vz) > 0.1)
        Print_OLI_Text(file, "%sQuerkraft V╬\\z,Ed╬r' = V╬\\z,Ed╬r = %.*lf kN\n", P,
                       Gelenkanschl_Load_Decimals(f.Vz * 0.001, 2), f.Vz * 0.001);
    if (std::fabs(f.Mx) > 0.1 || std::fabs(f.My) > 0.1 || std::fabs(f.Mz) > 0.1) {
        Print_OLI_Text(file, "%saus Exzentrizität:\n", P);
        const MomentTerm my[] = {{"V╬\\y,Ed╬r", vy_ed, e_z, true}};
        print_moment_line(file, "Biegemoment M╬\\y,Ed╬r'", my, 1, f.My);
        const MomentTerm mz[] = {{"M╬\\z,Ed╬r", mz_ed, 0.0, false}, {"V╬\\y,Ed╬r", vy_ed, e, true}};
        print_moment_line(file, "Biegemoment M╬\\z,Ed╬r'", mz, 2, f.Mz);
        const MomentTerm mx[] = {{"M╬\\y,Ed╬r", my_ed, 0.0, false},
                                 {"V╬\\z,Ed╬r", vz_ed, e, true},
                                 {"N╬\\Ed╬r", n_ed, e_z, true}};
        print_moment_line(file, "Torsionsmoment M╬\\x,Ed╬r'", mx, 3, f.Mx);
    }
    Add_OLI_Space_Before(0.3);
}

// The design forces of side s; zero without a result.
struct SideForces {
    double n, my, vz, mz, vy;
};

SideForces side_forces(const GelenkanschlResult *r, int s)
{
    if (!r)
        return SideForces{0, 0, 0, 0, 0};
    return SideForces{r->n_ed[s], r->my_ed[s], r->vz_ed[s], r->mz_ed[s], r->vy_ed[s]};
}

// The angle welds (the tee's welds on a hollow secondary beam) of all
// present sides; the heading only when write_heading. True when one failed.
bool angle_welds(const GelenkanschlRecord &rec, GelenkanschlResult *result, FILE *file, int level, int calc_section,
                int details, bool write_heading)
{
    const GelenkanschlModel &m = rec.model;
    if (write_heading)
        print_weld_heading(file);
    bool failed = false;
    for (int s = 1; s >= 0; --s) {
        const GelenkanschlSide &side = m.side[s];
        if (!side.present || !side_loaded(result, s, false))
            continue;
        print_side_header(file, m, s, level);
        const bool hollow = Is_Side_Hollow_Section(&side) != 0;
        const double a = hollow ? side.a_w_h : side.a_w;
        if (no_weld(file, a, level))
            continue;
        const double H = m.kind == GELENKANSCHL_FIN_PLATE ? side.fin_plate.l : side.cleat_profile.h;
        double t = side.cleat_profile.h - side.s;
        if (m.kind == GELENKANSCHL_CLEATS_WELDED && side.web_reinforcement) {
            const double r_b = side.notch_bore ? side.r_notch : 0.0;
            const double bottom = side.notch_bottom_print ? r_b + side.a_u : 0.0;
            const double top = side.notch_top_print ? r_b + side.a_o : 0.0;
            t -= std::max(bottom, top);
        }
        GroupSection g;
        group_section(g, hollow ? GROUP_ANGLE_HOLLOW : GROUP_ANGLE, s, rec, side.b_a, t, &side.cleat_profile.material,
                      &side.nt_profile.material, side.nt_profile.t_w);
        WeldLineSection *w = g.w;
        // Positions 1 to 4 are the slots 0 to 3, numbered 1, 4, 2, 3.
        if (hollow) {
            w->throat[0] = w->throat[3] = side.a_w_h;
            w->weld_number[0] = 1;
            w->weld_number[3] = 3;
            w->shear_split = WELD_SHEAR_OWN_MOMENTS;
        } else {
            w->throat[0] = w->throat[2] = w->throat[3] = side.a_w;
            w->weld_number[0] = 1;
            w->weld_number[2] = 2;
            w->weld_number[3] = 3;
            if (side.web_reinforcement && side.a_w_h > 0.1) {
                w->throat[1] = side.a_w_h;
                w->weld_number[1] = 4;
            }
        }
        const SideForces d = side_forces(result, s);
        const double e = (side.s + H) / 2.0 + m.face_distance;
        const double e_z = m.kind == GELENKANSCHL_FIN_PLATE ? side.ecc[3] : side.ecc[1];
        GroupForces f{};
        f.N = d.vy;
        f.Vy = -d.n;
        f.Vz = d.vz;
        f.My = d.vy * e_z;
        f.Mz = d.mz + d.vy * e;
        f.Mx = d.my + d.vz * e + d.n * e_z;
        if (details && file && level >= 2 &&
            (std::fabs(f.N) > 0.1 || std::fabs(f.Vy) > 0.1 || std::fabs(f.Vz) > 0.1 || std::fabs(f.My) > 0.1 ||
             std::fabs(f.Mz) > 0.1))
            print_angle_forces(file, f, d.n, d.vy, d.vz, d.my, d.mz, e, e_z);
        // The two angles share the forces.
        set_forces(w, GroupForces{f.N / 2, f.My / 2, f.Mz / 2, f.Vy / 2, f.Vz / 2, f.Mx / 2});
        double u = 0.0;
        if (run_section(g, rec, file, level, calc_section, details, true, &u))
            failed = true;
        if (result) {
            (hollow ? result->u_weld_hollow : result->u_weld)[s] = u;
            Update_Gelenkanschl_Utilisation(&result->u_side[s], u);
        }
    }
    return failed;
}

// The weld-against-plate rule (EC 3-1-8, 4.9(6)) after the check of an end
// plate's or a fin plate's weld: true when the weld is the weaker part.
bool weld_weaker_than_plate(FILE *file, int level, double u_w, double u_a, bool fin_plate)
{
    const char *P = OLI_Line_Prefix;
    const bool weaker = u_w > u_a + TOL_PRESENT;
    if (file && (fin_plate || level > 0)) {
        Print_OLI_Text(file, "%s%s\n", P,
                       fin_plate ? "Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6)):"
                                 : "Kontrolle der Schweißnahttragfähigkeit:");
        const char *sign = fin_plate && std::fabs(u_w - u_a) < TOL_PRESENT
                               ? "="
                               : Get_Sign_Le_Plain((float)u_w, (float)(fin_plate ? u_a : u_a + TOL_PRESENT));
        Print_OLI_Text(file, "%sU╬\\w╬r = %.3lf  %s  U╬\\a╬r = %.3lf  %s\n", P, u_w, sign, u_a,
                       weaker ? Get_OLI_Not_Ok() : Get_OLI_Ok());
        if (!fin_plate)
            Add_OLI_Space_Before(0.3);
    }
    if (weaker && file && (!fin_plate || level > 0))
        (void)Print_OLI_Red_Note(file, fin_plate ? "Die Tragfähigkeit der Schweißnaht darf die Fahnenblechtragfähigkeit "
                                                   "nicht unterschreiten (EC 3-1-8, 4.9(6))"
                                                 : "Die Tragfähigkeit der Schweißnaht darf die Stirnblechtragfähigkeit "
                                                   "nicht unterschreiten (EC 3-1-8, 4.9(6))");
    return weaker;
}

// After the group's check: the weld-against-plate rule (unless the model
// safety works out the throats) and u_side. True when the rule failed.
bool store_plate_weld(const GelenkanschlRecord &rec, GelenkanschlResult *result, int s, FILE *file, int level,
                      double u, bool fin_plate)
{
    if (!result)
        return false;
    result->u_weld[s] = u;
    bool weaker = false;
    const double u_a = result->u_side[s];
    // A plate without a utilisation of its own (the connection not checked,
    // or its check failed) gives no comparison.
    if (!rec.model.check_model_safety && u_a > TOL_PRESENT && u >= 0.0 &&
        weld_weaker_than_plate(file, level, u, u_a, fin_plate)) {
        result->result_flags |= GELENKANSCHL_RESULT_WELD_OVER_PLATE;
        weaker = true;
    }
    Update_Gelenkanschl_Utilisation(&result->u_side[s], u);
    return weaker;
}

// The end plate's welds on the secondary beam's web of side s: two welds
// a_w along the web between the flanges and the notches (g.valid false when
// the group cannot be built).
void end_plate_group(GroupSection &g, const GelenkanschlRecord &rec, int s, const SideForces &d)
{
    const GelenkanschlModel &m = rec.model;
    const GelenkanschlSide &side = m.side[s];
    const SteelProfile &nt = side.nt_profile;
    const double top = std::max(nt.t_fo, side.notch_top && side.e_o > 0.01 && side.a_o > 0.01 ? side.e_o : 0.0);
    const double bottom = std::max(nt.t_fu, side.notch_bottom && side.e_u > 0.01 && side.a_u > 0.01 ? side.e_u : 0.0);
    double L = side.end_plate.l;
    if (side.ue_o < top)
        L += side.ue_o - top;
    if (side.ue_u < bottom)
        L += side.ue_u - bottom;
    // The weld starts where the plate meets the clear web.
    const double weld_top = std::max(side.ue_o, top);
    group_section(g, GROUP_END_PLATE, s, rec, L, nt.t_w, &nt.material, &side.end_plate.mat, side.end_plate.t);
    WeldLineSection *w = g.w;
    for (int i = 0; i < 4; ++i)
        w->weld_number[i] = i + 1;
    w->throat[1] = w->throat[2] = side.a_w;
    const double e = m.face_distance + side.end_plate.t;
    const double dz = nt.z_s - weld_top - L / 2.0;
    set_forces(w, GroupForces{d.n, d.my + d.vz * e + d.n * dz, d.mz + d.vy * e, d.vy, d.vz, 0.0});
}

// The fin plate of side s welded all round with a_w to the main beam's web
// (or flange); g.valid false when the group cannot be built.
void fin_plate_group(GroupSection &g, const GelenkanschlRecord &rec, int s, const SideForces &d)
{
    const GelenkanschlModel &m = rec.model;
    const GelenkanschlSide &side = m.side[s];
    const SteelProfile &ht = m.ht_profile;
    const PlateRecord &fin = side.fin_plate;
    const double t_face = m.ht_support == GELENKANSCHL_HT_WEB ? ht.t_w : s == 0 ? ht.t_fu : ht.t_fo;
    group_section(g, GROUP_FIN_PLATE, s, rec, fin.b, fin.t, &fin.mat, &ht.material, t_face);
    WeldLineSection *w = g.w;
    w->all_round = 1;
    for (int i = 0; i < 4; ++i) {
        w->weld_number[i] = i + 1;
        w->throat[i] = side.a_w;
    }
    const double e_y = (side.nt_profile.t_w + fin.t) / 2.0;
    const double dz = side.nt_profile.z_s - side.ue_o - fin.b / 2.0;
    const double x = m.face_distance;
    set_forces(w, GroupForces{d.n, d.my + d.vz * x + d.n * dz, d.mz + d.vy * x + d.n * e_y, d.vy, d.vz,
                              -(d.vy * dz + d.vz * e_y)});
}

// The end plate's (fin: the fin plate's) welds of all present, loaded
// sides, each compared with its plate. True when one failed.
bool plate_welds(const GelenkanschlRecord &rec, GelenkanschlResult *result, FILE *file, int level, int calc_section,
                 int details, bool fin)
{
    bool failed = false;
    for (int s = 1; s >= 0; --s) {
        const GelenkanschlSide &side = rec.model.side[s];
        if (!side.present || !side_loaded(result, s, fin))
            continue;
        print_side_header(file, rec.model, s, level);
        if (no_weld(file, side.a_w, level))
            continue;
        GroupSection g;
        const SideForces d = side_forces(result, s);
        if (fin)
            fin_plate_group(g, rec, s, d);
        else
            end_plate_group(g, rec, s, d);
        double u = 0.0;
        if (run_section(g, rec, file, level, level >= 2 ? calc_section : 0, details, false, &u))
            failed = true;
        if (store_plate_weld(rec, result, s, file, level, u, fin))
            failed = true;
    }
    return failed;
}

} // namespace

CheckResult Check_Angle_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    const GelenkanschlRecord *record = Get_Gelenkanschl_Work();
    if (!record)
        return CHECK_FAILED;
    const GelenkanschlModel &m = record->model;
    if (m.kind != GELENKANSCHL_CLEATS_WELDED && !Has_Hollow_Secondary_Beam(&m))
        return CHECK_PASSED;
    return angle_welds(*record, result, file, level, calc_section, details, m.kind != GELENKANSCHL_FIN_PLATE)
               ? CHECK_FAILED
               : CHECK_PASSED;
}

CheckResult Check_End_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    const GelenkanschlRecord *record = Get_Gelenkanschl_Work();
    if (!record)
        return CHECK_FAILED;
    if (record->model.kind != GELENKANSCHL_END_PLATE)
        return CHECK_PASSED;
    print_weld_heading(file);
    return plate_welds(*record, result, file, level, calc_section, details, false) ? CHECK_FAILED : CHECK_PASSED;
}

CheckResult Check_Fin_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    const GelenkanschlRecord *record = Get_Gelenkanschl_Work();
    if (!record)
        return CHECK_FAILED;
    const GelenkanschlModel &m = record->model;
    if (m.kind != GELENKANSCHL_FIN_PLATE)
        return CHECK_PASSED;
    print_weld_heading(file);
    bool failed = false;
    const bool headings = file && level > 0;
    int raised = 0;
    if (Has_Hollow_Secondary_Beam(&m)) {
        // The tee's welds on the tube first, under headings of their own.
        if (headings) {
            End_OLI_Para(file);
            Write_OLI_Heading(file, Gelenkanschl_Heading_Level + 1, "Hohlprofil");
        }
        ++Gelenkanschl_Heading_Level;
        if (angle_welds(*record, result, file, level, calc_section, details, false))
            failed = true;
        --Gelenkanschl_Heading_Level;
        if (headings) {
            if (level != 1)
                Add_OLI_Space_Before(0.3);
            End_OLI_Para(file);
            ++Gelenkanschl_Heading_Level;
            raised = 1;
            Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Fahnenblech");
        }
    }
    if (plate_welds(*record, result, file, level, calc_section, details, true))
        failed = true;
    Gelenkanschl_Heading_Level -= raised;
    return failed ? CHECK_FAILED : CHECK_PASSED;
}
