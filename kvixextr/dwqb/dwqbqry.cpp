// Outline queries and model transforms.
#include "kvixextr/dwqb/dwqbqry.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwing.h"

// Rebuilds a fillet's arc from its ends and sagitta. The two zero thicknesses make the shape a
// bare curve, so its centre line is the fillet itself.
static void fillet_shape(const DwqbOutlineSegment *s, DwqbLineShape *g)
{
    Set_DWQB_Line_Shape(s->y0, s->z0, s->y1, s->z1, s->sagitta, 0.0, 0.0, 0.001, g);
}

// Maps xi from -1 (segment start) to +1 (segment end) onto the segment; xi = 0.5 weights the ends
// 0.25 and 0.75. A null segment gives the origin, and either output pointer may be null.
void Calc_DWQB_Outline_Segment_Point(double xi, const DwqbOutlineSegment *s, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (s) {
        if (!(s->type & DWQB_SEG_ARC)) {
            py = ((1.0 - xi) * s->y0 + (1.0 + xi) * s->y1) * 0.5;
            pz = ((1.0 - xi) * s->z0 + (1.0 + xi) * s->z1) * 0.5;
        } else if (s->line) {
            // An arc that belongs to a line is interpolated in the line's own parameters, along it
            // and across its thickness, and only then turned into a place. The point thus follows
            // the curved face and not the chord.
            double u = ((1.0 - xi) * s->xi0 + (1.0 + xi) * s->xi1) * 0.5;
            double v = ((1.0 - xi) * s->d0 + (1.0 + xi) * s->d1) * 0.5;
            Calc_DWQB_Face_Point(&s->line->shape, u, v, &py, &pz);
        } else {
            DwqbLineShape g;
            fillet_shape(s, &g);
            Calc_DWQB_Line_Point(&g, xi, &py, &pz);
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}

int Walk_DWQB_Outline_Segment(const DwqbOutlineSegment *s, int n, DwqbSegmentCallback cb, void *user)
{
    // A negative n takes the segment's own piece count, and at least one piece is walked. The
    // count applies to straight segments as well.
    if (n < 0) n = s->n_arc;
    if (n < 1) n = 1;
    const int curved = (s->type & DWQB_SEG_ARC) != 0;
    DwqbLineShape g;
    if (curved && !s->line) fillet_shape(s, &g);
    // A fillet's arc shape is built once for all its points.
    auto point = [&](double xi, double *y, double *z) {
        if (curved && !s->line)
            Calc_DWQB_Line_Point(&g, xi, y, z);
        else
            Calc_DWQB_Outline_Segment_Point(xi, s, y, z);
    };
    double y0, z0;
    point(-1.0, &y0, &z0);
    // The parameter handed to the callback is the line's own for an arc of a line, running from
    // xi0 to xi1; for other segments it is the local one from -1 to +1. Callbacks that read it
    // must know which kind they get.
    const double p0 = curved && s->line ? s->xi0 : -1.0;
    auto end = [&](bool last, double xi, double *y, double *z, double *p) {
        // The last point of a straight segment or a fillet is its stored end, not a computed one,
        // so rounding cannot open a gap there.
        if (last) {
            *y = s->y1;
            *z = s->z1;
            if (curved && s->line) Calc_DWQB_Outline_Segment_Point(1.0, s, y, z);
        } else {
            point(xi, y, z);
        }
        *p = curved && s->line ? ((1.0 - xi) * s->xi0 + (1.0 + xi) * s->xi1) * 0.5 : xi;
    };
    return Walk_DWQB_Pieces(n, y0, z0, p0, end, cb, user);
}

int Walk_DWQB_Outline_Segment_Checked(const DwqbOutlineSegment *s, int n, DwqbSegmentCallback cb, void *user)
{
    if (!s || !cb) return 0;
    return Walk_DWQB_Outline_Segment(s, n, cb, user);
}

double Calc_DWQB_Outline_Segment_Length(const DwqbOutlineSegment *s)
{
    if (!s) return 0.0;
    // A straight segment is measured exactly. An arc is the sum of the chords of twice its usual
    // number of pieces, so it comes out slightly shorter than the true curve.
    if (!(s->type & DWQB_SEG_ARC)) return std::hypot(s->y1 - s->y0, s->z1 - s->z0);
    double sum = 0.0;
    Walk_DWQB_Outline_Segment(s, 2 * s->n_arc, Accumulate_DWQB_Segment_Length, &sum);
    return sum;
}

void Calc_DWQB_Line_Outline_Point(const DwqbLine *line, double xi, double side, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (line) {
        // Segments 0 to 2 form one face and run from A to B; segments 6 to 8 form the other and
        // run back from B to A. That is why the second face takes its range from the last
        // segment's end to the first one's start.
        const int lo = side > 0.0 ? 6 : 0, hi = side > 0.0 ? 8 : 2;
        const int reversed = side > 0.0;
        int first = -1, last = -1;
        for (int i = lo; i <= hi; i++)
            if (Is_DWQB_Segment_Used(&line->seg[i])) {
                if (first < 0) first = i;
                last = i;
            }
        double u = xi;
        const DwqbOutlineSegment *hit = nullptr;
        double f = 0.0;
        if (first >= 0) {
            // The face's range of line parameters, in the direction A to B.
            double u0 = reversed ? line->seg[last].xi1 : line->seg[first].xi0;
            double u1 = reversed ? line->seg[first].xi0 : line->seg[last].xi1;
            // xi is stretched over the part of the line the face really covers. For a face from
            // -0.9 to 0.8, xi = -1 gives u = -0.9, xi = 0 gives -0.05 and xi = 1 gives 0.8.
            u = u0 + (xi + 1.0) * 0.5 * (u1 - u0);
            for (int i = first; i <= last; i++) {
                const DwqbOutlineSegment *s = &line->seg[i];
                if (!Is_DWQB_Segment_Used(s)) continue;
                double a = s->xi0, b = s->xi1;
                double lo_u = a < b ? a : b, hi_u = a < b ? b : a;
                // Set before the range test, so when no segment contains u the last used one
                // remains, and the clamping of f below picks its nearer end.
                hit = s;
                if (u >= lo_u && u <= hi_u) break;
            }
            double a = hit->xi0, b = hit->xi1;
            f = b != a ? (u - a) / (b - a) : 0.0;
            if (f < 0.0) f = 0.0;
            if (f > 1.0) f = 1.0;
        }
        double Fy, Fz, Cy, Cz;
        if (hit) {
            // f runs from 0 to 1 in the segment's own direction; the segment query wants -1 to +1.
            Calc_DWQB_Outline_Segment_Point(2.0 * f - 1.0, hit, &Fy, &Fz);
        } else {
            // Without a used outline segment on this face the point comes from the line's shape
            // alone, with u still equal to xi.
            Calc_DWQB_Face_Point(&line->shape, u, side > 0.0 ? 1.0 : -1.0, &Fy, &Fz);
        }
        Calc_DWQB_Line_Point(&line->shape, u, &Cy, &Cz);
        // The size of side blends between centre line and face: 0.5 lies halfway, 0 on the centre
        // line. Even for 0 the parameter u was fitted to the range of the first face.
        double a = std::fabs(side);
        py = Cy + a * (Fy - Cy);
        pz = Cz + a * (Fz - Cz);
    }
    if (y) *y = py;
    if (z) *z = pz;
}

const DwqbLine *Calc_DWQB_Line_Centre_Point(const DwqbLine *line, double xi, double *y, double *z)
{
    Calc_DWQB_Line_Point(line ? &line->shape : nullptr, xi, y, z);
    return line;
}

void Calc_DWQB_Line_Point_Parameters(const DwqbLine *line, double y, double z, double *xi, double *side)
{
    Locate_DWQB_Face_Point(line ? &line->shape : nullptr, y, z, xi, side);
}

int Get_DWQB_Line_Plate_Strip(int id, int *i0, int *i1, int *i2, int *i3, int *i4, double *d0, double *d1,
                              double *d2, double *d3)
{
    const DwqbLine *l = Find_DWQB_Line(id);
    // An unknown id leaves the outputs untouched. For a known line, output pointers that are null
    // are skipped.
    if (!l) return 0;
    int *ip[5] = {i0, i1, i2, i3, i4};
    for (int k = 0; k < 5; k++)
        if (ip[k]) *ip[k] = l->strip_int[k];
    if (d0) *d0 = l->strip_dbl[0];
    if (d1) *d1 = l->strip_dbl[1];
    if (d2) *d2 = l->strip_dbl2[0];
    if (d3) *d3 = l->strip_dbl2[1];
    return 1;
}

struct ExtentScan {
    int started;
    double y0, z0, y1, z1;
};

static void extent_add(ExtentScan *e, double y, double z)
{
    // The first point sets all four limits, so the zeros the box starts with cannot enter the
    // extent.
    if (!e->started) {
        e->y0 = e->y1 = y;
        e->z0 = e->z1 = z;
        e->started = 1;
        return;
    }
    if (y < e->y0) e->y0 = y;
    if (y > e->y1) e->y1 = y;
    if (z < e->z0) e->z0 = z;
    if (z > e->z1) e->z1 = z;
}

static int extent_segment(double y1, double z1, double y2, double z2, double, double, void *user)
{
    ExtentScan *e = static_cast<ExtentScan *>(user);
    extent_add(e, y1, z1);
    extent_add(e, y2, z2);
    return 1;
}

// Takes the extent from the first source that applies: the calculated section values, the centre
// lines widened by half the thickness, or freshly built outlines. With no points at all the result
// is four zeros.
int Get_DWQB_Section_Extent(double *y_min, double *z_min, double *y_max, double *z_max)
{
    const double *sv = DWQB_Values.v;
    ExtentScan e = {0, 0, 0, 0, 0};
    int rc = 0;
    // Both ranges must be strictly positive, so a zeroed value record falls through to the
    // geometry.
    if (sv[SV_YMIN] < sv[SV_YMAX] && sv[SV_ZMIN] < sv[SV_ZMAX]) {
        e.y0 = sv[SV_YMIN];
        e.y1 = sv[SV_YMAX];
        e.z0 = sv[SV_ZMIN];
        e.z1 = sv[SV_ZMAX];
    } else if (!Is_DWQB_Outline_Mode()) {
        const DwqbLine *first = DWQB_Model.line_head;
        if (first && first->node_a) extent_add(&e, first->node_a->y, first->node_a->z);
        for (const DwqbLine *l = first; l; l = l->next) {
            if (!l->node_a || !l->node_b) continue;
            double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
            double dy = yb - ya, dz = zb - za, len = std::sqrt(dy * dy + dz * dz);
            // Half the thickness is projected onto the axes along the line's normal. A line along
            // y with t_m = 10 gets wy = 0 and wz = 5; one without length is widened by 5 both
            // ways.
            double wy = len > 0.0 ? l->t_m * 0.5 * std::fabs(dz) / len : l->t_m * 0.5;
            double wz = len > 0.0 ? l->t_m * 0.5 * std::fabs(dy) / len : l->t_m * 0.5;
            extent_add(&e, ya - wy, za - wz);
            extent_add(&e, ya + wy, za + wz);
            extent_add(&e, yb - wy, zb - wz);
            extent_add(&e, yb + wy, zb + wz);
        }
    } else {
        // The structure is built before the outlines and the first error wins. The scan still runs
        // after an error, over whichever segments are in use.
        rc = Winged_Edge_Structure();
        int rc2 = Set_Line_Outlines();
        if (!rc) rc = rc2;
        for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
            for (const DwqbOutlineSegment &s : l->seg) {
                if (!Is_DWQB_Segment_Used(&s)) continue;
                if (s.type & DWQB_SEG_ARC)
                    Walk_DWQB_Outline_Segment(&s, 2 * s.n_arc, extent_segment, &e);
                else
                    extent_segment(s.y0, s.z0, s.y1, s.z1, 0, 0, &e);
            }
        }
    }
    if (y_min) *y_min = e.y0;
    if (z_min) *z_min = e.z0;
    if (y_max) *y_max = e.y1;
    if (z_max) *z_max = e.z1;
    return rc;
}

void Transform_DWQB_Model(const double transform[3])
{
    if (!transform) return;
    const double dy = transform[0], dz = transform[1], phi = transform[2];
    const double c = std::cos(phi), s = std::sin(phi);
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        // The shift comes first and the turn is about the origin afterwards. The transform {1, 0,
        // π/2} takes (0, 0) to (1, 0) and then to (0, 1).
        double y = n->y + dy, z = n->z + dz;
        n->y = y * c - z * s;
        n->z = z * c + y * s;
    }
    // A line's shape holds its own copy of the geometry, so it is rebuilt once all nodes have
    // moved. Sagitta and end thicknesses do not change under the motion: h_m = 5 and h_d = 1 give
    // back 8 and 12.
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b) continue;
        double q = l->shape.h_m, d = l->shape.h_d;
        Set_DWQB_Line_Shape(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, l->shape.f, 2.0 * (q - d),
                            2.0 * (q + d), 0.001, &l->shape);
    }
}

// Wraps the caller's callback for the clipping walk. The range must be ordered, from not above to,
// which the walk below ensures.
struct RangeWalk {
    double from, to;
    DwqbSegmentCallback cb;
    void *user;
};

static int range_piece(double y1, double z1, double y2, double z2, double p1, double p2, void *user)
{
    RangeWalk *r = static_cast<RangeWalk *>(user);
    double lo = p1 < p2 ? p1 : p2, hi = p1 < p2 ? p2 : p1;
    // A piece outside the range returns 1, so the walk goes on. One that only touches a limit
    // passes and reaches the callback with zero length.
    if (hi < r->from || lo > r->to) return 1;
    if (p1 != p2) {
        // Clamping each end separately works for either direction of the piece. For p from 0 to
        // 0.5, y from 0 to 10 and a range of 0.2 to 0.3, the fractions are 0.4 and 0.6, and the
        // callback gets y from 4 to 6.
        double a = p1 < r->from ? r->from : (p1 > r->to ? r->to : p1);
        double b = p2 < r->from ? r->from : (p2 > r->to ? r->to : p2);
        double fa = (a - p1) / (p2 - p1), fb = (b - p1) / (p2 - p1);
        double ya = y1 + fa * (y2 - y1), za = z1 + fa * (z2 - z1);
        double yb = y1 + fb * (y2 - y1), zb = z1 + fb * (z2 - z1);
        return r->cb(ya, za, yb, zb, a, b, r->user);
    }
    // A piece at a constant parameter cannot be cut, and dividing by p2 - p1 would fail; it is
    // passed whole.
    return r->cb(y1, z1, y2, z2, p1, p2, r->user);
}

int Walk_DWQB_Outline_Range(const DwqbOutlineSegment *segments, double from, double to, DwqbSegmentCallback cb,
                            void *user)
{
    if (!segments || !cb) return 0;
    RangeWalk r = {from < to ? from : to, from < to ? to : from, cb, user};
    // The array must hold all ten segments of a line's outline; unused ones are skipped. A 0 from
    // the callback ends the walk at once.
    for (int i = 0; i < 10; i++) {
        const DwqbOutlineSegment *s = &segments[i];
        if (!Is_DWQB_Segment_Used(s)) continue;
        if (s->type & DWQB_SEG_ARC && s->line) {
            if (!Walk_DWQB_Outline_Segment(s, -1, range_piece, &r)) return 0;
        } else {
            double p1 = s->xi0, p2 = s->xi1;
            if (!range_piece(s->y0, s->z0, s->y1, s->z1, p1, p2, &r)) return 0;
        }
    }
    return 1;
}

int Scan_DWQB_Line_Outline(DwqbLine *line, int kind, void *user)
{
    DwqbOutlineScan *scan = static_cast<DwqbOutlineScan *>(user);
    // Returns 1 for lines that are not wanted too, so that the caller's walk carries on to the
    // next line.
    if (!scan || !line || kind == DWQB_KIND_LINE_NO_AREA || line->id != scan->line_id) return 1;
    // At least two points keep the division by n - 1 valid. Three points give the sides -1, 0 and
    // +1.
    int n = scan->count < 2 ? 2 : scan->count;
    for (int i = 0; i < n; i++) {
        double side = -1.0 + 2.0 * i / (n - 1);
        double y, z;
        Calc_DWQB_Line_Outline_Point(line, scan->xi, side, &y, &z);
        // The caller clears found before the first use; while it stays set, further calls widen
        // the same extremes.
        if (!scan->found) {
            scan->y_min = scan->y_max = y;
            scan->z_min = scan->z_max = z;
            scan->found = 1;
            continue;
        }
        if (y < scan->y_min) scan->y_min = y;
        if (y > scan->y_max) scan->y_max = y;
        if (z < scan->z_min) scan->z_min = z;
        if (z > scan->z_max) scan->z_max = z;
    }
    return 1;
}
