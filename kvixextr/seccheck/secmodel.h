// Section models: a cross-section as a small thin-walled model of nodes on
// the plate mid-lines and lines (plate strips) between them, each line with
// its thicknesses, end cuts, fillet radii and an optional circular arc. The
// model is built from a profile-database record by its profile letter, from
// parametric dimensions (secparmod.h) or point by point by a caller; the
// thin-walled solver gives the outline of every line, which is stored in the
// model with the model's extent.
//
// Coordinates are in the source's units (the profile database: cm); y grows
// with the width, z with the depth; database profiles lie in y >= 0, z >= 0
// with their top edge at z near 0.
#pragma once

struct ProfilDataRecord;

struct ProfilModelNode {
    int degree; // lines ending at the node; 0: not part of the section
    double y, z;
};

struct ProfilModelLine {
    int node_a, node_b;            // node indices
    int outline_count;             // 0 until the outline has been computed
    double t_a, t_b;               // thickness at A and at B
    double angle_a, angle_b;       // end angles in degrees
    double face1_a, face1_b;       // fillet radii on face 1 at A and at B
    double face2_a, face2_b;       // fillet radii on face 2 at A and at B
    double arc;                    // signed sagitta, 0 for a straight line
    double *outline_y, *outline_z; // owned, none until computed
};

// Face 1 of a line from A to B with direction (dy, dz) lies towards
// (-dz, dy), face 2 towards (dz, -dy).
struct ProfilModel {
    int node_count;
    int line_count;
    double y_min, y_max, z_min, z_max; // extent of the outline, 0 until computed
    ProfilModelNode **nodes;           // nodes[0] is the node block
    ProfilModelLine **lines;           // lines[0] is the line block
};

// A model with all fields zero; none when a count is negative or memory
// fails. Counts of 0 give a model without nodes or lines.
ProfilModel *Create_Profil_Model(int node_count, int line_count);
// 1, or 0 (nothing changed) for no model, an index out of range or a
// coordinate that is not finite. The degree is not changed.
int Set_Profil_Model_Node(ProfilModel *model, int index, double y, double z);
// 1, or 0 (nothing changed) for no model, an index out of range or a value
// that is not finite. Raises the degree of node A and of node B by 1 each.
int Set_Profil_Model_Line(ProfilModel *model, int index, int node_a, int node_b, double arc, double t_a, double t_b,
                          double angle_a, double angle_b, double face1_a, double face1_b, double face2_a,
                          double face2_b);
// Loads the model into the solver (replacing its current model), computes
// the outline of every line and the extent; returns the number of lines
// handled (0 without a model). When the solver cannot build the outlines
// (Load_Profil_Model_Into_Solver) every line is left without outline and the
// extent 0.
int Calc_Profil_Model_Outline(ProfilModel *model);
void Free_Profil_Model(ProfilModel *model);

// Loads the model's nodes (of degree above 0) and lines into the solver's
// emptied current model, ids being the indices, and computes the results in
// outline mode. 0 when the outlines stand (also when only the values of
// closed cells or of warping failed, solver codes 13 and 14), else the
// solver's answer (Update_DWQB_Results).
[[nodiscard]] int Load_Profil_Model_Into_Solver(const ProfilModel *model);

// The model of a database record by its letter; none for no record, the
// letter O, letters without a model, an ellipse whose arcs cannot be fitted
// or failed memory.
ProfilModel *Build_ProfilData_Model(const ProfilDataRecord *rec);

// The point P = (c, z_P) of the ellipse quadrant with the semi-axis a along
// z and b along y at which a circular arc through the vertex (b, 0) centred
// on the y axis and one through the vertex (0, a) centred on the z axis meet
// with a common tangent; gives c, z_P, b - c and a - z_P. 1 when the fit
// settled on the point; 0 (outputs 0) for semi-axes that are not positive and
// finite, a secant trial outside the quadrant, an iteration that does not
// settle within ELLIPSE_FIT_MAX_TRIALS trials or one that settles where the
// condition is not met. The iteration has settled when its two stored
// condition values agree to 1e-13 a b.
enum { ELLIPSE_FIT_MAX_TRIALS = 200 };
[[nodiscard]] int Fit_Ellipse_Arcs(double a, double b, double *c, double *z_p, double *s_y, double *s_z);

// Edge k of a line's outline (point k to point k + 1, the last to point 0)
// lies inside the section where plates join: either end coincides exactly
// with node A or node B of the line and that node has more than one line.
// Drawings leave such edges out.
int Is_Profil_Model_Joint_Edge(const ProfilModel *model, const ProfilModelLine *line, int k);
// The 60 points of a round bar of radius r about the origin, at every 6°.
enum { ROUND_BAR_POINTS = 60 };
void Calc_Round_Bar_Points(double r, double y[ROUND_BAR_POINTS], double z[ROUND_BAR_POINTS]);
// The scale that fits the extent into the box: the smaller of the box's
// width per extent width and height per extent height; 0 when the extent
// has no width or no height (or is not finite).
double Calc_Profil_Fit_Scale(double x0, double y0, double x1, double y1, double width, double height);
