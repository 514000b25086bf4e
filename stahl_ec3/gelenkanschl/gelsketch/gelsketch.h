// Sketch of a hinged connection in the print list and in the position's plot
// file: an elevation of the joint with the main beam (HT) cut and the
// secondary beams (NT) seen from the side, their notches, cleats or plates,
// welds, bolts, labels, hinge marks, the cut lines A-A, B-B, C-C and the
// dimension chains. The drawing style it fills is shared with the notch check
// and the section plots (gelplot.h).
//
// Coordinates are mm of the connection with y running down the page; the
// drawing is scaled into cm of the page.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>
#include <memory>

// Cap heights in cm of the sketches' texts as the print-list renderer reads
// them (record 13): the labels (text size 9) and the legend (text size 7).
constexpr double GELENKANSCHL_TEXT_HEIGHT = 0.25;
constexpr double GELENKANSCHL_LEGEND_HEIGHT = 0.2;

// The drawing style of the hinged-connection sketches.
struct GelenkanschlPlotStyle {
    int cut_lines_bc;          // B-B and C-C are drawn and plotted
    int cut_line_a;            // A-A is drawn and plotted
    double section_x_offset;   // cm: horizontal offset of the B-B/C-C plots
    double sketch_width;       // cm: total width of the sketch with its margins
    int bolt_fill_index, bolt_slot;
    int weld_fill_index, weld_slot;
    int plate_fill_index, plate_slot;
    int flange_fill_index, flange_slot;
    int web_fill_index;
    int column_fill_index;
    int web_slot;
};

extern GelenkanschlPlotStyle Gelenkanschl_Plot_Style;

// Refills the plot colour table and the colour and fill fields of the style
// (the switches and offsets stay).
void Set_Gelenkanschl_Plot_Colours(void);
// The start of a run: the style's colours filled, both cut lines on, no
// offsets; no plot-file names.
void Reset_Gelenkanschl_Sketch_State(void);

// Names of the position's plot files, composed once at start-up from the
// component prefix and the position number: "%s%04d.SPF" (the sketch) and
// "%s%03da.SPF", "%s%03db.SPF", "%s%03dc.SPF" (the section plots). Empty
// names (the start of a run, or a name that does not fit) write no plot file.
enum { GELENKANSCHL_PLOT_NAME_SIZE = 260 };
struct PositionPlotFileNames {
    char sketch[GELENKANSCHL_PLOT_NAME_SIZE];
    char section_a[GELENKANSCHL_PLOT_NAME_SIZE];
    char section_b[GELENKANSCHL_PLOT_NAME_SIZE];
    char section_c[GELENKANSCHL_PLOT_NAME_SIZE];
};
extern PositionPlotFileNames Position_Plot_File_Names;
void Set_Position_Plot_File_Names(const char *prefix, int position);

// 1 when the record can be drawn: the main beam and every present side's
// secondary beam have a height of at least 1 mm, and every bolt count of the
// present sides fits the record's pitch arrays (rows and columns 0 to
// GELENKANSCHL_MAX_PITCHES + 1, bolts across 0 to 4). The sketch and the
// section plots refuse a record that fails it; the sketch says so.
[[nodiscard]] int Check_Gelenkanschl_Sketch_Data(const GelenkanschlRecord *record);

// The record as the drawings show it: where the calculation works out the
// weld throat (required_thickness_mode), a copy whose sides' a_w stand as the
// list prints them, rounded up at hundredths (the mark "a3.93" beside "a_w =
// 3.93 mm", never the "a3.92" of 3.9249 mm); else none, and the record is
// drawn as it is.
std::unique_ptr<GelenkanschlRecord> Get_Gelenkanschl_Shown_Record(const GelenkanschlRecord *record);

// Draws the sketch of the record into the print list (a "#SHOWGRAFIC"
// block) and, with plot_files set, into the sketch's plot file, at the print
// options' scale 1:n (n of 0.001 or less: fitted to the page); fills
// Gelenkanschl_Plot_Style. The legend (steel grade, bolts, hole, and the hinge
// mark with "Gelenk") stands in a band of its own below the dimension chains,
// one text a row in steps of 0.4 cm, inside the frame, which grows by the
// band; where a hinge mark had to leave its beam's axis (the parts fill it
// there), the hinge's text reads "Gelenk in der Achse des NT," with a second
// row "lotrecht unter der Marke" (marks above the axis), "lotrecht über der
// Marke" (below it) or "lotrecht über/unter der Marke" (both), and the band
// grows by that row; a label that would run into the dimension chains beside the drawing
// (the cleat's name) moves into that band as well. Returns the drawing's mm of the connection per cm
// of paper for the section plots, 0 when nothing was drawn: without a file,
// or (with a note in the print list) without a record, for a record that
// Check_Gelenkanschl_Sketch_Data refuses, or a width, depth or scale that is
// not a finite number above 0 (width and depth at least 1 mm).
double Plot_Gelenkanschl_Sketch(const GelenkanschlRecord *record, FILE *file, int plot_files);

// Pieces shared by the sketch and the section plots.

// Where the cut B-B (C-C) crosses the side's secondary beam, as an offset from
// the main beam's axis: at the first bolt column through its web (bolted
// cleats, fin plates), in the middle of the deeper notch, or half way between
// the beam's end and end, the offset of its outer end in the sketch.
double Get_Gelenkanschl_Cut_Offset_BC(const GelenkanschlModel *md, const GelenkanschlSide *s, double end);
// Whether that cut passes through the side's top and its bottom notch: the
// section it shows then has no flange there and its web ends at the notch.
void Get_Gelenkanschl_Cut_Notches(const GelenkanschlModel *md, const GelenkanschlSide *s, int *top, int *bottom);

// Opens a view: the graphic block on the frame (x1, y1)-(x2, y2) at the scale
// (cm per mm), the colour mode, the state saved, the plot file of the name
// (when wanted and it opens) with the title "<number>: <title> (<label>)",
// and the drawing's first records. Returns 1 when the plot file is open.
int Begin_Gelenkanschl_View(FILE *file, double x1, double y1, double x2, double y2, double scale, int plot_files,
                            const char *plot_name, const char *label);
// Closes the view: state restored, the end record, the plot file closed.
void End_Gelenkanschl_View(void);
// The profile's library name, trimmed, into name (size bytes); empty for a
// profile that does not come from the library.
void Get_Gelenkanschl_Profile_Name(const SteelProfile *profile, char *name, size_t size);
// The profile's library name, trimmed, in black at (x, y); nothing for a
// profile that does not come from the library.
void Plot_Gelenkanschl_Profile_Name(const SteelProfile *profile, double x, double y, int v, int h);
// The profile's cross-section with its reference point at (x, y), at the
// drawing's mm per cm, filled in the slot and outlined in black, turned by
// the rotation (degrees) and mirrored as the flags ask (angles and tees
// upside down, angles left to right); options as Plot_Profile_Sketch's.
void Plot_Gelenkanschl_Profile_Section(const SteelProfile *profile, double x, double y, double mm_per_cm,
                                       int fill_slot, double rotation, int mirror_top_bottom, int mirror_left_right,
                                       int options);
// A fillet weld's triangle (leg a·√2) and its symbol at (x, y), direction k.
void Plot_Gelenkanschl_Weld_Pair(double x, double y, double a, int k, double mm_per_cm);
// A bolt of the fastener seen from the side from (x1, y1) to (x2, y2).
void Plot_Gelenkanschl_Bolt_Side(const FastenerRecord *f, double x1, double y1, double x2, double y2, int direction);
