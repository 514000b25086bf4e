// Material record: strengths by thickness band, national-annex beta_w,
// legacy catalogue and aluminium kinds, user values, file block, print lines.
#include "material/material.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/alguete.h"
#include "kvixextr/stguete.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace material_test { namespace {

namespace {

struct MaterialTest : ::testing::Test {
    testutil::Capture out;
    MaterialRecord m;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Material(&m);
    }
};

struct BandCase {
    int grade;
    double t, fy, fu;
    int result;
    const char *what;
};

// The material's data check into a report: a user material whose f_u lies
// below its f_y is refused with the label before line and box; a report
// that held a refusal before keeps it and stays failed.
TEST_F(MaterialTest, DataCheckIntoAReport)
{
    m.user_values = 1;
    m.fy1 = 355;
    m.fu1 = 300;
    InputCheckReport r;
    Note_Input_Line(&r, "earlier\n");
    r.result = CHECK_FAILED;
    EXPECT_EQ(Note_Material_Check(&m, 10, "Blech: ", &r), CHECK_FAILED);
    ASSERT_EQ(r.pieces.size(), 2u);
    EXPECT_EQ(r.pieces[0].text, "earlier\n");
    EXPECT_EQ(r.pieces[1].text,
              std::string(OLI_Line_Prefix) +
                  "Blech: Zugfestigkeit f╬\\u╬r = 300.0 N/mm² < Streckgrenze f╬\\y╬r = 355.0 N/mm²  " +
                  Get_OLI_Not_Ok() + "\n");
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0], "Blech: Zugfestigkeit fu = 300.0 N/mm² < Streckgrenze fy = 355.0 N/mm²");
    // A grade that passes adds nothing and leaves the failure standing.
    MaterialRecord s235;
    Init_Material(&s235);
    EXPECT_EQ(Note_Material_Check(&s235, 10, "", &r), CHECK_PASSED);
    EXPECT_EQ(r.pieces.size(), 2u);
    EXPECT_EQ(r.result, CHECK_FAILED);
    EXPECT_EQ(Calc_Material_Check(&s235, 10, "").result, CHECK_PASSED);
    EXPECT_EQ(Calc_Material_Check(nullptr, 10, "").result, CHECK_FAILED);
}

TEST_F(MaterialTest, TableGradesByThickness)
{
    const BandCase cases[] = {
        {2, 45, 335, 470, 0, "S355 at 45 mm: second band"},
        {2, 40, 355, 490, 0, "S355 at 40 mm: first band"},
        {2, 40.0009, 355, 490, 0, "below 40.001 mm counts as the first band"},
        {2, 40.002, 335, 470, 0, "just above"},
        {2, 80.05, 335, 470, 0, "80.05 mm is capped at 80 mm"},
        {2, 120, 335, 470, 0, "above 80.1 mm the table still gives the second band"},
        {4, 10, 275, 390, 0, "S275 N/NL"},
        {14, 60, 440, 550, 0, "S460 Q/QL/QL1 at 60 mm"},
        {22, 30, 275, 360, 0, "S275 MH/MLH up to 40 mm"},
        {22, 50, 0, 0, 1, "S275 MH/MLH has no strengths above 40 mm: an error"},
        {25, 40.5, 0, 0, 1, "S460 MH/MLH above 40 mm"},
    };
    for (const BandCase &c : cases) {
        Init_Material(&m);
        m.grade = c.grade;
        EXPECT_EQ(Check_Material(&m, c.t, nullptr, 0, nullptr), c.result) << c.what;
        EXPECT_DOUBLE_EQ(m.fy, c.fy) << c.what;
        EXPECT_DOUBLE_EQ(m.fu, c.fu) << c.what;
        EXPECT_EQ(m.current_grade, c.grade) << c.what;
    }
    // Bands: the second pair is repeated as the third.
    EXPECT_DOUBLE_EQ(m.fy1, 460);
    EXPECT_DOUBLE_EQ(m.fy3, 0);
    m.grade = 5;
    EXPECT_EQ(Check_Material(&m, 1, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(m.fy2, 335);
    EXPECT_DOUBLE_EQ(m.fy3, 335);
    EXPECT_DOUBLE_EQ(m.fu3, 470);
    EXPECT_DOUBLE_EQ(m.E, 210000);
    EXPECT_DOUBLE_EQ(m.G, 210000 * 0.3846153846153846);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);

    // The missing strengths are reported in the print list.
    m.grade = 22;
    EXPECT_EQ(Check_Material(&m, 50, out.f, 1, "Blech 1: "), CHECK_FAILED);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rfind("Blech 1: Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²  ", 0), 0u);
    EXPECT_NE(l[0].find("nicht ok !!"), std::string::npos);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Blech 1: Streckgrenze fy = 0.0 N/mm² < 1 N/mm²");
}

TEST_F(MaterialTest, ThicknessWarningAbove80mm)
{
    m.grade = 2;
    EXPECT_EQ(Check_Material(&m, 80.05, nullptr, 1, "x: "), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(Check_Material(&m, 80.2, nullptr, 1, "x: "), 0);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "x: Stahldicke t = 80.2 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)");
    EXPECT_DOUBLE_EQ(m.fy, 335);
    EXPECT_EQ(Check_Material(&m, 80.2, nullptr, 0, "x: "), CHECK_PASSED);   // no screen flag: no warning
    EXPECT_EQ(Host_Message_Count(), 1);
}

TEST_F(MaterialTest, GermanAnnexBetaW)
{
    struct { int grade; double de, ec; } cases[] = {
        {6, 0.88, 1.00},    // S420 N/NL
        {24, 0.88, 1.00},   // S420 MH/MLH
        {14, 0.85, 1.00},   // S460 Q/QL/QL1
        {3, 0.85, 1.00},    // S450
        {2, 0.90, 0.90},    // S355
        {12, 0.80, 0.80},   // S235 W
        {1, 0.85, 0.85},    // S275
    };
    for (auto &c : cases) {
        Set_NAD_By_Name(NAD_NAME_GERMAN);
        m.grade = c.grade;
        EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
        EXPECT_DOUBLE_EQ(m.beta_w, c.de) << c.grade;
        Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
        EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
        EXPECT_DOUBLE_EQ(m.beta_w, c.ec) << c.grade;
    }
}

TEST_F(MaterialTest, DefaultsAndOddGrades)
{
    Init_Material_Defaults(&m);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.fy, 235);
    EXPECT_DOUBLE_EQ(m.fu, 360);
    EXPECT_DOUBLE_EQ(m.fy2, 215);
    EXPECT_DOUBLE_EQ(m.fu3, 360);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    EXPECT_DOUBLE_EQ(m.G, 80769.23076923077);
    EXPECT_EQ(std::strlen(m.name), 25u);

    Init_Material(&m);
    m.grade = -3;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.fy, 235);

    // Above the table without user values the record's own values stay.
    Init_Material(&m);
    m.grade = 27;
    m.fy = 300;
    m.fu = 500;
    m.E = 200000;
    m.beta_w = 0.7;
    m.nu = 0;
    m.alpha_T = 0;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fy, 300);
    EXPECT_DOUBLE_EQ(m.E, 200000);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.7);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
    EXPECT_DOUBLE_EQ(m.nu, 0.3);
    EXPECT_DOUBLE_EQ(m.G, 200000 * 0.3846153846153846);
    m.fy = 0;   // and none at all: an error
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
}

TEST_F(MaterialTest, LegacyCatalogueKind)
{
    // "S450" is read as S355 from the DIN 18800 set of the catalogue.
    m.kind = MATERIAL_STEEL_CATALOGUE;
    m.grade = 3;
    EXPECT_EQ(Check_Material(&m, 20, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.grade, 2);
    EXPECT_DOUBLE_EQ(m.fy, 360);
    EXPECT_DOUBLE_EQ(m.fy2, 335);
    EXPECT_DOUBLE_EQ(m.fy3, 335);
    EXPECT_DOUBLE_EQ(m.fu, 490);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    EXPECT_EQ(Check_Material(&m, 60, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(m.fy, 335);
    m.grade = 11;   // becomes 10, S420 M/ML (catalogue id 34)
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(m.grade, 10);
    EXPECT_DOUBLE_EQ(m.fy, 420);
    EXPECT_DOUBLE_EQ(m.fu, 520);
}

TEST_F(MaterialTest, UserValues)
{
    m.user_values = 1;
    m.fy1 = 300, m.fu1 = 400, m.fy2 = 280, m.fu2 = 380, m.fy3 = 260, m.fu3 = 360;
    EXPECT_EQ(Check_Material(&m, 100, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fy, 260);   // kind 0 above 80.1 mm: the third band
    m.kind = MATERIAL_STEEL_CATALOGUE;
    EXPECT_EQ(Check_Material(&m, 100, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fy, 280);   // other kinds are capped at 80 mm
    m.kind = MATERIAL_STEEL_TABLE;
    m.grade = 30;
    EXPECT_EQ(Check_Material(&m, 60, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(m.fy, 300);   // a user grade above the table: always the first band
    m.grade = 0;

    m.fu1 = 300 - 0.0005;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fu, 300);
    m.fu1 = 300 - 0.01;
    EXPECT_EQ(Check_Material(&m, 10, out.f, 0, ""), 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rfind("Zugfestigkeit f╬\\u╬r = 300.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²  ", 0), 0u);

    m.fu1 = 400;
    m.E = 0.5;
    EXPECT_EQ(Check_Material(&m, 10, out.f, 1, "P: "), 1);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rfind("P: E-Modul E = 0.5 N/mm² < 1.0 N/mm²  ", 0), 0u);
    EXPECT_STREQ(Host_Get_Message(0)->text, "P: E-Modul E = 0.5 N/mm² < 1.0 N/mm²");

    m.E = 210000;
    m.fy1 = 0.5;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
}

TEST_F(MaterialTest, Aluminium)
{
    m.kind = MATERIAL_ALUMINIUM;
    m.grade = 43;   // 6082 T6/T651 > 6
    EXPECT_EQ(Check_Material(&m, 8, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fy, 255);
    EXPECT_DOUBLE_EQ(m.fu, 300);
    EXPECT_DOUBLE_EQ(m.fy3, 255);
    EXPECT_DOUBLE_EQ(m.E, 70000);
    EXPECT_DOUBLE_EQ(m.G, 26923.076923076922);
    EXPECT_DOUBLE_EQ(m.beta_w, 0);
    EXPECT_DOUBLE_EQ(m.alpha_T, 2.3);

    m.grade = 97;   // names no alloy: an error, not the default row's values in silence
    EXPECT_EQ(Check_Material(&m, 8, out.f, 0, ""), 1);
    EXPECT_NE(Para_Lines(out)[0].find("unbekannte Aluminiumlegierung (Nr. 97)"), std::string::npos);

    m.user_values = 1;
    m.fy1 = 200;
    m.fu1 = 199.5;
    EXPECT_EQ(Check_Material(&m, 8, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.fu, 200);
    m.fu1 = 198;
    EXPECT_EQ(Check_Material(&m, 8, out.f, 0, ""), 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rfind("Zugfestigkeit f╬\\u╬r = 198.0 N/mm² < f╬\\o╬r = 200 N/mm²  ", 0), 0u);
    m.fy1 = 0;
    EXPECT_EQ(Check_Material(&m, 8, out.f, 0, ""), 1);
    EXPECT_EQ(Para_Lines(out)[0].rfind("0,2%-Dehngrenze f╬\\o╬r = 0.0 N/mm² < 1 N/mm²  ", 0), 0u);
}

TEST_F(MaterialTest, GradeNamesFamiliesAndIds)
{
    EXPECT_STREQ(Get_Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Get_Steel_Grade_Name(1, 14), "");
    EXPECT_STREQ(Get_Steel_Grade_Name(0, 26), "");
    EXPECT_STREQ(Get_Steel_Grade_Name(0, -1), "");
    // A name stays valid for the next nine calls.
    const char *first = Get_Steel_Grade_Name(0, 6);
    for (int i = 0; i < 9; ++i)
        Get_Steel_Grade_Name(0, 0);
    EXPECT_STREQ(first, "S420 N/NL");

    // Every table grade lies in exactly one strength family.
    for (int g = 0; g < 26; ++g) {
        int n = Check_Grade_S235_Family(g) + Check_Grade_S275_Family(g) + Check_Grade_S355_Family(g) +
                Check_Grade_S420_Family(g) + Check_Grade_S460_Family(g);
        EXPECT_EQ(n, 1) << g;
        // The family matches the table's yield strength for t <= 40 mm,
        // S450 counting with S460.
        double fy = Steel_Grade_Table[g].fy40;
        EXPECT_EQ(Check_Grade_S420_Family(g), fy == 420) << g;
        EXPECT_EQ(Check_Grade_S460_Family(g), fy == 460 || fy == 440) << g;
    }
    EXPECT_EQ(Check_Grade_S355_Family(26), 0);
    EXPECT_EQ(Check_Weathering_Grade(12) + Check_Weathering_Grade(13), 2);
    EXPECT_EQ(Check_Weathering_Grade(2), 0);

    // Catalogue ids point at rows of the same strength; the inverse map
    // gives the grades 0 to 11 back.
    for (int g = 0; g < 26; ++g) {
        int id = Get_Stguete_Id_Of_Grade(g);
        ASSERT_GT(id, 0) << g;
        if (g != 14) {   // "S460 Q/QL/QL1" is mapped to "S460 N/NL"
            EXPECT_EQ(Get_Stguete_Fy(0x10000 | id, 10), Steel_Grade_Table[g].fy40) << g;
        }
        if (g < 12) {
            EXPECT_EQ(Get_Grade_Of_Stguete_Id(id), g);
        }
    }
    EXPECT_EQ(Get_Stguete_Id_Of_Grade(26), -1);
    EXPECT_EQ(Get_Stguete_Id_Of_Grade(-1), -1);
    EXPECT_EQ(Get_Grade_Of_Stguete_Id(14), -1);

    EXPECT_EQ(Get_Grade_Limit(0, 25, 99), 150.0);
    EXPECT_EQ(Get_Grade_Limit(1, 25, 99), 99.0);
    EXPECT_EQ(Get_Grade_Limit(0, 26, 99), 99.0);
    EXPECT_DOUBLE_EQ(Calc_Design_Strength(355, 1.1), 322.72727272727272);
    EXPECT_DOUBLE_EQ(Calc_Shear_Design_Strength(355, 1.0), 355 / 1.7320508075688772);
    EXPECT_EQ(Calc_Design_Strength(355, 0.001), 0.0);
    EXPECT_EQ(Calc_Shear_Design_Strength(355, 0.0), 0.0);

    EXPECT_STREQ(Get_Stguete_Name_List_Entry(0), "S235 (St37)");
    EXPECT_STREQ(Get_Stguete_Name_List_Entry(3), "---");
    EXPECT_STREQ(Get_Stguete_Name_List_Entry(6), "S460 N/NL");
    EXPECT_STREQ(Get_Stguete_Name_List_Entry(10), "S460 M/ML");
}

TEST_F(MaterialTest, CopyAndCompare)
{
    MaterialRecord a, b;
    Init_Material(&a);
    a.grade = 2;
    EXPECT_EQ(Check_Material(&a, 50, nullptr, 0, nullptr), CHECK_PASSED);
    Copy_Material_For_Thickness(&a, &b, 10);
    EXPECT_DOUBLE_EQ(b.fy, 355);
    Copy_Material_For_Thickness(&a, &b, 90);
    EXPECT_DOUBLE_EQ(b.fy, 335);
    Copy_Material(&a, &b);
    EXPECT_EQ(Compare_Material(&a, &b), 1);
    std::memcpy(b.name, "anders", 7);
    b.current_grade = 9;
    EXPECT_EQ(Compare_Material(&a, &b), 1);   // name and current grade do not count
    b.fy1 = 1;                                 // bands count only for user values
    EXPECT_EQ(Compare_Material(&a, &b), 1);
    a.user_values = b.user_values = 1;
    EXPECT_EQ(Compare_Material(&a, &b), 0);
    b.fy1 = a.fy1 + 0.009;
    EXPECT_EQ(Compare_Material(&a, &b), 1);
    b.fu += 0.02;
    EXPECT_EQ(Compare_Material(&a, &b), 0);
    EXPECT_EQ(Compare_Material(&a, nullptr), 0);
    Copy_Material(nullptr, &b);
    EXPECT_EQ(b.fy, 0.0);
    EXPECT_EQ(b.E, 210000.0);
}

TEST_F(MaterialTest, FileBlock)
{
    m.grade = 27;
    m.user_values = 1;
    m.fy1 = 300, m.fu1 = 420, m.fy2 = 290, m.fu2 = 410, m.fy3 = 280, m.fu3 = 400;
    m.kind = MATERIAL_STEEL_TABLE;
    std::snprintf(m.name, sizeof m.name, "%s", "Sonderstahl A");
    EXPECT_EQ(Check_Material(&m, 50, nullptr, 0, nullptr), CHECK_PASSED);
    testutil::Capture file;
    ASSERT_EQ(Write_Material(file.f, &m), 0);
    // G = E / (2 (1 + nu)) written with the digits that read back as it.
    EXPECT_EQ(file.text(), " 2\n 27 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.23076923077 1.200000"
                           " 300.000000 420.000000 290.000000 410.000000 280.000000 400.000000\n"
                           " Sonderstahl~A~~~~~~~~~~~~\n");
    rewind(file.f);
    MaterialRecord r;
    Init_Material(&r);
    r.kind = 5;   // the kind is not part of the block
    ASSERT_EQ(Read_Material(file.f, &r), 0);
    EXPECT_EQ(r.kind, 5);
    r.kind = 0;
    EXPECT_STREQ(r.name, "Sonderstahl A            ");
    EXPECT_DOUBLE_EQ(r.fy, 300);   // checked for t = 0
    EXPECT_DOUBLE_EQ(r.fu3, 400);
    EXPECT_EQ(r.G, m.G);

    // Version 0 puts its one pair into all three bands.
    testutil::Capture v0;
    fputs(" 0\n 2 1 310.0 450.0 0.9 210000 0.3 80769.2 1.2\n", v0.f);
    rewind(v0.f);
    ASSERT_EQ(Read_Material(v0.f, &r), 0);
    EXPECT_DOUBLE_EQ(r.fy3, 310);
    EXPECT_DOUBLE_EQ(r.fu2, 450);
    EXPECT_STREQ(r.name, "Sonderstahl A            ");

    // Refused: a newer block, a block cut short, a name too long for the field,
    // a number that is not finite. The record stays as it was.
    const char *bad[] = {
        " 3\n 2 0 0 0 0.9 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n x\n",
        " 2\n 2 0 0 0 0.9 210000 0.3",
        " 2\n 2 0 0 0 0.9 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n 0123456789012345678901234567\n",
        " 2\n 2 0 0 0 nan 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n x\n",
        // a grade that names no grade, without user values: nothing to take
        " 2\n 40 0 0 0 0.8 210000 0.3 80769.2 1.2 355 490 335 470 335 470\n x\n",
        " 2\n -2 0 0 0 0.8 210000 0.3 80769.2 1.2 355 490 335 470 335 470\n x\n",
    };
    for (const char *text : bad) {
        testutil::Capture in;
        fputs(text, in.f);
        rewind(in.f);
        MaterialRecord s;
        std::memcpy(&s, &r, sizeof s);
        EXPECT_EQ(Read_Material(in.f, &s), 1) << text;
        EXPECT_EQ(std::memcmp(&s, &r, sizeof s), 0) << text;
    }
    ASSERT_EQ(Host_Message_Count(), 1);   // the newer block's message
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("Die Eingabedatei ist aktueller"), std::string::npos);
    EXPECT_EQ(Write_Material(nullptr, &m), 1);
    EXPECT_EQ(Read_Material(file.f, nullptr), 1);
}

// A grade whose strengths are the record's own (a stainless row) takes them
// from the block, never from the record the block is read over.
TEST_F(MaterialTest, BlockNeverKeepsTheStrengthsOfTheRecordReadOver)
{
    MaterialRecord r;
    Init_Material(&r);
    r.grade = 2;   // S355
    ASSERT_EQ(Check_Material(&r, 10, nullptr, 0, nullptr), 0);
    ASSERT_DOUBLE_EQ(r.fy, 355);
    testutil::Capture in;
    fputs(" 2\n 26 0 0 0 0.8 200000 0.3 76923.1 1.6 210 520 210 520 210 520\n 1.4301\n", in.f);
    rewind(in.f);
    ASSERT_EQ(Read_Material(in.f, &r), 0);
    EXPECT_EQ(r.grade, 26);
    EXPECT_DOUBLE_EQ(r.fy, 210);
    EXPECT_DOUBLE_EQ(r.fu, 520);
}

TEST_F(MaterialTest, PrintLines)
{
    m.grade = 2;
    std::snprintf(m.name, sizeof m.name, "%s", "  Träger  ");
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
    Print_Material(&m, out.f, 0x86, 1, "1");
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "Stahlgüte S355  (Träger), Rechenparameter:");
    EXPECT_EQ(l[1], "char. Streckgrenze f╬\\y1╬r = 355.0 N/mm²");
    EXPECT_EQ(l[2], "char. Zugfestigkeit f╬\\u1╬r = 490.0 N/mm²");
    EXPECT_EQ(l[3], "Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 0.90");
    EXPECT_EQ(l[4], "Elastizitätsmodul E╬\\1╬r = 210000.0 N/mm²");
    EXPECT_EQ(l[5], "Temperaturausdehnungskoeffizient ║╬\\T1╬r = 1.20╬/.╬r10╬/-5╬r 1/K");

    Print_Material(&m, out.f, 0x86, 0, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Stahlgüte S355  (Träger)");

    m.user_values = 1;
    Print_Material_Bands(&m, out.f, 0x04, 0, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Träger, Stahlparameter:");
    EXPECT_EQ(l[1], "char. Streckgrenze f╬\\y,t¾40mm╬r = 355.0 N/mm²,  f╬\\y,t¾80mm╬r = 335.0 N/mm²,  "
                    "f╬\\y,t>80mm╬r = 335.0 N/mm²");

    // Legacy kind: the bands of the catalogue row.
    Init_Material(&m);
    m.kind = MATERIAL_STEEL_CATALOGUE;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
    Print_Material_Bands(&m, out.f, 0, 1, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "Stahlgüte S235, Rechenparameter:");
    EXPECT_EQ(l[1], "char. Streckgrenze f╬\\y,t¾40mm╬r = 240.0 N/mm²,  f╬\\y,t¾80mm╬r = 215.0 N/mm²,  "
                    "f╬\\y,t>80mm╬r = 215.0 N/mm²");

    Init_Material(&m);
    m.kind = MATERIAL_ALUMINIUM;
    m.grade = 30;
    EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), CHECK_PASSED);
    Print_Material(&m, out.f, 0x04, 1, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Legierung 5083, O/H111, t ¾ 50 mm, Rechenparameter:");
    EXPECT_EQ(l[1], "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 125.0 N/mm²");
    EXPECT_EQ(l[3], "Elastizitätsmodul E╬\\╬r = 70000.0 N/mm²");

    m.grade = STEEL_GRADE_STAINLESS;
    m.kind = MATERIAL_STEEL_TABLE;
    m.fy = 210;
    Print_Material(&m, out.f, 0, 0, "");
    EXPECT_EQ(Para_Lines(out)[0], "Stahlgüte , Edelstahl");
    m.kind = 4;
    Print_Material(&m, out.f, 0, 1, "");
    EXPECT_TRUE(Para_Lines(out).empty());
}
} // namespace

} } // namespace material_test
