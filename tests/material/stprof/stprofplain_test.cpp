// Section values without the thin-walled model: the closed forms follow the
// dimensions, the model's values stay as they were.
#include "material/stprof/stprofval.h"

#include "material/material.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofdwqb.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofplain_test { namespace {

class PlainValues : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    SteelProfile p{};
    void SetUp() override
    {
        Set_Profile_DWQB_Plastic_Mode(1); // the model's plastic moduli as well
        MaterialRecord m;
        Init_Material_Defaults(&m);
        p.material = m;
        ASSERT_EQ(Set_Profile_From_Library(&p, "IPE300"), IO_OK);
    }
    void TearDown() override { Set_Profile_DWQB_Plastic_Mode(0); }
};

// An IPE300 (h = 300, b = 150, t_f = 10.7, r = 15 mm) with its web raised
// from 7.1 to 12 mm. By hand: A = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r²
// = 6746.34 mm², A_vz = A - 2 b t_f + (t_w + 2 r) t_f = 3985.74 mm²;
// W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)² / 4 + (4 - pi) r² (h/2 - t_f
// - 0.2234 r) = 723.44 cm³ (628.36 cm³ with the rolled web, the tables'
// 628.4); I_T at least that of the open section without fillets,
// 2/3 b t_f³ + 1/3 (h - 2 t_f) t_w³ = 28.30 cm⁴ (20.12 cm⁴ with the rolled
// web).
TEST_F(PlainValues, RaisedWebTakesTheClosedFormsAndKeepsTheModelsValues)
{
    const SteelProfile before = p;
    ASSERT_NEAR(before.W_pl_y, 628.36e3, 0.5e3);
    p.t_w = 12.0;
    ASSERT_EQ(Calc_Profile_Plain_Values(&p, nullptr, 0, ""), CHECK_PASSED);
    EXPECT_NEAR(p.A, 6746.34, 0.05);
    EXPECT_NEAR(p.A_vz, 3985.74, 0.05);
    EXPECT_EQ(p.I_T, before.I_T);
    EXPECT_EQ(p.W_pl_y, before.W_pl_y);
    EXPECT_EQ(p.W_pl_z, before.W_pl_z);
    EXPECT_EQ(p.y_M, before.y_M);
    EXPECT_EQ(p.z_M, before.z_M);

    // With the model the thicker web shows in its values as well.
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, ""), CHECK_PASSED);
    EXPECT_NEAR(p.A, 6746.34, 0.05);
    EXPECT_NEAR(p.W_pl_y, 723.44e3, 0.5e3);
    EXPECT_GT(p.I_T, 28.30e4);
}

// The checks of the dimensions stay: a web that is not a number or negative
// fails as with the model.
TEST_F(PlainValues, DimensionsItCannotJudgeFailAsWithTheModel)
{
    for (double t : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(t);
        SteelProfile a = p, b = p;
        a.t_w = b.t_w = t;
        EXPECT_EQ(Calc_Profile_Plain_Values(&a, nullptr, 0, ""), CHECK_FAILED);
        EXPECT_EQ(Calc_Profile_Values(&b, nullptr, 0, ""), CHECK_FAILED);
    }
}

} } // namespace stprofplain_test
