// Input sheet of a fastener.
#include "material/fastsheet.h"

// Skeleton: the sheet is not built yet.

static double slot_length = 0.0;

// The pointer goes straight to the one static slot length, so a value written through it stays for
// later callers until Reset_Fastener_Sheet_State puts it back to 0.0.
double *Fastener_Sheet_Slot_Length(void) { return &slot_length; }
void Convert_Fastener_To_Sheet_Units(FastenerRecord *) {}
CheckResult Convert_Fastener_From_Sheet_Units(FastenerRecord *) { return CHECK_FAILED; }
void Add_Fastener_Rows_To_Mask(FastenerRecord *, int, int, int *, int, int, int, int, int) {}
void Add_Four_Bolt_Note_To_Mask(int, int, int *, int, int) {}
void Draw_Fastener_Side_View(int, int, const FastenerRecord *, double, int, int, int, int) {}
void Draw_Fastener(int, int, double, const FastenerRecord *, int, int, int, int) {}
void Draw_Bolt_Shank(int, int, int, int, int, int, int) {}
void Reset_Fastener_Sheet_State(void) { slot_length = 0.0; }
