// Scripted sessions in a view area: clicks on toggles, options, labels,
// buttons and hot zones, chains of fields, short keys, drop-down lists and
// the multi-line text editor.
#include "host/hostmsg.h"
#include "kvixextr/widgets/vadrop.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/vatext.h"
#include "tests/kvixextr/widgets/vafix.h"
#include "tests/testutil.h"

#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vaedit_test { namespace {

namespace {

enum { ESCAPE_CODE = 7 };

// A page: a sheet with an escape area over a view area at (20, 40)-(420, 300)
// with a vertical slider (visible 383 x 260).
struct Session : ViewAreaFixture {
    int a = -1, escape = -1;
    void SetUp() override
    {
        ViewAreaFixture::SetUp();
        escape = Add_Escape_Area_to_PS(20, 40, 420, 300, 1, ESCAPE_CODE);
        a = Add_View_Area_to_PS(20, 40, 420, 300, 0, 1);
        ASSERT_GE(a, 0);
    }
    // Screen position of a content point.
    int sx(int x) const { return 20 + x - View_Area_Slot(a)->origin_x; }
    int sy(int y) const { return 40 + y - View_Area_Slot(a)->origin_y; }
    // Runs the sheet as a page does until the script is used up; the number
    // of edits that reported a change.
    int Run()
    {
        Update_View_Area(a);
        int changes = 0;
        while (Host_Script_Pending() && Edit_Prop_Sheet() == ESCAPE_CODE)
            changes += Edit_View_Area(a);
        return changes;
    }
    // One click handed to Edit_View_Area alone: its result.
    int Click(int x, int y)
    {
        Update_View_Area(a);
        Host_Script_Click(x, y);
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        return Edit_View_Area(a);
    }
};

int last_value = -99;
double *last_number = nullptr;
int calls = 0;
void note(int v, double *d)
{
    last_value = v;
    last_number = d;
    calls++;
}

TEST_F(Session, ToggleFlipsOnItsMarkAndLabel)
{
    int value = 0, enabled = 1, disabled = 0, bare = 0, blocked = 0;
    last_value = -99;
    calls = 0;
    Add_Toggle_to_View_Area(a, 60, 30, "Anschluss", 0x1000, BLACK_CI, &value, &enabled);
    Set_Last_Item_Callback(a, note);
    Add_Toggle_to_View_Area(a, 60, 80, nullptr, 0x1000, BLACK_CI, &bare, &enabled);
    Add_Toggle_to_View_Area(a, 60, 130, "gesperrt", 0x1000, BLACK_CI, &blocked, &disabled);
    EXPECT_EQ(Click(sx(60 - 15), sy(30 - 4)), 1); // on the mark
    EXPECT_EQ(value, 1);
    EXPECT_EQ(last_value, 1);
    EXPECT_EQ(Click(sx(60 + 20), sy(30)), 1); // on the label
    EXPECT_EQ(value, 0);
    EXPECT_EQ(last_value, 0);
    EXPECT_EQ(calls, 2);
    // Without a label only the mark reacts (sx - 20 to sx - 9).
    EXPECT_EQ(Click(sx(60 - 5), sy(80)), 0);
    EXPECT_EQ(bare, 0);
    EXPECT_EQ(Click(sx(60 - 10), sy(80)), 1);
    EXPECT_EQ(bare, 1);
    // A disabled toggle takes no click.
    EXPECT_EQ(Click(sx(60 - 15), sy(130 - 4)), 0);
    EXPECT_EQ(blocked, 0);
}

TEST_F(Session, OptionLabelButtonAndHotZone)
{
    int option = 2, label = 0, result = 0, zone = 0, enabled = 1, disabled = 0;
    calls = 0;
    Add_Option_to_View_Area(a, 60, 30, "zwei", 0x1000, BLACK_CI, 2, &option, &enabled);
    Set_Last_Item_Callback(a, note);
    Add_Option_to_View_Area(a, 160, 30, "drei", 0x1000, BLACK_CI, 3, &option, &enabled);
    Add_Selectable_Label_to_View_Area(a, 60, 60, "Zeile 1", 0x1000, BLACK_CI, 0, 11, 1, &label);
    Add_Selectable_Label_to_View_Area(a, 60, 80, "Zeile 2", 0x1000, BLACK_CI, 0, 11, 2, &label);
    Add_Bitmap_Button_to_View_Area(a, 250, 100, 24, 20, "x.bmp", 0, 0, 0, "Tip", 5, &result, &enabled);
    Add_Bitmap_Button_to_View_Area(a, 300, 100, 24, 20, "x.bmp", 0, 0, 0, nullptr, 6, &result, &disabled);
    Add_Hot_Zone_to_View_Area(a, 20, 150, 120, 190, 9, &zone);
    // An option already chosen is chosen again, with its callback.
    EXPECT_EQ(Click(sx(60 - 15), sy(30 - 4)), 1);
    EXPECT_EQ(option, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Click(sx(160 - 15), sy(30 - 4)), 1);
    EXPECT_EQ(option, 3);
    EXPECT_EQ(Click(sx(62), sy(78)), 1);
    EXPECT_EQ(label, 2);
    // A click on nothing clears the selected label and reports it.
    EXPECT_EQ(Click(sx(380), sy(250)), 1);
    EXPECT_EQ(label, 0);
    EXPECT_EQ(Click(sx(380), sy(250)), 0);
    EXPECT_EQ(Click(sx(260), sy(110)), 1);
    EXPECT_EQ(result, 5);
    result = 0;
    EXPECT_EQ(Click(sx(310), sy(110)), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Click(sx(30), sy(185)), 1);
    EXPECT_EQ(zone, 9);
}

TEST_F(Session, TabWalksTheFieldChainAndEnterEndsIt)
{
    double f1 = 1, f2 = 2, f3 = 3;
    calls = 0;
    last_number = nullptr;
    // The first field far down; the second above and left of the view.
    Add_Float_to_View_Area(a, 150, 300, &f1, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Set_Last_Item_Callback(a, note);
    Add_Float_to_View_Area(a, 20, 20, &f2, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 20, 500, &f3, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Update_View_Area(a);
    Set_Scrollable_Area_PS(View_Area_Slot(a)->handle, 0, 250);
    Save_View_Area_Origin(a);
    Host_Script_Click(sx(155), sy(300));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("12.5");
    Host_Script_Key(HOST_KEY_TAB);
    Host_Script_Text("-4");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(f1, 12.5);
    EXPECT_EQ(f2, -4.0);
    EXPECT_EQ(f3, 3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last_number, &f1);
    // The second field was scrolled into view 13 pixels below the top.
    int ox = -1, oy = -1;
    Get_View_Area_Origin(a, &ox, &oy);
    EXPECT_EQ(oy, 20 - 13);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(View_Area_Slot(a)->origin_y, 7);
}

// A field reached by a key (Tab or an arrow that went to it, the shift keys
// of Shift+Tab perhaps still held) opens at the mouse point at once, its
// text selected, without a button to wait for; the request is that call's
// alone, so a later click is a click (its caret where it lands), whatever the
// key's point held. Where = what the key's point is over.
TEST_F(Session, AFieldReachedByAKeyOpensOnceWhateverTheShiftKeys)
{
    double v = 40, w = 60;
    int toggled = 0, enabled = 1;
    Add_Float_to_View_Area(a, 60, 100, &v, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 60, 140, &w, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Add_Toggle_to_View_Area(a, 60, 180, "Anschluss", 0x1000, BLACK_CI, &toggled, &enabled);
    const struct {
        const char *where;
        int y;          // the key's point
        int shift;      // the shift keys held with the key that went there
        double v_after; // the first field after "7", Enter
    } cases[] = {
        {"a field, Shift held", 100, 1, 7.0},
        {"a field, no shift key", 100, 0, 7.0},
        {"a toggle: nothing opens, nothing flips", 180, 1, 40.0},
        {"nothing", 250, 0, 40.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        v = 40;
        w = 60;
        toggled = 0;
        Update_View_Area(a);
        Host_Clear_Script();
        Host_Set_Key_Mask(c.shift);
        Host_Script_Text("7"); // typed ahead, for the field the key went to
        Host_Script_Key(HOST_KEY_ENTER);
        Open_Next_View_Area_Field_By_Key();
        M_LEFT = 1;
        M_XPOS = sx(61);
        M_YPOS = sy(c.y - 4);
        EXPECT_EQ(Edit_View_Area(a), c.v_after != 40.0 ? 1 : 0);
        EXPECT_EQ(M_LEFT, 0) << "no button is down after a key";
        EXPECT_EQ(Next_View_Area_Field_By_Key(), 0) << "the request ended with the call";
        EXPECT_EQ(v, c.v_after);
        EXPECT_EQ(toggled, 0);
        // A click on the second field now is a click: it opens the field
        // with the caret where it lands, its text not selected as for a key
        // ("5" is put into "60.00", never over it).
        Host_Clear_Script();
        Host_Set_Key_Mask(0);
        Host_Script_Click(sx(61), sy(140 - 4));
        Host_Script_Text("5");
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(w, 60.0) << "the click opened the field";
        EXPECT_NE(w, 5.0) << "as a click, not as a key";
        EXPECT_EQ(v, c.v_after) << "the first field keeps what it took";
    }
}

TEST_F(Session, NumberFieldsRefuseWhatTheyCannotHold)
{
    double v = 5;
    Add_Float_to_View_Area(a, 60, 100, &v, "%8.2f", 0x1000, BLACK_CI, nullptr);
    // Each refusal says what the text was: no number, a number beyond the
    // field's range, one too close to 0 for a double.
    const struct {
        const char *typed, *told;
    } cases[] = {
        {"nan", "Die Eingabe «nan» ist keine gültige Zahl."},
        {"inf", "Die Eingabe «inf» ist keine gültige Zahl."},
        {"abc", "Die Eingabe «abc» ist keine gültige Zahl."},
        {"1e300", "Die Eingabe «1e300» liegt außerhalb des Bereichs des Feldes (Betrag höchstens 1000000000000000).\n"
                  "Der bisherige Wert bleibt."},
        {"1e309", "Die Eingabe «1e309» liegt außerhalb des Bereichs des Feldes"},
        {"1e-400", "Die Eingabe «1e-400» liegt zu nahe an 0, um als Zahl gelesen zu werden.\n"
                   "Für 0 bitte 0 eingeben. Der bisherige Wert bleibt."},
    };
    for (const auto &c : cases) {
        const char *typed = c.typed;
        Host_Clear_Messages();
        Update_View_Area(a);
        Host_Script_Click(sx(65), sy(100));
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(typed);
        Host_Script_Key(HOST_KEY_ENTER);
        ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        EXPECT_EQ(Edit_View_Area(a), 1) << typed;
        EXPECT_EQ(v, 5.0) << typed;
        // The user learns why the value stayed.
        ASSERT_EQ(Host_Message_Count(), 1) << typed;
        EXPECT_NE(strstr(Host_Get_Message(0)->text, c.told), nullptr) << typed << ": " << Host_Get_Message(0)->text;
        EXPECT_STREQ(Host_Get_Message(0)->title, "Eingabe nicht übernommen") << typed;
    }
    // A good value is taken without a message.
    Host_Clear_Messages();
    Update_View_Area(a);
    Host_Script_Click(sx(65), sy(100));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("7,25");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(v, 7.25);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(Session, FieldScrolledHalfOutOfViewTakesNoClick)
{
    double v = 5;
    Add_Float_to_View_Area(a, 60, 100, &v, "%8.2f", 0x1000, BLACK_CI, nullptr);
    Add_Line_to_View_Area(a, 0, 0, 0, 2000, 0);
    Update_View_Area(a);
    Set_Scrollable_Area_PS(View_Area_Slot(a)->handle, 0, 89); // y - oy = 11
    Host_Script_Click(sx(65), 40 + 11 - 2);
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("7");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 0);
    EXPECT_EQ(v, 5.0);
}

TEST_F(Session, TextFieldNeverTakesMoreThanItsBuffer)
{
    char buf[9] = "12345678";
    char canary[4] = "ok";
    Add_Text_Field_to_View_Area(a, 60, 100, buf, 0x1000, BLACK_CI, nullptr);
    Set_Last_Item_Text_Length(a, 4);
    Host_Script_Click(sx(65), sy(100));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("Stütze 12345");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run(), 1);
    EXPECT_STREQ(buf, "Stütze 1");
    EXPECT_STREQ(canary, "ok");
}

TEST_F(Session, ShortKeysFireTheirBindings)
{
    Host_Set_User_String("UseSheetOkShortKey", "1");
    Host_Set_User_String("UseSheetBreakShortKey", "1");
    Reset_View_Area_State(); // the settings are read at the first creation of a run
    a = Add_View_Area_to_PS(20, 40, 420, 300, 0, 1);
    int ok = 0, brk = 0;
    Set_View_Area_Break_Key(a, 4, &brk);
    Add_Text_to_View_Area(a, 10, 20, "Seite", 0x1000, BLACK_CI, 0);
    Update_View_Area(a);
    // Enter without a binding stays for the host.
    Host_Script_Move(sx(100), sy(100));
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 0);
    EXPECT_EQ(hitkey(), HOST_KEY_ENTER);
    (void)getkey();
    Set_View_Area_Ok_Key(a, 3, &ok);
    Host_Script_Move(sx(100), sy(100));
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(ok, 3);
    EXPECT_EQ(hitkey(), -1);
    Host_Script_Move(sx(100), sy(100));
    Host_Script_Key(HOST_KEY_ESC);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(brk, 4);
}

TEST_F(Session, TooltipStaysOnTheScreen)
{
    M_XPOS = NPIXEL_X - 5;
    M_YPOS = 100;
    Show_Tooltip("abbrechen\nHilfe");
    int x1, y1, x2, y2;
    ASSERT_EQ(Tooltip_Shown(&x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x2, NPIXEL_X - 9);
    EXPECT_EQ(y1, 120);
    Pop_RFont(4096);
    EXPECT_EQ(y2, 120 + 2 * RFONT_HEIGHT + 5);
    Push_RFont();
    Hide_Tooltip();
    EXPECT_EQ(Tooltip_Shown(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Session, HoverOverAHotZoneSetsItsCursorUntilTheMouseLeaves)
{
    int zone = 0;
    Add_Hot_Zone_to_View_Area(a, 20, 20, 120, 60, 1, &zone);
    Set_Last_Item_Cursor(a, 4);
    Set_Last_Item_Tooltip(a, "Bereich", 0, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Update_View_Area(a);
    Host_Script_Move(sx(30), sy(30));
    Host_Script_Move(sx(40), sy(30));
    Host_Script_Move(sx(300), sy(200));
    Host_Script_Move(600, 400); // out of the area: the hover ends
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 0);
    EXPECT_EQ(currentMouseCursor(), 0);
    EXPECT_EQ(Tooltip_Shown(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(zone, 0);
}

// --- drop-down lists ---

const ChoiceListEntry five[5] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};

TEST_F(Session, ChoiceListPlacement)
{
    ViewAreaItem it{};
    it.kind = VA_CHOICE_LIST;
    it.entries = five;
    it.aux = 5;
    it.param = 81;
    int index = 2;
    it.value = &index;
    DropDownState st;
    Place_Choice_List_Popup(&st, 100, 40, &it);
    EXPECT_EQ(st.rows, 5);
    EXPECT_EQ(st.top, 45);
    EXPECT_EQ(st.scroll, 0);
    EXPECT_EQ(st.right - st.left, 82 + 32);
    EXPECT_EQ(st.bottom - st.top, 5 * 13 + 6);
    // 200 entries 100 pixels from the top of a 480-pixel screen: (380 - 48) /
    // 13 = 25 rows below; track 25 * 13 + 6 - 32 = 299, thumb 299 * 25 / 200.
    std::vector<ChoiceListEntry> many(2000, ChoiceListEntry{0, "x"});
    it.entries = many.data();
    it.aux = 200;
    index = 150;
    Place_Choice_List_Popup(&st, 100, 100, &it);
    EXPECT_EQ(st.rows, 25);
    EXPECT_EQ(st.top, 105);
    EXPECT_EQ(st.scroll, 1);
    EXPECT_EQ(st.track, 299);
    EXPECT_EQ(st.thumb, 37);
    EXPECT_EQ(st.first, 150 - 12);
    it.aux = 2000;
    Place_Choice_List_Popup(&st, 100, 100, &it);
    EXPECT_EQ(st.thumb, 6);
    // Near the bottom the list opens above the field.
    it.aux = 5;
    Place_Choice_List_Popup(&st, 100, 460, &it);
    EXPECT_EQ(st.top, 460 - 71 - 13);
}

TEST_F(Session, PictureListPlacement)
{
    ViewAreaItem it{};
    it.kind = VA_PICTURE_LIST;
    it.x2 = 40;
    it.y2 = 30;
    int index = 0;
    it.value = &index;
    it.aux = 3;
    DropDownState st;
    // Room below: 300 - 50 - 36 = 214 > 3 * 34 + 6 + 7.
    Place_Picture_List_Popup(&st, 40, 300, 100, 50, &it);
    EXPECT_EQ(st.rows, 3);
    EXPECT_EQ(st.top, 50 + 36);
    EXPECT_EQ(st.right - st.left, 60);
    // Room above only.
    Place_Picture_List_Popup(&st, 40, 300, 100, 280, &it);
    EXPECT_EQ(st.rows, 3);
    EXPECT_EQ(st.top, 280 - 108);
    // Many pictures: the list may reach down to the screen's bottom.
    it.aux = 40;
    Place_Picture_List_Popup(&st, 40, 300, 100, 100, &it);
    int alt = (480 - 100 - 34 - 10) / 34;
    EXPECT_EQ(st.rows, alt);
    EXPECT_EQ(st.top, 136);
}

struct Lists : Session {
    int index = 1, enabled = 1;
    void SetUp() override
    {
        Session::SetUp();
        Add_Choice_List_to_View_Area(a, 60, 50, five, 0x1000, 10, 5, &index, &enabled);
        Set_Last_Item_Callback(a, note);
        Update_View_Area(a);
        calls = 0;
        last_value = -99;
    }
    // The drop-down of the field: rows 13 pixels apart from its top.
    int row_y(int row) const { return sy(50) + 5 + row * 13 + 6; }
};

TEST_F(Lists, KeysPickAndEnterStores)
{
    Host_Script_Click(sx(70), sy(50));
    Host_Script_Key(HOST_KEY_DOWN);
    Host_Script_Key(HOST_KEY_DOWN);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(last_value, 3);
    // Down on the last entry stays there.
    Host_Script_Click(sx(70), sy(50));
    for (int i = 0; i < 4; i++)
        Host_Script_Key(HOST_KEY_DOWN);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 4);
    // Esc closes without a change.
    Host_Script_Click(sx(70), sy(50));
    Host_Script_Key(HOST_KEY_UP);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 4);
}

TEST_F(Lists, MousePicksARowAndAClickOutsideChangesNothing)
{
    Host_Script_Click(sx(70), sy(50));
    Host_Script_Move(sx(70), row_y(0));
    Host_Script_Click(sx(70), row_y(0));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(last_value, 0);
    Host_Script_Click(sx(70), sy(50));
    Host_Script_Click(500, 400);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 0);
    // Disabled: the field takes no click.
    enabled = 0;
    EXPECT_EQ(Click(sx(70), sy(50)), 0);
}

TEST_F(Lists, RunAloneReportsEnter)
{
    ViewAreaItem *it = View_Area_Slot(a)->last;
    Host_Script_Key(HOST_KEY_UP);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(100, 100, it), 1);
    EXPECT_EQ(index, 0);
    Host_Script_Key(HOST_KEY_UP); // on the first entry: stays
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(100, 100, it), 1);
    EXPECT_EQ(index, 0);
    Host_Script_Key('x');
    EXPECT_EQ(Run_Choice_List_Popup(100, 100, it), 0);
    EXPECT_EQ(index, 0);
}

// --- multi-line text areas ---

struct TextArea : Session {
    char buf[64] = {};
    TextAreaState *st = nullptr;
    // The text area over (10, 10)-(210, 110) in content space.
    void Make(const char *text, int size = 63)
    {
        std::strncpy(buf, text, sizeof buf - 1);
        Add_Text_Area_to_View_Area(a, 10, 10, 210, 110, buf, size, BLACK_CI, WHITE_CI, 1, nullptr);
        st = View_Area_Slot(a)->last->text_area;
        Update_View_Area(a);
    }
    int line_len(int k) const { return (int)(st->lines[k + 1] - st->lines[k]); }
    // Width of the first n characters in the area's font.
    static int width(const char *text, int n)
    {
        Pop_RFont(4099);
        int x1, y1, x2, y2;
        pxQTxX(text, n, &x1, &y1, &x2, &y2);
        Push_RFont();
        return x2 - x1;
    }
    // Clicks into the text at its first line, sends the keys and clicks
    // outside: the result of the edit.
    int Edit(const std::vector<int> &keys)
    {
        Host_Script_Click(sx(10 + 8), sy(10 + 12));
        for (int k : keys)
            Host_Script_Key(k);
        Host_Script_Click(sx(300), sy(200));
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        return Edit_View_Area(a);
    }
};

TEST_F(TextArea, WrapsAtTheWidthKeepingTheBlank)
{
    // Wrap width W = 200 - 20 = 180 pixels.
    std::string word(60, 'm');
    Make((word + "\n").c_str());
    int t = 1;
    while (width(buf, t) <= 180)
        t++;
    EXPECT_EQ(line_len(0), t); // broken after the first count wider than W
    Clear_View_Area(a);
    // "aaa ... a b": a blank right after the break point stays on the line.
    std::string s(1, 'a');
    while (width(s.c_str(), (int)s.size() + 1) <= 180)
        s += 'a';
    std::string text = s + " bb cc\n";
    Make(text.c_str());
    EXPECT_EQ(line_len(0), (int)s.size() + 1);
    EXPECT_EQ(std::string(st->lines[1], 6), "bb cc\n");
    EXPECT_EQ(st->count, 3);
}

TEST_F(TextArea, ThreeLinesHaveFourEntries)
{
    Make("eins\nzwei\ndrei\n");
    EXPECT_EQ(st->count, 4);
    EXPECT_EQ(st->span, (100 - 22) / 14);
    // The caret never goes to the last (empty) entry: Down twice from the
    // first line ends on the third, and stays there.
    EXPECT_EQ(Edit({HOST_KEY_DOWN, HOST_KEY_DOWN, HOST_KEY_DOWN, HOST_KEY_UP, HOST_KEY_UP, HOST_KEY_UP, HOST_KEY_UP,
                    'X'}),
              1);
    EXPECT_STREQ(buf, "Xeins\nzwei\ndrei\n");
}

TEST_F(TextArea, TypingAndDeleting)
{
    Make("abc\n");
    EXPECT_EQ(Edit({HOST_KEY_CTRL_END, HOST_KEY_DEL, HOST_KEY_CTRL_HOME, HOST_KEY_BACKSPACE}), 0);
    EXPECT_STREQ(buf, "abc\n");
    EXPECT_EQ(Edit({HOST_KEY_END, 'd', 13, 'e', HOST_KEY_HOME, HOST_KEY_DEL}), 1);
    EXPECT_STREQ(buf, "abcd\n\n");
    EXPECT_EQ(Edit({1, 'x'}), 1); // Ctrl+A then a character
    EXPECT_STREQ(buf, "x\n");
}

TEST_F(TextArea, ClipboardAndFullBuffer)
{
    Make("ab\n", 6);
    VYRSetClipboardText("1\r2345678");
    EXPECT_EQ(Edit({HOST_KEY_CTRL_HOME, 22}), 1);
    EXPECT_STREQ(buf, "1\n2ab\n"); // the paste stops at the size
    EXPECT_EQ(buf[7], 0);
    EXPECT_EQ(Edit({'z'}), 0); // full
    // The fill bar reaches its full length: box 200 wide less 7.
    EXPECT_EQ(st->length, st->size);
    EXPECT_EQ(Edit({1, 3}), 0); // select all and copy
    char clip[32];
    EXPECT_EQ(VYRGetClipboardText(clip, sizeof clip), 5);
    EXPECT_STREQ(clip, "1\n2ab");
}

TEST_F(TextArea, PageDownMovesBySpanAndScrolls)
{
    std::string text;
    for (int i = 0; i < 12; i++)
        text += std::to_string(i) + "\n";
    Make(text.c_str());
    ASSERT_EQ(st->span, 5);
    // From line 0 down 5 lines to line 5, then 5 more to line 10, scrolled so
    // that it shows: first = 10 - span.
    EXPECT_EQ(Edit({HOST_KEY_PGDN, HOST_KEY_PGDN, 'x'}), 1);
    EXPECT_EQ(std::string(buf).substr(0, 30), "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\nx10\n11\n");
}

TEST_F(TextArea, DragWithinFivePixelsLeavesNoSelection)
{
    Make("abcdef\n");
    Host_Script_Click(sx(18), sy(22));
    Host_Script_Press(sx(20), sy(22), 1);
    Host_Script_Move(sx(24), sy(24));
    Host_Script_Release(sx(24), sy(24), 1);
    Host_Script_Key(HOST_KEY_DEL);
    Host_Script_Click(sx(300), sy(200));
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_STREQ(buf, "bcdef\n"); // one character went, no selection
    EXPECT_EQ(st->sel_start, nullptr);
}

TEST_F(TextArea, DragSelectsAndTypingReplaces)
{
    Make("abcdefgh\n");
    int x0 = sx(10) + 7 + 2; // the boundary before the first character
    Host_Script_Click(sx(18), sy(22));
    Host_Script_Press(x0, sy(22), 1);
    Host_Script_Move(x0 + width(buf, 4) + 1, sy(22));
    Host_Script_Release(x0 + width(buf, 4) + 1, sy(22), 1);
    Host_Script_Key('-');
    Host_Script_Click(sx(300), sy(200));
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_STREQ(buf, "-efgh\n");
}

TEST_F(TextArea, SpecialCharacterFromTheMenu)
{
    Make("ab\n");
    Host_Script_Click(sx(18), sy(22));
    Host_Script_Menu_Choice(0, -1);
    Host_Script_Press(sx(30), sy(22), 2);
    Host_Script_Key(0xE1); // the picker's answer: ß
    Host_Script_Release(sx(30), sy(22), 2);
    Host_Script_Click(sx(300), sy(200));
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(std::string(buf).find('\xE1') != std::string::npos, true);
}

} // namespace

namespace {

TEST_F(Session, WheelScrollsALongArea)
{
    int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    for (int y = 0; y < 2000; y += 20)
        Add_Filled_Rect_to_View_Area(a, 0, y, 380, y + 19, (y / 20) % 2 ? red : blue);
    Update_View_Area(a);
    Host_Script_Wheel(100, 100, -3);
    EXPECT_EQ(Run(), 0);
    // Visible height 260: 26 pixels a notch.
    int ox = -1, oy = -1;
    Get_View_Area_Origin(a, &ox, &oy);
    EXPECT_EQ(oy, 78);
    // Content row 100 to 119 (red) is on the screen at 40 + 100 - 78.
    EXPECT_EQ(Rgb(100, 40 + 100 - 78 + 5), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(100, 40 + 120 - 78 + 5), (std::vector<int>{0, 0, 255}));
    Host_Script_Wheel(100, 100, 1);
    Host_Script_Wheel(100, 100, 9); // beyond the top
    EXPECT_EQ(Run(), 0);
    Get_View_Area_Origin(a, &ox, &oy);
    EXPECT_EQ(oy, 0);
}

TEST_F(Session, PictureListPickedWithTheMouse)
{
    // Three pictures of 16 x 12 in rows, the disabled look in a second column.
    testutil::TempDir dir("vapic");
    std::string strip = dir.File("pics.bmp");
    const int colours[3][3] = {{255, 0, 0}, {0, 160, 0}, {0, 0, 255}};
    std::vector<unsigned char> rgb(32 * 36 * 3);
    for (int y = 0; y < 36; y++)
        for (int x = 0; x < 32; x++)
            for (int c = 0; c < 3; c++)
                rgb[((size_t)y * 32 + x) * 3 + c] = (unsigned char)(x < 16 ? colours[y / 12][c] : 128);
    HostBitmap bmp{32, 36, rgb.data()};
    ASSERT_EQ(Host_Write_BMP(strip.c_str(), &bmp), WRITE_OK);
    int index = 0, enabled = 1;
    calls = 0;
    Add_Picture_List_to_View_Area(a, 60, 30, strip.c_str(), 16, 12, 3, 0, &index, &enabled);
    Set_Last_Item_Callback(a, note);
    Update_View_Area(a);
    EXPECT_EQ(Rgb(sx(60) + 6, sy(30) + 6), (std::vector<int>{255, 0, 0}));
    // The list opens below the field's box (12 + 5 rounded up to 18); rows 16
    // pixels apart.
    int top = sy(30) + 18;
    Host_Script_Click(sx(65), sy(35));
    Host_Script_Move(sx(66), top + 2 * 16 + 8);
    Host_Script_Click(sx(66), top + 2 * 16 + 8);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(last_value, 2);
    EXPECT_EQ(Rgb(sx(60) + 6, sy(30) + 6), (std::vector<int>{0, 0, 255}));
    enabled = 0;
    Redraw_View_Area(a);
    EXPECT_EQ(Rgb(sx(60) + 6, sy(30) + 6), (std::vector<int>{128, 128, 128}));
}

} // namespace

} } // namespace vaedit_test
