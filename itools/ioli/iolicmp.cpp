// Comparison lines.
#include "itools/ioli/iolicmp.h"

#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

enum { CHECK_LINE_SIZE = 1024 };

static char Comparison[OLI_COMPARISON_SIZE];

static const char *or_empty(const char *s)
{
    return s ? s : "";
}

int Get_OLI_Relation_Char_Tol(double a, double b, int decimals, double tolerance)
{
    if (Round_To_Decimals(std::fabs(a - b), decimals) == 0.0)
        return '=';
    if (Round_To_Decimals(a - b, decimals) > 0.0)
        return '>';
    if (Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0)
        return OLI_RELATION_LESS_TOL;
    return '<';
}

int Get_OLI_Relation_Char(double a, double b, int decimals)
{
    if (Round_To_Decimals(std::fabs(a - b), decimals) == 0.0)
        return '=';
    return Round_To_Decimals(a - b, decimals) > 0.0 ? '>' : '<';
}

const char *Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int mode, const char *name,
                                  const char *unit)
{
    int c = Get_OLI_Relation_Char_Tol(a, b, decimals, tolerance);
    if (unit && *unit)
        snprintf(Comparison, sizeof Comparison, "%.*f %s %c %.*f %s", decimals, a, unit, c, decimals, b, unit);
    else
        snprintf(Comparison, sizeof Comparison, "%.*f %c %.*f", decimals, a, c, decimals, b);
    if (!name || !*name)
        return Comparison;
    double d = Round_To_Decimals(a - b, decimals);
    const double *value = nullptr;
    switch (mode) {
    case 2:
        value = d > 0.0 ? &a : nullptr;
        break;
    case 3:
        value = d < 0.0 ? &b : nullptr;
        break;
    case 4:
        value = d > 0.0 ? &b : nullptr;
        break;
    default:
        value = d < 0.0 ? &a : nullptr;
        break;
    }
    if (value) {
        size_t len = strlen(Comparison);
        snprintf(Comparison + len, sizeof Comparison - len, "  ê %s = %.*f %s", name, decimals, *value, or_empty(unit));
    }
    return Comparison;
}

// -1 unknown op, 0 violated, 1 holds, for d = a - b rounded.
static int relation_holds(const char *op, double d)
{
    if (!op)
        return -1;
    if (!strcmp(op, "<=") || !strcmp(op, "=<"))
        return d <= 0.0;
    if (!strcmp(op, ">=") || !strcmp(op, "=>"))
        return d >= 0.0;
    if (!strcmp(op, "<"))
        return d < 0.0;
    if (!strcmp(op, ">"))
        return d > 0.0;
    return -1;
}

int Check_OLI_Relation(double a, const char *op, double b, int decimals)
{
    return relation_holds(op, Round_To_Decimals(a - b, decimals)) == 1;
}

char *Format_OLI_Relation_Line(const char *name, double a, const char *op, double b, int decimals, char *buffer,
                               int size)
{
    if (!buffer || size <= 0)
        return buffer;
    snprintf(buffer, (size_t)size, "%.*f %c %.*f", decimals, a, Get_OLI_Relation_Char(a, b, decimals), decimals, b);
    // Only a known relation can be violated.
    if (relation_holds(op, Round_To_Decimals(a - b, decimals)) == 0) {
        size_t len = strlen(buffer);
        snprintf(buffer + len, (size_t)size - len, "  ê  %s = %.*f", or_empty(name), decimals, b);
    }
    return buffer;
}

int Print_OLI_Check_Line(FILE *file, const char *prefix, double a, const char *op, double b, int decimals,
                         const char *middle, const char *ok_text, const char *fail_text)
{
    char comparison[OLI_COMPARISON_SIZE];
    snprintf(comparison, sizeof comparison, "%.*f %c %.*f", decimals, a, Get_OLI_Relation_Char(a, b, decimals),
             decimals, b);
    int holds = Check_OLI_Relation(a, op, b, decimals);
    const char *emphasis = holds ? "" : "╬b";
    char line[CHECK_LINE_SIZE];
    snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", or_empty(prefix), emphasis, comparison, or_empty(middle), emphasis,
             holds ? or_empty(ok_text) : or_empty(fail_text));
    // With a fail text the failed check gets its "!!" in the right margin.
    Print_OLI_Free_Text_Flagged(file, line, holds || !fail_text || !*fail_text);
    return holds;
}
