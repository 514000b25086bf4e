// Result tree: sums over parts, the part walker, polyline walks of lines.
#include "kvixextr/dwqb/dwqbtree.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"

// Keeps the two roots of the result tree and provides the passes over it: summing children into
// composite parts, walking parts with callbacks, and visiting a line's polyline piece by piece.
// The roots must be set before a walk, which otherwise returns 0. In the part walker a callback
// that returns 0 stops everything, and that 0 passes up to the caller; the shear-order search uses
// this to stop at its line. That search also remembers the last line found between calls.
static DwqbPartResult *root_sections = nullptr;
static DwqbPartResult *root_lines = nullptr;

// Stores just the pointers; nothing is copied, and the previous roots are not freed.
void Set_DWQB_Result_Roots(DwqbPartResult *sections, DwqbPartResult *lines)
{
    root_sections = sections;
    root_lines = lines;
}

DwqbPartResult *Get_DWQB_Result_Root(void)
{
    return root_sections;
}

DwqbPartResult *Get_DWQB_Line_Root(void)
{
    return root_lines;
}

// Works from the bottom up: a composite child is summed before its values are added, so one call
// on the root also refreshes the composites below it.
void Sum_DWQB_Part_Integrals(DwqbPartResult *r)
{
    if (!r || r->head.kind != DWQB_KIND_COMPOSITE) return;
    // Clearing keeps a repeated call from counting children twice. It also wipes the sectorial
    // values, so the warping sums have to follow this pass.
    for (double &x : r->v) x = 0.0;
    if (!r->head.children || r->head.n_children < 1) return;
    int first = 1;
    for (int i = 0; i < r->head.n_children; i++) {
        DwqbPartResult *c = r->head.children[i];
        if (!c) continue;
        if (c->head.kind == DWQB_KIND_COMPOSITE) Sum_DWQB_Part_Integrals(c);
        // A line without area still adds its line integrals, torsion terms and lengths, but no
        // region integrals and no extents.
        const int with_area = c->head.kind != DWQB_KIND_LINE_NO_AREA;
        if (with_area)
            for (int k = 0; k < 10; k++) r->v[DWQB_RV_REGION + k] += c->v[DWQB_RV_REGION + k];
        for (int k = 0; k < 10; k++) r->v[DWQB_RV_LINE + k] += c->v[DWQB_RV_LINE + k];
        r->v[DWQB_RV_T1] += c->v[DWQB_RV_T1];
        r->v[DWQB_RV_T1_CORR] += c->v[DWQB_RV_T1_CORR];
        r->v[DWQB_RV_LEN_OUTER] += c->v[DWQB_RV_LEN_OUTER];
        r->v[DWQB_RV_LEN_INNER] += c->v[DWQB_RV_LEN_INNER];
        if (!with_area) continue;
        // The first child with area seeds the limits; starting from the cleared zeros would be
        // wrong. Children spanning 5 to 9 and 7 to 12 give 5 to 12, not 0 to 12.
        if (first) {
            for (int k = DWQB_RV_YMIN; k <= DWQB_RV_TMAX; k++) r->v[k] = c->v[k];
            first = 0;
        } else {
            // Steps in pairs, which needs each minimum to sit directly before its maximum from
            // YMIN to TMAX.
            for (int k = DWQB_RV_YMIN; k <= DWQB_RV_TMAX; k += 2) {
                if (c->v[k] < r->v[k]) r->v[k] = c->v[k];
                if (c->v[k + 1] > r->v[k + 1]) r->v[k + 1] = c->v[k + 1];
            }
        }
    }
}

// Adds onto what is already there without clearing, so it belongs once after
// Sum_DWQB_Part_Integrals; a second run would add the children again.
void Sum_DWQB_Part_Warping_Integrals(DwqbPartResult *r)
{
    if (!r || r->head.kind != DWQB_KIND_COMPOSITE || !r->head.children) return;
    for (int i = 0; i < r->head.n_children; i++) {
        DwqbPartResult *c = r->head.children[i];
        if (!c) continue;
        if (c->head.kind == DWQB_KIND_COMPOSITE) Sum_DWQB_Part_Warping_Integrals(c);
        for (int k = 0; k < 7; k++) r->v[DWQB_RV_SECTORIAL + k] += c->v[DWQB_RV_SECTORIAL + k];
    }
}

// Visits the direct children first and the shear entries after them, between the begin and end
// callbacks. A part that is null or not composite also returns 0, which ends the walk in
// Walk_DWQB_Parts.
int Walk_DWQB_Part(DwqbPartResult *p, const DwqbPartWalker *w)
{
    if (!w || !p || p->head.kind != DWQB_KIND_COMPOSITE) return 0;
    if (w->on_part_begin && !w->on_part_begin(p, w->user_part)) return 0;
    if (w->on_line && p->head.children) {
        for (int k = 0; k < p->head.n_children; k++) {
            DwqbPartResult *c = p->head.children[k];
            if (!c) continue;
            if (!w->on_line(c->head.line, c->head.kind, w->user_line)) return 0;
        }
    }
    if (w->on_shear_entry && p->head.shear) {
        for (int k = 0; k < p->head.n_shear; k++)
            if (!w->on_shear_entry(&p->head.shear[k], w->user_shear)) return 0;
    }
    if (w->on_part_end && !w->on_part_end(p, w->user_part)) return 0;
    return 1;
}

int Walk_DWQB_Parts(const DwqbPartWalker *w)
{
    DwqbPartResult *root = root_sections;
    if (!w || !root || root->head.kind != DWQB_KIND_COMPOSITE) return 0;
    if (w->on_section_begin && !w->on_section_begin(root, w->user_section)) return 0;
    // Without a callback below section level the loop over the parts is skipped.
    const int per_part = w->on_part_begin || w->on_line || w->on_shear_entry || w->on_part_end;
    if (per_part && root->head.children && root->head.n_children >= 1) {
        for (int i = 0; i < root->head.n_children; i++)
            if (!Walk_DWQB_Part(root->head.children[i], w)) return 0;
    }
    if (w->on_section_end) return w->on_section_end(root, w->user_section) != 0;
    return 1;
}

// Section, part and shear callbacks receive the same user pointer, so one state object can gather
// results across the whole pass.
int Walk_DWQB_Pass(int (*on_section_begin)(DwqbPartResult *, void *), int (*on_part_begin)(DwqbPartResult *, void *),
                   int (*on_shear_entry)(DwqbShearOrderEntry *, void *), int (*on_part_end)(DwqbPartResult *, void *),
                   void *user)
{
    DwqbPartWalker w = {};
    w.on_section_begin = on_section_begin;
    w.on_part_begin = on_part_begin;
    w.on_shear_entry = on_shear_entry;
    w.on_part_end = on_part_end;
    w.user_section = w.user_part = w.user_shear = user;
    return Walk_DWQB_Parts(&w);
}

// Returns the line only when its result and both nodes exist, so callers need a single null test.
DwqbLine *Get_DWQB_Entry_Line(const DwqbShearOrderEntry *e)
{
    DwqbLine *l = e ? e->line : nullptr;
    return l && l->result && l->node_a && l->node_b ? l : nullptr;
}

int Walk_DWQB_Line_Geometry(const DwqbLineShape *g, int n, DwqbSegmentCallback cb, void *user)
{
    if (!g || !cb) return 0;
    // A negative count takes the shape's own number of segments, and anything below one becomes a
    // single piece from A to B.
    if (n < 0) n = g->n_seg;
    if (n < 1) n = 1;
    auto end = [&](bool last, double xi, double *y, double *z, double *p) {
        // The last point is the stored B end rather than a computed one, so the polyline closes on
        // it without rounding error.
        if (last) {
            *y = g->y_b;
            *z = g->z_b;
        } else {
            Calc_DWQB_Line_Point(g, xi, y, z);
        }
        *p = xi;
    };
    return Walk_DWQB_Pieces(n, g->y_a, g->z_a, -1.0, end, cb, user);
}

// Adds straight chord lengths, so a curved line comes out slightly short, less so with more
// pieces. The caller sets the starting sum.
int Accumulate_DWQB_Segment_Length(double y1, double z1, double y2, double z2, double, double, void *user)
{
    double *sum = static_cast<double *>(user);
    if (sum) *sum += std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    return 1;
}

// Orders the two ends itself, so the direction of a segment does not matter.
static void widen(double *lo, double *hi, double a, double b, int first)
{
    double mn = a < b ? a : b, mx = a < b ? b : a;
    if (first) {
        *lo = mn;
        *hi = mx;
        return;
    }
    if (mn < *lo) *lo = mn;
    if (mx > *hi) *hi = mx;
}

int Accumulate_DWQB_Segment_Extremes(double y1, double z1, double y2, double z2, double, double, void *user)
{
    DwqbExtremesFrame *F = static_cast<DwqbExtremesFrame *>(user);
    if (!F || !F->target) return 1;
    double dy1 = y1 - F->y0, dz1 = z1 - F->z0, dy2 = y2 - F->y0, dz2 = z2 - F->z0;
    double u1 = F->u_y * dy1 + F->u_z * dz1, u2 = F->u_y * dy2 + F->u_z * dz2;
    double v1 = F->v_y * dy1 + F->v_z * dz1, v2 = F->v_y * dy2 + F->v_z * dz2;
    double p1 = dy1, q1 = dz1, p2 = dy2, q2 = dz2;
    // With c = 0 and s = 1 an offset of (2, 0) becomes (0, 2); unrotated frames use the plain
    // offsets.
    if (F->rotated) {
        p1 = dy1 * F->c - dz1 * F->s;
        q1 = dy1 * F->s + dz1 * F->c;
        p2 = dy2 * F->c - dz2 * F->s;
        q2 = dy2 * F->s + dz2 * F->c;
    }
    // Eight consecutive values receive the min and max pairs for u, v, p and q, in that order.
    double *t = F->target->v + 26;
    int first = !F->started;
    widen(&t[0], &t[1], u1, u2, first);
    widen(&t[2], &t[3], v1, v2, first);
    widen(&t[4], &t[5], p1, p2, first);
    widen(&t[6], &t[7], q1, q2, first);
    // Set after the four pairs, so the first segment seeds each of them and later ones only widen.
    F->started = 1;
    return 1;
}

int Scale_DWQB_Line_Value(DwqbShearOrderEntry *entry, void *factor)
{
    const double *f = static_cast<const double *>(factor);
    if (entry && f && entry->line && entry->line->result) entry->line->result->q_T *= *f;
    return 1;
}

struct ShearPositionScan {
    const DwqbLine *line;
    int count;
    int sign;
};

// Packs position and flags into one number: the seventh entry with a branch start, running from B
// to A, gives -(7 + 1000) = -1007. The count runs on across parts, and returning 0 at the match
// leaves later entries of the line unread.
static int count_shear_entry(DwqbShearOrderEntry *e, void *user)
{
    ShearPositionScan *scan = static_cast<ShearPositionScan *>(user);
    scan->count++;
    if (e->line != scan->line) return 1;
    if (e->flags & DWQB_SO_BRANCH_START) scan->count += 1000;
    if (e->flags & DWQB_SO_BRANCH_END) scan->count += 2000;
    if (e->flags & DWQB_SO_AT_JUNCTION) scan->count += 10000;
    if (e->flags & DWQB_SO_B_TO_A) {
        scan->sign = -1;
        scan->count = -scan->count;
    } else {
        scan->sign = 1;
    }
    return 0;
}

static int last_shear_id = 0;
static DwqbLine *last_shear_line = nullptr;

// Needed whenever lines are freed or renumbered, because a matching id returns the remembered
// pointer without looking at the list.
void Forget_DWQB_Shear_Order_Line(void)
{
    last_shear_id = 0;
    last_shear_line = nullptr;
}

int Find_DWQB_Shear_Order_Position(int line_id, int *sign)
{
    DwqbLine *line = nullptr;
    if (last_shear_line && last_shear_id == line_id) {
        line = last_shear_line;
    } else {
        for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
            if (l->id == line_id) {
                line = l;
                break;
            }
        // Failed searches are not remembered, so the earlier line stays cached.
        if (line) {
            last_shear_line = line;
            last_shear_id = line_id;
        }
    }
    if (!line) {
        if (sign) *sign = 0;
        return 0;
    }
    ShearPositionScan scan = {line, 0, 1};
    DwqbPartWalker w = {};
    w.on_shear_entry = count_shear_entry;
    w.user_shear = &scan;
    // The return value is ignored because 0 is the normal outcome when the callback stops at the
    // line; the answer is in scan.
    Walk_DWQB_Parts(&w);
    if (sign) *sign = scan.sign;
    return scan.count;
}
