// Plate strips of the thin-walled model: runs of collinear lines with their
// flat width, mean thickness, end support and fillet shares.
#include "kvixextr/dwqb/dwqbstrp.h"

#include <cmath>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbtree.h"

namespace {

// Direction of a chord, as an undirected angle in (0, π].
double direction(const DwqbNode *a, const DwqbNode *b)
{
    double w = std::atan2(b->y - a->y, b->z - a->z);
    if (w <= 0.0)
        w += PI;
    return w;
}

int joins(const DwqbLine *l, const DwqbNode *a, const DwqbNode *b)
{
    return (l->node_a == a && l->node_b == b) || (l->node_a == b && l->node_b == a);
}

int left_out(const DwqbLine *l, int outline)
{
    return outline && l->result && l->result->r.head.kind == DWQB_KIND_LINE_NO_AREA;
}

// The far node of a line from node n.
const DwqbNode *far_node(const DwqbLine *l, const DwqbNode *n)
{
    return l->node_a == n ? l->node_b : l->node_a;
}

struct Strip {
    int k;
    const DwqbLine *first;       // the line the strip grew from
    const DwqbLine *end_line[2]; // end lines at the A and B end
    const DwqbNode *end_node[2]; // end nodes
    double sum_l, sum_lt;
};

// Grows the strip from one end of its first line.
void grow(Strip *s, int end, int outline)
{
    const DwqbLine *last = s->first;
    const DwqbNode *node = end == 0 ? s->first->node_a : s->first->node_b;
    while (node->use_count == 2) {
        DwqbLine *next = Find_DWQB_Collinear_Line(s->first->node_a, s->first->node_b, last, node);
        // A line already in this strip closes a loop of collinear lines;
        // a line without area belongs to no strip.
        if (!next || next->mark == s->k || left_out(next, outline))
            break;
        next->mark = s->k;
        s->sum_l += next->length;
        s->sum_lt += next->length * next->t_m;
        last = next;
        node = far_node(next, node);
    }
    s->end_line[end] = last;
    s->end_node[end] = node;
}

int list_position(const DwqbLine *line)
{
    int k = 0;
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next, k++)
        if (l == line)
            return k;
    return -1;
}

// Fillet fraction of the end line E at the strip end node: from its face
// segments 2 (d = -1) and 7 (d = +1).
double fillet_fraction(const DwqbLine *E, const DwqbNode *node, int rule)
{
    const DwqbOutlineSegment &s2 = E->seg[2], &s7 = E->seg[7];
    const int have2 = Is_DWQB_Segment_Used(&s2), have7 = Is_DWQB_Segment_Used(&s7);
    const int at_a = E->node_a == node;
    // Segment 2 starts at A, segment 7 ends at A.
    const double phi2 = at_a ? (1.0 + s2.xi0) / 2.0 : (1.0 - s2.xi1) / 2.0;
    const double phi7 = at_a ? (1.0 + s7.xi1) / 2.0 : (1.0 - s7.xi0) / 2.0;
    const int counts2 = have2 && (rule == 0 ? phi2 > 0.0 : phi2 < 0.0);
    if (have7) {
        const double p2 = counts2 ? phi2 : 0.0;
        return rule == 0 ? std::fmax(p2, phi7) : std::fmin(p2, phi7);
    }
    return counts2 ? phi2 : 0.0;
}

// Thickness of a line at its end at node.
double end_thickness(const DwqbLine *l, const DwqbNode *node, int near)
{
    const int at_a = l->node_a == node;
    return (at_a == near) ? l->t_a : l->t_b;
}

} // namespace

DwqbLine *Find_DWQB_Collinear_Line(const DwqbNode *ref_a, const DwqbNode *ref_b, const DwqbLine *skip,
                                   const DwqbNode *node)
{
    if (!ref_a || !ref_b || !node)
        return nullptr;
    const double a1 = direction(ref_a, ref_b);
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (l == skip || !l->node_a || !l->node_b || (l->node_a != node && l->node_b != node))
            continue;
        if (joins(l, ref_a, ref_b))
            continue;
        const double d = std::fabs(direction(l->node_a, l->node_b) - a1);
        if (d < 0.1 || d > PI - 0.1)
            return l;
    }
    return nullptr;
}

int Calc_DWQB_Plate_Strips(int outline, int fillet_rule)
{
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        l->mark = 0;
    int k = 1;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (l->mark)
            continue;
        if (left_out(l, outline) || !l->node_a || !l->node_b) {
            l->strip_int[DWQB_STRIP_SUPPORT] = DWQB_STRIP_LEFT_OUT;
            l->mark = -1;
            continue;
        }
        Strip s = {};
        s.k = k;
        s.first = l;
        l->mark = k;
        s.sum_l = l->length;
        s.sum_lt = l->length * l->t_m;
        grow(&s, 0, outline);
        grow(&s, 1, outline);

        int support = 0;
        for (int e = 0; e < 2; e++)
            if (s.end_node[e]->use_count >= 2)
                support |= 1 << e;
        const double t_mean = s.sum_l > 0.0 ? s.sum_lt / s.sum_l : 0.0;

        DwqbLine *head = nullptr;
        for (DwqbLine *m = DWQB_Model.line_head; m; m = m->next)
            if (m->mark == k) {
                head = m;
                break;
            }
        int rev[2], idx[2];
        for (int e = 0; e < 2; e++) {
            rev[e] = s.end_line[e]->node_a != s.end_node[e];
            idx[e] = list_position(s.end_line[e]);
        }
        double share[2] = {0.0, 0.0};
        double c = s.sum_l, t = t_mean;
        if (outline && s.sum_l > 0.0) {
            double sum_lt = s.sum_lt;
            for (int e = 0; e < 2; e++) {
                if (!(support & (1 << e)))
                    continue;
                const DwqbLine *E = s.end_line[e];
                const double u = fillet_fraction(E, s.end_node[e], fillet_rule);
                if (u == 0.0)
                    continue;
                const double removed = E->length * u;
                share[e] = removed / s.sum_l;
                c -= removed;
                const double t_near = end_thickness(E, s.end_node[e], 1);
                const double t_far = end_thickness(E, s.end_node[e], 0);
                sum_lt -= removed * 0.5 * ((2.0 - u) * t_near + u * t_far);
            }
            t = c > 0.0 ? sum_lt / c : 0.0;
        }
        if (c < 0.0)
            c = 0.0;
        if (t < 1e-6)
            t = 1e-6;
        for (DwqbLine *m = head; m; m = m->next) {
            if (m->mark != k)
                continue;
            m->strip_int[DWQB_STRIP_REV_A] = rev[0];
            m->strip_int[DWQB_STRIP_REV_B] = rev[1];
            m->strip_int[DWQB_STRIP_END_A] = idx[0];
            m->strip_int[DWQB_STRIP_END_B] = idx[1];
            m->strip_int[DWQB_STRIP_SUPPORT] = m == head ? support : -support;
            m->strip_dbl[DWQB_STRIP_T] = t;
            m->strip_dbl[DWQB_STRIP_C] = c;
            m->strip_dbl2[DWQB_STRIP_SHARE_A] = share[0];
            m->strip_dbl2[DWQB_STRIP_SHARE_B] = share[1];
        }
        k++;
    }
    return k - 1;
}
