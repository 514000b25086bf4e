// Geometry and result print sections of a hinged connection: the geometry of
// one side in the input echo, the load combinations ("Schnittgrößen im
// Gelenk"), the governing utilisation with the final verdict ("Maximale
// Ausnutzung") and, in the tabular results mode, the result table of a typed
// connection ("Ergebnistabelle") or the table of utilisations
// ("Ausnutzungen"). Each writes only into an open print-list file.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct GelenkanschlRecord;
struct GelenkanschlSide;

// Nothing for an absent side or without a file.
void Print_Side_Geometry(const GelenkanschlSide *side, int kind, int common_fastener, int common_material,
                         int required_thickness_mode, int connection_plate, FILE *file, int level, int extra_info);
// Nothing without a file, for a table without rows, or when no row carries
// a load. The loaded rows keep their numbers; a V_y is listed whenever one is
// given, also where the design does not take it; a row that gives forces to
// a side that is not present ends "(Seite 2 ignoriert)".
void Print_Gelenklasten(const GelenkanschlRecord *record, FILE *file, int level);
// These three read the calculation's working record (Get_Gelenkanschl_Work).
//
// The final verdict: "Nachweis erbracht" only when max_util lies between
// -0.001 and 1 (or within the print options' tolerance above 1), the record
// has no input error and no combination was refused (result flags 1, 2, 4
// or 8, which stop the summary at 0); a max_util that is not a number is a
// calculation error. The open checks of the run (open_checks: V_y ignored,
// buckling not checked) are named before the verdict, and while one is open
// a passing verdict reads "Nachweis nicht vollständig erbracht" in the
// warning colour (with "(V_y und M_z ignoriert)" when V_y was ignored, and
// "(Schnittgrößen der Seite 2 ignoriert)" when a side the connection does not
// have was given forces, both in one bracket), never
// the plain "Nachweis erbracht". Where nothing checks the fasteners
// (Gelenkanschl_Fasteners_Unchecked: the typed notched beam) the demands say
// so and a passing verdict ends "(ohne Nachweis der Verbindungsmittel und des
// Hauptträgers)". A verified combination whose forces stay
// below the checks' zero limits governs with U = 0 and passes. The verdict
// stands at every print level, the lowest included. name_combinations 0
// names the open checks without the combinations that carry them (a
// capacity search of one trial force).
void Print_Max_Utilisation(FILE *file, int level, int name_combinations = 1);
// 1 when the final verdict of the record's last calculation is "Tragfähigkeit
// nicht gewährleistet" (as Print_Max_Utilisation decides it: an input error,
// a refused combination, or max_util outside -0.001 to 1 and not within the
// declared tolerance, or not a number); 0 otherwise and for no record.
int Gelenkanschl_Verdict_Failed(const GelenkanschlRecord *record);
// The declared tolerance in % as the verdict takes it: 0 where there is
// none, or where an input error or a refused combination fails the verdict
// anyway. A U above 1 and below 1 + tolerance passes (Is_OLI_Utilisation_Passed).
double Gelenkanschl_Verdict_Tolerance(const GelenkanschlRecord *record);
// Why combinations were refused or could not be calculated, one line each in
// the print list's words (without its colour and "!!"): "Lk <n>: Druckkraft
// (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird nicht
// nachgewiesen", "Lk <n>: Das Exzentrizitätsmoment am Hauptträger ist weder
// von den Schrauben noch durch Kontaktpressung aufnehmbar: die
// Anschlusstragfähigkeit ist nicht berechenbar" and "Lk <n>: Die
// Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit". Empty
// without a refusal or record.
std::vector<std::string> Gelenkanschl_Refusal_Lines(const GelenkanschlRecord *record);
// In both tables a utilisation cell of a check that could not be made (a
// failure mark or not a number) reads as the red "Fehler!", never as "---";
// the total U_k of a side is such a failure when either of its parts is; the
// governing values that the cells mark are taken over the values that could
// be judged.
void Print_Result_Table(FILE *file);
void Print_Utilisation_Table(FILE *file);
