// Set files: format, reading, the shipped built-in sets, user files and the
// conversion of the old single-file list.
#include <cstring>

#include "host/hostmsg.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace file_test { namespace {

namespace {

// Sets are large; tests keep them in static storage.
NadParamSet Set_A, Set_B;

std::string Set_Text(const NadParamSet &s)
{
    return Written([&](FILE *f) { EXPECT_EQ(Write_NAD_File(f, &s), 1); });
}

// Every part that a set file carries compares equal (the compare functions of
// EC6 and EC9 answer 1 for equal records, the others 0).
void Expect_Same_Parts(const NadParamSet &a, const NadParamSet &b)
{
    EXPECT_EQ(Compare_NAD_EC0(&a.ec0, &b.ec0), 0);
    EXPECT_EQ(Compare_NAD_EC2(&a.ec2, &b.ec2), 0);
    EXPECT_EQ(Compare_NAD_EC3(&a.ec3, &b.ec3), 0);
    EXPECT_EQ(Compare_NAD_EC5(&a.ec5, &b.ec5), 0);
    EXPECT_EQ(Compare_NAD_EC6(&a.ec6, &b.ec6), 1);
    EXPECT_EQ(Compare_NAD_EC9(&a.ec9, &b.ec9), 1);
    EXPECT_EQ(a.ec2.national_code, b.ec2.national_code);
    EXPECT_EQ(a.ec3.national_code, b.ec3.national_code);
    EXPECT_EQ(a.ec5.national_code, b.ec5.national_code);
    EXPECT_EQ(a.ec6.national_code, b.ec6.national_code);
    EXPECT_EQ(a.ec9.national_code, b.ec9.national_code);
}

int Read_Set_Text(const std::string &text, NadParamSet *s)
{
    FILE *f = Stream_Of(text);
    int r = Read_NAD_File(f, s);
    std::fclose(f);
    return r;
}

// The folders DATA (with the shipped sets) and DRAM of one test.
struct SetFolders {
    NadTempDir data, dram, exec;
    NadEnv e_data, e_dram, e_exec;
    SetFolders()
        : e_data("DATA", data.path.c_str()), e_dram("DRAM", dram.path.c_str()), e_exec("EXEC", exec.path.c_str())
    {
        data.Put("NAD/Deutschland.NAD", Shipped_NAD("Deutschland.NAD"));
        data.Put("NAD/Standard.NAD", Shipped_NAD("Standard.NAD"));
        std::filesystem::create_directories(dram.File("NADS"));
    }
};

} // namespace

TEST(NadFile, WritesHeaderAndSectionsInOrder)
{
    Init_NAD_Set_DE(&Set_A);
    std::string text = Set_Text(Set_A);
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE"
                         "Deutschland\xAF 1\n\n\n#EC0\n",
                         0),
              0u);
    size_t at = 0;
    for (const char *marker : {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"}) {
        size_t next = text.find(marker);
        ASSERT_NE(next, std::string::npos) << marker;
        EXPECT_GE(next, at) << marker;
        at = next;
    }
    EXPECT_EQ(text.find("#EC1"), std::string::npos);
}

// A set with values of its own survives write, read and write unchanged.
TEST(NadFile, WriteReadWriteUnchanged)
{
    Init_NAD_Set_DE(&Set_A);
    Set_A.flag_index = 7;
    Set_A.national_code = 1;
    std::snprintf(Set_A.name, sizeof Set_A.name, "%s", "Mein Satz äöü");
    Set_A.ec3.ec3_1.gamma_M0 = 1.05;
    Set_A.ec3.ec3_8.gamma_M3_ser = 1.17;
    Set_A.ec2.gamma_c[0] = 1.45;
    Set_A.ec9.gamma_M1 = 1.15;
    Set_A.ec6.gamma_M_masonry[2] = 1.3;
    Set_A.ec0.build_gamma_F[0][1][0] = 1.6;
    // With a national code the fire factors of high-strength concrete are
    // 1.0 whatever a block holds.
    Set_A.ec2.k_hsc_section = 1.0;
    Set_A.ec2.k_m_hsc = 1.0;
    std::string first = Set_Text(Set_A);
    Reset_NAD_Set(&Set_B);
    ASSERT_EQ(Read_Set_Text(first, &Set_B), 1);
    EXPECT_EQ(Set_B.flag_index, 7);
    EXPECT_EQ(Set_B.national_code, 1);
    EXPECT_STREQ(Set_B.name, "Mein Satz äöü");
    EXPECT_DOUBLE_EQ(Set_B.ec3.ec3_1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(Set_B.ec3.ec3_8.gamma_M3_ser, 1.17);
    EXPECT_EQ(Set_Text(Set_B), first);
}

// The shipped files hold the German annex and the recommended values as the
// program knows them, in the writer's own form.
TEST(NadFile, ShippedSetsHoldTheBuiltInValues)
{
    struct {
        const char *file;
        void (*init)(NadParamSet *);
        int flag, code;
        const char *name;
    } cases[] = {
        {"Deutschland.NAD", Init_NAD_Set_DE, 18, 1, "Deutschland"},
        {"Standard.NAD", Reset_NAD_Set, 19, 0, "EC-Standardparameter"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        std::string text = Shipped_NAD(c.file);
        Reset_NAD_Set(&Set_A);
        ASSERT_EQ(Read_Set_Text(text, &Set_A), 1);
        EXPECT_EQ(Set_A.flag_index, c.flag);
        EXPECT_EQ(Set_A.national_code, c.code);
        EXPECT_STREQ(Set_A.name, c.name);
        c.init(&Set_B);
        EXPECT_EQ(Check_NAD_EC2_Options(&Set_B.ec2, 0), 0);
        Set_B.national_code = c.code;
        Set_B.flag_index = c.flag;
        std::snprintf(Set_B.name, sizeof Set_B.name, "%s", c.name);
        // The national code of the parts comes from the header when a set file is opened.
        Set_NAD_EC2_Code(&Set_A.ec2, c.code);
        Set_NAD_EC3_Code(&Set_A.ec3, c.code);
        Set_NAD_EC5_Code(&Set_A.ec5, c.code);
        Set_NAD_EC6_Code(&Set_A.ec6, c.code);
        Set_NAD_EC9_Code(&Set_A.ec9, c.code);
        Expect_Same_Parts(Set_A, Set_B);
        EXPECT_EQ(Set_Text(Set_B), text);
    }
    // German annex to EN 1993-1-1: gamma_M1 = 1.10; recommended: 1.00.
    Reset_NAD_Set(&Set_A);
    Read_Set_Text(Shipped_NAD("Deutschland.NAD"), &Set_A);
    EXPECT_DOUBLE_EQ(Set_A.ec3.ec3_1.gamma_M1, 1.10);
    Reset_NAD_Set(&Set_A);
    Read_Set_Text(Shipped_NAD("Standard.NAD"), &Set_A);
    EXPECT_DOUBLE_EQ(Set_A.ec3.ec3_1.gamma_M1, 1.00);
}

// The shipped German set holds the German rules that an older block of a
// German set gets from its national code: the EN 1992-2 values of blocks up
// to version 16 and the EN 1995 switches and k_shape of blocks up to
// version 14. An older German block and the shipped set must not disagree.
TEST(NadFile, ShippedGermanSetAgreesWithOlderGermanBlocks)
{
    Reset_NAD_Set(&Set_A);
    ASSERT_EQ(Read_Set_Text(Shipped_NAD("Deutschland.NAD"), &Set_A), 1);
    const NadEC2Params &de2 = Set_A.ec2;
    ASSERT_EQ(de2.national_code, 1);

    // The same block as version 14: lines 1 to 24, the version line changed.
    std::string block = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &de2), WRITE_OK); });
    std::istringstream lines(block);
    std::string line, old14;
    for (int n = 1; n <= 24 && std::getline(lines, line); n++)
        old14 += (n == 8 ? std::string(" 14") : line) + "\n";
    NadEC2Params older;
    ASSERT_EQ(Read_Text(old14, &older, Read_NAD_EC2), NAD_READ_OK);
    ASSERT_EQ(older.version, 14);
    const double shipped[] = {de2.bridge_alpha_cc, de2.bridge_alpha_ct, de2.bridge_c_rd_c, de2.bridge_v_min,
                              de2.bridge_k1_shear, de2.bridge_cot_theta_min, de2.bridge_cot_theta_max,
                              de2.bridge_alpha_cw, de2.bridge_nu_1, de2.bridge_k1_fatigue,
                              de2.bridge_as_min_column, de2.bridge_as_min_column_lower,
                              de2.gamma_c_bridge[3], de2.gamma_s_bridge[3], de2.r_sup[0], de2.r_sup[1],
                              de2.r_inf[0], de2.r_inf[1]};
    const double converted[] = {older.bridge_alpha_cc, older.bridge_alpha_ct, older.bridge_c_rd_c,
                                older.bridge_v_min, older.bridge_k1_shear, older.bridge_cot_theta_min,
                                older.bridge_cot_theta_max, older.bridge_alpha_cw, older.bridge_nu_1,
                                older.bridge_k1_fatigue, older.bridge_as_min_column,
                                older.bridge_as_min_column_lower, older.gamma_c_bridge[3],
                                older.gamma_s_bridge[3], older.r_sup[0], older.r_sup[1], older.r_inf[0],
                                older.r_inf[1]};
    for (size_t i = 0; i < sizeof shipped / sizeof shipped[0]; i++)
        EXPECT_DOUBLE_EQ(shipped[i], converted[i]) << "value " << i;
    EXPECT_EQ(de2.opt_bridge_as_min_column, older.opt_bridge_as_min_column);
    EXPECT_EQ(de2.opt_bridge_v_min, older.opt_bridge_v_min);
    EXPECT_EQ(de2.opt_bridge_nu_1, older.opt_bridge_nu_1);
    // The German annex to EN 1992-2: gamma_c 1.3 in accidental situations,
    // r_inf 0.95 and 0.90; cot theta up to 1.75.
    EXPECT_DOUBLE_EQ(de2.gamma_c_bridge[3], 1.3);
    EXPECT_DOUBLE_EQ(de2.r_inf[0], 0.95);
    EXPECT_DOUBLE_EQ(de2.r_inf[1], 0.90);
    EXPECT_DOUBLE_EQ(de2.bridge_cot_theta_max, 1.75);

    // EN 1995: the same block as version 10 (it ends with the fire factor).
    const NadEC5Params &de5 = Set_A.ec5;
    std::string b5 = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &de5), WRITE_OK); });
    ASSERT_EQ(b5.rfind(" 17\n", 0), 0u);
    std::string old10 = " 10" + b5.substr(3);
    // Cut at the line of the switch na21, the first line ending in two blanks.
    old10 = old10.substr(0, old10.rfind('\n', old10.find("  \n")) + 1);
    NadEC5Params older5;
    ASSERT_EQ(Read_Text(old10, &older5, [](FILE *f, NadEC5Params *p) { return Read_NAD_EC5(f, p, 1); }),
              NAD_READ_OK);
    ASSERT_EQ(older5.version, 10);
    EXPECT_EQ(de5.na21, older5.na21);
    EXPECT_EQ(de5.na20, older5.na20);
    EXPECT_EQ(de5.na8_1_6, older5.na8_1_6);
    EXPECT_EQ(de5.na7, older5.na7);
    EXPECT_DOUBLE_EQ(de5.k_shape_factor, older5.k_shape_factor);
    EXPECT_DOUBLE_EQ(de5.k_shape_max, older5.k_shape_max);
    EXPECT_EQ(de5.na21, 1);
    EXPECT_DOUBLE_EQ(de5.k_shape_factor, 0.05);

    // Without its file the program's German set is the same.
    Init_NAD_Set_DE(&Set_B);
    EXPECT_EQ(Compare_NAD_EC5(&Set_B.ec5, &de5), 0);
}

// The German EC2 part comes from the built-in German set; the record keeps
// its own version and spare values.
TEST(NadFile, GermanEC2PartFromTheBuiltInSet)
{
    SetFolders dirs;
    NadEC2Params p;
    Init_NAD_EC2(&p);
    p.version = 7;
    p.spare_value[0] = 3.5;
    Init_NAD_EC2_DE(&p);
    EXPECT_EQ(p.national_code, 1);
    EXPECT_EQ(p.version, 1); // every call starts from the recommended values
    EXPECT_DOUBLE_EQ(p.spare_value[0], 0.0);
    EXPECT_DOUBLE_EQ(p.bridge_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(p.gamma_c_bridge[3], 1.3);
    EXPECT_DOUBLE_EQ(p.k_hsc_section, 1.0);
    EXPECT_DOUBLE_EQ(p.gamma_c[0], 1.5);
    // The program's own German set holds the same EC2 part.
    Init_NAD_Set_DE(&Set_B);
    NadEC2Params de = Set_B.ec2;
    EXPECT_EQ(Compare_NAD_EC2(&p, &de), 0);
}

// DIN EN 1992-1-1/NA 3.1.6(1)P: alpha_cc = 0.85 in the German set, shipped
// and built in (recommended: 1.0). A user set is the user's: one written with
// 1.0 keeps it when it is read again.
TEST(NadFile, GermanAlphaCcAndUserSetsKeepTheirOwn)
{
    SetFolders dirs;
    Reset_NAD_Set(&Set_A);
    ASSERT_EQ(Read_Set_Text(Shipped_NAD("Deutschland.NAD"), &Set_A), 1);
    EXPECT_DOUBLE_EQ(Set_A.ec2.alpha_cc, 0.85);
    Init_NAD_Set_DE(&Set_B);
    EXPECT_DOUBLE_EQ(Set_B.ec2.alpha_cc, 0.85);
    NadEC2Params p;
    Init_NAD_EC2_DE(&p);
    EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
    Reset_NAD_Set(&Set_B);
    EXPECT_DOUBLE_EQ(Set_B.ec2.alpha_cc, 1.0);

    // A user's copy of the German set from before, with 1.0.
    Set_A.ec2.alpha_cc = 1.0;
    std::snprintf(Set_A.name, sizeof Set_A.name, "%s", "Mein Satz");
    Set_A.flag_index = 7;
    Reset_NAD_Set(&Set_B);
    ASSERT_EQ(Read_Set_Text(Set_Text(Set_A), &Set_B), 1);
    EXPECT_DOUBLE_EQ(Set_B.ec2.alpha_cc, 1.0);
    EXPECT_EQ(Set_B.national_code, 1);
}

TEST(NadFile, SectionsInAnyOrderAndMissingSections)
{
    Init_NAD_Set_DE(&Set_A);
    Set_A.ec9.gamma_M1 = 1.23;
    Set_A.ec0.build_gamma_F[0][0][0] = 1.4;
    std::string text = Set_Text(Set_A);
    size_t ec9 = text.find("\n\n#EC9\n");
    size_t ec0 = text.find("\n\n#EC0\n");
    size_t ec2 = text.find("\n\n#EC2\n");
    std::string head = text.substr(0, ec0);
    // EC9 first, then EC0 and the rest.
    std::string moved = head + text.substr(ec9) + text.substr(ec0, ec9 - ec0);
    Reset_NAD_Set(&Set_B);
    ASSERT_EQ(Read_Set_Text(moved, &Set_B), 1);
    EXPECT_DOUBLE_EQ(Set_B.ec9.gamma_M1, 1.23);
    EXPECT_DOUBLE_EQ(Set_B.ec0.build_gamma_F[0][0][0], 1.4);

    // Without "#EC6" the part keeps what it had (the reset's recommended values).
    size_t ec6 = text.find("\n\n#EC6\n");
    std::string no_ec6 = text.substr(0, ec6) + text.substr(ec9);
    Reset_NAD_Set(&Set_B);
    ASSERT_EQ(Read_Set_Text(no_ec6, &Set_B), 1);
    EXPECT_DOUBLE_EQ(Set_B.ec6.gamma_M_masonry[1], 1.5);
    (void)ec2;
}

TEST(NadFile, MagicLine)
{
    Init_NAD_Set_DE(&Set_A);
    std::string text = Set_Text(Set_A);
    std::string v2 = "NAD/Version 2" + text.substr(std::strlen("NAD/Version 1"));
    Reset_NAD_Set(&Set_B);
    EXPECT_EQ(Read_Set_Text(v2, &Set_B), 1);
    EXPECT_STREQ(Set_B.name, "Deutschland");
    for (const char *bad : {"", "NAD/Version x\n", "NAD Version 1\n 18 \xAE"
                                                  "X\xAF 1\n"}) {
        Reset_NAD_Set(&Set_B);
        EXPECT_EQ(Read_Set_Text(bad, &Set_B), 0) << bad;
        EXPECT_STREQ(Set_B.name, "EC-Standard");
        EXPECT_EQ(Set_B.flag_index, 19);
    }
    // A name without its opening quote stays empty; a long name is cut.
    Reset_NAD_Set(&Set_B);
    EXPECT_EQ(Read_Set_Text("NAD/Version 1\n\n 5 Name 1\n", &Set_B), 1);
    EXPECT_EQ(Set_B.flag_index, 5);
    EXPECT_STREQ(Set_B.name, "");
    Reset_NAD_Set(&Set_B);
    EXPECT_EQ(Read_Set_Text("NAD/Version 1\n\n 5 \xAE" + std::string(60, 'n') + "\xAF 1\n", &Set_B), 1);
    EXPECT_EQ(std::string(Set_B.name), std::string(27, 'n'));
    EXPECT_EQ(Set_B.national_code, 1);
}

TEST(NadFile, OpeningUserAndBuiltInFiles)
{
    SetFolders dirs;
    Init_NAD_Set_DE(&Set_A);
    std::snprintf(Set_A.name, sizeof Set_A.name, "%s", "Drei");
    Set_A.national_code = 0;
    ASSERT_EQ(Write_NAD_User_File(3, &Set_A), 1);
    Reset_NAD_Set(&Set_B);
    ASSERT_EQ(Read_NAD_Set_File(3, nullptr, &Set_B), 1);
    EXPECT_EQ(Set_B.user_set, 1);
    EXPECT_STREQ(Set_B.name, "Drei");
    // The header's national code goes to every part.
    EXPECT_EQ(Set_B.ec3.national_code, 0);
    EXPECT_EQ(Set_B.ec2.national_code, 0);

    Reset_NAD_Set(&Set_B);
    Set_B.user_set = 1;
    ASSERT_EQ(Read_NAD_Set_File(0, "Standard", &Set_B), 1);
    EXPECT_EQ(Set_B.user_set, 0);
    EXPECT_EQ(Read_NAD_Set_File(0, "Fehlt", &Set_B), 0);
    EXPECT_EQ(Read_NAD_Set_File(4, nullptr, &Set_B), 0);
    {
        NadEnv no_dram("DRAM", nullptr);
        EXPECT_EQ(Read_NAD_Set_File(3, nullptr, &Set_B), 0);
        EXPECT_EQ(Write_NAD_User_File(3, &Set_A), 0);
    }
    // Deleting, and nothing left behind by the writer.
    EXPECT_EQ(Write_NAD_User_File(3, nullptr), 1);
    EXPECT_FALSE(dirs.dram.Has("NADS/3.NAD"));
    EXPECT_EQ(Write_NAD_User_File(3, nullptr), 0);
    EXPECT_EQ(Write_NAD_User_File(0, &Set_A), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dirs.dram.File("NADS")));
}

// A user set that cannot be put in place is reported as not written, and
// the temporary file is gone.
TEST(NadFile, FailedWriteLeavesNothingBehind)
{
    SetFolders dirs;
    std::string old = dirs.dram.Put("NADS/1.NAD", "old contents\n");
    Init_NAD_Set_DE(&Set_A);
    // A folder in the way of the temporary file's rename.
    std::filesystem::remove(old);
    std::filesystem::create_directories(old + "/inner");
    EXPECT_EQ(Write_NAD_User_File(1, &Set_A), 0);
    EXPECT_TRUE(std::filesystem::is_directory(old));
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(dirs.dram.File("NADS")))
        files += e.is_regular_file();
    EXPECT_EQ(files, 0);
}

// A new user set takes the first free number: the gap a deleted set left is
// filled first.
TEST(NadFile, NextFreeNumberFillsTheFirstGap)
{
    SetFolders dirs;
    Init_NAD_Set_DE(&Set_A);
    EXPECT_EQ(Next_NAD_User_File_Number(), 1);
    for (int n : {1, 2, 4}) {
        std::snprintf(Set_A.name, sizeof Set_A.name, "Satz %d", n);
        ASSERT_EQ(Write_NAD_User_File(n, &Set_A), 1);
    }
    EXPECT_EQ(Next_NAD_User_File_Number(), 3);
    std::snprintf(Set_A.name, sizeof Set_A.name, "%s", "Neu");
    EXPECT_EQ(Add_NAD_User_Set(&Set_A), 3);
    EXPECT_EQ(Next_NAD_User_File_Number(), 5);
    NadEnv no_dram("DRAM", nullptr);
    EXPECT_EQ(Next_NAD_User_File_Number(), 0);
    EXPECT_EQ(Add_NAD_User_Set(&Set_A), 0);
}

// The old list NADs-EC2.DEF is converted into numbered files once, when the
// folder NADS does not exist yet.
TEST(NadFile, OldListConvertedOnce)
{
    NadTempDir dram;
    NadEnv e("DRAM", dram.path.c_str());
    std::string old;
    const char *names[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; i++) {
        NadEC2Params ec2;
        Init_NAD_EC2(&ec2);
        ec2.gamma_c[0] = 1.4 + 0.01 * i;
        old += "#NAD\n " + std::to_string(5 + i) + " \xAE" + names[i] + "\xAF\n";
        old += Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &ec2), WRITE_OK); });
        old += "\nirgendwas\n";
    }
    dram.Put("NADs-EC2.DEF", old);
    Safeguard_Proper_Version();
    for (int i = 0; i < 3; i++) {
        std::string name = "NADS/" + std::to_string(i + 1) + ".NAD";
        ASSERT_TRUE(dram.Has(name)) << name;
        Reset_NAD_Set(&Set_B);
        ASSERT_EQ(Read_Set_Text(dram.Get(name), &Set_B), 1);
        EXPECT_STREQ(Set_B.name, names[i]);
        EXPECT_EQ(Set_B.flag_index, 5 + i);
        EXPECT_EQ(Set_B.national_code, 0);
        EXPECT_NEAR(Set_B.ec2.gamma_c[0], 1.4 + 0.01 * i, 1e-9);
        EXPECT_DOUBLE_EQ(Set_B.ec0.build_gamma_F[0][0][0], 1.35); // no load factors: defaults
    }
    EXPECT_FALSE(dram.Has("NADS/4.NAD"));
    EXPECT_TRUE(dram.Has("NADs-EC2.DEF"));
    // The folder exists now: nothing is converted again.
    std::filesystem::remove(dram.File("NADS/2.NAD"));
    Safeguard_Proper_Version();
    EXPECT_FALSE(dram.Has("NADS/2.NAD"));
}

// A DRAM without the folder NADS and without an old list keeps its state
// through the reading of the set list (a run that saves no set leaves the
// project folder as it was); the first user set written makes the folder.
TEST(NadFile, TheUserFolderIsMadeWithTheFirstSetOnly)
{
    NadTempDir dram;
    NadEnv e("DRAM", dram.path.c_str());
    (void)Read_NAD_Set_List(); // its entries do not matter here
    EXPECT_TRUE(std::filesystem::is_empty(dram.path)) << "nothing is made by reading";
    Init_NAD_Set_DE(&Set_A);
    EXPECT_EQ(Add_NAD_User_Set(&Set_A), 1);
    EXPECT_TRUE(dram.Has("NADS/1.NAD"));
}

// The values of DIN EN 1992-1-1/NA that differ from the recommended ones, by
// clause, in the shipped German set, the program's own German set and the
// German EC2 part that Init_NAD_EC2_DE gives (with and without the file).
TEST(NadFile, GermanEC2AnnexValues)
{
    using P = NadEC2Params;
    struct {
        const char *clause;
        double (*get)(const P &);
        double value;
    } const cases[] = {
        {"2.4.2.4(1) Tab. 2.1DE gamma_c accidental", [](const P &p) { return p.gamma_c[3]; }, 1.3},
        {"2.4.2.4(1) Tab. 2.1DE gamma_s accidental", [](const P &p) { return p.gamma_s[3]; }, 1.0},
        {"2.4.2.4(1) Tab. 2.1DE gamma_c persistent", [](const P &p) { return p.gamma_c[0]; }, 1.5},
        {"3.1.6(1)P alpha_cc", [](const P &p) { return p.alpha_cc; }, 0.85},
        {"3.1.6(2)P alpha_ct", [](const P &p) { return p.alpha_ct; }, 0.85},
        {"4.4.1.2(5) c_min,dur XC1", [](const P &p) { return p.c_min_dur[2]; }, 1.0},
        {"4.4.1.2(5) c_min,dur XC2", [](const P &p) { return p.c_min_dur[3]; }, 2.0},
        {"4.4.1.2(5) c_min,dur XC3", [](const P &p) { return p.c_min_dur[4]; }, 2.0},
        {"4.4.1.2(5) c_min,dur XC4", [](const P &p) { return p.c_min_dur[5]; }, 2.5},
        {"4.4.1.2(5) c_min,dur XD1", [](const P &p) { return p.c_min_dur[6]; }, 4.0},
        {"4.4.1.2(5) c_min,dur XD3", [](const P &p) { return p.c_min_dur[8]; }, 4.0},
        {"4.4.1.2(5) c_min,dur XS2", [](const P &p) { return p.c_min_dur[10]; }, 4.0},
        {"4.4.1.2(6) dc_dur,gamma XD1", [](const P &p) { return p.dc_dur_gamma[6]; }, 1.0},
        {"4.4.1.2(6) dc_dur,gamma XD2", [](const P &p) { return p.dc_dur_gamma[7]; }, 0.5},
        {"4.4.1.2(6) dc_dur,gamma XD3", [](const P &p) { return p.dc_dur_gamma[8]; }, 0.0},
        {"4.4.1.2(6) dc_dur,gamma XS1", [](const P &p) { return p.dc_dur_gamma[9]; }, 1.0},
        {"4.4.1.2(6) dc_dur,gamma XS2", [](const P &p) { return p.dc_dur_gamma[10]; }, 0.5},
        {"4.4.1.2(6) dc_dur,gamma XC4", [](const P &p) { return p.dc_dur_gamma[5]; }, 0.0},
        {"4.4.1.3(1)P dc_dev", [](const P &p) { return p.dc_dev; }, 1.5},
        {"5.5(4) k1", [](const P &p) { return p.k1_redist; }, 0.64},
        {"5.5(4) k2", [](const P &p) { return p.k2_redist; }, 0.8},
        {"5.5(4) k3", [](const P &p) { return p.k3_redist; }, 0.72},
        {"5.5(4) k4", [](const P &p) { return p.k4_redist; }, 0.8},
        {"5.8.6(3) gamma_cE", [](const P &p) { return p.gamma_cE; }, 1.5},
        {"6.2.2(1) C_Rd,c gamma_c", [](const P &p) { return p.c_rd_c; }, 0.15},
        {"6.2.2(1) k1", [](const P &p) { return p.k1_shear; }, 0.12},
        {"6.2.3(2) max cot theta", [](const P &p) { return p.cot_theta_max; }, 3.0},
        {"6.2.3(3) nu_1 / nu_2", [](const P &p) { return p.nu_1; }, 0.75},
        {"7.3.4(3) k3", [](const P &p) { return p.k3_crack; }, 0.0},
        {"7.3.4(3) k4", [](const P &p) { return p.k4_crack; }, 1.0 / 3.6},
        {"9.2.1.2(1) beta_1", [](const P &p) { return p.beta_1; }, 0.25},
        {"9.5.2(2) A_s,min f_yd / N_Ed", [](const P &p) { return p.as_min_column; }, 0.15},
        {"9.5.2(2) no lower bound", [](const P &p) { return p.as_min_column_lower; }, 0.0},
        {"12.3.1(1) alpha_cc,pl", [](const P &p) { return p.alpha_cc_pl; }, 0.70},
        {"12.3.1(1) alpha_ct,pl", [](const P &p) { return p.alpha_ct_pl; }, 0.70},
    };
    SetFolders dirs;
    Reset_NAD_Set(&Set_A);
    ASSERT_EQ(Read_Set_Text(Shipped_NAD("Deutschland.NAD"), &Set_A), 1);
    Init_NAD_Set_DE(&Set_B);
    NadEC2Params from_file, without_file;
    Forget_NAD_EC2_German_Values();
    Init_NAD_EC2_DE(&from_file);
    {
        NadEnv no_data("DATA", nullptr);
        Forget_NAD_EC2_German_Values();
        Init_NAD_EC2_DE(&without_file);
        Forget_NAD_EC2_German_Values();
    }
    const struct {
        const char *source;
        const NadEC2Params *p;
    } sources[] = {{"Deutschland.NAD", &Set_A.ec2}, {"Init_NAD_Set_DE", &Set_B.ec2},
                   {"Init_NAD_EC2_DE", &from_file}, {"Init_NAD_EC2_DE without the file", &without_file}};
    for (const auto &s : sources) {
        SCOPED_TRACE(s.source);
        for (const auto &c : cases)
            EXPECT_NEAR(c.get(*s.p), c.value, 1e-6) << c.clause; // the file holds six decimals
        // k2, k4 and A_s,min are the values themselves, nu_1 the factor of nu_2,
        // A_s,min the factor of N_Ed / f_yd.
        EXPECT_EQ(s.p->opt_k2, 1);
        EXPECT_EQ(s.p->opt_k4, 1);
        EXPECT_EQ(s.p->opt_nu_1, 2);
        EXPECT_EQ(s.p->opt_as_min_column, 2);
        EXPECT_EQ(s.p->national_code, 1);
    }
    EXPECT_EQ(Compare_NAD_EC2(&without_file, &Set_B.ec2), 0);
}

// DIN EN 1995-1-1/NA 2.4.1: gamma_M 1.3 for timber, every wood-based product
// and connections; the recommended set has EN 1995-1-1 Table 2.3.
TEST(NadFile, TimberPartialFactorsOfBothSets)
{
    using P = NadEC5Params;
    struct {
        const char *material;
        double (*get)(const P &);
        double german, recommended;
    } const cases[] = {
        {"solid timber", [](const P &p) { return p.gamma_M_solid; }, 1.3, 1.3},
        {"glued laminated timber", [](const P &p) { return p.gamma_M_glulam; }, 1.3, 1.25},
        {"LVL, plywood, OSB", [](const P &p) { return p.gamma_M_lvl; }, 1.3, 1.2},
        {"particleboards", [](const P &p) { return p.gamma_M_particle; }, 1.3, 1.3},
        {"hard fibreboards", [](const P &p) { return p.gamma_M_hard_fibre; }, 1.3, 1.3},
        {"medium fibreboards", [](const P &p) { return p.gamma_M_medium_fibre; }, 1.3, 1.3},
        {"MDF", [](const P &p) { return p.gamma_M_mdf; }, 1.3, 1.3},
        {"soft fibreboards", [](const P &p) { return p.gamma_M_soft_fibre; }, 1.3, 1.3},
        {"connections", [](const P &p) { return p.gamma_M_connections; }, 1.3, 1.3},
        {"accidental", [](const P &p) { return p.gamma_M_accidental; }, 1.0, 1.0},
    };
    SetFolders dirs;
    NadParamSet *shipped[2] = {&Set_A, &Set_B};
    const char *files[2] = {"Deutschland.NAD", "Standard.NAD"};
    static NadParamSet own; // the program's own sets
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(files[k]);
        Reset_NAD_Set(shipped[k]);
        ASSERT_EQ(Read_Set_Text(Shipped_NAD(files[k]), shipped[k]), 1);
        if (k == 0)
            Init_NAD_Set_DE(&own);
        else
            Reset_NAD_Set(&own);
        for (const auto &c : cases) {
            const double value = k == 0 ? c.german : c.recommended;
            EXPECT_DOUBLE_EQ(c.get(shipped[k]->ec5), value) << c.material;
            EXPECT_DOUBLE_EQ(c.get(own.ec5), value) << c.material;
        }
    }
}

} } // namespace file_test
