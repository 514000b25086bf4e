// Designations of the standards by a numeric code (headings, table captions)
// and the literature list "Vorschriften" with the German national annexes
// when "Deutschland" is in force.
#pragma once

// Number of lines a literature entry has at most, and their size.
#define NAD_LITERATURE_LINES 10
#define NAD_LITERATURE_LINE_SIZE 110

// The designation of a standard: the long form or (short_form nonzero) the
// short form, with the edition as month.year when edition is nonzero. A static
// text that the next call overwrites; empty for a code without designation.
const char *Get_Norm_Name(unsigned code, int edition, int short_form);

// 1 cites the pre-standard of EN 1992-1-2 (code 10); 0 at program start.
void Set_Literature_Variant(int variant);
int Get_Literature_Variant(void);

// The citation of the standard of the code, line by line: the first n of
// lines[] (at least ten pointers) point to static lines that the next call
// overwrites; returns n.
int Get_Literature_Text(int code, const char **lines);
