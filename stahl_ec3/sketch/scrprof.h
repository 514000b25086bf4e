// Screen drawing of a steel profile in cross-section: the outline of its
// type with root fillets, toe radii and weld marks (scrprofgeo.h), web
// stiffeners and web plates of I-like sections, filled and outlined in given
// colours, placed at a reference point and scale or fitted into a box,
// mirrored and turned, optionally marked with the centroid S, the shear
// centre M and the axes y and z, and with the leg numbers of a parametrised
// angle. Integer pixels, x to the right and y downward; colours are screen
// colour indices (itools/screen/scrpal.h).
//
// The points live on the stack of each call, so a drawing never overwrites
// the points of another one that is still running.
#pragma once
#include "host/results.h"
#include "material/plate.h"
#include "material/stprof/stprof.h"

struct ScreenProfileSketch {
    int x1, y1;              // box top left; with a given scale the reference point
    int x2, y2;              // box bottom right (fit only); the fit shrinks it to the section
    double scale;            // pixels per mm; below 0.001 (or not a number) the section is fitted
    int fill_colour;         // negative: no fill
    int line_width;          // 3 or more: the wide line lies outside, the exact edge in black
    int line_colour;         // negative: no outline
    int hollow_colour;       // cell of a box girder, bore of a wide-lined tube; negative: host background
    int mirror_top_bottom;   // angles and T-like sections
    int mirror_left_right;   // flat bars and angles
    int marks;               // axes y and z, S and M
    const SteelProfile *profile;
    int web_plate_count;     // I-like: 1 on the left web face, any other value above 0 on both
    const PlateRecord *web_plate;
    double web_plate_throat; // mm
    int stiffeners;          // above 0: web stiffeners on I-like sections
    const PlateRecord *stiffener_plate;
    double snipe;            // mm, stiffener corners at the web
    int stiffener_side;      // 0 standing on the bottom flange, else hanging from the top flange
    double rotation;         // degrees, counter-clockwise on the screen
};

// Mode bits of Draw_Screen_Profile_Sketch.
enum {
    SCREEN_PROFILE_LEG_NUMBERS = 1, // "1" and "2" on the legs of a parametrised angle
    SCREEN_PROFILE_NO_HOLLOW = 2    // no inner outlines of hollow sections; a tube as a disc
};

// The neutral record: everything 0 or null, colours -1. Returns the record.
ScreenProfileSketch *Clear_Screen_Profile_Sketch(ScreenProfileSketch *sketch);

// Where a drawing goes: the scale, the reference point of the type and, for
// a fitted section, the box shrunk to the section (margins of 10 pixels).
struct ScreenProfilePlace {
    double scale;
    int x_r, y_r;
    int fitted;      // 1: the box below is the fitted one
    int x2, y2;
};

// The profile's values (a copy, the caller's profile stays as it is) and the
// place of the drawing. CHECK_FAILED when nothing is to be drawn: no record
// or profile, the profile's values fail, its type is 0 or above 17, a fitted
// extent below 1 mm, or a fit that leaves no positive scale (a box narrower
// than its margins).
[[nodiscard]] CheckResult Place_Screen_Profile_Sketch(const ScreenProfileSketch *sketch, SteelProfile *values,
                                              ScreenProfilePlace *place);

// Draws the section. A fitted section first fills its shrunk box (written
// back into x2 and y2) in the host background. Returns 1 when it drew, 0
// when nothing was to be drawn (Place_Screen_Profile_Sketch failed: then not
// even the box is filled). The foreground colour is the caller's again
// afterwards.
int Draw_Screen_Profile_Sketch(ScreenProfileSketch *sketch, int mode);
