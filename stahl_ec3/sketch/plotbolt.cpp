// Bolts and holes of the print-list sketches.
#include "stahl_ec3/sketch/plotbolt.h"

#include "host/consts.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ubro/ubro.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"

#include <cmath>
#include <initializer_list>

// Draws bolts, nuts, washers and holes into the plot, in side view along four directions, in side
// view at a free angle, and from above. Side views build each head, nut or bolt end upright as a
// small point list, turn it in place and then fill and outline it; the straight view takes its
// positions from a layout table, the rotated one computes them itself. The public functions first
// test their coordinates and sizes for NaN and infinity and return before any output, so a saved
// plot state is always restored.
static bool all_finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Only the sign of outline counts: from 0 up the edges are black, below 0 they take the fill slot
// and merge with the area.
static int outline_slot(int outline, int fill_slot)
{
    return outline >= 0 ? Plot_Colour_Table.black : fill_slot;
}

// Same sign rule as outline_slot, but for the washer's area: brown when outlines are wanted,
// otherwise the bolt's own fill slot.
static int washer_slot(int outline, int fill_slot)
{
    return outline >= 0 ? Plot_Colour_Table.brown : fill_slot;
}

// Head, nut or bolt end: a closed outline and up to ten edge lines.
struct BoltPart {
    int n;
    double x[8], y[8];
    // Counts the edge lines in use. The builders must set it to 0 before the first add_line, since
    // a BoltPart starts uninitialised.
    int lines;
    double lx1[10], ly1[10], lx2[10], ly2[10];
};

// Appends without a bounds check; hex_part reaches exactly the ten entries there are (two edges
// with one straight and up to four slanted lines each).
static void add_line(BoltPart *p, double x1, double y1, double x2, double y2)
{
    p->lx1[p->lines] = x1;
    p->ly1[p->lines] = y1;
    p->lx2[p->lines] = x2;
    p->ly2[p->lines] = y2;
    ++p->lines;
}

// Upright head or nut on (x, y) with the chamfer width k.
static void hex_part(double x, double y, double A, double B, double C, double d, double k, BoltPart *p)
{
    // The part is stacked from y towards smaller y: C, then A, then B. With y = 100, A = 8, B = 2,
    // C = 0 this gives top = 100, mid = 92, end = 90.
    double w = d / 2.0, top = y - C, mid = y - C - A, end = y - C - A - B;
    // Runs once round the outline, drawn in by k at both ends. With C = 0 top equals y, so the
    // last two points lie on the straight base and that end stays square.
    const double px[8] = {x - w, x - w, x - w + k, x + w - k, x + w, x + w, x + w - k, x - w + k};
    const double py[8] = {top, mid, end, end, mid, top, y, y};
    p->n = 8;
    p->lines = 0;
    for (int i = 0; i < 8; ++i) {
        p->x[i] = px[i];
        p->y[i] = py[i];
    }
    // The two inner edges of the hexagon at a quarter of the width either side of the axis: for d
    // = 24 at x - 6 and x + 6, the outline being at x - 12 and x + 12.
    for (double xl : {x - d / 4.0, x + d / 4.0}) {
        add_line(p, xl, top, xl, mid);
        // At a chamfered end the edge forks into two lines that spread by k to each side; without
        // that chamfer the fork would collapse onto the base, so it is left out.
        if (B > 0.0) {
            add_line(p, xl, mid, xl - k, end);
            add_line(p, xl, mid, xl + k, end);
        }
        if (C > 0.0) {
            add_line(p, xl, top, xl - k, y);
            add_line(p, xl, top, xl + k, y);
        }
    }
}

// Upright bolt end on (x, y).
static void end_part(double x, double y, double a, double b, BoltPart *p)
{
    // The taper takes the sign of b so that it continues outwards. For a = 20, b = 10 the body
    // ends at y + 10 and the tip at y + 13; for b = -10 at y - 10 and y - 13.
    double t = b >= 0.0 ? 0.15 * a : -0.15 * a;
    const double px[6] = {x - a / 2.0, x - a / 2.0, x - 0.35 * a, x + 0.35 * a, x + a / 2.0, x + a / 2.0};
    const double py[6] = {y, y + b, y + b + t, y + b + t, y + b, y};
    p->n = 6;
    p->lines = 0;
    for (int i = 0; i < 6; ++i) {
        p->x[i] = px[i];
        p->y[i] = py[i];
    }
}

// Directions 0 and 2: a quarter turn counter-clockwise about (x, y).
static void quarter_turn(double x, double y, int direction, BoltPart *p)
{
    if (direction != 0 && direction != 2)
        return;
    auto turn = [x, y](double *X, double *Y) {
        // An offset (dx, dy) becomes (-dy, dx), so a head reaching 10 towards smaller y then
        // reaches 10 towards larger x. Both results are computed before either is stored, as each
        // needs the old values.
        double nx = x + y - *Y, ny = y + *X - x;
        *X = nx;
        *Y = ny;
    };
    for (int i = 0; i < p->n; ++i)
        turn(&p->x[i], &p->y[i]);
    for (int i = 0; i < p->lines; ++i) {
        turn(&p->lx1[i], &p->ly1[i]);
        turn(&p->lx2[i], &p->ly2[i]);
    }
}

// Outline and edge lines must turn by the same angle about the same point, or the edges would
// leave the outline. phi is in radians.
static void turn_part(double cx, double cy, double phi, BoltPart *p)
{
    Rotate_Plot_Points(p->x, p->y, p->n, cx, cy, phi);
    Rotate_Plot_Points(p->lx1, p->ly1, p->lines, cx, cy, phi);
    Rotate_Plot_Points(p->lx2, p->ly2, p->lines, cx, cy, phi);
}

static void part_lines(const BoltPart *p)
{
    for (int i = 0; i < p->lines; ++i)
        Plot_Line(p->lx1[i], p->ly1[i], p->lx2[i], p->ly2[i]);
}

// Head or nut: fill index before colour, the outline slot set again after the outline.
static void draw_hex_part(BoltPart *p, int fill_slot, int fill_index, int outline)
{
    int line = outline_slot(outline, fill_slot);
    Save_Plot_State();
    Set_Plot_Fill_Colour(fill_index);
    Set_Plot_Colour_Slot(fill_slot);
    Fill_Plot_Polygon(p->n, p->x, p->y);
    Set_Plot_Colour_Slot(line);
    Plot_Polyline(p->n, p->x, p->y);
    Set_Plot_Colour_Slot(line);
    part_lines(p);
    Restore_Plot_State();
}

// Draws no edge lines, because end_part leaves their count at 0.
static void draw_end_part(BoltPart *p, int fill_slot, int fill_index, int outline)
{
    Save_Plot_State();
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(fill_index);
    Fill_Plot_Polygon(p->n, p->x, p->y);
    Set_Plot_Colour_Slot(outline_slot(outline, fill_slot));
    Plot_Polyline(p->n, p->x, p->y);
    Restore_Plot_State();
}

void Plot_Hex_Side_View(double x, double y, double A, double B, double C, double d, int direction, int fill_slot,
                        int fill_index, int outline)
{
    if (!all_finite({x, y, A, B, C, d}))
        return;
    BoltPart p;
    // The chamfer is a twelfth of the width here, not truncated as in the rotated view: d = 30
    // gives 2.5.
    hex_part(x, y, A, B, C, d, d / 12.0, &p);
    quarter_turn(x, y, direction, &p);
    draw_hex_part(&p, fill_slot, fill_index, outline);
}

void Plot_Bolt_End(double x, double y, double a, double b, int direction, int fill_slot, int fill_index, int outline)
{
    if (!all_finite({x, y, a, b}))
        return;
    BoltPart p;
    end_part(x, y, a, b, &p);
    quarter_turn(x, y, direction, &p);
    draw_end_part(&p, fill_slot, fill_index, outline);
}

// Parts of the bolt in section, by direction (see the header).
struct BoltLayout {
    double shank[4];       // filled rectangle
    double edge[2][4];     // the two edge lines of the shank
    double head_washer[4]; // rectangle
    double head[5];        // x, y, A, B, C
    double nut_washer[4];
    double end[4]; // x, y, a, b
    double nut[5];
};

// Fills b and returns true for directions 0 to 3; for other values b stays untouched and must not
// be read. x1, y1 lie on the head side in directions 0 and 1, on the nut side in 2 and 3.
static bool bolt_layout(int direction, double x1, double y1, double x2, double y2, double e, double h, double l,
                        double m, double o, double r, BoltLayout *b)
{
    switch (direction) {
    // quarter_turn makes heads and nuts grow towards larger x from their base. The head therefore
    // starts at the washer's outer face, while the nut starts l further out and grows back to its
    // washer.
    case 0:
        *b = {{x1 + m, y1 - e, x2 - o, y2 + e},
              {{x1 + m, y1 - e, x2 - o, y1 - e}, {x1 + m, y2 + e, x2 - o, y2 + e}},
              {x1, y1 - r, x1 + m, y2 + r},
              {x1 + m, y1, 0.8 * h, 0.2 * h, 0.0},
              {x2, y2 - r, x2 - o, y2 + r},
              {x2 - o - l, y2, 2.0 * e, l / 2.0},
              {x2 - o - l, y2, 0.7 * l, 0.15 * l, 0.15 * l}};
        return true;
    case 1:
        *b = {{x1 - e, y1 - m, x2 + e, y2 + o},
              {{x1 - e, y1 - m, x1 - e, y2 + o}, {x2 + e, y1 - m, x2 + e, y2 + o}},
              {x1 - r, y1, x2 + r, y1 - m},
              {x1, y1 - m, 0.8 * h, 0.2 * h, 0.0},
              {x1 - r, y2, x2 + r, y2 + o},
              {x1, y2 + o + l, 2.0 * e, h / 2.0},
              {x1, y2 + o + l, 0.7 * l, 0.15 * l, 0.15 * l}};
        return true;
    // The turn is the same as in direction 0, so the head, now on the small-x side, starts at its
    // outer end. Its chamfer moves from B to C to stay outside, and the bolt end gets a negative
    // length to point the other way.
    case 2:
        *b = {{x2 - m, y1 - e, x1 + o, y2 + e},
              {{x1 + o, y1 - e, x2 - m, y1 - e}, {x1 + o, y2 + e, x2 - m, y2 + e}},
              {x2, y1 - r, x2 - m, y2 + r},
              {x2 - m - h, y1, 0.8 * h, 0.0, 0.2 * h},
              {x1, y2 - r, x1 + o, y2 + r},
              {x1 + o + l, y2, 2.0 * e, -l / 2.0},
              {x1 + o, y2, 0.7 * l, 0.15 * l, 0.15 * l}};
        return true;
    // Mirrors direction 1 in the same manner: the head's base is its outer end, so the chamfer
    // sits in C, and the negative length carries the bolt end towards smaller y.
    case 3:
        *b = {{x1 - e, y1 - o, x2 + e, y2 + m},
              {{x1 - e, y1 - o, x1 - e, y2 + m}, {x2 + e, y1 - o, x2 + e, y2 + m}},
              {x1 - r, y2, x2 + r, y2 + m},
              {x1, y2 + m + h, 0.8 * h, 0.0, 0.2 * h},
              {x1 - r, y1, x2 + r, y1 - o},
              {x1, y1 - o - l, 2.0 * e, -l / 2.0},
              {x1, y1 - o, 0.7 * l, 0.15 * l, 0.15 * l}};
        return true;
    default:
        return false;
    }
}

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double g, double h, double l, double m,
                         double o, double r, int direction, int fill_slot, int fill_index, int outline)
{
    if (!all_finite({x1, y1, x2, y2, e, g, h, l, m, o, r}))
        return;
    Save_Plot_State();
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(fill_index);
    BoltLayout b;
    // An unknown direction draws nothing, but the state saved above is still restored below.
    if (bolt_layout(direction, x1, y1, x2, y2, e, h, l, m, o, r, &b)) {
        int line = outline_slot(outline, fill_slot), washer = washer_slot(outline, fill_slot);
        Plot_Filled_Rectangle(b.shank[0], b.shank[1], b.shank[2], b.shank[3]);
        for (const double *k : b.edge)
            Plot_Coloured_Line(k[0], k[1], k[2], k[3], line, 1);
        // Washers of thickness 0.1 or less are not drawn, though m and o still shift the head, nut
        // and shank.
        if (m > 0.1)
            Plot_Rectangle_Shape(b.head_washer[0], b.head_washer[1], b.head_washer[2], b.head_washer[3], washer,
                                 fill_index, 1, line);
        // g is half the width of head and nut, hence 2.0 * g; e is likewise half the shank width.
        Plot_Hex_Side_View(b.head[0], b.head[1], b.head[2], b.head[3], b.head[4], 2.0 * g, direction, fill_slot,
                           fill_index, outline);
        if (o > 0.1)
            Plot_Rectangle_Shape(b.nut_washer[0], b.nut_washer[1], b.nut_washer[2], b.nut_washer[3], washer, fill_index,
                                 1, line);
        Plot_Bolt_End(b.end[0], b.end[1], b.end[2], b.end[3], direction, fill_slot, fill_index, outline);
        Plot_Hex_Side_View(b.nut[0], b.nut[1], b.nut[2], b.nut[3], b.nut[4], 2.0 * g, direction, fill_slot, fill_index,
                           outline);
    }
    Restore_Plot_State();
}

// A rectangle of the rotated view: filled in the slot, outlined without a
// line-kind record.
static void rotated_box(double xa, double ya, double xb, double yb, double cx, double cy, double phi, int fill_slot,
                        int fill_index, int line_slot)
{
    // Corners in order round the box, so that it is still a proper polygon after turning. The
    // colour slot is left on line_slot; the caller's save and restore covers that.
    double px[4] = {xa, xa, xb, xb}, py[4] = {ya, yb, yb, ya};
    Rotate_Plot_Points(px, py, 4, cx, cy, phi);
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(fill_index);
    Fill_Plot_Polygon(4, px, py);
    Set_Plot_Colour_Slot(line_slot);
    Plot_Polyline(4, px, py);
}

void Plot_Bolt_Side_View_Rotated(double x, double y, double L, double e, double g, double h, double l, double m,
                                 double o, double r, double phi, int fill_slot, int fill_index, int outline)
{
    if (!all_finite({x, y, L, e, g, h, l, m, o, r, phi}))
        return;
    int line = outline_slot(outline, fill_slot), washer = washer_slot(outline, fill_slot);
    // The chamfer is cut to a whole number: d = 30 gives 2, and a width below 12 gives no chamfer
    // at all.
    double d = 2.0 * g, k = trunc(d / 12.0);
    Save_Plot_State();
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(fill_index);
    // shank and its edge lines
    double sx[4] = {x + m, x + m, x - L - o, x - L - o}, sy[4] = {y - e, y + e, y + e, y - e};
    Rotate_Plot_Points(sx, sy, 4, x, y, phi);
    Fill_Plot_Polygon(4, sx, sy);
    // Points 0 and 3 and points 1 and 2 are the ends of the two long sides; the short sides,
    // hidden against head and nut, get no line.
    Plot_Coloured_Line(sx[0], sy[0], sx[3], sy[3], line, 1);
    Plot_Coloured_Line(sx[1], sy[1], sx[2], sy[2], line, 1);
    if (m > 0.0)
        rotated_box(x, y - r, x + m, y + r, x, y, phi, washer, fill_index, line);
    if (o > 0.0)
        rotated_box(x - L - o, y - r, x - L, y + r, x, y, phi, washer, fill_index, line);
    // head, bolt end and nut, each built upright on its turned base point
    struct Base {
        // Before turning, the bolt lies along x with the head at x + m and the nut at x - L - o.
        // Head and nut differ by half a turn because they face opposite ways; the bolt end is
        // built towards larger y, so the head's angle points it away from the head.
        double bx, by, turn;
    } head{x + m, y, phi + THREE_HALF_PI}, end{x - L - o - l, y, phi + THREE_HALF_PI}, nut{x - L - o, y, phi + HALF_PI};
    // The base points turn about (x, y) first; each part is then built upright on its moved base
    // and turned about that base, which brings it to its place in the rotated bolt.
    for (Base *b : {&head, &end, &nut})
        Rotate_Plot_Points(&b->bx, &b->by, 1, x, y, phi);
    BoltPart p;
    hex_part(head.bx, head.by, 0.8 * h, 0.4 * h, 0.0, d, k, &p);
    turn_part(head.bx, head.by, head.turn, &p);
    draw_hex_part(&p, fill_slot, fill_index, outline);
    end_part(end.bx, end.by, 2.0 * e, l / 2.0, &p);
    turn_part(end.bx, end.by, end.turn, &p);
    draw_end_part(&p, fill_slot, fill_index, outline);
    hex_part(nut.bx, nut.by, 0.7 * l, 0.15 * l, 0.15 * l, d, k, &p);
    turn_part(nut.bx, nut.by, nut.turn, &p);
    draw_hex_part(&p, fill_slot, fill_index, outline);
    Restore_Plot_State();
}

void Plot_Bolt_Top_View(double x, double y, double r_hole, double r_hex, double r_washer, int fill_slot, int fill_index,
                        int line_slot, int line_kind)
{
    if (!all_finite({x, y, r_hole, r_hex, r_washer}))
        return;
    const PlotColourTable &t = Plot_Colour_Table;
    if (fill_slot < 0)
        fill_slot = 0;
    // Washer, hexagon and hole are drawn in this order so that the smaller shapes come on top of
    // the larger. A radius of 0.1 or less leaves its shape out.
    if (r_washer > 0.1) {
        int slot = line_slot >= 0 ? line_slot : fill_slot, edge = line_slot >= 0 ? line_slot : t.grey;
        Plot_Polygon_Circle(x, y, r_washer, slot, t.fill_index_59, line_kind, edge);
    }
    if (r_hex > 0.1) {
        // The hexagon's edge is grey without a line slot; with one, it merges into the fill when a
        // hole is drawn and otherwise takes the line slot.
        int edge = line_slot < 0 ? t.grey : r_hole > 0.1 ? fill_slot : line_slot;
        Plot_Hexagon(x, y, r_hex, fill_slot, fill_index, line_kind, edge);
    }
    if (r_hole > 0.1) {
        // This record and the one after the circle form a pair: the second puts 0 and a blank
        // where the first has 2 and two numbers. Keep only the hole's circle between them.
        Print_To_File(Oliplot_State.graphic_file, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Plot_Polygon_Circle(x, y, r_hole, -1, fill_index, line_kind, line_slot);
        Print_To_File(Oliplot_State.graphic_file, " 38 %d %s %d\n", 0, " ", 0);
    }
}

// Passes -1 as fill slot and fill index for all three shapes, and hands line_slot on unchanged,
// without the grey fallback of the filled view.
void Plot_Bolt_Outline_Top_View(double x, double y, double r_hole, double r_hex, double r_washer, int line_kind,
                                int line_slot)
{
    if (!all_finite({x, y, r_hole, r_hex, r_washer}))
        return;
    if (r_washer > 0.1)
        Plot_Polygon_Circle(x, y, r_washer, -1, -1, line_kind, line_slot);
    if (r_hex > 0.1)
        Plot_Hexagon(x, y, r_hex, -1, -1, line_kind, line_slot);
    if (r_hole > 0.1)
        Plot_Polygon_Circle(x, y, r_hole, -1, -1, line_kind, line_slot);
}

void Plot_Slotted_Hole(double x, double y, double r, double L, double angle, int fill_slot, int fill_index,
                       int line_kind, int line_slot)
{
    // Written as negated comparisons so that a NaN radius or length also returns. L is the
    // distance between the arc centres, so the hole is L + 2 * r long overall.
    if (!(r >= 0.1) || !(L >= r - 0.01) || !all_finite({x, y, r, L, angle}))
        return;
    Save_Plot_State();
    double px[18], py[18];
    const double step = 22.5 * DEG_TO_RAD;
    // Right-hand arc in steps of 22.5 degrees. For L = 40 and r = 10, k = 0 gives (20, 10), k = 4
    // gives (30, 0) and k = 8 gives (20, -10).
    for (int k = 0; k <= 8; ++k) {
        px[k] = L / 2.0 + r * sin(k * step);
        py[k] = r * cos(k * step);
    }
    // Start of the left-hand arc, (-20, -10) in that example; the step from point 8 to here is one
    // straight side.
    px[9] = -L / 2.0 + r * sin(PI);
    py[9] = r * cos(PI);
    // Stored one place further on, since index 9 already holds the start of this arc.
    for (int k = 9; k <= 15; ++k) {
        px[k + 1] = -L / 2.0 + r * sin(k * step);
        py[k + 1] = r * cos(k * step);
    }
    px[17] = px[16];
    py[17] = py[16];
    // Here the angle is in degrees, unlike phi of the rotated bolt. At 90 degrees (1, 0) goes to
    // (0, -1). The turn is about the origin, so it must come before the shift to (x, y).
    if (fabs(angle) > 0.01) {
        double c = cos(angle * DEG_TO_RAD), s = sin(angle * DEG_TO_RAD);
        for (int i = 0; i < 18; ++i) {
            double X = px[i], Y = py[i];
            px[i] = X * c + Y * s;
            py[i] = Y * c - X * s;
        }
    }
    for (int i = 0; i < 18; ++i) {
        px[i] += x;
        py[i] += y;
    }
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(fill_index);
        Fill_Plot_Polygon(18, px, py);
        Write_Plot_Line_Kind(1);
    }
    if (line_slot >= 0) {
        // With a negative line kind neither kind nor slot is set, and the outline is drawn with
        // the settings then in force.
        if (line_kind >= 0) {
            Write_Plot_Line_Kind(line_kind);
            Set_Plot_Colour_Slot(line_slot);
        }
        Plot_Polyline(18, px, py);
    }
    Restore_Plot_State();
}
