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
    // The magnitude is taken, so shear forces of opposite sign on the two sides add up in the
    // caller instead of cancelling.
    const double v = fabs(r->vz_ed[s]), v_rd = m->side[s].side_extra_results[3];
    // The lower bound keeps the division away from zero, and a resistance that is not a number
    // fails it as well. A force of 60000 against a resistance of 200000 gives 0.3.
    if (v_rd > 0.001 && std::isfinite(v_rd) && std::isfinite(v))
        return v / v_rd;
    // A force that is not a number fails v <= 0.01, so outside the required-thickness mode it ends
    // at -1 and not at 0.
    if (m->required_thickness_mode || v <= 0.01)
        return 0.0;
    return -1.0;
}

// The sum of the two sides' utilisations of one bolt and direction.
double bolt_sum(double a, double b)
{
    // The test has to come before the addition: a side marked -1 plus a side at 1.4 would
    // otherwise give 0.4 and look like a valid utilisation. The margin of 0.001 lets tiny negative
    // values through.
    if (a < -0.001 || b < -0.001 || !std::isfinite(a) || !std::isfinite(b))
        return -1.0;
    return Round_Utilisation(a + b);
}

} // namespace

TwoSidedHtBearing Check_Two_Sided_HT_Bearing(const GelenkanschlRecord *record, GelenkanschlResult *result)
{
    TwoSidedHtBearing k;
    if (!record || !result)
        return k;
    const GelenkanschlModel *m = &record->model;
    // The lower bound on kind matters because the else branch below treats every kind but the end
    // plate as a bolt group. On this return u_ht_extra is not written and keeps the value it had.
    if (m->ht_support == GELENKANSCHL_HT_FLANGE || !m->side[0].present || !m->side[1].present || m->kind > 2 ||
        m->kind < 0)
        return k;
    k.applies = true;
    k.end_plate = m->kind == GELENKANSCHL_END_PLATE;
    k.eccs = m->eccs_design != 0;
    if (k.end_plate) {
        k.u_left = end_plate_share(m, result, 1);
        k.u_right = end_plate_share(m, result, 0);
        k.number_left = m->side[1].ht_bearing_number;
        k.number_right = m->side[0].ht_bearing_number;
        // One undetermined side makes the total undetermined, whatever the other side holds.
        k.max_u = k.u_left < 0.0 || k.u_right < 0.0 ? -1.0 : Round_Utilisation(k.u_left + k.u_right);
    } else {
        // The counts come from side 0 alone, so index i has to mean the same bolt in both sides'
        // arrays. With ht_n_z = 3 and ht_n_x = 4 there are 3 * 2 = 6 bolts.
        const int rows = m->side[0].ht_n_z, per_row = m->side[0].ht_n_x / 2;
        const int n = rows > 0 && per_row > 0 ? rows * per_row : 0;
        k.bolts.resize(n);
        for (int i = 0; i < n; ++i) {
            TwoSidedBolt &b = k.bolts[i];
            b.number = i + 1;
            // The limit keeps the reads inside the stored values. A bolt past it keeps its initial
            // sums of -1, which makes it undetermined and max_u -1.
            if (i < GELENKANSCHL_BEARING_BOLTS) {
                // Bolts beyond the stored ones cannot be judged.
                for (int s = 0; s < 2; ++s) {
                    b.uz_side[s] = m->side[s].bolt_bearing_z[i];
                    b.uy_side[s] = m->side[s].bolt_bearing_y[i];
                }
                b.uz = bolt_sum(b.uz_side[0], b.uz_side[1]);
                b.uy = bolt_sum(b.uy_side[0], b.uy_side[1]);
            }
            // Sums of 0.6 and 0.8 give a utilisation of 1.0 under the ECCS rules and 0.8
            // otherwise.
            b.determined = b.uz >= 0.0 && b.uy >= 0.0;
            // Under the ECCS rules the two directions of a bolt combine as in
            // the one-sided check; otherwise each direction is judged alone.
            b.u = !b.determined ? -1.0 : k.eccs ? Round_Utilisation(std::hypot(b.uz, b.uy)) : std::fmax(b.uz, b.uy);
            // Once max_u is -1 it stays there, because the branch below skips negative values.
            // Without that condition a later bolt at 0.5 would replace the -1.
            if (!b.determined)
                k.max_u = -1.0;
            else if (k.max_u >= 0.0)
                k.max_u = std::fmax(k.max_u, b.u);
        }
    }
    result->u_ht_extra = k.max_u;
    return k;
}

namespace {

// A bolt's line at level 1, or of a bolt that cannot be determined.
void print_bolt_short(FILE *file, bool eccs, const TwoSidedBolt &b)
{
    const int n = b.number;
    if (b.uz > 0.001)
        Print_OLI_Text(file, "╬tU╬\\b,z,%d╬r = %.3lf", n, b.uz);
    if (b.uy > 0.001)
        Print_OLI_Text(file, "╬tU╬\\b,y,%d╬r = %.3lf", n, b.uy);
    // With one direction loaded the combined value equals the sum already printed, so it is left
    // out.
    if (eccs && b.determined && b.uz > 0.001 && b.uy > 0.001)
        Print_OLI_Text(file, "╬tU╬\\b,%d╬r = %.3lf", n, b.u);
    if (!b.determined)
        Print_OLI_Text(file, "╬t%s", Get_OLI_Not_Ok());
    Print_OLI_Text(file, "\n");
}

// A bolt's sums at level 2.
void print_bolt_sums(FILE *file, bool eccs, const TwoSidedBolt &b)
{
    const char *P = OLI_Line_Prefix;
    const int n = b.number;
    // Ends the line that the caller opened with the bolt's number.
    Print_OLI_Text(file, "\n");
    if (b.uz > 0.001)
        Print_OLI_Text(file, "%svertikal: ╬tU╬\\b,z,%d╬r = %.3lf + %.3lf = %.3lf\n", P, n, b.uz_side[0], b.uz_side[1],
                       b.uz);
    if (b.uy > 0.001)
        Print_OLI_Text(file, "%shorizontal: ╬tU╬\\b,y,%d╬r = %.3lf + %.3lf = %.3lf\n", P, n, b.uy_side[0],
                       b.uy_side[1], b.uy);
    // No test of determined is needed here, since the caller sends undetermined bolts to
    // print_bolt_short.
    if (eccs && b.uz > 0.001 && b.uy > 0.001)
        Print_OLI_Text(file, "%sgesamt: ╬tU╬\\b,%d╬r = (U╬\\b,z,%d╬r² + U╬\\b,y,%d╬r²)╬/1/2╬r = %.3lf\n", P, n, n,
                       n, b.u);
}

} // namespace

void Print_Two_Sided_HT_Bearing(FILE *file, int level, const TwoSidedHtBearing &k)
{
    if (!file || !k.applies)
        return;
    const char *P = OLI_Line_Prefix;
    const double wide[] = {10, 19, 26}, narrow[] = {10, 23, 30};
    Set_OLI_Tab_Stops(2, nullptr, level == 1 ? narrow : wide, 3);
    Print_OLI_Text(file, "%s%s╬_beidseitiger Anschluss am Hauptträger╬r:\n", P, level >= 2 ? "╬B" : "");
    if (level >= 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%sTrägersteg (HT) mit Lochleibung:\n", P);
    }
    // A negative max_u is let through so that an undetermined side still shows its -1 in the sum.
    if (level >= 1 && k.end_plate && (k.max_u > 0.001 || k.max_u < 0.0))
        Print_OLI_Text(file,
                       "%sU╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,%d,links╬r + V╬\\Ed╬r/V╬\\Rd,%d,rechts╬r = %.3lf + %.3lf = %.3lf\n",
                       P, k.number_left, k.number_right, k.u_left, k.u_right, k.max_u);
    for (const TwoSidedBolt &b : k.bolts) {
        if (level < 1)
            break;
        Print_OLI_Text(file, "%sSchraube %d: ", P, b.number);
        if (level == 1 || !b.determined)
            print_bolt_short(file, k.eccs, b);
        else
            print_bolt_sums(file, k.eccs, b);
    }
    // The threshold of -0.1 separates the -1 mark from values close to zero.
    Print_OLI_Text(file, "%s%smax U╬\\b╬r = %s\n", P, level >= 1 ? "Nachweis: ╬t" : "",
                   Get_OLI_Utilisation_Verdict(k.max_u, k.max_u < -0.1).c_str());
    if (level >= 1)
        Add_OLI_Space_Before(0.3);
}
