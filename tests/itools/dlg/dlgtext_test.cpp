// Dialog kit: text widths with mark-up, text items, fields, options, value
// colours and bound ints.
#include "tests/itools/dlg/dlgtest.h"
#include "vyrlib/vyrtext.h"

#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgtext_test { namespace {

namespace {

using TextItemTest = DialogKitTest;

// Pop_RFont takes the font and Push_RFont closes the bracket, so despite their names the calls
// stay in this order. The width has to be read between them.
int width_in(int font, const std::string &text)
{
    Pop_RFont(font);
    int w = Get_Text_Width(text.c_str());
    Push_RFont();
    return w;
}

// The same bracket as width_in, but measured by the function that understands mark-up, so the two
// results can be compared for one font.
int markup_in(int font, const std::string &text)
{
    Pop_RFont(font);
    int w = Get_Markup_Text_Width(text.c_str());
    Push_RFont();
    return w;
}

// The expected width is the sum of the shown pieces, each measured alone with width_in, so no
// pixel number of a particular font is written down here.
TEST_F(TextItemTest, MarkupWidthCountsOnlyTheShownText)
{
    const int f = DIALOG_FONT;
    // The text and the pieces that are measured (each on its own).
    const struct {
        // The literals are broken after \xCE because a hex escape swallows every hex digit that
        // follows: B, C or c would otherwise become part of the escape.
        std::string text;
        // The blank that ends a colour number belongs to the code, so "C12 red" shows "red" and
        // not " red".
        std::vector<std::string> shown;
    } cases[] = {
        {"Plate \xCE"
         "Bthick\xCE"
         "x end",
         {"Plate ", "thick", " end"}},
        {"a \xCE"
         "C12 red\xCE"
         "x b",
         {"a ", "red", " b"}},
        {"a \xCE"
         "c12 red\xCE"
         "x",
         {"a ", "red"}}, // nothing after the closing letter
        {"pre \xCE"
         "Brun and more",
         {"pre ", "run and more"}}, // unclosed: the run, nothing after
        {"pre \xCE"
         "Brun\xCE",
         {"pre ", "run"}}, // closing byte without its letter
        {"x \xCE"
         "Zhidden\xCE"
         "x y",
         {"x ", " y"}}, // other codes take no room
        {"\xCE"
         "C12\xCE"
         "x z",
         {" z"}}, // a colour run without blank
        {"", {}},
    };
    for (const auto &c : cases) {
        int sum = 0;
        for (const std::string &piece : c.shown)
            sum += width_in(f, piece);
        EXPECT_EQ(markup_in(f, c.text), sum) << c.text;
    }
    EXPECT_EQ(Get_Markup_Text_Width(nullptr), 0);
}

// An item is 3 wider than its bare text, and the bold style adds 2 more. With empty text the 3
// falls away but the style's 2 remains, which is why an empty bold item still reports 2.
TEST_F(TextItemTest, WidthRuleAndEmptyTexts)
{
    int w = width_in(DIALOG_FONT, "Blech");
    EXPECT_GT(w, 0);
    EXPECT_EQ(Get_Item_Text_Width("Blech", DIALOG_FONT), w + 3);
    EXPECT_EQ(Get_Item_Text_Width("Blech", DIALOG_FONT | DIALOG_STYLE_BOLD), w + 5);
    EXPECT_EQ(Get_Item_Text_Width("", DIALOG_FONT), 0);
    EXPECT_EQ(Get_Item_Text_Width("", DIALOG_FONT | DIALOG_STYLE_SOFTER), 2);
    EXPECT_EQ(Add_Text_Item(0, 10, "", nullptr), 0);
    EXPECT_EQ(Add_Bold_Text_Item(0, 10, "", nullptr), 2);
    EXPECT_EQ(Add_Bold_Text_Item(0, 10, "Blech", nullptr), w + 5);
    EXPECT_EQ(Add_Small_Text_Item(0, 10, "Blech", nullptr), width_in(DIALOG_FONT_SMALL, "Blech") + 3);
    auto t = Items(REC_TEXT);
    // Four items although two of the texts are empty: an empty text is still handed to the port.
    ASSERT_EQ(t.size(), 4u);
    // Add_Bold_Text_Item passes the SOFT flag rather than BOLD, yet its width has the same extra
    // 2.
    EXPECT_EQ(t[1]->font, DIALOG_FONT | DIALOG_STYLE_SOFT);
    EXPECT_EQ(t[3]->font, DIALOG_FONT_SMALL);
}

TEST_F(TextItemTest, WithoutAreaOnlyLabelsAndLinksReportTheirWidth)
{
    // Handle -1 means that there is no area to add to. The functions may still be asked for
    // widths, and the two _If_Area variants differ from their partners only in answering 0 here.
    Begin_Dialog_Area(-1);
    int target = 0;
    int w = Get_Item_Text_Width("Steg", DIALOG_FONT);
    EXPECT_EQ(Add_Text_Item(0, 10, "Steg", nullptr), 0);
    EXPECT_EQ(Add_Label_Item(0, 10, "Steg", nullptr), w);
    EXPECT_EQ(Add_Link_Item(0, 10, "Steg", 3, &target, nullptr), w);
    EXPECT_EQ(Add_Link_Item_If_Area(0, 10, "Steg", 3, &target, nullptr), 0);
    // Main text and index each bring their own 3, and 1 more is the gap between them.
    EXPECT_EQ(Add_Indexed_Label_Item(0, 10, "f", "y", nullptr),
              width_in(DIALOG_FONT, "f") + 3 + width_in(DIALOG_FONT_SMALL, "y") + 3 + 1);
    EXPECT_EQ(Add_Indexed_Label_Item_If_Area(0, 10, "f", "y", nullptr), 0);
    // Reporting a width must not lead to an item being recorded.
    EXPECT_TRUE(Rec().items.empty());
}

// The colour is chosen while the item is added, from the value behind the enable pointer at that
// moment.
TEST_F(TextItemTest, DisabledItemsAreGrey)
{
    int off = 0, on = 1;
    Add_Text_Item(0, 10, "a", &off);
    Add_Text_Item(0, 20, "b", &on);
    auto t = Items(REC_TEXT);
    EXPECT_EQ(t[0]->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(t[1]->colour, Get_Dialog_Text_Colour());
    EXPECT_EQ(t[1]->colour, Nearest_Color_Index(0, 0, 0));
}

TEST_F(TextItemTest, IndexSitsRightOfTheMainTextInTheSmallFont)
{
    // Two style flags are set so that the test can tell which of them reaches the items.
    Set_Dialog_Font(DIALOG_FONT | DIALOG_STYLE_BOLD | DIALOG_STYLE_SOFT);
    int w = Add_Indexed_Label_Item(40, 30, "f", "u,b", nullptr);
    auto t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 2u);
    int w1 = Get_Item_Text_Width("f", DIALOG_FONT | DIALOG_STYLE_BOLD);
    EXPECT_EQ(t[0]->font, DIALOG_FONT | DIALOG_STYLE_BOLD); // only the bold flag is kept
    EXPECT_EQ(t[1]->font, DIALOG_FONT_SMALL | DIALOG_STYLE_BOLD);
    // The index starts one pixel after the full item width of the main text and, as the next check
    // shows, one pixel lower.
    EXPECT_EQ(t[1]->x1, 40 + w1 + 1);
    EXPECT_EQ(t[1]->y1, 31);
    EXPECT_EQ(w, w1 + Get_Item_Text_Width("u,b", DIALOG_FONT_SMALL | DIALOG_STYLE_BOLD) + 1);
}

TEST_F(TextItemTest, PowerLabelPutsTheExponentAfterTheIndexAndHigher)
{
    int w1 = Get_Item_Text_Width("W", DIALOG_FONT), wi = Get_Item_Text_Width("el", DIALOG_FONT_SMALL),
        we = Get_Item_Text_Width("3", DIALOG_FONT_SMALL);
    // The + 1 is the gap before the index and the - 1 the pixel by which the exponent moves back
    // over the index's end; they cancel out in the total.
    EXPECT_EQ(Add_Indexed_Power_Label_Item(10, 50, "W", "el", "3", nullptr), w1 + wi + 1 + we - 1);
    auto t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1]->x1, 10 + w1 + 1);
    EXPECT_EQ(t[1]->y1, 51);
    EXPECT_EQ(t[2]->x1, 10 + w1 + wi); // one pixel left of the index's end
    EXPECT_EQ(t[2]->y1, 46);           // five above the index
    // Without an index the exponent follows the main text.
    Rec().items.clear();
    // The list was just emptied, so the pointers in t are stale until it is fetched again below.
    Set_Dialog_Font(DIALOG_FONT | DIALOG_STYLE_BOLD);
    int b1 = Get_Item_Text_Width("W", DIALOG_FONT | DIALOG_STYLE_BOLD);
    // With an empty index both the gap and the step back are gone, so the widths simply add up.
    EXPECT_EQ(Add_Indexed_Power_Label_Item(10, 50, "W", "", "3", nullptr),
              b1 + Get_Item_Text_Width("3", DIALOG_FONT_SMALL | DIALOG_STYLE_BOLD));
    t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1]->x1, 10 + b1);
    EXPECT_EQ(t[1]->font, DIALOG_FONT_SMALL | DIALOG_STYLE_BOLD);
}

TEST_F(TextItemTest, CentredTextOnTheAreasVisibleWidth)
{
    // The returned width is the one used for centring: a text 50 wide would start at (400 - 50) /
    // 2 = 175.
    int w = Add_Centred_Text_Item(30, "Mitte", nullptr);
    auto t = Items(REC_TEXT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->x1, (400 - w) / 2); // the recorder's area is 400 wide
}

TEST_F(TextItemTest, AlignmentCodes)
{
    int w = Get_Item_Text_Width("Mitte", DIALOG_FONT);
    const struct {
        // Horizontal code 1 ends the text at the anchor, 4 centres it and 0 starts it there.
        // Vertical code 0 adds 9 to y, 4 adds 5 and 2 leaves it. When centring, an odd width is
        // rounded up: 31 wide starts at 100 - 16 = 84.
        int valign, halign, x, y;
    } cases[] = {{0, 1, 100 - w, 59}, {4, 4, 100 - (w + 1) / 2, 55}, {2, 0, 100, 50}};
    for (const auto &c : cases) {
        // Each case starts with an empty list, so the single item found belongs to this case.
        Rec().items.clear();
        EXPECT_EQ(Add_Aligned_Text_Item(100, 50, "Mitte", c.valign, c.halign, nullptr), w);
        auto t = Items(REC_TEXT);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->x1, c.x) << c.halign;
        EXPECT_EQ(t[0]->y1, c.y) << c.valign;
    }
}

TEST_F(TextItemTest, LinkStoresItsValueOnlyWhileEnabled)
{
    int target = 0, on = 1, off = 0;
    int w = Add_Link_Item(10, 40, "weiter", 5, &target, &on);
    Add_Link_Item(10, 60, "weiter", 6, &target, &off);
    auto z = Items(REC_ZONE);
    // The disabled link gets no hot zone at all. A zone has no enable pointer in the port, so it
    // could not be switched off later.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->x1, 10);
    // The zone reaches from 10 above the given y down to y itself and is as wide as the reported
    // width.
    EXPECT_EQ(z[0]->y1, 30);
    EXPECT_EQ(z[0]->x2, 10 + w);
    EXPECT_EQ(z[0]->y2, 40);
    EXPECT_EQ(z[0]->value, 5);
    EXPECT_EQ(z[0]->cursor, 18);
}

TEST_F(TextItemTest, TextFieldsPadCutAndLimit)
{
    char a[32] = "abc";
    // The buffer itself is changed: "abc" gets seven blanks to reach 10 characters, so it needs
    // room for the full length and the terminator.
    EXPECT_EQ(Add_Limited_Text_Field_Item(0, 20, a, 5, 10, nullptr), 99);
    EXPECT_STREQ(a, "abc       ");
    char b[32] = "abcdefgh";
    Add_Fixed_Text_Field_Item(0, 40, b, 4, nullptr);
    EXPECT_STREQ(b, "abcd");
    char c[300];
    // Leaves the last byte for the terminator, which gives a text of 299 characters, longer than
    // the limit of 266 checked below.
    std::memset(c, 'x', sizeof c - 1);
    c[sizeof c - 1] = '\0';
    Add_Fixed_Text_Field_Item(0, 60, c, 400, nullptr); // at most 266 characters
    EXPECT_EQ(std::strlen(c), 266u);
    auto f = Items(REC_FIELD);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0]->value, 10); // edit length limited
    // The field is added 7 to the right of the x that was asked for.
    EXPECT_EQ(f[0]->x1, 7);
    EXPECT_EQ(f[0]->font, 0);
    // Modes: 1 editable, -1 shown fixed, others grey.
    char d[8] = "";
    int fixed = -1, grey = 5;
    EXPECT_EQ(Add_Text_Field_Item(30, 80, d, &fixed), 13);
    EXPECT_EQ(Add_Text_Field_Item(30, 100, d, &grey), 13);
    f = Items(REC_FIELD);
    // The recorded pointer leads to a 0 although the mode is -1, so the kit passes a switch of its
    // own. The recorder then refuses the edit while the colour stays that of normal text.
    EXPECT_EQ(*f[3]->enable, 0);
    EXPECT_EQ(f[3]->colour, Get_Dialog_Text_Colour());
    EXPECT_EQ(f[4]->colour, Nearest_RGB_Color(198, 195, 198));
    const DialogKitState *k = Get_Dialog_Kit_State();
    EXPECT_EQ(k->last_x1, 30);
    // The remembered box belongs to the field added last, at y 100: 13 above to 5 below. Its right
    // edge is x plus the returned width, 30 + 13 = 43.
    EXPECT_EQ(k->last_y1, 87);
    EXPECT_EQ(k->last_x2, 43);
    EXPECT_EQ(k->last_y2, 105);
}

TEST_F(TextItemTest, SelectedEnabledOptionIsBold)
{
    int sel = 2, on = 1, off = 0;
    int w = Add_Option_Item(0, 20, "zwei", 2, &sel, &on);
    Add_Option_Item(0, 40, "zwei", 2, &sel, &off);
    // A null label is allowed and still takes up room.
    EXPECT_EQ(Add_Option_Item(0, 60, nullptr, 3, &sel, &on), 13);
    auto o = Items(REC_OPTION);
    ASSERT_EQ(o.size(), 3u);
    // Bold needs both a matching value and an enabled item; the second option matches as well but
    // is disabled.
    EXPECT_EQ(o[0]->font, DIALOG_FONT | DIALOG_STYLE_BOLD);
    EXPECT_EQ(o[1]->font, DIALOG_FONT);
    EXPECT_EQ(o[0]->x1, 0); // added at x + 20 (the recorder's box starts 20 to the left)
    // The 20 is the room for the button left of the label. The width is that of the bold text, as
    // the option is selected.
    EXPECT_EQ(w, Get_Item_Text_Width("zwei", DIALOG_FONT | DIALOG_STYLE_BOLD) + 20);
    EXPECT_EQ(Get_Dialog_Kit_State()->last_enable, 1);
    Add_Option_Item(0, 80, "x", 4, &sel, &off);
    EXPECT_EQ(Get_Dialog_Kit_State()->last_enable, 0);
}

TEST_F(TextItemTest, DensityFieldKeepsItsRangeOncePerLevel)
{
    double rho = 2500;
    EXPECT_EQ(Add_Density_Item(0, 20, &rho, nullptr), 79);
    Add_Density_Item(0, 20, &rho, nullptr);
    // The range is kept by address, so a second field on the same variable does not register it
    // again, although both fields are recorded.
    EXPECT_EQ(Get_Dialog_Kit_State()->range.count, 1);
    auto f = Items(REC_FLOAT);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->text, "%8.1f");
    ASSERT_NE(f[0]->callback, nullptr);
    // Called as the recorder would after an edit: 2500 lies above the upper limit and is pulled
    // down to 2200. The lower limit of 500 is tried next.
    f[0]->callback(&rho);
    EXPECT_EQ(rho, 2200);
    rho = 100;
    Clamp_Density_Value(&rho);
    EXPECT_EQ(rho, 500);
    double other = 100;
    Clamp_Density_Value(&other); // no range for it
    EXPECT_EQ(other, 100);
}

TEST_F(TextItemTest, ValueColours)
{
    // The colours and their scale are shared state, so the test sets its starting point itself.
    Init_Value_Colours();
    const int c0 = BLACK_CI, c1 = Nearest_Color_Index(132, 97, 66), c2 = Nearest_Color_Index(64, 128, 192);
    EXPECT_EQ(Get_Value_Colour_A(29), c0);
    // A bound belongs to the class above it: 29 still has the first colour, 30 already the second,
    // and the same holds at 49 and 50.
    EXPECT_EQ(Get_Value_Colour_A(30), c1);
    EXPECT_EQ(Get_Value_Colour_A(49), c1);
    EXPECT_EQ(Get_Value_Colour_A(50), c2);
    // The B colours are a table of their own: 50 gives a different colour here than in the A
    // table.
    EXPECT_EQ(Get_Value_Colour_B(50), Nearest_Color_Index(0, 0, 150));
    EXPECT_EQ(Set_Value_Colour_A(7, 99), 99);
    // Values far above the last bound fall into the top class, whose colour was just set through
    // index 7.
    EXPECT_EQ(Get_Value_Colour_A(1000), 99);
    EXPECT_EQ(Set_Value_Colour_A(1, 77), 1);
    EXPECT_EQ(Get_Value_Colour_A(30), 77);
    EXPECT_EQ(Get_Value_Colour_Bound(2), 50);
    Set_Value_Colour_Base(0);
    Set_Value_Colour_Step(0.5);
    // Bound 3 is 0 + 3 * 0.5 = 1.5, and the fraction is dropped, not rounded.
    EXPECT_EQ(Get_Value_Colour_Bound(3), 1); // 1.5 cut to 1
    // Puts the default scale back, so that the base and step set above do not linger in the shared
    // state.
    Reset_Value_Colour_Scale();
    EXPECT_EQ(Get_Value_Colour_Bound(1), 30);
}

TEST_F(TextItemTest, BoundIntsOnlyWhenRegistered)
{
    int n = 4, free_int = 9;
    // Adding the item is what registers n: the field edits a double, and the kit ties that shadow
    // value to the int.
    Add_Int_Item(0, 20, &n, 5, nullptr);
    Set_Bound_Int(&n, 11);
    EXPECT_EQ(n, 11);
    EXPECT_EQ(Get_Bound_Int(&n), 11);
    EXPECT_EQ(*Items(REC_FLOAT)[0]->dvalue, 11.0); // the shadow follows
    Set_Bound_Int(&free_int, 3);
    EXPECT_EQ(free_int, 9);
    // This number is the answer for an address that was not registered, so it cannot serve as an
    // ordinary value.
    EXPECT_EQ(Get_Bound_Int(&free_int), -99999999);
}

// Paints on the host's screen and reads pixels back. The box function is called directly, since
// the recorder does not run drawing functions.
TEST_F(TextItemTest, StoredPolygonBoxFillsThePolygonAtTheBox)
{
    Host_Reset_Screen();
    const int x[] = {0, 40, 0}, y[] = {0, 0, 40};
    Set_Dialog_Stored_Polygon(3, x, y);
    Set_Dialog_Fill_Colour(Nearest_RGB_Color(255, 0, 0));
    Draw_Stored_Polygon_Box(200, 300, 200, 300);
    int r, g, b;
    // Relative to the box this is (5, 5). The triangle's slanted side is x + y = 40, so a sum of
    // 10 lies inside.
    Host_Get_Pixel(205, 305, &r, &g, &b);
    // Packs the three channels into one number, so a single check covers them all; pure red gives
    // 255000000.
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 255000000);
    // Offset (35, 35) is inside the 40 by 40 square around the triangle, but its sum of 70 is past
    // the slanted side. Filling the whole square would fail here.
    Host_Get_Pixel(235, 335, &r, &g, &b); // beyond the hypotenuse
    EXPECT_NE(r * 1000000 + g * 1000 + b, 255000000);
}

} // namespace

} } // namespace dlgtext_test
