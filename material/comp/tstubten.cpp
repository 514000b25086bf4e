// Tension resistance of an equivalent T-stub.
#include "material/comp/tstubten.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compmeth.h"
#include "material/bolt/fasttab.h"
#include "material/inputchk.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubrec.h"
#include "material/weld/weldjnt.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char BOX_TITLE[] = "Äquivalenter T-Stummel (Zug)\n";
const char LINE_TITLE[] = "Äquivalenter T-Stummel (Zug): ";
const int TSTUB_PLATE_BITS = (int)PLATE_SEL_T | (int)MATERIAL_SEL_MATERIAL;   // thickness and material

// Everything the steps share.
struct TensionState {
    FILE *file;
    int level;
    const char *label; // the row the check belongs to, none
    const PartialFactorRecord *g; // checked: gamma_M0 and gamma_M2 usable
    double base, B;    // indent at the start, indent of the formula block
    int four;          // four bolts per row
    int dissertation;  // four bolts, dissertation method
    int report;        // four bolts, research-report method
    int textbook;      // four bolts, textbook method
    int extended;      // kind 2
    int backing;       // backing plates on a column flange
    int with_st;       // plastic moments of the stiffener (dissertation method, IH2)
    int method2;       // method 2 of Table 6.2 (with e_w or e')
    double t_f, clamp; // flange thickness, clamped thickness
    double m, e_min, n, n_1, n_2, m_s, n_s;
    double M_pl_1, M_pl_2, M_st_1, M_st_2, M_bp;
    double F_t, sum_F_t;
    double L_b, L_b_star; // elongation length of the bolt and its prying limit
    double omega_F, omega_S, lambda_Fi, lambda_Fa;
    double e_w, e_prime;
    // the decimals the terms of the modes print with: lengths m, n (mm),
    // eccentricities e_w, e' (mm), moments (kNm) and the bolts' sum (kN)
    int d_len, d_ecc, d_mom, d_sum;
};

// Indent of a sub-block above level 1.
void Sub_Indent(const TensionState &s, double base)
{
    if (s.file && s.level > 1)
        Set_OLI_Indent(base);
}

const char *Strength_Symbol(int rupture)
{
    return rupture ? "u" : "y";
}

// One or two moment lines in the pattern of the plastic moments.
void Print_Moments(FILE *file, int level, const char *M, const char *t_sym, const char *f_sym, int rupture, double m1,
                   double m2, double l1, double l2, double t, double f, double gamma, int d)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const char *g = rupture ? "M2" : "M0";
    char suffix[160] = "";
    if (level > 1)
        snprintf(suffix, sizeof suffix, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", t_sym, t,
                 f_sym, f, g, gamma);
    // one line where both moments print alike
    char text_1[64], text_2[64];
    snprintf(text_1, sizeof text_1, "%.*lf", d, m1 * 1e-6);
    snprintf(text_2, sizeof text_2, "%.*lf", d, m2 * 1e-6);
    if (std::fabs(l1 - l2) >= 0.1 || std::strcmp(text_1, text_2) != 0) {
        Print_OLI_Text(file,
                       "%sfür Modus 1:  M╬\\%s,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                       "%.*lf kNm%s\n",
                       P, M, D, D, t_sym, D, f_sym, g, d, m1 * 1e-6, suffix);
        Print_OLI_Text(file,
                       "%sfür Modus 2:  M╬\\%s,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                       "%.*lf kNm\n",
                       P, M, D, D, t_sym, D, f_sym, g, d, m2 * 1e-6);
    } else {
        Print_OLI_Text(file,
                       "%sfür Modus 1+2:  M╬\\%s,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                       "%.*lf kNm%s\n",
                       P, M, D, D, t_sym, D, f_sym, g, d, m1 * 1e-6, suffix);
    }
}

// A formula line of a mode: prefix, direction words above level 1, text.
void Print_Mode_Line(const TensionState &s, const char *direction, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Mode_Line(const TensionState &s, const char *direction, const char *format, ...)
{
    char text[OLI_MAX_TEXT];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || n >= (int)sizeof text)
        return;
    Print_OLI_Text(s.file, "%s%s%s\n", OLI_Line_Prefix, direction && s.level > 1 ? direction : "", text);
}

// 2 m n - e_w (m + n) style denominators: a value of 0.001 or less gives no
// resistance, never a negative or infinite one.
double Ratio(double num, double den)
{
    return den > 0.001 ? num / den : 0.0;
}

// Compares the flange limit with the tension resistance found so far and
// ends the line: the sign, then the reduced value or the ok mark.
void Print_Flange_Limit(FILE *file, double maxF, double F)
{
    Print_OLI_Text(file, " %s F╬\\T,Rd╬r", Get_Sign_Le_Plain((float)maxF, (float)F));
    if (F > maxF)
        Print_OLI_Text(file, "  ê  F╬\\T,Rd╬r = %.1lf kN", maxF * 0.001);
    else
        Print_OLI_Text(file, "  %s", Get_OLI_Ok());
    Print_OLI_Text(file, "\n");
}

} // namespace

double Get_TStub_Washer_Diameter(const TStub *t)
{
    return Get_Bolt_Washer_Diameter(&t->bolt);
}

void Prepare_TStub(TStub *t)
{
    t->flange.b = 0.0;
    t->stiffener.b = 0.0;
    if (t->bolts_per_row == 4) {
        if (t->stiffener.l > 0.1)
            t->b_st = t->stiffener.l;
        if (t->four_bolt_method == TSTUB_FOUR_BOLT_TEXTBOOK)
            t->alternative_method = 0;
        else if (t->four_bolt_method == TSTUB_FOUR_BOLT_REPORT)
            t->alternative_method = 1;
        if (t->leff_given)
            t->kind = TSTUB_END_PLATE;
        else if (t->kind == TSTUB_COLUMN_FLANGE)
            Copy_Material(&t->flange.mat, &t->stiffener.mat);
    } else if (t->leff_given) {
        t->kind = TSTUB_COLUMN_FLANGE;
    }
    t->bolt.kind = FASTENER_BOLT;
    t->bolt.hole_type = HOLE_NORMAL;
    t->bolt.countersunk = 0;
}

CheckResult Check_TStub_Input(TStub *t, FILE *file, int interactive, const char *bt, const char *lt)
{
    const char *P = OLI_Line_Prefix;
    int result = 0;
    int four = t->bolts_per_row == 4, extended = t->kind == TSTUB_END_PLATE_EXTENDED;
    double d_p = Get_TStub_Washer_Diameter(t);

    int dims = 0;
    if (four && t->four_bolt_method == TSTUB_FOUR_BOLT_DISSERTATION && extended &&
        (t->stiffener.l < 0.1 || t->a_st < 0.1))
        dims = 1;
    if (t->flange.t < 0.001 || (extended && t->flange.l < 0.001))
        dims = 1;
    if (dims) {
        result = 1;
        if (interactive)
            PrintMessage("%sFehler in den Abmessungen des T-Stummelflanschs", bt);
        if (file)
            Print_OLI_Text(file, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", P, lt);
    }
    if (extended && t->flange.l >= 0.001) {
        if (!four && d_p + 2.0 * t->e > t->flange.l + 0.001) {
            result = 1;
            if (interactive)
                PrintMessage("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", bt, d_p + 2.0 * t->e,
                             t->flange.l);
            if (file)
                Print_OLI_Text(file, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", P, lt,
                               OLI_Mult_Dot, d_p + 2.0 * t->e, t->flange.l);
        } else if (four && d_p + 2.0 * (t->e + t->w) > t->flange.l + 0.001) {
            result = 1;
            if (interactive)
                PrintMessage("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", bt,
                             d_p + 2.0 * (t->e + t->w), t->flange.l);
            if (file)
                Print_OLI_Text(file, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", P,
                               lt, OLI_Mult_Dot, d_p + 2.0 * (t->e + t->w), t->flange.l);
        }
    }
    // The place of the T-stub and the four-bolt method must be known ones.
    if (t->kind < TSTUB_COLUMN_FLANGE || t->kind > TSTUB_END_PLATE_EXTENDED ||
        (four && (t->four_bolt_method < TSTUB_FOUR_BOLT_REPORT || t->four_bolt_method > TSTUB_FOUR_BOLT_TEXTBOOK))) {
        result = 1;
        if (interactive)
            PrintMessage("%sLage des T-Stummels (%d) oder Berechnungsmethode (%d) unbekannt", bt, t->kind,
                         t->four_bolt_method);
        if (file)
            Print_OLI_Text(file, "%s%sLage des T-Stummels (%d) oder Berechnungsmethode (%d) unbekannt %s\n", P, lt,
                           t->kind, t->four_bolt_method, Get_OLI_Alert());
    }
    // The loads of at most TSTUB_MAX_ROWS rows are kept.
    if (t->rows < 1 || t->rows > TSTUB_MAX_ROWS) {
        result = 1;
        if (interactive)
            PrintMessage("%sAnzahl der Schraubenreihen n_b = %d nicht zulässig (1 bis %d)", bt, t->rows,
                         TSTUB_MAX_ROWS);
        if (file)
            Print_OLI_Text(file, "%s%sAnzahl der Schraubenreihen n╬\\b╬r = %d nicht zulässig (1 bis %d) %s\n", P, lt,
                           t->rows, TSTUB_MAX_ROWS, Get_OLI_Alert());
    }
    if (Check_Plate(&t->flange, file, interactive, TSTUB_PLATE_BITS, lt))
        result = 1;
    if (four && t->stiffener.t > 0.1 &&
        Check_Plate(&t->stiffener, file, interactive, TSTUB_PLATE_BITS, lt))
        result = 1;
    if (Check_Fastener(&t->bolt, file, interactive))
        result = 1;
    return Fail_If(result);
}

namespace {

// The numbers the resistance is formed from: lengths, thicknesses and
// strengths finite and not negative, the row loads finite; 1 when one is not.
int check_tension_values(const TStub *t, FILE *file)
{
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t╬\\f╬r", "tf", t->flange.t, 0.0},
        {"t╬\\st╬r", "tst", t->stiffener.t, 0.0},
        {"t╬\\bp╬r", "tbp", t->backing_plate ? t->t_bp : 0.0, 0.0},
        {"t╬\\2╬r", "t2", t->t_2, any},
        {"t╬\\w╬r", "tw", t->t_w, any},
        {"m", "m", t->m_calc, any},
        {"e╬\\min╬r", "emin", t->e_min, any},
        {"▓l╬\\eff,1╬r", "leff1", t->sum_leff_1, any},
        {"▓l╬\\eff,2╬r", "leff2", t->sum_leff_2, any},
        {"e", "e", t->e, any},
        {"w", "w", t->w, any},
        {"m╬\\2╬r", "m2", t->m_2, any},
        {"a╬\\st╬r", "ast", t->a_st, any},
        {"f╬\\y╬r", "fy", t->flange.mat.fy, 0.0},
        {"f╬\\u╬r", "fu", t->flange.mat.fu, 0.0},
        {"f╬\\y,st╬r", "fyst", t->stiffener.mat.fy, 0.0},
        {"f╬\\u,st╬r", "fust", t->stiffener.mat.fu, 0.0},
    };
    int r = Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, 1, LINE_TITLE);
    if (t->loads_given) {
        int rows = std::clamp(t->rows, 0, TSTUB_MAX_ROWS);
        for (int i = 0; i < rows; ++i) {
            const CheckedInput load = {"F╬\\t,Ed╬r", "Ft,Ed", t->F_t_Ed[i], any};
            r |= Check_Input_Values(&load, 1, file, 1, LINE_TITLE);
        }
    }
    return r;
}

// The dimension, plate, bolt and partial-factor checks of the input; 1 when
// one fails.
int check_tension_input(TStub *t, FILE *file)
{
    int error = 0;
    const TStubGeometryCheck geometry = Check_TStub_Geometry(t, t->kind, Get_TStub_Washer_Diameter(t));
    Show_TStub_Geometry_Boxes(1, geometry);
    Print_TStub_Geometry(file, geometry);
    if (geometry.result)
        error = 1;
    if (Check_TStub_Input(t, file, 1, BOX_TITLE, LINE_TITLE))
        error = 1;
    // The partial factors in force must be given, gamma_M0 and gamma_M2 usable.
    if (check_tension_values(t, file))
        error = 1;
    PartialFactorRecord *g = t->partial_factors;
    Refresh_Partial_Factors(g);
    if (!g || !Is_Usable_Partial_Factor(g->gamma_M0) || !Is_Usable_Partial_Factor(g->gamma_M2)) {
        error = 1;
        PrintMessage("%sTeilsicherheitsbeiwerte gamma_M0 und gamma_M2 fehlen oder sind <= 0.001", BOX_TITLE);
        // The red verdict lines of the factors; the error is set above.
        (void)Check_Partial_Factor(file, "M0", g ? g->gamma_M0 : 0.0);
        (void)Check_Partial_Factor(file, "M2", g ? g->gamma_M2 : 0.0);
    }
    return error;
}

// The settings of the checked input that every step reads.
void init_tension_state(TensionState *s, const TStub *t, FILE *file, int level, double base)
{
    *s = {};
    s->file = file;
    s->level = level;
    s->g = t->partial_factors;
    s->base = base;
    s->B = base + 0.3;
    s->t_f = t->flange.t;
    s->clamp = t->t_2 > 0.1 ? t->t_2 + s->t_f : 2.0 * s->t_f;
    s->four = t->bolts_per_row == 4;
    s->dissertation = s->four && t->four_bolt_method == TSTUB_FOUR_BOLT_DISSERTATION;
    s->report = s->four && t->four_bolt_method == TSTUB_FOUR_BOLT_REPORT;
    s->textbook = s->four && t->four_bolt_method == TSTUB_FOUR_BOLT_TEXTBOOK;
    s->extended = t->kind == TSTUB_END_PLATE_EXTENDED;
    s->backing = !s->four && t->kind == TSTUB_COLUMN_FLANGE && t->backing_plate;
    s->with_st = s->dissertation && t->inner_row && t->next_to_stiffener && t->ih2_connection;
    s->method2 = t->alternative_method != 0;
    s->m = t->m_calc;
    s->e_min = t->e_min;
    s->d_len = 1;
    s->d_ecc = s->dissertation && s->method2 ? 1 : 2;
    s->d_mom = s->d_sum = 2;
}

void print_tension_heading(const TensionState &s)
{
    const char *P = OLI_Line_Prefix;
    char of[48] = "";
    if (s.label && s.label[0])
        snprintf(of, sizeof of, " (%s)", s.label);
    if (s.level == 1)
        Print_OLI_Text(s.file, "%sGrenzzugkraft des T-Stummelflanschs%s:\n", P, of);
    else
        Print_OLI_Text(s.file, "%s╬HGrenzzugkraft des T-Stummelflanschs%s\n", P, of);
    Set_OLI_Indent(s.base + 0.3);
}

// The distances n (n_1, n_2 of the four-bolt methods, n_s of the flange part).
void calc_distances_n(TensionState &s, const TStub *t)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    int pl = file && s.level > 1;
    double m = s.m, e_min = s.e_min;
    if (!s.four || s.extended) {
        s.n = std::min(e_min, 1.25 * m);
        if (pl)
            Print_OLI_Text(file, "%sn = min(e╬\\min╬r,1.25%sm) = %.*lf mm,  e╬\\min╬r = %.*lf mm,  m = %.*lf mm\n", P,
                           D, Get_OLI_Value_Decimals(s.n, 1, s.d_len), s.n, Get_OLI_Value_Decimals(e_min, 1, s.d_len),
                           e_min, Get_OLI_Value_Decimals(m, 1, s.d_len), m);
    } else if (s.dissertation) {
        s.n = 1.25 * m;
        if (pl)
            Print_OLI_Text(file, "%sn = 1.25%sm = %.*lf mm,  m = %.*lf mm\n", P, D,
                           Get_OLI_Value_Decimals(s.n, 1, s.d_len), s.n, Get_OLI_Value_Decimals(m, 1, s.d_len), m);
        if (t->m_2 > 0.001) {
            s.m_s = t->m_2;
            s.n_s = 1.25 * s.m_s;
            if (pl)
                Print_OLI_Text(file, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.*lf mm,  m╬\\s╬r = m╬\\2╬r = %.*lf mm\n", P, D,
                               Get_OLI_Value_Decimals(s.n_s, 1, s.d_len), s.n_s,
                               Get_OLI_Value_Decimals(s.m_s, 1, s.d_len), s.m_s);
        }
    } else {
        s.n_1 = t->w;
        s.n = std::min(1.25 * m, e_min + t->w);
        s.n_2 = std::min(e_min, 1.25 * m + s.n_1);
        if (pl) {
            Print_OLI_Text(file, "%sm = %.*lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.*lf mm\n", P,
                           Get_OLI_Value_Decimals(m, 1, s.d_len), m, D, Get_OLI_Value_Decimals(s.n, 1, s.d_len), s.n);
            Print_OLI_Text(file,
                           "%sn╬\\1╬r = w = %.*lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.*lf mm,  "
                           "e╬\\min╬r = %.*lf mm\n",
                           P, Get_OLI_Value_Decimals(s.n_1, 1, s.d_len), s.n_1, D,
                           Get_OLI_Value_Decimals(s.n_2, 1, s.d_len), s.n_2, Get_OLI_Value_Decimals(e_min, 1, s.d_len),
                           e_min);
        }
    }
}

// Lengths and distances of 0 leave no resistance: 1 (with the error line and
// the failure in the record) when one is.
int check_resistance_lengths(TStub *t, const TensionState &s)
{
    if (Is_Judgeable(t->sum_leff_1, 0.001) && Is_Judgeable(t->sum_leff_2, 0.001) && Is_Judgeable(s.e_min, 0.001) &&
        Is_Judgeable(s.m, 0.001))
        return 0;
    t->status |= 1;
    t->U_max = -1.0;
    if (s.file)
        Print_OLI_Text(s.file, "%s%s%sFehler: ▓l╬\\eff╬r, e╬\\min╬r oder m ¾ 0  ê  Grenzzugkraft nicht ermittelbar %s\n",
                       OLI_Line_Prefix, LINE_TITLE, "", Get_OLI_Alert());
    return 1;
}

void print_plastic_moments(const TensionState &s, const TStub *t, double f, double gamma)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    double l1 = t->sum_leff_1, l2 = t->sum_leff_2;
    if (s.level > 1) {
        Print_OLI_Text(file, "%saufnehmbare plastische Momente:\n", P);
        Set_OLI_Indent(s.B + 0.3);
    }
    const char *fs = Strength_Symbol(t->rupture);
    Print_Moments(file, s.level, "pl", "f", fs, t->rupture, s.M_pl_1, s.M_pl_2, l1, l2, s.t_f, f, gamma, s.d_mom);
    if (s.with_st) {
        char fst[8];
        snprintf(fst, sizeof fst, "%s,st", fs);
        double f_st = t->rupture ? t->stiffener.mat.fu : t->stiffener.mat.fy;
        Print_Moments(file, s.level, "pl,st", "st", fst, t->rupture, s.M_st_1, s.M_st_2, l1, l2, t->stiffener.t, f_st,
                      gamma, s.d_mom);
    }
    if (s.backing) {
        Print_OLI_Text(file,
                       "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\%s╬r) / "
                       "└╬\\%s╬r = %.*lf kNm",
                       P, D, D, D, fs, t->rupture ? "M2" : "M0", s.d_mom, s.M_bp * 1e-6);
        if (s.level > 1)
            Print_OLI_Text(file, ",  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", fs, f, t->rupture ? "M2" : "M0",
                           gamma);
        Print_OLI_Text(file, "\n");
    }
}

// Plastic moments of the flange, the stiffener (dissertation method, IH2) and
// the backing plates.
void calc_plastic_moments(TensionState &s, const TStub *t)
{
    double f = t->rupture ? t->flange.mat.fu : t->flange.mat.fy;
    double gamma = t->rupture ? s.g->gamma_M2 : s.g->gamma_M0;
    double l1 = t->sum_leff_1, l2 = t->sum_leff_2, t_f = s.t_f;
    s.M_pl_1 = 0.25 * l1 * t_f * t_f * f / gamma;
    s.M_pl_2 = 0.25 * l2 * t_f * t_f * f / gamma;
    if (s.with_st) {
        double f_st = t->rupture ? t->stiffener.mat.fu : t->stiffener.mat.fy, t_st = t->stiffener.t;
        s.M_st_1 = 0.25 * l1 * t_st * t_st * f_st / gamma;
        s.M_st_2 = 0.25 * l2 * t_st * t_st * f_st / gamma;
    }
    if (s.backing)
        s.M_bp = 0.25 * l1 * t->t_bp * t->t_bp * f / gamma;
    if (s.file && s.level >= 1)
        print_plastic_moments(s, t, f, gamma);
}

// F_t,Rd of one bolt and the sum over the bolts of the T-stub (mode 3).
void calc_bolt_tension(TensionState &s, TStub *t)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    if (file && s.level > 1) {
        Set_OLI_Indent(s.B);
        Print_OLI_Text(file, "%sBemessungswert der Zugtragfähigkeit:\n", P);
        Set_OLI_Indent(s.B + 0.3);
    }
    int n_sr = t->bolts_per_row, n_b = t->rows;
    int pr = file && s.level >= 1;
    if (pr)
        Print_OLI_Text(file, "%sZugtragfähigkeit einer Schraube:  ", P);
    s.F_t = Calc_Fastener_Tension_Resistance(&t->bolt, t->rupture, s.g->gamma_M2, s.g->gamma_M7, pr ? file : nullptr,
                                             s.level);
    s.sum_F_t = n_sr * n_b * s.F_t;
    if (pr) {
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.*lf kN", P, n_sr, D, D,
                       Get_OLI_Value_Decimals(s.sum_F_t * 0.001, 2, s.d_sum), s.sum_F_t * 0.001);
        if (s.level > 1)
            Print_OLI_Text(file, ",  n╬\\b╬r = %d", n_b);
        Print_OLI_Text(file, "\n");
    }
}

// Elongation length L_b of a bolt that is not preloaded against the limit
// L_b* of prying; 1 when prying forces can occur (always with four bolts or
// preloaded bolts).
int calc_prying(TensionState &s, TStub *t)
{
    const char *D = OLI_Mult_Dot;
    FILE *file = s.file;
    if (!s.four && !t->bolt.preloaded) {
        double grip = s.clamp + (t->backing_plate ? t->t_bp : 0.0);
        double m = s.m, t_f = s.t_f;
        s.L_b = Calc_Bolt_Elongation_Length(&t->bolt, grip, file && s.level > 1 ? file : nullptr, 2);
        s.L_b_star = 8.8 * m * m * m * t->bolt.As * t->rows / (t->sum_leff_1 * t_f * t_f * t_f);
        if (file && s.level > 1) {
            Print_OLI_Text(file,
                           "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
                           "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm",
                           OLI_Line_Prefix, D, D, D, D, s.L_b_star);
            Print_OLI_Text(file, ",  n╬\\b╬r = %d", t->rows);
            Print_OLI_Text(file, "\n");
        }
    }
    return s.L_b < s.L_b_star + 0.001;
}

void print_prying_method(const TensionState &s, const TStub *t)
{
    const char *P = OLI_Line_Prefix;
    FILE *file = s.file;
    if (s.L_b > 0.001)
        Print_OLI_Text(file, "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n", P,
                       s.L_b, s.L_b_star);
    else if (s.level > 1)
        Print_OLI_Text(file, t->bolt.preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                                               : "%sAbstützkräfte treten immer auf !\n",
                       P);
    Print_OLI_Text(file, "%sBerechnung mit dem %sVerfahren\n", P, s.method2 ? "alternativen " : "Standard-");
}

// The heading of a group of weighting factors, its second tab stop at the
// given column behind the indent.
void start_weighting_group(FILE *file, double second_tab)
{
    double ind = Get_OLI_Indent() / 0.3;
    double tabs[2] = {22.0 + ind, second_tab + ind};
    Set_OLI_Tab_Stops(2, nullptr, tabs, 2);
    Print_OLI_Text(file, "%sGewichtungsfaktoren für den ", OLI_Line_Prefix);
}

void print_weighting_factors(const TensionState &s, const TStub *t, double w1)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    double m = s.m, w = t->w, m2 = t->m_2;
    start_weighting_group(file, 31.0);
    Print_OLI_Text(file, "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n", s.omega_F);
    Print_OLI_Text(file, "%s╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n", P, s.omega_S);
    Print_OLI_Text(file,
                   "%s╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  "
                   "l╬\\4╬r = m = %.1lf mm\n",
                   P, m2, m + w, m);
    start_weighting_group(file, 35.0);
    Print_OLI_Text(file, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n", s.lambda_Fi);
    Print_OLI_Text(file, "%s╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n", P, s.lambda_Fa);
    Print_OLI_Text(file,
                   "%s╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  "
                   "b╬\\st╬r = %.1lf mm\n",
                   P, D, w1, w, t->b_st);
}

// Weighting factors of the flange and web parts (dissertation method).
void calc_four_bolt_factors(TensionState &s, const TStub *t)
{
    if (s.dissertation && !s.extended) {
        double m = s.m, w = t->w, m2 = t->m_2;
        if (w >= 0.001 && m2 >= 0.001 && m >= 0.001) {
            double l3 = m + w;
            double S = 2.0 / (m2 * m2 * m2) + 1.0 / (l3 * l3 * l3) + 1.0 / (m * m * m);
            s.omega_F = (2.0 / (m2 * m2 * m2)) / S;
            s.omega_S = (1.0 / (l3 * l3 * l3) + 1.0 / (m * m * m)) / S;
        }
        double w1 = t->b_p - 2.0 * (w + t->e);
        if (w >= 0.001 && t->b_st >= 0.001 && w1 >= 0.001) {
            s.lambda_Fi = (w1 + w) / t->b_st;
            s.lambda_Fa = 1.0 - s.lambda_Fi;
        }
        if (s.file && s.level > 1)
            print_weighting_factors(s, t, w1);
    } else if (s.dissertation) {
        s.lambda_Fa = 1.0;
    }
}

// The eccentricities of method 2: e' of the dissertation method, else e_w.
void calc_eccentricities(TensionState &s, const TStub *t)
{
    const char *P = OLI_Line_Prefix;
    FILE *file = s.file;
    if (s.dissertation && s.method2) {
        double d0 = Calc_Fastener_Hole_Diameter(&t->bolt);
        s.e_prime = d0 / 4.0 + (t->bolt.s + t->bolt.e) / 8.0;
        if (file && s.level > 1)
            Print_OLI_Text(file, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.*lf mm\n", P,
                           Get_OLI_Value_Decimals(s.e_prime, 1, s.d_ecc), s.e_prime);
    } else if (s.method2) {
        double d_w = s.four ? t->bolt.e : Get_TStub_Washer_Diameter(t);
        s.e_w = d_w / 4.0;
        if (file && s.level > 1)
            Print_OLI_Text(file,
                           s.four ? "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  "
                                    "e╬\\w╬r = d╬\\w╬r/4 = %.*lf mm\n"
                                  : "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  "
                                    "e╬\\w╬r = d╬\\w╬r/4 = %.*lf mm\n",
                           P, d_w, Get_OLI_Value_Decimals(s.e_w, 2, s.d_ecc), s.e_w);
    }
}

// The heading of a mode, with the indents of the sub-block above level 1.
void print_mode_heading(const TensionState &s, int pr, const char *heading)
{
    Sub_Indent(s, s.B);
    if (pr)
        Print_OLI_Text(s.file, "%s%s\n", OLI_Line_Prefix, heading);
    Sub_Indent(s, s.B + 0.3);
}

// Mode 1 of the dissertation method between the beam flanges: the flange part
// F_T,1,F,Rd and the web part F_T,1,S,Rd.
double mode_1_split(const TensionState &s, int pr)
{
    const char *D = OLI_Mult_Dot;
    double m = s.m, n = s.n, ep = s.e_prime, M1 = s.M_pl_1;
    double F1F = 0.0, F1S = 0.0;
    if (!s.method2) {
        if (s.m_s > 0.001) {
            if (s.M_st_1 > 0.001) {
                F1F = 2.0 * (M1 + std::min(M1, s.M_st_1)) * s.omega_F / s.m_s;
                if (pr)
                    Print_Mode_Line(s, "in Flanschrichtung ╬t",
                                    "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,"
                                    "M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN",
                                    D, D, D, F1F * 0.001);
            } else {
                F1F = 4.0 * M1 * s.omega_F / s.m_s;
                if (pr)
                    Print_Mode_Line(s, "in Flanschrichtung ╬t",
                                    "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN", D, D,
                                    F1F * 0.001);
            }
        }
        F1S = 4.0 * M1 * s.omega_S / m;
        if (pr)
            Print_Mode_Line(s, "in Stegrichtung ╬t", "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN", D,
                            D, F1S * 0.001);
    } else {
        if (s.m_s > 0.001 && s.n_s > 0.001) {
            F1F = Ratio((4.0 - ep / s.n_s) * M1 * s.omega_F, s.m_s - (s.m_s + s.n_s) * ep / (2.0 * s.n_s));
            if (pr)
                Print_Mode_Line(s, "in Flanschrichtung ╬t",
                                "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - "
                                "((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN",
                                D, D, D, D, F1F * 0.001);
        }
        F1S = Ratio((4.0 - ep / n) * M1 * s.omega_S, m - (m + n) * ep / (2.0 * n));
        if (pr)
            Print_Mode_Line(s, "in Stegrichtung ╬t",
                            "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / "
                            "2%sn) = %.2lf kN",
                            D, D, D, D, F1S * 0.001);
    }
    double F1 = F1F + F1S;
    if (pr)
        Print_OLI_Text(s.file, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", OLI_Line_Prefix,
                       F1 * 0.001);
    return F1;
}

// Mode 1: complete yielding of the flange.
double calc_mode_1(const TensionState &s, int pr)
{
    const char *D = OLI_Mult_Dot;
    double m = s.m, n = s.n, ew = s.e_w, ep = s.e_prime, M1 = s.M_pl_1;
    double F1;
    if (s.dissertation && !s.extended) {
        F1 = mode_1_split(s, pr);
    } else if (s.dissertation && s.method2) {
        F1 = Ratio(M1 * (4.0 - ep / n), m - (m + n) * ep / (2.0 * n));
        if (pr)
            Print_Mode_Line(s, nullptr,
                            "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN", D, D,
                            D, F1 * 0.001);
    } else if (s.backing) {
        if (!s.method2) {
            F1 = (4.0 * M1 + 2.0 * s.M_bp) / m;
            if (pr)
                Print_Mode_Line(s, nullptr, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN", D, D,
                                F1 * 0.001);
        } else {
            F1 = Ratio((8.0 * n - 2.0 * ew) * M1 + 4.0 * n * s.M_bp, 2.0 * m * n - ew * (m + n));
            if (pr)
                Print_Mode_Line(s, nullptr,
                                "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / "
                                "(2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                                D, D, D, D, D, D, D, D, F1 * 0.001);
        }
    } else if (s.method2 && (!s.four || s.report)) {
        F1 = Ratio((8.0 * n - 2.0 * ew) * M1, 2.0 * m * n - ew * (m + n));
        if (pr)
            Print_Mode_Line(s, nullptr,
                            "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = "
                            "%.2lf kN",
                            D, D, D, D, D, D, F1 * 0.001);
    } else {
        F1 = 4.0 * M1 / m;
        if (pr)
            Print_Mode_Line(s, nullptr, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN", D, F1 * 0.001);
    }
    return F1;
}

// Mode 2 of the research-report method: the smaller of the prying and the
// non-prying value.
double mode_2_report(const TensionState &s, int pr)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    double m = s.m, n1 = s.n_1, n2 = s.n_2, SF = s.sum_F_t, M1 = s.M_pl_1, M2 = s.M_pl_2;
    double F2p = Ratio(2.0 * M2 + 0.5 * SF * Ratio(n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2, n1 + n2), m + n1 + n2);
    double F2np = Ratio(2.0 * M1 + 0.5 * SF * n1, m + n1);
    double F2 = std::min(F2p, F2np);
    if (pr) {
        Print_OLI_Text(file,
                       "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r"
                       "+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                       P, D, D, D, D, D, D, F2p * 0.001);
        Print_OLI_Text(file,
                       "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = "
                       "%.2lf kN\n",
                       P, D, D, D, F2np * 0.001);
        Print_OLI_Text(file, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", P, F2 * 0.001);
    }
    return F2;
}

// Mode 2 of the dissertation method between the beam flanges: the flange part
// F_T,2,F,Rd (with a distance to the stiffener) and the web part.
double mode_2_split(const TensionState &s, int pr)
{
    const char *D = OLI_Mult_Dot;
    double m = s.m, n = s.n, Ft = s.F_t, M2 = s.M_pl_2;
    double F2S = 2.0 * (M2 * (s.lambda_Fi * s.omega_F + s.omega_S) + n * Ft) / (m + n);
    double F2F = 0.0;
    int flange_part = s.m_s > 0.001 && s.n_s > 0.001;
    if (flange_part) {
        if (s.M_st_2 > 0.001) {
            F2F = 2.0 * (s.n_s * Ft + s.omega_F * s.lambda_Fa * std::min(M2, s.M_st_2)) / (s.m_s + s.n_s);
            if (pr)
                Print_Mode_Line(s, "in Flanschrichtung ╬t",
                                "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r"
                                " + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                                D, D, D, D, D, F2F * 0.001);
        } else {
            F2F = 2.0 * (s.n_s * Ft + M2 * s.omega_F * s.lambda_Fa) / (s.m_s + s.n_s);
            if (pr)
                Print_Mode_Line(s, "in Flanschrichtung ╬t",
                                "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%s"
                                "F╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                                D, D, D, D, D, F2F * 0.001);
        }
    }
    if (pr)
        Print_Mode_Line(s, "in Stegrichtung ╬t",
                        "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) "
                        "/ (m+n) = %.2lf kN",
                        D, D, D, D, D, F2S * 0.001);
    double F2 = F2F + F2S;
    if (pr && flange_part)
        Print_OLI_Text(s.file, "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n", OLI_Line_Prefix,
                       F2 * 0.001);
    return F2;
}

// Mode 2: bolt failure with yielding of the flange.
double calc_mode_2(const TensionState &s, int pr)
{
    const char *D = OLI_Mult_Dot;
    double m = s.m, n = s.n, n1 = s.n_1, n2 = s.n_2, SF = s.sum_F_t, M2 = s.M_pl_2;
    double F2;
    if (!s.four || s.extended) {
        F2 = (2.0 * M2 + n * SF) / (m + n);
        if (pr)
            Print_Mode_Line(s, nullptr, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN", D, D,
                            F2 * 0.001);
    } else if (s.textbook) {
        F2 = Ratio(2.0 * M2 + (n1 + n2) * 0.25 * SF * (3.6 - Ratio(1.6 * n1, n1 + n2)), m + n1 + n2);
        if (pr)
            Print_Mode_Line(s, nullptr,
                            "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                            "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN",
                            D, D, D, D, D, F2 * 0.001);
    } else if (s.report) {
        F2 = mode_2_report(s, pr);
    } else {
        // Dissertation method, kinds 0 and 1.
        F2 = mode_2_split(s, pr);
    }
    return F2;
}

// Mode 3: bolt failure (0.9 of it with four bolts of the report and textbook
// methods); *F4 the additional condition of the textbook method, else 0.
double calc_mode_3(const TensionState &s, int pr, double *F4)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    int reduced = s.four && !s.extended && (s.report || s.textbook);
    double F3 = reduced ? 0.9 * s.sum_F_t : s.sum_F_t;
    *F4 = 0.0;
    if (pr) {
        char factor[16] = "";
        if (reduced)
            snprintf(factor, sizeof factor, "0.9%s", D);
        Print_OLI_Text(file, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.*lf kN", P, factor,
                       reduced ? 2 : Get_OLI_Value_Decimals(F3 * 0.001, 2, s.d_sum), F3 * 0.001);
    }
    if (s.textbook) {
        if (!s.extended) {
            *F4 = Ratio(3.6 * s.M_pl_1, 1.8 * s.m + 0.8 * s.n_1);
            if (pr)
                Print_OLI_Text(file, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN", D, D,
                               D, *F4 * 0.001);
        } else {
            *F4 = 2.0 * s.M_pl_1 / s.m;
            if (pr)
                Print_OLI_Text(file, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", D, *F4 * 0.001);
        }
    }
    if (pr)
        Print_OLI_Text(file, "\n");
    return F3;
}

void set_ratio(TStub *t, double ratio, int form)
{
    t->bolt_ratio = ratio;
    t->bolt_ratio_form = form;
    t->bolt_ratio_m = t->bolt_ratio_n = t->bolt_ratio_e = 0.0;
}

// The bolts' tension per unit of F_T,1,Rd by the mechanism of the method that
// gave it: method 2 (e_w, or e' of the dissertation method over the whole
// flange) 2·(m + 2n)/(4n - e_w), from B·m - Q·(m + n) = M_pl,1,Rd and
// Q·n - B·e_w/2 = M_pl,1,Rd with F/2 = B - Q; method 1 (m + 2n)/(2n), the
// prying force M_pl,1,Rd/n beside each web half; backing plates and the
// flange and web parts of the dissertation method (F_T,1,Rd + 2·M_pl,1,Rd/n)
// / F_T,1,Rd.
void set_mode_1_ratio(const TensionState &s, TStub *t, double F1)
{
    const double m = s.m, n = s.n;
    // The branches of calc_mode_1, in its order.
    int form = TSTUB_RATIO_MODE1_METHOD1;
    double e = 0.0;
    if (s.dissertation && !s.extended) {
        form = TSTUB_RATIO_MODE1_OTHER;
    } else if (s.dissertation && s.method2) {
        form = TSTUB_RATIO_MODE1_METHOD2;
        e = s.e_prime;
    } else if (s.backing) {
        form = TSTUB_RATIO_MODE1_OTHER;
    } else if (s.method2 && (!s.four || s.report)) {
        form = TSTUB_RATIO_MODE1_METHOD2;
        e = s.e_w;
    }
    if (form == TSTUB_RATIO_MODE1_METHOD2 && 4.0 * n - e > 0.001) {
        set_ratio(t, std::max(1.0, 2.0 * (m + 2.0 * n) / (4.0 * n - e)), form);
        t->bolt_ratio_e = e;
    } else {
        set_ratio(t, (F1 + 2.0 * s.M_pl_1 / n) / F1,
                  form == TSTUB_RATIO_MODE1_METHOD2 ? TSTUB_RATIO_MODE1_OTHER : form);
    }
    t->bolt_ratio_m = m;
    t->bolt_ratio_n = n;
}

// The resistance with prying forces: the smallest of modes 1 to 3 (and the
// additional condition of mode 3).
double calc_with_prying(TensionState &s, TStub *t)
{
    FILE *file = s.file;
    int pr = file && s.level >= 1;
    if (pr)
        print_prying_method(s, t);
    if (file) {
        double tabs[2] = {15.0 + Get_OLI_Indent() / 0.3, 27.0 + Get_OLI_Indent() / 0.3};
        Set_OLI_Tab_Stops(2, nullptr, tabs, 2);
    }
    calc_four_bolt_factors(s, t);
    calc_eccentricities(s, t);

    print_mode_heading(s, pr, "Modus 1: Vollständiges Fließen des T-Stummelflanschs");
    double F1 = calc_mode_1(s, pr);
    print_mode_heading(s, pr, "Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs");
    double F2 = calc_mode_2(s, pr);
    print_mode_heading(s, pr, "Modus 3: Schraubenversagen");
    double F4;
    double F3 = calc_mode_3(s, pr, &F4);
    double F = std::min({F1, F2, F3});
    if (F == F1 && F1 > 0.001 && s.n > 0.001)
        set_mode_1_ratio(s, t, F1);
    else if (F == F2 && F2 > 0.001)
        set_ratio(t, std::max(1.0, s.sum_F_t / F2), TSTUB_RATIO_MODE2);
    else
        set_ratio(t, 1.0, TSTUB_RATIO_MODE3);
    if (F == F3 && F4 > 0.001) {
        F = std::min(F3, F4);
        if (pr)
            Print_OLI_Text(file,
                           "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  "
                           "F╬\\T,3,Rd╬r = %.2lf kN\n",
                           OLI_Line_Prefix, F * 0.001);
        // The flange yields before the bolts fail: they are held at ΣF_t,Rd.
        if (F < F3 && F > 0.001)
            set_ratio(t, std::max(1.0, s.sum_F_t / F), TSTUB_RATIO_MODE3_LIMITED);
    }
    t->leff_used = t->sum_leff_1;
    t->omega_F = s.omega_F;
    return F;
}

// The resistance without prying forces: modes 1 and 2 together, mode 3.
double calc_without_prying(const TensionState &s, TStub *t)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    double F12 = 2.0 * s.M_pl_1 / s.m, F3 = s.sum_F_t;
    t->leff_used = t->sum_leff_1;
    t->omega_F = 0.0;
    set_ratio(t, 1.0, TSTUB_RATIO_NONE);
    if (file && s.level >= 1) {
        if (s.L_b_star > 0.001) {
            Print_OLI_Text(file, "%s", P);
            Print_OLI_Text(file, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  ", s.L_b, s.L_b_star);
            Print_OLI_Text(file, "keine Abstützkräfte !\n");
        }
        print_mode_heading(s, 1,
                           "Modus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit "
                           "Schraubenversagen");
        Print_OLI_Text(file, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", P, D, F12 * 0.001);
        print_mode_heading(s, 1, "Modus 3: Schraubenversagen");
        Print_OLI_Text(file, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.*lf kN\n", P,
                       Get_OLI_Value_Decimals(F3 * 0.001, 2, s.d_sum), F3 * 0.001);
    }
    return std::min(F12, F3);
}

// The halving of an L-stub and the summary line of F_T,Rd.
double halve_and_summarise(const TensionState &s, int halved, int component, int prying, double F)
{
    const char *P = OLI_Line_Prefix;
    FILE *file = s.file;
    int summary = file && (halved || !component || s.level != 0);
    if (halved) {
        F *= 0.5;
        if (file && s.level > 0)
            Print_OLI_Text(file, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", P);
    }
    if (summary) {
        Print_OLI_Text(file, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", P);
        if (s.level >= 1)
            Print_OLI_Text(file, prying ? " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)"
                                        : " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
        Print_OLI_Text(file, " = %.2lf kN\n", F * 0.001);
    }
    return F;
}

// The check of the beam flange and web cannot be made: an area is 0.
void print_no_tension_area(FILE *file, const char *area)
{
    Print_OLI_Text(file,
                   "%sA╬\\%s╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
                   "durchgeführt werden!\n",
                   OLI_Line_Prefix, area);
}

// The tension capacity of the beam flange (its formula holds one %s for the
// multiplication dot) against F.
void print_beam_flange_capacity(FILE *file, const char *formula, double maxF, double F)
{
    Print_OLI_Text(file, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = ", OLI_Line_Prefix);
    Print_OLI_Text(file, formula, OLI_Mult_Dot);
    Print_OLI_Text(file, " = %.2lf kN", maxF * 0.001);
    Print_Flange_Limit(file, maxF, F);
}

// Tension capacity of the beam flange and web (dissertation method): F
// limited by it.
double limit_by_beam_flange(const TensionState &s, const TStub *t, int halved, double F)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    const char *half = halved ? "/2" : "";
    double A_F = t->stiffener.l * t->stiffener.t * (halved ? 0.5 : 1.0);
    double fy_st = t->stiffener.mat.fy;
    int pl = file && s.level > 0;
    if (A_F <= 0.001) {
        if (pl)
            print_no_tension_area(file, "F");
    } else if (s.extended) {
        double maxF = A_F * fy_st / s.g->gamma_M0;
        if (pl) {
            print_beam_flange_capacity(file, "(A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r", maxF, F);
            if (s.level > 1) {
                Print_OLI_Text(file, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", P, D, half, A_F);
                Print_OLI_Text(file, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²",
                               t->stiffener.l, t->stiffener.t, fy_st);
                Print_OLI_Text(file, "\n");
            }
        }
        F = std::min(F, maxF);
    } else if (t->next_to_stiffener) {
        double A_S = t->leff_used * t->t_w * s.omega_S * (halved ? 0.5 : 1.0);
        if (A_S <= 0.001) {
            if (pl)
                print_no_tension_area(file, "S");
        } else {
            double maxF = fy_st * (A_F + A_S) / s.g->gamma_M0;
            if (pl) {
                print_beam_flange_capacity(file, "(A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r", maxF, F);
                if (s.level > 1) {
                    Print_OLI_Text(file,
                                   "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = "
                                   "l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²",
                                   P, D, half, A_F, D, D, half, A_S);
                    Print_OLI_Text(file, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", D, t->leff_used, D,
                                   s.omega_S, t->leff_used * s.omega_S);
                    Print_OLI_Text(file,
                                   "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  "
                                   "t╬\\w╬r = %.1lf mm",
                                   P, t->stiffener.l, t->stiffener.t, fy_st, t->t_w);
                    Print_OLI_Text(file, "\n");
                }
            }
            F = std::min(F, maxF);
        }
    }
    return F;
}

// Capacity of the welds between the flange and the T-stub web: F limited by
// it.
double limit_by_welds(const TensionState &s, TStub *t, int component, double F)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *file = s.file;
    int level = s.level;
    // The strengths in force of the second plate for its thickness
    // (with two bolts per row it is not checked above); a plate without
    // strengths gives a weld strength of 0, which the check below reports.
    (void)Check_Plate(&t->stiffener, nullptr, 0, 0, nullptr);
    FILE *wf = file && level >= 1 ? file : nullptr;
    double gamma_M2 = s.g->gamma_M2;
    double fw = t->weld_kind == 1 ? 2.0 * Calc_Weld_Shear_Strength(&t->flange, &t->stiffener, gamma_M2, wf, level)
                                  : SQRT2 * Calc_Weld_Design_Strength(&t->flange, &t->stiffener, gamma_M2, wf, level);
    double Fw = t->a_st * t->leff_used * fw;
    if (file && !(component && level == 0)) {
        Print_OLI_Text(file, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", P);
        if (level >= 1)
            Print_OLI_Text(file, t->weld_kind == 1 ? " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r" : " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r",
                           D, D, D);
        Print_OLI_Text(file, " = %.2lf kN", Fw * 0.001);
        if (F - 0.01 > Fw) {
            if (level > 1)
                Print_OLI_Text(file, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", t->a_st, t->leff_used);
            Print_OLI_Text(file, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN\n",
                           P, Fw * 0.001);
        } else {
            Print_OLI_Text(file, "  (‗ %.2lf kN, nicht maßgebend)\n", F * 0.001);
        }
    }
    return std::min(F, Fw);
}

// F_T,Rd of the checked input, from the plastic moments to the limits of the
// beam flange and the welds.
double calc_resistance(TensionState &s, TStub *t, int halved, int component)
{
    calc_plastic_moments(s, t);
    calc_bolt_tension(s, t);
    int prying = calc_prying(s, t);
    double F = prying ? calc_with_prying(s, t) : calc_without_prying(s, t);
    Sub_Indent(s, s.B);
    if (s.file)
        Set_OLI_Tab_Stops(2, nullptr, nullptr, 0);
    F = halve_and_summarise(s, halved, component, prying, F);
    if (s.dissertation)
        F = limit_by_beam_flange(s, t, halved, F);
    if (!t->no_weld_check && t->a_st > 0.1)
        F = limit_by_welds(s, t, component, F);
    return F;
}

void print_load_check(FILE *file, int level, int n_sr, int rows, int one_bolt, double F_Ed, double F_Rd, double U)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    Print_OLI_Text(file, "%sF╬\\T,Ed╬r = ", P);
    if (level >= 1)
        Print_OLI_Text(file, "%d%s%sF╬\\t,Ed╬r = ", one_bolt ? 1 : n_sr, D, rows >= 2 ? "▓" : "");
    Print_OLI_Text(file, "%.1lf kN", F_Ed * 0.001);
    Print_OLI_Text(file, "  %s  F╬\\T,Rd╬r", Get_Sign_Le_Plain((float)F_Ed, (float)F_Rd));
    if (one_bolt && level >= 1)
        Print_OLI_Text(file, "/%d", n_sr);
    Print_OLI_Text(file, " = %.2lf kN  ê  Ausnutzung U = %s", F_Rd * 0.001, Get_OLI_Relation_To_One(U).c_str());
    Print_OLI_Text(file, "  %s\n", U > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
}

// The design tension of the rows against F_T,Rd: utilisation and failure.
void check_tension_loads(TStub *t, FILE *file, int level, double base)
{
    const char *P = OLI_Line_Prefix;
    int n_sr = t->bolts_per_row, rows = std::clamp(t->rows, 0, TSTUB_MAX_ROWS);
    double F_Ed = 0.0;
    for (int i = 0; i < rows; ++i)
        F_Ed += n_sr * t->F_t_Ed[i];
    if (!std::isfinite(F_Ed) || !std::isfinite(t->F_T_Rd)) {
        // Nothing to compare: the T-stub fails.
        if (file)
            Print_OLI_Text(file, "%s%sF╬\\T,Ed╬r = %g,  F╬\\T,Rd╬r = %g: kein endlicher Zahlenwert  ê  Nachweis nicht möglich %s\n",
                           P, LINE_TITLE, F_Ed * 0.001, t->F_T_Rd * 0.001, Get_OLI_Alert());
        t->status |= 1;
        t->U_max = UTILISATION_UNJUDGED;
        return;
    }
    if (!(F_Ed > 0.001))
        return;
    int one_bolt = t->kind == TSTUB_END_PLATE_EXTENDED && n_sr == 2 && t->one_bolt_in_extension;
    double F_Rd = t->F_T_Rd;
    if (one_bolt) {
        F_Ed *= 0.5;
        F_Rd *= 0.5;
    }
    int pl = file && level > 0;
    if (pl) {
        Print_OLI_Text(file, "%s╬HNachweis", P);
        if (one_bolt)
            Print_OLI_Text(file, " für nur eine Schraube im Überstand");
        Print_OLI_Text(file, "\n");
        Set_OLI_Indent(base + 0.3);
    }
    if (F_Rd < -0.001 || F_Rd < 0.001) {
        // No resistance under load: the T-stub fails.
        if (file) {
            if (F_Rd < -0.001)
                Print_OLI_Text(file, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", P, Get_OLI_Alert());
            else
                Print_OLI_Text(file, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", P, Get_OLI_Alert_Blue());
        }
        t->status |= 1;
        t->U_max = -1.0;
    } else {
        const double U = Round_Utilisation(F_Ed / F_Rd);
        t->U_max = std::max(t->U_max, U);
        if (U > 1.0)
            t->status |= 1;
        if (file)
            print_load_check(file, level, n_sr, rows, one_bolt, F_Ed, F_Rd, U);
    }
    if (pl)
        Set_OLI_Indent(base);
}

// The largest utilisation and the verdict.
void print_tension_verdict(const TStub *t, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix;
    if (level >= 1 && t->U_max > 0.001 && t->U_max < 999.999) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, level == 1 ? "maximale Ausnutzung U╬\\max╬r" : "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
        Print_OLI_Text(file, " = %s  %s\n", Get_OLI_Relation_To_One(t->U_max).c_str(),
                       t->U_max > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    }
    if (t->U_max < -0.001 || t->U_max > 1.0 || (t->status & 1)) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Capacity_Failed());
    } else if (level >= 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Proof_Done());
    }
    Print_OLI_EC3_Condition_Note(file);
}

// The terms of the modes as the list prints them: lengths with len
// decimals, eccentricities with ecc, moments (kNm) with mom, the bolts' sum
// (kN) with sum, the weighting factors with three.
// The number v as its text with d decimals reads.
double as_printed(double v, int d)
{
    char text[64];
    snprintf(text, sizeof text, "%.*lf", d, v);
    return std::atof(text);
}

TensionState printed_terms(const TensionState &q, int len, int ecc, int mom, int sum)
{
    TensionState r = q;
    auto mm = [len](double v) { return as_printed(v, len); };
    auto knm = [mom](double v) { return as_printed(v * 1e-6, mom) * 1e6; };
    r.m = mm(q.m), r.n = mm(q.n), r.n_1 = mm(q.n_1), r.n_2 = mm(q.n_2), r.m_s = mm(q.m_s), r.n_s = mm(q.n_s);
    r.e_w = as_printed(q.e_w, ecc), r.e_prime = as_printed(q.e_prime, ecc);
    r.M_pl_1 = knm(q.M_pl_1), r.M_pl_2 = knm(q.M_pl_2), r.M_st_1 = knm(q.M_st_1), r.M_st_2 = knm(q.M_st_2);
    r.M_bp = knm(q.M_bp);
    r.sum_F_t = as_printed(q.sum_F_t * 0.001, sum) * 1000.0;
    r.omega_F = as_printed(q.omega_F, 3), r.omega_S = as_printed(q.omega_S, 3);
    r.lambda_Fi = as_printed(q.lambda_Fi, 3), r.lambda_Fa = as_printed(q.lambda_Fa, 3);
    return r;
}

// A resistance (N) worked out from printed terms reads as the value (N)
// printed with two decimals in kN, clear of a tie that a reader would round
// the other way.
bool reads_as_printed(double from_terms, double value)
{
    char shown[64];
    snprintf(shown, sizeof shown, "%.2lf", value * 0.001);
    return std::fabs(from_terms * 0.001 - std::atof(shown)) < 0.005 * (1.0 - 1e-6);
}

// The printed resistances of the modes that the terms of s give: with
// prying forces modes 1 to 3 (and the textbook method's additional
// condition), without them modes 1-2 and 3.
struct ModeValues {
    double F[4];
};

ModeValues mode_values(const TensionState &s, bool prying)
{
    ModeValues v = {};
    if (prying) {
        v.F[0] = calc_mode_1(s, 0);
        v.F[1] = calc_mode_2(s, 0);
        v.F[2] = calc_mode_3(s, 0, &v.F[3]);
    } else {
        v.F[0] = s.m > 0.001 ? 2.0 * s.M_pl_1 / s.m : 0.0;
        v.F[2] = s.sum_F_t;
    }
    return v;
}

// The decimals of the terms of the modes of two bolts a row at the detailed
// level (the four-bolt methods weigh their parts with factors of three
// decimals and keep the plain ones): the lengths m, n and e_min, e_w (d_w/4)
// and the bolts' sum ΣF_t,Rd as they are, up to four decimals (39.5733 mm,
// 30.0 mm, 8.2375 mm, 231.0545 kN), so that each reads the same in every
// T-stub of a list; the plastic moments in kNm with the fewest, from two up
// to seven, with which every mode's result follows from the printed terms
// as a reader works it out again (a moment of some 1.4 kNm with two decimals
// is up to 0.4 % off, its mode some 0.5 kN); the lengths and the sum with
// five where none does. The step's values are worked out quietly first.
void choose_term_decimals(TensionState &s, TStub *t)
{
    if (s.four)
        return;
    TensionState q = s;
    q.file = nullptr;
    q.level = 0;
    calc_distances_n(q, t);
    if (!(q.m > 0.001) || !(q.n > 0.001) || !(t->sum_leff_1 > 0.001) || !(t->sum_leff_2 > 0.001))
        return;
    calc_plastic_moments(q, t);
    calc_bolt_tension(q, t);
    const bool prying = calc_prying(q, t) != 0;
    calc_eccentricities(q, t);
    const ModeValues exact = mode_values(q, prying);
    s.d_ecc += 2;
    for (int len = 4; len <= 5; ++len)
        for (int mom = 2; mom <= 7; ++mom) {
            const ModeValues v = mode_values(printed_terms(q, len, s.d_ecc, mom, len), prying);
            bool all = true;
            for (int i = 0; i < 4 && all; ++i)
                all = reads_as_printed(v.F[i], exact.F[i]);
            if (all) {
                s.d_len = s.d_sum = len, s.d_mom = mom;
                return;
            }
        }
    s.d_len = s.d_sum = 5, s.d_mom = 7;
}

} // namespace

int Calc_TStub_Tension(TStub *t, FILE *file, int level, int component, const char *label)
{
    if (!t)
        return 1;
    Prepare_TStub(t);
    t->status = 0;
    t->F_T_Rd = t->leff_used = t->omega_F = t->U_max = t->bolt_ratio = 0.0;
    t->bolt_ratio_form = TSTUB_RATIO_NONE;
    int halved = Is_TStub_Halved(t);

    int error = check_tension_input(t, file);
    TensionState s;
    init_tension_state(&s, t, file, level, Get_OLI_Indent());
    s.label = label;
    int headed = 0;
    if (error) {
        if (component)
            return 1;
        t->status |= 1;
        t->U_max = -1.0;
    } else {
        if (file && level > 0) {
            print_tension_heading(s);
            headed = 1;
        }
        if (file && level > 1)
            choose_term_decimals(s, t);
        calc_distances_n(s, t);
        error = check_resistance_lengths(t, s);
    }
    if (!error)
        t->F_T_Rd = calc_resistance(s, t, halved, component);
    if (headed)
        Set_OLI_Indent(s.base);

    if (t->loads_given && !error)
        check_tension_loads(t, file, level, s.base);
    if (t->loads_given && t->print_utilisation && file)
        print_tension_verdict(t, file, level);
    return t->status & 1;
}

TStubGroupResult Calc_TStub_Group_Tension(TStub *t, int kind, double b_1, double b_2, int rows, double leff_1,
                                          double leff_2, double e, double e_1, double m, FILE *file, int level,
                                          const char *label)
{
    t->sum_leff_1 = leff_1;
    t->sum_leff_2 = leff_2;
    t->rows = rows;
    t->single_row = 0;
    t->e = e;
    t->e_1 = e_1;
    t->m = m;
    const TStubEMinCheck e_min_check = Calc_TStub_E_Min(kind, b_1, b_2, e, e_1);
    Print_TStub_E_Min(file, 0, e_min_check);
    const double e_min = e_min_check.e_min;
    if (!(e_min >= 0.001))
        return TSTUB_GROUP_NO_E_MIN;
    t->e_min = e_min;
    t->m_calc = m;
    if (Calc_TStub_Tension(t, file, level, 1, label))
        return TSTUB_GROUP_TENSION_FAILED;
    return TSTUB_GROUP_DONE;
}
