// Bolts in tension and punching.
#include "material/comp/compbtens.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/boltres.h"
#include "material/comp/compbase.h"
#include "material/matfile.h"

#include <algorithm>
#include <cmath>

namespace {

// One selection serves both the data check and the input print, so the plate inputs that are
// judged are also the ones shown.
const int TENSION_PLATE_BITS = PLATE_SEL_T_MATERIAL;

// The preload of a slip-resistant bolt caps its tension resistance, divided
// by gamma_M7: then that factor is needed as well.
bool needs_gamma_M7(const BoltsTensionComponent *c)
{
    return c->tension && c->bolt.kind == FASTENER_BOLT && Is_Component_Slip_Bolt(&c->bolt);
}

// Adds to the report what is wrong with the factors this component uses. gamma_M2 counts as soon
// as one of the two resistances is asked for; with both switched off neither factor is looked at.
void note_gammas(const BoltsTensionComponent *c, InputCheckReport *report)
{
    if (c->tension || c->punching)
        (void)Note_Component_Gamma(report, "M2", c->gamma_M2);
    if (needs_gamma_M7(c))
        (void)Note_Component_Gamma(report, "M7", c->gamma_M7);
}

// The same factors into a record.
CheckResult refuse_gammas(const BoltsTensionComponent *c, ComponentRefusals *refused)
{
    // Both factors are tested before returning, so a component lacking both gets both recorded in
    // one pass.
    CheckResult r = CHECK_PASSED;
    if ((c->tension || c->punching) && Refuse_Component_Gamma(refused, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    if (needs_gamma_M7(c) && Refuse_Component_Gamma(refused, "M7", c->gamma_M7))
        r = CHECK_FAILED;
    return r;
}

// Prints the closing resistance line from the record. Level 0 and below gives one short line;
// above that the line shows the formula, the minimum of the two modes and the factor n. One bolt
// with a single mode gets no line here at the higher levels.
void print_result(const BoltsTensionCheck &k, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double kN = k.result * 0.001;
    const bool both = k.tension && k.punching;
    // With a total multiplier the decimals depend on it and the tension value is rounded down, so
    // the printed figure never exceeds the computed one: 90.478 kN at one decimal reads 90.4.
    // Without it two decimals and ordinary rounding apply.
    const int d = k.total_multiplier > 0.0 ? Get_Total_Factor_Decimals(k.total_multiplier, kN) : 2;
    if (level <= 0) {
        if (both)
            Print_OLI_Text(file, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN\n", P, kN);
        else if (k.punching)
            Print_OLI_Text(file, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN\n", P, kN);
        else
            Print_OLI_Text(file, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.*lf kN\n", P, d,
                           k.total_multiplier > 0.0 ? Round_Down_To_Decimals(kN, d) : kN);
    } else if (k.n < 2) {
        if (both)
            Print_OLI_Text(file, "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                           P, kN);
    } else if (both) {
        Print_OLI_Text(file,
                       "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = %d%smin(F╬\\t,Rd╬r, "
                       "B╬\\p,Rd╬r) = %.2lf kN\n",
                       P, k.n, k.n, D, kN);
    } else if (k.tension) {
        Print_OLI_Text(file, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n", P, k.n,
                       k.n, D, kN);
    } else {
        Print_OLI_Text(file, "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = %.2lf kN\n", P,
                       k.n, k.n, D, kN);
    }
}

} // namespace

// Builds a temporary bolted joint from the component, runs the single-bolt checks on it and scales
// the smaller resistance by n. The component is not changed. An early return leaves outcome at its
// initial CHECK_FAILED and result at 0.
BoltsTensionCheck Calc_Bolts_Tension_Check(const BoltsTensionComponent &comp)
{
    const BoltsTensionComponent *c = &comp;
    BoltsTensionCheck k;
    if (refuse_gammas(c, &k.refused))
        return k;
    k.computed = true;
    k.tension = c->tension != 0;
    k.punching = c->punching != 0;
    k.n = c->n;
    k.total_multiplier = c->total_multiplier;
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    psf.gamma_M7 = c->gamma_M7;
    // The joint has two plates but the component knows one, so the same plate stands on both
    // sides.
    Copy_Plate(&c->plate, &j.plate1);
    Copy_Plate(&c->plate, &j.plate2);
    j.rupture = c->rupture;
    j.total_multiplier = c->total_multiplier;
    // Has to run before the category is read on the next line and before the tension check gets
    // the joint.
    Set_Component_Tension_Category(&j, nullptr, 0);
    k.category_E = j.tension_category == JOINT_TENSION_E;
    if (k.tension) {
        Calc_Joint_Tension(&j, &k.tension_check);
        if (k.tension_check.refusal != JointTensionCheck::INJECTION)
            j.results.Ft_Rd = k.tension_check.F;
        k.failed = k.tension_check.failed != 0;
    }
    // Punching is worked out even when tension has already failed, because the print shows the
    // lines of both checks.
    if (k.punching) {
        Calc_Joint_Punching(&j, &k.punching_check);
        if (k.punching_check.refusal != JointPunchingCheck::RIVET)
            j.results.Bp_Rd = k.punching_check.F;
        k.failed = k.failed || k.punching_check.failed != 0;
    }
    if (k.failed) {
        k.verdict = Judge_Component_Resistance(0.0);   // on the zero result
        return k;
    }
    double per_bolt;
    // The order matters for NaN: std::min(Ft, Bp) returns Ft when Bp is NaN, which would hide an
    // undetermined punching resistance, so that case is passed on by hand. A NaN in Ft comes
    // through std::min by itself.
    if (k.tension && k.punching)
        per_bolt = std::isnan(j.results.Bp_Rd) ? j.results.Bp_Rd : std::min(j.results.Ft_Rd, j.results.Bp_Rd);
    else if (k.tension)
        per_bolt = j.results.Ft_Rd;
    else
        per_bolt = j.results.Bp_Rd;
    // For example, Ft_Rd = 90400 N and Bp_Rd = 120000 N with n = 4 give 90400 * 4 = 361600 N,
    // printed as 361.60 kN.
    k.result = per_bolt * c->n;
    k.verdict = Judge_Component_Resistance(k.result);
    k.outcome = Component_Resistance_Result(k.verdict);
    return k;
}

void Print_Bolts_Tension(FILE *file, int level, const BoltsTensionCheck &k)
{
    if (!file)
        return;
    Print_Component_Refusals(file, k.refused);
    if (!k.computed)
        return;
    if (level > 1)
        Print_OLI_Text(file, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, k.category_E ? "E" : "D");
    if (k.tension)
        Print_Joint_Tension(file, level, k.tension_check);
    if (k.punching)
        Print_Joint_Punching(file, level, k.punching_check);
    // After a failed single-bolt check the result is just the initial 0, so its line is left out;
    // the verdict still follows.
    if (!k.failed)
        print_result(k, file, level);
    Print_Component_Resistance(file, k.verdict);
}

CheckResult Calc_Bolts_Tension(BoltsTensionComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Bolts_Tension_Results(c);
    const BoltsTensionCheck check = Calc_Bolts_Tension_Check(*c);
    Print_Bolts_Tension(file, level, check);
    // Stays 0 when a factor was refused or a single-bolt check failed, so a caller must look at
    // the return value as well.
    c->result = check.result;
    return check.outcome;
}

BoltsTensionComponent *Clear_Bolts_Tension_Results(BoltsTensionComponent *c)
{
    if (c)
        c->result = 0.0;
    return c;
}

void Init_Bolts_Tension(BoltsTensionComponent *c)
{
    if (!c)
        return;
    // The component starts as standardised but with both factors at 0:
    // Set_Bolts_Tension_NAD_Gammas has to be called before a calculation, or the factors entered
    // by hand.
    c->standardised = 1;
    c->gamma_M2 = c->gamma_M7 = 0.0;
    Init_Fastener(&c->bolt);
    c->n = 1;
    Init_Plate(&c->plate);
    c->rupture = 0;
    c->total_multiplier = 0.0;
    c->tension = c->punching = 1;
    Clear_Bolts_Tension_Results(c);
}

void Set_Bolts_Tension_NAD_Gammas(BoltsTensionComponent *c)
{
    if (!c || !c->standardised)
        return;
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
    c->gamma_M7 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M7);
}

void Init_Bolts_Tension_Example(BoltsTensionComponent *c)
{
    if (!c)
        return;
    Init_Bolts_Tension(c);
    Init_Component_Example_Joint(&c->bolt, &c->plate);
    // Comes last, since Init_Bolts_Tension zeroes the factors and also sets the standardised flag
    // without which this call does nothing.
    Set_Bolts_Tension_NAD_Gammas(c);
}

InputCheckReport Calc_Bolts_Tension_Data_Check(BoltsTensionComponent *c)
{
    InputCheckReport report;
    if (!c) {
        report.result = CHECK_FAILED; // nothing to judge
        return report;
    }
    // Written back into the component, so a later calculation multiplies by at least one bolt.
    if (c->n < 1)
        c->n = 1;
    // This assignment replaces the whole report, so the factors can be noted only afterwards.
    report = Calc_Component_Bolt_And_Plate_Check(&c->bolt, &c->plate, TENSION_PLATE_BITS);
    note_gammas(c, &report);
    return report;
}

CheckResult Check_Bolts_Tension(BoltsTensionComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    const InputCheckReport report = Calc_Bolts_Tension_Data_Check(c);
    Report_Input_Check(file, Get_Component_Interactive(interactive), report);
    return report.result;
}

void Copy_Bolts_Tension(const BoltsTensionComponent *src, BoltsTensionComponent *dst)
{
    Copy_Component(src, dst, Init_Bolts_Tension, Clear_Bolts_Tension_Results);
}

IoResult Write_Bolts_Tension(FILE *f, const BoltsTensionComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // The order here is the file format and must match Read_Bolts_Tension, where later versions
    // append at the end. The fastener and plate writers return nonzero on failure. The switches
    // tension and punching are not stored, nor is the result.
    if (std::fprintf(f, " %d\n", BOLTS_TENSION_BLOCK_VERSION) < 0 || std::fprintf(f, " %lf\n", c->gamma_M2) < 0 ||
        Write_Fastener(f, &c->bolt) || std::fprintf(f, " %d", c->standardised) < 0 ||
        std::fprintf(f, " %d\n", c->n) < 0 || Write_Plate(f, &c->plate) || std::fprintf(f, " %lf\n", c->gamma_M7) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Bolts_Tension(FILE *f, BoltsTensionComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, BOLTS_TENSION_BLOCK_VERSION, &v))
        return IO_FAILED;
    // A version of zero or less carries no data: the component stays as it is and the read counts
    // as successful.
    if (v <= 0)
        return IO_OK;
    BoltsTensionComponent s = *c;   // committed only when the block was read whole
    // The version tells which fields follow. A version 3 block ends after n, so the plate and
    // gamma_M7 keep the values the component had before the read.
    if (!Read_Double(f, &s.gamma_M2) || Read_Fastener(f, &s.bolt) || (v >= 2 && !Read_Int(f, &s.standardised)) ||
        (v >= 3 && !Read_Int(f, &s.n)) || (v >= 4 && Read_Plate(f, &s.plate)) ||
        (v >= 5 && !Read_Double(f, &s.gamma_M7)))
        return IO_FAILED;
    *c = s;
    return IO_OK;
}

void Print_Bolts_Tension_Input(const BoltsTensionComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    Print_Component_Bolt_And_Plate(&c->bolt, &c->plate, TENSION_PLATE_BITS, file, level);
    const char *P = OLI_Line_Prefix;
    if (c->n > 1)
        Print_OLI_Text(file, "%sAnzahl Schrauben n╬\\s╬r = %d\n", P, c->n);
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf", P, c->gamma_M2,
                   c->gamma_M7);
    Print_Component_Gamma_Tag(file, c->standardised);
}
