// Line models of the standard shapes.
#include "kvixextr/seccheck/seclmod.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/seccheck/secbuf.h"

#include <cmath>
#include <cstring>

namespace {

enum Shape { NONE, I_SECTION, T_SECTION, CHANNEL, RHS, ANGLE, Z_SECTION, CHS, Q31, Q23, Q24, Q22, BOX, TRAPEZOID };

struct Model {
    int n_nodes = 0, n_lines = 0;
    double y[32], z[32];
    int a[32], b[32], cls[32];
    double t[32], ct[32];
};

void node(Model &m, int id, double y, double z)
{
    m.y[id - 1] = y;
    m.z[id - 1] = z;
    if (id > m.n_nodes)
        m.n_nodes = id;
}

void line(Model &m, int id, int a, int b, double t, int cls, double ct)
{
    const int i = id - 1;
    m.a[i] = a, m.b[i] = b, m.t[i] = t, m.cls[i] = cls, m.ct[i] = ct;
    if (id > m.n_lines)
        m.n_lines = id;
}

int starts(const char *name, const char *prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

Shape shape_of_class(int c)
{
    switch (c) {
    case 1: return I_SECTION;
    case 2: return T_SECTION;
    case 3: return CHANNEL;
    case 4: return RHS;
    case 5: return ANGLE;
    case 6: return Z_SECTION;
    case 7: return CHS;
    case 8: return Q31;
    case 9: return Q23;
    case 10: return Q24;
    case 13: return Q22;
    default: return NONE;
    }
}

Shape shape_of_name(const char *name)
{
    // The first letter counts as written: a lower-case name is no shape.
    const unsigned char first = static_cast<unsigned char>(name[0]);
    if (std::strcmp(name, "Hohlkasten") == 0) return BOX;
    if (std::strcmp(name, "Trapez") == 0) return TRAPEZOID;
    if (starts(name, "Q23")) return Q23;
    if (starts(name, "Q24")) return Q24;
    if (starts(name, "Q22")) return Q22;
    if (starts(name, "Q31")) return Q31;
    if (first == 'H' || first == 'I' || first == 'S' || first == 'W' || starts(name, "DIL")) return I_SECTION;
    if (first == 'C' || first == 'U') return CHANNEL;
    if (first == 'L') return ANGLE;
    if (first == 'Z') return Z_SECTION;
    if (starts(name, "1/2I") || starts(name, "TB") || first == 'T' || first == 0xAB) return T_SECTION;
    if (starts(name, "MSH") || starts(name, "QR") || starts(name, "RR") || first == 'M') return RHS;
    if (first == 'R') return CHS;
    return NONE;
}

double min2(double a, double b)
{
    return a < b ? a : b;
}

void i_section(Model &m, const float *p, double s)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    node(m, 1, 0, tf / 2 - h), node(m, 2, -b / 2, tf / 2 - h), node(m, 3, -b, tf / 2 - h);
    node(m, 4, 0, -tf / 2), node(m, 5, -b / 2, -tf / 2), node(m, 6, -b, -tf / 2);
    const double cf = (b / 2 - tw / 2 - s) / tf, cw = (h - 2 * tf - 2 * s) / tw;
    line(m, 1, 1, 2, tf, 0, cf), line(m, 2, 3, 2, tf, 0, cf), line(m, 3, 2, 5, tw, 2, cw);
    line(m, 4, 4, 5, tf, 0, cf), line(m, 5, 6, 5, tf, 0, cf);
}

void t_section(Model &m, const float *p)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], s = min2(tw, tf);
    node(m, 1, 0, tf / 2 - h), node(m, 2, -b / 2, tf / 2 - h), node(m, 3, -b, tf / 2 - h), node(m, 4, -b / 2, 0);
    const double cf = ((b - tw) / 2 - s) / tf;
    // The stem runs from the flange (node 2) to its free tip (node 4).
    line(m, 1, 1, 2, tf, 0, cf), line(m, 2, 3, 2, tf, 0, cf), line(m, 3, 2, 4, tw, 1, (h - tf - s) / tw);
}

void channel(Model &m, const float *p)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], s = min2(tw, tf);
    node(m, 1, -b, tf / 2 - h), node(m, 2, -tw / 2, tf / 2 - h), node(m, 3, -tw / 2, -tf / 2), node(m, 4, -b, -tf / 2);
    const double cf = (b - tw / 2 - s) / tf;
    line(m, 1, 1, 2, tf, 0, cf), line(m, 2, 2, 3, tw, 2, (h - 2 * tf - 2 * s) / tw), line(m, 3, 3, 4, tf, 1, cf);
}

void rhs(Model &m, const float *p)
{
    const double h = p[0], b = p[1], ts = p[2], tt = p[3], s = min2(ts, tt);
    node(m, 1, -ts / 2, -tt / 2), node(m, 2, ts / 2 - b, -tt / 2);
    node(m, 3, -ts / 2, tt / 2 - h), node(m, 4, ts / 2 - b, tt / 2 - h);
    const double c13 = (b - 2 * ts - 2 * s) / tt, c24 = (h - 2 * tt - 2 * s) / ts;
    line(m, 1, 1, 2, tt, 2, c13), line(m, 2, 2, 4, ts, 2, c24), line(m, 3, 4, 3, tt, 2, c13);
    line(m, 4, 3, 1, ts, 2, c24);
}

void angle(Model &m, const float *p)
{
    const double a = p[0], c = p[1], t1 = p[2], t2 = p[3];
    double th = t2, s = min2(t1, t2);
    if (std::fabs(t2) < 0.01)
        th = t1, s = t1;
    node(m, 1, -t1 / 2, -a), node(m, 2, -t1 / 2, -th / 2), node(m, 3, -c, -th / 2);
    line(m, 1, 1, 2, t1, 0, (a - th / 2 - s) / t1), line(m, 2, 3, 2, th, 0, (c - t1 / 2 - s) / th);
}

void z_section(Model &m, const float *p)
{
    const double h = p[0], w = p[1], tw = p[2], tf = p[3], s = min2(tw, tf);
    node(m, 1, 0, tf / 2 - h), node(m, 2, -w / 2, tf / 2 - h), node(m, 3, -w / 2, -tf / 2), node(m, 4, -w, -tf / 2);
    const double cf = ((w - tw) / 2 - s) / tf;
    line(m, 1, 1, 2, tf, 0, cf), line(m, 2, 2, 3, tw, 2, (h - 2 * tf - 2 * s) / tw), line(m, 3, 4, 3, tf, 0, cf);
}

void chs(Model &m, const float *p)
{
    const double D = p[0], t = p[2], rho = (D - t) / 2;
    for (int k = 0; k < 16; ++k) {
        const double a = k * PI / 8.0;
        node(m, k + 1, -(D / 2 + rho * std::sin(a)), -(D / 2 + rho * std::cos(a)));
    }
    const double ct = D / t;
    for (int i = 0; i <= 7; ++i)
        line(m, i + 1, 9 - i, 8 - i, t, -1, ct);
    for (int i = 0; i <= 6; ++i)
        line(m, i + 9, i + 9, i + 10, t, -1, ct);
    line(m, 16, 16, 1, t, -1, ct);
}

// The upper flange of the boxes: nodes 1 to 5 and lines 4, 5, 9, 10.
void upper_flange(Model &m, double b, double u, double h, double tu, double tw, double e, double c5)
{
    const double z = tu / 2 - h;
    node(m, 1, b / 2, z), node(m, 2, -u, z), node(m, 3, 0, z), node(m, 4, u, z), node(m, 5, -b / 2, z);
    const double c4 = (e - tw / 2) / tu;
    line(m, 4, 1, 2, tu, 0, c4), line(m, 5, 2, 3, tu, 2, c5), line(m, 9, 5, 4, tu, 0, c4);
    line(m, 10, 4, 3, tu, 2, c5);
}

double or_tiny(double v)
{
    return v == 0.0 ? 0.001 : v;
}

void q31(Model &m, const float *p)
{
    const double tl = p[1], e = or_tiny(p[2]), b = p[4], tu = p[5], tw = p[6] / 2, h = p[7], u = e - b / 2;
    const double s = min2(tw, min2(tl, tu));
    upper_flange(m, b, u, h, tu, tw, e, (b - 2 * e - tw) / tu);
    const double z = -tl / 2;
    node(m, 6, b / 2, z), node(m, 7, -u, z), node(m, 8, 0, z), node(m, 9, u, z), node(m, 10, -b / 2, z);
    const double c1 = (e - tw / 2) / tl, c2 = (b - 2 * e - tw) / tl, c3 = (h - tu - tl - 2 * s) / tw;
    line(m, 1, 6, 7, tl, 0, c1), line(m, 2, 8, 7, tl, 2, c2), line(m, 6, 10, 9, tl, 0, c1);
    line(m, 7, 8, 9, tl, 2, c2), line(m, 3, 7, 2, tw, 2, c3), line(m, 8, 9, 4, tw, 2, c3);
}

void q23(Model &m, const float *p)
{
    const double c = p[0], tl = p[1], e = or_tiny(p[2]), f = or_tiny(p[3]), b = p[4], tu = p[5], tw = p[6] / 2;
    const double h = p[7], u = e - b / 2, s = min2(tw, min2(tu, tl));
    upper_flange(m, b, u, h, tu, tw, e, (b - tw) / tu);
    const double z = -tl / 2;
    node(m, 6, f - u, z), node(m, 7, -u, z), node(m, 8, f - u - c, z), node(m, 9, c - f + u, z);
    node(m, 10, u, z), node(m, 11, u - f, z);
    const double c1 = (f - tw / 2) / tl, c3 = (h - tu - tl - 2 * s) / tw;
    line(m, 1, 6, 7, tl, 0, c1), line(m, 2, 8, 7, tl, 0, c1), line(m, 6, 11, 10, tl, 0, c1);
    line(m, 7, 9, 10, tl, 0, c1), line(m, 3, 7, 2, tw, 2, c3), line(m, 8, 10, 4, tw, 2, c3);
}

void q24(Model &m, const float *p)
{
    const double c = p[0], tl = p[1], e = or_tiny(p[2]), g = or_tiny(p[3]), b = p[4], tu = p[5], tw = p[6] / 2;
    const double h = p[7], u = e - b / 2;
    upper_flange(m, b, u, h, tu, tw, e, (b - tw) / tu);
    node(m, 6, -u, -g), node(m, 7, 0, -g), node(m, 8, u, -g), node(m, 9, -u, 0), node(m, 10, u, 0);
    const double c1 = (g - tl / 2) / tw, c2 = (c - tw) / tl, c3 = (h - g - tu - tl) / tw;
    line(m, 1, 9, 6, tw, 0, c1), line(m, 3, 6, 2, tw, 2, c3), line(m, 6, 10, 8, tw, 0, c1);
    line(m, 8, 8, 4, tw, 2, c3), line(m, 2, 7, 6, tl, 2, c2), line(m, 7, 7, 8, tl, 2, c2);
}

void q22(Model &m, const float *p)
{
    const double h = p[0], tu = p[1], tl = p[2], tw = p[3], bu = p[4], bl = p[5], s = min2(tu, tw);
    node(m, 1, bu / 2, tu / 2 - h), node(m, 2, 0, tu / 2 - h), node(m, 3, -bu / 2, tu / 2 - h);
    node(m, 4, bl / 2, -tl / 2), node(m, 5, 0, -tl / 2), node(m, 6, -bl / 2, -tl / 2);
    const double cu = ((bu - tw) / 2 - s) / tu, cl = ((bl - tw) / 2 - min2(tl, tw)) / tl;
    line(m, 1, 1, 2, tu, 0, cu), line(m, 2, 3, 2, tu, 0, cu);
    line(m, 3, 2, 5, tw, 2, (h - tu - tl - 2 * min2(tl, s)) / tw);
    line(m, 4, 4, 5, tl, 0, cl), line(m, 5, 6, 5, tl, 0, cl);
}

// One flange of the box girder at height z: its tips (when the overhang
// beyond the web's face is above 0.001), the web nodes at distance e from
// the edges; gives the ids of the right and the left web node.
void box_flange(Model &m, double b, double e, double t, double tw, double z, int *right, int *left)
{
    const double overhang = e - tw / 2;
    const bool tips = overhang > 0.001;
    int id = m.n_nodes;
    const int tip_r = tips ? ++id : 0;
    *right = ++id;
    *left = ++id;
    const int tip_l = tips ? ++id : 0;
    if (tips)
        node(m, tip_r, b / 2, z), node(m, tip_l, -b / 2, z);
    node(m, *right, b / 2 - e, z), node(m, *left, e - b / 2, z);
    if (tips)
        line(m, m.n_lines + 1, tip_r, *right, t, 0, overhang / t);
    line(m, m.n_lines + 1, *right, *left, t, 2, (b - 2 * e - tw) / t);
    if (tips)
        line(m, m.n_lines + 1, tip_l, *left, t, 0, overhang / t);
}

// Box girder, each flange with its own width and overhang (p0 = h, p1 = b_u
// upper and p2 = b_l lower flange width, p3 = t_w, p4 = t_u, p5 = t_l, p6 and
// p7 = distance of each web axis from the edge of the upper and the lower
// flange): the upper flange, the lower flange, then the right and the left
// web, inclined when the two flanges' web axes differ. c/t: overhangs by
// their width beyond the web's face, the flange between the webs by its
// clear width, the webs by their clear length between the flanges.
void box(Model &m, const float *p)
{
    const double h = p[0], bu = p[1], bl = p[2], tw = p[3], tu = p[4], tl = p[5], eu = p[6], el = p[7];
    int ur, ul, lr, ll;
    box_flange(m, bu, eu, tu, tw, tu / 2 - h, &ur, &ul);
    box_flange(m, bl, el, tl, tw, -tl / 2, &lr, &ll);
    const double run = (bu / 2 - eu) - (bl / 2 - el), rise = h - tu / 2 - tl / 2;
    const double length = std::sqrt(run * run + rise * rise);
    const double cw = rise > 0 ? (h - tu - tl) * length / rise / tw : 0.0;
    line(m, m.n_lines + 1, ur, lr, tw, 2, cw);
    line(m, m.n_lines + 1, ul, ll, tw, 2, cw);
}

// Trapezoid open at the bottom (p0 = h, p1 = b_o top plate width, p2 = b_u
// width over the webs' outer faces at the bottom, p3 = t_w normal to the
// webs, p4 = t_o): the webs lean by alpha = atan((b_u - b_o)/(2 h)), their
// outer faces running from the top plate's edges to the bottom width; their
// axes end at the bottom edge and at the top plate's centre line, which runs
// between them. Nodes 1 and 2 the webs' free ends (right, left), 3 and 4 the
// top plate's ends (left, right); lines 1: 2 -> 3 and 3: 4 -> 1 the webs,
// outstands free at their lower end, 2: 3 -> 4 the top plate between them.
// c/t: the webs by their length below the top plate, the top plate by its
// clear width between the webs' inner faces at its lower face.
void trapezoid(Model &m, const float *p)
{
    const double h = p[0], bo = p[1], bu = p[2], tw = p[3], to = p[4];
    const double alpha = std::fabs(bu - bo) > 0.001 ? std::atan2((bu - bo) / 2, h) : 0.0;
    const double th = tw / std::cos(alpha), a = (bu - th) / 2, s = std::tan(alpha) * (h - to / 2);
    node(m, 1, a, 0), node(m, 2, -a, 0), node(m, 3, s - a, to / 2 - h), node(m, 4, a - s, to / 2 - h);
    const double cw = (h - to) / std::cos(alpha) / tw, cf = (bo + 2 * to * std::tan(alpha) - 2 * th) / to;
    line(m, 1, 2, 3, tw, 0, cw), line(m, 2, 3, 4, to, 2, cf), line(m, 3, 4, 1, tw, 1, cw);
}

} // namespace

int Build_Shape_Line_Model(int record_number, const char *name, const float *p, int *rows_classified)
{
    if (rows_classified)
        *rows_classified = 1;
    DwqbSectionHeader &hd = DWQB_Header;
    hd.n_nodes = hd.n_lines = 0;
    if (!p)
        return 0;
    if (!name)
        name = "";
    Shape shape = NONE;
    const int cls = record_number >= 1 ? Get_Profil_Class(name) : 0;
    if (record_number >= 1 && cls != 0)
        shape = shape_of_class(cls);
    else
        shape = shape_of_name(name);
    Model m;
    switch (shape) {
    case I_SECTION: {
        const double r = p[PV_R];
        i_section(m, p, record_number >= 1 && r > 0.01 ? r : min2(p[3], p[2]));
        break;
    }
    case T_SECTION: t_section(m, p); break;
    case CHANNEL: channel(m, p); break;
    case RHS: rhs(m, p); break;
    case ANGLE: angle(m, p); break;
    case Z_SECTION: z_section(m, p); break;
    case CHS: chs(m, p); break;
    case Q31: q31(m, p); break;
    case Q23: q23(m, p); break;
    case Q24: q24(m, p); break;
    case Q22: q22(m, p); break;
    case BOX: box(m, p); break;
    case TRAPEZOID: trapezoid(m, p); break;
    case NONE: return 0;
    }
    SectionValuesBuffer *buf = Get_Section_Values_Buffer();
    DwqbExportArrays &a = hd.arrays;
    for (int k = 0; k < m.n_nodes; ++k) {
        (void)Add_DWQB_Node(k + 1, m.y[k], m.z[k]);
        a.node_id[k] = k + 1;
        a.node_y[k] = static_cast<float>(m.y[k]);
        a.node_z[k] = static_cast<float>(m.z[k]);
    }
    for (int k = 0; k < m.n_lines; ++k) {
        Add_DWQB_Line_Const_Thickness(k + 1, m.a[k], m.b[k], m.t[k]);
        a.line_id[k] = k + 1;
        a.line_node_a[k] = m.a[k] - 1;
        a.line_node_b[k] = m.b[k] - 1;
        a.line_t[k] = static_cast<float>(m.t[k]);
        buf->part_class[k] = m.cls[k];
        buf->ct[k] = m.ct[k];
    }
    hd.n_nodes = m.n_nodes;
    hd.n_lines = m.n_lines;
    return 0;
}
