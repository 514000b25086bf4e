// Weld line section: the welds that join the end of a member to a plate,
// checked as a cross-section made of lines. Every weld is a straight line on
// one face of the member's profile (a circle around round bars and tubes) with
// its throat as the line's thickness. The check builds the lines of the
// profile type and applies the detailing rules of each weld, gives the section
// values of the line section and distributes the section forces to the lines,
// completes the stresses at the line end points and checks every end point as
// a weld (directional or simplified method of EN 1993-1-8 4.5.3), with its
// print-list section and a sketch of the calculation section.
//
// Forces act at the profile's centroid in the profile's axes (x along the
// member, z downwards, y across): N and V in N, moments in Nmm; lengths in mm,
// stresses in N/mm². Point co-ordinates: y relative to the profile's
// centroid, z below the profile's top edge.
#pragma once
#include "host/results.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/stprof/stprof.h"

#include <cstdio>

enum {
    WELD_LINE_SLOTS = 20,      // line slots of a section
    WELD_LINE_POINTS = 8,      // points of a slot
    WELD_LINE_MAX_NUMBER = 12  // numbers that the checks visit in turn
};

// Ways the shear forces reach the lines (shear_split).
enum {
    WELD_SHEAR_CONVENTIONAL = 0,  // V_y by the lines along y, V_z by the lines along z, uniformly
    WELD_SHEAR_OWN_MOMENTS = 1,   // in proportion to the lines' own second moments
    WELD_SHEAR_ELASTIC = 2        // elastically, second moments about the line section's centroid
};

// The lines of a few weld line sections, kept by Check_Weld_Line_Section for
// checks of the same sections under other forces (the load combinations of
// one calculation). The lines read the section alone, and the grade tables
// and weld rules in force: the owner clears the store when those may have
// changed. The lines of a round bar or a tube follow the forces and are never
// kept.
struct WeldLineKept; // the lines of one section (weldlchk.cpp)
struct WeldLineWork; // the working arrays of a run (weldlwork.h)
struct WeldLineStore {
    WeldLineStore() = default;
    ~WeldLineStore();
    WeldLineStore(const WeldLineStore &) = delete;
    WeldLineStore &operator=(const WeldLineStore &) = delete;
    // Every kept section dropped.
    void Clear();
    enum { SIZE = 4 };
    WeldLineKept *kept[SIZE] = {};
    int next = 0;                    // the place the next section takes
    WeldLineWork *scratch = nullptr; // the working arrays of a run with the store
};

struct WeldLineSection {
    double gamma_M2;           // partial factor of welds
    PlateRecord plate;         // the plate the member is welded to (first joined part of every weld)
    double weld_angle;         // opening angle of the welds, degrees (default 90)
    int weld_type;             // WELD_FILLET, WELD_BUTT (slot and plug welds are passed on)
    int through_welded;        // butt weld: 1 full penetration, 0 partial (checked as a fillet weld)
    int deduct_end_craters;    // 1: a fillet weld counts its length minus 2 a (not all round)
    int full_butt;             // working flag of the check; the caller leaves it 0
    SteelProfile profile;      // the member, with its section values
    double throat[WELD_LINE_SLOTS];  // a of each slot; a <= 0.1 mm: no weld
    double length[WELD_LINE_SLOTS];  // weld length; <= 0.1 mm: the whole face
    int weld_number[WELD_LINE_SLOTS]; // printed number (1..12); 0 unused
    int all_round;             // 1: every line of the type at full length, one throat per part
    int shear_split;           // WELD_SHEAR_*
    int skip_length_check;     // 1: no effective-length rule
    int skip_thickness_check;  // 1: no throat and plate-thickness rules, no line labels
    int no_half_model;         // 1: no symmetric half model of I-like profiles
    double contact_share;      // share of compression carried by contact, 0 .. 0.75
    int mode;                  // < 0 line mode ("Linie"), 0 stresses only, > 0 weld check ("Naht")
    int directional;           // 1 directional method, 0 simplified method
    double N_Ed;               // N, tension positive
    double My_Ed;              // Nmm
    double Mz_Ed;              // Nmm
    double Vy_Ed;              // N
    double Vz_Ed;              // N
    double Mx_Ed;              // Nmm, torsion
    // Results.
    double U_w;                // largest utilisation; -1 failed; 0 no check
    double line_U[WELD_LINE_SLOTS];  // per slot; -1 once a point of it failed
    double sigma_perp, tau_perp, tau_par;          // at the decisive point
    double sigma_1w, f_1wd, sigma_2w, f_2wd;       // directional method at the decisive point
    double sigma_wx, tau_wy, tau_wz;               // line-section stresses at the decisive point
    double F_wEd, F_wRd;       // simplified method, per length (0.00001 x value = kN/cm)
    double line_sigma_max[WELD_LINE_SLOTS];  // line mode: per slot
    double line_sigma_min[WELD_LINE_SLOTS];
    double line_tau_y_max[WELD_LINE_SLOTS];
    double line_tau_z_max[WELD_LINE_SLOTS];
};

// Resets the profile and the plate, weld angle 90, every other field 0.
// Returns 0.
int Reset_Weld_Line_Section(WeldLineSection *section);

// Checks the section; with a file it writes its print-list section (level 0
// the check lines only, 1 a compact list, 2 and above every block with its
// derivation). limits prints the detailing rules and the extreme stresses,
// sketch the drawing of the calculation section (else its line list),
// details the forces of every line and the end points.
//
// CHECK_FAILED when the check failed or could not be made: a detailing rule
// violated, input that is not a finite number or a negative thickness,
// throat, angle or share, no line left (every line dropped: U_w -1 with a
// red line), forces the lines cannot carry, a point whose weld check could not
// be made, and, unlike a bare utilisation, an end point whose weld is
// overloaded (U above 1 beyond the arithmetic's noise, UTILISATION_LIMIT):
// U_w then holds that utilisation. The verdict texts judge U_w the same way.
//
// Torsion M_x is never ignored: a closed group (one with a torsion modulus
// W_w,t) carries tau_T = M_x / W_w,t as a shear flow circulating along every
// one of its lines; an open group shares M_x by the polar moment of its lines
// about their centroid, I_w,p = I_w,y + I_w,z (tau = M_x r / I_w,p at every
// end point); lines without a polar moment cannot carry it: CHECK_FAILED
// with U_w -1. A fillet weld with end craters deducted loses 2 a, a half of
// a flange split at the web axis a (its other end runs on into its twin).
//
// With a store and without a file the check keeps the lines it built (with
// the input checks that only read the section) and takes them again when a
// later section equals a kept one in everything but its forces and results;
// the answers are those of a check without a store.
[[nodiscard]] CheckResult Check_Weld_Line_Section(WeldLineSection *section, FILE *file, int level, int limits,
                                                  int sketch, int details, WeldLineStore *store = nullptr);

// Full lengths and numbers of the all-round weld lines of the profile's type
// (arrays cleared first). Returns the highest slot used plus one, -1 for type
// 0, types above 15 and a null profile.
int Get_All_Round_Weld_Lines(const SteelProfile *profile, double lengths[WELD_LINE_SLOTS],
                             int numbers[WELD_LINE_SLOTS]);
// Cuts every length of a slot of the type to its full length (never raises
// one); nothing for types 0, 2, 9 and above 15.
void Limit_Weld_Line_Lengths(const SteelProfile *profile, double lengths[WELD_LINE_SLOTS]);

// Checks the group as one weld joint: throat a, first plate of material
// first and thickness t_1, the section's plate as the second. With the
// directional method value is the weld length and the joint takes N_Ed,
// My_Ed (as the moment about the weld axis, turned into Nm), Vy_Ed along the
// weld and Vz_Ed across it; otherwise value is the resultant weld stress.
// U_w is raised to the joint's utilisation. CHECK_FAILED when the joint check
// could not be made or found the weld overloaded; CHECK_PASSED at once for a
// null section.
[[nodiscard]] CheckResult Check_Weld_Line_Section_As_Joint(WeldLineSection *section, double a, double t_1,
                                                           double value, const MaterialRecord *first, FILE *file,
                                                           int level);

// The HE 400 A welded all round to a 24 mm plate under N, M_y, M_z, V_z and
// V_y; returns the plate check's answer (1 failed).
int Init_Weld_Line_Section_Example(WeldLineSection *section);
