// Basic component 12 of EN 1993-1-8 table 6.1, bolts in bearing on a plate:
// the sum of the single-bolt bearing resistances (Table 3.4) of a field of
// rows in the direction of the force and bolts per row across it, each bolt
// with the end and edge distances of its place in the field. Lengths in mm,
// stresses in N/mm², forces in N.
#pragma once
#include "material/bolt/boltres.h"
#include "material/bolt/fastener.h"
#include "material/plate.h"

#include "host/results.h"

#include <cstdio>
#include <vector>

#define PLATE_BEARING_BLOCK_VERSION 7

struct PlateBearingComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M2;
    FastenerRecord bolt;
    double t_p;                // packing plate thickness; counts above 0.001
    PlateRecord plate;         // the plate in bearing ("Anschlussblech")
    int rows;                  // n_s1, in the direction of the force
    int per_row;               // n_s2, bolts per row
    double e_1;                // end distance of the first row
    double e_2;                // edge distance across the force
    double p_1;                // spacing of the rows
    double p_2;                // spacing of the bolts in a row
    int single_lap;            // rule for single-lap joints with one bolt row
    int shear_planes;
    int label;                 // above 0: index behind F_b,Rd in the short print
    double slot_share;         // percent of bearing that counts in slots along the force; not in the file
    double total_multiplier;   // > 0: the caller prints m·F_b,Rd of one bolt (one row of one), whose F the
                               // lines print rounded down at the decimals of Get_Total_Factor_Decimals;
                               // not in the file
    double result;             // bearing resistance of all bolts
};

// The bearing resistance of a field of bolts as its lines print it.
struct PlateBearingCheck {
    enum Refusal { NONE, NUMBERS, GAMMA };
    int refusal = NONE;
    CheckedInput numbers[5] = {};   // the distances judged first
    double gamma_M2 = 0.0;
    int rows = 0, per_row = 0, bolts = 0, label = 0;
    struct Bolt {
        int row, index;             // 1-based, in the order of the lines
        JointBearingCheck check;
    };
    std::vector<Bolt> bolt;         // each bolt worked out; a failed one ends its row
    double sum = 0.0;               // the resistance of all bolts
    double sum_shown = 0.0;         // in kN as the short line prints it: rounded down at the decimals of the
    int sum_decimals = 2;           // caller's total for one bolt with a total_multiplier, else at two
    CheckResult result = CHECK_FAILED;
};

// Works the bearing resistance of the field out into *r (with the digits of
// the lines of the given print level; 0: none). Its result is 1 when a
// single-bolt resistance failed (the other rows are computed all the same)
// or the sum is not positive.
void Calc_Plate_Bearing_Check(const PlateBearingComponent *c, int level, PlateBearingCheck *r);
void Print_Plate_Bearing(FILE *file, int level, const PlateBearingCheck &r);
// One pass: clears c->result, works it out (c->result the sum of the
// bolts) and prints it.
[[nodiscard]] CheckResult Calc_Plate_Bearing(PlateBearingComponent *c, FILE *file, int level);
PlateBearingComponent *Clear_Plate_Bearing_Results(PlateBearingComponent *c);
void Init_Plate_Bearing(PlateBearingComponent *c);
void Set_Plate_Bearing_NAD_Gammas(PlateBearingComponent *c);
void Init_Plate_Bearing_Example(PlateBearingComponent *c);
// Also refuses a missing gamma_M2 and distances that are not finite.
[[nodiscard]] CheckResult Check_Plate_Bearing(PlateBearingComponent *c, FILE *file, int level, int interactive);

// The data check of Check_Plate_Bearing as a record: its decision and, when
// it refused the input, its lines (the bolt's and the plate's when their
// checks refused them, the distances', gamma_M2's) and the boxes of every
// part. Its lines stay empty for an input that passes, since the records
// stand in per-bolt arrays.
struct PlateBearingDataCheck {
    CheckResult result = CHECK_PASSED;
    InputCheckReport report;       // lines only when refused
};
// Judges c as Check_Plate_Bearing does (completing it as that check does:
// rows and bolts per row at least 1, the label only for one row of two or
// more, the bolt's and the plate's values as their checks complete them)
// into *r; message boxes only when interactive (never in refresh mode).
void Check_Plate_Bearing_Data(PlateBearingComponent *c, int interactive, PlateBearingDataCheck *r);
// The lines of a refused input as Check_Plate_Bearing prints them (nothing
// for an input that passed), from the record alone.
void Print_Plate_Bearing_Data_Check(FILE *file, const PlateBearingDataCheck &r);
void Copy_Plate_Bearing(const PlateBearingComponent *src, PlateBearingComponent *dst);
[[nodiscard]] IoResult Write_Plate_Bearing(FILE *f, const PlateBearingComponent *c);
// A block that cannot be read whole leaves the input as it was. Blocks
// before version 6 get their rows from p_1 (with a note in a message box,
// never in refresh mode).
[[nodiscard]] IoResult Read_Plate_Bearing(FILE *f, PlateBearingComponent *c);
void Print_Plate_Bearing_Input(const PlateBearingComponent *c, FILE *file, int level);
