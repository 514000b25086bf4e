// Application registry: registry files under EXEC, rule words, part masks.
#include <cstring>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "nad/nadapp.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace app_test { namespace {

namespace {

class AppRegistryTest : public ::testing::Test {
protected:
    NadTempDir exec;
    NadEnv e_exec{"EXEC", nullptr};
    void SetUp() override
    {
        setenv("EXEC", exec.path.c_str(), 1);
        Host_Set_Application_Number(150);
    }
};

} // namespace

TEST_F(AppRegistryTest, RuleWordsOfTheCurrentProgram)
{
    exec.Put("stahl/APP0150.DEF", "; Anschluss\n#NADS -1\n0 0 0 1101 0 0 0 0 0 0\n"
                                  "#NAME\n  \xAE"
                                  "Gelenkanschluss\xAF\n#SERVICE\n\xAE"
                                  "Anschluss\xAF\n");
    Read_App_Registry();
    ASSERT_EQ(Get_App_Registry_Count(), 1);
    const AppRegistryEntry *e = Get_App_Registry_Entry(0);
    EXPECT_STREQ(e->name, "GELENKANSCHLUSS");
    EXPECT_STREQ(e->service, "Anschluss");
    EXPECT_EQ(e->part_mask, 8);
    EXPECT_EQ(e->app_number, 150);
    EXPECT_EQ(Get_App_Number(), 150);
    EXPECT_EQ(Get_App_Part_Mask(), 8);
    EXPECT_EQ(App_All_Rules_Flag(), 0);
    EXPECT_EQ(Check_App_Rule_Words(), 1);
    struct {
        int part, rule, applies;
    } cases[] = {
        {3, 0, 1}, {3, 2, 0}, {3, 3, 1}, {3, 4, 0}, // beyond the word
        {2, 0, 1},                                 // no word for part 2
        {10, 0, 1}, {-1, 0, 1},                    // outside 0 to 9
    };
    for (const auto &c : cases)
        EXPECT_EQ(Check_NAD_Rule(c.part, c.rule), c.applies) << c.part << "/" << c.rule;
}

TEST_F(AppRegistryTest, PartMaskOnlyAndDefaults)
{
    exec.Put("balken/APP0150.DEF", "#NADS 40\n");
    exec.Put("other/APP0034.DEF", "#NADS 0\n#NAME \xAEX\xAF\n");
    exec.Put("other/APPX.DEF", "#NADS 8\n");
    exec.Put("other/README.TXT", "#NADS 8\n");
    exec.Put("gruppe/APP0077.DEF", "#NADS 2\n#SERVICE \xAE"
                                   "Dienst\xAF\n#GROUP\nZeile\n\xAE"
                                   "Gruppe\xAF\n");
    Read_App_Registry();
    ASSERT_EQ(Get_App_Registry_Count(), 2);
    // Folders are searched in name order.
    const AppRegistryEntry *b = Get_App_Registry_Entry(0);
    EXPECT_STREQ(b->name, "BALKEN");
    EXPECT_STREQ(b->service, "Bauteil");
    EXPECT_EQ(b->part_mask, 40);
    EXPECT_EQ(b->has_rule_words, 0);
    EXPECT_STREQ(Get_App_Registry_Entry(1)->service, "Gruppe");
    EXPECT_EQ(Check_App_Rule_Words(), 0);
    EXPECT_EQ(Check_NAD_Rule(3, 5), 1);
    EXPECT_EQ(Get_App_Number(), 150);
}

// A program without entry (or application number 0): all rules, mask 623.
TEST_F(AppRegistryTest, NoEntry)
{
    for (int number : {0, 151}) {
        Forget_App_Registry();
        exec.Put("prog/APP0150.DEF", "#NADS -1\n0 0 0 0 0 0 0 0 0 0\n");
        Host_Set_Application_Number(number);
        Read_App_Registry();
        EXPECT_EQ(Get_App_Number(), 0) << number;
        EXPECT_EQ(Get_App_Part_Mask(), 623);
        EXPECT_EQ(App_All_Rules_Flag(), 1);
        EXPECT_EQ(Check_App_Rule_Words(), 1);
        EXPECT_EQ(Check_NAD_Rule(3, 0), 1);
    }
    // No EXEC: nothing scanned, every rule applies, and a later call scans.
    Forget_App_Registry();
    {
        NadEnv no_exec("EXEC", nullptr);
        Host_Set_Application_Number(150);
        Read_App_Registry();
        EXPECT_EQ(Get_App_Registry_Count(), 0);
        EXPECT_EQ(Check_NAD_Rule(3, 0), 1);
    }
    Read_App_Registry();
    EXPECT_EQ(Get_App_Registry_Count(), 1);
}

// Words of one character other than '1' are no rule words; the first file of
// a number is the entry.
TEST_F(AppRegistryTest, SingleCharacterWordsAndDuplicates)
{
    exec.Put("a/APP0150.DEF", "#NADS -1\n1 x 0 10 0 0 0 0 0 0\n");
    exec.Put("b/APP0150.DEF", "#NADS -1\n0 0 0 0 0 0 0 0 0 0\n");
    Read_App_Registry();
    ASSERT_EQ(Get_App_Registry_Count(), 2);
    const AppRegistryEntry *e = Get_App_Registry_Entry(0);
    EXPECT_EQ(e->part_mask, 1 | 8);
    EXPECT_STREQ(e->rule_words[0], "1");
    EXPECT_EQ(e->rule_words[1], nullptr);
    EXPECT_EQ(Check_NAD_Rule(1, 0), 1);
    EXPECT_EQ(Check_NAD_Rule(3, 1), 0);
    EXPECT_EQ(Check_NAD_Rule(0, 1), 0);
}

TEST(AppRegistry, PartUseCounts)
{
    EXPECT_EQ(Count_NAD_EC0_Uses(), 4);
    EXPECT_EQ(Count_NAD_EC2_Uses(), 16);
    EXPECT_EQ(Count_NAD_EC3_Uses(), 4);
    EXPECT_EQ(Count_NAD_EC5_Uses(), 4);
    EXPECT_EQ(Count_NAD_EC6_Uses(), 0);
    EXPECT_EQ(Count_NAD_EC9_Uses(), 2);
}

// The display options: all rules, or the rules of one registered program.
TEST_F(AppRegistryTest, DisplayOptions)
{
    exec.Put("a/APP0150.DEF", "#NADS -1\n0 0 0 1101 0 0 0 0 0 0\n");
    exec.Put("b/APP0034.DEF", "#NADS 8\n");
    Read_App_Registry();
    ASSERT_EQ(Get_App_Registry_Count(), 2);
    // The dialog's places: 320 x 166 pixels around the screen centre.
    int ox = NPIXEL_X / 2 - 150, oy = NPIXEL_Y / 2 - 83 + 39, by = NPIXEL_Y / 2 - 83 + 165 - 28;
    int ok_x = NPIXEL_X / 2 - 150 + 262 + 4, cancel_x = NPIXEL_X / 2 - 150 + 240 + 4;
    Host_Clear_Script();
    Host_Script_Click(ox + 14, oy + 10); // "alle Regeln darstellen"
    Host_Script_Click(ok_x, by + 5);
    EXPECT_EQ(Edit_Display_Options(), 1);
    EXPECT_EQ(App_All_Rules_Flag(), 1);
    EXPECT_EQ(Get_App_Number(), 0);
    EXPECT_EQ(Get_App_Part_Mask(), 623);
    EXPECT_EQ(Check_NAD_Rule(3, 2), 1);

    Host_Script_Click(ox + 14, oy + 28);      // "Darstellung optimieren für"
    Host_Script_Click(ox + 34, oy + 44 + 22); // the second program
    Host_Script_Click(ok_x, by + 5);
    EXPECT_EQ(Edit_Display_Options(), 1);
    EXPECT_EQ(Get_App_Number(), 34);
    EXPECT_EQ(Get_App_Part_Mask(), 8);
    EXPECT_EQ(App_All_Rules_Flag(), 0);
    EXPECT_EQ(Check_App_Rule_Words(), 0);

    // Cancel: the option chosen stays in force for the rule tests, the
    // application number and the mask do not change.
    Host_Script_Click(ox + 34, oy + 44 + 4); // the first program
    Host_Script_Click(cancel_x, by + 5);
    EXPECT_EQ(Edit_Display_Options(), 0);
    EXPECT_EQ(Check_App_Rule_Words(), 1);
    EXPECT_EQ(Check_NAD_Rule(3, 2), 0);
    EXPECT_EQ(Get_App_Number(), 34);
    EXPECT_EQ(Get_App_Part_Mask(), 8);
    Host_Clear_Script(); // the last click's release
}

} } // namespace app_test
