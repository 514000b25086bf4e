// The section check driver.
#include "kvixextr/seccheck/seccheck.h"

#include "host/hostdigits.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "kvixextr/alguete.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/qimport/qimpsolv.h"
#include "kvixextr/seccheck/secbuck.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secctlim.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/secplate.h"
#include "kvixextr/seccheck/sectext.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/seccheck/tsvprint.h"
#include "kvixextr/stguete.h"

namespace {

const char *const PREFIX = "   ";

const SectionCheckSymbols EN_STEEL = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const SectionCheckSymbols EN_ALUMINIUM = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const SectionCheckSymbols DIN_SET = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};
const SectionCheckSymbols *symbols = &DIN_SET;

// Lists handed to the strain iteration and the general method while the
// stream or the keep flag asks for them.
PloPartList *plo_list = nullptr;
TsvExLines *tsv_ex_list = nullptr;

// Whether the print list being written has named the axes η and ζ.
bool axes_named = false;

const char *const SYM_SIGMA = "╠";
const char *const SYM_TAU = "Í";
const char *const SYM_GAMMA = "└";
const char *const SYM_EPS = "¥";
const char *const SYM_ARROW = "ê";
const char *const SYM_AXIS_1 = "┴";
const char *const SYM_AXIS_2 = "Ë";
constexpr double INV_SQRT3 = 0.5773502691896258;
constexpr double U_LIMIT_PLASTIC = 0.999;

// Appends to the account of the check (none: the check only computes).
void out(std::string *text, const char *format, ...) __attribute__((format(printf, 2, 3)));
void out(std::string *text, const char *format, ...)
{
    if (!text)
        return;
    va_list ap;
    va_start(ap, format);
    Append_Check_Text_V(text, format, ap);
    va_end(ap);
}

void set_out(double *outputs[9], int i, double v)
{
    if (outputs && outputs[i])
        *outputs[i] = v;
}

void free_lists(void)
{
    Free_PLO_Part_List(plo_list);
    plo_list = nullptr;
    Free_TSV_Ex_Lines(tsv_ex_list);
    tsv_ex_list = nullptr;
}

// The method level that a plastic utilisation demands: 2 plastic-plastic
// (class 1), 1 elastic-plastic (class 2), 0 elastic-elastic (class 3).
int plastic_level(double u, int member_flags, double sigma_v_max, double f_y_d)
{
    if (u > U_LIMIT_PLASTIC)
        return (member_flags & SECCHK_MEMBER_PLASTIC_CLASS_1) ? 2 : 1;
    return sigma_v_max > 1.001 * f_y_d ? 1 : 0;
}

// The messages of the first clear status bit of a partial-internal-forces
// result (0x10, 0x1, 0x2, 0x4, 0x8 in this order); false when all are set.
bool print_tsv_status(std::string *text, int state, int part_type)
{
    if (!(state & TSV_STATE_DISTRIBUTED))
        out(text, "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n", PREFIX);
    else if (!(state & TSV_STATE_SHEAR))
        out(text, "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n", PREFIX);
    else if (!(state & TSV_STATE_FLANGES)) {
        if (part_type == 1 || part_type == 14 || part_type == 15)
            out(text, "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n",
                PREFIX);
        else
            out(text, "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n",
                PREFIX);
    } else if (!(state & TSV_STATE_NORMAL))
        out(text,
            "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
            "!!!╬r\n",
            PREFIX);
    else if (!(state & TSV_STATE_COMPLETE))
        out(text,
            "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
            "werden !!!╬r\n",
            PREFIX);
    else
        return false;
    return true;
}

// The decimals of a force in kN: two, three where it has a third (a load of
// whole newtons, 60.125 kN, prints as it is, never 60.12).
int force_decimals(double kn)
{
    const double a = std::fabs(kn) * 100.0;
    return std::isfinite(a) && std::fabs(a - std::round(a)) > 1e-9 * (1.0 + a) ? 3 : 2;
}

void print_forces(std::string *text, int three_d, const SectionCheckForces &f)
{
    const SectionCheckSymbols *s = symbols;
    const int dn = force_decimals(f.n), dy = force_decimals(f.v_y), dz = force_decimals(f.v_z);
    if (!three_d) {
        out(text, "%sSchnittgrößen:  N = %.*f kN,  %s = %.*f kN,  M = %.2f kNm\n", PREFIX, dn, f.n, s->shear, dz, f.v_z,
            f.m_y);
        return;
    }
    out(text,
        "%sSchnittkräfte:  N = %.*f kN,  %s╬\\%s╬r = %.*f kN,  %s╬\\%s╬r = %.*f kN\n%sMomente:  T = %.3f kNm,  "
        "M╬\\%s╬r = %.2f kNm,  M╬\\%s╬r = %.2f kNm\n",
        PREFIX, dn, f.n, s->shear, SYM_AXIS_1, dy, f.v_y, s->shear, SYM_AXIS_2, dz, f.v_z, PREFIX, f.t_t + f.t_w,
        SYM_AXIS_1, f.m_y, SYM_AXIS_2, f.m_z);
    if (text && !axes_named) {
        out(text, "%s%s = y, %s = z (Achsen des Querschnitts)\n", PREFIX, SYM_AXIS_1, SYM_AXIS_2);
        axes_named = true;
    }
    if (f.t_w != 0.0 || f.b != 0.0)
        out(text, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", PREFIX, s->torsion,
            f.t_t, s->warping, f.t_w, s->bimoment, f.b);
}

} // namespace

int Print_Check_Stream_V(FILE *stream, const char *format, va_list ap)
{
    return stream ? std::vfprintf(stream, format, ap) : 0;
}

int Print_Check_Stream(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int n = Print_Check_Stream_V(stream, format, ap);
    va_end(ap);
    return n;
}

bool Check_Values_Finite(std::initializer_list<double> values)
{
    for (double x : values)
        if (!std::isfinite(x))
            return false;
    return true;
}

const SectionCheckSymbols *Select_Section_Check_Symbols(int code_set)
{
    if (code_set == 2)
        symbols = &EN_ALUMINIUM;
    else if (code_set == 1)
        symbols = &EN_STEEL;
    else
        symbols = Get_Section_Check_EN_Symbols() ? &EN_STEEL : &DIN_SET;
    return symbols;
}

const SectionCheckSymbols *Get_Section_Check_Symbols(void)
{
    return symbols;
}

void Begin_Section_Check_Print_List(void)
{
    axes_named = false;
}

int Get_Section_Check_Axes_Named(void)
{
    return axes_named ? 1 : 0;
}

void Init_Section_Check_Context(SectionCheckContext *context)
{
    if (!context)
        return;
    std::memset(context, 0, sizeof *context);
    context->class_position = -1;
}

void Reset_Section_Check_State(void)
{
    symbols = &DIN_SET;
    axes_named = false;
    free_lists();
}

namespace {

// The state of one section check while its steps run.
struct CheckRun {
    const int *options;
    int code;
    SectionCheckForces kn; // as given: kN and kNm
    const SectionRequest *request;
    const char *name;
    SectionCheckData *data;
    double gamma_m;
    double **out_values;
    int member_flags;
    int three_d;
    SectionCheckContext *context;
    std::string *text; // the account (none: computes only)
    SectionCheckKeptResults *kept;
    double *u_b;

    int result;
    int methods;
    int grade;
    int fallback;
    bool fire;
    double U, ct_internal, ct_outstand;

    // Section values and elastic stresses (MN/m²).
    SectionValues *values;
    const double *sv;
    const SectionValuesBuffer *buf;
    SectionCheckForces f; // in kN and kNcm
    double sigma_max, sigma_min, sigma_abs, tau_abs, sigma_v_max;

    // Strength (MN/m²) and the moduli of element 750.
    double f_y, E, f_y_theta, class_factor, f_y_d;
    double inv_a, inv_wy, inv_wz, warp;

    // The method level and the plastic utilisation so far.
    int level;
    double u_plastic;
};

// Starts the context from the options, drops the plastic results kept from
// the check before and clears the outputs.
void begin_check(CheckRun &s)
{
    (void)Select_Section_Check_Symbols(s.code);
    if (s.context) {
        Init_Section_Check_Context(s.context);
        if (s.options) {
            s.context->options[0] = s.options[0];
            s.context->options[1] = s.options[1];
        }
    }
    s.kept = Get_Kept_Plastic_Results();
    if (s.kept) {
        if (s.kept->plo == plo_list)
            plo_list = nullptr;
        if (s.kept->tsv_ex == tsv_ex_list)
            tsv_ex_list = nullptr;
        Free_PLO_Part_List(s.kept->plo);
        Free_TSV_Ex_Lines(s.kept->tsv_ex);
        s.kept->plo = nullptr;
        s.kept->tsv_ex = nullptr;
    }
    for (int i = 0; i < 9; i++)
        set_out(s.out_values, i, 0.0);
    *s.u_b = 0.0;
}

// Writes the figures of the check into the context; the result word.
int finish_check(const CheckRun &s)
{
    SectionCheckContext *context = s.context;
    if (context) {
        context->method = s.methods;
        context->result = s.result;
        context->u = s.U;
        context->ct_internal = s.ct_internal;
        context->ct_outstand = s.ct_outstand;
        context->ct_max = std::max(s.ct_internal, s.ct_outstand);
        context->u_b = *s.u_b;
        context->u_overall = std::max({s.U, context->ct_max, *s.u_b});
    }
    return s.result;
}

// Without a section model: the edge stresses from the area and moduli of the
// dimension block and their elastic check; false when the strength cannot
// be judged.
bool check_without_model(CheckRun &s)
{
    const double n = s.kn.n, m_y = s.kn.m_y;
    const float *d = s.data->dims.k;
    const double A = d[0], W_o = d[2], W_u = d[3];
    const double sigma_n = A != 0.0 ? n / A : 0.0;
    const double sigma_o = (sigma_n - (W_o != 0.0 ? m_y * std::fabs(1.0 / W_o) : 0.0)) * 0.001;
    const double sigma_u = (sigma_n + (W_u != 0.0 ? m_y * std::fabs(1.0 / W_u) : 0.0)) * 0.001;
    set_out(s.out_values, 0, sigma_o);
    set_out(s.out_values, 1, sigma_u);
    s.result = SECCHK_MADE;
    out(s.text, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f N/mm²,  %s╬\\u╬r = %.2f N/mm²", PREFIX, SYM_SIGMA, sigma_o,
        SYM_SIGMA, sigma_u);
    if (!(s.methods & SECMETH_ELASTIC)) {
        out(s.text, "\n");
        return true;
    }
    double f_y = s.code == 2 ? Get_Alguete_Fo(s.grade) : Get_Stguete_Fy(s.grade, 0.0);
    if (s.fire)
        f_y *= s.data->k_y_theta;
    const double f_y_d = f_y / s.gamma_m;
    const double governing = std::max(std::fabs(sigma_o), std::fabs(sigma_u));
    if (!Check_Values_Finite({f_y_d, governing}) || !(f_y_d > 0.0)) {
        out(s.text, "\n%s╬bFehler╬r: Festigkeit nicht auswertbar !!!\n", PREFIX);
        s.result = SECCHK_REFUSED;
        return false;
    }
    s.U = governing / f_y_d;
    s.result = SECCHK_NO_MODEL_ELASTIC;
    set_out(s.out_values, 4, governing);
    set_out(s.out_values, 8, s.U);
    out(s.text, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", SYM_SIGMA, SYM_SIGMA, governing, f_y_d, s.U);
    return true;
}

// The section values of the model (from the caller's store, or the own
// value file for kind 99); false when they cannot be computed.
bool calc_section_values(CheckRun &s, const double *placement, FILE *store)
{
    const SectionRequest *request = s.request;
    const int mode = Resolve_Section_Values_Mode(request->kind, s.three_d);
    FILE *own_store = !store && request->kind == 99 ? Open_VANO_EIN("r") : nullptr;
    const int rc = placement ? Calc_Section_Values(placement, request, s.name, &s.data->dims, mode,
                                                   store ? store : own_store, nullptr)
                             : Calc_Section_Values_No_Offset(request, s.name, &s.data->dims, mode,
                                                             store ? store : own_store, nullptr);
    if (own_store)
        std::fclose(own_store);
    if (rc > 0) {
        out(s.text, "%s╬bFehler╬r: Querschnittswerte können nicht berechnet werden !!!\n", PREFIX);
        s.result = SECCHK_NO_VALUES;
        return false;
    }
    s.values = &DWQB_Values;
    s.sv = s.values->v;
    return true;
}

// The elastic stresses of the section, their extremes printed and their
// points kept in the context.
void gather_stress_points(CheckRun &s)
{
    const SectionCheckForces &k = s.kn;
    s.f = {k.n, k.v_y, k.v_z, k.t_t * 100.0, k.m_y * 100.0, k.m_z * 100.0, k.t_w * 100.0, k.b * 1e4};
    const SectionCheckForces &f = s.f;
    (void)Calc_Section_Stresses(f.n, f.v_y, f.v_z, f.t_t, f.m_y, f.m_z, f.t_w, f.b);
    const SectionValuesBuffer *buf = Get_Section_Values_Buffer();
    s.buf = buf;
    s.sigma_min = buf->extremes[SECBUF_SIGMA_MIN] * 10.0;
    s.sigma_max = buf->extremes[SECBUF_SIGMA_MAX] * 10.0;
    s.sigma_abs = buf->extremes[SECBUF_SIGMA_ABS] * 10.0;
    s.tau_abs = buf->extremes[SECBUF_TAU_ABS] * 10.0;
    s.sigma_v_max = buf->extremes[SECBUF_SV_ABS] * 10.0;
    s.result = SECCHK_STRESSES;
    out(s.text, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f N/mm²,  %s╬\\min╬r = %.2f N/mm²\n", PREFIX, SYM_SIGMA,
        s.sigma_max, SYM_SIGMA, s.sigma_min);
    out(s.text,
        "%sextr. Spannungen (elast.):  %s = %.2f N/mm²,  %s = %.2f N/mm²,  %s╬\\v╬r = %.2f "
        "N/mm²\n",
        PREFIX, SYM_SIGMA, s.sigma_abs, SYM_TAU, s.tau_abs, SYM_SIGMA, s.sigma_v_max);
    if (!s.context)
        return;
    static const int slots[SECCHK_POINTS] = {SECBUF_SIGMA_MIN, SECBUF_SIGMA_MAX, SECBUF_SIGMA_ABS,
                                             SECBUF_TAU_MIN,   SECBUF_TAU_MAX,   SECBUF_TAU_ABS,
                                             SECBUF_SV_ABS};
    const int count = std::min(buf->point_count, static_cast<int>(SECBUF_MAX_POINTS));
    for (int i = 0; i < SECCHK_POINTS; i++) {
        const int p = buf->extreme_points[slots[i]];
        if (p < 0 || p >= count)
            continue;
        s.context->points[i] = {buf->y[p] - buf->y_s, buf->z[p] - buf->z_s, buf->sigma[p], buf->tau[p],
                                buf->sigma_v[p]};
    }
}

// The yield strength for the thickest part, E and the design strength;
// false when they cannot be judged.
bool derive_strength(CheckRun &s)
{
    const double t_max = s.sv[SV_TMAX] * 10.0;
    s.f_y = s.code == 2 ? Get_Alguete_Fo(s.grade) : Get_Stguete_Fy(s.grade, t_max);
    s.E = s.code == 2 ? Get_Alguete_E_G(s.grade, nullptr) : Get_Stguete_E_G(s.grade, nullptr);
    s.f_y_theta = s.fire ? s.f_y * s.data->k_y_theta : s.f_y;
    s.class_factor = s.fire ? 0.85 : 1.0;
    s.f_y_d = s.f_y_theta / s.gamma_m;
    if (!Check_Values_Finite({s.f_y_d, s.E}) || !(s.f_y_d > 0.0)) {
        out(s.text, "%s╬bFehler╬r: Festigkeit nicht auswertbar !!!\n", PREFIX);
        s.result = SECCHK_REFUSED;
        return false;
    }
    if (s.context)
        s.context->method_selected = s.methods;
    const double A = s.sv[SV_A];
    s.inv_a = A > 0.0 ? 1e4 / A : 0.0;
    return true;
}

// The plastic moduli of element 750 (limited to 1.25 times the elastic ones
// under the DIN set); the element is dropped where they are missing.
void take_moduli_750(CheckRun &s)
{
    const double *sv = s.sv;
    const bool din = s.code != 1 && s.code != 2;
    if (!(s.request->record_number > 0 && s.request->kind != 99)) {
        s.methods &= ~SECMETH_EL750;
        return;
    }
    const int profile_class = Get_Profil_Class(std::strlen(s.name) > 4 ? s.name + 4 : "");
    double w_y = sv[SV_PL34];
    if (din)
        w_y = std::min(w_y, 1.25 * std::min(std::fabs(sv[SV_W1MAX]), std::fabs(sv[SV_W1MIN])));
    if (w_y > 0.0)
        s.inv_wy = 1e6 / w_y;
    if (!s.three_d) {
        if (!(w_y > 0.0) || profile_class != 1)
            s.methods &= ~SECMETH_EL750;
        return;
    }
    double w_z = sv[SV_PL35];
    if (din)
        w_z = std::min(w_z, 1.25 * std::min(std::fabs(sv[SV_W2MAX]), std::fabs(sv[SV_W2MIN])));
    if (w_z > 0.0)
        s.inv_wz = 1e6 / w_z;
    const double omega = std::min(std::fabs(sv[SV_OMEGA_MIN]), std::fabs(sv[SV_OMEGA_MAX]));
    if (sv[SV_IW] > 0.0 && omega > 0.0)
        s.warp = omega / sv[SV_IW] * 1e8;
    if (!(w_y > 0.0) || !(w_z > 0.0) || profile_class != 1)
        s.methods &= ~SECMETH_EL750;
}

// The edge stresses and the shear and comparison stresses into the outputs;
// the method level to start from.
void store_edge_stresses(CheckRun &s)
{
    if (s.three_d || s.kn.m_y > 0.0) {
        set_out(s.out_values, 0, s.three_d ? s.sigma_max : s.sigma_min);
        set_out(s.out_values, 1, s.three_d ? s.sigma_min : s.sigma_max);
    } else {
        set_out(s.out_values, 0, s.sigma_max);
        set_out(s.out_values, 1, s.sigma_min);
    }
    set_out(s.out_values, 2, s.tau_abs);
    set_out(s.out_values, 3, s.sigma_v_max);
    s.level = (!s.three_d && (s.methods & SECMETH_INTERACTION)) ? 1 : 0;
    s.u_plastic = 0.0;
}

// A plastic method that failed gives way to the elastic fallback methods.
void fall_back(CheckRun &s, int method_bit)
{
    s.methods = (s.methods & ~method_bit) | s.fallback;
    s.methods &= ~SECMETH_EL750;
    s.result |= SECCHK_FALLBACK;
}

// A plastic utilisation found: the plastic level it demands, the result
// bits and the plastic moment (kNm) into the outputs.
void take_plastic_utilisation(CheckRun &s, double u, double m)
{
    s.u_plastic = u;
    s.level = std::max(s.level, plastic_level(u, s.member_flags, s.sigma_v_max, s.f_y_d));
    s.result |= 0x4800;
    set_out(s.out_values, 5, std::fabs(m) * 0.01);
}

// The outcome of a plastic method with its own print (print, where it was
// computed): its utilisation taken where it found a valid limit state, else
// "Unbekannter Fehler" with the method's name and the fallback.
template <class Print>
void take_plastic_outcome(CheckRun &s, int ok, bool valid, double u_pl, double m, int method_bit, const char *method,
                          Print print)
{
    if (!ok || !valid || !std::isfinite(u_pl) || u_pl < 0.0) {
        if (ok)
            print();
        out(s.text, "%s╬bUnbekannter Fehler╬r %s !!!\n", PREFIX, method);
        fall_back(s, method_bit);
        return;
    }
    print();
    if (u_pl > 990000.0)
        std::puts("  pl: U > 0.99e6");
    take_plastic_utilisation(s, u_pl, m);
}

// The plate-part interaction of plane sections, its limit moment and
// utilisation; on a refusal the reason.
void check_plate_interaction(CheckRun &s)
{
    double vals[6];
    for (int i = 0; i < 6; i++)
        vals[i] = s.data->plate[i];
    vals[4] /= s.gamma_m;
    double m_gr = 0.0, u_i = 0.0, ratio[2] = {0.0, 0.0};
    int exceeded = 0;
    const int rc_i = Check_Plate_Part_Interaction(s.options, s.kn.n, s.kn.m_y, s.kn.v_z, vals, s.request->plate_kind,
                                                  &m_gr, &exceeded, &u_i, ratio, 0);
    if (rc_i == 0 && Check_Values_Finite({m_gr, u_i}) && u_i >= 0.0) {
        s.result |= 0x4f00;
        set_out(s.out_values, 5, m_gr);
        s.u_plastic = u_i;
        s.level = plastic_level(u_i, s.member_flags, s.sigma_v_max, s.f_y_d);
        out(s.text, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", PREFIX, m_gr,
            SYM_ARROW, SYM_SIGMA, u_i);
        return;
    }
    out(s.text, "%s╬bFehler╬r in Interaktion:  ", PREFIX);
    switch (rc_i) {
    case 1:
        out(s.text, "N / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
        break;
    case 2:
        out(s.text, "%s / %s╬\\pl╬r = %.2f > %.2f", symbols->shear, symbols->shear, ratio[0], ratio[1]);
        break;
    case 3:
        out(s.text, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
        break;
    case 4:
        out(s.text, "M / M╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
        break;
    default:
        out(s.text, "unbekannter Fehler !!!");
        break;
    }
    out(s.text, "\n");
    fall_back(s, SECMETH_INTERACTION);
    s.result |= 0x700;
    s.level = 0;
}

// The plastic limit state by the strain iteration, printed; its part list
// kept or freed.
void check_strain_iteration(CheckRun &s, bool want_lists)
{
    PloForces pf = s.f;
    if (s.buf->kind != 1) {
        double r[8] = {pf.n, pf.v_y, pf.v_z, pf.t_t, pf.m_y, pf.m_z, pf.t_w, pf.b};
        (void)Rotate_Section_Forces(r, s.buf->alpha, s.buf->kind);
        pf = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    }
    const double *sv = s.sv;
    const float *pb = Get_Part_Block(s.data);
    const StgueteGrade *row = Get_Stguete_Row(s.grade);
    const PloMaterial material{s.f_y_theta * 0.1, s.f_y_d * 0.1, (row ? row->E : s.E) * 0.1, pb[3], pb[4], 0.0,
                               pb[5]};
    PloOptions opts{};
    opts.flags = s.data->part_code;
    opts.angle = sv[SV_ALPHA];
    opts.y_ref = sv[SV_YS];
    opts.z_ref = sv[SV_ZS];
    opts.y_2 = sv[SV_YM];
    opts.z_2 = sv[SV_ZM];
    opts.tolerance = pb[2];
    opts.length = 100.0;
    PloResult pr{};
    const int ok = Calc_DWQB_PLO_Result(&pf, &material, &opts, &pr, want_lists ? &plo_list : nullptr);
    if (ok && s.context)
        s.context->plo = pr;
    take_plastic_outcome(s, ok, pr.flags & PLO_LIMIT_FOUND, pr.u_pl, pr.m_y, SECMETH_PLO,
                         "im Verfahren der Dehnungsiteration",
                         [&] { Append_DWQB_PLO_Result(s.text, PREFIX, &pf, &pr, plo_list); });
    if (s.kept)
        s.kept->plo = plo_list;
    else
        Free_PLO_Part_List(plo_list);
    plo_list = nullptr;
}

// The partial internal forces of a general thin-walled section, printed;
// its line list kept or freed.
void check_tsv_general(CheckRun &s, const TsvStrength &strength, bool want_lists)
{
    TsvExResult xr{};
    const int ok =
        Calc_TSV_Ex_Section(&s.f, &strength, s.request, s.data, 0, &xr, want_lists ? &tsv_ex_list : nullptr);
    if (ok && s.context)
        s.context->tsv_ex = xr;
    take_plastic_outcome(s, ok, xr.state & TSV_EX_STATE_VALID, xr.u_pl, xr.m_y, SECMETH_TSV_EX,
                         "im Teilschnittgrößen-Verfahren",
                         [&] { Append_TSV_Ex_Result(s.text, PREFIX, &s.f, &xr, tsv_ex_list); });
    if (s.kept)
        s.kept->tsv_ex = tsv_ex_list;
    else
        Free_TSV_Ex_Lines(tsv_ex_list);
    tsv_ex_list = nullptr;
}

// The partial internal forces of an I-type section (moments raised by the
// shape factors above 1.25 unless element 755 is off), printed with the
// status messages.
void check_tsv_i_section(CheckRun &s, const TsvStrength &strength)
{
    TsvForces tf = s.f;
    if (!(s.methods & SECMETH_NO_EL755)) {
        const float *pb = Get_Part_Block(s.data);
        const double a_y = pb[14], a_z = pb[15];
        if (a_y > 1.25)
            tf.m_y *= 0.8 * a_y;
        if (a_z > 1.25) {
            tf.m_z *= 0.8 * a_z;
            tf.b *= 0.8 * a_z;
        }
    }
    TsvResult tr{};
    const int ok = Calc_TSV_Section(&tf, &strength, s.request, s.data, s.name, &tr);
    if (!ok) {
        out(s.text, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", PREFIX);
        fall_back(s, SECMETH_TSV);
        return;
    }
    if (s.context)
        s.context->tsv = tr;
    Append_TSV_Result(s.text, PREFIX, &tr);
    const int part_type = Get_TSV_Part_Code(s.request, s.data) & PART_CODE_TYPE_MASK;
    if ((tr.state & TSV_STATE_VALID) && std::isfinite(tr.u) && tr.u >= 0.0) {
        take_plastic_utilisation(s, tr.u, s.kn.m_y < 0.0 ? tr.m_min : tr.m_max);
        (void)print_tsv_status(s.text, tr.state, part_type);
    } else {
        if (!print_tsv_status(s.text, tr.state, part_type))
            out(s.text, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", PREFIX);
        out(s.text, "%s╬bDer Nachweis wird elastisch geführt !!!\n", PREFIX);
        fall_back(s, SECMETH_TSV);
    }
}

// The elastic utilisations, their resistances and the stresses shown.
struct ElasticUse {
    double u_sigma, u_tau, u_sigma_v;
    double sigma_750, u_sigma_750, u_sigma_v_750;
    double tau_r_d, sigma_v_r_d;
    bool sigma_v_dropped;
    double sigma_shown, sigma_v_shown;
};

// The stress of element 750 from the plastic moduli and its utilisations.
void calc_stress_750(CheckRun &s, ElasticUse &e)
{
    const SectionCheckForces &k = s.kn;
    e.sigma_750 = (std::fabs(k.m_y * s.inv_wy) + (s.three_d ? std::fabs(k.m_z * s.inv_wz) : 0.0) +
                   std::fabs(k.n * s.inv_a)) * 0.001;
    if (k.b != 0.0)
        e.sigma_750 += std::fabs(k.b * s.warp) * 0.001;
    e.u_sigma_750 = e.sigma_750 / s.f_y_d;
    e.u_sigma_v_750 = std::sqrt(e.sigma_750 * e.sigma_750 + 3.0 * s.tau_abs * s.tau_abs) / s.f_y_d;
    s.methods &= ~SECMETH_EL750;
}

// Whether element 749 may raise the comparison resistance: every edge
// stress stays at or below 0.8 f_y,d.
bool edges_allow_749(const CheckRun &s)
{
    if (!s.three_d)
        return s.sigma_abs <= 0.8 * s.f_y_d;
    const double *sv = s.sv;
    const double w[4] = {sv[SV_W1MAX], sv[SV_W1MIN], sv[SV_W2MAX], sv[SV_W2MIN]};
    if (w[0] == 0.0 || w[1] == 0.0 || w[2] == 0.0 || w[3] == 0.0)
        return true;
    const double n = s.kn.n, m_y = s.kn.m_y, m_z = s.kn.m_z;
    const double s_n = n * s.inv_a;
    const double e[4] = {s_n + m_y * 1e6 / w[0], s_n + m_y * 1e6 / w[1], s_n - m_z * 1e6 / w[2],
                         s_n - m_z * 1e6 / w[3]};
    bool keep = true;
    for (double x : e)
        keep = keep && std::fabs(x * 0.001) <= 0.8 * s.f_y_d;
    return keep;
}

// The comparison-stress utilisation: dropped under element 747 where the
// normal or the shear stress is small, raised by element 749.
void calc_comparison_utilisation(CheckRun &s, ElasticUse &e)
{
    if ((s.methods & SECMETH_EL747) && (s.sigma_abs <= 0.5 * s.f_y_d || s.tau_abs <= 0.5 * e.tau_r_d)) {
        e.u_sigma_v = 0.0;
        s.methods &= ~SECMETH_EL749;
        e.sigma_v_dropped = true;
        return;
    }
    if (s.methods & SECMETH_EL749) {
        if (edges_allow_749(s))
            e.sigma_v_r_d = 1.1 * s.f_y_d;
        else
            s.methods &= ~SECMETH_EL749;
    }
    if (s.code == 2)
        e.sigma_v_r_d *= std::sqrt(Get_Alu_Yield_Criterion_C());
    e.u_sigma_v = s.sigma_v_max / e.sigma_v_r_d;
    s.methods &= ~SECMETH_EL747;
}

// A stress as it is printed with d decimals.
double stress_shown(double x, int d)
{
    return Host_Printed_Value(x, d);
}

// One ratio "a/b = u" of two stresses: each with the decimals (2 up to 9)
// at which the printed numbers give the printed u in its last digit, so that
// they also stand on the side of each other that u gives them
// (355.0001/355.00 = 1.0000003, not 355.00/355.00 = 1.000000).
struct StressRatio {
    int a_decimals, b_decimals, u_decimals;
};

StressRatio stress_ratio(double a, double b, double u)
{
    // u with the digits of the verdict lines after it (host/hostdigits.h)
    StressRatio r{2, 2, Host_Utilisation_Decimals(u)};
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(u) || !(b > 0.0))
        return r;
    int d = 2;
    while (d < 9 &&
           Host_Printed_Relation(stress_shown(a, d) / stress_shown(b, d), r.u_decimals, u, r.u_decimals) != '=')
        ++d;
    // each without the zeros its last places add
    r.a_decimals = r.b_decimals = d;
    while (r.a_decimals > 2 && stress_shown(a, r.a_decimals - 1) == stress_shown(a, d))
        --r.a_decimals;
    while (r.b_decimals > 2 && stress_shown(b, r.b_decimals - 1) == stress_shown(b, d))
        --r.b_decimals;
    return r;
}

// The line of the elastic utilisations with the elements applied: each
// stress over its limit with the digits of the stress lines and the ratio
// with those of the verdict.
void print_elastic_utilisations(const CheckRun &s, const ElasticUse &e)
{
    out(s.text, "%s", PREFIX);
    const char *sep = "";
    // "<sym><a index>/<sym><b index> = a/b = u"
    auto ratio = [&](const char *sym, const char *a_index, const char *b_index, double a, double b, double u) {
        const StressRatio r = stress_ratio(a, b, u);
        out(s.text, "%s%s%s/%s%s = %.*f/%.*f = %.*f", sep, sym, a_index, sym, b_index, r.a_decimals, a, r.b_decimals, b,
            r.u_decimals, u);
        sep = ",  ";
    };
    if (s.methods & SECMETH_SIGMA)
        ratio(SYM_SIGMA, "", "╬\\R,d╬r", e.sigma_shown, s.f_y_d, e.u_sigma);
    if (s.methods & SECMETH_TAU)
        ratio(SYM_TAU, "", "╬\\R,d╬r", s.tau_abs, e.tau_r_d, e.u_tau);
    if (s.methods & SECMETH_SIGMA_V) {
        if (e.sigma_v_dropped)
            out(s.text, "  (El. 747)");
        else
            ratio(SYM_SIGMA, "╬\\v╬r", "╬\\vR,d╬r", e.sigma_v_shown, e.sigma_v_r_d, e.u_sigma_v);
    }
    if (s.methods & SECMETH_EL749)
        out(s.text, "  (El. 749)");
    if (s.methods & SECMETH_EL750)
        out(s.text, "  (El. 750)");
    out(s.text, "\n");
}

// The elastic checks of normal, shear and comparison stress (element 750
// where it gives less), the overall utilisation and its line.
void check_elastic(CheckRun &s)
{
    ElasticUse e{};
    e.sigma_750 = -1.0;
    if (s.methods & SECMETH_SIGMA)
        e.u_sigma = s.sigma_abs / s.f_y_d;
    if (s.methods & SECMETH_EL750)
        calc_stress_750(s, e);
    e.tau_r_d = s.f_y_d * INV_SQRT3;
    if (s.methods & SECMETH_TAU)
        e.u_tau = s.tau_abs / e.tau_r_d;
    e.sigma_v_r_d = s.f_y_d;
    if (s.methods & SECMETH_SIGMA_V)
        calc_comparison_utilisation(s, e);
    e.sigma_shown = s.sigma_abs;
    e.sigma_v_shown = s.sigma_v_max;
    if (e.sigma_750 >= 0.0 && ((e.u_sigma > 1.0 && e.u_sigma_750 < e.u_sigma) ||
                               (e.u_sigma_v > 1.0 && e.u_sigma_v_750 < e.u_sigma_v))) {
        e.u_sigma = e.u_sigma_750;
        e.u_sigma_v = e.u_sigma_v_750;
        e.sigma_v_r_d = s.f_y_d;
        s.methods = (s.methods | SECMETH_EL750) & ~SECMETH_EL747;
        e.sigma_shown = e.sigma_750;
        e.sigma_v_shown = std::sqrt(e.sigma_750 * e.sigma_750 + 3.0 * s.tau_abs * s.tau_abs);
        if (s.level == 0)
            s.level = 1;
    }
    s.U = std::max({s.u_plastic, e.u_tau, e.u_sigma, e.u_sigma_v});
    s.result |= SECCHK_UTILISATION;
    if (s.context) {
        s.context->f_y_d = s.f_y_d * 0.1;
        s.context->tau_r_d = e.tau_r_d * 0.1;
        s.context->sigma_v_r_d = e.sigma_v_r_d * 0.1;
        s.context->u_sigma = e.u_sigma;
        s.context->u_tau = e.u_tau;
        s.context->u_sigma_v = e.u_sigma_v;
        s.context->u_elastic = s.U;
    }
    print_elastic_utilisations(s, e);
}

// The c/t classification at the method level reached, printed with the
// table of the code set.
void classify_plate_parts(CheckRun &s)
{
    const int code = s.code, level = s.level;
    SectionClassRequest cr{};
    cr.code = s.options ? s.options[0] : 0;
    int flags = 1;
    if (code == 2) {
        const bool class_b = Check_Alguete_Buckling_Class_B(s.grade);
        if (s.request->record_number > 0 && s.request->kind != 99)
            flags = class_b ? 0x1001 : 0x1;
        else
            flags = class_b ? 0x3001 : 0x2001;
    }
    if (s.fire)
        flags = (flags & 0x3000) | 5;
    cr.flags = flags;
    cr.f_y = s.f_y;
    cr.E = s.E;
    cr.sigma_ref = s.f_y_d;
    cr.eps_factor = s.class_factor;
    cr.buffer = nullptr;
    SectionClassResult cl{};
    const int pos = 2 - level;
    double eps = 0.0;
    if (Classify_Section_Lines(&cr, &cl)) {
        const double factor = s.data->ct_factor > 0.0f ? s.data->ct_factor : 1.0;
        s.ct_internal = cl.internal[pos] * factor;
        s.ct_outstand = cl.outstand[pos] * factor;
        eps = cl.eps[pos];
    }
    set_out(s.out_values, 6, s.ct_internal);
    set_out(s.out_values, 7, s.ct_outstand);
    const SectionCheckSymbols *sym = symbols;
    if (code == 1 || code == 2)
        out(s.text, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", PREFIX, sym->ct,
            code == 1 ? "EN 1993-1-1, Tab. 5.2" : "EN 1999-1-1, Tab. 6.2", 3 - level, SYM_EPS, eps, sym->ct,
            s.ct_internal, sym->ct, s.ct_outstand);
    else
        out(s.text, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", PREFIX,
            sym->ct,
            level == 0   ? "12-14"
            : level == 1 ? "15"
                         : "18",
            SYM_EPS, eps, sym->ct, s.ct_internal, sym->ct, s.ct_outstand);
    s.result |= SECCHK_CLASSIFIED;
    if (s.context) {
        s.context->class_position = pos;
        s.context->ct_eps = cl.eps_plain[pos];
        s.context->ct_eps_used = eps;
    }
}

// The check of a section with a model: values, stresses, strength, the
// plastic and elastic methods and the c/t classification; false when a
// step refused and the check ends there.
bool check_with_model(CheckRun &s, const double *placement, FILE *store)
{
    if (!calc_section_values(s, placement, store))
        return false;
    gather_stress_points(s);
    if (!derive_strength(s))
        return false;
    take_moduli_750(s);
    store_edge_stresses(s);
    if (!s.three_d && (s.methods & SECMETH_INTERACTION))
        check_plate_interaction(s);

    const bool want_lists = s.text || Get_Keep_Plastic_Results();
    const TsvStrength strength{s.f_y_theta * 0.1, s.f_y_d * 0.1};
    if (s.methods & SECMETH_PLO)
        check_strain_iteration(s, want_lists);
    if (s.methods & SECMETH_TSV_EX)
        check_tsv_general(s, strength, want_lists);
    if (s.methods & SECMETH_TSV)
        check_tsv_i_section(s, strength);

    s.U = s.u_plastic;
    if (s.methods & SECMETH_ELASTIC)
        check_elastic(s);
    else if (s.result & 0x4000)
        s.result |= SECCHK_UTILISATION;

    // The utilisation and the governing stress.
    if (s.result & SECCHK_UTILISATION)
        set_out(s.out_values, 8, s.U);
    if (!(s.methods & (SECMETH_INTERACTION | SECMETH_TSV | SECMETH_PLO | SECMETH_TSV_EX))) {
        s.result |= SECCHK_GOVERNING;
        set_out(s.out_values, 4, s.U * s.f_y_d);
    }
    if (s.methods & SECMETH_CT)
        classify_plate_parts(s);
    return true;
}

// The flexural buckling check of the member.
void check_member_buckling(CheckRun &s, double gamma_m1)
{
    SectionBucklingInput in{};
    in.N = s.kn.n;
    in.code_set = s.code;
    in.grade = s.request->grade_id;
    in.kind = s.request->kind;
    in.library_row = s.request->record_number;
    in.name = s.name;
    in.methods = s.methods;
    in.gamma_M1 = gamma_m1;
    in.three_d = s.three_d;
    in.values = s.values;
    in.beta_y = s.data->beta_y;
    in.l_y = s.data->l_y;
    in.beta_z = s.data->beta_z;
    in.l_z = s.data->l_z;
    in.k_y_theta = s.data->k_y_theta;
    in.k_e_theta = s.data->k_e_theta;
    s.result |= Check_Section_Buckling_Text(&in, s.u_b, s.text, PREFIX);
}

} // namespace

int Check_Section(const int *options, double n, double v_y, double v_z, double t_t, double m_y, double m_z,
                  double t_w, double b, const SectionRequest *request, const char *name, SectionCheckData *data,
                  double gamma_m, double *out_values[9], double gamma_m1, double *u_b, int member_flags, int three_d,
                  const double *placement, FILE *store, SectionCheckContext *context)
{
    CheckRun s{};
    s.options = options;
    s.code = options ? options[0] & 0xffff : 0;
    const int accidental = options ? options[1] & 0xffff : 0;
    s.kn = {n, v_y, v_z, t_t, m_y, m_z, t_w, b};
    s.request = request;
    s.data = data;
    s.gamma_m = gamma_m;
    s.out_values = out_values;
    s.member_flags = member_flags;
    s.three_d = three_d;
    s.context = context;
    s.text = data ? data->account : nullptr;
    double local_u_b = 0.0;
    s.u_b = u_b ? u_b : &local_u_b;
    begin_check(s);
    s.name = name ? name : "";

    // Input that cannot be judged is not checked.
    if (!request || !data || !Check_Values_Finite({n, v_y, v_z, t_t, m_y, m_z, t_w, b, gamma_m}) || !(gamma_m > 0.0)) {
        out(s.text, "%s╬bFehler╬r: Schnittgrößen, Querschnitt oder Teilsicherheitsbeiwert nicht auswertbar !!!\n",
            PREFIX);
        s.result = SECCHK_REFUSED;
        return finish_check(s);
    }

    s.grade = Make_Grade_Id_For_Code(s.code, request->grade_id);
    s.methods = Select_Section_Check_Methods(options, request, s.name, data, three_d);
    s.fallback = Get_Elastic_Fallback_Methods(s.code);
    if (accidental)
        out(s.text, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", PREFIX, SYM_GAMMA, gamma_m);
    print_forces(s.text, three_d, s.kn);
    s.fire = s.methods & SECMETH_FIRE;

    const bool checked = request->kind < 0 ? check_without_model(s) : check_with_model(s, placement, store);
    if (checked && (s.methods & SECMETH_BUCKLING))
        check_member_buckling(s, gamma_m1);
    return finish_check(s);
}

int Check_Section_With_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                               double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                               SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                               int three_d, const double *placement, FILE *store, SectionCheckContext *context)
{
    double u_b = 0.0;
    return Check_Section(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m, out_values,
                         gamma_m, &u_b, member_flags, three_d, placement, store, context);
}

int Check_Section_No_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                             double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                             SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                             int three_d, const double *placement, FILE *store)
{
    return Check_Section_With_Context(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m,
                                      out_values, member_flags, three_d, placement, store, nullptr);
}

int Check_Section_No_Warping_Torsion(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                                     double m_z, double b, const SectionRequest *request, const char *name,
                                     SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                                     int three_d, const double *placement, FILE *store)
{
    return Check_Section_No_Context(options, n, v_y, v_z, t_t, m_y, m_z, 0.0, b, request, name, data, gamma_m,
                                    out_values, member_flags, three_d, placement, store);
}
