// Tools library: the message window. It shows the lines of a message slot
// (itools/ubro/ubromsg.h) in a modal dialog of the dialog kit, with rich text
// (leading codes ^b bold, ^p the other font, ^2 half line step; marked
// stretches of the print-list mark-up byte 0xCE: C<colour> <text>, B<text>)
// and optionally a check box under the lines. It is message mode 4: while
// the window paints, each line of its slot goes through Output_Message in
// mode 4, which lands in Message_Window_Line. In a refresh run the window
// does not open; the slot's lines go to the console instead.
#pragma once

enum { MESSAGE_WINDOW_MAX_WIDTH = 800 };

void Set_Message_Window_Background(int colour);
// Shows the current slot with the check box "Diesen Hinweis nicht nochmal
// anzeigen": 0 when the user ticked it, else 1 (also when nothing was shown).
int Show_Message_Slot_Hint(void);
// Shows the current slot with a check box labelled text: 1 when ticked, 0
// otherwise and when nothing was shown.
int Ask_Message_Slot_Check(const char *text);
// One line with its 0xCE mark-up at x, y of the kit's current area.
void Draw_Message_Window_Text(int x, int y, const char *text);
// Fill callback of the window's page.
void Paint_Message_Window(int area, int row_table);

// Message mode 4: one line at the window text position, moved down after.
void Message_Window_Line(const char *text);
// Shows a slot in the window; the dialog's result.
int Message_Window_Show_Slot(int slot);
// Content height and width of the window for a slot as it would open now.
void Get_Message_Window_Size(int slot, int *height, int *width);

void Reset_Message_Window_State(void);
