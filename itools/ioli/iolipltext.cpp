// Texts, framed labels and the fill-pattern legend of the print-list graphics.
#include "itools/ioli/iolipltext.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"
#include "vyrlib/vyrfile.h"

#include <cstdarg>
#include <cstring>

// Turns world points and strings into text records of the current graphic block and, in step with
// them, text entities of the plot file. The unframed text calls choose a record code and a keypad
// alignment and end in plain_text or rotated_text, which scale the point for the block and hand
// the unscaled one to Write_SPF_Text. Framed labels add fills and outlines from the primitives and
// set the fill colour in between a save and a restore of the plot state. The legend draws with the
// same calls, so Show_Fill_Pattern_Legend sets the shared Oliplot_State aside and puts it back.
enum { ANGLE_VALUE = 0, ANGLE_ZERO = 1, ANGLE_NINETY = 2 };

// The code is a plain sum: centred and middle give 200 + 2 + 8 = 210, the number Plot_Centred_Text
// passes directly. An h other than 1 or 4 counts as left, a v other than 0 or 4 as 2.
int Get_Plot_Text_Code(int v, int h)
{
    return 200 + (h == 1 ? 4 : h == 4 ? 2 : 1) + (v == 0 ? 0 : v == 4 ? 8 : 24);
}

// Row and column add up to the key: v 2 with h 3 gives 6 + 1 = 7, v 0 with h 1 gives 0 + 3 = 3. If
// either value is outside the table the result is 5, the centre.
int Get_SPF_Text_Alignment(int v, int h)
{
    int column = h == 3 ? 1 : h == 4 ? 2 : h == 1 ? 3 : 0;
    int row = v == 0 ? 0 : v == 4 ? 3 : v == 2 ? 6 : -1;
    return column && row >= 0 ? row + column : 5;
}

static const char *or_empty(const char *text)
{
    return text ? text : "";
}

// An unturned text: record 2 (code 0) or record 9 with the code.
static void plain_text(double x, double y, int code, int alignment, int angle_form, double angle,
                       const char *text)
{
    const OliplotState &s = Oliplot_State;
    text = or_empty(text);
    // Only the block's records take scaled coordinates; x and y stay unscaled for the entity.
    double px = x * s.x_scale, py = y * s.y_scale;
    if (code == 0)
        Print_To_File(s.graphic_file, " 2 %lf %lf «%s»\n", px, py, text);
    else
        Print_To_File(s.graphic_file, " 9 %lf %lf %lf %lf %d «%s»\n", px, py, px, py, code, text);
    Write_SPF_Text(x, y, alignment, angle, angle_form, text);
}

// A text along the text rotation: record 14, then record 3 (code 0) or 10.
static void rotated_text(double x, double y, int code, int alignment, const char *text)
{
    const OliplotState &s = Oliplot_State;
    text = or_empty(text);
    // The turn overwrites x and y, so the record and the entity both use the turned point.
    Turn_Plot_Point(x, y, &x, &y);
    Print_To_File(s.graphic_file, " 14 %lf 0\n", (s.text_rotation - s.base_rotation) * RAD_TO_DEG);
    double px = x * s.x_scale, py = y * s.y_scale;
    if (code == 0)
        Print_To_File(s.graphic_file, " 3 %lf %lf «%s»\n", px, py, text);
    else
        Print_To_File(s.graphic_file, " 10 %lf %lf %lf %lf %d «%s»\n", px, py, px, py, code, text);
    Write_SPF_Text(x, y, alignment, (s.base_rotation + s.text_rotation) * RAD_TO_DEG, ANGLE_VALUE, text);
}

void Plot_Text(double x, double y, const char *text)
{
    // Code 0 selects the short record; 7 is the keypad value of v 2 with h 3.
    plain_text(x, y, 0, 7, ANGLE_ZERO, 0.0, text);
}

void Plot_Rotated_Text(double x, double y, const char *text)
{
    rotated_text(x, y, 0, 7, text);
}

void Plot_Centred_Text(double x, double y, const char *text)
{
    plain_text(x, y, 210, 5, ANGLE_ZERO, 0.0, text);
}

void Plot_Right_Aligned_Text(double x, double y, const char *text)
{
    plain_text(x, y, 212, 6, ANGLE_ZERO, 0.0, text);
}

void Plot_Text_Below(double x, double y, const char *text)
{
    plain_text(x, y, 226, 8, ANGLE_ZERO, 0.0, text);
}

void Plot_Text_Above(double x, double y, const char *text)
{
    plain_text(x, y, 202, 2, ANGLE_ZERO, 0.0, text);
}

void Plot_Vertical_Text(double x, double y, const char *text)
{
    // 466 is the centred code 210 plus 256. The angle form fixes the entity's angle at "90.", so
    // the 0.0 is not what gets written.
    plain_text(x, y, 466, 5, ANGLE_NINETY, 0.0, text);
}

void Format_Plot_Text(char *text, size_t size, const char *format, va_list ap)
{
    // Set first, so that a null format leaves an empty string; size must therefore be at least 1.
    text[0] = '\0';
    if (format)
        vsnprintf(text, size, format, ap);
}

void Plot_Aligned_Text(double x, double y, int v, int h, const char *format, ...)
{
    char text[PLOT_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    Format_Plot_Text(text, sizeof text, format, ap);
    va_end(ap);
    const OliplotState &s = Oliplot_State;
    // The angle reaches only the plot file entity; the block gets an unturned record.
    plain_text(x, y, Get_Plot_Text_Code(v, h), Get_SPF_Text_Alignment(v, h), ANGLE_VALUE,
               (s.base_rotation + s.text_rotation) * RAD_TO_DEG, text);
}

void Plot_Centred_Text_Rotated(double x, double y, const char *text)
{
    rotated_text(x, y, 210, 5, text);
}

void Plot_Aligned_Text_Rotated(double x, double y, int v, int h, const char *format, ...)
{
    char text[PLOT_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    Format_Plot_Text(text, sizeof text, format, ap);
    va_end(ap);
    rotated_text(x, y, Get_Plot_Text_Code(v, h), Get_SPF_Text_Alignment(v, h), text);
}

// The box behind and around a label, half width hx and half height hy.
static void box(double x, double y, double hx, double hy, const char *text)
{
    // The fill comes before the frame and the text, which would otherwise be painted over.
    Set_Plot_Fill_Colour(0);
    Plot_Filled_Rectangle(x - hx, y - hy, x + hx, y + hy);
    Plot_Line(x - hx, y - hy, x - hx, y + hy);
    Plot_Line(x - hx, y + hy, x + hx, y + hy);
    Plot_Line(x + hx, y + hy, x + hx, y - hy);
    Plot_Line(x + hx, y - hy, x - hx, y - hy);
    Plot_Centred_Text_Rotated(x, y, text);
}

// Half width of a box as a multiple of its half height. One character gives 1, a square box;
// longer texts take 0.8 for each character, so "123" gives 2.4. An empty text gives 0, a box
// without width.
static double box_width_factor(const char *text)
{
    double length = (double)strlen(text);
    return length > 1.1 ? 0.8 * length : length;
}

void Plot_Boxed_Text(double x, double y, double height, const char *text)
{
    text = or_empty(text);
    Print_To_File(Oliplot_State.graphic_file, " 13 %lf\n", height);
    Save_Plot_State();
    // Dividing by the y scale cancels the scaling of the records. Height 10 at y scale 2 gives hy
    // = 4, and "123" then gets a half width of 2.4 * 4 = 9.6. The scale must not be zero.
    double hy = 0.8 * height / Oliplot_State.y_scale;
    box(x, y, box_width_factor(text) * hy, hy, text);
    Restore_Plot_State();
}

void Plot_Boxed_Number(double x, double y, double height, int number)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Boxed_Text(x, y, height, text);
}

void Plot_Boxed_Text_Scaled(double x, double y, double height, double scale, const char *text)
{
    text = or_empty(text);
    Print_To_File(Oliplot_State.graphic_file, " 4 %d\n", 2);
    Save_Plot_State();
    // Here the caller's scale, also nonzero, takes the place of the state's y scale.
    double hy = 0.8 * height / scale;
    box(x, y, box_width_factor(text) * hy, hy, text);
    Restore_Plot_State();
}

void Plot_Circled_Text(double x, double y, double height, double scale, const char *text)
{
    text = or_empty(text);
    Save_Plot_State();
    Print_To_File(Oliplot_State.graphic_file, " 38 %d %s %d\n", 0, " ", 0);
    Set_Plot_Fill_Colour(0);
    Print_To_File(Oliplot_State.graphic_file, " 4 %d\n", 2);
    double length = (double)strlen(text);
    // The size grows with the text length, and a single character gets half as much again. With
    // height / scale = 3, "12" gives 2 * 3 * 1.52 = 9.12 and "7" gives 1 * 3 * 1.52 * 1.5 = 6.84.
    double d = length * (height / scale) * 1.52;
    if (length < 1.1)
        d *= 1.5;
    Plot_Filled_Circle(x, y, d);
    Plot_Arc(x, y, d, 0.0, 360.0);
    Plot_Centred_Text_Rotated(x, y, text);
    Restore_Plot_State();
}

void Plot_Circled_Number(double x, double y, double height, double scale, int number)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Circled_Text(x, y, height, scale, text);
}

void Write_Fill_Pattern_Legend(FILE *file)
{
    Print_OLI_Free_Text(file, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Begin_OLI_Graphic_Unrotated(file, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0);
    double x = 0.0, y = 0.0;
    // Cells of 2.5 by 2.0 in rows of six: ten full rows hold patterns 0 to 59, an eleventh holds
    // 60 to 64.
    for (int i = 0; i <= 64; ++i) {
        Set_Plot_Fill_Colour(i);
        Plot_Filled_Rectangle(x, y, x + 2.5, y + 2.0);
        Plot_Line(x, y, x, y + 2.0);
        Plot_Line(x, y + 2.0, x + 2.5, y + 2.0);
        Plot_Line(x + 2.5, y + 2.0, x + 2.5, y);
        Plot_Line(x + 2.5, y, x, y);
        // A small patch in fill 0, centred on the cell, keeps the number readable on dense
        // patterns.
        Set_Plot_Fill_Colour(0);
        Plot_Filled_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        snprintf(number, sizeof number, "%d", i);
        Plot_Centred_Text(x + 1.25, y + 1.0, number);
        // 12.5 is the left edge of the sixth cell. Steps of 2.5 add up exactly in binary, so the
        // comparison is reliable.
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    Print_To_File(file, " -1\n");
}

void Show_Fill_Pattern_Legend(void)
{
    FILE *file = Open_Prefixed_File(".TMP", "w");
    if (!file)
        return;
    // The legend is a print list of its own: the drawing in progress (its
    // graphic file, scales and plot file) is kept aside meanwhile.
    OliplotState kept = Oliplot_State;
    // The entity writers do nothing without a plot file, so the legend stays out of one that is
    // open for the drawing.
    Oliplot_State.plot_file = nullptr;
    Write_Fill_Pattern_Legend(file);
    Oliplot_State = kept;
    // Buffered output may fail only at the close, so its result decides whether the list is shown.
    // The viewer is also started only after the file is complete.
    int failed = fclose(file) != 0;
    char name[FILE_NAME_MAX + 2];
    if (failed || !Copy_Prefixed_File_Name(name, ".TMP", (int)sizeof name))
        return;
    Quick_OLI_View(Get_File_Prefix(), name);
}
