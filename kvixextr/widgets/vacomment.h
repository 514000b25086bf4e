// The user comment sheet and word-wrapped texts in view areas.
#pragma once

// The text as text items, one a line, word-wrapped at width pixels in font,
// from y on by line_height a line (empty lines included); *y is moved on for
// the caller. Returns the lines added.
int Add_Wrapped_Text_to_View_Area(int area, int x, int width, int *y, const char *text, int font, int colour,
                                  int line_height);
// A modal sheet in which the user writes a comment. Confirmed (✓ or
// Ctrl+Enter): a new copy (the old text is freed); otherwise (✗, Esc, the
// window closed) the text passed in, unchanged: a changed text is dropped only
// after the question "Aktuelle Bearbeitung abbrechen?" ("Nein" by default:
// the editing goes on, in the text with the caret where it was when the text
// was open), or when nobody is there to answer. A key typed while the text is
// not open goes nowhere.
char *Edit_User_Comment(char *text, const char *title);

void Reset_User_Comment_State(void);
