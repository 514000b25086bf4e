// Screen drawing of a steel profile in cross-section.
#include "stahl_ec3/sketch/scrprof.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "material/ctools.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/sketch/profskgeo.h"
#include "stahl_ec3/sketch/scrprofgeo.h"
#include "stahl_ec3/sketch/scrshape.h"

#include <algorithm>
#include <cmath>

// Turns a profile record into a picture on the host's screen. The placing step copies the profile,
// calculates its values and settles scale and reference point; the draw call then gathers scale,
// turn, mirroring and colours in one Drawing and hands it to the routine for the section's kind.
// Contours arrive as whole-pixel offsets and are moved to the screen there. For open sections
// fill, outline, welds and added plates follow in that order, later parts covering earlier ones.
// The weld and leg number steps pick outline points by index, so they depend on the point order of
// the contour builders.
ScreenProfileSketch *Clear_Screen_Profile_Sketch(ScreenProfileSketch *sketch)
{
    if (!sketch)
        return sketch;
    *sketch = ScreenProfileSketch{};
    // Zero is a colour index that would be painted, because the drawing code leaves a part out
    // only for a negative value. The colours therefore have to be set apart from the zeroed rest.
    sketch->fill_colour = -1;
    sketch->line_colour = -1;
    sketch->hollow_colour = -1;
    return sketch;
}

namespace {

bool is_i_like(int type)
{
    return Is_Profile_Type_Family(PROFILE_I, type) != 0;
}

// Besides choosing the weld step, this test decides whether a section may be mirrored top to
// bottom; angles are the other case.
bool is_t_like(int type)
{
    return Is_Profile_Type_Family(PROFILE_T, type) != 0;
}

// Extent W x H (mm) of a fitted section.
void fit_extent(const ProfileSketchDims *d, double *w, double *h)
{
    *h = d->h;
    switch (d->type) {
    // An angle lies with its h leg across the screen and its b_fo leg upright, so the two swap: h
    // = 100 and b_fo = 50 give an extent of 100 by 50.
    case PROFILE_ANGLE:
        *w = d->h;
        *h = d->b_fo;
        break;
    case PROFILE_FLAT: *w = d->t_w; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: *w = d->h; break;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_RHS:
    case PROFILE_Z:
    case PROFILE_T:
    case PROFILE_HALF_I: *w = d->b_fo; break;
    default: *w = Get_Sketch_Width(d); break; // I-like, box girder, trapezoid
    }
}

// Reference point of a section fitted into the box from (x, y) on.
void fit_reference(const ProfileSketchDims *d, int mirror_top_bottom, double s, double w, int x, int y, int *x_r,
                   int *y_r)
{
    // The reference point is the origin (0, 0) of the type's outline, so its place inside the
    // 10-pixel margin differs: mid-height of the web's back for channels, the top left corner for
    // flat bars, the top centre for the common case at the end.
    int xa = x + 10, ya = y + 10;
    switch (d->type) {
    case PROFILE_C:
    case PROFILE_U:
        *x_r = xa;
        *y_r = ya + Scale_Screen_Length(s, d->h / 2.0);
        return;
    case PROFILE_FLAT:
        *x_r = xa;
        *y_r = ya;
        return;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        *x_r = xa + Scale_Screen_Length(s, d->h / 2.0);
        *y_r = ya;
        return;
    // An unmirrored angle is built upwards from its heel, v running from 0 to -b_fo, so the point
    // goes to the bottom of the section. Mirroring flips v and puts it at the top.
    case PROFILE_ANGLE:
        *x_r = xa;
        *y_r = mirror_top_bottom ? ya : ya + Scale_Screen_Length(s, d->b_fo);
        return;
    case PROFILE_T:
    case PROFILE_HALF_I:
        // A mirrored T runs upwards from its flange, so the point moves down by the full height.
        // With b_fo = 200, h = 150, scale 1 and the box at (0, 0) it is (110, 160). Unmirrored,
        // the common case below applies.
        if (mirror_top_bottom) {
            *x_r = xa + Scale_Screen_Length(s, d->b_fo / 2.0);
            *y_r = ya + Scale_Screen_Length(s, d->h);
            return;
        }
        break;
    default: break;
    }
    *x_r = xa + Scale_Screen_Length(s, w / 2.0);
    *y_r = ya;
}

// One drawing in progress: where its points go and in which colours.
struct Drawing {
    double s;             // pixels per mm
    int x_r, y_r;         // reference point
    // The centroid S for I-like, box, RHS and Z sections, the reference point for the others.
    int cx, cy;           // centre of the turn
    double theta;         // radians
    // Set only for angles, flat bars and T-like sections. The web plates and the cell of a box
    // girder are moved without place() and rely on both being false.
    bool mirror_u, mirror_v;
    int fill, width, line, hollow, mode;
    int L(double mm) const { return Scale_Screen_Length(s, mm); }
    // Screen point of the offset (u, v): mirrored, moved and turned.
    void place(int u, int v, int *x, int *y) const
    {
        *x = x_r + (mirror_u ? -u : u);
        *y = y_r + (mirror_v ? -v : v);
        // The turn comes after the mirroring, so a rotation keeps its sense on a mirrored section.
        Rotate_Screen_Point(x, y, cx, cy, theta);
    }
    void place_all(const ScreenContour &c, int x[], int y[]) const
    {
        for (int i = 0; i < c.n; ++i)
            place(c.u[i], c.v[i], &x[i], &y[i]);
    }
};

void edges(int n, const int x[], const int y[], int width)
{
    // The modulo joins the last point to the first; with n = 0 the loop body is not entered, so
    // there is no division by zero. The colour is the one the caller has set.
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        pxTkLn(x[i], y[i], x[j], y[j], width);
    }
}

// Fill and outline of one polygon of the section.
void fill_and_outline(const Drawing &g, int n, const int x[], const int y[], int fill)
{
    // An empty contour ends here. A longer one must not exceed SCREEN_PROFILE_POINTS, the size of
    // the working arrays below.
    if (n < 1)
        return;
    // RHS and box girders pass -1, because they have painted their fill themselves and want the
    // outline alone.
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    if (g.line < 0)
        return;
    pxFgc(g.line);
    if (g.width < 3) {
        edges(n, x, y, g.width);
        return;
    }
    // A wide line is moved out by half its width so that its inner side meets the true edge: width
    // 4 shifts the path by 2 pixels. The shift is done in doubles, since half an odd width is no
    // whole pixel, and on copies, so that x and y still give the exact edge.
    double dx[SCREEN_PROFILE_POINTS], dy[SCREEN_PROFILE_POINTS];
    int ox[SCREEN_PROFILE_POINTS], oy[SCREEN_PROFILE_POINTS];
    for (int i = 0; i < n; ++i) {
        dx[i] = x[i];
        dy[i] = y[i];
    }
    (void)Offset_Polygon(n, dx, dy, g.width / 2.0); // a degenerate polygon keeps its points
    for (int i = 0; i < n; ++i) {
        ox[i] = Round_To_Int(dx[i]);
        oy[i] = Round_To_Int(dy[i]);
    }
    edges(n, ox, oy, g.width);
    pxFgc(Screen_Palette.black);
    edges(n, x, y, 1);
}

// The outline of a hollow, in black.
void inner_outline(const Drawing &g, int n, const int x[], const int y[])
{
    // A section without a line colour gets no inner edge either, although that colour is not used
    // here.
    if (g.line < 0 || (g.mode & SCREEN_PROFILE_NO_HOLLOW))
        return;
    pxFgc(Screen_Palette.black);
    edges(n, x, y, g.width >= 3 ? 1 : g.width);
}

// A fillet-weld triangle with both sides r at the offset (u, v).
void weld_triangle(const Drawing &g, int u, int v, int r, double direction, double sweep, int outline)
{
    // Only the corner point goes through the mirroring; the direction is merely added to the turn.
    // For a mirrored section the caller has to pass the mirrored angle.
    int x, y;
    g.place(u, v, &x, &y);
    Draw_Screen_Triangle(x, y, r, g.theta + direction, sweep, Screen_Palette.dark_grey, 1, outline);
}

// The half of a corner square of a welded section, when both legs reach a pixel.
void corner_half(const Drawing &g, int u, int v, int a, int b, double direction, int flag)
{
    // At small scales a plate thickness can round to nothing: 8 mm at 0.05 pixels per mm is 0.4
    // and becomes 0.
    if (a < 1 || b < 1)
        return;
    int x, y;
    g.place(u, v, &x, &y);
    Draw_Screen_Right_Triangle(x, y, a, b, g.theta + direction, flag, Screen_Palette.dark_grey, g.line);
}

void i_like_welds(const Drawing &g, const ProfileSketchDims *d, const int x[], const int y[])
{
    // The bottom edge is the difference of two rounded lengths, as in the outline builder.
    // Rounding the difference instead could miss the outline by a pixel: 10.4 and 1.6 at scale 1
    // give 10 - 2 = 8, but 8.8 rounds to 9.
    int w = g.L(d->t_w / 2.0), to = g.L(d->t_fo), bottom = g.L(d->h) - g.L(d->t_fu);
    int fo = g.L(d->f_o), fu = g.L(d->f_u);
    // Points 6 and 37 are the weld toes left and right under the top flange, 37 being the mirror
    // of 6 (43 - 6). The line between them parts the flange from the web; 15 and 28 do the same at
    // the bottom flange.
    if (g.line >= 0) {
        pxFgc(g.line);
        pxTkLn(x[6], y[6], x[37], y[37], 1);
    }
    // Angles run counter-clockwise: a quarter turn from PI sweeps from left to straight down and
    // fills the corner left of the web under the flange. The other three corners follow by the
    // same rule.
    weld_triangle(g, -w, to, fo, PI, HALF_PI, g.line);
    weld_triangle(g, w, to, fo, THREE_HALF_PI, HALF_PI, g.line);
    if (g.line >= 0) {
        pxFgc(g.line);
        pxTkLn(x[15], y[15], x[28], y[28], 1);
    }
    weld_triangle(g, -w, bottom, fu, HALF_PI, HALF_PI, g.line);
    weld_triangle(g, w, bottom, fu, 0.0, HALF_PI, g.line);
}

void t_like_welds(const Drawing &g, const ProfileSketchDims *d, const int x[], const int y[])
{
    int w = g.L(d->t_w / 2.0), to = g.L(d->t_fo), fo = g.L(d->f_o);
    // Mirrored, the flange is at the bottom and the corners open upwards, so the left sweep runs
    // from HALF_PI to PI instead of from PI to THREE_HALF_PI, and the right one starts at 0.
    weld_triangle(g, -w, to, fo, g.mirror_v ? HALF_PI : PI, HALF_PI, g.line);
    weld_triangle(g, w, to, fo, g.mirror_v ? 0.0 : THREE_HALF_PI, HALF_PI, g.line);
    // The T outline has 24 points, so the mirror of point 6 is 23 - 6 = 17.
    Draw_Screen_Thick_Line(x[6], y[6], x[17], y[17], g.line, g.width);
}

void open_section_welds(const Drawing &g, const ProfileSketchDims *d, const int x[], const int y[])
{
    // The two lengths given to corner_half belong to the direction: at 0 or PI the horizontal size
    // comes first, at a quarter turn the vertical one. Changing a direction by a quarter turn
    // means swapping them too.
    int tw = g.L(d->t_w), to = g.L(d->t_fo);
    switch (d->type) {
    case PROFILE_C:
    case PROFILE_U: {
        int hh = g.L(d->h / 2.0);
        corner_half(g, tw, hh - to, tw, to, 0.0, 1);
        corner_half(g, tw, -hh + to, to, tw, THREE_HALF_PI, 0);
        break;
    }
    case PROFILE_Z: {
        int w = g.L(d->t_w / 2.0);
        corner_half(g, w, g.L(d->h) - to, tw, to, 0.0, 1);
        corner_half(g, -w, to, tw, to, PI, 1);
        break;
    }
    // In an angle t_w is the thickness of the lying leg and t_fo that of the upright one, hence
    // the inner corner at (t_fo, -t_w).
    case PROFILE_ANGLE:
        if (g.mirror_v)
            corner_half(g, to, -tw, tw, to, THREE_HALF_PI, 1);
        else
            corner_half(g, to, -tw, to, tw, 0.0, 0);
        break;
    default:
        if (is_i_like(d->type))
            i_like_welds(g, d, x, y);
        else if (is_t_like(d->type))
            t_like_welds(g, d, x, y);
        break;
    }
}

void leg_numbers(const int x[], const int y[])
{
    // Indices into the angle outline: points 12 and 0 lie diagonally across the upright leg, 7 and
    // 1 across the lying one, so each midpoint falls inside its leg. The points are already
    // mirrored and turned, and the numbers go with them.
    static const int legs[2][3] = {{12, 0, '2'}, {7, 1, '1'}};
    for (const auto &leg : legs) {
        int mx = Round_To_Int((x[leg[0]] + x[leg[1]]) / 2.0), my = Round_To_Int((y[leg[0]] + y[leg[1]]) / 2.0);
        char text[2] = {(char)leg[2], 0};
        pxCrcl(mx, my, 6);
        pxBTxt(mx - 6, my - 6, mx + 6, my + 6, text, 1, 192);
    }
}

// Stiffeners on both web faces, then the web plates.
void web_parts(const Drawing &g, const ScreenProfileSketch *sk, const SteelProfile *p, const ProfileSketchDims *d,
               bool stiffeners, bool plates)
{
    const ScreenPalette &pal = Screen_Palette;
    int x[SCREEN_PROFILE_POINTS], y[SCREEN_PROFILE_POINTS];
    if (stiffeners) {
        ScreenContour c;
        Build_Screen_Web_Stiffener(p, d, sk->stiffener_plate, sk->snipe, sk->stiffener_side, g.s, &c);
        // The contour is built for the left web face; the second pass negates u for the right one.
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < c.n; ++i)
                g.place(side ? -c.u[i] : c.u[i], c.v[i], &x[i], &y[i]);
            Draw_Screen_Polygon(c.n, x, y, pal.pale_grey, 1, pal.dark_grey);
        }
    }
    if (!plates)
        return;
    double t = sk->web_plate->t >= 0.1 ? sk->web_plate->t : p->t_w, a = sk->web_plate_throat;
    // A throat below the plate's thickness makes a fillet weld with legs of throat times root 2: t
    // = 10 and a = 5 give legs of about 7.07 mm. A throat of 10 is drawn as a full weld with legs
    // of 10 mm.
    bool fillet = a <= t - TOL_PRESENT;
    int r = fillet ? g.L(SQRT2 * a) : g.L(t);
    for (int right = 0; right < 2; ++right) {
        if (right && sk->web_plate_count == 1)
            break;
        ScreenContour c;
        Build_Screen_Web_Plate(p, sk->web_plate, right, g.s, &c);
        for (int i = 0; i < 4; ++i) {
            x[i] = g.x_r + c.u[i];
            y[i] = g.y_r + c.v[i];
        }
        Rotate_Screen_Quad(x, y, g.cx, g.cy, g.theta);
        Draw_Screen_Polygon(4, x, y, pal.pale_grey, 1, pal.dark_grey);
        // fillet welds in the corners at the web, full welds beyond the plate's ends
        static const double dir[2][2][2] = {{{HALF_PI, PI}, {-HALF_PI, 0.0}}, {{0.0, THREE_HALF_PI}, {PI, HALF_PI}}};
        // Corners 0 and 1 of the plate lie on the web face, 2 and 3 on its outer face. A fillet
        // spreads outwards from the web, a full weld from the outer face back towards the web, so
        // the angles in the table differ as well.
        int first = fillet ? 0 : 2;
        for (int k = 0; k < 2; ++k)
            Draw_Screen_Triangle(x[first + k], y[first + k], r, g.theta + dir[right][fillet ? 0 : 1][k], HALF_PI,
                                 pal.dark_grey, 1, pal.black);
    }
}

void draw_open_section(const Drawing &g, const ScreenProfileSketch *sk, const SteelProfile *p,
                       const ProfileSketchDims *d)
{
    ScreenContour c;
    Build_Screen_Profile_Outline(d, g.s, &c);
    int x[SCREEN_PROFILE_POINTS], y[SCREEN_PROFILE_POINTS];
    g.place_all(c, x, y);
    // The wide outline is made from copies, so x and y stay exact for the weld and leg number
    // steps, which read them afterwards.
    fill_and_outline(g, c.n, x, y, g.fill);
    if (!d->rolled && d->type != PROFILE_FLAT && d->type != PROFILE_TRAPEZOID)
        open_section_welds(g, d, x, y);
    if (is_i_like(d->type)) {
        // A stiffener needs a plate with a real thickness. A web plate needs only its record,
        // because web_parts falls back on the web's thickness.
        bool stiffeners = sk->stiffeners > 0 && sk->stiffener_plate && sk->stiffener_plate->t >= 0.1;
        bool plates = sk->web_plate_count > 0 && sk->web_plate;
        web_parts(g, sk, p, d, stiffeners, plates);
    }
    if (d->type == PROFILE_ANGLE && (g.mode & SCREEN_PROFILE_LEG_NUMBERS) && p->source == PROFILE_SOURCE_PARAMETRIC)
        leg_numbers(x, y);
}

void draw_rhs(const Drawing &g, const ProfileSketchDims *d)
{
    ScreenContour outer, inner;
    Build_Screen_RHS_Rings(d, g.s, &outer, &inner);
    int ox[SCREEN_RING_POINTS], oy[SCREEN_RING_POINTS], ix[SCREEN_RING_POINTS], iy[SCREEN_RING_POINTS];
    g.place_all(outer, ox, oy);
    g.place_all(inner, ix, iy);
    if (g.fill >= 0) {
        // Outer ring forwards, back to its first point, across to the inner ring and round that
        // backwards make one polygon. The way in and the way out share one seam, and the hollow
        // stays unpainted, so what lies behind the section shows through.
        int fx[2 * SCREEN_RING_POINTS + 2], fy[2 * SCREEN_RING_POINTS + 2], n = 0;
        for (int i = 0; i < SCREEN_RING_POINTS; ++i, ++n) {
            fx[n] = ox[i];
            fy[n] = oy[i];
        }
        fx[n] = ox[0];
        fy[n++] = oy[0];
        fx[n] = ix[0];
        fy[n++] = iy[0];
        for (int i = SCREEN_RING_POINTS - 1; i >= 0; --i, ++n) {
            fx[n] = ix[i];
            fy[n] = iy[i];
        }
        pxFgc(g.fill);
        pxFill(n, fx, fy);
    }
    fill_and_outline(g, SCREEN_RING_POINTS, ox, oy, -1);
    inner_outline(g, SCREEN_RING_POINTS, ix, iy);
    if (d->rolled)
        return;
    // With b as the inner half width, the four points are the sharp corners of the cell in a
    // welded section; a rolled one has returned above.
    int b = g.L(d->b_fo / 2.0) - g.L(d->t_w), to = g.L(d->t_fo), bottom = g.L(d->h) - to;
    int tw = g.L(d->t_w);
    corner_half(g, b, to, tw, to, PI, 0);
    corner_half(g, b, bottom, to, tw, HALF_PI, 1);
    corner_half(g, -b, bottom, tw, to, 0.0, 0);
    corner_half(g, -b, to, to, tw, THREE_HALF_PI, 1);
}

void draw_box_girder(const Drawing &g, const ProfileSketchDims *d)
{
    ScreenContour outer, cell;
    double t_h = 0.0, lean = 0.0;
    Build_Screen_Box_Girder(d, g.s, &outer, &cell, &t_h, &lean);
    int ox[SCREEN_PROFILE_POINTS], oy[SCREEN_PROFILE_POINTS], cx[4], cy[4];
    g.place_all(outer, ox, oy);
    for (int i = 0; i < 4; ++i) {
        cx[i] = g.x_r + cell.u[i];
        cy[i] = g.y_r + cell.v[i];
    }
    Rotate_Screen_Quad(cx, cy, g.cx, g.cy, g.theta);
    // Unlike the RHS, the girder is filled solid and its cell painted over it, so the order of the
    // two fills matters. Without a fill the cell is not painted either.
    if (g.fill >= 0) {
        pxFgc(g.fill);
        pxFill(outer.n, ox, oy);
        pxFgc(g.hollow);
        pxFill(4, cx, cy);
    }
    fill_and_outline(g, outer.n, ox, oy, -1);
    inner_outline(g, 4, cx, cy);
    int bo = g.L(d->b_fo / 2.0), bu = g.L(d->b_fu / 2.0), to = g.L(d->t_fo), bottom = g.L(d->h) - g.L(d->t_fu);
    // The legs are as long as the web is wide along the flange. The sweep follows the lean of the
    // web: 10 degrees leave 80 degrees at the top corners and make 100 at the bottom ones.
    int r = g.L(t_h);
    weld_triangle(g, -bo, to, r, 0.0, lean - HALF_PI, g.line);
    weld_triangle(g, bo, to, r, PI, HALF_PI - lean, g.line);
    weld_triangle(g, -bu, bottom, r, 0.0, lean + HALF_PI, g.line);
    weld_triangle(g, bu, bottom, r, PI, -HALF_PI - lean, g.line);
}

void draw_round(const Drawing &g, const ProfileSketchDims *d)
{
    const ScreenPalette &pal = Screen_Palette;
    // The diameter is held in h and the reference point is the top of the circle, so the centre
    // lies one radius below it.
    int x = g.x_r, y = g.y_r + g.L(d->h / 2.0), rho = g.L(d->h / 2.0);
    if (d->type == PROFILE_ROUND) {
        Draw_Screen_Circle(x, y, rho, 32, g.fill, g.width, g.line);
        return;
    }
    int inner = rho - g.L(d->t_w);
    bool hollow = !(g.mode & SCREEN_PROFILE_NO_HOLLOW);
    if (g.width < 3) {
        if (hollow)
            Draw_Screen_Ring(x, y, rho, inner, 32, g.fill, g.width, g.line);
        else
            Draw_Screen_Circle(x, y, rho, 32, g.fill, g.width, g.line);
        return;
    }
    // The wide line is pushed outwards as for polygons: radius 50 and width 4 are drawn at radius
    // 52. This disc also carries the fill, so the bore has to be painted last.
    Draw_Screen_Circle(x, y, rho + g.width / 2, 32, g.fill, g.width, g.line);
    Draw_Screen_Circle(x, y, rho, 32, -1, 1, pal.black);
    if (hollow)
        Draw_Screen_Circle(x, y, inner, 32, g.hollow, 1, pal.black);
}

void draw_marks(const Drawing &g, const ProfileSketchDims *d, const SteelProfile *p, int xs, int ys)
{
    // The arrows take a fifth of the larger dimension: 200 mm at 2 pixels per mm give 80 pixels.
    int len = g.L(0.2 * std::max(d->b_fo, d->h));
    pxFgc(Screen_Palette.green);
    if (d->type == PROFILE_ANGLE) {
        Draw_Axis_Arrow(xs, ys, len, "z", g.theta);
        Draw_Axis_Arrow(xs, ys, len, "y", g.mirror_v ? g.theta - HALF_PI : g.theta + HALF_PI);
    } else {
        Draw_Axis_Arrow(xs, ys, len, "y", g.theta);
        Draw_Axis_Arrow(xs, ys, len, "z", g.theta + HALF_PI);
    }
    pxText(xs + 4, ys, "S", 1);
    if (!(std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1))
        return;
    double c, s;
    Snapped_Cos_Sin(g.theta, &c, &s);
    // The offset from S to M has y counted to the left and z downwards. It is turned by the same
    // angle as the section and rounded only afterwards.
    double dx = -g.s * p->y_M, dy = g.s * p->z_M;
    int xm = xs + Round_To_Int(dx * c + dy * s), ym = ys + Round_To_Int(-dx * s + dy * c);
    static const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxText(xm + 4, ym, "M", 1);
    pxMask(xm - 2, ym - 2, xm + 2, ym + 2, disc, 1);
}

} // namespace

CheckResult Place_Screen_Profile_Sketch(const ScreenProfileSketch *sketch, SteelProfile *values,
                                        ScreenProfilePlace *place)
{
    *place = ScreenProfilePlace{};
    if (!sketch || !sketch->profile)
        return CHECK_FAILED;
    // The calculation works on the copy, and the caller goes on drawing from these values.
    Copy_Profile(sketch->profile, values);
    if (Calc_Profile_Values(values, nullptr, 0, "") != CHECK_PASSED)
        return CHECK_FAILED;
    if (values->type < 1 || values->type > PROFILE_TRAPEZOID)
        return CHECK_FAILED;
    ProfileSketchDims d;
    if (Get_Profile_Sketch_Dims(values, &d) != CHECK_PASSED)
        return CHECK_FAILED;
    // An infinite scale is fitted as well.
    if (sketch->scale >= 0.001 && std::isfinite(sketch->scale)) {
        place->scale = sketch->scale;
        place->x_r = sketch->x1;
        place->y_r = sketch->y1;
        return CHECK_PASSED;
    }
    double w, h;
    fit_extent(&d, &w, &h);
    // The negated test also rejects an extent that is not a number.
    if (!(w >= 1.0 && h >= 1.0))
        return CHECK_FAILED;
    // The smaller scale wins and the other side of the box shrinks. A box of 220 by 120 at (0, 0)
    // and a section of 100 by 200 mm give 200 / 100 = 2 and 100 / 200 = 0.5; scale 0.5 then sets
    // x2 to 50 + 20 = 70.
    double sx = (sketch->x2 - 10 - (sketch->x1 + 10)) / w, sy = (sketch->y2 - 10 - (sketch->y1 + 10)) / h;
    place->fitted = 1;
    place->x2 = sketch->x2;
    place->y2 = sketch->y2;
    if (sx < sy) {
        place->scale = sx;
        place->y2 = Scale_Screen_Length(sx, h) + 20 + sketch->y1;
    } else {
        place->scale = sy;
        place->x2 = Scale_Screen_Length(sy, w) + 20 + sketch->x1;
    }
    if (!(place->scale > 0.0))
        return CHECK_FAILED; // a box narrower than its margins holds no section
    fit_reference(&d, sketch->mirror_top_bottom, place->scale, w, sketch->x1, sketch->y1, &place->x_r, &place->y_r);
    return CHECK_PASSED;
}

int Draw_Screen_Profile_Sketch(ScreenProfileSketch *sketch, int mode)
{
    SteelProfile p;
    ScreenProfilePlace pl;
    if (Place_Screen_Profile_Sketch(sketch, &p, &pl) != CHECK_PASSED)
        return 0;
    ProfileSketchDims d;
    (void)Get_Profile_Sketch_Dims(&p, &d); // passed in the placing
    // Taken before the first colour change; no return lies between here and the restoring at the
    // end.
    int saved = pxQFgc();
    if (pl.fitted) {
        sketch->x2 = pl.x2;
        sketch->y2 = pl.y2;
        pxFgc(GetVYRColor(-21));
        pxRect(sketch->x1, sketch->y1, sketch->x2, sketch->y2);
    }

    Drawing g{};
    g.s = pl.scale;
    g.x_r = pl.x_r;
    g.y_r = pl.y_r;
    // Degrees to radians: 90 becomes about 1.5708.
    g.theta = sketch->rotation * 0.017453292519943295;
    g.fill = sketch->fill_colour;
    g.width = sketch->line_width;
    g.line = sketch->line_colour;
    g.hollow = sketch->hollow_colour < 0 ? Screen_Palette.host_background : sketch->hollow_colour;
    g.mode = mode;
    int type = d.type;
    bool angle = type == PROFILE_ANGLE;
    g.mirror_v = (angle || is_t_like(type)) && sketch->mirror_top_bottom;
    g.mirror_u = (angle || type == PROFILE_FLAT) && sketch->mirror_left_right;

    // The centroid S before the turn, and the centre of the turn.
    int xs = g.x_r - g.L(p.y_s), ys = g.y_r + g.L(p.z_s);
    bool about_s = false;
    switch (type) {
    case PROFILE_ROUND:
    case PROFILE_TUBE: xs = g.x_r - g.L(p.h / 2.0) - g.L(p.y_s); break;
    case PROFILE_ANGLE:
        // Here S is measured from the far end of the lying leg: h = 100 and z_s = 70 put it 30 mm
        // to the right of the heel.
        xs = g.x_r + g.L(p.h) - g.L(p.z_s);
        ys = g.mirror_v ? g.y_r - g.L(p.y_s) : g.y_r + g.L(p.y_s);
        break;
    case PROFILE_C:
    case PROFILE_U: ys = g.y_r - g.L(p.h / 2.0) + g.L(p.z_s); break;
    case PROFILE_RHS:
        xs = g.x_r - g.L(p.b_fo / 2.0) - g.L(p.y_s);
        about_s = true;
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        xs = g.x_r - g.L(p.b_fo / 2.0) - g.L(p.y_s);
        if (g.mirror_v)
            ys = g.y_r - g.L(p.h) + g.L(p.z_s);
        break;
    case PROFILE_Z:
        xs = g.x_r;
        about_s = true;
        break;
    case PROFILE_TRAPEZOID: xs = g.x_r; break;
    case PROFILE_FLAT: break;
    default: // I-like and box girders
        xs = g.x_r - g.L(Get_Sketch_Width(&d) / 2.0) - g.L(p.y_s);
        about_s = true;
        break;
    }
    // Turning would not change a circle, but theta also steers the axis arrows and the place of S,
    // so it is set to 0 before either is used.
    bool turned = type != PROFILE_ROUND && type != PROFILE_TUBE;
    if (!turned)
        g.theta = 0.0;
    g.cx = about_s ? xs : g.x_r;
    g.cy = about_s ? ys : g.y_r;
    // A section turned about S leaves S where it is. Otherwise S has to travel with the section,
    // or the marks would miss it.
    if (!about_s)
        Rotate_Screen_Point(&xs, &ys, g.cx, g.cy, g.theta);

    switch (type) {
    case PROFILE_RHS: draw_rhs(g, &d); break;
    case PROFILE_BOX: draw_box_girder(g, &d); break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: draw_round(g, &d); break;
    default: draw_open_section(g, sketch, &p, &d); break;
    }
    if (sketch->marks)
        draw_marks(g, &d, &p, xs, ys);
    pxFgc(saved);
    return 1;
}
