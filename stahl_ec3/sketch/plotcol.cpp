// Plot colour table and the coloured line, circle and ring.
#include "stahl_ec3/sketch/plotcol.h"

#include "host/consts.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/screen/scrprim.h"
#include "itools/ubro/ubro.h"

#include <cmath>

// Holds the one table that turns slot numbers into RGB values, and draws the line, circle and ring
// built directly on it. A drawing call first rejects input it cannot use, then saves the plot
// state, sets colour, fill index and line kind for what follows, emits the geometry and restores
// the state. Colour changes pass through slot_defined, so an unusable slot leaves the current
// colour standing. Init_Plot_Colour_Table has to run first: until then the zero-initialised table
// reads as 30 defined black slots.
PlotColourTable Plot_Colour_Table;

// The row number is the slot number, so the rows must stay in step with the names set in
// Init_Plot_Colour_Table: row 13, {128, 64, 0}, is what brown = 13 finds.
static const int PRESET_RGB[20][3] = {
    {0, 0, 0},     {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},   {125, 125, 255}, {30, 30, 255},
    {30, 30, 150}, {100, 255, 100}, {0, 98, 0},      {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},
    {128, 128, 0}, {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {165, 75, 165},  {171, 12, 36},
};

void Init_Plot_Colour_Table(void)
{
    PlotColourTable &t = Plot_Colour_Table;
    // The bound 20 is the row count of PRESET_RGB; the -1 in the remaining slots is what
    // slot_defined takes as undefined.
    for (int i = 0; i < PLOT_COLOUR_SLOTS; ++i)
        for (int c = 0; c < 3; ++c)
            t.rgb[i][c] = i < 20 ? PRESET_RGB[i][c] : -1;
    t.black = 0;
    t.white = 1;
    t.grey = 2;
    t.light_red = 3;
    t.red = 4;
    t.light_blue = 5;
    t.blue = 6;
    t.dark_blue = 7;
    t.light_green = 8;
    t.dark_green = 9;
    t.green = 10;
    t.light_yellow = 11;
    t.yellow = 12;
    t.brown = 13;
    t.olive = 14;
    t.light_grey = 15;
    t.dark_violet = 16;
    t.pale_grey = 17;
    t.violet = 18;
    t.dark_red = 19;
    t.blank_fill_slot = 1;
    t.blank_fill_index = 0;
    t.fill_index_34 = 34;
    t.fill_index_43 = 43;
    t.fill_index_26 = 26;
    t.fill_index_59 = 59;
}

void Reset_Plot_Colour_Table(void)
{
    Init_Plot_Colour_Table();
}

void Set_Plot_Blank_Fill(int slot, int fill_index)
{
    Plot_Colour_Table.blank_fill_slot = slot;
    Plot_Colour_Table.blank_fill_index = fill_index;
}

// The range test comes first because it guards the table index; one negative component is enough
// to make a slot undefined.
static bool slot_defined(int slot)
{
    if (slot < 0 || slot >= PLOT_COLOUR_SLOTS)
        return false;
    const int *c = Plot_Colour_Table.rgb[slot];
    return c[0] >= 0 && c[1] >= 0 && c[2] >= 0;
}

PlotColourResult Get_Plot_Colour(int slot, int *r, int *g, int *b)
{
    int *out[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = 0;
    if (!slot_defined(slot))
        return PLOT_COLOUR_UNDEFINED;
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = Plot_Colour_Table.rgb[slot][c];
    return PLOT_COLOUR_DEFINED;
}

void Set_Plot_Colour_Slot(int slot)
{
    if (!slot_defined(slot))
        return;
    const int *c = Plot_Colour_Table.rgb[slot];
    (void)Set_Plot_Colour_RGB({c[0], c[1], c[2]}); // the count of characters written is of no use here
}

void Write_Plot_Line_Kind(int kind)
{
    Print_To_File(Oliplot_State.graphic_file, " 4 %d\n", kind);
}

static bool finite4(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int slot, int line_kind)
{
    if (slot < 0 || line_kind < 0 || !finite4(x1, y1, x2, y2))
        return;
    Save_Plot_State();
    Set_Plot_Colour_Slot(slot);
    Write_Plot_Line_Kind(line_kind);
    Plot_Line(x1, y1, x2, y2);
    Restore_Plot_State();
}

void Plot_Coloured_Circle(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot)
{
    if (!finite4(x, y, r, 0.0))
        return;
    Save_Plot_State();
    double d = 2.0 * r;
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(fill_index);
        Plot_Filled_Circle(x, y, d);
    }
    // With a negative line kind nothing is set here, so after a fill the outline is drawn in the
    // fill colour.
    if (line_kind >= 0) {
        Write_Plot_Line_Kind(line_kind);
        Set_Plot_Colour_Slot(line_slot);
    }
    Plot_Arc(x, y, d, 0.0, 360.0);
    Restore_Plot_State();
}

void Plot_Coloured_Ring(double x, double y, double r, double r_inner, int n, int fill_slot, int fill_index,
                        int line_kind, int line_slot)
{
    if (fill_slot < 0 || n < 1 || n > PLOT_RING_MAX_CORNERS || (line_kind < 0 && line_slot < 0) ||
        !finite4(x, y, r, r_inner))
        return;
    Save_Plot_State();
    // The limit of 64 corners tested above keeps the ring's 2n + 2 points, at most 130, inside
    // these arrays.
    double px[2 * PLOT_RING_MAX_CORNERS + 2], py[2 * PLOT_RING_MAX_CORNERS + 2];
    int count = Calc_Ring_Points(x, y, r, r_inner, n, px, py);
    bool hole = count > n;
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(fill_index);
    Fill_Plot_Polygon(count, px, py);
    if (line_kind >= 0 && line_slot >= 0) {
        Set_Plot_Colour_Slot(line_slot);
        Write_Plot_Line_Kind(2);
        for (int i = 1; i <= n; ++i)
            Plot_Line(px[i - 1], py[i - 1], px[i % n], py[i % n]);
        // With n = 6 the inner edges run from points 7-8 to 12-13; starting at j = 8 leaves out
        // the join between points 6 and 7, which belongs to the cut and not to the outline.
        if (hole)
            for (int j = n + 2; j <= 2 * n + 1; ++j)
                Plot_Line(px[j - 1], py[j - 1], px[j], py[j]);
    }
    Restore_Plot_State();
}
