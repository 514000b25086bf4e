// Graphics of the print list: the "#SHOWGRAFIC" block, the drawing state that
// every drawing function shares, the transform from world coordinates to page
// centimetres, the one-slot save area, colours, fill and dash patterns.
//
// A block starts with Begin_OLI_Graphic and is ended by its caller, who writes
// the line " -1". Every record goes through Print_To_File, so without a graphic
// file nothing is written while the state is updated as usual. The grammar of
// the records is described in docs/grafic-records.md.
//
// Angles are radians inside; the records carry degrees.
#pragma once
#include "host/results.h"
#include "itools/ioli/ioliwrtver.h"

#include <cstdio>

struct PlotRGB {
    int r, g, b;
};

struct OliplotSaveSlot {
    int pen, filling, line_type, font; // plot-file settings
    double base_rotation;
    double text_rotation;
};

struct OliplotState {
    FILE *graphic_file;       // print-list stream of the current block
    FILE *kept_graphic_file;  // kept by Redirect_Graphic_File
    double x_scale, y_scale;  // page cm per world unit
    double smaller_scale, larger_scale;
    double reference_length;  // 0.3 cm in world units (0.3 / larger scale)
    double base_rotation;     // rotation of the whole drawing
    double text_rotation;     // direction of rotated texts
    int x_direction;          // 1: x runs to the right, 3: to the left
    int y_axis_mode;          // 0: y runs upwards, 2: downwards
    int y_mirrored;           // 1 in y axis mode 2
    double orientation_sign;  // +1 when both axes run the same way, else -1
    double mirror_reference;  // y1 + y2 of the frame
    int dimension_toggle;     // staggering of dimension texts that do not fit
    double bbox[4];           // min x, min y, max x, max y (world, before rotation)
    int colour_mode;          // 1: colour records are written
    PlotRGB colour;           // drawing colour (record 50)
    double colour_lightness;  // percent
    PlotRGB colour2;          // second colour (record 51)
    double colour2_lightness;
    int colour_index;         // last index of record 62
    int fill_flag;            // 0: fill patterns select 0, conditional fills draw nothing
    int dimension_style;      // end marks of dimension lines
    OliplotSaveSlot save;
    // plot file
    FILE *plot_file;
    double plot_scale;
    int colour_count;         // colours of the plot colour table besides colour 0
    int pen, line_type, font, filling;
    int point_id, element_id; // next free ids
    double world_unit_m;      // a world unit in metres for the scale line; 0: metres
};

// The one drawing state of the process.
extern OliplotState Oliplot_State;

// Back to the values at program start (plot file and graphic file forgotten,
// not closed). For tests and for a fresh run.
void Reset_Plot_State(void);

// Starts a graphic on file with these scales and base rotation: the derived
// scales, no text rotation, the dimension toggle off.
void Set_Plot_Scales(FILE *file, double x_scale, double y_scale, double rotation);

// Captions: six texts of at most 79 characters, or none. Writes the block head;
// returns 1 when it went to a stream, 0 without one.
int Begin_OLI_Graphic(FILE *file, double x1, double y1, double x2, double y2, double x_scale,
                      double y_scale, double rotation, const char *const *captions);
int Begin_OLI_Graphic_Uniform(FILE *file, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const char *const *captions);
int Begin_OLI_Graphic_Unrotated(FILE *file, double x1, double y1, double x2, double y2,
                                double x_scale, double y_scale);
FILE *Get_Graphic_File(void);

void Save_Plot_State(void);
void Restore_Plot_State(void);

int Set_Plot_Colour_Mode(int mode);
int Get_Plot_Colour_Mode(void);
int Set_Plot_Colour_RGB(PlotRGB colour);
int Set_Plot_Colour_Packed(int packed);
int Set_Plot_Colour_Lightness(double percent);
int Set_Plot_Colour2_RGB(PlotRGB colour);
int Set_Plot_Colour2_Packed(int packed);
int Set_Plot_Colour2_Lightness(double percent);
// Lightness of the colour changed by percent in HLS; each channel ends in 0..255.
void Shade_RGB_By_HLS(int *r, int *g, int *b, double percent);
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int packed, int *r, int *g, int *b);
int Get_Lighter_Screen_Colour(int packed, double percent);
int Get_Darker_Screen_Colour(int packed, double percent);

int Set_Plot_Fill_Flag(int flag);
int Get_Plot_Fill_Flag(void);
void Set_Plot_Fill_Colour(int pattern);
void Clear_Plot_Fill(void);
// The colour records of the graphic file: the characters written (0 outside
// the colour mode), as Print_To_File counts them.
[[nodiscard]] int Write_Plot_Colour_Begin(void);
[[nodiscard]] int Write_Plot_Colour_Fill_Mark(void);
[[nodiscard]] int Write_Plot_Colour_End(void);
int Set_Plot_Indexed_Fill(int index, int pattern);
void Set_Plot_Dash_Pattern(unsigned kind);

// Stores angle x orientation sign, folded below 2 pi (negative values stay).
double Set_Plot_Text_Rotation(double angle);
double Get_Plot_Text_Rotation(void);
// An angle above 2 pi reduced by 2 pi until it no longer is; negative ones stay.
double Fold_Plot_Angle(double angle);

void Redirect_Graphic_File(FILE *file);
void Restore_Graphic_File(void);

void Reset_Plot_Bounding_Box(void);
void Get_Plot_Bounding_Box(double *min_x, double *min_y, double *max_x, double *max_y);
void Widen_Plot_Bounding_Box(double min_x, double min_y, double max_x, double max_y);

// A world point turned by the base rotation (unscaled).
void Turn_Plot_Point(double x, double y, double *tx, double *ty);
void Convert_World_To_Page(double x, double y, double *page_x, double *page_y);
void Convert_Page_Length_To_World(double length, double *x_length, double *y_length);
// Index 0..17 of the first scale 1:n fitting the world box onto the page, or
// -1 (with a message) when none does.
int Choose_Plot_Scale_Index(double page_width, double page_height, double world_width,
                            double world_height);
double Get_Plot_Scale_Denominator(int index);

// qsort callbacks of doubles and of the second of two doubles: an
// OrderResult (negative, 0, positive).
[[nodiscard]] OrderResult Compare_Doubles_Ascending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Doubles_Descending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Second_Ascending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Second_Descending(const void *a, const void *b);
