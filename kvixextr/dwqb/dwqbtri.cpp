// Triangulation of the outline of the current section with node stresses.
#include "kvixextr/dwqb/dwqbtri.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "vyrlib/vyrmem.h"

// Turns the outlines of the exported lines into triangles whose nodes carry stress coefficients,
// and evaluates those nodes for given forces. Build_DWQB_Triangulation passes one Builder through
// the steps: triangulate_line picks the columns of nodes at both ends, strip fills the wall
// between two columns, and add_triangle divides and stores the result. A failed step clears ok,
// later steps then add nothing, and the partial result is freed. The stress functions need only
// finished nodes and a set of forces, so one triangulation serves many load cases.
const DwqbTriangulationOptions DWQB_Triangulation_Defaults = {10, 20, 1, 10, 1, 0};

namespace {

enum { GROWTH = 20 };

// The state of one build. The load options stay fixed, while row, line_id, line and area are set
// anew for each line. Once ok is 0 it is not set back, so steps may be chained and tested late.
struct Builder {
    DwqbTriangulation *t;
    const DwqbTriangulationOptions *o;
    int load_kind, angle_kind, torsion_kind;
    double load_y, load_z, phi, torsion_y, torsion_z;
    int row, line_id;
    const DwqbLine *line;
    double area; // of the line's triangles
    int ok;
};

// A segment counts when its used bit is set and its type, read as an int, is not negative;
// otherwise it is handled as missing.
int is_real(const DwqbOutlineSegment *s)
{
    return s && (s->type & DWQB_SEG_USED) && static_cast<int>(s->type) >= 0;
}

// Makes room for one more element, so it runs before an append. Capacity rises in steps of 20:
// with 20 nodes stored, the next append asks for 40. The block can move, so element pointers must
// be read again afterwards.
template <class T>
int grow(T **array, int *capacity, int count)
{
    if (count < *capacity) return 1;
    T *bigger = static_cast<T *>(
        Realloc_Block(__FILE__, __LINE__, "DWQB_TRI", *array, sizeof(T) * (size_t)(*capacity + GROWTH)));
    if (!bigger) return 0;
    *array = bigger;
    *capacity += GROWTH;
    return 1;
}

// A node at (y, z) of the current line with the stress point there; -1 on
// failure.
int make_node(Builder *b, double y, double z)
{
    if (!b->ok) return -1;
    DwqbTriangulation *t = b->t;
    DwqbStressPoint p;
    // The coordinates are tested first, so a non-finite point never reaches the stress
    // calculation. The node count rises only after the record is filled.
    if (!std::isfinite(y) || !std::isfinite(z) || !grow(&t->nodes, &t->node_capacity, t->n_nodes) ||
        !Calc_DWQB_Point_Stress_Coefficients(b->line_id, y, z, 0, b->load_kind, b->load_y, b->load_z, b->angle_kind,
                                             b->phi, b->torsion_kind, b->torsion_y, b->torsion_z, &p)) {
        b->ok = 0;
        return -1;
    }
    DwqbTriangulationNode *n = &t->nodes[t->n_nodes];
    n->index = t->n_nodes;
    n->row = b->row;
    n->line_id = b->line_id;
    n->y = y;
    n->z = z;
    n->omega = p.omega;
    n->xi = p.xi;
    n->side = p.side;
    for (int k = 0; k < DWQB_C_COUNT; k++) n->c[k] = p.c[k];
    return t->n_nodes++;
}

int segment_node(Builder *b, const DwqbOutlineSegment *s, double param)
{
    double y, z;
    Calc_DWQB_Outline_Segment_Point(param, s, &y, &z);
    return make_node(b, y, z);
}

int wall_node(Builder *b, double xi, double side)
{
    double y, z;
    Calc_DWQB_Line_Outline_Point(b->line, xi, side, &y, &z);
    return make_node(b, y, z);
}

void push_triangle(Builder *b, int n0, int n1, int n2)
{
    DwqbTriangulation *t = b->t;
    if (!b->ok || !grow(&t->triangles, &t->triangle_capacity, t->n_triangles)) {
        b->ok = 0;
        return;
    }
    DwqbTriangle *tr = &t->triangles[t->n_triangles];
    tr->index = t->n_triangles++;
    tr->row = b->row;
    tr->line_id = b->line_id;
    tr->node[0] = n0;
    tr->node[1] = n1;
    tr->node[2] = n2;
    const DwqbTriangulationNode *N = t->nodes;
    // Half the absolute cross product, so the node order does not matter: (0,0), (2,0), (0,1)
    // gives 1. The sum decides later whether the line is refused.
    b->area += 0.5 * std::fabs((N[n1].y - N[n0].y) * (N[n2].z - N[n0].z) - (N[n2].y - N[n0].y) * (N[n1].z - N[n0].z));
}

// The triangle (a, b, c) with the subdivision level.
void add_triangle(Builder *b, int a, int bb, int c)
{
    if (!b->ok || a < 0 || bb < 0 || c < 0) {
        b->ok = 0;
        return;
    }
    const int level = b->o->level;
    if (level <= 1) {
        push_triangle(b, a, bb, c);
        return;
    }
    // Each row holds the weights of the corners a, bb and c, ordered as lines of 4, 3, 2 and 1
    // nodes parallel to the side from a to bb; T3 refers to these row numbers. Row 5 is the
    // centroid: corners at y 0, 3 and 6 give y 3.
    static const double W3[10][3] = {{1, 0, 0},         {2. / 3, 1. / 3, 0}, {1. / 3, 2. / 3, 0}, {0, 1, 0},
                                     {2. / 3, 0, 1. / 3}, {1. / 3, 1. / 3, 1. / 3}, {0, 2. / 3, 1. / 3},
                                     {1. / 3, 0, 2. / 3}, {0, 1. / 3, 2. / 3}, {0, 0, 1}};
    static const int T3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                 {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    static const double W2[6][3] = {{1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0.5, 0, 0.5}, {0, 0.5, 0.5}, {0, 0, 1}};
    static const int T2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    const bool nine = level == 3;
    const double(*W)[3] = nine ? W3 : W2;
    const int(*T)[3] = nine ? T3 : T2;
    const int n_nodes = nine ? 10 : 6, n_tri = nine ? 9 : 4;
    int idx[10];
    // The corners are made again as new nodes, and the stored triangles refer to those instead of
    // a, bb and c. The added points lie on straight sides, even beside an arc.
    for (int k = 0; k < n_nodes; k++) {
        const DwqbTriangulationNode *N = b->t->nodes; // may move as nodes are added
        const double y = W[k][0] * N[a].y + W[k][1] * N[bb].y + W[k][2] * N[c].y;
        const double z = W[k][0] * N[a].z + W[k][1] * N[bb].z + W[k][2] * N[c].z;
        idx[k] = make_node(b, y, z);
    }
    for (int k = 0; k < n_tri && b->ok; k++) push_triangle(b, idx[T[k][0]], idx[T[k][1]], idx[T[k][2]]);
}

// A strip between the start column f (face 1, middle, face 2) and the end
// column g over the first-face segment s1 (from f to g) and the second-face
// segment s2 (from g to f); either segment may be left out (none).
void strip(Builder *b, const DwqbOutlineSegment *s1, const DwqbOutlineSegment *s2, int f[3], int g[3], int n_min,
           int n_max)
{
    // Missing corner nodes come from the segment ends. The two faces run in opposite directions,
    // so the start column lies at -1 on s1 but at +1 on s2. The nodes are written into f and g,
    // which lets the caller share a column with the next strip.
    if (s1 && f[0] < 0) f[0] = segment_node(b, s1, -1.0);
    if (s1 && g[0] < 0) g[0] = segment_node(b, s1, 1.0);
    if (s2 && f[2] < 0) f[2] = segment_node(b, s2, 1.0);
    if (s2 && g[2] < 0) g[2] = segment_node(b, s2, -1.0);
    // When a segment is left out, its corners in both columns must already be given by the caller;
    // a gap fails the whole build.
    if (!b->ok || f[0] < 0 || g[0] < 0 || f[2] < 0 || g[2] < 0) {
        b->ok = 0;
        return;
    }
    const DwqbTriangulationNode *N = b->t->nodes;
    if (f[1] < 0) {
        N = b->t->nodes;
        // The line parameter and side of the two face nodes are averaged and then turned into a
        // point of the wall; y and z are not averaged.
        f[1] = wall_node(b, (N[f[0]].xi + N[f[2]].xi) / 2, (N[f[0]].side + N[f[2]].side) / 2);
    }
    if (g[1] < 0) {
        N = b->t->nodes;
        g[1] = wall_node(b, (N[g[0]].xi + N[g[2]].xi) / 2, (N[g[0]].side + N[g[2]].side) / 2);
    }
    if (!b->ok) return;
    int n = n_min;
    for (const DwqbOutlineSegment *s : {s1, s2})
        if (s && (s->type & DWQB_SEG_ARC) && s->n_arc >= 2) {
            // An arc can raise the number of steps, but not beyond n_max: with limits 1 and 10, an
            // n_arc of 6 gives 6 steps and one of 15 gives 10.
            const int m = s->n_arc < n_max ? s->n_arc : n_max;
            if (m > n) n = m;
        }
    if (n < 1) n = 1;
    const double xi_m = b->t->nodes[f[1]].xi, xi_e = b->t->nodes[g[1]].xi;
    int P[3] = {f[0], f[1], f[2]};
    for (int j = 1; j <= n && b->ok; j++) {
        int C[3];
        if (j == n) {
            C[0] = g[0];
            C[1] = g[1];
            C[2] = g[2];
        } else {
            // The second face is read backwards to keep both faces in step: for n = 4 and j = 1,
            // s1 is taken at -0.5 and s2 at 0.5. A face without a segment stays at its start node
            // until the last step.
            C[0] = s1 ? segment_node(b, s1, -1.0 + 2.0 * j / n) : f[0];
            C[2] = s2 ? segment_node(b, s2, 1.0 - 2.0 * j / n) : f[2];
            if (!b->ok) return;
            N = b->t->nodes;
            C[1] = wall_node(b, xi_m + j * (xi_e - xi_m) / n, (N[C[0]].side + N[C[2]].side) / 2);
        }
        const int P1 = P[0], Pm = P[1], P2 = P[2], C1 = C[0], Cm = C[1], C2 = C[2];
        // Odd steps fan out from the previous middle node and even steps from the new one, so the
        // diagonals alternate: steps 2 and 3 share the same centre.
        const bool odd = j % 2 == 1;
        if (s1 && s2) {
            if (odd) {
                add_triangle(b, P1, C1, Pm);
                add_triangle(b, C1, Cm, Pm);
                add_triangle(b, Cm, C2, Pm);
                add_triangle(b, C2, P2, Pm);
            } else {
                add_triangle(b, P1, Cm, Pm);
                add_triangle(b, P1, C1, Cm);
                add_triangle(b, Cm, C2, P2);
                add_triangle(b, P2, Pm, Cm);
            }
        } else if (!s1) {
            // Face 1 has no segment here, so P1 and C1 are the same node while the column stays at
            // its start; the triangle holding both would have no area and is left out.
            if (odd) {
                add_triangle(b, C1, Cm, Pm);
                add_triangle(b, Cm, C2, Pm);
                add_triangle(b, C2, P2, Pm);
            } else {
                add_triangle(b, C1, Cm, Pm);
                add_triangle(b, Cm, C2, P2);
                add_triangle(b, P2, Pm, Cm);
            }
        } else {
            if (odd) {
                add_triangle(b, P1, C1, Pm);
                add_triangle(b, C1, Cm, Pm);
                add_triangle(b, Cm, C2, Pm);
            } else {
                add_triangle(b, P1, Cm, Pm);
                add_triangle(b, P1, C1, Cm);
                add_triangle(b, C2, Pm, Cm);
            }
        }
        P[0] = C1;
        P[1] = Cm;
        P[2] = C2;
    }
}

const DwqbOutlineSegment *real_or_none(const DwqbOutlineSegment *seg, int i)
{
    return is_real(&seg[i]) ? &seg[i] : nullptr;
}

// The triangles of one line: end A, its corner strip, end B, its corner
// strip, the body strip.
void triangulate_line(Builder *b, const DwqbOutlineSegment *seg)
{
    // Segments run around the wall: 0 and 9 meet at the middle of end A, 1 to 3 follow face 1, 4
    // and 5 meet at end B, and 6 to 8 return along face 2. Columns a and c are the ends, bcol and
    // d the inner edges of the corner strips. An entry of -1 asks strip to make the node.
    const DwqbTriangulationOptions *o = b->o;
    int a[3] = {-1, -1, -1}, c[3] = {-1, -1, -1};
    if (is_real(&seg[0])) {
        a[0] = segment_node(b, &seg[0], 1.0);
        a[1] = segment_node(b, &seg[0], -1.0);
    }
    if (is_real(&seg[9])) {
        a[2] = segment_node(b, &seg[9], -1.0);
        if (!is_real(&seg[0])) a[1] = segment_node(b, &seg[9], 1.0);
    }
    int bcol[3] = {a[0], a[1], a[2]};
    if (is_real(&seg[1]) || is_real(&seg[8])) {
        bcol[0] = is_real(&seg[1]) ? segment_node(b, &seg[1], 1.0) : a[0];
        // The middle is left open for strip to fill in place. The body strip at the end then uses
        // the same node, which is why it has to run after both corner strips.
        bcol[1] = -1;
        bcol[2] = is_real(&seg[8]) ? segment_node(b, &seg[8], -1.0) : a[2];
        strip(b, real_or_none(seg, 1), real_or_none(seg, 8), a, bcol, o->end_min, o->end_max);
    }
    if (is_real(&seg[4])) {
        c[0] = segment_node(b, &seg[4], -1.0);
        c[1] = segment_node(b, &seg[4], 1.0);
    }
    if (is_real(&seg[5])) {
        c[2] = segment_node(b, &seg[5], 1.0);
        if (!is_real(&seg[4])) c[1] = segment_node(b, &seg[5], -1.0);
    }
    int d[3] = {c[0], c[1], c[2]};
    if (is_real(&seg[3]) || is_real(&seg[6])) {
        d[0] = is_real(&seg[3]) ? segment_node(b, &seg[3], -1.0) : c[0];
        d[1] = -1;
        d[2] = is_real(&seg[6]) ? segment_node(b, &seg[6], 1.0) : c[2];
        strip(b, real_or_none(seg, 3), real_or_none(seg, 6), d, c, o->end_min, o->end_max);
    }
    if (is_real(&seg[2]) || is_real(&seg[7]))
        strip(b, real_or_none(seg, 2), real_or_none(seg, 7), bcol, d, o->body_min, o->body_max);
}

// Smallest and largest σ, τ, σ_v over the nodes that pass the filter.
int node_extremes(const DwqbTriangulation *t, const SectionForces *f, int mode, int key, double mn[3], double mx[3])
{
    int started = 0;
    for (int i = 0; i < t->n_nodes; i++) {
        const DwqbTriangulationNode *n = &t->nodes[i];
        if ((mode == 1 && !Is_Triangulation_Node_At_Row(n, key)) || (mode == 2 && n->line_id != key)) continue;
        double s[3] = {0.0, 0.0, 0.0};
        (void)Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(n, f, s); // all arguments given
        for (int k = 0; k < 3; k++) {
            if (!started) {
                mn[k] = mx[k] = s[k];
            } else if (s[k] < mn[k]) {
                mn[k] = s[k];
            } else if (s[k] > mx[k]) {
                mx[k] = s[k];
            }
        }
        // Set after the inner loop, so the first accepted node seeds all three pairs: σ values of
        // -5 and -2 give a maximum of -2, not the 0 left by extremes.
        started = 1;
    }
    return 1;
}

// Outputs that exist are zeroed before the arguments are tested, so neither a refused call nor a
// filter without a match leaves old values behind.
int extremes(const DwqbTriangulation *t, const SectionForces *f, int mode, int key, double mn[3], double mx[3])
{
    if (mn)
        for (int k = 0; k < 3; k++) mn[k] = 0.0;
    if (mx)
        for (int k = 0; k < 3; k++) mx[k] = 0.0;
    if (!t || !f || !mn || !mx) return 0;
    if (!t->nodes && t->n_nodes > 0) {
        if (mode == 0) std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
        return 0;
    }
    return node_extremes(t, f, mode, key, mn, mx);
}

} // namespace

DwqbTriangulation *Build_DWQB_Triangulation(int load_kind, double load_y, double load_z, int angle_kind,
                                            double phi, int torsion_kind, double torsion_y, double torsion_z,
                                            const DwqbTriangulationOptions *options)
{
    if (!Is_DWQB_Outline_Mode()) return nullptr;
    if (DWQB_Error != DWQB_ERR_NONE && DWQB_Error != DWQB_ERR_PRINCIPAL) return nullptr;
    // The zeroed record starts with null arrays and capacity 0, so Free_DWQB_Triangulation can
    // release it at whatever stage the build stops.
    DwqbTriangulation *t =
        static_cast<DwqbTriangulation *>(Alloc_Zeroed_Block(__FILE__, __LINE__, "DWQB_TRI", 1, sizeof *t));
    if (!t) return nullptr;
    Builder b = {};
    b.t = t;
    b.o = options ? options : &DWQB_Triangulation_Defaults;
    b.load_kind = load_kind;
    b.angle_kind = angle_kind;
    b.torsion_kind = torsion_kind;
    b.load_y = load_y;
    b.load_z = load_z;
    b.phi = phi;
    b.torsion_y = torsion_y;
    b.torsion_z = torsion_z;
    b.ok = 1;
    const int rows = DWQB_Header.n_lines < DWQB_MAX_EXPORT ? DWQB_Header.n_lines : DWQB_MAX_EXPORT;
    for (int i = 0; i < rows && b.ok; i++) {
        const int id = DWQB_Header.arrays.line_id[i];
        const DwqbLine *line = Find_DWQB_Line(id);
        const DwqbOutlineSegment *seg = line ? Get_DWQB_Line_Outline(id) : nullptr;
        if (!seg) {
            b.ok = 0;
            break;
        }
        // Tested after the lookup, so a line of type 1 without an outline fails the build even
        // when such lines are skipped.
        if (line->type == 1 && !(b.o->flags & 1)) continue;
        b.row = i;
        b.line_id = id;
        b.line = line;
        b.area = 0.0;
        triangulate_line(&b, seg);
        // An outline without area (zero thickness, repeated points) is refused.
        if (!(b.area > 0.0) || !std::isfinite(b.area)) b.ok = 0;
    }
    if (!b.ok) {
        Free_DWQB_Triangulation(t);
        return nullptr;
    }
    return t;
}

void Free_DWQB_Triangulation(DwqbTriangulation *t)
{
    if (!t) return;
    if (t->nodes) Free_Block(__FILE__, __LINE__, "DWQB_TRI", t->nodes);
    if (t->triangles) Free_Block(__FILE__, __LINE__, "DWQB_TRI", t->triangles);
    Free_Block(__FILE__, __LINE__, "DWQB_TRI", t);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DwqbTriangulationNode *n, const SectionForces *f,
                                                  double out[3])
{
    if (!n || !f || !out) return 0;
    const double *c = n->c;
    const double sigma = f->N * c[DWQB_C_N] + f->M_y * c[DWQB_C_MY] + f->M_z * c[DWQB_C_MZ] + f->B * c[DWQB_C_B];
    const double tau = f->V_y * c[DWQB_C_VY] + f->V_z * c[DWQB_C_VZ] + f->T_t * c[DWQB_C_TT] + f->T_w * c[DWQB_C_TW];
    out[0] = sigma;
    out[1] = tau;
    // The von Mises value: σ = 100 and τ = 50 give about 132.3.
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DwqbTriangulation *t, const SectionForces *f,
                                                         double mn[3], double mx[3])
{
    return extremes(t, f, 0, 0, mn, mx);
}

int Is_Triangulation_Node_At_Row(const DwqbTriangulationNode *n, int row)
{
    return n && n->row == row;
}

int Is_Triangle_Of_Line(const DwqbTriangle *tr, int line_id)
{
    return tr && tr->line_id == line_id;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(const DwqbTriangulation *t, int row,
                                                               const SectionForces *f, double mn[3], double mx[3])
{
    return extremes(t, f, 1, row, mn, mx);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DwqbTriangulation *t, int line_id,
                                                            const SectionForces *f, double mn[3], double mx[3])
{
    return extremes(t, f, 2, line_id, mn, mx);
}
