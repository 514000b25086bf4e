// Shear joints of categories A to C, the M12 rule and the resin bearing of
// injection bolts.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltshr.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltpat.h"
#include "material/bolt/boltres.h"
#include "material/bolt/fasttab.h"
#include "material/bolt/preload.h"

#include <cmath>
#include <cstdio>

namespace {

// Heading suffix for the fastener shear check. It shows the reader that the load compared is
// F_v,Ed/2, so it belongs only where shear_force is called with halving and two planes are
// present.
const char *const ADD_HALF = "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)";

// Only a count of exactly 2 halves the load. Every other count leaves the whole force on the plane
// checked.
bool two_planes(const BoltedJointRecord *j)
{
    return j->shear_planes == 2;
}

// F_Ed acts on each shear plane halved with two of them; a design shear
// force enters by its magnitude.
double shear_force(const BoltedJointRecord *j, bool halved)
{
    // The sign is dropped because a negative load would otherwise sit below every resistance and
    // pass. With F_Ed = -80000 N and two planes, the halved call gives 40000 N and the unhalved
    // one 80000 N.
    const double F = std::fabs(j->F_Ed);
    return halved && two_planes(j) ? F / 2.0 : F;
}

// Shared shape for the ultimate limit state checks: N scaled by 0.001 to kN, load with one decimal
// label setting and resistance with two. bits is the failure mask passed on with the check, so
// each caller picks the one for its own failure mode.
JointCheckForm force_form(const char *e_label, const char *r_label, int bits)
{
    return {e_label, 1, r_label, 2, "kN", 0.001, nullptr, bits};
}

// The resistance must be worked out before the conclusion, because Calc_Joint_Shear_Resistance
// hands its value over through j->results.Fv_Rd and returns only the failure flag.
void check_fastener_shear(BoltedJointRecord *j, FILE *file, int level)
{
    const bool two = two_planes(j);
    const double base = Open_Joint_Check(file, level, "Abscheren", two && j->loads_given ? ADD_HALF : "");
    const int failed = Calc_Joint_Shear_Resistance(j, file, level);
    // The label and the load are both chosen by the same two-plane test. Change them together, or
    // the printed symbol no longer matches the number compared.
    Conclude_Joint_Check(j, file, level,
                         force_form(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\v,Rd╬r", JOINT_FAIL_SHEAR),
                         shear_force(j, true), j->results.Fv_Rd, failed);
    Close_Joint_Check(file, level, base);
}

// Bearing of plate 1 under F_Ed and, unless plate 2 goes unchecked, of
// plate 2 under F_Ed per shear plane; word2 names the fastener in the
// heading of plate 2.
void check_bearing(BoltedJointRecord *j, FILE *file, int level, const char *word2)
{
    // With the option set, this function returns after plate 1 and does not touch Fb_Rd2.
    // Check_Joint_M12_Rule reads that field later, so it then sees whatever value was there
    // before.
    const bool plate2 = !(j->options & JOINT_OPT_PLATE2_NO_CHECK);
    const bool two = two_planes(j);
    char name[64];
    // The plate number is named in the heading only when a second heading for plate 2 will follow.
    // The longest text has 36 characters and fits the buffer.
    if (level >= 1 && plate2)
        std::snprintf(name, sizeof name, "Lochleibung von Blech 1 und %s",
                      j->fastener.kind == FASTENER_RIVET ? "Niet" : "Schraube");
    else
        std::snprintf(name, sizeof name, "Lochleibung");
    double base = Open_Joint_Check(file, level, name, "");
    // Plate 1 takes the force of both shear planes and plate 2 that of one. With F_Ed = 100 kN and
    // two planes, plate 1 is checked for 100 kN and plate 2 for 50 kN.
    int failed = Calc_Joint_Bearing_Resistance(j, file, level, 1);
    Conclude_Joint_Check(j, file, level, force_form("F╬\\v,Ed╬r", "F╬\\b,Rd╬r", JOINT_FAIL_BEARING),
                         shear_force(j, false), j->results.Fb_Rd1, failed);
    Close_Joint_Check(file, level, base);
    if (!plate2)
        return;
    // The second heading is printed by hand instead of through Open_Joint_Check, so the indent is
    // saved here for Close_Joint_Check to restore, and the extra 0.3 above level 1 is set here as
    // well.
    base = Get_OLI_Indent();
    if (file && level >= 1) {
        Print_OLI_Text(file, "%s╬_Lochleibung von Blech 2 und %s╬r%s\n", OLI_Line_Prefix, word2,
                       two && j->loads_given ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "");
        if (level > 1)
            Set_OLI_Indent(base + 0.3);
    }
    // Reusing failed loses nothing, since the flag of plate 1 has already gone into its own
    // conclusion.
    failed = Calc_Joint_Bearing_Resistance(j, file, level, 2);
    Conclude_Joint_Check(j, file, level,
                         force_form(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\b,Rd╬r", JOINT_FAIL_BEARING),
                         shear_force(j, true), j->results.Fb_Rd2, failed);
    Close_Joint_Check(file, level, base);
}

// Unknown hole types give an empty string, not a null pointer, because the result goes straight
// into a %s of the print line.
const char *slip_hole_text(int hole_type)
{
    switch (hole_type) {
    case HOLE_NORMAL:
        return "Normales Lochspiel";
    case HOLE_OVERSIZE:
        return "Übergroßes Loch";
    case HOLE_SHORT_SLOT_PERP:
        return "Kurzes Langloch, Längsachse quer zur Kraftrichtung";
    case HOLE_SHORT_SLOT_PAR:
        return "Kurzes Langloch, Längsachse parallel zur Kraftrichtung";
    case HOLE_LONG_SLOT_PERP:
        return "Großes Langloch, Längsachse quer zur Kraftrichtung";
    case HOLE_LONG_SLOT_PAR:
        return "Großes Langloch, Längsachse parallel zur Kraftrichtung";
    default:
        return "";
    }
}

// F_s,Rd,ser of a slip-resistant bolt or injection bolt with its lines;
// 1 when it cannot be formed (a missing gamma_M3,ser).
int calc_slip_sls(BoltedJointRecord *j, FILE *file, int level, double *R)
{
    const FastenerRecord *f = &j->fastener;
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double ks = Get_Hole_Slip_Factor(f->hole_type, 1.0);
    const double mu = Get_Friction_Class_Factor(j->friction_class, 0.0);
    const int n = j->shear_planes;
    if (file && level > 1) {
        Print_OLI_Text(file, "%sBemessungswert des Gleitwiderstands im GZG:\n", p);
        Print_OLI_Text(file, "%s%s  ê  Beiwert k╬\\s╬r = %.2lf\n", p, slip_hole_text(f->hole_type), ks);
        Print_OLI_Text(file, "%sAnzahl Reibflächen n = %d\n", p, n);
    }
    if (file && level >= 1) {
        // The preload is asked for twice: this call is for its printed formula and its value is
        // dropped. The call below runs without a file, so the number is there even when nothing is
        // printed.
        Print_OLI_Text(file, "%sVorspannkraft ", p);
        // Its formula; the value follows.
        (void)Calc_Bolt_Preload(f->fub, f->As, file, level);
        Print_OLI_Text(file, "\n");
    }
    const double FpC = Calc_Bolt_Preload(f->fub, f->As, nullptr, level);
    // Stored before the partial factor is looked up, so the joint keeps its preload even when the
    // slip resistance is refused.
    j->results.Fp_C = FpC;
    double g;
    // g has no value until this lookup succeeds, so the refusal has to return before either
    // formula divides by it.
    if (!Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M3_ser, "M3,ser", file, &g)) {
        *R = 0.0;
        return 1;
    }
    const bool out = file && level >= 1;
    // Tension lowers the clamping force only for a plain bolt with loads given, a tension category
    // set and more than 0.001 N of serviceability tension. Injection bolts take the uncombined
    // formula.
    const bool combined =
        f->kind == FASTENER_BOLT && j->loads_given && j->Ft_Ed_ser > 0.001 && j->tension_category >= 1;
    // Example with k_s = 1, n = 2, mu = 0.5, F_p,C = 100000 N and a factor of 1.1: without tension
    // R = 100000/1.1 = 90909 N. With F_t,Ed,ser = 25000 N the preload left is 100000 - 20000 =
    // 80000 N and R = 72727 N.
    if (!combined) {
        *R = ks * n * mu * FpC / g;
        if (out)
            Print_OLI_Text(file,
                           "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = "
                           "%.2lf kN",
                           p, Get_Joint_Colon(level), dot, dot, dot, *R * 0.001);
    } else {
        *R = ks * n * mu * (FpC - 0.8 * j->Ft_Ed_ser) / g;
        if (out) {
            Print_OLI_Text(file, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n", p,
                           Get_Joint_Colon(level));
            Print_OLI_Text(file,
                           "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = "
                           "%.2lf kN",
                           p, dot, dot, dot, dot, *R * 0.001);
        }
    }
    if (out) {
        // Above level 1 k_s and n already have lines of their own; at level 1 they are appended
        // here, which is why the resistance line was left open without a line break.
        if (level == 1)
            Print_OLI_Text(file, ",  k╬\\s╬r = %.2lf,  n = %d", ks, n);
        Print_OLI_Text(file, "\n");
    }
    return 0;
}

// Slip at the serviceability limit state (category B) under F_Ed,ser.
void check_slip_sls(BoltedJointRecord *j, FILE *file, int level)
{
    const FastenerRecord *f = &j->fastener;
    const double base = Open_Joint_Check(file, level, "Gleiten", "");
    double R = 0.0;
    int failed = 0;
    // A rivet has no preload to slip against: its resistance stays 0 without counting as a failed
    // calculation. A bolt that is not slip-resistant also keeps 0, but is reported as failed.
    if (f->kind == FASTENER_RIVET) {
        R = 0.0;
    } else if (!f->slip_resistant) {
        Print_OLI_Red_Note(file, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        failed = 1;
    } else {
        failed = calc_slip_sls(j, file, level, &R);
    }
    // Written on every path, so a rivet or a refused bolt leaves 0 here and no value from an
    // earlier run.
    j->results.Fs_Rd_ser = R;
    const JointCheckForm form = {"F╬\\v,Ed,ser╬r", 1, "F╬\\s,Rd,ser╬r", 2, "kN", 0.001, "F╬\\v,Ed,ser╬r",
                                 JOINT_FAIL_SHEAR};
    // The load is not halved for two planes, because the resistance already counts each plane as a
    // friction surface through n. Halving here would count the second plane twice.
    Conclude_Joint_Check(j, file, level, form, std::fabs(j->F_Ed_ser), R, failed);
    Close_Joint_Check(file, level, base);
}

// Slip at the ultimate limit state (category C) under F_Ed.
void check_slip_uls(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = Open_Joint_Check(file, level, "Gleiten", "");
    const int failed = Calc_Joint_Slip_Resistance(j, file, level);
    // As in the serviceability check, the whole F_Ed is compared, since the friction surfaces are
    // counted on the resistance side.
    Conclude_Joint_Check(j, file, level, force_form("F╬\\v,Ed╬r", "F╬\\s,Rd╬r", JOINT_FAIL_SHEAR),
                         shear_force(j, false), j->results.Fs_Rd, failed);
    Close_Joint_Check(file, level, base);
}

// Net section along the critical line through the holes (category C):
// N_net,Rd = A_net f_y / gamma_M0 of plate 1 against the sum of the shear forces.
void check_net_section(BoltedJointRecord *j, FILE *file, int level)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double base = Open_Joint_Check(file, level, "Querschnittsversagen", "");
    double R = 0.0, g;
    int failed = 0;
    // Rivets skip the calculation and go on to the conclusion with R = 0 and no failure flag.
    if (j->fastener.kind != FASTENER_RIVET) {
        if (!Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M0, "M0", file, &g)) {
            failed = 1;
        } else {
            const double fy = j->plate1.mat.fy;
            // mm² times N/mm² gives N: A_net = 1200 mm² with f_y = 235 and a factor of 1.0 gives
            // 282000 N, printed as 282.00 kN.
            R = j->A_net * fy / g;
            if (file && level > 1)
                Print_OLI_Text(file,
                               "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts längs der "
                               "kritischen Risslinie durch die Löcher:\n",
                               p);
            if (file && level >= 1) {
                Print_OLI_Text(file,
                               "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
                               p, dot, R * 0.001);
                if (level > 1)
                    Print_OLI_Text(file, ",  f╬\\y╬r = %.1lf N/mm²", fy);
                Print_OLI_Text(file, "\n");
            }
        }
    }
    j->results.Nnet_Rd = R;
    // The mask carries both shear and tension bits, because the plate tears in tension under a
    // load that comes from the shear joint.
    Conclude_Joint_Check(j, file, level,
                         force_form("▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r", JOINT_FAIL_SHEAR | JOINT_FAIL_TENSION),
                         std::fabs(j->sum_Fv_Ed), R, failed);
    Close_Joint_Check(file, level, base);
}

// The heading of the M12 rule and the resin bearing: above level 1 one more
// indent of 0.3 cm around the check's own. Returns the indent to restore.
double open_rule(FILE *file, int level, const char *name)
{
    const double base = Get_OLI_Indent();
    if (file && level > 1)
        Set_OLI_Indent(base + 0.3);
    (void)Open_Joint_Check(file, level, name, ""); // the indent to restore is the one before
    return base;
}

// Categories A and B: shear of the fastener and bearing of the plates, and
// in category B the slip at the serviceability limit state.
void check_bearing_type(BoltedJointRecord *j, FILE *file, int level, const char *section, const char *word2, bool slip)
{
    // Each switch skips its check completely, including the write to the joint's results. Shear
    // and bearing run here to supply the resistances that Check_Joint_M12_Rule compares
    // afterwards.
    const double base = Open_Joint_Section(file, level, section);
    if (j->check_shear)
        check_fastener_shear(j, file, level);
    if (j->check_bearing)
        check_bearing(j, file, level, word2);
    if (slip && j->check_slip)
        check_slip_sls(j, file, level);
    Close_Joint_Check(file, level, base);
}

} // namespace

void Check_Joint_Category_A(BoltedJointRecord *j, FILE *file, int level)
{
    check_bearing_type(j, file, level, "Scherverbindung Kategorie A:  Scher-/Lochleibungsverbindung",
                       j->fastener.kind == FASTENER_RIVET ? "Niet" : "Schraube", false);
}

void Check_Joint_Category_B(BoltedJointRecord *j, FILE *file, int level)
{
    check_bearing_type(j, file, level, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG", "Schraube", true);
}

// The fastener shear check is not called on this path, so Fv_Rd is not renewed here.
void Check_Joint_Category_C(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = Open_Joint_Section(file, level, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
    if (j->check_slip)
        check_slip_uls(j, file, level);
    if (j->check_bearing)
        check_bearing(j, file, level, "Schraube");
    // A net area of 0.1 mm² or less counts as not given, and the net section is left out instead
    // of failing with a resistance near 0.
    if (j->check_net_section && j->A_net > 0.1)
        check_net_section(j, file, level);
    Close_Joint_Check(file, level, base);
}

void Check_Joint_M12_Rule(BoltedJointRecord *j, FILE *file, int level)
{
    const FastenerRecord *f = &j->fastener;
    const BoltedJointResults &r = j->results;
    // Needs F_v,Rd and F_b,Rd of plate 1 from the checks before it. The tests are written as !(x >
    // 0.001) so that a NaN resistance also leaves here, which x <= 0.001 would let through.
    if (f->kind != FASTENER_BOLT || !(r.Fv_Rd > 0.001) || !(r.Fb_Rd1 > 0.001) || !Check_M12_Clearance_Hole(f, nullptr))
        return;
    double Fb = r.Fb_Rd1;
    // Plate 2 counts only with a real resistance; a 0 from an unchecked or refused plate must not
    // become the minimum. With 60 kN and 45 kN the rule uses 45 kN.
    if (r.Fb_Rd2 > 0.001 && r.Fb_Rd2 < Fb)
        Fb = r.Fb_Rd2;
    const double base = open_rule(file, level, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm");
    // Equality fails too: bearing has to be strictly greater than shear.
    const bool short_of = !(Fb > r.Fv_Rd);
    if (file)
        Print_OLI_Text(file,
                       short_of ? "%sF╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s\n"
                                : "%sF╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s\n",
                       OLI_Line_Prefix, r.Fv_Rd * 0.001, Fb * 0.001, short_of ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    Close_Joint_Check(file, level, base);
    // The joint is failed directly and not through Conclude_Joint_Check, because two resistances
    // are compared and no load is involved.
    if (short_of)
        Fail_Joint(j, JOINT_FAIL_SHEAR);
}

void Check_Joint_Resin_Bearing(BoltedJointRecord *j, FILE *file, int level)
{
    const FastenerRecord *f = &j->fastener;
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double base = open_rule(file, level, "Lochleibung des Injektionsharzes");
    const bool sls = j->shear_category == JOINT_SHEAR_B;
    const double kt = sls ? 1.0 : 1.2;
    const bool oversize = f->hole_type == HOLE_OVERSIZE;
    // Each mm by which hole_extra exceeds dd takes off 0.1: 6 against 2 gives 0.6. From a
    // difference of 10 mm on nothing is left. The raw value is kept apart from the clamped one so
    // that the lines can show a negative result before it is set to 0.
    const double ks_raw = oversize ? 1.0 - 0.1 * (f->hole_extra - f->dd) : 1.0;
    const double ks = ks_raw < 0.0 ? 0.0 : ks_raw;
    // EN 1993-1-8 Table 3.5.
    const double t1 = j->plate1.t, t2 = j->plate2.t, d = f->d;
    // A zero t2 with a positive t1 makes the ratio infinite; the last branch then gives t_b,resin
    // = 0 and so no resistance.
    const double ratio = t1 / t2;
    double tb, beta;
    // beta falls in a straight line from 1.333 at a ratio of 1 to 1.0 at 2, so the branches meet
    // without a jump. For t1 = 15, t2 = 10, d = 20: ratio 1.5, tb = min(15, 30) = 15 and beta =
    // 1.667 - 0.5 = 1.167. For t1 = 30: ratio 3, tb = min(20, 30) = 20 and beta = 1.
    if (ratio < 2.0) {
        tb = std::fmin(t1, 1.5 * d);
        beta = ratio <= 1.0 ? 1.3333333333333333 : 1.6666666666666667 - ratio * 0.3333333333333333;
    } else {
        tb = std::fmin(2.0 * t2, 1.5 * d);
        beta = 1.0;
    }
    double R = 0.0, g;
    // The lookup returns nonzero on success, so it is turned round into the failure flag. On
    // failure g is unset and R stays 0.
    const int failed = Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M4, "M4", file, &g) ? 0 : 1;
    if (!failed)
        R = kt * ks * d * tb * beta * f->fb_resin / g;
    j->results.Fb_Rd_resin = R;
    if (file && level > 1) {
        Print_OLI_Text(file, "%s%s", p, oversize ? "Übergroßes Loch" : "Normales Lochspiel");
        if (oversize)
            Print_OLI_Text(file, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", dot, ks_raw);
        else
            Print_OLI_Text(file, "  ê  Beiwert k╬\\s╬r = %.1lf", ks_raw);
        Print_OLI_Text(file, "%s\n", ks_raw < 0.0 ? " < 0  ê  ks = 0" : "");
        Print_OLI_Text(
            file, "%sBeiwerte aus Tabelle 3.5 für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n", p,
            ratio, beta, tb);
    }
    // The coefficients above are printed even when the factor is refused, but this line is not, as
    // it would show a resistance that was never formed.
    if (file && level >= 1 && !failed) {
        Print_OLI_Text(
            file,
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) "
            "/ └╬\\M4╬r = %.2lf kN",
            p, Get_Joint_Colon(level), dot, dot, dot, dot, dot, R * 0.001);
        if (level == 1)
            Print_OLI_Text(file, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf\n", kt, ks);
        else
            Print_OLI_Text(file, "\n%s  mit k╬\\t╬r = %.1lf  (%s)\n", p, kt, sls ? "GZG" : "GZT");
    }
    Conclude_Joint_Check(j, file, level, force_form("F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r", JOINT_FAIL_BEARING),
                         std::fabs(j->F_Ed), R, failed);
    Close_Joint_Check(file, level, base);
}
