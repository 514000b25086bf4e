// Line outlines: face points, face intersections, end cuts and fillets.
#include "kvixextr/dwqb/dwqboutl.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/powell.h"

// Builds the closed outline of each line in a thin-walled section as ten segments: 0 to 4 run
// along the face d = -1 from node A to node B, 5 to 9 return along d = +1. Set_Line_Outlines finds
// the neighbour at each corner and lets Line_Outline write the end cuts and fillets, then joins
// the corners with face segments 2 and 7. Corners come from a Powell solver that reads its two
// faces from the static isect, so a face pair must be set right before it is solved, and solves
// cannot overlap. Clip_DWQB_Segment_Walk is a separate segment callback that cuts a walk at a
// limit of xi.
static const unsigned SEG_PLAIN = DWQB_SEG_USED;
static const unsigned SEG_FILLET = DWQB_SEG_USED | DWQB_SEG_ARC;

void Init_DWQB_Outline_Segment(DwqbOutlineSegment *s)
{
    if (!s) return;
    std::memset(s, 0, sizeof *s);
    s->type = DWQB_SEG_UNSET;
    s->xi0 = -1.0;
    s->xi1 = 1.0;
    s->d0 = -1.0;
    s->d1 = -1.0;
}

int Is_DWQB_Segment_Used(const DwqbOutlineSegment *s)
{
    // The top bit overrides the used bit, so a type carrying both counts as unused.
    return s && (s->type & DWQB_SEG_USED) && !(s->type & 0x80000000u);
}

// Face point with an additional shift of the radius term.
static void face_point(const DwqbLineShape *g, double xi, double d, double shift, double *y, double *z)
{
    // The offset from the centre line varies linearly with xi: h_m = 5 and h_d = 1 give 4 at A (xi
    // = -1) and 6 at B (xi = 1). With R = 0 and d = -1 the signed offset at B is then -6.
    double h = g->h_m + g->h_d * xi;
    double Rp = g->R + d * h + shift;
    if (g->n_seg >= 1) {
        double b = xi * g->theta, sb = std::sin(b), cb = std::cos(b);
        *y = g->y_c + Rp * (sb * g->c - cb * g->s);
        *z = g->z_c + Rp * (sb * g->s + cb * g->c);
    } else {
        *y = g->y_c + xi * g->L_half * g->c - Rp * g->s;
        *z = g->z_c + xi * g->L_half * g->s + Rp * g->c;
    }
}

// Derivative of face_point with respect to xi, not a unit vector. The two must be changed
// together, since the solver uses this one as the Jacobian of the other.
static void face_tangent(const DwqbLineShape *g, double xi, double d, double shift, double *dy, double *dz)
{
    double h = g->h_m + g->h_d * xi;
    double Rp = g->R + d * h + shift;
    double dR = d * g->h_d;
    if (g->n_seg >= 1) {
        double b = xi * g->theta, sb = std::sin(b), cb = std::cos(b);
        double uy = sb * g->c - cb * g->s, uz = sb * g->s + cb * g->c;     // radial direction
        double wy = cb * g->c + sb * g->s, wz = cb * g->s - sb * g->c;     // its derivative / theta
        *dy = dR * uy + Rp * g->theta * wy;
        *dz = dR * uz + Rp * g->theta * wz;
    } else {
        *dy = g->L_half * g->c - dR * g->s;
        *dz = g->L_half * g->s + dR * g->c;
    }
}

void Calc_DWQB_Face_Point(const DwqbLineShape *shape, double xi, double d, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (shape) face_point(shape, xi, d, 0.0, &py, &pz);
    if (y) *y = py;
    if (z) *z = pz;
}

void Calc_DWQB_Face_Tangent(const DwqbLineShape *shape, double xi, double d, double *dy, double *dz)
{
    double py = 0.0, pz = 0.0;
    if (shape) face_tangent(shape, xi, d, 0.0, &py, &pz);
    if (dy) *dy = py;
    if (dz) *dz = pz;
}

// Inverse of face_point without a shift. Where h is 0 the face position is undefined and d comes
// back as 0; a null shape gives 0 for both.
void Locate_DWQB_Face_Point(const DwqbLineShape *g, double y, double z, double *xi, double *d)
{
    double x = 0.0, dd = 0.0;
    if (g) {
        double ry = y - g->y_c, rz = z - g->z_c;
        if (g->n_seg >= 1) {
            double a = ry * g->c + rz * g->s, b = rz * g->c - ry * g->s;
            double rho = std::sqrt(ry * ry + rz * rz);
            // A negative R puts the point on the opposite side of the centre, so the vector and
            // its length change sign together. With R = -100, h = 5 and a distance of 95, d = (-95
            // + 100) / 5 = 1.
            if (g->R < 0.0) {
                a = -a;
                b = -b;
                rho = -rho;
            }
            x = (a == 0.0 && b == 0.0) || g->theta == 0.0 ? 0.0 : std::atan2(a, b) / g->theta;
            double h = g->h_m + g->h_d * x;
            dd = h != 0.0 ? (rho - g->R) / h : 0.0;
        } else {
            x = g->L_half > 0.0 ? (ry * g->c + rz * g->s) / g->L_half : 0.0;
            double h = g->h_m + g->h_d * x;
            // R is not subtracted here, so this inverts face_point for straight lines whose R is
            // 0.
            dd = h != 0.0 ? (rz * g->c - ry * g->s) / h : 0.0;
        }
    }
    if (xi) *xi = x;
    if (d) *d = dd;
}

// Intersection context of the solver callback.
static struct {
    const DwqbLineShape *shape[2];
    double d[2];
    double shift[2];
    // Squared distance at which two face points count as meeting; set by Intersect_DWQB_Faces, not
    // with the shapes.
    double tol2;
} isect;

// Keeps the shape pointers without copying, so both shapes must outlive the solve. Callers pass
// local shapes such as the ray in rot_intersect, which is why the solve follows in the same
// function.
void Set_DWQB_Face_Intersection(const DwqbLineShape *s1, double d1, double shift1, const DwqbLineShape *s2,
                                double d2, double shift2)
{
    isect.shape[0] = s1;
    isect.d[0] = d1;
    isect.shift[0] = shift1;
    isect.shape[1] = s2;
    isect.d[1] = d2;
    isect.shift[1] = shift2;
}

// Solver callback for two unknowns, xi on each face. A flag of 1 asks for the gap between the two
// points, 2 for its Jacobian; a negative flag written back stops the solver.
void Eval_DWQB_Face_Intersection(int *n, double *x, double *f, double *jac, int *ld, int *flag)
{
    (void)n;
    if (!isect.shape[0] || !isect.shape[1]) {
        *flag = -2;
        return;
    }
    if (*flag == 1) {
        double y1, z1, y2, z2;
        face_point(isect.shape[0], x[0], isect.d[0], isect.shift[0], &y1, &z1);
        face_point(isect.shape[1], x[1], isect.d[1], isect.shift[1], &y2, &z2);
        f[0] = y1 - y2;
        f[1] = z1 - z2;
        // Stops as soon as the points are close enough. Intersect_DWQB_Faces therefore accepts
        // info -1 as success, while -2 for a missing shape is a failure.
        if (f[0] * f[0] + f[1] * f[1] <= isect.tol2) *flag = -1;
    } else if (*flag == 2) {
        double dy1, dz1, dy2, dz2;
        face_tangent(isect.shape[0], x[0], isect.d[0], isect.shift[0], &dy1, &dz1);
        face_tangent(isect.shape[1], x[1], isect.d[1], isect.shift[1], &dy2, &dz2);
        // Stored by columns with leading dimension ld: the first column is the tangent of face 1,
        // the second the negated tangent of face 2, because the gap is point 1 minus point 2.
        jac[0] = dy1;
        jac[1] = dz1;
        jac[*ld] = -dy2;
        jac[*ld + 1] = -dz2;
    }
}

// xi1 and xi2 carry the start values in and the last iterate out, even when the solve fails. A
// caller that goes on after a failure must set them again.
int Intersect_DWQB_Faces(double *xi1, double *xi2, double tol2)
{
    double x[2] = {*xi1, *xi2};
    isect.tol2 = tol2;
    double f[2], jac[4], wa[15];
    int n = 2, ld = 2, maxfev = 50, info = 0, lwa = 15, iter = 0;
    // The solver's own tolerance is far tighter than the distance test: tol2 = 1e-10 gives 0.001 *
    // 1e-5 = 1e-8.
    double tol = 0.001 * std::sqrt(tol2);
    Solve_Hybrid_Powell_Jacobian_Simple(Eval_DWQB_Face_Intersection, &n, x, f, jac, &ld, &tol, &maxfev, &info, wa,
                                        &lwa, &iter);
    *xi1 = x[0];
    *xi2 = x[1];
    return info == 1 || info == -1;
}

static const double NODE_TOL2 = 1e-5 * 1e-5;

// Cuts face d of the line with a straight ray through the node, square to the direction phi; phi =
// 0 gives a ray along z. The ray parameter t is dropped, so the hit may lie on either side of the
// node. xi changes just on success.
static int rot_intersect(const DwqbNode *node, const DwqbLine *line, double *xi, double phi, double d)
{
    double L = line->shape.L;
    if (L <= 0.0) return 0;
    DwqbLineShape ray;
    Set_DWQB_Line_Shape(node->y, node->z, node->y - L * std::sin(phi), node->z + L * std::cos(phi), 0.0, 0.0, 0.0,
                        0.001, &ray);
    Set_DWQB_Face_Intersection(&ray, 0.0, 0.0, &line->shape, d, 0.0);
    double t = 0.0, x = *xi;
    if (!Intersect_DWQB_Faces(&t, &x, NODE_TOL2)) return 0;
    *xi = x;
    return 1;
}

// xi is the start value on entry and must be near the wanted corner, since a curved face can be
// cut twice. After a miss it is unchanged and 0 is returned.
int Calc_Line_Node_Rot_Outline(const DwqbNode *node, const DwqbLine *line, double *xi, double phi, double d)
{
    if (!node || !line || !xi) return 0;
    if (rot_intersect(node, line, xi, phi, d)) return 1;
    std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                node->id, phi, line->id);
    return 0;
}

// One end of a line at a node, as the outline sees it.
struct OutlineEnd {
    DwqbLine *L;
    int at_a;       // the node is the line's node A
    int role_x;     // 1: arriving (corner, then end cut), 0: leaving (end cut, then corner)
    double d;       // face
    double xi_node; // -1 at A, +1 at B
    // Indices into L->seg in the order in which the outline passes them.
    int first, second;
    int radius_index;
};

// Code 5 stands for the face d = -1, run from A to B, and 10 for d = +1, run from B to A. Hence a
// line arrives at B with 5 but at A with 10, and leaves the other way round. For example, leaving
// B with 10 gives segments 5 and 6 and xi_node = 1. A code that does not fit the node returns 0.
static int make_end(OutlineEnd *e, const DwqbNode *node, DwqbLine *L, int code, int role_x)
{
    e->L = L;
    const int at_a = L->node_a == node, at_b = L->node_b == node;
    e->role_x = role_x;
    if (role_x) {
        if (code == 5 && at_b) {
            e->at_a = 0, e->first = 3, e->second = 4;
        } else if (code == 10 && at_a) {
            e->at_a = 1, e->first = 8, e->second = 9;
        } else {
            return 0;
        }
    } else {
        if (code == 5 && at_a) {
            e->at_a = 1, e->first = 0, e->second = 1;
        } else if (code == 10 && at_b) {
            e->at_a = 0, e->first = 5, e->second = 6;
        } else {
            return 0;
        }
    }
    e->d = code == 5 ? -1.0 : 1.0;
    e->xi_node = e->at_a ? -1.0 : 1.0;
    e->radius_index = e->at_a ? (code == 10 ? DWQB_RAD_A_POS : DWQB_RAD_A_NEG)
                              : (code == 10 ? DWQB_RAD_B_POS : DWQB_RAD_B_NEG);
    return 1;
}

// Position together with its line coordinates, so a segment knows xi and d at both ends.
struct OutlinePoint {
    double y, z, xi, d;
};

// The position is taken on the full face; scale_d affects just the stored d.
static OutlinePoint face_pt(const OutlineEnd *e, double xi, double scale_d)
{
    OutlinePoint p;
    face_point(&e->L->shape, xi, e->d, 0.0, &p.y, &p.z);
    p.xi = xi;
    p.d = e->d * scale_d;
    return p;
}

static OutlinePoint node_pt(const OutlineEnd *e, const DwqbNode *node)
{
    OutlinePoint p = {node->y, node->z, e->xi_node, 0.0};
    return p;
}

static void set_segment(DwqbOutlineSegment *s, unsigned type, const OutlinePoint &a, const OutlinePoint &b,
                        double sagitta, int n_arc)
{
    // Clears the whole segment first, so fields that are not passed here, such as line, have to be
    // set after this call.
    Init_DWQB_Outline_Segment(s);
    s->type = type;
    s->y0 = a.y;
    s->z0 = a.z;
    s->y1 = b.y;
    s->z1 = b.z;
    s->xi0 = a.xi;
    s->xi1 = b.xi;
    s->d0 = a.d;
    s->d1 = b.d;
    s->sagitta = sagitta;
    s->n_arc = n_arc;
}

// Fillet arc from a to b with the signed radius r (positive: convex corner).
static void set_fillet(DwqbOutlineSegment *s, const OutlinePoint &a, const OutlinePoint &b, double r)
{
    double cy = b.y - a.y, cz = b.z - a.z;
    double c2 = cy * cy + cz * cz, c = std::sqrt(c2);
    double rad = r * r - c2 / 4.0;
    // Height of the arc over its chord. A quarter circle with r = 10 has c2 = 200, so the height
    // is 10 - sqrt(50) = 2.93, stored as -2.93 for a convex corner. A chord of 2r or more has no
    // such circle and takes the height |r|.
    double sag = rad > 0.0 ? std::fabs(r) - std::sqrt(rad) : std::fabs(r);
    if (r > 0.0) sag = -sag;
    int count = 0;
    if (std::fabs(sag) > 0.001 * c) {
        // w is the cosine of half the opening angle, from tan(phi / 2) = 2 * sag / c. The quarter
        // circle gives w = 0.707 and phi = 0.785, hence 2 * 5 = 10, raised to 20. Arcs flatter
        // than 0.001 of the chord keep a count of 0.
        double w = (c2 - 4.0 * sag * sag) / (c2 + 4.0 * sag * sag);
        double q = 1.0 - w * w;
        double phi = std::atan2(std::sqrt(q > 0.0 ? q : 0.0), w);
        count = 2 * static_cast<int>(phi * 6.454972243679028);
        if (count < 20) count = 20;
    }
    set_segment(s, SEG_FILLET, a, b, sag, count);
}

// Writes the two corner segments of one end: corner point C (or fillet from
// T over M), node point N.
static void write_end(const OutlineEnd *e, const DwqbNode *node, int fillet, const OutlinePoint &T,
                      const OutlinePoint &M, double r)
{
    DwqbOutlineSegment *seg = e->L->seg;
    OutlinePoint N = node_pt(e, node);
    // An arriving end runs T, M, N and a leaving end N, M, T, so that segments join head to tail
    // around the outline. Without a fillet the slot is filled with a zero-length segment at the
    // corner, as Set_Line_Outlines reads its end points later.
    if (e->role_x) {
        if (fillet)
            set_fillet(&seg[e->first], T, M, r);
        else
            set_segment(&seg[e->first], DWQB_SEG_PLACEHOLDER, M, M, 0.0, 0);
        set_segment(&seg[e->second], SEG_PLAIN, M, N, 0.0, 0);
    } else {
        set_segment(&seg[e->first], SEG_PLAIN, N, M, 0.0, 0);
        if (fillet)
            set_fillet(&seg[e->second], M, T, r);
        else
            set_segment(&seg[e->second], DWQB_SEG_PLACEHOLDER, M, M, 0.0, 0);
    }
}

// Draws an end without a partner: a cut from the node to the face, turned by beta from square,
// with an optional rounding where cut and face meet.
static void free_end(const DwqbNode *node, const OutlineEnd *e)
{
    DwqbLine *L = e->L;
    const DwqbLineShape *g = &L->shape;
    double beta = e->at_a ? L->beta_a : L->beta_b;
    double xc = e->xi_node;
    if (std::fabs(beta) > 1e-6) {
        // The angle of the centre line at this end plus beta: along an arc the direction turns
        // from alpha + theta at A to alpha - theta at B. Below 1e-6 the corner is simply the face
        // point at xi_node.
        double phi = e->at_a ? g->alpha + g->theta + beta : g->alpha - g->theta + beta;
        if (!Calc_Line_Node_Rot_Outline(node, L, &xc, phi, e->d)) {
            std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", L->id);
            xc = e->xi_node;
        }
    }
    OutlinePoint C = face_pt(e, xc, 1.0);
    double r = L->radius[e->radius_index];
    double uy = C.y - node->y, uz = C.z - node->z, ul = std::sqrt(uy * uy + uz * uz);
    if (r > 1e-6 && ul > 0.0) {
        // Normal of the cut pointing into the line.
        double ty, tz;
        // The centre-line tangent points towards B, which is into the line at A but out of it at
        // B, hence the sign change.
        face_tangent(g, e->xi_node, 0.0, 0.0, &ty, &tz);
        if (!e->at_a) {
            ty = -ty;
            tz = -tz;
        }
        double ny = -uz / ul, nz = uy / ul;
        if (ny * ty + nz * tz < 0.0) {
            ny = -ny;
            nz = -nz;
        }
        // The fillet centre lies r away from both the cut and the face, so it is found by
        // intersecting the two after moving each by r into the line.
        DwqbLineShape cut;
        Set_DWQB_Line_Shape(node->y + r * ny, node->z + r * nz, C.y + r * ny, C.z + r * nz, 0.0, 0.0, 0.0, 0.001,
                            &cut);
        // The face moves by r towards the centre line.
        double shift = e->d < 0.0 ? r : -r;
        Set_DWQB_Face_Intersection(&cut, 0.0, 0.0, g, e->d, shift);
        double p = 1.0, xf = xc;
        if (Intersect_DWQB_Faces(&p, &xf, NODE_TOL2)) {
            // p runs from -1 at the node to 1 at C. With a square cut, half thickness 5 and r = 2,
            // the centre sits 3 from the centre line, so p = 0.2 and f = 0.6, and the rounding
            // starts at 0.6 of the cut.
            double f = (p + 1.0) * 0.5;
            OutlinePoint Tc = {node->y + f * uy, node->z + f * uz, e->xi_node + (xc - e->xi_node) * f, e->d * f};
            OutlinePoint Tf = face_pt(e, xf, 1.0);
            write_end(e, node, 1, Tf, Tc, r);
            return;
        }
        if (e->role_x)
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", L->id,
                        node->id);
        else
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", node->id,
                        L->id);
    }
    // Also reached when the fillet was not found, so the end still gets a sharp corner.
    write_end(e, node, 0, C, C, 0.0);
}

// Face tangent at the node, turned into the running direction of the outline (d = +1 is run from B
// to A) and divided by the length, so that long and short lines weigh alike.
static void end_tangent(const OutlineEnd *e, double *ty, double *tz)
{
    const DwqbLineShape *g = &e->L->shape;
    face_tangent(g, e->xi_node, e->d, 0.0, ty, tz);
    double L = g->L > 0.0 ? g->L : 1.0;
    double f = e->d > 0.0 ? -1.0 / L : 1.0 / L;
    *ty *= f;
    *tz *= f;
}

// Joins the arriving face of X to the leaving face of Y. A clear angle gives the intersection of
// the faces, with a fillet if a radius is set; nearly parallel faces or a failed intersection use
// a cut through the node.
static void junction(const DwqbNode *node, const OutlineEnd *ex, const OutlineEnd *ey)
{
    DwqbLine *X = ex->L, *Y = ey->L;
    double txy, txz, tyy, tyz;
    end_tangent(ex, &txy, &txz);
    end_tangent(ey, &tyy, &tyz);
    double k = txy * tyz - tyy * txz;
    double xx = ex->xi_node, xy = ey->xi_node;
    int sharp = 0;
    // k is the cross product of the two directions, positive where the outline turns convex. If L
    // is twice L_half, straight uniform lines have tangents of length 1/2, so 0.01 means a sine of
    // 0.04, or about 2.3 degrees.
    if (std::fabs(k) > 0.01) {
        Set_DWQB_Face_Intersection(&X->shape, ex->d, 0.0, &Y->shape, ey->d, 0.0);
        if (Intersect_DWQB_Faces(&xx, &xy, NODE_TOL2)) {
            sharp = 1;
        } else {
            std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->id, X->id,
                        Y->id);
        }
    }
    if (sharp) {
        OutlinePoint Cx = face_pt(ex, xx, 1.0), Cy = face_pt(ey, xy, 1.0);
        double rx = X->radius[ex->radius_index], ry = Y->radius[ey->radius_index];
        // Both lines share one fillet, so differing radii are reported and averaged: 4 and 6 give
        // 5.
        double r = rx;
        if (std::fabs(rx - ry) > 1e-6) {
            std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", X->id, Y->id, rx, ry);
            r = (rx + ry) * 0.5;
        }
        if (r > 1e-6) {
            // At a convex corner the centre lies inside, so both faces move towards their centre
            // lines; at a concave one they move away. The sign flips with d because a shift acts
            // along the positive face direction.
            double rs = k > 0.0 ? r : -r;
            double fx = xx, fy = xy;
            Set_DWQB_Face_Intersection(&X->shape, ex->d, ex->d < 0.0 ? rs : -rs, &Y->shape, ey->d,
                                       ey->d < 0.0 ? rs : -rs);
            if (Intersect_DWQB_Faces(&fx, &fy, NODE_TOL2)) {
                // The shifted faces meet in the fillet centre. The tangent points are the
                // unshifted face points at the same xi.
                double oy, oz;
                face_point(&X->shape, fx, ex->d, ex->d < 0.0 ? rs : -rs, &oy, &oz);
                OutlinePoint Tx = face_pt(ex, fx, 1.0), Ty = face_pt(ey, fy, 1.0);
                // The middle of the arc lies at distance r from the centre towards the middle of
                // the chord. It splits the fillet so that X owns one half and Y the other; both
                // halves get the same position but their own xi and d.
                double my = (Tx.y + Ty.y) * 0.5 - oy, mz = (Tx.z + Ty.z) * 0.5 - oz;
                double ml = std::sqrt(my * my + mz * mz);
                double f = ml > 0.0 ? r / ml : 0.0;
                OutlinePoint Mx = {oy + my * f, oz + mz * f, xx, ex->d * 0.5};
                OutlinePoint My = {Mx.y, Mx.z, xy, ey->d * 0.5};
                if (ml <= 0.0) Mx = My = Tx;
                write_end(ex, node, 1, Tx, Mx, rs);
                write_end(ey, node, 1, Ty, My, rs);
                return;
            }
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                        node->id, X->id, Y->id);
        }
        // Reached without a radius, or when the fillet was not found: both lines end at the sharp
        // corner.
        write_end(ex, node, 0, Cx, Cx, 0.0);
        write_end(ey, node, 0, Cy, Cy, 0.0);
        return;
    }
    // Bisector rule: the cut through the node is square to t_X + t_Y.
    double sy = txy + tyy, sz = txz + tyz;
    // Reset needed, because a failed intersection leaves its last iterate in xx and xy.
    xx = ex->xi_node;
    xy = ey->xi_node;
    // The sum vanishes when the faces run in opposite directions; there is no bisector then and
    // both corners stay at xi_node.
    if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
        double phi = std::atan2(sz, sy);
        if (!Calc_Line_Node_Rot_Outline(node, X, &xx, phi, ex->d)) xx = ex->xi_node;
        if (!Calc_Line_Node_Rot_Outline(node, Y, &xy, phi, ey->d)) xy = ey->xi_node;
    }
    // The corners are computed separately and may differ: half thicknesses of 4 and 6 on a
    // straight run leave a step of 2 at the node.
    OutlinePoint Cx = face_pt(ex, xx, 1.0), Cy = face_pt(ey, xy, 1.0);
    write_end(ex, node, 0, Cx, Cx, 0.0);
    write_end(ey, node, 0, Cy, Cy, 0.0);
}

// X arrives at the node and Y leaves it; one of them may be null. Both ends are checked before
// anything is written, so a return of 1 leaves the segments untouched.
int Line_Outline(const DwqbNode *node, DwqbLine *X, int cX, DwqbLine *Y, int cY)
{
    if (!node || (!X && !Y)) return 1;
    OutlineEnd ex, ey;
    if (X && !make_end(&ex, node, X, cX, 1)) return 1;
    if (Y && !make_end(&ey, node, Y, cY, 0)) return 1;
    if (X && Y && X->type != 1 && Y->type != 1) {
        junction(node, &ex, &ey);
        return 0;
    }
    // Free ends. A line of type 1 is nobody's partner: its own end is drawn
    // free, and the other line's corner is left to that line's own turn.
    if (X && (!Y || X->type == 1)) free_end(node, &ex);
    if (Y && (!X || Y->type == 1)) free_end(node, &ey);
    return 0;
}

// Turns around the node from L with its previous (prev = 1) or next links,
// skipping lines of type 1. Returns the neighbour, none for a free end; sets
// *bad when a line does not touch the node.
static DwqbLine *turn(const DwqbLine *L, const DwqbNode *node, DwqbLine *first, int prev, int *bad)
{
    DwqbLine *c = first;
    while (c && c != L && c->type == 1) {
        // Which pair of links continues the ring depends on which end of c touches the node.
        if (c->node_a == node)
            c = prev ? c->prev_a : c->next_a;
        else if (c->node_b == node)
            c = prev ? c->prev_b : c->next_b;
        else {
            *bad = 1;
            return nullptr;
        }
    }
    // The ring led back to L itself, so there is no partner at this corner.
    if (c == L) return nullptr;
    if (c && c->node_a != node && c->node_b != node) {
        *bad = 1;
        return nullptr;
    }
    return c;
}

// A junction writes the corners of both lines, so a corner may already be done when its own line's
// turn comes.
static int corner_unset(const DwqbLine *L, int seg)
{
    return !(L->seg[seg].type & DWQB_SEG_USED);
}

// Closure at one end of a line, whose node is node: segment in ends and
// segment out starts at one corner, which moves back to in's start or on to
// out's end when it lies on the wrong side of the line through the node point.
static void close_end(DwqbOutlineSegment *in, DwqbOutlineSegment *out, const DwqbNode *node)
{
    if (!(in->type & DWQB_SEG_USED) || !(out->type & DWQB_SEG_USED)) return;
    // Unit direction from the given node to the shared corner. Looking along it, the start of in
    // belongs on the right and the end of out on the left; the two tests below check these sides.
    double uy = out->y0 - node->y, uz = out->z0 - node->z, ul = std::sqrt(uy * uy + uz * uz);
    if (ul > 0.0) {
        uy /= ul;
        uz /= ul;
    } else {
        uy = 1.0;
        uz = 0.0;
    }
    if ((out->z0 - in->z0) * uy - (out->y0 - in->y0) * uz < -1e-7) {
        // The end point of in and the start of out move together, which keeps the outline closed;
        // one of the segments shrinks to a point.
        out->y0 = in->y1 = in->y0;
        out->z0 = in->z1 = in->z0;
    } else if ((out->z0 - out->z1) * uy - (out->y0 - out->y1) * uz > 1e-7) {
        out->y0 = in->y1 = out->y1;
        out->z0 = in->z1 = out->z1;
    }
}

int Set_Line_Outlines(void)
{
    int errors = 0;
    // Resetting has to finish for the whole list first, since a junction also writes into the
    // neighbour's segments.
    for (DwqbLine *L = DWQB_Model.line_head; L; L = L->next)
        for (DwqbOutlineSegment &s : L->seg) Init_DWQB_Outline_Segment(&s);

    for (DwqbLine *L = DWQB_Model.line_head; L; L = L->next) {
        if (!L->node_a || !L->node_b) {
            errors++;
            continue;
        }
        DwqbNode *A = L->node_a, *B = L->node_b;
        int bad = 0;
        // At A on the face d = -1: L leaves, its neighbour arrives.
        if (corner_unset(L, 0)) {
            DwqbLine *c = turn(L, A, L->prev_a, 1, &bad);
            if (!bad) {
                // A neighbour that ends at A arrives on its own d = -1 face; one that starts there
                // is run backwards and arrives on d = +1. The other three corners choose their
                // code in the same way. Code 0 goes with a null line and is not read.
                int code = c ? (c->node_b == A ? 5 : 10) : 0;
                if (Line_Outline(A, c, code, L, 5)) bad = 1;
            }
        }
        if (!bad && corner_unset(L, 3)) {
            DwqbLine *c = turn(L, B, L->next_b, 0, &bad);
            if (!bad) {
                int code = c ? (c->node_a == B ? 5 : 10) : 0;
                if (Line_Outline(B, L, 5, c, code)) bad = 1;
            }
        }
        if (!bad && corner_unset(L, 5)) {
            DwqbLine *c = turn(L, B, L->prev_b, 1, &bad);
            if (!bad) {
                int code = c ? (c->node_b == B ? 5 : 10) : 0;
                if (Line_Outline(B, c, code, L, 10)) bad = 1;
            }
        }
        if (!bad && corner_unset(L, 8)) {
            DwqbLine *c = turn(L, A, L->next_a, 0, &bad);
            if (!bad) {
                int code = c ? (c->node_a == A ? 5 : 10) : 0;
                if (Line_Outline(A, L, 10, c, code)) bad = 1;
            }
        }
        if (bad) {
            std::printf("Fehler in _Set_Line_Outlines: line %d\n", L->id);
            errors++;
        }
    }

    // Faces need a second pass because their end points are taken from corners that a later line
    // may have written.
    for (DwqbLine *L = DWQB_Model.line_head; L; L = L->next) {
        if (!L->node_a || !L->node_b) continue;
        DwqbOutlineSegment *s = L->seg;
        const unsigned face_type = L->shape.n_seg >= 1 ? SEG_FILLET : SEG_PLAIN;
        const int n_arc = L->shape.n_seg >= 1 ? L->shape.n_seg : 0;
        int ok = 1;
        if ((s[0].type & s[1].type & s[3].type & s[4].type & DWQB_SEG_USED)) {
            OutlinePoint a = {s[1].y1, s[1].z1, s[1].xi1, s[1].d1}, b = {s[3].y0, s[3].z0, s[3].xi0, s[3].d0};
            set_segment(&s[2], face_type, a, b, 0.0, n_arc);
            // Set after set_segment, which clears it.
            s[2].line = L;
        } else {
            ok = 0;
        }
        if ((s[5].type & s[6].type & s[8].type & s[9].type & DWQB_SEG_USED)) {
            // This face is run from B to A, so its xi goes from the corner at B down to the one at
            // A.
            OutlinePoint a = {s[6].y1, s[6].z1, s[6].xi1, s[6].d1}, b = {s[8].y0, s[8].z0, s[8].xi0, s[8].d0};
            set_segment(&s[7], face_type, a, b, 0.0, n_arc);
            s[7].line = L;
        } else {
            ok = 0;
        }
        if (!ok) {
            std::printf("Fehler in _Set_Line_Outlines: line %d\n", L->id);
            errors++;
        }
    }

    for (DwqbLine *L = DWQB_Model.line_head; L; L = L->next) {
        DwqbOutlineSegment *s = L->seg;
        // Adds the segment's position to its type. This comes after the last set_segment call,
        // which would overwrite it.
        for (unsigned i = 0; i < 10; i++) s[i].type |= i;
        if (L->next_a || L->prev_a) {
            s[0].type |= DWQB_SEG_AT_JUNCTION;
            s[9].type |= DWQB_SEG_AT_JUNCTION;
        }
        if (L->next_b || L->prev_b) {
            s[4].type |= DWQB_SEG_AT_JUNCTION;
            s[5].type |= DWQB_SEG_AT_JUNCTION;
        }
    }

    // Closure at the ends: a corner that lies on the wrong side of the line
    // through the node point (the outline would cross itself there) takes
    // the node point's place.
    for (DwqbLine *L = DWQB_Model.line_head; L; L = L->next) {
        if (!L->node_a || !L->node_b) continue;
        DwqbOutlineSegment *s = L->seg;
        // Segments 9 and 0 meet at node A, yet node B is passed: the direction from the far node
        // through the corner runs along the line. With the near node it would have zero length.
        close_end(&s[9], &s[0], L->node_b);
        close_end(&s[4], &s[5], L->node_a);
    }
    return errors ? Set_DWQB_Error(DWQB_ERR_OUTLINE) : 0;
}

// Passes outline segments on to a callback, cut at xi_lim, and closes the gap through the centre
// line. A return of 0 stops the walk. For a walk that starts inside, the state goes from 0 to 5 at
// the first segment, to 2 once the first cut is closed, and to 4 after the return.
int Clip_DWQB_Segment_Walk(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user)
{
    DwqbClipRecord *c = static_cast<DwqbClipRecord *>(user);
    if (!c || !c->callback) return 0;
    const double lim = c->xi_lim;
    if (xi1 > lim && xi2 > lim) return 1;
    int cut = 0;
    if (xi1 > lim || xi2 > lim) {
        // One end is above the limit and the other is not, so the divisor cannot be 0. With xi
        // from 0.2 to 1 and a limit of 0.6, f is 0.5.
        double f = (lim - xi1) / (xi2 - xi1);
        double yc = y1 + f * (y2 - y1), zc = z1 + f * (z2 - z1);
        if (xi1 > lim) {
            y1 = yc, z1 = zc, xi1 = lim;
        } else {
            y2 = yc, z2 = zc, xi2 = lim;
        }
        cut = 1;
        // A cut while in state 2 is the outline coming back, which must first be joined to the
        // stored centre-line point.
        c->state = c->state == 2 ? 3 : 1;
    }
    if (c->state == 0) {
        c->y_start = y1;
        c->z_start = z1;
        c->state = 5;
    }
    if (c->state == 3) {
        if (!c->callback(c->y_start, c->z_start, y1, z1, c->xi_mem, xi1, c->user)) return 0;
        c->state = 4;
    }
    if (!c->callback(y1, z1, y2, z2, xi1, xi2, c->user)) return 0;
    if (cut && c->state == 1) {
        // Corners may lie beyond the nodes, so the closing point is held within the line: a limit
        // of 1.2 closes at xi = 1.
        double m = lim < -1.0 ? -1.0 : (lim > 1.0 ? 1.0 : lim);
        c->xi_mem = m;
        double py = y2, pz = z2;
        if (c->line) Calc_DWQB_Line_Point(&c->line->shape, m, &py, &pz);
        c->y_start = py;
        c->z_start = pz;
        if (!c->callback(y2, z2, py, pz, xi2, m, c->user)) return 0;
        c->state = 2;
    }
    return 1;
}
