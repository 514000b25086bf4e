// Outline integrals of lines and parts.
#include "kvixextr/dwqb/dwqbintg.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbpval.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwing.h"

namespace {

// Five-point Gauss-Legendre nodes and halved weights.
const double gauss_nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
const double gauss_weights[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                 0.1184634425280945};
// The rule as the third moments of the centre line take it.
const double third_nodes[5] = {-0.90617985, -0.5384693, 0.0, 0.5384693, 0.90617985};
const double third_weights[5] = {0.11846344, 0.23931433, 0.28444445, 0.23931433, 0.11846344};

// A caller's n of 1 or more passes through unchanged; otherwise the segment count is used, so
// n_seg = 0 gives 1 interval and n_seg = 7 gives 4.
int interval_count(const DwqbLine *l, int n)
{
    if (n >= 1)
        return n;
    n = l->shape.n_seg;
    return n < 1 ? 1 : (n > 4 ? 4 : n);
}

// Splits [-1, xi_end] into n equal intervals and maps the five nodes into each. Since the halved
// weights add up to 1, the output weights add up to the length covered: with L = 100, xi_end = 0
// and n = 2, span is 0.5, w is 25 and the ten weights total 50.
int gauss_points(const DwqbLine *l, int n, double xi_end, const double *nodes, const double *weights,
                 DwqbGaussPoint *out)
{
    if (!l || !out)
        return 0;
    n = interval_count(l, n);
    // Callers pass arrays of DWQB_GAUSS_MAX points, so n is capped before span is formed; fewer
    // intervals then still cover the whole range.
    if (n > DWQB_GAUSS_MAX / 5)
        n = DWQB_GAUSS_MAX / 5;
    const double span = (xi_end + 1.0) / n;   // parameter width of an interval
    const double w = l->shape.L * 0.5 * span; // ds per unit of the halved weights
    int k = 0;
    for (int i = 0; i < n; i++) {
        const double mid = -1.0 + (i + 0.5) * span;
        for (int j = 0; j < 5; j++, k++) {
            out[k].xi = mid + nodes[j] * span * 0.5;
            out[k].w = weights[j] * w;
        }
    }
    return k;
}

double distance(double y1, double z1, double y2, double z2)
{
    return std::hypot(y2 - y1, z2 - z1);
}

int linked_at_a(const DwqbLine *l)
{
    return l->next_a || l->prev_a;
}

int linked_at_b(const DwqbLine *l)
{
    return l->next_b || l->prev_b;
}

// Whether an outline segment at a place belongs to an inner outline (a face
// on a closed cell); places 0 to 4 lie on the face d = -1 (the right side),
// 5 to 9 on the face d = +1 (the left side).
int on_inner_outline(const DwqbLine *l, int place)
{
    const int right = place <= 4;
    const DwqbLine *head = right ? l->head_right : l->head_left;
    const unsigned side = right ? l->side_right : l->side_left;
    return head && (side & DWQB_SIDE_CELL);
}

// An arc segment's region integrals (its n_arc chords) and its length (the
// 2 n_arc chords that Calc_DWQB_Outline_Segment_Length sums) from one walk:
// every second point of the fine walk is, bit for bit, a point of the coarse
// one (the same parameter, i * (2 / n) equals 2i * (2 / 2n)).
struct RegionAndLength {
    DwqbRegionAccumulator *acc;
    double length;
    // Counts the fine chords; its parity tells whether a coarse chord starts or ends here.
    int step;
    double y0, z0;
};

int region_and_length(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user)
{
    RegionAndLength &w = *static_cast<RegionAndLength *>(user);
    (void)Accumulate_DWQB_Segment_Length(y1, z1, y2, z2, xi1, xi2, &w.length);
    // An even step only remembers its start point, and the following odd step emits the coarse
    // chord from there to its own end. The walk therefore needs an even number of chords, which 2
    // * n_arc guarantees; an odd count would drop the last piece of the region.
    if (w.step++ % 2 == 0) {
        w.y0 = y1;
        w.z0 = z1;
    } else {
        (void)Accumulate_DWQB_Region_Segment(w.y0, w.z0, y2, z2, xi1, xi2, w.acc);
    }
    return 1;
}

void add_outline(DwqbLineResult *R, const DwqbLine *l)
{
    DwqbRegionIntegrals ri = {};
    // One accumulator serves straight and arc segments alike, so its started flag must carry over
    // from place to place.
    DwqbRegionAccumulator acc = {&ri, 0};
    double *v = R->r.v;
    const int with_length = R->r.head.kind != DWQB_KIND_LINE_NO_AREA;
    for (int place = 0; place < 10; place++) {
        const DwqbOutlineSegment *s = &l->seg[place];
        if (!Is_DWQB_Segment_Used(s))
            continue;
        // An end cut at a linked end is left out of the outline length, but it still goes into the
        // region integrals.
        const int end_cut_a = place == 0 || place == 9, end_cut_b = place == 4 || place == 5;
        const int counted =
            with_length && !((end_cut_a && linked_at_a(l)) || (end_cut_b && linked_at_b(l)));
        double *length = &v[on_inner_outline(l, place) ? DWQB_RV_LEN_INNER : DWQB_RV_LEN_OUTER];
        // The shared walk pays off only when both length and region are wanted; an uncounted arc,
        // or one with n_arc below 1, takes the separate path below.
        if ((s->type & DWQB_SEG_ARC) && counted && s->n_arc >= 1) {
            RegionAndLength w{&acc, 0.0, 0, 0.0, 0.0};
            Walk_DWQB_Outline_Segment(s, 2 * s->n_arc, region_and_length, &w);
            *length += w.length;
            continue;
        }
        if (s->type & DWQB_SEG_ARC)
            Walk_DWQB_Outline_Segment(s, -1, Accumulate_DWQB_Region_Segment, &acc);
        else
            Accumulate_DWQB_Region_Integrals(&ri, &acc.started, s->y0, s->z0, s->y1, s->z1);
        if (counted)
            *length += Calc_DWQB_Outline_Segment_Length(s);
    }
    for (int k = 0; k < DWQB_RV_TMIN; k++)
        v[k] = ri.v[k];
}

void add_centre_line(DwqbLineResult *R, const DwqbLine *l)
{
    double *v = R->r.v + DWQB_RV_LINE;
    // The last two outputs go in crosswise: slot 4 must hold the mixed moment, because
    // Calc_DWQB_Outline_Integrals reads it there for I_yz.
    Calc_DWQB_Line_Piece_Integrals(l, 1.0, &v[0], &v[1], &v[2], &v[3], &v[5], &v[4]);
    DwqbGaussPoint pts[DWQB_GAUSS_MAX];
    const int n = gauss_points(l, -1, 1.0, third_nodes, third_weights, pts);
    double yyy = 0, yyz = 0, yzz = 0, zzz = 0;
    for (int k = 0; k < n; k++) {
        double y, z;
        Calc_DWQB_Line_Point(&l->shape, pts[k].xi, &y, &z);
        // Linear thickness around t_m folded into the weight: t_a = 8, t_b = 12 and t_m = 10 give
        // 8 at xi = -1 and 12 at xi = +1.
        const double w = pts[k].w * (l->t_m + (l->t_b - l->t_a) * pts[k].xi * 0.5);
        yyy += w * y * y * y;
        yyz += w * y * y * z;
        yzz += w * y * z * z;
        zzz += w * z * z * z;
    }
    v[6] = yyy;
    v[7] = yyz;
    v[8] = yzz;
    v[9] = zzz;
}

void add_torsion(DwqbLineResult *R, const DwqbLine *l)
{
    const double L = l->shape.L, tm = (l->t_a + l->t_b) * 0.5, dt = l->t_b - l->t_a;
    // Exact integral of t^3 / 3 for a linear taper. L = 12 with t from 2 to 4 gives 4 * 3 * (9 +
    // 1) = 120, where the mean thickness alone would give 108.
    const double share = L / 3.0 * tm * (tm * tm + dt * dt / 4.0);
    // Fillets count only at linked ends, places 1 and 8 at A, 3 and 6 at B; the plain share is
    // stored unchanged beside the corrected one.
    double corrected = share;
    if (linked_at_a(l))
        corrected += Calc_DWQB_Fillet_Torsion(l, 1) + Calc_DWQB_Fillet_Torsion(l, 8);
    if (linked_at_b(l))
        corrected += Calc_DWQB_Fillet_Torsion(l, 3) + Calc_DWQB_Fillet_Torsion(l, 6);
    R->r.v[DWQB_RV_T1] = share;
    R->r.v[DWQB_RV_T1_CORR] = corrected;
}

} // namespace

int Get_DWQB_Line_Gauss_Points(const DwqbLine *line, int n, double xi_end, DwqbGaussPoint *out)
{
    return gauss_points(line, n, xi_end, gauss_nodes, gauss_weights, out);
}

double Calc_DWQB_Line_Thickness(const DwqbLine *l, double xi)
{
    return l ? 0.5 * (l->t_a * (1.0 - xi) + l->t_b * (1.0 + xi)) : 0.0;
}

void Calc_DWQB_Line_Tangent(const DwqbLine *l, double xi, double *ey, double *ez)
{
    double c = 1.0, s = 0.0;
    if (l) {
        if (l->shape.n_seg >= 1) {
            // The angle falls by 2 * theta from A to B: alpha = 0.5 and theta = 0.2 give 0.7 at A
            // and 0.3 at B.
            const double a = l->shape.alpha - l->shape.theta * xi;
            c = std::cos(a);
            s = std::sin(a);
        } else {
            c = l->shape.c;
            s = l->shape.s;
        }
    }
    if (ey)
        *ey = c;
    if (ez)
        *ez = s;
}

// Treats the corner as a tapered strip, w0 wide near the node and w1 wide at the face end, with
// the mean of arc length and centre-line distance as its length. The divisor 12 instead of 6 gives
// this fillet half the strip, leaving the other half to the fillet on the opposite face.
double Calc_DWQB_Fillet_Torsion(const DwqbLine *l, int place)
{
    if (!l || !(place == 1 || place == 3 || place == 6 || place == 8))
        return 0.0;
    const DwqbOutlineSegment *s = &l->seg[place];
    if (!Is_DWQB_Segment_Used(s) || !(s->type & DWQB_SEG_ARC))
        return 0.0;
    // The fillets at places 1 and 6 run from the node side to the face, those
    // at 3 and 8 from the face to the node side.
    const int from_node = place == 1 || place == 6;
    const double ny = from_node ? s->y0 : s->y1, nz = from_node ? s->z0 : s->z1; // near the node
    const double fy = from_node ? s->y1 : s->y0, fz = from_node ? s->z1 : s->z0; // on the face
    const double u = from_node ? s->xi1 : s->xi0;
    const int at_a = place == 1 || place == 8;
    const DwqbNode *node = at_a ? l->node_a : l->node_b;
    if (!node)
        return 0.0;
    // Twice the distance to the node assumes symmetry about it; the measured width across to the
    // partner segment replaces it when smaller.
    double w0 = 2.0 * distance(ny, nz, node->y, node->z);
    // The partner lies at the same line end on the opposite face.
    const int partner = place == 1 ? 8 : place == 8 ? 1 : place == 3 ? 6 : 3;
    const DwqbOutlineSegment *p = &l->seg[partner];
    if (p->type & DWQB_SEG_USED) {
        const int partner_from_node = partner == 1 || partner == 6;
        const double py = partner_from_node ? p->y0 : p->y1, pz = partner_from_node ? p->z0 : p->z1;
        const double across = distance(ny, nz, py, pz);
        if (across < w0)
            w0 = across;
    }
    double cy, cz;
    Calc_DWQB_Line_Point(&l->shape, u, &cy, &cz);
    const double w1 = 2.0 * distance(fy, fz, cy, cz);
    const double wm = (w0 + w1) * 0.5, dw = w1 - w0;
    // Centre-line distance from the line end to the fillet's face end: L = 100 and u = -0.8 at A
    // give 10.
    const double along = 0.5 * l->shape.L * (at_a ? std::fabs(u + 1.0) : std::fabs(1.0 - u));
    return (Calc_DWQB_Outline_Segment_Length(s) + along) / 12.0 * wm * (wm * wm + dw * dw / 4.0);
}

int Calc_DWQB_Outline_Integrals(void)
{
    DwqbPartResult *lines = Get_DWQB_Line_Root();
    if (lines && lines->head.children) {
        for (int i = 0; i < lines->head.n_children; i++) {
            DwqbPartResult *c = lines->head.children[i];
            if (!c)
                continue;
            // Clearing comes before the kind check, so skipped children add zeros to the sums, and
            // the lengths, which are built with +=, start from zero on a repeated run.
            for (double &x : c->v)
                x = 0.0;
            if (c->head.kind != DWQB_KIND_LINE && c->head.kind != DWQB_KIND_LINE_NO_AREA)
                continue;
            const DwqbLine *l = c->head.line;
            if (!l)
                continue;
            DwqbLineResult *R = reinterpret_cast<DwqbLineResult *>(c);
            add_outline(R, l);
            c->v[DWQB_RV_TMIN] = l->t_a < l->t_b ? l->t_a : l->t_b;
            c->v[DWQB_RV_TMAX] = l->t_a < l->t_b ? l->t_b : l->t_a;
            add_centre_line(R, l);
            add_torsion(R, l);
        }
    }
    DwqbPartResult *root = Get_DWQB_Result_Root();
    // Must follow the loop, as it sums the finished line blocks; the root values read below depend
    // on it.
    Sum_DWQB_Part_Integrals(root);
    if (root) {
        Calc_DWQB_Part_Values(Get_DWQB_Section_Part_Values(), root->v, 1);
        const double *li = root->v + DWQB_RV_LINE;
        // Shifts the mixed moment to the centroid: li[0] = 10, li[1] = 20, li[2] = 30 and li[4] =
        // 100 give 100 - 60 = 40. Without a positive area the unshifted moment is stored, avoiding
        // a division by zero.
        Set_DWQB_Thin_Central_Iyz(li[0] > 0.0 ? li[4] - li[1] * li[2] / li[0] : li[4]);
    }
    return 1;
}
