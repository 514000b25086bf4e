// Thin-walled solver: the result tree of an outline-mode calculation (one
// composite per section and part, one result per line), its sums, the part
// walker, and the walk along the polyline of a line shape.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqboutl.h"

struct DwqbLine;

enum { DWQB_KIND_LINE = 1, DWQB_KIND_LINE_NO_AREA = 2, DWQB_KIND_COMPOSITE = 3 };

// Flag bits of a shear-order entry.
enum {
    DWQB_SO_A_TO_B = 0x1,
    DWQB_SO_B_TO_A = 0x2,
    DWQB_SO_AT_JUNCTION = 0x10000,
    DWQB_SO_BRANCH_START = 0x20000,
    DWQB_SO_BRANCH_END = 0x40000
};

struct DwqbShearOrderEntry {
    int flags;
    DwqbLine *line;
};
// The line of an entry when it has its result and both nodes; null when the
// entry or any of them is missing.
DwqbLine *Get_DWQB_Entry_Line(const DwqbShearOrderEntry *e);

// The block of fifty doubles of every result record.
enum {
    DWQB_RV_REGION = 0,      // 10 region integrals
    DWQB_RV_YMIN = 10, DWQB_RV_YMAX, DWQB_RV_ZMIN, DWQB_RV_ZMAX, DWQB_RV_TMIN, DWQB_RV_TMAX,
    DWQB_RV_OMEGA_MIN = 16, DWQB_RV_OMEGA_MAX,
    DWQB_RV_LINE = 18,       // 10 thin-walled line integrals
    DWQB_RV_SECTORIAL = 28,  // 7 sectorial integrals
    DWQB_RV_SHEAR = 35,      // 10 values of the shear steps:
    DWQB_RV_F1Y = 35,        //   int q_1 e_y ds, int q_2 e_y ds, int q_1 e_z ds, int q_2 e_z ds
    DWQB_RV_F2Y, DWQB_RV_F1Z, DWQB_RV_F2Z,
    DWQB_RV_FWY = 39,        //   int q_w e_y ds, int q_w e_z ds
    DWQB_RV_FWZ,
    DWQB_RV_K11 = 41,        //   A int q_1^2/t ds, A int q_1 q_2/t ds, A int q_2^2/t ds
    DWQB_RV_K12, DWQB_RV_K22,
    DWQB_RV_KWW = 44,        //   the warping energy product
    DWQB_RV_T1 = 45, DWQB_RV_MT, DWQB_RV_T1_CORR, DWQB_RV_LEN_OUTER, DWQB_RV_LEN_INNER,
    DWQB_RV_COUNT = 50
};

struct DwqbPartResult;

struct DwqbResultHead {
    int kind;
    int n_children;
    int n_shear;
    int n_cells;
    union {
        DwqbPartResult **children;  // composite
        DwqbLine *line;         // line result
    };
    DwqbShearOrderEntry *shear;  // composite: its slice; line result: its own entry
};

// A composite record (section or part); a line result begins with the same.
struct DwqbPartResult {
    DwqbResultHead head;
    double v[DWQB_RV_COUNT];
};

// A line result: the common record followed by the values of the shear and
// warping steps.
// The forces, energies and torques of a line stand in its value block (groups
// 6 and 7); ω min and max in group 3.
struct DwqbLineResult {
    DwqbPartResult r;
    double q[3][6];        // q_1, q_2 and the warping set: start, end, four deviations
    double q_T;            // torsional shear flow (per unit torque after the driver's scaling)
    double psi;            // cell flow sum, unscaled: the factor of the integral of ds/t in ω
    double int_ds_t, int_q1_t, int_q2_t, int_qw_t;
    double omega_a, omega_b;
    double pole_y, pole_z; // reference point of the warping ordinates (pole changes keep ω there)
    double work[8];
};

struct DwqbPartWalker {
    int (*on_section_begin)(DwqbPartResult *section, void *user);
    int (*on_part_begin)(DwqbPartResult *part, void *user);
    int (*on_line)(DwqbLine *line, int kind, void *user);
    int (*on_shear_entry)(DwqbShearOrderEntry *entry, void *user);
    int (*on_part_end)(DwqbPartResult *part, void *user);
    int (*on_section_end)(DwqbPartResult *section, void *user);
    void *user_section, *user_part, *user_line, *user_shear;
};

struct DwqbExtremesFrame {
    DwqbPartValues *target;
    int started;
    int rotated;
    double y0, z0;
    double c, s;
    double u_y, u_z;
    double v_y, v_z;
};

// The roots of the current result buffer (set by the results driver).
void Set_DWQB_Result_Roots(DwqbPartResult *sections, DwqbPartResult *lines);
DwqbPartResult *Get_DWQB_Result_Root(void);
DwqbPartResult *Get_DWQB_Line_Root(void);

void Sum_DWQB_Part_Integrals(DwqbPartResult *r);
void Sum_DWQB_Part_Warping_Integrals(DwqbPartResult *r);
int Walk_DWQB_Parts(const DwqbPartWalker *w);
// The per-part portion of Walk_DWQB_Parts for one part: part begin, on_line
// for each child, on_shear_entry for each entry, part end. Returns 0 for a
// missing or non-composite part or when a callback returns 0, else 1.
int Walk_DWQB_Part(DwqbPartResult *part, const DwqbPartWalker *w);
// A pass over the parts: section begin, part begin, every shear-order entry
// and part end, all with the same user record. Returns as Walk_DWQB_Parts.
int Walk_DWQB_Pass(int (*on_section_begin)(DwqbPartResult *, void *), int (*on_part_begin)(DwqbPartResult *, void *),
                   int (*on_shear_entry)(DwqbShearOrderEntry *, void *), int (*on_part_end)(DwqbPartResult *, void *),
                   void *user);
int Walk_DWQB_Line_Geometry(const DwqbLineShape *g, int n, DwqbSegmentCallback cb, void *user);
int Accumulate_DWQB_Segment_Length(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user);
int Accumulate_DWQB_Segment_Extremes(double y1, double z1, double y2, double z2, double xi1, double xi2,
                                     void *user);
int Scale_DWQB_Line_Value(DwqbShearOrderEntry *entry, void *factor);
int Find_DWQB_Shear_Order_Position(int line_id, int *sign);
// Forgets the line remembered by Find_DWQB_Shear_Order_Position (model reset).
void Forget_DWQB_Shear_Order_Line(void);
