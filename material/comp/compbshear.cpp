// Bolts in shear.
#include "material/comp/compbshear.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/boltjoint.h"
#include "material/bolt/boltres.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/bolt/fastprt.h"
#include "material/bolt/fasttab.h"
#include "material/matfile.h"

#include <cmath>

namespace {

// Numbers no formula can take (NaN, infinities) are refused, with a line
// each, never computed with.
void note_numbers(const BoltsShearComponent *c, InputCheckReport *report)
{
    // With minus infinity as the bound only the nature of the number matters here; finite lengths
    // pass, negative ones included.
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t╬\\p╬r", "tp", c->t_p, any}, {"L╬\\j╬r", "Lj", c->L_j, any},
    };
    (void)Note_Input_Values(v, (int)(sizeof v / sizeof v[0]), "", report);
}

void note_gammas(const BoltsShearComponent *c, InputCheckReport *report)
{
    // Bearing-type bolts need gamma_M2, preloaded slip-resistant ones gamma_M3, and the latter
    // with the tension flag need both. refuse_inputs applies the same conditions, so a change here
    // belongs there as well.
    const bool slip = Is_Component_Slip_Bolt(&c->bolt);
    if (!slip || c->tension)
        (void)Note_Component_Gamma(report, "M2", c->gamma_M2);
    if (slip)
        (void)Note_Component_Gamma(report, "M3", c->gamma_M3);
}

// The same numbers and factors into a record (the numbers first: a refused
// one stops there).
CheckResult refuse_inputs(const BoltsShearComponent *c, ComponentRefusals *r)
{
    const double any = -INFINITY;
    // The list matches the one in note_numbers; a length added to one must be added to the other,
    // or the data check and the calculation would judge differently.
    const CheckedInput v[] = {
        {"t╬\\p╬r", "tp", c->t_p, any}, {"L╬\\j╬r", "Lj", c->L_j, any},
    };
    if (Refuse_Component_Values(r, v, (int)(sizeof v / sizeof v[0])))
        return CHECK_FAILED;
    const bool slip = Is_Component_Slip_Bolt(&c->bolt);
    // The failure is collected instead of returned at once, so that a slip-resistant bolt with
    // tension gets both factors recorded when both are refused.
    CheckResult g = CHECK_PASSED;
    if ((!slip || c->tension) && Refuse_Component_Gamma(r, "M2", c->gamma_M2))
        g = CHECK_FAILED;
    if (slip && Refuse_Component_Gamma(r, "M3", c->gamma_M3))
        g = CHECK_FAILED;
    return g;
}

void print_group(const BoltsShearCheck &k, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double group = k.shear_result;
    if (level <= 0) {
        const double m = k.total_multiplier;
        // With a multiplier the value is rounded down to the decimals that suit the caller's
        // product; at two decimals 94087 N would read 94.08 kN. Without one, two decimals with
        // ordinary rounding are used.
        const int d = m > 0.0 ? Get_Total_Factor_Decimals(m, group * 0.001) : 2;
        Print_OLI_Text(file, "%sF╬\\v,Rd╬r = %.*lf kN\n", P, d,
                       m > 0.0 ? Round_Down_To_Decimals(group * 0.001, d) : group * 0.001);
        return;
    }
    // The line shows the product behind the group value: 4 bolts with 2 shear planes at 94.08 kN
    // print as 4 times 2 times F = 752.64 kN. One bolt with 2 planes takes the second wording and
    // starts with the 2.
    if (k.n >= 2)
        Print_OLI_Text(file, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s", P, k.n, "n",
                       k.shear_planes, k.n, D);
    else if (k.shear_planes >= 2)
        Print_OLI_Text(file, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ", P, k.shear_planes);
    else
        return;   // one bolt, one shear plane: the routine's line says it all
    if (k.shear_planes > 1)
        Print_OLI_Text(file, "%d%s", k.shear_planes, D);
    Print_OLI_Text(file, "F╬\\v,Rd╬r = %.2lf kN\n", group * 0.001);
}

// The tension resistance of the group, with gamma_M2 only.
CheckResult calc_tension(const BoltsShearComponent *c, BoltsShearCheck *k)
{
    // A joint record of its own, so that the category, packing and options set for shear do not
    // reach the tension calculation.
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    k->tension = true;
    // Called without a file, so nothing is written; the category it chose is kept as a flag for
    // print_tension.
    Set_Component_Tension_Category(&j, nullptr, 0);
    k->category_E = j.tension_category == JOINT_TENSION_E;
    Calc_Joint_Tension(&j, &k->tension_check);
    // tension_result is still 0 at this point, so the verdict is that of a zero resistance, and
    // the print shows it after the routine's own lines.
    if (k->tension_check.failed) {
        k->tension_verdict = Judge_Component_Resistance(k->tension_result);   // on the zero result
        return CHECK_FAILED;
    }
    k->tension_result = k->tension_check.F * c->n;
    k->tension_verdict = Judge_Component_Resistance(k->tension_result);
    return Component_Resistance_Result(k->tension_verdict);
}

void print_tension(const BoltsShearCheck &k, FILE *file, int level)
{
    if (level > 1)
        Print_OLI_Text(file, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, k.category_E ? "E" : "D");
    Print_Joint_Tension(file, level, k.tension_check);
    // After a failed single bolt there is no group value to show; the verdict below is printed in
    // either case.
    if (!k.tension_check.failed) {
        const char *P = OLI_Line_Prefix;
        if (level <= 0)
            Print_OLI_Text(file, "%sF╬\\t,Rd╬r = %.2lf kN\n", P, k.tension_result * 0.001);
        else if (k.n > 1)
            Print_OLI_Text(file, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n", P,
                           k.n, k.n, OLI_Mult_Dot, k.tension_result * 0.001);
    }
    Print_Component_Resistance(file, k.tension_verdict);
}

} // namespace

// Runs in a fixed order: refuse unusable input, fill one joint record, get the resistance of a
// single bolt by slip or by shear, scale it to the group, then add tension if asked for. The
// component is only read, and what the print needs goes into the returned record.
BoltsShearCheck Calc_Bolts_Shear_Check(const BoltsShearComponent &comp)
{
    const BoltsShearComponent *c = &comp;
    BoltsShearCheck k;
    // A fresh record already says failed and not computed, so returning it at once reports the
    // refusal.
    if (refuse_inputs(c, &k.refused))
        return k;
    k.computed = true;
    k.n = c->n;
    k.shear_planes = c->shear_planes;
    k.total_multiplier = c->total_multiplier;
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    psf.gamma_M3 = c->gamma_M3;
    if (c->options & BOLTS_SHEAR_THREADS)
        j.options |= JOINT_OPT_THREAD_IN_SHEAR;
    // The flag decides whether packing counts: 0.0005 gives none, 4 gives one plate.
    j.packing = c->t_p > 0.001 ? 1 : 0;
    j.t_packing = c->t_p;
    j.L_j = c->L_j;
    j.total_multiplier = c->total_multiplier;
    double group;
    k.slip = Is_Component_Slip_Bolt(&c->bolt);
    if (k.slip) {
        j.shear_category = JOINT_SHEAR_C;
        // The shear planes are handed to the slip routine, so the group value below is multiplied
        // by the number of bolts alone. Multiplying by the planes again would count them twice.
        j.shear_planes = c->shear_planes;
        j.friction_class = c->slip_class;
        // No tension acts on the bolts here, so the preload is not reduced by an external force.
        j.Ft_Ed = 0.0;
        k.slip_class = c->slip_class;
        Calc_Joint_Slip(&j, &k.slip_check);
        k.routine = k.slip_check.failed;
        // The F of the check counts only when it was stored; otherwise the value is taken from the
        // results the routine left in the joint record.
        k.per_bolt = k.slip_check.stored ? k.slip_check.F : j.results.Fs_Rd;
        group = k.per_bolt * c->n;
    } else {
        j.shear_category = JOINT_SHEAR_A;
        Calc_Joint_Shear(&j, &k.shear_check);
        k.routine = k.shear_check.failed;
        k.per_bolt = k.shear_check.F;
        // The shear routine is not told the number of planes, so they enter here: 4 bolts with 2
        // planes carry 8 times the single value.
        group = k.per_bolt * c->n * c->shear_planes;
    }
    // Negative values land here too. The early return also skips the tension part, so shear_result
    // and tension_result both stay 0.
    if (k.per_bolt < 0.001) {
        // No resistance per bolt (the routine's lines say why): the group
        // carries nothing, which fails whatever the routine returned.
        k.no_resistance = true;
        k.verdict = Judge_Component_Resistance(k.per_bolt);
        k.result = CHECK_FAILED;
        return k;
    }
    k.shear_result = group;
    k.verdict = Judge_Component_Resistance(group);
    // Failures are gathered with |=, so a later success cannot cancel an earlier failure, and the
    // tension resistance is worked out even when shear has failed.
    CheckResult r = Fail_If(k.routine != 0);
    r |= Component_Resistance_Result(k.verdict);
    if (c->tension)
        r |= calc_tension(c, &k);
    k.result = r;
    return k;
}

void Print_Bolts_Shear(FILE *file, int level, const BoltsShearCheck &k)
{
    if (!file)
        return;
    // The refusals come before the test on computed, since a refused input has no other lines; the
    // remaining members then hold only their defaults.
    Print_Component_Refusals(file, k.refused);
    if (!k.computed)
        return;
    // The heading for category C appears from level 1, because it also names the friction class;
    // the one for category A appears from level 2.
    if (k.slip) {
        if (level > 0)
            Print_OLI_Text(file, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n", OLI_Line_Prefix,
                           Get_Friction_Class_Name(k.slip_class));
        Print_Joint_Slip(file, level, k.slip_check);
    } else {
        if (level > 1)
            Print_OLI_Text(file, "%sSchraubenkategorie A:\n", OLI_Line_Prefix);
        Print_Joint_Shear(file, level, k.shear_check);
    }
    // Matches the early end of the calculation: neither a group value nor a tension result exists
    // to be printed.
    if (k.no_resistance) {
        Print_Component_Resistance(file, k.verdict);
        return;
    }
    print_group(k, file, level);
    Print_Component_Resistance(file, k.verdict);
    if (k.tension)
        print_tension(k, file, level);
}

CheckResult Calc_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Bolts_Shear_Results(c);
    const BoltsShearCheck check = Calc_Bolts_Shear_Check(*c);
    Print_Bolts_Shear(file, level, check);
    // For refused input both values in the record are 0, so the component never keeps resistances
    // of an earlier run.
    c->shear_result = check.shear_result;
    c->tension_result = check.tension_result;
    return check.result;
}

BoltsShearComponent *Clear_Bolts_Shear_Results(BoltsShearComponent *c)
{
    if (c)
        c->shear_result = c->tension_result = 0.0;
    return c;
}

void Init_Bolts_Shear(BoltsShearComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    c->options = 0;
    c->n = 1;
    // Both factors start as missing; until they are set, the calculation refuses the one that the
    // kind of bolt needs.
    c->gamma_M2 = c->gamma_M3 = 0.0;
    // Class 0 stands for A and matters only for preloaded slip-resistant bolts.
    c->slip_class = 0;
    c->total_multiplier = 0.0;
    c->t_p = 0.0;
    Init_Fastener(&c->bolt);
    c->tension = 0;
    c->shear_planes = 1;
    c->L_j = 0.0;
    Clear_Bolts_Shear_Results(c);
}

void Set_Bolts_Shear_NAD_Gammas(BoltsShearComponent *c)
{
    // Factors entered by hand, with standardised at 0, are not overwritten.
    if (!c || !c->standardised)
        return;
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
    c->gamma_M3 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M3);
}

void Init_Bolts_Shear_Example(BoltsShearComponent *c)
{
    if (!c)
        return;
    // The order counts: Init_Bolts_Shear clears the bolt and the factors, and it sets the
    // standardised flag that the last call asks for.
    Init_Bolts_Shear(c);
    Init_Fastener_Defaults(&c->bolt);
    Set_Bolts_Shear_NAD_Gammas(c);
}

InputCheckReport Calc_Bolts_Shear_Data_Check(BoltsShearComponent *c)
{
    InputCheckReport report;
    if (!c) {
        report.result = CHECK_FAILED; // nothing to judge
        return report;
    }
    // Corrected in the component itself, so the calculation afterwards works with the same count
    // that was judged.
    if (c->n < 1)
        c->n = 1;
    const int threads = c->options & BOLTS_SHEAR_THREADS;
    if (c->options && !threads)
        report.result = CHECK_FAILED;
    Add_Input_Check(&report, Calc_Fastener_Check(&c->bolt));
    // A fitted bolt with its threads in the shear plane is refused as a combination, even when the
    // bolt by itself passes its check.
    if (c->bolt.fitted && threads)
        report.result = CHECK_FAILED;
    note_numbers(c, &report);
    note_gammas(c, &report);
    return report;
}

CheckResult Check_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    const InputCheckReport report = Calc_Bolts_Shear_Data_Check(c);
    Report_Input_Check(file, Get_Component_Interactive(interactive), report);
    return report.result;
}

void Copy_Bolts_Shear(const BoltsShearComponent *src, BoltsShearComponent *dst)
{
    Copy_Component(src, dst, Init_Bolts_Shear, Clear_Bolts_Shear_Results);
}

IoResult Write_Bolts_Shear(FILE *f, const BoltsShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // Field order and types must match Read_Bolts_Shear. The first failed write ends the chain, so
    // a partly written block is reported as IO_FAILED. total_multiplier and the results are left
    // out.
    if (std::fprintf(f, " %d\n", BOLTS_SHEAR_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %d %d %lf\n", 0, c->options, c->gamma_M2) < 0 || Write_Fastener(f, &c->bolt) ||
        std::fprintf(f, " %lf", c->t_p) < 0 || std::fprintf(f, " %d", c->standardised) < 0 ||
        std::fprintf(f, " %d\n", c->n) < 0 ||
        std::fprintf(f, " %d %lf %d %d %lf\n", c->slip_class, c->gamma_M3, c->tension, c->shear_planes, c->L_j) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Bolts_Shear(FILE *f, BoltsShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, BOLTS_SHEAR_BLOCK_VERSION, &v))
        return IO_FAILED;
    // Such a block brings no fields, so the component stays as it is and the read counts as
    // successful.
    if (v <= 0)
        return IO_OK;
    BoltsShearComponent s = *c;   // committed only when the block was read whole
    int dropped;
    // The first number has no use but must be read to reach the options behind it.
    if (!Read_Int(f, &dropped) || !Read_Int(f, &s.options) || !Read_Double(f, &s.gamma_M2) || Read_Fastener(f, &s.bolt))
        return IO_FAILED;
    if (v == 1) {
        // The packing plate was a whole plate record; its thickness is t_p.
        PlateRecord packing;
        Init_Plate(&packing);
        // The whole record is read, although only the thickness is wanted, so that the stream ends
        // up behind it.
        if (Read_Plate(f, &packing))
            return IO_FAILED;
        s.t_p = packing.t;
    }
    // Each condition reads a field only from the version that introduced it. A version 4 block
    // supplies t_p, standardised and n, while slip_class, gamma_M3, tension, shear_planes and L_j
    // keep the values of c. A new field belongs at the end, with a raised block version.
    if ((v >= 2 && !Read_Double(f, &s.t_p)) || (v >= 3 && !Read_Int(f, &s.standardised)) ||
        (v >= 4 && !Read_Int(f, &s.n)) || (v >= 5 && (!Read_Int(f, &s.slip_class) || !Read_Double(f, &s.gamma_M3))) ||
        (v >= 6 && !Read_Int(f, &s.tension)) || (v >= 7 && !Read_Int(f, &s.shear_planes)) ||
        (v >= 8 && !Read_Double(f, &s.L_j)))
        return IO_FAILED;
    *c = s;
    return IO_OK;
}

void Print_Bolts_Shear_Input(const BoltsShearComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    // Decides below whether the friction class and gamma_M3 are printed; for bearing-type bolts
    // both are left out, as they have no effect there.
    const bool slip = Is_Component_Slip_Bolt(&c->bolt);
    Print_Fastener(&c->bolt, (c->options & BOLTS_SHEAR_THREADS) ? 1 : 0, c->tension ? 1 : 2, file, level);
    Print_OLI_Text(file, "%s%d-schnittige Verbindung", P, c->shear_planes);
    if (c->t_p > 0.001)
        Print_OLI_Text(file, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", c->t_p);
    Print_OLI_Text(file, "\n");
    if (c->L_j > 0.001)
        Print_OLI_Text(file, "%sLanger Anschluss mit L╬\\j╬r = %.1lf mm\n", P, c->L_j);
    if (slip)
        Print_OLI_Text(file, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", P,
                       Get_Friction_Class_Name(c->slip_class), Get_Friction_Class_Factor(c->slip_class, 0.0));
    // A single bolt is not mentioned; the line appears from two bolts on.
    if (c->n > 1)
        Print_OLI_Text(file, "%sAnzahl Schrauben n╬\\s╬r = %d\n", P, c->n);
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", P, c->gamma_M2);
    if (slip)
        Print_OLI_Text(file, ",  └╬\\M3╬r = %.2lf", c->gamma_M3);
    Print_Component_Gamma_Tag(file, c->standardised);
}
