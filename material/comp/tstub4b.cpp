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

const double SQRT2_08 = 1.1313708498984762;   // 0.8 sqrt(2)

// Minimum over the patterns of one slot with the text that names them.
struct PatternMin {
    double value;
    char text[160];
    const char *kind;   // "cp" or "nc"
};

void Start_Min(PatternMin *pm, const char *kind, double first)
{
    pm->kind = kind;
    pm->value = first;
    snprintf(pm->text, sizeof pm->text, " = min(l╬\\eff,%s,1╬r", kind);
}

void Join_Min(PatternMin *pm, int number, double value)
{
    pm->value = std::min(pm->value, value);
    size_t n = strlen(pm->text);
    snprintf(pm->text + n, sizeof pm->text - n, ", l╬\\eff,%s,%d╬r", pm->kind, number);
}

void End_Min(PatternMin *pm)
{
    size_t n = strlen(pm->text);
    snprintf(pm->text + n, sizeof pm->text - n, ")");
}

// Result line of a slot: its name, above level 1 the min text, the value.
void Print_Result(FILE *file, int level, const char *name, const char *min_text, double value)
{
    Print_OLI_Text(file, "%s%s%s = %.1lf mm\n", OLI_Line_Prefix, name, level >= 2 ? min_text : "", value);
}

struct Printer {
    FILE *file;
    int level;
    int on;       // file and level >= 1
    int detail;   // file and level >= 2
};

// Kind A: the row in the extended part, next to the beam tension flange.
void Row_In_Extension(TStubRowLeff *r, int method, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    double mx = r->m_x, ex = r->e_1, w2 = r->w, w3 = r->e, bp = r->b_p;
    double w1 = bp - 2.0 * (w2 + w3);
    int stiff = r->extension_stiffened;
    if (pp.detail) {
        Print_OLI_Text(f, "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm",
                       P, ex, mx, w3, w2);
        if (stiff)
            Print_OLI_Text(f, ",  ausgesteift");
        else
            Print_OLI_Text(f,
                           ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "
                           "b╬\\st╬r╬S = %.1lf mm",
                           D, w1, bp, r->b_st);
        Print_OLI_Text(f, "\n");
    }
    double indent = Get_OLI_Indent();
    if (pp.on) {
        Print_OLI_Text(f, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
        if (pp.detail)
            Set_OLI_Indent(indent + 0.3);
    }

    PatternMin cp;
    double cp1 = TWO_PI * mx + 2.0 * w2;
    Start_Min(&cp, "cp", cp1);
    if (pp.detail)
        Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n", P, D, D, cp1);
    double cp2 = PI * mx + 2.0 * w2 + w1;
    if (!stiff && cp2 > 0.0) {
        Join_Min(&cp, 2, cp2);
        if (pp.detail)
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n", P, D, D, cp2);
    }
    double cp3 = PI * mx + 2.0 * (w2 + w3);
    if (cp3 > 0.0) {
        Join_Min(&cp, 3, cp3);
        if (pp.detail)
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, cp3);
    }
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        double cp4 = 0.5 * PI * mx + w2 + w3 + ex;
        if (cp4 > 0.0) {
            Join_Min(&cp, 4, cp4);
            if (pp.detail)
                Print_OLI_Text(f, "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n", P, D,
                               D, cp4);
        }
        double cp5 = 0.5 * PI * mx + w2 + 0.5 * w1 + ex;
        if (!stiff && cp5 > 0.0) {
            Join_Min(&cp, 5, cp5);
            if (pp.detail)
                Print_OLI_Text(f,
                               "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n", P,
                               D, D, D, cp5);
        }
        double cp6 = PI * mx + w2 + 2.0 * ex;
        if (cp6 > 0.0) {
            Join_Min(&cp, 6, cp6);
            if (pp.detail)
                Print_OLI_Text(f, "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n", P, D, D, cp6);
        }
    } else {
        double cp4 = FOUR_PI * mx;
        if (cp4 > 0.0) {
            Join_Min(&cp, 4, cp4);
            if (pp.detail)
                Print_OLI_Text(f, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n", P, D, D, cp4);
        }
    }
    End_Min(&cp);
    r->leff_cp_sa = cp.value;
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,cp,sa╬r", cp.text, cp.value);

    PatternMin nc;
    double nc1 = 4.0 * mx + 1.25 * ex + w2;
    Start_Min(&nc, "nc", nc1);
    if (pp.detail)
        Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n", P, D, D, nc1);
    double nc2 = 2.0 * mx + 0.625 * ex + w2 + 0.5 * w1;
    if (!stiff && nc2 > 0.0) {
        Join_Min(&nc, 2, nc2);
        if (pp.detail)
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n",
                           P, D, D, D, nc2);
    }
    double nc3 = 2.0 * mx + 0.625 * ex + w2 + w3;
    if (nc3 > 0.0) {
        Join_Min(&nc, 3, nc3);
        if (pp.detail)
            Print_OLI_Text(f, "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n", P, D,
                           D, nc3);
    }
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        double nc4 = std::min(0.5 * bp, 0.5 * r->b_st + SQRT2_08 * r->a_st);
        if (!stiff && nc4 > 0.0) {
            Join_Min(&nc, 4, nc4);
            if (pp.detail)
                Print_OLI_Text(f,
                               "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf "
                               "mm\n",
                               P, D, D, D, D, nc4);
        }
    } else {
        double nc4 = 8.0 * mx + 2.5 * ex;
        if (nc4 > 0.0) {
            Join_Min(&nc, 4, nc4);
            if (pp.detail)
                Print_OLI_Text(f, "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n", P, D, D, nc4);
        }
        double nc5 = w2 + w3 + 0.5 * w1;
        if (!stiff && nc5 > 0.0) {
            Join_Min(&nc, 5, nc5);
            if (pp.detail)
                Print_OLI_Text(f, "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n", P, D, nc5);
        }
    }
    End_Min(&nc);
    r->leff_nc_sa = nc.value;
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,nc,sa╬r", nc.text, nc.value);
}

// The line of the inner bolt's edge distance above level 1, then alpha; 1
// when alpha was found.
int Alpha_Of_Row(TStubRowLeff *r, const Printer &pp)
{
    double e = r->w + r->e;
    if (pp.detail)
        Print_OLI_Text(pp.file, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", OLI_Line_Prefix,
                       e);
    r->alpha = Calc_TStub_Alpha(pp.file, pp.level, r->m, e, r->m_2);
    return r->alpha >= 0.001;
}

// Kind B: the first inner row next to the tension flange or stiffener.
void First_Inner_Row(TStubRowLeff *r, int method, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    double m = r->m, m2 = r->m_2, w2 = r->w, w3 = r->e;
    if (pp.on)
        Print_OLI_Text(f, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
    if (pp.detail)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    char text[160];
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        double cp1 = 2.0 * PI * m + 2.0 * w2, cp2 = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_si = std::min(cp1, cp2);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, cp2);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)");
    } else if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        double cp1 = FOUR_PI * m, cp2 = 2.0 * PI * m + 2.0 * w2, cp3 = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_si = std::min({cp1, cp2, cp3});
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, cp2);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, cp3);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)");
    } else {
        r->leff_cp_si = FOUR_PI * m;
        snprintf(text, sizeof text, " = l╬\\eff,cp╬r = 4%s╔%sm", D, D);
    }
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,cp,si╬r", text, r->leff_cp_si);

    if (!(m > 0.0 && m2 > 0.0))
        return;
    if (method == TSTUB_FOUR_BOLT_DISSERTATION) {
        // Yield-line pattern with the three angles alpha, beta and gamma.
        double K = 3.0 * m + 4.0 * w2 + 4.0 * w3, M = m + w2 + w3, L = m + 2.0 * (w2 + w3);
        double sin_b = 0.0, cos_a = 0.0, sin_g = 0.0;
        if (K > 0.0 && M > 0.0) {
            sin_b = 0.5 * std::sqrt(K / M);
            cos_a = 0.5 * std::sqrt(K * m) / M;
            sin_g = std::sin(std::atan2(m, m2));
            if (sin_b > 0.0 && cos_a > 0.0 && sin_g > 0.0) {
                double sin_a = std::sqrt(std::max(0.0, 1.0 - cos_a * cos_a));
                double cos_b = std::sqrt(std::max(0.0, 1.0 - sin_b * sin_b));
                r->leff_nc_si = 0.5 * m *
                                ((1.0 + sin_a) / cos_a + cos_a * std::sqrt(m * m + m2 * m2) / (m * sin_g) + m2 / m +
                                 L / m2 + cos_b / sin_b + cos_a * L / (m * sin_b * sin_b));
            }
        }
        if (pp.on) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,si╬r = %.1lf mm", P, r->leff_nc_si);
            if (pp.detail)
                Print_OLI_Text(f, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", sin_b, cos_a, sin_g);
            Print_OLI_Text(f, "\n");
        }
        return;
    }
    if (!Alpha_Of_Row(r, pp))
        return;
    if (method == TSTUB_FOUR_BOLT_TEXTBOOK) {
        double nc1 = r->alpha * m, nc2 = 4.0 * m + 1.25 * (w2 + w3);
        r->leff_nc_si = std::min(nc1, nc2);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n", P, D, nc1);
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, nc2);
        }
        snprintf(text, sizeof text, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r)");
    } else {
        r->leff_nc_si = r->alpha * m;
        snprintf(text, sizeof text, " = l╬\\eff,nc╬r = ║%sm", D);
    }
    if (pp.on)
        Print_Result(f, pp.level, "l╬\\eff,nc,si╬r", text, r->leff_nc_si);
}

// Kinds C to G with the textbook method.
void Other_Row(TStubRowLeff *r, const Printer &pp)
{
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    FILE *f = pp.file;
    double m = r->m, w2 = r->w, w3 = r->e, p = r->p, e1 = r->e_1;
    int single = r->single_row, next = r->next_to_stiffener, inner = r->inner_row;
    const char *heading = inner ? (next ? "andere innere Schraubenreihe neben einer Steife" : "andere innere Schraubenreihe")
                                : "andere äußere Schraubenreihe";
    if (pp.on)
        Print_OLI_Text(f, "%s%s\n", P, heading);
    if (pp.detail)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);

    if (single && inner) {   // C
        double cp1 = FOUR_PI * m, cp2 = 2.0 * PI * m + 2.0 * w2, cp3 = PI * m + 2.0 * (w2 + w3);
        r->leff_cp_i = std::min({cp1, cp2, cp3});
        r->leff_nc_i = 4.0 * m + 1.25 * (w2 + w3);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n", P, D, D, cp2);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, cp3);
        }
        if (pp.on) {
            Print_Result(f, pp.level, "l╬\\eff,cp,i╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)",
                         r->leff_cp_i);
            Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, r->leff_nc_i);
        }
    } else if (single) {   // D
        double cp1 = FOUR_PI * m, cp2 = 2.0 * PI * m + 2.0 * w2;
        double nc1 = 4.0 * m + 1.25 * (w2 + w3), nc2 = 2.0 * m + 0.625 * (w2 + w3) + e1;
        r->leff_cp_a = std::min(cp1, cp2);
        r->leff_nc_a = std::min(nc1, nc2);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n", P, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n", P, D, D, D, cp2);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,cp,a╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r", r->leff_cp_a);
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P, D, D, nc1);
            // The end distance enters as in EN 1993-1-8 Table 6.6: e_1.
            Print_OLI_Text(f, "%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", P, D, D,
                           nc2);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,nc,a╬r", " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r", r->leff_nc_a);
    } else if (inner) {   // E and F
        double cp1 = 2.0 * PI * m + 2.0 * w2 + 2.0 * p, cp2 = PI * m + 2.0 * (w2 + w3) + p;
        double cp = std::min(cp1, cp2);
        if (next)
            r->leff_cp_si = cp;
        else
            r->leff_cp_i = cp;
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", P, D, D, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", P, D, D, cp2);
        }
        if (pp.on)
            Print_Result(f, pp.level, "l╬\\eff,cp,i╬r", " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)", cp);
        if (next) {
            if (Alpha_Of_Row(r, pp)) {
                r->leff_nc_si = r->alpha * m + p;
                if (pp.on)
                    Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", P, D, r->leff_nc_si);
            }
        } else {
            r->leff_nc_i = 4.0 * m + 1.25 * (w2 + w3) + p;
            if (pp.on)
                Print_OLI_Text(f, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", P, D, D,
                               r->leff_nc_i);
        }
    } else {   // G
        double cp1 = 2.0 * PI * m + 2.0 * w2 + 2.0 * p, cp2 = 2.0 * PI * m + 4.0 * e1 + 4.0 * p;
        double cp3 = PI * m + 2.0 * e1 + 2.0 * p + w2;
        r->leff_cp_a = std::min({cp1, cp2, cp3});
        r->leff_nc_a = 2.0 * m + 0.625 * (w2 + w3) + e1;
        if (pp.detail) {
            Print_OLI_Text(f, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n", P, D, D, D, D, cp1);
            Print_OLI_Text(f, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n", P, D, D, D, D, cp2);
            Print_OLI_Text(f, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n", P, D, D, D, cp3);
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

void Calc_TStub_Leff_Four_Bolts(TStubRowLeff *row, int method, FILE *file, int level)
{
    if (!row)
        return;
    Clear_TStub_Row_Results(row);
    Printer pp = {file, level, file && level >= 1, file && level >= 2};
    int single = row->single_row, next = row->next_to_stiffener, inner = row->inner_row;
    int kind_a = single && next && !inner, kind_b = single && next && inner;
    int kind_h = !single && next && !inner;
    if (kind_h || method < TSTUB_FOUR_BOLT_REPORT || method > TSTUB_FOUR_BOLT_TEXTBOOK)
        return;
    if (!kind_a && !kind_b && method != TSTUB_FOUR_BOLT_TEXTBOOK)
        return;
    double indent = Get_OLI_Indent();
    if (kind_a)
        Row_In_Extension(row, method, pp);
    else if (kind_b)
        First_Inner_Row(row, method, pp);
    else
        Other_Row(row, pp);
    if (pp.detail)
        Set_OLI_Indent(indent);
}
