// The partial-internal-forces tree: leaves of the part lists and the
// distribution of shear forces and torsion onto the parts.
#include "kvixextr/seccheck/tsvtree.h"

#include <cstddef>

#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/seccheck/secparts.h"
#include "vyrlib/vyrmem.h"

namespace {

// A part is a leaf unless it holds a child list of two or more parts.
bool is_leaf(const TsgPart *part)
{
    // A part with a single child is itself the leaf, and that child is never visited. When this
    // returns false, children and its items are known to be non-null, which the callers rely on
    // when they read them without a test.
    return !part->children || part->children->count < 2 || !part->children->items;
}

// Declared ahead because sum_leaves and count_leaves call each other down the tree.
int count_leaves(const TsgPart *items, int count);

// The leaves over the parts: 1 for a leaf part, its child list's leaves for
// the others.
int sum_leaves(const TsgPart *items, int count)
{
    // For three parts of which the second holds two leaf children, the sum is 1 + 2 + 1 = 4.
    int n = 0;
    for (int i = 0; i < count; i++)
        n += is_leaf(&items[i]) ? 1 : count_leaves(items[i].children->items, items[i].children->count);
    return n;
}

// A list of fewer than two parts counts as one leaf.
int count_leaves(const TsgPart *items, int count)
{
    return (!items || count < 2) ? 1 : sum_leaves(items, count);
}

// Without the leaves flag only the entries of the list itself count. With it an empty list gives
// 0, not the 1 of count_leaves, and a single part with three leaf children gives 3, since
// sum_leaves is called directly.
int count_parts(const TsgPart *items, int count, int leaves)
{
    if (!leaves) return count > 0 ? count : 0;
    return (!items || count <= 0) ? 0 : sum_leaves(items, count);
}

// The part of a list that holds the n-th leaf over the list (index and
// offset as Get_TSG_Part_At answers them).
const TsgPart *part_at(const TsgPart *items, int count, int n, int leaves, int *index, int *offset)
{
    // Both outputs start at -1, so a miss can be told from a hit. The offset also stays -1 when
    // the entry found is itself the leaf or when leaves is 0.
    if (index) *index = -1;
    if (offset) *offset = -1;
    if (!items || n < 0 || count <= 0) return nullptr;
    if (!leaves) {
        if (n >= count) return nullptr;
        if (index) *index = n;
        return &items[n];
    }
    // The leaves passed so far are kept in before. With entries of 1, 2 and 1 leaves and n = 2,
    // the second entry is reached with before = 1, so index is 1, offset is 1 and its second leaf
    // is returned.
    int before = 0;
    for (int i = 0; i < count; i++) {
        const TsgPart *p = &items[i];
        if (is_leaf(p)) {
            if (n == before) {
                if (index) *index = i;
                return p;
            }
            before++;
            continue;
        }
        const int k = count_leaves(p->children->items, p->children->count);
        if (n < before + k) {
            if (index) *index = i;
            if (offset) *offset = n - before;
            return Find_TSG_Leaf(p, n - before, nullptr);
        }
        before += k;
    }
    return nullptr;
}

} // namespace

int Count_TSG_Leaves(const TsgPartList *list)
{
    // A missing list counts as one leaf here, but as no parts in Count_TSG_Parts.
    return list ? count_leaves(list->items, list->count) : 1;
}

int Count_TSG_Parts(const TsgPartList *list, int leaves)
{
    return list ? count_parts(list->items, list->count, leaves) : 0;
}

// Here n counts from 0 within this part. A leaf part or a negative n returns the part itself with
// offset 0.
const TsgPart *Find_TSG_Leaf(const TsgPart *part, int n, int *offset)
{
    if (offset) *offset = 0;
    if (!part) return nullptr;
    if (is_leaf(part) || n < 0) return part;
    const TsgPartChildren *c = part->children;
    int before = 0;
    for (int i = 0; i < c->count; i++) {
        const TsgPart *p = &c->items[i];
        const int k = is_leaf(p) ? 1 : count_leaves(p->children->items, p->children->count);
        if (n < before + k) {
            int inner = 0;
            const TsgPart *leaf = is_leaf(p) ? p : Find_TSG_Leaf(p, n - before, &inner);
            // The recursive call answers relative to the child, so the leaves before that child
            // are added back.
            if (offset) *offset = before + inner;
            return leaf;
        }
        before += k;
    }
    return part; // n lies beyond the part's leaves
}

const TsgPart *Get_TSG_Part_At(const TsgPartList *list, int n, int leaves, int *index, int *offset)
{
    return part_at(list ? list->items : nullptr, list ? list->count : 0, n, leaves, index, offset);
}

const TsgPart *Get_TSG_Part_At_2(const TsgPartList *list, int n, int leaves, int *index, int *offset)
{
    return Get_TSG_Part_At(list, n, leaves, index, offset);
}

int Calc_TSG_Leaf_Forces(const SectionCheckForces *forces, const TsgPart *part, double f_y, TsgLeafForces *out)
{
    return Calc_TSG_Part_Stresses(forces, part, f_y, out);
}

int Distribute_TSG_Forces(const SectionCheckForces *forces, const TsgPartList *list, double f_y, TsgLeafList **leaf_list,
                          int min_capacity, int leaves)
{
    if (!leaf_list) return 0;
    if (!forces || !list) return 0;
    const int count = Count_TSG_Parts(list, leaves);
    // The minimum lets a caller reserve room ahead, so that later calls with more parts can reuse
    // the block.
    const int need = count > min_capacity ? count : min_capacity;
    TsgLeafList *block = *leaf_list;
    if (!block || block->capacity < need) {
        // The old block is given up without copying its entries, and the caller's pointer is
        // cleared before the allocation, so a failure does not leave it pointing at freed memory.
        if (block) Free_Block(__FILE__, __LINE__, "tsg", block);
        *leaf_list = nullptr;
        // Header and entries share one block, the entries directly behind the header, so a single
        // free releases both.
        block = static_cast<TsgLeafList *>(Alloc_Zeroed_Block(
            __FILE__, __LINE__, "tsg", 1, sizeof(TsgLeafList) + static_cast<size_t>(need) * sizeof(TsgLeafForces)));
        if (!block) return 0;
        block->items = reinterpret_cast<TsgLeafForces *>(block + 1);
        block->capacity = need;
        *leaf_list = block;
    }
    block->count = count;
    block->tag = list->n_cells;
    for (int k = 0; k < count; k++) {
        const TsgPart *part = Get_TSG_Part_At(list, k, leaves, nullptr, nullptr);
        // On failure the block stays with the caller, who must still free it; its maximum and
        // residuals have not been set for this call.
        if (!part || !Calc_TSG_Part_Stresses(forces, part, f_y, &block->items[k])) return 0;
    }
    block->max_utilisation = 0.0;
    block->reserved = 0.0;
    // The residuals start at the negative applied forces and each part adds its share, so a
    // distribution in equilibrium ends at zero: with 100 kN applied, shares of 60 and 40 give -100
    // + 60 + 40 = 0.
    block->residual_v_y = -forces->v_y;
    block->residual_v_z = -forces->v_z;
    block->residual_t = -(forces->t_t + forces->t_w);
    for (int k = 0; k < count; k++) {
        const TsgLeafForces *r = &block->items[k];
        block->residual_v_y += r->v_y;
        block->residual_v_z += r->v_z;
        // A part's shear forces also turn about the point (y_m, z_m), so their lever arms join its
        // own torsion. A v_y of 10 kN at z - z_m = -20 cm adds +200 kNcm.
        block->residual_t += r->t_t - (r->z - list->z_m) * r->v_y + (r->y - list->y_m) * r->v_z;
        if (r->utilisation > block->max_utilisation) block->max_utilisation = r->utilisation;
    }
    return 1;
}

void Free_TSG_Leaf_List(TsgLeafList *leaf_list)
{
    // The caller's pointer is not cleared, so it must be set to null before it is passed to
    // Distribute_TSG_Forces again.
    if (leaf_list) Free_Block(__FILE__, __LINE__, "tsg", leaf_list);
}
