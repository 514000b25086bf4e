// Annotation symbols of the print-list graphics: a reinforcement-bar label, a
// bold text, small detail symbols by type code, a hatched strip along a line,
// and leader texts (a leader line to an underlined text, optionally with a
// small flag).
#pragma once

enum {
    REBAR_GRADES = 3,    // grade indices 0..2
    REBAR_DIAMETERS = 12 // bar indices 0..11
};

// Bar line (x1, y1)-(x2, y2); h: size unit in cm; area in cm2, cover in m.
// Nothing is drawn for points less than 5 apart or for a grade or bar index
// out of range.
void Plot_Rebar_Label(double x1, double y1, double x2, double y2, double h, int grade, int bar, double spacing,
                      double area, double cover, double V, int number);
// The text four times, 0.01 cm apart (grouped in the plot file).
void Plot_Bold_Text(double x, double y, const char *text);
// type 0..7; s: size; w: length of types 4 and 5. The first argument is not used.
void Plot_Detail_Symbol(int unused, int type, double s, double x, double y, double w);
// Strip of width e (world) on side 0..3 of the segment, hatched in the plot
// file. A side outside 0..3 or a width of 0 draws nothing.
void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double e, int side);
// Leader from (x1, y1) to the underline that starts at (x2, y2); h: text size
// unit. The text is formatted (at most 255 characters) and trimmed at its end.
void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char *format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with a small flag behind the text unless no_flag is set.
void Plot_Leader_Text_Flag(double x1, double y1, double x2, double y2, int no_flag, double h,
                           const char *format, ...) __attribute__((format(printf, 7, 8)));
