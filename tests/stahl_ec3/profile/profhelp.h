// Profiles as the tests of the profile checks build them: a parametric
// profile by its dimensions, and a rolled I-section with its section values.
#pragma once
#include <gtest/gtest.h>

#include "material/stprof/stprofval.h"

// A parametric profile of the type by its dimensions with the default
// material; its section values are not yet computed.
inline SteelProfile Parametric_Profile(int type, double h = 0, double t_w = 0, double b_fo = 0, double t_fo = 0,
                                       double b_fu = 0, double t_fu = 0)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = b_fo;
    p.t_fo = t_fo;
    p.b_fu = b_fu;
    p.t_fu = t_fu;
    return p;
}

// Whether the profile's section values compute.
inline ::testing::AssertionResult Profile_Computed(SteelProfile *p)
{
    const CheckResult r = Calc_Profile_Values(p, nullptr, 0, nullptr);
    if (r == CHECK_PASSED)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Calc_Profile_Values gave " << r;
}

// A rolled I-section of the given type and dimensions with its section values.
inline SteelProfile Rolled_I(int type, double h, double b, double t_w, double t_f, double r)
{
    SteelProfile p = Parametric_Profile(type, h, t_w, b, t_f, b, t_f);
    p.rolled = 1;
    p.r = r;
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}
