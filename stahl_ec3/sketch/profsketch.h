// Profile sketch of the print list: the cross-section of a steel profile
// drawn into the current graphic block (and the plot file), with its outline
// by type (profskgeo.h), the marks of welded sections, an optional web plate
// and web stiffeners, dimension lines, the axes at the centroid and the marks
// S (centroid) and M (shear centre). Colours come from plotcol.h.
//
// A record with units per cm of at least 1e-8 draws into the caller's
// graphic at the record's reference point and scale; with less the sketch
// begins a graphic of its own in the print-list file, fits the section into a
// frame whose height is the sketch size number, and ends the graphic.
//
// The sketch keeps its points on the stack, never in module storage, so one
// drawing cannot overwrite the points of another.
#pragma once
#include "material/plate.h"
#include "material/stprof/stprof.h"

#include <cstdio>

struct ProfileSketch {
    double x, y;           // reference point; y grows with the section's z axis
    double reserved[2];    // cleared, never read
    double units_per_cm;   // drawing units per cm of paper; below 1e-8: self-fitted
    int fill_slot;         // fill colour slot; negative: no fill
    int line_kind;         // line kind of the outline edges
    int line_slot;         // outline, joint lines, edges of weld marks
    int mirror_top_bottom; // angles and T-like sections upside down
    int mirror_left_right; // flat bars, angles and channels mirrored
    const SteelProfile *profile;
    int web_plate_sides;                // 0 none, 1 left face of the web, 2 or more both faces
    const PlateRecord *web_plate;       // thickness and width used
    int web_plate_weld_kind;            // 2: triangles of plate and web thickness; else fillet welds
    double web_plate_throat;            // below 0.1: plate thickness / sqrt 2
    int stiffeners;                     // positive: one stiffener on each side of the web
    const PlateRecord *stiffener_plate; // width and length used (I-like: thickness >= 0.1)
    double stiffener_snipe;             // up to 0.001: 1.5 times the root fillet
    int stiffener_side;                 // shorter stiffener: 0 stands on the bottom flange, else hangs from the top
    double rotation;                    // degrees about the reference point
};

// Options of Plot_Profile_Sketch.
enum {
    PROFILE_SKETCH_LEG_NUMBERS = 1, // "1" and "2" on the legs of angles
    PROFILE_SKETCH_NO_HOLLOW = 2    // no outline of the hollow of closed sections
};

// Every field zero, both pointers null; returns the record.
ProfileSketch *Clear_Profile_Sketch(ProfileSketch *sketch);
// The height in cm of a self-fitted sketch, truncated toward zero; a value
// that is not a finite number within the int range is refused (the size
// stays as it was).
void Set_Profile_Sketch_Size(double value);
int Get_Profile_Sketch_Size(void);
// The start of a run: size 5.
void Reset_Profile_Sketch_State(void);

// Draws the sketch. file: the print-list stream (only a self-fitted sketch
// needs it). marks: 0 none, 1 axes 0.5 cm with labels, 2 axes 1.0 cm without,
// 3 a dot at S; each with S and M; other positive values S and M only.
// dimensions non-zero: dimension lines and a wider frame. Marks and dimensions
// are switched off for a turned sketch in the caller's graphic. Returns the
// drawing units per cm used; the record's value when nothing is drawn: a
// missing profile, a type outside 1..17, a self-fitted sketch without a file
// or with an extent below 1, and input that cannot be drawn (a record value
// or a profile length that is not a finite number, a negative length).
double Plot_Profile_Sketch(const ProfileSketch *sketch, FILE *file, int options, int marks, int dimensions);
