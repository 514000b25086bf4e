// View areas: the slot table, content extents, scrolling, the display list
// and its drawing.
#include "kvixextr/widgets/vadrop.h"
#include "tests/kvixextr/widgets/vafix.h"
#include "tests/testutil.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace viewarea_test { namespace {

namespace {

// Adds nothing to the base; it gives the suite its own name and is the parent of Scrolled and
// Bitmaps. Their SetUp must call ViewArea::SetUp() first, because adding an area needs the screen
// and the sheet.
struct ViewArea : ViewAreaFixture {};

// Width of a text in a font, measured with the host's extent box.
int text_width(const char *text, int font)
{
    // Pop_RFont comes first and Push_RFont after the measurement, the reverse of what the names
    // suggest. The extent is measured between them, so keep the three calls in this order.
    Pop_RFont(font);
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    // A difference of two coordinates, not an inclusive pixel count. The tests subtract it from a
    // right edge (200 - w) or add it to a start position, so a + 1 here would shift those
    // expectations.
    return x2 - x1;
}

// Walks the slot's linked list from its head, so marks count as items too: text, mark, line, mark,
// text gives 5.
int count_items(int area)
{
    int n = 0;
    for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
        n++;
    return n;
}

// A number field shows its value whole: the decimals give way first, then
// the width grows; never stars, never a lost digit of the whole number.
TEST(FitFloatFormat, ShowsTheValueWhole)
{
    // 48000.123 with three decimals needs 9 characters, so one decimal goes and "48000.12" fits in
    // 8. 1e7 does not fit in 6 even without decimals, so the width grows to 8; for -1e7 the sign
    // counts as well and makes it 9. 9999.9 fills its 6 characters exactly and stays as asked.
    const struct {
        double v;
        int width, decimals;
        const char *format, *shown;
    } cases[] = {
        {0.897, 8, 3, "%8.3f", "   0.897"},
        {48000.123, 8, 3, "%8.2f", "48000.12"},
        {1e7, 6, 1, "%8.0f", "10000000"},
        {-1e7, 8, 3, "%9.0f", "-10000000"},
        {9999.9, 6, 1, "%6.1f", "9999.9"},
    };
    for (const auto &c : cases) {
        char format[16], shown[64];
        // The returned text is compared here and the local buffer is used in the next step, so the
        // function has to fill the buffer as well as return the format.
        EXPECT_STREQ(Fit_Float_Format(format, sizeof format, c.v, c.width, c.decimals), c.format) << c.v;
        std::snprintf(shown, sizeof shown, format, c.v);
        EXPECT_STREQ(shown, c.shown);
    }
}

TEST_F(ViewArea, TwentySlotsThenRefusedUntilOneIsFreed)
{
    // Slots are handed out in rising order from 0, which holds only if the table is empty when the
    // test starts.
    for (int i = 0; i < VIEW_AREA_SLOTS; i++)
        ASSERT_EQ(Add_View_Area_to_PS(10, 10, 100, 100, 0, 0), i);
    // Capturing starts only after the table is full, so the exact comparison sees the output of
    // the one refused call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Add_View_Area_to_PS(10, 10, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // A reservation takes its slot from the same table, so it is refused when the table is full.
    EXPECT_EQ(Reserve_View_Area(), -1);
    Delete_View_Area(7);
    EXPECT_EQ(Get_View_Area_Background(7), -1);
    // Slot 7 is the only gap, so the next area must land there; the freed index is used again.
    EXPECT_EQ(Add_View_Area_to_PS(10, 10, 100, 100, 0, 0), 7);
    Delete_All_View_Areas();
    // A negative handle is how a released slot is recognised.
    for (int i = 0; i < VIEW_AREA_SLOTS; i++)
        EXPECT_LT(View_Area_Slot(i)->handle, 0);
}

TEST_F(ViewArea, SlidersNarrowTheRectangle)
{
    // Each slider takes 17 pixels off its edge: 300 - 17 = 283 and 200 - 17 = 183. The size is
    // then the plain difference of the edges, 283 - 10 = 273 and 183 - 20 = 163. Scrolled places
    // its area with the same numbers and relies on this size.
    int both = Add_View_Area_to_PS(10, 20, 300, 200, 1, 1);
    int none = Add_View_Area_to_PS(10, 20, 300, 200, 0, 0);
    const ScrollableViewArea *s = View_Area_Slot(both);
    EXPECT_EQ(s->x2, 283);
    EXPECT_EQ(s->y2, 183);
    EXPECT_GT(s->vslider, 0);
    EXPECT_GT(s->hslider, 0);
    s = View_Area_Slot(none);
    EXPECT_EQ(s->x2, 300);
    EXPECT_EQ(s->y2, 200);
    EXPECT_EQ(s->vslider, 0);
    EXPECT_EQ(s->hslider, 0);
    EXPECT_EQ(s->frame, 1);
    EXPECT_EQ(s->active, 1);
    // The default background. The drawing tests that set no background of their own compare empty
    // places with this colour.
    EXPECT_EQ(Get_View_Area_Background(none), Nearest_Color_Index(255, 251, 240));
    int w = 0, h = 0;
    Get_View_Area_Size(both, &w, &h);
    EXPECT_EQ(w, 273);
    EXPECT_EQ(h, 163);
}

TEST_F(ViewArea, BadOrFreeAreasAreIgnored)
{
    int a = Add_View_Area_to_PS(10, 10, 100, 100, 0, 0);
    Delete_View_Area(a);
    // One slot that was just freed, two indices past the table and a negative one; all four must
    // be treated alike.
    for (int area : {a, 20, 25, -1}) {
        EXPECT_EQ(Get_View_Area_Background(area), -1) << area;
        EXPECT_EQ(Add_Text_to_View_Area(area, 1, 1, "x", 0, 0, 0), 0) << area;
        // Arbitrary start values that no getter may touch. The same pair goes through three
        // getters, so a write by any of them shows in the two checks below.
        int w = 77, h = 88;
        Get_View_Area_Extent(area, &w, &h);
        Get_View_Area_Size(area, &w, &h);
        Get_View_Area_Position(area, &w, &h);
        EXPECT_EQ(w, 77);
        EXPECT_EQ(h, 88);
        // These two calls return nothing to check; the test only needs them to come back without
        // harm.
        Update_View_Area(area);
        Clear_View_Area(area);
    }
}

TEST_F(ViewArea, ExtentGrowsByKind)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 1, 1);
    // Static because the items are given these addresses and the last item is still in the list
    // when the test body has returned and TearDown runs.
    static int flag = 0, index = 0;
    static char buffer[40] = "abc";
    Pop_RFont(0);
    // Font 0 has to be selected while the two globals are read. The pitch serves the choice list
    // case, whose extent is 10 for the start, ten characters and a margin of 10.
    int char_pitch = RFONT_WIDTH + RFONT_SPACE;
    Push_RFont();
    // Turned by 270 degrees, the text runs downwards from y = 10, so its width becomes height: 10
    // + w270 + 10. Turned by 90 it runs upwards and only the start point with its margin counts.
    int w270 = text_width("Höhe", 0x1000);
    // Most kinds add a margin of 10 to their far edge: the line from (100, 20) to (10, 5) takes
    // the larger value of each axis and gives 110 and 30. The text area ends on its last pixel, 5
    // + 200 - 1 = 204. A mark takes no room at all.
    struct Case {
        const char *what;
        std::function<void()> add;
        int ex, ey;
    } cases[] = {
        {"text without label width", [&] { Add_Text_to_View_Area(a, 30, 40, "", 0x1000, 0, 0); }, 40, 50},
        {"line", [&] { Add_Line_to_View_Area(a, 100, 20, 10, 5, 0); }, 110, 30},
        {"hot zone uses its top edge", [&] { Add_Hot_Zone_to_View_Area(a, 10, 10, 300, 400, 1, &flag); }, 310, 20},
        {"filled rectangle without margin", [&] { Add_Filled_Rect_to_View_Area(a, 5, 6, 70, 80, 0); }, 70, 80},
        {"sprite button without margin",
         [&] { Add_Bitmap_Button_to_View_Area(a, 10, 10, 24, 20, "x.bmp", 0, 0, 0, nullptr, 1, &flag, nullptr); },
         34, 30},
        {"picture list", [&] { Add_Picture_List_to_View_Area(a, 10, 20, "x.bmp", 40, 30, 3, 0, &index, nullptr); },
         81, 66},
        {"text area", [&] { Add_Text_Area_to_View_Area(a, 5, 5, 200, 100, buffer, 39, 0, 15, 1, nullptr); }, 204,
         104},
        {"mark", [&] { Add_Mark_to_View_Area(a, 3); }, 0, 0},
        {"text rotated by 270", [&] { Add_Rotated_Text_to_View_Area(a, 10, 10, "Höhe", 0x1000, 0, 270); }, 20,
         w270 + 20},
        {"text rotated by 90", [&] { Add_Rotated_Text_to_View_Area(a, 10, 10, "Höhe", 0x1000, 0, 90); }, 20, 20},
        {"choice list",
         [&] {
             // Static so that the entries outlive the lambda; the item is still in the area after
             // the lambda has returned.
             static const ChoiceListEntry e[2] = {{0, "a"}, {0, "b"}};
             Add_Choice_List_to_View_Area(a, 10, 20, e, 0x1000, 10, 2, &index, nullptr);
         },
         10 + 10 * char_pitch + 10, 30},
        {"toggle without label", [&] { Add_Toggle_to_View_Area(a, 50, 60, nullptr, 0x1000, 0, &flag, nullptr); }, 60,
         70},
    };
    for (const Case &c : cases) {
        // The extent only grows while items are added, so each case has to start from an empty
        // area. Without the clearing, the mark would report the 204 and 104 of the text area
        // before it.
        Clear_View_Area(a);
        c.add();
        int ex = -1, ey = -1;
        Get_View_Area_Extent(a, &ex, &ey);
        EXPECT_EQ(ex, c.ex) << c.what;
        EXPECT_EQ(ey, c.ey) << c.what;
        EXPECT_EQ(count_items(a), 1) << c.what;
    }
}

TEST_F(ViewArea, RightAlignedTextAndStyleBits)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 0, 0);
    int w = text_width("Tragfähigkeit", 0x1000);
    // Guards the measurement itself: with a width near zero, the check of x1 would pass even if
    // the text were not moved to the left.
    ASSERT_GT(w, 20);
    Add_Text_to_View_Area(a, 200, 30, "Tragfähigkeit", 0x1000, 0, 1);
    const ViewAreaItem *it = View_Area_Slot(a)->last;
    EXPECT_EQ(it->x1, 200 - w);
    EXPECT_EQ(it->font, 0x1000);
    int ex = 0, ey = 0;
    Get_View_Area_Extent(a, &ex, &ey);
    // The given x is the right edge, so the extent is 200 plus the margin of 10, whatever the
    // text's width.
    EXPECT_EQ(ex, 210);
    // The style bits are taken out of the font and kept in x2 of the text item. When bits are
    // combined, 0x20000 wins over 0x40000 (style 2), and 0x40000 wins over 0x10000 (style 3).
    struct {
        int bits, style;
    } styles[] = {{0, 0}, {0x10000, 1}, {0x20000, 2}, {0x40000, 3}, {0x20000 | 0x40000, 2}, {0x10000 | 0x40000, 3}};
    for (auto s : styles) {
        Add_Text_to_View_Area(a, 10, 10, "x", 0x1000 | s.bits, 0, 0);
        EXPECT_EQ(View_Area_Slot(a)->last->x2, s.style) << std::hex << s.bits;
        EXPECT_EQ(View_Area_Slot(a)->last->font, 0x1000);
    }
}

// An area of 273 x 163 visible pixels over a content of 1000 x 1000.
struct Scrolled : ViewArea {
    int a = -1;
    void SetUp() override
    {
        ViewArea::SetUp();
        a = Add_View_Area_to_PS(10, 20, 300, 200, 1, 1);
        // A filled rectangle adds no margin, so the content is exactly 1000 x 1000. The largest
        // origins are then 1000 - 273 = 727 across and 1000 - 163 = 837 down.
        Add_Filled_Rect_to_View_Area(a, 0, 0, 1000, 1000, 3);
        Update_View_Area(a);
    }
    int handle() const { return View_Area_Slot(a)->handle; }
    // Asks the host for the origin, not the slot. The tests compare the two to tell a stored
    // origin from one that has been applied.
    void origin(int *x, int *y) const { Inquire_Scrollable_Area_PS(handle(), x, y); }
};

TEST_F(Scrolled, ClearKeepsTheOriginOfAnActiveArea)
{
    Set_Scrollable_Area_PS(handle(), 40, 300); // the user moves the sliders
    Clear_View_Area(a);
    // Only the host was told about 300, so clearing must have read the position back into the slot
    // before emptying the list.
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 300);
    EXPECT_EQ(View_Area_Slot(a)->extent_y, 0);
    // The extent is 0 after clearing. The content is built again before the update, so that an
    // origin of 300 lies within it.
    Add_Filled_Rect_to_View_Area(a, 0, 0, 1000, 1000, 3);
    Update_View_Area(a);
    int x = -1, y = -1;
    origin(&x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 300);
    // Inactive: the stored origin stays, whatever the host shows.
    Set_View_Area_Activity(a, 0);
    Set_Scrollable_Area_PS(handle(), 0, 500);
    Clear_View_Area(a);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 300);
}

TEST_F(Scrolled, ScrollFractions)
{
    // A negative fraction leaves its direction alone, and 1.5 is held to 1, the lowest position:
    // 1000 - 163 = 837.
    Set_View_Area_Scroll_Fraction(a, -1, 1.5);
    EXPECT_EQ(View_Area_Slot(a)->origin_x, 0);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 1000 - 163);
    Set_View_Area_Scroll_Fraction(a, 0.5, -1);
    EXPECT_EQ(View_Area_Slot(a)->origin_x, (1000 - 273) / 2);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 1000 - 163);
    double fx = -1, fy = -1;
    Get_View_Area_Scroll_Fraction(a, &fx, &fy);
    // The origin is a whole pixel, 727 / 2 = 363, so the fraction read back is 363 / 727, about
    // 0.4993, and not the 0.5 that was set.
    EXPECT_NEAR(fx, 363.0 / 727.0, 1e-12);
    EXPECT_DOUBLE_EQ(fy, 1.0);
    // Setting a fraction changes only the slot; this update hands the origin to the host.
    Update_View_Area(a);
    int x = 0, y = 0;
    origin(&x, &y);
    EXPECT_EQ(y, 837);
    // Without a slider a direction keeps its origin and reads 0.
    int b = Add_View_Area_to_PS(10, 20, 300, 200, 0, 0);
    Add_Filled_Rect_to_View_Area(b, 0, 0, 1000, 1000, 3);
    Set_View_Area_Scroll_Fraction(b, 1, 1);
    Get_View_Area_Scroll_Fraction(b, &fx, &fy);
    EXPECT_EQ(View_Area_Slot(b)->origin_y, 0);
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
}

TEST_F(Scrolled, ScrollByClampsAndReportsTheMove)
{
    // Only the host gets this position, so the scrolling below has to start from the host's
    // origin: 100 + 30 = 130, not 0 + 30.
    Set_Scrollable_Area_PS(handle(), 20, 100);
    int dx = -50, dy = 30;
    // Both arguments go in as the wanted move and come back as the move made. From x = 20 a wish
    // of -50 stops at 0 and reports -20.
    Scroll_View_Area_By(a, &dx, &dy);
    EXPECT_EQ(dx, -20);
    EXPECT_EQ(dy, 30);
    EXPECT_EQ(View_Area_Slot(a)->origin_x, 0);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 130);
    Update_View_Area(a); // the caller applies the new origin
    int x = -1, y = -1;
    origin(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 130);
    dx = 5000;
    dy = 0;
    Scroll_View_Area_By(a, &dx, &dy);
    EXPECT_EQ(dx, 1000 - 273);
    EXPECT_EQ(View_Area_Slot(a)->origin_x, 1000 - 273);
}

TEST_F(Scrolled, ScrollToRectangle)
{
    // Visible: nothing moves.
    Scroll_View_Area_to_Rect(a, 10, 10, 50, 50);
    int x = -1, y = -1;
    origin(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Below the view: its bottom edge comes to the view's bottom.
    Scroll_View_Area_to_Rect(a, 0, 600, 50, 650);
    // Unlike Scroll_View_Area_By, this call brings the host to the new origin itself; no update
    // stands between the two. The expected 650 - 163 = 487 is the smallest move that shows the
    // whole rectangle.
    origin(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 650 - 163);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 650 - 163);
    // Above it again: its top edge at the view's top.
    Scroll_View_Area_to_Rect(a, 0, 100, 50, 120);
    // The view now spans 487 to 650, so the rectangle from 100 to 120 lies above it and its top
    // edge decides the origin.
    origin(&x, &y);
    EXPECT_EQ(y, 100);
}

TEST_F(ViewArea, CutAtMark)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 0, 0);
    Add_Text_to_View_Area(a, 10, 10, "a", 0x1000, 0, 0);
    Add_Mark_to_View_Area(a, 5);
    Add_Line_to_View_Area(a, 0, 0, 900, 900, 0);
    Add_Mark_to_View_Area(a, 6);
    Add_Text_to_View_Area(a, 10, 30, "b", 0x1000, 0, 0);
    // No mark carries the number 9, so nothing is cut.
    Cut_View_Area_at_Mark(a, 9);
    EXPECT_EQ(count_items(a), 5);
    // The mark goes together with everything after it, which leaves the text, mark 5 and the line.
    Cut_View_Area_at_Mark(a, 6);
    EXPECT_EQ(count_items(a), 3);
    EXPECT_EQ(View_Area_Slot(a)->last->kind, VA_LINE);
    int ex = 0, ey = 0;
    Get_View_Area_Extent(a, &ex, &ey);
    EXPECT_EQ(ex, 910); // not reduced
    // Appending after a cut works only if the list's last pointer was moved back to the line.
    Add_Text_to_View_Area(a, 10, 50, "c", 0x1000, 0, 0);
    EXPECT_EQ(count_items(a), 4);
    Clear_View_Area(a);
    // Here the mark is the first item, so the cut empties the list and both ends must become null.
    Add_Mark_to_View_Area(a, 1);
    Add_Text_to_View_Area(a, 10, 50, "c", 0x1000, 0, 0);
    Cut_View_Area_at_Mark(a, 1);
    EXPECT_EQ(View_Area_Slot(a)->head, nullptr);
    EXPECT_EQ(View_Area_Slot(a)->last, nullptr);
}

TEST_F(ViewArea, ListIndexOutsideTheEntriesIsReset)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 0, 0);
    static const ChoiceListEntry e[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    // With five entries the valid range is 0 to 4: 7 becomes 0 and 4, the last valid index, stays.
    // The picture list resets -1 in the same way. The correction is written into the caller's
    // variable when the item is added, before anything is drawn.
    int index = 7, kept = 4, pic = -1;
    Add_Choice_List_to_View_Area(a, 10, 20, e, 0x1000, 10, 5, &index, nullptr);
    Add_Choice_List_to_View_Area(a, 10, 40, e, 0x1000, 10, 5, &kept, nullptr);
    Add_Picture_List_to_View_Area(a, 10, 60, "x.bmp", 20, 20, 3, 0, &pic, nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(pic, 0);
    EXPECT_EQ(View_Area_Slot(a)->head->colour, 10); // width in characters
}

TEST_F(ViewArea, ChangesToTheLastItemNeedItsKind)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 0, 0);
    char buf[20] = "123456";
    double v = 1;
    int t = 0;
    auto cb = [](int, double *) {};
    Add_Text_Field_to_View_Area(a, 10, 10, buf, 0x1000 | 0x1000, 0, nullptr);
    ViewAreaItem *field = View_Area_Slot(a)->last;
    // For a text field, param holds the length the text had when it was added, 6 here, and y2 the
    // current limit. A limit of 4 is accepted, while 40 is held to the 6.
    EXPECT_EQ(field->param, 6);
    EXPECT_EQ(field->y2, 6);
    Set_Last_Item_Text_Length(a, 4);
    EXPECT_EQ(field->y2, 4);
    Set_Last_Item_Text_Length(a, 40);
    EXPECT_EQ(field->y2, 6);
    Set_Last_Item_Callback(a, cb); // not for text fields
    EXPECT_EQ(field->callback, nullptr);
    Set_Last_Item_Disabled_Text(a, "gesperrt");
    EXPECT_STREQ(field->text2, "gesperrt");
    Add_Float_to_View_Area(a, 10, 30, &v, "%8.2f", 0x1000, 0, nullptr);
    // The width comes out of the format: "%8.2f" gives 8.
    EXPECT_EQ(View_Area_Slot(a)->last->param, 8);
    Set_Last_Item_Callback(a, cb);
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer that
    // can be compared.
    EXPECT_EQ(View_Area_Slot(a)->last->callback, +cb);
    Set_Last_Item_Cursor(a, 3); // not a hot zone
    // A hot zone keeps its cursor in param, where a number field keeps its width. Without the
    // check of the kind, the call would overwrite the 8 with 3.
    EXPECT_EQ(View_Area_Slot(a)->last->param, 8);
    Add_Hot_Zone_to_View_Area(a, 0, 0, 10, 10, 1, &t);
    Set_Last_Item_Cursor(a, 3);
    Set_Last_Item_Tooltip(a, "Hilfe", 0, 0, 0);
    EXPECT_EQ(View_Area_Slot(a)->last->param, 3);
    EXPECT_STREQ(View_Area_Slot(a)->last->text, "Hilfe");
}

TEST_F(ViewArea, ReservedSlotTakesItemsAndIsPlacedLater)
{
    int a = Reserve_View_Area();
    ASSERT_GE(a, 0);
    EXPECT_EQ(View_Area_Slot(a)->handle, VIEW_AREA_RESERVED);
    // A reserved slot accepts items before it has a rectangle; 1 means the item was added, where a
    // bad area gives 0.
    EXPECT_EQ(Add_Line_to_View_Area(a, 0, 0, 50, 50, 0), 1);
    Update_View_Area(a); // not placed: nothing happens
    EXPECT_EQ(View_Area_Slot(a)->active, 0);
    Place_Reserved_View_Area(a, 10, 10, 200, 200, 0, 1);
    EXPECT_NE(View_Area_Slot(a)->handle, VIEW_AREA_RESERVED);
    EXPECT_EQ(View_Area_Slot(a)->x2, 183);
    EXPECT_EQ(View_Area_Slot(a)->active, 1);
    // Placing keeps the list, so the line added beforehand is still there.
    EXPECT_EQ(count_items(a), 1);
    EXPECT_EQ(Add_View_Area_to_PS(0, 0, 10, 10, 0, 0), a + 1);
}

TEST_F(ViewArea, ShortKeySettingsAreReadAtTheFirstCreation)
{
    Host_Set_User_String("UseSheetOkShortKey", "1");
    Host_Set_User_String("UseSheetBreakShortKey", "ja"); // does not scan: 0
    Host_Set_User_String("UseSheetJumpShortKey", "2");
    // The strings are set but not yet read, since no area has been created; so they must be in
    // place before the first Add_View_Area_to_PS.
    EXPECT_EQ(View_Area_Any_Short_Key(), 0);
    Add_View_Area_to_PS(0, 0, 10, 10, 0, 0);
    EXPECT_EQ(View_Area_Ok_Setting(), 1);
    EXPECT_EQ(View_Area_Break_Setting(), 0);
    EXPECT_EQ(View_Area_Help_Setting(), 0);
    EXPECT_EQ(View_Area_Jump_Setting(), 2);
    Host_Set_User_String("UseSheetHelpShortKey", "1"); // read once a run
    Add_View_Area_to_PS(0, 0, 10, 10, 0, 0);
    EXPECT_EQ(View_Area_Help_Setting(), 0);
}

// --- drawing ---

TEST_F(ViewArea, OnlyAnActiveAreaIsDrawn)
{
    int a = Add_View_Area_to_PS(100, 100, 200, 200, 0, 0);
    Set_View_Area_Background(a, Nearest_RGB_Color(0, 0, 255));
    Set_View_Area_Activity(a, 0);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    // Paints the whole screen red, so that a pixel that is still red proves nothing was drawn over
    // it.
    pxRect(0, 0, 639, 479);
    View_Area_Draw_Callback(0, 0, 0, 100, 100, 200, 200, a);
    EXPECT_EQ(Rgb(150, 150), (std::vector<int>{255, 0, 0}));
    Set_View_Area_Activity(a, 1);
    // No redraw is called in between: switching the activity on draws the area by itself.
    EXPECT_EQ(Rgb(150, 150), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Rgb(205, 150), (std::vector<int>{255, 0, 0})); // clipped to the area and its frame
}

// A number field shows at most its width; a value whose text is longer shows
// stars, never the first digits of it (they would read as another number).
TEST_F(ViewArea, NumberFieldShowsAtMostItsWidth)
{
    int a = Add_View_Area_to_PS(10, 10, 300, 200, 0, 0);
    double v = 123456789.0;
    Add_Float_to_View_Area(a, 20, 20, &v, "%8.2f", 0, 0, nullptr);
    char buf[512];
    int w = View_Area_Number_Text(View_Area_Slot(a)->last, buf);
    EXPECT_STREQ(buf, "********");
    EXPECT_EQ(w % 2, 0);
    // The item holds the address of v, so changing v is enough and no new item is needed. -9999.99
    // has exactly 8 characters and is shown; 100000.00 has 9 and turns to stars. Here the format
    // is fixed, unlike with Fit_Float_Format, and no decimals are given up.
    const struct {
        double v;
        const char *shown;
    } cases[] = {
        {3.5, "    3.50"}, {-9999.99, "-9999.99"}, {99999.99, "99999.99"}, {100000.0, "********"},
        {-10000.0, "********"}, {1e14, "********"}, {372243.0, "********"},
    };
    for (const auto &c : cases) {
        v = c.v;
        (void)View_Area_Number_Text(View_Area_Slot(a)->last, buf);
        EXPECT_STREQ(buf, c.shown) << c.v;
    }
}

TEST_F(ViewArea, DisabledItemsTurnGrey)
{
    // With the area at (0, 0) and unscrolled, item positions are screen positions, and the pixel
    // checks can use the same numbers.
    int a = Add_View_Area_to_PS(0, 0, 300, 200, 0, 0);
    int on = 1, enabled = 1, disabled = 0;
    double v = 2.5;
    Add_Toggle_to_View_Area(a, 40, 30, "Ab", 0x1000, BLACK_CI, &on, &disabled);
    Add_Toggle_to_View_Area(a, 140, 30, "Ab", 0x1000, BLACK_CI, &on, &enabled);
    Add_Float_to_View_Area(a, 40, 80, &v, "%6.2f", 0x1000, BLACK_CI, &disabled);
    Add_Float_to_View_Area(a, 140, 80, &v, "%6.2f", 0x1000, BLACK_CI, &enabled);
    Update_View_Area(a);
    // The check box's corner and, when on, the tick's pixel in row 3, column 9.
    EXPECT_EQ(Rgb(40 - 20, 30 - 10), (std::vector<int>{190, 190, 190}));
    EXPECT_EQ(Rgb(140 - 20, 30 - 10), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Rgb(140 - 20 + 9, 30 - 10 + 3), (std::vector<int>{0, 0, 0}));
    // The toggle reads its state through the pointer at each drawing, so a redraw is enough to
    // remove the tick.
    on = 0;
    Redraw_View_Area(a);
    EXPECT_EQ(Rgb(140 - 20 + 9, 30 - 10 + 3), (std::vector<int>{255, 251, 240}));
    // Number fields: white inside when enabled; frame black or grey.
    EXPECT_EQ(Rgb(140 - 5, 80 - 12), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Rgb(40 - 5, 80 - 12), (std::vector<int>{255, 251, 240}));
    // Counts along the top line of the frame. The bounds of 5 pixels here and below leave room for
    // the exact shape of frame and digits.
    EXPECT_GT(Count(140 - 7, 80 - 13, 200, 80 - 13, 0, 0, 0), 5);
    EXPECT_EQ(Count(40 - 7, 80 - 13, 100, 80 - 13, 0, 0, 0), 0);
    EXPECT_GT(Count(40 - 7, 80 - 13, 100, 80 - 13, 190, 190, 190), 5);
    // A disabled field's black digits turn grey, so that it does not look
    // like one to type into; an enabled field's stay black.
    EXPECT_EQ(Count(40, 80 - 10, 80, 80 + 2, 0, 0, 0), 0);
    EXPECT_GT(Count(40, 80 - 10, 80, 80 + 2, 112, 112, 112), 5);
    EXPECT_GT(Count(140, 80 - 10, 180, 80 + 2, 0, 0, 0), 5);
    // A disabled field in a colour of its own (a verdict) keeps it.
    const int red = Nearest_RGB_Color(255, 0, 0);
    Add_Float_to_View_Area(a, 40, 130, &v, "%6.2f", 0x1000, red, &disabled);
    Redraw_View_Area(a);
    EXPECT_GT(Count(40, 130 - 10, 80, 130 + 2, 255, 0, 0), 5);
}

struct Bitmaps : ViewArea {
    // Must stay declared before strip, whose initialiser uses it; members are initialised in the
    // order of declaration.
    testutil::TempDir dir{"va"};
    std::string strip = dir.File("strip.bmp");
    void SetUp() override
    {
        ViewArea::SetUp();
        // Four frames of 24 x 20 side by side, 96 pixels wide: red is frame 0, green frame 1, blue
        // frame 2 and yellow frame 3. A single colour tells which frame was drawn.
        Write_Strip(strip, 24, 20, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}});
    }
};

TEST_F(Bitmaps, SpriteButtonShowsFrameOneOrZero)
{
    int a = Add_View_Area_to_PS(0, 0, 300, 200, 0, 0);
    int enabled = 1, disabled = 0, result = 0;
    int key = Nearest_RGB_Color(255, 0, 255);
    Add_Bitmap_Button_to_View_Area(a, 10, 10, 24, 20, strip.c_str(), 0, key, 0, "Tip", 3, &result, &enabled);
    Add_Bitmap_Button_to_View_Area(a, 60, 10, 24, 20, strip.c_str(), 0, key, 0, nullptr, 3, &result, &disabled);
    Update_View_Area(a);
    // The range 10 to 33 is inclusive, 24 columns by 20 rows, so every one of the 480 pixels must
    // be green. The disabled button shows the red frame 0 instead.
    EXPECT_EQ(Count(10, 10, 33, 29, 0, 255, 0), 24 * 20);
    EXPECT_EQ(Count(60, 10, 83, 29, 255, 0, 0), 24 * 20);
    // The first column to the right of the button is still background, so the next frame of the
    // strip does not spill over.
    EXPECT_EQ(Rgb(34, 15), (std::vector<int>{255, 251, 240}));
}

TEST_F(Bitmaps, FixedBitmapStaysWhileTheContentScrolls)
{
    int a = Add_View_Area_to_PS(0, 0, 300, 200, 0, 1);
    int key = Nearest_RGB_Color(255, 0, 255);
    Add_Bitmap_to_View_Area(a, strip.c_str(), 5, 5, 28, 24, key);
    // Acts on the item added last, so it has to stand between the two bitmaps; otherwise the
    // second one would be fixed.
    Set_Last_Item_Bitmap_Fixed(a);
    Add_Bitmap_to_View_Area(a, strip.c_str(), 100, 5, 123, 24, key);
    // Gives the area content down to y = 1000, so that there is something to scroll.
    Add_Line_to_View_Area(a, 0, 0, 0, 1000, 0);
    Update_View_Area(a);
    EXPECT_EQ(Rgb(10, 10), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(110, 10), (std::vector<int>{255, 0, 0}));
    // The second bitmap covers rows 5 to 24, so an origin of 100 moves it out above the view,
    // while the fixed one stays put.
    Set_Scrollable_Area_PS(View_Area_Slot(a)->handle, 0, 100);
    Redraw_View_Area(a);
    EXPECT_EQ(Rgb(10, 10), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(110, 10), (std::vector<int>{255, 251, 240}));
}

TEST_F(ViewArea, TextBoxInsetAndFill)
{
    int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 639, 479);
    // With a frame value of 3 the fill starts 2 pixels inside the box, at 102; with 1 it starts 1
    // pixel inside, at 201. The blue ground shows where nothing was filled, as in the third box,
    // which is given no fill colour.
    Draw_Text_Box(100, 100, 150, 130, nullptr, 0, 3, -1, DRAW_TEXT_BOX_NONE, red);
    EXPECT_EQ(Rgb(102, 102), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(148, 128), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(101, 101), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(149, 129), (std::vector<int>{255, 0, 0}));
    Draw_Text_Box(200, 100, 250, 130, nullptr, 0, 1, -1, DRAW_TEXT_BOX_NONE, red);
    EXPECT_EQ(Rgb(201, 101), (std::vector<int>{255, 0, 0}));
    Draw_Text_Box(300, 100, 350, 130, "x", 0, 0, -1, BLACK_CI, DRAW_TEXT_BOX_NONE);
    EXPECT_EQ(Rgb(301, 101), (std::vector<int>{0, 0, 255}));
}

// One picture of each kind of item for a reviewer (gallery/viewarea-*.png).
TEST_F(Bitmaps, GalleryOfItemKinds)
{
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is ignored because the call also fails when the folder already exists. A folder
    // that is really absent shows up when the first picture cannot be saved.
    mkdir(dir.c_str(), 0755);
    static int on = 1, off = 0, option = 2, label = 1, zone = 0, index = 1, pic = 2, result = 0, en = 1, dis = 0;
    static double value = 12.5;
    static char field[16] = "Stütze 1";
    static char text[200] = "Ein Text über mehrere Zeilen, der im Feld umbrochen wird.\nZweite Zeile.\n";
    static const ChoiceListEntry entries[3] = {{0, "S235"}, {4, "S355"}, {1, "S460"}};
    static const unsigned char bits[8] = {0xff, 0x81, 0x81, 0x99, 0x99, 0x81, 0x81, 0xff};
    static const ViewAreaMask mask = {8, 8, 1, bits};
    std::string s = strip;
    int a = Add_View_Area_to_PS(20, 20, 320, 220, 0, 0);
    struct Kind {
        const char *name;
        std::function<void()> add;
    } kinds[] = {
        {"text", [&] {
             Add_Text_to_View_Area(a, 20, 30, "Text", 0x1000, BLACK_CI, 0);
             Add_Text_to_View_Area(a, 20, 50, "fett", 0x1000 | VA_FONT_BOLD, BLACK_CI, 0);
             Add_Text_to_View_Area(a, 20, 70, "Schatten", 0x1000 | VA_FONT_DARK_SHADOW, 4, 0);
         }},
        {"line", [&] { Add_Line_to_View_Area(a, 10, 10, 200, 120, 4); }},
        {"bitmap", [&] { Add_Bitmap_to_View_Area(a, s.c_str(), 20, 20, 115, 39, 0); }},
        {"drawnbox", [&] {
             // Gets the rectangle to draw in and captures nothing, so it can be passed as a plain
             // callback; its two diagonals show the box's corners.
             Add_Drawn_Box_to_View_Area(a, 20, 20, 120, 80, nullptr, [](int x1, int y1, int x2, int y2, void *) {
                 pxFgc(2);
                 pxLine(x1, y1, x2, y2);
                 pxLine(x1, y2, x2, y1);
             });
         }},
        {"maskicon", [&] { Add_Mask_Icon_to_View_Area(a, 30, 30, &mask, 1); }},
        {"rotated", [&] { Add_Rotated_Text_to_View_Area(a, 40, 150, "gedreht", 0x1000, BLACK_CI, 90); }},
        {"toggle", [&] {
             Add_Toggle_to_View_Area(a, 40, 30, "an", 0x1000, BLACK_CI, &on, &en);
             Add_Toggle_to_View_Area(a, 40, 50, "aus", 0x1000, BLACK_CI, &off, &en);
             Add_Toggle_to_View_Area(a, 40, 70, "gesperrt", 0x1000, BLACK_CI, &on, &dis);
         }},
        {"option", [&] {
             // Both options share one variable; the one whose own value equals it, here 2, is
             // shown as chosen.
             Add_Option_to_View_Area(a, 40, 30, "eins", 0x1000, BLACK_CI, 1, &option, &en);
             Add_Option_to_View_Area(a, 40, 50, "zwei", 0x1000, BLACK_CI, 2, &option, &en);
         }},
        {"label", [&] {
             Add_Selectable_Label_to_View_Area(a, 20, 30, "gewählt", 0x1000, BLACK_CI, 0, 11, 1, &label);
             Add_Selectable_Label_to_View_Area(a, 20, 50, "frei", 0x1000, BLACK_CI, 0, 11, 2, &label);
         }},
        {"number", [&] {
             Add_Float_to_View_Area(a, 30, 30, &value, "%8.2f", 0x1000, BLACK_CI, &en);
             Add_Float_to_View_Area(a, 30, 60, &value, "%8.2f", 0x1000, BLACK_CI, &dis);
         }},
        {"filledrect", [&] { Add_Filled_Rect_to_View_Area(a, 20, 20, 100, 60, 12); }},
        {"hotzone", [&] { Add_Hot_Zone_to_View_Area(a, 20, 20, 100, 60, 1, &zone); }},
        {"mark", [&] { Add_Mark_to_View_Area(a, 1); }},
        {"image", [&] { Add_Image_to_View_Area(a, 1, 20, 20, 40, 40, BLACK_CI); }},
        {"textfield", [&] { Add_Text_Field_to_View_Area(a, 30, 30, field, 0x1000, BLACK_CI, &en); }},
        {"choice", [&] { Add_Choice_List_to_View_Area(a, 30, 30, entries, 0x1000, 10, 3, &index, &en); }},
        {"picture", [&] { Add_Picture_List_to_View_Area(a, 30, 30, s.c_str(), 12, 20, 1, 0, &pic, &en); }},
        {"sprite", [&] {
             Add_Bitmap_Button_to_View_Area(a, 30, 30, 24, 20, s.c_str(), 0, 0, 0, nullptr, 1, &result, &en);
         }},
        {"textarea", [&] { Add_Text_Area_to_View_Area(a, 10, 10, 250, 150, text, 199, BLACK_CI, WHITE_CI, 1, &en); }},
    };
    // One area serves all kinds, so screen and list are emptied before each picture. The test
    // checks only that the file was written; what it shows has to be judged by eye.
    for (const Kind &k : kinds) {
        Host_Reset_Screen();
        Clear_View_Area(a);
        k.add();
        Update_View_Area(a);
        std::string png = dir + "/viewarea-" + k.name + ".png";
        EXPECT_EQ(Host_Save_PNG(png.c_str()), 1) << k.name;
    }
    // An open drop-down of the choice list, with a scroll bar.
    Host_Reset_Screen();
    Clear_View_Area(a);
    // Sixty entries are more than the open list shows at once, which is what makes st.scroll 1
    // below. The vector has to live as long as the item is drawn, as the list is passed by
    // pointer.
    std::vector<ChoiceListEntry> many(60, ChoiceListEntry{0, "S355"});
    many[4] = ChoiceListEntry{4, "S460"};
    index = 4;
    Add_Choice_List_to_View_Area(a, 30, 30, many.data(), 0x1000, 10, 60, &index, &en);
    Update_View_Area(a);
    DropDownState st;
    // The popup is placed in screen coordinates: the area's corner at 20 plus the item's position
    // of 30. No scroll offset is needed, as the area has no sliders.
    Place_Choice_List_Popup(&st, 20 + 30, 20 + 30, View_Area_Slot(a)->last);
    Draw_Choice_List_Popup(&st);
    EXPECT_EQ(st.scroll, 1);
    EXPECT_EQ(Host_Save_PNG((dir + "/viewarea-choice-open.png").c_str()), 1);
}

} // namespace

} } // namespace viewarea_test
