// Limiting c/t ratios of compressed plate parts for the classes 1, 2 and 3:
// EN 1993-1-1 Table 5.2 (k_sigma of EN 1993-1-5 Tables 4.1 and 4.2), the
// DIN 18800-1 tables and EN 1999-1-1 Table 6.2; per part, and over every
// line of the current section model.
#pragma once

struct SectionValuesBuffer;

// Part kinds as the section-values buffer gives them for a line.
enum {
    CT_LINE_NONE = -2,
    CT_LINE_TUBE = -1,
    CT_LINE_OUTSTAND_A = 0, // free edge at end A
    CT_LINE_OUTSTAND_B = 1, // free edge at end B
    CT_LINE_INTERNAL = 2
};

// Flags of the c/t requests.
enum {
    CT_FLAG_STRESS_EPS = 0x1, // EN: stress-dependent epsilon of the class-3 limit
    CT_FLAG_ALPHA_1 = 0x2,    // alpha taken as 1
    CT_FLAG_EPS_FACTOR = 0x4, // epsilon multiplied by the factor (fire)
    CT_FLAG_ALU_CLASS_B = 0x1000,
    CT_FLAG_ALU_WELDED = 0x2000
};

// One part (code 1 EN 1993-1-1, otherwise DIN 18800); stresses N/mm², tension positive.
struct CtPartRequest {
    int code;
    int flags;
    int kind;
    double f_y;
    double gamma;   // design strength f_y/gamma when > 0
    double sigma_1, sigma_2;
    double unused;
    double eps_factor;
};

struct CtPartResult {
    double eps, alpha, psi, k_sigma;
    double limit[3];
};

// All lines of a section: code 1 EN 1993-1-1, otherwise DIN 18800.
struct CtLimitsContext {
    int code;
    int flags;
    double f_y;
    double gamma;
    double eps_factor;
    const SectionValuesBuffer *buffer; // none: the current one
};

// c/t divided by the limit of classes 1, 2, 3: outstand parts, internal
// parts (tubes included), all parts.
struct CtLimitsResult {
    double outstand[3];
    double internal[3];
    double all[3];
};

// 1 when a request was given, else 0; the result, when given, starts as
// eps = alpha = psi = 1 with k_sigma and the limits 0.
int Calc_Part_Ct_Limits(const CtPartRequest *request, CtPartResult *result);
// 0 without result (nothing written) or without request (result zeroed), else 1.
int Calc_Line_Ct_Limits(const CtLimitsContext *request, CtLimitsResult *result);

// Code sets of the classification: 0 DIN 18800, 2 EN 1999-1-1, other EN 1993-1-1
// (the low 16 bits of the options word as the section check passes it).
struct SectionClassRequest {
    int code;
    int flags;
    double f_y;        // N/mm²
    double E;          // N/mm², 0 when not given
    double sigma_ref;  // N/mm², reference stress of the raised class-3 limit, 0 when not given
    double eps_factor;
    const SectionValuesBuffer *buffer; // none: the current one
};

struct SectionClassResult {
    double outstand[3];  // largest (c/t)/L_i of outstand parts
    double internal[3];  // of internal parts and tubes
    double all[3];       // of all parts
    double unused[2];
    double class3_squared; // largest squared class-3 ratio (flag bit 0)
    double eps[3];       // eps at the part that set all[0], all[1]; eps_sigma at the one that set all[2]
    double eps_plain[3]; // eps at the same parts, never raised (eps_sigma / eps[2] is the raise of class 3)
};

struct SectionPartCtRequest {
    int code;
    int flags;
    int kind;
    double f_y, E, sigma_ref;
    double sigma_a, sigma_b; // tension positive
    double unused;
    double eps_factor;
};

struct SectionPartCtResult {
    double eps, eps_sigma, alpha, psi, k_sigma;
    double limit[3];
};

// 0 when either record is missing (the result, when given, still cleared); 1 otherwise.
int Classify_Section_Lines(const SectionClassRequest *request, SectionClassResult *result);
// 0 when the request is missing, otherwise 1.
int Calc_Section_Part_Ct_Limits(const SectionPartCtRequest *request, SectionPartCtResult *result);
