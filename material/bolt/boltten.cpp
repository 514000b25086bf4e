// Tension joints of categories D and E, the interaction of shear and
// tension, block tearing and angles connected by one leg.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltten.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltpat.h"
#include "material/bolt/boltres.h"
#include "material/ctools.h"
#include "material/bolt/fasttab.h"

#include <cmath>
#include <cstdio>

namespace {

// The factor 0.001 turns the forces, which the joint holds in N, into the printed kN. The bits are
// the failure bits that belong to the check; block tearing and the angle pass 0.
JointCheckForm force_form(const char *e_label, const char *r_label, int bits)
{
    return {e_label, 1, r_label, 2, "kN", 0.001, nullptr, bits};
}

// The heading of a check whose bold name stands above level 1 (and, when
// given, a second line under the name at level 1 and above). Returns the
// indent to restore.
double open_bold_check(FILE *file, int level, const char *name, const char *second, const char *level0_end)
{
    // The indent is read before the test for a file, so a caller without one still gets a valid
    // value for Close_Joint_Check.
    const double base = Get_OLI_Indent();
    if (!file)
        return base;
    const char *p = OLI_Line_Prefix;
    if (level >= 1) {
        Print_OLI_Text(file, level > 1 ? "%s╬H%s\n" : "%s╬_%s\n", p, name);
        if (second)
            Print_OLI_Text(file, "%s%s\n", p, second);
        // Only levels above 1 move the indent; the returned base is what undoes it.
        if (level > 1)
            Set_OLI_Indent(base + 0.3);
    } else if (level == 0) {
        // No line break of its own here: with ": " as level0_end the line stays open for what is
        // printed next, and a caller that wants a break puts it into level0_end.
        Print_OLI_Text(file, "%s%s%s", p, name, level0_end);
    } else {
        Print_OLI_Text(file, "%s%s\n", p, name);
    }
    return base;
}

} // namespace

void Check_Joint_Tension_Category(BoltedJointRecord *j, FILE *file, int level)
{
    const int category = j->tension_category;
    if (category != JOINT_TENSION_D && category != JOINT_TENSION_E)
        return;
    // The flag stays cleared in the joint after the return, so later steps that use this fastener
    // see it as not preloaded.
    if (category == JOINT_TENSION_D)
        j->fastener.preloaded = 0;
    // Two indents are nested: base belongs to the section, b to the single check. They are closed
    // in reverse order, so each check starts again from the section's indent.
    const double base = Open_Joint_Section(file, level,
                                           category == JOINT_TENSION_D ? "Zugverbindung Kategorie D:  Nicht vorgespannt"
                                                                       : "Zugverbindung Kategorie E:  Vorgespannt");
    const bool rivet = j->fastener.kind == FASTENER_RIVET;
    if (j->check_tension) {
        // A rivet's tension line stands in for the heading.
        const double b = rivet ? Get_OLI_Indent() : Open_Joint_Check(file, level, "Zugversagen", "");
        const int failed = Calc_Joint_Tension_Resistance(j, file, level);
        Conclude_Joint_Check(j, file, level, force_form("F╬\\t,Ed╬r", "F╬\\t,Rd╬r", JOINT_FAIL_TENSION), j->Ft_Ed,
                             j->results.Ft_Rd, failed);
        Close_Joint_Check(file, level, b);
    }
    // A rivet gets no punching check, even when it is asked for; Bp_Rd then keeps the value it had
    // before.
    if (j->check_punching && !rivet) {
        const double b = Open_Joint_Check(file, level, "Durchstanzen", "");
        const int failed = Calc_Joint_Punching_Resistance(j, file, level);
        Conclude_Joint_Check(j, file, level, force_form("F╬\\t,Ed╬r", "B╬\\p,Rd╬r", JOINT_FAIL_PUNCHING), j->Ft_Ed,
                             j->results.Bp_Rd, failed);
        Close_Joint_Check(file, level, b);
    }
    Close_Joint_Check(file, level, base);
}

void Check_Joint_Shear_Tension(BoltedJointRecord *j, FILE *file, int level)
{
    BoltedJointResults &r = j->results;
    // Both resistances are read from the results, so they must have been calculated before this
    // step. The negated comparisons also turn away a NaN. On this return U_vt is left unchanged.
    if (!j->loads_given || !(r.Fv_Rd > 0.001) || !(r.Ft_Rd > 0.001))
        return;
    const bool two = j->shear_planes == 2;
    const double Ft = j->Ft_Ed < 0.0 ? 0.0 : j->Ft_Ed;
    // With two shear planes each plane carries half the shear force. For F_Ed = -200 kN, Fv_Rd =
    // 200 kN, Ft_Ed = 70 kN and Ft_Rd = 100 kN this gives 0.5 + 70/140 = 1.0.
    const double U = (two ? 0.5 : 1.0) * std::fabs(j->F_Ed) / r.Fv_Rd + Ft / (1.4 * r.Ft_Rd);
    // Only the stored value is rounded; the verdict below receives the unrounded U.
    r.U_vt = Round_Utilisation(U);
    const double base = open_bold_check(file, level, "Kombination von Abscheren und Zug", nullptr, ": ");
    char formula[128];
    // The printed formula repeats the calculation of U by hand, so a change to the factor 1.4 or
    // to the halving must be made in both places.
    std::snprintf(formula, sizeof formula, "%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)",
                  two ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r", OLI_Mult_Dot);
    // The sum does not tell which action governs, so both failure bits are handed over.
    Conclude_Joint_Interaction(j, file, formula, U, JOINT_FAIL_SHEAR | JOINT_FAIL_TENSION);
    Close_Joint_Check(file, level, base);
}

void Check_Joint_Block_Tearing(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = open_bold_check(file, level, "Blockversagen von Schraubengruppen",
                                        "╬SSchubversagen in Kombination mit Zugversagen des Blechs", ": ");
    if (file && level > 1)
        Print_OLI_Text(file, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", OLI_Line_Prefix);
    const PartialFactorRecord *pf = j->partial_factors;
    // A joint without partial factors does not end the check: both gammas are passed as 0.0, and
    // the result is still printed, stored and concluded like any other.
    const BlockTearingResistanceCheck block =
        Calc_Block_Tearing_Resistance((j->options & JOINT_OPT_SYMMETRIC_CENTRIC) != 0, 1.0, j->A_nt, j->A_nv,
                                      j->plate1.mat.fy, j->plate1.mat.fu, pf ? pf->gamma_M0 : 0.0,
                                      pf ? pf->gamma_M2 : 0.0);
    Print_Block_Tearing(file, level, block);
    const double R = block.V_eff;
    j->results.Veff_Rd = R;
    // The force counts by its magnitude, so its direction does not matter. The last argument is 0
    // because no failure of the calculation is reported separately here.
    Conclude_Joint_Check(j, file, level, force_form("V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r", 0), std::fabs(j->Veff_Ed), R, 0);
    Close_Joint_Check(file, level, base);
}

double Calc_Angle_Reduction_Factor(int bolts, double p1, double d0)
{
    const double low = bolts == 2 ? 0.4 : 0.5;
    // The 0.001 mm on this and the next limit lets a spacing that sits on the limit, apart from
    // rounding, take the end value exactly.
    if (p1 < 2.5 * d0 + 0.001)
        return low;
    if (p1 > 5.0 * d0 - 0.001)
        return 0.7;
    // Starting from the lower end keeps the result on the smaller factor should the interpolation
    // not write one. Example for two bolts and d0 = 22 mm: the ends are 55 and 110 mm, so p1 = 70
    // mm gives 0.4 + 0.3 * 15/55 = 0.48.
    double beta = low;
    // p1 lies between the two ends here: the in-range answer says nothing new.
    (void)Interpolate_Linear_In_Range(2.5 * d0, low, 5.0 * d0, 0.7, p1, &beta);
    return beta;
}

void Check_Joint_Angle(BoltedJointRecord *j, FILE *file, int level)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double base = open_bold_check(file, level, "Einseitig angeschlossene Winkel unter Zugbeanspruchung",
                                        "╬Sund andere unsymmetrisch angschlossene Bauteile", ": \n");
    const double d0 = Calc_Fastener_Hole_Diameter(&j->fastener);
    const int n = j->bolts_per_row;
    if (file && level > 1) {
        Print_OLI_Text(file, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n", p);
        Print_OLI_Text(file, "%sAnschluss mit %d Schraube(n):\n", p, n);
    }
    const double fu = j->plate1.mat.fu;
    double R = 0.0, g;
    // The answer is turned round, since the helper returns true on success. Without a gamma_M2 the
    // value g is not used, R stays 0 and the failure goes to the conclusion below.
    const int failed = Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M2, "M2", file, &g) ? 0 : 1;
    if (!failed) {
        // A spacing of practically zero is treated like a single bolt, because the reduction
        // factor needs a p1. Example: e2 = 40, d0 = 22, t = 10 mm, fu = 360 N/mm² and g = 1.25
        // give 2 * 29 * 10 * 360 / 1.25 = 167040 N, printed as 167.04 kN.
        if (n == 1 || j->p1 < 0.001) {
            // EN 1993-1-8 (3.11)
            R = 2.0 * (j->e2 - 0.5 * d0) * j->plate1.t * fu / g;
            if (file && level >= 1)
                Print_OLI_Text(
                    file, "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                    p, dot, dot, dot, dot, R * 0.001);
        } else {
            // EN 1993-1-8 (3.12), (3.13)
            const double beta = Calc_Angle_Reduction_Factor(n, j->p1, d0);
            const char *index = n == 2 ? "2" : "3";
            // The net area of the angle is taken from the joint as it stands and must be set
            // before this call.
            R = beta * j->A_net_L * fu / g;
            if (file && level > 1)
                Print_OLI_Text(file, "%sAbminderungsbeiwert ╗╬\\%s╬r = %.2lf für p╬\\1╬r = %.1lf mm\n", p, index, beta,
                               j->p1);
            if (file && level >= 1)
                Print_OLI_Text(file,
                               "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%s╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN", p,
                               index, dot, dot, R * 0.001);
        }
        // The result line is built in pieces: the branches above leave it open, higher levels
        // append f_u, and the line break comes last for level 1 and above.
        if (file && level > 1)
            Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²", fu);
        if (file && level >= 1)
            Print_OLI_Text(file, "\n");
    }
    j->results.Nu_Rd = R;
    Conclude_Joint_Check(j, file, level, force_form("N╬\\Ed╬r", "N╬\\u,Rd╬r", 0), j->N_Ed, R, failed);
    Close_Joint_Check(file, level, base);
}
