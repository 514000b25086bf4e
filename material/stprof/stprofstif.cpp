// Stiffeners, holes and stress points of a steel profile's thin-walled
// model: their records, geometry and lines.
#include "material/stprof/stprofstif.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "host/consts.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofgeo.h"

// Builds the nodes and lines of a stiffener standing on a plate and gives the offsets and widths
// needed to place it. The geometry refers to centre lines, so depths start at the plate's axis and
// include half its thickness. Node and line numbers come from the caller's counters, which advance
// with each item, so successive stiffeners join one model. The width mode is the only state kept
// here; it affects the base width of channels and open stiffeners, not the lines.
static int stiffener_width_mode = 1;

void Set_Stiffener_Width_Mode(int mode)
{
    stiffener_width_mode = mode;
}

int Get_Stiffener_Width_Mode(void)
{
    return stiffener_width_mode;
}

void Reset_Stiffener_State(void)
{
    stiffener_width_mode = 1;
}

static void set_outputs(double *out, double value)
{
    if (out)
        *out = value;
}

// The trapezoid's offsets of a profile on a plate of thickness t.
static void trapezoid_offsets(const SteelProfile *p, double t, double *angle, double *t_h, double *top_offset,
                              double *half_width)
{
    // The angle is positive when the profile is wider at the base. A web of t_w = 6 with cos a =
    // 0.96 measures 6.25 mm along the plate. The leg axes are extended from the plate's surface to
    // its centre line, t/2 further, which moves each outwards by tan(a) t/2. The half width less
    // the top offset gives the half distance of the far nodes used when the lines are built.
    double a = Get_Profile_Web_Angle(p);
    double th = p->t_w / std::cos(a);
    set_outputs(angle, a);
    set_outputs(t_h, th);
    set_outputs(top_offset, std::tan(a) * (p->h - p->t_fo / 2.0 + t / 2.0));
    set_outputs(half_width, (p->b_fu - th) / 2.0 + std::tan(a) * t / 2.0);
}

void Get_Stiffener_Offsets(const SteelProfile *stiffener, double t, double *angle, double *t_h, double *top_offset,
                           double *half_width)
{
    // Cleared first, so a null stiffener or a type without offsets leaves defined values; each
    // output may be null.
    set_outputs(angle, 0.0);
    set_outputs(t_h, 0.0);
    set_outputs(top_offset, 0.0);
    set_outputs(half_width, 0.0);
    if (!stiffener)
        return;
    if (stiffener->type == PROFILE_C || stiffener->type == PROFILE_U)
        set_outputs(half_width, (stiffener->h - stiffener->t_fo) / 2.0);
    else if (stiffener->type == PROFILE_TRAPEZOID)
        trapezoid_offsets(stiffener, t, angle, t_h, top_offset, half_width);
}

void Get_Profile_Web_Offsets(const SteelProfile *profile, double t, double *angle, double *t_h, double *top_offset,
                             double *half_width)
{
    set_outputs(angle, 0.0);
    set_outputs(t_h, 0.0);
    set_outputs(top_offset, 0.0);
    set_outputs(half_width, 0.0);
    // Unlike the stiffener variant this does not look at the type, so an I-section too gets its
    // web thickness and half of b_fu - t_w.
    if (profile)
        trapezoid_offsets(profile, t, angle, t_h, top_offset, half_width);
}

int Is_Closed_Stiffener_Type(const SteelProfile *profile)
{
    return profile && (profile->type == PROFILE_C || profile->type == PROFILE_U || profile->type == PROFILE_TRAPEZOID);
}

double Get_Stiffener_Leg_Thickness(const SteelProfile *profile)
{
    if (!profile)
        return 0.0;
    // A channel stands on its flange tips with the web away from the plate, so its legs are the
    // flanges.
    if (profile->type == PROFILE_C || profile->type == PROFILE_U)
        return profile->t_fo;
    if (profile->type == PROFILE_TRAPEZOID)
        return profile->t_w / std::cos(Get_Profile_Web_Angle(profile));
    return profile->t_w;
}

double Get_Stiffener_Base_Width(const SteelProfile *profile, double t)
{
    if (!profile)
        return 0.0;
    // Mode 0 measures between the leg axes, any other mode over the outer faces: a channel with h
    // = 100 and t_fo = 10 gives 90 or 100.
    if (profile->type == PROFILE_C || profile->type == PROFILE_U)
        return stiffener_width_mode ? profile->h : profile->h - profile->t_fo;
    if (profile->type == PROFILE_TRAPEZOID) {
        double a = Get_Profile_Web_Angle(profile);
        // Twice the half width from the trapezoid's offsets, thus always between the leg axes,
        // whatever the mode.
        return profile->b_fu - profile->t_w / std::cos(a) + std::tan(a) * t;
    }
    // An open stiffener has a single leg, so its width between axes is 0.
    return stiffener_width_mode ? profile->t_w : 0.0;
}

namespace {

// Fillet items of a line: f6 to f9 are radius[0] to radius[3].
enum { F6 = 0, F7 = 1, F8 = 2, F9 = 3 };

struct StiffenerBuild {
    // All members point to the caller's data; the helpers advance the counters through them.
    DwqbLineGeometry *work;
    int *next_node, *next_line;
};

int add_node(const StiffenerBuild &b, double y, double z)
{
    int id = (*b.next_node)++;
    // The geometry here is in mm, the nodes in cm.
    Add_DWQB_Node(id, 0.1 * y, 0.1 * z);
    return id;
}

// A line of thickness t with the fillet items given as (item, radius) pairs.
void add_line(const StiffenerBuild &b, int node_a, int node_b, double t, std::initializer_list<std::pair<int, double>> fillets)
{
    DwqbLineGeometry &g = *b.work;
    // The record is reused for every line, so it is cleared to keep the fillets of the previous
    // line out of this one.
    std::memset(&g, 0, sizeof g);
    g.t_a = g.t_b = t;
    for (const auto &f : fillets)
        g.radius[f.first] = f.second;
    Add_Profile_DWQB_Line((*b.next_line)++, node_a, node_b, &g);
}

} // namespace

// Each type places its far nodes with the local helper and joins them to the base. A channel or
// trapezoid adds two nodes and three lines, an angle two and two, a tee three and three, a flat
// bar one and one.
void Add_Profile_DWQB_Stiffener(DwqbLineGeometry *work, const SteelProfile *stiffener, int *next_node, double t,
                                int *next_line, int base_node, double y0, double z0, double side, int rotated)
{
    // Checked before anything is added, so a refused call leaves the model and both counters
    // untouched.
    if (!work || !stiffener || !next_node || !next_line || base_node < 0 || *next_node < 0 || *next_line < 0)
        return;
    const SteelProfile &p = *stiffener;
    const double H = p.h, TW = p.t_w, BO = p.b_fo, TFO = p.t_fo, BU = p.b_fu;
    const double s = side;
    const int b = base_node;
    // A welded profile has a fillet weld instead of a radius: a throat of 4 mm gives a leg of 4√2
    // = 5.66 mm. Only rolled profiles have toe roundings.
    const double rho = p.rolled ? p.r : SQRT2 * p.a_o;
    const double toe = p.rolled ? p.r2 : 0.0;
    // Fillet items depend on the line's direction: f6 and f7 belong to its first node, f8 and f9
    // to its second, with f6 and f8 on one side and f7 and f9 on the other. Mirroring the
    // stiffener or turning the plate swaps the sides; doing both restores them. The side must be
    // exactly 1 or -1.
    const int set_p = (s == 1.0 && !rotated) || (s == -1.0 && rotated);
    StiffenerBuild sb{work, next_node, next_line};
    // A point at distance a along the plate and depth d away from it.
    auto at = [&](double along, double depth, double *y, double *z) {
        if (rotated) {
            *y = y0 + along;
            *z = z0 + s * depth;
        } else {
            *y = y0 - s * depth;
            *z = z0 + along;
        }
    };
    double y, z;
    switch (p.type) {
    case PROFILE_C: case PROFILE_U: {
        // The far line is the channel's web (thickness TW): its centre line lies
        // TW/2 inside the channel's width BO.
        double e = (H - TFO) / 2.0, d = t / 2.0 + BO - TW / 2.0;
        // The sign change when rotated puts the first far node over base_node and the second over
        // base_node - 1; otherwise the legs would cross. With H = 100, TFO = 10, BO = 50, TW = 6
        // and t = 12 the nodes lie at 45 along and 53 deep.
        at(rotated ? -e : e, d, &y, &z);
        int f1 = add_node(sb, y, z);
        if (set_p)
            add_line(sb, b, f1, TFO, {{F8, rho}});
        else
            add_line(sb, b, f1, TFO, {{F9, rho}});
        at(rotated ? e : -e, d, &y, &z);
        int f2 = add_node(sb, y, z);
        if (set_p) {
            add_line(sb, f1, f2, TW, {{F6, rho}, {F8, rho}});
            add_line(sb, f2, b - 1, TFO, {{F6, rho}});
        } else {
            add_line(sb, f1, f2, TW, {{F7, rho}, {F9, rho}});
            add_line(sb, f2, b - 1, TFO, {{F7, rho}});
        }
        break;
    }
    case PROFILE_TRAPEZOID: {
        double a = Get_Profile_Web_Angle(&p);
        double th = TW / std::cos(a);
        double rho_t = p.rolled ? p.r : SQRT2 * p.a_u;
        double d = t / 2.0 + H - TFO / 2.0;
        // Half the distance between the web axes at the far plate's centre line: the base value at
        // the plate's surface less the inclination over the height.
        double ef = (BU - th) / 2.0 - std::tan(a) * (H - TFO / 2.0);
        at(rotated ? -ef : ef, d, &y, &z);
        int f1 = add_node(sb, y, z);
        add_line(sb, b, f1, TW, {});
        at(rotated ? ef : -ef, d, &y, &z);
        int f2 = add_node(sb, y, z);
        if (rotated)
            add_line(sb, f1, f2, TFO, {});
        else
            add_line(sb, f1, f2, TFO, {{F6, rho_t}});
        add_line(sb, f2, b - 1, TW, {});
        break;
    }
    case PROFILE_ANGLE: {
        double d = t / 2.0 + H - TFO / 2.0, L = BO - TW / 2.0;
        at(0.0, d, &y, &z);
        int f1 = add_node(sb, y, z);
        // When rotated, the free leg below turns with the side (s * L), so both sides keep the
        // same fillet items; not rotated, it points to +z for either side and the items have to
        // change.
        int use_p = set_p || rotated;
        if (use_p)
            add_line(sb, b, f1, TW, {{F9, rho}});
        else
            add_line(sb, b, f1, TW, {{F8, rho}});
        if (rotated)
            at(s * L, d, &y, &z);
        else
            at(L, d, &y, &z);
        int f2 = add_node(sb, y, z);
        if (use_p)
            add_line(sb, f1, f2, TFO, {{F7, rho}, {F9, toe}});
        else
            add_line(sb, f1, f2, TFO, {{F6, rho}, {F8, toe}});
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double d = t / 2.0 + H - TFO / 2.0;
        at(0.0, d, &y, &z);
        int f1 = add_node(sb, y, z);
        add_line(sb, b, f1, TW, {{F8, rho}, {F9, rho}});
        // Starting at -s keeps the face towards the plate on the same hand of the line for each
        // side and rotation, so the tee needs no choice between fillet items. The two halves run
        // towards the web from opposite ends, hence the swapped items.
        at(-s * BO / 2.0, d, &y, &z);
        int f2 = add_node(sb, y, z);
        add_line(sb, f2, f1, TFO, {{F7, toe}, {F9, rho}});
        at(s * BO / 2.0, d, &y, &z);
        int f3 = add_node(sb, y, z);
        add_line(sb, f3, f1, TFO, {{F6, toe}, {F8, rho}});
        break;
    }
    case PROFILE_FLAT: {
        // A flat bar has no far plate, so its node lies at the free edge, the full height above
        // the plate's surface.
        at(0.0, t / 2.0 + H, &y, &z);
        int f1 = add_node(sb, y, z);
        add_line(sb, b, f1, TW, {});
        break;
    }
    default:
        break;
    }
}
