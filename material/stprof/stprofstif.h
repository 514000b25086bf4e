// Stiffeners, holes and stress points of the thin-walled model of a steel
// profile (stprofdwqb.h): the records the section-values print hands to the
// model, and the stiffeners' geometry and lines. Lengths in mm.
#pragma once
#include "kvixextr/dwqb/dwqb.h"
#include "material/stprof/stprof.h"

#define PROFILE_MAX_STIFFENERS 20
#define PROFILE_MAX_WEB_FIELDS (PROFILE_MAX_STIFFENERS + 1)

// Part flags of a stress point: the plate it lies on.
enum {
    PROFILE_POINT_TOP_FLANGE = 0x20,     // also the flange of a tee and the top leg of a Z
    PROFILE_POINT_BOTTOM_FLANGE = 0x40,  // also the horizontal leg of an angle and the bottom leg of a Z
    PROFILE_POINT_WEB = 0x80,            // also flat bar, vertical leg, right web of a hollow section, tube wall
    PROFILE_POINT_LEFT_WEB = 0x100       // left web of a rectangular hollow section
};

// One set of identical stiffeners on the web.
struct ProfileStiffenerSet {
    int count;                  // n stiffeners; 0 none; negative: none and no web fields (web holes ignored)
    SteelProfile stiffener;     // the stiffener's section
    double spacing;             // not used by the model
    double distance[PROFILE_MAX_STIFFENERS];  // [0] first centre from the flange's lower face (flat bar: top end); then spacings
    double extra[10];           // not used by the model
    int extra_flag;             // not used by the model
    int side;                   // I-sections: 0 on the +y side of the web, else on the -y side
};

// One table of holes: a hole exists where its width is above 0.001.
struct ProfileHoleTable {
    double width[PROFILE_MAX_WEB_FIELDS];
    double centre[PROFILE_MAX_WEB_FIELDS];
};

// Web fields (entry k: field k, centre z from the top face) and one hole in
// each flange (entry 0, centre measured from the flange's outer edge).
struct ProfileHoleSet {
    ProfileHoleTable web;
    ProfileHoleTable top;
    ProfileHoleTable bottom;
};

struct ProfileStressPoint {
    int id;          // negative: entry not used
    int part_flags;  // PROFILE_POINT_...
    int line_id;     // set to the line that carries the point (the caller clears it)
    double y, z;     // in the model's frame
    double sigma, tau, sigma_v;
};

// Adds the far nodes and the lines of one stiffener (types 1, 3, 6, 11, 12,
// 15, 17; other types add nothing) standing on a plate of thickness t whose
// base node exists: for a closed stiffener (6, 12, 17) the node of the side of
// its first far node, the other base node having the id one below. (y0, z0)
// is the middle of the base on the plate's centre line; not rotated the plate
// runs along z and the stiffener points to -side y, rotated the plate runs
// along y and the stiffener points to +side z. Uses and advances the node and
// line counters; nothing when a counter, the base node or the stiffener is
// missing or negative. work is scratch space of the caller. A channel's far
// line is its web: it lies t/2 + b - t_w/2 from the plate's axis.
void Add_Profile_DWQB_Stiffener(DwqbLineGeometry *work, const SteelProfile *stiffener, int *next_node, double t,
                                int *next_line, int base_node, double y0, double z0, double side, int rotated);
// Every given output 0; channels: half_width (h - t_fo)/2; trapezoids: the web
// angle, the horizontal web thickness, the offset of the far plate's ends and
// the half width of the base on a plate of thickness t.
void Get_Stiffener_Offsets(const SteelProfile *stiffener, double t, double *angle, double *t_h, double *top_offset,
                           double *half_width);
// The trapezoid's offsets for any profile (angle 0 but for boxes and trapezoids).
void Get_Profile_Web_Offsets(const SteelProfile *profile, double t, double *angle, double *t_h, double *top_offset,
                             double *half_width);
// 1 for the closed stiffeners 6, 12 and 17.
[[nodiscard]] int Is_Closed_Stiffener_Type(const SteelProfile *profile);
double Get_Stiffener_Leg_Thickness(const SteelProfile *profile);
double Get_Stiffener_Base_Width(const SteelProfile *profile, double t);
void Set_Stiffener_Width_Mode(int mode);
int Get_Stiffener_Width_Mode(void);
// The start of a run: width mode 1.
void Reset_Stiffener_State(void);
