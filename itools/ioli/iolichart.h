// Small charts of the print list: a chart frame with two axes, arrow heads,
// captions, ticks and an optional grid, opened as a graphic block of its own; a
// quick x-y curve in a block of its own; and value curves drawn into a box of
// the current drawing (values across, stations along the height).
#pragma once
#include <cstdio>

struct PlotChartFrame {
    double width, height;              // page size of the chart, cm
    double top, right, bottom, left;   // margins between the value range and the frame, cm
    double x_min, x_max;               // value range of the x axis
    double y_min, y_max;
    int x_mode;                        // 1: x grows to the right, else to the left (3: caption before its point)
    int y_mode;                        // 0: y grows upwards, else downwards (2: caption placed below)
    double x_step, y_step;             // tick spacing; 0 or less: no ticks
    int grid;                          // not 0: dotted grid line at every tick
    char x_caption[100], y_caption[100];
};

PlotChartFrame *Init_Plot_Chart_Frame(PlotChartFrame *frame);
// Opens the chart's graphic block on the stream and draws its axes. Returns 1
// (nothing written) when a value range is empty or the page leaves no room
// for it, else 0; the block stays open until End_Plot_Chart.
int Begin_Plot_Chart(FILE *file, const PlotChartFrame *frame);
// Writes the block's end line while a chart is open.
void End_Plot_Chart(void);
// The start of a run: no chart block begun.
void Reset_Plot_Chart_State(void);
// A block of its own with the axes and the curve through n points, 1 cm round
// the data and the origin. Nothing without an open chart or without data.
int Plot_Quick_Curve(FILE *file, int n, const double *xs, const double *ys, int x_mode, int y_mode,
                     double width, double height);
// Values across the box (x1, y1)-(x2, y2), stations at their positions along
// its height; 2 to 100 stations. The first and last value are set to 0 when
// all values are equal. Returns 1 when drawn, 0 when refused.
int Plot_Value_Curve(double x1, double y1, double x2, double y2, const double *positions, double *values, int n,
                     const char *caption, const char *title, double h);
// The same with the stations spread evenly over the height (first station s1,
// last s2).
int Plot_Value_Curve_Even(double x1, double y1, double x2, double y2, double s1, double s2, double *values,
                          int n, const char *caption, const char *title, double h);
