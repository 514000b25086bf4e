// Winged-edge structure: angular order, parts, outline loops and cells.
#include "kvixextr/dwqb/dwqbwing.h"

#include "host/consts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kvixextr/dwqb/dwqb.h"

// The node whose lines are being sorted. qsort hands no context to its callback, so
// Winged_Edge_Structure sets this just before the sort and clears it right after. Outside that
// span Compare_DWQB_Line_Angles has no node to measure from.
static const DwqbNode *sort_node = nullptr;
// Both counts are written at the end of a build, also one that ends in an error, and stand until
// the next build or reset.
static int n_parts_built = 0;
static int n_cells_built = 0;

int Get_DWQB_Part_Count(void)
{
    return n_parts_built;
}

int Get_DWQB_Cell_Count(void)
{
    return n_cells_built;
}

void Reset_DWQB_Wing_State(void)
{
    sort_node = nullptr;
    n_parts_built = 0;
    n_cells_built = 0;
}

// Direction in which a line leaves n, brought into [0, 2π). theta turns the end direction away
// from alpha, the opposite way at the far end: alpha = 0 and theta = 0.1 give 0.1 at node_a and π
// - 0.1 at node_b.
static double leaving_angle(const DwqbLine *l, const DwqbNode *n)
{
    double a = (l->node_a == n) ? l->shape.alpha + l->shape.theta : l->shape.alpha + PI - l->shape.theta;
    a = std::fmod(a, 2.0 * PI);
    if (a < 0.0) a += 2.0 * PI;
    // Adding 2π to a tiny negative angle can round to exactly 2π, which would sort last instead of
    // at 0.
    if (a >= 2.0 * PI) a = 0.0;
    return a;
}

OrderResult Compare_DWQB_Line_Angles(const void *a, const void *b)
{
    // The array holds line pointers, so qsort passes pointers to pointers.
    const DwqbLine *la = *static_cast<DwqbLine *const *>(a);
    const DwqbLine *lb = *static_cast<DwqbLine *const *>(b);
    double x = leaving_angle(la, sort_node), y = leaving_angle(lb, sort_node);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Signed area contribution of the polyline of a line (triangles with the origin).
static double polyline_area(const DwqbLine *l)
{
    const DwqbLineShape *g = &l->shape;
    int n = g->n_seg > 1 ? g->n_seg : 1;
    double y0 = g->y_a, z0 = g->z_a, a = 0.0;
    for (int i = 1; i <= n; i++) {
        double y, z;
        if (i == n) {
            y = g->y_b;
            z = g->z_b;
        } else {
            // The parameter runs from -1 to 1: with n = 4 the inner points lie at -0.5, 0 and 0.5.
            // The last point comes from the stored end, not from this formula.
            Calc_DWQB_Line_Point(g, i * (2.0 / n) - 1.0, &y, &z);
        }
        a += Calc_DWQB_Edge_Moment(0, 0, y0, z0, y, z);
        y0 = y;
        z0 = z;
    }
    return a;
}

// Follows one loop of faces from S. The state holds the side walked, a sense and a tag for the
// side of S where the loop began. A left face is left at node_b, a right face at node_a. The start
// states 0x29 and 0x16 lead only to left with SENSE8 and right with SENSE4, which follow the prev
// links; the other two combinations follow the next links. Faces passed stay marked even if the
// walk then fails.
int Winged_Edge_Outline(DwqbLine *S, unsigned s0)
{
    if (!S) return 0;
    const unsigned tag = s0 & DWQB_WALK_TAGS;
    int c = 0;
    double area = 0.0;
    DwqbLine *L = S;
    unsigned s = s0;
    for (;;) {
        if (s & DWQB_WALK_LEFT) {
            // A closed loop is recognised at the step back to S, so meeting a face that already
            // has a head means failure.
            if (L->head_left) break;
            L->side_left = s;
            L->head_left = S;
            // c counts the lines passed on one side only, as a second pass by the same loop takes
            // back the first. The tag is compared too, because the loops begun left and right of S
            // share the same head.
            if (L->head_right == S && (L->side_right & DWQB_WALK_TAGS) == (s & DWQB_WALK_TAGS))
                c--;
            else
                c++;
            area += polyline_area(L);
        } else if (s & DWQB_WALK_RIGHT) {
            if (L->head_right) break;
            L->side_right = s;
            L->head_right = S;
            if (L->head_left == S && (L->side_left & DWQB_WALK_TAGS) == (s & DWQB_WALK_TAGS))
                c--;
            else
                c++;
            // Right faces run from node_b to node_a, against the direction of the polyline, hence
            // the minus.
            area -= polyline_area(L);
        } else {
            break;
        }
        const int left = (s & DWQB_WALK_LEFT) != 0;
        const int sense8 = (s & DWQB_WALK_SENSE8) != 0;
        const DwqbNode *node = left ? L->node_b : L->node_a;
        DwqbLine *link;
        unsigned missing, starts, ends;
        if (left && sense8) {
            link = L->prev_b;
            missing = DWQB_WALK_RIGHT | DWQB_WALK_SENSE4;
            starts = DWQB_WALK_LEFT | DWQB_WALK_SENSE8;
            ends = DWQB_WALK_RIGHT | DWQB_WALK_SENSE4;
        } else if (!left && sense8) {
            link = L->next_a;
            missing = DWQB_WALK_LEFT | DWQB_WALK_SENSE4;
            starts = DWQB_WALK_LEFT | DWQB_WALK_SENSE4;
            ends = DWQB_WALK_RIGHT | DWQB_WALK_SENSE8;
        } else if (left) {
            link = L->next_b;
            missing = DWQB_WALK_RIGHT | DWQB_WALK_SENSE8;
            starts = DWQB_WALK_LEFT | DWQB_WALK_SENSE4;
            ends = DWQB_WALK_RIGHT | DWQB_WALK_SENSE8;
        } else {
            link = L->prev_a;
            missing = DWQB_WALK_LEFT | DWQB_WALK_SENSE8;
            starts = DWQB_WALK_LEFT | DWQB_WALK_SENSE8;
            ends = DWQB_WALK_RIGHT | DWQB_WALK_SENSE4;
        }
        DwqbLine *next;
        unsigned ns;
        // A null link is a free end, where the walk turns onto the other face of the same line. A
        // lone line started with 0x29 goes to 0x26 and back to 0x29, with c = 0.
        if (!link) {
            next = L;
            ns = missing;
        } else if (link->node_a == node) {
            next = link;
            ns = starts;
        } else if (link->node_b == node) {
            next = link;
            ns = ends;
        } else {
            std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id, s);
            break;
        }
        ns |= tag;
        if (next == S && ns == s0) {
            // With c = 0 every line of the loop was passed on both sides, so nothing is enclosed.
            // A negative area means the loop runs round the outside. The mark goes into the word
            // of S alone; Winged_Edge_Structure copies it to the other faces.
            const unsigned mark = (c == 0 || area < 0.0) ? DWQB_SIDE_OUTER : DWQB_SIDE_CELL;
            if (s0 & DWQB_WALK_LEFT)
                S->side_left |= mark;
            else
                S->side_right |= mark;
            return 1;
        }
        L = next;
        s = ns;
    }
    std::printf("Fehler in _Winged_Edge_Outline: line %d\n", S->id);
    return 0;
}

int Winged_Edge_Structure(void)
{
    DwqbModel *m = &DWQB_Model;
    int errors = 0, too_many = 0;
    int n_lines = 0, n_nodes = 0;
    for (DwqbLine *l = m->line_head; l; l = l->next) {
        l->side_left = l->side_right = 0;
        l->next_a = l->prev_a = l->prev_b = l->next_b = nullptr;
        l->head_left = l->head_right = nullptr;
        l->part_head = nullptr;
        n_lines++;
    }
    // A node that no line uses is no vertex of the structure.
    for (DwqbNode *n = m->node_head; n; n = n->next) {
        n->part_mark = 0;
        if (n->use_count > 0) n_nodes++;
    }

    DwqbLine *around[DWQB_MAX_NODE_LINES];
    for (DwqbNode *n = m->node_head; n; n = n->next) {
        // With one line at the node the links stay null, which the walk takes for a free end.
        if (n->use_count <= 1) continue;
        int k = 0;
        for (DwqbLine *l = m->line_head; l; l = l->next) {
            if (l->node_a != n && l->node_b != n) continue;
            // Further lines get no links at this node. The build still runs to its end and then
            // returns DWQB_ERR_NODE_LINES.
            if (k == DWQB_MAX_NODE_LINES) {
                std::printf("Fehler in _Winged_Edge_Structure: node %d, mehr als %d Linien\n", n->id,
                            DWQB_MAX_NODE_LINES);
                too_many = 1;
                break;
            }
            around[k++] = l;
        }
        if (k < 2) continue;
        sort_node = n;
        std::qsort(around, static_cast<size_t>(k), sizeof around[0], Compare_DWQB_Line_Angles);
        sort_node = nullptr;
        for (int i = 0; i < k; i++) {
            DwqbLine *l = around[i];
            DwqbLine *P = around[(i + k - 1) % k], *N = around[(i + 1) % k];
            int touched = 0;
            if (l->node_a == n) {
                l->next_a = N;
                l->prev_a = P;
                touched = 1;
            }
            if (l->node_b == n) {
                l->prev_b = P;
                l->next_b = N;
                touched = 1;
            }
            if (!touched) {
                std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
                errors++;
            }
        }
    }

    int n_parts = 0;
    for (DwqbLine *l = m->line_head; l; l = l->next) {
        if (l->part_head) continue;
        n_parts++;
        l->part_head = l;
        if (l->node_a) l->node_a->part_mark = n_parts;
        if (l->node_b) l->node_b->part_mark = n_parts;
        int added;
        do {
            added = 0;
            for (DwqbLine *k = l->next; k; k = k->next) {
                if (k->part_head) continue;
                if ((k->node_a && k->node_a->part_mark == n_parts) || (k->node_b && k->node_b->part_mark == n_parts)) {
                    k->part_head = l;
                    if (k->node_a) k->node_a->part_mark = n_parts;
                    if (k->node_b) k->node_b->part_mark = n_parts;
                    added = 1;
                }
            }
        } while (added);
    }

    int n_cells = 0;
    for (DwqbLine *l = m->line_head; l; l = l->next) {
        if (!l->head_left) {
            if (!Winged_Edge_Outline(l, 0x29)) errors++;
            if (l->side_left & DWQB_SIDE_CELL) n_cells++;
        }
        // Tested after the left walk, which may have taken this face already, as it does round a
        // lone line.
        if (!l->head_right) {
            if (!Winged_Edge_Outline(l, 0x16)) errors++;
            if (l->side_right & DWQB_SIDE_CELL) n_cells++;
        }
    }

    const unsigned flags = DWQB_SIDE_CELL | DWQB_SIDE_OUTER;
    for (DwqbLine *l = m->line_head; l; l = l->next) {
        if (l->head_left) {
            const DwqbLine *h = l->head_left;
            // The tag tells on which side of the head the loop began, and so which of its two
            // words holds the mark.
            unsigned w = (l->side_left & DWQB_WALK_TAG_LEFT) ? h->side_left : h->side_right;
            l->side_left |= w & flags;
        }
        if (l->head_right) {
            const DwqbLine *h = l->head_right;
            unsigned w = (l->side_right & DWQB_WALK_TAG_LEFT) ? h->side_left : h->side_right;
            l->side_right |= w & flags;
        }
        if (!l->head_right) {
            std::printf("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", l->id);
            errors++;
        }
        if (!l->head_left) {
            std::printf("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", l->id);
            errors++;
        }
    }

    int diff = n_nodes + n_cells - n_lines - n_parts;
    if (diff != 0) {
        std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                    n_nodes, n_cells, n_lines, n_parts, diff);
        errors++;
    }
    n_parts_built = n_parts;
    n_cells_built = n_cells;
    if (too_many) return Set_DWQB_Error(DWQB_ERR_NODE_LINES);
    if (errors) return Set_DWQB_Error(DWQB_ERR_WINGED_EDGE);
    return 0;
}
