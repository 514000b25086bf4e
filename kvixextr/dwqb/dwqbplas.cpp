// Plastic neutral axes and plastic section moduli of the centre-line model.
#include "kvixextr/dwqb/dwqbplas.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "vyrlib/vyrmem.h"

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

} // namespace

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
    Free_Block(__FILE__, __LINE__, "DWQB_PLASTIC", pieces);
    pieces = nullptr;
    n_pieces = pieces_capacity = 0;
}
