// Weld line section check, first stage: the weld lines of the profile type,
// the detailing rules of every weld and the sums of the line section.
#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/weld/weld.h"
#include "stahl_ec3/profile/weldlwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// How a line lies along its direction: centred on the anchor, or from the
// anchor towards growing or falling co-ordinates.
enum { ANCHOR_CENTRED = 0, ANCHOR_UP = 1, ANCHOR_DOWN = 2 };

struct LineGeo {
    int dir;          // WELD_DIR_Y or WELD_DIR_Z
    double fixed;     // z of a line along y, y of a line along z (frame)
    double anchor;    // along the line (frame)
    int anchor_kind;  // ANCHOR_*
    double part_t;    // thickness of the part the weld sits on
    int web;          // a line on a web face
    int hollow;       // a face of a hollow section
    double full;      // full length
    int flow;         // sense of the circulating shear flow along the line
};

enum { PART_TOP = 0, PART_WEB = 2, PART_BOTTOM = 3 };

bool is_i_like(int type)
{
    return Is_Profile_I_Like(type) != 0;
}

bool is_tee(int type)
{
    return type == PROFILE_T || type == PROFILE_HALF_I;
}

bool is_end_of_part(int type, int slot)
{
    return (slot >= 8 && slot <= 11) || (is_tee(type) && slot == 9);
}

// Part of a slot whose throat an all-round weld takes.
int all_round_part(int type, int slot)
{
    if (is_i_like(type)) {
        if (slot == 2 || slot == 6)
            return PART_WEB;
        if (slot == 3 || slot == 4 || slot == 7 || slot == 9 || slot == 11 || slot == 13)
            return PART_BOTTOM;
        return PART_TOP;
    }
    if (is_tee(type))
        return slot == 2 || slot == 6 || slot == 9 ? PART_WEB : PART_TOP;
    return PART_TOP;
}

// Sense of the shear flow that circulates round the outline of a closed
// group, along the line's direction: the outline is walked with the face at
// z = 0 in the +y sense, so that a line whose outside faces -z or +y
// takes +1 and one whose outside faces +z or -y takes -1.
int flow_sense(int type, int slot)
{
    static const struct {
        int slot, sense;
    } flat[] = {{0, 1}, {3, -1}, {1, 1}, {2, -1}},
      angle[] = {{0, -1}, {1, 1}, {8, -1}, {2, 1}, {6, -1}, {9, 1}},
      i_like[] = {{0, 1}, {12, 1}, {1, -1}, {5, -1}, {8, 1}, {10, -1}, {2, 1}, {6, -1},
                  {3, -1}, {13, -1}, {4, 1}, {7, 1}, {9, 1}, {11, -1}},
      channel[] = {{0, 1}, {1, -1}, {8, -1}, {2, 1}, {6, -1}, {3, -1}, {4, 1}, {9, -1}},
      tee[] = {{0, 1}, {12, 1}, {1, -1}, {5, -1}, {8, 1}, {10, -1}, {2, 1}, {6, -1}, {9, -1}},
      zed[] = {{0, 1}, {1, -1}, {8, 1}, {2, 1}, {6, -1}, {3, -1}, {4, 1}, {9, -1}};
    auto find = [slot](const auto &table) {
        for (const auto &e : table)
            if (e.slot == slot)
                return e.sense;
        return 0;
    };
    if (type == PROFILE_FLAT || type == PROFILE_RHS)
        return find(flat);
    if (type == PROFILE_ANGLE)
        return find(angle);
    if (is_i_like(type))
        return find(i_like);
    if (type == PROFILE_C || type == PROFILE_U)
        return find(channel);
    if (is_tee(type))
        return find(tee);
    if (type == PROFILE_Z)
        return find(zed);
    return 0;
}

// Geometry of a slot of the profile's type; false for a slot the type has
// not.
bool line_geometry(const WeldLineWork *w, int slot, const double full[WELD_LINE_SLOTS], LineGeo *g)
{
    const SteelProfile &p = w->s->profile;
    const double s_o = w->s_o, s_u = w->s_u, s_2 = w->s_2;
    const bool mid = w->line_mode && w->full_butt;   // mid-plane lines of a full-penetration butt weld
    *g = LineGeo{WELD_DIR_NONE, 0.0, 0.0, ANCHOR_CENTRED, 0.0, 0, 0, full[slot], flow_sense(p.type, slot)};
    auto along_y = [g](double z, double anchor, int kind, double t) {
        g->dir = WELD_DIR_Y, g->fixed = z, g->anchor = anchor, g->anchor_kind = kind, g->part_t = t;
    };
    auto along_z = [g](double y, double anchor, int kind, double t, int web) {
        g->dir = WELD_DIR_Z, g->fixed = y, g->anchor = anchor, g->anchor_kind = kind, g->part_t = t, g->web = web;
    };
    switch (p.type) {
    case PROFILE_FLAT: {
        const double t = std::min(p.h, p.t_w);
        switch (slot) {
        case 0: along_y(0.0, -p.t_w / 2.0, ANCHOR_CENTRED, t); return true;
        case 3: along_y(p.h, -p.t_w / 2.0, ANCHOR_CENTRED, t); return true;
        case 1: along_z(0.0, p.h / 2.0, ANCHOR_CENTRED, t, 0); return true;
        case 2: along_z(mid ? -p.t_w / 2.0 : -p.t_w, p.h / 2.0, ANCHOR_CENTRED, t, 0); return true;
        default: return false;
        }
    }
    case PROFILE_ANGLE:
        switch (slot) {
        case 0: along_y(p.h, -p.b_fo / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 1: along_y(p.h - p.t_fo, -p.b_fo + (p.c_fo + s_2) / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 8: along_z(-p.b_fo, p.h, ANCHOR_DOWN, p.t_fo, 0); return true;
        case 2: along_z(0.0, p.h / 2.0, ANCHOR_CENTRED, p.t_w, 0); return true;
        case 6: along_z(-p.t_w, (p.d_w + s_2) / 2.0, ANCHOR_CENTRED, p.t_w, 0); return true;
        case 9: along_y(0.0, 0.0, ANCHOR_DOWN, p.t_w); return true;
        default: return false;
        }
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: {
        const double ya = -std::max(p.b_fo, p.b_fu) / 2.0;
        const bool split = w->s->shear_split == WELD_SHEAR_ELASTIC;
        const double z_top = mid ? p.t_fo / 2.0 : 0.0, z_bot = mid ? p.h - p.t_fu / 2.0 : p.h;
        const double web_mid = p.t_fo + s_o + p.d_w / 2.0;
        switch (slot) {
        case 0: along_y(z_top, ya, split ? ANCHOR_UP : ANCHOR_CENTRED, p.t_fo); return true;
        case 12: if (!split) return false; along_y(z_top, ya, ANCHOR_DOWN, p.t_fo); g->full = p.b_fo / 2.0; return true;
        case 1: along_y(p.t_fo, ya + p.t_w / 2.0 + s_o, ANCHOR_UP, p.t_fo); return true;
        case 5: along_y(p.t_fo, ya - p.t_w / 2.0 - s_o, ANCHOR_DOWN, p.t_fo); return true;
        case 8: along_z(ya + p.b_fo / 2.0, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 10: along_z(ya - p.b_fo / 2.0, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 2: along_z(mid ? ya : ya + p.t_w / 2.0, web_mid, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 6: along_z(ya - p.t_w / 2.0, web_mid, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 3: along_y(z_bot, ya, split ? ANCHOR_UP : ANCHOR_CENTRED, p.t_fu); return true;
        case 13: if (!split) return false; along_y(z_bot, ya, ANCHOR_DOWN, p.t_fu); g->full = p.b_fu / 2.0; return true;
        case 4: along_y(p.h - p.t_fu, ya + p.t_w / 2.0 + s_u, ANCHOR_UP, p.t_fu); return true;
        case 7: along_y(p.h - p.t_fu, ya - p.t_w / 2.0 - s_u, ANCHOR_DOWN, p.t_fu); return true;
        case 9: along_z(ya + p.b_fu / 2.0, p.h, ANCHOR_DOWN, p.t_fu, 0); return true;
        case 11: along_z(ya - p.b_fu / 2.0, p.h, ANCHOR_DOWN, p.t_fu, 0); return true;
        default: return false;
        }
    }
    case PROFILE_C:
    case PROFILE_U: {
        const double toe = -p.b_fo + (p.c_fo + s_2) / 2.0;
        switch (slot) {
        case 0: along_y(0.0, -p.b_fo / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 1: along_y(p.t_fo, toe, ANCHOR_CENTRED, p.t_fo); return true;
        case 8: along_z(-p.b_fo, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 2: along_z(0.0, p.h / 2.0, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 6: along_z(-p.t_w, p.t_fo + s_o + p.d_w / 2.0, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 3: along_y(p.h, -p.b_fo / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 4: along_y(p.h - p.t_fo, toe, ANCHOR_CENTRED, p.t_fo); return true;
        case 9: along_z(-p.b_fo, p.h, ANCHOR_DOWN, p.t_fo, 0); return true;
        default: return false;
        }
    }
    case PROFILE_RHS:
        g->hollow = 1;
        switch (slot) {
        case 0: along_y(0.0, -p.b_fo / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 3: along_y(p.h, -p.b_fo / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 1: along_z(0.0, p.h / 2.0, ANCHOR_CENTRED, p.t_w, 0); return true;
        case 2: along_z(-p.b_fo, p.h / 2.0, ANCHOR_CENTRED, p.t_w, 0); return true;
        default: return false;
        }
    case PROFILE_T:
    case PROFILE_HALF_I: {
        const double ya = -p.b_fo / 2.0;
        const bool split = w->s->shear_split == WELD_SHEAR_ELASTIC;
        const double out = (p.b_fo - p.c_fo - s_2) / 2.0, web_mid = p.t_fo + s_o + p.d_w / 2.0;
        switch (slot) {
        case 0: along_y(0.0, ya, split ? ANCHOR_UP : ANCHOR_CENTRED, p.t_fo); return true;
        case 12: if (!split) return false; along_y(0.0, ya, ANCHOR_DOWN, p.t_fo); g->full = p.b_fo / 2.0; return true;
        case 1: along_y(p.t_fo, ya + out, ANCHOR_CENTRED, p.t_fo); return true;
        case 5: along_y(p.t_fo, ya - out, ANCHOR_CENTRED, p.t_fo); return true;
        case 8: along_z(ya + p.b_fo / 2.0, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 10: along_z(ya - p.b_fo / 2.0, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 2: along_z(ya + p.t_w / 2.0, web_mid, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 6: along_z(ya - p.t_w / 2.0, web_mid, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 9: along_y(p.h, ya + p.t_w / 2.0, ANCHOR_DOWN, p.t_w); return true;
        default: return false;
        }
    }
    case PROFILE_Z: {
        const double web = -p.b_fo / 2.0;
        switch (slot) {
        case 0: along_y(0.0, -(p.b_fo + p.t_w) / 4.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 1: along_y(p.t_fo, -(p.c_fo + s_2) / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 8: along_z(0.0, 0.0, ANCHOR_UP, p.t_fo, 0); return true;
        case 2: along_z(web + p.t_w / 2.0, p.t_fo + s_o, ANCHOR_UP, p.t_w, 1); return true;
        case 6: along_z(web - p.t_w / 2.0, (p.h - p.t_fo - s_o) / 2.0, ANCHOR_CENTRED, p.t_w, 1); return true;
        case 3: along_y(p.h, -(3.0 * p.b_fo - p.t_w) / 4.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 4: along_y(p.h - p.t_fo, -p.b_fo + (p.c_fo + s_2) / 2.0, ANCHOR_CENTRED, p.t_fo); return true;
        case 9: along_z(-p.b_fo, p.h, ANCHOR_DOWN, p.t_fo, 0); return true;
        default: return false;
        }
    }
    default:
        return false;
    }
}

// Order in which the lines of each type are built.
int build_order(int type, int slots[WELD_LINE_SLOTS])
{
    static const int flat[] = {0, 3, 1, 2}, angle[] = {0, 1, 8, 2, 6, 9};
    static const int i_like[] = {0, 12, 1, 5, 8, 10, 2, 6, 3, 13, 4, 7, 9, 11};
    static const int channel[] = {0, 1, 8, 2, 6, 3, 4, 9}, tee[] = {0, 12, 1, 5, 8, 10, 2, 6, 9};
    const int *list = nullptr;
    int n = 0;
    switch (type) {
    case PROFILE_FLAT: case PROFILE_RHS: list = flat, n = 4; break;
    case PROFILE_ANGLE: list = angle, n = 6; break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: list = i_like, n = 14; break;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z: list = channel, n = 8; break;
    case PROFILE_T: case PROFILE_HALF_I: list = tee, n = 9; break;
    default: break;
    }
    for (int i = 0; i < n; ++i)
        slots[i] = list[i];
    return n;
}

// Lines of a type that make the group closed enough for torsion.
int closed_count(int type)
{
    switch (type) {
    case PROFILE_FLAT: case PROFILE_ANGLE: case PROFILE_RHS: return 4;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z: return 6;
    case PROFILE_T: case PROFILE_HALF_I: return 5;
    default: return is_i_like(type) ? 8 : 0;
    }
}

// A straight line enters the section.
void add_line(WeldLineWork *w, int slot, const LineGeo &g, double a, double L, bool end_of_part)
{
    const SteelProfile &p = w->s->profile;
    double s0, s1;
    switch (g.anchor_kind) {
    case ANCHOR_UP: s0 = g.anchor, s1 = g.anchor + L; break;
    case ANCHOR_DOWN: s0 = g.anchor, s1 = g.anchor - L; break;
    default: s0 = g.anchor - L / 2.0, s1 = g.anchor + L / 2.0; break;
    }
    double y0, z0, y1, z1;
    if (g.dir == WELD_DIR_Y)
        y0 = s0, y1 = s1, z0 = z1 = g.fixed;
    else
        z0 = s0, z1 = s1, y0 = y1 = g.fixed;
    w->dir[slot] = g.dir;
    w->flow[slot] = g.flow;
    w->end_of_part[slot] = end_of_part;
    w->part_t[slot] = g.part_t;
    w->a[slot] = a;
    w->L[slot] = L;
    w->py[slot][0] = y0 - p.y_s, w->pz[slot][0] = z0;
    w->py[slot][1] = y1 - p.y_s, w->pz[slot][1] = z1;
    w->yi[slot] = (y0 + y1) / 2.0 - p.y_s;
    // The end of the web of a tee takes the bottom edge.
    w->zi[slot] = (is_tee(p.type) && slot == 9 ? p.h : (z0 + z1) / 2.0) - p.z_s;
    const double A = L * a, own = a * L * L * L / 12.0, across = w->line_mode ? L * a * a * a / 12.0 : 0.0;
    w->Ai[slot] = A;
    if (g.dir == WELD_DIR_Y) {
        w->Izi[slot] = own, w->Iyi[slot] = across;
        if (!end_of_part)
            w->A_wy += A;
    } else {
        w->Iyi[slot] = own, w->Izi[slot] = across;
        if (!end_of_part)
            w->A_wz += A;
    }
}

// The circle of a round section.
void add_circle(WeldLineWork *w, double a)
{
    const SteelProfile &p = w->s->profile;
    const double R = p.h / 2.0;
    const int slot = 0;
    w->dir[slot] = WELD_DIR_CIRCLE;
    w->part_t[slot] = p.type == PROFILE_TUBE ? p.t_w : p.h;
    w->a[slot] = a;
    w->L[slot] = TWO_PI * R;
    w->yi[slot] = w->zi[slot] = 0.0;
    for (int k = 0; k < 4; ++k)
        w->py[slot][k] = 0.0, w->pz[slot][k] = p.z_s;
    const double My = w->My * 1e-6, Mz = w->Mz * 1e-6, Vy = w->Vy * 0.001, Vz = w->Vz * 0.001;
    const double M = std::sqrt(My * My + Mz * Mz), V = std::sqrt(Vy * Vy + Vz * Vz);
    const bool moment = M > TOL_PRESENT, shear = V > TOL_PRESENT;
    if (moment || shear)
        for (int k = 0; k < 4; ++k)
            w->pz[slot][k] = -1.0;
    if (moment) {
        w->py[slot][0] = -R * Mz / M, w->pz[slot][0] = p.z_s + R * My / M;
        w->py[slot][1] = R * Mz / M, w->pz[slot][1] = p.z_s - R * My / M;
    }
    if (shear) {
        w->py[slot][2] = R * Vz / V, w->pz[slot][2] = p.z_s - R * Vy / V;
        w->py[slot][3] = -R * Vz / V, w->pz[slot][3] = p.z_s + R * Vy / V;
    }
    w->Ai[slot] = w->L[slot] * a;
    w->Iyi[slot] = w->Izi[slot] = PI * R * R * R * a;
    w->A_wy += PI * R * a;
    w->A_wz += PI * R * a;
}

// The label of a weld's lines in the print list ("Naht 3: "). Without a print
// list it stays empty: the limit checks then print nothing and raise no
// message, so the label would go unread.
void slot_label(const WeldLineWork *w, int slot, char (&label)[64])
{
    label[0] = '\0';
    if (w->file)
        std::snprintf(label, sizeof label, "%s %d: ", w->word, w->number[slot]);
}

// The label of a line ("Naht 3: ") on its own line when the rules print;
// the rules' messages follow on the same line, further in. Returns whether
// the indent was raised.
bool print_label(WeldLineWork *w, char *label)
{
    FILE *f = w->file;
    if (!(w->limits && f && !w->s->skip_thickness_check))
        return false;
    End_OLI_Para(f);
    OLI_storeYPosition(f, 1);
    Print_OLI_Text(f, "%s%s\n", OLI_Line_Prefix, label);
    End_OLI_Para(f);
    OLI_restoreYPosition(f, 1);
    Set_OLI_Indent(Get_OLI_Indent() + 1.3);
    label[0] = 0;
    return true;
}

// The line's sums enter the line section: area, static and inertia moments,
// length and throat.
void sum_straight_line(WeldLineWork *w, int slot, double a, double L)
{
    w->A_w += w->Ai[slot];
    w->S_y += w->Ai[slot] * w->zi[slot];
    w->S_z += w->Ai[slot] * w->yi[slot];
    w->I_wy += w->Iyi[slot] + w->Ai[slot] * w->zi[slot] * w->zi[slot];
    w->I_wz += w->Izi[slot] + w->Ai[slot] * w->yi[slot] * w->yi[slot];
    w->I_wyz += w->Ai[slot] * w->yi[slot] * w->zi[slot];
    w->total_length += L;
    w->a_min = std::min(w->a_min, a);
}

// The circle of a round section, after the rule on its throat.
void build_round_line(WeldLineWork *w, WeldRecord *weld)
{
    WeldLineSection *s = w->s;
    const SteelProfile &p = s->profile;
    const double a = s->throat[0];
    if (!(a > 0.1))
        return;
    char label[64];
    slot_label(w, 0, label);
    const bool raised = print_label(w, label);
    bool dropped = false;
    if (!s->skip_thickness_check) {
        weld->theta = s->weld_angle;
        weld->a = a;
        const int tube = p.type == PROFILE_TUBE;
        dropped = Check_Weld_Thickness(weld, s->plate.t, tube ? p.t_w : p.h, 0, tube, w->file, 0, label, w->limits)
                  != CHECK_PASSED;
    }
    if (raised)
        Set_OLI_Indent(Get_OLI_Indent() - 1.3);
    if (!dropped && p.h / 2.0 > TOL_PRESENT) {
        add_circle(w, a);
        const int slot = 0;
        w->A_w += w->Ai[slot];
        w->I_wy += w->Iyi[slot];
        w->I_wz += w->Izi[slot];
        w->total_length += w->L[slot];
        w->a_min = std::min(w->a_min, a);
        w->count++;
    }
}

// Whether a slot the type has takes no line: an end of a part that is not
// welded, or the wrong sides of a flat welded all round by a butt weld.
bool slot_left_out(const WeldLineWork *w, int slot)
{
    const WeldLineSection *s = w->s;
    const SteelProfile &p = s->profile;
    const bool web_end = is_tee(p.type) && slot == 9;
    if (is_end_of_part(p.type, slot) && !(s->all_round && (!w->full_butt || web_end)))
        return true;
    if (s->all_round && w->full_butt && p.type == PROFILE_FLAT) {
        const bool ends = slot == 0 || slot == 3;
        if ((ends && p.h > p.t_w + 0.001) || (!ends && p.h <= p.t_w - 0.001))
            return true;
    }
    return false;
}

// The throat of a slot: its own, or welded all round that of its part.
double slot_throat(const WeldLineSection *s, int slot)
{
    const SteelProfile &p = s->profile;
    double a = s->throat[slot];
    if (s->all_round && !(slot == 2 && (is_i_like(p.type) || is_tee(p.type))) && !(slot == 3 && is_i_like(p.type)))
        a = s->throat[all_round_part(p.type, slot)];
    return a;
}

// Whether the shear is split elastically over the two halves of a flange
// line of an I-like or tee section.
bool split_flange_line(const WeldLineSection *s, int slot)
{
    const SteelProfile &p = s->profile;
    const bool split_half = slot == 12 || slot == 13;
    return s->shear_split == WELD_SHEAR_ELASTIC && (slot == 0 || slot == 3 || split_half)
           && (is_i_like(p.type) || is_tee(p.type));
}

// The effective length of a line: the face's full length or the given one,
// halved for a split half, less the end craters of a fillet.
double line_length(const WeldLineSection *s, int slot, const LineGeo &g, double a)
{
    const SteelProfile &p = s->profile;
    const bool split_half = slot == 12 || slot == 13;
    const bool split = split_flange_line(s, slot);
    const double half_width = slot == 3 || slot == 13 ? p.b_fu / 2.0 : p.b_fo / 2.0;
    if (s->all_round)
        return split ? half_width : g.full;
    const double given = s->length[slot];
    double L;
    if (split)
        L = given > 0.1 ? (split_half ? given / 2.0 : given) : half_width;
    else
        L = given > 0.1 ? given : g.full;
    // A split half has one end crater: the other end runs on into its twin.
    if (s->weld_type == WELD_FILLET && s->deduct_end_craters)
        L -= split ? a : 2.0 * a;
    return L;
}

// The rules on one straight weld: its label, throat and effective length.
// Returns whether the weld is dropped; *thickness_failed is set when its
// throat breaks the rules.
bool check_line_rules(WeldLineWork *w, WeldRecord *weld, int slot, const LineGeo &g, double a, double L,
                      bool *thickness_failed)
{
    WeldLineSection *s = w->s;
    FILE *f = w->file;
    const int twin = Weld_Line_Twin(w, slot);
    char label[64];
    slot_label(w, slot, label);
    bool raised = false, dropped = false;
    if (twin < 0)
        raised = print_label(w, label);
    if (!s->skip_thickness_check) {
        weld->theta = s->weld_angle;
        weld->a = a;
        if (Check_Weld_Thickness(weld, s->plate.t, g.part_t, g.web, g.hollow, f, 0, label, w->limits)) {
            dropped = true;
            *thickness_failed = true;
        }
    }
    if (!dropped && !s->all_round && !s->skip_length_check) {
        FILE *lf = w->level >= 1 && twin < 0 ? f : nullptr;
        if (Check_Weld_Effective_Length(s->weld_type, s->through_welded, a, L, lf, label, w->limits))
            dropped = true;
    }
    if (raised)
        Set_OLI_Indent(Get_OLI_Indent() - 1.3);
    return dropped;
}

// The straight lines of the type in build order, each after its rules.
// Returns whether a throat broke the rules.
bool build_straight_lines(WeldLineWork *w, WeldRecord *weld, const double full[WELD_LINE_SLOTS])
{
    const WeldLineSection *s = w->s;
    const SteelProfile &p = s->profile;
    bool thickness_failed = false;
    int order[WELD_LINE_SLOTS];
    const int n = build_order(p.type, order);
    for (int k = 0; k < n; ++k) {
        const int slot = order[k];
        LineGeo g;
        if (!line_geometry(w, slot, full, &g) || slot_left_out(w, slot))
            continue;
        const bool end = is_end_of_part(p.type, slot);
        const double a = slot_throat(s, slot);
        if (!(a > 0.1))
            continue;
        const double L = line_length(s, slot, g, a);
        const bool dropped = !end && check_line_rules(w, weld, slot, g, a, L, &thickness_failed);
        if (dropped || !(L > TOL_PRESENT))
            continue;
        add_line(w, slot, g, a, L, end);
        sum_straight_line(w, slot, a, L);
        if (!end && !(slot == 12 || slot == 13))
            w->count++;
    }
    return thickness_failed;
}

// The torsion modulus of the line section: of the circle, of a welded
// hollow section, or of a closed group by its profile's area.
void torsion_modulus(WeldLineWork *w)
{
    const WeldLineSection *s = w->s;
    const SteelProfile &p = s->profile;
    if (Weld_Line_Round(w)) {
        const double R = p.h / 2.0;
        w->W_wt = w->count ? TWO_PI * R * R * w->a[0] : 0.0;
        return;
    }
    w->W_wt = 0.0;
    if (p.type == PROFILE_RHS) {
        const double a = s->all_round ? s->throat[0] : s->throat[2];
        w->W_wt = w->count ? 2.0 * p.b_fo * p.h * a : 0.0;
    }
    if (!(w->W_wt > TOL_PRESENT) && (s->all_round || (w->count > 0 && w->count == closed_count(p.type))))
        w->W_wt = w->count ? 2.0 * p.A * w->a_min : 0.0;
}

// End points outside the profile's height are unused (-1); those just
// outside are put on its edge.
void clip_points(WeldLineWork *w)
{
    const double h = w->s->profile.h;
    for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot)
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            double &z = w->pz[slot][k];
            if (z < -0.1 || z > h + 0.1)
                z = -1.0;
            else if (z < 0.0)
                z = 0.0;
            else if (z > h)
                z = h;
        }
}

} // namespace

CheckResult Build_Weld_Lines(WeldLineWork *w)
{
    WeldLineSection *s = w->s;
    const SteelProfile &p = s->profile;
    FILE *f = w->file;
    double full[WELD_LINE_SLOTS];
    int numbers[WELD_LINE_SLOTS];
    (void)Get_All_Round_Weld_Lines(&p, full, numbers);
    if (w->limits && f && w->level >= 1 && (!s->skip_thickness_check || (!s->all_round && !s->skip_length_check)))
        Print_OLI_Text(f, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", OLI_Line_Prefix);
    if (s->skip_thickness_check && !s->all_round && s->skip_length_check)
        w->limits = 0;

    WeldRecord weld;
    Init_Weld(&weld);
    weld.type = s->weld_type;
    weld.full_pen = s->through_welded;
    bool thickness_failed = false;
    w->a_min = 1.7976931348623157e308;
    if (Weld_Line_Round(w))
        build_round_line(w, &weld);
    else
        thickness_failed = build_straight_lines(w, &weld, full);
    if (w->a_min > 1e300)
        w->a_min = 0.0;
    torsion_modulus(w);

    if (f && w->level >= 2)
        Add_OLI_Space_Before(0.3);
    if (thickness_failed) {
        if (f)
            Add_OLI_Space_Before(0.3);
        s->U_w = -1.0;
        return CHECK_FAILED;
    }
    clip_points(w);
    return CHECK_PASSED;
}
