// Screen views of a hinged connection on the input sheet: the front view,
// looking along the main beam (HT) with the secondary beams (NT) of side 1
// to the right and side 2 to the left, and the two side views, each looking
// along one secondary beam towards the main beam ("Ansicht rechts",
// "Ansicht links"). Integer pixels, x to the right and y downward; every
// length is scaled and rounded by itself (Scale_Screen_Length), a position
// is a sum of such lengths. Colours come from Screen_Palette
// (itools/screen/scrpal.h). Nothing goes into the print list.
//
// Draw_Gelenkanschl_View fits a scale into its box and keeps it (one view
// state for the program); the front view and the side views draw at the
// kept scale. A fit is possible when the box is wider and higher than 9
// pixels and the joint's extents reach 1 mm; otherwise the scale is 0 and the
// shapes collapse to points on the background.
//
// A model whose bolt counts (rows at the main beam, rows and columns at the
// secondary beam of a present side) exceed GELENKANSCHL_MAX_PITCHES would
// read past its pitch arrays: the views refuse it, fill the box with the
// background and draw nothing else. Points live on the stack of each call.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// The kept state of the views: the box size of the last fit, the scale in
// pixels per mm (0 without a fit) and, after a fit, the picture height (the
// vertical extent times the scale, truncated) in place of the box height.
struct GelenkanschlViewState {
    int width, height;
    double scale;
};
const GelenkanschlViewState *Get_Gelenkanschl_View_State(void);
// The start of a run: no box, scale 0.
void Reset_Gelenkanschl_View_State(void);

// CHECK_FAILED for a null model or a present side whose bolt counts exceed
// the pitch arrays.
[[nodiscard]] CheckResult Check_Gelenkanschl_View_Model(const GelenkanschlModel *model);

// The extents (mm) of the joint about the HT axis, to the right (side 1) and
// to the left (side 2), and its vertical extent; a one-sided joint takes the
// present side's extent for both.
void Calc_Gelenkanschl_View_Extents(const GelenkanschlModel *model, double *right, double *left, double *vertical);

// Fits and keeps the scale for the box, then draws the front view. Returns
// what the front view returns.
int Draw_Gelenkanschl_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model);
// The front view at the kept scale. 1 when drawn, 0 for a refused model
// (the box filled with the background only).
int Draw_Gelenkanschl_Front_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model);
// The outline of the secondary beam of a side (0 side 1, 1 side 2) in the
// front view in the box from x_left to x_right with the top y_top, at the
// kept scale: 16 points with rounded notch corners, 28 with corner holes
// (x[] and y[] hold GELENKANSCHL_VIEW_OUTLINE_POINTS). Returns the count, 0
// for an absent side or a refused model.
enum { GELENKANSCHL_VIEW_OUTLINE_POINTS = 32 };
int Calc_Gelenkanschl_NT_Outline(int x_left, int y_top, int x_right, const GelenkanschlModel *model, int side,
                                  int x[], int y[]);
// Fits the kept scale again for the kept box width and height (a picture
// height after a successful fit); draws nothing. Nothing for a null model.
void Fit_Gelenkanschl_View_Scale(const GelenkanschlModel *model);

// The side view of side 1 (side 0, "Ansicht rechts") or side 2 (side 1,
// "Ansicht links") at the kept scale. The box is filled with the background
// first; an absent side stops there. 1 when a side was drawn, 0 otherwise.
int Draw_Gelenkanschl_Side_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model,
                                int side);
int Draw_Gelenkanschl_Right_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model);
int Draw_Gelenkanschl_Left_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model);

// Pieces shared by the views.

// A length in mm in pixels at the kept scale.
int Gelenkanschl_View_Length(double mm);
// The size (mm) of the dashed root line under a flange of the profile: the
// root radius of a rolled profile, else √2 times the flange-to-web throat of
// the top (top 1) or bottom flange.
double Get_Gelenkanschl_Root_Line(const SteelProfile *profile, int top);
// The topmost NT top over the present sides relative to the HT top: min(0,
// h_o of the present sides), mm.
double Get_Gelenkanschl_Top_Lift(const GelenkanschlModel *model);
// The box filled with the host colour -21 (the colour in force stays).
void Fill_Gelenkanschl_View_Box(int x_left, int y_top, int x_right, int y_bottom);
// The profile in cross-section with its reference point at (x, y), at the
// kept scale, filled in the colour, outlined black with width 1.
void Draw_Gelenkanschl_View_Profile(const SteelProfile *profile, int x, int y, int fill, int mode);
// A dashed grey line of width 1 from one point to the other.
void Draw_Gelenkanschl_Dashed_Line(int x1, int y1, int x2, int y2);
