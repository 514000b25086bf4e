// Thin-walled solver: triangulation of the outline of the current section.
// Every node carries the stresses per unit section force of its point, so
// that the stresses of any load at any node follow by a weighted sum.
#pragma once

#include "kvixextr/dwqb/dwqbpnt.h"

struct DwqbTriangulationNode {
    int index;   // its own position in the array
    int row;     // the exported line row
    int line_id;
    double y, z;
    double omega; // unit warping ordinate
    double xi;    // line parameter, -1 node A, +1 node B
    double side;  // -1 .. 1 across the wall
    double c[DWQB_C_COUNT];
};

struct DwqbTriangle {
    int index;
    int row;
    int line_id;
    int node[3];
};

struct DwqbTriangulation {
    int n_nodes;
    int n_triangles;
    DwqbTriangulationNode *nodes;
    DwqbTriangle *triangles;
    int node_capacity;
    int triangle_capacity;
};

// Divisions along the body of a line and of its end and fillet segments
// (arc segments raise the minimum up to the maximum), the subdivision of
// every triangle (1 none, 3 nine parts, any other value above 1 four parts)
// and the flag word (bit 0: also lines of type 1).
struct DwqbTriangulationOptions {
    int body_min, body_max;
    int end_min, end_max;
    int level;
    int flags;
};
extern const DwqbTriangulationOptions DWQB_Triangulation_Defaults; // 10, 20, 1, 10, 1, 0

// Triangulates the outline of every exported line of the current section;
// the stress-point options are handed to Calc_DWQB_Point_Stress_Coefficients
// for every node. None in line mode, when the record cannot be allocated, or
// when a step fails (everything built is freed): an error left in the
// solver's error word, a line or outline that is missing, or a line whose
// outline has no area (zero thickness, repeated points). A section without
// exported lines gives an empty triangulation. Options none: the defaults.
DwqbTriangulation *Build_DWQB_Triangulation(int load_kind, double load_y, double load_z, int angle_kind,
                                            double phi, int torsion_kind, double torsion_y, double torsion_z,
                                            const DwqbTriangulationOptions *options);
void Free_DWQB_Triangulation(DwqbTriangulation *triangulation);

// out = {σ, τ, σ_v} of the node; 0 (out untouched) when an argument is
// missing, else 1.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DwqbTriangulationNode *node, const SectionForces *forces,
                                                  double out[3]);
// Smallest and largest σ, τ, σ_v over all nodes; 1, or 0 (outputs zeroed)
// when the triangulation, the forces or an output is missing, or when its
// node array is missing while nodes are counted.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DwqbTriangulation *triangulation,
                                                         const SectionForces *forces, double min[3], double max[3]);
int Is_Triangulation_Node_At_Row(const DwqbTriangulationNode *node, int row);
int Is_Triangle_Of_Line(const DwqbTriangle *triangle, int line_id);
// The same over the nodes of one row or of one line id; all six values 0
// when no node matches.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(const DwqbTriangulation *triangulation, int row,
                                                               const SectionForces *forces, double min[3],
                                                               double max[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DwqbTriangulation *triangulation, int line_id,
                                                            const SectionForces *forces, double min[3],
                                                            double max[3]);
