// The main beam's web in bearing from both sides.
#include "stahl_ec3/gelenkanschl/geltwoside.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cmath>

namespace {

// |V_z,Ed| / V_Rd,k of one end-plate side: 0 without a shear force, -1 when
// the side is loaded but has no bearing resistance (unless the required
// thickness covers the web, as in the required-thickness mode).
double end_plate_share(const GelenkanschlModel *m, const GelenkanschlResult *r, int s)
{
    const double v = fabs(r->vz_ed[s]), v_rd = m->side[s].side_extra_results[3];
    if (v_rd > 0.001 && std::isfinite(v_rd) && std::isfinite(v))
        return v / v_rd;
    if (m->required_thickness_mode || v <= 0.01)
        return 0.0;
    return -1.0;
}

// The sum of the two sides' utilisations of one bolt and direction.
double bolt_sum(double a, double b)
{
    if (a < -0.001 || b < -0.001 || !std::isfinite(a) || !std::isfinite(b))
        return -1.0;
    return Round_Utilisation(a + b);
}

} // namespace

int Check_Two_Sided_HT_Bearing(const GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file, int level)
{
    if (!record || !result)
        return 0;
    const GelenkanschlModel *m = &record->model;
    if (m->ht_support == GELENKANSCHL_HT_FLANGE || !m->side[0].present || !m->side[1].present || m->kind > 2 ||
        m->kind < 0)
        return 0;
    const char *P = OLI_Line_Prefix;
    if (file) {
        const double wide[] = {10, 19, 26}, narrow[] = {10, 23, 30};
        Set_OLI_Tab_Stops(2, nullptr, level == 1 ? narrow : wide, 3);
        Print_OLI_Text(file, "%s%s╬_beidseitiger Anschluss am Hauptträger╬r:\n", P, level >= 2 ? "╬B" : "");
        if (level >= 1) {
            Add_OLI_Space_Before(0.3);
            Print_OLI_Text(file, "%sTrägersteg (HT) mit Lochleibung:\n", P);
        }
    }
    double max_u = 0.0;
    if (m->kind == GELENKANSCHL_END_PLATE) {
        const double u_left = end_plate_share(m, result, 1), u_right = end_plate_share(m, result, 0);
        max_u = u_left < 0.0 || u_right < 0.0 ? -1.0 : Round_Utilisation(u_left + u_right);
        if (file && level >= 1 && (max_u > 0.001 || max_u < 0.0))
            Print_OLI_Text(file,
                           "%sU╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,%d,links╬r + V╬\\Ed╬r/V╬\\Rd,%d,rechts╬r = %.3lf + %.3lf = %.3lf\n",
                           P, m->side[1].ht_bearing_number, m->side[0].ht_bearing_number, u_left, u_right, max_u);
    } else {
        const bool eccs = m->eccs_design != 0;
        const int rows = m->side[0].ht_n_z, per_row = m->side[0].ht_n_x / 2;
        const int n = rows > 0 && per_row > 0 ? rows * per_row : 0;
        for (int i = 0; i < n; ++i) {
            const int k = i + 1;
            double uz = -1.0, uy = -1.0;
            if (i < GELENKANSCHL_BEARING_BOLTS) {
                // Bolts beyond the stored ones cannot be judged.
                uz = bolt_sum(m->side[0].bolt_bearing_z[i], m->side[1].bolt_bearing_z[i]);
                uy = bolt_sum(m->side[0].bolt_bearing_y[i], m->side[1].bolt_bearing_y[i]);
            }
            const bool bad = uz < 0.0 || uy < 0.0;
            // Under the ECCS rules the two directions of a bolt combine as in
            // the one-sided check; otherwise each direction is judged alone.
            const double u = bad ? -1.0 : eccs ? Round_Utilisation(std::hypot(uz, uy)) : std::fmax(uz, uy);
            if (bad)
                max_u = -1.0;
            else if (max_u >= 0.0)
                max_u = std::fmax(max_u, u);
            if (!file || level < 1)
                continue;
            Print_OLI_Text(file, "%sSchraube %d: ", P, k);
            if (level == 1 || bad) {
                if (uz > 0.001)
                    Print_OLI_Text(file, "╬tU╬\\b,z,%d╬r = %.3lf", k, uz);
                if (uy > 0.001)
                    Print_OLI_Text(file, "╬tU╬\\b,y,%d╬r = %.3lf", k, uy);
                if (eccs && !bad && uz > 0.001 && uy > 0.001)
                    Print_OLI_Text(file, "╬tU╬\\b,%d╬r = %.3lf", k, u);
                if (bad)
                    Print_OLI_Text(file, "╬t%s", Get_OLI_Not_Ok());
                Print_OLI_Text(file, "\n");
            } else {
                Print_OLI_Text(file, "\n");
                if (uz > 0.001)
                    Print_OLI_Text(file, "%svertikal: ╬tU╬\\b,z,%d╬r = %.3lf + %.3lf = %.3lf\n", P, k,
                                   m->side[0].bolt_bearing_z[i], m->side[1].bolt_bearing_z[i], uz);
                if (uy > 0.001)
                    Print_OLI_Text(file, "%shorizontal: ╬tU╬\\b,y,%d╬r = %.3lf + %.3lf = %.3lf\n", P, k,
                                   m->side[0].bolt_bearing_y[i], m->side[1].bolt_bearing_y[i], uy);
                if (eccs && uz > 0.001 && uy > 0.001)
                    Print_OLI_Text(file, "%sgesamt: ╬tU╬\\b,%d╬r = (U╬\\b,z,%d╬r² + U╬\\b,y,%d╬r²)╬/1/2╬r = %.3lf\n", P,
                                   k, k, k, u);
            }
        }
    }
    result->u_ht_extra = max_u;
    if (file) {
        Print_OLI_Text(file, "%s%smax U╬\\b╬r = %s\n", P, level >= 1 ? "Nachweis: ╬t" : "",
                       Get_OLI_Utilisation_Verdict(max_u, max_u < -0.1).c_str());
        if (level >= 1)
            Add_OLI_Space_Before(0.3);
    }
    return 0;
}
