// The result sections of a hinged connection: the verdict of one load
// combination ("Nachweisergebnis"), the final result ("Endergebnis", with the
// result or utilisation table in the tabular results mode) and the closing
// sections (national-annex parameters, rules and literature). Nothing is
// written without a file.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct GelenkanschlRecord;
struct GelenkanschlResult;

// The verdict of one combination of the record: the governing utilisation
// and its verdict, one line for each failed check, or the list of the checks
// that could not be made. Nothing for a combination without forces
// (GELENKANSCHL_RESULT_UNLOADED) or without a check made and a side value
// (forces below the checks' zero limits pass with U = 0.000), and nothing
// unless the record verifies its loads at a results mode above 0 without
// required_thickness_mode and connection_plate (their tables give the
// results). A utilisation that is not a number counts as a check that could
// not be made.
void Print_Gelenkanschl_Combination_Result(const GelenkanschlRecord *record, const GelenkanschlResult *result,
                                           FILE *file);
// In the tabular results mode the result or utilisation table, else nothing.
void Print_Gelenkanschl_Result_Tables(const GelenkanschlRecord *record, FILE *file);
// "Endergebnis", when loads are verified and a combination carries a load;
// the print level is the record's results mode.
void Print_Gelenkanschl_Final_Result(const GelenkanschlRecord *record, FILE *file);
// "Endergebnis" of a load table without a combination with forces: no
// verification was made, said as the verdict ("Kein Nachweis geführt").
void Print_Gelenkanschl_No_Loads_Result(FILE *file);
// The open checks of the record's last calculation (open_checks), one note
// each, with the combinations that carry it ("Lk 1, 3: ...") when the record
// verifies loads:
//   V_y or M_z ignored (ECCS): "Die Schnittgrößen V_y und M_z werden
//     ignoriert (ECCS): der Anschluss ist nur für V_z und N nachgewiesen !"
//   buckling open: "Das Beulen des Winkelschenkels (z_F > t_F/0.15) ist nicht
//     nachgewiesen !" (of a fin plate: "des Fahnenblechs").
//   forces of an absent side: Gelenkanschl_Absent_Side_Note with " !".
//   weld over the plates' limit (of the connection, never with combinations):
//     "Schweißnaht a = 7.68 mm > a_max = 0.7·t_min = 0.7 · 10.0 = 7.0 mm: als
//     Kehlnaht nicht ausführbar, die Schweißnaht ist nicht nachgewiesen !",
//     for each side whose weld it is ("Träger rechts: " before it where both
//     sides are present).
// The final result of a hinged connection prints them with their combinations;
// the capacity of a typed connection with name_combinations 0, since its one
// combination is the capacity itself. Nothing without file or open check.
void Print_Gelenkanschl_Open_Checks(const GelenkanschlRecord *record, FILE *file, int name_combinations = 1);
// The words of the open check of forces given to a side the connection does
// not have (absent 1 or 2: GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED): "Die
// Schnittgrößen der Seite 2 (links) werden ignoriert: der einseitige
// Anschluss ist nur für die Seite 1 (rechts) nachgewiesen".
std::string Gelenkanschl_Absent_Side_Note(int absent);
// The notes of those open checks as Print_Gelenkanschl_Open_Checks words
// them (print-list mark-up, without the note's colour and "!"), one a line:
// for the window, which shows them under its result table.
std::vector<std::string> Gelenkanschl_Open_Check_Lines(const GelenkanschlRecord *record, int name_combinations = 1);
// The national-annex parameters and the rules and literature, as the print
// options ask.
void Print_Gelenkanschl_Closing(const GelenkanschlRecord *record, FILE *file);
