// Section builders and a law-table evaluator shared by the general
// cross-section tests.
#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "kvixextr/xmasque/xmasque.h"
#include "kvixextr/xmasque/xmqelem.h"

namespace xmqfix {

// Stress of a law table at the strain, straight from the definition of the
// segment kinds: the first segment whose upper bound is >= e; x = (e - x0) b.
inline double table_stress(const XmasqueLawBlock &block, double e)
{
    for (int i = 0; i < block.segment_count; i++) {
        const XmasqueLawSegment &s = block.segments[i];
        if (s.upper < e)
            continue;
        if (s.kind < 0)
            return 0.0;
        const double x = (e - s.x0) * s.b;
        double f = 0.0;
        switch (s.kind) {
        case 0:
            f = 0.0;
            break;
        case 1:
            f = x;
            break;
        case 2:
            f = x * (2.0 - x);
            break;
        case 4:
            f = x < 1.0 ? x * (s.n - x) / (1.0 + (s.n - 2.0) * x) : 1.0;
            break;
        case 5:
            f = x < 1.0 ? 3.0 * x / (2.0 + x * x * x) : 1.0;
            break;
        case 6:
            f = x < 1.0 ? 1.0 - std::sqrt(1.0 - x * x) : 1.0;
            break;
        default:
            f = x < 1.0 ? 1.0 - std::pow(1.0 - x, s.n) : 1.0;
            break;
        }
        return s.offset + s.a * f;
    }
    return 0.0;
}

// A copy of a built-in law added to the section (as the reinforced-concrete
// builder does it).
inline XmasqueLaw *add_builtin_copy(XmasqueSection *s, const char *name)
{
    XmasqueLaw *law = Copy_Xmasque_Law(Find_Xmasque_Builtin_Law(name));
    if (!Add_Xmasque_Law(s, law)) {
        Free_Xmasque_Law(law);
        return nullptr;
    }
    return law;
}

// A closed polygon group through the points, in the order given (counter-
// clockwise for material, clockwise for a hole); node and edge numbers start
// at first.
inline XmasqueGroup *add_polygon(XmasqueSection *s, int number, XmasqueLaw *law,
                                 const std::vector<std::pair<double, double>> &pts, int first = 1)
{
    XmasqueGroup *g = Create_Xmasque_Polygon_Group(number, law);
    Add_Xmasque_Group(s, g);
    std::vector<XmasqueNode *> nodes;
    for (size_t i = 0; i < pts.size(); i++) {
        XmasqueNode *n = Create_Xmasque_Node(first + (int)i, pts[i].first, pts[i].second);
        Add_Xmasque_Node(s, n);
        nodes.push_back(n);
    }
    for (size_t i = 0; i < nodes.size(); i++) {
        XmasqueEdge *e = Create_Xmasque_Edge(first + (int)i, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        Add_Xmasque_Edge(s, e);
        Add_Xmasque_Polygon_Edge(g, e);
    }
    return g;
}

// One point group per bar.
inline void add_bars(XmasqueSection *s, int first_number, XmasqueLaw *law,
                     const std::vector<std::pair<double, double>> &pts, double area)
{
    for (size_t i = 0; i < pts.size(); i++) {
        XmasqueNode *n = Create_Xmasque_Node(100 + (int)i, pts[i].first, pts[i].second);
        Add_Xmasque_Node(s, n);
        XmasqueGroup *g = Create_Xmasque_Point_Group(first_number + (int)i, law);
        Add_Xmasque_Group(s, g);
        Add_Xmasque_Group_Point(g, n, area);
    }
}

// Rectangle y -15 ... 15, z -25 ... 25 of "B25" with four bars of
// "BSt 500 SA" at y = +-10, z = +-20.
inline XmasqueSection *make_rc_rectangle()
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = add_builtin_copy(s, "B25");
    XmasqueLaw *steel = add_builtin_copy(s, "BSt 500 SA");
    add_polygon(s, 1, concrete, {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}});
    add_bars(s, 2, steel, {{-10, -20}, {10, -20}, {10, 20}, {-10, 20}}, 3.14);
    return s;
}

} // namespace xmqfix
