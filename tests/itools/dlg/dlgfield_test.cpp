// Dialog kit: input fields and framed labels outside a running dialog (the
// scripted sessions are in dlgrun_test.cpp).
#include "host/hostmsg.h"
#include "itools/screen/scrutil.h"
#include "itools/ubro/ubromsg.h"
#include "tests/itools/dlg/dlgtest.h"

#include <cmath>
#include <iterator>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgfield_test { namespace {

namespace {

// Checks the dialog kit's input fields and the tables that tie them to the caller's values, with
// no dialog loop running. FieldTest sets the kit's depth to 1, so that new bindings belong to
// level 0 as in an open dialog. Building a field records its drawing items and may change the
// bound value at once: a factor turns it into display units and a range clamps it.
// Apply_Dialog_Bindings or Write_Dialog_Level_Values carries the values back. The tests compare
// the recorded items, the kit's state and the collected host messages.
struct FieldTest : DialogKitTest {
    void SetUp() override
    {
        DialogKitTest::SetUp();
        Host_Set_Message_Echo(0);
        // Earlier messages have to go, since the tests count and search the whole list.
        Host_Clear_Messages();
        Get_Dialog_Kit_State()->depth = 1; // as inside an open dialog
    }
    // Joins the collected messages, one per line, so a test can search for part of a text without
    // knowing which message holds it.
    std::string Messages()
    {
        std::string all;
        for (int i = 0; i < Host_Message_Count(); i++)
            all += std::string(Host_Get_Message(i)->text) + "\n";
        return all;
    }
};

TEST_F(FieldTest, StatesChooseColourEnableAndBox)
{
    double v = 1;
    // The state picks the look: 1 is editable, -1 is fixed with a softened colour and a box, 0 is
    // greyed out.
    int on = 1, fixed = -1, grey = 0;
    Add_Number_Item(0, 20, &v, 8, 3, &on);
    Add_Number_Item(0, 40, &v, 8, 3, &fixed);
    Add_Number_Item(0, 60, &v, 8, 3, &grey);
    auto f = Items(REC_FLOAT);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(*f[0]->enable, 1);
    // Fixed and grey fields are both recorded with enable 0; colour and box alone tell them apart.
    EXPECT_EQ(*f[1]->enable, 0);
    EXPECT_EQ(*f[2]->enable, 0);
    EXPECT_EQ(f[0]->colour, Get_Dialog_Text_Colour());
    EXPECT_EQ(f[1]->colour, Shade_Colour_Index(f[0]->colour, 40)); // softened
    EXPECT_EQ(f[2]->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(f[0]->text, "%8.3f");
    EXPECT_EQ(f[0]->x1, 7);
    // Only the fixed field stands on a light grey box over its width.
    auto r = Items(REC_RECT);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->colour, Nearest_RGB_Color(220, 220, 220));
    // Built at x = 0, y = 40: the box runs from y = 40 + 5 to 40 - 13 and ends at x = 78.
    EXPECT_EQ(r[0]->x1, 0);
    EXPECT_EQ(r[0]->y1, 45);
    EXPECT_EQ(r[0]->x2, 8 * 8 + 14);
    EXPECT_EQ(r[0]->y2, 27);
    EXPECT_EQ(Get_Dialog_Fill_Colour(), Nearest_RGB_Color(220, 220, 220));
}

TEST_F(FieldTest, WidthsAndLastItemBox)
{
    double v = 1;
    int n = 3;
    // Eight characters at 8 each plus 15 give 79; the int field of five characters below gives 5 *
    // 8 + 15 = 55.
    EXPECT_EQ(Add_Number_Item(10, 20, &v, 8, 3, nullptr), 79);
    const DialogKitState *k = Get_Dialog_Kit_State();
    // The box of the last item spans y - 13 to y + 5, and its right end is 10 + 79.
    EXPECT_EQ(k->last_x1, 10);
    EXPECT_EQ(k->last_y1, 7);
    EXPECT_EQ(k->last_x2, 89);
    EXPECT_EQ(k->last_y2, 25);
    EXPECT_EQ(Add_Int_Item(0, 20, &n, 5, nullptr), 55);
    // An int field is recorded as a float field without decimals, because it edits a double shadow
    // of the int.
    EXPECT_EQ(Items(REC_FLOAT)[1]->text, "%5.0f");
    // A field of no characters takes no room, and neither does a field built while the area is -1.
    EXPECT_EQ(Add_Number_Item(0, 20, &v, 0, 3, nullptr), 0);
    EXPECT_EQ(Add_Int_Item(0, 20, &n, 0, nullptr), 0);
    Begin_Dialog_Area(-1);
    EXPECT_EQ(Add_Number_Item(0, 20, &v, 8, 3, nullptr), 0);
}

TEST_F(FieldTest, ChoiceListWidthFromItsWidestEntry)
{
    const char texts[3][12] = {"S235", "S355", "S460 M/ML"};
    int sel = 1;
    int widest = Get_Item_Text_Width(texts[2], DIALOG_FONT);
    int w = Add_Choice_List_Item(0, 20, texts[0], nullptr, 12, 3, &sel, nullptr);
    // The widest text is cut to whole characters of 8 before the 33 are added: a text 77 wide
    // would give 9 * 8 + 33 = 105.
    EXPECT_EQ(w, widest / 8 * 8 + 33);
    EXPECT_EQ(Get_Choice_List_Width(texts[0], 12, 3, DIALOG_FONT), w);
    // The width query still answers 33 for a list without entries, while adding such a list
    // records nothing and returns 0.
    EXPECT_EQ(Get_Choice_List_Width(texts[0], 12, 0, DIALOG_FONT), 33);
    auto c = Items(REC_CHOICE);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->value, widest / 8);
    EXPECT_EQ(c[0]->count, 3);
    EXPECT_STREQ(c[0]->entries[2].text, "S460 M/ML");
    EXPECT_EQ(c[0]->entries[0].colour, Get_Dialog_Text_Colour());
    // Without a colour array the entries take the current text colour; with one, each entry takes
    // the colour at its own index.
    const int colours[3] = {4, 5, 6};
    Add_Choice_List_Item(0, 40, texts[0], colours, 12, 3, &sel, nullptr);
    EXPECT_EQ(Items(REC_CHOICE)[1]->entries[1].colour, 5);
    EXPECT_EQ(Add_Choice_List_Item(0, 60, texts[0], nullptr, 12, 0, &sel, nullptr), 0);
    // An entry size of 1 has room for the closing zero alone, so no list is added.
    EXPECT_EQ(Add_Choice_List_Item(0, 60, texts[0], nullptr, 1, 3, &sel, nullptr), 0);
    EXPECT_EQ(Items(REC_CHOICE).size(), 2u);
}

TEST_F(FieldTest, RangedFieldWarnsAndClamps)
{
    // A hint needs a name and a breach that still shows at two decimals: 100.004 reads 100.00 and
    // is clamped in silence, 100.006 reads 100.01 and warns. NaN falls to the lower bound. A
    // percent sign in the name has to come through as text and must not act as a format.
    const struct {
        double value;
        const char *name;
        double expected;
        const char *message; // part of the hint, or empty for none
    } cases[] = {
        {100.004, "Breite", 100, ""}, // rounds to 0.00 above the maximum: silent
        {100.006, "Breite", 100, "Breite darf den Wert 100.00 nicht überschreiten"},
        {-3, "Breite", 5, "Breite darf den Wert 5.00 nicht unterschreiten"},
        {250, nullptr, 100, ""},
        {NAN, nullptr, 5, ""},
        {50, "100% Breite", 50, ""},
        {150, "100% Breite", 100, "100% Breite darf den Wert 100.00"},
    };
    for (const auto &c : cases) {
        // Cleared for each case, or the silent ones would count the hint of the case before.
        Host_Clear_Messages();
        double v = c.value;
        EXPECT_EQ(Add_Ranged_Number_Item(0, 20, &v, 1, 8, 2, 5, 100, c.name, nullptr), 79);
        EXPECT_EQ(v, c.expected) << c.value;
        if (*c.message)
            EXPECT_NE(Messages().find(c.message), std::string::npos) << Messages();
        else
            EXPECT_EQ(Host_Message_Count(), 0) << Messages();
    }
}

TEST_F(FieldTest, ScaledRangeIsInDisplayUnits)
{
    double v = 250000; // N, shown in kN between 0 and 200
    Add_Ranged_Number_Item(0, 20, &v, 0.001, 8, 1, 0, 200, nullptr, nullptr);
    // 250000 * 0.001 = 250 lies above 200, so the field holds 200; the bindings then divide it
    // back to 200 / 0.001 = 200000.
    EXPECT_DOUBLE_EQ(v, 200);
    EXPECT_EQ(Apply_Dialog_Bindings(0), 0);
    EXPECT_DOUBLE_EQ(v, 200000);
}

TEST_F(FieldTest, FullScaleTableRefusesTheFactorWithAnError)
{
    // One value more than the table can hold, to reach the refusal.
    double v[DIALOG_MAX_BINDINGS + 1];
    for (double &x : v)
        x = 5000;
    for (double &x : v)
        Add_Scaled_Number_Item(0, 20, &x, 0.001, 8, 3, nullptr);
    EXPECT_EQ(Get_Dialog_Kit_State()->scale.count, DIALOG_MAX_BINDINGS);
    // The last value with a binding is scaled, 5000 * 0.001 = 5. The one after it keeps its 5000,
    // since without a table entry nothing could divide it back.
    EXPECT_EQ(v[DIALOG_MAX_BINDINGS - 1], 5);
    EXPECT_EQ(v[DIALOG_MAX_BINDINGS], 5000); // shown unscaled, never divided back
    EXPECT_NE(Messages().find("FEHLER"), std::string::npos);
    EXPECT_EQ(Apply_Dialog_Bindings(0), 0);
    EXPECT_EQ(v[0], 5000);
    EXPECT_EQ(v[DIALOG_MAX_BINDINGS], 5000);
}

TEST_F(FieldTest, FullIntTableAddsNoField)
{
    int n[DIALOG_MAX_BINDINGS + 1] = {};
    int added = 0;
    for (int &x : n)
        added += Add_Int_Item(0, 20, &x, 5, nullptr) > 0;
    // An int gets no field without its table entry, because the field edits the shadow kept there.
    // A scaled number in the same position is still shown, only without its factor.
    EXPECT_EQ(added, DIALOG_MAX_BINDINGS);
    EXPECT_EQ(Get_Dialog_Kit_State()->ints.count, DIALOG_MAX_BINDINGS);
    EXPECT_NE(Messages().find("FEHLER"), std::string::npos);
}

TEST_F(FieldTest, IntTableWritesShadowsBackRoundedHalfAwayFromZero)
{
    const struct {
        double shadow;
        int written;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.5, -1}, {0.4, 0}, {7.0, 7}};
    int n[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); i++) {
        // 100 differs from each expected result, so a write-back that did not happen would show.
        n[i] = 100;
        DialogIntBinding *b = Add_Dialog_Int_Binding(&n[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->shadow, 100.0); // the shadow starts at the int's value
        // Setting the shadow stands for the user's input. Rounding goes away from zero at the
        // half, so -2.5 becomes -3 and -0.5 becomes -1, where cutting off would give -2 and 0.
        b->shadow = cases[i].shadow;
    }
    const DialogIntTable &t = Get_Dialog_Kit_State()->ints;
    ASSERT_EQ(t.count, static_cast<int>(std::size(cases)));
    EXPECT_EQ(t.entries[0].value, &n[0]);
    EXPECT_EQ(t.entries[0].level, 0);
    Write_Dialog_Level_Values(0);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(n[i], cases[i].written) << cases[i].shadow;
}

TEST_F(FieldTest, ScaleTableDividesBackAndDropsOnlyTheInnerLevel)
{
    // The binding stores the factor and leaves the value alone, so 5 and 7 already count as
    // display units here.
    double outer = 5, inner = 7;
    ASSERT_NE(Add_Dialog_Scale_Binding(&outer, 0.001), nullptr);
    // A binding's level is depth - 1, so what is added from here on belongs to level 1.
    Get_Dialog_Kit_State()->depth = 2; // a second dialog opens
    ASSERT_NE(Add_Dialog_Scale_Binding(&inner, 100), nullptr);
    const DialogScaleTable &t = Get_Dialog_Kit_State()->scale;
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.entries[1].level, 1);
    // The finders see the current level's entries only.
    EXPECT_EQ(Find_Dialog_Scale_Binding(&inner), &t.entries[1]);
    EXPECT_EQ(Find_Dialog_Scale_Binding(&outer), nullptr);
    // Writing a level also drops its entries, so a value is divided back just once: 7 / 100 =
    // 0.07.
    Write_Dialog_Level_Values(1);
    EXPECT_DOUBLE_EQ(inner, 0.07);
    EXPECT_DOUBLE_EQ(outer, 5); // the outer level's value stays in display units
    EXPECT_EQ(t.count, 1);
    Get_Dialog_Kit_State()->depth = 1;
    Write_Dialog_Level_Values(0);
    EXPECT_DOUBLE_EQ(outer, 5000);
    EXPECT_EQ(t.count, 0);
}

TEST_F(FieldTest, RangeTableKeepsTheDensityInItsBounds)
{
    // The start value 0 lies outside the bounds, and the binding is accepted all the same.
    double rho = 0;
    ASSERT_NE(Add_Dialog_Range_Binding(&rho, 1.0, 8.0), nullptr);
    const DialogRangeTable &t = Get_Dialog_Kit_State()->range;
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(Find_Dialog_Range_Binding(&rho), &t.entries[0]);
    const double in[] = {0.5, 1.0, 4.2, 8.0, 9.5};
    const double out[] = {1.0, 1.0, 4.2, 8.0, 8.0};
    for (size_t i = 0; i < std::size(in); i++) {
        rho = in[i];
        Clamp_Density_Value(&rho);
        EXPECT_DOUBLE_EQ(rho, out[i]) << in[i];
    }
    Drop_Dialog_Range_Bindings(0);
    EXPECT_EQ(t.count, 0);
}

TEST_F(FieldTest, BoundedIntClampsItsShadow)
{
    int n = 12;
    Add_Bounded_Int_Item(0, 20, &n, 5, 1, 10, nullptr);
    EXPECT_EQ(*Items(REC_FLOAT)[0]->dvalue, 10);
    EXPECT_EQ(n, 12); // the int follows at the next build or the confirmation
    Add_Bounded_Int_Item(0, 20, &n, 5, 1, 10, nullptr);
    EXPECT_EQ(n, 10);
}

TEST_F(FieldTest, CheckBoxBoldWhenSetAndLabelForFixedState)
{
    int set = 1, off = 0, fixed = -1, on = 1;
    int w = Add_Check_Box_Item(0, 20, "Steife", &set, &on);
    EXPECT_EQ(w, Get_Item_Text_Width("Steife", DIALOG_FONT) + 20);
    // Without a label the item is 13 wide instead of the text width + 20.
    EXPECT_EQ(Add_Check_Box_Item(0, 40, nullptr, &off, &on), 13);
    // State -1 blocks the box but keeps the label in the normal text colour, unlike a fixed number
    // field, which is softened and boxed.
    Add_Check_Box_Item(0, 60, "Steife", &set, &fixed);
    auto t = Items(REC_TOGGLE);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->font, DIALOG_FONT | DIALOG_STYLE_BOLD);
    EXPECT_EQ(t[1]->font, DIALOG_FONT);
    EXPECT_EQ(t[2]->colour, Get_Dialog_Text_Colour());
    EXPECT_EQ(*t[2]->enable, 0);
    EXPECT_EQ(Items(REC_TEXT).size(), 1u); // the fixed box's label also as text
    EXPECT_TRUE(Items(REC_RECT).empty());
    // On the cream background the box gets a white ground.
    Set_Dialog_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    Add_Check_Box_Item(0, 80, "x", &off, &on);
    auto r = Items(REC_RECT);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->colour, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(r[0]->x2, 10);
    EXPECT_EQ(r[0]->y2, 70);
    EXPECT_EQ(Get_Dialog_Fill_Colour(), Nearest_RGB_Color(255, 251, 240));
}

TEST_F(FieldTest, LabelledAndIndexedNumbersTakeTheirRoom)
{
    double v = 2;
    int wl = Get_Item_Text_Width("t =", DIALOG_FONT), wu = Get_Item_Text_Width("mm", DIALOG_FONT);
    // Label, field and unit stand 3 apart, and the field takes 6 * 8 + 15 = 63. Empty texts drop
    // their gaps as well, which leaves 63.
    EXPECT_EQ(Add_Labelled_Number_Item(0, 20, "t =", &v, 6, 1, "mm", nullptr), wl + 3 + 63 + 3 + wu);
    EXPECT_EQ(Add_Labelled_Number_Item(0, 20, "", &v, 6, 1, "", nullptr), 63);
    // The label is built once just to measure it, and its items are cleared before the real field
    // is added.
    int wi = Add_Indexed_Label_Item(0, 0, "f", "y", nullptr);
    Rec().items.clear();
    EXPECT_EQ(Add_Indexed_Number_Item(0, 20, "f", "y", &v, 1, 6, 1, "N/mm²", nullptr),
              wi + 3 + 63 + 3 + Get_Item_Text_Width("N/mm²", DIALOG_FONT));
}

TEST_F(FieldTest, FramedLabels)
{
    int w = Get_Item_Text_Width("Blech", DIALOG_FONT);
    // The underline reaches 2 beyond the text on both sides, hence w + 4 and a line that starts at
    // 10 - 2 = 8.
    EXPECT_EQ(Add_Underlined_Label_Item(10, 20, "Blech", nullptr), w + 4);
    auto l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->x1, 8);
    EXPECT_EQ(l[0]->x2, 10 + w + 2);
    EXPECT_EQ(l[0]->y1, 23);
    // The box stands 3 off the text on both sides, hence w + 6 and a left edge at 10 - 3 = 7.
    EXPECT_EQ(Add_Boxed_Label_Item(10, 40, "Blech", nullptr), w + 6);
    EXPECT_EQ(Add_Boxed_Bold_Label_Item(10, 60, "Blech", nullptr), w + 11);
    // An empty text still gets its box, which is why three rectangles are expected below.
    EXPECT_EQ(Add_Boxed_Bold_Label_Item(10, 80, "", nullptr), 8);
    auto r = Items(REC_RECT);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]->x1, 7);
    EXPECT_EQ(r[0]->y1, 45);
    EXPECT_EQ(r[0]->x2, 10 + w + 3);
    EXPECT_EQ(r[0]->y2, 28);
    auto t = Items(REC_TEXT);
    EXPECT_EQ(t.back()->font, DIALOG_FONT | DIALOG_STYLE_SOFT);
}

} // namespace

} } // namespace dlgfield_test
