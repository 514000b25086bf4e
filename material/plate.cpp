// Plate record and plate resistances.
#include "material/plate.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/ctools.h"
#include "material/inputchk.h"
#include "material/matfile.h"

#include <cmath>
#include <cstring>

namespace {

// Notes one dimension that Calc_Plate_Check found wanting. A value that is not finite goes through
// the general input note, since "nan mm < 1 mm" would say nothing; any other gets a line for the
// listing and a text for the message box. The 1.0 printed here must stay equal to the limit the
// caller tests with.
void note_dimension(InputCheckReport *report, const char *label, const char *what, char symbol, double value)
{
    if (!std::isfinite(value)) {
        const char name[2] = {symbol, '\0'};
        const CheckedInput v = {name, name, value, -INFINITY};
        (void)Note_Input_Values(&v, 1, label, report);
        return;
    }
    Note_Input_Line(report, "%s%s%s %c = %.1lf mm < %.0lf mm  %s\n", OLI_Line_Prefix, label, what, symbol, value, 1.0,
                    Get_OLI_Not_Ok());
    Note_Input_Box(report, "%s%s %c = %.1lf mm < %.0lf mm", label, what, symbol, value, 1.0);
}

} // namespace

// The dimensions start at 0, below the 1 mm that Calc_Plate_Check asks for, so a selected
// dimension has to be filled in before the plate can pass.
void Init_Plate(PlateRecord *p)
{
    if (!p)
        return;
    Init_Material(&p->mat);
    p->t = p->b = p->l = 0.0;
}

// Keeps working out and reporting apart: Calc_Plate_Check collects the findings,
// Report_Input_Check puts them out. A null plate gives CHECK_FAILED.
CheckResult Check_Plate(PlateRecord *p, FILE *file, int screen, int bits, const char *label)
{
    const InputCheckReport report = Calc_Plate_Check(p, bits, label);
    Report_Input_Check(file, screen, report);
    return report.result;
}

// Goes through the selected dimensions without stopping at the first bad one, so that one run
// names them all, then turns to the material. The record is not const because the material
// functions get a writable pointer to its material.
InputCheckReport Calc_Plate_Check(PlateRecord *p, int bits, const char *label)
{
    InputCheckReport report;
    if (!p) {
        report.result = CHECK_FAILED;   // no record: nothing that could pass
        return report;
    }
    if (!label)
        label = "";
    // A dimension whose bit is not set is not judged against the limit.
    if ((bits & PLATE_SEL_T) && !Is_Judgeable(p->t, 1.0)) {
        note_dimension(&report, label, "Blechdicke", 't', p->t);
        report.result = CHECK_FAILED;
    }
    if ((bits & PLATE_SEL_L) && !Is_Judgeable(p->l, 1.0)) {
        note_dimension(&report, label, "Blechlänge", 'l', p->l);
        report.result = CHECK_FAILED;
    }
    if ((bits & PLATE_SEL_B) && !Is_Judgeable(p->b, 1.0)) {
        note_dimension(&report, label, "Blechbreite", 'b', p->b);
        report.result = CHECK_FAILED;
    }
    // A thickness that is no number has no strengths either.
    if (!std::isfinite(p->t)) {
        // This holds also when the thickness was not selected by the bits: the strengths depend on
        // it in either case, so the material step is left out.
        report.result = CHECK_FAILED;
        return report;
    }
    // With the material bit the findings of the material are merged into this report. Without it
    // the strengths are still brought up to the thickness, and a nonzero answer fails the plate.
    if (bits & MATERIAL_SEL_MATERIAL)
        Add_Input_Check(&report, Calc_Material_Check(&p->mat, p->t, label));
    else if (Update_Material_For_Thickness(&p->mat, p->t))
        report.result = CHECK_FAILED;   // no strengths for this thickness: never a silent 0
    return report;
}

// A null source leaves the target as a freshly initialised plate. The two must be different
// records, because the target is initialised before the source is read.
void Copy_Plate(const PlateRecord *src, PlateRecord *dst)
{
    if (!dst)
        return;
    Init_Plate(dst);
    if (src)
        *dst = *src;
}

SameResult Compare_Plate(const PlateRecord *a, const PlateRecord *b)
{
    // A missing record equals nothing, not even another missing one.
    if (!a || !b)
        return COMPARE_DIFFERENT;
    // Differences up to 0.01 mm count as equal: 10.000 and 10.005 are the same thickness, 10.000
    // and 10.020 are not.
    if (std::fabs(a->t - b->t) > 0.01 || std::fabs(a->b - b->b) > 0.01 || std::fabs(a->l - b->l) > 0.01)
        return COMPARE_DIFFERENT;
    return Compare_Material(&a->mat, &b->mat);
}

void Print_Plate(const PlateRecord *p, FILE *file, int bits, int values, const char *suffix)
{
    if (!p || !file || !bits)
        return;
    if (!suffix)
        suffix = "";
    // Empty before the first item and a comma afterwards, so that any selection of dimensions is
    // joined without a leading or doubled separator.
    const char *sep = "";
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (bits & PLATE_SEL_T) {
        Print_OLI_Text(file, "%sDicke t╬\\%s╬r = %.1lf mm", sep, suffix, p->t);
        sep = ",  ";
    }
    if (bits & PLATE_SEL_B) {
        Print_OLI_Text(file, "%sBreite b╬\\%s╬r = %.1lf mm", sep, suffix, p->b);
        sep = ",  ";
    }
    if (bits & PLATE_SEL_L) {
        Print_OLI_Text(file, "%sLänge l╬\\%s╬r = %.1lf mm", sep, suffix, p->l);
        sep = ",  ";
    }
    if (!(bits & MATERIAL_SEL_MATERIAL)) {
        Print_OLI_Text(file, "\n");
        return;
    }
    // With values to list, or with user values, the material starts on a new line; otherwise it
    // continues the line of the dimensions.
    if (values || p->mat.user_values)
        Print_OLI_Text(file, "\n");
    else
        Print_OLI_Text(file, "%s", sep);
    // Only the bits for beta_w and E are passed on, the dimension bits having been used up above.
    Print_Material(&p->mat, file, bits & (MATERIAL_SEL_BETA_W | MATERIAL_SEL_E), values, suffix);
}

// Sorts the thickness into three cases: up to 80 mm it passes unchanged, 80.05 is set to 80.0 and
// passes, 80.2 fails. A null plate passes, and so does one with user values, whose strengths do
// not come from the table.
CheckResult Check_Plate_Thickness_Limit(PlateRecord *p, const char *label, int screen)
{
    if (!p || p->mat.user_values)
        return CHECK_PASSED;
    if (p->t > 80.1) {
        if (screen)
            PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig", label ? label : "",
                         p->t);
        // The record is switched to user values even when no message is wanted. A second call for
        // the same plate therefore passes.
        p->mat.user_values = 1;
        return CHECK_FAILED;
    }
    if (p->t > 80.0)
        p->t = 80.0;
    return CHECK_PASSED;
}

namespace {

// The decimals of a strength (N/mm², from 1) or a partial factor (from 2)
// as the area lines print it: as many as it has, up to 4 (a user's f_y of
// 235.04 reads 235.04, never 235.0, whose product would miss the printed
// resistance).
int own_decimals(double x, int least)
{
    int d = least;
    // Adds decimals until the rounded number agrees with x to a relative 1e-9. For 235.04 with
    // least 1, one decimal gives 235.0, which is off by 0.04; two give 235.04 and the loop ends.
    // Zero keeps the least number at once, as 0 > 0 is false.
    while (d < 4 && std::fabs(std::round(x * std::pow(10.0, d)) / std::pow(10.0, d) - x) > 1e-9 * std::fabs(x))
        ++d;
    return d;
}

// The number a reader takes from the printout. It must use the same decimals as
// print_strength_and_factor, or area_decimals would test against figures that are not on the page.
double printed_at_own_decimals(double x, int least)
{
    const double scale = std::pow(10.0, own_decimals(x, least));
    return std::round(x * scale) / scale;
}

// The decimals (2 to 7) of a shear area (mm², printed in cm²) with which the
// printed area times the printed f/(3^1/2·γ) gives V = area·f/(3^1/2·γ) as it
// is printed, rounded down in kN (28.757 cm² for 390.16 kN, where 28.76 gave
// 390.21; a resistance a hair below its last digit's step, 1534.19999 kN,
// takes the area to 7 decimals).
int area_decimals(double area, double f, double gamma)
{
    // Written as a negation so that a factor that is not a number ends here too, before the
    // division.
    if (!(gamma > 0.01) || !std::isfinite(area) || !std::isfinite(f))
        return 2;
    // The resistance exactly as print_shear_resistance shows it: from N to kN, then rounded down
    // to two decimals. Changing the rounding there means changing it here.
    const double v = Round_Down_To_Decimals(area * f / (SQRT3 * gamma) * 0.001, 2);
    const double g = printed_at_own_decimals(gamma, 2);
    // Strength over root three times the factor, from the printed figures, since this is what a
    // reader would multiply the area by.
    const double k = g > 0.0 ? printed_at_own_decimals(f, 1) / (SQRT3 * g) : 0.0;
    for (int d = 2; d < 7; ++d) {
        // The area as printed in cm² with d decimals; the next line takes it back to mm² and the
        // result to kN.
        const double shown = std::round(area * 0.01 * std::pow(10.0, d)) / std::pow(10.0, d);
        // An exact comparison works because both sides come out of the same rounding to two
        // decimals.
        if (Round_Down_To_Decimals(shown * 100.0 * k * 0.001, 2) == v)
            return d;
    }
    // Reached when none of 2 to 6 decimals met the printed resistance; 7 is taken without a
    // further test.
    return 7;
}

// The strength and the partial factor after an area line, so that the
// line's resistance can be worked out from what it prints:
// ",  f_y = 235.0 N/mm²,  γ_M0 = 1.00".
void print_strength_and_factor(FILE *file, const char *f_index, double f, const char *gamma_index, double gamma)
{
    Print_OLI_Text(file, ",  f╬\\%s╬r = %.*lf N/mm²,  └╬\\%s╬r = %.*lf", f_index, own_decimals(f, 1), f, gamma_index,
                   own_decimals(gamma, 2), gamma);
}

// The lines of a worked-out shear resistance as the plate and area variants
// share them; the two detail callbacks add the level-2 area lines.
template <class PlDetail, class UDetail>
void print_shear_resistance(FILE *file, int level, const ShearResistanceCheck &r, PlDetail pl_detail,
                            UDetail u_detail)
{
    // Nothing is printed, not even a heading, when neither resistance counts.
    if (!file || (!r.has_pl && !r.has_u))
        return;
    const char *dot = OLI_Mult_Dot;
    // Prints from the equals sign on and ends the line itself, so the caller puts the symbol in
    // front and adds no line break. The second one works the same way.
    auto print_pl = [&] {
        Print_OLI_Text(file, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", dot, dot,
                       Round_Down_To_Decimals(r.v_pl * 0.001, 2));
        if (level >= 1) // the area with its inputs wherever the formula stands
            pl_detail();
        Print_OLI_Text(file, "\n");
    };
    auto print_u = [&] {
        Print_OLI_Text(file, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN", dot, dot,
                       Round_Down_To_Decimals(r.v_u * 0.001, 2));
        if (level >= 1)
            u_detail();
        Print_OLI_Text(file, "\n");
    };
    // With both resistances the report has a line for each and a third with the smaller one. With
    // one alone, its formula follows the heading directly and no minimum is shown.
    if (r.has_pl && r.has_u) {
        Print_OLI_Text(file, "%sV╬\\pl,Rd╬r", OLI_Line_Prefix);
        print_pl();
        Print_OLI_Text(file, "%sV╬\\u,Rd╬r", OLI_Line_Prefix);
        print_u();
        Print_OLI_Text(file, "%sSchubtragfähigkeit V╬\\Rd╬r", OLI_Line_Prefix);
        if (level >= 1)
            Print_OLI_Text(file, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        Print_OLI_Text(file, " = %.2lf kN\n", Round_Down_To_Decimals(r.v_rd * 0.001, 2));
    } else {
        Print_OLI_Text(file, "%sSchubtragfähigkeit V╬\\Rd╬r", OLI_Line_Prefix);
        if (r.has_pl)
            print_pl();
        else
            print_u();
    }
}

} // namespace

// Takes strengths in N/mm² and areas in mm² and gives N. The inputs are stored beside the results
// so that the print functions can show them later from the result alone.
ShearResistanceCheck Calc_Area_Shear_Resistance(double fy, double fu, double Av, double Av_net, double gamma_M0,
                                                double gamma_M2)
{
    ShearResistanceCheck r;
    r.fy = fy;
    r.fu = fu;
    r.a_v = Av;
    r.a_v_net = Av_net;
    r.gamma_M0 = gamma_M0;
    r.gamma_M2 = gamma_M2;
    // A factor of 0.01 or less gives 0 instead of a division by almost nothing. Example: 235 N/mm²
    // on 1000 mm² with factor 1.0 gives 235000 / 1.732 = 135677 N, about 135.68 kN.
    r.v_pl = gamma_M0 > 0.01 ? fy * Av / (SQRT3 * gamma_M0) : 0.0;
    r.v_u = gamma_M2 > 0.01 ? fu * Av_net / (SQRT3 * gamma_M2) : 0.0;
    // Results of 0.01 N or less, negative ones included, count as not present, so a missing net
    // area does not pull the minimum to 0.
    r.has_pl = r.v_pl > 0.01;
    r.has_u = r.v_u > 0.01;
    r.v_rd = r.has_pl && r.has_u ? std::fmin(r.v_pl, r.v_u) : (r.has_pl ? r.v_pl : r.v_u);
    return r;
}

ShearResistanceCheck Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                                 double gamma_M0, double gamma_M2)
{
    // The plate is the area case with height times thickness. The heights are added afterwards
    // because Print_Plate_Shear prints them and the area variant has none to store.
    ShearResistanceCheck r = Calc_Area_Shear_Resistance(fy, fu, h * t, h_net * t, gamma_M0, gamma_M2);
    r.h = h;
    r.h_net = h_net;
    return r;
}

void Print_Plate_Shear(FILE *file, int level, const ShearResistanceCheck &r, const char *symbol)
{
    // Just a symbol of one character is taken; null, an empty or a longer text falls back to "h".
    const char *s = symbol && std::strlen(symbol) == 1 ? symbol : "h";
    const char *dot = OLI_Mult_Dot;
    // The two callbacks refer to local variables of this function, which is sound because they run
    // before the call returns.
    print_shear_resistance(
        file, level, r,
        [&] {
            Print_OLI_Text(file, "  mit A╬\\v╬r = %s%st = %.*lf cm²,  %s = %.1lf mm", s, dot,
                           area_decimals(r.a_v, r.fy, r.gamma_M0), r.a_v * 0.01, s, r.h);
            print_strength_and_factor(file, "y", r.fy, "M0", r.gamma_M0);
        },
        [&] {
            Print_OLI_Text(file, "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.*lf cm²,  %s╬\\net╬r = %.1lf mm", s, dot,
                           area_decimals(r.a_v_net, r.fu, r.gamma_M2), r.a_v_net * 0.01, s, r.h_net);
            print_strength_and_factor(file, "u", r.fu, "M2", r.gamma_M2);
        });
}

void Print_Area_Shear(FILE *file, int level, const ShearResistanceCheck &r, const char *av_formula,
                      const char *av_net_formula)
{
    print_shear_resistance(
        file, level, r,
        [&] {
            // The caller's text is printed as it stands, without being checked against the area;
            // null or empty gives the symbol of the area instead.
            Print_OLI_Text(file, "  mit A╬\\v╬r = %s = %.*lf cm²", av_formula && *av_formula ? av_formula : "A╬\\v╬r",
                           area_decimals(r.a_v, r.fy, r.gamma_M0), r.a_v * 0.01);
            print_strength_and_factor(file, "y", r.fy, "M0", r.gamma_M0);
        },
        [&] {
            Print_OLI_Text(file, "  mit A╬\\v,net╬r = %s = %.*lf cm²",
                           av_net_formula && *av_net_formula ? av_net_formula : "A╬\\v,net╬r",
                           area_decimals(r.a_v_net, r.fu, r.gamma_M2), r.a_v_net * 0.01);
            print_strength_and_factor(file, "u", r.fu, "M2", r.gamma_M2);
        });
}

// Works out the yielding of the gross section and the rupture of the net section and keeps the
// smaller. Example: 235 and 360 N/mm², t = 10, b = 100, net width 80, factors 1.0 and 1.25 give
// 235000 N and 0.9 · 360 · 800 / 1.25 = 207360 N, so N is 207360 N.
PlateTensionCheck Calc_Plate_Tension_Check(double fy, double fu, double t, double b, double b_net, double gamma_M0,
                                           double gamma_M2)
{
    PlateTensionCheck k;
    k.b = b;
    k.b_net = b_net;
    k.gamma_M2 = gamma_M2;
    k.A = b * t;
    k.A_net = b_net * t;
    k.N_pl = gamma_M0 > 0.01 ? fy * k.A / gamma_M0 : 0.0;
    k.N_u = gamma_M2 > 0.01 ? 0.9 * fu * k.A_net / gamma_M2 : 0.0;
    k.has_pl = k.N_pl > 0.01;
    k.has_u = k.N_u > 0.01;
    // The minimum is taken when both count, so that a resistance left at 0 for want of a factor or
    // a net width does not win. When neither counts, N is N_pl.
    k.N = k.has_pl && k.has_u ? std::fmin(k.N_pl, k.N_u) : (k.has_u && !k.has_pl ? k.N_u : k.N_pl);
    return k;
}

void Print_Plate_Tension(FILE *file, int level, const PlateTensionCheck &k)
{
    if (!file || (!k.has_pl && !k.has_u))
        return;
    const char *dot = OLI_Mult_Dot;
    if (k.has_pl && k.has_u) {
        // Level 0 prints the result alone, level 1 adds the formulas and level 2 the areas behind
        // them.
        if (level <= 0) {
            Print_OLI_Text(file, "%sZugtragfähigkeit N╬\\t,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, k.N * 0.001);
            return;
        }
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (level >= 2)
            Print_OLI_Text(file, "plastische Zugbeanspruchbarkeit ");
        Print_OLI_Text(file, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", dot, k.N_pl * 0.001);
        if (level >= 2)
            Print_OLI_Text(file, "  mit A = b%st = %.2lf cm²", dot, k.A * 0.01);
        Print_OLI_Text(file, "\n%s", OLI_Line_Prefix);
        if (level >= 2)
            Print_OLI_Text(file, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
        Print_OLI_Text(file, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", dot, dot, k.N_u * 0.001);
        if (level >= 2)
            Print_OLI_Text(file, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²", dot, k.A_net * 0.01);
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sZugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = %.2lf kN\n",
                       OLI_Line_Prefix, k.N * 0.001);
        return;
    }
    Print_OLI_Text(file, "%sZugtragfähigkeit N╬\\t,Rd╬r", OLI_Line_Prefix);
    if (level <= 0) {
        Print_OLI_Text(file, " = %.2lf kN\n", k.N * 0.001);
        return;
    }
    // With one resistance present k.N is that resistance, so it can stand behind either formula.
    if (k.has_pl) {
        Print_OLI_Text(file, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", dot, k.N * 0.001);
        if (level >= 2)
            Print_OLI_Text(file, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm", dot, k.A * 0.01, k.b);
    } else {
        Print_OLI_Text(file, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r = %.2lf kN", dot, dot, k.N * 0.001);
        if (level >= 2)
            Print_OLI_Text(file, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  └╬\\Mu╬r = %.2lf",
                           dot, k.A_net * 0.01, k.b_net, k.gamma_M2);
    }
    Print_OLI_Text(file, "\n");
}

double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE *file, int level,
                                     const char *symbol)
{
    if (gamma_M0 <= 0.01)
        return 0.0;
    double fvd = fy / (SQRT3 * gamma_M0);
    // Also catches a yield strength or a factor that is not a number, which the comparison above
    // lets through.
    if (!(fvd > 0.01) || !std::isfinite(fvd))
        return 0.0;
    // The resisting moment of the plate section in Nmm: its torsional
    // modulus (a thin strip h t²/3 (1 - 0.63 t/h)) times the design shear
    // strength.
    double Wt = 0.0;
    // The torsion constant tells whether the section could be worked out; the modulus used below
    // comes back through the pointer.
    if (Calc_Rect_Torsion_Constant(t, h, &Wt) <= 0.0)
        return 0.0;
    double M = Wt * fvd;
    if (file && level >= 1) {
        const char *s = symbol && std::strlen(symbol) == 1 ? symbol : "h";
        Print_OLI_Text(file, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r = W╬\\t╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kNm",
                       OLI_Line_Prefix, OLI_Mult_Dot, OLI_Mult_Dot, M * 1e-6);
        if (level >= 2) {
            // W_t = k L S² with L the longer side of the section.
            const bool long_h = h >= t;
            // The factor k is not given by the torsion function but recovered from its modulus:
            // W_t divided by the longer side times the square of the shorter. For h = 200 and t =
            // 10 the divisor is 200 · 10 · 10 = 20000 mm³.
            const double k = Wt / (long_h ? h * t * t : t * h * h);
            if (long_h)
                Print_OLI_Text(file, "  mit W╬\\t╬r = k%s%s%st² = %.2lf cm·,  k = %.3lf,  %s = %.1lf mm", OLI_Mult_Dot, s,
                               OLI_Mult_Dot, Wt * 0.001, k, s, h);
            else
                Print_OLI_Text(file, "  mit W╬\\t╬r = k%st%s%s² = %.2lf cm·,  k = %.3lf,  %s = %.1lf mm", OLI_Mult_Dot,
                               OLI_Mult_Dot, s, Wt * 0.001, k, s, h);
        }
        Print_OLI_Text(file, "\n");
    }
    // In Nmm; the printed line shows it in kNm. The value does not depend on whether or at what
    // level something was printed.
    return M;
}

IoResult Write_Plate(FILE *f, const PlateRecord *p)
{
    if (!f || !p)
        return IO_FAILED;
    // Version, then t, b and l, then the material: Read_Plate expects this order, so a change of
    // it needs both functions. Writing stops at the first failure and may leave part of the block
    // in the file.
    if (std::fprintf(f, " %d\n", PLATE_BLOCK_VERSION) < 0 || Host_Fprintf_Exact(f, " %lf %lf %lf\n", p->t, p->b, p->l) < 0)
        return IO_FAILED;
    return Write_Material(f, &p->mat);
}

IoResult Read_Plate(FILE *f, PlateRecord *p)
{
    if (!f || !p)
        return IO_FAILED;
    PlateRecord s = *p;   // committed only when the block was read whole
    int version;
    // The reads run in file order and stop at the first that fails, leaving the file position
    // there. Read_Material is tested without negation: the readers of matfile.h answer 1 for
    // success, while it answers nonzero for failure.
    if (!Read_Block_Version(f, PLATE_BLOCK_VERSION, &version) || !Read_Double(f, &s.t) || !Read_Double(f, &s.b)
        || !Read_Double(f, &s.l) || Read_Material(f, &s.mat))
        return IO_FAILED;
    *p = s;
    return IO_OK;
}
