// Weld component.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/comp/compweld.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "material/weld/weldchk.h"

#include <cmath>

namespace {

// Numbers no formula can take (NaN, infinities) are refused, with a line
// each, never computed with.
CheckResult check_numbers(const WeldComponent *c, FILE *file, int message)
{
    // Minus infinity sets no lower bound; a packing thickness of 0.1 mm or less is simply not used
    // by Calc_Weld_Component.
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t╬\\p╬r", "tp", c->t_p, any},
    };
    // The count comes from the array itself, so a further row needs no other change.
    return Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, message, "");
}

const int WELD_PLATE_BITS = PLATE_SEL_T_MATERIAL;
const int WELD_PLATE_PRINT_BITS = PLATE_SEL_T_MATERIAL_BETA_W;

// The total at the precision of its unit: kN/cm without a weld length, kN
// with one.
void print_total(FILE *file, double F, double l_w)
{
    // Without a length F is in N per metre, with one in N. 1000000 N/m prints as 10.00 kN/cm, and
    // 200000 N as 200.0 kN.
    if (l_w < 0.1)
        Print_OLI_Text(file, " %.2lf kN/cm\n", F * 0.00001);
    else
        Print_OLI_Text(file, " %.1lf kN\n", F * 0.001);
}

// The smaller of two strengths; not a number when either is none.
double weaker(double a, double b)
{
    // A plain comparison with NaN is false and would return b, so a NaN in a would vanish behind a
    // valid b.
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return a < b ? a : b;
}

} // namespace

// Moves the component into a weld joint record, lets Check_Weld_Joint work out the strength, then
// applies length and number of sides. The return value is the joint's result bits, with
// WELD_RESULT_FAILED added on any failure.
int Calc_Weld_Component(WeldComponent *c, FILE *file, int level)
{
    if (!c)
        return WELD_RESULT_FAILED;
    // Done before the first refusal, so no path leaves results of an earlier run.
    Clear_Weld_Component_Results(c);
    if (check_numbers(c, file, 0))
        return WELD_RESULT_FAILED;
    // With check_only no strength is taken over, so a missing gamma_M2 is no obstacle then.
    if (!c->check_only && Check_Component_Gamma(file, 0, "M2", c->gamma_M2))
        return WELD_RESULT_FAILED;
    WeldJointRecord j;
    PartialFactorRecord psf;
    Init_Weld_Joint(&j);
    Init_Partial_Factors(&psf);
    psf.gamma_M2 = c->gamma_M2;
    // The joint only points to this local record, so both must live until the joint check is done.
    j.psf = &psf;
    Copy_Weld(&c->weld, &j.weld);
    Copy_Plate(&c->plate1, &j.plate1);
    Copy_Plate(&c->plate2, &j.plate2);
    // The weld keeps its own full-length flag: without it the effective length
    // is l_w - 2a here as everywhere else.
    j.side = c->side;
    // Packing needs both the flag and a thickness above 0.1 mm; otherwise the joint keeps what
    // Init_Weld_Joint set.
    if (c->packing && c->t_p > 0.1) {
        j.packing = 1;
        j.t_p = c->t_p;
    }
    j.options = (c->directional ? WELD_OPT_DIRECTIONAL : 0) | (c->check_only ? WELD_OPT_NO_CHECK : 0);
    // An overloaded weld (2) fails as surely as a check that could not be made (1).
    const int checked = Check_Weld_Joint(&j, file, level, 0, "");
    // A failure does not stop the calculation: the joint's own bits are kept, the failed bit is
    // added, and the strengths below are still stored.
    const int bits = checked == WELD_CHECK_OK ? j.result_bits : j.result_bits | WELD_RESULT_FAILED;
    // Leaves before any result is stored, so the strengths stay at the zeros set by the clearing
    // above.
    if (c->check_only)
        return bits;
    // The directional method yields two limiting stresses and no force, so F_w_Rd stays 0 here.
    // Judging the weaker one makes a single unusable strength enough to fail.
    if (c->directional) {
        c->f_1w_d = j.f_1w_d;
        c->f_2w_d = j.f_2w_d;
        if (Check_Component_Resistance(file, weaker(c->f_1w_d, c->f_2w_d)))
            return bits | WELD_RESULT_FAILED;
        return bits;
    }
    const double l_w = c->weld.l_w;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    double F = j.F_w_Rd;
    if (l_w > 0.001) {
        // The joint's resistance is per metre of weld and l_eff is in mm, hence the factor 0.001.
        // For a weld of 208 mm with a throat of 4 mm and no full-length flag, l_eff is 200 mm, and
        // 1000000 N/m becomes 200000 N.
        F = F * j.l_eff * 0.001;
        if (file && level > 1)
            Print_OLI_Text(file, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n", P, j.l_eff, D,
                           F * 0.001);
    }
    // The resistance so far is that of one weld; only fillet welds on both sides are counted
    // twice. In the example above the total becomes 400000 N. Butt welds are not doubled, whatever
    // the side.
    const bool doubled = c->weld.type == WELD_FILLET && c->side == WELD_SIDE_BOTH;
    if (doubled) {
        F *= 2.0;
        if (file && level > 1) {
            Print_OLI_Text(file, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r =", P, D);
            print_total(file, F, l_w);
        }
    }
    // Level 1 shows no intermediate steps, so the total is printed only when length or doubling
    // has changed the joint's value.
    if (file && level == 1 && (doubled || l_w > 0.001)) {
        Print_OLI_Text(file, "%sGesamt F╬\\w,Rd╬r =", P);
        print_total(file, F, l_w);
    }
    // Stored before the verdict, so a value can stand here although the failed bit is returned. It
    // is a force in N when a weld length is given, otherwise N per metre.
    c->F_w_Rd = F;
    if (Check_Component_Resistance(file, F))
        return bits | WELD_RESULT_FAILED;
    return bits;
}

WeldComponent *Clear_Weld_Component_Results(WeldComponent *c)
{
    if (c)
        c->F_w_Rd = c->f_1w_d = c->f_2w_d = 0.0;
    return c;
}

void Init_Weld_Component(WeldComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    c->gamma_M2 = 0.0;
    Init_Weld(&c->weld);
    Init_Plate(&c->plate1);
    Init_Plate(&c->plate2);
    c->side = WELD_SIDE_BOTH;
    c->packing = 0;
    c->check_only = 0;
    c->t_p = 0.0;
    c->directional = 0;
    Clear_Weld_Component_Results(c);
}

void Set_Weld_Component_NAD_Gammas(WeldComponent *c)
{
    // Factors entered by the user are kept when standardised is 0.
    if (!c || !c->standardised)
        return;
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
}

void Init_Weld_Component_Example(WeldComponent *c)
{
    if (!c)
        return;
    Init_Weld_Component(c);
    Init_Weld_Defaults(&c->weld);
    c->plate1.t = 13.0;
    Init_Material_Defaults(&c->plate1.mat);
    c->plate2.t = 20.0;
    Init_Material_Defaults(&c->plate2.mat);
    c->side = WELD_SIDE_BOTH;
    c->directional = 0;
    // Relies on standardised being 1 from the initialisation above.
    Set_Weld_Component_NAD_Gammas(c);
}

CheckResult Check_Weld_Component(WeldComponent *c, FILE *file, int verbose, int interactive)
{
    if (!c)
        return CHECK_FAILED; // nothing to judge
    // The weld, plate and number checks take this converted setting, while Check_Component_Gamma
    // is given the raw argument.
    const int boxes = Get_Component_Interactive(interactive);
    // Each check runs regardless of the ones before, so one pass reports all findings.
    CheckResult r = CHECK_PASSED;
    if (Check_Weld_Thickness(&c->weld, c->plate1.t, c->plate2.t, c->side, 0, file, boxes, "", verbose))
        r = CHECK_FAILED;
    if (Check_Plate(&c->plate1, file, boxes, WELD_PLATE_BITS, "Blech 1: "))
        r = CHECK_FAILED;
    if (Check_Plate(&c->plate2, file, boxes, WELD_PLATE_BITS, "Blech 2: "))
        r = CHECK_FAILED;
    if (check_numbers(c, file, Get_Component_Interactive(interactive)))
        r = CHECK_FAILED;
    if (!c->check_only && Check_Component_Gamma(file, interactive, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    return r;
}

void Copy_Weld_Component(const WeldComponent *src, WeldComponent *dst)
{
    Copy_Component(src, dst, Init_Weld_Component, Clear_Weld_Component_Results);
}

IoResult Write_Weld_Component(FILE *f, const WeldComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // Field order is the file format shared with Read_Weld_Component. The last two values were
    // added by versions 2 and 3 and so stand at the end. The check_only flag is not written; a
    // read leaves it unchanged.
    if (std::fprintf(f, " %d\n", WELD_COMPONENT_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %lf %d %d %lf\n", c->gamma_M2, c->side, c->packing, c->t_p) < 0 || Write_Weld(f, &c->weld) ||
        Write_Plate(f, &c->plate1) || Write_Plate(f, &c->plate2) ||
        std::fprintf(f, " %d %d\n", c->standardised, c->directional) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Weld_Component(FILE *f, WeldComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, WELD_COMPONENT_BLOCK_VERSION, &v))
        return IO_FAILED;
    // A version of zero or less is a successful read without data and leaves the component as it
    // was.
    if (v <= 0)
        return IO_OK;
    WeldComponent s = *c;   // committed only when the block was read whole
    // Version 1 lacks standardised and versions below 3 lack directional; both then keep the
    // component's previous values, carried in s.
    if (!Read_Double(f, &s.gamma_M2) || !Read_Int(f, &s.side) || !Read_Int(f, &s.packing) || !Read_Double(f, &s.t_p) ||
        Read_Weld(f, &s.weld) || Read_Plate(f, &s.plate1) || Read_Plate(f, &s.plate2) ||
        (v >= 2 && !Read_Int(f, &s.standardised)) || (v >= 3 && !Read_Int(f, &s.directional)))
        return IO_FAILED;
    *c = s;
    return IO_OK;
}

void Print_Weld_Component_Input(const WeldComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    const WeldRecord *w = &c->weld;
    Print_OLI_Text(file, "%sSchweißnaht:\n", P);
    Shift_OLI_Indent(0.3);
    Print_Weld(w, c->side, c->packing, file, WELD_PRINT_FILLET_BUTT);
    // Fillet welds and butt welds without full penetration can come in pairs; for these a note
    // says when only one side is calculated.
    const bool pair_member = w->type == WELD_FILLET || (w->type == WELD_BUTT && !w->full_pen);
    if (pair_member && (c->side == WELD_SIDE_LEFT || c->side == WELD_SIDE_RIGHT))
        Print_OLI_Text(file, "%swie beidseitige Schweißnaht, nur die %s Seite wird berechnet\n", P,
                       c->side == WELD_SIDE_LEFT ? "linke" : "rechte");
    Shift_OLI_Indent(-0.3);
    Print_OLI_Text(file, "%sVerbindungsbleche:\n", P);
    Shift_OLI_Indent(0.3);
    Print_OLI_Text(file, "%sBlech 1:  ", P);
    Print_Plate(&c->plate1, file, WELD_PLATE_PRINT_BITS, level, "1");
    Print_OLI_Text(file, "%sBlech 2:  ", P);
    Print_Plate(&c->plate2, file, WELD_PLATE_PRINT_BITS, level, "2");
    Shift_OLI_Indent(-0.3);
    if (w->type == WELD_FILLET && c->packing && c->t_p > 0.1)
        Print_OLI_Text(file, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n", P, c->t_p);
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", P, c->gamma_M2);
    Print_Component_Gamma_Tag(file, c->standardised);
    // Both texts take the line prefix as their one argument, so a change to either must keep
    // exactly one %s.
    if (!c->check_only)
        Print_OLI_Text(file, c->directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n", P);
}
