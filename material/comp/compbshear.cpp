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
CheckResult check_numbers(const BoltsShearComponent *c, FILE *file, int message)
{
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t╬\\p╬r", "tp", c->t_p, any}, {"L╬\\j╬r", "Lj", c->L_j, any},
    };
    return Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, message, "");
}

CheckResult check_gammas(const BoltsShearComponent *c, FILE *file, int interactive)
{
    const bool slip = Is_Component_Slip_Bolt(&c->bolt);
    CheckResult r = CHECK_PASSED;
    if ((!slip || c->tension) && Check_Component_Gamma(file, interactive, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    if (slip && Check_Component_Gamma(file, interactive, "M3", c->gamma_M3))
        r = CHECK_FAILED;
    return r;
}

void print_group(const BoltsShearComponent *c, FILE *file, int level, double group)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    if (level <= 0) {
        const double m = c->total_multiplier;
        const int d = m > 0.0 ? Get_Total_Factor_Decimals(m, group * 0.001) : 2;
        Print_OLI_Text(file, "%sF╬\\v,Rd╬r = %.*lf kN\n", P, d,
                       m > 0.0 ? Round_Down_To_Decimals(group * 0.001, d) : group * 0.001);
        return;
    }
    if (c->n >= 2)
        Print_OLI_Text(file, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s", P, c->n, "n",
                       c->shear_planes, c->n, D);
    else if (c->shear_planes >= 2)
        Print_OLI_Text(file, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ", P, c->shear_planes);
    else
        return;   // one bolt, one shear plane: the routine's line says it all
    if (c->shear_planes > 1)
        Print_OLI_Text(file, "%d%s", c->shear_planes, D);
    Print_OLI_Text(file, "F╬\\v,Rd╬r = %.2lf kN\n", group * 0.001);
}

// The tension resistance of the group, with gamma_M2 only.
CheckResult calc_tension(BoltsShearComponent *c, FILE *file, int level)
{
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    Set_Component_Tension_Category(&j, file, level);
    if (Calc_Joint_Tension_Resistance(&j, file, level)) {
        (void)Check_Component_Resistance(file, c->tension_result);   // on the zero result
        return CHECK_FAILED;
    }
    c->tension_result = j.results.Ft_Rd * c->n;
    if (file) {
        const char *P = OLI_Line_Prefix;
        if (level <= 0)
            Print_OLI_Text(file, "%sF╬\\t,Rd╬r = %.2lf kN\n", P, c->tension_result * 0.001);
        else if (c->n > 1)
            Print_OLI_Text(file, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n", P,
                           c->n, c->n, OLI_Mult_Dot, c->tension_result * 0.001);
    }
    return Check_Component_Resistance(file, c->tension_result);
}

} // namespace

CheckResult Calc_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Bolts_Shear_Results(c);
    if (check_numbers(c, file, 0))
        return CHECK_FAILED;
    if (check_gammas(c, file, 0))
        return CHECK_FAILED;
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    psf.gamma_M3 = c->gamma_M3;
    if (c->options & BOLTS_SHEAR_THREADS)
        j.options |= JOINT_OPT_THREAD_IN_SHEAR;
    j.packing = c->t_p > 0.001 ? 1 : 0;
    j.t_packing = c->t_p;
    j.L_j = c->L_j;
    j.total_multiplier = c->total_multiplier;
    int routine;   // the single-bolt routine: 1 failed
    double per_bolt, group;
    if (Is_Component_Slip_Bolt(&c->bolt)) {
        j.shear_category = JOINT_SHEAR_C;
        j.shear_planes = c->shear_planes;
        j.friction_class = c->slip_class;
        j.Ft_Ed = 0.0;
        if (file && level > 0)
            Print_OLI_Text(file, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n", OLI_Line_Prefix,
                           Get_Friction_Class_Name(c->slip_class));
        routine = Calc_Joint_Slip_Resistance(&j, file, level);
        per_bolt = j.results.Fs_Rd;
        group = per_bolt * c->n;
    } else {
        j.shear_category = JOINT_SHEAR_A;
        if (file && level > 1)
            Print_OLI_Text(file, "%sSchraubenkategorie A:\n", OLI_Line_Prefix);
        routine = Calc_Joint_Shear_Resistance(&j, file, level);
        per_bolt = j.results.Fv_Rd;
        group = per_bolt * c->n * c->shear_planes;
    }
    if (per_bolt < 0.001) {
        // No resistance per bolt (the routine's lines say why): the group
        // carries nothing, which fails whatever the routine returned.
        (void)Check_Component_Resistance(file, per_bolt);
        return CHECK_FAILED;
    }
    c->shear_result = group;
    if (file)
        print_group(c, file, level, group);
    CheckResult r = Fail_If(routine != 0);
    r |= Check_Component_Resistance(file, group);
    if (c->tension)
        r |= calc_tension(c, file, level);
    return r;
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
    c->gamma_M2 = c->gamma_M3 = 0.0;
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
    if (!c || !c->standardised)
        return;
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
    c->gamma_M3 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M3);
}

void Init_Bolts_Shear_Example(BoltsShearComponent *c)
{
    if (!c)
        return;
    Init_Bolts_Shear(c);
    Init_Fastener_Defaults(&c->bolt);
    Set_Bolts_Shear_NAD_Gammas(c);
}

CheckResult Check_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    CheckResult r = CHECK_PASSED;
    if (c->n < 1)
        c->n = 1;
    const int threads = c->options & BOLTS_SHEAR_THREADS;
    if (c->options && !threads)
        r = CHECK_FAILED;
    if (Check_Fastener(&c->bolt, file, Get_Component_Interactive(interactive)))
        r = CHECK_FAILED;
    if (c->bolt.fitted && threads)
        r = CHECK_FAILED;
    if (check_numbers(c, file, Get_Component_Interactive(interactive)))
        r = CHECK_FAILED;
    if (check_gammas(c, file, interactive))
        r = CHECK_FAILED;
    return r;
}

void Copy_Bolts_Shear(const BoltsShearComponent *src, BoltsShearComponent *dst)
{
    Copy_Component(src, dst, Init_Bolts_Shear, Clear_Bolts_Shear_Results);
}

IoResult Write_Bolts_Shear(FILE *f, const BoltsShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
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
    if (v <= 0)
        return IO_OK;
    BoltsShearComponent s = *c;   // committed only when the block was read whole
    int dropped;
    if (!Read_Int(f, &dropped) || !Read_Int(f, &s.options) || !Read_Double(f, &s.gamma_M2) || Read_Fastener(f, &s.bolt))
        return IO_FAILED;
    if (v == 1) {
        // The packing plate was a whole plate record; its thickness is t_p.
        PlateRecord packing;
        Init_Plate(&packing);
        if (Read_Plate(f, &packing))
            return IO_FAILED;
        s.t_p = packing.t;
    }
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
    if (c->n > 1)
        Print_OLI_Text(file, "%sAnzahl Schrauben n╬\\s╬r = %d\n", P, c->n);
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", P, c->gamma_M2);
    if (slip)
        Print_OLI_Text(file, ",  └╬\\M3╬r = %.2lf", c->gamma_M3);
    Print_Component_Gamma_Tag(file, c->standardised);
}
