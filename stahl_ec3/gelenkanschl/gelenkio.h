// The hinged-connection block: the text form of a GelenkanschlRecord, every
// input field with its nested blocks in a fixed order of blank-separated
// numbers (outer version 5, inner version 9; older blocks are read and
// converted). The typed connection writes it into the export file for the
// sibling hinged-connection program. Every number of it and of its nested
// blocks is written with the digits that read back as the same value
// (Host_Fprintf_Exact): six decimals where they do, else the fewest that do.
#pragma once
#include "host/results.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>

#define GELENKANSCHL_BLOCK_VERSION 5
#define GELENKANSCHL_MODEL_VERSION 9

// Answers of Read_Gelenkanschl.
enum [[nodiscard]] GelenkanschlReadResult : int {
    GELENKANSCHL_READ_OK = 0,
    GELENKANSCHL_READ_FAILED = 1,
    GELENKANSCHL_READ_DEFAULTS = 2 // a negative outer version: the default connection
};

// IO_OK when the whole block was written; IO_FAILED without file or record
// or at the first failed write (the rest is not written). A bolt count above
// 20 (the pitch arrays' length) writes 20 pitches' worth at most and fails,
// as a reader could not take it. Writing leaves the load names trimmed.
[[nodiscard]] IoResult Write_Gelenkanschl(FILE *file, GelenkanschlRecord *record);
// Reads a block into a scratch record: GELENKANSCHL_READ_OK with the record
// replaced by the block's connection (after the final adjustments and then
// the silent input data check, repeated until the connection stays as it
// is, so that a block written from it reads back the same; a connection
// whose derived values cannot be written as a readable block, such as an
// infinite plate width from a section 1e308 mm wide, is refused), GELENKANSCHL_READ_DEFAULTS for a negative outer
// version (the record then holds the default connection),
// GELENKANSCHL_READ_FAILED for a refused version, a missing or non-finite
// number, a bolt count outside 0 to 20 or a failing nested block. Unlike the
// original reader, which kept the fields read so far, a failed read leaves
// the record exactly as it was; the reason and the place where the block
// broke go to standard error and to Get_Gelenklasten_Read_Error. A null file
// fails; a null record fails without reading. Every read with a record, also
// a failed one, leaves the load page's transverse forces hidden
// (Set_Gelenklasten_Hide_Vy(1)).
GelenkanschlReadResult Read_Gelenkanschl(FILE *file, GelenkanschlRecord *record);
