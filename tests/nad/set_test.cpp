// The set in force: the list of sets, choosing by name, the built-in sets
// from their files, user sets, the key of the input file.
#include <cstring>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"
#include "nad/nadwarn.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace set_test { namespace {

namespace {

NadParamSet Work;

// A fresh start of the module over temporary DATA, DRAM and EXEC folders; DATA
// holds the shipped built-in sets.
class NadSetTest : public NadWorldTest {};

int Dialog_Calls = 0;
int Test_Dialog(void)
{
    Dialog_Calls++;
    return 7;
}

} // namespace

// The first getter of a run loads "Deutschland" from its file; later calls
// read no file.
TEST_F(NadSetTest, FirstGetterLoadsGermanSetFromItsFile)
{
    // A German file with a value of its own shows that the file is read.
    Init_NAD_Set_DE(&Work);
    Work.ec3.ec3_1.gamma_M1 = 1.11;
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_File(f, &Work), WRITE_OK); });
    data.Put("NAD/Deutschland.NAD", text);
    const NadEC3Params *ec3 = Get_NAD_EC3_Params();
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.11);
    EXPECT_EQ(ec3->national_code, 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Get_NAD_National_Code(), 1);
    std::filesystem::remove(data.File("NAD/Deutschland.NAD"));
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.11);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(NadSetTest, SwitchingBetweenTheBuiltInSets)
{
    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Get_NAD_National_Code(), 0);
    const NadEC3Params *ec3 = Get_NAD_EC3_Params();
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.00);
    EXPECT_EQ(Get_NAD_EC2_Params()->national_code, 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->gamma_M_masonry[1], 1.5);

    Set_NAD_By_Name("Deutschland");
    EXPECT_EQ(Get_NAD_EC3_Params(), ec3); // the same record, new contents
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(Get_NAD_EC2_Params()->national_code, 1);
    EXPECT_EQ(Get_NAD_EC5_Params()->national_code, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->gamma_M_masonry[1], 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M1, 1.10);
    EXPECT_EQ(Host_Message_Count(), 0);
}

// Without the built-in set's file the program's own values of that set are
// in force, so name and values agree.
TEST_F(NadSetTest, BuiltInSetWithoutItsFile)
{
    std::filesystem::remove(data.File("NAD/Deutschland.NAD"));
    EXPECT_EQ(Set_NAD_By_Name("Deutschland"), 0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_National_Code(), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
    NadEnv no_data("DATA", nullptr);
    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_NAD_National_Code(), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
}

// User files 1, 2, 4 and 10: every one is listed in the order of its number,
// a gap hides nothing, and files that are not numbered sets are not listed;
// rebuilding the list reads the user files again.
TEST_F(NadSetTest, ListOfSets)
{
    User_Set(1, "Eins", 1.01, 5);
    User_Set(2, "Zwei", 1.02, 6);
    User_Set(4, "Vier", 1.04);
    User_Set(10, "Zehn", 1.10, 7);
    dram.Put("NADS/01.NAD", "NAD/Version 1\n\n 3 «Null Eins» 0\n");
    dram.Put("NADS/x.NAD", "NAD/Version 1\n\n 3 «Iks» 0\n");
    dram.Put("NADS/3.NAD.tmp", "NAD/Version 1\n\n 3 «Rest» 0\n");
    EXPECT_STREQ(Read_NAD_Set_List(), "Deutschland");
    ASSERT_EQ(Get_NAD_Set_Count(), 6);
    const char *names[] = {"EC-Standardparameter", "Deutschland", "Eins", "Zwei", "Vier", "Zehn"};
    const int flags[] = {19, 18, 5, 6, 3, 7}, files[] = {0, 0, 1, 2, 4, 10};
    for (int i = 0; i < 6; i++) {
        EXPECT_STREQ(Get_NAD_Set_Name(i), names[i]);
        EXPECT_EQ(Get_NAD_Set_Flag_Index(i), flags[i]);
        EXPECT_EQ(Get_NAD_Set_File_Number(i), files[i]);
    }
    EXPECT_EQ(Get_NAD_Set_Name(6), nullptr);
    std::filesystem::remove(dram.File("NADS/1.NAD"));
    std::filesystem::remove(dram.File("NADS/2.NAD"));
    Read_NAD_Set_List();
    ASSERT_EQ(Get_NAD_Set_Count(), 4);
    EXPECT_STREQ(Get_NAD_Set_Name(2), "Vier");
    // A project that uses a set behind the gap still finds it.
    EXPECT_EQ(Set_NAD_By_Name("Zehn"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Zehn");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
    EXPECT_EQ(Host_Message_Count(), 0);
    NadEnv no_dram("DRAM", nullptr);
    EXPECT_EQ(Read_NAD_Set_List(), nullptr);
    EXPECT_EQ(Get_NAD_Set_Count(), 2);
}

TEST_F(NadSetTest, ChoosingAUserSet)
{
    User_Set(1, "Eins", 1.01, 5);
    User_Set(2, "Mein eigener Anhang", 1.02, 6);
    EXPECT_EQ(Set_NAD_By_Name("Mein eigener Anhang"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Mein eigener Anhang");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Mein eigener Anhang (benutzerdefiniert)");
    EXPECT_EQ(Get_NAD_Flag_Index(), 6);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.02);
    EXPECT_EQ(Host_Message_Count(), 0);
}

// The chosen user set's file cannot be read: the recommended values are in
// force, and the print list names them so; the failure is reported.
TEST_F(NadSetTest, UnreadableUserSetIsNamedAsRecommendedValues)
{
    User_Set(1, "Kaputt", 1.07);
    // Still listed (flag row and name are there), but no set file.
    std::string text = dram.Get("NADS/1.NAD");
    dram.Put("NADS/1.NAD", "XYZ" + text.substr(3));
    Set_NAD_By_Name("Deutschland");
    EXPECT_EQ(Set_NAD_By_Name("Kaputt"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Kaputt");
    EXPECT_STREQ(Get_NAD_Print_Name(), "EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_National_Code(), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::strstr(Host_Get_Message(0)->text, "1.NAD"), nullptr);

    // Refresh mode: no box.
    Host_Clear_Messages();
    Host_Set_Refresh_Mode(1);
    Set_NAD_By_Name("Kaputt");
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_STREQ(Get_NAD_Print_Name(), "EC-Standardparameter");
    // A readable set again names itself.
    Set_NAD_By_Name("Deutschland");
    EXPECT_STREQ(Get_NAD_Print_Name(), "Deutschland");
}

// A damaged number in the EC3 block of the German file fails the set's
// reading: the built-in German values are in force under their name, never
// the recommended values of the damaged block, and the damage is reported
// (a box; in refresh mode standard error) and named in the print list.
TEST_F(NadSetTest, DamagedBlockFailsTheSetVisibly)
{
    Init_NAD_Set_DE(&Work);
    Work.ec3.ec3_1.gamma_M1 = 1.25;
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_File(f, &Work), WRITE_OK); });
    const size_t at = text.find("1.250000");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "1.25O000");
    data.Put("NAD/Deutschland.NAD", text);
    for (int refresh : {0, 1}) {
        SCOPED_TRACE(refresh);
        Host_Clear_Messages();
        Host_Set_Refresh_Mode(refresh);
        testing::internal::CaptureStderr();
        Set_NAD_By_Name("Deutschland");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
        EXPECT_EQ(Get_NAD_National_Code(), 1);
        EXPECT_STREQ(Get_NAD_Print_Name(), "Deutschland");
        ASSERT_NE(Get_NAD_Read_Failure(), nullptr);
        EXPECT_NE(std::strstr(Get_NAD_Read_Failure(), "Deutschland.NAD fehlerhaft"), nullptr);
        const std::string heading = Written([](FILE *f) { Print_NAD_Heading_Text(f, "Titel"); });
        EXPECT_NE(heading.find("Deutschland.NAD fehlerhaft: es gelten die Werte Deutschland"), std::string::npos)
            << heading;
        if (refresh) {
            EXPECT_EQ(Host_Message_Count(), 0);
            EXPECT_NE(err.find("Deutschland.NAD fehlerhaft, Deutschland in Kraft"), std::string::npos) << err;
        } else {
            ASSERT_EQ(Host_Message_Count(), 1);
            EXPECT_NE(std::strstr(Host_Get_Message(0)->text, "ist fehlerhaft"), nullptr);
        }
    }
    // A sound file again: no failure named.
    Work.ec3.ec3_1.gamma_M1 = 1.11;
    data.Put("NAD/Deutschland.NAD", Written([&](FILE *f) { EXPECT_EQ(Write_NAD_File(f, &Work), WRITE_OK); }));
    Set_NAD_By_Name("Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.11);
    EXPECT_EQ(Get_NAD_Read_Failure(), nullptr);
}

// Every value the writer writes in fixed notation is read back, however
// long (a set value of 2e72 was refused on reload and the block kept old
// values).
TEST_F(NadSetTest, LargeValuesReadBack)
{
    User_Set(1, "Gross", 2e72);
    Set_NAD_By_Name("Gross");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 2e72);
    EXPECT_STREQ(Get_NAD_Print_Name(), "Gross");
    EXPECT_EQ(Host_Message_Count(), 0);
    char text[400];
    std::snprintf(text, sizeof text, "%lf", -1.7976931348623157e308);
    FILE *f = Stream_Of(text);
    double v = 0;
    EXPECT_EQ(Nad_Scan_Double(f, &v), NAD_SCAN_OK);
    EXPECT_EQ(v, -1.7976931348623157e308);
    std::fclose(f);
}

// A set file with a negative flag row gives way to the recommended values at
// the first getter; the print list then names those.
TEST_F(NadSetTest, NegativeFlagRowFallsBackToRecommendedValues)
{
    User_Set(1, "Ohne Flagge", 1.07, -1);
    Set_NAD_By_Name("Ohne Flagge");
    EXPECT_STREQ(Get_NAD_Print_Name(), "Ohne Flagge");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
    EXPECT_STREQ(Get_NAD_Name(), "Ohne Flagge");
    EXPECT_STREQ(Get_NAD_Print_Name(), "EC-Standardparameter");
}

TEST_F(NadSetTest, NamesThatChooseGermanWithoutWarning)
{
    for (const char *name : {"lokale Definitionen", "", static_cast<const char *>(nullptr)}) {
        Set_NAD_By_Name("EC-Standardparameter");
        Host_Script_Key(HOST_KEY_ENTER); // would close a warning sheet
        EXPECT_EQ(Set_NAD_By_Name(name), 1); // the German file was read
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
        EXPECT_EQ(Get_NAD_National_Code(), 1);
        EXPECT_EQ(Host_Script_Pending(), 1) << (name ? name : "(none)");
        Host_Clear_Script();
    }
}

// A name not in the list (a user set of another user) chooses "Deutschland"
// with the warning sheet; its button opens the selection dialog; in refresh
// mode no sheet appears.
TEST_F(NadSetTest, UnknownNameWarns)
{
    Set_NAD_Selection_Dialog(Test_Dialog);
    Dialog_Calls = 0;
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Set_NAD_By_Name("Satz eines Kollegen"), 0);
    EXPECT_EQ(Host_Script_Pending(), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_National_Code(), 1);
    EXPECT_EQ(Dialog_Calls, 0);

    // The sheet's buttons stand below its texts: "NAD" opens the selection
    // dialog; OK, Enter and Esc keep the German set.
    const int sx = NPIXEL_X / 2 - NAD_WARN_WIDTH / 2, sy = NPIXEL_Y / 2 - 112;
    EXPECT_GT(NAD_WARN_BUTTON_Y, NAD_WARN_TEXT_BOTTOM);
    EXPECT_LT(NAD_WARN_BUTTON_Y + 22, NAD_WARN_HEIGHT);
    Host_Script_Click(sx + NAD_WARN_SELECT_X + 4, sy + NAD_WARN_BUTTON_Y + 4);
    EXPECT_EQ(Set_NAD_By_Name("Satz eines Kollegen"), 7);
    EXPECT_EQ(Dialog_Calls, 1);
    Host_Clear_Script(); // the click's release
    Host_Script_Click(sx + NAD_WARN_OK_X + 4, sy + NAD_WARN_BUTTON_Y + 4);
    EXPECT_EQ(Set_NAD_By_Name("Satz eines Kollegen"), 0);
    Host_Clear_Script();
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Set_NAD_By_Name("Satz eines Kollegen"), 0);
    EXPECT_EQ(Host_Script_Pending(), 0);
    EXPECT_EQ(Dialog_Calls, 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");

    Host_Clear_Script(); // the click's release
    Host_Set_Refresh_Mode(1);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Set_NAD_By_Name("Satz eines Kollegen"), 0);
    EXPECT_EQ(Host_Script_Pending(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

TEST_F(NadSetTest, KeyOfTheInputFile)
{
    std::string key = Written([](FILE *f) { Write_NAD_Name_Key(f); });
    EXPECT_EQ(key, "\n\nACTIV_NADNAME\n\xAE"
                   "Deutschland\xAF\n");

    User_Set(1, "Eins", 1.01);
    struct {
        const char *text;
        const char *chosen;
    } cases[] = {
        {"#TYPVERB\n1 2 3\nACTIV_NADNAME\n  \xAE"
         "Eins\xAF\n",
         "Eins"},
        {"ACTIV_NADNAME\n\xAE\xAF\n", "Deutschland"},
        {"#TYPVERB\n1 2 3\n", "Deutschland"},
        {"ACTIV_NADNAME\n\xAE"
         "EC-Standardparameter\xAF\n",
         "EC-Standardparameter"},
    };
    for (const auto &c : cases) {
        Set_NAD_By_Name("Eins");
        FILE *f = Stream_Of(c.text);
        // Read from anywhere in the file.
        std::fseek(f, 0, SEEK_END);
        Read_NAD_Name_Key(f);
        std::fclose(f);
        EXPECT_STREQ(Get_NAD_Name(), c.chosen) << c.text;
    }
    Set_NAD_By_Name("Eins");
    key = Written([](FILE *f) { Write_NAD_Selection(f); });
    EXPECT_EQ(key, "\n\nACTIV_NADNAME\n\xAE"
                   "Eins\xAF\n");
}

TEST_F(NadSetTest, WritingTheSetInForce)
{
    User_Set(1, "Eins", 1.01);
    Set_NAD_By_Name("Eins");
    std::string base = dram.File("Pos1");
    ASSERT_EQ(Write_Active_NAD_File(base.c_str()), 1);
    std::string text = dram.Get("Pos1_EC2.NAD");
    EXPECT_EQ(text, dram.Get("NADS/1.NAD"));
    EXPECT_EQ(Write_Active_NAD_File(dram.File("fehlt/Pos1").c_str()), 0);
    EXPECT_EQ(Write_Active_NAD_File(nullptr), 0);
}

// Getters run the registry scan first.
TEST_F(NadSetTest, GettersScanTheRegistry)
{
    exec.Put("prog/APP0150.DEF", "#NADS 8\n");
    Host_Set_Application_Number(150);
    Get_NAD_EC3_Params();
    EXPECT_EQ(Get_App_Registry_Count(), 1);
    EXPECT_EQ(Get_App_Number(), 150);
}

TEST(NadSet, ResetAndGermanHeaders)
{
    static NadParamSet s = {};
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

} } // namespace set_test
