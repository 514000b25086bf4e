// Thin-walled models that the solver benchmarks share.
#pragma once
#include "kvixextr/dwqb/dwqb.h"

// A rolled I of 300 x 300 mm (web 11, flanges 19, root radius 27) in cm.
inline void build_rolled_i(void)
{
    const double h = 30, b = 30, tw = 1.1, tf = 1.9, r = 2.7;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, -b / 2, tf / 2);
    Add_DWQB_Node(2, 0, tf / 2);
    Add_DWQB_Node(3, b / 2, tf / 2);
    Add_DWQB_Node(4, -b / 2, h - tf / 2);
    Add_DWQB_Node(5, 0, h - tf / 2);
    Add_DWQB_Node(6, b / 2, h - tf / 2);
    DwqbLineGeometry g = {tf, tf, 0, 0, 0, {0, 0, r, 0}};
    Add_DWQB_Line(1, 0, 1, 2, &g);
    g = {tf, tf, 0, 0, 0, {r, 0, 0, 0}};
    Add_DWQB_Line(2, 0, 2, 3, &g);
    g = {tf, tf, 0, 0, 0, {0, 0, 0, r}};
    Add_DWQB_Line(3, 0, 4, 5, &g);
    g = {tf, tf, 0, 0, 0, {0, r, 0, 0}};
    Add_DWQB_Line(4, 0, 5, 6, &g);
    g = {tw, tw, 0, 0, 0, {r, r, r, r}};
    Add_DWQB_Line(5, 0, 2, 5, &g);
}
