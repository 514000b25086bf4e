// Outline queries of imported sections.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/qimport/qimpoutl.h"

#include "host/consts.h"
#include "kvixextr/qimport/qimport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Answers geometric questions about a section from two models built from its text: lines with
// thickness, and polygons whose arcs are broken into chords. Both are shifted by the section's
// .EY_ and .EZ_ values. The matching Load function must run first, since each model holds one
// section at a time and the queries return 0 for any other. Load compares the record and its text,
// while the queries compare the record's address alone. Points and directions are given as three
// numbers, the first of them 0.
struct OutlVertex {
    double y, z, bulge;
};

// One kept section: its record and a copy of its text, so that a record
// reused or a text read anew is never taken for the kept one.
struct KeptSection {
    const QimportSection *section = nullptr;
    std::string text;
};

// Two independent slots: line_kept vouches for nodes and lines, polygon_kept for polygons. A slot
// and its lists must change together.
KeptSection line_kept, polygon_kept;
std::vector<QimportThinNode> nodes;
std::vector<QimportThinLine> lines;
std::vector<std::vector<OutlVertex>> polygons;

const double SQRT_HALF = 0.7071067811865475;
enum { POLYGONS_MAX = 100 };

} // namespace

static int is_kept(const KeptSection &k, const QimportSection *s)
{
    // The stored pointer is compared but not followed, so it may outlive its record. The test on s
    // keeps a null section from matching an empty slot.
    return s && k.section == s;
}

static int same_text(const KeptSection &k, const QimportSection *s)
{
    return is_kept(k, s) && s->text && k.text == s->text;
}

static void keep(KeptSection *k, const QimportSection *s)
{
    k->section = s;
    k->text = s->text ? s->text : "";
}

// Both results are preset because Get_Qimport_Value leaves its output alone when it finds nothing.
static void centroid(const QimportSection *s, double *ey, double *ez)
{
    *ey = *ez = 0.0;
    (void)Get_Qimport_Value(s, ".EY_", ey); // 0 when absent
    (void)Get_Qimport_Value(s, ".EZ_", ez);
}

static int build_line_model(const QimportSection *s)
{
    if (!Read_Qimport_Thin_Model(s, &nodes, &lines))
        return 0;
    double ey, ez;
    centroid(s, &ey, &ez);
    for (QimportThinNode &nd : nodes)
        nd.y -= ey, nd.z -= ez;
    return 1;
}

int Load_Qimport_Line_Model(const QimportSection *section)
{
    if (same_text(line_kept, section))
        return (int)lines.size();
    nodes.clear();
    lines.clear();
    // Emptied before the build, so after a failed load no query answers from the previous section.
    line_kept = KeptSection{};
    if (!section || !section->text)
        return 0;
    if (!build_line_model(section)) {
        nodes.clear();
        lines.clear();
        return 0;
    }
    // Reached after a complete build; a section with no lines is kept too and returns 0 like a
    // failure.
    keep(&line_kept, section);
    return (int)lines.size();
}

// The value is 4 for any line that exists in the kept model; line_direction uses it as its range
// test.
int Get_Qimport_Line_Flags(const QimportSection *section, int line)
{
    return is_kept(line_kept, section) && line >= 0 && line < (int)lines.size() ? 4 : 0;
}

// The unit vector from node A to node B and the line's ends: 0 for a line
// that is not there or has no length.
static int line_direction(const QimportSection *section, int line, double *dy, double *dz, const QimportThinNode **a,
                          const QimportThinNode **b, double *t)
{
    if (!Get_Qimport_Line_Flags(section, line))
        return 0;
    // The indices a and b were resolved while reading, so they are in range. The node pointers
    // handed out hold until the next load or reset.
    const QimportThinLine &l = lines[(size_t)line];
    *a = &nodes[(size_t)l.a];
    *b = &nodes[(size_t)l.b];
    const double ly = (*b)->y - (*a)->y, lz = (*b)->z - (*a)->z, len = std::hypot(ly, lz);
    // Written in this form so that a NaN length is refused as well. From (0, 0) to (3, 4) the
    // length is 5 and the direction (0.6, 0.8).
    if (!(len > 0.0))
        return 0;
    *dy = ly / len, *dz = lz / len, *t = l.t;
    return 1;
}

static void put3(double *out, double y, double z)
{
    if (out)
        out[0] = 0.0, out[1] = y, out[2] = z;
}

// Sides 0 and 4 are the same. For a line running along +y, side 1 gives (1, 0), side 2 (0, 1),
// side 3 (-1, 0) and side 4 (0, -1) in y and z.
int Get_Qimport_Line_Side_Normal(const QimportSection *section, int line, int side, int, double *direction)
{
    double dy, dz, t;
    const QimportThinNode *a, *b;
    if (side < 0 || side > 4 || !line_direction(section, line, &dy, &dz, &a, &b, &t))
        return 0;
    switch (side) {
    case 1: put3(direction, dy, dz); break;
    case 2: put3(direction, -dz, dy); break;
    case 3: put3(direction, -dy, -dz); break;
    default: put3(direction, dz, -dy); break;
    }
    return 1;
}

int Get_Qimport_Line_Corner(const QimportSection *section, int line, int corner, int, int *flag, double *point,
                            double *direction)
{
    double dy, dz, t;
    const QimportThinNode *a, *b;
    if (corner < 0 || corner > 4 || !line_direction(section, line, &dy, &dz, &a, &b, &t))
        return 0;
    // Corners lie half the thickness off the line's ends, with unit diagonals pointing away from
    // the plate. For A (0, 0), B (10, 0) and t = 2, corner 1 is (10, -1), corner 2 (10, 1), corner
    // 3 (0, 1) and corner 4, like 0, is (0, -1).
    const double h = t / 2;
    const double s = SQRT_HALF;
    switch (corner) {
    case 1:
        put3(point, b->y + h * dz, b->z - h * dy);
        put3(direction, (dy + dz) * s, (dz - dy) * s);
        break;
    case 2:
        put3(point, b->y - h * dz, b->z + h * dy);
        put3(direction, (dy - dz) * s, (dy + dz) * s);
        break;
    case 3:
        put3(point, a->y - h * dz, a->z + h * dy);
        put3(direction, -(dy + dz) * s, (dy - dz) * s);
        break;
    default:
        put3(point, a->y + h * dz, a->z - h * dy);
        put3(direction, (dz - dy) * s, -(dy + dz) * s);
        break;
    }
    if (flag)
        *flag = 1;
    return 1;
}

// The points of the arc over the edge p -> q with the bulge b (sagitta over
// chord), without the two ends. A positive bulge lies to the right of the
// edge's direction (y to the right, z up): the arc turns counter-clockwise.
static void arc_points(const OutlVertex &p, const OutlVertex &q, std::vector<OutlVertex> *out)
{
    const double cy = q.y - p.y, cz = q.z - p.z, c = std::hypot(cy, cz);
    if (!(c > 0.0))
        return;
    double s = p.bulge * c;
    const double smin = 0.00001 * c;
    // The radius grows without limit as the sagitta nears 0, so a very flat arc is held at a small
    // fixed share of the chord, keeping its sign.
    if (std::fabs(s) < smin)
        s = s < 0.0 ? -smin : smin;
    const double uy = cy / c, uz = cz / c;
    const double ry = uz, rz = -uy; // right of the edge
    const double my = (p.y + q.y) / 2, mz = (p.z + q.z) / 2;
    // For p (0, 0), q (2, 0) and bulge 0.5 the sagitta is 1, the radius 1, the top (1, -1) and the
    // centre (1, 0): a half circle below the edge.
    const double radius = (c * c / 4 + s * s) / (2 * std::fabs(s));
    const double top_y = my + s * ry, top_z = mz + s * rz;
    const double sign = s > 0.0 ? 1.0 : -1.0;
    // Going back from the top by the radius also finds the centre of arcs larger than a half
    // circle, where it lies on the top's side of the chord.
    const double ocy = top_y - sign * radius * ry, ocz = top_z - sign * radius * rz;
    const double phi = 2.0 * std::atan(2.0 * std::fabs(s) / c); // half the opening angle
    // Gives steps of roughly 0.2 radians on larger arcs, with at least three points on small ones.
    // The half circle above has phi = 1.571 and gets 16 points.
    const int n = std::max(3, (int)std::lround(10.0 * phi));
    const double a0 = std::atan2(p.z - ocz, p.y - ocy);
    // Turning towards the arc's top: counter-clockwise when the top lies to
    // the left of the way from the centre to p.
    const double cross = (p.y - ocy) * (top_z - ocz) - (p.z - ocz) * (top_y - ocy);
    const double turn = cross >= 0.0 ? 1.0 : -1.0;
    // n points make n + 1 steps, so the last point stops one step before q, which the caller adds
    // as its own vertex.
    const double step = 2.0 * phi / (n + 1);
    for (int k = 1; k <= n; ++k) {
        const double a = a0 + turn * step * k;
        out->push_back(OutlVertex{ocy + radius * std::cos(a), ocz + radius * std::sin(a), 0.0});
    }
}

static int build_polygon_model(const QimportSection *s)
{
    double ey, ez;
    centroid(s, &ey, &ez);
    // The number behind POLYS is the highest index, not a count: 0 means one polygon. A negative
    // or unreadable number means none and is still a success.
    int p = -1;
    if (!Find_Qimport_Keyword(s, "POLYS", &p))
        return 0;
    if (p < 0)
        return 1; // a section without polygons
    // Polygons beyond the first 100 are left unread.
    if (p >= POLYGONS_MAX)
        p = POLYGONS_MAX - 1;
    char line[256];
    for (int k = 0; k <= p; ++k) {
        int c = 0;
        // Each polygon opens with a line holding its vertex count, limited by the text size as no
        // row is shorter than a byte. A count of 0 still stores an empty polygon, so later indices
        // keep their place.
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d", &c) != 1 || c < 0 || c > s->size)
            return 0;
        std::vector<OutlVertex> given;
        for (int i = 0; i < c; ++i) {
            int number;
            OutlVertex v{};
            if (!Next_Qimport_Line_Copy(line, sizeof line) ||
                std::sscanf(line, "%d%lf%lf%lf", &number, &v.y, &v.z, &v.bulge) != 4 || !std::isfinite(v.y) ||
                !std::isfinite(v.z) || !std::isfinite(v.bulge))
                return 0;
            v.y -= ey, v.z -= ez;
            given.push_back(v);
        }
        std::vector<OutlVertex> poly;
        // Arc points are inserted behind their start vertex, so the vertex numbers used by the
        // queries run over these too and can differ from the text's rows. The remainder joins the
        // last vertex to the first, closing the outline.
        for (size_t i = 0; i < given.size(); ++i) {
            poly.push_back(OutlVertex{given[i].y, given[i].z, 0.0});
            if (given[i].bulge != 0.0)
                arc_points(given[i], given[(i + 1) % given.size()], &poly);
        }
        polygons.push_back(poly);
    }
    return 1;
}

int Load_Qimport_Polygon_Model(const QimportSection *section)
{
    if (same_text(polygon_kept, section))
        return (int)polygons.size();
    polygons.clear();
    polygon_kept = KeptSection{};
    if (!section || !section->text)
        return 0;
    // A failure can come after some polygons were stored, hence the clearing.
    if (!build_polygon_model(section)) {
        polygons.clear();
        return 0;
    }
    keep(&polygon_kept, section);
    return (int)polygons.size();
}

static const std::vector<OutlVertex> *polygon_of(const QimportSection *section, int polygon)
{
    if (!is_kept(polygon_kept, section) || polygon < 0 || polygon >= (int)polygons.size())
        return nullptr;
    return &polygons[(size_t)polygon];
}

int Get_Qimport_Polygon_Vertex_Count(const QimportSection *section, int polygon)
{
    const std::vector<OutlVertex> *p = polygon_of(section, polygon);
    return p ? (int)p->size() : 0;
}

int Get_Qimport_Polygon_Edge_Normal(const QimportSection *section, int polygon, int vertex, int, double *direction)
{
    const std::vector<OutlVertex> *p = polygon_of(section, polygon);
    if (!p || vertex < 0 || vertex >= (int)p->size())
        return 0;
    // The last vertex's edge leads back to vertex 0. An empty polygon has already been refused, so
    // the remainder does not divide by 0.
    const OutlVertex &a = (*p)[(size_t)vertex], &b = (*p)[(size_t)(vertex + 1) % p->size()];
    const double dy = b.y - a.y, dz = b.z - a.z, len = std::hypot(dy, dz);
    if (!(len > 0.0))
        return 0;
    // The normal points to the right of the edge, outwards on a counter-clockwise outline: an edge
    // along +y gives (0, -1).
    put3(direction, dz / len, -dy / len);
    return 1;
}

int Get_Qimport_Polygon_Vertex(const QimportSection *section, int polygon, int vertex, int, int *side, double *point,
                               double *bisector)
{
    const std::vector<OutlVertex> *p = polygon_of(section, polygon);
    const int n = p ? (int)p->size() : 0;
    // A vertex equal to n is accepted and means vertex 0, so a caller can walk round and end where
    // it began.
    if (!p || n == 0 || vertex < 0 || vertex > n)
        return 0;
    const int i = vertex == n ? 0 : vertex;
    const OutlVertex &v = (*p)[(size_t)i], &prev = (*p)[(size_t)((i + n - 1) % n)], &next = (*p)[(size_t)((i + 1) % n)];
    put3(point, v.y, v.z);
    // Preset because the early returns below still report success: the point is valid, but the
    // bisector stays zero and the side 0.
    put3(bisector, 0.0, 0.0);
    if (side)
        *side = 0;
    const double l1 = std::hypot(v.y - prev.y, v.z - prev.z), l2 = std::hypot(v.y - next.y, v.z - next.z);
    if (!(l1 > 0.0) || !(l2 > 0.0))
        return 1;
    // Both unit vectors run from a neighbour to the vertex, so their sum points out of the angle
    // between the edges.
    const double u1y = (v.y - prev.y) / l1, u1z = (v.z - prev.z) / l1;
    const double u2y = (v.y - next.y) / l2, u2z = (v.z - next.z) / l2;
    const double sy = u1y + u2y, sz = u1z + u2z, s2 = sy * sy + sz * sz;
    // The sum shrinks as the corner flattens; at turns below about 11.5 degrees no bisector is
    // given. The 16 inner points of a half circle turn by 10.6 degrees each and end here.
    if (!(s2 > 0.04))
        return 1;
    const double len = std::sqrt(s2);
    const double cross = (u1y - u2y) * sz - (u1z - u2z) * sy;
    // The sign keeps the bisector to the right of the outline at re-entrant corners too. At (1, 0)
    // between (0, 0) and (1, 1) the cross value is -2, so k is 1 and the bisector (0.707, -0.707).
    const int k = cross <= 0.0 ? 1 : -1;
    if (side)
        *side = k;
    put3(bisector, k * sy / len, k * sz / len);
    return 1;
}

void Reset_Qimport_Outline_State(void)
{
    // The slots must be emptied along with the lists; otherwise loading the same section again
    // would count as already done and return 0.
    line_kept = KeptSection{};
    polygon_kept = KeptSection{};
    nodes.clear();
    lines.clear();
    polygons.clear();
    nodes.shrink_to_fit();
    lines.shrink_to_fit();
    polygons.shrink_to_fit();
}
