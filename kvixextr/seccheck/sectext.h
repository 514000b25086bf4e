// The text of a section check's account: the print list's lines of its steps,
// appended to a string as the check works them out, so that the caller prints
// them where and when it prints the check.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

// Appends as printf formats; nothing without text.
void Append_Check_Text(std::string *text, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Append_Check_Text_V(std::string *text, const char *format, va_list ap);
// Writes the text into the stream: 1, or 0 without stream.
int Write_Check_Text(FILE *file, const std::string &text);
