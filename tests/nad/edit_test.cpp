// Editing a national-annex set: the editor sheet driven by the script queue,
// saving through a temporary file, reading back, the set in force, the print
// tables, cancelling and the refused names and values.
#include <cmath>
#include <filesystem>

#include "nad/nadedit.h"
#include "nad/nadpg0.h"
#include "nad/nadpg3.h"
#include "nad/nadpg5.h"
#include "nad/nadpg69.h"
#include "nad/nadprt.h"
#include "nad/nadprt2.h"
#include "nad/nadseldlg.h"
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
    void Queue_Field_Edit(double *value, const char *typed, NadEditPageFct page = Build_NAD_Edit_EC3_Page)
    {
        ASSERT_EQ(page(area, &e.set, 1), 1);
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
    // The editor's button of page i (0 EN 1990 ... 5 EN 1999).
    static void Queue_Page(int i)
    {
        Host_Script_Click(500, 160 + 30 * i + 8);
    }
    // The selection dialog on the 640 x 720 screen: its top left, a row of
    // its list, its OK and the buttons beside the list.
    enum { DLG_X = 320 - 145, DLG_Y = 360 - 145 };
    static void Queue_Row(int i)
    {
        Host_Script_Click(DLG_X + 12 + 100, DLG_Y + 60 + 5 + 25 * i + 10);
    }
    static void Queue_Dialog_OK()
    {
        Host_Script_Click(DLG_X + 250 + 5, DLG_Y + 261 + 5);
    }
    static void Queue_New()
    {
        Host_Script_Click(DLG_X + 290 + 5, DLG_Y + 60 + 5);
    }
    static void Queue_Edit()
    {
        Host_Script_Click(DLG_X + 290 + 5, DLG_Y + 90 + 5);
    }
    static void Queue_Delete()
    {
        Host_Script_Click(DLG_X + 290 + 5, DLG_Y + 120 + 5);
    }
    // The editor's name field: its whole text replaced by the name typed.
    static void Queue_Name(const char *name)
    {
        Host_Script_Click(30, 38);
        Host_Script_Key(1);
        Host_Script_Text(name);
        Host_Script_Key(HOST_KEY_ENTER);
    }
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
    EXPECT_NE(std::string(why).find("└M0"), std::string::npos) << why;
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
    EXPECT_STREQ(Host_Get_Message(0)->title, "Parametersatz speichern");
    EXPECT_TRUE(User_Files().empty());
}

// A value typed into a field of any page is checked at once: a partial
// factor of a resistance at most 0.001 or above 10, a value the field cannot
// show, a psi outside 0 to 1 are refused with a box and the old value stays;
// 1.125 and a favourable action's 0 are taken.
TEST_F(NadEditTest, ImpossibleValuesAreRefusedAsTheyAreTyped)
{
    ASSERT_EQ(Begin_NAD_Edit(&e, "Deutschland"), READ_OK);
    NadParamSet &w = e.set;
    const struct {
        NadEditPageFct page;
        double *value;
        const char *typed;
        double kept;     // the value the copy holds afterwards
        const char *why; // a part of the box's text, or null: taken without a box
    } cases[] = {
        {Build_NAD_Edit_EC6_Page, &w.ec6.gamma_M_masonry[0], "0", w.ec6.gamma_M_masonry[0], "größer als 0.001"},
        {Build_NAD_Edit_EC9_Page, &w.ec9.gamma_M1, "0", w.ec9.gamma_M1, "EN 1999-1-1: └M1 = 0"},
        {Build_NAD_Edit_EC9_Page, &w.ec9.gamma_M2, "0.001", w.ec9.gamma_M2, "höchstens 10"},
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M1, "1e9", w.ec3.ec3_1.gamma_M1, "EN 1993-1-1: └M1 (ständige"},
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M2, "10.5", w.ec3.ec3_1.gamma_M2, "höchstens 10"},
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M0, "1.125", 1.125, nullptr},
        // More decimals than the field shows: it would stand there as 0.001.
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M2, "0.0011", w.ec3.ec3_1.gamma_M2,
         "Das Feld nimmt höchstens 3 Nachkommastellen: 0.0011 stünde dort als 0.001."},
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M1, "1.3333", w.ec3.ec3_1.gamma_M1,
         "Das Feld nimmt höchstens 3 Nachkommastellen: 1.3333 stünde dort als 1.333."},
        // No number: the refusal says so, whatever the row's limit.
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M1, "abc", w.ec3.ec3_1.gamma_M1,
         "Die Eingabe «abc» ist keine gültige Zahl."},
        {Build_NAD_Edit_EC3_Page, &w.ec3.ec3_1.gamma_M1, "0x1p0", w.ec3.ec3_1.gamma_M1,
         "Die Eingabe «0x1p0» ist keine gültige Zahl."},
        {Build_NAD_Edit_EC5_Page, &w.ec5.gamma_M_solid, "-1.3", w.ec5.gamma_M_solid, "EN 1995"},
        {Build_NAD_Edit_EC0_Page, &w.ec0.build_gamma_F[0][1][1], "0", 0.0, nullptr},
        {Build_NAD_Edit_EC0_Page, &w.ec0.build_gamma_F[0][0][0], "11", w.ec0.build_gamma_F[0][0][0],
         "zwischen 0 und 10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Host_Clear_Messages();
        Queue_Field_Edit(c.value, c.typed, c.page);
        Queue_Cancel();
        Host_Script_Answer(1); // "Aktuelle Bearbeitung abbrechen?" when something was taken
        (void)Run_NAD_Editor(&e, c.page);
        EXPECT_DOUBLE_EQ(*c.value, c.kept);
        if (c.why) {
            ASSERT_GE(Host_Message_Count(), 1);
            const std::string text = Host_Get_Message(0)->text;
            EXPECT_NE(text.find(c.why), std::string::npos) << text;
            EXPECT_NE(text.find("Der bisherige Wert bleibt."), std::string::npos) << text;
            EXPECT_STREQ(Host_Get_Message(0)->title, "Eingabe nicht übernommen") << text;
        } else {
            EXPECT_TRUE(Host_Message_Count() == 0 || Host_Get_Message(0)->kind == HOST_MSG_QUESTION);
        }
        Host_Clear_Script();
        Host_Clear_Answers();
    }
    // The psi of the tables (below the first screen of their page) by the
    // same check; a field too narrow for the value.
    const struct {
        const double *value;
        double typed;
        const char *format;
        int width;
        CheckResult result;
    } checks[] = {
        {&w.ec0.build_psi[0][0], 5.0, "%4.2f", 4, CHECK_FAILED},
        {&w.ec0.build_psi[0][1], -0.2, "%4.2f", 4, CHECK_FAILED},
        {&w.ec0.road_psi[3][2], 1.0, "%4.2f", 4, CHECK_PASSED},
        {&w.ec0.foot_psi[0][0], 0.0, "%4.2f", 4, CHECK_PASSED},
        {&w.ec5.k_def[0], 123.0, "%5.2f", 5, CHECK_FAILED},
        {&w.ec5.k_def[0], 12.5, "%5.2f", 5, CHECK_PASSED},
        {&w.ec3.ec3_1.gamma_M0, NAN, "%5.2f", 5, CHECK_FAILED},
    };
    for (const auto &c : checks) {
        double *v = const_cast<double *>(c.value);
        const double old = *v;
        *v = c.typed;
        char why[300] = "";
        EXPECT_EQ(Check_NAD_Edit_Field(&w, v, c.format, c.width, why, sizeof why), c.result) << c.typed;
        EXPECT_EQ(why[0] != 0, c.result == CHECK_FAILED) << why;
        *v = old;
    }
    // A refusal names the value's row as the page shows it, not only the table.
    const struct {
        double *value;
        double typed;
        const char *named;
    } named[] = {
        {&w.ec0.build_psi[0][0], -0.1, "EN 1990 (Hochbau): ©0, Kategorie A, B (Wohn-, Büroräume) = -0.1"},
        {&w.ec0.build_psi[11][2], 1.5, "©2, Kategorie"},
        {&w.ec0.build_gamma_F[1][0][1], 12.0, "└F (Hochbau, außergewöhnlich) (inf), ständige Lasten = 12"},
        {&w.ec3.ec3_1.gamma_M2, 100.0,
         "EN 1993-1-1: └M2 (ständige und vorübergehende Situation, Bruchversagen infolge Zug) = 100"},
        {&w.ec3.ec3_1.gamma_M2_acc, 0.0, "└M2 (außergewöhnliche Situation, Bruchversagen infolge Zug) = 0"},
    };
    for (const auto &c : named) {
        const double old = *c.value;
        *c.value = c.typed;
        char why[300] = "";
        EXPECT_EQ(Check_NAD_Edit_Field(&w, c.value, "%5.2f", 0, why, sizeof why), CHECK_FAILED);
        EXPECT_NE(std::string(why).find(c.named), std::string::npos) << why;
        *c.value = old;
    }
}

// Abbrechen or Esc with edits not saved asks "Aktuelle Bearbeitung
// abbrechen?": no goes on editing, yes drops the copy; without edits nothing
// is asked.
TEST_F(NadEditTest, CancelWithUnsavedEditsAsks)
{
    User_Set(1, "Satz A", 1.05);
    ASSERT_EQ(Begin_NAD_Edit(&e, "Satz A"), READ_OK);
    Queue_Cancel();
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_CANCELLED);
    EXPECT_EQ(Host_Message_Count(), 0);
    Host_Clear_Script(); // the release of the button

    Queue_Field_Edit(&e.set.ec3.ec3_1.gamma_M1, "1.2");
    Queue_Cancel();
    Host_Script_Answer(0); // no: editing goes on
    Host_Script_Key(HOST_KEY_ESC);
    Host_Script_Answer(0); // no again
    Queue_Save();
    Host_Script_Answer(0); // "Die Änderungen ... speichern?": no, the editing goes on
    Queue_Save();          // saved over after a yes by nobody there to say no
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_SAVED);
    ASSERT_EQ(Host_Message_Count(), 4);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(Host_Get_Message(i)->kind, HOST_MSG_QUESTION);
        EXPECT_STREQ(Host_Get_Message(i)->text, "Aktuelle Bearbeitung abbrechen?");
        EXPECT_STREQ(Host_Get_Message(i)->title, "Nationaler Anhang bearbeiten"); // the editor's own
    }
    for (int i = 2; i < 4; i++)
        EXPECT_STREQ(Host_Get_Message(i)->title, "Parametersatz speichern");
    for (int i = 2; i < 4; i++)
        EXPECT_STREQ(Host_Get_Message(i)->text,
                     "Die Änderungen am Parametersatz «Satz A» speichern?\n"
                     "Auch andere Projekte können ihn verwenden; sie rechnen bei der\n"
                     "nächsten Berechnung mit den neuen Werten.");
    EXPECT_EQ(NAD_Set_Changed_In_Run("Satz A"), 1);
    EXPECT_EQ(NAD_Set_Changed_In_Run("Satz B"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.2);

    // A new name alone is an edit too; yes drops it.
    Host_Clear_Messages();
    Queue_Name("Satz B");
    Queue_Cancel();
    Host_Script_Answer(1);
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_CANCELLED);
    EXPECT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Satz A");
    EXPECT_EQ(User_Files(), std::vector<std::string>{"1.NAD"});
}

// The editor's page buttons show every page of the set: a value typed on the
// EN 1999 page after switching is saved with the set.
TEST_F(NadEditTest, EveryPageIsReachedByItsButton)
{
    ASSERT_EQ(Begin_NAD_Copy(&e, "Deutschland"), READ_OK);
    EXPECT_STREQ(e.name, "Kopie von Deutschland");
    Queue_Page(5);
    Queue_Field_Edit(&e.set.ec9.gamma_M1, "1.2", Build_NAD_Edit_EC9_Page);
    Queue_Page(0);
    Queue_Field_Edit(&e.set.ec0.build_gamma_F[0][0][0], "1.4", Build_NAD_Edit_EC0_Page);
    Queue_Save();
    EXPECT_EQ(Run_NAD_Editor(&e, Build_NAD_Edit_EC3_Page), NAD_EDIT_SAVED);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Kopie von Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->build_gamma_F[0][0][0], 1.4);
}

// The whole round from the selection dialog: "Neu..." on "Deutschland"
// copies it as a new user set (its flag row and German rules kept),
// "Bearbeiten..." renames it in its own file, "Löschen" deletes it after a
// question and "Deutschland" is in force again; built-in sets stay.
TEST_F(NadEditTest, UserSetMadeRenamedAndDeletedFromTheDialog)
{
    const std::string german_file = data.Get("NAD/Deutschland.NAD");
    Queue_New(); // "Deutschland" is marked
    Queue_Name("Werk Nord");
    Queue_Field_Edit(&e.set.ec3.ec3_1.gamma_M0, "1.125");
    Queue_Save();
    Queue_Dialog_OK();
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(User_Files(), std::vector<std::string>{"1.NAD"});
    const std::string file = dram.Get("NADS/1.NAD");
    EXPECT_NE(file.find(" 18 «Werk Nord» 1\n"), std::string::npos);
    EXPECT_STREQ(Get_NAD_Name(), "Werk Nord");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Get_NAD_National_Code(), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M0, 1.125);
    // The third decimal shows on the page and prints in the table.
    ASSERT_EQ(Build_NAD_EC3_Page(area, Get_NAD_EC3_Params(), 0), 1);
    ASSERT_NE(Field(&Get_NAD_EC3_Params()->ec3_1.gamma_M0), nullptr);
    EXPECT_STREQ(Field(&Get_NAD_EC3_Params()->ec3_1.gamma_M0)->text, "%5.3f");
    EXPECT_STREQ(Field(&Get_NAD_EC3_Params()->ec3_1.gamma_M1)->text, "%5.2f");
    const std::string ec3 = Written([](FILE *f) { Print_NAD_EC3_1_Table(f); });
    EXPECT_NE(ec3.find(Row("M0", "1.125", "Querschnittsversagen")), std::string::npos) << ec3;
    EXPECT_NE(ec3.find(Row("M1", "1.10", "Stabilitätsversagen")), std::string::npos) << ec3;
    Clear_View_Area(area);
    Host_Clear_Script();

    // Renamed in its own file.
    Queue_Row(2);
    Queue_Edit();
    Queue_Name("Werk Süd");
    Queue_Save();
    Queue_Dialog_OK();
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    EXPECT_EQ(User_Files(), std::vector<std::string>{"1.NAD"});
    EXPECT_NE(dram.Get("NADS/1.NAD").find(" 18 «Werk Süd» 1\n"), std::string::npos);
    EXPECT_STREQ(Get_NAD_Name(), "Werk Süd");
    Host_Clear_Script();

    // Built-in sets cannot be deleted; a user set can, after a yes.
    Queue_Row(1);
    Queue_Delete();
    Queue_Row(2);
    Queue_Delete();
    Host_Script_Answer(0);
    Queue_Delete();
    Host_Script_Answer(1);
    Queue_Dialog_OK();
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    // The set in force is the open project's: both questions say so.
    ASSERT_EQ(Host_Message_Count(), 4);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Die Änderungen am Parametersatz «Werk Nord» speichern?\n"
                                            "Das geöffnete Projekt verwendet diesen Parametersatz: es rechnet\n"
                                            "ab jetzt mit den neuen Werten, auch wenn Sie es nicht speichern\n"
                                            "(seine gespeicherte Ausgabeliste wird dann neu berechnet).\n"
                                            "Auch andere Projekte können ihn verwenden; sie rechnen bei der\n"
                                            "nächsten Berechnung mit den neuen Werten.");
    EXPECT_STREQ(Host_Get_Message(1)->text, "Die vordefinierten Parametersätze können nicht gelöscht werden.");
    EXPECT_STREQ(Host_Get_Message(2)->text, "Den Parametersatz «Werk Süd» löschen?\n"
                                            "Das geöffnete Projekt verwendet diesen Parametersatz: es rechnet\n"
                                            "danach mit «Deutschland», auch wenn Sie es nicht speichern\n"
                                            "(seine gespeicherte Ausgabeliste wird dann neu berechnet).\n"
                                            "Auch andere Projekte können ihn verwenden.");
    EXPECT_EQ(NAD_Set_Changed_In_Run("Werk Nord"), 1) << "saved over under its old name";
    EXPECT_EQ(NAD_Set_Changed_In_Run("Werk Süd"), 1) << "deleted";
    EXPECT_TRUE(User_Files().empty());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(data.Get("NAD/Deutschland.NAD"), german_file);
}

// The set in force renamed in the editor and the dialog then cancelled: the
// set keeps its new name in force, with no word but the question before
// saving over it.
TEST_F(NadEditTest, SetInForceRenamedThenDialogCancelled)
{
    User_Set(1, "Satz A", 1.05);
    ASSERT_EQ(Set_NAD_By_Name("Satz A"), 0);
    Queue_Edit();
    Queue_Name("Satz B");
    Queue_Save();
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Message(0)->text).rfind("Die Änderungen am Parametersatz «Satz A» speichern?", 0), 0u);
    EXPECT_STREQ(Get_NAD_Name(), "Satz B");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.05);
    EXPECT_EQ(User_Files(), std::vector<std::string>{"1.NAD"});
}
} } // namespace edit_test
