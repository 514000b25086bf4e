// Error list, position text file and the standard message boxes.
// The position text file (the first four characters of the component code and
// "_%02d.TXT") gives the position number (at most 6 characters) and title (at
// most 50); the error list collects messages in a print-list table file.
#pragma once
#include "host/results.h"

#include <cstdio>

enum { POSITION_NUMBER_MAX = 6, POSITION_TITLE_MAX = 50 };

// The readers of the position file answer an IoResult: 0 read, 1 not (no
// file; number and title are then empty).
[[nodiscard]] IoResult Read_Position_Title(const char *code, int file_number);
[[nodiscard]] IoResult Read_Position_File(const char *path);
const char *Get_Position_Number(void);
const char *Get_Position_Title(void);
// Replaces the title for the run (the position file is the host's and stays);
// at most POSITION_TITLE_MAX characters are kept, none for no text.
void Set_Position_Title(const char *title);

FILE *Open_Error_List(const char *suffix);
int Add_Error_Line(FILE *fp, int code, const char *text);
void Show_Error_List(FILE *fp);
// Copy and print of the error list: IoResult, 1 without a target.
[[nodiscard]] IoResult Copy_Error_List(FILE *target, FILE *list);
[[nodiscard]] IoResult Print_Error_List(FILE *target, FILE *list);
void Init_OLI_Table_Colours(void);

void Show_Message_Text(const char *text);
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);

// «text» of at most 100 characters, read or written as a line: IoResult (1
// failed; a failed read leaves an empty text).
[[nodiscard]] IoResult Read_Quoted_Text(FILE *fp, char buf[101]);
[[nodiscard]] IoResult Write_Quoted_Text_Line(FILE *fp, const char *text);

FILE *Open_Plain_OLI_File(int file_number, const char *number, const char *title, int no_page_break);
void Show_Picture_Screen(const char *name, int a, int b);

// The start of a run: no position number or title read, and the error list's
// table colours and layout not yet set up.
void Reset_Error_List_State(void);
