// The set in force: German annex by default, switched by name.
#include <cstring>

#include "nad/nadset.h"
#include "nadtest.h"

TEST(NadSet, GermanByDefaultAndSwitchToRecommended)
{
    Set_NAD_By_Name(nullptr);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Get_NAD_National_Code(), 1);
    const NadEC3Params *ec3 = Get_NAD_EC3_Params();
    ASSERT_NE(ec3, nullptr);
    EXPECT_EQ(ec3->national_code, 1);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M0, 1.00);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2, 1.25);

    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Get_NAD_National_Code(), 0);
    EXPECT_EQ(Get_NAD_EC3_Params(), ec3); // the same record, new contents
    EXPECT_EQ(ec3->national_code, 0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.00);

    Set_NAD_By_Name("Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
}

// Every part of the set in force follows the choice.
TEST(NadSet, AllPartsFollowTheChoice)
{
    Set_NAD_By_Name("Deutschland");
    EXPECT_EQ(Get_NAD_EC2_Params()->national_code, 1);
    EXPECT_EQ(Get_NAD_EC5_Params()->national_code, 1);
    EXPECT_EQ(Get_NAD_EC6_Params()->national_code, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->gamma_M_masonry[1], 1.3);
    EXPECT_EQ(Get_NAD_EC9_Params()->national_code, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->build_gamma_F[0][0][0], 1.35);
    EXPECT_EQ(Get_NAD_EC1_Tables()->variant, 2);
    EXPECT_EQ(Get_NAD_EC3_Params()->ec3_1.use_f_general_case, 1);

    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_NAD_EC2_Params()->national_code, 0);
    EXPECT_EQ(Get_NAD_EC5_Params()->national_code, 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->gamma_M_masonry[1], 1.5);
    EXPECT_EQ(Get_NAD_EC9_Params()->national_code, 0);
    EXPECT_EQ(Get_NAD_EC3_Params()->ec3_1.use_f_general_case, 0);
}

TEST(NadSet, NamesThatFallBackToGerman)
{
    for (const char *name : {"lokale Definitionen", "kein solcher Satz", ""}) {
        Set_NAD_By_Name("EC-Standardparameter");
        Set_NAD_By_Name(name);
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland") << name;
        EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland") << name;
        EXPECT_EQ(Get_NAD_EC3_Params()->national_code, 1) << name;
    }
}

TEST(NadSet, ResetAndGermanHeaders)
{
    NadParamSet s = {};
    s.flag_index = 7;
    Reset_NAD_Set(&s);
    EXPECT_EQ(s.flag_index, 19);
    EXPECT_EQ(s.user_set, 0);
    EXPECT_EQ(s.national_code, 0);
    EXPECT_STREQ(s.name, "EC-Standard");
    EXPECT_EQ(s.ec3.national_code, 0);
    Init_NAD_Set_DE(&s);
    EXPECT_EQ(s.flag_index, 18);
    EXPECT_EQ(s.national_code, 1);
    EXPECT_STREQ(s.name, "Deutschland");
    EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M2_acc, 1.15);
}
