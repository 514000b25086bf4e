// Design forces of one load combination and the resistance of the connection
// against them. Forces in N, moments in Nmm; both functions act on the
// calculation's working record (gelcalc.h) and on one result of it.
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlRecord;
struct GelenkanschlResult;

// The design forces of combination lc (0-based) of the working record's load
// table at the reference point, for each side, into the result: forces at the
// reference point are taken as they are; forces at the hinge are moved to the
// reference point with the side's eccentricity. With a file, the design-forces
// print option and a level above 0 the section "Bemessungsgrößen" is written.
// CHECK_PASSED when the combination is to be verified; CHECK_FAILED when it
// is not (ECCS rules with compression; also for a combination index outside
// the table, which is then given zero forces). Under the ECCS rules a V_y or
// M_z above 0.1 N (Nmm) is cleared in the result and sets
// GELENKANSCHL_RESULT_VY_IGNORED; with a file and a level above 0 the note
// "ECCS: Nur einachsige Beanspruchung. Die Schnittgrößen V_y und M_z werden
// ignoriert !" is printed, also when the design values are not. Forces the
// row gives a side that is not present (side 2 of a typed connection) are
// not checked under any rules: beyond the no-load limit they set
// GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED (refusing nothing, a compression
// included), and with a file the combination lists them at every level
// ("Schnittgrößen der Seite 2 (links): V_2,Ed = 500.00 kN, N_2,Ed = 10.00
// kN") with the note "Einseitiger Anschluss (Seite 1, rechts): die
// Schnittgrößen der Seite 2 werden ignoriert !".
[[nodiscard]] CheckResult Calc_Design_Forces(GelenkanschlResult *result, int lc, FILE *file, int level);

// The verification of both sides against the design forces and the two-sided
// check of the main beam's web; the utilisations of shear, normal force and
// shear with tension of the main-beam bolts and each side's governing one go
// into the result. Under the ECCS rules an end plate whose combination holds
// both N and V also gets the secondary beam's web beside the weld checked
// for both together ((σ² + 3·τ²)^1/2 ≤ f_y/γM0); that utilisation joins the
// shear with tension. In such a combination the tension is not a tying force:
// min N_Rd is the side's ht_tension[1].n_rd (γ_M2 of the model, web f_y/γM0;
// 0, so "nicht ermittelbar", when it was not worked out), and the most loaded
// bolt is checked for shear with tension (EN 1993-1-8 Table 3.4) with
// F_v,Ed = V_Ed/n and F_t,Ed = k_Q·N_Ed/n_t, k_Q the prying factor of the
// plate's T-stub: u_bolt_shear and u_bolt_tension are set for the line
// "Abscheren mit Zug", or u_shear_tension becomes -1 when a resistance or
// k_Q is unknown. A tension alone keeps the tying factors (n_rd_ht); the
// set a combination uses is printed. CHECK_FAILED when a side verification
// could not be made (its u_side is then -1). Nothing for connection kinds
// without such a check.
//
// ECCS angle cleats (or a tee) with a tension and a shear force: the
// secondary beam's bolts, and the net sections and blocks of the legs and the
// web, checked for both together (u_nt_bolts and u_nt_sections, left by the
// side verification) join the side's utilisation; the
// main-beam bolts take F_t,Ed = k_Q·N_Ed/n_t with the prying of the legs'
// T-stub and F_t,Rd with γ_M2 (u_bolt_tension; u_shear_tension -1 when
// unknown), U_v without k_b.
[[nodiscard]] CheckResult Check_Connection_Resistance(GelenkanschlResult *result, FILE *file, int level);

// The check of a combination under DIN 18800. The verification of the
// connection to DIN 18800 is not available: the combination is refused (the
// present sides' u_side become -1, the failure mark), the print list says so,
// and CHECK_FAILED is returned, so that no combination reads as passed.
[[nodiscard]] CheckResult Check_DIN18800_Stub(GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file);

// The underlined line "Anschluss rechts:" (side 0) or "Anschluss links:"
// (side 1) that opens a side's block when both sides are present; with
// emphasis in the heading emphasis and followed by 0.3 cm of space.
void Print_Gelenkanschl_Side_Header(FILE *file, int side, int emphasis);

// Update rule of a stored utilisation: s takes u when u is negative (a
// failure mark), or when s is above -0.1 and u is larger than s.
void Update_Gelenkanschl_Utilisation(double *s, double u);
