// The weld line section of the tests: fillet welds checked by the directional
// method onto a 20 mm S235 plate, gamma_M2 = 1.25, no profile and no lines yet.
#pragma once
#include "material/weld/weld.h"
#include "stahl_ec3/profile/weldline.h"

#include <gtest/gtest.h>

inline void Init_Test_Weld_Line_Section(WeldLineSection *s)
{
    Reset_Weld_Line_Section(s);
    s->gamma_M2 = 1.25;
    Init_Material_Defaults(&s->plate.mat);
    s->plate.t = 20;
    EXPECT_EQ(Check_Plate(&s->plate, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    s->weld_type = WELD_FILLET;
    s->mode = 1;
    s->directional = 1;
}
