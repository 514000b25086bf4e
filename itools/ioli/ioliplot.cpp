// Print-list graphic block and drawing state.
#include "itools/ioli/ioliplot.h"

#include "host/px/hostpx.h"
#include "itools/geo/geo2d.h"
#include "itools/screen/scrutil.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>

// Keeps the one drawing state of the process and writes the records that start a print-list
// graphic, bracket its state changes and select its colours, fills and dash patterns. Beginning a
// block stores scales, rotation and axis directions first; text rotation, point conversion and the
// fill and dash records then work from that stored state. Setters update the state even when
// colour mode is off, and only the record is dropped. Saving and restoring go in pairs around a
// temporary change. The scales start at 0, so lengths can be converted only after a block has set
// them.
static const OliplotState Initial_State = {
    nullptr, nullptr, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 1.0, 0.0, 0,
    {1e100, 1e100, -1e100, -1e100},
    0, {0, 0, 0}, 0.0, {0, 0, 0}, 0.0, 0, 1, 0,
    {0, 0, 0, 0, 0.0, 0.0},
    nullptr, 0.0, 5, 0, 0, 0, 0, 1, 1, 0.0,
};

OliplotState Oliplot_State = Initial_State;

void Reset_Plot_State(void)
{
    Oliplot_State = Initial_State;
    Set_OLI_Format_Version(OLI_FORMAT_VERSION);
}

FILE *Get_Graphic_File(void)
{
    return Oliplot_State.graphic_file;
}

// Axis directions and the orientation sign are not set here: they keep their former values unless
// Begin_OLI_Graphic sets them afterwards. The larger scale must not be zero, because the reference
// length is divided by it; with scales 2 and 5 it becomes 0.3 / 5 = 0.06 world units.
void Set_Plot_Scales(FILE *file, double x_scale, double y_scale, double rotation)
{
    OliplotState &s = Oliplot_State;
    s.graphic_file = file;
    s.dimension_toggle = 0;
    s.x_scale = x_scale;
    s.y_scale = y_scale;
    s.smaller_scale = fmin(x_scale, y_scale);
    s.larger_scale = fmax(x_scale, y_scale);
    s.reference_length = 0.3 / s.larger_scale;
    s.base_rotation = rotation;
    s.text_rotation = 0.0;
}

int Begin_OLI_Graphic(FILE *file, double x1, double y1, double x2, double y2, double x_scale,
                      double y_scale, double rotation, const char *const *captions)
{
    OliplotState &s = Oliplot_State;
    Set_Plot_Scales(file, x_scale, y_scale, rotation);

    // A rotation that rounds to 0.000 leaves the frame as given. Otherwise the frame grows to the
    // box around its four turned corners, so that the turned drawing still fits.
    if (Round_To_Decimals(fabs(rotation), 3) != 0.0) {
        double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
        Transform_Points(x, y, 4, 0.0, 0.0, rotation, 1.0);
        double xmin = x[Find_Extreme_Index(4, x, 0)], xmax = x[Find_Extreme_Index(4, x, 1)];
        double ymin = y[Find_Extreme_Index(4, y, 0)], ymax = y[Find_Extreme_Index(4, y, 1)];
        // Minimum and maximum go back in the order the caller gave, since that order carries the
        // axis direction. A frame with y1 = 10 and y2 = 0 gets the turned maximum as y1 and the
        // minimum as y2, and so still runs downwards.
        bool x_up = x2 > x1, y_up = y2 > y1;
        x1 = x_up ? xmin : xmax;
        x2 = x_up ? xmax : xmin;
        y1 = y_up ? ymin : ymax;
        y2 = y_up ? ymax : ymin;
    }

    // Taken after the turning, so it belongs to the turned frame and not to the corners passed in.
    s.mirror_reference = y1 + y2;
    s.x_direction = x2 > x1 ? 1 : 3;
    if (y2 > y1) {
        s.y_axis_mode = 0;
        s.y_mirrored = 0;
    } else {
        s.y_axis_mode = 2;
        s.y_mirrored = 1;
    }
    // With x to the right and y downwards the sign is -1, because mirroring one axis reverses the
    // sense of rotation. Set_Plot_Text_Rotation then stores an angle of 0.5 as -0.5.
    s.orientation_sign = ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0;

    if (!captions) {
        Print_To_File(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        int flag[6];
        // A null or empty caption counts as absent. The flags announce which text lines follow, so
        // both must be decided by the same test.
        for (int i = 0; i < 6; ++i)
            flag[i] = captions[i] && captions[i][0] != '\0';
        // Two groups of three: each flag line is followed at once by its own texts. Flags 1 0 1
        // are followed by exactly two lines, captions 0 and 2 of that group.
        for (int part = 0; part < 2; ++part) {
            const int *f = flag + 3 * part;
            Print_To_File(file, part == 0 ? "#SHOWGRAFIC\n %d %d %d\n" : " %d %d %d\n", f[0], f[1], f[2]);
            for (int i = 0; i < 3; ++i)
                if (f[i])
                    Print_To_File(file, " %.79s\n", captions[3 * part + i]);
        }
    }
    Print_To_File(file, "%d\n", -1);
    // The order is both x values, then both y values, not two corners. Descending pairs are
    // written as they are.
    Print_To_File(file, "%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale, y2 * y_scale);
    return file != nullptr;
}

int Begin_OLI_Graphic_Uniform(FILE *file, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const char *const *captions)
{
    return Begin_OLI_Graphic(file, x1, y1, x2, y2, scale, scale, rotation, captions);
}

int Begin_OLI_Graphic_Unrotated(FILE *file, double x1, double y1, double x2, double y2,
                                double x_scale, double y_scale)
{
    return Begin_OLI_Graphic(file, x1, y1, x2, y2, x_scale, y_scale, 0.0, nullptr);
}

// There is a single slot, so a second save before the restore overwrites the first values. Colour
// mode and plot file must not change in between, or record 52 would lack its 53 and the plot
// settings would be restored from a stale slot.
void Save_Plot_State(void)
{
    OliplotState &s = Oliplot_State;
    Print_To_File(s.graphic_file, " 30\n");
    if (s.colour_mode)
        Print_To_File(s.graphic_file, " 52\n");
    if (s.plot_file) {
        s.save.pen = s.pen;
        s.save.filling = s.filling;
        s.save.line_type = s.line_type;
        s.save.font = s.font;
    }
    s.save.text_rotation = s.text_rotation;
    s.save.base_rotation = s.base_rotation;
}

void Restore_Plot_State(void)
{
    OliplotState &s = Oliplot_State;
    Print_To_File(s.graphic_file, " 31\n");
    if (s.colour_mode)
        Print_To_File(s.graphic_file, " 53\n");
    if (s.plot_file) {
        s.pen = s.save.pen;
        s.filling = s.save.filling;
        s.line_type = s.save.line_type;
        s.font = s.save.font;
    }
    s.text_rotation = s.save.text_rotation;
    s.base_rotation = s.save.base_rotation;
}

int Set_Plot_Colour_Mode(int mode)
{
    Oliplot_State.colour_mode = mode;
    return mode;
}

int Get_Plot_Colour_Mode(void)
{
    return Oliplot_State.colour_mode;
}

// Writes "50" or "51" with the colour shaded by the lightness (colour mode only).
static int write_colour(const char *format, PlotRGB c, double lightness)
{
    // The shading works on a copy, so the stored colour stays unshaded and repeated lightness
    // changes do not add up.
    Shade_RGB_By_HLS(&c.r, &c.g, &c.b, lightness);
    if (!Oliplot_State.colour_mode)
        return 0;
    return Print_To_File(Oliplot_State.graphic_file, format, c.r, c.g, c.b);
}

int Set_Plot_Colour_RGB(PlotRGB colour)
{
    Oliplot_State.colour = colour;
    return write_colour("50 %d %d %d\n", colour, Oliplot_State.colour_lightness);
}

static PlotRGB unpacked(int packed)
{
    PlotRGB c;
    Unpack_RGB(packed, &c.r, &c.g, &c.b);
    return c;
}

int Set_Plot_Colour_Packed(int packed)
{
    return Set_Plot_Colour_RGB(unpacked(packed));
}

// Writes the stored colour again with the new lightness, so the change takes effect without
// setting the colour anew.
int Set_Plot_Colour_Lightness(double percent)
{
    Oliplot_State.colour_lightness = percent;
    return write_colour("50 %d %d %d\n", Oliplot_State.colour, percent);
}

int Set_Plot_Colour2_RGB(PlotRGB colour)
{
    Oliplot_State.colour2 = colour;
    return write_colour("51 %d %d %d\n", colour, Oliplot_State.colour2_lightness);
}

int Set_Plot_Colour2_Packed(int packed)
{
    return Set_Plot_Colour2_RGB(unpacked(packed));
}

int Set_Plot_Colour2_Lightness(double percent)
{
    OliplotState &s = Oliplot_State;
    s.colour2_lightness = percent;
    s.colour = s.colour2;
    return write_colour("50 %d %d %d\n", s.colour, s.colour_lightness);
}

static int byte(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

void Shade_RGB_By_HLS(int *r, int *g, int *b, double percent)
{
    Shade_RGB_Values(r, g, b, percent);
    *r = byte(*r);
    *g = byte(*g);
    *b = byte(*b);
}

// Red lies in the lowest byte: 1, 2, 3 give 0x030201. Each channel is clamped first, since a value
// such as 300 would otherwise spill into its neighbour.
int Pack_RGB(int r, int g, int b)
{
    return byte(r) | byte(g) << 8 | byte(b) << 16;
}

// Channels with a null pointer are skipped, and bits above the lowest 24 are ignored.
void Unpack_RGB(int packed, int *r, int *g, int *b)
{
    if (r)
        *r = packed & 0xFF;
    if (g)
        *g = (packed >> 8) & 0xFF;
    if (b)
        *b = (packed >> 16) & 0xFF;
}

static int shaded_screen_colour(int packed, double percent)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    Shade_RGB_By_HLS(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

int Get_Lighter_Screen_Colour(int packed, double percent)
{
    return shaded_screen_colour(packed, percent);
}

int Get_Darker_Screen_Colour(int packed, double percent)
{
    return shaded_screen_colour(packed, -percent);
}

int Set_Plot_Fill_Flag(int flag)
{
    Oliplot_State.fill_flag = flag;
    return flag;
}

int Get_Plot_Fill_Flag(void)
{
    return Oliplot_State.fill_flag;
}

void Set_Plot_Fill_Colour(int pattern)
{
    if (Oliplot_State.fill_flag)
        Print_To_File(Oliplot_State.graphic_file, " 20  %d\n", pattern);
    else
        Print_To_File(Oliplot_State.graphic_file, " 20  0\n");
}

void Clear_Plot_Fill(void)
{
    Print_To_File(Oliplot_State.graphic_file, " 20  0\n");
}

static int colour_record(const char *record)
{
    if (!Oliplot_State.colour_mode)
        return 0;
    return Print_To_File(Oliplot_State.graphic_file, "%s", record);
}

int Write_Plot_Colour_Begin(void)
{
    return colour_record("61\n");
}

int Write_Plot_Colour_Fill_Mark(void)
{
    return colour_record("59\n");
}

int Write_Plot_Colour_End(void)
{
    return colour_record("60\n");
}

// The result depends on the mode: outside colour mode it is the index itself and nothing is stored
// or written, otherwise the count of the last record written.
int Set_Plot_Indexed_Fill(int index, int pattern)
{
    OliplotState &s = Oliplot_State;
    if (!s.colour_mode)
        return index;
    s.colour_index = index;
    if (!s.fill_flag)
        return Print_To_File(s.graphic_file, "20 0\n");
    // The order matters: the index comes before mark 59, the pattern between that mark and the
    // closing record 60.
    Print_To_File(s.graphic_file, "61\n");
    Print_To_File(s.graphic_file, "62 %d\n", index);
    Print_To_File(s.graphic_file, "59\n");
    Print_To_File(s.graphic_file, " 20  %d\n", pattern);
    return Print_To_File(s.graphic_file, "60\n");
}

void Set_Plot_Dash_Pattern(unsigned kind)
{
    // Each count must equal the number of lengths in its string. Kind 0 has none and writes a
    // blank in their place.
    static const struct {
        int count;
        const char *lengths;
    } pattern[] = {
        {0, " "},
        {2, "0.1 0.1"},
        {2, "0.03 0.05"},
        {4, "0.28 0.05 0.04 0.05"},
        {2, "0.01 0.28"},
    };
    // Kinds above 4 fall back to 0; a negative argument wraps to a large unsigned value and ends
    // there too.
    unsigned k = kind <= 4 ? kind : 0;
    Print_To_File(Oliplot_State.graphic_file, " 38 %d %s %d\n", pattern[k].count, pattern[k].lengths, 0);
}

double Fold_Plot_Angle(double angle)
{
    // Subtracting from infinity never makes it smaller, so the loop below would not end.
    if (!std::isfinite(angle))
        return angle;
    // Shortens the loop for large angles, where single subtractions take long or are lost to
    // rounding. The added turn makes whole multiples end at 2 pi, as they do by plain subtraction,
    // and not at 0.
    if (angle > 32.0 * TWO_PI)
        angle = fmod(angle, TWO_PI) + TWO_PI;
    while (angle > TWO_PI)
        angle -= TWO_PI;
    return angle;
}

// The sign is applied before folding, so with sign -1 an angle of 3 pi is stored as -3 pi,
// unfolded.
double Set_Plot_Text_Rotation(double angle)
{
    Oliplot_State.text_rotation = Fold_Plot_Angle(angle * Oliplot_State.orientation_sign);
    return Oliplot_State.text_rotation;
}

double Get_Plot_Text_Rotation(void)
{
    return Oliplot_State.text_rotation;
}

// Only one stream is kept: a second redirection before the restore loses the first. No stream is
// opened or closed here.
void Redirect_Graphic_File(FILE *file)
{
    Oliplot_State.kept_graphic_file = Oliplot_State.graphic_file;
    Oliplot_State.graphic_file = file;
}

void Restore_Graphic_File(void)
{
    Oliplot_State.graphic_file = Oliplot_State.kept_graphic_file;
}

// The empty box has its minima above its maxima, so the first widening replaces all four sides,
// and a reader can recognise a box that nothing has widened.
void Reset_Plot_Bounding_Box(void)
{
    for (int i = 0; i < 4; ++i)
        Oliplot_State.bbox[i] = Initial_State.bbox[i];
}

void Get_Plot_Bounding_Box(double *min_x, double *min_y, double *max_x, double *max_y)
{
    const double *b = Oliplot_State.bbox;
    if (min_x)
        *min_x = b[0];
    if (min_y)
        *min_y = b[1];
    if (max_x)
        *max_x = b[2];
    if (max_y)
        *max_y = b[3];
}

void Widen_Plot_Bounding_Box(double min_x, double min_y, double max_x, double max_y)
{
    double *b = Oliplot_State.bbox;
    b[0] = fmin(b[0], min_x);
    b[1] = fmin(b[1], min_y);
    b[2] = fmax(b[2], max_x);
    b[3] = fmax(b[3], max_y);
}

void Turn_Plot_Point(double x, double y, double *tx, double *ty)
{
    Transform_Points(&x, &y, 1, 0.0, 0.0, Oliplot_State.base_rotation, 1.0);
    *tx = x;
    *ty = y;
}

// Turning comes before scaling; with unequal scales the other order would give a different point.
void Convert_World_To_Page(double x, double y, double *page_x, double *page_y)
{
    Turn_Plot_Point(x, y, &x, &y);
    if (page_x)
        *page_x = x * Oliplot_State.x_scale;
    if (page_y)
        *page_y = y * Oliplot_State.y_scale;
}

void Convert_Page_Length_To_World(double length, double *x_length, double *y_length)
{
    if (x_length)
        *x_length = length / Oliplot_State.x_scale;
    if (y_length)
        *y_length = length / Oliplot_State.y_scale;
}

// Ascending, so the search in Choose_Plot_Scale_Index finds the largest drawing that fits. The
// length 18 is repeated in both functions below.
static const double Scale_Denominator[18] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                             200, 250, 300, 350, 400, 500, 750, 1000, 1500};

double Get_Plot_Scale_Denominator(int index)
{
    return index >= 0 && index < 18 ? Scale_Denominator[index] : 0.0;
}

int Choose_Plot_Scale_Index(double page_width, double page_height, double world_width,
                            double world_height)
{
    // World sizes are in metres and page sizes in cm, hence the 100. A page of 16 x 20 and a world
    // of 8 x 5 give min(0.02, 0.04) = 0.02. The comparison is strict, so 1:50 just fails and 1:75,
    // index 4, is chosen.
    double m = fmin(page_width / (100.0 * world_width), page_height / (100.0 * world_height));
    for (int i = 0; i < 18; ++i)
        if (1.0 / Scale_Denominator[i] < m)
            return i;
    Set_Message_Mode(0);
    Output_Message("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                         "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

// Compares instead of subtracting, because a difference of 0.2 cut to an integer would count as
// equal.
static int compare(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

OrderResult Compare_Doubles_Ascending(const void *a, const void *b)
{
    return compare(*(const double *)a, *(const double *)b);
}

OrderResult Compare_Doubles_Descending(const void *a, const void *b)
{
    return compare(*(const double *)b, *(const double *)a);
}

// Expects elements of two doubles, so the sort must be given that element size. The first value
// does not break ties.
OrderResult Compare_Second_Ascending(const void *a, const void *b)
{
    return compare(((const double *)a)[1], ((const double *)b)[1]);
}

OrderResult Compare_Second_Descending(const void *a, const void *b)
{
    return compare(((const double *)b)[1], ((const double *)a)[1]);
}
