// Flexural buckling check of a compression member.
#include "kvixextr/seccheck/secbuck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "host/consts.h"
#include "kvixextr/alguete.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/sectext.h"
#include "kvixextr/stguete.h"

namespace {

// Turns a compressive normal force into a flexural buckling utilisation about one or two axes.
// Check_Section_Buckling_Text screens the input, looks up strength and modulus, settles one
// CurveChoice for material and situation and passes it with A·f_y/gamma_M1 to check_axis for each
// requested axis. The larger utilisation and the bits of the axes that succeeded go back to the
// caller. An axis that cannot be judged makes the whole answer BUCKLING_UNJUDGED, whatever the
// other axis gave. The account is gathered as text, and Check_Section_Buckling writes it to a
// stream at the end.
const double CURVE_ALPHA[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
// Both tables are indexed by the BUCKLING_CURVE_ values 0 to 4, so their order must follow that
// enum.
const char *const CURVE_NAME[5] = {"a0", "a", "b", "c", "d"};

// Moments of inertia at or below this count as none (cm⁴).
constexpr double I_NONE = 1e-8;

// Print-font symbols.
const char *const SYM_BETA = "╗";
const char *const SYM_LAMBDA = "┼";
const char *const SYM_ALPHA = "║";
const char *const SYM_PHI = "┌";
const char *const SYM_CHI = "╝";
const char *const SYM_ARROW = "ê";
const char *const SYM_AXIS[2] = {"┴", "Ë"};

// The curve a check takes: alpha and the end of the plateau lambda_0 of
// phi = 0.5 (1 + alpha (lambda - lambda_0) + lambda²), its name in the print
// list, and whether the curve of Table 6.2 is chosen per axis.
struct CurveChoice {
    bool per_axis; // steel, cold: the curve of Table 6.2
    // With per_axis set, alpha is a placeholder that check_axis replaces, while lambda_0 still
    // applies to every table curve.
    double alpha, lambda_0;
    const char *name; // the fire curve "fi", the aluminium class "A" or "B"
};

int high_strength(int grade_id)
{
    // The low 16 bits of the grade id hold the grade row; the upper bits are masked off before the
    // comparison.
    const int row = grade_id & 0xffff;
    return row == 12 || row == 13;
}

// One axis: U of the check, or -1 when it cannot be made (the reason printed).
double check_axis(const SectionBucklingInput &in, const CurveChoice &choice, int axis, int turned, int profile_class,
                  double h_b, double I, double A, double fy, double E, double n_pl_d, double beta, double L,
                  std::string *print, const char *P)
{
    const double *v = in.values->v;
    if (in.three_d)
        Append_Check_Text(print, "%sKnicken um die %s-Achse", P, SYM_AXIS[axis]);
    else
        Append_Check_Text(print, "%s%s", P, axis == 0 ? "Knicken in der Ebene" : "Knicken aus der Ebene heraus");
    // Written as a negated comparison so that a NaN is refused as well. The radius of gyration
    // sqrt(I/A) is a divisor below and must not be 0. The -1 cannot be mistaken for a result,
    // because a utilisation is clamped to 0 or more.
    if (!(I > I_NONE)) {
        Append_Check_Text(print, ":  ╬bFehler╬r: Trägheitsmoment I = %.3g cm╬/4╬r, Nachweis nicht möglich !!!\n", I);
        return -1.0;
    }
    int curve = BUCKLING_CURVE_UNKNOWN;
    double alpha = choice.alpha, lambda_0 = choice.lambda_0;
    const char *name = choice.name;
    if (choice.per_axis) {
        // A turned profile swaps the roles of its axes in the curve table: check axis 0 of a
        // turned section takes the z column, axis 1 the y column.
        const int second = (axis == 1) != (turned != 0);
        curve = Select_Buckling_Curve(second, in.grade, profile_class, h_b, v[SV_TMAX] * 10.0, in.library_row);
        alpha = Get_Buckling_Curve_Alpha(curve);
        name = Get_Buckling_Curve_Name(curve);
    }
    // beta·L is in metres and the section values are in cm, hence the factor 100.
    const double L_cr = beta * L * 100.0;
    // E and f_y share a unit, so the ratio has none. With E = 21000 and f_y = 23.5 kN/cm² lambda_1
    // is about 93.9; L_cr = 300 cm and a radius of gyration of 5 cm then give lambda_bar = 60 /
    // 93.9 = 0.64.
    const double lambda_1 = PI * std::sqrt(E / fy);
    const double lambda_bar = L_cr / (std::sqrt(I / A) * lambda_1);
    Append_Check_Text(print, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n",
                       SYM_BETA, beta, L * 100.0, L_cr, SYM_LAMBDA, lambda_bar, SYM_ALPHA, name, alpha);
    // Tested after the slenderness line is written, so that the account still shows L_cr and
    // lambda_bar, with the curve given as "?" and alpha 0.
    if (choice.per_axis && curve == BUCKLING_CURVE_UNKNOWN) {
        Append_Check_Text(print,
                           "%s    ╬bFehler╬r: keine Knicklinie für diesen Querschnitt, Nachweis nicht möglich !!!\n",
                           P);
        return -1.0;
    }
    // Needed for the account alone; the reduction function forms its own phi from the same values.
    const double phi = 0.5 * (1.0 + alpha * (lambda_bar - lambda_0) + lambda_bar * lambda_bar);
    const double chi = Calc_Buckling_Reduction_Plateau(lambda_bar, alpha, lambda_0);
    // Catches the -1 for unusable input and also a chi of 0 or NaN from an overflowing
    // slenderness, before chi becomes a divisor.
    if (!(chi > 0.0)) {
        Append_Check_Text(print, "%s    ╬bFehler╬r: Schlankheit nicht auswertbar, Nachweis nicht möglich !!!\n", P);
        return -1.0;
    }
    const double n_b_rd = chi * n_pl_d;
    const double u = std::max(-in.N / n_b_rd, 0.0);
    Append_Check_Text(
        print, "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n", P,
        SYM_PHI, phi, SYM_CHI, chi, n_pl_d, n_b_rd, SYM_ARROW, u);
    return u;
}

} // namespace

int Select_Buckling_Curve(int second_axis, int grade_id, int profile_class, double h_b, double t, int library_row)
{
    const int z = second_axis != 0;
    if (library_row <= 0) {
        switch (profile_class) {
        case 1:
        case 13: // welded I sections
            if (t <= 40.001)
                return z ? BUCKLING_CURVE_C : BUCKLING_CURVE_B;
            return z ? BUCKLING_CURVE_D : BUCKLING_CURVE_C;
        case 2: // tees
        case 3:
        case 4:
        case 7:
        case 11:
        case 12:
            return BUCKLING_CURVE_C;
        case 5:
            return BUCKLING_CURVE_B;
        default:
            return BUCKLING_CURVE_UNKNOWN;
        }
    }
    const int hs = high_strength(grade_id);
    switch (profile_class) {
    case 1:
        // Example: h/b = 2 and t = 15 mm give curve a about y and b about z, or a0 about both axes
        // for a high-strength grade.
        if (h_b > 1.201) {
            if (t <= 40.001)
                return hs ? BUCKLING_CURVE_A0 : (z ? BUCKLING_CURVE_B : BUCKLING_CURVE_A);
            if (t <= 100.001)
                return hs ? BUCKLING_CURVE_A : (z ? BUCKLING_CURVE_C : BUCKLING_CURVE_B);
            return BUCKLING_CURVE_UNKNOWN;
        }
        if (t <= 100.001)
            return hs ? BUCKLING_CURVE_A : (z ? BUCKLING_CURVE_C : BUCKLING_CURVE_B);
        return hs ? BUCKLING_CURVE_C : BUCKLING_CURVE_D;
    case 5:
        return BUCKLING_CURVE_B;
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12:
        return BUCKLING_CURVE_C;
    default:
        return BUCKLING_CURVE_UNKNOWN;
    }
}

double Get_Buckling_Curve_Alpha(int curve)
{
    return curve >= 0 && curve < 5 ? CURVE_ALPHA[curve] : 0.0;
}

const char *Get_Buckling_Curve_Name(int curve)
{
    return curve >= 0 && curve < 5 ? CURVE_NAME[curve] : "?";
}

double Calc_Buckling_Reduction(double lambda_bar, double alpha)
{
    return Calc_Buckling_Reduction_Plateau(lambda_bar, alpha, 0.2);
}

double Calc_Buckling_Reduction_Plateau(double lambda_bar, double alpha, double lambda_0)
{
    // Rejecting negative and non-finite input here leaves -1 as the one failure value, distinct
    // from a valid chi between 0 and 1.
    if (!Check_Values_Finite({lambda_bar, alpha, lambda_0}) || lambda_bar < 0.0 || alpha < 0.0 || lambda_0 < 0.0)
        return -1.0;
    const double phi = 0.5 * (1.0 + alpha * (lambda_bar - lambda_0) + lambda_bar * lambda_bar);
    // Keeps the radicand phi² - lambda_bar² below from turning negative; such a member gets no
    // reduction.
    if (phi < lambda_bar)
        return 1.0;
    // Example: lambda_bar = 1.0, alpha = 0.34, lambda_0 = 0.2 give phi = 0.5 (1 + 0.272 + 1) =
    // 1.136 and chi = 1 / (1.136 + 0.539) = 0.597.
    const double chi = 1.0 / (phi + std::sqrt(phi * phi - lambda_bar * lambda_bar));
    // Below the plateau end the formula exceeds 1: lambda_bar = 0.1 with alpha = 0.34 and lambda_0
    // = 0.2 gives about 1.04, cut to 1.
    return chi > 1.0 ? 1.0 : chi;
}

double Get_Fire_Buckling_Alpha(double fy)
{
    // Example: f_y = 355 gives 0.65 · 0.814 = 0.529.
    return Check_Values_Finite({fy}) && fy > 0.0 ? 0.65 * std::sqrt(235.0 / fy) : -1.0;
}

int Check_Section_Buckling(const SectionBucklingInput *in, double *u_b, FILE *print, const char *prefix)
{
    std::string text;
    // Without a stream no text is built at all. The outcome of the writing is dropped, so the
    // result word depends on the check alone.
    const int result = Check_Section_Buckling_Text(in, u_b, print ? &text : nullptr, prefix);
    (void)Write_Check_Text(print, text);
    return result;
}

int Check_Section_Buckling_Text(const SectionBucklingInput *in, double *u_b, std::string *print, const char *prefix)
{
    double local_u = 0.0;
    // The reference lets the rest write U_b whether or not the caller asked for it; it is set to 0
    // first, which the early returns rely on.
    double &U_b = u_b ? *u_b : local_u;
    U_b = 0.0;
    if (!in)
        return 0;
    const char *P = prefix ? prefix : "";
    const int want = in->methods & (BUCKLING_RESULT_FIRST | BUCKLING_RESULT_SECOND);
    if (!want)
        return in->methods & BUCKLING_RESULT_THIRD;
    // Comes before the test for section values, so tension or zero force passes even without a
    // section model. A NaN fails this comparison and is refused below.
    if (in->N >= 0.0) {
        Append_Check_Text(print, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", P, in->N);
        return in->methods & (BUCKLING_RESULT_FIRST | BUCKLING_RESULT_SECOND | BUCKLING_RESULT_THIRD);
    }
    // Sets U_b and the failure bits together. A null reason means check_axis has already printed
    // its own.
    auto failed = [&](const char *why) {
        if (why)
            Append_Check_Text(print, "%sKnicken:  ╬bFehler╬r: %s, Nachweis nicht möglich !!!\n", P, why);
        U_b = BUCKLING_UNJUDGED;
        return BUCKLING_RESULT_FAILED;
    };
    if (!in->values)
        return failed("keine Querschnittswerte");
    const double *v = in->values->v;
    // Both axes are screened even when one is requested. A length of 0 is allowed and leads to chi
    // = 1.
    if (!Check_Values_Finite({in->N, in->gamma_M1, in->beta_y, in->l_y, in->beta_z, in->l_z}) ||
        !(in->gamma_M1 > 0.0) || in->beta_y < 0.0 || in->l_y < 0.0 || in->beta_z < 0.0 || in->l_z < 0.0)
        return failed("Knicklänge oder Teilsicherheitsbeiwert nicht auswertbar");

    // Grade and library data.
    const int code_set = in->code_set;
    const int grade = Make_Grade_Id_For_Code(code_set, in->grade);
    // An imported section (kind 99) keeps 99 as its class, for which Select_Buckling_Curve has no
    // curve; the fire and aluminium choices do not ask for the class.
    int row = 0, turned = 0, profile_class = in->kind;
    if (in->kind != 99) {
        row = in->library_row;
        if (row > 0) {
            const char *name = in->name ? in->name : "";
            turned = name[0] == '-';
            // The length test keeps the offset of 4 inside a short or empty name.
            profile_class = Get_Profil_Class(std::strlen(name) > 4 ? name + 4 : "");
        }
    }

    // Strength in kN/cm².
    const double t_max = v[SV_TMAX] * 10.0;
    double fy, E;
    if (code_set == 2) {
        fy = Get_Alguete_Fo(grade);
        E = Get_Alguete_E_G(grade, nullptr);
    } else {
        fy = Get_Stguete_Fy(grade, t_max);
        E = Get_Stguete_E_G(grade, nullptr);
    }
    const bool fire = (in->methods & 0x400) != 0;
    // The curve: steel the curves of Table 6.2 (EN 1993-1-1 6.3.1.2), in fire
    // the one curve of EN 1993-1-2 4.2.3.2 (alpha = 0.65 sqrt(235/f_y) with
    // the f_y of 20 °C, no plateau); aluminium the class of its alloy (EN
    // 1999-1-1 6.3.1.2: A alpha 0.20, lambda_0 0.10; B 0.32, 0). Aluminium in
    // fire has no curve here.
    CurveChoice choice{true, 0.0, 0.2, ""};
    if (code_set == 2) {
        if (fire)
            return failed("keine Knicklinie für Aluminium im Brandfall");
        const char *cls = Get_Alguete_Row(grade)->buckling_class;
        const char c = cls ? static_cast<char>(std::toupper(static_cast<unsigned char>(cls[0]))) : '\0';
        if (c == 'A')
            choice = {false, 0.20, 0.10, "A"};
        else if (c == 'B')
            choice = {false, 0.32, 0.0, "B"};
        else
            return failed("keine Knickklasse der Legierung");
    } else if (fire) {
        // Must run before f_y is reduced for temperature and converted: the formula takes the 20
        // °C value in N/mm².
        const double alpha_fi = Get_Fire_Buckling_Alpha(fy);
        if (!(alpha_fi > 0.0))
            return failed("Fläche, Festigkeit oder E-Modul nicht auswertbar");
        choice = {false, alpha_fi, 0.0, "fi"};
    }
    if (fire) {
        fy *= in->k_y_theta;
        E *= in->k_e_theta;
    }
    // From N/mm² to kN/cm²: 235 becomes 23.5.
    fy *= 0.1;
    E *= 0.1;
    const double A = v[SV_A];
    // Comes after the fire factors, so a reduction factor of 0 is refused here too.
    if (!Check_Values_Finite({fy, E, A}) || !(fy > 0.0) || !(E > 0.0) || !(A > 0.0))
        return failed("Fläche, Festigkeit oder E-Modul nicht auswertbar");
    const double n_pl_d = A * fy / in->gamma_M1;

    const double dy = v[SV_YMAX] - v[SV_YMIN], dz = v[SV_ZMAX] - v[SV_ZMIN];
    // Height over width in the profile's own position, so a turned section divides the other way
    // round. An extent of 0 gives 0, which falls into the h/b <= 1.2 group.
    const double h_b = turned ? (dz != 0.0 ? dy / dz : 0.0) : (dy != 0.0 ? dz / dy : 0.0);
    double I1, I2;
    if (in->three_d) {
        I1 = v[SV_I1];
        I2 = v[SV_I2];
    } else if (std::fabs(v[SV_ALPHA]) <= 0.001) {
        I1 = v[SV_IY];
        I2 = v[SV_IZ];
    } else {
        // In the plane case with inclined principal axes both checks use the smaller principal
        // moment, the unfavourable one.
        I1 = I2 = std::min(v[SV_I1], v[SV_I2]);
    }

    int result = 0;
    double u = 0.0;
    bool bad = false;
    if (want & BUCKLING_RESULT_FIRST) {
        const double u1 =
            check_axis(*in, choice, 0, turned, profile_class, h_b, I1, A, fy, E, n_pl_d, in->beta_y, in->l_y, print, P);
        if (u1 < 0.0)
            bad = true;
        else {
            u = u1;
            result |= BUCKLING_RESULT_FIRST;
        }
    }
    if (want & BUCKLING_RESULT_SECOND) {
        const double u2 =
            check_axis(*in, choice, 1, turned, profile_class, h_b, I2, A, fy, E, n_pl_d, in->beta_z, in->l_z, print, P);
        if (u2 < 0.0)
            bad = true;
        else {
            u = std::max(u, u2);
            result |= BUCKLING_RESULT_SECOND;
        }
    }
    result |= in->methods & BUCKLING_RESULT_THIRD;
    // The bit of an axis that succeeded stays in the result, but its utilisation gives way to
    // BUCKLING_UNJUDGED.
    if (bad)
        return result | failed(nullptr);
    U_b = u;
    return result;
}
