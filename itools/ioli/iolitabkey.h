// Keys of print-list table cells: a number, a short name shown raised after a
// cell and an explanation printed under the table. One key table serves the
// whole run; keys accumulate until Clear_OLI_Table_Keys, and each key counts
// the cells that used it.
#pragma once

enum { OLI_KEY_NAME_SIZE = 10, OLI_KEY_TEXT_SIZE = 200 };

// Appends a key unless one with the same number or the same name exists.
void Add_OLI_Table_Key(int number, const char *name, const char *text);
int Get_OLI_Table_Key_Count(void);
void Clear_OLI_Table_Keys(void);

// Index of the key with that number, or -1.
int Find_OLI_Table_Key(int number);
// Name, explanation and use count of key i (empty texts and 0 out of range).
const char *Get_OLI_Table_Key_Name(int i);
const char *Get_OLI_Table_Key_Text(int i);
int Get_OLI_Table_Key_Uses(int i);
void Use_OLI_Table_Key(int i);
// Length of the longest key name.
int Get_OLI_Table_Key_Name_Length(void);
