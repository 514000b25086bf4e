// Weld line section check: the driver and its stages after the lines: design
// forces and torsion, section values of the line section, the distribution
// of the forces to the lines, the stresses at the line end points and the
// check of every end point as a weld, with the result block.
#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/gammam.h"
#include "material/inputchk.h"
#include "material/stprof/stprofgeo.h"
#include "material/weld/weld.h"
#include "material/weld/weldchk.h"
#include "material/weld/weldjnt.h"
#include "stahl_ec3/profile/weldlwork.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Start value for the searches in find_extremes; any finite stress replaces it at the first
// comparison.
constexpr double DBL_BIG = 1.7976931348623157e308;

bool present(double x)
{
    // The sign does not matter and a NaN counts as absent. Forces are scaled to kN or kNm in many
    // of the calls, so the tolerance then applies to those units and not to N or Nmm.
    return std::fabs(x) > TOL_PRESENT;
}

bool has_stress(const WeldLineWork *w, int slot, int k)
{
    return present(w->sx[slot][k]) || present(w->tz[slot][k]) || present(w->ty[slot][k]);
}

bool point_used(const WeldLineWork *w, int slot, int k)
{
    // start_work marks unused points with -1. A point at z' = 0 is a real one, which is why the
    // limit lies just below zero.
    return w->pz[slot][k] > -TOL_PRESENT;
}

// The verdict of a utilisation, judged with the tolerance of the callers.
const char *verdict_of(double u)
{
    // The same rounding is used for the printed utilisation, so the number and its verdict cannot
    // contradict each other.
    return Round_Utilisation(u) > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

// The section's numbers a check can judge: finite, thicknesses, throats,
// angle and share not negative. The forces stand together, so that a run
// with kept lines checks them alone.
enum { INPUT_VALUES = 19, INPUT_FORCES_FIRST = 4, INPUT_FORCES = 6 };

void force_values(const WeldLineSection *s, CheckedInput *values)
{
    // The last entry of a value is its lower limit. Minus infinity lets a force have either sign
    // and leaves only the test for a finite number.
    const double any = -INFINITY;
    const CheckedInput forces[INPUT_FORCES] = {
        {"N╬\\Ed╬r", "N_Ed", s->N_Ed, any},
        {"M╬\\y,Ed╬r", "My_Ed", s->My_Ed, any},
        {"M╬\\z,Ed╬r", "Mz_Ed", s->Mz_Ed, any},
        {"V╬\\y,Ed╬r", "Vy_Ed", s->Vy_Ed, any},
        {"V╬\\z,Ed╬r", "Vz_Ed", s->Vz_Ed, any},
        {"M╬\\x,Ed╬r", "Mx_Ed", s->Mx_Ed, any},
    };
    std::copy(forces, forces + INPUT_FORCES, values);
}

// The order is fixed: 4 values, then the 6 forces, then 9 values of the profile, 19 in all.
// check_inputs_but_forces relies on it when it checks the indices 0 to 3 and 10 to 18 and leaves
// out 4 to 9.
void input_values(const WeldLineSection *s, CheckedInput (&values)[INPUT_VALUES])
{
    const double any = -INFINITY;
    const SteelProfile &p = s->profile;
    const CheckedInput before[INPUT_FORCES_FIRST] = {
        {"└╬\\M2╬r", "gamma_M2", s->gamma_M2, any},
        {"t", "t", s->plate.t, 0.0},
        {"┌", "theta", s->weld_angle, 0.0},
        {"Druckkontakt", "contact", s->contact_share, 0.0},
    };
    const CheckedInput after[INPUT_VALUES - INPUT_FORCES_FIRST - INPUT_FORCES] = {
        {"h", "h", p.h, 0.0},
        {"t╬\\w╬r", "t_w", p.t_w, 0.0},
        {"b╬\\fo╬r", "b_fo", p.b_fo, 0.0},
        {"t╬\\fo╬r", "t_fo", p.t_fo, 0.0},
        {"b╬\\fu╬r", "b_fu", p.b_fu, 0.0},
        {"t╬\\fu╬r", "t_fu", p.t_fu, 0.0},
        {"A", "A", p.A, 0.0},
        {"y╬\\s╬r", "y_s", p.y_s, any},
        {"z╬\\s╬r", "z_s", p.z_s, any},
    };
    CheckedInput *v = std::copy(std::begin(before), std::end(before), values);
    force_values(s, v);
    std::copy(std::begin(after), std::end(after), v + INPUT_FORCES);
}

// The throat and length of slot i.
CheckResult check_slot_inputs(const WeldLineSection *s, int i, FILE *file)
{
    const CheckedInput slot[] = {
        {"a", "a", s->throat[i], 0.0},
        {"l", "l", s->length[i], -INFINITY},   // 0.1 mm or less: the whole face
    };
    // The first pass is silent. Only when a value fails and there is a file is the check repeated
    // with the label "Linie n: ", counted from 1 and not by the weld number.
    if (Check_Input_Values(slot, 2, nullptr, 0, "") == CHECK_PASSED)
        return CHECK_PASSED;
    if (!file)
        return CHECK_FAILED;
    char label[24]; // written only for a slot to report
    std::snprintf(label, sizeof label, "Linie %d: ", i + 1);
    return Check_Input_Values(slot, 2, file, 0, label);
}

CheckResult check_inputs(const WeldLineSection *s, FILE *file)
{
    CheckedInput values[INPUT_VALUES];
    input_values(s, values);
    // The results are collected instead of returning at the first bad value, so the print names
    // the faulty values of all slots in one run.
    CheckResult r = Check_Input_Values(values, INPUT_VALUES, file, 0, "");
    for (int i = 0; i < WELD_LINE_SLOTS; ++i)
        r |= check_slot_inputs(s, i, file);
    return r;
}

// check_inputs without a print list, split: the forces alone, or every value
// but the forces.
CheckResult check_forces(const WeldLineSection *s)
{
    CheckedInput values[INPUT_FORCES];
    force_values(s, values);
    return Check_Input_Values(values, INPUT_FORCES, nullptr, 0, "");
}

CheckResult check_inputs_but_forces(const WeldLineSection *s)
{
    CheckedInput values[INPUT_VALUES];
    input_values(s, values);
    // Index 10 is the first value behind the forces. Together with check_forces this covers the
    // same values as check_inputs, so a run with kept lines and one without them reject the same
    // input.
    const int after = INPUT_FORCES_FIRST + INPUT_FORCES;
    CheckResult r = Check_Input_Values(values, INPUT_FORCES_FIRST, nullptr, 0, "");
    r |= Check_Input_Values(values + after, INPUT_VALUES - after, nullptr, 0, "");
    for (int i = 0; i < WELD_LINE_SLOTS; ++i)
        r |= check_slot_inputs(s, i, nullptr);
    return r;
}

// Half model of an I-like profile: symmetric forces and welds.
bool use_half_model(const WeldLineSection *s)
{
    // The elastic shear split is excluded here, and so is a caller's request for the full model;
    // both then work on all lines separately.
    if (!Is_Profile_I_Like(s->profile.type) || s->no_half_model || s->shear_split == WELD_SHEAR_ELASTIC)
        return false;
    // The limits are 0.01 kNm and 0.01 kN. M_z = 5000 Nmm is 0.005 kNm and still allows the half
    // model, whereas 20000 Nmm is 0.02 kNm and does not. Forces that pass are then set to zero by
    // take_forces. Written as a negated test, a NaN also leads to the full model.
    if (!(std::fabs(s->Mz_Ed) * 1e-6 < 0.01 && std::fabs(s->Vy_Ed) * 0.001 < 0.01 && std::fabs(s->Mx_Ed) * 1e-6 < 0.01))
        return false;
    // These pairs must agree with the slots that Weld_Line_Twin maps onto each other, because the
    // second slot of a pair is printed as a reference to the first. Throat and length may differ
    // by less than 0.01 mm.
    static const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto &pr : pairs)
        if (!(std::fabs(s->throat[pr[0]] - s->throat[pr[1]]) < 0.01)
            || !(std::fabs(s->length[pr[0]] - s->length[pr[1]]) < 0.01))
            return false;
    return true;
}

// "Naht 3: " of a slot.
void print_line_label(const WeldLineWork *w, int slot)
{
    Print_OLI_Text(w->file, "%s%s %d: ", OLI_Line_Prefix, w->word, w->number[slot]);
}

void print_see_twin(const WeldLineWork *w, int slot)
{
    // Callers test for a twin first; without one the index would be -1.
    Print_OLI_Text(w->file, "╬tsiehe %s %d", w->word, w->number[Weld_Line_Twin(w, slot)]);
}

// Tab stops of unit type 2 (tab columns) at c + offsets.
void set_column_tabs(double c, const double *offsets, int n)
{
    // Room for 8 stops; the callers pass 6 and 3.
    double pos[8];
    for (int i = 0; i < n; ++i)
        pos[i] = c + offsets[i];
    Set_OLI_Tab_Stops(2, nullptr, pos, n);
}

// Fails the check for forces the lines cannot carry: U_w -1 and space.
CheckResult forces_not_carried(WeldLineWork *w)
{
    // A utilisation of -1 tells the caller that no check could be made, as opposed to 0 for no
    // load and a value above 1 for an overload.
    w->s->U_w = -1.0;
    if (w->file)
        Add_OLI_Space_Before(0.3);
    return CHECK_FAILED;
}

// Design forces and torsion.
void print_design_forces(WeldLineWork *w)
{
    // Despite its name this has to run without a file too: it decides whether torsion is shared by
    // the polar moment and clears values that section_values and base_stresses read afterwards.
    FILE *f = w->file;
    const bool text = f && w->level >= 1;
    const bool torsion = present(w->Mx * 1e-6);
    if (text) {
        Print_OLI_Text(f, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", OLI_Line_Prefix);
        if (w->level >= 2)
            Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        // the forces as they are (to whole newtons), the moments at two
        // decimals
        struct {
            const char *format;
            double value;
            int decimals;
        } items[] = {
            {"N╬\\Ed╬r = %.*lf kN", w->N * 0.001, Get_OLI_Value_Decimals(w->N * 0.001, 2, 3)},
            {"M╬\\y,Ed╬r = %.*lf kNm", w->My * 1e-6, 2},
            {"V╬\\z,Ed╬r = %.*lf kN", w->Vz * 0.001, Get_OLI_Value_Decimals(w->Vz * 0.001, 2, 3)},
            {"M╬\\z,Ed╬r = %.*lf kNm", w->Mz * 1e-6, 2},
            {"V╬\\y,Ed╬r = %.*lf kN", w->Vy * 0.001, Get_OLI_Value_Decimals(w->Vy * 0.001, 2, 3)},
            {"M╬\\x,Ed╬r = %.*lf kNm", w->Mx * 1e-6, 2},
        };
        Print_OLI_Text(f, "%s", OLI_Line_Prefix);
        bool first = true;
        // Forces that are about zero are left out, and the comma is written in front of the second
        // and later ones, so the list has no loose separator. The star in the format takes the
        // decimals before the value.
        for (const auto &it : items) {
            if (!present(it.value))
                continue;
            if (!first)
                Print_OLI_Text(f, ",  ");
            Print_OLI_Text(f, it.format, it.decimals, it.value);
            first = false;
        }
        Print_OLI_Text(f, "\n");
        if (torsion && !(w->W_wt > TOL_PRESENT))
            Print_OLI_Text(f, "%sOffener Nahtanschluss: M╬\\x,Ed╬r wird über das polare Trägheitsmoment I╬\\w,p╬r "
                              "der Nähte verteilt\n",
                           OLI_Line_Prefix);
        else if (torsion && !w->s->all_round)
            Print_OLI_Text(f, "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt %s\n",
                           OLI_Line_Prefix, Get_OLI_Alert_Blue());
        if (w->level >= 2)
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    }
    // An open group (no torsion modulus) shares M_x by the polar moment of
    // its lines.
    w->polar = torsion && !(w->W_wt > TOL_PRESENT);
    // Without torsion the modulus must go as well. Otherwise it would be printed with the section
    // values and would count there as proof that lines exist.
    if (!torsion)
        w->Mx = w->W_wt = 0.0;
}

// Section values about the centroid of the line section; CHECK_FAILED when
// there is no line section.
CheckResult section_values(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    // Up to here the second moments refer to the profile's centroid; they are moved to the
    // centroid of the lines by the parallel axis rule. Areas of 1000 mm² at z = -100 and 3000 mm²
    // at z = 100 give S_y = 200000, z_w = 50 mm and a reduction of I_wy by 4000 · 50² = 1e7 mm⁴.
    // The centroid must be known before the reductions.
    if (w->A_w > TOL_PRESENT) {
        w->y_w = w->S_z / w->A_w;
        w->z_w = w->S_y / w->A_w;
        w->I_wyz -= w->A_w * w->y_w * w->z_w;
        w->I_wy -= w->A_w * w->z_w * w->z_w;
        w->I_wz -= w->A_w * w->y_w * w->y_w;
    } else {
        w->y_w = w->z_w = 0.0;
    }
    // The half model has no V_y, so the area that would carry it is dropped before the print and
    // before the test for missing lines.
    if (w->half)
        w->A_wy = 0.0;
    // The sum holds about the lines' own centroid, so it has to follow the shift above.
    // point_torsion divides by it.
    w->I_wp = w->I_wy + w->I_wz;
    // All six values have to be missing. A single one, for instance a shear area without a second
    // moment, is enough to go on, and the later stages then decide whether the forces can be
    // carried.
    if (!(w->A_w > TOL_PRESENT) && !(w->A_wz > TOL_PRESENT) && !(w->W_wt > TOL_PRESENT) && !(w->I_wy > TOL_PRESENT)
        && !(w->I_wz > TOL_PRESENT) && !(w->A_wy > TOL_PRESENT)) {
        // No line left: the check cannot be made.
        if (f)
            Print_OLI_Text(f, "%sKein Linienquerschnitt vorhanden (keine wirksamen %s)  ê  Nachweis nicht möglich %s\n",
                           OLI_Line_Prefix, w->line_mode ? "Linien" : "Nähte", Get_OLI_Not_Ok());
        s->U_w = -1.0;
        if (f)
            Add_OLI_Space_Before(0.3);
        return CHECK_FAILED;
    }
    // This keeps the division by I_wp in point_torsion valid: when polar is set and the run goes
    // on, I_wp is above the tolerance.
    if (w->polar && !(w->I_wp > TOL_PRESENT)) {
        // Lines without a polar moment carry no torsion.
        if (f)
            Print_OLI_Text(f, "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden, %s\n",
                           OLI_Line_Prefix, Get_OLI_Not_Ok());
        return forces_not_carried(w);
    }
    // The values are complete at this point; what follows is print.
    if (!(f && w->level >= 1))
        return CHECK_PASSED;
    if (w->level >= 2)
        Add_OLI_Space_Before(0.3);
    Print_OLI_Text(f, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", OLI_Line_Prefix);
    if (w->level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    const SteelProfile &p = s->profile;
    if (s->all_round && p.rolled && p.r > 0.1 && p.type != PROFILE_FLAT && !Weld_Line_Round(w)
        && (p.type != PROFILE_RHS || !(w->s_o > TOL_PRESENT)))
        Print_OLI_Text(f, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n",
                       OLI_Line_Prefix);
    if (w->A_w > TOL_PRESENT) {
        Print_OLI_Text(f, "%s▓A╬\\w╬r = %.2lf cm²,  ", OLI_Line_Prefix, w->A_w * 0.01);
        if (s->shear_split == WELD_SHEAR_CONVENTIONAL) {
            if (w->A_wy > TOL_PRESENT)
                Print_OLI_Text(f, "A╬\\w,y╬r = %.2lf cm²,  ", w->A_wy * 0.01);
            if (w->A_wz > TOL_PRESENT)
                Print_OLI_Text(f, "A╬\\w,z╬r = %.2lf cm²,  ", w->A_wz * 0.01);
        }
        Print_OLI_Text(f, "▓l╬\\w╬r = %.1lf cm\n", w->total_length * 0.1);
    }
    if (w->I_wy > TOL_PRESENT || w->I_wz > TOL_PRESENT || w->W_wt > TOL_PRESENT || w->polar) {
        Print_OLI_Text(f, "%s", OLI_Line_Prefix);
        if (w->I_wy > TOL_PRESENT)
            Print_OLI_Text(f, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", w->I_wy * 0.0001);
        if (w->I_wz > TOL_PRESENT)
            Print_OLI_Text(f, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", w->I_wz * 0.0001);
        if (present(w->I_wyz))
            Print_OLI_Text(f, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", w->I_wyz * 0.0001);
        if (w->W_wt > TOL_PRESENT)
            Print_OLI_Text(f, "W╬\\w,t╬r = %.2lf cm·,  ", w->W_wt * 0.001);
        if (w->polar)
            Print_OLI_Text(f, "I╬\\w,p╬r = I╬\\w,y╬r + I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", w->I_wp * 0.0001);
        // Tiny offsets from rounding are shown as a plain 0.0, which also avoids a printed minus
        // zero.
        auto shown = [](double v) { return std::fabs(v) > 0.01 ? v : 0.0; };
        if (!w->half)
            Print_OLI_Text(f, "úy╬\\w╬r = %.1lf mm,  ", shown(w->y_w));
        Print_OLI_Text(f, "úz╬\\w╬r = %.1lf mm\n", shown(w->z_w));
    }
    if (w->level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    return CHECK_PASSED;
}

// Distribution of the forces to the lines (every type but the round ones).
CheckResult distribute_forces(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    const int split = s->shear_split;
    const double N = w->N, My = w->My, Mz = w->Mz, Vy = w->Vy, Vz = w->Vz;
    // With the conventional split the shear forces are left to conventional_shear, so they alone
    // give no reason to distribute anything here.
    const bool shear_forces = split != WELD_SHEAR_CONVENTIONAL && (present(Vy * 0.001) || present(Vz * 0.001));
    if (!(present(N * 0.001) || present(My * 1e-6) || present(Mz * 1e-6) || shear_forces))
        return CHECK_PASSED;
    const bool print = w->details && f && w->level >= 1;
    if (f) {
        static const double offsets[6] = {7, 21, 35, 49, 63, 77};
        set_column_tabs((Get_OLI_Indent() + (w->level >= 2 ? 0.3 : 0.0)) / OLI_Tab_Column_Width, offsets, 6);
    }
    if (print) {
        if (w->level >= 2)
            Add_OLI_Space_Before(0.3);
        Print_OLI_Text(f, "%s╬HSchnittgrößenverteilung:\n", OLI_Line_Prefix);
        if (w->level >= 2)
            Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    }
    double dy[WELD_LINE_SLOTS], dz[WELD_LINE_SLOTS], Iy[WELD_LINE_SLOTS], Iz[WELD_LINE_SLOTS], Iyz[WELD_LINE_SLOTS];
    double sIy = 0.0, sIz = 0.0, sIyz = 0.0;
    for (int i = 0; i < WELD_LINE_SLOTS; ++i) {
        // Distances of each line from the centroid of the group. With the own-moments split a line
        // counts only with its own second moments; otherwise the parallel axis part is added, so a
        // line of 1000 mm² at dz = 100 mm gains 1e7 mm⁴.
        dy[i] = w->yi[i] - w->y_w;
        dz[i] = w->zi[i] - w->z_w;
        if (split == WELD_SHEAR_OWN_MOMENTS) {
            Iy[i] = w->Iyi[i], Iz[i] = w->Izi[i], Iyz[i] = 0.0;
        } else {
            Iy[i] = w->Iyi[i] + w->Ai[i] * dz[i] * dz[i];
            Iz[i] = w->Izi[i] + w->Ai[i] * dy[i] * dy[i];
            Iyz[i] = w->Ai[i] * dy[i] * dz[i];
        }
        sIy += Iy[i], sIz += Iz[i], sIyz += Iyz[i];
    }
    // The first determinant belongs to the whole group and the second to the sums of the line
    // values just collected. The second is used only by the own-moments split, where the mixed
    // terms are zero and it reduces to the product of the two sums.
    const double IY = w->I_wy, IZ = w->I_wz, IYZ = w->I_wyz;
    const double det = IY * IZ - IYZ * IYZ, det2 = sIy * sIz - sIyz * sIyz;
    int slots[WELD_LINE_SLOTS];
    const int n = Weld_Line_Visit_Order(w, slots);
    double sumN = 0.0, sumMy = 0.0, sumMz = 0.0, sumVy = 0.0, sumVz = 0.0;
    for (int k = 0; k < n; ++k) {
        const int i = slots[k];
        const double A = w->Ai[i];
        double Ni = 0.0, Myi = 0.0, Mzi = 0.0, Vyi = 0.0, Vzi = 0.0;
        // With I_wyz = 0 the formulas reduce to Ni = A (N/A_w + My dz/I_wy - Mz dy/I_wz) and Myi =
        // My Iyi/I_wy. If the determinant is about zero, the group lacks stiffness in some
        // direction; the shares stay 0 and the comparison of the sums at the end reports the
        // forces as not carried.
        if (std::fabs(det) > TOL_PRESENT) {
            const double sigma_N = w->A_w > TOL_PRESENT ? N / w->A_w : 0.0;
            Ni = A * (sigma_N + (My * (IZ * dz[i] - IYZ * dy[i]) + Mz * (IYZ * dz[i] - IY * dy[i])) / det);
            Myi = w->Iyi[i] * (My * IZ + Mz * IYZ) / det;
            Mzi = w->Izi[i] * (My * IYZ + Mz * IY) / det;
        }
        // Without a mixed moment a line takes Vy in the ratio Iz[i]/I_wz and Vz in the ratio
        // Iy[i]/I_wy. The other terms couple both directions when the group is not symmetric.
        if (split == WELD_SHEAR_ELASTIC && std::fabs(det) > TOL_PRESENT) {
            Vyi = (Vy * (IY * Iz[i] - IYZ * Iyz[i]) + Vz * (IZ * Iyz[i] - IYZ * Iz[i])) / det;
            Vzi = (Vz * (IZ * Iy[i] - IYZ * Iyz[i]) + Vy * (IY * Iyz[i] - IYZ * Iy[i])) / det;
        } else if (split == WELD_SHEAR_OWN_MOMENTS) {
            // In this branch the mixed terms are zero, so V_y is shared by Iz[i]/sIz and V_z by
            // Iy[i]/sIy.
            if (std::fabs(det2) > TOL_PRESENT) {
                Vyi = (Vy * (Iz[i] * sIy - Iyz[i] * sIyz) + Vz * (Iyz[i] * sIz - Iz[i] * sIyz)) / det2;
                Vzi = (Vz * (Iy[i] * sIz - Iyz[i] * sIyz) + Vy * (Iyz[i] * sIy - Iy[i] * sIyz)) / det2;
            } else {
                // One of the two sums is about zero, as for parallel lines of no width. The ratio
                // that exists is then used for both directions: two equal lines with Iz = 0 have
                // ry = 0.5, rz takes over that 0.5, and each line gets half of V_y and half of
                // V_z. A line with neither ratio gets nothing.
                const double m = std::max(sIy, sIz);
                if (m > TOL_PRESENT) {
                    double rz = Iz[i] / m, ry = Iy[i] / m;
                    if (!(rz > TOL_PRESENT))
                        rz = ry;
                    if (!(ry > TOL_PRESENT))
                        ry = rz;
                    if (rz > TOL_PRESENT) {
                        Vyi = rz * Vy;
                        Vzi = ry * Vz;
                    }
                }
            }
        }
        w->Ni[i] = Ni, w->Myi[i] = Myi, w->Mzi[i] = Mzi, w->Vyi[i] = Vyi, w->Vzi[i] = Vzi;
        for (int p = 0; p < WELD_LINE_POINTS; ++p) {
            // Points marked -1 are unused and keep their zero stresses.
            if (!(w->pz[i][p] >= -TOL_PRESENT))
                continue;
            // Stress from the line's own forces. z' is moved by z_s to the profile's centroid
            // before the line's position is taken off: z' = 300, z_s = 150 and zi = 140 leave a
            // lever arm of 10 mm. The bending parts are skipped for a line without a second moment
            // in that direction, which avoids a division by zero.
            double sx = A > TOL_PRESENT ? Ni / A : 0.0;
            if (w->Iyi[i] > TOL_PRESENT)
                sx += (w->pz[i][p] - s->profile.z_s - w->zi[i]) * Myi / w->Iyi[i];
            if (w->Izi[i] > TOL_PRESENT)
                sx -= (w->py[i][p] - w->yi[i]) * Mzi / w->Izi[i];
            w->sx[i][p] = sx;
            w->tz[i][p] = A > TOL_PRESENT ? Vzi / A : 0.0;
            w->ty[i][p] = A > TOL_PRESENT ? Vyi / A : 0.0;
        }
        // A mirrored line is printed as a reference to its twin, but its share is still calculated
        // and enters the sums below.
        if (print && (present(Ni) || present(Myi) || present(Mzi) || present(Vyi) || present(Vzi))) {
            print_line_label(w, i);
            if (Weld_Line_Twin(w, i) >= 0) {
                print_see_twin(w, i);
            } else {
                const struct {
                    const char *format;
                    double value;
                } items[] = {
                    {"╬tN╬\\w╬r = %.2lf kN ", Ni * 0.001},     {"╬tM╬\\y,w╬r = %.2lf kNm ", Myi * 1e-6},
                    {"╬tM╬\\z,w╬r = %.2lf kNm ", Mzi * 1e-6},  {"╬tV╬\\y,w╬r = %.2lf kN ", Vyi * 0.001},
                    {"╬tV╬\\z,w╬r = %.2lf kN ", Vzi * 0.001},
                };
                for (const auto &it : items)
                    if (present(it.value))
                        Print_OLI_Text(f, it.format, it.value);
            }
            Print_OLI_Text(f, "\n");
        }
        // The shares are put together again: forces are added directly, and moments as lever arm
        // times normal force plus the line's own moment. Only the visited lines contribute, so a
        // line without a valid number shows up as a missing share.
        sumN += Ni;
        sumMy += dz[i] * Ni + Myi;
        sumMz += -dy[i] * Ni + Mzi;
        sumVy += Vyi;
        sumVz += Vzi;
    }
    // The sums must give the acting forces back, within the tolerance in kN and kNm. If 100 kN act
    // and the visited lines add up to 50 kN, the difference of 50 fails the check.
    const bool axial_bad = present((sumN - N) * 0.001) || present((sumMy - My) * 1e-6) || present((sumMz - Mz) * 1e-6);
    // The conventional split leaves all line shears at 0 here, so comparing them would always fail
    // under shear.
    const bool shear_bad = split != WELD_SHEAR_CONVENTIONAL
                           && (present((sumVy - Vy) * 0.001) || present((sumVz - Vz) * 0.001));
    if (axial_bad && f)
        Print_OLI_Text(f, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", OLI_Line_Prefix,
                       Get_OLI_Not_Ok());
    if (shear_bad && f)
        Print_OLI_Text(f, "%sQuerkräfte können nicht aufgenommen werden, %s\n", OLI_Line_Prefix, Get_OLI_Not_Ok());
    if (print && w->level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    if (axial_bad || shear_bad)
        return forces_not_carried(w);
    return CHECK_PASSED;
}

// Conventional shear split: uniform shear stresses on the lines along y and z.
CheckResult conventional_shear(WeldLineWork *w)
{
    FILE *f = w->file;
    // Each direction needs its own area, because V_y is carried by the lines along y and V_z by
    // those along z. Neither force can move to the lines of the other direction.
    const bool vy = present(w->Vy * 0.001), vz = present(w->Vz * 0.001);
    if (w->details && f && w->level >= 1 && (vy || vz)) {
        Print_OLI_Text(f, "%saus konventioneller Querkraftaufteilung:", OLI_Line_Prefix);
        if (vy)
            Print_OLI_Text(f, "  V╬\\y,w╬r = %.2lf kN", w->Vy * 0.001);
        if (vz)
            Print_OLI_Text(f, "  V╬\\z,w╬r = %.2lf kN", w->Vz * 0.001);
        Print_OLI_Text(f, "\n");
    }
    static const char text[] =
        "%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n";
    if (vy && !(w->A_wy > TOL_PRESENT)) {
        if (f) {
            Print_OLI_Text(f, text, OLI_Line_Prefix, "y", Get_OLI_Not_Ok());
            // The z direction is reported here too, because the return below would hide that
            // second failure.
            if (vz && !(w->A_wz > TOL_PRESENT))
                Print_OLI_Text(f, text, OLI_Line_Prefix, "z", Get_OLI_Not_Ok());
        }
        return forces_not_carried(w);
    }
    // An area without its force is cleared, so that later tests of the area also tell whether the
    // force acts.
    if (!vy)
        w->A_wy = 0.0;
    if (vz && !(w->A_wz > TOL_PRESENT)) {
        if (f)
            Print_OLI_Text(f, text, OLI_Line_Prefix, "z", Get_OLI_Not_Ok());
        return forces_not_carried(w);
    }
    if (!vz)
        w->A_wz = 0.0;
    return CHECK_PASSED;
}

// Which conventional shear a slot carries.
int shear_direction(const WeldLineWork *w, int slot)
{
    // These slots take no conventional shear whatever their direction entry says; point_stresses
    // leaves their values as they are.
    if (slot >= 8 && slot <= 11)
        return WELD_DIR_NONE;
    return w->dir[slot];
}

void print_end_points(WeldLineWork *w)
{
    FILE *f = w->file;
    static const double offsets[3] = {7, 13, 27};
    // The extra 0.3 is the indent set further down; the stops are fixed before the heading is
    // written.
    set_column_tabs((Get_OLI_Indent() + 0.3) / OLI_Tab_Column_Width, offsets, 3);
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(f, "%s╬HEndpunkte der %s", OLI_Line_Prefix, w->line_mode ? "Linien" : "Nähte");
    Print_OLI_Text(f, ":\n");
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    int slots[WELD_LINE_SLOTS];
    const int n = Weld_Line_Visit_Order(w, slots);
    for (int k = 0; k < n; ++k) {
        const int i = slots[k];
        // The line's name is written with its first shown point only; the further points start at
        // the tab stop below it.
        bool first = true;
        for (int p = 0; p < WELD_LINE_POINTS; ++p) {
            if (!Weld_Line_Point_Shown(w, i, p))
                continue;
            if (first)
                Print_OLI_Text(f, "%s%s %d, ", OLI_Line_Prefix, w->word, w->number[i]);
            first = false;
            Print_OLI_Text(f, "╬tPkt. %d: ", p);
            Print_OLI_Text(f, "╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", w->py[i][p], w->pz[i][p]);
        }
    }
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// Extreme stresses over the points with a stress of the slots first..last:
// the largest and smallest sigma_w,x and the largest tau_w,y and tau_w,z;
// each stays 0 when no point has a stress.
struct Extremes {
    double sigma_max, sigma_min, tau_y_max, tau_z_max;
};

Extremes find_extremes(const WeldLineWork *w, int first, int last)
{
    double smax = -DBL_BIG, smin = DBL_BIG, tymax = -DBL_BIG, tzmax = -DBL_BIG;
    for (int i = first; i <= last; ++i)
        for (int q = 0; q < WELD_LINE_POINTS; ++q) {
            // Points without a stress are left out. Otherwise their zeros would hide the real
            // extremes, for example a largest sigma of -80 N/mm² in a line under compression
            // throughout.
            if (!has_stress(w, i, q))
                continue;
            smax = std::max(smax, w->sx[i][q]);
            smin = std::min(smin, w->sx[i][q]);
            tymax = std::max(tymax, w->ty[i][q]);
            tzmax = std::max(tzmax, w->tz[i][q]);
        }
    // If no point had a stress, the start values are still there, far outside ±10000 N/mm², and
    // are turned into 0. The shear values are compared with their sign, so they are the largest
    // and not the largest in amount.
    auto largest = [](double v) { return v < -10000.0 ? 0.0 : v; };
    return {largest(smax), smin > 10000.0 ? 0.0 : smin, largest(tymax), largest(tzmax)};
}

// The heading of the stress list: the end points first, then the tab stops.
void open_stress_list(WeldLineWork *w, bool round)
{
    const SteelProfile &p = w->s->profile;
    FILE *f = w->file;
    const int level = w->level;
    // The list of end points sets tab stops of its own, so it has to be written before the stops
    // of the stress list are set.
    if (f && level >= 2 && w->limits && w->details && !round)
        print_end_points(w);
    if (!f)
        return;
    // The stops are measured from the indent that the list will have, which at level 2 is 0.3 more
    // than now. That indent is opened at the end of this function and closed in
    // end_point_stresses.
    const double c = (Get_OLI_Indent() + (level >= 2 ? 0.3 : 0.0)) / OLI_Tab_Column_Width;
    const double d = round || level < 1 ? c + 24.0 : c + 13.0;
    const double pos[5] = {c + 7.0, d, d + 17.0, d + 34.0, d + 51.0};
    Set_OLI_Tab_Stops(2, nullptr, pos, 5);
    if (level >= 2) {
        Add_OLI_Space_Before(0.3);
        if (p.type == PROFILE_TUBE)
            Print_OLI_Text(f, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", OLI_Line_Prefix);
        else
            Print_OLI_Text(f, "%s╬HSpannungen in den Endpunkten der %s:\n", OLI_Line_Prefix,
                           w->line_mode ? "Linien" : "Nähte");
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    }
}

// The normal force (kN) and the moments at the centroid of the line section
// (kNm).
struct CentroidMoments {
    double N_kN, Mwy, Mwz;
};

// The moments at the centroid of the line section; prints those that differ
// from the profile's.
CentroidMoments centroid_moments(const WeldLineWork *w)
{
    FILE *f = w->file;
    const double N_kN = w->N * 0.001, My = w->My * 1e-6, Mz = w->Mz * 1e-6;
    // N acts at the profile's centroid, so moving it to the lines' centroid changes the moment.
    // With M_y = 50 kNm, N = 200 kN and z_w = 30 mm the result is 50 - 200 · 30 · 0.001 = 44 kNm.
    const double Mwy = std::fabs(w->z_w) > TOL_PRESENT ? My - N_kN * w->z_w * 0.001 : My;
    const double Mwz = std::fabs(w->y_w) > TOL_PRESENT ? Mz - N_kN * w->y_w * 0.001 : Mz;
    const bool dMy = present(Mwy - My), dMz = present(Mwz - Mz);
    if (f && w->level >= 2 && (dMy || dMz)) {
        Print_OLI_Text(f, "%s", OLI_Line_Prefix);
        if (dMy) {
            Print_OLI_Text(f, "M╬\\w,y╬r");
            Print_OLI_Text(f, " = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r", OLI_Raised_Dot);
            Print_OLI_Text(f, " = %.2lf kNm", Mwy);
            if (dMz)
                Print_OLI_Text(f, ",  ");
        }
        if (dMz) {
            Print_OLI_Text(f, "M╬\\w,z╬r");
            Print_OLI_Text(f, " = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r", OLI_Raised_Dot);
            Print_OLI_Text(f, " = %.2lf kNm", Mwz);
        }
        Print_OLI_Text(f, "\n");
    }
    return {N_kN, Mwy, Mwz};
}

// The stresses every point starts from, and which of them the section has.
struct BaseStresses {
    double sigma_N, tau_zc, tau_yc, ky, kz, contact;
    bool vy, vz, torsion, normal, whole, conventional;
};

// The base stresses of the line section; section values without a force to
// carry are cleared, the contact share is capped at 75 %.
BaseStresses base_stresses(WeldLineWork *w, const CentroidMoments &m)
{
    WeldLineSection *s = w->s;
    const bool n_present = present(m.N_kN), my_present = present(m.Mwy), mz_present = present(m.Mwz);
    const bool vy = present(w->Vy * 0.001), vz = present(w->Vz * 0.001);
    // From here on a nonzero area or second moment also means that its force acts. point_stresses
    // needs no further look at the forces because of that.
    if (!n_present)
        w->A_w = 0.0;
    if (!my_present)
        w->I_wy = 0.0;
    if (!mz_present)
        w->I_wz = 0.0;
    if (w->A_wy > TOL_PRESENT || w->A_wz > TOL_PRESENT) {
        if (!vy)
            w->A_wy = 0.0;
        if (!vz)
            w->A_wz = 0.0;
    }
    if (!present(w->Mx * 1e-6))
        w->W_wt = 0.0;
    // A missing area or modulus gives a stress of 0 instead of a division by zero.
    auto quotient = [](double a, double b) { return b > TOL_PRESENT ? a / b : 0.0; };
    BaseStresses b;
    b.sigma_N = quotient(w->N, w->A_w), b.tau_zc = quotient(w->Vz, w->A_wz), b.tau_yc = quotient(w->Vy, w->A_wy);
    w->tau_T = quotient(w->Mx, w->W_wt);
    // Starts the search for the largest torsional stress, which stresses_of_points carries on
    // point by point.
    w->tau_T_max = 0.0;
    b.torsion = present(w->tau_T) || w->polar;
    // The capped share is written back to the caller's record, where print_check_heading reads it:
    // 0.9 becomes 0.75 and is printed as 75 %.
    if (s->contact_share > 0.75)
        s->contact_share = 0.75;
    b.contact = s->contact_share;
    // The moments come in kNm and go back to Nmm. The quotient is a stress per mm of lever arm, so
    // a point multiplies it by its distance from the lines' centroid.
    b.ky = quotient(m.Mwy * 1e6, w->I_wy), b.kz = quotient(m.Mwz * 1e6, w->I_wz);
    b.normal = n_present || my_present || mz_present;
    // For the types whose forces were distributed to the lines, run_forces has cleared these three
    // values. The flag is then false and the stresses of distribute_forces stay in place.
    b.whole = w->A_w > TOL_PRESENT || w->I_wy > TOL_PRESENT || w->I_wz > TOL_PRESENT;
    b.conventional = w->A_wy > TOL_PRESENT || w->A_wz > TOL_PRESENT;
    b.vy = vy, b.vz = vz;
    return b;
}

// Normal and conventional shear stress of point q of slot i, without torsion;
// a compressed point gives its contact share away.
void point_stresses(WeldLineWork *w, int i, int q, const BaseStresses &b, bool round)
{
    const SteelProfile &p = w->s->profile;
    const double y = w->py[i][q], z = w->pz[i][q];
    double &sx = w->sx[i][q], &ty = w->ty[i][q], &tz = w->tz[i][q];
    // This overwrites sx. It is meant for the sections without distributed forces, where the
    // normal stress follows from the values of the whole section.
    if (b.whole) {
        sx = b.sigma_N;
        if (w->I_wy > TOL_PRESENT)
            sx += b.ky * (z - p.z_s - w->z_w);
        if (w->I_wz > TOL_PRESENT)
            sx -= b.kz * (y - w->y_w);
    }
    // With a share of 0.4 a stress of -100 N/mm² leaves -60 N/mm² for the weld, while tension
    // stays in full. The mark makes the print name the contact. The stresses must be taken through
    // this step once only, since a second pass would reduce them again.
    if (b.contact > TOL_PRESENT && sx < -TOL_PRESENT) {
        sx *= 1.0 - b.contact;
        w->contact[i][q] = 1;
    }
    if (b.conventional) {
        if (round) {
            // For the round types tz holds the stress along the circumference, and half of h is
            // the radius. At the side (y = r, z at the centroid) it is the full share of V_z; at
            // the top (y = 0, z - z_s = -r) it is the full share of V_y.
            tz = (b.tau_zc * y - b.tau_yc * (z - p.z_s)) / (p.h / 2.0);
            ty = 0.0;
        } else {
            const int d = shear_direction(w, i);
            // Lines along z take only V_z and lines along y only V_y. A line without a direction
            // gets 0.
            if (i < 8 || i > 11) {
                tz = d == WELD_DIR_Z ? b.tau_zc : 0.0;
                ty = d == WELD_DIR_Y ? b.tau_yc : 0.0;
            }
        }
    }
}

// The torsional shear stress of a point along y and z.
struct PointTorsion {
    double ty_T, tz_T;
};

// Torsional shear stress of point q of slot i: a closed group carries tau_T
// as a flow circulating along its lines, an open one tau = M_x r / I_w,p
// about the centroid of its lines.
PointTorsion point_torsion(const WeldLineWork *w, int i, int q, bool round)
{
    const SteelProfile &p = w->s->profile;
    const double y = w->py[i][q], z = w->pz[i][q];
    double ty_T = 0.0, tz_T = 0.0;
    if (w->polar) {
        // The stress stands at right angles to the radius from the lines' centroid, hence the
        // crossed lever arms and the one minus sign. M_x = 1e6 Nmm, a distance of 100 mm and I_wp
        // = 2e7 mm⁴ give 5 N/mm².
        ty_T = -w->Mx * (z - p.z_s - w->z_w) / w->I_wp;
        tz_T = w->Mx * (y - w->y_w) / w->I_wp;
    } else if (round) {
        // In the round types tz already means the direction along the circumference, so the
        // torsional stress can be added to it directly.
        tz_T = w->tau_T;
    } else if (w->dir[i] == WELD_DIR_Y) {
        // flow[i] scales the common stress for this line, including its sense. Lines with no
        // direction along y or z take no part.
        ty_T = w->flow[i] * w->tau_T;
    } else if (w->dir[i] == WELD_DIR_Z) {
        tz_T = w->flow[i] * w->tau_T;
    }
    return {ty_T, tz_T};
}

// The stresses of one point, or the twin it is shown with, in the stress list.
void print_point_stresses(const WeldLineWork *w, int i, int q, const BaseStresses &b, bool round, bool first,
                          double tau_T_point)
{
    FILE *f = w->file;
    // At this time the stored values hold no torsion yet. The index V marks them as the part from
    // the shear forces, and torsion is shown separately or, for the round types, also as a sum.
    const double sx = w->sx[i][q], ty = w->ty[i][q], tz = w->tz[i][q];
    if (round) {
        Print_OLI_Text(f, "%sPkt. %d: ", OLI_Line_Prefix, q);
    } else {
        if (first)
            Print_OLI_Text(f, "%s%s %d, ", OLI_Line_Prefix, w->word, w->number[i]);
        Print_OLI_Text(f, "╬tPkt. %d: ", q);
    }
    if (Weld_Line_Twin(w, i) >= 0) {
        print_see_twin(w, i);
    } else {
        // When this point has no value but the run has such a force, an empty tab column is
        // written so that the following columns stay aligned.
        if (present(sx))
            Print_OLI_Text(f, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", sx);
        else if (b.normal)
            Print_OLI_Text(f, "╬t ");
        const char *V = b.torsion ? "V" : "";
        if (round) {
            Print_OLI_Text(f, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", V, tz);
            if (b.torsion)
                Print_OLI_Text(f, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²", w->tau_T, tz + w->tau_T);
        } else {
            if (present(ty))
                Print_OLI_Text(f, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", V, ty);
            else if (b.vy || b.torsion)
                Print_OLI_Text(f, "╬t ");
            if (present(tz))
                Print_OLI_Text(f, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", V, tz);
            else if (b.vz || b.torsion)
                Print_OLI_Text(f, "╬t ");
            if (b.torsion)
                Print_OLI_Text(f, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", tau_T_point);
        }
        if (w->contact[i][q])
            Print_OLI_Text(f, "  (Druckkontakt)");
    }
    Print_OLI_Text(f, "\n");
}

// The stresses of every used end point, torsion included; prints them at
// level 2.
void stresses_of_points(WeldLineWork *w, const BaseStresses &b, bool round)
{
    const bool print = w->file && w->level >= 2;
    int slots[WELD_LINE_SLOTS];
    const int n = Weld_Line_Visit_Order(w, slots);
    for (int k = 0; k < n; ++k) {
        const int i = slots[k];
        const int twin = Weld_Line_Twin(w, i);
        bool first = true;
        for (int q = 0; q < WELD_LINE_POINTS; ++q) {
            // Slots are visited in printing order, and unused points are passed over before their
            // stresses are touched.
            if (!(w->pz[i][q] > -TOL_PRESENT))
                continue;
            point_stresses(w, i, q, b, round);
            const PointTorsion t = point_torsion(w, i, q, round);
            // In an open group the torsional stress depends on the distance from the centroid, so
            // it is formed from both components. In a closed or round one it is the same value
            // everywhere.
            const double tau_T_point = w->polar ? std::hypot(t.ty_T, t.tz_T) : w->tau_T;
            w->tau_T_max = std::max(w->tau_T_max, tau_T_point);
            // A twin gets one line with the reference to the other weld; its further points are
            // calculated without a print.
            if (print && (has_stress(w, i, q) || b.torsion) && !(twin >= 0 && !first)) {
                print_point_stresses(w, i, q, b, round, first, tau_T_point);
                first = false;
            }
            // Torsion is added after the print, because the list shows both parts separately. From
            // here on the extremes and the weld check read the full stresses.
            w->ty[i][q] += t.ty_T;
            w->tz[i][q] += t.tz_T;
        }
    }
}

// The extreme stresses over all points.
void print_extremes(const WeldLineWork *w, const BaseStresses &b, bool round)
{
    FILE *f = w->file;
    const int level = w->level;
    // This needs the stresses with torsion included, so it may run only after stresses_of_points.
    const Extremes e = find_extremes(w, 0, WELD_LINE_SLOTS - 1);
    if (level == 1) {
        Print_OLI_Text(f, "%s╬HExtremale Spannungen:\n", OLI_Line_Prefix);
        Print_OLI_Text(f, "%s", OLI_Line_Prefix);
    } else {
        // The summary line stands one step further out than the list above it; the indent is
        // restored at the end for the caller to close.
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
        Print_OLI_Text(f, "%sExtremale Spannungen  ", OLI_Line_Prefix);
    }
    Print_OLI_Text(f, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²", e.sigma_max, e.sigma_min);
    if (round) {
        Print_OLI_Text(f, "  Í╬\\w,t,max╬r = %.1lf N/mm²", e.tau_z_max);
    } else {
        if (b.vy)
            Print_OLI_Text(f, "  Í╬\\w,y,max╬r = %.1lf N/mm²", e.tau_y_max);
        if (b.vz)
            Print_OLI_Text(f, "  Í╬\\w,z,max╬r = %.1lf N/mm²", e.tau_z_max);
    }
    Print_OLI_Text(f, "\n");
    if (level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}

// Stresses at the end points of the lines; prints them and the extremes.
void end_point_stresses(WeldLineWork *w)
{
    FILE *f = w->file;
    const bool round = Weld_Line_Round(w) != 0;
    // The order matters: the heading sets the tab stops and indent for the lines that follow, the
    // moments decide which section values base_stresses keeps, and the points need both results.
    open_stress_list(w, round);
    const CentroidMoments m = centroid_moments(w);
    const BaseStresses b = base_stresses(w, m);
    stresses_of_points(w, b, round);
    if (f && w->level >= 1 && w->limits)
        print_extremes(w, b, round);
    if (f && w->level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// Line mode: the extremes of every slot go into the record.
void store_line_extremes(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    for (int i = 0; i < WELD_LINE_SLOTS; ++i) {
        // With the same slot as first and last the search is limited to one line. A line without
        // stresses gets four zeros, so no old values remain in the record.
        const Extremes e = find_extremes(w, i, i);
        s->line_sigma_max[i] = e.sigma_max;
        s->line_sigma_min[i] = e.sigma_min;
        s->line_tau_y_max[i] = e.tau_y_max;
        s->line_tau_z_max[i] = e.tau_z_max;
    }
}

// The decisive point of the check.
struct Decisive {
    // -1 means that no point has been recorded yet; verify_welds prints no result block then.
    int slot = -1, point = -1;
};

void print_point_block(const WeldLineWork *w, int i, int q, double theta, double tperp_w, double sperp,
                       double tperp, double tpar, double resultant)
{
    FILE *f = w->file;
    const WeldLineSection *s = w->s;
    const bool round = Weld_Line_Round(w) != 0;
    const double sx = w->sx[i][q], ty = w->ty[i][q], tz = w->tz[i][q];
    Print_OLI_Text(f, "%s╬HNachweis für ", OLI_Line_Prefix);
    if (round)
        Print_OLI_Text(f, "Pkt. %d:\n", q);
    else
        Print_OLI_Text(f, "Naht %d, Pkt. %d:\n", w->number[i], q);
    // The indent stays open on purpose: the output of Check_Weld_Joint follows under this block,
    // and check_point closes it afterwards.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    const bool along_y = w->dir[i] == WELD_DIR_Y;
    Print_OLI_Text(f, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", OLI_Line_Prefix, theta * RAD_TO_DEG);
    if (present(sx))
        Print_OLI_Text(f, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
    // The shear across the weld depends on its direction: in a line along y it is the z component,
    // otherwise the y component.
    if (present(tperp_w))
        Print_OLI_Text(f, ",  Í╬\\w╬r = Í╬\\w,%s╬r", round ? "r" : along_y ? "z" : "y");
    Print_OLI_Text(f, "):\n");
    const char *dot = OLI_Raised_Dot;
    if (s->directional) {
        if (present(sperp)) {
            Print_OLI_Text(f, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", OLI_Line_Prefix, OLI_Sub_Perpendicular, dot);
            if (present(tperp_w))
                Print_OLI_Text(f, " - Í╬\\w╬r%ssin(║)", dot);
            Print_OLI_Text(f, " = %.1lf N/mm²\n", sperp);
        }
        if (present(tperp)) {
            Print_OLI_Text(f, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", OLI_Line_Prefix, OLI_Sub_Perpendicular, dot);
            if (present(tperp_w))
                Print_OLI_Text(f, " + Í╬\\w╬r%scos(║)", dot);
            Print_OLI_Text(f, " = %.1lf N/mm²\n", tperp);
        }
        if (present(tpar)) {
            Print_OLI_Text(f, "%sÍ╬\\%s╬r", OLI_Line_Prefix, OLI_Sub_Parallel);
            Print_OLI_Text(f, " = Í╬\\w,%s╬r", round ? "t" : along_y ? "y" : "z");
            Print_OLI_Text(f, " = %.1lf N/mm²\n", tpar);
        }
    } else if (present(resultant)) {
        // With normal stress alone the resultant is shown as that stress itself, without the root
        // of squares.
        if (!present(ty) && !present(tz)) {
            Print_OLI_Text(f, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", OLI_Line_Prefix);
        } else {
            Print_OLI_Text(f, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", OLI_Line_Prefix);
            if (present(ty))
                Print_OLI_Text(f, " + Í╬\\w,%s╬r²", round ? "r" : "y");
            if (present(tz))
                Print_OLI_Text(f, " + Í╬\\w,%s╬r²", round ? "t" : "z");
            Print_OLI_Text(f, ")╬/1/2╬r");
        }
        Print_OLI_Text(f, " = %.1lf N/mm²\n", resultant);
    }
}

// The joint every end point is checked with: the plate, the options and the
// load as stresses.
void init_point_joint(const WeldLineWork *w, WeldJointRecord *j, PartialFactorRecord *psf)
{
    WeldLineSection *s = w->s;
    // The general setup comes first; the plate, the options and the kind of load are then set on
    // top of it.
    Init_Weld_Line_Joint(s, j, psf);
    Copy_Plate(&s->plate, &j->plate1);
    Copy_Material_For_Thickness(&s->plate.mat, &j->plate1.mat, s->plate.t);
    j->options = WELD_OPT_NO_RULES | (s->directional ? WELD_OPT_DIRECTIONAL : 0);
    j->load_kind = WELD_LOAD_STRESS;
}

// The heading of the check with its notes: butt welds checked as fillets,
// contact share, torsion.
void print_check_heading(const WeldLineWork *w, bool round)
{
    const WeldLineSection *s = w->s;
    FILE *f = w->file;
    const int level = w->level;
    if (level >= 2)
        Add_OLI_Space_Before(0.3);
    if (round)
        Print_OLI_Text(f, "%s╬HNachweis des Linienquerschnitts:\n", OLI_Line_Prefix);
    else
        Print_OLI_Text(f, "%s╬HNachweise in den Endpunkten der Nähte:\n", OLI_Line_Prefix);
    if (level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    if (s->weld_type == WELD_BUTT && !s->through_welded)
        Print_OLI_Text(f, "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n",
                       OLI_Line_Prefix);
    if (s->contact_share > TOL_PRESENT)
        Print_OLI_Text(f, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", OLI_Line_Prefix, s->contact_share * 100.0);
    // An open group has a different torsional stress at each point, so the maximum found over the
    // points is printed. Otherwise the single common value is enough.
    if (level == 1 && w->polar && present(w->tau_T_max))
        Print_OLI_Text(f, "%saus Torsion:  max Í╬\\w,T╬r = %.2lf N/mm²\n", OLI_Line_Prefix, w->tau_T_max);
    else if (level == 1 && present(w->tau_T))
        Print_OLI_Text(f, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", OLI_Line_Prefix, w->tau_T);
}

// The state of the check over the points: the joint, the weld's angle, what
// the section carries, the outcome so far and the joint's input check.
struct WeldPointRun {
    WeldJointRecord *j;
    double theta, ct, st;
    bool round, normal, vy, vz;
    bool failed = false, failed_before = false;
    Decisive dec;
    bool plate2_set = false;
    // The joint's input check without the loads, made again only when the
    // weld or the second plate changes: a point with finite stresses whose
    // check prints nothing then skips the input check, which would pass.
    bool joint_checked = false, joint_ok = false;
    double checked_a = 0.0, checked_t2 = 0.0;
};

// The stresses of a point on the weld's effective throat: the components
// across and along the weld, or their resultant.
struct ThroatStresses {
    double tperp_w, sperp, tperp, tpar, resultant;
};

// The joint takes the weld, the second plate and the stresses of point q of
// slot i.
ThroatStresses load_point_joint(const WeldLineWork *w, WeldPointRun &run, int i, int q)
{
    const WeldLineSection *s = w->s;
    WeldJointRecord &j = *run.j;
    const double sx = w->sx[i][q], ty = w->ty[i][q], tz = w->tz[i][q];
    // The weld check only reads the second plate's grade: it is taken again
    // only when the part's thickness changes.
    if (!run.plate2_set || j.plate2.t != w->part_t[i]) {
        j.plate2.t = w->part_t[i];
        Copy_Material_For_Thickness(&s->profile.material, &j.plate2.mat, w->part_t[i]);
        run.plate2_set = true;
    }
    j.weld.a = w->a[i];
    j.weld.l_w = 0.0;
    const bool along_y = w->dir[i] == WELD_DIR_Y;
    // The shear is split by the line's direction into a part across the weld and a part along it.
    // Only the part across is turned by the angle below.
    ThroatStresses t{along_y ? tz : ty, 0.0, 0.0, 0.0, 0.0};
    const double tpar_w = along_y ? ty : tz;
    if (s->directional) {
        // The stresses are turned onto the throat. For a 90° fillet theta is 45°: sx = 100 alone
        // gives 70.7 for both components, and with 50 N/mm² of shear across the weld they become
        // 35.4 and 106.1.
        t.sperp = sx * run.ct - t.tperp_w * run.st;
        t.tperp = sx * run.st + t.tperp_w * run.ct;
        t.tpar = tpar_w;
    } else {
        // The simplified method needs no directions: sx = 60 and tz = 80 give 100 N/mm².
        t.resultant = std::sqrt(sx * sx + ty * ty + tz * tz);
    }
    // All four are written for every point. The values of the method not in use are 0, so nothing
    // of the previous point can stay in the joint.
    j.sigma_perp = t.sperp, j.tau_perp = t.tperp, j.tau_par = t.tpar, j.sigma_w_Ed = t.resultant;
    return t;
}

// The joint's input check for a point checked without a print: the joint's
// own values once per weld and plate, the stresses finite.
void check_point_input(WeldPointRun &run, const ThroatStresses &t)
{
    WeldJointRecord &j = *run.j;
    // The joint's own values depend here on the throat and the second plate alone, so the result
    // is kept until one of them changes. The loads are switched off for this check and must be
    // switched on again for the real one.
    if (!run.joint_checked || j.weld.a != run.checked_a || j.plate2.t != run.checked_t2) {
        j.check_loads = 0;
        run.joint_ok = Check_Weld_Joint_Input(&j, nullptr, 0, 0) == CHECK_PASSED;
        j.check_loads = 1;
        run.joint_checked = true, run.checked_a = j.weld.a, run.checked_t2 = j.plate2.t;
    }
    // If the joint was rejected or a stress is not finite, the flag stays 0 and Check_Weld_Joint
    // does its own input check and reports the failure.
    j.input_checked = run.joint_ok && std::isfinite(t.sperp) && std::isfinite(t.tperp) && std::isfinite(t.tpar)
                      && std::isfinite(t.resultant);
}

// The utilisation of point q of slot i into the line's and the section's
// largest; the section's decisive point keeps its stresses.
void record_utilisation(WeldLineWork *w, WeldPointRun &run, int i, int q, double U)
{
    WeldLineSection *s = w->s;
    const WeldJointRecord &j = *run.j;
    double &lu = s->line_U[i];
    // A negative value marks a point that could not be checked and then stays: after 0.6 and -1 a
    // later 0.9 no longer changes the result. A real utilisation thus cannot cover up a failed
    // point.
    if (lu > -TOL_PRESENT && (U < -TOL_PRESENT || U > lu))
        lu = U;
    // The same rule for the whole section. Only a strictly larger value replaces the old one, so
    // the first of several equal points stays decisive. The stresses, strengths and the point are
    // stored together and belong to the same check.
    if (s->U_w > -TOL_PRESENT && (U < -TOL_PRESENT || U > s->U_w)) {
        s->U_w = U;
        s->sigma_perp = j.sigma_perp, s->tau_perp = j.tau_perp, s->tau_par = j.tau_par;
        s->sigma_1w = j.sigma_1_w_Ed, s->f_1wd = j.f_1w_d, s->sigma_2w = j.sigma_2_w_Ed, s->f_2wd = j.f_2w_d;
        s->F_wEd = j.F_w_Ed, s->F_wRd = j.F_w_Rd;
        s->sigma_wx = w->sx[i][q], s->tau_wy = w->ty[i][q], s->tau_wz = w->tz[i][q];
        run.dec.slot = i, run.dec.point = q;
    }
}

// The one line of a point at level 1: its stresses and utilisation.
void print_point_line(const WeldLineWork *w, const WeldPointRun &run, int i, int q, bool first, double U)
{
    FILE *f = w->file;
    const double sx = w->sx[i][q], ty = w->ty[i][q], tz = w->tz[i][q];
    if (run.round)
        Print_OLI_Text(f, "%sPkt. %d: ", OLI_Line_Prefix, q);
    else {
        if (first)
            Print_OLI_Text(f, "%sNaht %d, ", OLI_Line_Prefix, w->number[i]);
        Print_OLI_Text(f, "╬tPkt. %d: ", q);
    }
    // The columns follow the stress list: a value that is missing here but acts somewhere in the
    // run leaves an empty column.
    if (present(sx))
        Print_OLI_Text(f, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", sx);
    else if (run.normal)
        Print_OLI_Text(f, "╬t ");
    if (run.round) {
        Print_OLI_Text(f, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", tz);
    } else {
        if (present(ty))
            Print_OLI_Text(f, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "y", ty);
        else if (run.vy)
            Print_OLI_Text(f, "╬t ");
        if (present(tz))
            Print_OLI_Text(f, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "z", tz);
        else if (run.vz)
            Print_OLI_Text(f, "╬t ");
    }
    // A point that could not be checked; a tiny utilisation is no failure.
    if (U < -TOL_PRESENT)
        Print_OLI_Text(f, "╬t%snicht ok !!%s", Get_OLI_Red(), Get_OLI_Color_Reset());
    else
        Print_OLI_Text(f, "╬tê  U╬\\w╬r = %s  %s", Get_OLI_Relation_To_One(Round_Utilisation(U)).c_str(),
                       verdict_of(U));
    Print_OLI_Text(f, "\n");
}

// Point q of slot i checked as a weld; shown: whether the point is printed
// (a mirrored twin or a half model's second point is not).
void check_point(WeldLineWork *w, WeldPointRun &run, int i, int q, bool shown, bool first)
{
    FILE *f = w->file;
    const int level = w->level;
    WeldJointRecord &j = *run.j;
    const ThroatStresses t = load_point_joint(w, run, i, q);
    // Only a shown point at level 2 or above gets a full block. Hidden points are checked as well
    // and can be decisive.
    const bool block = f && level >= 2 && shown;
    if (block)
        print_point_block(w, i, q, run.theta, t.tperp_w, t.sperp, t.tperp, t.tpar, t.resultant);
    // The flag of the previous point must not carry over. A printed point leaves it at 0, so that
    // its input is checked in full with output.
    j.input_checked = 0;
    if (!block)
        check_point_input(run, t);
    const WeldCheckResult r = Check_Weld_Joint(&j, block ? f : nullptr, level >= 2 ? 1 : 0, 0, "");
    double U = j.U_max;
    // Overloaded or not checkable: both fail the run.
    if (r != WELD_CHECK_OK || run.failed_before) {
        // A failed point without a usable utilisation gets -1. An overloaded one keeps its number,
        // for example 1.2, and still fails the run.
        if (U < TOL_PRESENT)
            U = -1.0;
        run.failed = true;
    }
    // Set after the test above, so it acts on the points that follow: once a point could not be
    // checked, a later one with a utilisation of about 0 is stored as -1.
    if (r == WELD_CHECK_FAILED)
        run.failed_before = true;
    record_utilisation(w, run, i, q, U);
    if (f && level >= 1) {
        // Closes the indent that print_point_block has opened.
        if (block)
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
        else if (level == 1 && shown)
            print_point_line(w, run, i, q, first, U);
    }
}

// The decisive point of the result block and its stresses.
void print_decisive_point(const WeldLineWork *w, const Decisive &dec, bool round)
{
    const WeldLineSection *s = w->s;
    FILE *f = w->file;
    if (w->level >= 2) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(f, "%s╬HErgebnis:\n", OLI_Line_Prefix);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        if (round)
            Print_OLI_Text(f, "%sPkt. %d: ", OLI_Line_Prefix, dec.point);
        else
            Print_OLI_Text(f, "%sNaht %d, Pkt. %d: ", OLI_Line_Prefix, w->number[dec.slot], dec.point);
    } else {
        Print_OLI_Text(f, "%s╬HErgebnis:\n", OLI_Line_Prefix);
        if (round)
            Print_OLI_Text(f, "%sPkt. %d: ", OLI_Line_Prefix, dec.point);
        else
            Print_OLI_Text(f, "%sNaht %d, ╬tPkt. %d: ", OLI_Line_Prefix, w->number[dec.slot], dec.point);
    }
    // These are the values record_utilisation stored for the decisive point, so the block agrees
    // with U_w even though other points were checked afterwards.
    if (present(s->sigma_wx))
        Print_OLI_Text(f, "╬t╠╬\\w,x╬r = %.2lf N/mm²", s->sigma_wx);
    if (round) {
        Print_OLI_Text(f, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", s->tau_wz);
    } else {
        if (present(s->tau_wy))
            Print_OLI_Text(f, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", s->tau_wy);
        if (present(s->tau_wz))
            Print_OLI_Text(f, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", s->tau_wz);
    }
    Print_OLI_Text(f, "\n");
}

// The "Max:" line of the result block: the decisive stresses against the
// strengths, or the force per length against its resistance, and U_w.
void print_maximum(const WeldLineWork *w)
{
    const WeldLineSection *s = w->s;
    FILE *f = w->file;
    Print_OLI_Text(f, "%sMax:  ╬t", OLI_Line_Prefix);
    // Which strengths are filled tells which method was used: the directional one leaves f_1wd or
    // f_2wd, the simplified one the resistance per length.
    if (s->f_1wd > TOL_PRESENT || s->f_2wd > TOL_PRESENT) {
        bool sigma1 = false;
        if (s->f_1wd > TOL_PRESENT) {
            Print_OLI_Text(f, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", s->sigma_1w,
                           Get_Sign_Le_Plain(s->sigma_1w, s->f_1wd), s->f_1wd);
            sigma1 = true;
        }
        if (s->f_2wd > TOL_PRESENT && s->sigma_2w > TOL_PRESENT) {
            if (sigma1)
                Print_OLI_Text(f, ",\n%s ╬t", OLI_Line_Prefix);
            Print_OLI_Text(f, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", s->sigma_2w,
                           Get_Sign_Le_Plain(s->sigma_2w, s->f_2wd), s->f_2wd);
        }
        Print_OLI_Text(f, "  ê  ");
    } else if (s->F_wRd > TOL_PRESENT) {
        // The factor turns N/m into kN/cm: 800000 gives 8.00. Both sides of the comparison are
        // scaled alike, so the sign matches the printed numbers.
        Print_OLI_Text(f, "F╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm", s->F_wEd * 0.00001,
                       Get_Sign_Le_Plain(s->F_wEd * 0.00001, s->F_wRd * 0.00001), s->F_wRd * 0.00001);
        Print_OLI_Text(f, "  ê  ");
    }
    Print_OLI_Text(f, "U╬\\w╬r = %s", Get_OLI_Relation_To_One(Round_Utilisation(s->U_w)).c_str());
    Print_OLI_Text(f, "  %s\n", verdict_of(s->U_w));
}

// Every end point with a stress checked as a weld; the result block.
CheckResult verify_welds(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    const int level = w->level;
    WeldJointRecord j;
    PartialFactorRecord psf;
    init_point_joint(w, &j, &psf);
    WeldPointRun run;
    run.j = &j;
    run.round = Weld_Line_Round(w) != 0;
    // The weld angle is the full angle in degrees, and half of it is used in radians: 90 · PI /
    // 360 is 45°. A fully welded butt joint has theta = 0, which leaves the normal stress and the
    // shear across the weld unturned.
    run.theta = w->full_butt ? 0.0 : s->weld_angle * PI / 360.0;
    run.ct = std::cos(run.theta), run.st = std::sin(run.theta);
    if (f && level >= 1)
        print_check_heading(w, run.round);
    run.normal = present(w->N * 0.001) || present(w->My * 1e-6) || present(w->Mz * 1e-6);
    run.vy = present(w->Vy * 0.001), run.vz = present(w->Vz * 0.001);
    int slots[WELD_LINE_SLOTS];
    const int n = Weld_Line_Visit_Order(w, slots);
    for (int k = 0; k < n; ++k) {
        const int i = slots[k];
        const bool mirrored = Weld_Line_Twin(w, i) >= 0;
        // In the half model these slots show only their first stressed point, as
        // Weld_Line_Point_Shown does for the end points. The others are checked without a print.
        const bool first_only = w->half && (i == 0 || i == 1 || i == 3 || i == 4);
        bool first = true;
        for (int q = 0; q < WELD_LINE_POINTS; ++q) {
            // Points without a stress are skipped, so a section without load has no decisive point
            // and keeps U_w = 0.
            if (!point_used(w, i, q) || !has_stress(w, i, q))
                continue;
            check_point(w, run, i, q, !mirrored && !(first_only && !first), first);
            first = false;
        }
    }
    // After a failure with U_w = -1 there is no maximum to show. The "Max:" line also appears at
    // level 0 as long as there is a file.
    if (f && s->U_w > TOL_PRESENT && run.dec.slot >= 0) {
        if (level >= 1)
            print_decisive_point(w, run.dec, run.round);
        print_maximum(w);
        if (level >= 2)
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    }
    // Overload counts as failure too, so a caller must read U_w to tell it from a check that could
    // not be made.
    return Fail_If(run.failed);
}

// The paragraph closed at the end of a run that printed.
void close_section(const WeldLineWork *w)
{
    if (!w->file)
        return;
    if (w->level >= 1)
        Add_OLI_Space_Before(0.3);
    End_OLI_Para(w->file);
}

// The section's forces into the work; the half model takes no Vy, Mz or Mx.
void take_forces(WeldLineWork *w)
{
    const WeldLineSection *s = w->s;
    // The forces are read afresh from the section, because kept lines may carry those of an
    // earlier run. w->half must be settled before this call.
    w->N = s->N_Ed, w->My = s->My_Ed, w->Mz = s->Mz_Ed, w->Vy = s->Vy_Ed, w->Vz = s->Vz_Ed, w->Mx = s->Mx_Ed;
    if (w->half)
        w->Vy = w->Mz = w->Mx = 0.0;
}

// The lines: fillets, the half model (which clears V_y, M_z and M_x), the
// lines and their rules.
CheckResult build_lines(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    Get_Profile_Fillets(&s->profile, &w->s_o, &w->s_u, &w->s_2);
    // The decision must come before take_forces, which drops three forces for the half model, and
    // before the lines are built with that setting.
    w->half = use_half_model(s);
    take_forces(w);
    return Build_Weld_Lines(w);
}

// The stages after the lines, which read the forces.
CheckResult run_forces(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    Print_Weld_Line_Section_Sketch(w);
    // This must run before section_values, which relies on polar and on the cleared torsion
    // modulus.
    print_design_forces(w);
    if (section_values(w))
        return CHECK_FAILED;
    // The round types skip the distribution. Their stresses come from the values of the whole
    // section in base_stresses and point_stresses.
    if (!Weld_Line_Round(w)) {
        if (distribute_forces(w))
            return CHECK_FAILED;
        if (s->shear_split == WELD_SHEAR_CONVENTIONAL) {
            if (conventional_shear(w))
                return CHECK_FAILED;
        } else {
            // With the other splits the line stresses already contain the shear. Clearing the
            // areas keeps point_stresses from replacing them with uniform values.
            w->A_wy = w->A_wz = 0.0;
        }
        // The normal stresses are already in the lines as well. If these values stayed,
        // point_stresses would overwrite them with those of the undivided section.
        w->A_w = w->I_wy = w->I_wz = 0.0;
    }
    end_point_stresses(w);
    // In line mode there are no welds to check; the result is the extreme stresses of the lines in
    // the section's record.
    if (w->line_mode) {
        store_line_extremes(w);
        if (f) {
            if (w->level < 1 || !w->limits)
                Add_OLI_Space_Before(-0.3);
            if (w->level >= 1)
                Add_OLI_Space_Before(0.3);
            End_OLI_Para(f);
        }
        return CHECK_PASSED;
    }
    // Mode 0 ends with the stresses, and U_w keeps the 0 set at the start.
    if (s->mode == 0) {
        close_section(w);
        return CHECK_PASSED;
    }
    const CheckResult r = verify_welds(w);
    close_section(w);
    return r;
}

CheckResult run_check(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    // A bad value stops the run before any line is built, so that no NaN or negative thickness
    // enters the geometry.
    if (check_inputs(s, f)) {
        if (f)
            Print_OLI_Text(f, "%sFehler in den Eingabedaten der Schweißnähte  ê  Nachweis nicht möglich %s\n",
                           OLI_Line_Prefix, Get_OLI_Not_Ok());
        s->U_w = -1.0;
        return CHECK_FAILED;
    }
    if (build_lines(w))
        return CHECK_FAILED;
    return run_forces(w);
}

// The working arrays of a run, before the lines: all zero but the settings,
// the forces, the unused points (-1) and the numbers of the slots.
void start_work(WeldLineWork *w, WeldLineSection *s, FILE *file, int level, int limits, int sketch, int details)
{
    *w = WeldLineWork{};
    w->s = s;
    w->file = file;
    w->level = level, w->limits = limits, w->sketch = sketch, w->details = details;
    // A negative mode asks for the lines alone. It changes the wording and makes run_forces stop
    // before the weld check.
    w->line_mode = s->mode < 0;
    w->word = w->line_mode ? "Linie" : "Naht";
    w->full_butt = s->full_butt;
    w->N = s->N_Ed, w->My = s->My_Ed, w->Mz = s->Mz_Ed, w->Vy = s->Vy_Ed, w->Vz = s->Vz_Ed, w->Mx = s->Mx_Ed;
    for (int i = 0; i < WELD_LINE_SLOTS; ++i)
        for (int k = 0; k < WELD_LINE_POINTS; ++k)
            w->pz[i][k] = -1.0;
    // order leads from a weld number to its slot, with -1 for a number not in use.
    for (int number = 0; number <= WELD_LINE_MAX_NUMBER; ++number)
        w->order[number] = -1;
    for (int i = 0; i < WELD_LINE_SLOTS; ++i) {
        const int number = s->weld_number[i];
        w->number[i] = number;
        // If two slots share a number, the lower slot keeps it and the other is not visited.
        // Numbers outside 1 to WELD_LINE_MAX_NUMBER take a slot out of the run, except for the
        // halves treated below.
        if (number >= 1 && number <= WELD_LINE_MAX_NUMBER && w->order[number] < 0)
            w->order[number] = i;
    }
    // A flange split at the web axis: a half without a number of its own
    // (as the all-round lines leave it) follows its other half, so that it
    // takes its share of the forces and is checked.
    const int type = s->profile.type;
    if (s->shear_split == WELD_SHEAR_ELASTIC && (Is_Profile_I_Like(type) || type == PROFILE_T || type == PROFILE_HALF_I))
        for (int half : {12, 13}) {
            // Slot 12 belongs to slot 0 and slot 13 to slot 3. A half with a valid number that
            // leads back to it is visited by that number and needs no partner. The half in slot 13
            // is used for I-like profiles only.
            const int other = half - 12 == 0 ? 0 : 3, number = s->weld_number[half];
            const bool own = number >= 1 && number <= WELD_LINE_MAX_NUMBER && w->order[number] == half;
            if (!own && (half == 12 || Is_Profile_I_Like(type))) {
                // Weld_Line_Visit_Order reads this mark and puts the half directly behind its
                // partner. It also gets the partner's number, so both appear under one weld in the
                // print.
                w->follows_twin[half] = 1;
                w->number[half] = s->weld_number[other];
            }
        }
}

} // namespace

// The section's bytes before its forces (everything the lines read of it)
// and the settings of the run, with the lines built from them.
struct WeldLineKept {
    // A field that the lines read must stand before N_Ed in WeldLineSection. One placed behind it
    // would not be compared, and lines built for another value would be reused. Padding bytes are
    // compared too, where a difference merely causes a new build.
    unsigned char section[offsetof(WeldLineSection, N_Ed)];
    int settings[5];
    WeldLineWork lines;
};

WeldLineStore::~WeldLineStore()
{
    // The store owns the kept entries and the scratch work. Clear alone keeps the scratch for
    // further runs.
    Clear();
    delete scratch;
}

void WeldLineStore::Clear()
{
    for (WeldLineKept *&k : kept) {
        delete k;
        k = nullptr;
    }
    // With all places empty, filling starts again at the first one.
    next = 0;
}

namespace {

// A run with a store and without a file: the lines of a kept section, else
// built and kept.
CheckResult run_kept(WeldLineStore *store, WeldLineSection *s, int level, int limits, int sketch, int details)
{
    // The forces are checked first and on every run, because a hit among the kept lines skips the
    // other input checks.
    if (check_forces(s)) {
        s->U_w = -1.0;
        return CHECK_FAILED;
    }
    // The half model follows from the forces, which are not among the compared bytes, so its
    // outcome has to be part of the key. The same section with M_z = 0 and with M_z = 5 kNm may
    // need different lines.
    const int settings[5] = {use_half_model(s) ? 1 : 0, level, limits, sketch, details};
    if (!store->scratch)
        store->scratch = new WeldLineWork;
    WeldLineWork *w = store->scratch;
    // A hit is copied into the scratch work, because run_forces clears areas and second moments
    // and fills in stresses. The kept lines stay as they were built.
    for (WeldLineKept *k : store->kept)
        if (k && std::memcmp(k->settings, settings, sizeof settings) == 0
            && std::memcmp(k->section, s, sizeof k->section) == 0) {
            *w = k->lines;
            // The copy still points to the section it was built from, which may no longer exist;
            // results have to go into the current one.
            w->s = s;
            take_forces(w);
            return run_forces(w);
        }
    start_work(w, s, nullptr, level, limits, sketch, details);
    // Only a section that is not yet kept gets this check. Kept ones have passed it with the same
    // bytes.
    if (check_inputs_but_forces(s)) {
        s->U_w = -1.0;
        return CHECK_FAILED;
    }
    // Lines that could not be built are not kept, so the same section fails anew each time.
    if (build_lines(w))
        return CHECK_FAILED;
    // The places are used in turn and the oldest entry is overwritten once all are filled. An
    // existing entry is reused without a new allocation.
    WeldLineKept *&k = store->kept[store->next];
    store->next = (store->next + 1) % WeldLineStore::SIZE;
    if (!k)
        k = new WeldLineKept;
    std::memcpy(k->section, s, sizeof k->section);
    std::memcpy(k->settings, settings, sizeof settings);
    // The lines must be kept before run_forces changes them; afterwards the section values would
    // be partly cleared.
    k->lines = *w;
    return run_forces(w);
}

} // namespace

int Weld_Line_Round(const WeldLineWork *w)
{
    return w->s->profile.type == PROFILE_ROUND || w->s->profile.type == PROFILE_TUBE;
}

int Weld_Line_Twin(const WeldLineWork *w, int slot)
{
    // Without the half model no line is a mirror image, and the callers treat -1 as a line of its
    // own.
    if (!w->half)
        return -1;
    // The later slot of a pair leads to the earlier one, not the other way round, so exactly one
    // line of each pair is printed in full.
    switch (slot) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 4;
    case 10: return 8;
    case 11: return 9;
    default: return -1;
    }
}

int Weld_Line_Point_Shown(const WeldLineWork *w, int slot, int point)
{
    if (!(w->pz[slot][point] > -TOL_PRESENT))
        return 0;
    if (!w->half)
        return 1;
    if (Weld_Line_Twin(w, slot) >= 0)
        return 0;
    // The middle lines of the half model show one point only: a point is hidden as soon as a used
    // one stands before it.
    if (slot == 0 || slot == 1 || slot == 3 || slot == 4)
        for (int k = 0; k < point; ++k)
            if (w->pz[slot][k] > -TOL_PRESENT)
                return 0;
    return 1;
}

int Weld_Line_Visit_Order(const WeldLineWork *w, int slots[WELD_LINE_SLOTS])
{
    int n = 0;
    if (Weld_Line_Round(w)) {
        // The round types are visited slot by slot without regard to weld numbers; unused slots
        // drop out because their points are marked -1.
        for (int i = 0; i < WELD_LINE_SLOTS; ++i)
            slots[n++] = i;
        return n;
    }
    // The visit follows the weld numbers, so the print lists the welds in ascending order. A slot
    // has one number and thus appears at most once, which keeps n within WELD_LINE_SLOTS.
    for (int number = 1; number <= WELD_LINE_MAX_NUMBER; ++number) {
        const int slot = w->order[number];
        if (slot < 0)
            continue;
        slots[n++] = slot;
        const int half = slot == 0 ? 12 : slot == 3 ? 13 : -1;
        // A following half without a first point has not been built and is left out.
        if (half >= 0 && w->follows_twin[half] && w->pz[half][0] > -TOL_PRESENT)
            slots[n++] = half;
    }
    return n;
}

CheckResult Check_Weld_Line_Section(WeldLineSection *section, FILE *file, int level, int limits, int sketch,
                                    int details, WeldLineStore *store)
{
    if (!section)
        return CHECK_FAILED;
    WeldLineSection *s = section;
    // full_butt is derived anew for the run and given back at the end, so the caller finds the
    // setting unchanged.
    const int caller_full_butt = s->full_butt;
    s->full_butt = s->weld_type == WELD_BUTT && s->through_welded == 1;
    // All results are cleared before the first check, so an early failure leaves no values of a
    // previous run beside U_w = -1.
    s->U_w = 0.0;
    s->sigma_perp = s->tau_perp = s->tau_par = 0.0;
    s->sigma_1w = s->f_1wd = s->sigma_2w = s->f_2wd = 0.0;
    s->sigma_wx = s->tau_wy = s->tau_wz = 0.0;
    s->F_wEd = s->F_wRd = 0.0;
    CheckResult r;
    // Kept lines are used only without a file, because run_kept passes no file on and would print
    // nothing. The round types take the direct way in either case.
    if (store && !file && s->profile.type != PROFILE_ROUND && s->profile.type != PROFILE_TUBE) {
        r = run_kept(store, s, level, limits, sketch, details);
    } else {
        const std::unique_ptr<WeldLineWork> work = std::make_unique<WeldLineWork>();
        start_work(work.get(), s, file, level, limits, sketch, details);
        r = run_check(work.get());
    }
    s->full_butt = caller_full_butt;
    return r;
}
