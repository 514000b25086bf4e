// What a hinged connection leaves for the engineer to show: the fasteners and
// the main beam of a connection whose calculation does not check them (the
// typed notched beam), the web thickness
// of a main beam whose profile is not given, the rotation capacity under
// the ECCS rules, and the lateral restraint of a notched secondary beam that
// the notch's limits rest on. Each is stated where it arises and repeated
// among the notes of the final result; none is a check the connection fails.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct GelenkanschlModel;
struct GelenkanschlRecord;

// "erforderliche Stegdicke des Hauptträgers erf t_w,HT = 3.19 mm
// (nachzuweisen)", the thickness rounded up at two decimals and shown with
// one or two (Get_OLI_Requirement), as every line that states it prints it.
std::string Format_Required_Web_Thickness(double t);

// The main beam's web the record's last calculation requires, as the final
// result states it (required_thickness_mode, no connection plate): the one
// the connection's capacity needs where its caller searched it, else the
// largest t_req of the present sides over the combinations; 0 where no
// combination was calculated (each failed, was refused or not checked) and
// for no record or results.
double Gelenkanschl_Required_Web(const GelenkanschlRecord *record);

// The smallest rotation capacity φ_vorh the model leaves for the engineer to
// ensure under the ECCS rules: t_p/(ü_u - e_u) of the part bolted to the main
// beam (end plate or cleat legs), and of a fin plate or cleat legs at the
// secondary beam where it is limited. -1 when nothing is to be ensured (not
// the ECCS rules, no lever, or no side), NaN when a capacity cannot be formed.
double Get_Gelenkanschl_Rotation_Capacity(const GelenkanschlModel *model);

// One demand as its line words it (print-list mark-up): the text, and for a
// value that cannot be formed the red ending that follows it (else none).
struct GelenkanschlDemand {
    std::string text;
    const char *red_note;
};
// The demands below, in their order, for the print list and the window.
std::vector<GelenkanschlDemand> Gelenkanschl_Demand_Lines(const GelenkanschlRecord *record, bool with_web);

// 1 when the record's calculation checks no fastener of the connection (its
// connection-resistance check is off: the typed notched beam, whose check
// is the secondary beam's section at the notches); 0 otherwise and for no
// record. The demands then open with GELENKANSCHL_UNCHECKED_FASTENERS_NOTE,
// and a passing verdict names the scope (GELENKANSCHL_UNCHECKED_SCOPE).
int Gelenkanschl_Fasteners_Unchecked(const GelenkanschlRecord *record);
#define GELENKANSCHL_UNCHECKED_FASTENERS_NOTE                                                                         \
    "Die Verbindungsmittel und der Hauptträger sind nicht nachgewiesen (nachzuweisen)"
#define GELENKANSCHL_UNCHECKED_SCOPE "ohne Nachweis der Verbindungsmittel und des Hauptträgers"

// The demands of the record's last calculation, one line each with the
// violet "!!" of what is left open to the engineer: the fasteners and the
// main beam where nothing checks them (Gelenkanschl_Fasteners_Unchecked), the required web of the main beam (required_thickness_mode, no
// connection plate; the largest t_req of the present sides over the
// combinations) when with_web is set, with the largest web for which the
// bolts are ductile where the plate is not (Get_Model_Safety_Web_Bound; only
// while the web needed keeps below it), the rotation capacity, and the
// restraint of a notched secondary beam (Check_Notch_Restraint_Needed).
// Nothing without a file or a demand.
void Print_Gelenkanschl_Demands(const GelenkanschlRecord *record, FILE *file, bool with_web);
