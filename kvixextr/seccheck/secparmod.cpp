// Section models of plate-built and simple shapes from their dimensions.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secparmod.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "kvixextr/seccheck/secmodel.h"

namespace {

// Turns a handful of plate dimensions into a section model of nodes joined by straight or curved
// lines, one builder for each shape. A builder works out the plate mid-lines, lists the nodes and
// then the lines that refer to them by index, and hands both lists to make_model, which alone
// creates and fills the model. Plates are split wherever another plate meets them, so that both
// end at a common node. No state is kept between calls, and a caller gets either a completely
// filled model or none.
struct NodeAt {
    double y, z;
};
struct LineOf {
    int a, b;
    double t;
    // 0 for a straight plate, otherwise a signed value whose sign, with the order a to b, fixes
    // the side of the bulge.
    double arc;
};

// The model of the nodes and lines; none when memory fails or a value is
// not a finite number.
ProfilModel *make_model(const std::vector<NodeAt> &nodes, const std::vector<LineOf> &lines)
{
    ProfilModel *m = Create_Profil_Model((int)nodes.size(), (int)lines.size());
    if (!m)
        return nullptr;
    // The setters' answers are combined bitwise, so bit 0 must be set in each of them; one failure
    // discards the whole model below.
    int ok = 1;
    for (std::size_t i = 0; i < nodes.size(); i++)
        ok &= Set_Profil_Model_Node(m, (int)i, nodes[i].y, nodes[i].z);
    // The thickness goes in twice because it is the same at both ends of the line.
    for (std::size_t i = 0; i < lines.size(); i++)
        ok &= Set_Profil_Model_Line(m, (int)i, lines[i].a, lines[i].b, lines[i].arc, lines[i].t, lines[i].t, 0, 0, 0,
                                    0, 0, 0);
    if (!ok) {
        Free_Profil_Model(m);
        return nullptr;
    }
    return m;
}

} // namespace

ProfilModel *Build_Box_Model(double h, double b, double t, double t_w, double e)
{
    const double z_t = t / 2, z_b = h - t / 2;
    if (e <= t_w / 2) {
        // Flush webs: their outer faces on the plate edges 0 and b, as the
        // inset box has them when e comes down to t_w/2.
        const double y_r = b - t_w / 2, y_l = t_w / 2;
        return make_model({{y_r, z_t}, {y_l, z_t}, {y_r, z_b}, {y_l, z_b}},
                          {{0, 1, t, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t, 0}});
    }
    // Nodes 0 to 3 run from right to left along the top plate and 4 to 7 along the bottom one; the
    // webs join 1 to 5 and 2 to 6, leaving overhangs of length e outside them.
    return make_model({{b, z_t}, {b - e, z_t}, {e, z_t}, {0, z_t}, {b, z_b}, {b - e, z_b}, {e, z_b}, {0, z_b}},
                      {{0, 1, t, 0},
                       {1, 2, t, 0},
                       {2, 3, t, 0},
                       {1, 5, t_w, 0},
                       {2, 6, t_w, 0},
                       {4, 5, t, 0},
                       {5, 6, t, 0},
                       {6, 7, t, 0}});
}

ProfilModel *Build_Twin_Web_Girder_Model(double h, double b, double t_o, double t_u, double t_w, double c_o,
                                         double c_u, double b_u)
{
    const bool inset = c_o > t_w / 2;
    // From here on y_r and y_l are the web centre lines, whichever case applies, and the bottom
    // flanges are placed from them.
    const double y_r = inset ? b - c_o : b - t_w / 2, y_l = inset ? c_o : t_w / 2;
    const double z_t = t_o / 2, z_b = h - t_u / 2;
    std::vector<NodeAt> nodes;
    std::vector<LineOf> lines;
    int right, left;
    if (inset) {
        nodes = {{b, z_t}, {y_r, z_t}, {y_l, z_t}, {0, z_t}};
        lines = {{0, 1, t_o, 0}, {1, 2, t_o, 0}, {2, 3, t_o, 0}};
        right = 1;
        left = 2;
    } else {
        nodes = {{y_r, z_t}, {y_l, z_t}};
        lines = {{0, 1, t_o, 0}};
        right = 0;
        left = 1;
    }
    // Taken before the bottom nodes are appended, so k is the index of the first of them: 4 with
    // an inset top plate, 2 with a flush one.
    const int k = (int)nodes.size();
    if (c_u > t_w / 2 && b_u > c_u + t_w / 2) {
        // Each flange reaches past its web on both sides and needs three nodes. With y_r = 50, c_u
        // = 5 and b_u = 20 the right one has nodes at 55, 50 and 35. No line joins k + 2 to k + 3,
        // which keeps the bottom open. The left flange may get a negative y when c_u exceeds y_l.
        nodes.insert(nodes.end(), {{y_r + c_u, z_b},
                                   {y_r, z_b},
                                   {y_r + c_u - b_u, z_b},
                                   {y_l - c_u + b_u, z_b},
                                   {y_l, z_b},
                                   {y_l - c_u, z_b}});
        lines.insert(lines.end(), {{right, k + 1, t_w, 0},
                                   {left, k + 4, t_w, 0},
                                   {k, k + 1, t_u, 0},
                                   {k + 1, k + 2, t_u, 0},
                                   {k + 3, k + 4, t_u, 0},
                                   {k + 4, k + 5, t_u, 0}});
    } else if (c_u > t_w / 2) {
        // The flange does not get past the inner web face, so only the outer overhang is modelled,
        // from the web centre line over the length c_u.
        nodes.insert(nodes.end(), {{y_r + c_u, z_b}, {y_r, z_b}, {y_l, z_b}, {y_l - c_u, z_b}});
        lines.insert(lines.end(),
                     {{right, k + 1, t_w, 0}, {left, k + 2, t_w, 0}, {k, k + 1, t_u, 0}, {k + 2, k + 3, t_u, 0}});
    } else if (b_u > t_w) {
        // Flanges pointing inwards only: b_u counts from the web centre line when the webs are
        // inset, but from the plate edge when they are flush.
        if (inset)
            nodes.insert(nodes.end(), {{y_r, z_b}, {y_r - b_u, z_b}, {y_l + b_u, z_b}, {y_l, z_b}});
        else
            nodes.insert(nodes.end(), {{y_r, z_b}, {b - b_u, z_b}, {b_u, z_b}, {y_l, z_b}});
        lines.insert(lines.end(),
                     {{right, k, t_w, 0}, {left, k + 3, t_w, 0}, {k, k + 1, t_u, 0}, {k + 2, k + 3, t_u, 0}});
    } else {
        // Without flanges there is no bottom mid-line to stop at, so the webs run to the full
        // depth h.
        nodes.insert(nodes.end(), {{y_r, h}, {y_l, h}});
        lines.insert(lines.end(), {{right, k, t_w, 0}, {left, k + 1, t_w, 0}});
    }
    return make_model(nodes, lines);
}

ProfilModel *Build_Plate_Box_Model(double h, double b, double t_o, double t_u, double t_w, double c_w, double c_u)
{
    const bool inset = c_w > t_w / 2, deep = c_u > t_u / 2;
    const double y_r = inset ? b - c_w : b - t_w / 2, y_l = inset ? c_w : t_w / 2;
    // With a raised bottom plate c_u is measured to its mid-line: h = 40 and c_u = 3 put it at 37,
    // and web stubs 3 long follow below.
    const double z_t = t_o / 2, z_b = deep ? h - c_u : h - t_u / 2;
    std::vector<NodeAt> nodes;
    std::vector<LineOf> lines;
    // The two node layouts number the lower web nodes differently; these indices let the stubs be
    // attached in the same way to either.
    int r_bottom, l_bottom;
    if (!inset) {
        nodes = {{y_r, z_t}, {y_l, z_t}, {y_r, z_b}, {y_l, z_b}};
        lines = {{0, 1, t_o, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t_u, 0}};
        r_bottom = 2;
        l_bottom = 3;
    } else {
        nodes = {{b, z_t}, {y_r, z_t}, {y_l, z_t}, {0, z_t}, {y_r, z_b}, {y_l, z_b}};
        lines = {{0, 1, t_o, 0}, {1, 2, t_o, 0}, {2, 3, t_o, 0}, {1, 4, t_w, 0}, {2, 5, t_w, 0}, {4, 5, t_u, 0}};
        r_bottom = 4;
        l_bottom = 5;
    }
    if (deep) {
        const int k = (int)nodes.size();
        nodes.insert(nodes.end(), {{y_r, h}, {y_l, h}});
        lines.insert(lines.end(), {{r_bottom, k, t_w, 0}, {l_bottom, k + 1, t_w, 0}});
    }
    return make_model(nodes, lines);
}

ProfilModel *Build_I_Model(double h, double b_o, double b_u, double t_o, double t_u, double t_w)
{
    // Half the wider flange, so that its left edge lies at y = 0: b_o = 20 and b_u = 30 give a web
    // at 15, a top flange from 5 to 25 and a bottom one from 0 to 30.
    const double y_w = (b_o > b_u ? b_o : b_u) / 2, z_t = t_o / 2, z_b = h - t_u / 2;
    return make_model({{y_w + b_o / 2, z_t},
                       {y_w, z_t},
                       {y_w - b_o / 2, z_t},
                       {y_w + b_u / 2, z_b},
                       {y_w, z_b},
                       {y_w - b_u / 2, z_b}},
                      {{0, 1, t_o, 0}, {1, 2, t_o, 0}, {1, 4, t_w, 0}, {3, 4, t_u, 0}, {4, 5, t_u, 0}});
}

ProfilModel *Build_Rectangular_Tube_Model(double h, double b, double t_f, double t_w)
{
    return make_model({{b - t_w / 2, t_f / 2}, {t_w / 2, t_f / 2}, {b - t_w / 2, h - t_f / 2}, {t_w / 2, h - t_f / 2}},
                      {{0, 1, t_f, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t_f, 0}});
}

ProfilModel *Build_Channel_Model(double h, double b, double t_f, double t_w)
{
    // The web stands at the right, and the flanges run from its centre line to their free edges at
    // y = 0.
    return make_model({{b - t_w / 2, t_f / 2}, {0, t_f / 2}, {b - t_w / 2, h - t_f / 2}, {0, h - t_f / 2}},
                      {{0, 1, t_f, 0}, {0, 2, t_w, 0}, {2, 3, t_f, 0}});
}

ProfilModel *Build_Tee_Model(double h, double b, double t_f, double t_w)
{
    // The flange is split at b / 2 to give the web a node; the web starts at the flange mid-line
    // and ends at the free edge h.
    return make_model({{b, t_f / 2}, {b / 2, t_f / 2}, {0, t_f / 2}, {b / 2, h}},
                      {{0, 1, t_f, 0}, {1, 2, t_f, 0}, {1, 3, t_w, 0}});
}

ProfilModel *Build_Angle_Model(double h, double b, double t_1, double t_2)
{
    // The vertical leg stands at the right with its free end at the top; the corner is at the
    // bottom, where both mid-lines cross.
    return make_model({{b - t_2 / 2, 0}, {b - t_2 / 2, h - t_1 / 2}, {0, h - t_1 / 2}}, {{0, 1, t_2, 0}, {1, 2, t_1, 0}});
}

ProfilModel *Build_Z_Model(double h, double b, double t_f, double t_w)
{
    // b is the width over both flanges: with b = 20 the top one runs from the web at 10 to 20, the
    // bottom one from 10 back to 0.
    return make_model({{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}},
                      {{0, 1, t_f, 0}, {1, 2, t_w, 0}, {2, 3, t_f, 0}});
}

ProfilModel *Build_Hollow_Ellipse_Model(double h, double b, double t)
{
    if (b == h) {
        // Mid-line radius: h = 20 and t = 2 give -9, matching nodes at y = 19 and y = 1. Both
        // halves carry the same sign but run in opposite directions, so they bulge to opposite
        // sides and close the ring.
        const double arc = -(h - t) / 2;
        return make_model({{b - t / 2, h / 2}, {t / 2, h / 2}}, {{0, 1, t, arc}, {1, 0, t, arc}});
    }
    double c, z_p, s_y, s_z;
    // The fit works on the semi-axes of the mid-line, depth first, and its results place the four
    // arc joints symmetrically about the centre.
    if (!Fit_Ellipse_Arcs((h - t) / 2, (b - t) / 2, &c, &z_p, &s_y, &s_z))
        return nullptr;
    // The arcs go round in one sense, the last returning to node 0, so all four take the same
    // sign.
    return make_model({{b / 2 + c, h / 2 + z_p}, {b / 2 - c, h / 2 + z_p}, {b / 2 - c, h / 2 - z_p}, {b / 2 + c, h / 2 - z_p}},
                      {{0, 1, t, -s_z}, {1, 2, t, -s_y}, {2, 3, t, -s_z}, {3, 0, t, -s_y}});
}

ProfilModel *Build_Flat_Model(double h, double t)
{
    return make_model({{t / 2, 0}, {t / 2, h}}, {{0, 1, t, 0}});
}
