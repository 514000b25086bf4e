// Line-mode results of the thin-walled solver.
#include "kvixextr/dwqb/dwqblmod.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbplas.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbwlin.h"
#include "vyrlib/vyrmem.h"

namespace {

// One node of the spanning tree: its parent entry (-1 at the root), the line
// to the parent and its depth.
struct TreeEntry {
    DwqbNode *node;
    int parent;
    DwqbLine *line;
    int depth;
};

TreeEntry *tree = nullptr;
int tree_capacity = 0;
double *cell_system = nullptr; // n x (n + 4): the matrix and four vectors
int cell_capacity = 0;
DwqbLine **closing = nullptr; // the closing line of every cell
int closing_capacity = 0;

template <class T>
int grow(T **block, int *capacity, int n, const char *name)
{
    if (n <= *capacity)
        return 1;
    void *p = Realloc_Block(__FILE__, __LINE__, name, *block, sizeof(T) * static_cast<size_t>(n));
    if (!p)
        return 0;
    *block = static_cast<T *>(p);
    *capacity = n;
    return 1;
}

DwqbNode *far_node(const DwqbLine *l, const DwqbNode *n)
{
    return l->node_a == n ? l->node_b : l->node_a;
}

int node_count(void)
{
    int n = 0;
    for (const DwqbNode *p = DWQB_Model.node_head; p; p = p->next)
        n++;
    return n;
}

// Every node reached from the first one over the lines.
int all_connected(void)
{
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next)
        n->part_mark = 0;
    if (!DWQB_Model.node_head)
        return 1;
    DWQB_Model.node_head->part_mark = 1;
    for (int changed = 1; changed;) {
        changed = 0;
        for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
            if (l->node_a->part_mark != l->node_b->part_mark) {
                l->node_a->part_mark = l->node_b->part_mark = 1;
                changed = 1;
            }
        }
    }
    for (const DwqbNode *n = DWQB_Model.node_head; n; n = n->next)
        if (!n->part_mark)
            return 0;
    return 1;
}

// Appends the edges of the cell closed by line l: the line from its node A to
// its node B, then the tree path from B back to A.
int add_cell(DwqbLine *l)
{
    const int cell = Add_DWQB_Line_Mode_Cell();
    if (cell < 0)
        return -1;
    if (!grow(&closing, &closing_capacity, cell + 1, "DWQB_CELLS"))
        return -1;
    closing[cell] = l;
    int ok = Add_DWQB_Cell_Edge(cell, l->node_a, l->node_b, l) != nullptr;
    int a = l->node_a->part_mark, b = l->node_b->part_mark;
    // Climb from B first while it is deeper, then both together; the edges
    // from A's side are added afterwards in reverse.
    int ia = a, ib = b;
    int steps_a = 0;
    while (tree[ia].depth > tree[ib].depth) {
        ia = tree[ia].parent;
        steps_a++;
    }
    while (tree[ib].depth > tree[ia].depth) {
        const int p = tree[ib].parent;
        ok = ok && Add_DWQB_Cell_Edge(cell, tree[ib].node, tree[p].node, tree[ib].line) != nullptr;
        ib = p;
    }
    while (ia != ib) {
        const int p = tree[ib].parent;
        ok = ok && Add_DWQB_Cell_Edge(cell, tree[ib].node, tree[p].node, tree[ib].line) != nullptr;
        ib = p;
        ia = tree[ia].parent;
        steps_a++;
    }
    // Down from the common ancestor to A: the entries of A's climb, last
    // first.
    for (int s = steps_a; s > 0; s--) {
        int e = a;
        for (int k = 1; k < s; k++)
            e = tree[e].parent;
        const int p = tree[e].parent;
        ok = ok && Add_DWQB_Cell_Edge(cell, tree[p].node, tree[e].node, tree[e].line) != nullptr;
    }
    return ok ? cell : -1;
}

// The spanning tree of the node graph, grown from the first node line by line
// in list order, and one cell for every line that it does not use. Returns
// the number of cells, -2 when the tree cannot be held.
int find_cells(void)
{
    Reset_DWQB_Line_Mode_Cells();
    const int n = node_count();
    if (!grow(&tree, &tree_capacity, n, "DWQB_TREE"))
        return -2;
    for (DwqbNode *p = DWQB_Model.node_head; p; p = p->next)
        p->part_mark = -1;
    int count = 0;
    DwqbNode *root = DWQB_Model.node_head;
    tree[0] = {root, -1, nullptr, 0};
    root->part_mark = count++;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        l->mark = 0;
    for (int changed = 1; changed;) {
        changed = 0;
        for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
            const int ia = l->node_a->part_mark, ib = l->node_b->part_mark;
            if ((ia < 0) == (ib < 0))
                continue;
            DwqbNode *in = ia >= 0 ? l->node_a : l->node_b, *out = far_node(l, in);
            tree[count] = {out, in->part_mark, l, tree[in->part_mark].depth + 1};
            out->part_mark = count++;
            l->mark = 1;
            changed = 1;
        }
    }
    int cells = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (l->mark)
            continue;
        if (add_cell(l) < 0)
            return -2;
        cells++;
    }
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        l->mark = 0;
    return cells;
}

// Simpson's rule over the eleven samples of a line: ∫g ds.
double simpson(const double *s, double l)
{
    double sum = s[0] + s[10];
    for (int k = 1; k < 10; k++)
        sum += (k % 2 ? 4.0 : 2.0) * s[k];
    return l / 30.0 * sum;
}

double simpson_product(const double *a, const double *b, double l)
{
    double p[DWQB_SAMPLES];
    for (int k = 0; k < DWQB_SAMPLES; k++)
        p[k] = a[k] * b[k];
    return simpson(p, l);
}

// What a peeling integrates: the two first moments or the warping moment.
enum { PEEL_SHEAR = 0, PEEL_WARPING = 1 };

// Walks line l from node N to its far node and fills its partial moments.
void walk_line(DwqbLine *l, DwqbNode *N, int what, double ys, double zs)
{
    DwqbNode *F = far_node(l, N);
    const int from_a = N == l->node_a;
    l->mark = from_a ? 1 : -1;
    const int carry = N->index == 1;
    N->index--;
    F->index--;
    struct Moment {
        int slot;
        double c_n, c_f, start;
        double *acc;
    } m[2];
    int n_m;
    if (what == PEEL_SHEAR) {
        m[0] = {DWQB_LS_SY, N->z - zs, F->z - zs, carry ? N->work[2] : 0.0, &F->work[2]};
        m[1] = {DWQB_LS_SZ, N->y - ys, F->y - ys, carry ? N->work[3] : 0.0, &F->work[3]};
        n_m = 2;
    } else {
        const double w_n = from_a ? l->omega_a : l->omega_b, w_f = from_a ? l->omega_b : l->omega_a;
        m[0] = {DWQB_LS_SW, w_n, w_f, carry ? N->work_omega : 0.0, &F->work_omega};
        n_m = 1;
    }
    for (int i = 0; i < n_m; i++) {
        double S = 0.0;
        for (int k = 0; k < DWQB_SAMPLES; k++) {
            const double xi = k / 10.0;
            S = m[i].start + l->area * xi * (m[i].c_n + xi * (m[i].c_f - m[i].c_n) / 2.0);
            if (from_a)
                l->samples[m[i].slot][k] = S;
            else
                l->samples[m[i].slot][10 - k] = -S;
        }
        *m[i].acc += S;
    }
}

// Peels the graph from its free ends; cells are cut at their closing lines.
void peel(int what, int n_cells, double ys, double zs)
{
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->index = n->use_count;
        if (what == PEEL_SHEAR)
            n->work[2] = n->work[3] = 0.0;
        else
            n->work_omega = 0.0;
    }
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        l->mark = 0;
    for (;;) {
        DwqbLine *line = nullptr;
        DwqbNode *from = nullptr;
        for (DwqbNode *n = DWQB_Model.node_head; n && !line; n = n->next) {
            if (n->index != 1)
                continue;
            for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
                if (!l->mark && (l->node_a == n || l->node_b == n)) {
                    line = l;
                    from = n;
                    break;
                }
        }
        for (int i = 0; !line && i < n_cells; i++)
            if (!closing[i]->mark) {
                line = closing[i];
                from = line->node_a;
            }
        for (DwqbLine *l = DWQB_Model.line_head; l && !line; l = l->next)
            if (!l->mark) {
                line = l;
                from = l->node_a;
            }
        if (!line)
            return;
        walk_line(line, from, what, ys, zs);
    }
}

// The cell matrix: K_ii = ∮ds/t, K_ij = ± ∫ds/t over the lines the cells share.
void assemble_matrix(double *K, int n)
{
    std::memset(K, 0, sizeof(double) * static_cast<size_t>(n) * n);
    for (int i = 0; i < n; i++)
        for (const DwqbCellEdge *e = Get_DWQB_Cell_Edges(i); e; e = e->next) {
            const DwqbLine *l = e->line;
            if (!l || l->t_m <= 0.0)
                continue;
            const double f = l->length / l->t_m;
            K[i * n + i] += f;
            const int si = e->node == l->node_a ? 1 : -1;
            for (int j = 0; j < n; j++) {
                if (j == i)
                    continue;
                for (const DwqbCellEdge *g = Get_DWQB_Cell_Edges(j); g; g = g->next)
                    if (g->line == l)
                        K[i * n + j] += si * (g->node == l->node_a ? 1 : -1) * f;
            }
        }
}

// Σ σ ∫g/t ds over the edges of a cell for one sample array.
double cell_flow_integral(int cell, int slot)
{
    double sum = 0.0;
    for (const DwqbCellEdge *e = Get_DWQB_Cell_Edges(cell); e; e = e->next) {
        const DwqbLine *l = e->line;
        if (!l || l->t_m <= 0.0)
            continue;
        const int s = e->node == l->node_a ? 1 : -1;
        sum += s * simpson(l->samples[slot], l->length) / l->t_m;
    }
    return sum;
}

// Subtracts the circulating flow x of a cell from the samples of its lines.
void subtract_cell_flow(int cell, int slot, double x)
{
    for (const DwqbCellEdge *e = Get_DWQB_Cell_Edges(cell); e; e = e->next) {
        DwqbLine *l = e->line;
        if (!l)
            continue;
        const int s = e->node == l->node_a ? 1 : -1;
        for (double &q : l->samples[slot])
            q -= s * x;
    }
}

// Shear flows for unit shear forces and the torsional circulations of the
// cells; returns the closed-cell share of I_T (0 when the system is singular,
// which is left in the error word).
double close_shear_cells(int n)
{
    if (!grow(&cell_system, &cell_capacity, n * (n + 4), "DWQB_CELL_SYSTEM")) {
        Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
        return 0.0;
    }
    double *K = cell_system, *r1 = K + n * n, *r2 = r1 + n, *r3 = r2 + n;
    assemble_matrix(K, n);
    for (int i = 0; i < n; i++) {
        r1[i] = cell_flow_integral(i, DWQB_LS_QZ);
        r2[i] = cell_flow_integral(i, DWQB_LS_QY);
        double two_omega = 0.0;
        for (const DwqbCellEdge *e = Get_DWQB_Cell_Edges(i); e; e = e->next) {
            const DwqbLine *l = e->line;
            if (!l)
                continue;
            const int s = e->node == l->node_a ? 1 : -1;
            two_omega += s * (l->node_a->y * l->node_b->z - l->node_b->y * l->node_a->z);
        }
        r3[i] = two_omega;
    }
    double *two_omega = r3 + n;
    std::memcpy(two_omega, r3, sizeof(double) * n);
    if (!Solve_DWQB_Cell_System(K, r1, r2, r3, n, 3)) {
        std::printf("Calc_DWQB_Results: Zellen-System singulaer (%d Zellen)\n", n);
        Set_DWQB_Error(DWQB_ERR_CELL_SYSTEM);
        return 0.0;
    }
    double closed = 0.0;
    for (int i = 0; i < n; i++) {
        subtract_cell_flow(i, DWQB_LS_QZ, r1[i]);
        subtract_cell_flow(i, DWQB_LS_QY, r2[i]);
        Set_DWQB_Cell_Circulation(i, r3[i]);
        closed += two_omega[i] * r3[i];
    }
    return closed;
}

// The circulating flows of the cells for the secondary shear flow.
void close_warping_cells(int n)
{
    if (!grow(&cell_system, &cell_capacity, n * (n + 4), "DWQB_CELL_SYSTEM")) {
        Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
        return;
    }
    double *K = cell_system, *r = K + n * n;
    assemble_matrix(K, n);
    for (int i = 0; i < n; i++)
        r[i] = cell_flow_integral(i, DWQB_LS_QW);
    if (!Solve_DWQB_Linear_System(K, r, n)) {
        std::printf("Calc_DWQB_Results: Zellen-System singulaer (%d Zellen)\n", n);
        Set_DWQB_Error(DWQB_ERR_CELL_SYSTEM);
        return;
    }
    for (int i = 0; i < n; i++)
        subtract_cell_flow(i, DWQB_LS_QW, r[i]);
}

double zero_below(double v, double limit)
{
    return std::fabs(v) < limit ? 0.0 : v;
}

// Area, centroid (kept given values with settings bit 0x2), extent.
void area_and_extent(double *ys_thin, double *zs_thin)
{
    double *sv = DWQB_Values.v;
    double A = 0.0, Sy = 0.0, Sz = 0.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        l->area = l->t_m * l->length;
        A += l->area;
        Sy += l->area * (l->node_a->y + l->node_b->y) / 2.0;
        Sz += l->area * (l->node_a->z + l->node_b->z) / 2.0;
    }
    double ys = A != 0.0 ? Sy / A : 0.0, zs = A != 0.0 ? Sz / A : 0.0;
    if (std::fabs(ys) < 1e-10)
        ys = Sy = 0.0;
    if (std::fabs(zs) < 1e-10)
        zs = Sz = 0.0;
    *ys_thin = ys;
    *zs_thin = zs;
    if (!(DWQB_Header.settings & 0x2)) {
        sv[SV_A] = A;
        sv[SV_YS] = ys;
        sv[SV_ZS] = zs;
        sv[SV_AYS] = Sy;
        sv[SV_AZS] = Sz;
    } else {
        sv[SV_AYS] = sv[SV_YS] * sv[SV_A];
        sv[SV_AZS] = sv[SV_A] * sv[SV_ZS];
    }
    const DwqbLine *first = DWQB_Model.line_head;
    double y0 = first->node_a->y, y1 = y0, z0 = first->node_a->z, z1 = z0, tmax = 0.0;
    for (const DwqbLine *l = first; l; l = l->next) {
        const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
        const double hy = l->t_m / 2.0 * std::fabs(dz) / l->length, hz = l->t_m / 2.0 * std::fabs(dy) / l->length;
        for (const DwqbNode *n : {l->node_a, l->node_b}) {
            y0 = std::fmin(y0, n->y - hy);
            y1 = std::fmax(y1, n->y + hy);
            z0 = std::fmin(z0, n->z - hz);
            z1 = std::fmax(z1, n->z + hz);
        }
        tmax = std::fmax(tmax, l->t_m);
    }
    sv[SV_YMIN] = y0;
    sv[SV_YMAX] = y1;
    sv[SV_ZMIN] = z0;
    sv[SV_ZMAX] = z1;
    sv[SV_TMAX] = tmax;
}

// Unit shear flows from the partial first moments.
void shear_values(void)
{
    double *sv = DWQB_Values.v;
    const double Iy = sv[SV_IY], Iz = sv[SV_IZ], Iyz = sv[SV_IYZ];
    const double D = Iy * Iz - Iyz * Iyz;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        for (int k = 0; k < DWQB_SAMPLES; k++) {
            const double Sy = l->samples[DWQB_LS_SY][k], Sz = l->samples[DWQB_LS_SZ][k];
            l->samples[DWQB_LS_QZ][k] = D != 0.0 ? (Iz * Sy - Iyz * Sz) / D : 0.0;
            l->samples[DWQB_LS_QY][k] = D != 0.0 ? (Iy * Sz - Iyz * Sy) / D : 0.0;
        }
}

// The shear factors, the shear centre and the extremes of the flows.
void shear_results(double ys, double zs)
{
    double *sv = DWQB_Values.v;
    const double A = sv[SV_A];
    double ky = 0.0, kz = 0.0, sum_z = 0.0, sum_y = 0.0;
    double q_lo = 0.0, q_hi = 0.0, t_lo = 0.0, t_hi = 0.0;
    int first = 1;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        const double *qy = l->samples[DWQB_LS_QY], *qz = l->samples[DWQB_LS_QZ];
        if (l->t_m > 0.0) {
            ky += simpson_product(qy, qy, l->length) / l->t_m;
            kz += simpson_product(qz, qz, l->length) / l->t_m;
        }
        const DwqbNode *a = l->node_a, *b = l->node_b;
        const double r = ((zs - a->z) * (b->y - a->y) - (ys - a->y) * (b->z - a->z)) / l->length;
        sum_z += r * simpson(qz, l->length);
        sum_y += r * simpson(qy, l->length);
        const double inv_t = l->t_m > 0.0 ? 1.0 / l->t_m : 1.0;
        for (const double *q : {qz, qy})
            for (int k = 0; k < DWQB_SAMPLES; k++) {
                if (first || q[k] < q_lo)
                    q_lo = q[k];
                if (first || q[k] > q_hi)
                    q_hi = q[k];
                if (first || q[k] * inv_t < t_lo)
                    t_lo = q[k] * inv_t;
                if (first || q[k] * inv_t > t_hi)
                    t_hi = q[k] * inv_t;
                first = 0;
            }
    }
    if (A != 0.0) {
        sv[SV_KAPPA_Y] = A * ky;
        sv[SV_KAPPA_Z] = A * kz;
    }
    sv[SV_YM] = zero_below(ys - sum_z, 1e-10);
    sv[SV_ZM] = zero_below(zs + sum_y, 1e-10);
    sv[SV_Q_MIN] = q_lo;
    sv[SV_Q_MAX] = q_hi;
    sv[SV_TAU_MIN] = t_lo;
    sv[SV_TAU_MAX] = t_hi;
}

} // namespace

void Free_DWQB_Line_Mode_Buffers(void)
{
    Free_Block(__FILE__, __LINE__, "DWQB_TREE", tree);
    Free_Block(__FILE__, __LINE__, "DWQB_CELL_SYSTEM", cell_system);
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", closing);
    tree = nullptr;
    cell_system = nullptr;
    closing = nullptr;
    tree_capacity = cell_capacity = closing_capacity = 0;
}

int Calc_DWQB_Line_Mode_Results(void)
{
    if (!all_connected()) {
        Set_DWQB_Error(DWQB_ERR_NOT_CONNECTED);
        return DWQB_ERR_NOT_CONNECTED;
    }
    double *sv = DWQB_Values.v;
    const int settings = DWQB_Header.settings;

    int n_cells = find_cells();
    DWQB_Header.n_cells = n_cells;
    if (n_cells < 0) {
        Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
        n_cells = 0;
    }

    double ys_thin, zs_thin;
    area_and_extent(&ys_thin, &zs_thin);
    Calc_DWQB_Second_Moments();
    const double ys = sv[SV_YS], zs = sv[SV_ZS];

    peel(PEEL_SHEAR, n_cells, ys, zs);
    shear_values();
    double IT = 0.0;
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        IT += l->t_m * l->t_m * l->t_m * l->length / 3.0;
    if (n_cells > 0)
        IT += close_shear_cells(n_cells);
    if (!((settings & 0x4) && Get_DWQB_User_Value(SV_IT) > 0.0))
        sv[SV_IT] = IT;
    shear_results(ys, zs);

    // A given shear centre is the pole of the warping ordinates.
    if (settings & 0x20) {
        sv[SV_YM] = Get_DWQB_User_Value(SV_YM);
        sv[SV_ZM] = Get_DWQB_User_Value(SV_ZM);
    }
    Set_DWQB_Line_Mode_Centroid(ys_thin, zs_thin);
    Calc_DWQB_Line_Mode_Warping();
    if (settings & 0x20)
        for (int k : {SV_W9, SV_SECT1, SV_SECT2, SV_IW_C})
            sv[k] = Get_DWQB_User_Value(k);

    peel(PEEL_WARPING, n_cells, ys, zs);
    const double Iw = sv[SV_IW];
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        for (int k = 0; k < DWQB_SAMPLES; k++)
            l->samples[DWQB_LS_QW][k] = Iw != 0.0 ? l->samples[DWQB_LS_SW][k] / Iw : 0.0;
    if (n_cells > 0)
        close_warping_cells(n_cells);
    Reset_DWQB_Line_Mode_Cells();

    Calc_DWQB_Plastic_Values(0);
    return 0;
}
