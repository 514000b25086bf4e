// Thin-walled solver: closed cells. The cell buffer and the collection of the
// cells of a part from the winged-edge loops, the cell equations for shear,
// torsion and warping with their solver, and the line-mode cells with their
// iterator.
#pragma once
#include "kvixextr/dwqb/dwqbtree.h"

struct DwqbLine;
struct DwqbNode;

// ---- Outline mode -------------------------------------------------------

// A closed cell: the head line of its loop and the side word of the head's
// side on which the loop was started (a loop is the head with the tag bits
// 0x30 of that word).
struct DwqbCellEntry {
    DwqbLine *head;
    unsigned side;
};

// The cell buffer (module state): the cells of the part at hand, the n x n
// matrix (row-major) and three right-hand sides of n doubles. The capacity
// grows by 10 beyond the wanted count.
struct DwqbCellBuffer {
    int n;
    int capacity;
    DwqbCellEntry *entries;
    double *matrix;
    double *rhs[3];
};
const DwqbCellBuffer *Get_DWQB_Cell_Buffer(void);
// Forgets the cells (keeps the memory).
void Clear_DWQB_Cell_Buffer(void);
// Zeroes the matrix and the right-hand sides of the cells collected.
void Zero_DWQB_Cell_System(void);
// Releases the cell buffer and the line-mode cells.
void Free_DWQB_Cells(void);
// Index of the cell of a side (head and side word of that side), or -1.
int Find_DWQB_Cell(const DwqbLine *head, unsigned side);

// Callbacks of a cell walk; each may be absent. begin and end receive the
// cell (head, side word) and user; per_line a line of the cell with its side
// word on the cell, and user_line. Each returns 0 to stop.
struct DwqbCellDescriptor {
    int (*begin)(DwqbLine *head, unsigned side, void *user);
    int (*per_line)(DwqbLine *line, unsigned side, void *user);
    int (*end)(DwqbLine *head, unsigned side, void *user);
    void *user;
    void *user_line;
};
// Walks the closed cells of a part (each once, at its head line). Returns 0
// when a callback stops it, else 1.
int Collect_DWQB_Part_Cells(DwqbPartResult *part, const DwqbCellDescriptor *d);
// Walks one cell: begin, every child of the list that lies on the loop (by
// head and tag bits, so a line with both sides on the loop comes twice), end.
// Returns 0 when a callback returns 0, else the end callback's result (1 when
// absent).
int Walk_DWQB_Cell_Lines(DwqbPartResult **children, int count, DwqbLine *head, unsigned side,
                         const DwqbCellDescriptor *d);
// End callback of a cell walk: appends the cell. Returns 1, or 0 when the
// buffer cannot grow (traced; the cell is not stored).
int Add_DWQB_Cell(DwqbLine *head, unsigned side, void *user);

// on_line callbacks over the lines of a part (user unused): the cell
// equations from the line results' compatibility integrals and the
// application of the solved circulating flows. Shear: three right-hand sides
// (q_1, q_2 and the open sectorial increment for torsion); warping: one (q_w).
int Assemble_DWQB_Shear_Cell_Equations(DwqbLine *line, int kind, void *user);
int Apply_DWQB_Shear_Cell_Flows(DwqbLine *line, int kind, void *user);
int Assemble_DWQB_Warping_Cell_Equations(DwqbLine *line, int kind, void *user);
int Apply_DWQB_Warping_Cell_Flows(DwqbLine *line, int kind, void *user);

// Solves K x = rhs by Gaussian elimination with partial pivoting; the
// solutions replace the right-hand sides and K is destroyed. kind 2 solves
// rhs_1 and rhs_2, kind 3 all three, any other kind rhs_1 alone (absent
// right-hand sides are skipped). Returns 1, or 0 (right-hand sides left as
// they were) when the system is singular or holds a value that is not finite.
[[nodiscard]] int Solve_DWQB_Cell_System(double *K, double *rhs_1, double *rhs_2, double *rhs_3, int n, int kind);
[[nodiscard]] int Solve_DWQB_Linear_System(double *K, double *rhs, int n);

// Closes the cells of a part: collects them, assembles and solves the system
// (3 right-hand sides for shear and torsion, 1 for warping) and applies the
// circulating flows. Returns the number of cells, or -1 when the cell buffer
// cannot grow (error word 7) or the system is singular (traced, error word
// 13); the error word keeps an earlier problem, and the open flows stay.
int Close_DWQB_Part_Cells(DwqbPartResult *part, int n_rhs);

// ---- Line mode ----------------------------------------------------------

// A line use of a cell: the line walked from node to other.
struct DwqbCellEdge {
    DwqbNode *node, *other;
    DwqbLine *line;
    DwqbCellEdge *prev, *next;
};
// The line-mode cells (filled by the line-mode results): their count, each
// cell's edges in the order of the loop and its circulation ψ (the unit St
// Venant flow, positive in the direction of its edges).
void Reset_DWQB_Line_Mode_Cells(void);
// Returns the new cell's index, or -1 when there is no memory.
int Add_DWQB_Line_Mode_Cell(void);
// Appends an edge to a cell; none when the cell does not exist or there is no
// memory.
DwqbCellEdge *Add_DWQB_Cell_Edge(int cell, DwqbNode *node, DwqbNode *other, DwqbLine *line);
int Get_DWQB_Line_Mode_Cell_Count(void);
DwqbCellEdge *Get_DWQB_Cell_Edges(int cell);
void Set_DWQB_Cell_Circulation(int cell, double psi);
double Get_DWQB_Cell_Circulation(int cell);
// The cursor of Next_DWQB_Cell_Line: the first edge of the list to walk and
// the cell (-1: none) whose lines filter it.
void Set_DWQB_Cell_Line_Cursor(DwqbCellEdge *first, int cell);
// The next line of the cursor's list and its sign: without a filter +1 when
// the edge starts at the line's node A, else -1; with a filter cell k only
// lines that cell k also uses, +1 when both edges start at the same node,
// else -1. None at the end of the list.
DwqbLine *Next_DWQB_Cell_Line(int *sign);
