// Plate (shell) stresses from internal forces per unit width with their
// utilisations, and the plastic N-V-M interaction of a plate part.
#pragma once

struct PlateCheckRecord {
    double unused;
    double d;    // thickness, cm
    int method;  // method word bits 0x4, 0x8, 0x10, 0x100, 0x200
    int grade_id; // steel grade
    double gamma_m;
};

// Per unit width: n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct PlateForces {
    double n_x, n_y, n_xy, q_x, q_y, m_x, m_y, m_xy;
};

struct PlateLimits {
    double compression, tension, shear, comparison;
};

// A face of the plate (zeta = -1 or +1).
struct PlateFaceStresses {
    double sigma_x, sigma_y, tau_xy, sigma_1, sigma_2, r, phi; // phi in degrees
};

// N/mm²; zeta the position across the thickness (-1, +1 the faces).
struct PlateStresses {
    PlateFaceStresses lower; // zeta = -1
    PlateFaceStresses upper; // zeta = +1
    double tau_xz, tau_yz;   // mid-plane
    double sigma_1_max, sigma_2_min, tau_max, sigma_v_max, sigma_abs_max;
    double pos_sigma_1_max, pos_sigma_2_min, pos_tau_max, pos_sigma_v_max, pos_sigma_abs_max;
};

struct PlateUtilisations {
    double u_c, u_t, u_tau, u_sigma_v, u_max, u_normal, position;
};

// 1, 0 when a pointer is missing.
[[nodiscard]] int Calc_Plate_Stresses(const PlateCheckRecord *plate, const PlateForces *forces, PlateStresses *out);
[[nodiscard]] int Calc_Check_Stress_Utilisations(int method, const PlateLimits *limits, const PlateStresses *stresses,
                                                 PlateUtilisations *out);
// 0 when a pointer is missing or the grade id names no row (the stresses and
// utilisations are still computed); 1 otherwise.
[[nodiscard]] int Check_Plate_Stresses(const PlateCheckRecord *plate, const PlateForces *forces,
                                       PlateStresses *stresses, PlateUtilisations *out);

// Return codes of the interaction.
enum {
    PLATE_NVM_OK = 0,
    PLATE_NVM_N = 1,     // normal force above its limit
    PLATE_NVM_V = 2,     // shear force above its limit
    PLATE_NVM_N0 = 3,    // normal force of kind 2 above its limit
    PLATE_NVM_M = 4,     // moment of kind 5 above the plastic moment
    PLATE_NVM_KIND = -1, // kind outside 1..5
    PLATE_NVM_INPUT = -2 // forces or values that are no numbers, a yield strength not above 0, a dividing
                         // dimension not above 0 or a negative value (U, M_gr and the flag keep their start values)
};

// values: six plate values by kind (the fifth the yield strength divided by
// the partial factor). The options and model arguments are not read.
[[nodiscard]] int Check_Plate_Part_Interaction(const int *options, double n, double m, double v, const double *values,
                                               int kind, double *m_gr, int *exceeded, double *u, double *ratio_pair,
                                               int model);
// |a| when b >= 0, else -|a|.
double Transfer_Sign(double a, double b);
