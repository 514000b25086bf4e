// c/t limits of plate parts: EN 1993-1-1 Table 5.2 (k_sigma of EN 1993-1-5
// Tables 4.1, 4.2), DIN 18800-1 Tables 12 to 18 and EN 1999-1-1 Table 6.2.
// Stresses in N/mm², tension positive.
#include "kvixextr/seccheck/secctlim.h"

#include "kvixextr/seccheck/secbuf.h"

#include <cmath>
#include <limits>

namespace {
// Turns the stresses at the two ends of a plate part into its largest c/t for classes 1, 2 and 3,
// and compares the lines of a section with these limits. The public functions fill a PartInput for
// part_limits, which makes compression positive, orders the ends, derives epsilon, psi, alpha and
// k_sigma and then calls the limits of one code. The two functions for whole sections repeat this
// per buffer line in scan_lines and keep the largest ratios. They read the current section-values
// buffer when the request names none.
enum CodeSet { CODE_DIN, CODE_EN, CODE_ALU };

// With f_y = 235 a part counts as compressed above 0.00235 N/mm², so rounding noise around 0 gets
// no limits.
constexpr double NO_COMPRESSION = 1e-5; // of f_y
constexpr double INF = std::numeric_limits<double>::infinity();

// EN 1999-1-1 Table 6.2: beta_1/eps, beta_2/eps, beta_3/eps; rows: class B
// welded, class B not welded, class A welded, class A not welded; first the
// outstands, then the internal parts (and tubes).
constexpr double ALU_BETA[8][3] = {
    {3.0, 3.5, 4.0},    {3.5, 4.5, 5.0},    {2.5, 4.0, 5.0},   {3.0, 4.5, 6.0},
    {10.0, 13.5, 15.0}, {13.0, 16.5, 18.0}, {9.0, 13.0, 18.0}, {11.0, 16.0, 22.0},
};

// scan_lines reuses one record for all lines and overwrites kind and the two stresses each time; 0
// in f_y, E or ref means not given.
struct PartInput {
    CodeSet code;
    int flags;
    int kind;
    double f_y, E;
    double ref;   // reference stress of the raised class-3 limit, 0 none
    double sigma_a, sigma_b;
    double eps_factor;
};

// A limit of 0 means that there is none for this part; NaN means that the stresses were no
// numbers. has_limit and class_ratio treat the two differently.
struct PartLimits {
    bool compressed;
    int kind; // after the exchange of the ends
    double eps, eps_sigma, alpha, psi, k_sigma;
    double limit[3];
};

// psi is 1 for uniform compression: an internal part then gives 8.2 / 2.05 = 4.0 and an outstand
// 0.43. At psi = -1 an internal part gives 7.81 + 6.29 + 9.78 = 23.88.
double k_sigma_of(int kind, double psi)
{
    switch (kind) {
    case CT_LINE_INTERNAL:
        return psi > 0.0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    case CT_LINE_OUTSTAND_B:
        if (psi >= 0.0)
            return 0.578 / (psi + 0.34);
        return psi >= -1.0 ? 1.7 - 5.0 * psi + 17.1 * psi * psi : 23.8;
    case CT_LINE_OUTSTAND_A:
        return psi < -3.0 ? 1.83 : 0.57 - 0.21 * psi + 0.07 * psi * psi;
    default:
        return 1.0;
    }
}

void set_limits(PartLimits *p, double class_1, double class_2, double class_3)
{
    p->limit[0] = class_1;
    p->limit[1] = class_2;
    p->limit[2] = class_3;
}

// The kinds are those after the exchange in part_limits: outstand A has its largest compression at
// the free edge, outstand B at the supported one.
void en_limits(PartLimits *p)
{
    double e = p->eps, es = p->eps_sigma, a = p->alpha, psi = p->psi;
    switch (p->kind) {
    case CT_LINE_INTERNAL:
        // Both branches meet at alpha = 0.5, where 396 / 5.5 and 36 / 0.5 are both 72. Uniform
        // compression gives 33, 38 and 42 times epsilon.
        if (a > 0.5)
            set_limits(p, 396.0 * e / (13.0 * a - 1.0), 456.0 * e / (13.0 * a - 1.0), 42.0 * es / (0.67 + 0.33 * psi));
        else
            set_limits(p, 36.0 * e / a, 41.5 * e / a, 42.0 * es / (0.67 + 0.33 * psi));
        break;
    case CT_LINE_OUTSTAND_A:
        set_limits(p, 9.0 * e / a, 10.0 * e / a, 21.0 * es * std::sqrt(p->k_sigma));
        break;
    case CT_LINE_OUTSTAND_B: {
        // With alpha = 0.5 the divisor is 0.354, so class 1 allows 25.5 epsilon against 18 for
        // outstand A.
        double s = a * std::sqrt(a);
        set_limits(p, 9.0 * e / s, 10.0 * e / s, 21.0 * es * std::sqrt(p->k_sigma));
        break;
    }
    case CT_LINE_TUBE:
        set_limits(p, 50.0 * e * e, 70.0 * e * e, 90.0 * es * es);
        break;
    default:
        break;
    }
}

void din_limits(PartLimits *p, int flags)
{
    double e = p->eps, es = p->eps_sigma, psi = p->psi;
    switch (p->kind) {
    case CT_LINE_INTERNAL: {
        double a = (p->alpha < 0.5 && !(flags & CT_FLAG_ALPHA_1)) ? 0.5 : p->alpha;
        p->alpha = a;
        set_limits(p, 32.0 * e / a, 37.0 * e / a, 27.1367 * es * std::sqrt(p->k_sigma));
        // At psi = 1, k_sigma = 4 gives 54.27 epsilon, and the factor 0.697 brings it down to
        // 37.8. The factor tends to 1 at psi = 0, so there is no jump.
        if (psi > 0.0)
            p->limit[2] *= 1.0 - 0.278 * psi - 0.025 * psi * psi;
        break;
    }
    case CT_LINE_OUTSTAND_A:
    case CT_LINE_OUTSTAND_B: {
        double s = 1.0;
        if (p->kind == CT_LINE_OUTSTAND_B && (flags & CT_FLAG_ALPHA_1))
            s = p->alpha * std::sqrt(p->alpha);
        else
            p->alpha = 1.0;
        set_limits(p, 9.0 * e / s, 11.0 * e / s, 19.6876 * es * std::sqrt(p->k_sigma));
        break;
    }
    case CT_LINE_TUBE:
        set_limits(p, 50.0 * e * e, 70.0 * e * e, es * es * (90.0 - 10.0 * (psi + 1.0)));
        break;
    default:
        break;
    }
}

void alu_limits(PartLimits *p, int flags)
{
    // Rows 0 to 3 are the outstands; internal parts and tubes add 4. An internal part of class A,
    // not welded, reads row 7: 11, 16, 22.
    int row = ((flags & CT_FLAG_ALU_CLASS_B) ? 0 : 2) + ((flags & CT_FLAG_ALU_WELDED) ? 0 : 1);
    // 1 under uniform compression and 0.4 at psi = -1, where the limits grow to 2.5 times their
    // value.
    double eta = 0.7 + 0.3 * p->psi;
    const double *beta;
    switch (p->kind) {
    case CT_LINE_INTERNAL:
        beta = ALU_BETA[4 + row];
        for (int i = 0; i < 3; ++i)
            p->limit[i] = beta[i] * p->eps / eta;
        break;
    case CT_LINE_OUTSTAND_A:
    case CT_LINE_OUTSTAND_B:
        beta = ALU_BETA[row];
        // With the free edge as the more compressed end, the stress gradient gives no relief.
        if (p->kind == CT_LINE_OUTSTAND_A)
            eta = 1.0;
        for (int i = 0; i < 3; ++i)
            p->limit[i] = beta[i] * p->eps / eta;
        break;
    case CT_LINE_TUBE:
        beta = ALU_BETA[4 + row];
        for (int i = 0; i < 3; ++i) {
            // The table value bounds 3 * sqrt(c/t), so it is solved for c/t: 22 with epsilon 1
            // gives (22 / 3)² = 53.8.
            double x = beta[i] * p->eps / 3.0;
            p->limit[i] = x * x;
        }
        break;
    default:
        break;
    }
}

// The limits of one part. A part that is not compressed gets eps = 1,
// alpha = 0, psi = -1000, k_sigma = 1 and no limits.
PartLimits part_limits(const PartInput &in)
{
    PartLimits p{false, in.kind, 1.0, 1.0, 1.0, 1.0, 1.0, {0.0, 0.0, 0.0}};
    if (!std::isfinite(in.sigma_a) || !std::isfinite(in.sigma_b)) {
        // Stresses that are no numbers: limits that are none, so that the
        // part never passes.
        p.compressed = true;
        p.limit[0] = p.limit[1] = p.limit[2] = std::numeric_limits<double>::quiet_NaN();
        return p;
    }
    double c_a = -in.sigma_a, c_b = -in.sigma_b;
    // End a becomes the more compressed one, so psi cannot exceed 1. An outstand kind names the
    // end with the free edge and has to change with the ends.
    if (c_b > c_a) {
        double t = c_a;
        c_a = c_b;
        c_b = t;
        if (p.kind == CT_LINE_OUTSTAND_A)
            p.kind = CT_LINE_OUTSTAND_B;
        else if (p.kind == CT_LINE_OUTSTAND_B)
            p.kind = CT_LINE_OUTSTAND_A;
    }
    double c_max = c_a, c_other = c_b;
    if (!(c_max > NO_COMPRESSION * in.f_y)) {
        p.alpha = 0.0;
        p.psi = -1000.0;
        return p;
    }
    p.compressed = true;

    double eps = (in.flags & CT_FLAG_EPS_FACTOR) ? in.eps_factor : 1.0;
    // For EN and f_y = 355 this is sqrt(235 / 355) = 0.814; without a strength the factor is left
    // out.
    if (in.f_y > 0.0)
        eps *= std::sqrt((in.code == CODE_DIN ? 240.0 : in.code == CODE_ALU ? 250.0 : 235.0) / in.f_y);
    if (in.E > 0.0)
        eps *= std::sqrt(in.E / (in.code == CODE_ALU ? 70000.0 : 210000.0));
    p.eps = p.eps_sigma = eps;
    // A part stressed below the reference may be more slender in class 3: reference 235 and
    // compression 100 raise epsilon by sqrt(2.35) = 1.53. DIN does this without the flag, EN only
    // with it, and aluminium not at all.
    if (in.code != CODE_ALU && in.ref > 0.0 && in.ref > c_max &&
        (in.code == CODE_DIN || (in.flags & CT_FLAG_STRESS_EPS)))
        p.eps_sigma = eps * std::sqrt(in.ref / c_max);

    // Stronger tension at the other end counts as pure bending: compression 100 and tension 250
    // give -2.5, held at -1.
    p.psi = c_other / c_max;
    if (p.psi < -1.0)
        p.psi = -1.0;
    // The compressed share of the width: psi = -0.5 gives 1 / 1.5 = 0.667.
    p.alpha = ((in.flags & CT_FLAG_ALPHA_1) || p.psi >= 0.0) ? 1.0 : 1.0 / (1.0 - p.psi);
    p.k_sigma = k_sigma_of(p.kind, p.psi);

    switch (in.code) {
    case CODE_EN:
        en_limits(&p);
        break;
    case CODE_DIN:
        din_limits(&p, in.flags);
        break;
    case CODE_ALU:
        alu_limits(&p, in.flags);
        break;
    }
    return p;
}

// 0 passes for f_y and E because it means not given. The callers answer a refusal with infinite
// ratios, so the section cannot pass.
bool finite_request(double f_y, double E, double ref, double eps_factor)
{
    return std::isfinite(f_y) && f_y >= 0.0 && std::isfinite(E) && E >= 0.0 && std::isfinite(ref) &&
           std::isfinite(eps_factor);
}

const SectionValuesBuffer *buffer_of(const SectionValuesBuffer *given)
{
    return given ? given : Get_Section_Values_Buffer();
}

// c/t of a line as the buffer holds it; negative values count as 0.
double line_ratio(const SectionValuesBuffer *b, int row)
{
    double r = b->ct[row];
    return r > 0.0 ? r : 0.0;
}

// Ratio c/t to a limit; a limit that is not a number (stresses that are no
// numbers) gives an infinite ratio, so that such a line never passes.
double class_ratio(double ratio, double limit)
{
    return std::isnan(limit) ? INF : ratio / limit;
}

// NaN has to count as a limit, or a line with unusable stresses would be skipped instead of
// getting its infinite ratio.
bool has_limit(double limit)
{
    return limit > 0.0 || std::isnan(limit);
}

void fill(double *values, int n, double v)
{
    for (int i = 0; i < n; ++i)
        values[i] = v;
}

// Raises the maxima (three classes each) by every classified line of the
// buffer. eps_at (may be none) gets eps (eps_sigma for class 3) of the part
// that raised a maximum of all parts, plain_at (may be none) its eps without
// the raise; class3_squared (may be none) keeps the
// largest squared class-3 ratio of a part whose class-3 epsilon was raised.
void scan_lines(const SectionValuesBuffer *b, PartInput in, double *outstand, double *internal, double *all,
                double *eps_at, double *plain_at, double *class3_squared)
{
    for (int row = 0; row < b->row_count && row < SECBUF_MAX_ROWS; ++row) {
        in.kind = Get_Buffer_Line_Row(b, row, nullptr, &in.sigma_a, &in.sigma_b);
        if (in.kind == CT_LINE_NONE)
            continue;
        PartLimits p = part_limits(in);
        double *group;
        if (p.kind == CT_LINE_OUTSTAND_A || p.kind == CT_LINE_OUTSTAND_B)
            group = outstand;
        else if (p.kind == CT_LINE_INTERNAL || p.kind == CT_LINE_TUBE)
            group = internal;
        else
            continue;
        double ratio = line_ratio(b, row);
        for (int i = 0; i < 3; ++i) {
            if (!has_limit(p.limit[i]))
                continue;
            double r = class_ratio(ratio, p.limit[i]);
            // all[i] is the larger of the two groups' maxima if the arrays start at 0, so testing
            // it only inside the group's test misses nothing. Of equal lines the first one keeps
            // its eps.
            if (r > group[i]) {
                group[i] = r;
                if (r > all[i]) {
                    all[i] = r;
                    if (eps_at)
                        eps_at[i] = i < 2 ? p.eps : p.eps_sigma;
                    if (plain_at)
                        plain_at[i] = p.eps;
                }
            }
        }
        double f = group[2];
        if (class3_squared && p.eps_sigma > 0.0 && p.eps * f / p.eps_sigma > 1.0 && f * f > *class3_squared)
            *class3_squared = f * f;
    }
}
} // namespace

int Calc_Part_Ct_Limits(const CtPartRequest *request, CtPartResult *result)
{
    if (result)
        *result = CtPartResult{1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (!request)
        return 0;
    if (!result || request->kind == CT_LINE_NONE)
        return 1;
    // E = 0 leaves the modulus factor out, and the design strength is the reference: 240 with
    // gamma 1.1 gives 218.
    PartInput in{request->code == 1 ? CODE_EN : CODE_DIN,
                 request->flags,
                 request->kind,
                 request->f_y,
                 0.0,
                 request->gamma > 0.0 ? request->f_y / request->gamma : request->f_y,
                 request->sigma_1,
                 request->sigma_2,
                 request->eps_factor};
    if (!(in.f_y > 0.0))
        in.flags &= ~CT_FLAG_EPS_FACTOR; // no strength: eps = 1
    // Stresses that are no numbers reach the caller as NaN limits here, since no ratio is formed.
    PartLimits p = part_limits(in);
    *result = CtPartResult{p.eps, p.alpha, p.psi, p.k_sigma, {p.limit[0], p.limit[1], p.limit[2]}};
    return 1;
}

// Clears the result first, because scan_lines can only raise values. Numbers that are not finite
// give 0 and infinite ratios.
int Calc_Line_Ct_Limits(const CtLimitsContext *request, CtLimitsResult *result)
{
    if (!result)
        return 0;
    *result = CtLimitsResult{};
    if (!request)
        return 0;
    double f_d = request->gamma > 0.0 ? request->f_y / request->gamma : request->f_y;
    if (!finite_request(request->f_y, 0.0, f_d, request->eps_factor)) {
        fill(result->outstand, 3, INF);
        fill(result->internal, 3, INF);
        fill(result->all, 3, INF);
        return 0;
    }
    const SectionValuesBuffer *b = buffer_of(request->buffer);
    PartInput in{request->code == 1 ? CODE_EN : CODE_DIN, request->flags, 0, request->f_y, 0.0, f_d, 0.0, 0.0,
                 request->eps_factor};
    if (!(in.f_y > 0.0))
        in.flags &= ~CT_FLAG_EPS_FACTOR;
    scan_lines(b, in, result->outstand, result->internal, result->all, nullptr, nullptr, nullptr);
    return 1;
}

namespace {
// Options in the higher bits do not disturb the choice: 0x10002 is still aluminium. 0 and other
// values mean DIN.
CodeSet class_code_set(int code)
{
    switch (code & 0xFFFF) {
    case 1:
        return CODE_EN;
    case 2:
        return CODE_ALU;
    default:
        return CODE_DIN;
    }
}
} // namespace

int Classify_Section_Lines(const SectionClassRequest *request, SectionClassResult *result)
{
    if (result)
        *result = SectionClassResult{};
    if (!request || !result)
        return 0;
    if (!finite_request(request->f_y, request->E, request->sigma_ref, request->eps_factor)) {
        fill(result->outstand, 3, INF);
        fill(result->internal, 3, INF);
        fill(result->all, 3, INF);
        return 0;
    }
    const SectionValuesBuffer *b = buffer_of(request->buffer);
    // The reference stress is taken as given, without gamma. Unlike in the two functions above,
    // the eps factor also applies when f_y is 0.
    PartInput in{class_code_set(request->code), request->flags, 0, request->f_y, request->E, request->sigma_ref, 0.0,
                 0.0, request->eps_factor};
    scan_lines(b, in, result->outstand, result->internal, result->all, result->eps, result->eps_plain,
               (request->flags & CT_FLAG_STRESS_EPS) ? &result->class3_squared : nullptr);
    return 1;
}

int Calc_Section_Part_Ct_Limits(const SectionPartCtRequest *request, SectionPartCtResult *result)
{
    if (result)
        *result = SectionPartCtResult{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (!request)
        return 0;
    if (!result)
        return 1;
    // The cleared record has k_sigma = 0; a line without a part kind reports the neutral 1
    // instead.
    if (request->kind == CT_LINE_NONE) {
        result->k_sigma = 1.0;
        return 1;
    }
    PartInput in{class_code_set(request->code), request->flags, request->kind, request->f_y, request->E,
                 request->sigma_ref, request->sigma_a, request->sigma_b, request->eps_factor};
    PartLimits p = part_limits(in);
    *result = SectionPartCtResult{p.eps, p.eps_sigma, p.alpha, p.psi, p.k_sigma, {p.limit[0], p.limit[1], p.limit[2]}};
    return 1;
}
