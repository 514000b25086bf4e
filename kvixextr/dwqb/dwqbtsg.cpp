// The line step of the partial-internal-forces parts.
#include "kvixextr/dwqb/dwqbtsg.h"

#include <cmath>
#include <cstdlib>

#include "host/consts.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwarp.h"
#include "vyrlib/vyrmem.h"

namespace {

// 1/A twice and the torsion factor of a piece of area A and mean thickness t.
void fill_reciprocals(TsgPart *p, double A, double t)
{
    if (!(A > 0.0))
        return;
    p->inv_area[0] = p->inv_area[1] = 1.0 / A;
    if (!(t > 0.0))
        return;
    // b is the shorter side of a rectangle of area A with one side t. For A = 10 and t = 1, b is
    // 1, den is 19 and the factor about 0.21. As b² cannot exceed A, den stays positive for
    // ordinary values.
    const double b = A / t < t ? A / t : t;
    const double den = (2.0 * A - b * b) * b;
    if (den > 0.0)
        p->torsion_factor = 4.0 / den;
}

void split_arc(const DwqbLine *l, TsgPart *p, double q_T)
{
    const double theta = l->shape.theta;
    // The direction below turns by 2θ over the whole arc, so a piece spans about 22.5 degrees: a
    // quarter circle has θ = π/4 and gives 4 pieces. An arc that rounds to 1 or less stays
    // undivided.
    const int n = static_cast<int>(std::fabs(theta) * 16.0 / PI + 0.5);
    if (n <= 1)
        return;
    void *block = Alloc_Zeroed_Block(__FILE__, __LINE__, "TSG_PARTS", 1, sizeof(TsgPartChildren) + n * sizeof(TsgPart));
    if (!block)
        return;
    TsgPartChildren *list = static_cast<TsgPartChildren *>(block);
    // The pieces lie directly behind the list head in one block, so freeing the head frees them
    // too.
    list->items = reinterpret_cast<TsgPart *>(list + 1);
    list->count = list->capacity = n;
    p->children = list;
    double A0, Sy0, Sz0;
    Calc_DWQB_Line_Piece_Integrals(l, -1.0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    for (int i = 0; i < n; i++) {
        TsgPart *c = &list->items[i];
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
        // The torsional shear flow follows the piece's own direction, so these two shares are
        // computed anew instead of being an nth of the parent's.
        c->share[TSG_FY4] = std::cos(c->direction) * c->length * q_T;
        c->share[TSG_FZ4] = std::sin(c->direction) * c->length * q_T;
        // A piece has an nth of the weight, so its reciprocal is n times as large: 1/40 for the
        // whole becomes 1/10 for each of 4 pieces.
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
    // Without a result only id, type and direction are set, and the call still succeeds.
    if (!R)
        return 1;
    const double *v = R->r.v;
    DwqbRegionIntegrals ri = {};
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
        // The line's ratios are taken relative to the section's and combined with yM and zM. With
        // ll[1]/ll[0] = 5, ls[1]/ls[0] = 2, zM = 1, yM = 0 and a last term of 4, the result is 7.
        p->warping =
            (ll[1] / ll[0] - ls[1] / ls[0]) * zM + (ls[2] / ls[0] - ll[2] / ll[0]) * yM + v[DWQB_RV_SECTORIAL] / ll[0];
    }
    // Has to come last, because the pieces are cut from the weight, length, shares and reciprocals
    // set above.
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

// Overwrites the whole part, so children it owns must be released first, as Build_DWQB_TSG_Parts
// does before it reuses a list.
int Init_DWQB_TSG_Part(const DwqbLineResult *R, TsgPart *p)
{
    if (!R || !p)
        return 0;
    *p = TsgPart{};
    return Fill_DWQB_TSG_Part_From_Line(R->r.head.line, p);
}

namespace {

struct CountRecord {
    int n;
};

int count_line(DwqbLine *l, int, void *user)
{
    // The same test as in fill_line, so the capacity taken from this count is enough for the
    // second walk.
    if (l && l->result)
        static_cast<CountRecord *>(user)->n++;
    return 1;
}

struct FillRecord {
    TsgPartList *list;
};

int fill_line(DwqbLine *l, int, void *user)
{
    if (!l || !l->result)
        return 1;
    TsgPartList *L = static_cast<FillRecord *>(user)->list;
    if (L->count >= L->capacity)
        return 0;
    TsgPart *p = &L->items[L->count];
    if (!Init_DWQB_TSG_Part(l->result, p))
        return 0;
    L->count++;
    return 1;
}

void free_children_of(TsgPart *items, int count)
{
    for (int i = 0; i < count; i++)
        Free_DWQB_TSG_Part_Children(&items[i]);
}

void add_part(TsgPartList *L, const TsgPart *p)
{
    // Only undivided parts enter the sums; adding a parent besides its pieces would count it
    // twice.
    if (p->children && p->children->count > 0) {
        for (int i = 0; i < p->children->count; i++)
            add_part(L, &p->children->items[i]);
        return;
    }
    double *s = L->sums;
    const double *f = p->share;
    const double dy = p->y - L->y_m, dz = p->z - L->z_m;
    s[TSG_SUM_FY1] += f[TSG_FY1];
    s[TSG_SUM_FY2] += f[TSG_FY2];
    s[TSG_SUM_FZ1] += f[TSG_FZ1];
    s[TSG_SUM_FZ2] += f[TSG_FZ2];
    s[TSG_SUM_FY3] += f[TSG_FY3];
    s[TSG_SUM_FZ3] += f[TSG_FZ3];
    s[TSG_SUM_FY4] += f[TSG_FY4];
    s[TSG_SUM_FZ4] += f[TSG_FZ4];
    // Moment about (y_m, z_m): dy = 2, F_z = 3, dz = 1 and F_y = 4 give 2. The fourth moment also
    // takes the part's own T4 share.
    s[TSG_SUM_M1] += dy * f[TSG_FZ1] - dz * f[TSG_FY1];
    s[TSG_SUM_M2] += dy * f[TSG_FZ2] - dz * f[TSG_FY2];
    s[TSG_SUM_M3] += dy * f[TSG_FZ3] - dz * f[TSG_FY3];
    s[TSG_SUM_M4] += dy * f[TSG_FZ4] - dz * f[TSG_FY4] + f[TSG_T4];
    s[TSG_SUM_T4] += f[TSG_T4];
    s[TSG_SUM_WEIGHT] += p->weight;
    s[TSG_SUM_LENGTH] += p->length;
    s[TSG_SUM_PARTS] += 1.0;
}

// The corrections per unit weight of F_y,1, F_y,2, F_z,1, F_z,2.
void correct_part(TsgPart *p, const double k[4])
{
    // Parent and pieces both get the correction; as the pieces' weights add up to the parent's,
    // their corrections add up to its correction too.
    if (p->children)
        for (int i = 0; i < p->children->count; i++)
            correct_part(&p->children->items[i], k);
    p->share[TSG_FY1] += k[0] * p->weight;
    p->share[TSG_FY2] += k[1] * p->weight;
    p->share[TSG_FZ1] += k[2] * p->weight;
    p->share[TSG_FZ2] += k[3] * p->weight;
}

} // namespace

void Sum_DWQB_TSG_Parts(TsgPartList *L)
{
    if (!L)
        return;
    for (double &s : L->sums)
        s = 0.0;
    for (int i = 0; i < L->count; i++)
        add_part(L, &L->items[i]);
}

int Correct_DWQB_TSG_Parts(TsgPartList *L)
{
    if (!L)
        return 0;
    Sum_DWQB_TSG_Parts(L);
    const double W = L->sums[TSG_SUM_WEIGHT];
    const double *s = L->sums;
    if (!(W > 0.0) || (std::fabs(1.0 - s[TSG_SUM_FY1]) <= TSG_SHARE_TOLERANCE &&
                       std::fabs(1.0 - s[TSG_SUM_FZ2]) <= TSG_SHARE_TOLERANCE &&
                       std::fabs(s[TSG_SUM_FY2]) <= TSG_SHARE_TOLERANCE && std::fabs(s[TSG_SUM_FZ1]) <= TSG_SHARE_TOLERANCE))
        return 1;
    // The target sums are 1 for F_y,1 and F_z,2 and 0 for the other two. The gap is spread by
    // weight: a sum of 0.98 with W = 40 gives 0.0005, so a part of weight 10 gains 0.005.
    const double k[4] = {(1.0 - s[TSG_SUM_FY1]) / W, -s[TSG_SUM_FY2] / W, -s[TSG_SUM_FZ1] / W,
                         (1.0 - s[TSG_SUM_FZ2]) / W};
    for (int i = 0; i < L->count; i++)
        correct_part(&L->items[i], k);
    Sum_DWQB_TSG_Parts(L);
    return 1;
}

int Build_DWQB_TSG_Parts(TsgPartList **list, int min_count)
{
    if (!list)
        return 0;
    const DwqbWarpingValues *wv = Get_DWQB_Section_Warping_Values();
    CountRecord count = {0};
    DwqbPartWalker counter = {};
    counter.on_line = count_line;
    counter.user_line = &count;
    (void)Walk_DWQB_Parts(&counter); // counting never stops the walk
    const int n = count.n > min_count ? count.n : min_count;

    TsgPartList *L = *list;
    // A large enough list is reused; its old children are freed while count still tells which
    // parts may own some.
    if (L && L->capacity >= n) {
        free_children_of(L->items, L->count);
    } else {
        Free_DWQB_TSG_Parts(L);
        *list = nullptr;
        L = static_cast<TsgPartList *>(
            Alloc_Zeroed_Block(__FILE__, __LINE__, "TSG_PARTS", 1, sizeof(TsgPartList) + (size_t)n * sizeof(TsgPart)));
        if (!L)
            return 0;
        L->items = reinterpret_cast<TsgPart *>(L + 1);
        L->capacity = n;
    }
    *list = L;
    L->count = 0;
    FillRecord fill = {L};
    DwqbPartWalker filler = {};
    filler.on_line = fill_line;
    filler.user_line = &fill;
    // A stopped walk returns before the reference point and the corrections are set; the list
    // stays with the caller, holding the parts filled so far.
    if (!Walk_DWQB_Parts(&filler))
        return 0;

    // Needed before the sums are taken, because add_part forms its moments about this point.
    L->y_m = wv->v[DWQB_WV_YM];
    L->z_m = wv->v[DWQB_WV_ZM];
    L->n_cells = DWQB_Header.n_cells;
    Correct_DWQB_TSG_Parts(L);
    return 1;
}

static int compare_part_ids(const void *a, const void *b)
{
    const int x = static_cast<const TsgPart *>(a)->id, y = static_cast<const TsgPart *>(b)->id;
    return (x > y) - (x < y); // no overflow for ids far apart
}

int Sort_DWQB_TSG_Parts(TsgPartList *L)
{
    if (!L)
        return 0;
    // Sorts the top-level parts only; each takes its children pointer along. The order of equal
    // ids is open, as qsort is not stable.
    if (L->count >= 2)
        std::qsort(L->items, (size_t)L->count, sizeof(TsgPart), compare_part_ids);
    return 1;
}

void Free_DWQB_TSG_Parts(TsgPartList *L)
{
    if (!L)
        return;
    // Children live in blocks of their own, so they go before the list that holds their pointers.
    free_children_of(L->items, L->count);
    Free_Block(__FILE__, __LINE__, "TSG_PARTS", L);
}
