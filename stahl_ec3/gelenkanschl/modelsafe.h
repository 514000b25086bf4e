// Safety of the model of a hinged connection: the connecting parts keep out
// of the stiff regions of the beams and can rotate, the bolted plate yields
// before the bolts fail (ductility), and the welds of end plate and fin plate
// are stronger than the plates they join. Lengths in mm, strengths in N/mm²,
// angles in radians.
#pragma once
#include "host/results.h"

#include <cstdio>
#include <string>

struct GelenkanschlModel;

// What the check at the main beam reads, taken from the connection model.
struct ModelSafetyHTValues {
    int eccs_design;
    int end_plate_weld;          // kind 2 with the model-safety switch: check the end-plate weld
    int required_thickness_mode; // work out the weld throat instead of checking it
    int ignore_eccs_conditions;
    int flange_support;               // the main-beam part is a column flange
    int both_sides;                   // both sides of the connection are present
    int web_demand;                   // the main beam is not given: t_ht is the least web the connection needs
    double l_p, t_p, f_y_p;           // end plate: length, thickness, yield strength
    double d_w;                       // web depth of the secondary beam
    double ue_u, e_u;                 // bottom overhang of the plate, bottom notch depth
    double d, f_ub;                   // bolts at the main beam
    double t_ht, f_y_ht;              // main-beam part (web, plate or flange): thickness, yield strength
    double beta_w, f_y_w, f_u_w, t_w; // secondary beam: weld factor, strengths, web thickness
    double a_w;                       // throat of the end-plate weld
    double gamma_M0, gamma_M2;
};

// What the check at the secondary beam reads.
struct ModelSafetyNTValues {
    int eccs_design;
    int fin_plate_weld; // kind 3 with the model-safety switch: check the fin-plate weld
    int ignore_eccs_conditions;
    double b_F, l_F, t_F, f_y_F, f_u_F; // fin plate: depth, length, thickness, strengths
    double d_w;                         // web depth of the secondary beam
    int n_x;                            // bolt columns at the secondary beam
    double e_x0;
    const double *p_x;   // n_x - 1 column pitches
    double s, ue_u, e_u; // gap, bottom overhang, bottom notch depth
    double beta_w;       // of the secondary beam's material
    double a_w;
    double gamma_M0, gamma_M2;
};

// CHECK_FAILED when the model safety at the main beam is not ensured: under
// the ECCS rules an end plate longer than the web depth (+0.1 mm; not in the
// required-thickness mode) or bolts not ductile against plate and main-beam
// part (d/t >= 2.8 (f_y/f_ub)^1/2 for neither, or not for the plate where the
// main-beam part is a flange or loaded from both sides); with the end-plate
// weld switched on a throat below the required one (-0.1 mm). The required
// throat (at least 3 mm) is stored in *a_w_out in the required-thickness mode
// when a place is given. Condition B takes the main-beam part's own yield
// strength. A condition whose values are not positive and finite cannot be
// shown and fails with a red "nicht ermittelbar" line. With the ECCS
// conditions ignored the findings are printed and CHECK_PASSED returned.
// Where the main beam is not given (web_demand, a web) and the plate is not
// ductile, condition B bounds the web from above: t_w,HT <= d/L with L of
// the web's f_y is printed beside condition A as a demand on the main beam,
// and the side fails when the least web the connection needs lies above it.

[[nodiscard]] CheckResult Check_Model_Safety_HT_Values(const ModelSafetyHTValues *v, FILE *file, int details,
                                                       double *a_w_out);
// CHECK_FAILED when the model safety at the secondary beam is not ensured:
// under the ECCS rules a fin plate deeper than the web depth (+0.1 mm); with
// the fin-plate weld switched on a throat below the required one (-0.1 mm).
// The rotation capacity is printed as a demand on the user and fails nothing.
// Values that cannot be judged fail as in the check at the main beam.
[[nodiscard]] CheckResult Check_Model_Safety_NT_Values(const ModelSafetyNTValues *v, FILE *file, int details);

// Lever arm z of the bolt columns' centroid from the end of the fin plate at
// the main beam, and the rotation capacity φ_vorh of the fin plate
// (1e20 when unlimited, NaN when it cannot be formed).
double Calc_Fin_Plate_Lever_Arm(double l_F, double e_x0, int n_x, const double *p_x);
double Calc_Fin_Plate_Rotation(double z, double s, double b_F, double ue_u, double e_u, double *z_lim);

// The web bound of one side's values: d/L_w where web_demand holds for a
// web loaded from one side only under the ECCS rules and condition A fails;
// -1 where the web is not bounded so, NaN where bolt or limit are unknown.
double Calc_Model_Safety_Web_Bound(const ModelSafetyHTValues *v);
// The largest web of a main beam that is not given for which the bolts of
// the connection are ductile, d/(2.8 (f_y,w/f_ub)^1/2), the smallest of the
// present sides whose plate is not ductile itself (ECCS rules, the
// required-thickness mode, one side at a web); -1 where no side bounds the
// web, NaN where a bound cannot be formed.
double Get_Model_Safety_Web_Bound(const GelenkanschlModel *model);
// The bound as the print list states it: rounded down to 0.1 mm, and as
// "9.0 mm (nachzuweisen)".
double Round_Web_Bound_Down(double bound);
std::string Format_Web_Bound(double bound);

// The checks of one side of the connection model (side 0 or 1) with the
// values of the record; a side that is not present gives CHECK_PASSED without
// a print. The check at the main beam writes the required throat into the
// side's a_w in the required-thickness mode.
[[nodiscard]] CheckResult Check_Model_Safety_HT(GelenkanschlModel *model, int side, FILE *file, int details);
[[nodiscard]] CheckResult Check_Model_Safety_NT(GelenkanschlModel *model, int side, FILE *file, int details);
