// Section values of rolled profiles computed from their dimensions.
//
// The profile table generator takes the published values of a section table
// where the table has them and computes the others here: centroid distances,
// principal axes and their moduli, plastic moduli, torsion and warping
// constants. Everything is in millimetres.
//
// Coordinates of the results: y positive to the left, z downward, the
// section lying to the right of and below its reference corner. The angle is
// an "L": vertical leg (length h) at the left edge, horizontal leg (length b)
// along the bottom edge. The tee has its flange at the top edge, the tip of
// its stem at the bottom edge.
#pragma once

enum ProfilShapeKind {
    PROFIL_SHAPE_I = 1,      // I and H sections with parallel flanges
    PROFIL_SHAPE_T = 2,      // tees, flange on top
    PROFIL_SHAPE_RHS = 4,    // rectangular and square hollow sections
    PROFIL_SHAPE_L = 5,      // angles, equal or unequal legs
    PROFIL_SHAPE_CHS = 7,    // circular hollow sections
};

// Dimensions in mm. Angles: h the vertical leg, b the horizontal leg,
// tw = tf the leg thickness, r1 the root radius, r2 the toe radius. Tees:
// r1 the root radius, r2 the radius at the flange toes, r3 at the corners of
// the stem's tip. Hollow sections: tw = tf the wall thickness, r1 the outer
// and r2 the inner corner radius (rectangular only).
struct ProfilShape {
    int kind;
    double h, b, tw, tf, r1, r2, r3;
};

struct ProfilGeoValues {
    double A;                       // area, mm²
    double e_z;                     // centroid above the bottom edge, mm
    double e_y;                     // centroid right of the left edge, mm
    double I_y, I_z, I_yz;          // about the centroid, mm⁴ (I_yz in the y-left, z-down axes)
    double alpha;                   // angle of the major principal axis, rad, tan(alpha) >= 0 for angles
    double I_xi, I_eta;             // principal moments, I_xi >= I_eta, mm⁴
    double xi_min, xi_max;          // extreme fibres across the minor axis, mm
    double eta_min, eta_max;        // extreme fibres across the major axis, mm
    double W_pl_y, W_pl_z;          // plastic moduli about the centroidal y and z axes, mm³
    double I_T;                     // St Venant torsion constant, mm⁴
    double I_w;                     // warping constant about the shear centre, mm⁶
};

// Computes every field for the shape; 0 on success, 1 for dimensions that do
// not describe a section of the kind (out is then zeroed).
int Calc_Profil_Geo_Values(const ProfilShape *shape, ProfilGeoValues *out);

// Warping constants (mm⁶) of thin-walled open sections by their centre lines:
// I and H with equal flanges, channels with the flange width b measured from
// the web's outer face.
double Calc_I_Section_Warping(double h, double b, double tf);
double Calc_Channel_Warping(double h, double b, double tw, double tf);
