// Imported-section list: every section imported from the sibling
// cross-section program is one record of a process-wide doubly linked list,
// with its whole exchange text, its kind, its 24-character name and a
// reference count kept by the section definitions (secdef.h), which refer to
// a section by its 1-based position in the list. New sections go to the end.
#pragma once

#include <cstdio>
#include <vector>

struct QimportSection {
    int kind;       // 1 thin-walled, 2 thick-walled; 0 while empty
    int size;       // bytes of the text with its terminating NUL; 0 without text
    int references; // users of the section; 0: none
    int mark;       // 1 when the section is to be printed
    char name[28];  // the exchange file's name, blank-padded to 24, and a NUL
    char *text;     // the whole exchange text, owned, NUL-terminated
    QimportSection *previous, *next;
};

// A new empty record (all 0, name empty) at the end of the list; none when
// the allocation fails.
QimportSection *New_Qimport_Section(void);
// Unlinks the section and frees its text and the record. Nothing for none.
void Free_Qimport_Section(QimportSection *section);
// A copy (kind, size, name and text; no references) at the end of the list;
// none for none or when an allocation fails.
QimportSection *Copy_Qimport_Section(const QimportSection *section);
// Adds n (may be negative) to the reference count; returns the section (none
// is allowed and answered with none).
QimportSection *Add_Qimport_Section_Ref(QimportSection *section, int n);
// Frees every section whose reference count is 0 (or below).
void Free_Unused_Qimport_Sections(void);
// 0 when kind, size, name and all size bytes of the texts are equal, else 1.
[[nodiscard]] int Compare_Qimport_Sections(const QimportSection *a, const QimportSection *b);
// The first other section of the list equal to the given one takes over its
// references and the given one is freed; returns the section that stays.
QimportSection *Merge_Qimport_Section_Duplicate(QimportSection *section);
// The kind (0 for none) and the name (none for none).
int Get_Qimport_Section_Kind(const QimportSection *section);
const char *Get_Qimport_Section_Name(const QimportSection *section);
// 1-based position in the list, 0 when absent; the section at a 1-based
// position, none for 0 or beyond the end; the number of sections.
int Get_Qimport_Section_Index(const QimportSection *section);
QimportSection *Get_Qimport_Section_By_Index(int position);
int Count_Qimport_Sections(void);
// Keyword search in a section's exchange text. One line cursor, shared by
// all sections, points into the text being parsed.
// Finds the first line after a line break that begins with the keyword; reads
// an integer right behind the keyword (on that line only) into value when
// given, points the cursor at the next line (none at the end of the text) and
// returns 1; 0 when there is no such line (the cursor is then none).
[[nodiscard]] int Find_Qimport_Keyword(const QimportSection *section, const char *keyword, int *value);
// The line at the cursor (a pointer into the text, not terminated at the
// line's end) and the cursor moved to the following line; none when the
// cursor is none or at the end of the text.
const char *Next_Qimport_Line(void);
// The line at the cursor copied into buf (at most size - 1 bytes, the line
// end left out, terminated) and the cursor moved on: 1, or 0 when there is no
// line (buf empty).
[[nodiscard]] int Next_Qimport_Line_Copy(char *buf, int size);
// After the line "VALUES": the first line that begins with the four-character
// key (such as ".A__"); its number from the fifth character on into value. 1
// when a finite number was read, else 0 (value unchanged).
[[nodiscard]] int Get_Qimport_Value(const QimportSection *section, const char *key, double *value);
// Print marks: all cleared, or one section's set.
void Clear_Qimport_Marks(void);
void Mark_Qimport_Section(QimportSection *section);
// The name into the record, cut or blank-padded to 24 characters, and into
// the text between the quotes that follow the line "OBJECT" (in place, cut to
// or padded to their length). 1; 0 when the text, the line or the quotes are
// missing or enclose nothing (the record's name is then changed all the
// same). A name that could not be read back exactly (a line break or another
// control character, a closing quote) is refused with 0 and nothing changed.
[[nodiscard]] int Rename_Qimport_Section(QimportSection *section, const char *name);
// 1 when the n bytes of a name can stand between the quotes of the exchange
// and store files and be read back exactly: no control character, no
// closing quote.
[[nodiscard]] int Check_Qimport_Name_Bytes(const char *name, int n);

// The count behind the keyword of a block (Find_Qimport_Keyword, the cursor
// then at the block's first row); -1 when the block is missing or its count
// is negative or larger than the text could hold.
[[nodiscard]] int Get_Qimport_Block_Count(const QimportSection *section, const char *keyword);

// The NODES and LINES blocks of a thin-walled section's text.
struct QimportThinNode {
    int number;
    double y, z; // cm
};
struct QimportThinLine {
    int number, node_a, node_b; // the line's number and its nodes' numbers
    double t;                   // thickness (cm)
    int a, b;                   // indices of its nodes (the first node of the number)
};
// Reads both blocks: 1; 0 when the text or a block is missing, a count
// cannot be in the text, a row cannot be read or holds a number that is not
// finite, or a line names a node that does not exist (both lists then empty).
[[nodiscard]] int Read_Qimport_Thin_Model(const QimportSection *section, std::vector<QimportThinNode> *nodes,
                                          std::vector<QimportThinLine> *lines);

// One row of the NEWLINES block of a thin-walled section: line number,
// node numbers A and B, line type (0 a plate line) and d: t_A, t_B, the
// arc value, four shape values (fillet radii on face 1 at A and B, on face 2
// at A and B) and the end angles at A and B (degrees).
struct QimportNewLine {
    int number, a, b, type;
    double d[9];
};
// The rows of the NEWLINES block, at most m, up to the first that cannot be
// read, holds a number that is not finite or has a negative line number;
// -1 when the block is missing.
[[nodiscard]] int Read_Qimport_New_Lines(const QimportSection *section, int m, QimportNewLine *rows);

// Limit of an exchange text (bytes); larger files and stored sizes are refused.
enum { QIMPORT_TEXT_MAX = 1 << 24 };
// The name of a position file of the imported sections: the file prefix's
// folder, the first four characters of its own name and the tail, into buf.
// 1, or 0 when it does not fit.
[[nodiscard]] int Compose_Qimport_File_Name(const char *tail, char *buf, int size);

// The start of a run: the list empty (every section freed), the cursor none,
// the extended exchange off, the modeller not yet looked for.
void Reset_Qimport_State(void);

// Switches the extended section exchange on (and the solver's outline mode).
void Enable_Qimport_Extensions(void);
// 1 while the extended exchange is on.
int Get_Qimport_Extensions(void);
// 1 when EXEC is set and both the sibling program EXEC\7K-VANO\V.EXE and its
// modeller EXEC\7K-VANO\Orvanel.exe pass the run time's access test with
// mode 1, else 0 (asked anew each time).
[[nodiscard]] int Check_VANO_Orvanel_Installed(void);
// 0 while the extended exchange is off; else whether the modeller is
// installed (asked once, then kept for the run).
[[nodiscard]] int Get_Orvanel_Available(void);
