// Effective lengths of an end-plate bolt row with four bolts.
#include "material/comp/tstub4b.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/tstubalpha.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Computes circular (cp) and non-circular (nc) effective lengths for a bolt row with four bolts
// and prints them with their formulas. Calc_TStub_Leff_Four_Bolts copies the row, clears its
// results, picks a shape from three row flags and the method, and hands the record to one
// calculating function. That function stores numbered candidates and writes their minimum into the
// row's result slots. Print_TStub_Four_Bolt_Row later chooses the matching print function by
// shape; it reads the stored record and recalculates no length. Each print function therefore has
// to follow the branches and candidate numbers of its calculating partner.
const double SQRT2_08 = 1.1313708498984762;   // 0.8 sqrt(2)

// The min text of a slot: the candidates that joined its minimum.
void Min_Text(char *text, size_t size, const char *kind, const bool *in, int count)
{
    // Candidate 1 opens the list without a look at in[1], because the calculation always seeds its
    // minimum with it. The others keep their own numbers, so with 1, 3 and 4 joined the text names
    // 1, 3, 4 and leaves a gap at 2.
    snprintf(text, size, " = min(l╬\\eff,%s,1╬r", kind);
    for (int k = 2; k <= count; ++k)
        if (in[k]) {
            size_t n = strlen(text);
            // Writing starts on the terminating zero at n and gets only the space left, so an
            // overlong list is cut off rather than written past the buffer.
            snprintf(text + n, size - n, ", l╬\\eff,%s,%d╬r", kind, k);
        }
    size_t n = strlen(text);
    snprintf(text + n, size - n, ")");
}

// Result line of a slot: its name, above level 1 the min text, the value.
void Print_Result(FILE *file, int level, const char *name, const char *min_text, double value)
{
    // The caller checks for a file and a level of at least 1. min_text is passed as an argument,
    // not as part of the format, so its content is never read as conversions.
    Print_OLI_Text(file, "%s%s%s = %.1lf mm\n", OLI_Line_Prefix, name, level >= 2 ? min_text : "", value);
}

// Output switches worked out once per row. on and detail already include the test for a null file,
// so code that checks either one may use file directly.
struct Printer {
    FILE *file;
    int level;
    int on;       // file and level >= 1
    int detail;   // file and level >= 2
};

// A candidate that joins the minimum when it is positive (and allowed).
void Join(TStubFourBoltCheck &c, bool nc, int k, double value, bool allowed, double *min)
{
    (nc ? c.nc : c.cp)[k] = value;
    // A candidate that is zero or negative is recorded but may not win, since one missing
    // dimension would otherwise pull the minimum down to nothing. The in flag means "took part",
    // not "was the smallest"; the printing relies on that to list every competitor.
    if (allowed && value > 0.0) {
        (nc ? c.nc_in : c.cp_in)[k] = true;
        *min = std::min(*min, value);
    }
}

// Kind A: the row in the extended part, next to the beam tension flange.
void Row_In_Extension(TStubFourBoltCheck &c)
{
    // Fills the sa slots. Candidate 1 of each group is the unconditional start value and the rest
    // compete through Join. With m_x = 40, w_2 = 80, w_3 = 40 and b_p = 300, the textbook method
    // gets cp values 411.3, 345.7, 365.7 and 502.7, so 345.7 is the result on an unstiffened
    // extension.
    TStubRowLeff *r = &c.row;
    const int method = c.method;
    double mx = r->m_x, ex = r->e_1, w2 = r->w, w3 = r->e, bp = r->b_p;
    // What remains between the two inner bolts once both sides are taken off the plate width: 300
    // - 2 (80 + 40) = 60. It turns negative when b_p is missing or too small.
    double w1 = bp - 2.0 * (w2 + w3);
    c.w1 = w1;
    bool stiff = r->extension_stiffened;
    double cp = c.cp[1] = TWO_PI * mx + 2.0 * w2;
    c.cp_in[1] = true;
    // A stiffened extension bars the candidates that use w_1 or the plate width, here and further
    // down. In the example above cp would then rise from 345.7 to 365.7, the value of candidate 3.
    Join(c, false, 2, PI * mx + 2.0 * w2 + w1, !stiff, &cp);
    Join(c, false, 3, PI * mx + 2.0 * (w2 + w3), true, &cp);
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        Join(c, false, 4, 0.5 * PI * mx + w2 + w3 + ex, true, &cp);
        Join(c, false, 5, 0.5 * PI * mx + w2 + 0.5 * w1 + ex, !stiff, &cp);
        Join(c, false, 6, PI * mx + w2 + 2.0 * ex, true, &cp);
    } else {
        // The report and the textbook share this branch. Candidates 5 and 6 stay unmarked here, so
        // the minimum text skips them.
        Join(c, false, 4, FOUR_PI * mx, true, &cp);
    }
    r->leff_cp_sa = cp;
    double nc = c.nc[1] = 4.0 * mx + 1.25 * ex + w2;
    c.nc_in[1] = true;
    Join(c, true, 2, 2.0 * mx + 0.625 * ex + w2 + 0.5 * w1, !stiff, &nc);
    Join(c, true, 3, 2.0 * mx + 0.625 * ex + w2 + w3, true, &nc);
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        // Candidate 4 is itself the smaller of two widths, half the plate and half the stiffener
        // width plus a weld share. With b_p = 300, b_st = 160 and a_st = 5 it is min(150, 85.7) =
        // 85.7. If b_st and a_st are both 0 it becomes 0 and Join leaves it out.
        Join(c, true, 4, std::min(0.5 * bp, 0.5 * r->b_st + SQRT2_08 * r->a_st), !stiff, &nc);
    } else {
        Join(c, true, 4, 8.0 * mx + 2.5 * ex, true, &nc);
        // Because w_1 is derived from b_p, this sum equals half the plate width: 80 + 40 + 30 =
        // 150 for b_p = 300. It caps the non-circular length however large m_x and e_x become.
        Join(c, true, 5, w2 + w3 + 0.5 * w1, !stiff, &nc);
    }
    r->leff_nc_sa = nc;
}

// Prints the dimensions, then the cp candidates with their minimum, then the same for nc. Formula
// texts are written out by hand, so a changed term in Row_In_Extension must be changed here too.
void Print_Row_In_Extension(const TStubFourBoltCheck &c, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    const TStubRowLeff *r = &c.row;
    const int method = c.method;
    double mx = r->m_x, ex = r->e_1, w2 = r->w, w3 = r->e, bp = r->b_p;
    if (pp.detail) {
        Print_OLI_Text(f, "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm",
                       P, ex, mx, w3, w2);
        if (r->extension_stiffened)
            Print_OLI_Text(f, ",  ausgesteift");
        else
            Print_OLI_Text(f,
                           ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "
                           "b╬\\st╬r╬S = %.1lf mm",
                           D, c.w1, bp, r->b_st);
        Print_OLI_Text(f, "\n");
    }
    double indent = Get_OLI_Indent();
    if (pp.on) {
        Print_OLI_Text(f, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
        // The deeper indent is left in place on return; Print_TStub_Four_Bolt_Row restores it
        // after the row.
        if (pp.detail)
            Set_OLI_Indent(indent + 0.3);
    }
    char text[160];
    if (pp.detail) {
        Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n", P, D, D, c.cp[1]);
        // Only candidates that joined are listed, which keeps these lines in step with the numbers
        // named in the minimum text.
        if (c.cp_in[2])
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n", P, D, D, c.cp[2]);
        if (c.cp_in[3])
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.cp[3]);
        if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
            if (c.cp_in[4])
                Print_OLI_Text(f, "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n", P, D,
                               D, c.cp[4]);
            if (c.cp_in[5])
                Print_OLI_Text(f,
                               "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n", P,
                               D, D, D, c.cp[5]);
            if (c.cp_in[6])
                Print_OLI_Text(f, "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n", P, D, D,
                               c.cp[6]);
        } else if (c.cp_in[4]) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n", P, D, D, c.cp[4]);
        }
    }
    // Six is the highest candidate number of either group. Passing it for every method is harmless
    // to the text, as numbers a method does not use have no mark.
    Min_Text(text, sizeof text, "cp", c.cp_in, 6);
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,cp,sa╬r", text, r->leff_cp_sa);
    if (pp.detail) {
        Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n", P, D, D, c.nc[1]);
        if (c.nc_in[2])
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n",
                           P, D, D, D, c.nc[2]);
        if (c.nc_in[3])
            Print_OLI_Text(f, "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n", P, D,
                           D, c.nc[3]);
        if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
            if (c.nc_in[4])
                Print_OLI_Text(f,
                               "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf "
                               "mm\n",
                               P, D, D, D, D, c.nc[4]);
        } else {
            if (c.nc_in[4])
                Print_OLI_Text(f, "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n", P, D, D, c.nc[4]);
            if (c.nc_in[5])
                Print_OLI_Text(f, "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", P, D, c.nc[5]);
        }
    }
    Min_Text(text, sizeof text, "nc", c.nc_in, 6);
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,nc,sa╬r", text, r->leff_nc_sa);
}

// alpha of the row with the inner bolt's edge distance; true when found.
bool Alpha_Of_Row(TStubFourBoltCheck &c)
{
    // The edge distance spans both gaps, inner to outer bolt and outer bolt to plate edge: 80 + 40
    // = 120. With m = 40 this gives lambda_1 = 40 / 160 = 0.25. An alpha that cannot be found
    // comes back as -1, so the threshold makes the function return false and the caller must leave
    // its nc result alone.
    TStubRowLeff *r = &c.row;
    c.alpha_asked = true;
    c.e_inner = r->w + r->e;
    c.alpha = Calc_TStub_Alpha(r->m, c.e_inner, r->m_2);
    r->alpha = c.alpha.alpha;
    return r->alpha >= 0.001;
}

// Its lines: the inner bolt's edge distance above level 1, then alpha's.
void Print_Alpha_Of_Row(const TStubFourBoltCheck &c, const Printer &pp)
{
    if (pp.detail)
        Print_OLI_Text(pp.file, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", OLI_Line_Prefix,
                       c.e_inner);
    // Called without a check of pp.on, because the function tests the file itself and still
    // reports an undeterminable alpha at level 0.
    Print_TStub_Alpha(pp.file, pp.level, c.alpha);
}

// Kind B: the first inner row next to the tension flange or stiffener.
void First_Inner_Row(TStubFourBoltCheck &c)
{
    // Fills the si slots. The cp result is formed in every case; the nc result needs positive m
    // and m_2 and, outside the dissertation method, a usable alpha. Where one of these fails,
    // leff_nc_si keeps its cleared value and cp still stands.
    TStubRowLeff *r = &c.row;
    const int method = c.method;
    double m = r->m, m2 = r->m_2, w2 = r->w, w3 = r->e;
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        c.cp[1] = 2.0 * PI * m + 2.0 * w2;
        c.cp[2] = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_si = std::min(c.cp[1], c.cp[2]);
    } else if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        c.cp[1] = FOUR_PI * m;
        c.cp[2] = 2.0 * PI * m + 2.0 * w2;
        c.cp[3] = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_si = std::min({c.cp[1], c.cp[2], c.cp[3]});
    } else {
        // With a single formula there is no candidate to store; the value goes straight into the
        // result and the print function shows the formula in place of a minimum.
        r->leff_cp_si = FOUR_PI * m;
    }
    // Both distances are divisors in the yield-line formula below, and the flag tells the print
    // function to drop the nc lines altogether.
    c.nc_formed = m > 0.0 && m2 > 0.0;
    if (!c.nc_formed)
        return;
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        // Yield-line pattern with the three angles alpha, beta and gamma.
        double K = 3.0 * m + 4.0 * w2 + 4.0 * w3, M = m + w2 + w3, L = m + 2.0 * (w2 + w3);
        if (K > 0.0 && M > 0.0) {
            // K equals 4 M - m, so sin_b squared is 1 - m / (4 M) and stays below 1 for positive m
            // and non-negative w_2 and w_3. For m = 40, w_2 = 80, w_3 = 40 and m_2 = 30: K = 600,
            // M = 160, sin_b = 0.968, cos_a = 0.484 and sin_g = 0.8.
            c.sin_b = 0.5 * std::sqrt(K / M);
            c.cos_a = 0.5 * std::sqrt(K * m) / M;
            c.sin_g = std::sin(std::atan2(m, m2));
            double sin_b = c.sin_b, cos_a = c.cos_a, sin_g = c.sin_g;
            // These three are divisors as well, directly or squared; if one is not positive the
            // length stays cleared.
            if (sin_b > 0.0 && cos_a > 0.0 && sin_g > 0.0) {
                // The missing sine and cosine follow from sin² + cos² = 1. The clamp at 0 keeps an
                // argument above 1 from giving the root of a negative number.
                double sin_a = std::sqrt(std::max(0.0, 1.0 - cos_a * cos_a));
                double cos_b = std::sqrt(std::max(0.0, 1.0 - sin_b * sin_b));
                // With the numbers above, L = 280, sin_a = 0.875 and cos_b = 0.25; the bracket
                // sums to about 18.59 and the length is 20 times that, about 371.7 mm.
                r->leff_nc_si = 0.5 * m *
                                ((1.0 + sin_a) / cos_a + cos_a * std::sqrt(m * m + m2 * m2) / (m * sin_g) + m2 / m +
                                 L / m2 + cos_b / sin_b + cos_a * L / (m * sin_b * sin_b));
            }
        }
        // The dissertation method ends here and never asks for alpha.
        return;
    }
    if (!Alpha_Of_Row(c))
        return;
    if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        // The second candidate bounds the alpha value. It governs once alpha exceeds 4 + 1.25 (w_2
        // + w_3) / m, which is 7.75 for m = 40 and w_2 + w_3 = 120: there nc,2 is 310 while alpha
        // = 8 would give 320.
        c.nc[1] = r->alpha * m;
        c.nc[2] = 4.0 * m + 1.25 * (w2 + w3);
        r->leff_nc_si = std::min(c.nc[1], c.nc[2]);
    } else {
        r->leff_nc_si = r->alpha * m;
    }
}

// Repeats the method branches and early returns of First_Inner_Row, so a result that was not
// formed gets no line. The raised indent is again left for the caller to reset.
void Print_First_Inner_Row(const TStubFourBoltCheck &c, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    const TStubRowLeff *r = &c.row;
    const int method = c.method;
    if (pp.on)
        Print_OLI_Text(f, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
    if (pp.detail)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    char text[160];
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.cp[2]);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)");
    } else if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, c.cp[2]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.cp[3]);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)");
    } else {
        snprintf(text, sizeof text, " = l╬\\eff,cp╬r = 4%s╔%sm", D, D);
    }
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,cp,si╬r", text, r->leff_cp_si);
    // Leaves before alpha's lines, since alpha was not calculated either.
    if (!c.nc_formed)
        return;
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        if (pp.on) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,si╬r = %.1lf mm", P, r->leff_nc_si);
            if (pp.detail)
                Print_OLI_Text(f, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", c.sin_b, c.cos_a, c.sin_g);
            Print_OLI_Text(f, "\n");
        }
        return;
    }
    Print_Alpha_Of_Row(c, pp);
    // Same threshold as in Alpha_Of_Row. Print_Alpha_Of_Row has by now reported the missing alpha,
    // so no nc result follows.
    if (!(r->alpha >= 0.001))
        return;
    if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n", P, D, c.nc[1]);
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.nc[2]);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r)");
    } else {
        snprintf(text, sizeof text, " = l╬\\eff,nc╬r = ║%sm", D);
    }
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,nc,si╬r", text, r->leff_nc_si);
}

// Kinds C to G with the textbook method.
void Other_Row(TStubFourBoltCheck &c)
{
    // Single rows beside a stiffener never get here, nor do grouped outer rows beside one. That
    // leaves C (single, inner), D (single, outer), E and F (grouped, inner, with and without a
    // stiffener) and G (grouped, outer). The order of the tests depends on this exclusion.
    TStubRowLeff *r = &c.row;
    double m = r->m, w2 = r->w, w3 = r->e, p = r->p, e1 = r->e_1;
    int single = r->single_row, next = r->next_to_stiffener, inner = r->inner_row;
    if (single && inner) {   // C
        c.cp[1] = FOUR_PI * m;
        c.cp[2] = 2.0 * PI * m + 2.0 * w2;
        c.cp[3] = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_i = std::min({c.cp[1], c.cp[2], c.cp[3]});
        r->leff_nc_i = 4.0 * m + 1.25 * (w2 + w3);
    } else if (single) {   // D
        c.cp[1] = FOUR_PI * m;
        c.cp[2] = 2.0 * PI * m + 2.0 * w2;
        c.nc[1] = 4.0 * m + 1.25 * (w2 + w3);
        // Half of candidate 1 plus the end distance, so it governs while e_1 is below that half.
        // With m = 40 and w_2 + w_3 = 120, candidate 1 is 310; e_1 = 50 gives 155 + 50 = 205.
        c.nc[2] = 2.0 * m + 0.625 * (w2 + w3) + e1;
        r->leff_cp_a = std::min(c.cp[1], c.cp[2]);
        r->leff_nc_a = std::min(c.nc[1], c.nc[2]);
    } else if (inner) {   // E and F
        // Grouped rows add the pitch p to the lengths of a single row. For m = 40, w_2 = 80, w_3 =
        // 40 and p = 90 the candidates are 591.3 and 455.7, so 455.7 is taken.
        c.cp[1] = 2.0 * PI * m + 2.0 * w2 + 2.0 * p;
        c.cp[2] = PI * m + 2.0 * (w2 + w3) + p;
        double cp = std::min(c.cp[1], c.cp[2]);
        // A row beside a stiffener reports in the si slots, any other inner row in the i slots;
        // the unused pair stays cleared. Readers must choose by the same flag.
        if (next)
            r->leff_cp_si = cp;
        else
            r->leff_cp_i = cp;
        if (next) {
            // Without alpha only the nc slot stays empty; adding p alone would pass off the pitch
            // as a length.
            if (Alpha_Of_Row(c))
                r->leff_nc_si = r->alpha * m + p;
        } else {
            r->leff_nc_i = 4.0 * m + 1.25 * (w2 + w3) + p;
        }
    } else {   // G
        c.cp[1] = 2.0 * PI * m + 2.0 * w2 + 2.0 * p;
        c.cp[2] = 2.0 * PI * m + 4.0 * e1 + 4.0 * p;
        c.cp[3] = PI * m + 2.0 * e1 + 2.0 * p + w2;
        r->leff_cp_a = std::min({c.cp[1], c.cp[2], c.cp[3]});
        r->leff_nc_a = 2.0 * m + 0.625 * (w2 + w3) + e1;
    }
}

// Walks the same four cases in the same order as Other_Row and picks the result slot by the same
// flags. Cases with one nc formula print it with the result, so it appears from level 1 on.
void Print_Other_Row(const TStubFourBoltCheck &c, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    const TStubRowLeff *r = &c.row;
    int single = r->single_row, next = r->next_to_stiffener, inner = r->inner_row;
    const char *heading = inner ? (next ? "andere innere Schraubenreihe neben einer Steife" : "andere innere Schraubenreihe")
                                : "andere äußere Schraubenreihe";
    if (pp.on)
        Print_OLI_Text(f, "%s%s\n", P, heading);
    if (pp.detail)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);

    if (single && inner) {   // C
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, c.cp[2]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.cp[3]);
        }
        if (pp.on) {
            Print_Result(f, pp.level, "l╬\\eff,cp,i╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)",
                         r->leff_cp_i);
            Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, r->leff_nc_i);
        }
    } else if (single) {   // D
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n", P, D, D, D, c.cp[2]);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,cp,a╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r", r->leff_cp_a);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, c.nc[1]);
            // The end distance enters as in EN 1993-1-8 Table 6.6: e_1.
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", P, D, D,
                           c.nc[2]);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,nc,a╬r", " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r", r->leff_nc_a);
    } else if (inner) {   // E and F
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", P, D, D, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", P, D, D, c.cp[2]);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,cp,i╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)",
                         next ? r->leff_cp_si : r->leff_cp_i);
        // Alpha's own lines come first, and the length follows only if alpha was usable.
        if (next) {
            Print_Alpha_Of_Row(c, pp);
            if (r->alpha >= 0.001 && pp.on)
                Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", P, D, r->leff_nc_si);
        } else if (pp.on) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", P, D, D,
                           r->leff_nc_i);
        }
    } else {   // G
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", P, D, D, D, D, c.cp[1]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n", P, D, D, D, D, c.cp[2]);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n", P, D, D, D, c.cp[3]);
        }
        if (pp.on) {
            Print_Result(f, pp.level, "l╬\\eff,cp,a╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r",
                         r->leff_cp_a);
            Print_OLI_Text(f, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", P, D, D,
                           r->leff_nc_a);
        }
    }
}

} // namespace

// Returns string literals, so the caller must not free them, and never null.
const char *Get_TStub_Four_Bolt_Source(int method)
{
    switch (method) {
    case TSTUB_FOUR_BOLT_REPORT:
        return "dem Schlussbericht eines Forschungsvorhabens";
    case TSTUB_FOUR_BOLT_DISSERTATION:
        return "einer Dissertation";
    case TSTUB_FOUR_BOLT_TEXTBOOK:
        return "einem Lehrbuch des Stahlbaus";
    default:
        return "";
    }
}

// Works on a copy, so the caller's row keeps whatever results it held. Every rejected combination
// returns with shape none, which the print function takes as "no output".
TStubFourBoltCheck Calc_TStub_Leff_Four_Bolts(const TStubRowLeff &row, int method)
{
    TStubFourBoltCheck c;
    c.row = row;
    c.method = method;
    Clear_TStub_Row_Results(&c.row);
    int single = row.single_row, next = row.next_to_stiffener, inner = row.inner_row;
    int kind_a = single && next && !inner, kind_b = single && next && inner;
    // A grouped outer row next to a stiffener has no formula in any of the three methods.
    int kind_h = !single && next && !inner;
    // The range test relies on the method constants running from the report to the textbook
    // without gaps.
    if (kind_h || method < TSTUB_FOUR_BOLT_REPORT || method > TSTUB_FOUR_BOLT_TEXTBOOK)
        return c;
    // The report and the dissertation cover only the extension row and the first inner row; the
    // remaining kinds need the textbook.
    if (!kind_a && !kind_b && method != TSTUB_FOUR_BOLT_TEXTBOOK)
        return c;
    if (kind_a) {
        c.shape = TSTUB_FOUR_EXTENSION;
        Row_In_Extension(c);
    } else if (kind_b) {
        c.shape = TSTUB_FOUR_FIRST_INNER;
        First_Inner_Row(c);
    } else {
        c.shape = TSTUB_FOUR_OTHER;
        Other_Row(c);
    }
    return c;
}

void Print_TStub_Four_Bolt_Row(FILE *file, int level, const TStubFourBoltCheck &c)
{
    if (c.shape == TSTUB_FOUR_NONE)
        return;
    // A null file switches both flags off, so the helpers print nothing and leave the indent
    // alone.
    Printer pp = {file, level, file && level >= 1, file && level >= 2};
    double indent = Get_OLI_Indent();
    if (c.shape == TSTUB_FOUR_EXTENSION)
        Print_Row_In_Extension(c, pp);
    else if (c.shape == TSTUB_FOUR_FIRST_INNER)
        Print_First_Inner_Row(c, pp);
    else
        Print_Other_Row(c, pp);
    // The helpers raise the indent only when detail is on, hence the same condition for restoring
    // it. Without this the next row's output would start further to the right.
    if (pp.detail)
        Set_OLI_Indent(indent);
}
