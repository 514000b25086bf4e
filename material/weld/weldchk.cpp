// Weld resistance check of a weld joint.
#include "material/weld/weldchk.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"

#include <algorithm>
#include <cmath>

namespace {

// The limit is an absolute 0.001 whatever the unit of x, and the sign does not count. NaN compares
// false and so reads as zero here, which is why Check_Weld_Joint tests the results for finite
// values at the end.
bool Nonzero(double x)
{
    return std::fabs(x) > 0.001;
}

// How the force F_N of the print list is made up.
enum MomentForm { FORM_FULL, FORM_BOTH, FORM_PAIR, FORM_ECCENTRIC };

// Called when the section forces cannot be turned into root forces, so that the record does not go
// on showing the forces of an earlier run.
void Clear_Forces(WeldJointRecord *j)
{
    j->F_sigma_perp = j->F_tau_perp = j->F_tau_par = 0.0;
    j->F_w_Ed = 0.0;
}

// "╬HFehler╬r: <symbol> < 0 !!"
void Print_Negative(FILE *file, const char *symbol)
{
    if (file)
        Print_OLI_Text(file, "%s╬HFehler╬r: %s < 0 %s\n", OLI_Line_Prefix, symbol, Get_OLI_Alert());
}

// A resistance of 0: without a load the comparison is skipped (blue note);
// with a load the check fails.
CheckResult Print_Zero_Resistance(FILE *file, const char *symbol, bool loaded)
{
    // The file decides only whether the note appears; the result depends on the load alone, so a
    // silent run gives the same answer.
    if (file) {
        if (loaded)
            Print_OLI_Text(file, "%s%s = 0  ê  Widerstand = 0, Nachweis nicht möglich %s\n", OLI_Line_Prefix, symbol,
                           Get_OLI_Alert());
        else
            Print_OLI_Text(file, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, symbol,
                           Get_OLI_Alert_Blue());
    }
    return Fail_If(loaded);
}

// The scale and the texts serve the printed line. The utilisation is formed from the stored
// values, so a wrong scale would falsify the listing but not the result.
struct Comparison {
    const char *e_symbol; // design value
    const char *r_symbol; // resistance
    const char *unit;
    double scale;         // stored unit to printed unit
};

// Forces per length are stored in N/m: 1 500 000 N/m times 0.00001 prints as 15.00 kN/cm.
const Comparison FORCE_CMP = {"F╬\\w,Ed╬r", "F╬\\w,Rd╬r", "kN/cm", 0.00001};
const Comparison COND1_CMP = {"╠╬\\1,w,Ed╬r", "f╬\\1w,d╬r", "N/mm²", 1.0};
const Comparison COND2_CMP = {"╠╬\\2,w,Ed╬r", "f╬\\2w,d╬r", "N/mm²", 1.0};

// E against R: a negative R is an error, a zero R skips the comparison (or
// fails it under a load), else U = E/R (Round_Utilisation) enters U_max.
// Fails when the comparison failed.
CheckResult Compare_Design(WeldJointRecord *j, FILE *file, const char *label, const Comparison &c, double E, double R)
{
    // This test has to come first: NaN compares false with everything, so it would pass both tests
    // of R below and end up in the quotient.
    if (!std::isfinite(E) || !std::isfinite(R)) {
        // Nothing to compare: the check fails, and U_max says so.
        if (file)
            Print_OLI_Text(file, "%s%s = %g,  %s = %g: kein endlicher Zahlenwert  ê  Nachweis nicht möglich %s\n",
                           OLI_Line_Prefix, c.e_symbol, E * c.scale, c.r_symbol, R * c.scale, Get_OLI_Alert());
        j->U_max = std::max(j->U_max, UTILISATION_UNJUDGED);
        return CHECK_FAILED;
    }
    // A resistance between -TOL_PRESENT and TOL_PRESENT counts as zero and falls to the next test;
    // only a value clearly below that is reported as negative. U_max is left as it was.
    if (R < -TOL_PRESENT) {
        Print_Negative(file, c.r_symbol);
        return CHECK_FAILED;
    }
    if (R < TOL_PRESENT)
        return Print_Zero_Resistance(file, c.r_symbol, E > TOL_PRESENT);
    // R is at least TOL_PRESENT here, so the division is defined.
    const double U = Round_Utilisation(E / R);
    if (file)
        Print_OLI_Text(file, "%s%s = %.2lf %s  %s  %s = %.2lf %s  ê  U╬\\%s╬r = %s  %s\n", OLI_Line_Prefix,
                       c.e_symbol, E * c.scale, c.unit, Get_Sign_Le_Plain(E * c.scale, R * c.scale), c.r_symbol,
                       R * c.scale, c.unit, label, Get_OLI_Relation_To_One(U).c_str(),
                       U <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
    // The maximum collects over several calls: conditions 1 and 2, and the two angle runs of an
    // oblique weld, all enter the same U_max.
    j->U_max = std::max(j->U_max, U);
    // Passed means that the comparison could be made, not that the weld holds. With E = 12 and R =
    // 10 the function still passes; the utilisation of 1.2 in U_max is what Check_Weld_Joint later
    // turns into an overload.
    return CHECK_PASSED;
}

// The forces per length at the weld root and how F_N is made up.
struct RootForces {
    MomentForm form;
    // In N/mm, formed from amounts, so the direction of the section forces is no longer contained
    // in them.
    double F_N, F_Vpar, F_Vperp;
    // In Nmm, and 0 in every form but FORM_ECCENTRIC.
    double dM;           // additional moment of the eccentric one-sided weld
    bool dM_negative;    // it was negative: no tension at the root
    double psi;          // angle of the throat plane, degrees
    // In N/mm and signed, unlike F_N and F_V,perp; the stresses are later taken from their
    // amounts.
    double Fs, Ft;       // F_N and F_V,perp on the throat plane
    bool both_throats;   // both throat pairs formed (F_N and F_V,perp present)
    bool second_throat;  // the throat with F_N sin - F_V cos, F_N cos + F_V sin governs
};

// F_N, F_V,par and F_V,perp per length from the section forces of plate 2.
void calc_section_forces(const WeldJointRecord *j, FILE *file, int level, RootForces *r)
{
    // The forces go into one of four forms, chosen by weld type, side and options. Each form
    // builds a total normal force F_N0, which is divided by the length that carries it; print_f_n
    // repeats the same case distinction for the formula, so both must change together.
    const WeldRecord *w = &j->weld;
    const double l_eff = j->l_eff, t2 = j->plate2.t, a = w->a;
    // Moments are stored in Nm and needed in Nmm, because lengths and thicknesses are in mm.
    const double N = j->N_Ed, M_par = j->M_par_Ed * 1000.0, M_perp = j->M_perp_Ed * 1000.0;
    const int side = j->side;
    r->dM = 0.0;
    r->dM_negative = false;
    if (w->type == WELD_BUTT && w->full_pen) {
        // The joint is treated as a solid section l_eff by t2, so a moment gives 6M/t2 or 6M/l_eff
        // as an equivalent force. N = 100 000 N and M_par = 100 Nm with t2 = 10 and l_eff = 200
        // give (100 000 + 60 000)/200 = 800 N/mm.
        r->form = FORM_FULL;
        // Tension from N and the bending stress of M_par add on one face,
        // whatever their signs: only the other face is relieved.
        r->F_N = (std::fabs(N) + 6.0 * std::fabs(M_par) / t2 + 6.0 * std::fabs(M_perp) / l_eff) / l_eff;
        r->F_Vpar = std::fabs(j->V_par_Ed) / l_eff;
        r->F_Vperp = std::fabs(j->V_perp_Ed) / l_eff;
        return;
    }
    // The eccentric form needs a single side and both options. A single side without them is
    // calculated as one weld of a pair, with half of N.
    const bool eccentric = side != WELD_SIDE_BOTH && (j->options & WELD_OPT_DIRECTIONAL)
                           && (j->options & WELD_OPT_ONE_SIDED);
    double l = l_eff, F_N0;
    // M_par acts as a couple M_par/t2 on the two welds; it is doubled because the sum is then
    // spread over both lengths. N = 100 000 N, M_par = 100 Nm, t2 = 10 and l_eff = 200 give 120
    // 000/400 = 300 N/mm, the same as (50 000 + 10 000)/200 for the more heavily loaded weld.
    if (side == WELD_SIDE_BOTH) {
        r->form = FORM_BOTH;
        F_N0 = std::fabs(N) + 2.0 * std::fabs(M_par) / t2;
        // The doubled length also serves the two shear forces below, so each weld takes half of
        // them.
        l = 2.0 * l_eff;
        if (file && level >= 1)
            Print_OLI_Text(file, "%sbezogen auf 2 Nähte  ê  l╬\\eff╬r = %.1lf mm\n", OLI_Line_Prefix, l);
    } else if (eccentric) {
        r->form = FORM_ECCENTRIC;
        // N acts in the middle of plate 2 and so has the lever arm t2/2 to the weld on its face.
        // M_par adds to this on the right side and reduces it on the left, hence the two signs.
        double dM = side == WELD_SIDE_RIGHT ? N * t2 / 2.0 + M_par : N * t2 / 2.0 - M_par;
        // A positive moment opens the root and enters as dM/a. N = 20 000 N with t2 = 10 and no
        // M_par gives dM = 100 000 Nmm; with a = 5 the force rises from 20 000 to 40 000 N.
        // Without a throat the quotient is left out to avoid dividing by zero.
        if (dM > 0.001) {
            F_N0 = a >= 0.001 ? std::fabs(N + dM / a) : std::fabs(N);
        } else {
            // A moment that closes the root is dropped rather than credited against N. The flag
            // affects no force; it only selects the note in print_f_n.
            r->dM_negative = dM < -0.001;
            dM = 0.0;
            F_N0 = std::fabs(N);
        }
        r->dM = dM;
    } else {
        // One weld of the pair takes N/2 and one force of the couple M_par/t2. The sign depends on
        // the side, so a moment that loads the left weld relieves the right one, and the amount is
        // taken only after the two are added.
        r->form = FORM_PAIR;
        F_N0 = side == WELD_SIDE_RIGHT ? std::fabs(N / 2.0 - M_par / t2) : std::fabs(N / 2.0 + M_par / t2);
    }
    r->F_Vpar = std::fabs(j->V_par_Ed) / l;
    r->F_Vperp = std::fabs(j->V_perp_Ed) / l;
    // M_perp bends the weld lines in their own plane: side by side, the two
    // welds of both sides have the modulus 2 l_eff²/6, so the end force is
    // 6 M_perp / l_eff over 2 l_eff (12 M_perp / l² with l = 2 l_eff).
    const double M_perp_term = 6.0 * std::fabs(M_perp) / l_eff;
    // Slot and plug welds carry no normal force in this model; for them only the shear forces go
    // on to the throat plane.
    r->F_N = w->type == WELD_SLOT || w->type == WELD_PLUG ? 0.0 : (F_N0 + M_perp_term) / l;
}

// The larger utilisation of the directional method that the throat forces
// give, up to the common factor 1/(a f_1w,d): condition 1 against condition 2
// (f_2w,d/f_1w,d = 0.9 beta_w).
double directional_measure(double Fs, double Ft, double F_Vpar, double beta_w)
{
    // Only the ranking of two force pairs matters, so the throat and the strength are left out.
    // With Fs = 100, no shear and beta_w = 0.8, condition 1 gives 100 and condition 2 gives
    // 100/0.72 = 138.9, so condition 2 decides.
    const double cond1 = std::sqrt(Fs * Fs + 3.0 * (Ft * Ft + F_Vpar * F_Vpar));
    // Written as a negated comparison so that NaN is caught as well. Without a usable beta_w the
    // ranking rests on condition 1, and the division below is avoided.
    if (!(beta_w > 0.001) || !std::isfinite(beta_w))
        return cond1;
    return std::max(cond1, std::fabs(Fs) / (0.9 * beta_w));
}

// F_N and F_V,perp turned onto the throat plane. The welds on both sides of
// plate 2 face opposite ways: F_V,perp adds to the normal force on one
// throat and to the shear on the other, so both pairs are formed and the one
// that loads its weld more (by the directional method, beta_w given) is kept.
// A single weld (side 1 or 2) gets the same: F_N and F_V,perp are taken by
// their amounts, so which pair the weld carries (the direction of V_perp
// against the side and the sign of the normal force) is not known here, and
// the worse one is kept.
void calc_throat_forces(const WeldJointRecord *j, RootForces *r)
{
    const WeldRecord *w = &j->weld;
    // The throat of a fillet weld halves the opening angle, so 90° between the plates gives psi =
    // 45°. For a butt weld the full angle is used.
    double psi = w->type == WELD_BUTT ? w->theta : w->theta / 2.0;
    if (w->theta < 0.1)
        psi = 90.0;
    r->psi = psi;
    r->both_throats = r->second_throat = false;
    // An in-line joint has its throat square to the force, so F_N is all normal force and F_V,perp
    // all shear. The second pair would differ only in the sign of the shear, which changes no
    // utilisation, so the function can end here.
    if (w->theta < 0.1) {
        r->Fs = r->F_N;
        r->Ft = -r->F_Vperp;
        return;
    }
    // With psi = 45°, F_N = 300 and F_V,perp = 100 the first pair is Fs = 282.8, Ft = 141.4 and
    // the second Fs = 141.4, Ft = 282.8. For beta_w = 0.8 the measures are 392.8 and 509.9, so the
    // second pair is kept.
    double s = std::sin(psi * DEG_TO_RAD), c = std::cos(psi * DEG_TO_RAD);
    r->Fs = r->F_N * s + r->F_Vperp * c;
    r->Ft = r->F_N * c - r->F_Vperp * s;
    // If one of the two forces is missing, both pairs have the same amounts and there is nothing
    // to choose between.
    if (!Nonzero(r->F_Vperp) || !Nonzero(r->F_N))
        return;
    r->both_throats = true;
    const double Fs2 = r->F_N * s - r->F_Vperp * c, Ft2 = r->F_N * c + r->F_Vperp * s;
    double fu = 0.0, bw = 0.0;
    Get_Weld_Governing_Strength(&j->plate1, &j->plate2, &fu, &bw);
    // On a tie the first pair stays, so the printed signs are the same from run to run.
    if (directional_measure(Fs2, Ft2, r->F_Vpar, bw) > directional_measure(r->Fs, r->Ft, r->F_Vpar, bw)) {
        r->Fs = Fs2;
        r->Ft = Ft2;
        r->second_throat = true;
    }
}

// The formula of F_N: its terms as the section forces make it up, with the
// bars of the amounts the value is formed from.
void print_f_n(const WeldJointRecord *j, const RootForces &r, FILE *file)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot, *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    const int side = j->side;
    const double M_par = j->M_par_Ed * 1000.0, M_perp = j->M_perp_Ed * 1000.0;
    if (r.dM > 0.001)
        Print_OLI_Text(file,
                       "%sZusatzmoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf kNm\n",
                       p, pp, dot, side == WELD_SIDE_RIGHT ? "+" : "-", pp, r.dM * 1e-6);
    else if (r.dM_negative)
        Print_OLI_Text(file,
                       "%sZusatzmoment aus Lastexzentrizität muss nicht berücksichtigt werden (kein Zug in der Nahtwurzel)\n",
                       p);
    Print_OLI_Text(file, "%sF╬\\N,Ed╬r = ", p);
    // In the eccentric form the term appears because of dM, not M_par: N alone already produces an
    // additional moment through its lever arm t2/2.
    const bool term = r.form == FORM_ECCENTRIC ? r.dM > 0.001 : Nonzero(M_par);
    const bool grouped = r.form == FORM_PAIR || r.form == FORM_ECCENTRIC; // one amount over N and M_par
    // FORM_PAIR is excluded from the short formula because its N is halved, which the plain
    // |N|/l_eff would not show.
    if (!term && !Nonzero(M_perp) && r.form != FORM_PAIR) {
        Print_OLI_Text(file, "|N╬\\Ed╬r| / l╬\\eff╬r = %.2lf kN/cm\n", r.F_N * 0.01);
        return;
    }
    Print_OLI_Text(file, "(");
    // In these forms the value is the amount of a signed sum, so N and the moment must stand
    // inside one pair of bars. In the other forms each has its own amount.
    if (grouped && term) {
        if (r.form == FORM_PAIR)
            Print_OLI_Text(file, "|N╬\\Ed╬r/2 %s M╬\\%s,Ed╬r/t╬\\2╬r|", side == WELD_SIDE_RIGHT ? "-" : "+", pp);
        else
            Print_OLI_Text(file, "|N╬\\Ed╬r + úM╬\\%s,Ed╬r/a|", pp);
    } else {
        Print_OLI_Text(file, r.form == FORM_PAIR ? "|N╬\\Ed╬r|/2" : "|N╬\\Ed╬r|");
        if (term && r.form == FORM_FULL)
            Print_OLI_Text(file, " + 6%s|M╬\\%s,Ed╬r|/t╬\\2╬r", dot, pp);
        else if (term && r.form == FORM_BOTH)
            Print_OLI_Text(file, " + 2%s|M╬\\%s,Ed╬r|/t╬\\2╬r", dot, pp);
    }
    // In FORM_BOTH the printed l_eff is the doubled length l. The calculated 6 M_perp/l_eff is
    // then 12 M_perp/l, which is why the factor changes although the force is the same.
    if (Nonzero(M_perp))
        Print_OLI_Text(file, " + %s%s|M╬\\%s,Ed╬r|/l╬\\eff╬r", r.form == FORM_BOTH ? "12" : "6", dot, sp);
    Print_OLI_Text(file, ") / l╬\\eff╬r = %.2lf kN/cm\n", r.F_N * 0.01);
}

// One force on the throat plane: F_N and F_V,perp turned by psi (stress
// symbol ╠ or Í, the functions of psi and the sign between them), or 0.
void print_throat_force(FILE *file, const char *stress, const char *f_N, const char *sign, const char *f_V,
                        double F, double F_Vperp)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot, *sp = OLI_Perp_Text;
    // A zero can also come from two terms that cancel: at psi = 45° with F_N equal to F_V,perp,
    // the first pair has no shear.
    if (!Nonzero(F)) {
        Print_OLI_Text(file, "%sF╬\\Ed╬r(%s╬\\%s╬r) = 0\n", p, stress, sp);
        return;
    }
    Print_OLI_Text(file, "%sF╬\\Ed╬r(%s╬\\%s╬r) = F╬\\N,Ed╬r%s%s(║)", p, stress, sp, dot, f_N);
    if (F_Vperp > 0.001)
        Print_OLI_Text(file, "%sF╬\\V%s,Ed╬r%s%s(║)", sign, sp, dot, f_V);
    Print_OLI_Text(file, " = %.2lf kN/cm\n", F * 0.01);
}

// The forces and their parts on the throat plane, above level 1.
void print_root_forces(const WeldJointRecord *j, const RootForces &r, FILE *file)
{
    const char *p = OLI_Line_Prefix, *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    const bool full = j->weld.type == WELD_BUTT && j->weld.full_pen;
    Print_OLI_Text(file, "%sBemessungswerte der %smaximalen Kräfte:\n", p, full ? "" : "im Wurzelpunkt wirkenden ");
    if (r.F_N > 0.001)
        print_f_n(j, r, file);
    if (r.F_Vpar > 0.001)
        Print_OLI_Text(file, "%sF╬\\V%s,Ed╬r = |V╬\\%s,Ed╬r| / l╬\\eff╬r = %.2lf kN/cm\n", p, pp, pp, r.F_Vpar * 0.01);
    if (r.F_Vperp > 0.001)
        Print_OLI_Text(file, "%sF╬\\V%s,Ed╬r = |V╬\\%s,Ed╬r| / l╬\\eff╬r = %.2lf kN/cm\n", p, sp, sp, r.F_Vperp * 0.01);
    // Everything printed above this heading refers to the plates, everything below to the throat
    // plane turned by psi.
    Print_OLI_Text(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n", p,
                   r.psi);
    if (r.both_throats && j->side == WELD_SIDE_BOTH)
        Print_OLI_Text(file, "%sbeidseitige Naht: F╬\\V%s,Ed╬r belastet die beiden Nähte gegensinnig, maßgebend ist die "
                             "ungünstigere\n", p, sp);
    else if (r.both_throats)
        Print_OLI_Text(file, "%sF╬\\V%s,Ed╬r wirkt je nach Richtung mit oder gegen F╬\\N,Ed╬r, maßgebend ist die "
                             "ungünstigere\n", p, sp);
    // The signs have to follow calc_throat_forces: the second pair has minus in the normal force
    // and plus in the shear, the first pair the other way round.
    print_throat_force(file, "╠", "sin", r.second_throat ? " - " : " + ", "cos", r.Fs, r.F_Vperp);
    print_throat_force(file, "Í", "cos", r.second_throat ? " + " : " - ", "sin", r.Ft, r.F_Vperp);
    if (Nonzero(r.F_Vpar))
        Print_OLI_Text(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/cm\n", p, pp, pp, r.F_Vpar * 0.01);
    else
        Print_OLI_Text(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", p, pp);
}

// The forces on the throat plane in one line (level 1).
void print_root_forces_line(const RootForces &r, FILE *file)
{
    const char *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    Print_OLI_Text(file, "%sKräfte auf der wirksamen Nahtfläche:  ", OLI_Line_Prefix);
    // Components that are zero are left out of the line altogether, while the detailed listing
    // prints them as 0.
    if (Nonzero(r.Fs))
        Print_OLI_Text(file, "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/cm  ", sp, r.Fs * 0.01);
    if (Nonzero(r.Ft))
        Print_OLI_Text(file, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", sp, r.Ft * 0.01);
    if (Nonzero(r.F_Vpar))
        Print_OLI_Text(file, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", pp, r.F_Vpar * 0.01);
    Print_OLI_Text(file, "\n");
}

// Forces per length at the weld root from the section forces of plate 2,
// decomposed onto the throat plane (stored in N/m). 1 when they cannot be
// determined.
int Section_Root_Forces(WeldJointRecord *j, FILE *file, int level)
{
    const char *p = OLI_Line_Prefix;
    const double l_eff = j->l_eff, t2 = j->plate2.t;
    // The length divides every force. The thickness is demanded when M_par is present, because
    // that moment is converted into forces by dividing by t2.
    if (l_eff < 0.001 || (t2 < 0.001 && Nonzero(j->M_par_Ed * 1000.0))) {
        if (file) {
            if (level > 1)
                Print_OLI_Text(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n", p);
            if (l_eff < 0.001)
                Print_OLI_Text(file, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n", p, Get_OLI_Alert());
            else
                Print_OLI_Text(file, "%sBlechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar %s\n", p, Get_OLI_Alert());
        }
        // The old forces are removed before the failure is returned, so a caller that still reads
        // the record finds zeros.
        Clear_Forces(j);
        return 1;
    }
    RootForces r;
    calc_section_forces(j, file, level, &r);
    calc_throat_forces(j, &r);
    // From N/mm to N/m: 282.8 N/mm is stored as 282 800. The signs of the normal force and of the
    // shear across the weld are kept.
    j->F_sigma_perp = r.Fs * 1000.0;
    j->F_tau_perp = r.Ft * 1000.0;
    j->F_tau_par = r.F_Vpar * 1000.0;
    // The results are already stored at this point, so a run without a file leaves the same record
    // as a printing one.
    if (!file)
        return 0;
    if (level > 1)
        print_root_forces(j, r, file);
    else if (level == 1)
        print_root_forces_line(r, file);
    return 0;
}

void Print_Resultant_Heading(FILE *file, int level)
{
    if (file && level > 1)
        Print_OLI_Text(file, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n",
                       OLI_Line_Prefix);
}

// Throat and stresses of the directional method from the forces per length.
// 1 when there is a force but no throat.
int Calc_Throat_Stresses(WeldJointRecord *j, FILE *file, int level)
{
    const WeldRecord *w = &j->weld;
    const char *p = OLI_Line_Prefix, *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    const double a = w->a;
    // No throat is an error only if there is a force to carry. Without force the function goes on
    // and sets all stresses to zero.
    if (a < 0.001 && (Nonzero(j->F_sigma_perp) || Nonzero(j->F_tau_perp) || Nonzero(j->F_tau_par))) {
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n", p, Get_OLI_Alert());
        j->sigma_perp = j->tau_perp = j->tau_par = 0.0;
        j->sigma_1_w_Ed = 0.0;
        return 1;
    }
    const bool no_normal = w->type == WELD_SLOT || w->type == WELD_PLUG;
    // N/m times 0.001 is N/mm, and divided by the throat in mm gives N/mm²: 282 800 N/m on a = 5
    // mm is 56.6 N/mm². The test of a avoids 0/0 in the case with neither throat nor force.
    auto stress = [a](double F) { return a < 0.001 ? 0.0 : std::fabs(F) * 0.001 / a; };
    j->sigma_perp = no_normal ? 0.0 : stress(j->F_sigma_perp);
    j->tau_perp = stress(j->F_tau_perp);
    j->tau_par = stress(j->F_tau_par);
    if (!file)
        return 0;
    // t1 and t2 are shear stresses here, across and along the weld, not plate thicknesses.
    const double s = j->sigma_perp, t1 = j->tau_perp, t2 = j->tau_par;
    if (level > 1) {
        Print_OLI_Text(file, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n%s", p, p);
        if (s >= 0.001)
            Print_OLI_Text(file, "╠╬\\%s╬r = |F╬\\Ed╬r(╠╬\\%s╬r)|/a = %.2lf N/mm²,", sp, sp, s);
        else
            Print_OLI_Text(file, "╠╬\\%s╬r = 0,", sp);
        if (t1 >= 0.001)
            Print_OLI_Text(file, "  Í╬\\%s╬r = |F╬\\Ed╬r(Í╬\\%s╬r)|/a = %.2lf N/mm²,", sp, sp, t1);
        else
            Print_OLI_Text(file, "  Í╬\\%s╬r = 0,", sp);
        if (t2 >= 0.001)
            Print_OLI_Text(file, "  Í╬\\%s╬r = |F╬\\Ed╬r(Í╬\\%s╬r)|/a = %.2lf N/mm²\n", pp, pp, t2);
        else
            Print_OLI_Text(file, "  Í╬\\%s╬r = 0\n", pp);
    } else if (level == 1) {
        Print_OLI_Text(file, "%sSpannungen auf der wirksamen Nahtfläche:  ", p);
        if (s >= 0.001)
            Print_OLI_Text(file, "╠╬\\%s╬r = %.2lf N/mm²  ", sp, s);
        if (t1 >= 0.001)
            Print_OLI_Text(file, "Í╬\\%s╬r = %.2lf N/mm²  ", sp, t1);
        if (t2 >= 0.001)
            Print_OLI_Text(file, "Í╬\\%s╬r = %.2lf N/mm²  ", pp, t2);
        Print_OLI_Text(file, "\n");
    }
    return 0;
}

// The directional method: conditions 1 and 2 of EN 1993-1-8 4.5.3.2(6).
CheckResult Check_Directional_Method(WeldJointRecord *j, FILE *file, int level, const char *label)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot, *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    // A negative partial factor is the sign that none could be determined; the check then ends
    // before any resistance is calculated.
    const double g = Get_Weld_Gamma_M2(j, file);
    if (g < 0.0)
        return CHECK_FAILED;
    double fu, bw;
    Get_Weld_Governing_Strength(&j->plate1, &j->plate2, &fu, &bw);
    const bool loads = j->check_loads != 0;
    // Three kinds of load meet here. Given stresses are used as they stand in the record, given
    // forces per length are divided by the throat, and section forces are first converted by
    // Section_Root_Forces.
    if (loads && j->load_kind != WELD_LOAD_STRESS) {
        if (j->load_kind == WELD_LOAD_SECTION && Section_Root_Forces(j, file, level)) {
            j->sigma_perp = j->tau_perp = j->tau_par = j->sigma_1_w_Ed = 0.0;
            // 1000 lies beyond the range in which Print_Summary shows a utilisation. When called
            // through Check_Weld_Joint it is replaced by -1; a direct caller sees the 1000.
            j->U_max = 1000.0;
            return CHECK_FAILED;
        }
        if (Calc_Throat_Stresses(j, file, level)) {
            j->U_max = 1000.0;
            return CHECK_FAILED;
        }
    }
    CheckResult r = CHECK_PASSED;
    // Condition 1.
    const double s = j->sigma_perp, t1 = j->tau_perp, t2 = j->tau_par;
    // With a normal stress of 28.3 and a shear stress across the weld of 56.6 N/mm² this gives the
    // root of 800 + 3 · 3200, about 102 N/mm².
    j->sigma_1_w_Ed = loads ? std::sqrt(s * s + 3.0 * (t1 * t1 + t2 * t2)) : 0.0;
    j->f_1w_d = Calc_Weld_Design_Strength(&j->plate1, &j->plate2, g, nullptr, 0);
    if (file && level > 1 && loads)
        Print_OLI_Text(file,
                       "%sBedingung 1:\n%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n",
                       p, p, sp, dot, sp, pp, j->sigma_1_w_Ed);
    if (file && level >= 1) {
        Print_OLI_Text(file, "%sTragfähigkeit einer Schweißnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²",
                       p, dot, j->f_1w_d);
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", fu, bw);
        Print_OLI_Text(file, "\n");
    }
    // A failed comparison does not end the method: condition 2 still runs, so the listing is
    // complete and U_max receives its share.
    if (loads && Compare_Design(j, file, label, COND1_CMP, j->sigma_1_w_Ed, j->f_1w_d))
        r = CHECK_FAILED;
    // Condition 2.
    if (!loads || std::fabs(s) > 0.001) {
        j->sigma_2_w_Ed = std::fabs(s);
        // Condition 2 does not contain beta_w. With f_u = 360 and a partial factor of 1.25 it
        // gives 0.9 · 360/1.25 = 259.2 N/mm². The lower limit on the factor avoids a division by
        // zero.
        j->f_2w_d = g >= 0.01 ? 0.9 * fu / g : 0.0;
        if (file && level > 1 && loads)
            Print_OLI_Text(file, "%sBedingung 2:\n%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n", p, p, sp, j->sigma_2_w_Ed);
        if (file && level >= 1) {
            Print_OLI_Text(file, "%sTragfähigkeit einer Schweißnaht (Bed.2):  f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²",
                           p, dot, j->f_2w_d);
            if (level > 1)
                Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²", fu);
            Print_OLI_Text(file, "\n");
        }
        if (loads && Compare_Design(j, file, label, COND2_CMP, j->sigma_2_w_Ed, j->f_2w_d))
            r = CHECK_FAILED;
    }
    // From level 1 on, both strengths have already been printed above, so this short line is for
    // the lowest level only.
    if (!loads && file && level < 1)
        Print_OLI_Text(file, "%sTragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = %.2lf N/mm², f╬\\2w,d╬r = %.2lf N/mm²\n", p,
                       j->f_1w_d, j->f_2w_d);
    return r;
}

// Plug welds: resistance per length of the hole's perimeter.
CheckResult Check_Plug_Weld(WeldJointRecord *j, FILE *file, int level, const char *label)
{
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    if (j->check_loads) {
        if (j->load_kind == WELD_LOAD_SECTION) {
            if (Calc_Weld_Root_Forces(j, file, level)) {
                j->U_max = 1000.0;
                return CHECK_FAILED;
            }
        } else if (j->load_kind == WELD_LOAD_STRESS) {
            // A stress in N/mm² times the throat in mm is N/mm, and the factor 1000 brings it to
            // the stored N/m.
            j->F_w_Ed = j->sigma_w_Ed * j->weld.a * 1000.0;
        } else {
            j->F_w_Ed = j->F_w_Ed_input;
        }
    }
    // The hole is two half circles with a straight part between them. If the length does not
    // exceed d, the straight part is zero and a round hole remains.
    const double d = j->weld.d, ld = std::max(j->weld.l - d, 0.0);
    j->A_w = PI * d * d / 4.0 + ld * d;
    if (file && level >= 1)
        Print_OLI_Text(file, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n", p, dot, dot,
                       j->A_w * 0.01);
    const double g = Get_Weld_Gamma_M2(j, file);
    if (g < 0.0)
        return CHECK_FAILED;
    j->f_vw_d = Calc_Weld_Shear_Strength(&j->plate1, &j->plate2, g, level > 1 ? file : nullptr, level);
    // For d = 20 and l = 50 the straight part is 30, the area 914.2 mm² and the perimeter 122.8
    // mm. A shear strength of 200 N/mm² then gives 1488 N/mm, printed as about 14.88 kN/cm.
    const double perimeter = PI * d + 2.0 * ld;
    // Without a hole there is no perimeter to divide by; the resistance becomes 0, which
    // Compare_Design rejects once a load is present.
    j->F_w_Rd = perimeter > 0.001 ? j->f_vw_d * j->A_w / perimeter * 1000.0 : 0.0;
    if (file && level >= 1) {
        Print_OLI_Text(file,
                       "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/cm",
                       p, dot, dot, dot, j->F_w_Rd * 0.00001);
        if (level == 1)
            Print_OLI_Text(file, ",  f╬\\vw,d╬r = %.2lf N/mm²", j->f_vw_d);
        Print_OLI_Text(file, "\n");
    }
    // A negative resistance fails the check even without loads, when no comparison would reveal
    // it.
    CheckResult r = Fail_If(j->F_w_Rd < -0.001);
    if (j->check_loads && j->F_w_Ed > 0.001 && Compare_Design(j, file, label, FORCE_CMP, j->F_w_Ed, j->F_w_Rd))
        r = CHECK_FAILED;
    return r;
}

// Fillet welds across a packing plate: the throat needed to bridge it, or
// separate welds. With loads the ratio a_erf / a enters U_max.
void Check_Packing_Plate(WeldJointRecord *j, FILE *file, int level)
{
    // Runs after the strength check, because it derives the required throat from the U_max reached
    // there. Its own result goes back into U_max, so too thin a weld ends as an overload and not
    // as a failed calculation.
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const double a = j->weld.a, t_p = j->t_p;
    if (file) {
        Print_OLI_Text(file, "%s╬HSchweißen mit Futterblechen\n", p);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    }
    double phi = j->weld.theta * DEG_TO_RAD;
    // With welds on both sides one of them lies in the acute angle, and that one is used: 120°
    // becomes 60°.
    if (j->side == WELD_SIDE_BOTH) {
        if (j->weld.theta > 90.0)
            phi = PI - phi;
        if (file && level > 1 && std::fabs(phi - PI / 2.0) > 0.001)
            Print_OLI_Text(file, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", p, phi / DEG_TO_RAD);
    }
    // The cosine of half the angle converts between throat and leg length: at 90° a throat of 4 mm
    // has a leg of 4/0.707 = 5.66 mm.
    const double c = std::cos(phi / 2.0);
    const double k = c == 0.0 ? 0.0 : 1.0 / c;
    double a_erf;
    // The throat is scaled with the utilisation, so a = 5 mm used to 0.8 needs 4 mm. Without a
    // utilisation to scale by, the throat as executed is taken.
    if (j->U_max >= 0.001) {
        a_erf = a * j->U_max;
        if (file && level > 1)
            Print_OLI_Text(file, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                           p, dot, a_erf, j->U_max);
    } else {
        a_erf = a;
        if (file && level > 1)
            Print_OLI_Text(file, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", p, a_erf);
    }
    // The required throat does not fall below 3 mm; the limit is set slightly lower so that a
    // value rounded just under 3 is not reported.
    if (a_erf < 2.999) {
        if (file && level > 1)
            Print_OLI_Text(file, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n", p, a_erf, 3.0,
                           3.0);
        a_erf = 3.0;
    }
    const double a1 = a_erf * k;
    if (file && level > 1)
        Print_OLI_Text(file,
                       "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  cos(┌/2) = %.3lf\n",
                       p, a1, c);
    // A plate thinner than the leg must be bridged, so its thickness is added to the leg. With a
    // leg of 5.66 and t_p = 3 the throat becomes 8.66 · 0.707 = 6.12 mm. A thicker plate gets its
    // own welds, and a_erf stays as it is.
    const bool bridging = t_p < a1 - 0.001;
    if (bridging) {
        a_erf = (a1 + t_p) * c;
        if (file && level > 1)
            Print_OLI_Text(file, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n", p);
        if (file && level >= 1)
            Print_OLI_Text(file, "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm\n",
                           p, level > 1 ? "  " : "", dot, a_erf);
    } else if (file && level >= 1) {
        if (level > 1)
            Print_OLI_Text(file, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n", p);
        Print_OLI_Text(file,
                       "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                       "a╬\\erf╬r = %.1lf mm.\n",
                       p, level > 1 ? "  " : "", a_erf);
    }
    if (!j->check_loads && file && level < 1)
        Print_OLI_Text(file, bridging ? "%sa╬\\erf╬r = %.1lf mm\n" : "%s2 x a╬\\erf╬r = %.1lf mm\n", p, a_erf);
    if (j->check_loads) {
        // In the example above, 6.12 mm required against 5 mm executed gives 1.224, which raises
        // U_max above the 0.8 of the strength check. A missing throat cannot be put into a ratio
        // and gets the marker value instead.
        const double ratio = a > 0.001 ? Round_Utilisation(a_erf / a) : UTILISATION_UNJUDGED;
        if (file)
            Print_OLI_Text(file, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm  %s\n", p, a,
                           Get_Sign_Ge_Plain(a, a_erf), a_erf, ratio <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
        j->U_max = std::max(j->U_max, ratio);
    }
    // Takes back the indent set at the top; both steps depend on the same file test, so they stay
    // balanced.
    if (file)
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

void Print_Angle_Line(FILE *file, int level, double angle)
{
    if (file)
        Print_OLI_Text(file, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", OLI_Line_Prefix, level > 1 ? "╬H" : "", angle);
}

void Print_Summary(const WeldJointRecord *j, FILE *file, int level)
{
    if (!j->check_loads || !j->print_summary || !file)
        return;
    const double U = j->U_max;
    // The range leaves out the markers -1 and 1000, which stand for a failed calculation and are
    // no utilisations.
    if (level >= 1 && U > 0.001 && U < 999.999) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s%s", OLI_Line_Prefix,
                       level == 1 ? "maximale Ausnutzung U╬\\max╬r" : "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
        Print_OLI_Text(file, " = %s  %s\n", Get_OLI_Relation_To_One(U).c_str(),
                       U <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
    }
    // Reads the result bits, so these have to be set before the summary is printed. A failure is
    // printed at every level, a success only from level 1 on.
    if (U < -0.001 || U > 1.0 || (j->result_bits & WELD_RESULT_FAILED)) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed());
    } else if (level >= 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", OLI_Line_Prefix, Get_OLI_Proof_Done());
    }
    Print_OLI_EC3_Condition_Note(file);
}

// The check of the weld's type; 1 when a run failed.
CheckResult Check_By_Type(WeldJointRecord *j, FILE *file, int level, const char *label)
{
    WeldRecord *w = &j->weld;
    const char *p = OLI_Line_Prefix;
    // The angle in the record is changed for single runs below, so the original is kept here and
    // put back before the function returns.
    const double theta = w->theta;
    CheckResult failed = CHECK_PASSED;
    switch (w->type) {
    case WELD_FILLET: {
        const bool indent = file && level > 1;
        if (indent) {
            Print_OLI_Text(file, "%s╬HTragfähigkeit einer Kehlnaht\n", p);
            Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        }
        // Opposite welds of an inclined plate lie in different angles, for instance 60° and 120°,
        // and each must hold. At 90° both are equal, and an in-line joint has no second angle, so
        // one run is enough.
        const bool twice = j->side == WELD_SIDE_BOTH && theta > 0.1 && std::fabs(theta - 90.0) > 0.001;
        for (int run = 0; run < (twice ? 2 : 1); ++run) {
            w->theta = run == 0 ? theta : 180.0 - theta;
            if (twice)
                Print_Angle_Line(file, level, w->theta);
            // Both runs are made even if the first fails. U_max keeps the larger utilisation, but
            // forces and stresses in the record are those of the last run.
            if (Check_Weld_Directional(j, file, level, label))
                failed = CHECK_FAILED;
        }
        // Must come before the packing plate check, which reads the angle from the record.
        w->theta = theta;
        // After a failed run U_max is no basis for a required throat, so the packing plate is left
        // out.
        if (!failed && j->packing)
            Check_Packing_Plate(j, file, level);
        if (indent)
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
        break;
    }
    case WELD_SLOT:
        if (file && level > 1)
            Print_OLI_Text(file, "%s╬HTragfähigkeit einer Schlitznaht\n", p);
        failed = Check_Weld_Directional(j, file, level, label);
        break;
    case WELD_BUTT: {
        if (file && level > 1)
            Print_OLI_Text(file, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n", p,
                           w->full_pen ? "" : "nicht ");
        // A fully penetrated weld or a single side needs one run only; two runs are made for a
        // partially penetrated weld on both sides of an inclined plate.
        const bool oblique = !w->full_pen && j->side == WELD_SIDE_BOTH && theta > 0.1
                             && std::fabs(theta - 90.0) > 0.001;
        // The first run uses the supplementary angle, 120° for a plate at 60°. The in-line joint
        // is excluded, because turning 0° into 180° would hide it from the later tests for a small
        // angle.
        w->theta = theta > 0.1 ? 180.0 - theta : theta;
        if (oblique)
            Print_Angle_Line(file, level, w->theta);
        failed = Check_Weld_Butt(j, file, level, label);
        if (oblique) {
            // The second run takes the original angle, that is, the weld on the other side.
            w->theta = theta;
            Print_Angle_Line(file, level, w->theta);
            if (Check_Weld_Butt(j, file, level, label))
                failed = CHECK_FAILED;
        }
        w->theta = theta;
        break;
    }
    case WELD_PLUG:
        if (file && level > 1)
            Print_OLI_Text(file, "%s╬HTragfähigkeit von Lochschweißungen\n", p);
        failed = Check_Plug_Weld(j, file, level, label);
        break;
    // An unknown weld type counts as failed, so that it cannot pass without having been checked.
    default:
        failed = CHECK_FAILED;
        break;
    }
    return failed;
}

} // namespace

// Brings every kind of load to one resultant force per length in F_w_Ed (N/m) and the matching
// stress in sigma_w_Ed. Returns 1 when this is not possible, above all when there is a force but
// no throat; callers must then not compare.
int Calc_Weld_Root_Forces(WeldJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    const WeldRecord *w = &j->weld;
    const char *p = OLI_Line_Prefix, *dot = OLI_Mult_Dot, *sp = OLI_Perp_Text, *pp = OLI_Par_Text;
    const double a = w->a;
    switch (j->load_kind) {
    case WELD_LOAD_PER_LENGTH: {
        double F = j->F_w_Ed_input;
        if (a < 0.001 && F > 0.001) {
            Print_Resultant_Heading(file, level);
            if (file)
                Print_OLI_Text(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n", p, Get_OLI_Alert());
            j->F_w_Ed = 0.0;
            return 1;
        }
        j->F_w_Ed = F;
        // Without a throat the force is at most 0.001 here, so a stress of zero stands in for the
        // quotient.
        j->sigma_w_Ed = a < 0.001 ? 0.0 : F * 0.001 / a;
        if (file && level >= 1 && w->l_w > 0.1)
            Print_OLI_Text(file, "%s%sF╬\\w,Ed╬r = %.2lf kN/cm\n", p,
                           level == 1 ? "Nahtkraft " : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft ",
                           F * 0.00001);
        return 0;
    }
    case WELD_LOAD_STRESS:
        if (a < 0.001 && j->sigma_w_Ed > 0.001) {
            if (file)
                Print_OLI_Text(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n", p, Get_OLI_Alert());
            j->F_w_Ed = 0.0;
            return 1;
        }
        // A stress of 100 N/mm² on a throat of 5 mm gives 500 000 N/m, printed as 5.00 kN/cm.
        j->F_w_Ed = j->sigma_w_Ed * a * 1000.0;
        if (file && level >= 1) {
            if (level == 1)
                Print_OLI_Text(file, "%sresultierende Nahtkraft ", p);
            else
                Print_OLI_Text(file, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n%s",
                               p, p);
            Print_OLI_Text(file, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa = %.2lf kN/cm\n", dot, j->F_w_Ed * 0.00001);
        }
        return 0;
    case WELD_LOAD_SECTION:
        break;
    default:
        return 1;
    }
    if (Section_Root_Forces(j, file, level))
        return 1;
    const bool no_normal = w->type == WELD_SLOT || w->type == WELD_PLUG;
    // A plain resultant without the factor 3 of the directional method. Turning the forces onto
    // the throat does not change it: 141.4 and 282.8 N/mm give 316.2, as do F_N = 300 and F_V,perp
    // = 100. Which throat pair was kept is therefore irrelevant for fillet and butt welds.
    double F = std::sqrt((no_normal ? 0.0 : j->F_sigma_perp * j->F_sigma_perp) + j->F_tau_perp * j->F_tau_perp
                         + j->F_tau_par * j->F_tau_par);
    Print_Resultant_Heading(file, level);
    if (a < 0.001 && F > 0.001) {
        if (file)
            Print_OLI_Text(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n", p, Get_OLI_Alert());
        j->F_w_Ed = 0.0;
        return 1;
    }
    j->sigma_w_Ed = a < 0.001 ? 0.0 : F * 0.001 / a;
    // The result is also written to the input field, so after a run with section forces that field
    // holds the calculated resultant.
    j->F_w_Ed_input = j->F_w_Ed = F;
    if (file && level >= 1) {
        Print_OLI_Text(file, "%s%s", p, level == 1 ? "resultierende Nahtkraft: " : "");
        if (no_normal)
            Print_OLI_Text(file, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", sp, pp);
        else
            Print_OLI_Text(file, "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", sp,
                           sp, pp);
        Print_OLI_Text(file, " = %.2lf kN/cm\n", F * 0.00001);
    }
    return 0;
}

// Chooses the method by the option: the directional one if it is set, otherwise the simplified
// one, which compares a single resultant with a resistance per length.
CheckResult Check_Weld_Directional(WeldJointRecord *j, FILE *file, int level, const char *label)
{
    if (!j)
        return CHECK_FAILED;
    if (!label)
        label = "";
    if (j->options & WELD_OPT_DIRECTIONAL)
        return Check_Directional_Method(j, file, level, label);
    // Simplified method.
    if (j->check_loads && Calc_Weld_Root_Forces(j, file, level)) {
        j->U_max = 1000.0;
        return CHECK_FAILED;
    }
    // The resistance is determined without loads too, since it is then the result itself. A
    // failure here is kept and joined to that of the comparison.
    const CheckResult r = Fail_If(Calc_Weld_Simplified_Resistance(j, file, level) != 0);
    if (!j->check_loads) {
        if (file && level < 1)
            Print_OLI_Text(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/cm\n", OLI_Line_Prefix,
                           j->F_w_Rd * 0.00001);
        return r;
    }
    if (j->F_w_Ed < -0.001) {
        Print_Negative(file, FORCE_CMP.e_symbol);
        return CHECK_FAILED;
    }
    // The comparison is made even if the resistance reported a failure, so that its line is
    // printed and U_max is filled.
    return Compare_Design(j, file, label, FORCE_CMP, j->F_w_Ed, j->F_w_Rd) | r;
}

CheckResult Check_Weld_Butt(WeldJointRecord *j, FILE *file, int level, const char *label)
{
    if (!j)
        return CHECK_FAILED;
    if (!label)
        label = "";
    WeldRecord *w = &j->weld;
    // The thickness of plate 2 is decisive in a T-joint. In an in-line joint the force passes
    // through both plates, so the thinner one counts.
    double t = j->plate2.t;
    if (w->theta < 0.001)
        t = std::min(j->plate1.t, t);
    if (!w->full_pen) {
        // A weld entered as partially penetrated whose throat fills the plate is treated as fully
        // penetrated. For t = 10 that is a = 5 on both sides or a = 10 on one; every other throat
        // goes through the ordinary weld check.
        double full = j->side == WELD_SIDE_BOTH ? t / 2.0 : t;
        if (std::fabs(w->a - full) > 0.001)
            return Check_Weld_Directional(j, file, level, label);
        if (file && level > 1)
            Print_OLI_Text(file, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", OLI_Line_Prefix, w->a);
    }
    // Throat and side are replaced in the record for the calculation and restored at the end. A
    // return added in between would leave the caller's weld changed.
    const double a_saved = w->a;
    const int side_saved = j->side;
    w->a = t;
    j->side = WELD_SIDE_LEFT;
    CheckResult r = CHECK_PASSED;
    if (j->options & WELD_OPT_DIRECTIONAL) {
        r = Check_Weld_Directional(j, file, level, label);
    } else {
        // If the forces cannot be determined, resistance and comparison are skipped, but control
        // still reaches the restoring lines below.
        bool forces_ok = true;
        if (j->check_loads) {
            if (j->load_kind == WELD_LOAD_SECTION) {
                if (Calc_Weld_Root_Forces(j, file, level)) {
                    j->U_max = 1000.0;
                    forces_ok = false;
                    r = CHECK_FAILED;
                }
            } else if (j->load_kind == WELD_LOAD_STRESS) {
                // The stress is multiplied by the plate thickness, which is also the throat set
                // above.
                j->F_w_Ed = j->sigma_w_Ed * 1000.0 * t;
            } else {
                j->F_w_Ed = j->F_w_Ed_input;
            }
        }
        if (forces_ok) {
            r = Fail_If(Calc_Weld_Simplified_Resistance(j, file, level) != 0);
            // The force is compared only when it is present. NaN fails this test as well and is
            // left to the check for finite values in Check_Weld_Joint.
            if (j->check_loads && j->F_w_Ed > 0.001 && Compare_Design(j, file, label, FORCE_CMP, j->F_w_Ed, j->F_w_Rd))
                r = CHECK_FAILED;
        }
    }
    w->a = a_saved;
    j->side = side_saved;
    return r;
}

WeldCheckResult Check_Weld_Joint(WeldJointRecord *j, FILE *file, int level, int message, const char *label)
{
    if (!j)
        return WELD_CHECK_FAILED;
    if (!label)
        label = "";
    // U_max and the result bits are built up by maximum and by OR, so results of an earlier check
    // must be gone before the new one begins.
    Clear_Weld_Joint_Results(j);
    // A caller that has already checked the input sets input_checked and skips this step. A
    // rejected input sets the failed bit without the calculation bit, which tells the two causes
    // apart.
    if (!j->input_checked && Check_Weld_Joint_Input(j, file, message, level > 1)) {
        j->result_bits = WELD_RESULT_FAILED;
        j->U_max = -1.0;
        Print_Summary(j, file, level);
        return WELD_CHECK_FAILED;
    }
    CheckResult failed = CHECK_PASSED;
    // With this option no resistance is calculated, and the outcome rests on the cleared results.
    if (!(j->options & WELD_OPT_NO_CHECK)) {
        if (Get_Weld_Gamma_M2(j, file) < 0.0)
            failed = CHECK_FAILED;
        else
            failed = Check_By_Type(j, file, level, label);
    }
    // Several comparisons are entered only when a force or stress exceeds 0.001. NaN does not
    // satisfy that, so the comparison is passed over without an error and the check would
    // otherwise end as fulfilled.
    if (!failed && j->check_loads &&
        !(std::isfinite(j->F_w_Ed) && std::isfinite(j->sigma_1_w_Ed) && std::isfinite(j->sigma_2_w_Ed))) {
        // A force or stress that came out NaN or infinite was compared with nothing.
        if (file)
            Print_OLI_Text(file, "%sSchweißnahtbeanspruchung nicht ermittelbar (kein endlicher Zahlenwert) %s\n",
                           OLI_Line_Prefix, Get_OLI_Alert());
        failed = CHECK_FAILED;
    }
    // Failed and overloaded exclude each other. After a failure U_max is set to -1, even if a
    // utilisation had already been found, because a partial maximum could be taken for the full
    // result.
    if (failed) {
        j->result_bits |= WELD_RESULT_FAILED | WELD_RESULT_CALC_FAILED;
        j->U_max = -1.0;
    } else if (j->U_max > 1.0) {
        j->result_bits |= WELD_RESULT_FAILED | WELD_RESULT_OVERLOADED;
    }
    // Comes after bits and U_max are final, since the summary derives its verdict from both.
    Print_Summary(j, file, level);
    if (failed)
        return WELD_CHECK_FAILED;
    if (j->result_bits & WELD_RESULT_OVERLOADED)
        return WELD_CHECK_OVERLOADED;
    // Without loads U_max is not raised by any comparison; a value near zero therefore counts as
    // passed, and only a clearly negative one as failed.
    return j->U_max < -0.1 ? WELD_CHECK_FAILED : WELD_CHECK_OK;
}
