// Safety of the model of a hinged connection: the connecting parts keep out
// of the stiff regions of the beams and can rotate, the bolted plate yields
// before the bolts fail (ductility), and the welds of end plate and fin plate
// are stronger than the plates they join. Lengths in mm, strengths in N/mm²,
// angles in radians.
#pragma once
#include "host/results.h"

#include <cmath>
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

// A weld throat against the throat the weld needs to be stronger than its
// plate: a_w >= erf a_w - 0.1 mm; not known (and failed) when a throat is
// not finite. shown is erf rounded up to 0.01 mm, as the line states it.
struct WeldThroatCheck {
    bool known = false;
    double a_w = 0.0, erf = 0.0, shown = 0.0;
    bool ok = false;
};

// A plate length along the web against the web depth d_w of the secondary
// beam (+0.1 mm); not known (and not ok) when the lengths cannot be judged.
struct WebDepthCheck {
    bool known = false;
    double length = 0.0, d_w = 0.0;
    bool ok = false;
};

// Ductility of the bolts at the main beam: A against the plate, B against
// the main-beam part (a web or a flange), each d/t >= L = 2.8 (f_y/f_ub)^1/2.
struct DuctilityCheck {
    bool a_known = false, b_known = false, a_ok = false, b_ok = false;
    double r_p = 0.0, L_p = NAN, r_ht = 0.0, L_ht = NAN; // d/t and its limit of plate and main-beam part
    bool flange_support = false;
    bool one_sided_only = false; // a web loaded from both sides: A alone decides
    bool bounded = false;        // B bounds a web not given from above: max t_w,HT = bound
    double bound = -1.0;
    double t_ht = 0.0;
    double min_t = 0.0, max_erf_t = 0.0; // the thinner part, d/L_p: the thickest plate that is ductile
    bool fails = false;
};

// What the check at the main beam works out. applies is false where neither
// the ECCS rules nor the end-plate weld ask for it (CHECK_PASSED, no print).
struct ModelSafetyHTCheck {
    bool applies = false;
    bool eccs = false, weld = false, required_thickness_mode = false;
    WebDepthCheck plate;   // l_p against d_w (ECCS)
    bool rotation = false; // the rotation demand is stated (ü_u > e_u)
    double phi = 0.0;      // t_p/(ü_u - e_u)
    DuctilityCheck ductility;
    // The end-plate weld: in the required-thickness mode its required
    // throat (erf_known, erf_shown rounded up, a_w_required at least 3 mm),
    // otherwise the check of the given throat (checked when a_w > 0).
    bool erf_known = false;
    double erf_shown = 0.0, a_w_required = 0.0;
    bool throat_checked = false;
    WeldThroatCheck throat;
    bool failed = false;
    CheckResult result = CHECK_PASSED;
};

// What the check at the secondary beam works out (the rotation capacity as
// a demand on the user: lever arm z, z_lim and φ_vorh, 1e20 unlimited, NaN
// not determinable).
struct ModelSafetyNTCheck {
    bool applies = false;
    bool eccs = false;
    WebDepthCheck plate; // b_F against d_w (ECCS)
    double z = 0.0, z_lim = 0.0, phi = 0.0;
    bool throat_checked = false;
    WeldThroatCheck throat;
    bool failed = false;
    CheckResult result = CHECK_PASSED;
};

// The model safety at the main beam fails (result CHECK_FAILED) when under
// the ECCS rules an end plate is longer than the web depth (+0.1 mm; not in
// the required-thickness mode) or bolts are not ductile against plate and
// main-beam part (d/t >= 2.8 (f_y/f_ub)^1/2 for neither, or not for the
// plate where the main-beam part is a flange or loaded from both sides);
// with the end-plate weld switched on a throat below the required one
// (-0.1 mm). In the required-thickness mode the required throat (at least
// 3 mm) is worked out. Condition B takes the main-beam part's own yield
// strength. A condition whose values are not positive and finite cannot be
// shown and fails (printed as a red "nicht ermittelbar" line). With the ECCS
// conditions ignored the findings stay and the result is CHECK_PASSED.
// Where the main beam is not given (web_demand, a web) and the plate is not
// ductile, condition B bounds the web from above: t_w,HT <= d/L with L of
// the web's f_y is a demand on the main beam, and the side fails when the
// least web the connection needs lies above it. A null v gives CHECK_FAILED.
ModelSafetyHTCheck Calc_Model_Safety_HT(const ModelSafetyHTValues *v);
// The model safety at the secondary beam fails when under the ECCS rules a
// fin plate is deeper than the web depth (+0.1 mm), or with the fin-plate
// weld switched on a throat is below the required one (-0.1 mm). The
// rotation capacity is a demand on the user and fails nothing. Values that
// cannot be judged fail as in the check at the main beam.
ModelSafetyNTCheck Calc_Model_Safety_NT(const ModelSafetyNTValues *v);
// The section "Sicherheit der Modellbildung" of a worked-out check: with
// details every condition, otherwise only what fails or cannot be judged;
// nothing where the check does not apply or without a file.
void Print_Model_Safety_HT(FILE *file, int details, const ModelSafetyHTCheck &k);
void Print_Model_Safety_NT(FILE *file, int details, const ModelSafetyNTCheck &k);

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

// The checks of one side of the connection model (side 0 or 1), worked out
// without print from the values of the model; Print_Model_Safety_HT/_NT print
// them. A side without the check (not present, a kind without the part, a
// fin plate hinged at the bolt group) gives a record that does not apply,
// with CHECK_PASSED, and prints nothing. The check at the main beam writes
// the required throat into the side's a_w in the required-thickness mode.
[[nodiscard]] ModelSafetyHTCheck Calc_Side_Model_Safety_HT(GelenkanschlModel *model, int side);
[[nodiscard]] ModelSafetyNTCheck Calc_Side_Model_Safety_NT(const GelenkanschlModel *model, int side);
