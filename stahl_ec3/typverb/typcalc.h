// Calculation of the typed connection: the conversion into a hinged
// connection, the hinged calculation over the given load combinations with
// the results copied back into the typed record, or, without loads, the
// search of the shear force at which the connection is just fully used (its
// capacity V_j,Rd); with a print list the typed connection's preface, the
// hinged calculation's sections and the final result of a capacity search.
#pragma once
#include "stahl_ec3/typverb/typverb.h"

#include <cstdio>

// What the record's error holds after Calc_Typverb.
enum {
    TYPVERB_CALC_OK = 0,
    TYPVERB_CALC_FAILED = 1,      // the hinged calculation reported an error
    TYPVERB_CALC_NO_PROFILE = 2,  // no typed connection, or its beam or cleat is not in the library
    TYPVERB_CALC_DATA_ERROR = 3,  // the input data check refused the connection
    TYPVERB_CALC_NO_CAPACITY = 4, // the capacity search found no force that uses the connection fully
    TYPVERB_CALC_NO_LOADS = 5     // a load table without a combination with forces: nothing is verified
};

// The text said wherever a load table has no combination with forces (the
// Typ page, the reason of a refresh, the box after saving such a file).
#define TYPVERB_NO_LOADS_TEXT "Keine Belastung vorhanden: es wird kein Nachweis geführt"

// 1 when the record asks for verifications (not the capacity search) and its
// load table holds no combination with forces (no rows, or rows without
// any): such a file is no verification, in the window as in a refresh.
[[nodiscard]] int Typverb_Has_No_Loads(const TypverbRecord *record);

// Computes the typed connection held in the record; with an open print list
// also writes the preface and the calculation's sections into it (the
// caller opens it with its head before and closes it after). Replaces the
// record's results and summary. When the connection cannot be calculated
// (a missing profile, a refused data check), the print list holds the
// preface and the reason (the data check's findings, or the missing profile
// in red), the results stay cleared and the record's error says why
// (TYPVERB_CALC_*; Get_Typverb_Calc_Error gives the reason as text).
// Without loads the search judges the utilisation as computed (the band that
// lets a value a little above 1 count as 1 is suspended for its trials), and
// the print list's calculation verifies the connection at the capacity force
// found (its combination "Lk 1", its checks with their utilisations, none
// above 1); where the search failed before it accepted a force, at the force
// of the trial that failed, so that the list shows why, and the error names
// that force and, for a cleat leg with one bolt at the secondary beam, the
// reason (I_p' = 0).
// The preface's method line is followed, in every list that prints
// resistances (end plates and cleats; a notched beam's capacity search and
// tabular results), by "Gesamt- und maßgebende Tragfähigkeiten sind
// abgerundet angegeben."
// Nothing for no record.
void Calc_Typverb(TypverbRecord *record, FILE *file);

// Why the last Calc_Typverb did not end with a result (CP850); empty when it
// did.
const char *Get_Typverb_Calc_Error(void);

// The first data check of Calc_Typverb alone: the record's entry against
// the catalogue's entry of its running number. 1 with the reason into why
// (as Get_Typverb_Calc_Error would give it: "Datencheck: der Eintrag %d der
// Eingabe und der Katalog stimmen nicht überein (...)", CP850) when they
// disagree, which the batch refuses; else 0 (also without a record or a
// catalogue to compare with). Get_Typverb_Calc_Error stays as it was.
int Check_Typverb_Entry_Data(const TypverbRecord *record, char *why, int size);

// --- the capacity search ---

// How a capacity search ended.
enum {
    TYPVERB_SEARCH_IN_BAND = 0,     // a trial landed within 0.9999 to 1
    TYPVERB_SEARCH_STEP_LIMIT = 1,  // a trial of the smallest step (10 N) went above 1
    TYPVERB_SEARCH_NO_RESULT = 2,   // a utilisation of -0.1 or less: nothing could be checked
    TYPVERB_SEARCH_CALC_ERROR = 3,  // the calculation failed, or gave no finite utilisation
    TYPVERB_SEARCH_FORCE_LIMIT = 4  // the utilisation stayed below 0.9999 up to the largest force
};

constexpr double TYPVERB_SEARCH_MAX_FORCE = 1.0e7; // N: no trial beyond 10 000 kN
// N: a force in the band 0.9999 to 1 ends the search while the band spans
// less of the force than this (below 1000 kN)
constexpr double TYPVERB_SEARCH_CLOSE_IN = 100.0;

// One trial of a search: computes the utilisation for the shear force (N)
// into *util; 0 when computed, nonzero when the calculation failed. The
// search judges the utilisation as given: a trial that wants the capacity
// where 1 is crossed gives it unbanded (Utilisation_Band_Suspension), not
// with a value a little above 1 counted as 1.
typedef int (*TypverbTrialFct)(double force, void *user, double *util);

struct TypverbSearch {
    // The capacity force (N): the force of the trial that landed in the band
    // (IN_BAND); else the last accepted trial force, whose utilisation stayed
    // below 0.9999, or at 1 or below where the search closed in on 1
    // (STEP_LIMIT: 10 N below the overshoot); 0 when none.
    double force;
    int trials;    // trials made
    int outcome;   // TYPVERB_SEARCH_*
    // The force of the last trial made (N): the one that ended the search; 0
    // when none.
    double last = 0.0;
};

// The force of the stepping search: it steps the force up by 10 kN, and
// after an overshoot by 1 kN, 0.1 kN and 0.01 kN from the last force whose
// utilisation stayed below 0.9999, until a trial lands within 0.9999 to 1,
// a 10 N step overshoots, the calculation fails or answers -0.1 or less, or
// the next trial would exceed TYPVERB_SEARCH_MAX_FORCE.
// Where the band spans 0.1 kN of the force or more (from 1000 kN:
// TYPVERB_SEARCH_CLOSE_IN), a force in it does not end the search: it is
// accepted, and the search goes on from it in steps of 0.1 kN and 0.01 kN
// while the utilisation stays at 1 or below, and ends where a 10 N step
// overshoots (STEP_LIMIT), so that the capacity is the force where 1 is
// crossed to 10 N (a trial that fails there ends it in the band).
// The capacity it states is verified at its own force: the band ends at 1,
// not at 1.0001 (a trial above 1 overshoots, so that the capacity never has
// a utilisation above 1), and a trial that lands in the band gives its own
// force (the capacity itself), not the accepted force below it.
// It does not make every one of those trials. Every trial of the stepping
// search lies on the grid of 10 N steps; this search looks on that grid for
// the two neighbouring forces between which 0.9999 is reached, predicting it
// along the utilisations found so far (the step below the predicted one is
// tried first, so that the predicted one comes next when the prediction
// holds; where a prediction misses, and every third round, a step of the
// largest size that divides the bracket). Where the utilisation rises with
// the force, the first step of each size that reaches 0.9999 is then known
// (the multiple of that size at or above the upper neighbour), and the
// stepping search ends at the largest size whose step lands in the band:
// those steps are tried from the smallest size up to the first above 1. So
// it gives the stepping search's outcome and force wherever the utilisation
// does not fall as the force rises (about 5 trials for a connection of the
// catalogue). When a trial shows the utilisation falling, it makes every
// step of the stepping search from the start; when a trial fails or answers
// -0.1 or less, every step from the last 10 kN step known to stay below
// 0.9999. A fall that no trial shows it cannot see. Its last trial is the
// stepping search's last, at `last` (the trial is made again at the end
// where another came last), so that what a trial leaves behind for the
// caller is that of `last`: of the capacity force itself only for IN_BAND
// and FORCE_LIMIT. trials counts the trials made.
TypverbSearch Search_Typverb_Capacity(TypverbTrialFct trial, void *user);

// The start of a run: the calculation record freed, no error text.
void Reset_Typverb_Calc_State(void);
