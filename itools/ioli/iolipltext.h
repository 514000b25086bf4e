// Texts of the print-list graphics: plain, rotated and aligned texts, framed
// labels (box, circle) and the legend of the fill patterns. Each text writes
// one record into the graphic block and, while a plot file is open, a text
// entity. Texts are code page 850, enclosed in « » in both files; formatted
// texts are cut to 255 characters.
//
// Alignment: vertical v 0 (anchor below the text), 4 (middle), 2 (anchor
// above); horizontal h 3 (left), 4 (centred), 1 (right).
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>

enum { PLOT_TEXT_MAX = 255 };

// The text of a format and its arguments into text (size bytes, cut to fit);
// the empty text without a format.
void Format_Plot_Text(char *text, size_t size, const char *format, va_list ap);

// Record code 200 + 1/2/4 + 0/8/24 and the plot file's keypad alignment.
int Get_Plot_Text_Code(int v, int h);
int Get_SPF_Text_Alignment(int v, int h);

void Plot_Text(double x, double y, const char *text);
void Plot_Rotated_Text(double x, double y, const char *text);
void Plot_Centred_Text(double x, double y, const char *text);
void Plot_Right_Aligned_Text(double x, double y, const char *text);
void Plot_Text_Below(double x, double y, const char *text);
void Plot_Text_Above(double x, double y, const char *text);
void Plot_Vertical_Text(double x, double y, const char *text);
void Plot_Aligned_Text(double x, double y, int v, int h, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Centred_Text_Rotated(double x, double y, const char *text);
void Plot_Aligned_Text_Rotated(double x, double y, int v, int h, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

void Plot_Boxed_Text(double x, double y, double height, const char *text);
void Plot_Boxed_Number(double x, double y, double height, int number);
void Plot_Boxed_Text_Scaled(double x, double y, double height, double scale, const char *text);
void Plot_Circled_Text(double x, double y, double height, double scale, const char *text);
void Plot_Circled_Number(double x, double y, double height, double scale, int number);

// The 65 fill patterns as a paragraph and a drawing of the print list.
void Write_Fill_Pattern_Legend(FILE *file);
// The legend in a temporary print list (prefix + ".TMP") shown in the viewer.
void Show_Fill_Pattern_Legend(void);
