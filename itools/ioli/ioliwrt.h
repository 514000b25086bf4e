// Print-list paragraph writer: every running text of the print list goes
// through Print_OLI_Text into paragraph blocks ("#SHOWPARA" ... "-1") whose
// formats the print-list renderer reads. The current format is changed by the
// setters between texts; the writer itself decides when a block or a new
// paragraph begins. The paragraph writers answer a PrintResult (0 written,
// -1 failed); the tab-stop writers, which stand in a format as its OliParaWriter,
// a WriteResult (1 written).
#pragma once
#include "host/results.h"

#include <cstdint>
#include <cstdio>

// Writes lines of its own into the stream; WRITE_OK when written.
typedef WriteResult (*OliParaWriter)(FILE *stream, void *user);

// Presence bits of the flag word, recomputed at every write.
enum {
    OLI_PF_WRITER1 = 0x1,
    OLI_PF_WRITER2 = 0x2,
    OLI_PF_SPACE = 0x10,
    OLI_PF_INDENT = 0x20,
    OLI_PF_TABS = 0x40,
    OLI_PF_EXTRA = 0x200,
    OLI_PF_FACTOR = 0x400,
    OLI_PF_SPACING2 = 0x800,
    OLI_PF_USER_80 = 0x80,                 // the user bit that the end record carries on
    OLI_PF_USER_BITS = 0x8 | 0x80 | 0x100, // set by Set_OLI_Para_Flags
    OLI_PF_FORCED = 0x2000                 // set by Force_OLI_New_Para
};

// Bits of a paragraph's end record (after "#END_OF_TEXT").
enum {
    OLI_END_FORMAT_FOLLOWS = 0x4,   // a paragraph format follows in the same block
    OLI_END_USER_80_BOTH = 0x100,   // the current and the last written format both carry OLI_PF_USER_80
    OLI_END_SPACE = 0x1000,         // the line of the space before the next paragraph follows
    OLI_END_FORCED = OLI_PF_FORCED  // the last written format was ended by Force_OLI_New_Para
};

struct OliParaFormat {
    uint32_t flags;
    OliParaWriter writer1;
    OliParaWriter writer2;
    int32_t style;
    double space_before;
    double second_spacing;
    int32_t space_units;
    int32_t second_spacing_units;
    double indent;
    double second_indent;
    int32_t indent_units;
    int32_t second_indent_units;
    double factor;
    int32_t extra1;
    int32_t extra2;
    OliParaWriter tab_writer;
    void *user;
};

// End record of a paragraph written by hand.
struct OliParaBreak {
    uint32_t flags;
    double space;
    int32_t space_units;
};

enum { OLI_MAX_TAB_STOPS = 100, OLI_MAX_TEXT = 1000 };

struct OliWriterState {
    int state; // 0 not initialised, 1 no paragraph, 2 at line start, 3 inside a line
    OliParaFormat current;
    OliParaFormat written;
    int32_t version;
    int32_t written_version;
    int32_t tab_count; // 0 none, 1..100 stops, -1 one regular step (in tab_pos[0])
    double tab_pos[OLI_MAX_TAB_STOPS];
    int32_t tab_units[OLI_MAX_TAB_STOPS];
};

extern const OliParaFormat OLI_Default_Para_Format;

// Unit code written for a set of unit flags: 2, 1 or 4.
int Get_OLI_Unit_Code(int32_t unit_flags);

// Running text: not [[nodiscard]] (see host/results.h).
PrintResult Print_OLI_Text(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
PrintResult End_OLI_Para(FILE *stream);
void Reset_OLI_Para_Format(void);

void Set_OLI_Para_Style(int style);
int Get_OLI_Para_Style(void);
void Add_OLI_Space_Before(double length);
void Set_OLI_Indent(double length);
double Get_OLI_Indent(void);
void Set_OLI_Second_Indent(double length);
double Get_OLI_Second_Indent(void);
void Set_OLI_Second_Spacing(double length);
double Get_OLI_Second_Spacing(void);
void Set_OLI_Para_Factor(double value);
double Get_OLI_Para_Factor(void);
void Set_OLI_Para_Flags(uint32_t bits);
void Force_OLI_New_Para(void);

void Set_OLI_Tab_Stops(int32_t unit_flags, const int32_t *stop_units, const double *positions, int count);
void Set_OLI_Tab_Step(int32_t unit_flags, double step);
void Clear_OLI_Tab_Stops(void);

[[nodiscard]] PrintResult Write_OLI_Para_Format(FILE *stream, const OliParaFormat *format, int with_header);
[[nodiscard]] PrintResult Write_OLI_Para_Header(FILE *stream, const OliParaFormat *format);
[[nodiscard]] WriteResult Write_OLI_Tab_Stops(FILE *stream, void *user);
[[nodiscard]] WriteResult Write_OLI_Tab_List(FILE *stream, int32_t unit_flags, const int32_t *stop_units,
                                             const double *positions, int count);
[[nodiscard]] WriteResult Write_OLI_Tab_Step(FILE *stream, int32_t unit_flags, double step);
[[nodiscard]] PrintResult Write_OLI_Para_Break(FILE *stream, const OliParaBreak *brk, const OliParaFormat *format);
[[nodiscard]] PrintResult Write_OLI_Para_End(FILE *stream, const OliParaBreak *brk);
[[nodiscard]] PrintResult Write_OLI_Terminator(FILE *stream);
[[nodiscard]] PrintResult Write_OLI_End_Of_Text(FILE *stream);

// The writer as at program start (state 0): the next operation initialises it.
void Restart_OLI_Writer(void);
const OliWriterState *Get_OLI_Writer_State(void);

// The fprintf through which the print-list writers write: the entry of the
// stdio table the host library holds, or the run time's own while none is
// registered.
typedef int (*OliFprintfFct)(FILE *stream, const char *format, ...);
OliFprintfFct Get_OLI_Fprintf(void);
