// The check of the numbers a check is given.
#include "material/inputchk.h"

#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

CheckResult Check_Input_Values(const CheckedInput *values, int n, FILE *file, int message, const char *label)
{
    if (!values)
        return CHECK_PASSED;
    if (!label)
        label = "";
    CheckResult r = CHECK_PASSED;
    for (int i = 0; i < n; ++i) {
        const CheckedInput &v = values[i];
        if (Is_Input_Value_Accepted(v))
            continue;
        r = CHECK_FAILED;
        Print_Input_Value_Refusal(file, v, label);
        if (!message)
            continue;
        if (!std::isfinite(v.value))
            PrintMessage("%s%s = %g: kein endlicher Zahlenwert", label, v.plain, v.value);
        else
            PrintMessage("%s%s = %.1lf < %.1lf: unzulässiger Wert", label, v.plain, v.value, v.lower);
    }
    return r;
}

bool Is_Input_Value_Accepted(const CheckedInput &v)
{
    return Is_Judgeable(v.value, v.lower);
}

void Print_Input_Value_Refusal(FILE *file, const CheckedInput &v, const char *label)
{
    if (!file)
        return;
    if (!label)
        label = "";
    if (!std::isfinite(v.value))
        Print_OLI_Text(file, "%s%s%s = %g: kein endlicher Zahlenwert  %s\n", OLI_Line_Prefix, label, v.symbol, v.value,
                       Get_OLI_Not_Ok());
    else
        Print_OLI_Text(file, "%s%s%s = %.1lf < %.1lf: unzulässiger Wert  %s\n", OLI_Line_Prefix, label, v.symbol,
                       v.value, v.lower, Get_OLI_Not_Ok());
}
