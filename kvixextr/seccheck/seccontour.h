// Section contours: the true outline of a section as closed loops of points
// around the material, sorted into outer contours with their holes, with
// their areas and the extent. One contour set for the run; it is made from a
// section model by walking around the plate outlines of the thin-walled
// solver, as one circle, or point by point by a caller.
//
// Arcs stay arcs or become points by the resolution (mode): 0 coarse, 1
// fine, 2 arcs as bulges (the signed sagitta of the arc from a point to the
// next, 0 for a straight edge; a negative bulge adds area to a loop entered
// anticlockwise in y, z). Loops of material have positive areas, holes
// negative ones. Points of contours made from a model are relative to the
// section's centroid.
#pragma once
#include <cstdio>

struct ProfilModel;

struct SectionContourPoint {
    double y, z;
    double bulge; // while collecting: 1.0 marks the midpoint of an arc
    SectionContourPoint *previous, *next;
};

struct SectionContourLoop {
    int point_count;            // distinct points; the chain holds one more, repeating the first
    double area;                // signed, arcs included
    SectionContourPoint *first;
    SectionContourLoop *next;   // the next hole of the same contour
};

struct SectionContour {
    int hole_count;
    double area;                // outer loop's area plus its holes' (negative) areas
    SectionContourLoop *outer;  // its next link starts the chain of holes
};

// Answer of a walk that found no chain to go on with (a line without
// outline, or faces that do not pair up at a node): the set is freed.
enum { SECTION_CONTOUR_WALK_BROKEN = -1 };

// Frees the set, then collects and assembles the model's contours; the
// number of contours, 0 for none or failure (no model, a model the solver
// refuses, a broken walk).
int Build_Section_Contours(ProfilModel *model, int mode);
// Loads the model into the solver and collects the two face chains of every
// line (chain 2k along face 1 of line k from A to B, 2k + 1 along face 2 from
// B to A); the number of chains, 0 when the solver gives no results.
int Collect_Section_Contour_Chains(ProfilModel *model, int mode);
// Walks the chains into loops and sorts them into contours and holes; the
// number of contours, or SECTION_CONTOUR_WALK_BROKEN (the set is freed).
int Assemble_Section_Contours(ProfilModel *model, int mode);
void Free_Section_Contours(void);

int Get_Section_Contour_Count(void);
double Get_Section_Contour_Total_Area(void);
// 1 with the extent, 0 when there is no contour.
int Get_Section_Contour_Extent(double *y_min, double *y_max, double *z_min, double *z_max);
// The contour's record, none out of range.
const SectionContour *Get_Section_Contour(int i);
// 0 when i is out of range.
int Get_Section_Contour_Hole_Count(int i);
// The point count of loop j of contour i (0 the outer loop, 1 to the hole
// count the holes); 0 out of range.
int Get_Section_Contour_Loop_Size(int i, int j);
// 1 with point k (0 <= k < point count) of loop j of contour i, else 0.
int Get_Section_Contour_Point(int i, int j, int k, double *y, double *z, double *bulge);
// 1 when (y, z) lies inside the loop that starts at first; 0 outside, on a
// vertex (within 0.001) or for coordinates that are not finite.
int Is_Point_In_Contour_Loop(const SectionContourPoint *first, double y, double z);
// Replaces the set by one circle of the diameter (24 points, 60 in mode 1,
// two half circles as bulges in mode 2); 1, or 0 (the set empty) for a
// diameter that is not positive and finite or failed memory.
int Build_Circle_Contour(double diameter, int mode);

// Point by point: Begin, then per loop Next, Add ... and Close, then Finish.
// Begin frees the set and prepares n loops; 1, or 0 when memory fails or n
// is below 1.
int Begin_Section_Contours(int n, int setting);
void Next_Section_Contour_Loop(void);
void Add_Section_Contour_Point(double y, double z, double bulge);
// Closes the open loop; a positive orientation makes its area positive, a
// negative one negative (the loop is reversed when needed). Settings below
// 2 replace its arcs by points.
void Close_Section_Contour_Loop(int orientation);
// The number of contours; 0 when no loop has a positive area.
int Finish_Section_Contours(void);

// Writes the set as graphic records scaled into the box; nothing without
// file, contours or an extent of width and height.
void Plot_Section_Contours(FILE *file, double x0, double y0, double x1, double y1);

void Reset_Section_Contour_State(void);
