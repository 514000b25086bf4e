// Accessors of the part code and the part block of the check data (one
// family for each plastic method), the stresses of one part of the
// partial-internal-forces tree, and the record of eight section forces in
// the order of the section checks.
#pragma once
#include "kvixextr/seccheck/secchkdata.h"

struct TsgPart;
struct TsgLeafForces;

// Eight section forces in the order of the section checks (not that of
// SectionForces): kN, kNcm and kNcm² inside the checks.
struct SectionCheckForces {
    double n, v_y, v_z, t_t, m_y, m_z, t_w, b;
};

// Part code word.
enum {
    PART_CODE_TYPE_MASK = 0xF,
    PART_CODE_OPTION_SHIFT = 4,
    PART_CODE_OPTION_MASK = 0xFFFFF0, // bits 4..23
    PART_CODE_GIVEN = 0x1000000       // bit 24: parts given
};

// The request argument is not read. The getters answer 0 (block: none)
// without check data; the setters do nothing then.
void Set_TSV_Part_Code(const SectionRequest *request, SectionCheckData *data, int code);
int Get_TSV_Part_Code(const SectionRequest *request, const SectionCheckData *data);
float *Get_TSV_Part_Block(const SectionRequest *request, SectionCheckData *data);
void Set_PLO_Part_Code(const SectionRequest *request, SectionCheckData *data, int code);
int Get_PLO_Part_Code(const SectionRequest *request, const SectionCheckData *data);
float *Get_PLO_Part_Block(const SectionRequest *request, SectionCheckData *data);
void Set_TSV_Ex_Part_Code(const SectionRequest *request, SectionCheckData *data, int code);
int Get_TSV_Ex_Part_Code(const SectionRequest *request, const SectionCheckData *data);
float *Get_TSV_Ex_Part_Block(const SectionRequest *request, SectionCheckData *data);
// Read-only views of the block.
const float *Get_Part_Block(const SectionCheckData *data);

// The shear forces, torsion moment, shear stress and its utilisation
// tau*sqrt(3)/f_y (0 when f_y is 0) of one part: 1, 0 when a pointer is missing.
int Calc_TSG_Part_Stresses(const SectionCheckForces *forces, const TsgPart *part, double f_y, TsgLeafForces *out);
// Multiplies the eight forces by the factor in place; returns them (none for none).
SectionCheckForces *Scale_Section_Forces(SectionCheckForces *forces, double factor);
