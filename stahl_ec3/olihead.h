// The print list's head and the small writers that the print sections share:
// opening the print list with its contents line and the product's version
// line, closing it, prepared sketches, list separators and the number cells of
// "#SHOWTABLE" tables that mark the governing value and failures.
//
// Cells and sketches are written straight into the stream (Print_To_File);
// the list separator goes through the paragraph writer. Nothing is written
// without a stream.
#pragma once
#include "host/results.h"

#include <cstdio>

// The file number of the print list's name (prefix and "_%02d.OLI"); the
// shell sets it at start-up from its command line (1 at the start of a run).
void Set_OLI_File_Number(int number);
int Get_OLI_File_Number(void);
// The start of a run: file number 1.
void Reset_OLI_Head_State(void);

// Opens the print list for writing through the file prefix and writes its
// head: the heading numbering reset (flags 3 with no_numbering, else 1;
// bookmarks down to level 6, groups at level 1), the section check's axes
// not yet named in this list, "#NEWPAGE" when new_page is
// 0, the reserved space (cm) at the top, "#CONTENTS" with " POS. <number>:
// <title>" (cut to 255 characters) and, when the version file of the running
// product is there, a one-row table with its version line followed by ",  "
// and the date of the run ("dd.mm.yyyy", UTC; the day of SOURCE_DATE_EPOCH
// when that variable holds seconds since 1970). None when the file cannot be
// created.
FILE *Open_OLI_File(const char *number, const char *title, int new_page, double space_cm, int no_numbering);
// The same for the print list of another suffix (appended to the file
// prefix as it stands, e.g. "_01_MLK.OLI"), so that a reduced list never
// overwrites the component's print list. None for no suffix.
FILE *Open_OLI_File_As(const char *suffix, const char *number, const char *title, int new_page, double space_cm,
                       int no_numbering);
// Ends the open paragraph and closes the print list. PRINT_FAILED when a
// write to the stream had failed or it does not close; PRINT_OK otherwise and
// without a stream. The list is written to a temporary file that replaces
// the old print list only here and only when it was written whole. (Returns a result where the print list's close had none,
// so that a failed write is not reported as success.)
PrintResult Close_OLI_File(FILE *file);

// A prepared sketch ("%FONT%\<name>.ocm" of the host's font folder) as a
// picture block of width x height cm; nothing with an empty name, a width
// below 1.0 or a height below 0.5 (or either not a number).
void Print_OLI_Sketch(FILE *file, const char *name, double width, double height);
// The separator before item index (a line break at every per_line-th item,
// else ";  "; per_line 0 or less counts as 3), then the item, through the
// paragraph writer. The item is the writer's format text, so a '%' in it is
// given as "%%"; unlike a format it is never expanded otherwise (it is
// written through "%s" with each "%%" turned into '%'). Nothing with an empty
// item.
void Print_OLI_List_Separator(FILE *file, int index, int per_line, const char *item);

// One utilisation cell: " %7.3lf" (" %7.4lf" where three decimals would not
// show its side of 1), red above 1 (UTILISATION_LIMIT), underlined when it equals
// the governing value within 0.0001; "   ---  " for a value within 0.0001 of
// 0; the red "Fehler" for a negative value or one that is not a number. With
// a governing value below -1.1 the value is written plainly (" %7.3lf").
void Print_OLI_Utilisation(FILE *file, double governing, double value);
// As Print_OLI_Utilisation with "%7.2lf", "    --- " for 0 and no red above
// 1.
void Print_OLI_Value_Cell_7_2(FILE *file, double governing, double value);
// A blank and x as "%8.2lf", underlined when x equals a or b within 0.001.
void Print_OLI_Marked_Value_8_2(FILE *file, double x, double a, double b);
// A blank and x as "%8.3lf", underlined when x equals a or b within 0.0001.
void Print_OLI_Marked_Value_8_3(FILE *file, double x, double a, double b);
void Print_OLI_Value_6_1(FILE *file, double value); // " %6.1lf"
void Print_OLI_Value_4_1(FILE *file, double value); // " %4.1lf"
void Print_OLI_Value_7_1(FILE *file, double value); // " %7.1lf"
void Print_OLI_Value_9_2(FILE *file, double value); // " %9.2lf"

// The drive and folder of the path's full path, in a static buffer; an empty
// text for no path or one that cannot be made full.
const char *Get_Full_Path_Directory(const char *path);
// Copies the source file byte for byte to the target: 0 when copied; 1 when
// the source does not exist, either file cannot be opened, or a write fails.
[[nodiscard]] int Copy_File_If_Exists(const char *source, const char *target);

// The product folder under the programs directory whose VERSION file names
// the running product, for a host application number: "KV<number>" for the
// applications 150 to 180, "KP<number>" for 44 and 125 to 129, else "??".
const char *Get_OLI_Product_Folder(int application);
// The two characters that the product line puts in place of the version
// text's 7th and 8th characters, into buf (3 bytes): "S" and a digit or
// letter for 150 to 180, "P" and one for 44 and 125 to 129, else "??".
void Copy_OLI_Product_Pair(int application, char buf[3]);
