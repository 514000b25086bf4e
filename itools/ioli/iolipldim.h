// The dimension line of the print-list graphics: the line between two points
// extended beyond both, extension strokes and end marks (dots or oblique
// ticks, by the dimension style), and the value text beside the line with an
// optional smaller second text. Texts too long for a centred dimension are
// staggered between successive dimensions.
#pragma once

enum {
    DIM_NO_FIRST_MARK = 1,  // no stroke and no end mark at the first point
    DIM_NO_SECOND_MARK = 2, // nor at the second
    DIM_DOT_MARKS = 8,      // end marks are dots, else oblique ticks
};

int Set_Dimension_Style(int style);
int Get_Dimension_Style(void);
// t: size unit in page cm (text height 2.1 t); width: the value text's length
// in world units; placement -1 before the first point, 1 after the second,
// other values centred. Returns 0, or 2.0 / 3.2 for a staggered text.
// The second text (a tenths digit, the half mark) is written as an aligned
// text (record 10, its baseline's left end at the point) behind the value text
// in the direction the value reads on the page, three quarters high and with
// its baseline a quarter of the text height above the value's baseline, so
// that "54" and "3" read 54.3 and never 543.
double Plot_Dimension(double x1, double y1, double x2, double y2, double t, const char *value,
                      const char *second, double width, int placement);
// The length the second text adds behind the value text, in page cm for the
// size unit t: the gap and its digits; 0 for none (empty or led by a blank).
double Dimension_Second_Text_Length(double t, const char *second);
