// Bolt preload formulas.
#include "material/preload.h"

#include "itools/ioliwrt.h"
#include "itools/verdict.h"

namespace {

// " = F kN" and, above level 1, the strength and the stress area; strength
// names the subscript of the bolt's strength ("ub" or "yb").
void Print_Preload_Value(FILE *file, double F, int level, const char *strength, double f, double As)
{
    Print_OLI_Text(file, " = %.1lf kN", F / 1000.0);
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\%s╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", strength, f, As);
}

} // namespace

// The strength in N/mm² times the stress area in mm² gives N, and only the printed value is
// divided by 1000. With fub 800, As 245 and gamma_M7 1.1, F is 137200 / 1.1 = 124727 N, printed as
// 124.7 kN.
double Calc_Bolt_Preload_Design(double fub, double As, double gamma_M7, FILE *file, int level)
{
    double F = 0.7 * fub * As;
    // A factor up to 0.001 leaves F undivided; the same flag drops the "d" and the divisor from
    // the printed formula, so text and value agree.
    bool divided = gamma_M7 > 0.001;
    if (divided)
        F /= gamma_M7;
    if (file) {
        Print_OLI_Text(file, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r%s", divided ? "d" : "", OLI_Mult_Dot, OLI_Mult_Dot,
                       divided ? " / └╬\\M7╬r" : "");
        Print_Preload_Value(file, F, level, "ub", fub, As);
    }
    return F;
}

double Calc_Bolt_Preload_Yield(double fyb, double As, FILE *file, int level)
{
    double F = 0.7 * fyb * As;
    if (file) {
        Print_OLI_Text(file, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", OLI_Mult_Dot, OLI_Mult_Dot);
        Print_Preload_Value(file, F, level, "yb", fyb, As);
    }
    return F;
}

double Calc_Bolt_Preload_Loosening(double fyb, double As, FILE *file, int level)
{
    // F stays the full preload here; the halving is done separately for the print and for the
    // result.
    double F = 0.7 * fyb * As;
    if (file) {
        Print_OLI_Text(file, "0.5%sF╬\\p,C╬r*", OLI_Mult_Dot);
        Print_OLI_Text(file, " = %.1lf kN", 0.5 * F / 1000.0);
        if (level >= 1) {
            Print_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
            // Called only for its printed line, the result being dropped; level 1 keeps the
            // strength and the area out of it.
            Calc_Bolt_Preload_Yield(fyb, As, file, 1);
        }
    }
    return 0.5 * F;
}
