// Method selection of the section check as a table of cases, the check
// settings and grade lookups, and the part accessors and part stresses.
#include "kvixextr/seccheck/secmethod.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/stguete.h"
#include "kvixextr/seccheck/tsvtree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secmethod_test { namespace {

namespace {

// Puts option bits into the upper half of an option value, where the EN settings are kept; the
// lower half holds those for DIN. So en(0x300) is 0x3000000.
constexpr int en(int bits)
{
    return bits << 16;
}

// One row of the table. The rows are filled by position and nearly all fields are int, so a field
// inserted in the middle would shift the values after it without an error from the compiler.
struct MethodCase {
    const char *what;
    bool has_options;
    // The low part of opt0 chooses the code: 0 DIN, 1 EN, 2 aluminium. Bits 16 to 18 of it limit
    // the buckling checks, and bit 16 of opt1 admits the fire check. 0x10001 is thus EN with bit
    // 16 set.
    int opt0, opt1;
    int kind, record, plate_kind;
    const char *name;
    int selector, ct, elastic, elements; // option values as stored (both halves)
    // The low digits hold the part type and 0x1000000 says that parts are given. With a bare 3 the
    // selection falls back to the elastic check.
    int part_code;
    int three_d;
    int expected;
};

// Bits of the expected word add up. In the first row c/t gives 0x1000 and elastic 7 gives 0x1c,
// together 0x101c, while the buckling bits 0x300 are dropped. For EN, buckling bits 0x100, 0x200
// and 0x400 become 0x10000, 0x20000 and 0x40000. The DIN fallback 0x3fc without 0x80 is 0x37c.
const MethodCase METHOD_CASES[] = {
    {"no options word: DIN half, no buckling", false, 0, 0, 1, 0, 0, "", 0, 1, 7, 0x300, 0, 0, 0x101c},
    {"EN interaction in 3D becomes the sigma_v check", true, 1, 0, 1, 0, 1, "", en(1), 0, 0, 0, 0, 1, 0x10},
    {"EN interaction on a plane plate part clears sigma_v", true, 1, 0, 1, 0, 1, "", en(1), 0, en(4), 0, 0, 0, 0x1},
    // The DIN fallback 0x3fc holds el. 750, which a welded section loses.
    {"interaction without plate-part kind: DIN fallback", true, 0, 0, 1, 0, 0, "", 1, 0, 0, 0, 0, 0, 0x37c},
    {"DIN fallback on a rolled I profile keeps el. 750", true, 0, 0, 0, 100, 0, "    IPE300", 1, 0, 0, 0, 0, 0, 0x3fc},
    {"DIN el. 750 on a welded section drops 0x80", true, 0, 0, 1, 0, 0, "", 0, 0, 0, 4, 0, 0, 0x31c},
    {"DIN el. 750 on a rolled I profile keeps 0x80", true, 0, 0, 0, 100, 0, "    HEB200", 0, 0, 0, 4, 0, 0, 0x39c},
    {"DIN el. 747 adds the element checks", true, 0, 0, 1, 0, 0, "", 0, 0, 0, 1, 0, 0, 0x33c},
    {"partial internal forces, part type 4, DIN", true, 0, 0, 1, 0, 0, "", 3, 0, 0, 0, 0x1000004, 0, 0x37c},
    {"partial internal forces, part type 4, EN", true, 1, 0, 1, 0, 0, "", en(3), 0, 0, 0, 0x1000004, 0, 0x10},
    {"partial internal forces, type 3, no el. 755", true, 1, 0, 1, 0, 0, "", en(3), 0, en(4), en(0x1000),
     0x1000003, 0, 0x300000},
    {"partial internal forces without parts given", true, 1, 0, 1, 0, 0, "", en(3), 0, 0, 0, 3, 0, 0x10},
    {"strain iteration with parts given", true, 1, 0, 1, 0, 0, "", en(4), 0, en(4), 0, 0x1000000, 0, 0x400000},
    {"strain iteration without parts", true, 1, 0, 1, 0, 0, "", en(4), 0, 0, 0, 0, 0, 0x10},
    {"general method, DIN, clears all elastic bits", true, 0, 0, 1, 0, 0, "", 5, 0, 7, 0, 0x1000000, 0, 0x1000000},
    {"aluminium never gets buckling bits", true, 2, 0, 1, 0, 0, "", 0, 0, 0, en(0x700), 0, 0, 0},
    {"EN buckling about both axes", true, 1, 0, 1, 0, 0, "", 0, 0, 0, en(0x300), 0, 0, 0x30000},
    {"word-0 bit 16 drops the first axis", true, 0x10001, 0, 1, 0, 0, "", 0, 0, 0, en(0x300), 0, 0, 0x20000},
    {"word-0 bit 16 in 3D drops both axes", true, 0x10001, 0, 1, 0, 0, "", 0, 0, 0, en(0x700), 0, 1, 0x40000},
    {"word-0 bit 18: no buckling", true, 0x40001, 0, 1, 0, 0, "", 0, 0, 0, en(0x700), 0, 0, 0},
    {"fire with word-1 bit 16", true, 1, 0x10000, 1, 0, 0, "", 0, 0, 0, en(0x2000), 0, 0, 0x400},
    {"fire not allowed by word 1", true, 1, 0, 1, 0, 0, "", 0, 0, 0, en(0x2000), 0, 0, 0},
    {"word-0 bit 17: only buckling", true, 0x20001, 0, 1, 0, 0, "", en(3), en(1), en(7), en(0x100), 0x1000003, 0,
     0x10000},
    {"no section model, plane: sigma only", true, 1, 0, -1, 0, 0, "", 0, en(1), en(5), en(0x100), 0, 0, 0x4},
    {"no section model, 3D: sigma and buckling", true, 1, 0, -1, 0, 0, "", 0, 0, en(1), en(0x100), 0, 1, 0x10004},
    {"no section model, only buckling", true, 0x20001, 0, -1, 0, 0, "", 0, 0, en(1), 0, 0, 0, 0},
    {"c/t dropped for a flat bar", true, 0, 0, 11, 0, 0, "", 0, 1, 0, 0, 0, 0, 0},
    {"c/t dropped for a round bar", true, 0, 0, 12, 0, 0, "", 0, 1, 0, 0, 0, 0, 0},
    {"c/t dropped for a rolled flat", true, 0, 0, 0, 10, 0, "    FL100X10", 0, 1, 0, 0, 0, 0, 0},
    {"c/t kept for an I section", true, 0, 0, 1, 0, 0, "", 0, 1, 0, 0, 0, 0, 0x1000},
    {"EN half ignores the DIN bits", true, 1, 0, 1, 0, 0, "", 3, 1, 7, 0x300, 0x1000003, 0, 0},
};

TEST(SectionCheckMethods, TableOfCases)
{
    for (const MethodCase &c : METHOD_CASES) {
        SectionRequest request{};
        request.kind = c.kind;
        request.record_number = c.record;
        request.plate_kind = c.plate_kind;
        SectionCheckData data{};
        data.options[SECCHK_OPT_PLASTIC] = c.selector;
        data.options[SECCHK_OPT_CT] = c.ct;
        data.options[SECCHK_OPT_ELASTIC] = c.elastic;
        data.options[SECCHK_OPT_ELEMENTS] = c.elements;
        data.part_code = c.part_code;
        int options[2] = {c.opt0, c.opt1};
        // The buffer starts zeroed and strncpy stops one short of its size, so the name stays
        // terminated whatever its length. The names carry the four leading characters of a request
        // name.
        char name[SECTION_REQUEST_NAME_SIZE] = {};
        std::strncpy(name, c.name, sizeof name - 1);
        // Without an options word a null pointer is passed, which the selection treats as DIN.
        int word = Select_Section_Check_Methods(c.has_options ? options : nullptr, &request, name, &data, c.three_d);
        EXPECT_EQ(word, c.expected) << c.what;
    }
}

TEST(SectionCheckMethods, MissingRecordsSelectNothing)
{
    SectionRequest request{};
    SectionCheckData data{};
    // An option that would select methods is set, so the 0 expected for a missing record is not
    // just the result of empty options.
    data.options[SECCHK_OPT_ELASTIC] = 7;
    EXPECT_EQ(Select_Section_Check_Methods(nullptr, nullptr, "", &data, 0), 0);
    EXPECT_EQ(Select_Section_Check_Methods(nullptr, &request, "", nullptr, 0), 0);
    // The code numbers differ from those in the options word: here 1 is EN and 2 is DIN, there 0
    // is DIN and 2 aluminium.
    EXPECT_EQ(Get_Elastic_Fallback_Methods(1), 0x10);
    EXPECT_EQ(Get_Elastic_Fallback_Methods(2), 0x3fc);
}

TEST(SectionCheckSettings, InitialValuesAndSetters)
{
    EXPECT_DOUBLE_EQ(Get_Alu_Yield_Criterion_C(), 1.2);
    // The setter returns the value that held before, so a caller can put it back later.
    EXPECT_DOUBLE_EQ(Set_Alu_Yield_Criterion_C(1.5), 1.2);
    // Zero is no criterion but a request for the initial value 1.2; the call still returns the 1.5
    // it replaces. Negative values act the same way.
    EXPECT_DOUBLE_EQ(Set_Alu_Yield_Criterion_C(0.0), 1.5);
    EXPECT_DOUBLE_EQ(Get_Alu_Yield_Criterion_C(), 1.2);
    Set_Alu_Yield_Criterion_C(2.0);
    Set_Alu_Yield_Criterion_C(-1.0);
    EXPECT_DOUBLE_EQ(Get_Alu_Yield_Criterion_C(), 1.2);
    // NaN compares false with everything, so a plain test for values <= 0 would let it through.
    Set_Alu_Yield_Criterion_C(NAN);
    EXPECT_DOUBLE_EQ(Get_Alu_Yield_Criterion_C(), 1.2);

    EXPECT_EQ(Set_Section_Check_EN_Symbols(1), 0);
    EXPECT_EQ(Get_Section_Check_EN_Symbols(), 1);

    // Any non-zero value switches the setting on and is stored as 1, hence the 1 returned by the
    // call that switches it off.
    EXPECT_EQ(Set_Keep_Plastic_Results(5), 0);
    EXPECT_EQ(Get_Keep_Plastic_Results(), 1);
    EXPECT_NE(Get_Kept_Plastic_Results(), nullptr);
    EXPECT_EQ(Set_Keep_Plastic_Results(0), 1);
    // The pointer is available only while results are being kept; fetch it again after the switch
    // has changed.
    EXPECT_EQ(Get_Kept_Plastic_Results(), nullptr);
}

TEST(SectionCheckSettings, SectionValuesModeResolvesPerCheckAndInvalidatesOnChange)
{
    // Under the initial mode 4096 the resolved mode depends on both arguments, as the three calls
    // below show. The expectation needs a process in which no mode was set before.
    EXPECT_EQ(Get_Section_Values_Mode(), 4096);
    EXPECT_EQ(Resolve_Section_Values_Mode(1, 0), 4);
    EXPECT_EQ(Resolve_Section_Values_Mode(12, 1), 7);
    EXPECT_EQ(Resolve_Section_Values_Mode(1, 1), 1);

    // This is the stored key itself, not a copy: writing to it and reading it back shows what the
    // setter does to the cache.
    DwqbInputKey *key = Get_DWQB_Stored_Input();
    key->kind = 3; // a valid cached key
    EXPECT_EQ(Set_Section_Values_Mode(4096), 4096);
    EXPECT_EQ(key->kind, 3) << "the same mode keeps the cache";
    // Values stored under the old mode would be wrong for the new one, so a real change marks the
    // key invalid.
    EXPECT_EQ(Set_Section_Values_Mode(2), 4096);
    EXPECT_EQ(key->kind, DWQB_KEY_INVALID);
    // A mode set explicitly wins over the choice per check: the same arguments gave 7 above.
    EXPECT_EQ(Resolve_Section_Values_Mode(12, 1), 2);
}

TEST(SectionCheckSettings, GradeLookupsByCodeSet)
{
    // Options words that differ in the first word only: 1 for EN, 0 for DIN, 2 for aluminium.
    int en_steel[2] = {1, 0}, din[2] = {0, 0}, alu[2] = {2, 0};
    // The upper half of the id is replaced, not added to: 0x70005 becomes 0x10005 for EN, and for
    // DIN the half is cleared, leaving 5.
    EXPECT_EQ(Make_Check_Grade_Id(en_steel, 0x70005), 0x10005);
    EXPECT_EQ(Make_Check_Grade_Id(din, 0x10005), 5);
    // Missing options count as EN here, whereas the method selection takes them as DIN.
    EXPECT_EQ(Make_Check_Grade_Id(nullptr, 5), 0x10005);
    EXPECT_EQ(Make_Grade_Id_For_Code(2, 0x10003), 3);

    // Without options the lookups return fixed values, 235 for f_y and 210000 and 81000 for E and
    // G, and no grade name.
    EXPECT_DOUBLE_EQ(Get_Check_Fy(nullptr, 5, 10), 235.0);
    EXPECT_DOUBLE_EQ(Get_Check_Fy(en_steel, 0x10005, 10), Get_Stguete_Fy(0x10005, 10));
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Check_E_G(nullptr, 5, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_DOUBLE_EQ(Get_Check_E_G(en_steel, 0x10005, &G), Get_Stguete_E_G(0x10005, nullptr));
    EXPECT_STREQ(Get_Check_Grade_Name(nullptr, 5), "?????");

    EXPECT_EQ(Check_Check_Grade_Known(en_steel, 0x10005), 1);
    // A row that was found proves nothing, since an unknown id yields the default row.
    EXPECT_EQ(Check_Check_Grade_Known(en_steel, 0x10000 | 500), 0) << "an unknown id finds the default row";
    EXPECT_STREQ(Get_Check_Grade_Name(en_steel, 0x10000 | 500), "?????");
    EXPECT_EQ(Check_Check_Grade_Known(alu, 9999), 0);
}

TEST(SectionCheckParts, ThreeFamiliesShareThePartCodeAndBlock)
{
    SectionCheckData data{};
    // A code set through one family must be read back through another, because they share a single
    // field in the data record.
    Set_TSV_Part_Code(nullptr, &data, 0x1000003);
    EXPECT_EQ(Get_PLO_Part_Code(nullptr, &data), 0x1000003);
    Set_TSV_Ex_Part_Code(nullptr, &data, 7);
    EXPECT_EQ(Get_TSV_Part_Code(nullptr, &data), 7);
    EXPECT_EQ(Get_TSV_Part_Block(nullptr, &data), data.part_block);
    EXPECT_EQ(Get_PLO_Part_Block(nullptr, &data), data.part_block);
    EXPECT_EQ(Get_TSV_Ex_Part_Block(nullptr, &data), data.part_block);
    // Missing data gives a null block and code 0, so callers must be ready for both.
    EXPECT_EQ(Get_TSV_Part_Block(nullptr, nullptr), nullptr);
    EXPECT_EQ(Get_TSV_Ex_Part_Code(nullptr, nullptr), 0);
}

// A web plate 20 cm x 1 cm carrying V_z alone: tau = V / A; with St Venant
// torsion the rectangle's 2 T / ((2b - t) t²) adds on top.
TEST(SectionCheckParts, PartStressesByHand)
{
    TsgPart part{};
    part.id = 4;
    part.y = 1.5;
    part.z = -2.0;
    // Despite its name the field is passed on and comes out as value.
    part.unused = 7.0;
    part.share[TSG_FZ2] = 1.0; // the part takes all of V_z in its second direction
    part.share[TSG_T4] = 1.0;  // and all of the St Venant torque
    // The part stores the reciprocal of its area: tau = 100 * 1/20 = 5.
    part.inv_area[0] = part.inv_area[1] = 1.0 / 20.0;
    part.torsion_factor = 4.0 / ((2 * 20.0 - 1.0) * 1.0 * 1.0);
    // The third force is V_z; the torque stays 0 until the second calculation.
    SectionCheckForces f{0, 0, 100.0, 0, 0, 0, 0, 0};
    TsgLeafForces out{};
    ASSERT_EQ(Calc_TSG_Part_Stresses(&f, &part, 23.5, &out), 1);
    EXPECT_EQ(out.id, 4);
    EXPECT_DOUBLE_EQ(out.y, 1.5);
    EXPECT_DOUBLE_EQ(out.z, -2.0);
    EXPECT_DOUBLE_EQ(out.value, 7.0);
    EXPECT_DOUBLE_EQ(out.v_z, 100.0);
    EXPECT_DOUBLE_EQ(out.v_y, 0.0);
    EXPECT_DOUBLE_EQ(out.tau, 5.0);
    // The shear stress times sqrt(3) over f_y: 5 * 1.732 / 23.5 is about 0.37.
    EXPECT_DOUBLE_EQ(out.utilisation, 5.0 * std::sqrt(3.0) / 23.5);

    f.t_t = 39.0; // tau_T = 2 * 39 / (39 * 1) = 2
    ASSERT_EQ(Calc_TSG_Part_Stresses(&f, &part, 0.0, &out), 1);
    EXPECT_DOUBLE_EQ(out.t_t, 39.0);
    // The torsion stress 2 is added outside the root, where the 25 is the square of the 5 from
    // V_z. The total 2 + sqrt(29) is about 7.39.
    EXPECT_NEAR(out.tau, 2.0 + std::sqrt(25.0 + 4.0), 1e-12);
    EXPECT_DOUBLE_EQ(out.utilisation, 0.0) << "f_y = 0 leaves the utilisation at 0";

    // With reciprocal areas of 0 an empty part divides by nothing and gives tau = 0, replacing the
    // value left in out by the call before.
    TsgPart empty{};
    ASSERT_EQ(Calc_TSG_Part_Stresses(&f, &empty, 23.5, &out), 1);
    EXPECT_DOUBLE_EQ(out.tau, 0.0);
    EXPECT_EQ(Calc_TSG_Part_Stresses(nullptr, &part, 23.5, &out), 0);
    EXPECT_EQ(Calc_TSG_Part_Stresses(&f, nullptr, 23.5, &out), 0);
    EXPECT_EQ(Calc_TSG_Part_Stresses(&f, &part, 23.5, nullptr), 0);
}

TEST(SectionCheckParts, ScaleSectionForces)
{
    SectionCheckForces f{1, 2, 3, 4, 5, 6, 7, 8};
    // Scales in place and returns its argument, so calls can be chained; a null pointer comes back
    // as null. The first and last of the eight values are checked.
    EXPECT_EQ(Scale_Section_Forces(&f, 2.0), &f);
    EXPECT_DOUBLE_EQ(f.n, 2);
    EXPECT_DOUBLE_EQ(f.b, 16);
    EXPECT_EQ(Scale_Section_Forces(nullptr, 2.0), nullptr);
}

} // namespace

} } // namespace secmethod_test
