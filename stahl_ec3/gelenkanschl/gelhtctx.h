// What the shear and normal-force parts of the main-beam check share within
// one call of Calc_HT_Bolted_Resistance: the connecting part, its factors
// and geometry, the bolt layout, the design forces and the contact pressure,
// and the resistances found so far. Internal to gelht*.cpp.
#pragma once
#include "host/results.h"
#include "material/plate.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"

#include <cstdio>

struct GelenkanschlModel;
struct GelenkanschlResult;
struct GelenkanschlSide;

enum { HT_PART_END_PLATE = 1, HT_PART_TSTUB = 2, HT_PART_CLEATS = 3 };
enum { HT_MAX_RESISTANCES = 12 };

// The governing bolts of the checks made by their numbers V_Rd,k (for the
// governing line): kept for the print alone.
struct HtTraces {
    GelenkanschlBoltTrace traces[HT_MAX_RESISTANCES + 1];
};

// A resistance that is not limited.
constexpr double HT_UNLIMITED = 1e20;

struct HtCheck {
    GelenkanschlModel *model;
    GelenkanschlResult *result;      // none in the capacity run
    GelenkanschlSide *sd;
    int side;                        // 0 or 1
    int digit;                       // side + 1, in the symbols
    FILE *file;                      // the print-list file, or none
    FILE *out;                       // the file when the level is above 0
    int level, inter, required_mode;
    int part;                        // HT_PART_*
    const char *name;                // "Stirnplatte", "T-Flansch", "Winkelschenkel 2"
    const char *sub;                 // "p", "t", "a2"
    int eccs;
    int steady;                      // ECCS tension with shear: bolts with γ_M2, web with f_y/γ_M0
    int with_shear;                  // ECCS cleats or tee in a combination of a tension with a shear force:
                                     // no tying force, bolts and legs with γ_M2
    double k_V, k_b, gamma_t, gM0, gM2;
    double l_p, Y, t, fy, fu, w, w_i, e_zu;
    int four;                        // four bolts per row
    int n_z, n_x;                    // rows; bolts per row (2 or 4)
    int per_row, n;                  // bolts per row and in all of the analysed group (one leg of cleats)
    double y_F, z_F, y_0;
    int loaded;                      // design forces given
    double V_y, V_z;                 // as the analysed group takes them (halved for cleats)
    double V_Ed;                     // (V_z,Ed² + V_y,Ed²)^1/2, the resultant the bolts carry
    int contact;                     // contact pressure present
    double h_D;
    int torsion;                     // a moment the bolt group cannot carry
    double torsion_moment;           // that moment (N·mm), the largest of the bolts
    double contact_least;            // least D/(A_D·f_yd) of the contact heights tried, 0 none
    double F_v;                      // F_v,Rd of one bolt, 0 when unavailable
    double V_Rd[HT_MAX_RESISTANCES];
    // V_Rd[k - 1] is V_Ed/U at this load and no resistance: a bolt-by-bolt
    // check about the contact point, whose place moves with V
    bool V_quotient[HT_MAX_RESISTANCES];
    int n_V;
    // The bolts' traces (HtTraces) where a print list is written, none
    // without it.
    HtTraces *tr;
    int failed;
};

// A resistance that is 0 or not a finite number under load fails the call,
// with the verdict line "Widerstand = 0" (or "< 0", "nicht ermittelbar")
// unless a failure of the call has been reported already.
void Judge_HT_Resistance(HtCheck *c, double v);
// That verdict as a record holds it: due where the resistance v fails the
// call and no failure of the call was reported before.
struct HtVerdict {
    bool due = false;
    double v = 0.0;
};
// Judge_HT_Resistance without its line: the call fails all the same.
HtVerdict Judge_HT_Resistance_Quietly(HtCheck *c, double v);
// The verdict line where it is due, into the print-list file at every level.
void Print_HT_Verdict(const HtCheck *c, const HtVerdict &verdict);
// The number the next shear resistance gets; judged unless told otherwise
// (a bolt-by-bolt resistance without bolt forces is 0 by rule).
int Add_HT_Shear_Resistance(HtCheck *c, double v, bool judge = true);
// The same with the verdict into *verdict instead of the print list.
int Add_HT_Shear_Resistance(HtCheck *c, double v, bool judge, HtVerdict *verdict);
// The bolt-by-bolt checks' V_Ed/U is V_Ed/U at this load only, no
// resistance: the bolts turn about the contact point, whose height h_D grows
// with V, so that U grows faster than V.
bool Is_HT_Quotient(const HtCheck *c);
// The force of bolt i under (vy, vz): about the contact point when there is
// contact pressure, else about the centroid of the group.
double Calc_HT_Bolt_Force(const HtCheck *c, int i, double vy, double vz, double *ty, double *tz);
struct GelenkanschlBoltBearing; // gelht.h

// One bolt in bearing on a plate with the given distances into *r
// (Calc_Gelenkanschl_Bolt_Bearing with the side's bolt, gamma_M2 and shear
// planes): with the digits of the lines at level (0: none), F_b,Rd as the
// total m·F_b,Rd uses it with a total_multiplier m above 0. A refused input
// and a failed calculation both give CHECK_FAILED with fb 0.
void Calc_HT_Bolt_Bearing(const HtCheck *c, const PlateRecord *plate, double e1, double p1, double e2, double p2,
                          int level, double total_multiplier, GelenkanschlBoltBearing *r);
// Its lines into file: the red data-check line of a refused input, the
// derivation at the level it was worked out for.
void Print_HT_Bolt_Bearing(FILE *file, int level, const GelenkanschlBoltBearing &r);
// A transverse force V_y,Ed acts on the side (with a result).
bool Has_HT_Transverse_Force(const HtCheck *c);
// S takes U when U < 0, or when S > -0.1 and U > S.
void Update_HT_Utilisation(double *s, double u);
// Rounds a utilisation (1 between 1 and 1.001).
double Round_HT_Utilisation(double u);
// The multiplier m of the bolts' total V_Rd = k_b·n·F_v,Rd of an end plate
// or a capacity run (k_b under the ECCS rules only); F_v,Rd prints at the
// digits Get_Total_Factor_Decimals gives for it, in its own line and the total.
double Get_HT_Plate_Form_Multiplier(const HtCheck *c);
// The end of a bolt-by-bolt total "Querkrafttragfähigkeit gesamt:  V_Rd,k"
// without a shear force: its resistance V_Ed / max U_i is not formed, and is
// never printed as 0.0 kN.
#define HT_NO_SHEAR_RESISTANCE_TEXT " ohne Querkraft nicht ermittelt\n"
// The governing line "<what>: min X_Rd,<sub> = X_Rd,k = value kN" in bold.
void Print_HT_Governing(const HtCheck *c, const char *what, const char *symbol, int k, double value);

// The further shear resistances, the governing V_Rd (and the
// required-thickness mode): gelhtshear.cpp.
// The bolts' V_Rd,i = V_Ed/U_i at level 1, the web's bearing
// "Lochleibungstragfähigkeit: V_Rd" of the required thickness print rounded
// down, as the totals and min V_Rd beside them.
void Calc_HT_Shear_Resistances(HtCheck *c);
void Calc_HT_Required_Thickness(HtCheck *c);
// The normal-force resistances and the governing N_Rd: gelhtnorm.cpp. The
// end plate's governing groups ("maßgebend: Gruppe R1-Rk (F_t,ep,Rd,1-k =
// …)") print rounded down, as the total N_Rd,k they limit.
void Calc_HT_Normal_Resistances(HtCheck *c);
