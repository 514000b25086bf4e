// Shared routines of the component method.
#include "material/comp/compmeth.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastener.h"
#include "material/bolt/fasttab.h"
#include "material/comp/compbase.h"
#include "material/comp/compflange.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubten.h"
#include "material/epsilon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One buffer for every call of Get_Component_Name. A pointer handed out shows the name asked for
// last, so it has to be used or copied before the next call and must not be shared between
// threads.
char component_name[64];

// Clamps a row or stiffener count to the fixed arrays; a negative count becomes 0.
int bounded(int count)
{
    return std::clamp(count, 0, COMPONENT_MAX_ROWS);
}

// Row and stiffener positions from the start max(e_1s, 0).
void row_and_stiffener_positions(int n, const double p[], double e_1s, int n_st, const double p_st[], double e_st,
                                 double y[], double s[])
{
    // Rows and stiffeners share the same start, so their distances from each other stay right even
    // when e_1s is negative. A negative e_st puts the first stiffener above the first row: a start
    // of 50 and e_st = -20 give rows from 50 and stiffeners from 30.
    const double start = std::max(e_1s, 0.0);
    Calc_Cumulative_Positions(n, y, start, p);
    Calc_Cumulative_Positions(n_st, s, start + e_st, p_st);
}

// Takes the broken state, not the fulfilled one: true gives the mark for a failed check.
const char *verdict_of(bool broken)
{
    return broken ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

} // namespace

double Get_Bolt_Washer_Diameter(const FastenerRecord *bolt)
{
    if (!bolt)
        return 0.0;
    // A non-standard fastener brings its own diameter, and the lookup by size is bypassed. Without
    // a bolt the result is 0.
    if (bolt->non_standard)
        return bolt->dp;
    return Get_Washer_Diameter(bolt->size, bolt->dp, bolt->large_width);
}

// The side b lies in the direction of bending, since it enters squared: t = 10 and b = 100 give
// 16667.
double Calc_Plate_W_El(double t, double b)
{
    return t * b * b / 6.0;
}

// 1.5 times the elastic value for the same rectangle: t = 10 and b = 100 give 25000.
double Calc_Plate_W_Pl(double t, double b)
{
    return t * b * b / 4.0;
}

// Reduction factor of the web for shear, interpolated over beta between 1, w1 and w2. With b_eff
// t_w = A_v the values are w1 = 0.659 and w2 = 0.402; then beta = 0.75 gives 0.659 + 0.5 x 0.341 =
// 0.83 and beta = 1.5 gives 0.53.
WebShearOmegaCheck Calc_Web_Shear_Omega(double b_eff, double t_w, double A_v, double beta)
{
    WebShearOmegaCheck c;
    c.beta = beta;
    // Without a shear area the ratio becomes not a number instead of a division by zero, and the
    // range test below then reports the case as outside.
    const double x = A_v > 0.0 ? b_eff * t_w / A_v : NAN;
    c.w1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    c.w2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
    const double w1 = c.w1, w2 = c.w2;
    // The tests run upwards, each relying on the ones before. The margins of 0.001 let a beta of
    // 0.5, 1 or 2 with rounding noise fall into the exact cases. Outside the range omega is not
    // assigned here.
    if (!(A_v > 0.0) || !std::isfinite(beta) || beta < -0.001 || beta > 2.001)
        c.range = WEB_SHEAR_OUTSIDE;
    else if (beta <= 0.501)
        c.range = WEB_SHEAR_UP_TO_HALF, c.omega = 1.0;
    else if (beta < 0.999)
        c.range = WEB_SHEAR_HALF_TO_ONE, c.omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
    else if (beta <= 1.001)
        c.range = WEB_SHEAR_ONE, c.omega = w1;
    else if (beta < 1.999)
        c.range = WEB_SHEAR_ONE_TO_TWO, c.omega = w1 + (beta - 1.0) * (w2 - w1);
    else
        c.range = WEB_SHEAR_TWO, c.omega = w2;
    return c;
}

void Print_Web_Shear_Omega(FILE *file, int level, const WebShearOmegaCheck &c)
{
    if (!file || level <= 0)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double w = c.omega, w1 = c.w1, w2 = c.w2;
    Print_OLI_Text(file, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung", P);
    // Indexed by the range value, so the order of the texts has to follow the order of the
    // enumeration.
    static const char *const range_text[] = {"",           ": 0 ¾ ╗ ¾ 0.5  ê ", " 0.5 < ╗ < 1  ê ",
                                             " ╗ = 1  ê ", " 1 < ╗ < 2  ê ",    " ╗ = 2  ê "};
    // There is no factor to show in this case, so the line ends with the failed mark.
    if (c.range == WEB_SHEAR_OUTSIDE) {
        Print_OLI_Text(file, c.beta < 0.0 ? " ╗ < 0  %s\n" : " ╗ > 2  %s\n", Get_OLI_Not_Ok());
        return;
    }
    if (c.range == WEB_SHEAR_UP_TO_HALF) {
        if (level != 1)
            Print_OLI_Text(file, "%s", range_text[c.range]);
        Print_OLI_Text(file, " ð = %.3lf\n", w);
        return;
    }
    Print_OLI_Text(file, "%s", range_text[c.range]);
    if (level == 1) {
        Print_OLI_Text(file, " ð = %.3lf\n", w);
        return;
    }
    static const char w1_line[] = "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf";
    static const char w2_line[] = "%smit  ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf";
    // Only level 2 and above gets here. The cases outside and up to one half have returned
    // already, which leaves beta = 2 for the default branch.
    switch (c.range) {
    case WEB_SHEAR_HALF_TO_ONE:
        Print_OLI_Text(file, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n", D, D, w);
        Print_OLI_Text(file, w1_line, P, D, D, w1);
        break;
    case WEB_SHEAR_ONE:
        Print_OLI_Text(file, " ð = ð╬\\1╬r = %.3lf\n", w);
        Print_OLI_Text(file, w1_line, P, D, D, w1);
        break;
    case WEB_SHEAR_ONE_TO_TWO:
        Print_OLI_Text(file, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n", D, w);
        Print_OLI_Text(
            file,
            "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf,  ð╬\\2╬r = 1 / "
            "[1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf",
            P, D, D, w1, D, D, w2);
        break;
    default:
        Print_OLI_Text(file, " ð = ð╬\\2╬r = %.3lf\n", w);
        Print_OLI_Text(file, w2_line, P, D, D, w2);
        break;
    }
    Print_OLI_Text(file, "\n");
}

// Plate slenderness and reduction for buckling of the web. With b_eff_c = 200, d_w = 300, f_y =
// 235, E = 210000 and t_w = 10 the slenderness is 0.932 x 0.819 = 0.764 and rho = 0.564 / 0.583 =
// 0.97.
WebBucklingRhoCheck Calc_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y)
{
    WebBucklingRhoCheck c;
    // Returns with formed still unset, which makes the print routine stay silent. The negated
    // tests also reject values that are not numbers.
    if (!(E > 0.0) || !(t_w > 0.0) || !(f_y > 0.0))
        return c;
    c.formed = true;
    c.E = E;
    c.lambda = 0.932 * std::sqrt(b_eff_c * d_w * f_y / (E * t_w * t_w));
    // At the limit of 0.72 the reduction formula gives about 1, so the change from the unreduced
    // case makes practically no jump.
    c.reduced = c.lambda > 0.72 + 0.001;
    c.rho = c.reduced ? (c.lambda - 0.2) / (c.lambda * c.lambda) : 1.0;
    return c;
}

void Print_Web_Buckling_Rho(FILE *file, int level, const WebBucklingRhoCheck &c)
{
    if (!c.formed || !file || level <= 0)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    Print_OLI_Text(file,
                   "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                   "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf",
                   P, D, D, D, D, c.lambda);
    if (level != 1)
        Print_OLI_Text(file, ",  E = %.0lf N/mm²", c.E);
    Print_OLI_Text(file, "\n");
    if (c.reduced)
        Print_OLI_Text(file, "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = %.3lf\n", P,
                       c.rho);
    else
        Print_OLI_Text(file, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1\n", P);
}

// Adds the area of one supplementary web plate, whatever number n_s is given, and with no more
// than the web's own thickness. With A_v = 3000, b_s = 200, t_s = 12 and t_wc = 10 the plate
// counts with 10 and the area becomes 5000.
WebShearAreaCheck Calc_Web_Shear_Area_With_Plate(double A_v, int n_s, double b_s, double t_s, double t_wc)
{
    WebShearAreaCheck c;
    c.A_v = c.A = A_v;
    c.n_s = n_s;
    if (n_s <= 0)
        return c;
    // A plate thickness below 0.1 counts as not given and is replaced by that of the web.
    double t = t_s >= 0.1 ? t_s : t_wc;
    t = std::min(t, t_wc);
    // Serves only the printed note. Because of its margin a plate of 10.05 on a web of 10 is
    // limited without mention.
    c.t_limited = t_s > t_wc + 0.1;
    c.t_wc = t_wc;
    c.b_s = b_s;
    c.t = t;
    c.A = A_v + b_s * t;
    return c;
}

void Print_Web_Shear_Area_With_Plate(FILE *file, int level, const WebShearAreaCheck &c)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    // Without a plate the plain area is worth a line only at the higher levels.
    if (c.n_s <= 0) {
        if (level > 1)
            Print_OLI_Text(file, "%sSchubfläche A╬\\v╬r = %.2lf cm²\n", P, c.A_v * 0.01);
        return;
    }
    if (level > 1) {
        Print_OLI_Text(file, "%sAnordnung von zusätzlichen Stegblechen", P);
        // More than one plate may be entered, but only one is counted, which this remark tells the
        // reader.
        if (c.n_s != 1)
            Print_OLI_Text(file, " (nur ein Stegblech zulässig)");
        Print_OLI_Text(file, ":\n");
        Shift_OLI_Indent(0.3);
        if (c.t_limited)
            Print_OLI_Text(file, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", P, c.t_wc);
        Print_OLI_Text(file, "%sSchubfläche ohne Verstärkung A╬\\v╬r' = %.2lf cm²\n", P, c.A_v * 0.01);
        Print_OLI_Text(file,
                       "%sErhöhung der Schubfläche um úA╬\\v╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm,  "
                       "t╬\\s╬r = %.1lf mm\n",
                       P, D, c.b_s * c.t * 0.01, c.b_s, c.t);
        Print_OLI_Text(file, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", P, " = A╬\\v╬r'+úA╬\\v╬r",
                       c.A * 0.01);
        Shift_OLI_Indent(-0.3);
    } else if (level == 1) {
        Print_OLI_Text(file, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n", P, "", c.A * 0.01);
    }
}

// Collects the findings in the order in which they are printed; printing and message boxes work
// from the returned record alone. With verdict off, broken rules are noted but result stays 0.
WebPlateCheck Check_Web_Plate_Dimensions(const PlateRecord *plate, double a_s, double t_wc, double d_c,
                                         const MaterialRecord *column, double b_eff_c, double b_eff_t,
                                         double min_length, int verdict)
{
    WebPlateCheck c;
    c.verdict = verdict != 0;
    // Nothing can be compared without plate or column: a failure if a verdict is wanted, otherwise
    // no objection.
    if (!plate || !column) {
        c.result = verdict ? 1 : 0;
        return c;
    }
    c.formed = true;
    const double t_s = plate->t, b_s = plate->b, l_s = plate->l;
    c.eps = Calc_Epsilon(column->fy, column->E, nullptr);
    // The flag for broken rules is updated even when the list is full, so the verdict does not
    // depend on the list's size.
    auto add = [&c](WebPlateRule rule, bool broken, double value, double limit) {
        if (c.count < WEB_PLATE_MAX_FINDINGS)
            c.finding[c.count++] = {rule, broken, value, limit};
        // the thickness is told, never judged
        if (rule != WEB_PLATE_THICKNESS && rule != WEB_PLATE_THICKNESS_OF_WEB)
            c.any_broken = c.any_broken || broken;
    };
    // A thickness up to 0.1 means that none was given; the web's thickness is then assumed and
    // reported as such.
    if (t_s > 0.1)
        add(WEB_PLATE_THICKNESS, t_s < t_wc - 0.05, t_s, t_wc);
    else
        add(WEB_PLATE_THICKNESS_OF_WEB, false, t_wc, t_wc);
    const double t = t_s > 0.1 ? t_s : t_wc;
    if (b_s > 0.1 && t > 0.1) {
        // With eps = 1 and a thickness of 10 the plate may be 400 wide. The limit uses the
        // column's eps, not one from the plate's steel.
        const double limit = 40.0 * c.eps * t;
        add(WEB_PLATE_WIDTH_SLENDER, b_s > limit + 0.05, b_s, limit);
    }
    // With welds at the plate's edges the required width shrinks by two weld legs: d_c = 300 and
    // a_s = 5 leave 300 - 14.1 = 285.9. Without them the full depth d_c is required.
    if (a_s > 0.001) {
        const double limit = d_c - 2.0 * SQRT2 * a_s;
        add(WEB_PLATE_WIDTH_WELDED, b_s < limit - 0.05, b_s, limit);
    } else {
        add(WEB_PLATE_WIDTH_DEPTH, b_s < d_c - 0.05, b_s, d_c);
    }
    // Checked only when both effective widths and a plate length are known; missing values leave
    // the rule out instead of breaking it.
    if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001) {
        const double limit = b_eff_c + b_eff_t;
        add(WEB_PLATE_LENGTH_WIDTHS, l_s < limit - 0.05, l_s, limit);
    }
    if (l_s > 0.1 && min_length > 0.1)
        add(WEB_PLATE_LENGTH_MIN, l_s < min_length - 0.05, l_s, min_length);
    // Strengths that are not numbers count as lower.
    if (!(plate->mat.fy >= column->fy - 0.1) || !(plate->mat.fu >= column->fu - 0.1))
        add(WEB_PLATE_STRENGTH, true, 0.0, 0.0);
    c.result = verdict && c.any_broken ? 1 : 0;
    return c;
}

void Print_Web_Plate_Dimensions(FILE *file, int print_always, const WebPlateCheck &c)
{
    if (!c.formed || !file)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    // Ends each finding's line, with the mark only when a verdict is wanted. Otherwise a single
    // remark at the end covers the broken rules.
    auto end_line = [&](bool broken) {
        if (c.verdict)
            Print_OLI_Text(file, "  %s", verdict_of(broken));
        Print_OLI_Text(file, "\n");
    };
    for (int k = 0; k < c.count; ++k) {
        const WebPlateFinding &f = c.finding[k];
        const float v = (float)f.value, l = (float)f.limit;
        // This rule is recorded only when it is broken and has no values to show, so it is treated
        // apart from the others.
        if (f.rule == WEB_PLATE_STRENGTH) {
            Print_OLI_Text(file,
                           "%sDie Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des "
                           "Stützenprofils",
                           P);
            end_line(true);
            continue;
        }
        if (f.rule == WEB_PLATE_THICKNESS_OF_WEB) {
            if (print_always)
                Print_OLI_Text(file, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n", P, f.limit);
            continue;
        }
        // Fulfilled rules appear only on request, broken ones in either case.
        if (!f.broken && !print_always)
            continue;
        switch (f.rule) {
        case WEB_PLATE_THICKNESS:
            Print_OLI_Text(file, "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm", P, f.value,
                           Get_Sign_Ge_Plain(v, l), f.limit);
            break;
        case WEB_PLATE_WIDTH_SLENDER:
            Print_OLI_Text(file, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm", P, f.value,
                           Get_Sign_Le_Plain(v, l), D, D, f.limit);
            Print_OLI_Text(file, ",  ¥ = %.2lf", c.eps);
            break;
        case WEB_PLATE_WIDTH_WELDED:
            Print_OLI_Text(file, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm", P,
                           f.value, Get_Sign_Ge_Plain(v, l), D, D, f.limit);
            break;
        case WEB_PLATE_WIDTH_DEPTH:
            Print_OLI_Text(file,
                           "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen "
                           "d╬\\c╬r = %.1lf mm",
                           P, f.value, Get_Sign_Ge_Plain(v, l), f.limit);
            break;
        case WEB_PLATE_LENGTH_WIDTHS:
            Print_OLI_Text(file, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s b╬\\eff,c╬r+b╬\\eff,t╬r = %.2lf mm", P, f.value,
                           Get_Sign_Ge_Plain(v, l), f.limit);
            break;
        default: // WEB_PLATE_LENGTH_MIN
            Print_OLI_Text(file, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s min l╬\\s╬r = %.2lf mm", P, f.value,
                           Get_Sign_Ge_Plain(v, l), f.limit);
            // Only a plate that is too short carries this addition, and only when a verdict is
            // given.
            if (c.verdict && f.broken)
                Print_OLI_Text(file, ", Stegblech wird nicht berücksichtigt.");
            break;
        }
        end_line(f.broken);
    }
    if (!c.verdict && c.any_broken)
        Print_OLI_Text(file, "%sAbmessungen des Stegblechs überprüfen %s\n", P, Get_OLI_Alert());
}

// Repeats the broken findings of the same record as messages, so text and messages cannot
// disagree. Without a verdict nothing is shown.
void Show_Web_Plate_Dimensions_Boxes(int interactive, const WebPlateCheck &c)
{
    if (!c.verdict)
        return;
    for (int k = 0; k < c.count; ++k) {
        const WebPlateFinding &f = c.finding[k];
        if (!f.broken)
            continue;
        switch (f.rule) {
        case WEB_PLATE_WIDTH_SLENDER: {
            char text[96];
            std::snprintf(text, sizeof text, "Stegblechbreite > %.2lf mm (40*¥*Stegblechdicke)!", f.limit);
            Show_Component_Message(interactive, "%s", text);
            break;
        }
        case WEB_PLATE_WIDTH_WELDED:
            Show_Component_Message(
                interactive, "%s",
                "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des Schweißnahtschenkels am Steg!");
            break;
        case WEB_PLATE_WIDTH_DEPTH:
            Show_Component_Message(interactive, "%s", "Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!");
            break;
        case WEB_PLATE_LENGTH_WIDTHS:
            Show_Component_Message(interactive, "%s",
                                   "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!");
            break;
        case WEB_PLATE_LENGTH_MIN:
            Show_Component_Message(interactive, "%s", "Stegblechlänge < Trägerhöhe!");
            break;
        case WEB_PLATE_STRENGTH:
            Show_Component_Message(
                interactive, "%s",
                "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils!");
            break;
        // The two thickness rules end here: they inform in the print but raise no message.
        default:
            break;
        }
    }
}

// Tests whether a row lies at the height of a stiffener and whether more than one row lies above
// the first. The arrays t and a need an entry for each stiffener. Missing rows or stiffeners leave
// the result as initialised.
RowsAgainstStiffenersCheck Check_Rows_Against_Stiffeners(const int *n_rows, const double p[], double e_1s, int n_st,
                                                         const double p_st[], double e_st, const double t[],
                                                         const double a[], double d_p)
{
    RowsAgainstStiffenersCheck c;
    const int n = n_rows ? bounded(*n_rows) : 0;
    n_st = bounded(n_st);
    if (n == 0 || n_st == 0)
        return c;
    double y[COMPONENT_MAX_ROWS], s[COMPONENT_MAX_ROWS];
    row_and_stiffener_positions(n, p, e_1s, n_st, p_st, e_st, y, s);
    // Half the stiffener, half the washer and the weld: t = 10, d_p = 30 and a = 5 keep 25 free on
    // either side of the stiffener's axis.
    const double u0 = t[0] / 2.0 + d_p / 2.0 + a[0];
    // One row above the first stiffener is in order; the second row has to be clear above it as
    // well before this is reported.
    if (y[0] < s[0] - u0)
        c.several_above = n >= 2 && y[1] < s[0] - u0;
    else if (y[0] <= s[0] + u0)
        c.first_in_band = true;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n_st; ++j) {
            const double u = t[j] / 2.0 + d_p / 2.0 + a[j];
            // The margin of 0.001 lets a washer that just touches the band pass.
            if (s[j] - u + 0.001 < y[i] && y[i] < s[j] + u - 0.001) {
                // Stored counted from 1, ready for the print. Leaving the inner loop here lists a
                // row once even if the bands of two stiffeners overlap, so the list cannot outgrow
                // the rows.
                c.row_in_band[c.rows_in_band++] = i + 1;
                break;
            }
        }
    }
    if (c.several_above || c.first_in_band || c.rows_in_band > 0)
        c.result = CHECK_FAILED;
    return c;
}

void Print_Rows_Against_Stiffeners(FILE *file, const RowsAgainstStiffenersCheck &c)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    // The two findings on the first stiffener exclude each other, while the list of rows below is
    // printed independently of them.
    if (c.several_above) {
        Print_OLI_Text(file, "%sEs befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)", P);
        Print_OLI_Text(file, "  %s\n", Get_OLI_Not_Ok());
    } else if (c.first_in_band) {
        Print_OLI_Text(file, "%sDie erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)", P);
        Print_OLI_Text(file, "  %s\n", Get_OLI_Not_Ok());
    }
    for (int k = 0; k < c.rows_in_band; ++k) {
        Print_OLI_Text(file, "%sSchraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)", P,
                       c.row_in_band[k]);
        Print_OLI_Text(file, "  %s\n", Get_OLI_Not_Ok());
    }
}

void Show_Rows_Against_Stiffeners_Boxes(int interactive, const RowsAgainstStiffenersCheck &c)
{
    if (c.several_above)
        Show_Component_Message(interactive,
                               "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");
    else if (c.first_in_band)
        Show_Component_Message(interactive,
                               "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !");
    for (int k = 0; k < c.rows_in_band; ++k)
        Show_Component_Message(interactive, "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !",
                               c.row_in_band[k]);
}

// Lowers the row count in place to the rows that lie clear above the last stiffener. Fewer than
// two rows or no stiffener leaves the count as it is.
void Count_Rows_Above_Last_Stiffener(int *n_rows, const double p[], double e_1s, int n_st, const double p_st[],
                                     double e_st, const double t[], const double a[], double d_p)
{
    if (!n_rows)
        return;
    const int n = bounded(*n_rows);
    n_st = bounded(n_st);
    if (n < 2 || n_st < 1)
        return;
    double y[COMPONENT_MAX_ROWS], s[COMPONENT_MAX_ROWS];
    row_and_stiffener_positions(n, p, e_1s, n_st, p_st, e_st, y, s);
    const int last = n_st - 1;
    // Upper edge of the last stiffener's band, including weld and half a washer: 400 - 5 - 5 - 15
    // = 375. Of rows at 50, 150 and 380 two remain.
    const double limit = s[last] - a[last] - t[last] / 2.0 - d_p / 2.0 + 0.001;
    // Positions grow downwards, so the first row beyond the limit ends the count, and its index is
    // the number of rows before it.
    for (int i = 0; i < n; ++i) {
        if (y[i] > limit) {
            *n_rows = i;
            return;
        }
    }
    *n_rows = n;
}

// Distance from a row to the nearest stiffener face that has no other row in between; 0 stands for
// none. With rows at 100, 200 and 300, stiffeners at 50 and 350 and half bands of 10, the rows get
// 40, 0 and 40.
double Calc_Row_Stiffener_Distance(int i, int n, const double y[], const double h[], int n_st, const double s[])
{
    n = bounded(n);
    n_st = bounded(n_st);
    if (i < 0 || i >= n || n_st <= 0)
        return 0.0;
    const double yi = y[i];
    double d_above = 0.0;
    int below;
    // Above the first stiffener there is only one to look at, so d_above stays 0.
    if (s[0] > yi) {
        if (s[0] < yi + 0.001)
            return 0.0;
        below = 0;
    } else {
        int k = 0;
        // k ends as the last stiffener at or above the row, and the next one is the neighbour
        // below.
        while (k + 1 < n_st && s[k + 1] <= yi)
            ++k;
        below = k + 1;
        // A row below the last stiffener, or practically level with the next one, gets no
        // distance, even if a stiffener lies above it.
        if (below >= n_st || s[below] < yi + 0.001)
            return 0.0;
        d_above = yi - s[k] - h[k];
        // Dropped if the stiffener has no half band, if the row lies within the band, or if the
        // row before is nearer than the stiffener and so lies between them.
        if (h[k] <= 0.001 || d_above < 0.0 || (i > 0 && d_above > yi - y[i - 1]))
            d_above = 0.0;
    }
    double d_below = s[below] - yi - h[below];
    if (h[below] <= 0.001 || d_below < 0.0 || (i < n - 1 && d_below > y[i + 1] - yi))
        d_below = 0.0;
    // Stiffeners on both sides count: the nearer one decides.
    if (d_above > 0.001 && d_below > 0.001)
        return std::min(d_above, d_below);
    if (d_above > 0.001)
        return d_above;
    if (d_below > 0.001)
        return d_below;
    return 0.0;
}

// Smallest length that carries half of F_Rd in shear over the thickness t, plus the allowance r.
// F_Rd = 400000, t = 10, tau = 135.7 and r = 20 give 147.4 + 20 = 167.4.
MinLengthCheck Check_Min_Length(int stiffener, const PlateRecord *plate, double r, double t, double F_Rd, double f_y,
                                double gamma_M0, const char *index)
{
    MinLengthCheck c;
    // Leaves formed unset, so nothing is printed and no failure is claimed. These tests also keep
    // the divisions below away from zero.
    if (!plate || !(t >= 0.001) || !(gamma_M0 >= 0.001) || !(f_y >= 0.001))
        return c;
    c.formed = true;
    c.stiffener = stiffener != 0;
    std::snprintf(c.index, sizeof c.index, "%s", index ? index : "");
    c.r = r;
    c.t = t;
    c.F_Rd = F_Rd;
    c.tau = Calc_Shear_Design_Strength(f_y, gamma_M0);
    c.l_min = 0.5 * F_Rd / (c.tau * t) + r;
    c.l = plate->l;
    // A length that is infinite or not a number counts as failed, which the comparison alone would
    // miss for the latter.
    c.failed = c.l_min > c.l + 0.001 || !std::isfinite(c.l_min);
    return c;
}

void Print_Min_Length(FILE *file, int level, const MinLengthCheck &c)
{
    if (!c.formed || !file)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const char *label = c.stiffener ? "st" : "R";
    const char *index = c.index;
    Print_OLI_Text(file, "%sl╬\\%s,min╬r", P, label);
    if (level > 0)
        Print_OLI_Text(file, " = 0.5%sF╬\\Rd╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)", D, index, D);
    if (c.r > 0.1)
        Print_OLI_Text(file, " + r╬\\%s╬r", label);
    // The sign shows how the two lengths compare. The verdict comes from the record and has a
    // margin of 0.001, so the two are formed separately.
    Print_OLI_Text(file, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r", c.l_min, Get_Sign_Ge_Plain((float)c.l_min, (float)c.l),
                   c.l, label);
    Print_OLI_Text(file, "  %s\n", verdict_of(c.failed));
    if (level > 0) {
        Print_OLI_Text(file, "%smit Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²", P, index, D, c.tau);
        if (level == 1) {
            Print_OLI_Text(file, ",  F╬\\Rd╬r = %.1lf kN", c.F_Rd * 0.001);
        } else {
            Print_OLI_Text(file, ",  t╬\\%s╬r = %.1lf mm", index, c.t);
            if (c.r > 0.1)
                Print_OLI_Text(file, ",  r╬\\%s╬r = %.1lf mm", label, c.r);
        }
        Print_OLI_Text(file, "\n");
    }
}

// Zero is not thin: a stiffener that is not given must be told apart from one entered with a very
// small thickness. 2 is thin, 2.5 is not.
int Is_Thin_Thickness(double x)
{
    return x > 0.001 && x < 2.5 - 0.001 ? 1 : 0;
}

// Running sum of the distances: start 50 with distances 70 and 80 gives 50, 120 and 200. Reads
// count - 1 distances and leaves out untouched for a count below 1.
void Calc_Cumulative_Positions(int count, double out[], double start, const double d[])
{
    count = std::min(count, COMPONENT_MAX_ROWS);
    if (count < 1)
        return;
    out[0] = start;
    for (int k = 1; k < count; ++k)
        out[k] = out[k - 1] + d[k - 1];
}

// Looks up the name and copies it into the shared buffer, which the next call overwrites. The
// caller must not free the result.
const char *Get_Component_Name(unsigned number, int short_form)
{
    struct Name {
        unsigned number;
        const char *long_form;
        const char *short_form;
    };
    // The numbers have gaps; one that is not listed, such as 13, gets a general name with its
    // number instead of an error.
    static const Name names[] = {
        {1, "Stützenstegfeld mit Schubbeanspruchung", "Stützenstegfeld mit Schub"},
        {2, "Stützensteg mit Querdruckbeanspruchung", "Stützensteg mit Querdruck"},
        {3, "Stützensteg mit Querzugbeanspruchung", "Stützensteg mit Querzug"},
        {4, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
        {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
        {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
        {7, "Trägerflansch und -steg mit Druckbeanspruchung", "Trägerflansch und -steg mit Druck"},
        {8, "Trägersteg mit Zugbeanspruchung", "Trägersteg mit Zug"},
        {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
        {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
        {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
        {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
        {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
        {19, "Schweißnaht", "Schweißnaht"},
        {20, "Gevouteter Träger mit Druckbeanspruchung", "Gevouteter Träger mit Druck"},
    };
    for (const Name &n : names) {
        if (n.number == number) {
            std::snprintf(component_name, sizeof component_name, "%s", short_form ? n.short_form : n.long_form);
            return component_name;
        }
    }
    std::snprintf(component_name, sizeof component_name, "Grundkomponente %u", number);
    return component_name;
}

// Empties the shared buffer, so a pointer obtained earlier reads as an empty string afterwards.
void Reset_Component_Name_State(void)
{
    component_name[0] = '\0';
}

// Lowers the rows until their sum equals the group's resistance, taking from the last row first.
// Rows of 100, 100 and 80 with F = 200 have an excess of 80, which leaves 100, 100 and 0; with F =
// 180 the second row also falls to 80.
void Distribute_Group_Excess(double F_row[], int start, int last, double F)
{
    start = std::max(start, 0);
    last = std::min(last, COMPONENT_MAX_ROWS - 1);
    double sum = 0.0;
    for (int r = start; r <= last; ++r)
        sum += F_row[r];
    // Rows already within the group's resistance stay as they are, and so they do if F is not a
    // number.
    if (!(F < sum))
        return;
    double excess = sum - F;
    for (int r = last; r >= start && excess > 0.0; --r) {
        // A row gives at most what it has, so no row is pushed below 0, and a negative one is
        // passed over.
        const double taken = std::min(excess, std::max(F_row[r], 0.0));
        F_row[r] -= taken;
        excess -= taken;
    }
}

// Applies the groups one after another, each to the rows as the earlier ones left them. With rows
// of 100 each, groups 0-1 = 150, 1-2 = 160 and 0-2 = 220 are taken in this order: row 1 falls to
// 50, 1-2 then holds, and 0-2 lowers row 2 to 70.
void Limit_Rows_By_Groups(double F_row[], const double F_grp[], const int first_row_grp[], const int last_row_grp[],
                          int count)
{
    count = std::clamp(count, 0, COMPONENT_MAX_GROUPS);
    int order[COMPONENT_MAX_GROUPS];
    int n = 0;
    for (int g = 0; g < count; ++g) {
        // Passes over cleared entries with rows of -1, groups of a single row and rows outside the
        // arrays, so the reduction never gets a bad index.
        const int a = first_row_grp[g], b = last_row_grp[g];
        if (a >= 0 && b > a && b < COMPONENT_MAX_ROWS)
            order[n++] = g;
    }
    // From the top: by last row, and of two ending alike the smaller first.
    std::stable_sort(order, order + n, [&](int x, int y) {
        if (last_row_grp[x] != last_row_grp[y])
            return last_row_grp[x] < last_row_grp[y];
        return first_row_grp[x] > first_row_grp[y];
    });
    for (int k = 0; k < n; ++k) {
        const int g = order[k];
        Distribute_Group_Excess(F_row, first_row_grp[g], last_row_grp[g], F_grp[g]);
    }
}

// For n rows there are n - 1 distances. A new line starts after every four; with fewer than two
// rows only the line end is printed.
void Print_Component_Distances(FILE *file, const char *index, const double d[], int n)
{
    n = bounded(n);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0)
            Print_OLI_Text(file, i % 4 == 0 ? "\n%s" : ",", OLI_Line_Prefix);
        Print_OLI_Text(file, " p╬\\%s%d-%d╬r = %.1lf mm", index, i + 1, i + 2, d[i]);
    }
    Print_OLI_Text(file, "\n");
}

void Print_Group_Leff(FILE *file, int level, const char *part, double leff_1, double sum_cp, double leff_2)
{
    if (!file || level <= 0)
        return;
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s", P);
    if (level == 1)
        Print_OLI_Text(file, "w%s%s:", "irksame Länge des T-Stummelflanschs ", part);
    else
        Print_OLI_Text(file, "╬HW%s%s", "irksame Länge des T-Stummelflanschs ", part);
    Print_OLI_Text(file, "\n");
    Shift_OLI_Indent(0.3);
    Print_OLI_Text(file,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  ▓l╬\\eff,cp╬r = "
                   "%.1lf mm\n",
                   P, leff_1, sum_cp);
    Print_OLI_Text(file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", P, leff_2);
    Shift_OLI_Indent(-0.3);
}

// Turns the sums over the rows into one resistance for the group and translates the outcome: a
// missing e_min counts as undetermined, a failed tension calculation as no resistance.
TStubGroupOutcome Calc_Group_TStub_Resistance(TStub *t, FILE *file, int level, int rows, const GroupTStubKind &kind,
                                              const GroupRowSums &sums)
{
    // For mode 1 the smaller of the circular and the non-circular sum counts, for mode 2 only the
    // non-circular one: 220 and 260 give l1 = 220 and l2 = 260, while 300 and 260 give 260 for
    // both.
    const double l1 = std::min(sums.sum_1, sums.sum_2), l2 = sums.sum_2;
    Print_Group_Leff(file, level, kind.part, l1, sums.sum_1, l2);
    // Otherwise t->p is left as it was when the group calculation began to use the T-stub here.
    if (kind.keep_spacing)
        t->p = sums.p;
    switch (Calc_TStub_Group_Tension(t, kind.kind, kind.b_1, kind.b_2, rows, l1, l2, sums.e, sums.e_1, sums.m, file,
                                     level)) {
    case TSTUB_GROUP_DONE:
        return TSTUB_GROUP_RESISTANCE;
    case TSTUB_GROUP_NO_E_MIN:
        return TSTUB_GROUP_UNDETERMINED;
    case TSTUB_GROUP_TENSION_FAILED:
        break;
    }
    return TSTUB_GROUP_NO_RESISTANCE;
}

// Leaves the line open; the caller has to add the rest of the heading and the line end.
void Print_Capacity_Heading(FILE *file, bool bold, bool plural, bool lengths)
{
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (bold)
        Print_OLI_Text(file, "╬H");
    Print_OLI_Text(file, plural ? "Tragfähigkeiten" : "Tragfähigkeit");
    if (lengths)
        Print_OLI_Text(file, plural ? " und effektive Längen" : " und effektive Länge");
}

void Print_Group_List(FILE *file, int level, const char *what, const double F_grp[], const double leff_grp[],
                      const int first_row_grp[], const int last_row_grp[], double min_F, int rows_level)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    bool lengths = false;
    // Runs over the whole array and not over a count, so unused entries must have been cleared.
    // The heading mentions lengths only if at least one group has one.
    for (int g = 0; g < COMPONENT_MAX_GROUPS; ++g)
        lengths = lengths || leff_grp[g] > 0.001;
    if (level > 1)
        Add_OLI_Space_Before(0.3);
    Print_Capacity_Heading(file, level > 0, true, lengths);
    Print_OLI_Text(file, " %s mit Biegung (je Schraubengruppe):\n", what);
    Shift_OLI_Indent(0.3);
    for (int g = 0; g < COMPONENT_MAX_GROUPS; ++g) {
        // A min_F above 0 keeps out the cleared entries, which hold a resistance of 0 and rows of
        // -1. Values that are not numbers are left out as well.
        if (!(F_grp[g] >= min_F))
            continue;
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "F╬\\ep,Rd,%d-%d╬r = %.2lf kN", first_row_grp[g] + 1, last_row_grp[g] + 1,
                       F_grp[g] * 0.001);
        if (leff_grp[g] > 0.001)
            Print_OLI_Text(file, ",  ▓l╬\\eff╬r = %.1lf mm", leff_grp[g]);
        if (level > rows_level)
            Print_OLI_Text(file, ",  %d Reihen", last_row_grp[g] - first_row_grp[g] + 1);
        Print_OLI_Text(file, "\n");
    }
    Shift_OLI_Indent(-0.3);
}

// Prints F_row after the groups have been distributed over it, so it belongs after
// Limit_Rows_By_Groups; before that it would show the rows' own values.
void Print_Distributed_Rows(FILE *file, int level, const char *what, const char *symbol, const double F_row[], int n)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    n = bounded(n);
    if (level > 0) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬H", P);
    } else {
        Print_OLI_Text(file, "%s", P);
    }
    Print_OLI_Text(file, "Tragfähigkeiten %s mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n", what);
    Shift_OLI_Indent(0.3);
    Print_OLI_Text(file, "%s", P);
    for (int i = 0; i < n; ++i) {
        Print_OLI_Text(file, "F╬\\%s,Rd,%d╬r = %.2lf kN", symbol, i + 1, F_row[i] * 0.001);
        if (i == n - 1)
            Print_OLI_Text(file, "\n");
        else if (i % 4 == 0 && i > 0)
            Print_OLI_Text(file, ",  \n%s", P);
        else
            Print_OLI_Text(file, ",  ");
    }
    Shift_OLI_Indent(-0.3);
}

// For a T-stub that ends without effective lengths. The colour is switched back within the same
// line, so the text after it is not affected.
void Print_TStub_Leff_Undetermined(FILE *file)
{
    if (file)
        Print_OLI_Text(file, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
                       Get_OLI_Red(), Get_OLI_Color_Reset());
}

void Print_TStub_Resistance_Undetermined(FILE *file)
{
    if (file)
        Print_OLI_Text(file, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
                       Get_OLI_Red(), Get_OLI_Color_Reset());
}

void Print_Group_Heading(FILE *file, int level, int number, int rows, bool space)
{
    if (!file || level <= 0)
        return;
    const char *P = OLI_Line_Prefix;
    if (space)
        Add_OLI_Space_Before(0.3);
    // A number of 0 stands for a group that is not numbered, as with a single group or the one
    // above a stiffener.
    if (number > 0)
        Print_OLI_Text(file, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", P, number);
    else
        Print_OLI_Text(file, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
    // Ends without a line break, so that the caller can add the list of rows or the place of the
    // group.
    Print_OLI_Text(file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", P, rows);
}

// Length of flange that belongs to a row within its group: the one neighbouring distance for an
// end row, the mean of both for an inner one. With p = 70 and 90 the three rows get 70, 80 and 90.
// The group needs at least two rows.
double Group_Row_Spacing(FILE *file, bool headed, const double p[], int r, int start, int last, bool show_zero)
{
    double d;
    if (r == start)
        d = p[r];
    else if (r == last)
        d = p[r - 1];
    else
        d = 0.5 * (p[r - 1] + p[r]);
    if (headed && file && (show_zero || d > 0.001))
        Print_OLI_Text(file, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", OLI_Line_Prefix, d);
    return d;
}

// Limits a group to what its rows carry alone: 120 and 100 with a group value of 250 give 220.
double Cap_Group_Resistance(FILE *file, int level, const bool computed[], const double F_row[], int start, int last,
                            double F, const char *row_symbol, const char *group_symbol)
{
    double sum = 0.0;
    for (int r = start; r <= last; ++r) {
        // With one row lacking a resistance of its own the sum would be too small, so the group
        // keeps its value.
        if (!computed[r])
            return F;
        sum += F_row[r];
    }
    // A group value within 0.001 of the sum is returned unchanged and without the note.
    if (!(F > sum + 0.001))
        return F;
    if (file && level > 0)
        Print_OLI_Text(file, "%sTragfähigkeit der Gruppe > ▓F╬\\%s,Rd,i╬r der Reihen  ê  F╬\\%s,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, row_symbol, group_symbol, sum * 0.001);
    return sum;
}

void Print_Single_Group(FILE *file, int level, const char *what, const char *symbol, double F, double leff, int rows)
{
    // Without an effective length nothing is printed, not even the resistance.
    if (!file || !(leff > 0.001))
        return;
    const char *P = OLI_Line_Prefix;
    // Only the shortest form states the resistance here; at the other levels just the length and
    // the row count are added.
    if (level == 0) {
        Print_Capacity_Heading(file, false, false, true);
        Print_OLI_Text(file, " %s mit Biegung (Schraubengruppe)\n", what);
        Shift_OLI_Indent(0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "F╬\\t,%s,Rd╬r = %.2lf kN,", symbol, F * 0.001);
        Print_OLI_Text(file, "  ▓l╬\\eff╬r = %.1lf mm", leff);
    } else {
        Shift_OLI_Indent(0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "effektive Länge:");
        Print_OLI_Text(file, "  ▓l╬\\eff╬r = %.1lf mm", leff);
        if (level > 0)
            Print_OLI_Text(file, ",  %d Reihen", rows);
    }
    Print_OLI_Text(file, "\n");
    Shift_OLI_Indent(-0.3);
}

// The number of decimals is left to the caller; F is given in N and shown in kN.
void Print_Governing_Group(FILE *file, int level, const char *what, const char *symbol, int decimals, double F,
                           double leff, int first, int rows)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    if (level > 1)
        Add_OLI_Space_Before(0.3);
    Print_Capacity_Heading(file, level > 0, false, leff > 0.001);
    Print_OLI_Text(file, " %s mit Biegung (maßgebende Schraubengruppe)\n", what);
    Shift_OLI_Indent(0.3);
    Print_OLI_Text(file, "%s", P);
    Print_OLI_Text(file, "F╬\\t,%s,Rd╬r = %.*lf kN", symbol, decimals, F * 0.001);
    if (leff > 0.001)
        Print_OLI_Text(file, ",  ▓l╬\\eff╬r = %.1lf mm", leff);
    Print_OLI_Text(file, ",  %d Reihen", rows);
    // A first row of -1 means that it is not known; the range is then left out. For first = 1 and
    // three rows it reads 2 to 4.
    if (first >= 0)
        Print_OLI_Text(file, " (Reihe %d bis %d)", first + 1, first + rows);
    Print_OLI_Text(file, "\n");
    Shift_OLI_Indent(-0.3);
}

// Prints the rows first to end - 1. With first equal to end only the heading appears, and without
// any length the heading does not mention lengths.
void Print_Row_Capacities(FILE *file, int level, const char *heading, const char *symbol, const double F_row[],
                          const double leff_row[], int first, int end)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    bool lengths = false;
    for (int i = first; i < end; ++i)
        lengths = lengths || leff_row[i] > 0.001;
    Print_Capacity_Heading(file, level > 0, true, lengths);
    Print_OLI_Text(file, "%s", heading);
    Shift_OLI_Indent(0.3);
    for (int i = first; i < end; ++i) {
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "F╬\\%s,%d╬r = %.2lf kN", symbol, i + 1, F_row[i] * 0.001);
        if (leff_row[i] > 0.001)
            Print_OLI_Text(file, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, leff_row[i]);
        Print_OLI_Text(file, "\n");
    }
    Shift_OLI_Indent(-0.3);
}

// Says something only when groups are formed automatically; each mode other than the governing one
// is described as taking all groups.
void Print_Group_Options(FILE *file, int automatic, int group_mode, bool four)
{
    if (!automatic)
        return;
    Print_OLI_Text(file, "%sSchraubengruppen automatisch bilden", OLI_Line_Prefix);
    if (four)
        Print_OLI_Text(file, " (nicht bei 4 Schrauben je Reihe)");
    Print_OLI_Text(file, ", Berücks. ");
    Print_OLI_Text(file, group_mode != GROUPS_GOVERNING ? "aller Gruppen" : "der maßgebenden Gruppe");
    Print_OLI_Text(file, "\n");
}

// Prints 4 as the count in any case, with the remark that it is a maximum if some row has fewer.
// Returns whether every row has four, which is also true for no rows.
bool Print_Four_Bolt_Count(FILE *file, const int bolts[], int n)
{
    bool all_four = true;
    for (int i = 0; i < n; ++i)
        all_four = all_four && bolts[i] == 4;
    Print_OLI_Text(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", OLI_Line_Prefix, 4);
    if (!all_four)
        Print_OLI_Text(file, " (maximal)");
    Print_OLI_Text(file, "\n");
    return all_four;
}

void Print_Four_Bolt_Method(FILE *file, int method)
{
    Print_OLI_Text(file, "%sBerechnungsmethode nach ", OLI_Line_Prefix);
    Print_OLI_Text(file, "%s", Get_TStub_Four_Bolt_Source(method));
    Print_OLI_Text(file, "\n");
}

// Returns only the beginning of a word, for the caller to complete, and the bolt count through the
// pointer, which must not be null. A row marked as having no bolts reports 0 whatever bolts says.
const char *Get_Row_Bolt_Kind(int bolts, int position, int *count)
{
    *count = bolts;
    if (bolts == 4 || position == ROW_NO_BOLTS) {
        if (position == ROW_NO_BOLTS)
            *count = 0;
        return "S";
    }
    return position == ROW_INNER_BOLTS ? "Innens" : "Außens";
}

// Entries still above 1e9 were never reached by a calculation and become 0. Must run once at the
// end, since a 0 would win every later search for a minimum.
void Close_Leff_Min_Rows(double leff_min_row[])
{
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i)
        if (leff_min_row[i] > 1e9)
            leff_min_row[i] = 0.0;
}

// Gives the rows from n on the standard values, so that a row added later starts from something
// valid. n must not be negative.
void Reset_Unused_Bolt_Rows(int bolts[], int position[], int n, int bolts_per_row)
{
    for (int i = n; i < COMPONENT_MAX_ROWS; ++i) {
        bolts[i] = bolts_per_row;
        position[i] = ROW_OUTER_BOLTS;
    }
}

void Clear_Rows_Beyond(double p[], int bolts[], int position[], int n)
{
    // n rows have only n - 1 distances between them, so the distance after the last row is cleared
    // too; the lower bound of 0 covers n = 0.
    for (int i = std::max(n - 1, 0); i < COMPONENT_MAX_ROWS; ++i)
        p[i] = 0.0;
    for (int i = n; i < COMPONENT_MAX_ROWS; ++i)
        bolts[i] = position[i] = 0;
}

// The washers of the outer and inner bolt must fit side by side: w_2 = 35 with d_p = 37 fails,
// while equal values pass.
FourBoltSpacingCheck Check_Four_Bolt_Spacing(double w_2, double d_p)
{
    FourBoltSpacingCheck c;
    c.w_2 = w_2;
    c.d_p = d_p;
    if (d_p > w_2)
        c.result = CHECK_FAILED;
    return c;
}

void Print_Four_Bolt_Spacing(FILE *file, const FourBoltSpacingCheck &check)
{
    if (!check.result || !file)
        return;
    Print_OLI_Text(file, "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
                   OLI_Line_Prefix, check.w_2, check.d_p);
}

void Show_Four_Bolt_Spacing_Box(int interactive, const FourBoltSpacingCheck &check)
{
    if (check.result)
        Show_Component_Message(interactive, "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm",
                               check.w_2, check.d_p);
}

// Notes each distance smaller than the washer, with rows counted from 1 for the print, and goes on
// to the end so that all of them are reported together.
RowSpacingsCheck Check_Row_Spacings(double p[], int n, double d_p)
{
    RowSpacingsCheck c;
    c.d_p = d_p;
    for (int i = 0; i < n - 1 && i < COMPONENT_MAX_ROWS; ++i) {
        if (p[i] < d_p) {
            c.result = CHECK_FAILED;
            c.first_row[c.count] = i + 1;
            c.p[c.count] = p[i];
            ++c.count;
        }
    }
    // The check also tidies its input: distances beyond the last row are set to 0 in the caller's
    // array.
    for (int i = std::max(n - 1, 0); i < COMPONENT_MAX_ROWS; ++i)
        p[i] = 0.0;
    return c;
}

void Print_Row_Spacings(FILE *file, const RowSpacingsCheck &check)
{
    if (!file)
        return;
    for (int k = 0; k < check.count; ++k)
        Print_OLI_Text(file, "%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
                       OLI_Line_Prefix, check.first_row[k], check.first_row[k] + 1, check.p[k], check.d_p);
}

// Shows one message for each distance noted, from the same record as the print; an empty record
// shows none.
void Show_Row_Spacings_Boxes(int interactive, const RowSpacingsCheck &check)
{
    for (int k = 0; k < check.count; ++k)
        Show_Component_Message(interactive, "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm",
                               check.first_row[k], check.first_row[k] + 1, check.p[k], check.d_p);
}

// Brings the bolt counts, the positions and the switch for automatic groups into agreement before
// a calculation. It changes the caller's arrays and the switch directly.
void Settle_Row_Bolts(int bolts[], int position[], int n, int bolts_per_row, bool four, int four_bolt_method,
                      bool could_group, int *automatic, FILE *file)
{
    if (four) {
        for (int i = 0; i < n; ++i)
            if (bolts[i] == 4)
                position[i] = ROW_INNER_BOLTS;
        // Only the textbook method treats groups of rows with four bolts. For the others the
        // automatic groups are switched off, with a note if groups would otherwise have been
        // possible.
        if (four_bolt_method != TSTUB_FOUR_BOLT_TEXTBOOK) {
            if (*automatic || could_group)
                Print_OLI_Text(file,
                               "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n",
                               OLI_Line_Prefix);
            *automatic = 0;
        }
    } else {
        // Without rows of four every row that has bolts gets exactly two, on the outer line. A row
        // with 0 keeps its 0 and so remains a row without bolts.
        for (int i = 0; i < n; ++i) {
            if (bolts[i] > 0)
                bolts[i] = 2;
            position[i] = ROW_OUTER_BOLTS;
        }
    }
    Reset_Unused_Bolt_Rows(bolts, position, n, bolts_per_row);
}

void Clear_TStub_Row_Results(TStubRowResults *r)
{
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i)
        r->F_row[i] = r->leff_row[i] = r->leff_min_row[i] = r->omega_F_row[i] = r->m2_row[i] = 0.0;
    for (int g = 0; g < COMPONENT_MAX_GROUPS; ++g) {
        r->leff_grp[g] = r->F_grp[g] = 0.0;
        // Marked with -1 and not with 0, because 0 is the index of the first row.
        r->first_row_grp[g] = r->last_row_grp[g] = -1;
    }
    r->n_group = 0;
    r->first_row_group = -1;
    r->F_group = r->leff_group = 0.0;
}

// Writes the group twice: into its place g in the arrays and as the group in force. The group kept
// last therefore stays in force until Take_Governing_Group or Clear_Group_In_Force changes that.
void Keep_Group_Result(TStubRowResults *c, int g, int start, int last, double F, const TStub &t)
{
    c->F_grp[g] = F;
    c->leff_grp[g] = t.leff_used;
    c->first_row_grp[g] = start;
    c->last_row_grp[g] = last;
    c->F_group = F;
    c->leff_group = t.leff_used;
    c->n_group = t.rows;
    c->first_row_group = start;
}

// Touches only the fields of the group in force; the arrays with the results of each group stay.
void Clear_Group_In_Force(TStubRowResults *c)
{
    c->n_group = 0;
    c->first_row_group = -1;
    c->F_group = c->leff_group = 0.0;
}

// Makes the chosen entry of the arrays the group in force. The row count is derived from its first
// and last row: 1 to 3 gives three. A negative index means that no group was formed; the fields
// are cleared and the result is false.
bool Take_Governing_Group(TStubRowResults *c, int governing)
{
    if (governing < 0) {
        Clear_Group_In_Force(c);
        return false;
    }
    c->F_group = c->F_grp[governing];
    c->leff_group = c->leff_grp[governing];
    c->n_group = c->last_row_grp[governing] - c->first_row_grp[governing] + 1;
    c->first_row_group = c->first_row_grp[governing];
    return true;
}

// Closes a calculation that cannot go on. The lengths found so far stay, only the untouched start
// values are removed, and the return is always CHECK_FAILED, so callers can pass it straight on.
CheckResult End_Undetermined_TStub(FILE *file, bool resistance, double leff_min_row[])
{
    if (resistance)
        Print_TStub_Resistance_Undetermined(file);
    else
        Print_TStub_Leff_Undetermined(file);
    Close_Leff_Min_Rows(leff_min_row);
    return CHECK_FAILED;
}

// Last step for a row on its own. Expects m, the lengths and the geometry in the T-stub and adds
// e_min before the tension calculation.
TStubRowOutcome Finish_Single_Row(TStub *t, TStubRowResults *results, bool computed[], int i, double e_min,
                                  FILE *file, int level, bool headed)
{
    // Also refuses an edge distance that is not a number.
    if (!(e_min >= 0.001))
        return TSTUB_ROW_UNDETERMINED;
    t->e_min = e_min;
    t->m_calc = t->m;
    char row[24] = "";
    if (headed) // the name is for the print only
        std::snprintf(row, sizeof row, "Reihe %d", i + 1);
    // On failure the row's results and its computed flag remain untouched, so nothing half
    // finished is taken for a resistance.
    if (Calc_TStub_Tension(t, file, level, 1, headed ? row : nullptr))
        return TSTUB_ROW_NO_RESISTANCE;
    results->F_row[i] = t->F_T_Rd;
    results->leff_row[i] = t->leff_used;
    results->omega_F_row[i] = t->omega_F;
    // Tells Cap_Group_Resistance that F_row holds a value for this row that may enter the sum.
    computed[i] = true;
    return TSTUB_ROW_DONE;
}
