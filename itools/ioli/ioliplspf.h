// Plot files (".SPF"): the CAD exchange files of the host's plot viewer. While
// one is open, every drawing primitive of the print-list graphics also writes
// its shape into it as an entity, in world coordinates after the base rotation,
// unscaled, with y mirrored (mirror reference - y) when the graphic block's y
// axis runs downwards. The plot-file fields live in Oliplot_State.
#pragma once
#include <cstdio>

enum { SPF_TITLE_MAX = 255 };

typedef void (*SpfHeaderWriter)(FILE *file, const char *title, double origin_x, double origin_y,
                                double width, double height);

// The stream becomes the plot file (the caller opened it; End_SPF_Plot closes
// it). The title is cut at its first line end (it is one line of the header). Without a stream only the plot scale is stored. Returns 1 when a header
// was written.
int Begin_SPF_Plot(FILE *file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, const char *format, ...) __attribute__((format(printf, 8, 9)));
int Begin_SPF_Plot_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char *format, ...) __attribute__((format(printf, 8, 9)));
int Begin_SPF_Plot_With_Header(FILE *file, double x1, double y1, double x2, double y2, double scale,
                               double rotation, const char *title, SpfHeaderWriter writer);
void Write_SPF_Header(FILE *file, const char *title, double origin_x, double origin_y, double width,
                      double height);
void Write_SPF_Header_Grey(FILE *file, const char *title, double origin_x, double origin_y,
                           double width, double height);
// The length of a world unit in metres (a drawing in mm: 0.001), for the
// scale line of the next plot's header: its label gives the drawing's own
// ratio (1:7 for a sketch in mm at 1:7), while the number beside it stays
// 100 / plot scale, as the plot viewer places the entities in metres.
// End_SPF_Plot sets it back to metres.
void Set_SPF_World_Unit(double metres);
// Opens a plot file for Begin_SPF_Plot through a temporary file that
// End_SPF_Plot renames over the old one only when it was written whole; none
// when it cannot be created.
FILE *Open_SPF_Plot_File(const char *name);
// Writes the end and closes the plot file; the result of the close, 0 without
// one: nonzero when a write or the close failed (a plot file of
// Open_SPF_Plot_File then leaves the old one as it was).
int End_SPF_Plot(void);
FILE *Get_SPF_File(void);

// Setters store clamped values and return the size of their table.
int Set_SPF_Pen(int pen);
int Set_SPF_Filling(int filling);
int Set_SPF_Linetype(int type);
int Set_SPF_Font(int font);
// Written at once (layer clamped to 0..4); not stored.
void Set_SPF_Layer(int layer);

// Entity writers of the primitives. Points are world points already turned by
// the base rotation; the y mirror is applied here. Nothing without a plot file.
void Write_SPF_Line(double x1, double y1, double x2, double y2);
// Filled areas: 1 when an area is to be written (plot file open, filling >= 0).
int Is_SPF_Area_Wanted(void);
void Write_SPF_Area_Head(int holes, int segments);
void Write_SPF_Boundary_Count(int segments);
// A closed boundary of straight segments, the last joining the first point.
// closed_flag 1 writes "0 1 0.0" (plain filled polygons), 0 "0 0 0.0";
// last_short writes the last segment's point with four decimals (rectangles).
void Write_SPF_Boundary(int n, const double *x, const double *y, int closed_flag, int last_short);
// Two half circles, the first from the top, the second from the bottom.
void Write_SPF_Circle_Boundary(double x, double y, double r);
void Write_SPF_Group(int open);
// Text entity; angle_form 0: "%lf" angle, 1: "0.", 2: "90.".
void Write_SPF_Text(double x, double y, int alignment, double angle_deg, int angle_form, const char *text);
