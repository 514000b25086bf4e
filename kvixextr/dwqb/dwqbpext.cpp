// Point functions of the thin-walled solver for outside callers.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/dwqb/dwqbpext.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbwarp.h"

namespace {

void clear(double *v, int n)
{
    for (int k = 0; k < n; k++)
        v[k] = 0.0;
}

// The line of id for a point function, with its five outputs cleared first;
// null when there is no output or no such line.
const DwqbLine *line_for_point(int id, double out[5])
{
    // A null output answers like an unknown id, before any lookup. Clearing comes ahead of the
    // search so that the caller reads five zeros when the id is not found.
    if (!out)
        return nullptr;
    clear(out, 5);
    return Find_DWQB_Line(id);
}

// Kind 1 is passed on and any other number counts as 0, so an unknown angle kind is not reported.
// The two public forms differ only in the eval function handed in; lookup, clearing and return
// value are shared.
int shear_flows(int id, double xi, int kind, double angle, DwqbLineValuesEval eval, double out[5])
{
    const DwqbLine *l = line_for_point(id, out);
    if (!l)
        return 0;
    Calc_DWQB_Line_Shear_Flow_With(l, kind == 1 ? 1 : 0, xi, angle, 0, eval, out);
    return 1;
}

int point_warping(int id, double xi, int kind, double y, double z, DwqbLineValuesEval eval, double out[5])
{
    const DwqbLine *l = line_for_point(id, out);
    if (!l)
        return 0;
    Calc_DWQB_Warping_Values_With(l, kind, xi, y, z, 0, eval, out);
    return 1;
}

// The part walker's on_line callback for one line only.
struct OneLine {
    int id;
    int (*scan)(DwqbLine *, int, void *);
    void *state;
};

int scan_one_line(DwqbLine *line, int kind, void *user)
{
    // user must point to a OneLine. A null line or one with another id answers 1 without reaching
    // the scan, so its values never mix into the records; the matching line passes back the scan's
    // own answer.
    const OneLine *one = static_cast<const OneLine *>(user);
    if (!line || line->id != one->id)
        return 1;
    return one->scan(line, kind, one->state);
}

void walk_lines(OneLine *one)
{
    // The walker starts zeroed, so on_line is the one callback set. It gets just a pointer to one,
    // which the caller must keep alive during the walk.
    DwqbPartWalker w = {};
    w.on_line = scan_one_line;
    w.user_line = one;
    Walk_DWQB_Parts(&w);
}

// Copies the two records of a scan to the caller's outputs (each may be
// none) and returns found.
int hand_back(const double lo[5], const double hi[5], double *min, double *max, int found)
{
    // The records are copied even when found is 0: they began as zeros, so the caller gets zeros
    // and not old contents.
    for (int k = 0; k < 5; k++) {
        if (min)
            min[k] = lo[k];
        if (max)
            max[k] = hi[k];
    }
    return found;
}

int shear_entries(int id, double angle, int count, DwqbLineValuesEval eval, double min[5], double max[5])
{
    double lo[5] = {}, hi[5] = {};
    // The state refers to lo and hi, and one refers to st, so all of them must outlive the walk. A
    // count of 1, 0 or below becomes 11, while 2 stays 2.
    DwqbShearExtremesState st = {0, 0, count < 2 ? 11 : count, 0, angle, lo, hi, eval};
    OneLine one = {id, Update_DWQB_Shear_Flow_Extremes, &st};
    if (Find_DWQB_Line(id))
        walk_lines(&one);
    return hand_back(lo, hi, min, max, st.started);
}

int warping_entries(int id, double y, double z, int count, DwqbLineValuesEval eval, double min[5], double max[5])
{
    double lo[5] = {}, hi[5] = {};
    DwqbWarpingExtremesState st = {0, 0, count < 2 ? 11 : count, 0, y, z, lo, hi, eval};
    OneLine one = {id, Update_DWQB_Warping_Extremes, &st};
    // Without a line of this id the walk is skipped, started stays 0 and both records go back as
    // zeros.
    if (Find_DWQB_Line(id))
        walk_lines(&one);
    return hand_back(lo, hi, min, max, st.started);
}

} // namespace

int Calc_DWQB_Line_Shear_Flows(int line_id, double xi, int angle_kind, double angle, double out[5])
{
    return shear_flows(line_id, xi, angle_kind, angle, Eval_DWQB_Line_Values, out);
}

int Calc_DWQB_Line_Shear_Flows_Alt(int line_id, double xi, int angle_kind, double angle, double out[5])
{
    return shear_flows(line_id, xi, angle_kind, angle, Eval_DWQB_Line_Samples, out);
}

int Scan_DWQB_Shear_Entries(int line_id, double angle, int count, double min[5], double max[5])
{
    return shear_entries(line_id, angle, count, Eval_DWQB_Line_Values, min, max);
}

int Scan_DWQB_Shear_Entries_Alt(int line_id, double angle, int count, double min[5], double max[5])
{
    return shear_entries(line_id, angle, count, Eval_DWQB_Line_Samples, min, max);
}

int Calc_DWQB_Point_Warping(int line_id, double xi, int kind, double y, double z, double out[5])
{
    return point_warping(line_id, xi, kind, y, z, Eval_DWQB_Line_Values, out);
}

int Calc_DWQB_Point_Warping_Alt(int line_id, double xi, int kind, double y, double z, double out[5])
{
    return point_warping(line_id, xi, kind, y, z, Eval_DWQB_Line_Samples, out);
}

int Scan_DWQB_Warping_Entries(int line_id, double y, double z, int count, double min[5], double max[5])
{
    return warping_entries(line_id, y, z, count, Eval_DWQB_Line_Values, min, max);
}

int Scan_DWQB_Warping_Entries_Alt(int line_id, double y, double z, int count, double min[5], double max[5])
{
    return warping_entries(line_id, y, z, count, Eval_DWQB_Line_Samples, min, max);
}

int Scan_DWQB_Line_Stresses(int line_id, double xi, double side, int count, double first[6], double second[6])
{
    if (first)
        clear(first, 6);
    if (second)
        clear(second, 6);
    DwqbOutlineScan scan = {};
    scan.line_id = line_id;
    scan.xi = xi;
    scan.side = side;
    // The lower limit is 2 here, not 11 as in the entry scans.
    scan.count = count < 2 ? 2 : count;
    OneLine one = {line_id, Scan_DWQB_Line_Outline, &scan};
    const DwqbLine *l = Find_DWQB_Line(line_id);
    if (l)
        walk_lines(&one);
    // found stays 0 when no line was scanned. This return also keeps a null l away from the point
    // functions below, so it must come before them.
    if (!scan.found)
        return 0;
    double y, z, yc, zc, ya, za, yb, zb;
    Calc_DWQB_Line_Outline_Point(l, xi, side, &y, &z);
    Calc_DWQB_Line_Centre_Point(l, xi, &yc, &zc);
    Calc_DWQB_Line_Outline_Point(l, xi, -1.0, &ya, &za);
    Calc_DWQB_Line_Outline_Point(l, xi, 1.0, &yb, &zb);
    if (first) {
        const double f[6] = {scan.y_min, scan.y_max, scan.z_min, scan.z_max, xi, side};
        for (int k = 0; k < 6; k++)
            first[k] = f[k];
    }
    if (second) {
        // The width is the distance between the points at sides -1 and +1 for the same xi,
        // whatever side was asked for: (0, -5) and (0, 5) give 10.
        const double s[6] = {y, z, yc, zc, (double)scan.count, std::hypot(yb - ya, zb - za)};
        for (int k = 0; k < 6; k++)
            second[k] = s[k];
    }
    return 1;
}
