// Text blocks (TXB): free texts of any length inside the host's line-oriented
// exchange files: "TXB<length>" and then the text in «»-quoted chunks of at most
// 100 bytes, one a line, with each newline of the text written as the byte 1.
#pragma once
#include <cstdio>

void Write_TXB_Text(FILE *fp, const char *text);
// A newly allocated text (Free_Text), or null when no block with a positive length is read.
[[nodiscard]] char *Read_TXB_Text(FILE *fp);
char *Alloc_Text_Copy(const char *text, int n);
int Get_Text_Size(const char *text);
void Free_Text(char *text);
