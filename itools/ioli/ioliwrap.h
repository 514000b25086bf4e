// Word-wrapped texts and user comments of the print list.
#pragma once
#include "host/results.h"

#include <cstdio>
#include <string>
#include <vector>

// The text as lines of the open paragraph, broken at the last blank before
// the wrap width (in pixels of the current font); empty lines stay.
PrintResult Print_Wrapped_Text(FILE *fp, const char *text);
// The lines Print_Wrapped_Text writes for the text, without their line
// ends (an empty line as a blank).
std::vector<std::string> Get_Wrapped_Text_Lines(const char *text);
// The user's comment with its logo beside it, as one paragraph of the
// reporting font; nothing for an empty comment.
void Print_User_Comment_Block(FILE *fp, const char *text);
// The user's comment alone, as one paragraph of the reporting font.
void Print_User_Comment_Text(FILE *fp, const char *text);
// The wrap width of Print_Wrapped_Text in pixels (600 at start).
void Set_Wrap_Width(int pixels);
int Get_Wrap_Width(void);
