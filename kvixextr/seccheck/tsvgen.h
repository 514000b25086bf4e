// Extended partial-internal-forces method for general thin-walled sections.
// The calculation is delegated to the callback table of the thin-walled
// solver (dwqbops.h); without an installed table every evaluation answers 0.
#pragma once
#include "kvixextr/seccheck/tsvplas.h"

#include <cstdio>
#include <string>

// Section record handed to the evaluator.
struct TsvExSection {
    int code;   // bit 0 warping torsion negligible, bit 2 suppresses the warping test
    int second; // 0 when built here
    double alpha, y_s, z_s, y_m, z_m;
    double length; // 100.0 when built here
    double extra;
};

enum {
    TSV_EX_STATE_EVALUATED = 0x10,
    TSV_EX_STATE_WARPING = 0x10000,  // the limit state keeps a warping imbalance
    TSV_EX_STATE_VALID = 0x1000000
};

// Result record (38 ints wide); the evaluator may write the further fields.
struct TsvExResult {
    int state;
    double f_pl;   // largest plastic load factor
    double u_pl;
    double b;      // bimoment of the limit state
    double v_y, v_z;
    double m_y, m_z;
    double further[11];
};

struct TsvExLineRow {
    int id;
    int kind; // 1 weld line
    double angle; // radians
    double v_y, v_z, t;
    double u_tau;
    double y_s, z_s, w_s, thickness, width;
    double n, m_y, m_z;
    double u_sigma, u;
    int letter; // sub-part letter index, none when negative
};

struct TsvExLines {
    TsvExLineRow *rows;
    int count;
    int capacity;
};

int Check_TSV_Ex_Applicable(const SectionRequest *request, int enabled, const char *name);
// 2 when not applicable or a pointer is missing, 5 when the part code was set.
int Set_TSV_Ex_Section_Parts(const int *options, const SectionRequest *request, SectionCheckData *data,
                             const char *name);
int Calc_TSV_Ex_Result(const TsvForces *forces, const TsvStrength *strength, const TsvExSection *section,
                       TsvExResult *result, TsvExLines **lines);
int Calc_TSV_Ex_Section(const TsvForces *forces, const TsvStrength *strength, const SectionRequest *request,
                        SectionCheckData *data, int spare, TsvExResult *result, TsvExLines **lines);
int Print_TSV_Ex_Section_Lines(FILE *file, int level, const char *indent);
int Print_TSV_Ex_Result(FILE *file, int level, const char *indent, const TsvForces *forces,
                        const TsvExResult *result, const TsvExLines *lines);
// The lines of Print_TSV_Ex_Result appended to the text (nothing without text or result).
void Append_TSV_Ex_Result(std::string *text, const char *indent, const TsvForces *forces,
                          const TsvExResult *result, const TsvExLines *lines);
TsvExLines *Ensure_TSV_Ex_Lines(TsvExLines *lines, int count);
void Free_TSV_Ex_Lines(TsvExLines *lines);
TsvExLineRow *Find_TSV_Ex_Line(TsvExLines *lines, int id);
