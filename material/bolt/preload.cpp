// Bolt preload formulas.
#include "material/bolt/preload.h"

#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/gammam.h"

namespace {

// " = F kN" and, above level 1, the strength and the stress area; strength
// names the subscript of the bolt's strength ("ub" or "yb").
void Print_Preload_Value(FILE *file, double F, int level, const char *strength, double f, double As)
{
    Print_OLI_Text(file, " = %.1lf kN", F / 1000.0);
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\%s╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", strength, f, As);
}

// 0.7 f A_s, or 0 when f or A_s is no finite non-negative number.
double seventy_percent(double f, double As)
{
    // Both factors are judged singly before the product, because two negative values would
    // multiply to a plausible positive force. For f = 800 and As = 245 the result is 0.7 · 800 ·
    // 245 = 137200 N.
    return Is_Judgeable(f, 0.0) && Is_Judgeable(As, 0.0) ? 0.7 * f * As : 0.0;
}

} // namespace

double Calc_Bolt_Preload(double fub, double As, FILE *file, int level)
{
    const double F = seventy_percent(fub, As);
    // The force is worked out first and handed over, so the text shows the value that is returned,
    // a refused one as 0.0 kN.
    Print_Bolt_Preload(file, level, F, fub, As);
    return F;
}

void Print_Bolt_Preload(FILE *file, int level, double F, double fub, double As)
{
    if (!file)
        return;
    Print_OLI_Text(file, "F╬\\p,C╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", OLI_Mult_Dot, OLI_Mult_Dot);
    Print_Preload_Value(file, F, level, "ub", fub, As);
}

double Calc_Bolt_Preload_Design(double fub, double As, double gamma_M7, FILE *file, int level)
{
    // The factor is tested before the division, so a zero gives 0 and not an infinite force. With
    // 137200 N and a factor of 1.1 the result is about 124727 N, printed as 124.7 kN.
    const double F = Is_Usable_Partial_Factor(gamma_M7) ? seventy_percent(fub, As) / gamma_M7 : 0.0;
    Print_Bolt_Preload_Design(file, level, F, fub, As);
    return F;
}

void Print_Bolt_Preload_Design(FILE *file, int level, double F, double fub, double As)
{
    if (!file)
        return;
    Print_OLI_Text(file, "F╬\\p,Cd╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r / └╬\\M7╬r", OLI_Mult_Dot, OLI_Mult_Dot);
    Print_Preload_Value(file, F, level, "ub", fub, As);
}

double Calc_Bolt_Preload_Yield(double fyb, double As, FILE *file, int level)
{
    const double F = seventy_percent(fyb, As);
    if (file) {
        Print_OLI_Text(file, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", OLI_Mult_Dot, OLI_Mult_Dot);
        Print_Preload_Value(file, F, level, "yb", fyb, As);
    }
    return F;
}

double Calc_Bolt_Preload_Loosening(double fyb, double As, FILE *file, int level)
{
    const double F = seventy_percent(fyb, As);
    if (file) {
        Print_OLI_Text(file, "0.5%sF╬\\p,C╬r*", OLI_Mult_Dot);
        Print_OLI_Text(file, " = %.1lf kN", 0.5 * F / 1000.0);
        if (level >= 1) {
            Print_OLI_Text(file, "\n%s  ", OLI_Line_Prefix);
            // Level 1 keeps the strength and area out of this second line, since
            // Print_Preload_Value adds them only above 1. The call works out the same F again for
            // its text; its return value is not needed.
            Calc_Bolt_Preload_Yield(fyb, As, file, 1);
        }
    }
    return 0.5 * F;
}
