// Dimension chains of the print-list graphics: consecutive dimensions between
// points brought onto one line and ordered along it.
//
// The first form takes plain coordinate arrays in metres. The second collects
// the points one by one in a pointer array, labels them in "cm" (unit divisor),
// "mm" (whole units and tenths) or metres, and takes them over: a chain
// function frees every point it draws and leaves the array empty.
#pragma once
#include "host/results.h"
#include "vyrlib/ptrarr.h"

// A point of a chain of the second form, owned by the pointer array.
struct DimensionPoint {
    double x, y;
};

// Chain kinds of Plot_Dimension_Chain.
enum {
    DIM_CHAIN_X_DESCENDING = 0, // horizontal chain, points by falling x
    DIM_CHAIN_Y_DESCENDING = 1, // vertical chain, points by falling y
    DIM_CHAIN_X_ASCENDING = 2,
    DIM_CHAIN_Y_ASCENDING = 3,
};

// The points moved onto the line (lx1, ly1)-(lx2, ly2) and dimensioned in
// metres in the direction of the line. The caller's arrays are not changed.
void Plot_Projected_Dimension_Chain(int n, const double *xs, const double *ys, double lx1, double ly1,
                                    double lx2, double ly2, double t);

// Appends a point; 0 (and nothing changed) when no memory was left.
int Add_Dimension_Point(PtrArr *points, double x, double y);

// Compare functions of chain points for Sort_PtrArr (equal values compare equal).
[[nodiscard]] OrderResult Compare_Dimension_Points_X_Descending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Dimension_Points_X_Ascending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Dimension_Points_Y_Descending(const void *a, const void *b);
[[nodiscard]] OrderResult Compare_Dimension_Points_Y_Ascending(const void *a, const void *b);

// The points projected onto the line through (x0, y0) in the direction angle
// (radians) and dimensioned along it. unit "cm": Plot_Unit_Dimension with the
// divisor g; "mm": Plot_Length_Dimension; anything else or null: metres.
// placement is used by "cm" and "mm". With fewer than two points nothing is
// drawn and nothing freed. Returns the largest result of the dimensions (>= 0).
double Plot_Dimension_Chain_On_Line(PtrArr *points, const char *unit, double x0, double y0, double angle,
                                    double t, double g, int placement);

// A horizontal (kinds 0, 2) chain at y = position or a vertical one (kinds 1,
// 3) at x = position. Pairs closer than 0.00001 across the chain are skipped.
// A kind outside 0..3 or fewer than two points: nothing drawn or freed, 0.
double Plot_Dimension_Chain(PtrArr *points, const char *unit, int kind, double position, double t, double g,
                            int placement);

// Frees the work arrays the chain functions keep between calls.
void Reset_Dimension_Chain_State(void);
