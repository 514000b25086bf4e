// Result buffer of the outline mode: tree records, line results, shear order.
#include "kvixextr/dwqb/dwqbrbuf.h"

#include <cstdio>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbwing.h"
#include "vyrlib/vyrmem.h"

namespace {

// One static buffer holds the whole result tree, and its records point into each other's arrays.
// Growing an array may move it, so growth has to be finished before any of these pointers are
// taken. Each new setup overwrites the previous results.
struct ResultBuffer {
    DwqbPartResult roots[2];
    DwqbPartResult *parts;
    DwqbLineResult *lines;
    DwqbPartResult **part_ptrs;
    DwqbPartResult **line_ptrs;
    DwqbShearOrderEntry *order;
    int cap[5];  // capacities of the five arrays above
    int n_order; // entries placed so far
    int n_lines; // lines counted
};

ResultBuffer buffer;
DwqbPartValues section_part_values;
DwqbWarpingValues section_warping_values;

// Grows *block to hold n records of the given size (it never shrinks); 0
// when it cannot.
int grow(void **block, int *cap, int n, size_t size)
{
    if (n <= *cap)
        return 1;
    // If this fails, the old pointer and capacity stay as they were, so the block can still be
    // used or freed.
    void *p = Realloc_Block(__FILE__, __LINE__, "DWQB_RESULTS", *block, static_cast<size_t>(n) * size);
    if (!p)
        return 0;
    *block = p;
    *cap = n;
    return 1;
}

int grow_buffers(int n_parts, int n_lines)
{
    ResultBuffer &b = buffer;
    // The order of the capacities must match the array members. The chain stops at the first
    // failure; arrays grown before it keep their new size and capacity.
    return grow(reinterpret_cast<void **>(&b.parts), &b.cap[0], n_parts, sizeof(DwqbPartResult)) &&
           grow(reinterpret_cast<void **>(&b.lines), &b.cap[1], n_lines, sizeof(DwqbLineResult)) &&
           grow(reinterpret_cast<void **>(&b.part_ptrs), &b.cap[2], n_parts, sizeof(DwqbPartResult *)) &&
           grow(reinterpret_cast<void **>(&b.line_ptrs), &b.cap[3], n_lines, sizeof(DwqbPartResult *)) &&
           grow(reinterpret_cast<void **>(&b.order), &b.cap[4], n_lines, sizeof(DwqbShearOrderEntry));
}

int has_entry(const DwqbLine *l)
{
    // The shear pointer doubles as the mark that a line has been placed in the order.
    return l->result && l->result->r.head.shear;
}

// The line of a part's child, none when it lacks an end.
DwqbLine *child_line(const DwqbPartResult *p, int k)
{
    // Lines without an end node are left out here and so never receive a shear entry, which the
    // final count check in the setup reports as an error.
    const DwqbPartResult *c = p->head.children[k];
    DwqbLine *l = c ? c->head.line : nullptr;
    return l && l->node_a && l->node_b ? l : nullptr;
}

// A side of a line and its loop: (head, tag bits); closed when a cell.
struct Loop {
    const DwqbLine *head;
    unsigned tag;
};

int closed_loops(const DwqbLine *l, Loop out[2])
{
    int n = 0;
    if (l->side_left & DWQB_SIDE_CELL)
        out[n++] = {l->head_left, l->side_left & DWQB_WALK_TAGS};
    if (l->side_right & DWQB_SIDE_CELL)
        out[n++] = {l->head_right, l->side_right & DWQB_WALK_TAGS};
    return n;
}

int on_loop(const DwqbLine *m, const Loop &loop)
{
    return (m->head_left == loop.head && (m->side_left & DWQB_WALK_TAGS) == loop.tag) ||
           (m->head_right == loop.head && (m->side_right & DWQB_WALK_TAGS) == loop.tag);
}

// Weight of a line as the start of a branch inside closed cells: lines whose
// cells meet few other cells come first, and cells that already hold entries
// of the part come last (so that every cell is cut open once).
long branch_weight(const DwqbLine *l, const DwqbPartResult *part)
{
    Loop loops[2];
    const int n = closed_loops(l, loops);
    // A line that borders no cell gets a high fixed weight, so a cell wall not yet touched by an
    // entry is chosen before it.
    if (n == 0)
        return 10000001L;
    // Counts the line's own cells plus the webs they share with others. In a row of three cells,
    // an outer wall of an end cell gets 1 + 1 = 2 and weight 21, while a web between two cells
    // gets 2 + 1 = 3 and weight 31, so the end wall is cut first.
    long c = n == 2 ? 2 : 1;
    for (const DwqbLine *m = DWQB_Model.line_head; m; m = m->next) {
        if (m == l)
            continue;
        for (int i = 0; i < n; i++) {
            // m lies on this cell and its other side is a cell too: a shared web.
            const int left = m->head_left == loops[i].head && (m->side_left & DWQB_WALK_TAGS) == loops[i].tag;
            const int right = m->head_right == loops[i].head && (m->side_right & DWQB_WALK_TAGS) == loops[i].tag;
            if ((left && (m->side_right & DWQB_SIDE_CELL)) || (right && (m->side_left & DWQB_SIDE_CELL)))
                c++;
        }
    }
    long w = 10 * c + 1;
    // Each entry already on one of the line's cells adds a million: weight 21 with three such
    // entries becomes 3000021. An entry on both cells adds two million and ends the count.
    for (int k = 0; k < part->head.n_shear; k++) {
        const DwqbLine *e = part->head.shear[k].line;
        int hits = 0;
        for (int i = 0; i < n; i++)
            hits += on_loop(e, loops[i]);
        if (hits >= 2) {
            w += 2000000L;
            break;
        }
        if (hits == 1)
            w += 1000000L;
    }
    return w;
}

// The start of the next branch of a part: a free end first, else the best
// rated node. Returns 0 when every line has its entry.
int find_branch_start(const DwqbPartResult *part, DwqbLine **line, DwqbNode **node, int *flags)
{
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLine *l = child_line(part, k);
        if (!l || has_entry(l))
            continue;
        // A node's index is the number of its lines not yet placed, so 1 means this line is the
        // last one there. That holds for a real free end and also for a junction whose other lines
        // are done.
        if (l->node_a->index == 1 || l->node_b->index == 1) {
            *line = l;
            *node = l->node_a->index == 1 ? l->node_a : l->node_b;
            *flags = DWQB_SO_BRANCH_START;
            return 1;
        }
    }
    long best = 0;
    DwqbLine *best_line = nullptr;
    DwqbNode *best_node = nullptr;
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLine *l = child_line(part, k);
        if (!l || has_entry(l))
            continue;
        const long w = branch_weight(l, part);
        DwqbNode *ends[2] = {l->node_a, l->node_b};
        for (DwqbNode *n : ends) {
            if (n->index <= 0)
                continue;
            // The lowest weight wins, then the lower node index. On a full tie the first one found
            // stays, so the order follows the model's line order.
            if (!best_line || w < best || (w == best && n->index < best_node->index)) {
                best = w;
                best_line = l;
                best_node = n;
            }
        }
    }
    if (!best_line)
        return 0;
    *line = best_line;
    *node = best_node;
    *flags = best_node->index > 1 ? DWQB_SO_BRANCH_START | DWQB_SO_AT_JUNCTION : DWQB_SO_BRANCH_START;
    return 1;
}

// Follows one branch from node n along line l; 0 when the order overflows.
int follow_branch(DwqbPartResult *part, DwqbLine *l, DwqbNode *n, int flags)
{
    // Places lines one after another until the way ends or forks. Each line takes one entry, and
    // the caller's start flags go on the first entry only.
    ResultBuffer &b = buffer;
    for (;;) {
        // Every placed line takes one count from both of its nodes. A count already used up means
        // that use counts and lines disagree.
        if (b.n_order >= b.n_lines || l->node_a->index < 1 || l->node_b->index < 1) {
            std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", l->id);
            return 0;
        }
        // Both counts drop before the far node is examined, so its index then tells how many other
        // lines still wait there.
        l->node_a->index--;
        l->node_b->index--;
        DwqbShearOrderEntry *e = &b.order[b.n_order++];
        DwqbNode *next;
        if (n == l->node_b) {
            e->flags = DWQB_SO_B_TO_A | flags;
            next = l->node_a;
        } else {
            e->flags = DWQB_SO_A_TO_B | flags;
            next = l->node_b;
        }
        e->line = l;
        l->result->r.head.shear = e;
        part->head.n_shear++;
        flags = 0;
        DwqbLine *go_on = nullptr;
        // The branch goes on only if exactly one line is left. Where three plates meet at a node,
        // the first branch arrives, lowers the count to 2 and ends; the second lowers it to 1 and
        // runs on through the third plate.
        if (next->index == 1) {
            for (int k = 0; k < part->head.n_children && !go_on; k++) {
                DwqbLine *m = child_line(part, k);
                if (m && !has_entry(m) && (m->node_a == next || m->node_b == next))
                    go_on = m;
            }
        }
        if (!go_on) {
            e->flags |= DWQB_SO_BRANCH_END;
            return 1;
        }
        l = go_on;
        n = next;
    }
}

int build_shear_order(DwqbPartResult *part)
{
    // The entries of a part form one unbroken run of the shared order array, so parts have to be
    // built one after the other.
    part->head.shear = &buffer.order[buffer.n_order];
    part->head.n_shear = 0;
    DwqbLine *l;
    DwqbNode *n;
    int flags;
    // Each round places at least one line, so the loop ends when no line without an entry can be
    // found.
    while (find_branch_start(part, &l, &n, &flags))
        if (!follow_branch(part, l, n, flags))
            return 0;
    return 1;
}

} // namespace

DwqbPartValues *Get_DWQB_Section_Part_Values(void)
{
    // The address stays the same for the whole run; only the contents are reset.
    return &section_part_values;
}

DwqbWarpingValues *Get_DWQB_Section_Warping_Values(void)
{
    return &section_warping_values;
}

void Clear_DWQB_Step_Accumulators(void)
{
    section_part_values = {};
    section_warping_values = {};
}

void Free_DWQB_Result_Buffer(void)
{
    ResultBuffer &b = buffer;
    // The roots are withdrawn only if they belong to this buffer; a tree set by someone else stays
    // in place.
    if (Get_DWQB_Result_Root() == &b.roots[0])
        Set_DWQB_Result_Roots(nullptr, nullptr);
    // The lines point into the block freed below, so these links are cut first.
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        l->result = nullptr;
    Free_Block(__FILE__, __LINE__, "DWQB_RESULTS", b.parts);
    Free_Block(__FILE__, __LINE__, "DWQB_RESULTS", b.lines);
    Free_Block(__FILE__, __LINE__, "DWQB_RESULTS", b.part_ptrs);
    Free_Block(__FILE__, __LINE__, "DWQB_RESULTS", b.line_ptrs);
    Free_Block(__FILE__, __LINE__, "DWQB_RESULTS", b.order);
    // Zeroing the capacities as well makes the next setup allocate anew instead of trusting freed
    // blocks.
    b = {};
    Clear_DWQB_Step_Accumulators();
}

int Init_DWQB_Result_Buffer(void)
{
    ResultBuffer &b = buffer;
    Clear_DWQB_Step_Accumulators();
    // The old tree is withdrawn before the arrays can move. After a memory error there is
    // therefore no current tree.
    Set_DWQB_Result_Roots(nullptr, nullptr);
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        for (double &w : n->outline_work)
            w = 0.0;
        // The shear order counts this index down as it places lines, so it must be refilled from
        // the use count at each setup.
        n->index = n->use_count;
    }
    int n_parts = 0, n_lines = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        l->result = nullptr;
        n_lines++;
        // A part is identified by its head line, the one whose part_head is itself.
        if (l->part_head == l)
            n_parts++;
    }
    if (!grow_buffers(n_parts, n_lines))
        return Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
    b.n_order = 0;
    b.n_lines = n_lines;
    // The arrays are reused between calculations, and entries left from the last one would mark
    // lines as already placed.
    std::memset(b.roots, 0, sizeof b.roots);
    if (n_parts)
        std::memset(b.parts, 0, sizeof(DwqbPartResult) * n_parts);
    if (n_lines) {
        std::memset(b.lines, 0, sizeof(DwqbLineResult) * n_lines);
        std::memset(b.order, 0, sizeof(DwqbShearOrderEntry) * n_lines);
    }
    DwqbPartResult *sections = &b.roots[0], *all_lines = &b.roots[1];
    sections->head.kind = all_lines->head.kind = DWQB_KIND_COMPOSITE;
    sections->head.children = b.part_ptrs;
    all_lines->head.children = b.line_ptrs;

    int placed_parts = 0, placed_lines = 0, ok = 1;
    for (DwqbLine *h = DWQB_Model.line_head; h && ok; h = h->next) {
        if (h->part_head != h)
            continue;
        if (placed_parts >= n_parts)
            break;
        DwqbPartResult *p = &b.parts[placed_parts];
        p->head.kind = DWQB_KIND_COMPOSITE;
        b.part_ptrs[placed_parts++] = p;
        // The children of a part are a run within the list of all lines, so both trees share the
        // same line records.
        p->head.children = &b.line_ptrs[placed_lines];
        for (DwqbLine *m = DWQB_Model.line_head; m; m = m->next) {
            if (m->part_head != h)
                continue;
            if (placed_lines >= n_lines)
                break;
            DwqbLineResult *r = &b.lines[placed_lines];
            r->r.head.kind = m->type == 1 ? DWQB_KIND_LINE_NO_AREA : DWQB_KIND_LINE;
            r->r.head.n_children = 1;
            r->r.head.line = m;
            b.line_ptrs[placed_lines++] = &r->r;
            p->head.n_children++;
            // The shear order reads and writes through this link, so every line of the part needs
            // it before the order is built.
            m->result = r;
        }
        ok = build_shear_order(p);
    }
    sections->head.n_children = placed_parts;
    all_lines->head.n_children = placed_lines;
    all_lines->head.n_shear = b.n_order;
    all_lines->head.shear = b.order;
    // The roots are set before the checks, so after a tree error they still refer to the
    // incomplete tree; callers have to go by the return code.
    Set_DWQB_Result_Roots(sections, all_lines);
    if (!ok)
        return Set_DWQB_Error(DWQB_ERR_RESULT_TREE);
    // Every line must occur once in a part and once in the order. A line whose part_head is null
    // is counted but never placed, and is caught here.
    if (placed_parts != n_parts || placed_lines != n_lines || b.n_order != n_lines) {
        std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                    "Schub-Linien)\n",
                    placed_parts, placed_lines, b.n_order, n_parts, n_lines, n_lines);
        return Set_DWQB_Error(DWQB_ERR_RESULT_TREE);
    }
    return 0;
}
