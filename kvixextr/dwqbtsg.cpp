// The line step of the partial-internal-forces parts.
#include "kvixextr/dwqbtsg.h"

#include <cmath>

#include "host/consts.h"

#include "kvixextr/dwqb.h"
#include "kvixextr/dwqbintg.h"
#include "kvixextr/dwqbrbuf.h"
#include "kvixextr/dwqbwarp.h"
#include "vyrlib/vyrmem.h"

namespace {

// 1/A twice and the torsion factor of a piece of area A and mean thickness t.
void fill_reciprocals(TsgPart *p, double A, double t)
{
    // The negated test also turns away a NaN area, and the fields then keep the zeros of the
    // caller's part.
    if (!(A > 0.0))
        return;
    p->inv_area[0] = p->inv_area[1] = 1.0 / A;
    if (!(t > 0.0))
        return;
    // Taking the smaller value keeps b² at or below A, so the bracket stays at least A. With A =
    // 10 and t = 2, b is 2, den is (20 - 4) * 2 = 32 and the factor 0.125.
    const double b = A / t < t ? A / t : t;
    const double den = (2.0 * A - b * b) * b;
    if (den > 0.0)
        p->torsion_factor = 4.0 / den;
}

void split_arc(const DwqbLine *l, TsgPart *p, double q_T)
{
    const double theta = l->shape.theta;
    // theta is half the opening, since the direction below runs from alpha + theta to alpha -
    // theta. An opening of 90° has theta = π/4, which gives 4 pieces of 22.5°.
    const int n = static_cast<int>(std::fabs(theta) * 16.0 / PI + 0.5);
    if (n <= 1)
        return;
    // Head and parts share one block, so a single free releases both.
    void *block = Alloc_Zeroed_Block(__FILE__, __LINE__, "TSG_PARTS", 1, sizeof(TsgPartChildren) + n * sizeof(TsgPart));
    if (!block)
        return;
    TsgPartChildren *list = static_cast<TsgPartChildren *>(block);
    list->items = reinterpret_cast<TsgPart *>(list + 1);
    list->count = list->capacity = n;
    p->children = list;
    double A0, Sy0, Sz0;
    // The integrals run from the start of the line to the given position, so each piece is the
    // difference of two successive calls.
    Calc_DWQB_Line_Piece_Integrals(l, -1.0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    for (int i = 0; i < n; i++) {
        TsgPart *c = &list->items[i];
        // Positions run from -1 to 1: with n = 4 the first piece ends at -0.5 and has its middle
        // at -0.75.
        const double x1 = -1.0 + 2.0 * (i + 1) / n, mid = -1.0 + (2.0 * i + 1.0) / n;
        double A1, Sy1, Sz1;
        Calc_DWQB_Line_Piece_Integrals(l, x1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
        const double dA = A1 - A0;
        c->id = p->id;
        c->type = p->type;
        c->y = dA != 0.0 ? (Sy1 - Sy0) / dA : 0.0;
        c->z = dA != 0.0 ? (Sz1 - Sz0) / dA : 0.0;
        A0 = A1;
        Sy0 = Sy1;
        Sz0 = Sz1;
        c->direction = l->shape.alpha - theta * mid;
        double w[5];
        Calc_DWQB_Warping_Values_At(l, 2, mid, 0.0, 0.0, 0, w);
        c->warping = w[0];
        c->weight = p->weight / n;
        c->length = p->length / n;
        c->t_mean = p->t_mean;
        for (int k = TSG_FY1; k <= TSG_FZ3; k++)
            c->share[k] = p->share[k] / n;
        c->share[TSG_T4] = p->share[TSG_T4] / n;
        // Unlike the equal shares above, these follow the piece's own direction, because q_T acts
        // along the tangent.
        c->share[TSG_FY4] = std::cos(c->direction) * c->length * q_T;
        c->share[TSG_FZ4] = std::sin(c->direction) * c->length * q_T;
        // Each piece counts as an nth of the area, so its reciprocals are n times the parent's.
        c->inv_area[0] = p->inv_area[0] * n;
        c->inv_area[1] = p->inv_area[1] * n;
        c->torsion_factor = p->torsion_factor * n;
    }
}

} // namespace

int Fill_DWQB_TSG_Part_From_Line(const DwqbLine *l, TsgPart *p)
{
    if (!l || !p)
        return 0;
    const DwqbLineResult *R = l->result;
    p->id = l->id;
    p->type = l->type;
    p->direction = l->shape.alpha;
    // A line without a result still counts as filled, with id, type and direction only.
    if (!R)
        return 1;
    const double *v = R->r.v;
    DwqbRegionIntegrals ri = {};
    // This relies on the result values starting with the region integrals in the same order.
    for (int k = 0; k < DWQB_RI_COUNT; k++)
        ri.v[k] = v[k];
    DwqbPartValues pv;
    Calc_DWQB_Region_Section_Values(&ri, &pv);
    p->y = pv.v[DWQB_PV_YC];
    p->z = pv.v[DWQB_PV_ZC];
    p->share[TSG_FY1] = v[DWQB_RV_F1Y];
    p->share[TSG_FY2] = v[DWQB_RV_F2Y];
    p->share[TSG_FZ1] = v[DWQB_RV_F1Z];
    p->share[TSG_FZ2] = v[DWQB_RV_F2Z];
    p->share[TSG_FY3] = v[DWQB_RV_FWY];
    p->share[TSG_FZ3] = v[DWQB_RV_FWZ];
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    // The divisor includes the section's MT part, so the T1 shares of the lines need not add up to
    // 1.
    const double IT = root ? root->v[DWQB_RV_T1] + root->v[DWQB_RV_MT] : 0.0;
    if (IT > 0.0)
        p->share[TSG_T4] = v[DWQB_RV_T1] / IT;
    const double L = l->shape.L;
    p->share[TSG_FY4] = l->shape.c * L * R->q_T;
    p->share[TSG_FZ4] = l->shape.s * L * R->q_T;
    const double A = v[DWQB_RV_REGION];
    p->weight = A;
    p->t_mean = L != 0.0 ? A / L : 0.0;
    p->length = L;
    fill_reciprocals(p, A, (l->t_a + l->t_b) * 0.5);
    if (root && v[DWQB_RV_LINE] > 0.0 && root->v[DWQB_RV_LINE] != 0.0) {
        const double *ll = v + DWQB_RV_LINE, *ls = root->v + DWQB_RV_LINE;
        const DwqbWarpingValues *wv = Get_DWQB_Section_Warping_Values();
        const double yM = wv->v[DWQB_WV_YM], zM = wv->v[DWQB_WV_ZM];
        // The first two terms move the pole to the shear centre, using the line's means relative
        // to the section's; they vanish when yM and zM are 0.
        p->warping =
            (ll[1] / ll[0] - ls[1] / ls[0]) * zM + (ls[2] / ls[0] - ll[2] / ll[0]) * yM + v[DWQB_RV_SECTORIAL] / ll[0];
    }
    // The split comes last because the pieces take their fractions from the fields filled above.
    if (l->shape.n_seg > 1)
        split_arc(l, p, R->q_T);
    return 1;
}

void Free_DWQB_TSG_Part_Children(TsgPart *p)
{
    if (!p || !p->children)
        return;
    Free_Block(__FILE__, __LINE__, "TSG_PARTS", p->children);
    p->children = nullptr;
}
