// Hand calculation of the tension resistance of an equivalent T-stub
// (EN 1993-1-8 Table 6.2, standard method, no backing plates, prying) with
// M20 10.9 bolts and gamma_M0 = 1, gamma_M2 = 1.25, for the component tests;
// and the base plate of the T-stub in compression that the tests and the
// benchmark share.
#pragma once
#include "material/comp/tstubcomp.h"

#include <algorithm>

// F_t,Rd = 0.9 f_ub A_s / gamma_M2 of one M20 10.9.
constexpr double HAND_F_T_M20 = 0.9 * 1000.0 * 245.0 / 1.25;

// Modes 1, 2 and 3 for the effective lengths l_1 (mode 1) and l_2 (mode 2)
// of a flange of thickness t_f and f_y, rows of two bolts.
inline double Hand_TStub(double l_1, double l_2, double m, double e_min, double t_f, double f_y, int rows)
{
    const double M_1 = 0.25 * l_1 * t_f * t_f * f_y, M_2 = 0.25 * l_2 * t_f * t_f * f_y;
    const double n = std::min(e_min, 1.25 * m);
    const double sum_Ft = 2.0 * rows * HAND_F_T_M20;
    return std::min({4.0 * M_1 / m, (2.0 * M_2 + n * sum_Ft) / (m + n), sum_Ft});
}

// A fresh T-stub in compression: a base plate of 300 x 400 x 20 mm (default
// material) under a column plate of 200 x 20 mm with c_1 = 50 mm.
inline void Init_Base_Plate_Example(TStubCompression *t)
{
    Init_TStub_Compression(t);
    t->plate.t = 20.0;
    t->plate.b = 300.0;
    t->plate.l = 400.0;
    Init_Material_Defaults(&t->plate.mat);
    t->c_1 = 50.0;
    t->t_s = 20.0;
    t->b_s = 200.0;
}
