// Thin-walled section solver: the one current model of nodes and lines, its
// error word, the header of the current section and its section values.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqboutl.h"

struct DwqbPartResult;
struct DwqbLineResult;

enum { DWQB_MAX_EXPORT = 100, DWQB_SAMPLES = 11 };

// Error codes of DWQB_Error.
enum {
    DWQB_ERR_NONE = 0,
    DWQB_ERR_EMPTY = 1,           // no node or no line
    DWQB_ERR_ZERO_LENGTH = 2,     // a line of zero length
    DWQB_ERR_THICKNESS = 3,       // mean thickness 0 or negative
    DWQB_ERR_NOT_CONNECTED = 4,   // lines do not connect all nodes (line mode)
    DWQB_ERR_PRINCIPAL = 5,       // principal second moment below 0.0001
    DWQB_ERR_MISSING_NODE = 6,    // node A or B of a line does not exist
    DWQB_ERR_NO_MEMORY = 7,       // a node, line or buffer could not be allocated
    DWQB_ERR_NODE_LINES = 8,      // more lines at one node than the angular order holds
    DWQB_ERR_WINGED_EDGE = 9,     // the winged-edge structure is inconsistent
    DWQB_ERR_OUTLINE = 10,        // a line outline could not be built
    DWQB_ERR_BUFFER_LINE = 11,    // an exported line is no longer found
    DWQB_ERR_RESULT_TREE = 12,    // the result tree or the shear order could not be built
    DWQB_ERR_CELL_SYSTEM = 13,    // the closed cells could not be collected or their system is singular
    DWQB_ERR_WARPING = 14,        // the warping ordinates of a part could not be made continuous
    DWQB_ERR_NOT_FINITE = 15,     // a node coordinate or line value is not a finite number
    DWQB_ERR_OVERLAP = 16         // two lines overlap, or cross or touch without a common end
};

struct DwqbNode {
    int id;
    int use_count;
    int index;          // export position; scratch counter of the results steps
    double y, z;
    double work[4];     // relative / principal coordinates, accumulated static moments
    double work_omega;  // accumulated warping static moment (line mode)
    DwqbNode *prev, *next;
    int flags;          // 0x2000 warping ordinate known
    double omega;
    double outline_work[3];
    int part_mark;      // scratch of the part grouping
    int warp_mark;      // line-mode warping: 0 unknown, 1 known, 2 expanded
};

// The caller's description of a line.
struct DwqbLineGeometry {
    double t_a, t_b;
    double rise;
    double beta_a, beta_b;  // end-cut angles (radians)
    double radius[4];       // fillet radii: A on d=+1, A on d=-1, B on d=+1, B on d=-1
};

// Indices of the fillet radii.
enum { DWQB_RAD_A_POS = 0, DWQB_RAD_A_NEG = 1, DWQB_RAD_B_POS = 2, DWQB_RAD_B_NEG = 3 };

// Line-mode sample arrays.
enum { DWQB_LS_SY = 0, DWQB_LS_SZ, DWQB_LS_SW, DWQB_LS_QZ, DWQB_LS_QY, DWQB_LS_QW, DWQB_LS_COUNT };

struct DwqbLine {
    int id;
    DwqbNode *node_a, *node_b;
    int type;
    double t_a, t_b;
    double beta_a, beta_b;
    double radius[4];
    int mark;
    int strip_int[5];
    double t_m;
    double strip_dbl[2];
    double length;
    double area;
    double omega_a, omega_b;
    double torsion_term;  // line mode: sum of the signed unit cell flows / I_T
    int warp_done;        // line mode: warping ordinates of the line set
    double samples[DWQB_LS_COUNT][DWQB_SAMPLES];
    double work[8];
    DwqbLine *prev, *next;
    unsigned side_left, side_right;
    DwqbLine *next_a, *prev_a, *prev_b, *next_b;
    DwqbLine *head_left, *head_right;
    DwqbLine *part_head;
    DwqbLineShape shape;
    DwqbOutlineSegment seg[10];
    DwqbLineResult *result;
    double strip_dbl2[2];
};

struct DwqbExportArrays {
    int node_id[DWQB_MAX_EXPORT];
    int line_id[DWQB_MAX_EXPORT];
    int line_node_a[DWQB_MAX_EXPORT];
    int line_node_b[DWQB_MAX_EXPORT];
    float node_y[DWQB_MAX_EXPORT];
    float node_z[DWQB_MAX_EXPORT];
    float line_t[DWQB_MAX_EXPORT];
};

struct DwqbSectionHeader {
    char name[28];
    int driver[3];
    int settings;  // DWQB_Settings
    int n_lines, n_nodes;
    DwqbExportArrays arrays;
    int n_cells;
};

// The 49 section values of the current section.
enum {
    SV_A = 0, SV_YS, SV_ZS, SV_AYS, SV_AZS, SV_IY0, SV_IZ0, SV_IYZ0, SV_IT,
    SV_IY, SV_IZ, SV_IYZ, SV_IP, SV_ALPHA, SV_I1, SV_I2,
    SV_W1MAX, SV_W1MIN, SV_W2MAX, SV_W2MIN, SV_R1, SV_R2,
    SV_YM, SV_ZM, SV_IP_A, SV_W9, SV_SECT1, SV_SECT2, SV_IW_C, SV_IW,
    SV_PL30, SV_PL31, SV_KAPPA_Y, SV_KAPPA_Z, SV_PL34, SV_PL35,
    SV_OMEGA_MIN, SV_OMEGA_MAX, SV_TQ_MIN, SV_TQ_MAX, SV_Q_MIN, SV_Q_MAX,
    SV_TAU_MIN, SV_TAU_MAX, SV_YMIN, SV_YMAX, SV_ZMIN, SV_ZMAX, SV_TMAX,
    SV_COUNT
};
struct SectionValues {
    double v[SV_COUNT];
};

struct DwqbModel {
    DwqbNode *node_head, *node_tail, *node_free;
    DwqbLine *line_head, *line_tail, *line_free;
    DwqbLine *cache_line;
    int cache_id;
    void *plo_section[2];  // cached strain-analysis sections
    int plo_valid[2];
};

extern int DWQB_Error;
extern int DWQB_Force_Outline;
extern int DWQB_Force_Face_Fibres;
extern DwqbModel DWQB_Model;
extern DwqbSectionHeader DWQB_Header;
extern SectionValues DWQB_Values;
// 1 while SectionValues holds the results of a calculation, 0 after a reset
// (when it holds only what the caller gave) and after a refused model.
extern int DWQB_Values_Computed;

// Release hook of the cached strain-analysis sections (installed by their owner).
extern void (*DWQB_Release_PLO_Section)(void *section);

// Both forget the stored section key (Invalidate_Section_Values_Cache): a
// section computed again after them is solved anew.
void Reset_DWQB_Model(void);
void Free_DWQB_Model(void);
// Releases the kept strain-analysis sections and forgets failed builds (the
// model was freed or is calculated again).
void Release_DWQB_PLO_Sections(void);
// The start of a run for the whole solver: Reset_DWQB_Model, the header and
// values cleared, no forced modes, no release hook, no operations installed
// and no stored input, no part values and no counts of a build; the result
// buffer, the cell buffers, the line-mode warping state and buffers released,
// no kept given values and no section summary.
void Reset_DWQB_State(void);
// Returns the new node, or none (error word 7) when it cannot be allocated.
DwqbNode *Add_DWQB_Node(int id, double y, double z);
void Add_DWQB_Line(int id, int type, int node_a_id, int node_b_id, const DwqbLineGeometry *geometry);
void Add_DWQB_Line_Const_Thickness(int id, int node_a_id, int node_b_id, double t);
DwqbLine *Find_DWQB_Line(int id);
DwqbOutlineSegment *Get_DWQB_Line_Outline(int id);
int Get_DWQB_Line_Type(const DwqbLine *line);
int Get_DWQB_Line_Warping(int id, double *omega_a, double *omega_b);
int Export_DWQB_Model_Arrays(void);
// Sets the error word unless it already holds an earlier problem (a tiny
// principal moment, 5, only marks the values and gives way to any other
// problem); returns code.
int Set_DWQB_Error(int code);
// Outline mode is on (forced or by settings bit 0x1000).
int Is_DWQB_Outline_Mode(void);
