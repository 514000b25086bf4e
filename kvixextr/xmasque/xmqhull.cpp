// General cross-section: convex hull of the limit strains and the limit
// strain planes taken from it.
#include "kvixextr/xmasque/xmqhull.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "kvixextr/xmasque/xmqupd.h"
#include "vyrlib/vyrmem.h"

#define XMQHULL_SRC "kvixextr/xmqhull"

namespace {

// Serves as infinity in this file: the outermost slopes of both hulls are set to it, and the
// searches for the largest strains in collect_points start from its negative.
const double FMAX = XMASQUE_FLT_MAX;

// ---------------------------------------------------------------- buffer

void free_arrays(XmasqueHull *h)
{
    // Only the arrays go; their pointers in h keep the old addresses, so h itself has to be
    // released right afterwards, as Free_Xmasque_Hull does.
    Free_Block(XMQHULL_SRC, __LINE__, "hull compression", h->compression);
    Free_Block(XMQHULL_SRC, __LINE__, "hull tension", h->tension);
    Free_Block(XMQHULL_SRC, __LINE__, "hull compression slopes", h->compression_slopes);
    Free_Block(XMQHULL_SRC, __LINE__, "hull tension slopes", h->tension_slopes);
}

// Grows one array to n items of the given size; the old one stays valid on failure.
bool grow(void **array, size_t n, size_t size, const char *name)
{
    // The result goes into a local first: writing a null straight into *array would lose the old
    // block, which Free_Xmasque_Hull still has to release.
    void *p = Realloc_Block(XMQHULL_SRC, __LINE__, name, *array, n * size);
    if (!p)
        return false;
    *array = p;
    return true;
}

// A hull of at least the capacity, reused when it has room; null (old one
// freed, section's pointer cleared) when memory runs out.
XmasqueHull *hull_buffer(XmasqueSection *section, int capacity)
{
    XmasqueHull *h = section->hull;
    if (h && h->capacity >= capacity)
        return h;
    if (!h) {
        h = static_cast<XmasqueHull *>(
            Alloc_Zeroed_Block(XMQHULL_SRC, __LINE__, "XmasqueHull", 1, sizeof(XmasqueHull)));
        if (!h)
            return nullptr;
        // The section holds the hull from here on, before its arrays exist, so a later failure has
        // to clear this pointer again.
        section->hull = h;
    }
    const size_t n = (size_t)capacity;
    // The chain stops at the first array that cannot grow. Arrays grown before that are already
    // stored in h, so freeing h releases the mixture of old and new blocks. The slope arrays get
    // one entry more, because n vertices have n + 1 slopes when the two outer ones are counted.
    bool ok =
        grow(reinterpret_cast<void **>(&h->compression), n, sizeof(XmasqueHullPoint), "hull compression") &&
        grow(reinterpret_cast<void **>(&h->tension), n, sizeof(XmasqueHullPoint), "hull tension") &&
        grow(reinterpret_cast<void **>(&h->compression_slopes), n + 1, sizeof(double), "hull compression slopes") &&
        grow(reinterpret_cast<void **>(&h->tension_slopes), n + 1, sizeof(double), "hull tension slopes");
    if (!ok) {
        Free_Xmasque_Hull(h);
        section->hull = nullptr;
        return nullptr;
    }
    // Raised only after all four arrays have grown, because the reuse test at the top relies on it
    // for each of them.
    h->capacity = capacity;
    return h;
}

// Room for every point a build can collect: one per node reference of the
// groups, and the pivot point.
long long hull_capacity(const XmasqueSection *section)
{
    // The 1 is the pivot point, so the arrays are never requested with size zero. Nodes are
    // counted before duplicates are removed: a closed polygon of 4 edges counts 8, although
    // finish_group later leaves 4. The wide type lets Convex_Hull compare the sum with the int
    // range before it converts it.
    long long n = 1;
    const int count = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < count; i++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, i);
        if (!g)
            continue;
        const long long m = Get_PtrArr_Count(g->members);
        if (g->kind == XMASQUE_GROUP_POINTS)
            n += m;
        else if (g->kind == XMASQUE_GROUP_POLYGON || g->kind == XMASQUE_GROUP_LINES)
            n += 2 * m;
    }
    return n;
}

// ---------------------------------------------------------------- collecting

struct Collect {
    XmasqueHull *h;
    double pre_eps0, pre_ky, pre_kz; // the group law's pre-strain in working axes
    double comp_limit, tens_limit;
    bool steel;
    int group_start; // first compression point of the current group
    bool concrete_points;
    double ymin, ymax; // range of the concrete points
};

// Takes the node into the group's slice of the compression list; the limits
// follow once the slice holds each node once (finish_group).
int Add_Xmasque_Hull_Node(Collect &c, XmasqueNode *node, XmasqueGroup *group)
{
    if (!node)
        return 0;
    XmasqueHull *h = c.h;
    return Add_Xmasque_Hull_Point(h->compression, &h->compression_count, h->capacity, 0.0, 0.0, node, group);
}

// Each node of the group once, with its limits; the points of steel-like laws
// also into the tension list, those of concrete-like laws widen its range.
int finish_group(Collect &c)
{
    XmasqueHull *h = c.h;
    XmasqueHullPoint *first = h->compression + c.group_start;
    XmasqueHullPoint *last = h->compression + h->compression_count;
    // Neighbouring edges share nodes; sorting by address puts equal nodes side by side, as
    // std::unique needs. std::less orders pointers into different blocks reliably, which a plain <
    // does not promise. Only the current group's slice is touched, so a node used by two groups
    // keeps one entry per group, each with the limit of its own law.
    std::sort(first, last, [](const XmasqueHullPoint &a, const XmasqueHullPoint &b) {
        return std::less<const XmasqueNode *>()(a.node, b.node);
    });
    last =
        std::unique(first, last, [](const XmasqueHullPoint &a, const XmasqueHullPoint &b) { return a.node == b.node; });
    h->compression_count = (int)(last - h->compression);
    for (XmasqueHullPoint *p = first; p < last; p++) {
        const XmasqueNode *node = p->node;
        const double pre = c.pre_eps0 + c.pre_ky * node->yl + c.pre_kz * node->zl;
        p->y = node->yl;
        // The strain plane may only use what the pre-strain leaves: a limit of -3.5 with a
        // pre-strain of 1.0 at the node becomes -4.5, and a tension limit of 25 becomes 24 by the
        // same subtraction.
        p->limit = c.comp_limit - pre;
        if (c.steel) {
            if (!Add_Xmasque_Hull_Point(h->tension, &h->tension_count, h->capacity, node->yl, c.tens_limit - pre, p->node,
                                p->group))
                return 0;
            continue;
        }
        if (!c.concrete_points || node->yl < c.ymin)
            c.ymin = node->yl;
        if (!c.concrete_points || node->yl > c.ymax)
            c.ymax = node->yl;
        c.concrete_points = true;
    }
    return 1;
}

int add_edge_nodes(Collect &c, const XmasqueEdge *edge, XmasqueGroup *group)
{
    // A missing edge or node gives 0, which passes up through add_group_points and collect_points.
    // Convex_Hull then empties both lists, so a start node that was already added is dropped with
    // them.
    return edge && Add_Xmasque_Hull_Node(c, edge->start, group) && Add_Xmasque_Hull_Node(c, edge->end, group);
}

// The two nodes of a line of a group of lines; 0 when the member is no line.
int Add_Xmasque_Line_Group_Hull_Points(Collect &c, const XmasqueGroupMember *member, XmasqueGroup *group)
{
    XmasqueElement *e = member->element;
    // The type is compared before the cast, because a member holds only a general element pointer.
    // Polygon groups store their edges directly in the list and are cast without this test.
    return e && e->type == &Xmasque_Edge_Type && add_edge_nodes(c, reinterpret_cast<XmasqueEdge *>(e), group);
}

int add_group_points(Collect &c, XmasqueGroup *g)
{
    const int m = Get_PtrArr_Count(g->members);
    for (int i = 0; i < m; i++) {
        void *item = Get_PtrArr_Item(g->members, i);
        if (!item)
            return 0;
        switch (g->kind) {
        case XMASQUE_GROUP_POINTS: {
            XmasqueElement *e = static_cast<XmasqueGroupMember *>(item)->element;
            if (!e || e->type != &Xmasque_Node_Type || !Add_Xmasque_Hull_Node(c, reinterpret_cast<XmasqueNode *>(e), g))
                return 0;
            break;
        }
        case XMASQUE_GROUP_POLYGON:
            if (!add_edge_nodes(c, static_cast<XmasqueEdge *>(item), g))
                return 0;
            break;
        case XMASQUE_GROUP_LINES:
            if (!Add_Xmasque_Line_Group_Hull_Points(c, static_cast<XmasqueGroupMember *>(item), g))
                return 0;
            break;
        // Other kinds add no points, in step with hull_capacity. A kind collected here must be
        // counted there too, or Add_Xmasque_Hull_Point finds the list full and the build fails.
        default:
            break;
        }
    }
    return 1;
}

// The law's pre-strain plane in Cartesian form of the working axes, when the
// section admits pre-strains.
void set_group_prestrain(Collect &c, const XmasqueSection *section, const XmasqueLaw *law)
{
    // Cleared for every group, because c is carried from one group to the next and would otherwise
    // keep the previous law's pre-strain.
    c.pre_eps0 = c.pre_ky = c.pre_kz = 0.0;
    if (!(section->flags & XMASQUE_SF_PRESTRAIN_HULL))
        return;
    const XmasqueStrainPlane &p = law->block.prestrain;
    // Less alpha, the angle refers to the working axes in which yl and zl are measured. When the
    // two angles are equal, the cosine is 1 and the sine 0, and the whole curvature acts along y.
    const double angle = p.v[XMASQUE_POLAR_ANGLE] - section->axes.alpha;
    c.pre_eps0 = p.v[XMASQUE_POLAR_EPS0];
    c.pre_ky = p.v[XMASQUE_POLAR_KAPPA] * std::cos(angle);
    c.pre_kz = p.v[XMASQUE_POLAR_KAPPA] * std::sin(angle);
}

// ---------------------------------------------------------------- hull of a list

double cross(const XmasqueHullPoint &a, const XmasqueHullPoint &b, const XmasqueHullPoint &c)
{
    // Twice the signed area of the triangle: with ascending y it is positive when c lies above the
    // line through a and b, negative below and zero on it.
    return (b.y - a.y) * (c.limit - a.limit) - (b.limit - a.limit) * (c.y - a.y);
}

// Sorts the list and keeps its upper (upper = true) or lower hull; of points
// with equal y the largest (upper) or smallest (lower) limit counts.
int keep_hull(XmasqueHullPoint *p, int n, bool upper)
{
    if (n <= 0)
        return 0;
    std::qsort(p, (size_t)n, sizeof *p, Compare_Xmasque_Hull_Points);
    int w = 0;
    for (int i = 0; i < n; i++) {
        if (w > 0 && p[w - 1].y == p[i].y) {
            if (upper)
                p[w - 1] = p[i]; // ascending limits: the later one is larger
            continue;
        }
        p[w++] = p[i];
    }
    int h = 0;
    for (int i = 0; i < w; i++) {
        const XmasqueHullPoint q = p[i];
        // For the upper hull the middle vertex goes when it lies on or below the line from its
        // predecessor to q. With (0, -3.5), (1, -3.0), (2, -3.5) the cross product is -1 and the
        // middle stays; with -3.5 in the middle it is 0 and the vertex goes. Removing one vertex
        // can expose the one before it, hence the loop.
        while (h >= 2 && (upper ? cross(p[h - 2], p[h - 1], q) >= 0.0 : cross(p[h - 2], p[h - 1], q) <= 0.0))
            h--;
        p[h++] = q;
    }
    return h;
}

double slope(const XmasqueHullPoint &a, const XmasqueHullPoint &b, double fallback)
{
    const double dy = b.y - a.y;
    return dy > 0.0 ? (b.limit - a.limit) / dy : fallback;
}

void set_slopes(XmasqueHull *h)
{
    const int nc = h->compression_count, nt = h->tension_count;
    double *s = h->compression_slopes, *t = h->tension_slopes;
    // Entry k is the slope to the left of vertex k and entry k + 1 the slope to its right. The
    // compression slopes fall from FMAX to -FMAX and the tension slopes rise the other way, so a
    // slope between the two extremes finds a compression vertex whose two slopes enclose it.
    s[0] = FMAX;
    for (int k = 1; k < nc; k++)
        s[k] = slope(h->compression[k - 1], h->compression[k], s[k - 1]);
    s[nc] = -FMAX;
    t[nt] = FMAX;
    for (int k = nt - 1; k >= 1; k--)
        t[k] = slope(h->tension[k - 1], h->tension[k], t[k + 1]);
    t[0] = -FMAX;
    h->compression_apex = -1;
    // The strict comparison keeps the first of equal limits; the tension loop below uses >= and so
    // ends on the last one. find_diagonal takes both indices as the ends of its walk.
    for (int k = 0; k < nc; k++)
        if (h->compression_apex < 0 || h->compression[k].limit > h->compression[h->compression_apex].limit)
            h->compression_apex = k;
    h->tension_apex = -1;
    for (int k = 0; k < nt; k++)
        if (h->tension_apex < 0 || h->tension[k].limit >= h->tension[h->tension_apex].limit)
            h->tension_apex = k;
}

// The line through the current diagonal vertices at y.
struct Line {
    double y0, l0, s;
    double at(double y) const
    {
        return l0 + s * (y - y0);
    }
};

Line diagonal_line(const XmasqueHullPoint &c, const XmasqueHullPoint &t)
{
    const double dy = t.y - c.y;
    return Line{c.y, c.limit, dy != 0.0 ? (t.limit - c.limit) / dy : 1.0};
}

void find_diagonal(XmasqueHull *h)
{
    const XmasqueHullPoint *C = h->compression, *T = h->tension;
    const int nc = h->compression_count;
    int c = 0, t = h->tension_count - 1;
    bool blocked = false;
    // The walk starts at the leftmost compression and the rightmost tension vertex and moves an
    // end inwards while its next neighbour lies on the wrong side of the line. A pass that
    // continues has raised c or lowered t, and both are bounded by the apexes, so the loop ends.
    for (;;) {
        bool moved = false;
        blocked = false;
        Line line = diagonal_line(C[c], T[t]);
        if (c + 1 < nc && C[c + 1].limit > line.at(C[c + 1].y)) {
            if (c < h->compression_apex) {
                c++;
                moved = true;
                // The line is renewed at once, because the tension test in the same pass has to
                // use the new compression vertex.
                line = diagonal_line(C[c], T[t]);
            } else {
                blocked = true;
            }
        }
        if (t - 1 >= 0 && T[t - 1].limit < line.at(T[t - 1].y)) {
            if (t > h->tension_apex) {
                t--;
                moved = true;
            } else {
                blocked = true;
            }
        }
        if (!moved)
            break;
    }
    // The flag is reset in each pass, so it tells only about the last one. The vertices reached
    // are stored in either case.
    if (blocked)
        std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
    h->diagonal_compression = c;
    h->diagonal_tension = t;
    h->diagonal_slope = diagonal_line(C[c], T[t]).s;
}

// Collects the points of every group with a law and the pivot point.
int collect_points(XmasqueSection *section, XmasqueHull *h)
{
    Collect c = {};
    c.h = h;
    double U = -FMAX, D = -FMAX;
    bool pivot_law = false;
    const int count = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < count; i++) {
        XmasqueGroup *g = Get_Xmasque_Group(section, i);
        if (!g || !g->law)
            continue;
        const XmasqueLaw *law = g->law;
        set_group_prestrain(c, section, law);
        const double eu = std::fabs(law->params.v[XMASQUE_P_EPS_U]);
        c.steel = Get_Xmasque_Law_Class(law) == XMASQUE_LAW_STEEL;
        c.comp_limit = -eu;
        c.tens_limit = eu;
        if (!c.steel) {
            // U becomes the compression limit nearest to zero and D the largest pivot strain among
            // the laws that are not steel-like. A law counts for D only when its pivot strain lies
            // above its own compression limit.
            if (-eu > U)
                U = -eu;
            const double ed = law->params.v[XMASQUE_P_EPS_D];
            if (-eu < ed) {
                pivot_law = true;
                if (ed > D)
                    D = ed;
            }
        }
        c.group_start = h->compression_count;
        if (!add_group_points(c, g) || !finish_group(c))
            return 0;
    }
    if (pivot_law && c.concrete_points && U < 0.0 && U < D) {
        // The point lies where a plane with strain U at ymin and 0 at ymax reaches D. With U =
        // -3.5, D = -2.0, ymin = 0 and ymax = 0.7, r is 0.4286 and y is 0.3, where that plane has
        // -3.5 + 5.0 * 0.3 = -2.0. The test U < 0 also keeps the division away from zero.
        const double r = (U - D) / U;
        const double y = c.ymin * (1.0 - r) + c.ymax * r;
        if (!Add_Xmasque_Hull_Point(h->compression, &h->compression_count, h->capacity, y, D, nullptr, nullptr))
            return 0;
    }
    return 1;
}

// The compression vertex that carries the plane of slope kappa (d <= 16).
double compression_pivot_eps0(const XmasqueHull *h, double kappa)
{
    if (h->compression_count <= 0 || h->compression_apex < 0)
        return 0.0;
    // Without a diagonal the index is -1 and the search begins at the first vertex.
    const int start = h->diagonal_compression > 0 ? h->diagonal_compression : 0;
    const int apex = h->compression_apex;
    if (start > apex)
        return 0.0;
    const XmasqueHullPoint *C = h->compression;
    const double *s = h->compression_slopes;
    // A line of slope kappa through a vertex touches the hull without cutting it when kappa lies
    // between the slopes on both sides. For kappa = 0 that is the apex, so eps0 is the largest
    // compression limit.
    for (int k = start; k <= apex; k++)
        if (s[k] >= kappa && kappa >= s[k + 1])
            return C[k].limit - kappa * C[k].y;
    // Rounding between two slopes: the vertex that keeps the plane above all.
    double best = C[start].limit - kappa * C[start].y;
    for (int k = start + 1; k <= apex; k++) {
        const double e = C[k].limit - kappa * C[k].y;
        if (e > best)
            best = e;
    }
    return best;
}

// The tension vertex that carries the plane of slope kappa (d > 16): the one
// that keeps the plane on or below every tension limit.
double tension_pivot_eps0(const XmasqueHull *h, double kappa)
{
    if (h->tension_count <= 0)
        return 0.0;
    const XmasqueHullPoint *T = h->tension;
    // The smallest intercept wins: for the limits 25 at y = 0 and 25 at y = 1 with kappa = 10 the
    // candidates are 25 and 15. With 15 the plane reaches 25 at y = 1 and stays below the limit at
    // y = 0.
    double best = T[0].limit - kappa * T[0].y;
    for (int k = 1; k < h->tension_count; k++) {
        const double e = T[k].limit - kappa * T[k].y;
        if (e < best)
            best = e;
    }
    return best;
}

} // namespace

int Add_Xmasque_Hull_Point(XmasqueHullPoint *list, int *count, int capacity, double y, double limit, XmasqueNode *node,
                           XmasqueGroup *group)
{
    if (!list || !count || *count >= capacity)
        return 0;
    list[(*count)++] = XmasqueHullPoint{y, limit, node, group};
    return 1;
}

void Free_Xmasque_Hull(XmasqueHull *hull)
{
    if (!hull)
        return;
    // The arrays go before the structure that holds their pointers. The section's pointer is not
    // cleared here; that is left to the caller.
    free_arrays(hull);
    Free_Block(XMQHULL_SRC, __LINE__, "XmasqueHull", hull);
}

OrderResult Compare_Xmasque_Hull_Points(const void *a, const void *b)
{
    const XmasqueHullPoint *p = static_cast<const XmasqueHullPoint *>(a);
    const XmasqueHullPoint *q = static_cast<const XmasqueHullPoint *>(b);
    if (p->y != q->y)
        return p->y < q->y ? -1 : 1;
    if (p->limit != q->limit)
        return p->limit < q->limit ? -1 : 1;
    return 0;
}

int Convex_Hull(XmasqueSection *section)
{
    if (!section)
        return 0;
    // Cleared before anything can fail, so an early return leaves the hull marked as not valid.
    section->flags &= ~XMASQUE_SF_HULL;
    const long long capacity = hull_capacity(section);
    if (capacity > INT_MAX - 1)
        return 0;
    XmasqueHull *h = hull_buffer(section, (int)capacity);
    if (!h)
        return 0;
    // Check_Xmasque_Hull compares this angle with the section's alpha. The points themselves come
    // from the nodes' yl and zl as they stand, so the nodes must already be updated for the same
    // alpha.
    h->angle = section->axes.alpha;
    h->compression_count = h->tension_count = 0;
    h->compression_apex = h->diagonal_compression = h->diagonal_tension = h->tension_apex = -1;
    h->start_slope = h->end_slope = h->diagonal_slope = 0.0;
    if (!collect_points(section, h)) {
        h->compression_count = h->tension_count = 0;
        return 0;
    }
    // The lists must be reduced and sorted before set_slopes, and the apexes it finds must be
    // known before find_diagonal walks.
    h->compression_count = keep_hull(h->compression, h->compression_count, true);
    h->tension_count = keep_hull(h->tension, h->tension_count, false);
    set_slopes(h);
    if (h->compression_apex >= 0 && h->tension_apex >= 0 &&
        h->compression[h->compression_apex].limit > h->tension[h->tension_apex].limit)
        std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
    // Either list can be empty, for instance the tension list of a section without steel-like
    // laws. The diagonal then keeps its indices of -1 and its slope of 0.
    if (h->compression_count > 0 && h->tension_count > 0)
        find_diagonal(h);
    section->flags |= XMASQUE_SF_HULL;
    return 1;
}

int Update_Xmasque_Hull(XmasqueSection *section)
{
    return Convex_Hull(section);
}

int Check_Xmasque_Hull(XmasqueSection *section)
{
    if (!section)
        return 0;
    // The exact comparison works because a repeated call with the same angle computes the same sum
    // for alpha; a different angle leads to a new build.
    if ((section->flags & XMASQUE_SF_HULL) && section->hull && section->hull->angle == section->axes.alpha)
        return 1;
    return Convex_Hull(section);
}

int Calc_Xmasque_Hull_Limit_Plane(XmasqueSection *section, const XmasqueLimitPoint *point, XmasqueStrainPlane *out)
{
    if (!section || !point || !out)
        return 0;
    const double theta = point->angle, d = point->domain;
    if (!std::isfinite(theta) || !std::isfinite(d))
        return 0;
    const double alpha = section->axes.alpha;
    if (theta != 0.0)
        section->axes.alpha = alpha + theta;
    // The update comes first, because a rebuild of the hull reads the working coordinates it
    // prepares for the raised alpha.
    const int ok = Update_Xmasque_Section(section, 0) && Check_Xmasque_Hull(section);
    // Put back before the result is tested, so the failure path restores it too. The nodes keep
    // the coordinates of the raised angle.
    section->axes.alpha = alpha;
    if (!ok)
        return 0;
    const XmasqueHull *h = section->hull;
    double kappa, eps0;
    if (d <= 16.0) {
        const double dd = d > 0.0 ? d : 0.0;
        // The slope runs linearly from start_slope at d = 0 to the diagonal at d = 16: with a
        // diagonal slope of 0.04, d = 4 gives 0.01. Domains below 0 are treated as 0.
        kappa = h->start_slope + dd * (h->diagonal_slope - h->start_slope) / 16.0;
        eps0 = compression_pivot_eps0(h, kappa);
    } else {
        const double dd = d < 33.0 ? d : 33.0;
        // From the diagonal at d = 16 the slope runs on to end_slope at d = 33, so d = 24.5 gives
        // half the diagonal slope. Larger domains are treated as 33, where the plane is uniform at
        // the smallest tension limit.
        kappa = h->diagonal_slope + (dd - 16.0) * (h->end_slope - h->diagonal_slope) / 17.0;
        eps0 = tension_pivot_eps0(h, kappa);
    }
    out->v[XMASQUE_POLAR_ANGLE] = theta;
    out->v[XMASQUE_POLAR_EPS0] = eps0;
    out->v[XMASQUE_POLAR_KAPPA] = kappa;
    out->v[XMASQUE_PLANE_W] = 0.0;
    return 1;
}

int Set_Xmasque_Hull_Limit_Mode(XmasqueSection *section, int on)
{
    if (!section)
        return 0;
    const int was = (section->flags & XMASQUE_SF_HULL_LIMITS) ? 1 : 0;
    if (on)
        section->flags |= XMASQUE_SF_HULL_LIMITS;
    else
        section->flags &= ~XMASQUE_SF_HULL_LIMITS;
    // Switching the mode also drops the valid mark, even when the mode stays the same, so the next
    // check builds the hull again.
    section->flags &= ~XMASQUE_SF_HULL;
    return was;
}
