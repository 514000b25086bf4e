// Section contours: face chains from the solver's outlines, the walk that
// joins them into loops, contours with holes, circles, loops given point by
// point, and their graphic records.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/seccontour.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/seccheck/secmodel.h"

namespace {

// A chain of points under construction (owned until it becomes a loop).
struct Chain {
    // Both pointers are null for an empty chain. An empty chain also means that its points have
    // moved on, to another chain or to a loop.
    SectionContourPoint *head = nullptr, *tail = nullptr;
};

void free_points(SectionContourPoint *p);

// The one working set behind the functions of this module. A point belongs either to a chain or to
// a loop; whoever moves points must empty the source, or they would be deleted twice.
struct ContourSet {
    // The points are the set's: released with it at the end of the run.
    ~ContourSet()
    {
        for (Chain &c : chains)
            free_points(c.head);
        for (SectionContourLoop &l : loops)
            free_points(l.first);
    }
    std::vector<Chain> chains;
    // The contours and the hole lists hold addresses of elements of this vector, so it must not
    // grow or shrink once make_contours has run.
    std::vector<SectionContourLoop> loops;
    std::vector<SectionContour> contours;
    double total_area = 0.0;
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    int open = 0;    // open loop number of a point-by-point build (negative: closed)
    int setting = 0; // arc resolution of a point-by-point build
};

ContourSet set;

// Compared with dist2, hence squares: chain ends less than 0.001 apart count as joined, points
// less than 0.00001 apart as repeated.
const double NEAR_JOIN = 1e-6;   // squared distance of joined chain ends
const double NEAR_DOUBLE = 1e-10; // squared distance of a repeated point
// Collected points carry either 0 or exactly this value, so fold_midpoints can test for equality.
const double MID_MARK = 1.0;     // bulge that marks an arc midpoint while collecting

void free_points(SectionContourPoint *p)
{
    while (p) {
        SectionContourPoint *n = p->next;
        delete p;
        p = n;
    }
}

SectionContourPoint *append(Chain &c, double y, double z, double bulge)
{
    SectionContourPoint *p = new (std::nothrow) SectionContourPoint{y, z, bulge, c.tail, nullptr};
    if (!p)
        return nullptr; // the point is skipped
    if (c.tail)
        c.tail->next = p;
    else
        c.head = p;
    c.tail = p;
    return p;
}

// Moves the points of from behind the tail of to; from is emptied.
void splice(Chain &to, Chain &from)
{
    if (!from.head)
        return;
    // The nodes are relinked, not copied, so pointers to them stay valid. Emptying the source
    // afterwards marks it as used for walk_loop.
    from.head->previous = to.tail;
    if (to.tail)
        to.tail->next = from.head;
    else
        to.head = from.head;
    to.tail = from.tail;
    from.head = from.tail = nullptr;
}

void drop_head(Chain &c)
{
    SectionContourPoint *p = c.head;
    if (!p)
        return;
    c.head = p->next;
    if (c.head)
        c.head->previous = nullptr;
    else
        c.tail = nullptr;
    delete p;
}

void remove_point(Chain &c, SectionContourPoint *p)
{
    if (p->previous)
        p->previous->next = p->next;
    else
        c.head = p->next;
    if (p->next)
        p->next->previous = p->previous;
    else
        c.tail = p->previous;
    delete p;
}

double dist2(const SectionContourPoint *a, const SectionContourPoint *b)
{
    const double dy = a->y - b->y, dz = a->z - b->z;
    return dy * dy + dz * dz;
}

int chain_length(const SectionContourPoint *p)
{
    int n = 0;
    for (; p; p = p->next) n++;
    return n;
}

// Area of the circular segment between a chord c and an arc of the bulge b,
// signed as it adds to a loop: added for a negative bulge.
double arc_share(double b, double c)
{
    // The bulge is the height of the arc over its chord, not an angle or a ratio. Very short
    // chords (below 0.0001) are left out, which also keeps the divisions by c below away from
    // zero.
    if (b == 0.0 || c * c < 1e-8)
        return 0.0;
    const double s = std::fabs(b);
    double area;
    // A half circle has a chord of twice the bulge and is taken directly.
    if (std::fabs(c - 2 * s) / c < 0.0001) {
        area = PI * b * b / 2;
    } else {
        // Radius from chord and height: c = 8 and s = 2 give R = (4 + 16) / 4 = 5.
        const double R = (b * b + c * c / 4) / (2 * s);
        const double ratio = c / (2 * R);
        // Rounding can lift the ratio just above 1, where asin would give NaN; the root below is
        // guarded for the same reason.
        const double alpha = std::asin(ratio > 1.0 ? 1.0 : ratio);
        const double rest = R * R - c * c / 4;
        const double minor = R * R * alpha - (c / 2) * std::sqrt(rest > 0.0 ? rest : 0.0);
        // A height above half the chord means more than a half circle, so the small segment is
        // taken from the full circle. With R = 5 and c = 8 the small one is 11.18 (s = 2), the
        // large one 78.54 - 11.18 = 67.36 (s = 8).
        area = c - 2 * s > 0.0 ? minor : PI * R * R - minor;
    }
    return b < 0.0 ? area : -area;
}

// Signed area of the chain from first (its last point repeating the first).
double loop_area(const SectionContourPoint *first)
{
    // Cross products of neighbouring points give the polygon, arc_share the part between each
    // chord and its arc. The result is positive when the loop turns from the y axis towards the z
    // axis; make_contours tells outer loops from holes by this sign.
    double area = 0.0;
    for (const SectionContourPoint *p = first; p && p->next; p = p->next) {
        const SectionContourPoint *q = p->next;
        area += 0.5 * (p->y * q->z - p->z * q->y);
        area += arc_share(p->bulge, std::sqrt(dist2(p, q)));
    }
    return area;
}

void clear_extent(void)
{
    set.y_min = set.y_max = set.z_min = set.z_max = 0.0;
}

void grow_extent(const SectionContourPoint *p, bool *first)
{
    // The caller's flag lives across several chains or loops, so that the very first point sets
    // the limits instead of being compared with the zeros of clear_extent. Points count, the bulge
    // of an arc does not.
    for (; p; p = p->next) {
        if (*first || p->y < set.y_min) set.y_min = p->y;
        if (*first || p->y > set.y_max) set.y_max = p->y;
        if (*first || p->z < set.z_min) set.z_min = p->z;
        if (*first || p->z > set.z_max) set.z_max = p->z;
        *first = false;
    }
}

// --- collecting -------------------------------------------------------------

void add_segment_points(Chain &c, const DwqbOutlineSegment &s, int position, int mode, double ys, double zs)
{
    // A straight segment gives its start point alone. In the arc cases count * step is 2, so the
    // parameter runs from -1 up to one step before 1: the end point is left to the segment or
    // chain that follows. Mode 1 with m = 4 at position 2 gives 8 points, from -1 to 0.75.
    const int m = s.n_arc;
    int count = 1, mid_every = 0;
    double step = 0.0;
    if ((s.type & DWQB_SEG_ARC) && m >= 2) {
        const bool face = position == 2 || position == 7;
        if (mode == 1) {
            count = face ? 2 * m : m;
            step = face ? 1.0 / m : 2.0 / m;
        } else if (mode == 2) {
            count = face ? 6 : 2;
            step = face ? 1.0 / 3 : 1.0;
            // Odd points become arc midpoints: six points describe three arcs, two points one arc.
            mid_every = 2;
        } else {
            count = face ? m : 2;
            step = face ? 2.0 / m : 1.0;
        }
    }
    for (int j = 0; j < count; j++) {
        double y, z;
        Calc_DWQB_Outline_Segment_Point(-1.0 + j * step, &s, &y, &z);
        const double bulge = (mid_every && j % mid_every == 1) ? MID_MARK : 0.0;
        (void)append(c, y - ys, z - zs, bulge);
    }
}

// --- walking ----------------------------------------------------------------

struct NodeLine {
    int line;
    double angle;
};

// Direction in which a line leaves the node: the tangent of its mid-line.
double leaving_angle(const ProfilModel *model, int line, int node)
{
    const ProfilModelLine *l = model->lines[line];
    const bool at_a = l->node_a == node;
    double dy, dz;
    if (const DwqbLine *sl = Find_DWQB_Line(line)) {
        // The parameter is -1 at node a and 1 at node b. The tangent runs from a to b, like the
        // straight direction used when the solver has no such line.
        Calc_DWQB_Face_Tangent(&sl->shape, at_a ? -1.0 : 1.0, 0.0, &dy, &dz);
    } else {
        const ProfilModelNode *a = model->nodes[l->node_a], *b = model->nodes[l->node_b];
        dy = b->y - a->y;
        dz = b->z - a->z;
    }
    // Seen from node b the line leaves in the opposite direction.
    if (!at_a) {
        dy = -dy;
        dz = -dz;
    }
    return std::atan2(dz, dy);
}

// The chain that goes on where the face of chain cur ends; -1 when the
// node's lines do not give one.
int next_chain(const ProfilModel *model, int cur)
{
    const int k = cur / 2;
    const ProfilModelLine *l = model->lines[k];
    const int node = cur % 2 == 0 ? l->node_b : l->node_a;
    std::vector<NodeLine> at;
    for (int j = 0; j < model->line_count; j++) {
        const ProfilModelLine *o = model->lines[j];
        if (o->node_a == node || o->node_b == node)
            at.push_back({j, leaving_angle(model, j, node)});
    }
    // Sorts the lines at the node by rising angle, so that the neighbour in the list is the next
    // line around the node.
    for (size_t p = 0; p < at.size(); p++)
        for (size_t q = p + 1; q < at.size(); q++)
            if (at[q].angle < at[p].angle) {
                const NodeLine t = at[p];
                at[p] = at[q];
                at[q] = t;
            }
    for (size_t p = 0; p < at.size(); p++)
        if (at[p].line == k) {
            // The remainder leads from the last line back to the first. At a free end the list
            // holds line k alone, which is then its own neighbour: the walk turns around the end
            // onto the other face.
            const int k2 = at[(p + 1) % at.size()].line;
            // Picks the face that starts at this node, so that the points go on in walking
            // direction.
            return model->lines[k2]->node_a == node ? 2 * k2 : 2 * k2 + 1;
        }
    return -1;
}

// Walks from chain i until the loop is closed; 0, or -1 when a chain to go
// on with is missing.
int walk_loop(const ProfilModel *model, int i)
{
    std::vector<Chain> &ch = set.chains;
    int cur = i;
    // Each step that goes on empties one chain, which bounds the number of steps by the number of
    // chains.
    for (size_t step = 0; step <= ch.size(); step++) {
        const int nxt = next_chain(model, cur);
        // An empty chain was either used up by a loop or belongs to a line without outline; in
        // both cases the loop cannot be closed.
        if (nxt < 0 || nxt >= (int)ch.size() || !ch[nxt].head)
            return -1;
        const bool near = dist2(ch[nxt].head, ch[i].tail) < NEAR_JOIN;
        // Back at the start: the loop must end with a repeat of its first point, since loop_area
        // and the point counts rely on it. It is added unless the tail already lies there.
        if (nxt == i) {
            if (!near)
                (void)append(ch[i], ch[i].head->y, ch[i].head->z, 0.0);
            return 0;
        }
        // The joint would otherwise stand twice in the loop. A chain of one point becomes empty by
        // this, and the walk still goes on from it.
        if (near)
            drop_head(ch[nxt]);
        splice(ch[i], ch[nxt]);
        cur = nxt;
    }
    return -1; // every step empties a chain: not reached
}

void remove_doubles(Chain &c)
{
    // Starts at the second point, so p always has a predecessor and the head of the chain stays.
    SectionContourPoint *p = c.head ? c.head->next : nullptr;
    while (p) {
        SectionContourPoint *n = p->next;
        if (dist2(p->previous, p) < NEAR_DOUBLE)
            remove_point(c, p);
        p = n;
    }
}

// Arc midpoints become the bulge of the point before them.
void fold_midpoints(Chain &c)
{
    SectionContourPoint *m = c.head;
    while (m) {
        // Taken before the removal, which deletes m.
        SectionContourPoint *n = m->next;
        if (m->bulge == MID_MARK) {
            SectionContourPoint *p = m->previous, *s = m->next;
            if (p && s) {
                const double dy = s->y - p->y, dz = s->z - p->z, len = std::sqrt(dy * dy + dz * dz);
                // Signed distance of the midpoint from the chord, positive to the left of the
                // walking direction. From (0, 0) to (8, 0) with the midpoint (4, -2) it is 8 * -2
                // / 8 = -2; arc_share adds the area of such an arc. A chord of length zero gets no
                // bulge.
                p->bulge = len > 0.0 ? (dy * (m->z - p->z) - dz * (m->y - p->y)) / len : 0.0;
                remove_point(c, m);
            } else {
                m->bulge = 0.0; // a mark without both neighbours is a plain point
            }
        }
        m = n;
    }
}

// Loops of positive area become contours; each takes the holes whose first
// point lies inside its outer loop and that no earlier contour took.
int make_contours(void)
{
    set.contours.clear();
    set.total_area = 0.0;
    for (SectionContourLoop &l : set.loops)
        if (l.first && l.area > 0.0) {
            // Clears a link from an earlier pass before the holes are attached anew.
            l.next = nullptr;
            set.contours.push_back({0, l.area, &l});
            set.total_area += l.area;
        }
    std::vector<char> taken(set.loops.size(), 0);
    for (SectionContour &c : set.contours) {
        SectionContourLoop *tail = c.outer;
        for (size_t j = 0; j < set.loops.size(); j++) {
            SectionContourLoop &h = set.loops[j];
            // The test with a negation also leaves out loops of area zero and NaN, which become
            // neither contour nor hole. The taken mark keeps a hole from being linked into two
            // lists.
            if (taken[j] || !h.first || !(h.area < 0.0) || !Is_Point_In_Contour_Loop(c.outer->first, h.first->y, h.first->z))
                continue;
            taken[j] = 1;
            h.next = nullptr;
            tail->next = &h;
            tail = &h;
            c.hole_count++;
            // The area of a hole is negative, so adding it subtracts: an outer loop of 100 with a
            // hole of -36 leaves 64.
            c.area += h.area;
            set.total_area += h.area;
        }
    }
    return (int)set.contours.size();
}

// Moves the chains into loops, one per non-empty chain in chain order.
void chains_to_loops(void)
{
    set.loops.clear();
    for (Chain &c : set.chains)
        if (c.head) {
            // The stored chain ends with the repeated first point, which the count leaves out: a
            // rectangle has five points and a count of 4.
            SectionContourLoop l = {chain_length(c.head) - 1, loop_area(c.head), c.head, nullptr};
            set.loops.push_back(l);
            // The loop owns the points now; without this they would be freed twice.
            c.head = c.tail = nullptr;
        }
    set.chains.clear();
}

// Replaces the arcs of a closed chain by points; the number of points inserted.
int arcs_to_points(Chain &c, int setting)
{
    // One point per 15 degrees for setting 0, one per 6 degrees otherwise.
    const double per_degree = setting == 0 ? 1.0 / 15 : 1.0 / 6;
    int added = 0;
    for (SectionContourPoint *p = c.head; p && p->next; p = p->next) {
        const double b = p->bulge;
        SectionContourPoint *q = p->next;
        const double ch = std::sqrt(dist2(p, q));
        if (b == 0.0 || ch == 0.0)
            continue;
        // The radius takes the sign of the bulge, which puts the centre on the proper side of the
        // chord below. Bulge 2 and chord 8 give R = 5, bulge -2 gives -5.
        const double R = (4 * b * b + ch * ch) / (8 * b);
        const double ny = (p->z - q->z) / ch, nz = (q->y - p->y) / ch;
        const double cy = (p->y + q->y) / 2 + (b - R) * ny, cz = (p->z + q->z) / 2 + (b - R) * nz;
        // Full opening angle of the arc. In the example atan2(4, 3) doubled is 106.3 degrees; for
        // bulge -2 atan2(4, -3) doubled is 253.7, which the next step turns into the same 106.3.
        double theta = 2 * std::atan2(ch / 2, R - b);
        if (b < 0.0)
            theta = TWO_PI - theta;
        // For 106.3 degrees and setting 0 this is the whole part of 8.08, so 8 points, which
        // divide the arc into 9 steps of 11.8 degrees.
        int m = (int)(theta * RAD_TO_DEG * per_degree + 1);
        if (m < 1)
            m = 1;
        double delta = theta / (m + 1);
        // An arc to the left of its chord turns clockwise about the centre.
        if (b > 0.0)
            delta = -delta;
        // The inserted points are moved slightly outwards, because straight edges between points
        // on the circle would cut area off. The factor approximates the root of delta /
        // sin(delta), about 1.0036 for 11.8 degrees; the two end points stay where they are.
        const double scale = 1 + (delta / std::sin(delta) - 1) / 2;
        const double vy = (p->y - cy) * scale, vz = (p->z - cz) * scale;
        p->bulge = 0.0;
        SectionContourPoint *at = p;
        for (int j = 1; j <= m; j++) {
            const double a = j * delta, ca = std::cos(a), sa = std::sin(a);
            SectionContourPoint *n =
                new (std::nothrow) SectionContourPoint{cy + vy * ca - vz * sa, cz + vy * sa + vz * ca, 0.0, at, q};
            if (!n)
                continue;
            at->next = n;
            q->previous = n;
            at = n;
            added++;
        }
        // Goes on behind the inserted points, so the next edge looked at starts at q.
        p = at;
    }
    return added;
}

void reverse_chain(Chain &c)
{
    // A bulge belongs to the edge that starts at its point. In the reversed chain that edge starts
    // at its other end and bends to the other side, so the value moves one point on and changes
    // its sign: bulges b0, b1 on the first two of three points become -b0 on the second and -b1 on
    // the third.
    double carried = 0.0; // the bulge of the point before, in the old order
    for (SectionContourPoint *p = c.head; p;) {
        // The old successor must be saved before the two links are exchanged.
        SectionContourPoint *n = p->next;
        const double own = p->bulge;
        p->bulge = -carried;
        carried = own;
        p->next = p->previous;
        p->previous = n;
        p = n;
    }
    SectionContourPoint *h = c.head;
    c.head = c.tail;
    c.tail = h;
    // The old first point now ends the chain: its edge left the loop.
    if (c.tail)
        c.tail->bulge = 0.0;
}

void compute_extent(void)
{
    clear_extent();
    bool first = true;
    for (const SectionContourLoop &l : set.loops)
        grow_extent(l.first, &first);
}

} // namespace

// --- the set ----------------------------------------------------------------

void Free_Section_Contours(void)
{
    for (Chain &c : set.chains)
        free_points(c.head);
    for (SectionContourLoop &l : set.loops)
        free_points(l.first);
    set.chains.clear();
    set.loops.clear();
    // The contours point into the loops and must go with them.
    set.contours.clear();
    set.total_area = 0.0;
    clear_extent();
    set.open = 0;
}

void Reset_Section_Contour_State(void)
{
    Free_Section_Contours();
    set.chains.shrink_to_fit();
    set.loops.shrink_to_fit();
    set.contours.shrink_to_fit();
    set.setting = 0;
}

int Collect_Section_Contour_Chains(ProfilModel *model, int mode)
{
    Free_Section_Contours();
    if (!model || model->line_count < 1)
        return 0;
    // The solver must hold this model before the summary and the outlines are asked for; they are
    // results of this call.
    if (Load_Profil_Model_Into_Solver(model) != 0 || !Get_DWQB_Result_Root())
        return 0;
    DwqbSectionSummary summary;
    Get_DWQB_Section_Summary(&summary);
    // This point becomes the origin of the contour coordinates.
    const double ys = summary.v[DWQB_SS_YS], zs = summary.v[DWQB_SS_ZS];
    // Two chains for each line, also for lines without outline, so that next_chain can compute the
    // index from the line number.
    set.chains.assign(2 * (size_t)model->line_count, Chain{});
    for (int k = 0; k < model->line_count; k++) {
        const DwqbOutlineSegment *seg = Get_DWQB_Line_Outline(k);
        if (!seg)
            continue; // both chains stay empty: the walk cannot pass this line
        int c = 2 * k;
        for (int pos = 1; pos < 10; pos++) {
            const DwqbOutlineSegment &s = seg[pos];
            if (!(s.type & DWQB_SEG_USED) || (s.type & DWQB_SEG_UNSET))
                continue;
            // A used position 5 adds no point but switches to the other face: positions 1 to 4
            // fill chain 2k, 6 to 9 chain 2k + 1.
            if (pos == 5) {
                c = 2 * k + 1;
                continue;
            }
            add_segment_points(set.chains[c], s, pos, mode, ys, zs);
        }
    }
    return (int)set.chains.size();
}

int Assemble_Section_Contours(ProfilModel *model, int mode)
{
    // The chains must come from Collect_Section_Contour_Chains for a model with this number of
    // lines. On failure the whole set is emptied, so no half-joined loops remain.
    if (!model || set.chains.size() != 2 * (size_t)model->line_count) {
        Free_Section_Contours();
        return SECTION_CONTOUR_WALK_BROKEN;
    }
    // Chains that an earlier walk has absorbed are empty and skipped; what is left over starts a
    // new loop, for example the inner face of a closed cell.
    for (size_t i = 0; i + 1 < set.chains.size(); i++)
        if (set.chains[i].head && walk_loop(model, (int)i) != 0) {
            Free_Section_Contours();
            return SECTION_CONTOUR_WALK_BROKEN;
        }
    for (Chain &c : set.chains)
        remove_doubles(c);
    // Taken before the midpoints are folded: as points they still widen the extent, as bulges they
    // would not.
    clear_extent();
    bool first = true;
    for (const Chain &c : set.chains)
        grow_extent(c.head, &first);
    if (mode == 2)
        for (Chain &c : set.chains)
            fold_midpoints(c);
    chains_to_loops();
    return make_contours();
}

int Build_Section_Contours(ProfilModel *model, int mode)
{
    Free_Section_Contours();
    if (Collect_Section_Contour_Chains(model, mode) <= 0)
        return 0;
    const int n = Assemble_Section_Contours(model, mode);
    // The error answer of the assembly becomes 0 here, so a caller cannot tell it from a section
    // without contours.
    return n > 0 ? n : 0;
}

int Get_Section_Contour_Count(void)
{
    return (int)set.contours.size();
}

double Get_Section_Contour_Total_Area(void)
{
    return set.total_area;
}

int Get_Section_Contour_Extent(double *y_min, double *y_max, double *z_min, double *z_max)
{
    if (set.contours.empty())
        return 0;
    if (y_min) *y_min = set.y_min;
    if (y_max) *y_max = set.y_max;
    if (z_min) *z_min = set.z_min;
    if (z_max) *z_max = set.z_max;
    return 1;
}

const SectionContour *Get_Section_Contour(int i)
{
    if (i < 0 || i >= (int)set.contours.size())
        return nullptr;
    // The pointer lasts until the set is freed or built anew.
    return &set.contours[i];
}

int Get_Section_Contour_Hole_Count(int i)
{
    const SectionContour *c = Get_Section_Contour(i);
    return c ? c->hole_count : 0;
}

static const SectionContourLoop *contour_loop(int i, int j)
{
    // Loop 0 is the outer one; 1 to hole_count are its holes, in the order in which make_contours
    // linked them.
    const SectionContour *c = Get_Section_Contour(i);
    if (!c || j < 0 || j > c->hole_count)
        return nullptr;
    const SectionContourLoop *l = c->outer;
    for (int n = 0; n < j && l; n++)
        l = l->next;
    return l;
}

int Get_Section_Contour_Loop_Size(int i, int j)
{
    const SectionContourLoop *l = contour_loop(i, j);
    return l ? l->point_count : 0;
}

int Get_Section_Contour_Point(int i, int j, int k, double *y, double *z, double *bulge)
{
    const SectionContourLoop *l = contour_loop(i, j);
    // The count leaves out the repeated closing point, so it cannot be asked for by index.
    if (!l || k < 0 || k >= l->point_count)
        return 0;
    const SectionContourPoint *p = l->first;
    for (int n = 0; n < k && p; n++)
        p = p->next;
    if (!p)
        return 0;
    if (y) *y = p->y;
    if (z) *z = p->z;
    if (bulge) *bulge = p->bulge;
    return 1;
}

int Is_Point_In_Contour_Loop(const SectionContourPoint *first, double y, double z)
{
    // The limit keeps the conversion to thousandths within a 64-bit integer: 1e12 becomes 1e15.
    if (!first || !std::isfinite(y) || !std::isfinite(z) || std::fabs(y) > 1e12 || std::fabs(z) > 1e12)
        return 0;
    const long long Y = (long long)(y * 1000), Z = (long long)(z * 1000);
    std::vector<long long> vy, vz;
    for (const SectionContourPoint *p = first; p; p = p->next) {
        if (!std::isfinite(p->y) || !std::isfinite(p->z) || std::fabs(p->y) > 1e12 || std::fabs(p->z) > 1e12)
            return 0;
        vy.push_back((long long)(p->y * 1000));
        vz.push_back((long long)(p->z * 1000));
    }
    // A point within one thousandth of a corner in both directions counts as outside.
    for (size_t i = 0; i < vy.size(); i++)
        if (std::llabs(Y - vy[i]) <= 1 && std::llabs(Z - vz[i]) <= 1)
            return 0;
    // The corners have whole numbers, so a line half a unit higher cannot pass through one, and z2
    // - z1 is not zero where it divides.
    const double h = Z + 0.5;
    int inside = 0;
    for (size_t i = 0; i < vy.size(); i++) {
        // Joins the last point to the first. After a repeated closing point this edge has no
        // length and is not crossed.
        const size_t i2 = (i + 1) % vy.size();
        const double z1 = (double)vz[i], z2 = (double)vz[i2];
        if ((z1 < h && z2 > h) || (z1 > h && z2 < h)) {
            const double cross = vy[i] + (double)(vy[i2] - vy[i]) * (h - z1) / (z2 - z1);
            // Crossings on the side of smaller y are counted, an odd number means inside. For a
            // square from 0 to 10 and the point (5, 5) the edge at 0 counts and the edge at 10000
            // does not. Arcs are taken as their chords.
            if (cross < (double)Y)
                inside = !inside;
        }
    }
    return inside;
}

int Build_Circle_Contour(double diameter, int mode)
{
    Free_Section_Contours();
    if (!(diameter > 0.0) || !std::isfinite(diameter))
        return 0;
    const double r = diameter / 2;
    const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    // In mode 2 two points and two half circles make the circle; the bulge of a half circle is the
    // radius, negative so that it adds area.
    const double bulge = mode == 2 ? -r : 0.0;
    Chain c;
    for (int k = 0; k <= n; k++) {
        // The remainder gives the last point the angle 0 again, so it repeats the first one
        // exactly.
        const double a = TWO_PI * (k % n) / n;
        if (!append(c, r * std::cos(a), r * std::sin(a), bulge)) {
            free_points(c.head);
            return 0;
        }
    }
    // Area of the true circle, also where the points form a polygon of 24 or 60 sides.
    const double area = PI / 4 * diameter * diameter;
    set.loops.push_back({n, area, c.head, nullptr});
    set.contours.push_back({0, area, &set.loops[0]});
    set.total_area = area;
    // Set from the radius, since the two points of mode 2 lie on one axis and would give no
    // height.
    set.y_min = set.z_min = -r;
    set.y_max = set.z_max = r;
    return 1;
}

// --- point by point -----------------------------------------------------------

int Begin_Section_Contours(int n, int setting)
{
    Free_Section_Contours();
    if (n < 1)
        return 0;
    try {
        set.chains.assign((size_t)n, Chain{});
        // The loops get their full number at once, so that Close_Section_Contour_Loop can store by
        // index.
        set.loops.assign((size_t)n, SectionContourLoop{0, 0.0, nullptr, nullptr});
    } catch (const std::bad_alloc &) {
        Free_Section_Contours();
        return 0;
    }
    set.open = 0;
    set.setting = setting;
    return 1;
}

void Next_Section_Contour_Loop(void)
{
    // The number counts from 1, and a negative one stands for a closed loop: both -2 and 2 lead to
    // 3. From 2 the loop was left open and its points are dropped by Finish_Section_Contours.
    set.open = (set.open < 0 ? -set.open : set.open) + 1;
}

void Add_Section_Contour_Point(double y, double z, double bulge)
{
    // Points before the first loop, after a close, or beyond the announced number of loops are
    // ignored.
    if (set.open >= 1 && set.open <= (int)set.chains.size())
        (void)append(set.chains[set.open - 1], y, z, bulge);
}

void Close_Section_Contour_Loop(int orientation)
{
    if (set.open < 1 || set.open > (int)set.chains.size())
        return;
    Chain &c = set.chains[set.open - 1];
    if (c.head) {
        (void)append(c, c.head->y, c.head->z, 0.0);
        int count = chain_length(c.head) - 1;
        double area = loop_area(c.head);
        // Orientation above 0 asks for an outer loop, below 0 for a hole; 0 keeps the direction in
        // which the points came.
        if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
            reverse_chain(c);
            area = -area;
        }
        // Done after the area was taken, which therefore keeps the value with true arcs. From
        // setting 2 on the bulges stay in the points.
        if (set.setting < 2)
            count += arcs_to_points(c, set.setting);
        SectionContourLoop &l = set.loops[set.open - 1];
        l.point_count = count;
        l.area = area;
        l.first = c.head;
        l.next = nullptr;
        c.head = c.tail = nullptr; // the loop owns the points now
    }
    // Marks the loop as closed, so further points and a second close do nothing until the next
    // loop is begun.
    set.open = -set.open;
}

int Finish_Section_Contours(void)
{
    // Covers the closed loops; points still in chains do not count.
    compute_extent();
    if (make_contours() == 0)
        return 0;
    for (Chain &c : set.chains)
        free_points(c.head); // points of loops that were never closed
    set.chains.clear();
    return (int)set.contours.size();
}

// --- graphic records --------------------------------------------------------

void Plot_Section_Contours(FILE *file, double x0, double y0, double x1, double y1)
{
    if (!file || set.contours.empty())
        return;
    // One scale for both directions keeps the proportions of the section.
    const double s = Calc_Profil_Fit_Scale(x0, y0, x1, y1, set.y_max - set.y_min, set.z_max - set.z_min);
    if (!(s > 0.0))
        return;
    // Both axes are turned round: the largest y lands at x0 and the largest z at y0.
    auto px = [&](const SectionContourPoint *p) { return x0 + s * (set.y_max - p->y); };
    auto py = [&](const SectionContourPoint *p) { return y0 + s * (set.z_max - p->z); };
    std::fprintf(file, " 4 2\n");
    for (const SectionContour &c : set.contours) {
        int j = 0;
        // The outer loop comes first and its holes after it, so the holes are drawn over its area.
        for (const SectionContourLoop *l = c.outer; l; l = l->next, j++) {
            std::fprintf(file, " 61\n");
            std::fprintf(file, j == 0 ? " 50 104 156 104\n" : " 50 255 255 255\n");
            std::fprintf(file, " 59\n");
            std::fprintf(file, j == 0 ? " 20 33\n" : " 20  0\n");
            std::fprintf(file, " 60\n");
            const int n = l->point_count;
            // The number announced here must match the point lines that follow; both use the count
            // without the closing point.
            std::fprintf(file, " 18 %d\n", n);
            const SectionContourPoint *p = l->first;
            for (int k = 0; k < n && p; k++, p = p->next)
                std::fprintf(file, " %f %f\n", px(p), py(p));
            std::fprintf(file, " 61\n");
            std::fprintf(file, " 50 0 0 0\n");
            std::fprintf(file, " 60\n");
            p = l->first;
            for (int k = 0; k < n && p; k++, p = p->next) {
                // The last point is joined to the first, which closes the outline. Edges are
                // written straight, without their bulge.
                const SectionContourPoint *q = (k + 1 < n && p->next) ? p->next : l->first;
                std::fprintf(file, "1 %f %f", px(p), py(p));
                std::fprintf(file, " %f %f\n", px(q), py(q));
            }
        }
    }
}
