// The typed connection: the module's main record (one for the whole run) with
// the chosen catalogue entry, the load combinations, the print options, the
// online switch and the results of the last calculation, and its block, the
// first block of the input file.
//
// The block, version 2 (every number after one blank, doubles "%lf" where
// its six decimals read back as the value, else the fewest decimals that do,
// Host_Fprintf_Exact, so that a value read is written back unchanged):
//     " %d\n"                  version 2
//     " %d %d %d %d\n"         connection type, bolt class, steel grade, result view
//     " %d\n"                  the entry's running number
//     " %s %s %s %s\n"         type code (4 characters), profile name (39), bolt
//                              size (4), bolt grade (4): padded with blanks,
//                              blanks written as '~' and a '~' of the text as
//                              the byte 0x7F (Encode_File_Word)
//     " %d %d %d %lf\n"        catalogue number, subtype, bolt rows, chosen dimension
//     " %lf %lf %lf %lf %lf\n" first and second dimension, e_z,HT, p_z,HT, e_x,HT
//     " %lf %lf %lf %lf\n"     e_z,NT, p_z,NT, e_x,NT, p_x,NT
//     the load-table block (version 1), the print-options block (version 7)
//     " %d %d\n"               online flag, mirrored flag
// Version 0 lacks both flags, version 1 the mirrored flag.
#pragma once
#include "host/results.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/typverb/typcat.h"

#include <cstdio>

enum { TYPVERB_BLOCK_VERSION = 2, TYPVERB_DEFAULT_ENTRY = 123 };

// Results of one load combination (filled by the calculation).
struct TypverbResult {
    double capacity;     // V_j,Rd, N
    double web_t;        // minimum web thickness t_u of the main beam, mm
    double section_util; // utilisation of the secondary beam's cross-section
    double unused;       // stays 0
    double util;         // utilisation U_j of the connection
    // The combination's outcome, read by every page: "Fehler" is shown for
    // failed alone, never for a small U (forces below the checks' zero
    // limits pass with U = 0); an unloaded row has no U and never governs.
    int failed;   // 1: a check could not be made or its U cannot be determined
    int unloaded; // 1: the combination carries no force and was not verified
};

struct TypverbRecord {
    int bolt_class;          // BoltClass number (fasttab.h): the page sets 4.6 or 10.9
    int steel_grade;         // index of the grade table: 0 = S 235, 1 = S 275, 2 = S 355
    int type;                // TYPVERB_IS, _IW, _IG, _IK
    int result_view;         // 0 the option "Lk", 1 the option "U"
    int mirrored;            // 1: top and bottom swapped against the catalogue's drawing
    TypverbEntry entry;      // the chosen catalogue entry
    GelenklastenTable loads; // the load combinations
    OliProps props;          // print options
    int online;              // 1: recompute after every change
    TypverbResult *results;  // owned, result_count rows (at least one)
    int result_count;
    double governing;    // largest utilisation of the last calculation
    int governing_index; // its load combination, -1 none
    int error;           // error state of the last calculation
    double capacity;     // V_j,Rd of a capacity run, kN
    double web_t;        // t_u of a capacity run, mm
    double weld_a;       // weld throat of side 1 after the last calculation, mm
    int reserve;
};

// The defaults: bolt class 5, steel grade 0, type IS, result view 1, an
// empty entry, the load table with one blank combination in mode 3
// (capacities only), the print options with results mode 4, no intermediate
// results, sketch scale 7.0, no national-annex parameters and no extra
// information; online on; one zeroed result row, governing combination -1.
// A record must be zeroed or hold owned arrays before its first call.
// Nothing for no record.
void Init_Typverb(TypverbRecord *record);
// Init_Typverb, then the default connection: catalogue entry 123 (filled
// from the catalogue in memory, its cleat by its own type) with the chosen
// dimension 100.0, and the bolt class of that entry's grade (10.9: 6, else
// 4.6: 0) in place of Init_Typverb's 8.8, which the catalogue has no entry
// for: a new component starts on a catalogue entry.
void Reset_Typverb(TypverbRecord *record);
// The bolt class number the selection page sets with a catalogue grade:
// 10.9 for "10.9", 4.6 for any other.
[[nodiscard]] int Get_Typverb_Grade_Class(const char *bolt_grade);
// Frees the result rows, the load table and the preface.
void Free_Typverb(TypverbRecord *record);
// Replaces the result rows by count zeroed rows (at least one); the
// out-of-memory stop when there is no memory for them.
void Alloc_Typverb_Results(TypverbRecord *record, int count);

// IO_OK when the block was written; IO_FAILED at the first failed write or
// without file or record.
[[nodiscard]] IoResult Write_Typverb(FILE *file, TypverbRecord *record);
// Reads the catalogue (a "Lesefehler" box naming the damaged line when it
// cannot be read, never in refresh mode; reading goes on), then the block.
// A first number below 0 gives the default connection. IO_FAILED for a newer
// version, a field that cannot be read or is out of range (connection type 0
// to 3, bolt class 0 to 9, steel grade 0 to 25, result view, online and
// mirrored 0 or 1, bolt rows 0 to 50, no text longer than its field, a
// dimension beyond ±TYPVERB_MAX_DIMENSION mm), rows that would coincide, or
// a failing inner block (also a force beyond 1e7 kN); the record is then partly
// filled and the caller resets it. The reason is kept for
// Get_Typverb_Read_Error. The entry's cleat name is set from its type,
// subtype and bolt size, so that a refresh run can load the cleat.
[[nodiscard]] IoResult Read_Typverb(FILE *file, TypverbRecord *record);
// The largest dimension of an entry in mm (100 m): the print list's fields
// show no more, and no connection has it.
constexpr double TYPVERB_MAX_DIMENSION = 1e5;
// The "Lesefehler" box of a catalogue that cannot be read (the reason of
// Get_Typverb_Catalog_Error in its last line); none in refresh mode.
void Show_Typverb_Catalog_Error(void);
// Why the last Read_Typverb failed; empty after a good read.
const char *Get_Typverb_Read_Error(void);
// The start of a run: no read error recorded.
void Reset_Typverb_State(void);
