// Partial-internal-forces tree (not yet built: nothing is distributed).
#include "kvixextr/tsvtree.h"

// Describes an empty tree: counts and distribution are 0 and lookups by number give null.
// Calc_TSG_Leaf_Forces differs, passing its work on to Calc_TSG_Part_Stresses.
int Count_TSG_Leaves(const TsgPartList *)
{
    return 0;
}

int Count_TSG_Parts(const TsgPartList *, int)
{
    return 0;
}

const TsgPart *Find_TSG_Leaf(const TsgPart *part, int, int *offset)
{
    if (offset)
        *offset = 0;
    // The part counts as its own leaf at offset 0, so null comes back just for null.
    return part;
}

const TsgPart *Get_TSG_Part_At(const TsgPartList *, int, int, int *, int *)
{
    return nullptr;
}

const TsgPart *Get_TSG_Part_At_2(const TsgPartList *, int, int, int *, int *)
{
    return nullptr;
}

int Calc_TSG_Leaf_Forces(const SectionCheckForces *forces, const TsgPart *part, double f_y, TsgLeafForces *out)
{
    return Calc_TSG_Part_Stresses(forces, part, f_y, out);
}

int Distribute_TSG_Forces(const SectionCheckForces *, const TsgPartList *, double, TsgLeafList **, int, int)
{
    // The list pointer is not written; callers should preset it to null.
    return 0;
}

void Free_TSG_Leaf_List(TsgLeafList *)
{
}
