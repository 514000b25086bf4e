// Single-fastener resistances of a bolted joint.
#include "material/bolt/boltres.h"

#include "host/consts.h"
#include "host/hostnum.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/fasttab.h"
#include "material/inputchk.h"
#include "material/bolt/preload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// "" at level 1, ": " above: the text behind a resistance's name.
const char *Colon(int level)
{
    return level > 1 ? ": " : "";
}

// The partial factor a resistance divides by; false (with the red line of a
// missing factor) when the joint has no partial-factor record or the factor
// is 0.001 or less.
bool Gamma(const BoltedJointRecord *j, double PartialFactorRecord::*which, const char *subscript, FILE *file,
           double *gamma)
{
    const double g = j->partial_factors ? j->partial_factors->*which : 0.0;
    // When the factor is refused, *gamma is left unwritten, so a caller must leave on false and
    // not read it.
    if (Check_Partial_Factor(file, subscript, g))
        return false;
    *gamma = g;
    return true;
}

// alpha_v of a thread in the shear plane by the class in force: 0.6 for
// 4.6, 5.6 and 8.8, 0.5 else.
double Thread_Alpha(const FastenerRecord *f)
{
    const std::optional<BoltClass> c = Rule_Class_Of(f);
    // A fastener for which no class is in force gets 0.5, the lower of the two values, so a
    // missing class cannot raise the shear resistance of a thread.
    return c ? Bolt_Class_Row(*c).alpha_v : 0.5;
}

// The diameter of a packing-plate reduction: the shank of a bolt, the hole
// of a rivet (filled by the driven rivet), the diameter of a pin.
double Packing_Diameter(const FastenerRecord *f)
{
    if (f->kind == FASTENER_RIVET)
        return f->d0;
    if (f->kind == FASTENER_PIN)
        return f->pin_d;
    return f->d;
}

// Oversize hole whose clearance exceeds the nominal one.
bool Large_Clearance(const FastenerRecord *f)
{
    // The margin of 0.01 mm keeps a hole whose extra clearance equals the nominal one, apart from
    // rounding, out of the reductions.
    return f->hole_type == HOLE_OVERSIZE && f->hole_extra > f->dd + 0.01;
}

// beta_p of EN 1993-1-8 3.6.1(12): 1 up to t_p = d/3.
double Packing_Factor(const BoltedJointRecord *j, bool *reduces)
{
    // Example: d = 20 and t_p = 10 give d/3 = 6.67, so the plate reduces: beta_p = 180/(160+30) =
    // 0.947. At t_p = d/3 the formula gives 1, so there is no jump at the limit. The comparison is
    // negated on purpose: a NaN thickness counts as reducing, makes beta_p NaN and is then caught
    // when the result is judged, instead of passing as "no reduction".
    const double d = Packing_Diameter(&j->fastener), tp = j->t_packing;
    *reduces = !(tp <= d / 3.0 + 0.001);
    if (!*reduces)
        return 1.0;
    const double beta = 9.0 * d / (8.0 * d + 3.0 * tp);
    return beta > 1.0 ? 1.0 : beta;
}

// The line of beta_p applied to a resistance, F the reduced one; the label
// names the layer.
void Print_Packing(FILE *file, int level, const char *label, const char *resistance, bool reduces, double tp,
                   double d_3, double beta, double F_kN, int decimals)
{
    // That nothing has to be reduced is worth a line at the detailed levels; a reduction changes
    // the result and is printed from level 1 on.
    if (!reduces) {
        if (file && level > 1)
            Print_OLI_Text(file,
                           "%s%s mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n",
                           OLI_Line_Prefix, label, d_3);
        return;
    }
    if (file && level >= 1)
        Print_OLI_Text(file,
                       "%s%s mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = "
                       "9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  F╬\\%s,Rd╬r = %.*lf kN\n",
                       OLI_Line_Prefix, label, tp, d_3, OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot, beta, resistance,
                       decimals, F_kN);
}

// Stores a resistance; 1 when it cannot be used: negative, or NaN or
// infinite (stored as 0, with a red line in the print list).
int Store(FILE *file, double *slot, double F)
{
    // The test for a finite number has to come first: a NaN compares false with -0.001 and would
    // otherwise be stored as a resistance. Values between -0.001 and 0 count as rounding and are
    // stored as they are.
    if (!std::isfinite(F)) {
        *slot = 0.0;
        if (file)
            Print_OLI_Text(file, "%s%sTragfähigkeit = %g: kein endlicher Zahlenwert, Nachweis nicht möglich !!%s\n",
                           OLI_Line_Prefix, Get_OLI_Red(), F * 0.001, Get_OLI_Color_Reset());
        return 1;
    }
    if (F < -0.001) {
        *slot = 0.0;   // a negative resistance is none
        return 1;
    }
    *slot = F;
    return 0;
}

// Refuses a resistance formed from numbers it cannot judge (NaN, an
// infinity, a negative length, area or strength): each gets its line in the
// print list, the slot 0, and the result 1.
int Refuse_Inputs(FILE *file, const CheckedInput *values, int n, double *slot)
{
    // Meant to run before the formula, because a minimum taken with fmin or a product of two wrong
    // signs can hide a bad number that the finished resistance no longer shows.
    if (Check_Input_Values(values, n, file, 0, "") == CHECK_PASSED)
        return 0;
    *slot = 0.0;
    return 1;
}

// The thickness of a packing plate when one lies in the shear plane, else 0.
double Packing_Thickness(const BoltedJointRecord *j)
{
    // Without the packing flag the stored thickness is ignored, so a value left in the record
    // neither refuses the joint nor reduces a resistance.
    return j->packing ? j->t_packing : 0.0;
}

} // namespace

// Returns 1 where the M12 rule applies and writes its shear factor, which is 1 where the rule does
// not apply or the class has no reduction. Both pointers may be null. The shear check uses the
// factor; the bearing check asks just whether the rule applies, to leave out its 0.8.
int Check_M12_Clearance_Hole(const FastenerRecord *f, double *factor)
{
    double k = 1.0;
    int applies = 0;
    if (f && f->kind == FASTENER_BOLT && Derived_Size_Of(f) == BoltSize::M12) {
        // The limits carry a margin of 0.001 mm: a 14 mm hole (clearance 2) falls under the rule,
        // a 13 mm hole (clearance 1) does not, and neither does a clearance of 2.5, which goes on
        // to the treatment of large clearances.
        const double clearance = Calc_Fastener_Hole_Clearance(f);
        if (clearance > 1.001 && clearance < 2.001) {
            // Deliberate rule of this system beside EN 1993-1-8 3.6.1(5): an M12
            // in a hole of up to 2 mm clearance keeps its shear resistance, times
            // 0.85 for 4.8, 5.8, 6.8, 8.8 and 10.9 only, and its bearing
            // resistance without the 0.8 of other oversize holes.
            const std::optional<BoltClass> c = Rule_Class_Of(f);
            applies = 1;
            k = c ? Bolt_Class_Row(*c).m12_factor : 1.0;
        }
    }
    if (factor)
        *factor = k;
    return applies;
}

namespace {

// The judged result as Store judges it.
template <class Check>
void judge_result(Check *r, double F)
{
    // The unjudged value stays in raw, because F becomes 0 on failure and the print functions
    // still have to show what came out of the formula. As in Store, finiteness is tested before
    // the sign.
    r->raw = F;
    r->finite = std::isfinite(F);
    if (!r->finite || F < -0.001) {
        r->F = 0.0;
        r->failed = 1;
    } else {
        r->F = F;
    }
}

// Keeps the judged numbers in the record; true (refused) where one is not
// accepted.
template <class Check, size_t N>
bool refuse_inputs(Check *r, const CheckedInput (&inputs)[N], int refusal)
{
    // The record holds a fixed number of values; the compile-time check stops a longer input list
    // from running past its end.
    static_assert(N <= sizeof r->inputs / sizeof *r->inputs, "room for the judged numbers");
    r->n_inputs = (int)N;
    std::copy(inputs, inputs + N, r->inputs);
    // The check runs without a file and so prints nothing. The copied values let the print
    // function repeat the same check later with a file and produce the lines then.
    if (Check_Input_Values(r->inputs, r->n_inputs, nullptr, 0, "") == CHECK_PASSED)
        return false;
    r->refusal = refusal;
    r->failed = 1;
    return true;
}

// The red line of a resistance that is no finite number.
void print_not_finite(FILE *file, double raw)
{
    Print_OLI_Text(file, "%s%sTragfähigkeit = %g: kein endlicher Zahlenwert, Nachweis nicht möglich !!%s\n",
                   OLI_Line_Prefix, Get_OLI_Red(), raw * 0.001, Get_OLI_Color_Reset());
}

} // namespace

// Forms the resistance of one shear plane in N and writes to *r alone, without printing or
// touching the joint. The record is reset first, so a reused one carries nothing over. The
// refusals come before the formulas; after these the reductions follow in the order packing plate,
// M12 rule, and the judgement of the result comes last.
void Calc_Joint_Shear(const BoltedJointRecord *j, JointShearCheck *r)
{
    *r = JointShearCheck{};
    const FastenerRecord *f = &j->fastener;
    r->gamma = j->partial_factors ? j->partial_factors->gamma_M2 : 0.0;
    if (Check_Partial_Factor(nullptr, "M2", r->gamma)) {
        r->refusal = JointShearCheck::GAMMA;
        r->failed = 1;
        return;
    }
    const double gM2 = r->gamma;
    // The area that is judged below must be the one the bolt formula uses: A_s with the thread in
    // the shear plane, A with the shank in it. If the choice changes in one place, it has to
    // change in the other.
    const bool thread_area = (j->options & JOINT_OPT_THREAD_IN_SHEAR) != 0;
    const CheckedInput inputs[] = {
        {"f╬\\ub╬r", "fub", f->fub, 0.0},
        {"A", "A", thread_area ? f->As : f->A, 0.0},
        {"d", "d", f->d, 0.0},
        {"d╬\\0╬r", "d0", f->d0, 0.0},
        {"d╬\\p╬r", "dp", f->pin_d, 0.0},
        {"f╬\\u╬r", "fu", f->mat.fu, 0.0},
        {"L╬\\j╬r", "Lj", j->L_j, 0.0},
        {"t╬\\p╬r", "tp", Packing_Thickness(j), 0.0},
    };
    // The list is judged for every kind of fastener, including values the kind at hand does not
    // use: a NaN in the pin diameter also refuses a bolt.
    if (refuse_inputs(r, inputs, JointShearCheck::INPUTS))
        return;
    const bool bolt_like = f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT;
    r->pin_bolt = f->kind == FASTENER_PIN && (j->options & JOINT_OPT_PIN_IS_BOLT);
    r->m12_rule = Check_M12_Clearance_Hole(f, &r->m12) != 0;
    // The M12 rule goes first, so an M12 within its 2 mm is not turned away here. A large
    // clearance is no error: failed is not set, the resistance simply is not counted and the print
    // function says so.
    if (bolt_like && !r->m12_rule && Large_Clearance(f)) {
        r->refusal = JointShearCheck::LARGE_HOLE;
        return;
    }
    double F = 0.0;
    if (bolt_like) {
        r->kind = JointShearCheck::BOLT;
        r->thread = thread_area;
        r->class_name = !f->user_strengths;
        r->bolt_class = f->bolt_class;
        r->alpha = r->thread ? Thread_Alpha(f) : 0.6;
        r->A = r->thread ? f->As : f->A;
        r->f = f->fub;
        // Example with d = 20: the reduction begins at L_j = 15d = 300. L_j = 700 gives 1 -
        // 400/4000 = 0.90, and from 65d = 1300 on the lower limit 0.75 holds. The test of d keeps
        // the division from running with a zero diameter.
        if (j->L_j > 15.0 * f->d + 0.001 && f->d > 0.001) {
            r->long_joint = true;
            r->L_j = j->L_j;
            r->beta_Lf = 1.0 - (j->L_j - 15.0 * f->d) / (200.0 * f->d);
            if (r->beta_Lf < 0.75)
                r->beta_Lf = 0.75;
        }
        F = r->beta_Lf * r->alpha * f->fub * r->A / gM2;
        // as a total that uses it prints it (rounded down), or at 2 decimals
        const double m = j->total_multiplier;
        // Rounding concerns the printed number alone; F goes on unrounded into the packing and M12
        // factors and into the result.
        r->dec_F0 = m > 0.0 ? Get_Total_Factor_Decimals(m, F * 0.001) : 2;
        r->shown_F0 = m > 0.0 ? Round_Down_To_Decimals(F * 0.001, r->dec_F0) : F * 0.001;
    } else if (f->kind == FASTENER_RIVET) {
        r->kind = JointShearCheck::RIVET;
        // The rivet is counted with the hole diameter, which it fills after driving: d_0 = 22
        // gives about 380 mm².
        r->A = PI_4_BOLT * f->d0 * f->d0;
        r->f = f->mat.fu;
        F = 0.6 * f->mat.fu * r->A / gM2;
    } else if (f->kind == FASTENER_PIN) {
        r->kind = JointShearCheck::PIN;
        r->A = PI_4_BOLT * f->pin_d * f->pin_d;
        // A real pin is counted with 0.6 whatever the thread option says; the option takes effect
        // when the pin is a bolt used as one.
        r->alpha = r->pin_bolt && (j->options & JOINT_OPT_THREAD_IN_SHEAR) ? Thread_Alpha(f) : 0.6;
        r->f = f->mat.fu;
        F = r->alpha * r->A * f->mat.fu / gM2;
    } else {
        // Any other kind has no formula here. It fails, and the print function writes no line for
        // it.
        r->refusal = JointShearCheck::KIND;
        r->failed = 1;
        return;
    }
    // The value before the reductions is kept apart, because the formula line must agree with its
    // own factors, while each reduction line shows the value after its step.
    r->F0 = F;
    // A packing plate reduces bolts, rivets and bolts used as pins; a real pin is left out.
    if (j->packing && (f->kind != FASTENER_PIN || r->pin_bolt)) {
        r->packing = true;
        r->beta_p = Packing_Factor(j, &r->packing_reduces);
        r->tp = j->t_packing;
        r->d_3 = Packing_Diameter(f) / 3.0;
        if (r->packing_reduces)
            F *= r->beta_p;
        r->F_packing = F;
    }
    // Applied after the packing factor, so F_m12 contains both reductions. Example: 100 kN with
    // beta_p = 0.9 and the factor 0.85 ends at 76.5 kN. The print order of the two lines follows
    // this order.
    if (r->m12_rule) {
        F *= r->m12;
        r->F_m12 = F;
    }
    judge_result(r, F);
}

// Writes what Calc_Joint_Shear left in the record and computes no resistance itself. Level 1 gives
// the result lines, higher levels add the values behind them; the lines of a refused factor or
// input appear at every level.
void Print_Joint_Shear(FILE *file, int level, const JointShearCheck &r)
{
    if (!file)
        return;
    // The refused factor or numbers are sent once more through the check that refused them, this
    // time with the file, so the printed reason cannot differ from the one that led to the
    // refusal.
    switch (r.refusal) {
    case JointShearCheck::GAMMA: (void)Check_Partial_Factor(file, "M2", r.gamma); return;
    case JointShearCheck::INPUTS: (void)Check_Input_Values(r.inputs, r.n_inputs, file, 0, ""); return;
    case JointShearCheck::LARGE_HOLE:
        if (level >= 1)
            Print_OLI_Text(file, "%sEine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht "
                                 "angesetzt.\n",
                           OLI_Line_Prefix);
        return;
    case JointShearCheck::KIND: return;
    default: break;
    }
    const bool out = level >= 1, values = level > 1;
    const char *dot = OLI_Mult_Dot;
    if (r.kind == JointShearCheck::BOLT) {
        if (values) {
            if (r.thread) {
                Print_OLI_Text(file, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", OLI_Line_Prefix, r.alpha);
                if (r.class_name)
                    Print_OLI_Text(file, " für FK %s", Get_Bolt_Class_Name(r.bolt_class));
                Print_OLI_Text(file, ",  A = %.2lf cm²\n", r.A * 0.01);
            } else {
                Print_OLI_Text(file, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n", OLI_Line_Prefix,
                               r.alpha, r.A * 0.01);
            }
            if (r.long_joint)
                Print_OLI_Text(file,
                               "%slanger Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15%sd)/(200%sd) = %.2lf ‗ 0.75,  "
                               "L╬\\j╬r = %.1lf mm\n",
                               OLI_Line_Prefix, dot, dot, r.beta_Lf, r.L_j);
        }
        if (out) {
            Print_OLI_Text(file, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = ", OLI_Line_Prefix, Colon(level));
            // A factor that would print close to 1.00 is not named in the formula: L_j = 16d gives
            // 0.995, which is in the resistance but is mentioned just by the detailed line on the
            // long joint above.
            if (r.beta_Lf < 0.99)
                Print_OLI_Text(file, "╗╬\\Lf╬r%s", dot);
            Print_OLI_Text(file, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.*lf kN", dot, dot, r.dec_F0, r.shown_F0);
            if (level == 1) {
                Print_OLI_Text(file, ",  ║╬\\v╬r = %.2lf", r.alpha);
                if (r.beta_Lf < 0.99)
                    Print_OLI_Text(file, ",  ╗╬\\Lf╬r = %.2lf", r.beta_Lf);
            } else {
                Print_OLI_Text(file, ",  f╬\\ub╬r = %.1lf N/mm²", r.f);
            }
            Print_OLI_Text(file, "\n");
        }
    } else if (r.kind == JointShearCheck::RIVET) {
        if (values)
            Print_OLI_Text(file, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                           OLI_Line_Prefix, dot, r.A * 0.01);
        if (out) {
            Print_OLI_Text(file, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN",
                           OLI_Line_Prefix, Colon(level), dot, dot, r.F0 * 0.001);
            if (values)
                Print_OLI_Text(file, ",  f╬\\ur╬r = %.1lf N/mm²", r.f);
            Print_OLI_Text(file, "\n");
        }
    } else {
        if (values)
            Print_OLI_Text(file, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", OLI_Line_Prefix,
                           r.pin_bolt ? "der Schraube" : "des Bolzens", dot, r.A * 0.01);
        if (out) {
            Print_OLI_Text(file, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN",
                           OLI_Line_Prefix, Colon(level), r.alpha, dot, dot, r.F0 * 0.001);
            if (values)
                Print_OLI_Text(file, ",  f╬\\up╬r = %.1lf N/mm²", r.f);
            Print_OLI_Text(file, "\n");
        }
    }
    // Comes after the formula line, because it shows how that line's value goes on; for a bolt
    // used as a pin the layer has another name.
    if (r.packing)
        Print_Packing(file, level, r.pin_bolt ? "Trennschicht" : "Futterblech", "v", r.packing_reduces, r.tp, r.d_3,
                      r.beta_p, r.F_packing * 0.001, 2);
    // Classes that keep their full resistance have the factor 1, so for them the rule applies
    // without a line.
    if (r.m12_rule && r.m12 < 0.999 && out)
        Print_OLI_Text(file,
                       "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor %.2lf  ê  "
                       "F╬\\v,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, r.m12, r.F_m12 * 0.001);
    // raw is printed and not F, since F has already been set to 0 for a result that is no finite
    // number.
    if (!r.finite)
        print_not_finite(file, r.raw);
}

// Calculates, prints and stores, in that order. The record's F is stored after a refusal as well,
// so the joint does not keep the resistance of an earlier run. Returns 1 for a null joint or a
// failed check.
int Calc_Joint_Shear_Resistance(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    JointShearCheck r;
    Calc_Joint_Shear(j, &r);
    Print_Joint_Shear(file, level, r);
    j->results.Fv_Rd = r.F;
    return r.failed;
}

namespace {

// The numbers of a pin's bearing: the yield strengths of pin and plate (the
// smaller one counts, and fmin would pass over a NaN), the pin's diameter
// and the plate's thickness.
int Refuse_Pin_Inputs(BoltedJointRecord *j, const PlateRecord *pl, FILE *file, double *slot)
{
    // Has to run before the smaller yield strength is taken, as the serviceability check does
    // below; on refusal the slot is 0 and the caller leaves with 1.
    const CheckedInput inputs[] = {
        {"f╬\\y,p╬r", "fy,p", j->fastener.mat.fy, 0.0},
        {"f╬\\y╬r", "fy", pl->mat.fy, 0.0},
        {"d", "d", j->fastener.pin_d, 0.0},
        {"t", "t", pl->t, 0.0},
    };
    return Refuse_Inputs(file, inputs, sizeof inputs / sizeof *inputs, slot);
}

// Countersink depth of a countersunk bolt in the plate (with two shear planes
// only the outer plate 2 has one).
double countersink_depth(const BoltedJointRecord *j, int plate)
{
    const FastenerRecord *f = &j->fastener;
    if (!f->countersunk || f->kind == FASTENER_RIVET)
        return 0.0;
    // With two shear planes the larger of the two depths goes to plate 2 and plate 1 gets none;
    // with one plane plate 1 takes tks and plate 2 takes tms. Example: tks = 8 and tms = 0 give
    // plate 2 the 8 mm with two planes, but plate 1 with one.
    if (j->shear_planes == 2) {
        const double deeper = std::fmax(f->tks, f->tms);
        return deeper > 0.001 && plate == 2 ? deeper : 0.0;
    }
    return plate == 2 ? f->tms : f->tks;
}

double at_decimals(double v, int d)
{
    // Rounds to the nearest as a printed number does: 0.6412 becomes 0.64 at two decimals and
    // 0.641 at three.
    return std::round(v * std::pow(10.0, d)) / std::pow(10.0, d);
}

// The decimals (each 2 to most, k_1's as few as can be, then α_b's) with
// which k_1 and α_b, printed, give F_b,Rd = k_1·α_b·rest (N) as its line
// prints it in kN: shown at f_dec decimals, rounded down (down) or to the
// nearest (α_b 0.641, not 0.64; k_1 2.1182 beside α_b 0.90909); false, with
// 2 and most, where none do. rest is f_u·d·t/γ_M2 of the line's printed
// numbers.
bool product_decimals(double k1, double alpha_b, double rest, double shown, int f_dec, bool down, int most, int *dk,
                      int *da)
{
    // Example: k_1 = 2.5, α_b = 0.6406, rest = 100000 N and shown = 160.15 kN at two decimals. α_b
    // = 0.64 gives 160.00, 0.641 gives 160.25, 0.6406 gives 160.15, so the answer is 2 and 4
    // decimals. A value rounded down has been rounded by the caller and is taken as it is.
    const double printed = down ? shown : at_decimals(shown, f_dec);
    for (*dk = 2; *dk <= most; ++*dk)
        for (*da = 2; *da <= most; ++*da) {
            // The product is formed from the rounded factors, as a reader would do with the
            // printed ones. Comparing doubles with == works here because both sides went through
            // the same rounding.
            const double f = at_decimals(k1, *dk) * at_decimals(alpha_b, *da) * rest * 0.001;
            if ((down ? Round_Down_To_Decimals(f, f_dec) : at_decimals(f, f_dec)) == printed)
                return true;
        }
    *dk = 2;
    *da = most;
    return false;
}

// α_b in the direction of the force, from the end distance e_1, the
// spacing p_1, f_ub/f_u and 1.0.
void bearing_alpha(double p1, double e1, JointBearingCheck *r)
{
    // EN 1993-1-8 Table 3.4: f_ub/f_u stays in the minimum also when no end
    // distance or spacing is given.
    r->fub_fu = r->fub / r->fu;
    // The caller has already turned away a plate strength near 0, so the ratio above can be
    // formed. Starting from min(f_ub/f_u, 1) gives α_b a value even when neither e_1 nor p_1 is
    // given.
    r->alpha_b = std::fmin(r->fub_fu, 1.0);
    r->inner = p1 > 0.1;
    r->edge = e1 > 0.1;
    // Example with d_0 = 22, e_1 = 40 and p_1 = 70: inner 70/66 - 0.25 = 0.811, edge 40/66 =
    // 0.606, so α_b = 0.606 unless f_ub/f_u is smaller. A distance up to 0.1 mm counts as not
    // given and stays out of the minimum.
    if (r->inner) {
        r->alpha_i = p1 / (3.0 * r->d0) - 0.25;
        r->alpha_b = std::fmin(r->alpha_b, r->alpha_i);
    }
    if (r->edge) {
        r->alpha_a = e1 / (3.0 * r->d0);
        r->alpha_b = std::fmin(r->alpha_b, r->alpha_a);
    }
}

// k_1 across the force, from the edge distance e_2, the spacing p_2 and 2.5.
void bearing_k1(double p2, double e2, JointBearingCheck *r)
{
    r->has_i = p2 > 0.001;
    r->has_a = e2 > 0.001;
    if (r->has_i)
        r->k1i = 1.4 * p2 / r->d0 - 1.7;
    // The spacing p_2 also limits the edge fastener. Example with d_0 = 22, e_2 = 30 and p_2 = 55:
    // the edge term is 2.118, the spacing term 1.8, so k1a = 1.8 and k_1 = 1.8 as well.
    if (r->has_a) {
        r->k1a = 2.8 * e2 / r->d0 - 1.7;
        if (r->has_i && r->k1i < r->k1a)
            r->k1a = r->k1i;
    }
    r->k1 = 2.5;
    // Without an edge distance and a spacing across the force k_1 stays at 2.5, and this flag
    // tells the print function that no minimum was taken.
    r->k1_min = p2 > 0.1 || e2 > 0.1;
    if (r->k1_min) {
        if (r->has_i)
            r->k1 = std::fmin(r->k1, r->k1i);
        if (r->has_a)
            r->k1 = std::fmin(r->k1, r->k1a);
    }
}

// Reductions of slotted and oversize holes applied to r->F0.
void reduce_for_hole(const BoltedJointRecord *j, JointBearingCheck *r)
{
    // Uses F0 and sets F_hole and the kind of reduction, which selects the printed line. The three
    // cases exclude each other, so at most one hole factor is applied.
    const FastenerRecord *f = &j->fastener;
    const int h = f->hole_type;
    double F = r->F0;
    if (h == HOLE_SHORT_SLOT_PERP || h == HOLE_LONG_SLOT_PERP) {
        r->hole = JointBearingCheck::HOLE_PERP;
        F *= 0.6;
    } else if (h == HOLE_SHORT_SLOT_PAR || h == HOLE_LONG_SLOT_PAR) {
        // The share is a percentage the user gives for a slot along the force: 60 turns 100 kN
        // into 60 kN, above 99.9 nothing is reduced, below 0.1 the resistance is 0. A NaN fails
        // both comparisons and so ends in the last case, with no resistance.
        r->share = j->slot_bearing_share;
        if (r->share > 99.9) {
            r->hole = JointBearingCheck::HOLE_PAR_FULL;
        } else if (r->share >= 0.1) {
            r->hole = JointBearingCheck::HOLE_PAR_SHARE;
            F *= r->share / 100.0;
        } else {
            r->hole = JointBearingCheck::HOLE_PAR_NONE;
            F = 0.0;
        }
    } else if (Large_Clearance(f) && !Check_M12_Clearance_Hole(f, nullptr)) {
        // An M12 under its own rule has been excluded by the condition above and keeps the full
        // bearing resistance.
        r->hole = JointBearingCheck::HOLE_LARGE;
        F *= 0.8;
    }
    r->F_hole = F;
}

// The digits of the factor lines: those of k_1 and α_b whose product, with
// the printed f_u, d and t (each with the digits it has), gives F_b,Rd as
// its line prints it.
void bearing_digits(int level, double gM2, JointBearingCheck *r)
{
    // Dividing F0 by the product of the factors leaves the rest of the formula, so the search
    // looks for digits that lead back to the printed resistance. With the cap of 1.5 in force the
    // line prints the product instead of the factors, and no search is needed. At level 0 nothing
    // is printed and nothing is searched.
    if (level == 1 && !r->limited) {
        (void)product_decimals(r->k1, r->alpha_b, r->F0 / r->k1ab, r->shown_F0, r->dec_F0, r->down_F0, 5, &r->dk1,
                               &r->da1);
    } else if (level > 1) {
        // t with the digits it has; more only where it has more (a required
        // thickness such as 3.61947) and the factors cannot make up for them
        r->t_dec = Get_OLI_Value_Decimals(r->t, 1, 3);
        // Under the cap k_1·α_b no longer gives the resistance, so no choice of digits could
        // match; the factors keep the digits the record starts with.
        if (r->single_lap && r->k1 * r->alpha_b > 1.5)
            return;
        // Adds a decimal to t until the printed factors reproduce the result, t is shown exactly,
        // or five decimals are used up. A plate of 10 mm is exact at once and needs one pass
        // whether or not digits are found; 3.61947 may go up to five.
        for (;; ++r->t_dec) {
            const double rest = at_decimals(r->fu, 1) * at_decimals(r->d, 1) * at_decimals(r->t, r->t_dec) / gM2;
            if (product_decimals(r->k1, r->alpha_b, rest, r->shown_F0, r->dec_F0, r->down_F0, 6, &r->dk, &r->da) ||
                r->t_dec >= 5 || at_decimals(r->t, r->t_dec) == r->t)
                break;
        }
    }
}

// A value of F_b,Rd (N) as a line prints it in kN: the last line of the
// resistance as the total m·F_b,Rd uses it (rounded down at the digits of
// Get_Total_Factor_Decimals) when there is one, else with two decimals.
void shown_as(double F, bool last, double m, double final_kN, double *shown, int *decimals, bool *down)
{
    *down = last && m > 0.0;
    *decimals = *down ? Get_Total_Factor_Decimals(m, final_kN) : 2;
    *shown = *down ? Round_Down_To_Decimals(F * 0.001, *decimals) : F * 0.001;
}

// The result judged as Store judges it.
void judge(JointBearingCheck *r, double F)
{
    // raw keeps the unjudged number for the red line, as F is set to 0 when it is negative or not
    // finite.
    r->raw = F;
    r->finite = std::isfinite(F);
    if (!r->finite || F < -0.001) {
        r->F = 0.0;
        r->failed = 1;
    } else {
        r->F = F;
    }
}

// F_b,Rd of a pin (EN 1993-1-8 Table 3.10).
// Keeps the numbers judged before the resistance is formed in the record;
// true (the record refused) where one of them is not accepted.
template <size_t N>
bool inputs_refused(JointBearingCheck *r, const CheckedInput (&inputs)[N])
{
    static_assert(N <= sizeof r->inputs / sizeof *r->inputs, "room for the judged numbers");
    r->n_inputs = (int)N;
    std::copy(inputs, inputs + N, r->inputs);
    if (Check_Input_Values(r->inputs, r->n_inputs, nullptr, 0, "") == CHECK_PASSED)
        return false;
    r->refusal = JointBearingCheck::INPUTS;
    r->failed = 1;
    return true;
}

// Bearing of a pin in one plate: 1.5·t·f_y·d/γ_M0 with the smaller yield strength, without edge
// distances, hole type or packing plate. Example: t = 20, d = 30, f_y = 235 and γ_M0 = 1.0 give
// 211500 N = 211.5 kN. The inputs must be judged before fmin, which would return the other
// strength where one is NaN.
void pin_bearing(const BoltedJointRecord *j, const PlateRecord *pl, JointBearingCheck *r)
{
    const FastenerRecord *f = &j->fastener;
    r->pin = true;
    r->gamma = j->partial_factors ? j->partial_factors->gamma_M0 : 0.0;
    if (Check_Partial_Factor(nullptr, "M0", r->gamma)) {
        r->refusal = JointBearingCheck::GAMMA;
        r->failed = 1;
        return;
    }
    const CheckedInput inputs[] = {
        {"f╬\\y,p╬r", "fy,p", f->mat.fy, 0.0},
        {"f╬\\y╬r", "fy", pl->mat.fy, 0.0},
        {"d", "d", f->pin_d, 0.0},
        {"t", "t", pl->t, 0.0},
    };
    if (inputs_refused(r, inputs))
        return;
    r->fy_min = std::fmin(pl->mat.fy, f->mat.fy);
    r->t = pl->t;
    r->d = f->pin_d;
    r->F0 = 1.5 * r->t * r->fy_min * r->d / r->gamma;
    judge(r, r->F0);
}

} // namespace

// A plate number other than 2 means plate 1. The level decides how many digits are prepared for
// printing and does not change the resistance. The steps build on each other: factors, cap of the
// single lap, F0, hole reduction, packing plate, then the numbers for the lines.
void Calc_Joint_Bearing(const BoltedJointRecord *j, int plate, int level, JointBearingCheck *r)
{
    *r = JointBearingCheck{};
    const FastenerRecord *f = &j->fastener;
    const PlateRecord *pl = plate == 2 ? &j->plate2 : &j->plate1;
    if (f->kind == FASTENER_PIN) {
        pin_bearing(j, pl, r);
        return;
    }
    r->gamma = j->partial_factors ? j->partial_factors->gamma_M2 : 0.0;
    if (Check_Partial_Factor(nullptr, "M2", r->gamma)) {
        r->refusal = JointBearingCheck::GAMMA;
        r->failed = 1;
        return;
    }
    const double gM2 = r->gamma;
    r->rivet = f->kind == FASTENER_RIVET;
    // A rivet fills its hole, so both diameters are d_0. For bolts the hole diameter is formed
    // from d and the clearance, not read from the stored d0.
    r->d = r->rivet ? f->d0 : f->d;
    r->d0 = r->rivet ? f->d0 : f->d + Calc_Fastener_Hole_Clearance(f);
    r->fub = r->rivet ? f->mat.fu : f->fub;
    r->fu = pl->mat.fu;
    // The text completes the German word "liegende" in the factor lines: "liegende" + "r Niet" or
    // "liegende" + " Schraube". The leading letter or blank is therefore part of it.
    r->who = r->rivet ? "r Niet" : " Schraube";
    // The end distance is given per plate; p_1, e_2 and p_2 are shared by both plates.
    const double e1 = plate == 2 ? j->e1_2 : j->e1;
    const CheckedInput inputs[] = {
        {"f╬\\ub╬r", "fub", r->fub, 0.0},
        {"f╬\\u╬r", "fu", pl->mat.fu, 0.0},
        {"f╬\\y╬r", "fy", pl->mat.fy, 0.0},
        {"t", "t", pl->t, 0.0},
        {"e╬\\1╬r", "e1", e1, 0.0},
        {"p╬\\1╬r", "p1", j->p1, 0.0},
        {"e╬\\2╬r", "e2", j->e2, 0.0},
        {"p╬\\2╬r", "p2", j->p2, 0.0},
        {"t╬\\p╬r", "tp", Packing_Thickness(j), 0.0},
    };
    if (inputs_refused(r, inputs))
        return;
    // an unchecked fastener without a diameter
    if (!(r->d > 0.001) || !(r->d0 > 0.001) || !std::isfinite(r->d) || !std::isfinite(r->d0)) {
        // The negated comparisons also catch a NaN diameter. This refusal fails the check but has
        // no printed line.
        r->refusal = JointBearingCheck::UNUSABLE;
        r->failed = 1;
        return;
    }
    const double depth = countersink_depth(j, plate);
    r->countersink = depth > 0.001;
    // Half the countersink depth is taken off the plate: t = 20 with a depth of 8 counts as 16 mm.
    r->t = r->countersink ? pl->t - depth / 2.0 : pl->t;
    r->stainless = !r->rivet && Is_Stainless(Rule_Class_Of(f));
    // Example: f_y = 220 and f_u = 520 give 110 + 312 = 422 N/mm², which replaces 520 in α_b and
    // in the resistance. The reduction must precede bearing_alpha, which divides by this value.
    if (r->stainless)
        r->fu = std::fmin(r->fu, 0.5 * pl->mat.fy + 0.6 * pl->mat.fu);
    // Keeps f_ub/f_u in bearing_alpha from dividing by 0.
    if (r->fu <= 0.001) {   // a plate without strength
        r->refusal = JointBearingCheck::UNUSABLE;
        r->failed = 1;
        return;
    }
    bearing_alpha(j->p1, e1, r);
    bearing_k1(j->p2, j->e2, r);
    r->k1ab = r->k1ab_before = r->k1 * r->alpha_b;
    // The cap needs a joint with one shear plane, no spacing p_1 and the option set; rivets are
    // left out. Example: k_1·α_b = 2.5·0.8 = 2.0 is cut to 1.5, and the uncut product stays in
    // k1ab_before for the printed comparison.
    r->single_lap = !r->rivet && j->p1 < 0.001 && j->shear_planes == 1 && (j->options & JOINT_OPT_SINGLE_LAP_ONE_ROW);
    if (r->single_lap) {
        r->limited = r->k1ab_before > 1.5;
        if (r->limited)
            r->k1ab = 1.5;
    }
    // Example: k_1 = 2.5, α_b = 0.606, f_u = 360, d = 20, t = 10 and γ_M2 = 1.25 give 87264 N,
    // about 87.3 kN.
    r->F0 = r->k1ab * r->fu * r->d * r->t / gM2;
    // Rivets skip the hole reduction; presetting F_hole gives them a valid value for the steps
    // that follow.
    r->F_hole = r->F0;
    if (!r->rivet)
        reduce_for_hole(j, r);
    double F = r->F_hole;
    r->packing = j->packing != 0;
    // Multiplies the value already reduced for the hole, so F_packing holds both reductions.
    if (r->packing) {
        r->beta_p = Packing_Factor(j, &r->packing_reduces);
        r->tp = j->t_packing;
        r->d_3 = Packing_Diameter(f) / 3.0;
        if (r->packing_reduces)
            F *= r->beta_p;
        r->F_packing = F;
    }
    // the line that prints the resistance last prints it as a total uses it
    const bool holed = r->hole != JointBearingCheck::HOLE_FULL && r->hole != JointBearingCheck::HOLE_PAR_FULL;
    // A slot along the force counted in full prints a line without a number. It therefore does not
    // count as a later resistance line, and the formula line stays the one rounded for the total.
    const double m = j->total_multiplier, kN = F * 0.001;
    shown_as(r->F0, !holed && !r->packing_reduces, m, kN, &r->shown_F0, &r->dec_F0, &r->down_F0);
    bool down;
    shown_as(r->F_hole, !r->packing_reduces, m, kN, &r->shown_hole, &r->dec_hole, &down);
    shown_as(r->F_packing, true, m, kN, &r->shown_packing, &r->dec_packing, &down);
    // Has to follow the shown_as calls: the search for digits aims at shown_F0 with its decimals
    // and its way of rounding.
    bearing_digits(level, gM2, r);
    judge(r, F);
}

namespace {

void print_refusal(FILE *file, const JointBearingCheck &r)
{
    // A refusal as UNUSABLE matches neither branch and leaves no line in the print list.
    if (r.refusal == JointBearingCheck::GAMMA)
        (void)Check_Partial_Factor(file, r.pin ? "M0" : "M2", r.gamma);
    else if (r.refusal == JointBearingCheck::INPUTS)
        (void)Check_Input_Values(r.inputs, r.n_inputs, file, 0, "");
}

void print_pin(FILE *file, int level, const JointBearingCheck &r)
{
    if (level >= 1) {
        Print_OLI_Text(file, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, Colon(level), OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot, r.F0 * 0.001);
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", r.fy_min, r.t);
        Print_OLI_Text(file, "\n");
    }
}

void print_alpha(FILE *file, const JointBearingCheck &r)
{
    const char *dot = OLI_Mult_Dot;
    // With neither distance given α_b comes from f_ub/f_u and 1.0 alone, so one line without terms
    // is enough.
    if (!r.inner && !r.edge) {
        Print_OLI_Text(file, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.*lf\n", OLI_Line_Prefix, r.da, r.alpha_b);
        return;
    }
    if (r.inner)
        Print_OLI_Text(file,
                       "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.*lf  (innen liegende%s)\n",
                       OLI_Line_Prefix, dot, r.da, r.alpha_i, r.who);
    if (r.edge)
        Print_OLI_Text(file, "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.*lf  (am Rand liegende%s)\n",
                       OLI_Line_Prefix, dot, r.da, r.alpha_a, r.who);
    Print_OLI_Text(file,
                   "%s  ê  ║╬\\b╬r = %.*lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.*lf  oder  1.0)\n",
                   OLI_Line_Prefix, r.da, r.alpha_b, r.da, r.fub_fu);
}

void print_k1(FILE *file, const JointBearingCheck &r)
{
    const char *dot = OLI_Mult_Dot;
    if (r.has_i)
        Print_OLI_Text(file,
                       "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.*lf  (innen liegende%s)\n",
                       OLI_Line_Prefix, dot, r.dk, r.k1i, r.who);
    if (r.has_a) {
        // The list names the spacing term just when p_2 is given, because only then did bearing_k1
        // let it limit the edge value.
        char terms[96];
        if (r.has_i)
            std::snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7, 1.4%sp╬\\2╬r/d╬\\0╬r-1.7", dot, dot);
        else
            std::snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7", dot);
        Print_OLI_Text(file, "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(%s) = %.*lf  (am Rand liegende%s)\n",
                       OLI_Line_Prefix, terms, r.dk, r.k1a, r.who);
    }
    if (r.k1_min)
        Print_OLI_Text(file, "%s  ê  k╬\\1╬r = %.*lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n", OLI_Line_Prefix,
                       r.dk, r.k1);
    else
        Print_OLI_Text(file, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.*lf\n", OLI_Line_Prefix, r.dk, r.k1);
}

void print_single_lap(FILE *file, const JointBearingCheck &r)
{
    Print_OLI_Text(file, "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  k╬\\1╬r%s║╬\\b╬r = %.2lf %s 1.5",
                   OLI_Line_Prefix, OLI_Mult_Dot, r.k1ab_before, Get_Sign_Le_Plain((float)r.k1ab_before, 1.5f));
    if (r.limited)
        Print_OLI_Text(file, "  ê  k╬\\1╬r%s║╬\\b╬r = %.2lf", OLI_Mult_Dot, r.k1ab);
    Print_OLI_Text(file, "\n");
}

void print_resistance(FILE *file, int level, const JointBearingCheck &r)
{
    const char *dot = OLI_Mult_Dot;
    Print_OLI_Text(file, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\1╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.*lf kN",
                   OLI_Line_Prefix, Colon(level), dot, dot, dot, dot, r.dec_F0, r.shown_F0);
    if (level == 1) {
        if (r.limited)
            Print_OLI_Text(file, ",  k╬\\1╬r%s║╬\\b╬r = %.2lf", dot, r.k1ab);
        else // k_1 and α_b with the digits whose product gives the printed F_b,Rd
            Print_OLI_Text(file, ",  k╬\\1╬r = %.*lf,  ║╬\\b╬r = %.*lf", r.dk1, r.k1, r.da1, r.alpha_b);
    } else {
        // t with the digits it has (a required thickness is no whole tenth)
        Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.*lf mm", r.fu, r.stainless ? " (s.o.)" : "", r.t_dec,
                       r.t);
        // For a countersunk bolt the printed t is already reduced by half the countersink depth;
        // the note explains why it differs from the plate and takes the place of d.
        if (r.countersink)
            Print_OLI_Text(file, " (Senkschraube)");
        else
            Print_OLI_Text(file, ",  d = %.1lf mm", r.d);
    }
    Print_OLI_Text(file, "\n");
}

void print_hole(FILE *file, const JointBearingCheck &r)
{
    switch (r.hole) {
    case JointBearingCheck::HOLE_PERP:
        Print_OLI_Text(file,
                       "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert "
                       "(F╬\\b,Rd╬r = %.*lf kN)\n",
                       OLI_Line_Prefix, r.dec_hole, r.shown_hole);
        break;
    case JointBearingCheck::HOLE_PAR_FULL:
        Print_OLI_Text(file, "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n",
                       OLI_Line_Prefix);
        break;
    case JointBearingCheck::HOLE_PAR_SHARE:
        Print_OLI_Text(file,
                       "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf abgemindert "
                       "(F╬\\b,Rd╬r = %.*lf kN)\n",
                       OLI_Line_Prefix, r.share / 100.0, r.dec_hole, r.shown_hole);
        break;
    case JointBearingCheck::HOLE_PAR_NONE:
        Print_OLI_Text(file, "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n",
                       OLI_Line_Prefix);
        break;
    case JointBearingCheck::HOLE_LARGE:
        Print_OLI_Text(file,
                       "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = "
                       "%.*lf kN)\n",
                       OLI_Line_Prefix, r.dec_hole, r.shown_hole);
        break;
    default: break;
    }
}

} // namespace

void Print_Joint_Bearing(FILE *file, int level, const JointBearingCheck &r)
{
    if (!file)
        return;
    // A refused record holds no resistance to print, so the function ends after the reason.
    if (r.refusal != JointBearingCheck::NONE) {
        print_refusal(file, r);
        return;
    }
    if (r.pin) {
        print_pin(file, level, r);
    } else {
        if (level > 1) {
            print_alpha(file, r);
            if (r.stainless)
                Print_OLI_Text(file,
                               "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n",
                               OLI_Line_Prefix, OLI_Mult_Dot, OLI_Mult_Dot, r.fu);
            print_k1(file, r);
            if (r.single_lap)
                print_single_lap(file, r);
        }
        if (level >= 1) {
            print_resistance(file, level, r);
            print_hole(file, r);
        }
        // The value passed here is already in kN and rounded, unlike the shear check, which passes
        // newtons divided by 1000.
        if (r.packing)
            Print_Packing(file, level, "Futterblech", "b", r.packing_reduces, r.tp, r.d_3, r.beta_p,
                          r.shown_packing, r.dec_packing);
    }
    if (!r.finite)
        Print_OLI_Text(file, "%s%sTragfähigkeit = %g: kein endlicher Zahlenwert, Nachweis nicht möglich !!%s\n",
                       OLI_Line_Prefix, Get_OLI_Red(), r.raw * 0.001, Get_OLI_Color_Reset());
}

int Calc_Joint_Bearing_Resistance(BoltedJointRecord *j, FILE *file, int level, int plate)
{
    if (!j)
        return 1;
    JointBearingCheck r;
    // Without a file the level is set to 0, which saves the search for printable digits; the
    // resistance is the same.
    Calc_Joint_Bearing(j, plate, file ? level : 0, &r);
    Print_Joint_Bearing(file, level, r);
    *(plate == 2 ? &j->results.Fb_Rd2 : &j->results.Fb_Rd1) = r.F;
    return r.failed;
}

void Calc_Joint_Tension(const BoltedJointRecord *j, JointTensionCheck *r)
{
    *r = JointTensionCheck{};
    const FastenerRecord *f = &j->fastener;
    // Injection bolts get no tension resistance here. This is not counted as a failure, and the
    // wrapper leaves the stored value alone.
    if (f->kind == FASTENER_INJECTION_BOLT) {
        r->refusal = JointTensionCheck::INJECTION;
        return;
    }
    const double gM2 = j->partial_factors ? j->partial_factors->gamma_M2 : 0.0;
    if (Check_Partial_Factor(nullptr, "M2", gM2)) {
        r->refusal = JointTensionCheck::GAMMA_M2;
        r->gamma = gM2;
        r->failed = 1;
        return;
    }
    // A preload that caps the resistance is divided by gamma_M7: without a
    // usable one there is no resistance.
    const double gM7 = j->partial_factors->gamma_M7;
    // The partial-factor record exists at this point: a missing one was read as factor 0 above and
    // already refused. γ_M7 is required just for bolts whose preload caps the resistance, so other
    // fasteners work without it.
    if (Is_Preload_Capped_Bolt(f) && Check_Partial_Factor(nullptr, "M7", gM7)) {
        r->refusal = JointTensionCheck::GAMMA_M7;
        r->gamma = gM7;
        r->failed = 1;
        return;
    }
    r->rivet = f->kind == FASTENER_RIVET;
    // Rivets are judged by their own strength and the hole diameter, bolts by f_ub and A_s. A
    // given preload is judged where it caps the resistance and is replaced by 0 elsewhere, so an
    // unused value cannot refuse the check.
    const CheckedInput inputs[] = {
        {r->rivet ? "f╬\\ur╬r" : "f╬\\ub╬r", r->rivet ? "fur" : "fub", r->rivet ? f->mat.fu : f->fub, 0.0},
        {r->rivet ? "d╬\\0╬r" : "A╬\\s╬r", r->rivet ? "d0" : "As", r->rivet ? f->d0 : f->As, 0.0},
        {"F╬\\p,C╬r", "Fp,C", Is_Preload_Capped_Bolt(f) ? f->given_preload : 0.0, 0.0},
    };
    if (refuse_inputs(r, inputs, JointTensionCheck::INPUTS))
        return;
    // The formula itself lies in the fastener's own check, whose record is kept whole because
    // Print_Fastener_Tension prints from it later.
    r->fastener = Calc_Fastener_Tension_Check(f, j->rupture, gM2, gM7, j->total_multiplier);
    judge_result(r, r->fastener.result);
}

void Print_Joint_Tension(FILE *file, int level, const JointTensionCheck &r)
{
    if (!file)
        return;
    switch (r.refusal) {
    case JointTensionCheck::GAMMA_M2: (void)Check_Partial_Factor(file, "M2", r.gamma); return;
    case JointTensionCheck::GAMMA_M7: (void)Check_Partial_Factor(file, "M7", r.gamma); return;
    case JointTensionCheck::INPUTS: (void)Check_Input_Values(r.inputs, r.n_inputs, file, 0, ""); return;
    case JointTensionCheck::INJECTION: return;
    default: break;
    }
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (level >= 1)
        Print_OLI_Text(file, r.rivet ? "Zugtragfähigkeit eines Niets%s " : "Zugtragfähigkeit einer Schraube%s ",
                       Colon(level));
    Print_Fastener_Tension(file, level, r.fastener);
    Print_OLI_Text(file, "\n");
    if (!r.finite)
        print_not_finite(file, r.raw);
}

int Calc_Joint_Tension_Resistance(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    JointTensionCheck r;
    Calc_Joint_Tension(j, &r);
    Print_Joint_Tension(file, level, r);
    // After the refusal of an injection bolt results.Ft_Rd keeps what it held before; after the
    // other refusals the record's F is written over it.
    if (r.refusal != JointTensionCheck::INJECTION)
        j->results.Ft_Rd = r.F;
    return r.failed;
}

void Calc_Joint_Punching(const BoltedJointRecord *j, JointPunchingCheck *r)
{
    *r = JointPunchingCheck{};
    const FastenerRecord *f = &j->fastener;
    // A rivet has no punching check: no failure, no line, and the wrapper leaves results.Bp_Rd
    // untouched.
    if (f->kind == FASTENER_RIVET) {
        r->refusal = JointPunchingCheck::RIVET;
        return;
    }
    r->gamma = j->partial_factors ? j->partial_factors->gamma_M2 : 0.0;
    if (Check_Partial_Factor(nullptr, "M2", r->gamma)) {
        r->refusal = JointPunchingCheck::GAMMA;
        r->failed = 1;
        return;
    }
    const CheckedInput inputs[] = {
        {"t╬\\1╬r", "t1", j->plate1.t, 0.0}, {"f╬\\u1╬r", "fu1", j->plate1.mat.fu, 0.0},
        {"t╬\\2╬r", "t2", j->plate2.t, 0.0}, {"f╬\\u2╬r", "fu2", j->plate2.mat.fu, 0.0},
        {"s", "s", f->s, 0.0},                 {"e", "e", f->e, 0.0},
    };
    // Both plates are judged, also when two shear planes make plate 2 the one that counts; a bad
    // value in plate 1 then still refuses the check.
    if (refuse_inputs(r, inputs, JointPunchingCheck::INPUTS))
        return;
    r->t_p = j->plate2.t;
    r->f_u = j->plate2.mat.fu;
    // The plate with the smaller product t·f_u governs. Example: 10 mm with 510 gives 5100, 15 mm
    // with 360 gives 5400, so the thinner but stronger plate 1 counts. With two shear planes the
    // fastener's ends bear on the outer plates 2, so plate 1 is not compared.
    if (j->shear_planes != 2 && j->plate1.t * j->plate1.mat.fu < r->t_p * r->f_u) {
        r->t_p = j->plate1.t;
        r->f_u = j->plate1.mat.fu;
    }
    // d_m is the mean of s and e, for example (30 + 33)/2 = 31.5, and is limited to the head
    // diameter of a countersunk bolt.
    r->d_m = (f->s + f->e) / 2.0;
    if (f->countersunk && r->d_m > f->countersunk_head)
        r->d_m = f->countersunk_head;
    // Example: d_m = 31.5, t_p = 10, f_u = 360 and γ_M2 = 1.25 give about 171000 N = 171 kN.
    judge_result(r, 0.6 * PI * r->d_m * r->t_p * r->f_u / r->gamma);
}

void Print_Joint_Punching(FILE *file, int level, const JointPunchingCheck &r)
{
    if (!file)
        return;
    switch (r.refusal) {
    case JointPunchingCheck::GAMMA: (void)Check_Partial_Factor(file, "M2", r.gamma); return;
    case JointPunchingCheck::INPUTS: (void)Check_Input_Values(r.inputs, r.n_inputs, file, 0, ""); return;
    case JointPunchingCheck::RIVET: return;
    default: break;
    }
    if (level >= 1) {
        const char *dot = OLI_Mult_Dot;
        Print_OLI_Text(file,
                       "%sDurchstanztragfähigkeit%s B╬\\p,Rd╬r = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                       OLI_Line_Prefix, Colon(level), dot, dot, dot, dot, r.raw * 0.001);
        if (level == 1)
            Print_OLI_Text(file, ",  t╬\\p╬r = %.1lf mm", r.t_p);
        else
            Print_OLI_Text(file, ",  d╬\\m╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm,  f╬\\u╬r = %.1lf N/mm²", r.d_m, r.t_p,
                           r.f_u);
        Print_OLI_Text(file, "\n");
    }
    if (!r.finite)
        print_not_finite(file, r.raw);
}

int Calc_Joint_Punching_Resistance(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    JointPunchingCheck r;
    Calc_Joint_Punching(j, &r);
    Print_Joint_Punching(file, level, r);
    if (r.refusal != JointPunchingCheck::RIVET)
        j->results.Bp_Rd = r.F;
    return r.failed;
}

// Forms the slip resistance for the ultimate limit state. Rivets leave without failure, a bolt
// that is not slip resistant leaves with one; neither changes the joint's results. Here the inputs
// are judged before the partial factor, so with both unusable the inputs are reported.
void Calc_Joint_Slip(const BoltedJointRecord *j, JointSlipCheck *r)
{
    *r = JointSlipCheck{};
    const FastenerRecord *f = &j->fastener;
    if (f->kind == FASTENER_RIVET) {
        r->refusal = JointSlipCheck::RIVET;
        return;
    }
    if (!f->slip_resistant) {
        r->refusal = JointSlipCheck::NOT_SLIP;
        r->failed = 1;
        return;
    }
    // From here on the wrapper writes results.Fs_Rd, also after a refusal, so that no earlier slip
    // resistance survives a failed check.
    r->stored = true;
    // The tension reduces the slip resistance: a load that is no number
    // must not skip it.
    const CheckedInput inputs[] = {
        {"F╬\\t,Ed╬r", "Ft,Ed", j->loads_given ? j->Ft_Ed : 0.0, -INFINITY},
        {"f╬\\ub╬r", "fub", f->fub, 0.0},
        {"A╬\\s╬r", "As", f->As, 0.0},
        {"F╬\\p,C╬r", "Fp,C", f->given_preload, 0.0},
    };
    // The lower bound -INFINITY in the list lets a negative F_t,Ed pass: it is a valid load and
    // later counts as no tension. When no loads are given, 0 is judged in its place.
    if (refuse_inputs(r, inputs, JointSlipCheck::INPUTS))
        return;
    r->gamma = j->partial_factors ? j->partial_factors->gamma_M3 : 0.0;
    if (Check_Partial_Factor(nullptr, "M3", r->gamma)) {
        r->refusal = JointSlipCheck::GAMMA;
        r->failed = 1;
        return;
    }
    const double gM3 = r->gamma;
    r->hole_type = f->hole_type;
    r->ks = Get_Hole_Slip_Factor(f->hole_type, 1.0);
    r->mu = Get_Friction_Class_Factor(j->friction_class, 0.0);
    r->n = j->shear_planes;
    r->fub = f->fub;
    r->As = f->As;
    r->Fp_C = Calc_Bolt_Preload(f->fub, f->As, nullptr, 0);
    // A given preload replaces the calculated one just when it is not larger, with a margin of 0.1
    // N. Beside a calculated 172 kN a given 160 kN is used, while 180 kN is ignored and 172 kN
    // stays.
    r->given = f->given_preload > 0.001 && f->given_preload < r->Fp_C + 0.1;
    if (r->given)
        r->Fp_C = f->given_preload;
    r->combined =
        f->kind == FASTENER_BOLT && j->loads_given && j->Ft_Ed > 0.001 && j->tension_category != JOINT_TENSION_NONE;
    // Example: k_s = 1, n = 2, μ = 0.5, F_p,C = 172 kN and γ_M3 = 1.25 give 137.6 kN; a tension of
    // 50 kN lowers the preload to 172 - 40 = 132 and the result to 105.6 kN. A tension above
    // F_p,C/0.8 makes the result negative, which is judged as failed with resistance 0.
    const double F = r->combined ? r->ks * r->n * r->mu * (r->Fp_C - 0.8 * j->Ft_Ed) / gM3
                                 : r->ks * r->n * r->mu * r->Fp_C / gM3;
    judge_result(r, F);
}

void Print_Joint_Slip(FILE *file, int level, const JointSlipCheck &r)
{
    if (!file)
        return;
    switch (r.refusal) {
    case JointSlipCheck::NOT_SLIP:
        Print_OLI_Red_Note(file, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return;
    case JointSlipCheck::INPUTS: (void)Check_Input_Values(r.inputs, r.n_inputs, file, 0, ""); return;
    case JointSlipCheck::GAMMA: (void)Check_Partial_Factor(file, "M3", r.gamma); return;
    case JointSlipCheck::RIVET: return;
    default: break;
    }
    const bool out = level >= 1;
    const char *dot = OLI_Mult_Dot;
    if (level > 1) {
        Print_OLI_Text(file, "%sBemessungswert des Gleitwiderstands:\n", OLI_Line_Prefix);
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        switch (r.hole_type) {
        case HOLE_NORMAL: Print_OLI_Text(file, "Normales Lochspiel"); break;
        case HOLE_OVERSIZE: Print_OLI_Text(file, "Übergroßes Loch"); break;
        case HOLE_SHORT_SLOT_PERP:
        case HOLE_SHORT_SLOT_PAR:
            Print_OLI_Text(file, "Kurzes Langloch %s zur Kraftrichtung",
                           r.hole_type == HOLE_SHORT_SLOT_PERP ? OLI_Perp_Text : OLI_Par_Text);
            break;
        // The remaining types here are the two long slots; a new hole type would need its own case
        // or be printed as a long slot.
        default:
            Print_OLI_Text(file, "Großes Langloch %s zur Kraftrichtung",
                           r.hole_type == HOLE_LONG_SLOT_PERP ? OLI_Perp_Text : OLI_Par_Text);
            break;
        }
        Print_OLI_Text(file, "  ê  Beiwert k╬\\s╬r = %.2lf\n", r.ks);
        Print_OLI_Text(file, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, r.n);
    }
    if (out) {
        Print_OLI_Text(file, "%sVorspannkraft ", OLI_Line_Prefix);
        // A given preload is printed as a plain number, while a calculated one is printed together
        // with the values it comes from.
        if (r.given)
            Print_OLI_Text(file, "F╬\\p,C╬r = %.1lf kN", r.Fp_C * 0.001);
        else
            Print_Bolt_Preload(file, level, r.Fp_C, r.fub, r.As);
        Print_OLI_Text(file, "\n");
        if (r.combined) {
            Print_OLI_Text(file, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix,
                           Colon(level));
            // Prints raw, so a preload used up by the tension shows up as a negative resistance
            // and explains the failure.
            Print_OLI_Text(file, "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN",
                           OLI_Line_Prefix, dot, dot, dot, dot, r.raw * 0.001);
        } else {
            Print_OLI_Text(file, "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN",
                           OLI_Line_Prefix, Colon(level), dot, dot, dot, r.raw * 0.001);
        }
        if (level == 1)
            Print_OLI_Text(file, ",  k╬\\s╬r = %.2lf,  n = %d", r.ks, r.n);
        Print_OLI_Text(file, "\n");
    }
    if (!r.finite)
        print_not_finite(file, r.raw);
}

int Calc_Joint_Slip_Resistance(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    JointSlipCheck r;
    Calc_Joint_Slip(j, &r);
    Print_Joint_Slip(file, level, r);
    if (r.stored) {
        j->results.Fs_Rd = r.F;
        // The preload is passed on just when the check was carried through; after a refusal
        // results.Fp_C keeps its earlier value.
        if (r.refusal == JointSlipCheck::NONE)
            j->results.Fp_C = r.Fp_C;
    }
    return r.failed;
}

// Serviceability counterpart of pin_bearing with 0.6 instead of 1.5 and γ_M6,ser. Unlike the
// checks above it has no record: it calculates, prints and stores in one pass, and its line is
// printed before the result is judged.
int Calc_Pin_Bearing_Resistance_SLS(BoltedJointRecord *j, FILE *file, int level, int plate)
{
    if (!j)
        return 1;
    const FastenerRecord *f = &j->fastener;
    const PlateRecord *pl = plate == 2 ? &j->plate2 : &j->plate1;
    double *slot = plate == 2 ? &j->results.Fb_Rd_ser2 : &j->results.Fb_Rd_ser1;
    double g;
    // Storing 0 counts as success in Store, so the 1 is added to report the missing factor while
    // the slot is cleared.
    if (!Gamma(j, &PartialFactorRecord::gamma_M6_ser, "M6,ser", file, &g))
        return Store(file, slot, 0.0) | 1;
    if (Refuse_Pin_Inputs(j, pl, file, slot))
        return 1;
    const double fy = std::fmin(f->mat.fy, pl->mat.fy);
    // Example: f_y = 235, d = 30, t = 20 and γ_M6,ser = 1.0 give 84600 N = 84.6 kN.
    const double F = 0.6 * fy * f->pin_d * pl->t / g;
    if (file && level >= 1) {
        const char *dot = OLI_Mult_Dot;
        Print_OLI_Text(file,
                       "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = %.2lf kN",
                       OLI_Line_Prefix, Colon(level), dot, dot, dot, F * 0.001);
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", fy, pl->t);
        Print_OLI_Text(file, "\n");
    }
    return Store(file, slot, F);
}

int Calc_Pin_Bearing_Stress_SLS(BoltedJointRecord *j, FILE *file, int level, int plate)
{
    if (!j)
        return 1;
    const FastenerRecord *f = &j->fastener;
    // For other fasteners there is no contact stress to form: the result is 0 and the slot is not
    // touched.
    if (f->kind != FASTENER_PIN)
        return 0;
    const PlateRecord *pl = plate == 2 ? &j->plate2 : &j->plate1;
    double *slot = plate == 2 ? &j->results.sigma_h_Ed2 : &j->results.sigma_h_Ed1;
    // With two shear planes each plate 2 takes half of the force, plate 1 all of it.
    const bool halved = plate == 2 && j->shear_planes == 2;
    const double F = halved ? j->F_Ed_ser / 2.0 : j->F_Ed_ser;
    const double t = pl->t, d = f->pin_d, E = pl->mat.E;
    const CheckedInput inputs[] = {
        {"F╬\\b,Ed,ser╬r", "Fb,Ed,ser", F, -INFINITY}, {"t", "t", t, 0.0}, {"d", "d", d, 0.0},
        {"d╬\\0╬r", "d0", f->d0, 0.0},                 {"E", "E", E, 0.0},
    };
    // The value -1 marks a stress that could not be formed. Whoever reads the slot has to test for
    // it before comparing, because it would otherwise pass every upper limit.
    if (Check_Input_Values(inputs, sizeof inputs / sizeof *inputs, file, 0, "") != CHECK_PASSED) {
        *slot = -1.0;
        return 1;
    }
    const double c = t * d * d;
    // Example: F = 50000 N, d_0 - d = 1, E = 210000, t = 20 and d = 30 give c = 18000, x = 583333
    // and a stress of about 451 N/mm². A pin that fills its hole has x = 0 and no stress.
    const double x = c > 0.001 ? F * (f->d0 - d) * E / c : -1.0;
    // x turns negative for a negative force or a hole smaller than the pin; such a value must not
    // reach the square root.
    if (!(c > 0.001) || !Is_Judgeable(x, -0.001)) {
        *slot = -1.0;
        return 1;
    }
    // Tiny values, including a slightly negative x from rounding, are set to 0 before the root is
    // taken.
    const double sigma = x < 0.001 ? 0.0 : 0.591 * std::sqrt(x);
    *slot = sigma;
    if (file) {
        if (level >= 1) {
            const char *dot = OLI_Mult_Dot;
            Print_OLI_Text(file,
                           "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = "
                           "%.1lf N/mm²",
                           OLI_Line_Prefix, Colon(level), dot, dot, dot, dot, sigma);
            if (level > 1 && halved)
                Print_OLI_Text(file, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
        }
        Print_OLI_Text(file, "\n");
    }
    return 0;
}

namespace {

// The numbers block tearing judges before it forms a resistance.
void block_tearing_inputs(const BlockTearingResistanceCheck &r, CheckedInput (&v)[5])
{
    // Used by the calculation and by the printing, so the printed reasons come from the same
    // values in the same order as the refusal.
    v[0] = {"t", "t", r.m, 0.0};
    v[1] = {"A╬\\nt╬r", "Ant", r.a_nt, 0.0};
    v[2] = {"A╬\\nv╬r", "Anv", r.a_nv, 0.0};
    v[3] = {"f╬\\y╬r", "fy", r.fy, 0.0};
    v[4] = {"f╬\\u╬r", "fu", r.fu, 0.0};
}

} // namespace

// Returns a record and touches no joint. The given values are stored before the tests so that the
// print function can show why a check was refused; a caller has to look at refusal before using
// V_eff.
BlockTearingResistanceCheck Calc_Block_Tearing_Resistance(bool centric, double m, double a_nt, double a_nv, double fy,
                                                          double fu, double gamma_M0, double gamma_M2)
{
    BlockTearingResistanceCheck r;
    r.centric = centric;
    r.m = m;
    r.a_nt = a_nt;
    r.a_nv = a_nv;
    r.fy = fy;
    r.fu = fu;
    r.gamma_M0 = gamma_M0;
    r.gamma_M2 = gamma_M2;
    // Both factors are needed because tension divides by γ_M2 and shear by γ_M0; one unusable
    // factor refuses the whole check.
    if (!Is_Usable_Partial_Factor(gamma_M0) || !Is_Usable_Partial_Factor(gamma_M2)) {
        r.refusal = BlockTearingResistanceCheck::GAMMA;
        return r;
    }
    CheckedInput inputs[5];
    block_tearing_inputs(r, inputs);
    if (Check_Input_Values(inputs, 5, nullptr, 0, "") != CHECK_PASSED) {
        r.refusal = BlockTearingResistanceCheck::INPUTS;
        return r;
    }
    r.A_nt = m * a_nt;
    r.A_nv = m * a_nv;
    // Example: m = 10, a_nt = 50, a_nv = 150, f_u = 360, f_y = 235, γ_M0 = 1.0 and γ_M2 = 1.25
    // give 144.0 kN tension and 203.5 kN shear, together 347.5 kN. For an eccentric load the
    // tension part is halved to 72.0 and the sum is 275.5 kN.
    r.tension = (centric ? 1.0 : 0.5) * r.A_nt * fu / gamma_M2;
    r.shear = r.A_nv * fy / (SQRT3 * gamma_M0);
    r.V_eff = r.tension + r.shear;
    return r;
}

void Print_Block_Tearing(FILE *file, int level, const BlockTearingResistanceCheck &r)
{
    // Here the refusals too are silent below level 1, unlike in the print functions above.
    if (!file || level < 1)
        return;
    if (r.refusal == BlockTearingResistanceCheck::GAMMA) {
        // each refused factor gets its line
        (void)Check_Partial_Factor(file, "M0", r.gamma_M0);
        (void)Check_Partial_Factor(file, "M2", r.gamma_M2);
        return;
    }
    if (r.refusal == BlockTearingResistanceCheck::INPUTS) {
        // The input list is built anew from the stored values, since this record does not keep the
        // list itself.
        CheckedInput inputs[5];
        block_tearing_inputs(r, inputs);
        (void)Check_Input_Values(inputs, 5, file, 0, "");
        return;
    }
    const char *dot = OLI_Mult_Dot;
    if (level > 1)
        Print_OLI_Text(file, r.centric ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n"
                                       : "%sSchraubengruppe unter exzentrischer Belastung:\n",
                       OLI_Line_Prefix);
    if (r.centric)
        Print_OLI_Text(file,
                       "%sSchubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / "
                       "└╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, dot, dot, r.V_eff * 0.001);
    else
        Print_OLI_Text(file,
                       "%sSchubwiderstand V╬\\eff,Rd╬r = (0.5%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) "
                       "/ └╬\\M0╬r = %.2lf kN",
                       OLI_Line_Prefix, dot, dot, dot, r.V_eff * 0.001);
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²", r.fu, r.fy);
    Print_OLI_Text(file, "\n");
}
