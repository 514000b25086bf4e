// Weld record and weld detailing rules.
#include "material/weld/weld.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/matfile.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>
#include <cstring>

double Get_Fillet_Throat_Limit(double t1, double t2, int hollow, double *t_min_out)
{
    double t_min = std::min(t1, t2);
    // A thickness below 2.5 mm counts as not given, so the other plate governs: t1 = 0 and t2 = 10
    // give a limit of 7 mm instead of none.
    if (t_min < 2.499)
        t_min = t2 > 2.499 ? t2 : t1;
    if (t_min_out)
        *t_min_out = t_min;
    return Check_Weld_German_Rules() != 0 && !hollow && t_min > 0.001 ? 0.7 * t_min : 0.0;
}

// Takes the limit of Get_Fillet_Throat_Limit, whose 0 must never count as exceeded. The slack of
// 0.1 mm lets 5.65 mm pass against 5.6 mm, while 5.8 mm is over.
bool Is_Fillet_Throat_Over(double a, double a_max)
{
    return a_max > 0.0 && a > a_max + 0.1;
}

namespace {

const char *Ok_Or(bool bad, const char *verdict)
{
    return bad ? verdict : Get_OLI_Ok();
}

// The unwelded depth of a plate of thickness t under a partially penetrated
// butt weld: max(0.2 t, 3 mm) from both sides, 0.2 t from one side.
double Unwelded_Depth(double t, int side)
{
    // From both sides the 3 mm govern for plates up to 15 mm: t = 10 leaves 3 mm unwelded, t = 20
    // leaves 4 mm. From one side t = 10 leaves 2 mm.
    return side == WELD_SIDE_BOTH ? std::max(0.2 * t, 3.0) : 0.2 * t;
}

// The plate rule: t1 and t2 at least 4 mm where they are given (above 2.5).
CheckResult Check_Plate_Minimum(double t1, double t2, FILE *file, int message, const char *label, int verbose)
{
    CheckResult r = CHECK_PASSED;
    const double t[2] = {t1, t2};
    for (int i = 0; i < 2; ++i) {
        if (t[i] <= 2.499)
            continue;
        // The limit sits just under 4 so that a nominal 4 mm plate with a rounding error still
        // passes. The loop goes on after a failure, so both plates are reported.
        bool bad = t[i] < 3.999;
        if (file && (bad || verbose))
            Print_OLI_Text(file, "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm  %s\n", OLI_Line_Prefix, label, i + 1, t[i],
                           Get_Sign_Ge_Plain(t[i], 4.0), Ok_Or(bad, Get_OLI_Not_Ok()));
        if (bad) {
            r = CHECK_FAILED;
            if (message)
                PrintMessage("Blechdicke t%d = %.1lf mm < 4 mm", i + 1, t[i]);
        }
    }
    return r;
}

// Hollow sections: walls above 2.5 mm meet the 2.5-mm rule; they are listed
// in verbose mode when a wall lies between 2.5 and 4 mm.
void Print_Hollow_Walls(double t1, double t2, FILE *file, const char *label, int verbose)
{
    auto thin = [](double t) { return t > 2.499 && t < 3.999; };
    if (!file || !verbose || !(thin(t1) || thin(t2)))
        return;
    const double t[2] = {t1, t2};
    for (int i = 0; i < 2; ++i)
        if (t[i] > 2.499)
            Print_OLI_Text(file, "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm  %s\n", OLI_Line_Prefix, label,
                           i + 1, t[i], Get_Sign_Ge_Plain(t[i], 2.5), Get_OLI_Ok());
}

// Minimum and maximum throat of a fillet weld.
void Check_Fillet_Throat(const WeldRecord *w, double t1, double t2, int hollow, FILE *file, int message,
                         const char *label, int verbose)
{
    // Throat violations do not fail the weld: this function returns nothing, and its caller's
    // result stays as it was. They show in the print list and the message box, and two of the
    // minimum rules also set EC3_Condition_Flag.
    const double a = w->a;
    const bool german = Check_Weld_German_Rules() != 0;
    const double t_max = std::max(t1, t2);
    const double a_max = Get_Fillet_Throat_Limit(t1, t2, hollow, nullptr);
    // From 30 mm on, the fixed minimum of 5 mm replaces both the root formula and the general 3 mm
    // minimum. The thicker plate decides here, whereas the maximum throat follows the thinner one.
    const bool thick_band = german && t_max > 29.999;
    // The throat with the digits it has (3.92 mm is no 3.9 mm), the signs
    // true of the printed numbers.
    const int da = Get_OLI_Value_Decimals(a, 1, 2);
    if (thick_band) {
        bool bad = a < 4.999;
        if (file && (bad || verbose))
            Print_OLI_Text(file, "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.*lf mm %s a╬\\min╬r = %.0lf mm  %s\n",
                           OLI_Line_Prefix, label, da, a, Get_OLI_Printed_Sign_Ge(a, da, 5.0, 0), 5.0,
                           Ok_Or(bad, Get_OLI_Alert()));
        if (bad && message)
            PrintMessage("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", label, a,
                         Get_Sign_Ge_Plain(a, 5.0), 5.0);
    } else if (german && t_max > 3.0 - 0.001) {
        // A plate of 16 mm asks for 4 - 0.5 = 3.5 mm, one of 25 mm for 4.5 mm. Below 12.25 mm the
        // formula gives less than 3 mm, and the general minimum further down is the stricter one.
        double a_min = std::sqrt(t_max) - 0.5;
        bool bad = a < a_min - 0.001;
        if (file && (bad || verbose))
            Print_OLI_Text(file,
                           "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.*lf mm %s a╬\\min╬r = "
                           "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n",
                           OLI_Line_Prefix, label, da, a, Get_OLI_Printed_Sign_Ge(a, da, a_min, 2), a_min,
                           Ok_Or(bad, Get_OLI_EC3_Condition()));
        if (bad) {
            EC3_Condition_Flag = 1;
            if (message)
                PrintMessage("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", label, a,
                             Get_Sign_Ge_Plain(a, a_min), a_min);
        }
    }
    // An exceeded maximum is only reported: neither the flag nor a message box follows. With
    // verbose off the line appears only when the throat is over.
    if (a_max > 0.0) {
        const bool over = Is_Fillet_Throat_Over(a, a_max);
        if (file && (over || verbose)) {
            // a_max with the decimals it has (0.7·8.5 = 5.95, not 5.9)
            const int dm = Get_OLI_Value_Decimals(a_max, 1, 2);
            Print_OLI_Text(file, "%s%sNahtdicke a = %.*lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.*lf mm", OLI_Line_Prefix,
                           label, da, a, Get_OLI_Printed_Sign_Le(a, da, a_max, dm), OLI_Mult_Dot, dm, a_max);
            if (over)
                Print_OLI_Text(file, " (Schweisstechnik, s. DIN 18800)  %s\n", Get_OLI_Alert_Blue());
            else
                Print_OLI_Text(file, "  %s\n", Get_OLI_Ok());
        }
    }
    // The 5 mm minimum already covers the 3 mm one, so a second line would add nothing.
    if (thick_band)
        return;
    bool bad = a < 2.999;
    if (file && (bad || verbose))
        Print_OLI_Text(file, "%s%sNahtdicke a = %.*lf mm %s a╬\\min╬r = %.0lf mm  %s\n", OLI_Line_Prefix, label, da, a,
                       Get_OLI_Printed_Sign_Ge(a, da, 3.0, 0), 3.0, Ok_Or(bad, Get_OLI_EC3_Condition()));
    if (bad) {
        EC3_Condition_Flag = 1;
        if (message)
            PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", label, a, Get_Sign_Ge_Plain(a, 3.0), 3.0);
    }
}

// Throat limit of a partially penetrated butt weld; 1 when a is too large.
CheckResult Check_Partial_Penetration(const WeldRecord *w, double t1, double t2, int side, FILE *file, int message,
                                      const char *label, int verbose)
{
    const double a = w->a;
    // A throat below 0.1 mm counts as not entered: the check is noted as skipped and passes.
    if (a < 0.1) {
        if (file)
            Print_OLI_Text(file, "%s%sNahtdicke a = 0  ê  kein Check\n", OLI_Line_Prefix, label);
        return CHECK_PASSED;
    }
    double s = side == WELD_SIDE_RIGHT ? std::sin((90.0 - w->theta) * DEG_TO_RAD) : std::sin(w->theta * DEG_TO_RAD);
    // Plate 2 measured along plate 1. Where the angle leaves no projection
    // (sine 0) plate 2 is taken as it is rather than as infinitely thick.
    double t2p = std::fabs(s) < 0.001 ? std::fabs(t2) : std::fabs(t2 / s);
    double t = std::max(t1, t2p);
    if (t <= 2.499)
        return CHECK_PASSED;
    // Plate 1 limits the weld only in a joint in line (angle near 0), where the weld lies across
    // its thickness too. At other angles plate 2 alone sets the limit.
    const bool in_line = w->theta < 0.1 && t1 > 2.499;
    double t_x = t, dt = 0.0;
    // The plate with the smallest depth left after its unwelded part governs. In line and from
    // both sides, t1 = 20 leaves 16 and t2 = 10 leaves 7, so t_x = 7 and dt = 3. dt is kept with
    // t_x because the output rebuilds the plate thickness as t_x + dt.
    if (in_line && t1 - Unwelded_Depth(t1, side) < t_x) {
        dt = Unwelded_Depth(t1, side);
        t_x = t1 - dt;
    }
    if (t2p > 2.499 && t2p - Unwelded_Depth(t2p, side) < t_x) {
        dt = Unwelded_Depth(t2p, side);
        t_x = t2p - dt;
    }
    const bool both = side == WELD_SIDE_BOTH;
    // Welded from both sides, the two throats share the depth: t_x = 7 allows 3.5 mm each. From
    // one side the single throat may take all of it.
    double a_lim = both ? t_x / 2.0 : t_x;
    bool bad = a > a_lim + 0.001;
    if (file && (bad || verbose)) {
        const char *fmt = both ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, t = %.1lf mm, "
                                 "út = %.1lf mm  %s\n"
                               : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = %.1lf mm, "
                                 "út = %.1lf mm  %s\n";
        Print_OLI_Text(file, fmt, OLI_Line_Prefix, label, a, Get_Sign_Le_Plain(a, a_lim), a_lim, t_x + dt, dt,
                       Ok_Or(bad, Get_OLI_Not_Ok()));
    }
    if (bad && message) {
        if (both)
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n",
                         a, a_lim, t_x + dt, dt);
        else
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n", a,
                         a_lim, t_x + dt, dt);
    }
    return Fail_If(bad);
}

} // namespace

// Every national code other than 0 switches the rules on; without a parameter set they are off.
int Check_Weld_German_Rules(void)
{
    const NadEC3Params *p = Get_NAD_EC3_Params();
    return p && p->national_code != 0 ? 1 : 0;
}

// Clears the record bytewise, which is valid only while WeldRecord stays plain data. The right
// angle is set afterwards because an angle of 0 means plates in line. Returns its argument, so
// callers can test for null in the same step.
WeldRecord *Init_Weld(WeldRecord *w)
{
    if (!w)
        return w;
    std::memset(w, 0, sizeof *w);
    w->theta = 90.0;
    return w;
}

// Gives a 4 mm fillet at a right angle, marked as executed over its full length. The weld length
// itself stays 0, so Calc_Weld_Effective_Length returns 0 until the caller enters one.
void Init_Weld_Defaults(WeldRecord *w)
{
    if (!Init_Weld(w))
        return;
    w->type = WELD_FILLET;
    w->a = 4.0;
    w->full_length = 1;
    if (w->a < 2.999)
        EC3_Condition_Flag = 1;
    if (w->type == WELD_PLUG && w->l < w->d)
        w->l = w->d;
}

// A null source leaves the destination as Init_Weld sets it. The destination is cleared before the
// source is read, so the two must be different records.
void Copy_Weld(const WeldRecord *src, WeldRecord *dst)
{
    if (!Init_Weld(dst))
        return;
    if (src)
        *dst = *src;
}

// Type and flags must match exactly, lengths and angle within 0.01. A null record equals nothing,
// not even another null.
SameResult Compare_Weld(const WeldRecord *a, const WeldRecord *b)
{
    if (!a || !b)
        return COMPARE_DIFFERENT;
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    return Same_If(a->type == b->type && a->full_pen == b->full_pen && a->full_length == b->full_length
                   && near(a->a, b->a) && near(a->e, b->e) && near(a->l_w, b->l_w) && near(a->theta, b->theta)
                   && near(a->d, b->d) && near(a->l, b->l));
}

// The constant 0 after full_pen holds a place in the file format: Read_Weld reads it into an
// unused variable, and dropping it would shift every value behind it.
IoResult Write_Weld(FILE *f, const WeldRecord *w)
{
    if (!f || !w)
        return IO_FAILED;
    if (std::fprintf(f, " %d\n", WELD_BLOCK_VERSION) < 0
        || std::fprintf(f, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w->type, w->a, w->d, w->l, w->full_pen, 0,
                        w->theta, w->l_w, w->full_length, w->e)
               < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Weld(FILE *f, WeldRecord *w)
{
    if (!f || !w)
        return IO_FAILED;
    WeldRecord s = *w;   // committed only when the block was read whole
    int version, unused;
    if (!Read_Block_Version(f, WELD_BLOCK_VERSION, &version) || !Read_Int(f, &s.type) || !Read_Double(f, &s.a)
        || !Read_Double(f, &s.d) || !Read_Double(f, &s.l) || !Read_Int(f, &s.full_pen) || !Read_Int(f, &unused)
        || !Read_Double(f, &s.theta))
        return IO_FAILED;
    // The scratch record starts as a copy of the caller's, so values that an older block lacks
    // have to be cleared here; otherwise those of the previous weld would survive the reading.
    s.l_w = 0.0;
    s.full_length = 0;
    s.e = 0.0;
    if (version >= 1 && (!Read_Double(f, &s.l_w) || !Read_Int(f, &s.full_length)))
        return IO_FAILED;
    if (version >= 2 && !Read_Double(f, &s.e))
        return IO_FAILED;
    *w = s;
    return IO_OK;
}

// Slot and plug welds get their length from the hole and are decided first, because l_w does not
// matter to them. For the other types an l_w up to 0.001 means no length is given; the result is
// then 0 and nothing is printed.
double Calc_Weld_Effective_Length(const WeldRecord *w, FILE *file)
{
    if (!w)
        return 0.0;
    double l_eff;
    switch (w->type) {
    case WELD_SLOT:
        // The two straight sides of the slot count, without the round ends: l = 60 and d = 20 give
        // 80 mm.
        l_eff = 2.0 * (w->l - w->d);
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", OLI_Line_Prefix, OLI_Mult_Dot,
                           l_eff);
        return l_eff;
    case WELD_PLUG:
        l_eff = w->l;
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", OLI_Line_Prefix, l_eff);
        return l_eff;
    default:
        break;
    }
    if (w->l_w <= 0.001)
        return 0.0;
    if (w->type == WELD_BUTT || w->full_length) {
        l_eff = w->l_w;
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", OLI_Line_Prefix, l_eff);
    } else {
        // A fillet not executed over its full length loses one throat at each end: l_w = 100 and a
        // = 4 leave 92 mm.
        l_eff = w->l_w - 2.0 * w->a;
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", OLI_Line_Prefix,
                           OLI_Mult_Dot, l_eff);
    }
    return l_eff;
}

// Applies to fillets and partially penetrated butt welds with a length; everything else passes.
// The length must reach both 30 mm and 6a, the latter being stricter from a throat above 5 mm:
// with a = 6, a length of 33 mm meets the first limit but misses the 36 mm of the second.
CheckResult Check_Weld_Effective_Length(int type, int full_pen, double a, double l_eff, FILE *file, const char *label,
                                        int verbose)
{
    if (!(type == WELD_FILLET || (type == WELD_BUTT && !full_pen)) || l_eff < 0.001)
        return CHECK_PASSED;
    if (!label)
        label = "";
    const bool short30 = l_eff < 30.0, short6a = l_eff < 6.0 * a;
    const CheckResult r = Fail_If(short30 || short6a);
    if (!file)
        return r;
    auto verdict = [](bool bad) {
        return bad ? Format_Static_Text("  ê  statisch nicht wirksam %s\n", Get_OLI_Alert_Blue())
                   : Format_Static_Text("  %s\n", Get_OLI_Ok());
    };
    // The result is settled before printing; without verbose only the missed limits are listed.
    if (short30 || verbose) {
        Print_OLI_Text(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", OLI_Line_Prefix, label, l_eff,
                       Get_Sign_Ge_Plain(l_eff, 30.0));
        Print_OLI_Text(file, "%s", verdict(short30));
        if (short30 && !short6a && !verbose)
            return CHECK_FAILED;
    }
    if (short6a || verbose) {
        Print_OLI_Text(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm", OLI_Line_Prefix, label,
                       l_eff, Get_Sign_Ge_Plain(l_eff, 6.0 * a), OLI_Mult_Dot, 6.0 * a);
        Print_OLI_Text(file, "%s", verdict(short6a));
    }
    return r;
}

// Runs the rules that fit the weld type and may change the record: the angle is reset for some
// types, and a plug's hole length can be raised. Plates that are too thin, too deep a partial butt
// weld and too short a slot give CHECK_FAILED; the fillet throat rules do not.
CheckResult Check_Weld_Thickness(WeldRecord *w, double t1, double t2, int side, int hollow, FILE *file, int message,
                                 const char *label, int verbose)
{
    if (!w)
        return CHECK_PASSED;
    if (!label)
        label = "";
    CheckResult r = CHECK_PASSED;
    // Only butt welds may have plates in line. A fillet with an angle near 0 and the slot and plug
    // types are set to 90 degrees, and this stays in the caller's record.
    if (w->type != WELD_BUTT && (w->type != WELD_FILLET || w->theta < 0.1))
        w->theta = 90.0;
    // A hollow section counts as welded from one side whatever the caller passed, so its unwelded
    // depth is 0.2 t without the 3 mm minimum. The 4 mm plate rule does not apply to it.
    if (hollow) {
        side = WELD_SIDE_LEFT;
        Print_Hollow_Walls(t1, t2, file, label, verbose);
    } else if (Check_Plate_Minimum(t1, t2, file, message, label, verbose)) {
        r = CHECK_FAILED;
    }
    if (w->type == WELD_FILLET && w->a >= 0.1)
        Check_Fillet_Throat(w, t1, t2, hollow, file, message, label, verbose);
    if (w->type == WELD_BUTT && !w->full_pen && Check_Partial_Penetration(w, t1, t2, side, file, message, label, verbose))
        r = CHECK_FAILED;
    // A slot as long as it is wide fails too, since its effective length 2(l-d) would be 0.
    if (w->type == WELD_SLOT && w->l < w->d + 0.001) {
        r = CHECK_FAILED;
        if (file)
            Print_OLI_Text(file, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", OLI_Line_Prefix, label, w->l);
    }
    // A hole length below the diameter is repaired, not failed: l becomes d even without a print
    // file, so that the effective length, which is l for a plug, is at least the diameter.
    if (w->type == WELD_PLUG) {
        if (w->l >= w->d) {
            if (file && verbose)
                Print_OLI_Text(file, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", OLI_Line_Prefix, label, w->l,
                               Get_OLI_Ok());
        } else {
            if (file)
                Print_OLI_Text(file, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n", OLI_Line_Prefix,
                               label, w->l);
            w->l = w->d;
        }
    }
    return r;
}

// Builds one line piece by piece: kind, throat, length and angle, then for a fillet with
// penetration a second line. form selects which types are printed and how much of the kind is
// named; a negative side leaves out the one-sided or two-sided note.
void Print_Weld(const WeldRecord *w, int side, int no_penetration_line, FILE *file, int form)
{
    if (!w || !file)
        return;
    const int type = w->type;
    const bool fillet = type == WELD_FILLET, butt = type == WELD_BUTT;
    if ((form == WELD_PRINT_FILLET_BARE && !fillet) || ((form == WELD_PRINT_FILLET_BUTT || form == WELD_PRINT_NO_SIDES)
                                                        && !fillet && !butt))
        return;
    const char *p = OLI_Line_Prefix;
    // Remembers whether a kind was written, so that the throat text starts with a comma only when
    // something stands before it.
    bool kind = true;
    switch (type) {
    case WELD_FILLET:
        if (form == WELD_PRINT_FILLET_BARE) {
            Print_OLI_Text(file, "%s", p);
            kind = false;
            break;
        }
        Print_OLI_Text(file, "%sKehlnaht", p);
        if (form != WELD_PRINT_NO_SIDES && side >= 0)
            Print_OLI_Text(file, "%s", side == WELD_SIDE_BOTH ? ", beidseitig" : ", einseitig");
        break;
    case WELD_SLOT:
        Print_OLI_Text(file, "%sSchlitznaht, Schlitzdurchmesser d = %.1lf mm", p, w->d);
        if (w->l > 0.001)
            Print_OLI_Text(file, ", Schlitzlänge l = %.1lf mm", w->l);
        break;
    case WELD_BUTT:
        Print_OLI_Text(file, "%sStumpfnaht (%sdurchgeschweißt", p, w->full_pen ? "" : "nicht ");
        if (!w->full_pen && side >= 0)
            Print_OLI_Text(file, "%s", side == WELD_SIDE_BOTH ? ", beidseitig" : ", einseitig");
        Print_OLI_Text(file, ")");
        break;
    case WELD_PLUG:
        Print_OLI_Text(file, "%sLochschweißung, Lochdurchmesser d = %.1lf mm", p, w->d);
        if (w->l > 0.001)
            Print_OLI_Text(file, ", Lochlänge l = %.1lf mm", w->l);
        break;
    default:
        Print_OLI_Text(file, "%s", p);
        kind = false;
        break;
    }
    const char *sep = kind ? ", " : "";
    if (type == WELD_PLUG)
        Print_OLI_Text(file, "%sDicke der Lochschweißung a = %.1lf mm", sep, w->a);
    else if (!(butt && w->full_pen))
        Print_OLI_Text(file, "%s%sNahtdicke a = %.1lf mm", sep, fillet && w->e > 0.1 ? "wirks. " : "", w->a);
    if (fillet || butt) {
        bool length = w->l_w > 0.1;
        if (length)
            Print_OLI_Text(file, ", Nahtlänge l╬\\w╬r = %.1lf mm%s", w->l_w,
                           fillet && w->full_length ? " (voll ausgeführt)" : "");
        if (w->theta < 0.1) {
            Print_OLI_Text(file, ", Stoß");
        } else if (std::fabs(w->theta - 90.0) > 0.1) {
            // The angle moves to a new line, with the prefix repeated, where the text before it is
            // already long.
            if ((length && fillet && w->full_length) || (butt && !w->full_pen))
                Print_OLI_Text(file, ",\n%s", p);
            else
                Print_OLI_Text(file, ", ");
            Print_OLI_Text(file, "Öffnungswinkel ┌ = %.0lf°", w->theta);
            // The angles on the two sides of the plate add up to 180 degrees: 60 on the left means
            // 120 on the right.
            if (side == WELD_SIDE_BOTH && (form == WELD_PRINT_ALL || form == WELD_PRINT_FILLET_BUTT))
                Print_OLI_Text(file, " / %.0lf°", 180.0 - w->theta);
        }
    }
    Print_OLI_Text(file, "\n");
    if (!fillet || w->e <= 0.1 || no_penetration_line)
        return;
    // The penetration counts along the bisector of each side's angle. With a = 6, e = 2 and 60
    // degrees the left side keeps 6 - 2 cos 30° = 4.27 mm and the right 6 - 2 cos 60° = 5.0 mm. At
    // a right angle both give 4.59 mm, so one value is printed.
    double a1 = w->a - w->e * std::cos(w->theta / 2.0 * DEG_TO_RAD);
    double a2 = w->a - w->e * std::cos((180.0 - w->theta) / 2.0 * DEG_TO_RAD);
    Print_OLI_Text(file, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", p, w->e);
    bool right_angle = std::fabs(w->theta - 90.0) <= 0.1;
    if (!right_angle && side == WELD_SIDE_BOTH)
        Print_OLI_Text(file, " a' = %.1lf mm (links),  a'' = %.1lf mm (rechts)", a1, a2);
    else if (!right_angle && side == WELD_SIDE_RIGHT)
        Print_OLI_Text(file, " a'' = %.1lf mm", a2);
    else
        Print_OLI_Text(file, " a' = %.1lf mm", a1);
    Print_OLI_Text(file, "\n");
}
