// Working data of one run of the weld line section check, shared by its
// stages: the lines (weldlgeo.cpp), the calculation section sketch and line
// table (weldlsk.cpp), and the section values, stresses and weld checks
// (weldlchk.cpp). Allocated by Check_Weld_Line_Section for its run, or the
// scratch of a store (a run with kept lines starts from a copy of them).
#pragma once
#include "material/gammam.h"
#include "material/weld/weldjnt.h"
#include "stahl_ec3/profile/weldline.h"

#include <cstdio>

// Direction of a line in the profile's frame.
enum { WELD_DIR_NONE = 0, WELD_DIR_Y = 1, WELD_DIR_Z = 2, WELD_DIR_CIRCLE = 3 };

struct WeldLineWork {
    WeldLineSection *s;
    FILE *file;
    int level, limits, sketch, details;
    const char *word;        // "Naht" or "Linie"
    int full_butt;           // a fully penetrated butt weld
    int line_mode;           // mode < 0
    int half;                // symmetric half model of an I-like profile
    double s_o, s_u, s_2;    // fillet sizes of the profile
    // forces of the run (N, Nmm); the half model clears V_y, M_z and M_x
    double N, My, Mz, Vy, Vz, Mx;
    // per slot
    int dir[WELD_LINE_SLOTS];
    // sense of the shear flow that circulates round a closed group, along
    // the line's direction: +1 or -1 (0 for a slot without a line)
    int flow[WELD_LINE_SLOTS];
    int end_of_part[WELD_LINE_SLOTS];
    double part_t[WELD_LINE_SLOTS];
    double a[WELD_LINE_SLOTS];
    double L[WELD_LINE_SLOTS];
    double yi[WELD_LINE_SLOTS], zi[WELD_LINE_SLOTS];  // middle, relative to the profile's centroid
    double Ai[WELD_LINE_SLOTS], Iyi[WELD_LINE_SLOTS], Izi[WELD_LINE_SLOTS];
    double py[WELD_LINE_SLOTS][WELD_LINE_POINTS];      // y relative to the centroid
    double pz[WELD_LINE_SLOTS][WELD_LINE_POINTS];      // z in the frame; -1 unused
    // per point
    double sx[WELD_LINE_SLOTS][WELD_LINE_POINTS];
    double ty[WELD_LINE_SLOTS][WELD_LINE_POINTS];
    double tz[WELD_LINE_SLOTS][WELD_LINE_POINTS];
    int contact[WELD_LINE_SLOTS][WELD_LINE_POINTS];
    // per line forces
    double Ni[WELD_LINE_SLOTS], Myi[WELD_LINE_SLOTS], Mzi[WELD_LINE_SLOTS];
    double Vyi[WELD_LINE_SLOTS], Vzi[WELD_LINE_SLOTS];
    // sums
    double A_w, A_wy, A_wz, S_y, S_z, I_wy, I_wz, I_wyz, total_length, a_min, W_wt;
    int count;
    double y_w, z_w;
    double tau_T;
    // torsion of an open group, shared by the polar moment I_wp of the lines
    // about their centroid; tau_T_max its largest shear stress at a point
    int polar;
    double I_wp, tau_T_max;
    // slot of each number 1..12 (index 0 unused), -1 none
    int order[WELD_LINE_MAX_NUMBER + 1];
    // printed number of each slot; an unnumbered half of a split flange
    // (slot 12, 13) follows its other half and takes its number
    int number[WELD_LINE_SLOTS];
    int follows_twin[WELD_LINE_SLOTS];
};

// A weld joint for the welds of the section: its weld kind, angle and end
// craters, gamma_M2 in the given factors, one weld (not both sides), loads
// checked.
void Init_Weld_Line_Joint(const WeldLineSection *section, WeldJointRecord *joint, PartialFactorRecord *psf);
// Lines and detailing rules; CHECK_FAILED when a thickness rule failed (U_w
// is then -1).
CheckResult Build_Weld_Lines(WeldLineWork *w);
// The calculation section: the sketch with the line table, or the line list.
void Print_Weld_Line_Section_Sketch(WeldLineWork *w);

// Slot of a mirrored slot's twin in the half model, -1 for the others.
int Weld_Line_Twin(const WeldLineWork *w, int slot);
// 1 for a round bar or a tube.
int Weld_Line_Round(const WeldLineWork *w);
// 1 when the slot's point is printed: a point in use; in the half model the
// mirrored slots are left out and slots 0, 1, 3 and 4 show the first point.
int Weld_Line_Point_Shown(const WeldLineWork *w, int slot, int point);
// The slots in the order the stages visit them: the numbers 1 to 12 (round
// sections every slot); returns the count.
int Weld_Line_Visit_Order(const WeldLineWork *w, int slots[WELD_LINE_SLOTS]);
