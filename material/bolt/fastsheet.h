// Input sheet of a fastener (material/bolt/fastener.h): the rows of choice lists,
// toggles, options and number fields of a bolt, rivet, injection bolt or pin,
// the converters between the record's units and the sheet's, the note on four
// bolts per row (the side view is in fastsheetdraw.h).
//
// On the sheet A and A_s are in cm² (the record: mm²), the given preload in
// kN (the record: N), and for slotted holes the slot length d_L (slot
// extension + d + delta d) stands in place of the extension.
#pragma once
#include "host/results.h"
#include "material/bolt/fastener.h"

// Flag bits of Add_Fastener_Rows_To_Mask.
enum {
    FSHEET_NO_NUT_COUNTERSINK = 0x01, // bolt only; no countersinking on the nut side
    FSHEET_NO_COUNTERSUNK = 0x02,     // bolt only; no countersunk option
    FSHEET_NO_SLIP_RESISTANT = 0x04,  // no slip-resistant option
    FSHEET_PRELOADABLE_ONLY = 0x08,   // classes 8.8 and 10.9, large width across flats
    FSHEET_NO_WIDTH_OPTIONS = 0x10,   // normal width across flats only
    FSHEET_NO_SIZE = 0x20,            // no size row, no user dimensions
    FSHEET_ELONGATION = 0x40,         // elongation row with user strengths
    FSHEET_NO_FITTED = 0x80,          // no fitted-bolt toggle
    FSHEET_HOLE_TYPES = 0x100,        // hole-type rows also with 0x01 or 0x02
    FSHEET_SEVEN_CLASSES = 0x200      // class list 4.6 to 10.9
};

// The slot length d_L the sheet shows and edits (mm).
double *Fastener_Sheet_Slot_Length(void);

// Record units to sheet units: a non-standard size shows its derived size
// index, user strengths the derived class index; A and A_s in cm², the given
// preload in kN; for slotted holes (types above 1) the slot length.
void Convert_Fastener_To_Sheet_Units(FastenerRecord *f);
// Sheet units back to record units (the inverse of the above: a value shown
// and not edited comes back exactly), then Check_Fastener (record, no file,
// no messages), whose answer it returns.
[[nodiscard]] CheckResult Convert_Fastener_From_Sheet_Units(FastenerRecord *f);

// The rows of the fastener below y (y comes back no smaller than it went in).
// The block gap and the editable flag are passed on to the material rows of
// a rivet or pin material; options: the block of width across flats,
// preload, fitted and slip-resistant bolts.
void Add_Fastener_Rows_To_Mask(FastenerRecord *f, int area, int x, int *y, int step, int block_gap, int editable,
                               int flags, int options);

// The note on four bolts per row in the standard font and the colour: two
// paragraphs of lines 18 pixels apart, the gap between them and after them.
void Add_Four_Bolt_Note_To_Mask(int area, int x, int *y, int gap, int colour);

// The start of a run: the slot length 0, tables to be filled again.
void Reset_Fastener_Sheet_State(void);
