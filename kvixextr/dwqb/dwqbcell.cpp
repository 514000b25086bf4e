// Closed cells: cell buffer, cell collection, cell equations and solvers.
#include "kvixextr/dwqb/dwqbcell.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbwing.h"
#include "vyrlib/vyrmem.h"

namespace {

// Storage for the outline-mode cells, kept between parts. Close_DWQB_Part_Cells runs the order it
// needs: clear the count, collect the cells, zero the system, assemble the lines, solve, then add
// the solved flows to the line results. After that the right-hand sides hold the circulating flows
// until the buffer is cleared or refilled.
struct CellStore {
    DwqbCellBuffer view;
    double *block; // (capacity + 4) * capacity doubles: matrix and vectors
};
CellStore cells;

// Re-packs the matrix and the vectors for the current count.
void pack(void)
{
    // The layout depends on the count: for n = 2 the matrix takes doubles 0 to 3 and the vectors
    // start at 4, 6 and 8. A change of n makes values already stored meaningless, so the system is
    // zeroed and filled only after the last cell is added.
    DwqbCellBuffer &b = cells.view;
    const int n = b.n;
    b.matrix = cells.block;
    for (int k = 0; k < 3; k++)
        b.rhs[k] = cells.block ? cells.block + n * n + k * n : nullptr;
}

unsigned side_word_of(const DwqbLine *l, int right)
{
    return right ? l->side_right : l->side_left;
}

// The cell of one side of a line, -1 when the side is no cell.
int side_cell(const DwqbLine *l, int right)
{
    const unsigned side = side_word_of(l, right);
    if (!(side & DWQB_SIDE_CELL))
        return -1;
    return Find_DWQB_Cell(right ? l->head_right : l->head_left, side);
}

DwqbLineResult *result_of(DwqbLine *l)
{
    return l ? l->result : nullptr;
}

// The direction of a loop through a line side: +1 for a right side (the loop
// runs from B to A), -1 for a left side.
double loop_sign(unsigned side)
{
    return (side & DWQB_WALK_RIGHT) ? 1.0 : -1.0;
}

// Adds one line's share to the equations that make each loop integral vanish. A wall with integral
// 10 between two cells adds 10 to both diagonals, and -10 to both off-diagonals when the loops
// pass it in opposite directions.
void assemble_line(DwqbLine *l, const double *rhs_terms, int n_rhs)
{
    DwqbLineResult *R = result_of(l);
    if (!R)
        return;
    DwqbCellBuffer &b = cells.view;
    const int i = side_cell(l, 1), m = side_cell(l, 0);
    const double f = R->int_ds_t;
    const int cell[2] = {i, m};
    const unsigned side[2] = {l->side_right, l->side_left};
    for (int s = 0; s < 2; s++) {
        const int c = cell[s];
        if (c < 0)
            continue;
        const double sigma = loop_sign(side[s]);
        for (int k = 0; k < n_rhs; k++)
            b.rhs[k][c] += sigma * rhs_terms[k];
        b.matrix[c * b.n + c] += f;
    }
    if (i >= 0 && m >= 0) {
        // The two loops run through the line in opposite directions. A line
        // with both sides on one cell (a lip inside it) cancels out.
        const double kappa = ((side[0] ^ side[1]) & DWQB_WALK_RIGHT) ? -1.0 : 1.0;
        // Both entries get the same amount, which keeps the matrix symmetric. For a lip i equals
        // m, so with f = 5 its share of the diagonal is 5 + 5 - 5 - 5 = 0.
        b.matrix[i * b.n + m] += kappa * f;
        b.matrix[m * b.n + i] += kappa * f;
    }
}

// Gaussian elimination with partial pivoting on up to three right-hand sides.
int solve(double *K, double **rhs, int n_rhs, int n)
{
    if (!K || n < 1)
        return 0;
    double scale = 0.0;
    for (int i = 0; i < n * n; i++) {
        if (!std::isfinite(K[i]))
            return 0;
        if (std::fabs(K[i]) > scale)
            scale = std::fabs(K[i]);
    }
    for (int r = 0; r < n_rhs; r++)
        for (int i = 0; i < n; i++)
            if (!std::isfinite(rhs[r][i]))
                return 0;
    const double tol = scale * 1e-12;
    if (!(scale > 0.0))
        return 0;
    // Work on copies so that a singular system leaves the right-hand sides.
    double *x = static_cast<double *>(Alloc_Block(__FILE__, __LINE__, "DWQB_CELLS", sizeof(double) * n * n_rhs));
    if (!x)
        return 0;
    for (int r = 0; r < n_rhs; r++)
        std::memcpy(x + r * n, rhs[r], sizeof(double) * n);
    int ok = 1;
    for (int i = 0; i < n && ok; i++) {
        int p = i;
        for (int j = i + 1; j < n; j++)
            if (std::fabs(K[j * n + i]) > std::fabs(K[p * n + i]))
                p = j;
        // Written as a negated comparison so that a NaN formed during elimination also counts as
        // singular.
        if (!(std::fabs(K[p * n + i]) > tol)) {
            ok = 0;
            break;
        }
        if (p != i) {
            for (int k = 0; k < n; k++) {
                const double t = K[i * n + k];
                K[i * n + k] = K[p * n + k];
                K[p * n + k] = t;
            }
            for (int r = 0; r < n_rhs; r++) {
                const double t = x[r * n + i];
                x[r * n + i] = x[r * n + p];
                x[r * n + p] = t;
            }
        }
        for (int j = i + 1; j < n; j++) {
            if (K[j * n + i] == 0.0)
                continue;
            // For rows (40, -10) and (-10, 40) with right-hand sides 30 and 30, c is -0.25 and the
            // second row becomes (0, 37.5) with 37.5. Back substitution then gives 1 and 1. The
            // factor is kept apart because the loop overwrites K[j * n + i] first.
            const double c = K[j * n + i] / K[i * n + i];
            for (int k = i; k < n; k++)
                K[j * n + k] -= c * K[i * n + k];
            for (int r = 0; r < n_rhs; r++)
                x[r * n + j] -= c * x[r * n + i];
        }
    }
    if (ok) {
        for (int i = n - 1; i >= 0; i--)
            for (int r = 0; r < n_rhs; r++) {
                double s = x[r * n + i];
                for (int k = i + 1; k < n; k++)
                    s -= K[i * n + k] * x[r * n + k];
                x[r * n + i] = s / K[i * n + i];
            }
        // Overflow can still give an infinite result, so the caller's vectors are replaced only
        // once every value is finite.
        for (int r = 0; r < n_rhs && ok; r++)
            for (int i = 0; i < n; i++)
                if (!std::isfinite(x[r * n + i]))
                    ok = 0;
        if (ok)
            for (int r = 0; r < n_rhs; r++)
                std::memcpy(rhs[r], x + r * n, sizeof(double) * n);
    }
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", x);
    return ok;
}

// ---- Line-mode cells ----

// Adds the solved circulating flows of the cells on both sides of a line:
// shear (q_1, q_2 and the torsion flow with its ω) or warping (q_ω).
void apply_line(DwqbLine *l, int warping)
{
    DwqbLineResult *R = result_of(l);
    if (!R)
        return;
    const DwqbCellBuffer &b = cells.view;
    for (int right = 1; right >= 0; right--) {
        const int c = side_cell(l, right);
        if (c < 0)
            continue;
        // The opposite sign of the assembly, so that the added flow cancels the loop integral that
        // formed the right-hand side. For a lip the two sides add opposite amounts and nothing
        // remains.
        const double rho = -loop_sign(side_word_of(l, right));
        // The warping solution stands in rhs[0], while its flow belongs in q[2]. Both ends get the
        // same amount, since a circulating flow is constant along the line.
        if (warping) {
            R->q[2][0] += rho * b.rhs[0][c];
            R->q[2][1] += rho * b.rhs[0][c];
            continue;
        }
        for (int k = 0; k < 2; k++) {
            R->q[k][0] += rho * b.rhs[k][c];
            R->q[k][1] += rho * b.rhs[k][c];
        }
        R->q_T += rho * b.rhs[2][c];
        R->psi += rho * b.rhs[2][c];
        // Shifts omega at end B by the share of the circulation, so that the increments omega_a -
        // omega_b, summed with their loop signs, come to zero around a closed cell.
        R->omega_b -= rho * R->int_ds_t * b.rhs[2][c];
    }
}

// Cell k owns first[k], last[k] and psi[k]; the three arrays grow together. Edges in no cell wait
// in free_edges, linked by next. A filter of -1 means none, since 0 is a valid cell.
struct LineModeCells {
    int n, capacity;
    DwqbCellEdge **first;
    DwqbCellEdge **last;
    double *psi;
    DwqbCellEdge *free_edges;
    DwqbCellEdge *cursor;
    int filter;
};
LineModeCells lm = {0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1};

// Edges are carved from blocks that stay in place until Free_DWQB_Cells, so edge pointers stay
// valid while the cell arrays are reallocated.
struct EdgeBlock {
    EdgeBlock *next;
    DwqbCellEdge edges[32];
};
EdgeBlock *edge_blocks = nullptr;

DwqbCellEdge *take_edge(void)
{
    if (!lm.free_edges) {
        EdgeBlock *b =
            static_cast<EdgeBlock *>(Alloc_Zeroed_Block(__FILE__, __LINE__, "DWQB_CELL_EDGES", 1, sizeof(EdgeBlock)));
        if (!b)
            return nullptr;
        b->next = edge_blocks;
        edge_blocks = b;
        for (DwqbCellEdge &e : b->edges) {
            e.next = lm.free_edges;
            lm.free_edges = &e;
        }
    }
    DwqbCellEdge *e = lm.free_edges;
    lm.free_edges = e->next;
    std::memset(e, 0, sizeof *e);
    return e;
}

} // namespace

// ---- Outline mode ----

const DwqbCellBuffer *Get_DWQB_Cell_Buffer(void)
{
    return &cells.view;
}

void Clear_DWQB_Cell_Buffer(void)
{
    cells.view.n = 0;
    pack();
}

void Zero_DWQB_Cell_System(void)
{
    const int n = cells.view.n;
    if (cells.block && n > 0)
        std::memset(cells.block, 0, sizeof(double) * (n * n + 3 * n));
}

// Both sides of one head line can start different cells, so the head alone does not identify a
// cell. Side bits outside the tags are ignored.
int Find_DWQB_Cell(const DwqbLine *head, unsigned side)
{
    const DwqbCellBuffer &b = cells.view;
    for (int i = 0; i < b.n; i++)
        if (b.entries[i].head == head && ((b.entries[i].side ^ side) & DWQB_WALK_TAGS) == 0)
            return i;
    return -1;
}

// Grows to 11 entries at the first cell and to 22 at the twelfth. The capacity is raised only when
// both buffers have grown, so a failure leaves the stored cells usable.
int Add_DWQB_Cell(DwqbLine *head, unsigned side, void *)
{
    DwqbCellBuffer &b = cells.view;
    const int want = b.n + 1;
    if (want > b.capacity) {
        const int c = b.n + 11;
        void *block = Realloc_Block(__FILE__, __LINE__, "DWQB_CELLS", cells.block, sizeof(double) * (c + 4) * c);
        if (block)
            cells.block = static_cast<double *>(block);
        void *entries =
            block ? Realloc_Block(__FILE__, __LINE__, "DWQB_CELLS", b.entries, sizeof(DwqbCellEntry) * c) : nullptr;
        if (!entries) {
            std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", want);
            // The matrix block may have moved before the entries failed, so the view is pointed at
            // it again.
            pack();
            return 0;
        }
        b.entries = static_cast<DwqbCellEntry *>(entries);
        b.capacity = c;
    }
    b.entries[b.n] = {head, side};
    b.n = want;
    pack();
    return 1;
}

// Finds the lines by scanning the whole child list, so per_line sees them in list order, not in
// the order of the loop. When an earlier callback returns 0, end is not called.
int Walk_DWQB_Cell_Lines(DwqbPartResult **children, int count, DwqbLine *head, unsigned side,
                         const DwqbCellDescriptor *d)
{
    if (!d)
        return 1;
    if (d->begin && !d->begin(head, side, d->user))
        return 0;
    if (d->per_line && children) {
        const unsigned tag = side & DWQB_WALK_TAGS;
        for (int k = 0; k < count; k++) {
            DwqbLine *l = children[k] ? children[k]->head.line : nullptr;
            if (!l || children[k]->head.kind == DWQB_KIND_COMPOSITE)
                continue;
            if (l->head_left == head && (l->side_left & DWQB_SIDE_CELL) && (l->side_left & DWQB_WALK_TAGS) == tag &&
                !d->per_line(l, l->side_left, d->user_line))
                return 0;
            if (l->head_right == head && (l->side_right & DWQB_SIDE_CELL) && (l->side_right & DWQB_WALK_TAGS) == tag &&
                !d->per_line(l, l->side_right, d->user_line))
                return 0;
        }
    }
    return d->end ? d->end(head, side, d->user) : 1;
}

// A loop is started from the line that is its own head on a closed side, so it is walked once. A
// part that is not composite has nothing to walk and counts as success.
int Collect_DWQB_Part_Cells(DwqbPartResult *part, const DwqbCellDescriptor *d)
{
    if (!part || part->head.kind != DWQB_KIND_COMPOSITE || !part->head.children)
        return 1;
    DwqbPartResult **ch = part->head.children;
    const int n = part->head.n_children;
    for (int k = 0; k < n; k++) {
        DwqbPartResult *c = ch[k];
        if (!c || c->head.kind == DWQB_KIND_COMPOSITE || !c->head.line)
            continue;
        DwqbLine *l = c->head.line;
        const int left_head = l->head_left == l && (l->side_left & DWQB_SIDE_CELL);
        const int right_head = l->head_right == l && (l->side_right & DWQB_SIDE_CELL);
        if (left_head) {
            if (!Walk_DWQB_Cell_Lines(ch, n, l, l->side_left, d))
                return 0;
            // Equal tags mean that both sides lie on the same loop, already walked from the left
            // side.
            if (right_head && ((l->side_left ^ l->side_right) & DWQB_WALK_TAGS) &&
                !Walk_DWQB_Cell_Lines(ch, n, l, l->side_right, d))
                return 0;
        } else if (right_head) {
            if (!Walk_DWQB_Cell_Lines(ch, n, l, l->side_right, d))
                return 0;
        }
    }
    return 1;
}

// A line without a result returns 1 so that the walk goes on to the next one.
int Assemble_DWQB_Shear_Cell_Equations(DwqbLine *l, int, void *)
{
    DwqbLineResult *R = result_of(l);
    if (!R)
        return 1;
    const double terms[3] = {R->int_q1_t, R->int_q2_t, R->omega_a - R->omega_b};
    assemble_line(l, terms, 3);
    return 1;
}

int Assemble_DWQB_Warping_Cell_Equations(DwqbLine *l, int, void *)
{
    DwqbLineResult *R = result_of(l);
    if (!R)
        return 1;
    const double terms[1] = {R->int_qw_t};
    assemble_line(l, terms, 1);
    return 1;
}

int Apply_DWQB_Shear_Cell_Flows(DwqbLine *l, int, void *)
{
    apply_line(l, 0);
    return 1;
}

int Apply_DWQB_Warping_Cell_Flows(DwqbLine *l, int, void *)
{
    apply_line(l, 1);
    return 1;
}

// Gathers the present right-hand sides without gaps: kind 3 with rhs_2 null solves rhs_1 and rhs_3
// in place.
int Solve_DWQB_Cell_System(double *K, double *rhs_1, double *rhs_2, double *rhs_3, int n, int kind)
{
    double *all[3] = {rhs_1, rhs_2, rhs_3};
    double *use[3];
    const int want = kind == 2 ? 2 : kind == 3 ? 3 : 1;
    int m = 0;
    for (int k = 0; k < want; k++)
        if (all[k])
            use[m++] = all[k];
    return solve(K, use, m, n);
}

int Solve_DWQB_Linear_System(double *K, double *rhs, int n)
{
    return Solve_DWQB_Cell_System(K, rhs, nullptr, nullptr, n, 1);
}

// An n_rhs of 3 selects shear and torsion, any other value warping; it also serves as the kind
// passed to the solver. A part without closed cells returns 0 with its flows unchanged.
int Close_DWQB_Part_Cells(DwqbPartResult *part, int n_rhs)
{
    Clear_DWQB_Cell_Buffer();
    if (!part || part->head.kind != DWQB_KIND_COMPOSITE)
        return 0;
    DwqbCellDescriptor d = {};
    d.end = Add_DWQB_Cell;
    if (!Collect_DWQB_Part_Cells(part, &d)) {
        Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
        return -1;
    }
    DwqbCellBuffer &b = cells.view;
    if (b.n == 0)
        return 0;
    Zero_DWQB_Cell_System();
    DwqbPartWalker w = {};
    w.on_line = n_rhs == 3 ? Assemble_DWQB_Shear_Cell_Equations : Assemble_DWQB_Warping_Cell_Equations;
    if (!Walk_DWQB_Part(part, &w)) {
        Set_DWQB_Error(DWQB_ERR_CELL_SYSTEM);
        return -1;
    }
    if (!Solve_DWQB_Cell_System(b.matrix, b.rhs[0], b.rhs[1], b.rhs[2], b.n, n_rhs)) {
        std::printf("Close_DWQB_Part_Cells: %d Zellen, Gleichungssystem singulaer\n", b.n);
        Set_DWQB_Error(DWQB_ERR_CELL_SYSTEM);
        return -1;
    }
    w.on_line = n_rhs == 3 ? Apply_DWQB_Shear_Cell_Flows : Apply_DWQB_Warping_Cell_Flows;
    if (!Walk_DWQB_Part(part, &w))
        return -1;
    return b.n;
}

// ---- Line mode ----

void Reset_DWQB_Line_Mode_Cells(void)
{
    // Hands the edges back for reuse and keeps the arrays at their capacity. The successor is
    // saved first because relinking overwrites next.
    for (int i = 0; i < lm.n; i++) {
        DwqbCellEdge *e = lm.first[i];
        while (e) {
            DwqbCellEdge *next = e->next;
            e->next = lm.free_edges;
            lm.free_edges = e;
            e = next;
        }
        lm.first[i] = lm.last[i] = nullptr;
    }
    lm.n = 0;
    // The cursor may point to an edge just recycled.
    lm.cursor = nullptr;
    lm.filter = -1;
}

// Each array that has grown is stored at once, but the capacity rises only after all three have. A
// failure midway returns -1 and keeps the existing cells.
int Add_DWQB_Line_Mode_Cell(void)
{
    if (lm.n >= lm.capacity) {
        const int c = lm.capacity + 10;
        void *f = Realloc_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.first, sizeof(DwqbCellEdge *) * c);
        if (f)
            lm.first = static_cast<DwqbCellEdge **>(f);
        void *l = f ? Realloc_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.last, sizeof(DwqbCellEdge *) * c) : nullptr;
        if (l)
            lm.last = static_cast<DwqbCellEdge **>(l);
        void *p = l ? Realloc_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.psi, sizeof(double) * c) : nullptr;
        if (!p)
            return -1;
        lm.psi = static_cast<double *>(p);
        lm.capacity = c;
    }
    lm.first[lm.n] = lm.last[lm.n] = nullptr;
    lm.psi[lm.n] = 0.0;
    return lm.n++;
}

DwqbCellEdge *Add_DWQB_Cell_Edge(int cell, DwqbNode *node, DwqbNode *other, DwqbLine *line)
{
    if (cell < 0 || cell >= lm.n)
        return nullptr;
    DwqbCellEdge *e = take_edge();
    if (!e)
        return nullptr;
    e->node = node;
    e->other = other;
    e->line = line;
    e->prev = lm.last[cell];
    if (lm.last[cell])
        lm.last[cell]->next = e;
    else
        lm.first[cell] = e;
    lm.last[cell] = e;
    return e;
}

int Get_DWQB_Line_Mode_Cell_Count(void)
{
    return lm.n;
}

DwqbCellEdge *Get_DWQB_Cell_Edges(int cell)
{
    return cell >= 0 && cell < lm.n ? lm.first[cell] : nullptr;
}

void Set_DWQB_Cell_Circulation(int cell, double psi)
{
    if (cell >= 0 && cell < lm.n)
        lm.psi[cell] = psi;
}

double Get_DWQB_Cell_Circulation(int cell)
{
    return cell >= 0 && cell < lm.n ? lm.psi[cell] : 0.0;
}

// There is one cursor, so a second walk started inside another replaces it.
void Set_DWQB_Cell_Line_Cursor(DwqbCellEdge *first, int cell)
{
    lm.cursor = first;
    lm.filter = cell;
}

// Each call moves the cursor past the line it returns. If the list walks a line from node 1 to 2
// and the filter cell walks it from 2 to 1, the sign is -1. The first edge of the filter cell with
// that line decides.
DwqbLine *Next_DWQB_Cell_Line(int *sign)
{
    for (DwqbCellEdge *e = lm.cursor; e; e = e->next) {
        if (lm.filter < 0) {
            lm.cursor = e->next;
            if (sign)
                *sign = e->line && e->node == e->line->node_a ? 1 : -1;
            return e->line;
        }
        for (DwqbCellEdge *f = Get_DWQB_Cell_Edges(lm.filter); f; f = f->next) {
            if (f->line != e->line)
                continue;
            lm.cursor = e->next;
            if (sign)
                *sign = f->node == e->node ? 1 : -1;
            return e->line;
        }
    }
    lm.cursor = nullptr;
    return nullptr;
}

void Free_DWQB_Cells(void)
{
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", cells.block);
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", cells.view.entries);
    cells = {};
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.first);
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.last);
    Free_Block(__FILE__, __LINE__, "DWQB_CELLS", lm.psi);
    // Edges belong to their blocks whether they are in a cell or in the free list, so freeing the
    // blocks releases them all.
    while (edge_blocks) {
        EdgeBlock *next = edge_blocks->next;
        Free_Block(__FILE__, __LINE__, "DWQB_CELL_EDGES", edge_blocks);
        edge_blocks = next;
    }
    lm = {0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1};
}
