// General stress check of a profile section on the profile's thin-walled model.
#include "stahl_ec3/profsect.h"

#include <algorithm>
#include <cmath>

#include "host/consts.h"
#include "itools/ioliwrt.h"
#include "itools/ioliwrtpic.h"
#include "itools/verdict.h"
#include "kvixextr/dwqb.h"
#include "kvixextr/dwqbintg.h"
#include "kvixextr/dwqbshr.h"
#include "material/proflib.h"
#include "material/stprofdwqb.h"
#include "stahl_ec3/profclass.h"

namespace {

// Points along a line at which the stresses are computed.
constexpr int LINE_POINTS = 11;

// The values of one point are kept together, so an extreme such as s_max also carries the shear
// and the equivalent stress at that very place.
struct StressAt {
    double y, z;                // mm from the centroid
    double sigma, tau, sigma_v; // N/mm²
};

// u_sigma is the largest of u_sx, u_tau and u_sv, u_ct the larger of the two c/t values, and u the
// larger of u_sigma and u_ct. The utilisations stay 0 when check_profile_section stops early, so a
// 0 here is not by itself a result.
struct SectionStressResult {
    int flags;         // result flags
    int class_index;   // 0-based class of the section, -1 none
    StressAt s_min, s_max, t_min, t_max, v_max;
    double sx_rd, tau_rd, sv_rd;
    double u_sx, u_tau, u_sv, u_sigma;
    double u_ct_both, u_ct_one, u_ct, u;
    double m_pl;
};

// The forces in the solver's units: kN and kNcm.
struct SolverForces {
    double N, M_y, M_z, V_y, V_z, T;
};

bool all_finite(const double *v, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// Stresses over the current thin-walled model; false when it holds no line
// with results while shear or torsion is to be carried.
bool model_stresses(const SolverForces &f, double I_T, SectionStressResult *r)
{
    // Reads the solver's global model and values, so Calc_Profile_DWQB_Values has to have run for
    // this profile just before. Each line is sampled at 11 places on both faces, and the extremes
    // are gathered in r.
    const double *v = DWQB_Values.v;
    const double A = v[SV_A], ys = v[SV_YS], zs = v[SV_ZS], Iy = v[SV_IY], Iz = v[SV_IZ], Iyz = v[SV_IYZ];
    // The determinant of the second moments must be positive, since both gradients below divide by
    // it. The tests are written negated so that NaN is turned away too.
    const double D = Iy * Iz - Iyz * Iyz;
    if (!(A > 0.0) || !(D > 0.0))
        return false;
    // Gradients of the normal stress for bending about axes that need not be principal ones. With
    // Iyz = 0 they become k_y = -M_z / Iz and k_z = M_y / Iy, so a positive M_y pulls the side of
    // positive z and a positive M_z presses the side of positive y.
    const double k_y = -(Iy * f.M_z + Iyz * f.M_y) / D, k_z = (Iz * f.M_y + Iyz * f.M_z) / D;
    const bool shear = f.V_y != 0.0 || f.V_z != 0.0 || f.T != 0.0;
    bool started = false;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        // A line without results has no shear flow. That does no harm under N and bending alone,
        // where q stays 0, but with shear or torsion its stress would be missing, so the whole
        // model is refused.
        if (!l->result) {
            if (shear)
                return false;
        }
        for (int k = 0; k < LINE_POINTS; k++) {
            const double xi = -1.0 + 2.0 * k / (LINE_POINTS - 1);
            double y = 0, z = 0, ey = 0, ez = 0, q[5] = {0, 0, 0, 0, 0};
            Calc_DWQB_Line_Point(&l->shape, xi, &y, &z);
            Calc_DWQB_Line_Tangent(l, xi, &ey, &ez);
            const double t = Calc_DWQB_Line_Thickness(l, xi);
            if (l->result)
                Calc_DWQB_Line_Shear_Flow_At(l, 0, xi, 0.0, 1, q);
            const double tau_flow = q[0] * f.V_y + q[1] * f.V_z + q[2] * f.T;
            // The part of the torsion that changes sign through the wall: T t / I_T at the
            // surface, added on one face and subtracted on the other. T = 100 kNcm, t = 1 cm and
            // I_T = 50 cm⁴ give 2 kN/cm², that is 20 N/mm². Without a positive I_T it is left at
            // 0.
            const double tau_sv = I_T > 0.0 ? f.T * t / I_T : 0.0;
            for (int side = -1; side <= 1; side += 2) {
                // Moves half the thickness from the middle line along the normal (-ez, ey) and
                // refers the point to the centroid, so bending is taken at the outer fibre. On a
                // line along y with ey = 1 and t = 2 cm the two faces lie at z - 1 and z + 1.
                const double py = y - side * ez * t / 2.0 - ys, pz = z + side * ey * t / 2.0 - zs;
                StressAt s;
                // The factor 10 serves twice: it turns cm into mm for the place, and kN/cm² into
                // N/mm² for the stresses.
                s.y = 10.0 * py;
                s.z = 10.0 * pz;
                s.sigma = 10.0 * (f.N / A + k_y * py + k_z * pz);
                s.tau = 10.0 * (tau_flow + side * tau_sv);
                s.sigma_v = std::sqrt(s.sigma * s.sigma + 3.0 * s.tau * s.tau);
                // The first point seeds all five extremes. Starting from the zeros of r would go
                // wrong where every stress has the same sign, for example with a minimum of 0
                // under pure tension. Later points replace an extreme only when strictly beyond
                // it, so on a tie the first one stays.
                if (!started) {
                    r->s_min = r->s_max = r->t_min = r->t_max = r->v_max = s;
                    started = true;
                    continue;
                }
                if (s.sigma < r->s_min.sigma)
                    r->s_min = s;
                if (s.sigma > r->s_max.sigma)
                    r->s_max = s;
                if (s.tau < r->t_min.tau)
                    r->t_min = s;
                if (s.tau > r->t_max.tau)
                    r->t_max = s;
                if (s.sigma_v > r->v_max.sigma_v)
                    r->v_max = s;
            }
        }
    }
    return started;
}

// The elastic check of the section: SECTION_CHECK_MADE, with
// SECTION_CHECK_NOT_VERIFIABLE when it cannot be judged.
int check_profile_section(const SteelProfile *profile, const StressCheckContext *context, double gamma,
                          const double forces[8], SectionStressResult *r)
{
    *r = SectionStressResult{};
    // 0 would stand for class 1, since the index counts from 0 and print_ct_lines adds 1.
    r->class_index = -1;
    if (context->method >= 1)
        return SECTION_CHECK_MADE;  // no plastic resistance in this check
    const double fy = profile->material.fy;
    // The stress formulas have no term for T_w and B, so any value other than exactly 0 in the
    // last two places makes the section not verifiable instead of being dropped silently. fy and
    // gamma must be positive because the resistances built from them are divisors.
    if (!all_finite(forces, 8) || !(fy > 0.0) || !std::isfinite(fy) || !(gamma > 0.0) || !std::isfinite(gamma) ||
        forces[6] != 0.0 || forces[7] != 0.0)
        return SECTION_CHECK_MADE | SECTION_CHECK_NOT_VERIFIABLE;

    SteelProfile model;
    Copy_Profile(profile, &model);
    (void)Init_Profile_Library(nullptr);  // sections in outline mode, with their shear flows
    if (Calc_Profile_DWQB_Values(&model, nullptr, nullptr, 0, 0, nullptr) != PROFILE_DWQB_OK)
        return SECTION_CHECK_MADE | SECTION_CHECK_NOT_VERIFIABLE;
    // kNm become kNcm to match the model's cm. M_y = 50 kNm gives 5000 kNcm; with Iy = 10000 cm⁴
    // and z = 10 cm the stress is 5 kN/cm², or 50 N/mm² after the factor 10.
    const SolverForces f{forces[0], 100.0 * forces[1], 100.0 * forces[2], forces[3], forces[4], 100.0 * forces[5]};
    // Converts mm⁴ to cm⁴; the profile's own value goes before the one the solver left in the
    // copy.
    const double I_T = (profile->I_T > 0.0 ? profile->I_T : model.I_T) * 1e-4;
    if (!model_stresses(f, I_T, r))
        return SECTION_CHECK_MADE | SECTION_CHECK_NOT_VERIFIABLE;

    // With fy = 235 and gamma = 1 the limits are 235 for the normal and equivalent stress and 235
    // / 1.732 = 135.7 for shear, the value at which shear alone brings the equivalent stress to
    // fy.
    r->sx_rd = r->sv_rd = fy / gamma;
    r->tau_rd = fy / (gamma * SQRT3);
    r->u_sx = Round_Utilisation(std::max(std::fabs(r->s_min.sigma), std::fabs(r->s_max.sigma)) / r->sx_rd);
    r->u_tau = Round_Utilisation(std::max(std::fabs(r->t_min.tau), std::fabs(r->t_max.tau)) / r->tau_rd);
    r->u_sv = Round_Utilisation(r->v_max.sigma_v / r->sv_rd);
    r->u_sigma = std::max({r->u_sx, r->u_tau, r->u_sv});

    const int wanted = context->method >= 1 ? 2 : 3;
    // Units go to N and Nmm and the signs turn: N is positive in tension in the stress formula, so
    // compression arrives here as a positive value. A return of 0 or less leaves the section
    // without a class.
    const int cls = Calc_Section_Class_By_Support(profile, -1000.0 * forces[0], -1e6 * forces[1], -1e6 * forces[2],
                                                  gamma, 0, 0, wanted, &r->u_ct_one, &r->u_ct_both);
    r->class_index = cls > 0 ? cls - 1 : -1;
    r->u_ct = std::max(r->u_ct_one, r->u_ct_both);
    r->u = std::max(r->u_sigma, r->u_ct);
    return SECTION_CHECK_MADE;
}

const char *verdict_of(double u)
{
    return u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

const char *sign_1(double u)
{
    return Get_Sign_Le_Plain((float)u, 1.0f);
}

void set_tab(double cm)
{
    Set_OLI_Tab_Stops(1, nullptr, &cm, 1);
}

void print_heading(FILE *file, const StressCheckContext *context, int check, const double forces[8])
{
    set_tab(1.5);
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    Print_OLI_Text(file, "%s", context->method >= 1 ? "p" : "e");
    Print_OLI_Text(file, "lastische");
    Print_OLI_Text(file, "%s", check ? "r Spannungsnachweis" : " Spannungen");
    Print_OLI_Text(file, " für  ");
    // Order of the items: N, M_y, V_z, M_z, V_y, T_t, T_w, B.
    static const int order[8] = {0, 1, 4, 2, 3, 5, 6, 7};
    int items = 0;
    for (int i = 0; i < 8; i++) {
        const int k = order[i];
        const double v = forces[k];
        // Forces of at most 0.01 in size are not listed, though they still enter the calculation.
        if (!(std::fabs(v) > 0.01))
            continue;
        const char *sep = items == 0 ? "" : ", ";
        // The fifth item starts a second line at the tab stop, and its separator is emptied so
        // that the line does not open with a comma.
        if (items == 4) {
            Print_OLI_Text(file, "\n╬t");
            sep = "";
        }
        switch (k) {
        case 0: Print_OLI_Text(file, "%sN = %.2lf kN", sep, v); break;
        case 1: Print_OLI_Text(file, "%sM╬\\%s╬r = %.2lf kNm", sep, "y", v); break;
        case 2: Print_OLI_Text(file, "%sM╬\\%s╬r = %.2lf kNm", sep, "z", v); break;
        case 3: Print_OLI_Text(file, "%sV╬\\%s╬r = %.2lf kN", sep, "y", v); break;
        case 4: Print_OLI_Text(file, "%sV╬\\%s╬r = %.2lf kN", sep, "z", v); break;
        case 5: Print_OLI_Text(file, "%sT╬\\t╬r = %.2lf kNm", sep, v); break;
        case 6: Print_OLI_Text(file, "%sT╬\\ð╬r = %.2lf kNm", sep, v); break;
        default: Print_OLI_Text(file, "%sB = %.2lf kNm²", sep, v); break;
        }
        items++;
    }
    Print_OLI_Text(file, "\n");
}

void print_point(FILE *file, const char *what, const StressAt &s, double tau)
{
    Print_OLI_Text(file,
                   "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = "
                   "%.2lf N/mm²\n",
                   OLI_Line_Prefix, what, s.y, s.z, s.sigma, tau, s.sigma_v);
}

void print_elastic_detail(FILE *file, int level, int with_points, const SectionStressResult &r)
{
    const double tabs[2] = {9.0, 35.0};
    Set_OLI_Tab_Stops(1, nullptr, tabs, 2);
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    if (with_points && level != 1) {
        if (std::fabs(r.s_max.sigma) > 0.001)
            print_point(file, "max ╠╬\\x╬r", r.s_max, r.s_max.tau);
        if (std::fabs(r.s_min.sigma) > 0.001)
            print_point(file, "min ╠╬\\x╬r", r.s_min, r.s_min.tau);
        // The extreme larger in size is shown as the maximum; when that is t_min its sign is
        // turned, so -35 is printed as 35.
        const double hi = std::fabs(r.t_max.tau), lo = std::fabs(r.t_min.tau);
        if (hi > 0.001 && hi > lo)
            print_point(file, "max Í", r.t_max, r.t_max.tau);
        else if (lo > 0.001 && lo > hi)
            print_point(file, "max Í", r.t_min, -r.t_min.tau);
        print_point(file, "max ╠╬\\v╬r", r.v_max, r.v_max.tau);
    }
    Set_OLI_Indent(indent);
    const double sx = std::max(std::fabs(r.s_min.sigma), std::fabs(r.s_max.sigma));
    const double tx = std::max(std::fabs(r.t_min.tau), std::fabs(r.t_max.tau));
    // Set once a line for normal or shear stress alone has been printed. The equivalent stress
    // then needs its own index v and a total line follows; otherwise, as at level 1, its line is
    // the only one and stands for the whole.
    bool ab = false;
    if (level == 1) {
        set_tab(8.0);
        Print_OLI_Text(file, "%sNachweis: ", OLI_Line_Prefix);
    } else {
        Print_OLI_Text(file, "%szul. ", OLI_Line_Prefix);
        if (r.u_sx > 0.001)
            Print_OLI_Text(file, "Normal-, ");
        if (r.u_tau > 0.001)
            Print_OLI_Text(file, "Schub-, ");
        Print_OLI_Text(file, "Vergleichsspannung: ");
        if (r.u_sx > 0.001)
            Print_OLI_Text(file, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", r.sx_rd);
        if (r.u_tau > 0.001)
            Print_OLI_Text(file, "Í╬\\Rd╬r = %.1lf N/mm²,  ", r.tau_rd);
        Print_OLI_Text(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", r.sv_rd);
        set_tab(8.0);
        Print_OLI_Text(file, "%sNachweis: ", OLI_Line_Prefix);
        if (r.u_sx > 0.001) {
            Print_OLI_Text(file,
                           "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  "
                           "%s\n",
                           sx, Get_Sign_Le_Plain((float)sx, (float)r.sx_rd), r.sx_rd, r.u_sx, sign_1(r.u_sx),
                           verdict_of(r.u_sx));
            ab = true;
        }
        if (r.u_tau > 0.001) {
            Print_OLI_Text(file,
                           "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n", tx,
                           Get_Sign_Le_Plain((float)tx, (float)r.tau_rd), r.tau_rd, r.u_tau, sign_1(r.u_tau),
                           verdict_of(r.u_tau));
            ab = true;
        }
    }
    Print_OLI_Text(file, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n",
                   r.v_max.sigma_v, Get_Sign_Le_Plain((float)r.v_max.sigma_v, (float)r.sv_rd), r.sv_rd,
                   ab ? "v" : "", r.u_sv, sign_1(r.u_sv), verdict_of(r.u_sv));
    if (ab)
        Print_OLI_Text(file, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n", r.u_sigma, sign_1(r.u_sigma),
                       verdict_of(r.u_sigma));
    Clear_OLI_Tab_Stops();
}

void print_ct_lines(FILE *file, int level, int tube, const SectionStressResult &r)
{
    set_tab(10.0);
    if (level == 1) {
        Print_OLI_Text(file, "%sc/t-Verhältnis", OLI_Line_Prefix);
        Print_OLI_Text(file, ": ");
    } else {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%sc/t-Verhältnis", OLI_Line_Prefix);
        if (r.class_index >= 0)
            Print_OLI_Text(file, " bzgl. Q-Klasse %d:\n", r.class_index + 1);
        else
            Print_OLI_Text(file, ": ");
    }
    if (r.u_ct_one > 0.01)
        Print_Ct_Utilisation_Line(file, tube ? "" : "einseitig gestützt: ", r.u_ct_one);
    if (r.u_ct_both > 0.01) {
        Print_Ct_Utilisation_Line(file, tube ? "" : "beidseitig gestützt: ", r.u_ct_both);
        // The total repeats the larger of the two values, so it is only worth a line when both
        // kinds of support gave one.
        if (r.u_ct_one > 0.01 && r.u_ct > 0.01 && level != 1)
            Print_Ct_Utilisation_Line(file, tube ? "" : "gesamt: ", r.u_ct);
    }
    Clear_OLI_Tab_Stops();
}

void set_out(double *p, double v)
{
    if (p)
        *p = v;
}

} // namespace

// The heading comes first, then the check, the out values and the printout: a message that no
// check was possible thus stands under its heading, and a call without a file gets the same
// numbers. Forces are in kN and kNm. Out pointers may be null; the answer is 0 when profile or
// context is missing.
int Check_Section_Stress(const SteelProfile *profile, int flat_mode, const StressCheckContext *context, int check,
                         double gamma, int tube, double N, double M_y, double M_z, double V_y, double V_z,
                         double T_t, double T_w, double B, double *out_u, double *out_u_sigma, double *out_u_ct,
                         double *out_sigma_max, double *out_sigma_min, double *out_tau, double *out_sigma_v,
                         double *out_m_pl, FILE *file, int level)
{
    (void)flat_mode;
    const double forces[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    if (file && level > 0 && context)
        print_heading(file, context, check, forces);
    SectionStressResult r{};
    const int ret = profile && context ? check_profile_section(profile, context, gamma, forces, &r) : 0;
    if (!(ret & SECTION_CHECK_MADE)) {
        if (file)
            Print_OLI_Text(file, "%sNachweis wurde nicht geführt\n", OLI_Line_Prefix);
        return 0;
    }
    // A null out_u_sigma or out_u_ct also drops that part from the short line of level 0. r.u was
    // formed before and still covers both.
    if (!out_u_sigma)
        r.u_sigma = 0.0;
    if (!out_u_ct)
        r.u_ct_both = r.u_ct_one = r.u_ct = 0.0;
    double sigma_1 = r.s_min.sigma, sigma_2 = r.s_max.sigma, tau = std::max(std::fabs(r.t_min.tau), std::fabs(r.t_max.tau)),
           sigma_v = r.v_max.sigma_v;
    // Without check the caller gets 0 for the utilisations and stresses, whatever was computed.
    if (!check) {
        r.u_ct = r.u_sigma = r.u = 0.0;
        sigma_1 = sigma_2 = tau = sigma_v = 0.0;
    }
    set_out(out_u, r.u);
    set_out(out_u_sigma, r.u_sigma);
    set_out(out_u_ct, r.u_ct);
    set_out(out_sigma_max, std::max(sigma_1, sigma_2));
    set_out(out_sigma_min, std::min(sigma_1, sigma_2));
    set_out(out_tau, tau);
    set_out(out_sigma_v, sigma_v);
    set_out(out_m_pl, r.m_pl);
    int answer = ret;
    if (context->method > 0 && !(answer & SECTION_CHECK_PLASTIC_RESULT) && (r.flags & SECTION_CHECK_PLASTIC_FAILURE))
        answer |= SECTION_CHECK_PLASTIC_RESULT;

    if (!file)
        return answer;
    // The utilisations handed out are 0 in this case, so the caller has to read the flag and not
    // u.
    if (ret & SECTION_CHECK_NOT_VERIFIABLE) {
        Print_OLI_Text(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", OLI_Line_Prefix,
                       Get_OLI_Alert());
        return answer;
    }
    if (context->method > 0 && !(r.flags & SECTION_CHECK_PLASTIC_FOUND)) {
        Print_OLI_Text(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", OLI_Line_Prefix);
        const bool failure = r.flags & SECTION_CHECK_PLASTIC_FAILURE;
        if (failure)
            Print_OLI_Text(file, " %s", Get_OLI_Alert());
        Print_OLI_Text(file, "\n");
        if (!failure)
            return answer;
    }
    if (!check) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (answer & SECTION_CHECK_PLASTIC_RESULT) {
            if (level > 0)
                Print_OLI_Text(file, "plastisches Grenzmoment: ");
            Print_OLI_Text(file, "M╬\\pl,N,Q╬r = %.2lf kNm\n", r.m_pl);
        }
        return answer;
    }
    if (level > 0) {
        if (!(answer & SECTION_CHECK_PLASTIC_RESULT) && level != 1) {
            Print_OLI_Text(file, "%selastische Spannungen: ", OLI_Line_Prefix);
            Print_OLI_Text(file, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²",
                           std::max(std::fabs(r.s_min.sigma), std::fabs(r.s_max.sigma)),
                           std::max(std::fabs(r.t_min.tau), std::fabs(r.t_max.tau)));
            Print_OLI_Text(file, ",  max ╠╬\\v╬r = %.2lf N/mm²", r.v_max.sigma_v);
            Print_OLI_Text(file, "\n");
            Clear_OLI_Tab_Stops();
        }
        const int with_points = profile->type != PROFILE_FLAT && profile->type != PROFILE_RHS;
        print_elastic_detail(file, level, with_points, r);
        if (r.u_ct_both > 0.01 || r.u_ct_one > 0.01)
            print_ct_lines(file, level, tube, r);
    } else if (r.u_sigma > 0.001 || r.u_ct > 0.001) {
        // Level 0 gives one line: a part of at most 0.001 is left out, and the comma appears only
        // between two parts.
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (r.u_sigma > 0.001)
            Print_OLI_Text(file, "U╬\\╠╬r = %.3lf  %s  1  %s╬r", r.u_sigma, sign_1(r.u_sigma), verdict_of(r.u_sigma));
        if (r.u_sigma > 0.001 && r.u_ct > 0.001)
            Print_OLI_Text(file, ",  ");
        if (r.u_ct > 0.001)
            Print_OLI_Text(file, "U╬\\c/t╬r = %.3lf  %s  1  %s╬r", r.u_ct, sign_1(r.u_ct), verdict_of(r.u_ct));
        Print_OLI_Text(file, "\n");
    }
    return answer;
}
