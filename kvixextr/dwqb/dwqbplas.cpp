// Plastic neutral axes and plastic section moduli of the centre-line model
// and of the outlines.
#include "kvixextr/dwqb/dwqbplas.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "vyrlib/vyrmem.h"

#include <initializer_list>
#include <vector>

namespace {

// A straight piece of a centre line: its end coordinates, mean thickness and
// length. A straight line is one piece; an arc is cut into the pieces of its
// polyline, each with its share of the arc length.
struct Piece {
    double y_a, z_a, y_b, z_b, t, L;
};

Piece *pieces = nullptr;
int n_pieces = 0, pieces_capacity = 0;

int collect_pieces(void)
{
    int n = 0;
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        if (l->node_a && l->node_b)
            n += l->shape.n_seg > 0 ? l->shape.n_seg : 1;
    if (n > pieces_capacity) {
        void *p = Realloc_Block(__FILE__, __LINE__, "DWQB_PLASTIC", pieces, sizeof(Piece) * static_cast<size_t>(n));
        if (!p)
            return 0;
        pieces = static_cast<Piece *>(p);
        pieces_capacity = n;
    }
    n_pieces = 0;
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        if (l->shape.n_seg <= 0) {
            pieces[n_pieces++] = {l->node_a->y, l->node_a->z,
                                  l->node_b->y, l->node_b->z,
                                  l->t_m,       std::hypot(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z)};
            continue;
        }
        const int m = l->shape.n_seg;
        double y0 = l->node_a->y, z0 = l->node_a->z;
        for (int i = 1; i <= m; i++) {
            double y1 = l->node_b->y, z1 = l->node_b->z;
            if (i < m)
                Calc_DWQB_Line_Point(&l->shape, -1.0 + 2.0 * i / m, &y1, &z1);
            pieces[n_pieces++] = {y0, z0, y1, z1, l->t_m, l->shape.L / m};
            y0 = y1;
            z0 = z1;
        }
    }
    return 1;
}

// The coordinate along which an axis is sought (0 y, 1 z) at both ends.
double end_a(const Piece &p, int axis)
{
    return axis == 0 ? p.y_a : p.z_a;
}

double end_b(const Piece &p, int axis)
{
    return axis == 0 ? p.y_b : p.z_b;
}

// The areas on both sides of the axis c = p.
void split_area(int axis, double p, double *below, double *above)
{
    *below = *above = 0.0;
    for (int i = 0; i < n_pieces; i++) {
        const Piece &q = pieces[i];
        const double ca = end_a(q, axis), cb = end_b(q, axis);
        const double t = q.t, L = q.L, h = t / 2.0, a = t * L;
        if (std::fabs(ca - p) < h && std::fabs(cb - p) < h) {
            // The strip lies along the axis: it is cut across its thickness.
            const double m = (ca + cb) / 2.0 - p;
            *below += (h - m) * L;
            *above += (m + h) * L;
        } else if (p <= ca && p <= cb) {
            *above += a;
        } else if ((ca < p && p < cb) || (cb < p && p < ca)) {
            const double f_above = (std::fmax(ca, cb) - p) / std::fabs(cb - ca);
            *above += a * f_above;
            *below += a * (1.0 - f_above);
        } else {
            *below += a;
        }
    }
}

// The position of the axis along one coordinate that halves the area.
double neutral_axis(int axis, double lo, double hi, double A, double start)
{
    double p = start, f_lo = A, f_hi = -A;
    for (int k = 0;;) {
        double below, above;
        split_area(axis, p, &below, &above);
        const double delta = above - below;
        if (std::fabs(delta) < 0.0001 * A)
            return p;
        k++;
        if (std::fabs(hi - lo) < 0.001 || k == 50)
            return p;
        if (above <= below) {
            hi = p;
            f_hi = delta;
        } else {
            lo = p;
            f_lo = delta;
        }
        // The mean of the false-position point and the midpoint.
        const double den = f_lo - f_hi;
        const double w = den != 0.0 ? f_lo / den : 0.5;
        p = lo + (hi - lo) * (0.25 + 0.5 * w);
    }
}

// ∫|c - p| t ds over the centre lines.
double plastic_modulus(int axis, double p)
{
    double W = 0.0;
    for (int i = 0; i < n_pieces; i++) {
        const Piece &q = pieces[i];
        const double ca = end_a(q, axis), cb = end_b(q, axis);
        const double lo = std::fmin(ca, cb), hi = std::fmax(ca, cb), span = hi - lo;
        if (lo < p) {
            const double end = std::fmin(hi, p);
            const double len = span > 0.0 ? q.L * (end - lo) / span : q.L;
            W += (p - (lo + end) / 2.0) * len * q.t;
        }
        if (hi > p) {
            const double start = std::fmax(lo, p);
            const double len = span > 0.0 ? q.L * (hi - start) / span : q.L;
            W += ((start + hi) / 2.0 - p) * len * q.t;
        }
    }
    return W;
}

// ---- the outline: the area inside the faces, end cuts and fillets

// A straight piece of a line's outline, and the sign of that outline's
// orientation (+1 when it runs so that the integrals below give +A).
struct Edge {
    double y0, z0, y1, z1;
    double sign;
};

std::vector<Edge> edges;

// Pieces of a fillet or arc face per polyline piece of the outline (as the
// outline's own integrals take them).
const int ARC_PIECES = 2;

int collect_edge(double y1, double z1, double y2, double z2, double, double, void *user)
{
    static_cast<std::vector<Edge> *>(user)->push_back({y1, z1, y2, z2, 1.0});
    return 1;
}

// The outlines of all lines as straight pieces; false when a line has none.
bool collect_edges(void)
{
    edges.clear();
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        const std::size_t first = edges.size();
        for (const DwqbOutlineSegment &seg : l->seg) {
            if (!Is_DWQB_Segment_Used(&seg))
                continue;
            if (seg.type & DWQB_SEG_ARC)
                (void)Walk_DWQB_Outline_Segment(&seg, ARC_PIECES * (seg.n_arc > 0 ? seg.n_arc : 10), collect_edge,
                                                &edges); // the callback always goes on
            else
                edges.push_back({seg.y0, seg.z0, seg.y1, seg.z1, 1.0});
        }
        if (edges.size() == first)
            return false;
        // ∮ y dz over the closed outline is its area with the orientation's sign.
        double a = 0.0;
        for (std::size_t i = first; i < edges.size(); i++)
            a += (edges[i].y0 + edges[i].y1) * 0.5 * (edges[i].z1 - edges[i].z0);
        for (std::size_t i = first; i < edges.size(); i++)
            edges[i].sign = a < 0.0 ? -1.0 : 1.0;
    }
    return true;
}

// Area and first moment ∫c dA of the outlines on the side c <= p of the axis
// (c = y for axis 0, z for axis 1), from ∮ o dc and ∮ o c dc over the
// outline pieces on that side (o the other coordinate): the axis itself adds
// nothing to either, so the pieces need not be closed along it.
void outline_below(int axis, double p, double *area, double *moment)
{
    double a = 0.0, m = 0.0;
    for (const Edge &e : edges) {
        double c0 = axis ? e.z0 : e.y0, c1 = axis ? e.z1 : e.y1;
        double o0 = axis ? e.y0 : e.z0, o1 = axis ? e.y1 : e.z1;
        if (c0 > p && c1 > p)
            continue;
        if (c0 > p || c1 > p) {
            // Cut the piece at c = p, keeping the part below.
            const double f = (p - c0) / (c1 - c0), oc = o0 + f * (o1 - o0);
            if (c0 > p) {
                c0 = p;
                o0 = oc;
            } else {
                c1 = p;
                o1 = oc;
            }
        }
        const double dc = c1 - c0, dO = o1 - o0;
        // The sign of ∮ o dc: +A for z (∮ y dz), -A for y (∮ z dy).
        const double s = axis ? e.sign : -e.sign;
        a += s * (o0 + o1) * 0.5 * dc;
        m += s * dc * (o0 * c0 + (o0 * dc + c0 * dO) * 0.5 + dO * dc / 3.0);
    }
    *area = a;
    *moment = m;
}

// The plastic axis of one coordinate and ∫|c - p| dA about it, from the
// outlines: the axis halves the area, which grows with p; it is found by
// false position with the Illinois halving of the kept end's value.
void outline_plastic(int axis, double *axis_at, double *modulus)
{
    double lo = 0.0, hi = 0.0;
    bool first = true;
    for (const Edge &e : edges)
        for (double c : {axis ? e.z0 : e.y0, axis ? e.z1 : e.y1}) {
            if (first || c < lo)
                lo = c;
            if (first || c > hi)
                hi = c;
            first = false;
        }
    double A, M, a, m;
    outline_below(axis, hi, &A, &M);
    const double half = 0.5 * A;
    double f_lo = -half, f_hi = half, p = 0.5 * (lo + hi);
    int kept = 0; // the end kept at the last step (-1 low, 1 high)
    for (int k = 0; k < 100 && hi - lo > 1e-13 * (std::fabs(lo) + std::fabs(hi) + 1e-300); k++) {
        p = f_hi - f_lo > 0.0 ? lo + (hi - lo) * (-f_lo / (f_hi - f_lo)) : 0.5 * (lo + hi);
        if (!(p > lo && p < hi))
            p = 0.5 * (lo + hi);
        outline_below(axis, p, &a, &m);
        const double f = a - half;
        if (std::fabs(f) <= 1e-14 * A)
            break;
        if (f < 0.0) {
            lo = p;
            f_lo = f;
            if (kept == 1)
                f_hi *= 0.5;
            kept = 1;
        } else {
            hi = p;
            f_hi = f;
            if (kept == -1)
                f_lo *= 0.5;
            kept = -1;
        }
    }
    outline_below(axis, p, &a, &m);
    *axis_at = p;
    *modulus = (p * a - m) + (M - m) - p * (A - a);
}

} // namespace

int Calc_DWQB_Outline_Plastic_Axes(void)
{
    bool ok = false;
    try {
        ok = collect_edges();
    } catch (...) {
        ok = false; // no memory for the pieces
    }
    if (!ok || edges.empty()) {
        edges.clear();
        return 0;
    }
    double *sv = DWQB_Values.v;
    outline_plastic(0, &sv[SV_PL30], &sv[SV_PL35]);
    outline_plastic(1, &sv[SV_PL31], &sv[SV_PL34]);
    return 1;
}

void Calc_DWQB_Plastic_Axes(double A, double start_y, double start_z)
{
    double ext[4] = {0.0, 0.0, 0.0, 0.0}; // y min, y max, z min, z max
    int first = 1;
    for (const DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        if (first || n->y < ext[0])
            ext[0] = n->y;
        if (first || n->y > ext[1])
            ext[1] = n->y;
        if (first || n->z < ext[2])
            ext[2] = n->z;
        if (first || n->z > ext[3])
            ext[3] = n->z;
        first = 0;
    }
    double *sv = DWQB_Values.v;
    if (!collect_pieces()) {
        n_pieces = 0; // the moduli stay 0
        Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
    }
    const double y_pl = neutral_axis(0, ext[0], ext[1], A, start_y);
    const double z_pl = neutral_axis(1, ext[2], ext[3], A, start_z);
    sv[SV_PL30] = y_pl;
    sv[SV_PL31] = z_pl;
    sv[SV_PL34] = plastic_modulus(1, z_pl);
    sv[SV_PL35] = plastic_modulus(0, y_pl);
}

void Free_DWQB_Plastic_Buffer(void)
{
    std::vector<Edge>().swap(edges);
    Free_Block(__FILE__, __LINE__, "DWQB_PLASTIC", pieces);
    pieces = nullptr;
    n_pieces = pieces_capacity = 0;
}
