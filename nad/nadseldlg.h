// The selection dialog of the national-annex sets ("Nationale
// Anwendungsdokumente") and the flags of the sets.
//
// The dialog lists the built-in sets and the user's sets with their flags,
// marks the chosen one and lets the user pick another. Beside the list,
// "Neu..." edits a copy of the marked set as a new user set, "Bearbeiten..."
// edits the marked user set (a built-in set, which stays as it is, as a copy)
// and "Löschen" deletes the marked user set after a question, all in the
// program's own editor (nadedit.h); a set saved there is chosen. A small
// button in its header starts the outside editor program (EXEC\Quelvar) with
// the chosen name and reads the list again when the editor ends. OK brings
// the picked set into force; with no row marked it says so and the dialog
// stays. Cancel (also Esc, or the window closed) chooses the set of before
// again and reads it from its file as it is now; when that set is gone, the
// user is told which set is in force instead.
//
// Flags come from the strip NAD\EuroFlags.bmp: one flag of 25 x 18 pixels
// every 19 pixels; row 18 German, row 19 European; rows outside 0 to 19 are
// drawn as row 17 (a neutral flag).
#pragma once

// Runs the modal sheet. 1 when OK brought a set into force from its file, 0
// otherwise (OK without a readable file, or cancel).
// In refresh mode it opens nothing and answers 0.
int Show_NAD_Selection_Dialog(void);

// Fills the list area: one row of 25 pixels per set, the chosen one framed in
// white; a row clicked since the last call becomes the chosen set first.
void Draw_NAD_Set_List(int area);

// Draw callback of a list row: the flag whose row user points to, at (x1, y1).
void Draw_NAD_List_Flag(int x1, int y1, int x2, int y2, void *user);

// The flag of the chosen set at (x, y), and two entry points that forward to
// it. Nothing is drawn without DATA.
void Draw_NAD_Flag(int x, int y);
void Draw_Active_NAD_Flag(int x, int y);
void Draw_NAD_Set_Flag(int x, int y);

// Row k of the strip (a path relative to the current folder or the data
// folders) into the destination a to d with the drawing mode e.
void Draw_NAD_Flag_Cell(int a, int b, int c, int d, int e, int k);

// Makes the dialog the one that the toolbar's button and the warning sheet of
// an unknown set open (nadset.h, Set_NAD_Selection_Dialog).
void Install_NAD_Selection_Dialog(void);

// The start of a run: the sheet at the screen centre, no click pending.
void Reset_NAD_Selection_Dialog_State(void);
