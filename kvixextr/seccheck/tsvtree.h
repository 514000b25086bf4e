// The tree of parts of the partial-internal-forces method: leaf counts,
// leaf lookup and the distribution of shear forces and torsion onto parts.
#pragma once
#include "kvixextr/seccheck/secparts.h"

struct TsgPart;
struct TsgPartList;

struct TsgLeafForces {
    int id;
    double y, z;
    double value;
    double v_y, v_z, t_t; // shares
    double tau;
    double utilisation;   // sqrt(3) tau / f_y, 0 when f_y is 0
};

struct TsgLeafList {
    TsgLeafForces *items; // right behind the header
    int count;
    int capacity;
    int tag;
    double max_utilisation;
    double residual_v_y, residual_v_z;
    double reserved;
    double residual_t;
};

int Count_TSG_Leaves(const TsgPartList *list);
int Count_TSG_Parts(const TsgPartList *list, int leaves);
const TsgPart *Find_TSG_Leaf(const TsgPart *part, int n, int *offset);
const TsgPart *Get_TSG_Part_At(const TsgPartList *list, int n, int leaves, int *index, int *offset);
const TsgPart *Get_TSG_Part_At_2(const TsgPartList *list, int n, int leaves, int *index, int *offset);
int Calc_TSG_Leaf_Forces(const SectionCheckForces *forces, const TsgPart *part, double f_y, TsgLeafForces *out);
int Distribute_TSG_Forces(const SectionCheckForces *forces, const TsgPartList *list, double f_y, TsgLeafList **leaves,
                          int min_capacity, int by_leaves);
void Free_TSG_Leaf_List(TsgLeafList *list);
