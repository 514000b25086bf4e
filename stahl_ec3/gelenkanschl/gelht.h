// The parts of a hinged connection that are bolted to the main beam (HT): the
// bolts, the connecting part they hold against the main beam (an end plate,
// the flange of a tee at a hollow secondary beam, or the angle legs), the
// main beam's web, column flange or plate, and, at an end plate, the
// secondary beam's web beside its weld. For one side the shear resistances
// V_Rd,k and the normal-force resistances N_Rd,k are computed, their minima
// left in the side's v_rd_ht and n_rd_ht and, with an open print-list file,
// printed. Forces in N, moments in Nmm, lengths in mm; the print list shows
// kN, kNm, cm² and cm³.
#pragma once
#include "host/results.h"
#include "material/comp/compbear.h"

#include <cstdio>

struct FastenerRecord;
struct GelenkanschlModel;
struct GelenkanschlResult;
struct GelenkanschlSide;
struct PlateRecord;

// The most bolt rows at the main beam (the pitch table holds 20 entries).
enum { HT_MAX_ROWS = 21 };

// Computes the resistances of the parts at the main beam of side 0 or 1.
// result is the load combination's result, or none for the capacity without
// loads (no_loads: no combination carries loads). level 0 prints only the
// headings, 1 results, above 1 formulas; intermediate adds the contact
// pressure, the bolt-group forces and the per-bolt lines. required_mode
// selects the required-thickness mode (t_req of the result).
// CHECK_PASSED for an absent side or a kind without bolts at the main beam
// (a fin plate, a seated beam). CHECK_FAILED when a component's input is
// refused or its calculation fails, when a resistance needed under load is
// 0 or not finite, when the bolt group cannot take the moment under the ECCS
// rules, or when the side's geometry cannot be judged (rows outside 0..21,
// not-finite or negative lengths, partial factors at or below 0.001): each
// with a red line in the print list. Rows of more than two bolts count as
// rows of four.
// In tension the end plate (tee flange, angle legs) is one unstiffened
// T-stub whose ends are free edges (EN 1993-1-8 Table 6.4, e_1 = e_z,0 above
// the first row and e_z,u below the last), its resistance the smaller of the
// sum of the rows alone and the group of all rows, no length above l_p
// (a group of 21 rows is beyond the T-stub and fails); rows of four count
// with their inner bolts. The
// secondary beam's web in tension takes the group's length once; the bolts
// in tension keep k_2 = 0.9 (the tying rule changes only gamma). A T-stub
// that cannot be formed prints its reason; after any failure no governing
// N_Rd is formed (n_rd_ht stays) and a web without a length is not checked.
// Block tearing of an end plate counts one block beside each bolt line, each
// with its own tension area t_p·b_net.
// Where the bolts turn about the contact block (its height grows with V),
// the bolt-by-bolt checks' V_Ed/U is no resistance: their total, bolt,
// formula and required-thickness lines name it "(V_Ed/U)" with "Querkraft
// durch Ausnutzung bei dieser Last" (Gelenkanschl_V_Symbol), and so does the
// part's governing line when one of its members is; v_rd_ht_quotient says
// so. Below the governing line the ECCS bolts' mean is given bolt by bolt
// where the intermediate results did not show it.
[[nodiscard]] CheckResult Calc_HT_Bolted_Resistance(GelenkanschlModel *model, GelenkanschlResult *result,
                                                    int no_loads, int side, FILE *file, int level, int intermediate,
                                                    int required_mode);

// Under the ECCS rules the tension resistance of an end plate at the main
// beam for a normal force that acts together with a shear force, which is
// not a tying force: the bolts (also in the plate's T-stub) with the model's
// γ_M2, the secondary beam's web with f_y/γ_M0. The section
// "Normalkrafttragfähigkeit mit Querkraft" is printed as that of the tying
// force; N_Rd, F_t,Rd of a bolt and the T-stub's prying go to the side's
// ht_tension[1] (cleared first; n_rd_ht keeps the tying value). CHECK_PASSED
// without doing anything for an absent side or another kind or rule;
// CHECK_FAILED as Calc_HT_Bolted_Resistance (ht_tension[1].n_rd stays 0).
[[nodiscard]] CheckResult Calc_HT_Steady_Tension(GelenkanschlModel *model, int side, FILE *file, int level,
                                                 int intermediate);

// While on, a check takes a bolt's shear resistance F_v,Rd and its bearing
// resistances F_b,Rd over from an earlier one with the same inputs (the bolt
// record and the plate's grade compared byte for byte; the threads option,
// gamma_M2, the plate's dimensions, the distances and the shear planes),
// instead of working them out again: for a search that repeats the check
// under other forces (and other web thicknesses, which are inputs) with the
// national annex unchanged (F_b,Rd as its whole record, with its lines, see
// Calc_Gelenkanschl_Bolt_Bearing). A check with a print-list file works
// F_v,Rd out again for its derivation lines only. Switching
// on or off forgets what was kept. Off at the start.
void Keep_HT_Bolt_Resistances(int on);

// One bolt (a single row of one) in bearing on a plate as its lines print
// it: the data check's decision with what its lines are made of and, where
// it passed, the bearing component's calculation with the digits of the
// print level it was worked out for (and of the caller's total m·F_b,Rd).
struct GelenkanschlBoltBearing {
    PlateBearingDataCheck data;
    PlateBearingCheck bearing;        // worked out where the data check passed
    bool refused = false;             // the data check refused the input
    CheckResult result = CHECK_FAILED;
    double fb = 0.0;                  // F_b,Rd; 0 when refused or failed
};

// F_b,Rd of one bolt in bearing on a plate with the given distances into
// *r, with the digits of the lines at level (0: none); with a
// total_multiplier m above 0 the lines print F_b,Rd as the total m·F_b,Rd
// uses it (Get_Total_Factor_Decimals). CHECK_FAILED with fb 0 when the data
// check refuses the input or the calculation fails. While keeping is on
// (Keep_HT_Bolt_Resistances) the whole record is kept under its inputs, the
// level and the multiplier among them, so that a kept one prints the same.
void Calc_Gelenkanschl_Bolt_Bearing(const FastenerRecord *bolt, const PlateRecord *plate, double gamma_M2,
                                    int shear_planes, double e1, double p1, double e2, double p2, int level,
                                    double total_multiplier, GelenkanschlBoltBearing *r);
// Its lines: those of a refused input with the red data-check line into
// file, the calculation into out at the level it was worked out for.
void Print_Gelenkanschl_Bolt_Bearing(FILE *file, FILE *out, int level, const GelenkanschlBoltBearing &r);

// The smallest row pitch at the main beam (entries 0 to n_z-2; a running
// value below 0.001 is replaced by the next pitch); 0 with one row.
double Get_HT_Min_Pitch(const GelenkanschlSide *side);
