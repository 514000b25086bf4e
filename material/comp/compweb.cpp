// Beam web in tension.
#include "material/comp/compweb.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "material/plate.h"
#include "material/weld/weldjnt.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers no formula can take (NaN, infinities) are refused, with a line
// each, never computed with.
struct Numbers {
    // The size 3 is repeated as the count in check_numbers and refuse_numbers; a further value
    // needs all three places changed.
    CheckedInput v[3];
};

// One table serves the printing check and the record check, so both refuse the same values under
// the same names. The partial factors are not in it: which of them is needed depends on the flags,
// and that is decided in check_gammas and refuse_gammas.
Numbers numbers(const BeamWebTensionComponent *c)
{
    // Minus infinity as the limit sets no lower bound here; a thickness or width near zero is
    // caught separately in Check_Beam_Web_Tension.
    const double any = -INFINITY;
    return {{
        {"t╬\\wb╬r", "twb", c->t_wb, any},
        {"b╬\\eff,t,wb╬r", "beff,t,wb", c->b_eff_t_wb, any},
        {"a╬\\w╬r", "aw", c->a_w, any},
    }};
}

CheckResult check_numbers(const BeamWebTensionComponent *c, FILE *file, int message)
{
    const Numbers n = numbers(c);
    return Check_Input_Values(n.v, 3, file, message, "");
}

// The same numbers into a record.
CheckResult refuse_numbers(const BeamWebTensionComponent *c, ComponentRefusals *r)
{
    const Numbers n = numbers(c);
    return Refuse_Component_Values(r, n.v, 3);
}

// Decides for the gamma_M2 checks, the weld capacity and the printed gamma_M2 alike, so a weld
// that enters the resistance always has its factor checked. A throat of exactly 0.1 mm does not
// count, one of 3 mm does unless the welds are ignored.
bool welds_count(const BeamWebTensionComponent *c)
{
    return !c->welds_ignored && c->a_w > 0.1;
}

// The partial factors the calculation divides by; failed when one is missing.
CheckResult check_gammas(const BeamWebTensionComponent *c, FILE *file, int interactive)
{
    // Yield without welds needs gamma_M0 only, yield with counting welds needs both, and the
    // ultimate case needs gamma_M2 only. There is no early return, so two missing factors are both
    // reported in one pass.
    CheckResult r = CHECK_PASSED;
    if (!c->ultimate && Check_Component_Gamma(file, interactive, "M0", c->gamma_M0))
        r = CHECK_FAILED;
    if ((c->ultimate || welds_count(c)) && Check_Component_Gamma(file, interactive, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    return r;
}

// The same factors into a record.
CheckResult refuse_gammas(const BeamWebTensionComponent *c, ComponentRefusals *refused)
{
    // These conditions must stay equal to those in check_gammas; otherwise the data check could
    // accept a component that the calculation then refuses, or the reverse.
    CheckResult r = CHECK_PASSED;
    if (!c->ultimate && Refuse_Component_Gamma(refused, "M0", c->gamma_M0))
        r = CHECK_FAILED;
    if ((c->ultimate || welds_count(c)) && Refuse_Component_Gamma(refused, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    return r;
}

void print_effective_width(const BeamWebTensionCheck *c, FILE *file, int level)
{
    // Level 1 puts heading and value on one line, higher levels put the value on an indented line
    // below the heading, and level 0 or less prints nothing. That last branch returns before any
    // indent is shifted, so the shift and its reversal stay paired.
    const char *P = OLI_Line_Prefix;
    if (level == 1) {
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "wirksame Breite");
    } else if (level > 1) {
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "╬H");
        Print_OLI_Text(file, "wirksame Breite");
        Print_OLI_Text(file, "\n");
        Shift_OLI_Indent(0.3);
        Print_OLI_Text(file, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung", P);
    } else {
        return;
    }
    Print_OLI_Text(file, " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Grundkomponente 5, Stirnblech mit Biegung)\n", c->b_eff_t_wb);
    if (level > 1)
        Shift_OLI_Indent(-0.3);
}

// The resistance rounded down at its one decimal, as the totals that take it
// over print it: the web's line and "N_Rd,k = F_t,wb,Rd" show one number.
void print_web_resistance(const BeamWebTensionCheck *c, FILE *file, int level, double F)
{
    // F comes in N and is printed in kN. The formula text follows the ultimate flag kept in the
    // record, which must be the one that chose the strength in Calc_Beam_Web_Tension_Check.
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    Print_OLI_Text(file, "%s", P);
    if (level > 1)
        Print_OLI_Text(file, "╬H");
    Print_OLI_Text(file, "Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n");
    Shift_OLI_Indent(0.3);
    if (c->ultimate) {
        Print_OLI_Text(file, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / └╬\\M2╬r = %.1lf kN", P, D, D,
                       Round_Down_To_Decimals(F * 0.001, 1));
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\u,wb╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf", c->fu, c->gamma_M2);
    } else {
        Print_OLI_Text(file, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.1lf kN", P, D, D,
                       Round_Down_To_Decimals(F * 0.001, 1));
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\y,wb╬r = %.1lf N/mm²", c->fy);
    }
    Print_OLI_Text(file, "\n");
    Shift_OLI_Indent(-0.3);
}

} // namespace

BeamWebTensionCheck Calc_Beam_Web_Tension_Check(const BeamWebTensionComponent &comp)
{
    const BeamWebTensionComponent *c = &comp;
    BeamWebTensionCheck k;
    // Each early return leaves computed false and result at its default CHECK_FAILED, with the
    // reasons in refused. The factors are looked at only once the numbers have passed, so a record
    // never lists both kinds.
    if (refuse_numbers(c, &k.refused))
        return k;
    if (refuse_gammas(c, &k.refused))
        return k;
    // From here on the record carries copies of the inputs that the print shows, so
    // Print_Beam_Web_Tension needs no component and cannot show values changed since.
    k.computed = true;
    k.ultimate = c->ultimate != 0;
    k.b_eff_t_wb = c->b_eff_t_wb;
    k.fy = c->mat.fy;
    k.fu = c->mat.fu;
    k.gamma_M2 = c->gamma_M2;
    // With a width of 100 mm, a web of 8 mm, f_y 235 and gamma_M0 1.0 this gives 188000 N, or 188
    // kN; with f_u 360 and gamma_M2 1.25 the ultimate branch gives 230400 N. The factor used as
    // divisor has passed refuse_gammas above.
    k.F_web = c->ultimate ? c->b_eff_t_wb * c->t_wb * c->mat.fu / c->gamma_M2
                          : c->b_eff_t_wb * c->t_wb * c->mat.fy / c->gamma_M0;
    k.F = k.F_web;
    if (welds_count(c)) {
        PlateRecord web;
        // Initialised first because only thickness and material are set afterwards; the other
        // plate fields must not reach the strength check undefined.
        Init_Plate(&web);
        web.t = c->t_wb;
        Copy_Material(&c->mat, &web.mat);
        k.welds = true;
        k.weld_kind = c->weld_kind;
        k.a_w = c->a_w;
        // The web stands in for both joined plates, so its material alone decides the weld
        // strength. The last argument has to agree with the choice of multiplier on the next line.
        k.strength = Calc_Weld_Strength_Check(&web, &web, c->gamma_M2, c->weld_kind == 1);
        // Two welds share the force. Weld kind 1 adds both throats at the full strength; otherwise
        // the force crosses throats inclined at 45 degrees, where normal and shear stress combined
        // leave a factor of √2 instead of 2. For a throat of 4 mm, a width of 100 mm and f_vw,d of
        // 200 N/mm² the capacity is 4·100·400 = 160000 N, which governs over a web of 188000 N.
        const double s = c->weld_kind == 1 ? 2.0 * k.strength.f : SQRT2 * k.strength.f;
        k.F_weld = c->a_w * c->b_eff_t_wb * s;
        // A weld capacity that is not a number must not vanish in the minimum.
        k.F = std::isnan(k.F_weld) ? k.F_weld : std::min(k.F_web, k.F_weld);
    }
    // The verdict is formed on the governing value, after the welds had their say, and the result
    // follows from it alone.
    k.verdict = Judge_Component_Resistance(k.F);
    k.result = Component_Resistance_Result(k.verdict);
    return k;
}

void Print_Beam_Web_Tension(FILE *file, int level, const BeamWebTensionCheck &k)
{
    if (!file)
        return;
    // Refusals are printed before the computed test, since a refused record has nothing else to
    // show.
    Print_Component_Refusals(file, k.refused);
    if (!k.computed)
        return;
    print_effective_width(&k, file, level);
    print_web_resistance(&k, file, level, k.F_web);
    if (k.welds) {
        // At level 0 the strength details get no file, while the capacity line below is still
        // printed, without its formula.
        Print_Weld_Strength(level > 0 ? file : nullptr, level, k.strength);
        const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
        Print_OLI_Text(file, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r", P);
        if (level > 0) {
            if (k.weld_kind == 1)
                Print_OLI_Text(file, " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r", D, D, D);
            else
                Print_OLI_Text(file, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r", D, D, D);
        }
        Print_OLI_Text(file, " = %.2lf kN", k.F_weld * 0.001);
        // Forces are in N, so the welds are shown as governing only when they lie more than 0.01 N
        // below the web. With 188000 N for the web, a weld of 160000 N prints a total of 160.00
        // kN; one of 200000 N is followed by the web's 188.00 kN in brackets as not governing.
        if (k.F_web - 0.01 > k.F_weld) {
            if (level > 1)
                Print_OLI_Text(file, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm", k.a_w, k.b_eff_t_wb);
            Print_OLI_Text(file, "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN\n", P,
                           k.F_weld * 0.001);
        } else {
            Print_OLI_Text(file, "  (‗ %.2lf kN, nicht maßgebend)\n", k.F_web * 0.001);
        }
    }
    Print_Component_Resistance(file, k.verdict);
}

CheckResult Calc_Beam_Web_Tension(BeamWebTensionComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    // Cleared before calculating, so a refused input leaves 0 in F_t_wb_Rd and not the value of an
    // earlier run.
    Clear_Beam_Web_Tension_Results(c);
    const BeamWebTensionCheck check = Calc_Beam_Web_Tension_Check(*c);
    Print_Beam_Web_Tension(file, level, check);
    // The force is stored whenever it was computed, even if the verdict on it is negative; callers
    // have to go by the returned result, not by a non-zero force.
    if (check.computed)
        c->F_t_wb_Rd = check.F;
    return check.result;
}

BeamWebTensionComponent *Clear_Beam_Web_Tension_Results(BeamWebTensionComponent *c)
{
    if (c) {
        c->result_flag = 0;
        c->F_t_wb_Rd = 0.0;
    }
    return c;
}

void Init_Beam_Web_Tension(BeamWebTensionComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    // The factors start at zero and are filled by Set_Beam_Web_Tension_NAD_Gammas, or by the
    // caller when standardised is 0.
    c->gamma_M0 = c->gamma_M2 = 0.0;
    c->t_wb = c->b_eff_t_wb = c->a_w = 0.0;
    Init_Material(&c->mat);
    c->ultimate = c->welds_ignored = c->weld_kind = 0;
    Clear_Beam_Web_Tension_Results(c);
}

void Set_Beam_Web_Tension_NAD_Gammas(BeamWebTensionComponent *c)
{
    // With standardised at 0 the factors entered by the user stay as they are.
    if (!c || !c->standardised)
        return;
    c->gamma_M0 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M0);
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
}

void Init_Beam_Web_Tension_Example(BeamWebTensionComponent *c)
{
    if (!c)
        return;
    Init_Beam_Web_Tension(c);
    Init_Material_Defaults(&c->mat);
    c->t_wb = 8.0;
    c->b_eff_t_wb = 100.0;
    // Has an effect only because the initialisation above set standardised to 1, so it must come
    // after it.
    Set_Beam_Web_Tension_NAD_Gammas(c);
}

CheckResult Check_Beam_Web_Tension(BeamWebTensionComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    CheckResult r = CHECK_PASSED;
    // The number check stands first in the condition, so its lines are written whatever the sizes
    // are. A thickness or width below the 0.01 mm limit fails without a line of its own; the width
    // is compared by magnitude.
    if (check_numbers(c, file, Get_Component_Interactive(interactive)) || c->t_wb < 0.01 || std::fabs(c->b_eff_t_wb) < 0.01)
        r = CHECK_FAILED;
    const InputCheckReport material_check = Calc_Material_Check(&c->mat, c->t_wb, "Steg: ");
    Report_Input_Check(file, Get_Component_Interactive(interactive), material_check);
    if (material_check.result)
        r = CHECK_FAILED;
    // Runs even after earlier failures, so the user gets all findings at once.
    if (check_gammas(c, file, interactive))
        r = CHECK_FAILED;
    return r;
}

void Copy_Beam_Web_Tension(const BeamWebTensionComponent *src, BeamWebTensionComponent *dst)
{
    Copy_Component(src, dst, Init_Beam_Web_Tension, Clear_Beam_Web_Tension_Results);
}

IoResult Write_Beam_Web_Tension(FILE *f, const BeamWebTensionComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // The order of the fields is the file format and must match Read_Beam_Web_Tension. Numbers are
    // written with six decimals, so finer digits are lost on a round trip. The flags ultimate and
    // weld_kind are not written.
    if (std::fprintf(f, " %d\n", BEAM_WEB_TENSION_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %lf %lf %lf\n", c->t_wb, c->b_eff_t_wb, c->gamma_M0) < 0 || Write_Material(f, &c->mat) ||
        std::fprintf(f, " %d %d %lf %lf\n", c->standardised, c->welds_ignored, c->a_w, c->gamma_M2) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Beam_Web_Tension(FILE *f, BeamWebTensionComponent *c)
{
    if (!c)
        return IO_FAILED;
    IoResult r = IO_FAILED;
    int v = 0;
    BeamWebTensionComponent s = *c;   // committed only when the block was read whole
    if (f && Read_Block_Version(f, BEAM_WEB_TENSION_BLOCK_VERSION, &v)) {
        // A version of zero or less counts as a successful read without data. Older blocks are
        // shorter: version 1 ends after the material, version 2 adds standardised, version 3 the
        // weld data. What a block lacks keeps the value the component had before, because s began
        // as its copy.
        if (v <= 0)
            r = IO_OK;
        else if (Read_Double(f, &s.t_wb) && Read_Double(f, &s.b_eff_t_wb) && Read_Double(f, &s.gamma_M0) &&
                 !Read_Material(f, &s.mat) && (v < 2 || Read_Int(f, &s.standardised)) &&
                 (v < 3 || (Read_Int(f, &s.welds_ignored) && Read_Double(f, &s.a_w) && Read_Double(f, &s.gamma_M2)))) {
            *c = s;
            r = IO_OK;
        }
    }
    // The file holds neither: on every path the defaults of a read block.
    c->ultimate = 0;
    // Unlike Init_Beam_Web_Tension, which leaves 0, reading selects f_vw,d for the welds, even
    // when the read failed.
    c->weld_kind = 1;
    return r;
}

void Print_Beam_Web_Tension_Input(const BeamWebTensionComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%sTräger:  ", P);
    Print_OLI_Text(file, "%sStegdicke t╬\\wb╬r = %.1lf mm,  ", P, c->t_wb);
    Print_Material(&c->mat, file, 0, level, "");
    Print_OLI_Text(file,
                   "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus "
                   "Grundkomponente 5)\n",
                   P, c->b_eff_t_wb);
    if (c->a_w > 0.1) {
        if (c->welds_ignored)
            Print_OLI_Text(file, "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n",
                           P);
        else
            Print_OLI_Text(file, "%sSchweißnähte zwischen Blech und Trägersteg a╬\\w╬r = %.1lf mm\n", P, c->a_w);
    }
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, c->gamma_M0);
    // Uses the same test as the calculation, so gamma_M2 is not shown for welds that are ignored
    // or too thin to count.
    if (welds_count(c))
        Print_OLI_Text(file, ",  └╬\\M2╬r = %.2lf", c->gamma_M2);
    Print_Component_Gamma_Tag(file, c->standardised);
}
