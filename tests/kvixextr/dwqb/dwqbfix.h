// Small model builders and outline sums shared by the thin-walled solver tests.
#pragma once
#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbwing.h"
#include "host/consts.h"

namespace dwqbfix {

inline DwqbLineGeometry geometry(double t, double rise = 0.0)
{
    DwqbLineGeometry g = {};
    g.t_a = g.t_b = t;
    g.rise = rise;
    return g;
}

// One line 1 of constant thickness t from node 1 at (y_a, z_a) to node 2 at
// (y_b, z_b).
inline void build_line(double y_a, double z_a, double y_b, double z_b, double t)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, y_a, z_a);
    Add_DWQB_Node(2, y_b, z_b);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, t);
}

// The same line with the geometry g.
inline void build_line(double y_a, double z_a, double y_b, double z_b, const DwqbLineGeometry &g)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, y_a, z_a);
    Add_DWQB_Node(2, y_b, z_b);
    Add_DWQB_Line(1, 0, 1, 2, &g);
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
    // A flange half with the fillet at its web end.
    auto flange = [&](int id, int a, int b, int fillet) {
        DwqbLineGeometry g = geometry(tf);
        g.radius[fillet] = r;
        Add_DWQB_Line(id, 0, a, b, &g);
    };
    flange(1, 1, 2, DWQB_RAD_B_POS);
    flange(2, 2, 3, DWQB_RAD_A_POS);
    flange(3, 4, 5, DWQB_RAD_B_NEG);
    flange(4, 5, 6, DWQB_RAD_A_NEG);
    DwqbLineGeometry g = geometry(tw);
    for (double &x : g.radius) x = r;
    Add_DWQB_Line(5, 0, 2, 5, &g);
}

// A solid rectangle b wide and h high as one plate along z, centred on the
// origin.
inline void build_centred_plate(double b, double h)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, -h / 2);
    Add_DWQB_Node(2, 0, h / 2);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, b);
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

// The outline-mode steps up to torsion and warping: winged edges, outlines,
// result tree, outline integrals, shear and torsion. Returns the error word.
inline int run_outline_steps(void)
{
    if (build_outlines() == 0 && Init_DWQB_Result_Buffer() == 0) {
        Calc_DWQB_Outline_Integrals();
        Calc_DWQB_Shear_Results();
        Calc_DWQB_Torsion_Results();
    }
    return DWQB_Error;
}

// Channel of centre-line height h and flange width b: the web on the z axis,
// the flanges towards +y.
inline void build_channel(double h, double b, double tw, double tf)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, b, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, h);
    Add_DWQB_Node(4, b, h);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, tf);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, tw);
    Add_DWQB_Line_Const_Thickness(3, 3, 4, tf);
}

// Unequal angle with its corner at (2, 3): legs of 10 (t 0.8) along y and
// 7 (t 0.6) along z.
inline void build_angle(void)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 12, 3);
    Add_DWQB_Node(2, 2, 3);
    Add_DWQB_Node(3, 2, 10);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.8);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, 0.6);
}

// Closed circular tube of centre-line radius R about (yc, zc) from four
// quarter arcs, wall t.
inline void build_tube(double R, double t, double yc = 0, double zc = 0)
{
    Reset_DWQB_Model();
    for (int i = 0; i < 4; i++) Add_DWQB_Node(i + 1, yc + R * std::cos(i * PI / 2), zc + R * std::sin(i * PI / 2));
    const double rise = R * (1.0 - std::cos(PI / 4));
    for (int i = 0; i < 4; i++) {
        DwqbLineGeometry g = geometry(t, -rise);
        Add_DWQB_Line(i + 1, 0, i + 1, (i + 1) % 4 + 1, &g);
    }
}

// The value block of the first root.
inline const double *section_block(void)
{
    return Get_DWQB_Result_Root()->v;
}

// I_T = T_1 + M_T of the section.
inline double torsion_constant(void)
{
    return section_block()[DWQB_RV_T1] + section_block()[DWQB_RV_MT];
}

}  // namespace dwqbfix
