#pragma once
// Imported-section list: every section imported from the sibling
// cross-section program is one record of a process-wide doubly linked list,
// with its whole exchange text, its kind, its 24-character name and a
// reference count kept by the section definitions (secdef.h), which refer to
// a section by its 1-based position in the list. New sections go to the end.

#include <cstdio>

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
// The start of a run: the list empty (every section freed), the extended
// exchange off.
void Reset_Qimport_State(void);

// The store of imported sections that the section-values driver reads back
// (the file prefix and "VANO.EIN") opened with the mode; none when it cannot
// be opened.
FILE *Open_VANO_EIN(const char *mode);
// Switches the extended section exchange on (and the solver's outline mode).
void Enable_Qimport_Extensions(void);
// 0 while the extended exchange is off; else whether the modeller is
// installed (asked once).
[[nodiscard]] int Get_Orvanel_Available(void);
