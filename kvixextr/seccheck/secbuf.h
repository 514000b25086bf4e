// The section-values buffer: for the section last computed by the
// section-values driver (secvals.h) a fixed set of stress points with their
// coordinates and their stresses per unit section force, the part rows per
// exported line (part class, c/t ratio, end points) that the c/t checks
// read, and the stresses of the last load with their extremes. Filled once
// per section, then good for any number of loads. Also the transformations
// of section forces that the checks apply before they ask for stresses.
// Units of the model (cm): forces in force units and moments in force·cm
// give stresses in force units per cm².
#pragma once

enum {
    SECBUF_MAX_ROWS = 100,
    SECBUF_POSITIONS = 11,     // positions along a line
    SECBUF_POINTS_PER_ROW = 33, // three fibres at each position
    SECBUF_MAX_POINTS = SECBUF_MAX_ROWS * SECBUF_POINTS_PER_ROW,
    SECBUF_MAX_FLOWS = SECBUF_MAX_ROWS * SECBUF_POSITIONS
};

// Part classes of a row.
enum {
    SECBUF_CLASS_NONE = -2,     // not classified
    SECBUF_CLASS_CIRCULAR = -1, // tube wall
    SECBUF_CLASS_OUTSTAND_A = 0, // outstand free at the side of node A
    SECBUF_CLASS_OUTSTAND_B = 1, // free at the side of node B
    SECBUF_CLASS_INTERNAL = 2
};

// The nine extremes, in order.
enum {
    SECBUF_SIGMA_MIN = 0, SECBUF_SIGMA_MAX, SECBUF_TAU_MIN, SECBUF_TAU_MAX, SECBUF_SV_MIN, SECBUF_SV_MAX,
    SECBUF_SIGMA_ABS, SECBUF_TAU_ABS, SECBUF_SV_ABS, SECBUF_EXTREMES
};

// Row i owns the points 33 i .. 33 i + 32; position k (0..10, line parameter
// 0.2 k - 1 from node A to node B) the points 33 i + 3 k + f with fibre f 0 on
// the centre line, 1 and 2 on the two faces. Flows per row and position at
// 11 i + k.
struct SectionValuesBuffer {
    int kind;           // stress mode; 0: no valid section
    int row_count;
    int position_count; // 11 x rows (given-value sections: 1)
    int point_count;    // 33 x rows (given-value sections: 2 or 4)
    int part_class[SECBUF_MAX_ROWS];
    int end_points[SECBUF_MAX_ROWS][2];
    double alpha;
    double y_s, z_s;
    double y_m, z_m;
    double ct[SECBUF_MAX_ROWS];
    double end_weights[SECBUF_MAX_ROWS][2];
    double circulatory[SECBUF_MAX_ROWS];
    double omega_a[SECBUF_MAX_ROWS], omega_b[SECBUF_MAX_ROWS];
    double y[SECBUF_MAX_POINTS], z[SECBUF_MAX_POINTS];
    double omega[SECBUF_MAX_POINTS];
    double t[SECBUF_MAX_POINTS];
    double q_y[SECBUF_MAX_FLOWS], q_z[SECBUF_MAX_FLOWS], q_w[SECBUF_MAX_FLOWS];
    double c_n[SECBUF_MAX_POINTS], c_my[SECBUF_MAX_POINTS], c_mz[SECBUF_MAX_POINTS], c_b[SECBUF_MAX_POINTS];
    double c_vy[SECBUF_MAX_POINTS], c_vz[SECBUF_MAX_POINTS], c_tt[SECBUF_MAX_POINTS], c_tw[SECBUF_MAX_POINTS];
    double cos_alpha, sin_alpha;
    double sigma[SECBUF_MAX_POINTS], tau[SECBUF_MAX_POINTS], sigma_v[SECBUF_MAX_POINTS];
    double extremes[SECBUF_EXTREMES];
    int extreme_points[SECBUF_EXTREMES];
};

// The one buffer of the run.
SectionValuesBuffer *Get_Section_Values_Buffer(void);

// Counts and kind 0, every value from alpha to the extreme points 0, cos 1. 0.
// Writers of the point and flow arrays stay below the point count they set
// (at least 4 slots are free to a given-values section): the clear zeroes
// only the slots used since the last one.
int Clear_Section_Values_Buffer(void);
// Header, rows and points from the solved current model (outline mode when
// the solver runs in it, else line mode): 0, or 10 when an exported line is
// no longer in the model.
int Fill_Section_Values_Buffer(void);
// Part classes, c/t ratios, end points and end weights of every row from the
// plate strips of the model: 0, or 11 when an exported line is not found.
int Export_DWQB_Line_Classes(void);
// The part class of a row with its c/t ratio (at least 1) and the stresses
// at its two ends in N/mm² (from kN/cm²), interpolated by the end weights;
// -2 and zero outputs for a row outside the buffer or not classified. Every
// output may be none.
int Get_Section_Values_Line_Row(int row, double *ratio, double *stress_a, double *stress_b);
// The same for a given buffer (none: -2 and zero outputs).
int Get_Buffer_Line_Row(const SectionValuesBuffer *b, int row, double *ratio, double *stress_a, double *stress_b);
// sigma, tau and sigma_v at every point for the forces, treated by the
// buffer's stress mode, and their extremes. 0.
int Calc_Section_Stresses(double n, double v_y, double v_z, double t_t, double m_y, double m_z, double t_w, double b);
int Calc_Section_Stresses_No_Tw(double n, double v_y, double v_z, double t_t, double m_y, double m_z, double b);
// The eight forces (N, V_y, V_z, T_t, M_y, M_z, T_w, B) treated by a stress
// mode with the angle phi in place of the section's principal angle. 1.
int Rotate_Section_Forces(double *f, double phi, int mode);
// Forces at the reference point (y0, z0) with the warping ordinate omega0
// moved to the centroid (ys, zs) and the shear centre (ym, zm) and turned by
// phi into the section axes; the seventh force is the torque. Back: the
// reverse.
void Transfer_Section_Forces(double y0, double z0, double omega0, double phi, double ys, double zs, double ym, double zm,
                             double *f);
void Transfer_Section_Forces_Back(double y0, double z0, double omega0, double phi, double ys, double zs, double ym,
                                  double zm, double *f);
