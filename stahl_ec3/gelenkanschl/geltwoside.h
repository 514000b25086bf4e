// The main beam's web loaded from both sides: when secondary beams are
// connected on both sides and the main-beam bolts pass through its web,
// the bearing utilisations that the two sides leave bolt by bolt are added
// and their sum checked against 1.
#pragma once
#include <cstdio>

struct GelenkanschlRecord;
struct GelenkanschlResult;

// Adds the two sides' bearing utilisations of the main-beam web (an end
// plate: V_z,Ed / V_Rd,k of each side; angle cleats: per bolt, vertical and
// horizontal, as the sides' bolt_bearing_y/z of the combination just checked
// hold them; under the ECCS rules the two directions of a bolt combine as
// ((U_z,0 + U_z,1)² + (U_y,0 + U_y,1)²)^1/2, as in the one-sided check,
// otherwise each is judged alone) and stores the largest utilisation (-1
// when one cannot be determined) in the result's u_ht_extra, with the
// section "beidseitiger Anschluss am Hauptträger". Nothing is done for a column flange, a one-sided connection,
// kinds above 2 or without a result. Always 0; the verdict lies in
// u_ht_extra.
int Check_Two_Sided_HT_Bearing(const GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file, int level);
