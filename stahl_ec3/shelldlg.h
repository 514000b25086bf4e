// The small interactive pieces the pages and dialogs share: buttons whose
// click is latched until the page is next built, the value-check callbacks
// that clamp number fields, the end dialog "BEARBEITUNG BEENDEN", a modal
// question box whose content a callback draws, a utilisation bar, the help
// text of the section-force import button, and the import information file
// (prefix, "_%02d" and ".EXP") in which the section-force import notes from
// which component its forces came.
#pragma once

#include <string>
#include <vector>
#include "host/results.h"

#include <cstdio>
#include <ctime>

// --- latched buttons ---
// Each build registers a hot zone for the flag. A click is latched and takes
// effect at the next build of the page: the flag becomes 1 (2 for the lower
// half of the up-down button); its owner acts on it and clears it. The flags
// must live for the run (their addresses identify the buttons).
void Add_Action_Button(int area, int x, int y, const char *label, int no_text, int *flag);
void Add_Work_Button(int area, int x, int y, const char *label, int *flag);
void Add_UpDown_Button(int area, int x, int y, int *flag);
void Add_Hot_Zone_Button(int area, int x1, int y1, int x2, int y2, const char *tooltip, int *flag);

// --- value checks of number fields (in place; the address is returned) ---
// A value that is not a number becomes the rule's lower bound.
double *Clamp_Min_Zero(double *value);  // below 0: 0
double *Clamp_Min_One(double *value);   // below 1: 1
double *Clamp_Zero_One(double *value);  // into 0 .. 1
double *Clamp_Absolute(double *value);  // below 0: its absolute value
double *Clamp_Zero_Ten(double *value);  // into 0 .. 10

// --- dialogs ---
// "BEARBEITUNG BEENDEN": 1 save and end (application 166: compute and save),
// 0 end without saving, 2 save without computing (application 166 only), -1
// cancelled.
int Show_End_Dialog(void);
// Content of a question box: adds its items to the view area from x on and
// moves the running y on (it starts at 20).
typedef void (*QuestionBoxFct)(int area, int x, int *y, void *user);
// A modal box titled "Info" (negative kind) or "Nachfrage": kinds 0 and 1
// offer OK (the mouse on cancel for 0, on OK for 1), other kinds only cancel.
// Enter answers the button the mouse goes onto (the sheet marks it), Esc
// cancels. 1 for OK, 0 for cancel. A content higher than the window shows
// at once scrolls in a box of the window's height.
int Show_Question_Box(int kind, int width, int height, const char *topic, void *user, QuestionBoxFct content);
// The program's own help: the lines of a topic of its help file, a text file
// in UTF-8 whose topics start with a line "[topic]" (lines starting with ';'
// are remarks, a line starting with "# " is a heading). Empty when the file
// or the topic is not there. In code page 850.
std::vector<std::string> Read_Help_Topic(const char *file, const char *topic);
// Shows a topic of the help file in an "Info" box (scrolled when it is
// longer than the screen); 0 when the file has no such topic (nothing shown).
// The host's viewer of the help file (Host_Set_Help_Viewer).
int Show_Help_Topic(const char *file, const char *topic);
// 1 when the last question box was answered by one of its buttons or Enter,
// 0 when it was left with Esc or nobody was there to answer.
int Question_Box_Answered(void);
// A bar of the value 0 .. 1 (red with "xxxxxxxxxxxx" outside, NaN included).
void Draw_Utilisation_Bar(int area, int x, int y, double value);
// The tooltip of the section-force import button (a static copy).
const char *Get_Force_Import_Help(void);

// --- the import information file ---
enum { EXP_LINE_PIECE = 199, EXP_INFO_MAX_LINES = 1000 };
// "_%02d" with the file number (a static buffer).
const char *Get_EXP_Prefix(void);
// The file opened for reading, none when it does not exist.
FILE *Open_EXP_File(void);
// With the delete flag the file is removed and none returned; otherwise it is
// opened for reading (read flag) or appending ("a+").
FILE *Open_Or_Delete_EXP_File(int del, int read);
// Pieces of at most 199 characters read from the file (0 without a file).
int Count_EXP_Lines(void);
// Content callback of the information box: the heading and the file's lines
// (at most EXP_INFO_MAX_LINES of them, then a note that more follow; a read
// error is named). *y is moved on in any case; user is not used.
void Draw_EXP_Info(int area, int x, int *y, void *user);
// Appends the block of one successful import: the component and its last
// action, the cuts (labels are used when more than one), the local time.
// Texts are cut at 199 characters. WRITE_OK when the block was written.
[[nodiscard]] WriteResult Append_EXP_Import_Info(const char *component, const char *last_action, int cut_count,
                                                 const char *const *labels, const char *const *texts, time_t when);

// The start of a run: no latched clicks, dialogs centred again.
void Reset_Shell_Dialog_State(void);
