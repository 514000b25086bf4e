// Small model builders and outline sums shared by the thin-walled solver tests.
#pragma once
#include <cmath>

#include "kvixextr/dwqb.h"
#include "kvixextr/dwqbqry.h"
#include "kvixextr/dwqbwing.h"
#include "host/consts.h"

namespace dwqbfix {

inline DwqbLineGeometry geometry(double t, double rise = 0.0)
{
    DwqbLineGeometry g = {};
    g.t_a = g.t_b = t;
    g.rise = rise;
    return g;
}

// Rolled I section in the profile code's axes (z downwards from the top
// edge): flange centre lines at z = tf/2 and h - tf/2, the web between the
// flange junction nodes, root fillets of radius r.
inline void build_i(double h, double b, double tw, double tf, double r)
{
    Reset_DWQB_Model();
    const double zt = tf / 2, zb = h - tf / 2;
    Add_DWQB_Node(1, -b / 2, zt);
    Add_DWQB_Node(2, 0, zt);
    Add_DWQB_Node(3, b / 2, zt);
    Add_DWQB_Node(4, -b / 2, zb);
    Add_DWQB_Node(5, 0, zb);
    Add_DWQB_Node(6, b / 2, zb);
    DwqbLineGeometry g = geometry(tf);
    g.radius[DWQB_RAD_B_POS] = r;
    Add_DWQB_Line(1, 0, 1, 2, &g);
    g = geometry(tf);
    g.radius[DWQB_RAD_A_POS] = r;
    Add_DWQB_Line(2, 0, 2, 3, &g);
    g = geometry(tf);
    g.radius[DWQB_RAD_B_NEG] = r;
    Add_DWQB_Line(3, 0, 4, 5, &g);
    g = geometry(tf);
    g.radius[DWQB_RAD_A_NEG] = r;
    Add_DWQB_Line(4, 0, 5, 6, &g);
    g = geometry(tw);
    for (double &x : g.radius) x = r;
    Add_DWQB_Line(5, 0, 2, 5, &g);
}

// Closed rectangular box of centre-line width b and height h, wall t,
// nodes counter-clockwise from (0, 0).
inline void build_box(double b, double h, double t)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, b, 0);
    Add_DWQB_Node(3, b, h);
    Add_DWQB_Node(4, 0, h);
    for (int i = 1; i <= 4; i++) Add_DWQB_Line_Const_Thickness(i, i, i % 4 + 1, t);
}

// Region integrals of the area inside the outlines of all lines.
inline DwqbRegionIntegrals outline_integrals(void)
{
    DwqbRegionIntegrals ri = {};
    DwqbRegionAccumulator acc = {&ri, 0};
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        for (const DwqbOutlineSegment &s : l->seg) {
            if (!Is_DWQB_Segment_Used(&s)) continue;
            if (s.type & DWQB_SEG_ARC)
                Walk_DWQB_Outline_Segment(&s, -1, Accumulate_DWQB_Region_Segment, &acc);
            else
                Accumulate_DWQB_Region_Integrals(&ri, &acc.started, s.y0, s.z0, s.y1, s.z1);
        }
    return ri;
}

// Builds the winged-edge structure and the outlines; returns the first error.
inline int build_outlines(void)
{
    int a = Winged_Edge_Structure();
    int b = Set_Line_Outlines();
    return a ? a : b;
}

}  // namespace dwqbfix
