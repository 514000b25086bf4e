// A rolled I-section of the given type and dimensions with the default
// material and its section values, as the tests of the profile checks use it.
#pragma once
#include <gtest/gtest.h>

#include "material/stprofval.h"

inline SteelProfile Rolled_I(int type, double h, double b, double t_w, double t_f, double r)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = type;
    p.rolled = 1;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    p.r = r;
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}
