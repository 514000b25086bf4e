// The elevation sketch of a hinged connection in the print list and in the
// position's plot file, and the drawing style that the sketch, the notch
// check and the section plots share.
#pragma once
#include <cstdio>

struct GelenkanschlRecord;

struct GelenkanschlPlotStyle {
    int cut_lines_bc;        // the cut lines B-B and C-C and their plots
    int cut_line_a;          // the cut line A-A and its plot
    double section_x_offset; // cm: offset of the B-B/C-C plots from the left margin
    double sketch_width;     // cm: width of the sketch with its margins
    int bolt_fill_index;
    int bolt_slot;
    int weld_fill_index;
    int weld_slot;
    int plate_fill_index;
    int plate_slot;
    int flange_fill_index;
    int flange_slot;
    int web_fill_index;
    int column_fill_index;
    int web_slot;
};

extern GelenkanschlPlotStyle Gelenkanschl_Plot_Style;

// Draws the sketch of the record into the print list (and, with plot_files,
// into the plot file); fills Gelenkanschl_Plot_Style. Returns the scale in mm
// of the connection per cm of paper for the section plots, 0 when no sketch
// was drawn.
double Plot_Gelenkanschl_Sketch(const GelenkanschlRecord *record, FILE *file, int plot_files);

// The start of a run: the style cleared.
void Reset_Gelenkanschl_Sketch_State(void);
