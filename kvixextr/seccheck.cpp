// The section check driver.
#include "kvixextr/seccheck.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "kvixextr/alguete.h"
#include "kvixextr/dwqb.h"
#include "kvixextr/profil.h"
#include "kvixextr/qimport.h"
#include "kvixextr/qimpsolv.h"
#include "kvixextr/secbuck.h"
#include "kvixextr/secbuf.h"
#include "kvixextr/secchkset.h"
#include "kvixextr/secctlim.h"
#include "kvixextr/secparts.h"
#include "kvixextr/secplate.h"
#include "kvixextr/secvals.h"
#include "kvixextr/stguete.h"
#include "kvixextr/tsvprint.h"

namespace {

// Text written through out() goes to this stream; null silences it while the calculation still
// runs. The setting outlives a single check.
FILE *check_stream = nullptr;
const char *const PREFIX = "   ";

const SectionCheckSymbols EN_STEEL = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const SectionCheckSymbols EN_ALUMINIUM = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const SectionCheckSymbols DIN_SET = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};
// Points at one of the three static sets, so it is neither null nor freed. Check_Section switches
// it at its start, and the printing functions then read whatever set was selected last.
const SectionCheckSymbols *symbols = &DIN_SET;

// Lists handed to the strain iteration and the general method while the
// stream or the keep flag asks for them.
PloPartList *plo_list = nullptr;
// Both list pointers are null between checks: after its printing, each method hands its list to
// the kept results or frees it, and then clears the pointer.
TsvExLines *tsv_ex_list = nullptr;

const char *const SYM_SIGMA = "╠";
const char *const SYM_TAU = "Í";
const char *const SYM_GAMMA = "└";
const char *const SYM_EPS = "¥";
const char *const SYM_ARROW = "ê";
const char *const SYM_AXIS_1 = "┴";
const char *const SYM_AXIS_2 = "Ë";
// 1/√3, the ratio of shear yield stress to normal yield stress after von Mises: a design strength
// of 200 MN/m² gives a shear limit of 115.5 MN/m².
constexpr double INV_SQRT3 = 0.5773502691896258;
// Slightly under 1, so that a section numerically at its elastic limit is already treated as
// plastic: 0.9995 counts as beyond the limit, 0.998 does not.
constexpr double U_LIMIT_PLASTIC = 0.999;

// The attribute makes the compiler check the arguments from the second on against the format
// string in the first.
void out(const char *format, ...) __attribute__((format(printf, 1, 2)));
void out(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    (void)Print_Check_Stream_V(check_stream, format, ap);
    va_end(ap);
}

// Tolerates a missing array as well as single null slots, so callers can ask for just the outputs
// they need.
void set_out(double *outputs[9], int i, double v)
{
    if (outputs && outputs[i])
        *outputs[i] = v;
}

// Clearing the pointers after the release keeps a later call from freeing the same list twice.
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
    // Above the limit the member flag decides between the two plastic levels. Below it the elastic
    // comparison stress decides, with 0.1 % tolerance: at f_y_d = 200, a stress of 200.1 stays
    // elastic (0), while 201 demands level 1.
    if (u > U_LIMIT_PLASTIC)
        return (member_flags & SECCHK_MEMBER_PLASTIC_CLASS_1) ? 2 : 1;
    return sigma_v_max > 1.001 * f_y_d ? 1 : 0;
}

// The messages of the first clear status bit of a partial-internal-forces
// result (0x10, 0x1, 0x2, 0x4, 0x8 in this order); false when all are set.
bool print_tsv_status(int state, int part_type)
{
    // The order follows the load path of the method: each later message presupposes that the
    // earlier parts were carried, so just the first obstacle is reported.
    if (!(state & TSV_STATE_DISTRIBUTED))
        out("%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n", PREFIX);
    else if (!(state & TSV_STATE_SHEAR))
        out("%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n", PREFIX);
    else if (!(state & TSV_STATE_FLANGES)) {
        // Part types 1, 14 and 15 get the wording for bending moments in general; the others name
        // the flange moments.
        if (part_type == 1 || part_type == 14 || part_type == 15)
            out("%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n", PREFIX);
        else
            out("%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n",
                PREFIX);
    } else if (!(state & TSV_STATE_NORMAL))
        out("%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
            "!!!╬r\n",
            PREFIX);
    else if (!(state & TSV_STATE_COMPLETE))
        out("%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
            "werden !!!╬r\n",
            PREFIX);
    else
        return false;
    return true;
}

void print_forces(int three_d, const SectionCheckForces &f)
{
    const SectionCheckSymbols *s = symbols;
    // The plane case reports three forces and returns here; torsion, the second shear force and
    // the second moment appear just in the spatial output.
    if (!three_d) {
        out("%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", PREFIX, f.n, s->shear, f.v_z, f.m_y);
        return;
    }
    out("%sSchnittkräfte:  N = %.2f kN,  %s╬\\%s╬r = %.2f kN,  %s╬\\%s╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  "
        "M╬\\%s╬r = %.2f kNm,  M╬\\%s╬r = %.2f kNm\n",
        PREFIX, f.n, s->shear, SYM_AXIS_1, f.v_y, s->shear, SYM_AXIS_2, f.v_z, PREFIX, f.t_t + f.t_w, SYM_AXIS_1,
        f.m_y, SYM_AXIS_2, f.m_z);
    // T above is already the sum of both torsion parts, so this line splits it up, and is printed
    // when there is warping torsion or a bimoment.
    if (f.t_w != 0.0 || f.b != 0.0)
        out("%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", PREFIX, s->torsion, f.t_t,
            s->warping, f.t_w, s->bimoment, f.b);
}

} // namespace

int Print_Check_Stream_V(FILE *stream, const char *format, va_list ap)
{
    // A null stream yields 0 characters, which lets the callers print without testing the stream
    // themselves. Otherwise the return value is that of vfprintf, negative on an output error.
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
    // NaN and both infinities fail the test; an empty list passes.
    for (double x : values)
        if (!std::isfinite(x))
            return false;
    return true;
}

const SectionCheckSymbols *Select_Section_Check_Symbols(int code_set)
{
    // Codes 1 and 2 fix their own set. For any other code the separate symbol setting chooses
    // between the EN steel and the DIN notation, without changing the calculation, which goes by
    // the code itself.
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

FILE *Set_Section_Check_Print_Stream(FILE *file)
{
    // Returns the previous stream so that a caller can redirect the output for one check and
    // restore it afterwards. Neither stream is closed here.
    FILE *old = check_stream;
    check_stream = file;
    return old;
}

FILE *Get_Section_Check_Print_Stream(void)
{
    return check_stream;
}

void Init_Section_Check_Context(SectionCheckContext *context)
{
    if (!context)
        return;
    std::memset(context, 0, sizeof *context);
    // 0 is a real position (class 1), so "not classified" needs −1 and cannot be left to the zero
    // fill.
    context->class_position = -1;
}

void Reset_Section_Check_State(void)
{
    // The stream is merely forgotten, not closed; its owner still has to close it.
    check_stream = nullptr;
    symbols = &DIN_SET;
    free_lists();
}

// Runs the check in a fixed order: elastic stresses first, then the selected plastic methods, then
// the elastic utilisations, the c/t classification and buckling. The order matters, since a
// plastic method that fails switches on the elastic methods evaluated after it, and the level
// reached by then decides which c/t limits apply. Forces come in kN, m and their products. The
// return value collects result bits, and also tells when input, section values or strength stopped
// the check early.
int Check_Section(const int *options, double n, double v_y, double v_z, double t_t, double m_y, double m_z,
                  double t_w, double b, const SectionRequest *request, const char *name, SectionCheckData *data,
                  double gamma_m, double *out_values[9], double gamma_m1, double *u_b, int member_flags, int three_d,
                  const double *placement, FILE *store, SectionCheckContext *context)
{
    // 1. Options, symbols, context template, outputs.
    const int code = options ? options[0] & 0xffff : 0;
    // Only the lower 16 bits of the options count here, so 0x10001 is read as code 1. Missing
    // options mean code 0 and no accidental combination.
    const int accidental = options ? options[1] & 0xffff : 0;
    (void)Select_Section_Check_Symbols(code);
    if (context) {
        Init_Section_Check_Context(context);
        // The full option words go into the context, without the masking used for the decisions
        // above.
        if (options) {
            context->options[0] = options[0];
            context->options[1] = options[1];
        }
    }
    SectionCheckKeptResults *kept = Get_Kept_Plastic_Results();
    if (kept) {
        // The kept lists of the previous check are released before new ones are made. If a module
        // pointer still refers to the same list it is dropped first, so that nothing is left
        // pointing to freed memory.
        if (kept->plo == plo_list)
            plo_list = nullptr;
        if (kept->tsv_ex == tsv_ex_list)
            tsv_ex_list = nullptr;
        Free_PLO_Part_List(kept->plo);
        Free_TSV_Ex_Lines(kept->tsv_ex);
        kept->plo = nullptr;
        kept->tsv_ex = nullptr;
    }
    // Outputs are zeroed before the first possible return, so an early exit leaves no values from
    // an earlier check behind.
    for (int i = 0; i < 9; i++)
        set_out(out_values, i, 0.0);
    double local_u_b = 0.0;
    // U_b is bound to the caller's variable, or to a local one if none was given; the code below
    // and finish can use it without a null test.
    double &U_b = u_b ? *u_b : local_u_b;
    U_b = 0.0;
    if (!name)
        name = "";

    int result = 0;
    double U = 0.0, ct_internal = 0.0, ct_outstand = 0.0;
    int methods = 0;
    // Every exit from here on goes through this function, so the context is filled after refused
    // checks too. It captures by reference and therefore sees the state at the time of the call.
    // The overall utilisation is the largest of strength, c/t and buckling: 0.82, 0.91 and 0 give
    // 0.91.
    auto finish = [&]() {
        if (context) {
            context->method = methods;
            context->result = result;
            context->u = U;
            context->ct_internal = ct_internal;
            context->ct_outstand = ct_outstand;
            context->ct_max = std::max(ct_internal, ct_outstand);
            context->u_b = U_b;
            context->u_overall = std::max({U, context->ct_max, U_b});
        }
        return result;
    };

    // Input that cannot be judged is not checked.
    if (!request || !data || !Check_Values_Finite({n, v_y, v_z, t_t, m_y, m_z, t_w, b, gamma_m}) || !(gamma_m > 0.0)) {
        // A NaN or infinite force would make later comparisons false and could pass as a low
        // utilisation, so it is refused before any calculation. Zero and negative safety factors
        // are turned away here as well.
        out("%s╬bFehler╬r: Schnittgrößen, Querschnitt oder Teilsicherheitsbeiwert nicht auswertbar !!!\n", PREFIX);
        result = SECCHK_REFUSED;
        return finish();
    }

    // 2. Grade id; 3. method word.
    const int grade = Make_Grade_Id_For_Code(code, request->grade_id);
    methods = Select_Section_Check_Methods(options, request, name, data, three_d);
    // Fetched once for the code and added to the method word by fall_back when an interaction or
    // plastic method gives no usable result.
    const int fallback = Get_Elastic_Fallback_Methods(code);

    // 4. Forces.
    const SectionCheckForces forces_kn{n, v_y, v_z, t_t, m_y, m_z, t_w, b};
    if (accidental)
        out("%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", PREFIX, SYM_GAMMA, gamma_m);
    print_forces(three_d, forces_kn);

    const bool fire = methods & SECMETH_FIRE;
    const double k_y_theta = data->k_y_theta;
    SectionValues *values = nullptr;
    double sigma_max = 0.0, sigma_min = 0.0, sigma_abs = 0.0, tau_abs = 0.0, sigma_v_max = 0.0;

    if (request->kind < 0) {
        // 5. No section model: area and moduli of the dimension block.
        const float *d = data->dims.k;
        // Stresses come from N/A and M/W in kN/m², and the factor 0.001 turns them into MN/m². A
        // positive moment compresses the upper edge. With A = 0.01 m², both W = 0.001 m³, N = −100
        // kN and M = 50 kNm, the upper edge gets −60 and the lower edge 40 MN/m². A zero area or
        // modulus drops its term instead of dividing by zero.
        const double A = d[0], W_o = d[2], W_u = d[3];
        const double sigma_n = A != 0.0 ? n / A : 0.0;
        const double sigma_o = (sigma_n - (W_o != 0.0 ? m_y * std::fabs(1.0 / W_o) : 0.0)) * 0.001;
        const double sigma_u = (sigma_n + (W_u != 0.0 ? m_y * std::fabs(1.0 / W_u) : 0.0)) * 0.001;
        set_out(out_values, 0, sigma_o);
        set_out(out_values, 1, sigma_u);
        result = SECCHK_MADE;
        out("%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r", PREFIX, SYM_SIGMA,
            sigma_o, SYM_SIGMA, sigma_u);
        if (methods & SECMETH_ELASTIC) {
            // Without a section model no plate thickness is known, so the steel strength is looked
            // up with thickness 0.
            double f_y = code == 2 ? Get_Alguete_Fo(grade) : Get_Stguete_Fy(grade, 0.0);
            if (fire)
                f_y *= k_y_theta;
            const double f_y_d = f_y / gamma_m;
            const double governing = std::max(std::fabs(sigma_o), std::fabs(sigma_u));
            // The negated comparison also refuses a strength of zero, which would otherwise be the
            // divisor of the utilisation.
            if (!Check_Values_Finite({f_y_d, governing}) || !(f_y_d > 0.0)) {
                out("\n%s╬bFehler╬r: Festigkeit nicht auswertbar !!!\n", PREFIX);
                result = SECCHK_REFUSED;
                return finish();
            }
            U = governing / f_y_d;
            // Replaces SECCHK_MADE rather than adding a bit; the buckling step may still add bits
            // to it afterwards.
            result = SECCHK_NO_MODEL_ELASTIC;
            set_out(out_values, 4, governing);
            set_out(out_values, 8, U);
            out(",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", SYM_SIGMA, SYM_SIGMA, governing, f_y_d, U);
        } else {
            out("\n");
        }
    } else {
        // 6. Section values.
        const int mode = Resolve_Section_Values_Mode(request->kind, three_d);
        // Sections of kind 99 are read from a store. If the caller brings none, one is opened for
        // this calculation and closed right after it; a store passed in stays open for its owner.
        FILE *own_store = !store && request->kind == 99 ? Open_VANO_EIN("r") : nullptr;
        const int rc = placement ? Calc_Section_Values(placement, request, name, &data->dims, mode,
                                                       store ? store : own_store, nullptr)
                                 : Calc_Section_Values_No_Offset(request, name, &data->dims, mode,
                                                                 store ? store : own_store, nullptr);
        if (own_store)
            std::fclose(own_store);
        // Just positive return codes end the check; zero and negative ones go on with the values.
        if (rc > 0) {
            out("%s╬bFehler╬r: Querschnittswerte können nicht berechnet werden !!!\n", PREFIX);
            result = SECCHK_NO_VALUES;
            return finish();
        }
        values = &DWQB_Values;
        // A view of the shared section values, not a copy: another section calculation before the
        // end of this check would change the numbers used below.
        const double *sv = values->v;

        // 7. Stresses.
        SectionCheckForces f{n, v_y, v_z, t_t * 100.0, m_y * 100.0, m_z * 100.0, t_w * 100.0, b * 1e4};
        (void)Calc_Section_Stresses(f.n, f.v_y, f.v_z, f.t_t, f.m_y, f.m_z, f.t_w, f.b);
        const SectionValuesBuffer *buf = Get_Section_Values_Buffer();
        // The stress calculation received kN and cm, so its results are in kN/cm²; the factor 10
        // makes them MN/m². 21.5 kN/cm² becomes 215 MN/m².
        sigma_min = buf->extremes[SECBUF_SIGMA_MIN] * 10.0;
        sigma_max = buf->extremes[SECBUF_SIGMA_MAX] * 10.0;
        sigma_abs = buf->extremes[SECBUF_SIGMA_ABS] * 10.0;
        tau_abs = buf->extremes[SECBUF_TAU_ABS] * 10.0;
        sigma_v_max = buf->extremes[SECBUF_SV_ABS] * 10.0;
        result = SECCHK_STRESSES;
        out("%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n", PREFIX,
            SYM_SIGMA, sigma_max, SYM_SIGMA, sigma_min);
        out("%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f "
            "MN/m╬/2╬r\n",
            PREFIX, SYM_SIGMA, sigma_abs, SYM_TAU, tau_abs, SYM_SIGMA, sigma_v_max);
        if (context) {
            // The order of this table is the order of the points in the context, so it has to
            // follow SECCHK_POINTS and the meaning the readers give to each index.
            static const int slots[SECCHK_POINTS] = {SECBUF_SIGMA_MIN, SECBUF_SIGMA_MAX, SECBUF_SIGMA_ABS,
                                                     SECBUF_TAU_MIN,   SECBUF_TAU_MAX,   SECBUF_TAU_ABS,
                                                     SECBUF_SV_ABS};
            const int count = std::min(buf->point_count, static_cast<int>(SECBUF_MAX_POINTS));
            for (int i = 0; i < SECCHK_POINTS; i++) {
                const int p = buf->extreme_points[slots[i]];
                // An extreme without a valid point is skipped, and its context entry keeps the
                // zeros of the initialisation. The count was capped at the buffer size, so the
                // arrays are not read past their end.
                if (p < 0 || p >= count)
                    continue;
                // Coordinates are stored relative to the reference point y_s, z_s. The stresses
                // stay in the buffer's kN/cm², unlike the MN/m² of the variables above.
                context->points[i] = {buf->y[p] - buf->y_s, buf->z[p] - buf->z_s, buf->sigma[p], buf->tau[p],
                                      buf->sigma_v[p]};
            }
        }

        // 8. Strength.
        const double t_max = sv[SV_TMAX] * 10.0;
        // Steel strength depends on the greatest plate thickness, passed in mm (1.6 cm becomes
        // 16); for aluminium the grade alone decides.
        const double f_y = code == 2 ? Get_Alguete_Fo(grade) : Get_Stguete_Fy(grade, t_max);
        const double E = code == 2 ? Get_Alguete_E_G(grade, nullptr) : Get_Stguete_E_G(grade, nullptr);
        // In fire the reduced strength drives the resistance, while f_y keeps the unreduced value,
        // which the classification still needs.
        const double f_y_theta = fire ? f_y * k_y_theta : f_y;
        const double class_factor = fire ? 0.85 : 1.0;
        const double f_y_d = f_y_theta / gamma_m;
        if (!Check_Values_Finite({f_y_d, E}) || !(f_y_d > 0.0)) {
            out("%s╬bFehler╬r: Festigkeit nicht auswertbar !!!\n", PREFIX);
            result = SECCHK_REFUSED;
            return finish();
        }
        // Records the methods as selected. The word changes below through fall-backs and through
        // the element rules, and finish stores that final state separately.
        if (context)
            context->method_selected = methods;
        const double A = sv[SV_A];
        // Turns cm² into a factor per m², so that N in kN gives kN/m²: A = 50 cm² makes 200, and
        // 500 kN then give 100 000 kN/m², which is 100 MN/m².
        const double inv_a = A > 0.0 ? 1e4 / A : 0.0;

        // 9. Moduli of element 750.
        double inv_wy = 0.0, inv_wz = 0.0, warp = 0.0;
        const bool din = code != 1 && code != 2;
        if (request->record_number > 0 && request->kind != 99) {
            const int profile_class = Get_Profil_Class(std::strlen(name) > 4 ? name + 4 : "");
            double w_y = sv[SV_PL34];
            // Outside the EN codes the plastic modulus counts up to 1.25 times the smaller elastic
            // one. With a plastic modulus of 600 cm³ and 400 cm³ as the smaller elastic one, 500
            // cm³ is used.
            if (din)
                w_y = std::min(w_y, 1.25 * std::min(std::fabs(sv[SV_W1MAX]), std::fabs(sv[SV_W1MIN])));
            // The reciprocal in 1/m³ stays 0 for a missing modulus, which avoids a division by
            // zero.
            if (w_y > 0.0)
                inv_wy = 1e6 / w_y;
            if (!three_d) {
                // The rule needs a usable modulus and profile class 1; without them its bit goes
                // and the plain elastic stresses stand.
                if (!(w_y > 0.0) || profile_class != 1)
                    methods &= ~SECMETH_EL750;
            } else {
                double w_z = sv[SV_PL35];
                if (din)
                    w_z = std::min(w_z, 1.25 * std::min(std::fabs(sv[SV_W2MAX]), std::fabs(sv[SV_W2MIN])));
                if (w_z > 0.0)
                    inv_wz = 1e6 / w_z;
                const double omega = std::min(std::fabs(sv[SV_OMEGA_MIN]), std::fabs(sv[SV_OMEGA_MAX]));
                if (sv[SV_IW] > 0.0 && omega > 0.0)
                    warp = omega / sv[SV_IW] * 1e8;
                // In the spatial case both axes have to supply a modulus, since both moments enter
                // the stress.
                if (!(w_y > 0.0) || !(w_z > 0.0) || profile_class != 1)
                    methods &= ~SECMETH_EL750;
            }
        } else {
            methods &= ~SECMETH_EL750;
        }

        // 10. Edge stresses and the method level.
        if (three_d || m_y > 0.0) {
            // The first two outputs are the upper and lower edge in the plane case. A positive
            // moment compresses the upper edge, so that edge receives the minimum. In the spatial
            // case they are simply the maximum and the minimum.
            set_out(out_values, 0, three_d ? sigma_max : sigma_min);
            set_out(out_values, 1, three_d ? sigma_min : sigma_max);
        } else {
            set_out(out_values, 0, sigma_max);
            set_out(out_values, 1, sigma_min);
        }
        set_out(out_values, 2, tau_abs);
        set_out(out_values, 3, sigma_v_max);
        int level = (!three_d && (methods & SECMETH_INTERACTION)) ? 1 : 0;
        double u_plastic = 0.0;

        // Swaps a failed method for the elastic ones, which step 15 then evaluates because it runs
        // later. Element 750 is removed after the merge, so it stays off even if the fallback word
        // should contain it.
        auto fall_back = [&](int method_bit) {
            methods = (methods & ~method_bit) | fallback;
            methods &= ~SECMETH_EL750;
            result |= SECCHK_FALLBACK;
        };

        // 11. Plate-part interaction.
        if (!three_d && (methods & SECMETH_INTERACTION)) {
            // Works on a copy, because the fifth value is divided by the safety factor; doing that
            // in data would reduce it again at each check.
            double vals[6];
            for (int i = 0; i < 6; i++)
                vals[i] = data->plate[i];
            vals[4] /= gamma_m;
            double m_gr = 0.0, u_i = 0.0, ratio[2] = {0.0, 0.0};
            int exceeded = 0;
            const int rc_i = Check_Plate_Part_Interaction(options, n, m_y, v_z, vals, request->plate_kind, &m_gr,
                                                          &exceeded, &u_i, ratio, 0);
            // A return code of zero is not enough: the moment and the utilisation must be finite
            // and the utilisation not negative, else the error branch takes over.
            if (rc_i == 0 && Check_Values_Finite({m_gr, u_i}) && u_i >= 0.0) {
                result |= 0x4f00;
                set_out(out_values, 5, m_gr);
                u_plastic = u_i;
                // Uses the interaction's utilisation, so anything above 0.999 asks for a plastic
                // level and thereby for stricter c/t limits further down.
                level = plastic_level(u_i, member_flags, sigma_v_max, f_y_d);
                out("%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", PREFIX, m_gr,
                    SYM_ARROW, SYM_SIGMA, u_i);
            } else {
                out("%s╬bFehler╬r in Interaktion:  ", PREFIX);
                switch (rc_i) {
                // For codes 1 to 4 the ratio pair holds the value reached and the limit it
                // exceeded.
                case 1: out("N / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]); break;
                case 2:
                    out("%s / %s╬\\pl╬r = %.2f > %.2f", symbols->shear, symbols->shear, ratio[0], ratio[1]);
                    break;
                case 3: out("N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]); break;
                case 4: out("M / M╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]); break;
                default: out("unbekannter Fehler !!!"); break;
                }
                out("\n");
                fall_back(SECMETH_INTERACTION);
                result |= 0x700;
                // The check continues elastically, so the level returns to 0 and the
                // classification uses the elastic limits.
                level = 0;
            }
        }

        // Detail lists are built just when somebody will read them: for the printed output or for
        // the kept results.
        const bool want_lists = check_stream || Get_Keep_Plastic_Results();
        // The plastic methods calculate in kN and cm, so MN/m² is multiplied by 0.1: 235 MN/m²
        // becomes 23.5 kN/cm².
        const TsvStrength strength{f_y_theta * 0.1, f_y_d * 0.1};

        // 12. Strain iteration.
        if (methods & SECMETH_PLO) {
            PloForces pf = f;
            // Turns the forces into the axes of the section buffer when its kind is not 1. This
            // happens in the copy pf; f keeps the original axes for the methods that follow.
            if (buf->kind != 1) {
                double r[8] = {pf.n, pf.v_y, pf.v_z, pf.t_t, pf.m_y, pf.m_z, pf.t_w, pf.b};
                (void)Rotate_Section_Forces(r, buf->alpha, buf->kind);
                pf = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
            }
            const float *pb = Get_Part_Block(data);
            const StgueteGrade *row = Get_Stguete_Row(grade);
            // The elastic modulus of the steel table row takes precedence; without a row, the
            // value found in step 8 is used.
            const PloMaterial material{f_y_theta * 0.1, f_y_d * 0.1, (row ? row->E : E) * 0.1, pb[3], pb[4], 0.0,
                                       pb[5]};
            PloOptions opts{};
            opts.flags = data->part_code;
            opts.angle = sv[SV_ALPHA];
            opts.y_ref = sv[SV_YS];
            opts.z_ref = sv[SV_ZS];
            opts.y_2 = sv[SV_YM];
            opts.z_2 = sv[SV_ZM];
            opts.tolerance = pb[2];
            opts.length = 100.0;
            PloResult pr{};
            const int ok = Calc_DWQB_PLO_Result(&pf, &material, &opts, &pr, want_lists ? &plo_list : nullptr);
            if (ok && context)
                context->plo = pr;
            // Success of the call does not yet mean a limit state was found. Without one, or with
            // an unusable utilisation, the partial result is still printed for diagnosis before
            // the elastic fall-back.
            if (!ok || !(pr.flags & PLO_LIMIT_FOUND) || !std::isfinite(pr.u_pl) || pr.u_pl < 0.0) {
                if (ok)
                    (void)Print_DWQB_PLO_Result(check_stream, 0, PREFIX, &pf, &pr, plo_list);
                out("%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n", PREFIX);
                fall_back(SECMETH_PLO);
            } else {
                (void)Print_DWQB_PLO_Result(check_stream, 0, PREFIX, &pf, &pr, plo_list);
                // Goes to standard output, independent of the check stream. The value is still
                // used as it is.
                if (pr.u_pl > 990000.0)
                    std::puts("  pl: U > 0.99e6");
                u_plastic = pr.u_pl;
                // Takes the larger level, so that a later method cannot lower the demand set by an
                // earlier one.
                level = std::max(level, plastic_level(pr.u_pl, member_flags, sigma_v_max, f_y_d));
                result |= 0x4800;
                // Back from kNcm to kNm: 25 000 kNcm are written as 250 kNm.
                set_out(out_values, 5, std::fabs(pr.m_y) * 0.01);
            }
            // Ownership of the list ends here: it passes to the kept results, which the next check
            // releases, or it is freed at once. Clearing the pointer afterwards rules out a second
            // free.
            if (kept)
                kept->plo = plo_list;
            else
                Free_PLO_Part_List(plo_list);
            plo_list = nullptr;
        }

        // 13. Partial internal forces for general thin-walled sections.
        if (methods & SECMETH_TSV_EX) {
            TsvExResult xr{};
            const int ok = Calc_TSV_Ex_Section(&f, &strength, request, data, 0, &xr, want_lists ? &tsv_ex_list : nullptr);
            if (ok && context)
                context->tsv_ex = xr;
            // Same pattern as for the strain iteration: a result without the valid bit is printed
            // if there is one, then the elastic methods take over.
            if (!ok || !(xr.state & TSV_EX_STATE_VALID) || !std::isfinite(xr.u_pl) || xr.u_pl < 0.0) {
                if (ok)
                    (void)Print_TSV_Ex_Result(check_stream, 0, PREFIX, &f, &xr, tsv_ex_list);
                out("%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n", PREFIX);
                fall_back(SECMETH_TSV_EX);
            } else {
                (void)Print_TSV_Ex_Result(check_stream, 0, PREFIX, &f, &xr, tsv_ex_list);
                if (xr.u_pl > 990000.0)
                    std::puts("  pl: U > 0.99e6");
                u_plastic = xr.u_pl;
                level = std::max(level, plastic_level(xr.u_pl, member_flags, sigma_v_max, f_y_d));
                result |= 0x4800;
                set_out(out_values, 5, std::fabs(xr.m_y) * 0.01);
            }
            // The list is handed over or freed even after a failure, since the method may have
            // filled it before it gave up.
            if (kept)
                kept->tsv_ex = tsv_ex_list;
            else
                Free_TSV_Ex_Lines(tsv_ex_list);
            tsv_ex_list = nullptr;
        }

        // 14. Partial internal forces for I-type sections.
        if (methods & SECMETH_TSV) {
            TsvForces tf = f;
            if (!(methods & SECMETH_NO_EL755)) {
                const float *pb = Get_Part_Block(data);
                const double a_y = pb[14], a_z = pb[15];
                // Instead of lowering the resistance, the moment is raised by a_y/1.25. The factor
                // begins at exactly 1 at the threshold, so there is no jump: a ratio of 1.5 gives
                // 1.2, and 100 kNm count as 120 kNm.
                if (a_y > 1.25)
                    tf.m_y *= 0.8 * a_y;
                if (a_z > 1.25) {
                    // The bimoment grows with the same ratio as the moment about the second axis.
                    tf.m_z *= 0.8 * a_z;
                    tf.b *= 0.8 * a_z;
                }
            }
            TsvResult tr{};
            const int ok = Calc_TSV_Section(&tf, &strength, request, data, name, &tr);
            if (!ok) {
                out("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", PREFIX);
                fall_back(SECMETH_TSV);
            } else {
                // The context receives the result before its state is judged, so readers have to
                // look at the state bits themselves.
                if (context)
                    context->tsv = tr;
                (void)Print_TSV_Result(check_stream, 0, PREFIX, &tr);
                const int part_type = Get_TSV_Part_Code(request, data) & PART_CODE_TYPE_MASK;
                if ((tr.state & TSV_STATE_VALID) && std::isfinite(tr.u) && tr.u >= 0.0) {
                    u_plastic = tr.u;
                    level = std::max(level, plastic_level(tr.u, member_flags, sigma_v_max, f_y_d));
                    result |= 0x4800;
                    // The sign of the acting moment selects which of the two limit moments is
                    // reported; zero counts as positive.
                    set_out(out_values, 5, std::fabs(m_y < 0.0 ? tr.m_min : tr.m_max) * 0.01);
                    (void)print_tsv_status(tr.state, part_type);
                } else {
                    // A message is printed in either case: the one belonging to the first clear
                    // status bit, or the general one if no bit explains the failure.
                    if (!print_tsv_status(tr.state, part_type))
                        out("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", PREFIX);
                    out("%s╬bDer Nachweis wird elastisch geführt !!!\n", PREFIX);
                    fall_back(SECMETH_TSV);
                }
            }
        }

        // 15. Elastic checks.
        U = u_plastic;
        // Reached both by direct choice and through fall_back. Utilisations whose method bit is
        // absent stay 0 and so have no effect on the maximum.
        if (methods & SECMETH_ELASTIC) {
            double u_sigma = 0.0, u_tau = 0.0, u_sigma_v = 0.0;
            // The negative start value marks the element 750 stress as not calculated; a
            // calculated one cannot be below zero.
            double sigma_750 = -1.0, u_sigma_750 = 0.0, u_sigma_v_750 = 0.0;
            if (methods & SECMETH_SIGMA)
                u_sigma = sigma_abs / f_y_d;
            if (methods & SECMETH_EL750) {
                // Adds the magnitudes of all parts, whatever their signs, so it does not depend on
                // which corner governs. With 1/W = 2000 per m³, 100 kNm give 200 MN/m².
                sigma_750 = (std::fabs(m_y * inv_wy) + (three_d ? std::fabs(m_z * inv_wz) : 0.0) +
                             std::fabs(n * inv_a)) * 0.001;
                if (b != 0.0)
                    sigma_750 += std::fabs(b * warp) * 0.001;
                u_sigma_750 = sigma_750 / f_y_d;
                u_sigma_v_750 = std::sqrt(sigma_750 * sigma_750 + 3.0 * tau_abs * tau_abs) / f_y_d;
                // The bit is withdrawn for now and set again below if these stresses really
                // replace the elastic ones, so the printed note shows a rule that was applied.
                methods &= ~SECMETH_EL750;
            }
            const double tau_r_d = f_y_d * INV_SQRT3;
            if (methods & SECMETH_TAU)
                u_tau = tau_abs / tau_r_d;
            double sigma_v_r_d = f_y_d;
            bool sigma_v_dropped = false;
            if (methods & SECMETH_SIGMA_V) {
                // Where either stress reaches no more than half its limit, the comparison stress
                // is not checked. With f_y_d = 200, a normal stress of 95 is enough, however high
                // the shear stress is. Its utilisation is then 0 and the printout names the
                // element in its place.
                if ((methods & SECMETH_EL747) && (sigma_abs <= 0.5 * f_y_d || tau_abs <= 0.5 * tau_r_d)) {
                    u_sigma_v = 0.0;
                    methods &= ~SECMETH_EL749;
                    sigma_v_dropped = true;
                } else {
                    // Allows a comparison stress limit 10 % higher if the normal stresses stay
                    // within 80 % of the design strength. With f_y_d = 200 that means up to 160; a
                    // comparison stress of 210 then gives 210/220 = 0.955 instead of 1.05.
                    if (methods & SECMETH_EL749) {
                        bool keep;
                        if (!three_d) {
                            keep = sigma_abs <= 0.8 * f_y_d;
                        } else {
                            const double w[4] = {sv[SV_W1MAX], sv[SV_W1MIN], sv[SV_W2MAX], sv[SV_W2MIN]};
                            keep = w[0] == 0.0 || w[1] == 0.0 || w[2] == 0.0 || w[3] == 0.0;
                            if (!keep) {
                                // In space the normal force is combined with one moment at a time,
                                // at both edges of each axis, and all four sums must stay within
                                // 80 %. If a modulus is 0 no sum is formed and the raised limit
                                // applies.
                                const double s_n = n * inv_a;
                                const double e[4] = {s_n + m_y * 1e6 / w[0], s_n + m_y * 1e6 / w[1],
                                                     s_n - m_z * 1e6 / w[2], s_n - m_z * 1e6 / w[3]};
                                keep = true;
                                for (double s : e)
                                    keep = keep && std::fabs(s * 0.001) <= 0.8 * f_y_d;
                            }
                        }
                        if (keep)
                            sigma_v_r_d = 1.1 * f_y_d;
                        else
                            methods &= ~SECMETH_EL749;
                    }
                    // For aluminium the limit is scaled with the root of the yield criterion
                    // constant, on top of a raise from above.
                    if (code == 2)
                        sigma_v_r_d *= std::sqrt(Get_Alu_Yield_Criterion_C());
                    u_sigma_v = sigma_v_max / sigma_v_r_d;
                    methods &= ~SECMETH_EL747;
                }
            }
            double sigma_shown = sigma_abs, sigma_v_shown = sigma_v_max;
            // The element 750 stresses step in just where an elastic check fails and they bring a
            // lower value. Sections that pass elastically keep their ordinary stresses.
            if (sigma_750 >= 0.0 &&
                ((u_sigma > 1.0 && u_sigma_750 < u_sigma) || (u_sigma_v > 1.0 && u_sigma_v_750 < u_sigma_v))) {
                u_sigma = u_sigma_750;
                u_sigma_v = u_sigma_v_750;
                // The replacement utilisation was formed with the plain design strength, so the
                // limit goes back to it; otherwise the printed quotient would not match.
                sigma_v_r_d = f_y_d;
                methods = (methods | SECMETH_EL750) & ~SECMETH_EL747;
                sigma_shown = sigma_750;
                sigma_v_shown = std::sqrt(sigma_750 * sigma_750 + 3.0 * tau_abs * tau_abs);
                // The larger moduli presume partial yielding, so the c/t limits must be at least
                // those of the elastic-plastic level.
                if (level == 0)
                    level = 1;
            }
            // The plastic utilisation takes part as well, so an elastic check made beside a
            // plastic one can raise the result but not lower it.
            U = std::max({u_plastic, u_tau, u_sigma, u_sigma_v});
            result |= SECCHK_UTILISATION;
            if (context) {
                // The context holds stresses in kN/cm², hence the factor 0.1.
                context->f_y_d = f_y_d * 0.1;
                context->tau_r_d = tau_r_d * 0.1;
                context->sigma_v_r_d = sigma_v_r_d * 0.1;
                context->u_sigma = u_sigma;
                context->u_tau = u_tau;
                context->u_sigma_v = u_sigma_v;
                context->u_elastic = U;
            }
            out("%s", PREFIX);
            // The line is put together from the checks that were made; the separator stays empty
            // until the first one has been printed.
            const char *sep = "";
            if (methods & SECMETH_SIGMA) {
                out("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, SYM_SIGMA, SYM_SIGMA, sigma_shown, f_y_d, u_sigma);
                sep = ",  ";
            }
            if (methods & SECMETH_TAU) {
                out("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, SYM_TAU, SYM_TAU, tau_abs, tau_r_d, u_tau);
                sep = ",  ";
            }
            if (methods & SECMETH_SIGMA_V) {
                if (sigma_v_dropped)
                    out("  (El. 747)");
                else
                    out("%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", sep, SYM_SIGMA, SYM_SIGMA, sigma_v_shown,
                        sigma_v_r_d, u_sigma_v);
            }
            if (methods & SECMETH_EL749)
                out("  (El. 749)");
            if (methods & SECMETH_EL750)
                out("  (El. 750)");
            out("\n");
        } else if (result & 0x4000) {
            result |= SECCHK_UTILISATION;
        }

        // 16. Utilisation and governing stress.
        if (result & SECCHK_UTILISATION)
            set_out(out_values, 8, U);
        // A governing stress makes sense just for a purely elastic result. fall_back clears the
        // bit of the failed method, so such a check gets here too: U = 0.85 with f_y_d = 200 gives
        // 170 MN/m².
        if (!(methods & (SECMETH_INTERACTION | SECMETH_TSV | SECMETH_PLO | SECMETH_TSV_EX))) {
            result |= SECCHK_GOVERNING;
            set_out(out_values, 4, U * f_y_d);
        }

        // 17. c/t classification.
        if (methods & SECMETH_CT) {
            SectionClassRequest cr{};
            cr.code = options ? options[0] : 0;
            int flags = 1;
            if (code == 2) {
                const bool class_b = Check_Alguete_Buckling_Class_B(grade);
                if (request->record_number > 0 && request->kind != 99)
                    flags = class_b ? 0x1001 : 0x1;
                else
                    flags = class_b ? 0x3001 : 0x2001;
            }
            // Keeps just the two upper bits set for aluminium and replaces the rest.
            if (fire)
                flags = (flags & 0x3000) | 5;
            cr.flags = flags;
            // The classification gets the strength before the fire reduction; fire enters through
            // eps_factor, which is 0.85 then and 1 otherwise.
            cr.f_y = f_y;
            cr.E = E;
            cr.sigma_ref = f_y_d;
            cr.eps_factor = class_factor;
            cr.buffer = nullptr;
            SectionClassResult cl{};
            // The result arrays run from class 1 to class 3, opposite to the level: level 2 reads
            // position 0 (class 1), level 0 reads position 2 (class 3). The printed class is 3 −
            // level for the same reason.
            const int pos = 2 - level;
            double eps = 0.0;
            if (Classify_Section_Lines(&cr, &cl)) {
                ct_internal = cl.internal[pos];
                ct_outstand = cl.outstand[pos];
                eps = cl.eps[pos];
            }
            set_out(out_values, 6, ct_internal);
            set_out(out_values, 7, ct_outstand);
            const SectionCheckSymbols *s = symbols;
            if (code == 1 || code == 2)
                out("%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", PREFIX, s->ct,
                    code == 1 ? "EN 1993-1-1, Tab. 5.2" : "EN 1999-1-1, Tab. 6.2", 3 - level, SYM_EPS, eps, s->ct,
                    ct_internal, s->ct, ct_outstand);
            else
                out("%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n",
                    PREFIX, s->ct, level == 0 ? "12-14" : level == 1 ? "15" : "18", SYM_EPS, eps, s->ct, ct_internal,
                    s->ct, ct_outstand);
            result |= SECCHK_CLASSIFIED;
            if (context)
                context->class_position = pos;
        }
    }

    // 18. Flexural buckling.
    if (methods & SECMETH_BUCKLING) {
        SectionBucklingInput in{};
        in.N = n;
        in.code_set = code;
        in.grade = request->grade_id;
        in.kind = request->kind;
        in.library_row = request->record_number;
        in.name = name;
        in.methods = methods;
        in.gamma_M1 = gamma_m1;
        in.three_d = three_d;
        in.values = values;
        in.beta_y = data->beta_y;
        in.l_y = data->l_y;
        in.beta_z = data->beta_z;
        in.l_z = data->l_z;
        in.k_y_theta = data->k_y_theta;
        in.k_e_theta = data->k_e_theta;
        result |= Check_Section_Buckling(&in, &U_b, check_stream, PREFIX);
    }
    return finish();
}

// Uses gamma_m for the buckling step too. The buckling utilisation lands in a local variable, so
// the caller can get it just from the context.
int Check_Section_With_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                               double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                               SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                               int three_d, const double *placement, FILE *store, SectionCheckContext *context)
{
    double u_b = 0.0;
    return Check_Section(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m, out_values,
                         gamma_m, &u_b, member_flags, three_d, placement, store, context);
}

// With no context, the return bits and the nine outputs are all that comes back; intermediate
// results and the buckling utilisation are not available.
int Check_Section_No_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                             double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                             SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                             int three_d, const double *placement, FILE *store)
{
    return Check_Section_With_Context(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m,
                                      out_values, member_flags, three_d, placement, store, nullptr);
}

// Sets the warping torsion moment to 0 but still passes the bimoment on, which therefore keeps its
// share in the stresses.
int Check_Section_No_Warping_Torsion(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                                     double m_z, double b, const SectionRequest *request, const char *name,
                                     SectionCheckData *data, double gamma_m, double *out_values[9], int member_flags,
                                     int three_d, const double *placement, FILE *store)
{
    return Check_Section_No_Context(options, n, v_y, v_z, t_t, m_y, m_z, 0.0, b, request, name, data, gamma_m,
                                    out_values, member_flags, three_d, placement, store);
}
