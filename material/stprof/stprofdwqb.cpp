// The thin-walled model of a steel profile built for each profile type and
// run through the section solver, its values written back.
#include "material/stprof/stprofdwqb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbxmq.h"
#include "material/stprof/stprofgeo.h"

static int plastic_mode = 0;

namespace {

// Remembered values of the thin-walled model (Recall_Profile_DWQB_Values):
// the key holds every input of the model's run, the values every output.
const int SHAPE_KEY_SIZE = 21;
const int STORED_SHAPES = 16;
const int MODEL_OUTPUTS = 13;

struct StoredShape {
    double key[SHAPE_KEY_SIZE];
    double values[MODEL_OUTPUTS];
    int result;
    unsigned long last_use;
};

StoredShape stored_shapes[STORED_SHAPES];
int stored_count = 0;
unsigned long use_clock = 0;

} // namespace

void Set_Profile_DWQB_Plastic_Mode(int on)
{
    plastic_mode = on;
}

int Get_Profile_DWQB_Plastic_Mode(void)
{
    return plastic_mode;
}

void Reset_Profile_DWQB_State(void)
{
    plastic_mode = 0;
    Forget_Profile_DWQB_Values();
}

void Forget_Profile_DWQB_Values(void)
{
    stored_count = 0;
    use_clock = 0;
}

void Add_Profile_DWQB_Line(int line_id, int node_a, int node_b, const DwqbLineGeometry *geometry)
{
    DwqbLineGeometry g;
    std::memset(&g, 0, sizeof g);
    if (geometry) {
        g.t_a = 0.1 * geometry->t_a;
        g.t_b = 0.1 * geometry->t_b;
        g.rise = 0.1 * geometry->rise;
        g.beta_a = 0.1 * geometry->beta_a;
        g.beta_b = 0.1 * geometry->beta_b;
        for (int i = 0; i < 4; i++)
            g.radius[i] = 0.1 * geometry->radius[i];
    }
    Add_DWQB_Line(line_id, 0, node_a, node_b, &g);
}

namespace {

// Smallest present dimension (mm) and hole width.
const double MIN_DIM = 0.001;
// Points on a line's range: (x - x1)(x2 - x) above this (mm²).
const double RANGE_TOLERANCE = -0.001;
const int CIRCLE_LINES = 32;
// The loss of St Venant torsion at a free plate end, times t⁴.
const double FREE_END_TORSION = 0.105;

// Fillet items of a line: f6 to f9 are radius[0] to radius[3].
enum { F6 = 0, F7 = 1, F8 = 2, F9 = 3 };
typedef std::initializer_list<std::pair<int, double>> Fillets;

// The model being built: ids, the stress points and the fillet sizes.
struct Builder {
    int next_node = 1, next_line = 1;
    ProfileStressPoint *points = nullptr;
    int n_points = 0;
    DwqbLineGeometry work;
    double r_top = 0.0, r_bot = 0.0, r_2 = 0.0;
    // Tapered flanges: slope of the inner faces and the distance from the
    // tip where the nominal thickness holds (0 for parallel flanges).
    double slope = 0.0, from_tip = 0.0;
    // Flange thickness at a distance d from the tip.
    double taper(double t, double d) const { return t + slope * (d - from_tip); }

    int node(double y, double z)
    {
        int id = next_node++;
        Add_DWQB_Node(id, 0.1 * y, 0.1 * z);
        return id;
    }
    int line(int a, int b, double t, Fillets fillets) { return line(a, b, t, t, fillets); }
    // A line whose thickness runs from t_a at node a to t_b at node b.
    int line(int a, int b, double t_a, double t_b, Fillets fillets)
    {
        DwqbLineGeometry g;
        std::memset(&g, 0, sizeof g);
        g.t_a = t_a;
        g.t_b = t_b;
        for (const auto &f : fillets)
            g.radius[f.first] = f.second;
        int id = next_line++;
        Add_Profile_DWQB_Line(id, a, b, &g);
        return id;
    }
    // Gives the line to every used point of the flag whose coordinate (z
    // when along_z, else y) lies in [x1, x2].
    void assign(int line_id, int flag, int along_z, double x1, double x2)
    {
        for (int i = 0; i < n_points; i++) {
            ProfileStressPoint &p = points[i];
            if (p.id < 0 || !(p.part_flags & flag))
                continue;
            double x = along_z ? p.z : p.y;
            if ((x - x1) * (x2 - x) > RANGE_TOLERANCE)
                p.line_id = line_id;
        }
    }
};

int hole_present(const ProfileHoleTable *t, int k)
{
    return t && t->width[k] > MIN_DIM;
}

// Any hole of the set.
int holes_present(const ProfileHoleSet *holes)
{
    if (!holes)
        return 0;
    for (int k = 0; k < PROFILE_MAX_WEB_FIELDS; k++)
        if (hole_present(&holes->web, k))
            return 1;
    return hole_present(&holes->top, 0) || hole_present(&holes->bottom, 0);
}

// A plate divided into web fields by holes and stiffeners: the web of an
// I-section, each web of a box girder, or the flat bar.
struct Plate {
    int start_node;
    int end_node;            // 0: the end node (0, h) is made last (flat bar)
    double h;                // flat bar: its height
    double z_a;              // start of the stiffener distances
    double z_from, z_to;     // range of the stress points
    double t;
    double y_top, y_slope;   // y(z) = sign (y_top + y_slope z)
    double sign;
    double side;
    double fillet_a, fillet_b;  // root fillets at the plate's ends (items 6, 7 and 8, 9)
    int point_flag;          // 0: the plate takes no points
};

double plate_y(const Plate &pl, double z)
{
    return pl.sign * (pl.y_top + pl.y_slope * z);
}

// A plate line from a to b; its ends take the plate's fillets only at the
// plate's own ends.
void plate_line(Builder *b, const Plate &pl, int a, int e, int at_start, int at_end, double from, double to)
{
    double fa = at_start ? pl.fillet_a : 0.0, fb = at_end ? pl.fillet_b : 0.0;
    int id = b->line(a, e, pl.t, {{F6, fa}, {F7, fa}, {F8, fb}, {F9, fb}});
    if (pl.point_flag)
        b->assign(id, pl.point_flag, 1, from, to);
}

void build_plate(Builder *b, const Plate &pl, const ProfileStiffenerSet *stiffeners, const ProfileHoleSet *holes)
{
    int n = stiffeners ? stiffeners->count : 0;
    const ProfileHoleTable *web = holes ? &holes->web : nullptr;
    int current = pl.start_node;
    int first = 1;
    double from = pl.z_from;
    double z_s = pl.z_a;
    for (int k = 0; k <= n; k++) {
        if (hole_present(web, k)) {
            double c = web->centre[k], w = web->width[k];
            int edge = b->node(plate_y(pl, c - w / 2.0), c - w / 2.0);
            plate_line(b, pl, current, edge, first, 0, from, c - w / 2.0);
            first = 0;
            current = b->node(plate_y(pl, c + w / 2.0), c + w / 2.0);
            from = c + w / 2.0;
        }
        if (k >= n)
            break;
        const SteelProfile *s = &stiffeners->stiffener;
        z_s += stiffeners->distance[k];
        if (Is_Closed_Stiffener_Type(s)) {
            double e = 0.0;
            Get_Stiffener_Offsets(s, pl.t, nullptr, nullptr, nullptr, &e);
            int lower = b->node(plate_y(pl, z_s - e), z_s - e);
            plate_line(b, pl, current, lower, first, 0, from, z_s - e);
            int upper = b->node(plate_y(pl, z_s + e), z_s + e);
            plate_line(b, pl, lower, upper, 0, 0, z_s - e, z_s + e);
            Add_Profile_DWQB_Stiffener(&b->work, s, &b->next_node, pl.t, &b->next_line, upper, plate_y(pl, z_s), z_s,
                                       pl.side, 0);
            current = upper;
        } else {
            int base = b->node(plate_y(pl, z_s), z_s);
            plate_line(b, pl, current, base, first, 0, from, z_s);
            if (s->type == PROFILE_FLAT || s->type == PROFILE_ANGLE || s->type == PROFILE_T ||
                s->type == PROFILE_HALF_I)
                Add_Profile_DWQB_Stiffener(&b->work, s, &b->next_node, pl.t, &b->next_line, base, plate_y(pl, z_s),
                                           z_s, pl.side, 0);
            current = base;
        }
        first = 0;
        from = z_s;
    }
    int end = pl.end_node ? pl.end_node : b->node(0.0, pl.h);
    plate_line(b, pl, current, end, first, 1, from, pl.z_to);
}

// One flange of an I-section (top when top is set), with its hole; returns
// the junction node with the web. z_face is the flange's outer face and
// inwards the direction into the section; a tapered flange keeps its outer
// face flat, so its line runs from the tip's centre to the centre at the web
// axis with the thickness changing along it.
int build_i_flange(Builder *b, double width, double t, double z_face, double inwards, double r,
                   const ProfileHoleTable *hole, int top)
{
    const int flag = top ? PROFILE_POINT_TOP_FLANGE : PROFILE_POINT_BOTTOM_FLANGE;
    const int right_item = top ? F9 : F8, left_item = top ? F8 : F9;
    // The toes of a tapered flange are rounded (r_2) on the inner face at
    // the tip; parallel flanges have sharp tips.
    const int right_toe = top ? F7 : F6, left_toe = top ? F6 : F7;
    const double toe = b->slope > 0.0 ? b->r_2 : 0.0;
    // Thickness and centre line at y (either half).
    auto th = [b, width, t](double y) { return b->taper(t, width / 2.0 - std::fabs(y)); };
    auto node = [b, &th, z_face, inwards](double y) { return b->node(y, z_face + inwards * th(y) / 2.0); };
    auto line = [b, &th](int n_a, double y_a, int n_b, double y_b, Fillets f) {
        return b->line(n_a, n_b, th(y_a), th(y_b), f);
    };
    if (hole_present(hole, 0)) {
        double c = hole->centre[0], w = hole->width[0];
        double y1 = width / 2.0 - c + w / 2.0, y2 = width / 2.0 - c - w / 2.0;
        int tip = node(width / 2.0);
        int edge = node(y1);
        b->assign(line(tip, width / 2.0, edge, y1, {{right_toe, toe}}), flag, 0, y1, width / 2.0);
        edge = node(y2);
        int junction = node(0.0);
        b->assign(line(edge, y2, junction, 0.0, {{right_item, r}}), flag, 0, 0.0, y2);
        double y3 = -width / 2.0 + c - w / 2.0, y4 = -width / 2.0 + c + w / 2.0;
        tip = node(-width / 2.0);
        edge = node(y3);
        b->assign(line(tip, -width / 2.0, edge, y3, {{left_toe, toe}}), flag, 0, -width / 2.0, y3);
        edge = node(y4);
        b->assign(line(edge, y4, junction, 0.0, {{left_item, r}}), flag, 0, y4, 0.0);
        return junction;
    }
    int tip = node(width / 2.0);
    int junction = node(0.0);
    b->assign(line(tip, width / 2.0, junction, 0.0, {{right_toe, toe}, {right_item, r}}), flag, 0, 0.0, width / 2.0);
    tip = node(-width / 2.0);
    b->assign(line(tip, -width / 2.0, junction, 0.0, {{left_toe, toe}, {left_item, r}}), flag, 0, -width / 2.0, 0.0);
    return junction;
}

void build_i(Builder *b, const SteelProfile &p, const ProfileStiffenerSet *st, const ProfileHoleSet *holes)
{
    int top = p.b_fo > MIN_DIM && p.t_fo > MIN_DIM
                  ? build_i_flange(b, p.b_fo, p.t_fo, 0.0, 1.0, b->r_top, holes ? &holes->top : nullptr, 1)
                  : b->node(0.0, p.t_fo / 2.0);
    int bottom = p.b_fu > MIN_DIM && p.t_fu > MIN_DIM
                     ? build_i_flange(b, p.b_fu, p.t_fu, p.h, -1.0, b->r_bot, holes ? &holes->bottom : nullptr, 0)
                     : b->node(0.0, p.h - p.t_fu / 2.0);
    Plate pl{};
    pl.start_node = top;
    pl.end_node = bottom;
    pl.z_a = pl.z_from = p.t_fo;
    pl.z_to = p.h - p.t_fu;
    pl.t = p.t_w;
    pl.sign = 1.0;
    pl.side = st && st->side != 0 ? 1.0 : -1.0;
    pl.fillet_a = b->r_top;
    pl.fillet_b = b->r_bot;
    pl.point_flag = PROFILE_POINT_WEB;
    build_plate(b, pl, st, holes);
}

void build_flat(Builder *b, const SteelProfile &p, const ProfileStiffenerSet *st, const ProfileHoleSet *holes)
{
    Plate pl{};
    pl.start_node = b->node(0.0, 0.0);
    pl.h = p.h;
    pl.z_to = p.h;
    pl.t = p.t_w;
    pl.sign = 1.0;
    pl.side = -1.0;
    pl.point_flag = PROFILE_POINT_WEB;
    build_plate(b, pl, st, holes);
}

void build_circle(Builder *b, const SteelProfile &p)
{
    double R = p.type == PROFILE_ROUND ? p.h / 4.0 : (p.h - p.t_w) / 2.0;
    double t = p.type == PROFILE_ROUND ? p.h / 2.0 : p.t_w;
    double y[CIRCLE_LINES + 1], z[CIRCLE_LINES + 1];
    for (int k = 1; k <= CIRCLE_LINES; k++) {
        double phi = (k - 1) * PI / 16.0;
        y[k] = R * std::sin(phi);
        z[k] = R * std::cos(phi);
    }
    b->node(y[1], z[1]);
    for (int k = 2; k <= CIRCLE_LINES; k++) {
        b->node(y[k], z[k]);
        b->line(k - 1, k, t, {});
    }
    b->line(CIRCLE_LINES, 1, t, {});
    auto within = [](double x, double x1, double x2) { return (x - x1) * (x2 - x) > RANGE_TOLERANCE; };
    for (int i = 0; i < b->n_points; i++) {
        ProfileStressPoint &pt = b->points[i];
        if (pt.id < 0 || !(pt.part_flags & PROFILE_POINT_WEB))
            continue;
        for (int k = 1; k <= CIRCLE_LINES; k++) {
            int k2 = k == CIRCLE_LINES ? 1 : k + 1;
            if (within(pt.y, y[k], y[k2]) && within(pt.z, z[k], z[k2])) {
                pt.line_id = k;
                break;
            }
        }
    }
    if (b->n_points > 0 && b->points[0].line_id == 1)
        b->points[0].line_id = CIRCLE_LINES;
}

void build_angle(Builder *b, const SteelProfile &p, int mirror)
{
    const double m = mirror ? -1.0 : 1.0;
    const double y_leg = m * (p.b_fo / 2.0 - p.t_w / 2.0);
    const double z_leg = p.h - p.t_fo / 2.0;
    // The vertical leg's fillets: toe at A and root at B, on the face that
    // turns with the mirror.
    auto vertical = [b, mirror](int n_a, int n_b, double t) {
        return mirror ? b->line(n_a, n_b, t, {{F7, b->r_2}, {F9, b->r_top}})
                      : b->line(n_a, n_b, t, {{F6, b->r_2}, {F8, b->r_top}});
    };
    int n1 = b->node(y_leg, 0.0);
    if (!(p.b_fo > MIN_DIM && p.t_fo > MIN_DIM)) {
        int n2 = b->node(y_leg, z_leg);
        b->assign(vertical(n1, n2, p.t_w), PROFILE_POINT_WEB, 1, 0.0, z_leg);
        return;
    }
    int n2 = b->node(-m * p.b_fo / 2.0, z_leg);
    int n3 = b->node(y_leg, z_leg);
    int l1 = mirror ? b->line(n2, n3, p.t_fo, {{F6, b->r_2}, {F8, b->r_top}})
                    : b->line(n2, n3, p.t_fo, {{F7, b->r_2}, {F9, b->r_top}});
    if (mirror)
        b->assign(l1, PROFILE_POINT_BOTTOM_FLANGE, 0, -(p.b_fo / 2.0 - p.t_w / 2.0), p.b_fo / 2.0);
    else
        b->assign(l1, PROFILE_POINT_BOTTOM_FLANGE, 0, -p.b_fo / 2.0, p.b_fo / 2.0 - p.t_w / 2.0);
    b->assign(vertical(n1, n3, p.t_w), PROFILE_POINT_WEB, 1, 0.0, z_leg);
}

void build_channel(Builder *b, const SteelProfile &p)
{
    const double y_web = p.b_fo / 2.0 - p.t_w / 2.0;
    const double z1 = p.t_fo / 2.0, z2 = p.h - p.t_fo / 2.0;
    int top, bottom;
    if (p.b_fo > MIN_DIM && p.t_fo > MIN_DIM) {
        // A tapered flange: its outer face flat, the line from the tip's
        // centre to the centre at the web's axis.
        const double t_tip = b->taper(p.t_fo, 0.0), t_web = b->taper(p.t_fo, p.b_fo - p.t_w / 2.0);
        int n1 = b->node(-p.b_fo / 2.0, t_tip / 2.0);
        top = b->node(y_web, t_web / 2.0);
        b->assign(b->line(n1, top, t_tip, t_web, {{F6, b->r_2}, {F8, b->r_top}}), PROFILE_POINT_TOP_FLANGE, 0,
                  -p.b_fo / 2.0, y_web);
        int n3 = b->node(-p.b_fo / 2.0, p.h - t_tip / 2.0);
        bottom = b->node(y_web, p.h - t_web / 2.0);
        b->assign(b->line(n3, bottom, t_tip, t_web, {{F7, b->r_2}, {F9, b->r_top}}), PROFILE_POINT_BOTTOM_FLANGE, 0,
                  -p.b_fo / 2.0, y_web);
    } else {
        top = b->node(y_web, z1);
        bottom = b->node(y_web, z2);
    }
    b->assign(b->line(top, bottom, p.t_w, {{F6, b->r_top}, {F8, b->r_top}}), PROFILE_POINT_WEB, 1, p.t_fo,
              p.h - p.t_fo);
}

// A straight plate from a to e of thickness t divided by a hole whose edges
// lie at the parameters u1 < u2 along the coordinate (y or z); the pieces keep
// the fillets of the end at the corner. Points of the flag take the piece
// between its end nodes.
void holed_line(Builder *b, int a, int e, double t, const double fa[2], const double fb[2], const double pa[2],
                const double pb[2], const ProfileHoleTable *hole, double hole_a, double hole_b, int along_z, int flag)
{
    // hole_a and hole_b are the hole's edges in the direction from a to e.
    if (!hole_present(hole, 0)) {
        int id = b->line(a, e, t, {{F6, fa[0]}, {F7, fa[1]}, {F8, fb[0]}, {F9, fb[1]}});
        b->assign(id, flag, along_z, along_z ? pa[1] : pa[0], along_z ? pb[1] : pb[0]);
        return;
    }
    double q1y = along_z ? pa[0] : hole_a, q1z = along_z ? hole_a : pa[1];
    int h1 = b->node(q1y, q1z);
    int id = b->line(a, h1, t, {{F6, fa[0]}, {F7, fa[1]}});
    b->assign(id, flag, along_z, along_z ? pa[1] : pa[0], hole_a);
    double q2y = along_z ? pa[0] : hole_b, q2z = along_z ? hole_b : pa[1];
    int h2 = b->node(q2y, q2z);
    id = b->line(h2, e, t, {{F8, fb[0]}, {F9, fb[1]}});
    b->assign(id, flag, along_z, hole_b, along_z ? pb[1] : pb[0]);
}

void build_rhs(Builder *b, const SteelProfile &p, const ProfileHoleSet *holes)
{
    const double y1 = (p.b_fo - p.t_w) / 2.0;
    const double z1 = p.t_fo / 2.0, z2 = p.h - p.t_fo / 2.0;
    const double rt = b->r_top, r2 = b->r_2;
    const ProfileHoleTable *top = holes ? &holes->top : nullptr;
    const ProfileHoleTable *bottom = holes ? &holes->bottom : nullptr;
    const ProfileHoleTable *web = holes ? &holes->web : nullptr;
    auto flange_edges = [&p](const ProfileHoleTable *t, double *ea, double *eb) {
        if (t) {
            *ea = p.b_fo / 2.0 - t->centre[0] + t->width[0] / 2.0;
            *eb = p.b_fo / 2.0 - t->centre[0] - t->width[0] / 2.0;
        }
    };
    double ea = 0.0, eb = 0.0;
    int n1 = b->node(y1, z1), n2 = b->node(-y1, z1);
    {
        const double fa[2] = {rt, r2}, fb[2] = {rt, r2}, pa[2] = {y1, z1}, pb[2] = {-y1, z1};
        flange_edges(top, &ea, &eb);
        holed_line(b, n1, n2, p.t_fo, fa, fb, pa, pb, top, ea, eb, 0, PROFILE_POINT_TOP_FLANGE);
    }
    int n3 = b->node(y1, z2), n4 = b->node(-y1, z2);
    {
        const double fa[2] = {r2, rt}, fb[2] = {r2, rt}, pa[2] = {y1, z2}, pb[2] = {-y1, z2};
        flange_edges(bottom, &ea, &eb);
        holed_line(b, n3, n4, p.t_fo, fa, fb, pa, pb, bottom, ea, eb, 0, PROFILE_POINT_BOTTOM_FLANGE);
    }
    double wa = 0.0, wb = 0.0;
    if (web) {
        wa = web->centre[0] - web->width[0] / 2.0;
        wb = web->centre[0] + web->width[0] / 2.0;
    }
    {
        const double fa[2] = {r2, rt}, fb[2] = {r2, rt}, pa[2] = {y1, z1}, pb[2] = {y1, z2};
        holed_line(b, n1, n3, p.t_w, fa, fb, pa, pb, web, wa, wb, 1, PROFILE_POINT_WEB);
    }
    {
        const double fa[2] = {rt, r2}, fb[2] = {rt, r2}, pa[2] = {-y1, z1}, pb[2] = {-y1, z2};
        holed_line(b, n2, n4, p.t_w, fa, fb, pa, pb, web, wa, wb, 1, PROFILE_POINT_LEFT_WEB);
    }
}

void build_tee(Builder *b, const SteelProfile &p)
{
    if (!(p.b_fo > MIN_DIM && p.t_fo > MIN_DIM)) {
        int n1 = b->node(0.0, p.t_fo / 2.0), n2 = b->node(0.0, p.h);
        b->assign(b->line(n1, n2, p.t_w, {{F6, b->r_top}, {F7, b->r_top}}), PROFILE_POINT_WEB, 1, p.t_fo, p.h);
        return;
    }
    const double z = p.t_fo / 2.0;
    int n1 = b->node(p.b_fo / 2.0, z), n2 = b->node(0.0, z);
    b->assign(b->line(n1, n2, p.t_fo, {{F7, b->r_2}, {F9, b->r_top}}), PROFILE_POINT_TOP_FLANGE, 0, 0.0, p.b_fo / 2.0);
    int n3 = b->node(-p.b_fo / 2.0, z);
    b->assign(b->line(n2, n3, p.t_fo, {{F7, b->r_top}, {F9, b->r_2}}), PROFILE_POINT_TOP_FLANGE, 0, -p.b_fo / 2.0, 0.0);
    int n4 = b->node(0.0, p.h);
    b->assign(b->line(n2, n4, p.t_w, {{F6, b->r_top}, {F7, b->r_top}}), PROFILE_POINT_WEB, 1, p.t_fo, p.h);
}

void build_z(Builder *b, const SteelProfile &p)
{
    const double z1 = p.t_fo / 2.0, z2 = p.h - p.t_fo / 2.0;
    if (!(p.b_fo > MIN_DIM && p.t_fo > MIN_DIM)) {
        int n1 = b->node(0.0, z1), n2 = b->node(0.0, z2);
        b->assign(b->line(n1, n2, p.t_w, {{F7, b->r_top}, {F8, b->r_bot}}), PROFILE_POINT_WEB, 1, z1, z2);
        return;
    }
    int n1 = b->node(p.b_fo / 2.0, z1), n2 = b->node(0.0, z1);
    b->assign(b->line(n1, n2, p.t_fo, {{F7, b->r_2}, {F9, b->r_top}}), PROFILE_POINT_TOP_FLANGE, 0, 0.0, p.b_fo / 2.0);
    int n3 = b->node(-p.b_fo / 2.0, z2), n4 = b->node(0.0, z2);
    b->assign(b->line(n3, n4, p.t_fo, {{F7, b->r_2}, {F9, b->r_bot}}), PROFILE_POINT_BOTTOM_FLANGE, 0, -p.b_fo / 2.0,
              0.0);
    b->assign(b->line(n2, n4, p.t_w, {{F7, b->r_top}, {F8, b->r_bot}}), PROFILE_POINT_WEB, 1, z1, z2);
}

// One flange of a box girder (width over the webs' outer faces, web
// thickness tw): overhangs and the part between the webs with its hole;
// gives the right and the left web node.
void build_box_flange(Builder *b, double width, double overhang, double tw, double t, double z,
                      const ProfileHoleTable *hole, int *right, int *left)
{
    const double y_web = (width - tw) / 2.0;
    const int with_overhang = overhang > MIN_DIM;
    int tip = with_overhang ? b->node(width / 2.0 + overhang, z) : 0;
    *right = b->node(y_web, z);
    if (with_overhang)
        b->line(tip, *right, t, {});
    if (hole_present(hole, 0)) {
        double c = hole->centre[0], w = hole->width[0];
        int edge = b->node(width / 2.0 - c + w / 2.0, z);
        b->line(*right, edge, t, {});
        edge = b->node(width / 2.0 - c - w / 2.0, z);
        *left = b->node(-y_web, z);
        b->line(edge, *left, t, {});
    } else {
        *left = b->node(-y_web, z);
        b->line(*right, *left, t, {});
    }
    if (with_overhang) {
        tip = b->node(-(width / 2.0 + overhang), z);
        b->line(*left, tip, t, {});
    }
}

void build_box(Builder *b, const SteelProfile &p, const ProfileStiffenerSet *st, const ProfileHoleSet *holes)
{
    int top_right, top_left, bottom_right, bottom_left;
    build_box_flange(b, p.b_fo, p.b_uo, p.t_w, p.t_fo, p.t_fo / 2.0, holes ? &holes->top : nullptr, &top_right,
                     &top_left);
    build_box_flange(b, p.b_fu, p.b_uu, p.t_w, p.t_fu, p.h - p.t_fu / 2.0, holes ? &holes->bottom : nullptr,
                     &bottom_right, &bottom_left);
    Plate pl{};
    pl.z_a = pl.z_from = p.t_fo;
    pl.z_to = p.h - p.t_fu;
    pl.t = p.t_w;
    pl.y_top = (p.b_fo - p.t_w) / 2.0;
    pl.y_slope = p.h > 0.0 ? (p.b_fu - p.b_fo) / (2.0 * p.h) : 0.0;
    pl.start_node = top_right;
    pl.end_node = bottom_right;
    pl.sign = 1.0;
    pl.side = 1.0;
    build_plate(b, pl, st, holes);
    pl.start_node = top_left;
    pl.end_node = bottom_left;
    pl.sign = -1.0;
    pl.side = -1.0;
    build_plate(b, pl, st, holes);
}

void build_trapezoid(Builder *b, const SteelProfile &p)
{
    double t_h = p.t_w / std::cos(Get_Profile_Web_Angle(&p));
    double a = (p.b_fu - t_h) / 2.0;
    b->node(a, p.h);
    int base = b->node(-a, p.h);
    Add_Profile_DWQB_Stiffener(&b->work, &p, &b->next_node, 0.0, &b->next_line, base, 0.0, p.h, -1.0, 1);
}

void clear_values(SteelProfile *p)
{
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
    p->W_pl_y = p->W_pl_z = 0.0;
}

double zero_small(double v)
{
    return std::fabs(v) < MIN_DIM ? 0.0 : v;
}

// The St Venant share that the plain strips of the model count beyond the
// free ends of their plates (cm⁴): a strip of thickness t ending free loses
// 0.105 t⁴ at that end (b t³/3 (1 - 0.63 t/b) of a rectangle, half of the
// loss at each end).
double free_end_torsion(int line_count)
{
    double loss = 0.0;
    for (int id = 1; id < line_count; id++) {
        const DwqbLine *l = Find_DWQB_Line(id);
        if (!l)
            continue;
        if (!l->next_a && !l->prev_a)
            loss += FREE_END_TORSION * l->t_a * l->t_a * l->t_a * l->t_a;
        if (!l->next_b && !l->prev_b)
            loss += FREE_END_TORSION * l->t_b * l->t_b * l->t_b * l->t_b;
    }
    return loss;
}

// The torsion constant of a rolled profile (cm⁴): the section's St Venant
// sum with the open share corrected at the fillet corners in place of the
// plain strips' share, so that the root fillets count as the published
// section tables count them. Without a result tree (line mode) the plain
// value stands.
double fillet_corrected_torsion(double plain, int line_count)
{
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    if (!root)
        return plain;
    return plain - root->v[DWQB_RV_T1] + root->v[DWQB_RV_T1_CORR] - free_end_torsion(line_count);
}

// The plastic section moduli of the current model (mm³); 0 when they cannot
// be computed.
int plastic_moduli(double *w_pl_y, double *w_pl_z)
{
    *w_pl_y = *w_pl_z = 0.0;
    DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
    if (!Calc_DWQB_Plastic_Capacities(r))
        return 0;
    // Directions 0 and π/2, in cm³ of the model.
    *w_pl_y = 1000.0 * r[0].W;
    *w_pl_z = 1000.0 * r[1].W;
    return 1;
}

} // namespace

int Update_Profile_DWQB_Values(SteelProfile *profile, const ProfileStiffenerSet *stiffeners,
                               const ProfileHoleSet *holes, int mirror, int point_count, ProfileStressPoint *points)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return PROFILE_DWQB_OK;
    return Calc_Profile_DWQB_Values(profile, stiffeners, holes, mirror, point_count, points);
}

namespace {

// Builds the thin-walled model of the profile's shape from its lines.
void build_model(Builder *b, const SteelProfile &p, const ProfileStiffenerSet *stiffeners,
                 const ProfileHoleSet *holes, int mirror)
{
    switch (p.type) {
    case PROFILE_FLAT:
        build_flat(b, p, stiffeners, holes);
        break;
    case PROFILE_ROUND: case PROFILE_TUBE:
        build_circle(b, p);
        break;
    case PROFILE_ANGLE:
        build_angle(b, p, mirror);
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        build_i(b, p, stiffeners, holes);
        break;
    case PROFILE_C: case PROFILE_U:
        build_channel(b, p);
        break;
    case PROFILE_RHS:
        build_rhs(b, p, holes);
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        build_tee(b, p);
        break;
    case PROFILE_Z:
        build_z(b, p);
        break;
    case PROFILE_BOX:
        build_box(b, p, stiffeners, holes);
        break;
    case PROFILE_TRAPEZOID:
        build_trapezoid(b, p);
        break;
    default:
        break;
    }
}

// Writes the closed-form values of a flat bar or a round bar; false for any
// other shape.
bool closed_form_values(SteelProfile &p)
{
    if (p.type == PROFILE_FLAT) {
        p.A = p.h * p.t_w;
        p.y_s = -p.t_w / 2.0;
        p.z_s = p.h / 2.0;
        p.I_y = p.A * p.h * p.h / 12.0;
        p.I_z = p.A * p.t_w * p.t_w / 12.0;
        p.I_T = Calc_Rect_Torsion_Constant(p.t_w, p.h, nullptr);
        p.I_w = 0.0;
        if (plastic_mode) {
            p.W_pl_y = p.A * p.h / 4.0;
            p.W_pl_z = p.A * p.t_w / 4.0;
        }
        return true;
    }
    if (p.type == PROFILE_ROUND) {
        double rho = p.h / 2.0, rho4 = rho * rho * rho * rho;
        p.A = PI * rho * rho;
        p.y_s = -rho;
        p.z_s = rho;
        p.I_y = p.I_z = PI / 4.0 * rho4;
        p.I_T = PI / 2.0 * rho4;
        p.I_w = 0.0;
        if (plastic_mode)
            p.W_pl_y = p.W_pl_z = 4.0 / 3.0 * rho * rho * rho;
        return true;
    }
    return false;
}

// Takes the solver's section values into the profile, in mm and degrees;
// rolled profiles without stiffeners or holes take the tabled torsion constant.
void take_solver_values(SteelProfile &p, const double *v, int line_count, const ProfileStiffenerSet *stiffeners,
                        const ProfileHoleSet *holes)
{
    p.A = 100.0 * v[SV_A];
    p.y_s = 10.0 * v[SV_YS];
    p.z_s = 10.0 * v[SV_ZS];
    p.y_M = 10.0 * (v[SV_YM] - v[SV_YS]);
    p.z_M = 10.0 * (v[SV_ZM] - v[SV_ZS]);
    p.I_y = 10000.0 * v[SV_IY];
    p.I_z = 10000.0 * v[SV_IZ];
    p.I_yz = 10000.0 * v[SV_IYZ];
    p.I_T = 10000.0 * (p.rolled ? fillet_corrected_torsion(v[SV_IT], line_count) : v[SV_IT]);
    p.I_w = 1000000.0 * v[SV_IW];
    p.alpha = v[SV_ALPHA] * 57.29577951308232;
    // Rolled I-sections and channels as built from the table: the torsion
    // constant of the section tables, with the bulk of the root fillets.
    const int extended = (stiffeners && stiffeners->count != 0) || holes_present(holes);
    const double tabled = extended ? -1.0 : Calc_Rolled_Profile_Torsion_Constant(&p);
    if (tabled >= 0.0)
        p.I_T = tabled;
}

// Measures the centroid's y from the profile's middle in place of the
// model's origin (y_c: the solver's centroid, cm).
void centre_y(SteelProfile &p, double y_c, int mirror)
{
    switch (p.type) {
    case PROFILE_FLAT:
        p.y_s = 10.0 * y_c - p.t_w / 2.0;
        break;
    case PROFILE_ROUND: case PROFILE_TUBE:
        p.y_s = -p.h / 2.0;
        p.z_s = p.h / 2.0;
        break;
    case PROFILE_ANGLE:
        p.y_s = (mirror ? -10.0 * y_c : 10.0 * y_c) - p.b_fo / 2.0;
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        p.y_s = 10.0 * y_c - std::max(p.b_fo, p.b_fu) / 2.0;
        break;
    case PROFILE_C: case PROFILE_T: case PROFILE_U: case PROFILE_Z: case PROFILE_HALF_I: case PROFILE_RHS:
        p.y_s = 10.0 * y_c - p.b_fo / 2.0;
        break;
    case PROFILE_BOX:
        p.y_s = 10.0 * y_c - std::max(p.b_fu + 2.0 * p.b_uu, p.b_fo + 2.0 * p.b_uo) / 2.0;
        break;
    default:
        break;  // the trapezoid keeps the solver's centroid
    }
}

// Sets the rounding noise of the section values to zero.
void zero_small_values(SteelProfile &p)
{
    p.A = zero_small(p.A);
    p.y_s = zero_small(p.y_s);
    p.z_s = zero_small(p.z_s);
    p.I_y = zero_small(p.I_y);
    p.I_z = zero_small(p.I_z);
    p.I_yz = zero_small(p.I_yz);
    p.I_T = zero_small(p.I_T);
    p.I_w = zero_small(p.I_w);
    p.alpha = zero_small(p.alpha);
    p.y_M = zero_small(p.y_M);
    p.z_M = zero_small(p.z_M);
}

// Writes the solver's results into the profile; the result code of the run.
int write_solver_results(SteelProfile &p, int solver_code, int line_count, const ProfileStiffenerSet *stiffeners,
                         const ProfileHoleSet *holes, int mirror)
{
    const double *v = DWQB_Values.v;
    if (!(v[SV_A] >= MIN_DIM))
        return PROFILE_DWQB_FAILED;
    if (solver_code != 0)
        return solver_code;
    take_solver_values(p, v, line_count, stiffeners, holes);
    centre_y(p, v[SV_YS], mirror);
    zero_small_values(p);
    if (plastic_mode) {
        double wy = 0.0, wz = 0.0;
        if (!plastic_moduli(&wy, &wz))
            return PROFILE_DWQB_FAILED;
        p.W_pl_y = zero_small(wy);
        p.W_pl_z = zero_small(wz);
    }
    return PROFILE_DWQB_OK;
}

} // namespace

int Calc_Profile_DWQB_Values(SteelProfile *profile, const ProfileStiffenerSet *stiffeners,
                             const ProfileHoleSet *holes, int mirror, int point_count, ProfileStressPoint *points)
{
    if (!profile)
        return PROFILE_DWQB_FAILED;
    SteelProfile &p = *profile;
    clear_values(&p);
    if (!points || point_count < 0)
        point_count = 0;
    Reset_DWQB_Model();
    // More stiffeners than the distance table holds are refused before
    // anything is built.
    if (stiffeners && stiffeners->count > PROFILE_MAX_STIFFENERS)
        return PROFILE_DWQB_FAILED;

    Builder b;
    std::memset(&b.work, 0, sizeof b.work);
    b.points = points;
    b.n_points = point_count;
    Get_Profile_Fillets(&p, &b.r_top, &b.r_bot, &b.r_2);
    if (!p.rolled)
        b.r_top = b.r_bot = 0.0;
    (void)Get_Profile_Flange_Taper(&p, &b.slope, &b.from_tip);
    build_model(&b, p, stiffeners, holes, mirror);

    int c = Update_DWQB_Results();
    if (closed_form_values(p) && point_count == 0)
        return c;

    const int result = write_solver_results(p, c, b.next_line, stiffeners, holes, mirror);
    for (int i = 0; i < point_count; i++)
        if (points[i].id >= 0 && points[i].line_id == 0)
            return PROFILE_DWQB_FAILED;
    return result;
}

namespace {

double taper_slope(const SteelProfile &p)
{
    double slope = 0.0;
    (void)Get_Profile_Flange_Taper(&p, &slope, nullptr);
    return slope;
}

// Everything the model of a profile without stiffeners, holes, mirroring or
// stress points is built and solved from: the shape fields of the profile
// and the solver's output switches.
void shape_key(const SteelProfile &p, double *k)
{
    const double v[SHAPE_KEY_SIZE] = {
        (double)p.source, (double)p.type, p.h,    p.t_w,           p.b_fo,          p.t_fo,
        p.b_fu,           p.t_fu,         p.b_uo, p.b_uu,          (double)p.rolled, p.r,
        p.r2,             p.a_o,          p.a_u,  (double)p.full_pen_o, (double)p.full_pen_u,
        (double)p.hot_finished, (double)DWQB_Force_Outline, (double)DWQB_Force_Face_Fibres, taper_slope(p)};
    std::memcpy(k, v, sizeof v);
}

// The places of the model's outputs in a profile (what Calc_Profile_DWQB_Values writes).
void output_places(SteelProfile *p, double *place[MODEL_OUTPUTS])
{
    double *const all[MODEL_OUTPUTS] = {&p->A,    &p->y_s,  &p->z_s, &p->y_M,   &p->z_M,    &p->I_y,   &p->I_z,
                                        &p->I_yz, &p->I_T,  &p->I_w, &p->alpha, &p->W_pl_y, &p->W_pl_z};
    for (int i = 0; i < MODEL_OUTPUTS; i++)
        place[i] = all[i];
}

void store_values(StoredShape *s, SteelProfile *p, int result)
{
    double *place[MODEL_OUTPUTS];
    output_places(p, place);
    for (int i = 0; i < MODEL_OUTPUTS; i++)
        s->values[i] = *place[i];
    s->result = result;
}

int take_values(const StoredShape &s, SteelProfile *p)
{
    double *place[MODEL_OUTPUTS];
    output_places(p, place);
    for (int i = 0; i < MODEL_OUTPUTS; i++)
        *place[i] = s.values[i];
    return s.result;
}

} // namespace

int Recall_Profile_DWQB_Values(SteelProfile *profile)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return PROFILE_DWQB_OK;
    // The plastic moduli depend on the grade table as well: never remembered.
    if (plastic_mode)
        return Calc_Profile_DWQB_Values(profile, nullptr, nullptr, 0, 0, nullptr);
    double key[SHAPE_KEY_SIZE];
    shape_key(*profile, key);
    for (int i = 0; i < stored_count; i++)
        if (std::memcmp(stored_shapes[i].key, key, sizeof key) == 0) {
            stored_shapes[i].last_use = ++use_clock;
            return take_values(stored_shapes[i], profile);
        }
    const int result = Calc_Profile_DWQB_Values(profile, nullptr, nullptr, 0, 0, nullptr);
    // A free place, else the one used longest ago: the shapes of the
    // connection being computed stay while its trial plates come and go.
    int place = stored_count;
    if (stored_count < STORED_SHAPES) {
        stored_count++;
    } else {
        place = 0;
        for (int i = 1; i < STORED_SHAPES; i++)
            if (stored_shapes[i].last_use < stored_shapes[place].last_use)
                place = i;
    }
    StoredShape &s = stored_shapes[place];
    std::memcpy(s.key, key, sizeof key);
    store_values(&s, profile, result);
    s.last_use = ++use_clock;
    return result;
}
