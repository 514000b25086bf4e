// Cross-section class of a steel profile (EN 1993-1-1 5.5) from the c/t
// classes of its plate parts, and the checks that rest on it: plate buckling
// of the profile or its web for a verification method, the c/t utilisation
// with respect to the method's class, and shear buckling of a web panel
// (EN 1993-1-5 5.1(2)).
//
// Forces: N in N with compression positive, M_y and M_z in Nmm; the callers
// turn the signs of member forces.
#pragma once
#include <cstdio>
#include <string>

#include "material/stprof/stprof.h"
#include "stahl_ec3/profile/profct.h"

// Verification methods of the buckling checks.
enum {
    SECTION_METHOD_NONE = -1,     // below 0: nothing is checked
    SECTION_METHOD_ELASTIC = 0,   // "Elastisch-Elastisch": class 3 allowed
    SECTION_METHOD_PLASTIC = 1    // above 0, "Elastisch-Plastisch": class 2 allowed
};

// Class 1 .. 4 of the section; 0 when nothing is in compression, for an
// imported profile and for type 17; -1 for type 0 or a type code above 17
// (no output written). class_1 .. class_3 receive the classes of the part
// groups (top flange or flanges, bottom flange, web or bar), u_ct the largest
// c/t utilisation with respect to the wanted class (0: none). no_relief
// switches the raise of the class-3 limit off, use_E takes the material's E
// for epsilon (else 210000). Its "Querschnittsklasse" block is printed from
// its record (Calc_Section_Class_Record, Print_Section_Class).
int Calc_Section_Class(const SteelProfile *profile, double N, double M_y, double M_z, double gamma_M0, int no_relief,
                       int use_E, int *class_1, int *class_2, int *class_3, int wanted_class, double *u_ct);

// What the classification of a profile works out for its print: the class,
// the classes of the part groups and the utilisations, and the pieces of its
// "Querschnittsklasse" block (heading, the note on the stresses, one class
// line a part, the total line).
struct SectionClassPart {
    const char *label = "";  // a fixed text of the classification
    CtClassCheck check;
};
struct SectionClassRecord {
    int cls = 0;                    // the answer of Calc_Section_Class
    int group[3] = {0, 0, 0};       // top flange or flanges, bottom flange, web or bar
    double u_ct = 0.0;              // the largest c/t utilisation (0: none)
    double u_side[2] = {0.0, 0.0};  // of the parts supported on one side, on both sides
    bool heading = false;           // the block has a heading
    bool round = false;             // a round bar: its heading stays open for its caller
    double eps = 0.0;
    int wanted_class = 0;
    std::string label;
    bool note = false;              // the note that alpha is worked out elastically
    int parts = 0;
    SectionClassPart part[7];       // at most five parts and the two overhangs of a box
    bool total = false;             // the total line
};

// The classification of Calc_Section_Class into its record (no print).
SectionClassRecord Calc_Section_Class_Record(const SteelProfile *profile, double N, double M_y, double M_z,
                                             double gamma_M0, int no_relief, int use_E, int wanted_class,
                                             const char *label);
// Its "Querschnittsklasse" block with a file at level above 0, and its
// summary line at every level.
void Print_Section_Class(FILE *file, int level, const SectionClassRecord &record);

// Calc_Section_Class without print: the class, and the largest c/t
// utilisations of the parts supported on one side (outstands, angle legs) and
// on both sides (internal parts, tubes), each 0 when the outputs are not
// written.
int Calc_Section_Class_By_Support(const SteelProfile *profile, double N, double M_y, double M_z, double gamma_M0,
                                  int no_relief, int use_E, int wanted_class, double *u_one, double *u_both);

// The c/t utilisation with respect to the class the method allows (its
// "Querschnittsklasse" block is printed); 0 for a negative method or an
// imported profile.
double Calc_Section_Ct_Utilisation(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_relief, int use_E, FILE *file, int level);
// 1 when the class of the profile (without the raise of the class-3 limit)
// exceeds the class the method allows, else 0.
int Check_Profile_Plate_Buckling(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                                 double gamma_M0, FILE *file, int level);
// The same for the class of the web.
int Check_Web_Plate_Buckling(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                             double gamma_M0, FILE *file, int level);
// 1 when h_p/t_p exceeds 72·epsilon/eta + 0.001 (eta of the national annex in
// force, 1.0 where it gives none that can be used), and when the panel cannot
// be judged (t_p not positive, a value not finite); else 0.
int Check_Shear_Buckling(double h_p, double t_p, double fy, double E, FILE *file, int level);

// One c/t utilisation line of the section checks: a tab, the words (may be
// empty), "Ausnutzung U_c/t = u" with its relation sign against 1 and verdict.
void Print_Ct_Utilisation_Line(FILE *file, const char *words, double u);
