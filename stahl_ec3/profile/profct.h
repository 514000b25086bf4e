// Width-to-thickness (c/t) ratios of the plate parts of a steel profile: the
// class of one part against the limits of EN 1993-1-1 Table 5.2 (internal
// parts, outstands, circular hollow sections, angles), and the normal stress
// distribution over the flanges and the web of a profile under N, M_y, M_z.
//
// Stress distribution of a part: alpha = s1/(s1 - s2), s1 the stress of the
// more compressed end, s2 of the other (compression negative); 0 < alpha <= 1
// is the compressed fraction, alpha > 1 both ends in compression
// (psi = 1 - 1/alpha), 1000 uniform compression, 0 no compression. For an
// outstand a negative alpha says that its root is the more compressed end
// (tip in tension or less compressed). sigma_com (N/mm², compression
// positive) is the stress of the more compressed end.
#pragma once
#include <cstdio>

#include "material/stprof/stprof.h"

// Part kinds.
enum {
    CT_PART_INTERNAL = 0,      // supported on both sides
    CT_PART_OUTSTAND = 1,      // supported on one side
    CT_PART_TUBE = 2,          // circular hollow section, d/t in units of epsilon²
    CT_PART_ANGLE_H = 3,       // angle in compression, h/t (class-3 limit 15)
    CT_PART_ANGLE_BH = 4       // angle in compression, (b + h)/(2t) (class-3 limit 11.5)
};

// What the class check of one part came to: the class, the utilisation and
// every number its print line shows (the limits as the class check used
// them, the raise of the class-3 limit, the largest c/t the utilisation
// stands for). The print reads it and works nothing out again.
struct CtClassCheck {
    int cls = 0;                 // 1 .. 4, 0 when the part is not checked
    bool judged = true;          // false: c/t, f_y, alpha or stress not finite (class 4)
    int kind = CT_PART_INTERNAL;
    int wanted_class = 0;
    double ct = 0.0;             // c/t
    double r = 0.0;              // c/t over epsilon (over epsilon² for a tube)
    double alpha = 0.0;          // the distribution as classified (uniform: 1)
    double u = 0.0;              // utilisation against the wanted class, 0 without one
    const char *side = nullptr;  // "einseitig", "beidseitig" or none
    char load[80] = "";          // "Druck", "Biegung", "Druck+Biegung (...)"
    double eps_power = 1.0;      // epsilon, or epsilon² for a tube
    double shown_limit = 0.0;    // the limit of the class found (3 for class 4), in units of eps_power
    double shown_limit_ct = 0.0; // that limit as a c/t
    // the raised class-3 limit for a compressive stress below f_y/gamma_M0:
    // the factor, the limit before and after in units of eps_power, and as a c/t
    bool raised = false;
    double sigma_com = 0.0, raise = 0.0, limit_before = 0.0, limit_raised = 0.0, limit_raised_ct = 0.0;
    // the largest c/t the utilisation stands for: ct / u, and in units of
    // eps_power ct / (eps_power·u) (as the printed u gives them)
    double max_ct = 0.0, max_ct_eps = 0.0;
};

// Class 1 .. 4 of one part, 0 when it is not checked (c/t below 0.001·ε, no
// compression). E 0 stands for 210000; gamma_M0 0 switches the raise of the
// class-3 limit for a compressive stress below f_y/gamma_M0 off. With a
// wanted class above 0, u_ct (when given) receives (c/t) / limit of that class
// (3 and above: the class-3 limit), a value above 1 and below 1.001 as 1;
// otherwise 0. A part whose c/t, f_y, alpha or stress is not a finite number
// cannot be judged: class 4 and the utilisation UTILISATION_UNJUDGED.
// check (when given) receives what the print needs; unlike the print list's
// other checks the class check itself writes nothing: Print_Part_Ct_Class
// prints from the record.
// Deviation from the tabulated formulas, on purpose: for both ends in
// compression (alpha > 1) the class-1 and class-2 limits take alpha = 1 (the
// whole width compressed) instead of falling towards 0, and an outstand whose
// root is the more compressed end with 0 < psi < 1 takes
// k_sigma = 0.578/(psi + 0.34) (EN 1993-1-5 Table 4.2).
int Calc_Part_Ct_Class(int kind, int wanted_class, double *u_ct, double ct, double fy, double E, double alpha,
                       double sigma_com, double gamma_M0, CtClassCheck *check = nullptr);
// The class line of a checked part (without line end) at level above 0;
// label names the part (none or empty: no name). Nothing for a part that is
// not checked (class 0).
void Print_Part_Ct_Class(FILE *file, int level, const char *label, const CtClassCheck &check);

// The distributions of the top flange, the bottom flange and the web of a
// profile under N (N, compression positive), M_y and M_z (Nmm, signs as the
// section class gets them): alphas and the stresses of the more compressed
// ends (N/mm², compression positive). Every output may be none; all given
// outputs are set to 0 first. *elastic_note (when given) says that a part is
// not uniformly compressed, so that its alpha is determined elastically: the
// caller prints the note (Print_Profile_Part_Stress_Note); the function itself
// writes nothing.
void Calc_Profile_Part_Stresses(const SteelProfile *profile, double *alpha_top, double *alpha_bottom, double N,
                                double M_y, double M_z, double *alpha_web, double *sigma_top,
                                double *sigma_bottom, double *sigma_web, bool *elastic_note);
// "Der Beiwert α wird elastisch ermittelt." when note is set.
void Print_Profile_Part_Stress_Note(FILE *file, bool note);

// Class of a part c x t in uniform compression under force (N); 0 for c or t
// below 0.001. Its class line (Print_Part_Ct_Class) has no utilisation.
int Calc_Part_Ct_Class_Uniform(int kind, double c, double t, double fy, double force, double gamma_M0,
                               CtClassCheck *check = nullptr);

// What the stiffener check came to: its part's class check, or none when c
// or t is below 0.001.
struct StiffenerCheck {
    bool thin = false;           // c or t below 0.001: not classified
    CtClassCheck part;
};
// 1 when a stiffener c x t under force is above class 3 (prone to local
// buckling), else 0; the two unnamed doubles are not read. The record (when
// given) is what Print_Stiffener_Ct_Class prints.
int Check_Stiffener_Ct_Class(double c, double t, double fy, double unused_1, double unused_2, double force,
                             double gamma_M0, StiffenerCheck *check = nullptr);
// "Voraussetzung: Steifen nicht beulgefährdet:" with the class line and its
// verdict against class 3.
void Print_Stiffener_Ct_Class(FILE *file, int level, const StiffenerCheck &check);
