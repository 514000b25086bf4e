// A weld joint for the tests: two S235 plates (f_u = 360 N/mm², beta_w = 0.8,
// EN 1993-1-8 Table 4.1), gamma_M2 = 1.25 and a fillet weld of a = 4 mm,
// 100 mm long at full size.
#pragma once
#include "material/weld/weldjnt.h"

#include <gtest/gtest.h>

inline void Init_Test_Joint(WeldJointRecord *j, PartialFactorRecord *psf, double t1 = 20, double t2 = 20)
{
    Init_Weld_Joint(j);
    Init_Partial_Factors(psf);
    psf->gamma_M2 = 1.25;
    j->psf = psf;
    Init_Material_Defaults(&j->plate1.mat);
    Init_Material_Defaults(&j->plate2.mat);
    j->plate1.t = t1;
    j->plate2.t = t2;
    EXPECT_EQ(Check_Plate(&j->plate1, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    EXPECT_EQ(Check_Plate(&j->plate2, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    Init_Weld_Defaults(&j->weld);
    j->weld.l_w = 100;
}

// The same strengths set directly, for the strength formulas alone.
inline void Set_Test_Strength(PlateRecord *p, double t, double f_u, double beta_w)
{
    Init_Plate(p);
    p->t = t;
    p->mat.fu = p->mat.fu1 = f_u;
    p->mat.beta_w = beta_w;
}

#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// German annex in force, the condition flag clear, a test joint ready and a
// captured print list.
struct WeldJointFixture : ::testing::Test {
    testutil::Capture out;
    WeldJointRecord j;
    PartialFactorRecord psf;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Test_Joint(&j, &psf);
    }
};

inline bool Has_Line(const std::vector<std::string> &lines, const std::string &part)
{
    for (auto &l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}
