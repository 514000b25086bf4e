// The steel factor epsilon.
#include "material/epsilon.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

#include <cmath>

// Takes the root of 235/fy scaled by E/210000 and, with a file, writes only the terms that count:
// fy 355 with E 210000 gives "¥ = (235/355)╬/0.5╬r = 0.814".
double Calc_Epsilon(double fy, double e, FILE *file)
{
    // Written as a negation so that a NaN fy also leaves here with 0.0, before the division and
    // before anything is printed.
    if (!(fy >= 0.001))
        return 0.0;
    if (e < 0.001)
        e = 210000.0;
    double ratio = 235.0 / fy;
    double eps = sqrt(e * ratio * (1.0 / 210000.0));
    if (file) {
        bool e_differs = fabs(e - 210000.0) > 1.0;
        Print_OLI_Text(file, "¥");
        if (fabs(ratio) > 0.1) {
            Print_OLI_Text(file, " = (");
            Print_OLI_Text(file, "235/%.0lf", fy);
            if (e_differs) {
                Print_OLI_Text(file, "%s", OLI_Mult_Dot);
                Print_OLI_Text(file, "%.0lf/210000", e);
            }
            Print_OLI_Text(file, ")╬/0.5╬r");
        } else if (e_differs) {
            Print_OLI_Text(file, " = (");
            Print_OLI_Text(file, "%.0lf/210000", e);
            Print_OLI_Text(file, ")╬/0.5╬r");
        }
        Print_OLI_Text(file, " = %.3lf", eps);
    }
    return eps;
}
