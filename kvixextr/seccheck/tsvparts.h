// The plate model of a section for the partial-internal-forces method
// (flanges and web, tube or rectangle) in the part block of the check data,
// and the plastic shape factors of the section.
#pragma once
#include "kvixextr/seccheck/secchkdata.h"

// Floats of the part block (cm).
enum TsvSectionParts {
    TSV_PART_Y_REF = 0, TSV_PART_Z_REF,
    TSV_PART_Y_O, TSV_PART_Z_O,
    TSV_PART_Y_W, TSV_PART_Z_W,
    TSV_PART_Y_U, TSV_PART_Z_U,
    TSV_PART_B_O, TSV_PART_T_O,
    TSV_PART_H_W, TSV_PART_T_W,
    TSV_PART_B_U, TSV_PART_T_U,
    TSV_PART_ALPHA_1, TSV_PART_ALPHA_2, // plastic shape factors about the principal axes
    TSV_PART_COUNT
};

// Results of the setters.
enum { TSV_PARTS_NONE = 2, TSV_PARTS_BUILT = 3 };

// Options: bit 0 alternative arrangements (turned sections, boxes), bit 1
// equivalent plates of a rolled I profile. mode: 0 "ohne Umlagerung", 1 "mit Umlagerung".
[[nodiscard]] int Set_TSV_Section_Parts(int mode, const SectionRequest *request, SectionCheckData *data,
                                        const char *name, int options);
// 2 when a pointer is missing; otherwise Set_TSV_Section_Parts.
[[nodiscard]] int Set_TSV_Section_Parts_Flags(int mode, const SectionRequest *request, SectionCheckData *data,
                                              const char *name, int options);
// The same with options 0.
[[nodiscard]] int Set_TSV_Section_Parts_Checked(int mode, const SectionRequest *request, SectionCheckData *data,
                                                const char *name);
// 1 when a model would be built, else 0 (also when enabled is 0 or a pointer is missing).
[[nodiscard]] int Check_TSV_Section_Parts(const SectionRequest *request, int enabled, const char *name, int options);
[[nodiscard]] int Check_TSV_Section_Parts_Unturned(const SectionRequest *request, int enabled, const char *name);
