// Screen utilities: the zoom animation, colour shading, coloured bars and
// texts, and the two pop-up pickers driven through the script queue.
#include "itools/screen/scrutil.h"

#include "host/hostevent.h"
#include "host/sheet/hostsheet.h"
#include "tests/itools/pxlogtest.h"

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrutil_test { namespace {

using ScreenUtilities = PxLogTest;

TEST_F(ScreenUtilities, ZoomAnimationEndsAtItsTarget)
{
    struct Case {
        int s[4], e[4];
    };
    const Case cases[] = {{{100, 100, 150, 130}, {20, 30, 420, 330}},
                          {{500, 400, 510, 410}, {7, 3, 13, 601}},
                          {{0, 0, 0, 0}, {-50, -70, 999, 1001}}};
    for (const Case &c : cases) {
        pxFgc(9);
        Host_Px_Log_Start();
        Animate_Zoom_Rectangle(c.s[0], c.s[1], c.s[2], c.s[3], c.e[0], c.e[1], c.e[2], c.e[3]);
        auto lines = Calls("pxLine");
        ASSERT_EQ(lines.size(), 7u * 8u); // seven rectangles, each drawn and removed
        // The top edge of a rectangle is (x1, y1) - (x2, y1), its right edge
        // ends at (x2, y2).
        auto rect = [&](size_t k) {
            return std::vector<int>{lines[8 * k].args[0], lines[8 * k].args[1], lines[8 * k + 1].args[2],
                                    lines[8 * k + 1].args[3]};
        };
        EXPECT_EQ(rect(0), std::vector<int>(c.s, c.s + 4));
        EXPECT_EQ(rect(6), std::vector<int>(c.e, c.e + 4));
        for (size_t k = 0; k < 7; k++) // drawn twice: removed in exclusive-or mode
            EXPECT_EQ(lines[8 * k].args, lines[8 * k + 4].args);
        EXPECT_EQ(lines[0].colour, 1);
        EXPECT_EQ(Calls("pxSBop").front().args[0], 3);
        EXPECT_EQ(Calls("pxSBop").back().args[0], 0);
        EXPECT_EQ(pxQFgc(), 9);
    }
}

TEST(ColourShading, LightnessByPercent)
{
    struct Case {
        int r, g, b;
        double percent;
        int r2, g2, b2;
    };
    const Case cases[] = {
        {128, 128, 128, 50.0, 192, 192, 192}, {128, 128, 128, -100.0, 0, 0, 0}, {255, 0, 0, -50.0, 128, 0, 0},
        {10, 200, 90, 0.0, 10, 200, 90},      {200, 40, 250, 0.0, 200, 40, 250}, // hue and saturation kept
        {0, 0, 0, 50.0, 0, 0, 0},             {255, 255, 255, 20.0, 306, 306, 306}, // not limited to 255
    };
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Shade_RGB_Values(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.r2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(g, c.g2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(b, c.b2) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    }
    int grey = Nearest_RGB_Color(128, 128, 128);
    int r, g, b;
    pxQCR(Shade_Colour_Index(grey, 50.0), &r, &g, &b);
    EXPECT_EQ(r, 192);
    EXPECT_EQ(g, 192);
    EXPECT_EQ(b, 192);
}

TEST_F(ScreenUtilities, BarsAndTextsKeepTheColour)
{
    pxFgc(4);
    Draw_Colour_Bar(100, 50, 2.7, 12);
    EXPECT_EQ(pxQFgc(), 4);
    Erase_Colour_Bar(100, 50, 2.7);
    EXPECT_EQ(pxQFgc(), 4);
    auto rects = Calls("pxRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{99, 53, 121, 40}));
    EXPECT_EQ(rects[0].colour, 12);
    EXPECT_EQ(rects[1].colour, GetVYRColor(-1));
    Draw_Coloured_Screen_Text(10, 10, "Text", 0x1000, 13);
    Draw_Screen_State_Text(10, 30, "Zustand", 0x1000, 1);
    EXPECT_EQ(pxQFgc(), 4);
    auto texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].colour, 13);
    EXPECT_EQ(texts[1].colour, GetVYRColor(-9));
}

TEST(BlankSymbol, SizeAndZeroedRaster)
{
    ButtonSymbol s;
    ASSERT_EQ(Init_Blank_Symbol(&s, 20, 12), 0);
    EXPECT_EQ(s.width, 20);
    EXPECT_EQ(s.height, 12);
    EXPECT_EQ(s.bytes_per_row, 0);
    ASSERT_NE(s.raster, nullptr);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(s.raster[i], 0);
    Free_Blank_Symbol(&s);
    EXPECT_EQ(Init_Blank_Symbol(&s, -1, 12), 1);
    EXPECT_EQ(s.raster, nullptr);
}

namespace {

struct Pickers : PxLogTest {
    void SetUp() override
    {
        PxLogTest::SetUp();
        Init_Prop_Sheets();
        Host_Px_Log_Stop();
    }
    static PickerDescription Row(const char *title)
    {
        static const char *const comments[3] = {"eins", "zwei", "drei"};
        PickerDescription p{};
        p.anchor_x = 10, p.anchor_y = 10;
        p.x = 100, p.y = 100;
        p.title = title;
        p.button_width = 20, p.button_height = 16;
        p.count = 3;
        p.comments = comments;
        p.picture = nullptr;
        return p;
    }
    static int Title_Width(const char *title)
    {
        Pop_RFont(0);
        int x1, y1, x2, y2;
        pxQTxX(title, -1, &x1, &y1, &x2, &y2);
        Push_RFont();
        return x2 - x1;
    }
};

// The mouse when a picker's sheet takes its first event.
int mouse_at_first_event_x = -1, mouse_at_first_event_y = -1;
void note_mouse(void)
{
    if (mouse_at_first_event_x < 0)
        msStat(&mouse_at_first_event_x, &mouse_at_first_event_y);
}

} // namespace

TEST_F(Pickers, RowPickerReturnsTheButtonClicked)
{
    const int fh = RFONT_HEIGHT;
    // Narrow title: the buttons start 7 pixels in, 25 apart.
    Host_Script_Click(100 + 7 + 25 + 10, 100 + fh + 12 + 8);
    EXPECT_EQ(Run_Picture_Row_Popup(Row("Ab")), 2);
    Host_Script_Click(5, 5); // outside the pop-up
    EXPECT_EQ(Run_Picture_Row_Popup(Row("Ab")), PICKER_CLICK_OUTSIDE);
}

TEST_F(Pickers, WideTitleCentresTheButtons)
{
    const char *title = "Eine sehr lange Überschrift über den Knöpfen";
    const int fh = RFONT_HEIGHT, tw = Title_Width(title);
    const int w = tw + 16, off = (w - 3 * 20 - 2 * 5) / 2 - 1;
    ASSERT_GT(off, 40); // the title is much wider than the three buttons
    Host_Script_Click(100 + off + 2 * 25 + 10, 100 + fh + 12 + 8);
    EXPECT_EQ(Run_Picture_Row_Popup(Row(title)), 3);
    Host_Script_Click(100 + 7 + 10, 100 + fh + 12 + 8); // where button 1 would be without centring
    EXPECT_EQ(Run_Picture_Row_Popup(Row(title)), PICKER_CLICK_OUTSIDE);
}

TEST_F(Pickers, SecondPickerOpensWithTheMouseWhereTheFirstWasLeft)
{
    const int fh = RFONT_HEIGHT;
    // The first row picker: the mouse starts on button 1's middle.
    Set_CallSometimesFunc_to_PS(note_mouse);
    Host_Script_Click(100 + 7 + 25 + 3, 100 + fh + 12 + 5);
    EXPECT_EQ(mouse_at_first_event_x, -1);
    EXPECT_EQ(Run_Picture_Row_Popup(Row("Ab")), 2);
    EXPECT_EQ(mouse_at_first_event_x, 100 + 8 + 10);
    EXPECT_EQ(mouse_at_first_event_y, 100 + 8 + fh + 12);
    // The second one elsewhere: the mouse at the same place relative to it.
    mouse_at_first_event_x = mouse_at_first_event_y = -1;
    PickerDescription p = Row("Ab");
    p.x = 300, p.y = 200;
    Host_Script_Click(300 + 7 + 50 + 10, 200 + fh + 12 + 8); // button 3, away from where the mouse starts
    EXPECT_EQ(Run_Picture_Row_Popup(p), 3);
    EXPECT_EQ(mouse_at_first_event_x, 300 + 7 + 25 + 3);
    EXPECT_EQ(mouse_at_first_event_y, 200 + fh + 12 + 5);
}

TEST_F(Pickers, ListPickerStacksItsButtons)
{
    const int fh = RFONT_HEIGHT;
    PickerDescription p = Row("Ab");
    int widest = 0;
    for (int k = 0; k < 3; k++)
        widest = std::max(widest, Title_Width(p.comments[k]));
    const int w = std::max(20 + 16, 20 + widest + 21), off = w - 20 - 8;
    Host_Script_Click(100 + off + 10, 100 + fh + 12 + 2 * 21 + 8);
    EXPECT_EQ(Run_Picture_List_Popup(p), 3);
    Host_Script_Click(100 + 4, 100 + fh + 12 + 8); // inside, left of the buttons
    EXPECT_EQ(Run_Picture_List_Popup(p), PICKER_CLICK_OUTSIDE);
}

TEST_F(Pickers, VisualCheckButton)
{
    ASSERT_GE(Define_Prop_Sheet(0, 0, 300, 200, 0, 0, "", 1, 0), 0);
    int h = Add_Visual_Check_Button(20, 30, 55);
    ASSERT_GT(h, 0);
    ASSERT_NE(Host_Button_Comment(h), nullptr);
    EXPECT_STREQ(Host_Button_Comment(h), "optische Kontrolle");
    int x1, y1, x2, y2;
    ASSERT_EQ(Host_Element_Rect(h, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x2 - x1 + 1, 35 + 8); // the host frames a symbol with 4 and 3 pixels
    EXPECT_EQ(y2 - y1 + 1, 20 + 6);
    Host_Script_Click(30, 40);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    Undefine_Prop_Sheet();
}

} } // namespace scrutil_test
