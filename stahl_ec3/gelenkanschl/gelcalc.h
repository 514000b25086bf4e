// Calculation of a hinged connection over all its load combinations: the
// input check, the checks that do not depend on the loads (model safety, side
// capacities), per combination the design forces, the connection resistance,
// the welds and the notched secondary beam, the governing utilisation and
// combination, and the print list with its sketch and section plots.
//
// The calculation works on one static working record, a copy of the caller's
// record that lives for the whole run. Every check of a calculation receives
// that working record (Get_Gelenkanschl_Work), never the caller's one, so the
// calculation is not re-entrant: one calculation at a time, on one thread.
#pragma once
#include <cstdio>

struct GelenkanschlRecord;
struct GelenkanschlResult;

// At most this many load combinations take part in one calculation (the
// table's limit); a longer table is refused as bad input, with a line that
// says so in the print list.
enum { GELENKANSCHL_MAX_COMBINATIONS = 10000 };

// Calculates the connection. Without a file it only computes; with an open
// print list it also writes the connection's sections and the plot files.
// Afterwards the caller's record holds its load table with every row in its
// place (a combination keeps the user's number; one without forces is
// flagged GELENKANSCHL_RESULT_UNLOADED, said in the print list and skipped),
// the results of every combination (written in place, every field the
// calculation works out, not only the utilisations; the combination printed
// in detail holds those of its detail pass, the same calculation) and the summary (max_util, max_ct_util, governing_lc,
// input_error, the sides' running maxima, open_checks: the checks a
// combination could not make or the forces it ignored, which the final result
// names). Bad input (the input data check,
// a force that is not a finite number, too many combinations) prints "Fehler
// in den Eingabedaten !!" and computes nothing.
//
// The summary is always set. A run in which nothing could be verified (bad
// input, no loaded combination, the checks switched off, a design code whose
// verification is not available, every combination refused) never reads as
// passed: input_error is 1 and max_util -1 (the failure mark "cannot be
// determined"); governing_lc is -1 when no combination was checked, else the
// last refused one. A combination that fails a check sets input_error
// and keeps its failure marks; the others still run. Nothing for a null
// record. In the data check's trial mode (Set_Gelenkanschl_Data_Trial_Mode)
// a run without a print list checks only its working copy: the caller's
// record keeps its derived values (section values, eccentricities) as they
// were.
void Calc_Gelenkanschl(GelenkanschlRecord *record, FILE *file);

// The summary of the record's results over all its combinations: the
// governing utilisation (max_util) and combination (governing_lc), the sides'
// running maxima and the governing c/t utilisation (max_ct_util). The
// governing value is the largest one that could be determined (on a tie the
// earlier one, the left side before the right); a failure mark (a value
// below -0.001) governs only while no combination has given a value above 0.
// A combination flagged by a check (refused under compression, no plastic
// redistribution, weld stronger than plate) stops the scan, becomes the
// governing one with the utilisation 0 and sets input_error. The first
// failure mark of a c/t utilisation stops its scan and stays. Combinations
// flagged GELENKANSCHL_RESULT_UNLOADED are passed over; a combination whose
// side value is a failure mark gets GELENKANSCHL_RESULT_FAILED. When no
// combination gave a value above 0 and nothing failed, the first loaded one
// in which a check was made (GELENKANSCHL_RESULT_CHECKED) governs with the
// utilisation 0 (forces below the checks' zero limits pass).
void Calc_Gelenkanschl_Summary(GelenkanschlRecord *record);

// The working record of the current (or the last) calculation. The checks,
// the print sections and the drawings read it; it keeps its contents until the
// next calculation. Its load table holds the caller's count and mode with
// the rows of the active array alone (the other array is null): a
// calculation reads no other. Its results are the caller's own array, which
// the calculation writes in place (no second array of the same size): the
// working record reads them until the caller's record resets or frees them
// (Release_Gelenkanschl_Work_Results), and has none from then on.
GelenkanschlRecord *Get_Gelenkanschl_Work(void);

// A record's results are about to be reset, reallocated or freed: the
// working record stops reading them when they are the ones it reads.
// Nothing for any other array or a null one.
void Release_Gelenkanschl_Work_Results(const GelenkanschlResult *results);

// A number that changes with every calculation (Calc_Gelenkanschl), 0
// outside one: values that hold for the working record of one calculation
// (component resistances that do not depend on the loads) are kept under it,
// and nothing is kept under 0.
[[nodiscard]] unsigned Get_Gelenkanschl_Calc_Number(void);

// Check_Transverse_Loads of the working record: while a calculation runs the
// answer it took once at its start (the table does not change during it),
// else the answer of the record as it stands.
[[nodiscard]] int Get_Gelenkanschl_Transverse_Loads(void);

// The load editor's transverse-force switch: while it is on (as at the start
// of a run and after every block read) the page and the imports show and
// take no transverse forces V1y, V2y. The calculation does not read it: a
// V_y that a stored table holds is verified (EN fin plate) or named as
// ignored in the combination and the final result (ECCS).
//
// Deviation: the original calculation cleared every V_y while the switch was
// on, which it always is, so a stored V_y vanished without a word.
void Set_Gelenklasten_Hide_Vy(int on);
int Get_Gelenklasten_Hide_Vy(void);

// While on, a calculation with a print list leaves out its final result
// and its closing sections (annex table, references): its caller writes the
// one final result of the print list itself (with Print_Max_Utilisation of
// the working record) and then Print_Gelenkanschl_Closing. Off at the start
// of a run.
void Set_Gelenkanschl_Own_Final_Result(int on);

// The start of a run: the working record freed and cleared, the
// transverse-force switch on, the final result the calculation's own.
void Reset_Gelenkanschl_Calc_State(void);
