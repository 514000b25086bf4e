// Line-mode warping: ordinates over the node graph, I_w, r_ω.
#include "kvixextr/dwqb/dwqbwlin.h"

#include <cmath>
#include <initializer_list>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbcell.h"

namespace {

// Pole of the first ordinates; it has to be set before Calc_DWQB_Line_Mode_Warping runs.
double centroid_y = 0.0, centroid_z = 0.0;
double computed_iw = 0.0;

double line_length(const DwqbLine *l)
{
    return std::hypot(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
}

// The cell terms of a line: Σ L σ ψ / t over the cells through it, and the
// torsional term Σ σ ψ / I_T.
void cell_terms(const DwqbLine *l, double IT, double *drop, double *term)
{
    *drop = *term = 0.0;
    const double L = line_length(l);
    for (int i = 0; i < Get_DWQB_Line_Mode_Cell_Count(); i++) {
        const double psi = Get_DWQB_Cell_Circulation(i);
        for (const DwqbCellEdge *e = Get_DWQB_Cell_Edges(i); e; e = e->next) {
            if (e->line != l)
                continue;
            // The sign is + when the cell's edge starts from node_a, so two cells running through
            // a shared wall in opposite directions partly cancel. L = 10, t_m = 0.5 and ψ = 2 give
            // a drop of 40.
            const double sigma = e->node == l->node_a ? 1.0 : -1.0;
            if (l->t_m != 0.0)
                *drop += L * sigma * psi / l->t_m;
            if (IT != 0.0)
                *term += sigma * psi / IT;
        }
    }
}

// Spreads ω from the nodes known over the graph, node by node.
void propagate(double yP, double zP, double IT)
{
    // warp_mark is 0 for an unknown node, 1 for a known one still to be expanded and 2 for a
    // finished one. Marks only rise, so the loop ends. Lines not connected to the starting node
    // keep warp_done = 0 and are left out of the later sums.
    for (int expanded = 1; expanded;) {
        expanded = 0;
        for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
            if (n->warp_mark != 1)
                continue;
            for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
                if (l->warp_done || !l->node_a || !l->node_b || (l->node_a != n && l->node_b != n))
                    continue;
                const DwqbNode *A = l->node_a, *B = l->node_b;
                // Twice the signed area of the triangle P, A, B: P = (0, 0), A = (3, 0) and B =
                // (3, 4) give 12.
                const double inc = (zP - A->z) * (B->y - A->y) - (yP - A->y) * (B->z - A->z);
                double drop, term;
                cell_terms(l, IT, &drop, &term);
                DwqbNode *other;
                if (A == n) {
                    l->omega_a = n->omega;
                    l->omega_b = l->omega_a + inc - drop;
                    other = l->node_b;
                } else {
                    l->omega_b = n->omega;
                    l->omega_a = l->omega_b - inc + drop;
                    other = l->node_a;
                }
                l->torsion_term += term;
                l->warp_done = 1;
                // A node already known keeps its ω when a line closes a loop; the line still
                // stores the value computed for its own end.
                if (other->warp_mark == 0) {
                    other->omega = other == l->node_a ? l->omega_a : l->omega_b;
                    other->warp_mark = 1;
                }
            }
            n->warp_mark = 2;
            expanded = 1;
        }
    }
}

// Subtracts the area mean of ω; returns the extremes of ω over the line ends.
void normalise(double *lo, double *hi)
{
    double sum = 0.0, area = 0.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        const double a = l->t_m * line_length(l);
        sum += a * (l->omega_a + l->omega_b) * 0.5;
        area += a;
    }
    const double mean = area != 0.0 ? sum / area : 0.0;
    int first = 1;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        l->omega_a -= mean;
        l->omega_b -= mean;
        for (double w : {l->omega_a, l->omega_b}) {
            if (first || w < *lo)
                *lo = w;
            if (first || w > *hi)
                *hi = w;
            first = 0;
        }
    }
}

} // namespace

void Set_DWQB_Line_Mode_Centroid(double y_s, double z_s)
{
    centroid_y = y_s;
    centroid_z = z_s;
}

void Reset_DWQB_Line_Mode_Warping_State(void)
{
    centroid_y = centroid_z = 0.0;
    computed_iw = 0.0;
}

double Get_DWQB_Line_Mode_Warping_Constant(void)
{
    return computed_iw;
}

void Calc_DWQB_Line_Mode_Warping(void)
{
    double *sv = DWQB_Values.v;
    // Read first, because SV_IW is overwritten below.
    const double given_iw = sv[SV_IW];
    const double ys = centroid_y, zs = centroid_z, IT = sv[SV_IT];
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->warp_mark = 0;
        n->omega = 0.0;
    }
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        l->warp_done = 0;
        l->torsion_term = 0.0;
    }
    // The walk starts at the first node with ω = 0. Which value it starts from does not matter,
    // since normalise takes out the constant.
    if (DWQB_Model.node_head)
        DWQB_Model.node_head->warp_mark = 1;
    propagate(ys, zs, IT);

    double lo = 0.0, hi = 0.0;
    normalise(&lo, &hi);
    int first = 1;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        if (first || l->torsion_term < sv[SV_TQ_MIN])
            sv[SV_TQ_MIN] = l->torsion_term;
        if (first || l->torsion_term > sv[SV_TQ_MAX])
            sv[SV_TQ_MAX] = l->torsion_term;
        first = 0;
    }
    sv[SV_OMEGA_MIN] = lo;
    sv[SV_OMEGA_MAX] = hi;

    double Iwz = 0.0, Iwy = 0.0, Iww = 0.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        const double a = l->t_m * line_length(l), wa = l->omega_a, wb = l->omega_b;
        const double za = l->node_a->z - zs, zb = l->node_b->z - zs, ya = l->node_a->y - ys, yb = l->node_b->y - ys;
        // Exact integrals of products of two linear functions over the line; with end values of 1
        // throughout, the bracket is 6 and the result is the area a. Iww uses the same rule for
        // ω², with 3 as divisor.
        Iwz += a * (za * wb + zb * wa + 2.0 * (za * wa + zb * wb)) / 6.0;
        Iwy += a * (ya * wb + yb * wa + 2.0 * (ya * wa + yb * wb)) / 6.0;
        Iww += a * (wa * wa + wa * wb + wb * wb) / 3.0;
    }
    const double yM = sv[SV_YM], zM = sv[SV_ZM], ysv = sv[SV_YS], zsv = sv[SV_ZS];
    // Moves the pole from the centroid to the shear centre by the same linear terms that are added
    // to the ordinates below.
    double Iw = Iww + (ys - yM) * Iwz + (zM - zs) * Iwy;
    if (std::fabs(Iw) < 1e-6)
        Iw = 0.0;
    computed_iw = Iw;

    // ω about the shear centre.
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        l->omega_a += (l->node_a->y - ys) * (zM - zs) - (l->node_a->z - zs) * (yM - ys);
        l->omega_b += (l->node_b->y - ys) * (zM - zs) - (l->node_b->z - zs) * (yM - ys);
    }
    // Takes out the mean again and brings lo and hi up to the new pole.
    normalise(&lo, &hi);
    double J = 0.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->warp_done)
            continue;
        const double a = l->t_m * line_length(l), wa = l->omega_a, wb = l->omega_b;
        const double ua = l->node_a->work[0], va = l->node_a->work[1];
        const double ub = l->node_b->work[0], vb = l->node_b->work[1];
        // Twelve times ∫(u² + v²) ω over the line: with u = 1, v = 0 and ω = 1 at both ends the
        // bracket is 4 · 2 + 2 · 2 = 12. The 12 is divided out in SV_W9.
        J += a * (((ua + ub) * (ua + ub) + (va + vb) * (va + vb)) * (wa + wb) +
                  2.0 * ((ua * ua + va * va) * wa + (ub * ub + vb * vb) * wb));
    }
    int r_omega_ok = 1;
    if ((DWQB_Header.settings & 0x8) && given_iw > 0.0) {
        if (std::fabs(Iw) > 0.001) {
            // I_w grows with the square of ω, so the ordinates take the root: given 400 against a
            // computed 100 doubles them. Iwz, Iwy and J are linear in ω and take the same factor
            // once.
            const double f = std::sqrt(std::fabs(given_iw / Iw));
            for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
                l->omega_a *= f;
                l->omega_b *= f;
            }
            lo *= f;
            hi *= f;
            Iwz *= f;
            Iwy *= f;
            J *= f;
        } else {
            // A computed I_w near 0 gives no usable factor. The given value is still stored, but
            // SV_W9 becomes 0.
            r_omega_ok = 0;
        }
        Iw = given_iw;
    }
    sv[SV_OMEGA_MIN] = lo;
    sv[SV_OMEGA_MAX] = hi;
    sv[SV_SECT1] = Iwz;
    sv[SV_SECT2] = Iwy;
    sv[SV_IW] = Iw;
    // Refers I_w back to the centroid; the terms have the opposite signs to those in the move to
    // the shear centre.
    sv[SV_IW_C] = Iw + (zsv - zM) * Iwy + (yM - ysv) * Iwz;
    sv[SV_W9] = r_omega_ok && std::fabs(Iw) > 0.001 ? J / (12.0 * Iw) : 0.0;
    const double A = sv[SV_A];
    sv[SV_IP_A] = std::fabs(A) > 0.001 ? (sv[SV_I1] + sv[SV_I2]) / A : 0.0;
}
