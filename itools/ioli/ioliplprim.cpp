// Drawing primitives of the print-list graphics and their plot-file entities.
#include "itools/ioli/ioliplprim.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplrec.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

#include <climits>
#include <cmath>
#include <initializer_list>

// Shapes usually pass through three steps: the bounding box is widened with the coordinates as
// given, the points are turned by the base rotation, and the scaled result goes to the graphic
// file. The plot file receives the turned but unscaled points through the Write_SPF functions.
// Plot_Line draws the pieces of rectangles, polylines, plain arcs and oblongs, while filled shapes
// write a point list or a rectangle record of their own. Files, scales, rotation and fill flag are
// read from Oliplot_State during the call, so they must be set before drawing.
static const double STEP16 = PI / 16.0;
// The divisor is the number of steps in a half turn, so this step is 5.625 degrees and the one
// above 11.25.
static const double STEP32 = PI / 32.0;

static FILE *graphic(void)
{
    return Oliplot_State.graphic_file;
}

static double scale_x(double x)
{
    return x * Oliplot_State.x_scale;
}

static double scale_y(double y)
{
    return y * Oliplot_State.y_scale;
}

// Turns about the origin in place. A second call with the negated angle brings the points back,
// though rounding may change their last digits.
static void turn_arrays(int n, double x[], double y[], double angle)
{
    Transform_Points(x, y, n, 0.0, 0.0, angle, 1.0);
}

// Needs at least one point, because the extreme indices are used to read the arrays without a
// check. Index kind 0 gives the minimum and 1 the maximum.
static void widen_by_points(int n, const double x[], const double y[])
{
    Widen_Plot_Bounding_Box(x[Find_Extreme_Index(n, x, 0)], y[Find_Extreme_Index(n, y, 0)],
                            x[Find_Extreme_Index(n, x, 1)], y[Find_Extreme_Index(n, y, 1)]);
}

// " %lf %lf" of a point, built in place while it fits.
static void write_point(HostLine &record, double x, double y)
{
    // The record must have room for a point on entry. Two numbers of at most 17 bytes and two
    // spaces make 36 bytes, and flushing as soon as fewer than 64 are left keeps that true for the
    // next call.
    if (Plot_Number_Fits(x) && Plot_Number_Fits(y)) {
        record.text(" ").fixed(x, 6).text(" ").fixed(y, 6);
        if (!Plot_Line_Has_Room(record))
            Flush_Plot_Line(record, graphic());
    } else {
        // The points collected so far must reach the file first, or this one would overtake them.
        Flush_Plot_Line(record, graphic());
        Print_To_File(graphic(), " %lf %lf", x, y);
    }
}

// The count in the head must equal the number of points that follow. The caller passes turned but
// unscaled points and the text that ends the record.
static void write_points(int n, const double x[], const double y[], const char *end)
{
    Print_To_File(graphic(), " 18 %d", n);
    if (graphic()) {
        HostLine record;
        for (int i = 0; i < n; ++i)
            write_point(record, scale_x(x[i]), scale_y(y[i]));
        Flush_Plot_Line(record, graphic());
    }
    Print_To_File(graphic(), "%s", end);
}

void Plot_Line(double x1, double y1, double x2, double y2)
{
    // The box is kept in unturned coordinates, so this has to come before the turn overwrites the
    // arguments.
    Widen_Plot_Bounding_Box(fmin(x1, x2), fmin(y1, y2), fmax(x1, x2), fmax(y1, y2));
    Turn_Plot_Point(x1, y1, &x1, &y1);
    Turn_Plot_Point(x2, y2, &x2, &y2);
    const double a = scale_x(x1), b = scale_y(y1), c = scale_x(x2), d = scale_y(y2);
    if (graphic() && Plot_Number_Fits(a) && Plot_Number_Fits(b) && Plot_Number_Fits(c) && Plot_Number_Fits(d)) {
        HostLine line; // as the format below
        line.text(" 1  ").fixed(a, 6).text(" ").fixed(b, 6).text(" ").fixed(c, 6).text(" ").fixed(d, 6).text("\n");
        Flush_Plot_Line(line, graphic());
    } else {
        Print_To_File(graphic(), " 1  %lf %lf %lf %lf\n", a, b, c, d);
    }
    // The plot file gets the turned ends without the page scales; its own scale stands in its
    // header.
    Write_SPF_Line(x1, y1, x2, y2);
}

void Plot_Rectangle(double x1, double y1, double x2, double y2)
{
    Plot_Line(x1, y1, x1, y2);
    Plot_Line(x1, y2, x2, y2);
    Plot_Line(x2, y2, x2, y1);
    Plot_Line(x2, y1, x1, y1);
}

void Plot_Centred_Rectangle(double x, double y, double width, double height)
{
    // Width and height are halved to find the first corner: centre 5 and width 4 give 3 and then 3
    // + 4 = 7.
    double x1 = x - width / 2.0, y1 = y - height / 2.0;
    Plot_Rectangle(x1, y1, x1 + width, y1 + height);
}

// Widens the box, turns both corners and orders them along the block's axes.
static void rectangle_corners(double *x1, double *y1, double *x2, double *y2)
{
    const OliplotState &s = Oliplot_State;
    Widen_Plot_Bounding_Box(fmin(*x1, *x2), fmin(*y1, *y2), fmax(*x1, *x2), fmax(*y1, *y2));
    Turn_Plot_Point(*x1, *y1, x1, y1);
    Turn_Plot_Point(*x2, *y2, x2, y2);
    // The order depends on the direction of the axis: with x_direction 1 the corners 5 and 2
    // become 2 and 5, with 3 the larger one comes first. Other directions leave the pair as it is.
    if ((*x1 > *x2 && s.x_direction == 1) || (*x1 < *x2 && s.x_direction == 3))
        Swap_Doubles(x1, x2);
    if ((*y1 > *y2 && s.y_axis_mode == 0) || (*y1 < *y2 && s.y_axis_mode == 2))
        Swap_Doubles(y1, y2);
    Print_To_File(graphic(), " 24  %lf %lf %lf %lf\n", scale_x(*x1), scale_y(*y2), scale_x(*x2), scale_y(*y1));
}

static void rectangle_boundary(double x1, double y1, double x2, double y2, int last_short)
{
    // Walks round the rectangle so that neighbouring entries share an edge; the boundary writer
    // joins the last corner to the first.
    double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    Write_SPF_Boundary(4, x, y, 0, last_short);
}

void Plot_Filled_Rectangle(double x1, double y1, double x2, double y2)
{
    // The corners come back turned and ordered, and the boundary below relies on that.
    rectangle_corners(&x1, &y1, &x2, &y2);
    if (Is_SPF_Area_Wanted()) {
        Write_SPF_Area_Head(0, 4);
        rectangle_boundary(x1, y1, x2, y2, 1);
    }
}

void Plot_Filled_Centred_Rectangle(double x, double y, double width, double height)
{
    double x1 = x - width / 2.0, y1 = y - height / 2.0;
    Plot_Filled_Rectangle(x1, y1, x1 + width, y1 + height);
}

void Plot_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4)
{
    rectangle_corners(&x1, &y1, &x2, &y2);
    // The outer record is already written, so the new colour applies to what follows. It is still
    // set when the function returns.
    Set_Plot_Fill_Colour(0);
    Turn_Plot_Point(x3, y3, &x3, &y3);
    Turn_Plot_Point(x4, y4, &x4, &y4);
    if (x3 > x4)
        Swap_Doubles(&x3, &x4);
    if (y3 > y4)
        Swap_Doubles(&y3, &y4);
    // The comparison is strict: a hole that touches or crosses an edge is left out of both files.
    // With an outer x range of 0 to 10, a hole from 2 to 12 fails because 12 < 10 is false.
    int hole = x3 > x1 && x4 < x2 && y3 > y1 && y4 < y2;
    if (hole)
        Print_To_File(graphic(), " 24  %lf %lf %lf %lf\n", scale_x(x3), scale_y(y4), scale_x(x4), scale_y(y3));
    if (Is_SPF_Area_Wanted()) {
        Write_SPF_Area_Head(hole, 4);
        rectangle_boundary(x1, y1, x2, y2, 1);
        if (hole) {
            // The area head carries the segment count of the outer boundary only, so the hole
            // brings its own.
            Write_SPF_Boundary_Count(4);
            rectangle_boundary(x3, y3, x4, y4, 0);
        }
    }
}

void Plot_Filled_Polygon(int n, double x[], double y[])
{
    if (n < 1 || !x || !y)
        return;
    // The angle is kept in a local so that the turn at the end undoes exactly the one made here.
    double a = Oliplot_State.base_rotation;
    widen_by_points(n, x, y);
    turn_arrays(n, x, y, a);
    write_points(n, x, y, " \n");
    if (Is_SPF_Area_Wanted()) {
        Write_SPF_Area_Head(0, n);
        Write_SPF_Boundary(n, x, y, 1, 0);
    }
    turn_arrays(n, x, y, -a);
}

void Plot_Filled_Triangle(double x[3], double y[3])
{
    Plot_Filled_Polygon(3, x, y);
}

void Fill_Plot_Polygon(int n, double x[], double y[])
{
    if (Oliplot_State.fill_flag)
        Plot_Filled_Polygon(n, x, y);
}

void Plot_Polyline(int n, const double x[], const double y[])
{
    // INT_MIN is excluded because it has no positive counterpart in an int. The values -1, 0 and 1
    // give a count of zero.
    int count = !x || !y ? 0 : n > 1 ? n : n < -1 && n != INT_MIN ? -n : 0;
    for (int i = 0; i + 1 < count; ++i)
        Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    // Only a positive n closes the outline: 4 draws three sides and this fourth one, -4 draws
    // three.
    if (n > 1 && count)
        Plot_Line(x[0], y[0], x[n - 1], y[n - 1]);
}

void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline)
{
    double a = Calc_Segment_Angle_0_2Pi(x1, y1, x2, y2);
    double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y2, y2, y1};
    // In the transformed frame the width can be added along y alone, whatever the direction of the
    // line. From (0, 0) to (10, 0) with width 2 the corners become (0, -1), (10, -1), (10, 1) and
    // (0, 1).
    Transform_Points(x, y, 4, x1, y1, a, 1.0);
    y[0] -= width / 2.0;
    y[1] -= width / 2.0;
    y[2] += width / 2.0;
    y[3] += width / 2.0;
    Transform_Points_Back(x, y, 4, x1, y1, a, 1.0);
    if (Oliplot_State.fill_flag)
        Plot_Filled_Polygon(4, x, y);
    // The outline does not depend on the fill flag, so a thick line may be drawn as an outline
    // alone.
    if (outline)
        Plot_Polyline(4, x, y);
}

// 32 points of a circle about (x, y) (already turned), written into a record 18;
// round: the radius counts in page units of x along both axes.
static void write_circle_record(double x, double y, double r, int round)
{
    if (!graphic())
        return;
    Print_To_File(graphic(), " 18 %d", 32);
    HostLine record;
    for (int k = 0; k < 32; ++k) {
        double t = k * STEP16;
        // With scales of 2 in x and 1 in y, a radius of 1 reaches 2 units sideways on the page.
        // The round form also reaches 2 upwards, the plain form only 1.
        double py = round ? scale_y(y) + scale_x(r * sin(t)) : scale_y(y + r * sin(t));
        write_point(record, scale_x(x + r * cos(t)), py);
    }
    Flush_Plot_Line(record, graphic());
    Print_To_File(graphic(), "\n");
}

void Plot_Polygon_With_Holes(int n, double x[], double y[], int m, const int sizes[], double hx[],
                             double hy[], int k, const double cx[], const double cy[],
                             const double areas[])
{
    if (n < 1 || !x || !y)
        return;
    if (m < 0 || !sizes || !hx || !hy)
        m = 0;
    // Incomplete arguments drop that kind of hole and leave the polygon and the other kind
    // untouched.
    if (k < 0 || !cx || !cy || !areas)
        k = 0;
    int polygon_holes = 0;
    // The area head names the number of holes before any of them is written, so they are counted
    // first, by the same test that the loop below uses to skip empty ones.
    for (int j = 0; j < m; ++j)
        polygon_holes += sizes[j] > 0;
    double a = Oliplot_State.base_rotation;
    widen_by_points(n, x, y);
    turn_arrays(n, x, y, a);
    write_points(n, x, y, " \n");
    // Asked once, so that the head and all later boundaries agree on whether an area is being
    // written.
    int area = Is_SPF_Area_Wanted();
    if (area) {
        Write_SPF_Area_Head(polygon_holes + k, n);
        Write_SPF_Boundary(n, x, y, 0, 0);
    }
    turn_arrays(n, x, y, -a);
    Set_Plot_Fill_Colour(0);

    int first = 0;
    for (int j = 0; j < m; ++j) {
        int size = sizes[j];
        if (size < 1)
            continue;
        // A hole of size below 1 takes no place in hx and hy: sizes 3, 0, 4 put the third hole at
        // index 3.
        double *px = hx + first, *py = hy + first;
        first += size;
        turn_arrays(size, px, py, a);
        write_points(size, px, py, " \n");
        if (area) {
            Write_SPF_Boundary_Count(size);
            Write_SPF_Boundary(size, px, py, 0, 0);
        }
        turn_arrays(size, px, py, -a);
    }
    for (int i = 0; i < k; ++i) {
        // The radius follows from the area of a circle, so an area of 4 pi gives 2. A negative
        // area counts as zero instead of giving no number.
        double r = sqrt(fmax(areas[i], 0.0) / PI);
        double x0, y0;
        Turn_Plot_Point(cx[i], cy[i], &x0, &y0);
        write_circle_record(x0, y0, r, 0);
        if (area) {
            // A circle is written as two half circles, hence two segments.
            Write_SPF_Boundary_Count(2);
            Write_SPF_Circle_Boundary(x0, y0, r);
        }
    }
}

// Angles of an arc's vertices: the start, the grid multiples of step inside
// (start, end] up to the first one at or beyond the end, and the end. Angles
// in radians after the start was raised into [0, 2 pi) and the end to or
// beyond the start; the grid stops before k_limit steps. Returns the count.
enum { ARC_MAX_ANGLES = 132 };
static int arc_angles(double start_deg, double sweep_deg, double step, int k_limit, double *angle)
{
    // A start of -90 and a sweep of 180 degrees become 3/2 pi and 5/2 pi: both ends are raised by
    // one full turn.
    double start = start_deg * DEG_TO_RAD, end = start + sweep_deg * DEG_TO_RAD;
    // Without finite angles the loops below could not end. The count of 0 makes the callers draw
    // no segment.
    if (!std::isfinite(start) || !std::isfinite(end))
        return 0;
    if (start < 0.0) { // the end moves with the start, so that a full turn stays one
        double raise = TWO_PI * ceil(-start / TWO_PI);
        start += raise;
        end += raise;
        while (start < 0.0) {
            start += TWO_PI;
            end += TWO_PI;
        }
    }
    // A negative sweep turns into the rest of the circle: start 0 and sweep -90 degrees give an
    // end of 3/2 pi.
    if (start > end)
        end += TWO_PI * ceil((start - end) / TWO_PI);
    while (start > end)
        end += TWO_PI;
    // At most k_limit grid angles plus the start and the end are stored, 130 for a limit of 128,
    // which ARC_MAX_ANGLES must cover.
    int n = 0;
    angle[n++] = start;
    for (int k = 0; k < k_limit; ++k) {
        double t = k * step;
        if (t > start && t <= end)
            angle[n++] = t;
        // The rounding stops the grid at a step that misses the end only by floating-point error.
        if (Round_To_Decimals(t - end, 5) >= 0.0)
            break;
    }
    angle[n++] = end;
    return n;
}

// The vertices of an open arc: 64 steps to the full turn up to a half turn,
// 32 beyond.
static int open_arc_angles(double start, double sweep, double *angle)
{
    // A start below a full turn and a sweep up to a full turn end below 4 pi, which both limits
    // reach: 128 steps of pi/32 or 64 of pi/16.
    if (sweep <= 180.0)
        return arc_angles(start, sweep, STEP32, 128, angle);
    return arc_angles(start, sweep, STEP16, 64, angle);
}

// Opens (1) or closes (0) a group in the plot file while one is open.
static void plot_file_group(int open)
{
    if (Oliplot_State.plot_file)
        Write_SPF_Group(open);
}

// The vertices of an open arc; its group in the plot file begins.
static int begin_open_arc(double start, double sweep, double *angle)
{
    int n = open_arc_angles(start, sweep, angle);
    // The group begins even when there are no vertices, so the caller must close it in every case.
    plot_file_group(1);
    return n;
}

void Plot_Arc(double x, double y, double diameter, double start, double sweep)
{
    double r = diameter / 2.0;
    double angle[ARC_MAX_ANGLES];
    int n = begin_open_arc(start, sweep, angle);
    // Each segment begins where the one before ended: its point is taken once.
    double x0 = n > 0 ? x + r * cos(angle[0]) : 0.0, y0 = n > 0 ? y + r * sin(angle[0]) : 0.0;
    for (int i = 1; i < n; ++i) {
        const double x1 = x + r * cos(angle[i]), y1 = y + r * sin(angle[i]);
        Plot_Line(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
    plot_file_group(0);
}

void Plot_Round_Arc(double x, double y, double diameter, double start, double sweep)
{
    double r = diameter / 2.0;
    double angle[ARC_MAX_ANGLES];
    int n = begin_open_arc(start, sweep, angle);
    double cx, cy;
    // The centre is turned here and the offsets separately below, because the offsets are scaled
    // by x along both axes and the centre is not.
    Turn_Plot_Point(x, y, &cx, &cy);
    for (int i = 1; i < n; ++i) {
        double ox[2] = {r * cos(angle[i - 1]), r * cos(angle[i])};
        double oy[2] = {r * sin(angle[i - 1]), r * sin(angle[i])};
        Widen_Plot_Bounding_Box(fmin(x + ox[0], x + ox[1]), fmin(y + oy[0], y + oy[1]), fmax(x + ox[0], x + ox[1]),
                                fmax(y + oy[0], y + oy[1]));
        turn_arrays(2, ox, oy, Oliplot_State.base_rotation);
        Print_To_File(graphic(), " 1  %lf %lf %lf %lf\n", scale_x(cx + ox[0]), scale_x(oy[0]) + scale_y(cy), scale_x(cx + ox[1]),
                      scale_x(oy[1]) + scale_y(cy));
    }
    plot_file_group(0);
}

static void filled_circle(double x, double y, double diameter, int round)
{
    double r = diameter / 2.0;
    // The box needs the centre before it is turned, since the next call overwrites x and y.
    Widen_Plot_Bounding_Box(x - r, y - r, x + r, y + r);
    Turn_Plot_Point(x, y, &x, &y);
    write_circle_record(x, y, r, round);
    if (Is_SPF_Area_Wanted()) {
        Write_SPF_Group(1);
        Write_SPF_Area_Head(0, 2);
        Write_SPF_Circle_Boundary(x, y, r);
        Write_SPF_Group(0);
    }
}

void Plot_Filled_Circle(double x, double y, double diameter)
{
    filled_circle(x, y, diameter, 0);
}

void Plot_Filled_Round_Circle(double x, double y, double diameter)
{
    filled_circle(x, y, diameter, 1);
}

void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter)
{
    double R = outer_diameter / 2.0, ri = inner_diameter / 2.0;
    Widen_Plot_Bounding_Box(x - R, y - R, x + R, y + R);
    Turn_Plot_Point(x, y, &x, &y);
    // Each circle takes 33 points, the last repeating the first, so both are closed and the two
    // joins between them lie on the same radius.
    Print_To_File(graphic(), " 18 %d", 66);
    for (double rr : {R, ri})
        for (int k = 0; k <= 32; ++k) {
            double t = k * STEP16;
            Print_To_File(graphic(), " %lf %lf", scale_x(x + rr * cos(t)), scale_y(y + rr * sin(t)));
        }
    Print_To_File(graphic(), "\n");
    if (Is_SPF_Area_Wanted()) {
        Write_SPF_Group(1);
        Write_SPF_Area_Head(1, 2);
        Write_SPF_Circle_Boundary(x, y, R);
        Write_SPF_Boundary_Count(2);
        Write_SPF_Circle_Boundary(x, y, ri);
        Write_SPF_Group(0);
    }
}

void Plot_Filled_Sector(double x, double y, double diameter, double start, double sweep)
{
    double r = diameter / 2.0;
    Widen_Plot_Bounding_Box(x - diameter, y - diameter, x + diameter, y + diameter);
    double angle[ARC_MAX_ANGLES];
    int n = arc_angles(start, sweep, STEP16, 65, angle);
    plot_file_group(1);
    if (n > 0) {
        // The centre comes first and is counted too. A sweep of 50 degrees from 0 has the start,
        // four grid angles up to 45 and the end, so n is 6 and the head says 7.
        Print_To_File(graphic(), " 18 %d %lf %lf", n + 1, scale_x(x), scale_y(y));
        for (int i = 0; i < n; ++i)
            Print_To_File(graphic(), " %lf %lf", scale_x(x + r * cos(angle[i])), scale_y(y + r * sin(angle[i])));
        Print_To_File(graphic(), "\n");
    }
    plot_file_group(0);
}

// Lines along a half circle about (x, y) from angle a, 16 steps of pi/16.
static void half_circle_lines(double x, double y, double r, double a)
{
    // Neighbouring segments compute their common point from the same step, so they meet without a
    // gap.
    for (int k = 0; k < 16; ++k) {
        double t0 = a + k * STEP16, t1 = a + (k + 1) * STEP16;
        Plot_Line(x + r * cos(t0), y + r * sin(t0), x + r * cos(t1), y + r * sin(t1));
    }
}

void Plot_Oblong(double x, double y, double width, double height)
{
    double w = width, h = height;
    if (w > h) {
        // A width of 10 and a height of 4 give half circles of radius 2 about centres 3 to the
        // left and right of the middle, joined by two straight lines.
        double r = h / 2.0, a = (w - h) / 2.0;
        Plot_Line(x - a, y + h / 2.0, x + a, y + h / 2.0);
        Plot_Line(x + a, y - h / 2.0, x - a, y - h / 2.0);
        half_circle_lines(x - a, y, r, HALF_PI);
        half_circle_lines(x + a, y, r, THREE_HALF_PI);
    } else {
        double r = w / 2.0;
        Plot_Line(x + w / 2.0, y + h / 2.0, x + r, y + h / 2.0);
        half_circle_lines(x, y + h / 2.0, r, 0.0);
        Plot_Line(x - w / 2.0, y + h / 2.0, x - w / 2.0, y - h / 2.0);
        half_circle_lines(x, y - h / 2.0, r, PI);
        Plot_Line(x + w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
    }
}

void Plot_Filled_Oblong(double x, double y, double width, double height)
{
    double w = width, h = height;
    double px[34], py[34];
    double c1x, c1y, c2x, c2y, r, a1, a2, ex1, ey1, ex2, ey2;
    if (w > h) {
        double a = (w - h) / 2.0;
        r = h / 2.0;
        c1x = x - a, c1y = y, a1 = HALF_PI, ex1 = x + a, ey1 = y - h / 2.0;
        c2x = x + a, c2y = y, a2 = THREE_HALF_PI, ex2 = x - a, ey2 = y + h / 2.0;
    } else {
        r = w / 2.0;
        c1x = x, c1y = y + h / 2.0, a1 = 0.0, ex1 = x - w / 2.0, ey1 = y + h / 2.0;
        c2x = x, c2y = y - h / 2.0, a2 = PI, ex2 = x + w / 2.0, ey2 = y - h / 2.0;
    }
    // The half circles fill entries 0 to 15 and 17 to 32. Entries 16 and 33 are set after the
    // loop, so all 34 are defined before the box and the record read them.
    for (int k = 0; k < 16; ++k) {
        px[k] = c1x + r * cos(a1 + k * STEP16);
        py[k] = c1y + r * sin(a1 + k * STEP16);
        px[17 + k] = c2x + r * cos(a2 + k * STEP16);
        py[17 + k] = c2y + r * sin(a2 + k * STEP16);
    }
    px[16] = ex1, py[16] = ey1, px[33] = ex2, py[33] = ey2;
    widen_by_points(34, px, py);
    write_points(34, px, py, "\n");
}
