// The main beam's web loaded from both sides: when secondary beams are
// connected on both sides and the main-beam bolts pass through its web,
// the bearing utilisations that the two sides leave bolt by bolt are added
// and their sum checked against 1.
#pragma once
#include <cstdio>
#include <vector>

struct GelenkanschlRecord;
struct GelenkanschlResult;

// One bolt of the main-beam web loaded from both sides: each side's
// utilisations (vertical z, horizontal y) as the sides hold them (0 for a
// bolt beyond the stored ones), their sums (-1 when a side's value cannot be
// judged), the bolt's utilisation (the larger sum, or under the ECCS rules
// both combined) and whether it could be determined.
struct TwoSidedBolt {
    int number = 0; // 1, 2, ...
    double uz_side[2] = {0.0, 0.0}, uy_side[2] = {0.0, 0.0};
    double uz = -1.0, uy = -1.0, u = -1.0;
    bool determined = false;
};

// What the check of the main-beam web loaded from both sides works out.
// applies is false for a column flange, a one-sided connection, kinds above
// 2 and without a result: then nothing else is set and nothing is printed.
struct TwoSidedHtBearing {
    bool applies = false;
    bool end_plate = false; // the end plate's sum of V_z,Ed/V_Rd of both sides
    bool eccs = false;      // the two directions of a bolt combine
    // End plate: left is side 1, right is side 0 (-1 when not determined).
    double u_left = 0.0, u_right = 0.0;
    int number_left = 0, number_right = 0;
    std::vector<TwoSidedBolt> bolts; // angle cleats: the bolts of one side's rows
    double max_u = 0.0;              // the largest utilisation, -1 when one cannot be determined
};

// Adds the two sides' bearing utilisations of the main-beam web (an end
// plate: V_z,Ed / V_Rd,k of each side; angle cleats: per bolt, vertical and
// horizontal, as the sides' bolt_bearing_y/z of the combination just checked
// hold them; under the ECCS rules the two directions of a bolt combine as
// ((U_z,0 + U_z,1)² + (U_y,0 + U_y,1)²)^1/2, as in the one-sided check,
// otherwise each is judged alone) and stores the largest utilisation (-1
// when one cannot be determined) in the result's u_ht_extra. Nothing is
// done for a column flange, a one-sided connection, kinds above 2 or
// without a result (applies false). The verdict lies in u_ht_extra.
TwoSidedHtBearing Check_Two_Sided_HT_Bearing(const GelenkanschlRecord *record, GelenkanschlResult *result);

// The section "beidseitiger Anschluss am Hauptträger" of a worked-out check
// at the print level (0: the verdict only, 1: a line per bolt, 2: the sums);
// nothing where the check does not apply or without a file.
void Print_Two_Sided_HT_Bearing(FILE *file, int level, const TwoSidedHtBearing &k);
