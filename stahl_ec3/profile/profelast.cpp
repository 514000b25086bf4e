// Elastic stress check of a steel profile.
#include "stahl_ec3/profile/profelast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/stguete.h"
#include "material/material.h"
#include "material/stprof/stprofgeo.h"
#include "material/stprof/stprofsec.h"
#include "stahl_ec3/profile/profclass.h"
#include "stahl_ec3/profile/profsect.h"

namespace {

// Works out the elastic or plastic stress check of a profile as a record and prints it later from
// that record. The check cleans the forces, sorts out input that cannot be judged or needs no
// check, and then takes either closed formulas for compact flat and round bars or the general
// section solver. The way stored in the record tells the printer which branch was taken and so
// which fields to read. Apart from this, a number and a text buffer shared by the whole program
// hold a suffix that is set, fetched and reset by three small functions.
int suffix_number = 0;
// Room for the underscore, ten digits and the terminator, so a non-negative 32-bit number fits;
// snprintf cuts off anything longer.
char suffix_text[12];

// Zero limits of the eight forces N, M_y, M_z, V_y, V_z, T_t, T_w, B.
constexpr double ZERO_LIMITS[8] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 0.000001};

const char *verdict_of(double u)
{
    return u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

// The eight values U, U_sigma, U_c/t, sigma_x,max, sigma_x,min, tau,
// sigma_v, M_pl,N,Q into the result, U_sigma and U_c/t where reported.
void set_values(const ProfileStressInput &in, ProfileStressResult *r, const double values[8])
{
    // The total is passed on even when the caller did not ask for one of its parts, so u can
    // exceed both reported utilisations.
    r->u = values[0];
    r->u_sigma = in.report_u_sigma ? values[1] : 0.0;
    r->u_ct = in.report_u_ct ? values[2] : 0.0;
    r->sigma_max = values[3];
    r->sigma_min = values[4];
    r->tau = values[5];
    r->sigma_v = values[6];
    r->m_pl = values[7];
}

// f_y of the grade table for the profile's material at thickness t; false
// when the material has no row there (aluminium, a grade without an id).
bool grade_table_fy(const MaterialRecord &m, double t, double *fy)
{
    // For such a material the comparison in general_way finds a difference of 0 and cannot report
    // a mismatch.
    if ((m.kind == MATERIAL_STEEL_TABLE || m.kind == MATERIAL_STEEL_CATALOGUE) &&
        (m.user_values || m.grade == STEEL_GRADE_STAINLESS)) {
        *fy = m.fy;  // a free grade: its row is the material itself
        return true;
    }
    int id = -1;
    if (m.kind == MATERIAL_STEEL_TABLE || m.kind == MATERIAL_STEEL_CATALOGUE)
        id = Get_Stguete_Id_Of_Grade(m.grade);
    // Must come before the mask below, which would turn -1 into the valid-looking number 0xFFFF.
    if (id < 0)
        return false;
    // The low 16 bits carry the grade; bit 16 is then set for the table kind and stays clear for
    // the catalogue kind, so the same grade can lead to two different rows.
    id &= 0xFFFF;
    if (m.kind == MATERIAL_STEEL_TABLE)
        id |= 0x10000;
    if (!Get_Stguete_Row(id))
        return false;
    *fy = Get_Stguete_Fy(id, t);
    return true;
}

// A tube, flat or round bar takes no warping torsion: T_w and B are set to
// 0; the profile word of the note that says so, null when nothing was set.
const char *drop_warping(const SteelProfile &p, double *T_w, double *B)
{
    const char *what = p.type == PROFILE_TUBE ? "Hohlprofil" : p.type == PROFILE_FLAT ? "Flachstahl"
                       : p.type == PROFILE_ROUND ? "Rundstahl" : nullptr;
    // With both values negligible nothing is lost, so null comes back and no note is printed.
    if (!what || !(std::fabs(*T_w) > 0.0001 || std::fabs(*B) > 0.000001))
        return nullptr;
    *T_w = 0.0;
    *B = 0.0;
    // Points to a string literal, so the check record can keep it without owning a copy.
    return what;
}

// The force line and the stresses (level above 0).
void print_closed_form_stresses(FILE *file, int level, const ProfileClosedForm &c)
{
    const bool round = c.round;
    const double N = c.N, T_t = c.T_t;
    // A round bar has no preferred axis: Calc_Profile_Closed_Form has put the resultants into M_y
    // and V_z and zeroed M_z and V_y, which the loop below then skips.
    const char *ay = round ? "" : "y", *az = round ? "" : "z";
    if (level > 0) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "elastischer Spannungsnachweis");
        Print_OLI_Text(file, " für  ");
        // kind selects the format in the switch: 0 normal force, 1 moment, 2 shear force, 3
        // torsion. The order of the array is the order of printing.
        struct Item {
            int kind;
            const char *axis;
            double v;
        } items[6] = {{0, "", N}, {1, ay, c.M_y}, {2, az, c.V_z}, {1, az, c.M_z}, {2, ay, c.V_y}, {3, "", T_t}};
        int n = 0;
        for (const Item &it : items) {
            if (!(std::fabs(it.v) > 0.001))
                continue;
            const char *sep = n == 0 ? "" : ", ";
            // Four forces fill a line. With all six present, N, M_y, V_z and M_z come first and
            // V_y opens the second line, without a leading comma.
            if (n == 4) {
                Print_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
                sep = "";
            }
            switch (it.kind) {
            // forces as they are (to whole newtons), moments at two decimals
            case 0:
                Print_OLI_Text(file, "%sN╬\\Ed╬r = %.*lf kN", sep, Get_OLI_Value_Decimals(it.v, 2, 3), it.v);
                break;
            case 1: Print_OLI_Text(file, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep, it.axis, it.v); break;
            case 2:
                Print_OLI_Text(file, "%sV╬\\%s,Ed╬r = %.*lf kN", sep, it.axis, Get_OLI_Value_Decimals(it.v, 2, 3),
                               it.v);
                break;
            default: Print_OLI_Text(file, "%sT╬\\t,Ed╬r = %.2lf kNm", sep, it.v); break;
            }
            n++;
        }
        Print_OLI_Text(file, "\n");
        if (level != 1) {
            Print_OLI_Text(file, "%selastische Spannungen: ", OLI_Line_Prefix);
            // sigma_2 is the normal stress minus the bending part and sigma_1 the same plus it, so
            // this order prints the minimum first.
            Print_OLI_Text(file,
                           "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf "
                           "N/mm²\n",
                           c.sigma_2, c.sigma_1, c.tau, c.sigma_v);
        }
    }
}

// The design strength, the check line and the utilisations.
void print_closed_form_check(FILE *file, int level, int check, const ProfileClosedForm &c)
{
    const double tab = 8.0;
    Set_OLI_Tab_Stops(1, nullptr, &tab, 1);
    // one comparison: the sign is the verdict's, the digits show it; the
    // design value reads as in the comparison wherever it is printed
    const OliRatioDigits d = Get_OLI_Ratio_Digits(c.sigma_v, c.sigma_rd, c.u_sigma, -1, 2, 9, false);
    if (level > 1 && check) {
        Print_OLI_Text(file, "%szul. ", OLI_Line_Prefix);
        Print_OLI_Text(file, "Vergleichsspannung: ");
        Print_OLI_Text(file, "╠╬\\v,Rd╬r = %.*lf N/mm²\n", d.b_decimals, d.b_printed);
    }
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (level >= 1)
        Print_OLI_Text(file, "Nachweis: ╬t");
    Print_OLI_Text(file, "╠╬\\v╬r = %.*lf N/mm²  %s  ╠╬\\v,Rd╬r = %.*lf N/mm²  ê  U%s = %s\n", d.a_decimals,
                   c.sigma_v, Get_OLI_Verdict_Sign_Le(c.sigma_v, d, c.u_sigma), d.b_decimals, d.b_printed,
                   level > 1 ? "╬\\╠v╬r" : "", Get_OLI_Utilisation_Verdict(c.u_sigma).c_str());
    // The split is of use only when both utilisations count; without a c/t result the line above
    // already says everything.
    if (c.u_sigma > 0.001 && c.u_ct > 0.001) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (level > 0) {
            Print_OLI_Text(file, "Ausnutzungen: ");
            Print_OLI_Text(file, "Tragfähigkeit ");
        }
        Print_OLI_Text(file, "U╬\\╠╬r = %s╬r", Get_OLI_Utilisation_Verdict(c.u_sigma).c_str());
        Print_OLI_Text(file, ",  ");
        if (level > 0)
            Print_OLI_Text(file, "c/t-Verhältnis ");
        Print_OLI_Text(file, "U╬\\c/t╬r = %s  %s╬r", Get_OLI_Relation_To_One(c.u_ct).c_str(), verdict_of(c.u_ct));
        Print_OLI_Text(file, "\n");
    }
    Clear_OLI_Tab_Stops();
}

// Closed-form check of a flat bar (type 1) or a solid round bar (type 2).
void closed_form_check(const ProfileStressInput &in, const double f[8], ProfileStressCheck *k)
{
    // A copy of the input that carries the cleaned forces, so that values cut to 0 and a dropped
    // warping torsion do not come back through the caller's array.
    ProfileStressInput cin = in;
    for (int i = 0; i < 8; i++)
        cin.forces[i] = f[i];
    const ProfileClosedForm c = Calc_Profile_Closed_Form(cin);
    // The total is the larger of stress and c/t utilisation and at least 0. The last entry is 0
    // because no plastic moment is worked out here.
    const double values[8] = {std::max(std::max(c.u_sigma, 0.0), c.u_ct), c.u_sigma, c.u_ct, c.sigma_1,
                              c.sigma_2, c.tau, c.sigma_v, 0.0};
    set_values(in, &k->result, values);
    k->result.u_ct_found = c.u_ct;
    k->closed = c;
    k->way = PROFILE_STRESS_CLOSED_FORM;
    k->result.answer = ELASTIC_CHECK_MADE;
}

// The flat-bar mode of the general way.
int section_mode(const SteelProfile &p, int method, const double f[8])
{
    // Comes first: the special modes for slender flat bars below are for the elastic method alone.
    if (method != 0)
        return SECTION_FLAT_MODE_PLASTIC;
    if (p.type != PROFILE_FLAT)
        return SECTION_FLAT_MODE_ELASTIC;
    // Upright means more than four times as high as thick and free of M_z and V_y: h = 100 with
    // t_w = 10 gives 25 > 10. The lying case below mirrors this with M_y and V_z, and for positive
    // dimensions the two exclude each other.
    if (std::fabs(f[2]) < 0.01 && std::fabs(f[3]) < 0.01 && 0.25 * p.h > p.t_w)
        return SECTION_FLAT_MODE_UPRIGHT;
    if (std::fabs(f[1]) < 0.01 && std::fabs(f[4]) < 0.01 && 0.25 * p.t_w > p.h)
        return SECTION_FLAT_MODE_LYING;
    return SECTION_FLAT_MODE_ELASTIC;
}

// Runs the section solver for a profile and stores its result together with what the print needs.
// f holds the cleaned forces and is used instead of in.forces. The way is set to "no section" at
// the start, so the early returns leave a valid record with answer 0.
void general_way(const ProfileStressInput &in, int mode, const double f[8], bool account, ProfileStressCheck *k)
{
    const SteelProfile &p = *in.profile;
    ProfileStressResult *r = &k->result;
    k->way = PROFILE_STRESS_NO_SECTION;
    r->answer = 0;
    // An imported profile is exempt from the type range, since its section does not depend on a
    // catalogue type.
    if (p.source != PROFILE_SOURCE_IMPORTED && (p.type <= PROFILE_DEFAULT || p.type > PROFILE_TRAPEZOID))
        return; // no section of its own
    const SectionDefinition *definition = Calc_Profile_Section_Definition(&p, mode);
    if (!definition)
        return;
    k->t = Get_Profile_Max_Thickness(&p);
    k->fy = p.material.fy;
    k->grade_row = grade_table_fy(p.material, k->t, &k->fy_table);
    // The stress check is refused if the strength of the material and that of the table at the
    // governing thickness differ by more than 1 N/mm²: 235 against 215 is a mismatch, 235 against
    // 234.5 is not. fy_table is read only once a row was found.
    if (!k->grade_row || std::fabs(k->fy_table - p.material.fy) > 1.0) {
        k->way = PROFILE_STRESS_GRADE_MISMATCH;
        r->answer = ELASTIC_CHECK_GRADE_MISMATCH;
        return;
    }
    SectionStressInput sin{};
    sin.definition = definition;
    sin.method = in.method;
    sin.ct_code = 1;
    sin.check = in.check;
    sin.gamma = in.gamma;
    sin.tube = p.type == PROFILE_TUBE;
    for (int i = 0; i < 8; i++)
        sin.forces[i] = f[i];
    sin.report_u_sigma = in.report_u_sigma;
    sin.report_u_ct = in.report_u_ct;
    sin.account = account;
    const SectionStressResult res = Check_Section_Stress(sin);
    // Without an answer the stresses and utilisations keep their initial values; the epsilon
    // values and the answer itself are taken over in either case.
    if (res.answer) {
        r->u = res.u;
        r->u_sigma = res.u_sigma;
        r->u_ct = res.u_ct;
        r->sigma_max = res.sigma_max;
        r->sigma_min = res.sigma_min;
        r->tau = res.tau;
        r->sigma_v = res.sigma_v;
        r->m_pl = res.m_pl;
        r->u_ct_found = res.u_ct_found;
    }
    r->ct_eps = res.ct_eps;
    r->ct_eps_used = res.ct_eps_used;
    r->answer = res.answer;
    k->way = PROFILE_STRESS_GENERAL;
    // The type is saved by value because the definition does not outlive this call reliably; the
    // printer builds a definition from it again.
    k->section_type = definition->type;
    sin.definition = nullptr; // the section library's, overwritten by its next use
    k->section_input = sin;
    k->section = res;
}

} // namespace

// Decides by which way a profile is checked. The order matters: finite input is established before
// the zero test, and the method is settled before warping is dropped, so that a profile turned
// away leaves no warping note. With account set, the general way passes it on to the section
// check; the other ways do not use it.
ProfileStressCheck Check_Profile_Elastic_Stress(const ProfileStressInput &in, bool account)
{
    ProfileStressCheck k;
    ProfileStressResult &r = k.result;
    double f[8];
    for (int i = 0; i < 8; i++)
        f[i] = in.forces[i];
    // The record goes back as constructed; everything below may rely on a profile.
    if (!in.profile)
        return k;
    const SteelProfile &p = *in.profile;
    const double gamma = in.gamma;
    const int check = in.check, method = in.method;
    k.check = check;
    bool finite = std::isfinite(gamma);
    for (int i = 0; i < 8; i++) {
        finite = finite && std::isfinite(f[i]);
        // A NaN fails this comparison and stays in place, while finite has already recorded it.
        if (std::fabs(f[i]) < ZERO_LIMITS[i])
            f[i] = 0.0;
    }
    // Input that cannot be judged never passes.
    if (!finite || (check && !(gamma > 0.0)) || (check && !(p.material.fy > 0.0))) {
        // All three utilisations get the marker value, so a caller looking at any one of those it
        // asked for sees the failure instead of a 0.
        const double values[8] = {UTILISATION_UNJUDGED, UTILISATION_UNJUDGED, UTILISATION_UNJUDGED, 0, 0, 0, 0, 0};
        set_values(in, &r, values);
        r.answer = ELASTIC_CHECK_MADE | ELASTIC_CHECK_NOT_VERIFIABLE;
        k.way = PROFILE_STRESS_UNJUDGED;
        return k;
    }
    // Without check the stresses themselves are wanted, so zero forces go on to be computed.
    if (check) {
        bool zero = true;
        for (double v : f)
            zero = zero && std::fabs(v) < 0.001;
        if (zero) {
            // Forces below the zero limits are a check made with U = 0: the
            // section passes, it is not a check that could not be made.
            r.answer = ELASTIC_CHECK_MADE | (method >= 1 ? ELASTIC_CHECK_PLASTIC_RESULT : 0);
            k.way = PROFILE_STRESS_ZERO_FORCES;
            return k;
        }
    }
    const bool imported = p.source == PROFILE_SOURCE_IMPORTED;
    // Method 1 is turned away for imported profiles, while method 2 and above lets them through to
    // the general way.
    if (method >= 1) {
        if (imported) {
            if (method == 1) {
                k.way = PROFILE_STRESS_IMPORTED_PLASTIC;
                return k;
            }
        } else if (p.type == PROFILE_FLAT || p.type == PROFILE_ROUND ||
                   (method == 1 && Is_Profile_Type_Family(9, p.type))) {
            k.way = PROFILE_STRESS_NO_PLASTIC;
            return k;
        } else if (method >= 2) {
            // Flat and round bars have already left, so here only a tube can lose its warping
            // torsion.
            k.warping_profile = drop_warping(p, &f[6], &f[7]);
        }
    } else if (!imported) {
        k.warping_profile = drop_warping(p, &f[6], &f[7]);
        // Closed formulas serve compact flat bars with sides up to about 5:1 either way: 100 x 20
        // is taken, 100 x 10 goes to the general way. The tests for positive sides come first to
        // keep the divisions from meeting a zero.
        if (method == 0 && (p.type == PROFILE_ROUND || (p.type == PROFILE_FLAT && p.t_w > 0.0 && p.h > 0.0 &&
                                                        p.h / p.t_w < 5.001 && p.t_w / p.h < 5.001))) {
            closed_form_check(in, f, &k);
            return k;
        }
    }
    general_way(in, section_mode(p, method, f), f, account, &k);
    return k;
}

void Print_Profile_Elastic_Stress(FILE *file, int level, const ProfileStressCheck &k)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    // These ways end with at most one line. The others fall through to the warping note, which has
    // to stand ahead of their stresses.
    switch (k.way) {
    case PROFILE_STRESS_NO_PROFILE:
        return;
    case PROFILE_STRESS_UNJUDGED:
        // Printed at every level, unlike the notes below: a check that could not be judged must
        // not go by in silence.
        Print_OLI_Text(file, "%sSchnittgrößen, Teilsicherheitsbeiwert oder Festigkeit nicht auswertbar %s\n", P,
                       Get_OLI_Alert());
        return;
    case PROFILE_STRESS_ZERO_FORCES:
        if (level > 0)
            Print_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", P, Get_OLI_Alert_Blue());
        return;
    case PROFILE_STRESS_IMPORTED_PLASTIC:
        if (level > 0)
            Print_OLI_Text(file, "%s7K-VANO-Profil: Nachweis nicht möglich %s\n", P, Get_OLI_Alert());
        return;
    case PROFILE_STRESS_NO_PLASTIC:
        if (level > 0)
            Print_OLI_Text(file, "%splastischer Nachweis für dieses Profil nicht möglich %s\n", P, Get_OLI_Alert());
        return;
    default:
        break;
    }
    if (k.warping_profile && level > 0)
        Print_OLI_Text(file, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n", P,
                       k.warping_profile);
    switch (k.way) {
    case PROFILE_STRESS_CLOSED_FORM:
        Print_Profile_Closed_Form(file, level, k.check, k.closed);
        return;
    case PROFILE_STRESS_GRADE_MISMATCH:
        if (level <= 0)
            return;
        // fy_table holds nothing useful when no row was found, so this case gets a text without
        // the table value.
        if (!k.grade_row)
            Print_OLI_Text(file, "%sDer Werkstoff ist in der Stahlgütetabelle nicht enthalten %s\n", P,
                           Get_OLI_Alert());
        else
            Print_OLI_Text(file,
                           "%sf╬\\y╬r = %.1lf N/mm² des Werkstoffs weicht von der Stahlgütetabelle ab "
                           "(f╬\\y╬r = %.1lf N/mm² für t = %.1lf mm) %s\n",
                           P, k.fy, k.fy_table, k.t, Get_OLI_Alert());
        return;
    case PROFILE_STRESS_GENERAL: {
        // The stored input has a null definition, as the solver's own may have been overwritten
        // since. A local one with just the type is supplied for this call; if Print_Section_Stress
        // came to read another field, it would find zeros and the field would have to be saved in
        // the record too.
        SectionDefinition definition{};
        definition.type = k.section_type;
        SectionStressInput in = k.section_input;
        in.definition = &definition;
        Print_Section_Stress(file, level, in, k.section);
        return;
    }
    // A profile without a section of its own ends here and gets no stress output.
    default:
        return;
    }
}
// Expects a profile and forces in kN and kNm, tension positive; the factors 1000 and 1e6 turn them
// into N and Nmm, so that the stresses come out in N/mm². The profile must not be null, as it is
// used untested. Section values that are not positive make their stress term 0 instead of dividing
// by zero.
ProfileClosedForm Calc_Profile_Closed_Form(const ProfileStressInput &in)
{
    const SteelProfile &p = *in.profile;
    const double *f = in.forces;
    const double gamma = in.gamma;
    ProfileClosedForm c;
    c.round = p.type == PROFILE_ROUND;
    c.N = f[0];
    c.T_t = f[5];
    c.M_y = f[1];
    c.M_z = f[2];
    c.V_y = f[3];
    c.V_z = f[4];
    c.sigma_rd = Calc_Design_Strength(p.material.fy, gamma);
    const double s_n = p.A > 0.0 ? 1000.0 * c.N / p.A : 0.0;
    double s_m = 0.0, tau_v = 0.0, W_t = 0.0;
    if (c.round) {
        // A circle resists bending and shear alike in all directions, so the vector sums are
        // exact: M_y = 3 and M_z = 4 act as one moment of 5 kNm.
        const double M = std::sqrt(c.M_y * c.M_y + c.M_z * c.M_z), V = std::sqrt(c.V_y * c.V_y + c.V_z * c.V_z);
        s_m = p.I_y > 0.0 ? 1e6 * M * p.h / (2.0 * p.I_y) : 0.0;
        // The peak shear stress of a solid circle is 4/3 of the mean V/A; the factor also includes
        // the 1000 from kN to N.
        tau_v = p.A > 0.0 ? 1333.3333333333333 * V / p.A : 0.0;
        const double rho = p.h / 2.0;
        // Torsional section modulus of a solid circle, pi/2 times the radius cubed: h = 20 gives
        // 10³ · 1.5708 = 1570.8.
        W_t = rho * rho * rho * 1.5707963267948966;
        // From here on M_y and V_z hold resultants for the print, so later steps that need the
        // single components must take them from f.
        c.M_y = M;
        c.V_z = V;
        c.M_z = c.V_y = 0.0;
    } else {
        // Both bending parts reach their peak together at a corner of the rectangle, so their
        // amounts are added and the signs of the moments do not matter.
        s_m = 1e6 * ((p.I_y > 0.0 ? std::fabs(c.M_y) * p.h / (2.0 * p.I_y) : 0.0) +
                     (p.I_z > 0.0 ? std::fabs(c.M_z) * p.t_w / (2.0 * p.I_z) : 0.0));
        // In a rectangle the peak shear stress is 1.5 times the mean, again with the 1000 from kN
        // to N.
        tau_v = p.A > 0.0 ? 1500.0 * std::sqrt(c.V_y * c.V_y + c.V_z * c.V_z) / p.A : 0.0;
        (void)Calc_Rect_Torsion_Constant(p.t_w, p.h, &W_t);
    }
    // s_m is not negative, so sigma_1 is the upper and sigma_2 the lower extreme: s_n = 50 and s_m
    // = 80 give 130 and -30.
    c.sigma_1 = s_n + s_m;
    c.sigma_2 = s_n - s_m;
    const double s_x = std::max(std::fabs(c.sigma_1), std::fabs(c.sigma_2));
    const double tau_t = W_t > 0.001 ? 1e6 * std::fabs(c.T_t) / W_t : 0.0;
    // The peaks of shear and torsion are added, and the sum is then combined with the largest
    // normal stress, although these need not occur at one point. The result is thus an upper
    // bound: 100 and 30 N/mm² give sqrt(10000 + 2700) = 112.7.
    c.tau = tau_v + tau_t;
    c.sigma_v = std::sqrt(s_x * s_x + 3.0 * c.tau * c.tau);
    if (in.report_u_ct) {
        c.classified = true;
        // The classification counts compression as positive and works in N and Nmm, hence the
        // negative factors. The moments come from f because c.M_y and c.M_z may already hold the
        // resultant and 0.
        c.cls = Calc_Section_Class_Record(&p, -1000.0 * c.N, -1e6 * f[1], -1e6 * f[2], gamma, in.no_relief,
                                          in.use_E, 3, "");
        // A negative class means no classification came about; its utilisation is then not used.
        c.u_ct = c.cls.cls >= 0 ? c.cls.u_ct : 0.0;
    }
    // Rounded here once, so that the total, the verdict and the printed digits start from the same
    // number.
    c.u_sigma = Round_Utilisation(c.sigma_v / c.sigma_rd);
    c.u_ct = Round_Utilisation(c.u_ct);
    return c;
}

// Prints stresses, class and check in that order from the record alone. The class part appears
// only if the c/t utilisation was requested in the calculation.
void Print_Profile_Closed_Form(FILE *file, int level, int check, const ProfileClosedForm &c)
{
    if (!file)
        return;
    print_closed_form_stresses(file, level, c);
    if (c.classified)
        Print_Section_Class(file, level, c.cls);
    print_closed_form_check(file, level, check, c);
}

// Stores the number and hands it back. A text fetched earlier keeps the old number until
// Get_Stress_Suffix is called again.
int Set_Stress_Suffix_Number(int n)
{
    suffix_number = n;
    return n;
}

// Number 3 gives "_3". The pointer leads to one shared buffer that the next call overwrites, so a
// caller that needs the text for longer must copy it.
const char *Get_Stress_Suffix(void)
{
    std::snprintf(suffix_text, sizeof suffix_text, "_%d", suffix_number);
    return suffix_text;
}

// Also empties the buffer, so a pointer fetched before now reads as an empty text; the next fetch
// gives "_0".
void Reset_Stress_Suffix_State(void)
{
    suffix_number = 0;
    suffix_text[0] = 0;
}
