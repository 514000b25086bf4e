// Print options ("Ausdrucksteuerung"): which sections the print list holds,
// how detailed the results are, the sketch scale, the tolerance of the final
// result and the preface ("Vorbemerkungen"). One record lives in the typed
// connection and one in every hinged connection; every print section reads it.
//
// The file block (version 7), as Write_Oliprops writes it:
//     " %d\n"   version 7
//     " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n"
//               graphics, extra information, partial factors, input data,
//               results mode, sketch scale, national-annex parameters,
//               regulations, design values, intermediate results, explanatory
//               sketches, detail of the tabular mode, no section numbering,
//               application flag, tolerance
//     " %d"     preface length in characters (0: none), then " %s" with the
//               preface, blanks written as '~' and a '~' of the text as the
//               byte 0x7F (Encode_File_Word), line breaks as they are
//     "\n"
// Older versions lack fields: up to 0 the intermediate results, up to 1 the
// explanatory sketches, up to 2 the detail, up to 3 the numbering switch, up
// to 4 the preface, up to 5 the application flag, up to 6 the tolerance.
#pragma once
#include "host/results.h"

#include <cstdio>

enum { OLIPROPS_VERSION = 7 };

// Results modes.
enum {
    OLI_RESULTS_MINIMAL = 0,
    OLI_RESULTS_STANDARD = 1,
    OLI_RESULTS_DETAILED = 2,
    OLI_RESULTS_TABULAR = 3,
    OLI_RESULTS_GOVERNING = 4 // the governing load combination only
};

// The tolerance of the final result ("Toleranz im Endergebnis") lies within
// 0 to this many percent, as the print-options dialog allows; the reader
// clamps a stored value into that range.
#define OLIPROPS_TOLERANCE_MAX 10.0

// Longest preface a block may hold; a longer length in a file is refused
// before anything is allocated.
enum { OLIPROPS_PREFACE_MAX = 100000 };

struct OliProps {
    int graphics;             // sketches and pictures ("Grafik")
    int extra_info;           // "zusätzliche Informationen"
    int partial_factors;      // "Materialsicherheitsbeiwerte"
    int input_data;           // "Eingabeparameter"
    int nad_parameters;       // "Parameter des nationalen Anhangs"
    int regulations;          // "Vorschriften" (the literature list)
    int design_values;        // "Bemessungsgrößen" (named by the application)
    int intermediate_results; // "Zwischenergebnisse"
    int explanatory_sketches; // "Erläuterungsskizzen"
    int results_mode;         // OLI_RESULTS_*
    int tabular_detail;       // 0 none, 1 the governing combination, -n combination n in detail
    int no_numbering;         // "Abschnittsnummerierung unterdrücken"
    int application_flag;     // set for the applications 157 and 170; kept and stored only
    double sketch_scale;      // "im Maßstab  1 :"
    double tolerance;         // "Toleranz im Endergebnis", percent
    char *preface;            // owned; none when empty
};

// The defaults, by the host's application number: results mode 1 for the
// applications 150, 152 and 162, else 3; the application flag 1 for 157 and
// 170. An existing preface is freed; a record must hold none or an owned one
// (a zeroed record is fine). Nothing for no record.
void Init_Oliprops(OliProps *props);
// Init_Oliprops on the destination, then every field of the source; the
// preface is duplicated (an empty one copied as none). Nothing when either is
// missing.
void Copy_Oliprops(const OliProps *source, OliProps *destination);
// Frees the preface (the record keeps its other values).
void Free_Oliprops(OliProps *props);
// Replaces the preface by a copy of text (none or empty: no preface).
void Set_Oliprops_Preface(OliProps *props, const char *text);

// IO_OK when the block was written; IO_FAILED on a write error or without
// file or record.
[[nodiscard]] IoResult Write_Oliprops(FILE *file, const OliProps *props);
// Reads a block of version 0 to 7. IO_FAILED for a newer version (after the
// data-version message), a field that cannot be read, a number that is not
// finite, a results mode outside 0 to 4, a negative preface length or one
// above OLIPROPS_PREFACE_MAX (refused before anything is allocated), or a
// preface cut short; the record is then left as it was. Fields that the
// block's version lacks keep their values. A tolerance outside 0 to
// OLIPROPS_TOLERANCE_MAX percent is clamped into it (a file with 30 % reads
// as 10 %), so that the final result never passes a utilisation the dialog
// could not have allowed.
[[nodiscard]] IoResult Read_Oliprops(FILE *file, OliProps *props);

// The preface as its own section: the heading "Vorbemerkungen", the text
// word-wrapped, then 0.3 cm of space. Nothing without file or with an empty
// text.
void Print_Oliprops_Remarks(FILE *file, const char *text);
