// Shared pieces of the basic components of the component method.
#include "material/comp/compbase.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltjoint.h"
#include "material/bolt/fastener.h"
#include "material/bolt/fastprt.h"
#include "material/gammam.h"
#include "material/material.h"
#include "material/plate.h"

#include <cmath>
#include <cstdarg>

double Get_Component_NAD_Gamma(int index)
{
    // The array starts at zero, so a factor the set does not fill reads as 0, the same answer as
    // for an index out of range. Check_Component_Gamma then refuses it before a component divides
    // by it.
    double factors[PSF_JOINT_FACTORS] = {};
    Get_NAD_Partial_Factors(PSF_SET_STEEL, factors);
    return index >= 0 && index < PSF_JOINT_FACTORS ? factors[index] : 0.0;
}

CheckResult Check_Component_Gamma(FILE *file, int interactive, const char *subscript, double gamma)
{
    // The refusal is first gathered in a report and then shown in one step, so
    // Note_Component_Gamma can also serve data checks that show their report later.
    InputCheckReport report;
    const CheckResult r = Note_Component_Gamma(&report, subscript, gamma);
    Report_Input_Check(file, Get_Component_Interactive(interactive), report);
    return r;
}

CheckResult Note_Component_Gamma(InputCheckReport *report, const char *subscript, double gamma)
{
    if (!Note_Partial_Factor(report, subscript, gamma))
        return CHECK_PASSED;
    Note_Input_Box(report, "Teilsicherheitsbeiwert gamma_%s fehlt oder ist <= 0.001", subscript ? subscript : "M");
    return CHECK_FAILED;
}

ComponentResistanceVerdict Judge_Component_Resistance(double R)
{
    if (std::isfinite(R) && R >= TOL_PRESENT)
        return COMPONENT_RESISTANCE_OK;
    // Non-finite values must leave before the comparison below: a NaN compares false and would end
    // as zero, as would plus infinity. Finite values then split at the tolerance, so -0.0005 N
    // counts as zero and -5 N as negative.
    if (!std::isfinite(R))
        return COMPONENT_RESISTANCE_UNDETERMINED;
    return R < -TOL_PRESENT ? COMPONENT_RESISTANCE_NEGATIVE : COMPONENT_RESISTANCE_ZERO;
}

void Print_Component_Resistance(FILE *file, ComponentResistanceVerdict v)
{
    if (!file)
        return;
    switch (v) {
    case COMPONENT_RESISTANCE_OK:
        break;
    case COMPONENT_RESISTANCE_UNDETERMINED:
        Print_OLI_Text(file, "%s╬HWiderstand nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Alert());
        break;
    case COMPONENT_RESISTANCE_NEGATIVE:
        Print_OLI_Text(file, "%s╬HWiderstand < 0 %s\n", OLI_Line_Prefix, Get_OLI_Alert());
        break;
    case COMPONENT_RESISTANCE_ZERO:
        Print_OLI_Text(file, "%s╬HWiderstand = 0 %s\n", OLI_Line_Prefix, Get_OLI_Alert_Blue());
        break;
    }
}

CheckResult Check_Component_Resistance(FILE *file, double R)
{
    const ComponentResistanceVerdict v = Judge_Component_Resistance(R);
    Print_Component_Resistance(file, v);
    return Component_Resistance_Result(v);
}

namespace {

void add_refusal(ComponentRefusals *r, bool gamma, const CheckedInput &v)
{
    // Once the eight places are taken, or without a record, the value is not stored. The callers
    // set their failed result on their own, so the verdict does not depend on the list.
    if (r && r->n < COMPONENT_MAX_REFUSALS)
        r->item[r->n++] = {gamma, v};
}

} // namespace

CheckResult Refuse_Component_Values(ComponentRefusals *r, const CheckedInput *values, int n)
{
    CheckResult result = CHECK_PASSED;
    // The loop runs on after a refusal so that one pass can collect several bad values; a null
    // array passes.
    for (int i = 0; values && i < n; ++i)
        if (!Is_Input_Value_Accepted(values[i])) {
            add_refusal(r, false, values[i]);
            result = CHECK_FAILED;
        }
    return result;
}

CheckResult Refuse_Component_Gamma(ComponentRefusals *r, const char *subscript, double gamma)
{
    if (Is_Usable_Partial_Factor(gamma))
        return CHECK_PASSED;
    // The subscript doubles as the symbol that Print_Component_Refusals prints later, so it must
    // be a text that outlives the record.
    add_refusal(r, true, {subscript, subscript, gamma, 0.0});
    return CHECK_FAILED;
}

void Print_Component_Refusals(FILE *file, const ComponentRefusals &r)
{
    for (int i = 0; i < r.n && i < COMPONENT_MAX_REFUSALS; ++i)
        if (r.item[i].gamma)
            Print_Partial_Factor_Refusal(file, r.item[i].value.symbol, r.item[i].value.value);
        else
            Print_Input_Value_Refusal(file, r.item[i].value, "");
}

void Print_Component_Gamma_Tag(FILE *file, int standardised)
{
    if (file)
        Print_OLI_Text(file, "%s\n", standardised ? "  (genormt)" : "  (benutzerdefiniert)");
}

int Get_Component_Interactive(int interactive)
{
    return interactive && !Host_Get_Refresh_Mode() ? 1 : 0;
}

void Show_Component_Message(int interactive, const char *format, ...)
{
    if (!Get_Component_Interactive(interactive) || !format)
        return;
    char text[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // The finished text goes through %s, so a percent sign in it is not read as a format again.
    PrintMessage("%s", text);
}

void Init_Component_Joint(BoltedJointRecord *j, PartialFactorRecord *psf, const FastenerRecord *bolt)
{
    if (!j)
        return;
    Init_Bolted_Joint(j);
    Init_Partial_Factors(psf);
    // The joint only points to the caller's factor record, which must live as long as the joint is
    // used. Its factors start at 0, so the caller sets those it needs before a check divides by
    // them.
    j->partial_factors = psf;
    Copy_Fastener(bolt, &j->fastener);
}

bool Is_Component_Slip_Bolt(const FastenerRecord *bolt)
{
    return bolt && bolt->preloaded && bolt->slip_resistant;
}

void Set_Component_Tension_Category(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return;
    // The flags are read from the joint's own copy of the bolt, so Init_Component_Joint, or
    // another fill of the fastener, has to run first.
    const int slip = Is_Component_Slip_Bolt(&j->fastener);
    j->tension_category = slip ? JOINT_TENSION_E : JOINT_TENSION_D;
    if (file && level > 1)
        Print_OLI_Text(file, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, slip ? "E" : "D");
}

void Init_Component_Example_Joint(FastenerRecord *bolt, PlateRecord *plate)
{
    Init_Fastener_Defaults(bolt);
    // Only the thickness and the material are set here; the other plate fields keep what the
    // caller put in them.
    plate->t = 20.0;
    Init_Material_Defaults(&plate->mat);
}

InputCheckReport Calc_Component_Bolt_And_Plate_Check(FastenerRecord *bolt, PlateRecord *plate, int bits)
{
    InputCheckReport report = Calc_Fastener_Check(bolt);
    Add_Input_Check(&report, Calc_Plate_Check(plate, bits, "Anschlussblech: "));
    return report;
}

void Print_Component_Bolt_And_Plate(const FastenerRecord *bolt, const PlateRecord *plate, int bits, FILE *file,
                                    int level)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%sVerbindungsmittel:\n", P);
    Shift_OLI_Indent(0.3);
    Print_Fastener(bolt, -1, 5, file, level);
    Shift_OLI_Indent(-0.3);
    Print_Component_Plate(plate, "Anschlussblech", bits, file, level, "");
}

void Print_Component_Plate(const PlateRecord *plate, const char *heading, int bits, FILE *file, int level,
                           const char *suffix)
{
    Print_OLI_Text(file, "%s%s:\n", OLI_Line_Prefix, heading);
    Shift_OLI_Indent(0.3);
    Print_Plate(plate, file, bits, level, suffix);
    Shift_OLI_Indent(-0.3);
}

void Shift_OLI_Indent(double by)
{
    Set_OLI_Indent(Get_OLI_Indent() + by);
}

void Shift_OLI_Indent_If(FILE *file, double by)
{
    // Both halves of a raise and lower pair need the same file, or the indent stays shifted for
    // the lines that follow.
    if (file)
        Shift_OLI_Indent(by);
}
