// Thin-walled solver: a part for the partial-internal-forces method, filled
// from one line of the current result tree.
#pragma once

struct DwqbLine;
struct TsgPartChildren;

// Shares of the four unit load cases: 1 unit V_y, 2 unit V_z, 3 unit
// warping torque, 4 unit St Venant torque.
enum { TSG_FY1 = 0, TSG_FY2, TSG_FZ1, TSG_FZ2, TSG_FY3, TSG_FZ3, TSG_T4, TSG_FY4, TSG_FZ4, TSG_SHARES };

struct TsgPart {
    int id;
    int type;
    double y, z; // reference point
    double unused;
    double share[TSG_SHARES];
    double weight; // share in the correction of residuals: the area
    double t_mean; // area / length
    double length;
    double inv_area[2];    // 1/A twice
    double torsion_factor; // 4/((2A - b²) b), b the smaller of t_m and A/t_m
    double warping;        // mean ω about the shear centre
    double direction;      // direction angle of the part
    TsgPartChildren *children;
};

// The sub-parts of an arc line: the list head followed by its parts.
struct TsgPartChildren {
    TsgPart *items;
    int count;
    int capacity;
};

// Fills a zeroed part from a line and its result (the section's values and
// shear centre from the current calculation); an arc line of more than one
// polyline segment gets one sub-part per about 22.5 degrees of opening (none
// when their list cannot be allocated). Returns 1, 0 without a line.
int Fill_DWQB_TSG_Part_From_Line(const DwqbLine *line, TsgPart *part);
// Frees the part's sub-parts and clears the pointer.
void Free_DWQB_TSG_Part_Children(TsgPart *part);
