// Gallery of the dialog kit: one dialog of each type, built with the kit's
// items on the program's own view areas, saved as PNG files under the build
// folder (gallery/) for a reviewer to look at.
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgkit.h"
#include "stahl_ec3/dlgwire.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlggallery_test { namespace {

namespace {

// Builds one dialog for each of nine frame types and saves a picture of each while it is open. The
// test fills a DialogFrame and a DialogPage and starts Run_Dialog; gallery_page adds the items,
// and the preset code 2000 reaches save_shot, which places the mouse, writes the PNG and counts
// it. The callbacks get nothing from the test through their arguments, so they share G, png_name,
// the shot count and the two hover results. G and png_name therefore have to be set before
// Run_Dialog.
struct GalleryValues {
    double force = 125000;
    double length = 2.5;
    int bolts = 4;
    int stiff = 1;
    int grade = 1;
    int choice = 2;
    char name[24] = "Kopfplatte";
    int click = 0;
};
// The fields are bound to these values, so they have to outlive gallery_page, which returns while
// the dialog is still open.
GalleryValues G;
std::string png_name;
int shots = 0;
// -1 means that no hover result has been taken yet; the checks at the end expect index 0, the
// first entry.
int tooltip_shown = -1, item_shown = -1;

void gallery_page(int, int)
{
    int *on = &Get_Dialog_Kit_State()->always_enabled;
    int fixed = -1;
    // y runs down the page row by row, while x moves along a row by the width that each item
    // returns.
    int y = 20;
    Add_Boxed_Bold_Label_Item(10, y, "Anschluss", on);
    y += 26;
    int x = 10 + Add_Indexed_Label_Item(10, y, "V", "Ed", on);
    // Shows 125000 as 125.00 kN while the dialog is open; the test checks that G.force is back to
    // 125000 afterwards.
    x += Add_Scaled_Number_Item(x + 5, y, &G.force, 0.001, 8, 2, on);
    Add_Text_Item(x + 10, y, "kN", on);
    y += 24;
    Add_Labelled_Number_Item(10, y, "Länge", &G.length, 6, 2, "m", on);
    y += 24;
    Add_Label_Item(10, y, "Schrauben", on);
    Add_Int_Item(90, y, &G.bolts, 4, on);
    // The same int once more in the fixed state, so the picture shows both looks side by side.
    Add_Int_Item(150, y, &G.bolts, 4, &fixed);
    y += 24;
    Add_Check_Box_Item(10, y, "mit Steifen", &G.stiff, on);
    y += 24;
    Add_Option_Item(10, y, "S235", 1, &G.grade, on);
    Add_Option_Item(90, y, "S355", 2, &G.grade, on);
    y += 24;
    static const char grades[3][8] = {"S235", "S275", "S355"};
    Add_Choice_List_Item(10, y, grades[0], nullptr, 8, 3, &G.choice, on);
    y += 24;
    Add_Text_Field_Item(10, y, G.name, on);
    // Applies to the item added last, so nothing may come between the name field and this call.
    Add_Last_Item_Tooltip("Name der Platte\nhöchstens 20 Zeichen", 1, 0);
    y += 30;
    Add_Picture_Text_Button(Get_Dialog_Area(), 10, y, 80, 0, 0, "Rechnen", 1, &G.click, 1);
    Add_Framed_Text_Button(Get_Dialog_Area(), 100, y, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "Abbruch", 2, &G.click, 0);
    y += 40;
    // A small sketch with the drawing aids.
    Set_Dialog_Transform(-20, -y, 0, 1);
    Add_Dialog_Rect_Outline(0, 0, 120, 60);
    Set_Dialog_Fill_Colour(Nearest_RGB_Color(200, 220, 240));
    Add_Dialog_Disc(30, 30, 8);
    Add_Dialog_Disc(90, 30, 8);
    Add_Dialog_Circle(60, 30, 20);
    Add_Dialog_Dimension_Line(2, 0, 80, 120, 80, 8);
    // The transform would go on shifting whatever is drawn next, so it is set back after the
    // sketch.
    Set_Dialog_Transform(0, 0, 0, 1);
}

// Answers code 2000 alone and returns 0 for other codes. It returns 1 even when saving failed; the
// shot count reveals that.
int save_shot(int code)
{
    if (code != 2000)
        return 0;
    // The mouse over the text field's tooltip (type 0) or over the first
    // text button (type 5), so that the pictures show the hover help.
    const DialogKitState *k = Get_Dialog_Kit_State();
    if (png_name.find("type0") != std::string::npos && k->tooltip_count > 0) {
        const DialogTooltip &t = k->tooltips[0];
        // Tooltip boxes are relative to the dialog's origin and the mouse is not, so the origin is
        // added to the middle of the box.
        M_XPOS = k->origin_x + (t.x1 + t.x2) / 2;
        M_YPOS = k->origin_y + (t.y1 + t.y2) / 2;
    }
    if (png_name.find("type5") != std::string::npos && k->hover_count > 0) {
        const DialogHoverItem &h = k->hover[0];
        M_XPOS = k->origin_x + (h.x1 + h.x2) / 2;
        M_YPOS = k->origin_y + (h.y1 + h.y2) / 2;
    }
    // Hover follows the mouse position, so this call comes after the move and before the results
    // are read and the picture is saved.
    Track_Dialog_Hover();
    if (png_name.find("type0") != std::string::npos)
        tooltip_shown = Get_Dialog_Hover_Tooltip(nullptr, nullptr, nullptr, nullptr);
    if (png_name.find("type5") != std::string::npos)
        item_shown = Get_Dialog_Hover_Item();
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is ignored, since the folder already exists from the second picture on.
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/" + png_name + ".png";
    // An old picture is removed first, so that a failed save leaves none behind that looks
    // current.
    remove(path.c_str());
    if (Host_Save_PNG(path.c_str()) == 1)
        shots++;
    return 1;
}

struct DialogGalleryTest : ::testing::Test {
    void SetUp() override
    {
        Install_Dialog_View_Area_Port();
        Host_Set_Message_Echo(0);
        Host_Reset_Screen();
        G = GalleryValues{};
        shots = 0;
    }
};

TEST_F(DialogGalleryTest, OneDialogOfEachType)
{
    // save_shot searches these names for "type0" and "type5" to choose its hover target, so
    // renaming those entries would switch the hover checks off.
    const struct {
        int type;
        const char *name;
    } types[] = {{0, "dialog_type0_cancel_help_confirm"}, {1, "dialog_type1_weiter_leave"},
                 {2, "dialog_type2_no_buttons"},          {3, "dialog_type3_weiter_confirm"},
                 {4, "dialog_type4_full_screen"},         {5, "dialog_type5_confirm_default"},
                 {6, "dialog_type6_confirm_only"},        {7, "dialog_type7_cancel_help"},
                 {8, "dialog_type8_full_screen_menu"}};
    for (const auto &t : types) {
        Host_Reset_Screen();
        DialogFrame frame;
        DialogPage page;
        frame.type = t.type;
        frame.content_width = 320;
        frame.content_height = 330;
        std::snprintf(frame.title, sizeof frame.title, "Typ %d", t.type);
        std::snprintf(frame.help_topic, sizeof frame.help_topic, "%s", "Dialog");
        if (t.type == 0)
            frame.status = [](char b[200]) { std::snprintf(b, 200, "%s", "Statuszeile"); };
        frame.code_callback = save_shot;
        frame.preset_code = 2000;
        page.fill = gallery_page;
        page.vslider = 1;
        png_name = t.name;
        // The pictures of types 0 and 5 move the mouse, so each dialog starts with it back in the
        // middle.
        M_XPOS = NPIXEL_X / 2;
        M_YPOS = NPIXEL_Y / 2;
        EXPECT_EQ(Run_Dialog(&frame, &page), 0) << t.name; // the script is empty: it leaves
        EXPECT_DOUBLE_EQ(G.force, 125000) << t.name;
    }
    // One picture for each type; a save that failed makes the count fall short.
    EXPECT_EQ(shots, 9);
    EXPECT_EQ(tooltip_shown, 0); // the hover help works in an open dialog
    EXPECT_EQ(item_shown, 0);
}

} // namespace

} } // namespace dlggallery_test
