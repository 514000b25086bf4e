// The section store of the imported sections for the thin-walled solver:
// before the section values are computed, the imported-section list is
// written into one positional text file of the project (the file prefix and
// "VANO.EIN" unless set otherwise), which the section-values driver opens
// and reads by a section's position. Per section k: "#Q<k, six digits>",
// " <kind> <extended> /", " '<name>' /", then the nodes and lines
// (thin-walled; with the extended flag also the full line rows and the
// values line) or the polygons (thick-walled); every data line ends with
// " /", a missing block is written " -1".
#pragma once
#include "host/results.h"

#include <cstdio>

// Sets the store name (at most 99 characters; none leaves it unchanged).
void Set_VANO_EIN_Name(const char *text);
// The store opened with the fopen mode; none when it cannot be opened.
FILE *Open_VANO_EIN(const char *mode);
// Rewrites the whole store from the list (to a temporary file renamed over
// the old store). WRITE_OK; WRITE_FAILED when it cannot be created or
// written (the box "Dateieröffnungsfehler: ... nicht erzeugt werden!" is
// shown; the old store is kept).
[[nodiscard]] WriteResult Write_VANO_EIN(void);

// The start of a run: the name "VANO.EIN".
void Reset_VANO_EIN_State(void);
