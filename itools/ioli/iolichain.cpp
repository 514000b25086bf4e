// Dimension chains of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolichain.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstring>

// Work arrays of the first form: grown on every call, freed before it returns.
static double *Chain_X = nullptr;
static double *Chain_Y = nullptr;
static int *Chain_Index = nullptr;

void Plot_Projected_Dimension_Chain(int n, const double *xs, const double *ys, double lx1, double ly1,
                                    double lx2, double ly2, double t)
{
    if (n < 2 || !xs || !ys)
        return;
    Copy_Double_Array(n, &Chain_X, xs);
    Copy_Double_Array(n, &Chain_Y, ys);
    Project_Points_On_Line(n, Chain_X, Chain_Y, lx1, ly1, lx2, ly2);
    Chain_Index = (int *)Realloc_Mem(Chain_Index, n * (int)sizeof(int), 0);
    // The chain runs in the direction from the line's first point to its second.
    if (Round_To_Decimals(fabs(lx2 - lx1), 5) != 0.0)
        Sort_Index_Doubles(n, Chain_X, Chain_Index, lx2 > lx1);
    else
        Sort_Index_Doubles(n, Chain_Y, Chain_Index, ly2 > ly1);
    for (int i = 0; i + 1 < n; ++i) {
        int a = Chain_Index[i], b = Chain_Index[i + 1];
        // Pairs closer than 0.01 are left out by the metre rule itself.
        Plot_Metre_Dimension(Chain_X[a], Chain_Y[a], Chain_X[b], Chain_Y[b], t);
    }
    Free_Mem(&Chain_X);
    Free_Mem(&Chain_Y);
    Free_Mem(&Chain_Index);
}

int Add_Dimension_Point(PtrArr *points, double x, double y)
{
    if (!points)
        return 0;
    DimensionPoint *p = (DimensionPoint *)Alloc_Block(__FILE__, __LINE__, "DimensionPoint", sizeof *p);
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    if (!Insert_PtrArr_Item(points, points->count, p)) {
        Free_Block(__FILE__, __LINE__, "DimensionPoint", p);
        return 0;
    }
    return 1;
}

static int compare(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

OrderResult Compare_Dimension_Points_X_Descending(const void *a, const void *b)
{
    return compare(((const DimensionPoint *)b)->x, ((const DimensionPoint *)a)->x);
}

OrderResult Compare_Dimension_Points_X_Ascending(const void *a, const void *b)
{
    return compare(((const DimensionPoint *)a)->x, ((const DimensionPoint *)b)->x);
}

OrderResult Compare_Dimension_Points_Y_Descending(const void *a, const void *b)
{
    return compare(((const DimensionPoint *)b)->y, ((const DimensionPoint *)a)->y);
}

OrderResult Compare_Dimension_Points_Y_Ascending(const void *a, const void *b)
{
    return compare(((const DimensionPoint *)a)->y, ((const DimensionPoint *)b)->y);
}

// One dimension of a chain labelled by its unit.
static double unit_dimension(const char *unit, const DimensionPoint *p, const DimensionPoint *q, double t,
                             double g, int placement)
{
    if (unit && strcmp(unit, "cm") == 0)
        return Plot_Guarded_Unit_Dimension(p->x, p->y, q->x, q->y, t, g, placement);
    if (unit && strcmp(unit, "mm") == 0)
        return Plot_Length_Dimension(p->x, p->y, q->x, q->y, t, placement);
    return Plot_Metre_Dimension(p->x, p->y, q->x, q->y, t);
}

static DimensionPoint *point(const PtrArr *points, int i)
{
    return (DimensionPoint *)Get_PtrArr_Item(points, i);
}

static void free_point(DimensionPoint *p)
{
    Free_Block(__FILE__, __LINE__, "DimensionPoint", p);
}

// Frees every point and empties the array.
static void free_chain(PtrArr *points)
{
    for (int i = 0; i < points->count; ++i)
        free_point(point(points, i));
    Clear_PtrArr(points);
}

double Plot_Dimension_Chain_On_Line(PtrArr *points, const char *unit, double x0, double y0, double angle,
                                    double t, double g, int placement)
{
    if (!points || points->count < 2)
        return 0.0;
    int n = points->count;
    // Orthogonal projection: in the frame of the line every point takes the
    // cross coordinate of the line's point.
    double lx = x0, ly = y0;
    Transform_Points(&lx, &ly, 1, 0.0, 0.0, angle, 1.0);
    double low = 1e300, high = -1e300;
    for (int i = 0; i < n; ++i) {
        DimensionPoint *p = point(points, i);
        Transform_Points(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = ly;
        Transform_Points_Back(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        low = fmin(low, p->x);
        high = fmax(high, p->x);
    }
    // Ordered by x; on a vertical line, where x tells the points apart only by
    // rounding, by y.
    if (high - low < 0.00001)
        Sort_PtrArr(points, Compare_Dimension_Points_Y_Ascending);
    else
        Sort_PtrArr(points, Compare_Dimension_Points_X_Ascending);
    double result = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        double r = unit_dimension(unit, point(points, i), point(points, i + 1), t, g, placement);
        result = fmax(result, r);
    }
    free_chain(points);
    return result;
}

double Plot_Dimension_Chain(PtrArr *points, const char *unit, int kind, double position, double t, double g,
                            int placement)
{
    static const PtrArrItemCompare Order[4] = {
        Compare_Dimension_Points_X_Descending, Compare_Dimension_Points_Y_Descending,
        Compare_Dimension_Points_X_Ascending, Compare_Dimension_Points_Y_Ascending};
    if (!points || points->count < 2 || kind < 0 || kind > 3)
        return 0.0;
    Sort_PtrArr(points, Order[kind]);
    bool horizontal = kind == 0 || kind == 2;
    double result = 0.0;
    for (int i = 0; i + 1 < points->count; ++i) {
        DimensionPoint *p = point(points, i), *q = point(points, i + 1);
        if (horizontal) {
            if (fabs(p->x - q->x) < 0.00001)
                continue;
            p->y = q->y = position;
        } else {
            if (fabs(p->y - q->y) < 0.00001)
                continue;
            p->x = q->x = position;
        }
        result = fmax(result, unit_dimension(unit, p, q, t, g, placement));
    }
    free_chain(points);
    return result;
}

void Reset_Dimension_Chain_State(void)
{
    Free_Mem(&Chain_X);
    Free_Mem(&Chain_Y);
    Free_Mem(&Chain_Index);
}
