// Screen outlines of steel profile sections in whole pixels: the outline of
// each profile type with root fillets and toe radii, the rings of a
// rectangular hollow section, the outline and cell of a box girder, and the
// web stiffeners and web plates of I-like sections.
//
// Every point is an offset (u, v) in pixels from the reference point of the
// type (profskgeo.h names them), u to the right and v downward, unmirrored
// and unturned. A point is a sum of lengths, and every length is scaled and
// rounded by itself (Scale_Screen_Length), never the sum: two drawings of the
// same section at one scale meet pixel for pixel, whatever their reference.
// The lengths and fillets come from Get_Profile_Sketch_Dims, as for the print
// sketch.
#pragma once
#include "material/plate.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/sketch/profskgeo.h"

enum { SCREEN_PROFILE_POINTS = 44, SCREEN_STIFFENER_POINTS = 12, SCREEN_RING_POINTS = 20 };

struct ScreenContour {
    int n;
    int u[SCREEN_PROFILE_POINTS], v[SCREEN_PROFILE_POINTS];
};

// Pixel length of mm millimetres at scale pixels per mm: Round_To_Int of the
// product, held within +-1e6 pixels so that sums of a few lengths stay in the
// int range; 0 for a product that is not a number.
int Scale_Screen_Length(double scale, double mm);

// Outlines of the open types about their reference point:
// I-like 44 points from the top left corner of the top flange; T-like 24 from
// the left end of the flange's outer edge; channels 24, u from the back of
// the web and v from its middle; Z 24 about the web's centre line at the top
// edge; angles 18 from the end of leg 2, heel at the reference point, leg 1
// along +u and leg 2 along -v; flat bars 4 from the top left corner;
// trapezoids 8 from the left end of the top edge. A contour that a type does
// not have is left empty.
void Build_Screen_Profile_Outline(const ProfileSketchDims *d, double scale, ScreenContour *c);
// A rounded rectangle of 20 points, from the right end of its top edge,
// clockwise on the screen, five points at each corner: half width p, top and
// bottom edge and corner radius in pixels.
void Build_Screen_Rounded_Box(int p, int top, int bottom, int radius, ScreenContour *c);
// The outer ring (radius f_o) and the hollow (radius r2) of a rectangular
// hollow section about the middle of its top edge.
void Build_Screen_RHS_Rings(const ProfileSketchDims *d, double scale, ScreenContour *outer, ScreenContour *inner);
// The outer outline (12 points) and the cell (4 points) of a box girder about
// the middle of its top edge; t_h gets the webs' horizontal thickness (mm)
// and angle their lean (radians) when given.
void Build_Screen_Box_Girder(const ProfileSketchDims *d, double scale, ScreenContour *outer, ScreenContour *cell,
                             double *t_h, double *angle);

// The left one of the two web stiffeners of an I-like section (12 points);
// the right one is its mirror image about the web axis. plate: width b and
// length l (mm; a width below 0.1 takes the flange outstand, a length outside
// 0.1 .. clear depth the clear depth). snipe: above 0.001 the cut-out radius
// of the corners at the web, from -0.001 to 0.001 1.5 times the root fillet
// or weld leg, below -0.001 none. side: a stiffener shorter than the clear
// depth stands on the bottom flange (0) or hangs from the top flange
// (otherwise), its free end straight across.
void Build_Screen_Web_Stiffener(const SteelProfile *profile, const ProfileSketchDims *d, const PlateRecord *plate,
                                double snipe, int side, double scale, ScreenContour *c);
// The web plate on the left (right 0) or the right (right 1) web face, 4
// points: top at the web, bottom at the web, bottom outside, top outside.
// plate: thickness (below 0.1: t_w) and height b (below 0.1: the clear web
// height d_w), centred between the flanges.
void Build_Screen_Web_Plate(const SteelProfile *profile, const PlateRecord *plate, int right, double scale,
                            ScreenContour *c);
