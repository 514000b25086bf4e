// Comparison lines.
#include "itools/ioli/iolicmp.h"

#include "host/hostdigits.h"
#include "host/hostfmt.h"

#include "itools/ioli/ioliwrtln.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "itools/ubro/ubrosort.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

static int clamp_decimals(int decimals)
{
    return decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
}

static double printed_value(double x, int decimals)
{
    return Host_Printed_Value(x, decimals);
}

int Get_OLI_Printed_Relation(double a, int decimals_a, double b, int decimals_b)
{
    return Host_Printed_Relation(a, decimals_a, b, decimals_b);
}

static const char *printed_sign(int relation, const char *equal)
{
    return relation == '<' ? "<" : relation == '>' ? ">" : relation == '=' ? equal : "?";
}

const char *Get_OLI_Printed_Sign_Le(double a, int decimals_a, double b, int decimals_b)
{
    return printed_sign(Get_OLI_Printed_Relation(a, decimals_a, b, decimals_b), "¾");
}

// The relation of u to 1 with at least least decimals.
static std::string relation_to_one(double u, int least)
{
    // The sign is the verdicts' own comparison with 1, and the value takes
    // the digits that show it: a utilisation that counts as above 1 lies at
    // least 1e-9 above it (UTILISATION_LIMIT), which 9 decimals show.
    const int d = std::max(clamp_decimals(least), Get_OLI_Relation_Decimals(u, 1.0, 3, 9));
    char text[64];
    Host_Snprintf(text, sizeof text, "%.*f  %s  1", d, u, u > 1.0 ? ">" : Get_OLI_Printed_Sign_Le(u, d, 1.0, 0));
    return text;
}

std::string Get_OLI_Relation_To_One(double u)
{
    return relation_to_one(u, 0);
}

// 1 + tolerance of a utilisation above 1 that a tolerance in % judges, else 0.
static double tolerance_limit(double u, double percent)
{
    return percent > 0.0 && u > 1.0 && std::isfinite(u) ? 1.0 + percent * 0.01 : 0.0;
}

static int utilisation_decimals(double u, double percent)
{
    return Host_Utilisation_Decimals_At(u, percent);
}

int Get_OLI_Utilisation_Decimals(double u)
{
    return Host_Utilisation_Decimals(u);
}

std::string Get_OLI_Tolerance_Note(double percent)
{
    char note[40];
    Host_Snprintf(note, sizeof note, "  (%.*lf%% Toleranz)", Get_OLI_Value_Decimals(percent, 0, 3), percent);
    return note;
}

bool Is_OLI_Utilisation_Passed(double u, double percent)
{
    if (u <= 1.0)
        return true;
    const double limit = tolerance_limit(u, percent);
    return limit > 0.0 && u < limit;
}

static double percent_in_force(double percent)
{
    return percent < 0.0 ? Get_OLI_Verdict_Tolerance() : percent;
}

// The relation with u printed with at least least decimals.
static std::string utilisation_relation(double u, int least, bool failed, double percent)
{
    percent = percent_in_force(percent);
    const double limit = failed ? 0.0 : tolerance_limit(u, percent);
    if (limit <= 0.0)
        return relation_to_one(u, least);
    // The limit with the decimals of the tolerance (1.01, 1.005), the value
    // with those that show its side of 1 and of the limit; a value that
    // prints as the limit but lies below it reads "¾", never "<" or "=".
    const int pd = Get_OLI_Value_Decimals(percent, 0, 3) + 2;
    const int d = std::max(clamp_decimals(least), utilisation_decimals(u, percent));
    const char *sign = u > limit ? ">" : u == limit ? "‗" : Get_OLI_Printed_Sign_Le(u, d, limit, pd);
    char text[96];
    Host_Snprintf(text, sizeof text, "%.*f  %s  %.*f", d, u, sign, pd, limit);
    return text;
}

std::string Get_OLI_Utilisation_Relation(double u, bool failed, double percent)
{
    return utilisation_relation(u, 0, failed, percent);
}

std::string Get_OLI_Utilisation_Word(double u, bool failed, double percent)
{
    percent = percent_in_force(percent);
    if (failed || !Is_OLI_Utilisation_Passed(u, percent))
        return Get_OLI_Not_Ok();
    if (u <= 1.0)
        return Get_OLI_Ok();
    return std::string(Get_OLI_Ok()) + "╬r" + Get_OLI_Tolerance_Note(percent);
}

std::string Get_OLI_Utilisation_Verdict(double u, bool failed, double percent)
{
    return Get_OLI_Utilisation_Relation(u, failed, percent) + "  " + Get_OLI_Utilisation_Word(u, failed, percent);
}

std::string Get_OLI_Utilisation_Verdict_At(double u, int least_decimals, bool failed, double percent)
{
    return utilisation_relation(u, least_decimals, failed, percent) + "  " +
           Get_OLI_Utilisation_Word(u, failed, percent);
}

// b as printed with the decimals: rounded down, or to the nearest.
static double printed_b(double b, int decimals, bool down)
{
    return down ? Round_Down_To_Decimals(b, decimals) : printed_value(b, decimals);
}

OliRatioDigits Get_OLI_Ratio_Digits(double a, double b, double u, int u_decimals, int least, int most, bool b_down)
{
    return Get_OLI_Load_Ratio_Digits(a, least, b, u, u_decimals, least, most, b_down);
}

OliRatioDigits Get_OLI_Load_Ratio_Digits(double a, int a_least, double b, double u, int u_decimals, int least, int most,
                                         bool b_down)
{
    least = clamp_decimals(least);
    most = std::max(least, clamp_decimals(most));
    a_least = std::max(least, clamp_decimals(a_least));
    OliRatioDigits out{a_least, least, printed_b(b, least, b_down)};
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(u) || u < 0.0)
        return out;
    // the relation the verdict gives the two numbers
    const int wanted = u > 1.0 ? '>' : u < 1.0 ? '<' : '=';
    auto agrees = [&](int d) {
        const double pb = printed_b(b, d, b_down);
        const int relation = Get_OLI_Printed_Relation(a, std::max(d, a_least), pb, d);
        if (relation != wanted && !(wanted == '=' && relation == '<'))
            return false;
        if (u_decimals < 0)
            return true;
        const double pa = printed_value(a, std::max(d, a_least));
        return pb > 0.0 && Get_OLI_Printed_Relation(pa / pb, u_decimals, u, u_decimals) == '=';
    };
    int d = least;
    while (d < most && !agrees(d))
        ++d;
    out.b_printed = printed_b(b, d, b_down);
    // both without the zeros their last places add (never below least, a
    // never below a_least)
    const int full_a = std::max(d, a_least);
    const double pa = printed_value(a, full_a);
    int da = full_a, db = d;
    while (da > a_least && Get_OLI_Printed_Relation(pa, da - 1, pa, full_a) == '=')
        --da;
    while (db > least && Get_OLI_Printed_Relation(out.b_printed, db - 1, out.b_printed, d) == '=')
        --db;
    out.a_decimals = da;
    out.b_decimals = db;
    return out;
}

// Whether x printed with the decimals lies on a half of their last place,
// where a reader may round it either way.
static bool on_a_half(double x, int decimals)
{
    const double scaled = std::fabs(x) * std::pow(10.0, (double)decimals);
    return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6;
}

OliResistanceRatio Get_OLI_Resistance_Ratio_Digits(double a, int a_decimals, double b, int b_decimals, double u,
                                                   int u_decimals, int most)
{
    a_decimals = clamp_decimals(a_decimals);
    b_decimals = clamp_decimals(b_decimals);
    u_decimals = clamp_decimals(u_decimals);
    OliResistanceRatio out{{a_decimals, b_decimals, printed_b(b, b_decimals, true)}, u_decimals};
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(u) || u < 0.0)
        return out;
    most = std::max(b_decimals, clamp_decimals(most));
    const int wanted = u > 1.0 ? '>' : u < 1.0 ? '<' : '=';
    // the printed a and b in the verdict's relation, and their ratio at u's
    // decimals d reading as u (not on a half of its last place)
    auto holds = [&](int da, double pb, int db) {
        const int relation = Get_OLI_Printed_Relation(a, da, pb, db);
        return pb > 0.0 && (relation == wanted || (wanted == '=' && relation == '<'));
    };
    auto gives = [&](int da, double pb, int d) {
        const double ratio = printed_value(a, da) / pb;
        return Get_OLI_Printed_Relation(ratio, d, u, d) == '=' && !on_a_half(ratio, d);
    };
    if (holds(a_decimals, out.digits.b_printed, b_decimals))
        for (int d = u_decimals; d <= 9; ++d)
            if (gives(a_decimals, out.digits.b_printed, d)) {
                out.u_decimals = d;
                return out;
            }
    // b with more decimals, a with more only where b's alone do not do
    for (int db = b_decimals + 1; db <= most; ++db) {
        const double pb = printed_b(b, db, true);
        for (int da = a_decimals; da <= std::max(a_decimals, most); ++da)
            if (holds(da, pb, db) && gives(da, pb, u_decimals)) {
                out.digits = OliRatioDigits{da, db, pb};
                return out;
            }
    }
    out.digits = OliRatioDigits{std::max(a_decimals, most), most, printed_b(b, most, true)};
    return out;
}

int Get_OLI_Numerator_Decimals(double a, double b_printed, double u, int u_decimals, int least, int most)
{
    least = clamp_decimals(least);
    most = std::max(least, clamp_decimals(most));
    if (!std::isfinite(a) || !std::isfinite(u) || !(b_printed > 0.0) || !std::isfinite(b_printed))
        return least;
    for (int d = least; d < most; ++d)
        if (Get_OLI_Printed_Relation(printed_value(a, d) / b_printed, u_decimals, u, u_decimals) == '=')
            return d;
    return most;
}

int Get_OLI_Divisor_Decimals(double a_printed, double u, double r_printed, int r_decimals, int least, int most)
{
    least = clamp_decimals(least);
    most = std::max(least, clamp_decimals(most));
    if (!std::isfinite(a_printed) || !std::isfinite(r_printed) || !(u > 0.0) || !std::isfinite(u))
        return least;
    const double unit = std::pow(10.0, -(double)clamp_decimals(r_decimals));
    for (int d = least; d < most; ++d) {
        const double pu = printed_value(u, d);
        if (pu > 0.0 && std::fabs(Round_Down_To_Decimals(a_printed / pu, r_decimals) - r_printed) < 0.5 * unit)
            return d;
    }
    return most;
}

std::string Format_OLI_Quotient_Terms(double a, int a_decimals, double u, double r_printed, int r_decimals)
{
    if (!(u > 0.0) || !std::isfinite(u) || !std::isfinite(a))
        return std::string();
    const int da = clamp_decimals(a_decimals);
    const int du = Get_OLI_Divisor_Decimals(printed_value(a, da), u, r_printed, r_decimals, 4, 9);
    char text[96];
    std::snprintf(text, sizeof text, "%.*f / %.*f", da, a, du, u);
    return text;
}

const char *Get_OLI_Verdict_Sign_Le(double a, const OliRatioDigits &digits, double u)
{
    if (u > 1.0)
        return ">";
    // a check that holds never reads ">", whatever its last places
    return Get_OLI_Printed_Relation(a, digits.a_decimals, digits.b_printed, 9) == '<' ? "<" : "¾";
}

const char *Get_OLI_Printed_Sign_Ge(double a, int decimals_a, double b, int decimals_b)
{
    return printed_sign(Get_OLI_Printed_Relation(a, decimals_a, b, decimals_b), "‗");
}

int Get_OLI_Factor_Decimals(double multiplier, double factor, int result_decimals)
{
    const int r = clamp_decimals(result_decimals);
    if (!std::isfinite(multiplier) || !std::isfinite(factor))
        return r;
    const int last = std::min(r + 3, 9);
    for (int d = r; d < last; ++d)
        if (Get_OLI_Printed_Relation(multiplier * printed_value(factor, d), r, multiplier * factor, r) == '=')
            return d;
    return last;
}

int Get_OLI_Relation_Decimals(double a, double b, int least, int most)
{
    return Host_Relation_Decimals(a, b, least, most);
}

int Get_OLI_Value_Decimals(double x, int least, int most)
{
    least = clamp_decimals(least);
    most = std::max(least, clamp_decimals(most));
    if (!std::isfinite(x))
        return least;
    for (int d = least; d < most; ++d)
        if (Get_OLI_Printed_Relation(x, d, x, most) == '=')
            return d;
    return most;
}

double Get_OLI_Requirement(double x, int least, int most, int *decimals)
{
    most = std::max(clamp_decimals(least), clamp_decimals(most));
    const double up = Round_Up_To_Decimals(x, most);
    if (decimals)
        *decimals = Get_OLI_Value_Decimals(up, least, most);
    return up;
}

const char *Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int mode, const char *name,
                                  const char *unit)
{
    int c = Get_OLI_Relation_Char_Tol(a, b, decimals, tolerance);
    if (unit && *unit)
        Host_Snprintf(Comparison, sizeof Comparison, "%.*f %s %c %.*f %s", decimals, a, unit, c, decimals, b, unit);
    else
        Host_Snprintf(Comparison, sizeof Comparison, "%.*f %c %.*f", decimals, a, c, decimals, b);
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
        Host_Snprintf(Comparison + len, sizeof Comparison - len, "  ê %s = %.*f %s", name, decimals, *value,
                      or_empty(unit));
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
    Host_Snprintf(buffer, (size_t)size, "%.*f %c %.*f", decimals, a, Get_OLI_Relation_Char(a, b, decimals), decimals,
                  b);
    // Only a known relation can be violated.
    if (relation_holds(op, Round_To_Decimals(a - b, decimals)) == 0) {
        size_t len = strlen(buffer);
        Host_Snprintf(buffer + len, (size_t)size - len, "  ê  %s = %.*f", or_empty(name), decimals, b);
    }
    return buffer;
}

// a - b as the check line judges it: the values as computed, a difference
// within the noise of the last bits of a double counting as none.
static double unrounded_difference(double a, double b)
{
    const double d = a - b;
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(d) <= 1e-12 * scale ? 0.0 : d;
}

int Print_OLI_Check_Line(FILE *file, const char *prefix, double a, const char *op, double b, int decimals,
                         const char *middle, const char *ok_text, const char *fail_text)
{
    decimals = clamp_decimals(decimals);
    const bool finite = std::isfinite(a) && std::isfinite(b);
    const double d = finite ? unrounded_difference(a, b) : NAN;
    // A value beside its limit takes the digits that show on which side it
    // lies (1.0004 against 1: "1.0004 > 1.000"); the limit keeps the decimals
    // asked for unless it needs up to three more to read as it is (12.25 with
    // one decimal: "12.50 > 12.25"), and the value takes at least as many.
    const int db = finite ? Get_OLI_Value_Decimals(b, decimals, decimals + 3) : decimals;
    const int da = std::max(db, finite && d != 0.0 ? Get_OLI_Relation_Decimals(a, b, decimals, 9) : decimals);
    const int relation = d == 0.0 ? '=' : finite ? Get_OLI_Printed_Relation(a, da, b, db) : '?';
    char comparison[OLI_COMPARISON_SIZE];
    Host_Snprintf(comparison, sizeof comparison, "%.*f %c %.*f", da, a, relation, db, b);
    const int holds = finite && relation_holds(op, d) == 1;
    const char *emphasis = holds ? "" : "╬b";
    char line[CHECK_LINE_SIZE];
    Host_Snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", or_empty(prefix), emphasis, comparison, or_empty(middle),
                  emphasis, holds ? or_empty(ok_text) : or_empty(fail_text));
    // With a fail text the failed check gets its "!!" in the right margin.
    Print_OLI_Free_Text_Flagged(file, line, holds || !fail_text || !*fail_text);
    return holds;
}
