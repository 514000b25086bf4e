// Outline polygon of a steel profile.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "stahl_ec3/sketch/profoutline.h"

#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profskgeo.h"

#include <cmath>
#include <initializer_list>

// Turns a steel profile's dimensions into one closed polygon in drawing coordinates. The entry
// function checks its input, finds the section's reference point, has the contour built about that
// point, then shifts and turns it into the caller's arrays. Contours have u to the right and v
// downwards. Whatever can fail is checked before the first write to the arrays or the caller's
// points, so new checks belong ahead of that copy.
static const double TUBE_STEP = 0.19634954084936207; // 11.25°

// The upright angle: heel at the reference, leg 1 up, leg 2 to the right.
static void upright_angle(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double h = d->h, b = d->b_fo, tw = d->t_w, tf = d->t_fo, r2 = d->r2, f = d->f_o;
    SketchArcKind root = d->rolled ? SKETCH_ARC_ROUND : SKETCH_ARC_WELDED;
    Add_Sketch_Point(c, b, 0.0);
    Add_Sketch_Point(c, 0.0, 0.0);
    Add_Sketch_Point(c, 0.0, -h);
    // The middle pair is the arc's centre: with tw 1, h 10 and r2 0.5 the toe runs from (0.5, -10)
    // about (0.5, -9.5) to (1, -9.5).
    Add_Sketch_Arc(c, tw - r2, -h, tw - r2, -h + r2, tw, -h + r2, SKETCH_ARC_TOE, r2);
    Add_Sketch_Arc(c, tw, -tf - f, tw + f, -tf - f, tw + f, -tf, root, f);
    Add_Sketch_Arc(c, b - r2, -tf, b - r2, -tf + r2, b, -tf + r2, SKETCH_ARC_TOE, r2);
}

static void tube_polygon(double h, double radius, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    // 32 steps of 11.25° make the full turn, so the first point is not repeated at the end.
    for (int k = 0; k < 32; ++k)
        Add_Sketch_Point(c, radius * cos(k * TUBE_STEP), h / 2.0 + radius * sin(k * TUBE_STEP));
}

// The contour about the internal reference point.
static void outline_points(const ProfileSketchDims *d, int mirror_1, int mirror_2, int inner, SketchContour *c)
{
    switch (d->type) {
    case PROFILE_FLAT:
        Build_Sketch_Flat_Outline(d, c);
        Mirror_Sketch_Contour(c, mirror_2, 0);
        break;
    case PROFILE_ANGLE:
        upright_angle(d, c);
        Mirror_Sketch_Contour(c, mirror_1, mirror_2);
        break;
    case PROFILE_TUBE:
        // The full height goes in for the hollow too, which keeps both circles concentric: h 10
        // and t_w 1 give radii 5 and 4, both about v = 5.
        tube_polygon(d->h, inner ? d->h / 2.0 - d->t_w : d->h / 2.0, c);
        break;
    case PROFILE_RHS:
        if (inner)
            Build_Sketch_Rounded_Box(d->b_fo / 2.0 - d->t_w, d->t_fo, d->h - d->t_fo, d->r2, c);
        else
            Build_Sketch_Rounded_Box(d->b_fo / 2.0, 0.0, d->h, d->f_o, c);
        break;
    case PROFILE_BOX:
        if (inner) {
            SketchContour h;
            Build_Sketch_Box_Hollow(d, &h);
            Clear_Sketch_Contour(c);
            // Starts at the same corner but runs round the hollow the opposite way.
            for (int i : {0, 3, 2, 1})
                Add_Sketch_Point(c, h.u[i], h.v[i]);
        } else {
            Build_Sketch_Box_Outline(d, c);
        }
        break;
    case PROFILE_C:
    case PROFILE_U:
        Build_Sketch_Channel_Outline(d, c);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Build_Sketch_T_Outline(d, c);
        Mirror_Sketch_Contour(c, 0, mirror_1);
        break;
    case PROFILE_Z:
        Build_Sketch_Z_Outline(d, c);
        break;
    case PROFILE_TRAPEZOID:
        Build_Sketch_Trapezoid_Outline(d, c);
        break;
    default:
        Build_Sketch_I_Outline(d, c);
        break;
    }
}

OutlineResult Calc_Profile_Sketch_Outline(const SteelProfile *profile, int mirror_1, int mirror_2, int inner,
                                          double *px, double *py, double rotation, int *n_out, double x_out[],
                                          double y_out[], int capacity, double *qx, double *qy)
{
    if (n_out)
        *n_out = 0;
    ProfileSketchDims d;
    if (!n_out || !profile || profile->type < PROFILE_FLAT || profile->type > PROFILE_TRAPEZOID ||
        Get_Profile_Sketch_Dims(profile, &d) != CHECK_PASSED || !std::isfinite(rotation))
        return OUTLINE_FAILED;
    // The pair counts only when both pointers are given; one alone is ignored.
    double x = px && py ? *px : 0.0, y = px && py ? *py : 0.0;
    bool turn_q = qx && qy;
    if (!std::isfinite(x) || !std::isfinite(y) || (turn_q && (!std::isfinite(*qx) || !std::isfinite(*qy))))
        return OUTLINE_FAILED;
    double t_w1, gamma;
    // Only the verdict matters here; both computed values go unused.
    if (d.type == PROFILE_BOX && Calc_Sketch_Box_Web(&d, &t_w1, &gamma) != CHECK_PASSED)
        return OUTLINE_FAILED;
    if (d.type == PROFILE_ROUND)
        return OUTLINE_OK;

    double xr = x, yr = y;
    if (d.type != PROFILE_ANGLE) {
        double u_f, v_f, w, depth;
        // These flags must match the mirroring in outline_points, or the contour shifts off its
        // reference point.
        Get_Profile_Sketch_Frame(&d, mirror_1 && (d.type == PROFILE_T || d.type == PROFILE_HALF_I),
                                 mirror_2 && d.type == PROFILE_FLAT, &u_f, &v_f, &w, &depth);
        xr += u_f;
        yr += v_f;
    }
    SketchContour c;
    Clear_Sketch_Contour(&c);
    outline_points(&d, mirror_1, mirror_2, inner, &c);
    if (c.n > capacity || !x_out || !y_out)
        return OUTLINE_FAILED;

    double phi = rotation * 0.017453292519943295;
    for (int i = 0; i < c.n; ++i) {
        x_out[i] = xr + c.u[i];
        y_out[i] = yr + c.v[i];
    }
    Rotate_Plot_Points(x_out, y_out, c.n, xr, yr, phi);
    *n_out = c.n;
    // The pivot is the reference point, not the placing point: with *px 2 and u_f 3 the pivot is
    // at 5, and a half turn moves *px to 8.
    if (px && py)
        Rotate_Plot_Points(px, py, 1, xr, yr, phi);
    if (turn_q)
        Rotate_Plot_Points(qx, qy, 1, xr, yr, phi);
    return OUTLINE_OK;
}
