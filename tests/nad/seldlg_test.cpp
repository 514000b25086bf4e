// The selection dialog of the national-annex sets: the list, OK and cancel,
// the editor program behind the header's button, and the flags.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadfile.h"
#include "nad/nadseldlg.h"
#include "vyrlib/vyrtext.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace seldlg_test { namespace {

namespace {

// The dialog stands at the centre of a 1280 x 1024 screen: its top left.
enum { SHEET_X = 640 - 145, SHEET_Y = 512 - 145 };

class NadSelectionTest : public NadWorldTest {
protected:
    void SetUp() override
    {
        NadWorldTest::SetUp();
        Host_Set_Screen_Size(1280, 1024);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
    }
    void TearDown() override
    {
        Host_Wait_All_Tools();
        Exit_Prop_Sheets();
    }
    // A click on row i of the list (not scrolled).
    static void Click_Row(int i) { Host_Script_Click(SHEET_X + 12 + 100, SHEET_Y + 60 + 5 + 25 * i + 10); }
    static void Click_Editor_Button() { Host_Script_Click(SHEET_X + 12 + 251 + 4, SHEET_Y + 35 + 7 + 3); }
    // The wide box left of the arrow, at its middle.
    static void Click_Editor_Box() { Host_Script_Click(SHEET_X + 12 + 206 + 21, SHEET_Y + 35 + 6 + 4); }
    static void Click_OK() { Host_Script_Click(SHEET_X + 250 + 5, SHEET_Y + 261 + 5); }
    // The shipped flag strip and button strip in DATA.
    void Flags()
    {
        for (const char *name : {"NAD/EuroFlags.bmp", "NAD/Buttons.bmp"})
            data.Put(name, testutil::File_Text(std::string(STAHL_SOURCE_DIR) + "/data/" + name));
    }
};

// A sheet with a list area of the dialog's size, for looking at the list.
struct ListArea {
    int area = -1;
    ListArea()
    {
        EXPECT_GE(Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Liste", 10, 1), 0);
        area = Add_View_Area_to_PS(20, 60, 283, 252, 0, 1);
    }
    ~ListArea() { Undefine_Prop_Sheet(); }
    std::vector<const ViewAreaItem *> Items(int kind) const
    {
        std::vector<const ViewAreaItem *> v;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == kind)
                v.push_back(it);
        return v;
    }
};

bool Same_Pixels(int x1, int y1, int x2, int y2, int w, int h)
{
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int r1, g1, b1, r2, g2, b2;
            Host_Get_Pixel(x1 + x, y1 + y, &r1, &g1, &b1);
            Host_Get_Pixel(x2 + x, y2 + y, &r2, &g2, &b2);
            if (r1 != r2 || g1 != g2 || b1 != b2)
                return false;
        }
    return true;
}

int shots = 0;
void Save_Shot(void)
{
    if (shots++)
        return;
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    (void)Host_Save_PNG((dir + "/nad_selection_dialog.png").c_str());
}

} // namespace

// The built-in sets first in their colour, then the user sets in black, each
// with its flag row; the chosen set framed in white; a name too wide for the
// list cut with "..."; a click chooses the full name.
TEST_F(NadSelectionTest, ListShowsTheSetsAndMarksTheChosenOne)
{
    User_Set(1, "Eins", 1.01, 5);
    User_Set(2, "Ein sehr langer Name WWWWWW", 1.02, 25);
    (void)Get_NAD_Name();
    Read_NAD_Set_List();
    ListArea list;
    Draw_NAD_Set_List(list.area);
    const auto texts = list.Items(VA_TEXT);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_STREQ(texts[0]->text, "EC-Standardparameter");
    EXPECT_STREQ(texts[1]->text, "Deutschland");
    EXPECT_STREQ(texts[2]->text, "Eins");
    const std::string cut = texts[3]->text;
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_EQ(std::string("Ein sehr langer Name WWWWWW").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    EXPECT_LE(Get_Text_Width_In_Font(cut.c_str(), 4096), 180);
    const int built_in = Nearest_RGB_Color(0, 100, 150);
    EXPECT_EQ(texts[0]->colour, built_in);
    EXPECT_EQ(texts[1]->colour, built_in);
    EXPECT_EQ(texts[2]->colour, BLACK_CI);
    const auto boxes = list.Items(VA_DRAWN_BOX);
    ASSERT_EQ(boxes.size(), 4u);
    const int flags[] = {19, 18, 5, 25};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(*static_cast<const int *>(boxes[(size_t)i]->user), flags[i]);
    const auto frame = list.Items(VA_FILLED_RECT);
    ASSERT_EQ(frame.size(), 1u); // "Deutschland", row 1
    EXPECT_EQ(frame[0]->y1, 5 + 25 - 1);
    EXPECT_EQ(frame[0]->y2, 5 + 25 + 23);

    // A click on the long name's row chooses the whole name.
    const auto zones = list.Items(VA_HOT_ZONE);
    ASSERT_EQ(zones.size(), 4u);
    *zones[3]->data_target = zones[3]->data_value;
    Draw_NAD_Set_List(list.area);
    EXPECT_STREQ(Get_NAD_Name(), "Ein sehr langer Name WWWWWW");
    EXPECT_EQ(list.Items(VA_FILLED_RECT).at(0)->y1, 5 + 75 - 1);
}

// With more sets than the list shows, it scrolls to the chosen one.
TEST_F(NadSelectionTest, ListScrollsToTheChosenSet)
{
    for (int n = 1; n <= 14; n++)
        User_Set(n, ("Satz " + std::to_string(n)).c_str(), 1.0);
    Read_NAD_Set_List();
    Choose_NAD_Name("Satz 14");
    ListArea list;
    Draw_NAD_Set_List(list.area);
    int ox = 0, oy = 0;
    Get_View_Area_Origin(list.area, &ox, &oy);
    const int row_y = 5 + 25 * 15;
    EXPECT_GT(oy, 0);
    EXPECT_LE(oy, row_y - 1);
    EXPECT_GE(oy + (252 - 60), row_y + 23);
}

// OK brings the clicked set into force from its file; the dialog is kept as
// a picture in the gallery.
TEST_F(NadSelectionTest, OkBringsTheClickedSetIntoForce)
{
    User_Set(1, "Eins", 1.01, 5);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
    Flags();
    shots = 0;
    Set_CallSometimesFunc_to_PS(Save_Shot);
    Click_Row(2);
    Click_OK();
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_GT(shots, 0);
    EXPECT_STREQ(Get_NAD_Name(), "Eins");
    EXPECT_EQ(Get_NAD_Flag_Index(), 5);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.01);
    Host_Clear_Script(); // the release of the OK button

    // Row 0 and Enter: the recommended values.
    Click_Row(0);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
}

// Cancel (Esc, or no user left) chooses the set of before again and reads it
// as it is on file now, so that the values in force are always those of the
// set's file; OK reads the file too.
TEST_F(NadSelectionTest, CancelReadsTheSetOfBeforeFromItsFile)
{
    User_Set(1, "Eins", 1.01, 5);
    EXPECT_EQ(Set_NAD_By_Name("Eins"), 0);
    User_Set(1, "Eins", 1.05, 5);
    Click_Row(1);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Eins");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.05);
    User_Set(1, "Eins", 1.06, 5);
    Click_Row(1);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0); // the script ends: the user is gone
    EXPECT_STREQ(Get_NAD_Name(), "Eins");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.06);
    EXPECT_EQ(Host_Message_Count(), 0);
    User_Set(1, "Eins", 1.07, 5);
    Host_Script_Key(HOST_KEY_ENTER);
    // Refresh mode never opens the sheet.
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0);
    EXPECT_EQ(Host_Script_Pending(), 1);
    Host_Set_Refresh_Mode(0);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.07);
}

// The set of before is gone when the dialog is cancelled (its file deleted
// meanwhile): the user is told which set is in force now.
TEST_F(NadSelectionTest, CancelAfterTheSetOfBeforeWentSaysWhichSetIsInForce)
{
    User_Set(1, "Eins", 1.01, 5);
    EXPECT_EQ(Set_NAD_By_Name("Eins"), 0);
    std::filesystem::remove(dram.File("NADS/1.NAD"));
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "Der Parametersatz «Eins» ist nicht mehr vorhanden.\nJetzt gilt der Parametersatz «Deutschland».");
    EXPECT_STREQ(Host_Get_Message(0)->title, "Nationale Anwendungsdokumente");
}

// OK with no row marked (the chosen set's file was renamed to another name
// meanwhile) says so and keeps the dialog open; a row and OK then choose.
TEST_F(NadSelectionTest, OkWithNoRowMarkedKeepsTheDialogOpen)
{
    User_Set(1, "Eins", 1.01, 5);
    EXPECT_EQ(Set_NAD_By_Name("Eins"), 0);
    User_Set(1, "Eins neu", 1.02, 5);
    Click_OK();
    Click_Row(2);
    Click_OK();
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "Kein Parametersatz der Liste ist ausgewählt.\nBitte einen Parametersatz auswählen.");
    EXPECT_STREQ(Host_Get_Message(0)->title, "Nationale Anwendungsdokumente");
    EXPECT_STREQ(Get_NAD_Name(), "Eins neu");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.02);
}

// The header's button starts EXEC\Quelvar (no shell) with the chosen name,
// waits for it and reads the list again, so that a set it made can be
// chosen.
TEST_F(NadSelectionTest, EditorButtonStartsTheEditorWithTheChosenName)
{
    User_Set(1, "Eins", 1.01, 5);
    exec.Put("Quelvar", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$EXEC/args.txt\"\n"
                        "sed 's/Eins/Neu/' \"$DRAM/NADS/1.NAD\" > \"$DRAM/NADS/2.NAD\"\n");
    chmod(exec.File("Quelvar").c_str(), 0755);
    Host_Clear_Spawns();
    Click_Row(2);
    Click_Editor_Button();
    Click_Row(3);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 1);
    ASSERT_EQ(Host_Spawn_Count(), 1);
    const HostSpawnRecord *rec = Host_Get_Spawn(0);
    EXPECT_EQ(rec->mode, VYR_SPAWN_NOWAIT);
    EXPECT_EQ(std::string(rec->path), exec.path + "\\Quelvar");
    ASSERT_EQ(rec->argc, 2);
    EXPECT_STREQ(rec->argv[1], "Eins");
    EXPECT_EQ(testutil::File_Text(exec.File("args.txt")), "Eins|");
    EXPECT_STREQ(Get_NAD_Name(), "Neu");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.01);
}

// The wide box beside the arrow is no dead button: it starts the editor as
// the arrow does.
TEST_F(NadSelectionTest, WideBoxBesideTheArrowStartsTheEditorToo)
{
    exec.Put("Quelvar", "#!/bin/sh\nexit 0\n");
    chmod(exec.File("Quelvar").c_str(), 0755);
    Host_Clear_Spawns();
    Click_Editor_Box();
    Host_Script_Key(HOST_KEY_ESC);
    (void)Show_NAD_Selection_Dialog();
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Spawn(0)->path), exec.path + "\\Quelvar");
}

// The editor waits for its user only as long as the host allows: then it is
// stopped, the user is told, and the dialog goes on.
TEST_F(NadSelectionTest, EditorThatDoesNotEndIsStopped)
{
    exec.Put("Quelvar", "#!/bin/sh\nsleep 60\n");
    chmod(exec.File("Quelvar").c_str(), 0755);
    Host_Set_Wait_Limits(0, 300);
    Click_Editor_Button();
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_NAD_Selection_Dialog(), 0);
    EXPECT_EQ(Host_Spawn_Count(), 1);
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(Host_Message_Count() - 1)->text).find("nicht geantwortet"),
              std::string::npos);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// The toolbar's entry opens this dialog once it is installed.
TEST_F(NadSelectionTest, InstalledAsTheSelectionDialog)
{
    User_Set(1, "Eins", 1.01, 5);
    Click_Row(2);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Edit_NAD_Selection(), 0); // none installed: nothing happens
    EXPECT_EQ(Host_Script_Pending(), 3);
    Install_NAD_Selection_Dialog();
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Eins");
}

// Flags: the row of the set in force; a row beyond the strip is the neutral
// flag 17; nothing without DATA; the cell function draws the same cell.
TEST_F(NadSelectionTest, Flags)
{
    Flags();
    Host_Reset_Screen();
    Draw_NAD_Flag(100, 100); // "Deutschland": row 18
    const int r17 = 17, r25 = 25, r18 = 18;
    Draw_NAD_List_Flag(200, 100, 0, 0, const_cast<int *>(&r17));
    Draw_NAD_List_Flag(300, 100, 0, 0, const_cast<int *>(&r25));
    Draw_NAD_List_Flag(400, 100, 0, 0, const_cast<int *>(&r18));
    Draw_NAD_Flag_Cell(500, 100, 524, 118, 201, 18);
    EXPECT_TRUE(Same_Pixels(200, 100, 300, 100, 25, 19));
    EXPECT_FALSE(Same_Pixels(200, 100, 400, 100, 25, 19));
    EXPECT_TRUE(Same_Pixels(100, 100, 400, 100, 25, 19));
    EXPECT_TRUE(Same_Pixels(100, 100, 500, 100, 25, 19));
    EXPECT_FALSE(Same_Pixels(100, 100, 700, 100, 25, 19)); // something was drawn
    NadEnv no_data("DATA", nullptr);
    Draw_NAD_Flag(600, 100);
    EXPECT_TRUE(Same_Pixels(600, 100, 700, 100, 25, 19));
}

} } // namespace seldlg_test
