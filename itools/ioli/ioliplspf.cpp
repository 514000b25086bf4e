// Plot file: header, tables, entities and end.
#include "itools/ioli/ioliplspf.h"

#include "host/hostfmt.h"
#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplrec.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"
#include "vyrlib/vyrfile.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

// Writes the text of a plot file: tables of colours, pens, line types, fonts and fillings, then
// entities that refer to them by index, then the end mark. Beginning a plot stores file and scale
// in Oliplot_State, writes the header, restarts the ids and resets the current pen, font, line
// type and filling, so these are chosen after it. The entity writers take the current choices from
// that state and number elements and points as they go. Ending the plot clears the file from the
// state and closes it.
static const char *const Font_Line[12] = {
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n",
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n",
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n",
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n",
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n",
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n",
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n",
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n",
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n",
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n",
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n",
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n",
};

// Holds the same values as the table above; the padding differs and so does the name in the last
// row.
static const char *const Grey_Font_Line[12] = {
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n",
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n",
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n",
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n",
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n",
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n",
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n",
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n",
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n",
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n",
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n",
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n",
};

// The number in the first line must equal the rows below it, and Set_SPF_Layer limits its argument
// to the same 0 to 4.
static const char Layers[] = "-layers 5\n"
                             " 0 «Folie 1» 1 1 «Schnitt»\n"
                             " 1 «Folie 2» 1 1 «Bewehrung»\n"
                             " 2 «Folie 3» 1 1 «Vermaßung»\n"
                             " 3 «Folie 4» 1 1 «Schraffur»\n"
                             " 4 «Folie 5» 1 1 «Texte»\n";

// Each colour gets seven pens, one per width, and colour 0 is included, so colours + 1 blocks are
// written. The width 0.35 of colour 2 is pen 7 * 2 + 2 = 16.
static void write_pen_blocks(FILE *f, int colours)
{
    for (int c = 0; c <= colours; ++c)
        Print_To_File(f,
                      " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                      " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                      7 * c, c, 7 * c + 1, c, 7 * c + 2, c, 7 * c + 3, c, 7 * c + 4, c, 7 * c + 5, c,
                      7 * c + 6, c);
}

// Sections from the coordinate system to the end of the tables; resets the ids.
static void write_header_tail(FILE *f, double origin_x, double origin_y)
{
    OliplotState &s = Oliplot_State;
    // A plot scale of 2 gives 50, for a label of 1:50 when no world unit is set.
    double ratio = 100.0 / s.plot_scale;
    // The label in the drawing's own units: 1:7, not 1:7000, for a sketch in mm.
    const double own = s.world_unit_m > 0.0 ? ratio * s.world_unit_m : ratio;
    char label[32];
    // A value within 0.05 of a whole number is shown without decimals: 2.03 gives 2, while 2.5
    // stays 2.5. A value that is not finite takes the same branch.
    if (std::fabs(own - std::round(own)) < 0.05 || !std::isfinite(own))
        snprintf(label, sizeof label, "%.0lf", own);
    else
        snprintf(label, sizeof label, "%.1lf", own);
    Print_To_File(f, "-coordinates 1\n");
    // The label is only the name of the system. The ratio follows it unconverted, and the origin
    // is brought to plot units by the scale.
    Print_To_File(f, " 0 «1:%s» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", label, ratio, origin_x * s.plot_scale,
                  origin_y * s.plot_scale);
    Print_To_File(f, "%s", Layers);
    Print_To_File(f, "*EOT\n\n");
    // Entities count on from here, so the header has to be written before the first of them.
    s.point_id = 1;
    s.element_id = 1;
}

void Write_SPF_Header(FILE *f, const char *title, double origin_x, double origin_y, double width,
                      double height)
{
    // The colour count has to be set before the header, because it fixes the length of the tables
    // and later the limits for pens and fillings.
    int n = Oliplot_State.colour_count;
    Print_To_File(f, "kvix-Torvane (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
    Print_To_File(f, "*TABLES\n");
    // These five rows are written whatever the count is, so n should be at least 5.
    Print_To_File(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", n);
    // Colours from 6 on are greys in steps of 20: colour 6 is 20 in each part and colour 7 is 40.
    for (int i = 6; i <= n; ++i)
        Print_To_File(f, "%d  %d %d %d\n", i, 20 * (i - 5), 20 * (i - 5), 20 * (i - 5));
    Print_To_File(f, "-pens %d\n", 7 * (n + 1));
    write_pen_blocks(f, n);
    Print_To_File(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Print_To_File(f, "-fonts 12\n");
    for (const char *line : Font_Line)
        Print_To_File(f, "%s", line);
    // There are three fillings per colour, again with colour 0. Colour 2 has fillings 6 to 8, the
    // first two drawn with pen 20 and the third with pen 14.
    Print_To_File(f, "-fillings %d\n", 3 * n + 3);
    for (int c = 0; c <= n; ++c) {
        Print_To_File(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Print_To_File(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1, 7 * c + 6,
                      7 * c + 6);
        Print_To_File(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    write_header_tail(f, origin_x, origin_y);
}

void Write_SPF_Header_Grey(FILE *f, const char *title, double origin_x, double origin_y,
                           double width, double height)
{
    // This changes the shared state: the count stays 5 after the plot has ended, until it is set
    // anew.
    Oliplot_State.colour_count = 5;
    int n = 5;
    Print_To_File(f, "kvix-Torvane (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width, height);
    Print_To_File(f, "*TABLES\n");
    Print_To_File(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                     " 5  230 230 230\n");
    // One pen more than the blocks hold, because pen 42 is added after them.
    Print_To_File(f, "-pens %d\n", 7 * (n + 1) + 1);
    write_pen_blocks(f, n);
    Print_To_File(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    Print_To_File(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                     "4 1 0 0.1 20.0\n");
    Print_To_File(f, "-fonts 12\n");
    for (const char *line : Grey_Font_Line)
        Print_To_File(f, "%s", line);
    // One filling for each colour from 0 to 5 and two further ones, 6 and 7, make eight.
    Print_To_File(f, "-fillings %d\n", n + 3);
    for (int j = 0; j <= n; ++j)
        Print_To_File(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Print_To_File(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Print_To_File(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    write_header_tail(f, origin_x, origin_y);
}

int Begin_SPF_Plot_With_Header(FILE *file, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const char *title, SpfHeaderWriter writer)
{
    OliplotState &s = Oliplot_State;
    char cut[SPF_TITLE_MAX + 1];
    snprintf(cut, sizeof cut, "%s", title ? title : "");
    // A line break would shift the lines of the header that follow, so the title ends at the first
    // one.
    cut[strcspn(cut, "\r\n")] = '\0'; // one line of the header
    s.plot_file = file;
    // Must be stored before the header is written, since the coordinate section reads the scale
    // from the state.
    s.plot_scale = scale;
    // The state now holds no file, so the functions that test for one treat the plot as not open.
    if (!file)
        return 0;
    // After a turn any corner may be the outermost, so all four are transformed. A field of 10 by
    // 4 turned by a quarter takes 4 by 10 on the sheet.
    double x[4] = {x1, x2, x1, x2}, y[4] = {y1, y1, y2, y2};
    Transform_Points(x, y, 4, 0.0, 0.0, rotation, 1.0);
    // The origin passed to the header is the negated minimum, which puts the lowest corner at
    // zero. Subtracting from 0.0 keeps a minimum of zero from being printed with a minus sign.
    double xmin = x[Find_Extreme_Index(4, x, 0)], xmax = x[Find_Extreme_Index(4, x, 1)];
    double ymin = y[Find_Extreme_Index(4, y, 0)], ymax = y[Find_Extreme_Index(4, y, 1)];
    (writer ? writer : Write_SPF_Header)(file, cut, 0.0 - xmin, 0.0 - ymin, scale * (xmax - xmin), scale * (ymax - ymin));
    Print_To_File(file, "*ENTITIES\n");
    Print_To_File(file, "-setcoorsys 0\n");
    Print_To_File(file, "-setlayer %d\n", 0);
    // Choices made before the plot began are lost here.
    s.line_type = 0;
    s.font = 0;
    s.pen = 0;
    s.filling = 0;
    return 1;
}

// Begins a plot under the given header, its title a format and its arguments.
static int begin_formatted_plot(FILE *file, double x1, double y1, double x2, double y2, double scale,
                                double rotation, SpfHeaderWriter header, const char *format, va_list ap)
{
    // Formatted here once, so that both variadic functions share the code and differ only in the
    // header they pass. The argument list is used up by the call and ended by the caller.
    char title[SPF_TITLE_MAX + 1];
    Format_Plot_Text(title, sizeof title, format, ap);
    return Begin_SPF_Plot_With_Header(file, x1, y1, x2, y2, scale, rotation, title, header);
}

int Begin_SPF_Plot(FILE *file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int result = begin_formatted_plot(file, x1, y1, x2, y2, scale, rotation, Write_SPF_Header, format, ap);
    va_end(ap);
    return result;
}

int Begin_SPF_Plot_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int result = begin_formatted_plot(file, x1, y1, x2, y2, scale, rotation, Write_SPF_Header_Grey, format, ap);
    va_end(ap);
    return result;
}

int End_SPF_Plot(void)
{
    FILE *f = Oliplot_State.plot_file;
    // Ending without an open plot counts as success.
    if (!f)
        return 0;
    Print_To_File(f, "*EOI\n\n");
    // The file is taken out of the state before it is closed, so even a failed close leaves no
    // plot open.
    Oliplot_State.plot_file = nullptr;
    // The unit holds for one plot only and has to be given again before the next header.
    Oliplot_State.world_unit_m = 0.0;
    return Close_Tracked_File(f, 1) == WRITE_OK ? 0 : EOF;
}

void Set_SPF_World_Unit(double metres)
{
    // Zero means that no unit is known, and the label then shows the plain ratio. The header reads
    // the value, so it must be set before the plot begins.
    Oliplot_State.world_unit_m = std::isfinite(metres) && metres > 0.0 ? metres : 0.0;
}

FILE *Open_SPF_Plot_File(const char *name)
{
    // A missing or empty name gives no file, and beginning a plot with that returns 0.
    return name && *name ? Replace_File_Open_Tracked(name) : nullptr;
}

FILE *Get_SPF_File(void)
{
    return Oliplot_State.plot_file;
}

static int clamp(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

int Set_SPF_Pen(int pen)
{
    // The return value is the number of pens, not the pen chosen. With 5 colours it is 42, so a
    // request for pen 60 selects 41.
    int count = 7 * (Oliplot_State.colour_count + 1);
    Oliplot_State.pen = clamp(pen, 0, count - 1);
    return count;
}

int Set_SPF_Filling(int filling)
{
    int count = 3 * (Oliplot_State.colour_count + 1);
    // Any negative number is stored as -1, which switches areas off; numbers too large fall back
    // to the last filling.
    Oliplot_State.filling = filling < 0 ? -1 : clamp(filling, 0, count - 1);
    return count;
}

int Set_SPF_Linetype(int type)
{
    // Types 0 to 3 are the ones that both headers list.
    Oliplot_State.line_type = clamp(type, 0, 3);
    return 4;
}

int Set_SPF_Font(int font)
{
    Oliplot_State.font = clamp(font, 0, 11);
    return 12;
}

void Set_SPF_Layer(int layer)
{
    // The layer is not kept in the state but written at once, so it applies to the entities after
    // it.
    Print_To_File(Oliplot_State.plot_file, "-setlayer %d\n", clamp(layer, 0, 4));
}

static double mirrored_y(double y)
{
    // With a reference of 20 a y of 5 becomes 15. The writers below mirror for themselves, so
    // callers pass y unmirrored.
    return Oliplot_State.y_axis_mode == 2 ? Oliplot_State.mirror_reference - y : y;
}

void Write_SPF_Line(double x1, double y1, double x2, double y2)
{
    OliplotState &s = Oliplot_State;
    if (!s.plot_file)
        return;
    const double my1 = mirrored_y(y1), my2 = mirrored_y(y2);
    // The mirrored values are tested, since those are the ones written and mirroring can enlarge
    // them.
    if (Plot_Number_Fits(x1) && Plot_Number_Fits(my1) && Plot_Number_Fits(x2) && Plot_Number_Fits(my2)) {
        // A sketch has thousands of lines: both records are built in place,
        // byte for byte as the formats below write them.
        HostLine line;
        line.text("-line @").integer(s.element_id).text(" ( @").integer(s.point_id).text(" ");
        line.fixed(x1, 6).text(" ").fixed(my1, 6).text(" ) #").integer(s.point_id + 1).text(" ");
        line.integer(s.pen).text(" ").integer(s.line_type).text(" 1 0.0\n-point @").integer(s.point_id + 1);
        line.text(" ").fixed(x2, 6).text(" ").fixed(my2, 6).text("\n");
        Flush_Plot_Line(line, s.plot_file);
    } else {
        Print_To_File(s.plot_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", s.element_id, s.point_id, x1,
                      my1, s.point_id + 1, s.pen, s.line_type);
        Print_To_File(s.plot_file, "-point @%d %lf %lf\n", s.point_id + 1, x2, my2);
    }
    // A line uses one element id and two point ids. The first line is element 1 with points 1 and
    // 2, where the second point is referred to before its own record defines it; the next line is
    // element 2 with points 3 and 4.
    s.element_id += 1;
    s.point_id += 2;
}

int Is_SPF_Area_Wanted(void)
{
    // Callers ask this before the head, because the current filling is written there as an index
    // and -1 names none.
    return Oliplot_State.plot_file && Oliplot_State.filling >= 0;
}

void Write_SPF_Area_Head(int holes, int segments)
{
    // No line break follows the count, as the first boundary continues on the same line. Each hole
    // then adds its own count and boundary, in that order.
    Print_To_File(Oliplot_State.plot_file, "-area / %d %d\n %d", holes, Oliplot_State.filling, segments);
}

void Write_SPF_Boundary_Count(int segments)
{
    Print_To_File(Oliplot_State.plot_file, " %d", segments);
}

void Write_SPF_Boundary(int n, const double *x, const double *y, int closed_flag, int last_short)
{
    OliplotState &s = Oliplot_State;
    int first = s.point_id;
    for (int i = 0; i < n; ++i) {
        // Each segment names the start of the next one, and the last refers back to the first.
        // Four segments from point 10 refer to 11, 12, 13 and 10.
        int next = i + 1 < n ? s.point_id + 1 : first;
        // Only the coordinates of the last segment are shortened to four decimals, and only on
        // request.
        const char *format = last_short && i == n - 1 ? " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d 0.0 )\n"
                                                      : " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )\n";
        Print_To_File(s.plot_file, format, s.element_id, s.point_id, x[i], mirrored_y(y[i]), next, s.pen, closed_flag);
        s.element_id += 1;
        s.point_id += 1;
    }
}

void Write_SPF_Circle_Boundary(double x, double y, double r)
{
    OliplotState &s = Oliplot_State;
    // The centre is mirrored first and the radius applied afterwards, so cy + r and cy - r are the
    // ends of the two half circles in file coordinates. Each half refers to the start of the
    // other, which closes the circle.
    double cy = mirrored_y(y);
    const char *format = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n";
    if (s.plot_file && Plot_Number_Fits(x) && Plot_Number_Fits(cy + r) && Plot_Number_Fits(cy - r) &&
        Plot_Number_Fits(r)) {
        HostLine half; // both records as the format writes them
        half.text(" 0 ( @").integer(s.element_id).text(" ( @").integer(s.point_id).text(" ").fixed(x, 6).text(" ");
        half.fixed(cy + r, 6).text(" ) #").integer(s.point_id + 1).text(" ").integer(s.pen).text(" 0 0 ").fixed(r, 6);
        half.text(" )\n 0 ( @").integer(s.element_id + 1).text(" ( @").integer(s.point_id + 1).text(" ");
        half.fixed(x, 6).text(" ").fixed(cy - r, 6).text(" ) #").integer(s.point_id).text(" ").integer(s.pen);
        half.text(" 0 0 ").fixed(r, 6).text(" )\n");
        Flush_Plot_Line(half, s.plot_file);
    } else {
        Print_To_File(s.plot_file, format, s.element_id, s.point_id, x, cy + r, s.point_id + 1, s.pen, r);
        Print_To_File(s.plot_file, format, s.element_id + 1, s.point_id + 1, x, cy - r, s.point_id, s.pen, r);
    }
    // Both halves have used an element id and a point id, in either branch.
    s.element_id += 2;
    s.point_id += 2;
}

void Write_SPF_Group(int open)
{
    // Nothing counts the open groups, so each opening call needs its closing one.
    Print_To_File(Oliplot_State.plot_file, open ? "-opengroup\n" : "-closegroup\n");
}

void Write_SPF_Text(double x, double y, int alignment, double angle_deg, int angle_form, const char *text)
{
    OliplotState &s = Oliplot_State;
    if (!s.plot_file)
        return;
    if (!text)
        text = "";
    // The length is in bytes and includes one for the terminator, so abc gives 4.
    int length = (int)strlen(text) + 1;
    // Forms 1 and 2 write the angles 0 and 90 as fixed text and ignore angle_deg; any other form
    // prints the given angle.
    if (angle_form == 1)
        Print_To_File(s.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", length, s.font, alignment, x,
                      mirrored_y(y));
    else if (angle_form == 2)
        Print_To_File(s.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", length, s.font, alignment,
                      x, mirrored_y(y));
    else
        Print_To_File(s.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, s.font, alignment,
                      x, mirrored_y(y), angle_deg);
    Print_To_File(s.plot_file, "    «%s»\n", text);
}
