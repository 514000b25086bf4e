// Dialog kit: hover help, picture and text buttons, tooltips and the
// ready-made buttons.
#include "tests/itools/dlg/dlgtest.h"
#include "vyrlib/vyrtext.h"

#include <cstdlib>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlghover_test { namespace {

namespace {

// A sheet with an active escape area over the page area; the area's content
// origin on the screen is (0, 0) unless a test moves it.
struct HoverTest : ::testing::Test {
    int area = -1, escape = -1;
    // The displacement is registered by address, so a test can move the area later just by writing
    // here. Being members, they live as long as the test's registration is used.
    int dx = 0, dy = 0;
    // The order matters: the port comes before anything is drawn, the sheet before its escape
    // area, and both areas before the registration that ties them together. Begin_Dialog_Area
    // comes after that, because it looks the registration up and would otherwise set the origin to
    // -1000.
    void SetUp() override
    {
        Install_Recorder_Port();
        Host_Reset_Screen();
        ASSERT_GE(Define_Prop_Sheet(0, 0, 600, 400, 1, 0, "", 145, 1), 0);
        escape = Add_Escape_Area_to_PS(0, 0, 600, 400, 0, 2000);
        Activate_Prop_Sheet();
        area = Dlg_Add_View_Area(0, 0, 600, 400, 0, 0);
        ASSERT_EQ(Register_Dialog_Area(escape, area, 0, 0, 600, 400, &dx, &dy), 1);
        Begin_Dialog_Area(area);
        pxFgc(Nearest_RGB_Color(0, 128, 0)); // a green ground shows what is put back
        pxRect(0, 0, 599, 399);
    }
    void TearDown() override
    {
        Undefine_Prop_Sheet();
    }
    std::vector<RecItem *> Items(RecKind kind)
    {
        return Rec_Items(area, kind);
    }
    // Sets the global mouse position and runs one hover pass by hand, so no event has to be
    // scripted.
    static void Mouse(int x, int y)
    {
        M_XPOS = x;
        M_YPOS = y;
        Track_Dialog_Hover();
    }
    // Packs the colour as 0xRRGGBB, so the ground (0, 128, 0) reads as 0x008000.
    static int Pixel(int x, int y)
    {
        int r, g, b;
        Host_Get_Pixel(x, y, &r, &g, &b);
        return r << 16 | g << 8 | b;
    }
    // Stands in for drawing an item: a tooltip takes its rectangle and its enable state from the
    // last item. The state is set to 1 because a disabled item gets no tooltip.
    static void Last_Item(int x1, int y1, int x2, int y2)
    {
        DialogKitState *k = Get_Dialog_Kit_State();
        k->last_x1 = x1, k->last_y1 = y1, k->last_x2 = x2, k->last_y2 = y2;
        k->last_enable = 1;
    }
    // Pixels of the colour (black by default) in the rows y1..y2 between x1
    // and x2.
    static int Ink(int x1, int y1, int x2, int y2, int colour = 0x000000)
    {
        // Both ends of the ranges count, so x1 = x2 and y1 = y2 test a single pixel.
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += Pixel(x, y) == colour;
        return n;
    }
    // Pixels that are not white (texts are drawn smoothed).
    static int Not_White(int x1, int y1, int x2, int y2)
    {
        // The whole rectangle less its white pixels; the + 1 is there because both ends belong to
        // it. Columns 1 to 10 in rows 1 to 2 are 20 pixels.
        return (x2 - x1 + 1) * (y2 - y1 + 1) - Ink(x1, y1, x2, y2, 0xFFFFFF);
    }
};

// The ground painted in SetUp; finding it again means that a tooltip or highlight was taken off
// the screen.
const int GREEN = 0x008000;

// SetUp has already registered one area, so the registration here is the second, and the handler
// has to outlast the first of the two removals.
TEST_F(HoverTest, RegistrationInstallsTheHandlerUntilTheLastIsGone)
{
    EXPECT_EQ(Get_Dialog_Hover_Installed(), 1);
    int ddx = 0, ddy = 0;
    ASSERT_EQ(Register_Dialog_Area(escape, area, 0, 0, 10, 10, &ddx, &ddy), 1);
    Unregister_Dialog_Area();
    EXPECT_EQ(Get_Dialog_Hover_Installed(), 1);
    Unregister_Dialog_Area();
    EXPECT_EQ(Get_Dialog_Hover_Installed(), 0);
    Unregister_Dialog_Area(); // nothing left: no harm
    EXPECT_EQ(Get_Dialog_Kit_State()->area_count, 0);
    // The same pair may be registered again and again, and each time takes a slot of its own. Once
    // the table is full the call returns 0 and the count stays where it is.
    for (int i = 0; i < DIALOG_MAX_AREAS; i++)
        EXPECT_EQ(Register_Dialog_Area(escape, area, 0, 0, 10, 10, &ddx, &ddy), 1);
    EXPECT_EQ(Register_Dialog_Area(escape, area, 0, 0, 10, 10, &ddx, &ddy), 0);
    EXPECT_EQ(Get_Dialog_Kit_State()->area_count, DIALOG_MAX_AREAS);
}

// For an area without a registration the origin goes to -1000, but the escape area and the
// displacement pointer stay those of the area before. A caller therefore cannot tell from these
// two that nothing was found.
TEST_F(HoverTest, BeginTakesTheAreasRegistrationOrNone)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    EXPECT_EQ(k->escape_area, escape);
    EXPECT_EQ(k->origin_x, 0);
    EXPECT_EQ(k->dx, &dx);
    Begin_Dialog_Area(area + 5); // not registered
    EXPECT_EQ(k->origin_x, -1000);
    EXPECT_EQ(k->origin_y, -1000);
    EXPECT_EQ(k->escape_area, escape); // left as it was
    EXPECT_EQ(k->dx, &dx);
    EXPECT_EQ(k->area, area + 5);
}

TEST_F(HoverTest, TooltipShowsOnlyStrictlyInsideAndPutsTheScreenBack)
{
    Last_Item(100, 150, 140, 170);
    Add_Last_Item_Tooltip("eins\nzwei\ndrei\nvier\nfünf", 0, 3);
    DialogTooltip &t = Get_Dialog_Kit_State()->tooltips[0];
    ASSERT_EQ(Get_Dialog_Kit_State()->tooltip_count, 1);
    EXPECT_EQ(t.line_count, 5);
    // Twelve pixels a line and 6 more for the box: 5 * 12 + 6 = 66. A single line gives 18.
    EXPECT_EQ(t.height, 66);
    // Set by hand so that the expected corners do not depend on the width of the font.
    t.width = 120;
    // The left and right edges themselves do not count as inside, and neither does the top edge at
    // 150, tried below.
    for (int edge : {100, 140}) {
        Mouse(edge, 160);
        EXPECT_EQ(Get_Dialog_Hover_Tooltip(nullptr, nullptr, nullptr, nullptr), -1) << edge;
    }
    Mouse(120, 150);
    EXPECT_EQ(Get_Dialog_Hover_Tooltip(nullptr, nullptr, nullptr, nullptr), -1);
    Mouse(120, 160);
    int x1, y1, x2, y2;
    ASSERT_EQ(Get_Dialog_Hover_Tooltip(&x1, &y1, &x2, &y2), 0);
    // Alignment 3: the box ends at the middle of 100..140; above the rectangle.
    EXPECT_EQ(x1, 0);
    // The middle is (100 + 140) / 2 = 120, and the width of 120 puts the left end at 0. Vertically
    // a gap of 5 pixels is kept: the box runs from 79 to 145.
    EXPECT_EQ(x2, 120);
    EXPECT_EQ(y1, 150 - 5 - 66);
    EXPECT_EQ(y2, 150 - 5);
    // One pixel inside the corner is the white filling; the left edge itself carries the dark grey
    // frame.
    EXPECT_EQ(Pixel(x1 + 1, y2 - 1), 0xFFFFFF);
    EXPECT_EQ(Pixel(x1, y1 + 30), 0x404040);
    // Five lines, 12 pixels apart, the first 12 below the top.
    for (int k = 0; k < 5; k++)
        EXPECT_GT(Not_White(x1 + 3, y1 + 12 * k + 3, x2 - 1, y1 + 12 * (k + 1)), 0) << k;
    // The rows left under the fifth line, 143 and 144, must be blank, so no text runs into the
    // bottom of the box.
    EXPECT_EQ(Not_White(x1 + 1, y1 + 12 * 5 + 4, x2 - 1, y2 - 1), 0);
    Mouse(300, 300);
    EXPECT_EQ(Get_Dialog_Hover_Tooltip(nullptr, nullptr, nullptr, nullptr), -1);
    // The pixel that was white a moment ago shows the ground again: the tooltip puts back what it
    // covered.
    EXPECT_EQ(Pixel(x1 + 1, y2 - 1), GREEN);
}

TEST_F(HoverTest, TooltipFollowsDisplacementOriginAndScroll)
{
    // The registration from SetUp has its origin at (0, 0); it has to go first, and the area is
    // begun again so that the kit takes the new origin of (50, 40).
    Unregister_Dialog_Area();
    ASSERT_EQ(Register_Dialog_Area(escape, area, 50, 40, 600, 400, &dx, &dy), 1);
    Begin_Dialog_Area(area);
    // Changed only after the registration, and still followed, because the kit reads the
    // displacement through the pointers.
    dx = 10;
    dy = 5;
    Rec().areas[area].ox = 20; // scrolled
    Last_Item(100, 50, 140, 70);
    Add_Last_Item_Tooltip("x", 1, 0); // below, starting at the middle
    Get_Dialog_Kit_State()->tooltips[0].width = 30;
    // Content (120, 60) is on the screen at 120 + 10 + 50 - 20, 60 + 5 + 40.
    Mouse(160, 105);
    int x1, y1, x2, y2;
    ASSERT_EQ(Get_Dialog_Hover_Tooltip(&x1, &y1, &x2, &y2), 0);
    // Content is shifted by 10 + 50 - 20 = 40 across and 5 + 40 = 45 down. The middle at 120
    // becomes 160, and the box below starts at 70 + 5 + 45 = 120.
    EXPECT_EQ(x1, 160);
    EXPECT_EQ(x2, 190);
    EXPECT_EQ(y1, 70 + 5 + 45);
    EXPECT_EQ(y2, y1 + 18);
}

// Two limits work together: a sixth line is dropped, and a line over 99 characters is carried on
// in the next one, so 150 characters become 99 and 51.
TEST_F(HoverTest, TooltipTextIsCutIntoFiveLinesOf99)
{
    Last_Item(0, 0, 10, 10);
    Add_Last_Item_Tooltip("a\nb\nc\nd\ne\nf", 0, 0);
    std::string long_line(150, 'w');
    Add_Last_Item_Tooltip(long_line.c_str(), 0, 0);
    const DialogTooltip *t = Get_Dialog_Kit_State()->tooltips;
    EXPECT_EQ(t[0].line_count, 5);
    EXPECT_EQ(t[0].height, 66);
    EXPECT_STREQ(t[0].lines[4], "e");
    EXPECT_EQ(t[1].line_count, 2);
    EXPECT_EQ(std::strlen(t[1].lines[0]), 99u);
    EXPECT_EQ(std::strlen(t[1].lines[1]), 51u);
    Pop_RFont(DIALOG_FONT);
    int w = Get_Text_Width(t[1].lines[0]);
    Push_RFont();
    // The widest line decides, here the one with 99 characters, and 9 pixels are added to it.
    EXPECT_EQ(t[1].width, w + 3 + 6);
    // A disabled last item or no registered area: no tooltip.
    Get_Dialog_Kit_State()->last_enable = 0;
    Add_Last_Item_Tooltip("x", 0, 0);
    // Still the two from above: the request for the disabled item is dropped without a message.
    EXPECT_EQ(Get_Dialog_Kit_State()->tooltip_count, 2);
}

// The buttons touch, so the mouse goes from one to the other without crossing free ground. The
// highlight is taken down only when the mouse is over no item at all.
TEST_F(HoverTest, AdjacentHoverItemsKeepTheFirstHighlight)
{
    int target = 0;
    Add_Framed_Text_Button(area, 100, 100, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "Eins", 1, &target, 1);
    Add_Framed_Text_Button(area, 160, 100, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "Zwei", 2, &target, 1);
    ASSERT_EQ(Get_Dialog_Kit_State()->hover_count, 2);
    // The captions are drawn on hover only (the recorder draws nothing).
    Mouse(120, 110);
    EXPECT_EQ(Get_Dialog_Hover_Item(), 0);
    EXPECT_GT(Ink(101, 101, 158, 117), 0);
    Mouse(170, 110);
    EXPECT_EQ(Get_Dialog_Hover_Item(), 1); // the current item moves on ...
    EXPECT_GT(Ink(101, 101, 158, 117), 0); // ... the highlight stays
    EXPECT_EQ(Ink(161, 101, 218, 117), 0);
    // Free ground: now the first button's highlight goes and the ground under it comes back.
    Mouse(400, 300);
    EXPECT_EQ(Get_Dialog_Hover_Item(), -1);
    EXPECT_EQ(Ink(101, 101, 158, 117), 0);
    EXPECT_EQ(Pixel(110, 110), GREEN);
}

TEST_F(HoverTest, HandlerIgnoresInactiveButtons)
{
    Last_Item(100, 50, 140, 70);
    Add_Last_Item_Tooltip("x", 0, 0);
    // The mouse is strictly inside the rectangle below, so only the inactive escape area can keep
    // the tooltip away.
    Change_Activity_PS(escape, 0);
    Mouse(120, 60);
    EXPECT_EQ(Get_Dialog_Hover_Tooltip(nullptr, nullptr, nullptr, nullptr), -1);
}

// Without a hover picture the button is still drawn and still clickable, but it is not entered
// among the hover items and the result is null. With one, the result is the name of that picture.
TEST_F(HoverTest, HoverPictureButtonCountsOnlyWithAHoverPicture)
{
    int target = 0;
    const std::string bg = std::string(STAHL_SOURCE_DIR) + "/data/TextButtonBg.bmp";
    const std::string ro = std::string(STAHL_SOURCE_DIR) + "/data/TextButtonBg_ro.bmp";
    EXPECT_EQ(Add_Hover_Picture_Button(area, 10, 10, 20, 80, 0, 0, bg.c_str(), nullptr, nullptr, nullptr, WHITE_CI, 1,
                                       &target, 1),
              nullptr);
    EXPECT_EQ(Get_Dialog_Kit_State()->hover_count, 0);
    EXPECT_EQ(Items(REC_BITMAP).size(), 1u);
    EXPECT_EQ(Items(REC_ZONE).size(), 1u);
    EXPECT_STREQ(Add_Hover_Picture_Button(area, 200, 60, 20, 80, 2, 4, bg.c_str(), nullptr, ro.c_str(), nullptr,
                                          WHITE_CI, 2, &target, 1),
                 ro.c_str());
    ASSERT_EQ(Get_Dialog_Kit_State()->hover_count, 1);
    const DialogHoverItem &h = Get_Dialog_Kit_State()->hover[0];
    // The size is given as height, then width: 80 wide around 200 gives 160 to 240, and 20 high
    // above 60 gives 40 to 60.
    EXPECT_EQ(h.x1, 160); // centred on 200, standing on 60
    EXPECT_EQ(h.x2, 240);
    EXPECT_EQ(h.y1, 40);
    EXPECT_EQ(h.y2, 60);
    EXPECT_EQ(h.button, escape);
    // Not enabled: the inactive picture only, no hot zone.
    Rec().items.clear();
    Add_Picture_Hot_Zone(area, 0, 0, 10, 10, 0, 0, bg.c_str(), ro.c_str(), WHITE_CI, 3, &target, 0);
    ASSERT_EQ(Items(REC_BITMAP).size(), 1u);
    EXPECT_EQ(Items(REC_BITMAP)[0]->text, ro);
    EXPECT_TRUE(Items(REC_ZONE).empty());
    EXPECT_EQ(Get_Dialog_Kit_State()->last_enable, 0);
    // Without a registered area the hover makers add nothing.
    Unregister_Dialog_Area();
    // Cleared so that the final check sees only the two calls below; neither may record even a
    // picture.
    Rec().items.clear();
    Add_Framed_Text_Button(area, 0, 0, 50, 0, 0, BLACK_CI, BLACK_CI, 0, "x", 1, &target, 1);
    EXPECT_EQ(Add_Hover_Picture_Button(area, 0, 0, 10, 10, 0, 0, bg.c_str(), nullptr, ro.c_str(), nullptr, WHITE_CI, 1,
                                       &target, 1),
              nullptr);
    EXPECT_TRUE(Rec().items.empty());
}

// The width counts both end pixels, so 61 gives a span of 60, from 40 to 100.
TEST_F(HoverTest, FramedTextButtonLayout)
{
    int target = 0;
    Add_Framed_Text_Button(area, 100, 50, 61, 2, 1, BLACK_CI, BLACK_CI, 0, "OK", 4, &target, 1);
    // Right end at 100 (x1 = 100 - 60), standing on 50 (y1 = 32), 18 high.
    auto l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0]->x1, 40);
    EXPECT_EQ(l[0]->y1, 32);
    EXPECT_EQ(l[0]->x2, 100);
    EXPECT_EQ(l[1]->y2, 50);
    auto t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->font, 0);
    // The caption is centred in the span of 60, with 3 pixels added to its measured width.
    EXPECT_EQ(t[0]->x1, 40 + (60 - (Get_Text_Width_In_Font("OK", 0) + 3)) / 2);
    EXPECT_EQ(t[0]->y1, 46);
    auto z = Items(REC_ZONE);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->cursor, 18);
    EXPECT_EQ(Get_Dialog_Kit_State()->hover[0].font, DIALOG_STYLE_BOLD);
    // Disabled: grey frame and text, no hot zone, plain hover font.
    Rec().items.clear();
    // A disabled button loses its hot zone but is still entered as a hover item, at index 1 here,
    // with the inactive pictures and the plain font.
    Add_Picture_Text_Button(area, 0, 0, 61, 0, 0, "Nein", 5, &target, 0);
    EXPECT_TRUE(Items(REC_ZONE).empty());
    EXPECT_EQ(Items(REC_LINE)[0]->colour, Nearest_RGB_Color(196, 196, 196));
    EXPECT_EQ(Items(REC_TEXT)[0]->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Items(REC_BITMAP)[0]->text, "TextButtonBgInaktive.bmp");
    EXPECT_STREQ(Get_Dialog_Kit_State()->hover[1].hover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(Get_Dialog_Kit_State()->hover[1].font, 0);
}

// Two things choose the picture: whether the option's value equals sel, and whether it is enabled.
// The result follows the enable flag alone: value 3 is not selected and still returns 1.
TEST_F(HoverTest, PictureOptionShowsThePictureOfItsState)
{
    int sel = 2, on = 1, off = 0;
    EXPECT_EQ(Add_Picture_Option(area, 10, 20, 2, &sel, "s.bmp", "u.bmp", "so.bmp", "uo.bmp", &on), 1);
    EXPECT_EQ(Add_Picture_Option(area, 10, 40, 3, &sel, "s.bmp", "u.bmp", "so.bmp", "uo.bmp", &on), 1);
    EXPECT_EQ(Add_Picture_Option(area, 10, 60, 2, &sel, "s.bmp", "u.bmp", "so.bmp", "uo.bmp", &off), 0);
    int flag = 0;
    Add_Picture_Toggle(area, 10, 80, &flag, "on.bmp", "off.bmp", "onx.bmp", "offx.bmp", &off);
    auto b = Items(REC_BITMAP);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0]->text, "s.bmp");
    EXPECT_EQ(b[1]->text, "u.bmp");
    EXPECT_EQ(b[2]->text, "so.bmp");
    EXPECT_EQ(b[3]->text, "offx.bmp");
    EXPECT_EQ(b[0]->x1, 10);
    // The box starts 10 above the y passed in and is 12 across, so y = 20 gives 10 to 22.
    EXPECT_EQ(b[0]->y1, 10);
    EXPECT_EQ(b[0]->x2, 22);
    EXPECT_EQ(b[0]->y2, 22);
    EXPECT_EQ(b[0]->colour, WHITE_CI);
    EXPECT_EQ(Items(REC_OPTION)[0]->x1, 10); // the option at x + 20 (recorder box from x)
}

TEST_F(HoverTest, ReadyMadeButtons)
{
    int target = 0, on = 1;
    // A null label stands for the built-in text, and the result is that text's width plus 54.
    int w = Add_File_Import_Button(10, 100, nullptr, 7, &target, &on);
    auto t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->text, "Lastkollektive importieren aus Datei ...");
    EXPECT_EQ(w, Get_Item_Text_Width(t[0]->text.c_str(), DIALOG_FONT) + 54);
    auto b = Items(REC_BUTTON);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->text, "SniGrImportButton.bmp|76|Werte aus ASCII-Datei\nimportieren");
    EXPECT_EQ(b[0]->y1, 84);
    EXPECT_EQ(b[0]->x2 - b[0]->x1, 51);
    EXPECT_EQ(*b[0]->enable, 1);
    // A label too long for the buffer is cut, the suffix kept.
    Rec().items.clear();
    std::string label(200, 'L');
    Add_File_Import_Button(10, 100, label.c_str(), 7, &target, &on);
    // 89 letters and the 10 characters of the suffix make 99. The label is what gets shortened, so
    // the end stays readable.
    EXPECT_EQ(Items(REC_TEXT)[0]->text, std::string(89, 'L') + " Datei ...");
    // Delete button with its label; find-file button.
    Rec().items.clear();
    Add_Delete_Loads_Button(0, 0, "weg", 8, &target, &on);
    // The label is fixed; the text passed in, "weg", turns up in the button's entry instead.
    EXPECT_EQ(Items(REC_TEXT)[0]->text, ".... alle Lastkollektive löschen");
    EXPECT_EQ(Items(REC_BUTTON)[0]->text, "SniGrImportButton.bmp|36|weg");
    EXPECT_EQ(Items(REC_BUTTON)[0]->colour, Nearest_RGB_Color(198, 222, 228));
    EXPECT_EQ(Add_Find_File_Button(0, 0, 9, &target, &on), 38);
    // Index 1, because the recording has not been cleared since the delete button.
    EXPECT_EQ(Items(REC_BUTTON)[1]->text, "deskbuts.bmp|250|Aufruf Eplorer um Datei zu finden");
}

TEST_F(HoverTest, ComponentImportNeedsTheSelectionTool)
{
    int target = 0, on = 1;
    const char *exec = getenv("EXEC");
    // Copied at once, since the pointer from getenv may no longer be valid after setenv.
    std::string kept = exec ? exec : "";
    // A folder that does not exist, so the tool cannot be found whatever the machine has
    // installed. The variable is put back right after the call, before any check can end the test,
    // and is removed again if it was not set before.
    setenv("EXEC", "/nonexistent-folder", 1);
    Add_Component_Import_Button(10, 100, nullptr, 7, &target, &on);
    if (exec)
        setenv("EXEC", kept.c_str(), 1);
    else
        unsetenv("EXEC");
    auto b = Items(REC_BUTTON);
    ASSERT_EQ(b.size(), 1u);
    // Off although the caller's flag came in as 1.
    EXPECT_EQ(*b[0]->enable, 0); // no tool: the button is off
    EXPECT_EQ(b[0]->text, "SniGrImportButton.bmp|0|Werte aus VYR-Bauteil\nimportieren");
    auto t = Items(REC_TEXT);
    // The label is drawn in several pieces, so only the first and the last are checked, and at
    // least two must be there.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0]->text, "Lagergrößen importieren aus ");
    EXPECT_EQ(t.back()->text, "Programmen ...");
    EXPECT_EQ(Items(REC_BITMAP)[0]->text, "Sni7K.bmp");
}

} // namespace

} } // namespace dlghover_test
