// Pins and eye bars.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltpin.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltpat.h"
#include "material/bolt/boltres.h"
#include "material/bolt/fasttab.h"

#include <cmath>
#include <cstdio>

namespace {

// Checks a pin joint between an inner and an outer eye bar: geometry, shear, bearing, bending,
// tension and finally the interactions. Each step opens a block, obtains a resistance, lets the
// shared conclude functions judge it and restores the indent. The steps communicate through the
// joint record: resistances and moments are stored in it, and the interactions at the end read
// them back, so they have to run last. Eye bar 1 carries the whole F_Ed and eye bar 2 half of it.
// Forces are in N and lengths in mm, so moments are multiplied by 0.001 to be kept in N·m.
const double PI_32 = PI / 32.0;                 // W_el = pi d³ / 32
// Equals (d³/6) / (pi d³/32), about 1.698. For d = 30 mm, W_el is about 2651 mm³ and W_pl is 4500
// mm³.
const double PLASTIC_RATIO = 16.0 / (3.0 * PI); // W_pl / W_el

// One eye bar of the geometry check: its index, force, thickness and f_y.
struct EyeBar {
    // F is the share of this bar, already halved for bar 2, so the option functions use it without
    // a further factor.
    int index;
    double F, t, fy;
};

// The option bits switch a check off, hence the negation. An index other than 1 selects the bit of
// plate 2.
bool eye_bar_checked(const BoltedJointRecord *j, int index)
{
    return !(j->options & (index == 1 ? JOINT_OPT_PLATE1_NO_CHECK : JOINT_OPT_PLATE2_NO_CHECK));
}

// This option changes both sides of the checks: the shear force per plane is no longer halved, and
// the bending resistance takes the 0.9 formulas instead of the 1.5 one.
bool pin_is_bolt(const BoltedJointRecord *j)
{
    return (j->options & JOINT_OPT_PIN_IS_BOLT) != 0;
}

// Opens a bold block heading at every level, indented above level 1.
double open_block(FILE *file, int level, const char *name)
{
    const double base = Get_OLI_Indent();
    if (file) {
        Print_OLI_Text(file, "%s╬H%s\n", OLI_Line_Prefix, name);
        if (level > 1)
            Set_OLI_Indent(base + 0.3);
    }
    return base;
}

// The verdict that closes a geometry line.
void print_verdict(FILE *file, bool fails)
{
    if (file)
        Print_OLI_Text(file, "  %s\n", fails ? Get_OLI_Not_Ok() : Get_OLI_Ok());
}

// Option A: the distances a = e_1 - d0/2 and c = e_2 - d0/2 against their
// minima. True when the eye bar fails.
bool check_option_a(const BoltedJointRecord *j, FILE *file, int level, const EyeBar &b, double gM0, double d0)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    // The material part is N / (mm · N/mm²) = mm. With F = 100000 N, gamma_M0 = 1.0, t = 20 mm,
    // f_y = 235 N/mm² and d0 = 30 mm it is 10.64 mm, so c_min = 20.64 mm and a_min = 30.64 mm. An
    // e1 of 50 mm gives a = 35 mm and passes; an e2 of 35 mm gives c = 20 mm and fails.
    const double part = b.F * gM0 / (2.0 * b.t * b.fy);
    const double c_min = part + d0 / 3.0, a_min = c_min + d0 / 3.0;
    const double a = j->e1 - 0.5 * d0, c = j->e2 - 0.5 * d0;
    // The 0.001 mm allowance keeps a distance that equals its minimum from failing through
    // floating-point error. The negated form makes a value that is not a number count as a
    // failure.
    const bool a_fails = !(a_min <= a + 0.001), c_fails = !(c_min <= c + 0.001);
    if (file) {
        if (level > 1) {
            if (b.index == 1)
                Print_OLI_Text(
                    file,
                    "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r = %.2lf kN\n",
                    p, b.t, d0, b.F * 0.001);
            else
                Print_OLI_Text(
                    file,
                    "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r/2 = %.1lf kN\n",
                    p, b.t, d0, b.F * 0.001);
        }
        if (level >= 1)
            Print_OLI_Text(
                file,
                "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + "
                "2/3%sd╬\\0╬r = %.1lf mm\n",
                p, dot, dot, dot, dot, a_min);
        Print_OLI_Text(file, "%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm", p, dot, a,
                       Get_Sign_Ge_Plain((float)a, (float)a_min), a_min);
        print_verdict(file, a_fails);
        if (level >= 1)
            Print_OLI_Text(
                file,
                "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) "
                "+ d╬\\0╬r/3 = %.1lf mm\n",
                p, dot, dot, dot, c_min);
        Print_OLI_Text(file, "%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm", p, dot, c,
                       Get_Sign_Ge_Plain((float)c, (float)c_min), c_min);
        print_verdict(file, c_fails);
    }
    return a_fails || c_fails;
}

// One distance of option B against its minimum: one within 0.01 mm of the
// minimum counts (and prints) as the minimum itself and fails. True when it fails.
bool check_minimum_distance(FILE *file, const char *format, double value, double minimum)
{
    const bool fails = !(value >= minimum + 0.01);
    if (std::fabs(value - minimum) < 0.01)
        value = minimum;
    if (file) {
        Print_OLI_Text(file, format, OLI_Line_Prefix, value, Get_Sign_Ge_Plain((float)value, (float)minimum), minimum);
        print_verdict(file, fails);
    }
    return fails;
}

// Option B: the thickness, the hole and (with distances) the four distances
// of the whole geometry. True when the eye bar fails.
bool check_option_b(const BoltedJointRecord *j, FILE *file, int level, const EyeBar &b, double gM0, double d0,
                    bool distances)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    // The required thickness grows with the root of the force, while the largest hole depends on
    // the actual thickness alone. F = 100000 N, gamma_M0 = 1.0 and f_y = 235 N/mm² give t_min =
    // 14.4 mm; a bar with t = 20 mm allows a hole of up to 50 mm.
    const double t_min = 0.7 * std::sqrt(b.F * gM0 / b.fy), d0_max = 2.5 * b.t;
    const bool t_fails = !(b.t + 0.001 >= t_min), d0_fails = !(d0 <= d0_max + 0.001);
    if (file) {
        if (level > 1)
            Print_OLI_Text(file,
                           b.index == 1 ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"
                                        : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n",
                           p, b.F * 0.001);
        if (level >= 1)
            Print_OLI_Text(file,
                           "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n", p,
                           dot, dot, t_min);
        Print_OLI_Text(file, "%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm", p, b.t,
                       Get_Sign_Ge_Plain((float)b.t, (float)t_min), t_min);
        print_verdict(file, t_fails);
        if (level >= 1)
            Print_OLI_Text(file, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", p, dot, d0_max);
        Print_OLI_Text(file, "%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm", p, d0,
                       Get_Sign_Le_Plain((float)d0, (float)d0_max), d0_max);
        print_verdict(file, d0_fails);
    }
    // The distances e1 and e2 are read from the same record fields for both bars, and their minima
    // depend only on d0. When bar 1 has been checked, repeating them for bar 2 would give the same
    // lines, so a reference to bar 1 is printed instead.
    if (!distances) {
        if (file)
            Print_OLI_Text(file, "%sKontrolle der Abstände s. Augenstab 1\n", p);
        return t_fails || d0_fails;
    }
    // For d0 = 30 mm the minima are e1 = 48 mm, c = 22.5 mm, e1 - e2 = 9 mm and e2 = 37.5 mm. The
    // minima for c and e2 describe the same limit, as 37.5 - 15 = 22.5.
    const double e1_min = 1.6 * d0, c_min = 0.75 * d0, diff_min = 0.3 * d0, e2_min = 0.5 * 2.5 * d0;
    if (file && level >= 1) {
        Print_OLI_Text(file, "%sMinimale Abstände:\n", p);
        Print_OLI_Text(file, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", p, dot, e1_min);
        Print_OLI_Text(file, "min c = 0.75%sd╬\\0╬r = %.1lf mm, ", dot, c_min);
        Print_OLI_Text(file, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", p, dot, diff_min);
        Print_OLI_Text(file, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", dot, dot, e2_min);
    }
    bool fails = t_fails || d0_fails;
    // The |= operator does not short-circuit, so the later distances are still checked and printed
    // after an earlier one has failed.
    fails |= check_minimum_distance(file, "%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm", j->e1, e1_min);
    fails |= check_minimum_distance(file, "%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm", j->e2 - d0 / 2.0,
                                    c_min);
    fails |= check_minimum_distance(file, "%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm",
                                    j->e1 - j->e2, diff_min);
    fails |= check_minimum_distance(file, "%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm", j->e2, e2_min);
    return fails;
}

// Geometry of the eye bars (EN 1993-1-8 Table 3.9). Without loads the
// minima are those of F = 0.
void check_eye_bar_geometry(BoltedJointRecord *j, FILE *file, int level)
{
    const int option = j->eye_bar_geometry;
    const bool eye1 = eye_bar_checked(j, 1), eye2 = eye_bar_checked(j, 2);
    // Geometry values other than 1 and 2 mean no check, and so does excluding both bars; the
    // return comes before the heading, so no empty block is printed.
    if ((option != 1 && option != 2) || (!eye1 && !eye2))
        return;
    const char *p = OLI_Line_Prefix;
    const double base = open_block(file, level, "Geometrische Anforderungen");
    double gM0;
    // Both options need gamma_M0, so its absence fails the geometry as a whole before a bar is
    // looked at. The indent opened above still has to be restored on this path.
    if (!Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M0, "M0", file, &gM0)) {
        Fail_Joint(j, JOINT_FAIL_GEOMETRY);
        Close_Joint_Check(file, level, base);
        return;
    }
    // The sign of F_Ed is dropped because the square root of option B needs a non-negative force.
    // With F = 0 and d0 = 30 mm, option A asks for a = 20 mm and c = 10 mm, and option B for no
    // thickness.
    const double F = j->loads_given ? std::fabs(j->F_Ed) : 0.0, d0 = j->fastener.d0;
    // At level 1 and below, bar headings appear only when two bars have to be told apart.
    const bool headings = file && (level > 1 || (eye1 && eye2));
    bool fails = false;
    if (eye1) {
        const double b = Get_OLI_Indent();
        if (headings)
            Print_OLI_Text(file, "%s╬_Augenstab 1\n", p);
        // This indent is added to that of the enclosing block, so the bar has to be closed with
        // its own base b before the block is closed with base.
        if (file && level > 1)
            Set_OLI_Indent(b + 0.3);
        const EyeBar bar = {1, F, j->plate1.t, j->plate1.mat.fy};
        fails |= option == 1 ? check_option_a(j, file, level, bar, gM0, d0)
                             : check_option_b(j, file, level, bar, gM0, d0, true);
        Close_Joint_Check(file, level, b);
    }
    if (eye2) {
        const double b = Get_OLI_Indent();
        if (headings)
            Print_OLI_Text(file, "%s╬_Augenstab 2╬r%s\n", p, level == 1 ? "  ╬S(mit F╬\\Ed╬r╬S/2)" : "");
        if (file && level > 1)
            Set_OLI_Indent(b + 0.3);
        // Half the force goes to the outer side. The last argument asks for the distances only if
        // bar 1 was not there to check them.
        const EyeBar bar = {2, F / 2.0, j->plate2.t, j->plate2.mat.fy};
        fails |= option == 1 ? check_option_a(j, file, level, bar, gM0, d0)
                             : check_option_b(j, file, level, bar, gM0, d0, !eye1);
        Close_Joint_Check(file, level, b);
    }
    if (fails)
        Fail_Joint(j, JOINT_FAIL_GEOMETRY);
    Close_Joint_Check(file, level, base);
}

// Scale 0.001 turns N into the printed kN. The null error label makes an error line fall back to
// the symbol of the resistance.
JointCheckForm force_form(const char *e_label, const char *r_label, int bits)
{
    return {e_label, 1, r_label, 2, "kN", 0.001, nullptr, bits};
}

// The design shear force of the pin per shear plane: F_Ed/2, or the whole
// F_Ed for a bolt used as a pin.
double pin_shear_factor(const BoltedJointRecord *j)
{
    // Shared by the shear check and the interactions so that both use the same force: for F_Ed =
    // 100 kN a pin takes 50 kN per plane, a bolt used as a pin 100 kN.
    return pin_is_bolt(j) ? 1.0 : 0.5;
}

void check_pin_shear(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = open_block(file, level, "Abscheren");
    // The resistance is computed in a statement of its own, because C++ leaves the order of
    // argument evaluation open and Fv_Rd is read in the argument list below.
    const int failed = Calc_Joint_Shear_Resistance(j, file, level);
    Conclude_Joint_Check(j, file, level,
                         force_form(pin_is_bolt(j) ? "F╬\\v,Ed╬r = F╬\\Ed╬r" : "F╬\\v,Ed╬r = F╬\\Ed╬r/2", "F╬\\v,Rd╬r",
                                    JOINT_FAIL_SHEAR),
                         pin_shear_factor(j) * std::fabs(j->F_Ed), j->results.Fv_Rd, failed);
    Close_Joint_Check(file, level, base);
}

// The contact stress of a replaceable pin against f_h,Rd = 2.5 f_y,min / gamma_M6,ser.
void check_contact_stress(BoltedJointRecord *j, FILE *file, int level, int plate)
{
    const char *p = OLI_Line_Prefix;
    const PlateRecord *pl = plate == 2 ? &j->plate2 : &j->plate1;
    BoltedJointResults &r = j->results;
    // Becomes false once the stress has failed. The joint is then already marked and its error
    // line printed, so the comparison is skipped, while the permissible stress is still computed,
    // printed and stored.
    bool compare = true;
    double sigma = 0.0;
    if (j->loads_given) {
        const int bad = Calc_Pin_Bearing_Stress_SLS(j, file, level, plate);
        sigma = plate == 2 ? r.sigma_h_Ed2 : r.sigma_h_Ed1;
        // The negated comparison catches a stress that is not a number as well as a negative one.
        if (bad || !(sigma >= -0.001)) {
            if (file)
                Print_OLI_Text(file, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n", p, Get_OLI_Alert());
            Fail_Joint(j, JOINT_FAIL_BEARING);
            compare = false;
        }
    }
    // The weaker of the pin and the plate governs. With yield strengths of 355 and 235 N/mm² and a
    // factor of 1.0, fh becomes 2.5 · 235 = 587.5 N/mm².
    const double fy = std::fmin(j->fastener.mat.fy, pl->mat.fy);
    double g, fh = 0.0;
    const int failed = Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M6_ser, "M6,ser", file, &g) ? 0 : 1;
    // Without the factor, fh stays 0 and is stored as such, so the record keeps no value from an
    // earlier run; the failure reaches the joint through the conclude call below.
    if (!failed) {
        fh = 2.5 * fy / g;
        if (file && level >= 1) {
            Print_OLI_Text(file,
                           "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²", p,
                           Get_Joint_Colon(level), OLI_Mult_Dot, fh);
            if (level > 1)
                Print_OLI_Text(file, ",  f╬\\y╬r = %.1lf N/mm²", fy);
            Print_OLI_Text(file, "\n");
        }
    }
    (plate == 2 ? r.fh_Rd2 : r.fh_Rd1) = fh;
    // Without loads sigma is 0 and unused: the call then only reports the capacity or marks a
    // failed one.
    if (compare)
        Conclude_Joint_Check(j, file, level,
                             {"╠╬\\h,Ed╬r", 1, "f╬\\h,Rd╬r", 2, "N/mm²", 1.0, nullptr, JOINT_FAIL_BEARING}, sigma, fh,
                             failed);
}

// Bearing of one eye bar and the pin; for a replaceable pin also at the
// serviceability limit state with the contact stress.
void check_eye_bar_bearing(BoltedJointRecord *j, FILE *file, int level, int plate, bool headings)
{
    const double base = Get_OLI_Indent();
    if (file && (level > 1 || headings))
        Print_OLI_Text(file, plate == 2 ? "%s╬_Augenstab 2 und Bolzen╬r\n" : "%s╬_Augenstab 1 und Bolzen\n",
                       OLI_Line_Prefix);
    if (file && level > 1)
        Set_OLI_Indent(base + 0.3);
    // Label and force have to switch together: plate 2 stands for the outer side and is compared
    // with half of F_Ed, plate 1 with all of it.
    const bool half = plate == 2;
    const BoltedJointResults &r = j->results;
    int failed = Calc_Joint_Bearing_Resistance(j, file, level, plate);
    Conclude_Joint_Check(j, file, level,
                         force_form(half ? "F╬\\b,Ed╬r = F╬\\Ed╬r/2" : "F╬\\b,Ed╬r = F╬\\Ed╬r", "F╬\\b,Rd╬r",
                                    JOINT_FAIL_BEARING),
                         std::fabs(j->F_Ed) * (half ? 0.5 : 1.0), half ? r.Fb_Rd2 : r.Fb_Rd1, failed);
    // A replaceable pin has to pass two further checks under service loads, the bearing force
    // against F_Ed,ser and then the contact stress. Both fail with the same bearing bit as the
    // ultimate check.
    if (j->fastener.pin_replaceable) {
        failed = Calc_Pin_Bearing_Resistance_SLS(j, file, level, plate);
        Conclude_Joint_Check(j, file, level,
                             force_form(half ? "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2" : "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r",
                                        "F╬\\b,Rd,ser╬r", JOINT_FAIL_BEARING),
                             std::fabs(j->F_Ed_ser) * (half ? 0.5 : 1.0), half ? r.Fb_Rd_ser2 : r.Fb_Rd_ser1, failed);
        check_contact_stress(j, file, level, plate);
    }
    Close_Joint_Check(file, level, base);
}

void check_pin_bearing(BoltedJointRecord *j, FILE *file, int level)
{
    const bool eye1 = eye_bar_checked(j, 1), eye2 = eye_bar_checked(j, 2);
    // Leaving before the heading avoids an empty block when bearing is switched off or neither bar
    // is to be checked.
    if ((j->options & JOINT_OPT_PIN_NO_BEARING) || (!eye1 && !eye2))
        return;
    const double base = open_block(file, level, "Lochleibung");
    if (eye1)
        check_eye_bar_bearing(j, file, level, 1, eye1 && eye2);
    if (eye2)
        check_eye_bar_bearing(j, file, level, 2, eye1 && eye2);
    Close_Joint_Check(file, level, base);
}

// The lever (t_1 + 4 gap + 2 t_2) / 8 of the pin's bending moment in mm.
double bending_lever(const BoltedJointRecord *j)
{
    // With t_1 = 20 mm, a gap of 2 mm and t_2 = 10 mm the lever is (20 + 8 + 20) / 8 = 6 mm. The
    // gap weighs most per millimetre.
    return (j->plate1.t + 4.0 * j->gap + 2.0 * j->plate2.t) / 8.0;
}

// M = F lever in N·m with its line ("Biegemoment" or "Biegemoment im GZG");
// the moment is formed only when the record asks for it.
void form_pin_moment(BoltedJointRecord *j, FILE *file, int level, bool sls)
{
    const double lever = bending_lever(j);
    // On this return M_Ed or M_Ed_ser keeps the value it already has in the record, and
    // check_pin_bending goes on to compare that value.
    if ((j->options & JOINT_OPT_PIN_NO_BENDING) || !j->loads_given || !(lever > 0.001))
        return;
    const char *dot = OLI_Mult_Dot;
    double &M = sls ? j->M_Ed_ser : j->M_Ed;
    // N · mm times 0.001 gives N·m: 100000 N on a lever of 6 mm makes 600 N·m, printed as 0.60 kNm
    // after another factor of 0.001.
    M = std::fabs(sls ? j->F_Ed_ser : j->F_Ed) * lever * 0.001;
    if (!file || level < 1)
        return;
    if (sls) {
        Print_OLI_Text(
            file, "%sBiegemoment im GZG%s M╬\\Ed,ser╬r = F╬\\Ed,ser╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm\n",
            OLI_Line_Prefix, Get_Joint_Colon(level), dot, dot, dot, M * 0.001);
        return;
    }
    Print_OLI_Text(file, "%sBiegemoment%s M╬\\Ed╬r = F╬\\Ed╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                   OLI_Line_Prefix, Get_Joint_Colon(level), dot, dot, dot, M * 0.001);
    if (level > 1)
        Print_OLI_Text(file, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm", j->plate1.t, j->plate2.t,
                       j->gap);
    Print_OLI_Text(file, "\n");
}

// M_Rd of the pin (1.5 f_yp W_el / gamma_M0) or of a bolt used as a pin
// (0.9 f_yp W_el for 10.9, else 0.9 f_yp W_pl), in N·m; 1 when gamma_M0 is missing.
int calc_pin_moment_resistance(BoltedJointRecord *j, FILE *file, int level, double *M_Rd)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const FastenerRecord *f = &j->fastener;
    const bool bolt = pin_is_bolt(j);
    // Class 10.9 matters only for a bolt used as a pin; an ordinary pin takes the 1.5 formula
    // whatever its class.
    const bool elastic_bolt = bolt && Rule_Class_Of(f) == BoltClass::Bc_10_9;
    const double d = f->pin_d, fyp = f->mat.fy;
    // For d = 30 mm, f_yp = 355 N/mm² and gamma_M0 = 1.0, a pin reaches 1.5 · 355 · 2651 · 0.001,
    // about 1412 N·m. A bolt gets about 1438 N·m with W_pl but only about 847 N·m with W_el.
    const double W_el = PI_32 * d * d * d, W_pl = W_el * PLASTIC_RATIO;
    double g;
    if (!Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M0, "M0", file, &g)) {
        *M_Rd = 0.0;
        return 1;
    }
    // The text is picked in the same branch as the formula, so the printed symbols match the
    // calculation. Each variant has to keep four %s for prefix, colon and two dots, in the order
    // in which the print call below passes them.
    const char *form;
    if (!bolt) {
        *M_Rd = 1.5 * fyp * W_el / g * 0.001;
        form = "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r";
    } else if (elastic_bolt) {
        *M_Rd = 0.9 * fyp * W_el / g * 0.001;
        form = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r";
    } else {
        *M_Rd = 0.9 * fyp * W_pl / g * 0.001;
        form = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r";
    }
    // The resistance is complete at this point; what follows is output only, so a silent run
    // returns the same value.
    if (!file || level < 1)
        return 0;
    if (level > 1) {
        if (elastic_bolt)
            Print_OLI_Text(file,
                           "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                           "elastischen Widerstandsmoment berechnet.\n",
                           p);
        Print_OLI_Text(file, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", p,
                       bolt ? "der Schraube" : "des Bolzens", ": ", dot, W_el * 0.001);
        if (bolt && !elastic_bolt)
            Print_OLI_Text(file, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·", dot, dot, W_pl * 0.001);
        Print_OLI_Text(file, "\n");
    }
    Print_OLI_Text(file, form, p, Get_Joint_Colon(level), dot, dot);
    Print_OLI_Text(file, " = %.3lf kNm", *M_Rd * 0.001);
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\yp╬r = %.1lf N/mm²", fyp);
    Print_OLI_Text(file, "\n");
    return 0;
}

// M_Rd,ser = 0.8 f_yp W_el / gamma_M6,ser of a replaceable pin, in N·m.
int calc_pin_moment_resistance_sls(BoltedJointRecord *j, FILE *file, int level, double *M_Rd)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double d = j->fastener.pin_d, fyp = j->fastener.mat.fy;
    // The elastic modulus is used here whether or not the pin is a bolt. For d = 30 mm, f_yp = 355
    // N/mm² and a factor of 1.0 the resistance is 0.8 · 355 · 2651 · 0.001, about 753 N·m.
    const double W_el = PI_32 * d * d * d;
    double g;
    if (!Get_Joint_Gamma(j, &PartialFactorRecord::gamma_M6_ser, "M6,ser", file, &g)) {
        *M_Rd = 0.0;
        return 1;
    }
    *M_Rd = 0.8 * fyp * W_el / g * 0.001;
    if (!file || level < 1)
        return 0;
    if (level > 1)
        Print_OLI_Text(file, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n", p, ": ", dot,
                       W_el * 0.001);
    Print_OLI_Text(file,
                   "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm", p,
                   Get_Joint_Colon(level), dot, dot, *M_Rd * 0.001);
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\yp╬r = %.1lf N/mm²", fyp);
    Print_OLI_Text(file, "\n");
    return 0;
}

void check_pin_bending(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = open_block(file, level, "Biegung");
    // The moment has to be formed before the comparison reads M_Ed. The no-bending option acts
    // only inside this call; the resistance is calculated and compared regardless.
    form_pin_moment(j, file, level, false);
    double M_Rd;
    int failed = calc_pin_moment_resistance(j, file, level, &M_Rd);
    // Stored even after a failure, when it is 0; the interaction with bending then skips itself
    // because it requires a resistance above 0.001.
    j->results.M_Rd = M_Rd;
    const JointCheckForm moment = {"M╬\\Ed╬r", 2, "M╬\\Rd╬r", 3, "kNm", 0.001, nullptr, JOINT_FAIL_PIN};
    Conclude_Joint_Check(j, file, level, moment, std::fabs(j->M_Ed), M_Rd, failed);
    if (j->fastener.pin_replaceable) {
        form_pin_moment(j, file, level, true);
        // M_Rd is reused for the serviceability value, which is possible because the ultimate one
        // has already been stored and compared.
        failed = calc_pin_moment_resistance_sls(j, file, level, &M_Rd);
        j->results.M_Rd_ser = M_Rd;
        const JointCheckForm sls = {"M╬\\Ed,ser╬r", 2, "M╬\\Rd,ser╬r", 3, "kNm", 0.001, nullptr, JOINT_FAIL_PIN};
        Conclude_Joint_Check(j, file, level, sls, std::fabs(j->M_Ed_ser), M_Rd, failed);
    }
    Close_Joint_Check(file, level, base);
}

void check_pin_tension(BoltedJointRecord *j, FILE *file, int level)
{
    const double base = open_block(file, level, "Zug");
    const int failed = Calc_Joint_Tension_Resistance(j, file, level);
    const JointCheckForm form = {"F╬\\t,Ed╬r", 2, "F╬\\t,Rd╬r", 3, "kN", 0.001, nullptr, JOINT_FAIL_PIN};
    // Ft_Ed goes in with its sign, unlike the shear and bending values: Check_Pin_Joint comes here
    // only for a positive force. A failure counts towards the pin bit, not the tension bit.
    Conclude_Joint_Check(j, file, level, form, j->Ft_Ed, j->results.Ft_Rd, failed);
    Close_Joint_Check(file, level, base);
}

// Shear with bending and shear with tension (EN 1993-1-8 Table 3.10 and the
// bolts' rule of Table 3.4), with loads and a shear resistance.
void check_pin_interactions(BoltedJointRecord *j, FILE *file, int level)
{
    BoltedJointResults &r = j->results;
    // Without loads there is nothing to combine, and a shear resistance near 0 would make the
    // quotient below meaningless.
    if (!j->loads_given || !(r.Fv_Rd > 0.001))
        return;
    const double v = pin_shear_factor(j) * std::fabs(j->F_Ed) / r.Fv_Rd;
    if (r.M_Rd > 0.001) {
        const double m = std::fabs(j->M_Ed) / r.M_Rd;
        // The squares soften the combination: 0.6 in shear and 0.7 in bending give 0.36 + 0.49 =
        // 0.85 and pass, although their plain sum exceeds 1.
        const double U = v * v + m * m;
        // The record gets the rounded value; the unrounded U goes to Conclude_Joint_Interaction,
        // which tests and rounds it itself.
        r.U_vm = Round_Utilisation(U);
        const double base = open_block(file, level, "Kombination von Abscheren und Biegung");
        // With 0 as the bits, a failed interaction sets JOINT_FAILED alone and cannot be told from
        // the flags by a bit of its own.
        Conclude_Joint_Interaction(j, file, "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²", U, 0);
        Close_Joint_Check(file, level, base);
    }
    if (r.Ft_Rd > 0.001) {
        // Compression counts as zero, so it cannot offset part of the shear utilisation.
        const double Ft = j->Ft_Ed < 0.0 ? 0.0 : j->Ft_Ed;
        // This sum is linear, with tension reduced by 1.4: 0.6 in shear and 0.7 of F_t,Rd give 0.6
        // + 0.5 = 1.1 and fail.
        const double U = v + Ft / (1.4 * r.Ft_Rd);
        const double base = open_block(file, level, "Kombination von Abscheren und Zug");
        char formula[96];
        // The multiplication dot is put in beforehand because the conclude function prints the
        // formula as plain text through %s and would not expand a placeholder in it.
        std::snprintf(formula, sizeof formula, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)", OLI_Mult_Dot);
        Conclude_Joint_Interaction(j, file, formula, U, 0);
        Close_Joint_Check(file, level, base);
    }
}

} // namespace

// Runs the steps in a fixed order and returns nothing; the outcome is read from result_flags,
// U_max and the stored resistances. A failed step does not stop the later ones, so the flags
// gather the failures of the whole joint.
void Check_Pin_Joint(BoltedJointRecord *j, FILE *file, int level)
{
    check_eye_bar_geometry(j, file, level);
    // When shear is skipped, Fv_Rd keeps the value the record came with, and the interactions read
    // it.
    if (!(j->options & JOINT_OPT_PIN_NO_SHEAR))
        check_pin_shear(j, file, level);
    check_pin_bearing(j, file, level);
    check_pin_bending(j, file, level);
    // The limit is in N, so a tension of 0.1 N or less, or a compression, gets no tension block.
    if (j->Ft_Ed > 0.1)
        check_pin_tension(j, file, level);
    // Comes last because it divides by the shear, bending and tension resistances held in the
    // results.
    check_pin_interactions(j, file, level);
}
