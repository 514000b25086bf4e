// The pattern of a check of the complete bolted-joint check.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltpat.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"

#include <cmath>

// Turns each comparison of a design value with a resistance into a printed line, failure bits and
// a largest utilisation. A check opens its heading and keeps the returned indent, computes its
// resistance, hands both values to a conclude function and closes with the kept indent. The
// conclude functions are where the outcome is decided; they write it to result_flags and
// results.U_max. Both fields only accumulate here and nothing resets them, so a caller has to
// clear them before a new run.
void Fail_Joint(BoltedJointRecord *j, int bits)
{
    j->result_flags |= bits | JOINT_FAILED;
}

// A U that is not a number compares false and leaves U_max as it was.
void Raise_Joint_U_Max(BoltedJointRecord *j, double U)
{
    if (U > j->results.U_max)
        j->results.U_max = U;
}

const char *Get_Joint_Verdict(double U)
{
    return U <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok();
}

const char *Get_Joint_Colon(int level)
{
    return level > 1 ? ": " : "";
}

double Open_Joint_Check(FILE *file, int level, const char *name, const char *addition)
{
    // The indent is read before the file test, so callers get a usable value to hand back even
    // when nothing is printed.
    const double base = Get_OLI_Indent();
    if (!file)
        return base;
    if (level >= 1) {
        Print_OLI_Text(file, "%s╬_%s%s\n", OLI_Line_Prefix, name, addition ? addition : "");
        if (level > 1)
            Set_OLI_Indent(base + 0.3);
    } else if (level == 0) {
        Print_OLI_Text(file, "%s%s: ", OLI_Line_Prefix, name);
    } else {
        Print_OLI_Text(file, "%s%s\n", OLI_Line_Prefix, name);
    }
    return base;
}

double Open_Joint_Section(FILE *file, int level, const char *text)
{
    const double base = Get_OLI_Indent();
    if (file && level > 1) {
        Print_OLI_Text(file, "%s╬H%s\n", OLI_Line_Prefix, text);
        Set_OLI_Indent(base + 0.3);
    }
    return base;
}

void Close_Joint_Check(FILE *file, int level, double base)
{
    if (file && level > 1)
        Set_OLI_Indent(base);
}

void Conclude_Joint_Check(BoltedJointRecord *j, FILE *file, int level, const JointCheckForm &form, double E, double R,
                          int failed)
{
    const char *p = OLI_Line_Prefix;
    const char *error_label = form.error_label ? form.error_label : form.r_label;
    // E is tested only with loads, since a capacities-only run never uses it. This test comes
    // first because a NaN would slip through the comparisons below.
    if (!std::isfinite(R) || (j->loads_given && !std::isfinite(E))) {
        if (file)
            Print_OLI_Text(file, "%s╬HFehler╬r: %s nicht ermittelbar %s\n", p,
                           std::isfinite(R) ? form.e_label : form.r_label, Get_OLI_Alert());
        Fail_Joint(j, form.bits);
        return;
    }
    // Capacities only: no utilisation is formed and U_max stays untouched, yet an unusable
    // resistance still fails the joint.
    if (!j->loads_given) {
        if (file && level == 0)
            Print_OLI_Text(file, "%s%s = %.*lf %s\n", p, form.r_label, form.r_decimals, R * form.scale, form.unit);
        if (failed || R < -TOL_PRESENT)
            Fail_Joint(j, form.bits);
        return;
    }
    // A resistance between -TOL_PRESENT and 0 counts as rounding noise and falls through to the
    // zero case below.
    if (failed || R < -TOL_PRESENT) {
        if (file)
            Print_OLI_Text(file, "%s╬HFehler╬r: %s < 0 %s\n", p, error_label, Get_OLI_Alert());
        Fail_Joint(j, form.bits);
        return;
    }
    if (R < TOL_PRESENT) {
        // A check without resistance passes only when nothing acts on it.
        const bool loaded = std::fabs(E) > TOL_PRESENT;
        if (file) {
            if (loaded)
                Print_OLI_Text(file, "%s%s = 0  ê  Widerstand = 0, Nachweis nicht möglich %s\n", p, form.r_label,
                               Get_OLI_Alert());
            else
                Print_OLI_Text(file, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", p, form.r_label,
                               Get_OLI_Alert_Blue());
        }
        if (loaded)
            Fail_Joint(j, form.bits);
        return;
    }
    // R is at least TOL_PRESENT here, so the divisor is not zero. Rounding comes before every use,
    // so the printed value, the verdict, U_max and the flag rest on the same number: E = 50000 N
    // against R = 80000 N gives 0.625 before rounding. E keeps its sign, and a negative one yields
    // a U that passes.
    const double U = Round_Utilisation(E / R);
    if (file)
        Print_OLI_Text(file, "%s%s = %.*lf %s  %s  %s = %.*lf %s  ê  U = %s  %s\n", p, form.e_label,
                       form.e_decimals, E * form.scale, form.unit, Get_Sign_Le_Plain((float)E, (float)R), form.r_label,
                       form.r_decimals, R * form.scale, form.unit, Get_OLI_Relation_To_One(U).c_str(),
                       Get_Joint_Verdict(U));
    Raise_Joint_U_Max(j, U);
    if (U > 1.0)
        Fail_Joint(j, form.bits);
}

void Conclude_Joint_Interaction(BoltedJointRecord *j, FILE *file, const char *formula, double U, int bits)
{
    const char *p = OLI_Line_Prefix;
    if (!std::isfinite(U) || U < -TOL_PRESENT) {
        if (file)
            Print_OLI_Text(file,
                           std::isfinite(U) ? "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"
                                            : "%s╬HFehler╬r: Ausnutzung U nicht ermittelbar %s\n",
                           p, Get_OLI_Alert());
        Fail_Joint(j, bits);
        return;
    }
    // As in Conclude_Joint_Check, the rounded value alone decides the verdict, U_max and the flag.
    U = Round_Utilisation(U);
    if (file)
        Print_OLI_Text(file, "%s%s = %s  %s\n", p, formula, Get_OLI_Relation_To_One(U).c_str(),
                       Get_Joint_Verdict(U));
    Raise_Joint_U_Max(j, U);
    if (U > 1.0)
        Fail_Joint(j, bits);
}

bool Get_Joint_Gamma(const BoltedJointRecord *j, double PartialFactorRecord::*which, const char *subscript, FILE *file,
                     double *gamma)
{
    // A joint without a factor record reads as factor 0, and a non-finite factor is mapped to 0 as
    // well, so both take the route of a missing factor.
    double g = j->partial_factors ? j->partial_factors->*which : 0.0;
    if (!std::isfinite(g))
        g = 0.0;
    if (Check_Partial_Factor(file, subscript, g) == CHECK_FAILED) {
        *gamma = 0.0;
        return false;
    }
    *gamma = g;
    return true;
}
