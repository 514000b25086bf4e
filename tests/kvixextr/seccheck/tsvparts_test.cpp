// Plate models of sections for the partial-internal-forces method: rolled
// profiles of the library, sections by dimensions, the refusals, and the
// plastic shape factors against hand values of the plates.
#include "kvixextr/seccheck/tsvparts.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/tsvplas.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tsvparts_test { namespace {

namespace {

class TsvPartsTest : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    SectionRequest request{};
    SectionCheckData check{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};

    // A rolled profile of the library as Make_Section_Request names it.
    void Rolled(const char *profile, bool turned = false)
    {
        SectionDefinition def;
        Init_Section_Definition(&def);
        ASSERT_EQ(Set_Section_Definition_Profile(&def, 5, 100, profile), 1);
        def.turned = turned;
        ASSERT_EQ(Make_Section_Request(&def, &request, &check.dims, 0.0, name), 1);
        ASSERT_GT(request.record_number, 0);
    }
    void User(int kind, std::initializer_list<float> d)
    {
        request = SectionRequest{};
        request.kind = kind;
        request.grade_id = 5;
        int i = 0;
        for (float v : d)
            check.dims.k[i++] = v;
        std::snprintf(name, sizeof name, "    ");
    }
    const float *Block()
    {
        return Get_TSV_Part_Block(&request, &check);
    }
    int Code()
    {
        return Get_TSV_Part_Code(&request, &check);
    }
};

} // namespace

TEST_F(TsvPartsTest, RolledIGetsFlangesAndWebAndItsShapeFactors)
{
    Rolled("HE300B"); // h 30, b 30, s 1.1, t 1.9 cm
    ASSERT_EQ(Set_TSV_Section_Parts_Checked(1, &request, &check, name), TSV_PARTS_BUILT);
    EXPECT_EQ(Code(), static_cast<int>(TSV_CODE_TWO_FLANGES) | 0x10 | PART_CODE_GIVEN);
    const float *p = Block();
    const float expected[TSV_PART_ALPHA_1] = {0, 0, 0, -14.05f, 0, 0, 0, 14.05f, 30, 1.9f, 28.1f, 1.1f, 30, 1.9f};
    for (int i = 0; i < TSV_PART_ALPHA_1; ++i)
        EXPECT_NEAR(p[i], expected[i], 1e-5) << i;
    // The factors times the elastic moduli give the plastic moduli of the
    // plates: b t (h - t) + s (h - t)²/4 and 2 b² t / 4 (the web carries
    // no M_z in the model). The load increase stops within 0.5 %.
    const double *sv = DWQB_Values.v;
    const double W1 = std::fmin(std::fabs(sv[SV_W1MAX]), std::fabs(sv[SV_W1MIN]));
    const double W2 = std::fmin(std::fabs(sv[SV_W2MAX]), std::fabs(sv[SV_W2MIN]));
    const double Wpl_y = 30 * 1.9 * 28.1 + 1.1 * 28.1 * 28.1 / 4, Wpl_z = 2 * 30 * 30 * 1.9 / 4;
    EXPECT_GT(p[TSV_PART_ALPHA_1] * W1, 0.995 * Wpl_y - 0.01);
    EXPECT_LT(p[TSV_PART_ALPHA_1] * W1, Wpl_y + 0.01);
    EXPECT_GT(p[TSV_PART_ALPHA_2] * W2, 0.995 * Wpl_z - 0.01);
    EXPECT_LT(p[TSV_PART_ALPHA_2] * W2, Wpl_z + 0.01);
    EXPECT_GT(p[TSV_PART_ALPHA_1], 1.05);
    EXPECT_GT(p[TSV_PART_ALPHA_2], 1.4);
}

TEST_F(TsvPartsTest, EquivalentPlatesKeepTheLibrarysPlasticModuli)
{
    Rolled("IPE300");
    float P[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    ASSERT_GT(Get_Profil_Values("IPE300", P, code), 0);
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 2), TSV_PARTS_BUILT);
    EXPECT_EQ(Code(), static_cast<int>(TSV_CODE_TWO_FLANGES) | PART_CODE_GIVEN);
    const float *p = Block();
    const double A_F = 2 * p[TSV_PART_B_O] * p[TSV_PART_T_O], A_w = p[TSV_PART_H_W] * p[TSV_PART_T_W];
    EXPECT_NEAR(A_F + A_w, P[PV_A], 1e-3 * P[PV_A]);
    EXPECT_NEAR(A_F * std::fabs(p[TSV_PART_Z_O]) + A_w * p[TSV_PART_H_W] / 4, P[PV_W_PL_Y2], 1e-3 * P[PV_W_PL_Y2]);
    EXPECT_NEAR(A_F * p[TSV_PART_B_O] / 4, P[PV_W_PL_Z2], 1e-3 * P[PV_W_PL_Z2]);
    EXPECT_NEAR(p[TSV_PART_Z_U], -p[TSV_PART_Z_O], 1e-6);

    // Turned with the alternative arrangement: the flanges make one web.
    Rolled("IPE300", true);
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 3), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_ONE_FLANGE);
    p = Block();
    EXPECT_NEAR(p[TSV_PART_H_W], 15, 1e-5);
    EXPECT_NEAR(p[TSV_PART_T_W], 2 * 1.07, 1e-5);
    EXPECT_NEAR(p[TSV_PART_B_U], 30 - 1.07, 1e-5);
    EXPECT_NEAR(p[TSV_PART_T_U], 0.71, 1e-5);
    EXPECT_EQ(p[TSV_PART_B_O], 0.0f);
}

TEST_F(TsvPartsTest, TubeChannelAndAngleFromTheLibrary)
{
    float P[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    // Circular hollow section: the outside diameter and the wall.
    Rolled("R114.3X10.0");
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_TUBE);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_H_W], 11.43f);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_T_W], 1.0f);
    EXPECT_GT(Block()[TSV_PART_ALPHA_1], 1.2f); // thick-walled tube: near 1.3
    // Channel: the web of the clear height at the back.
    Rolled("U200");
    ASSERT_GT(Get_Profil_Values("U200", P, code), 0);
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_TWO_FLANGES);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_H_W], P[PV_H] - 2 * P[PV_TF]);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_Y_W], (P[PV_B] - P[PV_TW]) / 2);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_Y_REF], (P[PV_B] - P[PV_TW]) / 2);
    // Angle: one flange at the bottom, the leg as the web.
    Rolled("L100X50X10");
    ASSERT_GT(Get_Profil_Values("L100X50X10", P, code), 0);
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_ONE_FLANGE);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_B_U], P[PV_B]);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_Z_U], (P[PV_H] - P[PV_TF]) / 2);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_Z_W], -P[PV_TF] / 2);
    EXPECT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 1), TSV_PARTS_NONE);
}

TEST_F(TsvPartsTest, SectionsByDimensions)
{
    User(1, {30, 15, 1, 2});
    ASSERT_EQ(Set_TSV_Section_Parts_Checked(0, &request, &check, name), TSV_PARTS_BUILT);
    const float *p = Block();
    EXPECT_EQ(Code(), static_cast<int>(TSV_CODE_TWO_FLANGES) | PART_CODE_GIVEN);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_O], -14);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_U], 14);
    EXPECT_FLOAT_EQ(p[TSV_PART_B_O], 15);
    EXPECT_FLOAT_EQ(p[TSV_PART_T_U], 2);
    EXPECT_FLOAT_EQ(p[TSV_PART_H_W], 26);
    EXPECT_FLOAT_EQ(p[TSV_PART_T_W], 1);
    EXPECT_GT(p[TSV_PART_ALPHA_1], 1.0f);

    // The tee keeps its web centre as the reference point.
    User(2, {20, 10, 1, 2});
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    p = Block();
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_REF], 1);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_W], 1);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_O], -9);
    EXPECT_FLOAT_EQ(p[TSV_PART_H_W], 18);

    // Round bar as a tube of half the diameter's wall; the rectangle.
    User(12, {10, 0, 0});
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_BAR);
    EXPECT_FLOAT_EQ(Block()[TSV_PART_T_W], 5);
    // A flat bar without thickness keeps its model, but its section values
    // fail and it gets no shape factors.
    User(11, {10, 0});
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_RECT);
    EXPECT_EQ(Block()[TSV_PART_ALPHA_1], 0.0f);
    EXPECT_EQ(Block()[TSV_PART_ALPHA_2], 0.0f);

    // The box girder (alternative arrangement only): each flange its whole
    // width, both webs as one of twice their thickness; the trapezoid none.
    User(15, {60, 38, 32, 1, 2, 2.5f, 4.5f, 2.5f});
    EXPECT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_NONE);
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 1), TSV_PARTS_BUILT);
    EXPECT_EQ(Code() & PART_CODE_TYPE_MASK, TSV_CODE_TWO_FLANGES);
    p = Block();
    EXPECT_FLOAT_EQ(p[TSV_PART_B_O], 38);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_O], -29);
    EXPECT_FLOAT_EQ(p[TSV_PART_B_U], 32);
    EXPECT_FLOAT_EQ(p[TSV_PART_T_U], 2.5f);
    EXPECT_FLOAT_EQ(p[TSV_PART_Z_U], 28.75f);
    EXPECT_FLOAT_EQ(p[TSV_PART_H_W], 55.5f);
    EXPECT_FLOAT_EQ(p[TSV_PART_T_W], 2);
    User(16, {15, 12, 20, 0.6f, 0.8f});
    EXPECT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 1), TSV_PARTS_NONE);
}

TEST_F(TsvPartsTest, CheckOfTheSectionUsesItsShearCentre)
{
    // An I with unequal flanges: top 20 x 2, bottom 10 x 1, web 1 thick,
    // 30 high. A shear force V_y through the shear centre goes to the
    // flanges by their second moments b³t/12.
    User(13, {30, 2, 1, 1, 20, 10});
    ASSERT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 0), TSV_PARTS_BUILT);
    TsvForces f{};
    f.v_y = 100;
    const TsvStrength strength{23.5, 23.5};
    TsvResult r;
    EXPECT_EQ(Calc_TSV_Section(&f, &strength, &request, &check, name, &r), 1);
    const double I_o = 2 * 20.0 * 20 * 20 / 12, I_u = 1 * 10.0 * 10 * 10 / 12;
    EXPECT_NEAR(r.v_o, 100 * I_o / (I_o + I_u), 0.5);
    EXPECT_NEAR(r.v_u, 100 * I_u / (I_o + I_u), 0.5);
    EXPECT_NEAR(r.v_o + r.v_u, 100, 1e-9);
    EXPECT_NE(r.state & TSV_STATE_VALID, 0);
    // Without check data there is no model.
    EXPECT_EQ(Calc_TSV_Section(&f, &strength, &request, nullptr, name, &r), 1);
    EXPECT_EQ(r.state, 0);
}

TEST_F(TsvPartsTest, RefusalsClearTheBlock)
{
    auto expect_refused = [&](int rc) {
        EXPECT_EQ(rc, TSV_PARTS_NONE);
        EXPECT_EQ(Code(), 0);
        for (int i = 0; i < TSV_PART_COUNT; ++i)
            EXPECT_EQ(Block()[i], 0.0f);
    };
    auto dirty = [&] {
        Set_TSV_Part_Code(&request, &check, 0x1000003);
        for (int i = 0; i < TSV_PART_COUNT; ++i)
            Get_TSV_Part_Block(&request, &check)[i] = 7;
    };
    Rolled("MSH100X100X10.0");
    dirty();
    expect_refused(Set_TSV_Section_Parts(0, &request, &check, name, 0));
    // The record number must still be the name's.
    Rolled("IPE300");
    request.record_number += 1;
    dirty();
    expect_refused(Set_TSV_Section_Parts(0, &request, &check, name, 0));
    // Imported sections have no model.
    User(99, {});
    dirty();
    expect_refused(Set_TSV_Section_Parts(0, &request, &check, name, 0));
    User(6, {20, 8, 1, 1});
    dirty();
    expect_refused(Set_TSV_Section_Parts(0, &request, &check, name, 1));
    EXPECT_EQ(Set_TSV_Section_Parts_Flags(0, nullptr, &check, name, 0), TSV_PARTS_NONE);
    EXPECT_EQ(Set_TSV_Section_Parts_Flags(0, &request, &check, nullptr, 0), TSV_PARTS_NONE);
}

TEST_F(TsvPartsTest, PredicatesAnswerWithoutLookingUpValues)
{
    struct Case {
        int kind, options, any, unturned;
    };
    const Case cases[] = {{1, 0, 1, 1}, {2, 0, 1, 1},  {2, 1, 0, 1},  {4, 0, 0, 0},  {4, 1, 1, 0},
                          {6, 1, 1, 1}, {14, 1, 1, 0}, {13, 0, 1, 1}, {15, 0, 0, 0}, {15, 1, 1, 0},
                          {16, 1, 0, 0}, {17, 1, 0, 0}, {99, 1, 0, 0}};
    for (const Case &c : cases) {
        User(c.kind, {20, 10, 1, 1});
        EXPECT_EQ(Check_TSV_Section_Parts(&request, 1, name, c.options), c.any) << c.kind << " " << c.options;
        EXPECT_EQ(Check_TSV_Section_Parts_Unturned(&request, 1, name), c.unturned) << c.kind;
        EXPECT_EQ(Check_TSV_Section_Parts(&request, 0, name, c.options), 0);
    }
    // With bit 0 the predicate refuses kind 2 that the builder makes, and
    // accepts kind 6 that the builder refuses.
    User(2, {20, 10, 1, 2});
    EXPECT_EQ(Set_TSV_Section_Parts(0, &request, &check, name, 1), TSV_PARTS_BUILT);

    Rolled("MSH100X100X10.0");
    EXPECT_EQ(Check_TSV_Section_Parts(&request, 1, name, 0), 0);
    EXPECT_EQ(Check_TSV_Section_Parts(&request, 1, name, 1), 1);
    Rolled("HE200A", true);
    EXPECT_EQ(Check_TSV_Section_Parts(&request, 1, name, 1), 1);
    EXPECT_EQ(Check_TSV_Section_Parts_Unturned(&request, 1, nullptr), 0);
}

} } // namespace tsvparts_test
