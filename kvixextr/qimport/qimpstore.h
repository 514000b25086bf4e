// The saved-import store: the imported-section list of a position saved to
// one text file and loaded back. Its name is the first four characters of
// the file prefix's own name (its folder kept), the position number when it
// is 0 or more, and the store suffix (".ZRC" unless set). The file:
// "TALVO-VANO-ConversionFile V.1", then per section k = 1, 2, ... the line
// "@SYNC<k>@", the line "<kind> <size> «<name>»" continued by the size - 1
// bytes of its exchange text, and a line break.
#pragma once
#include "host/results.h"

// Sets the store suffix (at most 99 characters; none leaves it unchanged).
void Set_Qimport_Store_Suffix(const char *text);
// The store's file name for the position (a static buffer).
const char *Get_Qimport_Store_Name(int position);

// Saves the list: an empty list deletes the store. The store is written to a
// temporary file that replaces the old one only when everything was written,
// so a failed save keeps the old store (and shows the box
// "Dateieröffnungsfehler: ..."). WRITE_OK, or WRITE_FAILED.
[[nodiscard]] WriteResult Save_Qimport_Sections(int position);

// Results of Load_Qimport_Sections.
enum {
    QIMPORT_LOAD_OK = 0,      // the list replaced by the store's sections (none without a store)
    QIMPORT_LOAD_DAMAGED = 1, // refused: the list and the store are left as they were
};
// Replaces the list by the sections of the store. The whole store is checked
// first: a section whose counts, size, name or text do not hold (a size
// below 0 or beyond the bytes left in the file, a name that is not 24
// characters, a text cut short) makes the store damaged; nothing is then
// allocated for it, the list keeps its sections and the store stays on the
// disk.
[[nodiscard]] int Load_Qimport_Sections(int position);

// The start of a run: the suffix ".ZRC".
void Reset_Qimport_Store_State(void);
