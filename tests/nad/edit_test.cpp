// Editing a national-annex set: the editor sheet driven by the script queue,
// saving through a temporary file, reading back, the set in force, the print
// tables, cancelling and the refused names and values.
#include <cmath>
#include <filesystem>

#include "nad/nadedit.h"
#include "nad/nadpg3.h"
#include "nad/nadprt.h"
#include "nad/nadprt2.h"
#include "pagetest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace edit_test { namespace {

namespace {

class NadEditTest : public NadPageTest {
protected:
    NadEditor e{};
    void TearDown() override
    {
        End_NAD_Edit(&e);
        NadPageTest::TearDown();
    }
    // Files in DRAM\NADS.
    std::vector<std::string> User_Files() const
    {
        std::vector<std::string> v;
        for (const auto &f : std::filesystem::directory_iterator(dram.File("NADS")))
            v.push_back(f.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // Queues a click into the editor's page on the field bound to the double
    // of the working copy (its place found on a page built the same way in
    // the test's own area) and the typed value.
    void Queue_Field_Edit(double *value, const char *typed)
    {
        ASSERT_EQ(Build_NAD_Edit_EC3_Page(area, &e.set, 1), 1);
        const ViewAreaItem *f = Field(value);
        ASSERT_NE(f, nullptr);
        Host_Script_Click(20 + f->x1 + 5, 60 + f->y1); // the editor's page area starts at (20, 60)
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(typed);
        Host_Script_Key(HOST_KEY_ENTER);
        Clear_View_Area(area);
    }
    static void Queue_Save() { Host_Script_Click(500, 68); }
    static void Queue_Cancel() { Host_Script_Click(500, 108); }
};

} // namespace

// An edited copy of the German set is saved as a user set, read back and in
// force: the getters, the print tables and a fresh start all have the value.
TEST_F(NadEditTest, EditedUserSetIsSavedReadBackAndInForce)
{
    ASSERT_EQ(Begin_NAD_Edit(&e, "Deutschland"), READ_OK);
    std::snprintf(e.name, sizeof e.name, "Stahlbau Nord");
    e.set.ec2.alpha_cc = 0.9;
    Queue_Field_Edit(&e.set.ec3.ec3_1.gamma_M1, "1.2");
    Queue_Save();
    ASSERT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_SAVED);
    EXPECT_EQ(Host_Message_Count(), 0);

    EXPECT_EQ(User_Files(), std::vector<std::string>{"1.NAD"});
    EXPECT_NE(dram.Get("NADS/1.NAD").find(" 18 «Stahlbau Nord» 1\n"), std::string::npos);
    EXPECT_STREQ(Get_NAD_Name(), "Stahlbau Nord");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.2);
    EXPECT_EQ(Get_NAD_National_Code(), 1);

    std::string ec3 = Written([](FILE *f) { Print_NAD_EC3_1_Table(f); });
    EXPECT_NE(ec3.find(", NA Stahlbau Nord\n"), std::string::npos);
    EXPECT_NE(ec3.find(Row("M1", "1.20", "Stabilitätsversagen")), std::string::npos);
    std::string ec2 = Written([](FILE *f) { Print_NAD_EC2_Building_Table(f); });
    EXPECT_NE(ec2.find(" 3.1.6(1)P    Ó╬\\cc╬r = 0.90 "), std::string::npos);

    // A fresh start finds the set in its file.
    Unload_NAD_Set();
    EXPECT_EQ(Set_NAD_By_Name("Stahlbau Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2_Params()->alpha_cc, 0.9);
    EXPECT_EQ(Get_NAD_Read_Failure(), nullptr);
}

// Cancelling (the button, or nobody left to click) keeps the set in force
// and writes nothing, whatever the copy holds.
TEST_F(NadEditTest, CancelLeavesTheSetInForce)
{
    ASSERT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.1);
    ASSERT_EQ(Begin_NAD_Edit(&e, "Deutschland"), READ_OK);
    Queue_Field_Edit(&e.set.ec3.ec3_1.gamma_M1, "1.3");
    Queue_Cancel();
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_CANCELLED);
    EXPECT_DOUBLE_EQ(e.set.ec3.ec3_1.gamma_M1, 1.3);
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_CANCELLED); // empty script
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.1);
    EXPECT_TRUE(User_Files().empty());
}

// Names of the built-in sets, empty names and names with the file's quote
// bytes are refused; so is the name of another user set, and a partial factor
// that no check could use. A refusal writes nothing and changes nothing in
// force; a user set saved again keeps its file.
TEST_F(NadEditTest, RefusedNamesAndValues)
{
    const std::string german_file = data.Get("NAD/Deutschland.NAD");
    ASSERT_EQ(Begin_NAD_Edit(&e, "Deutschland"), READ_OK);
    struct {
        const char *name;
        NadSaveResult result;
    } cases[] = {
        {"Deutschland", NAD_SAVE_BUILT_IN_NAME},   {" deutschland ", NAD_SAVE_BUILT_IN_NAME},
        {"EC-Standardparameter", NAD_SAVE_BUILT_IN_NAME}, {"lokale Definitionen", NAD_SAVE_BUILT_IN_NAME},
        {"", NAD_SAVE_BAD_NAME}, {"   ", NAD_SAVE_BAD_NAME}, {"A«B", NAD_SAVE_BAD_NAME}, {"A\nB", NAD_SAVE_BAD_NAME},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Save_NAD_Edit(&e, c.name), c.result) << c.name;
    EXPECT_TRUE(User_Files().empty());
    EXPECT_EQ(data.Get("NAD/Deutschland.NAD"), german_file);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");

    char why[300] = "";
    e.set.ec3.ec3_1.gamma_M0 = 0.0;
    EXPECT_EQ(Save_NAD_Edit(&e, "Satz A"), NAD_SAVE_BAD_VALUE);
    EXPECT_EQ(Check_NAD_Edit_Values(&e.set, why, sizeof why), CHECK_FAILED);
    EXPECT_NE(std::string(why).find("gamma M0"), std::string::npos) << why;
    e.set.ec3.ec3_1.gamma_M0 = 1.0;
    e.set.ec2.gamma_c[0] = NAN;
    EXPECT_EQ(Save_NAD_Edit(&e, "Satz A"), NAD_SAVE_BAD_VALUE);
    e.set.ec2.gamma_c[0] = 1.5;
    EXPECT_TRUE(User_Files().empty());

    // Blanks around a name are dropped; a copy of a built-in set takes the
    // next file; a name longer than the header's 27 characters is cut.
    EXPECT_EQ(Save_NAD_Edit(&e, "  Satz A  "), NAD_SAVE_OK);
    EXPECT_STREQ(Get_NAD_Name(), "Satz A");
    End_NAD_Edit(&e);
    ASSERT_EQ(Begin_NAD_Edit(&e, "EC-Standardparameter"), READ_OK);
    EXPECT_EQ(Save_NAD_Edit(&e, "satz a"), NAD_SAVE_NAME_TAKEN);
    EXPECT_EQ(Save_NAD_Edit(&e, "Ein sehr langer Name für einen Satz"), NAD_SAVE_OK);
    EXPECT_STREQ(Get_NAD_Name(), "Ein sehr langer Name für ei");
    EXPECT_EQ(Get_NAD_National_Code(), 0);
    End_NAD_Edit(&e);
    ASSERT_EQ(Begin_NAD_Edit(&e, "Satz A"), READ_OK);
    EXPECT_EQ(e.file_number, 1);
    e.set.ec3.ec3_8.gamma_M3 = 1.3;
    EXPECT_EQ(Save_NAD_Edit(&e, nullptr), NAD_SAVE_OK);
    EXPECT_EQ(User_Files(), (std::vector<std::string>{"1.NAD", "2.NAD"}));
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_8.gamma_M3, 1.3);
    EXPECT_EQ(Begin_NAD_Edit(&e, "kein solcher Satz"), READ_FAILED);
}

// A refused save in the editor says why in a message box and the editing
// goes on (here until the script is used up).
TEST_F(NadEditTest, RefusedSaveInTheEditorSaysWhy)
{
    ASSERT_EQ(Begin_NAD_Edit(&e, "Deutschland"), READ_OK);
    Queue_Save();
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_CANCELLED);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, NAD_Save_Text(NAD_SAVE_BUILT_IN_NAME));
    EXPECT_TRUE(User_Files().empty());
}

} } // namespace edit_test
