// Thin-walled model of a steel profile: a fixed model of straight lines of
// constant thickness for each profile type (the fillets passed as fillet radii
// at the line ends), extended by holes, web stiffeners and stress points
// (stprofstif.h), run through the section solver; the solver's section values
// are written back into the profile. Flat and round bars get closed formulas.
// The model is handed to the solver in cm (every length times 0.1) and stays
// its current model after the call, so that stresses can be asked at points.
#pragma once
#include "kvixextr/dwqb/dwqb.h"
#include "material/stprof/stprof.h"
#include "material/stprof/stprofstif.h"

// Answers of the thin-walled model besides the solver's own error codes
// (DWQB_ERR_..., which a failed solver run returns as they stand).
enum {
    PROFILE_DWQB_OK = 0,
    PROFILE_DWQB_FAILED = 1  // area below 0.001 cm², no plastic moduli in plastic mode, a stress
                             // point on no line, more stiffeners than the distance table holds
};

// Plastic mode: the plastic section moduli are computed as well (0 at start).
void Set_Profile_DWQB_Plastic_Mode(int on);
int Get_Profile_DWQB_Plastic_Mode(void);

// 0 at once, the profile untouched, for a null or an imported profile; else
// Calc_Profile_DWQB_Values.
int Update_Profile_DWQB_Values(SteelProfile *profile, const ProfileStiffenerSet *stiffeners,
                               const ProfileHoleSet *holes, int mirror, int point_count, ProfileStressPoint *points);
// Builds and runs the model of the profile's type with the optional
// stiffeners, holes and stress points; mirror mirrors an angle. Writes A,
// y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha and, in plastic mode,
// W_pl_y and W_pl_z (all cleared first). The I_T of a rolled I-section or
// channel without stiffeners and holes is the section tables' closed form
// (Calc_Rolled_Profile_Torsion_Constant); other rolled models take the
// solver's St Venant share corrected at the fillet corners, less 0.105 t⁴ at
// each free plate end (no further factor on it); welded ones the plain
// share. Library channels (UPN) and IPN sections are modelled with their
// tapered flanges (Get_Profile_Flange_Taper): each flange line runs from
// the tip's thickness to the thickness at the web's axis, its outer face
// flat, with the toe radius r2 at the tip on the inner face (an IPN's flange
// lines too; parallel I-flanges have sharp tips). PROFILE_DWQB_OK, the solver's error code, or PROFILE_DWQB_FAILED.
// The plastic moduli are the solver's plastic capacities about y and z
// (outline mode); when they cannot be found (line mode, a section that the
// strain analysis cannot take, an ultimate state not found) plastic mode
// answers PROFILE_DWQB_FAILED with the plastic moduli 0 and every other
// value stored.
// The dimensions are not checked here (Calc_Profile_Values repairs them first).
int Calc_Profile_DWQB_Values(SteelProfile *profile, const ProfileStiffenerSet *stiffeners,
                             const ProfileHoleSet *holes, int mirror, int point_count, ProfileStressPoint *points);
// Update_Profile_DWQB_Values without stiffeners, holes, mirroring or stress
// points, remembered: a profile whose shape (source, type, every dimension,
// the radii, welds and flags) and the solver's output switches equal those of
// one of the last 16 profiles computed here takes the values and the answer
// of that run, bit for bit, without running the solver. The solver's current
// model is therefore not a result of this function: after a remembered
// profile it holds whatever was built last. Code that reads the model (stress
// points, shear flows, plastic capacities) builds it with
// Calc_Profile_DWQB_Values. In plastic mode the solver always runs (the
// plastic moduli also depend on the grade table), and nothing is stored.
int Recall_Profile_DWQB_Values(SteelProfile *profile);
// Drops the remembered values (Recall_Profile_DWQB_Values).
void Forget_Profile_DWQB_Values(void);
// Adds a line with all nine geometry values times 0.1.
void Add_Profile_DWQB_Line(int line_id, int node_a, int node_b, const DwqbLineGeometry *geometry);
// The start of a run: plastic mode off, nothing remembered.
void Reset_Profile_DWQB_State(void);
