// The print-options dialog "Ausdrucksteuerung" and its preface editor.
// The dialog edits the print options of the record it is given; its button
// "Vorbemerkungen" opens the user comment sheet on the preface, whose lines
// are then kept at most OLIPROPS_PREFACE_LINE characters long where a blank
// allows a break. Some labels and rows depend on the host's application
// number.
#pragma once
#include "stahl_ec3/oliprops.h"

enum { OLIPROPS_PREFACE_LINE = 110 };
// The sketch scales 1:n the dialog takes besides 0 (each sketch chooses its
// own): a scale outside is refused with a box and the old value stays.
constexpr double OLI_SKETCH_SCALE_MIN = 1.0, OLI_SKETCH_SCALE_MAX = 50.0;

// Runs the modal dialog on the record; always 0. OK keeps the record as
// edited; cancel (and a closed dialog) puts back the values it had when the
// dialog opened, except a preface confirmed in the preface editor, which
// stays.
int Edit_Oliprops(OliProps *props);
// Builds the dialog's page into its view area (only while the dialog runs).
void Draw_Oliprops_Dialog(void);
// Runs the preface editor when the dialog's button asked for it, then wraps
// and counts the preface's lines; 1 when the preface was edited, else 0. A
// preface that holds nothing but blanks and line breaks is dropped; any other
// is kept, however short.
int Edit_Oliprops_Remarks(void);

// Runs the preface editor on the record's preface and keeps its result as
// the new preface when it holds more than blanks and line breaks (else the
// record has none); 1 when the editor ran, 0 without record or memory.
int Edit_Oliprops_Preface(OliProps *props);

// Breaks every line (ended by a line break) longer than OLIPROPS_PREFACE_LINE
// characters at the last blank at or before that place, and so on for the
// rest; the text after the last line break stays as it is, and so does a
// line without a blank to break at. Returns the number of line breaks.
int Wrap_Oliprops_Preface(char *text);

// The detail field of the tabular mode as the dialog shows it: mode 0 none,
// 1 the governing combination, 2 combination number n.
void Split_Oliprops_Detail(int detail, int *mode, double *number);
int Join_Oliprops_Detail(int mode, double number);

// The editor the preface button opens: the user comment sheet unless
// another is set (none: the comment sheet again). Like the sheet, an editor
// returns its new text and frees the one given, or returns the one given.
typedef char *(*OlipropsCommentFct)(char *text, const char *title);
void Set_Oliprops_Comment_Editor(OlipropsCommentFct editor);

// The start of a run: the dialog centred again.
void Reset_Oliprops_Dialog_State(void);
