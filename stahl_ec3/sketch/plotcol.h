// Colours of the print-list sketches: the plot colour table of 30 RGB slots
// with the named slot variables and fill indices by which every connection,
// section and sketch drawing names its colours, and the three shapes built
// directly on it (a coloured line, circle and ring).
//
// Conventions of all coloured shapes (here, plotshape.h, plotbolt.h): a
// negative colour slot means no fill or no outline; a slot of 30 or more, or
// an undefined one, leaves the current colour as it is; the fill index goes
// into the record " 20  %d", the line kind into " 4 %d"; every shape stands
// between Save_Plot_State and Restore_Plot_State. Lengths are world units of
// the current graphic. Shapes with coordinates or sizes that are not finite
// numbers write nothing.
#pragma once

enum { PLOT_COLOUR_SLOTS = 30, PLOT_RING_MAX_CORNERS = 64 };

struct PlotColourTable {
    int rgb[PLOT_COLOUR_SLOTS][3]; // R, G, B 0..255; any component negative: undefined
    // Slot numbers of the named colours (variables: they may be changed).
    int black, white, grey, light_red, red, light_blue, blue, dark_blue, light_green, dark_green, green, light_yellow,
        yellow, brown, olive, light_grey, dark_violet, pale_grey, violet, dark_red;
    int blank_fill_slot, blank_fill_index; // plain plate fills
    int fill_index_34, fill_index_43, fill_index_26, fill_index_59;
};

// The one table of the run.
extern PlotColourTable Plot_Colour_Table;

// Answer of Get_Plot_Colour.
enum [[nodiscard]] PlotColourResult : int{PLOT_COLOUR_DEFINED = 0, PLOT_COLOUR_UNDEFINED = 1};

// The presets: slots 0..19 and their names, 20..29 undefined, the blank fill
// white with index 0, the fill indices 34, 43, 26 and 59.
void Init_Plot_Colour_Table(void);
// The start of a run: the presets.
void Reset_Plot_Colour_Table(void);
void Set_Plot_Blank_Fill(int slot, int fill_index);
// The three outputs are zeroed first; PLOT_COLOUR_UNDEFINED for a slot
// outside 0..29 or undefined (outputs may be none).
PlotColourResult Get_Plot_Colour(int slot, int *r, int *g, int *b);
// A defined slot becomes the current colour (record 50 in colour mode);
// anything else does nothing.
void Set_Plot_Colour_Slot(int slot);
// The line-kind record " 4 %d".
void Write_Plot_Line_Kind(int kind);

// Nothing at all for a negative slot or line kind.
void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int slot, int line_kind);
// Filled (fill slot >= 0) and always outlined; a negative line kind keeps the
// current line kind and colour for the outline.
void Plot_Coloured_Circle(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot);
// A regular n-gon (first corner at (x + r, y)) with a concentric hole when
// 0 < r_inner < r or r < r_inner < 0, cut out by one polygon of 2n + 2
// points. Nothing for a negative fill slot, n outside 1..64, or line kind and
// line slot both negative; the outline (line kind and slot both >= 0) is
// drawn in line kind 2.
void Plot_Coloured_Ring(double x, double y, double r, double r_inner, int n, int fill_slot, int fill_index,
                        int line_kind, int line_slot);
