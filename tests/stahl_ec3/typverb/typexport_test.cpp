// Export file for the sibling hinged-connection program: the block read back
// by the hinged-connection reader, the load flag, the national-annex key
// after the block, and a failed write that leaves the old file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/hostmsg.h"
#include "stahl_ec3/gelenkanschl/gelenkio.h"
#include "stahl_ec3/typverb/typconv.h"
#include "stahl_ec3/typverb/typexport.h"
#include "tests/stahl_ec3/typverb/typtest.h"
#include "vyrlib/names.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typexport_test { namespace {

namespace {

class Export : public typtest::TypedFixture {
protected:
    testutil::TempDir temp{"typexport"};
    testutil::TempDir project{"typexportproject"};
    testutil::EnvGuard temp_env{"TEMP", temp.path.c_str()};
    testutil::ChdirGuard in_project{project.path};
    std::string Path() { return project.File("7K-ORSEL#export.dat"); }

    void Three_Loads()
    {
        Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_HINGE);
        for (int i = 0; i < 3; ++i) {
            rec.loads.rows_b[i].V1z = 10000.0 * (i + 1);
            std::snprintf(rec.loads.rows_b[i].name, sizeof rec.loads.rows_b[i].name, "LK %d", i + 1);
        }
    }
    // Reads the export file's block back; the rest of the file after it.
    std::string Read_Back(GelenkanschlRecord *back)
    {
        FILE *f = std::fopen(Path().c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f)
            return "";
        EXPECT_EQ(Read_Gelenkanschl(f, back), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        std::string rest = testutil::Rest_Of(f);
        std::fclose(f);
        return rest;
    }
};

// The inputs of the connection's one side and its model as the reader gives
// them back; the reader completes what the block leaves open (the side that
// is not present, the bolts' material) and pads the profile names.
void expect_same_connection(GelenkanschlRecord &back, const GelenkanschlRecord &conv)
{
    for (SteelProfile *p : {&back.model.ht_profile, &back.model.side[0].nt_profile, &back.model.side[0].cleat_profile})
        Trim_Both_Ends(p->name);
    const GelenkanschlModel &a = back.model, &b = conv.model;
    const GelenkanschlSide &x = a.side[0], &y = b.side[0];
    EXPECT_EQ(back.design_code, conv.design_code);
    EXPECT_EQ(back.check_connection, conv.check_connection);
    EXPECT_EQ(back.check_nt_section, conv.check_nt_section);
    EXPECT_EQ(back.check_welds, conv.check_welds);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.eccs_design, b.eccs_design);
    EXPECT_EQ(a.check_model_safety, b.check_model_safety);
    EXPECT_DOUBLE_EQ(a.gamma_M, b.gamma_M);
    EXPECT_EQ(Compare_Profile(&a.ht_profile, &b.ht_profile), COMPARE_SAME);
    EXPECT_EQ(Compare_Profile(&x.nt_profile, &y.nt_profile), COMPARE_SAME);
    EXPECT_EQ(Compare_Plate(&x.end_plate, &y.end_plate), COMPARE_SAME);
    EXPECT_EQ(x.present, 1);
    EXPECT_EQ(a.side[1].present, 0);
    const double xs[] = {x.b_a, x.e_o, x.e_u, x.a_o, x.a_u, x.s, x.ue_o, x.h_o, x.h_u, x.ue_u, x.ht_e_z0, x.ht_e_x0,
                         x.nt_e_z0, x.nt_e_x0};
    const double ys[] = {y.b_a, y.e_o, y.e_u, y.a_o, y.a_u, y.s, y.ue_o, y.h_o, y.h_u, y.ue_u, y.ht_e_z0, y.ht_e_x0,
                         y.nt_e_z0, y.nt_e_x0};
    for (size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i)
        EXPECT_NEAR(xs[i], ys[i], 1e-6) << "value " << i;
    EXPECT_EQ(x.ht_n_z, y.ht_n_z);
    EXPECT_EQ(x.ht_n_x, y.ht_n_x);
    EXPECT_EQ(x.nt_n_z, y.nt_n_z);
    EXPECT_EQ(x.nt_n_x, y.nt_n_x);
    for (int i = 0; i < x.ht_n_z - 1; ++i)
        EXPECT_NEAR(x.ht_p_z[i], y.ht_p_z[i], 1e-6);
    EXPECT_EQ(x.ht_fastener.size, y.ht_fastener.size);
    EXPECT_EQ(x.ht_fastener.bolt_class, y.ht_fastener.bolt_class);
    EXPECT_EQ(a.common_material.grade, b.common_material.grade);
}

TEST_F(Export, BlockReadsBackAsTheCalculationSeesIt)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    rec.mirrored = 1;
    rec.steel_grade = 2;
    Three_Loads();
    ASSERT_EQ(Write_Typverb_Export_File(&rec), TYPVERB_EXPORT_OK);
    GelenkanschlRecord back{}, conv{};
    const std::string rest = Read_Back(&back);
    ASSERT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, &conv), TYPVERB_CONVERT_OK);
    // The model as the calculation converts it, mirrored values included.
    expect_same_connection(back, conv);
    EXPECT_DOUBLE_EQ(back.model.side[0].ue_o, 105.0); // 435 - 290 - 72.5 + ... swapped with ü_u
    EXPECT_EQ(back.check_loads, 1);
    ASSERT_EQ(back.loads.count, 3);
    EXPECT_EQ(back.loads.mode, GELENKLASTEN_MODE_HINGE);
    EXPECT_DOUBLE_EQ(back.loads.rows_b[2].V1z, 30000.0);
    EXPECT_STREQ(back.loads.rows_b[1].name, "LK 2");
    EXPECT_EQ(back.print_options.results_mode, rec.props.results_mode);
    // The national-annex selection follows the block.
    EXPECT_NE(rest.find("ACTIV_NADNAME"), std::string::npos) << rest;
    Free_Gelenkanschl(&back);
    Free_Gelenkanschl(&conv);
}

TEST_F(Export, EveryTypeReadsBack)
{
    Sample_Catalog();
    for (int number : {(int)TYPVERB_DEFAULT_ENTRY, 107, 260, 313}) { // IS, IW, IG, IK
        SCOPED_TRACE(number);
        Use(number, 100.0);
        testutil::Capture c;
        ASSERT_EQ(Export_Typverb(c.f, &rec), IO_OK);
        std::rewind(c.f);
        GelenkanschlRecord back{}, conv{};
        ASSERT_EQ(Read_Gelenkanschl(c.f, &back), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        (void)Convert_Typverb_To_Gelenkanschl(&rec, &conv);
        expect_same_connection(back, conv);
        if (rec.type == TYPVERB_IW || rec.type == TYPVERB_IG) { // the others have no cleats to read back
            EXPECT_EQ(Compare_Profile(&back.model.side[0].cleat_profile, &conv.model.side[0].cleat_profile),
                      COMPARE_SAME);
        }
        Free_Gelenkanschl(&back);
        Free_Gelenkanschl(&conv);
    }
}

TEST_F(Export, WithoutLoadsTheBlockSaysSo)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0); // mode 3 as initialised
    ASSERT_EQ(Write_Typverb_Export_File(&rec), TYPVERB_EXPORT_OK);
    GelenkanschlRecord back{};
    (void)Read_Back(&back);
    EXPECT_EQ(back.check_loads, 0);
    EXPECT_EQ(back.loads.count, 1);
    EXPECT_EQ(back.loads.mode, GELENKLASTEN_MODE_REFERENCE);
    Free_Gelenkanschl(&back);
}

TEST_F(Export, UnknownProfileIsExportedAsFarAsConverted)
{
    Catalog(" 1\n 1 IPE999 1 M20 4.6 4 0.0 200.0 IS 0 0\n");
    Use(1, 100.0);
    testutil::Capture c;
    ASSERT_EQ(Export_Typverb(c.f, &rec), IO_OK);
    EXPECT_EQ(Export_Typverb(nullptr, &rec), IO_FAILED);
    EXPECT_EQ(Export_Typverb(c.f, nullptr), IO_FAILED);
}

TEST_F(Export, FailuresAreReportedAndLoseNothing)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Host_Set_Message_Echo(0);
    // The old export stays when the new one cannot be written whole: a
    // connection with more bolt rows than a block can hold fails the writer.
    std::ofstream(Path()) << "old export\n";
    rec.entry.bolt_rows = 50; // 25 rows
    EXPECT_EQ(Export_Typverb_With_Message(&rec), TYPVERB_EXPORT_WRITE_FAILED);
    EXPECT_EQ(testutil::File_Text(Path()), "old export\n");
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Message(0)->text).find("Die Daten wurden exportiert."), std::string::npos);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("nicht exportiert"), std::string::npos);
    EXPECT_STREQ(Host_Get_Message(0)->title, "Daten exportieren") << "the box names its action";
    for (const auto &entry : std::filesystem::directory_iterator(project.path))
        EXPECT_EQ(entry.path().filename(), "7K-ORSEL#export.dat"); // no temporary file left
    Host_Clear_Messages();
    // The export goes into the project folder beside the input, never into
    // TEMP, and needs no TEMP at all; the message says where it went.
    rec.entry.bolt_rows = 4;
    {
        testutil::EnvGuard none{"TEMP", nullptr};
        EXPECT_EQ(Export_Typverb_With_Message(&rec), TYPVERB_EXPORT_OK);
    }
    EXPECT_EQ(testutil::File_Text(Path()).rfind(" 5\n", 0), 0u) << "the hinged-connection block";
    EXPECT_TRUE(std::filesystem::is_empty(temp.path));
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Message(0)->text), "Die Daten wurden exportiert.\nDatei: " + Path());
    EXPECT_STREQ(Host_Get_Message(0)->title, "Daten exportieren");
}

} // namespace

} } // namespace typexport_test
