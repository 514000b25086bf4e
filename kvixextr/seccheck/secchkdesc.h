// Descriptions of a section check in the print list: the material and its
// strength (with the fire reduction), the cross-section with its section
// values, the data of the plate-part interaction or of the parts of the
// partial-internal-forces method, and how a check object is verified (fire,
// plastic method, elastic check, c/t limits, buckling lengths).
//
// The texts go into the description stream (none at start: nothing is
// written). The section of a check object comes from the check hook, which
// the host installs; without a hook the functions that need one print
// nothing. Lines that begin with " %s" begin with a blank and the prefix
// "  ".
#pragma once
#include <cstdio>

#include "kvixextr/seccheck/secchkdata.h"

struct NchwdataRecord;

// The hook gives the records of a check object: *request (const
// SectionRequest *), *data (const SectionCheckData *) and *name (const char *,
// the 40-character section name). Nonzero when the object was found.
typedef int (*CheckHookFunction)(int object_id, const void **request, const void **data, const void **name);

// Installs the hook (none removes it); returns the previous one.
CheckHookFunction Set_Check_Hook(CheckHookFunction hook);
// The hook's answer; 0 without a hook, the out-pointers then untouched.
int Call_Check_Hook(int object_id, const void **request, const void **data, const void **name);
// Every slot of the hook tables (the hook among them) to none.
void Reset_Check_Hook_Tables(void);

// The description stream (none: the descriptions are not written); returns
// the previous one.
FILE *Set_Section_Check_Description_Stream(FILE *stream);
FILE *Get_Section_Check_Description_Stream(void);

// options: the two options words of the check or none. Answer of the
// printers: the result of the last write (fprintf), 0 when nothing was
// written.

// The cross-section: its kind, dimensions and section values. A section whose
// values cannot be computed prints nothing and answers the section-values
// error (> 0). A section without model (request kind negative) prints its
// area and moduli.
int Print_Check_Section(const int *options, int unused, const SectionRequest *request, const SectionCheckData *data,
                        const char *name, int three_d);
// Material, grade and strength (fire), the section, and the data of the
// plate-part interaction or of the partial-internal-forces parts.
int Print_Check_Material_And_Section(const int *options, int object_id, int three_d);
// Material and f_y of a bar by its diameter: the hook's request gives the
// grade (low 16 bits), the first float of its check data the diameter in cm.
int Print_Check_Material_Diameter(const int *options, int object_id);

// How the object is verified. The options words come from the record
// (secchkflag.h); without record the code set counts as none.
void Print_Check_Method_Description(int object_id, const NchwdataRecord *record, int unused_1, int unused_2,
                                    int unused_3, int three_d);
// The headline of an elastic check: gamma_M is the record's first double; the
// stresses checked are those of the elastic option value of the hook's check
// data (its EN half for code set 1, its DIN half otherwise). 0 and nothing
// written without record, hook or stream.
int Print_Check_Elastic_Header(int object_id, const NchwdataRecord *record);

// The start of a run: no stream, no hook.
void Reset_Check_Description_State(void);
