// Thin-walled solver: a part for the partial-internal-forces method, filled
// from one line of the current result tree.
#pragma once

struct DwqbLine;
struct DwqbLineResult;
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

// Sums of a part list.
enum {
    TSG_SUM_FY1 = 0, TSG_SUM_FY2, TSG_SUM_FZ1, TSG_SUM_FZ2, TSG_SUM_FY3, TSG_SUM_FZ3, TSG_SUM_FY4, TSG_SUM_FZ4,
    TSG_SUM_M1, TSG_SUM_M2, TSG_SUM_M3, TSG_SUM_M4, // moments about the list's reference point (case 4 with
                                                    // the parts' own torques)
    TSG_SUM_T4,     // the parts' own torques of case 4
    TSG_SUM_WEIGHT, // the weights W
    TSG_SUM_LENGTH,
    TSG_SUM_PARTS,  // the parts that were summed (sub-parts in place of their part)
    TSG_SUMS
};

// The parts of a section for the partial-internal-forces method: the header
// and, directly behind it in the same block, room for capacity parts.
struct TsgPartList {
    TsgPart *items;
    int count;
    int capacity;
    int n_cells; // closed cells of the section when the list was built
    double y_m, z_m; // reference point of the moments: the shear centre
    double sums[TSG_SUMS];
};

// The tolerance within which the summed shares must give the unit loads.
constexpr double TSG_SHARE_TOLERANCE = 0.00001;

// One part per line of the current outline calculation, with its shares
// corrected (in proportion to the weights) so that the parts together carry
// exactly the unit shear forces. An existing list of sufficient capacity
// (at least min_count and the number of lines) is reused, else replaced.
// Returns 1 when built; 0 without a list pointer, when the list cannot be
// allocated (*list is then none) or when the walk over the lines failed
// (*list then holds the partly filled list, which the caller frees).
int Build_DWQB_TSG_Parts(TsgPartList **list, int min_count);
// Sorts the parts by ascending id (two or more); 0 without a list, else 1.
int Sort_DWQB_TSG_Parts(TsgPartList *list);
// Frees every part's sub-parts and the list; none is allowed.
void Free_DWQB_TSG_Parts(TsgPartList *list);
// Zeroes the part and fills it from the line result; 0 without a line result
// or part.
int Init_DWQB_TSG_Part(const DwqbLineResult *result, TsgPart *part);
// Sums the parts and, when there is weight and the sums miss the unit shear
// forces by more than the tolerance, spreads the misses over the parts (and
// their sub-parts) in proportion to their weights and sums again. 0 without
// a list, else 1.
int Correct_DWQB_TSG_Parts(TsgPartList *list);
// The sums of the list formed again from its parts (a part with sub-parts
// counts through them).
void Sum_DWQB_TSG_Parts(TsgPartList *list);
